// Axial forces of elements taken from load cases: the pre-analysis of the records that name a load
// case (type 2) and the load of stored results (type 3), on a cantilever built from command text.
//
// The cantilever runs along global X from node 1 (clamped) over nodes 2 and 3, two elements of
// 2 m. Load case 4 pulls it along its axis with q = 50 kN/m, so the axial force at the start of
// element 1 is q * 4 m = 200 kN and at the start of element 2 q * 2 m = 100 kN (tension). Load
// case 5 bends it with q = 10 kN/m downwards; EI = 3000 kNm2 is soft enough for a compression of a
// few hundred kN to change the deflection markedly.
#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "model/Analysis.h"
#include "model/Axial.h"
#include "model/Displace.h"
#include "model/Element.h"
#include "model/MemResBase.h"
#include "command/tests/FrameFixture.h"
#include "model/Model.h"
#include "platform/Progress.h"

namespace {

// A section's span loads are taken up to 0.1 mm past it: q * 0.1 mm = 0.005 kN less than the
// closed form, times a factor of at most 2.
const double kReach = 0.011;

class AxialPreAnalysisTest : public FrameFixture {
protected:
    void SetUp() override {
        FrameFixture::SetUp();
        const char* lines[] = {
            "REFLINE, 0, 1, \"Sections\"",
            "SECTINS, 1, 1, 30000, 0.2, 1, 0.0001, 0.0001, 0.0001",
            "NODE, 1, 3, 1, 0, 0, 0, 2",
            "BOUNDINS, 1, 0, 0, 1, 1, 1, 1, 1, 1",
            "ELEM, 1, 2, 1, 1, 2, 1",
            "ELSPINS, 1, 2, 1, 1, 0, 4",
            "DESGINS, 1, 2, 1, 0, 1, 0.5",
            "LOAD, 4, 1, 2, 1, 3, 1, 50, 0, 0, 0, \"Pull\"",
            "LOAD, 5, 1, 2, 1, 3, 3, -10, 0, 0, 0, \"Down\"",
        };
        for (const char* line : lines) ASSERT_EQ(Run(line), 0) << line << m_messages;
        if (!m_model->GetModelPtr(0))
            m_model->AddModel(std::make_unique<CModel>(0, "All", static_cast<const CElementList*>(nullptr)), 0);
    }
    std::vector<CElement*> Elements() {
        std::vector<CElement*> list;
        for (CElement* e : *m_model->GetElementList()) list.push_back(e);
        return list;
    }
    CAxial* Record(int element, int index) {
        CAxialList* list = m_model->GetElementPtr(element)->GetAxialList();
        return index < static_cast<int>(list->size()) ? (*list)[static_cast<size_t>(index)].get() : nullptr;
    }
    // A record read from stored results, holding `value` until it is filled.
    void AddStoredRecord(int element, int loadcase, double factor, double value) {
        auto record = std::make_unique<CAxial>(element, 3);
        record->SetLoadcaseNo(loadcase);
        record->SetLoadcaseFac(factor);
        record->SetAxialValue(value);
        m_model->GetElementPtr(element)->AddAxial(std::move(record));
    }
};

TEST_F(AxialPreAnalysisTest, OnlyPreAnalysisRecordsChangeAndTheirLoadCaseIsSolvedOnce) {
    // Element 1: given value 7 (type 1), load case 4 times -1.5 (type 2), stored results 11 (type 3).
    // Element 2 names load case 4 too, then load case 5 with factor 0 (which adds no load case).
    ASSERT_EQ(Run("AXIAL, 1, 1, 1, 1, 7, 0, 0"), 0) << m_messages;
    ASSERT_EQ(Run("AXIAL, 1, 2, 1, 2, 4, -1.5"), 0) << m_messages;
    AddStoredRecord(1, 4, 1.0, 11.0);
    ASSERT_EQ(Run("AXIAL, 2, 2, 1, 2, 5, 0"), 0) << m_messages;
    ASSERT_EQ(Record(2, 1)->GetLoadcaseNo(), 5);
    Record(2, 1)->SetAxialValue(99.0);

    CAnalysis pre(0, "Pre");
    std::vector<CElement*> elements = Elements();
    EXPECT_EQ(pre.PreAnalsisRequired(&elements), 1);
    vx::CStaticText progress;
    ASSERT_EQ(pre.RunPreAnalysis(m_model.get(), &elements, &progress), 1);

    EXPECT_EQ(Record(1, 0)->GetAxialValue(), 7.0);
    EXPECT_NEAR(Record(1, 1)->GetAxialValue(), -1.5 * 200.0, kReach);  // PM 200 kN
    EXPECT_EQ(Record(1, 2)->GetAxialValue(), 11.0);
    EXPECT_NEAR(Record(2, 0)->GetAxialValue(), -1.5 * 100.0, kReach);
    EXPECT_EQ(Record(2, 1)->GetAxialValue(), 0.0);
    EXPECT_NEAR(m_model->GetElementPtr(1)->CalcAxialForce(), 7.0 - 300.0 + 11.0, kReach);
    // Load case 4, named by both elements, was solved once, and load case 5 not at all.
    int stats[5] = {};
    m_model->GetRunStatistics(stats);
    EXPECT_EQ(stats[4], 1);
    // The structure's own result store got nothing.
    EXPECT_EQ(m_model->GetMemResBasePtr()->AnyResults(0, 0), 0);
}

TEST_F(AxialPreAnalysisTest, WithoutItsModelThePreAnalysisFailsAndLeavesZeros) {
    ASSERT_EQ(Run("AXIAL, 1, 1, 1, 2, 4, 1.0"), 0) << m_messages;
    Record(1, 0)->SetAxialValue(5.0);
    CAnalysis pre(0, "Pre");
    pre.SetModel(42);
    std::vector<CElement*> elements = Elements();
    EXPECT_EQ(pre.RunPreAnalysis(m_model.get(), &elements, nullptr), 0);
    EXPECT_EQ(Record(1, 0)->GetAxialValue(), 0.0);
    // Nothing to require without type-2 records; a list without elements neither.
    std::vector<CElement*> none;
    EXPECT_EQ(pre.PreAnalsisRequired(&none), 0);
    EXPECT_EQ(pre.PreAnalsisRequired(nullptr), 0);
}

TEST_F(AxialPreAnalysisTest, StoredResultsFillRecordsAndAtMostNineMissesAreNamed) {
    ASSERT_EQ(Run("SOLVE, STATIC"), 0) << m_messages;
    CAnalysis an(0, "Load");
    std::vector<CElement*> elements = Elements();
    std::string warnings = "before\r\n";

    // Found: PM times the factor, at the element's first design section.
    AddStoredRecord(2, 4, 2.0, 0.0);
    ASSERT_EQ(an.LoadAxialForces(m_model.get(), &elements, nullptr, &warnings), 1);
    EXPECT_NEAR(Record(2, 0)->GetAxialValue(), 2.0 * 100.0, kReach);
    EXPECT_EQ(warnings, "before\r\n");

    // Twelve records of a load case without results: twelve zeros, nine lines.
    for (int i = 0; i < 12; ++i) AddStoredRecord(1, 77, 1.0, 3.0);
    warnings.clear();
    ASSERT_EQ(an.LoadAxialForces(m_model.get(), &elements, nullptr, &warnings), 1);
    for (int i = 0; i < 12; ++i) EXPECT_EQ(Record(1, i)->GetAxialValue(), 0.0) << i;
    std::string nine;
    for (int i = 0; i < 9; ++i) nine += "Axial force results not found for element: 1, loadcase no. 77\r\n";
    EXPECT_EQ(warnings, nine);

    // An empty list appends nothing; no list at all fails.
    std::vector<CElement*> none;
    warnings.clear();
    EXPECT_EQ(an.LoadAxialForces(m_model.get(), &none, nullptr, &warnings), 1);
    EXPECT_EQ(warnings, "");
    EXPECT_EQ(an.LoadAxialForces(m_model.get(), nullptr, nullptr, &warnings), 0);
}

TEST_F(AxialPreAnalysisTest, SolveFillsTheProjectsRecordsFirstAndStopsWhenThatFails) {
    ASSERT_EQ(Run("AXIAL, 1, 1, 1, 2, 4, -1.5"), 0) << m_messages;
    ASSERT_EQ(Run("SOLVE, STATIC"), 0) << m_messages;
    EXPECT_NEAR(Record(1, 0)->GetAxialValue(), -300.0, kReach);

    // Without model 0 there is nothing to pre-analyse on: the line stops before any run.
    Record(1, 0)->SetAxialValue(5.0);
    m_model->EmptyModelList();
    EXPECT_EQ(Run("SOLVE, STATIC"), -2);
    EXPECT_TRUE(Says("SOLVE: the pre-analysis of the axial forces failed.")) << m_messages;
    EXPECT_EQ(Record(1, 0)->GetAxialValue(), 0.0);
}

TEST_F(AxialPreAnalysisTest, AnAnalysisWithAxialForcesSolvesWithThePreAnalysisValues) {
    ASSERT_EQ(Run("ANSETUP, 1, 1, \"Axial\""), 0) << m_messages;
    ASSERT_EQ(Run("CALCGRP, 1, 1, 5, 5, 1, \"Bending\""), 0) << m_messages;
    ASSERT_EQ(Run("MODEL, 1,, 3, 1, 2, 1, \"Cantilever\""), 0) << m_messages;
    Run("ANALYSIS, 1, 1, 1, 1, \"Second order\"");
    ASSERT_NE(m_model->GetAnalysisPtr(1), nullptr) << m_messages;
    auto tip = [&]() {
        CDisplace d;
        EXPECT_EQ(m_model->GetMemResBasePtr()->NodeDisplaceInBase(0, 0, 0, 3, 1, 5, &d), 1);
        return d.GetUz();
    };
    // Compression from load case 4 through the pre-analysis: 300 kN in element 1, 150 kN in 2.
    ASSERT_EQ(Run("AXIAL, 1, 2, 1, 2, 4, -1.5"), 0) << m_messages;
    ASSERT_EQ(Run("ANSOLVE, 1"), 0) << m_messages;
    EXPECT_EQ(m_model->GetAnalysisPtr(1)->GetAnalysisStatus(), 1);
    const double fromPreAnalysis = tip();

    // The same compression given directly: the same deflection.
    for (int e : {1, 2}) m_model->GetElementPtr(e)->EmptyAxialList();
    ASSERT_EQ(Run("AXIAL, 1, 1, 1, 1, -300, 0, 0"), 0) << m_messages;
    ASSERT_EQ(Run("AXIAL, 2, 2, 1, 1, -150, 0, 0"), 0) << m_messages;
    ASSERT_EQ(Run("ANSOLVE, 1"), 0) << m_messages;
    const double given = tip();
    EXPECT_NEAR(fromPreAnalysis, given, 1e-4 * std::fabs(given));
    // And the compression shows: well above the first-order tip deflection q L4 / (8 EI).
    const double firstOrder = 10.0 * std::pow(4.0, 4) / (8 * 30000.0e3 * 0.0001);
    EXPECT_GT(std::fabs(given), 1.2 * firstOrder);

    // Without type-2 records the run loads stored results; a missing one is a warning only.
    AddStoredRecord(2, 77, 1.0, 0.0);
    std::string errors, warnings;
    ASSERT_EQ(m_model->GetAnalysisPtr(1)->RunAnalysis(m_model.get(), nullptr, nullptr, &errors, &warnings, 1, 1), 1);
    EXPECT_EQ(m_model->GetAnalysisPtr(1)->GetAnalysisStatus(), 1) << errors;
    EXPECT_EQ(warnings, "Axial force results not found for element: 2, loadcase no. 77\r\n");
}

}  // namespace
