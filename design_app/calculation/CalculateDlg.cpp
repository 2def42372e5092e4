// The run dialog. Protocol:
// 1. OnInitDialog: without a model or its setup list the dialog ends as cancelled; else one line
//    per setup in list order, the setup number as item data, the first line selected.
// 2. Every selection change sets "Calculate!" (UpdateCalculateButton): enabled while a line is
//    selected.
// 3. "Calculate!" (OnOK): the selected setups run in list order (CalculateSelectedSetups), sharing
//    one done flag; when no setup designed a section the user is told so; the dialog ends with OK.
//    "Close" ends it with Cancel and runs nothing.
#include "design_app/calculation/CalculateDlg.h"

#include "design/DesignSetup.h"
#include "model/Structure.h"
#include "platform/Format.h"
#include "platform/MessageBox.h"
#include "platform/Progress.h"

namespace vx {

namespace {

using C = CCalculateDlg;

constexpr DlgControl kControls[] = {
    {IDC_STATIC, CtlKind::Static, "Available design calculation setup(s)", 0, {7, 7, 180, 8}, 0},
    {C::kIdList, CtlKind::ListBox, "", 0, {7, 18, 190, 110}, CS_EXTENDEDSEL | CS_BORDER | CS_TABSTOP},
    {IDOK, CtlKind::PushButton, "Calculate!", 0, {205, 18, 55, 14}, CS_DEFAULT | CS_TABSTOP},
    {IDCANCEL, CtlKind::PushButton, "Close", 0, {205, 36, 55, 14}, CS_TABSTOP},
};

constexpr DlgTemplate kTemplate = {
    C::kTemplateId, 267, 135, "Run design calculations", 0, DS_MODALFRAME | DS_CAPTION | DS_SYSMENU, kControls};

// The program's name, the caption of its boxes.
constexpr const char* kProgramName = "VexaDesign";

}  // namespace

const DlgTemplate& CCalculateDlg::Template() { return kTemplate; }

CCalculateDlg::CCalculateDlg(CWnd* parent) : CDialog(kTemplate, parent) {}

bool CCalculateDlg::OnInitDialog() {
    CDialog::OnInitDialog();
    auto* setups = m_pStructure ? m_pStructure->GetDesignSetupList() : nullptr;
    auto* list = GetControl<CListBox>(kIdList);
    if (!setups || !list) {
        EndDialog(IDCANCEL);
        return true;
    }
    list->ResetContent();
    for (CDesignSetup* setup : *setups) {
        if (!setup) continue;
        const int at = list->AddString(Format(kLineFormat, setup->GetNo(), setup->GetName().c_str()));
        list->SetItemData(at, setup->GetNo());
    }
    if (list->GetCount() > 0) list->SetSel(0);
    UpdateCalculateButton();
    return true;
}

bool CCalculateDlg::OnCommand(int id, unsigned code) {
    if (id == kIdList && code == LBN_SELCHANGE) {
        UpdateCalculateButton();
        return true;
    }
    return CDialog::OnCommand(id, code);
}

void CCalculateDlg::UpdateCalculateButton() {
    const auto* list = GetControl<CListBox>(kIdList);
    if (CWnd* ok = GetDlgItem(IDOK)) ok->EnableWindow(list && list->GetSelCount() > 0);
}

void CCalculateDlg::OnOK() {
    const auto* list = GetControl<CListBox>(kIdList);
    // Enter presses the default button even while it is greyed: nothing selected runs nothing.
    if (!list || list->GetSelCount() == 0) return;
    CalculateSelectedSetups();
    EndDialog(IDOK);
}

void CCalculateDlg::CalculateSelectedSetups() {
    const auto* list = GetControl<CListBox>(kIdList);
    if (!m_pStructure || !list) return;
    int done = 0;
    std::string setups;
    {
        CWaitCursor wait;
        // The model brought up to date first, as a command file's design run does, so that the
        // sections designed are those the model's geometry gives now.
        m_pStructure->ReCalcAllRoadProfiles();
        m_pStructure->ReCalcAllKeySections(0);
        m_pStructure->ReCalcAllNodesOnRefLines(-1);
        m_pStructure->ReCalcAllModelDependencies();
        m_pStructure->UpdatePointers();
        // A failing setup does not stop the others; the calculation reports its own faults.
        for (int i = 0; i < list->GetCount(); ++i)
            if (list->GetSel(i)) {
                const int no = static_cast<int>(list->GetItemData(i));
                m_pStructure->CalculateDesignSetup(no, 0, &done, this, nullptr);
                setups += (setups.empty() ? "" : ", ") + std::to_string(no);
            }
    }
    m_summary = Format(done ? "Design calculation done: setup %s" : "Design calculation: nothing to process in setup %s",
                       setups.c_str());
    if (done == 0) MessageBox(kNothingToProcess, kProgramName, MB_OK | MB_ICONINFORMATION);
}

int OpenCalculateDlg(CStructure* structure, std::string* ran) {
    CCalculateDlg dlg;
    dlg.m_pStructure = structure;
    const int result = dlg.DoModal();
    if (ran) *ran = dlg.m_summary;
    return result;
}

}  // namespace vx
