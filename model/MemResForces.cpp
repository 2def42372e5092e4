// CMemResBase: the results kept per element section (kinds 1, 11 and 12 of the kind table): section
// forces, one by one, through a cursor or whole elements at a time; the governing positions of
// traffic loads; the governing sorted combinations; the forces of a place over the load numbers;
// and the load cases and sort lines that hold forces.
#include "model/MemResBase.h"

#include <algorithm>
#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "model/Force.h"
#include "model/Loadcase.h"
#include "model/SortCombLine.h"

#include "model/MemResStore.h"

using namespace memres;

// The code, number and element form the key, while the place along the element goes separately as
// xOverL. The limit state and long-term number travel in the same ForceIO as the six forces, so
// one record holds all eight values. A nonzero result is what SetForcesOfElements counts as
// stored.
int CMemResBase::SetForce(int code, int number, int element, double xOverL, int& limitState, int& longTermNo,
                          const double* forces) {
    const ForceIO io{const_cast<double*>(forces), limitState, longTermNo};  // only read by Put
    return Put(kSectionForces, {code, number, element}, xOverL, &io);
}
// Nothing is copied back after Fetch: the results reach the caller through ForceIO, which has to
// refer to the caller's own variables. The key parts must stay in the order SetForce uses, or the
// record is not found.
int CMemResBase::GetForce(int code, int number, int element, double xOverL, int& limitState, int& longTermNo,
                          double* forces) const {
    ForceIO io{forces, limitState, longTermNo};
    return Fetch(kSectionForces, {code, number, element}, xOverL, &io);
}

// Does the same as the SetForce without a cursor, but hands the cursor to Put. SetForcesOfElements
// reads the cursor's content, code, numberId and number to decide whether whole groups can be
// appended.
int CMemResBase::SetForce(Cursor& at, int code, int number, int element, double xOverL, int& limitState,
                          int& longTermNo, const double* forces) {
    const ForceIO io{const_cast<double*>(forces), limitState, longTermNo};  // only read by Put
    return Put(kSectionForces, {code, number, element}, xOverL, &io, &at);
}

// The single element is passed as arrays of length one by taking the addresses of element and
// count. xOverL therefore needs count entries and forces needs 6 * count.
int CMemResBase::SetForces(Cursor& at, int code, int number, int element, int count, const double* xOverL,
                           const double* forces, int limitState, int longTermNo, bool* written) {
    return SetForcesOfElements(at, code, number, 1, &element, &count, xOverL, forces, limitState, longTermNo, written);
}

// numbers and counts have one entry per element, while xOverL, forces and written run on through
// the sections of all elements. With counts {2, 3} the second element starts at xOverL[2] and
// forces[12]. The result is the number of sections stored, which can be lower than the sum of the
// counts; written, if given, tells which ones.
int CMemResBase::SetForcesOfElements(Cursor& at, int code, int number, int elements, const int* numbers,
                                     const int* counts, const double* xOverL, const double* forces, int limitState,
                                     int longTermNo, bool* written) {
    if (elements < 1 || !numbers || !counts || !xOverL || !forces) return 0;
    // The six forces are the kept values, the limit state and long-term number the tail.
    const double tail[2] = {static_cast<double>(limitState), static_cast<double>(longTermNo)};
    int stored = 0;
    size_t section = 0;  // the first of element k's sections
    for (int k = 0; k < elements;) {
        // The cursor's load case, its sections grouped by element: the elements after its last
        // group take their records in one step each, as they would arrive one by one.
        CMemResNode* number1 = at.number;
        // The node is taken from the cursor again on each pass, because the section-by-section
        // path below hands the cursor to SetForce. Content, code and number must all match,
        // otherwise the groups would be appended to another load case.
        if (number1 && at.content == kSectionForces && at.code == code && at.numberId == number &&
            number1->IsGrouped()) {
            CMemResBlock* block = number1->GetOwnBlock();
            // The call below supplies six forces per section and a tail of two values, so only a
            // block with stride 6 and eight values per record fits that layout.
            if (block->GetStride() == 6 && block->GetValueCount() == 8) {
                // Takes as many of the remaining elements as it can, counted in elements and not
                // in sections. If it takes 3 of 5, the loop goes round again with the other two;
                // if it takes none, element k is stored section by section and the groups are
                // tried again for the next one.
                const int appended = block->AppendGroups(elements - k, numbers + k, counts + k, xOverL + section,
                                                         forces + 6 * section, tail);
                if (appended > 0) {
                    // Leaves the cursor on the last group appended, the element written most
                    // recently.
                    at.slot = block->GetGroupCount() - 1;
                    size_t sections = 0;
                    // Must be summed before k moves on. For appended elements with counts {2, 3}
                    // this gives 5, so the next element reads its forces from 30 values further
                    // on.
                    for (int g = k; g < k + appended; ++g) sections += static_cast<size_t>(counts[g]);
                    if (written) std::fill(written + section, written + section + sections, true);
                    stored += static_cast<int>(sections);
                    section += sections;
                    k += appended;
                    continue;
                }
            }
        }
        // An element the groups cannot take: section by section.
        const int count = counts[k];
        for (int s = 0; s < count; ++s) {
            // SetForce takes these two by non-const reference, so each section gets fresh copies
            // and the caller's values stay the same for all of them.
            int state = limitState, longTerm = longTermNo;
            const size_t at6 = section + static_cast<size_t>(s);
            const int ok = SetForce(at, code, number, numbers[k], xOverL[at6], state, longTerm, forces + 6 * at6);
            if (written) written[at6] = ok != 0;
            stored += ok != 0 ? 1 : 0;
        }
        // The sections are passed over even if some were not stored, which keeps the later
        // elements aligned with their data. A negative count stores nothing and must not move the
        // position backwards.
        section += static_cast<size_t>(std::max(count, 0));
        ++k;
    }
    return stored;
}

int CMemResBase::GetForce(Cursor& at, int code, int number, int element, double xOverL, int& limitState,
                          int& longTermNo, double* forces) const {
    ForceIO io{forces, limitState, longTermNo};
    return Fetch(kSectionForces, {code, number, element}, xOverL, &io, &at);
}

// The track number and the extreme are part of the key, so one section can hold a separate text
// for each pair of them.
int CMemResBase::SetTrafTrackPosRes(int code, int trafLoadNo, int element, double xOverL, int trackNo, int extreme,
                                    const std::string* text) {
    return Put(kTrafTrackPos, {code, trafLoadNo, element, trackNo, extreme}, xOverL, text);
}
int CMemResBase::GetTrafTrackPosRes(int code, int trafLoadNo, int element, double xOverL, int trackNo,
                                    int extreme, std::string* text) const {
    return Fetch(kTrafTrackPos, {code, trafLoadNo, element, trackNo, extreme}, xOverL, text);
}

// GovSortCombIO also serves GetGovSortComb, which writes through its pointer; that is why the
// const has to be cast away here.
int CMemResBase::SetGovSortComb(int code, int number, int element, double xOverL, const int* values) {
    const GovSortCombIO io{const_cast<int*>(values)};
    return Put(kGovSortComb, {code, number, element}, xOverL, &io);
}
int CMemResBase::GetGovSortComb(int code, int number, int element, double xOverL, int* values) const {
    GovSortCombIO io{values};
    return Fetch(kGovSortComb, {code, number, element}, xOverL, &io);
}

// One entry point for reading and writing, chosen by action, hence the non-const forces. The code
// goes to Access as its own argument and the first key part stays 0. The unnamed parameters are
// ignored.
int CMemResBase::SectionForceInBase(int, int action, int, int element, double xOverL, int code, int number,
                                    int& limitState, int& longTermNo, double* forces, int*, double*, double*) {
    ForceIO io{forces, limitState, longTermNo};
    return Access(kSectionForceInBase, action, code, {0, number, element}, xOverL, &io);
}

int CMemResBase::TrafTrackPosResInBase(int, int action, int, int element, double xOverL, int trafLoadNo,
                                       int trackNo, int extreme, std::string* text) {
    return Access(kTrafTrackPosResInBase, action, 0, {0, trafLoadNo, element, trackNo, extreme}, xOverL, text);
}

// This kind passes 0 for the code as well as for the first key part, so the number, element and
// xOverL alone tell the records apart.
int CMemResBase::GovSortCombInBase(int, int action, int, int element, double xOverL, int number, int* values) {
    GovSortCombIO io{values};
    return Access(kGovSortCombInBase, action, 0, {0, number, element}, xOverL, &io);
}

// Appends one new CForce for each record found at the place, over all numbers under the code, and
// leaves what is already in the list. The result is 1 even for a null list or an unknown code, so
// a caller has to look at the list to see whether anything was found.
int CMemResBase::RetrieveSectionForceList(int, int, int element, double xOverL, int code,
                                          std::vector<std::unique_ptr<CForce>>* list) const {
    if (!list) return 1;
    const CMemResNode* codeNode = GetCodeResNode(RES_ITEM_SECT_FORCE, code);
    if (!codeNode) return 1;
    for (int n = 0; n < codeNode->GetSize(); ++n) {
        const CMemResNode* numberNode = codeNode->GetChild(n);
        if (!numberNode) continue;
        // The records at the element place: from the element's group, or its node's leaves.
        std::vector<CMemResForce> found;
        int first = 0, records = 0;
        if (numberNode->GetGroupRun(numberNode->FindSlotByID(element), first, records)) {
            const CMemResBlock* block = numberNode->GetOwnBlock();
            // The block is addressed by value offset and not by record index: with a stride of 6
            // and first = 12, the records are at 12, 18 and 24.
            for (int s = 0, offset = first; s < records; ++s, offset += block->GetStride()) {
                if (std::fabs(block->XAt(offset) - xOverL) >= kXoverLTolerance) continue;
                double v[kMaxBlockValues];
                block->Load(offset, 0, element, v);
                std::copy(v, v + std::tuple_size_v<CMemResForce>, found.emplace_back().begin());
            }
        } else if (const CMemResNode* elementNode = numberNode->GetChildByID(element)) {
            for (int s = 0; s < elementNode->GetSize(); ++s) {
                CMemResForce held;
                if (std::fabs(elementNode->GetSlotData(s) - xOverL) < kXoverLTolerance &&
                    elementNode->ReadLeaf(s, &held))
                    found.push_back(held);
            }
        }
        // Entries 0 to 5 are the forces; 6 and 7 are the limit state and the long-term number,
        // kept as doubles and cast back here. The CForce gets the xOverL asked for, which may
        // differ from the stored one by less than the tolerance.
        for (const CMemResForce& held : found) {
            auto force = std::make_unique<CForce>(numberNode->GetID(), element, xOverL);
            force->SetForces(held.data());
            force->SetCode(code);
            force->SetType(1);
            force->SetLimitState(static_cast<int>(held[6]));
            force->SetLongTermCombNo(static_cast<int>(held[7]));
            list->push_back(std::move(force));
        }
    }
    return 1;
}

// Each row is indexed by the load number itself, not by the order of finding: number 7 fills
// rows[7]. Rows without a result are left untouched, so the caller should set them beforehand. The
// result counts the records copied.
int CMemResBase::RetrieveTrafLoadULC(int, int, int element, double xOverL, int code, double** rows,
                                     int rowCount) const {
    if (!rows) return 0;
    const CMemResNode* codeNode = GetCodeResNode(RES_ITEM_SECT_FORCE, code);
    if (!codeNode || codeNode->GetSize() == 0) return 0;
    int count = 0;
    for (int n = 0; n < codeNode->GetSize(); ++n) {
        const CMemResNode* numberNode = codeNode->GetChild(n);
        if (!numberNode) continue;
        const int number = numberNode->GetID();
        // A number without a row of the caller's is passed over rather than written out of bounds.
        if (number < 0 || number >= rowCount || !rows[number]) continue;
        const CMemResNode* elementNode = numberNode->GetChildByID(element);
        if (!elementNode) continue;
        for (int s = 0; s < elementNode->GetSize(); ++s) {
            CMemResForce held;
            // The place is compared first, so a leaf is read only when it lies within the
            // tolerance; held is used only after a successful read.
            if (std::fabs(elementNode->GetSlotData(s) - xOverL) >= kXoverLTolerance || !elementNode->ReadLeaf(s, &held))
                continue;
            for (int i = 0; i < 6; ++i) rows[number][i] = held[static_cast<size_t>(i)];
            ++count;
        }
    }
    return count;
}

namespace {
// True when any element node of the number node has a section leaf holding a payload.
bool NumberHoldsForces(const CMemResNode* numberNode) {
    if (numberNode->IsGrouped()) return numberNode->GetSize() > 0;  // no group without a record
    // Child nodes alone prove nothing here, so the search goes down to the leaves and stops at the
    // first one with a record.
    for (int e = 0; e < numberNode->GetSize(); ++e) {
        const CMemResNode* elementNode = numberNode->GetChild(e);
        if (!elementNode) continue;
        for (int s = 0; s < elementNode->GetSize(); ++s)
            if (elementNode->HoldsRecord(s)) return true;
    }
    return false;
}

// Places a new record in an ascending list without duplicates; true when it went to the tail.
template <class T, class NoOf>
bool PlaceAscending(std::vector<std::unique_ptr<T>>& list, std::unique_ptr<T> record, NoOf noOf) {
    const int no = noOf(*record);
    // Relies on the list being ascending already. With 2, 5, 9 in it, a new 5 is dropped, 7 goes
    // in before 9, and 12 falls through to the tail.
    for (auto it = list.begin(); it != list.end(); ++it) {
        if (noOf(**it) == no) return false;  // the new record is dropped
        if (noOf(**it) > no) {
            list.insert(it, std::move(record));
            return false;
        }
    }
    list.push_back(std::move(record));
    return true;
}
}  // namespace

// A number that holds forces under both the calculated and the external code is listed once, since
// PlaceAscending drops the second. Entries already in the list stay and take part in the ordering.
void CMemResBase::FindAndSortAllLoadcaseNo(int, int, std::vector<std::unique_ptr<CLoadcase>>* list) const {
    if (!list) return;
    const CMemResNode* kindNode = m_Root->GetChildByID(RES_ITEM_SECT_FORCE);
    if (!kindNode) return;
    for (int code : {RES_CODE_LOADCASE, RES_CODE_EXTERNAL_LOADCASE}) {
        const CMemResNode* codeNode = kindNode->GetChildByID(code);
        if (!codeNode) continue;
        for (int n = 0; n < codeNode->GetSize(); ++n) {
            const CMemResNode* numberNode = codeNode->GetChild(n);
            if (!numberNode || !NumberHoldsForces(numberNode)) continue;
            PlaceAscending(*list, std::make_unique<CLoadcase>(numberNode->GetID(), "DB", 1),
                           [](const CLoadcase& lc) { return lc.GetLoadcaseNo(); });
        }
    }
}

void CMemResBase::FindAndSortAllSortLine(int, int, std::vector<std::unique_ptr<CSortCombLine>>* list,
                                         int max) const {
    if (!list) return;
    const CMemResNode* kindNode = m_Root->GetChildByID(RES_ITEM_SECT_FORCE);
    if (!kindNode) return;
    // Goes through codes 41 to 52, one per extreme row. A line usually reappears under several of
    // them and is still listed only once.
    for (int r = 0; r < RES_CODE_EXTREME_ROWS; ++r) {
        const CMemResNode* codeNode = kindNode->GetChildByID(RES_CODE_SORT_LINE_FIRST + r);
        if (!codeNode) continue;
        for (int n = 0; n < codeNode->GetSize(); ++n) {
            const CMemResNode* numberNode = codeNode->GetChild(n);
            if (!numberNode || !NumberHoldsForces(numberNode)) continue;
            const bool atTail =
                PlaceAscending(*list, std::make_unique<CSortCombLine>(numberNode->GetID(), "DB"),
                               [](const CSortCombLine& l) { return l.GetSortCombLineNo(); });
            if (atTail && static_cast<int>(list->size()) >= max) return;
        }
    }
}
