// The exported base-editing interface: section points and help points, the values and names a
// walk hands back, stepping through the sections of a line, and every change written into the
// base so that a second binding (or a fresh read) sees it.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>
#include <vector>

#include "database/tests/BaseTestSupport.h"
#include "geometry/KeySection.h"
#include "geometry/PolyLine.h"
#include "geometry/RefLine.h"
#include "model/Structure.h"
#include "persistence/base/BaseKinds.h"
#include "persistence/base/ExportFunctions.h"
#include "persistence/base/StructureBase.h"
#include "persistence/base/VexaBase.h"
#include "platform/FileDialog.h"
#include "platform/Format.h"
#include "tests/support/BatchRun.h"
#include "tests/support/TestPaths.h"

namespace {

using storage_test::TempFolder;

// SetUp and TearDown must name the same first unit, because TearDown takes away the layer that
// SetUp put there.
constexpr int kFirstUnit = 10;

// Carries the arguments of one AddSectionPoint call with defaults for the rest. The constructor is
// not explicit, so a braced list works as a point: {1, 2, -1, 0.75, 0.5} is polyline 1, point 2,
// type -1, radius 0.75, bulge 0.5.
struct PointSpec {
    // The polyline comes before the point number here, while a walk over points hands the number
    // back in v[0] and the polyline in v[1]. Swapping two leading arguments compiles without
    // complaint.
    PointSpec(int pl, double n, int t = 1, double r = 0, double bu = 0, double px = 0, double py = 0, double ddx = 0,
              double ddy = 0, double st = 0)
        : polyLine(pl), no(n), type(t), radius(r), bulge(bu), x(px), y(py), dx(ddx), dy(ddy), station(st) {}
    int polyLine;
    double no;
    int type;
    double radius, bulge, x, y, dx, dy, station;
    // Not a constructor argument: a test that needs geometry values sets them on the finished
    // point, and the others pass ten zeros.
    double geom[10] = {};
    std::string name;
};

// Appends one point to the temporary list of ef, where it stays until EmptyTemporarySectPointList.
// The points added before an insert are therefore still there for the next one.
void Add(CExportFunctions& ef, const PointSpec& p) {
    const double stations[4] = {}, factors[3] = {};
    ef.AddSectionPoint(p.station, p.polyLine, p.name.c_str(), p.no, p.type, p.radius, p.bulge, p.x, p.y, p.dx, p.dy,
                       p.geom, 0, stations, factors);
}

class ExportFunctionsTest : public ::testing::Test {
protected:
    void SetUp() override { base_test::SetLayer(&disk, kFirstUnit, 6); }
    void TearDown() override {
        // The dialog test installs a lambda that holds references to its own locals. Clearing the
        // handler here keeps a later test from calling into a frame that no longer exists.
        vx::SetOpenFileHandler({});
        // The layer points at the member disk, which is destroyed after TearDown, so it has to be
        // taken away first.
        base_test::SetLayer(nullptr, kFirstUnit, 6);
        base_test::ResetUnits(kFirstUnit, 30);
    }
    std::string Path(const std::string& name) const { return dir.Path() + "/" + name; }
    // A new base bound to ef, with line "E18 Main" holding sections at 0 (2600), 5 (3),
    // 10 (2100) and 20 (2600, polylines as at 0); its number.
    int SteppingLine(CExportFunctions& ef, const std::string& base) {
        // A first argument of 1 starts a new base and 0 binds an existing one. With the second
        // argument 1 the given name is used; with 0 the open dialog is asked.
        EXPECT_EQ(ef.BS_RetrieveBaseContents(1, 1, Path(base).c_str()), 0);
        int no = 0;
        // The base is new, so no line has this name yet; the call makes one and hands its number
        // back in no.
        EXPECT_EQ(ef.FindCenterLineNo(3, "E18 Main", no), 1);
        // These three points are added once and serve all four inserts below, which is why the
        // sections at 0 and 20 hold the same polylines 1 and 2.
        Add(ef, {1, 1, 1, 0, 0, 0.0, 0.0});
        Add(ef, {1, 2, 1, 0, 0, 1.0, 0.0});
        Add(ef, {2, 3, 1, 0, 0, 0.0, 1.0});
        EXPECT_EQ(ef.InsertSectionInBase(3, no, "Web", 2600, 0.0, 0.0), 1);
        EXPECT_EQ(ef.InsertSectionInBase(3, no, "Other", 3, 5.0, 0.0), 1);
        EXPECT_EQ(ef.InsertSectionInBase(3, no, "Deck slab left", 2100, 10.0, 0.0), 1);
        EXPECT_EQ(ef.InsertSectionInBase(3, no, "Web", 2600, 20.0, 0.0), 1);
        return no;
    }
    TempFolder dir;
    CvFaultyFileIo disk;
};

// The count handed back is the smaller of ten and the length less one: "Web" gives 2 characters,
// the 14 of "Deck slab left" give 10, and both "A" and the empty name give none.
TEST(ExportFunctionsNames, NamesAreHandedBackCutToTenLessOne) {
    const struct {
        const char* name;
        const char* back;
    } rows[] = {
        {"Web", "We"}, {"Deck slab left", "Deck slab "}, {"", ""}, {"A", ""}, {"Twenty characters xx", "Twenty cha"}};
    for (const auto& r : rows) {
        // Room for ten characters and the terminator. The fill with 'x' makes a terminator that
        // was not written show up in the comparison.
        char out[11];
        std::fill(out, out + 11, 'x');
        CExportFunctions::HandBackName(r.name, out);
        EXPECT_STREQ(out, r.back) << r.name;
    }
}

TEST(ExportFunctionsPoints, ItemArraysOfEachPointType) {
    CExportFunctions ef;
    // Every value differs from the others, so a value stored in the wrong slot cannot pass for the
    // right one. The point has number 7 on polyline 2.
    PointSpec five{2, 7, 5, 0.5, 0.25, 4, -2, 0.1, 0.2, 100};
    // Geometry value i is 10 + i, never zero, so a slot that was filled can be told from one that
    // was cleared.
    for (int i = 0; i < 10; ++i) five.geom[i] = 10 + i;
    PointSpec two = five, seven = five;
    two.type = 2;
    seven.type = 7;
    Add(ef, five);
    Add(ef, two);
    Add(ef, seven);
    ASSERT_EQ(ef.TemporaryPoints().size(), 3u);
    const struct {
        int type;
        int geometryValues;
    } rows[] = {{5, 10}, {2, 3}, {7, 0}};
    // All three points lie on polyline 2 and so keep the order in which they were added; k can
    // index the points and the rows alike.
    for (size_t k = 0; k < 3; ++k) {
        SCOPED_TRACE(rows[k].type);
        // Left uninitialised on purpose of the check below: the zeros expected after the geometry
        // values must have been written by FillPointValues.
        double v[40];
        CExportFunctions::FillPointValues(*ef.TemporaryPoints()[k], v);
        const double head[8] = {7, 2, 0.5, 0.25, 0.1, 0.2, 1, double(rows[k].type)};
        for (int i = 0; i < 8; ++i) EXPECT_DOUBLE_EQ(v[i], head[i]) << i;
        // The geometry values start at slot 13. Type 5 fills 13 to 22, type 2 fills 13 to 15 and
        // leaves zeros after them, and type 7 has zeros throughout.
        for (int i = 0; i < 10; ++i) EXPECT_EQ(v[13 + i], i < rows[k].geometryValues ? 10.0 + i : 0.0) << 13 + i;
        EXPECT_EQ(v[37], 100.0);
        EXPECT_EQ(v[38], 4.0);
        EXPECT_EQ(v[39], -2.0);
    }
}

TEST(ExportFunctionsPoints, PointsAreOrderedByPolylineKeepingInsertionOrder) {
    CExportFunctions ef;
    const int lines[] = {3, 1, 3, 2, 1};
    // The point number is the order of insertion, so the result shows whether the sort is stable:
    // polyline 1 was given to points 2 and 5 and must list them in that order.
    for (int i = 0; i < 5; ++i) Add(ef, {lines[i], double(i + 1)});
    std::vector<std::pair<int, double>> got;
    for (const auto& p : ef.TemporaryPoints()) got.push_back({p->GetPLine(), p->GetNo()});
    const std::vector<std::pair<int, double>> expected{{1, 2}, {1, 5}, {2, 4}, {3, 1}, {3, 3}};
    EXPECT_EQ(got, expected);
    ef.EmptyTemporarySectPointList();
    EXPECT_TRUE(ef.TemporaryPoints().empty());
}

TEST_F(ExportFunctionsTest, TwoIdenticalPointsAfterALonePointBecomeHelpPoints) {
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const struct {
        std::vector<int> polyLines;
        std::vector<double> firstGeom;  // geometry value 0 of each point
        std::vector<int> colours;
    } rows[] = {
        {{1, 2, 2}, {5, 0, 0}, {0, -1, -1}},         // a lone point, then two identical points
        {{1, 2, 2, 2}, {5, 0, 0, 0}, {0, 0, 0, 0}},  // three identical points are no help points
        {{2, 2}, {0, 0.5}, {0, 0}},                  // two points apart
        {{2, 2}, {nan, nan}, {0, 0}},                // a value that is not a number matches nothing
    };
    int k = 0;
    for (const auto& r : rows) {
        SCOPED_TRACE(k);
        CExportFunctions ef;
        // Each row works on a base of its own, help0.gdd to help3.gdd. The counter moves on here,
        // after the trace above has taken its value.
        ASSERT_EQ(ef.BS_RetrieveBaseContents(1, 1, Path("help" + std::to_string(k++) + ".gdd").c_str()), 0);
        int no = 0;
        ASSERT_EQ(ef.FindCenterLineNo(3, "L", no), 1);
        for (size_t i = 0; i < r.polyLines.size(); ++i) {
            PointSpec p{r.polyLines[i], double(i + 1), 4};
            // The points of a row differ in polyline, number and this one value, so it alone
            // decides whether two points of the same polyline count as identical.
            p.geom[0] = r.firstGeom[i];
            Add(ef, p);
        }
        ASSERT_EQ(ef.InsertSectionInBase(3, no, "S", 2600, 10.0, 0.0), 1);
        std::vector<int> colours;
        // Inserting the section does not empty the temporary list, so the points and the colours
        // they were given can still be read from it. A help point has colour -1.
        for (const auto& p : ef.TemporaryPoints()) colours.push_back(p->GetColor());
        EXPECT_EQ(colours, r.colours);
    }
}

TEST_F(ExportFunctionsTest, StepsThroughTheStructureSectionsOfALine) {
    CExportFunctions ef;
    SteppingLine(ef, "step.gdd");
    // Starts at a station no section has, so that a call which sets nothing is not taken for one
    // that found station 0.
    double s = -1;
    EXPECT_EQ(ef.GetFirstStructStationNoOnRefLine("E18 Main", s), 1);
    EXPECT_EQ(s, 0.0);
    EXPECT_EQ(ef.GetLastStructStationNoOnRefLine("E18 Main", s), 1);
    EXPECT_EQ(s, 20.0);
    // The section at 5 is passed over because its kind, 3, is not a structure section; the next
    // one after 0 is at 10.
    EXPECT_EQ(ef.GetNextStructStationNoOnRefLine("E18 Main", 0.0, s), 1);
    EXPECT_EQ(s, 10.0);
    EXPECT_EQ(ef.GetPrevStructStationNoOnRefLine("E18 Main", 10.0, s), 1);
    EXPECT_EQ(s, 0.0);
    EXPECT_EQ(ef.GetPrevStructStationNoOnRefLine("E18 Main", 0.0, s), 0);
    EXPECT_EQ(ef.GetFirstStructStationNoOnRefLine("No such line", s), 0);

    ASSERT_EQ(ef.SetSectStepOnRefLine("E18 Main"), 1);
    // What v[0] holds depends on the walk: the station when stepping through sections, the
    // polyline number through polylines, the point number through points. The limit of ten ends a
    // walk that never reports its end, and the comparison then fails.
    std::vector<double> stations;
    char name[11] = {};
    double v[40];
    int r = 0;
    while ((r = ef.GetNext(name, v)) == 1 && stations.size() < 10) stations.push_back(v[0]);
    EXPECT_EQ(r, -1);
    EXPECT_EQ(stations, (std::vector<double>{0, 10, 20}));
    EXPECT_EQ(ef.GetNext(name, v), -1);  // stays at its end

    double prev = -1, next = -1;
    // The neighbours of 5 are 0 and 20, not 10, whose 2100 section holds no polylines to step
    // through.
    EXPECT_EQ(ef.SetPointStepOnInterpStructSect("E18 Main", 5.0, prev, next), 1);
    EXPECT_EQ(prev, 0.0);
    EXPECT_EQ(next, 20.0);
    // Lists 1 and 2 hold the points of the previous and the next section and are advanced in step.
    // Each section has three points, hence three pairs.
    int pairs = 0;
    while (ef.GetNextInStepList(1, name, v) == 1 && ef.GetNextInStepList(2, name, v) == 1) ++pairs;
    EXPECT_EQ(pairs, 3);
    // Station 25 lies beyond the last section at 20, so there is no section after it to
    // interpolate with.
    EXPECT_EQ(ef.SetPointStepOnInterpStructSect("E18 Main", 25.0, prev, next), -1);

    // Polylines with their names, and the points of one section.
    EXPECT_EQ(ef.SetPolyLineStepOnStructSect("E18 Main", 5.0), -1);  // not a structure section
    ASSERT_EQ(ef.SetPolyLineStepOnStructSect("E18 Main", 20.0), 1);
    std::vector<double> lines;
    while (ef.GetNext(name, v) == 1 && lines.size() < 10) lines.push_back(v[0]);
    EXPECT_EQ(lines, (std::vector<double>{1, 2}));
    ASSERT_EQ(ef.SetPointStepOnStructSect("E18 Main", 10.0, name), -1);  // 2100 holds no polylines
    ASSERT_EQ(ef.SetPointStepOnStructSect("E18 Main", 0.0, name), 1);
    EXPECT_STREQ(name, "We");
    std::vector<double> points;
    while (ef.GetNext(name, v) == 1 && points.size() < 10) points.push_back(v[0]);
    EXPECT_EQ(points, (std::vector<double>{1, 2, 3}));
}

TEST_F(ExportFunctionsTest, ARadiusPointIsReportedOnlyWithAPointAfterIt) {
    CExportFunctions ef;
    ASSERT_EQ(ef.BS_RetrieveBaseContents(1, 1, Path("radius.gdd").c_str()), 0);
    int no = 0;
    ASSERT_EQ(ef.FindCenterLineNo(3, "L", no), 1);
    Add(ef, {1, 1, 1});
    Add(ef, {1, 2, -1, 0.75, 0.5});
    Add(ef, {1, 3, 1});
    // Point 4 is a radius point too, but it ends the section; the last check below depends on
    // nothing being added after it.
    Add(ef, {1, 4, -1, 0.5});
    ASSERT_EQ(ef.InsertSectionInBase(3, no, "R", 2600, 1.0, 0.0), 1);
    char name[11];
    double v[40], bulge = 0, radius = 0;
    ASSERT_EQ(ef.SetPointStepOnStructSect("L", 1.0, name), 1);
    EXPECT_EQ(ef.IsNextARadiusPoint(1, bulge, radius), -1);  // point 1 is no radius point
    ASSERT_EQ(ef.GetNext(name, v), 1);
    // The question concerns the point after the one last handed back: with point 1 read, it looks
    // at point 2 and returns that point's radius and bulge.
    EXPECT_EQ(ef.IsNextARadiusPoint(1, bulge, radius), 1);
    EXPECT_EQ(radius, 0.75);
    EXPECT_EQ(bulge, 0.5);
    ASSERT_EQ(ef.GetNext(name, v), 1);
    // Once point 2 has been reported as a radius point, the walk goes on with point 3 and does not
    // hand point 2 back.
    EXPECT_EQ(v[0], 3.0);
    EXPECT_EQ(ef.IsNextARadiusPoint(1, bulge, radius), -1);  // the last point has none after it
}

TEST_F(ExportFunctionsTest, ChangesAreWrittenIntoTheBase) {
    // The base of a project with one reference line of its own.
    {
        // The enclosing block ends this project and its binding before ef binds the file, so what
        // ef finds has come from the base.
        CStructure s(2);
        s.SetNo(1);
        ASSERT_EQ(s.ReadCommandFile(VEXA_TEST_DATA + "/../../examples/refline.inp", nullptr, 0), 0);
        CVexaBase b(2);
        b.SetBaseNo(1);
        ASSERT_TRUE(WriteProjectToNewBase(b, s, Path("x"))) << b.LastError();
    }
    const std::string base = Path("x.gdd");
    CExportFunctions ef;
    ASSERT_EQ(ef.BS_RetrieveBaseContents(0, 1, base.c_str()), 0);
    // Must be read before FindCenterLineNo, which gives this number to the new line and so uses it
    // up.
    const int firstFree = ef.GetStructurePtr(0)->GetFirstFreeRefLineNo();
    int no = 0;
    ASSERT_EQ(ef.FindCenterLineNo(3, "E18", no), 1);
    EXPECT_EQ(no, firstFree);
    EXPECT_GT(no, 1);
    // Gives points 1 and 2 to polyline 1 and points 3 and 4 to polyline 2, with x running from 0
    // to 3 and y alternating between 0 and 1.
    for (int i = 0; i < 4; ++i) Add(ef, {1 + i / 2, double(i + 1), 1, 0, 0, double(i), double(i % 2)});
    ASSERT_EQ(ef.InsertSectionInBase(3, no, "S1", 2600, 100.0, 0.0), 1);
    // A road profile from its points at the same station.
    ef.EmptyTemporarySectPointList();
    // The profile takes the temporary points, so those of S1 had to be emptied first. The sign of
    // a point's number follows its side: 0.1 and 0.2 at x 1 and 4, -0.1 and -0.2 at x -1 and -4.
    for (double side : {1.0, -1.0}) {
        Add(ef, {1, 0.1 * side, 1, 0, 0, 1.0 * side, 0.0});
        Add(ef, {1, 0.2 * side, 1, 0, 0, 4.0 * side, -0.08});
    }
    ASSERT_EQ(ef.InsertRoadProfileInBase(no, 100.0), 1);
    ASSERT_EQ(ef.GetStructurePtr(0)->GetRefLinePtr(no)->GetRoadProfileList()->size(), 1u);
    EXPECT_EQ(ef.InsertRoadProfileInBase(no + 5, 100.0), 0);

    // A second binding of the same base sees the section and its points in order.
    CExportFunctions second;
    ASSERT_EQ(second.BS_RetrieveBaseContents(0, 1, base.c_str()), 0);
    double s = 0;
    ASSERT_EQ(second.GetFirstStructStationNoOnRefLine("E18", s), 1);
    EXPECT_EQ(s, 100.0);
    EXPECT_EQ(second.GetStructurePtr(0)->GetRefLinePtr(no)->GetRoadProfileList()->size(), 1u);
    char name[11];
    double v[40];
    ASSERT_EQ(second.SetPointStepOnStructSect("E18", 100.0, name), 1);
    EXPECT_STREQ(name, "S");
    // Each pair is the polyline and then the point number, the reverse of their order in v.
    std::vector<std::pair<double, double>> points;
    while (second.GetNext(name, v) == 1 && points.size() < 10) points.push_back({v[1], v[0]});
    EXPECT_EQ(points, (std::vector<std::pair<double, double>>{{1, 1}, {1, 2}, {2, 3}, {2, 4}}));

    // Renaming a polyline, copying and deleting sections reach the base too.
    EXPECT_EQ(ef.SavePolyLineName(3, no, 100.0, 2, "Top"), 1);
    EXPECT_EQ(ef.SavePolyLineName(3, no, 100.0, 9, "None"), -1);
    EXPECT_EQ(ef.CopySectionOnRefLine("E18", 100.0, 150.0), 1);
    EXPECT_EQ(ef.CopySectionOnRefLine("E18", 150.0, 150.0), 1);  // onto itself: nothing changes
    EXPECT_EQ(ef.DeleteSectionOnRefLine("E18", 100.0), 1);
    EXPECT_EQ(ef.DeleteSectionOnRefLine("E18", 100.0), 0);
    CExportFunctions third;
    ASSERT_EQ(third.BS_RetrieveBaseContents(0, 1, base.c_str()), 0);
    ASSERT_EQ(third.GetFirstStructStationNoOnRefLine("E18", s), 1);
    EXPECT_EQ(s, 150.0);
    // The profile stood at station 100 and went with the section deleted there; the copy to 150
    // did not bring one along.
    EXPECT_TRUE(third.GetStructurePtr(0)->GetRefLinePtr(no)->GetRoadProfileList()->empty());
    EXPECT_EQ(third.GetLastStructStationNoOnRefLine("E18", s), 1);
    EXPECT_EQ(s, 150.0);
    ASSERT_EQ(third.SetPolyLineStepOnStructSect("E18", 150.0), 1);
    std::vector<std::string> names;
    while (third.GetNext(name, v) == 1 && names.size() < 10) names.push_back(name);
    EXPECT_EQ(names.size(), 2u);
    // The last polyline is number 2, whose new name "Top" comes back cut to two characters.
    EXPECT_EQ(names.back(), "To");

    // A fresh read of the base holds the new line under its name.
    CStructure fresh(2);
    fresh.SetNo(1);
    CVexaBase b(2);
    b.SetBaseNo(1);
    b.SetBaseName(base);
    fresh.SetDatabasePtr(&b);
    ASSERT_EQ(b.OpenVexaBase(), 1);
    ASSERT_EQ(fresh.RetrieveFromDbb(0, 20), 1) << b.LastError();
    b.CloseBase();
    ASSERT_NE(fresh.GetRefLinePtr(no), nullptr);
    EXPECT_EQ(fresh.GetRefLinePtr(no)->GetName(), "E18");
    EXPECT_NE(fresh.GetRefLinePtr(1), nullptr);  // the project's own line is still there
    // The binding b was declared after fresh and is destroyed before it, so the pointer to it is
    // dropped here.
    fresh.SetDatabasePtr(nullptr);

    // And so does a fresh process: the command text written from the base names the line.
    const vx::test::BatchResult r = vx::test::RunBatch({"--base-open", base, "--write", "y.inp"}, dir.Path());
    ASSERT_EQ(r.exitCode, 0) << r.err;
    const std::string written = vx::test::ReadWholeFile(Path("y.inp"));
    EXPECT_NE(written.find(vx::Format("REFLINE, %d, 1, \"E18\"", no)), std::string::npos) << written;
}

TEST_F(ExportFunctionsTest, ANewBaseHoldsVersionSixOfItsParts) {
    CExportFunctions ef;
    ASSERT_EQ(ef.BS_RetrieveBaseContents(1, 1, Path("new.gdd").c_str()), 0);
    CVexaBase b(3);
    b.SetBaseNo(1);
    b.SetBaseName(Path("new.gdd"));
    ASSERT_EQ(b.OpenVexaBase(), 1);
    for (int part : {3, 1, 2, 5}) {
        // Neither -1 is a value the test expects, so a part whose version is not filled in fails.
        int version = -1, revision = -1;
        EXPECT_EQ(b.ReadVersion(0, part, version, revision), 1) << part;
        EXPECT_EQ(version, 6) << part;
        EXPECT_EQ(revision, 0) << part;
    }
    b.CloseBase();
}

TEST_F(ExportFunctionsTest, ABaseThatDoesNotOpenKeepsTheBindingAndADialogMayBeCancelled) {
    CExportFunctions ef;
    ASSERT_EQ(ef.BS_RetrieveBaseContents(1, 1, Path("kept.gdd").c_str()), 0);
    CStructure* before = ef.GetStructurePtr(0);
    EXPECT_EQ(ef.BS_RetrieveBaseContents(0, 1, Path("missing/none.gdd").c_str()), CExportFunctions::kBaseNotOpened);
    // The same pointer, not merely an equal structure: the failed open has not replaced the
    // project that the caller may still hold.
    EXPECT_EQ(ef.GetStructurePtr(0), before);
    EXPECT_EQ(ef.GetBaseFileName(), Path("kept.gdd"));

    EXPECT_EQ(ef.BS_RetrieveBaseContents(0, 0, nullptr), -1);  // headless: the dialog is cancelled
    vx::OpenFileRequest asked;
    // Returning true with a path stands for the user choosing that file. The request is copied out
    // so that its fields can be checked after the call.
    vx::SetOpenFileHandler([&](const vx::OpenFileRequest& r, std::string& path) {
        asked = r;
        path = Path("kept.gdd");
        return true;
    });
    EXPECT_EQ(ef.BS_RetrieveBaseContents(0, 0, nullptr), 0);
    EXPECT_EQ(asked.defaultExtension, "gdd");
    EXPECT_EQ(asked.filter, " Zintra base files (*.gdd)|*.gdd|All files (*.*)|*.* ||");
    // The dialog is offered the base bound at that moment, which the failed and the cancelled
    // attempts above have left in place.
    EXPECT_EQ(asked.initialName, Path("kept.gdd"));
}

}  // namespace
