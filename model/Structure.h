#pragma once
// CStructure: the root of one project model.
//
// Each program's document creates exactly one model (program id 2 for the frame program, 1 for the
// design program) and deletes it when the document closes. The model owns every model object in its
// 36 numbered object lists, the result store, the two report documents, the command interpreter,
// the error file and the steel-profile library; it never owns the two database bindings.
//
// API by role: construction and settings; the object lists (look-up by number, insertion by the
// kind's pattern, first free number, emptying, copying); deletion with its cascades; change
// marking and the owner flag shared with the other program; messages and the error file; result
// bookkeeping. Errors travel as return values (1 success, 0 failure) and message texts; nothing here
// throws or shows a box except through the platform's message sink.
//
// Insertion patterns: R replaces an object of the same number in place, else inserts sorted;
// S inserts sorted and keeps earlier objects of the same number; T appends.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "model/ObjList.h"
#include "model/RunLog.h"
#include "model/StaleResults.h"

class CAnalysis;
class CAnalysisSetup;
class CCalcGroup;
class CChart;
class CCommandString;
class CConcrDesPar;
class CConcrMatPar;
class CConstrSeq;
class CCreepComb;
class CDesignDoc;
class CDesignDrawAtt;
class CDesignSection;
class CDesignSetup;
class CDisplace;
class CEarthquakeSpectra;
class CElement;
class CForce;
class CFrameDoc;
class CId;
class CKeySection;
class CLibProfile;
class CLoad;
class CLoadcase;
class CLoadcomb;
class CMember;
class CMemResBase;
class CModel;
class CNode;
class CPrestDesPar;
class CPrestMatPar;
class CRefLine;
class CReinfDesPar;
class CReinfMatPar;
class CReinfType;
class CRoadProfile;
class CSectDesPar;
class CSelection;
class CShearReinfType;
class CSortComb;
class CSortCombLine;
class CSteelDesPar;
class CSteelMatPar;
class CStructureCmd;
class CTendon;
class CTrafLine;
class CTrafLoad;
class CVexaBase;
class CWindSpectra;
class CWorkSection;
namespace vx {
class CFileLayer;
class IActiveDocument;
class CProgressDlg;
class CWnd;
}

// The model's lists that have a setter, as (class, list name); keep in declaration order.
#define VX_STRUCTURE_LISTS_WITH_SETTER(X) \
    X(CId, Changes)                       \
    X(CRefLine, RefLine)                  \
    X(CElement, Element)                  \
    X(CConcrMatPar, ConcrMatPar)          \
    X(CReinfMatPar, ReinfMatPar)          \
    X(CPrestMatPar, PrestMatPar)          \
    X(CConcrDesPar, ConcrDesPar)          \
    X(CSteelDesPar, SteelDesPar)          \
    X(CReinfDesPar, ReinfDesPar)          \
    X(CPrestDesPar, PrestDesPar)          \
    X(CSectDesPar, SectDesPar)            \
    X(CChart, Chart)                      \
    X(CNode, Node)                        \
    X(CLoadcase, Loadcase)                \
    X(CLoadcomb, Loadcomb)                \
    X(CSortComb, SortComb)                \
    X(CSortCombLine, SortCombLine)        \
    X(CConstrSeq, ConstrSeq)              \
    X(CModel, Model)                      \
    X(CCalcGroup, CalcGroup)              \
    X(CAnalysis, Analysis)                \
    X(CWindSpectra, WindSpectra)          \
    X(CEarthquakeSpectra, EarthquakeSpectra) \
    X(CCreepComb, CreepComb)              \
    X(CTendon, Tendon)                    \
    X(CMember, Member)                    \
    X(CAnalysisSetup, AnalysisSetup)

// The model's lists without a setter.
#define VX_STRUCTURE_LISTS_NO_SETTER(X) \
    X(CCommandString, ASCIICommand)     \
    X(CForce, Force)                    \
    X(CSteelMatPar, SteelMatPar)        \
    X(CReinfType, ReinfType)            \
    X(CShearReinfType, ShearReinfType)  \
    X(CDesignSetup, DesignSetup)        \
    X(CTrafLoad, TrafLoad)              \
    X(CTrafLine, TrafLine)              \
    X(CSelection, Selection)

class CStructure {
public:
    // ---- construction (model/Structure.cpp) ----
    explicit CStructure(int appId);
    // A model bound to a new model database at `basePath` (no extension): it makes its model
    // base (number 1) and result base (number 2) bindings for `appId`, creates the base and keeps
    // it open. It deletes the bindings it made when it is destroyed (closing the base).
    CStructure(const char* basePath, int appId, const std::string& appVersion);
    // Deep copy of every list; shares the two database bindings (and keeps alive the ones its
    // source made while it lives); empty result store.
    CStructure(const CStructure& other);
    CStructure& operator=(const CStructure&) = delete;
    virtual ~CStructure();

    // ---- settings ----
    int GetNo() const { return m_No; }
    void SetNo(int no) { m_No = no; }
    int ActiveApp() const { return m_AppId; }
    int GetProjectNo() const { return m_ProjectNo; }
    void SetProjectNo(int no) { m_ProjectNo = no; }
    std::string GetName() const { return m_Name; }
    void SetName(const std::string& name) { m_Name = name; }
    int GetConsistStatus() const { return m_ConsistStatus; }
    void SetConsistStatus(int status) { m_ConsistStatus = status; }
    // 1 forces the next retrieval from the base to read even a level the model holds; a retrieval
    // that succeeds uses it up, and 0 takes it back.
    void SetRetrieveFromBaseInAnyCase(int flag = 1) { m_RetrieveInAnyCase = flag ? 1 : 0; }
    int GetRetrieveFromBaseInAnyCase() const { return m_RetrieveInAnyCase; }
    int GetRetrievedLevel() const { return m_RetrievedLevel; }
    void SetRetrievedLevel(int level) { m_RetrievedLevel = level; }
    // Index 1 to 6; other indices are ignored (set) or give 0.0 (get).
    void SetVersionAndRevision(int index, double version, double revision);
    double GetVersion(int index) const;
    double GetRevision(int index) const;
    std::string GetAppVersion() const { return m_AppVersion; }
    void SetAppVersion(const std::string& text) { m_AppVersion = text; }
    int GetAutoBackup() const { return m_AutoBackup; }
    void SetAutoBackup(int on) { m_AutoBackup = on; }
    int GetAutoBackupInt() const { return m_AutoBackupInt; }  // milliseconds
    void SetAutoBackupInt(int ms) { m_AutoBackupInt = ms; }
    CVexaBase* GetDatabasePtr() const { return m_Database; }
    void SetDatabasePtr(CVexaBase* base) { m_Database = base; }
    CVexaBase* GetResBasePtr() const { return m_ResBase; }
    void SetResBasePtr(CVexaBase* base) { m_ResBase = base; }
    // ---- retrieval from the model base (persistence/base/StructureBase.cpp) ----
    // Rebuilds the model from its model base. A level (the table of levels of
    // persistence/base/StructureBase.cpp: 1 to 4, 7, 11 to 16, 20, 21, 31, 41, 51 and 61; level
    // 20 every kind the table of kinds carries) reads its kinds into a fresh project, copies the
    // stored results of the kinds it reads into a bound result base that names a base (from the
    // model base, through the result writers of the binding), and takes the project over only
    // when every step succeeded: 1, or 0 with the model unchanged and the binding's LastError
    // saying why (also shown in a box). A level the model holds already is not read again unless
    // SetRetrieveFromBaseInAnyCase asked for it; a level the table does not hold empties the model
    // and reads nothing, as 12 and 13 do.
    int RetrieveFromDbb(int open, int level);
    CMemResBase* GetMemResBasePtr() const { return m_MemResBase.get(); }
    // Installs another result store and hands the old one back: a check that recomputes results
    // works on a scratch store this way and puts the model's own back afterwards.
    std::unique_ptr<CMemResBase> SetMemResBasePtr(std::unique_ptr<CMemResBase> store);
    CFrameDoc* GetFrameDocPtr() const { return m_FrameDoc.get(); }
    // Takes ownership of the new document and hands the old one back.
    std::unique_ptr<CFrameDoc> SetFrameDocPtr(std::unique_ptr<CFrameDoc> doc);
    CDesignDoc* GetDesignDocPtr() const { return m_DesignDoc.get(); }
    std::unique_ptr<CDesignDoc> SetDesignDocPtr(std::unique_ptr<CDesignDoc> doc);
    double GetFrameYModulus() const { return m_FrameYModulus; }  // MPa
    void SetFrameYModulus(double e) { m_FrameYModulus = e; }
    double GetFramePoisson() const { return m_FramePoisson; }
    void SetFramePoisson(double nu) { m_FramePoisson = nu; }
    int GetFrameAnType() const { return m_FrameAnType; }
    void SetFrameAnType(int type) { m_FrameAnType = type; }
    int GetSteelGrade() const { return m_SteelGrade; }
    void SetSteelGrade(int grade) { m_SteelGrade = grade; }
    double GetSteelMaterialFactor() const { return m_SteelMaterialFactor; }
    void SetSteelMaterialFactor(double f) { m_SteelMaterialFactor = f; }
    void SetBucklingString(const std::string& text) { m_BucklingString = std::make_unique<std::string>(text); }
    void SetProfileStdString(const std::string& text) { m_ProfileStdString = std::make_unique<std::string>(text); }
    void SetProfileGenString(const std::string& text) { m_ProfileGenString = std::make_unique<std::string>(text); }
    CStructureCmd* GetStructureCmd() const { return m_Cmd.get(); }
    // Runs command text through the model's interpreter (command/StructureCommand.cpp): the
    // smallest line result, -3 when the model has no interpreter. With `store` 1 each line is
    // filed under its group as a command file's lines are.
    int CommandConvert(const std::string* text, std::string* messages, int showBoxes, int store = 0);
    // Runs the stored text of a group again (ReplayASCIICommand), or a page's text of the group
    // (RunASCIICommand), as stored text: the lines rebuild the model only, and a line that would
    // read, write or run a file, run a calculation or empty the model is refused by name
    // (CStructureCmd::RunStoredText). The smallest line result; -3 without an interpreter.
    int ReplayASCIICommand(int code, std::string* messages, int showBoxes);
    int RunASCIICommand(int code, const std::string& text, std::string* messages, int showBoxes);
    int GetMaterialChoice() const { return m_MaterialChoice; }
    void SetMaterialChoice(int choice) { m_MaterialChoice = choice; }
    void GetRunStatistics(int stats[5]) const;
    void SetRunStatistics(const int stats[5]);
    void GetBaseTime(int t[6]) const;
    void SetBaseTime(const int t[6]);
    int GetConcrCode() const { return m_ConcrCode; }
    void SetConcrCode(int code) { m_ConcrCode = code; }
    int GetSteelCode() const { return m_SteelCode; }
    void SetSteelCode(int code) { m_SteelCode = code; }
    void GetConvOptions(double opt[6]) const;
    void SetConvOptions(const double opt[6]);
    std::string GetProfileLibFile() const { return m_ProfileLibFile; }
    void SetProfileLibFile(const std::string& path) { m_ProfileLibFile = path; }
    // The library's rows, in index order (profile i is type 10000 + i). Read-only: every change goes
    // through the operations of the steel-profile library below.
    const std::vector<std::unique_ptr<CLibProfile>>& GetProfileLib() const;
    // Warning level of command input, kept by the interpreter (2 without one); a negative level
    // only sets the interpreter's no-store flag.
    int GetWarnLevel() const;
    void SetWarnLevel(int level);
    int GetSolveChoice(int) const { return 0; }

    // ---- object lists ----
#define VX_LIST_GET(C, N) ObjList<C>* Get##N##List() const { return m_##N##List.get(); }
#define VX_LIST_SET(C, N) std::unique_ptr<ObjList<C>> Set##N##List(std::unique_ptr<ObjList<C>> list);
    VX_STRUCTURE_LISTS_WITH_SETTER(VX_LIST_GET)
    VX_STRUCTURE_LISTS_NO_SETTER(VX_LIST_GET)
    // A setter installs the new list and hands the old one (with its objects) back to the caller.
    VX_STRUCTURE_LISTS_WITH_SETTER(VX_LIST_SET)
#undef VX_LIST_GET
#undef VX_LIST_SET

    // Look-up by number: the first object from the head, null when none (model/StructureLists.cpp).
    CRefLine* GetRefLinePtr(int no) const;
    // Reference line by name: the first line whose whole name equals the first n characters of `name`.
    CRefLine* GetRefLinePtr(int n, const std::string& name) const;
    CElement* GetElementPtr(int no) const;
    CConcrMatPar* GetConcrMatParPtr(int no) const;
    CSteelMatPar* GetSteelMatParPtr(int no) const;
    CReinfMatPar* GetReinfMatParPtr(int no) const;
    CPrestMatPar* GetPrestMatParPtr(int no) const;
    CConcrDesPar* GetConcrDesParPtr(int no) const;
    CSteelDesPar* GetSteelDesParPtr(int no) const;
    CReinfDesPar* GetReinfDesParPtr(int no) const;
    CPrestDesPar* GetPrestDesParPtr(int no) const;
    CSectDesPar* GetSectDesParPtr(int no) const;
    CReinfType* GetReinfTypePtr(int no) const;
    ObjList<CReinfType>::Pos GetReinfTypePos(int no) const;
    CShearReinfType* GetShearReinfTypePtr(int no) const;
    ObjList<CShearReinfType>::Pos GetShearReinfTypePos(int no) const;
    CChart* GetChartPtr(int no) const;
    CDesignSetup* GetDesignSetupPtr(int no) const;
    CNode* GetNodePtr(int no) const;
    CLoadcase* GetLoadcasePtr(int no) const;
    CLoadcomb* GetLoadcombPtr(int no) const;
    CSortComb* GetSortCombPtr(int no) const;
    CSortCombLine* GetSortCombLinePtr(int no) const;
    CTrafLoad* GetTrafLoadPtr(int no) const;
    CTrafLine* GetTrafLinePtr(int no) const;
    CConstrSeq* GetConstrSeqPtr(int no) const;
    CModel* GetModelPtr(int no) const;
    CCalcGroup* GetCalcGroupPtr(int no) const;
    CAnalysis* GetAnalysisPtr(int no) const;
    CWindSpectra* GetWindSpectraPtr(int no) const;
    CEarthquakeSpectra* GetEarthquakeSpectraPtr(int no) const;
    CCreepComb* GetCreepCombPtr(int no) const;
    CTendon* GetTendonPtr(int no) const;
    CMember* GetMemberPtr(int no) const;
    CAnalysisSetup* GetAnalysisSetupPtr(int no) const;
    CSelection* GetSelectionPtr(int no) const;
    CKeySection* GetKeySectionPtr(int refLineNo, double station) const;
    CLoad* GetLoadPtr(int loadcaseNo, int elementNo) const;
    int GetRefLineIndex(const CRefLine* line) const;
    int GetModelIndex(const CModel* model) const;
    int RefLineNoIsUsed(int no) const;
    int GetMinElementNo() const;
    int GetMaxElementNo() const;
    double GetYoungsModulus(int kind, int setNo) const;
    // The document of the running program, null when there is none (or the program id is not 1 or 2).
    vx::IActiveDocument* GetDocumentPtr() const;

    // Insertion: each takes ownership of the object (null objects are ignored).
    void AddRefLine(std::unique_ptr<CRefLine> line, int report);
    void AddElement(std::unique_ptr<CElement> element);
    // ---- default contents of a new project (model/StructureDefaults.cpp) ----
    // Needs the design codes set; language 2 English names, else Norwegian; report 1 reports every
    // added object (the wind spectrum is reported always).
    void CreateDefaultContents(int language, int report);
    // The factors and strain limits of the steel design set a new project gets under its steel
    // code; a set a DPSTEEL line makes starts from them, so the values no position of the line
    // carries (the SLS factor and strain limit) are those of a new project.
    void SetSteelDesParDefaults(CSteelDesPar& set) const;
    void MakeDefaultReinfTypes(int report);
    void MakeDefaultShearReinfTypes(int report);

    void AddConcrMatPar(std::unique_ptr<CConcrMatPar> set, int report);
    void AddSteelMatPar(std::unique_ptr<CSteelMatPar> set, int report);
    void AddReinfMatPar(std::unique_ptr<CReinfMatPar> set, int report);
    void AddPrestMatPar(std::unique_ptr<CPrestMatPar> set, int report);
    void AddConcrDesPar(std::unique_ptr<CConcrDesPar> set, int report);
    void AddSteelDesPar(std::unique_ptr<CSteelDesPar> set, int report);
    void AddReinfDesPar(std::unique_ptr<CReinfDesPar> set, int report);
    void AddPrestDesPar(std::unique_ptr<CPrestDesPar> set, int report);
    void AddSectDesPar(std::unique_ptr<CSectDesPar> set, int report);
    void AddReinfType(std::unique_ptr<CReinfType> type);
    void AddShearReinfType(std::unique_ptr<CShearReinfType> type);
    void AddChart(std::unique_ptr<CChart> chart);
    void AddDesignSetup(std::unique_ptr<CDesignSetup> setup, int report);
    void AddNode(std::unique_ptr<CNode> node);
    void AddLoadcase(std::unique_ptr<CLoadcase> loadcase);
    void AddLoadcomb(std::unique_ptr<CLoadcomb> loadcomb);
    void AddSortComb(std::unique_ptr<CSortComb> comb);
    void AddSortCombLine(std::unique_ptr<CSortCombLine> line);
    void AddTrafLoad(std::unique_ptr<CTrafLoad> load);
    void AddTrafLine(std::unique_ptr<CTrafLine> line);
    void AddConstrSeq(std::unique_ptr<CConstrSeq> seq);
    void AddModel(std::unique_ptr<CModel> model, int report);
    void AddCalcGroup(std::unique_ptr<CCalcGroup> group);
    void AddAnalysis(std::unique_ptr<CAnalysis> analysis);
    void AddWindSpectra(std::unique_ptr<CWindSpectra> spectra);
    void AddEarthquakeSpectra(std::unique_ptr<CEarthquakeSpectra> spectra, int report);
    void AddCreepComb(std::unique_ptr<CCreepComb> comb);
    void AddTendon(std::unique_ptr<CTendon> tendon);
    void AddMember(std::unique_ptr<CMember> member);
    void AddAnalysisSetup(std::unique_ptr<CAnalysisSetup> setup);
    void AddSelection(std::unique_ptr<CSelection> selection);
    // These leave the object with the caller (returned) when its reference line or list is missing.
    std::unique_ptr<CKeySection> AddKeySection(std::unique_ptr<CKeySection> ks);
    std::unique_ptr<CKeySection> AddProfileStd(std::unique_ptr<CKeySection> ks);
    std::unique_ptr<CKeySection> AddProfileGen(std::unique_ptr<CKeySection> ks);
    std::unique_ptr<CRoadProfile> AddRoadProfile(std::unique_ptr<CRoadProfile> profile);
    // Writes the force into the result store; the caller keeps it.
    int AddForce(const CForce* force);

    // First free numbers.
    int GetFirstFreeRefLineNo() const;
    int GetFirstFreeConcrMatParNo() const;
    int GetFirstFreeSteelMatParNo() const;
    int GetFirstFreeReinfMatParNo() const;
    int GetFirstFreePrestMatParNo() const;
    int GetFirstFreeConcrDesParNo() const;
    int GetFirstFreeSteelDesParNo() const;
    int GetFirstFreeReinfDesParNo() const;
    int GetFirstFreePrestDesParNo() const;
    int GetFirstFreeSectDesParNo() const;
    int GetFirstFreeChartNo() const;

    // Emptying: removes the tail object and deletes it until the list is empty.
    void EmptyRefLineList();
    void EmptyElementList();
    void EmptyConcrMatParList();
    void EmptySteelMatParList();
    void EmptyReinfMatParList();
    void EmptyPrestMatParList();
    void EmptyConcrDesParList();
    void EmptySteelDesParList();
    void EmptyReinfDesParList();
    void EmptyPrestDesParList();
    void EmptySectDesParList();
    void EmptyReinfTypeList();
    void EmptyShearReinfTypeList();
    void EmptyDesignSetupList();
    void EmptyNodeList();
    void DeleteAllNodes();
    void EmptyLoadcaseList();
    void EmptyLoadcombList();
    void EmptySortCombList();
    void EmptySortCombLineList();
    // Each traffic load t also takes the load cases t to t+11 with it.
    void EmptyTrafLoadList();
    void EmptyDynLoadList();
    void EmptyCreepLoadList();
    void EmptyTrafLineList();
    void EmptyConstrSeqList();
    void EmptyModelList();
    void EmptyCalcGroupList();
    void EmptyAnalysisList();
    void EmptyWindSpectraList();
    void EmptyEarthquakeSpectraList();
    void EmptyCreepCombList();
    void EmptyTendonList();
    void EmptyMemberList();
    void EmptyAnalysisSetupList();
    void EmptySelectionList();
    void EmptyChangesList();
    void EmptyASCIICommandList();

    // Copying: appends a copy of every object to `target` (not emptied first); 0 without a list.
    int CopyElementList(ObjList<CElement>* target) const;
    int CopyConcrMatList(ObjList<CConcrMatPar>* target) const;
    int CopyReinfMatList(ObjList<CReinfMatPar>* target) const;
    int CopyPrestMatList(ObjList<CPrestMatPar>* target) const;
    int CopyConcrDesList(ObjList<CConcrDesPar>* target) const;
    int CopyReinfDesList(ObjList<CReinfDesPar>* target) const;
    int CopyPrestDesList(ObjList<CPrestDesPar>* target) const;
    int CopySectDesList(ObjList<CSectDesPar>* target) const;
    int CopyChangesList(ObjList<CId>* target) const;

    // ---- deletion (model/StructureDelete.cpp) ----
    void DeleteRefLine(int no);
    int DeleteRefLine(CRefLine* line);
    int DeleteKeySection(CKeySection* ks);
    void DeleteKeySection(int refLineNo, double station);
    void DeleteElement(int no);
    void DeleteNode(int no);
    int DeleteTendon(int no);
    int DeleteChart(int no);
    int DeleteDesignSetup(int no);
    void DeleteWindSpectra(int no);
    void DeleteEarthquakeSpectra(int no);
    void DeleteReinfType(int no);
    void DeleteLoadcase(int no);
    void DeleteLoadcomb(int no);
    void DeleteConcrMatPar(int no);
    void DeleteSteelMatPar(int no);
    void DeleteReinfMatPar(int no);
    void DeletePrestMatPar(int no);
    void DeleteConcrDesPar(int no);
    void DeleteSteelDesPar(int no);
    void DeleteReinfDesPar(int no);
    void DeletePrestDesPar(int no);
    void DeleteSectDesPar(int no);
    void MakeElemPtrInLoadsNULL(int elementNo);
    void DeleteLoads(int loadcaseNo, int first, int last, int step);
    void DeleteTrafLines(int trafLineNo, int first, int last, int step);
    void DeleteTrafLoads(int trafLoadNo, int trackNo);
    void DeleteAllElements();
    void DeleteAllBoundCond();
    void DeleteAllExternalLoadcases();
    void DeleteAllExternalLoadcombinations();
    void DeleteAllButExternalLoadcomb();
    void DeleteAllVexaFrameMadeKeySections();
    void DeleteAllVexaFrameMadeProfileStd();
    void DeleteAllVexaFrameMadeProfileGen();
    void ResetAnalysisStatus();
    void RemoveAllEigenModes();
    void RemoveAllBucklingModes();
    void DeleteAllResults(int);
    void DeleteAllForcesOnNegativeElements(int);
    void RestoreExternalForcesAndDispl(int);
    void DeleteAllObjects(int report);

    // ---- recalculation after input (model/StructureRecalc.cpp) ----
    // Called after a batch of input in this order: road profiles, key sections, nodes on reference
    // lines, model dependencies, then pointers.
    void ReCalcAllRoadProfiles();
    void ReCalcAllKeySections(int flag);
    // refLineNo -1 = every line. A node that cannot be placed is deleted and every element pointer
    // to it cleared; the elements keep its number.
    void ReCalcAllNodesOnRefLines(int refLineNo);
    // Rebuilds the inherited modifications of every composed model; one call or ten give the same.
    void ReCalcAllModelDependencies();
    void UpdatePointers();
    // Binds the pointers between records again when a node, element, member, reference line or
    // key section of reference line 0 left its list since the last binding (replaced or deleted),
    // so that no element, load or member keeps pointing at a freed object. Cheap when nothing
    // left: the command interpreter calls it after every line.
    void RebindIfStale();
    int CreateTempSections(int which, CElement* element, CRefLine* line);
    void DeleteAllNegativeElements();
    void DeleteAllPositiveElements();
    int IsExternalLoadcombinations() const;
    // 1 when a <= b, or with `reverse` non-zero when a >= b.
    static int LE(int reverse, int a, int b);

    // ---- the outer surface along reference lines as an NFF 2.0 polygon file
    // (section_design/StructureNff.cpp). Colour index 0 to 3 (white to dark grey); another index
    // writes no colour. Stations and step in m; a step of 0 or less is refused.
    // MakeVrSurfaceFile: all != 0 exports every line numbered above 0 with two key sections or
    // more over its key sections' range, else line refLineNo from `from` to `to`. The file is
    // replaced only when whole: 1, or 0 with the reason in `why`. No reference line at all: 1,
    // no file.
    int MakeVrSurfaceFile(int all, int refLineNo, double from, double to, double step, int colour,
                          const std::string& path, std::string* why = nullptr);
    // Appends the object of one line to `text`: rings of the outlines at `from`, every `step` and
    // every key section, triangles between rings of equal size, a face at the first outline, at
    // each key section and on both sides where the ring size changes. 0, with `text` as it was
    // and the reason in `why`, for a missing line, fewer than two key sections, a step of 0 or
    // less, or an outline that cannot be made.
    int MakeNffString(int refLineNo, double from, double to, double step, int colour, std::string& text,
                      std::string* why = nullptr);

    // ---- sections to compute on at a place (model/StructureSections.cpp) ----
    // A place is kind 0, an element and x/L, or kind 1, a reference line and a station (on line 0
    // the cross-section number). Element -N stands for cross-section N of line 0. What these
    // return is new and the caller's, except the design section and GetKeySectionFor's section.
    // The unnamed ints are not used; the setup goes unused until tendons give the prestress.
    CWorkSection* CreateWorkSection(int, int kind, int no, double position, int, CDesignDrawAtt* drawAtt,
                                    CDesignSetup* setup, int);
    CKeySection* CreateKeySection(int, int kind, int no, double position, int, CDesignDrawAtt* drawAtt,
                                  CDesignSetup* setup, int);
    CDesignSection* GetDesignSectionPtr(int kind, int no, double position) const;
    // Case -2 takes any case stored under code 2, else 12, else 15, whatever `code` says.
    CForce* GetForcePtr(int lead, int elementNo, double xOverL, int code, int caseNo) const;
    CDisplace* GetDisplacePtr(int lead, int nodeNo, int code, int caseNo) const;
    CKeySection* GetKeySectionFor(int elementNo, double xOverL) const;

    // ---- change marking and owner flag (model/StructureChange.cpp) ----
    // Marks the document modified, writes the owner flag and stamps the log time, and keeps `id`
    // in the change list (after the records it makes redundant leave it); without a document
    // nothing is marked and `id` is dropped.
    void AddChange(int, std::unique_ptr<CId> id);
    int SaveChanges(int, int, int, std::string*, int);
    int ProcessChange(CVexaBase*, CId*) { return 1; }
    int SaveAll(int, int) { return 1; }
    void SetLoggTime(const int* t);
    void GetLoggTime(int t[6]) const;
    // Writes the owner flag beside the document; a write that fails is told once, in the
    // interpreter's language, until a write succeeds again.
    void SetFileAdminFlag(const std::string& docPath, int value);
    // The owner flag's value, 0 when there is none. A flag left by a process of this host that
    // no longer runs is cleared (written 0, told once) and read as 0.
    int GetFileAdminFlag(const std::string& docPath) const;
    // The flag file's whole text as it stands after GetFileAdminFlag ("" when there is none), and
    // its counterpart: puts `found` back when the file holds this process's own flag, so that a
    // run that is over leaves the flag, holder and all, as it found it.
    std::string GetFileAdminText(const std::string& docPath) const;
    void PutBackFileAdminText(const std::string& docPath, const std::string& found);
    int IsBaseBusy(int, int& lastSeen, int);
    int CanChangesBePerformed(int, int, int& appId, int& refreshed);
    int SetBaseBusy(int, int appId, int busy, int);
    int ShouldDataBeRetrived(int, int, int&, int& a, int& b);
    std::string GetAutoBaseName() const { return std::string(); }
    // Name rules of the files beside a document ("" when there is none).
    static std::string AdminFileName(const std::string& docPath);
    static std::string ErrFileName(const std::string& docPath);

    // ---- messages and the error file (model/StructureMessage.cpp) ----
    int SetMsgOption(int option);
    int GetMsgOption() const { return m_MsgOption; }
    int GetMsgCount() const { return m_MsgCount; }
    void ResetErrCount();
    int OpenErrFile(int create);
    void AddErrMessage(const std::string& text);
    // The files a command, a run or the error file could not write (each path once, with the
    // system's reason), in the order they failed: a batch run ends as a failure to write when
    // any is listed. The error file is listed when a message could not be added to it.
    void NoteFileNotWritten(const std::string& path, const std::string& why);
    const std::vector<std::pair<std::string, std::string>>& FilesNotWritten() const { return m_FilesNotWritten; }
    void LoadErrFileToString(std::string* out);
    void SendMessageA(const std::string& text, int kind, int mode);
    void Message(int no, int mode, int iValue, double dValue, std::string* text);
    static std::string GetString(int id);
    // Hears every note (1), warning (2) and error (3) that is not silenced, with its header, as
    // it goes to the error file: whatever part of the library gave it, a batch run counts and
    // shows it. An empty listener hears nothing.
    using MessageListener = std::function<void(int kind, const std::string& text)>;
    void SetMessageListener(MessageListener listener) { m_MessageListener = std::move(listener); }
    bool HasMessageListener() const { return static_cast<bool>(m_MessageListener); }

    // ---- result bookkeeping (model/StructureResults.cpp) ----
    int AnyResults(int, int kind, int code) const;
    int DeleteCalcResults(int, int kind);
    int DeleteConnectedResults(int, int, CKeySection* ks, int all, int flag);
    int DeleteNonConsistResults(int a, int kind, double*);
    // Whether a change of `ks` reaches stored section design results: those of the design
    // sections whose cross-section it gives (the ones DeleteConnectedResults would delete).
    bool AnyConnectedResults(const CKeySection* ks) const;
    // The stored results that no longer match the model (model/StaleResults.h).
    CStaleResults& GetStaleResults() { return m_StaleResults; }
    const CStaleResults& GetStaleResults() const { return m_StaleResults; }
    // The solution runs of this session (model/RunLog.h); emptied with the results it describes.
    CRunLog& GetRunLog() { return m_RunLog; }
    const CRunLog& GetRunLog() const { return m_RunLog; }
    // The kinds among `wanted` of which the store holds results.
    unsigned StoredResultKinds(unsigned wanted = CStaleResults::kAll) const;
    // The consistency status a save writes: -2 (results kept that may not match the model) while
    // stale results are held and the status is 1, else the status itself. A project opened with
    // -2 takes every kind of result it holds as stale (TakeSavedConsistStatus).
    int ConsistStatusToSave() const;
    void TakeSavedConsistStatus();
    int MaxObjectsInMemory(int kind, int usePageFile) const;
    int RecalcConnectedCharts(int, CKeySection* ks);
    int DeleteConnectedCharts(int, CKeySection* ks);

    // ---- stored command texts and command files (command/CommandFile.cpp) ----
    // One stored text per group code, in ascending code order (CCommandString).
    // 0 without a list; else 1 with the text of the code in `out` (empty when none is stored).
    int GetASCIICommand(int code, std::string* out) const;
    // Stores a whole text under a code (replacing), ending it with "\r\n" when it does not.
    void SetASCIICommand(int code, std::string text);
    int GetASCIICommandLength(int code) const;
    // Appends a text to the code's stored text unchanged; 0 without a list or for a code below 1.
    int AddASCIICommand(int code, const std::string& text);
    // Reads and runs a command file, then recalculates the model: 0 read to its end, -1 empty
    // name, -3 no interpreter, file not readable, changes refused or a line stopped the run.
    int ReadCommandFile(std::string file, std::string* messages, int showBoxes);

    // ---- the command-text writer (command/AsciiWriter.cpp) ----
    // Writes the whole model as command text to `path` (through a temporary file beside it, renamed
    // over it): 0 written, -1 written but some objects could not be written yet (named in
    // `message`), -2 not written (the reason in `message`). `header` non-zero gives each section
    // its header lines; `keepEmpty` non-zero keeps a section without lines.
    int GenerateAsciiFile(const std::string& path, int header, int keepEmpty, std::string* message = nullptr);
    // The text of one section by its command number (102 aliases, 1003 RE lines) into `out`: 1 when
    // it holds a line, else 0. The section mode and the last argument are not read.
    int GenerateAscii(int command, std::string& out, int header, int sectionMode, int unused);
    // The whole file text; the sections that could not be written yet are appended to `leftOut`.
    std::string GenerateAsciiText(int header, int keepEmpty, std::vector<std::string>* leftOut);

    // ---- the document files (persistence/) ----
    // The document path's last three characters are replaced by "bak", "vmd", "vrd" and "adm".
    // Saves the backup, the model file and the result file through temporary files that replace
    // the old ones only when all three are whole, then writes 0 into the owner flag: 1 saved (with
    // the kinds the document files cannot hold yet named in `message`, else "" there), 0 nothing
    // replaced (the file and the reason in `message`). `files` null: the system's file layer.
    int SaveToFile(std::string docPath, std::string* message = nullptr, vx::CFileLayer* files = nullptr);
    // Reads the document into a new model and, when both files were read whole, takes the kinds
    // they hold and the results from it: 1 opened, 0 the model untouched (file, line and reason
    // in `message`). Reports no change.
    // On success `message` holds the warnings of the open ("" for none): a result file or backup
    // of another save than the model file's, which is then not used, and stale temporary files of
    // an unfinished save, which are removed.
    int ReadFromFile(std::string docPath, std::string* message = nullptr);
    // The stamp of the save this model was last saved or opened with ("<counter> <time>"; "" when
    // it never was): the next save writes the counter plus one into all three files.
    const std::string& GetSaveStamp() const { return m_SaveStamp; }
    // The model file's and the result file's whole text: 0, or -2 without a text (the result file
    // also when the model has no result store; its text then holds no block).
    int SaveModelToFile(std::string* text) const;
    int SaveResultsToFile(std::string* text) const;
    // Reads a model file's text into this model with change reporting off (0 read whole, -1 a
    // refused line: `message` names `fileName`, the line and the field; what came before stays).
    int ReadModelFromFile(const std::string& text, const std::string& fileName, std::string* message);
    // Empties `store` and fills it from a result file's text: 0, -1 as above, -2 without a store.
    // `stamp`, when given, gets the file's stamp ("" for a file of an older version).
    static int ReadResultsFromFile(const std::string& text, const std::string& fileName, CMemResBase* store,
                                   std::string* message, std::string* stamp = nullptr);
    // The kinds the model holds that the document files cannot hold yet, by name.
    std::vector<std::string> DocumentLeftOut() const;

    // ---- buckling lengths (analysis/BucklingLength.cpp) ----
    // out[0] = (LeY, LvY, LatMomY), out[1] = (LeX, LvX, LatMomX); source digits 100 section design
    // parameters, 10 element data, 1 analysis results; modelNo -1 = every model. 1 when used.
    int CalculateBucklingLenghts(int source, int elementNo, int sectDesParNo, double out[2][3], int modelNo);

    // ---- steel-profile library (model/StructureProfileLib.cpp; loaded at construction) ----
    // Rebuilds the library and the profile aliases from the built-in table (family -1: all).
    int LoadProfileLibData(int family);
    // Rebuilds them from a file of LIBPROF lines (path null: the stored library file). -1, with
    // nothing changed, when the file cannot be read; else the number of profiles. Lines other than
    // LIBPROF lines, comments and blank lines are not run: their count goes to *skipped and the
    // first of them to *firstSkipped.
    int LoadProfileLibDataFromFile(const char* path, int* skipped = nullptr, std::string* firstSkipped = nullptr);
    void EmptyProfileLib();
    int AddLibProfile(std::unique_ptr<CLibProfile> profile);  // its index
    int GetLibProfileCategory(int i) const;                   // family of profile i; -1 outside
    const double* GetLibProfileData(int i) const;             // its 30 values; null outside

    // ---- design calculation of a design setup (model/StructureDesign.cpp) ----
    // Designs every cross-section and element design section the setup selects, takes the chosen
    // types back into the key sections (into the stored results for element sections) and stores
    // each design force's result. *done becomes 1 once a section had forces to design. A progress
    // window owned by `parent` is made unless one is handed in. 1 the run reached its end, 0 it did
    // not start (no elements, setup or result store) or stopped early. The second value is not read.
    int CalculateDesignSetup(int setupNo, int, int* done, vx::CWnd* parent, vx::CProgressDlg* progress);
    // A run has no stop request: nothing happens.
    void StopDesignCalculation();
    // How often the work sections of this model summed a strain plane's internal forces: a figure
    // for the benchmarks, one increment an evaluation, never read by a calculation.
    long long GetSectionEvaluations() const { return m_SectionEvaluations; }
    void CountSectionEvaluation() const { ++m_SectionEvaluations; }

private:
    friend class CStructureTestAccess;
    int DeleteRedundantChanges(CId* newId);
    // DeleteCalcResults without the bookkeeping of the stale results.
    int DeleteCalcResultsOfKind(int, int kind);
    void ReportChange(int code, int action, double no2 = 0.0, double no3 = 0.0);
    void ReportGroup(int code, int action);
    void CreateLists();
    void InitDefaults();
    // The model and result base bindings of the base-path constructor, and the new base at
    // `basePath` (persistence/base/StructureBase.cpp).
    void BindNewBases(const char* basePath);
    // 1 when `level` is to be read: the forcing flag set, or the model not holding the level.
    int DoINeedToRetrieveData(int, int level) const;
    // The passes of a design calculation and the design of one section (model/StructureDesign.cpp):
    // 1 go on, 0 stop the run. `key` is the cross-section of pass 1, null for an element section.
    // `unsheared` gathers the places of the sections whose ordered shear or torsion has no area to
    // be designed in, for the run's one warning; `untendoned` collects the reference line of each
    // section designed without the prestress of the calculated tendons that its setup asks for,
    // because none of them passes it.
    int DesignKeySections(const CDesignSetup& setup, int* done, vx::CProgressDlg* progress,
                          std::vector<std::string>* unsheared, std::vector<int>* untendoned);
    int DesignElementSections(const CDesignSetup& setup, int* done, vx::CProgressDlg* progress,
                              std::vector<std::string>* unsheared, std::vector<int>* untendoned);
    int DesignOneSection(const CDesignSetup& setup, CWorkSection& work, std::vector<std::unique_ptr<CForce>>& forces,
                         CKeySection* key, int elementNo, double xOverL, int typesChanged, const std::string* status,
                         int* done, vx::CProgressDlg* progress, std::vector<std::string>* unsheared);

    int m_No = 1;
    int m_AppId = 0;
    int m_ProjectNo = 0;
    std::string m_Name;
    int m_ConsistStatus = 1;
    int m_RetrievedLevel = 0;
    int m_RetrieveInAnyCase = 0;
    double m_Version[6] = {6.0, 6.0, 6.0, 6.0, 6.0, 6.0};
    double m_Revision[6] = {0.0, 0.0, 0.0, 0.0, 0.0, 0.0};
    std::string m_AppVersion;
    int m_AutoBackup = 0;
    int m_AutoBackupInt = 300000;
    CVexaBase* m_Database = nullptr;
    CVexaBase* m_ResBase = nullptr;
    // The bindings the base-path constructor made; copies of the model share them, so that no
    // binding is deleted while a model still points at it. Their deleter closes an open base.
    std::shared_ptr<CVexaBase> m_OwnDatabase;
    std::shared_ptr<CVexaBase> m_OwnResBase;
    std::unique_ptr<CMemResBase> m_MemResBase;
    CStaleResults m_StaleResults;
    CRunLog m_RunLog;  // not copied: a copy holds no results for it to describe
    std::unique_ptr<CFrameDoc> m_FrameDoc;
    std::unique_ptr<CDesignDoc> m_DesignDoc;
    // What RebindIfStale saw at the last binding (see BindingStamp in model/StructureRecalc.cpp).
    std::vector<std::uint64_t> m_BoundStamp;
#define VX_LIST_MEMBER(C, N) std::unique_ptr<ObjList<C>> m_##N##List;
    VX_STRUCTURE_LISTS_WITH_SETTER(VX_LIST_MEMBER)
    VX_STRUCTURE_LISTS_NO_SETTER(VX_LIST_MEMBER)
#undef VX_LIST_MEMBER
    mutable long long m_SectionEvaluations = 0;
    double m_FrameYModulus = 30000.0;
    double m_FramePoisson = 0.2;
    int m_FrameAnType = 1;
    int m_SteelGrade = 2;
    double m_SteelMaterialFactor = 1.15;
    std::unique_ptr<std::string> m_BucklingString;
    std::unique_ptr<std::string> m_ProfileStdString;
    std::unique_ptr<std::string> m_ProfileGenString;
    std::unique_ptr<CStructureCmd> m_Cmd;
    int m_MaterialChoice = 1;
    int m_RunStatistics[5] = {0, 0, 0, 0, 0};
    int m_LoggTime[6] = {-1, -1, -1, -1, -1, -1};
    int m_BaseTime[6] = {0, 0, 0, 0, 0, 0};
    int m_ConcrCode = 0;
    int m_SteelCode = 0;
    double m_ConvOptions[6] = {50.0, 0.5, 0.5, 0.5, 0.0, 2.0};
    int m_MsgCount = 0;
    int m_MsgLimit = 5;
    int m_MsgOption = 0;
    bool m_ErrFileOpen = false;  // the error file is appended to by path, shared with other processes
    std::string m_ErrFilePath;
    std::vector<std::pair<std::string, std::string>> m_FilesNotWritten;
    MessageListener m_MessageListener;
    std::string m_ProfileLibFile;
    // The library is either the built-in table, shared read-only by every project of the process
    // and built when first read (m_BuiltInProfileLib set, m_ProfileLib empty), or the project's own
    // rows (m_BuiltInProfileLib clear): the first change copies the table into m_ProfileLib
    // (OwnProfileLib).
    bool m_BuiltInProfileLib = false;
    std::vector<std::unique_ptr<CLibProfile>> m_ProfileLib;
    std::vector<std::unique_ptr<CLibProfile>>& OwnProfileLib();
    friend void TakeProfileLib(CStructure& to, CStructure& from);
    friend int ProfileLibBuiltInRows(const CStructure& s);
    std::string m_SaveStamp;
    // The owner-flag file whose last write failed and was told; "" when writes succeed. A failing
    // disk is told once, not at every change.
    std::string m_AdminFlagFailed;
    // Writes `text` into the owner-flag file `name`; a failure is told as m_AdminFlagFailed says.
    void WriteAdminFile(const std::string& name, const std::string& text);
};
