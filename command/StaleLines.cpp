// Which stored results a command line leaves no longer matching the model (model/StaleResults.h).
//
// Every line whose command feeds the computation of some result (CommandRow::feeds) is checked
// around its handler, in this order:
//  1. BeginStaleCheck, before the handler: the kinds stale so far, and, where the line's kind must
//     compare what it changed, the state before it: the numbers of the sets of its kind, the design
//     codes, and the values the frame takes from every key section (taken once per computation of
//     the results, TakeSectionPrint).
//  2. The handler runs; the values it read (CommandValues) and the key sections it changed
//     (KeySectionChanged) are kept with the check.
//  3. EndStaleCheck, after a line that was not refused: the kinds whose inputs the line changed,
//     narrowed to what it really reached (a load case without results, a new set, a section that
//     gives no element its values and holds no design results change nothing stored), are marked
//     stale; the kinds newly marked are named once in a warning at the line.
// The results themselves are kept: a design after design data were added to a solved frame is
// the usual way to work. A line that only gives a new load case, combination, set or key section
// nobody uses stays quiet, and so does a line run while changes are not recorded
// (SetNoAddChanges): the input a deletion of results puts back (the given forces, displacements
// and section forces that CALCCOMB and ANSOLVE replay) and the text a base gives back are what the
// model already held, no change of the user's.
#include <algorithm>
#include <cmath>

#include "command/CommandTable.h"
#include "command/StructureCmd.h"
#include "geometry/KeySection.h"
#include "geometry/RefLine.h"
#include "model/AnalysisSetup.h"
#include "model/CreepComb.h"
#include "model/Element.h"
#include "model/Loadcomb.h"
#include "model/MemResBase.h"
#include "model/MemResCodes.h"
#include "model/Model.h"
#include "model/TrafLoad.h"
#include "model/Structure.h"
#include "model/StructureKinds.h"
#include "platform/NumberRange.h"

namespace {

using K = CStaleResults;
using vx::num::WholeOrZero;

// The values an element of the frame takes from a key section: area, the second moments about L,
// M (torsion, with the factor of the section design set) and N, the modulus and Poisson's ratio of
// its material, and the creep data (effective thickness, RH, fck), as an updated copy gives them,
// with the type, which decides how they are read.
CStaleResults::SectionValues FrameValuesOf(const CKeySection& ks, CStructure* s) {
    CKeySection copy(ks);
    copy.Update(1, 1, 1, 0);
    return {copy.GetSectionArea(), copy.GetMomInertL(), copy.GetMomInertM(), copy.GetMomInertN(),
            copy.GetYoungsModulus(s),  copy.GetPoisson(s),   copy.GetEffectivThicness(), copy.GetRH(s),
            copy.GetFcck(s),           static_cast<double>(copy.GetType())};
}

// The values of every key section of the project, by line and station.
CStaleResults::SectionPrint TakeSectionPrint(CStructure& s) {
    CStaleResults::SectionPrint print;
    if (!s.GetRefLineList()) return print;
    for (CRefLine* line : *s.GetRefLineList()) {
        if (!line) continue;
        for (const auto& ks : *line->GetKeySectionList())
            if (ks && !ks->GetTemporaryFlag())
                print.push_back({{line->GetNo(), ks->GetStationNo()}, FrameValuesOf(*ks, &s)});
    }
    return print;
}

// Whether an element of the frame reads its values between the key sections of `line`: one without
// a frame section of its own whose nodes lie on that line.
bool ReadsAlong(CStructure& s, CElement& e, int line) {
    if (e.GetSectionPtr()) return false;
    int connected = 0;
    double s1 = 0.0, s2 = 0.0;
    return e.FindReflineConnection(&s, &connected, &s1, &s2) && connected == line;
}

// Whether an element of the frame takes its values from the key section of `line` at `station`:
// on reference line 0 an element of that frame section; on another line an element that reads its
// values between the line's key sections.
bool ElementsUse(CStructure& s, int line, double station) {
    if (!s.GetElementList()) return false;
    const int sectionNo = static_cast<int>(std::trunc(station));
    for (CElement* e : *s.GetElementList()) {
        if (!e || e->GetNo() < 1) continue;
        if (line == 0 ? e->GetSectionNo() == sectionNo : ReadsAlong(s, *e, line)) return true;
    }
    return false;
}

// Whether an element of the frame reads its values between the key sections of reference line
// `line`, which stand at stations of the line's geometry. (Nodes keep the coordinates the line
// gave them when they were made.)
bool ElementsAlong(CStructure& s, int line) {
    if (!s.GetElementList()) return false;
    for (CElement* e : *s.GetElementList())
        if (e && e->GetNo() > 0 && ReadsAlong(s, *e, line)) return true;
    return false;
}

// The reference line a line of a reference-line command shapes (REFLINE, RFLPROF and RFLCOLUM give
// it first, RFLAXIS, RFLHORI, RFLVERT and RFLCOORD second), or -1 for another command.
int ShapedLineOf(int command, const double* head, int count) {
    const int at = command == 11 || command == 14 || command == 17 ? 0 : command >= 12 && command <= 16 ? 1 : -1;
    return at >= 0 && at < count ? WholeOrZero(head[at]) : -1;
}

// Whether the store holds results of traffic load `no` (its twelve rows of load-case results).
bool TrafficLoadResults(const CMemResBase& store, int no) {
    for (int r = 0; r < RES_CODE_EXTREME_ROWS; ++r)
        if (store.AnyResults(RES_CODE_LOADCASE, no + r)) return true;
    return false;
}

// Forces or displacements given as results of load case (kind 1) or combination (kind 2) `given`
// (the line's first two values): the combinations with results that take it; under kind 2 the
// sorted combinations too (WithDependents), whatever they take.
unsigned GivenResultKinds(CStructure& s, const CMemResBase& store, const double* head, int count) {
    if (count < 2) return K::kCombinations;
    const int kind = WholeOrZero(head[0]), given = WholeOrZero(head[1]);
    unsigned kinds = kind == 2 ? K::kSorted : 0u;
    if (s.GetLoadcombList())
        for (CLoadcomb* c : *s.GetLoadcombList()) {
            if (!c || !store.AnyResults(RES_CODE_LOADCOMB, c->GetLoadcombNo())) continue;
            for (const auto& f : *c->GetLoadfactList())
                if (f && f->GetNo() == given && (f->GetCode() == 1) == (kind == 1)) kinds |= K::kCombinations;
        }
    return kinds;
}

// The buckling modes take the axial forces; the static analysis only under a setup that includes
// them.
unsigned AxialForceKinds(CStructure& s) {
    unsigned kinds = K::kModes;
    if (s.GetAnalysisSetupList())
        for (const auto* setup : *s.GetAnalysisSetupList())
            if (setup && setup->GetIncludeAxial()) kinds |= K::kStatic;
    return kinds;
}

// A traffic line (command 36) reaches the results of the traffic loads that run along it, a
// traffic load (37) its own; the displacement nodes every traffic result.
unsigned TrafficKinds(CStructure& s, const CMemResBase& store, int command, int no) {
    if (command == 37) return TrafficLoadResults(store, no) ? K::kTraffic : 0u;
    if (command != 36) return K::kTraffic;
    if (s.GetTrafLoadList())
        for (const CTrafLoad* t : *s.GetTrafLoadList())
            if (t && t->GetTrafLineNo() == no && TrafficLoadResults(store, t->GetTrafLoadNo())) return K::kTraffic;
    return 0u;
}

// The numbers of the sets (or bar types) a command makes, for the commands that make them.
std::vector<int> SetNumbersOf(const CStructure& s, int command) {
    std::vector<int> numbers;
    auto collect = [&numbers](const auto* list) {
        if (!list) return;
        for (const auto* set : *list)
            if (set) numbers.push_back(set->GetNo());
    };
    switch (command) {
    case 20: collect(s.GetReinfTypeList()); break;
    case 22: collect(s.GetConcrMatParList()); break;
    case 23: collect(s.GetSteelMatParList()); break;
    case 24: collect(s.GetReinfMatParList()); break;
    case 53: collect(s.GetPrestMatParList()); break;
    case 56: collect(s.GetSectDesParList()); break;
    case 57: collect(s.GetConcrDesParList()); break;
    case 58: collect(s.GetSteelDesParList()); break;
    case 59: collect(s.GetReinfDesParList()); break;
    case 60: collect(s.GetPrestDesParList()); break;
    case 80: collect(s.GetShearReinfTypeList()); break;
    case 43:
    case 44:
        if (s.GetModelList())
            for (const auto* model : *s.GetModelList())
                if (model) numbers.push_back(model->GetModelNo());
        break;
    case 40:
        if (s.GetCreepCombList())
            for (const auto* comb : *s.GetCreepCombList())
                if (comb) numbers.push_back(comb->GetCreepCombNo());
        break;
    default: break;
    }
    return numbers;
}

// Whether the store holds results of one of the twelve rows of `first` (21 sorted combinations,
// 41 sort lines) for number `no`.
bool AnyRowResults(const CMemResBase& store, int first, int no) {
    for (int r = 0; r < RES_CODE_EXTREME_ROWS; ++r)
        if (store.AnyResults(first + r, no)) return true;
    return false;
}

}  // namespace

void CStructureCmd::BeginStaleCheck(const CommandRow& row, StaleLine& line) {
    if (m_noAddChanges) return;  // left without a row, EndStaleCheck passes the line by
    line.row = &row;
    if (row.feeds == CommandFeeds::kNothing || !m_structure || !m_structure->GetMemResBasePtr()) return;
    CStaleResults& stale = m_structure->GetStaleResults();
    line.staleBefore = stale.Stale();
    // The numbers of the objects of the line's kind, for the kinds where a new one reaches nothing.
    line.sets = SetNumbersOf(*m_structure, row.number);
    switch (row.feeds) {
    case CommandFeeds::kKeySection:
    case CommandFeeds::kSectionLibrary:
    case CommandFeeds::kMaterial:
    case CommandFeeds::kDesignSet:
    case CommandFeeds::kPrestressSteel:
        // The values the analyses took, before the first line after them that may change them.
        if (!stale.HasSectionPrint() && (K::kAnalyses & ~line.staleBefore) &&
            m_structure->StoredResultKinds(K::kAnalyses & ~line.staleBefore))
            stale.SetSectionPrint(TakeSectionPrint(*m_structure));
        break;
    case CommandFeeds::kProject:
        line.codes[0] = m_structure->GetConcrCode();
        line.codes[1] = m_structure->GetSteelCode();
        break;
    default:
        break;
    }
}

// Whether a key section the frame takes values from now gives other values than the analyses
// took: one of `sections` (line, station), or every one when the line names none.
bool CStructureCmd::SectionValuesChanged(const std::vector<std::pair<int, double>>& sections) {
    const CStaleResults::SectionPrint& print = m_structure->GetStaleResults().GetSectionPrint();
    auto held = [&print](int line, double station) -> const CStaleResults::SectionValues* {
        for (const auto& [at, values] : print)
            if (at.first == line && std::fabs(at.second - station) < 0.0005) return &values;
        return nullptr;
    };
    // The printed sections of `line` nearest below and above `station`.
    auto neighbours = [&print](int line, double station) {
        const CStaleResults::SectionValues* below = nullptr;
        const CStaleResults::SectionValues* above = nullptr;
        double sBelow = -1e300, sAbove = 1e300;
        for (const auto& [at, values] : print) {
            if (at.first != line) continue;
            if (at.second < station && at.second > sBelow) sBelow = at.second, below = &values;
            if (at.second > station && at.second < sAbove) sAbove = at.second, above = &values;
        }
        return std::make_pair(below, above);
    };
    auto changed = [&](int line, double station) {
        if (!ElementsUse(*m_structure, line, station)) return false;
        const CKeySection* ks = m_structure->GetKeySectionPtr(line, station);
        const CStaleResults::SectionValues* before = held(line, station);
        if (!ks) return before != nullptr;
        const CStaleResults::SectionValues now = FrameValuesOf(*ks, m_structure);
        if (before) return now != *before;
        // A section made between others changes what the elements between its neighbours take,
        // unless it gives what they give (a section repeated along a line of one section).
        const auto [below, above] = neighbours(line, station);
        if (!below && !above) return true;
        return (below && *below != now) || (above && *above != now);
    };
    if (!sections.empty()) {
        for (const auto& [line, station] : sections)
            if (changed(line, station)) return true;
        return false;
    }
    // Every section the analyses knew, then every section made since.
    for (const auto& [at, values] : print)
        if (changed(at.first, at.second)) return true;
    if (!m_structure->GetRefLineList()) return false;
    for (CRefLine* line : *m_structure->GetRefLineList()) {
        if (!line) continue;
        for (const auto& ks : *line->GetKeySectionList())
            if (ks && !ks->GetTemporaryFlag() && !held(line->GetNo(), ks->GetStationNo()) &&
                changed(line->GetNo(), ks->GetStationNo()))
                return true;
    }
    return false;
}

// The kinds of stored results whose inputs the line just run changed.
unsigned CStructureCmd::StaleKindsOf(const StaleLine& line) {
    CStructure& s = *m_structure;
    const CMemResBase& store = *s.GetMemResBasePtr();
    const CStaleResults& stale = s.GetStaleResults();
    const auto fresh = [&](unsigned kinds) { return (kinds & ~line.staleBefore) != 0; };
    const int no = line.headCount > 0 ? WholeOrZero(line.head[0]) : 0;
    const bool existed = line.headCount > 0 && std::find(line.sets.begin(), line.sets.end(), no) != line.sets.end();
    // Whether the analyses no longer take what they took: only while they are fresh and were taken.
    const auto sectionsChanged = [&](const std::vector<std::pair<int, double>>& sections) {
        return fresh(K::kAnalyses) && stale.HasSectionPrint() && SectionValuesChanged(sections);
    };
    switch (line.row->feeds) {
    case CommandFeeds::kStructure: {
        // A reference line no element reads its values along (a new one, one for sections,
        // tendons or road surfaces alone) shapes nothing the analyses took.
        const int shaped = ShapedLineOf(line.row->number, line.head, line.headCount);
        if (shaped >= 0) return ElementsAlong(s, shaped) ? K::kAnalyses : 0u;
        // A calculation model no analysis could have taken yet (a new number) changes none.
        if (line.row->number == 43 || line.row->number == 44) return existed ? K::kAnalyses : 0u;
        return K::kAnalyses;
    }
    case CommandFeeds::kKeySection: {
        unsigned kinds = sectionsChanged(line.sections) ? K::kAnalyses : 0u;
        if (fresh(K::kDesign)) {
            if (line.sections.empty())
                kinds |= K::kDesign;
            for (const auto& [l, station] : line.sections)
                if (const CKeySection* ks = s.GetKeySectionPtr(l, station); ks && s.AnyConnectedResults(ks))
                    kinds |= K::kDesign;
        }
        return kinds;
    }
    case CommandFeeds::kSectionLibrary: return sectionsChanged({}) ? K::kAnalyses : 0u;
    case CommandFeeds::kMaterial:
    case CommandFeeds::kDesignSet:
        return (sectionsChanged({}) ? K::kAnalyses : 0u) | (existed ? K::kDesign : 0u);
    case CommandFeeds::kPrestressSteel:
        // The tendons' losses take the steel's modulus: their load cases, and the design's prestress.
        return (existed ? K::kStatic | K::kDesign : 0u) | (sectionsChanged({}) ? K::kAnalyses : 0u);
    case CommandFeeds::kLoads: return store.AnyResults(RES_CODE_LOADCASE, no) ? K::kStatic : 0u;
    case CommandFeeds::kGivenResults: return GivenResultKinds(s, store, line.head, line.headCount);
    case CommandFeeds::kMasses: return K::kModes;
    case CommandFeeds::kAxialForces: return AxialForceKinds(s);
    case CommandFeeds::kTraffic: return TrafficKinds(s, store, line.row->number, no);
    case CommandFeeds::kDynamicCase: return store.AnyResults(RES_CODE_LOADCASE, no) ? K::kDynamic : 0u;
    case CommandFeeds::kDynamicData: return K::kDynamic;
    case CommandFeeds::kCreep:
        // A creep load case reaches its own results; a creep combination, one that existed, the
        // creep load cases that may take it (a new one none yet).
        if (line.row->number == 41) return store.AnyResults(RES_CODE_LOADCASE, no) ? K::kCreep : 0u;
        return existed ? K::kCreep : 0u;
    case CommandFeeds::kTendons: return K::kStatic | K::kDesign;
    case CommandFeeds::kCombination: return store.AnyResults(RES_CODE_LOADCOMB, no) ? K::kCombinations : 0u;
    case CommandFeeds::kSortedCombination: return AnyRowResults(store, RES_CODE_SORT_COMB_FIRST, no) ? K::kSorted : 0u;
    case CommandFeeds::kSortLine: return AnyRowResults(store, RES_CODE_SORT_LINE_FIRST, no) ? K::kSortLines : 0u;
    case CommandFeeds::kDesignForces: {
        // The force sets of the cross-section of reference line 0 at the station of value 3.
        if (line.headCount < 3 || !fresh(K::kDesign)) return 0;
        const CKeySection* ks = s.GetKeySectionPtr(0, line.head[2]);
        return ks && s.AnyConnectedResults(ks) ? K::kDesign : 0u;
    }
    case CommandFeeds::kDesignData: return K::kDesign;
    case CommandFeeds::kProject:
        return s.GetConcrCode() != line.codes[0] || s.GetSteelCode() != line.codes[1] ? K::kAll : 0u;
    case CommandFeeds::kNothing: return 0;
    }
    return 0;
}

unsigned CStructureCmd::MarkStale(unsigned kinds, const std::string& place) {
    CStaleResults& stale = m_structure->GetStaleResults();
    kinds &= ~stale.Stale();
    if (!kinds) return 0;
    // The kinds the line changes directly; their dependents are reached through the results held
    // (CStaleResults::Mark).
    const unsigned present = m_structure->StoredResultKinds(CStaleResults::WithDependents(kinds));
    if (!present) return 0;
    const unsigned marked = stale.Mark(kinds, present, place);
    if (!marked) return 0;
    const bool no = m_language == 1;
    const std::string text =
        no ? "Denne linjen endrer det " + CStaleResults::Names(marked, true) +
                 " ble beregnet fra: de svarer ikke lenger til modellen. Resultatene beholdes som de er; kjør " +
                 CStaleResults::Remedy(marked, true) +
                 " på nytt før de listes, lagres eller brukes i dimensjonering!"
           : "This line changes what " + CStaleResults::Names(marked, false) +
                 " were computed from: they no longer match the model. The results are kept as they are; run " +
                 CStaleResults::Remedy(marked, false) + " again before listing, saving or designing with them!";
    // No box: a page that asked whether to delete the results it makes stale deletes them right
    // after its line, and a box would say otherwise. The caller's text and the error file have it.
    Message(2470, 0, 0, 0.0, &text);
    return marked;
}

void CStructureCmd::FlushPendingSection() {
    if (!m_pendingSection.held) return;
    const PendingSection pending = m_pendingSection;
    m_pendingSection = PendingSection();
    if (!m_structure || !m_structure->GetMemResBasePtr()) return;
    const CStaleResults& stale = m_structure->GetStaleResults();
    if (!(K::kAnalyses & ~stale.Stale()) || !stale.HasSectionPrint() || !SectionValuesChanged({pending.section}))
        return;
    // Said at the defining line: its place and its text stand for the line being run meanwhile.
    const bool sameFile = static_cast<int>(m_readingFiles.size()) == pending.fileDepth && pending.fileDepth > 0;
    const int lineNo = sameFile ? m_readingFiles.back().line : 0;
    const std::string line = m_currentLine;
    if (sameFile) m_readingFiles.back().line = pending.lineNo;
    m_currentLine = pending.text;
    MarkStale(K::kAnalyses, pending.place);
    if (sameFile) m_readingFiles.back().line = lineNo;
    m_currentLine = line;
}

void CStructureCmd::EndStaleCheck(const StaleLine& line, int result) {
    if (!line.row || !m_structure || !m_structure->GetMemResBasePtr()) return;
    // A line on the section being defined goes on defining it; any other line ends that.
    const bool defining = line.row->number == 130 || line.row->number == 1004 || line.row->number == 4;
    const bool onPending = m_pendingSection.held && line.row->feeds == CommandFeeds::kKeySection &&
                           !line.sections.empty() &&
                           std::all_of(line.sections.begin(), line.sections.end(), [&](const auto& at) {
                               return at.first == m_pendingSection.section.first &&
                                      std::fabs(at.second - m_pendingSection.section.second) < 0.0005;
                           });
    if (!onPending) FlushPendingSection();
    if (line.row->feeds == CommandFeeds::kNothing || result < -1) return;
    CStaleResults& stale = m_structure->GetStaleResults();
    if (defining && result >= -1 && line.sections.size() == 1 && stale.HasSectionPrint() &&
        (K::kAnalyses & ~stale.Stale())) {
        // The analyses are compared once the section has its shape; what it reaches of the design
        // results now.
        m_pendingSection.held = true;
        m_pendingSection.section = line.sections.front();
        m_pendingSection.place = UsePlace();
        m_pendingSection.text = m_currentLine;
        m_pendingSection.fileDepth = static_cast<int>(m_readingFiles.size());
        m_pendingSection.lineNo = m_readingFiles.empty() ? 0 : m_readingFiles.back().line;
        const CKeySection* ks = m_structure->GetKeySectionPtr(line.sections.front().first, line.sections.front().second);
        if ((K::kDesign & ~stale.Stale()) && ks && m_structure->AnyConnectedResults(ks)) MarkStale(K::kDesign, UsePlace());
        return;
    }
    if (onPending) {
        // Its shape, still in the making, is compared when it is done; the design results now.
        unsigned kinds = StaleKindsOf(line) & K::kDesign;
        if (kinds) MarkStale(kinds, UsePlace());
        return;
    }
    // Only kinds still fresh can be made stale; most lines after a solve reach none of them.
    const unsigned kinds = StaleKindsOf(line) & ~stale.Stale();
    if (kinds) MarkStale(kinds, UsePlace());
}

std::string CStructureCmd::UsePlace() const {
    std::string file;
    int lineNo = 0;
    if (CurrentPosition(file, lineNo)) return file + ":" + std::to_string(lineNo);
    const size_t cr = m_currentLine.find('\r');
    return "'" + m_currentLine.substr(0, cr) + "'";
}

void CStructureCmd::NoteResultUse(const std::string& what, unsigned kinds) {
    if (!m_structure) return;
    FlushPendingSection();
    CStaleResults& stale = m_structure->GetStaleResults();
    if (!(stale.Stale() & kinds)) return;
    // Results deleted since they were marked are no stale results any more.
    stale.KeepPresent(m_structure->StoredResultKinds(stale.Stale()));
    stale.Used(what + " (" + UsePlace() + ")", kinds);
}
