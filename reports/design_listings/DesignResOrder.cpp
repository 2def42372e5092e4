// The record of CDesignResOrder: defaults, emptying, the selection a design setup gives and the two
// inclusion filters the listing bodies use. The listing itself is in DesignListingFrame.cpp.
#include "reports/design_listings/DesignResOrder.h"

#include "design/DesignSetup.h"

namespace {

// The report chapter of every design result listing.
constexpr int kDesignChapter = 8;
// Items up to this one have a report part of their own (item + 1).
constexpr int kLastItemWithPart = CDesignResOrder::ITEM_SECTION_FORCES;

// Design setup types.
constexpr int kSetupByElement = 0;
constexpr int kSetupBySection = 1;

struct SortLabel {
    int code;
    const char* label;
};
// Keep in code order: 41 to 46 the maxima, 47 to 52 the minima of the six force components.
const SortLabel kSortLabels[] = {
    {41, "(Vx+) "}, {42, "(N+)  "}, {43, "(Vy+) "}, {44, "(Mx+) "}, {45, "(T+)  "}, {46, "(My+) "},
    {47, "(Vx-) "}, {48, "(N-)  "}, {49, "(Vy-) "}, {50, "(Mx-) "}, {51, "(T-)  "}, {52, "(My-) "},
};

}  // namespace

CDesignResOrder::CDesignResOrder() = default;

CDesignResOrder::~CDesignResOrder() = default;

void CDesignResOrder::SetItemCode(int item) {
    m_ItemCode = item;
    m_Chap = kDesignChapter;
    if (item >= 0 && item <= kLastItemWithPart) m_Part = item + 1;
}

void CDesignResOrder::Empty() {
    m_Sections.clear();
    m_Combs.clear();
}

void CDesignResOrder::SetSelectionFromDesignSetup(const CDesignSetup* setup) {
    if (!setup) return;
    Empty();
    const int type = setup->GetType();
    for (const CDesignSetup::SectionRow& row : *setup->GetSectionArrayPtr()) {
        if (type == kSetupByElement) {
            m_Sections.push_back({row[0], row[1], row[2], row[3]});
        } else if (type == kSetupBySection) {
            // A row on reference line 0 names key sections by number: its range is the
            // section-number range the listings walk.
            if (row[0] == 0.0)
                m_Sections.push_back({row[2], row[3], 0.0, 0.0});
            else
                m_Sections.push_back({row[0], row[1], row[2], row[3]});
        }
        // Any other type names no sections the listings know how to walk: no entry.
    }
    for (const auto* rows : {setup->GetULSArrayPtr(), setup->GetPLSArrayPtr(), setup->GetSLSArrayPtr()})
        for (const CDesignSetup::CombRow& row : *rows) m_Combs.push_back({row[0], row[1]});
}

int CDesignResOrder::IncludeCombNo(int number) const {
    for (const CombEntry& c : m_Combs)
        if (number == -1 || (c[0] <= number && number <= c[1])) return 1;
    return 0;
}

int CDesignResOrder::IncludeStationNo(int refLine, double station) const {
    if (refLine != m_RefLineNo) return 0;
    for (const SectEntry& s : m_Sections)
        if (s[0] == -1.0 || (s[0] <= station && s[1] >= station)) return 1;
    return 0;
}

const char* CDesignResOrder::SortCodeLabel(int code) {
    for (const SortLabel& s : kSortLabels)
        if (s.code == code) return s.label;
    return "";
}
