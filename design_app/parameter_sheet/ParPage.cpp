// The steps every parameter page shares (see ParPage.h), on one half of a page.
#include "design_app/parameter_sheet/ParPage.h"

#include "design/MatPar.h"
#include "design_app/parameter_sheet/ParamSheet.h"
#include "model/Id.h"
#include "model/Structure.h"
#include "platform/Format.h"
#include "platform/MessageBox.h"
#include "platform/StringTable.h"
#include "platform/ui/Menu.h"

namespace vx::design {

namespace {
constexpr int kStrTitle = 128;
}

CParPage::CParPage(const DlgTemplate& tpl, int halves) : CPropertyPage(tpl), m_halfCount(halves) {}

int CParPage::Box(const std::string& text, unsigned style) { return MessageBox(text, LoadResourceString(kStrTitle), style); }

// Always returns false, so that a page's check can show the message and refuse in one return
// statement.
bool CParPage::RefuseValues() {
    Box(kAllPositive, MB_OK | MB_ICONERROR);
    return false;
}

// The first pass gives each half its list and current set, and the second fills the boxes from
// them. If the sheet is not a CParamSheet, there is no structure, no list is made and each half is
// cleared.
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

// Each entry carries its set's number as item data, so later lookups don't depend on positions.
// half.current is dereferenced here and must be valid or null, never an erased set.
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

// Without a selection, or when the number is no longer in the list, the page stays as it is.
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

// Reads the controls first, or the write afterwards would replace newly typed values with old
// field contents.
void CParPage::OnFirstFreeNo(int h) {
    if (!UpdateData(true) || !m_halves[h].list) return;
    NumberMember(h) = m_halves[h].list->FirstFreeNo();
    WriteControls();
}

// Every question and check comes before the first change to the list, so a refusal or a "no"
// leaves the model as it was. The number is valid only after CheckParValues has read it.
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
        // The old set goes before the new one is inserted, so the list never holds two sets with
        // one number. The current pointer may refer to the erased set and is dropped at once.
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

// The box still shows the old entries until FillParList runs, so the count and the next number are
// taken from it before that.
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
    // After the last set is gone the other fields keep its values, and the number moves to the
    // first free one, ready for a new "Apply!".
    if (count == 1) {
        NumberMember(h) = half.list->FirstFreeNo();
        FillParList(h);
        WriteControls();
        return;
    }
    // The following entry becomes current, and the first one when the last was removed: from 1, 3,
    // 7, removing 3 selects 7 and removing 7 selects 1.
    const int next = sel + 1 < count ? static_cast<int>(box->GetItemData(sel + 1)) : static_cast<int>(box->GetItemData(0));
    half.current = half.list->Find(next);
    FillParList(h);
    ShowParSet(h);
    WriteControls();
}

// The id names the structure at level 1 and the set at level 2; the half's code tells which kind
// of set it is. Ownership passes to the sheet, which later saves or cancels the recorded changes.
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

// The template id serves as the help topic, 203 for the concrete design page. F1 with a modifier
// goes to the base class.
void CParPage::OnKeyDown(unsigned vk, unsigned modifiers) {
    if (vk == VK_F1 && modifiers == 0) {
        ShowHelp(static_cast<unsigned>(GetTemplate().id));
        return;
    }
    CPropertyPage::OnKeyDown(vk, modifiers);
}

}  // namespace vx::design
