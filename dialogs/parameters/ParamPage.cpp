// A parameter page's protocol:
// 1. OnInitDialog lists the model's sets of the page's kind (FillItemList), selects the first,
//    adapts the controls to the design code (InitControls), shows the set (SetDialogData), takes
//    the cancel snapshot where the row asks for one (PrepareForCancel) and writes the fields.
// 2. "Next" (OnNext) keeps what the controls hold and shows the first free number, so that the
//    shown values can be applied as a new set.
// 3. "Apply data" (OnApplyData): the page's own step before (BeforeApply), then the fields are
//    read and checked, typed texts that would split or extend the line are refused (CheckTyped),
//    a replacement is confirmed, and the one command line runs through the interpreter. The
//    interpreter replaces a set of the same number, so the old set stays until the new line is
//    accepted; only then are non-consistent results deleted (replacement only) and the charts
//    recalculated. A refused line changes nothing and its messages show. The list is refilled;
//    the fields keep what the user entered.
// 4. "Delete" (OnRemove) confirms while results could be lost, deletes the selected set, deletes
//    non-consistent results and recalculates the charts where the row says so, and shows the set
//    that takes its place in the list.
// 5. Leaving the page (OnKillActive) with fields that differ from the selected set asks whether
//    to apply them; No shows the set again.
// 6. Cancel (OnReset) puts the parameter lists the row names back as they were when the page
//    opened; OK (OnApply) drops that snapshot. Results deleted meanwhile stay deleted.
#include "dialogs/parameters/ParamPage.h"

#include <cmath>
#include <cstring>

#include "design/DesPar.h"
#include "design/MatPar.h"
#include "model/Structure.h"
#include "platform/Format.h"
#include "platform/MessageBox.h"
#include "platform/ui/Controls.h"

namespace vx {

namespace {

// Keep in the order of the family: material pages, then design pages.
constexpr ParamPageRow kParamPages[] = {
    {"CMpConcrPage", 107, "Concrete", ParamKind::ConcrMat, "MCONCR", 7, 1534, 1245, 36000, 60, false,
     ParamWording::Material, true, kRestoreConcrMat | kRestoreReinfMat | kRestorePrestMat},
    {"CMpConcrSwePage", 1019, "Concrete", ParamKind::ConcrMat, "MCONCR", 7, 1534, 1245, 36000, 60, false,
     ParamWording::Material, true, kRestoreConcrMat | kRestoreReinfMat | kRestorePrestMat},
    {"CMpConcrEc2Page", 1027, "Concrete", ParamKind::ConcrMat, "MCONCR", 7, 1534, 1245, 0, 0, false,
     ParamWording::Material, true, kRestoreConcrMat | kRestoreReinfMat | kRestorePrestMat},
    {"CMpReinfPage", 1003, "Reinforcement", ParamKind::ReinfMat, "MREINF", 6, 1009, 1245, 0, 60, false,
     ParamWording::Material, true, 0},
    {"CMpReinfEc2Page", 1030, "Reinforcement", ParamKind::ReinfMat, "MREINF", 6, 1009, 1245, 0, 60, true,
     ParamWording::Material, true, 0},
    {"CMpTendPage", 1002, "Tendons", ParamKind::PrestMat, "MPREST", 6, 1009, 1245, 0, 60, false, ParamWording::Material,
     true, 0},
    {"CMpTendEc2Page", 1043, "Tendons", ParamKind::PrestMat, "MPREST", 6, 1009, 1245, 0, 60, true,
     ParamWording::Material, true, 0},
    // A steel modulus changes every result of the frame: all results go, as for concrete.
    {"CMpSteelPage", 1015, "Steel", ParamKind::SteelMat, "MSTEEL", 7, 1009, 1245, 0, 60, false, ParamWording::Material,
     true, 0},
    {"CDpSectPage", 1010, "Section", ParamKind::SectDes, "DPSECT", 7, 1534, 1060, 0, 60, false,
     ParamWording::ParamSmall, false, kRestoreSect | kRestoreConcrDes | kRestoreReinfDes | kRestorePrestDes},
    {"CDpSectEc2Page", 1035, "Section", ParamKind::SectDes, "DPSECT", 7, 1534, 1060, 0, 60, false,
     ParamWording::ParamSmall, false, kRestoreSect | kRestoreConcrDes | kRestoreReinfDes | kRestorePrestDes},
    {"CDpConcrPage", 1009, "Concrete", ParamKind::ConcrDes, "DPCONCR", 6, 1534, 1060, 0, 60, false,
     ParamWording::ParamCapital, true, 0},
    {"CDpConcrEc2Page", 1031, "Concrete", ParamKind::ConcrDes, "DPCONCR", 6, 1534, 1060, 0, 60, false,
     ParamWording::ParamCapital, true, 0},
    {"CDpReinfPage", 1011, "Reinforcement", ParamKind::ReinfDes, "DPREINF", 6, 1534, 1060, 0, 60, false,
     ParamWording::ParamCapital, true, 0},
    {"CDpReinfEc2Page", 1040, "Reinforcement", ParamKind::ReinfDes, "DPREINF", 6, 1534, 1060, 0, 60, false,
     ParamWording::ParamCapital, true, 0},
    {"CDpTendPage", 1012, "Tendons", ParamKind::PrestDes, "DPPREST", 6, 1534, 1060, 0, 60, false,
     ParamWording::ParamCapital, true, 0},
    {"CDpTendEc2Page", 1041, "Tendons", ParamKind::PrestDes, "DPPREST", 6, 1534, 1060, 0, 60, false,
     ParamWording::ParamCapital, true, 0},
    // A steel design set changes the section design results only.
    {"CDpSteelPage", 1016, "Steel", ParamKind::SteelDes, "DPSTEEL", 6, 1534, 1060, 0, 60, true,
     ParamWording::ParamCapital, true, 0},
};

// What a page asks of the model for its kind of set.
struct KindOps {
    ParamKind kind;
    void (*items)(const CStructure& s, std::vector<std::pair<int, std::string>>& out);
    bool (*exists)(const CStructure& s, int no);
    int (*firstFree)(const CStructure& s);
    void (*remove)(CStructure& s, int no);
};

template <class T, ObjList<T>* (CStructure::*List)() const, T* (CStructure::*Ptr)(int) const,
          int (CStructure::*Free)() const, void (CStructure::*Delete)(int)>
constexpr KindOps Ops(ParamKind kind) {
    return {kind,
            [](const CStructure& s, std::vector<std::pair<int, std::string>>& out) {
                for (const T* set : *(s.*List)()) out.emplace_back(set->GetNo(), set->GetName());
            },
            [](const CStructure& s, int no) { return (s.*Ptr)(no) != nullptr; },
            [](const CStructure& s) { return (s.*Free)(); }, [](CStructure& s, int no) { (s.*Delete)(no); }};
}

#define VX_KIND_OPS(C, N)                                                                                              \
    Ops<C, &CStructure::Get##N##ParList, &CStructure::Get##N##ParPtr, &CStructure::GetFirstFree##N##ParNo,             \
        &CStructure::Delete##N##Par>(ParamKind::N)
// Keep in ParamKind order.
constexpr KindOps kKinds[] = {
    VX_KIND_OPS(CConcrMatPar, ConcrMat), VX_KIND_OPS(CReinfMatPar, ReinfMat), VX_KIND_OPS(CPrestMatPar, PrestMat),
    VX_KIND_OPS(CSteelMatPar, SteelMat), VX_KIND_OPS(CSectDesPar, SectDes),   VX_KIND_OPS(CConcrDesPar, ConcrDes),
    VX_KIND_OPS(CReinfDesPar, ReinfDes), VX_KIND_OPS(CPrestDesPar, PrestDes), VX_KIND_OPS(CSteelDesPar, SteelDes),
};
#undef VX_KIND_OPS

const KindOps& OpsOf(ParamKind kind) { return kKinds[static_cast<int>(kind)]; }

template <class T> std::unique_ptr<ObjList<T>> CopyList(const ObjList<T>& list) {
    auto copy = std::make_unique<ObjList<T>>();
    for (const T* set : list) copy->AddTail(std::make_unique<T>(*set));
    return copy;
}

// Empties the model's list and moves the snapshot's sets into it in their old order.
template <class T> void RestoreList(ObjList<T>& list, std::unique_ptr<ObjList<T>>& snapshot) {
    if (!snapshot) return;
    list.Clear();
    while (std::unique_ptr<T> set = snapshot->RemoveHead()) list.AddTail(std::move(set));
    snapshot.reset();
}

}  // namespace

const ParamPageRow* FindParamPageRow(const char* className) {
    for (const ParamPageRow& row : kParamPages)
        if (std::strcmp(row.className, className) == 0) return &row;
    return nullptr;
}

// The copies of the lists the row covers, taken when the page opens.
struct CParamPage::Snapshot {
    std::unique_ptr<ObjList<CSectDesPar>> sect;
    std::unique_ptr<ObjList<CConcrMatPar>> concrMat;
    std::unique_ptr<ObjList<CReinfMatPar>> reinfMat;
    std::unique_ptr<ObjList<CPrestMatPar>> prestMat;
    std::unique_ptr<ObjList<CConcrDesPar>> concrDes;
    std::unique_ptr<ObjList<CReinfDesPar>> reinfDes;
    std::unique_ptr<ObjList<CPrestDesPar>> prestDes;
};

CParamPage::CParamPage(const char* className, const DlgTemplate& tpl, CStructure* structure)
    : CPropertyPage(tpl), m_structure(structure), m_row(*FindParamPageRow(className)) {}

CParamPage::~CParamPage() = default;

bool CParamPage::Ask(const std::string& question) {
    return MessageBox(question, "", MB_YESNO | MB_ICONQUESTION) == IDYES;
}

double CParamPage::TextValue(const std::string& text) {
    double v = 0.0;
    return ReadDouble(text, v) ? v : 0.0;
}

bool CParamPage::Differs(double a, double b, double tolerance) { return std::fabs(a - b) > tolerance; }

bool CParamPage::OnInitDialog() {
    CPropertyPage::OnInitDialog();
    if (!m_structure) return false;
    if (m_row.nameLimit > 0)
        if (auto* name = GetControl<CEdit>(kIdParamName)) name->LimitText(m_row.nameLimit);
    FillItemList();
    if (auto* list = GetControl<CComboBox>(kIdParamList); list && list->GetCount() > 0) list->SetCurSel(0);
    InitControls();
    SetDialogData();
    if (m_row.restore) PrepareForCancel();
    UpdateData(false);
    return true;
}

void CParamPage::DoDataExchange(CDataExchange& dx) {
    DDX_Text(dx, kIdParamNo, m_no);
    if (m_row.maxNo > 0) DDV_MinMaxInt(dx, kIdParamNo, m_no, 1, m_row.maxNo);
    DDX_Text(dx, kIdParamName, m_name);
    if (m_row.nameLimit > 0) DDV_MaxChars(dx, kIdParamName, m_name, m_row.nameLimit);
    ExchangeFields(dx);
}

bool CParamPage::OnCommand(int id, unsigned code) {
    if (!m_structure) return CPropertyPage::OnCommand(id, code);
    if (id == kIdParamList && code == CBN_SELCHANGE) {
        SetDialogData();
        return true;
    }
    if (code == BN_CLICKED && id == m_row.nextId) {
        OnNext();
        return true;
    }
    if (code == BN_CLICKED && id == m_row.deleteId) {
        OnRemove();
        return true;
    }
    if (code == BN_CLICKED && id == kIdParamApply) {
        OnApplyData();
        return true;
    }
    return CPropertyPage::OnCommand(id, code);
}

void CParamPage::FillItemList() {
    auto* list = GetControl<CComboBox>(kIdParamList);
    if (!list || !m_structure) return;
    const int sel = list->GetCurSel();
    const bool hadSelection = sel >= 0;
    const int selectedNo = hadSelection ? static_cast<int>(list->GetItemData(sel)) : 0;
    list->ResetContent();
    std::vector<std::pair<int, std::string>> items;
    OpsOf(m_row.kind).items(*m_structure, items);
    const char* form = m_row.blankAfterName ? "%6d      \"%s \"" : "%6d      \"%s\"";
    for (const auto& [no, name] : items) {
        const int at = list->AddString(Format(form, no, name.c_str()));
        list->SetItemData(at, no);
    }
    list->SetCurSel(hadSelection ? FindItem(selectedNo) : -1);
}

int CParamPage::FindItem(int no) const {
    const auto* list = GetControl<CComboBox>(kIdParamList);
    for (int i = 0; list && i < list->GetCount(); ++i)
        if (list->GetItemData(i) == no) return i;
    return -1;
}

int CParamPage::SelectedNo() const {
    const auto* list = GetControl<CComboBox>(kIdParamList);
    const int sel = list ? list->GetCurSel() : -1;
    return sel >= 0 ? static_cast<int>(list->GetItemData(sel)) : -1;
}

bool CParamPage::SetExists(int no) const { return m_structure && OpsOf(m_row.kind).exists(*m_structure, no); }

void CParamPage::SetDialogData() {
    if (!m_structure) return;
    const int no = SelectedNo();
    if (no < 0) return;
    if (SetExists(no)) LoadSet(no);
    UpdateData(false);
}

void CParamPage::OnNext() {
    if (!m_structure || !UpdateData(true)) return;
    m_no = OpsOf(m_row.kind).firstFree(*m_structure);
    UpdateData(false);
}

bool CParamPage::CheckTyped() {
    for (const auto& [id, text] : TypedTexts())
        if (text->find_first_of(",\"\r\n") != std::string::npos) {
            MessageBox(kPromptParamText, "", MB_OK | MB_ICONWARNING);
            if (CWnd* c = GetDlgItem(id)) c->SetFocus();
            return false;
        }
    if (m_name.find_first_of("\"\r\n") != std::string::npos) {
        MessageBox(kPromptParamName, "", MB_OK | MB_ICONWARNING);
        if (CWnd* c = GetDlgItem(kIdParamName)) c->SetFocus();
        return false;
    }
    return true;
}

void CParamPage::OnApplyData() {
    if (!m_structure) return;
    if (!BeforeApply() || !UpdateData(true) || !CheckTyped()) return;
    const bool replace = SetExists(m_no);
    if (replace) {
        const std::string word = m_row.wording == ParamWording::Material ? "material" : "parameter set";
        if (m_structure->GetConsistStatus() < 0) {
            if (!Ask(Format("Replace existing %s?", word.c_str()))) return;
        } else if (m_structure->AnyResults(1, 0, 0)) {
            if (!Ask(Format("Replace existing %s?\r\nNon-consistent results will be deleted!", word.c_str()))) return;
        }
    }
    m_lastLine = ComposeLine();
    const int result = m_structure->CommandConvert(&m_lastLine, nullptr, 1);
    m_structure->ResetErrCount();
    if (result >= -1) {
        if (replace) m_structure->DeleteNonConsistResults(1, m_row.resultLevel, nullptr);
        m_structure->RecalcConnectedCharts(1, nullptr);
    }
    FillItemList();
    if (auto* list = GetControl<CComboBox>(kIdParamList)) list->SetCurSel(FindItem(m_no));
}

void CParamPage::OnRemove() {
    auto* list = GetControl<CComboBox>(kIdParamList);
    if (!m_structure || !list || list->GetCount() == 0) return;
    const int sel = list->GetCurSel();
    if (sel < 0) return;
    if (m_structure->GetConsistStatus() >= 0 && m_structure->AnyResults(1, 0, 0)) {
        const char* what = m_row.wording == ParamWording::Material       ? "material"
                           : m_row.wording == ParamWording::ParamCapital ? "Parameter set"
                                                                         : "parameter set";
        if (!Ask(Format("Delete %s?\r\nNon-consistent results will be deleted!", what))) return;
    }
    OpsOf(m_row.kind).remove(*m_structure, static_cast<int>(list->GetItemData(sel)));
    m_structure->DeleteNonConsistResults(1, m_row.resultLevel, nullptr);
    if (m_row.chartsAfterDelete) m_structure->RecalcConnectedCharts(1, nullptr);
    list->DeleteString(sel);
    list->SetCurSel(sel < list->GetCount() ? sel : sel - 1);
    FillItemList();
    SetDialogData();
}

int CParamPage::DataModified() {
    const auto* list = GetControl<CComboBox>(kIdParamList);
    if (!m_structure || !list || list->GetCount() == 0) return 0;
    // A field that does not read is an edit the set does not hold.
    if (!UpdateData(true)) return 1;
    const int no = SelectedNo();
    if (no < 0 || !SetExists(no) || no != m_no) return 1;
    std::vector<std::pair<int, std::string>> items;
    OpsOf(m_row.kind).items(*m_structure, items);
    for (const auto& [n, name] : items)
        if (n == no) {
            if (name != m_name) return 1;
            break;
        }
    return DiffersFromSet(no) ? 1 : 0;
}

bool CParamPage::OnKillActive() {
    // A field that does not read keeps the page with its one message, as the framework does.
    if (!UpdateData(true)) return false;
    if (m_structure && DataModified()) {
        if (Ask("You have modified data in dialog but not pressed 'Apply'!\r\nModifications will be discarded\r\n"
                "Do you wish to apply data now?"))
            OnApplyData();
        else
            SetDialogData();
    }
    return CPropertyPage::OnKillActive();
}

void CParamPage::PrepareForCancel() {
    m_snapshot = std::make_unique<Snapshot>();
    Snapshot& s = *m_snapshot;
    const CStructure& m = *m_structure;
    if (m_row.restore & kRestoreSect) s.sect = CopyList(*m.GetSectDesParList());
    if (m_row.restore & kRestoreConcrMat) s.concrMat = CopyList(*m.GetConcrMatParList());
    if (m_row.restore & kRestoreReinfMat) s.reinfMat = CopyList(*m.GetReinfMatParList());
    if (m_row.restore & kRestorePrestMat) s.prestMat = CopyList(*m.GetPrestMatParList());
    if (m_row.restore & kRestoreConcrDes) s.concrDes = CopyList(*m.GetConcrDesParList());
    if (m_row.restore & kRestoreReinfDes) s.reinfDes = CopyList(*m.GetReinfDesParList());
    if (m_row.restore & kRestorePrestDes) s.prestDes = CopyList(*m.GetPrestDesParList());
}

bool CParamPage::OnApply() {
    m_snapshot.reset();
    return true;
}

void CParamPage::OnReset() {
    if (!m_snapshot || !m_structure) return;
    Snapshot& s = *m_snapshot;
    CStructure& m = *m_structure;
    // In this order: section, concrete, reinforcement, prestressing.
    RestoreList(*m.GetSectDesParList(), s.sect);
    RestoreList(*m.GetConcrMatParList(), s.concrMat);
    RestoreList(*m.GetConcrDesParList(), s.concrDes);
    RestoreList(*m.GetReinfMatParList(), s.reinfMat);
    RestoreList(*m.GetReinfDesParList(), s.reinfDes);
    RestoreList(*m.GetPrestMatParList(), s.prestMat);
    RestoreList(*m.GetPrestDesParList(), s.prestDes);
    m_snapshot.reset();
}

}  // namespace vx
