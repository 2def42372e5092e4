// CTorsionArea: a torsion area of a key section: one sub-area taken as a solid section (type 0)
// or the closed single-cell box of four sub-areas (type 1: web, web, the flange joining them at
// the cell's corners B and C, the flange joining them at D and A). The key section owns it; a
// work section owns the copies a design works on. It points back to its owner without owning,
// never owns its sub-areas or its result record, and owns its point list.
//
// Its point list names section points of the owner: {point number, corner code (0 none, 1 to 8
// the corners A to H), polyline}. For a box it holds the outer ring A, B, C, D and back to A, then
// the inner ring E, F, G, H and back to E; A-E, B-H, C-G and D-F stand at the same junctions.
// Built by Update with the cell's properties (section_design/TorsionAreaGeometry.cpp); the torsion
// design of the work section's force (section_design/TorsionDesign.cpp) writes into the attached record.
//
// Units: m, m², m⁴; kN, kNm; strengths kN/m²; Ast and Astmin mm²/m, Asl mm². Operations answer 3
// done and 6 failed unless said.
#pragma once

#include <array>
#include <vector>

#include "design/GroupRes.h"

class CKeySection;
class CDesignDrawAtt;
class CSectPoint;
class CStructure;
class CSubArea;
namespace vx {
class CDC;
}
class CWorkSection;

class CTorsionArea {
public:
    using PointEntry = std::array<double, 3>;  // {point number, corner code, polyline}
    static constexpr int kDone = 3;
    static constexpr int kFailed = 6;
    enum AreaType { kSolid = 0, kBox = 1 };

    CTorsionArea() = default;
    CTorsionArea(int no, CKeySection* s) : m_KeySection(s), m_No(no) {}
    CTorsionArea(int no, CWorkSection* w) : m_WorkSection(w), m_No(no) {}
    // Copies every field and the point list; the copy shares the result record.
    CTorsionArea(const CTorsionArea&) = default;
    CTorsionArea& operator=(const CTorsionArea&) = delete;
    virtual ~CTorsionArea() = default;

    // --- owner and fields ----------------------------------------------------------------------
    // A group placed on a key section belongs to it alone: the work-section link is cleared.
    void SetKeySection(CKeySection* s) { m_KeySection = s; m_WorkSection = nullptr; }
    // A group placed on a work section belongs to it alone: the key-section link is cleared.
    void SetWorkSection(CWorkSection* w) { m_WorkSection = w; m_KeySection = nullptr; }
    CWorkSection* GetWorkSection() const { return m_WorkSection; }
    CKeySection* GetKeySection() const { return m_KeySection; }
    void SetNo(int v) { m_No = v; }
    int GetNo() const { return m_No; }
    // Result record: attached (never owned) while the design works on one force; null detaches.
    // Returns the record attached before.
    CTorsionAreaRes* GetTorsionAreaRes() const { return m_Res.Get(); }
    CTorsionAreaRes* SetTorsionAreaRes(CTorsionAreaRes* r) { return m_Res.Set(r); }
    void SetAreaType(int v) { m_AreaType = v; }
    int GetAreaType() const { return m_AreaType; }
    void SetSubArea1No(int v) { m_SubArea[0] = v; }
    void SetSubArea2No(int v) { m_SubArea[1] = v; }
    void SetSubArea3No(int v) { m_SubArea[2] = v; }
    void SetSubArea4No(int v) { m_SubArea[3] = v; }
    int GetSubAreaNo(int i) const { return (i >= 1 && i <= 4) ? m_SubArea[i - 1] : 0; }
    int GetSubArea1No() const { return m_SubArea[0]; }
    int GetSubArea2No() const { return m_SubArea[1]; }
    int GetSubArea3No() const { return m_SubArea[2]; }
    int GetSubArea4No() const { return m_SubArea[3]; }
    void SetIt(double v) { m_It = v; }
    double GetIt() const { return m_It; }
    void SetSelected(int v) { m_Selected = v; }
    int GetSelected() const { return m_Selected; }
    double GetAc() const { return m_Ac; }
    double GetXcg() const { return m_Xcg; }
    double GetYcg() const { return m_Ycg; }
    double GetAct() const { return m_Act; }
    double GetAk() const { return m_Ak; }
    double GetUc() const { return m_Uc; }
    double GetUk() const { return m_Uk; }
    double GetUo() const { return m_Uo; }
    double GetTmin() const { return m_Tmin; }
    double GetDmax() const { return m_Dmax; }
    const std::vector<PointEntry>& GetSectPointArray() const { return m_Points; }
    // Puts a list in place and hands back the previous one.
    std::vector<PointEntry> SetSectPointArray(std::vector<PointEntry> list)
    {
        m_Points.swap(list);
        return list;
    }
    void AddSectPointTail(double no, int code) { m_Points.push_back({no, double(code), 1.0}); }
    // The hatched cell, its outline and corner letters (views/TorsionAreaDraw.cpp); with `work` its
    // drawing settings and ratio replace att.
    void DrawMe(vx::CDC* dc, int show, CWorkSection* work, CDesignDrawAtt* att);
    // Modes 1 and 2: 1 when the area types differ; any other mode 0.
    int CompareTorsionAreaSpec(const CTorsionArea* o, int mode) const
    {
        if ((mode != 1 && mode != 2) || !o)
            return 0;
        return m_AreaType != o->m_AreaType ? 1 : 0;
    }

    // --- look-ups (section_design/TorsionAreaGeometry.cpp) -------------------------------------------------
    CSubArea* GetSubAreaPtr(int no) const;
    CStructure* GetStructure() const;
    // The owner's section point: by number on a work section, by number (or polyline and number)
    // on a key section; null without owner.
    CSectPoint* GetPointNo(double no) const;
    CSectPoint* GetPointNo(int poly, double no) const;
    // Corner 1 to 8 (A to H): the point number, polyline and section point of the first entry
    // carrying its code; 0.0, 0 and null when none does.
    double GetCornerPoint(int corner) const;
    int GetCornerPoly(int corner) const;
    CSectPoint* GetCornerPtr(int corner) const;
    double GetPointA() const { return GetCornerPoint(1); }
    double GetPointE() const { return GetCornerPoint(5); }
    CSectPoint* GetPointEPtr() const { return GetCornerPtr(5); }
    // The length of the outer surface and of the inner surface; -1.0 when the ring cannot be
    // closed (the inner surface of a solid area is 0.0).
    double GetOuterSurfaceLength() const;
    double GetInnerSurfaceLength() const;
    // The area inside the wall centre line the design uses: BBK94 on a solid area the core inside
    // the four covers, else Act - Uc Tmin / 2.
    double GetAo(int code) const;
    // Signed distance of (x1, y1) from the line through (x2, y2) at `angle` (rad); 0.0 within 1e-5.
    static double DistancePointToLine(double x1, double y1, double x2, double y2, double angle);
    double GetFsld(int limitState) const;
    double GetFstd(int limitState) const;
    double GetFsk() const { return GetFsld(3); }
    double GetFtk() const;

    // --- geometry ------------------------------------------------------------------------------
    // Rebuilds the point list and every property: 1 done; 0 when the list cannot be built (after
    // the box "Unable to find all specified section points!...") or a property fails (silently).
    int Update();
    // CalcProperties; 6 when it fails, else 3.
    int PrepareForDesignCalculations() { return CalcProperties() == kFailed ? kFailed : kDone; }
    // CalcAc, CalcAct, CalcUc, CalcDmax, CalcTmin, CalcUo, CalcAk, CalcZi, CalcIt; 6 at the first
    // that fails (a failed Dmax keeps the value before and goes on).
    int CalcProperties();
    int ValidCheck() const { return kDone; }

    // --- torsion design of the work section's force --------------------------------------------
    int CalcLoadDepTc();
    int CalcTcr();
    int CalcTccd();
    int CalcFccd();
    int CalcCCmax();
    int CalcAst();
    int CalcAsl();
    int CalcAsmin();
    int CalcUR();
    // The strut angle (rad) of the sub-areas' settings within the code's bounds; 0.0 without work
    // section, force or a needed sub-area.
    double GetStrutAngle() const;
    // The smallest stirrup amount provided where the torsion stirrups stand (mm²/m); -1.0 when a
    // sub-area is missing.
    double GetAsvmin() const;
    int PassAslAndCCmax();
    int PassAstAndCCmax();

    // --- results, forwarded to the attached record ----------------------------------------------
    void SetTcr(double v) { if (auto* r = m_Res.Get()) r->SetTcr(v); }
    void SetTccd(double v) { if (auto* r = m_Res.Get()) r->SetTccd(v); }
    void SetFccd(double v) { if (auto* r = m_Res.Get()) r->SetFccd(v); }
    void SetCCmax(double v) { if (auto* r = m_Res.Get()) r->SetCCmax(v); }
    void SetAst(double v) { if (auto* r = m_Res.Get()) r->SetAst(v); }
    void SetAsl(double v) { if (auto* r = m_Res.Get()) r->SetAsl(v); }
    void SetAsmin(double v) { if (auto* r = m_Res.Get()) r->SetAstmin(v); }
    void SetTheta(double v) { if (auto* r = m_Res.Get()) r->SetTheta(v); }
    void SetURtcr(int v) { if (auto* r = m_Res.Get()) r->SetURtcr(v); }
    void SetURtccd(int v) { if (auto* r = m_Res.Get()) r->SetURtccd(v); }
    void SetURast(int v) { if (auto* r = m_Res.Get()) r->SetURast(v); }
    void SetURasl(int v) { if (auto* r = m_Res.Get()) r->SetURasl(v); }
    void SetURasmin(int v) { if (auto* r = m_Res.Get()) r->SetURastmin(v); }
    double GetTcr() const { return m_Res.Get() ? m_Res.Get()->GetTcr() : 0.0; }
    // Compression capacity; -1.0 (not computed) without a record.
    double GetTccd() const { return m_Res.Get() ? m_Res.Get()->GetTccd() : -1.0; }
    double GetFccd() const { return m_Res.Get() ? m_Res.Get()->GetFccd() : -1.0; }
    double GetCCmax() const { return m_Res.Get() ? m_Res.Get()->GetCCmax() : -1.0; }
    double GetAst() const { return m_Res.Get() ? m_Res.Get()->GetAst() : -1.0; }
    double GetAsl() const { return m_Res.Get() ? m_Res.Get()->GetAsl() : -1.0; }
    double GetAsmin() const { return m_Res.Get() ? m_Res.Get()->GetAstmin() : -1.0; }
    int GetURtcr() const { return m_Res.Get() ? m_Res.Get()->GetURtcr() : -1; }
    int GetURtccd() const { return m_Res.Get() ? m_Res.Get()->GetURtccd() : -1; }
    int GetURast() const { return m_Res.Get() ? m_Res.Get()->GetURast() : -1; }
    int GetURasl() const { return m_Res.Get() ? m_Res.Get()->GetURasl() : -1; }
    int GetURasmin() const { return m_Res.Get() ? m_Res.Get()->GetURastmin() : -1; }
    // The record's wall thickness, else the load-independent one of CalcTc.
    double GetTc() const { return m_Res.Get() ? m_Res.Get()->GetTc() : m_Tc; }
    // The load-independent wall thickness of NS 3473 into the area's own field (code 105: none).
    int CalcTc();

private:
    int UpdateSectPointArray();
    int CalcAc();
    int CalcAct();
    int CalcUc();
    int CalcDmax();
    int CalcTmin();
    int CalcUo();
    int CalcAk();
    int CalcZi();
    int CalcIt();
    // The four sub-areas of a box (all non-null) or false.
    bool BoxSubAreas(CSubArea* sub[4]) const;
    // The centre-line points M1 to M4 of a box (mid A-E, B-H, C-G, D-F); false when a corner is
    // missing.
    bool CentreLine(double m[4][2]) const;

    CKeySection* m_KeySection = nullptr;
    CWorkSection* m_WorkSection = nullptr;
    int m_No = 0;
    int m_AreaType = 0;
    int m_SubArea[4] = {};
    double m_Ac = -1.0;
    double m_It = 0.0;
    double m_Xcg = 0.0, m_Ycg = 0.0;
    double m_Act = -1.0, m_Ak = -1.0, m_Uc = -1.0, m_Uk = -1.0;
    double m_Tc = -1.0, m_Uo = -1.0, m_Tmin = -1.0, m_Dmax = -1.0;
    int m_Selected = 0;
    std::vector<PointEntry> m_Points;
    CResLink<CTorsionAreaRes> m_Res;
};
