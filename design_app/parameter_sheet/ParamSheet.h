#pragma once
// CParamSheet: the design program's older sheet for the model's numbered parameter sets. Kind 1
// shows the material pages (concrete; reinforcing and prestressing steel); any other kind has no
// page yet. The pages change the model's lists at once; the sheet keeps copies of the seven lists
// to put back on Cancel and records one change per set touched (RecordChange merges repeats).
// On OK it reports every change to the model and deletes the design results that depend on a
// changed set. Calling order: construct, set m_pStructure, InitSheet, DoModal, destroy.
#include <memory>
#include <string>
#include <vector>

#include "design_app/parameter_sheet/ConcrDesParPage.h"
#include "design_app/parameter_sheet/ConcrMatParPage.h"
#include "design_app/parameter_sheet/ReinfPrestDesParPage.h"
#include "design_app/parameter_sheet/ReinfPrestMatParPage.h"
#include "design_app/parameter_sheet/SectDesParPage.h"
#include "model/ObjList.h"

class CConcrDesPar;
class CConcrMatPar;
class CId;
class CPrestDesPar;
class CPrestMatPar;
class CReinfDesPar;
class CReinfMatPar;
class CSectDesPar;

namespace vx::design {

class CParamSheet : public CPropertySheet {
public:
    static constexpr unsigned kHelpContext = 62630;
    enum Kind : int { kMaterials = 1, kDesignParameters = 2 };

    CParamSheet(unsigned captionId, CWnd* parent, unsigned firstPage, int kind);
    CParamSheet(const std::string& caption, CWnd* parent, unsigned firstPage, int kind);
    // Frees what neither OK nor Cancel freed.
    ~CParamSheet() override;

    // Copies the seven lists; `ownerTracking` only when the parent is the cross-section window.
    void InitSheet(int ownerTracking);
    // Takes the identity and merges it into the changes.
    void RecordChange(std::unique_ptr<CId> id);
    // OK: reports the changes, drops the copies. Once per run.
    void SaveChanges();
    void ReportChanges();
    // Cancel: the copies become the model's lists again; nothing is reported. Once per run.
    void CancelChanges();
    void OnHelp();

    const std::vector<std::unique_ptr<CId>>& GetChanges() const { return m_Changes; }
    int IsDone() const { return m_bDone; }
    int IsOwnerTracking() const { return m_bOwnerTracking; }

    CStructure* m_pStructure = nullptr;  // not owned; set before InitSheet
    CConcrMatParPage m_ConcrMatPage;
    CReinfPrestMatParPage m_ReinfPrestMatPage;
    CSectDesParPage m_SectDesPage;
    CConcrDesParPage m_ConcrDesPage;
    CReinfDesParPage m_ReinfDesPage;
    CPrestDesParPage m_PrestDesPage;

protected:
    void OnMove(int x, int y) override;
    bool OnCommand(int id, unsigned code) override;

private:
    void FreeBackups();

    int m_nBusyProgram = 0;
    int m_bWasBusy = 0;
    CWnd* m_pParentWnd;
    CWnd* m_pOwnerWnd = nullptr;
    int m_bOwnerTracking = 0;
    std::vector<std::unique_ptr<CId>> m_Changes;
    bool m_bHasChangeList = true;
    std::unique_ptr<ObjList<CConcrMatPar>> m_ConcrMatBackup;
    std::unique_ptr<ObjList<CReinfMatPar>> m_ReinfMatBackup;
    std::unique_ptr<ObjList<CPrestMatPar>> m_PrestMatBackup;
    std::unique_ptr<ObjList<CConcrDesPar>> m_ConcrDesBackup;
    std::unique_ptr<ObjList<CReinfDesPar>> m_ReinfDesBackup;
    std::unique_ptr<ObjList<CPrestDesPar>> m_PrestDesBackup;
    std::unique_ptr<ObjList<CSectDesPar>> m_SectDesBackup;
    int m_bDone = 0;
};

}  // namespace vx::design
