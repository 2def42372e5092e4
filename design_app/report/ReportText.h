#pragma once
// The report writers' texts and their one row formatter.
//
// ReportString gives the text of a number of the design program's string table that the chapter
// writers use (units, column titles, the rule line, "No data entered!"); the program's resource
// module registers the same table (ReportStrings), so the report reads the same texts in the
// program and in vexa-batch, which runs without the program's resources.
//
// ReportRow formats one row with the printf format the report defines, taken verbatim, but pads a
// text field by characters, not bytes: the texts are UTF-8, and a "Ø" (two bytes) must keep its
// column. Numbers are formatted in the C locale. Free functions without state.
#include <initializer_list>
#include <span>
#include <string>
#include <string_view>

namespace vx {

struct ReportStringRow {
    int id;
    const char* text;
};
// The whole table, in number order.
std::span<const ReportStringRow> ReportStrings();

// The text of the number; an empty text for a number the table does not hold.
const char* ReportString(int id);

// One argument of ReportRow: a whole number ("%d"), a real ("%f", "%lf") or a text ("%s"). A text
// argument views its string: make it in the call's list, whose temporaries outlive the call, and
// never keep it.
class ReportArg {
public:
    enum class Kind { Int, Real, Text };
    ReportArg(int v) : m_kind(Kind::Int), m_int(v) {}
    ReportArg(double v) : m_kind(Kind::Real), m_real(v) {}
    ReportArg(const char* v) : m_kind(Kind::Text), m_text(v ? v : "") {}
    ReportArg(const std::string& v) : m_kind(Kind::Text), m_text(v) {}

    Kind GetKind() const { return m_kind; }
    int GetInt() const { return m_int; }
    double GetReal() const { return m_real; }
    std::string_view GetText() const { return m_text; }

private:
    Kind m_kind;
    int m_int = 0;
    double m_real = 0.0;
    std::string_view m_text;
};

// The row of `format` and `args`, as printf would write it with texts padded by characters.
// Conversions: d, i, f, lf, s and "%%". An argument of the wrong kind, or one missing, is a program
// fault: it is reported (VX_VERIFY) and its field is written as "?".
std::string ReportRow(const char* format, std::initializer_list<ReportArg> args);

// The number of characters of a UTF-8 text.
std::size_t CharCount(std::string_view text);

}  // namespace vx
