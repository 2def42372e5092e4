// The cells of a listing row never read as one number with the cell before them: a number that
// overflows its width, or fills it right after a digit, prints the mark of no value ("-" in the
// width), in the printf-style writer (vx::FormatCells) and the field writers (vx::PutFixedCells,
// CFieldLine::FixedCell) alike; everything else prints as printf prints it.
#include <gtest/gtest.h>

#include <string>

#include "platform/Format.h"
#include "platform/FormatFields.h"

namespace {

TEST(ListingCells, ARunTogetherNumberPrintsTheMarkOfNoValue) {
    struct Row {
        double first, second;
        const char* expected;  // "%8.3f%8.3f" of the two
    };
    const Row rows[] = {
        {0.0, -300.0, "   0.000       -"},          // fills its width after a digit
        {0.0, 1000.0, "   0.000       -"},          // fills its width after a digit
        {0.0, 999.0, "   0.000 999.000"},           // a blank between them
        {-12345.678, 1.0, "-12345.678   1.000"},    // the first after the row's start keeps its digits
        {1.0, 57238.565, "   1.000       -"},       // overflows after a digit
        {1.0, -0.5, "   1.000  -0.500"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.expected);
        EXPECT_EQ(vx::FormatCells("%8.3f%8.3f", row.first, row.second), row.expected);
        // The field writers give the same row.
        char buffer[64] = {' '};
        const double values[2] = {row.first, row.second};
        char* end = vx::PutFixedCells(buffer + 1, values, 2, 8, 3);
        EXPECT_EQ(std::string(buffer + 1, end), row.expected);
        vx::CFieldLine line;
        line.FixedCell(row.first, 8, 3);
        line.FixedCell(row.second, 8, 3);
        EXPECT_EQ(std::string(line.View()), row.expected);
    }
}

TEST(ListingCells, CellsAfterALabelAndOtherConversionsPrintAsPrintfDoes) {
    EXPECT_EQ(vx::FormatCells("%5d%-6s%8.2f%s\r\n", 12, "Max", 123456.78, "!"), "   12Max   123456.78!\r\n");
    EXPECT_EQ(vx::FormatCells("%5d%10.1f", 7, 1.25e12), "    7         -");
    EXPECT_EQ(vx::FormatCells("%*.*f|%%", 6, 1, 2.5), "   2.5|%");
    EXPECT_EQ(vx::FormatCell("%6.1f", 12345.6, "9"), "     -");
    EXPECT_EQ(vx::FormatCell("%6.1f", 12345.6, " "), "12345.6");
}

}  // namespace
