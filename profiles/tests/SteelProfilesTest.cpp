// The standard steel profile table: its rows, their order (which fixes every profile's section
// type and alias), and the numbers of the rows the published tables print, within 1 %.
#include <gtest/gtest.h>

#include <cmath>
#include <sstream>
#include <string>
#include <vector>

#include "command/StructureCmd.h"
#include "model/LibProfile.h"
#include "model/Structure.h"
#include "profiles/SteelProfiles.h"

namespace {

std::vector<std::string> Rows(int family)
{
    std::vector<std::string> rows;
    EXPECT_EQ(CSteelProfiles().InitializeProfileList(rows, family), 1);
    return rows;
}

std::vector<std::string> Words(const std::string& row)
{
    std::istringstream in(row);
    std::vector<std::string> w;
    for (std::string s; in >> s;)
        w.push_back(s);
    return w;
}

}  // namespace

TEST(SteelProfiles, FamiliesDeliverTheirRowsInOrder)
{
    const struct {
        int family;
        size_t rows;
        const char* first;
        size_t numbers;
    } cases[] = {
        {-1, 980, "HEA100", 19}, {102, 24, "HEA100", 19}, {103, 24, "HEB100", 19}, {101, 18, "IPE80", 19},
        {105, 25, "HEM100", 19}, {130, 138, "RHS20x2", 11}, {131, 153, "RHS50x25x2.5", 15}, {132, 142, "CRHS20x2", 11},
        {133, 179, "CRHS40x20x2", 15}, {140, 277, "TUBE21.3x2", 9}, {104, 0, "", 0}, {0, 0, "", 0}, {141, 0, "", 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.family);
        const std::vector<std::string> rows = Rows(c.family);
        ASSERT_EQ(rows.size(), c.rows);
        if (rows.empty())
            continue;
        EXPECT_EQ(Words(rows[0])[2], c.first);
        for (const std::string& row : rows) {
            ASSERT_GE(row.size(), 2u);
            EXPECT_EQ(row.substr(row.size() - 2), "\r\n");
            const std::vector<std::string> w = Words(row);
            EXPECT_EQ(w[0], "LIBPROF");
            if (c.family != -1) {
                EXPECT_EQ(w[1], std::to_string(c.family));
                EXPECT_EQ(w.size(), 3 + c.numbers) << row;
            }
        }
    }
}

// A new model carries the table: each name is an alias of 10000 + its position.
TEST(SteelProfiles, NewModelNamesEveryProfileByItsPosition)
{
    CStructure s(2);
    ASSERT_EQ(s.GetProfileLib().size(), 980u);
    const struct {
        const char* name;
        double value;
        int family;
    } cases[] = {
        {"HEA100", 10000, 102},     {"HEB100", 10024, 103},      {"IPE80", 10048, 101},       {"HEM100", 10066, 105},
        {"HEC300", 10076, 105},     {"RHS20x2", 10091, 130},     {"CRHS20x2", 10382, 132},    {"TUBE21.3x2", 10703, 140},
        {"TUBE1219x25", 10979, 140}, {"rhs50x25x2.5", 10229, 131}, {"CRHS40x20x2", 10524, 133},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        double v = 0;
        ASSERT_EQ(s.GetStructureCmd()->GetAlias(c.name, v), 1);
        EXPECT_EQ(v, c.value);
        EXPECT_EQ(s.GetLibProfileCategory(static_cast<int>(v) - 10000), c.family);
    }
    EXPECT_EQ(s.GetLibProfileData(980), nullptr);
    EXPECT_EQ(s.GetLibProfileData(-1), nullptr);
    EXPECT_EQ(s.GetLibProfileCategory(980), -1);
    // Column 17 and 18 of the I sections are 0; nothing past a row's last number is left over.
    const double* hea100 = s.GetLibProfileData(0);
    EXPECT_EQ(hea100[17], 0.0);
    EXPECT_EQ(hea100[20], 0.0);
    EXPECT_EQ(s.GetLibProfileData(10703 - 10000)[10], 0.0);
}

// The rows the published tables print, number for number within 1 %.
TEST(SteelProfiles, TellingRowsAgreeWithThePublishedTables)
{
    const struct {
        const char* name;
        std::vector<double> numbers;
    } cases[] = {
        {"HEA100", {96, 100, 5, 8, 12, 56, 2120, 3.49E6, 72.8E3, 40.6, 83E3, 1.34E6, 26.8E3, 25.1, 40.0E3, 52.6E3, 0, 0, 2.581E9}},
        {"HEA1000", {990, 300, 16.5, 31, 30, 868, 34700, 5538E6, 11190E3, 400, 12820E3, 140.0E6, 934E3, 63.5, 1395E3, 8250E3, 0, 0, 32074E9}},
        {"IPE80", {80, 46, 3.8, 5.2, 5, 59, 764, 0.801E6, 20.0E3, 32.4, 23.2E3, 0.085E6, 3.69E3, 10.5, 5.5E3, 7E3, 0, 0, 0.118E9}},
        {"HEM100", {120, 106, 12, 20, 12, 56, 5320, 11.4E6, 190E3, 46.3, 238E3, 3.99E6, 75.3E3, 27.4, 112E3, 685E3, 0, 0, 9.925E9}},
        {"HEC300", {320, 305, 16, 29, 27, 208, 22500, 409.5E6, 2560E3, 135, 2920E3, 137.4E6, 901E3, 78.1, 1349E3, 6000E3, 0, 0, 2903E9}},
        {"RHS20x2", {20, 20, 2, 2, 140, 7.4, 7.3, 0.74, 0.93, 12.2, 1.07}},
        {"RHS400x20", {400, 400, 20, 20, 30000, 715350, 154, 3577, 4247, 1124890, 5237}},
        {"RHS50x25x2.5", {50, 25, 2.5, 2.5, 343, 104, 33.9, 17.4, 9.94, 4.16, 2.71, 5.33, 3.22, 84.2, 4.61}},
        {"CRHS20x2", {20, 20, 2, 2, 134, 6.9, 7.2, 0.69, 0.88, 12.1, 1.06}},
        {"CRHS40x20x2", {40, 20, 2, 2, 214, 40.5, 13.4, 13.8, 7.9, 2.02, 1.34, 2.61, 1.6, 34.5, 2.36}},
        {"TUBE21.3x2", {21.3, 2, 121, 5.71, 6.86, 0.536, 0.748, 11.4, 1.07}},
        {"TUBE1219x25", {1219, 25, 93800, 16718730, 422, 27430, 35646, 33437460, 54860}},
    };
    CStructure s(2);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        double v = 0;
        ASSERT_EQ(s.GetStructureCmd()->GetAlias(c.name, v), 1);
        const double* row = s.GetLibProfileData(static_cast<int>(v) - 10000);
        ASSERT_NE(row, nullptr);
        for (size_t k = 0; k < c.numbers.size(); ++k) {
            SCOPED_TRACE(k + 1);
            EXPECT_NEAR(row[k + 1], c.numbers[k], 0.01 * std::fabs(c.numbers[k]));
        }
    }
    // HEA100 by hand: A = 2 b tf + (h - 2 tf) tw + (4 - pi) r^2.
    EXPECT_NEAR(s.GetLibProfileData(0)[7], 2 * 100 * 8 + 80 * 5 + (4 - M_PI) * 144, 0.01);
    EXPECT_EQ(s.GetLibProfileData(0)[15], 100 * 100 * 8 / 2);
}

// The table hands its rows to its caller and keeps none of its own: a profile is never found in
// the object itself, whatever the family or name.
TEST(SteelProfiles, ReadProfileFindsNothingInAFreshTable)
{
    CSteelProfiles table;
    const std::string name = "HEA100";
    std::string row = "untouched";
    for (int family : {102, 103, 0, -1}) EXPECT_EQ(table.ReadProfile(family, &name, &row), 0) << family;
    EXPECT_EQ(table.ReadProfile(102, nullptr, &row), 0);
    EXPECT_EQ(row, "untouched");
}
