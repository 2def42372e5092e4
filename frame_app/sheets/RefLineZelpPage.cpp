// The road-model import page.
//
// Browse (OnBrowse), in order: the path field is read; the open dialog ("gdd"), whose answer
// replaces the path (cancelled: the path stays); then the base of the path is read either way
// (ReadBase):
//   1. the binding of the last base is let go and a new one made (frame program, base 5), named
//      by the path; opening it once defines the base under its name, and it is closed again;
//   2. the road lines of the last read are deleted;
//   3. the base opened; every road line of it with more than one point becomes a type-1 line of
//      the road model named by its identifier and numbered with the model's first free number
//      (RetrieveZelpNameList);
//   4. each line gets the horizontal and vertical elements of the road line of its first 24
//      characters (the readers by road-line name);
//   5. the base closed; the list shows the lines as "%-24s%-s" with " (RoadModel)", the first
//      selected. A base that does not open lists nothing; one that opens and holds no road line
//      says so (kNoRoadLines), and the two buttons stay disabled while the list is empty.
// The base is opened for reading only (CVexaBase::SetReadOnly): browsing never writes it.
//
// "List road properties!" hands the listing window (dialog library, type 6) the geometry
// definition of the selected line; with none selected nothing is listed. "Copy road geometry!" opens the copy
// dialog on the selected line (none selected: nothing); after a copy the sheet takes the new
// line's RFLHORI and RFLVERT lines into its pages, in the pages' formats.
#include "frame_app/sheets/RefLineZelpPage.h"

#include "frame_app/model_window/FrameInput.h"
#include "frame_app/sheets/CopyReflineDlg.h"
#include "frame_app/sheets/InputSheet.h"
#include "frame_app/shell/VexaFrameDoc.h"
#include "geometry/HorSegment.h"
#include "geometry/RefLine.h"
#include "geometry/VerSegment.h"
#include "model/Structure.h"
#include "persistence/base/VexaBase.h"
#include "platform/Format.h"
#include "platform/MessageBox.h"
#include "platform/Progress.h"
#include "platform/ui/DlgLibrary.h"

namespace vx {

namespace {

using Z = CRefLineZelpPrP;
constexpr int kListingType = 6;
// The binding of an outside road-model base: the frame program's, on the units of base 5.
constexpr int kFrameProgram = 2, kRoadModelBaseNo = 5;
// The road lines are read by their identifiers, not by a structure's keys.
constexpr int kByRoadLineName = 1, kStructureOfRoadLines = 1;

constexpr DlgControl kControls[] = {
    {1949, CtlKind::GroupBox, "External database:", 0, {7, 4, 326, 34}, 0},
    {Z::kIdPath, CtlKind::Edit, "", 0, {14, 18, 250, 12}, CS_BORDER | CS_TABSTOP},
    {Z::kIdBrowse, CtlKind::PushButton, "Browse", 0, {270, 17, 56, 14}, CS_TABSTOP},
    {1656, CtlKind::GroupBox, "External ZELP project data:", 0, {7, 44, 326, 182}, 0},
    {1657, CtlKind::Static, "Available ZELP projects:", 0, {14, 56, 120, 8}, 0},
    {Z::kIdList, CtlKind::ListBox, "", 0, {14, 68, 312, 150}, CS_BORDER | CS_TABSTOP | CS_MONOSPACE},
    {Z::kIdListProps, CtlKind::PushButton, "List road properties!", 0, {7, 232, 90, 14}, CS_TABSTOP},
    {Z::kIdCopy, CtlKind::PushButton, "Copy road geometry!", 0, {104, 232, 90, 14}, CS_TABSTOP},
};
constexpr DlgTemplate kTemplate = {252, 340, 252, nullptr, 62875, DS_CHILD, kControls};

// The new line's segments as the two pages compose them.
std::string HorLines(const CRefLine& line) {
    std::string out;
    for (const auto& g : *line.GetHorSegList())
        if (g)
            out += "RFLHORI " +
                   ComposeLine("%4i  %4i  %4i  %9.3f  %9.3f  %9.3f  %9.3f %9.3f  %9.3f  %9.3f  %9.3f %9.3f \r\n",
                               {g->GetHorSegNo(), line.GetNo(), g->GetType(), g->GetStartStation(), g->GetStartX(),
                                g->GetStartY(), g->GetEndStation(), g->GetEndX(), g->GetEndY(), g->GetStartR(),
                                g->GetEndR(), g->GetKlotoideParam()});
    return out;
}

std::string VerLines(const CRefLine& line) {
    std::string out;
    for (const auto& g : *line.GetVerSegList())
        if (g)
            out += "RFLVERT  " + ComposeLine("%4i  %4i  %4i   %9.3f  %9.3f  %9.3f  %9.3f  %9.3f \r\n",
                                             {g->GetVerSegNo(), line.GetNo(), g->GetType(), g->GetStartStation(),
                                              g->GetStartZ(), g->GetEndStation(), g->GetEndZ(), g->GetRadius()});
    return out;
}

}  // namespace

CRefLineZelpPrP::CRefLineZelpPrP() : CPropertyPage(kTemplate) {}

CRefLineZelpPrP::~CRefLineZelpPrP() = default;

const DlgTemplate& CRefLineZelpPrP::Template() { return kTemplate; }

CInputSheet* CRefLineZelpPrP::Sheet() const { return dynamic_cast<CInputSheet*>(GetSheet()); }

bool CRefLineZelpPrP::OnInitDialog() {
    CPropertyPage::OnInitDialog();
    m_path.clear();
    UpdateData(false);
    FillList();
    return true;
}

void CRefLineZelpPrP::DoDataExchange(CDataExchange& dx) { DDX_Text(dx, kIdPath, m_path); }

bool CRefLineZelpPrP::OnCommand(int id, unsigned code) {
    if (code == BN_CLICKED) {
        if (id == kIdBrowse) return OnBrowse(), true;
        if (id == kIdListProps) return OnListProperties(), true;
        if (id == kIdCopy) return OnCopyGeometry(), true;
    }
    return CPropertyPage::OnCommand(id, code);
}

void CRefLineZelpPrP::OnBrowse() {
    UpdateData(true);
    CFileDialog dlg(true, "gdd", m_path, kFilter, OFN_HIDEREADONLY);
    if (dlg.DoModal() == IDOK) {
        m_path = dlg.GetPathName();
        UpdateData(false);
    }
    ReadBase();
}

void CRefLineZelpPrP::ReadBase() {
    // 1.
    m_base.reset();
    CWaitCursor wait;
    m_base = std::make_unique<CVexaBase>(kFrameProgram);
    // The base is someone else's: browsing it only reads it.
    m_base->SetReadOnly(true);
    m_base->SetBaseNo(kRoadModelBaseNo);
    m_base->SetBaseName(m_path);
    m_base->OpenExistingBase(m_path, 0);
    m_base->CloseBase();
    // 2.
    m_lines.Clear();
    // 3.
    CInputSheet* sheet = Sheet();
    CStructure* model = sheet ? sheet->GetStructure() : nullptr;
    bool opened = false;
    if (model && m_base->OpenVexaBase()) {
        opened = true;
        m_base->RetrieveZelpNameList(0, 0, &m_lines, model);
        // 4.
        for (CRefLine* line : m_lines) {
            char name[kNameLength + 1] = {};
            line->GetName().copy(name, kNameLength);
            m_base->RetrieveHorSegmentList(0, kStructureOfRoadLines, line->GetNo(), line->GetHorSegList(),
                                           kByRoadLineName, name);
            m_base->RetrieveVerSegmentList(0, kStructureOfRoadLines, line->GetNo(), line->GetVerSegList(),
                                           kByRoadLineName, name);
        }
        // 5.
        m_base->CloseBase();
    }
    FillList();
    if (opened && m_lines.GetCount() == 0)
        MessageBox(Format(kNoRoadLines, m_path.c_str()), "", MB_OK | MB_ICONINFORMATION);
}

void CRefLineZelpPrP::FillList() {
    auto* list = GetControl<CListBox>(kIdList);
    if (!list) return;
    list->ResetContent();
    for (int i = 0; i < m_lines.GetCount(); ++i) {
        const std::string name = m_lines.GetAtIndex(i)->GetName().substr(0, kNameLength);
        list->SetItemData(list->AddString(ComposeLine("%-24s%-s", {name, " (RoadModel)"})), static_cast<long>(i));
    }
    list->SetCurSel(list->GetCount() > 0 ? 0 : -1);
    // Without a road line there is nothing to list or copy.
    for (int id : {kIdListProps, kIdCopy})
        if (CWnd* w = GetDlgItem(id)) w->EnableWindow(list->GetCount() > 0);
}

CRefLine* CRefLineZelpPrP::SelectedLine() const {
    auto* list = GetControl<CListBox>(kIdList);
    const int at = list ? list->GetCurSel() : -1;
    if (at < 0) return nullptr;
    return m_lines.GetAtIndex(static_cast<int>(list->GetItemData(at)));
}

void CRefLineZelpPrP::OnListProperties() {
    // Nothing chosen, nothing listed.
    CRefLine* line = SelectedLine();
    if (!line) return;
    std::string text;
    line->RecalcChainedHorSegments();
    line->VerifyVerticalCurve(0);
    line->ListRefLineGeomDefinition(&text, 1, 0);
    CInputSheet* sheet = Sheet();
    CFrameInput* window = sheet ? sheet->GetModelWindow() : nullptr;
    CStructure* model = sheet ? sheet->GetStructure() : nullptr;
    CVexaFrameDoc* doc = window ? window->GetDocument() : nullptr;
    CDlgLibrary* library = doc ? doc->GetDlgLibrary() : nullptr;
    if (!model || !library || !library->IsLoaded()) return;
    library->DoModalDialog(kListingType, model, 0, &text);
}

void CRefLineZelpPrP::OnCopyGeometry() {
    CRefLine* source = SelectedLine();
    CInputSheet* sheet = Sheet();
    if (!source || !sheet) return;
    CStructure* model = sheet->GetStructure();
    CCopyReflineDlg dlg(this, sheet->GetModelWindow());
    dlg.TakeSource(*source);
    dlg.DoModal();
    if (!dlg.HasCopied() || !model) return;
    if (const CRefLine* made = model->GetRefLinePtr(dlg.m_targetNo); made && m_handOver)
        m_handOver(HorLines(*made), VerLines(*made));
}

}  // namespace vx
