#pragma once
// printf-style formatting into std::string; the system's format texts are used verbatim.
// Numbers are formatted and parsed in the C locale, so a user's decimal comma (or GTK setting the
// process locale at start) never changes a file, a listing or a command line.
#include <cstdarg>
#include <string>

namespace vx {

std::string Format(const char* fmt, ...) __attribute__((format(printf, 1, 2)));
std::string FormatV(const char* fmt, va_list args);
// Appends what Format gives to `out`, without a string of its own. A format whose conversions are
// all "%<width>d", "%<width>i", "%<width>.<precision>f" and "%<width>s" is formatted without printf
// (long tables and command texts); every other format goes through printf. Same text either way.
void AppendFormat(std::string& out, const char* fmt, ...) __attribute__((format(printf, 2, 3)));

// A row of fixed-width cells of a listing, as AppendFormat gives it, except that a number of a
// floating-point conversion with a width ("%10.2f") right after the digits of the cell before it
// gives the listings' mark for no value, "-" right-aligned in the width, where it is longer than
// its width or fills it from a digit on (vx::CellRunsIn): two cells never read as one number. A
// cell after a blank or a label keeps its number, however long. Every other conversion is written
// as printf writes it.
void AppendFormatCells(std::string& out, const char* fmt, ...) __attribute__((format(printf, 2, 3)));
std::string FormatCells(const char* fmt, ...) __attribute__((format(printf, 1, 2)));
// One cell: `fmt` holds one floating-point conversion; `after` is the text the cell follows (its
// last character decides whether a cell that fills its width touches it).
std::string FormatCell(const char* fmt, double value, const std::string& after = std::string());

// strtod in the C locale: a decimal point whatever locale the process runs under.
double StrToD(const char* text, char** end);

}  // namespace vx
