// The load sheet: its table of kinds, its command-file page and its construction.
//
// Construction, in order: the command-file page and the eight load pages made in tab order
// (load cases, traffic lines, traffic loads, dynamic loads, displacements, section forces, creep
// combinations, creep loads), each page's text restored from its group code; the pending flag
// cleared.
//
// Apply all (CInputSheet::ApplyAllPages with this sheet's steps): nothing without a result store
// (MayApplyAll); the model window's load-data change (DataChanged); after the typed pages are read
// back, the frame's plot lists emptied and every external load case and combination removed
// (PrepareApplyAll); then the eight kinds in the table's order, each text stored.
#include "frame_app/sheets/LoadPropSheet.h"

#include "frame_app/sheets/LoadDataPages.h"
#include "frame_app/sheets/LoadPages.h"
#include "model/Structure.h"

namespace vx {

namespace {

// ---- The command-file page

constexpr AsciiBlock kLoadBlocks[] = {
    {1412, 0, "Load text", 62025, 1101},
    {1414, 0, "External displacement text", 62027, 1106},
    {1415, 0, "External sect.forces text", 62028, 1105},
    {1416, 0, "Traffic line text", 62029, 1102},
    {1417, 0, "Traffic load text", 62030, 1103},
    // Each creep heading stands over its own block.
    {1562, 0, "Creep combination text", 62059, 1107},
    {1411, 0, "Creep load text", 62056, 1108},
    {1418, 0, "Dynamic load text", 62057, 1104},
    // The sheet has no axial page: the block is its heading alone.
    {1422, 0, "Axial load text", 62058, 0},
};

constexpr int kAxialType = 42;
constexpr AsciiMember kLoadMember = {
    "CAsciiLoadPrP",
    271,
    "lod",
    " Load files (*.lod)|*.lod| All files (*.*)|*.*||",
    kLoadBlocks,
    true,
    true,
    true,
    true,
    false,
    kAxialType,
    "%i AXIAL lines were not read: axial forces are entered on the buckling and miscellaneous sheet.",
    "%i AXIAL line was not read: axial forces are entered on the buckling and miscellaneous sheet.",
};

constexpr auto kAsciiControls = AsciiPageControls(kLoadBlocks, {266, 5, 142, 124, {142, 142, 124, 10}});
constexpr DlgTemplate kAsciiTemplate = {271, 280, 176, nullptr, 62000, DS_CHILD, kAsciiControls};

constexpr ResourceString kStrings[] = {
    {62025, "*** LOAD INPUT *** "},
    {62027, "*** EXTERNAL DISPLACEMENT INPUT *** "},
    {62028, "*** EXTERNAL SECTION FORCES INPUT *** "},
    {62029, "*** TRAFFIC LINE INPUT *** "},
    {62030, "*** TRAFFIC LOAD INPUT *** "},
    {62056, "*** CREEP LOAD INPUT *** "},
    {62057, "*** DYNAMIC LOAD INPUT *** "},
    {62058, "*** AXIALFORCE LOAD INPUT *** "},
    {62059, "*** CREEP COMBINATION INPUT *** "},
};

std::unique_ptr<CInputPage> MakePage(const InputKind& kind) {
    std::unique_ptr<CInputPage> page = MakeLoadPage(kind);
    return page ? std::move(page) : MakeLoadDataPage(kind);
}

}  // namespace

CAsciiLoadPrP::CAsciiLoadPrP() : CAsciiFilePage(kAsciiTemplate, kLoadMember) {}

const AsciiMember& LoadFileMember() { return kLoadMember; }

std::span<const ResourceString> LoadSheetStrings() {
    static const std::vector<ResourceString> all = [] {
        std::vector<ResourceString> v(std::begin(kStrings), std::end(kStrings));
        const auto pages = LoadPageStrings();
        v.insert(v.end(), pages.begin(), pages.end());
        return v;
    }();
    return all;
}

std::vector<const DlgTemplate*> LoadSheetTemplates() {
    std::vector<const DlgTemplate*> all = {&kAsciiTemplate};
    for (const DlgTemplate* t : LoadPageTemplates()) all.push_back(t);
    return all;
}

std::span<const InputKind> CLoadPropSheet::LoadKinds() {
    // The load-case and traffic kinds, then the other load data kinds, in apply order.
    static const std::vector<InputKind> all = [] {
        std::vector<InputKind> v(LoadPageKinds().begin(), LoadPageKinds().end());
        v.insert(v.end(), LoadDataKinds().begin(), LoadDataKinds().end());
        return v;
    }();
    return all;
}

CLoadPropSheet::CLoadPropSheet(CWnd* frame, CFrameInput* window) : CInputSheet(frame, window, LoadKinds()) {
    AddPage(&m_ascii);
    for (const InputKind& kind : LoadKinds())
        if (std::unique_ptr<CInputPage> page = MakePage(kind)) AddInputPage(std::move(page), true);
    m_pending = 0;
}

CInputPage* CLoadPropSheet::GetInputPage(int tab) const {
    return tab >= 1 && tab <= static_cast<int>(m_pages.size()) ? m_pages[static_cast<size_t>(tab - 1)].get() : nullptr;
}

bool CLoadPropSheet::MayApplyAll() const { return m_structure && m_structure->GetMemResBasePtr(); }

void CLoadPropSheet::DataChanged() {
    if (m_window) m_window->OnLoadDataChanged();
}

void CLoadPropSheet::PrepareApplyAll() {
    EmptyFramePlotLists();
    m_structure->DeleteAllExternalLoadcases();
    m_structure->DeleteAllExternalLoadcombinations();
}

void CLoadPropSheet::ComposeExportText(const int flags[kExportFlags], std::string* out) {
    RefreshPageTexts();
    if (out) *out = vx::ComposeExportText(*this, kLoadBlocks, flags);
}

}  // namespace vx
