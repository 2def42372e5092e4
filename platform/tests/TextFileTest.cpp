#include <gtest/gtest.h>

#include <unistd.h>

#include <algorithm>
#include <charconv>
#include <climits>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <random>
#include <string>
#include <vector>

#include "platform/Format.h"
#include "platform/FormatFields.h"
#include "platform/LineReader.h"
#include "platform/MessageBox.h"
#include "platform/NumberText.h"
#include "platform/TextFile.h"

using namespace vx;

TEST(Format, TakesSystemFormatsVerbatim) {
    EXPECT_EQ(Format("%9.3f|%i|%s", 1.5, 42, "ab"), "    1.500|42|ab");
    std::string longText(2000, 'x');
    EXPECT_EQ(Format("%s!", longText.c_str()).size(), 2001u);
}

TEST(TextFile, CrLfAndLfReadTheSame) {
    auto dir = std::filesystem::temp_directory_path();
    std::string a = (dir / "vx_crlf.txt").string(), b = (dir / "vx_lf.txt").string();
    ASSERT_TRUE(WriteTextFile(a, "NODEINS 1\r\nNODEINS 2\r\n\r\nEND"));
    ASSERT_TRUE(WriteTextFile(b, "NODEINS 1\nNODEINS 2\n\nEND"));
    std::vector<std::string> la, lb;
    ASSERT_TRUE(ReadTextLines(a, la));
    ASSERT_TRUE(ReadTextLines(b, lb));
    EXPECT_EQ(la, lb);
    EXPECT_EQ(la, (std::vector<std::string>{"NODEINS 1", "NODEINS 2", "", "END"}));
    std::remove(a.c_str());
    std::remove(b.c_str());
}

TEST(TextFile, Windows1252IsConverted) {
    EXPECT_TRUE(IsValidUtf8("bj\xC3\xB8rn"));
    EXPECT_FALSE(IsValidUtf8("bj\xF8rn"));
    EXPECT_EQ(Cp1252ToUtf8("bj\xF8rn \x80"), "bj\xC3\xB8rn \xE2\x82\xAC");
    auto path = (std::filesystem::temp_directory_path() / "vx_1252.txt").string();
    ASSERT_TRUE(WriteTextFile(path, "\xC6\xD8\xC5\r\n"));
    std::string text;
    ASSERT_TRUE(ReadTextFile(path, text));
    EXPECT_EQ(text, "\xC3\x86\xC3\x98\xC3\x85\r\n");
    std::remove(path.c_str());
}

TEST(TextFile, ToCrLfNormalisesEveryLineEnd) {
    EXPECT_EQ(ToCrLf("a\nb\r\nc\rd"), "a\r\nb\r\nc\r\nd");
}

TEST(TextFile, MissingFileFails) {
    std::string text;
    EXPECT_FALSE(ReadTextFile("/nonexistent/dir/file.inp", text));
    CTextFile f;
    EXPECT_FALSE(f.Open("/nonexistent/dir/file.inp", CTextFile::modeRead));
}

TEST(MessageBox, HandlerAnswersAndRecords) {
    std::vector<std::string> shown;
    auto old = SetMessageBoxHandler([&](const std::string& t, const std::string&, unsigned) {
        shown.push_back(t);
        return IDNO;
    });
    EXPECT_EQ(MessageBox("Delete?", "", MB_YESNO), IDNO);
    SetMessageBoxHandler(old);
    EXPECT_EQ(shown, std::vector<std::string>{"Delete?"});
    EXPECT_EQ(HeadlessMessageBox("x", "", MB_YESNO), IDYES);
    EXPECT_EQ(HeadlessMessageBox("x", "", MB_OK), IDOK);
}

namespace {

// What printf itself writes (the tests run in the C locale).
template <typename... Args>
std::string Printf(const char* fmt, Args... args) {
    char text[512];
    const int n = std::snprintf(text, sizeof text, fmt, args...);
    return n < 0 ? std::string() : std::string(text, static_cast<size_t>(std::min(n, 511)));
}

}  // namespace

// The fast path of AppendFormat and Format against printf itself: every value of the table, and
// many drawn at random, in each of the result tables' fields, give the same text; so do the
// field writers of a listing row (CFieldLine).
TEST(Format, AppendFormatEqualsPrintf) {
    // With the result file's fields, "l" included as printf takes it.
    const char* formats[] = {"%9.3f", "%14.8f", "%12.2f",   "%7.2f",   "%5.2f",  "%11.2f",
                             "%.3f",  "%9.0f",  "%15.12lf", "%18.6lf", "%6.5lf", "%lf"};
    const double values[] = {0.0, -0.0, 0.125, 0.375, -0.125, 2.5, 1.005, 0.005, -0.004, 1e-9, -1e-9, 123.456, -987.654,
                             1e15, -1.5e22, 1e300, -1e300, 4.9e-324, 0.045, 0.0455, 99.995, 1234567.891, HUGE_VAL,
                             -HUGE_VAL, std::nan(""), -std::nan(""),
                             // exact binary ties at 5, 6 and 12 decimals, and values that round to -0
                             0.015625, 0.046875, 0.0078125, 0.0234375, 0.0001220703125, 0.0003662109375,
                             -0.0003662109375, 1e-300, -1e-300, -4e-13, 5e-13, 1e-7, -1e-7,
                             // around the largest values with exact integer digits, at 2, 3 and 8 decimals
                             4.5e16, -4.6e16, 4.599e15, 4.6e15, 4.5e10, 4.6e10, 9007199254740993.0, 4503599627370495.5,
                             2251799813685247.75, 1125899906842623.875};
    std::mt19937_64 random(20261214);
    std::vector<double> all(std::begin(values), std::end(values));
    for (int i = 0; i < 20000; ++i) {
        const double mantissa = std::uniform_real_distribution<double>(-1.0, 1.0)(random);
        all.push_back(std::ldexp(mantissa, std::uniform_int_distribution<int>(-40, 40)(random)));
        all.push_back(std::ldexp(mantissa, std::uniform_int_distribution<int>(-130, 66)(random)));
    }
    CFieldLine row;
    for (const char* f : formats)
        for (double v : all) {
            std::string fast;
            AppendFormat(fast, f, v);
            const std::string printed = Printf(f, v);
            ASSERT_EQ(fast, printed) << f << " of " << v;
            ASSERT_EQ(Format(f, v), printed) << f << " of " << v;
            // The same field without a format: width and precision as the format gives them.
            int width = 0, precision = 6;  // "%lf": printf's six decimals
            if (std::sscanf(f, "%%%d.%d", &width, &precision) != 2) {
                width = 0;
                std::sscanf(f, "%%.%d", &precision);
            }
            std::string field;
            AppendFixed(field, v, width, precision);
            ASSERT_EQ(field, printed) << f << " of " << v;
            // Placed in a row after other fields: the digits written in place.
            row.Clear();
            row.Text("|");
            row.Fixed(v, width, precision);
            ASSERT_EQ(row.View(), "|" + printed) << f << " of " << v;
            // A whole number below 2^53 without reading a format; any other value is left alone.
            char whole[64];
            const char* end = WholeFixedChars(whole, v, precision);
            ASSERT_EQ(end != nullptr, v == std::trunc(v) && std::fabs(v) < 9007199254740992.0) << v;
            if (end) {
                ASSERT_EQ(std::string(static_cast<const char*>(whole), end), Printf("%.*f", precision, v))
                    << precision << " of " << v;
            }
        }
    for (double v : {1.0, -1.0, 10.0, -100.0, 2147483648.0, -9007199254740991.0, 9007199254740991.0, 4.5e15})
        for (int precision : {0, 1, 3, 6, 17, 30}) {
            std::string field = "x";
            ASSERT_TRUE(AppendWholeFixed(field, v, precision)) << v;
            EXPECT_EQ(field, "x" + Printf("%.*f", precision, v)) << precision << " of " << v;
        }
    // Fields wider than the blanks the writers keep ahead of the digits.
    for (double v : {0.0, -1.5, 123.456, 1e20, -1e300})
        for (int width : {31, 32, 33, 40, 120}) {
            std::string field = "x";
            AppendFixed(field, v, width, 3);
            EXPECT_EQ(field, "x" + Printf("%*.3f", width, v)) << v << " in " << width;
            row.Clear();
            row.Fixed(v, width, 3);
            EXPECT_EQ(row.View(), Printf("%*.3f", width, v)) << v << " in " << width;
        }
    for (int v : {0, 7, -7, 42, -123456, 1234567, INT_MAX, INT_MIN})
        for (int width : {0, 2, 6, 12, 32, 33, 40}) {
            std::string field = "x";
            AppendInt(field, v, width);
            EXPECT_EQ(field, "x" + Printf("%*i", width, v)) << v << " in " << width;
            row.Clear();
            row.Int(v, width);
            EXPECT_EQ(row.View(), Printf("%*i", width, v)) << v << " in " << width;
        }
    // A row of many fields grows its room as it goes and keeps every field before.
    row.Clear();
    std::string expected;
    for (int k = 0; k < 200; ++k) {
        row.Int(k, 5);
        row.Fixed(-1e300 / (k + 1), 12, 2);
        expected += Printf("%5i%12.2f", k, -1e300 / (k + 1));
    }
    EXPECT_EQ(row.View(), expected);
    // Whole lines with whole numbers and literal text, and formats printf keeps.
    std::string line = "head:";
    AppendFormat(line, "%5d %4d %9.3f %14.8f\r\n", -12, 123456, -0.0004, 1.0 / 3.0);
    EXPECT_EQ(line, "head:" + Printf("%5d %4d %9.3f %14.8f\r\n", -12, 123456, -0.0004, 1.0 / 3.0));
    EXPECT_EQ(Format("(%.2f, %.2f) %d", -1.005, 1e20, -7), Printf("(%.2f, %.2f) %d", -1.005, 1e20, -7));
    // Text only, conversions side by side, and text on both sides of a single one.
    EXPECT_EQ(Format("no conversion\r\n"), "no conversion\r\n");
    EXPECT_EQ(Format("%d%d%5.1f", 1, -2, 0.25), Printf("%d%d%5.1f", 1, -2, 0.25));
    EXPECT_EQ(Format("[%7.3f]", -3.0), Printf("[%7.3f]", -3.0));
    struct Kept {
        const char* fmt;
        const char* expected;
    } kept[] = {{"%-6d|", "42    |"}, {"%06d|", "000042|"}, {"%d%%|", "42%|"}, {"%3i|", " 42|"}, {"%2i|", "42|"}};
    for (const Kept& k : kept) {
        std::string text;
        AppendFormat(text, k.fmt, 42);
        EXPECT_EQ(text, k.expected) << k.fmt;
        EXPECT_EQ(Format(k.fmt, 42), k.expected) << k.fmt;
    }
    // Texts beside numbers, as the command writer's lines have them: plain, right-aligned to a
    // width (in bytes, as printf counts), and the forms printf keeps (left-aligned, cut short).
    const std::string longText(700, 'x');
    const char* texts[] = {
        "", "Box 1", "\"quoted, \"\"x\"\"\"", "bru \xc3\xa6\xc3\xb8", "%d not a format", longText.c_str()};
    const char* textFormats[] = {"%s", "RE, %s, %d, %5.3f,", "[%8s]", "[%-8s]", "[%.3s]", "%d, %s\r\n"};
    for (const char* f : textFormats)
        for (const char* t : texts) {
            std::string fast = "x";
            const bool numbers = std::strchr(f, 'f') != nullptr, number = std::strchr(f, 'd') != nullptr;
            std::string printed(1024, '\0');
            int n = 0;
            if (numbers) {
                AppendFormat(fast, f, t, 7, -2.5);
                n = std::snprintf(printed.data(), printed.size(), f, t, 7, -2.5);
            } else if (number) {
                AppendFormat(fast, f, 7, t);
                n = std::snprintf(printed.data(), printed.size(), f, 7, t);
            } else {
                AppendFormat(fast, f, t);
                n = std::snprintf(printed.data(), printed.size(), f, t);
            }
            ASSERT_GE(n, 0);
            printed.resize(static_cast<size_t>(n));
            EXPECT_EQ(fast, "x" + printed) << f << " of " << std::string(t).substr(0, 20);
        }
}

// The inline writers of a row's usual fields (PutIntShort, PutFixedShort) against printf, bit for
// bit, at every width they take and every precision, for values drawn where their rounding and
// their digit counts are closest to a change: next to every tie of the last decimal, next to the
// powers of ten and next to the largest value they write. Where a writer declines, the row's field
// (which then goes the exact way) must still equal printf.
TEST(Format, ShortFieldsEqualPrintfNextToEveryRoundingEdge) {
    std::mt19937_64 random(20261217);
    const auto uniform = [&](double lo, double hi) { return std::uniform_real_distribution<double>(lo, hi)(random); };
    const auto whole = [&](std::int64_t lo, std::int64_t hi) {
        return std::uniform_int_distribution<std::int64_t>(lo, hi)(random);
    };
    // Offsets from a tie, in units of the last decimal: on it, inside and outside the band of 2^-20
    // where the doubles' rounding proves nothing, and at the last bits of the product.
    const double nudges[] = {0.0, 1e-12, -1e-12, 1e-9, -1e-9, 0x1p-21, -0x1p-21, 0x1p-19, -0x1p-19, 1e-6, -1e-6};
    CFieldLine row;
    size_t fast = 0, checked = 0;
    for (int precision = 1; precision <= 8; ++precision) {
        const double scale = std::pow(10.0, precision);
        std::vector<double> values = {0.0,
                                      -0.0,
                                      99999999.0 / scale,
                                      99999998.5 / scale,
                                      99999999.5 / scale,
                                      100000000.0 / scale,
                                      -99999999.0 / scale,
                                      0.5 / scale,
                                      -0.5 / scale};
        for (int i = 0; i < 4000; ++i) {
            const double tie = (static_cast<double>(whole(0, 99999999)) + 0.5 + nudges[i % std::size(nudges)]) / scale;
            values.push_back(i % 2 ? -tie : tie);
            // Beside a power of ten: where the digits before the point grow by one.
            const double power = std::pow(10.0, static_cast<double>(whole(-precision, 8 - precision)));
            values.push_back(power * (1.0 + uniform(-1e-6, 1e-6)) * (i % 3 ? 1.0 : -1.0));
            values.push_back(std::ldexp(uniform(-1.0, 1.0), static_cast<int>(whole(-40, 30))));
        }
        for (double v : values)
            for (int width : {1, 4, 7, 9, 10, 11, 12, 14, 16}) {
                const std::string printed = Printf("%*.*f", width, precision, v);
                char field[64];
                std::memset(field, '#', sizeof field);
                if (const char* end = PutFixedShort(field, v, width, precision)) {
                    ++fast;
                    ASSERT_EQ(std::string(static_cast<const char*>(field), end), printed)
                        << width << "." << precision << " of " << v;
                }
                row.Clear();
                row.Text("|");
                row.Fixed(v, width, precision);
                ASSERT_EQ(row.View(), "|" + printed) << width << "." << precision << " of " << v;
                ++checked;
            }
        // The same values as runs of fields back to back (PutFixedFields), in runs of 1 to 9 so
        // that fours and their remainders both meet every kind of value.
        for (int width : {1, 8, 9, 10, 12, 14, 16})
            for (size_t from = 0, run = 1; from < values.size(); from += run, run = run % 9 + 1) {
                const size_t n = std::min(run, values.size() - from);
                std::string printed;
                for (size_t k = 0; k < n; ++k) printed += Printf("%*.*f", width, precision, values[from + k]);
                std::vector<char> fields(n * (static_cast<size_t>(width) + kFieldRoom));
                const char* end = PutFixedFields(fields.data(), &values[from], static_cast<int>(n), width, precision);
                ASSERT_EQ(std::string(static_cast<const char*>(fields.data()), end), printed)
                    << width << "." << precision << " from " << from;
            }
    }
    // The short way must take a good share of these fields (the narrow widths leave many to the
    // exact way), or the test proves little about it.
    EXPECT_GT(fast, checked / 3);

    std::vector<int> ints = {0, 1, -1, INT_MAX, INT_MIN, 99999999, 100000000, -9999999, -10000000, -99999999};
    for (int j = 1; j <= 9; ++j) {
        const int power = static_cast<int>(std::pow(10.0, j));
        for (int k : {-1, 0, 1}) ints.insert(ints.end(), {power + k, -(power + k)});
    }
    for (int i = 0; i < 2000; ++i) ints.push_back(static_cast<int>(whole(INT_MIN, INT_MAX) >> whole(0, 31)));
    for (int v : ints)
        for (int width = 1; width <= 16; ++width) {
            const std::string printed = Printf("%*d", width, v);
            char field[64];
            if (const char* end = PutIntShort(field, v, width)) {
                ASSERT_EQ(std::string(static_cast<const char*>(field), end), printed) << v << " in " << width;
            }
            row.Clear();
            row.Text("|");
            row.Int(v, width);
            ASSERT_EQ(row.View(), "|" + printed) << v << " in " << width;
        }
}

namespace {

struct LineCase {
    const char* name;
    std::string bytes;
};

// The lines of a file as the line reader hands them out.
std::vector<std::string> ReaderLines(const std::string& path) {
    CLineReader reader;
    std::vector<std::string> lines;
    if (!reader.Open(path)) return {"<not opened>"};
    std::string line = "stale";
    while (reader.Next(line)) lines.push_back(line);
    EXPECT_TRUE(line.empty());  // the end leaves no stale text behind
    return lines;
}

}  // namespace

// The line reader cuts and converts exactly as reading the whole text and splitting it does, for
// every kind of line end, encoding and size; the whole-text readers are the oracle.
TEST(LineReader, GivesTheLinesOfTheWholeTextReader) {
    const std::string slice(1 << 20, 'x');  // the reader checks the encoding a mebibyte at a time
    const LineCase cases[] = {
        {"empty file", ""},
        {"one line end only", "\n"},
        {"crlf", "NODE, 1\r\nNODE, 2\r\n"},
        {"lf", "NODE, 1\nNODE, 2\n"},
        {"lone cr", "NODE, 1\rNODE, 2\r"},
        {"mixed ends and blank lines", "a\r\n\r\nb\n\nc\r\rd\n\re"},
        {"last line without end", "A = 1\r\nB = 2"},
        {"cr at the very end", "A = 1\r"},
        {"nul inside a line", std::string("A = 1\0B\r\nC = 2\r\n", 17)},
        {"long line", "A = " + std::string(300000, '1') + "\r\nB = 2\r\n"},
        {"byte-order mark", "\xEF\xBB\xBFNODE, 1\r\n"},
        {"utf-8", "NAME \"Bj\xC3\xB8rnafjorden\"\r\n"},
        {"windows-1252", "NAME \"Bj\xF8rnafjorden \x80\"\r\nA=1\r\n"},
        {"windows-1252 only far behind", slice + "\r\n" + slice + "\r\n\xE6\r\n"},
        {"utf-8 character across a slice", std::string((1 << 20) - 1, 'y') + "\xC3\xB8\r\n\xE2\x82\xAC\n"},
        {"4-byte character across a slice", std::string((1 << 20) - 2, 'y') + "\xF0\x9F\x98\x80" + "z"},
        {"cut character at a slice end", std::string((1 << 20) - 1, 'y') + "\xC3" + "A\r\n"},
        // The reader looks at eight bytes at a time: a line end at each place in a word, bytes
        // one away from a line end's, and bytes past 127 before, beside and after a line end.
        {"lines of every length to 17", [] {
             std::string t;
             for (int n = 0; n <= 17; ++n) t += std::string(n, 'a' + n) + (n % 3 == 0 ? "\r\n" : n % 3 == 1 ? "\n" : "\r");
             return t;
         }()},
        {"bytes near the line ends", "\x0B\x0C\x09\x0E\x8A\x8D\x0A\x0B\x0C\x8D\x8A\x0E\x0F\x0D\x0D\x0A\x01\x00\xFF"},
        {"windows-1252 beside a line end", "abcdefg\xE6\r\nabcdefghijklmno\xF8"},
        {"windows-1252 after a line end in one word", "abc\r\n\xE6z\r\nqrstuvwxyz\xE5\r\n"},
        {"utf-8 in a word's middle", "abc\xC3\xB8" "defghij\xE2\x82\xACklmnop\n"},
    };
    const std::string path = (std::filesystem::temp_directory_path() / "vx_line_reader.txt").string();
    for (const LineCase& c : cases) {
        SCOPED_TRACE(c.name);
        ASSERT_TRUE(WriteTextFile(path, c.bytes));
        std::vector<std::string> expected;
        ASSERT_TRUE(ReadTextLines(path, expected));
        EXPECT_EQ(ReaderLines(path), expected);
    }
    std::remove(path.c_str());
}

// A line longer than the bound is handed out cut to the bound, and the reader goes on at the next
// line; what stands past the bound still decides the file's encoding (a byte above 127 there makes
// the later lines Windows-1252, as for the whole-text reader).
TEST(LineReader, CutsALineAtTheBoundAndGoesOn) {
    const std::string path = (std::filesystem::temp_directory_path() / "vx_line_bound.txt").string();
    struct Case {
        const char* name;
        std::string bytes;
        size_t most;
        std::vector<std::string> lines;
    };
    const std::string longLine = "A = " + std::string(3 << 20, '1');  // past several slices
    const Case cases[] = {
        {"long line then a short one", longLine + "\r\nB = 2\r\n", 100001, {longLine.substr(0, 100001), "B = 2"}},
        {"bound within the first word", "NODE, 1\nX\n", 3, {"NOD", "X"}},
        {"line exactly the bound", "ABC\nDE", 3, {"ABC", "DE"}},
        {"nuls without a line end", std::string(5 << 20, '\0'), 10, {std::string(10, '\0')}},
        {"windows-1252 past the bound", longLine + "\xE6\r\n\xF8\r\n", 8, {longLine.substr(0, 8), "\xC3\xB8"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ASSERT_TRUE(WriteTextFile(path, c.bytes));
        CLineReader reader;
        ASSERT_TRUE(reader.Open(path));
        std::vector<std::string> lines;
        for (std::string line; reader.Next(line, c.most);) lines.push_back(line);
        EXPECT_EQ(lines, c.lines);
    }
    std::remove(path.c_str());
}

TEST(LineReader, OpensOnlyOrdinaryFiles) {
    CLineReader reader;
    std::string line;
    EXPECT_FALSE(reader.Open("/nonexistent/dir/file.inp"));
    EXPECT_FALSE(reader.Next(line));
    EXPECT_FALSE(reader.Open(std::filesystem::temp_directory_path().string()));  // a folder
    EXPECT_FALSE(reader.Open("/dev/zero"));  // a device would never end
    EXPECT_FALSE(reader.Next(line));
}

// A number of the command writer is the section's fixed text wherever that text reads back to
// the stored value through the reader's scaling (whole numbers among them), and else reads back
// wherever the value's shortest text does (a value scaled by 1000 may have no text that does).
TEST(NumberText, NumIsTheFixedTextWhereItReadsBack) {
    const char* formats[] = {"%.0lf", "%.3lf", "%9.3lf", "%.6lf", "%.2lf"};
    std::vector<double> values = {
        0.0,  -0.0, 1.0,    -7.0, 50.0,      200.0, 1000.0,   12345678.0, 9007199254740991.0, 9007199254740992.0,
        1e17, 0.5,  1.0375, 0.02, 2.0 / 3.0, 1e-9,  123.4565, -0.0005};
    std::mt19937_64 random(20261217);
    for (int i = 0; i < 2000; ++i) {
        values.push_back(static_cast<double>(std::uniform_int_distribution<long long>(-100000000, 100000000)(random)));
        values.push_back(std::ldexp(std::uniform_real_distribution<double>(-1.0, 1.0)(random),
                                    std::uniform_int_distribution<int>(-20, 40)(random)));
    }
    for (const char* f : formats)
        for (vx::Back back : {vx::Back::Same, vx::Back::Times1000, vx::Back::Per1000})
            for (double stored : values) {
                const std::string text = vx::Num(f, stored, back);
                const double written = back == vx::Back::Times1000 ? stored / 1000.0
                                       : back == vx::Back::Per1000 ? stored * 1000.0
                                                                   : stored;
                auto readsBack = [&](const std::string& t) {
                    return vx::ReadBack(std::strtod(t.c_str(), nullptr), back) == stored;
                };
                const std::string printed = Printf(f, written);
                char shortest[64];
                if (readsBack(printed)) {
                    ASSERT_EQ(text, printed) << f << " of " << stored;
                } else if (readsBack(std::string(shortest, std::to_chars(shortest, shortest + 64, written).ptr))) {
                    ASSERT_TRUE(readsBack(text)) << f << " of " << stored << ": " << text;
                }
            }
}

// A value written as it is stored (no scaling) is printf's fixed text exactly when strtod reads
// that text back to it, and else exactly the shortest text (std::to_chars): the writer decides
// which without reading either back, so values at the edge of the rule are crossed with widths
// and precisions; the document's fields take the same text without the width's blanks. The
// oracle is printf and strtod.
TEST(NumberText, FixedTextOrShortestAsPrintfAndStrtodDecide) {
    const char* formats[] = {"%.0lf",    "%.1lf",  "%.3lf",  "%9.3lf", "%.6lf", "%18.6lf",
                             "%15.12lf", "%.12lf", "%.15lf", "%.17lf", "%g",    "%08.3lf"};
    std::vector<double> values;
    std::mt19937_64 random(20261229);
    for (int p = 0; p <= 17; ++p) {
        const double ten = std::pow(10.0, p);
        for (int i = 0; i < 300; ++i) {
            // The decimals of a fixed format and their neighbours a few gaps away.
            const double k = static_cast<double>(std::uniform_int_distribution<long long>(-2000000, 2000000)(random));
            double v = k / ten;
            for (int step = 0; step < 3; ++step) v = std::nextafter(v, step % 2 ? -1e300 : 1e300);
            values.push_back(k / ten);
            values.push_back(v);
            values.push_back(std::nextafter(k / ten, 1e300));
            values.push_back(std::nextafter(k / ten, -1e300));
        }
    }
    for (int e = -10; e <= 55; ++e)  // random fractions of every binade where the decimals give out
        for (int i = 0; i < 60; ++i)
            values.push_back(std::ldexp(std::uniform_real_distribution<double>(1.0, 2.0)(random), e));
    for (int e = -60; e <= 60; ++e) {  // powers of two and their neighbours
        const double two = std::ldexp(1.0, e);
        for (double v : {two, -two, std::nextafter(two, 0.0), std::nextafter(two, 1e300)}) values.push_back(v);
    }
    for (int i = 0; i < 20000; ++i) {
        values.push_back(std::ldexp(std::uniform_real_distribution<double>(-1.0, 1.0)(random),
                                    std::uniform_int_distribution<int>(-70, 60)(random)));
        values.push_back(1e-3 * std::uniform_int_distribution<int>(1, 200000)(random));
    }
    for (int k = 1; k <= 20; ++k)  // binary fractions that end within the decimals, or just beyond them
        for (int i = 0; i < 40; ++i) {
            const long long odd = 2 * std::uniform_int_distribution<long long>(0, i < 20 ? 50 : 1LL << 51)(random) + 1;
            const double v = std::ldexp(static_cast<double>(odd), -k);
            values.push_back(v);
            values.push_back(-v);
        }
    values.insert(values.end(), {5e-324, 2.2250738585072014e-308, 0.1, 0.3, 2.675, 1.005, 1e15 + 0.3,
                                 4503599627370495.5, 0.5, 0.25, 0.125, -0.375, 7.62939453125e-06, 1.52587890625e-05});
    // Whole numbers of every count of digits up to 2^53 and past it, and the longest fixed texts.
    for (double ten = 1; ten < 1e17; ten *= 10)
        for (double v : {ten - 1, ten, ten + 1, 9.0 * ten + (ten - 1), -ten, 4096.0 * ten + 0.5}) values.push_back(v);
    values.insert(values.end(), {9007199254740991.0, 9007199254740992.0, 9007199254740994.0, 1e300, -1e308,
                                 1.7976931348623157e308, -1.7976931348623157e308, -0.0});
    // The same texts placed in memory (vx::PutReadBackBare), back to back: each field within its
    // room, nothing written past the room. The room's last bytes are a guard.
    std::vector<char> room(vx::kReadBackRoom + 64);
    for (const char* f : formats) {
        const vx::RealFormat format(f);
        std::string row, placedRow(6 * (1 + vx::kReadBackRoom), '\0');
        for (size_t i = 0; i < values.size(); ++i) {
            const double v = values[i];
            const std::string printed = Printf(f, v);
            char shortest[64];
            const std::string least(shortest, std::to_chars(shortest, shortest + 64, v).ptr);
            const std::string& expected = std::strtod(printed.c_str(), nullptr) == v ? printed : least;
            ASSERT_EQ(vx::Num(f, v), expected) << f << " of " << least;
            const std::string bareText = expected.substr(expected.find_first_not_of(' '));
            std::string bare = "x";  // appended to what stands before it, without the width's blanks
            vx::AppendReadBackBare(bare, format, v);
            ASSERT_EQ(bare, "x" + bareText) << f << " of " << least;
            std::fill(room.begin(), room.end(), '#');
            const char* end = vx::PutReadBackBare(room.data(), format, v);
            ASSERT_EQ(std::string(const_cast<const char*>(room.data()), end), bareText) << f << " of " << least;
            ASSERT_EQ(std::string(room.data() + vx::kReadBackRoom, room.size() - vx::kReadBackRoom),
                      std::string(64, '#'));
            // Six at a time, each after a blank.
            row += " " + bareText;
            if (i % 6 == 5) {
                const char* rowEnd = vx::PutReadBackFields(placedRow.data(), format, &values[i - 5], 6);
                ASSERT_EQ(std::string(placedRow.c_str(), rowEnd), row) << f << " of values " << i - 5 << " to " << i;
                row.clear();
            }
        }
    }
}

// A file beside a project's document: only a plain name is written, into the document's folder;
// every other name, and a document without a name of its own, writes nothing anywhere.
TEST(TextFile, AFileBesideADocumentTakesOnlyAPlainName) {
    namespace fs = std::filesystem;
    const fs::path dir = fs::temp_directory_path() / ("vexa-beside-" + std::to_string(::getpid()));
    fs::remove_all(dir);
    fs::create_directories(dir / "project");
    const std::string doc = (dir / "project" / "bridge.vmd").string();
    std::string why, text;
    ASSERT_TRUE(vx::ReplaceFileBeside(doc, "bridge-table.txt", "old", &why)) << why;
    ASSERT_TRUE(vx::ReplaceFileBeside(doc, "bridge-table.txt", "   0    1     2.0   \r\n", &why)) << why;
    ASSERT_TRUE(vx::ReadTextFile((dir / "project" / "bridge-table.txt").string(), text));
    EXPECT_EQ(text, "   0    1     2.0   \r\n");
    struct Refused {
        std::string beside, name;
    };
    const Refused refused[] = {
        {doc, ""},
        {doc, "."},
        {doc, ".."},
        {doc, "../escaped.txt"},
        {doc, "sub/x.txt"},
        {doc, "/tmp/x"},
        {doc, "a\\b.txt"},
        {"", "x.txt"},
        {(dir / "project/").string(), "x.txt"},
    };
    for (const Refused& r : refused) {
        why.clear();
        EXPECT_FALSE(vx::ReplaceFileBeside(r.beside, r.name, "text", &why)) << r.beside << " | " << r.name;
        EXPECT_FALSE(why.empty()) << r.name;
    }
    std::vector<std::string> files;
    for (const auto& e : fs::recursive_directory_iterator(dir)) files.push_back(e.path().filename().string());
    std::sort(files.begin(), files.end());
    EXPECT_EQ(files, (std::vector<std::string>{"bridge-table.txt", "project"}));
    fs::remove_all(dir);
}
