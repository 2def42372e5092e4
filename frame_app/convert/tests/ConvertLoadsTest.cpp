// The loading groups of the converter (loads, combinations, creep, dynamic loads, results given
// from outside, axial forces) on three elements set up in today's syntax: what the round trip's
// text puts in the model and its result store, the spread loads checked by hand, the messages of
// refused and warned commands byte for byte (an error changes nothing), and what LOADDEL leaves.
#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "command/CommandFile.h"
#include "frame_app/convert/tests/ConvertFixture.h"
#include "model/Axial.h"
#include "model/CreepComb.h"
#include "model/Displace.h"
#include "model/Element.h"
#include "model/Load.h"
#include "model/Loadcase.h"
#include "model/Loadcomb.h"
#include "model/MemResBase.h"
#include "model/SortComb.h"
#include "model/SortCombLine.h"
#include "tests/support/TestPaths.h"

namespace {

std::string DataFile(const std::string& name) {
    std::ifstream in(std::string(VEXA_TEST_DATA) + "/convert/" + name, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

class ConvertLoadsTest : public ConvertFixture {
protected:
    // A new project with the three elements of the set-up file, and `more` in today's syntax.
    void SetUpElements(const std::string& more = std::string()) {
        SetUp();
        ASSERT_EQ(Run(DataFile("loads-setup.inp") + more), 0) << m_messages;
        RecalcAfterInput(*m_model);  // as vexa-batch after a FILE
    }
    // The loads of a load case, one text each: element, type, direction and the four values.
    std::vector<std::string> Loads(int loadcase) const {
        std::vector<std::string> out;
        CLoadcase* lc = m_model->GetLoadcasePtr(loadcase);
        if (!lc) return out;
        for (const auto& l : *lc->GetLoadList()) {
            double v[4];
            l->GetLoadValues(&v[0], &v[1], &v[2], &v[3]);
            out.push_back(std::to_string(l->GetElementNo()) + " " + std::to_string(l->GetType()) + " " +
                          std::to_string(l->GetDirection()) + " " +
                          testing::PrintToString(std::vector<double>(v, v + 4)));
        }
        return out;
    }
};

TEST_F(ConvertLoadsTest, RoundTripFillsTheModelAndTheResultStore) {
    SetUpElements();
    EXPECT_EQ(Convert(DataFile("loads-old.txt")), 1);  // the second ORDCOMB warns that it adds
    EXPECT_EQ(m_errors, "");

    CLoadcomb* comb = m_model->GetLoadcombPtr(1);
    ASSERT_NE(comb, nullptr);
    EXPECT_EQ(comb->GetName(), "ULS");
    ASSERT_EQ(comb->GetLoadfactList()->size(), 2u);
    EXPECT_DOUBLE_EQ(comb->GetLoadFactPtr(1, 1)->GetFact(), 2.70);
    EXPECT_DOUBLE_EQ(comb->GetLoadFactPtr(4, 1)->GetFact(), 1.50);

    const CMemResBase* store = m_model->GetMemResBasePtr();
    ASSERT_NE(store, nullptr);
    CDisplace d;
    ASSERT_TRUE(store->GetDisplace(11, 20, 5, &d));
    EXPECT_EQ(d.GetDisp(2), -0.01);
    double forces[8] = {};
    int limitState = 0, longTerm = 0;
    ASSERT_TRUE(store->GetForce(12, 3, 3, 0.5, limitState, longTerm, forces));
    const double expected[6] = {10, 0, 0, 0, 0, 50};
    for (int i = 0; i < 6; ++i) EXPECT_EQ(forces[i], expected[i]) << i;
    ASSERT_NE(m_model->GetLoadcasePtr(20), nullptr);
    EXPECT_EQ(m_model->GetLoadcasePtr(20)->GetExternal(), 1);
    EXPECT_EQ(m_model->GetLoadcasePtr(20)->GetName(), "Settlement");
    ASSERT_NE(m_model->GetLoadcombPtr(3), nullptr);
    EXPECT_EQ(m_model->GetLoadcombPtr(3)->GetExternal(), 1);

    // Creep: load case 5 of type 4 with a type-50 load per element naming creep combination 1.
    const CCreepComb* creep = m_model->GetCreepCombPtr(1);
    ASSERT_NE(creep, nullptr);
    EXPECT_EQ(creep->GetName(), "Long term");
    EXPECT_DOUBLE_EQ(creep->GetLoadFactPtr(1)->GetFact(), 0.5);
    ASSERT_NE(m_model->GetLoadcasePtr(5), nullptr);
    EXPECT_EQ(m_model->GetLoadcasePtr(5)->GetType(), 4);
    EXPECT_EQ(Loads(5),
              (std::vector<std::string>{"1 50 1 { 0, 0, 0, 0 }", "2 50 1 { 0, 0, 0, 0 }", "3 50 1 { 0, 0, 0, 0 }"}));
    // Gradient, hydrostatic and soil pressure are stored only as their spread loads, which the
    // analysis evaluates.
    for (const int lc : {1, 2, 3}) {
        SCOPED_TRACE(lc);
        ASSERT_FALSE(m_model->GetLoadcasePtr(lc)->GetLoadList()->empty());
        for (const auto& l : *m_model->GetLoadcasePtr(lc)->GetLoadList()) EXPECT_EQ(l->GetType(), 8);
    }
    // Axial forces: one given record and two load-case records per element.
    for (int n = 1; n <= 3; ++n) {
        const auto& axials = *m_model->GetElementPtr(n)->GetAxialList();
        ASSERT_EQ(axials.size(), 3u) << n;
        EXPECT_EQ(axials[0]->GetAxialValue(), -1500.0);
        EXPECT_EQ(axials[1]->GetLoadcaseNo(), 4);
        EXPECT_EQ(axials[2]->GetLoadcaseNo(), 1);
        EXPECT_EQ(axials[2]->GetLoadcaseFac(), 0.5);
    }
    const CSortCombLine* line = m_model->GetSortCombLinePtr(1);
    ASSERT_NE(line, nullptr);
    EXPECT_EQ(*line->GetElementNoArray(), (std::vector<int>{1, 2, 3}));
}

// Each spread load worked by hand from the element's ends: the type-8 loads are all the element
// gets (the analysis has no rule for the spread types themselves).
TEST_F(ConvertLoadsTest, SpreadLoadsCheckedByHand) {
    struct Row {
        const char* what;
        const char* ends;  // node 1 and node 2 in today's syntax
        const char* old;
        std::vector<std::vector<double>> trapezoids;  // direction, then the four values
    };
    const Row rows[] = {
        {"gradient along X",
         "NODE, 1, 1, 1, 2, 0, 0\r\nNODE, 2, 2, 1, 12, 0, 0\r\n",
         "LOADINS 1 1 1 1 20 3 -5 0 -15 10 G\r\n",
         {{3, -7.000007, 0, -8.000008, 2}}},
        {"hydrostatic",
         "NODE, 1, 1, 1, 0, 0, 2\r\nNODE, 2, 2, 1, 0, 0, -8\r\n",
         "LOADINS 1 1 1 1 30 1 0 1025 0 0 W\r\n",
         {{1, 0, 2, 80.442, 0}}},
        {"soil on a vertical element",
         "NODE, 1, 1, 1, 0, 0, 0\r\nNODE, 2, 2, 1, 0, 0, 10\r\n",
         "LOADINS 1 1 1 1 40 1 4 1800 10 0.5 S\r\n",
         {{1, 40.316, 0, -40.316, 6}}},
        {"soil on a slope, direction 1",
         "NODE, 1, 1, 1, 0, 0, 0\r\nNODE, 2, 2, 1, 6, 0, 8\r\n",
         "LOADINS 1 1 1 1 40 1 10 0 10 0.5 S\r\n",
         {{3, -6, 0, 0, 0}, {1, 4, 0, 0, 0}}},
        // Decided: no lateral part in a direction other than 1 and 2.
        {"soil on a slope, direction 3",
         "NODE, 1, 1, 1, 0, 0, 0\r\nNODE, 2, 2, 1, 6, 0, 8\r\n",
         "LOADINS 1 1 1 1 40 3 10 0 10 0.5 S\r\n",
         {{3, -6, 0, 0, 0}}},
        // Mended: an element across the axis is loaded over its whole length, not with NaN.
        {"gradient across X",
         "NODE, 1, 1, 1, 5, 0, 0\r\nNODE, 2, 2, 1, 5, 10, 0\r\n",
         "LOADINS 1 1 1 1 20 3 -5 0 -15 10 G\r\n",
         {{3, -10.00001, 0, 0, 0}}},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.what);
        SetUp();
        ASSERT_EQ(Run(std::string(r.ends) + "ELEM, 1, 1, 1, 1, 2, 1\r\n"), 0) << m_messages;
        RecalcAfterInput(*m_model);
        ASSERT_EQ(Convert(r.old), 0) << m_errors << m_warnings;
        const CLoadList& loads = *m_model->GetLoadcasePtr(1)->GetLoadList();
        ASSERT_EQ(loads.size(), r.trapezoids.size());
        for (size_t i = 0; i < r.trapezoids.size(); ++i) {
            SCOPED_TRACE(i);
            EXPECT_EQ(loads[i]->GetType(), 8);
            EXPECT_EQ(loads[i]->GetDirection(), static_cast<int>(r.trapezoids[i][0]));
            double v[4];
            loads[i]->GetLoadValues(&v[0], &v[1], &v[2], &v[3]);
            for (int k = 0; k < 4; ++k) EXPECT_NEAR(v[k], r.trapezoids[i][k + 1], 1e-9) << k;
        }
    }
}

TEST_F(ConvertLoadsTest, MessagesOfRefusedAndWarnedCommands) {
    const auto repeated = [](const std::string& head, int from, int to, const std::string& tail) {
        std::string t;
        for (int n = from; n <= to; ++n) t += head + std::to_string(n) + tail;
        return t;
    };
    const std::string suppressed = "More than 10 warnings of same type. The rest of the warnings are suppressed.\r\n";
    const std::string lc1 = "LOAD, 1, 1, 1, 1, 3, 3, -10\r\n";
    struct Row {
        std::string setUp;  // today's syntax, after the three elements
        std::string old;
        std::string errors;
        std::string warnings;
    };
    const Row rows[] = {
        {"", "LOADINS 0 1 3 1 3 3 -10 0 0 0\r\n",
         "Loadcase no. in LOADINS command no. 1 can't be zero. This command will not be executed.  \r\n", ""},
        {"", "LOADINS 1 1 3 1 6 3 -10 0 0 0\r\n", "The load type given for LOADINS command no. 1 is not valid.\r\n",
         ""},
        {"", "LOADINS 1 1 3 1 3 7 -10 0 0 0\r\n",
         "The load direction given for LOADINS command no. 1 is not valid.\r\n", ""},
        {"", "LOADINS 1 1 1 1 20 3 0 8 10 2\r\n",
         "Gradient loads: ordinate 1 must be lower than ordinate 2,  in LOADINS command no. 1 This command will not be "
         "executed.  \r\n",
         ""},
        {"", "LOADDEL 7 1 20 1\r\n", "",
         repeated("Loadcase no. 7 for element no. ", 1, 11, " in LOADDEL command no. 1 is not defined.\r\n") +
             suppressed},
        {"", "ORDCOMB 1 1 1 1 1.35 2\r\n", "ORDCOMB command no. 1 is not valid.\r\n", ""},
        {lc1 + "ORDCOMB, 3, 1, 1, 1, 1.0\r\n", "ORDCOMB 3 1 2 3 1.0\r\n",
         "In ORDCOMB command no. 1 for loadcomb. no. 3. ; Loadcomb. no. 3 is \"combining itself\". This command will "
         "be ignored.",
         ""},
        {lc1 + "FORCE, 2, 3, 3, 2, 10\r\n", "ORDCOMB 3 1 1 1 1.0\r\n",
         "In ORDCOMB command no. 1  Combination already used for external forces/displ.", ""},
        {lc1 + "SORTCOMB, 1, 1, 1, 1, 1, 1.0\r\n", "SORTCOMB 1 1 1 9 1 1.0\r\nSORTCOMB 1 1 1 2 1 1.0\r\n",
         "SORTCOMB command no. 1 ; Method for sort combining  is not valid.  This command will be ignored. \r\n"
         "SORTCOMB command no. 2 ; Method for sort combining  can not change within a sort combination. This command "
         "will be ignored. \r\n",
         ""},
        {"", "SORTLINE 1000 1 1 3 1 1 1 1 111000 X\r\n",
         "SORTLINE command no.1, no. 1000 is not a valid sort line. This command will be ignored. \r\n", ""},
        {"", "SORTLINE 1 1 1 3 1 1 8 1 111000 X\r\n",
         repeated("Sort comb. no.:", 1, 5, " in SORTLINE command no.1 is not defined.  \r\n"), ""},
        {"", "CREEPCMB 1 4 1.0 1\r\n", "CREEPCMB command no. 1 is not valid.\r\n", ""},
        {"", "CREEPCMB 2 0 1.0\r\n",
         "In CREEPCMB command no. 1 ; At least first loadcase must be valid. This command will be ignored. \r\n", ""},
        {lc1, "CREEPLC 1 1 3 1 1 2 0 0 0\r\n",
         "In CREEPLC command no. 1; Loadcase is already in use for other type of loads. This name will be ignored.  "
         "\r\n",
         ""},
        {"", "CREEPLC 5 1 3 1 1 3 0 0 0\r\n", "The load type given for CREEPLC command no. 1 is not valid.\r\n", ""},
        {"", "CREEPLC 5 1 3 1 1 1 0 0 0\r\n",
         repeated(
             "Element no. ", 1, 3,
             " in CREEPLC command no. 1 , unable to calculate partial creep factor due to missing or wrong keysection "
             "type.\r\n"),
         ""},
        {"", "DYNWIND 10 1 20 7 25.0 90.0 0.05 0.8 Wind\r\n", "Spectra no.: 7 in DYNWIND command no.1 is not defined. ",
         ""},
        // Mended: refused, so said among the errors.
        {"LOAD, 10, 1, 1, 1, 3, 3, -1\r\n", "DYNWIND 10 1 20 0 25.0 90.0 0.05 0.8 Wind\r\n",
         "DYNWIND command no.1, loadcase is already used.\r\n ", ""},
        {lc1, "DISPINS 1 1 5 0.0 0.0 -0.01 0.0 0.0 0.0\r\n",
         "The loadcase no given in DISPINS command no. 1 is already defined. This command will be ignored. \r\n", ""},
        {"", "DISPINS 3 1 5 0.0 0.0 -0.01 0.0 0.0 0.0\r\n",
         "The code given for loadcase/comb. in DISPINS command no. 1 is not defined. This command will be ignored. "
         "\r\n",
         ""},
        {"", "FORCINS 2 3 3 4 10 0 0 0 0 50\r\n",
         "Section no. 4 in FORCINS command no. 1 is not defined. This command will be ignored. \r\n", ""},
        // Mended: values given a second time are found where these commands put them.
        {"", "DISPINS 1 20 5 0 0 -0.01 0 0 0 S\r\nDISPINS 1 20 5 0 0 -0.01 0 0 0 S\r\n", "",
         "Displacement specified in DISPINS command no. 2 is already given. The old values will be erased. \r\n"},
        {"", "FORCINS 2 3 3 2 10 0 0 0 0 50\r\nFORCINS 2 3 3 2 10 0 0 0 0 50\r\n", "",
         "Section forces specified in FORCINS command no. 2 is already given. The old values will be erased. \r\n"},
        {"", "AXIAL 1 3 1 3\r\n", "The type of input  in AXIAL command no.1  is not valid.\r\n", ""},
        {"", "AXIAL 1 3 1 2 0 3\r\n", "AXIAL command no. 1  is not valid.\r\n", ""},
        {"", "AXIAL 1 3 1 2 0 9 1.0\r\n",
         "In AXIAL command no.1 ; Loadcase no. 9 is not defined. This command will be ignored. \r\n", ""},
        {"", "AXIAL 3 4 1 1 -1500 20 -20\r\n", "", "Element no. 4 in AXIAL command no.1 is not defined.  \r\n"},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.old);
        SetUpElements(r.setUp);
        ExpectMessages(r.old, r.errors, r.warnings);
    }
}

// Ordinary and creep combinations add a factor named again to the one they hold; sorted
// combinations keep both.
TEST_F(ConvertLoadsTest, FactorsMergeButNotInSortedCombinations) {
    SetUpElements("LOAD, 1, 1, 1, 1, 3, 3, -10\r\nLOAD, 2, 2, 2, 1, 3, 3, -10\r\n");
    const std::string twice = "CREEPCMB 1 1 1.0 2 0.5 Long term\r\nCREEPCMB 1 1 1.0 2 0.5 Long term\r\n"
                              "SORTCOMB 1 1 1 0 1 1.0 2 1.0\r\nSORTCOMB 1 1 1 0 1 1.0 2 1.0\r\n";
    EXPECT_EQ(Convert(twice), 1);
    EXPECT_EQ(m_errors, "");
    EXPECT_EQ(m_warnings, "In CREEPCMB command no. 2 for loadcomb. no. 1. ; Loadcase no.1 is already included. This "
                          "factor will be added to the existing factor. \r\n"
                          "In CREEPCMB command no. 2 for loadcomb. no. 1. ; Loadcase no.2 is already included. This "
                          "factor will be added to the existing factor. \r\n");
    const CCreepComb* creep = m_model->GetCreepCombPtr(1);
    ASSERT_EQ(creep->GetLoadfactList()->size(), 2u);
    EXPECT_DOUBLE_EQ(creep->GetLoadFactPtr(1)->GetFact(), 2.0);
    EXPECT_DOUBLE_EQ(creep->GetLoadFactPtr(2)->GetFact(), 1.0);
    EXPECT_EQ(m_model->GetSortCombPtr(1)->GetLoadfactList()->size(), 4u);
}

// A sort line takes its elements in the direction of its range, whether or not the model has them.
TEST_F(ConvertLoadsTest, SortLineElementsRunFromFirstToLast) {
    SetUpElements("LOAD, 1, 1, 1, 1, 3, 3, -10\r\nSORTCOMB, 1, 1, 1, 1, 1, 1.0\r\n");
    ASSERT_EQ(Convert("SORTLINE 1 1 20 10 0 1 1 1 111000 Girder\r\nSORTLINE 2 1 10 12 0 1 1 1 1 B\r\n"), 0)
        << m_errors << m_warnings;
    std::vector<int> down;
    for (int n = 20; n >= 10; --n) down.push_back(n);
    EXPECT_EQ(*m_model->GetSortCombLinePtr(1)->GetElementNoArray(), down);
    EXPECT_EQ(*m_model->GetSortCombLinePtr(2)->GetElementNoArray(), (std::vector<int>{10, 11, 12}));
    EXPECT_EQ(m_model->GetSortCombLinePtr(1)->GetName(), "Girder");
}

// LOADDEL leaves the loads the rows it leaves give: the same loads as those rows in today's syntax.
TEST_F(ConvertLoadsTest, LoadDelLeavesWhatItsRowsGive) {
    SetUpElements();
    ASSERT_EQ(Convert("LOADINS 4 1 3 1 20 3 -5 0 -15 25 Deck\r\nLOADDEL 4 2 2 1\r\n"), 0) << m_errors << m_warnings;
    const std::vector<std::string> left = Loads(4);
    const CLoadInpList& rows = *m_model->GetLoadcasePtr(4)->GetLoadInpList();
    ASSERT_EQ(rows.size(), 2u);
    EXPECT_EQ(rows[0]->GetFromElemNo(), 1);
    EXPECT_EQ(rows[0]->GetToElemNo(), 1);
    EXPECT_EQ(rows[1]->GetFromElemNo(), 3);
    EXPECT_EQ(rows[1]->GetToElemNo(), 3);
    SetUpElements();
    ASSERT_EQ(Convert("LOADINS 4 1 1 1 20 3 -5 0 -15 25 Deck\r\nLOADINS 4 3 3 1 20 3 -5 0 -15 25\r\n"), 0)
        << m_errors << m_warnings;
    EXPECT_EQ(Loads(4), left);
    ASSERT_EQ(Convert("LOADDEL 4 1 3 2\r\n"), 0) << m_errors << m_warnings;
    EXPECT_EQ(m_model->GetLoadcasePtr(4), nullptr);
}

}  // namespace
