// The reference-line groups of the converter: the merge of REFLINE with its questions answered by
// the test (a table of answers and outcomes, the change records, no question without REFLINE, a
// refused command that keeps its number), the geometry groups' refusals byte for byte (each
// changes nothing), and columns placed by hand beside a straight base line.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "frame_app/convert/tests/ConvertFixture.h"
#include "geometry/Axis.h"
#include "geometry/Coord.h"
#include "geometry/HorSegment.h"
#include "geometry/RefLine.h"
#include "geometry/VerSegment.h"
#include "model/Id.h"

namespace {

// Line 1 (type 1, "A") with a horizontal segment and an axis, and line 5 without geometry.
const char* const kTwoLines = "REFLINE, 1, 1, \"A\"\r\n"
                              "RFLHORI, 1, 1, 1, 0, 0, 0, 100, 100, 0\r\n"
                              "RFLAXIS, 1, 1, 0, \"A1\"\r\n"
                              "REFLINE, 5, 1, \"E\"\r\n";

const std::string kDeleteFive =
    "Reference Line  no.:      5   is about to be deleted. \r\nAll data for this reference line will be lost! \r\n"
    "Continue with deleting reference line?";
const std::string kRetypeOne =
    "Reference Line  no.:      1, type is about to be changed!\r\nYES: keep all data given for reference line.\r\n"
    "NO:  delete all data for this reference line.";

class ConvertRefLinesTest : public ConvertFixture {
protected:
    // Answers each question with the next of `answers` (Yes when they run out) and keeps it.
    void Answer(std::vector<int> answers) {
        m_answers = std::move(answers);
        vx::SetMessageBoxHandler([this](const std::string& text, const std::string& caption, unsigned style) {
            m_questions.push_back(text);
            EXPECT_EQ(caption, "Reference Line Input");
            EXPECT_EQ(style, vx::MB_YESNO | vx::MB_ICONQUESTION);
            const size_t i = m_questions.size() - 1;
            return i < m_answers.size() ? m_answers[i] : vx::IDYES;
        });
    }
    CRefLine* Line(int no) const { return m_model->GetRefLinePtr(no); }
    std::vector<int> m_answers;
    std::vector<std::string> m_questions;
};

TEST_F(ConvertRefLinesTest, MergeAsksBeforeItDeletesOrRetypes) {
    struct Row {
        int deleteAnswer, retypeAnswer;
        bool fiveStays;
        size_t oneSegments;  // line 1 keeps its data on Yes, starts empty on No
        std::vector<ConvertChange> changes;
    };
    const Row rows[] = {
        {vx::IDYES, vx::IDYES, false, 1, {{CID_REF_LINE, 5, 99}, {CID_REF_LINE, 1, 5}, {CID_REF_LINE, 2, 5}}},
        {vx::IDNO, vx::IDYES, true, 1, {{CID_REF_LINE, 1, 5}, {CID_REF_LINE, 2, 5}}},
        {vx::IDYES, vx::IDNO, false, 0, {{CID_REF_LINE, 5, 99}, {CID_REF_LINE, 1, 5}, {CID_REF_LINE, 2, 5}}},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.deleteAnswer * 10 + row.retypeAnswer);
        SetUp();
        ASSERT_EQ(Run(kTwoLines), 0) << m_messages;
        m_questions.clear();
        Answer({row.deleteAnswer, row.retypeAnswer});
        CFrameConvert converter;
        std::string text;
        EXPECT_EQ(
            vx::convert::ConvertOldCommands(*m_model, "REFLINE 1 2 Main\r\nREFLINE 2 3 Ramp\r\n", converter, text), 0);
        EXPECT_EQ(*converter.GetErrors(), "");
        EXPECT_EQ(m_questions, (std::vector<std::string>{kDeleteFive, kRetypeOne}));
        EXPECT_EQ(converter.ReportedChanges(), row.changes);

        EXPECT_EQ(Line(5) != nullptr, row.fiveStays);
        ASSERT_NE(Line(1), nullptr);
        EXPECT_EQ(Line(1)->GetType(), 2);
        EXPECT_EQ(Line(1)->GetName(), "Main");
        EXPECT_EQ(Line(1)->GetHorSegList()->size(), row.oneSegments);
        EXPECT_EQ(Line(1)->GetAxisList()->size(), row.oneSegments);
        ASSERT_NE(Line(2), nullptr);
        EXPECT_EQ(Line(2)->GetType(), 3);
        EXPECT_EQ(Line(2)->GetName(), "Ramp");
        EXPECT_NE(Line(0), nullptr);  // never offered
    }
}

// A line of the same type takes the new name without a question; one of the same name and type
// is left alone and not reported.
TEST_F(ConvertRefLinesTest, SameTypeRenamesWithoutAQuestion) {
    ASSERT_EQ(Run(kTwoLines), 0) << m_messages;
    Answer({});
    CFrameConvert converter;
    std::string text;
    vx::convert::ConvertOldCommands(*m_model, "REFLINE 1 1 Renamed\r\nREFLINE 5 1 E\r\n", converter, text);
    EXPECT_EQ(m_questions, std::vector<std::string>{});
    EXPECT_EQ(converter.ReportedChanges(), (std::vector<ConvertChange>{{CID_REF_LINE, 1, 5}}));
    EXPECT_EQ(Line(1)->GetName(), "Renamed");
    EXPECT_EQ(Line(1)->GetHorSegList()->size(), 1u);
}

// A text without REFLINE declares no lines, and a REFLINE refused after its number was read still
// names that line: neither offers a line for deletion, whatever the answer would be.
TEST_F(ConvertRefLinesTest, NoLineIsOfferedThatTheTextDidNotLeaveOut) {
    const struct {
        const char* old;
        const char* errors;
    } rows[] = {
        {"RFLAXIS 2 1 10.0 Second\r\n", ""},
        {"REFLINE 1 1 A\r\nREFLINE 5 7\r\n", "Reference Line  no.: 5 in REFLINE command no. 2 is of illegal type.\r\n"},
        {"REFLINE 1 1 A\r\nREFLINE 5 1 E\r\nREFLINE 5 1 Again\r\n",
         "Reference Line  no.: 5 in REFLINE command no. 3 is already defined. This command will not be executed.\r\n"},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.old);
        SetUp();
        ASSERT_EQ(Run(kTwoLines), 0) << m_messages;
        m_questions.clear();
        Answer({});
        Convert(row.old);
        EXPECT_EQ(m_errors, row.errors);
        EXPECT_EQ(m_questions, std::vector<std::string>{});
        EXPECT_NE(Line(1), nullptr);
        EXPECT_NE(Line(5), nullptr);
        EXPECT_EQ(Line(1)->GetHorSegList()->size(), 1u);
    }
}

// Each refusal byte for byte; the model is as the text without the refused command leaves it.
TEST_F(ConvertRefLinesTest, RefusalsSayWhyAndChangeNothing) {
    const char* const lines = "REFLINE, 1, 1, \"A\"\r\nREFLINE, 3, 1, \"C\"\r\n";
    const char* const withCoords = "RFLCOORD, 1, 1, 1, 0, 0, 0, 0\r\nRFLCOORD, 2, 1, 1, 100, 0, 0, 100\r\n";
    struct Row {
        std::string setUp;   // today's syntax, after the two lines
        std::string before;  // older syntax applied first, whose effect stays
        std::string old;
        std::string errors;
        std::string warnings;
    };
    const Row rows[] = {
        {withCoords, "", "RFLHORI 4 1 1 0 0 0 100 100 0 0 0 0\r\n",
         "Hor. Segment no. 4 in RFLHORI command no. 1 Geometry already defined by Coordinates.\r\n ", ""},
        {"", "RFLAXIS 2 1 125.0 Pier 2\r\n", "RFLAXIS 2 1 125.0 Pier 2\r\nRFLAXIS 2 1 125.0 Pier 2\r\n",
         "Axis no.: 2 in RFLAXIS command no. 2 is already defined. This command will not be executed. \r\n ", ""},
        {"", "", "RFLAXIS 0 1 10.0 A\r\n",
         "Axis no.: in RFLAXIS command no. 1 can't be zero. This command will not be executed.  \r\n", ""},
        {"", "", "RFLCOLUM 3 1 1 50 0 0 0 0\r\n",
         "Reference Line  no.: 3 in RFLCOLUM command no. 1 , must be type 2, i.e. vertical projection.\r\n ", ""},
        {"REFLINE, 4, 2, \"P\"\r\n", "", "RFLCOLUM 4 1 5 50 0 0 0 0\r\n",
         "Reference Line  no.: 1 in RFLCOLUM command no. 1 is not valid.\r\n ", ""},
        {"REFLINE, 4, 2, \"P\"\r\n", "", "RFLCOLUM 4 1 2 7 0 0 0 0\r\n",
         "Reference Line  no.: 1 in RFLCOLUM command no. 1 . Given axis is not defined.\r\n ", ""},
        {"RFLVERT, 1, 3, 1, 0, 5, 100, 5, 0\r\n", "", "RFLCOORD 1 3 1 0 0 0 0\r\n",
         "Coordinate no. 1 in RFLCOORD command no. 1 Geometry alredy defined by horizontal/vertical segm.\r\n ", ""},
        {"", "", "RFLHORI 1 9 1 0 0 0 100 100 0 0 0 0\r\n",
         "Reference Line  no.: 9 in RFLHORI command no. 1 is not valid .\r\n ", ""},
        // The merge offers lines 1 and 3 for deletion; the fixture's boxes answer OK, which keeps them.
        {"", "", "REFLINE 4 7\r\n", "Reference Line  no.: 4 in REFLINE command no. 1 is of illegal type.\r\n", ""},
        {"", "", "REFLINE 4\r\n", "REFLINE command no. 1 is not valid. \r\n ", ""},
        {"", "", "RFLHORI 2 1 1 0 0 0 100 100 0 0 0 0 7\r\n", "",
         "To many numbers. in RFLHORI command no. 1\r\n"},  // warned, and added (below)
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.old);
        SetUp();
        ASSERT_EQ(Run(lines + row.setUp), 0) << m_messages;
        if (!row.before.empty()) Convert(row.before);
        const std::string expected = testing::PrintToString(Describe(*m_model));
        SetUp();
        ASSERT_EQ(Run(lines + row.setUp), 0) << m_messages;
        EXPECT_EQ(Convert(row.old), row.errors.empty() && row.warnings.empty() ? 0 : 1);
        EXPECT_EQ(m_errors, row.errors);
        EXPECT_EQ(m_warnings, row.warnings);
        if (!row.errors.empty()) {
            EXPECT_EQ(testing::PrintToString(Describe(*m_model)), expected);
        }
    }
    // The warned segment of the last row is there.
    EXPECT_NE(Line(1)->GetHorSegmPtr(2), nullptr);
}

// A vertical segment its own validation refuses: the refusal, then the segment's own text.
TEST_F(ConvertRefLinesTest, InvalidSegmentIsIgnoredWithItsReason) {
    ASSERT_EQ(Run("REFLINE, 1, 1, \"A\"\r\n"), 0) << m_messages;
    const std::string before = testing::PrintToString(Describe(*m_model));
    auto probe = CVerSegment(1, Line(1), 1, 10, 5, 10, 5, 0);  // a segment of no length
    ASSERT_EQ(probe.CalculateAndValidate(), 0);
    std::string why;
    probe.GetValidateMessage(&why);
    Convert("RFLVERT 1 1 1 10 5 10 5 0\r\n");
    EXPECT_EQ(m_errors, "Ver. Segment no. 1 . Input values don't make sence. Segment is ignored.\r\n " + why);
    EXPECT_EQ(testing::PrintToString(Describe(*m_model)), before);
}

// Columns beside a straight base line 2 running in +X from (0, 0), Z 5 at station 0 to 10 at 100,
// with axis 3 at station 40; each checked by hand: e to the right of the line (Y - e), e tan(alpha)
// along it (X + that).
TEST_F(ConvertRefLinesTest, ColumnsStandBesideTheirBaseLine) {
    struct Row {
        const char* command;
        double x, y, bottom, top;
    };
    const Row rows[] = {
        {"RFLCOLUM 3 2 1 50 0 0 0 12.0", 50, 0, 12, 7.5},     // end 2 at the base line's Z
        {"RFLCOLUM 3 2 1 50 2 45 0 12.0", 52, -2, 12, 7.5},   // 2 across, 2 along
        {"RFLCOLUM 3 2 3 50 0.00001 45 20 1", 50, 0, 1, 20},  // too small an offset: none
        {"RFLCOLUM 3 2 4 3.7 0 0 20 1", 40, 0, 1, 20},        // at axis 3
        {"RFLCOLUM 3 2 2 3 -1 0 0 1", 40, 1, 1, 7},           // left of the line
        {"RFLCOLUM 3 2 3 50 2 0 12 2.5", 50, -2, 2.5, 12},    // 2 to the right, ends given
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.command);
        SetUp();
        ASSERT_EQ(Run("REFLINE, 2, 1, \"Base\"\r\nREFLINE, 3, 2, \"Pier\"\r\n"
                      "RFLHORI, 1, 2, 1, 0, 0, 0, 100, 100, 0\r\nRFLVERT, 1, 2, 1, 0, 5, 100, 10, 0\r\n"
                      "RFLAXIS, 3, 2, 40, \"Three\"\r\n"),
                  0)
            << m_messages;
        EXPECT_EQ(Convert(std::string(row.command) + "\r\n"), 0) << m_errors << m_warnings;
        const CRefLine* pier = Line(3);
        ASSERT_EQ(pier->GetCoordList()->size(), 2u);
        const CCoord* p1 = pier->GetCoordPtr(1);
        const CCoord* p2 = pier->GetCoordPtr(2);
        EXPECT_NEAR(p1->GetX(), row.x, 1e-9);
        EXPECT_NEAR(p1->GetY(), row.y, 1e-9);
        EXPECT_NEAR(p2->GetX(), row.x, 1e-9);
        EXPECT_NEAR(p2->GetY(), row.y, 1e-9);
        EXPECT_NEAR(p1->GetZ(), row.bottom, 1e-9);
        EXPECT_NEAR(p2->GetZ(), row.top, 1e-9);
        EXPECT_EQ(p1->GetStationNo(), p1->GetZ());  // a column's stations are its elevations
        EXPECT_EQ(p2->GetStationNo(), p2->GetZ());
        EXPECT_EQ(p1->GetType(), 1);
        EXPECT_EQ(p2->GetType(), 2);
        EXPECT_EQ(pier->GetColumn(), 1);
        EXPECT_EQ(pier->GetRefLineFromColumn(), 2);
        ASSERT_EQ(pier->GetAxisList()->size(), 2u);
        char name[40];
        std::snprintf(name, sizeof name, "%12s %5.2f", "Col. Elev.:", row.bottom);
        EXPECT_EQ(pier->GetAxisPtr(1)->GetName(), name);
        std::snprintf(name, sizeof name, "%12s %5.2f", "Col. Elev.:", row.top);
        EXPECT_EQ(pier->GetAxisPtr(2)->GetName(), name);
        EXPECT_EQ(pier->GetAxisPtr(1)->GetStationNo(), row.bottom);
        EXPECT_EQ(pier->GetAxisPtr(2)->GetStationNo(), row.top);
    }
    EXPECT_EQ(Line(3)->GetAxisPtr(1)->GetName(), " Col. Elev.:  2.50");
    EXPECT_EQ(Line(3)->GetAxisPtr(2)->GetName(), " Col. Elev.: 12.00");
}

}  // namespace
