// The reference-line sheet: its table of kinds, the reconciliation of the reference lines, apply
// all, the listings of the model's lines and axes, and the command-file page of "*.rfl" files.
//
// Apply all (ApplyAllPages), in order: the change permission; the model window hears that the
// reference lines change (which discards the results); the pending flag cleared and 1054 "OK";
// the typed pages read back; the kinds 901 to 906, each applied and its text stored under its code
// whatever its conversion said; the messages once; nodes and supports rebuilt from their stored
// texts; the model window refreshed (the result plot dialog is not: the results are gone).
//
// Reconciling (ApplyRefLineText): the text runs into a scratch model. A model line numbered 1 or
// more that the scratch model lacks is deleted when the user says Yes (question 40223, "%6d",
// 40228, 40229). A scratch line numbered other than 0 is made when the model lacks it, renamed
// when only its name differs, and when its type differs the user keeps its data (Yes: name and
// type taken) or has it remade empty (No) (question 40223, "%6d", 40237, 40236). Every change is
// recorded for the line (code 301, action 5, or 99 for a deletion).
#include "frame_app/sheets/RefLinePropSheet.h"

#include <iterator>

#include "frame_app/sheets/RefLinePages.h"
#include "frame_app/sheets/RefLineZelpPage.h"
#include "frame_app/shell/FrameResources.h"
#include "geometry/Axis.h"
#include "geometry/Coord.h"
#include "geometry/HorSegment.h"
#include "geometry/RefLine.h"
#include "geometry/VerSegment.h"
#include "model/Id.h"
#include "model/Structure.h"
#include "platform/MessageBox.h"
#include "platform/Progress.h"

namespace vx {

namespace {

constexpr int kRefLineCode = 301, kWrite = 5, kDelete = 99;
constexpr int kStrCaption = 62850, kStrLineNo = 40223, kStrDeleted = 40228, kStrDeleteLost = 40229,
              kStrTypeKeep = 40236, kStrTypeChanged = 40237;

template <class Fn> void EachLine(CStructure& s, Fn fn) {
    if (ObjList<CRefLine>* lines = s.GetRefLineList())
        for (CRefLine* line : *lines)
            if (line) fn(*line);
}

template <class List> void EmptyFromTail(List& list) {
    while (!list.empty()) list.pop_back();
}

void RemoveAxes(CStructure& s) {
    EachLine(s, [](CRefLine& l) { EmptyFromTail(*l.GetAxisList()); });
}
void RemoveHorSegments(CStructure& s) {
    EachLine(s, [](CRefLine& l) { EmptyFromTail(*l.GetHorSegList()); });
}
void RemoveVerSegments(CStructure& s) {
    EachLine(s, [](CRefLine& l) { EmptyFromTail(*l.GetVerSegList()); });
}
// A column's geometry lives in its points: the coordinate text leaves column lines alone.
void RemoveCoords(CStructure& s) {
    EachLine(s, [](CRefLine& l) {
        if (l.GetColumn() == 0) EmptyFromTail(*l.GetCoordList());
    });
}
// Every column line becomes a plain line before the RFLCOLUM lines make the columns again.
void RemoveColumns(CStructure& s) {
    EachLine(s, [](CRefLine& l) {
        if (l.GetColumn() == 0) return;
        l.SetColumn(0);
        l.SetRefLineFromColumn(0);
        l.SetColumnAtStationNo(0.0);
        l.SetColumnType(0);
        l.SetColumnValues(0, 0, 0, 0, 0);
        EmptyFromTail(*l.GetCoordList());
    });
}
void RecalcChains(CInputSheet& sheet) {
    if (CStructure* s = sheet.GetStructure()) EachLine(*s, [](CRefLine& l) { l.RecalcChainedHorSegments(); });
}
void FillStations(CInputSheet& sheet) {
    if (CStructure* s = sheet.GetStructure()) EachLine(*s, [](CRefLine& l) { l.FillCoordListStations(); });
}

constexpr InputKind kRefLineKinds[] = {
    {901, InputKind::Page, "CRefLinePrP", 216, 62870, {11}, nullptr, 0, 0, nullptr},
    {902, InputKind::Page, "CRefLineAxisPrP", 249, 62872, {16}, RemoveAxes, 0, 0, nullptr},
    {903, InputKind::Page, "CRefLineHorGeomPrP", 250, 62873, {12}, RemoveHorSegments, 0, 0, RecalcChains},
    {904, InputKind::Page, "CRefLineVerGeomPrP", 251, 62874, {13}, RemoveVerSegments, 0, 0, RecalcChains},
    {905, InputKind::Page, "CRefLineCoordPrP", 248, 62871, {15}, RemoveCoords, 0, 0, nullptr},
    {906, InputKind::Page, "CRefLineColumnPrP", 259, 62876, {14}, RemoveColumns, 0, 0, FillStations},
};

// ---- The command-file page

// The coordinates' headline has an id of its own: the models sheet's construction-sequence
// headline holds the number the other headlines would suggest.
constexpr AsciiBlock kRefLineBlocks[] = {
    {1423, 62858, "Reference Line text", 62041, 901},  {1424, 62860, "Axis text", 62042, 902},
    {1422, 62851, "Horizontal geometry text", 62043, 903}, {1575, 62852, "Vertical geometry text", 62044, 904},
    {1576, 62864, "Coordinate text", 62869, 905},       {1577, 62877, "Column text", 62055, 906},
};
constexpr AsciiMember kRefLineMember = {
    "CAsciiRefLinePrP", 247, "rfl", " Reference line files (*.rfl)|*.rfl| All files (*.*)|*.*||",
    kRefLineBlocks,     true, true, false, true, false,
};

constexpr auto kAsciiControls = AsciiPageControls(kRefLineBlocks, {326, 3, 172, 150, {172, 142, 150, 10}});
constexpr DlgTemplate kAsciiTemplate = {247, 340, 252, nullptr, 62000, DS_CHILD, kAsciiControls};

constexpr ResourceString kStrings[] = {
    {40223, "Reference Line  no.: "},
    {40228, "   is about to be deleted. \r\n"},
    {40229, "All data for this reference line will be lost! \r\nContinue with deleting reference line?"},
    {40236, "YES: keep all data given for reference line.\r\nNO:  delete all data for this reference line."},
    {40237, ", type is about to be changed!\r\n"},
    {62041, "*** REFERENCE LINES  *** "},
    {62042, "*** REFERENCE LINE AXIS  *** "},
    {62043, "*** REFERENCE LINE HORIZONTAL SEGMENTS *** "},
    {62044, "*** REFERENCE LINE VERTICAL SEGMENTS *** "},
    {62055, "*** REFERENCE LINE COLUMN *** "},
    {62851, "Horizontal geometry text"},
    {62852, "Vertical geometry text"},
    {62858, "Reference Line text"},
    {62860, "Axis text"},
    {62864, "Coordinate text"},
    {62869, "*** REFERENCE LINE COORDINATES *** "},
    {62875, "ZELP"},
    {62877, "Column text"},
};

std::string LineQuestion(int no, int middle, int last) {
    return SheetText(kStrLineNo) + ComposeLine("%6d", {no}) + SheetText(middle) + SheetText(last);
}

bool Asks(const std::string& text) {
    return MessageBox(text, SheetText(kStrCaption), MB_YESNO | MB_ICONQUESTION) == IDYES;
}

}  // namespace

CAsciiRefLinePrP::CAsciiRefLinePrP() : CAsciiFilePage(kAsciiTemplate, kRefLineMember) {}

const AsciiMember& RefLineFileMember() { return kRefLineMember; }

std::span<const ResourceString> RefLineSheetStrings() {
    static const std::vector<ResourceString> all = [] {
        std::vector<ResourceString> v(std::begin(kStrings), std::end(kStrings));
        v.insert(v.end(), RefLinePageStrings().begin(), RefLinePageStrings().end());
        return v;
    }();
    return all;
}

std::vector<const DlgTemplate*> RefLineSheetTemplates() {
    std::vector<const DlgTemplate*> all = {&kAsciiTemplate};
    all.insert(all.end(), RefLinePageTemplates().begin(), RefLinePageTemplates().end());
    all.push_back(&CRefLineZelpPrP::Template());
    return all;
}

std::span<const InputKind> CRefLinePropSheet::RefLineKinds() { return kRefLineKinds; }

// ==== The sheet

CRefLinePropSheet::CRefLinePropSheet(CWnd* frame, CFrameInput* window)
    : CInputSheet(frame, window, kRefLineKinds), m_zelp(std::make_unique<CRefLineZelpPrP>()) {
    m_zelp->SetCopyHandOver([this](const std::string& hor, const std::string& ver) { TakeCopiedGeometry(hor, ver); });
    AddPage(&m_ascii);
    const InputKind* k = kRefLineKinds;
    AddInputPage(std::make_unique<CRefLinePrP>(k[0]), true);
    AddInputPage(std::make_unique<CRefLineAxisPrP>(k[1]), true);
    AddInputPage(std::make_unique<CRefLineHorGeomPrP>(k[2]), true);
    AddInputPage(std::make_unique<CRefLineVerGeomPrP>(k[3]), true);
    AddInputPage(std::make_unique<CRefLineCoordPrP>(k[4]), true);
    AddInputPage(std::make_unique<CRefLineColumnPrP>(k[5]), true);
    AddPage(m_zelp.get());
    m_pending = 0;
    // No edit question while the results are already gone.
    m_givenUp = window ? window->GetChangeFlags().resultsInvalid : 1;
}

CRefLinePropSheet::~CRefLinePropSheet() {
    if (m_zelp && m_zelp->IsWindow()) m_zelp->DestroyWindow();
    if (m_ascii.IsWindow()) m_ascii.DestroyWindow();
}

CInputPage* CRefLinePropSheet::GetInputPage(int tab) const {
    return tab >= 1 && tab <= static_cast<int>(m_pages.size()) ? m_pages[static_cast<size_t>(tab - 1)].get()
                                                                  : nullptr;
}

void CRefLinePropSheet::DataChanged() {
    if (m_window) m_window->OnRefLineDataChanged();
}

int CRefLinePropSheet::ApplyKind(const InputKind& kind, const std::string& text, std::string& messages) {
    if (kind.groupCode == 901) return ApplyRefLineText(text, messages);
    return CInputSheet::ApplyKind(kind, text, messages);
}

int CRefLinePropSheet::ApplyRefLineText(const std::string& text, std::string& messages) {
    if (!m_structure) return messages.empty() ? 0 : 1;
    CWaitCursor wait;
    CStructure scratch(2);
    scratch.CommandConvert(&text, &messages, 0, 0);
    auto record = [this](int no, int action) {
        auto id = std::make_unique<CId>();
        id->SetNo(1, m_structure->GetNo());
        id->SetNo(2, no);
        id->SetCode(kRefLineCode);
        id->SetAction(action);
        m_structure->AddChange(m_structure->ActiveApp(), std::move(id));
    };
    // Lines the text no longer holds; those numbered 0 or below are never offered.
    std::vector<CRefLine*> missing;
    EachLine(*m_structure, [&](CRefLine& l) {
        if (l.GetNo() >= 1 && !scratch.GetRefLinePtr(l.GetNo())) missing.push_back(&l);
    });
    for (CRefLine* line : missing) {
        const int no = line->GetNo();
        if (!Asks(LineQuestion(no, kStrDeleted, kStrDeleteLost))) continue;
        m_structure->DeleteRefLine(line);
        record(no, kDelete);
    }
    std::vector<CRefLine*> given;
    EachLine(scratch, [&](CRefLine& l) {
        if (l.GetNo() != 0) given.push_back(&l);
    });
    auto make = [&](const CRefLine& from) {
        m_structure->AddRefLine(std::make_unique<CRefLine>(from.GetNo(), from.GetName(), from.GetType()), 1);
        record(from.GetNo(), kWrite);
    };
    for (CRefLine* s : given) {
        const int no = s->GetNo();
        CRefLine* m = m_structure->GetRefLinePtr(no);
        if (!m) {
            make(*s);
        } else if (m->GetType() == s->GetType()) {
            if (m->GetName() == s->GetName()) continue;
            m->SetName(s->GetName());
            record(no, kWrite);
        } else if (Asks(LineQuestion(no, kStrTypeChanged, kStrTypeKeep))) {
            m->SetName(s->GetName());
            m->SetType(s->GetType());
            record(no, kWrite);
        } else {
            m_structure->DeleteRefLine(m);
            make(*s);
        }
    }
    m_pending = 1;
    SetOkCaption();
    return messages.empty() ? 0 : 1;
}

void CRefLinePropSheet::ApplyAllPages() {
    if (!CanChange() || !m_structure) return;
    CWaitCursor wait;
    DataChanged();
    m_pending = 0;
    SetOkCaption();
    RefreshPageTexts();
    std::string messages;
    ApplyAllRows(messages);
    if (!messages.empty()) ShowMessages(messages);
    if (m_window) {
        // Nodes may stand on the lines that changed.
        m_window->RebuildNodesAndBoundConds();
        m_window->RefreshModel();
    }
    m_pending = 0;
}

std::string CRefLinePropSheet::ListRefLines() const { return vx::ListRefLines(m_structure); }

std::string CRefLinePropSheet::ListRefLineAxes() const { return vx::ListRefLineAxes(m_structure); }

void CRefLinePropSheet::ComposeExportText(const int include[kExportFlags], std::string* out) {
    RefreshPageTexts();
    if (out) *out += vx::ComposeExportText(*this, kRefLineBlocks, include);
}

void CRefLinePropSheet::TakeCopiedGeometry(const std::string& horLines, const std::string& verLines) {
    for (auto [code, lines] : {std::pair{903, &horLines}, std::pair{904, &verLines}})
        if (CInputPage* page = PageOf(code)) {
            // What the user typed is kept: the box is read first when the page was edited.
            if (page->IsEdited() && page->IsWindow()) page->ReadTextControl();
            page->AppendCommandText(*lines);
            if (page->IsWindow()) page->WriteTextControl();
        }
    if (CInputPage* page = PageOf(901)) {
        page->SetCommandText(ListRefLines());
        if (page->IsWindow()) page->WriteTextControl();
    }
    if (m_window) m_window->OnRefLineDataChanged();
    m_pending = 1;
}

}  // namespace vx
