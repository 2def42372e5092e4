#pragma once
// CDesignSetup: a numbered, named choice of cross-sections and load combinations to design.
// Type 0 selects by element numbers, 1 by reference line and station; combination code 2 takes
// load combinations, 4 sorted combinations. The project root owns the setups by number.
// Section rows hold 4 values (by element: first/last element, first/last x/L; by station: line,
// unused, first/last station; -1 means every), combination rows first/last number (-1: every).
#include <array>
#include <string>
#include <vector>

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
};
