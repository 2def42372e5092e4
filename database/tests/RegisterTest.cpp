// The B-tree registers of indexed storage files: the byte layout of a new base index and of its
// first split, the record operations, key order, variable records and damaged files.
#include <gtest/gtest.h>

#include <array>
#include <cstring>

#include "database/FileIo.h"
#include "database/RegisterFile.h"
#include "database/Storage.h"
#include "database/tests/StorageTestSupport.h"

using namespace storage_test;

namespace {

// The tests look at registers from two sides: through their record calls, and as raw 32-bit words
// of the file on the disk. Some go through a numbered unit (MakeBaseIndex, OpenUnit, BWRIRC),
// others open a CvRegisterFile of their own, and each works in the fixture's temporary folder.
// Many steps depend on the one before, because a read without a key goes on from the current
// record and later checks use keys and addresses left by earlier ones; steps should not be
// reordered singly.
class RegisterTest : public ::testing::Test {
protected:
    void TearDown() override { ResetUnits(); }
    TempFolder dir;
};

// A 7-word character key of register 3: 24 identifier bytes, then the head address with its
// bytes reversed.
std::array<int32_t, 7> CharKey(const std::vector<unsigned char>& id, int32_t head) {
    unsigned char bytes[28];
    std::memset(bytes, ' ', 24);
    std::memcpy(bytes, id.data(), std::min<size_t>(id.size(), 24));
    for (int i = 0; i < 4; ++i) bytes[24 + i] = static_cast<unsigned char>(head >> (24 - 8 * i));
    std::array<int32_t, 7> key{};
    std::memcpy(key.data(), bytes, 28);
    return key;
}

std::vector<unsigned char> Text(const char* s) { return std::vector<unsigned char>(s, s + std::strlen(s)); }

TEST_F(RegisterTest, NewBaseIndexHasTheFixedLayoutAndSplitsItsRootInPlace) {
    const std::string path = dir / "t.GDN";
    ASSERT_EQ(MakeBaseIndex(1, path), 0);
    ASSERT_EQ(CloseUnit(1), 0);

    std::vector<unsigned char> b = ReadBytes(path);
    ASSERT_EQ(b.size(), 8192u);
    // One column per register: key words, data words and key type. Register 3 alone has a
    // character key, of seven words.
    const int keys[7] = {2, 2, 7, 2, 2, 2, 5}, data[7] = {0, 0, 0, 2, 0, 2, 0}, types[7] = {1, 1, 3, 1, 1, 1, 1};
    // Words not set below must be zero, since all 532 are compared.
    std::vector<int32_t> expected(532, 0);
    for (int i = 0; i < 7; ++i) {
        expected[static_cast<size_t>(i)] = 512 + 2 * i;
        expected[static_cast<size_t>(30 + i)] = keys[i];
        expected[static_cast<size_t>(40 + i)] = data[i];
        expected[static_cast<size_t>(50 + i)] = 8;
        expected[static_cast<size_t>(70 + i)] = types[i];
    }
    for (int i = 20; i < 30; ++i) expected[static_cast<size_t>(i)] = 2;
    // The next free word: seven register heads of two words each start at word 512, and 512 + 14 =
    // 526.
    expected[60] = 526;
    expected[67] = 123456789;
    expected[69] = 7;
    for (size_t n = 0; n < 532; ++n) EXPECT_EQ(Word(b, n), expected[n]) << "word " << n;
    // Word 67 byte by byte: 123456789 is 0x075BCD15, stored with its lowest byte first.
    EXPECT_EQ(b[268], 0x15);
    EXPECT_EQ(b[269], 0xCD);
    EXPECT_EQ(b[270], 0x5B);
    EXPECT_EQ(b[271], 0x07);
    for (size_t i = 2128; i < 8192; ++i) ASSERT_EQ(b[i], (i % 2 == 0) ? '/' : '*') << "byte " << i;

    // Nine keys into register 1 (order 8): the ninth splits the root, which keeps its address.
    ASSERT_EQ(OpenUnit(1, path, kIndexedFile, kAccessWrite, kExistOld), 0);
    for (int32_t k = 1; k <= 9; ++k) {
        int unit = 1, status = -1, reg = 1;
        int32_t key[2] = {k, 0};
        // Register 1 has no data words, so there is no data to pass. The status starts at -1, so a
        // call that left it alone would fail the check.
        BWRIRC(&unit, &status, &reg, key, nullptr);
        ASSERT_EQ(status, 0) << k;
    }
    EXPECT_EQ(CvStorageUnits::Instance().OpenFile(1)->CheckRegister(1), 0);
    ASSERT_EQ(CloseUnit(1), 0);
    b = ReadBytes(path);
    EXPECT_EQ(Word(b, 512), 526);
    // A node of order 8 takes 39 words here: three in front, then room for nine entries of four
    // words. Root and two children give 526 + 3 * 39 = 643.
    EXPECT_EQ(Word(b, 60), 643);
    EXPECT_EQ(Word(b, 526), 0);    // the root has no parent
    EXPECT_EQ(Word(b, 527), 1);    // one entry
    // The middle key, 5, stays in the root. Keys 1 to 4 go to the new node at 565 and 6 to 9 to
    // the one at 604, so the address in word 512 need not change.
    EXPECT_EQ(Word(b, 528), 565);  // c0
    EXPECT_EQ(Word(b, 529), 5);
    EXPECT_EQ(Word(b, 530), 0);
    EXPECT_EQ(Word(b, 532), 604);  // c1
    for (int32_t child : {565, 604}) {
        // Both children point back to the root, hold four entries and, being leaves, have no first
        // child.
        EXPECT_EQ(Word(b, static_cast<size_t>(child)), 526);
        EXPECT_EQ(Word(b, static_cast<size_t>(child) + 1), 4);
        EXPECT_EQ(Word(b, static_cast<size_t>(child) + 2), 0);
        for (int j = 0; j < 4; ++j)
            EXPECT_EQ(Word(b, static_cast<size_t>(child) + 3 + 4 * static_cast<size_t>(j)), (child == 565 ? 1 : 6) + j);
    }
}

TEST_F(RegisterTest, RecordOperations) {
    CvRegisterFile file(CvFileIo::Posix());
    ASSERT_EQ(file.Open(dir / "r.GDN", kPlainFile, kAccessWrite, kExistNew, kShareDenyWrite), 0);
    CvRegisterDef defs[3];
    defs[0] = {kKeyInt, 2, 0, 2, 8};
    defs[1] = {kKeyReal, 1, 0, 1, 8};
    // The third value, 1, makes the records of this register variable in length; the fixed-record
    // calls on it are refused further down.
    defs[2] = {kKeyInt, 1, 1, 4, 8};
    ASSERT_EQ(file.DefineRegisters(3, defs), 0);
    // Thirty keys do not fit into one node of order 8, so the steps below also cross from node to
    // node.
    for (int32_t k = 1; k <= 30; ++k) {
        int32_t key[2] = {k, -k}, data[2] = {k * 10, k * 100};
        ASSERT_EQ(file.WriteRecord(1, key, data), 0);
    }
    int32_t key[2], out[2], data[2];
    int length = 0;
    // Reopened, without a current record: first, past the last, back without a key.
    ASSERT_EQ(file.Close(), 0);
    ASSERT_EQ(file.Open(dir / "r.GDN", kIndexedFile, kAccessWrite, kExistOld, kShareDenyWrite), 0);
    EXPECT_EQ(file.ReadNext(1, nullptr, out, data, &length), 0);
    EXPECT_EQ(out[0], 1);
    EXPECT_EQ(length, 2);
    EXPECT_EQ(data[1], 100);
    int32_t last[2] = {30, -30};
    // Running off the end leaves a position behind the last record, not on it: the next step
    // forward fails again, and a step back without a key gives 30.
    EXPECT_EQ(file.ReadNext(1, last, out, data, &length), kStorageAfterLast);
    EXPECT_EQ(file.ReadNext(1, nullptr, out, data, &length), kStorageAfterLast);
    EXPECT_EQ(file.ReadPrevious(1, nullptr, out, data, &length), 0);
    EXPECT_EQ(out[0], 30);
    int32_t first[2] = {1, -1};
    EXPECT_EQ(file.ReadPrevious(1, first, out, data, &length), kStorageBeforeFirst);

    // Deleted entries are skipped both ways; a second delete is refused; a rewrite revives the
    // same entry at the same data address.
    key[0] = 15, key[1] = -15;
    ASSERT_EQ(file.ReadExact(1, key, out, data, &length), 0);
    // Taken before the delete, to compare with the address after the rewrite.
    const int32_t address = file.LastDataAddress();
    ASSERT_EQ(file.DeleteRecord(1, key), 0);
    EXPECT_EQ(file.DeleteRecord(1, key), kStorageKeyNotFound);
    EXPECT_EQ(file.ReadExact(1, key, out, data, &length), kStorageKeyNotFound);
    int32_t k14[2] = {14, -14}, k16[2] = {16, -16};
    EXPECT_EQ(file.ReadNext(1, k14, out, data, &length), 0);
    EXPECT_EQ(out[0], 16);
    EXPECT_EQ(file.ReadPrevious(1, k16, out, data, &length), 0);
    EXPECT_EQ(out[0], 14);
    // The rewrite below must leave this number as it is, which shows that reviving an entry takes
    // no new space.
    const int32_t next = file.NextFreeWord();
    data[0] = 7, data[1] = 8;
    ASSERT_EQ(file.WriteRecord(1, key, data), 0);
    EXPECT_EQ(file.LastDataAddress(), address);
    EXPECT_EQ(file.NextFreeWord(), next);
    ASSERT_EQ(file.ReadExact(1, key, out, data, &length), 0);
    EXPECT_EQ(data[0], 7);
    EXPECT_EQ(data[1], 8);
    EXPECT_EQ(file.ReadLast(1, out, data, &length), 0);
    EXPECT_EQ(out[0], 30);

    // Real keys closer than 0.0002 are one key.
    float a = 1.0f, b = 1.0001f;
    int32_t ka, kb, one = 1, two = 2;
    std::memcpy(&ka, &a, 4);
    std::memcpy(&kb, &b, 4);
    ASSERT_EQ(file.WriteRecord(2, &ka, &one), 0);
    ASSERT_EQ(file.WriteRecord(2, &kb, &two), 0);
    EXPECT_EQ(file.ReadExact(2, &ka, out, data, &length), 0);
    EXPECT_EQ(data[0], 2);
    EXPECT_EQ(file.ReadNext(2, &ka, out, data, &length), kStorageAfterLast);

    // Fixed-record routines refuse a variable register with the message; a long run of equal
    // words and a mixed record round-trip as variable records.
    {
        // The sink lives only in this block and collects the messages of the two refused calls.
        // They name unit 0, as this file was opened without a unit number.
        RecordingSink sink;
        int32_t vk = 1;
        EXPECT_EQ(file.ReadExact(3, &vk, out, data, &length), kStorageVariable);
        EXPECT_EQ(file.WriteRecord(3, &vk, data), kStorageVariable);
        EXPECT_NE(sink.Text().find("\nBREARC - ERROR : You must not read from a variabel length record with BREARC !\n"
                                   "                 Unit 0, File '" +
                                   dir / "r.GDN" + "', register 3"),
                  std::string::npos)
            << sink.Text();
        EXPECT_NE(sink.Text().find("BWRIRC - ERROR : You must not write to a variabel length record with BWRIRC !"),
                  std::string::npos);
    }
    std::vector<int32_t> run(1000, 42), mixed, back;
    // Every seventh word is 5 and the others follow their index, so hardly any equal words stand
    // side by side, in contrast to the run of 42s.
    for (int i = 0; i < 1500; ++i) mixed.push_back(i % 7 == 0 ? 5 : i);
    int32_t v1 = 1, v2 = 2;
    ASSERT_EQ(file.WriteVariable(3, &v1, run.data(), 1000), 0);
    ASSERT_EQ(file.WriteVariable(3, &v2, mixed.data(), 1500), 0);
    ASSERT_EQ(file.ReadVariable(3, &v1, back), 0);
    EXPECT_EQ(back, run);
    ASSERT_EQ(file.ReadVariable(3, &v2, back), 0);
    EXPECT_EQ(back, mixed);
    // A shorter rewrite, then a longer one that outgrows the first chain.
    ASSERT_EQ(file.WriteVariable(3, &v2, mixed.data(), 10), 0);
    ASSERT_EQ(file.ReadVariable(3, &v2, back), 0);
    // The length must shrink with the record: exactly ten words come back, with nothing left over
    // from the 1500.
    EXPECT_EQ(back, std::vector<int32_t>(mixed.begin(), mixed.begin() + 10));
    ASSERT_EQ(file.WriteVariable(3, &v2, mixed.data(), 1500), 0);
    ASSERT_EQ(file.ReadVariable(3, &v2, back), 0);
    EXPECT_EQ(back, mixed);
    // 2400 words, no two alike, are more than a record of this register can take, while the 1500
    // mixed ones above still fit.
    std::vector<int32_t> tooLong(4 * 600);
    for (size_t i = 0; i < tooLong.size(); ++i) tooLong[i] = static_cast<int32_t>(i);
    EXPECT_EQ(file.WriteVariable(3, &v1, tooLong.data(), static_cast<int>(tooLong.size())), kStorageNotIndexed);
    EXPECT_EQ(file.WriteVariable(3, &v1, run.data(), -1), kStorageInvalid);
    EXPECT_EQ(file.Close(), 0);

    // Reopened, the records read back.
    ASSERT_EQ(file.Open(dir / "r.GDN", kIndexedFile, kAccessRead, kExistOld, kShareNone), 0);
    ASSERT_EQ(file.ReadVariable(3, &v2, back), 0);
    EXPECT_EQ(back, mixed);
    EXPECT_EQ(file.ReadExact(1, key, out, data, &length), 0);
    EXPECT_EQ(data[0], 7);
    EXPECT_EQ(file.WriteRecord(1, key, data), kStorageReadOnly);
}

// Header word 60 follows every allocation: read through the file it always gives the next free
// word, with a cache of two blocks that lets the header's block go and come back, and on the disk
// after every write in write-through mode, as after the close in deferred writing.
TEST_F(RegisterTest, TheNextFreeWordIsInTheFileWhereverItIsRead) {
    for (bool deferred : {true, false}) {
        SCOPED_TRACE(deferred ? "deferred" : "write-through");
        // Each pass needs a name of its own, because the file is opened as a new one.
        const std::string path = dir / (deferred ? "d.GDN" : "t.GDN");
        CvRegisterFile file(CvFileIo::Posix());
        ASSERT_EQ(file.SetBlocks(2, 2000), 0);
        ASSERT_EQ(file.Open(path, kPlainFile, kAccessWrite, kExistNew, kShareDenyWrite), 0);
        const CvRegisterDef def{kKeyInt, 2, 0, 1, 8};
        ASSERT_EQ(file.DefineRegisters(1, &def), 0);
        file.SetDeferred(deferred);
        for (int i = 0; i < 300; ++i) {
            // 37 and 300 have no common factor, so the 300 first words are all different and every
            // write adds an entry. They jump about (0, 37, 74 ... 296, 33), which spreads the
            // inserts over the tree.
            const int32_t key[2] = {(i * 37) % 300, i}, data = i;
            ASSERT_EQ(file.WriteRecord(1, key, &data), 0);
            // In deferred mode word 60 is read only after writes 49, 99 and so on up to 299,
            // leaving fifty writes in a row without the test touching the header.
            if (deferred && i % 50 != 49) continue;
            int32_t word = 0;
            ASSERT_EQ(file.ReadWords(&word, 60, 1), 0);
            EXPECT_EQ(word, file.NextFreeWord()) << i;
            if (!deferred) {
                // Read from the disk while the file is still open: in this mode the word must not
                // wait for the close.
                EXPECT_EQ(Word(ReadBytes(path), 60), file.NextFreeWord()) << i;
            }
        }
        const int32_t last = file.NextFreeWord();
        ASSERT_EQ(file.Close(), 0);
        EXPECT_EQ(Word(ReadBytes(path), 60), last);
        ASSERT_EQ(file.Open(path, kIndexedFile, kAccessWrite, kExistOld, kShareDenyWrite), 0);
        // After reopening, the number can only come from the file.
        EXPECT_EQ(file.NextFreeWord(), last);
        EXPECT_EQ(file.CheckRegister(1), 0);
        ASSERT_EQ(file.Close(), 0);
    }
}

TEST_F(RegisterTest, CharacterKeysCompareAsUnsignedBytesInOrder) {
    ASSERT_EQ(MakeBaseIndex(1, dir / "o.GDN"), 0);
    CvRegisterFile& file = *CvStorageUnits::Instance().OpenFile(1);
    // The MemIDs of key sections at stations 0.0 and 10.0 of reference line 1.
    auto memid = [](double station) {
        std::vector<unsigned char> id = {'_', 'C', 'o', '4', 0, 1, 0, 1};
        uint64_t bits;
        std::memcpy(&bits, &station, 8);
        // The station's bits go in with the highest byte first, so for stations from zero upwards
        // byte order is also numeric order: 10.0 begins with 40 24, and 0.0 is all zeros.
        for (int i = 7; i >= 0; --i) id.push_back(static_cast<unsigned char>(bits >> (8 * i)));
        id.resize(24, 0);
        return id;
    };
    const std::array<int32_t, 7> k0 = CharKey(memid(0.0), 512), k10 = CharKey(memid(10.0), 526);
    const std::array<int32_t, 7> other = CharKey({'_', 'C', 'o', '4', 0, 1, 0, 2}, 540);
    for (const auto* k : {&k0, &k10, &other}) ASSERT_EQ(file.WriteRecord(3, k->data(), nullptr), 0);
    std::vector<unsigned char> padded = {'_', 'C', 'o', '4', 0, 1, 0, 1};
    padded.resize(28, 0xFF);
    int32_t sought[7], out[7];
    std::memcpy(sought, padded.data(), 28);
    int length = 0;
    ASSERT_EQ(file.ReadPrevious(3, sought, out, nullptr, &length), 0);
    EXPECT_EQ(std::memcmp(out, k10.data(), 28), 0);

    // Text identifiers: "ROAD12" before "ROAD7"; a first byte 0xC5 after "ZZ".
    const std::array<int32_t, 7> r12 = CharKey(Text("ROAD12"), 600), r7 = CharKey(Text("ROAD7"), 614),
                                 zz = CharKey(Text("ZZ"), 628), c5 = CharKey({0xC5, 'A'}, 642);
    // Written out of order, so the walk below shows the register's order and not that of writing.
    for (const auto* k : {&c5, &r7, &zz, &r12}) ASSERT_EQ(file.WriteRecord(3, k->data(), nullptr), 0);
    std::vector<std::array<int32_t, 7>> walk;
    int32_t from[7] = {};
    // Only the first step gets a key; the later ones go on from the current record. Each key is
    // copied into the walk before the next read fills the same buffer.
    ASSERT_EQ(file.ReadNext(3, from, out, nullptr, &length), 0);
    do walk.push_back(std::to_array(out));
    while (file.ReadNext(3, nullptr, out, nullptr, &length) == 0);
    // "ROAD12" and "ROAD7" are decided at their fifth byte, '1' against '7', not by number. The
    // keys starting with '_' (0x5F) fall between 'Z' (0x5A) and 0xC5.
    const std::vector<std::array<int32_t, 7>> expected = {r12, r7, zz, k0, k10, other, c5};
    EXPECT_EQ(walk, expected);
}

}  // namespace
