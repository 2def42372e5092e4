// A dialog library for the frame program's tests that answers only the start dialog (type 9) as
// the test tells it (VexaTestSetStartAnswer), as the real dialog does: on a result other than 2
// it writes the project number, the title and the codes into the model and the choice through the
// argument. The read-input dialog (type 1) answers as the test tells it (VexaTestSetReadAnswer,
// 0 unless told). Every other type answers 0 and writes nothing. Every call is kept (its type and, for
// the list dialog 10, the kind its argument holds) for the test to read (VexaTestTakeCall), and
// the text the last listing window (type 6) was handed (VexaTestLastListing); a test may have a
// function of its own run while that window is "open" (VexaTestSetListingHook).
#include <string>
#include <utility>
#include <vector>

#include "model/Structure.h"
#include "platform/ui/DlgLibrary.h"

namespace {

struct StartAnswer {
    int result = 1, choice = 1, projectNo = 1, concrete = 105, steel = 202;
    std::string title;
};
StartAnswer g_answer;
std::vector<std::pair<int, int>> g_calls;
std::string g_listing;
int g_readAnswer = 0;
void (*g_listingHook)() = nullptr;

class CStubDlg final : public I_VexaDlg {
public:
    int DoModalDialog(int type, CStructure* structure, vx::HWND, void* arg) override {
        g_calls.emplace_back(type, type == 10 && arg ? *static_cast<const int*>(arg) : 0);
        if (type == 6 && arg) g_listing = *static_cast<const std::string*>(arg);
        if (type == 6 && g_listingHook) g_listingHook();
        if (type == 1) return g_readAnswer;
        if (type != 9) return 0;
        if (g_answer.result != 2 && structure) {
            structure->SetProjectNo(g_answer.projectNo);
            structure->SetName(g_answer.title);
            structure->SetConcrCode(g_answer.concrete);
            structure->SetSteelCode(g_answer.steel);
        }
        if (arg) *static_cast<int*>(arg) = g_answer.result == 2 ? 0 : g_answer.choice;
        return g_answer.result;
    }
    vx::CWnd* CreateModelessWindow(int, CStructure*, vx::CWnd*, std::intptr_t) override { return nullptr; }
};

}  // namespace

extern "C" __attribute__((visibility("default"))) I_VexaDlg* GetVexaDlgInterface() { return new CStubDlg; }

extern "C" __attribute__((visibility("default"))) void DeleteVexaDlgInterface(I_VexaDlg* dlg) {
    delete static_cast<CStubDlg*>(dlg);
}

extern "C" __attribute__((visibility("default"))) void
VexaTestSetStartAnswer(int result, int choice, int projectNo, const char* title, int concrete, int steel) {
    g_answer = {result, choice, projectNo, concrete, steel, title ? title : ""};
}

// What the read-input dialog answers from now on: 1 a file was read, 0 cancelled.
extern "C" __attribute__((visibility("default"))) void VexaTestSetReadAnswer(int answer) { g_readAnswer = answer; }

// The calls so far, oldest first, and forgets them: their count, and the first `max` as (type,
// argument) pairs in `out`.
extern "C" __attribute__((visibility("default"))) int VexaTestTakeCalls(int* out, int max) {
    const int n = static_cast<int>(g_calls.size());
    for (int i = 0; i < n && i < max; ++i) {
        out[2 * i] = g_calls[static_cast<size_t>(i)].first;
        out[2 * i + 1] = g_calls[static_cast<size_t>(i)].second;
    }
    g_calls.clear();
    return n;
}

// The text of the last listing window shown (empty before the first).
extern "C" __attribute__((visibility("default"))) const char* VexaTestLastListing() { return g_listing.c_str(); }

// A function run while each listing window is shown (null: none).
extern "C" __attribute__((visibility("default"))) void VexaTestSetListingHook(void (*hook)()) { g_listingHook = hook; }
