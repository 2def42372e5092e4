// The reference of the older command syntax (OldSyntaxReference.h). Its parts, in order:
//  1. the heading and the line form: keyword, blanks, values, name; what is read and what refused;
//  2. the lines that are no command and the values behind a command's last one;
//  3. one section per keyword in the converter's order of codes (ConvertFields.cpp): what it
//     becomes, an example, its values in order with unit and what is taken when left out, and
//     what a further number does; MODMODIF adds its table of modification types;
//  4. the project the example lines convert on.
#include "frame_app/convert/OldSyntaxReference.h"

#include <string>
#include <vector>

#include "frame_app/convert/ConvertFields.h"
#include "frame_app/convert/ConvertTexts.h"
#include "frame_app/convert/FrameConvert.h"

namespace {

using vx::convert::OldKeyword;
using vx::convert::OldValue;

// A converter text as the reference quotes it: its line end dropped, trailing blanks kept out.
std::string Quoted(int textNo) {
    std::string t = vx::convert::Text(textNo);
    while (!t.empty() && (t.back() == '\n' || t.back() == '\r' || t.back() == ' ')) t.pop_back();
    return t;
}

// The position of each value on its line (1-based). Values read only under a condition count from
// the values before them that are always read, so that the alternatives of one code share their
// positions.
std::vector<int> Positions(const OldKeyword& k) {
    std::vector<int> at;
    int always = 0;
    for (size_t i = 0; i < k.values.size(); ++i) {
        const OldValue& v = k.values[i];
        if (v.when < 0) {
            at.push_back(++always);
            continue;
        }
        int n = always;
        for (size_t j = 0; j < i; ++j)
            if (k.values[j].when == v.when && k.values[j].whenIs == v.whenIs) ++n;
        at.push_back(n + 1);
    }
    return at;
}

// The position of the whole value that fills integer slot `slot` (values always read only).
int PositionOfSlot(const OldKeyword& k, int slot) {
    int whole = 0, position = 0;
    for (const OldValue& v : k.values) {
        if (v.when >= 0) continue;
        ++position;
        if (v.whole && whole++ == slot) return position;
    }
    return 0;
}

std::string FurtherNumber(const OldKeyword& k) {
    if (k.surplusTest && k.name)
        return "A number behind the last value is warned of (\"" + Quoted(40007) +
               "...\") and read as the first word of the name; the line is converted. A name that begins with a "
               "digit, a minus or a point is warned of the same way and kept whole.";
    if (k.surplusTest) return "A number behind the last value is warned of (\"" + Quoted(40007) + "...\") and ignored.";
    if (k.name) return "A number behind the last value is read as the first word of the name, without a warning.";
    return "Anything behind the last value is warned of (\"" + Quoted(vx::convert::kTextAfterValues) + "... " +
           Quoted(vx::convert::kTextIgnored) + "\") and ignored.";
}

void WriteKeyword(std::string& out, const OldKeyword& k) {
    const char* keyword = CFrameConvert::KeywordOf(k.code);
    out += "### ";
    out += keyword;
    out += "\n\nBecomes: ";
    out += k.becomes;
    out += ".\n\n    ";
    out += k.example;
    out += "\n\n| value | kind | meaning | unit | if left out |\n|---|---|---|---|---|\n";
    const std::vector<int> at = Positions(k);
    int optionalAt = 0;  // the position of the last value before that may be left out
    for (size_t i = 0; i < k.values.size(); ++i) {
        const OldValue& v = k.values[i];
        // A required value behind one that may be left out is left out with it and takes 0.
        const std::string leftOut = v.leftOut    ? std::string(v.leftOut)
                                    : optionalAt ? "0 with value " + std::to_string(optionalAt) + ", else required"
                                                 : std::string("required");
        if (v.leftOut) optionalAt = at[i];
        std::string meaning = v.meaning;
        if (v.when >= 0)
            meaning += " (read when value " + std::to_string(PositionOfSlot(k, v.when)) + " is " +
                       std::to_string(v.whenIs) + ")";
        out += "| " + std::to_string(at[i]) + " | " + (v.whole ? "whole" : "real") + " | " + meaning + " | " + v.unit +
               " | " + leftOut + " |\n";
    }
    if (k.name) out += std::string("| name | text to the line's end | ") + k.name + " |  | empty |\n";
    out += "\n";
    if (k.more) {
        out += k.more;
        out += "\n\n";
    }
    if (k.code == 502) {
        out += "| modification type | reals read | its range names |\n|---|---|---|\n";
        for (const vx::convert::ModifyType& t : vx::convert::ModifyTypes()) {
            const char* names = t.names == vx::convert::ModifyType::kNodes      ? "nodes"
                                : t.names == vx::convert::ModifyType::kElements ? "elements"
                                                                                : "no range: every element";
            out += "| " + std::to_string(t.type) + " | " + std::to_string(t.reals) + " | " + names + " |\n";
        }
        out += "\n";
    }
    out += FurtherNumber(k);
    out += "\n\n";
}

}  // namespace

std::string WriteOldSyntaxReference() {
    std::string out;
    out += "# The older command syntax\n\n";
    out += "<!-- Written by the older-syntax reference test from frame_app/convert/ConvertFields.cpp; do not\n"
           "     edit by hand (docs/maintainers.md, \"Command reference\"). -->\n\n";
    out += "`vexa-batch --convert OLD` reads OLD in the older command syntax (docs/vexa-batch.md says in which\n"
           "order the groups of commands are converted and how its messages are reported). A line is a keyword,\n"
           "then its values separated by blanks (spaces; no commas), then, for the keywords that take one, a\n"
           "name that runs to the end of the line. Values are read in the order of the keyword's table below,\n"
           "each at its place: a value cannot be skipped and there is no empty position. A whole value is\n"
           "written without a decimal point. A line that ends before a required value, or whose value at a\n"
           "place is no number of its kind, is refused at its line (\"... is not valid\", with \"Value N of\n"
           "the M the command takes is missing or is not a number\" where the check says it) and nothing of\n"
           "it is converted. A value marked with what is taken when it is left out may be missing: the line\n"
           "then ends its values there, every value behind it is left out as well, and the name may follow.\n"
           "Where a value's meaning gives a 0 rule (a last number of 0, a step of 0) the 0 must be written.\n\n";
    out += "A range is first, last, step: a last and a step of 0 name the first number alone, and a step of 0\n"
           "otherwise points from the first number to the last. Units: lengths in m, forces in kN, moments in\n"
           "kNm, masses in t, unless the table says otherwise.\n\n";
    out += "## Lines that are no command, and values behind the last\n\n";
    out += "Blank lines and lines that begin with \"%\" or \"!\" are comments. Every other line whose first word\n"
           "is not a keyword of this page (a misspelt keyword, or one of today's language such as `NODE`) is\n"
           "warned of at its line and ignored: \"" +
           Quoted(vx::convert::kUnknownKeyword) + " WORD" + Quoted(vx::convert::kLineIgnored) +
           "\".\nA keyword with nothing behind it gives \"KEYWORD" + Quoted(vx::convert::kWithoutValues) +
           "\",\nand a line that begins with something else than a letter \"" + Quoted(vx::convert::kNoKeywordFirst) +
           "\".\nA warning makes the exit code 1; the other lines are converted.\n\n";
    out += "Behind a command's last value, what each keyword does with a further number is said under it. A\n"
           "name that cannot be read (a double quote, a backslash or a tab in it) is warned of and left empty.\n\n";
    out += "## Keywords\n\n";
    for (const OldKeyword& k : vx::convert::OldKeywords()) WriteKeyword(out, k);
    out += "## The project of the examples\n\n";
    out += "Each example line above converts on a new frame project that first ran these lines of today's\n"
           "language (the older-syntax reference test converts every one of them, with its values left out\n"
           "and cut short):\n\n";
    std::string project = vx::convert::OldExampleProject();
    size_t from = 0;
    for (size_t at; (at = project.find('\n', from)) != std::string::npos; from = at + 1)
        out += "    " + project.substr(from, at - from) + "\n";
    return out;
}
