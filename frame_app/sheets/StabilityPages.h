#pragma once
// The stability pages: given axial forces of elements (AXIAL, a value or taken from load cases),
// element buckling lengths (BUCKLING) and the buckling design of load combinations (BUCKLDES).
// The axial and buckling pages belong to the miscellaneous sheet (kinds 1109 and 1501), the
// buckling-design page to the load-combination sheet (kind 1502). Before their texts run, every
// element's axial forces go (1109), every element's buckling data and lengths are set to 0
// (1501), and every combination, sorted combination and sorted line gets the buckling design
// 111 with model -1 (1502).
#include <memory>
#include <span>
#include <string>
#include <vector>

#include "frame_app/sheets/InputSheet.h"
#include "platform/ui/ResourceModule.h"

namespace vx {

class CAxialPrP : public CInputPage {
public:
    static constexpr int kIdFirst = 1108, kIdLast = 1109, kIdIncrement = 1129, kIdValue = 1852, kIdLoadcase = 1391,
                         kIdForce = 1856, kIdForceLabel = 1841, kIdCaseGroup = 1849;
    static constexpr int kIdCases[3] = {1843, 1844, 1845}, kIdFactors[3] = {1846, 1847, 1848};
    explicit CAxialPrP(const InputKind& kind);
    int m_first = 1, m_last = 1, m_increment = 1;
    int m_kind = 0;  // 0 a given value, 1 from load cases
    double m_force = 0.0;
    int m_case[3] = {0, 0, 0};
    double m_factor[3] = {0.0, 0.0, 0.0};

    void SetValueMode();
    void SetLoadcaseMode();

protected:
    bool OnInitDialog() override;
    bool OnCommand(int id, unsigned code) override;
    void DoDataExchange(CDataExchange& dx) override;
    bool ComposeLine(std::string& line) override;
    int ApplyTextId() const override { return 62539; }

private:
    void ShowMode(bool loadcases);
};

class CBucklingPrP : public CInputPage {
public:
    static constexpr int kIdFirst = 1108, kIdLast = 1109, kIdIncrement = 1129, kIdApplyButton = 1118;
    // L direction: Euler length, lateral length, lateral moment; then the N direction.
    static constexpr int kIdFactors[2][3] = {{1986, 1988, 1990}, {1987, 1989, 1991}};
    explicit CBucklingPrP(const InputKind& kind);
    int m_first = 1, m_last = 1, m_increment = 1;
    double m_factor[2][3] = {{1.0, 1.0, 1.0}, {1.0, 1.0, 1.0}};

protected:
    void DoDataExchange(CDataExchange& dx) override;
    bool ComposeLine(std::string& line) override;
    int InsertLinesInView() const override { return 7; }
    int ApplyButtonId() const override { return kIdApplyButton; }
};

class CBucklingDesignPrP : public CInputPage {
public:
    static constexpr int kIdOrdinary = 1453, kIdSortLine = 1455, kIdFrom = 2049, kIdTo = 2050, kIdStep = 2056,
                         kIdBySection = 2088, kIdByElement = 2089, kIdByModel = 2090, kIdModel = 1617,
                         kIdModelLabel = 1744;
    explicit CBucklingDesignPrP(const InputKind& kind);
    int m_combKind = 0;  // 0 ordinary combinations, 1 sorted combination lines
    int m_from = 1, m_to = 1, m_step = 1;
    int m_bySection = 1, m_byElement = 1, m_byModel = 1;

    void FillModelBox();

protected:
    bool OnInitDialog() override;
    bool OnCommand(int id, unsigned code) override;
    void DoDataExchange(CDataExchange& dx) override;
    bool ComposeLine(std::string& line) override;
    int InsertLinesInView() const override { return 7; }
    int ApplyTextId() const override { return 62414; }
    // Combination data asks no question: the combination results stay until the sheet's own
    // question deletes them.
    bool GuardsEdits() const override { return false; }
    bool MessagesBeforeRefresh() const override { return true; }
    void BeforeRefresh() override;

private:
    void EnableModelBox();
};

// The kinds of the three pages (axial forces, buckling lengths, buckling design) and a page of
// a kind.
std::span<const InputKind> StabilityKinds();
std::unique_ptr<CInputPage> MakeStabilityPage(const InputKind& kind);

std::span<const ResourceString> StabilityPageStrings();
std::vector<const DlgTemplate*> StabilityPageTemplates();

}  // namespace vx
