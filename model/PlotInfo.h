#pragma once
// CPlotInfo: one entry of a frame view's plot lists, a typed record whose payload (ten ints, ten
// doubles and two 6 x 3 position tables) means what its type says. Built here: the governing
// traffic position (type 6: traffic load, track and element number, x/L, component) and the design
// result (type 11: three ints, the frame view stores (0, number, 0)).
//
// A plain record without pointers: the list it is put in owns it, and copying is member by member.
// A typed setter or getter works only on a record of its type and returns 0, changing nothing,
// on any other.

class CPlotInfo {
public:
    enum Type { kTrafPos = 6, kDesRes = 11 };

    CPlotInfo() : CPlotInfo(0) {}
    // Every value and position 0.
    explicit CPlotInfo(int type) : m_Type(type) {}
    CPlotInfo(const CPlotInfo&) = default;
    CPlotInfo& operator=(const CPlotInfo&) = default;
    virtual ~CPlotInfo() = default;

    void SetPlotInfoType(int type) { m_Type = type; }
    int GetPlotInfoType() const { return m_Type; }

    // Ints 0, 1, 2: traffic load, track and element number; double 0: x/L; int 3: component.
    int SetTrafPosInfo(int trafLoad, int track, int elemNo, double xOverL, int component);
    int GetTrafPosInfo(int* trafLoad, int* track, int* elemNo, double* xOverL, int* component) const;
    // Ints 0, 1, 2.
    int SetDesResInfo(int a, int b, int c);
    int GetDesResInfo(int* a, int* b, int* c) const;

    // 1 when the record names this element (int 2) at this x/L (double 0, within 0.0001, strictly);
    // the type is not examined.
    int IsMatchingtTrafPos(int elemNo, double xOverL) const;

private:
    int m_Type = 0;
    int m_Int[10] = {};
    double m_Double[10] = {};
    int m_MaxPos[6][3] = {};
    int m_MinPos[6][3] = {};
};
