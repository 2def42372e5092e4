#include "model/StaleResults.h"

#include <bit>

namespace {

struct KindRow {
    unsigned kind;
    unsigned inputs;  // the kinds it is computed from, directly
    const char* english;
    const char* norwegian;
};

using K = CStaleResults;
constexpr unsigned kCaseKinds = K::kStatic | K::kCreep | K::kTraffic | K::kDynamic;

// Keep in the order of the kinds' bits: a kind's inputs stand before it.
constexpr KindRow kKindRows[] = {
    {K::kStatic, 0, "the static load cases", "de statiske lasttilfellene"},
    {K::kCreep, K::kStatic, "the creep load cases", "kryplasttilfellene"},
    {K::kTraffic, 0, "the traffic loads", "trafikklastene"},
    {K::kModes, 0, "the eigen and buckling modes", "egen- og knekkformene"},
    {K::kDynamic, K::kModes, "the wind and earthquake load cases", "vind- og jordskjelvlasttilfellene"},
    {K::kCombinations, kCaseKinds, "the load combinations", "lastkombinasjonene"},
    {K::kSorted, kCaseKinds | K::kCombinations, "the sorted combinations", "de sorterte kombinasjonene"},
    {K::kSortLines, K::kSorted, "the sort lines", "sorteringslinjene"},
    {K::kDesign, K::kCombinations | K::kSortLines, "the section design results", "tverrsnittsresultatene"},
};
static_assert(sizeof(kKindRows) / sizeof(kKindRows[0]) == CStaleResults::kKinds);

int IndexOf(unsigned kind) { return std::countr_zero(kind); }

// "a", "a and b", "a, b and c".
std::string Joined(const std::vector<std::string>& parts, bool norwegian) {
    std::string text;
    for (size_t i = 0; i < parts.size(); ++i) {
        if (i > 0) text += i + 1 == parts.size() ? (norwegian ? " og " : " and ") : ", ";
        text += parts[i];
    }
    return text;
}

}  // namespace

unsigned CStaleResults::InputsOf(unsigned kind) {
    for (const KindRow& row : kKindRows)
        if (row.kind == kind) return row.inputs;
    return 0;
}

unsigned CStaleResults::KindsOfAnalysis(int type) {
    static constexpr unsigned kByType[] = {0, kStatic, kTraffic, kCreep, kModes, kDynamic, kDynamic, kModes, kModes};
    return type >= 1 && type <= 8 ? kByType[type] : 0u;
}

unsigned CStaleResults::WithDependents(unsigned kinds) {
    // One walk in the table's order reaches every dependent: inputs stand before their kinds.
    for (const KindRow& row : kKindRows)
        if (row.inputs & kinds) kinds |= row.kind;
    return kinds;
}

std::string CStaleResults::Names(unsigned kinds, bool norwegian) {
    std::vector<std::string> parts;
    for (const KindRow& row : kKindRows)
        if (row.kind & kinds) parts.emplace_back(norwegian ? row.norwegian : row.english);
    return Joined(parts, norwegian);
}

std::string CStaleResults::Remedy(unsigned kinds, bool norwegian) {
    std::vector<std::string> parts;
    if (kinds & kAnalyses) parts.emplace_back(norwegian ? "SOLVE (eller ANSOLVE)" : "SOLVE (or ANSOLVE)");
    if (kinds & (kCombinations | kSorted | kSortLines)) parts.emplace_back("CALCCOMB");
    if (kinds & kDesign) parts.emplace_back("DCSOLVE");
    return Joined(parts, norwegian);
}

unsigned CStaleResults::Mark(unsigned kinds, unsigned present, const std::string& where) {
    // A change reaches a dependent through results that are stored: the load combinations of load
    // cases alone are no stale results because of a mass, when no wind or earthquake load case
    // was computed from the modes.
    unsigned reached = kinds & present;
    for (const KindRow& row : kKindRows)
        if (row.inputs & reached) reached |= row.kind & present;
    const unsigned marked = reached & ~m_stale;
    for (const KindRow& row : kKindRows)
        if (row.kind & marked) m_where[static_cast<size_t>(IndexOf(row.kind))] = where;
    m_stale |= marked;
    return marked;
}

void CStaleResults::Computed(unsigned kinds) {
    // In the table's order, so that a kind computed with its inputs in one run (CALCCOMB of every
    // kind) sees those inputs fresh already.
    for (const KindRow& row : kKindRows) {
        if (!(row.kind & kinds) || (row.inputs & m_stale)) continue;
        m_stale &= ~row.kind;
        m_where[static_cast<size_t>(IndexOf(row.kind))].clear();
    }
    // Whatever was computed anew, the values the frame took are to be taken again.
    DropSectionPrint();
}

void CStaleResults::Clear() {
    m_stale = 0;
    m_where.fill(std::string());
    m_uses.clear();
    DropSectionPrint();
}

std::string CStaleResults::WhereOf(unsigned kinds) const {
    for (const KindRow& row : kKindRows)
        if (row.kind & kinds & m_stale) return m_where[static_cast<size_t>(IndexOf(row.kind))];
    return std::string();
}

unsigned CStaleResults::Used(const std::string& what, unsigned kinds) {
    const unsigned stale = kinds & m_stale;
    if (!stale) return 0;
    Use use{what, stale, {}};
    for (const KindRow& row : kKindRows) {
        if (!(row.kind & stale)) continue;
        const std::string& where = m_where[static_cast<size_t>(IndexOf(row.kind))];
        bool known = where.empty();
        for (const std::string& p : use.places) known = known || p == where;
        if (!known) use.places.push_back(where);
    }
    m_uses.push_back(std::move(use));
    return stale;
}

std::string CStaleResults::UseText(const Use& use, bool norwegian) const {
    const std::string at = use.places.empty()
                               ? std::string()
                               : (norwegian ? " (endret ved " : " (changed at ") + Joined(use.places, norwegian) + ")";
    return norwegian ? use.what + " brukte resultater som ikke lenger svarer til modellen: " + Names(use.kinds, true) + at
                     : use.what + " used results that no longer match the model: " + Names(use.kinds, false) + at;
}
