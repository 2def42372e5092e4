#pragma once
// The six text pages of the reference-line sheet. Each composes one kind of line from its fields
// (Insert!), and its Apply! asks the edit question (the coordinate page does not), runs its kind,
// shows the messages, does its own follow-up and rebuilds nodes and supports.
#include <initializer_list>
#include <span>
#include <string>

#include "frame_app/sheets/InputSheet.h"
#include "platform/ui/ResourceModule.h"

class CRefLine;
class CStructure;

namespace vx {

// What the pages share: the reference-line selectors (1596, and 1597 on the column page), the
// messages before the refresh, the rebuild of nodes and supports after an apply.
class CRefLinePage : public CInputPage {
public:
    static constexpr int kIdLine = 1596, kIdLine2 = 1597;
    // Which lines a selector lists.
    enum Filter { Numbered, Road, Column };
    CRefLinePage(const DlgTemplate& tpl, const InputKind& kind) : CInputPage(tpl, kind) {}

    // Fills a selector again, keeping the line of the number selected before (else the first).
    void FillSelector(int id, Filter filter);
    // The number of the line selected in a selector (0 when none).
    int SelectedLine(int id) const;

protected:
    bool OnInitDialog() override;
    bool OnSetActive() override;
    bool OnCommand(int id, unsigned code) override;
    bool AsksOnApply() const override { return true; }
    bool MessagesBeforeRefresh() const override { return true; }
    void BeforeRefresh() override;
    // The page's own step after its apply, before nodes and supports are rebuilt.
    virtual void AfterPageApply() {}
    virtual void FillSelectors() {}
    void Enable(std::initializer_list<int> ids, bool on);
    CStructure* Model() const { return Sheet() ? Sheet()->GetStructure() : nullptr; }
};

// REFLINE lines: number, type (road, column, general) and name.
class CRefLinePrP : public CRefLinePage {
public:
    static constexpr int kIdNumber = 1719, kIdName = 1648;
    static constexpr int kIdTypes[3] = {1577, 1579, 1578};
    explicit CRefLinePrP(const InputKind& kind);
    int m_number = 1, m_type = 0;
    std::string m_name;

protected:
    bool OnInitDialog() override;
    bool OnCommand(int id, unsigned code) override;
    void DoDataExchange(CDataExchange& dx) override;
    bool ComposeLine(std::string& line) override;
    int InsertLinesInView() const override { return 11; }
    int ApplyTextId() const override { return 62478; }
    void AfterPageApply() override;
};

// RFLAXIS lines: a named axis at a station of a reference line.
class CRefLineAxisPrP : public CRefLinePage {
public:
    static constexpr int kIdNumber = 1724, kIdName = 1716, kIdStation = 1714, kIdInsertAxis = 1582;
    explicit CRefLineAxisPrP(const InputKind& kind);
    int m_number = 1;
    std::string m_name;
    double m_station = 0.0;

protected:
    bool OnInitDialog() override;
    bool OnCommand(int id, unsigned code) override;
    void DoDataExchange(CDataExchange& dx) override;
    bool ComposeLine(std::string& line) override;
    int ApplyTextId() const override { return 62414; }
    void AfterPageApply() override;
    void FillSelectors() override { FillSelector(kIdLine, Numbered); }
};

// RFLHORI lines: straight, circular and clothoid segments, discrete or chained.
class CRefLineHorGeomPrP : public CRefLinePage {
public:
    static constexpr int kIdNumber = 1595, kIdStartSt = 1592, kIdStartX = 1593, kIdStartY = 1594, kIdR1 = 1587,
                         kIdR2 = 1588, kIdA = 1589, kIdEndSt = 1591, kIdEndX = 1590, kIdEndY = 1055;
    static constexpr int kIdTypes[3] = {1598, 1599, 1600};
    static constexpr int kIdDiscrete = 1606, kIdChained = 1602;
    explicit CRefLineHorGeomPrP(const InputKind& kind);
    int m_number = 1, m_type = 0, m_chained = 0;
    double m_startSt = 0, m_startX = 0, m_startY = 0, m_r1 = 0, m_r2 = 0, m_a = 0, m_endSt = 0, m_endX = 0,
           m_endY = 0;

    void OnSegmentType(int type);
    void OnChaining(int chained);

protected:
    bool OnInitDialog() override;
    bool OnCommand(int id, unsigned code) override;
    void DoDataExchange(CDataExchange& dx) override;
    bool ComposeLine(std::string& line) override;
    int InsertLinesInView() const override { return 5; }
    void FillSelectors() override { FillSelector(kIdLine, Road); }
};

// RFLVERT lines: straight and circular vertical segments.
class CRefLineVerGeomPrP : public CRefLinePage {
public:
    static constexpr int kIdNumber = 1595, kIdStartSt = 1592, kIdStartZ = 1593, kIdRadius = 1611, kIdEndSt = 1591,
                         kIdEndZ = 1609, kIdStraight = 1598, kIdCircle = 1599;
    explicit CRefLineVerGeomPrP(const InputKind& kind);
    int m_number = 1, m_type = 0;
    double m_startSt = 0, m_startZ = 0, m_radius = 0, m_endSt = 0, m_endZ = 0;

    void OnSegmentType(int type);

protected:
    bool OnInitDialog() override;
    bool OnCommand(int id, unsigned code) override;
    void DoDataExchange(CDataExchange& dx) override;
    bool ComposeLine(std::string& line) override;
    void FillSelectors() override { FillSelector(kIdLine, Road); }
};

// RFLCOORD lines: a first point with its station, then next points.
class CRefLineCoordPrP : public CRefLinePage {
public:
    static constexpr int kIdNumber = 1627, kIdX = 1625, kIdY = 1624, kIdZ = 1623, kIdStation = 1714, kIdFirst = 1645,
                         kIdNext = 1646;
    explicit CRefLineCoordPrP(const InputKind& kind);
    int m_number = 1, m_type = 0;
    double m_x = 0, m_y = 0, m_z = 0, m_station = 0;

    void OnPointType(int type);

protected:
    bool OnInitDialog() override;
    bool OnCommand(int id, unsigned code) override;
    void DoDataExchange(CDataExchange& dx) override;
    bool ComposeLine(std::string& line) override;
    bool AsksOnApply() const override { return false; }
    void FillSelectors() override { FillSelector(kIdLine, Numbered); }
};

// RFLCOLUM lines: a column line placed at a station or an axis of a road line.
class CRefLineColumnPrP : public CRefLinePage {
public:
    static constexpr int kIdPlace = 1714, kIdOffset = 1759, kIdAngle = 1762, kIdTop = 1716, kIdBottom = 1718,
                         kIdStation = 1727, kIdAxis = 1728, kIdAutoTop = 1729, kIdGivenTop = 1730,
                         kIdPlaceLabel = 1713, kIdTopUnit = 1738;
    explicit CRefLineColumnPrP(const InputKind& kind);
    int m_byAxis = 0, m_topGiven = 0;
    double m_place = 0, m_offset = 0, m_angle = 0, m_top = 0, m_bottom = 0;

    void OnPlacedBy(int byAxis);
    void OnTopGiven(int given);

protected:
    bool OnInitDialog() override;
    bool OnCommand(int id, unsigned code) override;
    void DoDataExchange(CDataExchange& dx) override;
    bool ComposeLine(std::string& line) override;
    void FillSelectors() override {
        FillSelector(kIdLine2, Column);
        FillSelector(kIdLine, Road);
    }
};

// One REFLINE line per reference line of a model ("%5d  %5d  \"%-20s\"  \r\n" of the number, type
// and name); a line of a type no REFLINE line gives (the sections' line 0) is left out, since the
// interpreter would refuse it at the next apply.
std::string ListRefLines(const CStructure* model);
// One RFLAXIS line per axis of every reference line ("%5d  %5d  %5.3f \"%-20s\"  \r\n" of the
// axis, the line, the station and the name).
std::string ListRefLineAxes(const CStructure* model);

// The page templates (216, 249, 250, 251, 248, 259), in tab order, and the pages' strings.
std::span<const DlgTemplate* const> RefLinePageTemplates();
std::span<const ResourceString> RefLinePageStrings();

}  // namespace vx
