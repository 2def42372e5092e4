// CShearArea: a shear area of a key section: a direction and the sub-area that carries shear in
// it. The key section owns it; a work section owns the copies a design works on. It points back
// to its owner without owning, and never owns its result record.
//
// What it computes during a design (section_design/ShearAreaCapacity.cpp): the concrete capacity without
// stirrups (Vco, Vcd), the capacity of the struts (Vccd, Vrdcc), the required stirrups with the
// extra longitudinal force and the largest spacing (Asv, Fsv, CCmax) and the utilisations, all
// by the project's concrete code, into the attached record. Geometry and the strut angle are read
// through the sub-area (section_design/ShearAreaGeometry.cpp). Operations answer 3 done and 6 missing
// input.
//
// Units: kN, kNm, m, m²; As in mm², Asv in mm²/m; stresses kN/m² unless said.
#pragma once

#include "design/GroupRes.h"

class CForce;
class CKeySection;
class CSubArea;
class CDesignDrawAtt;
namespace vx {
class CDC;
}
class CWorkSection;

class CShearArea {
public:
    CShearArea() = default;
    explicit CShearArea(CKeySection* s) : m_KeySection(s) {}
    explicit CShearArea(CWorkSection* w) : m_WorkSection(w) {}
    // A copy is attached to no result record.
    CShearArea(const CShearArea& o)
        : m_KeySection(o.m_KeySection), m_WorkSection(o.m_WorkSection), m_No(o.m_No), m_Dir(o.m_Dir),
          m_SubAreaNo(o.m_SubAreaNo), m_Selected(o.m_Selected)
    {
    }
    CShearArea& operator=(const CShearArea&) = delete;
    virtual ~CShearArea() = default;

    // A group placed on a key section belongs to it alone: the work-section link is cleared.
    void SetKeySection(CKeySection* s) { m_KeySection = s; m_WorkSection = nullptr; }
    // A group placed on a work section belongs to it alone: the key-section link is cleared.
    void SetWorkSection(CWorkSection* w) { m_WorkSection = w; m_KeySection = nullptr; }
    CWorkSection* GetWorkSection() const { return m_WorkSection; }
    void SetNo(int v) { m_No = v; }
    int GetNo() const { return m_No; }
    void SetDir(int v) { m_Dir = v; }  // 1 x, 2 y, 0 the sub-area type's own
    int GetDir() const { return m_Dir; }
    void SetSubAreaNo(int v) { m_SubAreaNo = v; }
    int GetSubAreaNo() const { return m_SubAreaNo; }

    // ---- result record: attached (never owned) while the design works on one force; null
    // detaches. Returns the record attached before.
    CShearAreaRes* GetShearAreaRes() const { return m_Res; }
    CShearAreaRes* SetShearAreaRes(CShearAreaRes* r)
    {
        CShearAreaRes* previous = m_Res;
        m_Res = r;
        return previous;
    }
    // Result values go to the attached record; without one a value set is lost and a getter
    // gives its "not computed" value (0.0 for As, D, Nf and Mf; -1.0 and -1 for the rest).
    void SetAs(double v) { if (m_Res) m_Res->SetAs(v); }
    double GetAs() const { return m_Res ? m_Res->GetAs() : 0.0; }
    void SetD(double v) { if (m_Res) m_Res->SetD(v); }
    double GetD() const { return m_Res ? m_Res->GetD() : 0.0; }
    void SetNf(double v) { if (m_Res) m_Res->SetNf(v); }
    double GetNf() const { return m_Res ? m_Res->GetNf() : 0.0; }
    void SetMf(double v) { if (m_Res) m_Res->SetMf(v); }
    double GetMf() const { return m_Res ? m_Res->GetMf() : 0.0; }
    void SetVcd(double v) { if (m_Res) m_Res->SetVcd(v); }
    double GetVcd() const { return m_Res ? m_Res->GetVcd() : -1.0; }
    void SetVco(double v) { if (m_Res) m_Res->SetVco(v); }
    double GetVco() const { return m_Res ? m_Res->GetVco() : -1.0; }
    double GetVccd() const { return m_Res ? m_Res->GetVccd() : -1.0; }
    void SetVrdcc(double v) { if (m_Res) m_Res->SetVrdcc(v); }
    double GetVrdcc() const { return m_Res ? m_Res->GetVrdcc() : -1.0; }
    void SetAsv(double v) { if (m_Res) m_Res->SetAsv(v); }
    double GetAsv() const { return m_Res ? m_Res->GetAsv() : -1.0; }
    void SetFsv(double v) { if (m_Res) m_Res->SetFsv(v); }
    double GetFsv() const { return m_Res ? m_Res->GetFsv() : -1.0; }
    void SetCCmax(double v) { if (m_Res) m_Res->SetCCmax(v); }
    double GetCCmax() const { return m_Res ? m_Res->GetCCmax() : -1.0; }
    void SetTheta(double v) { if (m_Res) m_Res->SetTheta(v); }
    void SetURvcd(int v) { if (m_Res) m_Res->SetURvcd(v); }
    int GetURvcd() const { return m_Res ? m_Res->GetURvcd() : -1; }
    void SetURvccd(int v) { if (m_Res) m_Res->SetURvccd(v); }
    int GetURvccd() const { return m_Res ? m_Res->GetURvccd() : -1; }
    void SetURasv(int v) { if (m_Res) m_Res->SetURasv(v); }
    int GetURasv() const { return m_Res ? m_Res->GetURasv() : -1; }
    void SetURvrdcc(int v) { if (m_Res) m_Res->SetURvrdcc(v); }
    int GetURvrdcc() const { return m_Res ? m_Res->GetURvrdcc() : -1; }
    // The sub-area's outline, with show its hatch and label (views/ShearAreaDraw.cpp); with `work`
    // its drawing settings and ratio replace att.
    void DrawMe(vx::CDC* dc, int show, CWorkSection* work, CDesignDrawAtt* att);
    // Modes 1 and 2: 0 when both areas have the same shear direction, sub-area and area Ac, else
    // 1; any other mode 0.
    int CompareShearAreaSpec(const CShearArea* o, int mode) const;

    // Operation results.
    static constexpr int kDone = 3;
    static constexpr int kMissing = 6;

    // --- owner and geometry (section_design/ShearAreaGeometry.cpp) ---------------------------------------
    CKeySection* GetKeySection() const { return m_KeySection; }
    void SetSelected(int v) { m_Selected = v; }
    int GetSelected() const { return m_Selected; }
    // Nothing to rebuild: the geometry is the sub-area's. Always 1 (the others 1 as well).
    int Update() { return CalcProperties(); }
    int CalcProperties() { return 1; }
    int PrepareForDesignCalculations() { return 1; }
    int ValidCheck() { return 1; }
    // The sub-area of that number of the work section when there is one, else of the key section.
    CSubArea* GetSubAreaPtr(int subAreaNo) const;
    CSubArea* GetSubArea() const { return GetSubAreaPtr(m_SubAreaNo); }
    // Dir when 1 or 2; for 0 the sub-area type's own (1 for a COLUMN, FLANGE or PLATE, else 2);
    // -1 for any other Dir.
    int GetShearDir() const;
    // Read from the sub-area for the area's direction; 0.0 without a sub-area.
    double GetAc() const;
    double GetIc() const;
    double GetCoG(int axis) const;
    double GetSc() const;
    double GetBw() const;
    double GetH() const;
    double GetTheta() const;
    int GetCutCount() const;
    int GetType() const;
    double GetAsvd() const;
    double GetFsd(int limitState) const;
    // 1.5 - d within 1.0 and 1.4, d the record's effective depth.
    double GetKv() const;
    // Lever arm: 0.9 d with a compression zone in the area's direction, else 2d - h; 0.0 without a
    // sub-area.
    double GetZ() const;
    // 2d - h; 0.0 without a sub-area.
    double GetHi() const;
    // The larger of Ic / Sc and 0.7 d.
    double GetZ1() const;
    // The work section's section modulus at the sub-area's edge `side` (0 the faces through A and
    // B (direction 1) or B and C (direction 2), 1 the opposite one); signed, 0.0 without work
    // section or sub-area or when the edge passes through the centroid.
    double GetWc(int side) const;
    // The strut angle (rad) of the sub-area's setting within the code's bounds; 0.0 without work
    // section, force or sub-area; kNoSectionRes (6.0) when the force has no section result.
    double GetStrutAngle() const;
    static constexpr double kNoSectionRes = 6.0;

    // --- design force and results ------------------------------------------------------------------
    // The area's shear force, kept in the sub-area (its x value for direction 1, else y); 0.0
    // without a sub-area.
    void SetVf(double v);
    double GetVf() const;
    // Stores Vccd and gives the sub-area its strut ratio |Vf / Vccd| for the direction.
    void SetVccd(double v);
    // The required stirrups to the sub-area and to the stirrups of the direction's faces (3 and 4
    // for x, 1 and 2 for y), Asv shared by the number of cuts; 0 without the sub-area, else 1.
    int PassAsv();

    // --- capacities and requirements by the code (section_design/ShearAreaCapacity.cpp) --------------------
    int CalcVco(double n, int useKv);
    int CalcVcd(int useKv);
    int CalcVccd();
    // `force` null: the work section's.
    int CalcAsv(CForce* force);
    int CalcUR();

private:
    // The tension steel of the sub-area for the area's direction: zeroes the outputs, asks the
    // sub-area (0 when it is missing or finds none) and stores d in the record.
    int CalcAs(double fraction, double& fs, double& as, double& d);
    int GetTensileAreaCoord(double fraction, int& x1, int& y1, int& x2, int& y2) const;
    // Shared by the capacities: what the code and the work section tell.
    struct Inputs;
    bool ReadInputs(Inputs& in) const;
    int CalcVcdByCode(const Inputs& in, int useKv);
    // The steps of CalcVcdByCode, one per code; `n`, `m1` and `m2` the sub-area's internal forces.
    int CalcVcdEurocode(const Inputs& in);
    int CalcVcdBbk94(const Inputs& in, double n, int useKv);
    int CalcVcdBs5400(const Inputs& in, double n, double m1, double m2, int useKv);
    int CalcVcdNs3473(const Inputs& in, double n, int useKv);

private:
    CKeySection* m_KeySection = nullptr;
    CWorkSection* m_WorkSection = nullptr;
    int m_No = 0;
    int m_Dir = 1;
    int m_SubAreaNo = 0;
    int m_Selected = 0;
    CShearAreaRes* m_Res = nullptr;  // not owned: the section result's
};
