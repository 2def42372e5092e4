// The load-combination sheet: its table of kinds, its command-file page, its progress window and
// its apply operations.
//
// Construction, in order: the command-file page, then the ordinary, sorted and sorted-line pages
// and the buckling-design page, each text restored from its group code; the pending flag cleared.
//
// Applying a combination kind (ApplyKind with this sheet's rows):
// 1. the kind's objects go (every combination but the external ones, every sorted combination,
//    every sorted line) and the change is recorded (603, 605, 607, action 5);
// 2. the text converts;
// 3. the follow-up: ordinary combinations delete their results (809) and compute them again;
//    sorted combinations delete their results (811) and compute nothing; sorted lines delete
//    their results (813) and compute both the sorted combinations and the lines. Without any
//    analysis result the two sorted follow-ups only say so (63210), in the status line when the
//    caller gave one, else in an information box of the frame.
// The status line is the apply all's progress window, or, for a page's Apply!, a progress window
// the follow-up makes for itself and destroys when done (WithStatus).
//
// Apply all (ApplyAllPages): the change permission; the model window's combination change; the
// typed pages read back; the progress window made; the four kinds in the table's order, each text
// stored whatever its conversion said and the sheet redrawn (ApplyAllRow); the messages once; the
// model window refreshed; the pending flag cleared; the progress window destroyed.
#include "frame_app/sheets/LoadCombPropSheet.h"

#include <iterator>

#include "analysis/Frame.h"
#include "frame_app/sheets/LoadCombPages.h"
#include "frame_app/sheets/StabilityPages.h"
#include "model/MemResBase.h"
#include "model/Structure.h"

namespace vx {

namespace {

// The change records of the combination objects and of their results (action 5: written anew).
constexpr int kChangeAction = 5;
constexpr int kOrdCombs = 603, kSortCombs = 605, kSortLines = 607;
constexpr int kOrdResults = 809, kSortResults = 811, kLineResults = 813;
constexpr int kOrdCombType = 30, kSortCombType = 47, kSortLineType = 48;

void RemoveOrdCombs(CStructure& s) { s.DeleteAllButExternalLoadcomb(); }
void RemoveSortCombs(CStructure& s) { s.EmptySortCombList(); }
void RemoveSortLines(CStructure& s) { s.EmptySortCombLineList(); }

void AfterOrd(CInputSheet& sheet) {
    if (auto* comb = dynamic_cast<CLoadCombPropSheet*>(&sheet)) comb->AfterOrdCombs();
}
void AfterSort(CInputSheet& sheet) {
    if (auto* comb = dynamic_cast<CLoadCombPropSheet*>(&sheet)) comb->AfterSortCombs();
}
void AfterLines(CInputSheet& sheet) {
    if (auto* comb = dynamic_cast<CLoadCombPropSheet*>(&sheet)) comb->AfterSortLines();
}

// In the sheet's apply order; the buckling-design row is the stability pages' own.
constexpr InputKind kCombKinds[] = {
    {1301,
     InputKind::Page,
     "COrdLoadCombPrP",
     178,
     62800,
     {kOrdCombType},
     RemoveOrdCombs,
     kOrdCombs,
     kChangeAction,
     AfterOrd},
    {1302,
     InputKind::Page,
     "CSortCombPrP",
     277,
     62820,
     {kSortCombType},
     RemoveSortCombs,
     kSortCombs,
     kChangeAction,
     AfterSort},
    {1303,
     InputKind::Page,
     "CSortCombLinePrP",
     275,
     62821,
     {kSortLineType},
     RemoveSortLines,
     kSortLines,
     kChangeAction,
     AfterLines},
};
constexpr int kBucklDesCode = 1502;

// ---- The command-file page

constexpr AsciiBlock kCombBlocks[] = {
    {1412, 62040, "Ordinary combination text", 62035, 1301},
    {1414, 0, "Sorted combination text", 62062, 1302},
    {1415, 0, "Sorted combination line text", 62063, 1303},
};

constexpr AsciiMember kCombMember = {
    "CAsciiCombPrP",
    179,
    "cmb",
    " Combination files (*.cmb)|*.cmb| All files (*.*)|*.*||",
    kCombBlocks,
    true,
    true,
    true,
    true,
    false,
};

constexpr auto kAsciiControls = AsciiPageControls(kCombBlocks, {266, 3, 0, 160, {14, 142, 160, 10}});
constexpr DlgTemplate kAsciiTemplate = {179, 280, 176, nullptr, 62000, DS_CHILD, kAsciiControls};

// ---- The progress window

constexpr DlgControl kProgressControls[] = {
    {CMLessMsgDlg::kIdStatus, CtlKind::Static, "", 0, {13, 10, 115, 34}, 0},
};
constexpr DlgTemplate kProgressTemplate = {
    CMLessMsgDlg::kTemplateId, 141, 55, "", 0, DS_MODALFRAME | DS_CAPTION | DS_VISIBLE, kProgressControls};

constexpr ResourceString kStrings[] = {
    {62035, "*** ORDINARY COMBINATION INPUT *** "},
    {62040, "Ordinary combination text"},
    {62062, "*** SORTED COMBINATION  INPUT *** "},
    {62063, "*** SORTED LINE INPUT *** "},
    {63210, "No results to combine!\r\nHave you performed Solve?"},
};

constexpr const char* kProgressCaption = "Processing loadcombinations";

}  // namespace

// ==== The progress window

CMLessMsgDlg::CMLessMsgDlg() : CDialog(kProgressTemplate), m_status(*this) {}

const DlgTemplate& CMLessMsgDlg::Template() { return kProgressTemplate; }

bool CMLessMsgDlg::Create(CWnd* parent) {
    if (!CDialog::Create(parent)) return false;
    SetWindowText(kProgressCaption);
    return true;
}

void CMLessMsgDlg::CStatusLine::SetWindowText(const std::string& text) {
    CStaticText::SetWindowText(text);
    if (m_dlg.IsWindow()) m_dlg.SetDlgItemText(kIdStatus, text);
}

// ==== The sheet

CAsciiCombPrP::CAsciiCombPrP() : CAsciiFilePage(kAsciiTemplate, kCombMember) {}

const AsciiMember& LoadCombFileMember() { return kCombMember; }

std::span<const ResourceString> LoadCombSheetStrings() {
    static const std::vector<ResourceString> all = [] {
        std::vector<ResourceString> v(std::begin(kStrings), std::end(kStrings));
        const auto pages = LoadCombPageStrings();
        v.insert(v.end(), pages.begin(), pages.end());
        return v;
    }();
    return all;
}

std::vector<const DlgTemplate*> LoadCombSheetTemplates() {
    std::vector<const DlgTemplate*> all = {&kAsciiTemplate, &kProgressTemplate};
    for (const DlgTemplate* t : LoadCombPageTemplates()) all.push_back(t);
    return all;
}

std::span<const InputKind> CLoadCombPropSheet::LoadCombKinds() {
    static const std::vector<InputKind> all = [] {
        std::vector<InputKind> v(std::begin(kCombKinds), std::end(kCombKinds));
        for (const InputKind& k : StabilityKinds())
            if (k.groupCode == kBucklDesCode) v.push_back(k);
        return v;
    }();
    return all;
}

CLoadCombPropSheet::CLoadCombPropSheet(CWnd* frame, CFrameInput* window) : CInputSheet(frame, window, LoadCombKinds()) {
    AddPage(&m_ascii);
    for (const InputKind& kind : LoadCombKinds()) {
        std::unique_ptr<CInputPage> page = MakeLoadCombPage(kind);
        if (!page) page = MakeStabilityPage(kind);
        if (page) AddInputPage(std::move(page), true);
    }
    m_pending = 0;
}

CLoadCombPropSheet::~CLoadCombPropSheet() = default;

CInputPage* CLoadCombPropSheet::GetInputPage(int tab) const {
    return tab >= 1 && tab <= static_cast<int>(m_pages.size()) ? m_pages[static_cast<size_t>(tab - 1)].get() : nullptr;
}

void CLoadCombPropSheet::DataChanged() {
    if (m_window) m_window->OnLoadCombDataChanged();
}

template <class Work> void CLoadCombPropSheet::WithStatus(Work work) {
    if (m_status) {
        work(m_status);
        return;
    }
    CMLessMsgDlg own;
    own.Create(this);
    m_status = own.Status();
    work(m_status);
    m_status = nullptr;
    own.DestroyWindow();
}

void CLoadCombPropSheet::ShowStep(CStaticText* status, const std::string& text) {
    status->SetWindowText(text);
    m_lastStep = text;
}

bool CLoadCombPropSheet::NoResults() {
    CMemResBase* store = m_structure ? m_structure->GetMemResBasePtr() : nullptr;
    if (store && store->AnyResults(0, 0)) return false;
    const std::string text = SheetText(kStrNoResults);
    if (m_status)
        ShowStep(m_status, text);
    else if (CFrame* frame = m_window ? m_window->GetFrame() : nullptr) {
        frame->DisplayMessage(MSG_INFO, 0, &text);
    }
    return true;
}

void CLoadCombPropSheet::AfterOrdCombs() {
    const int no = m_structure->GetNo();
    if (CMemResBase* store = m_structure->GetMemResBasePtr()) store->DeleteAllCalcLoadcombResults(0, no);
    RecordChange(kOrdResults, kChangeAction);
    CFrame* frame = m_window ? m_window->GetFrame() : nullptr;
    WithStatus([&](CStaticText* status) {
        ShowStep(status, "Processing ordinary combinations");
        if (frame) frame->ProsessOrdCombinations(status, nullptr);
    });
}

void CLoadCombPropSheet::AfterSortCombs() {
    if (NoResults()) return;
    if (CMemResBase* store = m_structure->GetMemResBasePtr())
        store->DeleteAllCalcSortCombResults(0, m_structure->GetNo());
    RecordChange(kSortResults, kChangeAction);
}

void CLoadCombPropSheet::AfterSortLines() {
    if (NoResults()) return;
    if (CMemResBase* store = m_structure->GetMemResBasePtr())
        store->DeleteAllCalcSortCombLineResults(0, m_structure->GetNo());
    RecordChange(kLineResults, kChangeAction);
    CFrame* frame = m_window ? m_window->GetFrame() : nullptr;
    WithStatus([&](CStaticText* status) {
        ShowStep(status, "Processing sorted combinations");
        if (frame) frame->ProsessSortCombinations(status, nullptr);
        ShowStep(status, "Processing sorted comb. lines");
        if (frame) frame->ProsessSortLineCombinations(status, nullptr);
    });
}

int CLoadCombPropSheet::ApplyWithStatus(int groupCode, const std::string& text, std::string& messages,
                                        CStaticText* status) {
    CStaticText* before = m_status;
    if (status) m_status = status;
    const int any = ApplyGroup(groupCode, text, messages);
    m_status = before;
    return any;
}

int CLoadCombPropSheet::ApplyOrdCombText(const std::string& text, std::string& messages, CStaticText* status) {
    return ApplyWithStatus(1301, text, messages, status);
}

int CLoadCombPropSheet::ApplySortCombText(const std::string& text, std::string& messages, CStaticText* status) {
    return ApplyWithStatus(1302, text, messages, status);
}

int CLoadCombPropSheet::ApplySortLineText(const std::string& text, std::string& messages, CStaticText* status) {
    return ApplyWithStatus(1303, text, messages, status);
}

void CLoadCombPropSheet::ApplyAllPages() {
    if (!CanChange() || !m_structure) return;
    CWaitCursor wait;
    DataChanged();
    SetOkCaption();
    RefreshPageTexts();
    CMLessMsgDlg progress;
    progress.Create(this);
    m_status = progress.Status();
    std::string messages;
    ApplyAllRows(messages);
    m_status = nullptr;
    if (!messages.empty()) ShowMessages(messages);
    if (m_window) {
        m_window->RefreshModel();
        m_window->UpdatePlotDialogs();
    }
    m_pending = 0;
    progress.DestroyWindow();
}

void CLoadCombPropSheet::ApplyAllRow(const InputKind& kind, std::string& messages) {
    CInputSheet::ApplyAllRow(kind, messages);
    // The progress window stands over the sheet: the sheet is drawn again after each kind.
    if (IsWindow()) {
        Invalidate(true);
        UpdateWindow();
    }
}

void CLoadCombPropSheet::ComposeExportText(const int flags[kExportFlags], std::string* out) {
    RefreshPageTexts();
    if (out) *out = vx::ComposeExportText(*this, kCombBlocks, flags);
}

}  // namespace vx
