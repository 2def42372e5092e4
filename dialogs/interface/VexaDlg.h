#pragma once
// CVexaDlg: the dialog library's interface object. It has no state: each call installs the
// library's resources, dispatches by type number through the two type tables of VexaDlg.cpp and
// puts the caller's resources back on every way out. Windows made during a call belong to the
// caller; a modeless window is the caller's to show, keep and destroy.
#include <cstdint>

#include "platform/ui/DlgLibrary.h"

class CVexaDlg final : public I_VexaDlg {
public:
    int DoModalDialog(int type, CStructure* structure, vx::HWND parent, void* arg) override;
    vx::CWnd* CreateModelessWindow(int type, CStructure* structure, vx::CWnd* parent, std::intptr_t arg) override;
};
