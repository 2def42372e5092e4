// CSteelBeam: the thin-walled analysis of a general steel cross-section (a key section of
// type 14 whose walls are line elements) and the stress utilisation of such a section.
//
// RunSectionAnalysis models a short slice of the member with flat membrane panels (five per
// wall), solves three load cases in one band system and gives the key section its torsion
// constant, shear centre, warping constant, steel-section record and seven stress points per
// wall. NewBeamSection evaluates those stress points under six section forces; BeamSection
// solves the section with a strip model instead. The panel matrices, the band solver, the
// interpolation (design/Inpol.h, which the line elements use) and the arc points are public
// building blocks.
//
// A CSteelBeam lives for one call: its users make it on the stack, call and drop it. It never
// owns the key section or the model; all working storage is its own and sized per run.
//
// Units: section coordinates and thicknesses in m, moduli in kN/m², stress coefficients in MPa
// per kN (forces) or per kNm (moments). Matrices of the panel kernels are 1-based.
#pragma once

#include <string>
#include <vector>

#include "design/Inpol.h"

class CStructure;
class CKeySection;
class CSectPoint;
class CPolyLine;

class CSteelBeam {
public:
    CSteelBeam(CStructure* structure, CKeySection* section) : m_Structure(structure), m_KeySection(section) {}
    virtual ~CSteelBeam() = default;

    // --- the section analysis -------------------------------------------------------------------
    // 1 when done (also without line elements: nothing changes); -1 when a line element lacks its
    // first or second section point (the run stops; the properties keep their earlier values).
    int RunSectionAnalysis();
    // The notes of the last analysis (a wall taken as straight, a wall that stopped it), for the
    // key section's messages.
    const std::vector<std::string>& GetNotes() const { return m_Notes; }
    // The walls (line element numbers) of a type-14 section grouped into the pieces the analysis
    // sees: walls whose panel ends meet within kNodeMerge are one piece. One piece for a section
    // whose walls all join; none without walls.
    static std::vector<std::vector<int>> WallPieces(const CKeySection& ks);

    // --- stress utilisation of a type-14 section ------------------------------------------------
    // forces: PL, PM, PN (kN), ML, MM, MN (kNm). results: [0] largest ratio, [1] |σ/fd|,
    // [2] |1.732 τ/fd|, [3] √(σ² + 3τ²)/(1.1 fd). table: seven rows of 100 (x, y in mm, σ, τ,
    // stress value in MPa, thickness in mm, fd in MPa); entry 0 of row 0 is the count per row.
    // 1 when done; 0 when reference line 0 has no generated profiles.
    int NewBeamSection(int unused, const double* forces, double* notUsed, double gamma, double* results,
                       double table[7][100]);
    int BeamSection(int unused, const double* forces, double* sectionValues, double gamma, double* results,
                    double table[7][100]);

    // --- a displacement-controlled step of the strip model (BeamSection keeps to load control)
    // With `inverse` the inverse of the section's tangent (1-based, 6 x 6): the control degree is
    // the one whose deformation under the run's section forces is largest against its limit
    // (0.002 axial strain, 0.004 shear strains, 0.004 / rmax twist and curvature about y,
    // 0.004 / (ymax - ymin) curvature about x); a tenth of its limit, with the sign of that
    // deformation, is prescribed and the load factor follows from it. 1; 0 (nothing set) when no
    // degree deforms.
    int Dkon(double inverse[7][7]);
    int GetControlDegree() const { return m_Control; }       // 1..6, 0 before Dkon
    double GetControlStep() const { return m_ControlStep; }  // the prescribed deformation
    double GetLoadFactor() const { return m_LoadFactor; }

    // Replaces the file `name` beside the project's document by `text`. False, and nothing
    // written, without a project document or when `name` is no plain file name.
    bool OnSendToFile(const std::string& text, const std::string& name, std::string* why = nullptr) const;

    // --- building blocks --------------------------------------------------------------------------
    // Stiffness of one membrane panel in global degrees of freedom: slice length a, panel width b
    // along the wall, thickness t (m), E (kN/m²), Poisson's ratio nu, direction matrix T (rows
    // 1..3: (1,0,0), (0,λx,λy), (0,-λy,λx)). K[1..12][1..12]; both triangles are filled. 1.
    static int MakePanelStiffMatrix(double a, double b, double t, double E, double nu, const double T[4][4],
                                    double K[13][13]);
    // Stress matrix at the panel centre (rows 1 normal along the member, 2 normal along the wall,
    // 3 shear; columns 1..12) from the half slice length and the half panel width. 1.
    static int MakePanelStressMatrix(double halfA, double halfB, double E, double nu, const double T[4][4],
                                     double S[4][13]);
    // Band elimination without pivoting of the symmetric system of n equations: band[(i-1)*bw + d-1]
    // holds K(i, i+d-1); rhs[c*n + i-1] right-hand side c (0..2). The band is overwritten and every
    // right-hand side ends holding the negated solution -K⁻¹F. 1.
    static int BglPanel(int n, int bandWidth, std::vector<double>& band, std::vector<double>& rhs);
    // The polynomial through the n points (abscissae[i], values[i]), i = 0..n-1, at x.
    static double Inpol(int n, double x, const double* abscissae, const double* values) {
        return ::Inpol(n, x, abscissae, values);
    }
    // n + 1 points (0..n) dividing the shorter circular arc of signed radius R from (x1, y1) to
    // (x2, y2) into equal angles (R > 0 bulges to the right of start -> end). 1; 0 with nothing
    // written when |R| is below half the chord (there is no such arc). centre may be null.
    static int MakeBow(int n, double x1, double y1, double R, double x2, double y2, double* x, double* y,
                       double* centre = nullptr);
    static int MakeBow(int n, const CSectPoint* start, const CSectPoint* radiusPoint, const CSectPoint* end, double* x,
                       double* y);
    // The kPanelsPerWall + 1 panel points of the wall from p1 to p2 (section coordinates, m): along
    // the arc of a radius point the outline holds between them, else along the chord. 0 (and the
    // radius in *radius) when the radius is too small for the chord and the wall is taken straight.
    static int WallPoints(const CPolyLine* outline, const CSectPoint* p1, const CSectPoint* p2, double* px, double* py,
                          double* radius);

    // The fixed values of the analysis.
    static constexpr int kPanelsPerWall = 5;
    static constexpr int kStressPoints = 7;
    static constexpr double kE = 2e8;  // kN/m²
    static constexpr double kNu = 0.0;
    static constexpr double kPenalty = 1e20;
    static constexpr double kTwist = 0.001;      // rad, imposed in load case 3
    static constexpr double kNodeMerge = 0.001;  // m
    static constexpr double kLoadScale = 100.0;
    static constexpr double kToMPa = 0.001;

    // The strip model's material and control values.
    static constexpr double kStripFy = 420000.0;  // kN/m²
    static constexpr double kStripYieldStrain = 0.002;
    static constexpr int kNewtonSteps = 50;
    static constexpr double kNewtonTolerance = 0.001;
    static constexpr int kSecantSteps = 15;
    static constexpr int kSearchSteps = 1000;
    static constexpr double kSearchStep = 5e-5;
    static constexpr int kSearchFailures = 30;

private:
    // One strip of the strip model: a fifth of a wall, at its centre relative to the centroid.
    struct Strip {
        double fd = 0.0;  // design strength, kN/m²
        double t = 0.0;   // thickness, m
        double L = 0.0;   // length, m
        double x = 0.0, y = 0.0;
        double phi = 0.0;               // degrees; the strip runs along (-sin φ, cos φ)
        double epsS = 0.0;              // transverse strain that makes the transverse stress vanish
        double sigma = 0.0, tau = 0.0;  // kN/m²
        int closed = 0;
        double B[6][3] = {};  // section deformations -> (εz, εs, γ)
        double cond[3] = {};  // transverse row of the tangent over its diagonal
    };
    // The strip model's steps, in the order BeamSection runs them.
    int StripsFromWalls(double* sectionValues);
    int Expand();
    int Start();
    int Elmnt();
    int Eq2(Strip& s, double epsZ, double gamma);
    void Str3d(double epsZ, double epsS, double gamma, double stress[3], double tangent[3][3]) const;
    static void Qqmat(double theta, double q[3][3]);
    int Force(const Strip& s);
    int Stiff(const Strip& s, const double tangent[3][3]);
    static int Bgl(double K[7][7], double rhs[7][7]);
    int UtilizationRatioStress(double gamma, double* results);
    int SteelStress(double table[7][100]) const;
    int HasGeneratedProfiles() const;

    CStructure* m_Structure;
    CKeySection* m_KeySection;
    std::vector<Strip> m_Strips;
    std::vector<std::string> m_Notes;
    double m_U[7] = {}, m_R[7] = {}, m_P[7] = {};
    double m_K[7][7] = {};
    double m_E = kStripFy / kStripYieldStrain;
    double m_Rmax = 0.0, m_SpanX = 0.0, m_SpanY = 0.0;
    int m_Failures = 0;
    int m_Control = 0;
    double m_ControlStep = 0.0, m_LoadFactor = 0.0;
};
