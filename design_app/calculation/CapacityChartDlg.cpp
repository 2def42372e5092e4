// The capacity chart window. Its state, in order:
// 1. Opening (OnInitDialog): the tool bar, the caption, no current chart; the chart list is
//    filled (FillChartList) and its last entry loaded as by a choice in the list.
// 2. Current chart: none (m_nChartNo -1) or the window's copy of one chart of the model,
//    calculated on m_pWorkSection or, when that could not be prepared, without one. A choice in
//    the list (OnSelChangeChart), a new chart (OnNewChart) and Modify (OnModifyChart) make a chart
//    current; Delete (OnDeleteChart) makes the next one current, or none.
// 3. Modified (m_bModified): set by a calculated new chart or Modify, by Attributes and by Plot
//    Mx / My; StoreChart hands a copy to the model and clears it. The store runs before another
//    chart is chosen or made, right after a new chart or Modify is calculated, before the save
//    button saves, and when the window closes.
// 4. Closing (CloseWindow), by the close box, Esc or Enter alike: the pending chart is stored,
//    the report rebuilt when the view opened the window, and the chart, its work section and
//    the picture are freed.
//
// New chart, Modify, Delete and the save button pass the model's owner check first
// (CheckChangesAllowed); a refusal has been told by the model, and the command does nothing more.
#include "design_app/calculation/CapacityChartDlg.h"

#include "design/Chart.h"
#include "design_app/calculation/ChartAttDlg.h"
#include "design_app/calculation/ChartListDlg.h"
#include "design_app/calculation/ChartSetupDlg.h"
#include "design_app/shell/VexaDesignDoc.h"
#include "model/Id.h"
#include "model/Structure.h"
#include "platform/DrawDC.h"
#include "platform/Format.h"
#include "platform/MessageBox.h"
#include "platform/Progress.h"
#include "platform/StringTable.h"
#include "platform/ui/Controls.h"
#include "platform/ui/Print.h"
#include "section_design/WorkSection.h"
#include "views/DesignDrawAtt.h"

namespace vx {

namespace {

using W = CCapacityChartDlg;

constexpr DlgControl kControls[] = {
    {W::kIdChartLabel, CtlKind::Static, "Selected chart:", 0, {6, 22, 56, 8}, 0},
    {W::kIdChartList, CtlKind::ComboBox, "", 0, {64, 20, 230, 14}, CS_TABSTOP},
};

constexpr DlgTemplate kTemplate = {
    W::kTemplateId, 470, 300, "Capacity chart", 0, DS_CAPTION | DS_SYSMENU | DS_RESIZABLE, kControls, W::kMenuId};

// One chart type: its menu and tool-bar commands and the name of a new chart.
struct ChartType {
    int type;
    int menuId;
    int buttonId;
    const char* newName;
};
// Keep in chart-type order: the list text of type t is string 62300 + t - 1.
constexpr ChartType kTypes[] = {
    {1, W::ID_NEW_MN, W::ID_NEW_MN_BUTTON, "Moment-Axial chart %d"},
    {2, W::ID_NEW_MK, W::ID_NEW_MK_BUTTON, "Moment-Curvature chart %d"},
    {3, W::ID_NEW_MM, W::ID_NEW_MM_BUTTON, "Biaxial Moment chart %d"},
    {4, W::ID_NEW_ME, W::ID_NEW_ME_BUTTON, "Moment-Strain chart %d"},
};

// The design program's id, as the owner flag names it.
constexpr int kDesignProgram = 1;

// The print dialog keeps the copies in the printer settings and shows no print-to-file box.
constexpr unsigned PD_USEDEVMODECOPIES = 0x40000, PD_HIDEPRINTTOFILE = 0x100000;

}  // namespace

const DlgTemplate& CCapacityChartDlg::Template() { return kTemplate; }

CCapacityChartDlg::CCapacityChartDlg(CWnd* parent) : CDialog(kTemplate, parent), m_pParent(parent) { MapCommands(); }

CCapacityChartDlg::~CCapacityChartDlg() = default;

void CCapacityChartDlg::MapCommands() {
    auto both = [this](int menuId, int buttonId, std::function<void()> handler) {
        MapCommand(menuId, handler);
        MapCommand(buttonId, std::move(handler));
    };
    for (const ChartType& t : kTypes) both(t.menuId, t.buttonId, [this, type = t.type] { OnNewChart(type); });
    both(ID_DELETE, ID_DELETE_BUTTON, [this] { OnDeleteChart(); });
    both(ID_MODIFY, ID_MODIFY_BUTTON, [this] { OnModifyChart(); });
    both(ID_VIEW_LISTING, ID_LISTING_BUTTON, [this] { OnViewListing(); });
    both(ID_PRINT, ID_PRINT_BUTTON, [this] { OnPrint(); });
    both(ID_ATTRIBUTES, ID_ATTRIBUTES_BUTTON, [this] { OnAttributes(); });
    MapCommand(ID_PLOT_MX, [this] { OnPlotAxis(1); });
    MapCommand(ID_PLOT_MY, [this] { OnPlotAxis(2); });
    MapCommand(ID_SAVE_DOCUMENT, [this] { OnSaveDocument(); });
    for (int axis : {1, 2})
        MapUpdate(axis == 1 ? ID_PLOT_MX : ID_PLOT_MY, [this, axis](CCmdUI& ui) {
            ui.Enable(true);
            ui.SetCheck(m_nCheckedAxis == axis);
        });
}

bool CCapacityChartDlg::CheckChangesAllowed() const {
    if (!m_pStructure) return false;
    int lastSeen = kDesignProgram, refreshed = 0;
    return m_pStructure->CanChangesBePerformed(1, 3, lastSeen, refreshed) != 0;
}

// ---- Opening and closing

bool CCapacityChartDlg::OnInitDialog() {
    CDialog::OnInitDialog();
    CreateToolBar(kToolBarId, ID_VIEW_TOOLBAR);
    RepositionBars();
    SetWindowText(LoadResourceString(kStrCaption));
    m_nChartNo = -1;
    m_pChart.reset();
    m_pWorkSection.reset();
    m_bModified = 0;
    FillChartList();
    OnSelChangeChart();
    m_nCheckedAxis = m_pChart ? (m_pChart->GetMomAxis() == 2 ? 2 : m_pChart->GetMomAxis() == 1 ? 1 : 0) : 1;
    IdleUpdateWindows();
    return true;
}

bool CCapacityChartDlg::OnCommand(int id, unsigned code) {
    if (id == kIdChartList && code == CBN_SELCHANGE) {
        OnSelChangeChart();
        return true;
    }
    return CDialog::OnCommand(id, code);
}

void CCapacityChartDlg::OnKeyDown(unsigned vk, unsigned modifiers) {
    if (vk == VK_F1 && modifiers == 0) {
        ShowHelp(kHelpContext);
        return;
    }
    CDialog::OnKeyDown(vk, modifiers);
}

void CCapacityChartDlg::CloseWindow() {
    if (!m_closed) {
        m_closed = true;
        StoreChart();
        if (m_pParent && m_pDoc) m_pDoc->UpdateDocument(1, 1, 8, 1, 1);
        if (m_pChart) m_pChart->SetWorkSection(nullptr);
        m_pChart.reset();
        m_pWorkSection.reset();
        m_pMemDC.reset();
    }
    EndDialog(IDCANCEL);
}

// ---- The chart list

void CCapacityChartDlg::FillChartList() {
    CComboBox* box = GetControl<CComboBox>(kIdChartList);
    if (!box) return;
    box->ResetContent();
    if (!m_pStructure || !m_pStructure->GetChartList()) return;
    int chosen = -1;
    for (const CChart* c : *m_pStructure->GetChartList()) {
        const int type = c->GetType();
        const std::string kind = type >= 1 && type <= 4 ? LoadResourceString(kStrFirstTypeName + type - 1) : "";
        const int i =
            box->AddString(Format("%4d   (%-s)     ", c->GetNo(), kind.c_str()) + "\"" + *c->GetName() + "\"");
        box->SetItemData(i, c->GetNo());
        if (c->GetNo() == m_nChartNo) chosen = i;
    }
    if (chosen < 0 && box->GetCount() > 0) chosen = box->GetCount() - 1;
    if (chosen >= 0) box->SetCurSel(chosen);
}

// ---- Calculation

int CCapacityChartDlg::PrepareAndCalculate(bool resetResultantAxis) {
    m_pWorkSection.reset(m_pStructure->CreateWorkSection(1, 1, m_pChart->GetRefLineNo(), m_pChart->GetStationNo(), 0,
                                                         nullptr, nullptr, 0));
    if (!m_pWorkSection) return 0;
    if (m_pWorkSection->Update(0) == 0) {
        m_pWorkSection.reset();
        return -1;
    }
    if (resetResultantAxis && m_pChart->GetMomAxis() == 3) m_pChart->SetMomAxis(1);
    if (!m_pWorkSection->GetDrawAttPtr()) {
        // The work section owns its settings; what it held before (nothing) comes back.
        m_pWorkSection->SetDrawAttPtr(new CDesignDrawAtt());
    }
    CDesignDrawAtt* att = m_pWorkSection->GetDrawAttPtr();
    att->SetShowLegend(0);
    att->SetShowDimLines(0);
    att->SetShowCog(0);
    att->SetShowConnect(0);
    m_pChart->SetWorkSection(m_pWorkSection.get());
    m_pChart->SetStructure(m_pStructure);
    m_pChart->CalculateChart(1);
    return 1;
}

void CCapacityChartDlg::ReportChange(int chartNo, int action) {
    auto id = std::make_unique<CId>(chartNo, CID_CHART, action);
    id->SetNo(1, m_pStructure->GetNo());
    m_pStructure->AddChange(1, std::move(id));
}

// The model keeps its own copy; the window's copy stays the current chart. The model's copy
// keeps no work section: the window's is freed with the window.
void CCapacityChartDlg::StoreChart() {
    if (m_pStructure && m_pChart && m_bModified) {
        auto copy = std::make_unique<CChart>(*m_pChart);
        copy->SetWorkSection(nullptr);
        const int no = copy->GetNo();
        m_pStructure->AddChart(std::move(copy));
        ReportChange(no, BASE_WRITE);
    }
    m_bModified = 0;
}

void CCapacityChartDlg::SetChecksFromChart() {
    if (!m_pChart) return;
    const int axis = m_pChart->GetMomAxis();
    m_nCheckedAxis = axis == 1 || axis == 2 ? axis : 0;
}

void CCapacityChartDlg::Restore(std::unique_ptr<CChart> chart, std::unique_ptr<CWorkSection> ws) {
    if (m_pChart) m_pChart->SetWorkSection(nullptr);
    m_pChart = std::move(chart);
    m_pWorkSection = std::move(ws);
    if (m_pChart) m_pChart->SetWorkSection(m_pWorkSection.get());
}

// ---- Commands

void CCapacityChartDlg::OnSelChangeChart() {
    if (!m_pStructure) return;
    StoreChart();
    if (m_pChart) m_pChart->SetWorkSection(nullptr);
    m_pChart.reset();
    m_pWorkSection.reset();
    const CComboBox* box = GetControl<CComboBox>(kIdChartList);
    if (box && box->GetCurSel() >= 0) {
        const CChart* chart = m_pStructure->GetChartPtr(static_cast<int>(box->GetItemData(box->GetCurSel())));
        if (chart) {
            m_pChart = std::make_unique<CChart>(*chart);
            m_pChart->SetWorkSection(nullptr);
            m_nChartNo = m_pChart->GetNo();
            if (PrepareAndCalculate(true) == 1) m_bModified = 0;
        }
    }
    SetChecksFromChart();
    Redraw();
}

void CCapacityChartDlg::OnNewChart(int type) {
    if (!m_pStructure || type < 1 || type > 4 || !CheckChangesAllowed()) return;
    StoreChart();
    std::unique_ptr<CChart> previous = std::move(m_pChart);
    std::unique_ptr<CWorkSection> previousWs = std::move(m_pWorkSection);
    if (previous) previous->SetWorkSection(previousWs.get());
    const CComboBox* box = GetControl<CComboBox>(kIdChartList);
    const int no = box && box->GetCount() > 0 ? static_cast<int>(box->GetItemData(box->GetCount() - 1)) + 1 : 1;
    auto chart = std::make_unique<CChart>();
    chart->SetType(type);
    chart->SetNo(no);
    chart->SetStructure(m_pStructure);
    const std::string name = Format(kTypes[type - 1].newName, no);
    chart->SetName(&name);
    chart->AddChartLine(std::make_unique<CChartLine>(0.0, 0.0, 45));
    m_pChart = std::move(chart);
    std::unique_ptr<CChartSetupDlg> setup = MakeChartSetupDlg(type, this);
    setup->m_pChart = m_pChart.get();
    setup->m_pStructure = m_pStructure;
    if (setup->DoModal() != IDOK) {
        Restore(std::move(previous), std::move(previousWs));
        return;
    }
    {
        CWaitCursor wait;
        const int prepared = PrepareAndCalculate(false);
        if (prepared != 1) {
            // Every type says so when its section cannot be updated: the chart is not made.
            if (prepared < 0) MessageBox(kCalculationFailed, "", MB_OK);
            Restore(std::move(previous), std::move(previousWs));
            return;
        }
        m_bModified = 1;
        StoreChart();
    }
    m_nChartNo = m_pChart->GetNo();
    FillChartList();
    SetChecksFromChart();
    Redraw();
    if (previous) previous->SetWorkSection(nullptr);
}

void CCapacityChartDlg::OnModifyChart() {
    if (!m_pStructure) return;
    const std::string caption = LoadResourceString(kStrProgramName);
    if (!m_pChart) {
        MessageBox(kNoChartToModify, caption, MB_OK | MB_ICONINFORMATION);
        return;
    }
    if (!CheckChangesAllowed()) return;
    auto backup = std::make_unique<CChart>(*m_pChart);
    std::unique_ptr<CWorkSection> backupWs = m_pWorkSection ? std::make_unique<CWorkSection>(*m_pWorkSection) : nullptr;
    backup->SetWorkSection(backupWs.get());
    std::unique_ptr<CChartSetupDlg> setup = MakeChartSetupDlg(m_pChart->GetType(), this);
    if (!setup) return;
    setup->m_pChart = m_pChart.get();
    setup->m_pStructure = m_pStructure;
    if (setup->DoModal() != IDOK) {
        Restore(std::move(backup), std::move(backupWs));
        return;
    }
    if (m_pChart->GetNo() != backup->GetNo() &&
        MessageBox(LoadResourceString(kStrNumberChanged), caption, MB_YESNO | MB_ICONQUESTION) != IDYES) {
        Restore(std::move(backup), std::move(backupWs));
        return;
    }
    m_pChart->SetWorkSection(nullptr);
    m_pWorkSection.reset();
    if (PrepareAndCalculate(false) != 1) {
        // The change is not lost unseen: the user hears why and gets the chart as it was.
        MessageBox(kCalculationFailed, "", MB_OK);
        Restore(std::move(backup), std::move(backupWs));
        Redraw();
        return;
    }
    m_bModified = 1;
    m_nChartNo = m_pChart->GetNo();
    StoreChart();
    Redraw();
    FillChartList();
}

void CCapacityChartDlg::OnDeleteChart() {
    if (!m_pChart || !CheckChangesAllowed()) return;
    if (MessageBox(LoadResourceString(kStrAskDelete), LoadResourceString(kStrProgramName),
                   MB_YESNO | MB_ICONQUESTION) != IDYES)
        return;
    const CComboBox* box = GetControl<CComboBox>(kIdChartList);
    const int sel = box ? box->GetCurSel() : -1, last = box ? box->GetCount() - 1 : -1;
    const int no = m_pChart->GetNo();
    m_pStructure->DeleteChart(no);
    ReportChange(no, BASE_DELETE);
    m_pChart->SetWorkSection(nullptr);
    m_pChart.reset();
    m_pWorkSection.reset();
    int next = -1;
    if (box && last > 0 && sel >= 0) next = static_cast<int>(box->GetItemData(sel == last ? sel - 1 : sel + 1));
    m_nChartNo = next;
    FillChartList();
    if (next >= 0) {
        if (const CChart* chart = m_pStructure->GetChartPtr(next)) {
            m_pChart = std::make_unique<CChart>(*chart);
            m_pChart->SetWorkSection(nullptr);
            if (PrepareAndCalculate(false) == 1) {
                SetChecksFromChart();
            } else {
                m_pChart.reset();
            }
        }
    }
    Redraw();
}

void CCapacityChartDlg::OnAttributes() {
    if (!m_pChart) return;
    CChart& c = *m_pChart;
    CChartAttDlg dlg;
    dlg.m_bInclHorzGrid = c.GetInclHorzGrid();
    dlg.m_bInclVertGrid = c.GetInclVertGrid();
    dlg.m_strName = *c.GetName();
    dlg.m_dHorzFrom = c.GetHorzFrom(), dlg.m_dHorzTo = c.GetHorzTo(), dlg.m_dHorzStep = c.GetHorzStep();
    dlg.m_dVertFrom = c.GetVertFrom(), dlg.m_dVertTo = c.GetVertTo(), dlg.m_dVertStep = c.GetVertStep();
    dlg.m_nAxisPos = c.GetAxisPos();
    dlg.m_strVertText = *c.GetVertText();
    dlg.m_strHorzText = *c.GetHorzText();
    if (dlg.DoModal() != IDOK) return;
    c.SetInclHorzGrid(dlg.m_bInclHorzGrid);
    c.SetInclVertGrid(dlg.m_bInclVertGrid);
    c.SetName(&dlg.m_strName);
    c.SetHorzFrom(dlg.m_dHorzFrom), c.SetHorzTo(dlg.m_dHorzTo), c.SetHorzStep(dlg.m_dHorzStep);
    c.SetVertFrom(dlg.m_dVertFrom), c.SetVertTo(dlg.m_dVertTo), c.SetVertStep(dlg.m_dVertStep);
    c.SetAxisPos(dlg.m_nAxisPos);
    c.SetVertText(&dlg.m_strVertText);
    c.SetHorzText(&dlg.m_strHorzText);
    m_bModified = 1;
    Redraw();
}

void CCapacityChartDlg::OnViewListing() {
    if (!m_pChart) return;
    CChartListDlg dlg;
    dlg.m_pChart = m_pChart.get();
    dlg.m_pDoc = m_pDoc;
    dlg.DoModal();
}

// The curves stay as calculated: only the plotted ranges follow the other axis.
void CCapacityChartDlg::OnPlotAxis(int axis) {
    if (!m_pChart) return;
    m_pChart->SetMomAxis(axis);
    m_pChart->FindExtremeValues(1);
    m_pChart->FindTickInterval();
    m_bModified = 1;
    m_nCheckedAxis = axis;
    Redraw();
}

void CCapacityChartDlg::OnSaveDocument() {
    if (!m_pStructure || !CheckChangesAllowed()) return;
    StoreChart();
    if (!m_pDoc) return;
    const std::string path = m_pDoc->GetDatabasePath();
    CWaitCursor wait;
    // A change marks the document; the model's own list holds the changes not yet written.
    const auto* changes = m_pStructure->GetChangesList();
    if (m_pDoc->IsModified() || (changes && !changes->IsEmpty())) m_pDoc->OnSaveDocument(path);
}

// ---- Printing

void CCapacityChartDlg::OnPrint() {
    if (!m_pChart) return;
    PrintJob job;
    job.name = kPrintJobName;
    job.flags = PD_NOSELECTION | PD_NOPAGENUMS | PD_USEDEVMODECOPIES | PD_HIDEPRINTTOFILE;
    job.pages = 1;
    job.drawPage = [this](CDC& dc, CPrintInfo&) {
        const int w = static_cast<int>(dc.GetDeviceCaps(HORZRES) * kPrintUsable);
        int h = static_cast<int>(dc.GetDeviceCaps(VERTRES) * kPrintUsable);
        if (h > w) h = static_cast<int>(w * kPortraitHeight);
        const CRect page(static_cast<int>(w * kPrintMargin), static_cast<int>(h * kPrintMargin), w, h);
        m_lastPrintRect = page;
        const int oldMode = dc.SetMapMode(MM_LOMETRIC);
        CPoint c[2] = {CPoint(page.left, page.top), CPoint(page.right, page.bottom)};
        dc.DPtoLP(c, 2);
        CRect rect(c[0].x, c[0].y, c[1].x, c[1].y);
        m_pChart->DrawMe(&dc, &rect);
        dc.SetMapMode(oldMode);
    };
    const PrintResult result = PrintPages(job);
    if (result.outcome == PrintOutcome::Failed) MessageBox(result.message, "Error", MB_OK | MB_ICONERROR);
}

// ---- Drawing

CRect CCapacityChartDlg::DrawingArea() const {
    CRect area = GetClientRect();
    if (CToolBar* bar = GetToolBar(ID_VIEW_TOOLBAR); bar && bar->IsWindow())
        area.top = bar->GetWindowRect().Bottom() + kListBand;
    return area;
}

void CCapacityChartDlg::Redraw() {
    InvalidateRect(nullptr, false);
    UpdateWindow();
}

void CCapacityChartDlg::OnPaint(CDC& dc) {
    if (!m_pMemDC) return;
    const CRect area = DrawingArea();
    CDC& mem = *m_pMemDC;
    const int oldMode = dc.SetMapMode(MM_LOMETRIC);
    const int oldMemMode = mem.SetMapMode(MM_LOMETRIC);
    CPoint corners[2] = {CPoint(area.left, area.top), CPoint(area.right, area.bottom)};
    mem.DPtoLP(corners, 2);
    CRect rect(corners[0].x, corners[0].y, corners[1].x, corners[1].y);
    const CBrush oldBrush = mem.SelectStockBrush(WHITE_BRUSH);
    mem.PatBlt(area.left, area.top, area.Width(), area.Height(), PATCOPY);
    if (m_pChart) m_pChart->DrawMe(&mem, &rect);
    dc.BitBlt(area.left, area.top, area.Width(), area.Height(), &mem, area.left, area.top, SRCCOPY);
    mem.SelectObject(oldBrush);
    mem.SetMapMode(oldMemMode);
    dc.SetMapMode(oldMode);
    dc.SelectClipRgn(nullptr);
}

void CCapacityChartDlg::OnSize(unsigned, int cx, int cy) {
    if (cx > 0 && cy > 0) {
        if (m_makePicture)
            m_pMemDC = m_makePicture(cx, cy);
        else
            m_pMemDC = std::make_unique<CImageDC>(cx, cy);
    }
    InvalidateRect(nullptr, false);
    RepositionBars();
}

// ---- Opening

void OpenCapacityCharts(CVexaDesignDoc* doc, CWnd* parent) {
    if (!doc || !doc->GetStructure()) return;
    // One chart window per document: while one runs, the command brings it forward.
    for (CWnd* w : CWnd::GetModalLoops())
        if (auto* open = dynamic_cast<CCapacityChartDlg*>(w); open && open->m_pDoc == doc) {
            open->BringWindowToTop();
            return;
        }
    CCapacityChartDlg dlg(parent);
    // The main window's commands work beside it (its Print prints the report as it stands).
    dlg.SetWorkingWindow();
    dlg.m_pDoc = doc;
    dlg.m_pStructure = doc->GetStructure();
    dlg.DoModal();
}

}  // namespace vx
