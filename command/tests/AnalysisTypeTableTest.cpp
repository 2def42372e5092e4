// The analysis types as a table: a type added as one row with its solve phase runs through every
// phase of the run (its load cases kept, old results deleted, solved, reactions and section forces,
// sums, element results, status) without a branch of its own anywhere else; a row without a solve
// phase refuses the run with "not available yet". SOLVE takes its words and tests from the rows.
#include <memory>
#include <string>
#include <vector>

#include "analysis/AnalysisType.h"
#include "analysis/Frame.h"
#include "command/tests/FrameFixture.h"
#include "model/Analysis.h"
#include "model/Displace.h"
#include "model/MemResBase.h"
#include "model/Model.h"
#include "platform/Progress.h"
#include "tests/support/ScratchDocument.h"

namespace {

// A window that keeps the last text it was given.
class KeptText : public vx::CStaticText {
public:
    void SetWindowText(const std::string& text) override { last = text; }
    std::string last;
};

// Solves the frame's system as a static run does.
void SolveDummy(AnalysisRunState& s) {
    s.frame->SetAnType(1);
    s.report->Step("Building system matrices!\r\n");
    if (s.frame->RunSystemAnalysis(s.report->ProgressWindow()) == 0) s.ok = false;
    ReportStatistics(s, "Dummy solved.\r\n");
}

// A program fault on purpose: a null among the load cases the frame owns.
void SolveAndBreakTheList(AnalysisRunState& s) {
    SolveDummy(s);
    s.frame->GetLoadcaseList()->push_back(nullptr);
}

// What the run report heard while a solve phase sent one warning through the structure.
int g_heardByReport = -1;

// Solves, and says something through the structure as the model's own code does.
void SolveAndSendAWarning(AnalysisRunState& s) {
    SolveDummy(s);
    const int before = s.report->Messages();
    s.structure->SendMessageA("Dummy warns once.", 2, 0);
    g_heardByReport = s.report->Messages() - before;
}

size_t Occurrences(const std::string& text, const std::string& part) {
    size_t count = 0;
    for (size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + part.size())) ++count;
    return count;
}

class AnalysisTypeTableTest : public FrameFixture {
protected:
    void SetUp() override {
        FrameFixture::SetUp();
        const char* lines[] = {
            "REFLINE, 0, 1, \"Sections\"", "SECTINS, 1, 1, 30000, 0.2, 1, 0.01, 0.01, 0.01",
            "NODE, 1, 3, 1, 0, 0, 0, 2",   "BOUNDINS, 1, 0, 0, 1, 1, 1, 1, 1, 1",
            "ELEM, 1, 2, 1, 1, 2, 1",      "ELSPINS, 1, 2, 1, 1, 0, 4",
            "DESGINS, 1, 2, 1, 0, 1, 0.5", "LOAD, 1, 1, 2, 1, 3, 3, -10, 0, 0, 0, \"First\"",
        };
        for (const char* line : lines) ASSERT_EQ(Run(line), 0) << line << m_messages;
        ASSERT_EQ(m_model->OpenErrFile(1), 1);
        if (!m_model->GetModelPtr(0))
            m_model->AddModel(std::make_unique<CModel>(0, "All", static_cast<const CElementList*>(nullptr)), 0);
    }
    // The built-in types and a type 9 of the given solve phase, keeping the static load cases.
    static std::vector<AnalysisTypeRow> WithDummy(RunPhase solve) {
        auto builtIn = AnalysisTypes();
        std::vector<AnalysisTypeRow> table(builtIn.begin(), builtIn.end());
        table.push_back({9, "Dummy.", "dummy", "Analysis", 1, nullptr, 806, solve, StatisticsForm::Later, true, true,
                         true, false, ModeKind::None, SolveInput::LoadcaseType, "no static load case"});
        return table;
    }
    ScratchDocument m_doc{"vexa_antype"};
};

TEST_F(AnalysisTypeTableTest, ARowAndASolvePhaseMakeANewType) {
    struct Row {
        RunPhase solve;
        int status;
        const char* errors;
        bool solved;
    };
    const Row rows[] = {
        {nullptr, 2, "Analysis type 9 (Dummy.) is not available yet.\r\n", false},
        {SolveDummy, 1, "", true},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.solve ? "with a solve phase" : "without one");
        const std::vector<AnalysisTypeRow> table = WithDummy(row.solve);
        CAnalysis an(1, "Dummy run");
        an.SetAnType(9);
        KeptText info;
        std::string errors, warnings;
        ASSERT_EQ(RunAnalysisWith(table, an, m_model.get(), &info, nullptr, &errors, &warnings, 1, 1), 1);
        EXPECT_EQ(errors, row.errors);
        EXPECT_EQ(an.GetAnalysisStatus(), row.status);
        EXPECT_NE(info.last.find("Type: Dummy.\r\n"), std::string::npos) << info.last;
        EXPECT_EQ(info.last.find("Dummy solved.\r\n") != std::string::npos, row.solved) << info.last;

        // 10 kN/m over the whole cantilever of L = 4 m: node 2, at x = 2 m from the support,
        // moves w x^2 (6 L^2 - 4 L x + x^2) / (24 E I).
        CDisplace d;
        const bool stored = m_model->GetMemResBasePtr()->NodeDisplaceInBase(0, 0, 0, 2, 1, 1, &d) == 1;
        ASSERT_EQ(stored, row.solved);
        if (stored) {
            const double x = 2.0, L = 4.0, EI = 30000.0e3 * 0.01;
            EXPECT_NEAR(d.GetUz(), -10.0 * x * x * (6 * L * L - 4 * L * x + x * x) / (24 * EI), 1e-9);
        }
    }
}

TEST_F(AnalysisTypeTableTest, ANullInAnOwnedListIsReportedAndFailsTheRun) {
    const std::vector<AnalysisTypeRow> table = WithDummy(SolveAndBreakTheList);
    CAnalysis an(1, "Broken");
    an.SetAnType(9);
    std::string errors, warnings;
    ASSERT_EQ(RunAnalysisWith(table, an, m_model.get(), nullptr, nullptr, &errors, &warnings, 1, 1), 1);
    EXPECT_EQ(an.GetAnalysisStatus(), 2);
    const std::string fault = "Program fault: a load case of the frame is missing (lc) in CheckFiniteSums, "
                              "analysis/AnalysisRun.cpp:";
    EXPECT_EQ(errors.rfind(fault, 0), 0u) << errors;
    const std::string log = m_doc.ErrFile();
    EXPECT_NE(log.find("*** Error ***\r\n" + fault), std::string::npos) << log;
    EXPECT_NE(log.find("Status: Failed!! "), std::string::npos) << log;
}

TEST_F(AnalysisTypeTableTest, AMessageSentThroughTheStructureDuringARunReachesTheReportAndFileOnce) {
    const std::vector<AnalysisTypeRow> table = WithDummy(SolveAndSendAWarning);
    CAnalysis an(1, "Speaking");
    an.SetAnType(9);
    std::string errors, warnings;
    g_heardByReport = -1;
    ASSERT_EQ(RunAnalysisWith(table, an, m_model.get(), nullptr, nullptr, &errors, &warnings, 1, 1), 1);
    EXPECT_EQ(an.GetAnalysisStatus(), 1) << errors;
    EXPECT_EQ(g_heardByReport, 1);
    const std::string log = m_doc.ErrFile();
    EXPECT_EQ(Occurrences(log, "\r\n*** Warning ***\r\nDummy warns once.\r\n\r\n"), 1u) << log;

    // After the run the structure's messages go straight to the file again.
    m_model->SendMessageA("After the run.", 0, 0);
    EXPECT_EQ(Occurrences(m_doc.ErrFile(), "After the run."), 1u);
}

TEST_F(AnalysisTypeTableTest, SolveReadsItsTypesFromTheTable) {
    const auto types = AnalysisTypes();
    ASSERT_FALSE(types.empty());
    for (size_t i = 0; i < types.size(); ++i) EXPECT_EQ(types[i].type, static_cast<int>(i) + 1);
    const std::string beyond = "SOLVE, " + std::to_string(types.back().type + 1);
    EXPECT_EQ(Run(beyond), -2);
    EXPECT_TRUE(Says("SOLVE: analysis type 9 is not known (-1 or 1 to 8).")) << m_messages;
}

}  // namespace
