// The listing dialog's protocol:
// 1. The window is made with its text control filling the client (the first WM_SIZE, OnSize).
// 2. OnInitDialog names the file "noname.lst", clears the saved flag and puts the text in.
// 3. Each time the window shows (OnShowWindow, and at start) the caret goes to the start and the
//    text to the top (ToTop).
// 4. OnSize keeps the control filling the client area.
// 5. Save asks for a file until one was saved (Save with ask false); Save As always asks. The
//    file's bytes are the control's text; a file that cannot be written is named in a warning
//    and the saved flag stays as it was.
// 6. Print paginates the control's text as one report block and prints it (OnFilePrint): with a
//    model into the report's sheet layout with its header and footer, without one into
//    ListingPrintRect. Exit ends the dialog with OK.
#include "dialogs/common/ListingDlg.h"

#include <cstdio>

#include "model/Structure.h"
#include "platform/DrawDC.h"
#include "platform/Format.h"
#include "platform/MessageBox.h"
#include "platform/Progress.h"
#include "reports/FrameDoc.h"
#include "reports/FrameDocText.h"
#include "reports/VexaClassesDoc.h"

namespace {

using namespace vx;

constexpr DlgControl kControls[] = {
    {CListingDlg::kTextId, CtlKind::Edit, "", 0, {0, 0, 400, 250}, CS_MULTILINE | CS_MONOSPACE | CS_TABSTOP},
};
constexpr DlgTemplate kTemplate = {
    CListingDlg::kTemplateId, 400, 250, "Listing", 0, DS_CAPTION | DS_SYSMENU | DS_RESIZABLE | DS_VISIBLE, kControls,
    CListingDlg::kMenuId};

constexpr const char* kFilter = "Input files (*.lst)|*.lst|All files (*.*)|*.*||";
// A text line's height of the listing's print font (bold Arial, 28 in 0.1 mm).
constexpr int kPrintFontHeight = 28;

}  // namespace

const DlgTemplate& CListingDlg::Template() { return kTemplate; }

CRect ListingPrintRect(const PageSetup& setup) {
    const int widthMm = static_cast<int>(setup.PageWidthMm());
    const int heightMm = static_cast<int>(setup.PageHeightMm());
    return CRect(120, 0, static_cast<int>(widthMm * 0.85) * 10, -static_cast<int>(heightMm * 0.95) * 10);
}

CListingDlg::CListingDlg(CWnd* parent) : CDialog(kTemplate, parent) {
    MapCommand(ID_FILE_SAVE, [this] { OnFileSave(); });
    MapCommand(ID_FILE_SAVE_AS, [this] { OnFileSaveAs(); });
    MapCommand(ID_FILE_PRINT, [this] { OnFilePrint(); });
    MapCommand(ID_APP_EXIT, [this] { EndDialog(IDOK); });
}

bool CListingDlg::OnInitDialog() {
    CDialog::OnInitDialog();
    m_fileName = "noname.lst";
    m_saved = 0;
    if (!m_text.empty()) SetDlgItemText(kTextId, m_text);
    ToTop();
    return true;
}

void CListingDlg::ToTop() {
    auto* edit = GetControl<CEdit>(kTextId);
    if (!edit) return;
    edit->SetSel(0, 0);
    edit->LineScroll(-edit->GetFirstVisibleLine());
}

void CListingDlg::OnShowWindow(bool show) {
    if (show) ToTop();
}

void CListingDlg::OnSize(unsigned type, int cx, int cy) {
    CDialog::OnSize(type, cx, cy);
    if (CWnd* edit = GetDlgItem(kTextId)) edit->MoveWindow(Rect{0, 0, cx, cy});
}

void CListingDlg::OnFileSave() { Save(m_saved == 0); }
void CListingDlg::OnFileSaveAs() { Save(true); }

void CListingDlg::Save(bool ask) {
    if (ask) {
        CFileDialog dlg(false, "lst", m_fileName, kFilter, OFN_HIDEREADONLY | OFN_OVERWRITEPROMPT);
        if (dlg.DoModal() != IDOK) return;
        m_fileName = dlg.GetPathName();
    }
    const std::string text = GetDlgItemText(kTextId);
    std::FILE* f = std::fopen(m_fileName.c_str(), "wb");
    bool written = f != nullptr;
    if (f) {
        written = std::fwrite(text.data(), 1, text.size(), f) == text.size();
        written = std::fclose(f) == 0 && written;
    }
    if (!written) {
        MessageBox(Format(kUnableToOpenListing, m_fileName.c_str()), "", MB_OK | MB_ICONWARNING);
        return;
    }
    m_saved = 1;
}

void CListingDlg::OnFilePrint() {
    CFrameDocText block;
    block.SetText(GetDlgItemText(kTextId));
    PrintJob job;
    job.name = "VexaStructure listing";
    std::unique_ptr<CVexaClassesDoc> layout;
    CFrameDoc* report = m_structure ? m_structure->GetFrameDocPtr() : nullptr;
    CRect drawRect = ListingPrintRect(job.setup);
    if (report) {
        layout = std::make_unique<CVexaClassesDoc>(m_structure, nullptr);
        drawRect = layout->GetPaperDrawRect();
    }
    double pos = 0.0;
    int pages = 1;
    block.MakePageBreaks(drawRect, 0, &pos, &pages, 0, 0);
    job.pages = block.GetStartPageNo() + block.GetPageCount() - 1;
    job.drawPage = [&](CDC& dc, CPrintInfo& info) {
        const int oldMode = dc.SetMapMode(MM_LOMETRIC);
        CFont font;
        font.CreateFont(-kPrintFontHeight, 0, 0, 0, 700, false, false, false, 0, 4, 0, 2, FF_SWISS, "Arial");
        const CFont oldFont = dc.SelectObject(font);
        const int page = info.curPage;
        if (layout) {
            if (report->GetInclHeader())
                layout->DrawPaperHeader(&dc, layout->GetPaperHeaderRect(), layout->GetPaperTitleRect(),
                                        layout->GetPaperPaginRect(), report->GetPageNoText(), page,
                                        m_structure->GetProjectNo(), report->GetDate(), report->GetTime(),
                                        report->GetResponsible());
            if (report->GetInclFooter()) layout->DrawPaperFooter(&dc, layout->GetPaperFooterRect());
            block.DrawPageNo(&dc, page, layout->GetTotalPaperRect(), drawRect, 0, 0);
        } else {
            block.DrawPageNo(&dc, page, CRect(0, 0, 0, 0), drawRect, 0, 0);
        }
        dc.SelectObject(oldFont);
        dc.SetMapMode(oldMode);
    };
    CWaitCursor wait;
    const PrintResult result = PrintPages(job);
    if (result.outcome == PrintOutcome::Failed) MessageBox(kPrinterError, "", MB_OK | MB_ICONERROR);
}
