#pragma once
// printf-style formatting into std::string; the system's format texts are used verbatim.
#include <cstdarg>
#include <string>

namespace vx {

std::string Format(const char* fmt, ...) __attribute__((format(printf, 1, 2)));
std::string FormatV(const char* fmt, va_list args);

}  // namespace vx
