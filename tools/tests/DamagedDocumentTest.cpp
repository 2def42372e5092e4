// Documents damaged as disks, editors and copies damage them, each opened through vexa-batch
// --open: a document opens whole or not at all. Every damaged copy is refused with exit code 4 and
// the file and line of its first fault, and nothing runs after it; the undamaged document opens
// silently as the model that was saved.
#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <functional>
#include <sstream>
#include <string>
#include <vector>

#include "tests/support/BatchRun.h"
#include "tests/support/DocumentRecount.h"
#include "tests/support/TestPaths.h"

namespace {

namespace fs = std::filesystem;

using vx::test::RunBatch;
using vx::test::WithoutSummary;
const auto& ReadAll = vx::test::ReadWholeFile;

using Lines = std::vector<std::string>;

Lines LinesOf(const std::string& text) {
    Lines lines;
    size_t start = 0;
    while (start < text.size()) {
        size_t end = text.find('\n', start);
        end = end == std::string::npos ? text.size() : end + 1;
        lines.push_back(text.substr(start, end - start));
        start = end;
    }
    return lines;
}

std::string Joined(const Lines& lines) {
    std::string text;
    for (const std::string& l : lines) text += l;
    return text;
}

// The index of the first line that begins with `start`.
size_t LineOf(const Lines& lines, const std::string& start) {
    for (size_t i = 0; i < lines.size(); ++i)
        if (lines[i].rfind(start, 0) == 0) return i;
    ADD_FAILURE() << "no line begins with " << start;
    return 0;
}

// Field `k` (1-based) of a blank-separated line replaced by `value`.
std::string WithField(const std::string& line, int k, const std::string& value) {
    std::istringstream in(line);
    std::string word, out;
    for (int i = 1; in >> word; ++i) out += (out.empty() ? "" : " ") + (i == k ? value : word);
    return out + "\r\n";
}

// Removes line `i` and keeps the end marker's count right, as an editor that drops a line and a
// program that recounts would leave the file: only the save's block counts see it.
void DropLineKeepingTheCount(Lines& lines, size_t i) {
    lines.erase(lines.begin() + static_cast<long>(i));
    lines.back() = std::to_string(std::stoul(lines.back()) - 1) + "\r\n";
}

class DamagedDocumentTest : public ::testing::Test {
protected:
    fs::path dir;
    void SetUp() override {
        const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
        dir = fs::temp_directory_path() / ("vexa-damaged-" + std::to_string(getpid()) + "-" + info->name());
        fs::remove_all(dir);
        fs::create_directories(dir);
    }
    void TearDown() override {
        std::error_code ec;
        fs::remove_all(dir, ec);
    }
    fs::path Write(const std::string& name, const std::string& text) {
        const fs::path p = dir / name;
        std::ofstream(p, std::ios::binary) << text;
        return p;
    }
    // Opens `doc` and expects the open refused with exit code 4 at line `line` (0-based) of
    // `named` for the reason `says`, and nothing run after it.
    void ExpectRefused(const fs::path& doc, const fs::path& named, size_t line, const std::string& says) {
        fs::remove(dir / "after.inp");
        const auto r = RunBatch({"--open", doc.string(), "--write", (dir / "after.inp").string()}, dir);
        EXPECT_EQ(r.exitCode, 4) << r.err;
        const std::string where = named.string() + ": line " + std::to_string(line + 1) + ": ";
        EXPECT_NE(r.err.find("cannot open the document"), std::string::npos) << r.err;
        // The reason follows the place; a version line is quoted between them.
        const size_t at = r.err.find(where);
        EXPECT_NE(at, std::string::npos) << "expected " << where << " in " << r.err;
        EXPECT_NE(r.err.find(says, at), std::string::npos) << "expected " << says << " in " << r.err;
        EXPECT_FALSE(fs::exists(dir / "after.inp")) << "nothing runs after a refused open";
    }
};

TEST_F(DamagedDocumentTest, DamagedCopiesAreRefusedAtTheirFirstFault) {
    // The beam of the examples, solved, with a reinforcement type of its own and a reinforced
    // rectangle that uses it.
    const fs::path input = Write("beam.inp", ReadAll(VEXA_TEST_DATA + "/../../examples/simple-beam-solve.inp") +
                                                 "REINFTYP, 500, 1, 3, 1, 20\r\n"
                                                 "XSECT, 0, 4, 11, CONCR, 1, 1, 1, \"R\"\r\nDIM, 0, 4, 350, 600\r\n"
                                                 "RE, 0, 4, 1, 2, 2, 40, 40, 40, 40, 500, 1, 0, 1, \"Bottom\"\r\n"
                                                 "REAS, 0, 4, 1, 1, 1, , 500, 1\r\n");
    const fs::path doc = dir / "beam.vmd";
    auto r = RunBatch({"--time", "2026-12-14T09:05:03", "--doc", doc.string(), "--write", (dir / "made.inp").string(),
                       "--save", doc.string(), input.string()},
                      dir);
    ASSERT_EQ(r.exitCode, 0) << r.out << r.err;
    const std::string model = ReadAll(doc), results = ReadAll(dir / "beam.vrd");
    const Lines m = LinesOf(model), res = LinesOf(results);

    // The undamaged document opens silently as the model that was saved.
    r = RunBatch({"--time", "2026-12-14T09:05:03", "--open", doc.string(), "--write", (dir / "opened.inp").string()},
                 dir);
    ASSERT_EQ(r.exitCode, 0) << r.out << r.err;
    EXPECT_EQ(WithoutSummary(r.err), "");
    const std::string made = ReadAll(dir / "made.inp"), opened = ReadAll(dir / "opened.inp");
    // The writer's header names the run's document; the model after it is the same.
    EXPECT_EQ(made.substr(made.find("\r\n\r\n")), opened.substr(opened.find("\r\n\r\n")));

    // Element 1's block and its design sections (the free cross-section's companion element, -4,
    // stands before it).
    size_t element = LineOf(m, "#2102");
    while (element + 1 < m.size() && !(m[element] == "#2102\r\n" && m[element + 1].rfind("1 ", 0) == 0)) ++element;
    size_t section = element;
    while (section < m.size() && m[section] != "#2103\r\n") ++section;
    const size_t nodes = LineOf(m, "#2101");
    const size_t type = LineOf(m, "500 1 "), stampNodes = LineOf(m, "2101 "), stampSections = LineOf(m, "2103 ");
    // The rectangle's group, and its dimensions: the parameter line of the key section before it.
    const size_t group = LineOf(m, "#2054") + 1;
    size_t dims = group;
    while (dims > 0 && m[dims] != "#2052\r\n") --dims;
    ++dims;
    const size_t stampDisplacements = LineOf(res, "8001 ");
    struct Case {
        const char* what;
        std::function<void(Lines& model, Lines& results)> damage;
        bool inResults;
        size_t line;  // 0-based; the message names line + 1
        std::string says;
    };
    const std::vector<Case> cases = {
        {"cut right after its version line", [](Lines& a, Lines&) { a.resize(1); }, false, 0, "the file is incomplete"},
        {"cut in the middle of the node block", [&](Lines& a, Lines&) { a.resize(nodes + 4); }, false, nodes + 3,
         "the file is incomplete"},
        {"cut in the middle of the displacements", [&](Lines&, Lines& b) { b.resize(LineOf(b, "#8001") + 3); }, true,
         LineOf(res, "#8001") + 2, "the file is incomplete"},
        {"a command file", [&](Lines& a, Lines&) { a = LinesOf(ReadAll(input)); }, false, 0,
         "is no version line of a document"},
        {"random bytes",
         [](Lines& a, Lines&) {
             a = {std::string("\x7f"
                              "ELF\x02\x01\x01\0\0\0",
                              10)};
         },
         false, 0, "is no version line of a document"},
        {"a digit of the node tag changed", [&](Lines& a, Lines&) { a[nodes] = "#2109\r\n"; }, false, nodes,
         "tag #2109 is not among the blocks the file's stamp lists"},
        {"a node given twice", [&](Lines& a, Lines&) { a[nodes + 2] = a[nodes + 1]; }, false, nodes + 2,
         "node 1 stands on an earlier line too"},
        {"an element on a node the file lacks",
         [&](Lines& a, Lines&) { a[element + 1] = WithField(a[element + 1], 7, "99"); }, false, element + 1,
         "element 1: its node 99 stands on no node line"},
        {"a reinforcement type of -2 bars a bundle",
         [&](Lines& a, Lines&) { a[type] = WithField(a[type], 3, "-2.000"); }, false, type,
         "type 500 holds values its command refuses"},
        {"a design section at x/L 5", [&](Lines& a, Lines&) { a[section + 1] = "5.000000\r\n"; }, false, section + 1,
         "field 1 (x/L) 5 is not between 0 and 1"},
        {"a design-section line lost, the line count made right",
         [&](Lines& a, Lines&) { DropLineKeepingTheCount(a, section + 2); }, false, stampSections,
         "block #2103 holds"},
        {"a displacement line lost, the line count made right",
         [&](Lines&, Lines& b) { DropLineKeepingTheCount(b, LineOf(b, "#8001") + 2); }, true, stampDisplacements,
         "block #8001 holds"},
        {"a reinforcement group of a type the file lacks",
         [&](Lines& a, Lines&) { a[group] = WithField(a[group], 4, "999999"); }, false, group,
         "reinforcement group 1: its type 999999 stands on no type line"},
        {"a reinforcement group laid outside its rectangle",
         [&](Lines& a, Lines&) { a[group] = WithField(a[group], 12, "-500.000"); }, false, group,
         "its cover -500 mm lays its bars outside the concrete"},
        {"a rectangle of no height", [&](Lines& a, Lines&) { a[dims] = WithField(a[dims], 2, "0.000"); }, false, dims,
         "dimension d2 = 0 mm is not a length above 0"},
        {"two design sections at one x/L", [&](Lines& a, Lines&) { a[section + 2] = a[section + 1]; }, false,
         section + 2, "a design section at x/L 0 stands on an earlier line too"},
        {"the stamp's count damaged", [&](Lines& a, Lines&) { a[stampNodes] = "2101 x11\r\n"; }, false, stampNodes,
         "the stamp's block count"},
    };
    // Every block of the model file with objects, cut in its middle: the end marker is gone.
    std::vector<Case> all = cases;
    for (size_t i = 3; i < m.size() && m[i][0] != '#'; ++i) {
        const int tag = std::stoi(m[i]);
        const size_t count = std::stoul(m[i].substr(m[i].find(' ')));
        if (count < 2) continue;
        const size_t cut = LineOf(m, "#" + std::to_string(tag)) + 1 + count / 2;
        all.push_back({"the block cut in its middle", [cut](Lines& a, Lines&) { a.resize(cut); }, false, cut - 1,
                       "the file is incomplete"});
    }
    for (const Case& c : all) {
        SCOPED_TRACE(c.what + std::string(" ") + std::to_string(c.line + 1));
        Lines a = m, b = res;
        c.damage(a, b);
        const fs::path bad = Write("bad.vmd", Joined(a));
        Write("bad.vrd", Joined(b));
        fs::remove(dir / "after.inp");
        ExpectRefused(bad, dir / (c.inResults ? "bad.vrd" : "bad.vmd"), c.line, c.says);
    }
}

// The material and design-parameter sets of a document are held to the ranges their commands
// hold them to: a value the command refuses is refused at its line, naming the command's value.
TEST_F(DamagedDocumentTest, SetValuesTheCommandsRefuseAreRefused) {
    const fs::path doc = dir / "beam.vmd";
    auto r = RunBatch({"--time", "2026-12-14T09:05:03", "--doc", doc.string(), "--save", doc.string(),
                       VEXA_TEST_DATA + "/../../examples/simple-beam-solve.inp"},
                      dir);
    ASSERT_EQ(r.exitCode, 0) << r.out << r.err;
    const Lines m = LinesOf(ReadAll(doc));
    struct Case {
        const char* tag;  // the block; its first set is damaged
        int field;        // 1-based, blank-separated
        const char* value;
        std::string says;
    };
    // Stored units: strengths and moduli in kN/m², strains as ratios; the message speaks the
    // command's (MPa, per mille).
    const Case cases[] = {
        {"#2011", 2, "-45.000", "set 1 holds -45 as value 2 of MCONCR, which MCONCR refuses"},
        {"#2011", 4, "-5000.000", "set 1 holds -5 as value 12 of MCONCR"},
        {"#2011", 7, "-1.000", "set 1 holds -1 as value 3 of MCONCR"},
        {"#2503", 2, "-1000.000000", "set 1 holds -1 as value 2 of MCONCR"},
        {"#2012", 2, "0.000", "set 1 holds 0 as value 2 of MREINF"},
        {"#2012", 5, "7", "set 1 holds 7 as value 5 of MREINF"},
        {"#2012", 6, "3", "set 1 holds 3 as value 6 of MREINF"},
        {"#2012", 7, "-1000.000", "set 1 holds -1 as value 7 of MREINF"},
        {"#2013", 3, "0.000", "set 1 holds 0 as value 3 of MPREST"},
        {"#2014", 3, "-1000.000", "set 1 holds -1 as value 2 of MSTEEL"},
        {"#2015", 14, "-1.000", "set 1 holds -1 as value 3 of DPSECT"},
        {"#2016", 2, "0.000", "set 1 holds 0 as value 2 of DPCONCR"},
        {"#2017", 7, "0.000", "set 1 holds 0 as value 3 of DPREINF"},
        {"#2018", 2, "-1.200", "set 1 holds -1.2 as value 7 of DPPREST"},
        {"#2501", 6, "0.000000", "set 1 holds 0 as value 4 of DPSTEEL"},
    };
    const std::string results = ReadAll(dir / "beam.vrd");
    for (const Case& c : cases) {
        const size_t line = LineOf(m, c.tag) + 1;
        SCOPED_TRACE(std::string(c.tag) + " field " + std::to_string(c.field) + " " + c.value);
        Lines a = m;
        a[line] = WithField(a[line], c.field, c.value);
        const fs::path bad = Write("bad.vmd", Joined(a));
        Write("bad.vrd", results);
        ExpectRefused(bad, bad, line, c.says);
        EXPECT_EQ(ReadAll(bad), Joined(a)) << "a refused open leaves the document as it was";
    }
}

// The default sets of every pair of design codes, and sets made under one concrete code and kept
// under another (PROJECT changes the code), open as they were saved.
TEST_F(DamagedDocumentTest, DefaultSetsOfEveryCodeOpen) {
    const fs::path keep = Write("keep.inp", "MREINF, 2, 400\r\nDPSECT, 3, 1, 2, 2\r\n");
    for (const char* codes : {"101,201", "102,202", "103,201", "104,201", "105,201", "106,202"}) {
        for (const char* next : {"", "101", "103", "104", "105", "106"}) {
            SCOPED_TRACE(std::string(codes) + " then " + next);
            const fs::path project =
                Write("project.inp", *next ? "PROJECT, 0, " + std::string(next) + ", 201\r\n" : "");
            const fs::path doc = dir / "codes.vmd";
            auto r = RunBatch(
                {"--codes", codes, "--doc", doc.string(), "--save", doc.string(), keep.string(), project.string()},
                dir);
            ASSERT_EQ(r.exitCode, 0) << r.out << r.err;
            r = RunBatch({"--open", doc.string(), "--write", (dir / "opened.inp").string()}, dir);
            EXPECT_EQ(r.exitCode, 0) << r.out << r.err;
            EXPECT_EQ(WithoutSummary(r.err), "");
        }
    }
}

// A result file of another save beside the model file: the open names it, leaves its results out
// and warns (exit code 1); a stale temporary of a killed save is removed and named.
TEST_F(DamagedDocumentTest, ResultsOfAnotherSaveAreNotUsed) {
    const std::string example = VEXA_TEST_DATA + "/../../examples/simple-beam-solve.inp";
    auto r = RunBatch({"--time", "2026-12-14T09:05:03", "--doc", (dir / "one.vmd").string(), "--save",
                       (dir / "one.vmd").string(), example},
                      dir);
    ASSERT_EQ(r.exitCode, 0) << r.err;
    // The second document's load is twice the first's: its results would be wrong for the first.
    const fs::path doubled =
        Write("double.inp", "LOAD, 1, 1, 10, 1, 3, 3, -10, 0, 0, 0, \"Dead load\"\r\nSOLVE, STATIC\r\n");
    r = RunBatch({"--time", "2026-12-14T09:05:03", "--open", (dir / "one.vmd").string(), "--doc",
                  (dir / "two.vmd").string(), "--save", (dir / "two.vmd").string(), doubled.string()},
                 dir);
    ASSERT_EQ(r.exitCode, 0) << r.err;
    fs::copy_file(dir / "one.vmd", dir / "mixed.vmd");
    fs::copy_file(dir / "two.vrd", dir / "mixed.vrd");
    Write("mixed.vrd.tmp", "left by a killed save");
    r = RunBatch({"--open", (dir / "mixed.vmd").string(), "--save", (dir / "again.vmd").string()}, dir);
    EXPECT_EQ(r.exitCode, 1) << r.err;
    EXPECT_NE(r.err.find("vexa-batch: Removed \"" + (dir / "mixed.vrd.tmp").string() + "\""), std::string::npos)
        << r.err;
    EXPECT_NE(r.err.find("vexa-batch: The result file \"" + (dir / "mixed.vrd").string() + "\" is of another save"),
              std::string::npos)
        << r.err;
    EXPECT_FALSE(fs::exists(dir / "mixed.vrd.tmp"));
    // Saved again, the document holds no displacement: the foreign ones were left out.
    const Lines saved = LinesOf(ReadAll(dir / "again.vrd"));
    EXPECT_EQ(saved[LineOf(saved, "8001 ")], "8001 0\r\n");
}

}  // namespace

namespace {

// The lines of a saved file without its stamp (the counter grows with each save) and with the
// document's name (the backup's header names it) as "<doc>".
std::string Unstamped(const std::string& text, const std::string& doc) {
    Lines lines = LinesOf(text);
    for (std::string& l : lines) {
        if (l.find(" 2026-12-14T09:05:03") != std::string::npos) l = "<stamp>\r\n";
        for (size_t at = l.find(doc); at != std::string::npos; at = l.find(doc, at)) l.replace(at, doc.size(), "<doc>");
    }
    return Joined(lines);
}

}  // namespace

// An opened document saved twice gives the same files but for the stamp: what the first save
// writes is what the open took, so nothing changes on the second. An old document ("6 1", no
// stamp) opens too. Every block of that version is known: a tag no block has is damage (a changed
// digit of a tag loses its lines), refused at its line.
TEST_F(DamagedDocumentTest, AnOpenedDocumentSavesTheSameTwice) {
    const std::string example = VEXA_TEST_DATA + "/../../examples/simple-beam-solve.inp";
    auto r = RunBatch({"--time", "2026-12-14T09:05:03", "--doc", (dir / "a.vmd").string(), "--save",
                       (dir / "a.vmd").string(), example},
                      dir);
    ASSERT_EQ(r.exitCode, 0) << r.err;
    // The old version of the same model file: no stamp block.
    Lines old = LinesOf(ReadAll(dir / "a.vmd"));
    size_t stampEnd = 2;
    while (old[stampEnd][0] != '#') ++stampEnd;
    old.erase(old.begin() + 1, old.begin() + static_cast<long>(stampEnd));
    old[0] = "6 1\r\n";
    old.back() = std::to_string(old.size() - 2) + "\r\n";
    Lines unknown = old;
    unknown.insert(unknown.end() - 2, {"#2999\r\n", "1 2 3\r\n"});
    unknown.back() = std::to_string(unknown.size() - 2) + "\r\n";
    std::ofstream(dir / "old.vmd", std::ios::binary) << Joined(old);
    fs::copy_file(dir / "a.vrd", dir / "old.vrd");
    std::ofstream(dir / "unknown.vmd", std::ios::binary) << Joined(unknown);
    fs::copy_file(dir / "a.vrd", dir / "unknown.vrd");
    ExpectRefused(dir / "unknown.vmd", dir / "unknown.vmd", unknown.size() - 4,
                  "tag #2999 is no block of a model file");
    for (const std::string first : {"a", "old"}) {
        SCOPED_TRACE(first);
        const fs::path one = dir / (first + "-1.vmd"), two = dir / (first + "-2.vmd");
        r = RunBatch(
            {"--time", "2026-12-14T09:05:03", "--open", (dir / (first + ".vmd")).string(), "--save", one.string()},
            dir);
        ASSERT_LE(r.exitCode, 1) << r.err;
        r = RunBatch({"--time", "2026-12-14T09:05:03", "--open", one.string(), "--save", two.string()}, dir);
        ASSERT_EQ(r.exitCode, 0) << r.err;
        for (const char* ext : {".vmd", ".vrd", ".bak"}) {
            const std::string a = ReadAll(dir / (first + "-1" + ext)), b = ReadAll(dir / (first + "-2" + ext));
            EXPECT_NE(a, "") << ext;
            EXPECT_EQ(Unstamped(a, first + "-1"), Unstamped(b, first + "-2")) << ext;
        }
    }
}

// A result file whose records come in another order than the save wrote them (load cases
// descending, nodes of a load case descending) opens as the same results: saved again, the
// files are the same but for the stamp.
TEST_F(DamagedDocumentTest, ResultsInAnyOrderOpenAsTheSame) {
    const std::string example = VEXA_TEST_DATA + "/../../examples/simple-beam-solve.inp";
    auto r = RunBatch({"--time", "2026-12-14T09:05:03", "--doc", (dir / "orig.vmd").string(), "--save",
                       (dir / "orig.vmd").string(), example},
                      dir);
    ASSERT_EQ(r.exitCode, 0) << r.err;
    Lines res = LinesOf(ReadAll(dir / "orig.vrd"));
    const size_t first = LineOf(res, "#8001") + 1, end = LineOf(res, "#8002");
    ASSERT_GT(end - first, 20u);
    std::reverse(res.begin() + static_cast<long>(first), res.begin() + static_cast<long>(end));
    fs::copy_file(dir / "orig.vmd", dir / "turned.vmd");
    std::ofstream(dir / "turned.vrd", std::ios::binary) << Joined(res);
    r = RunBatch({"--time", "2026-12-14T09:05:03", "--open", (dir / "turned.vmd").string(), "--save",
                  (dir / "again.vmd").string()},
                 dir);
    ASSERT_EQ(r.exitCode, 0) << r.err;
    EXPECT_EQ(Unstamped(ReadAll(dir / "orig.vrd"), "orig"), Unstamped(ReadAll(dir / "again.vrd"), "again"));
}


namespace {

// The damages the mutation harness found opening as another project, each made with the save's
// counts written again (as a program that recounts leaves a file), on a box girder with shear and
// torsion areas, sub-areas, stirrups and their design results (code 105), and on the simple beam
// of code 101. Each is refused with the file, the line and the reason.
struct RecountedDamage {
    const char* what;
    const char* document;  // "box" or "beam"
    bool inResults;
    std::function<size_t(Lines& lines)> damage;  // the 0-based line the refusal names
    const char* says;
};

}  // namespace

TEST_F(DamagedDocumentTest, RecountedDamagesAreRefusedAtTheirLine) {
    auto r = RunBatch({"--time", "2026-12-14T09:05:03", "--codes", "105,202", "--doc", (dir / "box.vmd").string(),
                       "--save", (dir / "box.vmd").string(), VEXA_TEST_DATA + "/../../examples/box-shear-torsion.inp"},
                      dir);
    ASSERT_EQ(r.exitCode, 0) << r.out << r.err;
    r = RunBatch({"--time", "2026-12-14T09:05:03", "--doc", (dir / "beam.vmd").string(), "--save",
                  (dir / "beam.vmd").string(), VEXA_TEST_DATA + "/../../examples/simple-beam-solve.inp"},
                 dir);
    ASSERT_EQ(r.exitCode, 0) << r.out << r.err;
    // The `n`-th tag line of `tag` (1 the first).
    const auto after = [](const Lines& lines, const std::string& tag, int n = 1) {
        size_t i = 0;
        for (int seen = 0; i < lines.size(); ++i)
            if (lines[i] == tag + "\r\n" && ++seen == n) break;
        EXPECT_LT(i, lines.size()) << tag << " " << n;
        return i;
    };
    const auto bare = [](std::string line) {
        while (!line.empty() && (line.back() == '\n' || line.back() == '\r')) line.pop_back();
        return line;
    };
    std::string forty;
    for (int i = 0; i < 40; ++i) forty += " 7";
    const RecountedDamage cases[] = {
        {"trailing text on a shear area's design result", "box", true,
         [&](Lines& l) {
             const size_t i = after(l, "#8015") + 1;
             l[i] = bare(l[i]) + " x\r\n";
             return i;
         },
         "field 23 \"x\" follows the line's fields"},
        {"40 fields more on a torsion area's design result", "box", true,
         [&](Lines& l) {
             const size_t i = after(l, "#8016") + 1;
             l[i] = bare(l[i]) + forty + "\r\n";
             return i;
         },
         "follows the line's fields: the block has none more"},
        {"40 fields more on a report text block", "box", false,
         [&](Lines& l) {
             const size_t i = after(l, "#7011") + 1;
             l[i] = bare(l[i]) + forty + "\r\n";
             return i;
         },
         "follows the line's fields: the block has none more"},
        {"text after a report text block's name", "box", false,
         [&](Lines& l) {
             const size_t i = after(l, "#7011") + 1;
             l[i] = bare(l[i]) + " \"Title\" tail\r\n";
             return i;
         },
         "\"tail\" follows the name's closing quote"},
        {"a reinforcement group's line given twice", "box", false,
         [&](Lines& l) {
             const size_t i = after(l, "#2054") + 1;
             l.insert(l.begin() + static_cast<long>(i) + 1, l[i]);
             return i + 1;
         },
         "block #2054 holds a second line"},
        {"a sub-area's line moved behind its outline: two outlines follow one sub-area", "box", false,
         [&](Lines& l) {
             const size_t second = after(l, "#2060", 2);
             const Lines moved(l.begin() + static_cast<long>(second), l.begin() + static_cast<long>(second) + 2);
             l.erase(l.begin() + static_cast<long>(second), l.begin() + static_cast<long>(second) + 2);
             size_t end = second + 1;
             while (end < l.size() && l[end][0] != '#') ++end;
             l.insert(l.begin() + static_cast<long>(end), moved.begin(), moved.end());
             return second;
         },
         "block #2061 stands after block #2061"},
        {"a sub-area's outline tag lost: its points follow the sub-area's line", "box", false,
         [&](Lines& l) {
             const size_t tag = after(l, "#2061", 2);
             l.erase(l.begin() + static_cast<long>(tag));
             return tag;
         },
         "block #2060 holds a second line"},
        {"a lightweight-aggregate flag no set of code 101 keeps", "beam", false,
         [&](Lines& l) {
             const size_t i = after(l, "#2011") + 1;
             l[i] = WithField(l[i], 6, "9999");
             return i;
         },
         "set 1 gives 9999 as its lightweight-aggregate flag, and a set under concrete code 101 keeps 0"},
        {"a stirrup's required area below the -1 of \"not computed\"", "box", true,
         [&](Lines& l) {
             const size_t i = after(l, "#8013") + 1;
             l[i] = WithField(l[i], 9, "-1e300");
             return i;
         },
         "Asvy -1.0000000000000001e+300 is not a value the record keeps"},
        {"a design-section block under an element that has its x/L already", "beam", false,
         [&](Lines& l) {
             // Element 2's sections moved under element 1: a save would refuse the element.
             const size_t first = after(l, "#2103"), second = after(l, "#2103", 2);
             size_t end = second + 1;
             while (end < l.size() && l[end][0] != '#') ++end;
             const Lines moved(l.begin() + static_cast<long>(second) + 1, l.begin() + static_cast<long>(end));
             l.erase(l.begin() + static_cast<long>(second) + 1, l.begin() + static_cast<long>(end));
             l.insert(l.begin() + static_cast<long>(first) + 1, moved.begin(), moved.end());
             return first + 1 + moved.size();
         },
         "a design section at x/L 0 stands on an earlier line too"},
    };
    for (const RecountedDamage& c : cases) {
        SCOPED_TRACE(c.what);
        const std::string stem = c.document;
        Lines model = LinesOf(ReadAll(dir / (stem + ".vmd"))), results = LinesOf(ReadAll(dir / (stem + ".vrd")));
        Lines& damaged = c.inResults ? results : model;
        // The damages keep every tag the file holds, so the stamp block keeps its length and the
        // line its place.
        const size_t line = c.damage(damaged);
        damaged = LinesOf(vx::test::RecountedDocument(Joined(damaged)));
        const fs::path bad = Write("bad.vmd", Joined(model));
        Write("bad.vrd", Joined(results));
        ExpectRefused(bad, dir / (c.inResults ? "bad.vrd" : "bad.vmd"), line, c.says);
    }
}
