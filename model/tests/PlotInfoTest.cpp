// The stored plot descriptions and the plot data record: each typed setter and getter on its own
// type and on every other, the whole payload in and out, and the traffic-position match.
#include <gtest/gtest.h>

#include "model/PlotData.h"
#include "model/PlotInfo.h"

namespace {

// Each typed setter of a stored plot description, with the getter that checks its payload.
struct PlotInfoRow {
    // Record type that the row's setter and getter belong to. The cross test compares it with the
    // type of another row to decide whether a call must answer 1 or 0.
    int type;
    int (*set)(CPlotInfo&);
    // 1 when the getter answers with the payload the setter wrote, 0 when it refuses, -1 when it
    // answers with something else.
    int (*get)(const CPlotInfo&);
};

// A refusal gives 0 whatever the comparison says. An accepted call with a wrong field gives -1,
// which differs from both answers the cross test expects and so fails in either case.
int Answer(int got, bool same) { return got ? (same ? 1 : -1) : 0; }

// In the cells the tests read, the two tables hold different numbers, so swapped tables show up:
// [2][1] is 8 here and 2 in kMin, [5][2] is 3 here and 6 there. Cell [1][1] is 5 in both and would
// prove nothing.
const int kMax[6][3] = {{1, 2, 3}, {4, 5, 6}, {7, 8, 9}, {1, 1, 1}, {2, 2, 2}, {3, 3, 3}};
const int kMin[6][3] = {{9, 8, 7}, {6, 5, 4}, {3, 2, 1}, {4, 4, 4}, {5, 5, 5}, {6, 6, 6}};

// The lambdas capture nothing, which lets them convert to the plain function pointers of the row.
// Doubles such as 7.854 are compared with ==, so a record has to hand back the stored value
// without doing arithmetic on it.
const PlotInfoRow kPlotInfos[] = {
    {1, [](CPlotInfo& p) { return p.SetDisplaceInfo(3, 8, 0.25); },
     [](const CPlotInfo& p) {
         int a = 0, b = 0;
         double d = 0;
         const int got = p.GetDisplaceInfo(&a, &b, &d);
         return Answer(got, a == 3 && b == 8 && d == 0.25);
     }},
    {2, [](CPlotInfo& p) { return p.SetSectForceInfo(kMax, kMin); },
     [](const CPlotInfo& p) {
         int mx[6][3] = {}, mn[6][3] = {};
         const int got = p.GetSectForceInfo(mx, mn);
         return Answer(got, mx[2][1] == 8 && mn[5][2] == 6 && mn[0][0] == 9);
     }},
    {5, [](CPlotInfo& p) { return p.SetRefLineInfo(2, 10.0, 250.0); },
     [](const CPlotInfo& p) {
         int a = 0;
         double lo = 0, hi = 0;
         const int got = p.GetRefLineInfo(&a, &lo, &hi);
         return Answer(got, a == 2 && lo == 10.0 && hi == 250.0);
     }},
    {6, [](CPlotInfo& p) { return p.SetTrafPosInfo(20, 1, 3, 0.5, 4); },
     [](const CPlotInfo& p) {
         int a = 0, b = 0, c = 0, d = 0;
         double x = 0;
         const int got = p.GetTrafPosInfo(&a, &b, &c, &x, &d);
         return Answer(got, a == 20 && b == 1 && c == 3 && x == 0.5 && d == 4);
     }},
    {7, [](CPlotInfo& p) { return p.SetEigenModeInfo(1, 2, 7.854); },
     [](const CPlotInfo& p) {
         int a = 0, b = 0;
         double f = 0;
         const int got = p.GetEigenModeInfo(&a, &b, &f);
         return Answer(got, a == 1 && b == 2 && f == 7.854);
     }},
    {9, [](CPlotInfo& p) { return p.SetTendonInfo(12); },
     [](const CPlotInfo& p) {
         int a = 0;
         const int got = p.GetTendonInfo(&a);
         return Answer(got, a == 12);
     }},
    {10, [](CPlotInfo& p) { return p.SetBucklingModeInfo(1, 3, 2.5); },
     [](const CPlotInfo& p) {
         int a = 0, b = 0;
         double v = 0;
         const int got = p.GetBucklingModeInfo(&a, &b, &v);
         return Answer(got, a == 1 && b == 3 && v == 2.5);
     }},
    {11, [](CPlotInfo& p) { return p.SetDesResInfo(0, 4, 0); },
     [](const CPlotInfo& p) {
         int a = 0, b = 0, c = 0;
         const int got = p.GetDesResInfo(&a, &b, &c);
         return Answer(got, a == 0 && b == 4 && c == 0);
     }},
};

// Every value of a record is 0.
bool AllZero(const CPlotInfo& p) {
    // The arrays are not initialised, so GetAllValues has to write all 10 ints, all 10 doubles and
    // both 6 by 3 tables before the loops read them.
    int ints[10], mx[6][3], mn[6][3];
    double doubles[10];
    p.GetAllValues(ints, doubles, mx, mn);
    for (int i = 0; i < 10; ++i)
        if (ints[i] != 0 || doubles[i] != 0.0) return false;
    for (int c = 0; c < 6; ++c)
        for (int k = 0; k < 3; ++k)
            if (mx[c][k] != 0 || mn[c][k] != 0) return false;
    return true;
}

// Eight rows against eight record types make 64 pairs: 8 must succeed, and the other 56 must be
// refused by setter and getter alike.
TEST(PlotInfo, EachTypedSetterWorksOnItsOwnTypeOnly) {
    for (const PlotInfoRow& setter : kPlotInfos)
        for (const PlotInfoRow& record : kPlotInfos) {
            SCOPED_TRACE(::testing::Message() << "setter of type " << setter.type << " on type " << record.type);
            // A fresh record for each pair, because a payload left by an earlier setter would make
            // AllZero fail after a refusal.
            CPlotInfo p(record.type);
            const bool own = setter.type == record.type;
            EXPECT_EQ(setter.set(p), own ? 1 : 0);
            EXPECT_EQ(setter.get(p), own ? 1 : 0);
            if (!own) {
                EXPECT_TRUE(AllZero(p)) << "a refused setter changes nothing";
            }
            EXPECT_EQ(p.GetPlotInfoType(), record.type);
        }
}

TEST(PlotInfo, ModesWithoutTheirValueAndPayloadOfAnyType) {
    CPlotInfo eigen(CPlotInfo::kEigenMode), buckling(CPlotInfo::kBucklingMode);
    eigen.SetEigenModeInfo(1, 2, 7.854);
    buckling.SetBucklingModeInfo(4, 5, 2.5);
    int a = 0, b = 0;
    // The value pointer may be null: the call still answers 1 and fills both numbers, so a caller
    // who wants just the mode needs no double.
    EXPECT_EQ(eigen.GetEigenModeInfo(&a, &b, nullptr), 1);
    EXPECT_EQ(a, 1);
    EXPECT_EQ(b, 2);
    EXPECT_EQ(buckling.GetBucklingModeInfo(&a, &b, nullptr), 1);
    EXPECT_EQ(a, 4);
    EXPECT_EQ(b, 5);

    // A section-force selection stored whole on a reference-line record stays out of reach of
    // the typed getter, and comes back whole.
    CPlotInfo refLine(CPlotInfo::kRefLine);
    const int ints[10] = {1, 2, 3, 4, 5, 6, 7, 8, 9, 10};
    const double doubles[10] = {0.5, 1.5, 2.5, 3.5, 4.5, 5.5, 6.5, 7.5, 8.5, 9.5};
    refLine.SetAllValues(ints, doubles, kMax, kMin);
    // Zeroed first, so that the refused call below can be seen to leave mx[0][0] at 0 although the
    // record holds 1 there.
    int mx[6][3] = {}, mn[6][3] = {};
    EXPECT_EQ(refLine.GetSectForceInfo(mx, mn), 0);
    EXPECT_EQ(mx[0][0], 0);
    int ints2[10];
    double doubles2[10];
    refLine.GetAllValues(ints2, doubles2, mx, mn);
    EXPECT_EQ(ints2[9], 10);
    EXPECT_EQ(doubles2[9], 9.5);
    EXPECT_EQ(mx[1][2], 6);
    EXPECT_EQ(mn[1][2], 4);
    // The typed getter reads the slots that SetAllValues filled: its int comes from ints[0], which
    // is 1, and its upper bound from doubles[1], which is 1.5. Moving a typed value to another
    // slot would change what a payload stored whole means.
    CPlotInfo copy(refLine);
    EXPECT_EQ(copy.GetRefLineInfo(&a, &doubles2[0], &doubles2[1]), 1);
    EXPECT_EQ(a, 1);
    EXPECT_EQ(doubles2[1], 1.5);
}

TEST(PlotInfo, TrafficPositionBoundaryIsTheDifferenceOfTheDoubles) {
    // "Strictly below 0.0001" is taken on the doubles: 0.2501 - 0.25 is 0.0000999999999999889, so
    // a position one ten-thousandth away in decimal still matches; 0.25011 does not.
    CPlotInfo p(CPlotInfo::kTrafPos);
    // The record holds element 3 at 0.25. 0.25009 is 0.00009 away and matches; 0.24989 is 0.00011
    // away on the lower side and does not, so the distance counts in both directions. The element
    // must be equal too: element 4 at exactly 0.25 is refused.
    p.SetTrafPosInfo(20, 1, 3, 0.25, 4);
    EXPECT_EQ(p.IsMatchingtTrafPos(3, 0.25009), 1);
    // Checks the arithmetic that the next expectation rests on.
    EXPECT_LT(0.2501 - 0.25, 0.0001);
    EXPECT_EQ(p.IsMatchingtTrafPos(3, 0.2501), 1);
    EXPECT_EQ(p.IsMatchingtTrafPos(3, 0.25011), 0);
    EXPECT_EQ(p.IsMatchingtTrafPos(3, 0.24989), 0);
    EXPECT_EQ(p.IsMatchingtTrafPos(4, 0.25), 0);
}

TEST(PlotData, TypedSettersAndTheWholePayload) {
    CPlotData wind(CPlotData::kWindFact);
    EXPECT_EQ(wind.SetWindFactPlotData(1, 0, 1, 1, 7, 1.5, 2.0), 1);
    int first[10], second[10];
    double doubles[10];
    // The first four arguments land in first[0] to first[3]. The fifth, 7, goes to second[0] and
    // leaves first[4] at 0, while the two factors fill doubles[0] and doubles[1].
    wind.GetAllValues(first, second, doubles);
    EXPECT_EQ(first[0], 1);
    EXPECT_EQ(first[1], 0);
    EXPECT_EQ(first[2], 1);
    EXPECT_EQ(first[3], 1);
    EXPECT_EQ(first[4], 0);
    EXPECT_EQ(second[0], 7);
    EXPECT_EQ(doubles[0], 1.5);
    EXPECT_EQ(doubles[1], 2.0);

    // The other setters refuse this record and leave it as it was; each works on its own type.
    EXPECT_EQ(wind.SetMassPlotData(9, 9, 9, 9, 9.0, 9.0), 0);
    EXPECT_EQ(wind.SetSectGeomPlotData(9, 9), 0);
    int s = 0, z = 0, v = 0, sc = 0, t = 0;
    double tf = 0.0, vf = 0.0;
    EXPECT_EQ(wind.GetMassPlotData(&s, &z, &v, &sc, &tf, &vf), 0);
    // An assertion rather than an expectation, since the values read below mean something only
    // after a successful get.
    ASSERT_EQ(wind.GetWindFactPlotData(&s, &z, &v, &sc, &t, &tf, &vf), 1);
    EXPECT_EQ(s, 1);
    EXPECT_EQ(t, 7);
    EXPECT_EQ(vf, 2.0);

    CPlotData mass(CPlotData::kMass), geom(CPlotData::kSectGeom), none;
    // A record built without a type has type 0 and refuses the mass setter, so the type has to be
    // given at construction before such data can be stored.
    EXPECT_EQ(none.GetPlotDataType(), 0);
    EXPECT_EQ(none.SetMassPlotData(1, 1, 1, 1, 1.0, 1.0), 0);
    EXPECT_EQ(mass.SetMassPlotData(1, 0, 1, 0, 1.25, 0.75), 1);
    ASSERT_EQ(mass.GetMassPlotData(&s, &z, &v, &sc, &tf, &vf), 1);
    EXPECT_EQ(v, 1);
    EXPECT_EQ(tf, 1.25);
    EXPECT_EQ(geom.SetSectGeomPlotData(1, 0), 1);
    CPlotData copy(geom);
    ASSERT_EQ(copy.GetSectGeomPlotData(&s, &z), 1);
    EXPECT_EQ(s, 1);
    EXPECT_EQ(z, 0);
}

}  // namespace
