// A group page's protocol:
// 1. OnInitDialog fills the reference-line list and, for it, the section list (the station of
//    each entry kept beside it); showing the page again fills them anew, so that lines and
//    sections applied meanwhile show (OnSetActive).
// 2. Typing into the text box while the results are consistent with the input asks the sheet's
//    edit question (OnTextUpdate); No undoes the keystroke, and the update that undo causes is
//    passed over (the own-undo mark).
// 3. "Insert" (OnInsert): the model must allow changes, the fields must read, the edit question
//    must pass and a line and a section must be chosen; then the page's line is appended and the
//    last lines of the text stay in sight.
// 4. "Apply" (OnApplyText): the same gates, then the page's group routine runs the text, its
//    messages show in the error dialog, and the host hears 0x432 and 0x433. Nothing is stored.
#include <cstdint>

#include "dialogs/geometry/SectGeomPages.h"
#include "dialogs/geometry/SectGeomSheet.h"
#include "geometry/KeySection.h"
#include "geometry/RefLine.h"
#include "model/Structure.h"
#include "platform/Format.h"
#include "platform/MessageBox.h"
#include "platform/Progress.h"
#include "platform/ui/Controls.h"

using namespace vx;

CSectGroupPage::CSectGroupPage(const DlgTemplate& tpl, int group) : CPropertyPage(tpl), m_group(group) {}

CSectGeomSheet* CSectGroupPage::Sheet() const { return dynamic_cast<CSectGeomSheet*>(GetSheet()); }

CStructure* CSectGroupPage::Structure() const { return Sheet() ? Sheet()->GetStructure() : nullptr; }

void CSectGroupPage::Collect() {
    UpdateData(true);
    m_text = GetDlgItemText(kIdText);
}

bool CSectGroupPage::OnInitDialog() {
    CPropertyPage::OnInitDialog();
    FillRefLines();
    UpdateData(false);
    return true;
}

bool CSectGroupPage::OnSetActive() {
    // The lines and sections may have changed since the page was last shown.
    FillRefLines();
    return true;
}

void CSectGroupPage::DoDataExchange(CDataExchange& dx) { DDX_Text(dx, kIdText, m_text); }

bool CSectGroupPage::OnCommand(int id, unsigned code) {
    if (id == kIdText && code == EN_CHANGE) {
        m_text = GetDlgItemText(kIdText);
        return true;
    }
    if (id == kIdText && code == EN_UPDATE) {
        if (m_asksEdit) OnTextUpdate();
        return true;
    }
    if (code == BN_CLICKED && id == kIdInsert) {
        OnInsert();
        return true;
    }
    if (code == BN_CLICKED && id == kIdApply) {
        OnApplyText();
        return true;
    }
    if (code == CBN_SELCHANGE && id == m_refLineId) {
        FillSections();
        return true;
    }
    if (code == CBN_SELCHANGE && id == m_sectionId) {
        OnSectionChosen();
        return true;
    }
    return CPropertyPage::OnCommand(id, code);
}

// ---- Lists

void CSectGroupPage::FillRefLines() {
    auto* list = GetControl<CComboBox>(m_refLineId);
    if (!list) return;
    list->ResetContent();
    if (CStructure* s = Structure(); s && s->GetRefLineList())
        for (CRefLine* line : *s->GetRefLineList()) {
            const int at = list->AddString(Format("%5d      %s", line->GetNo(), line->GetName().c_str()));
            list->SetItemData(at, line->GetNo());
        }
    list->SetCurSel(list->GetCount() > 0 ? 0 : -1);
    if (HasSectionList()) FillSections();
}

void CSectGroupPage::FillSections() {
    auto* list = GetControl<CComboBox>(m_sectionId);
    if (!list) return;
    list->ResetContent();
    m_stations.clear();
    const int refLine = SelectedRefLine();
    CStructure* s = Structure();
    if (CRefLine* line = s && refLine >= 0 ? s->GetRefLinePtr(refLine) : nullptr) {
        // Sections of line 0 are numbered rather than placed at stations.
        const char* format = refLine == 0 ? "%5.0lf   %-20s" : "%5.3lf   %-20s";
        for (const auto& ks : *line->GetKeySectionList()) {
            list->AddString(Format(format, ks->GetStationNo(), ks->GetName().c_str()));
            m_stations.push_back(ks->GetStationNo());
        }
    }
    list->SetCurSel(list->GetCount() > 0 ? 0 : -1);
    OnSectionChosen();
}

int CSectGroupPage::SelectedRefLine() const {
    auto* list = GetControl<CComboBox>(m_refLineId);
    const int at = list ? list->GetCurSel() : -1;
    return at < 0 ? -1 : static_cast<int>(list->GetItemData(at));
}

bool CSectGroupPage::SelectedStation(double& station) const {
    auto* list = GetControl<CComboBox>(m_sectionId);
    const int at = list ? list->GetCurSel() : -1;
    if (at < 0 || at >= static_cast<int>(m_stations.size())) return false;
    station = m_stations[static_cast<size_t>(at)];
    return true;
}

CKeySection* CSectGroupPage::SelectedSection() const {
    double station = 0.0;
    const int refLine = SelectedRefLine();
    CStructure* s = Structure();
    if (!s || refLine < 0 || !SelectedStation(station)) return nullptr;
    return s->GetKeySectionPtr(refLine, station);
}

// ---- Text, Insert and Apply

void CSectGroupPage::OnTextUpdate() {
    CSectGeomSheet* sheet = Sheet();
    if (!sheet || !sheet->CanChange()) return;
    if (m_ownUndo) {
        m_ownUndo = false;
        return;
    }
    if (Structure()->GetConsistStatus() != 1 || sheet->ConfirmInputEdit() != 1) return;
    if (auto* edit = GetControl<CEdit>(kIdText)) {
        m_ownUndo = true;
        edit->Undo();
        edit->EmptyUndoBuffer();
        // An undo that told nobody leaves no mark behind.
        m_ownUndo = false;
    }
}

void CSectGroupPage::AppendLine(const std::string& line) {
    m_text += line;
    UpdateData(false);
    if (auto* edit = GetControl<CEdit>(kIdText); edit && edit->GetLineCount() > ShownLines())
        edit->LineScroll(edit->GetLineCount() - ShownLines());
}

void CSectGroupPage::OnInsert() {
    CSectGeomSheet* sheet = Sheet();
    if (!sheet || !sheet->CanChange()) return;
    if (!UpdateData(true)) return;
    if (sheet->ConfirmInputEdit() == 1) return;
    const int refLine = SelectedRefLine();
    if (refLine < 0) return;
    double station = 0.0;
    if (HasSectionList() && !SelectedStation(station)) {
        MessageBox("No sections available or selected in the list!\nMake sure you have created the input and pressed "
                   "the Apply-button in the 'Section' page!",
                   "", MB_OK);
        return;
    }
    std::string line;
    if (ComposeLine(refLine, station, line)) AppendLine(line);
}

void CSectGroupPage::OnApplyText() {
    CSectGeomSheet* sheet = Sheet();
    if (!sheet) return;
    std::string messages;
    {
        CWaitCursor wait;
        if (!sheet->CanChange()) return;
        if (m_asksEdit && sheet->ConfirmInputEdit() == 1) return;
        m_text = GetDlgItemText(kIdText);
        sheet->ApplyGroup(m_group, &m_text, &messages);
        if (m_asksEdit) Structure()->ResetErrCount();
    }
    if (!messages.empty()) CSectGeomSheet::ShowMessages(messages);
    CWaitCursor wait;
    sheet->GetFrame()->SendHint(CSectGeomFrame::kHintSectionsRebuilt);
    sheet->GetFrame()->SendHint(CSectGeomFrame::kHintGeometryChanged);
}
