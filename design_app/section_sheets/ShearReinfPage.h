#pragma once
// CGenShearPage (template 184): the "Shear reinforcement" page of the reinforcement sheet, which
// edits the stirrups of the sheet's key section (the cross-section window's working copy). The
// page shows one stirrup at a time; its path is walked point by point around the section outline
// in a working list of point records, its candidate types come from the shear reinforcement types
// dialog, and its end hooks from CShearReinfEndDlg (template 211). Apply turns the page into the
// SHRE, SHREAS and SHREPT lines a command file would hold and runs them through the interpreter on
// the working copy, all lines or none; what no line carries (bend diameters, ends, the fifth value
// of a point) is then set on the stirrup the lines made. CShearReinfPropDlg (template 215) shows
// the length, weight and areas of the current stirrup.
//
// The stirrups live in the key section's list; the page owns only its working path and its copies
// of the candidate types.
#include <memory>
#include <string>
#include <vector>

#include "design/ShearReinf.h"
#include "design_app/reinforcement_sheet/ReinfSheetPage.h"
#include "geometry/KeySection.h"
#include "platform/ui/Dialog.h"

namespace vx {

// The end hooks of a stirrup: both ends' kind, angle and direction, whether end 2 is made like
// end 1, and the bend diameter of the hooks (mode 0 the default, 1 the diameter given).
class CShearReinfEndDlg : public CDialog {
public:
    static constexpr int kTemplateId = 211;
    enum : int {
        kIdEnd1Marker = 1674,
        kIdEnd1Hook = 1675,
        kIdEnd1Angle = 1667,
        kIdEnd1Normal = 1682,
        kIdEnd1Reverse = 1668,
        kIdEnd2Marker = 1366,
        kIdEnd2Hook = 1367,
        kIdEnd2Angle = 1671,
        kIdEnd2Normal = 1387,
        kIdEnd2Reverse = 1670,
        kIdSameType = 1683,
        kIdDefaultDiam = 1684,
        kIdSpecifyDiam = 1685,
        kIdDiameter = 1669,
        kIdDiamUnit = 1017,
    };
    static const DlgTemplate& Template();
    explicit CShearReinfEndDlg(CWnd* parent = nullptr);

    int m_nEnd1Type = 0, m_nEnd1Angle = 180, m_nEnd1Dir = 0;
    int m_nEnd2Type = 0, m_nEnd2Angle = 180, m_nEnd2Dir = 0;
    int m_bSameType = 1;
    int m_nDiamMode = 0;
    int m_nDiameter = 0;  // mm
    int m_bChanged = 0;

protected:
    bool OnInitDialog() override;
    void DoDataExchange(CDataExchange& dx) override;
    bool OnCommand(int id, unsigned code) override;

private:
    void OnSameTypeForBothEnds();
    void OnSelchangeEndAngle(int id);
    void EnableDiameter();
    void EnableItem(int id, bool on);
};

// The computed properties of one stirrup (none: empty fields).
class CShearReinfPropDlg : public CDialog {
public:
    static constexpr int kTemplateId = 215;
    enum : int { kIdLength = 1698, kIdBarArea = 1699, kIdWeight = 1700, kIdArea = 1376, kIdHelp = 1730 };
    static const DlgTemplate& Template();
    explicit CShearReinfPropDlg(CWnd* parent = nullptr);

    CShearReinf* m_pShearReinf = nullptr;  // not owned

protected:
    bool OnInitDialog() override;
};

class CGenShearPage : public CReinfSheetPage {
public:
    static constexpr int kTemplateId = 184, kCaptionId = 62490;
    static constexpr unsigned kHelpContext = 184;
    enum : int {
        kIdStirrupList = 1287,
        kIdRemove = 1035,
        kIdNo = 1007,
        kIdFirstFree = 1382,
        kIdName = 1316,
        kIdKindA = 1324,
        kIdKindB = 1364,
        kIdKindC = 1365,
        kIdKindRadius = 1325,
        kIdLocationGroup = 1349,
        kIdPointLabel = 1301,
        kIdPoint = 1293,
        kIdC1Label = 1081,
        kIdC1 = 1085,
        kIdC2Label = 1302,
        kIdC2 = 1295,
        kIdC2Unit = 1018,
        kIdInsert = 1033,
        kIdModify = 1071,
        kIdDelete = 1315,
        kIdDeleteAll = 1405,
        kIdPointList = 1310,
        kIdBendDefault = 1319,
        kIdBendSpecify = 1320,
        kIdRb = 1303,
        kIdMaterialList = 1336,
        kIdDesParList = 1337,
        kIdTypeList = 1297,
        kIdModifyList = 1298,
        kIdLockType = 1366,
        kIdEndHooks = 1686,
        kIdProperties = 1664,
        kIdApply = 1252,
    };
    // Strings of the checks and questions.
    enum : int {
        kStrGeometry = 41115,
        kStrNoPoint = 41120,
        kStrNoPointFor = 41121,
        kStrNoTypes = 41132,
        kStrReplace = 42004,
        kStrSamePlace = 42012,
        kStrTitle = 128,
    };
    using Record = CShearReinf::Definition;

    static const DlgTemplate& Template();
    CGenShearPage();
    ~CGenShearPage() override;

    // ---- State the sheet, the window and the tests read
    CShearReinf* GetCurrent() const { return m_pCurrent; }
    const std::vector<Record>& GetWorkingPath() const { return m_Path; }
    const CShearReinf::TypeList& GetTypeList() const { return m_TypeList; }
    int IsPageModified() const { return m_bModified; }
    // The end values as the page holds them.
    int GetEndBendDiam() const { return m_nEndBendDiam; }
    // The lines the last Apply ran (empty before any).
    const std::string& GetLastLines() const { return m_lastLines; }

    // ---- Commands (also reached through the controls)
    bool OnApplyShearReinf();
    void OnRemove();
    void OnFirstFreeNo();
    void OnSelchangeShearReinfList();
    void OnInsertPoint();
    void OnModifyPoint();
    void OnDeletePoint();
    void OnDeleteAllPoints();
    void OnSelchangePointList();
    void OnKind(int kind);
    void OnSelchangeTypeList();
    void OnLockType();
    void OnModifyTypeList();
    void OnEndHooks();
    void OnProperties();
    bool IsModified();

protected:
    bool OnInitDialog() override;
    void DoDataExchange(CDataExchange& dx) override;
    bool OnSetActive() override;
    bool OnKillActive() override;
    bool OnApply() override;
    void ForgetSelection() override { m_pCurrent = nullptr; }
    bool OnCommand(int id, unsigned code) override;

private:
    void LoadShearReinf();
    void FillShearReinfList();
    void FillParList(int id, int selectedNo);
    void FillPointList();
    void FillTypeList();
    void MarkSelectedPoint();
    void ShowKindControls();
    Record MakeRecord() const;
    std::unique_ptr<CShearReinf> CreateFromInput();
    // Runs the stirrup's lines on the working copy; null (the list as it was) when a line is refused.
    CShearReinf* RunLines(const CShearReinf& made, std::unique_ptr<CShearReinf> replaced, size_t replacedAt);
    void InsertShearReinf(std::unique_ptr<CShearReinf> s);
    int SelectedPointLine() const;
    void ShowItem(int id, bool show);
    void Exclaim(const std::string& text);

    CKeySection::ShearReinfList* m_pList = nullptr;

    // Fields of the controls.
    int m_nNo = 1;
    std::string m_strName;
    double m_dPoint = 1.0;
    double m_dC1 = 40.0, m_dC2 = 40.0;  // mm; C1 is the radius for the radius kind
    int m_nKind = 0;
    int m_nBendMode = 0;
    double m_dRb = 50.0;  // mm
    int m_bLockType = 0;
    int m_nTypeNo = -1;

    // Values without controls.
    int m_nEndBendDiam = 0;
    int m_bEnd2EqEnd1 = 1;
    int m_nEnd1Type = 1, m_nEnd1Angle = 180, m_nEnd1Dir = 0;
    int m_nEnd2Type = 1, m_nEnd2Angle = 180, m_nEnd2Dir = 0;
    double m_dSavedC1 = 40.0, m_dSavedC2 = 40.0, m_dSavedRadius = 100.0;
    int m_bModified = 0;
    CShearReinf* m_pCurrent = nullptr;
    std::vector<Record> m_Path;
    CShearReinf::TypeList m_TypeList;
    std::string m_lastLines;
};

}  // namespace vx
