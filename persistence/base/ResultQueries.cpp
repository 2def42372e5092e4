// Questions about the results stored in a model base: whether a structure has results of a code
// and number, which codes occur, which load-case, combination and sort-line numbers have results,
// and ascending lists of those numbers.
//
// Load-case codes are 1 and 11, combination codes 2 and 12, sort-line codes 41 to 46. The first
// number of a kind is the smallest stored anywhere (the next-search from 0), not the number of the
// lowest node's first record: a first-next walk must not skip a load case computed on a model
// without that node.
#include <climits>
#include <memory>
#include <vector>

#include "model/Loadcase.h"
#include "model/Loadcomb.h"
#include "model/MemResCodes.h"
#include "model/SortCombLine.h"
#include "persistence/base/ResultScan.h"

using result_scan::EachResultKey;

namespace {

constexpr int kCaseCodes[2] = {RES_CODE_LOADCASE, RES_CODE_EXTERNAL_LOADCASE};
constexpr int kCombCodes[2] = {RES_CODE_LOADCOMB, RES_CODE_EXTERNAL_LOADCOMB};
constexpr int kSortLineCodes = 6;  // 41 to 46: the maxima rows
constexpr const char* kListName = "DB";

// The smallest number above `current` under the two codes, or -1.
int NextNumber(CqStructure& q, int structNo, const int (&codes)[2], int current) {
    int best = INT_MAX;
    for (int code : codes)
        EachResultKey(q, structNo, code, result_scan::kAllKinds, [&](int, int number) {
            if (number > current && number < best) best = number;
            return best != current + 1;  // nothing can be smaller
        });
    return best == INT_MAX ? -1 : best;
}

// Every number under the two codes, in key order.
template <class Take> void EachNumber(CqStructure& q, int structNo, const int (&codes)[2], Take take) {
    for (int code : codes)
        EachResultKey(q, structNo, code, result_scan::kAllKinds, [&](int, int number) {
            take(number);
            return true;
        });
}

// Puts `object` before the first entry of a greater number, or drops it when its number is there.
template <class T, class No> void AddSorted(std::unique_ptr<T> object, std::vector<std::unique_ptr<T>>* list, No no) {
    if (!object || !list) return;
    const int n = no(*object);
    auto at = list->begin();
    for (; at != list->end(); ++at) {
        if (!*at) continue;
        if (no(**at) == n) return;
        if (no(**at) > n) break;
    }
    list->insert(at, std::move(object));
}

}  // namespace

int CVexaBase::AnyResults(int openFlag, int structNo, int code, int number) {
    if (!m_Handle && !openFlag) return 0;
    return Transfer(openFlag, [&](CqStructure& q) {
        const bool stopped = !EachResultKey(q, structNo, code, result_scan::kAllKinds,
                                            [&](int, int n) { return !(number == 0 || n == number); });
        return stopped ? 1 : 0;
    });
}

int CVexaBase::AnyDesignResults(int openFlag, int structNo, int code, int number) {
    if (!m_Handle && !openFlag) return 0;
    return Transfer(openFlag, [&](CqStructure& q) {
        SectionResStruct p{};
        p.structure = structNo;
        const int m[10] = {1};
        bool found = false;
        result_scan::Scan(q, &CqStructure::QuObjSectionRes, m, p, [&](SectionResStruct& r) {
            found = (code == 0 || r.key4 == code) && (number == 0 || r.key5 == number);
            return !found;
        });
        return found ? 1 : 0;
    });
}

int CVexaBase::GetCodesByResults(int openFlag, int structNo, int* count, int codes[], int withLoadcases) {
    if (!count || !codes || (!m_Handle && !openFlag)) return 0;
    return Transfer(openFlag, [&](CqStructure&) {
        int n = 0;
        if (AnyResults(0, structNo, 0, 0)) {
            // Keep this probe order: callers file the codes in it. 15 (external forces of key
            // sections) is probed after 12, so that a retrieval does not lose them.
            static constexpr int kSingle[] = {RES_CODE_LOADCASE,
                                              RES_CODE_LOADCOMB,
                                              RES_CODE_LOADCOMB_OTHER,
                                              RES_CODE_EXTERNAL_LOADCASE,
                                              RES_CODE_EXTERNAL_LOADCOMB,
                                              RES_CODE_EXTERNAL_KEY_SECTION,
                                              RES_CODE_EXTERNAL_KEY_SECTION_NEG};
            for (int code : kSingle) {
                if (code == RES_CODE_LOADCASE && !withLoadcases) continue;
                if (AnyResults(0, structNo, code, 0)) codes[n++] = code;
            }
            // A sorted combination's first code stands for its twelve.
            for (int first : {RES_CODE_SORT_COMB_FIRST, RES_CODE_SORT_LINE_FIRST})
                if (AnyResults(0, structNo, first, 0))
                    for (int k = 0; k < RES_CODE_EXTREME_ROWS; ++k) codes[n++] = first + k;
        }
        *count = n;
        return 1;
    });
}

int CVexaBase::FindFirstLoadcaseNo(int openFlag, int structNo) { return FindNextLoadcaseNo(openFlag, structNo, 0); }

int CVexaBase::FindNextLoadcaseNo(int openFlag, int structNo, int currentNo) {
    if (!m_Handle && !openFlag) return 0;
    return Transfer(openFlag, [&](CqStructure& q) { return NextNumber(q, structNo, kCaseCodes, currentNo); });
}

int CVexaBase::FindFirstLoadcombNo(int openFlag, int structNo) { return FindNextLoadcombNo(openFlag, structNo, 0); }

int CVexaBase::FindNextLoadcombNo(int openFlag, int structNo, int currentNo) {
    if (!m_Handle && !openFlag) return 0;
    return Transfer(openFlag, [&](CqStructure& q) { return NextNumber(q, structNo, kCombCodes, currentNo); });
}

void CVexaBase::FindAndSortAllLoadcaseNo(int openFlag, int structNo, std::vector<std::unique_ptr<CLoadcase>>* list) {
    if (!list || (!m_Handle && !openFlag)) return;
    Transfer(openFlag, [&](CqStructure& q) {
        EachNumber(q, structNo, kCaseCodes,
                   [&](int no) { AddAndSortLoadcase(std::make_unique<CLoadcase>(no, kListName, 1), list); });
        return 1;
    });
}

void CVexaBase::FindAndSortAllLoadcombNo(int openFlag, int structNo, std::vector<std::unique_ptr<CLoadcomb>>* list) {
    if (!list || (!m_Handle && !openFlag)) return;
    Transfer(openFlag, [&](CqStructure& q) {
        EachNumber(q, structNo, kCombCodes,
                   [&](int no) { AddAndSortLoadcomb(std::make_unique<CLoadcomb>(no, kListName, 0), list); });
        return 1;
    });
}

void CVexaBase::FindAndSortAllSortLine(int openFlag, int structNo, std::vector<std::unique_ptr<CSortCombLine>>* list,
                                       int maxCount) {
    if (!list || (!m_Handle && !openFlag)) return;
    Transfer(openFlag, [&](CqStructure& q) {
        for (int k = 0; k < kSortLineCodes; ++k) {
            const bool go =
                EachResultKey(q, structNo, RES_CODE_SORT_LINE_FIRST + k, result_scan::kForces, [&](int, int no) {
                    AddAndSortSortLine(std::make_unique<CSortCombLine>(no, kListName), list);
                    // Equality: a list that held more before is filled whole.
                    return static_cast<int>(list->size()) != maxCount;
                });
            if (!go) break;
        }
        return 1;
    });
}

void CVexaBase::AddAndSortLoadcase(std::unique_ptr<CLoadcase> loadcase, std::vector<std::unique_ptr<CLoadcase>>* list) {
    AddSorted(std::move(loadcase), list, [](const CLoadcase& l) { return l.GetLoadcaseNo(); });
}

void CVexaBase::AddAndSortLoadcomb(std::unique_ptr<CLoadcomb> loadcomb, std::vector<std::unique_ptr<CLoadcomb>>* list) {
    AddSorted(std::move(loadcomb), list, [](const CLoadcomb& c) { return c.GetLoadcombNo(); });
}

void CVexaBase::AddAndSortSortLine(std::unique_ptr<CSortCombLine> line,
                                   std::vector<std::unique_ptr<CSortCombLine>>* list) {
    AddSorted(std::move(line), list, [](const CSortCombLine& l) { return l.GetSortCombLineNo(); });
}
