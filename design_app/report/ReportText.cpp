// The report writers' string table and row formatter (ReportText.h).
#include "design_app/report/ReportText.h"

#include <algorithm>
#include <iterator>

#include "platform/Format.h"
#include "platform/Utf8.h"
#include "platform/Verify.h"

namespace vx {

namespace {

// Keep in number order: ReportString searches it by halves.
constexpr ReportStringRow kRows[] = {
    {35001, "[mm]"},
    {35002, "[m]"},
    {35004, "m"},
    {35028, "[mm2]"},
    {35030, "No."},
    {35045, "Yes"},
    {35046, "No"},
    {35058, "Name"},
    {35059, "MPa"},
    {35061, "kg/m3"},
    {35064, "o/oo"},
    {35069, "X-dir."},
    {35070, "Y-dir."},
    {35074, "Name"},
    {35103, "Group"},
    {35108, "Refl"},
    {35109, "Stat"},
    {35116, "BEAM"},
    {35117, "COLUMN"},
    {35118, "FLANGE"},
    {35119, "WEB"},
    {35120, "WALL"},
    {35121, "PLATE"},
    {35122, "Default"},
    {35124, "Area"},
    {35125, "Face"},
    {35128, "[m2]"},
    {35131, "[m4]"},
    {35134, "X"},
    {35135, "Y"},
    {35136, "R"},
    {35137, "Corner"},
    {62461, "Left web:"},
    {62462, "Right web:"},
    {62463, "Top flange:"},
    {62464, "Bottom flange:"},
    {62485, "Massive section"},
    {62486, "Box section"},
    {63051, "-----------------------------------------------------------------------------------------"},
    {64051, "  No data entered!\r\n"},
    {64150, "N given"},
    {64151, "CC given"},
    {64152, "As given"},
    {64153, "Type"},
    {64154, "\xC3\x98"},  // the diameter sign, U+00D8
    {64155, "Bundle"},
    {64156, "CC"},
    {64157, "As"},
    {64158, "N"},
    {64159, "Horiz. projection"},
    {64160, "Vert. projection"},
    {64161, "No projection"},
    {64162, "REFLINES"},
    {64164, "Axis"},
    {64165, "Dist"},
    {64166, "Connect"},
    {64167, "Xconn"},
    {64168, "Yconn"},
    {64169, "To CoG"},
    {64170, "To pt"},
    {64171, "Rect"},
    {64172, "Circ"},
    {64173, "Gen"},
    {64174, "Ext"},
    {64175, "CoGX"},
    {64176, "CoGY"},
    {64177, "A"},
    {64178, "Ix"},
    {64179, "Iy"},
    {64180, "It"},
    {64181, "AXIS"},
    {64183, "Pt. no."},
    {64184, "Sectdesp"},
    {64185, "Concrmatp"},
    {64186, "Concrdesp"},
    {64187, "ReType"},
    {64188, "Matp"},
    {64189, "Desp"},
    {64190, "No reinforcement"},
    {64191, "Pt1"},
    {64192, "Pt2 "},
    {64193, "X1"},
    {64194, "Y1"},
    {64195, "X2"},
    {64196, "Y2"},
    {64198, "epsi"},
    {64199, "No tendons"},
    {64200, "PROPERTIES"},
    {64201, "AREA POINTS"},
    {64203, "CONNECTED SHEAR REINFORCEMENT"},
    {64204, "Sect pt."},
    {64205, "Reinf group no."},
    {64207, "Shear in"},
    {64208, "CONNECTED SUB AREAS"},
    {64209, "Sub area no.:"},
    {64211, "ORDINARY REINFORCEMENT"},
    {64212, "TENDONS"},
    {64213, "SHEAR REINFORCEMENT"},
    {64214, "Descr."},
    {64215, "Group"},
    {64216, "Sect1"},
    {64217, "Sect2"},
    {64218, "Outer"},
    {64219, "Inner"},
    {64220, "n"},
    {64221, "As"},
    {64222, "espi"},
    {64223, "Cov"},
    {64224, "C1"},
    {64225, "C2"},
    {64226, "R"},
    {64227, "RefPt"},
    {64228, "PtType"},
};

// One conversion of a format: "%", flags, width, precision, length and the conversion letter.
struct Conversion {
    bool left = false;
    // The flags as written, '-' included: a number's format is rebuilt from them, while a text
    // looks only at left.
    std::string flags;
    int width = 0;
    // -1 means that no precision was given, which is not the same as 0: "%8.0lf" prints no
    // decimals, while "%8lf" gets printf's default of six.
    int precision = -1;
    char letter = 0;
    std::size_t end = 0;  // the position after the conversion letter
};

// Reads the conversion that starts at format[at] == '%'; letter 0 when it is not one ReportRow
// knows.
Conversion ReadConversion(std::string_view format, std::size_t at) {
    // "%-10s" read at 0 gives left true, flags "-", width 10, precision -1, letter 's' and end 5.
    // Each step tests i against the size first, so a format that stops in the middle of a
    // conversion ends with letter 0 and is not read past its end.
    Conversion c;
    std::size_t i = at + 1;
    // Flags are taken before the width, so the first 0 of "%08d" is a flag and the width is 8.
    while (i < format.size() && std::string_view("-+ #0").find(format[i]) != std::string_view::npos) {
        if (format[i] == '-') c.left = true;
        c.flags += format[i++];
    }
    while (i < format.size() && format[i] >= '0' && format[i] <= '9') c.width = c.width * 10 + (format[i++] - '0');
    if (i < format.size() && format[i] == '.') {
        // A point without digits means precision 0, as in printf.
        c.precision = 0;
        ++i;
        while (i < format.size() && format[i] >= '0' && format[i] <= '9')
            c.precision = c.precision * 10 + (format[i++] - '0');
    }
    // One l is skipped and not kept: reals are held as double and whole numbers as int, so
    // "%8.1lf" and "%8.1f" print the same.
    if (i < format.size() && format[i] == 'l') ++i;
    if (i < format.size() && std::string_view("difs%").find(format[i]) != std::string_view::npos)
        c.letter = format[i++];
    // For an unknown letter the end stays on that letter, so ReportRow goes on there and copies it
    // as plain text: "%5x" gives "?x".
    c.end = i;
    return c;
}

// A text padded with blanks to the conversion's width, counted in characters.
void AppendText(std::string& out, const Conversion& c, std::string_view text) {
    const std::size_t chars = CharCount(text);
    // Width 8 and the one-character diameter sign give 7 blanks; counting its two bytes would give
    // 6 and shift the columns after it. A text that fills or exceeds the width gets no blanks and
    // is written whole. The comparison guards the subtraction, which would wrap around in the
    // unsigned type.
    const std::size_t pad = c.width > 0 && static_cast<std::size_t>(c.width) > chars ? c.width - chars : 0;
    if (!c.left) out.append(pad, ' ');
    out.append(text);
    if (c.left) out.append(pad, ' ');
}

}  // namespace

// The span views the constant table itself, so it stays valid for the whole run.
std::span<const ReportStringRow> ReportStrings() { return kRows; }

const char* ReportString(int id) {
    // The search stops at the first row whose number is not below id: 35003 stops at 35004 and, as
    // the numbers differ, gives the empty text. A number above the last row gives the end, which
    // must be tested before the row is read.
    const auto* at = std::lower_bound(std::begin(kRows), std::end(kRows), id,
                                      [](const ReportStringRow& r, int v) { return r.id < v; });
    return at != std::end(kRows) && at->id == id ? at->text : "";
}

// Counts the bytes that are not UTF-8 continuation bytes (10xxxxxx): of C3 98 only C3 counts, so
// the diameter sign is one character. A combining mark counts as a character of its own.
std::size_t CharCount(std::string_view text) {
    return static_cast<std::size_t>(std::count_if(
        text.begin(), text.end(), [](char ch) { return (static_cast<unsigned char>(ch) & 0xC0) != 0x80; }));
}

std::string ReportRow(const char* format, std::initializer_list<ReportArg> args) {
    const std::string_view f(format);
    std::string out;
    auto arg = args.begin();
    std::size_t i = 0;
    while (i < f.size()) {
        // Plain text up to the next '%' is copied as it stands; without another '%' the rest of
        // the format is copied and the loop ends.
        const std::size_t at = f.find('%', i);
        out.append(f.substr(i, at == std::string_view::npos ? std::string_view::npos : at - i));
        if (at == std::string_view::npos) break;
        const Conversion c = ReadConversion(f, at);
        i = c.end;
        // "%%" is handled before the argument checks because it uses no argument.
        if (c.letter == '%') {
            out += '%';
            continue;
        }
        const bool known = VX_VERIFY(c.letter != 0, "unknown conversion in a report row");
        const ReportArg::Kind want = c.letter == 's'   ? ReportArg::Kind::Text
                                     : c.letter == 'f' ? ReportArg::Kind::Real
                                                       : ReportArg::Kind::Int;
        // The order of the tests matters: for letter 0 want falls through to Int and means
        // nothing, and arg may be read only once it is known not to be the end. Kinds are not
        // converted, so an int given to "%8.1lf" is refused.
        if (!known ||
            !VX_VERIFY(arg != args.end() && arg->GetKind() == want, "report row argument of the wrong kind")) {
            out += '?';
            // The refused argument is used up all the same, so the fields after it still get their
            // own arguments.
            if (arg != args.end()) ++arg;
            continue;
        }
        // The format is rebuilt for numbers without the l and with 'f' or 'd' as its letter:
        // "%-8.1lf" becomes "%-8.1f", and "%i" becomes "%d".
        std::string printfFormat = "%" + c.flags;
        if (c.width > 0) printfFormat += std::to_string(c.width);
        if (c.precision >= 0) printfFormat += "." + std::to_string(c.precision);
        switch (want) {
        case ReportArg::Kind::Text: {
            const std::string_view text = arg->GetText();
            // As in printf, a precision shortens a text; this comes before the padding, so the
            // blanks are counted from the shortened text.
            if (c.precision >= 0)
                AppendText(out, c, FirstChars(std::string(text), static_cast<std::size_t>(c.precision)));
            else
                AppendText(out, c, text);
            break;
        }
        case ReportArg::Kind::Real: out += Format((printfFormat + "f").c_str(), arg->GetReal()); break;
        case ReportArg::Kind::Int: out += Format((printfFormat + "d").c_str(), arg->GetInt()); break;
        }
        ++arg;
    }
    // Surplus arguments are reported, but the row is returned as built.
    VX_VERIFY(arg == args.end(), "report row with arguments left over");
    return out;
}

}  // namespace vx
