#include "reports/design_listings/ListingCell.h"

#include "platform/Format.h"

std::string DesignListingCell(const char* format, double value) {
    // Whatever the format, a value that reads as negative zero reads as zero.
    if (vx::Format(format, value) == vx::Format(format, -0.0)) value = 0.0;
    // The cells of a row stand side by side, each after the digits of the one before it: a number
    // that does not fit its cell, or fills it from a digit on, gives the mark of no value instead.
    return vx::FormatCell(format, value, "0");
}
