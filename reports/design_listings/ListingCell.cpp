#include "reports/design_listings/ListingCell.h"

#include "platform/Format.h"

std::string DesignListingCell(const char* format, double value) {
    const std::string text = vx::Format(format, value);
    // Whatever the format, a value that reads as negative zero reads as zero.
    return text == vx::Format(format, -0.0) ? vx::Format(format, 0.0) : text;
}
