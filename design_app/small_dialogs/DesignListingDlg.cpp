/*
 * Wires the listing's menu commands to handlers inherited from the shared window and supplies the
 * text block type used for printing.
 */
#include "design_app/small_dialogs/DesignListingDlg.h"

#include "reports/DesignDoc.h"

namespace vx::design {

CListingDlg::CListingDlg(CWnd* parent) : CListingWindow(parent) {
    m_printFigureSize = kPrintSpacing;
    MapCommand(ID_LISTING_SAVE, [this] { OnFileSave(); });
    MapCommand(ID_LISTING_SAVE_AS, [this] { OnFileSaveAs(); });
    MapCommand(ID_LISTING_PRINT, [this] { OnFilePrint(); });
    MapCommand(ID_LISTING_EXIT, [this] { EndDialog(IDOK); });
}

// Each call makes a new block, which the caller then owns.
std::unique_ptr<CDocTextBlock> CListingDlg::MakePrintBlock() const { return std::make_unique<CDesignDocText>(); }

}  // namespace vx::design
