// The groups that set up what an analysis runs on (construction stages, models and their
// modifications, calculation groups, analyses), the selections, traffic and tendons, on four
// elements set up in today's syntax: the values of the round trip's text checked by hand, stages
// and selections (in the model and in a frame), tendons against the same lines in today's syntax,
// and the messages of refused and warned commands byte for byte (an error changes nothing).
#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "analysis/Frame.h"
#include "command/CommandFile.h"
#include "design/Tendon.h"
#include "frame_app/convert/tests/ConvertFixture.h"
#include "model/CalcGroup.h"
#include "model/ConstrSeq.h"
#include "model/Element.h"
#include "model/Loadcase.h"
#include "model/Model.h"
#include "model/Node.h"
#include "model/TrafLine.h"
#include "model/TrafLoad.h"
#include "tests/support/TestPaths.h"

namespace {

// Binary mode keeps the CR LF line ends of the data files as they are, on a platform that would
// otherwise translate them. A file that cannot be opened gives an empty string here, not a
// failure.
std::string DataFile(const std::string& name) {
    std::ifstream in(std::string(VEXA_TEST_DATA) + "/convert/" + name, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

// Adds the four-element set-up to the fixture. Each call of SetUpElements starts over with a new
// project, so a test can call it several times, and pointers taken from m_model before a call must
// not be used after it.
class ConvertModelsTest : public ConvertFixture {
protected:
    // A new project with the four elements of the set-up file, and `more` in today's syntax.
    void SetUpElements(const std::string& more = std::string()) {
        // gtest has already run SetUp once before the test body; this further call is what lets a
        // test, or each row of a table, begin again without leftovers.
        SetUp();
        // `more` is appended to the file's text and read in the same run, so its commands can
        // refer to the four elements. A failed ASSERT leaves only this helper; the calling test
        // goes on.
        ASSERT_EQ(Run(DataFile("models-setup.inp") + more), 0) << m_messages;
        RecalcAfterInput(*m_model);  // as vexa-batch after a FILE
    }
    // Returns a copy, which stays valid when the project is replaced. The model must exist, as the
    // pointer is not checked.
    std::vector<int> ModelElements(int no) const { return *m_model->GetModelPtr(no)->GetElementNoArray(); }
};

TEST_F(ConvertModelsTest, RoundTripValuesCheckedByHand) {
    SetUpElements();
    // Zero is expected only when there is neither an error nor a warning; the tests below that
    // expect a warning alone expect 1. Both texts are printed on failure.
    ASSERT_EQ(Convert(DataFile("models-old.txt")), 0) << m_errors << m_warnings;

    EXPECT_EQ(ModelElements(1), (std::vector<int>{1, 2, 3, 4}));
    EXPECT_EQ(ModelElements(3), (std::vector<int>{1, 2, 3}));
    EXPECT_EQ(m_model->GetModelPtr(3)->GetModelName(), "Span");
    const CModelModifyList& modifies = *m_model->GetModelPtr(1)->GetModelModifyList();
    ASSERT_EQ(modifies.size(), 1u);
    // The variables start at -1 so that the zeros expected below can only have been written by
    // GetInterval.
    int from = -1, to = -1, step = -1;
    modifies[0]->GetInterval(&from, &to, &step);
    EXPECT_EQ(modifies[0]->GetType(), 33);
    EXPECT_EQ(std::vector<int>({from, to, step}), std::vector<int>({0, 0, 0}));

    EXPECT_EQ(m_model->GetCalcGroupPtr(4)->GetNoOfModes(), 10);
    EXPECT_EQ(*m_model->GetCalcGroupPtr(1)->GetLoadNoArray(), std::vector<int>{1});
    EXPECT_EQ(m_model->GetAnalysisPtr(1)->GetAnType(), 1);

    // 10 / 4 = 2.5 gives 2 positions, 3 / 4 gives 1.
    std::vector<std::vector<double>> elements;
    // Each row is element number, number of positions, length and the length already run through
    // before the element. Element 4 follows three elements of 10, so its row ends in 30, and its
    // own length is 3.
    for (const auto& e : *m_model->GetTrafLinePtr(1)->GetTrafLineElemList())
        elements.push_back({double(e->GetTrafLineElemNo()), double(e->GetTrafLineElemPosNo()),
                            e->GetTrafLineElemLength(), e->GetTrafLineElemAccum()});
    EXPECT_EQ(elements,
              (std::vector<std::vector<double>>{{1, 2, 10, 0}, {2, 2, 10, 10}, {3, 2, 10, 20}, {4, 1, 3, 30}}));

    // The order matters: entry k belongs to load case 101 + k. All six Max cases come first, then
    // the six Min cases in the same sequence, so "PL-Max" is 101 and "PL-Min" is 107.
    const char* const prefixes[] = {"PL-Max", "PM-Max", "PN-Max", "ML-Max", "MM-Max", "MN-Max",
                                    "PL-Min", "PM-Min", "PN-Min", "ML-Min", "MM-Min", "MN-Min"};
    for (int k = 0; k < 12; ++k) {
        CLoadcase* lc = m_model->GetLoadcasePtr(101 + k);
        // ASSERT rather than EXPECT, because the lines after it dereference the pointer.
        ASSERT_NE(lc, nullptr) << k;
        // The generated name is the prefix, a blank and the name given with the traffic load, for
        // example "MN-Min Road" for load case 112.
        EXPECT_EQ(lc->GetName(), std::string(prefixes[k]) + " Road");
        EXPECT_EQ(lc->GetActive(), 0);
        EXPECT_NE(lc->GetTraffic(), 0);
    }
    // One traffic load takes twelve load case numbers, here 101 to 112. The next number has to
    // stay free.
    EXPECT_EQ(m_model->GetLoadcasePtr(113), nullptr);
    EXPECT_EQ(m_model->GetTrafLoadPtr(101)->GetTrafTrackList()->size(), 1u);
}

// A stage takes its elements in the direction of its range; a missing element warns and is left
// out, and a stage named again keeps its name, birth and termination.
TEST_F(ConvertModelsTest, ConstructionStagesTakeTheirElementsInRangeOrder) {
    SetUpElements();
    // An increment of 0 still walks the range one by one, upwards for 1 to 3 and downwards for 3
    // to 1. The third command names stage 2 again with other values and a range reaching past the
    // last element, so it tests merging and missing elements together.
    EXPECT_EQ(Convert("CONSEQ 2 1 3 0 0.0 28.0 Deck\r\nCONSEQ 3 3 1 0 0.0 28.0 Back\r\n"
                      "CONSEQ 2 3 6 1 5.0 9.0 Other\r\n"),
              1);
    EXPECT_EQ(m_errors, "");
    const std::string missing = "MODEL command no. 3 , not all elements to add/delete is found.This command will not "
                                "be executed.  \r\n";
    // One message for element 5 and one for element 6; the number in the text is that of the third
    // CONSEQ.
    EXPECT_EQ(m_warnings, missing + missing);
    const CConstrSeq* deck = m_model->GetConstrSeqPtr(2);
    ASSERT_NE(deck, nullptr);
    EXPECT_EQ(deck->GetName(), "Deck");
    EXPECT_EQ(deck->GetBirth(), 0.0);
    EXPECT_EQ(deck->GetTermination(), 28.0);
    // Elements 1 to 3 come from the first command. The third offers 3 to 6: 3 is already held and
    // is not entered twice, 4 is added, and 5 and 6 do not exist.
    EXPECT_EQ(*deck->GetElemNoArray(), (std::vector<int>{1, 2, 3, 4}));
    EXPECT_EQ(*m_model->GetConstrSeqPtr(3)->GetElemNoArray(), (std::vector<int>{3, 2, 1}));
}

// MODEL's actions: sub-models add and remove their elements, elements one by one.
TEST_F(ConvertModelsTest, ModelActions) {
    SetUpElements();
    // The order of the lines matters, as later models are built from earlier ones. The third
    // number is the action: 3 adds elements, 1 adds the elements of other models, -1 takes them
    // away, and 2 copies the start model. A start model of -1 begins with nothing. Model 6 starts
    // as model 5, {1, 2, 3, 4}, and loses model 1's {1, 2}, which leaves {3, 4}.
    ASSERT_EQ(Convert("MODEL 1 -1 3 1 2 1 A\r\nMODEL 2 -1 3 3 4 1 B\r\nMODEL 5 -1 1 1 2 1 AB\r\n"
                      "MODEL 6 5 -1 1 1 1 B only\r\nMODEL 7 5 2 0 0 0 Copy\r\n"),
              0)
        << m_errors << m_warnings;
    EXPECT_EQ(ModelElements(5), (std::vector<int>{1, 2, 3, 4}));
    // Besides the elements worked out from them, model 5 keeps the numbers of the models it was
    // put together from.
    EXPECT_EQ(*m_model->GetModelPtr(5)->GetDepModelNoArray(), (std::vector<int>{1, 2}));
    EXPECT_EQ(ModelElements(6), (std::vector<int>{3, 4}));
    EXPECT_EQ(ModelElements(7), (std::vector<int>{1, 2, 3, 4}));
    EXPECT_EQ(m_model->GetModelPtr(6)->GetModelName(), "B only");
}

// SELEDEL and SELEINS change the model's objects and those of a frame handed to the reader.
TEST_F(ConvertModelsTest, SelectionsReachTheFrame) {
    SetUpElements();
    // The frame is built before the command is read, so the hidden state checked below has to
    // reach it through ReadSelectCommands and not through its construction.
    CFrame frame(m_model.get(), nullptr);
    // Item code 2 means elements, 1 means nodes. The range runs down from 4 to 1 with increment 0
    // and still takes in all four.
    std::string text = "SELEDEL 2 4 1 0\r\n";
    CFrameConvert converter(&text);
    // The model comes in through SetStructure and the frame as an argument of the read call, so
    // the model has to be set first.
    converter.SetStructure(m_model.get());
    EXPECT_EQ(converter.ReadSelectCommands(&frame), 0);
    for (int n = 1; n <= 4; ++n) {
        EXPECT_EQ(m_model->GetElementPtr(n)->GetVisible(), 0) << n;
        EXPECT_EQ(frame.GetElementPtr(n)->GetVisible(), 0) << n;
    }

    SetUp();
    // Node 3 is left out on purpose, so that the range 1 to 4 below meets a gap.
    ASSERT_EQ(Run("NODE, 1, 2, 1, 0, 0, 0, 10, 0, 0\r\nNODE, 4, 4, 1, 30, 0, 0\r\n"), 0) << m_messages;
    // Hidden before the frame is built, so that finding the nodes visible afterwards proves that
    // SELEINS did it.
    for (int n : {1, 2, 4}) m_model->GetNodePtr(n)->SetVisible(0);
    CFrame frame2(m_model.get(), nullptr);
    text = "SELEINS 1 1 4 1\r\n";
    CFrameConvert second(&text);
    second.SetStructure(m_model.get());
    // The missing node gives a warning and the return value 1, but does not stop the range: node
    // 4, after the gap, is still made visible.
    EXPECT_EQ(second.ReadSelectCommands(&frame2), 1);
    EXPECT_EQ(*second.GetWarnings(), "Node no. 3 in SELEINS commando no. 1 is not defined. ");
    EXPECT_EQ(*second.GetErrors(), "");
    for (int n : {1, 2, 4}) {
        EXPECT_EQ(m_model->GetNodePtr(n)->GetVisible(), 1) << n;
        EXPECT_EQ(frame2.GetNodePtr(n)->GetVisible(), 1) << n;
    }
}

// The tendon lines give what the same lines give in today's syntax; a command for a tendon the
// model does not have changes nothing and says nothing.
TEST_F(ConvertModelsTest, TendonsAsTodaysSyntaxGivesThem) {
    const std::string lines = "TENDON 1 1 1 2800.0 90.0 35.0 T1\r\nTENGEO 1 0 1 1\r\nTENGEON 1 1 1 4 1 0 0 0\r\n"
                              "TENGEOL 1 1 1 4 1 0.1 0.2 0.3\r\nTENSTRESS 1 1000 1100 1\r\n"
                              "TENGROUP 1 4.7 0.3 0.2 0 0.0 0.1\r\n";
    SetUpElements();
    // The two added lines name tendon 9, which does not exist. The expected 0 shows that they give
    // no message, and the null pointer checked below that they do not create it.
    ASSERT_EQ(Convert(lines + "TENSTRESS 9 1000 1100 1\r\nTENLOSS 9 1 1 1 1 1 1 1 1\r\n"), 0) << m_errors << m_warnings;
    const CTendon* tendon = m_model->GetTendonPtr(1);
    ASSERT_NE(tendon, nullptr);
    EXPECT_EQ(tendon->GetType(), 0);
    EXPECT_EQ(tendon->GetGeomType(), 0);
    EXPECT_EQ(tendon->GetNoOfTendons(), 4);
    ASSERT_EQ(tendon->GetL_GeomList()->size(), 1u);
    int from = 0, to = 0, step = 0;
    double a = 0, b = 0, c = 0;
    tendon->GetL_GeomList()->front()->GetElements(&from, &to, &step);
    tendon->GetL_GeomList()->front()->GetValues(&a, &b, &c);
    EXPECT_EQ(std::vector<double>({double(from), double(to), double(step), a, b, c}),
              std::vector<double>({1, 4, 1, 0.1, 0.2, 0.3}));
    EXPECT_EQ(m_model->GetTendonPtr(9), nullptr);
    // Taken now, because the next SetUpElements replaces the project being described.
    const auto converted = Describe(*m_model);

    // The same tendon in today's syntax. The differences in values are the extra 0 after the
    // number in TENDON and the closing -1 in TENGEO.
    SetUpElements("TENDON, 1, 0, 1, 1, 2800.0, 90.0, 35.0, \"T1\"\r\nTENGEO, 1, 0, 1, 1, -1\r\n"
                  "TENGEON, 1, 1, 1, 4, 1, 0, 0, 0\r\nTENGEOL, 1, 1, 1, 4, 1, 0.1, 0.2, 0.3\r\n"
                  "TENSTRESS, 1, 1000, 1100, 1\r\nTENGROUP, 1, 4.7, 0.3, 0.2, 0, 0.0, 0.1\r\n");
    EXPECT_EQ(converted, Describe(*m_model));

    // The wedge draw-in in mm is kept in m; a row of a tendon by stations takes stations.
    ASSERT_EQ(Convert("TENLOSS 1 0.2 0.002 6.0 0 0 0 0 0 Losses\r\nTENDON 2 1 1 2800.0 90.0 35.0 T2\r\n"
                      "TENGEO 2 1 1 1\r\nTENGEOL 2 2 5.0 8.0 9.0 0.1 0.2 0.3\r\n"),
              0)
        << m_errors << m_warnings;
    // Tendon 1 is here the one set up in today's syntax. The third loss value, 6.0, is stored at
    // index 2 as 6.0 / 1000 = 0.006.
    EXPECT_DOUBLE_EQ(m_model->GetTendonPtr(1)->GetLossParam()[2], 0.006);
    double fromStation = 0, toStation = 0;
    m_model->GetTendonPtr(2)->GetL_GeomList()->front()->GetElements(&from, &to, &step, &fromStation, &toStation);
    EXPECT_EQ(std::vector<double>({double(from), double(to), fromStation, toStation}),
              std::vector<double>({-1, -1, 5.0, 8.0}));  // the element numbers TENGEOL gives an L row
}

TEST_F(ConvertModelsTest, MessagesOfRefusedAndWarnedCommands) {
    const std::string notExecuted = "This command will not be executed.  \r\n";
    // Model 1 with all four elements and calculation group 1, which the MODMODIF and ANALYSIS rows
    // need in order to get as far as the check they are about.
    const std::string ana = "MODEL, 1, -1, 3, 1, 4, 1\r\nCALCGRP, 1, 1, 1, 1, 1\r\n";
    const std::string road = "TRAFLINE, 1, 1, 4, 1, 10\r\nTRAFLINE, 2, 1, 4, 1, 10\r\n";
    // Both texts are compared in full, so an empty string means that no message of that kind may
    // appear.
    struct Row {
        std::string setUp;  // today's syntax, after the four elements
        std::string old;
        std::string errors;
        std::string warnings;
    };
    // Command numbers count within a row's own text. Some rows turn on small differences. A number
    // after the stage name in CONSEQ passes, while one before it is a number too many. Traffic
    // load 101 is refused when load case 105 exists, since it would generate 101 to 112. A range 1
    // to 4 with increment -1 moves away from its end and is refused.
    const Row rows[] = {
        {"", "MODEL 3 9 0 0 0 0\r\n", "MODEL command no. 1 , start model not found." + notExecuted, ""},
        {"", "MODEL 3 0 5 0 0 0\r\n", "MODEL command no. 1 , unknown code/action is given." + notExecuted, ""},
        {"", "MODEL 0 0 3 1 4 1\r\n", "Model no.  in MODEL command no. 1 can't be zero. " + notExecuted, ""},
        {"", "MODEL 3 0 1 7 7 0\r\n", "MODEL command no. 1 , model to add/delete is not found." + notExecuted, ""},
        {"", "MODEL 3 0 3 1 4\r\n", "MODEL command no. 1 is not valid.\r\n Value 6 of the 6 the command takes is missing or is not a number.\r\n", ""},
        {"", "CONSEQ 1 1 4 1 0.0 9.0 S 5\r\nCONSEQ 1 1 4 1 0.0 9.0 5 S\r\n", "",
         "To many numbers. in MODEL command no. 2\r\n"},
        {ana, "MODMODIF 1 7 1 1 1\r\n",
         "MODMODIF command no. 1 , attempted modification is of unknown type." + notExecuted, ""},
        {ana, "MODMODIF 2 1 1 1 1 111000\r\n", "MODMODIF command no. 1 , model not defined." + notExecuted, ""},
        {ana, "MODMODIF 1 1 5 7 1 111000\r\n",
         "MODMODIF command no. 1 , not all nodes to modify is found." + notExecuted +
             "MODMODIF command no. 1 , not all nodes to modify is found." + notExecuted,
         ""},
        {ana, "MODMODIF 1 11 1 2 1 5 1\r\n", "MODMODIF command no. 1 , not all cross sections is found." + notExecuted,
         ""},
        {ana, "MODMODIF 1 10 1 4 1 0 0 7\r\n", "", "To many numbers.in MODMODIF command no. 1\r\n"},
        // Mended: a range that runs away from its last number is refused.
        {ana, "MODMODIF 1 10 1 4 -1 0 0\r\n", "The increment given in MODMODIF command no. 1 is not valid.\r\n", ""},
        {"", "CALCGRP 1 1 1 4 -1\r\n", "The increment given in CALCGRP command no. 1 is not valid.\r\n", ""},
        {"", "CALCGRP 1 7 1 1 1\r\n", "CALCGRP command no. 1 , not a valid analysis type." + notExecuted, ""},
        {"", "CALCGRP 1 1 1 2 1\r\n", "CALCGRP command no. 1 , not all loadcases are defined." + notExecuted, ""},
        {"", "CALCGRP 2 2 101 101 1\r\n", "CALCGRP command no. 1 , not all traffic loads are defined." + notExecuted,
         ""},
        {"", "CALCGRP 0 1 1 1 1\r\n", "Calculation group no.: in CALCGRP command no. 1 can't be zero. " + notExecuted,
         ""},
        {ana, "ANALYSIS 1 1 1 0 0.0 Static\r\nANALYSIS 1 1 1 0 0.0 Static\r\n",
         "ANALYSIS command no. 2 , analysis no. is already defined. " + notExecuted, ""},
        {ana, "ANALYSIS 1 1 0 0 0.0\r\n", "ANALYSIS command no. 1 , calculation croup no. cant be zero. " + notExecuted,
         ""},
        {ana, "ANALYSIS 1 2 1 0 0.0\r\n", "ANALYSIS command no. 1 , given model no. is not defined. " + notExecuted,
         ""},
        {ana, "ANALYSIS 1 1 1 0\r\n", "ANALYSIS command no. 1 is not valid.\r\nValue 5 of the 5 the command takes is missing or is not a number.\r\n", ""},
        {"", "SELEINS 3 1 4 1\r\n",
         "The item code given in SELEINS commando no. 1 is not valid. This command will be ignored. \r\n", ""},
        {"", "SELEINS 1 1 10 -1\r\n",
         "The increment given in SELEINS commando no. 1 is not valid. This command will be ignored. \r\n", ""},
        // SELEDEL numbers by its own counter.
        {"", "SELEINS 1 1 0 0\r\nSELEINS 1 2 0 0\r\nSELEINS 1 3 0 0\r\nSELEDEL 2 9 0 0\r\n", "",
         "Element no. 9 in SELEDEL commando no. 1 is not defined. "},
        {"", "TRAFLINE 1 1 6 1 10 0.0 L\r\n", "",
         "Element no. 5 in TRAFLINE command no.:1 is not defined.\r\n"
         "Element no. 6 in TRAFLINE command no.:1 is not defined.\r\n"},
        {"", "TRAFLINE 1 1 4 -1 5 0.0\r\n", "The element increment given in TRAFLINE command no.: 1 is not valid.\r\n",
         ""},
        {"", "TRAFLINE 0 1 3 1 5 0.0\r\n", "Traffic Line in TRAFLINE command no.:1 can't be zero. " + notExecuted, ""},
        {road, "TRAFLOAD 101 1 1 4 0 0 9 300 300 0 1.2 0 Road\r\n",
         "The traffic load type given for TRAFLOAD command no.: 1 is not valid.\r\n", ""},
        // Mended: a load's tracks run on one line.
        {road + "TRAFLOAD, 101, 1, 1, 1, 0, 0, 9, 300, 300, 0, 1.2, 0, \"Road\"\r\n",
         "TRAFLOAD 101 1 1 1 0 0 9 300 300 0 1.2 0 Road\r\nTRAFLOAD 101 2 2 1 0 0 9 300 300 0 1.2 0 Road\r\n",
         "Traffic Line no.:2  All tracks in one traffic loadcase must refere to the same line. TRAFLOAD command no.2 "
         "This command will not be executed.  \r\n",
         ""},
        {road + "LOAD, 105, 1, 1, 1, 3, 3, -1\r\n", "TRAFLOAD 101 1 1 1 0 0 9 300 300 0 1.2 0 Road\r\n",
         "Traffic Loadcase no.: 101 in TRAFLOAD command no.:1 Generated loadcases are in conflict with existing "
         "loadcases. " +
             notExecuted,
         ""},
        {"", "TRAFLOAD 101 1 3 1 0 0 9 300 300 0 1.2 0 Road\r\n", "",
         "Traffic Line no.:3 TRAFLOAD command no.1 is not defined.\r\n"},
        // Mended: a tendon command whose values cannot all be read is skipped.
        {"TENDON, 1\r\n", "TENDON 1 1 1 2800.0 90.0 35.0 T1\r\nTENDON 2 1 1 2800.0\r\n",
         "TENDON command no. 2 is not valid.\r\nValue 5 of the 6 the command takes is missing or is not a number.\r\n", ""},
        {"TENDON, 1\r\n", "TENGEON 1 1\r\nTENGEOL 1 1 1 4\r\n",
         "TENGEON command no. 1 is not valid.\r\nValue 3 of the 8 the command takes is missing or is not a number.\r\nTENGEOL command no. 1 is not valid.\r\nValue 5 of the 8 the command takes is missing or is not a number.\r\n",
         ""},
        {"TENDON, 1\r\n", "TENSTRESS 1 1000 1100 1 7\r\n", "", "To many numbers in TENSTRESS command no. 1\r\n"},
    };
    for (const Row& r : rows) {
        // Names the failing row by its old commands, as the rows have no titles.
        SCOPED_TRACE(r.old);
        // A new project for each row, because rows reuse the same numbers, such as model 1 and
        // traffic load 101, and would otherwise collide.
        SetUpElements(r.setUp);
        ExpectMessages(r.old, r.errors, r.warnings);
    }
}

}  // namespace
