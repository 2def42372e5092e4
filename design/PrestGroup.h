// CPrestGroup: a prestress group of a key section or of a work section, and CPrest, one
// prestressing cable of it. The section owns its groups; a group owns its cables and points back
// to its section (and to its result record) without owning either.
//
// A group lays its cables out from its placement data (Update, section_design/PrestGroupLayout.cpp): along
// a straight face or a bow between two section points, along a line between two given points, or
// on a circle of a circular section. A group made from a tendon (TendonNo above 0) keeps the cable
// the tendon gave it (section_design/PrestByTendons.cpp). A group never changes its section.
#pragma once

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "design/GroupRes.h"

#include "platform/MathConst.h"

class CKeySection;
class CWorkSection;
class CSectPoint;
class CReinf;
class CReinfGroup;
class CPrestGroup;
class CPrestMatPar;
class CPrestDesPar;
class CSubArea;
class CDesignDrawAtt;
namespace vx {
class CDC;
class CFont;
}

// One prestressing cable of a group: a point of the section (m) with its steel and duct
// diameters (mm), the cover, spacing and member thickness (mm) that govern its cracking, and the
// latest results of a design pass. Its group's layout or the tendon generation makes it; the
// group owns it. The crack rules live in section_design/PrestCable.cpp.
class CPrest {
public:
    CPrest() = default;
    // A cable at (x, y) m, numbered `no` in its group; every other field at its default.
    CPrest(int no, double x, double y) : m_No(no), m_X(x), m_Y(y) {}
    CPrest(const CPrest&) = default;
    CPrest& operator=(const CPrest&) = delete;
    virtual ~CPrest() = default;

    // ---- placement
    int GetNo() const { return m_No; }
    void SetNo(int v) { m_No = v; }
    double GetX() const { return m_X; }
    double GetY() const { return m_Y; }
    void SetX(double v) { m_X = v; }
    void SetY(double v) { m_Y = v; }
    double GetX2() const { return m_X2; }
    double GetY2() const { return m_Y2; }
    void SetX2(double v) { m_X2 = v; }
    void SetY2(double v) { m_Y2 = v; }
    double GetDiameter() const { return m_Diameter; }   // mm
    void SetDiameter(double v) { m_Diameter = v; }
    double GetDuctDiameter() const { return m_DuctDiameter; }   // mm
    void SetDuctDiameter(double v) { m_DuctDiameter = v; }
    int GetSelected() const { return m_Selected; }
    void SetSelected(int v) { m_Selected = v; }
    int GetNoCrack() const { return m_NoCrack; }
    void SetNoCrack(int v) { m_NoCrack = v; }
    // Clear cover, spacing and member thickness used for cracking, mm.
    double GetCover() const { return m_Cover; }
    void SetCover(double v) { m_Cover = v; }
    double GetSpacing() const { return m_Spacing; }
    void SetSpacing(double v) { m_Spacing = v; }
    double GetThickness() const { return m_Thickness; }
    void SetThickness(double v) { m_Thickness = v; }

    // ---- results of the last design pass (1e100 and -1.0 mark them as not computed)
    double GetEps() const { return m_Eps; }   // per mille
    double GetSig() const { return m_Sig; }   // kN/m²
    void SetSig(double v) { m_Sig = v; }
    double GetWk() const { return m_Wk; }     // mm
    double GetSrm() const { return m_Srm; }   // mm
    double GetR() const { return m_R; }
    // Minus the concrete strain at the cable when it was bonded, per mille.
    double GetAddEpssi() const { return m_AddEpssi; }
    void SetAddEpssi(double v) { m_AddEpssi = v; }

    // ---- computations
    // Steel area of the cable, mm².
    double GetAs() const { return m_Diameter * m_Diameter * vx::kPi / 4.0; }
    // Strain at the cable (per mille) of the plane (e0, kx, ky) about ref (m), plus eps0 and the
    // bonding strain; stored as Eps.
    double CalcStrain(double eps0, const double strain[3], const double ref[2]);
    // The strain that opens a crack at the cable (per mille): Eps beyond epsRef, less the bonding
    // strain, that is the strain of the concrete at the cable since it was at rest. A post-tensioned
    // cable's steel has stretched since bonding wherever the plane grew, but the concrete round it
    // cracks only where the plane itself is in tension.
    double CrackStrain(double epsRef) const;
    // Mean crack spacing (mm) under codes 102 and 103, 0.0 under the others and where the cable is
    // not in tension beyond epsRef (per mille) (CrackStrain); -1.0 without a project; -2.0 for a
    // cable in tension without its clear cover, spacing or member thickness. angle (rad) is the
    // direction of the neutral axis; the surface is sought along (sin angle, -cos angle).
    double CrackSpacing(const CWorkSection* section, double epsRef, const double strain[3], double k1,
                        double angle) const;
    // Tension-stiffening factor from the strains of s1 and s2 at the cable; never below 0.4.
    double ReductionFactor(const double s1[3], const double s2[3], const double ref[2], double k1, double beta,
                           int code) const;
    // Sets and returns Wk (mm), with Srm and R; -1.0 (nothing changed) without a project; -1.0 with
    // Srm -1.0 when the cable is in tension but lacks its cover, spacing or member thickness.
    double CalcCrackWidths(const CWorkSection* section, double epsRef, const double s1[3], const double s2[3],
                           const double ref[2], int loadKind, double k1, double beta, double angle, double srmMax);
    // Draws the duct and the steel with the labels (views/PrestDraw.cpp): with `att`, or else the
    // work section's settings; nothing without a group or without settings.
    void DrawMe(vx::CDC* dc, CWorkSection* section, CPrestGroup* group, vx::CFont* numberFont, vx::CFont* areaFont,
                CDesignDrawAtt* att);

private:
    int m_No = 0;
    double m_X = 0.0, m_Y = 0.0;    // m
    double m_X2 = 0.0, m_Y2 = 0.0;  // m
    double m_Diameter = 0.0, m_DuctDiameter = 0.0;
    int m_Selected = 0, m_NoCrack = 0;
    double m_Cover = 0.0, m_Spacing = 0.0, m_Thickness = 0.0;
    double m_Eps = 1e100, m_Sig = 1e100;
    double m_Wk = -1.0, m_Srm = -1.0, m_R = -1.0;
    double m_AddEpssi = 0.0;
};

class CPrestGroup {
public:
    CPrestGroup() = default;
    // A group numbered `no` on a work section.
    CPrestGroup(int no, CWorkSection* section) : m_WorkSection(section), m_No(no) {}
    // Takes over every field and the links to the sections (the copy owns neither); the cables are
    // copied in order, the second moments start at 0. The copy is attached to no result record: a
    // record belongs to the design pass of one section.
    CPrestGroup(const CPrestGroup& o);
    CPrestGroup& operator=(const CPrestGroup&) = delete;
    virtual ~CPrestGroup() = default;

    // ---- section binding
    // A group placed on a key section belongs to it alone: the work-section link is cleared.
    void SetKeySection(CKeySection* s) { m_KeySection = s; m_WorkSection = nullptr; }
    // A group placed on a work section belongs to it alone: the key-section link is cleared.
    void SetWorkSectionPtr(CWorkSection* w) { m_WorkSection = w; m_KeySection = nullptr; }
    CWorkSection* GetWorkSectionPtr() const { return m_WorkSection; }
    CKeySection* GetKeySection() const { return m_KeySection; }
    // The material and design sets in the project of the section; null without either.
    CPrestMatPar* GetPrestMatParPtr() const;
    CPrestDesPar* GetPrestDesParPtr() const;

    // ---- identity and amount
    void SetNo(int v) { m_No = v; }
    int GetNo() const { return m_No; }
    void SetName(const std::string& v) { m_Name = v; }
    std::string GetName() const { return m_Name; }
    // Placement rule: 1 along a face between two section points (straight or bow), 2 along the
    // line (X1, Y1)-(X2, Y2), 3 on a circle of a circular section.
    void SetType(int v) { m_Type = v; }
    int GetType() const { return m_Type; }
    // The tendon the group was made from; 0 for a group placed by its own rule.
    void SetTendonNo(int v) { m_TendonNo = v; }
    int GetTendonNo() const { return m_TendonNo; }
    void SetPrestMatParNo(int v) { m_PrestMatParNo = v; }
    int GetPrestMatParNo() const { return m_PrestMatParNo; }
    void SetPrestDesParNo(int v) { m_PrestDesParNo = v; }
    int GetPrestDesParNo() const { return m_PrestDesParNo; }
    // Description 1: area of one cable; Description 2: total area of the group (mm²).
    void SetPrestArea(double v) { m_PrestArea = v; }
    double GetPrestArea() const { return m_PrestArea; }
    void SetNumOfCables(int v) { m_NumOfCables = v; }
    // The cable count the amount gives: the stored count for Description 1, the fixed count 5 for
    // Description 2 (total area and spacing), 0 otherwise.
    int GetNumOfCables() const { return m_Description == 1 ? m_NumOfCables : m_Description == 2 ? 5 : 0; }
    // 0 post-tensioned, 1 pre-tensioned.
    void SetTenType(int v) { m_TenType = v; }
    int GetTenType() const { return m_TenType; }
    // How the amount is given: 1 number of cables and area of one cable, 2 total area and spacing.
    void SetDescription(int v) { m_Description = v; }
    int GetDescription() const { return m_Description; }
    // Non-zero: external (unbonded) cables.
    void SetExternal(int v) { m_External = v; }
    int GetExternal() const { return m_External; }
    void SetDuctDiam(double v) { m_DuctDiam = v; }   // mm
    double GetDuctDiam() const { return m_DuctDiam; }
    // Wanted centre spacing of the cables of Description 2, mm.
    void SetCrackSpacing(double v) { m_CrackSpacing = v; }
    double GetCrackSpacing() const { return m_CrackSpacing; }
    // Slopes (L, N) of the generating tendon at the section.
    void SetInclination(const double v[2]) { m_Inclination[0] = v[0], m_Inclination[1] = v[1]; }
    void GetInclination(double out[2]) const { out[0] = m_Inclination[0], out[1] = m_Inclination[1]; }

    // ---- placement
    // Face codes of a parametric rectangle or box (key section of type 11): face 1 top, 2 bottom,
    // 3 left, 4 right; contour 2 the outer outline, 1 the inner one of a box. SetFaceCodes puts
    // the group on polyline 1 between the face's two points (only the polylines change for a pair
    // outside the table); the getters give the face and contour of the group's points, 0 when none
    // or when the group is not on a type-11 key section.
    void SetFaceCodes(int face, int contour);
    int GetFaceCode1() const;
    int GetFaceCode2() const;
    void SetPolyLineNo1(int v) { m_PolyLineNo1 = v; }
    int GetPolyLineNo1() const { return m_PolyLineNo1; }
    void SetPolyLineNo2(int v) { m_PolyLineNo2 = v; }
    int GetPolyLineNo2() const { return m_PolyLineNo2; }
    void SetPolyLineNo3(int v) { m_PolyLineNo3 = v; }
    int GetPolyLineNo3() const { return m_PolyLineNo3; }
    void SetPointNo1(double v) { m_PointNo1 = v; }
    double GetPointNo1() const { return m_PointNo1; }
    void SetPointNo2(double v) { m_PointNo2 = v; }
    double GetPointNo2() const { return m_PointNo2; }
    void SetPointNo3(double v) { m_PointNo3 = v; }   // stored only
    double GetPointNo3() const { return m_PointNo3; }
    // Lengths of the placement in mm: the covers from the face to the cable centres at its two
    // ends, the lateral covers along the face from its ends to the outer cables.
    void SetEffThick(double v) { m_EffThick = v; }
    double GetEffThick() const { return m_EffThick; }
    void SetCover1(double v) { m_Cover1 = v; }
    double GetCover1() const { return m_Cover1; }
    void SetCover2(double v) { m_Cover2 = v; }
    double GetCover2() const { return m_Cover2; }
    void SetLatCover1(double v) { m_LatCover1 = v; }
    double GetLatCover1() const { return m_LatCover1; }
    void SetLatCover2(double v) { m_LatCover2 = v; }
    double GetLatCover2() const { return m_LatCover2; }
    // Sector of a circular placement, degrees counter-clockwise from the x axis.
    void SetStartSect(double v) { m_StartSect = v; }
    double GetStartSect() const { return m_StartSect; }
    void SetEndSect(double v) { m_EndSect = v; }
    double GetEndSect() const { return m_EndSect; }
    // End points of a line placement (Type 2), m; Description 2 writes its first and last cable
    // back here.
    void SetX1(double v) { m_X1 = v; }
    double GetX1() const { return m_X1; }
    void SetY1(double v) { m_Y1 = v; }
    double GetY1() const { return m_Y1; }
    void SetX2(double v) { m_X2 = v; }
    double GetX2() const { return m_X2; }
    void SetY2(double v) { m_Y2 = v; }
    double GetY2() const { return m_Y2; }
    // Circles: 1 the cables are measured from the outer face, other values from the inner one.
    void SetFaceConnection(int v) { m_FaceConnection = v; }
    int GetFaceConnection() const { return m_FaceConnection; }
    // Circles: 1 cables at both ends of the sector, 2 only inside it.
    void SetSectEdgeCode(int v) { m_SectEdgeCode = v; }
    int GetSectEdgeCode() const { return m_SectEdgeCode; }
    // Where a single cable lies: 1 the middle, 2 the first end, 3 the second end.
    void SetLatLocCode(int v) { m_LatLocCode = v; }
    int GetLatLocCode() const { return m_LatLocCode; }
    void SetSelected(int v) { m_Selected = v; }
    int GetSelected() const { return m_Selected; }
    // Initial prestrain (a plain ratio; 1000 x Epssi is per mille).
    void SetEpssi(double v) { m_Epssi = v; }
    double GetEpssi() const { return m_Epssi; }
    void SetAddEpssi(double v) { m_AddEpssi = v; }   // stored only
    double GetAddEpssi() const { return m_AddEpssi; }
    // Non-zero: the design checks crack widths at the cables.
    void SetCrackFlag(int v) { m_CrackFlag = v; }
    int GetCrackFlag() const { return m_CrackFlag; }

    // ---- layout (section_design/PrestGroupLayout.cpp)
    // Rebuilds the cables from the placement against the attached section: 1 done, 0 when the
    // placement cannot be laid out (the group is then left without cables). A group made from a
    // tendon keeps its cables.
    int Update();
    // Takes over the cover and spacing (mm) of the bars of a reinforcement group on the same face
    // (or, on a circle, within 5 degrees of `angle`) whose smallest cover is smaller than `cover`;
    // 1 when taken over.
    int GetActualCrackParam(double angle, double& cover, double& spacing) const;
    int IsEmpty() const { return m_PrestList.empty() ? 1 : 0; }
    void EmptyPrestList() { while (!m_PrestList.empty()) m_PrestList.pop_back(); }
    // 1 when the placement differs from `o`'s (mode 1); 0 when it agrees and for every other mode.
    int ComparePrestSpec(const CPrestGroup* o, int mode) const;
    // ---- result record: attached (never owned) while the design works on one force; null
    // detaches. Returns the record attached before.
    CPrestGroupRes* GetPrestGroupRes() const { return m_Res; }
    CPrestGroupRes* SetPrestGroupRes(CPrestGroupRes* r)
    {
        CPrestGroupRes* previous = m_Res;
        m_Res = r;
        return previous;
    }
    // Result values go to the attached record; without one a value set is lost and a getter
    // gives its "not computed" value (0.0, -1.0 for Wkp and Srkp, -1 for the whole numbers).
    void SetEpspc(double v) { if (m_Res) m_Res->SetEpspc(v); }
    double GetEpspc() const { return m_Res ? m_Res->GetEpspc() : 0.0; }
    void SetEpsp(double v) { if (m_Res) m_Res->SetEpsp(v); }
    double GetEpsp() const { return m_Res ? m_Res->GetEpsp() : 0.0; }
    void SetFpc(double v) { if (m_Res) m_Res->SetFpc(v); }
    double GetFpc() const { return m_Res ? m_Res->GetFpc() : 0.0; }
    void SetFp(double v) { if (m_Res) m_Res->SetFp(v); }
    double GetFp() const { return m_Res ? m_Res->GetFp() : 0.0; }
    void SetWkp(double v) { if (m_Res) m_Res->SetWkp(v); }
    double GetWkp() const { return m_Res ? m_Res->GetWkp() : -1.0; }
    void SetEpscp(double v) { if (m_Res) m_Res->SetEpscp(v); }
    void SetSrkp(double v) { if (m_Res) m_Res->SetSrkp(v); }
    double GetSrkp() const { return m_Res ? m_Res->GetSrkp() : -1.0; }
    void SetNp(double v) { if (m_Res) m_Res->SetNp(v); }
    double GetNp() const { return m_Res ? m_Res->GetNp() : 0.0; }
    void SetMxp(double v) { if (m_Res) m_Res->SetMxp(v); }
    double GetMxp() const { return m_Res ? m_Res->GetMxp() : 0.0; }
    void SetMyp(double v) { if (m_Res) m_Res->SetMyp(v); }
    double GetMyp() const { return m_Res ? m_Res->GetMyp() : 0.0; }
    void SetBarEpspc(int v) { if (m_Res) m_Res->SetBarEpspc(v); }
    int GetBarEpspc() const { return m_Res ? m_Res->GetBarEpspc() : -1; }
    void SetBarEpsp(int v) { if (m_Res) m_Res->SetBarEpsp(v); }
    int GetBarEpsp() const { return m_Res ? m_Res->GetBarEpsp() : -1; }
    void SetBarWkp(int v) { if (m_Res) m_Res->SetBarWkp(v); }
    int GetBarWkp() const { return m_Res ? m_Res->GetBarWkp() : -1; }
    void SetURepsp(int v) { if (m_Res) m_Res->SetURepsp(v); }
    int GetURepsp() const { return m_Res ? m_Res->GetURepsp() : -1; }
    void SetURfp(int v) { if (m_Res) m_Res->SetURfp(v); }
    int GetURfp() const { return m_Res ? m_Res->GetURfp() : -1; }
    void SetURwkp(int v) { if (m_Res) m_Res->SetURwkp(v); }
    int GetURwkp() const { return m_Res ? m_Res->GetURwkp() : -1; }

    std::vector<std::unique_ptr<CPrest>>* GetPrestList() { return &m_PrestList; }
    const std::vector<std::unique_ptr<CPrest>>* GetPrestList() const { return &m_PrestList; }

    // ---- steel area (mm²), centre (m) and second moments (m⁴) of the cables as they stand;
    // caches like those of a reinforcement group (-1.0 and -1e100 mark them as not computed).
    double GetAs() const
    {
        if (m_As < 0.0) {
            m_As = 0.0;
            for (const auto& p : m_PrestList)
                m_As += p->GetAs();
        }
        return m_As;
    }
    double CalculateAs()
    {
        m_As = -1.0;
        return GetAs();
    }
    int CalculateCoG()
    {
        double as = 0.0, sx = 0.0, sy = 0.0;
        for (const auto& p : m_PrestList) {
            as += p->GetAs();
            sx += p->GetAs() * p->GetX();
            sy += p->GetAs() * p->GetY();
        }
        // A group without steel has its centre at the origin, not at an undefined 0/0.
        m_CoG[0] = as > 0.0 ? sx / as : 0.0;
        m_CoG[1] = as > 0.0 ? sy / as : 0.0;
        return 1;
    }
    void GetCoG(double out[2])
    {
        if (m_CoG[0] < -1e99 && m_CoG[1] < -1e99)
            CalculateCoG();
        out[0] = m_CoG[0];
        out[1] = m_CoG[1];
    }
    int CalculateIs()
    {
        m_Is[0] = m_Is[1] = 0.0;
        for (const auto& p : m_PrestList) {
            m_Is[0] += p->GetAs() * p->GetY() * p->GetY() / 1e6;
            m_Is[1] += p->GetAs() * p->GetX() * p->GetX() / 1e6;
        }
        return 1;
    }
    void GetIs(double out[2]) const
    {
        out[0] = m_Is[0];
        out[1] = m_Is[1];
    }
    double GetYmin() const
    {
        double y = 1e100;
        for (const auto& p : m_PrestList)
            y = std::min(y, p->GetY());
        return y;
    }
    double GetYmax() const
    {
        double y = -1e100;
        for (const auto& p : m_PrestList)
            y = std::max(y, p->GetY());
        return y;
    }

    // Draws the group into a section view (views/PrestDraw.cpp): cable by cable (Description 1)
    // or as one thick line (Description 2); DrawMe2 in a key section with `att`, DrawMe in the
    // work section with its settings, highlighting the face of a selected group.
    void DrawMe2(vx::CDC* dc, CDesignDrawAtt* att);
    void DrawMe(vx::CDC* dc, CWorkSection* section);

    // ---- material and design values, the passes of a design and the force sums
    // (section_design/PrestGroupPass.cpp). Units as for reinforcement groups: strains per mille (Epssi, the
    // ultimate and the limit strains are ratios, times 1000 here), stresses kN/m², cable areas mm²,
    // forces kN, moments kNm; a strain plane is (e0 at ref, kx, ky).
    // The factor of the limit state: the design set's, times the safety-class factor under BBK94;
    // -1.0 without a work section, a project or the design set. The second argument plays no part.
    double GetGamma(int limitState, int, int modulusFlag) const;
    // ft / gamma under NS-EN 1992-1-1 with a steel on the inclined curve, else fsk / gamma; 0.0
    // without a work section.
    double GetFsd(int limitState) const;
    double GetEsd(int limitState) const;
    // -1.0 without a work section, 0.0 without the material set.
    double GetFsk() const;
    double GetEsk() const;
    double GetEpssy() const;  // -1.0 when Fsk or Esk is negative
    // -1.0 without a work section or without the set.
    double GetEpssu() const;
    double GetEpslim(int limitState) const;
    double GetK1() const;
    double GetKt() const;
    double GetKc() const;
    double GetWkMax() const;
    double GetBeta() const;
    double GetSrmMax() const;
    // Force sums: 1 done (an external group carries nothing), 0 without a work section or its
    // material set. Whole group at the section's plane about its centre; a post-tensioned group's
    // cables add their bonding strain.
    int InternalForces(int limitState, double* n, double* mx, double* my) const;
    // The bonded state: every cable adds its bonding strain, the law of a bonded cable.
    int InternalForcesPost(int limitState, double* n, double* mx, double* my) const;
    // The cables whose whole-millimetre positions lie in the sub-area's region.
    int InternalForces(int limitState, const CSubArea* subArea, double* n, double* mx, double* my) const;
    // e1 at y = yTop falling linearly to e2 at yTop - h; moments about the origin.
    int InternalForces(int limitState, double e1, double e2, double h, double yTop, double* n, double* mx,
                       double* my) const;
    // The axial force (kN) of the cables inside the polygon of `points` (whole millimetres).
    double AxialForceByArea(int limitState, const std::vector<std::unique_ptr<CSectPoint>>& points, double e1,
                            double e2, double h, double yTop) const;
    // The forces of the prestrain alone, about the section's centre.
    int CalcInitialForces(int limitState, double forces[3]) const;
    // A key section's group at a strain plane about ref: 0, or -2 without a key section, its
    // project, the material set or the design set.
    int CalcIntForces(int limitState, const double ref[2], const double strain[3], double forces[3]) const;
    // Bonding: a post-tensioned cable's bonding strain becomes minus the strain of the plane at
    // it, whatever it held before; other cables get 0. 3, or 6 without a work section or force.
    int CalcAddEpssi(const double strain[3], const double ref[2]);
    // Passes after the strain plane is found: 3, or 6 without a work section or its force (the
    // stress pass also without the material set). Extremes go to the attached record.
    int CalcStrain(const double strain[3], const double ref[2]);
    int CalcStress();
    // Crack widths of the cables (codes 102, 103, 104): 3; 6 without a work section; 7 when a cable in
    // tension lacks its clear cover, spacing or member thickness, the group's width then unknown
    // (-1) rather than a number the missing values would give.
    int CalcCrackWidths(const double s1[3], const double s2[3], const double ref[2], int loadKind, double angle);
    // The smallest crack spacing (mm) of the groups on this group's face, its own included.
    double GetGoverningSrk() const;

private:
    // The values a layout computes before it makes the cables (section_design/PrestGroupLayout.cpp).
    struct LayoutValues;
    // The layout values against a work section and against a key section; 0 when the placement
    // cannot be laid out.
    int CalcKeyCableData(LayoutValues& v) const;
    int CalcKeyCableData2(LayoutValues& v) const;
    int CalcStraightValues(LayoutValues& v, int onWorkSection) const;
    int CalcCircGeomValues(LayoutValues& v) const;
    int CalcBowGeomValues(LayoutValues& v, const CSectPoint* radiusPoint) const;
    int CalcBowValues(LayoutValues& v, const CSectPoint* radiusPoint) const;
    int CalcBowCables(LayoutValues& v, double rp, double sx, double sy, double ex, double ey) const;
    void CalcCrackCoverValues(const LayoutValues& v, int i, CPrest& cable) const;
    // The bar of `g` with the smallest cover (the first of equal ones); null without bars.
    static const CReinf* GetReinfWithLessCover(const CReinfGroup& g);
    int IsAnyCablesSelected() const;

    CKeySection* m_KeySection = nullptr;
    CWorkSection* m_WorkSection = nullptr;
    int m_No = 0;
    std::string m_Name;
    int m_Type = 0;
    int m_TendonNo = 0;
    int m_PrestMatParNo = 0, m_PrestDesParNo = 0;
    double m_PrestArea = 0.0;
    int m_NumOfCables = 0;
    int m_TenType = 0, m_Description = 0, m_External = 0;
    double m_DuctDiam = 0.0, m_CrackSpacing = 0.0;
    double m_Inclination[2] = {0.0, 0.0};
    int m_PolyLineNo1 = 1, m_PolyLineNo2 = 1, m_PolyLineNo3 = 1;
    double m_PointNo1 = 0.0, m_PointNo2 = 0.0, m_PointNo3 = 0.0;
    double m_EffThick = 0.0, m_Cover1 = 0.0, m_Cover2 = 0.0, m_LatCover1 = 0.0, m_LatCover2 = 0.0;
    double m_StartSect = 0.0, m_EndSect = 0.0;
    double m_X1 = 0.0, m_Y1 = 0.0, m_X2 = 0.0, m_Y2 = 0.0;
    int m_FaceConnection = 0, m_SectEdgeCode = 0, m_LatLocCode = 0;
    int m_Selected = 0;
    double m_Epssi = 0.0, m_AddEpssi = 0.0;
    int m_CrackFlag = 0;
    mutable double m_As = -1.0;
    CPrestGroupRes* m_Res = nullptr;  // not owned: the section result's; a copy starts without
    double m_CoG[2] = {-1e100, -1e100};
    double m_Is[2] = {-1e100, -1e100};
    std::vector<std::unique_ptr<CPrest>> m_PrestList;
};

inline CPrestGroup::CPrestGroup(const CPrestGroup& o)
    : m_KeySection(o.m_KeySection), m_WorkSection(o.m_WorkSection), m_No(o.m_No), m_Name(o.m_Name), m_Type(o.m_Type),
      m_TendonNo(o.m_TendonNo), m_PrestMatParNo(o.m_PrestMatParNo), m_PrestDesParNo(o.m_PrestDesParNo),
      m_PrestArea(o.m_PrestArea), m_NumOfCables(o.m_NumOfCables), m_TenType(o.m_TenType),
      m_Description(o.m_Description), m_External(o.m_External), m_DuctDiam(o.m_DuctDiam),
      m_CrackSpacing(o.m_CrackSpacing), m_Inclination{o.m_Inclination[0], o.m_Inclination[1]},
      m_PolyLineNo1(o.m_PolyLineNo1), m_PolyLineNo2(o.m_PolyLineNo2), m_PolyLineNo3(o.m_PolyLineNo3),
      m_PointNo1(o.m_PointNo1), m_PointNo2(o.m_PointNo2), m_PointNo3(o.m_PointNo3), m_EffThick(o.m_EffThick),
      m_Cover1(o.m_Cover1), m_Cover2(o.m_Cover2), m_LatCover1(o.m_LatCover1), m_LatCover2(o.m_LatCover2),
      m_StartSect(o.m_StartSect), m_EndSect(o.m_EndSect), m_X1(o.m_X1), m_Y1(o.m_Y1), m_X2(o.m_X2), m_Y2(o.m_Y2),
      m_FaceConnection(o.m_FaceConnection), m_SectEdgeCode(o.m_SectEdgeCode), m_LatLocCode(o.m_LatLocCode),
      m_Selected(o.m_Selected), m_Epssi(o.m_Epssi), m_AddEpssi(o.m_AddEpssi), m_CrackFlag(o.m_CrackFlag),
      m_As(o.m_As), m_CoG{o.m_CoG[0], o.m_CoG[1]}, m_Is{0.0, 0.0}
{
    for (const auto& p : o.m_PrestList)
        m_PrestList.push_back(std::make_unique<CPrest>(*p));
}
