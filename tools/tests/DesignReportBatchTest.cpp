// vexa-batch --design-report: the project's design report printed as it stands. A new project
// prints the outline on 4 sheets (chapters 4 and 6 and the report blocks 2.3, 3.4, 5.2 and 5.4 to
// 5.6 left out; a chapter heading after a block with lines starts a sheet); a document saved with a
// section plot in block 5.7 prints that figure with its caption. The sheets of the PDF render, and
// the golden primitive dumps of sheet 1 and of the figure's sheet hold the positions and fonts of
// the titles, texts and figure whatever fonts a machine has.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "model/Structure.h"
#include "platform/Clock.h"
#include "platform/DrawRecordDC.h"
#include "platform/Format.h"
#include "reports/DesignDoc.h"
#include "reports/DesignReport.h"
#include "tests/support/BatchRun.h"
#include "tests/support/DocumentFixture.h"
#include "tests/support/PrimitiveDump.h"
#include "tests/support/ScratchDocument.h"
#include "tests/support/TestPaths.h"

namespace {

namespace fs = std::filesystem;

using vx::test::RunBatch;
const auto& ReadAll = vx::test::ReadWholeFile;

const char* const kTime = "2026-12-14T09:05:03";
// The box of the section drawings on reference line 1 at station 100.
const char* const kBox = "REFLINE, 1, 1, \"Deck\"\r\n"
                         "RFLHORI, 1, 1, 1, 0, 0, 0, 200, 200, 0\r\n"
                         "XSECT, 1, 100, 11, CONCR, 1, 1, 1, \"Box\"\r\n"
                         "DIM, 1, 100, 1200, 800, 200, 150, 180, 120\r\n";

bool Has(const std::string& text, const std::string& part) { return text.find(part) != std::string::npos; }

bool PopplerInstalled() { return std::system("pdftoppm -v > /dev/null 2>&1") == 0; }

size_t PdfPages(const std::string& pdf) {
    size_t pages = 0, pagesAlt = 0;
    for (size_t at = 0; (at = pdf.find("/Type /Page\n", at)) != std::string::npos; ++at) ++pages;
    for (size_t at = 0; (at = pdf.find("/Type /Page ", at)) != std::string::npos; ++at) ++pagesAlt;
    return std::max(pages, pagesAlt);
}

// The primitives of one printed sheet of the project's design report, as a 600 dpi printer gets
// them.
std::string SheetDump(CStructure& s, int sheet, int* sheets) {
    CDesignDoc report = MakeDesignReportToPrint(s, sheets);
    vx::CRecordDC dc(vx::DeviceKind::Printer, 600.0, 4961, 7016);
    DrawDesignReportSheet(dc, report, sheet);
    return vx::test::DumpPrimitives(dc);
}

// VEXA_WRITE_GOLDEN=1 writes the dumps anew (after a change of the drawing that is meant).
void ExpectGolden(const std::string& dump, const std::string& name) {
    const std::string golden = VEXA_TEST_DATA + "/golden/" + name;
    if (const char* w = std::getenv("VEXA_WRITE_GOLDEN"); w && std::string(w) == "1")
        std::ofstream(golden, std::ios::binary) << dump;
    EXPECT_EQ(dump, ReadAll(golden));
}

class DesignReportBatchTest : public ::testing::Test {
protected:
    ScratchDocument m_scratch{"design-report"};
    const fs::path& Dir() { return m_scratch.Dir(); }
    void SetUp() override {
        vx::SetClock([] { return vx::LocalTime{2026, 12, 14, 9, 5, 3}; });
    }
    void TearDown() override { vx::SetClock({}); }
};

TEST_F(DesignReportBatchTest, NewProjectPrintsTheOutlineOnFourSheets) {
    const fs::path file = Dir() / "new.inp";
    std::ofstream(file, std::ios::binary) << "*** A new project\r\n";
    // A report that was never built holds only placeholders: vexa-batch prints none of it and
    // says how to build it.
    auto r = RunBatch({"--time", kTime, "--design-report", "report.pdf", file.string()}, Dir());
    EXPECT_EQ(r.exitCode, 5) << r.err;
    EXPECT_TRUE(Has(r.err, "vexa-batch: the design report of this project has not been built: nothing is printed to "
                           "\"report.pdf\"; add --rebuild-report to build it from the model first"))
        << r.err;
    EXPECT_FALSE(fs::exists(Dir() / "report.pdf"));
    // Built, it prints what the project holds.
    r = RunBatch({"--time", kTime, "--rebuild-report", "--design-report", "report.pdf", file.string()}, Dir());
    EXPECT_EQ(r.exitCode, 0) << r.err;
    EXPECT_FALSE(Has(r.err, "cannot")) << r.err;
    const size_t printed = PdfPages(ReadAll(Dir() / "report.pdf"));
    EXPECT_GE(printed, 2u);
    if (PopplerInstalled()) {
        const std::string pdf = (Dir() / "report.pdf").string();
        EXPECT_EQ(std::system(("pdftoppm -r 20 -png '" + pdf + "' '" + (Dir() / "sheet").string() + "'").c_str()), 0);
        size_t rendered = 0;
        for (const auto& e : fs::directory_iterator(Dir()))
            rendered += e.path().filename().string().rfind("sheet-", 0) == 0;
        EXPECT_EQ(rendered, printed);
    }
    r = RunBatch({"--time", kTime, "--rebuild-report", "--design-report", "report.png", file.string()}, Dir());
    EXPECT_EQ(r.exitCode, 0) << r.err;
    for (size_t sheet = 1; sheet <= printed; ++sheet) EXPECT_TRUE(fs::exists(Dir() / vx::Format("report-%zu.png", sheet)));
    EXPECT_FALSE(fs::exists(Dir() / vx::Format("report-%zu.png", printed + 1)));
    r = RunBatch({"--rebuild-report", "--design-report", "x.txt", file.string()}, Dir());
    EXPECT_EQ(r.exitCode, 5);
    EXPECT_TRUE(Has(r.err, "cannot print the design report: \"x.txt\": a report prints to a .pdf, .png or .svg file"))
        << r.err;

    // The same report in the recording device: titles, fonts and texts where they stand.
    auto s = docfix::NewProject();
    int sheets = 0;
    const std::string page1 = SheetDump(*s, 1, &sheets);
    EXPECT_EQ(sheets, 4);
    for (const char* line : {"text (185,-280) \"             VexaDesign Document\" font Arial -84 700",
                             "text (185,-470) \"Table of Contents\" font Arial -31 700",
                             "text (185,-559) \"1.0    Project Data\" font Arial -42 700",
                             "text (185,-664) \"1.1    Identification and Design Code\" font Arial -31 700",
                             "text (185,-748) \"  No data available \" font Courier New -28 500"})
        EXPECT_TRUE(Has(page1, std::string(line) + "\n")) << line << "\n" << page1;
    EXPECT_FALSE(Has(page1, "2.0    Material Types"));
    ExpectGolden(page1, "design-report-sheet-1.dump");
    const std::string page2 = SheetDump(*s, 2, nullptr);
    EXPECT_EQ(page2.rfind("text (185,-280) \"2.0    Material Types\" font Arial -42 700\n", 0), 0u) << page2;
    // Left out: the tendon parts, the detailed section parts, chapters 4 and 6.
    std::string all;
    for (int sheet = 1; sheet <= 4; ++sheet) all += SheetDump(*s, sheet, nullptr);
    for (const char* out : {"2.3    Tendon Steel", "3.4    Tendon", "4.0", "5.2    ", "5.4    ", "5.5    ", "5.6    ",
                            "6.0    ", "6.1    "})
        EXPECT_FALSE(Has(all, out)) << out;
    for (const char* in : {"3.0    Design Parameters", "5.1    Cross Section Properties", "5.3    Reinforcement"})
        EXPECT_TRUE(Has(all, in)) << in;
    EXPECT_EQ(SheetDump(*s, 5, nullptr), "");
}

TEST_F(DesignReportBatchTest, SavedSectionPlotPrintsWithItsCaption) {
    const fs::path doc = Dir() / "box.vmd";
    {
        auto s = docfix::NewProject();
        std::string text = kBox, messages;
        ASSERT_EQ(s->CommandConvert(&text, &messages, 0), 0) << messages;
        s->ReCalcAllKeySections(0);
        CDesignDoc& report = *s->GetDesignDocPtr();
        auto plots = std::make_unique<CDesignDocText>(5, 7);
        auto plot = std::make_unique<CDesignDocPlot>(3);
        plot->SetRefLineNo(1);
        plot->SetStationNo(100);
        plot->SetText("Box at 100");
        plots->AddPlot(std::move(plot));
        report.AddToContent(std::move(plots), 5, 7);
        ASSERT_EQ(s->SaveToFile(doc.string()), 1);
    }
    const auto r = RunBatch({"--time", kTime, "--open", doc.string(), "--design-report", "box.pdf"}, Dir());
    EXPECT_EQ(r.exitCode, 0) << r.err;
    EXPECT_FALSE(Has(r.err, "cannot")) << r.err;
    EXPECT_EQ(PdfPages(ReadAll(Dir() / "box.pdf")), 4u);
    if (PopplerInstalled()) {
        const std::string pdf = (Dir() / "box.pdf").string();
        EXPECT_EQ(
            std::system(("pdftoppm -r 20 -f 4 -l 4 -png '" + pdf + "' '" + (Dir() / "box").string() + "'").c_str()), 0);
    }

    auto opened = docfix::NewProject();
    std::string why;
    ASSERT_EQ(opened->ReadFromFile(doc.string(), &why), 1) << why;
    ASSERT_EQ(opened->GetDesignDocPtr()->GetContentList()->size(), 27u);
    int sheets = 0;
    const std::string page4 = SheetDump(*opened, 4, &sheets);
    EXPECT_EQ(sheets, 4);
    EXPECT_TRUE(Has(page4, "\"5.7    Cross Section Plots\" font Arial -31 700")) << page4;
    EXPECT_TRUE(Has(page4, "\"Fig.5.1    Box at 100\" font Courier New -28 500")) << page4;
    // The section inside the figure: its outline as polygons or lines besides the figure's frame.
    EXPECT_GT(std::count(page4.begin(), page4.end(), '\n'), 40) << page4;
    ExpectGolden(page4, "design-report-figure-sheet.dump");
}

}  // namespace
