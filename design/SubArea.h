// CSubArea: a shear sub-area of a key section: a region named by section point
// numbers that the shear design works on. The key section owns it; it points back to
// its key section without owning it.
//
// This is the data model: fields, constructors and accessors. The sub-area's own
// geometry (Update) comes with the section design engine.
#pragma once

#include <array>
#include <string>
#include <vector>

class CKeySection;

class CSubArea {
public:
    CSubArea() = default;
    explicit CSubArea(CKeySection* s) : m_KeySection(s) {}
    CSubArea(const CSubArea&) = default;
    CSubArea& operator=(const CSubArea&) = delete;
    virtual ~CSubArea() = default;

    void SetKeySection(CKeySection* s) { m_KeySection = s; }
    void SetNo(int v) { m_No = v; }
    int GetNo() const { return m_No; }
    void SetType(int v) { m_Type = v; }
    int GetType() const { return m_Type; }
    void SetStrutAngle(double v) { m_StrutAngle = v; }
    double GetStrutAngle() const { return m_StrutAngle; }
    void SetLabel(const std::string& v) { m_Label = v; }
    std::string GetLabel() const { return m_Label; }
    void SetDefShearReinfFace1(int v) { m_DefFace[0] = v; }
    void SetDefShearReinfFace2(int v) { m_DefFace[1] = v; }
    void SetDefShearReinfFace3(int v) { m_DefFace[2] = v; }
    void SetDefShearReinfFace4(int v) { m_DefFace[3] = v; }
    int GetDefShearReinfFace(int i) const { return (i >= 1 && i <= 4) ? m_DefFace[i - 1] : 0; }
    // Appends (point number, second value); the first argument is kept for the caller.
    void AddSectPoint(int, double pointNo, int second) { m_Points.push_back({pointNo, double(second)}); }
    const std::vector<std::array<double, 2>>& GetSectPointArray() const { return m_Points; }
    void SetCornerPt(int index, double pointNo)
    {
        if (index >= 1 && index <= 4)
            m_CornerPt[index - 1] = pointNo;
    }
    void SetCornerFlag(int v) { m_CornerFlag = v; }
    int GetCornerFlag() const { return m_CornerFlag; }
    // Mark entry `index` (0-based) of the point list as corner A, B, C or D (its second value
    // becomes 1 to 4); 0 when there is no such entry, else 1.
    int SetPointAIndex(int index) { return MarkCorner(index, 1); }
    int SetPointBIndex(int index) { return MarkCorner(index, 2); }
    int SetPointCIndex(int index) { return MarkCorner(index, 3); }
    int SetPointDIndex(int index) { return MarkCorner(index, 4); }

    int Update() { return 1; }

private:
    int MarkCorner(int index, int corner) {
        if (index < 0 || index >= static_cast<int>(m_Points.size())) return 0;
        m_Points[static_cast<size_t>(index)][1] = corner;
        return 1;
    }

    CKeySection* m_KeySection = nullptr;
    int m_No = 0;
    int m_Type = 0;
    double m_StrutAngle = 0.0;
    std::string m_Label;
    int m_DefFace[4] = {};
    std::vector<std::array<double, 2>> m_Points;
    double m_CornerPt[4] = {};
    int m_CornerFlag = 0;
};
