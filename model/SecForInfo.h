#pragma once
// CSecForInfo: where the maxima and minima of six result components lie and what they are. Diagrams
// scale by it and legends write its extremes. A position is a triple of ints: for section forces
// and design results of a frame (element number, design-section index from 0, load-case or
// combination number); for section results of a key section (stress point number, 0, load-case
// number). The components are those of the result kind (PL, PM, PN, ML, MM, MN for section forces).
//
// A plain record without pointers: the list it is put in owns it, and copying is member by member.

class CSecForInfo {
public:
    CSecForInfo() : CSecForInfo(0) {}
    // Every position is (0, -1, no); the values start at 0.
    explicit CSecForInfo(int no);
    CSecForInfo(const CSecForInfo&) = default;
    CSecForInfo& operator=(const CSecForInfo&) = default;
    virtual ~CSecForInfo() = default;

    // Positions: whole 6 x 3 tables in or out.
    void SetMax(const int positions[6][3]);
    void SetMin(const int positions[6][3]);
    void GetMax(int positions[6][3]) const;
    void GetMin(int positions[6][3]) const;
    // Values: six doubles in or out.
    void SetMaxValue(const double values[6]);
    void SetMinValue(const double values[6]);
    void GetMaxValue(double values[6]) const;
    void GetMinValue(double values[6]) const;

private:
    int m_MaxPos[6][3];
    int m_MinPos[6][3];
    double m_MaxValue[6] = {};
    double m_MinValue[6] = {};
};
