// The mode-shape tables (items 4 and 5 of the frame result tables): the title per model and mode,
// the interval read as (model, mode), the shape borrowed from the result store for the time of its
// block, and failed eigenmodes left out; on modes stored by hand and on a solved tip-mass
// cantilever and a buckling column written by OUTPUT, ANRES from a command file.
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <memory>

#include "model/Displace.h"
#include "model/EigenMode.h"
#include "model/MemResBase.h"
#include "model/Model.h"
#include "platform/TextFile.h"
#include "reports/FrameResOrder.h"
#include "reports/tests/ListingFixture.h"
#include "tests/support/ScratchDocument.h"

namespace {

namespace fs = std::filesystem;

const std::string kHeading = "Listing of eigenmodes:\r\n\r\n";
const std::string kUnder = "--------------------------------------------\r\n"
                           "Node no.    Ux        Uy        Uz             Rx          Ry          Rz\r\n"
                           "           [mm]      [mm]      [mm]          [rad]       [rad]       [rad]\r\n";

class FrameResModesTest : public ListingFixture {
protected:
    CMemResBase* Store() { return m_model->GetMemResBasePtr(); }
    CModel* AddModel(int no) {
        m_model->AddModel(
            std::make_unique<CModel>(no, "M" + std::to_string(no), static_cast<const CElementList*>(nullptr)), 0);
        return m_model->GetModelPtr(no);
    }
    CBucklingMode* Buckling(CModel* model, int modeNo, double factor) {
        model->AddBucklingMode(std::make_unique<CBucklingMode>(modeNo, model->GetModelNo()));
        CBucklingMode* mode = model->GetBucklingModePtr(modeNo);
        mode->SetEigenVal(factor);
        return mode;
    }
    void PutBuckling(int modelNo, int modeNo, int node, double ux, double uy, double rotx, double roty) {
        CDisplace d(modeNo, 1, node, ux, uy, 0.0, rotx, roty, 0.0);
        ASSERT_EQ(Store()->BucklingModeDisplInBase(0, 5, 0, modelNo, modeNo, node, &d), 1);
    }
    std::string Table(int item, const std::vector<std::pair<int, int>>& intervals) {
        CFrameResOrder order;
        order.SetItem(item);
        for (const auto& [from, to] : intervals) order.AddItemInterval(from, to);
        order.AddLoadInterval(-1, -1);
        std::vector<std::string> out;
        order.MakeListingFromResOrder(m_model.get(), 2, 1, &out);
        std::string text;
        for (const auto& c : out) text += c;
        return text;
    }
    // Model 0 (mode 1, its shape already in the mode), model 2 (modes 3 and 1, added in that order;
    // the model keeps them by number; shapes in the store only), model 3 (mode 1 with no stored shape).
    void HandStoredBucklingModes() {
        CModel* m0 = AddModel(0);
        CBucklingMode* held = Buckling(m0, 1, 1.0);
        held->AddModeDisplace(std::make_unique<CDisplace>(1, 1, 9, 0.0, 0.002, 0.0, -0.004, 0.0, 0.0));
        PutBuckling(0, 1, 9, 0.5, 0.5, 0.5, 0.5);  // not read: the mode holds its own shape
        CModel* m2 = AddModel(2);
        Buckling(m2, 3, 12.25);
        Buckling(m2, 1, 3.5);
        PutBuckling(2, 3, 4, 0.0012, -0.0005, 0.001, -0.00025);
        PutBuckling(2, 3, 7, -0.001, 0.0, 0.0, 0.0125);
        PutBuckling(2, 1, 4, 0.001, 0.0, 0.0, 0.0);
        Buckling(AddModel(3), 1, 40.0);
    }
};

const std::string kModel0Mode1 = "Mode:      1   1.000*No\r\n" + kUnder +
                                 "    9       0.0       2.0       0.0    -0.00400000  0.00000000  0.00000000\r\n\r\n";
const std::string kModel2Mode3 = "Model: 2    Mode:      3  12.250*Po\r\n" + kUnder +
                                 "    4       1.2      -0.5       0.0     0.00100000 -0.00025000  0.00000000\r\n"
                                 "    7      -1.0       0.0       0.0     0.00000000  0.01250000  0.00000000\r\n\r\n";
const std::string kModel2Mode1 = "Model: 2    Mode:      1   3.500*Po\r\n" + kUnder +
                                 "    4       1.0       0.0       0.0     0.00000000  0.00000000  0.00000000\r\n\r\n";
const std::string kModel3Mode1 = "Model: 3    Mode:      1  40.000*Po\r\n" + kUnder + "\r\n";

TEST_F(FrameResModesTest, BucklingIntervalsSelectModelsAndModes) {
    HandStoredBucklingModes();
    struct Row {
        std::vector<std::pair<int, int>> intervals;
        std::string blocks;
    };
    const Row rows[] = {
        {{{2, 3}}, kModel2Mode3},
        {{{2, -1}}, kModel2Mode1 + kModel2Mode3},
        {{{-1, 7}}, kModel0Mode1 + kModel2Mode1 + kModel2Mode3 + kModel3Mode1},
        {{{0, 1}}, kModel0Mode1},
        {{{5, 1}}, ""},                                   // no model 5
        {{{2, 2}}, ""},                                   // no mode 2 in model 2
        {{{3, 1}, {2, 3}}, kModel3Mode1 + kModel2Mode3},  // intervals in their order
        {{}, ""},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.intervals.empty()
                         ? std::string("no interval")
                         : std::to_string(r.intervals[0].first) + "," + std::to_string(r.intervals[0].second));
        EXPECT_EQ(Table(CFrameResOrder::ITEM_BUCKLING_MODES, r.intervals), kHeading + r.blocks);
        // Item 4 reads the eigenmodes, of which there are none.
        EXPECT_EQ(Table(CFrameResOrder::ITEM_EIGEN_MODES, r.intervals), kHeading);
    }
    // Shapes borrowed from the store are given back; a shape the mode held stays with it.
    EXPECT_TRUE(m_model->GetModelPtr(2)->GetBucklingModePtr(3)->GetModeDisplList()->empty());
    EXPECT_TRUE(m_model->GetModelPtr(3)->GetBucklingModePtr(1)->GetModeDisplList()->empty());
    ASSERT_EQ(m_model->GetModelPtr(0)->GetBucklingModePtr(1)->GetModeDisplList()->size(), 1u);
    EXPECT_EQ(m_model->GetModelPtr(0)->GetBucklingModePtr(1)->GetModeDisplacePtr(9)->GetUy(), 0.002);
}

TEST_F(FrameResModesTest, NoModelsGiveTheHeadingOnly) {
    EXPECT_EQ(Table(CFrameResOrder::ITEM_EIGEN_MODES, {{-1, -1}}), kHeading);
    EXPECT_EQ(Table(CFrameResOrder::ITEM_BUCKLING_MODES, {{-1, -1}}), kHeading);
}

TEST_F(FrameResModesTest, FailedEigenmodesAreLeftOut) {
    CModel* model = AddModel(2);
    for (int k = 1; k <= 3; ++k) model->AddEigenMode(std::make_unique<CEigenMode>(k, 2));
    model->GetEigenModePtr(1)->SetEigenFreq(2.5);
    model->GetEigenModePtr(2)->SetCalcStatus(-1);  // failed: frequency 0, no shape
    model->GetEigenModePtr(3)->SetEigenFreq(112.5);
    for (int k : {1, 3}) {
        CDisplace d(k, 1, 1, 0.0, 0.0, k == 1 ? 1.0 : -1.0, 0.0, 0.0, 0.0);
        ASSERT_EQ(Store()->EigenModeDisplInBase(0, 5, 0, 2, k, 1, &d), 1);
    }
    const std::string mode1 = "Model: 2    Eigenmode: 1   2.500 Hz\r\n" + kUnder +
                              "    1       0.0       0.0    1000.0     0.00000000  0.00000000  0.00000000\r\n\r\n";
    const std::string mode3 = "Model: 2    Eigenmode: 3  112.500 Hz\r\n" + kUnder +
                              "    1       0.0       0.0   -1000.0     0.00000000  0.00000000  0.00000000\r\n\r\n";
    EXPECT_EQ(Table(CFrameResOrder::ITEM_EIGEN_MODES, {{2, -1}}), kHeading + mode1 + mode3);
    EXPECT_EQ(Table(CFrameResOrder::ITEM_EIGEN_MODES, {{2, 2}}), kHeading);
    EXPECT_EQ(Table(CFrameResOrder::ITEM_BUCKLING_MODES, {{2, -1}}), kHeading);
}

// ---- solved models written by OUTPUT, ANRES ------------------------------------------------

class FrameResModesOutputTest : public FrameResModesTest {
protected:
    void SetUp() override {
        FrameResModesTest::SetUp();
        ASSERT_EQ(m_model->OpenErrFile(1), 1);
        AddModel(0);
    }
    // Runs `lines` as a command file followed by one OUTPUT, ANRES line for item and interval;
    // the file written.
    std::string Output(const std::string& lines, int item, int from, int to) {
        const std::string out = (m_doc.Dir() / "modes.lst").string(), input = (m_doc.Dir() / "run.inp").string();
        const std::string line = "OUTPUT, ANRES, " + std::to_string(item) + ", 1, " + std::to_string(from) + ", " +
                                 std::to_string(to) + ", -1, -1, 0, 0, 0, 0, \"" + out + "\"\n";
        EXPECT_TRUE(vx::WriteTextFile(input, lines + line));
        std::string messages;
        EXPECT_EQ(m_model->ReadCommandFile(input, &messages, 0), 0) << messages;
        EXPECT_EQ(messages, "");
        std::string written;
        EXPECT_TRUE(vx::ReadTextFile(out, written));
        return written;
    }
    ScratchDocument m_doc{"vexa_modes"};
};

TEST_F(FrameResModesOutputTest, TipMassCantileverEigenmode) {
    // L 2 m along X, node 1 held, EI = 30000e3 * 0.01 kNm2, 10 t at node 2 in X, Y and Z:
    // f = sqrt(3 EI / (m L^3)) / 2π = 16.881 Hz; the shape Uz +1 at the tip with Roty -3 / (2L).
    const std::string text = Output("REFLINE, 0, 1, \"Sections\"\n"
                                    "SECTINS, 1, 1, 30000, 0.2, 1, 0.01, 0.01, 0.02\n"
                                    "NODE, 1, 2, 1, 0, 0, 0, 2\n"
                                    "BOUNDINS, 1, 0, 0, 1, 1, 1, 1, 1, 1\n"
                                    "ELEM, 1, 0, 0, 1, 2\n"
                                    "ELSPINS, 1, 0, 0, 1, 0, 4\n"
                                    "MASS, 1, 0, 0, 4, 0, 10, 2\n"
                                    "SOLVE, EIGEN, 1\n",
                                    4, -1, -1);
    const double f = std::sqrt(3 * 30000.0e3 * 0.01 / (10.0 * 8.0)) / (2.0 * 3.14159265358979323846);
    char title[40];
    std::snprintf(title, sizeof title, "Eigenmode: 1  %.3f Hz", f);
    ASSERT_STREQ(title, "Eigenmode: 1  16.881 Hz");
    EXPECT_EQ(text, kHeading + title + "\r\n" + kUnder +
                        "    1       0.0       0.0       0.0     0.00000000  0.00000000  0.00000000\r\n"
                        "    2       0.0       0.0    1000.0     0.00000000 -0.75000000  0.00000000\r\n"
                        "\r\n\r\n\r\n");
    // The shape went back to the store only.
    EXPECT_TRUE(m_model->GetModelPtr(0)->GetEigenModePtr(1)->GetModeDisplList()->empty());
}

TEST_F(FrameResModesOutputTest, CantileverColumnBucklingMode) {
    // L 5 m vertical, base held, EI = 210000e3 * 1e-4 kNm2, 100 kN compression. One element with
    // the consistent geometric stiffness: p = λPL²/EI is the smaller root of 0.15p² − 5.2p + 12 = 0,
    // and the top turns by θ = v (12 − 1.2p) / (L (6 − 0.1p)) for a sway v.
    const std::string text = Output("REFLINE, 0, 1, \"Sections\"\n"
                                    "SECTINS, 1, 1, 210000, 0.3, 0.01, 1e-4, 1e-4, 2e-4\n"
                                    "NODE, 1, 2, 1, 0, 0, 0, 0, 0, 5\n"
                                    "BOUNDINS, 1, 0, 0, 1, 1, 1, 1, 1, 1\n"
                                    "ELEM, 1, 0, 0, 1, 2\n"
                                    "ELSPINS, 1, 0, 0, 1, 0, 4\n"
                                    "DESGINS, 1, 0, 0, 0, 1, 1\n"
                                    "AXIAL, 1, 0, 0, 1, -100, 0, 0\n"
                                    "SOLVE, BUCKL, 1\n",
                                    5, 0, 1);
    const double p = (5.2 - std::sqrt(5.2 * 5.2 - 4 * 0.15 * 12)) / (2 * 0.15);
    const double lambda = p * 210000e3 * 1e-4 / (100.0 * 25.0), theta = (12 - 1.2 * p) / (5.0 * (6 - 0.1 * p));
    char title[40], top[100];
    std::snprintf(title, sizeof title, "Mode:      1  %.3f*No", lambda);
    ASSERT_STREQ(title, "Mode:      1  20.882*No");
    // The column sways in Y, the top turning about X by -θ (right-hand rule).
    std::snprintf(top, sizeof top, "    2       0.0    1000.0       0.0    %11.8f  0.00000000  0.00000000", -theta);
    ASSERT_STREQ(top, "    2       0.0    1000.0       0.0    -0.31355287  0.00000000  0.00000000");
    EXPECT_EQ(text, kHeading + title + "\r\n" + kUnder +
                        "    1       0.0       0.0       0.0     0.00000000  0.00000000  0.00000000\r\n" + top +
                        "\r\n\r\n\r\n\r\n");
    EXPECT_TRUE(m_model->GetModelPtr(0)->GetBucklingModePtr(1)->GetModeDisplList()->empty());
}

}  // namespace
