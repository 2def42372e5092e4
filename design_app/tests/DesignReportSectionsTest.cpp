// Chapters 5 and 7 of the design report: the design program's cross-sections (5.1 to 5.6) and the
// capacity charts as figures (7.x), rebuilt from projects vexa-batch made from command files, as a
// user makes them. Rows are compared with rows worked out by hand from the formats. Then the page
// header of the document's printouts, the date and time texts, and the automatic-update switch.
#include <gtest/gtest.h>

#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>

#include "design/Chart.h"
#include "design_app/report/DesignReportBuilder.h"
#include "design_app/shell/VexaDesignDoc.h"
#include "geometry/KeySection.h"
#include "geometry/RefLine.h"
#include "model/Structure.h"
#include "platform/Clock.h"
#include "platform/DrawRecordDC.h"
#include "platform/ui/CmdTarget.h"
#include "reports/DesignDoc.h"
#include "tests/support/BatchRun.h"
#include "tests/support/PrimitiveDump.h"
#include "tests/support/ReportDump.h"
#include "tests/support/TestPaths.h"

using namespace vx;
namespace fs = std::filesystem;

namespace {

constexpr const char* kTime = "2026-12-14T09:05:03";
const std::string kExamples = VEXA_TEST_DATA + "/../../examples/";

class ReportSections : public ::testing::Test {
protected:
    void SetUp() override {
        dir = fs::temp_directory_path() / ("vexa-report-sections-" + std::to_string(getpid()));
        fs::remove_all(dir);
        fs::create_directories(dir);
    }
    void TearDown() override { fs::remove_all(dir); }

    // The project of the command files, saved by vexa-batch and opened, its report rebuilt with
    // automatic update on.
    std::unique_ptr<CVexaDesignDoc> Run(const std::vector<std::string>& files, const char* codes = "101,201") {
        std::vector<std::string> args = {"--time", kTime, "--codes", codes, "--rebuild-report", "--save", "p.vmd"};
        args.insert(args.end(), files.begin(), files.end());
        const auto run = test::RunBatch(args, dir);
        EXPECT_EQ(run.exitCode, 0) << run.out << run.err;
        auto doc = std::make_unique<CVexaDesignDoc>(nullptr);
        EXPECT_TRUE(doc->OnOpenDocument((dir / "p.vmd").string()));
        if (doc->GetDesignDoc()) {
            doc->SetAutoUpdate(1);
            doc->UpdateDocument(1, 1, 8, 1, 0);
        }
        return doc;
    }
    std::unique_ptr<CVexaDesignDoc> RunText(const std::string& lines, const std::vector<std::string>& before = {}) {
        std::ofstream(dir / "in.inp") << lines;
        std::vector<std::string> files = before;
        files.push_back((dir / "in.inp").string());
        return Run(files);
    }
    static const std::vector<std::string>& Lines(const CVexaDesignDoc& doc, int chapter, int part) {
        static const std::vector<std::string> none;
        const CDesignDocText* block = doc.GetDocText(chapter, part);
        return block ? block->GetTextArray() : none;
    }

    fs::path dir;
};

bool Has(const std::vector<std::string>& lines, const std::string& line) {
    return std::find(lines.begin(), lines.end(), line) != lines.end();
}
int Count(const std::vector<std::string>& lines, const std::string& line) {
    return static_cast<int>(std::count(lines.begin(), lines.end(), line));
}
std::string Dump(const std::vector<std::string>& lines) {
    std::string out;
    for (const std::string& l : lines) out += "[" + l + "]\n";
    return out;
}
bool AnyContains(const std::vector<std::string>& lines, const std::string& part) {
    return std::any_of(lines.begin(), lines.end(), [&](const std::string& l) { return l.find(part) != std::string::npos; });
}

// The beam of design-rc-beam (300 x 500 on line 0 at 1, groups "Bottom" of 3x(1Ø20) and "Top" of
// 2x(1Ø16)) and sections.inp: the same rectangle on line 2 at 125.5 with covers 40 and 30 and a stirrup
// with an arc, a frame section at 130, a circle of 800 mm at 140 and an empty line 3.
TEST_F(ReportSections, PropertiesGeometryAndReinforcementRowsWorkedOutByHand) {
    auto doc = Run({kExamples + "design-rc-beam.inp", VEXA_TEST_DATA + "/design-report/sections.inp"});
    const auto& props = Lines(*doc, 5, 1);
    ASSERT_GE(props.size(), 4u);
    EXPECT_EQ(props[0], "  Refl    Stat MatNo      CoGX    CoGY           A          Ix          Iy          It");
    EXPECT_EQ(props[0].size(), 86u);
    EXPECT_EQ(props[1], "                           [m]     [m]        [m2]        [m4]        [m4]        [m4]");
    EXPECT_EQ(props[2], "  " + std::string(89, '-'));
    // A = 0.3 x 0.5; Ix = 0.3 x 0.5^3 / 12; Iy = 0.5 x 0.3^3 / 12; It as the key section reports it.
    const double it = doc->GetStructure()->GetRefLinePtr(0)->GetKeySectionPtr(1.0)->GetMomInertM();
    char itText[16];
    std::snprintf(itText, sizeof itText, "%12.6f", it);
    EXPECT_EQ(props[3], std::string("     0       1     1     0.000   0.000       0.150    0.003125    0.001125") + itText);
    EXPECT_EQ(props[4].substr(0, 20), "     2 125.500     1");
    EXPECT_EQ(props.size(), 6u);  // the frame section at 130 is never listed, the empty line adds nothing
    EXPECT_FALSE(AnyContains(props, "No data entered!"));

    const auto& geom = Lines(*doc, 5, 2);
    for (const char* row : {"     0       1       1    -0.150  -0.250", "     0       1       5    -0.150  -0.250",
                            "     2 125.500       3     0.150   0.250",
                            // the circle's radius entries: line, station and R only
                            "     2 140.000                             0.800"})
        EXPECT_TRUE(Has(geom, row)) << row;
    EXPECT_EQ(geom[8], "");  // after point 5 of the first section
    EXPECT_EQ(Count(geom, "  No data entered!"), 1);
    EXPECT_EQ(geom.back(), "  No data entered!");  // line 3 comes after line 2
    EXPECT_FALSE(AnyContains(geom, "130.000"));

    const auto& reinf = Lines(*doc, 5, 3);
    const std::string gap(27, ' ');
    for (const std::string& row :
         {std::string("   Refl: 0      Stat: 1"), std::string("   Refl: 2    Stat: 125.500"),
          std::string("  ORDINARY REINFORCEMENT"),
          std::string("   Group MatNo DesNo   Descr.                Cov   Pt1  Pt2     X1    Y1    X2    Y2   Name"),
          std::string("       1     1     1   3x(1\xC3\x98"
                      "20)               40     1     2") +
              gap + "Bottom",
          std::string("       2     1     1   2x(1\xC3\x98"
                      "16)               40     3     4") +
              gap + "Top",
          // covers 40 and 30: the smaller
          std::string("       1     0     0   <void>                 30     1     2") + gap + "Cov",
          // the circle: face and sectors in degrees
          std::string("   Group MatNo DesNo   Descr.                Cov  Face Sect1 Sect2   Name"),
          std::string("                                            [mm]         [\xC2\xB0]   [\xC2\xB0]   "),
          std::string("       1     0     0   <void>                 50 Outer   0.0 180.0   Circ")})
        EXPECT_TRUE(Has(reinf, row)) << row;
    EXPECT_EQ(reinf[1], "  " + std::string(89, '-'));
    EXPECT_EQ(reinf[2], "");
    EXPECT_FALSE(AnyContains(reinf, "TENDONS"));
    // The stirrup of the rectangle: a corner record, then an arc of radius 0.2 m with the point
    // columns blank; the circle gets no stirrup table.
    EXPECT_EQ(Count(reinf, "  SHEAR REINFORCEMENT"), 1);
    EXPECT_TRUE(Has(reinf, std::string(29, ' ') + "     R" + std::string(18, ' ') + "   200   ")) << Dump(reinf);
    EXPECT_FALSE(AnyContains(reinf, "No data"));
}

// A new project has only the empty reference line 0: the headers of 5.1 and 5.2, "No data
// entered!" for the line in 5.2, nothing in 5.3, and "No data entered!" with its empty line in 5.4
// to 5.6.
TEST_F(ReportSections, AProjectWithoutSectionsGivesHeadersAndNoDataEntered) {
    auto doc = RunText("PROJECT, 1, 101, 201, \"Empty\"\n");
    const std::string rule = "  " + std::string(89, '-');
    EXPECT_EQ(Lines(*doc, 5, 1).size(), 3u);
    EXPECT_EQ(Lines(*doc, 5, 1)[2], rule);
    EXPECT_EQ(Lines(*doc, 5, 2), (std::vector<std::string>{"  Refl    Stat Pt. no.         X       Y       R",
                                                            "                             [m]     [m]     [m]", rule,
                                                            "  No data entered!"}));
    EXPECT_TRUE(Lines(*doc, 5, 3).empty());
    for (int part : {4, 5, 6})
        EXPECT_EQ(Lines(*doc, 5, part), (std::vector<std::string>{"  No data entered!", ""})) << part;
}

// The box of box-shear-torsion: sub areas, shear areas and the torsion area, checked by hand above
// the golden dump of the whole chapter.
TEST_F(ReportSections, TheBoxsAreasStandInTheirPartsAndTheChapterEqualsItsGoldenDump) {
    auto doc = Run({kExamples + "box-shear-torsion.inp"}, "105,202");
    const auto& sub = Lines(*doc, 5, 4);
    ASSERT_FALSE(sub.empty());
    EXPECT_EQ(sub[0], "   Refl: 0      Stat: 20      Area: 1      Type: WEB");
    EXPECT_EQ(sub[1], "  " + std::string(89, '-'));
    EXPECT_EQ(sub[2], "");
    EXPECT_EQ(sub[3], "  PROPERTIES");
    EXPECT_TRUE(Has(sub, "   Refl: 0      Stat: 20      Area: 3      Type: FLANGE"));
    EXPECT_TRUE(Has(sub, "      Face Default        Reinf group no."));
    const auto& shear = Lines(*doc, 5, 5);
    for (const char* row : {"   Refl: 0      Stat: 20      Area: 3      Shear in: X-dir.",
                            "   Refl: 0      Stat: 20      Area: 1      Shear in: Y-dir.", "  CONNECTED SUB AREAS",
                            "    Sub area no.:    1",
                            // the web's angle of pi/2
                            "  Ic   =  0.073233 m4     Theta =      90.0 \xC2\xB0"})
        EXPECT_TRUE(Has(shear, row)) << row;
    const auto& torsion = Lines(*doc, 5, 6);
    for (const char* row : {"   Refl: 0      Stat: 20      Area: 1      Type: Box section", "  Left web:          1",
                            "  Right web:         2", "  Bottom flange:     4", "  Top flange:        3"})
        EXPECT_TRUE(Has(torsion, row)) << row;

    std::string dump;
    for (const auto& block : *doc->GetDesignDoc()->GetContentList())
        if (block->GetChapter() == 5) {
            dump += "[5." + std::to_string(block->GetPart()) + "]\n";
            for (const std::string& line : block->GetTextArray()) dump += "| " + line + "\n";
        }
    const std::string golden = VEXA_TEST_DATA + "/golden/design-report-chapter5-box.dump";
    if (const char* w = std::getenv("VEXA_WRITE_GOLDEN"); w && std::string(w) == "1")
        std::ofstream(golden, std::ios::binary) << dump;
    EXPECT_EQ(dump, test::ReadWholeFile(golden));
}

// On a numbered reference line the title pairs stand four blanks apart and the station has three
// decimals.
TEST_F(ReportSections, AreaTitlesOnANumberedLineShowTheStationWithThreeDecimals) {
    auto doc = Run({VEXA_TEST_DATA + "/design-report/box-line1.inp"}, "105,202");
    EXPECT_EQ(Lines(*doc, 5, 4).at(0), "   Refl: 1    Stat: 10.250    Area: 1    Type: WEB");
    EXPECT_TRUE(Has(Lines(*doc, 5, 5), "   Refl: 1    Stat: 10.250    Area: 3    Shear in: X-dir."));
    EXPECT_EQ(Lines(*doc, 5, 6).at(0), "   Refl: 1    Stat: 10.250    Area: 1    Type: Box section");
    EXPECT_EQ(Lines(*doc, 5, 3).at(0), "   Refl: 1    Stat: 10.250");
}

// vexa-batch --rebuild-report prints the same chapter: the rows of 5.1 and 5.3 on the printed report.
TEST_F(ReportSections, VexaBatchPrintsTheRebuiltSections) {
    const auto run = test::RunBatch({"--time", kTime, "--codes", "105,202", "--rebuild-report", "--design-report",
                                     "r.pdf", kExamples + "box-shear-torsion.inp"},
                                    dir);
    ASSERT_EQ(run.exitCode, 0) << run.out << run.err;
    ASSERT_EQ(std::system(("pdftotext -layout '" + (dir / "r.pdf").string() + "' '" + (dir / "r.txt").string() + "'")
                              .c_str()),
              0);
    const std::string text = test::ReadWholeFile(dir / "r.txt");
    for (const char* words : {"Cross Section Properties", "1.177815", "ORDINARY REINFORCEMENT", "Web25",
                              "SHEAR REINFORCEMENT", "1\xC3\x98" "12c150"})
        EXPECT_NE(text.find(words), std::string::npos) << words << "\n" << text;
}

// Chapter 7: a plot per chart in the part of its type, in chart-list order, made anew each time.
TEST_F(ReportSections, ChartPlotsFollowTheChartList) {
    auto doc = RunText("CHART, 2, 1, 0, 30, 1, 0, -3.5, 10, 10, \"N-M 2\"\n"
                       "CHART, 3, 3, 0, 30, 1, 0, -3.5, 10, 10, \"Biaxial\"\n",
                       {kExamples + "capacity-chart.inp"});
    auto plots = [&](int part) {
        std::vector<std::string> out;
        if (const CDesignDocText* block = doc->GetDocText(7, part))
            for (const auto& p : *block->GetPlotArray()) {
                EXPECT_EQ(p->GetType(), 2);
                EXPECT_EQ(p->GetStructure(), doc->GetStructure());
                out.push_back(std::to_string(p->GetChartNo()) + " " + p->GetText());
            }
        return out;
    };
    EXPECT_NE(doc->GetDocText(7, 0), nullptr);
    EXPECT_EQ(plots(1), (std::vector<std::string>{"1 N-M", "2 N-M 2"}));
    EXPECT_EQ(plots(3), (std::vector<std::string>{"3 Biaxial"}));
    EXPECT_EQ(doc->GetDocText(7, 2), nullptr);
    EXPECT_EQ(doc->GetDocText(7, 4), nullptr);

    CStructure* s = doc->GetStructure();
    s->DeleteChart(3);
    *s->GetChartPtr(1)->GetName() = "Renamed";
    doc->UpdateDocument(1, 1, 8, 1, 0);
    EXPECT_EQ(doc->GetDocText(7, 3), nullptr);
    EXPECT_EQ(plots(1), (std::vector<std::string>{"1 Renamed", "2 N-M 2"}));

    s->DeleteChart(1);
    s->DeleteChart(2);
    doc->UpdateDocument(1, 1, 8, 1, 0);
    for (int part = 0; part <= 4; ++part) EXPECT_EQ(doc->GetDocText(7, part), nullptr) << part;
}

// The four short tables no report part asks for, written into blocks of their own.
TEST_F(ReportSections, TheShortGroupTablesListEverySection) {
    auto doc = Run({kExamples + "design-rc-beam.inp", VEXA_TEST_DATA + "/design-report/sections.inp"});
    auto write = [&](void (CDesignReportBuilder::*writer)(CDesignDocText*)) {
        CDesignDocText block(5, 9);
        (doc.get()->*writer)(&block);
        return block.GetTextArray();
    };
    const auto par = write(&CDesignReportBuilder::MakeSectParNoText);
    EXPECT_EQ(par[0], "  Refl    Stat  Sectdesp Concrmatp Concrdesp");
    EXPECT_TRUE(Has(par, "     0       1         1         1         1"));
    EXPECT_TRUE(Has(par, "     2 125.500         1         1         1"));
    EXPECT_EQ(Count(par, "  No data entered!"), 1);
    const auto groups = write(&CDesignReportBuilder::MakeReinfGroupText);
    EXPECT_TRUE(Has(groups, "     0       1       1  Bottom        16       1       1"));
    const auto tendons = write(&CDesignReportBuilder::MakePrestGroupText);
    EXPECT_EQ(tendons[1], std::string(48, ' ') + "[o/oo]");
    EXPECT_EQ(tendons[3], "     0       1    No tendons");
    EXPECT_EQ(tendons[4], "");
    const auto stirrups = write(&CDesignReportBuilder::MakeShearReinfGroupText);
    EXPECT_TRUE(Has(stirrups, "     2 140.000    No shear reinforcement"));
    EXPECT_TRUE(AnyContains(stirrups, "     2 125.500       1    Ring")) << Dump(stirrups);
}

}  // namespace

namespace {

// ---- The page header and the date and time texts

// A header drawn with the document's layout into a recording printer, in 0.1 mm.
std::string HeaderDump(CVexaDesignDoc& doc, int page) {
    CRecordDC dc(DeviceKind::Printer, 600.0);
    dc.SetMapMode(MM_LOMETRIC);
    doc.DrawPageHeader(&dc, page, doc.GetDesignDoc());
    return test::DumpPrimitives(dc);
}

TEST_F(ReportSections, ThePageHeaderTakesTheDocumentsLayoutAndTheReportsValues) {
    SetClock([] { return LocalTime{2014, 3, 5, 9, 5, 0}; });
    auto doc = RunText("PROJECT, 7, 101, 201, \"Header\"\n");
    CDesignDoc& report = *doc->GetDesignDoc();
    report.SetPageNoText("A-");
    report.SetDateText(CVexaDesignDoc::GetDateText());
    report.SetTimeText(CVexaDesignDoc::GetTimeText());
    report.SetResponsible("Kari");
    report.SetHeader("Bridge 12\r\nPier axis 3");
    const std::string dump = HeaderDump(*doc, 12);
    for (const std::string& line :
         {std::string("text (185,-55) \"VexaDesign 6\""),
          std::string("textrect [785,-55,1635,-240] fmt 512 \"Bridge 12\\r\\nPier axis 3\""),
          std::string("textrect [1635,-55,1935,-240] fmt 512 \"Page:\\r\\nProject:\\r\\nDate:\\r\\nTime:\\r\\nResp.:\""),
          std::string("textrect [1635,-55,1935,-240] fmt 514 \"A-12\\r\\n7\\r\\n5/3-2014\\r\\n9:05\\r\\nKari\""),
          std::string("line (1935,-240) (185,-240)")})
        EXPECT_NE(dump.find(line), std::string::npos) << line << "\n" << dump;

    // Every switch off: the title, the header text and the rule, and nothing in the page cell.
    report.SetInclPageNumber(0), report.SetInclProjectNumber(0), report.SetInclDate(0), report.SetInclResponsible(0);
    const std::string bare = HeaderDump(*doc, 12);
    EXPECT_NE(bare.find("textrect [1635,-55,1935,-240] fmt 512 \"\""), std::string::npos) << bare;
    EXPECT_NE(bare.find("textrect [1635,-55,1935,-240] fmt 514 \"\""), std::string::npos);
    EXPECT_NE(bare.find("line (1935,-240) (185,-240)"), std::string::npos);
    // Only the responsible person: one label line without a break, the name at the right.
    report.SetInclResponsible(1);
    const std::string resp = HeaderDump(*doc, 12);
    EXPECT_NE(resp.find("fmt 512 \"Resp.:\""), std::string::npos) << resp;
    EXPECT_NE(resp.find("fmt 514 \"Kari\""), std::string::npos);
    SetClock(nullptr);
}

TEST(ReportDateAndTime, AreDayMonthYearAndHourMinuteOrTheFailedForms) {
    const struct {
        LocalTime now;
        const char *date, *time;
    } cases[] = {
        {{2014, 3, 5, 9, 5, 0}, "5/3-2014", "9:05"},
        {{2026, 12, 31, 0, 0, 0}, "31/12-2026", "0:00"},
        {{2026, 1, 1, 23, 59, 59}, "1/1-2026", "23:59"},
        // A local time that could not be had.
        {{0, 0, 0, 0, 0, 0}, "0/0-0", "-1:-1"},
    };
    for (const auto& c : cases) {
        SetClock([&] { return c.now; });
        EXPECT_EQ(CVexaDesignDoc::GetDateText(), c.date);
        EXPECT_EQ(CVexaDesignDoc::GetTimeText(), c.time);
    }
    SetClock(nullptr);
}

// ---- The automatic-update switch

TEST_F(ReportSections, TheMenuItemAndTheToolButtonFlipOneSwitchAndShowItAlike) {
    auto doc = Run({kExamples + "box-shear-torsion.inp"}, "105,202");
    // The document as opened: switched off, the saved blocks hold no text.
    doc->SetAutoUpdate(0);
    doc->GetDocText(5, 1)->RemoveText();
    auto shown = [&](int id) {
        CCmdUI ui(id);
        EXPECT_TRUE(doc->OnCmdMsg(id, &ui));
        return ui.GetCheck();
    };
    EXPECT_EQ(shown(33049), 0);
    EXPECT_EQ(shown(33048), 0);

    ASSERT_TRUE(doc->OnCmdMsg(33048, nullptr));  // the tool button switches on and rebuilds
    EXPECT_EQ(doc->GetAutoUpdate(), 1);
    EXPECT_EQ(shown(33049), 1);
    EXPECT_EQ(shown(33048), 1);
    const std::vector<std::string> rebuilt = Lines(*doc, 5, 1);
    ASSERT_EQ(rebuilt.size(), 4u);
    EXPECT_EQ(rebuilt[3].substr(0, 20), "     0      20     1");

    // The menu item switches off: the texts stay as they are, the pages are counted anew.
    doc->GetDocText(5, 1)->SetText(std::string("kept\r\n"));
    ASSERT_TRUE(doc->OnCmdMsg(33049, nullptr));
    EXPECT_EQ(doc->GetAutoUpdate(), 0);
    EXPECT_EQ(shown(33049), 0);
    EXPECT_EQ(shown(33048), 0);
    EXPECT_EQ(Lines(*doc, 5, 1), std::vector<std::string>{"kept"});
    EXPECT_GE(doc->GetPageCount(), 1);
}

}  // namespace
