#pragma once
// CTenElemGeom: what a tendon's geometry rows say about one beam element. Per direction (N, L) at
// most two rows cover the element: slot 1 takes the row that starts at the element's start (or one
// lying inside it), slot 2 the row that ends at the element's end. Each slot keeps where the
// covered part lies on the row's range (GeomStart..GeomEnd, 0..1) and on the element
// (ElemStart..ElemEnd, 0..1, by x/L).
//
// A tendon owns its element geometry and regenerates it from its rows (CTendon::GenerateTendonGeom);
// the element and the rows are not owned, so the record is valid only until the project's elements
// or the tendon's rows change. It never changes an element or a row.
class CElement;
class CStructure;
class CTendon;
class CTendonGeom;

class CTenElemGeom {
public:
    CTenElemGeom() = default;
    explicit CTenElemGeom(CElement* element);
    virtual ~CTenElemGeom() = default;

    CElement* GetElement() const { return m_Element; }
    // The element's number when the record was made; read without touching the element.
    int GetElementNo() const { return m_ElementNo; }

    // Puts a row (dir 1 L, 2 N) into a slot: one starting at the element's start into slot 1, one
    // ending at its end into slot 2 (each replacing what was there), one lying inside the element
    // into the first empty slot. 1, or 0 when no slot takes it or there is no element.
    int SetElemGeom(int dir, CTendonGeom* geom, double geomStart, double elemStart, double geomEnd, double elemEnd);
    // Copies slot 1 or 2 of a direction; *present is 1 when the slot holds a row. 1, or 0 without
    // element or for a direction or slot that does not exist.
    int GetElemGeom(int dir, int slot, int* present, double* geomStart, double* elemStart, double* geomEnd,
                    double* elemEnd) const;
    CTendonGeom* GetGeom(int dir, int slot) const;

    // Offset (m), slope and curvature (1/m) in L and N at x/L; 1 when an N row covers x. A missing
    // L row leaves L at 0.
    int CalcOffset(double x, double L[3], double N[3]) const;
    // The tendon's point at x/L: coord[0..2] the global point (m), coord[3..5] and coord[6..8] its L
    // and N offsets from the element axis as global vectors; L[0] and N[0] the offsets in the
    // element's axes after the reference (relType: 1 centroid, 2 upper face, 3 lower face,
    // 4 reference line, 5 section point relPointNo) and the chain of connected tendons; slopes and
    // curvatures are those of the rows. An element on no reference line is measured from its
    // centroid. 1, or 0 where no N row covers x, the section cannot give the reference or the
    // chain of connected tendons returns to itself.
    int CalcTendonCoord(const CTendon* tendon, CStructure* structure, double x, double coord[9], double L[3],
                        double N[3], int relType, int relPointNo) const;

private:
    struct Slot {
        CTendonGeom* geom = nullptr;  // not owned
        double geomStart = 0.0, elemStart = 0.0, geomEnd = 0.0, elemEnd = 0.0;
    };
    Slot* SlotsOf(int dir);
    const Slot* SlotsOf(int dir) const;
    // The row's (offset, slope, curvature) at x from slot 1 or 2; false when neither covers x.
    static bool Evaluate(const Slot slots[2], double x, double out[3]);

    CElement* m_Element = nullptr;  // not owned
    int m_ElementNo = 0;
    Slot m_N[2];
    Slot m_L[2];
};
