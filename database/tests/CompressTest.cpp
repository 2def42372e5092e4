// Compression of a base: renumbering and translated references, backups, refusals, shared point
// chains, and a compression that fails at any write or dies at any step of the switch.
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <dirent.h>
#include <fcntl.h>
#include <set>
#include <sys/file.h>

#include "database/tests/BaseTestSupport.h"

using namespace base_test;

namespace {

// Builds small bases in a temporary folder, compresses them with qucmpr and reopens them to check
// object numbers, references, points and the files on disk. BuildThree and the other helpers write
// on units 20 to 25 through `disk`, while `io` serves units 8 to 19 and is the default layer, so
// its counters and faults concern the compression and not the building. A handle must be closed
// before qucmpr is given its path, and Define and quopdh must follow before the result can be
// read. The failure tests first count the calls of an undisturbed run, then put the old files back
// and repeat it with one call failing.
class CompressTest : public ::testing::Test {
protected:
    void SetUp() override {
        // Units 8 to 19 only: `disk` was constructed before SetUp and already holds units 20 to
        // 49, so the two ranges must not overlap.
        SetLayer(&io, 8, 12);
        CvStorageUnits::Instance().SetDefaultFileIo(&io);
    }
    // Units 8 to 49, the ranges of both layers. This runs before the members are destroyed, so no
    // unit keeps a pointer to `io` once it is gone.
    void TearDown() override { ResetUnits(8, 42); }
    long Error(CvZintra& h) {
        long e = 0;
        h.quterr(&e);
        return e;
    }
    // The names in the test folder (and in `sub`), sorted.
    std::set<std::string> Names(const std::string& sub = "") {
        // Names that begin with a dot are left out, which drops "." and "..". A folder that cannot
        // be opened gives an empty set, so compare with the exact expected names.
        std::set<std::string> names;
        if (DIR* d = ::opendir((sub.empty() ? dir.Path() : dir / sub).c_str())) {
            while (dirent* e = ::readdir(d))
                if (e->d_name[0] != '.') names.insert(e->d_name);
            ::closedir(d);
        }
        return names;
    }
    // Declared first and therefore destroyed last: the folder outlives the layers and the clock
    // declared after it.
    TempFolder dir;
    QuickDisk disk;
    CvFaultyFileIo io;
    // Runs in the same test see the same time, so a stored time cannot make two snapshots differ.
    FixedClock clock;
};

std::string BackupName(const std::string& file) { return CvZintra::BackupName(file); }

// Creates the base at `path` with a grid of `size` metres.
void NewBase(CvZintra& z, const std::string& path, float size) {
    // An ASSERT in a helper leaves only the helper; the calling test goes on after the failure is
    // recorded.
    ASSERT_EQ(Define(z, path), 0);
    ASSERT_EQ(z.quifig(), 0);
    int flag = 0;
    // The size is passed in here. The same call made with a size of 0 reads the stored one back,
    // as the test with all objects deleted does.
    z.quirut(&size, &flag);
}

// Appends an object with the given points (absolute coordinates).
void AddObject(CvZintra& z, const char* id, int kind, std::initializer_list<std::array<double, 2>> points) {
    // The new object becomes the current one, and the points and attributes that follow are
    // attached to it.
    ASSERT_EQ(z.qulnob(1, 2, id, kind), 0);
    // Mode 1 starts the object's chain with its first point and mode 0 continues it. An empty list
    // leaves an object without points, which the shared chain test relies on.
    int mode = 1;
    for (const auto& p : points) {
        double n = 0, e = 0;
        // Points are stored relative to the origin of the base, so each absolute pair is converted
        // before it is written.
        z.quboff(p[0], p[1], &n, &e);
        ASSERT_EQ(z.qulnpk(mode, n, e, 7.5), 0);
        mode = 0;
    }
}

// The value must be in word 0 of the buffer before qlwdyn writes the attribute to the current
// object.
void AddReference(CvZintra& z, int type, int32_t value) {
    z.AttributeBuffer()[0] = value;
    ASSERT_EQ(z.qlwdyn(1, type), 0);
}

// A base of three objects with a cell size of 50; object 1 is deleted, object 2 refers to 3.
void BuildThree(const std::string& path) {
    CvZintra z;
    NewBase(z, path, 50.0f);
    AddObject(z, "FIRST", 12, {{5500, 7500}, {5510, 7500}});
    AddObject(z, "SECOND", 12, {{12345.5, 23456.25}, {12400.75, 23460.5}, {12410, 23470}});
    // Numbers follow the order of creation, so object 3 can be named before it exists. With object
    // 1 gone this reference has to become 2.
    AddReference(z, 86, 3);
    // A negative reference keeps its sign when it is translated: -3 has to become -2.
    AddReference(z, 72, -3);
    AddReference(z, 71, 1);  // the deleted object: dropped
    // A text at one position (relative to the origin), five characters.
    int32_t* b = z.AttributeBuffer();
    double n = 0, e = 0;
    z.quboff(12350, 23450, &n, &e);
    const float pos[2] = {static_cast<float>(n), static_cast<float>(e)};
    // Word 0 is the length in words, itself included: three leading words, two for the position
    // and two for the text make 7. Word 1 is the number of characters.
    b[0] = 7, b[1] = 5, b[2] = 9;
    std::memcpy(&b[3], pos, 8);
    std::memcpy(&b[5], "HELLO\0\0", 8);
    ASSERT_EQ(z.qlwdyn(1, 4), 0);
    AddObject(z, "THIRD", 6, {{12500, 23500}, {12600, 23600}});
    // qusobj deletes the current object, so object 1 is fetched first. Its head stays in the
    // directory until a compression removes it.
    ASSERT_EQ(z.qugthp(1), 0);
    ASSERT_EQ(z.qusobj(1), 0);
    ASSERT_EQ(z.quclos(), 0);
}

TEST_F(CompressTest, RenumbersTranslatesAndKeepsBackups) {
    const std::string path = dir / "bridge";
    BuildThree(path);
    CvZintra z;
    ASSERT_EQ(z.qucmpr(path.c_str()), 0);
    // The handle is left without an open base, which is why Define and quopdh follow before
    // anything is read.
    EXPECT_EQ(z.IsOpen(), 0);
    EXPECT_EQ(Names(), (std::set<std::string>{"bridge.BKD", "bridge.BKH", "bridge.BKI", "bridge.BKN", "bridge.GDD",
                                              "bridge.GDH", "bridge.GDI", "bridge.GDN"}));

    ASSERT_EQ(Define(z, path), 0);
    ASSERT_EQ(z.quopdh(), 0);
    int count = 0;
    z.quanhp(&count);
    EXPECT_EQ(count, 2);
    double n0, e0, a, b, c, d, size;
    ASSERT_EQ(z.qugoff(&n0, &e0, &a, &b, &c, &d, &size), 0);
    // The origin of the first surviving point, whole kilometres minus one.
    EXPECT_EQ(n0, 11000.0);
    // East 23456.25 lies in kilometre 23, less one gives 22000. The deleted object at east 7500
    // would have given 6000, so it no longer takes part.
    EXPECT_EQ(e0, 22000.0);
    EXPECT_EQ(size, 50.0);

    // The object found becomes current, and the attribute and point reads below all refer to it.
    ASSERT_EQ(z.QuFindAndReadObjectWithID("SECOND"), 1);
    EXPECT_EQ(z.QlGetCurrObjectNo(), 1);
    ASSERT_EQ(z.QuFindFixedObjAttr(86), 1);
    EXPECT_EQ(z.AttributeBuffer()[0], 2);
    ASSERT_EQ(z.QuFindFixedObjAttr(72), 1);
    EXPECT_EQ(z.AttributeBuffer()[0], -2);
    EXPECT_EQ(z.QuFindFixedObjAttr(71), 0);
    ASSERT_EQ(z.QuFindFixedObjAttr(4), 1);
    float pos[2];
    std::memcpy(pos, &z.AttributeBuffer()[3], 8);
    double tn, te;
    // qufrtf is the way back from quboff. The text position must have been moved to the new
    // origin: 12350 is now stored as 1350 north of 11000.
    z.qufrtf(pos[0], pos[1], &tn, &te);
    EXPECT_NEAR(tn, 12350, 1e-3);
    EXPECT_NEAR(te, 23450, 1e-3);
    EXPECT_EQ(std::memcmp(&z.AttributeBuffer()[5], "HELLO", 5), 0);
    // Absolute coordinates agree within single precision.
    const double expected[3][2] = {{12345.5, 23456.25}, {12400.75, 23460.5}, {12410, 23470}};
    double n, e, h;
    int end = 0;
    ASSERT_EQ(z.qufipk(&n, &e, &h, &end), 0);
    for (int k = 0; k < 3; ++k) {
        if (k > 0) {
            ASSERT_EQ(z.qunxpk(&n, &e, &h, &end), 0);
        }
        double an, ae;
        z.qufrtf(n, e, &an, &ae);
        EXPECT_NEAR(an, expected[k][0], 1e-3);
        EXPECT_NEAR(ae, expected[k][1], 1e-3);
        EXPECT_EQ(h, 7.5);
    }
    EXPECT_EQ(end, 1);
    ASSERT_EQ(z.QuFindAndReadObjectWithID("THIRD"), 1);
    EXPECT_EQ(z.QlGetCurrObjectNo(), 2);
    // The grid holds the copied points: each point of the point object is found.
    double rn, re;
    z.quboff(12600, 23600, &rn, &re);
    // The place searched from lies 1 south and 1 west of the point, so the point is about 1.4
    // away, inside the radius of 5, and is reported as 1 for the north-east quadrant.
    EXPECT_EQ(z.qufpkv(1, rn - 1, re - 1, 5), 1);
    z.quboff(12500, 23500, &rn, &re);
    EXPECT_EQ(z.qufpkv(1, rn - 1, re - 1, 5), 1);
    EXPECT_EQ(z.quclos(), 0);
}

TEST_F(CompressTest, RefusedBasesAreLeftUntouched) {
    const std::string path = dir / "bridge";
    BuildThree(path);
    // A base without points has no origin.
    const std::string bare = dir / "bare";
    {
        CvZintra z;
        Define(z, bare);
        z.quifig();
        z.qulnob(1, 1, "NOPOINTS", 12);
        z.quclos();
    }
    // Both handles are closed by now, so the snapshots hold the complete files.
    const Snapshot before = Snap(path), bareBefore = Snap(bare);
    // Header word 45 = -1 marks a base not to be compressed.
    std::vector<unsigned char> header = ReadBytes(path + ".GDH");
    const int32_t minusOne = -1;
    std::vector<unsigned char> marked = header;
    std::memcpy(&marked[45 * 4], &minusOne, 4);
    storage_test::WriteBytes(path + ".GDH", marked);
    CvZintra z;
    EXPECT_EQ(z.qucmpr(path.c_str()), -7104);
    EXPECT_EQ(ReadBytes(path + ".GDH"), marked);
    // The unmarked header goes back at once, so that the later comparison with `before` tests the
    // aborted run alone.
    storage_test::WriteBytes(path + ".GDH", header);
    EXPECT_EQ(z.qucmpr(bare.c_str()), -7103);
    EXPECT_EQ(Snap(bare), bareBefore);
    EXPECT_EQ(z.qucmpr((dir / "missing").c_str()), -7101);

    // A hook that aborts while the table is built.
    struct Aborting : CvZintra {
        // An override of the hook can stop the compression: its -2 at stage 2 comes back to the
        // caller as -7001.
        int qbavbr(int what) override { return what == 2 ? -2 : 0; }
    } aborting;
    EXPECT_EQ(aborting.qucmpr(path.c_str()), -7001);
    EXPECT_EQ(Snap(path), before);
    EXPECT_EQ(Names().count("ZINTRA.SC2"), 0u);
    EXPECT_EQ(Names().count("ZINTEMP.GDH"), 0u);
}

TEST_F(CompressTest, AllDeletedGivesAnEmptyBaseWithTheCellSize) {
    const std::string path = dir / "bridge";
    {
        CvZintra z;
        NewBase(z, path, 25.0f);
        AddObject(z, "A", 12, {{1500, 1500}});
        AddObject(z, "B", 12, {{1600, 1600}});
        // Deleting object 1 does not renumber the others, so 2 still names B.
        for (int n : {1, 2}) {
            z.qugthp(n);
            z.qusobj(1);
        }
        z.quclos();
    }
    CvZintra z;
    // Deleted points are enough for the compression to go ahead, unlike the base that never had
    // any and is refused with -7103.
    ASSERT_EQ(z.qucmpr(path.c_str()), 0);
    for (const char* ext : {".BKH", ".BKD", ".BKN", ".BKI"}) EXPECT_TRUE(Exists(path + ext)) << ext;
    ASSERT_EQ(Define(z, path), 0);
    ASSERT_EQ(z.quopdh(), 0);
    int count = -1;
    z.quanhp(&count);
    EXPECT_EQ(count, 0);
    float size = 0;
    int flag = 0;
    z.quirut(&size, &flag);
    EXPECT_EQ(size, 25.0f);
    EXPECT_EQ(flag, 0);
    z.quclos();
}

TEST_F(CompressTest, ASharedChainTakesItsLowestSurvivor) {
    const std::string path = dir / "bridge";
    {
        CvZintra z;
        NewBase(z, path, 50.0f);
        AddObject(z, "LONE", 12, {{1200, 1200}});
        AddObject(z, "OWNER", 12, {{1500, 1500}, {1520, 1500}, {1540, 1500}});
        // Taken while OWNER is current. Words 8 and 9 of its head tie the object to its chain of
        // points.
        const auto ends = z.HeadImage();
        AddObject(z, "B", 12, {});
        AddObject(z, "C", 12, {});
        // Objects 2, 3 and 4 share the chain of object 2; each names the two others.
        const int group[3] = {2, 3, 4};
        for (int self : group) {
            z.qugthp(self);
            for (int other : group)
                if (other != self) AddReference(z, 20, other);
            // The head of object n begins at word 498 + 14n, so for object 3 the two words are
            // written at 498 + 42 + 8 = 548.
            int unit = z.Unit(0), at = 498 + 14 * self + 8, words = 2;
            z.qlrirn(&unit, &ends[8], &at, &words);
            // The head was changed in the file behind the handle's back, so it is read again
            // before qumufl marks the object as sharing its chain.
            z.qugthp(self);
            z.qumufl(1);
        }
        // The owner and the lone object go: B (old 3) is the lowest survivor.
        for (int n : {1, 2}) {
            z.qugthp(n);
            z.qusobj(0);
        }
        z.quclos();
    }
    CvZintra z;
    ASSERT_EQ(z.qucmpr(path.c_str()), 0);
    Define(z, path);
    ASSERT_EQ(z.quopdh(), 0);
    ASSERT_EQ(z.qugthp(1), 0);
    const auto b = z.HeadImage();
    ASSERT_EQ(z.qugthp(2), 0);
    const auto c = z.HeadImage();
    EXPECT_NE(b[8], 0);
    EXPECT_EQ(c[8], b[8]);
    EXPECT_EQ(c[9], b[9]);
    EXPECT_EQ(z.qumufl(3), 1);
    // Old object 4 named 2 and 3. The reference to the deleted owner is dropped and 3 has become
    // 1, so 1 is the first value found.
    ASSERT_EQ(z.QuFindFixedObjAttr(20), 1);
    EXPECT_EQ(z.AttributeBuffer()[0], 1);
    ASSERT_EQ(z.qugthp(1), 0);
    EXPECT_EQ(z.qumufl(3), 1);
    ASSERT_EQ(z.QuFindFixedObjAttr(20), 1);
    EXPECT_EQ(z.AttributeBuffer()[0], 2);
    // One chain of three points.
    double n, e, h;
    int end = 0, points = 1;
    ASSERT_EQ(z.qufipk(&n, &e, &h, &end), 0);
    while (!end && z.qunxpk(&n, &e, &h, &end) == 0) ++points;
    // The count starts at 1 for the point read by qufipk; two steps to the end flag make 3. A
    // chain copied once per survivor would show more.
    EXPECT_EQ(points, 3);
    z.quclos();
}

TEST_F(CompressTest, AFolderWithADotKeepsItsName) {
    ASSERT_EQ(::mkdir((dir / "v1.2").c_str(), 0777), 0);
    const std::string path = dir / "v1.2/bridge";
    BuildThree(path);
    CvZintra z;
    ASSERT_EQ(z.qucmpr(path.c_str()), 0);
    EXPECT_EQ(Names("v1.2"), (std::set<std::string>{"bridge.BKD", "bridge.BKH", "bridge.BKI", "bridge.BKN",
                                                    "bridge.GDD", "bridge.GDH", "bridge.GDI", "bridge.GDN"}));
    // The parent folder gains no file: a name cut at its first dot would have put them beside
    // "v1.2".
    EXPECT_EQ(Names(), std::set<std::string>{"v1.2"});
    EXPECT_EQ(CvZintra::BackupName("v1.2/bridge.GDH"), "v1.2/bridge.BKH");
}

// Every write of a compression, failed in turn: the base stays byte for byte and nothing is left.
TEST_F(CompressTest, AFailedWriteLeavesTheBaseAsItWas) {
    const std::string path = dir / "bridge";
    BuildThree(path);
    const Snapshot before = Snap(path);
    const std::set<std::string> names = Names();
    storage_test::RecordingSink quiet;
    io.Reset();
    {
        CvZintra z;
        ASSERT_EQ(z.qucmpr(path.c_str()), 0);
    }
    const long writes = io.Count(CvFileIo::kWrite);
    ASSERT_GT(writes, 5);
    const Snapshot after = Snap(path);
    for (long n = 1; n <= writes; ++n) {
        // The previous round may have left compressed files and backups, so each round starts from
        // the same old base.
        for (size_t i = 0; i < 4; ++i) {
            storage_test::WriteBytes(path + kExtensions[i], before[i]);
            ::unlink(BackupName(path + kExtensions[i]).c_str());
        }
        io.Reset();
        // Must come after Reset, which clears any planned failure. Only the n-th write fails;
        // those after it work again, so the cleanup is able to run.
        io.FailAt(CvFileIo::kWrite, n, ENOSPC);
        CvZintra z;
        EXPECT_NE(z.qucmpr(path.c_str()), 0) << n;
        EXPECT_EQ(Snap(path), before) << n;
        EXPECT_EQ(Names(), names) << n;
    }
}

// Dying at each rename of the switch or at the marker's removal: the next open completes it.
TEST_F(CompressTest, DyingInTheSwitchLeavesAWholeBase) {
    const std::string path = dir / "bridge";
    BuildThree(path);
    const Snapshot before = Snap(path);
    io.Reset();
    {
        CvZintra z;
        ASSERT_EQ(z.qucmpr(path.c_str()), 0);
    }
    const Snapshot compressed = Snap(path);
    // Read from an undisturbed run: the last remove is that of the marker, so its ordinal number
    // is the one to fail.
    const long removes = io.Count(CvFileIo::kRemove);
    struct Step {
        CvFileIo::Kind kind;
        long n;
    };
    std::vector<Step> steps;
    for (long k = 1; k <= 8; ++k) steps.push_back({CvFileIo::kRename, k});
    steps.push_back({CvFileIo::kRemove, removes});
    for (const Step& step : steps) {
        for (size_t i = 0; i < 4; ++i) {
            storage_test::WriteBytes(path + kExtensions[i], before[i]);
            ::unlink(BackupName(path + kExtensions[i]).c_str());
        }
        io.Reset();
        // One call fails and the later ones work, so the handle has to stop by itself with -7003.
        // The next handle then plays the process that opens the base afterwards.
        io.FailAt(step.kind, step.n, EIO);
        {
            CvZintra z;
            EXPECT_EQ(z.qucmpr(path.c_str()), -7003) << step.n;
        }
        io.Reset();
        CvZintra z;
        // Units 14 to 19 lie in the range of `io`, whose fault the Reset above has cleared.
        ASSERT_EQ(Define(z, path, 14), 0);
        ASSERT_EQ(z.quopdh(), 0) << step.n;
        int count = 0;
        z.quanhp(&count);
        EXPECT_EQ(count, 2);
        EXPECT_EQ(z.Close(), 0);
        EXPECT_EQ(Snap(path), compressed) << step.n;
        for (const char* ext : {".BKH", ".BKD", ".BKN", ".BKI"}) EXPECT_TRUE(Exists(path + ext)) << step.n;
        // Four files and four backups: neither the marker nor a work file is left.
        EXPECT_EQ(Names().size(), 8u) << step.n;
    }

    // A marker cut short was never synced: the switch had not begun, the old base opens.
    for (size_t i = 0; i < 4; ++i) {
        storage_test::WriteBytes(path + kExtensions[i], before[i]);
        ::unlink(BackupName(path + kExtensions[i]).c_str());
    }
    io.Reset();
    // With the first rename failed, the marker is on disk while all the old files still have their
    // names.
    io.FailAt(CvFileIo::kRename, 1, EIO);
    {
        CvZintra z;
        EXPECT_EQ(z.qucmpr(path.c_str()), -7003);
    }
    {
        // While another process holds the marker (switching), an open is refused.
        const int held = ::open((path + ".GDC").c_str(), O_RDWR);
        ASSERT_GE(held, 0);
        // A flock belongs to the open file description, so this descriptor shuts out the handle
        // below even though both are in one process.
        ASSERT_EQ(::flock(held, LOCK_EX), 0);
        io.Reset();
        CvZintra other;
        ASSERT_EQ(Define(other, path, 14), 0);
        EXPECT_EQ(other.quopdh(), -7003);
        ::close(held);
    }
    std::vector<unsigned char> marker = ReadBytes(path + ".GDC");
    ASSERT_GT(marker.size(), 20u);
    marker.resize(marker.size() / 2);
    storage_test::WriteBytes(path + ".GDC", marker);
    io.Reset();
    CvZintra z;
    ASSERT_EQ(Define(z, path, 14), 0);
    ASSERT_EQ(z.quopdh(), 0);
    int count = 0;
    z.quanhp(&count);
    // The old base counts its deleted object too: 3 here, against 2 after a completed switch.
    EXPECT_EQ(count, 3);
    z.Close();
    EXPECT_EQ(Snap(path), before);
    EXPECT_EQ(Names().size(), 4u);
}

}  // namespace
