// The parameter sheet, and the page steps its pages share (ParPage.h).
// The sheet's run:
// 1. InitSheet: the busy state of the model database noted (when the model has one) and a deep
//    copy of each of the seven set lists made.
// 2. The pages change the lists and hand the sheet a change for every set they write, replace or
//    remove (RecordChange): asked of the model first, then merged with an earlier change of the
//    same set so that each set has at most one.
// 3. OK (every shown page's OnApply): SaveChanges reports each change to the model and deletes
//    the results of every key section that uses the changed set (all calculation results for a
//    concrete set, the section results otherwise); then the copies go.
// 4. Cancel (every shown page's OnReset): CancelChanges empties the seven lists and puts the
//    copies in their place; nothing is reported and the busy state is put back.
// Only the first OK or Cancel does its work; a sheet destroyed without either frees its copies.
#include "design_app/parameter_sheet/ParamSheet.h"

#include "design/DesPar.h"
#include "design/MatPar.h"
#include "design/PrestGroup.h"
#include "design/ReinfGroup.h"
#include "design_app/section_window/SectionDesignDlg.h"
#include "geometry/KeySection.h"
#include "geometry/RefLine.h"
#include "model/Id.h"
#include "model/Structure.h"
#include "persistence/base/VexaBase.h"
#include "platform/Format.h"
#include "platform/MessageBox.h"
#include "platform/StringTable.h"
#include "platform/ui/Menu.h"

namespace vx::design {

namespace {

constexpr int kDesignProgram = 1;
constexpr int kConcrMat = 110, kReinfMat = 120, kPrestMat = 130, kConcrDes = 140, kReinfDes = 150, kPrestDes = 160,
              kSectDes = 170;

// Whether the key section uses set `no` of the kind `code`.
bool Uses(CKeySection& ks, int code, int no) {
    switch (code) {
    case kConcrMat: return ks.GetMatParNo() == no;
    case kConcrDes: return ks.GetDesParNo() == no;
    case kSectDes: return ks.GetSectDesParNo() == no;
    case kReinfMat:
    case kReinfDes:
        for (const auto& g : *ks.GetReinfGroupList())
            if ((code == kReinfMat ? g->GetReinfMatParNo() : g->GetReinfDesParNo()) == no) return true;
        return false;
    case kPrestMat:
    case kPrestDes:
        for (const auto& g : *ks.GetPrestGroupList())
            if ((code == kPrestMat ? g->GetPrestMatParNo() : g->GetPrestDesParNo()) == no) return true;
        return false;
    default: return false;
    }
}

template <class T> std::unique_ptr<ObjList<T>> NewList() { return std::make_unique<ObjList<T>>(); }

// The model's list of a kind replaced by its copy; the sets of the list it had are deleted.
template <class T, class Setter>
void PutBack(std::unique_ptr<ObjList<T>>& backup, Setter set) {
    if (!backup) return;
    std::unique_ptr<ObjList<T>> old = set(std::move(backup));
    (void)old;
}

}  // namespace

CParamSheet::CParamSheet(unsigned captionId, CWnd* parent, unsigned firstPage, int kind)
    : CParamSheet(LoadResourceString(static_cast<int>(captionId)), parent, firstPage, kind) {}

CParamSheet::CParamSheet(const std::string& caption, CWnd* parent, unsigned firstPage, int kind)
    : CPropertySheet(caption, parent, static_cast<int>(firstPage)), m_pParentWnd(parent) {
    m_Changes.reserve(10);
    if (kind == kMaterials) {
        AddPage(&m_ConcrMatPage);
        AddPage(&m_ReinfPrestMatPage);
    } else if (kind == kDesignParameters) {
        AddPage(&m_SectDesPage);
        AddPage(&m_ConcrDesPage);
        AddPage(&m_ReinfDesPage);
        AddPage(&m_PrestDesPage);
    }
}

CParamSheet::~CParamSheet() { FreeBackups(); }

void CParamSheet::FreeBackups() {
    m_ConcrMatBackup.reset();
    m_ReinfMatBackup.reset();
    m_PrestMatBackup.reset();
    m_ConcrDesBackup.reset();
    m_ReinfDesBackup.reset();
    m_PrestDesBackup.reset();
    m_SectDesBackup.reset();
}

void CParamSheet::InitSheet(int ownerTracking) {
    m_bOwnerTracking = ownerTracking;
    if (!m_pStructure) return;
    if (CVexaBase* base = m_pStructure->GetDatabasePtr()) m_bWasBusy = base->IsBusy(1, m_nBusyProgram);
    FreeBackups();
    m_ConcrMatBackup = NewList<CConcrMatPar>();
    m_pStructure->CopyConcrMatList(m_ConcrMatBackup.get());
    m_ReinfMatBackup = NewList<CReinfMatPar>();
    m_pStructure->CopyReinfMatList(m_ReinfMatBackup.get());
    m_PrestMatBackup = NewList<CPrestMatPar>();
    m_pStructure->CopyPrestMatList(m_PrestMatBackup.get());
    m_ConcrDesBackup = NewList<CConcrDesPar>();
    m_pStructure->CopyConcrDesList(m_ConcrDesBackup.get());
    m_ReinfDesBackup = NewList<CReinfDesPar>();
    m_pStructure->CopyReinfDesList(m_ReinfDesBackup.get());
    m_PrestDesBackup = NewList<CPrestDesPar>();
    m_pStructure->CopyPrestDesList(m_PrestDesBackup.get());
    m_SectDesBackup = NewList<CSectDesPar>();
    m_pStructure->CopySectDesList(m_SectDesBackup.get());
    if (m_bOwnerTracking) m_pOwnerWnd = m_pParentWnd;
    m_bDone = 0;
}

void CParamSheet::RecordChange(std::unique_ptr<CId> id) {
    if (!id || !m_bHasChangeList || !m_pStructure) return;
    int owner = 1, other = 0;
    if (!m_pStructure->CanChangesBePerformed(kDesignProgram, 4, owner, other)) return;
    CVexaBase* base = m_pStructure->GetDatabasePtr();
    if (m_Changes.empty() && base) base->SetBusy(1, owner, 1);
    auto same = m_Changes.end();
    for (auto it = m_Changes.begin(); it != m_Changes.end(); ++it)
        if ((*it)->IsEqual(id.get())) {
            same = it;
            break;
        }
    if (same == m_Changes.end()) {
        m_Changes.push_back(std::move(id));
    } else {
        const int now = id->GetAction(), before = (*same)->GetAction();
        if (now == before || (now == BASE_UPDATE && before == BASE_WRITE)) {
            // dropped: the recorded change says it already
        } else if (now == BASE_WRITE && before == BASE_DELETE) {
            (*same)->SetAction(BASE_UPDATE);  // removed and written again: replaced
        } else if (now == BASE_DELETE && before == BASE_WRITE) {
            m_Changes.erase(same);  // added and removed in one run: no change
        } else if (now == BASE_DELETE && before == BASE_UPDATE) {
            m_Changes.erase(same);
            m_Changes.push_back(std::move(id));
        } else {
            m_Changes.push_back(std::move(id));
        }
    }
    if (base) base->SetBusy(1, kDesignProgram, 1);
}

void CParamSheet::SaveChanges() {
    if (m_bDone) return;
    ReportChanges();
    FreeBackups();
    m_Changes.clear();
    m_bHasChangeList = false;
    m_bDone = 1;
}

void CParamSheet::ReportChanges() {
    if (!m_bHasChangeList || !m_pStructure || !m_pStructure->GetRefLineList()) return;
    // Every change reaches the model, whether or not a result base is open: the results live in
    // the model's result store, which DeleteConnectedResults empties.
    while (!m_Changes.empty()) {
        std::unique_ptr<CId> id = std::move(m_Changes.front());
        m_Changes.erase(m_Changes.begin());
        const int code = id->GetCode(), action = id->GetAction();
        const int no = static_cast<int>(id->GetNo(2));
        m_pStructure->AddChange(1, std::move(id));
        if (action != BASE_WRITE && action != BASE_UPDATE && action != BASE_DELETE) continue;
        if (code < kConcrMat || code > kSectDes) continue;
        for (CRefLine* line : *m_pStructure->GetRefLineList()) {
            if (!line) continue;
            for (const auto& ks : *line->GetKeySectionList()) {
                if (!ks || !Uses(*ks, code, no)) continue;
                m_pStructure->DeleteConnectedResults(0, 1, ks.get(), code == kConcrMat ? 1 : 0, 1);
                m_pStructure->RecalcConnectedCharts(0, ks.get());
            }
        }
    }
}

void CParamSheet::CancelChanges() {
    if (m_bDone) return;
    if (m_pStructure && m_ConcrMatBackup) {
        CStructure& s = *m_pStructure;
        s.EmptyConcrMatParList();
        s.EmptyReinfMatParList();
        s.EmptyPrestMatParList();
        s.EmptyConcrDesParList();
        s.EmptyReinfDesParList();
        s.EmptyPrestDesParList();
        s.EmptySectDesParList();
        PutBack(m_ConcrMatBackup, [&](auto l) { return s.SetConcrMatParList(std::move(l)); });
        PutBack(m_ReinfMatBackup, [&](auto l) { return s.SetReinfMatParList(std::move(l)); });
        PutBack(m_PrestMatBackup, [&](auto l) { return s.SetPrestMatParList(std::move(l)); });
        PutBack(m_ConcrDesBackup, [&](auto l) { return s.SetConcrDesParList(std::move(l)); });
        PutBack(m_ReinfDesBackup, [&](auto l) { return s.SetReinfDesParList(std::move(l)); });
        PutBack(m_PrestDesBackup, [&](auto l) { return s.SetPrestDesParList(std::move(l)); });
        PutBack(m_SectDesBackup, [&](auto l) { return s.SetSectDesParList(std::move(l)); });
    }
    FreeBackups();
    m_bDone = 1;
    m_Changes.clear();
    m_bHasChangeList = false;
    if (m_pStructure)
        if (CVexaBase* base = m_pStructure->GetDatabasePtr()) base->SetBusy(1, m_nBusyProgram, m_bWasBusy);
}

void CParamSheet::OnMove(int x, int y) {
    CPropertySheet::OnMove(x, y);
    // The window behind repaints the uncovered part from its stored picture.
    if (m_bOwnerTracking)
        if (auto* w = dynamic_cast<CSectionDesignDlg*>(m_pOwnerWnd)) w->SetDrawingValid();
}

void CParamSheet::OnHelp() { ShowHelp(kHelpContext); }

bool CParamSheet::OnCommand(int id, unsigned code) {
    if (id == ID_HELP) {
        OnHelp();
        return true;
    }
    return CPropertySheet::OnCommand(id, code);
}

// ---- The steps every page shares (ParPage.h), on one half of a page


namespace {
constexpr int kStrTitle = 128;
}  // namespace

CParPage::CParPage(const DlgTemplate& tpl, int halves) : CPropertyPage(tpl), m_halfCount(halves) {}

int CParPage::Box(const std::string& text, unsigned style) { return MessageBox(text, LoadResourceString(kStrTitle), style); }

bool CParPage::RefuseValues() {
    Box(kAllPositive, MB_OK | MB_ICONERROR);
    return false;
}

void CParPage::ExchangeName(CDataExchange& dx, int h, int id, std::string& name, int count) {
    if (count > 0 && !dx.Saving())
        if (auto* edit = GetControl<CEdit>(id)) edit->LimitText(count);
    DDX_Text(dx, id, name);
    const CParSetBase* shown = m_halves[h].current;
    if (count > 0 && !(shown && name == shown->GetName())) DDV_MaxChars(dx, id, name, count);
}

bool CParPage::OnInitDialog() {
    CPropertyPage::OnInitDialog();
    m_pSheet = dynamic_cast<CParamSheet*>(GetSheet());
    m_pStructure = m_pSheet ? m_pSheet->m_pStructure : nullptr;
    for (int h = 0; h < m_halfCount; ++h) {
        Half& half = m_halves[h];
        half.current = nullptr;
        half.list = m_pStructure ? MakeList(h) : nullptr;
        if (half.list && half.list->Exists() && half.list->Count() > 0) {
            half.current = half.list->At(0);
            ShowParSet(h);
        } else {
            ClearParSet(h);
        }
    }
    for (int h = 0; h < m_halfCount; ++h) {
        FillParList(h);
        if (auto* box = GetControl<CComboBox>(m_halves[h].comboId); box && box->GetCount() > 0) box->SetCurSel(0);
    }
    WriteControls();
    return true;
}

void CParPage::FillParList(int h) {
    Half& half = m_halves[h];
    auto* box = GetControl<CComboBox>(half.comboId);
    if (!box) return;
    box->ResetContent();
    if (!half.list) return;
    for (int i = 0; i < half.list->Count(); ++i) {
        const CParSetBase* set = half.list->At(i);
        const int index = box->AddString(Format(kListFormat, set->GetNo(), set->GetName().c_str()));
        box->SetItemData(index, set->GetNo());
        if (half.current && half.current->GetNo() == set->GetNo()) box->SetCurSel(index);
    }
    if (!half.current) box->SetCurSel(-1);
}

void CParPage::OnSelchangeParList(int h) {
    Half& half = m_halves[h];
    auto* box = GetControl<CComboBox>(half.comboId);
    const int sel = box ? box->GetCurSel() : -1;
    if (sel < 0 || !half.list) return;
    CParSetBase* set = half.list->Find(static_cast<int>(box->GetItemData(sel)));
    if (!set) return;
    half.current = set;
    ShowParSet(h);
}

void CParPage::OnFirstFreeNo(int h) {
    if (!UpdateData(true) || !m_halves[h].list) return;
    NumberMember(h) = m_halves[h].list->FirstFreeNo();
    WriteControls();
}

bool CParPage::OnApplyData(int h) {
    Half& half = m_halves[h];
    if (!half.list || !half.list->Exists()) return false;
    if (!ApplyPrecondition(h)) return false;
    // The check reads the controls; a field the data exchange refuses has shown its own prompt.
    if (!CheckParValues(h)) return false;
    const int no = NumberMember(h);
    int action = BASE_WRITE;
    if (CParSetBase* existing = half.list->Find(no)) {
        if (Box(kAskReplace, MB_YESNO | MB_ICONQUESTION) != IDYES) return false;
        half.list->Erase(existing);
        half.current = nullptr;
        action = BASE_UPDATE;
    }
    std::unique_ptr<CParSetBase> set = CreateParSet(h);
    if (!set) return false;
    half.current = half.list->InsertByNo(std::move(set));
    FillParList(h);
    WriteControls();
    RecordChange(h, no, action);
    return true;
}

void CParPage::OnRemove(int h) {
    Half& half = m_halves[h];
    auto* box = GetControl<CComboBox>(half.comboId);
    if (!box || box->GetCount() == 0 || !half.list) return;
    const int sel = box->GetCurSel();
    const int count = box->GetCount();
    if (sel < 0) return;
    const int no = static_cast<int>(box->GetItemData(sel));
    CParSetBase* set = half.list->Find(no);
    if (!set) return;
    RecordChange(h, no, BASE_DELETE);
    half.list->Erase(set);
    half.current = nullptr;
    if (count == 1) {
        NumberMember(h) = half.list->FirstFreeNo();
        FillParList(h);
        WriteControls();
        return;
    }
    const int next = sel + 1 < count ? static_cast<int>(box->GetItemData(sel + 1)) : static_cast<int>(box->GetItemData(0));
    half.current = half.list->Find(next);
    FillParList(h);
    ShowParSet(h);
    WriteControls();
}

void CParPage::RecordChange(int h, int no, int action) {
    if (!m_pSheet || !m_pStructure) return;
    auto id = std::make_unique<CId>();
    id->SetNo(1, m_pStructure->GetNo());
    id->SetNo(2, no);
    id->SetCode(m_halves[h].changeCode);
    id->SetAction(action);
    m_pSheet->RecordChange(std::move(id));
}

bool CParPage::OnApply() {
    if (m_pSheet) m_pSheet->SaveChanges();
    return CPropertyPage::OnApply();
}

void CParPage::OnReset() {
    if (m_pSheet) m_pSheet->CancelChanges();
    CPropertyPage::OnReset();
}

bool CParPage::OnCommand(int id, unsigned code) { return CPropertyPage::OnCommand(id, code); }

void CParPage::OnKeyDown(unsigned vk, unsigned modifiers) {
    if (vk == VK_F1 && modifiers == 0) {
        ShowHelp(static_cast<unsigned>(GetTemplate().id));
        return;
    }
    CPropertyPage::OnKeyDown(vk, modifiers);
}

}  // namespace vx::design
