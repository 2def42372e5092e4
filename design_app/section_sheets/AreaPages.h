#pragma once
// The pages of the section-areas sheet. CSubAreaPage (template 250) outlines a sub-area from
// the key section's points, with its corners, strut angle and the stirrups of its faces;
// CShearAreaPage (177) names a shear area's sub-area and direction; CTorsionAreaPage (182) makes
// the section's one torsion area from one sub-area or the four of a box. Each shows the
// properties the class library computes in its own dialog (251, 210, 217).
//
// Every change to an area that a command file can make goes through the interpreter: Apply
// builds the area from the fields, lets the class library compute it (its messages), asks the
// page's questions and then runs the SUBAR, SHEAR or TORAR line the writer writes for that area
// on the window's working copy, all or nothing. A page never owns an area: the areas live in
// the key section's lists; the sub-area page owns only its working lists.
#include <array>
#include <string>
#include <vector>

#include "design/SubArea.h"
#include "geometry/KeySection.h"
#include "platform/ui/PropertySheet.h"

class CShearArea;
class CTorsionArea;

namespace vx {

class CSectAreaSheet;
class CSectionDesignDlg;

// What the three pages share: the sheet, the window, the questions and the runner.
class CAreaPage : public CPropertyPage {
public:
    // Strings of the questions the pages ask.
    enum : int {
        kStrTitle = 128,
        kStrApplyNow = 42014,
        kStrNoArea = 41109,
    };
    explicit CAreaPage(const DlgTemplate& tpl) : CPropertyPage(tpl) {}
    // The lines the last Apply ran (empty before any).
    const std::string& GetLastLines() const { return m_lastLines; }

protected:
    // Takes the sheet, the window and the key section (step 1 of every page's initialisation).
    void TakeSheet();
    bool OnApply() override;
    void OnReset() override;
    bool Ask(int textId);
    // Yes, No or Cancel on the apply-now question.
    int AskYesNoCancel(int textId);
    // The leave question of a page with input not applied: true for Yes.
    bool AskLeave();
    void Redraw();
    void SetUpdateLevel(int level);
    void EnableControl(int id, bool on);
    void ShowControl(int id, bool on);
    int SelectedData(int id) const;  // the chosen line's item data; -1 when none
    void SelectData(int id, int data);  // the line whose item data is `data`, no line when none
    int DesignCode() const;
    // Runs `lines` on the working copy; false (and the interpreter's messages) when refused.
    bool RunLines(const std::string& lines);
    // "%5d      %s      %s": number, type name and label.
    static std::string SubAreaLine(const CSubArea& a);
    void FillSubAreaCombo(int id);

    CSectAreaSheet* m_pSheet = nullptr;
    CSectionDesignDlg* m_pSectionWnd = nullptr;
    CKeySection* m_pKeySection = nullptr;
    std::string m_lastLines;
};

class CSubAreaPage : public CAreaPage {
public:
    static constexpr int kTemplateId = 250, kPictureId = 327;
    enum : int {
        kIdList = 1224,
        kIdID = 1239,
        kIdFirstFree = 1382,
        kIdType = 1070,
        kIdSelected = 1344,
        kIdAvailable = 1345,
        kIdAdd = 1106,
        kIdCut = 1099,
        kIdPaste = 1098,
        kIdClear = 1100,
        kIdUserCorners = 2025,
        kIdCornerA = 1393,
        kIdCornerB = 1394,
        kIdCornerC = 1395,
        kIdCornerD = 1396,
        kIdAngleOption = 1798,
        kIdAngle = 1799,
        kIdFace1 = 1372,
        kIdFace2 = 1931,
        kIdFace3 = 1937,
        kIdFace4 = 1373,
        kIdDefault1 = 1370,
        kIdDefault2 = 1371,
        kIdDefault3 = 1375,
        kIdDefault4 = 1374,
        kIdFaceLabel1 = 1411,  // the face labels, 1411 to 1414 for faces 1 to 4
        kIdPointGroup = 1415,
        kIdApply = 1252,
        kIdRemove = 1035,
        kIdProperties = 1664,
    };
    enum : int { kStrMinPoints = 41102, kStrSameArea = 41104, kStrRemoveUsers = 41105, kStrReplace = 42024 };
    static const DlgTemplate& Template();
    CSubAreaPage();

    CSubArea* GetCurSubArea() const { return m_pCurSubArea; }
    // The face lists' control, label and "Default" box of face 1 to 4.
    static int FaceListId(int face);
    static int DefaultBoxId(int face);

    // ---- Commands (also reached through the controls)
    bool OnApplyArea();
    void OnRemoveArea();
    void OnFirstFreeNo();

protected:
    bool OnInitDialog() override;
    void DoDataExchange(CDataExchange& dx) override;
    bool OnSetActive() override;
    bool OnKillActive() override;
    bool OnApply() override;
    bool OnCommand(int id, unsigned code) override;

private:
    void FillSubAreaList();
    void FillSelectedList();
    void FillAvailableList();
    void FillFaceList(int face);
    void ShowSubArea();
    void SetType(int type);
    bool StoreSubArea(CSubArea& a);
    bool GeometryDiffers() const;
    bool ConnectionsDiffer() const;
    bool IsModified();
    void OnSelectSubArea();
    void OnAddPoints();
    void OnCutPoint();
    void OnPastePoint();
    void OnToggleFaceItem(int face);
    void OnDefaultBox(int face);
    void EnableCorners();
    void EnableAngle();
    void Mark(CSubArea* a);
    // The selected entry of "Selected"; -1 when none.
    int SelectedEntry() const;

    CKeySection::SubAreaList* m_pSubAreaList = nullptr;
    CSubArea* m_pCurSubArea = nullptr;
    int m_nID = 1;
    int m_nType = 0;
    std::string m_strLabel;
    std::vector<CSubArea::PointEntry> m_SectPoints;
    std::array<CSubArea::NumberList, 4> m_aReinfGroupFace, m_aShearReinfFace;
    std::array<int, 4> m_aDefReinfGroup{1, 1, 1, 1}, m_aDefShearReinf{1, 1, 1, 1};
    int m_bUserCorners = 0;
    std::array<double, 4> m_aCorner{};
    double m_dStrutAngle = 40.0;
    double m_dCutPoint = 0.0;  // the point number last cut; 0 when none
};

class CShearAreaPage : public CAreaPage {
public:
    static constexpr int kTemplateId = 177, kCaptionId = 62451;
    enum : int {
        kIdList = 1224,
        kIdID = 1239,
        kIdFirstFree = 1382,
        kIdDefault = 1364,
        kIdX = 1228,
        kIdY = 1229,
        kIdSubArea = 1798,
        kIdApply = 1252,
        kIdRemove = 1035,
        kIdProperties = 1664,
    };
    enum : int { kStrReplace = 42004, kStrSamePlace = 42012 };
    static const DlgTemplate& Template();
    CShearAreaPage();

    CShearArea* GetCurShearArea() const { return m_pCurShearArea; }
    // The sub-area page deleted the shear area shown here.
    void ForgetShearArea(const CShearArea* gone) {
        if (m_pCurShearArea == gone) m_pCurShearArea = nullptr;
    }
    bool OnApplyArea();
    void OnRemoveArea();
    void OnFirstFreeNo();

protected:
    bool OnInitDialog() override;
    void DoDataExchange(CDataExchange& dx) override;
    bool OnSetActive() override;
    bool OnKillActive() override;
    bool OnApply() override;
    bool OnCommand(int id, unsigned code) override;

private:
    void FillShearAreaList();
    void FillSubAreaList();
    void ShowShearArea();
    bool SpecDiffers() const;
    bool IsModified();
    void OnSelectShearArea();

    CKeySection::ShearAreaList* m_pShearAreaList = nullptr;
    CShearArea* m_pCurShearArea = nullptr;
    int m_nID = 1;
    int m_nDir = 0;
    int m_bModified = 0;
    bool m_bFilling = false;
};

class CTorsionAreaPage : public CAreaPage {
public:
    static constexpr int kTemplateId = 182, kCaptionId = 62460;
    enum : int {
        kIdCurrent = 1274,
        kIdID = 1239,
        kIdMassive = 1744,
        kIdBox = 1745,
        kIdSubArea1 = 1929,
        kIdRightWeb = 1799,
        kIdTopFlange = 1800,
        kIdBottomFlange = 1801,
        kIdLabel1 = 1930,  // the labels of 1929, 1799, 1800, 1801
        kIdLabelRight = 1802,
        kIdLabelTop = 1803,
        kIdLabelBottom = 1804,
        kIdApply = 1252,
        kIdRemove = 1035,
        kIdProperties = 1664,
    };
    static const DlgTemplate& Template();
    CTorsionAreaPage();

    CTorsionArea* GetCurTorsionArea() const { return m_pCurTorsionArea; }
    // The sub-area page deleted the torsion area shown here.
    void ForgetTorsionArea(const CTorsionArea* gone) {
        if (m_pCurTorsionArea == gone) m_pCurTorsionArea = nullptr;
    }
    bool OnApplyArea();
    void OnRemoveArea();

protected:
    bool OnInitDialog() override;
    void DoDataExchange(CDataExchange& dx) override;
    bool OnSetActive() override;
    bool OnKillActive() override;
    bool OnApply() override;
    bool OnCommand(int id, unsigned code) override;

private:
    void FillSubAreaLists();
    void SetLayout(int areaType);
    void RefreshCurrent();
    void ShowTorsionArea();
    bool StoreTorsionArea(CTorsionArea& a);
    bool SpecDiffers() const;
    bool IsModified();

    CTorsionArea* m_pCurTorsionArea = nullptr;
    int m_nID = 1;
    int m_nAreaType = 0;
    std::string m_strCurrent;
};

// The three dialogs of calculated properties: values only, nothing changes.
class CSubAreaPropDlg : public CDialog {
public:
    static constexpr int kTemplateId = 251;
    static const DlgTemplate& Template();
    explicit CSubAreaPropDlg(CWnd* parent = nullptr);
    const CSubArea* m_pSubArea = nullptr;

protected:
    bool OnInitDialog() override;
};

class CShearAreaPropDlg : public CDialog {
public:
    static constexpr int kTemplateId = 210;
    static const DlgTemplate& Template();
    explicit CShearAreaPropDlg(CWnd* parent = nullptr);
    int m_nDesignCode = 0;
    const CShearArea* m_pShearArea = nullptr;

protected:
    bool OnInitDialog() override;
};

class CTorsionAreaPropDlg : public CDialog {
public:
    static constexpr int kTemplateId = 217;
    static const DlgTemplate& Template();
    explicit CTorsionAreaPropDlg(CWnd* parent = nullptr);
    int m_nDesignCode = 105;
    const CTorsionArea* m_pTorsionArea = nullptr;

protected:
    bool OnInitDialog() override;
};

}  // namespace vx
