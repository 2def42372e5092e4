// The traffic-position plot dialog.
//
//   1. OnInitDialog: without traffic loads the dialog stays empty. Otherwise the first load with
//      all its tracks chosen, the elements with design sections (first current), their sections,
//      component 1, the element up-down over the rows; then UpdatePlot.
//   2. Each choice (load, tracks, element or its up-down, section, component) updates what it
//      depends on and ends with UpdatePlot: the plot lists emptied, the generated traffic loads
//      removed and, when the current frame has the traffic load's load case, one position record
//      per chosen track added and the model window refreshed (its drawing generates the loads).
//   3. Print: UpdatePlot with the traffic load's print number and print load case set, so that
//      the drawing stores the loads as LOADINS lines in the traffic load; that text is saved with
//      CR LF line ends. Without text there is nothing to save and no file dialog opens; a file
//      that cannot be made says so (41990).
//   4. Close (OnClosing): the generated loads removed, ordered type 0, both plot lists emptied,
//      the model window refreshed; "Close" then posts WM_USER + 15.
#include "frame_app/plots/PlotTrafPosDlg.h"
#include "platform/TextFile.h"

#include <fstream>

#include "analysis/Frame.h"
#include "frame_app/model_window/FrameInput.h"
#include "model/DesignSection.h"
#include "model/Element.h"
#include "model/FrameDrawAtt.h"
#include "model/Loadcase.h"
#include "model/MemResBase.h"
#include "model/Structure.h"
#include "model/TrafLoad.h"
#include "platform/Format.h"
#include "platform/MessageBox.h"
#include "platform/Progress.h"
#include "platform/StringTable.h"
#include "platform/ui/Controls.h"

namespace vx {

namespace {

using D = CPlotTrafPosDlg;
constexpr DlgControl kControls[] = {
    {IDC_STATIC, CtlKind::Static, "Select traffic load:", 0, {7, 6, 100, 8}, 0},
    {D::kIdLoad, CtlKind::ComboBox, "", 0, {7, 16, 136, 14}, CS_TABSTOP},
    {IDC_STATIC, CtlKind::Static, "Select tracks:", 0, {7, 34, 100, 8}, 0},
    {D::kIdTracks, CtlKind::ListBox, "", 0, {7, 44, 136, 42}, CS_EXTENDEDSEL | CS_BORDER | CS_TABSTOP},
    {IDC_STATIC, CtlKind::Static, "Select element:", 0, {7, 92, 62, 8}, 0},
    {D::kIdElement, CtlKind::ComboBox, "", 0, {7, 102, 50, 14}, CS_TABSTOP},
    {D::kIdElementSpin, CtlKind::UpDown, "", 0, {58, 102, 10, 14}, 0},
    {IDC_STATIC, CtlKind::Static, "Select section:", 0, {76, 92, 67, 8}, 0},
    {D::kIdSection, CtlKind::ComboBox, "", 0, {76, 102, 67, 14}, CS_TABSTOP},
    {IDC_STATIC, CtlKind::Static, "Select component:", 0, {7, 122, 100, 8}, 0},
    {D::kIdComponent, CtlKind::ComboBox, "", 0, {7, 132, 136, 14}, CS_TABSTOP},
    {IDC_STATIC, CtlKind::GroupBox, "Print loadcase ", 0, {7, 152, 136, 28}, 0},
    {IDC_STATIC, CtlKind::Static, "Loadcasse no:", 0, {13, 165, 56, 8}, 0},
    {D::kIdPrintLc, CtlKind::Edit, "", 0, {72, 163, 40, 12}, CS_BORDER | CS_TABSTOP},
    {D::kIdPrint, CtlKind::PushButton, "Print", 0, {150, 16, 50, 14}, CS_TABSTOP},
    {IDOK, CtlKind::PushButton, "Close", 0, {150, 34, 50, 14}, CS_DEFAULT | CS_TABSTOP},
};
constexpr DlgTemplate kTemplate = {D::kTemplateId,          207,      186, "Plot of governing traffic position", 0,
                                   DS_CAPTION | DS_VISIBLE, kControls};

constexpr const char* kComponentLabels[12] = {" 1 Max-PL", " 2 Max-PM", " 3 Max-PN", " 4 Max-ML",
                                              " 5 Max-MM", " 6 Max-MN", " 7 Min-PL", " 8 Min-PM",
                                              " 9 Min-PN", "10 Min-ML", "11 Min-MM", "12 Min-MN"};
// Every line of the text ends with CR LF, the last one too when it has an end.
std::string WithCrLf(const std::string& text) {
    std::string out;
    out.reserve(text.size() + text.size() / 40);
    for (size_t i = 0; i < text.size(); ++i) {
        if (text[i] == '\n' && (i == 0 || text[i - 1] != '\r')) out += '\r';
        out += text[i];
    }
    return out;
}

// The row a combo chose before a refill kept: the same row, the last one when the new list is
// shorter, the first when none was chosen.
int KeptRow(int previous, int count) {
    if (count <= 0) return CListBox::kError;
    if (previous == CListBox::kError || previous < 0) return 0;
    return previous < count ? previous : count - 1;
}

}  // namespace

const DlgTemplate& CPlotTrafPosDlg::Template() { return kTemplate; }

CPlotTrafPosDlg::CPlotTrafPosDlg(CFrameInput* modelWindow)
    : CResultPlotDlg(kTemplate, modelWindow, kClosed, kTemplateId) {}

CTrafLoad* CPlotTrafPosDlg::CurrentLoad() const {
    return m_structure ? m_structure->GetTrafLoadPtr(m_trafLoadNo) : nullptr;
}

bool CPlotTrafPosDlg::OnInitDialog() {
    CResultPlotDlg::OnInitDialog();
    UpdateData(false);
    if (auto* spin = GetControl<CSpinButtonCtrl>(kIdElementSpin)) spin->SetBuddy(nullptr);
    m_tracks.clear();
    auto* loads = GetControl<CComboBox>(kIdLoad);
    auto* list = m_structure ? m_structure->GetTrafLoadList() : nullptr;
    if (!loads || !list || list->IsEmpty()) return true;
    loads->ResetContent();
    for (CTrafLoad* t : *list)
        if (t)
            loads->SetItemData(loads->AddString(Format("%5d   %-20s", t->GetTrafLoadNo(), t->GetName()->c_str())),
                               t->GetTrafLoadNo());
    loads->SetCurSel(0);
    m_trafLoadNo = static_cast<int>(loads->GetItemData(0));
    FillTracks();
    if (auto* elements = GetControl<CComboBox>(kIdElement)) {
        elements->ResetContent();
        if (auto* all = m_structure->GetElementList())
            for (CElement* e : *all)
                if (e && e->GetNo() > 0 && !e->GetSectionListPtr()->empty())
                    elements->SetItemData(elements->AddString(Format("%5d ", e->GetNo())), e->GetNo());
        if (elements->GetCount() > 0) {
            elements->SetCurSel(0);
            m_elementNo = static_cast<int>(elements->GetItemData(0));
        }
        if (auto* spin = GetControl<CSpinButtonCtrl>(kIdElementSpin)) {
            spin->SetRange(0, elements->GetCount() - 1);
            spin->SetPos(0);
        }
    }
    FillSections();
    m_component = 1;
    FillComponents();
    UpdatePlot();
    return true;
}

void CPlotTrafPosDlg::FillTracks() {
    auto* tracks = GetControl<CListBox>(kIdTracks);
    if (!tracks) return;
    tracks->ResetContent();
    m_tracks.clear();
    CTrafLoad* load = CurrentLoad();
    if (!load) return;
    for (const auto& t : *load->GetTrafTrackList())
        if (t)
            tracks->SetItemData(
                tracks->AddString(Format("%5d%1s%s", t->GetTrafTrackNo(), " ", load->GetName()->c_str())),
                t->GetTrafTrackNo());
    for (int i = 0; i < tracks->GetCount(); ++i) tracks->SetSel(i, true);
    TakeTracks();
}

void CPlotTrafPosDlg::TakeTracks() {
    m_tracks.clear();
    const auto* tracks = GetControl<CListBox>(kIdTracks);
    CTrafLoad* load = CurrentLoad();
    if (!tracks || !load) return;
    for (int row : tracks->GetSelItems())
        if (CTrafTrack* t = load->GetTrafTrackPtr(static_cast<int>(tracks->GetItemData(row)))) m_tracks.push_back(t);
}

void CPlotTrafPosDlg::FillSections() {
    auto* sections = GetControl<CComboBox>(kIdSection);
    if (!sections) return;
    const int previous = sections->GetCurSel();
    sections->ResetContent();
    CElement* element = m_structure ? m_structure->GetElementPtr(m_elementNo) : nullptr;
    if (element) {
        int index = 0;
        for (const auto& ds : *element->GetSectionListPtr())
            sections->SetItemData(sections->AddString(Format("%5.3f ", ds->GetXoverL())), index++);
    }
    const int row = KeptRow(previous, sections->GetCount());
    sections->SetCurSel(row);
    OnSectionChanged();
}

void CPlotTrafPosDlg::OnSectionChanged() {
    const auto* sections = GetControl<CComboBox>(kIdSection);
    CElement* element = m_structure ? m_structure->GetElementPtr(m_elementNo) : nullptr;
    const int row = sections ? sections->GetCurSel() : CListBox::kError;
    const CDesignSection* ds = element && row != CListBox::kError
                                   ? element->GetDesignSection(static_cast<int>(sections->GetItemData(row)))
                                   : nullptr;
    m_xOverL = ds ? ds->GetXoverL() : 0.0;
}

void CPlotTrafPosDlg::FillComponents() {
    auto* components = GetControl<CComboBox>(kIdComponent);
    if (!components) return;
    components->ResetContent();
    CMemResBase* store = m_structure ? m_structure->GetMemResBasePtr() : nullptr;
    for (int k = 1; k <= 12; ++k) {
        bool governs = false;
        for (CTrafTrack* t : m_tracks) {
            std::string text;
            if (store && store->TrafTrackPosResInBase(0, BASE_GET, m_structure->GetNo(), m_elementNo, m_xOverL,
                                                      m_trafLoadNo, t->GetTrafTrackNo(), k, &text))
                governs = true;
        }
        const std::string row = std::string(kComponentLabels[k - 1]) + (governs ? " Val!" : "");
        components->AddString(Format("%-20s", row.c_str()));
    }
    components->SetCurSel(m_component - 1);
}

void CPlotTrafPosDlg::OnElementChanged() {
    FillSections();
    FillComponents();
    UpdatePlot();
}

void CPlotTrafPosDlg::RemoveGeneratedLoads() {
    CFrame* frame = ModelWindow()->GetFrame();
    if (!frame) return;
    for (const auto& lc : *frame->GetLoadcaseList())
        if (lc && lc->GetTraffic()) lc->GetLoadList()->clear();
}

void CPlotTrafPosDlg::UpdatePlot(int printLc) {
    CFrameInput* wnd = ModelWindow();
    CFrameDrawAtt* att = wnd->GetFrameDrawAtt();
    CFrame* frame = wnd->GetFrame();
    if (!att || !frame) return;
    att->EmptyTrafPosToPlotList();
    att->EmptyLoadsToPlotList();
    RemoveGeneratedLoads();
    CTrafLoad* load = CurrentLoad();
    if (!load || !frame->GetLoadcasePtr(m_trafLoadNo)) return;
    att->ShowTrafficPositionLoads(m_trafLoadNo);
    load->SetPrintTrafLoad(printLc > 0 ? m_trafLoadNo : 0);
    if (printLc > 0) {
        load->SetPrintLc(printLc);
        load->SetStrPrintTrafLoad("");
    }
    for (CTrafTrack* t : m_tracks)
        att->AddTrafPosToPlot(m_trafLoadNo, t->GetTrafTrackNo(), m_elementNo, m_xOverL, m_component);
    wnd->RefreshModel();
}

void CPlotTrafPosDlg::Print() {
    if (!UpdateData(true)) return;
    UpdatePlot(m_printLc);
    CTrafLoad* load = CurrentLoad();
    const std::string text = load ? load->GetStrPrintTrafLoad() : std::string();
    // Without a governing position there is nothing to write: no file is offered.
    if (text.empty()) return;
    CFileDialog dlg(false, "inp", "", kPrintFilter, OFN_HIDEREADONLY | OFN_OVERWRITEPROMPT);
    if (dlg.DoModal() != IDOK) return;
    CWaitCursor wait;
    // Whole or not at all: a full disk leaves the old file as it was.
    if (!ReplaceTextFile(dlg.GetPathName(), WithCrLf(text)))
        MessageBox(LoadResourceString(kStrCannotOpen), "", MB_OK | MB_ICONWARNING);
}

void CPlotTrafPosDlg::DoDataExchange(CDataExchange& dx) { DDX_Text(dx, kIdPrintLc, m_printLc); }

void CPlotTrafPosDlg::OnClosing() {
    CFrameInput* wnd = ModelWindow();
    RemoveGeneratedLoads();
    if (CFrameDrawAtt* att = wnd->GetFrameDrawAtt()) {
        att->SetOrderedPlotType(0);
        att->EmptyTrafPosToPlotList();
        att->EmptyLoadsToPlotList();
    }
    wnd->RefreshModel();
}

std::int64_t CPlotTrafPosDlg::WindowProc(unsigned msg, std::uint64_t wParam, std::int64_t lParam) {
    if (msg == WM_VSCROLL) {
        const CWnd* spin = GetDlgItem(kIdElementSpin);
        if (spin && static_cast<std::int64_t>(spin->GetSafeHwnd()) == lParam) {
            if ((wParam & 0xFFFF) == SB_ENDSCROLL) return 0;
            auto* elements = GetControl<CComboBox>(kIdElement);
            const int row = static_cast<std::int16_t>((wParam >> 16) & 0xFFFF);
            if (elements && row >= 0 && row < elements->GetCount() && m_structure && m_trafLoadNo) {
                elements->SetCurSel(row);
                m_elementNo = static_cast<int>(elements->GetItemData(row));
                OnElementChanged();
            }
            return 0;
        }
    }
    return CResultPlotDlg::WindowProc(msg, wParam, lParam);
}

bool CPlotTrafPosDlg::OnCommand(int id, unsigned code) {
    // Without a traffic load every choice does nothing.
    const bool any = m_structure && CurrentLoad();
    if (code == CBN_SELCHANGE || code == LBN_SELCHANGE) {
        if (!any) return true;
        switch (id) {
        case kIdLoad: {
            const auto* loads = GetControl<CComboBox>(kIdLoad);
            if (loads->GetCurSel() != CListBox::kError)
                m_trafLoadNo = static_cast<int>(loads->GetItemData(loads->GetCurSel()));
            FillTracks();
            FillComponents();
            UpdatePlot();
            return true;
        }
        case kIdTracks:
            TakeTracks();
            FillComponents();
            UpdatePlot();
            return true;
        case kIdElement: {
            const auto* elements = GetControl<CComboBox>(kIdElement);
            const int row = elements->GetCurSel();
            if (row != CListBox::kError) m_elementNo = static_cast<int>(elements->GetItemData(row));
            if (auto* spin = GetControl<CSpinButtonCtrl>(kIdElementSpin); spin && row != CListBox::kError)
                spin->SetPos(row);
            OnElementChanged();
            return true;
        }
        case kIdSection:
            OnSectionChanged();
            FillComponents();
            UpdatePlot();
            return true;
        case kIdComponent: {
            const int row = GetControl<CComboBox>(kIdComponent)->GetCurSel();
            if (row != CListBox::kError) m_component = row + 1;
            UpdatePlot();
            return true;
        }
        default: break;
        }
    }
    if (code == BN_CLICKED && id == kIdPrint) {
        if (any) Print();
        return true;
    }
    return CResultPlotDlg::OnCommand(id, code);
}

}  // namespace vx
