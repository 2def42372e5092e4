// The text form of the frame view settings: what Write gives, that Read gives back the record it
// was written from, what a hand-written file sets, and which lines are refused (naming the line
// and leaving the record as it was).
#include <gtest/gtest.h>

#include <string>

#include "model/FrameDrawAtt.h"
#include "platform/TextFile.h"

namespace {

// Fills view records through their setters, turns them into text with Write and back with Read,
// and compares mostly the texts, since the written form shows scalars, tables and plot lists
// together. HasLine finds one whole line in such a text, and Fill supplies a record of awkward
// values for the round trip. Read starts from the defaults, not from what the record held, and
// either takes the whole text or leaves the record untouched and explains why.
bool HasLine(const std::string& text, const std::string& line) {
    // The "\r\n" put in front lets the first line match too, and the breaks on both sides stop
    // "Scaling = 1" from matching inside "Scaling = 10".
    return ("\r\n" + text).find("\r\n" + line + "\r\n") != std::string::npos;
}

TEST(FrameDrawAttText, WritesOneLinePerSettingInHeaderOrder) {
    const std::string text = CFrameDrawAtt().Write();
    const auto lines = vx::SplitLines(text);
    ASSERT_FALSE(lines.empty());
    EXPECT_EQ(lines.front(), "Rect = 0 0 0 0");
    EXPECT_EQ(lines.back(), "MaxWindFactTabl = -1 -1 -1 -1 -1 -1 -1 -1 -1 -1");
    // Every line ends with "\r\n", none is doubled.
    EXPECT_EQ(text.size() - text.find_last_not_of("\r\n"), 3u);
    // The search steps on by 2 to pass the pair just found. The last entry of lines is a setting,
    // so SplitLines adds no empty entry after the final break, and the two counts must agree.
    size_t crlf = 0;
    for (size_t p = text.find("\r\n"); p != std::string::npos; p = text.find("\r\n", p + 2)) ++crlf;
    EXPECT_EQ(crlf, lines.size());
    for (const char* line :
         {"Rotation = 0 0 0", "RotationMatrix = 1 0 0 0 1 0 0 0 1", "SelectionNo = 0", "ModelNo = 0", "ShowElemNo = 0",
          "MapMode = 2", "Scaling = 1", "DesResURFac = 0.9", "DisplPlotFac = 10", "DrawDiagramType = 0",
          "SecForType = 0 0 0 1 0 0 1 0 0 1 0 0", "DesResType = 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0",
          "MaxLoadTabl = -1 -1 -1 -1"})
        EXPECT_TRUE(HasLine(text, line)) << line;
    EXPECT_LT(text.find("ShowElemNo ="), text.find("SecForType ="));
    EXPECT_EQ(text.find("ToPlot"), std::string::npos) << "empty lists write nothing";
}

// A record with no default left where it matters: odd reals, the tables and every plot list.
void Fill(CFrameDrawAtt& att) {
    const int rect[4] = {-5, 2, 800, 450};
    att.SetRect(rect);
    const double angles[3] = {30.0, 0.0, 45.0};
    att.SetRotation(angles);
    // -1/3 needs 16 digits, 1e-300 and 2e300 need exponents, and -0.0 must keep its sign, which
    // shows in the text as "-0".
    const double m[3][3] = {{0.1, 0.2, 0.3}, {-1.0 / 3.0, 1e-300, 2e300}, {0.0, -0.0, 1.0}};
    att.SetRotationMatrix(m);
    att.SetSelection(4);
    // The horizontal scroll expected in the text, 0.30000000000000004, is what 0.1 times this
    // extent gives in double arithmetic, so the extent is set before the scroll values.
    att.SetDrawExt(3.0);
    att.SetHorScroll(0.1, 0);  // 0.30000000000000004
    att.SetVertScroll(-2.0, 0);
    att.SetScaling(0.1 + 0.2);
    att.SetShowElemNo(1);
    // The lowest int is written as a subtraction because 2147483648 does not fit an int as a
    // literal.
    att.SetModelNo(-2147483647 - 1);
    att.SetDesResURFac(0.875);
    att.SetSecForType(0, 1);
    att.SetDesResType(23, 41);
    att.SetMaxLoad(1, 12.5);
    att.SetMaxMass(5, 7.0);
    // Index bases differ between the setters: 10 addresses the last of ten wind factors, while
    // SetSecForType above takes index 0.
    att.SetMaxWindFact(10, 0.001);
    att.AddLoadToPlot(3);
    att.AddLCombResToPlot(2);
    att.AddLCombResToPlot(300041);
    att.AddLCDesResToPlot(4);
    att.AddRefLinesToPlot(1, 0.0, 100.0);
    att.AddTendonToPlot(1);
    att.AddEigenModeToPlot(0, 2, 7.854);
    att.AddBucklingModeToPlot(0, 1, 2.5);
    att.AddTrafPosToPlot(20, 1, 3, 0.5, 4);
}

TEST(FrameDrawAttText, ReadGivesBackTheRecordWritten) {
    CFrameDrawAtt defaults, filled;
    Fill(filled);
    for (const CFrameDrawAtt* source : {&defaults, &filled}) {
        const std::string text = source->Write();
        CFrameDrawAtt read;
        read.SetShowNodeNo(1);  // reading starts from the defaults
        read.AddTendonToPlot(9);
        std::string why;
        ASSERT_TRUE(read.Read(text, &why)) << why;
        EXPECT_EQ(read.Write(), text);
    }
    // Equal texts after a round trip would not reveal digits that Write itself had dropped, so the
    // written lines are checked literally as well.
    const std::string text = filled.Write();
    for (const char* line :
         {"Scaling = 0.30000000000000004", "HorScroll = 0.30000000000000004",
          "RotationMatrix = 0.1 0.2 0.3 -0.3333333333333333 1e-300 2e+300 0 -0 1", "ModelNo = -2147483648",
          "LCombResToPlot = 2", "LCombResToPlot = 300041", "RefLinesToPlot = 1 0 100", "EigenModeToPlot = 0 2 7.854",
          "BucklingModeToPlot = 0 1 2.5", "TrafPosToPlot = 20 1 3 0.5 4", "LCDesResToPlot = 4"})
        EXPECT_TRUE(HasLine(text, line)) << line;
    CFrameDrawAtt read;
    ASSERT_TRUE(read.Read(text));
    // Compared exactly and not with a tolerance: 0.1 + 0.2 differs from 0.3 in the last bit, and
    // Read must restore that bit.
    EXPECT_EQ(read.GetScaling(), 0.1 + 0.2);
    EXPECT_EQ(read.GetHorScroll(), filled.GetHorScroll());
    EXPECT_EQ(read.GetMaxWindFact(10), 0.001);
    ASSERT_EQ(read.GetLCombResToPlotList()->size(), 2u);
    EXPECT_EQ(read.GetLCombResToPlotList()->back()->GetLoadcaseNo(), 300041);
}

TEST(FrameDrawAttText, HandWrittenFileSetsExactlyItsLines) {
    // Mixes "\n" with "\r\n", leaves out the spaces around "=", adds a trailing "!" comment and a
    // blank line, and ends without a line break; Read must accept these forms.
    const std::string file = "! view of the deck\n"
                             "ShowElemNo = 1\r\n"
                             "  Rotation=30 0   45  ! from the side\n"
                             "\n"
                             "LCombResToPlot = 2\n"
                             "LCombResToPlot = 3\n"
                             "RefLinesToPlot = 1 0 100";
    CFrameDrawAtt read;
    std::string why;
    ASSERT_TRUE(read.Read(file, &why)) << why;
    CFrameDrawAtt expected;
    expected.SetShowElemNo(1);
    const double angles[3] = {30.0, 0.0, 45.0};
    expected.SetRotation(angles);
    expected.AddLCombResToPlot(2);
    expected.AddLCombResToPlot(3);
    expected.AddRefLinesToPlot(1, 0.0, 100.0);
    EXPECT_EQ(read.Write(), expected.Write());
}

TEST(FrameDrawAttText, RefusedLinesNameTheirLineAndChangeNothing) {
    struct Row {
        const char* line;
        const char* why;
    };
    const Row rows[] = {
        {"ShowElemNum = 1", "Line 3: unknown setting \"ShowElemNum\"; the nearest known: ShowElemNo"},
        {"showelemno = 1", "Line 3: unknown setting \"showelemno\"; the nearest known: ShowElemNo"},
        {"Rotatoin = 0 0 90", "Line 3: unknown setting \"Rotatoin\"; the nearest known: Rotation"},
        {"Rotation = 30 0", "Line 3: \"Rotation\": 2 values where it takes 3"},
        {"Rotation = 30 0 45 0", "Line 3: \"Rotation\": 4 values where it takes 3"},
        {"Scaling = nan", "Line 3: \"Scaling\": \"nan\" is not a finite number"},
        {"Scaling = -inf", "Line 3: \"Scaling\": \"-inf\" is not a finite number"},
        {"Scaling = 1,5", "Line 3: \"Scaling\": \"1,5\" is not a number"},
        {"ShowElemNo = 1.5", "Line 3: \"ShowElemNo\": \"1.5\" is not a whole number"},
        {"EigenModeToPlot = 0", "Line 3: \"EigenModeToPlot\": 1 value where it takes 3"},
        {"ModelNo = 3000000000", "Line 3: \"ModelNo\": 3000000000 lies beyond the range of a whole number"},
        {"ModelNo = -2147483649", "Line 3: \"ModelNo\": -2147483649 lies beyond the range of a whole number"},
        {"ShowElemNo 1", "Line 3: \"ShowElemNo 1\" has no \"=\""},
        {"ShowElemNo =", "Line 3: \"ShowElemNo\": 0 values where it takes 1"},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.line);
        CFrameDrawAtt att;
        att.SetShowNodeNo(1);
        att.AddTendonToPlot(5);
        const std::string before = att.Write();
        std::string why;
        // ShowLoad = 1 comes before the refused line, so a Read that applied lines as it went
        // would leave it set, and the comparison with the earlier text would fail.
        EXPECT_FALSE(att.Read(std::string("ShowLoad = 1\n! a comment\n") + r.line + "\nShowMass = 1\n", &why));
        EXPECT_EQ(why, r.why);
        EXPECT_EQ(att.Write(), before);
    }
}

}  // namespace
