// Section points of a polyline: the table of the current polyline, finding by key with its
// tolerance, appending, inserting in key order, rewriting and removing points.
#include <gtest/gtest.h>

#include <cstring>
#include <vector>

#include "database/StructureObjects.h"
#include "database/tests/BaseTestSupport.h"

using namespace base_test;

namespace {

class StructurePolyLineTest : public NewBaseTest<CqStructure> {
protected:
    void SetUp() override {
        NewBaseTest<CqStructure>::SetUp();
        line.structure = 1, line.key2 = 2, line.key3 = 12.5, line.key4 = 3;
        ASSERT_EQ(s.QuObjPolyLine(5, nullptr, &c1, &c2, &line), 1);
    }
    SectPointStruct Point(double key, char fill = 0x41) {
        SectPointStruct p{};
        std::memset(&p, fill, sizeof p);
        p.structure = line.structure, p.key2 = line.key2, p.key3 = line.key3, p.key4 = line.key4;
        p.pointKey = key;
        return p;
    }
    int Op(int op, SectPointStruct p) { return s.QuPointSectPolyLine(op, &c1, &c2, &p); }
    // The key of the current point's section point (-1 when it has none).
    double CurrentKey() {
        SectPointStruct p{};
        if (!s.QuFindFixedPtAttr(240)) return -1;
        s.QuAttrSectPoint(0, &p);
        return p.pointKey;
    }
    // The keys of the points op 1 and then op 2 reach.
    std::vector<double> Keys() {
        std::vector<double> keys;
        SectPointStruct p = Point(0);
        for (int op = 1; s.QuPointSectPolyLine(op, &c1, &c2, &p) == 1 && keys.size() < 1000; op = 2)
            keys.push_back(p.pointKey);
        return keys;
    }
    CqStructure& s = z;
    long c1 = 1, c2 = 7001;
    PolyLineStruct line{};
};

TEST_F(StructurePolyLineTest, FindsByKeyWithinItsTolerance) {
    for (double k : {1.0, 2.0, 3.0}) ASSERT_EQ(Op(5, Point(k)), 1);
    const struct {
        int mode;
        double key;
        int answer;
        double current;
    } cases[] = {
        {0, 2.000005, 1, 2.0}, {0, 2.5, -1, 3.0}, {0, 0.5, -1, 1.0}, {0, 4.0, 0, 0},
        {1, 0, 1, 1.0},        {4, 0, 1, 3.0},    {3, 0, 1, 2.0},    {2, 0, 1, 3.0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "mode " << c.mode << " key " << c.key);
        EXPECT_EQ(s.QuFindPointInCurrentPolyLine(c.mode, c.key), c.answer);
        if (c.answer != 0) {
            EXPECT_EQ(CurrentKey(), c.current);
        }
    }
    EXPECT_EQ(s.QuFindPointInCurrentPolyLine(2, 0), 0);
    EXPECT_EQ(Error(), 0);
}

TEST_F(StructurePolyLineTest, WritesRewritesAndRemovesPoints) {
    for (double k : {1.0, 2.0, 3.0}) ASSERT_EQ(Op(5, Point(k)), 1);
    EXPECT_EQ(Op(5, Point(2.0)), 0);
    // A key not in the table is no point to rewrite, even with a greater one after it.
    EXPECT_EQ(Op(6, Point(1.5)), 0);
    // The point with the key is rewritten, no other.
    EXPECT_EQ(Op(6, Point(3.0, 0x42)), 1);
    SectPointStruct back = Point(3.0, 0);
    ASSERT_EQ(Op(0, back), 1);
    ASSERT_EQ(s.QuPointSectPolyLine(0, &c1, &c2, &back), 1);
    EXPECT_EQ(back.pointKey, 3.0);
    EXPECT_EQ(static_cast<unsigned char>(reinterpret_cast<char*>(&back)[40]), 0x42);
    // Bytes 94-95 carry nothing and read back zero.
    EXPECT_EQ(reinterpret_cast<char*>(&back)[94], 0);
    EXPECT_EQ(reinterpret_cast<char*>(&back)[95], 0);
    EXPECT_EQ(reinterpret_cast<char*>(&back)[96], 0x42);
    back = Point(1.0, 0);
    ASSERT_EQ(s.QuPointSectPolyLine(0, &c1, &c2, &back), 1);
    EXPECT_EQ(reinterpret_cast<char*>(&back)[40], 0x41);

    EXPECT_EQ(Op(99, Point(2.0)), 1);
    EXPECT_NE(s.QuFindPointInCurrentPolyLine(0, 2.0), 1);
    EXPECT_EQ(Op(99, Point(2.0)), 0);
    EXPECT_EQ(Keys(), (std::vector<double>{1.0, 3.0}));
    // Read again from the base, the points come in chain order.
    ASSERT_EQ(s.QuObjPolyLine(0, nullptr, &c1, &c2, &line), 1);
    EXPECT_EQ(Keys(), (std::vector<double>{1.0, 3.0}));
    EXPECT_EQ(Error(), 0);
}

TEST_F(StructurePolyLineTest, InsertsInKeyOrder) {
    for (double k : {1.0, 3.0}) ASSERT_EQ(Op(5, Point(k)), 1);
    ASSERT_EQ(s.QuFindPointInCurrentPolyLine(0, 3.0), 1);
    SectPointStruct p = Point(2.0);
    EXPECT_EQ(s.QuWritePointInCurrentPolyLine(7, &p), 1);
    EXPECT_EQ(CurrentKey(), 2.0);
    EXPECT_EQ(Keys(), (std::vector<double>{1.0, 2.0, 3.0}));
    // The chain took it before the point that was current: read back, the order stays.
    ASSERT_EQ(s.QuObjPolyLine(0, nullptr, &c1, &c2, &line), 1);
    EXPECT_EQ(Keys(), (std::vector<double>{1.0, 2.0, 3.0}));
    // After a load, chain rewrites start at the first point and go on in chain order.
    for (double k : {11.0, 12.0, 13.0}) {
        SectPointStruct r = Point(k);
        EXPECT_EQ(s.QuWritePointInCurrentPolyLine(6, &r), 1);
    }
    SectPointStruct r = Point(14.0);
    EXPECT_EQ(s.QuWritePointInCurrentPolyLine(6, &r), 0);
    ASSERT_EQ(s.QuObjPolyLine(0, nullptr, &c1, &c2, &line), 1);
    EXPECT_EQ(Keys(), (std::vector<double>{11.0, 12.0, 13.0}));
    EXPECT_EQ(Error(), 0);
}

TEST_F(StructurePolyLineTest, PointsOfAnotherPolyLineAreRefused) {
    ASSERT_EQ(Op(5, Point(1.0)), 1);
    SectPointStruct other = Point(2.0);
    other.key3 = 12.0;
    EXPECT_EQ(Op(5, other), 0);
    EXPECT_EQ(Op(0, other), 0);
    // Deleting the polyline empties the table: no point is current any more.
    ASSERT_EQ(s.QuObjPolyLine(99, nullptr, &c1, &c2, &line), 1);
    EXPECT_EQ(Op(0, Point(1.0)), 0);
    EXPECT_EQ(Op(5, Point(1.0)), 0);
}

TEST_F(StructurePolyLineTest, SixHundredPointsRoundTrip) {
    std::vector<double> keys;
    for (int i = 0; i < 600; ++i) {
        SectPointStruct p = Point(0.25 * i, static_cast<char>(i % 100));
        ASSERT_EQ(Op(5, p), 1) << i;
        keys.push_back(p.pointKey);
    }
    // Another object in between: the point operations find their polyline again.
    NodeStruct node{};
    node.structure = 1, node.key2 = 1;
    ASSERT_EQ(s.QuObjNode(5, nullptr, &c1, &c2, &node), 1);
    SectPointStruct back = Point(0.25 * 599, 0);
    ASSERT_EQ(s.QuPointSectPolyLine(0, &c1, &c2, &back), 1);
    SectPointStruct want = Point(0.25 * 599, 99);
    want.reserved1[94 - 32] = 0, want.reserved1[95 - 32] = 0;
    EXPECT_EQ(std::memcmp(&back, &want, sizeof back), 0);
    ASSERT_EQ(s.QuObjPolyLine(0, nullptr, &c1, &c2, &line), 1);
    EXPECT_EQ(Keys(), keys);
    EXPECT_EQ(Error(), 0);
}

}  // namespace
