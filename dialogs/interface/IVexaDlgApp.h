#pragma once
// The dialog library's own resources: its dialog templates, the listing dialog's menu (156) and
// its string table (62300 "Error and warning messages" and the others its dialogs load). They are
// found only while the library's module is the current resource module: every entry into the
// library installs it (CResourceGuard) and puts the caller's back on every way out. The module is
// constant data; it is the only state of the library that outlives a call.
#include "platform/ui/ResourceModule.h"

class CIVexaDlgApp {
public:
    static const vx::CResourceModule& Resources();
};

// The library's resource module, to install around anything that shows its dialogs.
inline const vx::CResourceModule& GetDllResourceHandle() { return CIVexaDlgApp::Resources(); }
