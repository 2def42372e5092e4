// The listings of a run printed as one report: the viaduct's listing paginates onto 12 sheets (its
// two closing blank lines make no sheet of their own) and its sheets 1 and 12 draw the golden
// primitives (title block, lines) whatever fonts a machine has.
#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <iterator>
#include <string>

#include "model/Structure.h"
#include "platform/Clock.h"
#include "platform/DrawRecordDC.h"
#include "platform/ui/Print.h"
#include "reports/FrameDoc.h"
#include "reports/ListingReport.h"
#include "reports/VexaClassesDoc.h"
#include "tests/support/PrimitiveDump.h"
#include "tests/support/TestPaths.h"

namespace {

std::string ReadAll(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

// VEXA_WRITE_GOLDEN=1 writes the dumps anew (after a change of the drawing that is meant).
TEST(ListingReportTest, ViaductSheetsMatchTheGoldenDumps) {
    vx::SetClock([] { return vx::LocalTime{2026, 12, 14, 9, 5, 3}; });
    CStructure s(2);
    s.SetAppVersion("VexaFrame test");
    s.SetLoggTime(nullptr);
    vx::SetClock({});
    const std::string lst = ReadAll(VEXA_TEST_DATA + "/golden/viaduct-static.lst");
    ASSERT_FALSE(lst.empty());
    CFrameDoc report = MakeListingReport(s, {{"viaduct.lst", lst}});
    EXPECT_EQ(report.GetInclFrontPage(), 0);
    ASSERT_EQ(PaginateReport(report), 13);
    const CFrameDocText& block = *(*report.GetContentList())[0];
    EXPECT_EQ(block.GetTextArray().size(), 751u);
    // The thirteenth page, from the last break (730), holds the block's end.
    EXPECT_EQ(block.GetTextBreaks(), (std::vector<int>{59, 120, 181, 242, 303, 364, 425, 486, 547, 608, 669, 730}));
    EXPECT_EQ(block.GetTextArray()[749], "");
    EXPECT_EQ(block.GetTextArray()[750], "");
    CVexaClassesDoc layout(&s, &report);
    for (int sheet : {1, 13}) {
        SCOPED_TRACE(sheet);
        vx::CPrintInfo info;
        info.curPage = sheet;
        vx::CRecordDC dc(vx::DeviceKind::Printer, 600.0, 4961, 7016);
        layout.Print(&dc, &info);
        const std::string dump = vx::test::DumpPrimitives(dc);
        const std::string golden = VEXA_TEST_DATA + "/golden/viaduct-sheet-" + std::to_string(sheet) + ".dump";
        if (const char* w = std::getenv("VEXA_WRITE_GOLDEN"); w && std::string(w) == "1")
            std::ofstream(golden, std::ios::binary) << dump;
        EXPECT_EQ(dump, ReadAll(golden));
        EXPECT_NE(dump.find("\"Page:\\r\\nProject:\\r\\nDate:\\r\\nTime:\\r\\nResp.:\""), std::string::npos);
        EXPECT_NE(dump.find(vx::Format("\"%d\\r\\n0\\r\\n14/12-2026\\r\\n9:05\\r\\n\"", sheet)), std::string::npos)
            << dump.substr(0, 2000);
    }
}

}  // namespace
