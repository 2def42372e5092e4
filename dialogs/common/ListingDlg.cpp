/*
 * Routes the listing menu's commands to handlers inherited from the base window and supplies the
 * block type for printing.
 */
#include "dialogs/common/ListingDlg.h"

#include "reports/FrameDocText.h"

using namespace vx;

CListingDlg::CListingDlg(CWnd* parent) : CListingWindow(parent) {
    MapCommand(ID_FILE_SAVE, [this] { OnFileSave(); });
    MapCommand(ID_FILE_SAVE_AS, [this] { OnFileSaveAs(); });
    MapCommand(ID_FILE_PRINT, [this] { OnFilePrint(); });
    MapCommand(ID_APP_EXIT, [this] { EndDialog(IDOK); });
}

void CListingDlg::OnShowWindow(bool show) {
    // Hiding also calls this, with show false, and must not scroll.
    if (show) ToTop();
}

std::unique_ptr<CDocTextBlock> CListingDlg::MakePrintBlock() const { return std::make_unique<CFrameDocText>(); }
