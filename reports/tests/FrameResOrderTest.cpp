// The frame result tables: the shared machinery (load codes, items, intervals, sorting, chunks,
// component blocks) on results stored by hand where a command file cannot make them (traffic
// results, extreme values), and whole tables of a solved beam against golden files.
//
// Golden files live in tests/data/golden/frame-results/; with VEXA_WRITE_GOLDEN set in the
// environment the tests write them instead of comparing (for a reviewed change of format).
#include <sys/resource.h>
#include <unistd.h>

#include <csignal>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "model/Displace.h"
#include "model/MemResBase.h"
#include "model/Element.h"
#include "model/Loadcomb.h"
#include "model/Model.h"
#include "model/Node.h"
#include "platform/Format.h"
#include "platform/TextFile.h"
#include "platform/TextSink.h"
#include "reports/FrameResOrder.h"
#include "reports/tests/ListingFixture.h"
#include "tests/support/TestPaths.h"

namespace {

std::string Golden(const std::string& name, const std::string& actual) {
    const std::string path = std::string(VEXA_TEST_DATA) + "/golden/frame-results/" + name;
    if (std::getenv("VEXA_WRITE_GOLDEN")) {
        std::ofstream(path, std::ios::binary) << actual;
        return actual;
    }
    std::ifstream in(path, std::ios::binary);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

class FrameResOrderTest : public ListingFixture {
protected:
    CMemResBase* Store() { return m_model->GetMemResBasePtr(); }
    // The table of one order, the chunks joined.
    std::string Table(CFrameResOrder& order, std::vector<std::string>* chunks = nullptr) {
        std::vector<std::string> out;
        order.MakeListingFromResOrder(m_model.get(), 2, 1, &out);
        std::string text;
        for (const auto& c : out) text += c;
        if (chunks) *chunks = out;
        return text;
    }
    static CFrameResOrder Order(int item, int load, int leading, int itemFrom, int itemTo, int loadFrom, int loadTo) {
        CFrameResOrder order;
        order.SetItem(item);
        order.SetLoad(load);
        order.SetLeading(leading);
        order.SetDetailLevel(0);
        order.AddItemInterval(itemFrom, itemTo);
        order.AddLoadInterval(loadFrom, loadTo);
        return order;
    }
    void PutDisp(int code, int number, int node, double ux, double uy, double uz) {
        CDisplace d(number, code, node, ux, uy, uz, 0.001, -0.002, 0.0);
        ASSERT_TRUE(Store()->SetDisplace(code, number, node, &d));
    }
    void PutForce(int code, int number, int element, double x, std::vector<double> f) {
        int ls = 1, lt = 0;
        ASSERT_TRUE(Store()->SetForce(code, number, element, x, ls, lt, f.data()));
    }
    // A simply supported beam of 10 m in two elements (design sections at 0, 0.5 and 1), dead
    // load 10 kN/m and live load 4 kN/m, one ordinary combination; solved and combined.
    void SolvedBeam() {
        if (!m_model->GetModelPtr(0))
            m_model->AddModel(std::make_unique<CModel>(0, "All", static_cast<const CElementList*>(nullptr)), 0);
        Input("REFLINE, 0, 1, \"Beam sections\"\n"
              "SECTINS, 1, 3, 30000, 0.2, 0.5, 1.0, \"Rectangle\"\n"
              "NODE, 1, 3, 1, 0, 0, 0, 5\n"
              "BOUNDINS, 1, 0, 0, 1, 1, 1, 1, 0, 0\n"
              "BOUNDINS, 3, 0, 0, 0, 1, 1, 1, 0, 0\n"
              "ELEM, 1, 2, 1, 1, 2, 1\n"
              "ELSPINS, 1, 2, 1, 1, 0, 4\n"
              "DESGINS, 1, 2, 1, 0, 1, 0.5\n"
              "LOAD, 1, 1, 2, 1, 3, 3, -10, 0, 0, 0, \"Dead load\"\n"
              "LOAD, 2, 1, 2, 1, 3, 3, -4, 0, 0, 0, \"Live load\"\n"
              "ORDCOMB, 10, ULS, LC, 1, 1.35, 2, 1.5, \"ULS dead + live\"\n"
              "SORTCOMB, 20, ULS, LC, 2, 1, 1.0, 2, 1.0, \"Live unfavourable\"\n"
              "SORTLINE, 1, ULS, 1, 2, 1, 20, 20, 1, 111111\n"
              "SOLVE, STATIC\n"
              "CALCCOMB, ALL\n");
    }
};

// ---- machinery ------------------------------------------------------------------------------

TEST_F(FrameResOrderTest, LoadCodeOutsideTheTableLeavesTheListAndUnknownItemsGiveOneEmptyString) {
    Input("NODE, 1, 2, 1, 0, 0, 0, 5\nELEM, 1, 1, 1, 1, 2, 1\nLOAD, 1, 1, 1, 1, 3, 3, -1, 0, 0, 0");
    PutDisp(1, 1, 1, 0.01, 0, 0);
    for (int load : {-1, 5}) {
        CFrameResOrder order = Order(0, load, 0, -1, -1, -1, -1);
        std::vector<std::string> out{"kept", "as it was"};
        order.MakeListingFromResOrder(m_model.get(), 2, 1, &out);
        EXPECT_EQ(out, (std::vector<std::string>{"kept", "as it was"})) << load;
    }
    for (int item : {11, -1}) {
        CFrameResOrder order = Order(item, 0, 0, -1, -1, -1, -1);
        std::vector<std::string> out{"old"};
        order.MakeListingFromResOrder(m_model.get(), 2, 1, &out);
        EXPECT_EQ(out, std::vector<std::string>{""}) << item;
    }
    // Accelerations with nothing stored: the heading and units alone.
    {
        CFrameResOrder order = Order(6, 0, 0, -1, -1, -1, -1);
        std::vector<std::string> out{"old"};
        order.MakeListingFromResOrder(m_model.get(), 2, 1, &out);
        EXPECT_EQ(out, std::vector<std::string>{
                           " Node   Lc       Ax        Ay        Az            ARx         ARy         ARz\r\n"
                           "              [m/s2]    [m/s2]    [m/s2]       [rad/s2]    [rad/s2]    [rad/s2]\r\n"});
    }
    // Leading 2 collects nothing and writes no heading.
    CFrameResOrder order = Order(0, 0, 2, -1, -1, -1, -1);
    std::vector<std::string> out;
    EXPECT_EQ(Table(order, &out), "");
    EXPECT_EQ(out.size(), 1u);
}

TEST_F(FrameResOrderTest, NodeIntervalsTakeFirstAndLastOfTheNodeList) {
    // The commands keep the node list in number order; a list read from an older file need not be.
    m_model->GetNodeList()->AddTail(std::make_unique<CNode>(3, 0.0, 0.0, 0.0));
    m_model->GetNodeList()->AddTail(std::make_unique<CNode>(9, 10.0, 0.0, 0.0));
    m_model->GetNodeList()->AddTail(std::make_unique<CNode>(5, 5.0, 0.0, 0.0));
    Input("ELEM, 1, 1, 1, 3, 9, 1\nLOAD, 1, 1, 1, 1, 3, 3, -1, 0, 0, 0");
    for (int node : {3, 5, 9}) PutDisp(1, 1, node, 0.001 * node, 0, 0);
    const std::string head = " Node   Lc       Ux        Uy        Uz             Rx          Ry          Rz\r\n" +
                             vx::Format("%20s%10s%10s%15s%12s%12s\r\n", "[mm]", "[mm]", "[mm]", "[rad]", "[rad]", "[rad]");
    const auto line = [](int node) {
        return vx::Format("%5d %4d %9.3f %9.3f %9.3f %14.8f %14.8f %14.8f\r\n", node, 1, 1.0 * node, 0.0, 0.0, 0.001,
                          -0.002, 0.0);
    };
    struct Row {
        int from, to;
        std::string expected;
    } rows[] = {
        {-1, 7, head + "\r\n" + line(3) + "\r\n" + line(5)},  // 3 to 5: first and last of the list
        {5, 2, head},                                         // to below from: nothing
        {9, 9, head + "\r\n" + line(9)},
    };
    for (const Row& r : rows) {
        CFrameResOrder order = Order(0, 0, 0, r.from, r.to, 1, 1);
        EXPECT_EQ(Table(order), r.expected) << r.from << ".." << r.to;
    }
    // Two overlapping load intervals list the shared numbers twice.
    CFrameResOrder twice = Order(0, 0, 0, 3, 3, 1, 1);
    twice.AddLoadInterval(1, 2);
    EXPECT_EQ(Table(twice), head + "\r\n" + line(3) + line(3));
}

TEST_F(FrameResOrderTest, SortingIsStableAndDropsSeparators) {
    Input("NODE, 1, 3, 1, 0, 0, 0, 5\nELEM, 1, 2, 1, 1, 2, 1\nLOAD, 1, 1, 2, 1, 3, 3, -1, 0, 0, 0");
    PutDisp(1, 1, 1, 0, 0, 0.5);
    PutDisp(1, 1, 2, 0, 0, 0.7);
    PutDisp(1, 1, 3, 0, 0, 0.5);
    const auto line = [](int node, double uz) {
        return vx::Format("%5d %4d %9.3f %9.3f %9.3f %14.8f %14.8f %14.8f\r\n", node, 1, 0.0, 0.0, uz * 1000, 0.001,
                          -0.002, 0.0);
    };
    struct Row {
        int sort;
        std::vector<int> nodes;
    } rows[] = {{1, {2, 1, 3}}, {2, {1, 3, 2}}, {5, {1, 3, 2}}};
    for (const Row& r : rows) {
        for (int leading : {0, 1}) {
            CFrameResOrder order = Order(0, 0, leading, -1, -1, 1, 1);
            order.SetSort(r.sort);
            order.SetSortComp(2);
            std::string expected;
            for (int n : r.nodes) {
                const double uz = n == 2 ? 0.7 : 0.5;
                expected += leading == 0 ? line(n, uz)
                                         : vx::Format("%5d %4d %9.3f %9.3f %9.3f %14.8f %14.8f %14.8f\r\n", 1, n, 0.0,
                                                      0.0, uz * 1000, 0.001, -0.002, 0.0);
            }
            const std::string text = Table(order);
            // Loads leading and sorted: no table heading at all.
            const size_t start = leading == 0 ? text.find("[rad]\r\n") + 7 : 0;
            EXPECT_EQ(text.substr(start), expected) << r.sort << " leading " << leading;
        }
    }
}

// A section-force row's place and load number are its own record's in every order the table
// walks: place or load leading, unsorted and sorted either way. Each row is checked against the
// stored forces formatted by the printf-style writer, so a field carried over from the row before
// shows.
TEST_F(FrameResOrderTest, SectionForceRowsNameTheirOwnPlaceAndLoadInEveryOrder) {
    SolvedBeam();
    for (int leading : {0, 1})
        for (int sort : {0, 1, 2}) {
            SCOPED_TRACE(vx::Format("leading %d, sort %d", leading, sort));
            CFrameResOrder order = Order(1, 0, leading, -1, -1, -1, -1);
            order.SetSort(sort);
            order.SetSortComp(3);  // bending L, the fourth stored force
            int rows = 0;
            double last = sort == 1 ? 1e300 : -1e300;
            for (const std::string& line : Lines(Table(order))) {
                if (line.size() != 89 || line.find_first_not_of(" 0123456789.-") != std::string::npos) continue;
                const int first = std::stoi(line.substr(0, 5));
                const int element = leading == 0 ? first : std::stoi(line.substr(5, 5));
                const int lc = leading == 0 ? std::stoi(line.substr(12, 5)) : first;
                const double x = std::stod(line.substr(leading == 0 ? 5 : 10, 7));
                double f[8] = {};
                int ls = 0, lt = 0;
                ASSERT_TRUE(Store()->GetForce(1, lc, element, x, ls, lt, f)) << line;
                const std::string fields =
                    vx::Format("%12.2f%12.2f%12.2f%12.2f%12.2f%12.2f", f[1], f[0], f[2], f[3], f[5], f[4]);
                EXPECT_EQ(line, (leading == 0 ? vx::Format("%5d%7.2f%5d", element, x, lc)
                                              : vx::Format("%5d%5d%7.2f", lc, element, x)) +
                                    fields);
                // Sorted by bending L as stored, descending (1) or ascending (2).
                if (sort == 1) {
                    EXPECT_LE(f[3], last);
                } else if (sort == 2) {
                    EXPECT_GE(f[3], last);
                }
                last = f[3];
                ++rows;
            }
            EXPECT_EQ(rows, 2 * 3 * 2);  // two elements, three design sections, two load cases
        }
}

TEST_F(FrameResOrderTest, ChunksEndAfterTheRecordThatPassesTheLimit) {
    Input("NODE, 1, 900, 1, 0, 0, 0, 1\nELEM, 1, 1, 1, 1, 2, 1\nLOAD, 1, 1, 1, 1, 3, 3, -1, 0, 0, 0");
    for (int n = 1; n <= 900; ++n) PutDisp(1, 1, n, 0.001 * n, 0, 0);
    CFrameResOrder order = Order(0, 0, 0, -1, -1, 1, 1);
    order.SetSort(1);
    std::vector<std::string> chunks;
    const std::string text = Table(order, &chunks);
    ASSERT_EQ(chunks.size(), 2u);
    const size_t line = 81;  // "%5d %4d %9.3f ..." with its line end
    EXPECT_GT(chunks[0].size(), CFrameResOrder::kChunkLimit);
    EXPECT_LE(chunks[0].size(), CFrameResOrder::kChunkLimit + line);
    EXPECT_EQ(chunks[0].substr(chunks[0].size() - 2), "\r\n");
    EXPECT_EQ(chunks[0].size() + chunks[1].size(), text.size());
    EXPECT_EQ(Lines(chunks[1]).size() + Lines(chunks[0]).size(), 902u);  // heading, units, 900 nodes
    std::string streamed;
    vx::CStringSink sink(&streamed);
    order.WriteListing(m_model.get(), sink);
    EXPECT_EQ(streamed, text);
}

TEST_F(FrameResOrderTest, LocalAxesOfAMissingElementFallBackToGlobalForGood) {
    // Element 1 runs along global Y: its local axes turn the global Uy into the first column.
    Input("NODE, 1, 2, 1, 0, 0, 0, 0, 5\nELEM, 1, 1, 1, 1, 2, 1\nLOAD, 1, 1, 1, 1, 3, 3, -1, 0, 0, 0");
    PutDisp(1, 1, 2, 0.0123456, 0.0, 0.0);
    CFrameResOrder global = Order(0, 0, 0, 2, 2, 1, 1);
    const std::vector<std::string> g = Lines(Table(global));
    ASSERT_EQ(g.size(), 4u);
    EXPECT_EQ(g[3], "    2    1    12.346     0.000     0.000     0.00100000    -0.00200000     0.00000000");

    CFrameResOrder missing = Order(0, 0, 0, 2, 2, 1, 1);
    missing.SetLocalElemAxis(7);
    EXPECT_EQ(Lines(Table(missing)), g);
    EXPECT_EQ(missing.GetLocalElemAxis(), 0);

    // Along the element (global Y) the displacement is axial: the UM column.
    PutDisp(1, 1, 2, 0.0, 0.0123456, 0.0);
    CFrameResOrder local = Order(0, 0, 0, 2, 2, 1, 1);
    local.SetLocalElemAxis(1);
    const std::vector<std::string> l = Lines(Table(local));
    ASSERT_EQ(l.size(), 4u);
    EXPECT_EQ(l[0], " Node   Lc       UL        UM        UN             RL          RM          RN El:1");
    EXPECT_EQ(local.GetLocalElemAxis(), 1);
    EXPECT_EQ(l[3].substr(0, 30), "    2    1     0.000    12.346") << l[3];
}

// ---- traffic and sort-line blocks ----------------------------------------------------------

class FrameResTrafficTest : public FrameResOrderTest {
protected:
    void SetUp() override {
        FrameResOrderTest::SetUp();
        Input("NODE, 1, 3, 1, 0, 0, 0, 5\n"
              "ELEM, 1, 2, 1, 1, 2, 1\n"
              "DESGINS, 1, 1, 1, 0, 0.5, 0.5\n"
              "TRAFLINE, 1, 1, 2, 1, 4\n"
              "TRAFLOAD, 101, 1, 1, 2, 0.5, -0.5, 9, 300, 200, 0, 1.2, 0, \"BRIDGE\"\n"
              "TRAFLOAD, 101, 2, 1, 1, 0, 0, 5\n");
        // Component c of traffic load 101 is load case 100 + c: maxima positive, minima negative,
        // except PM-Max (0: not written) and ML-Min (positive: not written).
        for (int c = 1; c <= 12; ++c) {
            std::vector<double> f(8, 0.0);
            const double sign = c <= 6 ? 1.0 : -1.0;
            for (int i = 0; i < 6; ++i) f[i] = sign * (10 * c + i);
            if (c == 2) f[1] = 0.0;
            if (c == 10) f[3] = 5.0;
            PutForce(1, 100 + c, 1, 0.5, f);
            PutDisp(1, 100 + c, 2, 0.001 * c, 0, -0.001 * c);
        }
        std::string p1 = "x = 12.5 m", p2 = "x = 3.0 m";
        Store()->TrafTrackPosResInBase(0, 5, 0, 1, 0.5, 101, 1, 1, &p1);
        Store()->TrafTrackPosResInBase(0, 5, 0, 1, 0.5, 101, 2, 1, &p2);
        Store()->TrafTrackPosResInBase(0, 5, 0, 1, 0.5, 101, 1, 2, &p1);  // PM-Max: not written
        std::string longText(150, 'p');
        Store()->TrafTrackPosResInBase(0, 5, 0, 1, 0.5, 101, 1, 12, &longText);
    }
};

TEST_F(FrameResTrafficTest, SectionForceBlockWithPositions) {
    CFrameResOrder order = Order(1, 2, 0, -1, -1, -1, -1);
    order.SetDetailLevel(1);
    const std::string text = Table(order);
    EXPECT_EQ(text, Golden("traffic-forces.txt", text));
    // A long position line is cut to 97 characters and marked.
    const std::string cut = "  1    Min Bend.-N    " + std::string(97 - 22, 'p') + "->*\r\n";
    EXPECT_NE(text.find(cut), std::string::npos);
    EXPECT_EQ(text.find("Max Axial"), std::string::npos);  // a maximum of 0 is not written
    EXPECT_EQ(text.find("Min Bend-L"), std::string::npos);  // a positive minimum neither
    EXPECT_NE(text.find("  1    Max Shear-L    x = 12.5 m\r\n  2    Max Shear-L    x = 3.0 m\r\n"), std::string::npos);

    // Loads leading: no separator, the longer heading.
    CFrameResOrder loads = Order(1, 2, 1, -1, -1, -1, -1);
    const std::string byLoad = Table(loads);
    EXPECT_EQ(byLoad, Golden("traffic-forces-loads-leading.txt", byLoad));
}

TEST_F(FrameResTrafficTest, DisplacementBlockAndAMissingLastComponent) {
    CFrameResOrder order = Order(0, 2, 0, -1, -1, -1, -1);
    const std::string text = Table(order);
    EXPECT_EQ(text, Golden("traffic-displacements.txt", text));
    // Without its "MN-Min" record the block writes its heading only; nothing of it reaches a
    // later block of another traffic load.
    Input("TRAFLOAD, 201, 1, 1, 2, 0.5, -0.5, 9, 300, 200, 0, 1.2, 0, \"SECOND\"");
    for (int c = 1; c <= 12; ++c) PutDisp(1, 200 + c, 2, 0.002 * c, 0, 0);
    Store()->DeleteCalcLoadcaseResults(0, 0, 112);  // the MN-Min component of traffic load 101
    const std::string two = Table(order);
    const size_t second = two.find("Traffic load No:    201");
    ASSERT_NE(second, std::string::npos);
    EXPECT_EQ(two.substr(0, second).find("Max Shear-L"), std::string::npos) << two;
    EXPECT_EQ(two.substr(second).find("\r\n  1"), std::string::npos) << two;
}

TEST_F(FrameResOrderTest, SortLineBlocksShowTheGoverningCombination) {
    SolvedBeam();
    CFrameResOrder order = Order(1, 3, 0, 1, 1, -1, -1);
    const std::string text = Table(order);
    EXPECT_EQ(text, Golden("sortline-forces.txt", text));
    EXPECT_NE(text.find("Gov. SC"), std::string::npos);
    EXPECT_NE(text.find("      20\r\n"), std::string::npos);
    CFrameResOrder disp = Order(0, 3, 0, 2, 2, -1, -1);
    const std::string d = Table(disp);
    EXPECT_EQ(d, Golden("sortline-displacements.txt", d));
}

// ---- tables of a solved beam ----------------------------------------------------------------

TEST_F(FrameResOrderTest, SolvedBeamTablesEqualTheirGoldenFiles) {
    SolvedBeam();
    struct Row {
        const char* file;
        int item, load, leading;
    } rows[] = {
        {"displacements-lc.txt", 0, 0, 0},   {"displacements-comb-loads-leading.txt", 0, 1, 1},
        {"forces-lc.txt", 1, 0, 0},          {"forces-lc-loads-leading.txt", 1, 0, 1},
        {"forces-comb.txt", 1, 1, 0},        {"reactions-lc.txt", 2, 0, 0},
        {"reactions-comb-loads-leading.txt", 2, 1, 1}, {"load-sums-lc.txt", 3, 0, 0},
        {"load-sums-comb.txt", 3, 1, 0},     {"sum-check-comb.txt", 10, 1, 0},
        {"sum-check-sorted.txt", 10, 2, 1},  {"sum-check-sortline.txt", 10, 3, 2},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.file);
        CFrameResOrder order = Order(r.item, r.load, r.leading, -1, -1, -1, -1);
        const std::string text = Table(order);
        EXPECT_EQ(text, Golden(r.file, text));
        // The table streamed line by line is the same text as its chunks joined.
        std::string streamed;
        vx::CStringSink sink(&streamed);
        order.WriteListing(m_model.get(), sink);
        EXPECT_EQ(streamed, text);
    }
    // Closed forms: mid-span deflection 5 q L^4 / (384 E I) = 1.042 mm under 10 kN/m; mid-span
    // moment q L^2 / 8 = 125 kNm; reactions q L / 2 = 50 kN, listed as the support's force.
    CFrameResOrder d = Order(0, 0, 0, 2, 2, 1, 1);
    EXPECT_NE(Table(d).find("    2    1    -0.000    -0.000    -1.042"), std::string::npos) << Table(d);
    CFrameResOrder f = Order(1, 0, 0, 1, 1, 1, 1);
    // (the section at x/L 1 lies the load reach of 0.1 mm short of mid-span: 124.99)
    EXPECT_NE(Table(f).find("    1   1.00    1        0.00        0.00        0.00      124.99"), std::string::npos)
        << Table(f);
    CFrameResOrder r = Order(2, 0, 0, 1, 1, 1, 1);
    EXPECT_NE(Table(r).find("    1    1        0.00        0.00       50.00"), std::string::npos) << Table(r);
}

TEST_F(FrameResOrderTest, ReactionsReverseTheStoredSign) {
    Input("NODE, 1, 2, 1, 0, 0, 0, 5\nELEM, 1, 1, 1, 1, 2, 1\nLOAD, 1, 1, 1, 1, 3, 3, -1, 0, 0, 0");
    const double r[6] = {12.5, -3, 0, 0, 0, 1};
    Store()->SetReaction(1, 1, 2, r);
    CFrameResOrder order = Order(2, 0, 0, -1, -1, -1, -1);
    const std::vector<std::string> lines = Lines(Table(order));
    ASSERT_EQ(lines.size(), 4u);
    EXPECT_EQ(lines[2], "    2    1      -12.50        3.00       -0.00       -0.00       -0.00       -1.00");
    EXPECT_EQ(lines[3], "");
    // Leading 1 writes a blank line for every load number, with or without reactions.
    CFrameResOrder loads = Order(2, 0, 1, -1, -1, 1, 3);
    EXPECT_EQ(Lines(Table(loads)).size(), 4u);
}

TEST_F(FrameResTrafficTest, LoadSumsSkipTrafficLoadCasesAndOtherLoadKinds) {
    const std::string units =
        vx::Format("%40s%12s%12s%12s%12s%12s\r\n", "[kN]", "[kN]", "[kN]", "[kNm]", "[kNm]", "[kNm]") + "\r\n";
    const std::string head =
        "   Lc                                PX          PY          PZ          MX          MY          MZ\r\n" + units;
    CFrameResOrder cases = Order(3, 0, 0, -1, -1, -1, -1);  // load cases 101 to 112: all traffic
    EXPECT_EQ(Table(cases), head);
    const std::string combHead =
        " Comb                                PX          PY          PZ          MX          MY          MZ\r\n" + units;
    for (int load : {1, 2, 3, 4}) {
        CFrameResOrder order = Order(3, load, 0, -1, -1, -1, -1);
        EXPECT_EQ(Table(order), combHead) << load;
    }
}

TEST_F(FrameResOrderTest, SumCheckComputesIntoAScratchStore) {
    SolvedBeam();
    // A stale stored sorted result: the check recomputes it for its listing and leaves it stored.
    int ls = 0, lt = 0;
    double stored[8] = {};
    ASSERT_TRUE(Store()->GetForce(21 + 3, 20, 1, 0.5, ls, lt, stored));
    const double fresh = stored[3];
    double stale[8] = {1, 2, 3, 4, 5, 6, 0, 0};
    ASSERT_TRUE(Store()->SetForce(21 + 3, 20, 1, 0.5, ls, lt, stale));
    CFrameResOrder order = Order(10, 2, 0, 1, 1, 20, 20);
    order.SetSort(3);
    const std::string text = Table(order);
    EXPECT_NE(text.find(vx::Format("DB. sum  :%10.1f %10.1f %10.1f %10.1f", stored[0], stored[1], stored[2], fresh)),
              std::string::npos)
        << text;
    double after[8] = {};
    ASSERT_TRUE(Store()->GetForce(21 + 3, 20, 1, 0.5, ls, lt, after));
    EXPECT_EQ(after[3], 4.0);
    // The sum line: 26 blanks before the label.
    EXPECT_NE(text.find("\r\n" + std::string(26, ' ') + "DB. sum  :"), std::string::npos);
}

}  // namespace

// ---- OUTPUT, ANRES through the interpreter --------------------------------------------------

namespace {

class FrameResOutputTest : public FrameResOrderTest {};

TEST_F(FrameResOutputTest, OutputWritesTheTablesOfACommandFile) {
    SolvedBeam();
    const std::string dir =
        std::filesystem::temp_directory_path().string() + "/vexa_anres_" + std::to_string(::getpid());
    std::filesystem::create_directories(dir);
    const std::string out = dir + "/results.lst";
    const std::string input = dir + "/run.inp";
    // Displacements of every node for load cases 1 to 2; section forces of element 2 for the
    // combination; a modes table (item 4), its heading only as nothing was solved for modes;
    // reactions.
    ASSERT_TRUE(vx::WriteTextFile(input, "OUTPUT, ANRES, 0, 1, -1, 0, 1, 2, 0, 0, 0, 0, \"" + out + "\"\n"
                                         "OUTPUT, ANRES, 1, 2, 2, 2, 10, 10, 0, 0, 0, APPEND, \"" + out + "\"\n"
                                         "OUTPUT, ANRES, 4, 1, -1, 0, -1, 0, 0, 0, 0, APPEND, \"" + out + "\"\n"
                                         "OUTPUT, ANRES, 2, 1, -1, 0, -1, 0, 0, 0, 0, APPEND, \"" + out + "\"\n"));
    std::string messages;
    EXPECT_EQ(m_model->ReadCommandFile(input, &messages, 0), 0);
    EXPECT_EQ(messages, "");
    CFrameResOrder d = Order(0, 0, 0, -1, 0, 1, 2), f = Order(1, 1, 0, 2, 2, 10, 10), r = Order(2, 0, 0, -1, 0, -1, 0);
    const std::string expected = Table(d) + "\r\n\r\n" + Table(f) + "\r\n\r\n" +
                                 "Listing of eigenmodes:\r\n\r\n\r\n\r\n" + Table(r) + "\r\n\r\n";
    std::string written;
    ASSERT_TRUE(vx::ReadTextFile(out, written));
    EXPECT_EQ(written, expected);
    EXPECT_NE(written.find("    2   0.00   10        0.00        0.00        0.00      243.75"), std::string::npos)
        << written;
    std::filesystem::remove_all(dir);
}

// A result table that cannot be written whole (the process may write only a few bytes, as a full
// disk allows) refuses the line with the reason, and the listing written before stays whole.
TEST_F(FrameResOutputTest, OutputThatFailsPartWayKeepsTheOldListing) {
    SolvedBeam();
    const std::string dir =
        std::filesystem::temp_directory_path().string() + "/vexa_anres_fail_" + std::to_string(::getpid());
    std::filesystem::create_directories(dir);
    const std::string out = dir + "/results.lst";
    const std::string old = "old listing\r\n";
    ASSERT_TRUE(vx::WriteTextFile(out, old));
    for (const char* append : {"0", "APPEND"}) {
        SCOPED_TRACE(append);
        const std::string input = dir + "/run.inp";
        ASSERT_TRUE(vx::WriteTextFile(
            input, std::string("OUTPUT, ANRES, 1, 1, -1, 0, 1, 2, 0, 0, 0, ") + append + ", \"" + out + "\"\n"));
        rlimit saved{};
        ASSERT_EQ(::getrlimit(RLIMIT_FSIZE, &saved), 0);
        const auto handler = std::signal(SIGXFSZ, SIG_IGN);
        rlimit small = saved;
        small.rlim_cur = 100;  // bytes; the table is several hundred
        ASSERT_EQ(::setrlimit(RLIMIT_FSIZE, &small), 0);
        std::string messages;
        m_model->ReadCommandFile(input, &messages, 0);  // a refused line does not stop the file
        ::setrlimit(RLIMIT_FSIZE, &saved);
        std::signal(SIGXFSZ, handler);
        EXPECT_NE(messages.find("Unable to write the file \"" + out + "\": File too large"), std::string::npos)
            << messages;
        std::string kept;
        ASSERT_TRUE(vx::ReadTextFile(out, kept));
        EXPECT_EQ(kept, old);
        EXPECT_FALSE(std::filesystem::exists(out + ".tmp"));
    }
    std::filesystem::remove_all(dir);
}

}  // namespace
