// Chapters 2, 3, 4 and 6 of the design report: the material sets, design parameter sets,
// reference lines and reinforcement types, written by the builder from projects that vexa-batch
// made from command files, one per concrete design code, as a user makes them. Whole rows are
// compared with rows worked out by hand from the formats; the whole chapters with golden dumps.
#include <gtest/gtest.h>

#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>
#include <tuple>

#include "design/DesPar.h"
#include "design/MatPar.h"
#include "design/ReinfType.h"
#include "design_app/report/DesignReportBuilder.h"
#include "design_app/report/ReportText.h"
#include "design_app/shell/VexaDesignDoc.h"
#include "model/Structure.h"
#include "platform/Verify.h"
#include "reports/DesignDoc.h"
#include "tests/support/BatchRun.h"
#include "tests/support/ReportDump.h"
#include "tests/support/TestPaths.h"

using namespace vx;
namespace fs = std::filesystem;

namespace {

constexpr const char* kTime = "2026-12-14T09:05:03";
const std::string kFixtures = VEXA_TEST_DATA + "/design-report/";
// The 15-blank indent of every body row of chapters 2 and 3.
const std::string kIndent(15, ' ');

// ---- The row formatter

TEST(ReportRow, PadsTextsByCharactersAndFormatsNumbersAsPrintf) {
    const struct {
        std::string got;
        const char* want;
    } rows[] = {
        // "Ø" is two bytes but one column.
        {ReportRow("%6s|%-8s|", {"\xC3\x98", "\xC3\x98"
                                             "ef"}),
         "     \xC3\x98|\xC3\x98"
         "ef     |"},
        // The space flag has no effect on a text; a text longer than its field is written whole.
        {ReportRow("%  -15s|%-3s|", {"(Table 9)", "No.:"}), "(Table 9)      |No.:|"},
        {ReportRow("%8.0lf|%8.1lf|%8.3lf|%5d|%-4d|", {34077.9, -0.05, 6.0, 12, 7}),
         "   34078|    -0.1|   6.000|   12|7   |"},
        {ReportRow("K%.0lf %d%%", {40.0, 5}), "K40 5%"},
        {ReportRow("%2s%s\r\n", {"", "AXIS"}), "  AXIS\r\n"},
    };
    for (const auto& r : rows) EXPECT_EQ(r.got, r.want);
}

TEST(ReportRow, AnArgumentOfTheWrongKindIsReportedAndWrittenAsAQuestionMark) {
    std::vector<std::string> heard;
    CVerifySink sink([&](const std::string& text) { heard.push_back(text); });
    EXPECT_EQ(ReportRow("[%8.2lf][%s]", {3, "x"}), "[?][x]");
    EXPECT_EQ(ReportRow("[%d][%d]", {1}), "[1][?]");
    EXPECT_EQ(heard.size(), 2u);
}

TEST(ReportStrings, AreInNumberOrderAndGiveTheRuleAndTheNoDataText) {
    const auto table = ReportStrings();
    EXPECT_TRUE(std::is_sorted(table.begin(), table.end(), [](const auto& a, const auto& b) { return a.id < b.id; }));
    EXPECT_EQ(std::string(ReportString(63051)), std::string(89, '-'));
    EXPECT_EQ(std::string(ReportString(64051)), "  No data entered!\r\n");
    EXPECT_EQ(std::string(ReportString(1)), "");
}

// ---- The chapters of a project vexa-batch made

class ReportChapters : public ::testing::Test {
protected:
    void SetUp() override {
        dir = fs::temp_directory_path() / ("vexa-report-chapters-" + std::to_string(getpid()));
        fs::remove_all(dir);
        fs::create_directories(dir);
    }
    void TearDown() override { fs::remove_all(dir); }

    // vexa-batch --rebuild-report of the command text `lines`, saved and opened in a document, whose
    // report is rebuilt with chapters 4 and 6 switched on (the document file keeps no block text).
    std::unique_ptr<CVexaDesignDoc> Run(const std::string& lines) {
        std::ofstream(dir / "in.inp") << lines;
        return RunFile((dir / "in.inp").string());
    }
    std::unique_ptr<CVexaDesignDoc> RunFile(const std::string& file) {
        const auto run = test::RunBatch({"--time", kTime, "--rebuild-report", "--save", "p.vmd", file}, dir);
        EXPECT_EQ(run.exitCode, 0) << run.out << run.err;
        auto doc = std::make_unique<CVexaDesignDoc>(nullptr);
        EXPECT_TRUE(doc->OnOpenDocument((dir / "p.vmd").string()));
        if (doc->GetDesignDoc()) SwitchOnFourAndSix(*doc);
        return doc;
    }
    // Chapters 4 and 6 switched on and the report rebuilt, as the chapter set-up does.
    static void SwitchOnFourAndSix(CVexaDesignDoc& doc) {
        doc.GetDesignDoc()->SetInclChap(4, 1);
        doc.GetDesignDoc()->SetInclChap(6, 1);
        doc.SetAutoUpdate(1);
        doc.UpdateDocument(1, 1, 8, 1, 0);
    }
    static std::string Text(const CVexaDesignDoc& doc, int chapter, int part) {
        const CDesignDocText* block = doc.GetDocText(chapter, part);
        if (!block) return "<no block>";
        std::string out;
        block->GetText(out);
        return out;
    }
    static const std::vector<std::string>& Lines(const CVexaDesignDoc& doc, int chapter, int part) {
        static const std::vector<std::string> none;
        const CDesignDocText* block = doc.GetDocText(chapter, part);
        return block ? block->GetTextArray() : none;
    }
    static bool HasLine(const CVexaDesignDoc& doc, int chapter, int part, const std::string& line) {
        const auto& lines = Lines(doc, chapter, part);
        return std::find(lines.begin(), lines.end(), line) != lines.end();
    }
    fs::path dir;
};

// The dump of chapters 2, 3, 4 and 6 (chapter 4 and 6 switched on after the batch's rebuild).
std::string ChapterDump(const CDesignDoc& report) {
    std::istringstream all(test::DumpDesignReport(report));
    std::string out, line;
    bool keep = false;
    while (std::getline(all, line)) {
        if (line.rfind("[", 0) == 0)
            keep = line.rfind("[2.", 0) == 0 || line.rfind("[3.", 0) == 0 || line.rfind("[4.", 0) == 0 ||
                   line.rfind("[6.", 0) == 0;
        if (keep) out += line + "\n";
    }
    return out;
}

// Each code's command file reads cleanly, and the rebuilt chapters equal their golden dump, whose
// rows named in the tests below were checked by hand.
TEST_F(ReportChapters, EveryCodesChaptersEqualTheirGoldenDump) {
    for (const char* code : {"103", "104", "105", "106"}) {
        SCOPED_TRACE(code);
        auto doc = RunFile(kFixtures + "code" + code + ".inp");
        ASSERT_NE(doc->GetDesignDoc(), nullptr);
        const std::string dump = ChapterDump(*doc->GetDesignDoc());
        const std::string golden = VEXA_TEST_DATA + "/golden/design-report-chapters-" + std::string(code) + ".dump";
        if (const char* w = std::getenv("VEXA_WRITE_GOLDEN"); w && std::string(w) == "1")
            std::ofstream(golden, std::ios::binary) << dump;
        EXPECT_EQ(dump, test::ReadWholeFile(golden));
    }
}

// The rows the design codes' layouts give, worked out by hand from the formats: each must stand,
// whole, in its block.
TEST_F(ReportChapters, RowsWorkedOutByHandStandInTheirBlocks) {
    const std::string i = kIndent;
    const struct {
        const char* code;
        int chapter, part;
        std::string line;
    } rows[] = {
        // 2.1: "No." stands one column left of the other parts' "No.:"; an empty name is twelve
        // blanks.
        {"103", 2, 1, "  No.    1    Name:" + std::string(15, ' ')},
        // Ecm = trunc(22 * 4.3^0.3 * 1000) = 34077 MPa; the cube strength 45 of C35.
        {"105", 2, 1, i + "Type       =    Normal          "},
        {"105", 2, 1, i + "fck        =   35.00  MPa           Ecm     =   34077  MPa         "},
        {"105", 2, 1, i + "fctk,0.05  =    2.25  MPa           Eframe  =   34077  MPa           "},
        {"105", 2, 1, i + "Type       =    Light weight aggregate (LB)"},
        // 2.2: "No.:" overflows its field by one; the class and curve fields end in two blanks.
        {"105", 2, 2, "  No.:    1    Name:         B500NC"},
        {"105", 2, 2, i + "fyk     =   500.0  MPa"},
        {"105", 2, 2, i + "Es      =  200000  MPa"},
        {"105", 2, 2, i + "ft      =     540  MPa"},
        {"105", 2, 2, i + "epssu   =   10.00  o/oo"},
        {"105", 2, 2, i + "Class   =  Ductility class B  "},
        {"105", 2, 2, i + "Curve   =  Utilize ultimate tensile strength capacity (ft)  "},
        {"103", 2, 2, i + "fyk        500.0  MPa"},
        {"103", 2, 2, i + "Esk     200000.0  MPa"},
        {"103", 2, 2, i + "epssu      10.00  o/oo"},
        // 2.3 under 103: the modulus without decimals.
        {"103", 2, 3, i + "Eskp      195000  MPa"},
        {"105", 2, 3, i + "Curve   =  Limit capacity to characteristic yield stress (fp01k)  "},
        // 3.1
        {"105", 3, 1, i + "Include construction tolerances (cl.7.3.4): In critical direction only"},
        {"105", 3, 1,
         i + "\xC3\x98"
             "ef     =    2.50      (cl.5.8.4)  "},
        {"103", 3, 1, i + "Ley     =   8.000  m" + std::string(18, ' ') + "Incl.tol.    Always" + std::string(21, ' ')},
        {"104", 3, 1,
         i + "Ley     =   8.000  m" + std::string(18, ' ') + "Incl.tol.  If slender" + std::string(19, ' ')},
        {"106", 3, 1, i + "Type    =    Steel"},
        {"106", 3, 1, i + "Lox     =   6.000  m" + std::string(18, ' ') + "Lvx     =    3.00 m" + std::string(15, ' ')},
        {"106", 3, 1, i + "Section class:       =       2"},
        {"106", 3, 1, i + "Lateral buckl. mom   =     1.5 * Mvio"},
        {"106", 3, 1, i + "Lateral buckl. curve =     V20"},
        // 3.2
        {"105", 3, 2, i + "gamULS  =    1.50" + std::string(21, ' ') + "epsULS  =    3.50  o/oo"},
        {"105", 3, 2, i + "gamULSac=    1.20" + std::string(21, ' ') + "epsULSac=    3.50  o/oo"},
        {"104", 3, 2, i + "gamPLS  =    1.20" + std::string(21, ' ') + "epsPLS  =    3.50  o/oo"},
        {"106", 3, 2, i + "gamSLS  =    1.00" + std::string(21, ' ') + "epsSLS  =    3.50  o/oo"},
        // 3.3 and 3.4 alike
        {"104", 3, 3, i + "kt      =    1.20      (Table 10)     ftk/Tbk =    0.80     (A.15.6.2)  "},
        {"104", 3, 3, i + "Wd      =    0.20  mm  (Table 9)      c1      =      45 mm  (Table 12)  "},
        {"104", 3, 3, i + "Scale Wk      YES      (15.2.4)    "},
        {"104", 3, 3, i + "gamULS  =    1.30" + std::string(21, ' ') + "epsULS  =    5.00  o/oo"},
        {"104", 3, 3, i + "gamPLS  =    1.10" + std::string(21, ' ') + "epsPLS  =    6.00  o/oo"},
        {"104", 3, 3, i + "gamSLS  =    1.00" + std::string(21, ' ') + "epsSLS  =    7.00  o/oo"},
        {"104", 3, 4, i + "kt      =    1.20      (Table 10)     ftk/Tbk =    0.80     (A.15.6.2)  "},
        {"105", 3, 3, i + "k1      =    0.80      (7.3.4(3))     kc      =    1.20     (NA.7.3.1)  "},
        {"105", 3, 4, i + "Wmax    =    0.20  mm  (Table NA.7.1N)"},
        {"103", 3, 3, i + "Psi     =    1.20      (Table 4.5.4)  Kappa1  =    0.40     (4.5.5)     "},
        // 4.1 and 4.2
        {"105", 4, 1, "  REFLINES"},
        {"105", 4, 1, "   No.    Type                Name"},
        {"105", 4, 1, "  " + std::string(89, '-')},
        {"105", 4, 1, "     0    No projection       Cross sections"},
        {"105", 4, 1, "     1    Horiz. projection   Deck"},
        {"105", 4, 1, "     2    Vert. projection    Pier"},
        {"105", 4, 1, "  Refl    Axis      Stat    Name"},
        {"105", 4, 1, "     1       2    25.500    Pier A"},
        {"105", 4, 2, "     1  12.500    Rect To pt 7   0.100  -0.050" + std::string(20, ' ') + "Beam"},
        {"105", 4, 2, "     0       3    Rect  To CoG   0.000   0.000" + std::string(20, ' ') + "Column"},
        {"105", 4, 2, std::string(35, ' ') + "[m]             [m]     [m]"},
        // 6.1 and 6.2
        {"105", 6, 1, "   No.    Type        Bundle       \xC3\x98       N      CC      As"},
        {"105", 6, 1, std::string(32, ' ') + "[mm]            [mm]   [mm2]"},
        {"105", 6, 1, "   901    CC given       1.0    16.0           150.0        "},
        {"105", 6, 1, "   902    N given        2.0    25.0       5                "},
        {"105", 6, 1, "   903    As given       1.0    16.0                  1005.0"},
        {"105", 6, 1, "    16    N given        1.0    20.0       3                "},
        {"105", 6, 2, "   901    CC given       2.0    12.0           150.0        "},
    };
    std::map<std::string, std::unique_ptr<CVexaDesignDoc>> docs;
    for (const auto& r : rows) {
        SCOPED_TRACE(std::string(r.code) + " " + std::to_string(r.chapter) + "." + std::to_string(r.part) + ": " +
                     r.line);
        auto& doc = docs[r.code];
        if (!doc) doc = RunFile(kFixtures + "code" + r.code + ".inp");
        EXPECT_TRUE(HasLine(*doc, r.chapter, r.part, r.line)) << Text(*doc, r.chapter, r.part);
    }
}

// vexa-batch's own rebuild is what it prints: rows of chapters 2 and 3 on the printed report.
TEST_F(ReportChapters, VexaBatchPrintsTheRebuiltChapters) {
    const auto run = test::RunBatch(
        {"--time", kTime, "--rebuild-report", "--doc", "q.vmd", "--design-report", "r.pdf", kFixtures + "code105.inp"},
        dir);
    ASSERT_EQ(run.exitCode, 0) << run.out << run.err;
    ASSERT_EQ(std::system(
                  ("pdftotext -layout '" + (dir / "r.pdf").string() + "' '" + (dir / "r.txt").string() + "'").c_str()),
              0);
    const std::string text = test::ReadWholeFile(dir / "r.txt");
    for (const char* words :
         {"Ductility class B", "Include construction tolerances (cl.7.3.4): In critical direction only",
          "gamULSac=", "(Table NA.7.1N)", "Lateral buckl. curve"})
        EXPECT_NE(text.find(words), std::string::npos) << words << "\n" << text;
}

// Selectors the parameter pages never set but a command line accepts read "Unknown" (MREINF
// refuses a reinforcement class or curve outside its values, and DPSECT a steel set's product type
// and curves outside theirs: such a steel set comes from an older document, whose lines the
// document reader takes as they stand).
TEST_F(ReportChapters, SelectorsOutsideTheirValuesReadUnknown) {
    auto doc = Run("PROJECT, 1, 105, 202, \"Odd\"\n"
                   "MPREST, 1, 1640, 195000, 35, 2, 0, 1860, \"P\"\n"
                   "MCONCR, 1, 35, 0, 2400, , , 5\n"
                   "DPSECT, 1, 1, 12, 8, , , 4, , , , 9, , , , \"C\"\n"
                   "DPSECT, 3, 2, 2, 2, 6, 7, 3, 3, 3, 3.5, 1.5, 1.2, 2, , \"S\"\n");
    ASSERT_TRUE(doc->GetStructure() && doc->GetStructure()->GetSectDesParPtr(3));
    CSectDesPar& steel = *doc->GetStructure()->GetSectDesParPtr(3);
    steel.SetProdType(5);
    steel.SetBucklCurveX(4);
    steel.SetBucklCurveY(7);
    steel.SetLatBucklCurve(3);
    SwitchOnFourAndSix(*doc);
    const std::string i = kIndent;
    for (const auto& [chapter, part, line] : std::vector<std::tuple<int, int, std::string>>{
             {2, 1, i + "Rho        =    2400  kg/m3         Cement  = Unknown                "},
             {2, 3, i + "Class   =   Unknown  "},
             {2, 3, i + "Curve   =   Unknown  "},
             {3, 1, i + "Include construction tolerances (cl.7.3.4): Unknown"},
             {3, 1, i + "Initial curvature 1/ro (cl.5.8.8.3): Unknown"},
             {3, 1, i + "Production method:   = Unknown"},
             {3, 1, i + "Buckl. curve x-dir:  = Unknown"},
             {3, 1, i + "Buckl. curve y-dir:  = Unknown"},
             {3, 1, i + "Lateral buckl. curve = Unknown"},
         }) {
        SCOPED_TRACE(line);
        EXPECT_TRUE(HasLine(*doc, chapter, part, line)) << Text(*doc, chapter, part);
    }
}

// Reference lines without axes: the AXIS table says so under its rule, with an empty line.
TEST_F(ReportChapters, AnAxisTableWithoutRowsSaysNoDataEntered) {
    auto doc = Run("PROJECT, 1, 105, 202, \"Bare\"\nREFLINE, 1, 1, \"Deck\"\n");
    const std::string text = Text(*doc, 4, 1);
    const std::string tail =
        "  AXIS\r\n  Refl    Axis      Stat    Name\r\n  " + std::string(89, '-') + "\r\n    No data entered!\r\n\r\n";
    ASSERT_GE(text.size(), tail.size()) << text;
    EXPECT_EQ(text.substr(text.size() - tail.size()), tail) << text;
    // Without key sections the table of 4.2 ends the same way.
    const std::string sections = Text(*doc, 4, 2);
    const std::string sectionsTail = "  " + std::string(89, '-') + "\r\n    No data entered!\r\n\r\n";
    ASSERT_GE(sections.size(), sectionsTail.size()) << sections;
    EXPECT_EQ(sections.substr(sections.size() - sectionsTail.size()), sectionsTail) << sections;
    // Reference line 0 is listed among the lines, never among the axes.
    EXPECT_TRUE(HasLine(*doc, 4, 1, "     0    No projection       Cross sections"));
}

// ---- Writers called on a project a parameter page filled through the sets' setters

class ChapterWriter : public CDesignReportBuilder {
public:
    explicit ChapterWriter(int code) : m_s(1) { m_s.SetConcrCode(code); }
    CStructure* GetStructure() const override { return const_cast<CStructure*>(&m_s); }
    std::string GetDatabasePath() const override { return ""; }
    CRect GetPrintRect2() const override { return CRect(); }
    int GetPlotHeightPt() const override { return 0; }
    CStructure& Model() { return m_s; }
    // The text a writer gives its block.
    std::string Write(void (CDesignReportBuilder::*writer)(CDesignDocText*)) {
        CDesignDocText block(2, 1);
        block.SetText(std::string("old\r\n"));
        (this->*writer)(&block);
        std::string out;
        block.GetText(out);
        return out;
    }

private:
    CStructure m_s;
};

std::unique_ptr<CConcrMatPar> Concrete(CStructure& s, int no, double fckMpa, double rho) {
    auto c = std::make_unique<CConcrMatPar>(no, "", fckMpa, 0, rho, &s);
    c->SetRho(rho);
    return c;
}

// The density thresholds: exactly at the threshold is normal concrete, just below light-weight.
TEST(ReportChapterWriters, DensityThresholdsSeparateNormalFromLightWeightConcrete) {
    const struct {
        int code;
        double rho;
        std::string row;
    } rows[] = {
        {103, 2400.0, kIndent + "Class   =     K40" + std::string(18, ' ') + "Rho     =    2400  kg/m3     "},
        {103, 2399.9, kIndent + "Class   =     K40          (LWA)   Rho     =    2400  kg/m3     "},
        {104, 2300.0, kIndent + "Rho     =    2300  kg/m3           epsco   =    0.00  o/oo      "},
        {104, 2299.9, kIndent + "Rho     =    2300  kg/m3   (LWA)   epsco   =    0.00  o/oo      "},
        // NS 3473: the light-weight modulus Ecn with one decimal.
        {101, 2200.0, kIndent + "Rho     =    2200  kg/m3           Ecn     =   30000  MPa       "},
        {101, 1900.0, kIndent + "Rho     =    1900  kg/m3   (LWA)   Ecn     = 30000.0  MPa       "},
    };
    for (const auto& r : rows) {
        SCOPED_TRACE(std::to_string(r.code) + " " + std::to_string(r.rho));
        ChapterWriter w(r.code);
        auto c = Concrete(w.Model(), 1, 40.0, r.rho);
        c->SetEcn(30000000.0);
        w.Model().AddConcrMatPar(std::move(c), 0);
        const std::string text = w.Write(&CDesignReportBuilder::MakeConcrMatParText);
        EXPECT_NE(text.find(r.row + "\r\n"), std::string::npos) << text;
    }
}

// Sets one empty line apart, two after a concrete set of NS-EN 1992-1-1; nothing for an empty
// entry; "  No data entered!" alone for an empty list; 6.2 ends with one more empty line.
TEST(ReportChapterWriters, SetsAreSeparatedByTheirCodesEmptyLinesAndEmptyListsSaySo) {
    for (const int code : {103, 105}) {
        SCOPED_TRACE(code);
        ChapterWriter w(code);
        w.Model().AddConcrMatPar(Concrete(w.Model(), 1, 35.0, 2400.0), 0);
        w.Model().AddConcrMatPar(Concrete(w.Model(), 2, 35.0, 2400.0), 0);
        const std::string text = w.Write(&CDesignReportBuilder::MakeConcrMatParText);
        const std::string between = code == 105 ? "\r\n\r\n\r\n  No.    2" : "\r\n\r\n  No.    2";
        EXPECT_NE(text.find(between), std::string::npos) << text;
        EXPECT_EQ(text.find("\r\n\r\n\r\n\r\n"), std::string::npos) << text;
        EXPECT_EQ(text.rfind("  No.    1", 0), 0u) << text;
    }
    ChapterWriter w(105);
    using W = void (CDesignReportBuilder::*)(CDesignDocText*);
    const std::pair<W, const char*> writers[] = {
        {&CDesignReportBuilder::MakeConcrMatParText, "  No data entered!\r\n"},
        {&CDesignReportBuilder::MakeReinfMatParText, "  No data entered!\r\n"},
        {&CDesignReportBuilder::MakePrestMatParText, "  No data entered!\r\n"},
        {&CDesignReportBuilder::MakeSectDesParText, "  No data entered!\r\n"},
        {&CDesignReportBuilder::MakeConcrDesParText, "  No data entered!\r\n"},
        {&CDesignReportBuilder::MakeReinfDesParText, "  No data entered!\r\n"},
        {&CDesignReportBuilder::MakePrestDesParText, "  No data entered!\r\n"},
        {&CDesignReportBuilder::MakeRefLineText, "  No data entered!\r\n"},
        {&CDesignReportBuilder::MakeConnectedSectionText, "  No data entered!\r\n"},
        {&CDesignReportBuilder::MakeReinfTypeText, "  No data entered!\r\n"},
        {&CDesignReportBuilder::MakeShearReinfTypeText, "  No data entered!\r\n\r\n"},
    };
    for (const auto& [writer, want] : writers) EXPECT_EQ(w.Write(writer), want);
    // A type numbered 0 is not listed: the titles, units and rule alone.
    w.Model().AddReinfType(std::make_unique<CReinfType>(0, 2));
    const std::string types = w.Write(&CDesignReportBuilder::MakeReinfTypeText);
    EXPECT_EQ(std::count(types.begin(), types.end(), '\n'), 3) << types;
    EXPECT_EQ(types.substr(types.size() - 93), "  " + std::string(89, '-') + "\r\n");
}

}  // namespace
