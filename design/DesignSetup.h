#pragma once
// CDesignSetup: a numbered, named choice of cross-sections and load combinations to design.
// Type 0 selects by element numbers, 1 by reference line and station; combination code 2 takes
// load combinations, 4 sorted combinations. The project root owns the setups by number.
// Section rows hold 4 values (by element: first/last element, first/last x/L; by station: line,
// unused, first/last station; -1 means every), combination rows first/last number (-1: every).
// The switches (0 off, 1 on) steer the section design; DCOPT sets them all, ShearOrd, TorsionOrd
// and OrdSpacing at its last three positions. Type -1 means "no kind yet": a setup whose section
// rows were all deleted in the design setup dialog.
#include <array>
#include <memory>
#include <string>
#include <vector>

class CForce;
class CKeySection;
class CStructure;

class CDesignSetup {
public:
    CDesignSetup() = default;
    CDesignSetup(int no, const std::string& name) : m_No(no), m_Name(name) {}
    CDesignSetup(const CDesignSetup&) = default;
    CDesignSetup& operator=(const CDesignSetup&) = default;
    virtual ~CDesignSetup() = default;

    int GetNo() const { return m_No; }
    void SetNo(int no) { m_No = no; }
    std::string GetName() const { return m_Name; }
    void SetName(const std::string& name) { m_Name = name; }
    int GetType() const { return m_Type; }
    void SetType(int type) { m_Type = type; }
    int GetCombCode() const { return m_CombCode; }
    void SetCombCode(int code) { m_CombCode = (code >= 1 && code <= 100) ? code : 2; }

    using SectionRow = std::array<double, 4>;
    using CombRow = std::array<int, 2>;
    const std::vector<SectionRow>* GetSectionArrayPtr() const { return &m_Sections; }
    const std::vector<CombRow>* GetULSArrayPtr() const { return &m_ULS; }
    const std::vector<CombRow>* GetPLSArrayPtr() const { return &m_PLS; }
    const std::vector<CombRow>* GetSLSArrayPtr() const { return &m_SLS; }
    // Insert after the row at index; a negative index or one at or past the last row appends.
    void InsertSection(int index, double a, double b, double c, double d) { InsertAfter(m_Sections, index, {a, b, c, d}); }
    void InsertULS(int index, int first, int last) { InsertAfter(m_ULS, index, {first, last}); }
    void InsertPLS(int index, int first, int last) { InsertAfter(m_PLS, index, {first, last}); }
    void InsertSLS(int index, int first, int last) { InsertAfter(m_SLS, index, {first, last}); }

    int GetSlender() const { return m_Slender; }
    void SetSlender(int v) { m_Slender = v; }
    int GetShear() const { return m_Shear; }
    void SetShear(int v) { m_Shear = v; }
    int GetLockTypes() const { return m_LockTypes; }
    void SetLockTypes(int v) { m_LockTypes = v; }
    int GetLockShearTypes() const { return m_LockShearTypes; }
    void SetLockShearTypes(int v) { m_LockShearTypes = v; }
    int GetTorsion() const { return m_Torsion; }
    void SetTorsion(int v) { m_Torsion = v; }
    int GetSortMaxMin() const { return m_SortMaxMin; }
    void SetSortMaxMin(int v) { m_SortMaxMin = v; }
    int GetShearOrd() const { return m_ShearOrd; }
    void SetShearOrd(int v) { m_ShearOrd = v; }
    int GetTorsionOrd() const { return m_TorsionOrd; }
    void SetTorsionOrd(int v) { m_TorsionOrd = v; }
    int GetOrdSpacing() const { return m_OrdSpacing; }
    void SetOrdSpacing(int v) { m_OrdSpacing = v; }
    int GetShearSpacing() const { return m_ShearSpacing; }
    void SetShearSpacing(int v) { m_ShearSpacing = v; }
    int GetCrack() const { return m_Crack; }
    void SetCrack(int v) { m_Crack = v; }
    int GetStepCompr() const { return m_StepCompr; }
    void SetStepCompr(int v) { m_StepCompr = v; }
    int GetOrdFirstType() const { return m_OrdFirstType; }
    void SetOrdFirstType(int v) { m_OrdFirstType = v; }
    int GetShearFirstType() const { return m_ShearFirstType; }
    void SetShearFirstType(int v) { m_ShearFirstType = v; }
    // The prestress a working section takes: calculated tendons, given tendons, long-term losses.
    int GetCalcTendons() const { return m_CalcTendons; }
    void SetCalcTendons(int v) { m_CalcTendons = v; }
    int GetGivenTendons() const { return m_GivenTendons; }
    void SetGivenTendons(int v) { m_GivenTendons = v; }
    int GetLongLosses() const { return m_LongLosses; }
    // The loss code the calculated tendons are computed with: creep, shrinkage and relaxation
    // (111), or none of them (0) when the setup leaves the long-term losses out.
    int GetTendonLossCode() const;
    void SetLongLosses(int v) { m_LongLosses = v; }

    // --- row editing and the forces of a run (design/DesignSetupOps.cpp) ---------------------------
    // Overwrite or remove the row at index; an index outside the rows changes nothing.
    void ModifyStation(int index, double a, double b, double c, double d);
    void ModifyULS(int index, int first, int last);
    void ModifyPLS(int index, int first, int last);
    void ModifySLS(int index, int first, int last);
    void DeleteStation(int index);
    void DeleteULS(int index);
    void DeletePLS(int index);
    void DeleteSLS(int index);
    // Appends the key sections of reference line 0 (types 11, 12, 13) that the section rows
    // connect, each once; `out` does not own them. 0 without a structure, an element list or
    // reference line 0, else 1 (also for a type that selects nothing).
    int GetAllConnectedKeySections(std::vector<CKeySection*>* out, CStructure* structure) const;
    // Appends new forces of the key section from the result store, each with its stored result of
    // the same combination (and code) attached; `out` owns them. 0 without a structure or an
    // element list, at an empty element entry or when the store cannot be read; else 1.
    int GetAllConnectedForces(std::vector<std::unique_ptr<CForce>>* out, const CKeySection* key, CStructure* structure) const;
    // Appends to `selected` the forces of `all` that the combination rows of their limit state
    // include, in the order of `all` (the same objects: a view of the caller's forces).
    void SelectIncludedForces(const std::vector<CForce*>& all, std::vector<CForce*>* selected) const;
    // With SortMaxMin on and a combination code other than 4, reduces the view to the governing
    // forces of limit states 1, 2, 3 (model/GoverningForces.h); nothing is deleted.
    void RemoveButMaxMinForces(std::vector<CForce*>* selected) const;

private:
    template <class Row>
    static void InsertAfter(std::vector<Row>& rows, int index, const Row& row)
    {
        if (index < 0 || static_cast<size_t>(index) + 1 >= rows.size())
            rows.push_back(row);
        else
            rows.insert(rows.begin() + index + 1, row);
    }


    int m_No = 0;
    std::string m_Name;
    int m_Type = 0;
    int m_CombCode = 2;
    std::vector<SectionRow> m_Sections;
    std::vector<CombRow> m_ULS, m_PLS, m_SLS;
    int m_Slender = 0, m_Shear = 0, m_LockTypes = 0, m_LockShearTypes = 0;
    int m_Torsion = 0, m_SortMaxMin = 0, m_ShearOrd = 0, m_TorsionOrd = 0, m_OrdSpacing = 0, m_ShearSpacing = 0;
    int m_Crack = 0, m_StepCompr = 0, m_OrdFirstType = 0, m_ShearFirstType = 0;
    int m_CalcTendons = 1, m_GivenTendons = 1, m_LongLosses = 1;
};
