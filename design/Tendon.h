#pragma once
// CTendon: a numbered prestressing tendon (or a group of parallel tendons) of the frame model.
// The project root owns the tendons by number. The tendon owns its input (kind, steel and duct,
// group, position rule, geometry rows in the L and N directions of the elements, stressing and loss
// parameters) and what it computes from it on demand: the element geometry (one CTenElemGeom per
// element it passes, in the order from end 1 to end 2), the force along it after friction, anchor
// and long-term losses (one CTendonElemRes per element), the stressed ends and the elongations.
// Computed data stay until the next update or listing regenerates them; a change of the input does
// not clear them, so callers that need current values call Update (or GenerateTendonGeom) first.
//
// A tendon may be placed relative to another (ConnectTendon); it then takes that tendon's element
// geometry and adds the offsets of every link of the chain. A chain that returns to a tendon met
// before is refused, never followed around.
//
// Units: area mm², duct diameter and group spacings and offsets mm, grout strength MPa, stresses
// and relaxation levels per cent of the steel strength, creep and shrinkage per mille, wedge
// draw-in m.
#include <array>
#include <memory>
#include <string>
#include <vector>

#include "design/TenElemGeom.h"
#include "design/TendonElemRes.h"
#include "design/TendonGeom.h"

class CFrame;
class CFrameDrawAtt;
class CKeySection;
class CStructure;
class CWorkSection;
namespace vx {
class CDC;
}

class CTendon {
public:
    CTendon() = default;
    // Type 0 post-tensioned, 1 pre-tensioned; type 2 is an external post-tensioned tendon.
    CTendon(int no, int type) : m_No(no), m_Type(type == 2 ? 0 : type), m_External(type == 2 ? 1 : 0) {}
    CTendon(int no, const std::string& name) : m_No(no), m_Name(name) {}
    // Jacking stress of a set that does not exist (MPa) and its modulus (MPa).
    static constexpr double kDefaultFp = 1670.0;
    static constexpr double kDefaultEp = 195000.0;
    // The loss code of a new tendon, and the one the listings update with.
    static constexpr int kDefaultLossCode = 111;

    // Copies every input field and every geometry row; the copies point to the new tendon. The
    // computed data are not copied: the copy regenerates them on its first update.
    CTendon(const CTendon& o) { *this = o; }
    CTendon& operator=(const CTendon& o) {
        if (this == &o) return *this;
        m_F = o.m_F;
        m_No = o.m_No;
        m_Name = o.m_Name;
        m_Type = o.m_Type;
        m_External = o.m_External;
        m_L.clear();
        m_N.clear();
        for (const auto& g : o.m_L) AddTendonGeomL(std::make_unique<CTendonGeom>(*g));
        for (const auto& g : o.m_N) AddTendonGeomN(std::make_unique<CTendonGeom>(*g));
        m_ElemGeom.clear();
        m_ElemRes.clear();
        m_Computed = Computed{};
        return *this;
    }
    virtual ~CTendon() = default;

    int GetNo() const { return m_No; }
    void SetNo(int no) { m_No = no; }
    std::string GetName() const { return m_Name; }
    void SetName(const std::string& name) { m_Name = name; }
    int GetType() const { return m_Type; }
    void SetType(int type) { m_Type = type; }
    int GetExternal() const { return m_External; }
    void SetExternal(int external) { m_External = external; }

    // How the geometry rows give their range: 0 elements, 1 stations, 2 axes of a reference line.
    int GetGeomType() const { return m_F.geomType; }
    void SetGeomType(int v) { m_F.geomType = v; }
    int GetRefLineNo() const { return m_F.refLineNo; }
    void SetRefLineNo(int v) { m_F.refLineNo = v; }
    // What the offsets are measured from: 1 element centroid, 2 upper face, 3 lower face,
    // 4 reference line, 5 the section point RelPointNo.
    int GetRelativeType() const { return m_F.relativeType; }
    void SetRelativeType(int v) { m_F.relativeType = v; }
    int GetRelPointNo() const { return m_F.relPointNo; }
    void SetRelPointNo(int v) { m_F.relPointNo = v; }
    int GetMatParNo() const { return m_F.matParNo; }
    void SetMatParNo(int v) { m_F.matParNo = v; }
    int GetDesParNo() const { return m_F.desParNo; }
    void SetDesParNo(int v) { m_F.desParNo = v; }
    double GetArea() const { return m_F.area; }
    void SetArea(double v) { m_F.area = v; }
    double GetDuctDiameter() const { return m_F.ductDiameter; }
    void SetDuctDiameter(double v) { m_F.ductDiameter = v; }
    double GetGroutStrength() const { return m_F.groutStrength; }
    void SetGroutStrength(double v) { m_F.groutStrength = v; }
    int GetNoOfTendons() const { return m_F.noOfTendons; }
    void SetNoOfTendons(int v) { m_F.noOfTendons = v; }
    double GetSpaceLDir() const { return m_F.spaceLDir; }
    void SetSpaceLDir(double v) { m_F.spaceLDir = v; }
    double GetSpaceNDir() const { return m_F.spaceNDir; }
    void SetSpaceNDir(double v) { m_F.spaceNDir = v; }
    // The tendon this one is placed relative to (0 none), with the offsets from it.
    int GetConnectTendon() const { return m_F.connectTendon; }
    void SetConnectTendon(int v) { m_F.connectTendon = v; }
    double GetLOffset() const { return m_F.lOffset; }
    void SetLOffset(double v) { m_F.lOffset = v; }
    double GetNOffset() const { return m_F.nOffset; }
    void SetNOffset(double v) { m_F.nOffset = v; }

    double GetStress1() const { return m_F.stress1; }
    void SetStress1(double v) { m_F.stress1 = v; }
    double GetStress2() const { return m_F.stress2; }
    void SetStress2(double v) { m_F.stress2 = v; }
    // 1 end 1 stressed before end 2, 2 end 2 before end 1.
    int GetStressCode() const { return m_F.stressCode; }
    void SetStressCode(int v) { m_F.stressCode = v; }
    // a[0] Stress1, a[1] StressCode (truncated); b[0] Stress2. Get clears the first ten entries.
    void SetStressParam(const double* a, const double* b) {
        m_F.stress1 = a[0];
        m_F.stress2 = b[0];
        m_F.stressCode = static_cast<int>(a[1]);
    }
    void GetStressParam(double* a, double* b) const {
        for (int i = 0; i < 10; ++i) a[i] = b[i] = 0.0;
        a[0] = m_F.stress1;
        b[0] = m_F.stress2;
        a[1] = m_F.stressCode;
    }

    // Friction, wobble, wedge draw-in (both ends), creep, shrinkage, relaxation S0, S1 and T1.
    void SetLossParam(double friction, double wobble, double wedge, double creep, double shrinkage, double s0, double s1,
                      double t1) {
        m_F.friction = friction;
        m_F.wobble = wobble;
        m_F.wedge1 = m_F.wedge2 = wedge;
        m_F.creep = creep;
        m_F.shrinkage = shrinkage;
        m_F.relaxS0 = s0;
        m_F.relaxS1 = s1;
        m_F.relaxT1 = t1;
    }
    std::array<double, 8> GetLossParam() const {
        return {m_F.friction, m_F.wobble, m_F.wedge1, m_F.creep, m_F.shrinkage, m_F.relaxS0, m_F.relaxS1, m_F.relaxT1};
    }

    // The number of the loss-parameter set the tendon's loss values came from; 0 for none. Kept
    // with the tendon and not applied here.
    int GetLossParNo() const { return m_F.lossParNo; }
    void SetLossParNo(int v) { m_F.lossParNo = v; }

    // Geometry rows in the L and N directions, in the order given; the tendon owns them.
    int AddTendonGeomL(std::unique_ptr<CTendonGeom> g) { return Add(m_L, std::move(g)); }
    int AddTendonGeomN(std::unique_ptr<CTendonGeom> g) { return Add(m_N, std::move(g)); }
    const std::vector<std::unique_ptr<CTendonGeom>>* GetL_GeomList() const { return &m_L; }
    const std::vector<std::unique_ptr<CTendonGeom>>* GetN_GeomList() const { return &m_N; }
    void DeleteAllGeom() {
        m_L.clear();
        m_N.clear();
        m_ElemGeom.clear();
    }
    // The extent of the N rows: the first row's first element and the last row's last element for
    // a tendon by elements, else the first row's from-station and the last row's to-station. Both
    // stay untouched when there are no N rows.
    void GetTendonNGeom(double* from, double* to) const;
    // The summed lengths of the N rows (m).
    double CalcTendonLength() const;

    // --- computed data (design/Tendon.cpp) ----------------------------------------------------------
    const std::vector<std::unique_ptr<CTenElemGeom>>* GetElemGeomList() const { return &m_ElemGeom; }
    CTenElemGeom* GetTenElemGeomPtr(int elementNo) const;
    // End flags, stresses, elongations and the update flag become 0.
    void DeleteStressData();
    int GetUpdated() const { return m_Computed.updated; }
    int GetUpdateKey() const { return m_Computed.updateKey; }
    int GetLossCode() const { return m_Computed.lossCode; }
    int GetEnd1Active() const { return m_Computed.end1Active; }
    int GetEnd2Active() const { return m_Computed.end2Active; }
    double GetElongation1() const { return m_Computed.elongation1; }
    double GetElongation2() const { return m_Computed.elongation2; }
    // Why the last loss calculation's forces are no result, naming the tendon and the point: a
    // point its N rows cover that cannot be placed (its reference is missing), a stressed tendon
    // whose force fell to or below zero (in both it kept no element results), or one
    // stressed at neither end (its results of 0 are kept, for its drawing). Empty when every force
    // is above zero. Whoever hands a tendon's force on as a result refuses it when not empty.
    const std::string& GetForceFault() const { return m_Computed.forceFault; }
    // fp (MPa): the set MatParNo's Fsk, or kDefaultFp without the set; Ep likewise with kDefaultEp.
    double GetFp(const CStructure* structure) const;
    double GetEp(const CStructure* structure) const;

    // Builds the element geometry from the rows (the phases are listed in design/Tendon.cpp). On
    // failure (an element against the reference line inside the tendon's range, a chain of connected
    // tendons that returns to itself) the message is appended to *messages when given; 0.
    int GenerateTendonGeom(CStructure* structure, std::string* messages);
    // The element geometry that governs this tendon: its own, regenerated, or that of the end of its
    // chain of connected tendons; null when a tendon of the chain does not exist or the chain
    // returns to itself.
    const std::vector<std::unique_ptr<CTenElemGeom>>* GetTendonGeomList(CStructure* structure);
    // Adds the offsets of the chain of connected tendons (m) to *dL and *dN. 1, or 0 when the chain
    // returns to a tendon met before (the offsets up to there are added).
    int GetRelInfo(double* dL, double* dN, const CStructure* structure) const;
    // The force results, one per element in the tendon's order; rebuilt by every loss calculation.
    const std::vector<std::unique_ptr<CTendonElemRes>>* GetElemResList() const { return &m_ElemRes; }
    CTendonElemRes* GetTendonElemResPtr(int elementNo) const;
    void DeleteTenElementData() { m_ElemRes.clear(); }
    // The points of the element's result, one row each in x/L order: [0] x/L, [1] force of one
    // tendon (kN), [2] L offset (m), [3] N offset (m), [4] L slope; [5] is not written. *count is
    // the number of rows (at most kMaxElemPoints). 1, or 0 when the tendon has no result there.
    static constexpr int kMaxElemPoints = 11;
    int GetTenElementData(int elementNo, int* count, double rows[][6]) const;

    // --- friction and long-term losses (design/TendonLosses.cpp) -------------------------------------
    // Computes the force along the tendon at eleven points per element, the elongations and the
    // element results. When `text` is given it is replaced by the table of the listing kind (1102,
    // 1103, 1105, 1106, 1109, 1110; any other kind lists nothing). 1, or 0 when the tendon has no
    // element geometry or its N rows have no length, or when a point its N rows cover cannot be
    // placed or a stressed tendon's force falls to or below zero (GetForceFault says where; no
    // element results are kept, the table is still made).
    int CalcTendonLossesByVector(std::string* text, CStructure* structure, int kind);
    // Relaxation in per cent of the force at a steel stress level in per cent of fp: a straight
    // line through 0 at RelaxS0 and RelaxT1 at RelaxS1, continued beyond; 0 below RelaxS0.
    double CalcRelaxLoss(double stressLevel) const;

    // 1 when the computed data belong to this key and loss code.
    int IsUpdate(int key, int lossCode) const {
        return (m_Computed.updated && key == m_Computed.updateKey && lossCode == m_Computed.lossCode) ? 1 : 0;
    }
    // Recomputes the tendon for a key and loss code: links the rows, builds the element geometry,
    // computes the forces and losses (the loss code's digits: units creep, tens shrinkage, hundreds
    // relaxation). 1, or 0 without a structure, when the geometry cannot be built (its message,
    // when `messages` is given, is appended there) or when the losses cannot be computed.
    int Update(CStructure* structure, int key, int lossCode, std::string* messages = nullptr);
    // The tendon listing appended to *text (kind 0 the summary; 1102 and 1109 the losses; 1103,
    // 1105, 1111 the geometry; 1106 the load lines; 1110 the elongations, without rows). 1, or 0
    // when the geometry cannot be built (its message is in the text).
    int ListTendonData(std::string* text, int full, CStructure* structure, int kind);
    // --- prestress of sections (section_design/PrestByTendons.cpp) ----------------------------------------------
    // Where the tendon passes the section, one prestress group per tendon of the group, each with
    // one cable and the prestrain of the tendon force after losses; the groups go to the section's
    // list. lossCode and key select the tendon's update; each tendon adds a line to *text when
    // given. 1 when the tendon was examined (also when it does not pass the section), 0 when it has
    // no element geometry. The key-section form serves tendons laid along a reference line: one
    // located by elements gives 1 and no group.
    int GenerateSectionPrest(CStructure* structure, CKeySection* section, int lossCode, int key, std::string* text);
    int GenerateSectionPrest(CStructure* structure, CWorkSection* section, int lossCode, int key, std::string* text);
    // The strain (a plain ratio) of the force of one tendon at a station of its reference line, or
    // at x/L of an element for a tendon located by elements; 1, or 0 with *eps = 0 when no element
    // result holds the place.
    int CalcStrainByStation(double station, CStructure* structure, double* eps) const;
    int CalcStrainByElement(int elementNo, double x, CStructure* structure, double* eps) const;

    // --- drawing in the frame view (views/TendonDraw.cpp) --------------------------------------------
    // Draws the path with the offsets exaggerated by the settings' factors, the anchor cones (red
    // where the end is stressed), the offset dimensions and the number; a tendon not updated is
    // updated first (key 0, no long-term losses). Null settings: the frame's own. The device
    // context comes back as it was.
    void DrawMe(vx::CDC* dc, CFrameDrawAtt* att, CFrame* frame, CStructure* structure);
    // A global point (m) into the view's drawing plane (logical units before ratio and scaling); 1.
    int CalcViewCoord(double out[2], const CFrame* frame, const double in[3]) const;

    // 1/R of the circle through three points (1/m): 0 for points on a straight line, -99.0 unless
    // x1 < x2 < x3.
    static double CalcCurvature(double x1, double x2, double x3, double y1, double y2, double y3);

private:
    int Add(std::vector<std::unique_ptr<CTendonGeom>>& list, std::unique_ptr<CTendonGeom> g) {
        if (!g) return 0;
        g->SetTendonPtr(this);
        list.push_back(std::move(g));
        return 1;
    }

    int m_No = 0;
    std::string m_Name;
    int m_Type = 0;
    int m_External = 0;
    struct Fields {
        int geomType = 0, refLineNo = 0, relativeType = 1, relPointNo = -1;
        int matParNo = 1, desParNo = 1;
        double area = 0.0, ductDiameter = 0.0, groutStrength = 0.0;
        int noOfTendons = 1;
        double spaceLDir = 0.0, spaceNDir = 0.0;
        int connectTendon = 0;
        double lOffset = 0.0, nOffset = 0.0;
        double stress1 = 0.0, stress2 = 0.0;
        int stressCode = 1;
        double friction = 0.2, wobble = 0.002, creep = 0.0, shrinkage = 0.0, wedge1 = 0.006, wedge2 = 0.006;
        double relaxS0 = 0.0, relaxS1 = 0.0, relaxT1 = 0.0;
        int lossParNo = 0;
    } m_F;
    std::vector<std::unique_ptr<CTendonGeom>> m_L, m_N;

    // What an update computes; none of it is input.
    struct Computed {
        int updateKey = 0, lossCode = kDefaultLossCode;
        int end1Active = 0, end2Active = 0;
        double elongation1 = 0.0, elongation2 = 0.0;
        int updated = 0;
        std::string forceFault;
    } m_Computed;
    std::vector<std::unique_ptr<CTenElemGeom>> m_ElemGeom;
    std::vector<std::unique_ptr<CTendonElemRes>> m_ElemRes;
};
