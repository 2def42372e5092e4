#pragma once
// CFrame: the calculation frame, the working copy of a model (elements, nodes, load cases) that one
// analysis runs on and that the three-dimensional frame view draws, with the state of one run
// (analysis type and number, batch flag, status windows) and the frame's message output.
//
// The frame owns its lists (copies made by its constructors) and its own copy of the drawing
// attributes; it points at the structure it was made from, at the structure's result base and result
// store, and never changes the structure's own objects. Results and reordering stay in the copies.
// Messages go through DisplayMessage (a box unless in batch mode, always the project's error file);
// progress goes to the status windows the caller hands in. The frame never owns a window.
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "model/Analysis.h"
#include "model/Element.h"
#include "model/FrameDrawAtt.h"
#include "model/Loadcase.h"
#include "model/Node.h"
#include "model/Surface.h"
#include "platform/DrawDC.h"

class CCalcGroup;
class CFrameDrawAtt;
class CKeySection;
class CMemResBase;
class CModel;
class CStructure;
class CRunReport;
class CSelection;
class CTrafTrack;
class CTrafLoad;
class CTrafUnitResults;
class CVexaBase;
enum class SolverKind;
struct SolverFacts;
namespace vx { class CStaticText; }

// DisplayMessage types.
enum : int { MSG_QUESTION = 1, MSG_INFO = 2, MSG_WARNING = 3, MSG_ERROR = 4 };

// Keys of the coordinate ordering of the node list.
enum : int { SORT_BY_NUMBER = 0, SORT_BY_X = 1, SORT_BY_Y = 2, SORT_BY_Z = 3 };

// The attributes of the frame view that the frame forwards to its own attributes as Get/Set pairs
// of the same name: X(type, name). Keep the groups of the view settings.
// clang-format off
#define VX_FRAME_FORWARDED_ATTRIBUTES(X) \
    X(int, ShowLegend) X(double, Ratio) X(double, Scaling)                                     \
    X(double, GlobOrgX) X(double, GlobOrgY) X(double, GlobOrgZ) X(int, HidElem)                \
    X(double, ZoomOrgX) X(double, ZoomOrgY)                                                    \
    X(double, DrawExt) X(double, AdjustOrX) X(double, AdjustOrY)                               \
    X(double, HorSizeFac) X(double, VertSizeFac) X(double, ZoomSizeFac)                        \
    X(int, ShowNodeNo) X(int, ZoomNodeNo) X(double, NodeNoFac)                                 \
    X(int, ShowElemNo) X(int, ZoomElemNo) X(double, ElemNoFac)                                 \
    X(int, ShowRefLines) X(int, ShowRefLineNo) X(int, ZoomRefLineNo) X(double, RefLineNoFac)   \
    X(int, ShowRefLineAxis) X(int, ShowRefLineAxisNo) X(int, ZoomRefLineAxisNo)                \
    X(double, RefLineAxisNoFac)                                                                \
    X(int, ShowBoundCond) X(int, ZoomBoundCond) X(double, BoundCondFac)                        \
    X(int, ShowLocalAxis) X(int, ZoomLocalAxis) X(double, LocalAxisFac)                        \
    X(int, ShowDesSect) X(int, ZoomDesSect) X(double, DesSectFac)                              \
    X(int, ShowGlobAxis) X(double, GlobAxisFac)                                                \
    X(int, ShowGeomSect) X(int, GeomSectNum) X(int, GeomSectColor) X(int, GeomSectScaling)     \
    X(int, GeomSectLegend) X(int, ZoomGeomSectNum) X(double, GeomSectFac)                      \
    X(int, ShowDispl) X(int, ZoomDispl) X(double, DisplFac) X(double, DisplPlotFac)            \
    X(int, DisplSpec)                                                                          \
    X(int, ShowJoints) X(int, ZoomJoints) X(double, JointsFac)                                 \
    X(int, ShowLoad) X(int, ZoomLoad) X(int, LoadNumber) X(int, LoadValue) X(int, LoadScale)   \
    X(double, LoadTextFac) X(double, LoadValueFac)                                             \
    X(int, ShowSecFor) X(int, ZoomSecFor) X(double, SecForValFac) X(double, SecForFac)         \
    X(int, SecForSpec) X(int, SecForValSpec)                                                   \
    X(int, OrderedPlotType)
// clang-format on
#define VX_FRAME_FORWARD(type, name)                                                                                   \
    type Get##name() const { return m_Att->Get##name(); }                                                              \
    void Set##name(type value) { m_Att->Set##name(value); }

class CSegment;
class COptiNode;
using CSegmentList = std::vector<std::unique_ptr<CSegment>>;
using COptiNodeList = std::vector<std::unique_ptr<COptiNode>>;

class CFrame {
public:
    // A frame of the whole structure (may be null: an empty frame for the view); its own
    // attributes are a copy of those given, or defaults. Elements with a number of 0 or below (the
    // temporary ones) stay out; every node and load case is copied, in list order.
    CFrame(CStructure* structure, CFrameDrawAtt* att);
    // A frame of one calculation model and one calculation group (or none): the model's expansion
    // gives the elements and nodes, the group's expansion the load cases (without a group: every
    // load case of the structure); the analysis type is the group's, 1 without one.
    CFrame(CModel* model, CCalcGroup* group, CStructure* structure, CFrameDrawAtt* att);
    // Deep copy of every list (all elements, whatever their number); no traffic store; animation
    // reset.
    CFrame(const CFrame& other);
    CFrame& operator=(const CFrame&) = delete;
    // Empties the element, node and load-case lists from their tails, then the attributes. The
    // traffic store is not the frame's to delete.
    virtual ~CFrame();

    // --- plain fields
    const std::string& GetName() const { return m_Name; }
    void SetName(const std::string& name) { m_Name = name; }
    // A null text empties the name.
    void SetName(const char* name) { m_Name = name ? name : ""; }
    CStructure* GetStructurePtr() const { return m_Structure; }
    void SetStructurePtr(CStructure* s) { m_Structure = s; }
    int GetModelNo() const { return m_ModelNo; }
    void SetModelNo(int no);
    int GetAnType() const { return m_AnType; }
    void SetAnType(int type) { m_AnType = type; }
    int GetStructureNo() const { return m_StructureNo; }
    int GetCalcGroupNo() const { return m_CalcGroupNo; }
    int GetAnalysisNo() const { return m_AnalysisNo; }
    void SetAnalysisNo(int no) { m_AnalysisNo = no; }
    double GetYoungsModulus() const { return m_YoungsModulus; }  // MPa
    void SetYoungsModulus(double e) { m_YoungsModulus = e; }
    double GetPoisson() const { return m_Poisson; }
    void SetPoisson(double nu) { m_Poisson = nu; }
    CVexaBase* GetDatabasePtr() const { return m_ResBase; }
    void SetDatabasePtr(CVexaBase* base) { m_ResBase = base; }
    // Installs a result database binding and hands back the previous one.
    CVexaBase* SetResBase(CVexaBase* base);
    CMemResBase* GetMemResBasePtr() const { return m_MemResBase; }
    void SetMemResBasePtr(CMemResBase* store) { m_MemResBase = store; }
    double GetAnimateFac() const { return m_AnimateFac; }
    void SetAnimateFac(double f) { m_AnimateFac = f; }
    int GetAnimateStep() const { return m_AnimateStep; }
    void SetAnimateStep(int step) { m_AnimateStep = step; }
    // 1: no message boxes (the messages still reach the error file).
    int GetBatch() const { return m_Batch; }
    void SetBatch(int batch) { m_Batch = batch; }

    CElementList* GetElementList() { return &m_Elements; }
    CNodeList* GetNodeList() { return &m_Nodes; }
    CLoadcaseList* GetLoadcaseList() { return &m_Loadcases; }
    // Put the given list in place of the held one and hand the held one back, objects and all (a
    // traffic run lends the frame its unit load cases this way and takes them back).
    CElementList SetElementList(CElementList list);
    CNodeList SetNodeList(CNodeList list);
    CLoadcaseList SetLoadcaseList(CLoadcaseList list);
    // Look-ups by number in the frame's own lists, the first from the head; null when missing.
    CNode* GetNodePtr(int no) const;
    CElement* GetElementPtr(int no) const;
    CLoadcase* GetLoadcasePtr(int no) const;
    // The key section of reference line 0 whose station, truncated, is the number; null below 1.
    CKeySection* GetKeySectionPtr(int no) const;
    // Relinks the frame's copies by number: element nodes 1 to 3 and key section, element lengths,
    // mass and load element pointers (the argument is not used).
    void UpdatePointers(int unused = 0);

    // --- progress and messages
    // The first window receives the status texts; either may be null (null detaches).
    void SetStatusWnd(vx::CStaticText* status, vx::CStaticText* second);
    vx::CStaticText* GetStatusWnd() const { return m_StatusWnd[0]; }
    vx::CStaticText* GetSecondStatusWnd() const { return m_StatusWnd[1]; }
    const std::string& GetStatusText() const { return m_StatusText; }
    void SetStatusText(const std::string& text) { m_StatusText = text; }
    // The first status window shows the status text followed by the extra text (may be null);
    // nothing happens without a window.
    void Status(const std::string* extra);
    // The same with the progress prefix and the second (progress) window.
    const std::string& GetProgressText() const { return m_ProgressText; }
    void SetProgressText(const std::string& text) { m_ProgressText = text; }
    void Progress(const std::string* extra);
    // 1 when any load case of the frame is external, else 0.
    int IsExternalLoadcases() const;
    // The temporary sections of the element, or of every element of the frame for null.
    void CreateTempSections(CElement* element);
    // Message of a type (MSG_QUESTION to MSG_ERROR) made of the text of a string id (none for 0)
    // and an extra text (may be null): a box unless in batch mode, and always the caption followed
    // by the text in the project's error file. Other types show and record nothing.
    // During a run the error-file text goes through the run's report.
    void DisplayMessage(int type, int stringId, const std::string* extra) const;
    // Replaces the file `name` beside the project's document by `text` (a table the analysis
    // leaves for the engineer). False, and nothing written, without a project document or when
    // `name` is no plain file name; `why` then says so.
    bool OnSendToFile(const std::string& text, const std::string& name, std::string* why = nullptr) const;
    // The run report of the run under way (not owned; null outside a run): the frame's messages
    // and the combination server's status go through it.
    void SetReport(CRunReport* report) { m_Report = report; }
    CRunReport* GetReport() const { return m_Report; }
    // A solver's outcome shown as its message (the table of analysis/SolverMessages.h); returns
    // the text shown, empty for an outcome without a message.
    std::string SolverMessage(SolverKind solver, int outcome, const SolverFacts& facts) const;
    // 1 when flag != 0 and a >= b, or flag == 0 and a <= b.
    static int LE(int flag, int a, int b);
    // 1 when the frame can be analysed; otherwise 0 with the reasons in the texts (both are emptied
    // first). Every check runs; a missing eigenfrequency is a warning that keeps the result.
    int IsModelComplete(std::string* errors, std::string* warnings);
    // Before a creep analysis: the frame must hold exactly one load case (more is an error line);
    // each creep load sets its element's partial creep (computed from its ages when all three are
    // positive, a failure being a warning line); the creep combination of the last load must exist,
    // and each of its load cases without results gives a warning line. 1 when the run can go on.
    int PrepareCreepAnalysis(std::string* errors, std::string* warnings);

    // --- node ordering for a small band width
    // Flag != 0: keeps the last of the X, Y and Z orders whose band width beats the order at entry,
    // or node-number order when none does. Flag 0: node-number order. Always 1.
    int FindOptimalNodeSort(int flag);
    // Stable reordering of the node list by SORT_BY_NUMBER, _X, _Y or _Z (equal keys keep their
    // order). Always 1.
    int SortNodesByCoord(int key);
    // Band width of the present node order, measured from the equation numbers of the element ends
    // as the assembly numbers them; -1 when the frame has no active node or no element.
    int CalcBandWidth() const;
    // Equation numbering of the present node order: one row of six per active node, in list order;
    // an ordinary node gets six new numbers (held degrees of freedom too), a slave node's row holds
    // its own (negative) codes. Returns 1 with the equation count.
    int PrepareSystemInput(std::vector<int>* table, int* equationCount) const;
    // Puts the node list into the order of the numbers; named nodes first in the order given,
    // nodes not named after them in their present order; unknown numbers are skipped.
    void SortNodes(const std::vector<int>& numbers);
    // Ascending centre coordinate: X for axis 1, Y for axis 2, Z otherwise.
    static void SortSegments(CSegmentList* segments, int axis);
    // Moves the nodes of the chains to the head of the list, from the last segment to the first.
    static void SortNodesFromSegments(COptiNodeList* nodes, CSegmentList* segments);

    // --- static solution (analysis/FrameAssembly.cpp, FrameSolve.cpp, FrameReactions.cpp)
    // The linear solution of analysis types 1 (static), 2 (traffic unit loads) and 3 (creep), and
    // the mass vector of type 4 before the eigenvalue solver: nodes ordered, equations numbered,
    // element records with supports and rigid links, load columns, band assembly and solution, the
    // displacements stored in the target store (the traffic store for type 2, the structure's
    // otherwise). 1 when the displacements are stored; 0 with the reason through DisplayMessage.
    // The run statistics reach the frame's analysis (or the structure) whatever the result.
    int RunSystemAnalysis(vx::CStaticText* status);
    struct StaticSystem;  // one run's numbering, element records and band system (FrameStatic.h)
    // Support reactions (1e20 times the displacement of every held degree of freedom) of every load
    // case that is not external, and their sums per load case (types 1 and 2). 1 when done.
    int CalcReactionForces();
    // Whether every static load case the last run solved can be vouched for (analysis/
    // FrameEquilibrium.cpp): the residual of the assembled system is within its tolerance, and the
    // loads of the load column are carried by the elements and the supports: no part of them
    // went into a degree of freedom that only the zero-diagonal rule held (a torque on a member
    // without torsional stiffness). 1 when every case passes; else 0 with an error naming the
    // load case (for an unbalanced one, with its applied loads and support reactions).
    int CheckEquilibrium(std::string* errors);
    // Section forces at every design section of every element for every load case that is not
    // external; the wind and earthquake types combine their modes by the root of the sum of
    // squares. 1 when done.
    int CalcSectionForces();
    // The six values of the last run's statistics: equation count, band width, block count, block
    // size, load-case count (then five zeros).
    void GetLastRunStatistics(int stats[10]) const;
    // Wall-clock seconds of each phase of the last RunSystemAnalysis, for benchmarks (nothing shows
    // them): numbering, element pass, load vectors, assembly, factorisation, solves, storing the
    // displacements. A phase the run did not reach keeps 0.
    enum RunPhase : int {
        kRunNumbering,
        kRunElementPass,
        kRunLoadVectors,
        kRunAssembly,
        kRunFactorisation,
        kRunSolves,
        kRunStoring,
        kRunPhaseCount
    };
    double GetLastRunSeconds(int phase) const;
    // The band system the static solution factors (numbering, element pass with supports and rigid
    // links, assembly with the diagonal rule), without loads: rows of `bandWidth` values, row i
    // holding K(i, i + c) at i * bandWidth + c. For benchmarks and tests; the node order is restored.
    // 1 when built, 0 (with the run's message) when not.
    int AssembleBand(std::vector<double>* band, int* equations, int* bandWidth);

    // --- eigenvalue analysis (analysis/FrameEigen.cpp)
    // The lowest modeCount eigenfrequencies and mode shapes of the system that RunSystemAnalysis of
    // an eigenvalue frame has assembled (outside it: an error and 0). Frequencies go to the model's
    // eigen modes, shapes (largest component +1) to the result store. 1 when stored; on a failure
    // 0, an error naming the cause, and every mode 1..modeCount failed (status -1, frequency 0).
    int SolveDynamicAnalysis(int modeCount, int equationCount, int elementCount, int bandWidth, int blockCount,
                             int blockSize, vx::CStaticText* status);
    // Modal masses (t) of every eigen mode of the frame's model from the stored shapes and the
    // lumped element masses; held directions and failed modes count nothing.
    void CalcModalMass();
    // The frame's additional masses summed over its elements (number 1 or more, both end nodes
    // set): along X, Y, Z in t and about X, Y, Z in t*m2. Held directions count too: these are the
    // masses given, not the masses that move.
    void CalcSumMass(double* mx, double* my, double* mz, double* rx, double* ry, double* rz);
    // The errors and warnings of the last eigenvalue or buckling solution, as reported (warnings:
    // missing or unconverged modes, too few positive factors), each ending its line; empty when
    // there were none.
    const std::string& GetRunErrors() const { return m_RunErrors; }
    const std::string& GetRunWarnings() const { return m_RunWarnings; }
    // Figures of the last eigenvalue solution: iteration vectors, iterations, and the wall time of
    // the solution (Sturm check included) and of its one factorisation of K.
    struct EigenFigures {
        int q = 0;
        int iterations = 0;
        double solveSeconds = 0.0;
        double factorSeconds = 0.0;
    };
    const EigenFigures& GetEigenFigures() const { return m_EigenFigures; }

    // --- dynamic and stability solutions
    int BRunSystemAnalysis(vx::CStaticText* progress);

    // --- wind buffeting (analysis/FrameWind.cpp)
    // Peak node displacements, accelerations and one mode record per mode of every wind load case
    // of the frame (dynamic load of type 1), from the stored eigen modes of the frame's model, the
    // elements' wind areas and the load's wind spectrum; section forces are zeroed for
    // CalcSectionForces to combine. A mode the model lacks, a failed mode or one without mass is
    // left out with a warning, and so is a peak factor the formula cannot give (its fallback is
    // taken). 0 when the model does not exist or a load case has no usable mode (an error each);
    // otherwise 1 plus the number of modes left out. The window shows one status line per mode.
    int WindAnalysis(vx::CStaticText* progress);
    // The spectral moments m0, m2, m4, m6 of one mode's response.
    struct WindMoments {
        double m0 = 0.0, m2 = 0.0, m4 = 0.0, m6 = 0.0;
    };
    // The frequency integration of one mode of frequency f [Hz], total damping ratio zeta and
    // modal mass Mstar [kg]: forceSpectrum(n) is the modal force spectrum n*S(n) [N2] summed over
    // load terms and components at n [Hz]; it is integrated with |H|2/K over ln n by Simpson's
    // rule on six panels of 16 steps around f (102 frequencies).
    // forceSpectra(n, S) fills S with the spectrum at each of the frequencies n, asked once.
    using WindForceSpectra = std::function<void(const std::vector<double>& n, std::vector<double>* S)>;
    static WindMoments BEREGNY(double f, double zeta, double Mstar, const WindForceSpectra& forceSpectra);
    // The same with the spectrum asked one frequency at a time.
    static WindMoments BEREGNY(double f, double zeta, double Mstar, const std::function<double(double)>& forceSpectrum);
    // One element's wind data for one mode (FrameWind.cpp).
    struct WindElement;
    // The active elements of load term `term` (1..8) and turbulence component `component` (1 u,
    // 2 v, 3 w) for the wind direction theta [rad] and the component's spectrum nS [(m/s)2]: their
    // indices into `elements` and amplitudes sqrt(t2 nS) times the load term [N].
    static void QQMAT(int term, int component, double theta, double nS, const std::vector<WindElement>& elements,
                      std::vector<int>* active, std::vector<double>* amplitude);
    // The coherence data of one turbulence component: per element G(e) [s] (the element factor,
    // lambda = G n) and per pair H(i, j) [s] (count x count, row-major) of the elements that can
    // take part. slot[e] is element e's row in H, -1 for one without wind load; when slot is
    // empty, element e is row e.
    struct WindCoherence {
        int count = 0;
        std::vector<double> G;
        std::vector<double> H;
        std::vector<int> slot;
        int Row(int e) const { return slot.empty() ? e : slot[e]; }
    };
    // The modal force spectrum [N2] at n [Hz] of the active elements (indices into the coherence
    // data, in ascending order) with their amplitudes: each element's own part with its coherence
    // integral and the cross parts of every pair; never negative, always finite for finite input.
    static double CORR(double n, const WindCoherence& coherence, const std::vector<int>& active,
                       const std::vector<double>& amplitude);
    // The same at `panel` frequencies n[0..panel) at once, S[p] for n[p]; the amplitudes are
    // panel rows of active.size(), one per frequency. Each S[p] has the bits CORR gives at n[p].
    // `work` is scratch the caller keeps from call to call.
    static void CORR(const double* n, int panel, const WindCoherence& coherence, const std::vector<int>& active,
                     const double* amplitude, double* S, std::vector<double>* work);
    // The peak factor s + 0.5772/s, s = sqrt(2 ln(nu T)), of a process with the mean frequency nu
    // [Hz] over T = 600 s. At or below the rate where the formula has its minimum (nu T = 1.3346)
    // it rises without bound, and `fallback` is returned with *fellBack set.
    static double WindPeakFactor(double nu, double fallback, bool* fellBack);

    // --- response-spectrum earthquake analysis (analysis/FrameEarthquake.cpp)
    // Displacements, accelerations and one mode record per mode of every earthquake load case of
    // the frame, from the stored eigen modes of the frame's model; section forces are zeroed for
    // CalcSectionForces to combine. A mode the model lacks, a failed mode or one without mass is
    // left out with a warning. 0 when the model does not exist or a load case has no usable mode
    // or an impossible damping (an error each); otherwise 1 plus the number of modes left out.
    // The window is unused.
    int EarthquakeAnalysis(vx::CStaticText* progress);
    // The built-in pseudo-velocity spectrum [m/s] for a ground acceleration of 10 m/s2 at f [Hz];
    // always 1.
    static int EarthquakeSpectrum(double f, double* value);
    // The report of modal section forces, mode and force correlation of one dynamic load case at
    // one design section (index in the element's list) of one element, appended to `text`. 0 when
    // the frame has no load cases or the report cannot be written.
    int StartCalcDynSectionForces(int loadcaseNo, int elementNo, int sectionIndex, std::string* text);
    // The report itself; 1 when written, 0 when the frame has no load cases or elements, or the
    // load case, element or section does not exist.
    int CalcDynSectionForces(int loadcaseNo, int elementNo, int sectionIndex, std::string* text);
    // The correlation of two modes of frequencies fi, fj [Hz] and damping ratios xi, xj (fractions
    // of critical damping; a ratio below 1e-10 in magnitude counts as 1e-4).
    static double ModeCorrelation(double fi, double fj, double xi, double xj);

    // The lumped masses of each element end (t, tm2), counted only in the directions the end's node
    // does not hold; the same for every mode.
    struct EndMass {
        int node;
        double m[6];
    };
    std::vector<EndMass> LumpedEndMasses() const;

    // --- traffic (analysis/TrafEval.cpp)
    // The temporary store of a traffic analysis's unit-load results: made for the system analysis
    // of a traffic frame, read and released by the traffic evaluation; null otherwise.
    CMemResBase* GetTrafResBasePtr() const { return m_TrafResBase.get(); }
    // Makes a new empty store of type 2 for this frame (releasing the one held) and returns it.
    CMemResBase* MakeTrafResBase();
    void DeleteTrafResBase();
    // Evaluates the traffic load at every design section from the unit-load results in the traffic
    // store and writes the results T .. T + 11 to the structure's store; 1 on success, 0 with the
    // reason appended to `errors`. Releases the traffic store on every path.
    int CalcTrafSectForces(CTrafLoad* load, vx::CStaticText* status, std::string* errors = nullptr);
    // The same evaluation from unit-load results of any source (analysis/TrafUnitResults.h): the
    // results T .. T + 11 at every design section, and the support-reaction envelopes T .. T + 11
    // of every support node. 1 on success, 0 with the reason appended to `errors`.
    int EvaluateTrafLoad(CTrafLoad* load, vx::CStaticText* status, std::string* errors, CTrafUnitResults& unit);
    // The traffic load of a frame whose load-case list is its line's unit load cases, evaluated
    // from the frame's flexibility (analysis/TrafInfluence.cpp): the band factored once, no unit
    // load case solved or stored. 1 on success; 0 with the solver's messages (DisplayMessage) or the
    // evaluation's reason in `errors`. `solveSeconds`, when given, gets the processor seconds of
    // the assembly, the factorisation and the unit solutions.
    int EvaluateTrafLoadByInfluence(CTrafLoad* load, vx::CStaticText* status, std::string* errors,
                                    double* solveSeconds = nullptr);
    // x/L of design section `index` (0-based) of the frame's element; 0 when either is missing.
    int GetXoverLBySectIndex(int index, int elementNo, double* xOverL) const;

    // --- linear buckling (analysis/FrameBuckling.cpp)
    // BRunSystemAnalysis above: the buckling solution of a frame of type 7 (Euler) or 8 (lateral).
    // Buckling lengths of every element from the factors and shapes of the model's buckling modes:
    // the largest of the element length and what each mode gives, split by the direction of the
    // mode's moment at the element's governing design section. Type 7 sets the element's buckling
    // lengths, type 8 its lateral buckling lengths. 1; 0 when the frame has no elements.
    int BCalcBucklingLengths();
    int LCalcBucklingLengths();

    // --- own drawing attributes (never null) and the values forwarded to them
    CFrameDrawAtt* GetFrameDrawAtt() const { return m_Att.get(); }
    // Takes ownership and deletes the attributes held so far; null is refused.
    void SetFrameDrawAtt(CFrameDrawAtt* att);
    // The attributes of the frame view read and written through the frame: each Get/Set pair
    // forwards to the pair of the same name of the own attributes (VX_FRAME_FORWARDED_ATTRIBUTES).
    VX_FRAME_FORWARDED_ATTRIBUTES(VX_FRAME_FORWARD)
    void SetRotation(const double angles[3]) { m_Att->SetRotation(angles); }
    void GetRotation(double angles[3]) const { m_Att->GetRotation(angles); }
    void SetRotationMatrix(const double m[3][3]) { m_Att->SetRotationMatrix(m); }
    void GetRotationMatrix(double m[3][3]) const { m_Att->GetRotationMatrix(m); }
    void SetHorScroll(double amount, int relative) { m_Att->SetHorScroll(amount, relative); }
    void SetVertScroll(double amount, int relative) { m_Att->SetVertScroll(amount, relative); }
    double GetHorScroll() const { return m_Att->GetHorScroll(); }
    double GetVertScroll() const { return m_Att->GetVertScroll(); }
    void SetSecForType(int index, int value) { m_Att->SetSecForType(index, value); }
    int GetSecForTypeAtIndex(int index) const { return m_Att->GetSecForTypeAtIndex(index); }
    void GetSecForType(int values[12]) const { m_Att->GetSecForType(values); }
    double GetMaxLoad(int loadType) const { return m_Att->GetMaxLoad(loadType); }
    void SetMaxLoad(int loadType, double value) { m_Att->SetMaxLoad(loadType, value); }
    void GetMaxLoadTabl(double values[4]) const { m_Att->GetMaxLoadTabl(values); }
    CFrameDrawAtt::DisplInfoList* GetDisplInfoList() const { return m_Att->GetDisplInfoList(); }
    // The plot lists of the own attributes.
    CFrameDrawAtt::DrawInfoList* GetLoadsToPlotList() const { return m_Att->GetLoadsToPlotList(); }
    void EmptyLoadsToPlotList() { m_Att->EmptyLoadsToPlotList(); }
    void AddLoadsToPlotList(int loadcaseNo) { m_Att->AddLoadToPlot(loadcaseNo); }
    CFrameDrawAtt::PlotInfoList* GetRefLinesToPlotList() const { return m_Att->GetRefLinesToPlotList(); }
    void EmptyRefLinesToPlotList() { m_Att->EmptyRefLinesToPlotList(); }
    CFrameDrawAtt::DrawInfoList* GetLCombResToPlotList() const { return m_Att->GetLCombResToPlotList(); }
    void EmptyLCombResToPlotList() { m_Att->EmptyLCombResToPlotList(); }
    void AddLCombResToPlotList(int no) { m_Att->AddLCombResToPlot(no); }
    int ResultsToPlot(int no) const { return m_Att->ResultsToPlot(no); }
    void EmptySecForInfoList() { m_Att->EmptySecForInfoList(); }
    void AddSecForInfoListObject(std::unique_ptr<CSecForInfo> info) { m_Att->AddSecForInfoListObject(std::move(info)); }
    void EmptyDisplInfoList() { m_Att->EmptyDisplInfoList(); }

    // --- view transform
    // Builds the rotation matrix from the angles of the given attributes (null: the own) and stores
    // it in the own attributes.
    void MakeRotationMatrix(CFrameDrawAtt* att);
    // Local system of the line p1-p2 with p3 giving the second direction; identity when degenerate.
    static void CalcGenRotMatrix(const double p1[3], const double p2[3], const double p3[3], double out[3][3]);
    // Global point to its components along the rotated axes, in place.
    void CalcRotCoord(double p[3]) const;
    // Global point to view coordinates (horizontal, vertical, depth) in logical units, in place.
    void CalcRotViewCoord(double p[3]) const;
    // atan2 of the view direction from p1 to p2 (radians); the inputs are not changed.
    double CalcViewDirection(const double p1[3], const double p2[3]) const;
    // The cosine of the angle between two vectors; 1.0 when either is shorter than 1e-5.
    static double DirCos(const double a[3], const double b[3]);
    // The point p, in place, turned about the origin o into (horizontal, vertical, depth) of the
    // view, each carrying the component of o it maps to: (R1.r + o.x, R2.r + o.y, R0.r + o.z).
    void CalcRotGlobCoordSyst(const double o[3], double p[3]) const;
    // Orders the element list ascending: mode 0 by number (numbers 0 and below in front, in reverse
    // list order), any other mode by the mean view depth of the end nodes (hidden-line drawing).
    // Equal keys end in reverse list order. In depth mode an element without both end nodes leaves
    // the order as it was.
    void SortElements(int mode);

    // --- drawing
    // The ten drawing colours, colour 1 to 10 in entries 0 to 9.
    static void CreateTenColors(vx::COLORREF colors[10]);
    // Arrow with its head at the tip (first point) and its shaft to the tail, both given in global
    // coordinates and overwritten with the view coordinates drawn (times ratio and scaling).
    // Types: 1 plain, 2 hollow shaft, 3 two heads, 4 and 9 no head, 5 no shaft, 6 neither;
    // 10 added draws a filled dot at the tail. The pen and brush are the caller's.
    void DrawArrow(vx::CDC* dc, CFrameDrawAtt* att, int type, double* tip, double* tail);

    // --- placing the model in the drawing rectangle and the axis triad (views/FrameFit.cpp)
    // The global origin: the centre of the nodes' bounding box; without nodes that of the
    // reference lines to plot that exist; (0, 0, 0) when neither gives a point.
    void CalcGlobOrigo();
    // View coordinates of every node, visible or not, then the faces (settings null: own).
    void CalcViewCoord(CFrameDrawAtt* att);
    // The model's extent in view coordinates: width, height and centre; a degenerate extent takes
    // the other one, 1.0 when both are.
    void CalcDrawCoord(double* width, double* height, double* centreX, double* centreY);
    // Fits the model into 80 % of the rectangle less the legend and applies a zoom window (the
    // own scaling and zoom origin compound); sets ratio, drawing extent and the window-origin
    // adjustment. A zoom window without width or height is ignored.
    void CalcDrawingParam(CFrameDrawAtt* att, vx::CRect* rect, int zoom, vx::CRect* zoomRect, int legendWidth);
    // The axis triad near the lower left corner of the rectangle, turned with the view.
    void DrawGlobCoordSyst(vx::CDC* dc, CFrameDrawAtt* att, vx::CRect* rect);
    // Fills the ten legend flags (settings null: own; none at all: 0, flags untouched); 1 when any
    // is set, in styles 20 and 21 also when the settings show a legend.
    int LegendsToPlot(CFrameDrawAtt* att, int* const flags);
    // The width the legend takes at the rectangle's right edge: 0.32 of the width at most,
    // 570 units on a screen and 500 on other devices, times the map-mode factor.
    static int CalcLegendWidth(vx::CDC* dc, CFrameDrawAtt* att, const vx::CRect* rect);

    // --- the frame drawing (views/FrameDraw.cpp)
    // 1 when the frame has something to draw with these settings (not null): in styles 20 and
    // 21 reference lines of the structure (or, without any, nodes); otherwise nodes or reference
    // lines to plot.
    int AnythingToPlot(CFrameDrawAtt* att);
    // Paints the frame into the rectangle (logical units, y up) with the settings (null: the
    // frame's own): fit, view coordinates, the layers of reference lines, road profiles,
    // elements, nodes, tendons, key sections, faces, loads and result values inside clip bands 2
    // units within the rectangle, the axis triad, then the legend. Settings passed by the caller
    // ignore the zoom, load the results they name for this paint and let the displacements and
    // section forces go after it. The device's pen, font, brush and text colour are put back.
    void DrawMe(vx::CDC* dc, CFrameDrawAtt* att, vx::CRect* rect, int zoom, vx::CRect* zoomRect);
    // One paint's step of an animation of the displacements: with the own settings' Animate on,
    // the step advances and the factor is cos(step * 2 pi / 20) until the 100th step switches the
    // animation off (the factor stays); with it off the factor is 1.
    void Animate();

    // --- result values and loads of the frame drawing (views/FrameValues.cpp); settings null:
    // the own. The extreme lists read are always the frame's own.
    // Labels at the largest displacements: the summary (`GetDisplSpec` 1), each curve's (2) or
    // every displacement of every visible node (3).
    void DrawDisplValues(vx::CDC* dc, CFrameDrawAtt* att);
    // Labels at the extreme section forces of the chosen components: the summary (value setting 1)
    // or each curve's with its running number (2, individual curves only).
    void DrawSectionForces(vx::CDC* dc, CFrameDrawAtt* att);
    // The same for the design results (maxima only: the elements write no minimum).
    void DrawDesResValue(vx::CDC* dc, CFrameDrawAtt* att);
    // The loads of every load case to plot, with outlined arrow heads.
    void DrawLoads(vx::CDC* dc, CFrameDrawAtt* att);

    // --- legends (views/FrameLegend.cpp): drawing rectangle in logical units (y up) and the
    // legend width W at its right edge; settings null: the own.
    // Up to seven sections stacked in bands: geometric sections, displacements, section forces,
    // traffic position, eigen modes, buckling modes, design results.
    void DrawLegend(vx::CDC* dc, CFrameDrawAtt* att, vx::CRect* rect, int legendWidth);
    // The title block of styles 20 and 21: project, system, plotted numbers, the largest
    // displacement and the section-force envelope.
    void DrawMiksLegend(vx::CDC* dc, CFrameDrawAtt* att, vx::CRect* rect, int legendWidth);

    // --- visibility and the layers of the frame drawing (views/FrameLayers.cpp)
    // Every node and element of the frame and of the structure gets the flag.
    void MakeAllVisible(int flag);
    // Shows the nodes (mode 1) or the elements by their midpoints (mode 2) inside a rectangle
    // given in device units (converted in place to view units), hiding everything first unless
    // add is set; then makes the flags agree in that mode. Frame and structure alike.
    void FindVisibleElements(vx::CDC* dc, int add, int mode, vx::CRect* rect);
    // Modes 1 and 3: a hidden element shows exactly when both end nodes do; modes 2 and 3: a
    // visible element shows its nodes. The frame's elements first, then the structure's.
    void MakeConsistentVisibility(int mode);
    // The layers (settings null: the frame's own for nodes and tendons, nothing for the others).
    void DrawNodes(vx::CDC* dc, CFrameDrawAtt* att);
    void DrawTendons(vx::CDC* dc, CFrameDrawAtt* att);
    void DrawSurfaces(vx::CDC* dc, CFrameDrawAtt* att);
    void DrawRefLines(vx::CDC* dc, CFrameDrawAtt* att);
    void DrawRoadProfiles(vx::CDC* dc, CFrameDrawAtt* att);
    void DrawKeySections(vx::CDC* dc, CFrameDrawAtt* att);

    // --- element drawing, faces and section-force extremes of the view (views/FrameElementDraw.cpp)
    // Colour codes 1..10, repeating, for the key sections of reference line 0 that elements of the
    // frame use (0 for the others); the largest outer area among them, 1.0 without that line.
    double SetKeySectColorCode();
    // Every visible element draws itself (settings may be null: the frame's own).
    void DrawElements(vx::CDC* dc, CFrameDrawAtt* att);
    // Empties the face list; then, with settings that show sections and surfaces in a style other
    // than 1, 10 and 21, every visible element of a positive number adds its faces.
    void CalcSurfaces(CFrameDrawAtt* att);
    // Takes the face over and files it by its mean depth, far to near; a face of equal mean depth
    // goes before those already there. Two faces over sections (type > 0) whose mean depths differ
    // by less than 1e-5 lie on each other and are both hidden.
    void AddSurface(std::unique_ptr<CSurface> surface);
    void EmptySurfaceList() { m_Surfaces.clear(); }
    // Faces keyed by mean depth, ascending: the painting order.
    using CSurfaceList = std::multimap<double, std::unique_ptr<CSurface>>;
    const CSurfaceList& GetSurfaceList() const { return m_Surfaces; }
    // The section forces of a result number at the design section (0-based index) of an element;
    // 1 when stored, 0 when the element, the section or the number is not there.
    int GetSectForces(int elemNo, int sectIndex, int code, double* forces) const;
    // Each design section holding forces gets their componentwise minima under -10 and maxima
    // under -20.
    void SetMaxMinSecForInEachSection();
    // The larger magnitude of component c (0..5) at the maximum and minimum positions of the
    // summary record (the tail of the own section-force extreme list); -1.0 without a value.
    double GetAbsExtremeSecForVal(int component) const;
    CFrameDrawAtt::SecForInfoList* GetSecForInfoList() const;

    // --- results for display (views/FrameResults.cpp): loading stored results into the frame's
    // nodes, design sections and load cases, with one extremes record per loaded number in the
    // own attributes. Each loader is 1 when something visible was found (or the frame has nothing
    // to load into), else 0; missing results are skipped without a message.
    int LoadDisplacements(int code, int number);
    int LoadEigenMode(int modelNo, int modeNo);
    int LoadBucklingMode(int modelNo, int modeNo);
    // Codes 41 to 52 take number line * 100000 + code: the store is asked for the line, the sections
    // keep the whole number.
    int LoadSectionForces(int code, int number);
    // Mode 1 concrete, 2 steel; -1 (the reload) steel of general panel sections only.
    int LoadDesignResults(int code, int number, int mode);
    // The loads of the governing position of a traffic load's track into the frame's load case of
    // the traffic load's number (or, when the load prints, into its print text). 0 without that
    // load case, traffic load, line or track.
    int LoadTrafPosData(int trafLoadNo, int trackNo, int elemNo, double xOverL, int kind);
    // The loads of one position code on [x1, x2] of the element into the list. Always 1.
    static int MakeTrafLoadData(int loadcaseNo, CElement* element, CTrafTrack* track, int code, double x1, double x2,
                                CLoadList* loads);
    // The same loads as LOADINS command lines appended to the text (track types 1 and 6). Always 1.
    static int PrintTrafLoadData(int loadcaseNo, CElement* element, CTrafTrack* track, int code, double x1, double x2,
                                 CLoadList* loads, std::string* text, int printLc, int trackNo, int elemNo,
                                 double xOverL, int kind);
    // How many load cases fit half the available memory (choice 0: physical, else with the
    // page file) at six doubles per node and design section.
    int MaxCountOfLoadcasesToLoad(int choice) const;
    // The reload of what the own attributes plot: displacements, section forces, modes or traffic
    // positions, then every extreme; and the design results with theirs.
    void LoadResults();
    void LoadDesignResults();
    void EmptyAllForceLists();
    void EmptyAllDesResLists();
    // Visibility from a selection: number 0 shows every element; any other hides everything and
    // shows the elements of its ranges (a step below 1 counts as 1) with their end nodes. Elements
    // numbered 0 or below are never touched.
    void ImplementSelection(CSelection* selection);
    // 0-based place of that very node in the node list; -1 for null or a stranger.
    int GetNodeListIndex(const CNode* node) const;
    // The smallest element number (0 for no elements; returns at once on 1); the largest positive
    // one (0 when none).
    int GetMinElementNo() const;
    int GetMaxElementNo() const;
    // The stress vector of the result number at the design section (0-based) of the element; 1 when
    // there, 0 when anything is missing.
    int GetSectionRes(int elemNo, int sectIndex, int code, double* stress) const;

    // --- extremes for diagram scaling (views/FrameExtremes.cpp); null attributes: the own
    void CalculateMaxLoads(CFrameDrawAtt* att);
    void CalculateMaxMass(CFrameDrawAtt* att);
    void CalculateMaxWindFact(CFrameDrawAtt* att);
    void AddDisplInfoListObject(int number, int nodeNo, double maxDispl);
    // Empties the displacement extremes and every node's displacement list.
    void EmptyAllDisplLists();
    int SetMaxDisplacement();
    int SetMaxMinSecForForAllLC();
    void SetMaxMinDesResInEachSection();
    int SetMaxMinDesResForAllLC();
    double GetAbsExtremeDesResVal(int component) const;
    // Kind 11 the largest reinforcement type number, 12 the largest bar area (mm2) of the group
    // over the visible elements; 0 otherwise.
    double GetAbsExtremeReinfVal(int kind, int groupNo) const;

    // --- load combinations (analysis/FrameComb.cpp): formed from the structure's result store by
    // the combination server, which holds their one implementation. Entries: 1 computed, 0
    // nothing to combine, -1 failed with the reason in the status window. The second window is
    // not consulted.
    int ProsessOrdCombinations(vx::CStaticText* statusWnd, vx::CStaticText* second);
    int ProsessSortCombinations(vx::CStaticText* statusWnd, vx::CStaticText* second);
    int ProsessSortLineCombinations(vx::CStaticText* statusWnd, vx::CStaticText* second);
    int CalcOrdCombSectionForces();
    int CalcOrdCombDisplacements();
    int CalcOrdCombReactions();
    int CalcOrdCombSumAppLoads();
    int CalcOrdCombSumReactions();
    int CalcSortCombSectionForces();
    int CalcSortCombLineSectionForces();
    // Hands each element's section data (area, moments of inertia, Young's modulus, axial force)
    // and buckling lengths to the result store under the frame's model; the buckling types take
    // the element's own lengths, the other types keep the stored ones. 1 after all elements, 0 as
    // soon as one element's section cannot be found (earlier records stay). The window is unused.
    int MakeModelElementResults(vx::CStaticText* unused);

private:
    // Reports that a solution is not built yet (an error message) and returns 0.
    int NotAvailableYet(const char* what) const;

    int NumberEquations(StaticSystem* sys) const;
    int MakeElementMatrix(StaticSystem* sys) const;
    int MakeLoadMatrix(StaticSystem* sys);
    int MakeMassMatrix(StaticSystem* sys, std::vector<double>* mass);
    int AddStiffness(StaticSystem* sys) const;
    // 41003 "Node no.: n" for the equations given while fewer than five have been warned about.
    int WarnPivots(const StaticSystem& sys, const std::vector<int>& equations, int* warned) const;
    // Factors the assembled band of a static system (static, traffic, creep): 1, or 0 with the
    // mechanism its pivots show named in the run's errors (MechanismText).
    int FactorStaticSystem(StaticSystem* sys);
    // Why a static solution has no results: the equations (from 1) whose pivot is zero, negative or
    // zero relative to its diagonal, each with its node, degree of freedom and likely causes.
    std::string MechanismText(const StaticSystem& sys, const std::vector<int>& equations) const;
    // Warns of every load case (the first few named) whose solution x (the negated displacements,
    // column by column) moves a node further than a tenth of the structure's extent.
    void WarnLargeDisplacements(const StaticSystem& sys);
    void EigenError(const std::string& text);
    // The frame's model gets new eigen modes 1..n, n its number of modes; returns n (0 without a
    // model).
    int PrepareEigenModes();
    // Modes first..last of the frame's model: status -1, frequency 0.
    void FailEigenModes(int first, int last);
    int SolveEquations(StaticSystem* sys, vx::CStaticText* status);
    // 1 when the frame has what a system solution numbers and (with `loads`) a load case to solve;
    // else 0 with the message 41008 (nothing to solve) or 40306 (no active node or element).
    // `countedElements`, when given, gets the number of counted elements.
    int HasSystemToSolve(bool loads, int* countedElements = nullptr) const;
    // The band system of a traffic frame factored, without load columns; the node order restored.
    int PrepareTrafficSystem(StaticSystem* sys, vx::CStaticText* status);
    CMemResBase* TargetStore() const;

    struct BucklingSystem;  // one buckling run's numbering, element records and bands
    int BPrepareAnalysis(BucklingSystem* sys);
    int BMakeElementMatrix(BucklingSystem* sys) const;
    int BAddDynStiffness(BucklingSystem* sys, vx::CStaticText* status);
    void BStoreModes(const BucklingSystem& sys, const std::vector<double>& factors, const std::vector<double>& shapes,
                     int modes);
    int CalcBucklingLengths(bool lateral);
    std::string m_RunWarnings;

    int m_RunStats[10] = {0, 0, 0, 0, 0, 0, 0, 0, 0, 0};
    double m_RunSeconds[kRunPhaseCount] = {};
    // The system of the running system analysis (null outside it) and its reported texts.
    StaticSystem* m_System = nullptr;
    // Resultant of one load case about the origin (kN, kNm): the sums of the forces and moments,
    // and the sums of their magnitudes that scale the equilibrium check.
    struct Resultant {
        int loadcase = 0;
        double sum[6] = {0, 0, 0, 0, 0, 0};
        double forceScale = 0.0;
        double momentScale = 0.0;
        void Add(const CNode& at, const double f[6]);
    };
    std::vector<Resultant> m_AppliedResultants;   // the last static run's load columns
    std::vector<Resultant> m_ReactionResultants;  // the last CalcReactionForces
    // What the solution of one static load case can vouch for (MeasureEquilibrium).
    struct EquilibriumMeasure {
        int loadcase = 0;
        double residual = 0.0;       // max |K·x - f|
        double residualLimit = 0.0;  // its tolerance
        double unbalanced[6] = {};   // the resultant of the residual f - K·x about the centroid
        double lost[6] = {};         // the resultant of what the diagonal rule took, about the centroid
        double forceScale = 0.0;     // sum of |force| of loads and support reactions, kN
        double momentScale = 0.0;    // forceScale times the model's extent plus the sum of |moment|, kNm
        double forceTerms = 0.0;     // sum of the magnitudes of the terms of the force rows' residuals, kN
        double momentTerms = 0.0;    // the same for moments: force rows times their lever arms, kNm
    };
    std::vector<EquilibriumMeasure> m_Equilibrium;  // the last static run's load cases
    void MeasureEquilibrium(const StaticSystem& sys);
    std::string m_RunErrors;
    EigenFigures m_EigenFigures;
    std::string m_Name;
    int m_AnType = AN_STATIC;
    CStructure* m_Structure = nullptr; // not owned
    CRunReport* m_Report = nullptr;    // not owned
    int m_StructureNo = 0;
    int m_ModelNo = 0;
    int m_CalcGroupNo = 0;
    int m_AnalysisNo = 0;
    std::unique_ptr<CFrameDrawAtt> m_Att;
    double m_YoungsModulus = 0.0;
    double m_Poisson = 0.0;
    CElementList m_Elements;
    CNodeList m_Nodes;
    CLoadcaseList m_Loadcases;
    CVexaBase* m_ResBase = nullptr;          // not owned
    CMemResBase* m_MemResBase = nullptr;     // not owned
    double m_AnimateFac = 1.0;
    int m_AnimateStep = 1;
    vx::CStaticText* m_StatusWnd[2] = {nullptr, nullptr}; // not owned
    std::string m_StatusText;
    std::string m_ProgressText;
    int m_Batch = 0;
    std::unique_ptr<CMemResBase> m_TrafResBase;
    CSurfaceList m_Surfaces;
    // The six section-force extremes while DrawElements runs (empty otherwise), so that each
    // element's diagrams do not look them up again.
    std::vector<double> m_SecForExtremes;
};
