#pragma once
// CWindArea: the aerodynamic data of a beam element for the buffeting analysis: two rows of five
// values (row 1 wind along the element's local L axis, row 2 along N; in each row the drag value D,
// the lift value L0 and its slope L1, the moment value M0 and its slope M1), and the one value (area)
// of the type it draws.
//
// Owned by its element's wind-area list; the element pointer is not owned.
class CElement;
class CFrame;
class CFrameDrawAtt;
class CStructure;
namespace vx { class CDC; }

class CWindArea {
public:
    CWindArea() = default;
    CWindArea(CElement* element, int type, int direction, double area)
        : m_Type(type), m_Direction(direction), m_Area(area), m_Element(element) {}
    CWindArea(const CWindArea& other) = default;
    CWindArea& operator=(const CWindArea& other) = default;
    virtual ~CWindArea() = default;

    // 1..10: which of the ten values this wind area draws (1..5 row 1, 6..10 row 2).
    void SetType(int type) { m_Type = type; }
    int GetType() const { return m_Type; }
    void SetDirection(int direction) { m_Direction = direction; }
    int GetDirection() const { return m_Direction; }
    void SetArea(double area) { m_Area = area; }
    void GetArea(double* area) const {
        if (area) *area = m_Area;
    }
    double GetArea() const { return m_Area; }
    void SetElemPtr(CElement* element) { m_Element = element; }
    CElement* GetElement() const { return m_Element; }

    // Both rows, five values each, first row first.
    void SetAllAreas(const double rows[2][5]) {
        for (int r = 0; r < 2; ++r)
            for (int c = 0; c < 5; ++c) m_Row[r][c] = rows[r][c];
    }
    void GetAllAreas(double rows[2][5]) const {
        for (int r = 0; r < 2; ++r)
            for (int c = 0; c < 5; ++c) rows[r][c] = m_Row[r][c];
    }

    // The label format of the type ("L_D = %.1f " ...); empty for a type outside 1..10.
    const char* GetLabelFormat() const;

    // Draws the area value as arrows at the element's two ends with a label (views/WindAreaDraw.cpp);
    // settings may be null: the frame's own. textHeight is the label height in logical units.
    void DrawMe(vx::CDC* dc, CFrameDrawAtt* att, CFrame* frame, double textHeight) const;

private:
    void DrawWindArea(vx::CDC* dc, CFrameDrawAtt* att, CFrame* frame, double length, double textHeight) const;
    // The arrow from base of the given length: against local N for types 1..5, against L for 6..10;
    // types 1 and 6 are centred on base (base moves too). 0 without an element or its axes.
    int FindArrowEnd(double base[3], double end[3], double length, CStructure* structure) const;
    void DrawTextA(vx::CDC* dc, CFrameDrawAtt* att, CFrame* frame, const double* first, const double* second,
                   double textHeight) const;

    int m_Type = 1;
    double m_Row[2][6] = {{0.0, 0.0, 0.0, 0.0, 0.0, 0.0}, {0.0, 0.0, 0.0, 0.0, 0.0, 0.0}};  // room for 6
    int m_Direction = 0;
    double m_Area = 0.0;
    CElement* m_Element = nullptr;  // not owned
};
