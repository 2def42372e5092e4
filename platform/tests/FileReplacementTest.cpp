// A file replaced whole or not at all while its text streams in: the line-end rule across writes,
// appending, and a failure part way that must leave the old file whole and no temporary behind.
#include <gtest/gtest.h>
#include <sys/resource.h>

#include <csignal>
#include <filesystem>
#include <string>
#include <utility>
#include <vector>

#include "platform/TextFile.h"

using namespace vx;

namespace {

std::string Slurp(const std::string& path) {
    std::string text;
    EXPECT_TRUE(ReadTextFile(path, text));
    return text;
}

class FileReplacementTest : public ::testing::Test {
protected:
    void SetUp() override {
        m_dir = (std::filesystem::temp_directory_path() /
                 ("vx_replace_" + std::to_string(::getpid()) + "_" +
                  ::testing::UnitTest::GetInstance()->current_test_info()->name()))
                    .string();
        std::filesystem::create_directories(m_dir);
        m_path = m_dir + "/listing.lst";
    }
    void TearDown() override { std::filesystem::remove_all(m_dir); }
    std::string m_dir, m_path;
};

}  // namespace

// The text cut into pieces anywhere, even between "\r" and "\n", reads as the text converted whole.
TEST_F(FileReplacementTest, CrLfRuleHoldsAcrossPieces) {
    struct Case {
        std::vector<std::string> pieces;
        std::string expected;
    };
    // Pieces longer than the buffer, which go out as they stand when every line end is whole.
    std::string big;
    for (int i = 0; i < 20000; ++i) big += "abc\r\n";
    const Case cases[] = {
        {{big}, big},
        {{"head", big, "tail\n"}, "head" + big + "tail\r\n"},  // what the buffer held goes first
        {{"x\r", "\n" + big}, "x\r\n" + big},
        {{big + "z\n"}, big + "z\r\n"},
        {{"\n" + big}, "\r\n" + big},
        {{"a\nb\n"}, "a\r\nb\r\n"},
        {{"a\r\nb\r\n"}, "a\r\nb\r\n"},
        {{"a\r", "\nb"}, "a\r\nb"},  // the "\r" came with the piece before
        {{"a", "\n", "\n"}, "a\r\n\r\n"},
        {{"\n"}, "\r\n"},    // a first "\n" has nothing before it
        {{"x\ry"}, "x\ry"},  // a lone "\r" stays as it is
        {{"x\r\r\n"}, "x\r\r\n"},
        {{"", "a", "", "\n"}, "a\r\n"},
        {{"a\r\nb\nc\r\n\n\nd\r", "\n\n"}, "a\r\nb\r\nc\r\n\r\n\r\nd\r\n\r\n"},  // mixed ends in one piece
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.expected.substr(0, 40));
        CFileReplacement file;
        file.SetCrLfLineEnds(true);
        ASSERT_TRUE(file.Open(m_path, false));
        for (const std::string& p : c.pieces) file.Write(p);
        ASSERT_TRUE(file.Commit());
        EXPECT_EQ(Slurp(m_path), c.expected);
    }
}

// Text longer than the buffer, in pieces of odd sizes, arrives whole and in order; appending keeps
// the old content ahead of it.
TEST_F(FileReplacementTest, LongTextAndAppend) {
    std::string line = "  123   4     1.500     2.000\n", expected;
    ASSERT_TRUE(WriteTextFile(m_path, "old head\r\n"));
    CFileReplacement file;
    file.SetCrLfLineEnds(true);
    ASSERT_TRUE(file.Open(m_path, true));
    for (int i = 0; i < 20000; ++i) {
        file.Write(line.substr(0, i % 7));
        file.Write(line.substr(i % 7));
    }
    ASSERT_TRUE(file.Commit());
    std::string crlf = line;
    crlf.insert(crlf.size() - 1, "\r");
    for (int i = 0; i < 20000; ++i) expected += crlf;
    EXPECT_EQ(Slurp(m_path), "old head\r\n" + expected);
    EXPECT_FALSE(std::filesystem::exists(m_path + ".tmp"));

    // A string of several buffers goes out as it stands.
    ASSERT_TRUE(ReplaceTextFile(m_path, expected));
    EXPECT_EQ(Slurp(m_path), expected);
    // Appending to an old file of several buffers keeps all of it, in order.
    ASSERT_TRUE(ReplaceTextFile(m_path, "tail\r\n", true));
    EXPECT_EQ(Slurp(m_path), expected + "tail\r\n");
}

// Text of several write-aheads (the disk is set writing every 8 MiB sent), replacing a file and
// appended in place, in pieces through the buffer and past it, arrives whole and in order.
TEST_F(FileReplacementTest, TextOfSeveralWriteAheadsArrivesWhole) {
    std::string line = "    1   0.50    1       -0.12     1234.56\n", expected;
    std::string crlf = line;
    crlf.insert(crlf.size() - 1, "\r");
    const size_t lines = (size_t{25} << 20) / crlf.size();  // about 25 MiB
    for (size_t i = 0; i < lines; ++i) expected += crlf;
    for (bool append : {false, true}) {
        SCOPED_TRACE(append ? "appended in place" : "replacing");
        ASSERT_TRUE(WriteTextFile(m_path, "old head\r\n"));
        CFileReplacement file;
        file.SetCrLfLineEnds(true);
        ASSERT_TRUE(file.Open(m_path, append));
        // Lines with bare ends through the buffer, and runs of whole lines longer than it.
        std::string run;
        for (size_t i = 0; i < lines; ++i) {
            if (i % 3000 < 1000) {
                file.Write(line);
                continue;
            }
            run += crlf;
            if (i % 3000 == 2999 || i + 1 == lines) {
                file.Write(run);
                run.clear();
            }
        }
        ASSERT_TRUE(file.Commit());
        EXPECT_EQ(Slurp(m_path), (append ? "old head\r\n" : "") + expected);
        EXPECT_FALSE(std::filesystem::exists(m_path + ".tmp"));
    }
    // One text of many pieces given at once, after the first write-ahead.
    const std::string head(size_t{9} << 20, 'h'), body = expected.substr(0, size_t{20} << 20);
    CFileReplacement file;
    ASSERT_TRUE(file.Open(m_path, false));
    file.Write(head);
    file.Write(body);
    ASSERT_TRUE(file.Commit());
    EXPECT_TRUE(Slurp(m_path) == head + body);
}

// A writer left without Commit, and a folder that is not there, change nothing and leave nothing.
TEST_F(FileReplacementTest, AbandonedOrUnopenedLeavesTheOldFile) {
    ASSERT_TRUE(WriteTextFile(m_path, "old\r\n"));
    {
        CFileReplacement file;
        ASSERT_TRUE(file.Open(m_path, false));
        file.Write("new\r\n");
    }
    EXPECT_EQ(Slurp(m_path), "old\r\n");
    EXPECT_FALSE(std::filesystem::exists(m_path + ".tmp"));

    // An append abandoned after part of its text went out (more than the buffer holds) is cut back.
    {
        CFileReplacement file;
        ASSERT_TRUE(file.Open(m_path, true));
        file.Write(std::string(200000, 'n'));
    }
    EXPECT_EQ(Slurp(m_path), "old\r\n");
    // And one abandoned while its text goes to the file on a thread of its own (past the first
    // write-ahead of 8 MiB).
    {
        CFileReplacement file;
        ASSERT_TRUE(file.Open(m_path, true));
        const std::string piece(size_t{1} << 20, 'n');
        for (int i = 0; i < 20; ++i) file.Write(piece);
    }
    EXPECT_EQ(Slurp(m_path), "old\r\n");

    CFileReplacement file;
    std::string why;
    EXPECT_FALSE(file.Open(m_dir + "/no/such/dir.lst", false, &why));
    EXPECT_FALSE(why.empty());
    EXPECT_FALSE(file.Commit(&why));
}

// A write that fails part way (the process may write only so many bytes, as a full disk does):
// Commit says why, the old listing stays whole and the temporary is gone. Written anew, appended
// in place, and appended through a symbolic link (through the temporary); failing within the
// first write-ahead, and past it, where the text goes to the file on a thread of its own.
TEST_F(FileReplacementTest, FailureMidStreamKeepsTheOldFileWhole) {
    const std::string old = "old listing\r\n";
    const std::string target = m_dir + "/target.lst";
    ASSERT_TRUE(WriteTextFile(target, old));
    const std::string line(99, 'x');
    struct Case {
        rlim_t limit;  // bytes the process may write to a file
        int lines;     // of 100 bytes each
        bool append, link;
    };
    constexpr rlim_t kPastWriteAhead = rlim_t{12} << 20;
    const Case cases[] = {{200000, 10000, false, false},         {200000, 10000, true, false},
                          {200000, 10000, true, true},           {kPastWriteAhead, 240000, false, false},
                          {kPastWriteAhead, 240000, true, false}, {kPastWriteAhead, 240000, true, true}};
    for (const auto& [limit, lines, append, link] : cases) {
        SCOPED_TRACE(std::to_string(limit) + " " + std::to_string(append) + std::to_string(link));
        std::filesystem::remove(m_path);
        if (link)
            std::filesystem::create_symlink(target, m_path);
        else
            ASSERT_TRUE(WriteTextFile(m_path, old));
        rlimit saved{};
        ASSERT_EQ(::getrlimit(RLIMIT_FSIZE, &saved), 0);
        const auto oldHandler = std::signal(SIGXFSZ, SIG_IGN);
        rlimit small = saved;
        small.rlim_cur = limit;
        ASSERT_EQ(::setrlimit(RLIMIT_FSIZE, &small), 0);
        bool opened = false, committed = true;
        std::string why;
        {
            CFileReplacement file;
            file.SetCrLfLineEnds(true);
            opened = file.Open(m_path, append, &why);
            for (int i = 0; opened && i < lines; ++i) {
                file.Write(line);
                file.Write("\n");
            }
            if (opened) committed = file.Commit(&why);
        }
        ::setrlimit(RLIMIT_FSIZE, &saved);
        std::signal(SIGXFSZ, oldHandler);
        ASSERT_TRUE(opened) << why;
        EXPECT_FALSE(committed);
        EXPECT_FALSE(why.empty());
        const std::string now = Slurp(m_path);  // megabytes where the fault is back: not printed
        EXPECT_TRUE(now == old) << now.size() << " bytes: " << now.substr(0, 40);
        EXPECT_EQ(std::filesystem::is_symlink(m_path), link);
        EXPECT_FALSE(std::filesystem::exists(m_path + ".tmp"));
    }
}

// What an append leaves by what stands at the path: a missing file is made, an ordinary file grows
// in place (a second name of it sees the new text), and a symbolic link is replaced by a file of
// its target's text and the new, the target left as it was; no temporary is left behind.
TEST_F(FileReplacementTest, AppendByKindOfPath) {
    const std::string target = m_dir + "/target.lst", hardName = m_dir + "/second.lst";
    enum class Kind { Missing, Ordinary, SymbolicLink };
    for (const Kind kind : {Kind::Missing, Kind::Ordinary, Kind::SymbolicLink}) {
        SCOPED_TRACE(static_cast<int>(kind));
        std::filesystem::remove(m_path);
        std::filesystem::remove(hardName);
        ASSERT_TRUE(WriteTextFile(target, "target\r\n"));
        if (kind == Kind::Ordinary) {
            ASSERT_TRUE(WriteTextFile(m_path, "old\r\n"));
            std::filesystem::create_hard_link(m_path, hardName);
        }
        if (kind == Kind::SymbolicLink) std::filesystem::create_symlink(target, m_path);
        std::string why;
        ASSERT_TRUE(ReplaceTextFile(m_path, "new\r\n", true, &why)) << why;
        EXPECT_FALSE(std::filesystem::exists(m_path + ".tmp"));
        EXPECT_FALSE(std::filesystem::is_symlink(m_path));
        switch (kind) {
        case Kind::Missing: EXPECT_EQ(Slurp(m_path), "new\r\n"); break;
        case Kind::Ordinary:
            EXPECT_EQ(Slurp(m_path), "old\r\nnew\r\n");
            EXPECT_EQ(Slurp(hardName), "old\r\nnew\r\n");
            break;
        case Kind::SymbolicLink:
            EXPECT_EQ(Slurp(m_path), "target\r\nnew\r\n");
            EXPECT_EQ(Slurp(target), "target\r\n");
            break;
        }
    }
}
