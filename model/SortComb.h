#pragma once
// CSortComb: a sorted combination: for every design section and each of the six section-force
// components, the states giving the largest and the smallest value under a combination method
// (0, 1, 2, 3, 4, 10, 11 or 13; any other combines nothing). Its twelve result rows are stored under
// codes 21..32 and its own number.
//
// The project root owns sorted combinations (ascending number); a combination owns its load factors
// (code 1 load case, 2 ordinary combination, 3 block of twelve load cases, 4 sorted combination).
#include <memory>
#include <string>
#include <vector>

#include "model/Loadcomb.h"
#include "model/ObjListNumber.h"

class CSortComb;
using CSortCombList = std::vector<std::unique_ptr<CSortComb>>;

// Combination methods of a sorted combination, as the command language and the files number them.
enum : int {
    COMB_ADD = 0,                        // "Add!"
    COMB_MOST_UNFAVOURABLE = 1,          // "The most unfavourable!"
    COMB_MOST_UNFAVOURABLE_SIGNED = 2,   // "The most unfavourable, pos. or neg.!"
    COMB_ADD_IF_UNFAVOURABLE = 3,        // "Add if unfavourable.!"
    COMB_ADD_IF_UNFAVOURABLE_SIGNED = 4, // "Add if unfavourable, pos. or neg.!"
    COMB_RMS = 10,                       // "RMS sum!"
    COMB_RMS_PHASE = 11,                 // "RMS sum with phase info!"
    COMB_DYNAMIC = 13,                   // "The most unfavourable dynamic force!"
};

class CSortComb {
public:
    CSortComb();
    // Number, name, limit state, combination method; buckling design 0.
    CSortComb(int no, const std::string& name, int limitState, int combMethod);
    // Copies every field and every factor, in order.
    CSortComb(const CSortComb& other);
    CSortComb& operator=(const CSortComb&) = delete;
    virtual ~CSortComb();

    void SetSortCombNo(int no) { m_No = no; }
    int GetSortCombNo() const { return m_No; }
    void SetName(const std::string* name) { m_Name = name ? *name : std::string(); }
    void SetName(const char* name) { m_Name = name ? name : ""; }
    std::string* GetName() { return &m_Name; }
    void SetCombMethod(int method) { m_CombMethod = method; }
    int GetCombMethod() const { return m_CombMethod; }
    void SetLimitState(int limitState) { m_LimitState = limitState; }
    int GetLimitState() const { return m_LimitState; }
    void SetBucklDes(int v) { m_BucklDes = v; }
    int GetBucklDes() const { return m_BucklDes; }
    void SetBucklModel(int v) { m_BucklModel = v; }
    int GetBucklModel() const { return m_BucklModel; }

    CLoadfactList* GetLoadfactList() { return &m_Loadfacts; }
    const CLoadfactList* GetLoadfactList() const { return &m_Loadfacts; }
    // Appends at the tail; the combination owns the factor from then on.
    void AddLoadfact(std::unique_ptr<CLoadfact> factor);
    void EmptyingLoadfactList();
    // The first factor with that number and code; null when none.
    CLoadfact* GetLoadFactPtr(int no, int code) const;

private:
    int m_No = 0;
    std::string m_Name;
    int m_CombMethod = 0;
    int m_LimitState = 1;
    int m_BucklDes = 0;
    int m_BucklModel = 0;
    CLoadfactList m_Loadfacts;
};
VX_OBJLIST_NUMBER(CSortComb, GetSortCombNo);
