// Removing stored results of a structure from a model base and clearing the load sums kept with
// load cases and combinations.
//
// 1. Removals by code (RemoveByCodes): for each code and for each kind in the order displacements,
//    reactions, section forces, section results, gather the records the keys select, then remove
//    each without index upkeep (CqStructure::kDeleteWithoutIndex).
// 2. Re-index once at the end of the member, and only when something was removed
//    (DeleteSpesSectRes only when its caller asks: it leaves a stale index for the caller to
//    rebuild after a run of them).
// 3. The other kinds go through the common delete (index kept), no re-index.
// 4. Sums are cleared by rewriting the record with its twelve sums 0 (an update, not a delete).
// 5. A composite deleter opens the base once and runs its steps inside with open flag 0; it ends
//    at the first step that fails.
#include <cstring>
#include <vector>

#include "model/MemResCodes.h"
#include "persistence/base/ResultScan.h"

using result_scan::QuObjFn;
using result_scan::Scan;

namespace {

// Byte offsets of the twelve sums (applied forces, then reactions).
constexpr int kLoadcaseSums = 96, kLoadcombSums = 136, kSumBytes = 12 * 8;

// The combination codes a section's results are removed under: 2, 3, 12, 15, 16, 21 to 32, 41 to 52.
std::vector<int> CombinationCodes() {
    // The single codes go in first. The load-case codes 1 and 11 are left out, so a removal by
    // this list keeps load-case results.
    std::vector<int> codes = {RES_CODE_LOADCOMB, RES_CODE_LOADCOMB_OTHER, RES_CODE_EXTERNAL_LOADCOMB,
                              RES_CODE_EXTERNAL_KEY_SECTION, RES_CODE_EXTERNAL_KEY_SECTION_NEG};
    // Each block adds RES_CODE_EXTREME_ROWS consecutive codes: with 12 rows, 21 gives 21 to 32 and
    // 41 gives 41 to 52. With the five single codes the list holds 29 entries.
    for (int first : {RES_CODE_SORT_COMB_FIRST, RES_CODE_SORT_LINE_FIRST})
        for (int k = 0; k < RES_CODE_EXTREME_ROWS; ++k) codes.push_back(first + k);
    return codes;
}

// Consecutive codes counted up from the first, so (41, 12) gives 41 to 52. A count of 0 or less
// gives an empty list, which removes nothing further on.
std::vector<int> CodeRange(int first, int count) {
    std::vector<int> codes;
    for (int k = 0; k < count; ++k) codes.push_back(first + k);
    return codes;
}

// Removes every record the scan selects with `op`; the count removed.
template <class Rec> int Remove(CqStructure& q, QuObjFn<Rec> fn, const int (&mask)[10], const Rec& preset, int op) {
    // The records are copied out and deleted only after the scan has ended, so that no delete
    // falls into the walk that is still reading the same kind. The callback returns true
    // throughout because the whole selection is wanted.
    std::vector<Rec> found;
    Scan(q, fn, mask, preset, [&](Rec& r) {
        found.push_back(r);
        return true;
    });
    int removed = 0;
    // The scan uses the caller's mask, which may leave keys open. Each delete sets all ten flags
    // instead, so it names one record by its whole key.
    int full[10];
    std::fill(std::begin(full), std::end(full), 1);
    long code1 = CVexaBase::kObjectClass, code2 = CVexaBase::kObjectCode;
    // A delete that returns 0 is not counted and does not end the loop. The result can therefore
    // be smaller than the number found, and callers decide on a re-index by what really went.
    for (Rec& r : found)
        if ((q.*fn)(op, full, &code1, &code2, &r)) ++removed;
    q.qunerr();
    return removed;
}

// Every record of the kind with only the structure fixed.
template <class Rec> int RemoveEvery(CqStructure& q, QuObjFn<Rec> fn, int structNo, int op) {
    Rec p{};
    p.structure = structNo;
    // The entries not listed are 0, which leaves every key after the structure open.
    const int m[10] = {1};
    return Remove(q, fn, m, p, op);
}

// What a removal by code selects beside the structure and the code.
struct Selection {
    int number = 0;        // 0: every number
    bool section = false;  // one element section only
    // Element number and position are copied into the section presets in any case, but they select
    // only when `section` is set. Otherwise their mask flags are 0 and the values here do not
    // matter.
    int elementNo = 0;
    double xOverL = 0.0;
    bool nodeKinds = true;  // displacements and reactions too
    bool forces = true;     // section forces too
};

// Step 1 for the codes: the count removed.
int RemoveByCodes(CqStructure& q, int structNo, const std::vector<int>& codes, const Selection& s) {
    // The index is not touched in here. A caller must use the returned count to decide whether it
    // has to be rebuilt.
    const int op = CqStructure::kDeleteWithoutIndex;
    // Number 0 turns the flag off, so the 0 written into key5 is not compared and every number
    // matches.
    const int byNumber = s.number != 0 ? 1 : 0;
    int removed = 0;
    for (int code : codes) {
        if (s.nodeKinds) {
            NodeDisplaceStruct d{};
            d.structure = structNo;
            d.key4 = code;
            d.key5 = s.number;
            // Flags go by key position, not by field name. Node records have one location key,
            // left open here, so the code in key4 takes the third flag and the number in key5 the
            // fourth. Number 7 gives {1, 0, 1, 1}, number 0 gives {1, 0, 1, 0}. The reactions
            // below share this mask.
            const int m[10] = {1, 0, 1, byNumber};
            removed += Remove(q, &CqStructure::QuObjNodeDisplace, m, d, op);
            NodeReactionStruct r{};
            r.structure = structNo;
            r.key4 = code;
            r.key5 = s.number;
            removed += Remove(q, &CqStructure::QuObjNodeReaction, m, r, op);
        }
        const int e = s.section ? 1 : 0;
        // Section kinds have two location keys, element and position, so the code moves to the
        // fourth flag and the number to the fifth. Both location keys are switched together: one
        // section with every number gives {1, 1, 1, 1, 0}, the whole structure with number 7 gives
        // {1, 0, 0, 1, 1}.
        const int m[10] = {1, e, e, 1, byNumber};
        if (s.forces) {
            SectForceStruct f{};
            f.structure = structNo;
            f.key2 = s.elementNo;
            f.key3 = s.xOverL;
            f.key4 = code;
            f.key5 = s.number;
            removed += Remove(q, &CqStructure::QuObjSectForce, m, f, op);
        }
        // Section results have no switch in Selection: they go for each code, whatever the other
        // flags say.
        SectionResStruct sr{};
        sr.structure = structNo;
        sr.key2 = s.elementNo;
        sr.key3 = s.xOverL;
        sr.key4 = code;
        sr.key5 = s.number;
        removed += Remove(q, &CqStructure::QuObjSectionRes, m, sr, op);
    }
    return removed;
}

// Step 4 for every record the scan selects: the twelve sums at `offset` set to 0 and rewritten.
template <class Rec>
void ClearSums(CqStructure& q, QuObjFn<Rec> fn, const int (&mask)[10], const Rec& preset, int offset) {
    // As in Remove, the records are gathered before the first one is written back, so the scan
    // does not run over records being changed.
    std::vector<Rec> found;
    Scan(q, fn, mask, preset, [&](Rec& r) {
        found.push_back(r);
        return true;
    });
    int full[10];
    std::fill(std::begin(full), std::end(full), 1);
    long code1 = CVexaBase::kObjectClass, code2 = CVexaBase::kObjectCode;
    for (Rec& r : found) {
        // Zero bytes read as 0.0 in a double. The 96 bytes cover 96 to 191 of a load case and 136
        // to 231 of a combination, and the rest of the record is written back as it was read. The
        // offsets are tied to the record layout: a field added before the sums means changing the
        // constant too, or other data is wiped.
        std::memset(reinterpret_cast<char*>(&r) + offset, 0, kSumBytes);
        (q.*fn)(CqStructure::kUpdate, full, &code1, &code2, &r);
    }
    q.qunerr();
}

}  // namespace

// --- Removals by code, re-indexed once

int CVexaBase::DeleteSpesResults(int openFlag, int structNo, int number, int count, const int codes[]) {
    // Open flag 0 means that the caller already has the base open. Without a handle there is then
    // nothing to work on, and the result is 0. The other members start with the same test.
    if (!m_Handle && !openFlag) return 0;
    return Transfer(openFlag, [&](CqStructure& q) {
        Selection s;
        s.number = number;
        int removed = 0;
        // A null list or a count of 0 skips the loop. Nothing is removed, no re-index follows and
        // the call still returns 1.
        for (int i = 0; codes && i < count; ++i) {
            // The codes are passed one at a time because the load-case code has an extra step of
            // its own.
            removed += RemoveByCodes(q, structNo, {codes[i]}, s);
            // Mode results are keyed by structure and load case, without a result code, so
            // RemoveByCodes does not reach them. Only code 1 takes them along; the external
            // load-case code 11 does not.
            if (codes[i] == RES_CODE_LOADCASE) {
                LoadcaseModeResStruct p{};
                p.structure = structNo;
                p.key2 = number;
                const int m[10] = {1, 1};
                removed += Remove(q, &CqStructure::QuObjLoadcaseModeRes, m, p, CqStructure::kDeleteWithoutIndex);
            }
        }
        if (removed > 0) ReIndexBase();
        return 1;
    });
}

// Removes the codes for every number: the default Selection leaves the number open and includes
// displacements, reactions and section forces.
int CVexaBase::DeleteAllSpesResults(int openFlag, int structNo, int count, const int codes[]) {
    if (!m_Handle && !openFlag) return 0;
    return Transfer(openFlag, [&](CqStructure& q) {
        // The pointer and count are checked before the copy, so a null list becomes an empty one
        // and the call succeeds without removing anything.
        const std::vector<int> list = codes && count > 0 ? std::vector<int>(codes, codes + count) : std::vector<int>{};
        if (RemoveByCodes(q, structNo, list, Selection{}) > 0) ReIndexBase();
        return 1;
    });
}

int CVexaBase::DeleteSpesSectRes(int openFlag, int structNo, int elementNo, double xOverL, int count, const int codes[],
                                 int reindex) {
    if (!m_Handle && !openFlag) return 0;
    return Transfer(openFlag, [&](CqStructure& q) {
        Selection s;
        s.section = true;
        s.elementNo = elementNo;
        s.xOverL = xOverL;
        // This must be off here. Node records carry no section key, so with it on, a call for one
        // section would remove the displacements and reactions of the whole structure under these
        // codes.
        s.nodeKinds = false;
        // The section forces stay stored; only the results at this section go.
        s.forces = false;
        const std::vector<int> list = codes && count > 0 ? std::vector<int>(codes, codes + count) : std::vector<int>{};
        // The rebuild depends on this call's own count. Records removed by earlier calls with
        // `reindex` 0 do not trigger it.
        if (RemoveByCodes(q, structNo, list, s) > 0 && reindex) ReIndexBase();
        return 1;
    });
}

int CVexaBase::DeleteSectRes(int openFlag, int structNo, int elementNo, double xOverL, int reindex) {
    // The vector must outlive the call below, which reads the codes through a plain pointer. The
    // open flag is passed on unchanged, since the called member does the handle test and the
    // opening.
    const std::vector<int> codes = CombinationCodes();
    return DeleteSpesSectRes(openFlag, structNo, elementNo, xOverL, static_cast<int>(codes.size()), codes.data(),
                             reindex);
}

// Takes the section results of every code, load cases included, and leaves the section forces in
// place.
int CVexaBase::DeleteAllSectRes(int openFlag, int structNo) {
    if (!m_Handle && !openFlag) return 0;
    return Transfer(openFlag, [&](CqStructure& q) {
        if (RemoveEvery(q, &CqStructure::QuObjSectionRes, structNo, CqStructure::kDeleteWithoutIndex) > 0)
            ReIndexBase();
        return 1;
    });
}

int CVexaBase::DeleteAllResults(int openFlag, int structNo) {
    if (!m_Handle && !openFlag) return 0;
    return Transfer(openFlag, [&](CqStructure& q) {
        // All thirteen kinds below use the delete without index upkeep and add to one count, so a
        // single re-index serves them together.
        const int op = CqStructure::kDeleteWithoutIndex;
        // Keep this order: section results before their parts are gone with them.
        int removed = RemoveEvery(q, &CqStructure::QuObjSectForce, structNo, op);
        removed += RemoveEvery(q, &CqStructure::QuObjSectionRes, structNo, op);
        removed += RemoveEvery(q, &CqStructure::QuObjTrafTrackPosRes, structNo, op);
        removed += RemoveEvery(q, &CqStructure::QuObjGovSortComb, structNo, op);
        removed += RemoveEvery(q, &CqStructure::QuObjNodeDisplace, structNo, op);
        removed += RemoveEvery(q, &CqStructure::QuObjNodeReaction, structNo, op);
        removed += RemoveEvery(q, &CqStructure::QuObjEigenMode, structNo, op);
        removed += RemoveEvery(q, &CqStructure::QuObjBucklingMode, structNo, op);
        removed += RemoveEvery(q, &CqStructure::QuObjLoadcaseModeRes, structNo, op);
        removed += RemoveEvery(q, &CqStructure::QuObjModelElemRes, structNo, op);
        removed += RemoveEvery(q, &CqStructure::QuObjNodeAccel, structNo, op);
        removed += RemoveEvery(q, &CqStructure::QuObjEigenModeDispl, structNo, op);
        removed += RemoveEvery(q, &CqStructure::QuObjBucklingModeDispl, structNo, op);
        if (removed > 0) ReIndexBase();
        // The sums come after the re-index, so their updates run on a base whose index is current
        // again. If clearing the load-case sums fails, the combination sums are not tried and the
        // result is 0.
        return DeleteAllLoadcaseSums(0, structNo) && DeleteAllLoadcombSums(0, structNo) ? 1 : 0;
    });
}

// --- The common delete, index kept

int CVexaBase::DeleteAllExtFrameDispl(int openFlag, int structNo) {
    if (!m_Handle && !openFlag) return 0;
    return Transfer(openFlag, [&](CqStructure& q) {
        // Codes 11 and 12, for every node and number. The reactions stored under these codes are
        // not touched.
        for (int code : {RES_CODE_EXTERNAL_LOADCASE, RES_CODE_EXTERNAL_LOADCOMB}) {
            NodeDisplaceStruct p{};
            p.structure = structNo;
            p.key4 = code;
            const int m[10] = {1, 0, 1};
            // The count is dropped: finding nothing to delete is a success too, and kDelete needs
            // no rebuild that would depend on it.
            Remove(q, &CqStructure::QuObjNodeDisplace, m, p, CqStructure::kDelete);
        }
        return 1;
    });
}

namespace {

int RemoveSectionKind(CqStructure& q, int structNo, int code, bool results) {
    // Structure and code are fixed; element, position and number stay open. Forces and results
    // have the same key order, so one mask serves both.
    const int m[10] = {1, 0, 0, 1};
    if (results) {
        SectionResStruct p{};
        p.structure = structNo;
        p.key4 = code;
        return Remove(q, &CqStructure::QuObjSectionRes, m, p, CqStructure::kDelete);
    }
    SectForceStruct p{};
    p.structure = structNo;
    p.key4 = code;
    return Remove(q, &CqStructure::QuObjSectForce, m, p, CqStructure::kDelete);
}

}  // namespace

int CVexaBase::DeleteAllExtFrameForces(int openFlag, int structNo) {
    if (!m_Handle && !openFlag) return 0;
    return Transfer(openFlag, [&](CqStructure& q) {
        // Passing false selects the section forces, so section results under codes 11 and 12 stay.
        for (int code : {RES_CODE_EXTERNAL_LOADCASE, RES_CODE_EXTERNAL_LOADCOMB})
            RemoveSectionKind(q, structNo, code, false);
        return 1;
    });
}

int CVexaBase::DeleteAllExtDesignForces(int openFlag, int structNo, int withResults) {
    if (!m_Handle && !openFlag) return 0;
    return Transfer(openFlag, [&](CqStructure& q) {
        for (int code : {RES_CODE_EXTERNAL_KEY_SECTION, RES_CODE_EXTERNAL_KEY_SECTION_NEG}) {
            // The results under codes 15 and 16 go only on request; the forces go either way.
            if (withResults) RemoveSectionKind(q, structNo, code, true);
            RemoveSectionKind(q, structNo, code, false);
        }
        return 1;
    });
}

int CVexaBase::DeleteAllTrafTrackPosRes(int openFlag, int structNo) {
    if (!m_Handle && !openFlag) return 0;
    return Transfer(openFlag, [&](CqStructure& q) {
        RemoveEvery(q, &CqStructure::QuObjTrafTrackPosRes, structNo, CqStructure::kDelete);
        return 1;
    });
}

int CVexaBase::DeleteTrafTrackPosRes(int openFlag, int structNo, int trafLoadNo) {
    if (!m_Handle && !openFlag) return 0;
    return Transfer(openFlag, [&](CqStructure& q) {
        // The traffic load is the fourth key, after the element section: scan them all.
        TrafTrackPosResStruct p{};
        p.structure = structNo;
        p.key4 = trafLoadNo;
        const int m[10] = {1, 0, 0, 1};
        Remove(q, &CqStructure::QuObjTrafTrackPosRes, m, p, CqStructure::kDelete);
        return 1;
    });
}

int CVexaBase::DeleteAllGovSortComb(int openFlag, int structNo) {
    if (!m_Handle && !openFlag) return 0;
    return Transfer(openFlag, [&](CqStructure& q) {
        RemoveEvery(q, &CqStructure::QuObjGovSortComb, structNo, CqStructure::kDelete);
        return 1;
    });
}

namespace {

// The records of a kind keyed (structure, model, ...) of one model, or (modelNo < 0) of all.
template <class Rec> void RemoveOfModel(CqStructure& q, QuObjFn<Rec> fn, int structNo, int modelNo) {
    Rec p{};
    p.structure = structNo;
    p.key2 = modelNo;
    // A negative model number is still written into key2, but its flag is 0 and it is not
    // compared. Model 0 counts as a real number: 0 gives {1, 1}, -1 gives {1, 0}.
    const int m[10] = {1, modelNo >= 0 ? 1 : 0};
    Remove(q, fn, m, p, CqStructure::kDelete);
}

}  // namespace

int CVexaBase::DeleteEigenModeRes(int openFlag, int structNo, int modelNo) {
    if (!m_Handle && !openFlag) return 0;
    return Transfer(openFlag, [&](CqStructure& q) {
        RemoveOfModel(q, &CqStructure::QuObjEigenMode, structNo, modelNo);
        return 1;
    });
}

// -1 opens the model key, so the records of all models match.
int CVexaBase::DeleteAllEigenModeRes(int openFlag, int structNo) { return DeleteEigenModeRes(openFlag, structNo, -1); }

int CVexaBase::DeleteBucklingModeRes(int openFlag, int structNo, int modelNo) {
    if (!m_Handle && !openFlag) return 0;
    return Transfer(openFlag, [&](CqStructure& q) {
        RemoveOfModel(q, &CqStructure::QuObjBucklingMode, structNo, modelNo);
        // Element results are keyed by the same model number and go together with the buckling
        // modes. DeleteModelElemRes removes them alone and keeps the modes.
        RemoveOfModel(q, &CqStructure::QuObjModelElemRes, structNo, modelNo);
        return 1;
    });
}

int CVexaBase::DeleteAllBucklingModeRes(int openFlag, int structNo) {
    return DeleteBucklingModeRes(openFlag, structNo, -1);
}

int CVexaBase::DeleteModelElemRes(int openFlag, int structNo, int modelNo) {
    if (!m_Handle && !openFlag) return 0;
    return Transfer(openFlag, [&](CqStructure& q) {
        RemoveOfModel(q, &CqStructure::QuObjModelElemRes, structNo, modelNo);
        return 1;
    });
}

int CVexaBase::DeleteAllModelElemRes(int openFlag, int structNo) { return DeleteModelElemRes(openFlag, structNo, -1); }

// --- Sums

int CVexaBase::DeleteLoadcaseSums(int openFlag, int structNo, int loadcaseNo) {
    if (!m_Handle && !openFlag) return 0;
    return Transfer(openFlag, [&](CqStructure& q) {
        LoadcaseStruct p{};
        p.structure = structNo;
        p.key2 = loadcaseNo;
        // Both keys are fixed, so at most the one load case is rewritten. The number is compared
        // as it stands; 0 does not mean all here.
        const int m[10] = {1, 1};
        ClearSums(q, &CqStructure::QuObjLoadcase, m, p, kLoadcaseSums);
        return 1;
    });
}

int CVexaBase::DeleteAllLoadcaseSums(int openFlag, int structNo) {
    if (!m_Handle && !openFlag) return 0;
    return Transfer(openFlag, [&](CqStructure& q) {
        LoadcaseStruct p{};
        p.structure = structNo;
        // With only the structure fixed, every load case of it has its sums cleared.
        const int m[10] = {1};
        ClearSums(q, &CqStructure::QuObjLoadcase, m, p, kLoadcaseSums);
        return 1;
    });
}

int CVexaBase::DeleteAllLoadcombSums(int openFlag, int structNo) {
    if (!m_Handle && !openFlag) return 0;
    return Transfer(openFlag, [&](CqStructure& q) {
        LoadcombStruct p{};
        p.structure = structNo;
        const int m[10] = {1};
        // The record type and the offset belong together: combinations keep their sums at 136, and
        // the load-case offset would clear other fields of the record.
        ClearSums(q, &CqStructure::QuObjLoadcomb, m, p, kLoadcombSums);
        return 1;
    });
}

// --- Composites: opened once, steps with open flag 0, ended at the first failing step

int CVexaBase::DeleteCalcLoadcaseResults(int openFlag, int structNo, int loadcaseNo) {
    if (!m_Handle && !openFlag) return 0;
    return Transfer(openFlag, [&](CqStructure&) {
        const int codes[1] = {RES_CODE_LOADCASE};
        // The sums are cleared first; if that fails, the results are left alone. The inner calls
        // pass open flag 0 because the base is already open here.
        if (!DeleteLoadcaseSums(0, structNo, loadcaseNo) || !DeleteSpesResults(0, structNo, loadcaseNo, 1, codes))
            return 0;
        // This covers every combination of the structure, not only those that contain the load
        // case.
        DeleteAllCalcLoadcombResults(0, structNo);
        return 1;
    });
}

int CVexaBase::DeleteAllCalcLoadcaseResults(int openFlag, int structNo) {
    if (!m_Handle && !openFlag) return 0;
    return Transfer(openFlag, [&](CqStructure&) {
        const int codes[1] = {RES_CODE_LOADCASE};
        if (!DeleteAllLoadcaseSums(0, structNo) || !DeleteAllSpesResults(0, structNo, 1, codes)) return 0;
        // The combination step re-indexes by itself when it removes something, so one call can
        // rebuild the index twice: once for the load cases and once for the combinations.
        DeleteAllCalcLoadcombResults(0, structNo);
        return 1;
    });
}

int CVexaBase::DeleteAllLoadcaseResults(int openFlag, int structNo) {
    if (!m_Handle && !openFlag) return 0;
    return Transfer(openFlag, [&](CqStructure&) {
        // Differs from DeleteAllCalcLoadcaseResults only in code 11, which takes the external
        // load-case results as well.
        const int codes[2] = {RES_CODE_LOADCASE, RES_CODE_EXTERNAL_LOADCASE};
        if (!DeleteAllLoadcaseSums(0, structNo) || !DeleteAllSpesResults(0, structNo, 2, codes)) return 0;
        DeleteAllCalcLoadcombResults(0, structNo);
        return 1;
    });
}

int CVexaBase::DeleteAllCalcLoadcombResults(int openFlag, int structNo) {
    if (!m_Handle && !openFlag) return 0;
    return Transfer(openFlag, [&](CqStructure&) {
        // Only codes 2 and 3. External combinations (12, 15, 16) and the sorted ranges from 21 and
        // 41 keep their results.
        const int codes[2] = {RES_CODE_LOADCOMB, RES_CODE_LOADCOMB_OTHER};
        if (!DeleteAllLoadcombSums(0, structNo)) return 0;
        return DeleteAllSpesResults(0, structNo, 2, codes);
    });
}

int CVexaBase::DeleteAllCalcSortCombResults(int openFlag, int structNo) {
    // Codes 21 to 32. No load sums are cleared here, and the combinations under codes 2 and 3
    // stay.
    const std::vector<int> codes = CodeRange(RES_CODE_SORT_COMB_FIRST, RES_CODE_EXTREME_ROWS);
    return DeleteAllSpesResults(openFlag, structNo, static_cast<int>(codes.size()), codes.data());
}

int CVexaBase::DeleteAllCalcSortCombLineResults(int openFlag, int structNo) {
    // The same for the sort lines, codes 41 to 52.
    const std::vector<int> codes = CodeRange(RES_CODE_SORT_LINE_FIRST, RES_CODE_EXTREME_ROWS);
    return DeleteAllSpesResults(openFlag, structNo, static_cast<int>(codes.size()), codes.data());
}

int CVexaBase::DeleteAllCombResults(int openFlag, int structNo) {
    if (!m_Handle && !openFlag) return 0;
    return Transfer(openFlag, [&](CqStructure&) {
        // The sums of all combinations go first, then the results under all 29 combination codes,
        // external and sorted ones included. Load-case sums and results stay.
        if (!DeleteAllLoadcombSums(0, structNo)) return 0;
        const std::vector<int> codes = CombinationCodes();
        return DeleteAllSpesResults(0, structNo, static_cast<int>(codes.size()), codes.data());
    });
}
