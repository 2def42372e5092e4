// CShearReinf: one stirrup of a cross-section, standing for the stirrups of that shape along the
// member. A key section owns its stirrups; every work section of the design holds its own copies.
// A stirrup points back to the one section it is attached to without owning it, and names its
// steel sets and shear-reinforcement types by number: they are the project's, never its own.
//
// The path is kept as point definitions, each five values: outline point number, kind (0 corner,
// 1 along the face toward the next outline point, 2 along the face toward the previous one,
// 3 radius), DeltaX [m] (the signed arc radius for kind 3), DeltaY [m] and a fifth value that is
// only kept. Update turns them into path points on the attached section (ReinfPointList), bends
// the corners and finishes the ends (DrawPointList) and measures the bar.
//
// Sources: design/ShearReinf.cpp (data, comparisons, checks), section_design/ShearReinfPath.cpp (Update:
// points, bends, ends, length), section_design/ShearReinfDesign.cpp (types, properties, stepping).
// A stirrup never shows a box of its own except in ValidCheck, whose boxes the design program's
// editing asks for.
#pragma once

#include <array>
#include <memory>
#include <string>
#include <vector>

#include "design/GroupRes.h"
#include "design/ReinfPoint.h"

class CKeySection;
class CWorkSection;
class CDesignDrawAtt;
class CShearReinfType;
class CStructure;
namespace vx {
class CDC;
}

class CShearReinf {
public:
    using Definition = std::array<double, 5>;
    using PointList = std::vector<std::unique_ptr<CReinfPoint>>;
    using TypeList = std::vector<std::unique_ptr<CShearReinfType>>;

    // Kinds of a point definition (value 1); kinds 0 to 2 are CReinfPoint::Kind.
    static constexpr int kRadiusDefinition = 3;
    // End kinds: a marker stub, an anchorage hook; any other value is a plain end.
    enum EndKind { kEndMarker = 0, kEndHook = 1, kEndPlain = 2 };

    CShearReinf() = default;
    explicit CShearReinf(CWorkSection* section) : m_WorkSection(section) {}
    // Copies every field, the definitions and new copies of both point lists (their outline
    // points stay shared), and both section links. The copy is attached to no result record:
    // the record belongs to one design step of the stirrup it was attached to.
    CShearReinf(const CShearReinf& o);
    CShearReinf& operator=(const CShearReinf&) = delete;
    virtual ~CShearReinf();

    // --- attachment: at most one section at a time --------------------------------------------
    void SetKeySection(CKeySection* s) { m_KeySection = s; m_WorkSection = nullptr; }
    void SetWorkSectionPtr(CWorkSection* w) { m_WorkSection = w; m_KeySection = nullptr; }
    CWorkSection* GetWorkSectionPtr() const { return m_WorkSection; }
    CKeySection* GetKeySection() const { return m_KeySection; }

    // --- fields -------------------------------------------------------------------------------
    void SetNo(int v) { m_No = v; }
    int GetNo() const { return m_No; }
    void SetName(const std::string& v) { m_Name = v; }
    std::string GetName() const { return m_Name; }
    void SetReinfMatParNo(int v) { m_ReinfMatParNo = v; }
    int GetReinfMatParNo() const { return m_ReinfMatParNo; }
    void SetReinfDesParNo(int v) { m_ReinfDesParNo = v; }
    int GetReinfDesParNo() const { return m_ReinfDesParNo; }
    void SetShearReinfTypeLock(int v) { m_TypeLock = v; }
    int GetShearReinfTypeLock() const { return m_TypeLock; }
    // Bend diameter of the corners [mm]; 0 or less takes the default by bar diameter.
    void SetBendDiam(int v) { m_BendDiam = v; }
    int GetBendDiam() const { return m_BendDiam; }
    // 1: end 2 is made like end 1 (kind, angle and direction from end 1).
    void SetEnd2EqEnd1(int v) { m_End2EqEnd1 = v; }
    int GetEnd2EqEnd1() const { return m_End2EqEnd1; }
    // Bend diameter of the end hooks [mm]; 0 takes the default by bar diameter.
    void SetEndBendDiam(int v) { m_EndBendDiam = v; }
    int GetEndBendDiam() const { return m_EndBendDiam; }
    // End kind (EndKind), hook angle [degrees] and direction (0 normal, other values reverse).
    void SetEnd1Type(int v) { m_End1Type = v; }
    int GetEnd1Type() const { return m_End1Type; }
    void SetEnd1Angle(int v) { m_End1Angle = v; }
    int GetEnd1Angle() const { return m_End1Angle; }
    void SetEnd1Dir(int v) { m_End1Dir = v; }
    int GetEnd1Dir() const { return m_End1Dir; }
    void SetEnd2Type(int v) { m_End2Type = v; }
    int GetEnd2Type() const { return m_End2Type; }
    void SetEnd2Angle(int v) { m_End2Angle = v; }
    int GetEnd2Angle() const { return m_End2Angle; }
    void SetEnd2Dir(int v) { m_End2Dir = v; }
    int GetEnd2Dir() const { return m_End2Dir; }
    // Drawing colour code: 0 grey, 1 red, 2 green, 3 blue, any other black.
    void SetColor(int v) { m_Color = v; }
    int GetColor() const { return m_Color; }
    void SetSelected(int v) { m_Selected = v; }
    int GetSelected() const { return m_Selected; }

    // --- types the bar may take, in stepping order ----------------------------------------------
    void AddShearReinfType(int no) { m_TypeArray.push_back(no); }
    void EmptyShearReinfTypeArray() { m_TypeArray.clear(); }
    const std::vector<int>& GetShearReinfTypeArray() const { return m_TypeArray; }
    // Replaces the numbers by those of the given types, in order (nothing without a list).
    void SetShearReinfTypes(const TypeList* types);
    // Fills `types` (emptied first) with copies of the project's types the numbers name, in
    // order; a number that names no type gives no copy.
    void GetShearReinfTypes(TypeList* types) const;
    // The project's type of that number (the work section's project first); null when not
    // attached, below 1 or not found.
    CShearReinfType* GetShearReinfTypePtr(int no) const;
    // Position of a number in the array; -1 when below 1 or absent.
    int GetTypeArrayIndex(int no) const;
    // The number at a position; 0 when the array is empty or the position is outside it.
    int GetTypeNoInArray(int index) const;
    CShearReinfType* GetTypeInArray(int index) const;
    // Steps *index on: null and -1 at the end of the array, else the type named there (null when
    // the number names no type).
    CShearReinfType* GetNextTypeInArray(int* index) const;
    // Takes the type at `index` when it differs from the stored one, reporting the change to the
    // work section; an index outside the array does nothing.
    void SetSelTypeIndex(int index);

    // --- point definitions and path points ------------------------------------------------------
    void AddReinfPoint(const double point[5]);
    void SetReinfPointArray(const std::vector<Definition>& definitions) { m_Definitions = definitions; }
    const std::vector<Definition>& GetReinfPointArray() const { return m_Definitions; }
    // The definition at a position; null outside the array.
    const double* GetReinfPoint(int index) const;
    // Removes every definition naming the outline point `no` (within 1e-5); nothing below 1.
    void DeleteSectPoint(double no);
    PointList* GetReinfPointList() { return &m_ReinfPointList; }
    const PointList* GetReinfPointList() const { return &m_ReinfPointList; }
    PointList* GetDrawPointList() { return &m_DrawPointList; }
    const PointList* GetDrawPointList() const { return &m_DrawPointList; }
    // The path point at a position; null outside the list.
    CReinfPoint* GetReinfPointPtr(int index) const;

    // --- calculation and checks -----------------------------------------------------------------
    // Rebuilds the path points, the drawn path and the length; 1, or 0 at the first step that
    // fails (the lists then hold what was built before it). Failures are logged to the project.
    int Update();
    int UpdateReinfPointList();
    int CalcReinfPointCoordinates();
    int UpdateDrawPointList();
    int AddBendReinfPoints();
    int AddEndReinfPoints();
    int CalculateLength();
    int CalculateProperties() { return CalculateLength(); }
    // 1 when the definitions make a path; else the first fault in a box and 0.
    int ValidCheck() const;
    // Level 1: 1 when the steel sets, the type, the corner bend diameter or the outline points
    // and kinds of the path differ (the covers do not count); any other level gives 0.
    int CompareShearReinfSpec(const CShearReinf* o, int level) const;
    // 1 when both paths hold the same definitions, every value compared exactly.
    int IsIdentical(const CShearReinf* o) const;

    // --- properties of the current type ---------------------------------------------------------
    double GetDiameter() const;  // mm; 0.0 without a type or for counted bundles
    double GetSpacing() const;   // mm; 0.0 likewise
    double GetAs() const;        // mm²/m
    double GetLength();          // m; computed when not yet known
    double GetWeight();          // kg
    double GetBendRadius() const;         // m, corners
    double GetDefaultBendRadius() const;  // m, by bar diameter
    // Steel values through the work section's project; -1.0 when not on a work section or the
    // set is missing.
    double GetFsk() const;
    double GetEsk() const;
    double GetFsd(int limitState) const;
    double GetEsd(int limitState) const;

    // --- results: forwarded to the attached record (never owned; null detaches) -----------------
    CShearReinfRes* GetShearReinfRes() const { return m_Res; }
    CShearReinfRes* SetShearReinfRes(CShearReinfRes* r)
    {
        CShearReinfRes* previous = m_Res;
        m_Res = r;
        return previous;
    }
    // Kept here and, while a result record is attached, in the record too, which then answers.
    void SetShearReinfTypeNo(int v)
    {
        m_ShearReinfTypeNo = v;
        if (m_Res)
            m_Res->SetShearReinfTypeNo(v);
    }
    int GetShearReinfTypeNo() const { return m_Res ? m_Res->GetShearReinfTypeNo() : m_ShearReinfTypeNo; }
    // Result values go to the attached record (with its keep-the-governing-value rules); without
    // one a value set is lost and a getter gives its "not computed" value.
    void SetAsvx(double v) { if (m_Res) m_Res->SetAsvx(v); }
    double GetAsvx() const { return m_Res ? m_Res->GetAsvx() : 0.0; }
    void SetAsvy(double v) { if (m_Res) m_Res->SetAsvy(v); }
    double GetAsvy() const { return m_Res ? m_Res->GetAsvy() : -1.0; }
    void SetAst(double v) { if (m_Res) m_Res->SetAst(v); }
    double GetAst() const { return m_Res ? m_Res->GetAst() : -1.0; }
    void SetCCmax(double v) { if (m_Res) m_Res->SetCCmax(v); }
    double GetCCmax() const { return m_Res ? m_Res->GetCCmax() : -1.0; }
    void SetURasvx(int v) { if (m_Res) m_Res->SetURasvx(v); }
    int GetURasvx() const { return m_Res ? m_Res->GetURasvx() : -1; }
    void SetURasvy(int v) { if (m_Res) m_Res->SetURasvy(v); }
    int GetURasvy() const { return m_Res ? m_Res->GetURasvy() : -1; }
    void SetURast(int v) { if (m_Res) m_Res->SetURast(v); }
    int GetURast() const { return m_Res ? m_Res->GetURast() : -1; }
    void SetURccmax(int v) { if (m_Res) m_Res->SetURccmax(v); }
    int GetURccmax() const { return m_Res ? m_Res->GetURccmax() : -1; }
    // Steps the type forward through the array until the requirement of the attached record is
    // met: 3 met (or locked), 4 nothing suitable or no record. checkSpacing 1 also asks the
    // spacing to stay within CCmax.
    int StepToRequirements(int checkSpacing);
    // Utilisations of the current type in the attached record; always 3.
    int CalcUR();

    // Draws the bar along its drawn path, bends as arcs, with red marks at the selected path
    // points (views/ShearReinfDraw.cpp): DrawMe in the work section with its settings, DrawMe2 in
    // a key-section view with `att` (only while the settings show prestress).
    void DrawMe2(vx::CDC* dc, CDesignDrawAtt* att);
    void DrawMe(vx::CDC* dc, CWorkSection* section);

private:
    CStructure* Project() const;
    // The current type when it is found.
    const CShearReinfType* CurrentType() const { return GetShearReinfTypePtr(GetShearReinfTypeNo()); }
    // The requirement test of type stepping for the current type.
    bool MeetsRequirement(int checkSpacing) const;
    void ReportTypeChange() const;
    // Logs a failure (kind 3) or warning (kind 2) of Update to the project, naming the stirrup.
    void Log(const std::string& what, int kind) const;

    CKeySection* m_KeySection = nullptr;    // not owned
    CWorkSection* m_WorkSection = nullptr;  // not owned
    int m_No = 0;
    std::string m_Name;
    int m_ReinfMatParNo = 1, m_ReinfDesParNo = 1;
    int m_ShearReinfTypeNo = 1;
    int m_TypeLock = 0;
    int m_BendDiam = 0;
    int m_End2EqEnd1 = 1;
    int m_EndBendDiam = 0;
    int m_End1Type = kEndHook, m_End1Angle = 180, m_End1Dir = 0;
    int m_End2Type = kEndHook, m_End2Angle = 180, m_End2Dir = 0;
    double m_Length = -1.0;  // negative while not computed
    int m_Color = 0;
    int m_Selected = 0;
    std::vector<int> m_TypeArray;
    std::vector<Definition> m_Definitions;
    PointList m_ReinfPointList;
    PointList m_DrawPointList;
    CShearReinfRes* m_Res = nullptr;  // not owned: the section result's
};
