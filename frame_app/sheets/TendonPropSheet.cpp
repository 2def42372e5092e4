// The tendon sheet: its table of kinds, its command-file page and its apply all.
//
// Construction, in order: the command-file page, then the six tendon pages in tab order
// (tendons, group data, geometry type, geometry, loss parameters, stressing), each text restored
// from its group code; the pending flag cleared; the given-up flag from the model window's
// results-invalid flag.
//
// Applying a kind (ApplyKind with this sheet's rows) removes before the text converts: every
// tendon (tendons), nothing (group data, loss parameters), the geometry type of every tendon set
// back to by elements (geometry types), every tendon's geometry rows (geometry), every tendon's
// stressing data (stressing). No kind writes a change record of its own.
//
// Apply all (ApplyAllPages), in order:
// 1. the change permission;
// 2. the project's result base opened, when the project is bound to one that names a base (a
//    binding without a name stands for none: there is nothing to open); a named base that does
//    not open says so (42001) and nothing is applied or stored;
// 3. pending flag 0, the model window's model change, 1054 "OK", the typed pages read back, every
//    plot list of the current frame emptied;
// 4. the six kinds in the table's order, each text stored under its code whatever its conversion
//    said;
// 5. the result base closed when step 2 opened it;
// 6. the messages once;
// 7. the model frame rebuilt, the model window refreshed, the plot dialogs' lists;
// 8. pending flag 0.
#include "frame_app/sheets/TendonPropSheet.h"

#include <iterator>

#include "analysis/Frame.h"
#include "design/Tendon.h"
#include "frame_app/sheets/TendonPages.h"
#include "frame_app/shell/FrameResources.h"
#include "model/Structure.h"
#include "persistence/base/VexaBase.h"
#include "platform/Progress.h"

namespace vx {

namespace {

constexpr int kTendonType = 110, kGroupType = 111, kGeomTypeType = 112, kGeomNType = 113, kGeomLType = 114,
              kLossType = 115, kStressType = 116;

void RemoveTendons(CStructure& s) { s.EmptyTendonList(); }

template <class Each> void ForEachTendon(CStructure& s, Each each) {
    if (auto* tendons = s.GetTendonList())
        for (CTendon* t : *tendons)
            if (t) each(*t);
}
void ResetGeomTypes(CStructure& s) {
    ForEachTendon(s, [](CTendon& t) { t.SetGeomType(0); });
}
void RemoveGeometry(CStructure& s) {
    ForEachTendon(s, [](CTendon& t) { t.DeleteAllGeom(); });
}
void RemoveStressing(CStructure& s) {
    ForEachTendon(s, [](CTendon& t) { t.DeleteStressData(); });
}

// In the sheet's apply order.
constexpr InputKind kKinds[] = {
    {1401, InputKind::Page, "CTendonPrP", 145, 62890, {kTendonType}, RemoveTendons, 0, 0, nullptr},
    {1402, InputKind::Page, "CTendonGroupPrP", 137, 62893, {kGroupType}, nullptr, 0, 0, nullptr},
    {1406, InputKind::Page, "CTendonLossPrP", 135, 62895, {kLossType}, nullptr, 0, 0, nullptr},
    {1403, InputKind::Page, "CTendonGeomTypePrP", 323, 62894, {kGeomTypeType}, ResetGeomTypes, 0, 0, nullptr},
    {1404, InputKind::Page, "CTendonGeomPrP", 136, 62891, {kGeomNType, kGeomLType}, RemoveGeometry, 0, 0, nullptr},
    {1405, InputKind::Page, "CTendonStressPrP", 146, 62892, {kStressType}, RemoveStressing, 0, 0, nullptr},
};
// The tabs after the command-file page, by group code.
constexpr int kTabOrder[] = {1401, 1402, 1403, 1404, 1406, 1405};

// ---- The command-file page

// Each block under its own title; the titles are fixed texts of the file.
constexpr AsciiBlock kTendonBlocks[] = {
    {1976, 0, "Tendons", 0, 1401, "*** Tendons Input Data ***"},
    {1979, 0, "Tendon group data", 0, 1402, "*** Tendons Group Definition ***"},
    {1981, 0, "Tendon geometry type", 0, 1403, "*** Tendons Geometry Type ***"},
    {1977, 0, "Tendon geometry", 0, 1404, "*** Tendons Geometry ***"},
    {1980, 0, "Tendon losses par.", 0, 1406, "*** Tendons Loss Parameters ***"},
    {1978, 0, "Tendon stressing", 0, 1405, "*** Tendons Stressing Data ***"},
};

constexpr AsciiMember kTendonMember = {
    "CAsciiTendonPrP",
    302,
    "ten",
    " Tendon data files (*.ten)|*.ten| All files (*.*)|*.*||",
    kTendonBlocks,
    false,
    false,
    false,
    false,
    true,
};

constexpr auto kAsciiControls = AsciiPageControls(kTendonBlocks, {266, 3, 142, 124, {142, 142, 124, 10}});
constexpr DlgTemplate kAsciiTemplate = {302, 280, 176, nullptr, 62000, DS_CHILD, kAsciiControls};

constexpr ResourceString kStrings[] = {
    {CTendonPropSheet::kStrBaseUnreadable, "Unable to open file!. Possibly wrong file format."},
};

}  // namespace

CAsciiTendonPrP::CAsciiTendonPrP() : CAsciiFilePage(kAsciiTemplate, kTendonMember) {}

const AsciiMember& TendonFileMember() { return kTendonMember; }

std::span<const ResourceString> TendonSheetStrings() {
    static const std::vector<ResourceString> all = [] {
        std::vector<ResourceString> v(std::begin(kStrings), std::end(kStrings));
        const auto pages = TendonPageStrings();
        v.insert(v.end(), pages.begin(), pages.end());
        return v;
    }();
    return all;
}

std::vector<const DlgTemplate*> TendonSheetTemplates() {
    std::vector<const DlgTemplate*> all = {&kAsciiTemplate};
    for (const DlgTemplate* t : TendonPageTemplates()) all.push_back(t);
    return all;
}

std::span<const BitmapResource> TendonSheetBitmaps() { return TendonPageBitmaps(); }

std::span<const InputKind> CTendonPropSheet::TendonKinds() { return kKinds; }

CTendonPropSheet::CTendonPropSheet(CWnd* frame, CFrameInput* window) : CInputSheet(frame, window, kKinds) {
    AddPage(&m_ascii);
    for (int code : kTabOrder)
        for (const InputKind& kind : kKinds)
            if (kind.groupCode == code) AddInputPage(MakeTendonPage(kind), true);
    m_pending = 0;
    m_givenUp = window ? window->GetChangeFlags().resultsInvalid : 1;
}

CInputPage* CTendonPropSheet::GetInputPage(int tab) const {
    return tab >= 1 && tab <= static_cast<int>(m_pages.size()) ? m_pages[static_cast<size_t>(tab - 1)].get() : nullptr;
}

void CTendonPropSheet::ApplyAllPages() {
    // 1.
    if (!CanChange() || !m_structure) return;
    // 2.
    CVexaBase* base = m_structure->GetResBasePtr();
    const bool opened = base && !base->GetBaseName().empty() && !base->IsBaseOpen();
    if (opened && !base->OpenVexaBase()) {
        CResourceGuard resources(FrameResources());
        if (CFrame* frame = m_window ? m_window->GetFrame() : nullptr)
            frame->DisplayMessage(MSG_ERROR, kStrBaseUnreadable, nullptr);
        return;
    }
    // 3.
    CWaitCursor wait;
    m_pending = 0;
    DataChanged();
    SetOkCaption();
    RefreshPageTexts();
    EmptyFramePlotLists();
    // 4.
    std::string messages;
    ApplyAllRows(messages);
    // 5.
    if (opened) base->CloseBase();
    // 6.
    if (!messages.empty()) ShowMessages(messages);
    // 7.
    if (m_window) {
        m_window->UpdateModelFrame();
        m_window->RefreshModel();
        m_window->UpdatePlotDialogs();
    }
    // 8.
    m_pending = 0;
}

void CTendonPropSheet::ComposeExportText(const int flags[kExportFlags], std::string* out) {
    RefreshPageTexts();
    if (out) *out = vx::ComposeExportText(*this, kTendonBlocks, flags);
}

}  // namespace vx
