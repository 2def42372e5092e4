#pragma once
// The combination pages of the load-combination sheet. The ordinary page (kind 1301) composes
// ORDCOMB lines: a numbered, named combination in a limit state, the factored sum of up to three
// load cases or ordinary combinations. The sorted page (1302) composes SORTCOMB lines: up to three
// factored terms of one type combined by one method. The sorted-line page (1303) composes SORTLINE
// lines: a range of sorted combinations over a range of elements for the chosen section-force
// components. The pages only compose text; the sheet recreates the objects and their results.
#include <memory>
#include <span>
#include <string>
#include <vector>

#include "frame_app/sheets/InputSheet.h"
#include "platform/ui/ResourceModule.h"

namespace vx {

// The number, name, limit state and three terms both combination pages share.
class CCombTermsPage : public CInputPage {
public:
    static constexpr int kIdName = 1178, kIdLimit = 1063, kIdTermGroup = 1425, kIdLoadcase = 1453;
    static constexpr int kIdNumbers[3] = {1434, 1052, 1054}, kIdFactors[3] = {1051, 1053, 1055};
    static constexpr int kMaxName = 60;
    CCombTermsPage(const DlgTemplate& tpl, const InputKind& kind, int numberId, double factor);
    long m_number = 0;
    std::string m_name;
    int m_limit = 0;  // entry index: 0 NA, 1 ULS, 2 PLS, 3 SLS
    int m_type = 0;   // radio index of the term type
    int m_term[3] = {0, 0, 0};
    double m_factor[3];

protected:
    bool OnInitDialog() override;
    void DoDataExchange(CDataExchange& dx) override;
    // The limit-state text and the terms after the first ("%i  %.3f  " for each number above 0),
    // then the quoted name and the line end.
    std::string LimitText() const;
    std::string TailOfLine() const;
    int InsertLinesInView() const override { return 9; }
    int ApplyTextId() const override { return 62807; }
    bool GuardsEdits() const override { return true; }

private:
    int m_numberId;
};

class COrdLoadCombPrP : public CCombTermsPage {
public:
    static constexpr int kIdNumber = 1429, kIdOrdComb = 1454;
    explicit COrdLoadCombPrP(const InputKind& kind);

protected:
    bool OnCommand(int id, unsigned code) override;
    bool ComposeLine(std::string& line) override;
};

class CSortCombPrP : public CCombTermsPage {
public:
    static constexpr int kIdNumber = 1812, kIdFirstMethod = 1801;
    static constexpr int kMethods = 10;
    explicit CSortCombPrP(const InputKind& kind);
    int m_method = 0;  // radio index of 1801 to 1810

protected:
    bool OnInitDialog() override;
    bool OnCommand(int id, unsigned code) override;
    void DoDataExchange(CDataExchange& dx) override;
    bool ComposeLine(std::string& line) override;
};

class CSortCombLinePrP : public CInputPage {
public:
    static constexpr int kIdNumber = 1439, kIdName = 1178, kIdLimit = 1063, kIdFromElem = 1436, kIdToElem = 1437,
                         kIdStepElem = 1438, kIdFromComb = 1816, kIdToComb = 1430, kIdStepComb = 1435;
    // PL, PM, PN, ML, MM, MN.
    static constexpr int kIdComponents[6] = {1810, 1811, 1812, 1813, 1814, 1815};
    explicit CSortCombLinePrP(const InputKind& kind);
    int m_number = 0;
    std::string m_name;
    int m_limit = 0;  // entry index: 0 ULS, 1 PLS, 2 SLS
    int m_fromElem = 0, m_toElem = 0, m_stepElem = 0, m_fromComb = 0, m_toComb = 0, m_stepComb = 0;
    int m_component[6] = {1, 1, 1, 1, 1, 1};

protected:
    bool OnInitDialog() override;
    void DoDataExchange(CDataExchange& dx) override;
    bool ComposeLine(std::string& line) override;
    int ApplyTextId() const override { return 62807; }
};

// The three combination kinds (ordinary, sorted, sorted lines) are the sheet's; a page of one.
std::unique_ptr<CInputPage> MakeLoadCombPage(const InputKind& kind);

std::span<const ResourceString> LoadCombPageStrings();
std::vector<const DlgTemplate*> LoadCombPageTemplates();

}  // namespace vx
