// Listing 410: a longitudinal-profile file chosen in the open-file dialog (answered here by a test
// handler), its points with their tangents and curves, the vertical segments made from them and
// the curved against the grade-line elevation every 10 m.
//
// The file of three points (0, 100), (100, 110) and (200, 100) with a crest radius of 500 m at the
// middle one: grades of +/-0.1 give angles of atan 0.1 = 0.0997 rad, a tangent length of
// 500 tan(0.0997) = 50.0 m measured along the grade, so the curve starts at 100 - 50 cos(0.0997) =
// 50.248 and ends at 149.752, both at 105.025.
#include <filesystem>
#include <fstream>
#include <unistd.h>

#include "platform/FileDialog.h"
#include "reports/tests/ListingFixture.h"

namespace {

namespace fs = std::filesystem;

class ListProfileFileTest : public ListingFixture {
protected:
    void SetUp() override {
        ListingFixture::SetUp();
        m_file = fs::temp_directory_path() / ("vexa-profile-" + std::to_string(::getpid()) + ".vyl");
        vx::SetOpenFileHandler([this](const vx::OpenFileRequest& request, std::string& path) {
            m_asked = request;
            path = m_file.string();
            return true;
        });
    }
    void TearDown() override {
        vx::SetOpenFileHandler({});
        fs::remove(m_file);
        ListingFixture::TearDown();
    }
    std::vector<std::string> Run(const std::string& content) {
        std::ofstream(m_file, std::ios::binary) << content;
        std::string text = "header";
        EXPECT_EQ(m_server.MakeVYLPListing(text, 1), 1);
        return Lines(text);
    }
    // The rows after a heading line, up to the next empty line.
    static std::vector<std::string> After(const std::vector<std::string>& lines, const std::string& heading) {
        std::vector<std::string> out;
        bool in = false;
        for (const std::string& l : lines) {
            if (in && l.empty()) break;
            if (in) out.push_back(l);
            if (l == heading) in = true;
        }
        return out;
    }
    static bool Has(const std::vector<std::string>& lines, const std::string& line) {
        for (const std::string& l : lines)
            if (l == line) return true;
        return false;
    }

    fs::path m_file;
    vx::OpenFileRequest m_asked;
};

const char* const kPointsHead = "         Station         Z    Radius   PrevAng   NextAng    SumAng    X-dist    "
                                "S-prev    Z-Prev    S-next     Znext";
const char* const kCrest = "    2:   100.000   110.000  -500.000     0.100    -0.100     0.199    50.000    50.248   "
                           "105.025   149.752   105.025";

}  // namespace

TEST_F(ListProfileFileTest, CrestBetweenTwoGrades) {
    const auto lines = Run("0, 100, 0\n100, 110, 500\n200, 100, 0\n");
    EXPECT_EQ(m_asked.defaultExtension, "vyl");
    EXPECT_EQ(m_asked.filter, " VYLP files (*.vyl)|*.vyl| All files (*.*)|*.*||");
    ASSERT_GE(lines.size(), 8u);
    EXPECT_EQ(lines[0], "Listing of VYLP file:");  // the text given is replaced
    EXPECT_EQ(lines[1], std::string(27, '-'));
    EXPECT_EQ(lines[3], "File name:  " + m_file.string());
    EXPECT_EQ(After(lines, "Input read:"), (std::vector<std::string>{"0, 100, 0", "100, 110, 500", "200, 100, 0"}));
    const std::string zeros = "     0.000     0.000     0.000     0.000     0.000     0.000     0.000     0.000";
    EXPECT_EQ(After(lines, "Points read:"),
              (std::vector<std::string>{kPointsHead, "    1:     0.000   100.000     0.000" + zeros, kCrest,
                                        "    3:   200.000   100.000     0.000" + zeros}));
    for (const char* segment : {"    1    1       0.000     100.000      50.248     105.025       0.000",
                                "    2    2      50.248     105.025     149.752     105.025    -500.000",
                                "    3    1     149.752     105.025     200.000     100.000       0.000"}) {
        SCOPED_TRACE(segment);
        EXPECT_TRUE(Has(lines, segment));
    }
    // Every 10 m from 0 to 190: the end station has no row. On the grades the curve is the grade;
    // in the curve it lies below it.
    std::vector<std::string> table;
    for (const std::string& l : lines)
        if (l.size() == 39 && l[9] == ' ') table.push_back(l);
    ASSERT_EQ(table.size(), 20u);
    EXPECT_EQ(table.front(), "    0.000   100.000   100.000     0.000");
    EXPECT_EQ(table[6], "   60.000   106.000   105.904    -0.096");
    EXPECT_EQ(table[10], "  100.000   110.000   107.506    -2.494");
    EXPECT_EQ(table[15], "  150.000   105.000   105.000     0.000");
    EXPECT_EQ(table.back().substr(0, 9), "  190.000");
    EXPECT_EQ(lines.back(), table.back());
}

TEST_F(ListProfileFileTest, CancelAndUnreadableFile) {
    vx::SetOpenFileHandler({});  // headless: the dialog is cancelled
    std::string text = "header";
    EXPECT_EQ(m_server.MakeVYLPListing(text, 1), 1);
    EXPECT_EQ(text, "");
    vx::SetOpenFileHandler([](const vx::OpenFileRequest&, std::string& path) {
        path = "/nonexistent/profile.vyl";
        return true;
    });
    text = "header";
    EXPECT_EQ(m_server.MakeVYLPListing(text, 1), 0);
    EXPECT_EQ(text, "header");
    // Through the dispatcher as OUTPUT asks for it.
    EXPECT_EQ(m_server.MakeListing(410, text), 0);
}

TEST_F(ListProfileFileTest, LinesThatGiveNoPointOrEndTheListing) {
    struct Row {
        const char* what;
        const char* file;
        std::vector<std::string> points;  // the rows under "Points read:" after its head
        const char* last;                 // the listing's last line, or null
    };
    const std::string zeros = "     0.000     0.000     0.000     0.000     0.000     0.000     0.000     0.000";
    const Row rows[] = {
        {"blank and comment lines give no point",
         "0, 100, 0\n\n! a remark\n100, 110, 500\n   \n200, 100, 0 % end\n",
         {kPointsHead, "    1:     0.000   100.000     0.000" + zeros, kCrest,
          "    3:   200.000   100.000     0.000" + zeros},
         nullptr},
        {"a short line takes the values before it",
         "0, 100\n100, 110, 500\n200, 100, 0\n",
         {kPointsHead, "    1:     0.000   100.000     0.000" + zeros, kCrest,
          "    3:   200.000   100.000     0.000" + zeros},
         nullptr},
        {"a line that is not numbers gives no point",
         "0, 100, 0\n50, 10 20 \"x, 0\n100, 110, 500\n200, 100, 0\n",
         {kPointsHead, "    1:     0.000   100.000     0.000" + zeros, kCrest,
          "    3:   200.000   100.000     0.000" + zeros},
         nullptr},
        {"a station that does not increase",
         "0, 100, 0\n100, 110, 500\n100, 100, 0\n",
         {},
         "Station must increase: line 3"},
        {"a station out of range", "0, 100, 0\n1e9, 110, 500\n", {}, "Value out of range: line 2"},
        {"one point",
         "0, 100, 0\n",
         {kPointsHead, "    1:     0.000   100.000     0.000" + zeros},
         "    1:     0.000   100.000     0.000     0.000     0.000     0.000     0.000     0.000     0.000     0.000   "
         "  0.000"},
        {"no point", "! nothing\n", {kPointsHead}, kPointsHead},
        {"two points: one straight, the end station without a row",
         "0, 10, 0\n25, 12.5, 0\n",
         {kPointsHead, "    1:     0.000    10.000     0.000" + zeros, "    2:    25.000    12.500     0.000" + zeros},
         "   20.000    12.000    12.000     0.000"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.what);
        const auto lines = Run(row.file);
        EXPECT_EQ(After(lines, "Points read:"), row.points);
        if (row.last) {
            EXPECT_EQ(lines.back(), row.last);
        }
        // Every line of the file is echoed, whatever it gave.
        std::string echo;
        for (const char* c = row.file; *c; ++c) echo += *c == '\n' ? std::string("\r\n") : std::string(1, *c);
        std::string all;
        for (const std::string& l : lines) all += l + "\r\n";
        EXPECT_NE(all.find("Input read:\r\n" + echo), std::string::npos);
    }
    const auto two = Run("0, 10, 0\n25, 12.5, 0\n");
    EXPECT_TRUE(Has(two, "    1    1       0.000      10.000      25.000      12.500       0.000"));
    EXPECT_FALSE(Has(two, "    2    1       0.000      10.000      25.000      12.500       0.000"));
}
