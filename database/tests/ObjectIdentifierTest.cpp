// Objects by text identifier and by MemID, the current object and the large stack, attributes of
// any length, the named attributes and the rebuild of the name index.
#include <gtest/gtest.h>

#include <cstring>
#include <vector>

#include "database/tests/BaseTestSupport.h"

using namespace base_test;

namespace {

// Checks how objects are found, stepped through, changed and deleted by text identifier and by
// MemID, then the grid of cells, the searches and the selection sets built on them. The fixtures
// build on one another: each test starts with an open empty base on units 20 to 25, MemIdTest adds
// three objects, GridTest sets a cell size of 50 and SearchTest adds points entered into the grid.
// Most calls act on the handle's current object, attribute, point or cell, so their order matters.
// The error word keeps the first error until Error() reads and clears it, which is why tests read
// it between two expected failures.
class ObjectIdentifierTest : public NewBaseTest<> {
protected:
    // A key of register `reg`: the layer's status of an exact read (0 found).
    int FindKey(int reg, const int32_t* key) {
        // Unit 2 is the .GDN file with the key registers. The read bypasses the object calls, so
        // it shows whether a key exists whatever the state of its object.
        int unit = z.Unit(2), status = 0, length = 0;
        int32_t out[7], data[2];
        return z.qlearc(&unit, &reg, key, out, data, &length, &status);
    }
};

// A MemID: a type code and one key, most significant byte first, the rest `fill`.
std::string MemId(const char* type, uint32_t key, unsigned char fill = 0) {
    std::string m(24, static_cast<char>(fill));
    std::memcpy(&m[0], type, 4);
    // Most significant byte first makes byte order agree with numeric order: key 10 gives 00 00 00
    // 0A and sorts before 20.
    for (int i = 0; i < 4; ++i) m[4 + i] = static_cast<char>(key >> (24 - 8 * i));
    return m;
}

TEST_F(ObjectIdentifierTest, NumbersAfterAPrefixInEveryMode) {
    ASSERT_EQ(z.qulnob(1, 1, "ROAD12", 209), 0);
    ASSERT_EQ(z.qulnob(1, 1, "ROAD7", 209), 0);
    ASSERT_EQ(z.qulnob(1, 1, "SIGN3", 209), 0);
    // Identifier order: ROAD12 < ROAD7 < SIGN3.
    struct Row {
        int mode;
        const char* from;
        long number;
        long object;
    };
    // Text order, not numeric: '1' sorts before '7', so ROAD12 comes first. Mode 1 takes the first
    // with the prefix, 4 the last, 2 and 0 the next and 3 the previous.
    const Row rows[] = {
        {1, "ROAD", 12, 1}, {2, "ROAD12", 7, 2}, {0, "ROAD12", 7, 2}, {3, "ROAD7", 12, 1}, {4, "ROAD~", 7, 2}};
    for (const Row& r : rows) {
        SCOPED_TRACE(r.mode);
        char id[25] = {};
        std::strcpy(id, r.from);
        // The stepping modes need a starting object, so it is made current first. Modes 1 and 4 go
        // by the prefix alone.
        if (r.mode == 2 || r.mode == 0 || r.mode == 3) {
            ASSERT_EQ(z.QuFindAndReadObjectWithID(r.from), 1);
        }
        long number = -1;
        // The number is read from the text after the four characters of the prefix: "ROAD7" gives
        // 7.
        ASSERT_EQ(z.QuFindNumbInObjectPrefix(r.mode, id, 4, &number), 1);
        EXPECT_EQ(number, r.number);
        EXPECT_EQ(z.QlGetCurrObjectNo(), r.object);
        EXPECT_EQ(std::string(id, 6).substr(0, 4), "ROAD");
    }
    // Reaching SIGN3 from ROAD7: no prefix, id unchanged, the object reached is current.
    char id[25] = "ROAD7";
    ASSERT_EQ(z.QuFindAndReadObjectWithID("ROAD7"), 1);
    // A step out of the prefix answers 0 and yet has moved: object 3 is current although the id
    // was not rewritten.
    EXPECT_EQ(z.QuFindNextObjectWithPrefix(2, id, 4), 0);
    EXPECT_STREQ(id, "ROAD7");
    EXPECT_EQ(z.QlGetCurrObjectNo(), 3);
    // The whole identifier must match; a prefix shared by two objects finds neither.
    EXPECT_EQ(z.QuFindAndReadObjectWithID("ROAD"), 0);
}

TEST_F(ObjectIdentifierTest, RoadLinesPassOverOtherKinds) {
    ASSERT_EQ(z.qulnob(1, 1, "A", 209), 0);
    ASSERT_EQ(z.qulnob(1, 1, "B", 12), 0);
    ASSERT_EQ(z.qulnob(1, 1, "C", 9), 0);
    ASSERT_EQ(z.qulnob(1, 1, "D", 1), 0);
    char id[25] = "junk";
    // Kinds 209 and 9 are accepted, 12 and 1 are passed over, so of the four objects only A and C
    // can be reached. The old content of `id` plays no part in mode 1.
    ASSERT_EQ(z.QuFindCLID(1, id), 1);
    EXPECT_EQ(std::string(id, 1), "A");
    ASSERT_EQ(z.QuFindCLID(2, id), 1);
    EXPECT_EQ(std::string(id, 1), "C");
    EXPECT_EQ(z.QuFindCLID(2, id), 0);
    // The last object in order is D, but its kind does not count, so the search goes back to C.
    ASSERT_EQ(z.QuFindCLID(4, id), 1);
    EXPECT_EQ(std::string(id, 1), "C");
    ASSERT_EQ(z.QuFindCLID(3, id), 1);
    EXPECT_EQ(std::string(id, 1), "A");
    char b[25] = "B";
    // Mode 0 tests the very object named: B exists but has the wrong kind.
    EXPECT_EQ(z.QuFindCLID(0, b), 0);
    char c[25] = "C";
    EXPECT_EQ(z.QuFindCLID(0, c), 1);
}

// Objects 1..3 with MemIDs NODE 10, NODE 20, NODE 30.
class MemIdTest : public ObjectIdentifierTest {
protected:
    void SetUp() override {
        // The base has to be defined and open before objects are saved.
        ObjectIdentifierTest::SetUp();
        for (uint32_t k : {10u, 20u, 30u}) ASSERT_EQ(z.QuSaveObjectWMemID(1, 7001, MemId("NODE", k).c_str(), 12), 1);
    }
};

TEST_F(MemIdTest, FindModesAndWhereAFailureLeavesTheHead) {
    struct Row {
        int mode;
        uint32_t key;
        long before;  // current object before the find
        int answer;
        uint32_t found;  // the key found
        long after;      // QlGetCurrObjectNo after
    };
    // A failed search leaves the number at the side it ran off: 4 when nothing lies above, 0 when
    // nothing lies below.
    const long end = 4;  // count + 1: the directory end
    // Modes 0 and 5 take the key or the next above it (15 gives 20), 6 the key or the next below
    // it (25 gives 20). Modes 1 and 4 take the first and the last whatever the key, 2 and 3 step
    // up and down. Mode 7 is refused and leaves the current object alone.
    const Row rows[] = {
        {0, 15, 1, 1, 20, 2}, {0, 31, 1, 0, 0, end}, {5, 20, 3, 1, 20, 2}, {1, 99, 3, 1, 10, 1},
        {2, 20, 2, 1, 30, 3}, {2, 30, 3, 0, 0, end}, {3, 20, 2, 1, 10, 1}, {3, 10, 1, 0, 0, 0},
        {4, 0, 1, 1, 30, 3},  {6, 25, 3, 1, 20, 2},  {6, 5, 3, 0, 0, 0},   {7, 20, 2, 0, 0, 2},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(::testing::Message() << "mode " << r.mode << " key " << r.key);
        ASSERT_EQ(z.QlSetCurrObjectNo(r.before), 1);
        std::string m = MemId("NODE", r.key);
        // The 24 bytes are both input and output: a successful find overwrites them with the MemID
        // found, so they are compared only then.
        EXPECT_EQ(z.QuFindMemID(r.mode, &m[0]), r.answer);
        if (r.answer) {
            EXPECT_EQ(m, MemId("NODE", r.found));
        }
        EXPECT_EQ(z.QlGetCurrObjectNo(), r.after);
    }
    // Finding nothing is an ordinary answer and leaves no error behind.
    EXPECT_EQ(Error(), 0);
}

TEST_F(MemIdTest, PrefixStepsAndTheGreatestMemIdWithAPrefix) {
    // Two objects whose MemIDs share the 6 bytes "ELEM\0\0" and one ending in 0xFF bytes.
    ASSERT_EQ(z.QuSaveObjectWMemID(1, 7001, MemId("ELEM", 5).c_str(), 12), 1);        // 4
    ASSERT_EQ(z.QuSaveObjectWMemID(1, 7001, MemId("ELEM", 7, 0xFF).c_str(), 12), 1);  // 5
    ASSERT_EQ(z.QuSaveObjectWMemID(1, 7001, MemId("ELEN", 1).c_str(), 12), 1);        // 6
    std::string m = MemId("ELEM", 0);
    // The search starts from key 0 and still finds key 7 followed by 0xFF bytes: only the first
    // six bytes bind, whatever comes after them.
    ASSERT_EQ(z.QuFindNextMemObjectWithPrefix(6, &m[0], 6), 1);
    EXPECT_EQ(m, MemId("ELEM", 7, 0xFF));
    EXPECT_EQ(z.QlGetCurrObjectNo(), 5);
    // With a prefix of four bytes the step down from object 5 reaches object 4, which still begins
    // with "ELEM".
    ASSERT_EQ(z.QuFindNextMemObjectWithPrefix(3, &m[0], 4), 1);
    EXPECT_EQ(m, MemId("ELEM", 5));
    // A step out of the prefix restores the cursor.
    EXPECT_EQ(z.QuFindNextMemObjectWithPrefix(3, &m[0], 4), 0);
    EXPECT_EQ(m, MemId("ELEM", 5));
    EXPECT_EQ(z.QlGetCurrObjectNo(), 4);
    std::string first = MemId("NODE", 0);
    ASSERT_EQ(z.QuFindNextMemObjectWithPrefix(5, &first[0], 4), 1);
    EXPECT_EQ(first, MemId("NODE", 10));
    EXPECT_EQ(z.QuFindAndReadObjectWithMemID(MemId("NODE", 20).c_str()), 1);
    EXPECT_EQ(z.QlGetCurrObjectNo(), 2);
    EXPECT_EQ(z.QuFindAndReadObjectWithMemID(MemId("NODE", 21).c_str()), 0);
    // A failed exact read keeps the current object, unlike a failed QuFindMemID, which moves off
    // the end.
    EXPECT_EQ(z.QlGetCurrObjectNo(), 2);
}

TEST_F(MemIdTest, WritingRewritingAndDeleting) {
    // 24 blanks: no register 3 key, found by its codes only.
    ASSERT_EQ(z.QuSaveObjectWMemID(3, 9, std::string(24, ' ').c_str(), 12), 1);
    const int32_t head = z.HeadAddress();
    // Register 1 is keyed by the first code and the head address, so the address has to be taken
    // while the new object is still current.
    const int32_t k1[2] = {3, head};
    EXPECT_EQ(FindKey(1, k1), 0);
    std::string m = MemId("\0\0\0\0", 0);
    ASSERT_EQ(z.QuFindMemID(4, &m[0]), 1);
    EXPECT_EQ(m, MemId("NODE", 30));

    // Rewriting moves the register 3 key; reading returns the raw bytes.
    ASSERT_EQ(z.QlSetCurrObjectNo(2), 1);
    ASSERT_EQ(z.QuUpDateObjectWMemID(1, 7001, MemId("NODE", 25).c_str(), 12), 1);
    EXPECT_EQ(z.QuFindAndReadObjectWithMemID(MemId("NODE", 20).c_str()), 0);
    // Makes the renamed object current for the read and the deletion that follow.
    ASSERT_EQ(z.QuFindAndReadObjectWithMemID(MemId("NODE", 25).c_str()), 1);
    long c1 = 0, c2 = 0, kind = 0;
    char got[24];
    // Exactly 24 bytes are compared and `got` has no room for a terminator, so it must not be used
    // as a C string.
    ASSERT_EQ(z.QuGetObjectWMemID(&c1, &c2, got, &kind), 1);
    EXPECT_EQ(std::string(got, 24), MemId("NODE", 25));
    EXPECT_EQ(c2, 7001);
    EXPECT_EQ(kind, 12);

    // Deleted without its index: still found; with its index: gone.
    ASSERT_EQ(z.QuDeleteObjectWOIndex(), 1);
    EXPECT_EQ(z.QuFindAndReadObjectWithMemID(MemId("NODE", 25).c_str()), 1);
    // The deletion takes the current object, so NODE 30 is fetched first.
    ASSERT_EQ(z.QuFindAndReadObjectWithMemID(MemId("NODE", 30).c_str()), 1);
    ASSERT_EQ(z.QuDeleteObjectWithMemID(), 1);
    EXPECT_EQ(z.QuFindAndReadObjectWithMemID(MemId("NODE", 30).c_str()), 0);
    EXPECT_EQ(Error(), 0);
}

TEST_F(MemIdTest, SteppingPassesOverDeletedObjectsAndTheLargeStack) {
    ASSERT_EQ(z.QuSaveObjectWMemID(1, 7001, MemId("NODE", 40).c_str(), 12), 1);  // 4
    // With 1 and 4 deleted, only 2 and 3 can be reached from either end.
    for (long n : {1L, 4L}) {
        ASSERT_EQ(z.QlSetCurrObjectNo(n), 1);
        ASSERT_EQ(z.QuDeleteObjectWithMemID(), 1);
    }
    // qubrhp changes the mode itself: 1 (from the front) becomes 2 (onwards) and 4 (from the back)
    // becomes 3 (backwards), so a loop can repeat the same call.
    long mode = 1, end = -1;
    ASSERT_EQ(z.qubrhp(&mode, &end), 1);
    EXPECT_EQ(z.QlGetCurrObjectNo(), 2);
    EXPECT_EQ(mode, 2);
    EXPECT_EQ(end, 0);
    ASSERT_EQ(z.qubrhp(&mode, &end), 1);
    EXPECT_EQ(z.QlGetCurrObjectNo(), 3);
    z.qubrhp(&mode, &end);
    // Only the deleted object 4 was left, so the end is reported and the number stays at 4 rather
    // than going back to 3.
    EXPECT_EQ(end, 1);
    EXPECT_EQ(z.QlGetCurrObjectNo(), 4);
    mode = 4;
    ASSERT_EQ(z.qubrhp(&mode, &end), 1);
    EXPECT_EQ(z.QlGetCurrObjectNo(), 3);
    EXPECT_EQ(mode, 3);
    EXPECT_EQ(end, 0);
    ASSERT_EQ(z.qubrhp(&mode, &end), 1);
    EXPECT_EQ(z.QlGetCurrObjectNo(), 2);
    z.qubrhp(&mode, &end);
    EXPECT_EQ(end, 1);

    ASSERT_EQ(z.QlSetCurrObjectNo(3), 1);
    EXPECT_EQ(z.QuSaveObjectInLargeStack(12), 1);
    // Slot 12 is accepted; 101 and -1 are refused with 0.
    EXPECT_EQ(z.QuSaveObjectInLargeStack(101), 0);
    EXPECT_EQ(z.QuSaveObjectInLargeStack(-1), 0);
    // Moves away from object 3, so that its return can only come from the stack.
    ASSERT_EQ(z.QlSetCurrObjectNo(1), 1);
    EXPECT_EQ(z.QuGetObjectFromLargeStack(12), 1);
    EXPECT_EQ(z.QlGetCurrObjectNo(), 3);
    EXPECT_EQ(z.QuGetObjectFromLargeStack(101), 0);
    // Four objects put the directory end at 5. Number 6 lies beyond it and is refused without
    // moving the current object.
    EXPECT_EQ(z.QlSetCurrObjectNo(6), 0);
    EXPECT_EQ(z.QlGetCurrObjectNo(), 3);
}

TEST_F(ObjectIdentifierTest, LargeAttributesAreBoundedAndUpdatedInPlaceOrAppended) {
    ASSERT_EQ(z.qulnob(1, 1, "OBJ", 12), 0);
    std::vector<int32_t> big(5000001, 7);
    // Word 0 of a large attribute holds its own length. The first call is one word over the limit
    // of 5000000, and the second has a type that is too high.
    big[0] = 5000000;
    EXPECT_EQ(z.QlWriteLargeAttr(1, 300, 5000001, big.data()), 0);
    EXPECT_EQ(Error(), -1011);
    EXPECT_EQ(z.QlWriteLargeAttr(1, 1025, 10, big.data()), 0);
    EXPECT_EQ(Error(), -1014);
    long end0 = 0, end1 = 0;
    const auto dataEnd = [&] {
        int32_t w = 0;
        int unit = z.Unit(1), address = 0, count = 1;
        // The end of the data is read from word 0 of the .GDD file itself, so what the handle
        // still holds must be written out first.
        z.QuCommit();
        z.qlearn(&unit, &w, &address, &count);
        return static_cast<long>(w);
    };
    end0 = dataEnd();
    ASSERT_EQ(z.QlWriteLargeAttr(1, 300, 5000000, big.data()), 1);
    end1 = dataEnd();
    // The value takes 5000000 words and each attribute another 3, the same 3 as in the appended
    // one below.
    EXPECT_EQ(end1 - end0, 5000003);
    // Clearing alone would keep the 20 MB reserved.
    big.clear();
    big.shrink_to_fit();

    // A second attribute of 6 words, then updates.
    const int32_t six[6] = {6, 1, 2, 3, 4, 5};
    ASSERT_EQ(z.QlWriteLargeAttr(1, 301, 6, six), 1);
    const long first = dataEnd();
    long len = 0;
    // Makes the attribute current, which is what QlUpdateLargeAttr rewrites; the length counts the
    // length word too.
    ASSERT_EQ(z.QuFindAttrType(1, 301, &len), 1);
    EXPECT_EQ(len, 6);
    const int32_t four[4] = {4, 9, 9, 9};
    // Four words fit in the space of six, so the end of the data does not move.
    ASSERT_EQ(z.QlUpdateLargeAttr(1, 301, 4, four), 1);
    EXPECT_EQ(dataEnd(), first);  // in place
    ASSERT_EQ(z.QuFindAttrType(1, 301, &len), 1);
    EXPECT_EQ(len, 4);
    const int32_t seven[7] = {7, 1, 1, 1, 1, 1, 1};
    // Seven words do not fit in the place found, so the value goes to the end: 7 + 3 = 10 words
    // more. The old attribute is given up, and type 301 is no longer found.
    ASSERT_EQ(z.QlUpdateLargeAttr(1, 302, 7, seven), 1);
    EXPECT_EQ(dataEnd(), first + 10);  // appended: value + 3
    EXPECT_EQ(z.QuFindAttrType(1, 301, &len), 0);
    ASSERT_EQ(z.QuFindAttrType(1, 302, &len), 1);

    // A short buffer: refused, and nothing written into it or past it (a heap block of exactly
    // six words, so that the address sanitizer sees any write beyond it).
    std::vector<int32_t> shortBuffer(6, -5);
    EXPECT_EQ(z.QuReadCurrLargeAttr(6, shortBuffer.data()), 0);
    EXPECT_EQ(Error(), -1077);
    EXPECT_EQ(shortBuffer, std::vector<int32_t>(6, -5));
    std::vector<int32_t> buffer(10, -5);
    // The room of 10 words is only an upper bound: seven are written and the eighth keeps its -5.
    ASSERT_EQ(z.QuReadCurrLargeAttr(10, buffer.data()), 1);
    EXPECT_EQ(std::vector<int32_t>(buffer.begin(), buffer.begin() + 8),
              (std::vector<int32_t>{7, 1, 1, 1, 1, 1, 1, -5}));
    std::fill(buffer.begin(), buffer.end(), -5);
    // Here the count is what is wanted, not the room: the first two words are copied and the third
    // stays.
    ASSERT_EQ(z.QuReadPartOfCurrLargeAttr(2, buffer.data()), 1);
    EXPECT_EQ(buffer[1], 1);
    EXPECT_EQ(buffer[2], -5);
    EXPECT_EQ(Error(), 0);
}

TEST_F(ObjectIdentifierTest, LockStatusUnderAFixedClock) {
    FixedClock clock;
    ASSERT_EQ(z.qulnob(1, 1, "OBJ", 12), 0);
    long date = 0, time = 0, code = 2;
    ASSERT_EQ(z.QuLockStatus(1, &date, &time, &code), 1);
    // The fixed clock at 2026-12-15 10:50 is returned as year, month, day and as hour, minute,
    // second: 20261215 and 105000.
    EXPECT_EQ(date, 20261215);
    EXPECT_EQ(time, 105000);
    EXPECT_EQ(z.qlstat(22), 1);
    ASSERT_EQ(z.QuFindFixedObjAttr(292), 1);
    // Four words: the length, the date, the time and the caller's code.
    EXPECT_EQ(std::vector<int32_t>(z.AttributeBuffer(), z.AttributeBuffer() + 4),
              (std::vector<int32_t>{4, 20261215, 105000, 2}));
    // Locking again rewrites the one attribute.
    code = 3;
    ASSERT_EQ(z.QuLockStatus(1, &date, &time, &code), 1);
    long len = 0;
    ASSERT_EQ(z.QuFindAttrType(1, 292, &len), 1);
    int type = 0;
    // No attribute follows 292, so the second lock replaced the first instead of adding another.
    EXPECT_EQ(z.QuGetNextAttrType(3, &type, &len), -1);
    date = time = code = 0;
    // Mode 0 asks and answers 0 while the object is locked, filling in who locked it and when
    // through the three values; once it is free the answer is 1.
    EXPECT_EQ(z.QuLockStatus(0, &date, &time, &code), 0);
    EXPECT_EQ(date, 20261215);
    EXPECT_EQ(time, 105000);
    EXPECT_EQ(code, 3);
    // Mode -1 takes the lock away and clears the busy bit with it.
    ASSERT_EQ(z.QuLockStatus(-1, &date, &time, &code), 1);
    EXPECT_EQ(z.qlstat(22), 0);
    EXPECT_EQ(z.QuLockStatus(0, &date, &time, &code), 1);
    EXPECT_EQ(z.QuLockStatus(5, &date, &time, &code), 0);

    // The busy bit without attribute 292 is free.
    ASSERT_EQ(z.qulnob(1, 1, "OTHER", 12), 0);
    ASSERT_EQ(z.quskff(1), 0);
    EXPECT_EQ(z.QuLockStatus(0, &date, &time, &code), 1);

    code = 8;
    ASSERT_EQ(z.QuLastModification(1, &date, &time, &code), 1);
    // Cleared so that the values compared below can only come from the base.
    date = time = code = 0;
    ASSERT_EQ(z.QuLastModification(0, &date, &time, &code), 1);
    EXPECT_EQ(date, 20261215);
    EXPECT_EQ(code, 8);
    EXPECT_EQ(Error(), 0);
}

TEST_F(ObjectIdentifierTest, ProgramStatusVersionAndPointAttributes) {
    ASSERT_EQ(z.qulnob(1, 1, "OBJ", 12), 0);
    z.AttributeBuffer()[0] = 1;
    ASSERT_EQ(z.qlwdyn(1, 1), 0);
    // The answer tells what happened: 0 when the attribute was added, 1 when an existing one was
    // rewritten.
    EXPECT_EQ(z.QuStatusProgramDefine(0), 0);  // written new
    EXPECT_EQ(z.QuStatusProgramWhat(2), 0);
    EXPECT_EQ(z.QuStatusProgramDefine(5), 1);  // the last attribute, rewritten
    EXPECT_EQ(z.QuStatusProgramWhat(2), 5);
    EXPECT_EQ(z.QuStatusProgramWhat(1), -1);
    // Sets the stored value to 1, as the next line reads; the argument 3 is refused.
    EXPECT_EQ(z.QuStatusProgramMakeRead(2), 1);
    EXPECT_EQ(z.QuStatusProgramWhat(2), 1);
    EXPECT_EQ(z.QuStatusProgramMakeRead(3), 0);
    long len = 0;
    int type = 0;
    // The answer serves as the mode of the next call: 3 while more attributes follow, 0 at the
    // last and -1 when there is none. Just two are met here, so defining the status again added
    // nothing.
    ASSERT_EQ(z.QuGetNextAttrType(1, &type, &len), 3);
    EXPECT_EQ(z.QuGetNextAttrType(3, &type, &len), 0);
    EXPECT_EQ(type, 197);
    EXPECT_EQ(len, 5);

    char version[9] = "6.0.1234";
    ASSERT_EQ(z.QuAttrVersion(1, version), 1);
    char back[10];
    // Filled with 'x' to show how far the read writes: eight characters and the terminator, nine
    // bytes, so the tenth must survive.
    std::memset(back, 'x', sizeof back);
    // Mode 0 reads the attribute that is current, so it has to be found first. The same holds for
    // the two point attributes below.
    ASSERT_EQ(z.QuFindFixedObjAttr(312), 1);
    ASSERT_EQ(z.QuAttrVersion(0, back), 1);
    EXPECT_EQ(std::string(back, 9), std::string("6.0.1234\0", 9));
    EXPECT_EQ(back[9], 'x');

    ASSERT_EQ(z.qulnpk(1, 1500.0, 1600.0, 0.0), 0);
    // Both values are exact in binary, so they can be compared for equality. Mode 2 attaches the
    // attribute to the current point, where mode 1 above attached it to the object.
    double n = 1500.25, e = 1600.125;
    ASSERT_EQ(z.QuTabDoubleNorthEast(2, &n, &e), 1);
    long a = 4, b = 7;
    ASSERT_EQ(z.QuAttrElementType(2, &a, &b), 1);
    n = e = 0;
    a = b = 0;
    ASSERT_EQ(z.QuFindFixedPtAttr(294), 1);
    ASSERT_EQ(z.QuTabDoubleNorthEast(0, &n, &e), 1);
    EXPECT_EQ(n, 1500.25);
    EXPECT_EQ(e, 1600.125);
    ASSERT_EQ(z.QuFindFixedPtAttr(309), 1);
    ASSERT_EQ(z.QuAttrElementType(0, &a, &b), 1);
    EXPECT_EQ(a, 4);
    EXPECT_EQ(b, 7);
    long address = 0;
    EXPECT_EQ(z.QuGetPointAddress(&address), 1);
    EXPECT_EQ(z.QuAreTherePtInObj(), 1);
    // Address 0 stands for no point and is refused; the address just read is accepted.
    EXPECT_EQ(z.QuSetPointAddress(0), 0);
    EXPECT_EQ(z.QuSetPointAddress(address), 1);
    EXPECT_EQ(Error(), 0);
}

TEST_F(MemIdTest, ReIndexEntersOnlyLiveObjects) {
    ASSERT_EQ(z.QlSetCurrObjectNo(2), 1);
    ASSERT_EQ(z.QuDeleteObjectWOIndex(), 1);  // keys left behind on purpose
    ASSERT_EQ(z.QlSetCurrObjectNo(1), 1);
    ASSERT_EQ(z.qulahp(nullptr, nullptr, nullptr, nullptr), 0);
    double rn = 0, re = 0;
    ASSERT_EQ(z.quboff(2500.0, 3700.0, &rn, &re), 0);
    ASSERT_EQ(z.qulnpk(1, rn, re, 0.0), 0);
    ASSERT_EQ(z.quboff(2400.0, 3900.0, &rn, &re), 0);
    ASSERT_EQ(z.qulnpk(0, rn, re, 0.0), 0);
    // Rebuilds the index from the live objects, so the keys left by the deletion vanish while
    // those of objects 1 and 3 are found again.
    ASSERT_EQ(z.QuReIndex(50.0f), 1);
    EXPECT_EQ(z.QuFindAndReadObjectWithMemID(MemId("NODE", 20).c_str()), 0);
    EXPECT_EQ(z.QuFindAndReadObjectWithMemID(MemId("NODE", 10).c_str()), 1);
    EXPECT_EQ(z.QuFindAndReadObjectWithMemID(MemId("NODE", 30).c_str()), 1);
    // Object 2 has its head at word 498 + 28 = 526, and its key in register 1 joins code 1 with
    // that address.
    const int32_t head2 = 498 + 14 * 2;
    const int32_t k1[2] = {1, head2};
    EXPECT_NE(FindKey(1, k1), 0);
    double n0, e0, minN, minE, maxN, maxE, cell;
    ASSERT_EQ(z.qugoff(&n0, &e0, &minN, &minE, &maxN, &maxE, &cell), 0);
    EXPECT_EQ(cell, 50.0);
    // The limits are relative to the origin, so the sum gives the lowest north, 2400, and the
    // highest east, 3900, which belong to the same point.
    EXPECT_EQ(n0 + minN, 2400.0);
    EXPECT_EQ(e0 + maxE, 3900.0);
    EXPECT_EQ(Error(), 0);
}

TEST_F(ObjectIdentifierTest, ReIndexOfABaseWithoutObjectsAndTurnedBytes) {
    ASSERT_EQ(z.QuReIndex(25.0f), 1);
    std::string m(24, '\0');
    EXPECT_EQ(z.QuFindMemID(1, &m[0]), 0);
    char buf[8] = {'a', 'b', 'c', 'd', 'e', 'f', 'g', 'h'};
    // Reverses 4 bytes from offset 2: "cdef" becomes "fedc". From offset 6 the range would end at
    // 10, past the size of 8, so it is refused and nothing is turned.
    EXPECT_EQ(CvZintra::QlTurnChar(buf, 2, 4, 8), 1);
    EXPECT_EQ(std::string(buf, 8), "abfedcgh");
    EXPECT_EQ(CvZintra::QlTurnChar(buf, 6, 4, 8), 0);
    EXPECT_EQ(std::string(buf, 8), "abfedcgh");
}

}  // namespace

namespace {

class GridTest : public ObjectIdentifierTest {
protected:
    void SetUp() override {
        ObjectIdentifierTest::SetUp();
        // The size must be set before points are entered, since each point is filed under a cell
        // of this size.
        float size = 50.0f;
        int flag = 0;
        ASSERT_EQ(z.quirut(&size, &flag), 0);
        EXPECT_EQ(flag, -1);
    }
    // Words of .GDI after a commit.
    std::vector<int32_t> GridWords(int count) {
        // qlearn reads the file itself, so changes still held by the handle must be committed
        // first.
        EXPECT_EQ(z.QuCommit(), 0);
        std::vector<int32_t> w(static_cast<size_t>(count));
        int unit = z.Unit(3), address = 0;
        z.qlearn(&unit, w.data(), &address, &count);
        return w;
    }
    // The (first, last) entry of cell (i, j); (-1, -1) when the cell has no record.
    std::array<int32_t, 2> Cell(int i, int j) {
        int unit = z.Unit(2), reg = 4, status = 0, length = 0;
        const int32_t key[2] = {i, j};
        // The data start as -1, a value no entry address takes.
        int32_t out[2], data[2] = {-1, -1};
        if (z.qlearc(&unit, &reg, key, out, data, &length, &status) != 0) return {-1, -1};
        return {data[0], data[1]};
    }
    // Every cell key of register 4 in key order (signed words).
    std::vector<std::array<int32_t, 2>> Cells() {
        std::vector<std::array<int32_t, 2>> keys;
        int unit = z.Unit(2), reg = 4, status = 0, length = 0;
        // The smallest possible key starts the walk ahead of negative cells too. Later calls pass
        // no key and go on from the last one, and the first non-zero status ends the loop.
        int32_t key[2] = {INT32_MIN, INT32_MIN}, out[2], data[2];
        for (bool first = true;; first = false) {
            int r = first ? z.qlxsrc(&unit, &reg, key, out, data, &length, &status)
                          : z.qlxsrc(&unit, &reg, nullptr, out, data, &length, &status);
            if (r != 0) break;
            keys.push_back({out[0], out[1]});
        }
        return keys;
    }
    // An object with points (relative coordinates) entered into the grid.
    void Object(const char* id, std::initializer_list<std::array<double, 2>> points) {
        ASSERT_EQ(z.qulnob(1, 1, id, 1), 0);
        bool first = true;
        std::array<double, 2> previous{};
        for (const auto& p : points) {
            // The point is written before it is entered, because the grid entry holds the address
            // of the current point.
            ASSERT_EQ(z.qulnpk(first ? 1 : 0, p[0], p[1], 0.0), 0);
            if (first) previous = p;
            // Mode 1 enters the first point by itself, given as both ends. Mode 2 enters the
            // segment from the previous point, so cells passed without a point in them are covered
            // as well.
            ASSERT_EQ(z.qulprn(first ? 1 : 2, previous[0], previous[1], p[0], p[1]), 0);
            previous = p;
            first = false;
        }
    }
};

TEST_F(GridTest, CellRule) {
    // The quotient is cut toward zero, and below zero one is taken off: -49.9 gives 0 - 1 = -1 and
    // -50 gives -1 - 1 = -2. No negative value therefore shares cell 0 with the positive ones.
    const struct {
        double x;
        int cell;
    } rows[] = {{1010, 20}, {0, 0}, {49.9, 0}, {50, 1}, {-49.9, -1}, {-50, -2}, {-100, -3}};
    for (const auto& r : rows) EXPECT_EQ(CvZintra::GridCell(r.x, 50.0f), r.cell) << r.x;
    int i = 0, j = 0;
    ASSERT_EQ(z.qukeyr(1010, -49.9, &i, &j), 0);
    EXPECT_EQ(i, 20);
    EXPECT_EQ(j, -1);
}

TEST_F(GridTest, ASegmentEntersEveryCellItPasses) {
    Object("LINE", {{1010, 1020}, {1130, 1040}});
    const int32_t head = z.HeadAddress();
    const std::vector<int32_t> w = GridWords(14);
    // Word 0 is the end of the used words: three entries of 4 words starting at word 2 end at 14.
    EXPECT_EQ(w[0], 14);
    // An entry holds its first and last point, the head address and a link to the next entry of
    // the cell. The start point has its own entry; the other two cells are filed under the end
    // point.
    const int32_t p0 = 1, p1 = 6;  // the two points at the start of .GDD
    EXPECT_EQ(std::vector<int32_t>(w.begin() + 2, w.end()),
              (std::vector<int32_t>{p0, p0, head, 0, p1, p1, head, 0, p1, p1, head, 0}));
    EXPECT_EQ(Cell(20, 20), (std::array<int32_t, 2>{2, 2}));
    // No point lies in this cell: north 1050 to 1100 is only crossed by the line from 1010 to
    // 1130.
    EXPECT_EQ(Cell(21, 20), (std::array<int32_t, 2>{6, 6}));
    EXPECT_EQ(Cell(22, 20), (std::array<int32_t, 2>{10, 10}));
    EXPECT_EQ(Cells(), (std::vector<std::array<int32_t, 2>>{{20, 20}, {21, 20}, {22, 20}}));

    // A segment inside one cell: one entry from its first to its last point.
    Object("SHORT", {{1001, 1001}, {1040, 1030}});
    // The second point falls in the cell of the first, so the one new entry is widened to run from
    // point 11 to point 16 and only 4 words are added.
    const std::vector<int32_t> v = GridWords(18);
    EXPECT_EQ(v[0], 18);
    EXPECT_EQ(std::vector<int32_t>(v.begin() + 14, v.end()), (std::vector<int32_t>{11, 16, z.HeadAddress(), 0}));
    // The cell record keeps its first entry, 2, and moves its last to 14, so a new entry is
    // chained without walking the list.
    EXPECT_EQ(Cell(20, 20), (std::array<int32_t, 2>{2, 14}));
    EXPECT_EQ(w[5], 0);
    EXPECT_EQ(GridWords(6)[5], 14);  // the first entry of the cell now links to the new one
}

TEST_F(GridTest, DeletingBlanksEntriesAndReIndexKeepsOnlyLiveCells) {
    Object("A", {{10, 10}});
    Object("B", {{20, 20}, {70, 20}});
    // B was added last and is therefore the current object, the one deleted.
    ASSERT_EQ(z.qusobj(0), 0);
    // 512 is the head of object 1, 498 + 14, and 6 links to B's blanked entry. The length stays
    // 14: a deletion frees no words.
    const std::vector<int32_t> w = GridWords(14);
    EXPECT_EQ(w[0], 14);
    // A's entry stays with its link to B's first; B's two entries are blanked.
    EXPECT_EQ(std::vector<int32_t>(w.begin() + 2, w.end()),
              (std::vector<int32_t>{1, 1, 512, 6, 0, 0, 0, 0, 0, 0, 0, 0}));
    // The cell records are unchanged too, so a search still passes through the blanked entries and
    // has to skip them.
    EXPECT_EQ(Cell(0, 0), (std::array<int32_t, 2>{2, 6}));
    EXPECT_EQ(Cell(1, 0), (std::array<int32_t, 2>{10, 10}));

    Object("C", {{120, 0}});
    Object("D", {{-60, -10}});
    Object("E", {{300, 300}});
    // A and E are deleted with their keys and entries left in place, so that only the rebuild can
    // remove them.
    for (long n : {1L, 5L}) {
        ASSERT_EQ(z.QlSetCurrObjectNo(n), 1);
        ASSERT_EQ(z.QuDeleteObjectWOIndex(), 1);
    }
    ASSERT_EQ(z.QuReIndex(50.0f), 1);
    // C at 120, 0 lies in cell (2, 0). D at -60, -10 lies in (-2, -1) and comes first, because the
    // keys are ordered as signed numbers.
    EXPECT_EQ(Cells(), (std::vector<std::array<int32_t, 2>>{{-2, -1}, {2, 0}}));
    // Two live points make two entries: 2 + 2 x 4 = 10.
    EXPECT_EQ(GridWords(1)[0], 10);
    char id[25] = "";
    // A prefix of length 0 fits any identifier, so mode 1 gives the first object. Identifiers come
    // back padded with blanks.
    EXPECT_EQ(z.QuFindNextObjectWithPrefix(1, id, 0), 1);
    EXPECT_STREQ(id, "C                       ");
    EXPECT_EQ(Error(), 0);
}

TEST_F(GridTest, StepsAlongARunAndRebuildsWithANewCellSize) {
    Object("RUN", {{10, 10}, {20, 10}, {30, 10}, {60, 10}});
    // The box lies within cell (0, 0), whose one entry runs from the point at 10 to the point at
    // 30; the point at 60 belongs to the next cell.
    ASSERT_EQ(z.qusetb(0, 0, 10, 10), 0);
    double n = 0, e = 0, h = 0;
    int end = 0;
    ASSERT_EQ(z.quopbx(&n, &e, &end), 0);
    ASSERT_EQ(z.quhnbx(2, &end), 0);
    const struct {
        double north;
        int end;
    } rows[] = {{20, 0}, {30, 1}};
    for (const auto& r : rows) {
        // Each call moves one point along the run after its first. The end flag comes with the
        // last point, at 30, and a further call is an error.
        ASSERT_EQ(z.qufpkr(&n, &e, &h, &end), 0);
        EXPECT_EQ(n, r.north);
        EXPECT_EQ(end, r.end);
    }
    EXPECT_EQ(z.qufpkr(&n, &e, &h, &end), -3003);
    EXPECT_EQ(Error(), -3003);
    ASSERT_EQ(z.quridx(25.0f), 0);
    // With cells of 25 the points at 10 and 20 share cell 0, 30 falls in 1 and 60 in 2.
    EXPECT_EQ(Cells(), (std::vector<std::array<int32_t, 2>>{{0, 0}, {1, 0}, {2, 0}}));
}

}  // namespace

namespace {

// One object per point, each entered into the grid.
class SearchTest : public GridTest {
protected:
    void Point(const char* id, double north, double east, double height) {
        ASSERT_EQ(z.qulnob(1, 1, id, 1), 0);
        ASSERT_EQ(z.qulnpk(1, north, east, height), 0);
        // A single point is entered as a segment whose two ends are the same.
        ASSERT_EQ(z.qulprn(1, north, east, north, east), 0);
    }
    std::array<double, 2> Slot(int slot) {
        // qufstc makes the saved position current and quhnpk reads the point there, so the
        // caller's current object and point change.
        EXPECT_EQ(z.qufstc(1, slot), 0);
        double n = 0, e = 0, h = 0;
        EXPECT_EQ(z.quhnpk(&n, &e, &h), 0);
        return {n, e};
    }
};

TEST_F(SearchTest, NearestPointPerQuadrant) {
    EXPECT_EQ(z.qufpkv(1, 1500, 1500, 20), -1062);
    EXPECT_EQ(Error(), -1062);
    Point("A", 1503, 1504, 10);
    Point("B", 1494, 1508, 20);
    Point("C", 1510, 1490, 30);
    Point("D", 1512, 1509, 99);
    Point("ALIGN", 1500.5, 1500.5, -999999);
    // One decimal digit per quadrant: units north-east, tens north-west, hundreds south-east,
    // thousands south-west. D is also north-east, but at 15 it loses to A at 5. ALIGN is nearer
    // than both and is passed over because of its height.
    EXPECT_EQ(z.qufpkv(1, 1500, 1500, 20), 111);
    EXPECT_EQ(Slot(1), (std::array<double, 2>{1503, 1504}));
    EXPECT_EQ(Slot(2), (std::array<double, 2>{1510, 1490}));
    EXPECT_EQ(Slot(3), (std::array<double, 2>{1494, 1508}));
    EXPECT_EQ(z.qufpkv(1, 1500, 1500, 6), 1);
    EXPECT_EQ(z.qufpkv(1, 1500, 1500, 5), 0);     // A lies on the circle: not nearer than it
    EXPECT_EQ(z.qufpkv(1, 1515, 1512, 5), 1000);  // D lies south-west of it
    EXPECT_EQ(Error(), 0);
}

TEST_F(SearchTest, BoxSearchSkipsSearchedRangesAndUnselectedObjects) {
    Point("A", 10, 10, 0);
    Point("B", 20, 20, 0);
    const int32_t b = z.HeadAddress();
    Point("C", 60, 10, 0);
    // The box covers cells (0, 0) and (1, 0). quopbx opens them one after the other and quhnbx
    // steps through the entries of the cell that is open.
    ASSERT_EQ(z.qusetb(0, 0, 99, 49), 0);
    double n = -1, e = -1;
    int end = -1;
    ASSERT_EQ(z.quopbx(&n, &e, &end), 0);
    EXPECT_EQ(end, 0);
    EXPECT_EQ(n, 0);
    ASSERT_EQ(z.quhnbx(1, &end), 0);
    EXPECT_EQ(z.QlGetCurrObjectNo(), 1);
    EXPECT_EQ(end, 0);
    // The end flag comes with the last entry, not after it; a loop must stop there, since one more
    // call is an error.
    ASSERT_EQ(z.quhnbx(1, &end), 0);
    EXPECT_EQ(z.QlGetCurrObjectNo(), 2);
    EXPECT_EQ(end, 1);
    EXPECT_EQ(z.quhnbx(1, &end), -1080);
    EXPECT_EQ(Error(), -1080);
    ASSERT_EQ(z.quopbx(&n, &e, &end), 0);
    EXPECT_EQ(n, 50);
    EXPECT_EQ(e, 0);
    ASSERT_EQ(z.quopbx(&n, &e, &end), 0);
    EXPECT_EQ(end, 1);

    // The range searched before is skipped until it is forgotten.
    ASSERT_EQ(z.qusaom(), 0);
    ASSERT_EQ(z.qusetb(0, 0, 149, 49), 0);
    ASSERT_EQ(z.quopbx(&n, &e, &end), 0);
    EXPECT_EQ(end, 1);
    ASSERT_EQ(z.quspom(), 0);
    ASSERT_EQ(z.qusetb(0, 0, 149, 49), 0);
    ASSERT_EQ(z.quopbx(&n, &e, &end), 0);
    EXPECT_EQ(end, 0);

    // With an object set active quhbsr passes over A.
    ASSERT_EQ(z.qusasr(1), 0);
    ASSERT_EQ(z.quinsr(1), 0);
    ASSERT_EQ(z.QlSetCurrObjectNo(2), 1);
    ASSERT_EQ(z.quspsr(), 0);
    // Leaves the selected object, so that B can only become current through quhbsr. That call
    // works in cell (0, 0), opened just above.
    ASSERT_EQ(z.QlSetCurrObjectNo(3), 1);
    ASSERT_EQ(z.quhbsr(1, &end), 0);
    EXPECT_EQ(z.HeadAddress(), b);
    EXPECT_EQ(end, 1);
    // A lies south-west at the same distance and would add 1000 to the answer, but mode 2 looks
    // only at objects in the active set.
    EXPECT_EQ(z.qufpkv(2, 15, 15, 20), 1);
    EXPECT_EQ(Slot(1), (std::array<double, 2>{20, 20}));
    EXPECT_EQ(Error(), 0);
}

TEST_F(SearchTest, SelectionSets) {
    for (int k = 0; k < 42; ++k) ASSERT_EQ(z.qulnob(1, 1, "X", 1), 0);  // directory end 1100
    ASSERT_EQ(z.qusasr(3), 0);
    ASSERT_EQ(z.quinsr(1), 0);
    // The number of words is fixed when the set is made, from the directory as it is then; objects
    // added later do not widen it.
    ASSERT_EQ(z.SelectionWords(3)->size(), 3u);
    ASSERT_EQ(z.qusfsr(), 0);
    int count = 0;
    ASSERT_EQ(z.quansr(&count), 0);
    // Filling sets 90 bits, more than the 42 objects present, so the count of a filled set is not
    // a count of objects.
    EXPECT_EQ(count, 90);
    ASSERT_EQ(z.qusasr(2), 0);
    EXPECT_EQ(z.quinsr(1), -1101);
    EXPECT_EQ(Error(), -1101);

    ASSERT_EQ(z.qulnob(1, 1, "Y", 1), 0);
    ASSERT_EQ(z.qulnpk(1, 10, 10, 0), 0);
    ASSERT_EQ(z.qusasr(4), 0);
    ASSERT_EQ(z.quinsr(2), 0);  // a point set
    ASSERT_EQ(z.qusasr(5), 0);
    for (int k = 0; k < 42; ++k) ASSERT_EQ(z.qulnob(1, 1, "Z", 1), 0);  // directory end 1702
    ASSERT_EQ(z.quinsr(1), 0);                                          // 5 words
    ASSERT_EQ(z.SelectionWords(5)->size(), 5u);
    // Empties set 5, so the refused combinations below can be seen to leave it at 0.
    ASSERT_EQ(z.qustsr(), 0);
    EXPECT_EQ(z.quscsr(4), 1);
    EXPECT_EQ(z.quscsr(6), 0);
    int n = 0;
    EXPECT_EQ(z.qusjsr(&n), 1);
    EXPECT_EQ(n, 5);

    // Kinds differ: nothing done; sizes differ: the common words combined.
    const struct {
        bool intersect;
        int a, b, code;
        int count;  // bits of set a afterwards
    } rows[] = {{true, 5, 4, -1107, 0}, {false, 5, 4, -1109, 0}, {false, 5, 3, -1110, 90}, {true, 5, 3, -1108, 90}};
    // The order of the rows matters: the union copies the 90 bits of set 3 into set 5, and the
    // intersection after it keeps them. The codes -1110 and -1108 come back although the work was
    // done.
    for (const auto& r : rows) {
        SCOPED_TRACE(r.code);
        EXPECT_EQ(r.intersect ? z.qusnsc(r.a, r.b) : z.quunsc(r.a, r.b), r.code);
        EXPECT_EQ(Error(), r.code);
        ASSERT_EQ(z.qusasr(r.a), 0);
        ASSERT_EQ(z.quansr(&count), 0);
        EXPECT_EQ(count, r.count);
    }
    EXPECT_EQ(z.qutpms(0), -1041);
    EXPECT_EQ(z.qutpms(86), -1042);
    EXPECT_EQ(z.qutpms(5), 1);
    EXPECT_EQ(Error(), -1041);  // the first error stays

    // Stepping over set 5 holding objects 2, 3, 4 and 80 with object 3 deleted.
    ASSERT_EQ(z.qustsr(), 0);
    // Object 80 lies in a later word of the set than 2, 3 and 4, so the steps must also cross
    // words without a bit.
    for (long k : {2L, 3L, 4L, 80L}) {
        ASSERT_EQ(z.QlSetCurrObjectNo(k), 1);
        ASSERT_EQ(z.quspsr(), 0);
    }
    ASSERT_EQ(z.QlSetCurrObjectNo(3), 1);
    // Object 3 keeps its bit in the set; it is the step that passes over deleted objects, in both
    // directions.
    ASSERT_EQ(z.QuDeleteObjectWOIndex(), 1);
    ASSERT_EQ(z.quffsr(), 0);
    EXPECT_EQ(z.QlGetCurrObjectNo(), 2);
    ASSERT_EQ(z.qufnsr(), 0);
    EXPECT_EQ(z.QlGetCurrObjectNo(), 4);
    ASSERT_EQ(z.qufnsr(), 0);
    EXPECT_EQ(z.QlGetCurrObjectNo(), 80);
    // Past the last or before the first object the step reports an error and keeps the current
    // object, so stepping can be turned round from there.
    EXPECT_EQ(z.qufnsr(), -1091);
    EXPECT_EQ(z.QlGetCurrObjectNo(), 80);
    ASSERT_EQ(z.qufpsr(), 0);
    EXPECT_EQ(z.QlGetCurrObjectNo(), 4);
    ASSERT_EQ(z.qufpsr(), 0);
    ASSERT_EQ(z.QlGetCurrObjectNo(), 2);
    EXPECT_EQ(z.qufpsr(), -1093);
    EXPECT_EQ(z.QlGetCurrObjectNo(), 2);
    ASSERT_EQ(z.qufssr(), 0);
    EXPECT_EQ(z.QlGetCurrObjectNo(), 80);
    ASSERT_EQ(z.qustsr(), 0);
    EXPECT_EQ(z.quffsr(), -1090);
    EXPECT_EQ(z.qufssr(), -1092);
    EXPECT_EQ(Error(), -1091);
}

TEST_F(SearchTest, TheCornerCellOfACellSetIsBitZero) {
    Point("A", 10, 10, 0);
    ASSERT_EQ(z.QuReIndex(50.0f), 1);  // the extent of the points
    Point("B", 160, 60, 0);
    // Points at 10, 10 and 160, 60 stretch the extent over north cells 0 to 3 and east cells 0 to
    // 1, eight cells in one word. The set takes its size from this extent, so the rebuild comes
    // before quinsr.
    ASSERT_EQ(z.QuReIndex(50.0f), 1);
    ASSERT_EQ(z.qusasr(1), 0);
    ASSERT_EQ(z.quinsr(3), 0);
    ASSERT_EQ(z.SelectionWords(1)->size(), 1u);  // 4 x 2 cells
    ASSERT_EQ(z.qusetb(0, 0, 199, 99), 0);
    double n = 0, e = 0;
    int end = 0;
    // In a cell set quspsr marks the cell that is open, so a cell must be opened before each mark.
    ASSERT_EQ(z.quopbx(&n, &e, &end), 0);
    ASSERT_EQ(z.quspsr(), 0);
    EXPECT_EQ((*z.SelectionWords(1))[0], 1);
    ASSERT_EQ(z.quopbx(&n, &e, &end), 0);  // cell (3, 1): 3 + 1 x 4
    ASSERT_EQ(z.quspsr(), 0);
    EXPECT_EQ((*z.SelectionWords(1))[0], 1 | 1 << 7);
    EXPECT_EQ(z.qutmsr(), 1);
    EXPECT_EQ(Error(), 0);
}

TEST_F(SearchTest, SavedPositionsAndStacks) {
    Point("A", 10, 10, 0);
    const int32_t a = z.HeadAddress(), pa = z.PointAddress();
    Point("B", 20, 20, 0);
    const int32_t b = z.HeadAddress();
    ASSERT_EQ(z.qusstc(2, 3), 0);
    ASSERT_EQ(z.QlSetCurrObjectNo(1), 1);
    // Object 1 was made current in between, so the head address of B shows that the saved position
    // was restored.
    ASSERT_EQ(z.qufstc(2, 3), 0);
    EXPECT_EQ(z.HeadAddress(), b);
    // Slot 11 and kind 4 are out of range, and slot 0 is refused when saving; each case has its
    // own code.
    EXPECT_EQ(z.qufstc(2, 11), -1151);
    EXPECT_EQ(z.qufstc(4, 1), -1155);
    EXPECT_EQ(z.qufstc(1, 5), -1152);  // never saved: address 0
    EXPECT_EQ(z.qusstc(2, 0), -1149);
    EXPECT_EQ(z.qusstc(4, 1), -1150);
    int slot = 0;
    EXPECT_EQ(z.qutstc(2, &slot), 1);
    EXPECT_EQ(slot, 3);
    // Clears the first of these errors, or the check for -1146 below would read the old one.
    Error();

    ASSERT_EQ(z.quistc(), 0);
    EXPECT_EQ(z.qugstc(2), 0);  // empty: the cursor stays
    EXPECT_EQ(z.HeadAddress(), b);
    EXPECT_EQ(Error(), -1146);
    EXPECT_EQ(z.qugstc(3), 0);
    EXPECT_EQ(Error(), -1142);

    // Eleven pushes keep the last ten.
    ASSERT_EQ(z.QlSetCurrObjectNo(1), 1);
    ASSERT_EQ(z.qupstc(2), 0);
    // One push came before the loop, so these make eleven; the depth stays at 10.
    for (int k = 0; k < 10; ++k) ASSERT_EQ(z.qupstc(2), 0);
    int depth = 0;
    ASSERT_EQ(z.quastc(2, &depth), 0);
    EXPECT_EQ(depth, 10);
    // Starts the pops from another object, so that ending at the head of A proves the stack
    // supplied it. The eleventh pop finds nothing.
    ASSERT_EQ(z.QlSetCurrObjectNo(2), 1);
    for (int k = 0; k < 10; ++k) ASSERT_EQ(z.qugstc(2), 1);
    EXPECT_EQ(z.HeadAddress(), a);
    EXPECT_EQ(z.qugstc(2), 0);

    // Point position: push, move, pop.
    ASSERT_EQ(z.QlSetCurrObjectNo(1), 1);
    ASSERT_EQ(z.qulahp(nullptr, nullptr, nullptr, nullptr), 0);
    ASSERT_EQ(z.PointAddress(), pa);
    ASSERT_EQ(z.qupstc(3), 0);
    ASSERT_EQ(z.QlSetCurrObjectNo(2), 1);
    ASSERT_EQ(z.qulahp(nullptr, nullptr, nullptr, nullptr), 0);
    // A point position pushed with 3 is taken back with 1. The current object was changed in
    // between, so the address must come from the stack.
    ASSERT_EQ(z.qugstc(1), 1);
    EXPECT_EQ(z.PointAddress(), pa);
    ASSERT_EQ(z.qudstc(1, 1), 0);
    EXPECT_EQ(z.qutstc(1, &slot), 0);
    Error();
}

}  // namespace
