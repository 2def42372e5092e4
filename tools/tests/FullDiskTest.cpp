// Every kind of file a run writes, written to a full disk: the run exits 5 naming the file, the
// old file stays byte for byte as the run before left it, and no temporary is left beside it.
//
// The disk is a file system of 2 MiB (tmpfs) mounted over a folder of the test and filled to its
// last byte, when the test may mount one (it runs as root, as CI does); elsewhere the run is
// started with its files limited to 512 bytes (ulimit -f), so that each write past them fails as
// on a full disk, with EFBIG instead of ENOSPC. Both reach the same writers through the platform's
// own file calls; which one ran is printed with the test (VEXA_FULL_DISK_BY_LIMIT=1 takes the
// limit where a file system could be mounted, to try that way too).
#include <gtest/gtest.h>

#include <fcntl.h>
#include <sys/mount.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <map>
#include <string>
#include <vector>

#include "tests/support/BatchRun.h"
#include "tests/support/TestPaths.h"

namespace {

namespace fs = std::filesystem;
using vx::test::BatchResult;
using vx::test::ReadWholeFile;

bool Has(const std::string& text, const std::string& part) { return text.find(part) != std::string::npos; }

// A folder that is a small file system of its own while the test runs.
class SmallDisk {
public:
    explicit SmallDisk(fs::path at) : m_at(std::move(at)) {
        fs::create_directories(m_at);
        m_mounted = !std::getenv("VEXA_FULL_DISK_BY_LIMIT") &&
                    ::mount("tmpfs", m_at.c_str(), "tmpfs", MS_NOSUID | MS_NODEV, "size=2m") == 0;
    }
    ~SmallDisk() {
        if (m_mounted) ::umount2(m_at.c_str(), MNT_DETACH);
    }
    SmallDisk(const SmallDisk&) = delete;
    SmallDisk& operator=(const SmallDisk&) = delete;
    bool Mounted() const { return m_mounted; }
    // Every byte left taken by a file of filler, down to the last one the file system gives.
    void Fill() const {
        const int fd = ::open((m_at / "filler").c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
        ASSERT_GE(fd, 0);
        const std::string block(65536, 'f');
        for (size_t size = block.size(); size > 0; size /= 2)
            while (::write(fd, block.data(), size) == static_cast<ssize_t>(size)) {
            }
        ::close(fd);
    }
    void Empty() const { fs::remove(m_at / "filler"); }

private:
    fs::path m_at;
    bool m_mounted = false;
};

// One kind of file: the arguments that write it into the disk folder `D` (the placeholder "D/"
// stands for it), the files to compare, and what the run must say of them.
struct FileKind {
    const char* what;
    std::vector<std::string> args;
    std::vector<std::string> files;  // under D
    const char* named;               // the file the run names, under D
    std::vector<std::string> fullArgs = {};  // the run on the full disk, when it differs
};

const std::string kExamples = "../../examples/";

std::vector<FileKind> Kinds() {
    const std::string beam = "beam.inp", design = "design.inp";
    return {
        {"listing of OUTPUT", {"--doc", "run.vmd", beam, "listing.inp"}, {"nodes.lst"}, "nodes.lst"},
        {"model text of --write", {"--doc", "run.vmd", "--write", "D/model.inp", beam}, {"model.inp"}, "model.inp"},
        {"document of --save",
         {"--doc", "run.vmd", "--save", "D/beam.vmd", beam},
         {"beam.vmd", "beam.vrd", "beam.bak"},
         "beam.vmd"},
        {"document of SAVE", {"--doc", "run.vmd", beam, "save.inp"}, {"saved.vmd", "saved.vrd", "saved.bak"}, "saved.vmd"},
        {"model base of --base-save",
         {"--doc", "run.vmd", "--base-save", "D/beam.gdd", beam},
         {"beam.GDH", "beam.GDD", "beam.GDN", "beam.GDI"},
         "beam.gdd"},
        {"PDF report of --print", {"--doc", "run.vmd", "--print", "D/report.pdf", beam, "here.inp"}, {"report.pdf"}, "report.pdf"},
        {"PNG sheets of --print",
         {"--doc", "run.vmd", "--print", "D/report.png", beam, "here.inp"},
         {"report-1.png"},
         "report-1.png"},
        {"SVG sheets of --print",
         {"--doc", "run.vmd", "--print", "D/report.svg", beam, "here.inp"},
         {"report-1.svg"},
         "report-1.svg"},
        {"design report of --design-report",
         {"--doc", "run.vmd", "--codes", "105,202", "--rebuild-report", "--design-report", "D/design.pdf", design},
         {"design.pdf"},
         "design.pdf"},
        {"section drawing of --draw-section",
         {"--doc", "run.vmd", "--codes", "105,202", "--draw-section", "0,1", "D/section.png", design},
         {"section.png"},
         "section.png"},
        {"chart drawing of --draw-chart",
         {"--doc", "run.vmd", "--codes", "105,202", "--draw-chart", "1", "D/chart.svg", design},
         {"chart.svg"},
         "chart.svg"},
        {"chart table of --list-chart",
         {"--doc", "run.vmd", "--codes", "105,202", "--list-chart", "1", "D/chart.lst", design},
         {"chart.lst"},
         "chart.lst"},
        {"frame picture of --picture", {"--doc", "run.vmd", "--picture", "D/frame.pdf", beam}, {"frame.pdf"}, "frame.pdf"},
        {"surface model of --nff",
         {"--doc", "run.vmd", "--nff", "D/surface.nff", "deck.inp"},
         {"surface.nff"},
         "surface.nff"},
        // The run's log is emptied at its start, which frees what the last run's log held: the run
        // on the full disk says more than that.
        {"error file", {"--doc", "D/noisy.vmd", beam}, {"noisy.err"}, "noisy.err", {"--doc", "D/noisy.vmd", beam, "noisy.inp"}},
        {"starting vectors a buckling run leaves beside the project",
         {"--doc", "D/buckling.vmd", kExamples + "buckling.inp"},
         {"buckling-start-vectors.txt"},
         "buckling-start-vectors.txt"},
    };
}

class FullDiskTest : public ::testing::Test {
protected:
    fs::path dir, disk;
    void SetUp() override {
        const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
        dir = fs::temp_directory_path() / ("vexa-fulldisk-" + std::to_string(getpid()) + "-" + info->name());
        fs::remove_all(dir);
        fs::create_directories(dir);
        disk = dir / "disk";
        const std::string examples = VEXA_TEST_DATA + "/" + kExamples;
        fs::copy_file(examples + "simple-beam-solve.inp", dir / "beam.inp");
        fs::copy_file(examples + "beam-design.inp", dir / "design.inp");
        std::ofstream(dir / "listing.inp") << "OUTPUT, MODEL, 201, -1, 0, , , , , , , 0, \"" << (disk / "nodes.lst").string()
                                           << "\"\r\n";
        std::ofstream(dir / "here.inp") << "OUTPUT, MODEL, 201, -1, 0, , , , , , , 0, \"nodes.lst\"\r\n";
        std::ofstream(dir / "save.inp") << "SAVE, \"" << (disk / "saved").string() << "\"\r\n";
        std::string noisy;
        for (int i = 0; i < 600; ++i) noisy += "NOSUCH, " + std::to_string(i) + "\r\n";
        std::ofstream(dir / "noisy.inp") << noisy;
        // A deck of two key sections 12 m apart on a straight line, for the surface model.
        std::string deck = "REFLINE, 1, 1, \"Deck\"\r\nRFLHORI, 1, 1, 1, 0, 0, 0, 12, 12, 0\r\n";
        for (const char* at : {"1, 0, ", "1, 12, "})
            deck += std::string("XSECT, ") + at + "13, CONCR, 1, 1, 1, \"Slab\"\r\nPT, " + at + "1, 0, -1000, -500\r\nPT, " +
                    at + "2, 0, 1000, -500\r\nPT, " + at + "3, 0, 1000, 500\r\nPT, " + at + "4, 0, -1000, 500\r\nAELEM, " +
                    at + "1, 0, 3, 1, 1, 1, 1, 1, 1, 2, 1, 3, 1, 4\r\n";
        std::ofstream(dir / "deck.inp") << deck;
    }
    void TearDown() override { fs::remove_all(dir); }
    std::vector<std::string> Args(const FileKind& kind, bool full = false) const {
        std::vector<std::string> args;
        for (std::string a : full && !kind.fullArgs.empty() ? kind.fullArgs : kind.args) {
            if (a.rfind("D/", 0) == 0) a = (disk / a.substr(2)).string();
            if (a.rfind("../../", 0) == 0) a = VEXA_TEST_DATA + "/" + a;
            args.push_back(a);
        }
        return args;
    }
    // The names in the disk folder but the filler.
    std::vector<std::string> Names() const {
        std::vector<std::string> names;
        for (const auto& entry : fs::directory_iterator(disk))
            if (entry.path().filename() != "filler") names.push_back(entry.path().filename().string());
        std::sort(names.begin(), names.end());
        return names;
    }
};

}  // namespace

TEST_F(FullDiskTest, EveryFileARunWritesLeavesTheOldFileWhole) {
    SmallDisk small(disk);
    std::cout << (small.Mounted() ? "[ disk     ] a full tmpfs of 2 MiB\n"
                                  : "[ disk     ] no file system can be mounted here: files limited to 512 bytes\n");
    for (const FileKind& kind : Kinds()) {
        SCOPED_TRACE(kind.what);
        for (const auto& entry : fs::directory_iterator(disk)) fs::remove_all(entry.path());
        // The old files, written whole by a run with room to spare.
        BatchResult r = vx::test::RunBatch(Args(kind), dir);
        ASSERT_LE(r.exitCode, 1) << r.out << r.err;
        for (const std::string& f : kind.files) ASSERT_TRUE(fs::exists(disk / f)) << f << "\n" << r.err;
        std::map<std::string, std::string> before;
        for (const std::string& f : kind.files) before[f] = ReadWholeFile(disk / f);
        const std::vector<std::string> names = Names();
        if (small.Mounted()) {
            small.Fill();
            r = vx::test::RunBatch(Args(kind, true), dir);
            small.Empty();
        } else {
            r = vx::test::RunBatchLimited(1, Args(kind, true), dir);
        }
        EXPECT_EQ(r.exitCode, 5) << r.out << r.err;
        // Named, as the run gives paths: the disk folder's part of it is enough.
        const std::string named = (fs::path("disk") / kind.named).string();
        EXPECT_TRUE(Has(r.err, named) || Has(r.out, named)) << named << "\n" << r.out << r.err;
        // Nothing beside the files: no temporary, no part of a sheet.
        EXPECT_EQ(Names(), names);
        for (const auto& [name, bytes] : before) {
            const std::string now = ReadWholeFile(disk / name);
            if (std::string(kind.what) == "error file") {
                // The run's own log, emptied at its start and appended to message by message: a
                // message it could not take is cut back off, so it ends with a whole one.
                EXPECT_TRUE(now.empty() || now.substr(now.size() - 4) == "\r\n\r\n") << now;
                continue;
            }
            EXPECT_TRUE(now == bytes) << name << " changed: " << bytes.size() << " bytes, now " << now.size();
        }
    }
}

// A document in a folder the run may not write into (a read-only file system where the test may
// mount one, else a folder without write permission): it opens for reading, the error file and the
// owner flag go into the run's folder and stderr says so; a save into that folder alone is
// refused, naming the file.
TEST_F(FullDiskTest, ADocumentInAReadOnlyFolderOpensForReading) {
    SmallDisk small(disk);
    BatchResult r = vx::test::RunBatch({"--doc", (disk / "beam.vmd").string(), "--save",
                                        (disk / "beam.vmd").string(), (dir / "beam.inp").string()},
                                       dir);
    ASSERT_EQ(r.exitCode, 0) << r.out << r.err;
    const std::vector<std::string> before = Names();
    if (small.Mounted()) {
        ASSERT_EQ(::mount(nullptr, disk.c_str(), nullptr, MS_REMOUNT | MS_RDONLY, nullptr), 0) << std::strerror(errno);
    } else {
        if (::geteuid() == 0) GTEST_SKIP() << "root writes into any folder, and no file system can be mounted here";
        fs::permissions(disk, fs::perms::owner_read | fs::perms::owner_exec);
    }
    const std::string doc = (disk / "beam.vmd").string();
    r = vx::test::RunBatch({"--open", doc, "--write", "opened.inp", (dir / "here.inp").string()}, dir);
    EXPECT_EQ(r.exitCode, 0) << r.out << r.err;
    EXPECT_TRUE(Has(r.err, "the folder of \"" + doc + "\" cannot be written: the error file and the owner flag are "
                           "written in the run's folder, \"" + (dir / "beam.err").string() + "\""))
        << r.err;
    EXPECT_TRUE(Has(ReadWholeFile(dir / "opened.inp"), "ELEM")) << r.err;
    EXPECT_TRUE(fs::exists(dir / "beam.err"));
    EXPECT_TRUE(fs::exists(dir / "nodes.lst"));
    // Into that folder only the save is refused.
    r = vx::test::RunBatch({"--open", doc, "--save", doc}, dir);
    EXPECT_EQ(r.exitCode, 5) << r.out << r.err;
    EXPECT_TRUE(Has(r.err, "cannot save the document \"" + doc + "\"")) << r.err;
    EXPECT_EQ(Names(), before);
    if (small.Mounted())
        ::mount(nullptr, disk.c_str(), nullptr, MS_REMOUNT, nullptr);
    else
        fs::permissions(disk, fs::perms::owner_all);
}
