#pragma once
// CLoadcomb: a numbered, named ordinary load combination: limit state (ULS 1, PLS 2, SLS 3, FLS 4),
// an owned list of factors, the force sums the combination run writes, the external flags and the
// buckling-length choices the section design uses.
// CLoadfact: one factor; code 1 names a load case, any other code a load combination. Also the factor
// record of creep and sorted combinations.
//
// The project root keeps combinations in ascending number order. Factors keep their arrival order.
#include <memory>
#include <string>
#include <vector>

#include "model/ObjListNumber.h"

class CFrame;
class CLoadcomb;
class CLoadfact;

using CLoadcombList = std::vector<std::unique_ptr<CLoadcomb>>;
using CLoadfactList = std::vector<std::unique_ptr<CLoadfact>>;

class CLoadfact {
public:
    CLoadfact() = default;
    CLoadfact(int no, int code, double fact) : m_No(no), m_Code(code), m_Fact(fact) {}
    CLoadfact(const CLoadfact& other) = default;
    CLoadfact& operator=(const CLoadfact& other) = default;
    virtual ~CLoadfact() = default;

    int GetNo() const { return m_No; }
    void SetNo(int no) { m_No = no; }
    int GetCode() const { return m_Code; }
    void SetCode(int code) { m_Code = code; }
    double GetFact() const { return m_Fact; }
    void SetFact(double fact) { m_Fact = fact; }

private:
    int m_No = 0;
    int m_Code = 1;
    double m_Fact = 1.0;
};

class CLoadcomb {
public:
    CLoadcomb() = default;
    CLoadcomb(int no, const std::string& name, int limitState);
    CLoadcomb(const CLoadcomb& other);
    CLoadcomb& operator=(const CLoadcomb&) = delete;
    virtual ~CLoadcomb();

    int GetLoadcombNo() const { return m_No; }
    void SetLoadcombNo(int no) { m_No = no; }
    std::string& GetName() { return m_Name; }
    void SetName(const std::string& name) { m_Name = name; }
    void SetName(const char* name) { m_Name = name ? name : ""; }
    int GetLimitState() const { return m_LimitState; }
    void SetLimitState(int limitState) { m_LimitState = limitState; }
    int GetLongTermCombNo() const { return m_LongTermCombNo; }
    void SetLongTermCombNo(int no) { m_LongTermCombNo = no; }
    int GetExternal() const { return m_External; }
    void SetExternal(int external) { m_External = external; }
    int GetExternalCode() const { return m_ExternalCode; }
    void SetExternalCode(int code) { m_ExternalCode = code; }
    void GetSumAppForces(double* sums) const;
    void SetSumAppForces(const double* sums);
    void GetSumReaForces(double* sums) const;
    void SetSumReaForces(const double* sums);
    // Decimal flags: hundreds = sections, tens = elements, units = models count for the buckling length.
    int GetBucklDes() const { return m_BucklDes; }
    void SetBucklDes(int flags) { m_BucklDes = flags; }
    // Model whose buckling lengths count; below 1 = all models.
    int GetBucklModel() const { return m_BucklModel; }
    void SetBucklModel(int model) { m_BucklModel = model; }

    CLoadfactList* GetLoadfactList() { return &m_LoadfactList; }
    // Appends and takes ownership.
    void AddLoadfact(std::unique_ptr<CLoadfact> fact);
    void EmptyingLoadfactList();
    // First factor with that number and code; null when none.
    CLoadfact* GetLoadFactPtr(int no, int code);

    // 1 when any part of the combination takes its results from outside: the combination's own flag, an
    // empty factor list, no frame, or an external load case or nested combination. It asks the
    // frame, so it is defined with the frame's combination entries (analysis/FrameComb.cpp).
    int IsExternal(CFrame* frame);

private:
    // Guards the walk through nested combinations against a combination that names itself.
    int IsExternal(CFrame* frame, std::vector<const CLoadcomb*>& path);

    int m_No = 0;
    std::string m_Name;
    int m_LimitState = 1;
    int m_LongTermCombNo = -1;
    int m_External = 0;
    int m_ExternalCode = 0;
    double m_SumAppForces[6] = {0.0, 0.0, 0.0, 0.0, 0.0, 0.0};
    double m_SumReaForces[6] = {0.0, 0.0, 0.0, 0.0, 0.0, 0.0};
    int m_BucklDes = 111;
    int m_BucklModel = -1;
    CLoadfactList m_LoadfactList;
};
VX_OBJLIST_NUMBER(CLoadcomb, GetLoadcombNo);

// The combination listing's text for the buckling-design flags, e.g. "  Buckling length worst of:
// section elements models, all models".
std::string BucklDesText(int bucklDes, int bucklModel);
