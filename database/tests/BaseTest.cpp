// Bases through the handle: the empty base's bytes, the life cycle, the object directory with its
// name-index keys, points and attributes, and damaged bases that must neither crash nor hang.
#include <gtest/gtest.h>

#include <cstring>
#include <fstream>
#include <sys/stat.h>

#include "database/BaseJournal.h"
#include "database/tests/BaseTestSupport.h"
#include "database/tests/FaultyFileIo.h"

using namespace base_test;

namespace {

// Fixture for tests that make their own bases. GoogleTest runs TearDown before the members are
// destroyed, so the units are reset while disk and dir still exist.
class BaseTest : public ::testing::Test {
protected:
    void TearDown() override { ResetUnits(); }
    TempFolder dir;
    QuickDisk disk;
};

// quterr hands over the first error since it was last called and then starts again from 0. A test
// that provokes an error therefore has to read it here, or a later check for 0 would still see it.
long Error(CvZintra& z) {
    long e = 0;
    z.quterr(&e);
    return e;
}

// A key of register `reg` of the open base's name index: the layer's status of an exact read.
int FindKey(CvZintra& z, int reg, const int32_t* key) {
    // Unit(2) is the unit of the .GDN file. out has seven words because the longest key, that of
    // register 3, is 24 characters and a one-word address. The status is dropped, since the return
    // value already tells found (0) from kStorageKeyNotFound.
    int unit = z.Unit(2), status = 0, length = 0;
    int32_t out[7], data[2];
    int found = z.qlearc(&unit, &reg, key, out, data, &length, &status);
    return found;
}

TEST_F(BaseTest, EmptyBaseHoldsTheHeaderAndFourBlocks) {
    ASSERT_EQ(::mkdir((dir / "t").c_str(), 0777), 0);
    const std::string path = dir / "t/empty";
    CvZintra z;
    ASSERT_EQ(Define(z, path), 0);
    ASSERT_EQ(z.quifig(), 0);
    ASSERT_EQ(z.quclos(), 0);
    EXPECT_EQ(Error(z), 0);
    // The files are compared after quclos, and Snap returns them in the order of kExtensions: s[0]
    // is .GDH, s[1] .GDD, s[2] .GDN and s[3] .GDI.
    Snapshot s = Snap(path);
    for (size_t i = 0; i < 4; ++i) EXPECT_EQ(s[i].size(), 8192u) << kExtensions[i];
    const std::vector<unsigned char>& h = s[0];
    // Word 0 is the directory end, counted in 4-byte words and stored low byte first: 0, 2, 0, 0
    // is 512. The first object head will start at that word, which is byte 2048.
    EXPECT_EQ(std::vector<unsigned char>(h.begin(), h.begin() + 4), (std::vector<unsigned char>{0, 2, 0, 0}));
    for (size_t w = 1; w <= 56; ++w) {
        // Word 43 is the format number, and an open refuses a base that holds 200 there, as
        // FailedOpenClosesWhatItOpened shows.
        uint32_t want = w == 43 ? 201u : (w == 6 || w == 7) ? 0x497423F0u : (w == 8 || w == 9) ? 0xC97423F0u : 0u;
        EXPECT_EQ(static_cast<uint32_t>(Word(h, w)), want) << "word " << w;
    }
    // The rest of the header is four blanks to a word, except words 256 to 285, which are zero.
    for (size_t w = 57; w < 512; ++w)
        EXPECT_EQ(static_cast<uint32_t>(Word(h, w)), w >= 256 && w <= 285 ? 0u : 0x20202020u) << "word " << w;
    for (size_t b = 2048; b < 8192; ++b) ASSERT_EQ(h[b], b % 2 == 0 ? '/' : '*') << "byte " << b;
    // Word 0 of the point file is its next free word. It starts at 1, because word 0 itself is
    // taken.
    EXPECT_EQ(Word(s[1], 0), 1);
    EXPECT_EQ(Word(s[3], 0), 2);
    EXPECT_EQ(Word(s[3], 1), 0);
    // The name index is the storage layer's own seven-register file.
    ASSERT_EQ(storage_test::MakeBaseIndex(1, dir / "reference.GDN"), 0);
    // The reference index is closed and its unit released before its bytes are read, so that the
    // comparison sees the finished file.
    storage_test::CloseUnit(1);
    CvStorageUnits::Instance().Release(1);
    EXPECT_EQ(s[2], ReadBytes(dir / "reference.GDN"));
    EXPECT_FALSE(Exists(path + ".GDJ"));
}

TEST_F(BaseTest, LifeCycle) {
    CvZintra z;
    {
        SCOPED_TRACE("names of 124 and 125 characters");
        std::string longName = dir / "";
        // Pads the whole path, folder included, to exactly 124 characters. The folder's own path
        // must be shorter than that, or the unsigned subtraction would wrap to a huge count.
        longName += std::string(124 - longName.size(), 'n');
        EXPECT_EQ(Define(z, longName), 0);
        EXPECT_EQ(z.quifig(), 0);
        EXPECT_EQ(z.quclos(), 0);
        EXPECT_TRUE(Exists(longName + ".GDH"));
        EXPECT_EQ(Define(z, longName + "x"), -1051);
        EXPECT_EQ(Error(z), -1051);
    }
    {
        SCOPED_TRACE("blanks stored as *");
        ASSERT_EQ(Define(z, dir / "my base"), 0);
        // The handle reports the name with * for each blank, while the files on disk keep the
        // blank, as the two Exists checks below show.
        EXPECT_EQ(z.GetBaseName(), dir / "my*base");
        EXPECT_EQ(z.FileName(0), dir / "my*base.GDH");
        EXPECT_EQ(z.FileName(7), dir / "my*base.ZRG");
        // Index and unit do not run in step: with the first unit at 20, indexes 6 and 7 lie on
        // units 24 and 25, directly after the four base files on 20 to 23.
        EXPECT_EQ(z.Unit(6), 24);
        EXPECT_EQ(z.Unit(7), 25);
        ASSERT_EQ(z.quifig(), 0);
        EXPECT_EQ(z.quclos(), 0);
        EXPECT_TRUE(Exists(dir / "my base.GDH"));
        EXPECT_TRUE(Exists(dir / "my base.GDI"));
    }
    {
        SCOPED_TRACE("VCZOpen");
        CvFaultyFileIo io;
        SetLayer(&io);
        CvZintra fresh;
        // A handle that was never given a name has nothing to open: the call answers 0 and does
        // not reach the file layer.
        EXPECT_EQ(fresh.VCZOpen(1), 0);
        EXPECT_EQ(io.Count(CvFileIo::kOpen), 0);
        EXPECT_EQ(fresh.VCZOpen((dir / "my base").c_str(), 1), 1);
        long opens = io.Count(CvFileIo::kOpen);
        EXPECT_GT(opens, 0);
        // Opening the base that is already open answers 1 again without touching a file, so the
        // open count must stay where it was.
        EXPECT_EQ(fresh.VCZOpen((dir / "my base").c_str(), 1), 1);
        EXPECT_EQ(io.Count(CvFileIo::kOpen), opens);
        // Room for the longest name, 124 characters, and its terminating zero.
        char name[125];
        EXPECT_EQ(fresh.GetCurrentDBNavn(name), 1);
        EXPECT_EQ(std::string(name), dir / "my*base");
        EXPECT_EQ(fresh.Close(), 0);
        EXPECT_EQ(fresh.VCZOpen(0), 1);  // the base last named
        EXPECT_EQ(fresh.Close(), 0);
        // io dies at the end of this block, so the fixture's own layer has to be put back first.
        SetLayer(&disk.Io());
    }
    {
        SCOPED_TRACE("close without a base");
        CvZintra idle;
        EXPECT_EQ(idle.quclos(), -1009);
        EXPECT_EQ(Error(idle), -1009);
        EXPECT_EQ(idle.quclor(), -1009);
        EXPECT_EQ(idle.QuCommit(), -1009);
    }
    {
        SCOPED_TRACE("open state 2 closes through quclor");
        ASSERT_EQ(Define(z, dir / "my base"), 0);
        ASSERT_EQ(z.quopdh(), 0);
        // qlukke(2) moves the open handle to state 2, and the call with 21 still answers 2. In
        // that state quclos refuses with -1009 and leaves the base open. Close works, and must
        // leave units 20 to 23 without a file.
        EXPECT_EQ(z.qlukke(2), 2);
        EXPECT_EQ(z.qlukke(21), 2);
        EXPECT_EQ(z.quclos(), -1009);
        EXPECT_EQ(Error(z), -1009);
        EXPECT_EQ(z.Close(), 0);
        EXPECT_EQ(z.IsOpen(), 0);
        for (int unit = 20; unit < 24; ++unit) EXPECT_EQ(CvStorageUnits::Instance().OpenFile(unit), nullptr);
    }
    {
        SCOPED_TRACE("hooks and the two-register file");
        EXPECT_EQ(z.qbapdb(nullptr, nullptr, nullptr), 1);
        EXPECT_EQ(z.qbavbr(3), 0);
        EXPECT_EQ(storage_test::OpenUnit(46, dir / "temp", kPlainFile, kAccessWrite, kExistNew), 0);
        // qlintm gives an open plain file its two registers. Once the unit has been closed and
        // released, the same call has no file to work on and answers -9068.
        EXPECT_EQ(z.qlintm(46), 0);
        EXPECT_EQ(CvStorageUnits::Instance().OpenFile(46)->RegisterCount(), 2);
        storage_test::CloseUnit(46);
        CvStorageUnits::Instance().Release(46);
        EXPECT_EQ(z.qlintm(46), -9068);
        EXPECT_EQ(Error(z), -9068);
    }
}

// A failed open lets go of every file it opened and leaves the handle closed: the handle can
// define and open again, and the units hold nothing.
TEST_F(BaseTest, FailedOpenClosesWhatItOpened) {
    const std::string path = dir / "b";
    CvZintra z;
    ASSERT_EQ(Define(z, path), 0);
    ASSERT_EQ(z.quifig(), 0);
    ASSERT_EQ(z.quclos(), 0);
    std::vector<unsigned char> header = ReadBytes(path + ".GDH");
    storage_test::SetWord(header, 43, 200);
    storage_test::WriteBytes(path + ".GDH", header);
    const struct {
        const char* what;
        int header43, headerEnd;
        bool dropGrid;
        int error;
    } cases[] = {
        {"format 200", 200, 512, false, -1010},
        {"directory end 520", 201, 520, false, -1010},
        {"directory end past the file", 201, 512 + 14 * 200, false, -1010},
        {"grid file missing", 201, 512, true, -1004},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        storage_test::SetWord(header, 43, c.header43);
        storage_test::SetWord(header, 0, c.headerEnd);
        storage_test::WriteBytes(path + ".GDH", header);
        // Read before the unlink, so that the missing-grid case can put the same bytes back and
        // leave the base whole for the final open.
        std::vector<unsigned char> grid = ReadBytes(path + ".GDI");
        if (c.dropGrid) ::unlink((path + ".GDI").c_str());
        ASSERT_EQ(Define(z, path), 0);
        EXPECT_EQ(z.quopdh(), c.error);
        EXPECT_EQ(Error(z), c.error);
        EXPECT_EQ(z.IsOpen(), 0);
        for (int unit = 20; unit < 24; ++unit) EXPECT_EQ(CvStorageUnits::Instance().OpenFile(unit), nullptr);
        // This second definition also serves the next open: the quopdh after the loop relies on it
        // and defines nothing itself.
        EXPECT_EQ(Define(z, path), 0);  // not -1005
        if (c.dropGrid) storage_test::WriteBytes(path + ".GDI", grid);
    }
    storage_test::SetWord(header, 43, 201);
    storage_test::SetWord(header, 0, 512);
    storage_test::WriteBytes(path + ".GDH", header);
    EXPECT_EQ(z.quopdh(), 0);
    EXPECT_EQ(z.quclos(), 0);
}

TEST_F(BaseTest, CreatingOverABaseEmptiesItLogically) {
    const std::string path = dir / "again";
    CvZintra z;
    ASSERT_EQ(Define(z, path), 0);
    ASSERT_EQ(z.quifig(), 0);
    // Five objects with one point each move the directory end to 512 + 5 * 14 = 582 and the next
    // free point word to 1 + 5 * 5 = 26. Creating the base again has to set them back to 512 and
    // 1.
    for (int k = 1; k <= 5; ++k) {
        ASSERT_EQ(z.qulnob(1, k, "X", 1), 0);
        ASSERT_EQ(z.qulnpk(1, k, k, k), 0);
    }
    ASSERT_EQ(z.quclos(), 0);
    Snapshot before = Snap(path);
    ASSERT_EQ(z.quopdh(), 0);
    ASSERT_EQ(z.quclos(), 0);
    ASSERT_EQ(Define(z, path), 0);
    ASSERT_EQ(z.quifig(), 0);
    int count = -1;
    z.quanhp(&count);
    EXPECT_EQ(count, 0);
    ASSERT_EQ(z.quclos(), 0);
    Snapshot after = Snap(path);
    EXPECT_EQ(Word(after[0], 0), 512);
    EXPECT_EQ(Word(after[1], 0), 1);
    EXPECT_EQ(Word(after[3], 0), 2);
    // The name index, file 2, is left out of the comparison. In the header the old heads are
    // compared from byte 2048; in the other two files everything past word 0, the next free word,
    // is. The sizes must not change either: the files are reused, not cut.
    for (size_t i : {0u, 1u, 3u}) {
        size_t from = i == 0 ? 2048 : 4;
        ASSERT_EQ(after[i].size(), before[i].size());
        EXPECT_TRUE(std::equal(after[i].begin() + from, after[i].end(), before[i].begin() + from)) << kExtensions[i];
    }
    EXPECT_EQ(Word(after[0], 512), 1);  // the old first head is still there, past the directory end
}

TEST_F(BaseTest, ScratchFilesTakeTheNextFreeName) {
    CvZintra a, b;
    // The two handles are open side by side, so they need separate ranges of units, starting at 20
    // and 30.
    ASSERT_EQ(Define(a, dir / "a", 20), 0);
    ASSERT_EQ(Define(b, dir / "b", 30), 0);
    const std::string name = dir / "ZINTRA.SCR";
    EXPECT_EQ(a.QuInitSC(name.c_str()), 0);
    EXPECT_EQ(b.QuInitSC(name.c_str()), 0);
    EXPECT_EQ(a.ScratchName(), name);
    EXPECT_EQ(b.ScratchName(), dir / "ZINTRA.SC1");
    // The routine writes the name it settled on back into this buffer, so it must be writable.
    // With .SCR and .SC1 taken by a and b, the third request ends at .SC2.
    char taken[300];
    std::snprintf(taken, sizeof taken, "%s", name.c_str());
    EXPECT_EQ(a.QlTestAndOpenFilName(40, taken), 1);
    EXPECT_EQ(std::string(taken), dir / "ZINTRA.SC2");
    // QlTestAndOpenFilName leaves the file open on unit 40, and no handle owns it, so the test
    // closes and releases it itself.
    CvStorageUnits::Instance().OpenFile(40)->Close();
    CvStorageUnits::Instance().Release(40);
    EXPECT_EQ(a.QuDeleteSC(), 0);
    EXPECT_EQ(b.QuDeleteSC(), 0);
    // After deletion the name falls back to the bare default, without the folder.
    EXPECT_EQ(a.ScratchName(), "ZINTRA.SCR");
    EXPECT_FALSE(Exists(name));
    EXPECT_FALSE(Exists(dir / "ZINTRA.SC1"));
    EXPECT_EQ(b.QuDeleteSC(), -1104);  // nothing left to delete
}

// Adds a newly created, open base to the fixture, with a current object only once a test calls
// qulnob. The base is closed before the units are reset, because quclos still needs its files on
// them.
class DirectoryTest : public BaseTest {
protected:
    void SetUp() override {
        path = dir / "d";
        ASSERT_EQ(Define(z, path), 0);
        ASSERT_EQ(z.quifig(), 0);
    }
    void TearDown() override {
        if (z.IsOpen()) z.quclos();
        BaseTest::TearDown();
    }
    // Declared before z, so the clock outlives the handle, and it exists before SetUp creates the
    // base.
    FixedClock clock;
    std::string path;
    CvZintra z;
};

TEST_F(DirectoryTest, HeadsAndKeys) {
    ASSERT_EQ(z.qulnob(5, 7, "ROAD1", 209), 0);
    ASSERT_EQ(z.qulnob(6, 8, "", 1), 0);
    ASSERT_EQ(z.qulnob(6, 9, "BRIDGE", 1), 0);
    int count = 0;
    z.quanhp(&count);
    EXPECT_EQ(count, 3);
    // A new object becomes the current one. Heads are 14 words long, so the three stand at 512,
    // 526 and 540, and the directory end below is 554.
    EXPECT_EQ(z.HeadAddress(), 540);
    // The commit brings the heads to disk while the base stays open, so that the file can be read
    // next to it.
    ASSERT_EQ(z.QuCommit(), 0);
    std::vector<unsigned char> h = ReadBytes(path + ".GDH");
    EXPECT_EQ(Word(h, 0), 554);
    EXPECT_EQ(Word(h, 512), 5);
    EXPECT_EQ(Word(h, 513), 7);
    // Head words 2 to 7 hold the identifier, padded with blanks to 24 characters.
    EXPECT_EQ(std::string(reinterpret_cast<const char*>(h.data()) + 4 * 514, 24), "ROAD1" + std::string(19, ' '));
    // Offsets 8, 9 and 10 in the head are the first point, the last point and the first attribute;
    // 0 means there is none.
    for (size_t w : {520u, 521u, 522u, 525u}) EXPECT_EQ(Word(h, w), 0) << w;
    // Kind 209 is stored as its hundreds and its remainder in separate bytes: 9 in the first and 2
    // in the second. It is not the binary number 209.
    EXPECT_EQ(std::vector<unsigned char>(h.begin() + 4 * 523, h.begin() + 4 * 524),
              (std::vector<unsigned char>{9, 2, 0, 0}));
    EXPECT_EQ(Word(h, 524), 1261215108);

    // Each key ends in the address of its head, so two objects with the same code or identifier
    // still have different keys.
    const int32_t k1[2] = {5, 512}, k2[2] = {7, 512};
    int32_t k3[7];
    // In the text key the address is stored high byte first: 512 is 00 00 02 00, which sorts
    // correctly when compared byte by byte. k1 and k2 hold it as an ordinary word. memcpy is
    // needed because a string copy would stop at the zero bytes.
    std::memcpy(k3, "ROAD1                   \x00\x00\x02\x00", 28);
    EXPECT_EQ(FindKey(z, 1, k1), 0);
    EXPECT_EQ(FindKey(z, 2, k2), 0);
    EXPECT_EQ(FindKey(z, 3, k3), 0);

    // Deleting keeps the head and its number and removes the keys.
    ASSERT_EQ(z.qugthp(1), 0);
    ASSERT_EQ(z.qusobj(0), 0);
    ASSERT_EQ(z.qugthp(3), 0);
    EXPECT_EQ(z.qugthp(1), -1043);
    EXPECT_EQ(Error(z), -1043);
    EXPECT_EQ(z.HeadAddress(), 540);
    ASSERT_EQ(z.QuCommit(), 0);
    h = ReadBytes(path + ".GDH");
    // Deletion sets the top byte of the kind word to 2 and leaves the kind itself readable.
    EXPECT_EQ(static_cast<uint32_t>(Word(h, 523)), 0x02000209u);
    EXPECT_EQ(FindKey(z, 1, k1), kStorageKeyNotFound);
    EXPECT_EQ(FindKey(z, 2, k2), kStorageKeyNotFound);
    EXPECT_EQ(FindKey(z, 3, k3), kStorageKeyNotFound);
    int end = 0;
    // qublhp steps over the heads themselves and not through the keys, so it still reaches the
    // deleted one. Mode 1 goes to the first head, 4 to the last and 2 to the next; with no next
    // head it sets end to 1 and stays where it is.
    ASSERT_EQ(z.qublhp(1, &end), 0);
    EXPECT_EQ(z.HeadAddress(), 512);
    int c1 = 0, c2 = 0, kind = 0;
    char id[25];
    EXPECT_EQ(z.qulahp(&c1, &c2, id, &kind), 0);
    EXPECT_EQ(kind, 209);
    EXPECT_EQ(z.qlstat(23), 1);  // deleted
    ASSERT_EQ(z.qublhp(4, &end), 0);
    EXPECT_EQ(z.HeadAddress(), 540);
    ASSERT_EQ(z.qublhp(2, &end), 0);
    EXPECT_EQ(end, 1);
    EXPECT_EQ(z.HeadAddress(), 540);
    EXPECT_EQ(Error(z), 0);
}

TEST_F(DirectoryTest, IdentifiersAndCodesStepInOrder) {
    ASSERT_EQ(z.qulnob(1, 10, "BRIDGE", 1), 0);
    ASSERT_EQ(z.qulnob(1, 20, "ABUTMENT", 1), 0);
    ASSERT_EQ(z.qulnob(2, 10, "BRIDGE", 1), 0);
    char id[25] = "BRIDGE";
    int end = 0;
    // A second argument of 1 starts at the first object with this identifier, and 0 goes on from
    // the last answer. Equal identifiers come in address order, 512 before 540. id comes back
    // padded to 24 characters, and end is -1 when nothing follows.
    ASSERT_EQ(z.qunxid(id, 1, &end), 0);
    EXPECT_EQ(end, 0);
    EXPECT_EQ(z.HeadAddress(), 512);
    ASSERT_EQ(z.qunxid(id, 0, &end), 0);
    EXPECT_EQ(z.HeadAddress(), 540);
    EXPECT_EQ(std::string(id), "BRIDGE                  ");
    ASSERT_EQ(z.qunxid(id, 0, &end), 0);
    EXPECT_EQ(end, -1);
    std::strcpy(id, "BRIDGE");
    ASSERT_EQ(z.qufsid(id, 2, &end), 0);
    EXPECT_EQ(z.HeadAddress(), 540);
    ASSERT_EQ(z.qufsid(id, 1, &end), 0);
    EXPECT_EQ(z.HeadAddress(), 540);

    int code = 10;
    // Works on the second code through register 2. It does not stop at the end of one code: after
    // the two objects with 10 it moves on to 20 and writes that into code.
    ASSERT_EQ(z.qunxtt(&code, 1, &end), 0);
    EXPECT_EQ(z.HeadAddress(), 512);
    ASSERT_EQ(z.qunxtt(&code, 0, &end), 0);
    EXPECT_EQ(z.HeadAddress(), 540);
    ASSERT_EQ(z.qunxtt(&code, 0, &end), 0);
    EXPECT_EQ(code, 20);
    EXPECT_EQ(z.HeadAddress(), 526);

    // A changed first code moves its register 1 key; a changed identifier its register 3 key.
    ASSERT_EQ(z.qugthp(1), 0);
    ASSERT_EQ(z.qureob(9, 10, "PIER", 3), 0);
    const int32_t oldKey[2] = {1, 512}, newKey[2] = {9, 512};
    EXPECT_EQ(FindKey(z, 1, oldKey), kStorageKeyNotFound);
    EXPECT_EQ(FindKey(z, 1, newKey), 0);
    std::strcpy(id, "BRIDGE");
    ASSERT_EQ(z.qunxid(id, 1, &end), 0);
    // Object 1 is now PIER, so the first BRIDGE is the head at 540.
    EXPECT_EQ(z.HeadAddress(), 540);
    EXPECT_EQ(z.qltype(), 1);
    ASSERT_EQ(z.qugthp(1), 0);
    EXPECT_EQ(z.qltype(), 3);
    EXPECT_EQ(Error(z), 0);
}

TEST_F(DirectoryTest, PointsFromTheOriginOn) {
    double n = 0, e = 0;
    // The first coordinates fix the base's origin, here 6542000 and 97000, and come back relative
    // to it: 6543210.7 - 6542000 = 1210.7. Points are stored as 4-byte floats, whose step is 0.5
    // near 6.5 million but about 0.0001 near 1210, so the offset saves the decimals.
    ASSERT_EQ(z.quboff(6543210.7, 98765.4, &n, &e), 0);
    EXPECT_FLOAT_EQ(static_cast<float>(n), 1210.7f);
    EXPECT_FLOAT_EQ(static_cast<float>(e), 1765.4f);
    double n0 = 0, e0 = 0, lo[2], hi[2], cell = -1;
    ASSERT_EQ(z.qugoff(&n0, &e0, &lo[0], &lo[1], &hi[0], &hi[1], &cell), 0);
    EXPECT_EQ(n0, 6542000.0);
    EXPECT_EQ(e0, 97000.0);
    ASSERT_EQ(z.qulnob(1, 1, "P", 1), 0);
    ASSERT_EQ(z.qulnpk(1, n, e, 12.5), 0);
    ASSERT_EQ(z.QuCommit(), 0);
    std::vector<unsigned char> d = ReadBytes(path + ".GDD");
    EXPECT_EQ(static_cast<uint32_t>(Word(d, 1)), 0x44975666u);
    EXPECT_EQ(static_cast<uint32_t>(Word(d, 2)), 0x44DCACCDu);
    EXPECT_EQ(static_cast<uint32_t>(Word(d, 3)), 0x41480000u);
    // The point took words 1 to 5, so the next free word is 6.
    EXPECT_EQ(Word(d, 0), 6);
    std::vector<unsigned char> h = ReadBytes(path + ".GDH");
    // With a single point, the first and last point addresses in the head are both 1.
    EXPECT_EQ(Word(h, 520), 1);
    EXPECT_EQ(Word(h, 521), 1);
    ASSERT_EQ(z.qugoff(&n0, &e0, &lo[0], &lo[1], &hi[0], &hi[1], &cell), 0);
    EXPECT_FLOAT_EQ(static_cast<float>(lo[0]), 1210.7f);
    EXPECT_FLOAT_EQ(static_cast<float>(hi[1]), 1765.4f);
    double x = 0, y = 0;
    // Adds the origin back. n and e are still the doubles from quboff and not the stored floats,
    // which is why 1e-6 can be asked for.
    z.qufrtf(n, e, &x, &y);
    EXPECT_NEAR(x, 6543210.7, 1e-6);
    EXPECT_NEAR(y, 98765.4, 1e-6);
}

TEST_F(DirectoryTest, PointChainsStepBothWays) {
    ASSERT_EQ(z.qulnob(1, 1, "CHAIN", 1), 0);
    // A first argument of 1 starts the chain and 0 appends to it. At five words a point, the four
    // points lie at 1, 6, 11 and 16.
    for (int k = 1; k <= 4; ++k) ASSERT_EQ(z.qulnpk(k == 1 ? 1 : 0, k, 10 * k, 0), 0);
    struct Step {
        int (CvZintra::*call)(double*, double*, double*, int*);
        int north, end;
    };
    // end is 1 when the point just returned is the last one in the direction of the step. Point 4
    // therefore gives 1 when reached by qunxpk, but 0 from qufspk, since points remain before it.
    const Step walk[] = {{&CvZintra::qufipk, 1, 0}, {&CvZintra::qunxpk, 2, 0}, {&CvZintra::qunxpk, 3, 0},
                         {&CvZintra::qunxpk, 4, 1}, {&CvZintra::qufspk, 4, 0}, {&CvZintra::quprpk, 3, 0},
                         {&CvZintra::quprpk, 2, 0}, {&CvZintra::quprpk, 1, 1}};
    for (const Step& s : walk) {
        double n = 0, e = 0, h = 0;
        int end = -1;
        ASSERT_EQ((z.*s.call)(&n, &e, &h, &end), 0);
        EXPECT_EQ(n, s.north);
        EXPECT_EQ(end, s.end) << "point " << s.north;
    }
    double n, e, h;
    int end;
    // Stepping past either end is an error of its own, -3009 backwards and -3004 forwards. Of the
    // two, quterr reports the first.
    EXPECT_EQ(z.quprpk(&n, &e, &h, &end), -3009);
    ASSERT_EQ(z.qufspk(&n, &e, &h, &end), 0);
    EXPECT_EQ(z.qunxpk(&n, &e, &h, &end), -3004);
    EXPECT_EQ(Error(z), -3009);

    // Removing the first point and inserting before the new first one move head word 8.
    ASSERT_EQ(z.qufipk(&n, &e, &h, &end), 0);
    ASSERT_EQ(z.qudpui(), 0);
    // Removing the point at 1 makes its successor at 6 the first and the current point.
    EXPECT_EQ(z.HeadImage()[8], 6);
    ASSERT_EQ(z.quhnpk(&n, &e, &h), 0);
    EXPECT_EQ(n, 2);
    ASSERT_EQ(z.quspui(1.5, 0, 0), 0);
    // The inserted point goes to the next free word, 21, and not into the five words freed at 1.
    // The chain order now differs from the order in the file.
    EXPECT_EQ(z.HeadImage()[8], 21);
    ASSERT_EQ(z.qufipk(&n, &e, &h, &end), 0);
    EXPECT_EQ(n, 1.5);
    ASSERT_EQ(z.qunxpk(&n, &e, &h, &end), 0);
    EXPECT_EQ(n, 2);

    // Rewriting in order: two points rewritten, the chain ends after the second.
    ASSERT_EQ(z.qurepk(1, 7, 0, 0), 0);
    ASSERT_EQ(z.qurepk(0, 8, 0, 0), 0);
    ASSERT_EQ(z.qufspk(&n, &e, &h, &end), 0);
    EXPECT_EQ(n, 8);
    ASSERT_EQ(z.qufipk(&n, &e, &h, &end), 0);
    EXPECT_EQ(n, 7);
    ASSERT_EQ(z.qunxpk(&n, &e, &h, &end), 0);
    EXPECT_EQ(end, 1);
    EXPECT_EQ(Error(z), 0);
}

// The word below a point may be an attribute's value that happens to hold the point's address:
// the previous point is found by walking the chain.
TEST_F(DirectoryTest, PreviousPointIsNotGuessedFromTheWordBelow) {
    ASSERT_EQ(z.qulnob(1, 1, "P", 1), 0);
    ASSERT_EQ(z.qulnpk(1, 100, 0, 0), 0);  // words 1..5
    // 9 is chosen because the next point will start there: five words of point and three of
    // attribute after word 0.
    z.AttributeBuffer()[0] = 9;            // attribute at 6..8, its value at word 8
    ASSERT_EQ(z.qlwdyn(1, 1), 0);
    ASSERT_EQ(z.qulnpk(0, 200, 0, 0), 0);  // words 9..13
    EXPECT_EQ(z.PointAddress(), 9);
    double n, e, h;
    int end = 0;
    ASSERT_EQ(z.quprpk(&n, &e, &h, &end), 0);
    EXPECT_EQ(n, 100);
    EXPECT_EQ(end, 1);
}

TEST_F(DirectoryTest, AttributesAppendReadAndUnlink) {
    ASSERT_EQ(z.qulnob(1, 1, "A", 1), 0);
    int32_t* buffer = z.AttributeBuffer();
    buffer[0] = 7, buffer[1] = 8;
    ASSERT_EQ(z.qlwdyn(1, 2), 0);
    // For a variable type such as 133 the first word is the count and includes itself, so 4
    // announces three values. quhdyn leaves the count out and reports length 3.
    const int32_t variable[4] = {4, 1, 2, 3};
    std::memcpy(buffer, variable, sizeof variable);
    ASSERT_EQ(z.qlwdyn(1, 133), 0);
    EXPECT_EQ(z.HeadImage()[10], 1);
    // The state is positive while another attribute follows, 0 at the last one and -1 once the
    // chain is past its end. Running past the end is not an error: the call still returns 0.
    const int states[3] = {3, 0, -1}, types[2] = {2, 133};
    for (int i = 0; i < 3; ++i) {
        int state = 9, type = 0;
        ASSERT_EQ(z.qufdyn(i == 0 ? 1 : 3, &state, &type), 0);
        EXPECT_EQ(state, states[i]) << i;
        if (i < 2) {
            EXPECT_EQ(type, types[i]);
        }
        int length = 0;
        int32_t value[8] = {};
        if (i == 0) {
            z.quhdyn(&length, value);
            EXPECT_EQ(length, 2);
            EXPECT_EQ(value[1], 8);
        } else if (i == 1) {
            z.quhdyn(&length, value);
            EXPECT_EQ(length, 3);
            EXPECT_EQ(value[2], 3);
        }
    }
    int found = 0;
    ASSERT_EQ(z.qugdyn(1, 133, &found), 0);
    EXPECT_EQ(found, 1);
    // A type that is not in the chain is reported through found, not as an error.
    ASSERT_EQ(z.qugdyn(1, 5, &found), 0);
    EXPECT_EQ(found, 0);
    // Unlinking the first attribute moves head word 10 to the second.
    int state, type;
    // qusdyn works on the current attribute, so qufdyn has to make one current first.
    ASSERT_EQ(z.qufdyn(1, &state, &type), 0);
    ASSERT_EQ(z.qusdyn(1), 0);
    // An attribute is a link, a type and its values. The first one, with two values, took words 1
    // to 4, so the second starts at 5.
    EXPECT_EQ(z.HeadImage()[10], 5);
    // Rewriting in place when the value fits; otherwise it moves to the end of the chain.
    ASSERT_EQ(z.qufdyn(1, &state, &type), 0);
    // Count 3 with two values fits where count 4 with three values stood, so the attribute keeps
    // its address, 5.
    buffer[0] = 3, buffer[1] = 9, buffer[2] = 9;
    ASSERT_EQ(z.qlrdyn(1, 133), 0);
    EXPECT_EQ(z.HeadImage()[10], 5);

    // Three different refusals: a count too large for a variable type, a type number out of range,
    // and a type that cannot be written.
    const struct { int type, length, error; } refused[] = {{133, 1025, -1011}, {1025, 1, -1014}, {400, 1, -1079}};
    for (const auto& r : refused) {
        buffer[0] = r.length;
        EXPECT_EQ(z.qlwdyn(1, r.type), r.error) << r.type;
        EXPECT_EQ(Error(z), r.error);
    }
    // A point's attributes hang on the point.
    ASSERT_EQ(z.qulnpk(1, 1, 1, 1), 0);
    buffer[0] = 42;
    ASSERT_EQ(z.qlwdyn(2, 1), 0);
    ASSERT_EQ(z.qufdyn(2, &state, &type), 0);
    EXPECT_EQ(type, 1);
    EXPECT_EQ(state, 0);
}

TEST_F(DirectoryTest, LengthTableHoldsItsTypes) {
    const struct {
        // words is the fixed number of value words; -1 marks a type that carries its own count, as
        // 133 does, and 0 a number with no length. Several rows sit on either side of a change,
        // such as 177, 178 and 179.
        int type, words;
    } rows[] = {{1, 1},    {3, 10},  {4, -1},   {13, 12}, {18, 1},   {31, 20}, {52, 25},  {132, 20}, {133, -1},
                {177, -1}, {178, 2}, {179, -1}, {193, 1}, {194, -1}, {294, 4}, {361, -1}, {362, 0},  {0, 0}};
    for (const auto& r : rows) EXPECT_EQ(CvZintra::AttributeLength(r.type), r.words) << r.type;
}

TEST_F(DirectoryTest, SharedPointChainsFollowTheFirstObject) {
    ASSERT_EQ(z.qulnob(1, 1, "OWNER", 1), 0);
    ASSERT_EQ(z.qulnob(1, 2, "SHARER", 1), 0);
    // Creating SHARER made it current, so OWNER is fetched again before its points are written.
    ASSERT_EQ(z.qugthp(1), 0);
    ASSERT_EQ(z.qulnpk(1, 1, 0, 0), 0);
    ASSERT_EQ(z.qulnpk(0, 2, 0, 0), 0);
    // This attribute of type 20 on OWNER has the value 2, the number of the sharing object.
    z.AttributeBuffer()[0] = 2;
    ASSERT_EQ(z.qlwdyn(1, 20), 0);
    EXPECT_EQ(z.qumufl(1), 0);
    EXPECT_EQ(z.qumufl(3), 1);
    double n, e, h;
    int end;
    ASSERT_EQ(z.qufipk(&n, &e, &h, &end), 0);
    ASSERT_EQ(z.quspui(0.5, 0, 0), 0);
    ASSERT_EQ(z.qugthp(2), 0);
    // OWNER's points lie at 1 and 6 and the attribute at 11 to 13, so the point inserted at the
    // front is at 14. SHARER was given no points itself, yet its head shows the same first and
    // last point, 14 and 6.
    EXPECT_EQ(z.HeadImage()[8], 14);
    EXPECT_EQ(z.HeadImage()[9], 6);
    EXPECT_EQ(Error(z), 0);
}

// Each damage is met by the routine that walks over it; none crashes or hangs.
TEST_F(BaseTest, DamagedBasesAreRefused) {
    const std::string path = dir / "damaged";
    {
        CvZintra z;
        ASSERT_EQ(Define(z, path), 0);
        ASSERT_EQ(z.quifig(), 0);
        ASSERT_EQ(z.qulnob(1, 1, "A", 1), 0);
        for (int k = 1; k <= 3; ++k) ASSERT_EQ(z.qulnpk(k == 1 ? 1 : 0, k, 0, 0), 0);  // 1, 6, 11
        for (int k = 1; k <= 2; ++k) {
            z.AttributeBuffer()[0] = k;
            ASSERT_EQ(z.qlwdyn(1, 1), 0);  // 16, 19
        }
        ASSERT_EQ(z.quclos(), 0);
    }
    const Snapshot good = Snap(path);
    // Each case overwrites one word of one file, then calls the routine that has to notice it. The
    // probes capture nothing, so they convert to plain function pointers.
    const struct {
        const char* what;
        size_t file, word;
        int32_t value;
        int (*probe)(CvZintra&);
    } cases[] = {
        {"point chain loops", 1, 9, 1,
         [](CvZintra& z) {
             // Word 9 is the link of the point at 6, and 1 sends it back to the first point.
             // Finding the point before 11 means walking from the start, and 1, 6, 1, 6 never
             // reaches it.
             double n, e, h;
             int end;
             z.qufspk(&n, &e, &h, &end);
             return z.quprpk(&n, &e, &h, &end);
         }},
        {"attribute chain loops", 1, 19, 16,
         [](CvZintra& z) {
             // Word 19 links the second attribute back to the one at 16. Type 2 is not in the
             // chain, so the search would go round without end.
             int found;
             return z.qugdyn(1, 2, &found);
         }},
        {"first point past the next free word", 0, 520, 500,
         [](CvZintra& z) {
             // Three points and two attributes use words 1 to 21, so the next free word is 22 and
             // a first point at 500 cannot be valid.
             double n, e, h;
             int end;
             return z.qufipk(&n, &e, &h, &end);
         }},
        {"attribute appended after a looping chain", 1, 19, 16,
         [](CvZintra& z) {
             // Appending has to find the end of the chain first, so a loop must be caught on
             // writing as well as on reading.
             z.AttributeBuffer()[0] = 1;
             return z.qlwdyn(1, 1);
         }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        Snapshot bad = good;
        storage_test::SetWord(bad[c.file], c.word, c.value);
        storage_test::WriteBytes(path + kExtensions[c.file], bad[c.file]);
        // The answer is 0 when the probe and quterr both give -1086, 1 when the base could not be
        // opened or its object fetched, and 2 for another outcome. A hang shows as a wrong answer
        // through the time limit.
        int answer = storage_test::RunWithTimeout([&] {
            CvZintra z;
            if (Define(z, path) || z.quopdh() || z.qugthp(1)) return 1;
            int code = c.probe(z);
            long e = 0;
            z.quterr(&e);
            z.quclos();
            return code == -1086 && e == -1086 ? 0 : 2;
        });
        EXPECT_EQ(answer, 0);
        // Only the damaged file is put back, so each case starts with a single fault.
        storage_test::WriteBytes(path + kExtensions[c.file], good[c.file]);
    }
}

}  // namespace

namespace {

// A medium the system lets us only read: every open for writing, write, cut, removal and rename
// is refused (EROFS) and counted.
class ReadOnlyMedium : public CvFileIo {
public:
    int Open(const std::string& path, int flags) override {
        // The comma expression counts the attempt, sets errno through Refuse and returns -1. An
        // open for reading passes on to the real file system.
        if (flags & (kReadWrite | kCreate)) return ++opensRefused, Refuse(), -1;
        return CvFileIo::Posix().Open(path, flags);
    }
    int64_t Read(int fd, void* data, size_t size, int64_t offset) override {
        return CvFileIo::Posix().Read(fd, data, size, offset);
    }
    bool Write(int, const void*, size_t, int64_t) override { return ++changes, Refuse(); }
    int64_t Size(int fd) override { return CvFileIo::Posix().Size(fd); }
    bool Truncate(int, int64_t) override { return ++changes, Refuse(); }
    // Succeeds without being counted, since a sync changes nothing.
    bool Sync(int) override { return true; }
    bool Lock(int fd, bool exclusive) override { return CvFileIo::Posix().Lock(fd, exclusive); }
    bool Close(int fd) override { return CvFileIo::Posix().Close(fd); }
    bool Remove(const std::string&) override { return ++changes, Refuse(); }
    bool Rename(const std::string&, const std::string&) override { return ++changes, Refuse(); }
    bool List(const std::string& folder, std::vector<std::string>& names) override {
        return CvFileIo::Posix().List(folder, names);
    }
    // Refused opens are counted apart from changes, because the test expects an attempt to open
    // for writing but no attempt to change a file.
    int opensRefused = 0, changes = 0;

private:
    // Returns false so that the refusing methods can count, set errno and answer in one
    // expression.
    bool Refuse() {
        errno = EROFS;
        return false;
    }
};

}  // namespace

// A base on a medium that can only be read opens for reading, closes without writing a byte, and
// refuses only when a journal of an unfinished change waits for a rollback it cannot write.
TEST_F(BaseTest, ABaseThatCanOnlyBeReadOpensForReading) {
    const std::string path = dir / "ro";
    {
        CvZintra z;
        ASSERT_EQ(Define(z, path), 0);
        ASSERT_EQ(z.quifig(), 0);
        ASSERT_EQ(z.quclos(), 0);
    }
    const Snapshot before = Snap(path);
    ReadOnlyMedium medium;
    SetLayer(&medium, 20, 6);
    for (int round = 0; round < 2; ++round) {
        SCOPED_TRACE(round == 0 ? "opened twice" : "again");
        CvZintra z;
        ASSERT_EQ(Define(z, path), 0);
        ASSERT_EQ(z.quopdh(), 0);
        // State 2 is what the open falls back to when writing is refused. Close is used below
        // because quclos answers -1009 in this state.
        EXPECT_EQ(z.IsOpen(), 2);
        int count = 0;
        z.quanhp(&count);
        EXPECT_EQ(Error(z), 0);
        EXPECT_EQ(z.Close(), 0);
        EXPECT_EQ(Error(z), 0);
    }
    EXPECT_EQ(Snap(path), before);
    // Opening for writing was tried and refused; nothing was written, cut or removed.
    EXPECT_GT(medium.opensRefused, 0);
    EXPECT_EQ(medium.changes, 0);

    { std::ofstream(path + ".GDJ") << "journal"; }
    CvZintra z;
    ASSERT_EQ(Define(z, path), 0);
    // A .GDJ file beside the base is now enough to stop the open, although the same base opened
    // twice above without one.
    EXPECT_EQ(z.quopdh(), -1012);
    EXPECT_FALSE(z.IsOpen());
    // medium is a local, so the layer is taken off it before the test ends. The base must be
    // unchanged and the journal still there for a later rollback.
    SetLayer(nullptr, 20, 6);
    EXPECT_EQ(Snap(path), before);
    EXPECT_TRUE(Exists(path + ".GDJ"));
}
