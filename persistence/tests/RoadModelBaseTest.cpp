// A road-model base read through its road lines (the lines with more than one point as new
// reference lines, their alignments by identifier, the terrain height beside a line), stepping
// through a base's objects, and the element census of the base self-test listings.
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <string>
#include <vector>

#include "database/StructureObjects.h"
#include "database/tests/BaseTestSupport.h"
#include "geometry/HorSegment.h"
#include "geometry/RefLine.h"
#include "geometry/VerSegment.h"
#include "model/Element.h"
#include "model/Node.h"
#include "model/Structure.h"
#include "persistence/base/BaseKinds.h"
#include "persistence/base/VexaBase.h"

namespace {

using storage_test::TempFolder;

constexpr int kFirstUnit = 10;

struct Element {
    int code;
    double station, north, east, r1, r2, a;
};

class RoadModelBaseTest : public ::testing::Test {
protected:
    void SetUp() override {
        base_test::SetLayer(&disk, kFirstUnit, 6);
        b.SetBaseNo(1);
        ASSERT_TRUE(b.OpenNewBase(dir.Path() + "/road"));
    }
    void TearDown() override {
        b.DiscardNewBase();
        base_test::SetLayer(nullptr, kFirstUnit, 6);
        base_test::ResetUnits(kFirstUnit, 30);
    }
    CqStructure& Q() { return *b.GetQuaPtr(); }
    // A road line through the road-line routines: its first point, then each element.
    void Line(const char* name, const std::vector<Element>& elements) {
        char id[25] = {};
        std::strncpy(id, name, 24);
        int end = 0;
        for (size_t i = 0; i < elements.size(); ++i) {
            Element e = elements[i];
            int c1 = 3, c2 = 7;
            ASSERT_EQ(Q().qhghor(i == 0 ? 2 : 3, id, &c2, &c1, &e.north, &e.east, &e.code, &e.station, &e.r1, &e.r2,
                                 &e.a, &end),
                      0)
                << name << " " << i;
        }
    }
    // A terrain point at absolute coordinates: the base keeps it relative to its origin.
    void Terrain(double north, double east, double height) {
        double n = 0, e = 0;
        Q().quboff(north, east, &n, &e);
        ASSERT_EQ(Q().qulnob(1, 1, "T", 1), 0);
        ASSERT_EQ(Q().qulnpk(1, n, e, height), 0);
        ASSERT_EQ(Q().qulprn(1, n, e, n, e), 0);
    }
    TempFolder dir;
    CvFaultyFileIo disk;
    CVexaBase b{2};
};

TEST_F(RoadModelBaseTest, RoadLinesWithMoreThanOnePointBecomeReferenceLines) {
    Line("ONE", {{1, 0, 0, 0, 0, 0, 0}, {2, 50, 50, 0, 0, 0, 0}});
    Line("LONE", {{1, 0, 10, 10, 0, 0, 0}});
    Line("THREE", {{1, 0, 0, 0, 0, 0, 0},
                   {2, 100, 100, 0, 0, 0, 0},
                   {3, 150, 149, -5, -250, -250, 0},
                   {4, 250, 240, -40, 0, -250, 100}});
    char name[25];
    int more = -1, cls = 0, code = 0;
    double start = -1, end = -1;
    std::vector<std::string> names;
    std::vector<int> hasMore;
    for (int r = b.ReadFirstHorRoadGeom(name, more, cls, code, start, end); r && names.size() < 10;
         r = b.ReadNextHorRoadGeom(name, more, cls, code, start, end)) {
        names.push_back(std::string(name, 5));
        hasMore.push_back(more);
    }
    EXPECT_EQ(names, (std::vector<std::string>{"ONE  ", "LONE ", "THREE"}));
    EXPECT_EQ(hasMore, (std::vector<int>{1, 0, 1}));

    CStructure s(2);
    ObjList<CRefLine> lines;
    ASSERT_EQ(b.RetrieveZelpNameList(0, 1, &lines, &s), 1);
    ASSERT_EQ(lines.GetCount(), 2);
    std::vector<std::string> got;
    for (CRefLine* line : lines) {
        got.push_back(line->GetName().substr(0, 5));
        EXPECT_EQ(line->GetNo(), s.GetFirstFreeRefLineNo());
        EXPECT_EQ(line->GetType(), 1);
        EXPECT_EQ(line->GetRoadModel(), 1);
        EXPECT_EQ(line->GetFeatureCode(), 7);
        EXPECT_EQ(line->GetGroupNo(), 3);
    }
    // The identifiers' blank padding is no part of the names.
    EXPECT_EQ(got, (std::vector<std::string>{"ONE", "THREE"}));
    EXPECT_EQ(lines.GetTail()->GetStationMinPlot(), 0.0);
    EXPECT_EQ(lines.GetTail()->GetStationMaxPlot(), 250.0);

    // The alignment of a road line read by its identifier: the type follows from the radii.
    char id[25] = "THREE";
    std::vector<std::unique_ptr<CHorSegment>> hor;
    ASSERT_EQ(b.RetrieveHorSegmentList(0, 1, 1, &hor, 1, id), 1) << b.LastError();
    std::vector<int> types;
    for (const auto& seg : hor) types.push_back(seg->GetType());
    EXPECT_EQ(types, (std::vector<int>{11, 12, 13}));
    double from = -1, to = -1;
    EXPECT_EQ(b.ReadHorizontalLineGeometry(0, 0, "THREE", from, to), 1);
    EXPECT_EQ(from, 0.0);
    EXPECT_EQ(to, 250.0);
    EXPECT_NE(b.DoesHorRoadGeomExist("LONE"), 0);
    EXPECT_EQ(b.DoesHorRoadGeomExist("NONE"), 0);
    EXPECT_EQ(b.ReadHorizontalLineGeometry(0, 0, "NONE", from, to), 0);

    // Its profile: every element of type 5, numbered in reading order.
    long c1 = 1, c2 = 7001;
    VerSegmentStruct v{};
    v.startStation = 0, v.startZ = 10;
    char pid[25] = "THREE";
    ASSERT_NE(Q().QuObjVerSegment(5, 1, &c1, &c2, &v, pid), 0);
    for (double st : {80.0, 160.0, 250.0}) {
        v.segment = 40, v.endStation = st, v.endZ = 10 + st / 100, v.radius = st == 160.0 ? 3000.0 : 0.0;
        ASSERT_EQ(Q().QuObjVerSegment(25, 1, &c1, &c2, &v, pid), 1);
    }
    std::vector<std::unique_ptr<CVerSegment>> ver;
    ASSERT_EQ(b.RetrieveVerSegmentList(0, 1, 1, &ver, 1, pid), 1) << b.LastError();
    std::vector<std::pair<int, int>> numbered;
    for (const auto& seg : ver) numbered.push_back({seg->GetVerSegNo(), seg->GetType()});
    EXPECT_EQ(numbered, (std::vector<std::pair<int, int>>{{1, 5}, {2, 5}, {3, 5}}));
}

// Objects that are no road lines are stepped over, also when one comes first (a base holding a
// project or terrain beside its road lines): the walk ends with the road lines, and ends.
TEST_F(RoadModelBaseTest, ObjectsThatAreNoRoadLinesArePassedOver) {
    Terrain(5, 5, 1);
    Line("ONE", {{1, 0, 0, 0, 0, 0, 0}, {2, 50, 50, 0, 0, 0, 0}});
    Terrain(20, 20, 2);
    Line("TWO", {{1, 0, 0, 0, 0, 0, 0}, {2, 30, 0, 30, 0, 0, 0}});
    CStructure s(2);
    ObjList<CRefLine> lines;
    ASSERT_EQ(b.RetrieveZelpNameList(0, 1, &lines, &s), 1);
    std::vector<std::string> got;
    for (CRefLine* line : lines) got.push_back(line->GetName());
    EXPECT_EQ(got, (std::vector<std::string>{"ONE", "TWO"}));
}

TEST_F(RoadModelBaseTest, TerrainHeightBesideARoadLine) {
    Line("E6", {{1, 0, 6650000, 300000, 0, 0, 0}, {2, 100, 6650100, 300000, 0, 0, 0}});
    Terrain(6650053, 300004, 12);
    Terrain(6650056, 299993, 15);
    Terrain(6650048, 300002, 10);
    const struct {
        double station;
        int result;
        double height;
    } rows[] = {
        {50, 1, 10.7854},  // three quadrants, weighed by 1 / d^2
        {-1, 0, 0},        // before the line
        {101, 0, 0},       // beyond it
        {0, 0, 0},         // no terrain within reach of the start
    };
    for (const auto& r : rows) {
        SCOPED_TRACE(r.station);
        double h = -1;
        EXPECT_EQ(b.ReadTerrainHeightAtGivenStationNo(0, 0, "E6", r.station, h), r.result);
        EXPECT_NEAR(h, r.height, 5e-5);
    }
    double h = -1;
    EXPECT_EQ(b.ReadTerrainHeightAtGivenStationNo(0, 0, "NONE", 50, h), 0);
}

TEST_F(RoadModelBaseTest, AxisPointDirectionAndTerrainOfAReferenceLine) {
    // A straight line along the second axis.
    CRefLine line(1, "Axis", 1);
    line.AddHorSegment(
        std::make_unique<CHorSegment>(1, &line, 1, 0.0, 6650000.0, 300000.0, 100.0, 6650000.0, 300100.0, 0, 0, 0));
    double x = 0, y = 0, z = 0, dir = 0, terrain = -1;
    EXPECT_EQ(b.GetAxisCoordAtGivenStationNo(&line, 50.0, x, y, z, dir, terrain), 0);  // no terrain yet
    EXPECT_EQ(terrain, 0.0);
    EXPECT_NEAR(x, 6650000.0, 1e-6);
    EXPECT_NEAR(y, 300050.0, 1e-6);
    EXPECT_NEAR(dir, 90.0, 1e-9);
    Terrain(6650003, 300054, 7);
    EXPECT_EQ(b.GetAxisCoordAtGivenStationNo(&line, 50.0, x, y, z, dir, terrain), 1);
    EXPECT_NEAR(terrain, 7.0, 1e-9);
}

TEST_F(RoadModelBaseTest, ObjectsAreSteppedWithTheirWholeMemIds) {
    for (int n = 1; n <= 3; ++n) {
        CNode node(n, n * 1.0, 0.0, 0.0);
        ASSERT_EQ(b.NodeInBase(0, CVexaBase::kWrite, 1, &node), 1);
    }
    int code = 0, cls = 0, kind = 0, end = 0;
    std::string memId;
    std::vector<std::string> ids;
    for (b.ReadFirstObject(code, cls, kind, memId, end); !end && ids.size() < 10;
         b.ReadNextObject(code, cls, kind, memId, end)) {
        EXPECT_EQ(cls, 1);
        EXPECT_EQ(code, 7001);
        EXPECT_EQ(kind, 12);
        ids.push_back(memId);
    }
    EXPECT_EQ(end, 1);
    ASSERT_EQ(ids.size(), 3u);

    // The object register by key (the object code): a key reached above toKey ends the walk with
    // the outputs untouched.
    code = -5, cls = -5;
    memId = "x";
    b.ReadObject(1, 0, 7000, code, cls, memId, end);
    EXPECT_EQ(end, 1);
    EXPECT_EQ(code, -5);
    EXPECT_EQ(memId, "x");
    b.ReadObject(1, 0, 9999, code, cls, memId, end);
    EXPECT_EQ(end, 0);
    EXPECT_EQ(code, 7001);
    EXPECT_EQ(cls, 1);
    EXPECT_EQ(memId.size(), 24u);
    for (int k = 0; k < 3; ++k) {
        std::string expected("\x5F\x43\x6F\x4E\x00\x01\x00", 7);
        expected += static_cast<char>(k + 1);
        expected += std::string(16, '\0');
        EXPECT_EQ(ids[static_cast<size_t>(k)], expected) << k;
    }
}

TEST_F(RoadModelBaseTest, TheCensusCountsPositiveAndNegativeElements) {
    for (int n : {1, 2, 3, -1, -2}) {
        CElement e(n);
        ASSERT_EQ(b.ElementInBase(0, CVexaBase::kWrite, 1, &e), 1);
    }
    const std::string once = "Tester Tilgjengelige elementer i DB:\r\n" + std::string(55, '-') + "\r\n" +
                             "Status antall Positive elementer funnet:   3 \r\n" +
                             "Status antall Negative elementer funnet:   2 \r\n";
    std::string text;
    b.MyOwnTestMachine(&text, 0);
    EXPECT_EQ(text, "");
    b.MyOwnTestMachine(&text, 9902);
    EXPECT_EQ(text, once);
    EXPECT_EQ(b.IsBaseOpen(), 1);  // a base its caller holds open stays open
    text.clear();
    b.MyOwnTestMachine(&text, 9901);
    EXPECT_EQ(text, once + once);
}

}  // namespace
