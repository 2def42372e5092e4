// The document's geometry and frame: reference lines, key sections with their points, polylines and
// section elements, nodes, elements with their design sections, masses, axial records and wind
// areas, selections and members come back from a saved document object by object; hand-written
// lines read by the rules of their blocks; damaged lines are refused with the line named.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <string>
#include <vector>

#include "model/SelectionWalk.h"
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

// The description of the kinds the document files hold: the kinds other blocks will carry (load
// cases, tendons, analyses, design blocks of key sections, ...) and the command text's aliases
// are left out.
std::vector<std::string> DocumentKinds(CStructure& s) {
    return DescribeWithout(s, {"alias ", "loadcase ", "  load ", "comb ", "creepcomb ", "ansetup ", "model ",
                                  "  modify ", "calcgroup ", "trafline ", "trafload ", "sortcomb ",
                                  "sortline ", "tendon ", "  row ", "analysis ", "sectforce ", "displ ",
                                  "force ", "    reinf group "});
}

const std::string kExamples = VEXA_TEST_DATA + "/../../examples/";

class GeometryBlocksTest : public DocumentTest {
protected:
    GeometryBlocksTest() : DocumentTest("geometry-blocks") {}
    // A project of the code that has run the example, as a command file makes it.
    std::unique_ptr<CStructure> FromExample(const std::string& example, int code) {
        auto s = NewProject(code);
        m_doc.Get()->SetPathName(Path("input.vmd"));
        s->OpenErrFile(1);
        s->ReadCommandFile((kExamples + example).c_str(), nullptr, 0);
        return s;
    }
};

// Saved and opened into a new project, each example comes back object by object under every
// concrete code, and saving the opened project gives the same model file.
TEST_F(GeometryBlocksTest, ExamplesComeBackObjectByObject) {
    for (const char* example : {"command-text-round-trip.inp", "box-girder-sections.inp"}) {
        for (int code : {101, 102, 103, 104, 105, 106}) {
            SCOPED_TRACE(testing::Message() << example << " " << code);
            auto original = FromExample(example, code);
            ASSERT_FALSE(original->GetRefLineList()->IsEmpty());
            ASSERT_EQ(original->SaveToFile(Path("a.vmd")), 1);
            auto opened = NewProject(code == 101 ? 102 : 101, 202);
            std::string why;
            ASSERT_EQ(opened->ReadFromFile(Path("a.vmd"), &why), 1) << why;
            ExpectSameLines(DocumentKinds(*original), DocumentKinds(*opened));
            ASSERT_EQ(opened->SaveToFile(Path("b.vmd")), 1);
            EXPECT_EQ(WithoutStamp(ReadAll(Path("a.vmd"))), WithoutStamp(ReadAll(Path("b.vmd"))));
        }
    }
}

// What the example's own blocks leave out comes back: an open polyline of type 2, a line element
// of plate 0.0125 m, an area element, point laws, key-section parameter 40, an element's masses,
// axial record and two wind areas, a member; and the values "%.3lf" would round.
TEST_F(GeometryBlocksTest, FieldsNoOlderBlockCarriesComeBack) {
    auto original = FromExample("command-text-round-trip.inp", 101);
    std::string text = "LELEM, 0, 4, 8, 0, 1, 0, 1, 1, 1, 1, 1, 2, 0.0125\r\n"
                       "MASS, 1, 1, 1, 1, 0, 2.5, 0\r\n"
                       "MASS, 1, 1, 1, 3, 0, 0.41421, 0\r\n";
    std::string messages;
    original->CommandConvert(&text, &messages, 0);
    CKeySection* slab = original->GetKeySectionPtr(2, 40);
    ASSERT_NE(slab, nullptr);
    slab->SetSpecParam(40, 12.34567);  // no command sets it yet; a library section's values use it
    ASSERT_EQ(original->SaveToFile(Path("a.vmd")), 1);
    auto opened = NewProject(101);
    std::string why;
    ASSERT_EQ(opened->ReadFromFile(Path("a.vmd"), &why), 1) << why;

    EXPECT_EQ(opened->GetKeySectionPtr(2, 40)->GetSpecParam(40), 12.34567);
    CKeySection* ks = opened->GetKeySectionPtr(0, 3);
    ASSERT_NE(ks, nullptr);
    ASSERT_NE(ks->GetPolyLinePtr(8), nullptr);
    EXPECT_EQ(ks->GetPolyLinePtr(8)->GetType(), 3);
    EXPECT_EQ(ks->GetPolyLinePtr(8)->GetClosed(), 0);
    ASSERT_NE(opened->GetKeySectionPtr(2, 40)->GetPolyLinePtr(3), nullptr);
    EXPECT_EQ(opened->GetKeySectionPtr(2, 40)->GetPolyLinePtr(3)->GetType(), 2);
    EXPECT_EQ(opened->GetKeySectionPtr(2, 40)->GetPolyLinePtr(3)->GetClosed(), 0);
    const CSectPoint* lawPoint = ks->GetPolyLinePtr(7)->GetSectPointNo(3);
    ASSERT_NE(lawPoint, nullptr);
    EXPECT_EQ(lawPoint->GetParaType(1), 3);
    EXPECT_EQ(lawPoint->GetAfactor(1), 0.5);
    EXPECT_EQ(lawPoint->GetCfactor(1), -0.25);
    CKeySection* plates = opened->GetKeySectionPtr(0, 4);
    ASSERT_NE(plates, nullptr);
    ASSERT_NE(plates->GetLineElemPtr(8), nullptr);
    EXPECT_EQ(plates->GetLineElemPtr(8)->GetThick1(), 0.0125);
    EXPECT_NE(plates->GetAreaElemPtr(5), nullptr);
    CElement* e1 = opened->GetElementPtr(1);
    ASSERT_NE(e1, nullptr);
    ASSERT_EQ(e1->GetMassList()->size(), original->GetElementPtr(1)->GetMassList()->size());
    double v1 = 0, v2 = 0;
    e1->GetMassList()->back()->GetMassValues(&v1, &v2);
    EXPECT_EQ(v1, 0.41421);
    EXPECT_EQ(e1->GetAxialList()->size(), original->GetElementPtr(1)->GetAxialList()->size());
    int windy = 0;
    for (CElement* e : *opened->GetElementList())
        windy = std::max(windy, static_cast<int>(e->GetWindAreaList()->size()));
    EXPECT_GE(windy, 1);
    ASSERT_NE(opened->GetMemberPtr(1), nullptr);
    EXPECT_EQ(opened->GetMemberPtr(1)->GetElementList()->size(), 4u);
    EXPECT_EQ(opened->GetMemberPtr(1)->GetElementList()->front(), opened->GetElementPtr(1))
        << "bound to the opened elements";
    ExpectSameLines(DocumentKinds(*original), DocumentKinds(*opened));
}

// Hand-written lines read by the rules of their blocks.
TEST_F(GeometryBlocksTest, HandWrittenLinesReadByTheirRules) {
    const std::string name70(70, 'n');
    const std::string model = ModelWith({
        "#2041",
        "7 1 0 0 0 0.000 0 0.000 0.000 0.000 0.000 0.000 0.000 0.000 0 0 0 \"" + name70 + "\"",
        "#2042",
        "1 7 1 0.000 0.000 0.000 0.000 100.000 100.000 0.000 0.000 0.000",
        "#2043",
        "#2044",
        "#2045",
        "#2051",
        "7 10.000 13 1 1 1 1 0.000 0.000 0.000 0.000 0 0 0.000 0 \"" + name70 + "\"",
        "#2052",
        "0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0",
        "#2053",
        "1.000 1 0 0.000 0.000 0.500 0.000 0 -1 \"A\"",
        "2.000 1 0 1.000 0.000 0.000 0.000 0 -1 \"B\"",
        "3.000 1 0 1.000 1.000 0.41421 0.000 0 -1 \"\"",
        "#2101",
        "1 1 0.000 0.000 0.000 1 0 0 0 0 0 0 0 0.000 0.000 0.000 0",
        "2 1 10.000 0.000 0.000 1 0 0 0 0 0 0 0 0.000 0.000 0.000 0",
        "3 1 55.000 66.000 77.000 1 0 0 0 0 0 0 7 500.000 0.000 0.000 1",
        "#2102",
        "1 1 1 0.000 1 1 2 0 4 4 0.000 0.000 0.000 0.000 0.000 0.000 0.000 0.000 0.000",
        "#2103",
        "0.500000",
        "0.000000",
        "1.000000",
        "#2104",
        "9 1 \"Every other\"",
        "#2105",
        "1 9 2",
        "#2104",
        "9 1 \"Again\"",
    });
    std::string why;
    auto s = Open(model, &why);
    ASSERT_NE(s, nullptr) << why;
    CRefLine* line = s->GetRefLinePtr(7);
    ASSERT_NE(line, nullptr);
    EXPECT_EQ(line->GetName(), std::string(60, 'n')) << "a reference-line name is cut to 60 characters";
    CKeySection* ks = s->GetKeySectionPtr(7, 10.0);
    ASSERT_NE(ks, nullptr);
    EXPECT_EQ(ks->GetName(), name70) << "a key-section name comes back whole";
    ASSERT_EQ(ks->GetSectPointList()->size(), 3u);
    EXPECT_EQ((*ks->GetSectPointList())[0]->GetRadiusFlag(), 1) << "bulge 0.5";
    EXPECT_EQ((*ks->GetSectPointList())[1]->GetRadiusFlag(), 0) << "bulge 0";
    EXPECT_EQ((*ks->GetSectPointList())[2]->GetBulge(), 0.41421);
    ASSERT_NE(ks->GetPolyLinePtr(1), nullptr);
    EXPECT_EQ(ks->GetPolyLinePtr(1)->GetType(), 1);
    EXPECT_EQ(ks->GetPolyLinePtr(1)->GetClosed(), 1);

    CElement* e = s->GetElementPtr(1);
    ASSERT_NE(e, nullptr);
    EXPECT_EQ(e->GetSectionNo(), 4);
    std::vector<double> xl;
    for (const auto& ds : *e->GetSectionListPtr()) xl.push_back(ds->GetXoverL());
    EXPECT_EQ(xl, (std::vector<double>{0.0, 0.5, 1.0}));

    int selections = 0;
    CSelection* every = nullptr;
    for (CSelection* sel : *s->GetSelectionList())
        if (sel->GetNo() == 9) {
            ++selections;
            if (!every) every = sel;
        }
    EXPECT_EQ(selections, 2) << "two selections of one number stand side by side";
    ASSERT_NE(every, nullptr);
    std::vector<int> taken;
    for (int no = -3; no <= 15; ++no)
        if (SelectionTakes(*every, no)) taken.push_back(no);
    EXPECT_EQ(taken, (std::vector<int>{1, 3, 5, 7, 9}));

    // Node 3 stands on line 7 at station 500, past the line's end: it keeps its stored place and
    // a warning names it.
    CNode* off = s->GetNodePtr(3);
    ASSERT_NE(off, nullptr);
    EXPECT_EQ(off->GetX(), 55.0);
    EXPECT_EQ(off->GetY(), 66.0);
    EXPECT_EQ(off->GetZ(), 77.0);
    const auto warned = std::find_if(m_boxes.begin(), m_boxes.end(), [](const std::string& b) {
        return b.rfind("Node no. 3  calculation failed.", 0) == 0 &&
               b.find("keeps its stored coordinates") != std::string::npos;
    });
    EXPECT_NE(warned, m_boxes.end());
    EXPECT_NE(s->GetNodePtr(2), nullptr);

    // The section number stands twice on an element's line, and the writer writes it twice: two
    // different ones are a damaged line, which would lose one of them.
    std::string twice = model;
    twice.replace(twice.find(" 0 4 4 "), 7, " 0 3 4 ");
    EXPECT_EQ(Open(twice, &why), nullptr);
    EXPECT_NE(why.find("element 1 gives the section numbers 3 and 4 where it has one"), std::string::npos) << why;
}

// A stored step of 0 takes the numbers one by one and ends; a negative step walks down.
TEST(SelectionWalk, EveryStepEnds) {
    struct Row {
        int from, to, step;
        std::vector<int> taken;
    };
    const Row rows[] = {
        {1, 9, 2, {1, 3, 5, 7, 9}}, {1, 4, 0, {1, 2, 3, 4}},
        {9, 1, -4, {1, 5, 9}},      {5, 5, 0, {5}},
        {-2, 2, 2, {-2, 0, 2}},     {2147483646, -2147483646, 2147483647, {-1, 2147483646}},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(testing::Message() << row.from << " " << row.to << " " << row.step);
        CSelection sel(1, "s");
        sel.AddSelection(row.from, row.to, row.step);
        std::vector<int> taken;
        for (int no : {-2147483646, -3, -2, -1, 0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 2147483646})
            if (SelectionTakes(sel, no)) taken.push_back(no);
        EXPECT_EQ(taken, row.taken);
    }
}

// Damaged geometry lines: each is refused with a message naming the file and the line, and the
// project stays as it was.
TEST_F(GeometryBlocksTest, DamagedLinesAreRefusedAndChangeNothing) {
    auto saved = FromExample("command-text-round-trip.inp", 101);
    ASSERT_EQ(saved->SaveToFile(Path("good.vmd")), 1);
    const std::vector<std::string> model = LinesOf(ReadAll(Path("good.vmd")));
    const std::string results = ReadAll(Path("good.vrd"));
    auto lineOf = [&model](const std::string& start) {
        for (size_t i = 0; i < model.size(); ++i)
            if (model[i].rfind(start, 0) == 0) return i;
        return model.size();
    };
    const size_t refLine = lineOf("#2041"), keySection = lineOf("#2051"), params = lineOf("#2052");
    const size_t node = lineOf("#2101") + 1, element = lineOf("#2102"), range = lineOf("#2105") + 1;
    ASSERT_LT(range, model.size());

    auto project = FromExample("box-girder-sections.inp", 101);
    const std::vector<std::string> before = Describe(*project, true);
    const std::string file = Path("bad.vmd");
    auto at = [&file](size_t line) { return file + ": line " + std::to_string(line + 1) + ": "; };
    const std::string nodeRest = " 1 0.000 0.000 0.000 1 0 0 0 0 0 0 0 0.000 0.000 0.000 0\r\n";
    struct Row {
        const char* what;
        std::vector<std::pair<size_t, std::string>> lines;
        std::string says;
    };
    const Row rows[] = {
        {"#2103 before any #2102",
         {{element, "#2103\r\n"}, {element + 1, "0.500000\r\n"}},
         at(element + 1) + "this design-section line has no element (#2102) line before it"},
        {"#2053 before any #2051",
         {{keySection, "#2053\r\n"}, {keySection + 1, "1.000 1 0 0.000 0.000 0.000 0.000 0 -1 \"\"\r\n"}},
         at(keySection + 1) + "this section point line has no key-section (#2051) line before it"},
        {"#2042 before any #2041",
         {{refLine, "#2042\r\n"}, {refLine + 1, "1 0 1 0 0 0 0 1 1 0 0 0\r\n"}},
         at(refLine + 1) + "this horizontal segment line has no reference-line (#2041) line before it"},
        {"node 2147483647",
         {{node, "2147483647" + nodeRest}},
         at(node) + "field 1 (node number) is 2147483647, outside 1 to 2147483646"},
        {"node -1", {{node, "-1" + nodeRest}}, at(node) + "field 1 (node number) is -1, outside 1 to 2147483646"},
        {"a range of step 0", {{range, "1 9 0\r\n"}}, at(range) + "field 3 (step) is 0"},
        {"a range over 2147483647 numbers",
         {{range, "-1073741823 1073741823 1\r\n"}},
         at(range) + "field 3 (step) makes the range walk 2147483647 numbers"},
        {"a #2052 line of 19 values",
         {{params + 1, "0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0\r\n"}},
         at(params + 1) + "field 20 (parameter) is missing"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.what);
        std::vector<std::string> m = model;
        for (const auto& [line, text] : row.lines) m[line] = text;
        std::string text;
        for (const std::string& l : m) text += l;
        WriteAll(Path("bad.vmd"), text);
        WriteAll(Path("bad.vrd"), results);
        std::string why;
        EXPECT_EQ(project->ReadFromFile(Path("bad.vmd"), &why), 0);
        EXPECT_NE(why.find(row.says), std::string::npos)
            << "expected \"" << row.says << "\" in: " << why.substr(0, 300);
        EXPECT_EQ(Describe(*project, true), before);
    }
}

// As a user runs it: a project saved by vexa-batch opens in a fresh process; three open-save
// cycles under a fixed clock give the same files byte for byte, and the node, support and
// master-slave listings of the reopened viaduct are those written before the save.
TEST_F(GeometryBlocksTest, ReopenedViaductGivesTheSameFilesAndListings) {
    const fs::path dir = m_doc.Dir();
    const std::string listings = "OUTPUT, MODEL, 201, -1, 0, \"model.lst\"\r\n"
                                 "OUTPUT, MODEL, 203, -1, 0, 0, 0, 0, 0, 0, 0, APPEND, \"model.lst\"\r\n"
                                 "OUTPUT, MODEL, 204, -1, 0, 0, 0, 0, 0, 0, 0, APPEND, \"model.lst\"\r\n";
    WriteAll(dir / "listings.inp", listings);
    fs::create_directories(dir / "first");
    fs::create_directories(dir / "second");
    const std::string time = "2026-12-14T09:05:03";
    vx::test::BatchResult r = vx::test::RunBatch({"--time", time, "--doc", "model.vmd", "--save", "doc0.vmd",
                                                  kExamples + "viaduct-static.inp", (dir / "listings.inp").string()},
                                                 dir / "first");
    ASSERT_TRUE(fs::exists(dir / "first" / "doc0.vmd")) << r.out << r.err;
    for (int cycle = 1; cycle <= 3; ++cycle) {
        SCOPED_TRACE(cycle);
        const fs::path from = dir / "first" / ("doc" + std::to_string(cycle - 1) + ".vmd");
        const fs::path to = dir / "first" / ("doc" + std::to_string(cycle) + ".vmd");
        r = vx::test::RunBatch({"--time", time, "--open", from.string(), "--save", to.string()}, dir / "first");
        ASSERT_TRUE(fs::exists(to)) << r.out << r.err;
        if (cycle > 1) {
            for (const char* ext : {".vmd", ".vrd"}) {
                const fs::path a = fs::path(from).replace_extension(ext), b = fs::path(to).replace_extension(ext);
                EXPECT_EQ(WithoutStamp(ReadAll(a)), WithoutStamp(ReadAll(b))) << ext;
            }
        }
    }
    r = vx::test::RunBatch({"--time", time, "--doc", "model.vmd", "--open", (dir / "first" / "doc1.vmd").string(),
                            (dir / "listings.inp").string()},
                           dir / "second");
    const std::string before = ReadAll(dir / "first" / "model.lst"), after = ReadAll(dir / "second" / "model.lst");
    ASSERT_FALSE(before.empty());
    ExpectSameLines(LinesOf(before), LinesOf(after));
}

}  // namespace
