// CPrestGroup: a prestress group of a key section, and CPrest, one prestress unit of
// it. The key section owns its groups; a group owns its units and points back to its
// key section without owning it.
//
// This is the group's data model: fields, constructors and accessors. The unit layout
// (Update) and the drawing come with the prestress design data; until then Update
// keeps the units as they were entered.
#pragma once

#include <memory>
#include <string>
#include <vector>

class CKeySection;

class CPrest {
public:
    CPrest() = default;
    CPrest(double x, double y, double diameter) : m_X(x), m_Y(y), m_Diameter(diameter) {}
    virtual ~CPrest() = default;
    double GetX() const { return m_X; }
    double GetY() const { return m_Y; }
    double GetDiameter() const { return m_Diameter; }   // m
    void SetDiameter(double v) { m_Diameter = v; }

private:
    double m_X = 0.0, m_Y = 0.0;
    double m_Diameter = 0.0;
};

class CPrestGroup {
public:
    CPrestGroup() = default;
    CPrestGroup(const CPrestGroup& o);
    CPrestGroup& operator=(const CPrestGroup&) = delete;
    virtual ~CPrestGroup() = default;

    void SetKeySection(CKeySection* s) { m_KeySection = s; }
    CKeySection* GetKeySection() const { return m_KeySection; }
    void SetNo(int v) { m_No = v; }
    int GetNo() const { return m_No; }
    void SetName(const std::string& v) { m_Name = v; }
    std::string GetName() const { return m_Name; }
    void SetType(int v) { m_Type = v; }
    int GetType() const { return m_Type; }
    void SetTendonNo(int v) { m_TendonNo = v; }
    int GetTendonNo() const { return m_TendonNo; }
    void SetPrestMatParNo(int v) { m_PrestMatParNo = v; }
    int GetPrestMatParNo() const { return m_PrestMatParNo; }
    void SetPrestDesParNo(int v) { m_PrestDesParNo = v; }
    int GetPrestDesParNo() const { return m_PrestDesParNo; }
    void SetPrestArea(double v) { m_PrestArea = v; }
    double GetPrestArea() const { return m_PrestArea; }
    void SetNumOfCables(int v) { m_NumOfCables = v; }
    int GetNumOfCables() const { return m_NumOfCables; }

    std::vector<std::unique_ptr<CPrest>>* GetPrestList() { return &m_PrestList; }
    const std::vector<std::unique_ptr<CPrest>>* GetPrestList() const { return &m_PrestList; }

    int Update() { return 1; }
    int ComparePrestSpec(const CPrestGroup* o, int mode) const
    {
        if (mode != 1 || !o)
            return 0;
        if (m_Type != o->m_Type || m_TendonNo != o->m_TendonNo || m_PrestMatParNo != o->m_PrestMatParNo ||
            m_PrestDesParNo != o->m_PrestDesParNo || m_PrestArea != o->m_PrestArea ||
            m_NumOfCables != o->m_NumOfCables || m_PrestList.size() != o->m_PrestList.size())
            return 1;
        return 0;
    }

private:
    CKeySection* m_KeySection = nullptr;
    int m_No = 0;
    std::string m_Name;
    int m_Type = 0;
    int m_TendonNo = 0;
    int m_PrestMatParNo = 0, m_PrestDesParNo = 0;
    double m_PrestArea = 0.0;
    int m_NumOfCables = 0;
    std::vector<std::unique_ptr<CPrest>> m_PrestList;
};

inline CPrestGroup::CPrestGroup(const CPrestGroup& o)
    : m_KeySection(o.m_KeySection), m_No(o.m_No), m_Name(o.m_Name), m_Type(o.m_Type), m_TendonNo(o.m_TendonNo),
      m_PrestMatParNo(o.m_PrestMatParNo), m_PrestDesParNo(o.m_PrestDesParNo), m_PrestArea(o.m_PrestArea),
      m_NumOfCables(o.m_NumOfCables)
{
    for (const auto& p : o.m_PrestList)
        m_PrestList.push_back(std::make_unique<CPrest>(*p));
}
