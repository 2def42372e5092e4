// A dialog library for the design program's tests: it answers the types the program's commands
// call (1 read input file, 2 material data, 3 design parameters, 4 section forces, 6 listing, 10
// list properties) with the result the
// test set (VexaTestSetDesignAnswer), and keeps the type of the last call and the text a listing
// was given (VexaTestLastDesignCall). It changes nothing in the model. Every other type answers 0.
#include <string>

#include "platform/ui/DlgLibrary.h"

namespace {

int g_result = 1;
int g_lastType = -1;
std::string g_lastText;

class CStubDlg final : public I_VexaDlg {
public:
    int DoModalDialog(int type, CStructure*, vx::HWND, void* arg) override {
        if (type != 1 && type != 2 && type != 3 && type != 4 && type != 6 && type != 10) return 0;
        g_lastType = type;
        g_lastText = type == 6 && arg ? *static_cast<const std::string*>(arg) : std::string();
        return g_result;
    }
    vx::CWnd* CreateModelessWindow(int, CStructure*, vx::CWnd*, std::intptr_t) override { return nullptr; }
};

}  // namespace

extern "C" __attribute__((visibility("default"))) I_VexaDlg* GetVexaDlgInterface() { return new CStubDlg; }

extern "C" __attribute__((visibility("default"))) void DeleteVexaDlgInterface(I_VexaDlg* dlg) {
    delete static_cast<CStubDlg*>(dlg);
}

extern "C" __attribute__((visibility("default"))) void VexaTestSetDesignAnswer(int result) {
    g_result = result;
    g_lastType = -1;
    g_lastText.clear();
}

// The type of the last call (-1: none since the answer was set) and the listing's text.
extern "C" __attribute__((visibility("default"))) int VexaTestLastDesignCall(const char** text) {
    if (text) *text = g_lastText.c_str();
    return g_lastType;
}
