// Reference line: the record and its lists, geometry by station (segments and coordinate points),
// chained lines end to end against an independent integration, road profiles along the line,
// listing and geometry copy.
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "geometry/Axis.h"
#include "geometry/Coord.h"
#include "geometry/HorSegment.h"
#include "geometry/KeySection.h"
#include "geometry/RefLine.h"
#include "geometry/RoadProfile.h"
#include "geometry/VerSegment.h"
#include "geometry/tests/ClothoidOracle.h"
#include "model/Structure.h"
#include "platform/MessageBox.h"

namespace {

// Builds reference lines in memory and compares their lists, geometry, road profiles, listing and
// copies with values worked out by hand. Small helpers create the segments and sections, and the
// line takes ownership when they are added. Positions and directions are then asked for by
// station; output arrays are often filled with other values first, so that a result left untouched
// shows up. The chained line is also compared with an independent integration of its curvature,
// after the chained segments have been recalculated.
constexpr double kPi = 3.14159265358979323846;

// Records every message box instead of showing it.
class BoxRecorder {
public:
    // The lambda keeps the address of this object, so the recorder has to stay where it was
    // constructed; a copy would leave the handler writing to the first object.
    BoxRecorder()
    {
        m_old = vx::SetMessageBoxHandler([this](const std::string& text, const std::string&, unsigned) {
            texts.push_back(text);
            return vx::IDOK;
        });
    }
    ~BoxRecorder() { vx::SetMessageBoxHandler(m_old); }
    std::vector<std::string> texts;

private:
    vx::MessageBoxHandler m_old;
};

// The arguments run start station, start point, end station, end point, then the two radii and the
// clothoid parameter. For chained segments the tests pass zeros for the start values and the end
// point, because RecalcChainedHorSegments derives them from the segment before.
std::unique_ptr<CHorSegment> Hor(CRefLine& line, int no, int type, double ss, double x0, double y0, double es,
                                 double x1, double y1, double r1 = 0, double r2 = 0, double a = 0)
{
    return std::make_unique<CHorSegment>(no, &line, type, ss, x0, y0, es, x1, y1, r1, r2, a);
}

// Same order as Hor, but with a height in place of X and Y. The radius at the end belongs to the
// vertical curve where this segment meets the next.
std::unique_ptr<CVerSegment> Ver(CRefLine& line, int no, int type, double ss, double z0, double es, double z1,
                                 double r = 0)
{
    return std::make_unique<CVerSegment>(no, &line, type, ss, z0, es, z1, r);
}

// The line number is 1 whatever line the section is added to; the tests using it look at stations
// and parameter 5 only.
std::unique_ptr<CKeySection> Section(double station, double p5 = 0)
{
    auto k = std::make_unique<CKeySection>();
    k->SetStationNo(station);
    k->SetRefLineNo(1);
    double p[CKeySection::kParamCount] = {};
    p[5] = p5;
    k->SetParam(p);
    return k;
}

double Param5(const CKeySection& k)
{
    double p[CKeySection::kParamCount];
    k.GetParamArray(p);
    return p[5];
}

// ------------------------------------------------------------------------------------------------
// Record and lists

TEST(RefLineRecord, DefaultsOfANewLine)
{
    CRefLine line;
    EXPECT_EQ(line.GetNo(), 0);
    EXPECT_EQ(line.GetName(), "");
    EXPECT_EQ(line.GetType(), 1);
    // The getters take a bare pointer without a length, so the buffers must have the sizes given
    // by the class constants.
    char zelp[CRefLine::kZelpNameSize];
    line.GetZelpName(zelp);
    EXPECT_STREQ(zelp, "Not in use");
    char path[CRefLine::kPathSize];
    line.GetPathToRoadGeom(path);
    EXPECT_STREQ(path, "");
    EXPECT_EQ(line.GetColumn(), 0);
    EXPECT_EQ(line.GetColumnType(), 0);
    EXPECT_EQ(line.GetColumnAtStationNo(), 0.0);
    EXPECT_EQ(line.GetLimitPlot(), 0);
    EXPECT_TRUE(line.GetAxisList()->empty());
    EXPECT_TRUE(line.GetKeySectionList()->empty());
    EXPECT_TRUE(line.GetProfileStdList()->empty());
    EXPECT_TRUE(line.GetProfileGenList()->empty());
    EXPECT_TRUE(line.GetHorSegList()->empty());
    EXPECT_TRUE(line.GetVerSegList()->empty());
    EXPECT_TRUE(line.GetCoordList()->empty());
    EXPECT_TRUE(line.GetRoadProfileList()->empty());
    CRefLine named(4, "Main line", 3);
    EXPECT_EQ(named.GetNo(), 4);
    EXPECT_EQ(named.GetName(), "Main line");
    EXPECT_EQ(named.GetType(), 3);
}

TEST(RefLineRecord, AddingASegmentNumberAgainReplacesIt)
{
    CRefLine line(1, "", 1);
    line.AddHorSegment(Hor(line, 2, 1, 0, 0, 0, 10, 10, 0));
    line.AddHorSegment(Hor(line, 1, 1, 0, 0, 0, 10, 10, 0));
    line.AddHorSegment(Hor(line, 5, 1, 0, 0, 0, 10, 10, 0));
    auto replacement = Hor(line, 2, 1, 0, 0, 0, 20, 20, 0);
    // Taken before the move, which leaves the unique_ptr empty. Comparing addresses later proves
    // that the new object itself sits in the list, and not the old one with changed values.
    CHorSegment* raw = replacement.get();
    line.AddHorSegment(std::move(replacement));
    // Numbers went in as 2, 1, 5 and 2 again: the list is kept in number order, and the second 2
    // takes the place of the first instead of making a fourth entry.
    ASSERT_EQ(line.GetHorSegList()->size(), 3u);
    EXPECT_EQ((*line.GetHorSegList())[0]->GetHorSegNo(), 1);
    EXPECT_EQ((*line.GetHorSegList())[1].get(), raw);
    EXPECT_EQ((*line.GetHorSegList())[2]->GetHorSegNo(), 5);
    EXPECT_EQ(line.GetHorSegmPtr(2), raw);
}

TEST(RefLineRecord, FirstFreeAxisNumber)
{
    // The expected number is the smallest one from 1 upwards that is not taken: a gap is filled
    // first (1, 2, 4 gives 3), also one at the front (2, 3 gives 1), and an empty line starts at
    // 1.
    struct Row { std::vector<int> axes; int expected; } rows[] = {
        {{1, 2, 4}, 3}, {{2, 3}, 1}, {{1, 2}, 3}, {{}, 1}};
    for (const Row& r : rows) {
        CRefLine line(1, "", 1);
        for (int n : r.axes)
            line.AddAxis(std::make_unique<CAxis>(n, "A", n * 10.0));
        EXPECT_EQ(line.GetFirstFreeAxisNo(), r.expected);
    }
}

TEST(RefLineRecord, StationLookUps)
{
    CRefLine line(1, "", 1);
    EXPECT_EQ(line.GetNextAvailStationNo(), 1.0);
    line.AddKeySection(Section(12.7));
    EXPECT_EQ(line.GetNextAvailStationNo(), 13.0);
    CRefLine neg(2, "", 1);
    neg.AddKeySection(Section(-2.5));
    // The next station is the last one cut towards zero, plus 1: 12.7 gives 12 + 1 = 13 and -2.5
    // gives -2 + 1 = -1. Rounding down would give -2 here.
    EXPECT_EQ(neg.GetNextAvailStationNo(), -1.0);

    CRefLine at10(3, "", 1);
    at10.AddKeySection(Section(10.0));
    // This check compares stations exactly, so a difference of 1e-7 already counts as free, unlike
    // GetKeySectionPtr, which rounds to millimetres.
    EXPECT_EQ(at10.IsStationNoFree(10.0), 0);
    EXPECT_EQ(at10.IsStationNoFree(10.0000001), 1);

    CRefLine axes(4, "", 1);
    // Axes are matched with a small tolerance: 0.00001 away is still found, 0.00002 is not.
    axes.AddAxis(std::make_unique<CAxis>(1, "A", 5.00001));
    EXPECT_NE(axes.GetAxisPtrFromStNo(5.0), nullptr);
    CRefLine far(5, "", 1);
    far.AddAxis(std::make_unique<CAxis>(1, "A", 5.00002));
    EXPECT_EQ(far.GetAxisPtrFromStNo(5.0), nullptr);
}

TEST(RefLineRecord, KeySectionsStayInStationOrder)
{
    CRefLine line(1, "", 1);
    line.AddKeySection(Section(20));
    line.AddKeySection(Section(10));
    // One millimetre is enough to make a section of its own, so this one stays beside the section
    // at 10 and is not taken for a duplicate.
    line.AddKeySection(Section(10.001));
    line.AddKeySection(Section(15));
    line.AddKeySection(Section(10, 3));  // replaces the one at 10.0, not the one at 10.001
    std::vector<double> st;
    for (const auto& k : *line.GetKeySectionList())
        st.push_back(k->GetStationNo());
    EXPECT_EQ(st, (std::vector<double>{10, 10.001, 15, 20}));
    EXPECT_EQ(Param5(*(*line.GetKeySectionList())[0]), 3);
    // A section that was never added changes nothing: deleting it returns 0 and its index is -1.
    CKeySection stranger;
    EXPECT_EQ(line.DeleteKeySection(&stranger), 0);
    EXPECT_EQ(line.GetKeySectionList()->size(), 4u);
    EXPECT_EQ(line.GetKeySectionIndex(&stranger), -1);
    CKeySection* third = (*line.GetKeySectionList())[2].get();
    EXPECT_EQ(line.GetKeySectionIndex(third), 2);
    // The list owned this section, so the pointer must not be used after the call.
    EXPECT_EQ(line.DeleteKeySection(third), 1);
    EXPECT_EQ(line.GetKeySectionList()->size(), 3u);
}

TEST(RefLineRecord, CopyOwnsCopiesOfEverything)
{
    auto line = std::make_unique<CRefLine>(7, "Copy me", 1);
    line->AddAxis(std::make_unique<CAxis>(1, "A1", 3));
    line->AddHorSegment(Hor(*line, 1, 1, 0, 0, 0, 100, 100, 0));
    line->AddVerSegment(Ver(*line, 1, 1, 0, 1, 100, 2));
    line->AddKeySection(Section(10, 4));
    line->AddRoadProfile(std::make_unique<CRoadProfile>(7, 20));
    line->SetColumnValues(1, 2, 3, 4, 5);
    // The copy is deep. Different addresses show it first; destroying the copy and then using the
    // original shows it again, because shared objects would be gone by then.
    auto copy = std::make_unique<CRefLine>(*line);
    EXPECT_NE((*copy->GetAxisList())[0].get(), (*line->GetAxisList())[0].get());
    EXPECT_NE((*copy->GetKeySectionList())[0].get(), (*line->GetKeySectionList())[0].get());
    double top = 0;
    // Null may be passed for the values that are not wanted; the fourth one was set to 4.
    copy->GetColumnValues(nullptr, nullptr, nullptr, &top, nullptr);
    EXPECT_EQ(top, 4);
    copy.reset();
    double c[3];
    EXPECT_EQ(line->CalcCoordByStation(50, c), 1);
    EXPECT_EQ((*line->GetAxisList())[0]->GetName(), "A1");
    EXPECT_EQ(Param5(*(*line->GetKeySectionList())[0]), 4);
}

// ------------------------------------------------------------------------------------------------
// Geometry by station

TEST(RefLineGeometry, NoGeometryOrMixedGeometryGivesNothing)
{
    CRefLine empty(1, "", 1);
    // Filled with 5 to show that a failed call clears the array instead of leaving old values in
    // it.
    double c[3] = {5, 5, 5};
    EXPECT_EQ(empty.CalcCoordByStation(0, c), 0);
    EXPECT_EQ(c[0], 0);
    EXPECT_EQ(c[2], 0);
    // Segments and coordinate points are two ways to describe the same line. With both present
    // neither is preferred, so station 50 gives 0 although the segment covers it.
    CRefLine mixed(1, "", 1);
    mixed.AddHorSegment(Hor(mixed, 1, 1, 0, 0, 0, 100, 100, 0));
    mixed.AddCoord(std::make_unique<CCoord>(1, &mixed, 1, 0, 0, 0, 0));
    c[0] = 5;
    EXPECT_EQ(mixed.CalcCoordByStation(50, c), 0);
    EXPECT_EQ(c[0], 0);
}

TEST(RefLineGeometry, SegmentsByStation)
{
    CRefLine line(1, "", 1);
    line.AddHorSegment(Hor(line, 1, 1, 0, 0, 0, 100, 100, 0));
    line.AddHorSegment(Hor(line, 2, 1, 100, 100, 1, 200, 200, 1));  // shifted 1 m to show who answers
    double c[3];
    // Station 100 ends the first segment at Y = 0 and starts the second at Y = 1, so Y tells which
    // one was used.
    ASSERT_EQ(line.CalcCoordByStation(100, c), 1);  // the later segment answers a shared station
    EXPECT_NEAR(c[1], 1, 1e-12);
    EXPECT_EQ(c[2], 0);  // horizontal segments only: Z = 0
    c[0] = 9;
    EXPECT_EQ(line.CalcCoordByStation(200.5, c), 0);
    EXPECT_EQ(c[0], 0);

    line.AddVerSegment(Ver(line, 1, 1, 0, 10, 150, 13));
    // The height rises 3 over 150 m, so station 50 gives 10 + 3 * 50 / 150 = 11.
    ASSERT_EQ(line.CalcCoordByStation(50, c), 1);
    EXPECT_NEAR(c[2], 11, 1e-12);
    // A result of 0 does not mean an empty array: X and Y from the plan are kept and only Z is 0,
    // so callers have to check the return value before using the height.
    EXPECT_EQ(line.CalcCoordByStation(170, c), 0);  // inside the plan, outside every vertical segment
    EXPECT_NEAR(c[0], 170, 1e-12);
    EXPECT_EQ(c[2], 0);

    CRefLine ver(2, "", 1);
    ver.AddVerSegment(Ver(ver, 1, 1, 0, 10, 150, 13));
    double keep[3] = {3, 4, 99};
    ASSERT_EQ(ver.CalcCoordByStation(50, keep), 1);  // vertical only: X and Y stay the caller's
    EXPECT_EQ(keep[0], 3);
    EXPECT_EQ(keep[1], 4);
    EXPECT_NEAR(keep[2], 11, 1e-12);
}

// Vertical segments alone give no plan direction: the tangent is the grade's own whatever the
// caller's array held, and a level grade gives none.
TEST(RefLineGeometry, VerticalSegmentsAloneGiveNoPlanDirection)
{
    // The height changes by 3 over 150 m up or down. Without a plan direction only the sign of the
    // grade is left, so the unit tangent is straight up or straight down, whatever the steepness;
    // a level segment has no direction at all and returns 0.
    struct Row {
        double z1;
        int ok;
        double dz;
    } rows[] = {{13, 1, 1.0}, {7, 1, -1.0}, {10, 0, 0.0}};
    for (const Row& r : rows) {
        SCOPED_TRACE(r.z1);
        CRefLine ver(2, "", 1);
        ver.AddVerSegment(Ver(ver, 1, 1, 0, 10, 150, r.z1));
        double d[3] = {0.5, 0.5, 0.5};
        EXPECT_EQ(ver.CalcDirByStation(50, d), r.ok);
        EXPECT_EQ(d[0], 0.0);
        EXPECT_EQ(d[1], 0.0);
        EXPECT_NEAR(d[2], r.dz, 1e-12);
    }
}

TEST(RefLineGeometry, DirectionNormalAndReversal)
{
    CRefLine line(1, "", 1);
    line.AddHorSegment(Hor(line, 1, 1, 0, 0, 0, 100, 100, 0));
    double c[3], d[3], n[3];
    // The combined call hands out the direction against increasing stations: the line runs in +X
    // and the result is (-1, 0, 0), with the normal at (0, -1, 0). CalcDirByStation further down
    // gives the forward direction, so the two must not be mixed.
    ASSERT_EQ(line.CalcCoordAndDirByStation(30, c, d, n, nullptr), 1);
    EXPECT_EQ(d[0], -1);
    EXPECT_EQ(d[1], 0);
    EXPECT_EQ(d[2], 0);
    EXPECT_EQ(n[0], 0);
    EXPECT_EQ(n[1], -1);
    EXPECT_EQ(n[2], 0);

    // Grade 3 %: the direction in space is normalised.
    line.AddVerSegment(Ver(line, 1, 1, 0, 0, 100, 3));
    ASSERT_EQ(line.CalcDirByStation(30, d), 1);
    // A grade of 0.03 makes the vector (1, 0, 0.03), of length sqrt(1.0009); dividing by it leaves
    // X just below 1 and Z just below 0.03.
    EXPECT_NEAR(d[0], 1 / std::sqrt(1 + 0.0009), 1e-12);
    EXPECT_NEAR(d[2], 0.03 / std::sqrt(1 + 0.0009), 1e-12);
    EXPECT_NEAR(line.FindRefLineDirection(30), 0, 1e-12);
    EXPECT_NEAR(line.FindRefLineDirection(100), 0, 1e-12);  // at the end: from the point before
}

TEST(RefLineGeometry, ColumnNormal)
{
    CRefLine column(2, "", 2);
    column.SetColumn(1);
    column.SetRefLineFromColumn(1);
    column.SetColumnAtStationNo(40);
    column.AddCoord(std::make_unique<CCoord>(1, &column, 1, 5, 5, 0, 0));
    column.AddCoord(std::make_unique<CCoord>(2, &column, 2, 5, 5, 10, 0));
    double c[3], d[3], n[3];
    ASSERT_EQ(column.CalcCoordAndDirByStation(4, c, d, n, nullptr), 1);
    EXPECT_EQ(n[0], 0);
    EXPECT_EQ(n[1], 1);
    EXPECT_EQ(d[2], -1);  // stations run upwards; the direction handed out points down

    CStructure structure(2);
    BoxRecorder boxes;
    ASSERT_EQ(column.CalcCoordAndDirByStation(4, c, d, n, &structure), 1);
    ASSERT_EQ(boxes.texts.size(), 1u);
    EXPECT_EQ(boxes.texts[0], "Error: Unable to calculate column normal vector!");
    EXPECT_EQ(n[1], 1);

    // The segment stores the address of the base line. Moving the unique_ptr into the structure
    // passes on ownership but does not move the object, so that address stays good.
    auto base = std::make_unique<CRefLine>(1, "base", 1);
    base->AddHorSegment(std::make_unique<CHorSegment>(1, base.get(), 1, 0, 0, 0, 100, 0, 100, 0, 0, 0));
    structure.AddRefLine(std::move(base), 0);
    ASSERT_EQ(column.CalcCoordAndDirByStation(4, c, d, n, &structure), 1);
    // The base line runs in +Y. Its direction at station 40 is reversed to (0, -1, 0) and becomes
    // the column's normal, and no second message appears.
    EXPECT_NEAR(n[0], 0, 1e-12);
    EXPECT_NEAR(n[1], -1, 1e-12);  // the base line's reversed direction
    EXPECT_EQ(boxes.texts.size(), 1u);
}

TEST(RefLineGeometry, CoordinatePoints)
{
    // The points (0, 0) and (3, 4) are 5 apart and the first stands at station 100, so the line
    // covers 100 to 105 and 102.5 is its middle, (1.5, 2). The ends belong to the line; 106 lies
    // outside and gives zeros.
    struct Row { int type; double station; int ok; double x, y; } rows[] = {
        {1, 102.5, 1, 1.5, 2}, {1, 106, 0, 0, 0}, {1, 100, 1, 0, 0}, {1, 105, 1, 3, 4}, {3, 102.5, 1, 1.5, 2},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(testing::Message() << "type " << r.type << " at " << r.station);
        CRefLine line(1, "", r.type);
        line.AddCoord(std::make_unique<CCoord>(1, &line, 1, 0, 0, 0, 100));
        // The station 0 given here has no effect: the point's place follows from the first station
        // plus the distance, 105.
        line.AddCoord(std::make_unique<CCoord>(2, &line, 2, 3, 4, 0, 0));
        double c[3] = {9, 9, 9};
        EXPECT_EQ(line.CalcCoordByStation(r.station, c), r.ok);
        EXPECT_NEAR(c[0], r.x, 1e-12);
        EXPECT_NEAR(c[1], r.y, 1e-12);
        EXPECT_EQ(c[2], 0);
    }
    // On a type-2 line the two points are 0 apart; on a type-3 line 5.
    CRefLine vertical(1, "", 2), spatial(2, "", 3);
    for (CRefLine* l : {&vertical, &spatial}) {
        l->AddCoord(std::make_unique<CCoord>(1, l, 1, 0, 0, 0, 100));
        l->AddCoord(std::make_unique<CCoord>(2, l, 2, 3, 4, 0, 0));
    }
    EXPECT_EQ(vertical.GetStationEnd(), 100);
    EXPECT_EQ(spatial.GetStationEnd(), 105);

    CRefLine line(1, "", 1);
    line.AddCoord(std::make_unique<CCoord>(1, &line, 1, 0, 0, 0, 100));
    line.AddCoord(std::make_unique<CCoord>(2, &line, 2, 3, 4, 0, 0));
    double d[3];
    // A station slightly before the start is still accepted: 0.000005 short works, 0.00002 short
    // does not. The direction is (3, 4) / 5.
    EXPECT_EQ(line.CalcDirByStation(99.999995, d), 1);
    EXPECT_NEAR(d[0], 0.6, 1e-12);
    EXPECT_NEAR(d[1], 0.8, 1e-12);
    EXPECT_EQ(line.CalcDirByStation(99.99998, d), 0);
}

TEST(RefLineGeometry, FillCoordListStationsMeasuresFromTheOrigin)
{
    CRefLine line(1, "", 1);
    line.AddCoord(std::make_unique<CCoord>(1, &line, 2, 3, 4, 0, 0));
    // Even the first point gets a distance: from (0, 0) to (3, 4) is 5, which replaces the station
    // 0 it was created with.
    line.FillCoordListStations();
    EXPECT_EQ(line.GetCoordPtr(1)->GetStationNo(), 5);
}

TEST(RefLineGeometry, FirstSegmentCannotBeChained)
{
    CRefLine line(1, "", 1);
    line.AddHorSegment(Hor(line, 1, 12, 0, 0, 0, kPi * 50, 100, 0, 100));
    EXPECT_EQ(line.RecalcChainedHorSegments(), 1);
    // Type 12 is the chained form of the arc, type 2. With no segment before it there is nothing
    // to take a start from, so the recalculation turns it into the plain type and still succeeds.
    EXPECT_EQ(line.GetHorSegmPtr(1)->GetType(), 2);
}

// A straight, a clothoid into R = 300, an arc and a clothoid back to a straight, all chained, and
// then a chained straight: every point and direction along the line against one integration of
// the curvature from the start.
TEST(RefLineGeometry, ChainedLineEndToEndAgreesWithIntegration)
{
    const double r = 300, a = 150, lc = a * a / r;  // clothoids of 75 m
    CRefLine line(1, "", 1);
    const double th0 = 0.4, x0 = 1000, y0 = 500;
    // Only this first segment gets real coordinates. The following ones state their end station,
    // radii and clothoid parameter; their joints come out at stations 100, 175, 275, 350 and 450.
    line.AddHorSegment(Hor(line, 1, 1, 0, x0, y0, 100, x0 + 100 * std::cos(th0), y0 + 100 * std::sin(th0)));
    line.AddHorSegment(Hor(line, 2, 13, 0, 0, 0, 100 + lc, 0, 0, 0, r, a));
    line.AddHorSegment(Hor(line, 3, 12, 0, 0, 0, 200 + lc, 0, 0, r));
    line.AddHorSegment(Hor(line, 4, 13, 0, 0, 0, 200 + 2 * lc, 0, 0, r, 0, a));
    line.AddHorSegment(Hor(line, 5, 11, 0, 0, 0, 300 + 2 * lc, 0, 0));
    // Has to run before any look-up, since the chained segments still hold zeros for their start
    // and end points.
    ASSERT_EQ(line.RecalcChainedHorSegments(), 1);

    // Curvature as a function of station, piece by piece.
    struct Piece { double s0, s1, k0, k1; };
    // Curvature is 1 / radius: zero on the straights, constant 1 / 300 on the arc and changing
    // linearly over the 75 m of each clothoid.
    const Piece pieces[] = {{0, 100, 0, 0}, {100, 100 + lc, 0, 1 / r}, {100 + lc, 200 + lc, 1 / r, 1 / r},
                            {200 + lc, 200 + 2 * lc, 1 / r, 0}, {200 + 2 * lc, 300 + 2 * lc, 0, 0}};
    double maxErr = 0;
    // The step of 2.5 is exact in binary, so the loop lands on the joints themselves and reaches
    // 450 without drift.
    for (double s = 0; s <= 300 + 2 * lc; s += 2.5) {
        OraclePoint p{x0, y0, th0};
        for (const Piece& pc : pieces) {
            // The part of this piece that lies before s. For s = 150 the first piece gives 100,
            // the second 50 and the third -25, which ends the walk; at s = 0 it stops at once and
            // the start point remains.
            double l = std::min(s, pc.s1) - pc.s0;
            if (l <= 0)
                break;
            // The full piece length sets how fast the curvature changes, l only says where to
            // stop. The end of one piece is the start of the next, so position and heading carry
            // through.
            p = IntegrateCurve(p.x, p.y, p.heading, pc.k0, pc.k1, pc.s1 - pc.s0, l);
        }
        double c[3], d[3];
        ASSERT_EQ(line.CalcCoordByStation(s, c), 1) << s;
        ASSERT_EQ(line.CalcDirByStation(s, d), 1) << s;
        maxErr = std::max(maxErr, std::hypot(c[0] - p.x, c[1] - p.y));
        EXPECT_NEAR(c[0], p.x, 1e-3) << s;
        EXPECT_NEAR(c[1], p.y, 1e-3) << s;
        EXPECT_NEAR(d[0], std::cos(p.heading), 1e-5) << s;
        EXPECT_NEAR(d[1], std::sin(p.heading), 1e-5) << s;
    }
    // The checks in the loop name the station that is off by more than a millimetre; this one
    // holds the whole line to a tenth of that.
    EXPECT_LT(maxErr, 1e-4);
}

// Vertical legs A (0, 0) - B (100, 2) - C (200, 0) with R = 1000 at B, evaluated through the line:
// the heights between the vertex and the curve's mid point lie on the vertical curve as well.
TEST(RefLineGeometry, VerticalCurveThroughTheVertex)
{
    CRefLine line(1, "", 1);
    line.AddHorSegment(Hor(line, 1, 1, 0, 0, 0, 200, 200, 0));
    line.AddVerSegment(Ver(line, 1, 5, 0, 0, 100, 2, 1000));
    line.AddVerSegment(Ver(line, 2, 5, 100, 2, 200, 0, 0));
    // Circle below B touching both legs: centre at station 100, height 2 - sqrt(1 + 0.02^2) * 1000.
    double zc = 2 - std::sqrt(1 + 0.0004) * 1000;
    // With grades of +0.02 and -0.02 and a radius of 1000, the curve reaches about 1000 * 0.02 =
    // 20 m to both sides of B. Stations 80.1 and 119.9 are just inside it, and those beyond 100
    // fall in the second segment, whose own radius is 0, yet still have to follow the curve of the
    // first.
    for (double s : {80.1, 95.0, 100.0, 100.002, 100.0039, 104.0, 119.9}) {
        double c[3];
        ASSERT_EQ(line.CalcCoordByStation(s, c), 1) << s;
        EXPECT_NEAR(c[2], zc + std::sqrt(1000.0 * 1000.0 - (s - 100) * (s - 100)), 1e-9) << s;
    }
    double c[3];
    ASSERT_EQ(line.CalcCoordByStation(50, c), 1);
    // Station 50 lies before the curve, on the straight leg: 2 * 50 / 100 = 1.
    EXPECT_NEAR(c[2], 1, 1e-12);
}

TEST(RefLineGeometry, StationRange)
{
    CRefLine line(1, "", 1);
    EXPECT_EQ(line.GetStationStart(), 0);
    EXPECT_EQ(line.GetStationEnd(), 0);
    EXPECT_EQ(line.AnyGeometry(), 0);
    line.AddHorSegment(Hor(line, 1, 1, 12, 0, 0, 40, 28, 0));
    line.AddHorSegment(Hor(line, 2, 1, 40, 28, 0, 90, 78, 0));
    // The range runs from the start of the first segment to the end of the last and need not begin
    // at 0; an empty line reports 0 for both.
    EXPECT_EQ(line.GetStationStart(), 12);
    EXPECT_EQ(line.GetStationEnd(), 90);
    EXPECT_EQ(line.AnyGeometry(), 1);
}

// ------------------------------------------------------------------------------------------------
// Road profiles along the line

TEST(RefLineRoadProfiles, ProfileAtAnyStation)
{
    CRefLine line(1, "", 1);
    CRoadProfile out;
    // Without profiles there is nothing to return, and a null target is refused as well; both give
    // 0.
    EXPECT_EQ(line.GetRoadProfileAt(10, &out), 0);
    EXPECT_EQ(line.GetRoadProfileAt(10, nullptr), 0);
    double r0[20] = {1, 3}, r1[20] = {1, 4};
    auto p0 = std::make_unique<CRoadProfile>(1, 0);
    p0->SetProfRight(r0);
    line.AddRoadProfile(std::move(p0));
    ASSERT_EQ(line.GetRoadProfileAt(70, &out), 1);  // one profile: its copy anywhere
    double v[20];
    out.GetProfRight(v);
    EXPECT_EQ(v[1], 3);
    // The result carries the station asked for, also when its values are a plain copy of the only
    // profile.
    EXPECT_EQ(out.GetStationNo(), 70);
    auto p1 = std::make_unique<CRoadProfile>(1, 100);
    p1->SetProfRight(r1);
    line.AddRoadProfile(std::move(p1));
    ASSERT_EQ(line.GetRoadProfileAt(25, &out), 1);
    out.GetProfRight(v);
    // A quarter of the way from 3 to 4. Beyond the last profile, at 150, its values simply stay in
    // force and are not extrapolated.
    EXPECT_DOUBLE_EQ(v[1], 3.25);
    ASSERT_EQ(line.GetRoadProfileAt(150, &out), 1);
    out.GetProfRight(v);
    EXPECT_EQ(v[1], 4);
    EXPECT_EQ(out.GetStationNo(), 150);
}

// ------------------------------------------------------------------------------------------------
// Listing and copy

TEST(RefLineListing, LineWithoutGeometry)
{
    CRefLine line(3, "Ramp", 1);
    std::string out;
    // A line without geometry still lists successfully: both stations are printed as 0 and a note
    // takes the place of the tables.
    EXPECT_EQ(line.ListRefLineGeomDefinition(&out, 1, 0), 1);
    EXPECT_EQ(out, "\r\n"
                   "  Reference line no. :  3\r\n"
                   "  Reference line name:  Ramp\r\n"
                   "  Reference line type:  Station no. referenced to horizontal projection!\r\n"
                   "  Start station      :         0.000\r\n"
                   "  End station        :         0.000\r\n"
                   "\r\n   No geometry data!\r\n"
                   "\r\n");
}

TEST(RefLineListing, AxesSegmentsAndPositions)
{
    CRefLine line(1, "L", 1);
    line.AddAxis(std::make_unique<CAxis>(1, "Abutment", 3.7));
    line.AddHorSegment(Hor(line, 1, 1, 3.7, 0, 0, 35, 31.3, 0));
    std::string out;
    ASSERT_EQ(line.ListRefLineGeomDefinition(&out, 0, 1), 1);
    EXPECT_NE(out.find("\r\n\r\n  Axis no. Station no.    Name:\r\n         1       3.700    Abutment\r\n"),
              std::string::npos)
        << out;
    // Positions are listed at the start station and then at full tens, so the first step is
    // shorter: 10 - 3.7 = 6.3. The end at 35 gets no row of its own.
    EXPECT_NE(out.find("Calculated position of reference line:\r\n"
                       "Station no.:      X-Coord      Y-Coord      Z-Coord\r\n"
                       "       3.700        0.000        0.000        0.000        0.000\r\n"
                       "      10.000        6.300        0.000        0.000        0.000\r\n"
                       "      20.000       16.300        0.000        0.000        0.000\r\n"
                       "      30.000       26.300        0.000        0.000        0.000\r\n"
                       "\r\n"),
              std::string::npos)
        << out;
}

TEST(RefLineCopy, RefusedForLineZeroAndLinesWithGeometry)
{
    CRefLine source(1, "", 1);
    source.AddHorSegment(Hor(source, 1, 1, 0, 0, 0, 100, 100, 0));
    CRefLine zero(0, "", 1);
    std::string h, v;
    EXPECT_EQ(zero.CopyGeometry(&source, -1, 0, 0, 0, &h, &v, 0), 0);
    CRefLine busy(2, "", 1);
    busy.AddCoord(std::make_unique<CCoord>(1, &busy, 1, 0, 0, 0, 0));
    EXPECT_EQ(busy.CopyGeometry(&source, -1, 0, 0, 0, &h, &v, 0), 0);
    EXPECT_TRUE(busy.GetHorSegList()->empty());
    EXPECT_EQ(h, "");
}

TEST(RefLineCopy, CopiesWithOffsetAndSwap)
{
    CRefLine source(1, "", 1);
    source.AddHorSegment(Hor(source, 1, 1, 0, 10, 20, 20, 30, 20));
    source.AddHorSegment(Hor(source, 2, 12, 20, 30, 20, 50, 0, 0, 100));
    source.AddHorSegment(Hor(source, 3, 1, 500, 0, 0, 600, 100, 0));
    source.AddVerSegment(Ver(source, 1, 1, 0, 5, 50, 6));
    CRefLine target(4, "", 1);
    std::string h, v;
    // The range is 0 to 60, the offset 1 in X and 2 in Y, and the last argument swaps the axes.
    // The offset is applied before the swap: (10, 20) becomes (11, 22) and then (22, 11).
    ASSERT_EQ(target.CopyGeometry(&source, 0, 60, 1, 2, &h, &v, 1), 1);
    ASSERT_EQ(target.GetHorSegList()->size(), 2u);  // the segment at 500 lies outside [0, 60]
    const CHorSegment* first = (*target.GetHorSegList())[0].get();
    EXPECT_EQ(first->GetStartX(), 22);
    EXPECT_EQ(first->GetStartY(), 11);
    EXPECT_EQ(first->GetEndX(), 22);
    EXPECT_EQ(first->GetEndY(), 31);
    // Swapping X and Y mirrors the plan, so a curve to one side becomes a curve to the other and
    // the radius changes its sign.
    EXPECT_EQ((*target.GetHorSegList())[1]->GetStartR(), -100);
    EXPECT_EQ((*target.GetHorSegList())[1]->GetType(), 12);  // only the first loses its chaining
    EXPECT_EQ(h.substr(0, 26), "RFLHORI      1     4     1");
    // The record carries the target's number 4, not the source's 1, and the heights 5 and 6 are
    // unaffected by offset and swap.
    EXPECT_EQ(v, "RFLVERT      1     4     1      0.000    5.000   50.000    6.000    0.000\r\n");

    CRefLine all(5, "", 1);
    // A start of -1 switches the range off, so the segment at 500 comes along too. Both output
    // texts may be null when no records are wanted.
    ASSERT_EQ(all.CopyGeometry(&source, -1, 0, 0, 0, nullptr, nullptr, 0), 1);
    EXPECT_EQ(all.GetHorSegList()->size(), 3u);
}

}  // namespace
