#pragma once
// The concrete pages of the "Material properties" sheet: CMpConcrPage (codes 101, 102, 104),
// CMpConcrSwePage (103), CMpConcrEc2Page (105) and the inert form CMpConcrAashtoPage (106).
// The first three follow CParamPage and add the recalculation of the detailed values from fck
// and rho, which the concrete parameter class performs for the model's code; each applies a set
// as one "MCONCR" line. They hold the model, never own it.
#include <string>
#include <vector>

#include "dialogs/parameters/ParamPage.h"

class CConcrMatPar;

namespace vx {

class CMpConcrPage : public CParamPage {
public:
    static constexpr int kTemplateId = 107;
    // The boxes (text fields, sent as typed) and buttons.
    static constexpr int kIdFck = 1011, kIdRho = 1012, kIdCalc = 1013, kIdFcck = 1014, kIdFcn = 1015, kIdFtn = 1016,
                         kIdFtk = 1017, kIdAlpha = 1018, kIdEcn = 1019, kIdEck = 1020, kIdEpsco = 1021, kIdEpscu = 1022,
                         kIdRh = 1023, kIdE = 1024, kIdV = 1025, kIdListCurve = 1026, kIdFckLabel = 1201,
                         kIdDetails = 1200;
    static const DlgTemplate& Template();
    CMpConcrPage(CStructure* structure, int code);
    // "Calc details": false when a field does not read.
    bool OnCalcDetails();
    // "List curve...": the stress-strain law of the stored set numbered as "ID:" shows.
    void OnList();

protected:
    void InitControls() override;
    void ExchangeFields(CDataExchange& dx) override;
    void LoadSet(int no) override;
    bool DiffersFromSet(int no) override;
    bool BeforeApply() override;
    std::string ComposeLine() const override;
    std::vector<std::pair<int, const std::string*>> TypedTexts() const override;
    bool OnCommand(int id, unsigned code) override;

private:
    int m_code;
    bool m_primaryChanged = false;
    std::string m_fck, m_rho, m_fcck, m_fcn, m_ftn, m_alpha, m_ecn, m_eck, m_epsco, m_epscu, m_rh, m_e, m_v;
};

class CMpConcrSwePage : public CParamPage {
public:
    static constexpr int kTemplateId = 1019;
    static constexpr int kIdGrade = 1011, kIdRho = 1012, kIdCalc = 1013, kIdFcck = 1014, kIdEck = 1015, kIdFctk = 1016,
                         kIdEpscu = 1017, kIdEpsco = 1018, kIdE = 1019, kIdV = 1020;
    static const DlgTemplate& Template();
    explicit CMpConcrSwePage(CStructure* structure);
    bool OnCalcDetails();

protected:
    void ExchangeFields(CDataExchange& dx) override;
    void LoadSet(int no) override;
    bool DiffersFromSet(int no) override;
    std::string ComposeLine() const override;
    std::vector<std::pair<int, const std::string*>> TypedTexts() const override;
    bool OnCommand(int id, unsigned code) override;

private:
    std::string m_grade, m_rho, m_fcck, m_eck, m_fctk, m_epscu, m_epsco, m_e, m_v;
};

class CMpConcrEc2Page : public CParamPage {
public:
    static constexpr int kTemplateId = 1027;
    static constexpr int kIdFck = 1011, kIdCement = 1012, kIdK2 = 1013, kIdLwa = 1014, kIdRho = 1015, kIdDefault = 1016,
                         kIdE = 1017, kIdV = 1018, kIdFckCube = 1019, kIdFcm = 1020, kIdFctm = 1021, kIdFctk05 = 1022,
                         kIdFctk95 = 1023, kIdEcm = 1024, kIdEpsc2 = 1025, kIdEpscu2 = 1026, kIdN = 1027,
                         kIdList = 1028, kIdDensClass = 1029;
    static const DlgTemplate& Template();
    CMpConcrEc2Page(CStructure* structure, int code);
    // The recalculation "Apply data" runs first: false when a field does not read.
    bool OnCalcDetails();
    // "List": the listing of the model's concrete sets.
    void OnListProp();

    // The numeric fields (MPa, per mille).
    struct Fields {
        double fck = 0.0, k2 = 0.15, rho = 0.0, e = 0.0, v = 0.0;
        int cement = 1, lwa = 0, useDefault = 1;
        double fckCube = 0.0, fcm = 0.0, fctm = 0.0, fctk05 = 0.0, fctk95 = 0.0, ecm = 0.0, epsc2 = 0.0, epscu2 = 0.0,
               n = 0.0;
    };
    const Fields& GetFields() const { return m_f; }

protected:
    void InitControls() override;
    void ExchangeFields(CDataExchange& dx) override;
    void LoadSet(int no) override;
    bool DiffersFromSet(int no) override;
    bool BeforeApply() override { return OnCalcDetails(); }
    std::string ComposeLine() const override;
    bool OnCommand(int id, unsigned code) override;

private:
    static Fields FromSet(const CConcrMatPar& set);
    void EnableBoxes();
    int m_code;
    bool m_primaryChanged = false;
    Fields m_f;
};

// The form of code 106: laid out as the Eurocode page, with no list, no data and no handler.
class CMpConcrAashtoPage : public CPropertyPage {
public:
    static constexpr int kTemplateId = 1214;
    static const DlgTemplate& Template();
    CMpConcrAashtoPage();
};

}  // namespace vx
