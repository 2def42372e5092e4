// Load records: the element pointer that counts only while numbers agree, creep combination numbers,
// exact comparison and the direction letters.
#include <gtest/gtest.h>

#include <cmath>

#include "model/Element.h"
#include "model/Load.h"

// Builds load records directly, with no load case or structure around them, and reads them back
// through their getters and operator==. A CLoad made from an element holds the element's number
// and its address, and GetElement checks the two against each other at each call, so a change on
// either side hides the pointer and a matching number brings it back.
TEST(LoadTest, ElementPointerCountsOnlyWhileTheNumbersAgree) {
    CElement element(17);
    CLoad load(3, &element, 4, 3, 10.0, 2.5, 0.0, 0.0);
    EXPECT_EQ(load.GetElementNo(), 17);
    EXPECT_EQ(load.GetElement(), &element);
    load.SetElementNo(18);
    EXPECT_EQ(load.GetElement(), nullptr);
    load.SetElementNo(17);
    EXPECT_EQ(load.GetElement(), &element);
    // This time the mismatch comes from the element's side: the load still says 17 while the
    // element answers 99.
    element.SetNo(99);  // the element was renumbered under the load
    EXPECT_EQ(load.GetElement(), nullptr);
}

TEST(LoadTest, LoadFromNullElementHasElementNumberZero) {
    CLoad load(1, static_cast<CElement*>(nullptr), 1, 3, 25.0, 0, 0, 0);
    EXPECT_EQ(load.GetElementNo(), 0);
    EXPECT_EQ(load.GetElement(), nullptr);
    CLoad byNumber(1, 5, 1, 3, 25.0, 0, 0, 0);
    // A number alone gives no pointer; the load does not look element 5 up.
    EXPECT_EQ(byNumber.GetElement(), nullptr);
}

TEST(LoadTest, CreepCombinationNumberOnlyForCreepLoads) {
    // The third and fourth arguments are type and direction, so the 7 sits in the direction's
    // place: type 50 hands it back as the combination number, type 4 gives 0.
    EXPECT_EQ(CLoad(1, 1, 4, 7, 0, 0, 0, 0).GetCreepCombNo(), 0);
    EXPECT_EQ(CLoad(1, 1, 50, 7, 0, 0, 0, 0).GetCreepCombNo(), 7);
}

TEST(LoadTest, ComparisonIsExactAndIncludesTheElementPointer) {
    CLoad a(1, 2, 8, 3, 1.0, 2.0, 3.0, 4.0);
    CLoad b(a);
    EXPECT_EQ(a == b, 1);
    // Doubles near 4 lie about 9e-16 apart, so this sum really differs from 4.0, while a
    // comparison with a tolerance would likely miss it.
    b.SetLoadValues(1.0, 2.0, 3.0, 4.0 + 1e-12);
    EXPECT_EQ(a == b, 0);
    CElement element(2);
    CLoad c(a);
    // Element 2 agrees with the load's number, so the pointer is the one difference between a and
    // c.
    c.SetElemPtr(&element);
    EXPECT_EQ(a == c, 0);

    int lc, el, type, dir;
    double v[4];
    c.GetLoadData(&lc, &el, &type, &dir, &v[0], &v[1], &v[2], &v[3]);
    EXPECT_EQ(lc, 1);
    EXPECT_EQ(el, 2);
    EXPECT_EQ(type, 8);
    EXPECT_EQ(dir, 3);
    EXPECT_DOUBLE_EQ(v[3], 4.0);
}

TEST(LoadTest, InputRowKeepsItsRangeAndComparesExactly) {
    CLoadInp row(10, 20, 2, 3, 6, -5.0, 0.1, 0.2, 0.0);
    int from, to, step, type, dir;
    double v[4];
    row.GetLoadData(&from, &to, &step, &type, &dir, &v[0], &v[1], &v[2], &v[3]);
    EXPECT_EQ(from, 10);
    EXPECT_EQ(to, 20);
    EXPECT_EQ(step, 2);
    EXPECT_EQ(type, 3);
    EXPECT_EQ(dir, 6);
    EXPECT_DOUBLE_EQ(v[0], -5.0);
    CLoadInp same(row);
    EXPECT_EQ(row == same, 1);
    same.SetElemInc(1);
    EXPECT_EQ(row == same, 0);
    CLoadInp other(row);
    other.SetLoadValues(-5.0, 0.1, 0.2, std::nextafter(0.0, 1.0));
    EXPECT_EQ(row == other, 0);
}

TEST(LoadTest, DirectionLettersWithNForEveryOtherCode) {
    const struct {
        int code;
        const char* letter;
    } rows[] = {{1, "X"}, {2, "Y"}, {3, "Z"}, {4, "L"}, {5, "M"}, {6, "N"}, {9, "N"}, {0, "N"}, {-3, "N"}};
    for (const auto& row : rows) {
        SCOPED_TRACE(row.code);
        EXPECT_STREQ(LoadDirectionLetter(row.code), row.letter);
    }
}
