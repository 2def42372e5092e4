// Design results loaded into a frame for display: steel checks computed on the spot for a steel
// plate, concrete utilisation read from the stored section results, and the reload of a design
// result plot of a sorted line. The projects are made from command text as a command file makes
// them; the results are put into the store by hand (a command file cannot give sorted lines).
//
// The plate: 200 x 10 mm, fy 355 MPa, gamma 1.15: fd = 308.70 MPa; PM = 300 kN gives 150 MPa and
// a stress utilisation of 0.4859.
#include <gtest/gtest.h>

#include <memory>

#include "analysis/Frame.h"
#include "design/SectionRes.h"
#include "model/DesignSection.h"
#include "model/FrameDrawAtt.h"
#include "model/MemResBase.h"
#include "platform/Format.h"
#include "reports/tests/ListingFixture.h"

namespace {

class FrameDesignResults : public ListingFixture {
protected:
    void SetUp() override {
        ListingFixture::SetUp();
        m_model->SetConcrCode(101);
        m_model->SetSteelCode(201);
        m_model->CreateDefaultContents(2, 0);
    }
    void Plate() {
        Input("REFLINE, 0, 1, \"Sections\"\n"
              "MSTEEL, 2, 355\n"
              "XSECT, 0, 1, 14, STEEL, 2, 1, 2, \"Plate\"\n"
              "PT, 0, 1, 1, 0, -100, 0\n"
              "PT, 0, 1, 2, 0, 100, 0\n"
              "LELEM, 0, 1, 1, 0, 1, 0, 2, 2, 1, 1, 1, 2, 0.01\n"
              "NODE, 1, 2, 1, 0, 0, 0, 2\n"
              "ELEM, 1, 1, 1, 1, 2, 1\n"
              "ELSPINS, 1, 1, 1, 1, 0, 4\n"
              "DESGINS, 1, 1, 1, 0, 1, 0.5\n");
    }
    void Rectangle() {
        Input("REFLINE, 0, 1, \"Sections\"\n"
              "XSECT, 0, 1, 11, CONCR, 1, 1, 1, \"R400x1000\"\n"
              "DIM, 0, 1, 400, 1000\n"
              "NODE, 1, 2, 1, 0, 0, 0, 2\n"
              "ELEM, 1, 1, 1, 1, 2, 1\n"
              "ELSPINS, 1, 1, 1, 1, 0, 4\n"
              "DESGINS, 1, 1, 1, 0, 1, 0.5\n");
    }
    // The frame of the whole project, as the model window makes it.
    std::unique_ptr<CFrame> Frame() {
        m_model->ReCalcAllKeySections(0);
        m_model->UpdatePointers();
        auto frame = std::make_unique<CFrame>(m_model.get(), nullptr);
        frame->SetMemResBasePtr(m_model->GetMemResBasePtr());
        frame->UpdatePointers();
        return frame;
    }
    // PM at every design section of element 1 under the code and store key.
    void PutForces(CFrame& frame, int code, int key, double pm) {
        for (const auto& ds : *frame.GetElementPtr(1)->GetSectionListPtr()) {
            double f[8] = {0.0, pm, 0.0, 0.0, 0.0, 0.0};
            int ls = 1, lt = 0;
            ASSERT_TRUE(m_model->GetMemResBasePtr()->SetForce(code, key, 1, ds->GetXoverL(), ls, lt, f));
        }
    }
    static std::vector<double> Stress(CDesignSection* ds, int number) {
        const CSectionRes* r = ds->GetSectionRes(number);
        if (!r) return {};
        double v[6];
        r->GetStress(v);
        return std::vector<double>(v, v + 6);
    }
};

TEST_F(FrameDesignResults, SteelPlateIsCheckedOnTheSpot) {
    Plate();
    auto frame = Frame();
    PutForces(*frame, 2, 2, 300.0);
    CFrameDrawAtt& att = *frame->GetFrameDrawAtt();
    att.SetDesResType(0, 1);
    att.SetDesResType(1, 1);
    EXPECT_EQ(frame->LoadDesignResults(2, 2, 2), 1);
    CDesignSection* ds = frame->GetElementPtr(1)->GetDesignSection(0);
    const std::vector<double> v = Stress(ds, 2);
    ASSERT_EQ(v.size(), 6u);
    EXPECT_NEAR(v[0], 0.4859, 5e-5);
    EXPECT_NEAR(v[1], 0.4859, 5e-5);
    EXPECT_NEAR(v[2], 0.4859, 5e-5);
    for (int k = 3; k < 6; ++k) EXPECT_EQ(v[k], 0.0);
    EXPECT_EQ(ds->GetIsASteelSection(), 1);
    ASSERT_EQ(att.GetDesResInfoList()->size(), 1u);
    double maxValue[6];
    att.GetDesResInfoList()->back()->GetMaxValue(maxValue);
    EXPECT_NEAR(maxValue[0], 0.4859, 5e-5);
}

TEST_F(FrameDesignResults, DesignResultPlotOfALineLoadsItsTwelveCodesOnce) {
    Plate();
    auto frame = Frame();
    for (int code = 41; code <= 52; ++code) PutForces(*frame, code, 3, 10.0 * (code - 40));
    CFrameDrawAtt& att = *frame->GetFrameDrawAtt();
    att.SetDesResType(0, 1);
    att.SetOrderedPlotType(4);
    for (int code = 41; code <= 52; ++code) att.AddLCDesResToPlot(300000 + code);
    frame->LoadDesignResults();
    // Twelve records and the summary; each section holds the twelve results and two envelopes.
    EXPECT_EQ(att.GetDesResInfoList()->size(), 13u);
    CDesignSection* ds = frame->GetElementPtr(1)->GetDesignSection(0);
    EXPECT_EQ(ds->GetSectionResList()->size(), 14u);
    for (int code = 41; code <= 52; ++code) EXPECT_EQ(Stress(ds, 300000 + code).size(), 6u) << code;
    // The largest utilisation is code 52's (PM 120 kN).
    EXPECT_NEAR(frame->GetAbsExtremeDesResVal(0), Stress(ds, 300052)[0], 1e-12);
    EXPECT_GT(Stress(ds, 300052)[0], Stress(ds, 300041)[0]);
}

TEST_F(FrameDesignResults, ConcreteRatiosComeFromTheStoredResults) {
    Rectangle();
    auto frame = Frame();
    PutForces(*frame, 1, 1, 100.0);
    CDesignSection* ds = frame->GetElementPtr(1)->GetDesignSection(0);
    CSectionRes stored;
    stored.SetURfc(58);
    stored.SetLcNo(0);  // the copy is filed under the number loaded, whatever it carried
    ASSERT_TRUE(m_model->GetMemResBasePtr()->SetSectionRes(1, 1, 1, ds->GetXoverL(), &stored));

    // Mode 2 (steel) leaves concrete sections untouched.
    ds->SetIsASteelSection(7);
    EXPECT_EQ(frame->LoadDesignResults(1, 1, 2), 0);
    EXPECT_TRUE(ds->GetSectionResList()->empty());
    EXPECT_EQ(ds->GetIsASteelSection(), 7);

    EXPECT_EQ(frame->LoadDesignResults(1, 1, 1), 1);
    EXPECT_EQ(Stress(ds, 1), (std::vector<double>{0.58, 0, 0, 0, 0, 0}));
    EXPECT_EQ(ds->GetIsASteelSection(), 0);
}

// The extreme reinforcement of group 5 over the visible elements: element 1 has type 12
// (113.1 mm2/m), element 2 type 16 (201.1 mm2/m); element 3's type 20 (314.2 mm2/m) is hidden.
TEST_F(FrameDesignResults, ReinforcementExtremeIsTheLargestOnAVisibleElement) {
    Input("REINFTYP, 12, 3, 113.1, 1, 12, 150\n"
          "REINFTYP, 16, 3, 201.1, 1, 16, 150\n"
          "REINFTYP, 20, 3, 314.2, 1, 20, 150\n"
          "REFLINE, 0, 1, \"Sections\"\n");
    const int types[3] = {12, 16, 20};
    for (int k = 1; k <= 3; ++k)
        Input(vx::Format("XSECT, 0, %i, 11, CONCR, 1, 1, 1, \"R%i\"\n"
                         "DIM, 0, %i, 400, 1000\n"
                         "RE, 0, %i, 5, 1, 2, 50, 50, 50, 50, 500, 1, 0, 1, \"Top\"\n"
                         "REAS, 0, %i, 5, 1, 1, , %i, 1\n",
                         k, k, k, k, k, types[k - 1]));
    Input("NODE, 1, 4, 1, 0, 0, 0, 2\n"
          "ELEM, 1, 3, 1, 1, 2, 1\n"
          "ELSPINS, 1, 3, 1, 1, 1, 4\n");
    auto frame = Frame();
    frame->GetElementPtr(3)->SetVisible(0);
    EXPECT_EQ(frame->GetAbsExtremeReinfVal(11, 5), 16.0);
    EXPECT_NEAR(frame->GetAbsExtremeReinfVal(12, 5), 201.1, 1e-9);
    // Shown again, the third element's group governs.
    frame->GetElementPtr(3)->SetVisible(1);
    EXPECT_EQ(frame->GetAbsExtremeReinfVal(11, 5), 20.0);
    EXPECT_NEAR(frame->GetAbsExtremeReinfVal(12, 5), 314.2, 1e-9);
    // A group no section holds and a kind other than 11 and 12 give 0.
    EXPECT_EQ(frame->GetAbsExtremeReinfVal(12, 6), 0.0);
    EXPECT_EQ(frame->GetAbsExtremeReinfVal(13, 5), 0.0);
}

}  // namespace
