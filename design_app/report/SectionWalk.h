#pragma once
// What the chapter-5 writers share: the walk over the design program's own cross-sections and the
// station formats.
//
// Only key sections of type 11 (rectangular), 12 (circular) and 13 (general) are the design
// program's; frame sections and spring sections never appear in chapter 5. Reference lines and
// their sections are walked in list order, null entries skipped.
#include <string>

#include "design_app/report/ReportText.h"
#include "geometry/KeySection.h"
#include "geometry/RefLine.h"
#include "model/Structure.h"

namespace vx::report {

// The reference line whose stations are section numbers: they print without decimals.
constexpr int kSectionLineNo = 0;
constexpr int kFirstDesignType = 11, kCircularType = 12, kLastDesignType = 13;

inline bool IsDesignSection(const CKeySection& k) {
    return k.GetType() >= kFirstDesignType && k.GetType() <= kLastDesignType;
}

// `onLine(line)` before the sections of each line (may be empty), `onSection(line, section)` for
// each design section of it.
template <class LineFn, class SectionFn>
void ForEachDesignSection(CStructure& s, LineFn onLine, SectionFn onSection) {
    const auto* lines = s.GetRefLineList();
    if (!lines) return;
    for (CRefLine* line : *lines) {
        if (!line) continue;
        onLine(*line);
        for (const auto& k : *line->GetKeySectionList())
            if (k && IsDesignSection(*k)) onSection(*line, *k);
    }
}
template <class SectionFn>
void ForEachDesignSection(CStructure& s, SectionFn onSection) {
    ForEachDesignSection(s, [](const CRefLine&) {}, onSection);
}

inline bool HasRefLines(CStructure& s) { return s.GetRefLineList() && s.GetRefLineList()->GetCount() != 0; }

// `v` as it is printed with that many decimals, without the sign of a value that rounds to zero:
// a centroid at -1e-17 m reads "0.000", not "-0.000".
inline double Shown(double v, int decimals) {
    double half = 0.5;
    for (int i = 0; i < decimals; ++i) half /= 10.0;
    return (v < half && v > -half) ? 0.0 : v;
}

// The rule under a table's titles: two blanks and 89 hyphens.
inline std::string RuleLine() { return ReportRow("%2s%s\r\n", {"", ReportString(63051)}); }

}  // namespace vx::report
