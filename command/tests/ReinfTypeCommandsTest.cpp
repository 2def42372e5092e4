// REINFTYP/RETYP and SHRETYP through the interpreter: the type each kind builds from its positions,
// the spacing kind 4 derives, replacement of a type of the same number (a default type included),
// and the refusals by warning level, each leaving the project's types as they were.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "design/ReinfType.h"
#include "platform/Format.h"
#include "tests/support/CommandFixture.h"

namespace {

class ReinfTypeCommandsTest : public CommandFixture {
protected:
    void SetUp() override {
        CommandFixture::SetUp();
        m_model->SetConcrCode(101);
        m_model->SetSteelCode(201);
        m_model->CreateDefaultContents(2, 0);
    }
    // Every type of both lists, field by field, in list order.
    std::string Types() const {
        std::string t;
        for (const CReinfType* r : *m_model->GetReinfTypeList())
            t += vx::Format("%d %d %d %.17g %.17g %.17g %.17g\n", r->GetNo(), r->GetType(), r->GetBundleCount(),
                            r->GetBarsPrBundle(), r->GetDiameter(), r->GetSpacing(), r->GetArea());
        for (const CShearReinfType* r : *m_model->GetShearReinfTypeList())
            t += vx::Format("s %d %d %.17g %.17g %.17g\n", r->GetNo(), r->GetType(), r->GetBarsPrBundle(),
                            r->GetDiameter(), r->GetSpacing());
        return t;
    }
};

TEST_F(ReinfTypeCommandsTest, EachKindSetsTheFieldsOfItsPositions) {
    struct Row {
        const char* line;
        int no, kind, bundles;
        double bars, diameter, spacing, area;
        double values[4];  // what the type gives back for positions 3 to 6
    };
    const Row rows[] = {
        {"RETYP, 60, 1, 5.9, 2, 25", 60, 1, 5, 2, 25, 0, 0, {5, 2, 25, 0}},  // the bundle count is truncated
        {"REINFTYP, 61, 2, 1, 16, 200", 61, 2, 0, 1, 16, 200, 0, {1, 16, 200, 0}},
        {"RETYP, 62, 3, 1005.3, 1, 16, 200", 62, 3, 0, 1, 16, 200, 1005.3, {1005.3, 1, 16, 200}},
        {"RETYP, 63, 2", 63, 2, 0, 0, 0, 0, 0, {0, 0, 0, 0}},  // the defaults, which only level 0 lets pass
        {"RETYP, 0, 2", 0, 2, 0, 0, 0, 0, 0, {0, 0, 0, 0}},
    };
    Level(0);
    for (const Row& r : rows) {
        SCOPED_TRACE(r.line);
        ASSERT_EQ(Run(r.line), 0) << m_messages;
        const CReinfType* t = m_model->GetReinfTypePtr(r.no);
        ASSERT_NE(t, nullptr);
        EXPECT_EQ(t->GetType(), r.kind);
        EXPECT_EQ(t->GetBundleCount(), r.bundles);
        EXPECT_EQ(t->GetBarsPrBundle(), r.bars);
        EXPECT_EQ(t->GetDiameter(), r.diameter);
        EXPECT_EQ(t->GetSpacing(), r.spacing);
        EXPECT_EQ(t->GetArea(), r.area);
        for (int i = 1; i <= 4; ++i) EXPECT_EQ(t->GetValue(i), r.values[i - 1]) << i;
        EXPECT_EQ(t->GetValue(0), 0.0);
        EXPECT_EQ(t->GetValue(5), 0.0);
    }
    // Number 0 needs no valid values at level 1 either.
    Level(1);
    EXPECT_EQ(Run("RETYP, 0, 3"), 0) << m_messages;

    ASSERT_EQ(Run("SHRETYP, 90, 2, 12, 150"), 0) << m_messages;
    const CShearReinfType* s = m_model->GetShearReinfTypePtr(90);
    ASSERT_NE(s, nullptr);
    EXPECT_EQ(s->GetType(), 2);
    EXPECT_EQ(s->GetBarsPrBundle(), 2);
    EXPECT_EQ(s->GetDiameter(), 12);
    EXPECT_EQ(s->GetSpacing(), 150);
}

// Kind 4 gives the area, and the spacing at which its bars give that area: 1005.3 mm²/m of one
// 16 mm bar (201.06 mm²) is a bar every 200 mm.
TEST_F(ReinfTypeCommandsTest, KindFourDerivesTheSpacingFromTheArea) {
    ASSERT_EQ(Run("RETYP, 70, 4, 1005.3, 1, 16"), 0) << m_messages;
    const CReinfType* t = m_model->GetReinfTypePtr(70);
    ASSERT_NE(t, nullptr);
    const double bar = 3.14159265359 * 16.0 * 16.0 / 4.0;  // 201.0619 mm²
    EXPECT_NEAR(t->GetSpacing(), 1000.0 * bar / 1005.3, 1e-9);
    EXPECT_NEAR(t->GetSpacing(), 200.0, 0.01);
    EXPECT_EQ(t->GetArea(), 1005.3);
    EXPECT_EQ(t->GetValue(1), 1005.3);
    EXPECT_EQ(t->GetValue(3), 16.0);
    EXPECT_EQ(t->GetValue(4), 0.0);  // the derived spacing is not a value of the line

    ASSERT_EQ(Run("RETYP, 71, 4, 1000, 2, 20"), 0) << m_messages;
    EXPECT_NEAR(m_model->GetReinfTypePtr(71)->GetSpacing(), 1000.0 * 2 * 3.14159265359 * 100 / 1000, 1e-9);
}

// A type of an existing number replaces it at its place, at the default warning level; a default
// type too.
TEST_F(ReinfTypeCommandsTest, ExistingNumberIsReplacedInPlaceAtLevelOne) {
    const auto* list = m_model->GetReinfTypeList();
    const size_t count = list->GetCount();
    ASSERT_EQ(Run("RETYP, 5, 2, 1, 12, 150\nRETYP, 5, 2, 1, 12, 125"), 0) << m_messages;
    EXPECT_EQ(m_messages, "");
    EXPECT_EQ(list->GetCount(), count);
    EXPECT_EQ(m_model->GetReinfTypePtr(5)->GetSpacing(), 125);
    EXPECT_EQ(m_model->GetReinfTypePtr(5)->GetType(), 2);
    std::vector<int> order;
    for (const CReinfType* t : *list) order.push_back(t->GetNo());
    EXPECT_EQ(order[3 + 3], 4);  // three types of number 0, then 1, 2, 3, 4, 5
    EXPECT_EQ(order[3 + 4], 5);
    EXPECT_EQ(order[3 + 5], 6);

    ASSERT_EQ(Run("SHRETYP, 5, 2, 10, 175"), 0) << m_messages;
    EXPECT_EQ(m_model->GetShearReinfTypePtr(5)->GetSpacing(), 175);
}

// Every refusal leaves the types as they were and says why. A kind outside 1 to 4 is refused by the
// handler at every level without a message of its own: the interpreter's general one says it.
TEST_F(ReinfTypeCommandsTest, RefusalsByWarningLevel) {
    const std::string invalid = "One or more of the specified values for reinforcement type are not valid!";
    const std::string negative = "Reinforcement type number must be greater than 0!";
    const std::string general = "One or more of the values in command line are not valid!";
    const std::vector<LevelCase> rows = {
        {1, "RETYP, -1, 2, 1, 16, 200", -2, negative},
        {1, "SHRETYP, -3, 1, 10, 200", -2, negative},
        // kind 1: bundle count, bars per bundle, diameter
        {1, "RETYP, 60, 1, -1, 1, 16", -2, invalid},
        {1, "RETYP, 60, 1, 3, 0.4, 16", -2, invalid},
        {1, "RETYP, 60, 1, 3, 4.5, 16", -2, invalid},
        {1, "RETYP, 60, 1, 3, 1, 0.9", -2, invalid},
        // kind 2: bars per bundle, diameter, spacing
        {1, "RETYP, 60, 2, 0.4, 16, 200", -2, invalid},
        {1, "RETYP, 60, 2, 1, 0, 200", -2, invalid},
        {1, "RETYP, 60, 2, 1, 16, 0.9", -2, invalid},
        // kind 3: area, bars per bundle, diameter, spacing (truncated, at least 2)
        {1, "RETYP, 60, 3, -1, 1, 16, 200", -2, invalid},
        {1, "RETYP, 60, 3, 1000, 5, 16, 200", -2, invalid},
        {1, "RETYP, 60, 3, 1000, 1, 0, 200", -2, invalid},
        {1, "RETYP, 60, 3, 1000, 1, 16, 1.9", -2, invalid},
        // kind 4: area, bars per bundle, diameter; an area of 0 passes the check but gives no spacing
        {1, "RETYP, 60, 4, -1, 1, 16", -2, invalid},
        {1, "RETYP, 60, 4, 1000, 0.4, 16", -2, invalid},
        {1, "RETYP, 60, 4, 1000, 1, 0", -2, invalid},
        {1, "RETYP, 60, 4, 0, 1, 16", -2, invalid},
        {0, "RETYP, 60, 4, 1000, 0, 16", -2, invalid},
        // SHRETYP: bars per bundle, diameter and spacing (both truncated, at least 1)
        {1, "SHRETYP, 90, 0.4, 10, 200", -2, invalid},
        {1, "SHRETYP, 90, 1, 0.5, 200", -2, invalid},
        {1, "SHRETYP, 90, 1, 10, 0.9", -2, invalid},
        // a kind outside 1 to 4, at every level
        {0, "RETYP, 60, 5, 1, 16, 200", -2, general},
        {1, "RETYP, 60, 5, 1, 16, 200", -2, general},
        {2, "RETYP, 60, 0, 1, 16, 200", -2, general},
        {1, "RETYP, 0, 7", -2, general},
        // an existing number at level 2: the warning, and nothing replaced
        {2, "RETYP, 5, 2, 1, 12, 150", -2, "Replacing existing reinforcement type number 5!"},
        {2, "REINFTYP, 0, 2", -2, "Replacing existing reinforcement type number 0!"},
        {2, "SHRETYP, 5, 1, 10, 200", -2, "Replacing existing reinforcement type number 5!"},
    };
    const std::string before = Types();
    RunLevelCases(rows, [&](const LevelCase& r) {
        if (r.message != general) {
            EXPECT_FALSE(Says(general)) << m_messages;
        }  // one message, the check's own
        EXPECT_EQ(Types(), before);
    });

    // The same values pass where the checks do not look: out-of-range values at level 0, a new
    // number at level 2.
    Level(0);
    EXPECT_EQ(Run("RETYP, 60, 2, 0.1, 16, 200"), 0) << m_messages;
    Level(2);
    EXPECT_EQ(Run("RETYP, 61, 2, 1, 16, 200\nSHRETYP, 91, 1, 10, 200"), 0) << m_messages;
    EXPECT_EQ(m_messages, "");
}

// What a listing shows of each type, made as a user makes it. Ø is U+00D8 (UTF-8 C3 98).
TEST_F(ReinfTypeCommandsTest, TypesDescribeThemselves) {
    struct Row {
        const char* line;
        int no;
        bool shear;
        const char* text;
    };
    const Row rows[] = {
        {"RETYP, 60, 1, 5, 2, 25", 60, false, "5x(2\xC3\x98" "25)"},
        {"RETYP, 61, 1, 5, 1.5, 25", 61, false, "5x(1.5\xC3\x98" "25)"},
        {"RETYP, 62, 2, 1, 16, 200", 62, false, "1\xC3\x98" "16c200"},
        {"RETYP, 63, 3, 1005, 1, 16, 200", 63, false, "As=1005 (1\xC3\x98" "16c200)"},
        // kind 4 derives its spacing: 1000 / (1005.3 / 201.0619) = 200.002
        {"REINFTYP, 7, 4, 1005.3, 1, 16", 7, false, "As=1005 (1\xC3\x98" "16c200)"},
        {"SHRETYP, 64, 1, 10, 200", 64, true, "1\xC3\x98" "10c200"},
    };
    Level(0);
    for (const Row& r : rows) {
        SCOPED_TRACE(r.line);
        ASSERT_EQ(Run(r.line), 0) << m_messages;
        if (r.shear) {
            ASSERT_NE(m_model->GetShearReinfTypePtr(r.no), nullptr);
            EXPECT_EQ(m_model->GetShearReinfTypePtr(r.no)->GetDescription(), r.text);
        } else {
            ASSERT_NE(m_model->GetReinfTypePtr(r.no), nullptr);
            EXPECT_EQ(m_model->GetReinfTypePtr(r.no)->GetDescription(), r.text);
        }
    }
    // Stirrup types of another kind than bars at a spacing have no text.
    CShearReinfType bundles(65, 1);
    bundles.SetBarsPrBundle(1);
    bundles.SetDiameter(10);
    bundles.SetSpacing(200);
    EXPECT_EQ(bundles.GetDescription(), "");
    EXPECT_EQ(CReinfType(0, 2).GetDescription(), "<void>");
    EXPECT_EQ(CShearReinfType(0, 2).GetDescription(), "<void>");
}

// The numbers play no part; the spacing, area and diameter are equal within 1e-5.
TEST_F(ReinfTypeCommandsTest, TypesCompareTheirDataNotTheirNumbers) {
    Level(0);
    ASSERT_EQ(Run("RETYP, 70, 3, 1005, 1, 16, 200\r\nRETYP, 71, 3, 1005, 1, 16, 200\r\n"
                  "RETYP, 72, 3, 1005, 1, 16, 200.00002\r\nRETYP, 73, 3, 1005, 1, 16, 200.000005\r\n"
                  "RETYP, 74, 3, 1005, 2, 16, 200\r\nRETYP, 75, 2, 1, 16, 200\r\n"
                  "SHRETYP, 80, 1, 10, 200\r\nSHRETYP, 81, 1, 10, 200\r\n"),
              0)
        << m_messages;
    const CReinfType* base = m_model->GetReinfTypePtr(70);
    ASSERT_NE(base, nullptr);
    struct Row {
        int no;
        int equal;
    } rows[] = {{71, 1}, {72, 0}, {73, 1}, {74, 0}, {75, 0}};
    for (const Row& r : rows) {
        SCOPED_TRACE(r.no);
        ASSERT_NE(m_model->GetReinfTypePtr(r.no), nullptr);
        EXPECT_EQ(base->IsAllDataEqual(m_model->GetReinfTypePtr(r.no)), r.equal);
    }
    const CShearReinfType* s = m_model->GetShearReinfTypePtr(80);
    ASSERT_NE(s, nullptr);
    EXPECT_EQ(s->IsAllDataEqual(m_model->GetShearReinfTypePtr(81)), 1);
    CShearReinfType apart(*s);
    apart.SetSpacing(200.00002);
    EXPECT_EQ(s->IsAllDataEqual(&apart), 0);
    apart.SetSpacing(200.000005);
    EXPECT_EQ(s->IsAllDataEqual(&apart), 1);
}

}  // namespace
