// The text form of the frame view settings: one "Name = value ..." line per setting, then one
// line per plot-list entry, each row of TextRows saying how its line is written and applied.
//
// Reading, in order:
//  1. Start from a record with the defaults (Read).
//  2. Each line loses what follows "!", and an empty line is passed over.
//  3. The name before "=" finds its row; the values after it are counted against the row and read
//     one by one (ReadValue): a number, finite, and whole where the row wants a whole number
//     inside the int range, and within the bound of its setting where kBounds gives one. The row
//     applies them; a list row appends an entry.
//  4. The first refused line stops the reading: this record stays as it was. Only a text read to
//     its end replaces it.
// Numbers are written with std::to_chars and read with std::from_chars: no locale plays a part,
// and a real is written as the shortest text that reads back to the same double.
#include <algorithm>
#include <cctype>
#include <charconv>
#include <cmath>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "model/FrameDrawAtt.h"
#include "platform/Format.h"
#include "platform/TextFile.h"
#include "platform/Trim.h"

namespace {

// The values of one line.
using Lines = std::vector<std::vector<double>>;

template <class T> constexpr const char* KindOf() { return std::is_same_v<T, int> ? "i" : "d"; }

template <class T> std::vector<double> Values(const T* p, int n) { return std::vector<double>(p, p + n); }

template <class T> void Fill(T* p, int n, const double* v) {
    for (int i = 0; i < n; ++i) p[i] = static_cast<T>(v[i]);
}

// 'i' (a whole number) or 'd' (a real) for value `i` of a row; a single letter stands for all.
char KindAt(const char* kinds, int i) { return kinds[1] == '\0' ? kinds[0] : kinds[i]; }

void AppendNumber(std::string& out, double value, char kind) {
    char buffer[64];
    const auto r = kind == 'i' ? std::to_chars(buffer, buffer + sizeof buffer, static_cast<int>(value))
                               : std::to_chars(buffer, buffer + sizeof buffer, value);
    out.append(buffer, r.ptr);
}

// The value of a token, or the reason it is refused.
bool ReadValue(const std::string& token, char kind, double& value, std::string& why) {
    const char* first = token.data();
    const char* last = first + token.size();
    if (first < last && *first == '+') ++first;
    const auto r = std::from_chars(first, last, value);
    if (r.ec != std::errc() || r.ptr != last) {
        why = vx::Format("\"%s\" is not a number", token.c_str());
        return false;
    }
    if (!std::isfinite(value)) {
        why = vx::Format("\"%s\" is not a finite number", token.c_str());
        return false;
    }
    if (kind != 'i') return true;
    if (value != std::trunc(value)) {
        why = vx::Format("\"%s\" is not a whole number", token.c_str());
        return false;
    }
    if (value < -2147483648.0 || value > 2147483647.0) {
        why = vx::Format("%s lies beyond the range of a whole number", token.c_str());
        return false;
    }
    return true;
}

// Settings the drawing turns into pixels and font sizes (ints): beyond these magnitudes the sums
// and products it forms leave the int range. A window or picture is never a million pixels wide;
// the view's own zooming keeps its scale within a factor of 1e9 of the fitted one, and its axis
// triad within a factor of 1000 of its size.
struct Bound {
    const char* name;
    double largest;  // the largest magnitude a value may have
};
constexpr Bound kBounds[] = {
    {"Rect", 1e6},
    {"Scaling", 1e9},
    {"GlobAxisFac", 1e3},
};

double LargestOf(const char* name) {
    for (const Bound& b : kBounds)
        if (std::string_view(name) == b.name) return b.largest;
    return 0.0;  // the kind's own range
}

std::vector<std::string> Tokens(const std::string& text) {
    std::vector<std::string> tokens;
    size_t i = 0;
    while (i < text.size()) {
        while (i < text.size() && vx::IsWhite(text[i])) ++i;
        size_t j = i;
        while (j < text.size() && !vx::IsWhite(text[j])) ++j;
        if (j > i) tokens.push_back(text.substr(i, j - i));
        i = j;
    }
    return tokens;
}

// The edit distance of two names, letters compared without case: a name typed with a wrong
// letter, one too many or one too few is 1 from the setting meant.
size_t Distance(const std::string& a, const std::string& b) {
    const auto lower = [](char c) { return static_cast<char>(std::tolower(static_cast<unsigned char>(c))); };
    std::vector<size_t> row(b.size() + 1);
    for (size_t j = 0; j <= b.size(); ++j) row[j] = j;
    for (size_t i = 1; i <= a.size(); ++i) {
        size_t diagonal = row[0];
        row[0] = i;
        for (size_t j = 1; j <= b.size(); ++j) {
            const size_t above = row[j];
            row[j] = std::min({row[j] + 1, row[j - 1] + 1, diagonal + (lower(a[i - 1]) == lower(b[j - 1]) ? 0 : 1)});
            diagonal = above;
        }
    }
    return row[b.size()];
}

}  // namespace

struct CFrameDrawAtt::TextRow {
    const char* name;
    int count;          // values on a line
    const char* kinds;  // see KindAt
    // The lines of this row (one for a setting, one per entry for a list).
    void (*write)(const CFrameDrawAtt& att, Lines& lines);
    // Sets the setting, or appends the entry, from `count` checked values.
    void (*apply)(CFrameDrawAtt& att, const double* values);
};

// A member function, so that the rows reach the settings that have no plain setter (the scrolls
// are stored as they stand, not moved by the scroll operations).
const CFrameDrawAtt::TextRow* CFrameDrawAtt::TextRows(int& count) {
#define VX_SCALAR_ROW(type, name, def)                                                                                 \
    {#name, 1, KindOf<type>(),                                                                                         \
     [](const CFrameDrawAtt& a, Lines& out) { out.push_back({static_cast<double>(a.Get##name())}); },                  \
     [](CFrameDrawAtt& a, const double* v) { a.Set##name(static_cast<type>(v[0])); }},
#define VX_ARRAY_ROW(name, kind, member, n)                                                                            \
    {name, n, kind, [](const CFrameDrawAtt& a, Lines& out) { out.push_back(Values(&a.member, n)); },                   \
     [](CFrameDrawAtt& a, const double* v) { Fill(&a.member, n, v); }},
    // Keep the order of model/FrameDrawAtt.h.
    static const TextRow rows[] = {
        // clang-format off
        VX_ARRAY_ROW("Rect", "i", m_Rect[0], 4)
        VX_ARRAY_ROW("Rotation", "d", m_Rotation[0], 3)
        VX_ARRAY_ROW("RotationMatrix", "d", m_RotationMatrix[0][0], 9)
        VX_ARRAY_ROW("SelectionNo", "i", m_SelectionNo, 1)
        VX_ARRAY_ROW("HorScroll", "d", m_HorScroll, 1)
        VX_ARRAY_ROW("VertScroll", "d", m_VertScroll, 1)
        VX_FRAME_DRAW_ATTRIBUTES(VX_SCALAR_ROW)
        VX_ARRAY_ROW("SecForType", "i", m_SecForType[0], 12)
        VX_ARRAY_ROW("DesResType", "i", m_DesResType[0], 24)
        VX_ARRAY_ROW("MaxLoadTabl", "d", m_MaxLoad[0], 4)
        VX_ARRAY_ROW("MaxMassTabl", "d", m_MaxMass[0], 4)
        VX_ARRAY_ROW("MaxWindFactTabl", "d", m_MaxWindFact[0], 10)
        // clang-format on
        // The plot lists, one line per entry.
        {"LoadsToPlot", 1, "i",
         [](const CFrameDrawAtt& a, Lines& out) {
             for (const auto& e : a.m_LoadsToPlot) out.push_back({static_cast<double>(e->GetLoadcaseNo())});
         },
         [](CFrameDrawAtt& a, const double* v) { a.AddLoadToPlot(static_cast<int>(v[0])); }},
        {"RefLinesToPlot", 3, "idd",
         [](const CFrameDrawAtt& a, Lines& out) {
             for (const auto& e : a.m_RefLinesToPlot) {
                 int no = 0;
                 double lo = 0.0, hi = 0.0;
                 if (e->GetRefLineInfo(&no, &lo, &hi)) out.push_back({static_cast<double>(no), lo, hi});
             }
         },
         [](CFrameDrawAtt& a, const double* v) { a.AddRefLinesToPlot(static_cast<int>(v[0]), v[1], v[2]); }},
        {"TendonsToPlot", 1, "i",
         [](const CFrameDrawAtt& a, Lines& out) {
             for (const auto& e : a.m_TendonsToPlot) out.push_back({static_cast<double>(e->GetItemNo())});
         },
         [](CFrameDrawAtt& a, const double* v) { a.AddTendonToPlot(static_cast<int>(v[0])); }},
        {"LCombResToPlot", 1, "i",
         [](const CFrameDrawAtt& a, Lines& out) {
             for (const auto& e : a.m_LCombResToPlot) out.push_back({static_cast<double>(e->GetLoadcaseNo())});
         },
         [](CFrameDrawAtt& a, const double* v) { a.AddLCombResToPlot(static_cast<int>(v[0])); }},
        {"LCDesResToPlot", 1, "i",
         [](const CFrameDrawAtt& a, Lines& out) {
             for (const auto& e : a.m_LCDesResToPlot) {
                 int x = 0, no = 0, y = 0;
                 if (e->GetDesResInfo(&x, &no, &y)) out.push_back({static_cast<double>(no)});
             }
         },
         [](CFrameDrawAtt& a, const double* v) { a.AddLCDesResToPlot(static_cast<int>(v[0])); }},
        {"TrafPosToPlot", 5, "iiidi",
         [](const CFrameDrawAtt& a, Lines& out) {
             for (const auto& e : a.m_TrafPosToPlot) {
                 int load = 0, track = 0, elem = 0, comp = 0;
                 double x = 0.0;
                 if (e->GetTrafPosInfo(&load, &track, &elem, &x, &comp))
                     out.push_back({static_cast<double>(load), static_cast<double>(track), static_cast<double>(elem), x,
                                    static_cast<double>(comp)});
             }
         },
         [](CFrameDrawAtt& a, const double* v) {
             a.AddTrafPosToPlot(static_cast<int>(v[0]), static_cast<int>(v[1]), static_cast<int>(v[2]), v[3],
                                static_cast<int>(v[4]));
         }},
        {"EigenModeToPlot", 3, "iid",
         [](const CFrameDrawAtt& a, Lines& out) {
             for (const auto& e : a.m_EigenModeToPlot) {
                 int model = 0, mode = 0;
                 double f = 0.0;
                 if (e->GetEigenModeInfo(&model, &mode, &f))
                     out.push_back({static_cast<double>(model), static_cast<double>(mode), f});
             }
         },
         [](CFrameDrawAtt& a, const double* v) {
             a.AddEigenModeToPlot(static_cast<int>(v[0]), static_cast<int>(v[1]), v[2]);
         }},
        {"BucklingModeToPlot", 3, "iid",
         [](const CFrameDrawAtt& a, Lines& out) {
             for (const auto& e : a.m_BucklingModeToPlot) {
                 int model = 0, mode = 0;
                 double value = 0.0;
                 if (e->GetBucklingModeInfo(&model, &mode, &value))
                     out.push_back({static_cast<double>(model), static_cast<double>(mode), value});
             }
         },
         [](CFrameDrawAtt& a, const double* v) {
             a.AddBucklingModeToPlot(static_cast<int>(v[0]), static_cast<int>(v[1]), v[2]);
         }},
    };
#undef VX_SCALAR_ROW
#undef VX_ARRAY_ROW
    count = static_cast<int>(sizeof rows / sizeof rows[0]);
    return rows;
}

std::string CFrameDrawAtt::Write() const {
    int count = 0;
    const TextRow* rows = TextRows(count);
    std::string text;
    Lines lines;
    for (int r = 0; r < count; ++r) {
        lines.clear();
        rows[r].write(*this, lines);
        for (const auto& values : lines) {
            text += rows[r].name;
            text += " =";
            for (size_t i = 0; i < values.size(); ++i) {
                text += ' ';
                AppendNumber(text, values[i], KindAt(rows[r].kinds, static_cast<int>(i)));
            }
            text += "\r\n";
        }
    }
    return text;
}

bool CFrameDrawAtt::Read(const std::string& text, std::string* why) {
    int count = 0;
    const TextRow* rows = TextRows(count);
    CFrameDrawAtt read;
    const std::vector<std::string> lines = vx::SplitLines(text);
    auto refuse = [&](size_t lineNo, const std::string& reason) {
        if (why) *why = vx::Format("Line %zu: %s", lineNo, reason.c_str());
        return false;
    };
    std::vector<double> values;
    for (size_t n = 0; n < lines.size(); ++n) {
        std::string line = lines[n].substr(0, lines[n].find('!'));
        line = vx::TrimWhite(line);
        if (line.empty()) continue;
        const size_t eq = line.find('=');
        const std::string name = vx::TrimWhite(line.substr(0, eq));
        if (eq == std::string::npos) return refuse(n + 1, vx::Format("\"%s\" has no \"=\"", name.c_str()));
        const TextRow* row = nullptr;
        for (int r = 0; r < count && !row; ++r)
            if (name == rows[r].name) row = &rows[r];
        if (!row)
            return refuse(n + 1, vx::Format("unknown setting \"%s\"; the nearest known: %s", name.c_str(),
                                            NearestNames(name).c_str()));
        const std::vector<std::string> tokens = Tokens(line.substr(eq + 1));
        if (static_cast<int>(tokens.size()) != row->count)
            return refuse(n + 1, vx::Format("\"%s\": %zu value%s where it takes %i", row->name, tokens.size(),
                                            tokens.size() == 1 ? "" : "s", row->count));
        values.assign(tokens.size(), 0.0);
        for (size_t i = 0; i < tokens.size(); ++i) {
            std::string reason;
            if (!ReadValue(tokens[i], KindAt(row->kinds, static_cast<int>(i)), values[i], reason))
                return refuse(n + 1, vx::Format("\"%s\": %s", row->name, reason.c_str()));
            if (const double largest = LargestOf(row->name); largest > 0.0 && std::fabs(values[i]) > largest)
                return refuse(n + 1, vx::Format("\"%s\": %s lies beyond %g, the most the view draws", row->name,
                                                tokens[i].c_str(), largest));
        }
        row->apply(read, values.data());
    }
    *this = std::move(read);
    return true;
}

std::string CFrameDrawAtt::NearestNames(const std::string& name) {
    int count = 0;
    const TextRow* rows = TextRows(count);
    size_t best = std::string::npos;
    for (int r = 0; r < count; ++r) best = std::min(best, Distance(name, rows[r].name));
    // The names at the smallest distance, and those one further when few are that close.
    std::string out;
    int listed = 0;
    for (size_t d = best; d <= best + 1 && listed < 3; ++d)
        for (int r = 0; r < count && listed < 3; ++r)
            if (Distance(name, rows[r].name) == d) {
                out += (listed++ ? ", " : "") + std::string(rows[r].name);
            }
    return out;
}

std::vector<CFrameDrawAtt::TextSetting> CFrameDrawAtt::TextSettings() {
    int count = 0;
    const TextRow* rows = TextRows(count);
    // A list row writes nothing for an empty list: the defaults hold no entry of any list.
    const CFrameDrawAtt defaults;
    std::vector<TextSetting> out;
    Lines lines;
    for (int r = 0; r < count; ++r) {
        lines.clear();
        rows[r].write(defaults, lines);
        out.push_back({rows[r].name, rows[r].count, rows[r].kinds, lines.empty()});
    }
    return out;
}
