#include "platform/Format.h"

#include <charconv>
#include <clocale>
#include <cstdio>
#include <cstdlib>
#include <locale.h>
#include <vector>

namespace vx {

static locale_t CLocale() {
    static locale_t c = newlocale(LC_ALL_MASK, "C", static_cast<locale_t>(nullptr));
    return c;
}

// Switches the calling thread to the C locale for the lifetime of the guard.
struct CLocaleGuard {
    locale_t old;
    CLocaleGuard() : old(uselocale(CLocale())) {}
    ~CLocaleGuard() { uselocale(old); }
};

double StrToD(const char* text, char** end) { return strtod_l(text, end, CLocale()); }

std::string FormatV(const char* fmt, va_list args) {
    if (!fmt) return {};
    CLocaleGuard guard;
    va_list copy;
    va_copy(copy, args);
    char small[512];
    int n = std::vsnprintf(small, sizeof small, fmt, copy);
    va_end(copy);
    if (n < 0) return {};
    if (static_cast<size_t>(n) < sizeof small) return std::string(small, static_cast<size_t>(n));
    std::vector<char> big(static_cast<size_t>(n) + 1);
    std::vsnprintf(big.data(), big.size(), fmt, args);
    return std::string(big.data(), static_cast<size_t>(n));
}

namespace {

// One conversion of a plain format: width, precision (-1 none) and 'd' or 'f'.
struct Plain {
    int width = 0;
    int precision = -1;
    char kind = 0;
};

// Reads the conversion after a '%' at fmt[i]; false for anything but a plain one. Moves i past it.
bool ReadPlain(const char* fmt, size_t& i, Plain& c) {
    c = Plain{};
    while (fmt[i] >= '0' && fmt[i] <= '9') {
        if (fmt[i] == '0' && c.width == 0) return false;  // zero padding is left to printf
        c.width = c.width * 10 + (fmt[i++] - '0');
        if (c.width > 200) return false;
    }
    if (fmt[i] == '.') {
        ++i;
        c.precision = 0;
        while (fmt[i] >= '0' && fmt[i] <= '9') {
            c.precision = c.precision * 10 + (fmt[i++] - '0');
            if (c.precision > 30) return false;
        }
    }
    if ((fmt[i] == 'd' || fmt[i] == 'i') && c.precision < 0)
        c.kind = 'd';
    else if (fmt[i] == 'f' && c.precision >= 0)
        c.kind = 'f';
    else if (fmt[i] == 'l' && fmt[i + 1] == 'f' && c.precision >= 0)  // "%lf" is "%f" in printf
        c.kind = 'f', ++i;
    else
        return false;
    ++i;
    return true;
}

bool IsPlain(const char* fmt) {
    Plain c;
    for (size_t i = 0; fmt[i];)
        if (fmt[i++] == '%' && !ReadPlain(fmt, i, c)) return false;
    return true;
}

// Right-aligns the text to the width with blanks, as printf does.
void AppendPadded(std::string& out, const char* first, const char* last, int width) {
    const int length = static_cast<int>(last - first);
    if (length < width) out.append(static_cast<size_t>(width - length), ' ');
    out.append(first, last);
}

}  // namespace

void AppendFormat(std::string& out, const char* fmt, ...) {
    if (!fmt) return;
    va_list args;
    va_start(args, fmt);
    if (!IsPlain(fmt)) {
        out += FormatV(fmt, args);
        va_end(args);
        return;
    }
    // std::to_chars gives the shortest exact digits for a precision, rounded to nearest with ties
    // to even on the exact binary value, as glibc's printf does; it never reads the locale.
    char field[400];
    Plain c;
    for (size_t i = 0; fmt[i];) {
        const size_t literal = i;
        while (fmt[i] && fmt[i] != '%') ++i;
        out.append(fmt + literal, i - literal);
        if (!fmt[i]) break;
        ++i;
        ReadPlain(fmt, i, c);
        std::to_chars_result r{};
        if (c.kind == 'd') {
            r = std::to_chars(field, field + sizeof field, va_arg(args, int));
        } else {
            const double value = va_arg(args, double);
            r = std::to_chars(field, field + sizeof field, value, std::chars_format::fixed, c.precision);
            if (r.ec != std::errc()) {  // a value too long for the field: printf writes it
                const std::string text = Format("%.*f", c.precision, value);
                AppendPadded(out, text.data(), text.data() + text.size(), c.width);
                continue;
            }
        }
        AppendPadded(out, field, r.ptr, c.width);
    }
    va_end(args);
}

std::string Format(const char* fmt, ...) {
    va_list args;
    va_start(args, fmt);
    std::string s = FormatV(fmt, args);
    va_end(args);
    return s;
}

}  // namespace vx
