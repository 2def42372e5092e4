// Model, analysis and combination commands: MODEL, MODMODIF, CALCGRP, ANALYSIS, ANSETUP, ANSOLVE,
// ORDCOMB and CALCCOMB - their values and defaults, their refusals by warning level, and the range
// walks that must never loop (step 0, steps that cannot reach the last number, huge ranges).
#include <gtest/gtest.h>

#include <fstream>
#include <memory>
#include <sstream>
#include <string>
#include <tuple>
#include <vector>

#include "model/Analysis.h"
#include "model/AnalysisSetup.h"
#include "model/CalcGroup.h"
#include "model/Element.h"
#include "model/SortComb.h"
#include "model/SortCombLine.h"
#include "model/TrafLine.h"
#include "model/TrafLoad.h"
#include "command/StructureCmd.h"
#include "model/Loadcase.h"
#include "model/Loadcomb.h"
#include "model/Model.h"
#include "model/Node.h"
#include "model/Structure.h"
#include "platform/MessageBox.h"
#include "tests/support/CommandFixture.h"
#include "tests/support/TestPaths.h"

namespace {

class ModelCommandsTest : public CommandFixture {
protected:
    void SetUp() override
    {
        CommandFixture::SetUp();
        for (int n = 1; n <= 20; ++n) {
            m_model->AddNode(std::make_unique<CNode>(n, n * 1.0, 0.0, 0.0));
            m_model->AddElement(std::make_unique<CElement>(n));
        }
        // Load cases: 1-12 static, 20-21 dynamic, 30 creep.
        for (int n = 1; n <= 12; ++n)
            m_model->AddLoadcase(std::make_unique<CLoadcase>(n, "static", 1));
        m_model->AddLoadcase(std::make_unique<CLoadcase>(20, "dynamic", 3));
        m_model->AddLoadcase(std::make_unique<CLoadcase>(21, "dynamic", 3));
        m_model->AddLoadcase(std::make_unique<CLoadcase>(30, "creep", 4));
        m_model->AddTrafLoad(std::make_unique<CTrafLoad>(101, 1, "traffic"));
    }
    // One line through the interpreter: the handler's own result (1 for ANALYSIS and ANSETUP).
    int RunLine(std::string line)
    {
        m_messages.clear();
        return m_model->GetStructureCmd()->Command(line, &m_messages, 0, 0);
    }
    std::vector<int> Elements(int model) { return *m_model->GetModelPtr(model)->GetElementNoArray(); }
    std::vector<int> Loads(int group) { return *m_model->GetCalcGroupPtr(group)->GetLoadNoArray(); }
};

std::vector<int> Seq(int from, int to, int step = 1)
{
    std::vector<int> out;
    for (int n = from; step > 0 ? n <= to : n >= to; n += step)
        out.push_back(n);
    return out;
}

// ---------------------------------------------------------------------------------------------------
// MODEL

TEST_F(ModelCommandsTest, ModelBuildsElementSetsFromRangesAndOtherModels)
{
    ASSERT_EQ(Run("MODEL, 3,, 3, 1, 20, 1, \"Deck and piers\"\r\n"), 0) << m_messages;
    ASSERT_NE(m_model->GetModelPtr(3), nullptr);
    EXPECT_EQ(m_model->GetModelPtr(3)->GetModelName(), "Deck and piers");
    EXPECT_EQ(Elements(3), Seq(1, 20));
    EXPECT_TRUE(m_model->GetModelPtr(3)->GetDepModelNoArray()->empty());

    // Code -3 with only a first number: the range is completed to that number alone.
    ASSERT_EQ(Run("MODEL, 3,, -3, 5\r\n"), 0) << m_messages;
    std::vector<int> expected = Seq(1, 20);
    expected.erase(expected.begin() + 4);
    EXPECT_EQ(Elements(3), expected);

    // A copy of model 3 as base, with its elements and model 3 as dependent model.
    m_model->GetModelPtr(3)->GetModelModifyList()->push_back(std::make_unique<CModelModify>(3, 1));
    ASSERT_EQ(Run("MODEL, 2, 3, 0, \"Copy\"\r\n"), 0) << m_messages;
    CModel* copy = m_model->GetModelPtr(2);
    ASSERT_NE(copy, nullptr);
    EXPECT_EQ(Elements(2), expected);
    EXPECT_EQ(*copy->GetDepModelNoArray(), std::vector<int>{3});
    EXPECT_EQ(copy->GetModelModifyList()->size(), 1u);

    // An existing model keeps its name; a code-1 range keeps step 0 and adds nothing.
    ASSERT_EQ(Run("MODEL, 4,, 3, 1, 3, 1\r\nMODEL, 4,, 1, 3, \"Other\"\r\n"), 0) << m_messages;
    EXPECT_EQ(Elements(4), Seq(1, 3));
    EXPECT_EQ(m_model->GetModelPtr(4)->GetModelName(), "");
    ASSERT_EQ(Run("MODEL, 4,, 1, 3, 3, 1\r\n"), 0) << m_messages;
    EXPECT_EQ(Elements(4).size(), 19u);  // 1-3 and model 3's 1-4, 6-20
    EXPECT_EQ(*m_model->GetModelPtr(4)->GetDepModelNoArray(), std::vector<int>{3});
}

TEST_F(ModelCommandsTest, ModelZeroIsFilledWithEveryElementAtLevelZero)
{
    m_model->AddModel(std::make_unique<CModel>(0, "All", nullptr), 0);
    Level(1);
    EXPECT_EQ(Run("MODEL, 0\r\n"), -2);
    EXPECT_TRUE(Says("Model number can't be 0!")) << m_messages;
    EXPECT_TRUE(Elements(0).empty());
    Level(0);
    ASSERT_EQ(Run("MODEL, 0\r\n"), 0) << m_messages;
    EXPECT_EQ(Elements(0), Seq(1, 20));
}

TEST_F(ModelCommandsTest, ModelRefusals)
{
    const std::vector<LevelCase> rows = {
        {1, "MODEL, 5, 9\r\n", -2, "Model number 9 is not defined!"},
        {1, "MODEL, 5,, 4\r\n", -2, "Code =  4 is not a valid code for models!"},
        {1, "MODEL, 5,, -4\r\n", -2, "Code =  -4 is not a valid code for models!"},
        {1, "MODEL, 5,, 1, 8, 9, 1\r\n", -2, "Model number 8 is not defined!"},
        {1, "MODEL, 5,, 3, 1, 10\r\n", -2, "Illegal step value!"},
        {1, "MODEL, 5,, 3, 10, 1, 1\r\n", -2, "Wrong sign for step value!"},
        {0, "MODEL, 5,, 3, 1, 10\r\n", -2, "Illegal step value!"},  // ranges are checked at any level
        // Warnings let the line go on (result 0).
        {1, "MODEL, 5,, 3, 1, 3, 5\r\n", 0, "Step value larger than interval!"},
        {2, "MODEL, 5,, 3, 18, 25, 1\r\n", 0, "Element number 21 is not defined!"},
    };
    RunLevelCases(
        rows,
        [this](const LevelCase& row) {
            if (row.result < -1) {
                EXPECT_EQ(m_model->GetModelPtr(5), nullptr);
            }
        },
        [this] { m_model->EmptyModelList(); });
    // After the level-2 warning the existing elements of the range are taken.
    EXPECT_EQ(Elements(5), Seq(18, 20));
}

TEST_F(ModelCommandsTest, HugeRangesFinishAndVisitOnlyExistingObjects)
{
    Level(1);
    ASSERT_EQ(Run("MODEL, 6,, 3, 1, 2000000000, 1\r\n"), 0) << m_messages;
    EXPECT_EQ(Elements(6), Seq(1, 20));
    // Down from the largest number by 2: the odd elements, in walk order.
    ASSERT_EQ(Run("MODEL, 7,, 3, 2147483647, 2, -2\r\n"), 0) << m_messages;
    EXPECT_EQ(Elements(7), Seq(19, 3, -2));
}

// ---------------------------------------------------------------------------------------------------
// MODMODIF

TEST_F(ModelCommandsTest, ModmodifAppendsModificationsInArrivalOrder)
{
    ASSERT_EQ(Run("MODEL, 3,, 3, 1, 20, 1\r\n"), 0) << m_messages;
    ASSERT_EQ(Run("MODMODIF, 3, 1, 1, 5, 2, 111000\r\nMODMODIF, 3, 33, 4,,, 1.5, 2.5, 3.5, 4.5, 5.5, 6.5\r\n"), 0)
        << m_messages;
    CModelModifyList* list = m_model->GetModelPtr(3)->GetModelModifyList();
    ASSERT_EQ(list->size(), 2u);
    int from = 0, to = 0, step = 0;
    (*list)[0]->GetInterval(&from, &to, &step);
    EXPECT_EQ((*list)[0]->GetType(), 1);
    EXPECT_EQ((*list)[0]->GetModel(), 3);
    EXPECT_EQ(from, 1);
    EXPECT_EQ(to, 5);
    EXPECT_EQ(step, 2);
    EXPECT_DOUBLE_EQ((*list)[0]->GetData1(), 111000.0);
    // Type 33 keeps its range as given (no completion).
    (*list)[1]->GetInterval(&from, &to, &step);
    EXPECT_EQ(from, 4);
    EXPECT_EQ(to, 0);
    EXPECT_EQ(step, 0);
    EXPECT_DOUBLE_EQ((*list)[1]->GetData6(), 6.5);
    // Other types have a single first number completed to (first, first, 1).
    ASSERT_EQ(Run("MODMODIF, 3, 20, 7\r\n"), 0) << m_messages;
    (*list)[2]->GetInterval(&from, &to, &step);
    EXPECT_EQ(to, 7);
    EXPECT_EQ(step, 1);
}

TEST_F(ModelCommandsTest, RecalculatedDependenciesRebuildOnlyInheritedModifications)
{
    // Model 2 is built on model 1 and has modifications of its own: one from a MODMODIF line
    // (model field 2) and one as a stored record carries it when it was given for the model itself
    // (the default model field -1). A recalculation rebuilds the inherited entries from model 1,
    // with model 1's later line, and keeps both own entries after them, in their order.
    ASSERT_EQ(Run("MODEL, 1,, 3, 1, 10, 1\r\nMODMODIF, 1, 1, 1,,, 111000\r\n"
                  "MODEL, 2, 1, 0\r\nMODMODIF, 2, 10, 3,,, 1, 1\r\n"),
              0)
        << m_messages;
    auto stored = std::make_unique<CModelModify>();
    stored->SetType(20);
    stored->SetInterval(7, 7, 1);
    m_model->GetModelPtr(2)->GetModelModifyList()->push_back(std::move(stored));
    ASSERT_EQ(Run("MODMODIF, 1, 1, 2,,, 100000\r\n"), 0) << m_messages;

    using Row = std::tuple<int, int, int>;  // model field, type, first number
    auto rows = [this](int model) {
        std::vector<Row> out;
        for (const auto& m : *m_model->GetModelPtr(model)->GetModelModifyList()) {
            int from = 0, to = 0, step = 0;
            m->GetInterval(&from, &to, &step);
            out.emplace_back(m->GetModel(), m->GetType(), from);
        }
        return out;
    };
    const std::vector<Row> expected = {{1, 1, 1}, {1, 1, 2}, {2, 10, 3}, {-1, 20, 7}};
    for (int call = 1; call <= 3; ++call) {
        SCOPED_TRACE(call);
        m_model->ReCalcAllModelDependencies();
        EXPECT_EQ(rows(2), expected);
        EXPECT_EQ(rows(1), (std::vector<Row>{{1, 1, 1}, {1, 1, 2}}));
    }
}

TEST_F(ModelCommandsTest, ModmodifRefusals)
{
    ASSERT_EQ(Run("MODEL, 3,, 0\r\n"), 0) << m_messages;
    struct Row {
        int level;
        const char* line;
        int result;
        const char* message;
        size_t modifications;  // of model 3 after the line
    };
    const Row rows[] = {
        {1, "MODMODIF, 0\r\n", -2, "Model number can't be 0!", 0},
        {1, "MODMODIF, 9\r\n", -2, "Model number 9 is not defined!", 0},
        {1, "MODMODIF, 3, 3\r\n", -2, "Type =  3 is not a valid type for model modifications!", 0},
        {1, "MODMODIF, 3, 1, 1, 9\r\n", -2, "Illegal step value!", 0},
        {1, "MODMODIF, 3, 1, 9, 1, 1\r\n", -2, "Wrong sign for step value!", 0},
        {1, "MODMODIF, 3, 1, 19, 23, 2\r\n", -2, "Node number 21 is not defined!", 0},  // an error stores nothing
        {1, "MODMODIF, 3, 10, 20, 22, 1\r\n", 0, "Element number 21 is not defined!", 1},
        {1, "MODMODIF, 3, 33, 30\r\n", 0, "", 2},  // type 33 walks no range: step 0
        {0, "MODMODIF, 9\r\n", 0, "", 2},          // level 0: nothing checked, nothing changed
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.line);
        Level(row.level);
        EXPECT_EQ(Run(row.line), row.result);
        EXPECT_TRUE(Says(row.message)) << m_messages;
        EXPECT_EQ(m_model->GetModelPtr(3)->GetModelModifyList()->size(), row.modifications);
    }
}

// ---------------------------------------------------------------------------------------------------
// CALCGRP

TEST_F(ModelCommandsTest, CalcgrpCollectsNumbersByAnalysisType)
{
    ASSERT_EQ(Run("CALCGRP, 1, 1, 1, 10, 1, \"Static\"\r\n"), 0) << m_messages;
    EXPECT_EQ(m_model->GetCalcGroupPtr(1)->GetName(), "Static");
    EXPECT_EQ(m_model->GetCalcGroupPtr(1)->GetAnalysisType(), 1);
    EXPECT_EQ(Loads(1), Seq(1, 10));
    ASSERT_EQ(Run("CALCGRP, 1, 1, 11, 12, 1\r\n"), 0) << m_messages;
    EXPECT_EQ(Loads(1), Seq(1, 12));

    ASSERT_EQ(Run("CALCGRP, 2, 4, 12\r\n"), 0) << m_messages;
    EXPECT_EQ(m_model->GetCalcGroupPtr(2)->GetAnalysisType(), 4);
    EXPECT_EQ(Loads(2), std::vector<int>{12});

    ASSERT_EQ(Run("CALCGRP, 3, 2, 101\r\n"), 0) << m_messages;
    EXPECT_EQ(Loads(3), std::vector<int>{101});
    ASSERT_EQ(Run("CALCGRP, 4, 5, 20, 21, 1\r\n"), 0) << m_messages;
    EXPECT_EQ(Loads(4), (std::vector<int>{20, 21}));
    ASSERT_EQ(Run("CALCGRP, 5, 3, 30, 99, 7\r\n"), 0) << m_messages;  // creep: one number
    EXPECT_EQ(Loads(5), std::vector<int>{30});

    // Level 0 lets a dynamic group name static cases; only dynamic ones are collected.
    Level(0);
    ASSERT_EQ(Run("CALCGRP, 6, 6, 10, 21, 1\r\n"), 0) << m_messages;
    EXPECT_EQ(Loads(6), (std::vector<int>{20, 21}));
}

TEST_F(ModelCommandsTest, CalcgrpRefusals)
{
    struct Row {
        const char* line;
        int result;
        const char* message;
    };
    const Row rows[] = {
        {"CALCGRP, 7, 0\r\n", -2, "Type =  0 is not a valid analysis type!"},
        {"CALCGRP, 7, 9\r\n", -2, "Type =  9 is not a valid analysis type!"},
        {"CALCGRP, 7, 1, 1, 10\r\n", -2, "Illegal step value!"},
        {"CALCGRP, 7, 1, 10, 1, 1\r\n", -2, "Wrong sign for step value!"},
        {"CALCGRP, 7, 5, 20, 1, 1\r\n", -2, "Wrong sign for step value!"},
        {"CALCGRP, 7, 1, 20, 21, 1\r\n", -2,
         "Calculation group no.:  7  wrong loadcase type for this type of analysis!, lc no:  20. is not static."},
        {"CALCGRP, 7, 3, 1\r\n", -2, "lc no:  1. is not creep."},
        {"CALCGRP, 7, 5, 1\r\n", -2, "1. is not dynamic."},
        {"CALCGRP, 7, 2, 102\r\n", -2, "Traffic load number 102 is not defined!"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.line);
        EXPECT_EQ(Run(row.line), row.result);
        EXPECT_TRUE(Says(row.message)) << m_messages;
        EXPECT_EQ(m_model->GetCalcGroupPtr(7), nullptr);
    }
    // A missing load case is a warning: the group takes the ones that exist.
    EXPECT_EQ(RunLine("CALCGRP, 8, 1, 11, 13, 1\r\n"), 0);
    EXPECT_TRUE(Says("Load case number 13 is not defined!")) << m_messages;
    EXPECT_EQ(Loads(8), (std::vector<int>{11, 12}));

    // A line of another analysis type leaves the group as it was: its mode count would otherwise
    // be kept as load case 4 of a static group, which the written model cannot read back.
    EXPECT_EQ(Run("CALCGRP, 8, EIGEN, 4\r\n"), -2);
    EXPECT_TRUE(Says("Calculation group 8 is of analysis type 1: a line of type 4 cannot add to it!")) << m_messages;
    EXPECT_EQ(Loads(8), (std::vector<int>{11, 12}));
    EXPECT_EQ(m_model->GetCalcGroupPtr(8)->GetAnalysisType(), 1);
}

// ---------------------------------------------------------------------------------------------------
// ANALYSIS, ANSETUP, ANSOLVE

TEST_F(ModelCommandsTest, AnalysisAndSetupRecords)
{
    ASSERT_EQ(Run("MODEL, 1,, 3, 1, 20, 1\r\nCALCGRP, 2, 4, 12\r\n"), 0) << m_messages;
    EXPECT_EQ(RunLine("ANALYSIS, 1, 1, 2, 3, 0, \"Eigen\"\r\n"), 1) << m_messages;
    CAnalysis* a = m_model->GetAnalysisPtr(1);
    ASSERT_NE(a, nullptr);
    EXPECT_EQ(a->GetName(), "Eigen");
    EXPECT_EQ(a->GetModel(), 1);
    EXPECT_EQ(a->GetFirstCalcGroup(), 2);
    EXPECT_EQ(a->GetAnSetupNo(), 3);
    EXPECT_EQ(a->GetAnType(), 4);

    // Level 1: a second analysis 1 follows the first; level 2 refuses it.
    EXPECT_EQ(RunLine("ANALYSIS, 1, 1, 2\r\n"), 1) << m_messages;
    EXPECT_EQ(m_model->GetAnalysisList()->GetCount(), 2);
    Level(2);
    EXPECT_EQ(RunLine("ANALYSIS, 1, 1, 2\r\n"), -2);
    EXPECT_TRUE(Says("Replacing existing analysis number 1!")) << m_messages;
    EXPECT_EQ(m_model->GetAnalysisList()->GetCount(), 2);

    EXPECT_EQ(RunLine("ANSETUP, 3, 1, 0, 0, 0, \"Axial\"\r\n"), 1) << m_messages;
    EXPECT_EQ(m_model->GetAnalysisSetupPtr(3)->GetIncludeAxial(), 1);
    EXPECT_EQ(RunLine("ANSETUP, 3, NO\r\n"), 1) << m_messages;
    ASSERT_NE(m_model->GetAnalysisSetupPtr(3), nullptr);
    EXPECT_EQ(m_model->GetAnalysisSetupPtr(3)->GetIncludeAxial(), 0);  // replaced by the second line
    EXPECT_EQ(m_model->GetAnalysisSetupPtr(3)->GetName(), "");
}

TEST_F(ModelCommandsTest, AnalysisRefusals)
{
    ASSERT_EQ(Run("MODEL, 1,, 0\r\nCALCGRP, 1\r\n"), 0) << m_messages;
    struct Row {
        const char* line;
        const char* message;
    };
    const Row rows[] = {
        {"ANALYSIS, 0\r\n", "Analysis number can't be 0!"},
        {"ANALYSIS, 1, 0\r\n", "Model number can't be 0!"},
        {"ANALYSIS, 1, 4\r\n", "Model number 4 is not defined!"},
        {"ANALYSIS, 1, 1, 0\r\n", "Calculation group number can't be 0!"},
        {"ANALYSIS, 1, 1, 5\r\n", "Calculation group number 5 is not defined!"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.line);
        EXPECT_EQ(Run(row.line), -2);
        EXPECT_TRUE(Says(row.message)) << m_messages;
    }
    EXPECT_EQ(m_model->GetAnalysisList()->GetCount(), 0);
}

TEST_F(ModelCommandsTest, AnsolveIsCheckedAndAFailedRunFailsTheLine)
{
    ASSERT_EQ(Run("MODEL, 1,, 0\r\nCALCGRP, 1\r\n"), 0);
    ASSERT_EQ(RunLine("ANALYSIS, 2, 1, 1\r\n"), 1);
    m_model->GetAnalysisPtr(2)->SetAnalysisStatus(7);

    struct Row {
        const char* line;
        int result;
        const char* message;
    };
    // A check that only warns lets the line go on; it then finds no analysis to run.
    const Row rows[] = {
        {"ANSOLVE, ALL\r\n", -2, "*** Error ***\r\nNo nodes defined."},
        {"ANSOLVE, 2\r\n", -2, "*** Error ***\r\nNo nodes defined."},
        {"ANSOLVE\r\n", 0, "Analysis number 0 is not defined!"},
        {"ANSOLVE, 1, 3, 1\r\n", -2, "Analysis number 1 is not defined!"},
        {"ANSOLVE, 1, 3\r\n", -2, "Illegal step value!"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.line);
        EXPECT_EQ(Run(row.line), row.result);
        EXPECT_TRUE(Says(row.message)) << m_messages;
    }
    EXPECT_EQ(m_model->GetAnalysisPtr(2)->GetAnalysisStatus(), 2);  // the model has nothing to solve
}

// ---------------------------------------------------------------------------------------------------
// ORDCOMB, CALCCOMB

TEST_F(ModelCommandsTest, OrdcombBuildsCombinationsOverSeveralLines)
{
    ASSERT_EQ(Run("ORDCOMB, 10, 1, 1, 1, 1.35, 2, 1.5, \"ULS 1\"\r\n"), 0) << m_messages;
    ASSERT_EQ(Run("ORDCOMB, 10, 1, 1, 3, 1.5\r\nORDCOMB, 10, 1, 1, 1, 0.15\r\n"), 0) << m_messages;
    CLoadcomb* comb = m_model->GetLoadcombPtr(10);
    ASSERT_NE(comb, nullptr);
    EXPECT_EQ(comb->GetName(), "ULS 1");
    EXPECT_EQ(comb->GetLimitState(), 1);
    ASSERT_EQ(comb->GetLoadfactList()->size(), 3u);
    EXPECT_NEAR(comb->GetLoadFactPtr(1, 1)->GetFact(), 1.5, 1e-12);
    EXPECT_NEAR(comb->GetLoadFactPtr(2, 1)->GetFact(), 1.5, 1e-12);
    EXPECT_NEAR(comb->GetLoadFactPtr(3, 1)->GetFact(), 1.5, 1e-12);

    ASSERT_EQ(Run("ORDCOMB, 11, SLS, OC, 10, 1.0\r\n"), 0) << m_messages;
    EXPECT_EQ(m_model->GetLoadcombPtr(11)->GetLimitState(), 3);
    EXPECT_NE(m_model->GetLoadcombPtr(11)->GetLoadFactPtr(10, 2), nullptr);
    EXPECT_EQ(m_model->GetLoadcombPtr(11)->GetLoadFactPtr(10, 1), nullptr);

    // Another limit state warns; the term is added and the combination stays ULS.
    EXPECT_EQ(Run("ORDCOMB, 10, 3, 1, 4, 1.0\r\n"), 0);
    EXPECT_TRUE(Says("Another limit state has already been used for this load combination 10!")) << m_messages;
    EXPECT_EQ(comb->GetLimitState(), 1);
    EXPECT_NE(comb->GetLoadFactPtr(4, 1), nullptr);

    // Level 2 notes a repeated term and still sums it.
    Level(2);
    EXPECT_EQ(Run("ORDCOMB, 10, 1, 1, 4, 0.5\r\n"), 0);
    EXPECT_TRUE(Says("Load case number 4 is already included in this load combination!")) << m_messages;
    EXPECT_NEAR(comb->GetLoadFactPtr(4, 1)->GetFact(), 1.5, 1e-12);
}

TEST_F(ModelCommandsTest, OrdcombRefusals)
{
    ASSERT_EQ(Run("ORDCOMB, 11, 1, 1, 1, 1.0\r\n"), 0);
    auto external = std::make_unique<CLoadcomb>(12, "ext", 1);
    external->SetExternal(1);
    m_model->AddLoadcomb(std::move(external));
    struct Row {
        const char* line;
        int result;
        const char* message;
        int comb;        // a combination the line must not have created or changed
        size_t factors;  // its factor count after the line
    };
    const Row rows[] = {
        {"ORDCOMB, 20, 4\r\n", -2, "4 is not a valid limit state!", 20, 0},
        {"ORDCOMB, 20, 1, 3, 1, 1.0\r\n", -2, "Type =  3 is not valid for load combinations!", 20, 0},
        {"ORDCOMB, 11, 1, 2, 11, 1.0\r\n", -2, "Load combination number 11 is combined with itself!", 11, 1},
        // The limit-state warning does not let a refused value through.
        {"ORDCOMB, 11, 2, 2, 11, 1.0\r\n", -2, "Load combination number 11 is combined with itself!", 11, 1},
        {"ORDCOMB, 12, 1, 1, 1, 1.0\r\n", -2,
         "Load combination number 12 is already used for an external load combination!", 12, 0},
        {"ORDCOMB, 11, 1, 1, 99, 1.0\r\n", 0, "Load case number 99 is not defined!", 11, 2},
        {"ORDCOMB, 11, 1, 2, 98, 1.0\r\n", 0, "Load combination number 98 is not defined!", 11, 3},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.line);
        EXPECT_EQ(Run(row.line), row.result);
        EXPECT_TRUE(Says(row.message)) << m_messages;
        CLoadcomb* comb = m_model->GetLoadcombPtr(row.comb);
        EXPECT_EQ(comb ? comb->GetLoadfactList()->size() : 0u, row.factors);
    }
    EXPECT_EQ(m_model->GetLoadcombPtr(20), nullptr);
}

TEST_F(ModelCommandsTest, CalccombIsCheckedAndHasNothingToDoWithoutCombinations)
{
    EXPECT_EQ(Run("CALCCOMB, 4\r\n"), -2);
    EXPECT_TRUE(Says("Type =  4 is not a valid type for calculating loadcombinations results!")) << m_messages;
    for (const char* line : {"CALCCOMB, ALL\r\n", "CALCCOMB\r\n", "CALCCOMB, 3\r\n"}) {
        SCOPED_TRACE(line);
        EXPECT_EQ(Run(line), 0) << m_messages;
        EXPECT_TRUE(m_messages.empty()) << m_messages;
    }
}

}  // namespace

// The example command file of the examples folder: a model, analyses, combinations and traffic
// input run without a single message and build what they describe.
TEST(FrameAnalysisExample, RunsWithoutMessages)
{
    vx::SetMessageBoxHandler([](const std::string&, const std::string&, unsigned) { return vx::IDOK; });
    std::ifstream in(std::string(VEXA_TEST_DATA) + "/../../examples/frame-analysis-input.inp", std::ios::binary);
    ASSERT_TRUE(in) << "example file missing";
    std::stringstream text;
    text << in.rdbuf();
    const std::string input = text.str();
    CStructure model(2);
    std::string messages;
    EXPECT_EQ(model.CommandConvert(&input, &messages, 0), 0);
    EXPECT_TRUE(messages.empty()) << messages;

    ASSERT_NE(model.GetModelPtr(2), nullptr);
    EXPECT_EQ(*model.GetModelPtr(2)->GetElementNoArray(), (std::vector<int>{1, 2}));
    EXPECT_EQ(model.GetModelPtr(1)->GetModelModifyList()->size(), 1u);
    EXPECT_EQ(*model.GetCalcGroupPtr(1)->GetLoadNoArray(), (std::vector<int>{1, 2}));
    EXPECT_EQ(model.GetAnalysisPtr(2)->GetAnType(), 4);
    EXPECT_EQ(model.GetAnalysisSetupPtr(1)->GetIncludeAxial(), 1);
    EXPECT_NEAR(model.GetLoadcombPtr(10)->GetLoadFactPtr(2, 1)->GetFact(), 1.5, 1e-12);
    EXPECT_EQ(model.GetLoadcombPtr(11)->GetBucklDes(), 101);
    EXPECT_EQ(model.GetSortCombPtr(1)->GetLoadfactList()->size(), 1u);
    EXPECT_EQ(*model.GetSortCombLinePtr(1)->GetElementNoArray(), (std::vector<int>{1, 2, 3, 4}));
    EXPECT_EQ(model.GetTrafLinePtr(1)->GetTrafLineElemList()->size(), 4u);
    EXPECT_EQ(model.GetTrafLoadPtr(101)->GetTrafTrackList()->size(), 2u);
    EXPECT_NE(model.GetLoadcasePtr(112), nullptr);
    vx::SetMessageBoxHandler({});
}
