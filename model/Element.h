#pragma once
// CElement: the one beam element of the system. It joins node 1 to node 2 (node 3 may orient its
// cross-section), takes its cross-section from a key section given to it or from the reference line
// its nodes stand on, and carries its end releases, local axes and four owned lists: design sections
// (ascending x/L), masses, stored axial forces and wind areas.
//
// The project root owns the elements of a project; a calculation frame owns its own copies. An element
// owns its four lists and its three temporary drawing sections; it never owns nodes, the key section
// or the member, and never looks them up itself: the owner resolves the pointers from the numbers.
// Local axes: M runs from node 1 to node 2, N is perpendicular to it, L = M x N (right-handed).
// Units: m, kN, MPa.
#include <memory>
#include <string>
#include <vector>

#include "solver/BeamKernel.h"
#include "solver/BeamTransformation.h"
#include "model/ListHook.h"
#include "platform/MathConst.h"

class CAxial;
class CDesignSection;
class CElement;
class CKeySection;
class CLoad;
class CLoadcase;
class CMass;
class CMember;
class CModel;
class CDisplace;
class CNode;
class CStructure;
class CWindArea;
class CFrame;
class CFrameDrawAtt;
namespace vx { class CDC; }

using CElementList = std::vector<std::unique_ptr<CElement>>;
using CDesignSectionList = std::vector<std::unique_ptr<CDesignSection>>;
using CAxialList = std::vector<std::unique_ptr<CAxial>>;
using CWindAreaList = std::vector<std::unique_ptr<CWindArea>>;
using CMassList = std::vector<std::unique_ptr<CMass>>;

class CElement {
public:
    // Alpha of a new element, in degrees: an element made without an angle stands upright.
    static constexpr double kDefaultAlpha = 0.0;

    CElement();
    explicit CElement(int no);
    // Deep copy of the lists and the temporary sections; the stiffness matrix, the condensed vector
    // and the section-parameter cache are not copied and the copy is not updated.
    CElement(const CElement& other);
    CElement& operator=(const CElement&) = delete;
    virtual ~CElement();

    // --- plain fields ----------------------------------------------------------------------------
    // A listed element tells its list, so that look-ups by number stay right after a renumbering.
    void SetNo(int no) {
        const int old = m_No;
        m_No = no;
        if (old != no) m_ListHook.Changed(this, old);
    }
    CListHook& ListHook() { return m_ListHook; }
    int GetNo() const { return m_No; }
    void SetType(int type) { m_Type = type; }
    int GetType() const { return m_Type; }
    void SetLocAxisCode(int code) { m_LocAxisCode = code; }
    int GetLocAxisCode() const { return m_LocAxisCode; }
    void SetNDirCode(int code) { m_NDirCode = code; }
    int GetNDirCode() const { return m_NDirCode; }
    void SetNodeNo1(int no) { m_NodeNo[0] = no; }
    void SetNodeNo2(int no) { m_NodeNo[1] = no; }
    void SetNodeNo3(int no) { m_NodeNo[2] = no; }
    int GetNodeNo1() const { return m_NodeNo[0]; }
    int GetNodeNo2() const { return m_NodeNo[1]; }
    int GetNodeNo3() const { return m_NodeNo[2]; }
    void SetSectionNo(int no) { m_SectionNo = no; }
    int GetSectionNo() const { return m_SectionNo; }
    void SetJoint1(double code) { m_Joint[0] = code; }
    void SetJoint2(double code) { m_Joint[1] = code; }
    double GetJoint1() const { return m_Joint[0]; }
    double GetJoint2() const { return m_Joint[1]; }
    void SetAlpha(double alpha) { m_Alpha = alpha; }
    double GetAlpha() const { return m_Alpha; }
    void SetVisible(int visible) { m_Visible = visible; }
    int GetVisible() const { return m_Visible; }
    void SetLength(double length) { m_Length = length; }
    double GetLength() const { return m_Length; }
    void SetBL(double bl) { m_BL = bl; }
    double GetBL() const { return m_BL; }
    void SetBirth(double birth) { m_Birth = birth; }
    double GetBirth() const { return m_Birth; }
    void SetPartCreep(double creep) { m_PartCreep = creep; }
    double GetPartCreep() const { return m_PartCreep; }
    int GetUpdated() const { return m_Updated; }

    void SetNodeNo1Ptr(CNode* node) { m_Node[0] = node; }
    void SetNodeNo2Ptr(CNode* node) { m_Node[1] = node; }
    void SetNodeNo3Ptr(CNode* node) { m_Node[2] = node; }
    CNode* GetNodeNo1Ptr() const { return m_Node[0]; }
    CNode* GetNodeNo2Ptr() const { return m_Node[1]; }
    CNode* GetNodeNo3Ptr() const { return m_Node[2]; }

    // Stores the pointer; a spring section (key-section type 20, 21, 22) makes the element a
    // translational spring (2), rotational spring (3) or spring matrix (4).
    void SetSectionPtr(CKeySection* section);
    CKeySection* GetSectionPtr() const { return m_Section; }

    // Rows are the unit vectors of the local axes L, M, N in global X, Y, Z.
    void SetTransMatrix(const double matrix[3][3]);
    void GetTransMatrix(double matrix[3][3]) const;

    // Two rows of three values, stored and returned as a block, row by row.
    void SetBucklingData(double a1, double a2, double a3, double b1, double b2, double b3);
    void GetBucklingData(double data[2][3]) const;
    void SetBucklingLengthLdir(double v) { m_BucklingLength[0] = v; }
    void SetBucklingLengthNdir(double v) { m_BucklingLength[1] = v; }
    void SetLatBucklingLengthLdir(double v) { m_BucklingLength[2] = v; }
    void SetLatBucklingLengthNdir(double v) { m_BucklingLength[3] = v; }
    double GetBucklingLengthLdir() const { return m_BucklingLength[0]; }
    double GetBucklingLengthNdir() const { return m_BucklingLength[1]; }
    double GetLatBucklingLengthLdir() const { return m_BucklingLength[2]; }
    double GetLatBucklingLengthNdir() const { return m_BucklingLength[3]; }

    void SetMemberPtr(CMember* member) { m_Member = member; }
    CMember* GetMemberPtr() const { return m_Member; }

    // Temporary drawing sections at x/L 0.5, 0 and 1. The setters do not delete the section held
    // before; the element deletes what it holds when it is destroyed.
    // Take ownership; a section held so far is deleted.
    void SetSectionMidPtr(std::unique_ptr<CKeySection> section);
    void SetSectionEnd1Ptr(std::unique_ptr<CKeySection> section);
    void SetSectionEnd2Ptr(std::unique_ptr<CKeySection> section);
    CKeySection* GetSectionMidPtr() const { return m_SectionMid.get(); }
    CKeySection* GetSectionEnd1Ptr() const { return m_SectionEnd1.get(); }
    CKeySection* GetSectionEnd2Ptr() const { return m_SectionEnd2.get(); }

    // Section-parameter cache: A, I about L, I about M (torsion), I about N, E, Poisson's ratio,
    // axial force, notional size, RH, fck. Filled by the section-parameter computation.
    enum SectParam { SP_A, SP_IL, SP_IM, SP_IN, SP_E, SP_POISSON, SP_AXIAL, SP_NOTIONAL, SP_RH, SP_FCK, SP_COUNT };
    double GetSectParam(int index) const { return (index >= 0 && index < SP_COUNT) ? m_SectParam[index] : 0.0; }
    void SetSectParam(int index, double v) { if (index >= 0 && index < SP_COUNT) m_SectParam[index] = v; }

    // --- lists -------------------------------------------------------------------------------------
    CDesignSectionList* GetSectionListPtr() { return &m_DesignSections; }
    // Puts the given sections in place of the held ones (the held ones are deleted).
    void SetDesignSectionList(CDesignSectionList list);
    CMassList* GetMassList() { return &m_Masses; }
    CAxialList* GetAxialList() { return &m_Axials; }
    CWindAreaList* GetWindAreaList() { return &m_WindAreas; }

    // Append; the element takes ownership.
    void AddMass(std::unique_ptr<CMass> mass);
    void AddAxial(std::unique_ptr<CAxial> axial);
    void AddWindArea(std::unique_ptr<CWindArea> area);
    // Before the first design section with a strictly greater x/L; equal x/L keep arrival order.
    void AddDesignSection(std::unique_ptr<CDesignSection> section);
    void EmptyDesignSectionList();
    void EmptyMassList();
    void EmptyAxialList();
    void EmptyWindAreaList();

    // 0-based position; null for a negative index or one beyond the end.
    CDesignSection* GetDesignSection(int index) const;
    // The first design section whose x/L differs from the wanted one by less than 1e-5.
    CDesignSection* GetSectXoverL(double xOverL) const;
    // Rebuilds the design sections at x1, x1 + step, ... up to x2. 0 (list kept) when the step cannot
    // reach x2 from x1 (a zero step too, unless x1 equals x2) or when it would make more sections
    // than the x/L tolerance can tell apart (100001).
    int UpdateSectionList(double x1, double x2, double step);
    // The x/L that UpdateSectionList(x1, x2, step) lays sections at, in order, into `xs`; false
    // (xs empty) when it would refuse them. The command writer replays it to find a line that gives
    // an element's sections back.
    static bool SectionWalk(double x1, double x2, double step, std::vector<double>& xs);

    // Wind areas: two rows of five values, row 1 for wind along L, row 2 along N.
    void SetWindArea(const double values[10]);
    void AddWindArea(const double values[10]);
    void GetWindArea(double out[2][5]) const { CalcWindArea(out); }
    void CalcWindArea(double out[2][5]) const;

    // Sums over the stored axial records; CalcAxialForce also caches the sum as the axial force.
    double CalcAxialForce();
    double CalcMLMoment() const;
    double CalcMNMoment() const;

    // --- geometry ----------------------------------------------------------------------------------
    // |node 2 - node 1| when both node pointers are set; otherwise unchanged.
    void CalcElementLength();
    // Length and local axes; 0 when a node pointer is missing or the axes cannot be built.
    int CalcElementProp(CStructure* structure);
    // Builds the local axes into the transformation matrix; 1 on success, 0 on failure.
    int MakeTransMatrix(CStructure* structure);
    // Point at x/L on the element axis; out unchanged when a node pointer is missing.
    void GetElemCoord(double xOverL, double out[3]) const;
    int CalcCoordAndDirByXoverL(double xOverL, double point[3], double mDir[3], double lDir[3]) const;
    // The reference line and pair of stations the element's cross-section is taken from; 1, or 0 for
    // a temporary element or an unresolved node. Outputs may be null.
    int FindReflineConnection(CStructure* structure, int* refLineNo, double* station1, double* station2,
                              int* hasSection = nullptr);
    // Rebuilds the three temporary sections (end 1, mid, end 2) and places them in global coordinates.
    void CreateTempSections(CStructure* structure);
    // Places the existing temporary sections with their centre of gravity on the element axis.
    void CalcSectionCoord();
    void DeleteTempSections();
    int GetRefLineNo() const;
    int GetNode1RefLineNo() const;
    int GetNode2RefLineNo() const;
    double GetNode1StationNo() const;
    double GetNode2StationNo() const;
    // Wind speed (m/s) of a static wind load (types 10, 60, 61) at x/L along the element; 0 for
    // other load types, a missing load or node, or an unknown terrain category.
    double CalcWindSpeed(double xOverL, const CLoad* load) const;
    // Mid-span displacement of an eigenmode of the model between the element's two nodes; 1 when
    // the model has it, 0 without a model or without the mode's node records.
    int CalcModeDisplAverage(CModel* model, int modeNo, CDisplace* out) const;

    // --- analysis ----------------------------------------------------------------------------------
    // Prepares the element for one analysis: length and local axes, section parameters and the
    // global stiffness matrix, which stay cached (GetUpdated() == 1) until the next Update. 1 when
    // ready; 0 with the reason in messages (replacing its text) when given.
    int Update(CStructure* structure, int analysisType, int geometric, std::string* messages = nullptr);
    // Asks the processor to bring the element's own memory that Update reads and writes into the
    // cache, for a pass that updates the elements one after the other to call a few elements
    // ahead: such a pass otherwise waits on memory most of its time. Changes nothing.
    void PrefetchForUpdate() const;
    // The global stiffness matrix of the last Update, or null while the element is not updated.
    const vx::beam::Matrix12* GetStiffMatrix() const { return m_Updated ? &m_StiffMatrix : nullptr; }
    // Condenses a local 12-vector (fixed-end forces) with the releases exactly as the matrix of the
    // last Update was condensed; 0 (vector unchanged) while the element is not updated.
    int CondenseVector(double v[12]) const;

    // Section parameters in the cache's order: A (m2), I_L, I_M (torsion), I_N (m4; for a spring
    // section the spring stiffnesses KL, KM, KN), E (MPa), Poisson's ratio, axial force (kN); h0
    // (effective thickness in mm), RH and fck (MPa) only when all three outputs are given. From
    // the cache when updated, else from the element's own key section (one on no reference line)
    // or from the key sections of its reference line at its two stations (means of the two). 1, or
    // 0 when no section can be found.
    int CalcElementSectParam(CStructure* structure, double* A, double* IL, double* IM, double* IN, double* E,
                             double* poisson, double* axial, double* h0 = nullptr, double* RH = nullptr,
                             double* fck = nullptr);
    // Cross-section area (m2) at x/L, or -1.0 when the element has no section there.
    double FindSectionArea(CStructure* structure, double xOverL) const;
    // Young's modulus (MPa) and Poisson's ratio of the element's section; 0.0 when none is found.
    double FindYoungsModulus(CStructure* structure) const;
    double FindPoisson(CStructure* structure) const;

    // Global 12 x 12 stiffness: elastic terms, second-order terms of the axial force when
    // geometric is 1, creep-reduced modulus for analysis type 3, releases condensed (also in v,
    // which stays local and may be null); springs for types 2, 3, 4. 1, or 0 (K not written) when
    // the section parameters cannot be found, the element has no length or its type is unknown.
    int MakeStiffMatrix(CStructure* structure, vx::beam::Matrix12 K, double v[12], int analysisType, int geometric);
    // Buckling: the elastic matrix without geometric terms (flag unused), the geometric matrix of
    // the summed axial force, and the geometric matrix of the summed end moments (lateral).
    int BMakeStiffMatrix0(CStructure* structure, vx::beam::Matrix12 K, double v[12], int analysisType, int flag);
    int BMakeStiffMatrix1(CStructure* structure, vx::beam::Matrix12 K, double v[12]);
    int LMakeStiffMatrix1(CStructure* structure, vx::beam::Matrix12 K, double v[12]);

    // --- loads, end forces, lumped masses and creep -----------------------------------------------
    // Element loads. Local fixed-end forces are the forces the restraints exert on the fully fixed
    // element (a load in +N gives negative end shears). Modes: 1 local, condensed for the releases;
    // 2 as 1, then in global axes; 3 the load's contribution at x/L to the section forces (local,
    // not condensed; minus the resultant and minus the moment about the section of the load between
    // node 1 and the section). Fixed-end forces are asked for with x/L = -1000. Analysis type 3
    // (creep) takes only the element's creep loads (type 50). 1, or 0 for a load type that is not
    // handled or whose data are missing (f then holds what was added before).
    int FixedEndForces(CStructure* structure, const CLoad* load, double f[12], double xOverL, int mode,
                       int analysisType);
    // One load type with its six-component intensity q (force per length L, M, N, then the increase
    // along the loaded length or moments, by type): fixed-end forces for x <= 0, the section
    // contribution at distance x (m) from node 1 for x > 0. Adds to f for types 9 and 15 and the
    // linear loads, writes the named entries otherwise; f must be zeroed by the caller.
    int FixType(CStructure* structure, int type, double d1, double d2, double d3, double d4, const double q[6],
                double f[12], double x) const;
    // Force (FL, FM, FN) and moment (ML, MM, MN) at distance a from node 1 (a beyond L taken as L):
    // fixed-end forces (x <= 0, returns 0) or the section contribution at x (returns 1; nothing
    // when action is 1). f is overwritten.
    int PointLoad(const double load[6], double a, double f[12], double x, int action) const;
    // Lumped masses of one mass object onto the twelve end degrees of freedom (t or t m2); 1.
    int FixedEndMass(CStructure* structure, const CMass* mass, double m[12], int unused1 = 0, int unused2 = 0);
    // Node-1 end forces from the twelve global end displacements: K u in global axes for mode 1;
    // otherwise in local axes plus the local fixed-end forces of the load case's loads on the
    // element. The matrix of the last Update serves when the element is updated. Always 1.
    int CalcEndForces(CStructure* structure, int analysisType, CLoadcase* loadcase, int mode, const double u[12],
                      double out[6]);
    // As CalcEndForces without load terms (the load case is not read).
    int BCalcEndForces(CStructure* structure, int analysisType, CLoadcase* loadcase, int mode, const double u[12],
                       double out[6]);
    // Creep between t1 and t2 (days) for loading at t0 from the section's creep coefficients: 1, or
    // 0 (phi unchanged) when the element's reference line cannot be found.
    int CalcPartialCreep(CStructure* structure, double* phi, double t0, double t1, double t2);
    // Notional size (mm), RH (%) and fck (MPa) of the element's section; 1, or -1 without section.
    int CalcCreepParam(CStructure* structure, double* h0, double* RH, double* fck);
    // Creep restraint forces (local) of the element under the sustained section forces of creep
    // combination comb, with partial creep phi: end forces for x <= 0; for x > 0 nothing between the
    // ends (the first six are 0). 1, or 0 without section parameters, combination or design sections.
    int FixCreep(CStructure* structure, int comb, double phi, const double unused[6], double f[12], double x);

    // --- drawing in the frame view (views/ElementDraw.cpp, ElementDiagram.cpp, ElementSurface.cpp)
    // Settings may be null: the frame's own are read. Drawing changes no model data and restores
    // the device context, except the text alignment the diagram labels set.
    // The whole element: line, numbers, master-slave links, releases, local axes, design-section
    // ticks, masses, wind factor, displaced shapes and section-force diagrams. largestArea is the
    // largest outer section area of the frame (CFrame::SetKeySectColorCode).
    void DrawMe(vx::CDC* dc, CFrameDrawAtt* att, CFrame* frame, double largestArea);
    void DrawJoints(vx::CDC* dc, CFrameDrawAtt* att, CFrame* frame);
    void DrawLocalAxis(vx::CDC* dc, CFrameDrawAtt* att, CFrame* frame);
    void DrawDesignSections(vx::CDC* dc, CFrameDrawAtt* att, CFrame* frame, int lineWidth);
    void DrawMass(vx::CDC* dc, CFrameDrawAtt* att, CFrame* frame);
    void DrawWindFact(vx::CDC* dc, CFrameDrawAtt* att, CFrame* frame);
    void DrawDisplacements(vx::CDC* dc, CFrameDrawAtt* att, CFrame* frame);
    // Section-force diagrams of the plotted results along the design sections, components 0..5
    // PL, PM, PN, ML, MM, MN as the settings select them.
    void DrawSectionForces(vx::CDC* dc, CFrameDrawAtt* att, CFrame* frame);
    // The label of one extreme (maximum, or minimum when minimum is non-zero) of a component at the
    // design section with the 0-based index; running numbers above 0 are appended.
    void DrawSecForValue(vx::CDC* dc, CFrameDrawAtt* att, CFrame* frame, int loadComb, int sectIndex, int component,
                         int minimum, int runningNo, double textHeight);
    // Design-result diagrams of the plotted results along the design sections, components 0..3
    // as the settings select them, red where a piece reaches the utilisation limit, else green.
    void DrawSectionDesRes(vx::CDC* dc, CFrameDrawAtt* att, CFrame* frame);
    // The label of the maximum of a design result (nothing for a minimum) at the design section with
    // the 0-based index; running numbers above 0 are appended.
    void DrawDesResValue(vx::CDC* dc, CFrameDrawAtt* att, CFrame* frame, int loadComb, int sectIndex, int component,
                         int minimum, int runningNo, double textHeight);
    // Reinforcement drawing on the element: nothing yet.
    void DrawRebar(vx::CDC* dc, CFrameDrawAtt* att, CFrame* frame) const;
    // One piece of the diagram of a reinforcement group of the element's key section: code 11 or
    // 21 the reinforcement type number ("Rt = "), 12 or 22 the same ordinate labelled as an area
    // ("As = ", mm2); the tens digit is the group number. Nothing draws it in the frame view.
    void DrawReinfDiagram(vx::CDC* dc, CFrameDrawAtt* att, CFrame* frame, CDesignSection* section, CDesignSection* next,
                          const double node1[3], const double node2[3], const double dir[3], double scale, int code,
                          int first, double textHeight);
    // Ordinate direction of a component: 0 -L; 1, 2, 3 -N; 4 +N; 5 +L; out unchanged otherwise.
    void FindSecForDirCos(int component, double out[3]) const;
    // The element's faces for the shaded view, handed to CFrame::AddSurface.
    void CalcSurfaces(CFrame* frame, CFrameDrawAtt* att);

private:
    int m_No = 0;
    CListHook m_ListHook;  // set by the list that holds the element
    int m_Type = 1;
    int m_LocAxisCode = 4;
    double m_Alpha = kDefaultAlpha;
    int m_NDirCode = 0;
    int m_NodeNo[3] = {0, 0, 0};
    int m_SectionNo = 0;
    std::unique_ptr<CKeySection> m_SectionMid;
    std::unique_ptr<CKeySection> m_SectionEnd1;
    std::unique_ptr<CKeySection> m_SectionEnd2;
    double m_Joint[2] = {0.0, 0.0};
    double m_BucklingData[2][3] = {{0.0, 0.0, 0.0}, {0.0, 0.0, 0.0}};
    double m_BucklingLength[4] = {0.0, 0.0, 0.0, 0.0};
    int m_Visible = 1;
    double m_Length = 0.0;
    double m_BL = 0.0;
    double m_Birth = 0.0;
    double m_PartCreep = 0.0;
    int m_Updated = 0;
    // One piece of a section-force diagram, from this design section to the next (null at the last).
    void DrawDiagram(vx::CDC* dc, CFrameDrawAtt* att, CFrame* frame, CDesignSection* section, CDesignSection* next,
                     const double node1[3], const double node2[3], const double dir[3], double scale, int component,
                     int first, double textHeight);
    // One piece of a design-result diagram; `unused` is not read.
    void DrawDesResDiagram(vx::CDC* dc, CFrameDrawAtt* att, CFrame* frame, CDesignSection* section,
                           CDesignSection* next, const double node1[3], const double node2[3], const double dir[3],
                           double scale, int component, int unused, int first, double textHeight);
    // Local stiffness before transformation, for the given section values; geometric adds the
    // terms of values[SP_AXIAL]. The spring matrix is mirrored when mirrorSpring. 0 for an unknown
    // type or a beam without length.
    int LocalStiffness(const double values[SP_COUNT], int analysisType, bool geometric, bool mirrorSpring,
                       vx::beam::Matrix12 k) const;
    int SectionValues(CStructure* structure, double out[SP_COUNT], bool creepData);

    double m_TransMatrix[3][3] = {};
    double m_SectParam[SP_COUNT] = {};
    CMember* m_Member = nullptr;                             // not owned
    CNode* m_Node[3] = {nullptr, nullptr, nullptr};           // not owned
    CKeySection* m_Section = nullptr;                         // not owned
    CDesignSectionList m_DesignSections;
    CMassList m_Masses;
    CAxialList m_Axials;
    CWindAreaList m_WindAreas;
    // What Update writes follows what it reads, in one run of memory, and the transformation's
    // elimination factors, which most elements never use, come last: an analysis visits every
    // element once, its memory mostly out of the cache.
    double m_CondVector[12] = {};
    double m_StiffMatrix[12][12] = {};
    CBeamTransformation m_Transformation;  // axes and releases of the last Update
};
