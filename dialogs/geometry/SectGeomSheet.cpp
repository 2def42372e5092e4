// The cross-section geometry window's protocol:
// 1. The frame is made with its sheet (CSectGeomFrame::Create), 40 px taller than the sheet, and
//    centred; the sheet loads the six stored group texts into its pages. The edit-confirmed flag
//    starts at 1 when the model holds no results, the modified flag at 0.
// 2. The first edit of input while results exist asks once (ConfirmInputEdit); Yes sets both flags,
//    makes button 1054 read "OK" and sends 0x436. No refuses the edit.
// 3. A group routine clears what its group defines in every key section and runs the text, not
//    stored (RunCleared); it sets the modified flag. The section group takes every key section
//    off its line first and puts back the old section where the list names its place again
//    (ApplySectionGroup); when a line of it fails, every section goes back as it was.
// 4. "Apply All" (ApplyAllPages) runs the six groups in tab order, stores each text (the section
//    text only when its group applied), recalculates the model, shows the messages and clears
//    the modified flag; it sends 0x436 before and 0x432, 0x433, 0x436 after.
// 5. Button 1054 applies all when the modified flag is set, then sends 0x413; closing the frame
//    hides it and sends 0x413 (OnClose). Destroying the frame destroys the sheet and its pages.
#include "dialogs/geometry/SectGeomSheet.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <utility>
#include <vector>

#include "dialogs/common/ErrAndWarDlg.h"
#include "dialogs/geometry/SectAsciiPage.h"
#include "dialogs/geometry/SectGeomPages.h"
#include "dialogs/interface/IVexaDlgApp.h"
#include "geometry/KeySection.h"
#include "geometry/LineElem.h"
#include "geometry/PolyLine.h"
#include "geometry/RefLine.h"
#include "geometry/SectPoint.h"
#include "model/Id.h"
#include "model/Structure.h"
#include "platform/Format.h"
#include "platform/MessageBox.h"
#include "platform/Progress.h"
#include "platform/StringTable.h"
#include "platform/ui/App.h"
#include "platform/ui/ResourceModule.h"

namespace {

using namespace vx;

// Keep in tab order.
constexpr CSectGeomSheet::GroupRow kGroups[] = {
    {1601, "XSECT", 130}, {1603, "DIM", 1001}, {1602, "PT", 1002},
    {1604, "PANEL", 108}, {1606, "CONN", 131}, {1801, "SECTFACE", 103},
};
// Headlines of the exported groups, in tab order (the face group repeats the connection's).
constexpr int kHeadlines[] = {62018, 62019, 62020, 62021, 62022, 62022};

// Two stations name the same section when they differ by less than this.
constexpr double kStationTolerance = 0.00001;
// The key-section types the point and panel groups clear.
constexpr int kTypeGeneralMassive = 13, kTypeGeneralPanel = 14;
// The change records of the group routines.
constexpr int kCodeKeySection = 306;
// The faces of a point no SECTFACE line names.
constexpr int kFaceNone = -1, kFaceDefault = 0;

constexpr int kButtonWidth = 70, kButtonHeight = 25;
constexpr int kButtonX[] = {15, 95, 175};

std::string LibraryString(int id) {
    CResourceGuard resources(GetDllResourceHandle());
    return LoadResourceString(id);
}

void ReportChange(CStructure* s, int refLine, double station, int action) {
    auto id = std::make_unique<CId>();
    id->SetNo(1, s->GetNo());
    id->SetNo(2, refLine);
    id->SetNo(3, station);
    id->SetCode(kCodeKeySection);
    id->SetAction(action);
    s->AddChange(s->ActiveApp(), std::move(id));
}

// One key section taken off its line, with its place in the line's list.
struct TakenSection {
    int refLine;
    size_t index;
    std::unique_ptr<CKeySection> section;
};

// The old sections of each line by station, for the look-up by line and station.
class COldSections {
public:
    explicit COldSections(std::vector<TakenSection>& old) : m_old(old) {
        for (size_t i = 0; i < old.size(); ++i)
            m_byLine[old[i].refLine].emplace_back(old[i].section->GetStationNo(), i);
        for (auto& [line, v] : m_byLine) std::sort(v.begin(), v.end());
    }
    // The first old section (in taking order) of the line whose station differs by less than the
    // tolerance; -1 when none is left.
    long Find(int refLine, double station) const {
        const auto at = m_byLine.find(refLine);
        if (at == m_byLine.end()) return -1;
        const auto& v = at->second;
        auto it = std::lower_bound(v.begin(), v.end(), std::make_pair(station - kStationTolerance, size_t{0}));
        long best = -1;
        for (; it != v.end() && it->first < station + kStationTolerance; ++it)
            if (CSectGeomSheet::SameStation(it->first, station) && m_old[it->second].section &&
                (best < 0 || it->second < static_cast<size_t>(best)))
                best = static_cast<long>(it->second);
        return best;
    }

private:
    std::vector<TakenSection>& m_old;
    std::map<int, std::vector<std::pair<double, size_t>>> m_byLine;
};

}  // namespace

// ---- Frame

CSectGeomFrame::CSectGeomFrame(CStructure* structure, std::intptr_t document)
    : m_structure(structure), m_document(document) {}

CSectGeomFrame::~CSectGeomFrame() {
    if (m_sheet) m_sheet->DestroyWindow();
    m_sheet.reset();
    DestroyWindow();
}

bool CSectGeomFrame::Create(CWnd* owner) {
    if (!CFrameWnd::Create("Cross sections", owner)) return false;
    m_sheet = std::make_unique<CSectGeomSheet>(this);
    if (!m_sheet->Create(this)) {
        m_sheet.reset();
        return false;
    }
    const Rect sheet = m_sheet->GetWindowRect();
    m_sheet->MoveWindow(Rect{0, 0, sheet.cx, sheet.cy + kButtonBand});
    // The sheet's buttons, in the band below its pages; the frame hands their clicks to it.
    CResourceGuard resources(GetDllResourceHandle());
    const int y = sheet.cy + (kButtonBand - kButtonHeight) / 2;
    const int ids[] = {CSectGeomSheet::kIdClose, CSectGeomSheet::kIdApplyAll, CSectGeomSheet::kIdHelp};
    const int texts[] = {30001, 30006, 30005};
    for (int i = 0; i < 3; ++i)
        CreateButton(ids[i], LoadResourceString(texts[i]), Rect{kButtonX[i], y, kButtonWidth, kButtonHeight},
                     i == 0 ? unsigned(CS_DEFAULT) : 0u);
    MoveWindow(Rect{0, 0, sheet.cx, sheet.cy + kButtonBand});
    CenterWindow();
    return true;
}

void CSectGeomFrame::SendHint(long hint) const {
    if (m_document) reinterpret_cast<CDocument*>(m_document)->UpdateAllViews(nullptr, hint);
}

bool CSectGeomFrame::OnCommand(int id, unsigned code) {
    if (code == BN_CLICKED && m_sheet && m_sheet->PressButton(id)) return true;
    return CFrameWnd::OnCommand(id, code);
}

void CSectGeomFrame::OnClose() {
    ShowWindow(SW_HIDE);
    SendHint(kHintClosed);
}

void CSectGeomFrame::OnMove(int x, int y) {
    CFrameWnd::OnMove(x, y);
    SendHint(kHintMoved);
}

void CSectGeomFrame::OnActivate(unsigned state, CWnd* other) {
    CFrameWnd::OnActivate(state, other);
    if (m_sheet && m_sheet->IsWindow())
        m_sheet->SendMessage(WM_ACTIVATE, state, other ? static_cast<std::int64_t>(other->GetSafeHwnd()) : 0);
}

std::int64_t CSectGeomFrame::OnMessage(unsigned msg, std::uint64_t wParam, std::int64_t lParam) {
    if ((msg == kApplyRequest || msg == kApplyAndHideRequest) && m_sheet) {
        if (m_sheet->IsModified()) m_sheet->ApplyAllPages();
        if (msg == kApplyAndHideRequest) ShowWindow(SW_HIDE);
        return 1;
    }
    return CFrameWnd::OnMessage(msg, wParam, lParam);
}

// ---- Sheet

const CSectGeomSheet::GroupRow& CSectGeomSheet::Row(int group) { return kGroups[group]; }

bool CSectGeomSheet::SameStation(double a, double b) { return std::fabs(a - b) < kStationTolerance; }

CSectGeomSheet::CSectGeomSheet(CSectGeomFrame* frame)
    : CPropertySheet(LibraryString(1193)), m_frame(frame), m_structure(frame->GetStructure()) {
    m_pages[0] = std::make_unique<CSectAsciiPrP>();
    m_pages[1 + kSection] = std::make_unique<CSectMainPrP>();
    m_pages[1 + kDimension] = std::make_unique<CSectPredefPrp>();
    m_pages[1 + kPoint] = std::make_unique<CSectPointPrP>();
    m_pages[1 + kPanel] = std::make_unique<CSectPanelPrP>();
    m_pages[1 + kConnection] = std::make_unique<CSectConnPrP>();
    m_pages[1 + kFace] = std::make_unique<CSectFacePrP>();
    for (int g = 0; g < kGroupCount; ++g)
        if (m_structure) m_structure->GetASCIICommand(kGroups[g].code, &GetGroupPage(g)->Text());
    for (auto& p : m_pages) AddPage(p.get());
    m_editConfirmed = !m_structure || m_structure->AnyResults(0, 0, 0) == 0 ? 1 : 0;
}

CSectGeomSheet::~CSectGeomSheet() {
    for (auto& p : m_pages) p->DestroyWindow();
    DestroyWindow();
}

CSectGroupPage* CSectGeomSheet::GetGroupPage(int group) const {
    return group >= 0 && group < kGroupCount ? static_cast<CSectGroupPage*>(m_pages[1 + group].get()) : nullptr;
}

bool CSectGeomSheet::CanChange() const {
    if (!m_structure) return false;
    int app = m_structure->ActiveApp(), reload = 0;
    return m_structure->CanChangesBePerformed(1, 20, app, reload) != 0;
}

void CSectGeomSheet::MarkModified() {
    m_modified = 1;
    ShowOk();
}

void CSectGeomSheet::ShowOk() {
    if (CWnd* close = m_frame->GetDlgItem(kIdClose)) close->SetWindowText(LibraryString(30002));
}

int CSectGeomSheet::ConfirmInputEdit() {
    CResourceGuard resources(GetDllResourceHandle());
    if (m_editConfirmed) {
        MarkModified();
        return 0;
    }
    if (MessageBox(LoadResourceString(31001), "", MB_YESNO | MB_ICONQUESTION) != IDYES) return 1;
    CWaitCursor wait;
    m_editConfirmed = 1;
    MarkModified();
    m_frame->SendHint(CSectGeomFrame::kHintInputEdited);
    return 0;
}

void CSectGeomSheet::ShowMessages(const std::string& messages) {
    // The window runs from the caller's message loop, outside any call into the library.
    CResourceGuard resources(GetDllResourceHandle());
    CErrAndWarDlg dlg(nullptr);
    dlg.SetMessages(messages);
    dlg.SetCloseOnly(1);
    dlg.DoModal();
}

void CSectGeomSheet::ApplyAllPages() {
    if (!CanChange()) return;
    std::string messages;
    bool reported = false;
    {
        CWaitCursor wait;
        m_frame->SendHint(CSectGeomFrame::kHintInputEdited);
        ShowOk();
        CollectPageTexts();
        for (int g = 0; g < kGroupCount; ++g) {
            std::string& text = GetGroupPage(g)->Text();
            reported = ApplyGroup(g, &text, &messages) != 0 || reported;
            // A section list whose lines failed changed nothing; its text is not stored either.
            if (g == kSection && m_sectionFailed) continue;
            m_structure->SetASCIICommand(kGroups[g].code, text);
        }
        m_structure->ResetErrCount();
        m_structure->ReCalcAllRoadProfiles();
        m_structure->ReCalcAllKeySections(0);
        m_structure->ReCalcAllNodesOnRefLines(-1);
        m_structure->ReCalcAllModelDependencies();
        m_structure->UpdatePointers();
    }
    if (reported) {
        ShowMessages(messages);
        Invalidate(true);
        UpdateWindow();
    }
    CWaitCursor wait;
    m_frame->SendHint(CSectGeomFrame::kHintSectionsRebuilt);
    m_frame->SendHint(CSectGeomFrame::kHintGeometryChanged);
    m_frame->SendHint(CSectGeomFrame::kHintInputEdited);
    m_modified = 0;
}

void CSectGeomSheet::OnCloseButton() {
    if (m_modified) {
        ApplyAllPages();
        m_modified = 0;
    }
    m_frame->SendHint(CSectGeomFrame::kHintClosed);
}

bool CSectGeomSheet::PressButton(int id) {
    switch (id) {
    case kIdApplyAll: ApplyAllPages(); return true;
    case kIdClose: OnCloseButton(); return true;
    // Help has no behaviour.
    case kIdHelp: return true;
    default: return false;
    }
}

void CSectGeomSheet::OnClose() {
    DestroyWindow();
    m_frame->SendHint(CSectGeomFrame::kHintClosed);
}

// ---- Group routines

int CSectGeomSheet::ApplyGroup(int group, std::string* text, std::string* messages) {
    switch (group) {
    case kSection: return ApplySectionGroup(text, messages);
    case kDimension: return ApplyDimensionGroup(text, messages);
    case kPoint: return ApplyPointGroup(text, messages);
    case kPanel: return ApplyPanelGroup(text, messages);
    case kConnection: return ApplyConnectionGroup(text, messages);
    case kFace: return ApplyFaceGroup(text, messages);
    default: return 0;
    }
}

int CSectGeomSheet::ApplySectionGroup(std::string* text, std::string* messages) {
    m_sectionFailed = false;
    if (!m_structure) return 0;
    std::vector<TakenSection> old;
    int result = 0;
    {
        CWaitCursor wait;
        for (CRefLine* line : *m_structure->GetRefLineList()) {
            CKeySectionList& list = *line->GetKeySectionList();
            for (size_t i = 0; i < list.size(); ++i) old.push_back({line->GetNo(), i, std::move(list[i])});
            list.clear();
        }
        result = RunGroupText(kSection, text, messages);
        MarkModified();
    }
    if (result < -1) {
        // All or nothing: a failed line would otherwise lose the data of the section it names.
        m_sectionFailed = true;
        for (CRefLine* line : *m_structure->GetRefLineList()) line->GetKeySectionList()->clear();
        for (TakenSection& t : old)
            if (CRefLine* line = m_structure->GetRefLinePtr(t.refLine)) {
                CKeySectionList& list = *line->GetKeySectionList();
                list.insert(list.begin() + static_cast<long>(std::min(t.index, list.size())), std::move(t.section));
            }
        return messages && !messages->empty() ? 1 : 0;
    }
    for (const TakenSection& t : old) ReportChange(m_structure, t.refLine, t.section->GetStationNo(), BASE_DELETE);

    const COldSections lookup(old);
    for (CRefLine* line : *m_structure->GetRefLineList()) {
        for (auto& slot : *line->GetKeySectionList()) {
            CKeySection& made = *slot;
            const long at = lookup.Find(line->GetNo(), made.GetStationNo());
            if (at < 0) continue;
            std::unique_ptr<CKeySection> kept = std::move(old[static_cast<size_t>(at)].section);
            if (made.GetType() != kept->GetType() || made.GetMatType() != kept->GetMatType())
                MessageBox(Format("Section geometry type is changed for cross section at reference line: %d station "
                                  "number: %.3lf\nThis may invalidate other input for this cross section",
                                  line->GetNo(), made.GetStationNo()),
                           "", MB_OK | MB_ICONWARNING);
            // The old section keeps what the other groups and the design program gave it; only
            // its identification comes from the list.
            kept->SetName(made.GetName());
            kept->SetType(made.GetType());
            kept->SetMatType(made.GetMatType());
            kept->SetMatParNo(made.GetMatParNo());
            kept->SetDesParNo(made.GetDesParNo());
            kept->SetSectDesParNo(made.GetSectDesParNo());
            kept->SetYoungsModulus(made.GetYoungsModulus());
            kept->SetPoisson(made.GetPoisson());
            slot = std::move(kept);
        }
    }
    return messages && !messages->empty() ? 1 : 0;
}

// A group page's text is the group's stored text, and is run as one.
int CSectGeomSheet::RunGroupText(int group, const std::string* text, std::string* messages) {
    return m_structure->RunASCIICommand(kGroups[group].code, text ? *text : std::string(), messages, 0);
}

int CSectGeomSheet::RunCleared(int group, std::string* text, std::string* messages) {
    if (!m_structure) return 0;
    {
        CWaitCursor wait;
        for (CRefLine* line : *m_structure->GetRefLineList()) {
            for (auto& ks : *line->GetKeySectionList()) {
                int action = 0;
                switch (group) {
                case kPoint:
                    if (ks->GetType() == kTypeGeneralMassive || ks->GetType() == kTypeGeneralPanel) {
                        ks->EmptySectPointList();
                        ks->EmptyPolyLineList();
                        action = BASE_WRITE;
                    }
                    break;
                case kPanel:
                    if (ks->GetType() == kTypeGeneralPanel) {
                        auto& elements = *ks->GetLineElemList();
                        while (!elements.empty()) elements.pop_back();
                        action = BASE_WRITE;
                    }
                    break;
                case kConnection:
                    ks->SetConnectType(1);
                    ks->SetConnectSectPointNo(-1);
                    ks->SetDeltaX(0.0);
                    ks->SetDeltaY(0.0);
                    action = BASE_WRITE;
                    break;
                case kFace: {
                    // Back to the face a point has when it is made, so that the lines give the
                    // faces a command file gives: none for the points of PT lines, the default
                    // for the points a section makes from its dimensions.
                    const int made = ks->GetType() == kTypeGeneralMassive || ks->GetType() == kTypeGeneralPanel
                                         ? kFaceNone
                                         : kFaceDefault;
                    for (auto& p : *ks->GetSectPointList()) p->SetFaceConnection(made);
                    for (auto& poly : *ks->GetPolyLineList())
                        for (auto& p : *poly->GetSectPointList()) p->SetFaceConnection(made);
                    break;
                }
                default: break;
                }
                if (action) ReportChange(m_structure, line->GetNo(), ks->GetStationNo(), action);
            }
        }
        RunGroupText(group, text, messages);
        MarkModified();
    }
    return messages && !messages->empty() ? 1 : 0;
}

int CSectGeomSheet::ApplyDimensionGroup(std::string* text, std::string* messages) {
    return RunCleared(kDimension, text, messages);
}
int CSectGeomSheet::ApplyPointGroup(std::string* text, std::string* messages) {
    return RunCleared(kPoint, text, messages);
}
int CSectGeomSheet::ApplyPanelGroup(std::string* text, std::string* messages) {
    return RunCleared(kPanel, text, messages);
}
int CSectGeomSheet::ApplyConnectionGroup(std::string* text, std::string* messages) {
    return RunCleared(kConnection, text, messages);
}
int CSectGeomSheet::ApplyFaceGroup(std::string* text, std::string* messages) {
    return RunCleared(kFace, text, messages);
}

// ---- Services of the input-file page

void CSectGeomSheet::CollectPageTexts() {
    for (int g = 0; g < kGroupCount; ++g)
        if (GetGroupPage(g)->IsWindow()) GetGroupPage(g)->Collect();
}

void CSectGeomSheet::RefreshPages() {
    for (int g = 0; g < kGroupCount; ++g)
        if (GetGroupPage(g)->IsWindow()) GetGroupPage(g)->Refresh();
}

void CSectGeomSheet::ClearPageTexts() {
    for (int g = 0; g < kGroupCount; ++g) GetGroupPage(g)->Text().clear();
}

void CSectGeomSheet::AddImportedLine(int keywordNo, int append, const std::string& line) {
    for (int g = 0; g < kGroupCount; ++g) {
        if (kGroups[g].keywordNo != keywordNo) continue;
        std::string& text = GetGroupPage(g)->Text();
        if (!append) text.clear();
        text += line;
        return;
    }
}

void CSectGeomSheet::ComposeExportText(int headlines, std::string* output) {
    CollectPageTexts();
    CResourceGuard resources(GetDllResourceHandle());
    if (headlines)
        *output += "\r\n% " + LoadResourceString(62017) + (m_structure ? m_structure->GetName() : "") + "\r\n \r\n ";
    for (int g = 0; g < kGroupCount; ++g) {
        if (headlines)
            *output += "\r\n  \r\n " + LoadResourceString(kHeadlines[g]) + "\r\n";
        else if (g > 0)
            *output += "\r\n \r\n";
        *output += GetGroupPage(g)->Text();
    }
}
