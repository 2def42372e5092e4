#pragma once
// CChart: a capacity chart of one cross-section (reference line and station) for one limit state.
// The project root owns the charts by number. This is the data model as far as the model's lists
// need it; the chart lines and their calculation belong to the chart operations.
#include <string>

class CStructure;

class CChart {
public:
    CChart() = default;
    CChart(const CChart&) = default;
    CChart& operator=(const CChart&) = default;
    virtual ~CChart() = default;

    int GetNo() const { return m_No; }
    void SetNo(int no) { m_No = no; }
    std::string* GetName() { return &m_Name; }
    void SetName(const std::string* name) { m_Name = name ? *name : std::string(); }
    int GetRefLineNo() const { return m_RefLineNo; }
    void SetRefLineNo(int no) { m_RefLineNo = no; }
    double GetStationNo() const { return m_StationNo; }
    void SetStationNo(double station) { m_StationNo = station; }
    void SetStructure(CStructure* s) { m_Structure = s; }

private:
    int m_No = 0;
    std::string m_Name;
    int m_RefLineNo = 0;
    double m_StationNo = 0.0;
    CStructure* m_Structure = nullptr;  // not owned
};
