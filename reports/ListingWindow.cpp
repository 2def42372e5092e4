// The listing window's protocol:
// 1. The window is made with its text control filling the client (the first WM_SIZE, OnSize).
// 2. OnInitDialog names the file "noname.lst", clears the saved flag and puts the text in.
// 3. At start the caret goes to the start and the text to the top (ToTop); the library's dialog
//    does so each time it shows.
// 4. OnSize keeps the control filling the client area.
// 5. Save asks for a file until one was saved (Save with ask false); Save As always asks. The
//    file's bytes are the control's text; a file that cannot be written is named in a warning
//    and the saved flag stays as it was.
// 6. Print paginates the control's text as one report block and prints it (OnFilePrint): with a
//    model into the report's sheet layout with its header and footer, without one into
//    ListingPrintRect. Exit ends the dialog with OK.
#include "reports/ListingWindow.h"
#include "platform/TextFile.h"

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

// A listing's rows keep their columns: fixed pitch, scrolled sideways rather than wrapped.
constexpr unsigned kTextStyle = CS_MULTILINE | CS_MONOSPACE | CS_HSCROLL | CS_TABSTOP;
constexpr DlgControl kControls[] = {
    {CListingWindow::kTextId, CtlKind::Edit, "", 0, {0, 0, 400, 250}, kTextStyle},
};
constexpr DlgTemplate kTemplate = {
    CListingWindow::kTemplateId, 400, 250, "Listing", 0, DS_CAPTION | DS_SYSMENU | DS_RESIZABLE | DS_VISIBLE, kControls,
    CListingWindow::kMenuId};

constexpr const char* kFilter = "Input files (*.lst)|*.lst|All files (*.*)|*.*||";
// A text line's height of the listing's print font (bold Arial, 28 in 0.1 mm).
constexpr int kPrintFontHeight = 28;

}  // namespace

CRect ListingPrintRect(const PageSetup& setup) {
    const int widthMm = static_cast<int>(setup.PageWidthMm());
    const int heightMm = static_cast<int>(setup.PageHeightMm());
    return CRect(120, 0, static_cast<int>(widthMm * 0.85) * 10, -static_cast<int>(heightMm * 0.95) * 10);
}

const DlgTemplate& CListingWindow::Template() { return kTemplate; }

CListingWindow::CListingWindow(CWnd* parent) : CDialog(kTemplate, parent) {}

bool CListingWindow::OnInitDialog() {
    CDialog::OnInitDialog();
    m_fileName = "noname.lst";
    m_saved = 0;
    if (!m_text.empty()) SetDlgItemText(kTextId, m_text);
    ToTop();
    return true;
}

void CListingWindow::ToTop() {
    auto* edit = GetControl<CEdit>(kTextId);
    if (!edit) return;
    edit->SetSel(0, 0);
    edit->LineScroll(-edit->GetFirstVisibleLine());
}

void CListingWindow::OnSize(unsigned type, int cx, int cy) {
    CDialog::OnSize(type, cx, cy);
    if (CWnd* edit = GetDlgItem(kTextId)) edit->MoveWindow(Rect{0, 0, cx, cy});
}

void CListingWindow::OnFileSave() { Save(m_saved == 0); }
void CListingWindow::OnFileSaveAs() { Save(true); }

void CListingWindow::Save(bool ask) {
    if (ask) {
        CFileDialog dlg(false, "lst", m_fileName, kFilter, OFN_HIDEREADONLY | OFN_OVERWRITEPROMPT);
        if (dlg.DoModal() != IDOK) return;
        m_fileName = dlg.GetPathName();
    }
    const std::string text = GetDlgItemText(kTextId);
    // Whole or not at all: a full disk leaves the old file as it was.
    if (!vx::ReplaceTextFile(m_fileName, text)) {
        MessageBox(Format(kUnableToOpenListing, m_fileName.c_str()), "", MB_OK | MB_ICONWARNING);
        return;
    }
    m_saved = 1;
}

void CListingWindow::OnFilePrint() {
    const std::unique_ptr<CDocTextBlock> owned = MakePrintBlock();
    CDocTextBlock& block = *owned;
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
    block.MakePageBreaks(drawRect, m_printFigureSize, &pos, &pages, 0, 0);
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
            block.DrawPageNo(&dc, page, layout->GetTotalPaperRect(), drawRect, m_printFigureSize, m_printFigureSize);
        } else {
            const CRect paper(0, 0, static_cast<int>(job.setup.PageWidthMm()),
                              -static_cast<int>(job.setup.PageHeightMm()));
            block.DrawPageNo(&dc, page, paper, drawRect, m_printFigureSize, m_printFigureSize);
        }
        dc.SelectObject(oldFont);
        dc.SetMapMode(oldMode);
    };
    CWaitCursor wait;
    const PrintResult result = PrintPages(job);
    if (result.outcome == PrintOutcome::Failed) MessageBox(kPrinterError, "", MB_OK | MB_ICONERROR);
}
