// The walk of the design result listing bodies.
//
// Run, in order:
//  1. A null structure ends the run before anything is written.
//  2. Preparation: the result store, the existing element or section numbers, and (by element with
//     sorted combination lines) the lines that hold sorted forces, in ascending line number.
//  3. StartRun, then the first chunk test with the body's reserve.
//  4. The walk: WalkDetailed (max-over-sections flag 0) or WalkMaxOverSections.
//  5. The closing block: a dashed line, WriteClosing, the dashed line and a blank line; the chunk
//     rule; the gathered records and sort lines are freed with the walk.
//
// Invariants:
//  1. Section entries are walked in array order; an entry whose first bound exceeds its last ends
//     the walk over the entries (in max-over-sections mode, for the current combination only).
//     Within a range the numbers ascend; a missing element or design section is skipped.
//  2. Records are gathered anew for every design section visit: once per walk in detailed mode,
//     once per combination in max-over-sections mode (and once more before, to learn which
//     numbers exist). Nothing is cached between combinations.
//  3. Detailed mode takes the records whose number passes IncludeCombNo; max-over-sections mode
//     those whose number equals the combination, and (by the body's policy) a non-converged one
//     ends that combination's walk, is passed over or enters the extremes like any other.
//  4. ChunkRule runs after every block a body may write, so no row is split across chunks and no
//     chunk grows past the limit less 1000 by more than one block.
//  5. Max-over-sections mode gathers the sections' records only for the numbers a record at a
//     selected design section holds; every other number of a range gets its empty scope
//     (StartScope, EndCombination) at once. A range of a million numbers costs what the numbers
//     with records cost, and a listing of them writes what it wrote before.
#include "reports/design_listings/DesignListingWalk.h"

#include <algorithm>
#include <climits>

#include "design/SectionRes.h"
#include "model/DesignSection.h"
#include "model/Element.h"
#include "model/MemResBase.h"
#include "model/SortCombLine.h"
#include "model/Structure.h"
#include "platform/Format.h"
#include "platform/NumberRange.h"
#include "platform/StringTable.h"
#include "platform/Verify.h"

namespace {

// Combination codes of an order.
constexpr int kCombSortLines = 4;
constexpr int kCombLoadCombinations = 2;
// Result codes of the store: load combinations (2, and 12 for external ones) and force sets.
constexpr int kCodeLoadComb = 2;
constexpr int kCodeExtLoadComb = 12;
constexpr int kCodeForceSets = 16;
// The reserve of the chunk rule after every block.
constexpr long long kBlockReserve = 1000;
// "No results found" (or its Norwegian), written when a listing met no result.
constexpr int kNoResultsText = 63070;

}  // namespace

const char* const CDesignListingWalk::kEmptyValue = "       -";
const char* const CDesignListingWalk::kNoConvergence = "No Convergence!";
const std::string CDesignListingWalk::kDashedLine(102, '-');

CDesignListingWalk::CDesignListingWalk(const CDesignResOrder& order, int chunkLimit, CStructure* structure,
                                       Chunks* lines, CDesignListingBody& body)
    : m_Order(order), m_ChunkLimit(chunkLimit), m_Structure(structure), m_Lines(lines), m_Body(body),
      m_Policy(body.GetPolicy()), m_ByElement(order.GetSelectBy() == CDesignResOrder::SELECT_BY_ELEMENT) {}

CDesignListingWalk::~CDesignListingWalk() = default;

bool CDesignListingWalk::WritesValues() const {
    return m_Order.GetPresCode() == CDesignResOrder::PRES_RATIOS ||
           m_Order.GetPresCode() == CDesignResOrder::PRES_VALUES;
}

void CDesignListingWalk::WriteClosingRow(bool anyResult, bool converged, bool writes, bool ratios, int labelWidth,
                                         const std::function<std::string()>& cells) {
    std::string& out = Out();
    if (!anyResult)
        out += vx::LoadLibraryString(kNoResultsText) + "\r\n";
    else if (!converged)
        out += vx::Format("%-32s%22s\r\n", "Extreme values", kNoConvergence);
    else if (writes)
        out += vx::Format("%-*s", labelWidth, ratios ? "Maximum utilization ratios" : "Extreme values") + cells() + "\r\n";
}

const char* CDesignListingWalk::CombLabel() const { return m_Order.GetCombCode() == kCombSortLines ? "Line" : "Comb"; }

int CDesignListingWalk::RecordCount() const {
    return static_cast<int>(m_Policy.records == CDesignListingBody::Records::SectionResults ? m_Results.size()
                                                                                            : m_Forces.size());
}

int CDesignListingWalk::RecordNumber(int index) const {
    return m_Policy.records == CDesignListingBody::Records::SectionResults ? m_Results[index]->GetLcNo()
                                                                           : m_Forces[index]->GetLoadCombNo();
}

int CDesignListingWalk::RecordCode(int index) const {
    return m_Policy.records == CDesignListingBody::Records::SectionResults ? m_Results[index]->GetCode()
                                                                           : m_Forces[index]->GetCode();
}

bool CDesignListingWalk::RecordConverged(int index) const {
    // Forces have no convergence of their own, and a body without a convergence test takes all.
    return !m_Policy.tracksConvergence || m_Policy.records != CDesignListingBody::Records::SectionResults ||
           m_Results[index]->IsConverged();
}

void CDesignListingWalk::Run() {
    if (!m_Structure || !VX_VERIFY(m_Lines, "a design listing body needs the caller's list of chunks")) return;
    m_Store = m_Structure->GetMemResBasePtr();
    if (!VX_VERIFY(m_Store, "a structure without a result store cannot be listed")) return;
    m_StructNo = m_Structure->GetNo();
    if (ObjList<CElement>* elements = m_Structure->GetElementList()) {
        for (const CElement* e : *elements) {
            const int no = e->GetNo();
            // By section, element -n carries free section n of reference line 0.
            if (m_ByElement)
                m_Ids.push_back(no);
            else if (no < 0 && no != INT_MIN)
                m_Ids.push_back(-no);
        }
    }
    std::sort(m_Ids.begin(), m_Ids.end());
    m_Ids.erase(std::unique(m_Ids.begin(), m_Ids.end()), m_Ids.end());
    if (m_ByElement && m_Order.GetCombCode() == kCombSortLines) {
        const ObjList<CSortCombLine>* lines = m_Structure->GetSortCombLineList();
        m_Store->FindAndSortAllSortLine(0, m_StructNo, &m_SortLines, lines ? lines->GetCount() : 0);
    }

    m_Body.StartRun(*this);
    if (m_Lines->empty() || static_cast<long long>(m_Lines->back().size()) > m_ChunkLimit - m_Policy.firstChunkReserve)
        m_Lines->push_back(std::string());

    if (MaxAllSect())
        WalkMaxOverSections();
    else
        WalkDetailed();

    Out() += kDashedLine + "\r\n";
    m_Body.WriteClosing(*this, m_OverallConverged);
    Out() += kDashedLine + "\r\n\r\n";
    ChunkRule();
    m_Results.clear();
    m_Forces.clear();
    m_SortLines.clear();
}

void CDesignListingWalk::ChunkRule() {
    if (static_cast<long long>(Out().size()) > m_ChunkLimit - kBlockReserve) m_Lines->push_back(std::string());
}

template <class Visit> bool CDesignListingWalk::ForEachPlace(Visit&& visit) {
    for (const CDesignResOrder::SectEntry& entry : *m_Order.GetSectArrayPtr()) {
        const long long first = vx::num::WholeClamped(entry[0]), last = vx::num::WholeClamped(entry[1]);
        if (first > last) return true;
        for (auto it = std::lower_bound(m_Ids.begin(), m_Ids.end(), first); it != m_Ids.end() && *it <= last; ++it) {
            if (m_ByElement) {
                CElement* element = m_Structure->GetElementPtr(*it);
                if (!element) continue;
                for (const auto& section : *element->GetSectionListPtr()) {
                    if (!visit(DesignListingPlace{*it, *it, section->GetXoverL()})) return false;
                }
            } else {
                CElement* element = m_Structure->GetElementPtr(-*it);
                const CDesignSection* section = element ? element->GetDesignSection(0) : nullptr;
                if (!section) continue;
                if (!visit(DesignListingPlace{*it, -*it, section->GetXoverL()})) return false;
            }
        }
    }
    return true;
}

void CDesignListingWalk::Gather(const DesignListingPlace& place) {
    m_Results.clear();
    m_Forces.clear();
    if (m_Policy.records == CDesignListingBody::Records::SectionResults)
        GatherResults(place);
    else
        GatherForces(place);
}

void CDesignListingWalk::GatherResults(const DesignListingPlace& place) {
    if (!m_ByElement) {
        m_Store->RetrieveSectionResList(0, m_StructNo, place.element, place.xOverL, kCodeForceSets, &m_Results);
    } else if (m_Order.GetCombCode() == kCombLoadCombinations) {
        m_Store->RetrieveSectionResList(0, m_StructNo, place.element, place.xOverL, kCodeLoadComb, &m_Results);
        m_Store->RetrieveSectionResList(0, m_StructNo, place.element, place.xOverL, kCodeExtLoadComb, &m_Results);
    } else if (m_Order.GetCombCode() == kCombSortLines) {
        for (const auto& line : m_SortLines) {
            for (int code : m_Order.m_SortCodes) {
                auto result = std::make_unique<CSectionRes>();
                if (m_Store->SectResInBase(0, BASE_GET, m_StructNo, place.element, place.xOverL, code,
                                           line->GetSortCombLineNo(), result.get()))
                    m_Results.push_back(std::move(result));
            }
        }
    }
    // Any other combination code gathers nothing.
}

void CDesignListingWalk::GatherForces(const DesignListingPlace& place) {
    if (!m_ByElement) {
        m_Store->RetrieveSectionForceList(0, m_StructNo, place.element, place.xOverL, kCodeForceSets, &m_Forces);
    } else if (m_Order.GetCombCode() == kCombLoadCombinations) {
        m_Store->RetrieveSectionForceList(0, m_StructNo, place.element, place.xOverL, kCodeLoadComb, &m_Forces);
        m_Store->RetrieveSectionForceList(0, m_StructNo, place.element, place.xOverL, kCodeExtLoadComb, &m_Forces);
    } else if (m_Order.GetCombCode() == kCombSortLines) {
        for (const auto& line : m_SortLines) {
            const int lineNo = line->GetSortCombLineNo();
            for (int code : m_Order.m_SortCodes) {
                int limitState = 0, longTerm = 0;
                double forces[6] = {0, 0, 0, 0, 0, 0};
                if (!m_Store->SectionForceInBase(0, BASE_GET, m_StructNo, place.element, place.xOverL, code, lineNo,
                                                 limitState, longTerm, forces))
                    continue;
                auto force = std::make_unique<CForce>(lineNo, place.element, place.xOverL);
                force->SetForces(forces);
                force->SetCode(code);
                m_Forces.push_back(std::move(force));
            }
        }
    }
}

void CDesignListingWalk::WalkDetailed() {
    ForEachPlace([this](const DesignListingPlace& place) {
        Gather(place);
        if (RecordCount() == 0 && m_Policy.skipEmptySection) return true;
        m_Body.StartScope(*this);
        bool sectionConverged = true;
        for (int i = 0; i < RecordCount(); ++i) {
            const int number = RecordNumber(i);
            if (!m_Order.IncludeCombNo(number)) continue;
            ++m_Taken;
            if (!MaxAllComb()) {
                m_Body.WriteRecordRow(*this, place, i);
                ChunkRule();
            }
            if (!RecordConverged(i)) sectionConverged = false;
            // Detailed mode: a non-converged result still enters the section's extremes.
            m_Body.TakeRecord(*this, place, i, number);
        }
        m_Body.EndSection(*this, place, sectionConverged);
        ChunkRule();
        if (!sectionConverged) m_OverallConverged = false;
        return true;
    });
}

std::vector<int> CDesignListingWalk::ExistingCombinations() {
    std::vector<int> numbers;
    ForEachPlace([&](const DesignListingPlace& place) {
        Gather(place);
        for (int i = 0; i < RecordCount(); ++i) numbers.push_back(RecordNumber(i));
        return true;
    });
    std::sort(numbers.begin(), numbers.end());
    numbers.erase(std::unique(numbers.begin(), numbers.end()), numbers.end());
    return numbers;
}

void CDesignListingWalk::WalkMaxOverSections() {
    const std::vector<int> existing = ExistingCombinations();
    for (const CDesignResOrder::CombEntry& entry : *m_Order.GetCombArrayPtr()) {
        if (entry[0] > entry[1]) break;
        // 64-bit, so that a range ending at the int limit cannot wrap around.
        for (long long c = entry[0]; c <= entry[1]; ++c) {
            const int comb = static_cast<int>(c);
            m_Body.StartScope(*this);
            // A number no selected section holds a record of: its scope is empty, as a walk over
            // the sections would find it, without gathering them all again.
            if (!std::binary_search(existing.begin(), existing.end(), comb)) {
                m_Body.EndCombination(*this, comb, true);
                ChunkRule();
                continue;
            }
            bool combConverged = true;
            ForEachPlace([&](const DesignListingPlace& place) {
                Gather(place);
                for (int i = 0; i < RecordCount(); ++i) {
                    if (RecordNumber(i) != comb) continue;
                    ++m_Taken;
                    if (!RecordConverged(i)) {
                        combConverged = false;
                        if (m_Policy.convergenceEndsCombination) return false;
                        if (!m_Policy.nonConvergedEntersCombination) continue;
                    }
                    m_Body.TakeRecord(*this, place, i, place.id);
                }
                return true;
            });
            m_Body.EndCombination(*this, comb, combConverged);
            ChunkRule();
            if (!combConverged) m_OverallConverged = false;
        }
    }
    if (MaxAllComb()) {
        m_Body.WriteOverall(*this, m_OverallConverged);
        ChunkRule();
    }
}
