#pragma once
// The structure sheet's pages for nodes (NODEINS, RFLNODE, AXISNODE, AXIS2NOD), frame-made
// sections (SECTINS), joints (JOINTINS), element masses (ELEMMASS) and wind factors (WINDFACT).
// Each composes one line from its fields at Insert!; its Apply! runs the sheet's apply operation
// of its kind. The pages never change the model themselves: the text does, through the
// interpreter.
#include <span>
#include <string>
#include <vector>

#include "frame_app/sheets/InputSheet.h"
#include "platform/ui/ResourceModule.h"

namespace vx {

class CNodePrP : public CInputPage {
public:
    static constexpr int kIdModeFirst = 1612, kIdRefLine = 1615, kIdRefLineLabel = 1614;
    static constexpr int kIdModes[4] = {1612, 1613, 1728, 1616};
    static constexpr int kIdHeadA = 1085, kIdHeadB = 1086, kIdHeadC = 1087;
    static constexpr int kIdFirst = 1093, kIdLast = 1049, kIdIncrement = 1050;
    static constexpr int kIdAFirst = 1094, kIdALast = 1095, kIdAIncrement = 1053;
    static constexpr int kIdBFirst = 1054, kIdBLast = 1097, kIdBIncrement = 1056;
    static constexpr int kIdCFirst = 1057, kIdCIncrement = 1059;
    // The input modes: coordinates, stations of a reference line, axes, consecutive axes.
    enum Mode { Coordinates, Stations, Axes, Axes2 };
    explicit CNodePrP(const InputKind& kind);
    int m_mode = Coordinates;
    int m_first = 1, m_last = 1, m_increment = 1;
    double m_aFirst = 0.0, m_aLast = 0.0, m_aIncrement = 0.0;
    double m_bFirst = 0.0, m_bLast = 0.0, m_bIncrement = 0.0;
    double m_cFirst = 0.0, m_cIncrement = 0.0;

    void SetMode(int mode);
    // The list refilled with the model's reference lines of a type above 0.
    void FillRefLineList();
    // The number of the selected reference line; 0 when none is selected.
    int SelectedRefLine() const;

protected:
    bool OnInitDialog() override;
    bool OnCommand(int id, unsigned code) override;
    void DoDataExchange(CDataExchange& dx) override;
    bool ComposeLine(std::string& line) override;
    int InsertLinesInView() const override { return 9; }
    // Nodes carry every other kind: a declined question leaves them as they are.
    bool AsksOnApply() const override { return true; }
};

class CSectionPrP : public CInputPage {
public:
    static constexpr int kIdNumber = 1177, kIdName = 1178, kIdYoung = 1179, kIdPoisson = 1195, kIdYoungLabel = 1007,
                         kIdPoissonLabel = 1229, kIdTypeFirst = 1169;
    static constexpr int kIdLabels[4] = {1180, 1181, 1182, 1183}, kIdValues[4] = {1184, 1185, 1186, 1187};
    static constexpr int kMaxName = 60;
    enum Type { General, Circular, Rectangular, BoxGirder, TSection, DeformSpring, RotationSpring };
    explicit CSectionPrP(const InputKind& kind);
    int m_number = 1, m_type = General;
    std::string m_name, m_young, m_poisson;
    double m_value[4] = {0.0, 0.0, 0.0, 0.0};

    void SetType(int type);

protected:
    bool OnInitDialog() override;
    bool OnCommand(int id, unsigned code) override;
    void DoDataExchange(CDataExchange& dx) override;
    bool ComposeLine(std::string& line) override;
    int InsertLinesInView() const override { return 6; }
    int ApplyTextId() const override { return 62525; }

private:
    double m_youngValue = 0.0, m_poissonValue = 0.0;
};

// The element range the joint, mass and wind-factor pages share.
class CElementRangePage : public CInputPage {
public:
    static constexpr int kIdFirst = 1108, kIdLast = 1109, kIdIncrement = 1129;
    CElementRangePage(const DlgTemplate& tpl, const InputKind& kind) : CInputPage(tpl, kind) {}
    int m_first = 1, m_last = 1, m_increment = 1;

protected:
    bool OnInitDialog() override;
    void DoDataExchange(CDataExchange& dx) override;
};

class CJointPrP : public CElementRangePage {
public:
    // Translation L, M, N, then rotation L, M, N, of the left and of the right end.
    static constexpr int kIdLeft[6] = {1552, 1553, 1554, 1555, 1556, 1557};
    static constexpr int kIdRight[6] = {1147, 1148, 1149, 1150, 1151, 1152};
    explicit CJointPrP(const InputKind& kind);
    int m_left[6] = {0, 0, 0, 0, 0, 0}, m_right[6] = {0, 0, 0, 0, 0, 0};

protected:
    bool OnInitDialog() override;
    void DoDataExchange(CDataExchange& dx) override;
    bool ComposeLine(std::string& line) override;
    int InsertLinesInView() const override { return 8; }
    int ApplyTextId() const override { return 62478; }
};

class CMassPrP : public CElementRangePage {
public:
    static constexpr int kIdTypeFirst = 1864, kIdDirectionFirst = 1148, kIdValue = 1165, kIdValueLabel = 1151,
                         kIdDistance = 1053, kIdDistanceLabel = 1153;
    static constexpr int kIdTypes[4] = {1864, 1137, 1865, 1866}, kIdDirections[4] = {1148, 1142, 1143, 1144};
    enum Type { Density, Distributed, Point, Rotational };
    explicit CMassPrP(const InputKind& kind);
    int m_type = Density, m_direction = 0, m_typeCode = 1;
    double m_value = 0.0, m_distance = 0.0;

    void SetType(int type);

protected:
    bool OnInitDialog() override;
    bool OnCommand(int id, unsigned code) override;
    void DoDataExchange(CDataExchange& dx) override;
    bool ComposeLine(std::string& line) override;
    int ApplyTextId() const override { return 62539; }
    // The mass drawing scales to the largest masses: they are found again before the refresh.
    void BeforeRefresh() override;
};

class CWindFactPrP : public CElementRangePage {
public:
    // Drag, lift, lift derivative, torsion, torsion derivative; L row, then N row.
    static constexpr int kIdFactors[2][5] = {{1871, 1872, 1873, 2095, 2092}, {1875, 1877, 1879, 2093, 2094}};
    explicit CWindFactPrP(const InputKind& kind);
    double m_factor[2][5] = {{0.0, 0.0, 0.0, 0.0, 0.0}, {0.0, 0.0, 0.0, 0.0, 0.0}};

protected:
    void DoDataExchange(CDataExchange& dx) override;
    bool ComposeLine(std::string& line) override;
    int ApplyTextId() const override { return 62539; }
};

std::span<const ResourceString> GeometryPageStrings();
std::vector<const DlgTemplate*> GeometryPageTemplates();

}  // namespace vx
