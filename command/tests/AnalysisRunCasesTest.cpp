// The analysis run's choice of load cases and its handling of old results, on a cantilever of two
// elements built from command text: without a calculation group a static run solves copies of the
// ordinary load cases taken from the tail of the list; the delete-old flag decides whether old
// results of a load case go before the new ones replace them; a store without any displacement,
// section force or reaction clears that flag.
#include <memory>
#include <string>
#include <vector>

#include "model/Analysis.h"
#include "model/Displace.h"
#include "model/MemResBase.h"
#include "command/tests/FrameFixture.h"
#include "model/Loadcase.h"
#include "model/Model.h"
#include "platform/Progress.h"

namespace {

// A progress window that keeps every line it was given.
class RecordingText : public vx::CStaticText {
public:
    void SetWindowText(const std::string& text) override {
        lines.push_back(text);
        vx::CStaticText::SetWindowText(text);
    }
    // The lines that start with `prefix`, in order.
    std::vector<std::string> Starting(const std::string& prefix) const {
        std::vector<std::string> out;
        for (const std::string& line : lines)
            if (line.compare(0, prefix.size(), prefix) == 0) out.push_back(line);
        return out;
    }
    std::vector<std::string> lines;
};

class AnalysisRunCasesTest : public FrameFixture {
protected:
    void SetUp() override {
        FrameFixture::SetUp();
        const char* lines[] = {
            "REFLINE, 0, 1, \"Sections\"",
            "SECTINS, 1, 1, 30000, 0.2, 1, 0.01, 0.01, 0.01",
            "NODE, 1, 3, 1, 0, 0, 0, 2",
            "BOUNDINS, 1, 0, 0, 1, 1, 1, 1, 1, 1",
            "ELEM, 1, 2, 1, 1, 2, 1",
            "ELSPINS, 1, 2, 1, 1, 0, 4",
            "DESGINS, 1, 2, 1, 0, 1, 0.5",
            "LOAD, 1, 1, 2, 1, 3, 3, -10, 0, 0, 0, \"First\"",
            "LOAD, 2, 1, 2, 1, 3, 3, -20, 0, 0, 0, \"Second\"",
            "LOAD, 3, 1, 2, 1, 3, 3, -30, 0, 0, 0, \"Third\"",
        };
        for (const char* line : lines) ASSERT_EQ(Run(line), 0) << line << m_messages;
        if (!m_model->GetModelPtr(0))
            m_model->AddModel(std::make_unique<CModel>(0, "All", static_cast<const CElementList*>(nullptr)), 0);
    }
    CMemResBase* Store() { return m_model->GetMemResBasePtr(); }
    // Uz of a node under load case `no`; false when the store holds none.
    bool Uz(int node, int no, double* uz) {
        CDisplace d;
        if (Store()->NodeDisplaceInBase(0, 0, 0, node, 1, no, &d) != 1) return false;
        *uz = d.GetUz();
        return true;
    }
    int RunStatic(CAnalysis* an, int deleteOld, RecordingText* progress = nullptr) {
        std::string errors, warnings;
        const int r = an->RunAnalysis(m_model.get(), nullptr, progress, &errors, &warnings, deleteOld, 1);
        EXPECT_EQ(errors, "");
        EXPECT_EQ(an->GetAnalysisStatus(), 1);
        return r;
    }
};

TEST_F(AnalysisRunCasesTest, WithoutAGroupTheOrdinaryLoadCasesAreSolvedFromTheTail) {
    m_model->GetLoadcasePtr(2)->SetType(2);  // a traffic load case: not for a static run
    CAnalysis an(1, "Static");
    an.SetAnType(1);
    RecordingText progress;
    ASSERT_EQ(RunStatic(&an, 1, &progress), 1);
    const std::vector<std::string> expected = {"Deleting old results for loadcase:     3",
                                               "Deleting old results for loadcase:     1"};
    EXPECT_EQ(progress.Starting("Deleting old results"), expected);
    int stats[CAnalysis::kRunStatCount] = {};
    an.GetRunStatistics(stats);
    EXPECT_EQ(stats[4], 2);
    double uz = 0.0;
    EXPECT_TRUE(Uz(3, 1, &uz));
    EXPECT_TRUE(Uz(3, 3, &uz));
    EXPECT_FALSE(Uz(3, 2, &uz));
    // The structure's own load cases stay as they were.
    EXPECT_EQ(m_model->GetLoadcasePtr(2)->GetType(), 2);
}

TEST_F(AnalysisRunCasesTest, DeleteOldZeroKeepsOldResultsUntilNewOnesReplaceThem) {
    // Old results of the whole cantilever (model 0) for every load case.
    ASSERT_EQ(Run("SOLVE, STATIC"), 0) << m_messages;
    double oldTip = 0.0, oldMid = 0.0;
    ASSERT_TRUE(Uz(3, 1, &oldTip));
    ASSERT_TRUE(Uz(2, 1, &oldMid));

    // Model 1 holds element 1 alone: its run writes node 2 anew and never node 3.
    ASSERT_EQ(Run("MODEL, 1,, 3, 1, 1, 1, \"Half\""), 0) << m_messages;
    ASSERT_EQ(Run("CALCGRP, 1, 1, 1, 1, 1, \"First\""), 0) << m_messages;
    Run("ANALYSIS, 1, 1, 1, 0, \"Half\"");
    CAnalysis* an = m_model->GetAnalysisPtr(1);
    ASSERT_NE(an, nullptr) << m_messages;

    RecordingText progress;
    ASSERT_EQ(RunStatic(an, 0, &progress), 1);
    // The deleting line still shows although nothing is deleted.
    EXPECT_EQ(progress.Starting("Deleting old results"),
              std::vector<std::string>{"Deleting old results for loadcase:     1"});
    double tip = 0.0, mid = 0.0;
    ASSERT_TRUE(Uz(3, 1, &tip));
    EXPECT_EQ(tip, oldTip);  // kept
    ASSERT_TRUE(Uz(2, 1, &mid));
    EXPECT_NE(mid, oldMid);  // replaced: a cantilever of 2 m under 10 kN/m now
    EXPECT_NEAR(mid, -10.0 * 16.0 / (8 * 30000.0e3 * 0.01), 1e-9);
    ASSERT_TRUE(Uz(3, 3, &tip));  // another load case is untouched

    // With the flag the old results of the load case go first.
    ASSERT_EQ(RunStatic(an, 1), 1);
    EXPECT_FALSE(Uz(3, 1, &tip));
    ASSERT_TRUE(Uz(2, 1, &mid));
    EXPECT_NEAR(mid, -10.0 * 16.0 / (8 * 30000.0e3 * 0.01), 1e-9);
    EXPECT_TRUE(Uz(3, 3, &tip));
}

TEST_F(AnalysisRunCasesTest, AStoreWithoutResultsClearsTheDeleteOldFlag) {
    // A section design result filed under load case 1, and nothing else in the store.
    auto addDesignResult = [&]() {
        CMemResNode* kind = Store()->GetRootNode()->GetChildByID(RES_ITEM_SECTION_RES);
        auto child = [](CMemResNode* parent, std::unique_ptr<CMemResNode> node, int mode) {
            CMemResNode* raw = node.get();
            parent->AddChild(std::move(node), mode);
            return raw;
        };
        CMemResNode* code = child(kind, std::make_unique<CMemResNode>(RES_ITEM_MEMRESNODE, 1, 0.0, 0), 1);
        CMemResNode* number = child(code, std::make_unique<CMemResNode>(RES_ITEM_MEMRESNODE, 1, 0.0, 0), 1);
        CMemResNode* element = child(number, std::make_unique<CMemResNode>(RES_ITEM_MEMRESNODE, 1, 0.0, 0), 1);
        auto section = std::make_unique<CMemResNode>(RES_ITEM_SECTION_RES, 0, 0.0, 0);
        section->SetPayloadItem(std::make_unique<CMemResValue<int>>(1));
        element->AddChild(std::move(section), 0);
    };
    addDesignResult();
    ASSERT_EQ(Store()->AnyResults(0, 0), 0);
    CAnalysis an(1, "Static");
    an.SetAnType(1);
    ASSERT_EQ(RunStatic(&an, 1), 1);
    EXPECT_EQ(Store()->AnyResultsByType(RES_ITEM_SECTION_RES), 1);  // the flag was cleared

    // Now the store holds results: the same run deletes the load case's results of every kind.
    ASSERT_EQ(RunStatic(&an, 1), 1);
    EXPECT_EQ(Store()->AnyResultsByType(RES_ITEM_SECTION_RES), 0);
}

}  // namespace
