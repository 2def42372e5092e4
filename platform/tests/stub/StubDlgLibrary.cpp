// A dialog library that exports only GetVexaDlgInterface, to see the binding refuse it.
class I_VexaDlg;

extern "C" __attribute__((visibility("default"))) I_VexaDlg* GetVexaDlgInterface() { return nullptr; }
