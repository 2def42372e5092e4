// The keyword-line converter. Reading a text, in order (every reader):
// 1. NextKeyword passes over everything that is not a letter; at a letter it compares the next
//    seven characters with the keywords (in keyword-number order, either case) when at least
//    eight characters are left. A keyword counts only when a blank or a tab follows it (the
//    blanks are passed over). A longer word that starts with a keyword is passed over up to its
//    next blank; any other word is passed over with the rest of its line, and only that line.
// 2. The reader acts on its own keyword only: it counts those lines from 1 (the number in its
//    messages), reads the line's values (ReadInt, ReadReal, ReadName, ReadLimitState), notes
//    whether a number follows the last value, checks the line, stores it when the check found no
//    error, and zeroes the values (ZeroValues).
// Messages: an error is a first string, the line number ("%i ") and a second string; a warning is
// "To many numbers in ", the keyword's string and the line number ("%i\r\n").
#include "design_app/convert/DesignConvert.h"

#include <cctype>
#include <cmath>
#include <cstdarg>
#include <cstdio>
#include <cstring>
#include <limits>

#include "design/ReinfType.h"
#include "geometry/SectPoint.h"
#include "model/Element.h"
#include "model/Id.h"
#include "model/Structure.h"
#include "model/Utility.h"
#include "persistence/base/VexaBase.h"
#include "platform/Format.h"
#include "platform/NumberText.h"
#include "section_design/WorkSection.h"

namespace vx {

namespace {

// Keep in keyword-number order: the scanner compares them in this order.
constexpr const char* kKeywords[] = {"NAMENUM", "GEOMINS", "REINTYP", "ELEMFOR", "SECTFOR"};
constexpr size_t kKeywordLength = 7;

struct MessageText {
    int id;
    const char* text;
};
// The converter's strings, by their numbers in the design program's string table. Keep in
// number order.
constexpr MessageText kMessages[] = {
    {41011, "NAMENUM command  no. "},
    {41012, "is not valid. This command-line is not executed.\r\n"},
    {41013, "To many numbers in "},
    {41014, "in NAMENUM command  no. "},
    {41021, "GEOMINS command  no. "},
    {41031, "REINTYP command  no. "},
    {41032, "The reinf. type no. used in REINTYP command  no. "},
    {41033, "is alreay used in the project. This command-line is not executed. \r\n"},
    {41034, "The values given in REINTYP command no. "},
    {41035, "is given for an other reinf. type no in the project. This command-line is not executed. \r\n"},
    {41036, "The number of bundles given in REINTYP command no. "},
    {41037, "must be higher than zero. This command-line is not executed. \r\n"},
    {41038, "The reinforcement area given in REINTYP command no. "},
    {41039, "must be larger than nothing. This command-line is not executed. \r\n"},
    {41040, "The bar diameter given in REINTYP command no. "},
    {41041, "is not between 2 and 32 mm. This command-line is not executed. \r\n"},
    {41042, "The reinf. type code given in REINTYP command no. "},
    {41043, "is not valid. This command-line is not executed. \r\n"},
    {41044, "The number of bars in ech bundle given in REINTYP command no. "},
    {41045, "must be between 0.5 and 4 (Half bars are OK). This command-line is not executed. \r\n"},
    {41046, "The spacing given in REINTYP command no. "},
    {41047, "must be higher than 0. This command-line is not executed. \r\n"},
    {41048, "The reinf. type no. given in REINTYP command no. "},
    {41049, "must be higher than or equal to 0. This command-line is not executed. \r\n"},
    {41150, "ELEMFOR command  no. "},
    {41151, "The load comb. no. given in ELEMFOR command no. "},
    {41152, "The limit state given in ELEMFOR command no. "},
    {41153, "The load comb. specified in ELEMFOR command no. "},
    {41154, "The element no. given in ELEMFOR command no. "},
    {41155, "The long term load comb. given in ELEMFOR command no. "},
    {41156, "in ELEMFOR command  no. "},
    {41157, "is given before. This command is not executed.\r\n"},
    {41158, "SECTFOR command  no. "},
    {41159, "The load comb. no. given in SECTFOR command no. "},
    {41160, "The limit state given in SECTFOR command no. "},
    {41161, "The load comb. specified in SECTFOR command no. "},
    {41162, "The section no. given in SECTFOR command no. "},
    {41163, "The long term load comb. given in SECTFOR command no. "},
    {41164, "in SECTFOR command  no. "},
    {41165, "The position given in ELEMFOR command no. "},
};

const char* MessageOf(int id) {
    for (const MessageText& m : kMessages)
        if (m.id == id) return m.text;
    return "";
}

constexpr const char* kIntChars = "+-0123456789eE";
constexpr const char* kNumberStart = "-.0123456789";
// Bars per bundle: whole multiples of a half, within 0.5 to 4.
constexpr double kHalfBarTolerance = 0.00001, kMinBars = 0.5, kMaxBars = 4.0;
constexpr double kMinDiameter = 2.0, kMaxDiameter = 32.0;
// Values on the lines are in mm; section points are stored in m.
constexpr double kMmPerM = 1000.0;

bool IsLetter(char c) { return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z'); }
bool IsBlank(char c) { return c == ' ' || c == '\t'; }

// The characters of a NAMENUM name besides letters and digits (UTF-8 for the non-ASCII ones).
constexpr const char* kNameSigns = "-_|!@#$%&/(){[]}?+=`~*';,:.<>^";
constexpr const char* kNameWideSigns[] = {"\xC3\x86", "\xC3\x98", "\xC3\x85", "\xC3\xA6", "\xC3\xB8", "\xC3\xA5",
                                          "\xC2\xA7", "\xC2\xA3", "\xC2\xA4", "\xC2\xB4", "\xC2\xA8"};

// The length of the name character at `p` (0 when none stands there).
size_t NameCharAt(const std::string& t, size_t p) {
    const char c = t[p];
    if (IsLetter(c) || std::isdigit(static_cast<unsigned char>(c)) || std::strchr(kNameSigns, c)) return c ? 1 : 0;
    for (const char* w : kNameWideSigns)
        if (t.compare(p, std::strlen(w), w) == 0) return std::strlen(w);
    return 0;
}

bool ReadsAsNumber(const std::string& chars, double& value) {
    value = Parsed(chars[0] == '+' ? chars.substr(1) : chars);
    return std::isfinite(value);
}

}  // namespace

std::string FormatText20(const char* fmt, ...) {
    char buffer[20];
    va_list args;
    va_start(args, fmt);
    const std::string text = FormatV(fmt, args);
    va_end(args);
    std::snprintf(buffer, sizeof buffer, "%s", text.c_str());
    return buffer;
}

std::string ReinfTypeLine(const CReinfType& t) {
    std::string line = Format("REINTYP  %i  %i  ", t.GetType(), t.GetNo());
    if (t.GetNo() != 0) {
        // Whole values as "%.0lf"; any other as the shortest text that reads back to it, so that a
        // half bar or a decimal diameter is not written as another type.
        auto value = [](double v) { return Num("%.0lf", v) + "  "; };
        switch (t.GetType()) {
        case 1: line += Format("%i  ", t.GetBundleCount()) + value(t.GetBarsPrBundle()) + value(t.GetDiameter()); break;
        case 2: line += value(t.GetBarsPrBundle()) + value(t.GetDiameter()) + value(t.GetSpacing()); break;
        case 3:
            line += value(t.GetArea()) + value(t.GetBarsPrBundle()) + value(t.GetDiameter()) + value(t.GetSpacing());
            break;
        default: break;
        }
    }
    return line + "\r\n";
}

CDesignConvert::CDesignConvert() = default;

CDesignConvert::CDesignConvert(std::string* text) : m_pText(text) {}

CDesignConvert::~CDesignConvert() = default;

void CDesignConvert::Reset() {
    m_pText = nullptr;
    m_pExisting = nullptr;
    m_pWorkSection = nullptr;
    m_pStructure = nullptr;
    m_Results.clear();
    m_Errors.clear();
    m_Warnings.clear();
    Rewind();
}

void CDesignConvert::Rewind() {
    m_Pos = 0;
    m_Converted.clear();
    ZeroValues();
}

void CDesignConvert::ZeroValues() {
    for (int& v : m_Int) v = 0;
    for (double& v : m_Real) v = 0.0;
}

void CDesignConvert::ConvertLineEnds(int flag) {
    m_Converted.clear();
    if (!m_pText) return;
    // Every line, empty ones and the last one included: a blank line in a type file must not
    // cut off the types after it.
    m_Converted = *m_pText;
    ::ConvertLineEnds(m_Converted, flag ? 1 : 0);
    m_pText->clear();
}

// ---- Scanning

void CDesignConvert::SkipBlanks() {
    const std::string& t = *m_pText;
    while (m_Pos < t.size() && IsBlank(t[m_Pos])) ++m_Pos;
}

int CDesignConvert::NextKeyword() {
    if (!m_pText) return kNone;
    const std::string& t = *m_pText;
    while (m_Pos < t.size()) {
        if (!IsLetter(t[m_Pos])) {
            ++m_Pos;
            continue;
        }
        int found = kNone;
        if (t.size() - m_Pos >= kKeywordLength + 1)
            for (int k = 0; k < 5 && found == kNone; ++k) {
                bool same = true;
                for (size_t i = 0; i < kKeywordLength && same; ++i)
                    same = std::toupper(static_cast<unsigned char>(t[m_Pos + i])) == kKeywords[k][i];
                if (same) found = k + 1;
            }
        if (found != kNone) {
            m_KeywordStart = m_Pos;
            m_Pos += kKeywordLength;
            if (IsBlank(t[m_Pos])) {
                SkipBlanks();
                return found;
            }
            // A longer word that starts with a keyword ("REINTYP,2,7"): over it to its end.
            while (m_Pos < t.size() && !IsBlank(t[m_Pos]) && t[m_Pos] != '\r' && t[m_Pos] != '\n') ++m_Pos;
            continue;
        }
        // Another word: over the rest of its line, and no further.
        const size_t end = t.find('\n', m_Pos);
        m_Pos = end == std::string::npos ? t.size() : end + 1;
    }
    return kNone;
}

bool CDesignConvert::ReadInt(int& value) {
    double real = 0.0;
    const std::string& t = *m_pText;
    const size_t start = m_Pos;
    bool exponent = false;
    while (m_Pos < t.size()) {
        const char c = t[m_Pos];
        if (!c || !std::strchr(kIntChars, c)) break;
        const bool first = m_Pos == start;
        if (c == 'e' || c == 'E') {
            if (first || exponent) break;
            exponent = true;
        } else if (c == '+' || c == '-') {
            if (!first && !(t[m_Pos - 1] == 'e' || t[m_Pos - 1] == 'E')) break;
        }
        ++m_Pos;
    }
    const size_t length = m_Pos - start;
    if (length == 0 || length > static_cast<size_t>(kMaxIntChars)) return false;
    if (m_Pos < t.size() && !IsBlank(t[m_Pos]) && t[m_Pos] != '\r') return false;
    // A number beyond the whole numbers' range is no whole number.
    if (!ReadsAsNumber(t.substr(start, length), real) || std::fabs(real) >= 2147483648.0) return false;
    value = static_cast<int>(real);
    SkipBlanks();
    return true;
}

bool CDesignConvert::ReadReal(double& value) {
    const std::string& t = *m_pText;
    const size_t start = m_Pos;
    bool exponent = false, point = false;
    while (m_Pos < t.size()) {
        const char c = t[m_Pos];
        if (c == '.') {
            if (point || exponent) break;
            point = true;
        } else if (!c || !std::strchr(kIntChars, c)) {
            break;
        } else if (c == 'e' || c == 'E') {
            if (m_Pos == start || exponent) break;
            exponent = true;
        } else if (c == '+' || c == '-') {
            if (m_Pos != start && !(t[m_Pos - 1] == 'e' || t[m_Pos - 1] == 'E')) break;
        }
        ++m_Pos;
    }
    const size_t length = m_Pos - start;
    if (length == 0 || length > static_cast<size_t>(kMaxRealChars)) return false;
    if (m_Pos < t.size() && !IsBlank(t[m_Pos]) && t[m_Pos] != '\r') return false;
    if (!ReadsAsNumber(t.substr(start, length), value)) return false;
    SkipBlanks();
    return true;
}

bool CDesignConvert::ReadName(std::string& value) {
    const std::string& t = *m_pText;
    value.clear();
    size_t p = m_Pos;
    while (p < t.size() && t[p] != '\r' && t[p] != '\n') {
        size_t blanks = 0;
        while (p + blanks < t.size() && t[p + blanks] == ' ') ++blanks;
        if (blanks) {
            // Blanks between name characters stay; trailing ones end the name.
            if (p + blanks >= t.size() || !NameCharAt(t, p + blanks)) {
                p += blanks;
                break;
            }
            value.append(blanks, ' ');
            p += blanks;
            continue;
        }
        const size_t n = NameCharAt(t, p);
        if (!n) break;
        value.append(t, p, n);
        p += n;
    }
    m_Pos = p;
    return !value.empty() && (m_Pos >= t.size() || t[m_Pos] == '\r' || t[m_Pos] == '\n');
}

bool CDesignConvert::ReadLimitState(int& value) {
    const std::string& t = *m_pText;
    if (m_Pos + 4 > t.size() || !IsBlank(t[m_Pos + 3])) return false;
    std::string word = t.substr(m_Pos, 3);
    for (char& c : word) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    value = word == "ULS" ? 1 : word == "PLS" ? 2 : word == "SLS" ? 3 : 0;
    if (!value) return false;
    m_Pos += 3;
    SkipBlanks();
    return true;
}

bool CDesignConvert::NumberFollows() const {
    const std::string& t = *m_pText;
    return m_Pos < t.size() && t[m_Pos] && std::strchr(kNumberStart, t[m_Pos]);
}

void CDesignConvert::AddError(int first, int lineNo, int second) {
    m_Errors += MessageOf(first);
    m_Errors += FormatText20("%i ", lineNo);
    m_Errors += MessageOf(second);
}

void CDesignConvert::AddWarning(int keywordString, int lineNo) {
    m_Warnings += MessageOf(41013);
    m_Warnings += MessageOf(keywordString);
    m_Warnings += FormatText20("%i\r\n", lineNo);
}

// ---- REINTYP

std::unique_ptr<CReinfType> CDesignConvert::MakeReinfType(int no, int code) const {
    auto t = std::make_unique<CReinfType>(no, code);
    if (no == 0) return t;
    if (code == 1) {
        t->SetBundleCount(m_Int[2]);
        t->SetBarsPrBundle(m_Real[0]);
        t->SetDiameter(m_Real[1]);
    } else if (code == 2) {
        t->SetBarsPrBundle(m_Real[0]);
        t->SetDiameter(m_Real[1]);
        t->SetSpacing(m_Real[2]);
    } else {
        t->SetArea(m_Real[0]);
        t->SetBarsPrBundle(m_Real[1]);
        t->SetDiameter(m_Real[2]);
        t->SetSpacing(m_Real[3]);
    }
    return t;
}

// The checks of one REINTYP line, in order; the first that fails gives its error. A line numbered
// 0 is the void type of its code: it holds no values, so only the code check applies to it.
bool CDesignConvert::CheckReinfTypeLine(int n, bool valid) {
    const int code = m_Int[0], no = m_Int[1];
    if (!valid) return AddError(41031, n, 41012), false;
    const CReinfType* first = m_pExisting && m_pExisting->GetCount() > 0 ? m_pExisting->GetAtIndex(0) : nullptr;
    if (first && code != first->GetType()) return AddError(41042, n, 41043), false;
    if (no < 0) return AddError(41048, n, 41049), false;
    if (no == 0) return true;
    const std::unique_ptr<CReinfType> made = MakeReinfType(no, code);
    if (m_pExisting) {
        for (const CReinfType* e : *m_pExisting)
            if (e->GetNo() == no) return AddError(41032, n, 41033), false;
        for (const CReinfType* e : *m_pExisting)
            if (e->IsAllDataEqual(made.get())) return AddError(41034, n, 41035), false;
    }
    const double bars = made->GetBarsPrBundle(), diameter = made->GetDiameter();
    if (code == 1 && made->GetBundleCount() < 1) return AddError(41036, n, 41037), false;
    if (code == 3 && made->GetArea() <= 0.0) return AddError(41038, n, 41039), false;
    if (diameter < kMinDiameter || diameter > kMaxDiameter) return AddError(41040, n, 41041), false;
    const double twice = 2.0 * bars;
    if (std::fabs(twice - std::trunc(twice)) > kHalfBarTolerance || bars < kMinBars || bars > kMaxBars)
        return AddError(41044, n, 41045), false;
    if ((code == 2 || code == 3) && made->GetSpacing() <= 0.0) return AddError(41046, n, 41047), false;
    return true;
}

int CDesignConvert::ReadReinfTypes() {
    int any = 0, lineNo = 0;
    for (int k = NextKeyword(); k != kNone; k = NextKeyword()) {
        if (k != kReinTyp) continue;
        ++lineNo;
        bool valid = ReadInt(m_Int[0]) && ReadInt(m_Int[1]);
        if (valid && m_Int[1] != 0) {
            switch (m_Int[0]) {
            case 1: valid = ReadInt(m_Int[2]) && ReadReal(m_Real[0]) && ReadReal(m_Real[1]); break;
            case 2: valid = ReadReal(m_Real[0]) && ReadReal(m_Real[1]) && ReadReal(m_Real[2]); break;
            case 3:
                valid = ReadReal(m_Real[0]) && ReadReal(m_Real[1]) && ReadReal(m_Real[2]) && ReadReal(m_Real[3]);
                break;
            default: break;
            }
        }
        const bool tooMany = valid && NumberFollows();
        if (CheckReinfTypeLine(lineNo, valid))
            m_Results.push_back(MakeReinfType(m_Int[1], m_Int[0]));
        else
            any = 1;
        if (tooMany) {
            AddWarning(41031, lineNo);
            any = 1;
        }
        ZeroValues();
    }
    return any;
}

// ---- NAMENUM and GEOMINS

int CDesignConvert::ReadNameNum() {
    int any = 0, lineNo = 0;
    for (int k = NextKeyword(); k != kNone; k = NextKeyword()) {
        if (k != kNameNum) continue;
        ++lineNo;
        int station = 0;
        std::string name;
        const bool valid = ReadInt(station) && ReadName(name);
        if (!valid) {
            AddError(41011, lineNo, 41012);
            any = 1;
        } else {
            m_Converted = name;
            if (m_pWorkSection) {
                m_pWorkSection->SetName(name);
                m_pWorkSection->SetStationNo(station);
            }
        }
        ZeroValues();
    }
    return any;
}

int CDesignConvert::ReadGeomIns() {
    int any = 0, lineNo = 0;
    for (int k = NextKeyword(); k != kNone; k = NextKeyword()) {
        if (k != kGeomIns) continue;
        ++lineNo;
        int kind = 0;
        double no = 0.0, a = 0.0, b = 0.0;
        bool valid = ReadInt(kind) && ReadReal(no) && ReadReal(a);
        if (valid && (kind == 1 || kind == 2)) valid = ReadReal(b);
        const bool tooMany = valid && NumberFollows();
        if (!valid) {
            AddError(41021, lineNo, 41012);
            any = 1;
        } else if (m_pWorkSection) {
            auto* points = m_pWorkSection->GetSectPointList();
            const double x = a / kMmPerM, y = b / kMmPerM;
            if (kind == 1) {
                points->push_back(std::make_unique<CSectPoint>(no, 1, x, y));
            } else if (kind == 2) {
                const CSectPoint* last = points->empty() ? nullptr : points->back().get();
                points->push_back(std::make_unique<CSectPoint>(no, 1, x + (last ? last->GetX() : 0.0),
                                                               y + (last ? last->GetY() : 0.0)));
            } else if (kind == 3) {
                points->push_back(std::make_unique<CSectPoint>(-1, 1, no, x, 0.0));
            }
        }
        if (tooMany) {
            AddWarning(41021, lineNo);
            any = 1;
        }
        ZeroValues();
    }
    return any;
}

int CDesignConvert::FindGeometryLines(std::string* names, std::string* points) {
    if (!m_pText) return 0;
    const std::string& t = *m_pText;
    int copied = 0;
    m_Pos = 0;
    for (int k = NextKeyword(); k != kNone; k = NextKeyword()) {
        if (k != kNameNum && k != kGeomIns) continue;
        const size_t end = t.find('\n', m_Pos);
        const size_t stop = end == std::string::npos ? t.size() : end + 1;
        std::string* into = k == kNameNum ? names : points;
        if (into) into->append(t, m_KeywordStart, stop - m_KeywordStart);
        m_Pos = stop;
        copied = 1;
    }
    m_Pos = 0;
    return copied;
}

// ---- ELEMFOR and SECTFOR

bool CDesignConvert::ReadForceLine(bool withPosition) {
    bool valid = ReadInt(m_Int[0]) && ReadLimitState(m_Int[1]) && ReadInt(m_Int[2]);
    if (valid && withPosition) valid = ReadReal(m_Real[6]);
    if (valid) valid = ReadInt(m_Int[3]);
    for (int i = 0; i < 6 && valid; ++i) valid = ReadReal(m_Real[i]);
    return valid;
}

int CDesignConvert::CheckForces(int keyword) {
    int tooMany = 0;
    for (int k = NextKeyword(); k != kNone; k = NextKeyword()) {
        if (k != keyword) continue;
        if (ReadForceLine(keyword == kElemFor) && NumberFollows()) tooMany = 1;
        ZeroValues();
    }
    return tooMany;
}

int CDesignConvert::CheckElemFor() { return CheckForces(kElemFor); }
int CDesignConvert::CheckSectFor() { return CheckForces(kSectFor); }

// Force lines go into the model's result base, opened for the run: a SECTFOR line as the design
// forces (kind 16) of a key section on reference line 0, kept under its negated number; an
// ELEMFOR line as the forces (kind 15) of an element at a design section's x/L. Each line is
// checked in the order of ForceLineFault; one that passes is stored and reported as a change.
namespace {

constexpr int kElemForKind = 15, kSectForKind = 16, kForceChangeCode = 803;

// The strings of one keyword's force-line messages.
struct ForceStrings {
    int line, comb, limit, given, object, longTerm, warning, position;
};
constexpr ForceStrings kElemForStrings{41150, 41151, 41152, 41153, 41154, 41155, 41156, 41165};
constexpr ForceStrings kSectForStrings{41158, 41159, 41160, 41161, 41162, 41163, 41164, 0};
constexpr int kGivenBefore = 41157;

}  // namespace

int CDesignConvert::ReadForces(int keyword) {
    if (!m_pStructure || !m_pStructure->GetResBasePtr()) return 0;
    CVexaBase& base = *m_pStructure->GetResBasePtr();
    const bool elem = keyword == kElemFor;
    const ForceStrings& str = elem ? kElemForStrings : kSectForStrings;
    const int kind = elem ? kElemForKind : kSectForKind;
    const bool opened = !base.IsBaseOpen();
    if (opened && !base.OpenVexaBase()) {
        // Nothing can be checked against the stored forces or stored: the lines are refused, not
        // dropped in silence.
        int lines = 0;
        for (int k = NextKeyword(); k != kNone; k = NextKeyword())
            if (k == keyword) AddError(str.line, ++lines, 41012);
        if (lines > 0 && !base.LastError().empty()) m_Errors += base.LastError() + "\r\n";
        return lines > 0 ? 1 : 0;
    }
    const int structureNo = m_pStructure->GetNo();
    int lineNo = 0, any = 0;
    for (int k = NextKeyword(); k != kNone; k = NextKeyword()) {
        if (k != keyword) continue;
        ++lineNo;
        const bool valid = ReadForceLine(elem);
        const bool tooMany = valid && NumberFollows();
        const int comb = m_Int[0], limit = m_Int[1], no = m_Int[2], longTerm = m_Int[3];
        const double xOverL = elem ? m_Real[6] : 0.0;
        const int key = elem ? no : -no;
        // A stored record of this object, kind and combination.
        auto stored = [&](int combNo) {
            int l = 0, t = 0;
            double f[6] = {};
            return base.SectionForceInBase(0, BASE_GET, structureNo, key, xOverL, kind, combNo, l, t, f) != 0;
        };
        CElement* element = elem && valid ? m_pStructure->GetElementPtr(no) : nullptr;
        int first = 0, second = 41043;
        if (!valid) {
            first = str.line, second = 41012;
        } else if (comb < 1) {
            first = str.comb;
        } else if (limit < 1 || limit > 3) {
            first = str.limit;
        } else if (stored(comb)) {
            first = str.given, second = kGivenBefore;
        } else if (elem ? !element : !m_pStructure->GetKeySectionPtr(0, static_cast<double>(no))) {
            first = str.object;
        } else if (elem && !element->GetSectXoverL(xOverL)) {
            first = str.position;
        } else if (longTerm != 0 && longTerm != -1 && !stored(longTerm)) {
            first = str.longTerm;
        }
        if (first) {
            AddError(first, lineNo, second);
            any = 1;
        } else {
            const double* f = m_Real;
            // The base keeps the forces in its own order; an element's are turned to its axes.
            double forces[6] = {f[3], f[0], f[4], f[1], f[5], f[2]};
            if (elem) forces[2] = -forces[2], forces[5] = -forces[5];
            int l = limit, t = longTerm;
            if (base.SectionForceInBase(0, BASE_WRITE, structureNo, key, xOverL, kind, comb, l, t, forces)) {
                auto id = std::make_unique<CId>();
                id->SetNo(1, structureNo);
                id->SetCode(kForceChangeCode);
                id->SetAction(BASE_WRITE);
                m_pStructure->AddChange(m_pStructure->ActiveApp(), std::move(id));
            } else {
                // A line that passed its checks but was not stored is no success.
                AddError(str.line, lineNo, 41012);
                if (!base.LastError().empty()) m_Errors += base.LastError() + "\r\n";
                any = 1;
            }
        }
        if (tooMany) {
            AddWarning(str.warning, lineNo);
            any = 1;
        }
        ZeroValues();
    }
    if (opened) base.CloseBase();
    return any;
}

int CDesignConvert::ReadElemFor() { return ReadForces(kElemFor); }
int CDesignConvert::ReadSectFor() { return ReadForces(kSectFor); }

}  // namespace vx
