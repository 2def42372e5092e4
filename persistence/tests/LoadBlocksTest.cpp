// The document's loading and analysis set-up: load cases with their loads, inputs and dynamic
// loads, traffic, spectra, creep combinations, construction sequences, models with their
// modifications and modes, calculation groups, analyses, setups, combinations, sort lines, user
// aliases and stored command texts come back from a saved document object by object; hand-written
// lines read by their blocks' rules; damaged lines are refused with the line named.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "command/CommandString.h"
#include "model/CalcGroup.h"
#include "model/ConstrSeq.h"
#include "model/Loadcomb.h"
#include "model/Model.h"
#include "model/SortCombLine.h"
#include "platform/ActiveDocument.h"
#include "platform/Clock.h"
#include "platform/MessageBox.h"
#include "tests/support/BatchRun.h"
#include "tests/support/Describe.h"
#include "tests/support/DocumentFixture.h"
#include "tests/support/ScratchDocument.h"
#include "tests/support/TestPaths.h"

namespace {

using namespace docfix;
namespace fs = std::filesystem;

// The description of a project without the kinds other blocks carry (tendons, the design blocks
// of key sections).
std::vector<std::string> DocumentKinds(CStructure& s) {
    return DescribeWithout(s, {"tendon ", "  row ", "    reinf group "});
}

// The lines of a file between a tag line and the next tag line.
std::vector<std::string> Block(const std::string& file, const std::string& tag) {
    std::vector<std::string> out;
    bool in = false;
    for (const std::string& l : LinesOf(file)) {
        if (l.rfind("#", 0) == 0 && l.rfind("##", 0) != 0) {
            in = l == tag + "\r\n";
            continue;
        }
        if (in) out.push_back(l);
    }
    return out;
}

const std::string kExamples = VEXA_TEST_DATA + "/../../examples/";

class LoadBlocksTest : public DocumentTest {
protected:
    LoadBlocksTest() : DocumentTest("load-blocks") {}
    std::unique_ptr<CStructure> FromExample(const std::string& example, int code = 101) {
        auto s = NewProject(code);
        m_doc.Get()->SetPathName(Path("input.vmd"));
        s->OpenErrFile(1);
        s->ReadCommandFile((kExamples + example).c_str(), nullptr, 0);
        return s;
    }
    std::unique_ptr<CStructure> FromText(std::string text) {
        auto s = NewProject(101);
        std::string messages;
        s->CommandConvert(&text, &messages, 0);
        return s;
    }
};

// Run, solved, saved and opened into a new project, each example comes back object by object with
// its results; saving the opened project gives the same three files, its backup (the command text)
// included, and SAVE names no kind as left out. Together the examples make every kind the command
// text can make, the profile rows LIBPROF appends among them.
TEST_F(LoadBlocksTest, ExamplesComeBackObjectByObject) {
    for (const char* example : {"command-text-round-trip.inp", "traffic-beam.inp", "viaduct-static.inp",
                                "earthquake.inp", "wind.inp", "steel-beam-ids.inp"}) {
        SCOPED_TRACE(example);
        auto original = FromExample(example);
        ASSERT_FALSE(original->GetLoadcaseList()->IsEmpty());
        ASSERT_FALSE(original->GetASCIICommandList()->IsEmpty());
        std::string said;
        ASSERT_EQ(original->SaveToFile(Path("a.vmd"), &said), 1);
        EXPECT_EQ(said.find("The document files do not hold"), std::string::npos) << said;
        EXPECT_TRUE(original->DocumentLeftOut().empty());
        auto opened = NewProject(102);
        std::string why;
        ASSERT_EQ(opened->ReadFromFile(Path("a.vmd"), &why), 1) << why;
        ExpectSameLines(DocumentKinds(*original), DocumentKinds(*opened));
        ASSERT_EQ(opened->SaveToFile(Path("b.vmd")), 1);
        for (const char* ext : {"vmd", "vrd"})
            EXPECT_EQ(WithoutStamp(ReadAll(Path(std::string("a.") + ext))),
                      WithoutStamp(ReadAll(Path(std::string("b.") + ext))))
                << ext;
        // The backup holds every kind; it comes back whole as the document holds every kind too.
        EXPECT_EQ(WithoutStamp(ReadAll(Path("a.bak"))), WithoutStamp(ReadAll(Path("b.bak"))));
    }
}

// Lines written by hand read by the blocks' rules: a factor line of code 1, number 3 and factor
// 1.350000; group numbers 3, 1 and sort-line elements 12, 14 in their order; dependent models keep
// a repeat; eigenmodes carry the model they stand under; names are cut to 60. A number a group or
// a line lists twice (which their lists never hold) is refused at its line: it would be lost.
TEST_F(LoadBlocksTest, HandWrittenLinesReadByTheirRules) {
    const std::string name61(61, 'n');
    std::string why;
    auto s = Open(ModelWith({"#2401",
                             "5 1 -1 0 0 0 -1 1 2 3 4 5 6 7 8 9 10 11 12 \"" + name61 + "\"",
                             "#2402",
                             "1 3 1.350000",
                             "2 7 0.5",
                             "#2310",
                             "4 1 \"Group\"",
                             "#2311",
                             "3",
                             "1",
                             "#2421",
                             "2 1 101000 1 3 1 0 -1 \"Line\"",
                             "#2422",
                             "12",
                             "14",
                             "#2301",
                             "7 2 0 \"Model\"",
                             "#2302",
                             "2",
                             "2",
                             "#2305",
                             "2 1.5 0 1",
                             "1 0.75 0 1"}),
                  &why);
    ASSERT_TRUE(s) << why;
    CLoadcomb* c = s->GetLoadcombPtr(5);
    ASSERT_TRUE(c);
    EXPECT_EQ(c->GetName(), std::string(60, 'n'));
    ASSERT_EQ(c->GetLoadfactList()->size(), 2u);
    const CLoadfact& f = *c->GetLoadfactList()->front();
    EXPECT_EQ(f.GetCode(), 1);
    EXPECT_EQ(f.GetNo(), 3);
    EXPECT_EQ(f.GetFact(), 1.35);
    EXPECT_EQ(c->GetLoadfactList()->back()->GetNo(), 7);
    double app[6], rea[6];
    c->GetSumAppForces(app);
    c->GetSumReaForces(rea);
    EXPECT_EQ(app[5], 6.0);
    EXPECT_EQ(rea[0], 7.0);
    EXPECT_EQ(*s->GetCalcGroupPtr(4)->GetLoadNoArray(), (std::vector<int>{3, 1}));
    CSortCombLine* line = s->GetSortCombLinePtr(2);
    ASSERT_TRUE(line);
    EXPECT_EQ(*line->GetElementNoArray(), (std::vector<int>{12, 14}));
    EXPECT_EQ(line->GetCalcCode(7), 101000);
    CModel* m = s->GetModelPtr(7);
    ASSERT_TRUE(m);
    EXPECT_EQ(*m->GetDepModelNoArray(), (std::vector<int>{2, 2}));
    ASSERT_EQ(m->GetEigenModeList()->size(), 2u);
    EXPECT_EQ(m->GetEigenModeList()->front()->GetEigenModeNo(), 2);  // file order
    EXPECT_EQ(m->GetEigenModeList()->front()->GetModelNo(), 7);

    const struct {
        std::vector<std::string> lines;
        const char* says;
    } twice[] = {
        {{"#2310", "4 1 \"Group\"", "#2311", "3", "1", "3"},
         "calculation group 4 lists load case 3 on an earlier line too"},
        {{"#2421", "2 1 101000 1 3 1 0 -1 \"Line\"", "#2422", "12", "14", "12"},
         "sort-combination line 2 lists element 12 on an earlier line too"},
    };
    for (const auto& row : twice) {
        SCOPED_TRACE(row.says);
        EXPECT_FALSE(Open(ModelWith(row.lines), &why));
        EXPECT_NE(why.find(row.says), std::string::npos) << why;
    }
}

// A stored text stands on disk as its tag line and its lines ending CR CR LF, and reads back
// character for character: a text of group 902, a text whose line begins with "#2101" (which
// must stay text and make no node), an empty line, and a text without its final line end (which
// gets one). A second open into the same project does not double the texts.
TEST_F(LoadBlocksTest, CommandTextsComeBackCharacterForCharacter) {
    auto s = NewProject(101);
    s->SetASCIICommand(902, "NODE, 1, 0, 0, 0\r\nNODE, 2, 1, 0, 0 \r\n");
    s->SetASCIICommand(1010, "#2101\r\n7 0.000 0.000 0.000 1 0 0 0 0 0 0 0 0.000 0.000 0.000 0\r\n\r\n##x\r\n");
    s->GetASCIICommandList()->InsertReplace(std::make_unique<CCommandString>(1101, "ELEM, 1, 1, 2"));
    const size_t nodes = s->GetNodeList()->GetCount();
    ASSERT_EQ(s->SaveToFile(Path("t.vmd")), 1);
    const std::string file = ReadAll(Path("t.vmd"));
    EXPECT_NE(file.find("#9002\r\nNODE, 1, 0, 0, 0\r\r\nNODE, 2, 1, 0, 0 \r\r\n#"), std::string::npos);
    EXPECT_NE(file.find("#9020\r\n##2101\r\r\n"), std::string::npos);

    auto opened = NewProject(101);
    std::string why;
    for (int open = 1; open <= 2; ++open) {
        SCOPED_TRACE(open);
        ASSERT_EQ(opened->ReadFromFile(Path("t.vmd"), &why), 1) << why;
        std::string text;
        opened->GetASCIICommand(902, &text);
        EXPECT_EQ(text, "NODE, 1, 0, 0, 0\r\nNODE, 2, 1, 0, 0 \r\n");
        opened->GetASCIICommand(1010, &text);
        EXPECT_EQ(text, "#2101\r\n7 0.000 0.000 0.000 1 0 0 0 0 0 0 0 0.000 0.000 0.000 0\r\n\r\n##x\r\n");
        opened->GetASCIICommand(1101, &text);
        EXPECT_EQ(text, "ELEM, 1, 1, 2\r\n");
        EXPECT_EQ(opened->GetNodeList()->GetCount(), nodes);
        EXPECT_FALSE(opened->GetNodePtr(7));
    }
}

// What no block of the older layout carries comes back: the LOAD rows of a load case (so the next
// backup still holds the LOAD line), an EARTHQUA and a DYNWIND load case with their dynamic
// loads, construction sequences and user aliases, and the open marks nothing modified; and the
// copies the dependency step makes of another model's modifications never pile up over three
// save-open cycles.
TEST_F(LoadBlocksTest, KindsNoOlderBlockCarriesComeBack) {
    auto original = FromExample("earthquake.inp");
    std::string text = "LOAD, 3, 1, 2, 1, 3, 3, -12.5, \"Deck\"\r\nALIAS, SPAN, 12.25\r\n", messages;
    original->CommandConvert(&text, &messages, 0);
    ASSERT_FALSE(original->GetLoadcasePtr(3)->GetLoadInpList()->empty()) << messages;
    original->GetLoadcasePtr(3)->SetActive(0);
    auto seq = std::make_unique<CConstrSeq>(4, "Stage 4");
    seq->SetBirth(28.5);
    seq->SetElemNoArray({3, 1, 2});
    original->AddConstrSeq(std::move(seq));
    ASSERT_EQ(original->SaveToFile(Path("a.vmd")), 1);
    const std::string bak = ReadAll(Path("a.bak"));
    ASSERT_NE(bak.find("LOAD,"), std::string::npos);
    auto opened = NewProject(101);
    std::string why;
    // Reading spectra and models reports no change: the open marks nothing modified.
    m_doc.Get()->SetPathName(Path("a.vmd"));
    m_doc.Get()->SetModifiedFlag(false);
    ASSERT_EQ(opened->ReadFromFile(Path("a.vmd"), &why), 1) << why;
    EXPECT_FALSE(m_doc.Get()->IsModified());
    ExpectSameLines(Describe(*original, true), Describe(*opened, true));
    const CLoadcase* quake = opened->GetLoadcasePtr(10);
    ASSERT_TRUE(quake && quake->GetDynLoadPtr());
    EXPECT_EQ(quake->GetDynLoadPtr()->GetType(), 2);
    ASSERT_EQ(opened->SaveToFile(Path("b.vmd")), 1);
    EXPECT_EQ(WithoutStamp(ReadAll(Path("b.bak"))), WithoutStamp(bak));

    auto models = FromExample("command-text-round-trip.inp");
    const size_t inherited = models->GetModelPtr(2)->GetModelModifyList()->size();
    ASSERT_GT(inherited, 1u);
    ASSERT_EQ(models->SaveToFile(Path("m0.vmd")), 1);
    for (int cycle = 1; cycle <= 3; ++cycle) {
        SCOPED_TRACE(cycle);
        auto again = NewProject(101);
        const std::string from = Path("m" + std::to_string(cycle - 1) + ".vmd");
        ASSERT_EQ(again->ReadFromFile(from, &why), 1) << why;
        EXPECT_EQ(again->GetModelPtr(2)->GetModelModifyList()->size(), inherited);
        ASSERT_EQ(again->SaveToFile(Path("m" + std::to_string(cycle) + ".vmd")), 1);
        EXPECT_EQ(WithoutStamp(ReadAll(Path("m" + std::to_string(cycle) + ".vmd"))), WithoutStamp(ReadAll(from)));
    }
    // Model 2's block holds its own modification only.
    const std::string file = ReadAll(Path("m0.vmd"));
    size_t own = 0;
    for (const std::string& l : Block(file, "#2304")) own += l.rfind("2 ", 0) == 0;
    EXPECT_EQ(own, 1u);
}

// Damaged lines of these blocks: each is refused with a message naming the file and the line, and
// the project stays as it was.
TEST_F(LoadBlocksTest, DamagedLinesAreRefusedAndChangeNothing) {
    auto saved = FromExample("earthquake.inp");
    std::string calc = "CALCGRP, 9, 6, 10, 10, 1, \"G\"\r\n", messages;
    saved->CommandConvert(&calc, &messages, 0);
    ASSERT_TRUE(saved->GetCalcGroupPtr(9)) << messages;
    ASSERT_EQ(saved->SaveToFile(Path("good.vmd")), 1);
    const std::vector<std::string> model = UnstampedLinesOf(ReadAll(Path("good.vmd")));
    const std::string results = ReadAll(Path("good.vrd"));
    auto lineOf = [&model](const std::string& start) {
        for (size_t i = 0; i < model.size(); ++i)
            if (model[i].rfind(start, 0) == 0) return i;
        return model.size();
    };
    const size_t loadcase = lineOf("#2201"), points = lineOf("#2213") + 1, group = lineOf("#2310");
    const size_t text = lineOf("#9");
    ASSERT_LT(text, model.size());
    ASSERT_LT(group, model.size());
    std::string points39;
    for (int i = 0; i < 39; ++i) points39 += i ? " 1.0" : "1.0";

    auto project = FromExample("wind.inp");
    const std::vector<std::string> before = Describe(*project, true);
    const std::string file = Path("bad.vmd");
    auto at = [&file](size_t line) { return file + ": line " + std::to_string(line + 1) + ": "; };
    struct Row {
        const char* what;
        std::vector<std::pair<size_t, std::string>> lines;
        std::string says;
    };
    const Row rows[] = {
        {"a #2213 line of 39 values",
         {{points, points39 + "\r\n"}},
         at(points) + "field 40 (spectral value) is missing"},
        {"a #2213 line of 41 values",
         {{points, points39 + " 2.0 3.0\r\n"}},
         at(points) + "field 40 (spectral value) is followed by more values"},
        {"#2202 before any #2201",
         {{loadcase, "#2202\r\n"}, {loadcase + 1, "1 1 3 3 -1.000 0.000 0.000 0.000\r\n"}},
         at(loadcase + 1) + "this load line has no load-case (#2201) line before it"},
        {"#2311 before any #2310",
         {{group, "#2311\r\n"}, {group + 1, "10\r\n"}},
         at(group + 1) + "this group load-case line has no calculation-group (#2310) line before it"},
        {"#9007", {{text, "#9007\r\n"}}, at(text) + "tag #9007 names no command-text group"},
        {"load case 2147483647",
         {{loadcase + 1, "2147483647 0 1 1 0 0 0 0 0 0 0 0 0 0 0 0 0 \"x\"\r\n"}},
         at(loadcase + 1) + "field 1 (load-case number) is 2147483647, outside 1 to 2147483646"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.what);
        std::vector<std::string> m = model;
        for (const auto& [line, t] : row.lines) m[line] = t;
        std::string t;
        for (const std::string& l : m) t += l;
        WriteAll(Path("bad.vmd"), t);
        WriteAll(Path("bad.vrd"), results);
        std::string why;
        EXPECT_EQ(project->ReadFromFile(Path("bad.vmd"), &why), 0);
        EXPECT_NE(why.find(row.says), std::string::npos)
            << "expected \"" << row.says << "\" in: " << why.substr(0, 300);
        EXPECT_EQ(Describe(*project, true), before);
    }
}

// As a user runs it: each example's project saved by vexa-batch opens in a fresh process and writes
// the command text the original wrote; solved again after the reopen it writes the listings of the
// first run (for the earthquake, the same displacements); three open-solve-save cycles under a fixed
// clock give the same files byte for byte.
TEST_F(LoadBlocksTest, ReopenedProjectsSolveToTheSameListingsAndFiles) {
    const fs::path dir = m_doc.Dir();
    const std::string time = "2026-12-14T09:05:03";
    struct Example {
        const char* file;
        const char* listing;
    };
    for (const Example& ex : {Example{"earthquake.inp", "earthquake.lst"}, Example{"wind.inp", "wind.lst"},
                              Example{"traffic-beam.inp", nullptr}, Example{"viaduct-static.inp", "viaduct.lst"}}) {
        SCOPED_TRACE(ex.file);
        const fs::path first = dir / (std::string(ex.file) + ".first"),
                       second = dir / (std::string(ex.file) + ".second");
        fs::create_directories(first);
        fs::create_directories(second);
        // The solve and listing lines of the example, to run again on the reopened project.
        std::ifstream in(kExamples + ex.file);
        std::string line, again;
        while (std::getline(in, line))
            for (const char* keyword : {"SOLVE", "ANSOLVE", "CALCCOMB", "OUTPUT"})
                if (line.rfind(keyword, 0) == 0) again += line + "\n";
        WriteAll(dir / "again.inp", again);
        vx::test::BatchResult r = vx::test::RunBatch({"--time", time, "--doc", "model.vmd", "--save", "doc0.vmd",
                                                      "--write", "original.inp", kExamples + ex.file},
                                                     first);
        ASSERT_TRUE(fs::exists(first / "doc0.vmd")) << r.out << r.err;
        const std::string listing = ex.listing ? ReadAll(first / ex.listing) : std::string();
        r = vx::test::RunBatch(
            {"--time", time, "--doc", "model.vmd", "--open", (first / "doc0.vmd").string(), "--write", "reopened.inp"},
            second);
        EXPECT_EQ(ReadAll(second / "reopened.inp"), ReadAll(first / "original.inp")) << r.out << r.err;
        for (int cycle = 1; cycle <= 3; ++cycle) {
            SCOPED_TRACE(cycle);
            const fs::path from = first / ("doc" + std::to_string(cycle - 1) + ".vmd");
            const fs::path to = first / ("doc" + std::to_string(cycle) + ".vmd");
            if (ex.listing) fs::remove(second / ex.listing);
            r = vx::test::RunBatch({"--time", time, "--doc", "model.vmd", "--open", from.string(), "--save",
                                    to.string(), (dir / "again.inp").string()},
                                   second);
            ASSERT_TRUE(fs::exists(to)) << r.out << r.err;
            if (ex.listing) ExpectSameLines(LinesOf(listing), LinesOf(ReadAll(second / ex.listing)));
            if (cycle > 1)
                for (const char* ext : {".vmd", ".vrd", ".bak"}) {
                    const fs::path a = fs::path(from).replace_extension(ext), b = fs::path(to).replace_extension(ext);
                    EXPECT_EQ(WithoutStamp(ReadAll(a)), WithoutStamp(ReadAll(b))) << ext;
                }
        }
    }
}

}  // namespace
