#pragma once
// CCombServer: forms load-combination results from the results in a structure's result store, and
// splits one stored combination result at one element section back into its load cases.
//
// It holds the one implementation of the combination passes: the calculation frame's entries
// (CFrame::ProsessOrdCombinations and the rest) hand their work to a server over the frame's
// structure, so the frame, the command language and the combination tracer can never disagree on
// a stored result. The server owns nothing: the structure, the frame and the status windows are
// the caller's, and every result is read from or written to the structure's store.
//
// Entries return 1 when they computed, 0 when there was nothing to compute (no combinations), and
// -1 when they failed; the status window then holds the reason alone. The passes return 1 when
// they combined anything and 0 otherwise.
#include <algorithm>
#include <string>
#include <vector>

#include "model/Loadcomb.h"
#include "model/MemResCodes.h"

class CFrame;
class CRunReport;
class CSortComb;
class CSortCombLine;
class CStructure;
namespace vx {
class CStaticText;
}

class CCombServer {
public:
    // Result codes of the store used by the combinations (model/MemResCodes.h).
    enum : int {
        CODE_LOADCASE = RES_CODE_LOADCASE,
        CODE_LOADCOMB = RES_CODE_LOADCOMB,
        CODE_EXTERNAL_OFFSET = RES_CODE_EXTERNAL_OFFSET,
        CODE_SORT_COMB_FIRST = RES_CODE_SORT_COMB_FIRST,
        CODE_SORT_LINE_FIRST = RES_CODE_SORT_LINE_FIRST,
    };
    static constexpr int kRows = RES_CODE_EXTREME_ROWS;

    CCombServer() = default;
    // The server speaks through the frame's run report when the frame has one.
    CCombServer(CStructure* structure, CFrame* frame);
    // Takes the other's structure and frame; windows and texts start empty.
    CCombServer(const CCombServer& other);
    CCombServer& operator=(const CCombServer&) = delete;
    virtual ~CCombServer();

    void SetStructure(CStructure* structure) { m_Structure = structure; }
    void SetFrame(CFrame* frame) { m_Frame = frame; }
    void SetStatusWnd(vx::CStaticText* statusWnd, vx::CStaticText* second);
    // Shows the status text followed by the extra text in the status window, when there is one.
    void Status(const std::string* extra);
    // "NodeNo.: n  CombNo.: m" in the status window, when there is one.
    void NodeStatus(int nodeNo, int combNo);
    const std::string& GetStatusText() const { return m_StatusText; }

    // Recomputes the sorted combinations and sort lines at the sections of one element; the result
    // of the sort-line entry, 0 when no element has that number.
    int CalcComb(int elementNo);
    // One stored section-force component: row 0..11 picks the component (row, or row - 6); codes 1
    // and 2 fall back on their external variants. 0.0 when not stored or the row is out of range.
    double GetResult(int code, int row, int number, int elementNo, double xOverL) const;
    // Appends to `out` (the caller owns the new factors) the load cases that make up the
    // combination's result at the section, each with the product of the factors along the way.
    // A combination that is reached again through its own references adds nothing the second time.
    void SplitLoadComb(const CLoadcomb* comb, CLoadfactList* out, double factor, int row, int elementNo,
                       double xOverL) const;
    // The same for one result row (0..11) of a sorted combination: the factors that the combining
    // pass took for that row at the section, with the sign it gave them.
    void SplitSortComb(const CSortComb* comb, CLoadfactList* out, double factor, int row, int elementNo,
                       double xOverL) const;

    // --- entries
    int ProsessOrdCombinations(vx::CStaticText* statusWnd, vx::CStaticText* second);
    // 2 when done but some sorted combination found no results of its components (they are named
    // in the status text).
    int ProsessSortCombinations(vx::CStaticText* statusWnd, vx::CStaticText* second);
    int ProsessSortLineCombinations(vx::CStaticText* statusWnd, vx::CStaticText* second);

    // --- passes
    int CalcOrdCombSectionForces();
    int CalcOrdCombDisplacements();
    int CalcOrdCombReactions();
    int CalcOrdCombSumAppLoads();
    int CalcOrdCombSumReactions();
    int CalcSortCombSectionForces();
    int CalcSortCombLineSectionForces();

    // Ordinary combinations ordered so that each comes after every combination it refers to (list
    // order where references do not decide). False on a cycle, with `cycleNo` set to a combination
    // on it and `order` empty.
    bool OrdCombOrder(std::vector<CLoadcomb*>& order, int* cycleNo) const;
    // True when the line's interval can be walked: a step above 0, or a single number.
    static bool SortLineIntervalOk(const CSortCombLine& line);

private:
    // Sizes the blocks of the ordinary combinations' section forces and displacements from the
    // model before the first one is written.
    void ExpectCombinationRecords(const std::vector<CLoadcomb*>& order);
    enum class Sums { Applied, Reactions };
    int OrdSectionForces(const std::vector<CLoadcomb*>& order);
    int OrdDisplacements(const std::vector<CLoadcomb*>& order);
    int OrdReactions(const std::vector<CLoadcomb*>& order);
    int OrdSums(const std::vector<CLoadcomb*>& order, Sums which);
    void SplitLoadComb(const CLoadcomb* comb, CLoadfactList* out, double factor, int row, int elementNo,
                       double xOverL, std::vector<const void*>& path) const;
    void SplitSortComb(const CSortComb* comb, CLoadfactList* out, double factor, int row, int elementNo,
                       double xOverL, std::vector<const void*>& path) const;
    // Notes that a step stored results of ordinary combination `no`.
    void Formed(int no) {
        if (std::find(m_Formed.begin(), m_Formed.end(), no) == m_Formed.end()) m_Formed.push_back(no);
    }
    // Sets the status text, shows it and, when the text is a failure, returns -1.
    int Fail(const std::string& text);
    // Fails naming m_NotFinite as the sorted combination whose results are not finite numbers.
    int SortNotFinite();
    bool Wanted(int elementNo) const { return m_OnlyElement == 0 || elementNo == m_OnlyElement; }

    CStructure* m_Structure = nullptr;       // not owned
    CFrame* m_Frame = nullptr;               // not owned, not consulted
    vx::CStaticText* m_StatusWnd = nullptr;  // not owned, may be null
    CRunReport* m_Report = nullptr;          // not owned, may be null: the status goes through it
    vx::CStaticText* m_SecondWnd = nullptr;  // not owned, not consulted
    std::string m_StatusText;
    std::string m_SecondText;
    std::vector<int> m_Formed;  // ordinary combinations a step of this run stored results of
    std::vector<int> m_EmptySortCombs;  // sorted combinations the last pass found no results for
    int m_OnlyElement = 0;  // CalcComb narrows the sorted passes to one element; 0 = all
    int m_NotFinite = 0;    // the first (sorted) combination whose sums overflowed in this pass; 0 = none
};
