// The chart set-up dialogs. Their protocol, in order:
// 1. Opening (OnInitDialog): the fields and a copy of each chart line come from the chart; the
//    lists of reference lines, of line 0's sections and of the chosen line's stations are filled
//    (FillRefLineList, FillSectionList, FillStationList) and the strain boxes follow the check box.
// 2. Open: the line buttons (OnNewLine, OnModifyLine, OnDeleteLine) change only the working
//    lines; New line alone touches the chart, clearing its plotted load combinations.
// 3. OK (OnOK) writes the fields and hands the working lines to the chart, only when the
//    reference line exists, the station lies on it (both ends included) and, for a chart already
//    calculated with its own strain limits, the concrete limit does not pass the section
//    concrete's ultimate strain. Every refusal leaves the dialog open and the chart untouched.
// 4. Cancel (OnCancel) drops the working lines; the chart is as it was.
#include "design_app/calculation/ChartSetupDlg.h"

#include <algorithm>
#include <charconv>

#include "design/Chart.h"
#include "design/MatPar.h"
#include "design_app/calculation/ChartLineDlg.h"
#include "geometry/KeySection.h"
#include "geometry/RefLine.h"
#include "model/Structure.h"
#include "platform/Format.h"
#include "platform/MessageBox.h"
#include "platform/StringTable.h"
#include "platform/ui/Controls.h"
#include "section_design/WorkSection.h"

namespace vx {

namespace {

using D = CChartSetupDlg;

// Keep in chart-type order.
constexpr ChartSetupKind kKinds[4] = {
    {1, 166, 62310, 1, true, false, "%6d\t%.1lf\t%d"},
    {2, 164, 62311, 2, true, true, "%6d\t%.1lf\t%16.1lf\t%d"},
    {3, 165, 62312, 3, false, true, "%6d\t%16.1lf\t%d"},
    {4, 167, 62313, 4, true, true, "%6d\t%.1lf\t%16.1lf\t%d"},
};

// The program's name, the caption of the dialog's own boxes.
constexpr int kStrProgramName = 128;

// Key sections of these types belong to the frame program and to springs, never to a chart.
bool SkippedSectionType(int type) { return (type >= 1 && type <= 5) || type == 20 || type == 21; }

// The level (0 to 3) of a number of points; -1 for another number.
int LevelOf(int count) {
    for (int i = 0; i < 4; ++i)
        if (D::kLevelPoints[i] == count) return i;
    return -1;
}

std::string Quoted(const std::string& name) { return "\"" + name + "\""; }

// The number a text starts with (blanks before it skipped), read the same under every locale.
bool LeadingNumber(const std::string& text, double& value) {
    size_t i = text.find_first_not_of(" \t");
    if (i == std::string::npos) return false;
    if (text[i] == '+') ++i;
    const char* first = text.data() + i;
    return std::from_chars(first, text.data() + text.size(), value).ec == std::errc();
}

// The controls of one type's template. The strain chart has no concrete limit among the strain
// limits: its concrete strain is the interval's "From", which keeps the concrete box's id.
std::vector<DlgControl> BuildControls(const ChartSetupKind& k) {
    const bool range = k.type == 3 || k.type == 4;
    const bool strain = k.type == 4;
    std::vector<DlgControl> c = {
        {IDOK, CtlKind::PushButton, nullptr, 35013, {248, 7, 50, 14}, CS_DEFAULT | CS_TABSTOP},
        {IDCANCEL, CtlKind::PushButton, nullptr, 35014, {248, 25, 50, 14}, CS_TABSTOP},
        {D::kIdHelp, CtlKind::PushButton, nullptr, 35015, {248, 43, 50, 14}, CS_TABSTOP},
        {D::kIdNumberGroup, CtlKind::GroupBox, nullptr, 62314, {7, 4, 234, 44}, 0},
        {-1, CtlKind::Static, "Chart no.:", 0, {14, 17, 46, 8}, 0},
        {D::kIdChartNo, CtlKind::Edit, "", 0, {62, 15, 30, 12}, CS_BORDER | CS_TABSTOP},
        {-1, CtlKind::Static, "Chart title:", 0, {14, 31, 46, 8}, 0},
        {D::kIdTitle, CtlKind::Edit, "", 0, {62, 29, 172, 12}, CS_BORDER | CS_TABSTOP},
        {D::kIdSectionGroup, CtlKind::GroupBox, "Selected Section", 0, {7, 52, 234, 44}, 0},
        {-1, CtlKind::Static, "Refline.:", 0, {14, 65, 46, 8}, 0},
        {D::kIdRefLine, CtlKind::ComboBox, "", 0, {62, 63, 172, 14}, CS_TABSTOP},
        {-1, CtlKind::Static, "Station:", 0, {14, 80, 46, 8}, 0},
        {D::kIdStation, CtlKind::ComboBox, "", 0, {62, 78, 90, 14}, CS_TABSTOP | CS_ALTERNATE},
        {D::kIdSection, CtlKind::ComboBox, "", 0, {62, 78, 172, 14}, CS_TABSTOP | CS_ALTERNATE | CS_HIDDEN},
        {D::kIdLimitGroup, CtlKind::GroupBox, nullptr, 62315, {7, 100, 234, 26}, 0},
        {D::kIdUls, CtlKind::RadioButton, nullptr, 35034, {14, 111, 50, 10}, CS_GROUP | CS_TABSTOP},
        {D::kIdPls, CtlKind::RadioButton, nullptr, 35035, {80, 111, 50, 10}, 0},
        {D::kIdSls, CtlKind::RadioButton, nullptr, 35036, {146, 111, 50, 10}, 0},
    };
    // The strain limits: three rows, or two for the strain chart.
    const int strainTop = 130, rows = strain ? 2 : 3;
    c.push_back({D::kIdStrainGroup, CtlKind::GroupBox, nullptr, 62316, {7, strainTop, 234, 28 + 14 * rows}, 0});
    c.push_back({D::kIdUseDesignEps,
                 CtlKind::CheckBox,
                 "Use strain limits in connected design parameter sets",
                 0,
                 {14, strainTop + 11, 222, 10},
                 CS_GROUP | CS_TABSTOP});
    struct Row {
        int id;
        const char* label;
    };
    const Row all[3] = {{D::kIdEpsC, "Concrete           (negative value):"},
                        {D::kIdEpsS, "Reinforcement  (positive value):"},
                        {D::kIdEpsP, "Tendons           (positive value):"}};
    int y = strainTop + 25;
    for (const Row& r : all) {
        if (strain && r.id == D::kIdEpsC) continue;
        c.push_back({-1, CtlKind::Static, r.label, 0, {14, y + 2, 130, 8}, 0});
        c.push_back({r.id, CtlKind::Edit, "", 0, {150, y, 44, 12}, CS_BORDER | CS_TABSTOP});
        c.push_back({-1, CtlKind::Static, "o/oo", 0, {198, y + 2, 20, 8}, 0});
        y += 14;
    }
    int top = strainTop + 28 + 14 * rows + 4;
    if (range) {
        const int group = strain ? D::kIdEpsGroup : D::kIdPhiGroup;
        const char* title =
            strain ? "Concrete strain interval   ('From' smaller than 'To')" : "Interval of direction of neutral axis";
        const int from = strain ? D::kIdEpsC : D::kIdPhiFrom, to = strain ? D::kIdEpsCTo : D::kIdPhiTo;
        const char* unit = strain ? "o/oo" : "\u00b0";
        c.push_back({group, CtlKind::GroupBox, title, 0, {7, top, 234, 28}, 0});
        c.push_back({-1, CtlKind::Static, "From:", 0, {14, top + 13, 24, 8}, 0});
        c.push_back({from, CtlKind::Edit, "", 0, {40, top + 11, 44, 12}, CS_BORDER | CS_TABSTOP});
        c.push_back({-1, CtlKind::Static, unit, 0, {88, top + 13, 20, 8}, 0});
        c.push_back({-1, CtlKind::Static, "To:", 0, {124, top + 13, 16, 8}, 0});
        c.push_back({to, CtlKind::Edit, "", 0, {142, top + 11, 44, 12}, CS_BORDER | CS_TABSTOP});
        c.push_back({-1, CtlKind::Static, unit, 0, {190, top + 13, 20, 8}, 0});
        top += 32;
    }
    c.push_back({D::kIdLinesGroup, CtlKind::GroupBox, nullptr, 62320, {7, top, 234, 96}, 0});
    c.push_back({D::kIdLineHead, CtlKind::Static, nullptr, 62321, {14, top + 12, 16, 8}, 0});
    // The headings stand over the list's columns: its tab stops fall every 8 characters of the
    // fixed-pitch font, about 2 dialog units wide each.
    const int phiX = 31, nX = k.showPhi ? 75 : 59, pointsX = k.showPhi ? (k.showN ? 98 : 48) : 82;
    if (k.showPhi) c.push_back({D::kIdPhiHead, CtlKind::Static, nullptr, 62322, {phiX, top + 12, 14, 8}, 0});
    if (k.showN) c.push_back({D::kIdNHead, CtlKind::Static, nullptr, 62323, {nX, top + 12, 12, 8}, 0});
    c.push_back({D::kIdPointsHead, CtlKind::Static, nullptr, 62324, {pointsX, top + 12, 60, 8}, 0});
    c.push_back({D::kIdLines, CtlKind::ListBox, "", 0, {14, top + 22, 162, 66}, CS_BORDER | CS_TABSTOP | CS_MONOSPACE});
    c.push_back({D::kIdNewLine, CtlKind::PushButton, nullptr, 35037, {184, top + 22, 50, 14}, CS_TABSTOP});
    c.push_back({D::kIdModifyLine, CtlKind::PushButton, nullptr, 35022, {184, top + 40, 50, 14}, CS_TABSTOP});
    c.push_back({D::kIdDeleteLine, CtlKind::PushButton, nullptr, 35016, {184, top + 58, 50, 14}, CS_TABSTOP});
    return c;
}

}  // namespace

const ChartSetupKind* CChartSetupDlg::Kind(int type) { return type >= 1 && type <= 4 ? &kKinds[type - 1] : nullptr; }

const DlgTemplate& CChartSetupDlg::TemplateOf(int type) {
    static const std::vector<DlgControl> controls[4] = {BuildControls(kKinds[0]), BuildControls(kKinds[1]),
                                                        BuildControls(kKinds[2]), BuildControls(kKinds[3])};
    auto make = [](int i) {
        const ChartSetupKind& k = kKinds[i];
        // The dialog ends a margin below its lowest control.
        int height = 0;
        for (const DlgControl& c : controls[i]) height = std::max(height, c.rect.y + c.rect.cy);
        height += 7;
        return DlgTemplate{k.templateId,
                           305,
                           height,
                           nullptr,
                           k.captionId,
                           DS_MODALFRAME | DS_CAPTION | DS_SYSMENU,
                           std::span<const DlgControl>(controls[i])};
    };
    static const DlgTemplate templates[4] = {make(0), make(1), make(2), make(3)};
    const int i = type >= 1 && type <= 4 ? type - 1 : 0;
    return templates[i];
}

CChartSetupDlg::CChartSetupDlg(int type, CWnd* parent)
    : CDialog(TemplateOf(type), parent), m_pParent(parent), m_kind(*Kind(type)) {}

CChartSetupDlg::~CChartSetupDlg() = default;

std::unique_ptr<CChartSetupDlg> MakeChartSetupDlg(int type, CWnd* parent) {
    switch (type) {
    case CMnSetupDlg::kType: return std::make_unique<CMnSetupDlg>(parent);
    case CMkSetupDlg::kType: return std::make_unique<CMkSetupDlg>(parent);
    case CMmSetupDlg::kType: return std::make_unique<CMmSetupDlg>(parent);
    case CMeSetupDlg::kType: return std::make_unique<CMeSetupDlg>(parent);
    default: return nullptr;
    }
}

// ---- Opening

bool CChartSetupDlg::OnInitDialog() {
    if (m_pChart) {
        m_nChartNo = m_pChart->GetNo();
        m_strTitle = *m_pChart->GetName();
        m_nRefLineNo = m_pChart->GetRefLineNo();
        m_dStation = m_pChart->GetStationNo();
        m_nLimitState = m_pChart->GetLimitState() - 1;
        m_bUseDesignEps = m_pChart->GetUseDesignEps();
        m_dEpsC = m_pChart->GetEpslimC();
        m_dEpsS = m_pChart->GetEpslimS();
        m_dEpsP = m_pChart->GetEpslimP();
        m_dPhiFrom = m_pChart->GetPhiMin();
        m_dPhiTo = m_pChart->GetPhiMax();
        m_dEpsCTo = m_pChart->GetEpslimC2();
        m_lines.clear();
        for (const auto& line : *m_pChart->GetChartLineList()) m_lines.push_back(std::make_unique<CChartLine>(*line));
    }
    CDialog::OnInitDialog();
    OnUseDesignEps();
    FillRefLineList();
    FillSectionList();
    FillStationList();
    ShowStationOrSection();
    FillLineList();
    return true;
}

void CChartSetupDlg::DoDataExchange(CDataExchange& dx) {
    DDX_Text(dx, kIdChartNo, m_nChartNo);
    DDX_Text(dx, kIdTitle, m_strTitle);
    DDV_MaxChars(dx, kIdTitle, m_strTitle, kMaxTitle);
    DDX_Radio(dx, kIdUls, m_nLimitState);
    DDX_Check(dx, kIdUseDesignEps, m_bUseDesignEps);
    DDX_Text(dx, kIdEpsC, m_dEpsC);
    DDX_Text(dx, kIdEpsS, m_dEpsS);
    DDX_Text(dx, kIdEpsP, m_dEpsP);
    if (m_kind.type == 3) {
        DDX_Text(dx, kIdPhiFrom, m_dPhiFrom);
        DDV_MinMaxDouble(dx, kIdPhiFrom, m_dPhiFrom, 0.0, 360.0);
        DDX_Text(dx, kIdPhiTo, m_dPhiTo);
        DDV_MinMaxDouble(dx, kIdPhiTo, m_dPhiTo, 0.0, 360.0);
    }
    if (m_kind.type == 4) DDX_Text(dx, kIdEpsCTo, m_dEpsCTo);
}

bool CChartSetupDlg::OnCommand(int id, unsigned code) {
    if (id == kIdRefLine && code == CBN_SELCHANGE) {
        OnSelChangeRefLine();
        return true;
    }
    if (id == kIdLines && code == LBN_DBLCLK) {
        OnModifyLine();
        return true;
    }
    if (code == BN_CLICKED) {
        switch (id) {
        case kIdNewLine: OnNewLine(); return true;
        case kIdModifyLine: OnModifyLine(); return true;
        case kIdDeleteLine: OnDeleteLine(); return true;
        case kIdUseDesignEps: OnUseDesignEps(); return true;
        case kIdHelp: return true;
        default: break;
        }
    }
    return CDialog::OnCommand(id, code);
}

// ---- The lists

void CChartSetupDlg::FillRefLineList() {
    CComboBox* box = GetControl<CComboBox>(kIdRefLine);
    ObjList<CRefLine>* lines = m_pStructure ? m_pStructure->GetRefLineList() : nullptr;
    if (!box || !lines || lines->IsEmpty()) return;
    box->ResetContent();
    int chosen = 0;
    for (const CRefLine* line : *lines) {
        const int i = box->AddString(Format("%5d        ", line->GetNo()) + Quoted(line->GetName()));
        box->SetItemData(i, line->GetNo());
        if (line->GetNo() == m_nRefLineNo) chosen = i;
    }
    box->SetCurSel(chosen);
    m_nRefLineNo = static_cast<int>(box->GetItemData(chosen));
}

void CChartSetupDlg::FillSectionList() {
    CComboBox* box = GetControl<CComboBox>(kIdSection);
    CRefLine* line0 = m_pStructure ? m_pStructure->GetRefLinePtr(0) : nullptr;
    if (!box || !line0) return;
    box->ResetContent();
    int chosen = 0;
    for (const auto& ks : *line0->GetKeySectionList()) {
        if (SkippedSectionType(ks->GetType())) continue;
        const int i = box->AddString(Format("%5.0lf      ", ks->GetStationNo()) + Quoted(ks->GetName()));
        box->SetItemData(i, static_cast<std::int64_t>(ks->GetStationNo()));
        if (m_pChart && ks->GetStationNo() == m_pChart->GetStationNo()) chosen = i;
    }
    if (box->GetCount() == 0) {
        m_dStation = -1.0;
        return;
    }
    box->SetCurSel(chosen);
}

// The chart's own station is chosen when the line has a section there; else the first.
void CChartSetupDlg::FillStationList() {
    CComboBox* box = GetControl<CComboBox>(kIdStation);
    const CComboBox* lines = GetControl<CComboBox>(kIdRefLine);
    if (!box || !m_pStructure || !lines || lines->GetCurSel() < 0) return;
    CRefLine* line = m_pStructure->GetRefLinePtr(m_nRefLineNo);
    if (!line) return;
    box->ResetContent();
    m_nShownRefLine = m_nRefLineNo;
    const std::string own = m_pChart ? Format("%5.3lf", m_pChart->GetStationNo()) : std::string();
    int chosen = 0;
    for (const auto& ks : *line->GetKeySectionList()) {
        if (SkippedSectionType(ks->GetType())) continue;
        const std::string text = Format("%5.3lf", ks->GetStationNo());
        const int i = box->AddString(text);
        if (text == own && m_pChart && m_pChart->GetRefLineNo() == m_nRefLineNo) chosen = i;
    }
    if (box->GetCount() == 0) {
        m_dStation = -1.0;
        return;
    }
    box->SetCurSel(chosen);
}

void CChartSetupDlg::ShowStationOrSection() {
    const bool onLine = m_nRefLineNo != 0;
    if (CWnd* w = GetDlgItem(kIdStation)) w->ShowWindow(onLine);
    if (CWnd* w = GetDlgItem(kIdSection)) w->ShowWindow(!onLine);
}

void CChartSetupDlg::FillLineList() {
    CListBox* box = GetControl<CListBox>(kIdLines);
    if (!box) return;
    box->ResetContent();
    int no = 0;
    for (const auto& line : m_lines) {
        ++no;
        std::string text;
        switch (m_kind.type) {
        case 1: text = Format(m_kind.lineFormat, no, line->GetPhi(), line->GetCount()); break;
        case 3: text = Format(m_kind.lineFormat, no, line->GetN(), line->GetCount()); break;
        default: text = Format(m_kind.lineFormat, no, line->GetPhi(), line->GetN(), line->GetCount()); break;
        }
        box->SetItemData(box->AddString(text), no);
    }
}

void CChartSetupDlg::OnSelChangeRefLine() {
    const CComboBox* box = GetControl<CComboBox>(kIdRefLine);
    if (!m_pChart || !box || box->GetCurSel() < 0) return;
    m_nRefLineNo = static_cast<int>(box->GetItemData(box->GetCurSel()));
    ShowStationOrSection();
    if (m_nRefLineNo != 0 && m_nRefLineNo != m_nShownRefLine) {
        FillStationList();
        // Another line's stations start at the first.
        if (CComboBox* stations = GetControl<CComboBox>(kIdStation); stations && stations->GetCount() > 0)
            stations->SetCurSel(0);
    }
}

// The limits keep their values either way; only the boxes follow the switch. The strain chart's
// concrete strain is its interval, never a limit, so it stays open.
void CChartSetupDlg::OnUseDesignEps() {
    m_bUseDesignEps = IsDlgButtonChecked(kIdUseDesignEps) ? 1 : 0;
    for (int id : {kIdEpsC, kIdEpsS, kIdEpsP}) {
        if (id == kIdEpsC && m_kind.type == 4) continue;
        if (CWnd* w = GetDlgItem(id)) w->EnableWindow(m_bUseDesignEps == 0);
    }
}

// ---- The line buttons

bool CChartSetupDlg::RunLineDialog(double& phi, double& n, int& level) const {
    CChartLineDlg dlg;
    dlg.m_nMode = m_kind.lineMode;
    dlg.m_dPhi = phi;
    dlg.m_dN = n;
    dlg.m_nLevel = level;
    if (dlg.DoModal() != IDOK) return false;
    phi = dlg.m_dPhi, n = dlg.m_dN, level = dlg.m_nLevel;
    return true;
}

// The new line starts from the last one's level and, as the type carries them, its angle (types
// 1 and 4) or its axial force (types 2 and 3); the other value starts at 0.0.
void CChartSetupDlg::OnNewLine() {
    double phi = 0.0, n = 0.0;
    int level = 1;
    if (!m_lines.empty()) {
        const CChartLine& last = *m_lines.back();
        if (m_kind.type == 1 || m_kind.type == 4) phi = last.GetPhi();
        if (m_kind.type == 2 || m_kind.type == 3) n = last.GetN();
        const int l = LevelOf(last.GetCount());
        if (l >= 0) level = l;
    }
    if (!RunLineDialog(phi, n, level)) return;
    auto line = std::make_unique<CChartLine>();
    if (m_kind.showPhi) line->SetPhi(phi);
    if (m_kind.showN) line->SetN(n);
    if (level >= 0 && level < 4) line->SetCount(kLevelPoints[level]);
    m_lines.push_back(std::move(line));
    FillLineList();
    if (m_pChart) m_pChart->InitLoadcombPlot();
}

void CChartSetupDlg::OnModifyLine() {
    const CListBox* box = GetControl<CListBox>(kIdLines);
    if (!box || box->GetCount() == 0 || box->GetCurSel() < 0) return;
    const int sel = box->GetCurSel();
    if (sel >= static_cast<int>(m_lines.size())) return;
    CChartLine& line = *m_lines[static_cast<size_t>(sel)];
    double phi = line.GetPhi(), n = line.GetN();
    int level = LevelOf(line.GetCount());
    if (!RunLineDialog(phi, n, level)) return;
    if (m_kind.showPhi) line.SetPhi(phi);
    if (m_kind.showN) line.SetN(n);
    if (level >= 0 && level < 4) line.SetCount(kLevelPoints[level]);
    FillLineList();
    if (CListBox* b = GetControl<CListBox>(kIdLines)) b->SetCurSel(sel);
}

void CChartSetupDlg::OnDeleteLine() {
    CListBox* box = GetControl<CListBox>(kIdLines);
    if (!box || box->GetCount() == 0 || box->GetCurSel() < 0) return;
    const int sel = box->GetCurSel();
    if (sel >= static_cast<int>(m_lines.size())) return;
    m_lines.erase(m_lines.begin() + sel);
    FillLineList();
    if (box->GetCount() > 0) box->SetCurSel(sel > 0 ? sel - 1 : 0);
}

// ---- OK and Cancel

void CChartSetupDlg::OnOK() {
    if (!UpdateData(true)) return;
    CRefLine* line = m_pStructure ? m_pStructure->GetRefLinePtr(m_nRefLineNo) : nullptr;
    if (!line) return;
    if (m_nRefLineNo != 0) {
        const CComboBox* stations = GetControl<CComboBox>(kIdStation);
        double s = 0.0;
        if (stations && stations->GetCurSel() >= 0 && LeadingNumber(stations->GetText(stations->GetCurSel()), s))
            m_dStation = s;
    } else {
        const CComboBox* sections = GetControl<CComboBox>(kIdSection);
        const int sel = sections ? sections->GetCurSel() : -1;
        m_dStation = sel >= 0 ? static_cast<double>(sections->GetItemData(sel)) : -1.0;
    }
    const std::string caption = LoadResourceString(kStrProgramName);
    if (m_nRefLineNo > 0 && (m_dStation < line->GetStationStart() || m_dStation > line->GetStationEnd())) {
        MessageBox(kStationOutOfRange, caption, MB_OK | MB_ICONERROR);
        return;
    }
    // A new chart has no section yet and is not held to its concrete.
    const CWorkSection* ws = m_pChart ? m_pChart->GetWorkSection() : nullptr;
    const CConcrMatPar* concrete = ws ? ws->GetConcrMatPar() : nullptr;
    if (concrete && m_bUseDesignEps == 0) {
        const double ultimate = concrete->GetEpscu() * -1000.0;
        if (m_dEpsC < ultimate) {
            MessageBox(Format("%s%.3lf%s \r\n%s", kStrainBeyondUltimate, ultimate, " o/oo)", kPleaseEnterNew), caption,
                       MB_OK | MB_ICONWARNING);
            return;
        }
    }
    if (!m_pChart) return;
    m_pChart->SetNo(m_nChartNo);
    m_pChart->SetName(&m_strTitle);
    m_pChart->SetRefLineNo(m_nRefLineNo);
    m_pChart->SetStationNo(m_dStation);
    m_pChart->SetLimitState(m_nLimitState + 1);
    m_pChart->SetUseDesignEps(m_bUseDesignEps);
    m_pChart->SetEpslimC(m_dEpsC);
    m_pChart->SetEpslimS(m_dEpsS);
    m_pChart->SetEpslimP(m_dEpsP);
    if (m_kind.type == 3) {
        m_pChart->SetPhiMax(m_dPhiTo);
        m_pChart->SetPhiMin(m_dPhiFrom);
    }
    if (m_kind.type == 4) m_pChart->SetEpslimC2(m_dEpsCTo);
    auto* chartLines = m_pChart->GetChartLineList();
    chartLines->clear();
    for (auto& l : m_lines) chartLines->push_back(std::move(l));
    m_lines.clear();
    EndDialog(IDOK);
}

void CChartSetupDlg::OnCancel() {
    m_lines.clear();
    CDialog::OnCancel();
}

}  // namespace vx
