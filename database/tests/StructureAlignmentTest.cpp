// Alignments and coordinate points of a reference line kept as road-line geometry: written
// element by element, read back as chained segments, stepped by identifier and deleted.
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "database/StructureObjects.h"
#include "database/tests/BaseTestSupport.h"

using namespace base_test;

namespace {

// Each test runs on a fixture of its own, so the identifier buffer and the two values passed by
// address start fresh and then carry over from call to call. The first argument of a call picks
// the operation: 5 creates, 25 appends, 0 reads the beginning, 20 steps on, 99 deletes. For
// segments the second argument picks the address: 0 takes the structure and reference line from
// the struct, 1 takes the identifier in `id`. The returned status is checked at each step, since a
// later read depends on the position the earlier call left.
class StructureAlignmentTest : public NewBaseTest<CqStructure> {
protected:
    CqStructure& s = z;
    long c1 = 1, c2 = 7001;
    // Holds 24 characters and a terminator; identifiers are compared below over the full 24.
    char id[25] = {};
};

TEST_F(StructureAlignmentTest, HorizontalSegmentsChain) {
    HorSegmentStruct seg{};
    seg.structure = 1, seg.refLine = 3;
    ASSERT_EQ(s.QuObjHorSegment(5, 0, &c1, &c2, &seg, id), 2);
    EXPECT_EQ(std::memcmp(id, "_Cop\0\1\0\3", 8), 0);
    // Creating the same keys again is refused with 0, and the line already made stays usable for
    // the appends below.
    EXPECT_EQ(s.QuObjHorSegment(5, 0, &c1, &c2, &seg, id), 0);
    // A line, a clothoid from R 0 to 200 with A 100, an arc of R 200.
    const struct {
        int type;
        // The stations agree with the clothoid: its length is A²/R = 100²/200 = 50, from 100 to
        // 150. The coordinates are exact binary fractions, so they can be compared without a
        // tolerance.
        double station, x, y, r1, r2, a;
    } elements[] = {
        {11, 100.0, 100.0, 0.0, 0.0, 0.0, 0.0},
        {13, 150.0, 149.5, 3.25, 0.0, 200.0, 100.0},
        {12, 250.0, 240.125, 40.5, 200.0, 200.0, 0.0},
    };
    // Elements count from 1 because number 0 is what the starting point reports when read back.
    int number = 1;
    for (const auto& e : elements) {
        seg.segment = number++, seg.segmentType = e.type;
        // The loop sets just the end of an element. Its start is expected on reading, taken from
        // the element before.
        seg.endStation = e.station, seg.endX = e.x, seg.endY = e.y;
        seg.startRadius = e.r1, seg.endRadius = e.r2, seg.clothoidA = e.a;
        ASSERT_EQ(s.QuObjHorSegment(25, 0, &c1, &c2, &seg, id), 1);
    }
    HorSegmentStruct back{};
    back.structure = 1, back.refLine = 3;
    // Operation 0 delivers the starting point in the end fields, which lets the first step chain
    // from it like any other.
    ASSERT_EQ(s.QuObjHorSegment(0, 0, &c1, &c2, &back, id), 1);
    EXPECT_EQ(back.endStation, 0.0);
    EXPECT_EQ(back.endX, 0.0);
    EXPECT_EQ(back.endY, 0.0);
    EXPECT_EQ(back.segment, 0);
    number = 1;
    for (const auto& e : elements) {
        SCOPED_TRACE(e.type);
        // The call overwrites `back`, so the previous element is copied first. For the clothoid
        // the copy ends at station 100, x 100, y 0, and these must return as its start.
        const HorSegmentStruct before = back;
        ASSERT_EQ(s.QuObjHorSegment(20, 0, &c1, &c2, &back, id), 1);
        EXPECT_EQ(back.startStation, before.endStation);
        EXPECT_EQ(back.startX, before.endX);
        EXPECT_EQ(back.startY, before.endY);
        EXPECT_EQ(back.endStation, e.station);
        EXPECT_EQ(back.endX, e.x);
        EXPECT_EQ(back.endY, e.y);
        EXPECT_EQ(back.startRadius, e.r1);
        EXPECT_EQ(back.endRadius, e.r2);
        EXPECT_EQ(back.clothoidA, e.a);
        EXPECT_EQ(back.segment, number++);
        EXPECT_EQ(back.segmentType, e.type);
    }
    // Stepping past the third element gives 0 and leaves Error() at 0: running out is an answer,
    // not an error.
    EXPECT_EQ(s.QuObjHorSegment(20, 0, &c1, &c2, &back, id), 0);
    EXPECT_EQ(Error(), 0);
}

TEST_F(StructureAlignmentTest, VerticalSegmentsFollowTheHorizontalOnes) {
    HorSegmentStruct hor{};
    hor.structure = 1, hor.refLine = 3;
    ASSERT_EQ(s.QuObjHorSegment(5, 0, &c1, &c2, &hor, id), 2);
    VerSegmentStruct seg{};
    seg.structure = 1, seg.refLine = 3;
    // Operation 6 rewrites something that exists. With a horizontal part but no vertical one yet
    // it returns 0, and operation 5 must come first.
    EXPECT_EQ(s.QuObjVerSegment(6, 0, &c1, &c2, &seg, id), 0);
    seg.startStation = 0.0, seg.startZ = 10.0;
    ASSERT_EQ(s.QuObjVerSegment(5, 0, &c1, &c2, &seg, id), 2);
    EXPECT_EQ(s.QuObjVerSegment(5, 0, &c1, &c2, &seg, id), 0);
    // Vertical numbers start at 2 here and come back as written, so the sequence read is 0, 2, 3.
    seg.segment = 2, seg.endStation = 40.0, seg.endZ = 12.0, seg.radius = 3000.0;
    ASSERT_EQ(s.QuObjVerSegment(25, 0, &c1, &c2, &seg, id), 1);
    seg.segment = 3, seg.endStation = 80.0, seg.endZ = 11.5, seg.radius = 0.0;
    ASSERT_EQ(s.QuObjVerSegment(25, 0, &c1, &c2, &seg, id), 1);

    VerSegmentStruct back{};
    back.structure = 1, back.refLine = 3;
    ASSERT_EQ(s.QuObjVerSegment(0, 0, &c1, &c2, &back, id), 1);
    EXPECT_EQ(back.endStation, 0.0);
    EXPECT_EQ(back.endZ, 10.0);
    EXPECT_EQ(back.segment, 0);
    EXPECT_EQ(back.radius, 0.0);
    ASSERT_EQ(s.QuObjVerSegment(20, 0, &c1, &c2, &back, id), 1);
    EXPECT_EQ(back.startStation, 0.0);
    EXPECT_EQ(back.startZ, 10.0);
    EXPECT_EQ(back.endStation, 40.0);
    EXPECT_EQ(back.endZ, 12.0);
    EXPECT_EQ(back.radius, 3000.0);
    EXPECT_EQ(back.segment, 2);
    ASSERT_EQ(s.QuObjVerSegment(20, 0, &c1, &c2, &back, id), 1);
    // The start is again the previous end: 40 was stored as the end of segment 2.
    EXPECT_EQ(back.startStation, 40.0);
    EXPECT_EQ(back.endStation, 80.0);
    EXPECT_EQ(back.endZ, 11.5);
    EXPECT_EQ(back.radius, 0.0);
    EXPECT_EQ(back.segment, 3);
    EXPECT_EQ(s.QuObjVerSegment(20, 0, &c1, &c2, &back, id), 0);
    // The horizontal part is still there; deleting the vertical alignment takes the whole line.
    ASSERT_EQ(s.QuObjHorSegment(0, 0, &c1, &c2, &hor, id), 1);
    EXPECT_EQ(s.QuObjVerSegment(99, 0, &c1, &c2, &seg, id), 1);
    EXPECT_EQ(s.QuObjHorSegment(0, 0, &c1, &c2, &hor, id), 0);
    EXPECT_EQ(s.QuObjVerSegment(99, 0, &c1, &c2, &seg, id), 0);
    EXPECT_EQ(Error(), 0);
}

TEST_F(StructureAlignmentTest, VerticalPartOfARoadLineByIdentifierIsItsProfile) {
    std::strcpy(id, "RV13");
    VerSegmentStruct seg{};
    // With address mode 1 the struct's keys stay 0 and `RV13` alone names the line.
    EXPECT_EQ(s.QuObjVerSegment(6, 1, &c1, &c2, &seg, id), 0);
    seg.startStation = 5.0, seg.startZ = 20.0;
    ASSERT_EQ(s.QuObjVerSegment(5, 1, &c1, &c2, &seg, id), 2);
    EXPECT_EQ(s.QuObjVerSegment(5, 1, &c1, &c2, &seg, id), 0);
    // A nonzero segment number is passed on purpose, so that the 0 read back shows it is not kept
    // for a profile.
    seg.segment = 4, seg.endStation = 65.0, seg.endZ = 21.5, seg.radius = 1500.0;
    ASSERT_EQ(s.QuObjVerSegment(25, 1, &c1, &c2, &seg, id), 1);
    VerSegmentStruct back{};
    ASSERT_EQ(s.QuObjVerSegment(0, 1, &c1, &c2, &back, id), 1);
    EXPECT_EQ(back.endStation, 5.0);
    EXPECT_EQ(back.endZ, 20.0);
    ASSERT_EQ(s.QuObjVerSegment(20, 1, &c1, &c2, &back, id), 1);
    EXPECT_EQ(back.endStation, 65.0);
    EXPECT_EQ(back.endZ, 21.5);
    EXPECT_EQ(back.radius, 1500.0);
    // A profile value has no element code.
    EXPECT_EQ(back.segment, 0);
    EXPECT_EQ(s.QuObjVerSegment(20, 1, &c1, &c2, &back, id), 0);
    EXPECT_EQ(Error(), 0);
}

TEST_F(StructureAlignmentTest, CoordinatePointsKeepTheirHeight) {
    const double z[] = {101.25, 102.5, 99.75};
    for (int i = 0; i < 3; ++i) {
        CoordStruct c{};
        c.structure = 1, c.refLine = 3, c.point = 10 + i, c.pointType = 1;
        c.station = 20.0 * i, c.x = 1000.0 + i, c.y = 2000.5 - i, c.z = z[i];
        // The first point creates the object and returns 2; the other two are appended and return
        // 1.
        ASSERT_EQ(s.QuObjCoord(i == 0 ? 5 : 25, &c1, &c2, &c), i == 0 ? 2 : 1);
    }
    CoordStruct back{};
    back.structure = 1, back.refLine = 3;
    for (int i = 0; i < 3; ++i) {
        ASSERT_EQ(s.QuObjCoord(i == 0 ? 0 : 20, &c1, &c2, &back), 1) << i;
        EXPECT_EQ(back.point, 10 + i);
        // The type is not returned as written: all three points went in with 1, but those after
        // the first read back as 2.
        EXPECT_EQ(back.pointType, i == 0 ? 1 : 2);
        EXPECT_EQ(back.station, 20.0 * i);
        EXPECT_EQ(back.x, 1000.0 + i);
        EXPECT_EQ(back.y, 2000.5 - i);
        EXPECT_EQ(back.z, z[i]);
    }
    EXPECT_EQ(s.QuObjCoord(20, &c1, &c2, &back), 0);
    // Rewritten from its first point.
    CoordStruct first{};
    first.structure = 1, first.refLine = 3, first.point = 10, first.z = 55.5;
    // On an existing line operation 6 returns 3, where operation 5 would be refused. The first
    // height then reads 55.5 instead of 101.25.
    ASSERT_EQ(s.QuObjCoord(6, &c1, &c2, &first), 3);
    ASSERT_EQ(s.QuObjCoord(0, &c1, &c2, &back), 1);
    EXPECT_EQ(back.z, 55.5);
    EXPECT_EQ(s.QuObjCoord(99, &c1, &c2, &back), 1);
    EXPECT_EQ(s.QuObjCoord(0, &c1, &c2, &back), 0);
    EXPECT_EQ(Error(), 0);
}

TEST_F(StructureAlignmentTest, RoadLinesSteppedByIdentifierAndByStructure) {
    // Two road lines written by identifier, two reference lines of structure 1 by their keys.
    for (const char* name : {"RV7", "RV13"}) {
        HorSegmentStruct seg{};
        seg.startStation = 5.0, seg.startX = 10.0, seg.startY = 20.0;
        std::strcpy(id, name);
        ASSERT_EQ(s.QuObjHorSegment(5, 1, &c1, &c2, &seg, id), 2) << name;
    }
    for (int line : {4, 2}) {
        HorSegmentStruct seg{};
        seg.structure = 1, seg.refLine = line;
        ASSERT_EQ(s.QuObjHorSegment(5, 0, &c1, &c2, &seg, id), 2);
    }
    std::vector<std::string> names;
    HorSegmentStruct seg{};
    // Earlier calls left an identifier in the buffer; clearing it starts the walk from an empty
    // one.
    std::memset(id, 0, sizeof id);
    // Operation 1 fetches the first line and 2 each following one. The size test ends the loop at
    // ten names, and the filter leaves out identifiers such as the `_Cop` ones.
    for (int op = 1; s.QuObjHorSegment(op, 1, &c1, &c2, &seg, id) == 1 && names.size() < 10; op = 2)
        if (id[0] == 'R') names.push_back(std::string(id, 24));
    // Names come back padded with blanks to 24 characters and in character order, so `RV13`
    // precedes `RV7` although it was written later.
    EXPECT_EQ(names, (std::vector<std::string>{"RV13" + std::string(20, ' '), "RV7" + std::string(21, ' ')}));
    // `seg` began zeroed, so these values came from the base, and the call that ended the loop
    // left them in place.
    EXPECT_EQ(seg.startStation, 5.0);
    EXPECT_EQ(seg.startY, 20.0);
    // Backwards from the last, by the structure's keys.
    std::vector<int> lines;
    seg = HorSegmentStruct{};
    seg.structure = 1;
    // Operation 4 fetches the last line and 3 steps back. Lines were written as 4, then 2;
    // reversing that order would give 2, 4, so the expected 4, 2 shows that the key decides.
    for (int op = 4; s.QuObjHorSegment(op, 0, &c1, &c2, &seg, id) == 1 && lines.size() < 10; op = 3)
        lines.push_back(seg.refLine);
    EXPECT_EQ(lines, (std::vector<int>{4, 2}));
    // Deleting by identifier, and the type-50 object by its keys.
    std::strcpy(id, "RV7");
    EXPECT_EQ(s.QuObjHorSegment(99, 1, &c1, &c2, &seg, id), 1);
    EXPECT_EQ(s.QuObjHorSegment(0, 1, &c1, &c2, &seg, id), 0);
    seg.structure = 1, seg.refLine = 4;
    EXPECT_EQ(s.QuObjHorSegment(99, 0, &c1, &c2, &seg, id), 1);
    EXPECT_EQ(s.QuObjHorSegment(0, 0, &c1, &c2, &seg, id), 0);
    seg.refLine = 2;
    EXPECT_EQ(s.QuObjHorSegment(0, 0, &c1, &c2, &seg, id), 1);
    EXPECT_EQ(Error(), 0);
}

}  // namespace
