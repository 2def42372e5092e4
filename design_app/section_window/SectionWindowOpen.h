#pragma once
// How the report view makes its cross-section window without including the window's class (the
// window includes the view): one function that makes the object and its window. Defined with the
// window (SectionDesignDlg.cpp).
#include <memory>

namespace vx {

class CWnd;
class CVexaDesignDoc;
class CVexaDesignView;
class ISectionHintTarget;

// A new cross-section window of the view on the document, its window made over the view's main
// window; `target` receives the window's hint side (null when the window could not be made).
std::unique_ptr<CWnd> CreateSectionWindow(CVexaDesignView* view, CVexaDesignDoc* doc, ISectionHintTarget*& target);

}  // namespace vx
