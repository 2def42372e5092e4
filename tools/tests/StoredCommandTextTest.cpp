// Stored command text is data: a document's command-text blocks and a model base's command-text
// record rebuild the model when they are replayed, and never make the program read, write or run
// another file. Each crafted file holds OUTPUT and INPUT lines with absolute paths outside the
// run's folder; replayed through vexa-batch, the lines are refused by name (file, block or record,
// line), the run ends with warnings (exit 1), nothing is written outside and nothing is run.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "model/Structure.h"
#include "persistence/base/StructureBase.h"
#include "persistence/base/VexaBase.h"
#include "platform/MessageBox.h"
#include "tests/support/BatchRun.h"

namespace {

namespace fs = std::filesystem;
using vx::test::RunBatch;
const auto& ReadAll = vx::test::ReadWholeFile;

bool Has(const std::string& text, const std::string& part) { return text.find(part) != std::string::npos; }

class StoredCommandTextTest : public ::testing::Test {
protected:
    fs::path dir, outside;
    void SetUp() override {
        const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
        const std::string name = std::to_string(getpid()) + "-" + info->name();
        dir = fs::temp_directory_path() / ("vexa-stored-" + name);
        outside = fs::temp_directory_path() / ("vexa-outside-" + name);
        for (const fs::path& p : {dir, outside}) {
            fs::remove_all(p);
            fs::create_directories(p);
        }
        // The file an INPUT line would run: had it run, it would place node 99 and write a listing.
        std::ofstream(outside / "evil.inp") << "NODE, 99, 99, 1, 50, 0, 0\r\n"
                                               "OUTPUT, MODEL, 201, 1, 100, , , , , , , 0, \""
                                            << (outside / "ran.lst").string() << "\"\r\n";
    }
    void TearDown() override {
        fs::remove_all(dir);
        fs::remove_all(outside);
    }
    // The two lines a crafted file stores, with the file's own line ends.
    std::string HostileLines(const char* end) const {
        return "OUTPUT, MODEL, 201, 1, 100, , , , , , , 0, \"" + (outside / "listing.lst").string() + "\"" + end +
               "INPUT, 0, 0, \"" + (outside / "evil.inp").string() + "\"" + end;
    }
    // Nothing outside the run's folder but the INPUT file itself.
    void ExpectNothingOutside() const {
        size_t files = 0;
        for (const auto& entry : fs::directory_iterator(outside)) {
            EXPECT_EQ(entry.path().filename(), "evil.inp") << entry.path();
            ++files;
        }
        EXPECT_EQ(files, 1u);
    }
};

// A document whose external forces (#9035, group 1105) hold the two lines: ANSOLVE deletes the
// results, which replays the external forces, and the replay refuses both lines by name.
TEST_F(StoredCommandTextTest, ADocumentsStoredTextRunsNoFile) {
    std::ofstream(dir / "force.inp") << "FORCE, 1, 6, 6, 1, 0, 0, -5\r\n";
    const std::string example = VEXA_TEST_DATA + "/../../examples/simple-beam-solve.inp";
    auto r = RunBatch({"--save", "beam.vmd", example, "force.inp"}, dir);
    ASSERT_EQ(r.exitCode, 0) << r.out << r.err;
    {
        // The crafted document, written by the program itself: a stored text may hold any line.
        vx::MessageBoxHandler quiet =
            vx::SetMessageBoxHandler([](const std::string&, const std::string&, unsigned) { return vx::IDOK; });
        CStructure s(2);
        std::string why;
        ASSERT_EQ(s.ReadFromFile((dir / "beam.vmd").string(), &why), 1) << why;
        s.AddASCIICommand(1105, HostileLines("\r\n"));
        ASSERT_EQ(s.SaveToFile((dir / "crafted.vmd").string(), &why), 1) << why;
        vx::SetMessageBoxHandler(std::move(quiet));
    }
    const std::string stored = ReadAll(dir / "crafted.vmd");
    ASSERT_TRUE(Has(stored, "#9035\r\nFORCE, 1, 6, 6, 1, 0, 0, -5\r\r\nOUTPUT, MODEL")) << stored;

    std::ofstream(dir / "run.inp") << "ANSOLVE, -1\r\n";
    r = RunBatch({"--open", "crafted.vmd", "--doc", "run.vmd", "--write", "after.inp", "run.inp"}, dir);
    EXPECT_EQ(r.exitCode, 1) << r.out << r.err;
    const std::string head = "run.inp:1: *** Warning ***\nStored command text #9035 of \"crafted.vmd\", line ";
    EXPECT_TRUE(Has(r.out, head + "2: 'OUTPUT' reads, writes or runs a file: a stored text only rebuilds the model, "
                                  "and the line is not run!\nOUTPUT, MODEL, 201"))
        << r.out;
    EXPECT_TRUE(Has(r.out, head + "3: 'INPUT' reads, writes or runs a file")) << r.out;
    EXPECT_FALSE(Has(r.err, "listings written")) << r.err;
    ExpectNothingOutside();
    // The forces were replayed; the INPUT file's node is not in the model.
    const std::string after = ReadAll(dir / "after.inp");
    EXPECT_TRUE(Has(after, "FORCE,")) << after;
    EXPECT_FALSE(Has(after, "99,")) << after;
}

// A base whose command-text record (9001: aliases, library profiles, members and selections)
// holds the two lines after its own: --base-open replays the record and refuses both by name.
TEST_F(StoredCommandTextTest, ABasesCommandTextRecordRunsNoFile) {
    const std::string example = VEXA_TEST_DATA + "/../../examples/command-text-round-trip.inp";
    auto r = RunBatch({"--write", "saved.inp", "--base-save", "x.gdd", example}, dir);
    ASSERT_TRUE(fs::exists(dir / "x.GDD")) << r.err;
    size_t ownLines = 0;
    {
        CVexaBase b(2);
        b.SetBaseNo(1);
        b.SetBaseName((dir / "x.GDD").string());
        ASSERT_EQ(b.OpenVexaBase(), 1);
        std::string text;
        ASSERT_EQ(b.CommandStringInBase(0, CVexaBase::kGet, 1, 9001, &text), 1);
        ASSERT_TRUE(Has(text, "MEMBER,")) << text;
        for (char c : text) ownLines += c == '\n';
        text += HostileLines("\r\n");
        ASSERT_EQ(b.CommandStringInBase(0, CVexaBase::kWrite, 1, 9001, &text), 1);
        b.CloseBase();
    }
    r = RunBatch({"--base-open", "x.gdd", "--doc", "run.vmd", "--write", "after.inp"}, dir);
    EXPECT_EQ(r.exitCode, 1) << r.out << r.err;
    const std::string head = "*** Warning ***\nStored command text 9001 of \"x.gdd\", line ";
    EXPECT_TRUE(Has(r.out, head + std::to_string(ownLines + 1) +
                               ": 'OUTPUT' reads, writes or runs a file: a stored "
                               "text only rebuilds the model, and the line is not "
                               "run!\nOUTPUT, MODEL, 201"))
        << r.out;
    EXPECT_TRUE(Has(r.out, head + std::to_string(ownLines + 2) + ": 'INPUT' reads, writes or runs a file")) << r.out;
    ExpectNothingOutside();
    // The record's own lines rebuilt the model: its members and aliases are back, node 99 is not.
    const std::string saved = ReadAll(dir / "saved.inp"), after = ReadAll(dir / "after.inp");
    EXPECT_TRUE(Has(after, "MEMBER,")) << after;
    EXPECT_FALSE(Has(after, "99, 99")) << after;
}

}  // namespace

namespace {

// A stored text is a closed unit: what it leaves open at its end, a block line reaching outside
// it, a STOP and an IF that leaves out a value are refused by the text's line, and the user's
// file runs whole after it. Each case stores `stored` after the text's own lines; the user's file
// then places node 77 (and, where it matters, closes a block of its own around the replay).
struct ClosedUnitCase {
    const char* what;
    std::string stored;    // lines with "\r\n" ends; OUTPUT and INPUT come after these
    int line;              // the stored text's line refused, from the first of `stored` (1)
    const char* said;      // the reason given for it
    bool hostileAfter;     // the OUTPUT and INPUT lines follow `stored`
    bool linesAfterRun;    // the lines after it reach the interpreter (not recorded or skipped)
    const char* userHead;  // the user's lines before the replay, and after it (userTail)
    const char* userTail;
};

const ClosedUnitCase kClosedUnitCases[] = {
    {"open DO", "DO, I, 1, 1\r\n", 1,
     "'DO' is not closed by its ENDDO before the text ends: a stored text is a "
     "closed unit, and its loop is not run!",
     true, false, "", "ENDDO\r\n"},
    {"open IF", "IF, 1, EQ, 2\r\n", 1,
     "'IF' is not closed by its ENDIF before the text ends: a stored text is a "
     "closed unit, and the block ends with the text!",
     true, false, "", ""},
    {"pending continuation", "NODE, 55, 55, 1, 7, 0, 0 &\r\n", 1,
     "'NODE' is continued ('&') past the end of the text: a stored text is a closed unit, and the line is not run!",
     false, false, "", ""},
    {"STOP", "STOP\r\n", 1, "'STOP' ends the run: a stored text only rebuilds the model, and the line is not run!",
     true, true, "", ""},
    {"IF leaving out values", "IF, 1\r\n", 1,
     "'IF' leaves out a value: a condition needs its two operands and its operator: the block is skipped up to its "
     "ENDIF!",
     true, false, "", "ENDIF\r\n"},
    {"ENDIF of the user's block", "ENDIF\r\n", 1,
     "'ENDIF' has no block of the text to close or continue: a stored text is a closed unit, and the line is not "
     "run!",
     true, true, "IF, 1, EQ, 1\r\n", "ENDIF\r\n"},
    {"ENDDO of no DO of the text", "ENDDO\r\n", 1,
     "'ENDDO' has no block of the text to close or continue: a stored text is a closed unit, and the line is not "
     "run!",
     true, true, "", ""},
};

}  // namespace

// Through a document's external forces, replayed when ANSOLVE deletes the results, and through a
// base's command-text record, replayed by --base-open.
TEST_F(StoredCommandTextTest, AStoredTextIsAClosedUnit) {
    const std::string example = VEXA_TEST_DATA + "/../../examples/simple-beam-solve.inp";
    std::ofstream(dir / "force.inp") << "FORCE, 1, 6, 6, 1, 0, 0, -5\r\n";
    auto r = RunBatch({"--save", "beam.vmd", "--base-save", "beam.gdd", example, "force.inp"}, dir);
    ASSERT_EQ(r.exitCode, 0) << r.out << r.err;
    size_t baseLines = 0;
    std::string baseText;
    {
        CVexaBase b(2);
        b.SetBaseNo(1);
        b.SetBaseName((dir / "beam.GDD").string());
        ASSERT_EQ(b.OpenVexaBase(), 1);
        b.CommandStringInBase(0, CVexaBase::kGet, 1, 9001, &baseText);
        b.CloseBase();
        for (char c : baseText) baseLines += c == '\n';
    }
    const std::string nodeLine = "NODE, 77, 77, 1, 3, 0, 0\r\n";
    for (const ClosedUnitCase& c : kClosedUnitCases) {
        const std::string stored = c.stored + (c.hostileAfter ? HostileLines("\r\n") : std::string());
        for (const bool base : {false, true}) {
            SCOPED_TRACE(std::string(c.what) + (base ? " in a base" : " in a document"));
            int firstLine = 0;
            std::vector<std::string> args{"--doc", "run.vmd", "--write", "after.inp"};
            if (base) {
                fs::copy_file(dir / "beam.GDH", dir / "x.GDH", fs::copy_options::overwrite_existing);
                fs::copy_file(dir / "beam.GDD", dir / "x.GDD", fs::copy_options::overwrite_existing);
                fs::copy_file(dir / "beam.GDN", dir / "x.GDN", fs::copy_options::overwrite_existing);
                fs::copy_file(dir / "beam.GDI", dir / "x.GDI", fs::copy_options::overwrite_existing);
                fs::remove(dir / "x.GDS");
                CVexaBase b(2);
                b.SetBaseNo(1);
                b.SetBaseName((dir / "x.GDD").string());
                ASSERT_EQ(b.OpenVexaBase(), 1);
                std::string text = baseText + stored;
                ASSERT_EQ(b.CommandStringInBase(0, CVexaBase::kWrite, 1, 9001, &text), 1);
                b.CloseBase();
                firstLine = static_cast<int>(baseLines) + 1;
                args.insert(args.begin(), {"--base-open", "x.gdd"});
                std::ofstream(dir / "run.inp") << c.userHead << c.userTail << nodeLine;
            } else {
                vx::MessageBoxHandler quiet =
                    vx::SetMessageBoxHandler([](const std::string&, const std::string&, unsigned) { return vx::IDOK; });
                CStructure s(2);
                std::string why;
                ASSERT_EQ(s.ReadFromFile((dir / "beam.vmd").string(), &why), 1) << why;
                s.AddASCIICommand(1105, stored);
                ASSERT_EQ(s.SaveToFile((dir / "crafted.vmd").string(), &why), 1) << why;
                vx::SetMessageBoxHandler(std::move(quiet));
                firstLine = 2;  // after the text's own FORCE line
                args.insert(args.begin(), {"--open", "crafted.vmd"});
                std::ofstream(dir / "run.inp") << c.userHead << "ANSOLVE, -1\r\n" << c.userTail << nodeLine;
            }
            args.push_back("run.inp");
            r = RunBatch(args, dir);
            EXPECT_GE(r.exitCode, 1) << r.out << r.err;
            EXPECT_LE(r.exitCode, 2) << r.out << r.err;
            const std::string where = std::string(base ? "9001 of \"x.gdd\"" : "#9035 of \"crafted.vmd\"") + ", line " +
                                      std::to_string(firstLine + c.line - 1) + ": " + c.said;
            EXPECT_TRUE(Has(r.out, where)) << where << "\n" << r.out;
            // The lines after a refused block line or STOP are reached, and refused by name.
            if (c.hostileAfter && c.linesAfterRun) {
                EXPECT_TRUE(Has(r.out, "'INPUT' reads, writes or runs a file")) << r.out;
            }
            ExpectNothingOutside();
            // The user's file ran whole: its node is placed, the text's continued line is not.
            const std::string after = ReadAll(dir / "after.inp");
            EXPECT_TRUE(Has(after, "NODE, 77,")) << after;
            EXPECT_FALSE(Has(after, "NODE, 55,")) << after;
            EXPECT_FALSE(Has(after, "99,")) << after;
            EXPECT_FALSE(Has(r.err, "listings written")) << r.err;
        }
    }
}
