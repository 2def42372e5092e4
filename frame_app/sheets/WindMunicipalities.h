#pragma once
// The table of Norwegian municipalities that the basic-wind-speed dialog (CWindDetails) offers:
// 436 rows of number, name, reference wind speed [m/s] and county, in ascending number, read by
// one reader and shown in one list format. Constant data; nothing here owns a window.
#include <span>
#include <string>

namespace vx {

struct WindMunicipality {
    std::string number;  // four digits with leading zero
    std::string name;    // one word (hyphens join the words of a name)
    double speed = 0.0;  // reference wind speed, m/s
    std::string county;  // one word (underscores stand for blanks)
};

// The rows as text ("0101 Halden 24 Østfold"), in table order.
std::span<const char* const> WindMunicipalityRows();
// Reads a row's four words; false when a word is missing or the speed is no number.
bool ReadWindMunicipality(const char* row, WindMunicipality& out);
// The row as the dialog's list shows it: "%4s %-14s %3.0f %-15s", widths counted in characters.
std::string WindMunicipalityListText(const WindMunicipality& m);

}  // namespace vx
