// The steel utilisation (item 7), elastic stress (item 8) and steel stress (item 9) tables of the
// frame results, on a steel plate and a concrete rectangle with section forces put into the
// result store by hand (sort-line and traffic results, which a command file cannot give).
//
// The plate: 200 x 10 mm, A = 0.002 m2, fy 355 MPa, gamma 1.15: fd = 308.70 MPa, Npl = 617.39 kN.
// PM = 300 kN: sigma 150 MPa, URstress = 0.4859 (the von Mises stress over 1.1 fd is smaller). A
// general steel section makes no steel section record, so its buckling check gives 0. The rectangle: 400 x 1000 mm, A = 0.4 m2, so an
// axial force of PM kN gives 0.0025 PM MPa on both faces.
#include <cmath>

#include "model/MemResBase.h"
#include "platform/Format.h"
#include "reports/FrameResOrder.h"
#include "reports/tests/ListingFixture.h"

namespace {

class FrameResSteelTest : public ListingFixture {
protected:
    void SetUp() override {
        ListingFixture::SetUp();
        // A new project as vexa-batch makes it.
        m_model->SetConcrCode(101);
        m_model->SetSteelCode(201);
        m_model->CreateDefaultContents(2, 0);
    }
    CMemResBase* Store() { return m_model->GetMemResBasePtr(); }
    std::string Table(CFrameResOrder& order) {
        // As a command file leaves it: the key sections computed, the elements bound to them.
        m_model->ReCalcAllKeySections(0);
        m_model->UpdatePointers();
        std::vector<std::string> out;
        order.MakeListingFromResOrder(m_model.get(), 2, 1, &out);
        std::string text;
        for (const auto& c : out) text += c;
        return text;
    }
    static CFrameResOrder Order(int item, int load, int detail) {
        CFrameResOrder order;
        order.SetItem(item);
        order.SetLoad(load);
        order.SetDetailLevel(detail);
        order.AddItemInterval(1, 1);
        order.AddLoadInterval(-1, -1);
        return order;
    }
    void PutForce(int code, int number, double x, double pm) {
        double f[8] = {0.0, pm, 0.0, 0.0, 0.0, 0.0};
        int ls = 1, lt = 0;
        ASSERT_TRUE(Store()->SetForce(code, number, 1, x, ls, lt, f));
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
              "DESGINS, 1, 1, 1, 0, 1, 0.5\n"
              "LOAD, 1, 1, 1, 1, 3, 3, -1, 0, 0, 0, \"Load\"\n");
    }
    void Rectangle() {
        Input("REFLINE, 0, 1, \"Sections\"\n"
              "XSECT, 0, 1, 11, CONCR, 1, 1, 1, \"R400x1000\"\n"
              "DIM, 0, 1, 400, 1000\n"
              "NODE, 1, 2, 1, 0, 0, 0, 2\n"
              "ELEM, 1, 1, 1, 1, 2, 1\n"
              "ELSPINS, 1, 1, 1, 1, 0, 4\n"
              "DESGINS, 1, 1, 1, 0, 1, 0.5\n"
              "LOAD, 1, 1, 1, 1, 3, 3, -1, 0, 0, 0, \"Load\"\n");
    }
    // Sort line `no` over element 1 with the calculation code `calc`, computed at the sections.
    void SortLine(int no, const char* calc) {
        if (!m_model->GetSortCombPtr(20))
            Input("ORDCOMB, 10, ULS, LC, 1, 1.0, \"C\"\n"
                  "SORTCOMB, 20, ULS, OC, WORST, 10, 1.0, \"S\"\n");
        Input(vx::Format("SORTLINE, %d, ULS, 1, 1, 1, 20, 20, 1, %s\n", no, calc));
    }
};

// ---- item 7 --------------------------------------------------------------------------------

TEST_F(FrameResSteelTest, UtilisationOfLoadCasesAndCombinations) {
    Plate();
    for (double x : {0.0, 0.5, 1.0}) PutForce(1, 1, x, 300.0);
    Input("ORDCOMB, 10, ULS, LC, 1, 1.0, \"C\"");
    PutForce(2, 10, 0.5, -300.0);
    CFrameResOrder lc = Order(7, 0, 0);
    EXPECT_EQ(Lines(Table(lc)),
              (std::vector<std::string>{
                  " Elem    X/L   Lc       URmax    URstress  URbuckling      N/Nkxd      N/Nkyd      Mx/Mvd", "",
                  "    1   0.00    1        0.49        0.49        0.49           -           -        0.00",
                  "    1   0.50    1        0.49        0.49        0.49           -           -        0.00",
                  "    1   1.00    1        0.49        0.49        0.49           -           -        0.00"}));
    // Compression keeps the axial ratios; the combination heading has its own gaps.
    CFrameResOrder comb = Order(7, 1, 0);
    const std::vector<std::string> c = Lines(Table(comb));
    ASSERT_EQ(c.size(), 3u);
    EXPECT_EQ(c[0], " Elem    X/L Comb       URmax    URstress   URbuckling     N/Nkxd      N/Nkyd      Mx/Mvd");
    EXPECT_EQ(c[2], "    1   0.50   10        0.49        0.49        0.00        0.00        0.00        0.00");
}

TEST_F(FrameResSteelTest, ASectionThatCannotBeCheckedGivesZeros) {
    Rectangle();
    PutForce(1, 1, 0.5, -300.0);
    CFrameResOrder lc = Order(7, 0, 0);
    const std::vector<std::string> l = Lines(Table(lc));
    ASSERT_EQ(l.size(), 3u);
    EXPECT_EQ(l[2], "    1   0.50    1        0.00        0.00        0.00        0.00        0.00        0.00");
}

TEST_F(FrameResSteelTest, SortLineBlocksWriteTheGoverningComponentOrAllOfThem) {
    Plate();
    SortLine(3, "111111");
    for (int code = 41; code <= 52; ++code) PutForce(code, 3, 0.5, code == 42 ? 300.0 : 100.0);
    int governing[20] = {};
    for (int i = 0; i < 12; ++i) governing[i] = 4 + i;  // code 42 names sorted combination 5
    Store()->GovSortCombInBase(0, BASE_WRITE, 0, 1, 0.5, 3, governing);
    CFrameResOrder compact = Order(7, 3, 0);
    const std::vector<std::string> l = Lines(Table(compact));
    ASSERT_EQ(l.size(), 3u);
    EXPECT_EQ(l[0], "S.Line  Elem   X/L Comp         URmax  URStress  URbuckling  N/Nkxd  N/Nkyd  Mx/Mvd GovSC");
    EXPECT_EQ(l[2], "     3     1  0.50 Max Axial     0.49      0.49        0.49       -       -    0.00    5");
    // Detail level 1: every computed component, in code order.
    CFrameResOrder all = Order(7, 3, 1);
    const std::vector<std::string> a = Lines(Table(all));
    ASSERT_EQ(a.size(), 14u);
    EXPECT_EQ(a[2].substr(18, 12), " Max Shear-L");
    EXPECT_EQ(a[3], l[2]);
    EXPECT_EQ(a[13].substr(18, 12), " Min Bend-N ");
    // A line that computes only the axial force lists only its axial components.
    SortLine(4, "010000");
    for (int code = 41; code <= 52; ++code) PutForce(code, 4, 0.5, 100.0);
    CFrameResOrder axial = Order(7, 3, 1);
    axial.GetLoadIntervalList()->clear();
    axial.AddLoadInterval(4, 4);
    const std::vector<std::string> x = Lines(Table(axial));
    ASSERT_EQ(x.size(), 4u);
    EXPECT_EQ(x[2].substr(18, 12), " Max Axial  ");
    EXPECT_EQ(x[3].substr(18, 12), " Min Axial  ");
}

TEST_F(FrameResSteelTest, TrafficBlockHeadingAndThreshold) {
    Plate();
    Input("TRAFLINE, 1, 1, 1, 1, 4\n"
          "TRAFLOAD, 20, 1, 1, 2, 0.5, -0.5, 9, 300, 200, 0, 1.2, 0, \"BRIDGE\"\n");
    // Component c is load case 19 + c; PM-Max is exactly 0.01 and is left out.
    for (int c = 1; c <= 12; ++c) {
        double f[8] = {};
        for (int i = 0; i < 6; ++i) f[i] = c <= 6 ? 50.0 : -50.0;
        if (c == 2) f[1] = 0.01;
        int ls = 1, lt = 0;
        ASSERT_TRUE(Store()->SetForce(1, 19 + c, 1, 0.5, ls, lt, f));
    }
    CFrameResOrder order = Order(7, 2, 0);
    const std::vector<std::string> l = Lines(Table(order));
    ASSERT_GE(l.size(), 5u);
    EXPECT_EQ(l[2], "Element No:     1, Traffic load No:     20, X/L:  0.50");
    EXPECT_EQ(l[3], std::string(54, '-'));
    EXPECT_EQ(l[4], "Lc      Comp              URmax   URStress URbuckling     N/Nkxd     N/Nkyd     Mx/Mvd");
    ASSERT_EQ(l.size(), 5u + 11u + 1u);
    EXPECT_EQ(l[5].substr(0, 20), "   20   Max Shear-L ");  // print position 2 first: PM-Max is out
    for (const std::string& line : l) EXPECT_EQ(line.find("Max Axial"), std::string::npos) << line;
}

// ---- item 8 --------------------------------------------------------------------------------

TEST_F(FrameResSteelTest, ElasticStressesCompactAndDetailed) {
    Rectangle();
    SortLine(7, "111111");
    for (int k = 1; k <= 12; ++k) PutForce(40 + k, 7, 0.5, -100.0 * k);
    CFrameResOrder compact = Order(8, 3, 0);
    const std::string c = Table(compact);
    EXPECT_NE(c.find(std::string(80, '-') + "\r\n          7           1   0.500      -0.250      -3.000      -0.250"
                                            "      -3.000\r\n"),
              std::string::npos)
        << c;
    CFrameResOrder detailed = Order(8, 3, 1);
    const std::vector<std::string> d = Lines(Table(detailed));
    const auto at = std::find(d.begin(), d.end(), "Sort.Line No:     7, Element No:     1, X/L:  0.50");
    ASSERT_NE(at, d.end()) << Table(detailed);
    ASSERT_GE(d.end() - at, 8);
    EXPECT_EQ(at[1], std::string(52, '-') + " ");
    EXPECT_EQ(at[2], "Face:      Comp:       PM[kN]       ML[kN]       MN[kN]   Sec. Pt:      Stress[MPa]:");
    EXPECT_EQ(at[3].substr(0, 30), "UpperMax  Max-PL     -100.000 ") << at[3];
    EXPECT_EQ(at[4].substr(0, 30), "UpperMin  Min-MN    -1200.000 ") << at[4];
    EXPECT_EQ(at[7], "Tendon                  0.000        0.000        0.000");
}

TEST_F(FrameResSteelTest, TensionMarksAndBlocksOfALineWithoutPL) {
    Rectangle();
    // Stresses 0.0, 0.25, 0.75 and 1.5 MPa (PM = 400 sigma) on every component of four lines.
    const struct {
        int line;
        double stress;
        const char* marks;
    } rows[] = {{1, 0.0, ""}, {2, 0.25, "  *"}, {3, 0.75, "  **"}, {4, 1.5, "  ***"}};
    for (const auto& r : rows) {
        SortLine(r.line, "111111");
        for (int code = 41; code <= 52; ++code) PutForce(code, r.line, 0.5, 400.0 * r.stress);
    }
    CFrameResOrder order = Order(8, 3, 1);
    const std::vector<std::string> d = Lines(Table(order));
    int found = 0;
    for (const auto& r : rows) {
        SCOPED_TRACE(r.stress);
        const std::string head = vx::Format("UpperMax  Max-PL %12.3f", 400.0 * r.stress);
        for (const std::string& line : d)
            if (line.rfind(head, 0) == 0) {
                ++found;
                EXPECT_EQ(line.substr(line.size() - 15 - std::string(r.marks).size()),
                          vx::Format("%15.3f%s", r.stress, r.marks));
            }
    }
    EXPECT_EQ(found, 4);

    // A line without PL components still has a block per design section.
    SortLine(5, "011111");
    for (double x : {0.5, 1.0})
        for (int code = 42; code <= 52; ++code)
            if (code != 47) PutForce(code, 5, x, x == 0.5 ? -400.0 : -800.0);
    CFrameResOrder line5 = Order(8, 3, 0);
    line5.GetLoadIntervalList()->clear();
    line5.AddLoadInterval(5, 5);
    const std::vector<std::string> c = Lines(Table(line5));
    ASSERT_GE(c.size(), 3u);
    EXPECT_EQ(c[c.size() - 2], "          5           1   0.500      -1.000      -1.000      -1.000      -1.000");
    EXPECT_EQ(c[c.size() - 1], "          5           1   1.000      -2.000      -2.000      -2.000      -2.000");
}

// ---- item 9 --------------------------------------------------------------------------------

TEST_F(FrameResSteelTest, PanelStressesOfLoadCasesAndSortLines) {
    Plate();
    for (double x : {0.0, 0.5, 1.0}) PutForce(1, 1, x, 300.0);
    CFrameResOrder lc = Order(9, 0, 0);
    const std::vector<std::string> l = Lines(Table(lc));
    ASSERT_EQ(l.size(), 2u + 3u * 4u);
    EXPECT_EQ(l[1], "                                  [mm]   [mm] [MPa] [MPa] [MPa]   [mm] [MPa]");
    EXPECT_EQ(l[2], "    1   0.00    1      1      1   -100      0   150     0   150   10.0   309  Plate       ");
    EXPECT_EQ(l[3], "    1   0.00    1      1  0.500      0      0   150     0   150   10.0   309  Plate       ");
    EXPECT_EQ(l[4], "    1   0.00    1      1      2    100      0   150     0   150   10.0   309  Plate       ");
    EXPECT_EQ(l[5], "");

    SortLine(3, "010000");
    for (int code = 41; code <= 52; ++code) PutForce(code, 3, 0.5, 300.0);
    int governing[20] = {};
    for (int i = 0; i < 12; ++i) governing[i] = 4 + i;
    Store()->GovSortCombInBase(0, BASE_WRITE, 0, 1, 0.5, 3, governing);
    CFrameResOrder sl = Order(9, 3, 0);
    const std::vector<std::string> s = Lines(Table(sl));
    const auto at = std::find(s.begin(), s.end(), "Sort.Line No:     3, Element No:     1, X/L:  0.50");
    ASSERT_NE(at, s.end());
    ASSERT_GE(s.end() - at, 9);
    EXPECT_EQ(at[1], std::string(52, '-') + " ");
    // Detail level 0: the row of the largest |sig| (the last of equal ones), no tau row (tau is 0
    // everywhere), the row of the largest |sigj| (of the equal ones, the one round-off makes
    // largest).
    EXPECT_EQ(at[3], "Max Axial         1      2    100      0   150     0   150   10.0   309  Plate          5");
    EXPECT_EQ(at[4].substr(0, 19), "Max Axial         1") << at[4];
    EXPECT_NE(at[4].find("   150     0   150   10.0   309  Plate          5"), std::string::npos) << at[4];
    EXPECT_EQ(at[5], "");
    EXPECT_EQ(at[6].substr(0, 12), "Min Axial   ");
}

}  // namespace
