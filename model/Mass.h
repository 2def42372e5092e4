#pragma once
// CMass: an additional mass on one beam element, per volume (type 1, ton/m3), per metre (type 3,
// ton/m), concentrated (type 4, ton) or rotational (type 5, ton*m2), in all three global directions
// (direction 0) or in one (1 X, 2 Y, 3 Z).
//
// Masses belong to their element, which keeps and copies them; the mass keeps a non-owning pointer
// back to its element that counts only while the element's number equals the stored number.
#include <memory>
#include <vector>

class CElement;
class CFrame;
class CFrameDrawAtt;
class CMass;
class CStructure;
namespace vx { class CDC; }

using CMassList = std::vector<std::unique_ptr<CMass>>;

class CMass {
public:
    CMass() = default;
    CMass(int elementNo, int type, int direction, double v1, double v2);
    // The element number is taken from the element (0 for a null pointer).
    CMass(CElement* element, int type, int direction, double v1, double v2);
    CMass(const CMass& other) = default;
    CMass& operator=(const CMass& other) = default;
    virtual ~CMass() = default;

    int GetElementNo() const { return m_ElementNo; }
    void SetElementNo(int no) { m_ElementNo = no; }
    int GetType() const { return m_Type; }
    void SetType(int type) { m_Type = type; }
    int GetDirection() const { return m_Direction; }
    void SetDirection(int direction) { m_Direction = direction; }
    // Value 1: the mass in the unit of the type; value 2: position (m from the first node) of a
    // concentrated or rotational mass, used only for drawing.
    void GetMassValues(double* v1, double* v2) const;
    void SetMassValues(double v1, double v2);
    void GetMassData(int* elementNo, int* type, int* direction, double* v1, double* v2) const;

    void SetElemPtr(CElement* element) { m_Element = element; }
    // The stored element while its number still equals the mass's element number, else null.
    CElement* GetElementPtr() const;

    // Contribution in tons along X, Y, Z and rotational mass in ton*m2 about X, Y, Z. Writes only the
    // outputs of its direction; the caller presets the others. 0 (nothing written) without an element,
    // without a structure, or for an unknown type or direction; else 1.
    int CalcMass(double* mx, double* my, double* mz, double* rx, double* ry, double* rz,
                 CStructure* structure) const;

    // The label the frame view writes beside the mass; empty for a type without a label.
    const char* GetLabelFormat() const;

    // Draws the mass into the frame view; nothing unless its element is set and visible. textHeight
    // is the label height in logical units. Drawing never changes the mass.
    void DrawMe(vx::CDC* dc, CFrameDrawAtt* att, CFrame* frame, double textHeight) const;
    // Arrow of the given length from start, in model coordinates, with start and end swapped at the
    // end so that the head lies away from the element. 0 (end = start) for an unknown direction.
    int FindArrowEnd(double* start, double* end, double length, CStructure* structure) const;
    void DrawTextA(vx::CDC* dc, CFrameDrawAtt* att, CFrame* frame, const double* p, const double* t,
                   double textHeight) const;

private:
    int m_ElementNo = 0;
    int m_Type = 0;
    int m_Direction = 0;
    double m_Value1 = 0.0;
    double m_Value2 = 0.0;
    CElement* m_Element = nullptr;  // not owned
};
