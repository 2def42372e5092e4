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

// strtod in the C locale: a decimal point whatever locale the process runs under.
double StrToD(const char* text, char** end);

}  // namespace vx
