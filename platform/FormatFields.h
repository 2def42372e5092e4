#pragma once
// One numeric field at a time, without reading a format: the bytes vx::AppendFormat appends for
// the formats "%<width>i" and "%<width>.<precision>f" (precision up to 30), for writers of
// millions of lines that know their fields' formats.
#include <cstdarg>
#include <string>

namespace vx {

void AppendInt(std::string& out, int value, int width);
void AppendFixed(std::string& out, double value, int width, int precision);
// AppendFormat with the arguments of a variadic caller; `args` is read once and left to the caller
// to end.
void AppendFormatV(std::string& out, const char* fmt, va_list args);

}  // namespace vx
