#pragma once
// DB_CAxis / CAxis: a numbered, named station on a reference line. Key sections and column
// definitions can name an axis instead of giving a station. The reference line owns its axes;
// an axis knows nothing of its line. Stations are in metres.
#include <string>

class DB_CAxis {
public:
    DB_CAxis() = default;
    DB_CAxis(const DB_CAxis&) = default;
    DB_CAxis& operator=(const DB_CAxis&) = default;
    virtual ~DB_CAxis() = default;

    void SetNo(int no) { m_no = no; }
    int GetNo() const { return m_no; }
    void SetName(const std::string& name) { m_name = name; }
    std::string GetName() const { return m_name; }
    void SetStationNo(double station) { m_stationNo = station; }
    double GetStationNo() const { return m_stationNo; }
    // Number of a vertical reference line belonging to the axis; stored and written with the model.
    void SetVerRefLineNo(int no) { m_verRefLineNo = no; }
    int GetVerRefLineNo() const { return m_verRefLineNo; }

private:
    int m_no = 0;
    std::string m_name;
    double m_stationNo = 0.0;
    int m_verRefLineNo = 0;
};

class CAxis : public DB_CAxis {
public:
    CAxis() = default;
    CAxis(int no, const std::string& name, double station)
    {
        SetNo(no);
        SetName(name);
        SetStationNo(station);
    }
    CAxis(const CAxis&) = default;
    CAxis& operator=(const CAxis&) = default;
    ~CAxis() override = default;
};
