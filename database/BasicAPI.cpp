// The console message sink of the storage layer.
#include "database/BasicAPI.h"

#include <cstdio>
#include <iostream>

namespace {

// Prints headed messages and plain text to standard output, reads lines from standard input, and
// keeps the process-wide choice of sink. The installed pointer lives in a function-local static
// handed out by reference, so the getter and the setter work on the same slot. Null in that slot
// selects the console object.
CvBasicAPI*& InstalledSink() {
    static CvBasicAPI* installed = nullptr;
    return installed;
}

void Boxed(const char* heading, const char* text) {
    std::fputs(heading, stdout);
    std::fputs(text ? text : "", stdout);
    std::fputs("\n-----------------------------------------", stdout);
    std::fflush(stdout);
}

}  // namespace

int CvBasicAPI::API_MessageBox(const char* text, const char* heading) {
    Boxed(heading ? heading : "\n---------- API_MessageBox ---------------\n", text);
    return 1;
}

int CvBasicAPI::API_ErrorBox(const char* text, const char* heading) {
    Boxed(heading ? heading : "\n---------- API_ErrorBox ---------------\n", text);
    return 0;
}

void CvBasicAPI::API_Print(const char* text) {
    std::fputs(text ? text : "", stdout);
    std::fflush(stdout);
}

bool CvBasicAPI::API_ReadLine(std::string& line) {
    if (!std::getline(std::cin, line)) return false;
    // getline drops only the newline, so input "abc\r\n" arrives as "abc\r" and leaves as "abc".
    if (!line.empty() && line.back() == '\r') line.pop_back();
    return true;
}

int CvBasicAPI::API_PickPoint(double*, double*) {
    API_MessageBox("The function is not available in current API.", "CvBasicAPI::API_PickPoint");
    return 0;
}

int CvBasicAPI::API_TranslatePoint(double*, double*) {
    API_MessageBox("The function is not available in current API.", "CvBasicAPI::API_TranslatePoint");
    return 0;
}

CvBasicAPI& StorageMessageSink() {
    static CvBasicAPI console;
    CvBasicAPI* installed = InstalledSink();
    return installed ? *installed : console;
}

// The answer is null when the console sink was in use, so passing it back later restores the
// earlier state either way.
CvBasicAPI* SetStorageMessageSink(CvBasicAPI* sink) {
    CvBasicAPI* old = InstalledSink();
    InstalledSink() = sink;
    return old;
}
