// The command reference, docs/commands.md, is what the keyword table and the field descriptions
// give. Set VEXA_WRITE_COMMANDS_MD=1 to write the file instead of comparing (docs/maintainers.md, "Command
// reference").
#include "command/CommandReference.h"

#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <memory>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "design/TendonGeom.h"
#include "geometry/KeySection.h"
#include "geometry/SectPoint.h"
#include "model/Structure.h"
#include "tests/support/CommandFixture.h"
#include "tests/support/TestPaths.h"

namespace {

const std::string kReferencePath = VEXA_TEST_DATA + "/../../docs/commands.md";

std::string ReadAll(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream s;
    s << in.rdbuf();
    return s.str();
}

TEST(CommandReference, FileIsWhatTheTablesGive) {
    const std::string text = WriteCommandReference();
    const char* write = std::getenv("VEXA_WRITE_COMMANDS_MD");
    if (write && std::string(write) == "1") {
        std::ofstream(kReferencePath, std::ios::binary) << text;
        GTEST_SKIP() << "wrote " << kReferencePath;
    }
    EXPECT_EQ(ReadAll(kReferencePath), text)
        << "docs/commands.md is stale: run the command_tests with VEXA_WRITE_COMMANDS_MD=1 (docs/maintainers.md)";
}

TEST(CommandReference, EveryKeywordHasAHeadingOrTheObsoleteList) {
    const std::string text = WriteCommandReference();
    for (const CommandKeyword& k : CommandKeywords()) {
        SCOPED_TRACE(k.keyword);
        const std::string word = k.keyword;
        // A keyword stands in a heading ("### A, B") or in the obsolete list, as a whole word.
        bool found = false;
        for (size_t at = text.find(word); at != std::string::npos && !found; at = text.find(word, at + 1)) {
            const char before = at ? text[at - 1] : ' ';
            const char after = at + word.size() < text.size() ? text[at + word.size()] : '\n';
            found = (before == ' ') && (after == ',' || after == '\n' || after == '.');
        }
        EXPECT_TRUE(found);
    }
}

TEST(CommandReference, EveryDescribedCommandIsInTheKeywordTableWithItsFields) {
    std::set<int> numbers;
    for (const CommandKeyword& k : CommandKeywords()) numbers.insert(k.number);
    const std::string text = WriteCommandReference();
    int previous = 0;
    for (const CommandDoc& doc : CommandDocs()) {
        SCOPED_TRACE(doc.number);
        EXPECT_TRUE(numbers.count(doc.number)) << "a description of a command the table does not have";
        EXPECT_LT(previous, doc.number) << "keep the descriptions in command-number order";
        previous = doc.number;
        EXPECT_NE(text.find(std::string("    ") + doc.example + "\n"), std::string::npos);
        int described = 0;
        for (const CommandFieldDoc& f : doc.fields) {
            if (!f.position) break;
            ++described;
            EXPECT_NE(text.find(std::string("| ") + f.position + " | " + f.meaning + " |"), std::string::npos);
            EXPECT_TRUE(*f.defaultValue) << "field " << f.position << " without a default";
        }
        EXPECT_GT(described, 0);
    }
}

// Every keyword of the table is described: no section of the reference says otherwise.
TEST(CommandReference, EveryKeywordIsDescribed) {
    const std::string text = WriteCommandReference();
    EXPECT_EQ(text.find("not described yet"), std::string::npos);
    const size_t at = text.find("\n### TE\n");
    ASSERT_NE(at, std::string::npos);
    const size_t next = text.find("\n### ", at + 1);
    const std::string te = text.substr(at, next - at);
    EXPECT_NE(te.find("| 14 | tendon type: 0 post-tensioned, 1 pre-tensioned"), std::string::npos) << te;
    EXPECT_NE(te.find("    TE, 1, 20, 4, 1, 1, 2, 80, 70, 110, 90, 450, 3, 1, 0, \"Top\"\n"), std::string::npos) << te;
}

}  // namespace

namespace {

// The example lines of the reference, each run on a new project as a user would first try it.
// Block keywords need their block around them; STOP ends the text, which is its result.
class CommandReferenceExamples : public CommandFixture {};

TEST_F(CommandReferenceExamples, EveryExampleLineIsAccepted) {
    struct Around {
        const char* keyword;
        const char* before;
        const char* after;
        int result;
    };
    const Around arounds[] = {
        {"ELSEIF", "IF, 1, EQ, 0\r\n", "ENDIF\r\n", 0},
        {"ELSE", "IF, 1, EQ, 0\r\n", "ENDIF\r\n", 0},
        {"ENDIF", "IF, 1, EQ, 0\r\n", "", 0},
        {"IF", "", "ENDIF\r\n", 0},
        {"DO", "", "ENDDO\r\n", 0},
        {"ENDDO", "DO I, 1, 2\r\n", "", 0},
        {"STOP", "", "", -3},
    };
    // The section lines name a key section with its points: one is made first.
    const char* const keySection =
        "REFLINE, 1, 1\r\nXSECT, 1, 20, 11, CONCR, 1, 1, 1\r\nXSECT, 1, 30, ISS, STEEL, 1, 1, 1\r\n"
        "PT, 1, 20, 1, 0, 500, -200\r\nPT, 1, 20, 2, 0, 500, 200\r\nPT, 1, 20, 3, 0, 0, 300\r\n"
        "MCONCR, 2, 45, 2400\r\nDPCONCR, 3\r\nDPSECT, 4, 1\r\n";
    const std::set<std::string> onKeySection = {"PT", "DIM", "PANEL", "CONN", "SECT", "TE"};
    // Lines whose check refuses, on a new project, the objects they name with the general "values
    // not valid" message rather than naming what is missing.
    const std::set<std::string> needsObjects = {"SECTPT",   "AREAELEM",  "LINEELEM", "RFLPROF",  "RFLNODE",
                                                "AXISNODE", "AXIS2NOD",  "NODECOORD", "SAVE",    "SECTFACE",
                                                "SHREPT"};
    for (const CommandDoc& doc : CommandDocs()) {
        SCOPED_TRACE(doc.example);
        std::string text = std::string(doc.example) + "\r\n";
        int expected = 0;
        const std::string example = doc.example;
        const std::string keyword = example.substr(0, example.find_first_of(" ,"));
        for (const Around& a : arounds)
            if (keyword == a.keyword) {
                text = a.before + text + a.after;
                expected = a.result;
            }
        m_model = std::make_unique<CStructure>(2);
        if (onKeySection.count(keyword)) {
            m_model->CreateDefaultContents(2, 0);  // the sets the key sections name
            ASSERT_EQ(Run(keySection), 0) << m_messages;
        }
        const int result = Run(text);
        if (expected < 0) {
            EXPECT_EQ(result, expected) << m_messages;
            continue;
        }
        // Accepted (a warning, -1, is allowed), or refused only because a new project lacks an
        // object the line names, or because the command is not available yet.
        const bool lacksObject =
            !onKeySection.count(keyword) &&
            (Says("not defined!") || Says("not available yet") || Says("none of the elements") ||
             Says("Unable to locate, or open specified input file") || needsObjects.count(keyword));
        EXPECT_TRUE(result >= -1 || lacksObject) << "EXAMPLE " << doc.example << " => " << m_messages;
    }
}

// The reference's table of what each tendon row type draws (a range of 10 m from A = 0 to
// B = -0.6 m, the offsets at s = 0, 0.25, 0.5, 0.75, 1 and the slopes at both ends) is what the
// rows' own curves give, to the table's three decimals (0.0006 m, slopes 0.0006). Every type 1 to 9
// has a row.
TEST(CommandReference, TendonRowTableIsWhatTheRowsDraw) {
    const std::string reference = ReadAll(kReferencePath);
    const size_t table = reference.find("| type | C | 0 | 0.25 | 0.5 | 0.75 | 1 | slope at A | slope at B |");
    ASSERT_NE(table, std::string::npos);
    std::set<int> types;
    std::istringstream lines(reference.substr(table));
    std::string line;
    std::getline(lines, line);
    std::getline(lines, line);  // the rule under the heads
    int rows = 0;
    while (std::getline(lines, line) && line.rfind("| ", 0) == 0) {
        SCOPED_TRACE(line);
        std::vector<double> v;
        std::istringstream cells(line);
        std::string cell;
        std::getline(cells, cell, '|');  // before the first bar
        while (std::getline(cells, cell, '|'))
            if (cell.find_first_not_of(' ') != std::string::npos) v.push_back(std::stod(cell));
        ASSERT_EQ(v.size(), 9u);
        const int type = static_cast<int>(v[0]);
        types.insert(type);
        CTendonGeom row(type, 2);
        row.SetValues(0.0, -0.6, v[1]);
        row.SetLength(10.0);
        const double at[5] = {0.0, 0.25, 0.5, 0.75, 1.0};
        for (int i = 0; i < 5; ++i) {
            double y = 0.0, slope = 0.0;
            row.CalcTenGeom(at[i], &y, &slope, nullptr);
            EXPECT_NEAR(y, v[2 + i], 0.0006) << "at s = " << at[i];
            if (i == 0) {
                EXPECT_NEAR(slope, v[7], 0.0006) << "slope at A";
            }
            if (i == 4) {
                EXPECT_NEAR(slope, v[8], 0.0006) << "slope at B";
            }
        }
        ++rows;
    }
    EXPECT_GE(rows, 9);
    EXPECT_EQ(types, (std::set<int>{1, 2, 3, 4, 5, 6, 7, 8, 9}));
}

// The cubics of types 6 and 7 as the reference writes them, s = (x - x1) / Len.
double Cubic6(double s, double A, double B, double C, double len) {
    const double D = B - A;
    return A + C * len * s + (3 * D - 2 * C * len) * s * s + (C * len - 2 * D) * s * s * s;
}
double Cubic7(double s, double A, double B, double C, double len) {
    const double D = B - A;
    return A + (3 * D - C * len) * s * s + (C * len - 2 * D) * s * s * s;
}

// The shapes the reference's formulas give, written out here, against the rows' curves over other
// values than the table's: a range of 25 m from 0.2 to -0.9 m, at nine places.
TEST(CommandReference, TendonRowFormulasAreTheRowsCurves) {
    const double a0 = 0.2, b0 = -0.9, len = 25.0;
    struct Shape {
        int type;
        double c;
        double (*y)(double s, double A, double B, double C, double len);
    };
    const Shape shapes[] = {
        {1, 0, [](double s, double A, double B, double, double) { return A + (B - A) * (3 * s - s * s * s) / 2; }},
        {2, 0, [](double s, double A, double B, double, double) { return A + (B - A) * (3 * s * s - 2 * s * s * s); }},
        {3, 0, [](double s, double A, double B, double, double) { return A + (B - A) * (3 * s * s - s * s * s) / 2; }},
        {4, 0, [](double s, double A, double B, double, double) { return A + (B - A) * s; }},
        {5, 0.4,
         [](double s, double A, double B, double C, double) {
             return s <= 1 - C ? A + (B - A) * s * s / (1 - C) : B - (B - A) * (1 - s) * (1 - s) / C;
         }},
        {6, 0.05, Cubic6},
        {7, -0.05, Cubic7},
        {8, 0.08,
         [](double s, double A, double B, double C, double len) {
             const double d = s * len, c = std::cos(C);
             return d <= c ? A + C * d : Cubic6((d - c) / (len - c), A + std::sin(C), B, C, len - c);
         }},
        {9, 0.08,
         [](double s, double A, double B, double C, double len) {
             const double d = s * len, c = std::cos(C);
             return d < len - c ? Cubic7(d / (len - c), A, B - std::sin(C), C, len - c)
                                : B - std::sin(C) + C * (d - len + c);
         }},
    };
    for (const Shape& shape : shapes)
        for (int i = 0; i <= 8; ++i) {
            const double s = i / 8.0;
            SCOPED_TRACE("type " + std::to_string(shape.type) + " at s = " + std::to_string(s));
            CTendonGeom row(shape.type, 2);
            row.SetValues(a0, b0, shape.c);
            row.SetLength(len);
            double y = 0.0;
            row.CalcTenGeom(s, &y, nullptr, nullptr);
            EXPECT_NEAR(y, shape.y(s, a0, b0, shape.c, len), 1e-9);
        }
}

// The reference's point tables of the outlines DIM makes, against the outlines themselves: the box,
// the rectangle and the pipe of the tables, made by the lines the text gives, hold every listed
// point at its number and place (to 0.5 mm), in the table's order, and no other numbered point.
class OutlineTables : public CommandFixture {};

TEST_F(OutlineTables, EveryListedPointIsWhereTheOutlineHasIt) {
    const std::string reference = ReadAll(kReferencePath);
    const size_t section = reference.find("## The outlines of key sections of types 11 and 12");
    ASSERT_NE(section, std::string::npos);
    const std::string text = reference.substr(section, reference.find("\n## ", section + 1) - section);
    // The lines that make the table's sections, as the text writes them, on sections of line 0.
    for (const char* line : {"`DIM, 0, 20, 3000, 2000, 400, 300, 250, 200`", "`DIM, 0, 30, 600, 100`"})
        ASSERT_NE(text.find(line), std::string::npos) << line;
    UseNsEnProject();
    ASSERT_EQ(Run("XSECT, 0, 20, 11, CONCR, 1, 1, 1\r\nDIM, 0, 20, 3000, 2000, 400, 300, 250, 200\r\n"
                  "XSECT, 0, 25, 11, CONCR, 1, 1, 1\r\nDIM, 0, 25, 3000, 2000\r\n"
                  "XSECT, 0, 30, 12, CONCR, 1, 1, 1\r\nDIM, 0, 30, 600, 100\r\n"),
              0)
        << m_messages;
    // The numbered points of a section, in order: number, x, y (mm).
    auto pointsOf = [&](double station) {
        std::vector<std::array<double, 3>> out;
        const CKeySection* k = m_model->GetKeySectionPtr(0, station);
        if (!k) return out;
        for (const auto& p : *k->GetSectPointList())
            if (!p->IsRadius()) out.push_back({p->GetNo(), 1000 * p->GetX(), 1000 * p->GetY()});
        return out;
    };
    // The rows of a table: a point number, then "x, y" in the column `xy` (counted from 0).
    auto tableRows = [&](const std::string& head, size_t xy, bool rectangle) {
        std::vector<std::array<double, 3>> out;
        const size_t at = text.find(head);
        if (at == std::string::npos) return out;
        std::istringstream lines(text.substr(at));
        std::string line;
        std::getline(lines, line);
        std::getline(lines, line);
        while (std::getline(lines, line) && line.rfind("| ", 0) == 0) {
            std::vector<std::string> cells;
            std::istringstream row(line.substr(1));
            for (std::string cell; std::getline(row, cell, '|');) cells.push_back(cell);
            if (rectangle) {
                // The formulas of the rectangle's columns with the box's b and h.
                if (cells.size() < 6 || cells[4].find_first_not_of(' ') == std::string::npos) continue;
                auto value = [](const std::string& f, double half) {
                    return (f.find('-') != std::string::npos ? -half : half);
                };
                out.push_back({std::stod(cells[0]), value(cells[4], 1500), value(cells[5], 1000)});
                continue;
            }
            if (cells.size() <= xy) continue;
            double x = 0, y = 0;
            if (std::sscanf(cells[xy].c_str(), "%lf, %lf", &x, &y) != 2) continue;
            out.push_back({std::stod(cells[0]), x, y});
        }
        return out;
    };
    const struct {
        const char* name;
        double station;
        std::vector<std::array<double, 3>> table;
    } outlines[] = {
        {"box", 20, tableRows("| point | box: x | box: y | the box of the table (mm) |", 3, false)},
        {"rectangle", 25, tableRows("| point | box: x | box: y | the box of the table (mm) |", 0, true)},
        {"pipe", 30, tableRows("| point | the pipe of the table: x, y (mm) |", 1, false)},
    };
    for (const auto& o : outlines) {
        SCOPED_TRACE(o.name);
        const auto made = pointsOf(o.station);
        ASSERT_FALSE(o.table.empty());
        ASSERT_EQ(made.size(), o.table.size());
        for (size_t i = 0; i < made.size(); ++i) {
            SCOPED_TRACE("point " + std::to_string(static_cast<int>(o.table[i][0])));
            EXPECT_EQ(made[i][0], o.table[i][0]);
            EXPECT_NEAR(made[i][1], o.table[i][1], 0.5);
            EXPECT_NEAR(made[i][2], o.table[i][2], 0.5);
        }
    }
    // The box's formulas with its dimensions give its coordinates column.
    const size_t box = text.find("| point | box: x | box: y |");
    std::istringstream lines(text.substr(box));
    std::string line;
    std::getline(lines, line);
    std::getline(lines, line);
    auto evaluate = [](std::string f) {
        // "-b/2 + a" and the like, with b 3000, h 2000, a 400, c 300, d 250, e 200.
        double sum = 0, sign = 1;
        std::istringstream terms(f);
        for (std::string t; terms >> t;) {
            if (t == "+" || t == "-") {
                sign = t == "+" ? 1 : -1;
                continue;
            }
            const double s = t[0] == '-' ? -sign : sign;
            const std::string name = t[0] == '-' ? t.substr(1) : t;
            const double v = name == "b/2"   ? 1500
                             : name == "h/2" ? 1000
                             : name == "a"   ? 400
                             : name == "c"   ? 300
                             : name == "d"   ? 250
                             : name == "e"   ? 200
                                             : std::nan("");
            sum += s * v;
        }
        return sum;
    };
    while (std::getline(lines, line) && line.rfind("| ", 0) == 0) {
        SCOPED_TRACE(line);
        std::vector<std::string> cells;
        std::istringstream row(line.substr(1));
        for (std::string cell; std::getline(row, cell, '|');) cells.push_back(cell);
        ASSERT_GE(cells.size(), 4u);
        double x = 0, y = 0;
        ASSERT_EQ(std::sscanf(cells[3].c_str(), "%lf, %lf", &x, &y), 2);
        EXPECT_DOUBLE_EQ(evaluate(cells[1]), x);
        EXPECT_DOUBLE_EQ(evaluate(cells[2]), y);
    }
}

}  // namespace
