// Masses: contribution by type and direction against hand values, and the element pointer rule.
#include <gtest/gtest.h>

#include "model/Element.h"
#include "model/Mass.h"
#include "model/Structure.h"

namespace {
// Marks outputs that CalcMass leaves alone, since the masses used here cannot give -99. CalcMass
// fills three masses and three rotational masses: type 3 gives value times element length, type 4
// the value as mass, type 5 the value as rotational mass. Direction 0 serves all three axes, and 1
// to 3 a single one.
constexpr double kUnset = -99.0;
}

TEST(MassTest, ContributionByTypeAndDirection) {
    CStructure s(2);
    CElement element(1);
    element.SetLength(5.0);
    struct Row {
        int type, direction;
        double value;
        double expected[6];  // mx, my, mz, rx, ry, rz; kUnset = not written
    };
    // A chosen axis gets both its mass and its rotational mass, one of them 0, and the other axes
    // stay unwritten. Direction 3 of type 3 writes mz = 2.0 * 5.0 = 10 and rz = 0.
    const Row rows[] = {
        {3, 0, 2.0, {10.0, 10.0, 10.0, 0.0, 0.0, 0.0}},  // 2 ton/m on 5 m
        {3, 3, 2.0, {kUnset, kUnset, 10.0, kUnset, kUnset, 0.0}},
        {4, 1, 7.5, {7.5, kUnset, kUnset, 0.0, kUnset, kUnset}},
        {5, 2, 7.0, {kUnset, 0.0, kUnset, kUnset, 7.0, kUnset}},
        {5, 0, 3.0, {0.0, 0.0, 0.0, 3.0, 3.0, 3.0}},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(testing::Message() << "type " << row.type << " direction " << row.direction);
        CMass mass(&element, row.type, row.direction, row.value, 1.0);
        double out[6] = {kUnset, kUnset, kUnset, kUnset, kUnset, kUnset};
        ASSERT_EQ(mass.CalcMass(&out[0], &out[1], &out[2], &out[3], &out[4], &out[5], &s), 1);
        for (int i = 0; i < 6; ++i) EXPECT_DOUBLE_EQ(out[i], row.expected[i]) << "output " << i;
    }
}

TEST(MassTest, NoElementUnknownTypeOrDirectionWritesNothing) {
    CStructure s(2);
    CElement element(1);
    element.SetLength(5.0);
    // One obstacle each: a mass that knows its element by number only, a type without a
    // contribution, and a direction just past 3.
    const CMass cases[] = {CMass(1, 3, 0, 2.0, 0.0), CMass(&element, 2, 0, 2.0, 0.0),
                           CMass(&element, 3, 4, 2.0, 0.0)};
    for (const CMass& mass : cases) {
        double out[6] = {kUnset, kUnset, kUnset, kUnset, kUnset, kUnset};
        EXPECT_EQ(mass.CalcMass(&out[0], &out[1], &out[2], &out[3], &out[4], &out[5], &s), 0);
        for (double v : out) EXPECT_EQ(v, kUnset);
    }
    // This mass would count with a structure; the null pointer alone makes the call return 0.
    CMass mass(&element, 3, 0, 2.0, 0.0);
    double out[6];
    EXPECT_EQ(mass.CalcMass(&out[0], &out[1], &out[2], &out[3], &out[4], &out[5], nullptr), 0);
}

TEST(MassTest, RenumberedMassHidesItsElementButStillCalculates) {
    CStructure s(2);
    CElement element(6);
    element.SetLength(4.0);
    CMass mass(&element, 3, 1, 1.5, 0.0);
    EXPECT_EQ(mass.GetElementNo(), 6);
    EXPECT_EQ(mass.GetElementPtr(), &element);
    mass.SetElementNo(7);
    EXPECT_EQ(mass.GetElementPtr(), nullptr);
    double mx = 0, my = 0, mz = 0, rx = 0, ry = 0, rz = 0;
    // GetElementPtr hides the element, yet CalcMass still uses the one it was built with: 1.5 *
    // 4.0 = 6.0.
    EXPECT_EQ(mass.CalcMass(&mx, &my, &mz, &rx, &ry, &rz, &s), 1);
    EXPECT_DOUBLE_EQ(mx, 6.0);

    CMass fromNull(static_cast<CElement*>(nullptr), 4, 0, 1.0, 2.0);
    EXPECT_EQ(fromNull.GetElementNo(), 0);
    int no, type, direction;
    double v1, v2;
    mass.GetMassData(&no, &type, &direction, &v1, &v2);
    EXPECT_EQ(no, 7);
    EXPECT_EQ(type, 3);
    EXPECT_EQ(direction, 1);
    EXPECT_DOUBLE_EQ(v1, 1.5);
}

TEST(MassTest, LabelsByType) {
    EXPECT_STREQ(CMass(1, 1, 0, 0, 0).GetLabelFormat(), "m = %.1f ton/m3");
    EXPECT_STREQ(CMass(1, 3, 0, 0, 0).GetLabelFormat(), "m = %.1f ton/m");
    EXPECT_STREQ(CMass(1, 4, 0, 0, 0).GetLabelFormat(), "M = %.1f ton");
    EXPECT_STREQ(CMass(1, 5, 0, 0, 0).GetLabelFormat(), "RM = %.1f ton*m2");
    // Type 2 gets an empty format, not a null pointer; EXPECT_STREQ tells the two apart.
    EXPECT_STREQ(CMass(1, 2, 0, 0, 0).GetLabelFormat(), "");
}
