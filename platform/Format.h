#pragma once
// printf-style formatting into std::string; the system's format texts are used verbatim.
// Numbers are formatted and parsed in the C locale, so a user's decimal comma (or GTK setting the
// process locale at start) never changes a file, a listing or a command line.
#include <cstdarg>
#include <string>

namespace vx {

std::string Format(const char* fmt, ...) __attribute__((format(printf, 1, 2)));
std::string FormatV(const char* fmt, va_list args);

// strtod in the C locale: a decimal point whatever locale the process runs under.
double StrToD(const char* text, char** end);

}  // namespace vx
