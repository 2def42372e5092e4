// The road-model import page.
//
// Browse (OnBrowse), in order: the path field is read; the open dialog ("gdd"), whose answer
// replaces the path (cancelled: the path stays); then the base of the path is read either way:
// the road lines of the last read are deleted, each road line of the base becomes a type-1 line
// of the road model named by its first 24 characters and numbered with the model's first free
// number, and gets the horizontal and vertical segments of that name; the list shows them as
// "%-24s%-s" with " (RoadModel)", the first selected.
//
// "List road properties!" hands the listing window (dialog library, type 6) the geometry
// definition of the selected line (empty when none is). "Copy road geometry!" opens the copy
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
#include "platform/MessageBox.h"
#include "platform/Progress.h"
#include "platform/ui/DlgLibrary.h"

namespace vx {

namespace {

using Z = CRefLineZelpPrP;
constexpr int kListingType = 6, kRoadLine = 1;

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
    CWaitCursor wait;
    m_lines.clear();
    if (!m_source) {
        MessageBox(kNoBases, "", MB_OK | MB_ICONINFORMATION);
        FillList();
        return;
    }
    CInputSheet* sheet = Sheet();
    CStructure* model = sheet ? sheet->GetStructure() : nullptr;
    const int no = model ? model->GetFirstFreeRefLineNo() : 1;
    std::vector<std::string> names;
    if (m_source->ReadLineNames(m_path, names))
        for (const std::string& full : names) {
            const std::string name = full.substr(0, kNameLength);
            auto line = std::make_unique<CRefLine>(no, name, kRoadLine);
            line->SetRoadModel(1);
            m_source->ReadSegments(m_path, name, *line);
            m_lines.push_back(std::move(line));
        }
    FillList();
}

void CRefLineZelpPrP::FillList() {
    auto* list = GetControl<CListBox>(kIdList);
    if (!list) return;
    list->ResetContent();
    for (size_t i = 0; i < m_lines.size(); ++i) {
        const std::string name = m_lines[i]->GetName().substr(0, kNameLength);
        list->SetItemData(list->AddString(ComposeLine("%-24s%-s", {name, " (RoadModel)"})), static_cast<long>(i));
    }
    list->SetCurSel(list->GetCount() > 0 ? 0 : -1);
}

CRefLine* CRefLineZelpPrP::SelectedLine() const {
    auto* list = GetControl<CListBox>(kIdList);
    const int at = list ? list->GetCurSel() : -1;
    if (at < 0) return nullptr;
    const auto i = static_cast<size_t>(list->GetItemData(at));
    return i < m_lines.size() ? m_lines[i].get() : nullptr;
}

void CRefLineZelpPrP::OnListProperties() {
    std::string text;
    if (CRefLine* line = SelectedLine()) {
        line->RecalcChainedHorSegments();
        line->VerifyVerticalCurve(0);
        line->ListRefLineGeomDefinition(&text, 1, 0);
    }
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
