// The chart listing dialog.
// 1. Opening (OnInitDialog): the listing font, then the chart writes its listing into the edit.
// 2. Print (OnPrint): the print dialog; the listing as one report text block on the document's
//    pages, each with the document's page header when the report includes headers.
// 3. Send to file (OnSendToFile): the save dialog; the listing replaces the chosen file whole,
//    its lines ended by CR LF, or a message names the file that could not be written and nothing
//    is written. The working directory is the one before the command, whatever folder the
//    dialog visited.
#include "design_app/calculation/ChartListDlg.h"

#include <filesystem>

#include "design/Chart.h"
#include "design_app/calculation/ListingPrint.h"
#include "design_app/shell/VexaDesignDoc.h"
#include "model/Structure.h"
#include "model/Utility.h"
#include "platform/DrawDC.h"
#include "platform/Format.h"
#include "platform/MessageBox.h"
#include "platform/Progress.h"
#include "platform/TextFile.h"
#include "reports/FrameDocText.h"
#include "reports/ListingWindow.h"

namespace vx {

namespace {

using C = CChartListDlg;

constexpr DlgControl kControls[] = {
    {C::kIdListing,
     CtlKind::Edit,
     "",
     0,
     {7, 7, 386, 226},
     CS_MULTILINE | CS_READONLY | CS_BORDER | CS_MONOSPACE | CS_TABSTOP},
    {IDOK, CtlKind::PushButton, nullptr, 35013, {7, 240, 50, 14}, CS_DEFAULT | CS_TABSTOP},
    {C::kIdHelp, CtlKind::PushButton, nullptr, 35015, {62, 240, 50, 14}, CS_TABSTOP},
    {C::kIdPrint, CtlKind::PushButton, nullptr, 35041, {117, 240, 50, 14}, CS_TABSTOP},
    {C::kIdSendToFile, CtlKind::PushButton, nullptr, 35042, {172, 240, 60, 14}, CS_TABSTOP},
};

constexpr DlgTemplate kTemplate = {C::kTemplateId, 400, 261, nullptr, 62354, DS_MODALFRAME | DS_CAPTION | DS_SYSMENU,
                                   kControls};

constexpr const char* kProgramName = "VexaDesign";

}  // namespace

const DlgTemplate& CChartListDlg::Template() { return kTemplate; }

CChartListDlg::CChartListDlg(CWnd* parent) : CDialog(kTemplate, parent) {}

void CChartListDlg::DoDataExchange(CDataExchange& dx) { DDX_Text(dx, kIdListing, m_strListing); }

bool CChartListDlg::OnCommand(int id, unsigned code) {
    if (code == BN_CLICKED) {
        switch (id) {
        case kIdPrint: OnPrint(); return true;
        case kIdSendToFile: OnSendToFile(); return true;
        case kIdHelp: return true;  // no help text
        default: break;
        }
    }
    return CDialog::OnCommand(id, code);
}

bool CChartListDlg::OnInitDialog() {
    CDialog::OnInitDialog();
    m_font.CreateFont(kListingFontHeight, 0, 0, 0, 0, false, false, false, 0, 0, 0, 0, 0, "Courier New");
    m_strListing.clear();
    if (m_pChart) m_pChart->MakeListing(&m_strListing);
    UpdateData(false);
    return true;
}

void CChartListDlg::OnPrint() {
    if (!m_pDoc) return;
    CVexaDesignDoc* doc = m_pDoc;
    CFrameDocText block;
    block.SetText(m_strListing);
    const PrintResult result = PrintListingPages(*doc, block, [doc](CDC& dc, int page) {
        CStructure* model = doc->GetStructure();
        if (doc->GetInclHeader() && model) doc->DrawPageHeader(&dc, page, model->GetDesignDocPtr());
    });
    if (result.outcome == PrintOutcome::Failed) MessageBox(result.message, kProgramName, MB_OK | MB_ICONERROR);
}

// The working directory is kept whole, however long its path: a dialog that visits other folders
// must not leave the program in a wrong or missing one.
void CChartListDlg::OnSendToFile() {
    std::error_code ec;
    const std::filesystem::path cwd = std::filesystem::current_path(ec);
    CFileDialog dlg(false, "", "*.lst", "", 0);
    if (dlg.DoModal() == IDOK) {
        CWaitCursor wait;
        UpdateData(true);
        const std::string path = dlg.GetPathName();
        // In the file every line ends in CR LF, as a text file written on the listing's own
        // platform has them.
        std::string text = m_strListing;
        ConvertLineEnds(text, 1);
        CFileReplacement file;
        file.SetCrLfLineEnds(true);
        bool written = file.Open(path, false);
        if (written) {
            file.Write(text);
            written = file.Commit();
        }
        if (!written) MessageBox(Format(kUnableToOpenListing, path.c_str()), kProgramName, MB_OK | MB_ICONWARNING);
    }
    if (!cwd.empty()) std::filesystem::current_path(cwd, ec);
}

}  // namespace vx
