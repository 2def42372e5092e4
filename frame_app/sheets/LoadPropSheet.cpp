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

#include "analysis/Frame.h"
#include "frame_app/sheets/LoadDataPages.h"
#include "frame_app/sheets/LoadPages.h"
#include "model/FrameDrawAtt.h"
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

using A = CAsciiFilePage;
constexpr DlgControl kAsciiControls[] = {
    {1053, CtlKind::GroupBox, nullptr, 62001, {7, 7, 266, 34}, 0},
    {1047, CtlKind::Static, nullptr, 62002, {14, 22, 20, 8}, 0},
    {A::kIdFile, CtlKind::Edit, "", 0, {36, 20, 170, 13}, CS_BORDER | CS_TABSTOP},
    {A::kIdBrowse, CtlKind::PushButton, nullptr, 62003, {212, 19, 54, 14}, CS_TABSTOP},
    {1409, CtlKind::GroupBox, nullptr, 62004, {7, 46, 266, 36}, 0},
    {A::kIdAdd, CtlKind::RadioButton, nullptr, 62005, {14, 57, 252, 10}, CS_GROUP | CS_TABSTOP},
    {A::kIdReplace, CtlKind::RadioButton, nullptr, 62006, {14, 69, 252, 10}, 0},
    {1410, CtlKind::GroupBox, nullptr, 62007, {7, 87, 266, 68}, 0},
    {1412, CtlKind::CheckBox, "Load text", 0, {14, 98, 124, 10}, CS_GROUP | CS_TABSTOP},
    {1414, CtlKind::CheckBox, "External displacement text", 0, {14, 109, 124, 10}, CS_TABSTOP},
    {1415, CtlKind::CheckBox, "External sect.forces text", 0, {14, 120, 124, 10}, CS_TABSTOP},
    {1416, CtlKind::CheckBox, "Traffic line text", 0, {14, 131, 124, 10}, CS_TABSTOP},
    {1417, CtlKind::CheckBox, "Traffic load text", 0, {14, 142, 124, 10}, CS_TABSTOP},
    {1562, CtlKind::CheckBox, "Creep combination text", 0, {142, 98, 124, 10}, CS_TABSTOP},
    {1411, CtlKind::CheckBox, "Creep load text", 0, {142, 109, 124, 10}, CS_TABSTOP},
    {1418, CtlKind::CheckBox, "Dynamic load text", 0, {142, 120, 124, 10}, CS_TABSTOP},
    {1422, CtlKind::CheckBox, "Axial load text", 0, {142, 131, 124, 10}, CS_TABSTOP},
    {A::kIdHeadlines, CtlKind::CheckBox, nullptr, 62017, {142, 142, 124, 10}, CS_TABSTOP},
    {A::kIdImport, CtlKind::PushButton, nullptr, 62015, {7, 160, 50, 14}, CS_TABSTOP},
    {A::kIdExport, CtlKind::PushButton, nullptr, 62016, {64, 160, 50, 14}, CS_TABSTOP},
};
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
    if (m_window)
        if (CFrame* frame = m_window->GetFrame())
            if (CFrameDrawAtt* att = frame->GetFrameDrawAtt()) att->EmptyPlotLists(-1);
    m_structure->DeleteAllExternalLoadcases();
    m_structure->DeleteAllExternalLoadcombinations();
}

void CLoadPropSheet::ComposeExportText(const int flags[kExportFlags], std::string* out) {
    RefreshPageTexts();
    if (out) *out = vx::ComposeExportText(*this, kLoadBlocks, flags);
}

}  // namespace vx
