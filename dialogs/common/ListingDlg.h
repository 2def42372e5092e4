#pragma once
// CListingDlg (template 155, "Listing", menu 156): the dialog library's listing window. The
// shared listing window (reports/ListingWindow.h) shows, saves and prints the text; this dialog
// adds its menu's commands, and brings the text back to the top each time it
// shows. A printed listing is one frame-report block, under the report's header and footer when
// the opener gave a model.
#include <memory>

#include "reports/ListingWindow.h"

class CListingDlg : public CListingWindow {
public:
    explicit CListingDlg(vx::CWnd* parent = nullptr);

protected:
    void OnShowWindow(bool show) override;
    std::unique_ptr<CDocTextBlock> MakePrintBlock() const override;
};

inline constexpr const char* kNothingToList = "Noting To List";
