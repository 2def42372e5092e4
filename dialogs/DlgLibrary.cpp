// The dialog library's module: the two exported functions. Everything else is in the library's
// static part (dialogs/interface, dialogs/common), which the tests and the gallery link too.
#include <new>

#include "dialogs/interface/VexaDlg.h"

extern "C" __attribute__((visibility("default"))) I_VexaDlg* GetVexaDlgInterface() {
    return new (std::nothrow) CVexaDlg;
}

// The object has nothing to destroy; a null pointer is ignored.
extern "C" __attribute__((visibility("default"))) void DeleteVexaDlgInterface(I_VexaDlg* dlg) {
    delete static_cast<CVexaDlg*>(dlg);
}
