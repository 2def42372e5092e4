// Key sections along a reference line: look-ups by station, interpolated sections, temporary
// drawing sections.
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "geometry/HorSegment.h"
#include "geometry/KeySection.h"
#include "geometry/RefLine.h"
#include "geometry/SectPoint.h"
#include "platform/MessageBox.h"

namespace {

// Checks how a reference line finds, interpolates and temporarily adds key sections, using lines
// built in memory. The sections differ mainly in station and in parameter 5, so an interpolated
// section can be judged by one number read back through Param5, while Stations shows the order and
// content of the line's list. BoxRecorder swaps in its own message box handler for as long as it
// lives and puts the old one back when it goes out of scope. It therefore has to be constructed
// before the call whose messages are to be collected.
class BoxRecorder {
public:
    BoxRecorder()
    {
        m_old = vx::SetMessageBoxHandler([this](const std::string& text, const std::string&, unsigned) {
            texts.push_back(text);
            return vx::IDOK;
        });
    }
    ~BoxRecorder() { vx::SetMessageBoxHandler(m_old); }
    std::vector<std::string> texts;

private:
    vx::MessageBoxHandler m_old;
};

std::unique_ptr<CKeySection> Section(int line, double station, double p5, int points = 0)
{
    auto k = std::make_unique<CKeySection>();
    k->SetStationNo(station);
    k->SetRefLineNo(line);
    double p[CKeySection::kParamCount] = {};
    p[5] = p5;
    k->SetParam(p);
    for (int i = 0; i < points; ++i)
        k->GetSectPointList()->push_back(std::make_unique<CSectPoint>(i + 1.0, 1, i * 0.1, 0.0));
    return k;
}

double Param5(const CKeySection& k)
{
    double p[CKeySection::kParamCount];
    k.GetParamArray(p);
    return p[5];
}

std::vector<double> Stations(const CRefLine& line)
{
    std::vector<double> st;
    for (const auto& k : *line.GetKeySectionList())
        st.push_back(k->GetStationNo());
    return st;
}

TEST(RefLineSections, LookUpByRoundedStation)
{
    CRefLine line(1, "", 1);
    line.AddKeySection(Section(1, 12.345, 0));
    // The look-up compares stations rounded to three decimals: 12.3449999 becomes 12.345 and is
    // found, while 12.3444 becomes 12.344 and is not.
    EXPECT_NE(line.GetKeySectionPtr(12.3449999), nullptr);
    EXPECT_EQ(line.GetKeySectionPtr(12.3444), nullptr);
}

TEST(RefLineSections, GoverningSection)
{
    CRefLine line(1, "", 1);
    line.AddKeySection(Section(1, 10, 0));
    line.AddKeySection(Section(1, 20, 0));
    ASSERT_NE(line.GetKeySectionFor(15), nullptr);
    EXPECT_EQ(line.GetKeySectionFor(15)->GetStationNo(), 10);
    EXPECT_EQ(line.GetKeySectionFor(5), nullptr);
    // Line number 0 follows a stricter rule: a section does not govern the stations after it.
    // Station 14 gets nothing although a section stands at 10, and 15.0001 finds the one at 15
    // only because it is less than a millimetre away.
    CRefLine zero(0, "", 1);
    zero.AddKeySection(Section(0, 10, 0));
    zero.AddKeySection(Section(0, 15, 0));
    EXPECT_EQ(zero.GetKeySectionFor(14), nullptr);
    ASSERT_NE(zero.GetKeySectionFor(15.0001), nullptr);
    EXPECT_EQ(zero.GetKeySectionFor(15.0001)->GetStationNo(), 15);
}

TEST(RefLineSections, InterpolatedParameters)
{
    BoxRecorder boxes;
    CRefLine line(1, "", 1);
    line.AddKeySection(Section(1, 10, 5));
    line.AddKeySection(Section(1, 20, 7));
    // With t as the share of the interval, station 15 gives t = 0.5 and 5 + 0.5 * 2 = 6. In the
    // last row the new section carries the rounded station 12.346, but its parameter comes from
    // the unrounded one: t = 0.23456 gives 5.46912, where 12.346 would give 5.4692.
    struct Row { double s, station, p5; } rows[] = {
        {15, 15, 6},
        {10.0004, 10, 5},  // within a millimetre: a copy of the section, with its own station
        {25, 25, 7},       // beyond the last: the last one is its own partner (t = 1)
        {12.3456, 12.346, 5 + 2 * 0.23456},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.s);
        std::unique_ptr<CKeySection> k = line.CreateSectionAt(r.s, nullptr, 2);
        ASSERT_NE(k, nullptr);
        EXPECT_DOUBLE_EQ(k->GetStationNo(), r.station);
        EXPECT_NEAR(Param5(*k), r.p5, 1e-12);
        EXPECT_EQ(k->GetTemporaryFlag(), 0);
    }
    EXPECT_EQ(line.CreateSectionAt(5, nullptr, 2), nullptr);  // before every section
    CKeySection stranger;
    // A section that does not belong to the line is refused, even though station 15 could be
    // interpolated without it.
    EXPECT_EQ(line.CreateSectionAt(15, &stranger, 2), nullptr);
    EXPECT_EQ(line.GetKeySectionList()->size(), 2u);  // nothing was added to the line
}

TEST(RefLineSections, LineZeroOnlyCopiesASectionStandingThere)
{
    CRefLine zero(0, "", 1);
    zero.AddKeySection(Section(0, 10, 5));
    zero.AddKeySection(Section(0, 20, 7));
    EXPECT_EQ(zero.CreateSectionAt(15, nullptr, 2), nullptr);
    std::unique_ptr<CKeySection> k = zero.CreateSectionAt(20, nullptr, 2);
    ASSERT_NE(k, nullptr);
    EXPECT_EQ(Param5(*k), 7);
}

TEST(RefLineSections, DifferentPointCountsAreRefusedWithAMessage)
{
    BoxRecorder boxes;
    CRefLine line(1, "", 1);
    // Sections with 12 and 14 points have no one-to-one match between their points, so no section
    // is made. The caller gets null and exactly one message naming both neighbours.
    line.AddKeySection(Section(1, 10, 5, 12));
    line.AddKeySection(Section(1, 20, 7, 14));
    EXPECT_EQ(line.CreateSectionAt(15, nullptr, 2), nullptr);
    ASSERT_EQ(boxes.texts.size(), 1u);
    EXPECT_EQ(boxes.texts[0], "Creating cross section failed!\r\n"
                              "Unable to interpolate between:\r\n"
                              "Refline: 1 station:       10.000, 12 section points.\r\n"
                              "Refline: 1 station:       20.000, 14 section points.\r\n");
}

TEST(RefLineSections, TemporarySectionsEvery5m)
{
    BoxRecorder boxes;
    CRefLine line(1, "", 1);
    line.AddKeySection(Section(1, 0, 0));
    line.AddKeySection(Section(1, 22, 22));
    line.AddKeySection(Section(1, 31.9, 0));
    EXPECT_EQ(line.CreateTempSections(nullptr, nullptr), 1);
    // The 22 m interval takes four whole fives, so it is cut in four equal parts of 5.5 m rather
    // than into 5 m steps with a remainder. The interval from 22 to 31.9 stays whole.
    EXPECT_EQ(Stations(line), (std::vector<double>{0, 5.5, 11, 16.5, 22, 31.9}));  // none over 9.9 m
    for (const auto& k : *line.GetKeySectionList())
        EXPECT_EQ(k->GetTemporaryFlag(), k->GetStationNo() == 0 || k->GetStationNo() == 22 ||
                                                 k->GetStationNo() == 31.9
                                             ? 0
                                             : 1);
    // A section governs a station only when it is permanent.
    std::unique_ptr<CKeySection> k = line.CreateSectionAt(12, nullptr, 2);
    ASSERT_NE(k, nullptr);
    // Parameter 5 grows by 1 per metre between the permanent sections at 0 and 22, so t = 12 / 22
    // gives 12.
    EXPECT_NEAR(Param5(*k), 12, 1e-12);

    line.DeleteTempSections((*line.GetKeySectionList())[0].get());
    EXPECT_EQ(Stations(line), (std::vector<double>{0, 22, 31.9}));
}

// Every temporary section of an interval is interpolated between the two permanent sections,
// also where the stations are rounded (16 m in three parts).
TEST(RefLineSections, TemporarySectionsInterpolateBetweenTheirPermanentNeighbours)
{
    BoxRecorder boxes;
    CRefLine line(1, "", 1);
    line.AddKeySection(Section(1, 0, 0));
    line.AddKeySection(Section(1, 16, 16));
    ASSERT_EQ(line.CreateTempSections(nullptr, nullptr), 1);
    // The stations are rounded to millimetres, the parameters are not: 16 / 3 is stored as station
    // 5.333 but interpolated as 5.33333..., and the tolerance of 1e-12 would expose a value taken
    // from the rounded station.
    ASSERT_EQ(Stations(line), (std::vector<double>{0, 5.333, 10.667, 16}));
    EXPECT_NEAR(Param5(*(*line.GetKeySectionList())[1]), 16.0 / 3, 1e-12);
    EXPECT_NEAR(Param5(*(*line.GetKeySectionList())[2]), 32.0 / 3, 1e-12);
}

TEST(RefLineSections, TemporarySectionsFromOneSectionToTheLineEnd)
{
    BoxRecorder boxes;
    CRefLine line(1, "", 1);
    line.AddHorSegment(std::make_unique<CHorSegment>(1, &line, 1, 0, 0, 0, 30, 30, 0, 0, 0, 0));
    line.AddKeySection(Section(1, 0, 1));
    line.AddKeySection(Section(1, 10, 1));
    // The list owns its sections through unique_ptr, so this address stays valid while temporary
    // sections are inserted around it.
    CKeySection* second = (*line.GetKeySectionList())[1].get();
    EXPECT_EQ(line.CreateTempSections(second, nullptr), 1);
    // The last section has no partner, so the end of the line at 30 closes the interval: 20 m in
    // four parts gives 15, 20 and 25, with no section at 30 itself. The interval from 0 to 10 lies
    // before the given section and is left alone.
    EXPECT_EQ(Stations(line), (std::vector<double>{0, 10, 15, 20, 25}));
    CKeySection stranger;
    EXPECT_EQ(line.CreateTempSections(&stranger, nullptr), 0);
    // Null means the whole line, where a given section limits the deletion to its own
    // surroundings; permanent sections stay in both cases.
    line.DeleteTempSections(nullptr);
    EXPECT_EQ(Stations(line), (std::vector<double>{0, 10}));
    CRefLine zero(0, "", 1);
    EXPECT_EQ(zero.CreateTempSections(nullptr, nullptr), 1);
}

TEST(RefLineSections, CentreOfGravityOffsetWithoutSections)
{
    CRefLine line(1, "", 1);
    double v[3] = {1, 1, 1};
    EXPECT_EQ(line.CalcRefLineToCoGByStation(10, v), 1);
    EXPECT_EQ(v[0], 0);
    EXPECT_EQ(v[2], 0);
    line.AddKeySection(Section(1, 20, 0));
    // Set again so that the second call has to clear it. A station without a governing section is
    // no failure here: the result is 1 with a zero offset.
    v[0] = 1;
    EXPECT_EQ(line.CalcRefLineToCoGByStation(10, v), 1);  // before the first section
    EXPECT_EQ(v[0], 0);
}

}  // namespace
