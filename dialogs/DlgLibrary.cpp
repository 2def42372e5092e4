// The dialog library's entry: the two exported functions and the interface object behind them.
// The object has no state; each call dispatches by type number. The dialogs themselves are not
// built yet: a type the library will hold says so and shows nothing, any other type is silently
// nothing, as the callers expect of an unknown type.
#include <algorithm>
#include <iterator>
#include <new>

#include "platform/Format.h"
#include "platform/MessageBox.h"
#include "platform/ui/DlgLibrary.h"

namespace {

// The type numbers of the two operations (keep in ascending order).
constexpr int kModalTypes[] = {0, 1, 2, 3, 4, 5, 6, 7, 9, 10, 100};
constexpr int kModelessTypes[] = {0, 7, 11};

bool Holds(const int* first, const int* last, int type) { return std::binary_search(first, last, type); }

void NotYet(const char* what, int type) {
    vx::MessageBox(vx::Format("The %s of type %d is not available yet.", what, type), "", vx::MB_OK);
}

class CVexaDlg final : public I_VexaDlg {
public:
    int DoModalDialog(int type, CStructure*, vx::HWND, void*) override {
        if (Holds(std::begin(kModalTypes), std::end(kModalTypes), type)) NotYet("dialog", type);
        return 0;
    }
    vx::CWnd* CreateModelessWindow(int type, CStructure*, vx::CWnd*, std::intptr_t) override {
        if (Holds(std::begin(kModelessTypes), std::end(kModelessTypes), type)) NotYet("window", type);
        return nullptr;
    }
};

}  // namespace

extern "C" __attribute__((visibility("default"))) I_VexaDlg* GetVexaDlgInterface() {
    return new (std::nothrow) CVexaDlg;
}

extern "C" __attribute__((visibility("default"))) void DeleteVexaDlgInterface(I_VexaDlg* dlg) {
    delete static_cast<CVexaDlg*>(dlg);
}
