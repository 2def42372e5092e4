#pragma once
// The reinforcing-steel, prestressing-steel and structural-steel pages of the "Material
// properties" sheet: CMpReinfPage and CMpTendPage (codes 101 to 104, text fields sent as typed),
// CMpReinfEc2Page and CMpTendEc2Page (105 and 106, numbers with a steel class and a curve type)
// and CMpSteelPage (every code, a grade or user-defined values). Each follows CParamPage and
// applies a set as one "MREINF", "MPREST" or "MSTEEL" line. They hold the model, never own it.
#include <string>
#include <vector>

#include "dialogs/parameters/ParamPage.h"

class CBarSteelMatPar;

namespace vx {

// The shared form of CMpReinfPage and CMpTendPage.
class CMpBarPage : public CParamPage {
public:
    static constexpr int kIdFsk = 1011, kIdEsk = 1012, kIdEpssu = 1013, kIdStrengthCaption = 1200,
                         kIdStrengthLabel = 1201, kIdModulusLabel = 1202, kIdStrainLabel = 1203;

protected:
    CMpBarPage(const char* className, const DlgTemplate& tpl, CStructure* structure, bool tendon);
    void InitControls() override;
    void ExchangeFields(CDataExchange& dx) override;
    void LoadSet(int no) override;
    bool DiffersFromSet(int no) override;
    std::string ComposeLine() const override;
    std::vector<std::pair<int, const std::string*>> TypedTexts() const override;

private:
    const CBarSteelMatPar* Set(int no) const;
    bool m_tendon;
    std::string m_fsk, m_esk, m_epssu;
};

class CMpReinfPage : public CMpBarPage {
public:
    static constexpr int kTemplateId = 1003;
    static const DlgTemplate& Template();
    explicit CMpReinfPage(CStructure* structure);
};

class CMpTendPage : public CMpBarPage {
public:
    static constexpr int kTemplateId = 1002;
    static const DlgTemplate& Template();
    explicit CMpTendPage(CStructure* structure);
};

// The shared form of CMpReinfEc2Page and CMpTendEc2Page: numbers, a class and a curve type.
class CMpBarEc2Page : public CParamPage {
public:
    static constexpr int kIdStrength = 1011, kIdModulus = 1012, kIdClass = 1013, kIdClassOther = 1016, kIdFt = 1017,
                         kIdEpsud = 1018, kIdCurveA = 1019, kIdCurveB = 1020;
    struct Fields {
        double strength, modulus, ft, epsud;
        int cls, curve;  // radio indices: the set stores each plus 1
    };
    const Fields& GetFields() const { return m_f; }
    // A class radio button (index 0 to 3) chosen: the class's ft and Epsud, and the boxes' state.
    void OnClass(int index);

protected:
    CMpBarEc2Page(const char* className, const DlgTemplate& tpl, CStructure* structure, bool tendon);
    void ExchangeFields(CDataExchange& dx) override;
    void LoadSet(int no) override;
    bool DiffersFromSet(int no) override;
    std::string ComposeLine() const override;
    bool OnCommand(int id, unsigned code) override;

private:
    const CBarSteelMatPar* Set(int no) const;
    void EnableBoxes();
    bool m_tendon;
    Fields m_f;
};

class CMpReinfEc2Page : public CMpBarEc2Page {
public:
    static constexpr int kTemplateId = 1030;
    static const DlgTemplate& Template();
    explicit CMpReinfEc2Page(CStructure* structure);
};

class CMpTendEc2Page : public CMpBarEc2Page {
public:
    static constexpr int kTemplateId = 1043;
    static const DlgTemplate& Template();
    explicit CMpTendEc2Page(CStructure* structure);
};

class CMpSteelPage : public CParamPage {
public:
    static constexpr int kTemplateId = 1015;
    static constexpr int kIdFy = 1011, kIdGrade = 1012, kIdFu = 1013, kIdEs = 1014, kIdRho = 1015, kIdAlpha = 1016,
                         kIdEpsu = 1017, kIdEy = 1018, kIdE = 1019, kIdV = 1020;
    static const DlgTemplate& Template();
    explicit CMpSteelPage(CStructure* structure);
    // A grade chosen: its fy and fu, and the boxes' state.
    void OnSelchangeCoGrade();

protected:
    void InitControls() override;
    void ExchangeFields(CDataExchange& dx) override;
    void LoadSet(int no) override;
    bool DiffersFromSet(int no) override;
    std::string ComposeLine() const override;
    std::vector<std::pair<int, const std::string*>> TypedTexts() const override;
    bool OnCommand(int id, unsigned code) override;

private:
    void FillGradeList();
    // Writes the chosen grade's fy and fu.
    void OnBuCalc();
    bool UserDefined() const;
    void EnableBoxes(bool enable);
    int m_grade = 0;  // the grade list's index
    std::string m_fy = "235", m_fu = "360", m_es = "210000", m_rho = "7850", m_alpha = "1.2E-5", m_epsu = "12.00",
                m_ey = "0", m_e = "210000", m_v = "0.3";
};

}  // namespace vx
