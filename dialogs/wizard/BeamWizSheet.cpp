// The beam wizard's calculation:
// 1. Calculate refuses without a project, and with a message on a project whose concrete code
//    the scripts do not fit (they would empty it first and then fail half-way).
// 2. The warning level goes to 0 (no data check) for the run and back to what it was on every
//    way out (LevelGuard).
// 3. The steps run in order, each its own text, and the first that fails ends the run; what the
//    earlier steps wrote stays in the project.
// 4. Texts that a step also stores under its group (SetASCIICommand) run with storing off, so
//    each line stands once in its group.
// 5. The project's derived data are rebuilt, then the run step solves, combines and designs.
#include "dialogs/wizard/BeamWizSheet.h"

#include "design/MatPar.h"
#include "dialogs/common/ListingDlg.h"
#include "dialogs/wizard/BeamWizScript.h"
#include "dialogs/wizard/BeamWizSummary.h"
#include "model/Structure.h"
#include "platform/Format.h"
#include "platform/MessageBox.h"
#include "platform/Progress.h"
#include "platform/TextFile.h"

namespace vx {

namespace {

constexpr const char* kCaption = "Beam wizard";

// Groups of the project's stored command texts that the wizard writes itself.
enum : int {
    kNodesText = 1001,
    kElementsText = 1002,
    kSupportsText = 1003,
    kSpringsText = 1006,
    kDesignSectionsText = 1007,
    kLoadsText = 1101,
    kLoadcombsText = 1301,
};

// Yes ends the run.
bool Terminate(const char* question) { return MessageBox(question, kCaption, MB_YESNO | MB_ICONINFORMATION) == IDYES; }

}  // namespace

CBeamWizSheet::CBeamWizSheet(CStructure* structure, CWnd* parent)
    : CPropertySheet("Beam Wizard", parent), m_structure(structure) {
    SetWizardMode();
    for (CPropertyPage* page :
         std::initializer_list<CPropertyPage*>{&m_page0, &m_page1, &m_page2, &m_page3, &m_page4, &m_page5, &m_page6})
        AddPage(page);
}

int CBeamWizSheet::Finish() {
    if (!m_structure) return 0;
    if (AnyModifications()) {
        const int answer = MessageBox(kAskToInclude, kCaption, MB_YESNOCANCEL | MB_ICONQUESTION);
        if (answer == IDCANCEL) return 0;
        if (answer == IDYES && Calculate() != 1) return 0;
    }
    if (m_structure->ActiveApp() == 2) m_structure->DeleteAllNegativeElements();
    return 1;
}

int CBeamWizSheet::LoadInputFile(const std::string& path) {
    std::string text;
    if (!ReadTextFile(path, text)) {
        MessageBox(kCannotOpen, "", MB_OK);
        return 0;
    }
    // Each line read marks the page it sets.
    auto marked = [](void* self, int line) {
        auto* sheet = static_cast<CBeamWizSheet*>(self);
        const int page = line <= 3 ? line + 1 : line <= 11 ? 5 : 6;
        sheet->GetPage(page)->SetModified(true);
    };
    int badLine = 0;
    std::string why;
    const int whole = ReadBeamWizText(text, m_input, badLine, why, marked, this);
    if (badLine > 0) MessageBox(Format(kBadFileLine, path.c_str(), badLine, why.c_str()), kCaption, MB_OK);
    if (CPropertyPage* active = GetActivePage(); active && active->IsWindow()) active->UpdateData(false);
    return whole;
}

bool CBeamWizSheet::SaveInputFile(const std::string& path) {
    if (WriteTextFile(path, BeamWizFileText(m_input))) return true;
    MessageBox(Format("%s\n%s", kCannotOpen, path.c_str()), "", MB_OK);
    return false;
}

void CBeamWizSheet::ViewResults() {
    std::string text;
    {
        CWaitCursor wait;
        text = BeamWizSummary(m_input, m_structure);
    }
    CListingDlg dlg(this);
    dlg.SetText(text);
    dlg.DoModal();
}

int CBeamWizSheet::GetPageIndex(const CPropertyPage* page) const {
    for (int i = 0; i < GetPageCount(); ++i)
        if (GetPage(i) == page) return i;
    return -1;
}

int CBeamWizSheet::AnyModifications() const {
    for (int i = 1; i < GetPageCount(); ++i)
        if (GetPage(i)->IsModified()) return 1;
    return 0;
}

void CBeamWizSheet::SetNoModifications() {
    for (int i = 1; i < GetPageCount(); ++i) GetPage(i)->SetModified(false);
}

int CBeamWizSheet::RunText(const std::string& text) {
    m_ran.push_back(text);
    return m_structure->CommandConvert(&text, nullptr, 1, 0) >= -1 ? 1 : 0;
}

int CBeamWizSheet::LoadClearInput() { return RunText(CBeamWizScript(m_input).Clear()); }

int CBeamWizSheet::LoadSectionInput() { return RunText(CBeamWizScript(m_input).Section()); }

int CBeamWizSheet::LoadReinfInput() {
    const CConcrMatPar* concrete = m_structure->GetConcrMatParPtr(1);
    if (m_input.minReinf && !concrete) return 0;
    const BeamWizReinf r = CBeamWizScript(m_input).Reinf(concrete ? concrete->GetFtk() : 0.0);
    if (r.widthTooSmall &&
        Terminate("Section width too small for specified concrete cover and bar diameter!\nTerminate calculations?"))
        return 0;
    if (r.noRoomForMinimum && Terminate("Not enough space for minimum reinforcement!\nTerminate calculations?"))
        return 0;
    return RunText(r.text);
}

int CBeamWizSheet::LoadSystemInput() {
    const BeamWizSystem s = CBeamWizScript(m_input).System();
    m_structure->SetASCIICommand(kNodesText, s.nodes);
    m_structure->SetASCIICommand(kSupportsText, s.supports);
    m_structure->SetASCIICommand(kElementsText, s.elements);
    m_structure->SetASCIICommand(kSpringsText, s.springs);
    m_structure->SetASCIICommand(kDesignSectionsText, s.sections);
    return RunText(s.All());
}

int CBeamWizSheet::LoadStdLoadInput() {
    const std::string text = CBeamWizScript(m_input).StdLoads();
    m_structure->SetASCIICommand(kLoadsText, text);
    return RunText(text);
}

int CBeamWizSheet::LoadAddLoadInput() {
    if (!m_structure->GetElementList()) return 0;
    const std::string text = CBeamWizScript(m_input).AddLoads();
    std::string stored;
    m_structure->GetASCIICommand(kLoadsText, &stored);
    m_structure->SetASCIICommand(kLoadsText, stored + text);
    return RunText(text);
}

int CBeamWizSheet::LoadLoadcombInput() {
    const std::string text = CBeamWizScript(m_input).Loadcombs();
    m_structure->SetASCIICommand(kLoadcombsText, text);
    return RunText(text);
}

int CBeamWizSheet::LoadDesignParamInput() {
    const CConcrMatPar* concrete = m_structure->GetConcrMatParPtr(1);
    if (!concrete) return 0;
    return RunText(CBeamWizScript(m_input).DesignParams(concrete->GetEpscu()));
}

int CBeamWizSheet::LoadDesignSetupInput() { return RunText(CBeamWizScript(m_input).DesignSetup()); }

int CBeamWizSheet::LoadRunInput() { return RunText(CBeamWizScript(m_input).Run()); }

int CBeamWizSheet::Calculate() {
    if (!m_structure) return 0;
    m_ran.clear();
    if (!FitsCode(m_structure->GetConcrCode())) {
        MessageBox(kWrongCode, kCaption, MB_OK | MB_ICONINFORMATION);
        return 0;
    }
    struct LevelGuard {
        CStructure* s;
        int was;
        ~LevelGuard() { s->SetWarnLevel(was); }
    } guard{m_structure, m_structure->GetWarnLevel()};
    m_structure->SetWarnLevel(0);
    using Step = int (CBeamWizSheet::*)();
    static constexpr Step kSteps[] = {
        &CBeamWizSheet::LoadClearInput,    &CBeamWizSheet::LoadSectionInput,     &CBeamWizSheet::LoadReinfInput,
        &CBeamWizSheet::LoadSystemInput,   &CBeamWizSheet::LoadStdLoadInput,     &CBeamWizSheet::LoadAddLoadInput,
        &CBeamWizSheet::LoadLoadcombInput, &CBeamWizSheet::LoadDesignParamInput, &CBeamWizSheet::LoadDesignSetupInput,
    };
    for (Step step : kSteps)
        if (!(this->*step)()) return 0;
    m_structure->ReCalcAllKeySections(0);
    m_structure->ReCalcAllNodesOnRefLines(-1);
    m_structure->UpdatePointers();
    if (!LoadRunInput()) return 0;
    SetNoModifications();
    m_structure->ResetErrCount();
    return 1;
}

}  // namespace vx
