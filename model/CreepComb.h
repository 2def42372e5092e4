#pragma once
// CCreepComb: a creep combination: a numbered, named set of load cases with factors whose sustained
// section forces the creep analysis follows.
//
// The project root owns the creep combinations and finds them by number; a combination owns its
// load factors (number = load-case number, factor).
#include <memory>
#include <string>
#include <vector>

#include "model/Loadcomb.h"
#include "model/ObjListNumber.h"

class CCreepComb;
class CStructure;
using CCreepCombList = std::vector<std::unique_ptr<CCreepComb>>;

class CCreepComb {
public:
    CCreepComb();
    CCreepComb(int no, const std::string& name);
    // Copies number and name and every load factor, in order.
    CCreepComb(const CCreepComb& other);
    CCreepComb& operator=(const CCreepComb&) = delete;
    virtual ~CCreepComb();

    void SetCreepCombNo(int no) { m_No = no; }
    int GetCreepCombNo() const { return m_No; }
    void SetName(const std::string& name) { m_Name = name; }
    void SetName(const char* name) { m_Name = name ? name : ""; }
    std::string& GetName() { return m_Name; }
    const std::string& GetName() const { return m_Name; }

    CLoadfactList* GetLoadfactList() { return &m_Loadfacts; }
    const CLoadfactList* GetLoadfactList() const { return &m_Loadfacts; }
    // Appends; the combination owns the factor from then on.
    void AddLoadfact(std::unique_ptr<CLoadfact> factor);
    void EmptyingLoadfactList();
    // The first factor with that load-case number; null when none.
    CLoadfact* GetLoadFactPtr(int loadcaseNo) const;

    // Sustained section forces at (element, x/L): the sum of each load case's stored forces (code 1)
    // times its factor; a load case without results adds nothing. 1, or 0 without a result store.
    int CalcSectForces(CStructure* structure, int elementNo, double xOverL, double forces[6]) const;
    // Appends a warning line for each load case of the combination without results; 1.
    int CheckIfResultsExits(CStructure* structure, std::string* warnings) const;

private:
    int m_No = 0;
    std::string m_Name;
    CLoadfactList m_Loadfacts;
};
VX_OBJLIST_NUMBER(CCreepComb, GetCreepCombNo);
