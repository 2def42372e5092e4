// Road lines in a base (horizontal elements, vertical elements, profile), the points of a
// clothoid at whole steps, the power routines and the terrain height from the nearest points.
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <vector>

#include "database/tests/BaseTestSupport.h"
#include "geometry/tests/ClothoidOracle.h"

using namespace base_test;

namespace {

// Value words of an attribute from whole numbers and doubles in stored order.
struct Words {
    std::vector<int32_t> w;
    Words& I(int32_t v) {
        w.push_back(v);
        return *this;
    }
    Words& D(double v) {
        int32_t two[2];
        std::memcpy(two, &v, 8);
        w.insert(w.end(), two, two + 2);
        return *this;
    }
};

// One element of a horizontal alignment as qhghor takes and gives it.
struct Element {
    int code;
    double station, first, second, r1, r2, a;
};

// One point of a stored chain: its height and its attributes (type, value words).
struct StoredPoint {
    double height;
    std::vector<std::pair<int, std::vector<int32_t>>> attributes;
};

class RoadLineTest : public NewBaseTest<> {
protected:
    void SetUp() override {
        NewBaseTest::SetUp();
        float size = 50.0f;
        int flag = 0;
        ASSERT_EQ(z.quirut(&size, &flag), 0);
    }
    // qhghor with one element; the answer, and *end.
    int Hor(int mode, const char* id, Element el, int* end, int code1 = 3, int code2 = 7) {
        char name[25] = {};
        std::strncpy(name, id, 24);
        return z.qhghor(mode, name, &code2, &code1, &el.first, &el.second, &el.code, &el.station, &el.r1, &el.r2, &el.a,
                        end);
    }
    // Reads the current road line's elements (mode 5, then 6 until *end is -1).
    std::vector<Element> ReadElements(std::vector<int>* ends = nullptr) {
        std::vector<Element> out;
        char id[25] = {};
        int c1 = 0, c2 = 0, end = 0;
        for (int mode = 5; end != -1 && out.size() < 20; mode = 6) {
            Element el{};
            EXPECT_EQ(
                z.qhghor(mode, id, &c2, &c1, &el.first, &el.second, &el.code, &el.station, &el.r1, &el.r2, &el.a, &end),
                0);
            out.push_back(el);
            if (ends) ends->push_back(end);
        }
        return out;
    }
    // The points of the current object with their attributes.
    std::vector<StoredPoint> Points() {
        std::vector<StoredPoint> out;
        double n = 0, e = 0, h = 0;
        int end = 0;
        for (int r = z.qufipk(&n, &e, &h, &end); r == 0; r = z.qunxpk(&n, &e, &h, &end)) {
            StoredPoint p{h, {}};
            int state = -1, type = 0;
            for (z.qufdyn(2, &state, &type); state >= 0; z.qufdyn(3, &state, &type)) {
                const int words = CvZintra::AttributeLength(type);
                p.attributes.push_back({type, std::vector<int32_t>(z.AttributeBuffer(), z.AttributeBuffer() + words)});
                if (state == 0) break;
            }
            out.push_back(p);
            if (end) break;
        }
        return out;
    }
    int Kind(const char* id) {
        if (!z.QuFindAndReadObjectWithID(id)) return -1;
        return z.qltype();
    }
    int Objects() {
        int count = 0;
        z.quanhp(&count);
        return count;
    }
    // The series end of a clothoid with A = 100 from a straight to R = 200 (L = 50), from (0, 0)
    // along the first axis.
    static std::array<double, 2> ClothoidEnd() {
        const double tau = 50.0 * 50.0 / (2 * 100.0 * 100.0);
        return {CvZintra::qlxklo(tau, 100), CvZintra::qlyklo(tau, 100)};
    }
    // "RV13": a line start, a clothoid and an arc.
    void WriteRV13(std::array<double, 2> arcEnd = {95.0, 30.0}) {
        const std::array<double, 2> c = ClothoidEnd();
        int end = 0;
        ASSERT_EQ(Hor(2, "RV13", {1, 0.0, 0.0, 0.0, 0, 0, 0}, &end), 0);
        ASSERT_EQ(Hor(3, "RV13", {2, 50.0, c[0], c[1], 0.0, 200.0, 100.0}, &end), 0);
        ASSERT_EQ(Hor(3, "RV13", {3, 100.0, arcEnd[0], arcEnd[1], 200.0, 200.0, 0.0}, &end), 0);
        EXPECT_EQ(end, 0);
    }
};

TEST_F(RoadLineTest, AnAlignmentIsWrittenAsPointsWithElementAndExactAttributes) {
    WriteRV13();
    EXPECT_EQ(Error(), 0);
    ASSERT_EQ(Kind("RV13"), 209);
    long c1 = 0, c2 = 0, kind = 0;
    char memid[25] = {};
    ASSERT_EQ(z.QuGetObjectWMemID(&c1, &c2, memid, &kind), 1);
    EXPECT_EQ(c1, 3);
    EXPECT_EQ(c2, 7);
    const std::array<double, 2> c = ClothoidEnd();
    const struct {
        int type;
        std::vector<int32_t> words;
        double first, second;
    } rows[] = {
        {10, Words().I(1).D(0.0).I(0).w, 0.0, 0.0},
        {3, Words().I(2).D(50.0).D(0.0).D(200.0).D(100.0).I(0).w, c[0], c[1]},
        {9, Words().I(3).D(100.0).D(200.0).I(1).I(0).w, 95.0, 30.0},
    };
    const std::vector<StoredPoint> points = Points();
    ASSERT_EQ(points.size(), 3u);
    for (size_t i = 0; i < 3; ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(points[i].height, -999999.0);
        ASSERT_EQ(points[i].attributes.size(), 2u);
        EXPECT_EQ(points[i].attributes[0].first, rows[i].type);
        EXPECT_EQ(points[i].attributes[0].second, rows[i].words);
        EXPECT_EQ(points[i].attributes[1].first, 294);
        EXPECT_EQ(points[i].attributes[1].second, Words().D(rows[i].first).D(rows[i].second).w);
    }
}

TEST_F(RoadLineTest, ReadingFindingRewritingAndDeleting) {
    WriteRV13();
    const std::array<double, 2> c = ClothoidEnd();
    int end = 0;
    // Found only by the whole identifier.
    ASSERT_EQ(Hor(1, "RV1", {}, &end), 0);
    EXPECT_EQ(end, -1);
    ASSERT_EQ(Hor(1, "RV13", {}, &end), 0);
    EXPECT_EQ(end, 0);
    std::vector<int> ends;
    std::vector<Element> read = ReadElements(&ends);
    ASSERT_EQ(read.size(), 3u);
    EXPECT_EQ(ends, (std::vector<int>{0, 0, -1}));
    const Element expected[] = {{1, 0.0, 0.0, 0.0, 0, 0, 0},
                                {2, 50.0, c[0], c[1], 0.0, 200.0, 100.0},
                                {3, 100.0, 95.0, 30.0, 200.0, 200.0, 0.0}};
    for (size_t i = 0; i < 3; ++i) {
        SCOPED_TRACE(i);
        // The exact coordinates, not the single-precision point.
        EXPECT_EQ(read[i].first, expected[i].first);
        EXPECT_EQ(read[i].second, expected[i].second);
        EXPECT_EQ(read[i].code, expected[i].code);
        EXPECT_EQ(read[i].station, expected[i].station);
        EXPECT_EQ(read[i].r1, expected[i].r1);
        EXPECT_EQ(read[i].r2, expected[i].r2);
        EXPECT_EQ(read[i].a, expected[i].a);
    }

    // Rewritten in place with the arc turned into a line: heights -999, attribute 9 replaced by 10.
    const int before = Objects();
    ASSERT_EQ(Hor(1, "RV13", {}, &end), 0);
    ASSERT_EQ(Hor(2, "RV13", {1, 0.0, 0.0, 0.0, 0, 0, 0}, &end, 4, 8), 0);
    ASSERT_EQ(Hor(3, "RV13", {2, 50.0, c[0], c[1], 0.0, 200.0, 100.0}, &end), 0);
    ASSERT_EQ(Hor(3, "RV13", {3, 100.0, 99.0, 31.0, 0.0, 0.0, 0.0}, &end), 0);
    EXPECT_EQ(Objects(), before);
    ASSERT_EQ(Kind("RV13"), 209);
    EXPECT_EQ(z.HeadImage()[0], 4);
    const std::vector<StoredPoint> points = Points();
    ASSERT_EQ(points.size(), 3u);
    for (const StoredPoint& p : points) EXPECT_EQ(p.height, -999.0);
    ASSERT_EQ(points[2].attributes.size(), 2u);
    EXPECT_EQ(points[2].attributes[0].first, 294);
    EXPECT_EQ(points[2].attributes[1].first, 10);
    EXPECT_EQ(points[2].attributes[1].second, Words().I(3).D(100.0).I(0).w);
    read = ReadElements();
    ASSERT_EQ(read.size(), 3u);
    EXPECT_EQ(read[2].first, 99.0);
    EXPECT_EQ(read[2].r1, 0.0);

    // Deleted by its identifier; then it is not found, and deleting again answers -1.
    ASSERT_EQ(Hor(7, "RV13", {}, &end), 0);
    EXPECT_EQ(end, 0);
    ASSERT_EQ(Hor(1, "RV13", {}, &end), 0);
    EXPECT_EQ(end, -1);
    ASSERT_EQ(Hor(7, "RV13", {}, &end), 0);
    EXPECT_EQ(end, -1);
    EXPECT_EQ(Error(), 0);
}

TEST_F(RoadLineTest, VerticalElementsAndProfileSetTheKind) {
    WriteRV13();
    char id[25] = "RV13";
    int c1 = 3, c2 = 7, code = 0, end = 0;
    double v[5] = {};
    // Find, begin writing, next: the line becomes 509.
    ASSERT_EQ(z.qhgvrt(4, id, &c2, &c1, &code, v, &end), 0);
    EXPECT_EQ(end, -1);  // found, but no vertical part yet
    ASSERT_EQ(z.qhgvrt(1, id, &c2, &c1, &code, v, &end), 0);
    EXPECT_EQ(end, 0);
    const double rows[2][5] = {{0, 10, 1, 2, 3}, {100, 12, 4, 5, 6}};
    code = 1;
    std::copy_n(rows[0], 5, v);
    ASSERT_EQ(z.qhgvrt(2, id, &c2, &c1, &code, v, &end), 0);
    code = 2;
    std::copy_n(rows[1], 5, v);
    ASSERT_EQ(z.qhgvrt(3, id, &c2, &c1, &code, v, &end), 0);
    EXPECT_EQ(Kind("RV13"), 509);
    // Stored order: code, first, third, fourth, fifth, second value.
    int state = 0;
    ASSERT_EQ(z.qugdyn(1, 13, &state), 0);
    EXPECT_EQ(std::vector<int32_t>(z.AttributeBuffer(), z.AttributeBuffer() + 12),
              Words().I(1).D(0).D(1).D(2).D(3).D(10).I(0).w);
    // Read back: the first, then the next with end -1.
    for (int i = 0; i < 2; ++i) {
        SCOPED_TRACE(i);
        char out[25] = {};
        ASSERT_EQ(z.qhgvrt(i == 0 ? 5 : 6, out, &c2, &c1, &code, v, &end), 0);
        EXPECT_EQ(code, i + 1);
        EXPECT_EQ(std::vector<double>(v, v + 5), std::vector<double>(rows[i], rows[i] + 5));
        EXPECT_EQ(end, i == 1 ? -1 : 0);
    }
    // The horizontal part is untouched.
    ASSERT_EQ(Kind("RV13"), 509);
    EXPECT_EQ(ReadElements().size(), 3u);
    // Rewriting from the start overwrites the stored elements in place.
    ASSERT_EQ(z.qhgvrt(4, id, &c2, &c1, &code, v, &end), 0);
    EXPECT_EQ(end, 0);
    v[0] = 7;
    ASSERT_EQ(z.qhgvrt(2, id, &c2, &c1, &code, v, &end), 0);
    char out[25] = {};
    ASSERT_EQ(z.qhgvrt(5, out, &c2, &c1, &code, v, &end), 0);
    EXPECT_EQ(v[0], 7);
    EXPECT_EQ(end, 0);  // the second element is still there
    // Mode 7 deletes every vertical element.
    ASSERT_EQ(z.qhgvrt(7, id, &c2, &c1, &code, v, &end), 0);
    ASSERT_EQ(z.qhgvrt(5, out, &c2, &c1, &code, v, &end), 0);
    EXPECT_EQ(end, -1);

    // A profile makes a 209 line 409; three values stored first, third, second.
    int e = 0;
    ASSERT_EQ(Hor(2, "RV14", {1, 0.0, 10.0, 10.0, 0, 0, 0}, &e), 0);
    char id14[25] = "RV14";
    double p[3] = {};
    ASSERT_EQ(z.qhglnp(1, id14, &c2, &c1, p, &end), 0);
    EXPECT_EQ(end, 0);
    const double profile[3][3] = {{0, 100, 0.5}, {50, 101, 0.5}, {100, 99, 0.25}};
    for (int i = 0; i < 3; ++i) {
        std::copy_n(profile[i], 3, p);
        ASSERT_EQ(z.qhglnp(i == 0 ? 2 : 3, id14, &c2, &c1, p, &end), 0);
    }
    EXPECT_EQ(Kind("RV14"), 409);
    ASSERT_EQ(z.qugdyn(1, 12, &state), 0);
    EXPECT_EQ(std::vector<int32_t>(z.AttributeBuffer(), z.AttributeBuffer() + 6), Words().D(0).D(0.5).D(100).w);
    std::vector<std::vector<double>> values;
    for (int mode = 5; values.size() < 5; mode = 6) {
        ASSERT_EQ(z.qhglnp(mode, out, &c2, &c1, p, &end), 0);
        values.push_back({p[0], p[1], p[2]});
        if (end == -1) break;
    }
    EXPECT_EQ(values, (std::vector<std::vector<double>>{{0, 100, 0.5}, {50, 101, 0.5}, {100, 99, 0.25}}));
    // Mode 9 cuts the profile from the current value on (the second one, after 5 and 6).
    ASSERT_EQ(z.qhglnp(5, out, &c2, &c1, p, &end), 0);
    ASSERT_EQ(z.qhglnp(6, out, &c2, &c1, p, &end), 0);
    ASSERT_EQ(z.qhglnp(9, out, &c2, &c1, p, &end), 0);
    ASSERT_EQ(z.qhglnp(5, out, &c2, &c1, p, &end), 0);
    EXPECT_EQ(p[0], 0);
    EXPECT_EQ(end, -1);

    // On a missing line, qhgvrt mode 1 makes one of kind 500 and answers end -1.
    char id20[25] = "RV20";
    ASSERT_EQ(z.qhgvrt(1, id20, &c2, &c1, &code, v, &end), 0);
    EXPECT_EQ(end, -1);
    EXPECT_EQ(Kind("RV20"), 500);
    EXPECT_EQ(Error(), 0);
}

TEST_F(RoadLineTest, ABlankIdentifierIsRefusedWhenALineIsWritten) {
    const int before = Objects();
    struct Row {
        int mode;
        const char* id;
    };
    for (const Row& r : {Row{2, ""}, Row{2, "   "}, Row{12, "                        "}}) {
        SCOPED_TRACE(r.mode);
        int end = 0;
        EXPECT_EQ(Hor(r.mode, r.id, {1, 0.0, 5.0, 5.0, 0, 0, 0}, &end), -1087);
        EXPECT_EQ(end, -1);
        EXPECT_EQ(Error(), -1087);
        EXPECT_EQ(Objects(), before);
    }
    char blank[25] = "";
    int c1 = 0, c2 = 0, code = 0, end = 0;
    double v[5] = {};
    EXPECT_EQ(z.qhgvrt(1, blank, &c2, &c1, &code, v, &end), -1087);
    EXPECT_EQ(Objects(), before);
}

TEST_F(RoadLineTest, ALineFoundByMemIdIsRewrittenUnderIt) {
    char memid[25] = {};
    std::memcpy(memid, "_Cop\0\1\0\2", 8);
    int end = 0, c1 = 1, c2 = 0;
    Element start{1, 0.0, 10.0, 20.0, 0, 0, 0};
    ASSERT_EQ(z.qhghor(11, memid, &c2, &c1, &start.first, &start.second, &start.code, &start.station, &start.r1,
                       &start.r2, &start.a, &end),
              0);
    EXPECT_EQ(end, -1);
    ASSERT_EQ(z.qhghor(12, memid, &c2, &c1, &start.first, &start.second, &start.code, &start.station, &start.r1,
                       &start.r2, &start.a, &end),
              0);
    ASSERT_EQ(z.QuFindAndReadObjectWithMemID(memid), 1);
    EXPECT_EQ(z.qltype(), 209);
    ASSERT_EQ(z.qhghor(11, memid, &c2, &c1, &start.first, &start.second, &start.code, &start.station, &start.r1,
                       &start.r2, &start.a, &end),
              0);
    EXPECT_EQ(end, 0);
    const int before = Objects();
    start.first = 11.0;
    ASSERT_EQ(z.qhghor(12, memid, &c2, &c1, &start.first, &start.second, &start.code, &start.station, &start.r1,
                       &start.r2, &start.a, &end),
              0);
    EXPECT_EQ(Objects(), before);
    ASSERT_EQ(z.QuFindAndReadObjectWithMemID(memid), 1);
    std::vector<Element> read = ReadElements();
    ASSERT_EQ(read.size(), 1u);
    EXPECT_EQ(read[0].first, 11.0);
}

// Grid entries follow the line: rewriting it withdraws the old entries and enters the new ones.
TEST_F(RoadLineTest, TheLineIsInTheGridWhereItRuns) {
    // The live entries of cell (i, j) of 50 m.
    const auto live = [this](int i, int j) {
        int count = 0, end = 0;
        double n = 0, e = 0;
        EXPECT_EQ(z.qusetb(i * 50 + 1, j * 50 + 1, i * 50 + 2, j * 50 + 2), 0);
        EXPECT_EQ(z.quopbx(&n, &e, &end), 0);
        if (end) return 0;
        while (z.quhnbx(3, &end) == 0) ++count;
        Error();  // -1080 ends the cell
        return count;
    };
    int end = 0;
    // The first point sets the origin at (0, 0): relative and absolute coordinates agree.
    ASSERT_EQ(Hor(2, "G", {1, 0.0, 1010.0, 1010.0, 0, 0, 0}, &end), 0);
    ASSERT_EQ(Hor(3, "G", {2, 100.0, 1110.0, 1010.0, 0, 0, 0}, &end), 0);
    const struct {
        int i, j, before, after;
    } rows[] = {{20, 20, 1, 1}, {21, 20, 1, 0}, {22, 20, 1, 0}, {20, 21, 0, 1}, {20, 22, 0, 1}};
    for (const auto& r : rows) EXPECT_EQ(live(r.i, r.j), r.before) << r.i << "," << r.j;
    ASSERT_EQ(Hor(2, "G", {1, 0.0, 1010.0, 1010.0, 0, 0, 0}, &end), 0);
    ASSERT_EQ(Hor(3, "G", {2, 100.0, 1010.0, 1110.0, 0, 0, 0}, &end), 0);
    for (const auto& r : rows) EXPECT_EQ(live(r.i, r.j), r.after) << r.i << "," << r.j;
    EXPECT_EQ(Error(), 0);
}

// --- Clothoid points

struct ClothoidPoints {
    std::vector<double> radius, station, first, second, direction;
    double directions[2] = {0, 0};
    int count = 0;
};

ClothoidPoints Klot(double step, double s0, double s1, double r1, double r2, double a, double x0, double y0, double x1,
                    double y1) {
    ClothoidPoints p;
    const double st[2] = {s0, s1}, r[2] = {r1, r2}, xs[2] = {x0, x1}, ys[2] = {y0, y1};
    p.count = CvZintra::qlklot(step, st, r, a, xs, ys, p.directions, &p.radius, &p.station, &p.first, &p.second,
                               &p.direction);
    return p;
}

TEST(RoadClothoidPoints, StepFiveAgreesWithThePointRoutineAndTheOracle) {
    const double a = 100, r2 = 200, len = 50;
    const std::array<double, 2> end = {CvZintra::qlxklo(0.125, a), CvZintra::qlyklo(0.125, a)};
    const ClothoidPoints p = Klot(5, 1000, 1050, 0, r2, a, 0, 0, end[0], end[1]);
    ASSERT_GE(p.count, 3);
    ASSERT_EQ(p.station.size(), static_cast<size_t>(p.count));
    CvZintra z;
    const double st[2] = {1000, 1050}, r[2] = {0, r2}, xs[2] = {0, end[0]}, ys[2] = {0, end[1]};
    for (int i = 0; i < p.count; ++i) {
        SCOPED_TRACE(i);
        const size_t k = static_cast<size_t>(i);
        EXPECT_GT(p.station[k], i == 0 ? 1000.0 : p.station[k - 1]);
        EXPECT_LT(p.station[k], 1050.0);
        double os = 0, ox = 0, oy = 0, og = 0;
        int found = 0;
        z.QlFindOnePtOnClotoide(p.station[k], st, r, a, xs, ys, &os, &ox, &oy, &og, &found);
        ASSERT_EQ(found, 1);
        EXPECT_NEAR(p.first[k], ox, 1e-6);
        EXPECT_NEAR(p.second[k], oy, 1e-6);
        EXPECT_NEAR(p.direction[k], og, 1e-6);
        const double l = p.station[k] - 1000.0;
        const OraclePoint o = IntegrateCurve(0, 0, 0, 0, Curvature(r2), len, l);
        EXPECT_NEAR(p.first[k], o.x, 1e-5);
        EXPECT_NEAR(p.second[k], o.y, 1e-5);
        EXPECT_NEAR(p.radius[k], 10000.0 / l, 1e-9);
        if (i > 0) {
            EXPECT_GE(std::fabs(p.direction[k] - p.direction[k - 1]), 1.0 - 1e-9);
        }
    }
    // The end directions: along the first axis at the start, turned by tau2 at the end.
    EXPECT_NEAR(std::fmod(p.directions[0], 400.0), 0.0, 1e-9);
    EXPECT_NEAR(p.directions[1], 0.125 * 200 / 3.14159265358979323846, 1e-9);
}

// Other senses: to the right (a negative radius, negative output radii) and towards the straight
// end (the segment runs to the clothoid's origin: end directions turned by 200 gon).
TEST(RoadClothoidPoints, OtherSensesAgreeWithThePointRoutine) {
    const double a = 100;
    const double x = CvZintra::qlxklo(0.125, a), y = CvZintra::qlyklo(0.125, a);
    const struct {
        const char* name;
        double r1, r2, x0, y0, x1, y1;
        double sign;
        bool towardsOrigin;
    } rows[] = {
        {"right", 0, -200, 0, 0, x, -y, -1, false},
        {"towards the straight", 200, 0, x, y, 0, 0, 1, true},
        {"right, towards the straight", -200, 0, x, -y, 0, 0, -1, true},
    };
    for (const auto& r : rows) {
        SCOPED_TRACE(r.name);
        const ClothoidPoints p = Klot(5, 1000, 1050, r.r1, r.r2, a, r.x0, r.y0, r.x1, r.y1);
        ASSERT_GE(p.count, 3);
        CvZintra z;
        const double st[2] = {1000, 1050}, rr[2] = {r.r1, r.r2}, xs[2] = {r.x0, r.x1}, ys[2] = {r.y0, r.y1};
        double os = 0, ox = 0, oy = 0, og = 0;
        int found = 0;
        for (size_t k = 0; k < p.station.size(); ++k) {
            SCOPED_TRACE(k);
            z.QlFindOnePtOnClotoide(p.station[k], st, rr, a, xs, ys, &os, &ox, &oy, &og, &found);
            ASSERT_EQ(found, 1);
            EXPECT_NEAR(p.first[k], ox, 1e-6);
            EXPECT_NEAR(p.second[k], oy, 1e-6);
            EXPECT_NEAR(p.direction[k], og, 1e-6);
            const double l = r.towardsOrigin ? 1050.0 - p.station[k] : p.station[k] - 1000.0;
            EXPECT_NEAR(p.radius[k], r.sign * 10000.0 / l, 1e-9);
        }
        // The start direction is the point routine's at the start station, up to a whole turn.
        z.QlFindOnePtOnClotoide(1000, st, rr, a, xs, ys, &os, &ox, &oy, &og, &found);
        ASSERT_EQ(found, 1);
        EXPECT_NEAR(std::remainder(p.directions[0] - og, 400.0), 0.0, 1e-9);
    }
}

TEST(RoadClothoidPoints, StepsOfOneTurnAtLeastOneGonAndGoOnByWholeSteps) {
    const double a = 100;
    const std::array<double, 2> end = {CvZintra::qlxklo(0.125, a), CvZintra::qlyklo(0.125, a)};
    // From a straight the first step of 5 m turns by 0.08 gon: the point moves to a turn of one
    // gon (L = sqrt(2 A^2 pi / 200)), and the next regular candidate lies one step further.
    const ClothoidPoints p = Klot(5, 1000, 1050, 0, 200, a, 0, 0, end[0], end[1]);
    ASSERT_GE(p.count, 2);
    const double l0 = std::sqrt(2 * a * a * 3.14159265358979323846 / 200);
    EXPECT_NEAR(p.station[0], 1000 + l0, 1e-9);
    // A step of 1 m from station 1003.7 still yields points at least one gon apart.
    const ClothoidPoints q = Klot(1, 1003.7, 1053.7, 0, 200, a, 0, 0, end[0], end[1]);
    ASSERT_GE(q.count, 2);
    for (size_t k = 1; k < q.station.size(); ++k)
        EXPECT_GE(std::fabs(q.direction[k] - q.direction[k - 1]), 1.0 - 1e-9) << k;
    // A large step: whole multiples of it after the start, the start itself when it is one.
    const ClothoidPoints big = Klot(20, 1000, 1050, 0, 200, a, 0, 0, end[0], end[1]);
    EXPECT_EQ(big.station, (std::vector<double>{1020, 1040}));
}

TEST(RoadClothoidPoints, DegenerateSegmentsGiveNoPoint) {
    const struct {
        double step, r1, r2, a;
    } rows[] = {{5, 0, 0, 100}, {5, 200, 200, 100}, {5, 0, 200, 0.01}, {5, 0, 200, -100}, {0, 0, 200, 100}};
    for (const auto& r : rows) {
        SCOPED_TRACE(testing::Message() << r.step << " " << r.r1 << " " << r.r2 << " " << r.a);
        const ClothoidPoints p = Klot(r.step, 0, 50, r.r1, r.r2, r.a, 0, 0, 49, 2);
        EXPECT_EQ(p.count, 0);
        EXPECT_TRUE(p.station.empty());
    }
}

// A small step no longer writes past arrays the caller sized: the points come in growable ones.
TEST(RoadClothoidPoints, ASmallStepGivesManyPointsSafely) {
    const double a = 30;  // from a straight to R = 10: L = 90, a turn of 4.5 rad
    const double tau = 4.5;
    const ClothoidPoints p = Klot(0.01, 0, 90, 0, 10, a, 0, 0, CvZintra::qlxklo(tau, a), CvZintra::qlyklo(tau, a));
    EXPECT_GT(p.count, 200);
    EXPECT_EQ(p.radius.size(), static_cast<size_t>(p.count));
    EXPECT_LT(p.station.back(), 90.0);
}

// --- Powers

TEST(RoadPowers, RealAndIntegerPowers) {
    const struct {
        double x;
        int n;
        double expected;
    } reals[] = {{2, 10, 1024}, {2, -3, 0.125}, {3, 0, 1}, {0, 5, 0}, {-2, 3, -8}, {0.5, -2, 4}};
    for (const auto& r : reals) EXPECT_EQ(CvZintra::qlpowi(r.x, r.n), r.expected) << r.x << "^" << r.n;
    const struct {
        int a, n, expected;
    } ints[] = {{2, 10, 1024}, {1, -5, 1}, {0, 3, 0}, {2, -1, 0}, {-1, -3, -1}, {-3, 3, -27}, {7, 0, 1}};
    for (const auto& r : ints) EXPECT_EQ(CvZintra::qlipow(r.a, r.n), r.expected) << r.a << "^" << r.n;
    // 3^40 wraps as 32-bit arithmetic does (UBSan would report a signed overflow).
    uint32_t wrapped = 1;
    for (int i = 0; i < 40; ++i) wrapped *= 3u;
    EXPECT_EQ(CvZintra::qlipow(3, 40), static_cast<int32_t>(wrapped));
    EXPECT_EQ(CvZintra::qlipow(2, 31), INT32_MIN);
}

// --- Terrain height

TEST_F(RoadLineTest, TerrainHeightFromTheNearestPointOfEachQuadrant) {
    // An alignment through the query point: its heights are unknown and do not count.
    int end = 0;
    ASSERT_EQ(Hor(2, "ALIGN", {1, 0.0, 1500.5, 1499.0, 0, 0, 0}, &end), 0);
    ASSERT_EQ(Hor(3, "ALIGN", {2, 10.0, 1500.5, 1509.0, 0, 0, 0}, &end), 0);
    double h = -1;
    EXPECT_EQ(z.qhfhoy(1, 1500, 1500, 20, &h), -1);
    EXPECT_EQ(h, 0.0);
    const struct {
        double n, e, z;
    } points[] = {{1503, 1504, 10}, {1494, 1508, 20}, {1510, 1490, 30}, {1512, 1509, 99}};
    for (const auto& p : points) {
        ASSERT_EQ(z.qulnob(1, 1, "T", 1), 0);
        ASSERT_EQ(z.qulnpk(1, p.n, p.e, p.z), 0);
        ASSERT_EQ(z.qulprn(1, p.n, p.e, p.n, p.e), 0);
    }
    const double expected = (10.0 / 25 + 20.0 / 100 + 30.0 / 200) / (1.0 / 25 + 1.0 / 100 + 1.0 / 200);
    const struct {
        double n, e, radius;
        int result;
        double height;
    } rows[] = {
        {1500, 1500, 20, 0, expected},  // three quadrants, the nearer point of the first
        {1500, 1500, 6, 0, 10},         // one quadrant only: its point's height
        {1503, 1504, 20, 0, 10},        // a point exactly at the query point
        {1300, 1300, 20, -1, 0},        // nothing in the window
    };
    for (const auto& r : rows) {
        SCOPED_TRACE(testing::Message() << r.n << " " << r.e << " " << r.radius);
        h = -1;
        EXPECT_EQ(z.qhfhoy(1, r.n, r.e, r.radius, &h), r.result);
        EXPECT_NEAR(h, r.height, 1e-9);
    }
    EXPECT_NEAR(expected, 13.636364, 1e-6);
    EXPECT_EQ(Error(), 0);
}

}  // namespace
