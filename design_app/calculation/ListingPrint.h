#pragma once
// Listing text printed on the design report's pages, as the design-calculations window and the
// chart listing print it: one report text block paginated in the document's print rectangle 2,
// drawn page by page in bold Arial 28 at 0.1 mm per logical unit, in one print job named
// "VexaDesign". The caller decorates each page (the page header, a footer) before the text is
// drawn; the helper keeps nothing and owns neither the document nor the block.
#include <functional>

#include "platform/ui/Print.h"

class CFrameDocText;

namespace vx {

class CVexaDesignDoc;

// The print job's document name and its font: bold "Arial", 28 in 0.1 mm.
inline constexpr const char* kListingPrintJobName = "VexaDesign";
inline constexpr int kListingPrintFontHeight = 28;

// Draws what a page carries besides the text, with the print font selected and the 0.1 mm mapping
// set; `page` counts from 1.
using ListingPageDecoration = std::function<void(CDC& dc, int page)>;

// Paginates the block on the document's pages, shows the print dialog and prints every page. The
// outcome is the caller's to report.
PrintResult PrintListingPages(CVexaDesignDoc& doc, CFrameDocText& block, const ListingPageDecoration& decorate);

}  // namespace vx
