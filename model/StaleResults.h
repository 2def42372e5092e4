#pragma once
// CStaleResults: the stored results of a project that no longer match its model. A command line
// that changes what a kind of stored result was computed from leaves the results as they are (a
// design after design data were added to a solved frame is the usual way to work, and the design
// program keeps frame results on purpose) but marks the kind stale here, once, with the place of
// the line; the listings, saves and designs that then use results of a stale kind are recorded,
// so that the run's summary can say which ones did. A kind is fresh again once it is computed
// anew from inputs that are all fresh.
//
// Owned by its CStructure, one per project; it holds plain values (no pointers into the model),
// so a copy of the project copies it. It never looks at the model itself: the command
// interpreter tells it what a line changed and the runs tell it what they computed.
//
// Invariants:
//  1. A kind is marked only while results of it are stored (Mark's `present`), and every kind
//     computed from a stale kind is stale too (Mark adds the dependents).
//  2. Computed leaves a kind stale while one of its inputs is stale: results computed from stale
//     results do not match the model either.
//  3. Each kind keeps the place of the line that first made it stale until it is fresh again.
#include <array>
#include <string>
#include <utility>
#include <vector>

class CStaleResults {
public:
    // Kinds of stored results, in the order they are computed from each other.
    enum Kind : unsigned {
        kStatic = 1u << 0,        // load cases of the static analysis
        kCreep = 1u << 1,         // creep load cases, from the static results
        kTraffic = 1u << 2,       // the twelve load cases of each traffic load
        kModes = 1u << 3,         // eigen and buckling modes
        kDynamic = 1u << 4,       // wind and earthquake load cases, from the modes
        kCombinations = 1u << 5,  // ordinary load combinations
        kSorted = 1u << 6,        // sorted combinations
        kSortLines = 1u << 7,     // sort lines
        kDesign = 1u << 8,        // section design results
    };
    static constexpr int kKinds = 9;
    // The kinds an analysis of the frame computes from the model itself.
    static constexpr unsigned kAnalyses = kStatic | kCreep | kTraffic | kModes | kDynamic;
    static constexpr unsigned kFrame = kAnalyses | kCombinations | kSorted | kSortLines;
    static constexpr unsigned kAll = kFrame | kDesign;

    // The kinds `kind` (one kind) is computed from, directly.
    static unsigned InputsOf(unsigned kind);
    // `kinds` with every kind computed from them, directly or through others.
    static unsigned WithDependents(unsigned kinds);
    // The kinds named in a sentence: "the static load cases, the load combinations and the
    // section design results" (Norwegian with `norwegian`).
    static std::string Names(unsigned kinds, bool norwegian);
    // The commands that compute `kinds` anew ("SOLVE or ANSOLVE, CALCCOMB and DCSOLVE").
    static std::string Remedy(unsigned kinds, bool norwegian);
    // The kinds an analysis of `type` (1 static, 2 traffic, 3 creep, 4 eigenvalues, 5 wind, 6
    // earthquake, 7 and 8 buckling) computes.
    static unsigned KindsOfAnalysis(int type);

    // The kinds marked stale.
    unsigned Stale() const { return m_stale; }
    // Marks `kinds` and their dependents stale among the kinds whose results are `present`, at
    // `where` (a place such as "girder.inp:40"), a dependent only through kinds that are present;
    // returns the kinds newly marked.
    unsigned Mark(unsigned kinds, unsigned present, const std::string& where);
    // `kinds` were computed anew: each whose inputs are all fresh is fresh again.
    void Computed(unsigned kinds);
    // Keeps only the marks of kinds whose results are `present` (results deleted are no stale
    // results).
    void KeepPresent(unsigned present) { m_stale &= present; }
    void Clear();
    // Where the first kind of `kinds` that is stale was made so ("" when none of them is).
    std::string WhereOf(unsigned kinds) const;

    // --- uses of stale results --------------------------------------------------------------------
    // A listing, save or design that used results of stale kinds: what it was ("the listing
    // \"b.lst\"", "DCSOLVE, 1 at girder.inp:55") and the stale kinds it used.
    struct Use {
        std::string what;
        unsigned kinds;
        std::vector<std::string> places;  // where the kinds were made stale, each once
    };
    // Records a use of `kinds` when one of them is stale; returns the stale kinds it used.
    unsigned Used(const std::string& what, unsigned kinds);
    const std::vector<Use>& Uses() const { return m_uses; }
    // The use's line for a summary: "the listing "b.lst" used results that no longer match the
    // model: the static load cases (changed at cant.inp:12)".
    std::string UseText(const Use& use, bool norwegian) const;

    // --- what the frame took from the model ------------------------------------------------------
    // The values the frame takes from each key section (area, second moments, modulus, ...), by
    // reference line and station, as they stood when the results were computed: a line that may
    // change a cross-section or a material compares them afterwards, and the analyses are stale
    // only when one that an element takes changed. Empty until taken; dropped whenever results are
    // computed anew.
    using SectionValues = std::array<double, 10>;
    using SectionPrint = std::vector<std::pair<std::pair<int, double>, SectionValues>>;
    bool HasSectionPrint() const { return m_printTaken; }
    const SectionPrint& GetSectionPrint() const { return m_print; }
    void SetSectionPrint(SectionPrint print) {
        m_print = std::move(print);
        m_printTaken = true;
    }
    void DropSectionPrint() {
        m_print.clear();
        m_printTaken = false;
    }

private:
    unsigned m_stale = 0;
    std::array<std::string, kKinds> m_where{};
    std::vector<Use> m_uses;
    SectionPrint m_print;
    bool m_printTaken = false;
};
