#pragma once
// The load sheet's load-case page and traffic pages. The load-case page (kind 1101) composes
// LOADINS lines: one load of a load type, in a direction, on a range of elements, in a load case
// with a description; choosing a load type arranges the four value fields, the direction and the
// start values from the load-type table. The traffic-line page (1102) composes TRAFLINE lines,
// the traffic-load page (1103) TRAFLOAD lines from a table of fourteen standard load models,
// whose values the user may change. A line carries the model's load type, not the model.
#include <memory>
#include <span>
#include <string>
#include <vector>

#include "frame_app/sheets/InputSheet.h"
#include "platform/ui/ResourceModule.h"

namespace vx {

class CLoadPrP : public CInputPage {
public:
    static constexpr int kIdLoadcase = 1094, kIdDescription = 1163, kIdFirst = 1108, kIdLast = 1109,
                         kIdIncrement = 1129, kIdType = 1749, kIdDetails = 2086, kIdDirections = 1158;
    // The direction radios X, Y, Z (global) and L, M, N (element axes).
    static constexpr int kIdDirection[6] = {1142, 1143, 1144, 1145, 1146, 1147};
    static constexpr int kIdValues[4] = {1164, 1165, 1053, 1050};
    static constexpr int kIdLabels[4] = {1150, 1151, 1153, 1152};
    static constexpr int kTendon = 15;
    explicit CLoadPrP(const InputKind& kind);
    int m_loadcase = 1, m_first = 1, m_last = 1, m_increment = 1;
    int m_type = 1;       // the load type code
    int m_direction = 2;  // 0 to 5, written as 1 to 6
    std::string m_description;
    double m_value[4] = {};

    // The selection change of the load type list.
    void OnTypeChange();

protected:
    bool OnInitDialog() override;
    bool OnCommand(int id, unsigned code) override;
    void DoDataExchange(CDataExchange& dx) override;
    bool ComposeLine(std::string& line) override;
    int InsertLinesInView() const override { return 5; }
    int ApplyTextId() const override { return 62478; }
    void BeforeRefresh() override;
};

class CTrafLinePrP : public CInputPage {
public:
    static constexpr int kIdNumber = 1597, kIdDescription = 1600, kIdFirst = 1108, kIdLast = 1109, kIdIncrement = 1129,
                         kIdPositions = 1110, kIdDistance = 1111;
    explicit CTrafLinePrP(const InputKind& kind);
    int m_number = 1, m_first = 1, m_last = 1, m_increment = 1, m_positions = 0;
    double m_distance = 0.0;  // the least distance between positions [m]
    std::string m_description;

protected:
    void DoDataExchange(CDataExchange& dx) override;
    bool ComposeLine(std::string& line) override;
    int InsertLinesInView() const override { return 5; }
    int ApplyTextId() const override { return 62478; }
};

class CTrafLoadPrP : public CInputPage {
public:
    static constexpr int kIdNumber = 1577, kIdDescription = 1579, kIdTrack = 1596, kIdLine = 1597, kIdModel = 1749;
    // Ecc.-, Ecc.+, Q, P1, P2, P3, dist A, dist B and their labels.
    static constexpr int kIdValues[8] = {1165, 1593, 1594, 1595, 1166, 1167, 1054, 1051};
    static constexpr int kIdLabels[8] = {1155, 1154, 1591, 1592, 1158, 1159, 1156, 1157};
    explicit CTrafLoadPrP(const InputKind& kind);
    int m_number = 0, m_track = 0, m_line = 0;
    int m_loadType = 0;  // 1 road and pedestrian, 2 UIC71, 3 SW/0 and SW/2, 4 T-2000, 6 HS20-44
    std::string m_description;
    double m_value[8] = {};

    // The selection change of the load model list.
    void OnModelChange();

protected:
    bool OnInitDialog() override;
    bool OnCommand(int id, unsigned code) override;
    void DoDataExchange(CDataExchange& dx) override;
    bool ComposeLine(std::string& line) override;
    int InsertLinesInView() const override { return 5; }
    int ApplyTextId() const override { return 62478; }
};

// The three kinds (load cases, traffic lines, traffic loads) and a page of one of them.
std::span<const InputKind> LoadPageKinds();
std::unique_ptr<CInputPage> MakeLoadPage(const InputKind& kind);

std::span<const ResourceString> LoadPageStrings();
std::vector<const DlgTemplate*> LoadPageTemplates();

}  // namespace vx
