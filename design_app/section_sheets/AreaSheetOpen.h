#pragma once
// How the cross-section window runs its section-areas sheet without including the sheet's class
// (the sheet's pages include the window): one function that makes the sheet on the window's
// working section, runs it modally and destroys it. Defined with the sheet (SectAreaSheet.cpp).
class CKeySection;
class CStructure;

namespace vx {

class CSectionDesignDlg;

// The sheet captioned `caption` over the window on its working section; true when the sheet put
// the section's area lists back (Cancel), false when it kept the changes.
bool RunSectAreaSheet(CSectionDesignDlg* wnd, CStructure* model, CKeySection* section, const char* caption);

}  // namespace vx
