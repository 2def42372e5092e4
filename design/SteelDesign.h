// CSteelDesign: the checks of one steel beam element with its key section under six section
// forces: a von Mises stress check over the section's stress points, and a member buckling check
// (flexural buckling about both axes, lateral-torsional buckling and their interaction with
// bending) under steel code 201 or 202. The results are utilisation ratios (1.0 = fully used).
//
// The creator makes one object per element and section position, calls the checks and deletes
// it. It owns nothing: the element, key section and parameter sets belong to the project, and
// the checks write only into the caller's arrays and the object's notes of what they met (a
// lateral length without a moment factor, bending without a lateral length), which the caller
// tells its reader. A set that does not exist is a null pointer.
//
// Forces: PL, PM (positive in tension), PN in kN; ML, MM, MN in kNm. Strengths in kN/m², section
// values in m, m², m⁴, m⁶.
#pragma once

#include <vector>

class CStructure;
class CElement;
class CKeySection;
class CSectDesPar;
class CSteelMatPar;
class CSteelDesPar;
struct SteelSectionStruct;

class CSteelDesign {
public:
    CSteelDesign(CStructure* structure, CElement* element, CKeySection* section);
    virtual ~CSteelDesign() = default;

    // --- checks ---------------------------------------------------------------------------------
    // results[0] the largest stress utilisation, [1..5] 0. 0 (results 0) without a steel design or
    // material set, else 1.
    int SteelStressCheck(const double forces[6], double results[6], int limitState);
    // results: [0] interaction, [1] and [2] axial for buckling about x and y, [3] bending about x,
    // [4] bending about y against their lateral-torsional resistances, [5] 0. The length source
    // and the buckling model go to the buckling lengths; kind and number name the stored section
    // forces of the equivalent moments. 1; 0 (results 0) without the section's record or sets.
    int SteelBucklingCheck(int lengthSource, int bucklingModel, int resultKind, int resultNo, const double forces[6],
                           double results[6], int limitState);
    int SteelBucklingCheck84(int lengthSource, int bucklingModel, int resultKind, int resultNo, const double forces[6],
                             double results[6], int limitState);
    int SteelBucklingCheck99(int lengthSource, int bucklingModel, int resultKind, int resultNo, const double forces[6],
                             double results[6], int limitState);

    // --- rules ----------------------------------------------------------------------------------
    // Equivalent moments of ML and MN along the member (code 201): 0 when computed, 1 when not
    // (kind above 2, no member, no stored forces): the moments are then unchanged.
    int EqMoment84(int resultKind, int resultNo, double moments[2]);
    // Equivalent uniform moment factors of ML and MN (code 202); 1.1 each when nothing is stored.
    int EqMoment99(int resultKind, int resultNo, double factors[2]);
    // αx, αy and the lateral factor (code 201: exponent n; 202: αLT). 1 when a row matched.
    int SteelBucklingCurveFactor(double factors[3]);
    static double BucklingCurve84(double lambda, double alpha);
    static double BucklingCurve99(double lambda, double alpha, double lambda0);

    // --- what the checks met that their reader must hear ----------------------------------------
    enum Note : int {
        // Bending about x with no lateral buckling length LvY: no lateral-torsional buckling checked.
        NOTE_NO_LATERAL_LENGTH = 1,
        // A lateral buckling length without a lateral moment factor from any source: the factor of
        // a uniform moment, 1.0, was taken instead of dividing by the 0 that stands for none.
        NOTE_LATERAL_FACTOR_TAKEN = 2,
    };
    // The notes of every buckling check of this object so far (bits of Note).
    int GetNotes() const { return m_Notes; }

private:
    double Gamma(int limitState) const;
    const SteelSectionStruct* Record() const;
    // Reads the stored ML (m[0]) and MN (m[1]) along the member, with x from the member start,
    // one entry per record. Member length in `length`. 0 when there is no member or nothing is
    // stored.
    int MemberMoments(int resultKind, int resultNo, double& length, std::vector<double>& x,
                      std::vector<double> m[2]) const;

    int m_SteelCode = 0;
    CStructure* m_Structure = nullptr;
    CElement* m_Element = nullptr;
    CKeySection* m_KeySection = nullptr;
    CSectDesPar* m_SectDesPar = nullptr;
    CSteelMatPar* m_SteelMatPar = nullptr;
    CSteelDesPar* m_SteelDesPar = nullptr;
    int m_Notes = 0;
};
