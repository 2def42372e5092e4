#pragma once
// CLoadcase: a numbered, named load case with its kind (1 ordinary, 2 traffic, 3 dynamic, 4 creep),
// its external and active flags, the force sums the analysis writes, and two owned lists: the loads
// on single elements (kept in ascending element order) and the input rows they were expanded from.
// A dynamic load case also owns its dynamic-load description.
//
// The project root keeps load cases in ascending number order; a calculation frame copies the ones it
// analyses. A load case never deletes elements; its loads only point at them.
#include <cstddef>
#include <memory>
#include <string>
#include <vector>

#include "model/ObjListNumber.h"
#include "model/OwnedRecord.h"
#include "model/Load.h"

class CDynLoad;
class CFrame;
class CFrameDrawAtt;
class CLoadcase;
class CStructure;
namespace vx { class CDC; }

using CLoadcaseList = std::vector<std::unique_ptr<CLoadcase>>;

class CLoadcase {
public:
    CLoadcase();
    CLoadcase(int no, const std::string& name, int type);
    CLoadcase(const CLoadcase& other);
    CLoadcase& operator=(const CLoadcase&) = delete;
    virtual ~CLoadcase();

    int GetLoadcaseNo() const { return m_No; }
    void SetLoadcaseNo(int no) { m_No = no; }
    int GetExternal() const { return m_External; }
    void SetExternal(int external) { m_External = external; }
    int GetActive() const { return m_Active; }
    void SetActive(int active) { m_Active = active; }
    int GetType() const { return m_Type; }
    void SetType(int type) { m_Type = type; }
    int GetTraffic() const { return m_Type == 2 ? 1 : 0; }
    void SetTraffic() { m_Type = 2; }
    int GetDynamic() const { return m_Type == 3 ? 1 : 0; }
    void SetDynamic() { m_Type = 3; }
    // Only an ordinary load case takes the loads of LOAD: the results of the others do not come
    // from element loads (they are given, or made by the traffic, dynamic and creep analyses).
    bool TakesLoads() const { return m_External == 0 && m_Type == 1; }
    // What a load case that takes no loads is, with the commands that make one; empty for an
    // ordinary one.
    std::string OtherKind() const;
    // The stored name itself; the caller may change it.
    std::string& GetName() { return m_Name; }
    void SetName(const std::string& name) { m_Name = name; }
    void SetName(const char* name) { m_Name = name ? name : ""; }
    int GetLoadClass() const { return m_LoadClass; }
    void SetLoadClass(int loadClass) { m_LoadClass = loadClass; }

    // Three forces and three moments, copied in and out.
    void GetSumAppForces(double* sums) const;
    void SetSumAppForces(const double* sums);
    void GetSumReaForces(double* sums) const;
    void SetSumReaForces(const double* sums);

    CLoadList* GetLoadList() { return &m_LoadList; }
    CLoadInpList* GetLoadInpList() { return &m_LoadInpList; }
    CDynLoad* GetDynLoadPtr() const { return m_DynLoad.Get(); }
    // Takes ownership; a dynamic load held so far is deleted. A template so that the record is deleted
    // and copied where its class is complete (the caller made it).
    template <class U>
    void SetDynLoadPtr(std::unique_ptr<U> dynLoad) {
        if (dynLoad.get() != m_DynLoad.Get()) m_DynLoad.Reset(dynLoad.release());
    }
    void SetDynLoadPtr(std::nullptr_t) { m_DynLoad.Reset(); }
    int GetResults() const { return m_Results; }
    void SetResults(int results) { m_Results = results; }

    // Takes ownership; keeps the list in ascending element order, loads on one element in arrival order.
    void AddLoad(std::unique_ptr<CLoad> load);
    // First load whose element number matches (the type is not tested); null when none.
    CLoad* GetCreepLoad(int elementNo);

    // Equal numbers, flags, type and name, and the very same load and input-row objects in the same order.
    int operator==(const CLoadcase& other) const;

    // Eigenfrequency of a mode of the dynamic load; model and calculation-group numbers of the analysis
    // that found it. 0 without a dynamic load or for a mode outside its range, else 1.
    int FindEigenFreq(CStructure* structure, int modeNo, double* freq, int* modelNo, int* calcGroupNo);

    // Draws every load of the load list in list order (CLoad::DrawMe with the same arguments).
    void DrawMe(vx::CDC* dc, CFrameDrawAtt* att, CFrame* frame, double textHeight);

private:
    int m_No = 0;
    int m_External = 0;
    int m_Active = 1;
    int m_Type = 1;
    std::string m_Name;
    int m_LoadClass = 0;
    double m_SumAppForces[6] = {0.0, 0.0, 0.0, 0.0, 0.0, 0.0};
    double m_SumReaForces[6] = {0.0, 0.0, 0.0, 0.0, 0.0, 0.0};
    CLoadList m_LoadList;
    CLoadInpList m_LoadInpList;
    COwnedRecord<CDynLoad> m_DynLoad;
    int m_Results = 0;
};
VX_OBJLIST_NUMBER(CLoadcase, GetLoadcaseNo);
