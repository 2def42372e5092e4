#include "platform/Verify.h"

#include <cstring>

#include "platform/Format.h"
#include "platform/MessageBox.h"

namespace vx {

namespace {

// The innermost sink of this thread; each thread runs its own projects.
thread_local CVerifySink* t_sink = nullptr;

// "analysis/Frame.cpp" of "/any/checkout/analysis/Frame.cpp": the folder and the file, so that a
// report reads the same wherever the sources were built.
const char* ShortPath(const char* file) {
    const char* last = std::strrchr(file, '/');
    if (!last) return file;
    for (const char* p = last - 1; p >= file; --p)
        if (*p == '/') return p + 1;
    return file;
}

}  // namespace

CVerifySink::CVerifySink(std::function<void(const std::string&)> report)
    : m_Report(std::move(report)), m_Outer(t_sink) {
    t_sink = this;
}

CVerifySink::~CVerifySink() { t_sink = m_Outer; }

std::string VerifyText(const char* condition, const char* text, const char* file, int line, const char* function) {
    return Format("Program fault: %s (%s) in %s, %s:%i.\r\n", text, condition, function, ShortPath(file), line);
}

bool VerifyFailed(const char* condition, const char* text, const char* file, int line, const char* function) {
    const std::string report = VerifyText(condition, text, file, line, function);
    if (t_sink && t_sink->m_Report)
        t_sink->m_Report(report);
    else
        MessageBox(report, "", MB_OK | MB_ICONERROR);
    return false;
}

}  // namespace vx
