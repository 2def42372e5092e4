// Dynamic load cases: the owned dynamic load and the eigenfrequency look-up.
#include <gtest/gtest.h>

#include "model/Analysis.h"
#include "model/CalcGroup.h"
#include "model/DynLoad.h"
#include "model/EigenMode.h"
#include "model/Load.h"
#include "model/Loadcase.h"
#include "model/Model.h"
#include "model/Structure.h"

// Checks load cases that own a CDynLoad, first under copying and then in FindEigenFreq. The
// look-up needs the dynamic load for its range of modes, then a model to take the frequency from:
// the structure's single model, or the one named by the analysis whose calculation group lists the
// load case. The model's CEigenMode of that number supplies the value. The outputs are written
// only as far as the search gets, so a return of 1 does not prove that a frequency was stored.
TEST(DynLoadcaseTest, CopyOwnsItsLoadsRowsAndDynamicLoad) {
    auto source = std::make_unique<CLoadcase>(3, "Wind", 3);
    source->AddLoad(std::make_unique<CLoad>(3, 1, 3, 3, 1.0, 0, 0, 0));
    source->GetLoadInpList()->push_back(std::make_unique<CLoadInp>(1, 9, 2, 3, 3, 1.0, 0, 0, 0));
    source->SetDynLoadPtr(std::make_unique<CDynLoad>(3, 8, 30.0, 90.0, 0.05, 0.01));
    const double sums[6] = {1, 2, 3, 4, 5, 6};
    source->SetSumAppForces(sums);

    auto copy = std::make_unique<CLoadcase>(*source);
    EXPECT_NE(copy->GetDynLoadPtr(), source->GetDynLoadPtr());
    ASSERT_NE(copy->GetDynLoadPtr(), nullptr);
    EXPECT_EQ(copy->GetDynLoadPtr()->GetFirstMode(), 3);
    ASSERT_EQ(copy->GetLoadList()->size(), 1u);
    EXPECT_NE(copy->GetLoadList()->front().get(), source->GetLoadList()->front().get());
    EXPECT_EQ(*copy->GetLoadList()->front() == *source->GetLoadList()->front(), 1);
    EXPECT_EQ(copy->GetLoadInpList()->size(), 1u);
    double out[6];
    copy->GetSumAppForces(out);
    EXPECT_DOUBLE_EQ(out[5], 6.0);
    // With a dynamic load shared between the two, destroying the copy would leave the next line
    // reading freed memory.
    copy.reset();
    EXPECT_EQ(source->GetDynLoadPtr()->GetLastMode(), 8);
}

TEST(DynLoadcaseTest, EigenFrequencyOfTheOnlyModel) {
    CStructure s(2);
    auto model = std::make_unique<CModel>(0, "All", static_cast<const CElementList*>(nullptr));
    auto mode3 = std::make_unique<CEigenMode>(3, 0);
    mode3->SetEigenFreq(1.25);
    model->AddEigenMode(std::move(mode3));
    s.AddModel(std::move(model), 0);

    // No look-up here can produce -7, so an output that still holds it was not written.
    double freq = -7.0;
    int modelNo = -7, groupNo = -7;
    CLoadcase ordinary(1, "L", 1);
    EXPECT_EQ(ordinary.FindEigenFreq(&s, 0, &freq, &modelNo, &groupNo), 0);
    EXPECT_DOUBLE_EQ(freq, -7.0);

    CLoadcase wind(2, "W", 3);
    wind.SetDynLoadPtr(std::make_unique<CDynLoad>(3, 8, 30.0, 90.0, 0.05, 0.01));
    EXPECT_EQ(wind.FindEigenFreq(&s, 9, &freq, &modelNo, &groupNo), 0);  // above the last mode
    EXPECT_EQ(wind.FindEigenFreq(&s, 2, &freq, &modelNo, &groupNo), 0);  // below the first
    EXPECT_EQ(wind.FindEigenFreq(&s, 0, &freq, &modelNo, &groupNo), 1);  // mode 0 = first mode 3
    EXPECT_DOUBLE_EQ(freq, 1.25);
    EXPECT_EQ(modelNo, -7);  // untouched with one model
    // The call before left 1.25, which would hide whether the next one writes.
    freq = -7.0;
    // Mode 5 lies within the range 3 to 8, but the model holds mode 3 alone.
    EXPECT_EQ(wind.FindEigenFreq(&s, 5, &freq, &modelNo, &groupNo), 1);  // no such mode: nothing written
    EXPECT_DOUBLE_EQ(freq, -7.0);
}

TEST(DynLoadcaseTest, EigenFrequencyThroughTheDynamicAnalysisOfTheLoadCase) {
    CStructure s(2);
    // Both models have a mode 1, at 9.9 and 0.8, so the frequency found tells which model was
    // used.
    for (int no : {0, 4}) {
        auto model = std::make_unique<CModel>(no, "M", static_cast<const CElementList*>(nullptr));
        auto mode = std::make_unique<CEigenMode>(1, no);
        mode->SetEigenFreq(no == 4 ? 0.8 : 9.9);
        model->AddEigenMode(std::move(mode));
        s.AddModel(std::move(model), 0);
    }
    auto group = std::make_unique<CCalcGroup>(6, "G");
    group->AddLoadNo(2);
    s.AddCalcGroup(std::move(group));
    auto statik = std::make_unique<CAnalysis>(1, "Static");
    statik->SetAnType(1);
    statik->SetModel(0);
    statik->SetFirstCalcGroup(6);
    s.AddAnalysis(std::move(statik));
    auto quake = std::make_unique<CAnalysis>(2, "Quake");
    // Both analyses start from group 6 and differ in type and model. The expected model 4 shows
    // that the type 1 analysis is passed over although it was added first.
    quake->SetAnType(6);
    quake->SetModel(4);
    quake->SetFirstCalcGroup(6);
    s.AddAnalysis(std::move(quake));

    // This load case is not added to the structure; its number 2, listed in group 6, is the link.
    CLoadcase lc(2, "E", 3);
    lc.SetDynLoadPtr(std::make_unique<CDynLoad>(1, 5, 30.0, 90.0, 0.05, 0.01));
    double freq = 0.0;
    int modelNo = 0, groupNo = 0;
    EXPECT_EQ(lc.FindEigenFreq(&s, 1, &freq, &modelNo, &groupNo), 1);
    EXPECT_DOUBLE_EQ(freq, 0.8);
    EXPECT_EQ(modelNo, 4);
    EXPECT_EQ(groupNo, 6);
}
