#pragma once
// The design program's CListingDlg (template 155, "Listing", menu 156): the shared listing window
// (reports/ListingWindow.h) under the design program's menu commands. It has no model: a printed listing is
// one design-report text block in the sheet's own rectangle, without header or footer. The text
// is the opener's to set before the window shows; the window is not scrolled back to the top
// when it shows again.
#include <memory>

#include "reports/ListingWindow.h"

namespace vx::design {

class CListingDlg : public CListingWindow {
public:
    // Menu 156 of the design program.
    enum : int {
        ID_LISTING_SAVE = 32848,
        ID_LISTING_SAVE_AS = 32849,
        ID_LISTING_PRINT = 32850,
        ID_LISTING_EXIT = 32851
    };
    // The figure size and line spacing handed to the printed block's pagination and drawing.
    static constexpr int kPrintSpacing = 10;

    explicit CListingDlg(CWnd* parent = nullptr);

protected:
    std::unique_ptr<CDocTextBlock> MakePrintBlock() const override;
};

}  // namespace vx::design
