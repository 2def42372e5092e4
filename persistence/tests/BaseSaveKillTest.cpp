// A save over a base killed (SIGKILL) as it enters each rename of its switch, each removal of the
// old files after it, and at random moments: the next open, or the next save, finds one whole
// base (the old or the new model), says what it put right, and leaves no temporary behind.
#include <gtest/gtest.h>

#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <filesystem>
#include <memory>
#include <random>
#include <string>
#include <vector>

#include "command/StructureCmd.h"
#include "database/tests/BaseTestSupport.h"
#include "database/tests/StorageTestSupport.h"
#include "model/Structure.h"
#include "persistence/FileLayer.h"
#include "persistence/base/BaseKinds.h"
#include "persistence/base/VexaBase.h"
#include "tests/support/Describe.h"
#include "tests/support/TestPaths.h"

namespace {

namespace fs = std::filesystem;
using storage_test::TempFolder;

std::unique_ptr<CStructure> Example(const char* name) {
    auto s = std::make_unique<CStructure>(2);
    s->SetNo(1);
    s->CreateDefaultContents(2, 0);
    std::string messages;
    s->GetStructureCmd()->ReadCommandFile(VEXA_TEST_DATA + "/../../examples/" + name, &messages, 0);
    return s;
}

// A process killed leaves the page cache to the next one: syncs only make the rounds slow.
class NoSyncLayer : public vx::CFileLayer {
public:
    bool Sync(int) override { return true; }
    void SyncFolder(const std::string&) override {}
};

bool Save(CStructure& s, const std::string& stem, vx::CFileLayer* files = nullptr,
          std::vector<std::string>* notes = nullptr) {
    static NoSyncLayer quick;
    CVexaBase base(2);
    base.SetBaseNo(1);
    base.SetStructureNo(1);
    base.SetFileLayer(files ? files : &quick);
    const bool written = WriteProjectToNewBase(base, s, stem);
    if (notes) *notes = base.TakeNotes();
    return written;
}

// The base at `stem` read into a new project: its description, empty when it does not read.
std::vector<std::string> Open(const std::string& stem, std::vector<std::string>* notes = nullptr) {
    CStructure project(2);
    project.SetNo(1);
    static NoSyncLayer quick;
    CVexaBase base(2);
    base.SetBaseNo(1);
    base.SetStructureNo(1);
    base.SetFileLayer(&quick);
    base.SetBaseName(stem + ".GDD");
    project.SetDatabasePtr(&base);
    const int read = project.RetrieveFromDbb(1, 20);
    base.CloseBase();
    project.SetDatabasePtr(nullptr);
    if (notes) *notes = base.TakeNotes();
    return read ? Describe(project, true) : std::vector<std::string>{};
}

std::vector<std::string> Leftovers(const std::string& folder) {
    std::vector<std::string> names;
    for (const auto& e : fs::directory_iterator(folder)) {
        const std::string n = e.path().filename().string();
        if (n.find('~') != std::string::npos || n.find(".GDJ") != std::string::npos) names.push_back(n);
    }
    return names;
}

// A layer whose process is killed as it enters its n-th rename (or its n-th removal).
class KillingLayer : public NoSyncLayer {
public:
    KillingLayer(bool renames, int n) : m_renames(renames), m_left(n) {}
    bool Rename(const std::string& from, const std::string& to) override {
        if (m_renames && --m_left == 0) ::kill(::getpid(), SIGKILL);
        return NoSyncLayer::Rename(from, to);
    }
    void Remove(const std::string& path) override {
        if (!m_renames && path.find(".old~") != std::string::npos && --m_left == 0) ::kill(::getpid(), SIGKILL);
        NoSyncLayer::Remove(path);
    }

private:
    bool m_renames;
    int m_left;
};

class BaseSaveKillTest : public ::testing::Test {
protected:
    void SetUp() override {
        base_test::SetLayer(&disk, 10, 6);  // base number 1
        oldModel = Example("frame-analysis-input.inp");
        newModel = Example("command-text-round-trip.inp");
        // What each model is once it has been through a base.
        const std::string scratch = dir / "scratch";
        ASSERT_TRUE(Save(*oldModel, scratch));
        oldText = Open(scratch);
        ASSERT_TRUE(Save(*newModel, scratch));
        newText = Open(scratch);
        ASSERT_FALSE(oldText.empty());
        ASSERT_NE(oldText, newText);
        for (const char* ext : {".GDD", ".GDI", ".GDN", ".GDH"}) fs::remove(scratch + ext);
    }

    // Saves the new model over the old one in a child killed by `files` or, with no layer, after
    // `delay` microseconds from the save's start (never for a negative delay). True when the
    // child was killed.
    bool KilledSave(vx::CFileLayer* files, long delay) {
        int ready[2];
        if (::pipe(ready) != 0) return false;
        std::fflush(stdout);
        const pid_t child = ::fork();
        if (child == 0) {
            ::close(ready[0]);
            const char go = 1;
            if (::write(ready[1], &go, 1) != 1) ::_exit(3);
            ::_exit(Save(*newModel, stem, files) ? 0 : 2);
        }
        ::close(ready[1]);
        char go = 0;
        const bool started = ::read(ready[0], &go, 1) == 1;
        ::close(ready[0]);
        if (!files && started && delay >= 0) {
            ::usleep(static_cast<useconds_t>(delay));
            ::kill(child, SIGKILL);
        }
        int status = 0;
        ::waitpid(child, &status, 0);
        if (!WIFSIGNALED(status)) {
            EXPECT_EQ(WEXITSTATUS(status), 0);
        }
        return WIFSIGNALED(status);
    }

    // The next open (or save) finds the old or the new model whole and leaves no temporary.
    void ExpectWhole(bool bySave, bool killed) {
        std::vector<std::string> notes;
        std::vector<std::string> found;
        if (bySave) {
            ASSERT_TRUE(Save(*newModel, stem, nullptr, &notes));
            found = Open(stem);
            EXPECT_EQ(found, newText);
        } else {
            found = Open(stem, &notes);
            EXPECT_TRUE(found == oldText || found == newText) << (found.empty() ? "the base does not open" : "");
        }
        EXPECT_EQ(Leftovers(dir.Path()), std::vector<std::string>{});
        for (const std::string& note : notes) EXPECT_NE(note.find(stem), std::string::npos) << note;
        if (!killed) {
            EXPECT_TRUE(notes.empty());
        }
    }

    void WriteOld() { ASSERT_TRUE(Save(*oldModel, stem)); }

    void TearDown() override {
        base_test::SetLayer(nullptr, 10, 6);
        base_test::ResetUnits(10, 6);
    }

    CvFaultyFileIo disk;  // passes no sync on
    TempFolder dir;
    std::string stem = dir / "bridge";
    std::unique_ptr<CStructure> oldModel, newModel;
    std::vector<std::string> oldText, newText;
};

TEST_F(BaseSaveKillTest, KilledAtEachRenameAndRemovalTheNextOpenOrSaveFindsOneWholeBase) {
    // Eight renames over an existing base (four aside, four into place), then four removals.
    struct Case {
        bool renames;
        int n;
    };
    std::vector<Case> cases;
    for (int n = 1; n <= 8; ++n) cases.push_back({true, n});
    for (int n = 1; n <= 4; ++n) cases.push_back({false, n});
    for (const Case& c : cases) {
        // Put right by the next open, or (every other case) by the next save.
        const bool bySave = c.n % 2 == 0;
        SCOPED_TRACE((c.renames ? "rename " : "removal ") + std::to_string(c.n) + (bySave ? ", saved" : ", opened"));
        WriteOld();
        KillingLayer files(c.renames, c.n);
        ASSERT_TRUE(KilledSave(&files, 0));
        if (!bySave) {
            std::vector<std::string> notes;
            // Killed in its renames the save leaves the old base, in its removals the new one.
            EXPECT_EQ(Open(stem, &notes), c.renames ? oldText : newText);
            EXPECT_FALSE(notes.empty());
            EXPECT_EQ(Open(stem, &notes), c.renames ? oldText : newText);
            EXPECT_TRUE(notes.empty());  // put right once
        }
        ExpectWhole(bySave, true);
    }
    // A first save (no old base) killed at each of its four renames.
    for (int n = 1; n <= 4; ++n) {
        SCOPED_TRACE("first save, rename " + std::to_string(n));
        for (const char* ext : {".GDD", ".GDI", ".GDN", ".GDH"}) fs::remove(stem + ext);
        KillingLayer files(true, n);
        ASSERT_TRUE(KilledSave(&files, 0));
        std::vector<std::string> notes;
        const std::vector<std::string> found = Open(stem, &notes);
        // Killed before its first rename the save left no base, only temporaries.
        if (n == 1)
            EXPECT_TRUE(found.empty());
        else
            EXPECT_EQ(found, newText);
        EXPECT_FALSE(notes.empty());
        EXPECT_EQ(Leftovers(dir.Path()), std::vector<std::string>{});
    }
}

TEST_F(BaseSaveKillTest, KilledAtRandomMomentsTheNextOpenFindsOneWholeBase) {
    // How long one save takes here, so that the moments fall inside it.
    WriteOld();
    const auto start = std::chrono::steady_clock::now();
    ASSERT_FALSE(KilledSave(nullptr, -1));
    const long took =
        std::chrono::duration_cast<std::chrono::microseconds>(std::chrono::steady_clock::now() - start).count();
    const unsigned seed = std::random_device{}();
    std::printf("kill moments from seed %u within %ld us\n", seed, took);
    std::mt19937 random(seed);
    std::uniform_int_distribution<long> moment(0, took + took / 5);
    int killed = 0;
    for (int round = 0; round < 30; ++round) {
        SCOPED_TRACE("round " + std::to_string(round) + ", seed " + std::to_string(seed));
        WriteOld();
        const bool k = KilledSave(nullptr, moment(random));
        killed += k;
        ExpectWhole(round % 5 == 4, k);
    }
    std::printf("%d of 30 saves killed\n", killed);
}

}  // namespace
