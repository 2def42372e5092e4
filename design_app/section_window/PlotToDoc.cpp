// Plot captions and the figure list of a chapter. The figure list (CChapPlSetupDlg), in order:
// 1. OnInitDialog sets the texts of the chapter, hides the part boxes it does not have and fills
//    the list (FillPlotList): one entry per plot, numbered by its place in the block.
// 2. Delete plot (DeletePlot) removes the selected plot from the report and deletes it, refills
//    the list and selects the entry before it (the first when the first went).
// 3. Edit plot text (EditPlotText, also a double click) shows the caption in CPlotToDoc and, on
//    OK, stores it whole in the report, refills the list and keeps the selection.
// 4. OK reads the part boxes back; the caller stores them. Steps 2 and 3 are never undone.
#include "design_app/section_window/PlotToDoc.h"

#include <cstdarg>
#include <cstdio>

#include "platform/Format.h"
#include "platform/StringTable.h"

namespace vx {

namespace {

constexpr int kStrCopyPlot = 62144, kStrTextToPlot = 62145, kStrEditText = 62146, kStrCopyChart = 62147;
constexpr int kStrChapterSetup = 62999;
constexpr const char* kFigureFormat = "Fig.%d.%d    %s";

constexpr DlgControl kPlotTextControls[] = {
    {IDC_STATIC, CtlKind::GroupBox, "", 0, {7, 4, 226, 40}, 0},
    {CPlotToDoc::kIdLabel, CtlKind::Static, nullptr, kStrTextToPlot, {14, 14, 120, 8}, 0},
    {CPlotToDoc::kIdText, CtlKind::Edit, "", 0, {14, 25, 212, 12}, CS_BORDER | CS_TABSTOP},
    {IDOK, CtlKind::PushButton, "OK", 0, {126, 51, 50, 14}, CS_DEFAULT | CS_TABSTOP},
    {IDCANCEL, CtlKind::PushButton, "Cancel", 0, {183, 51, 50, 14}, CS_TABSTOP},
};
constexpr DlgTemplate kPlotText = {CPlotToDoc::kTemplateId, 240, 72, "", 0, DS_MODALFRAME | DS_CAPTION | DS_SYSMENU,
                                   kPlotTextControls};

using S = CChapPlSetupDlg;
constexpr DlgControl kChapPlControls[] = {
    {S::kIdGroup, CtlKind::GroupBox, "Chapter", 0, {7, 7, 246, 98}, 0},
    {1370, CtlKind::CheckBox, "Part 1", 0, {14, 18, 230, 10}, CS_TABSTOP},
    {1372, CtlKind::CheckBox, "Part 2", 0, {14, 28, 230, 10}, CS_TABSTOP},
    {1389, CtlKind::CheckBox, "Part 3", 0, {14, 38, 230, 10}, CS_TABSTOP},
    {1963, CtlKind::CheckBox, "Part 4", 0, {14, 48, 230, 10}, CS_TABSTOP},
    {1964, CtlKind::CheckBox, "Part 5", 0, {14, 58, 230, 10}, CS_TABSTOP},
    {1965, CtlKind::CheckBox, "Part 6", 0, {14, 68, 230, 10}, CS_TABSTOP},
    {1966, CtlKind::CheckBox, "Part 7", 0, {14, 78, 230, 10}, CS_TABSTOP},
    {1967, CtlKind::CheckBox, "Part 8", 0, {14, 88, 230, 10}, CS_TABSTOP},
    {IDC_STATIC, CtlKind::Static, "Plots included in this chapter", 0, {7, 111, 150, 8}, 0},
    {S::kIdList, CtlKind::ListBox, "", 0, {7, 121, 189, 72}, CS_BORDER | CS_TABSTOP},
    {S::kIdDelete, CtlKind::PushButton, "Delete plot", 0, {203, 121, 50, 14}, CS_TABSTOP},
    {S::kIdEdit, CtlKind::PushButton, "Edit plot text", 0, {203, 139, 50, 14}, CS_TABSTOP},
    {IDCANCEL, CtlKind::PushButton, "Cancel", 0, {203, 159, 50, 14}, CS_HIDDEN | CS_DISABLED},
    {IDOK, CtlKind::PushButton, "OK", 0, {203, 179, 50, 14}, CS_DEFAULT | CS_TABSTOP},
};
constexpr DlgTemplate kChapPl = {S::kTemplateId, 260, 200, "Chapter Setup", 0, DS_MODALFRAME | DS_CAPTION | DS_SYSMENU,
                                 kChapPlControls};

struct PlotChapter {
    int chapter, group, parts[CChapPlSetupDlg::kParts];  // part strings, 0 for a hidden box
};
// Keep in chapter order.
constexpr PlotChapter kPlotChapters[] = {
    {5, 62946, {62961, 62962, 62963, 62964, 62965, 62966, 62967, 0}},
    {7, 62948, {62970, 62971, 62972, 62973, 0, 0, 0, 0}},
};

}  // namespace

std::string FormatText100(const char* fmt, ...) {
    constexpr size_t kBuffer = 100;
    va_list args;
    va_start(args, fmt);
    std::string text = FormatV(fmt, args);
    va_end(args);
    if (text.size() >= kBuffer) {
        size_t cut = kBuffer - 1;
        // Not inside a character: back to the first byte of the one that does not fit.
        while (cut > 0 && (static_cast<unsigned char>(text[cut]) & 0xC0) == 0x80) --cut;
        text.resize(cut);
    }
    return text;
}

// ---- Plot text

const DlgTemplate& CPlotToDoc::Template() { return kPlotText; }

CPlotToDoc::CPlotToDoc(CWnd* parent) : CDialog(kPlotText, parent) {}

bool CPlotToDoc::OnInitDialog() {
    const int caption = m_Mode == kCopyPlot    ? kStrCopyPlot
                        : m_Mode == kEditText  ? kStrEditText
                        : m_Mode == kCopyChart ? kStrCopyChart
                                               : 0;
    SetWindowText(caption ? LoadResourceString(caption) : std::string());
    SetDlgItemText(kIdLabel, LoadResourceString(kStrTextToPlot));
    return CDialog::OnInitDialog();
}

void CPlotToDoc::DoDataExchange(CDataExchange& dx) {
    DDX_Text(dx, kIdText, m_Text);
    DDV_MaxChars(dx, kIdText, m_Text, kMaxChars);
}

// ---- Figure list

const DlgTemplate& CChapPlSetupDlg::Template() { return kChapPl; }

CChapPlSetupDlg::CChapPlSetupDlg(CWnd* parent) : CDialog(kChapPl, parent) {}

bool CChapPlSetupDlg::OnInitDialog() {
    SetWindowText(LoadResourceString(kStrChapterSetup));
    for (const PlotChapter& c : kPlotChapters) {
        if (c.chapter != m_ChapterNo) continue;
        SetDlgItemText(kIdGroup, LoadResourceString(c.group));
        for (int i = 0; i < kParts; ++i) {
            if (c.parts[i])
                SetDlgItemText(kPartIds[i], LoadResourceString(c.parts[i]));
            else if (CWnd* box = GetDlgItem(kPartIds[i]))
                box->ShowWindow(false);
        }
    }
    const bool ok = CDialog::OnInitDialog();
    FillPlotList();
    return ok;
}

void CChapPlSetupDlg::DoDataExchange(CDataExchange& dx) {
    for (int i = 0; i < kParts; ++i) DDX_Check(dx, kPartIds[i], m_Incl[i]);
}

bool CChapPlSetupDlg::OnCommand(int id, unsigned code) {
    if (id == kIdDelete && code == BN_CLICKED) {
        DeletePlot();
        return true;
    }
    if ((id == kIdEdit && code == BN_CLICKED) || (id == kIdList && code == LBN_DBLCLK)) {
        EditPlotText();
        return true;
    }
    return CDialog::OnCommand(id, code);
}

void CChapPlSetupDlg::FillPlotList() {
    CListBox* list = List();
    if (!list) return;
    list->ResetContent();
    if (!m_pPlots) return;
    for (size_t i = 0; i < m_pPlots->size(); ++i)
        list->AddString(Format(kFigureFormat, m_ChapterNo, static_cast<int>(i) + 1, (*m_pPlots)[i]->GetText().c_str()));
}

void CChapPlSetupDlg::DeletePlot() {
    CListBox* list = List();
    if (!list || !m_pPlots || list->GetCount() == 0) return;
    const int sel = list->GetCurSel();
    if (sel < 0 || sel >= static_cast<int>(m_pPlots->size())) return;
    m_pPlots->erase(m_pPlots->begin() + sel);
    FillPlotList();
    if (list->GetCount() > 0) list->SetCurSel(sel > 0 ? sel - 1 : 0);
}

void CChapPlSetupDlg::EditPlotText() {
    CListBox* list = List();
    if (!list || !m_pPlots || list->GetCount() == 0) return;
    const int sel = list->GetCurSel();
    if (sel < 0 || sel >= static_cast<int>(m_pPlots->size())) return;
    CDesignDocPlot& plot = *(*m_pPlots)[static_cast<size_t>(sel)];
    CPlotToDoc dlg(this);
    dlg.m_Mode = CPlotToDoc::kEditText;
    dlg.m_Text = plot.GetText();
    if (dlg.DoModal() == IDOK) {
        // Whole, as the edit accepted it: a caption of 100 characters keeps its last one.
        plot.SetText(dlg.m_Text);
        FillPlotList();
    }
    list->SetCurSel(sel);
}

}  // namespace vx
