#pragma once
// CCalcGroup: one calculation group: an analysis type and the numbers it covers (load-case numbers
// for types 1, 2, 3, 5 and 6; mode counts for types 4, 7 and 8, where the largest entry counts).
//
// The project root owns the groups and finds them by number; a group owns its number array. The
// calculation frame expands a group into copies of its load cases.
#include <memory>
#include <string>
#include <vector>

#include "model/ObjListNumber.h"

class CCalcGroup;
class CLoadcase;
class CStructure;
using CCalcGroupList = std::vector<std::unique_ptr<CCalcGroup>>;

class CCalcGroup {
public:
    CCalcGroup() = default;
    CCalcGroup(int no, const std::string& name) : m_No(no), m_Name(name) {}
    CCalcGroup(const CCalcGroup& other) = default;
    CCalcGroup& operator=(const CCalcGroup&) = delete;
    virtual ~CCalcGroup() = default;

    void SetCalcGroupNo(int no) { m_No = no; }
    int GetCalcGroupNo() const { return m_No; }
    void SetName(const std::string& name) { m_Name = name; }
    std::string GetName() const { return m_Name; }
    void SetAnalysisType(int type) { m_AnalysisType = type; }
    int GetAnalysisType() const { return m_AnalysisType; }
    // The group owns the numbers handed to it.
    void SetLoadNoArray(std::vector<int> numbers) { m_LoadNo = std::move(numbers); }
    std::vector<int>* GetLoadNoArray() { return &m_LoadNo; }
    const std::vector<int>* GetLoadNoArray() const { return &m_LoadNo; }

    // Appends n unless it is there already; 1 in both cases.
    int AddLoadNo(int n);
    // Removes the entry holding n; 1, also when n is absent.
    int DeleteLoadNo(int n);
    // Types 4, 7 and 8: the largest entry when it is above 0; otherwise 0.
    int GetNoOfModes() const;
    // Appends to the list a copy of each load case the group covers, in the order of the array
    // (numbers naming no load case, or one of another kind, are skipped). 1, or 0 for a mode group
    // without modes and for an unknown type.
    int ExpandCalcGroup(CStructure* structure, std::vector<std::unique_ptr<CLoadcase>>* list) const;

private:
    int m_No = 0;
    std::string m_Name;
    int m_AnalysisType = 1;
    std::vector<int> m_LoadNo;
};
VX_OBJLIST_NUMBER(CCalcGroup, GetCalcGroupNo);
