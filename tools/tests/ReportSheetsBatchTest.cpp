// The printed reports of every example, read back from the PDF with pdftotext as a reader sees
// them: --print (the listings) and --rebuild-report --design-report print no sheet without content
// (a sheet holding only its title block counts as empty), and every figure is numbered by the
// chapter it stands in, one on from the figure before it in that chapter.
#include <gtest/gtest.h>

#include <unistd.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <regex>
#include <string>
#include <vector>

#include "tests/support/BatchRun.h"

namespace {

namespace fs = std::filesystem;
using vx::test::RunBatch;

const fs::path kExamples = fs::path(VEXA_TEST_DATA) / ".." / ".." / "examples";

bool PopplerInstalled() { return std::system("pdftotext -v > /dev/null 2>&1") == 0; }

// The text of each sheet of a PDF (pdftotext ends every sheet with a form feed).
std::vector<std::string> SheetTexts(const fs::path& pdf) {
    const fs::path txt = fs::path(pdf).replace_extension(".txt");
    const std::string command = "pdftotext -layout '" + pdf.string() + "' '" + txt.string() + "'";
    if (std::system(command.c_str()) != 0) return {};
    const std::string all = vx::test::ReadWholeFile(txt);
    std::vector<std::string> sheets;
    size_t at = 0;
    for (size_t ff; (ff = all.find('\f', at)) != std::string::npos; at = ff + 1) sheets.push_back(all.substr(at, ff - at));
    return sheets;
}

// A line of the title block the listing report prints on every sheet.
bool TitleBlockLine(const std::string& line) {
    static const std::regex block(R"(^\s*(VexaFrame \d+\s+)?(Page:|Project:|Date:|Time:|Resp\.:).*$)");
    return std::regex_match(line, block);
}

bool HasContent(const std::string& sheet) {
    size_t at = 0;
    while (at < sheet.size()) {
        size_t end = sheet.find('\n', at);
        if (end == std::string::npos) end = sheet.size();
        const std::string line = sheet.substr(at, end - at);
        if (line.find_first_not_of(" \t\r") != std::string::npos && !TitleBlockLine(line)) return true;
        at = end + 1;
    }
    return false;
}

// Each caption "Fig.C.N" stands under chapter heading "C.0" and N counts 1, 2, ... in it. The
// headings and captions are taken in reading order over all sheets.
void ExpectFiguresNumberedByChapter(const std::vector<std::string>& sheets) {
    static const std::regex heading(R"(^(\d+)\.0\s+\S)");
    static const std::regex caption(R"(^Fig\.(\d+)\.(\d+)\s)");
    int chapter = 0, expected = 1;
    for (size_t s = 0; s < sheets.size(); ++s) {
        size_t at = 0;
        while (at < sheets[s].size()) {
            size_t end = sheets[s].find('\n', at);
            if (end == std::string::npos) end = sheets[s].size();
            const std::string line = sheets[s].substr(at, end - at);
            at = end + 1;
            std::smatch m;
            // The table of contents lists the headings too: only a heading at a line's start with
            // no page number after it opens a chapter (contents lines end in their page number).
            if (std::regex_search(line, m, heading) && !std::regex_search(line, std::regex(R"(\s\d+\s*$)"))) {
                chapter = std::stoi(m[1]);
                expected = 1;
            } else if (std::regex_search(line, m, caption)) {
                EXPECT_EQ(std::stoi(m[1]), chapter) << "sheet " << s + 1 << ": " << line;
                EXPECT_EQ(std::stoi(m[2]), expected) << "sheet " << s + 1 << ": " << line;
                ++expected;
            }
        }
    }
}

class ReportSheetsBatch : public ::testing::Test {
protected:
    fs::path dir;
    void SetUp() override {
        const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
        dir = fs::temp_directory_path() / ("vexa-sheets-test-" + std::to_string(getpid()) + "-" + info->name());
        fs::remove_all(dir);
        fs::create_directories(dir);
    }
    void TearDown() override { fs::remove_all(dir); }
};

TEST_F(ReportSheetsBatch, EveryExamplePrintsNoEmptySheetAndNumbersFiguresByChapter) {
    if (!PopplerInstalled()) GTEST_SKIP() << "pdftotext (poppler-utils) is not installed";
    // The options and earlier files an example needs, as the README's table of examples says.
    const std::map<std::string, std::vector<std::string>> before = {
        {"design-rc-results.inp", {(kExamples / "design-rc-beam.inp").string()}},
    };
    const std::map<std::string, std::vector<std::string>> options = {
        {"sections-and-profile.inp", {"--codes", "105,201", "--dialog-file", (kExamples / "grade-profile.vyl").string()}},
    };
    const std::vector<std::string> nsEn = {"materials-and-design-parameters.inp", "parameter-and-model-listings.inp",
                                           "stirrups.inp", "design-rc-beam.inp", "design-rc-results.inp",
                                           "design-rc-shear.inp", "design-rc-column-torsion.inp", "capacity-chart.inp",
                                           "box-shear-torsion.inp", "beam-design.inp",
                                           "post-tensioned-design.inp"};
    int examples = 0, listingSheets = 0, reportSheets = 0, figures = 0;
    for (const auto& entry : fs::directory_iterator(kExamples)) {
        if (entry.path().extension() != ".inp") continue;
        const std::string name = entry.path().filename().string();
        SCOPED_TRACE(name);
        ++examples;
        const fs::path work = dir / entry.path().stem();
        fs::create_directories(work);
        std::vector<std::string> args = {"--time", "2026-12-14T09:05:03", "--doc", (work / "project.vmd").string()};
        if (std::find(nsEn.begin(), nsEn.end(), name) != nsEn.end()) args.insert(args.end(), {"--codes", "105,202"});
        if (options.count(name)) args.insert(args.end(), options.at(name).begin(), options.at(name).end());
        args.insert(args.end(), {"--print", "listings.pdf", "--rebuild-report", "--design-report", "report.pdf"});
        if (before.count(name)) args.insert(args.end(), before.at(name).begin(), before.at(name).end());
        args.push_back(entry.path().string());
        const auto r = RunBatch(args, work);
        EXPECT_LE(r.exitCode, 2) << r.err;
        for (const char* pdf : {"listings.pdf", "report.pdf"}) {
            if (!fs::exists(work / pdf)) continue;  // an example that writes no listing prints none
            SCOPED_TRACE(pdf);
            const std::vector<std::string> sheets = SheetTexts(work / pdf);
            ASSERT_FALSE(sheets.empty());
            for (size_t s = 0; s < sheets.size(); ++s)
                EXPECT_TRUE(HasContent(sheets[s])) << "sheet " << s + 1 << " of " << sheets.size() << ":\n" << sheets[s];
            ExpectFiguresNumberedByChapter(sheets);
            (std::string(pdf) == "report.pdf" ? reportSheets : listingSheets) += static_cast<int>(sheets.size());
            for (const std::string& sheet : sheets)
                for (size_t at = 0; (at = sheet.find("\nFig.", at)) != std::string::npos; ++at) ++figures;
        }
    }
    EXPECT_GT(examples, 30);
    EXPECT_GT(listingSheets, examples);
    EXPECT_GT(reportSheets, 3 * examples);
    EXPECT_GE(figures, 3);  // the capacity charts' of capacity-chart.inp, beam-design.inp and post-tensioned-design.inp
}

// The combination tracer's percentages of an ordinary combination are the shares of its first
// force, PL (fac*PL, Shear L), and their head says so: checked on the sum check of a simple beam
// of 10 m with a sideways point load of 40 kN at 7.5 m (factor 1.5) and a sideways load of 4 kN/m
// (factor 1.0), where the shares of PL and of the sideways moment MN differ. At x = 2.5 m by hand:
// PL 1.5 * 40 * 2.5 / 10 = 15 and 4 * (5 - 2.5) = 10 kN, shares 60 % and 40 %; MN 15 * 2.5 = 37.5
// and 20 * 2.5 - 4 * 2.5^2 / 2 = 37.5 kNm, shares 50 % each. Rows are read by their columns.
TEST_F(ReportSheetsBatch, TracerSharesOfAnOrdinaryCombinationAreOfItsFirstForce) {
    std::ofstream(dir / "sideways.inp", std::ios::binary)
        << vx::test::ReadWholeFile(kExamples / "simple-beam-solve.inp") << "\r\n"
        << "LOAD, 3, 8, 8, 1, 4, 2, -40, 0.5, 0, 0, \"Sideways point load\"\r\n"
           "LOAD, 4, 1, 10, 1, 3, 2, -4, 0, 0, 0, \"Sideways load\"\r\n"
           "ORDCOMB, 20, ULS, LC, 1, 1.35, 3, 1.5, 4, 1.0, \"ULS dead and sideways\"\r\n"
           "SOLVE, STATIC\r\n"
           "CALCCOMB, ALL\r\n"
           "OUTPUT, ANRES, 10, 2, 3, 3, 20, 20, 0, 0, 0, 0, \"sideways.lst\"\r\n";
    const auto r = RunBatch({"--time", "2026-12-14T09:05:03", (dir / "sideways.inp").string()}, dir);
    ASSERT_EQ(r.exitCode, 0) << r.err;
    const std::string lst = vx::test::ReadWholeFile(dir / "sideways.lst");
    const size_t block = lst.find("(X/L)    : 0.500");
    ASSERT_NE(block, std::string::npos) << lst;
    const size_t head = lst.find("  No.: Name:", block);
    ASSERT_NE(head, std::string::npos);
    EXPECT_EQ(lst.substr(head + 36 + 65, 9), "  % of PL");
    const size_t rule = lst.find("-----\r\n", head);
    ASSERT_NE(rule, std::string::npos);
    // Rows: number (6), name (20), factor (7), six forces of 11 characters, then the share.
    std::map<int, std::vector<double>> rows;  // load case: PL, MN, share
    for (size_t at = lst.find('\n', rule) + 1; lst.compare(at, 5, "-----") != 0;) {
        const size_t end = lst.find('\n', at);
        const std::string row = lst.substr(at, end - at);
        at = end + 1;
        ASSERT_GT(row.size(), 36u + 66u) << row;
        rows[std::stoi(row.substr(0, 6))] = {std::stod(row.substr(36, 11)), std::stod(row.substr(36 + 5 * 11, 11)),
                                             std::stod(row.substr(36 + 6 * 11))};
    }
    ASSERT_EQ(rows.size(), 3u) << lst;  // the dead load too, with no share of a sideways force
    const struct {
        int lc;
        double pl, mn, share;
    } hand[] = {{1, 0.0, 0.0, 0.0}, {3, 15.0, 37.5, 60.0}, {4, 10.0, 37.5, 40.0}};
    for (const auto& h : hand) {
        SCOPED_TRACE(h.lc);
        EXPECT_NEAR(rows[h.lc][0], h.pl, 0.05);
        EXPECT_NEAR(rows[h.lc][1], h.mn, 0.05);
        EXPECT_NEAR(rows[h.lc][2], h.share, 0.05);
    }
}

}  // namespace
