#pragma once
// CSortCombLine: a sorted-combination line: over a list of elements, the envelope of an interval of
// sorted combinations (first, last, step; a step of 0 is walked as 1), with the governing sorted
// combination of each result row. Its rows are stored under codes 41..52 and its own number.
//
// The project root owns the lines (ascending number); a line owns its element-number array.
#include <memory>
#include <string>
#include <vector>

#include "model/ObjListNumber.h"

class CSortCombLine;
using CSortCombLineList = std::vector<std::unique_ptr<CSortCombLine>>;

class CSortCombLine {
public:
    CSortCombLine() = default;
    CSortCombLine(int no, const std::string& name) : m_No(no), m_Name(name) {}
    CSortCombLine(const CSortCombLine& other) = default;
    CSortCombLine& operator=(const CSortCombLine&) = delete;
    virtual ~CSortCombLine() = default;

    void SetSortCombLineNo(int no) { m_No = no; }
    int GetSortCombLineNo() const { return m_No; }
    void SetName(const std::string& name) { m_Name = name; }
    std::string GetName() const { return m_Name; }
    void SetSortCombInterval(int first, int last, int step) {
        m_First = first;
        m_Last = last;
        m_Step = step;
    }
    void GetSortCombInterval(int* first, int* last, int* step) const {
        if (first) *first = m_First;
        if (last) *last = m_Last;
        if (step) *step = m_Step;
    }
    // Six decimal digits, one per component PL, PM, PN, ML, MM, MN from the most significant.
    void SetCalcCode(int code) { m_CalcCode = code; }
    // Kind 1..6: 1 when that component is selected, else 0; kind 7: the whole code; other kinds 0.
    int GetCalcCode(int kind) const;
    void SetLimitState(int limitState) { m_LimitState = limitState; }
    int GetLimitState() const { return m_LimitState; }
    void SetBucklDes(int v) { m_BucklDes = v; }
    int GetBucklDes() const { return m_BucklDes; }
    void SetBucklModel(int v) { m_BucklModel = v; }
    int GetBucklModel() const { return m_BucklModel; }

    std::vector<int>* GetElementNoArray() { return &m_ElementNo; }
    const std::vector<int>* GetElementNoArray() const { return &m_ElementNo; }
    // The line owns the numbers handed to it; the array held before is dropped.
    void SetElementNoArray(std::vector<int> numbers) {
        m_ElementNo = std::move(numbers);
        m_GreatestOf = static_cast<size_t>(-1);
    }
    // Appends the number unless it is there already; 1 in both cases.
    int AddElementNo(int n);
    // The greatest element number held (INT_MIN when none). Remembered as numbers are appended by
    // AppendNewElementNo, so that a line grown range by range is not searched for every range.
    int GetGreatestElementNo() const;
    // Appends a number the caller knows is not held yet.
    void AppendNewElementNo(int n);

private:
    int m_No = 0;
    std::string m_Name;
    int m_First = 0;
    int m_Last = 0;
    int m_Step = 0;
    int m_CalcCode = 111111;
    int m_LimitState = 1;
    int m_BucklDes = 111;
    int m_BucklModel = -1;
    std::vector<int> m_ElementNo;
    // The greatest of the first m_GreatestOf numbers; recomputed when the count differs.
    mutable int m_Greatest = 0;
    mutable size_t m_GreatestOf = static_cast<size_t>(-1);
};
VX_OBJLIST_NUMBER(CSortCombLine, GetSortCombLineNo);
