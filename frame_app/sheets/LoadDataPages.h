#pragma once
// The load data pages that are no ordinary load cases: given section forces (FORCINS) and given
// displacements (DISPINS) of a load case or combination, creep combinations (CREEPCMB) and creep
// load cases (CREEPLC), and the creep calculator the creep load page opens, which computes a
// partial creep factor for a time interval under the project's concrete code and hands it back.
// The pages belong to the load sheet (kinds 1106, 1105, 1107, 1108). Before their texts run the
// frame's displacement or force lists go (after the run: changes 804 or 805, then 603, action 5;
// a project without a result store takes nothing), every creep combination goes (change 510, 99)
// or every creep load case goes.
#include <memory>
#include <span>
#include <string>
#include <vector>

#include "frame_app/sheets/InputSheet.h"
#include "platform/ui/Dialog.h"
#include "platform/ui/ResourceModule.h"

class CKeySection;

namespace vx {

// The fields both given-result pages share: the load kind with its label switch, the number and
// the description.
class CGivenResultPage : public CInputPage {
public:
    static constexpr int kIdLoadcase = 1391, kIdLoadcomb = 1495, kIdNumberLabel = 1497, kIdNumber = 1498,
                         kIdDescription = 1510, kIdApplyButton = 1118;
    CGivenResultPage(const DlgTemplate& tpl, const InputKind& kind);
    int m_loadKind = 0;  // 0 a load case, 1 a load combination
    int m_number = 0;
    std::string m_description;

protected:
    bool OnInitDialog() override;
    bool OnCommand(int id, unsigned code) override;
    void DoDataExchange(CDataExchange& dx) override;
    int InsertLinesInView() const override { return 8; }
    int ApplyButtonId() const override { return kIdApplyButton; }
    int ApplyTextId() const override { return 62258; }
    bool MessagesBeforeRefresh() const override { return true; }

private:
    void SetNumberLabel();
};

class CSectForcePrP : public CGivenResultPage {
public:
    static constexpr int kIdElement = 1527, kIdSection = 1509;
    static constexpr int kIdValues[6] = {1521, 1522, 1523, 1524, 1525, 1526};
    explicit CSectForcePrP(const InputKind& kind);
    int m_element = 0, m_section = 0;
    double m_value[6] = {};  // PL, PM, PN [kN], ML, MM, MN [kNm]

protected:
    void DoDataExchange(CDataExchange& dx) override;
    bool ComposeLine(std::string& line) override;
};

class CDisplaceInputPage : public CGivenResultPage {
public:
    static constexpr int kIdNode = 1499;
    static constexpr int kIdValues[6] = {1505, 1506, 1507, 1508, 1116, 1117};
    explicit CDisplaceInputPage(const InputKind& kind);
    int m_node = 0;
    double m_value[6] = {};  // UX, UY, UZ [m], RX, RY, RZ [rad]

protected:
    void DoDataExchange(CDataExchange& dx) override;
    bool ComposeLine(std::string& line) override;
};

class CCreepCombPrP : public CInputPage {
public:
    static constexpr int kIdNumber = 1429, kIdName = 1178;
    static constexpr int kIdCases[3] = {1434, 1052, 1054}, kIdFactors[3] = {1051, 1053, 1055};
    explicit CCreepCombPrP(const InputKind& kind);
    int m_number = 0;
    std::string m_name;
    int m_case[3] = {0, 0, 0};
    double m_factor[3] = {0.0, 0.0, 0.0};

protected:
    void DoDataExchange(CDataExchange& dx) override;
    bool ComposeLine(std::string& line) override;
    int InsertLinesInView() const override { return 5; }
    int ApplyTextId() const override { return 62807; }
};

class CCreepLoadPrP : public CInputPage {
public:
    static constexpr int kIdLoadcase = 1094, kIdDescription = 1163, kIdFirst = 1108, kIdLast = 1109,
                         kIdIncrement = 1129, kIdCreepComb = 1110, kIdAutomatic = 1932, kIdValue = 1852, kIdTime = 1860,
                         kIdTimeLabel = 1843, kIdStart = 1934, kIdStartLabel = 1933, kIdEnd = 1858, kIdEndLabel = 1842,
                         kIdCalculator = 1941;
    static constexpr int kIdDays[3] = {1732, 1733, 1937};
    explicit CCreepLoadPrP(const InputKind& kind);
    int m_loadcase = 1, m_first = 1, m_last = 1, m_increment = 1, m_creepComb = 1;
    int m_mode = 0;  // 0 calculated from the times, 1 a given creep value
    std::string m_description;
    double m_time = 0.0, m_start = 0.0, m_end = 0.0;

    void SetAutomaticMode();
    void SetValueMode();
    void RunCalculator();

protected:
    bool OnInitDialog() override;
    bool OnCommand(int id, unsigned code) override;
    void DoDataExchange(CDataExchange& dx) override;
    bool ComposeLine(std::string& line) override;
    int InsertLinesInView() const override { return 5; }
    int ApplyTextId() const override { return 62478; }
};

// The modal creep calculator. The partial creep factor phi(t2, t0) - phi(t1, t0) of a key section
// of reference line 0 or of a typed effective thickness, cut to three decimals toward zero. A
// difference the code cannot give (no coefficient for the code, no positive thickness, no
// concrete set 1) is refused with a message and leaves 0. OK hands the calculated value (not a
// typed one) to the page's first time field.
class CCreepCalculator : public CDialog {
public:
    static constexpr int kIdTitle = 1935, kIdSections = 1751, kIdThickness = 1752, kIdList = 1616, kIdH0 = 1771,
                         kIdH0Unit = 1438, kIdT0 = 1940, kIdT1 = 1766, kIdT2 = 1767, kIdRH = 1768, kIdFcck = 1769,
                         kIdFcckLabel = 1203, kIdPartial = 1770, kIdCalculate = 3;
    explicit CCreepCalculator(CCreepLoadPrP* page);
    static const DlgTemplate& Template();
    int m_source = 0;  // 0 a key section, 1 the typed thickness
    double m_h0 = 0.0, m_t0 = 14.0, m_t1 = 14.0, m_t2 = 36500.0, m_rh = 70.0, m_fcck = 36.0, m_partial = 0.0;

    void OnSections();
    void OnThickness();
    void OnCalculate();

protected:
    bool OnInitDialog() override;
    bool OnCommand(int id, unsigned code) override;
    void DoDataExchange(CDataExchange& dx) override;
    void OnOK() override;

private:
    void FillList();
    void OnSelChange();
    CKeySection* Selected() const;
    CCreepLoadPrP* m_page;
    CStructure* m_model = nullptr;
    std::vector<CKeySection*> m_sections;  // the list's entries, in list order
};

// The kinds of the four pages (displacements, section forces, creep combinations, creep loads)
// and a page of a kind.
std::span<const InputKind> LoadDataKinds();
std::unique_ptr<CInputPage> MakeLoadDataPage(const InputKind& kind);

std::span<const ResourceString> LoadDataPageStrings();
std::vector<const DlgTemplate*> LoadDataPageTemplates();

}  // namespace vx
