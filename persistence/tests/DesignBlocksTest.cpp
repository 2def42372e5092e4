// The design objects of key sections and the tendons come back from a saved document object by
// object: reinforcement groups with their candidate types, prestress groups, stirrups with their
// types and path points, sub-areas, shear and torsion areas, tendons with their rows, losses and
// stressing. Hand-written lines read by the rules of their blocks; damaged lines are refused with
// the line named and the project unchanged.
#include <gtest/gtest.h>

#include <cerrno>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <string>
#include <vector>

#include "design/Chart.h"
#include "design/DesignSetup.h"
#include "design/PrestGroup.h"
#include "design/ReinfGroup.h"
#include "design/ShearArea.h"
#include "design/ShearReinf.h"
#include "design/SubArea.h"
#include "design/Tendon.h"
#include "design/TorsionArea.h"
#include "geometry/KeySection.h"
#include "persistence/FileLayer.h"
#include "platform/ActiveDocument.h"
#include "platform/Clock.h"
#include "platform/MessageBox.h"
#include "reports/DesignDoc.h"
#include "views/DesignDrawAtt.h"
#include "tests/support/BatchRun.h"
#include "tests/support/Describe.h"
#include "tests/support/DocumentFixture.h"
#include "tests/support/ScratchDocument.h"
#include "tests/support/TestPaths.h"

namespace {

using namespace docfix;
namespace fs = std::filesystem;

class DesignBlocksTest : public DocumentTest {
protected:
    DesignBlocksTest() : DocumentTest("design-blocks") {}

    // Key sections of the types 11, 12 and 13 at stations 10, 20 and 30 of line 1, made by command
    // lines; on each the design objects, made through the classes' own functions (no command makes
    // them yet).
    std::unique_ptr<CStructure> DesignProject() {
        auto s = NewProject();
        std::string text = "REFLINE, 1, 1, \"Line\"\r\nRFLHORI, 1, 1, 1, 0, 0, 0, 100, 100, 0\r\n"
                           "XSECT, 1, 10, 11, CONCR, 1, 1, 1, \"Box\"\r\nXSECT, 1, 20, 12, CONCR, 1, 1, 1, \"Tube\"\r\n"
                           "XSECT, 1, 30, 13, CONCR, 1, 1, 1, \"General\"\r\n"
                           "DIM, 1, 10, 5000, 2000, 450, 450, 300, 250\r\nDIM, 1, 20, 2000, 300\r\n",
                    messages;
        EXPECT_EQ(s->CommandConvert(&text, &messages, 0), 0) << messages;
        for (double station : {10.0, 20.0, 30.0}) {
            CKeySection* ks = s->GetKeySectionPtr(1, station);
            EXPECT_NE(ks, nullptr) << station;
            if (ks) AddDesignObjects(*ks);
        }
        // As a run of a command file ends and as an open does: the sections get their outlines.
        s->ReCalcAllKeySections(0);
        return s;
    }

    static void AddDesignObjects(CKeySection& ks) {
        // A reinforcement group of each type: a face, a free line, an arc, a circle.
        for (int type = 1; type <= 4; ++type) {
            auto g = std::make_unique<CReinfGroup>();
            g->SetNo(type);
            g->SetType(type);
            g->SetName("Group \"" + std::to_string(type) + "\"");
            g->SetReinfMatParNo(1);
            g->SetReinfDesParNo(1);
            g->SetReinfTypeNo(4 + type);
            g->SetPointNo1(11), g->SetPointNo2(12.5), g->SetPointNo3(13.25);
            g->SetDirection(type % 2), g->SetEffThick(200), g->SetRotation(0.25);
            g->SetCover1(50), g->SetCover2(45.5), g->SetLatCover1(40), g->SetLatCover2(35);
            g->SetStartSect(10), g->SetEndSect(170), g->SetLatLocCode(type % 3 + 1), g->SetFaceConnection(1);
            g->SetSectEdgeCode(2), g->SetX1(-0.5), g->SetY1(0.1), g->SetX2(0.5), g->SetY2(0.12345);
            g->SetCrackFlag(type % 2), g->SetReinfTypeLock(type == 2);
            g->SetPolyLineNo1(1), g->SetPolyLineNo2(2), g->SetPolyLineNo3(type);
            g->SetEpssi(0.000125);
            for (int t : {5, 6, 7, 6}) g->AddReinfTypeNo(t);
            g->SetKeySection(&ks);
            ks.AddReinfGroup(std::move(g));
        }
        // A prestress group of each placement: a face, a line, a circle; cables counted and by area.
        for (int type = 1; type <= 3; ++type) {
            auto g = std::make_unique<CPrestGroup>();
            g->SetNo(type);
            g->SetType(type);
            g->SetName("T" + std::to_string(type));
            g->SetTenType(type % 2), g->SetDescription(type == 2 ? 2 : 1), g->SetNumOfCables(3);
            g->SetDuctDiam(72.5), g->SetPrestMatParNo(1), g->SetPrestDesParNo(2), g->SetPrestArea(1200.25);
            g->SetCrackSpacing(150), g->SetPointNo1(3), g->SetPointNo2(4), g->SetPointNo3(5.5);
            g->SetEffThick(300), g->SetCover1(100), g->SetCover2(90), g->SetLatCover1(60), g->SetLatCover2(70);
            g->SetStartSect(0), g->SetEndSect(360), g->SetLatLocCode(type), g->SetFaceConnection(2);
            g->SetSectEdgeCode(1), g->SetX1(-0.5), g->SetY1(0.1), g->SetX2(0.5), g->SetY2(0.12345);
            g->SetEpssi(0.00625), g->SetTendonNo(type == 3 ? 7 : 0), g->SetCrackFlag(1);
            // A face group's third point is not in use, as the TEND line that places one leaves it.
            g->SetPolyLineNo1(2), g->SetPolyLineNo2(2), g->SetPolyLineNo3(type == 1 ? -1 : 1), g->SetExternal(type == 3);
            if (type == 1) g->SetPointNo3(-1);
            const double slope[2] = {0.0125, -0.03};
            g->SetInclination(slope);
            g->SetAddEpssi(0.0001);
            g->SetKeySection(&ks);
            ks.AddPrestGroup(std::move(g));
        }
        // A stirrup with candidate types and a path of points, one by radius.
        auto r = std::make_unique<CShearReinf>();
        r->SetNo(1);
        r->SetName("Web");
        r->SetReinfMatParNo(2), r->SetReinfDesParNo(3), r->SetShearReinfTypeNo(12), r->SetShearReinfTypeLock(1);
        r->SetBendDiam(4), r->SetEnd2EqEnd1(0), r->SetEndBendDiam(5), r->SetEnd1Type(1), r->SetEnd1Angle(135);
        r->SetEnd1Dir(1), r->SetEnd2Type(2), r->SetEnd2Angle(90), r->SetEnd2Dir(-1), r->SetColor(3);
        for (int t : {12, 14}) r->AddShearReinfType(t);
        const double p1[5] = {12, 0, 0.05, -0.125, 0}, p2[5] = {12.25, 3, 0.0375, 0.0001234, 1},
                     p3[5] = {15, 1, 0.1, 0.2, 0.3};
        for (const double* p : {p1, p2, p3}) r->AddReinfPoint(p);
        r->SetKeySection(&ks);
        ks.AddShearReinf(std::move(r));
        // A sub-area with its outline and corners, a second one without points.
        auto a = std::make_unique<CSubArea>();
        a->SetNo(1), a->SetType(3), a->SetStrutAngle(21.8), a->SetLabel("Web \"left\"");
        a->SetDefReinfGroupFace1(0), a->SetDefReinfGroupFace3(2), a->SetDefShearReinfFace2(0), a->SetDefShearReinfFace4(3);
        for (double p : {1.0, 2.0, 14.0, 15.5, 9.0}) a->AddSectPoint(2, p, 0);
        a->SetPointAIndex(0), a->SetPointBIndex(1), a->SetPointCIndex(2), a->SetPointDIndex(4);
        a->SetCornerFlag(1);
        a->SetKeySection(&ks);
        ks.AddSubArea(std::move(a));
        auto empty = std::make_unique<CSubArea>();
        empty->SetNo(2), empty->SetStrutAngle(-1);
        empty->SetKeySection(&ks);
        ks.AddSubArea(std::move(empty));
        auto shear = std::make_unique<CShearArea>(&ks);
        shear->SetNo(1), shear->SetDir(2), shear->SetSubAreaNo(1);
        ks.AddShearArea(std::move(shear));
        auto torsion = std::make_unique<CTorsionArea>(1, &ks);
        torsion->SetAreaType(1), torsion->SetSubArea1No(1), torsion->SetSubArea2No(2), torsion->SetSubArea3No(4);
        torsion->SetSubArea4No(3);
        ks.AddTorsionArea(std::move(torsion));
    }

    // Two charts (three curves of 15, 25 and 95 points; none), a design setup of each combination
    // code, and a report of two text blocks, one holding a plot of a section and one of a chart.
    static void AddChartsSetupsAndReport(CStructure& s) {
        auto chart = std::make_unique<CChart>();
        chart->SetNo(1);
        chart->SetType(1);
        chart->SetMomAxis(2);
        chart->SetRefLineNo(1), chart->SetStationNo(12.34567), chart->SetLimitState(2), chart->SetUseDesignEps(0);
        chart->SetPhiMin(10), chart->SetPhiMax(350), chart->SetEpslimC(-3.5), chart->SetEpslimC2(-2.0);
        chart->SetEpslimS(10), chart->SetEpslimP(12.5), chart->SetAxisPos(2), chart->SetMinX(-100), chart->SetMaxX(2500.125);
        chart->SetMinY(-50), chart->SetMaxY(800), chart->SetInclHorzGrid(0), chart->SetInclVertGrid(1), chart->SetInclNumber(0);
        chart->SetAllAxisDef({-100, 2500, 0, 500, -50, 800, 0, 100.5});
        const std::string name(80, 'c');
        chart->SetName(&name);
        chart->AddChartLine(std::make_unique<CChartLine>(0.0, -1500.0, 15));
        chart->AddChartLine(std::make_unique<CChartLine>(0.5, 0.0, 25));
        chart->AddChartLine(std::make_unique<CChartLine>(1.25, 250.75, 95));
        chart->SetStructure(&s);
        s.AddChart(std::move(chart));
        auto bare = std::make_unique<CChart>();
        bare->SetNo(2);
        bare->SetType(1);
        bare->SetStructure(&s);
        s.AddChart(std::move(bare));

        int no = 1;
        for (int code : {2, 4}) {
            auto d = std::make_unique<CDesignSetup>(no, "Setup " + std::to_string(code));
            d->SetType(no - 1);
            d->SetCombCode(code);
            d->SetSlender(1), d->SetShear(1), d->SetTorsion(code == 4), d->SetSortMaxMin(1), d->SetShearOrd(1);
            d->SetTorsionOrd(1), d->SetShearSpacing(1), d->SetOrdSpacing(1), d->SetCrack(1), d->SetLockTypes(1);
            d->SetLockShearTypes(1), d->SetStepCompr(1), d->SetOrdFirstType(1), d->SetShearFirstType(1);
            d->SetCalcTendons(0), d->SetGivenTendons(0), d->SetLongLosses(code == 2);
            d->InsertSection(-1, -1, 0, 0, 0);
            d->InsertSection(-1, 1, 0, 10.5, 20.25);
            d->InsertULS(-1, -1, 0);
            d->InsertPLS(-1, 3, 7);
            d->InsertSLS(-1, 1, 2);
            d->InsertSLS(-1, 11, 12);
            s.AddDesignSetup(std::move(d), 0);
            ++no;
        }

        CDesignDoc* doc = s.GetDesignDocPtr();
        doc->SetDocNo(3);
        doc->SetInclFrontPage(0);
        doc->SetInclTableOfCont(1);
        for (int c = 1; c <= CDesignDoc::kChapters; ++c)
            for (int p = 1; p <= CDesignDoc::kParts; ++p) doc->SetInclChapAndPart(c, p, (c * p) % 3 == 0 ? 0 : 1);
        auto results = std::make_unique<CDesignDocText>(3, 2);
        results->SetDocTextNo(5);
        auto plot = std::make_unique<CDesignDocPlot>(1);
        plot->SetDocPlotNo(1), plot->SetChartNo(0), plot->SetRefLineNo(1), plot->SetStationNo(10.125);
        plot->SetText("Box at 10");
        auto att = std::make_unique<CDesignDrawAtt>();
        att->SetScaling(50), att->SetRatio(1.5), att->SetDrawExt(2.25), att->SetZoomOrgX(-1), att->SetZoomOrgY(0.5);
        att->SetHorScroll(12, -1), att->SetVertScroll(-3, -1), att->SetHorSizeFac(1.25), att->SetVertSizeFac(0.75);
        att->SetZoomSizeFac(2), att->SetShowLegend(0), att->SetName(2), att->SetConQual(0);
        att->SetShowPointNo(1), att->SetPointNoFac(1.5), att->SetZoomPointNo(0), att->SetShowSubArea(1);
        att->SetTorsionAreaFac(0.5), att->SetShowReinf(0), att->SetShowReinfDiam(1), att->SetReinfDiamFac(0.8);
        att->SetShowPrest(0), att->SetConnectFac(3), att->SetZoomConnect(0), att->SetShowCog(1);
        plot->SetDesignDrawAtt(std::move(att));
        results->AddPlot(std::move(plot));
        auto chartPlot = std::make_unique<CDesignDocPlot>(2);
        chartPlot->SetDocPlotNo(2), chartPlot->SetChartNo(1), chartPlot->SetText("Capacity, \"ULS\"");
        results->AddPlot(std::move(chartPlot));
        doc->AddToContent(std::move(results), 3, 2);
        auto intro = std::make_unique<CDesignDocText>(1, 0);
        intro->SetDocTextNo(6);
        intro->SetInclude(0);
        doc->AddToContent(std::move(intro), 1, 0);
    }

    // Opens the model file `saved` without its report's text blocks ("#7011" and its line) and with
    // `extra` lines at its end instead.
    int OpenWithReportLines(CStructure& into, const std::string& saved, const std::vector<std::string>& extra,
                            std::string* why) {
        std::vector<std::string> lines;
        const std::vector<std::string> all = UnstampedLinesOf(saved);
        for (size_t i = 0; i + 2 < all.size(); ++i) {  // without "#9999" and the count
            if (all[i] == "#7011\r\n") {
                ++i;
                continue;
            }
            lines.push_back(all[i]);
        }
        for (const std::string& l : extra) lines.push_back(l + "\r\n");
        std::string model;
        for (const std::string& l : lines) model += l;
        return Open(into, model + "#9999\r\n" + std::to_string(lines.size()) + "\r\n", why);
    }

    // Opens `model` (with an empty result file) into `into`.
    int Open(CStructure& into, const std::string& model, std::string* why) {
        WriteAll(Path("hand.vmd"), model);
        WriteAll(Path("hand.vrd"), "6 1\r\n#9999\r\n1\r\n");
        return into.ReadFromFile(Path("hand.vmd"), why);
    }
};

// Saved and opened into a new project, the design objects of key sections of the types 11, 12 and
// 13 come back field for field; saving the opened project gives the same model file, and SAVE
// names no design kind as missing.
TEST_F(DesignBlocksTest, KeySectionDesignObjectsComeBackFieldForField) {
    auto original = DesignProject();
    std::string note;
    ASSERT_EQ(original->SaveToFile(Path("a.vmd"), &note), 1);
    EXPECT_EQ(note.find("reinforcement"), std::string::npos) << note;
    EXPECT_EQ(note.find("tendons"), std::string::npos) << note;
    auto opened = NewProject(102);
    std::string why;
    ASSERT_EQ(opened->ReadFromFile(Path("a.vmd"), &why), 1) << why;
    const std::vector<std::string> before = Describe(*original, true), after = Describe(*opened, true);
    ExpectSameLines(before, after);
    size_t designLines = 0;
    for (const std::string& line : after) designLines += line.rfind("  on 1 ", 0) == 0;
    EXPECT_EQ(designLines, 3u * (4 + 3 + 1 + 2 + 1 + 1));
    ASSERT_EQ(opened->SaveToFile(Path("b.vmd")), 1);
    EXPECT_EQ(WithoutStamp(ReadAll(Path("a.vmd"))), WithoutStamp(ReadAll(Path("b.vmd"))));
}

// The writer's lines: a path point in mm in its six-character fields, a value the fixed format
// would round written as the shortest text that reads back (a point 12.25 is no point 12.2), the
// three tags a key section without design objects still writes.
TEST_F(DesignBlocksTest, LinesKeepTheirFormats) {
    auto s = DesignProject();
    std::string model;
    ASSERT_EQ(s->SaveModelToFile(&model), 0);
    const std::vector<std::string> lines = LinesOf(model);
    auto holds = [&lines](const std::string& line) {
        for (const std::string& l : lines)
            if (l == line + "\r\n") return true;
        return false;
    };
    EXPECT_TRUE(holds("  12.0    0.0   50.0 -125.0    0.0"));
    bool quarter = false;
    for (const std::string& l : lines) quarter = quarter || l.rfind(" 12.25    3.0   37.5 ", 0) == 0;
    EXPECT_TRUE(quarter);
    EXPECT_TRUE(holds("1 3 21.800 0 1 2 1 1 0 1 3"));
    EXPECT_TRUE(holds("2 0 -1.000 1 1 1 1 1 1 1 1"));     // the sub-area without points
    EXPECT_TRUE(holds("9.000 4.000 2.000"));               // corner D on polyline 2
    EXPECT_TRUE(holds("1 2 1"));                           // the shear area
    EXPECT_TRUE(holds("1 1 1 2 4 3"));                     // the torsion area
    bool fiveCables = false;
    for (const std::string& l : lines) fiveCables = fiveCables || l.rfind("2 0 2 5 72.500 1 2 2 1200.250 150.000 ", 0) == 0;
    EXPECT_TRUE(fiveCables) << "description 2 saves 5 cables";

    auto bare = NewProject();
    std::string text = "REFLINE, 1, 1, \"Line\"\r\nRFLHORI, 1, 1, 1, 0, 0, 0, 100, 100, 0\r\n"
                       "XSECT, 1, 10, 11, CONCR, 1, 1, 1, \"Box\"\r\n",
                messages;
    ASSERT_EQ(bare->CommandConvert(&text, &messages, 0), 0) << messages;
    ASSERT_EQ(bare->SaveModelToFile(&model), 0);
    const size_t points = model.find("#2053\r\n");
    ASSERT_NE(points, std::string::npos);
    const size_t after = model.find("#2056\r\n", points);
    ASSERT_NE(after, std::string::npos);
    EXPECT_EQ(model.find("#2054", points), std::string::npos);
    EXPECT_EQ(model.compare(after, 21, "#2056\r\n#2062\r\n#2063\r\n"), 0) << model.substr(after, 40);
}

// Hand-written lines read by the rules of their blocks: a sub-area corner of 2.7 is corner 2, the
// path offsets come back in metres, child lines out of the writer's order attach to the objects
// read last, an open marks nothing modified.
TEST_F(DesignBlocksTest, HandWrittenLinesReadByTheirRules) {
    auto s = DesignProject();
    std::string model;
    ASSERT_EQ(s->SaveModelToFile(&model), 0);
    std::vector<std::string> lines = UnstampedLinesOf(model);
    size_t at = 0;
    while (at < lines.size() && lines[at] != "#2061\r\n") ++at;
    ASSERT_LT(at, lines.size());
    lines[at + 1] = "12.000 2.700 1.000\r\n";
    // A type number after the sub-areas belongs to the stirrup read last before it (a type the
    // project has: a number that names none is refused).
    while (at < lines.size() && lines[at] != "#2062\r\n") ++at;
    lines.insert(lines.begin() + static_cast<long>(at), {"#2058\r\n", "12\r\n"});
    std::string text;
    for (size_t i = 0; i + 2 < lines.size(); ++i) text += lines[i];
    text += "#9999\r\n" + std::to_string(lines.size() - 2) + "\r\n";

    auto opened = NewProject();
    m_doc.Get()->SetPathName(Path("hand.vmd"));
    m_doc.Get()->SetModifiedFlag(false);
    std::string why;
    ASSERT_EQ(Open(*opened, text, &why), 1) << why;
    EXPECT_FALSE(m_doc.Get()->IsModified());
    EXPECT_FALSE(fs::exists(Path("hand.adm")));
    CKeySection* ks = opened->GetKeySectionPtr(1, 10);
    ASSERT_NE(ks, nullptr);
    const auto& outline = ks->GetSubAreaPtr(1)->GetSectPointArray();
    ASSERT_EQ(outline.size(), 5u);
    EXPECT_EQ(outline[0][0], 12.0);
    EXPECT_EQ(outline[0][1], 2.0);
    EXPECT_EQ(outline[0][2], 1.0);
    const CShearReinf* web = ks->GetShearReinfPtr(1);
    ASSERT_EQ(web->GetReinfPointArray().size(), 3u);
    EXPECT_EQ(web->GetReinfPointArray()[0][2], 0.05);
    EXPECT_EQ(web->GetReinfPointArray()[0][3], -0.125);
    EXPECT_EQ(web->GetReinfPointArray()[1][0], 12.25);
    EXPECT_EQ(web->GetReinfPointArray()[1][3], 0.0001234);
    EXPECT_EQ(web->GetShearReinfTypeArray(), (std::vector<int>{12, 14, 12}));
    EXPECT_EQ(ks->GetReinfGroupPtr(2)->GetPointNo3(), 13.25);
}

// A damaged line refuses the open, names its line and leaves the project as it was.
TEST_F(DesignBlocksTest, DamagedLinesAreRefusedAndChangeNothing) {
    auto saved = DesignProject();
    std::string good;
    ASSERT_EQ(saved->SaveModelToFile(&good), 0);
    const std::vector<std::string> model = LinesOf(good);
    auto lineOf = [&model](const std::string& start) {
        for (size_t i = 0; i < model.size(); ++i)
            if (model[i].rfind(start, 0) == 0) return i;
        return model.size();
    };
    const size_t section = lineOf("#2051"), group = lineOf("#2054"), prest = lineOf("#2056");
    ASSERT_LT(prest, model.size());

    auto project = DesignProject();
    const std::vector<std::string> before = Describe(*project, true);
    const std::string file = Path("hand.vmd");
    auto at = [&file](size_t line) { return file + ": line " + std::to_string(line + 1) + ": "; };
    struct Row {
        const char* what;
        std::vector<std::pair<size_t, std::string>> lines;
        std::string says;
    };
    const Row rows[] = {
        {"#2055 before any #2054",
         {{section, "#2055\r\n"}, {section + 1, "5\r\n"}},
         at(section) + "block #2055 stands after block #2045: it follows its object's block #2054, once"},
        {"#2058 before any #2057",
         {{section, "#2058\r\n"}, {section + 1, "5\r\n"}},
         at(section) + "block #2058 stands after block #2045: it follows its object's block #2057, once"},
        {"#2059 before any #2057",
         {{section, "#2059\r\n"}, {section + 1, "12.0 0.0 50.0 -125.0 0.0\r\n"}},
         at(section) + "block #2059 stands after block #2045: it follows its object's block #2058, once"},
        {"#2061 before any #2060",
         {{section, "#2061\r\n"}, {section + 1, "12.000 2.000 1.000\r\n"}},
         at(section) + "block #2061 stands after block #2045: it follows its object's block #2060, once"},
        {"#2054 before any #2051",
         {{section, "#2054\r\n"}, {section + 1, model[group + 1]}},
         at(section + 1) + "this reinforcement group line has no key-section (#2051) line before it"},
        {"a corner index of 5", {{lineOf("#2061") + 1, "12.000 5.000 1.000\r\n"}}, "field 2 (corner index) is 5"},
        {"a point number beyond the whole numbers",
         {{lineOf("#2059") + 1, "1e10 0.0 50.0 -125.0 0.0\r\n"}},
         "field 1 (point number) is 10000000000"},
        {"a cable count of 2147483647",
         {{prest + 1, "1 1 1 2147483647" + model[prest + 1].substr(model[prest + 1].find(" 72.500"))}},
         at(prest + 1) + "field 4 (number of cables) is 2147483647, outside 0 to 10000"},
        {"a #2570 line of a group the section does not hold",
         {{lineOf("#2570") + 1, "9 1 2 1 0.000125\r\n"}},
         at(lineOf("#2570") + 1) + "the key section holds no reinforcement group 9"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.what);
        std::vector<std::string> m = model;
        for (const auto& [line, text] : row.lines) m[line] = text;
        std::string text;
        for (const std::string& l : m) text += l;
        std::string why;
        EXPECT_EQ(Open(*project, text, &why), 0);
        EXPECT_NE(why.find(row.says), std::string::npos) << "expected \"" << row.says << "\" in: " << why.substr(0, 300);
        EXPECT_EQ(Describe(*project, true), before);
    }
}

// Failing any write of a save, a create, a sync or the first rename leaves the old files of a
// project with design objects byte for byte.
TEST_F(DesignBlocksTest, FailedSaveLeavesTheOldFiles) {
    auto s = DesignProject();
    ASSERT_EQ(s->SaveToFile(Path("a.vmd")), 1);
    const std::string oldBak = ReadAll(Path("a.bak")), oldVmd = ReadAll(Path("a.vmd")), oldVrd = ReadAll(Path("a.vrd"));
    s->GetKeySectionPtr(1, 10)->GetReinfGroupPtr(1)->SetCover1(55);
    FailingLayer counting(FailingLayer::kRename, 0);
    ASSERT_EQ(s->SaveToFile(Path("c.vmd"), nullptr, &counting), 1);
    const int writes = counting.Writes();
    ASSERT_GE(writes, 3);
    std::vector<std::pair<FailingLayer::Step, int>> cases;
    for (int n = 1; n <= writes; ++n) cases.push_back({FailingLayer::kWrite, n});
    for (int n = 1; n <= 3; ++n) cases.push_back({FailingLayer::kCreate, n});
    for (int n = 1; n <= 3; ++n) cases.push_back({FailingLayer::kSync, n});
    cases.push_back({FailingLayer::kRename, 1});
    for (const auto& [step, n] : cases) {
        SCOPED_TRACE(testing::Message() << "step " << step << " n " << n);
        FailingLayer layer(step, n);
        std::string why;
        EXPECT_EQ(s->SaveToFile(Path("a.vmd"), &why, &layer), 0);
        EXPECT_EQ(ReadAll(Path("a.bak")), oldBak);
        EXPECT_EQ(ReadAll(Path("a.vmd")), oldVmd);
        EXPECT_EQ(ReadAll(Path("a.vrd")), oldVrd);
        for (const char* t : {"a.bak.tmp", "a.vmd.tmp", "a.vrd.tmp"}) EXPECT_FALSE(fs::exists(Path(t))) << t;
    }
}

// The tendons of a command file come back: every field, the rows in order, a wobble of 0.0042 and
// a stress of 72.5 exactly, the loss-parameter set number; a tendon line after a second one of the
// same number both stand; a line of #2112 to #2116 before any tendon is refused, and so is a
// stressing line that holds what a tendon does not keep (a fraction of its order, a value where
// the writer writes 0).
TEST_F(DesignBlocksTest, TendonsComeBackFieldForField) {
    auto original = NewProject();
    m_doc.Get()->SetPathName(Path("input.vmd"));
    original->OpenErrFile(1);
    ASSERT_EQ(original->ReadCommandFile(VEXA_TEST_DATA + "/document/tendons.inp", nullptr, 0), 0);
    ASSERT_NE(original->GetTendonPtr(2), nullptr);
    original->GetTendonPtr(2)->SetLossParNo(4);
    std::string note;
    ASSERT_EQ(original->SaveToFile(Path("a.vmd"), &note), 1);
    EXPECT_EQ(note.find("tendons"), std::string::npos) << note;
    auto opened = NewProject();
    std::string why;
    ASSERT_EQ(opened->ReadFromFile(Path("a.vmd"), &why), 1) << why;
    ExpectSameLines(Describe(*original, true), Describe(*opened, true));
    const CTendon* t = opened->GetTendonPtr(2);
    ASSERT_NE(t, nullptr);
    EXPECT_EQ(t->GetLossParNo(), 4);
    EXPECT_EQ(t->GetLossParam()[1], 0.0042);
    EXPECT_EQ(t->GetStress1(), 72.5);
    EXPECT_EQ(t->GetStressCode(), 2);
    EXPECT_EQ(t->GetN_GeomList()->size(), 2u);

    std::string model;
    ASSERT_EQ(opened->SaveModelToFile(&model), 0);
    EXPECT_EQ(WithoutStamp(model), WithoutStamp(ReadAll(Path("a.vmd"))));
    std::vector<std::string> lines = UnstampedLinesOf(model);
    size_t first = 0;
    while (first < lines.size() && lines[first] != "#2111\r\n") ++first;
    ASSERT_LT(first + 1, lines.size());
    // A tendon 9 before the others, named by 70 characters, with no rows, stressed in order 1.
    const std::string name70(70, 'n');
    const std::vector<std::string> twin = {
        "#2111\r\n", "9 0 0 0 0 1 -1 1 1 500.000 60.000 45.000 \"" + name70 + "\"\r\n",
        "#2113\r\n", "#2114\r\n",
        "#2116\r\n", "0 1 0 0 0 0 0 0 0 0 60 0 0 0 0 0 0 0 0 0\r\n"};
    lines.insert(lines.begin() + static_cast<long>(first), twin.begin(), twin.end());
    auto textOf = [](const std::vector<std::string>& l) {
        std::string t;
        for (size_t i = 0; i + 2 < l.size(); ++i) t += l[i];
        return t + "#9999\r\n" + std::to_string(l.size() - 2) + "\r\n";
    };
    const std::string text = textOf(lines);
    auto twice = NewProject();
    ASSERT_EQ(Open(*twice, text, &why), 1) << why;
    const CTendon* nine = twice->GetTendonPtr(9);
    ASSERT_NE(nine, nullptr);
    EXPECT_EQ(nine->GetName(), std::string(60, 'n'));
    EXPECT_EQ(nine->GetStressCode(), 1);
    EXPECT_EQ(nine->GetStress2(), 60.0);
    EXPECT_TRUE(nine->GetL_GeomList()->empty());
    EXPECT_EQ(twice->GetTendonPtr(1)->GetName(), "Straight");
    // A second tendon of one number: TENDON replaces a tendon of its number, so no command makes one.
    std::vector<std::string> same = lines;
    same[first + 1] = "1" + twin[1].substr(1);
    auto refused = NewProject();
    EXPECT_EQ(Open(*refused, textOf(same), &why), 0);
    EXPECT_NE(why.find("tendon 1 stands on an earlier line too"), std::string::npos) << why;

    const std::vector<std::string> before = Describe(*twice, true);
    const struct {
        const char* stress;
        const char* says;
    } kept[] = {
        {"0 1.9 0 0 0 0 0 0 0 0 60 0 0 0 0 0 0 0 0 0",
         "field 2 (stressing order) is 1.8999999999999999, not a whole number"},
        {"0 1 0 0 0 0 0 0 0 0 60 0 0 0.001 0 0 0 0 0 0", "stressing value 14 is 0.001 where the file holds 0"},
        {"0 1 0.5 0 0 0 0 0 0 0 60 0 0 0 0 0 0 0 0 0", "stressing value 3 is 0.5 where the file holds 0"},
    };
    for (const auto& row : kept) {
        SCOPED_TRACE(row.stress);
        std::string damaged = text;
        damaged.replace(damaged.find(twin[5]), twin[5].size(), std::string(row.stress) + "\r\n");
        EXPECT_EQ(Open(*twice, damaged, &why), 0);
        EXPECT_NE(why.find(row.says), std::string::npos) << why;
        EXPECT_EQ(Describe(*twice, true), before);
    }
    for (int tag : {2112, 2113, 2114, 2115, 2116, 2574}) {
        SCOPED_TRACE(tag);
        std::vector<std::string> bad = LinesOf(ReadAll(Path("a.vmd")));
        size_t at = 0;
        while (at < bad.size() && bad[at] != "#2111\r\n") ++at;
        size_t child = at;
        while (child < bad.size() && bad[child] != "#" + std::to_string(tag) + "\r\n") ++child;
        ASSERT_LT(child + 1, bad.size());
        bad[at] = bad[child];
        bad[at + 1] = bad[child + 1];
        std::string damaged;
        for (const std::string& l : bad) damaged += l;
        EXPECT_EQ(Open(*twice, damaged, &why), 0);
        EXPECT_NE(why.find(Path("hand.vmd") + ": line " + std::to_string(at + 2) + ": this tendon"), std::string::npos)
            << why;
        EXPECT_NE(why.find("line has no tendon (#2111) line before it"), std::string::npos) << why;
        EXPECT_EQ(Describe(*twice, true), before);
    }
}

// As a user runs it: the tendon file saved by vexa-batch opens in a fresh process and writes the
// same command text as the project that read the file; three open-save cycles under a fixed clock
// give the same files byte for byte.
TEST_F(DesignBlocksTest, ReopenedTendonsWriteTheSameCommandText) {
    const fs::path dir = m_doc.Dir();
    const std::string time = "2026-12-14T09:05:03", input = VEXA_TEST_DATA + "/document/tendons.inp";
    vx::test::BatchResult r = vx::test::RunBatch(
        {"--time", time, "--doc", "model.vmd", "--write", "first.inp", "--save", "doc0.vmd", input}, dir);
    ASSERT_TRUE(fs::exists(dir / "doc0.vmd")) << r.out << r.err;
    for (int cycle = 1; cycle <= 3; ++cycle) {
        SCOPED_TRACE(cycle);
        const fs::path from = dir / ("doc" + std::to_string(cycle - 1) + ".vmd");
        const fs::path to = dir / ("doc" + std::to_string(cycle) + ".vmd");
        r = vx::test::RunBatch({"--time", time, "--open", from.string(), "--save", to.string()}, dir);
        ASSERT_TRUE(fs::exists(to)) << r.out << r.err;
        if (cycle > 1) {
            for (const char* ext : {".vmd", ".vrd"}) {
                EXPECT_EQ(WithoutStamp(ReadAll(fs::path(from).replace_extension(ext))),
                          WithoutStamp(ReadAll(fs::path(to).replace_extension(ext))))
                    << ext;
            }
        }
    }
    r = vx::test::RunBatch({"--time", time, "--open", (dir / "doc1.vmd").string(), "--write", "second.inp"}, dir);
    const std::string first = ReadAll(dir / "first.inp"), second = ReadAll(dir / "second.inp");
    ASSERT_NE(first.find("TENSTRESS"), std::string::npos) << r.out << r.err;
    ExpectSameLines(LinesOf(first), LinesOf(second));
}

// Charts, design setups and the report come back field for field: a curve of 25 points stays one of
// 25, a station of 12.34567 stays 12.34567, the 108 part flags and the plot's drawing settings come
// back as saved; a chart without curves is its #4001 and #4002 lines and "#4003" alone.
TEST_F(DesignBlocksTest, ChartsSetupsAndReportComeBack) {
    auto original = DesignProject();
    AddChartsSetupsAndReport(*original);
    std::string note;
    ASSERT_EQ(original->SaveToFile(Path("a.vmd"), &note), 1);
    EXPECT_EQ(note.find("charts"), std::string::npos) << note;
    EXPECT_EQ(note.find("design setups"), std::string::npos) << note;
    auto opened = NewProject(102);
    m_doc.Get()->SetPathName(Path("a.vmd"));
    m_doc.Get()->SetModifiedFlag(false);
    std::string why;
    ASSERT_EQ(opened->ReadFromFile(Path("a.vmd"), &why), 1) << why;
    EXPECT_FALSE(m_doc.Get()->IsModified()) << "reading design setups reports no change";
    ExpectSameLines(Describe(*original, true), Describe(*opened, true));
    ASSERT_EQ(opened->GetChartList()->GetCount(), 2);
    EXPECT_EQ(opened->GetChartPtr(1)->GetChartLineList()->at(1)->GetCount(), 25);
    EXPECT_EQ(opened->GetChartPtr(1)->GetStationNo(), 12.34567);
    // The outline's 26 blocks and the two added.
    ASSERT_EQ(opened->GetDesignDocPtr()->GetContentList()->size(), 28u);
    ASSERT_EQ(opened->SaveToFile(Path("b.vmd")), 1);
    const std::string model = ReadAll(Path("b.vmd"));
    EXPECT_EQ(WithoutStamp(model), WithoutStamp(ReadAll(Path("a.vmd"))));

    const std::string bareChart = "#4001\r\n2 1 -1 -1.000 1 0.000 360.000 1 -3.500 0.000 10.000 10.000 \"\"\r\n"
                                  "#4002\r\n1 0.000 0.000 0.000 0.000 0.000 0.000 0.000 0.000 0 0.000 0.000 0.000 0.000 1 1 1\r\n"
                                  "#4003\r\n#4011\r\n";
    EXPECT_NE(model.find(bareChart), std::string::npos);
    EXPECT_NE(model.find("#4003\r\n15 0.000 -1500.000 1\r\n25 0.500 0.000 2\r\n95 1.250 250.750 4\r\n"), std::string::npos);
    EXPECT_NE(model.find("#7002\r\n3 0 1 1 1 0 1 1 0 1 1 0 1 1 0\r\n"), std::string::npos);
    // Each added block stands after the outline's block of its chapter and part.
    EXPECT_NE(model.find("#7011\r\n0 1 1 0\r\n#7011\r\n6 0 1 0\r\n#7011\r\n0 1 1 1\r\n"), std::string::npos);
    EXPECT_NE(model.find("#7011\r\n0 1 3 2\r\n#7011\r\n5 1 3 2\r\n#7012\r\n1 1 0 1 10.125 \"Box at 10\"\r\n#7013\r\n"),
              std::string::npos);
}

// Hand-written report lines: "5 1 3 2" is text block 5, included, chapter 3, part 2, without a
// title: the outline's block of 3.2 with its title and "No data" text; with seven more numbers and
// a title it has that title; the blocks read replace the outline and stand in chapter and part
// order; lines out of the writer's order attach to the objects read last.
TEST_F(DesignBlocksTest, HandWrittenReportLinesReadByTheirRules) {
    auto s = NewProject();
    std::string text;
    ASSERT_EQ(s->SaveModelToFile(&text), 0);
    auto opened = NewProject();
    std::string why;
    ASSERT_EQ(OpenWithReportLines(*opened, text,
                                  {"#7011", "5 1 3 2", "#7011", "7 1 3 2 0 0 0 0 0 1.5 2 \"Word\"", "#7011", "8 1 1 4",
                                   "#7012", "1 2 1 0 0.000 \"Chart\"", "#7011", "9 0 2 0", "#7013",
                                   "2.000 1.000 0.000 0.000 0.000 0.000 0.000 1.000 1.000 1.000 1 1 1"},
                                  &why),
              1)
        << why;
    const auto* content = opened->GetDesignDocPtr()->GetContentList();
    ASSERT_EQ(content->size(), 4u);
    const int order[] = {8, 9, 5, 7};
    for (size_t i = 0; i < 4; ++i) EXPECT_EQ(content->at(i)->GetDocTextNo(), order[i]) << i;
    const CDesignDocText* five = content->at(2).get();
    EXPECT_EQ(five->GetInclude(), 1);
    EXPECT_EQ(five->GetChapter(), 3);
    EXPECT_EQ(five->GetPart(), 2);
    EXPECT_EQ(five->GetTitle(), "3.2    Concrete Design Parameters");
    EXPECT_EQ(five->GetTextArray(), (std::vector<std::string>{"  No data available ", ""}));
    EXPECT_EQ(content->at(3)->GetTitle(), "Word");
    EXPECT_TRUE(content->at(3)->GetTextArray().empty());
    EXPECT_EQ(content->at(1)->GetStartPageNo(), -10000);
    // The settings after "9 0 2 0" still belong to the plot of block 8.
    const CDesignDrawAtt* att = content->at(0)->GetPlotArray()->at(0)->GetDesignDrawAtt();
    ASSERT_NE(att, nullptr);
    EXPECT_EQ(att->GetScaling(), 2.0);
}

// A new project's report is the outline: saved and opened it holds its 26 blocks once, and more
// save-and-open cycles write the same text-block lines. A file without text blocks (as documents
// saved before the outline was made) keeps the outline of the new report.
TEST_F(DesignBlocksTest, ReopenedReportHoldsTheOutlineOnce) {
    auto s = NewProject();
    ASSERT_EQ(s->SaveToFile(Path("cycle-0.vmd")), 1);
    const std::string first = ReadAll(Path("cycle-0.vmd"));
    std::vector<std::string> blockLines;
    const std::vector<std::string> lines = LinesOf(first);
    for (size_t i = 0; i + 1 < lines.size(); ++i)
        if (lines[i] == "#7011\r\n") blockLines.push_back(lines[i + 1]);
    ASSERT_EQ(blockLines.size(), 26u);
    EXPECT_EQ(blockLines.front(), "0 1 0 1\r\n");
    EXPECT_EQ(blockLines.back(), "0 1 6 2\r\n");
    for (int cycle = 1; cycle <= 3; ++cycle) {
        SCOPED_TRACE(cycle);
        auto opened = NewProject();
        std::string why;
        ASSERT_EQ(opened->ReadFromFile(Path("cycle-" + std::to_string(cycle - 1) + ".vmd"), &why), 1) << why;
        const CDesignDoc& report = *opened->GetDesignDocPtr();
        ASSERT_EQ(report.GetContentList()->size(), 26u);
        EXPECT_EQ(report.GetChapAndPart(2, 1)->GetTitle(), "2.1    Concrete");
        EXPECT_EQ(report.GetChapAndPart(0, 1)->GetTitleFontSize(), 24);
        ASSERT_EQ(opened->SaveToFile(Path("cycle-" + std::to_string(cycle) + ".vmd")), 1);
        EXPECT_EQ(WithoutStamp(ReadAll(Path("cycle-" + std::to_string(cycle) + ".vmd"))), WithoutStamp(first));
    }
    auto opened = NewProject();
    std::string why;
    ASSERT_EQ(OpenWithReportLines(*opened, first, {}, &why), 1) << why;
    EXPECT_EQ(opened->GetDesignDocPtr()->GetContentList()->size(), 26u);
}

// Damaged chart, setup and report lines refuse the open, name their line and leave the project as
// it was.
TEST_F(DesignBlocksTest, DamagedChartSetupAndReportLinesAreRefused) {
    auto saved = NewProject();
    AddChartsSetupsAndReport(*saved);
    std::string good;
    ASSERT_EQ(saved->SaveModelToFile(&good), 0);
    const std::vector<std::string> model = LinesOf(good);
    auto lineOf = [&model](const std::string& start) {
        for (size_t i = 0; i < model.size(); ++i)
            if (model[i].rfind(start, 0) == 0) return i;
        return model.size();
    };
    const size_t chart = lineOf("#4001"), setup = lineOf("#4011"), text = lineOf("#7011"), curve = lineOf("#4003") + 1;
    ASSERT_LT(text, model.size());

    auto project = NewProject();
    AddChartsSetupsAndReport(*project);
    const std::vector<std::string> before = Describe(*project, true);
    const std::string file = Path("hand.vmd");
    auto at = [&file](size_t line) { return file + ": line " + std::to_string(line + 1) + ": "; };
    struct Row {
        const char* what;
        std::vector<std::pair<size_t, std::string>> lines;
        std::string says;
    };
    const Row rows[] = {
        {"a point count of -1", {{curve, "-1 0.000 -1500.000 1\r\n"}}, at(curve) + "field 1 (point count) is -1, outside 1 to 10000"},
        {"a point count of 2147483647",
         {{curve, "2147483647 0.000 -1500.000 1\r\n"}},
         at(curve) + "field 1 (point count) is 2147483647, outside 1 to 10000"},
        {"part 13", {{text + 1, "6 0 1 13\r\n"}}, at(text + 1) + "field 4 (part) is 13, outside 0 to 12"},
        {"chapter 10", {{text + 1, "6 0 10 0\r\n"}}, at(text + 1) + "field 3 (chapter) is 10, outside 0 to 9"},
        {"#4002 before any #4001",
         {{chart, "#4002\r\n"}, {chart + 1, model[chart + 3]}},
         at(chart + 1) + "this chart axis line has no chart (#4001) line before it"},
        {"#4003 before any #4001",
         {{chart, "#4003\r\n"}, {chart + 1, "15 0 0 1\r\n"}},
         at(chart + 1) + "this chart curve line has no chart (#4001) line before it"},
        {"#4012 before any #4011",
         {{chart, "#4012\r\n"}, {chart + 1, "-1.000 0.000 0.000 0.000\r\n"}},
         at(chart + 1) + "this design-setup section line has no design-setup (#4011) line before it"},
        {"#4013 before any #4011",
         {{chart, "#4013\r\n"}, {chart + 1, "-1 0\r\n"}},
         at(chart + 1) + "this design-setup combination line has no design-setup (#4011) line before it"},
        {"#7012 before any #7011",
         {{setup, "#7012\r\n"}, {setup + 1, "1 1 0 1 10.125 \"x\"\r\n"}},
         at(setup + 1) + "this report plot line has no text-block (#7011) line before it"},
        {"#7013 before any #7012",
         {{setup, "#7013\r\n"}, {setup + 1, model[lineOf("#7013") + 1]}},
         at(setup + 1) + "this drawing-settings line has no report-plot (#7012) line before it"},
        {"#7014 before any #7013",
         {{setup, "#7014\r\n"}, {setup + 1, model[lineOf("#7014") + 1]}},
         at(setup + 1) + "this section-item settings line has no drawing-settings (#7013) line before it"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.what);
        std::vector<std::string> m = model;
        for (const auto& [line, l] : row.lines) m[line] = l;
        std::string t;
        for (const std::string& l : m) t += l;
        std::string why;
        EXPECT_EQ(Open(*project, t, &why), 0);
        EXPECT_NE(why.find(row.says), std::string::npos) << "expected \"" << row.says << "\" in: " << why.substr(0, 300);
        EXPECT_EQ(Describe(*project, true), before);
    }
}

}  // namespace
