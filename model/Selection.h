#pragma once
// CSelection: a numbered, named set of element ranges (from, to, step) that the frame view shows.
// Number 0 stands for the whole structure. The selection owns its range triples only.
#include <array>
#include <memory>
#include <string>
#include <vector>

class CSelection;

using CSelectionList = std::vector<std::unique_ptr<CSelection>>;
using CSelectionRange = std::array<int, 3>;  // from element, to element, step

class CSelection {
public:
    CSelection(int no, const std::string& name) : m_No(no), m_Name(name) {}
    CSelection(const CSelection& other) = default;
    CSelection& operator=(const CSelection& other) = default;
    virtual ~CSelection() = default;

    int GetNo() const { return m_No; }
    void SetNo(int no) { m_No = no; }
    std::string GetName() const { return m_Name; }
    void SetName(const std::string& name) { m_Name = name; }
    int GetType() const { return m_Type; }
    void SetType(int type) { m_Type = type; }
    std::vector<CSelectionRange>* GetSelectionArrayPtr() { return &m_Ranges; }

    // Appends a range triple.
    void AddSelection(int from, int to, int step) { m_Ranges.push_back({from, to, step}); }

private:
    int m_No = 0;
    std::string m_Name;
    int m_Type = 1;
    std::vector<CSelectionRange> m_Ranges;
};
