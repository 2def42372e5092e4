#pragma once
// Numbers as command text that reads back to the stored value: a section's fixed printf format
// where that text reads back, else the shortest text that does. Formatted and parsed without the
// process locale, like vx::Format; the writer of command text is its user.
#include <string>

namespace vx {

// How the reader turns the number on the line into the stored value.
enum class Back { Same, Times1000, Per1000 };

double ReadBack(double written, Back back);
bool FixedFormat(const char* fmt, int& width, int& precision);
std::string Formatted(const char* fmt, double value);
double Parsed(const std::string& text);
std::string Num(const char* fmt, double stored, Back back = Back::Same);

}  // namespace vx
