#pragma once
// CLoad: one load on one element of a load case, the form the analysis and the frame view use.
// CLoadInp: one load input row as the user gave it (an element range with a step), which the load
// command expands into one CLoad per element. A row made by a creep load line says so: it keeps the
// creep combination in its type field and the creep type in its direction field, whatever the type
// of the load case it was added to, so only that line gives it back.
//
// Both records only carry numbers; how a load type acts on an element belongs to the element. A load
// names its element by number and keeps a non-owning pointer that counts only while the element's own
// number still equals the stored number. Comparisons compare doubles exactly.
//
// Directions: 1 X, 2 Y, 3 Z global, 4 L, 5 M, 6 N local; for the creep type 50 the direction field
// holds the creep combination number.
#include <memory>
#include <vector>

class CElement;
class CFrame;
class CFrameDrawAtt;
class CLoad;
class CLoadInp;
class CStructure;
namespace vx { class CDC; }

// Load types, as the load records store them and the load commands number them.
enum : int {
    LOAD_DEAD_WEIGHT = 1,
    LOAD_TEMPERATURE = 2,
    LOAD_UNIFORM = 3,
    LOAD_POINT_FORCE = 4,
    LOAD_POINT_MOMENT = 5,
    LOAD_TORSION = 6,
    LOAD_PRESTRESS = 7,
    LOAD_TRAPEZOID = 8,
    LOAD_PARTIAL = 9,
    LOAD_WIND = 10,
    LOAD_PRESTRESS_SECTION = 11,
    LOAD_SHRINKAGE = 12,
    LOAD_TENDON = 15,
    LOAD_CREEP = 50,
    LOAD_WIND_MEAN = 60,
    LOAD_WIND_PEAK = 61,
};

using CLoadList = std::vector<std::unique_ptr<CLoad>>;
using CLoadInpList = std::vector<std::unique_ptr<CLoadInp>>;

class CLoad {
public:
    CLoad() = default;
    CLoad(int loadcaseNo, int elementNo, int type, int direction, double v1, double v2, double v3, double v4);
    // The element number is taken from the element (0 for a null pointer).
    CLoad(int loadcaseNo, CElement* element, int type, int direction, double v1, double v2, double v3,
          double v4);
    CLoad(const CLoad& other) = default;
    CLoad& operator=(const CLoad& other) = default;
    virtual ~CLoad() = default;

    int GetLoadcaseNo() const { return m_LoadcaseNo; }
    void SetLoadcaseNo(int no) { m_LoadcaseNo = no; }
    int GetElementNo() const { return m_ElementNo; }
    void SetElementNo(int no) { m_ElementNo = no; }
    int GetType() const { return m_Type; }
    void SetType(int type) { m_Type = type; }
    int GetDirection() const { return m_Direction; }
    void SetDirection(int direction) { m_Direction = direction; }
    // The creep combination number of a creep load (type 50), else 0.
    int GetCreepCombNo() const;

    void GetLoadValues(double* v1, double* v2, double* v3, double* v4) const;
    void SetLoadValues(double v1, double v2, double v3, double v4);
    void GetLoadData(int* loadcaseNo, int* elementNo, int* type, int* direction, double* v1, double* v2,
                     double* v3, double* v4) const;

    void SetElemPtr(CElement* element) { m_Element = element; }
    // The stored element while its number still equals the load's element number, else null.
    CElement* GetElement() const;
    // The stored pointer as it is, for the model's own bookkeeping when elements are deleted.
    CElement* GetStoredElemPtr() const { return m_Element; }

    // 1 when every field is exactly equal and both store the same element pointer.
    int operator==(const CLoad& other) const;

    // Draws the load into the frame view (arrows, lines and label); nothing unless its element is
    // set and visible. textHeight is the label height in logical units. Drawing never changes the load.
    void DrawMe(vx::CDC* dc, CFrameDrawAtt* att, CFrame* frame, double textHeight) const;
    // Far end of an arrow of the given length from start, in model coordinates; the sign and
    // direction follow the load type and direction. 0 (end = start) when the direction gives none.
    int FindArrowEnd(double* start, double* end, double length, CStructure* structure) const;
    // The label of the load at the two view points p and t.
    void DrawTextA(vx::CDC* dc, CFrameDrawAtt* att, CFrame* frame, const double* p, const double* t,
                   double textHeight) const;

private:
    int m_LoadcaseNo = 0;
    int m_ElementNo = 0;
    int m_Type = 0;
    int m_Direction = 0;
    double m_Values[4] = {0.0, 0.0, 0.0, 0.0};
    CElement* m_Element = nullptr;  // not owned
};

class CLoadInp {
public:
    CLoadInp() = default;
    CLoadInp(int fromElem, int toElem, int elemInc, int type, int direction, double v1, double v2, double v3,
             double v4);
    CLoadInp(const CLoadInp& other) = default;
    CLoadInp& operator=(const CLoadInp& other) = default;
    virtual ~CLoadInp() = default;

    int GetFromElemNo() const { return m_FromElem; }
    void SetFromElemNo(int no) { m_FromElem = no; }
    int GetToElemNo() const { return m_ToElem; }
    void SetToElemNo(int no) { m_ToElem = no; }
    int GetElemInc() const { return m_ElemInc; }
    void SetElemInc(int inc) { m_ElemInc = inc; }
    int GetType() const { return m_Type; }
    void SetType(int type) { m_Type = type; }
    int GetDirection() const { return m_Direction; }
    void SetDirection(int direction) { m_Direction = direction; }

    void GetLoadValues(double* v1, double* v2, double* v3, double* v4) const;
    void SetLoadValues(double v1, double v2, double v3, double v4);
    void GetLoadData(int* fromElem, int* toElem, int* elemInc, int* type, int* direction, double* v1, double* v2,
                     double* v3, double* v4) const;
    // True for a row of a creep load line (type 50 loads), false for a row of an ordinary load line.
    bool GetCreep() const { return m_Creep; }
    void SetCreep(bool creep) { m_Creep = creep; }

    // 1 when the five integers, the four values and the creep marker are exactly equal.
    int operator==(const CLoadInp& other) const;

private:
    bool m_Creep = false;
    int m_FromElem = 0;
    int m_ToElem = 0;
    int m_ElemInc = 0;
    int m_Type = 0;
    int m_Direction = 0;
    double m_Values[4] = {0.0, 0.0, 0.0, 0.0};
};

// The letter a listing prints for a direction code: X, Y, Z, L, M, and N for every other code.
const char* LoadDirectionLetter(int direction);
