#pragma once
// CVexaBase: one model database ("base") bound to the class library. It remembers the base's name
// and number, owns the database handle (CqStructure) while the base is in use, and offers the
// file-level operations (create, open, copy, delete, compress, re-index, the busy mark and the
// modification stamp, plain stepping) and the record transfers of the structure, its application
// records and its command texts. The kinds of model object are moved in and out through one table
// (persistence/base/BaseKinds.h).
//
// A base is four files: the base name less its extension plus ".GDH", ".GDD", ".GDN", ".GDI".
// Whole bases are never replaced in place: a new, copied or rewritten base is built under
// temporary names beside its target (target + kTempSuffix + extension), and the four files are
// renamed over the target only when all are whole. On a failure the old files stay, the
// temporaries are removed, and LastError() names the file and the reason.
//
// The object owns its handle, never a CStructure; it shows its few boxes through the platform's
// message sink and never exits.
#include <array>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "model/ObjList.h"
#include "persistence/base/ResultReceiver.h"

class CAreaElem;
class CAnalysis;
class CAnalysisSetup;
class CAxis;
class CCalcGroup;
class CChart;
class CChartLine;
class CCommandString;
class CCoord;
class CDesignDoc;
class CDesignDocPlot;
class CDesignDocText;
class CDesignResOrder;
class CDesignSection;
class CFrameDoc;
class CFrameDocPlot;
class CFrameDocText;
class CFrameResOrder;
class CPlotData;
class CPlotInfo;
class CDisplace;
class CElement;
class CForce;
class CHorSegment;
class CKeySection;
class CLineElem;
class CModel;
class CModelModify;
class CNode;
class CPrestGroupRes;
class CReinfGroupRes;
class CSectionRes;
class CShearAreaRes;
class CShearReinfRes;
class CSubAreaRes;
class CTorsionAreaRes;
class CPolyLine;
class CPrestGroup;
class CRefLine;
class CReinfGroup;
class CRoadProfile;
class CSectPoint;
class CShearArea;
class CShearReinf;
class CStructure;
class CSubArea;
class CTorsionArea;
class CTrafLine;
class CTrafLineElem;
class CTrafLineInp;
class CTrafLoad;
class CTrafTrack;
class CVerSegment;
class CqStructure;
// The later kinds (persistence/base/LaterBaseRecords.cpp).
class CAxial;
class CBucklingMode;
class CCreepComb;
class CDynLoad;
class CEarthquakeSpectra;
class CEigenMode;
class CMass;
class CModeRes;
class CModelElemRes;
class CNodeAccel;
class CTendon;
class CTendonGeom;
class CWindArea;
class CWindSpectra;
struct CommandStringStruct;
struct StructureStruct;
// The sets, types, loading and design setups (persistence/base/SetBaseRecords.cpp, LoadBaseRecords.cpp).
class CConcrDesPar;
class CConcrMatPar;
class CDesignSetup;
class CLoad;
class CLoadInp;
class CLoadcase;
class CLoadcomb;
class CLoadfact;
class CPrestDesPar;
class CPrestMatPar;
class CReinfDesPar;
class CReinfMatPar;
class CReinfType;
class CSectDesPar;
class CShearReinfType;
class CSortComb;
class CSortCombLine;
class CSteelDesPar;
class CSteelMatPar;

namespace vx {
class CFileLayer;
}

class CVexaBase : public CResultReceiver {
public:
    // The record operations of a transfer (the actions of the record identity).
    enum Op { kGet = 0, kFirst = 1, kNext = 2, kWrite = 5, kUpdate = 6, kDelete = 99 };
    static constexpr int kObjectClass = 1;
    static constexpr int kObjectCode = 7001;
    static constexpr float kGridCell = 50.0f;
    static constexpr size_t kMaxNameLength = 124;
    // The temporary name of a base being built: the target's path plus this, then the extension.
    static constexpr const char* kTempSuffix = ".new~";

    explicit CVexaBase(int application);
    CVexaBase(const CVexaBase&) = delete;
    CVexaBase& operator=(const CVexaBase&) = delete;
    // Deletes the handle; a base still being built is abandoned (its temporaries removed), an open
    // base is let go without a close.
    virtual ~CVexaBase();

    // ---- accessors
    void SetBaseName(const std::string& name);
    const std::string& GetBaseName() const { return m_BaseName; }
    void SetBaseNo(int no) { m_BaseNo = no; }
    int GetBaseNo() const { return m_BaseNo; }
    void SetNameGiven(int given) { m_NameGiven = given; }
    int IsNameGiven() const { return m_NameGiven; }
    int IsBaseOpen() const { return m_Open; }
    int GetActiveApp() const { return m_ActiveApp; }
    void SetStructureNo(int no) { m_StructureNo = no; }
    int GetStructureNo() const { return m_StructureNo; }
    CqStructure* GetQuaPtr() const { return m_Handle.get(); }
    // The layer of the whole-base copies and renames (tests fail one); null: the default.
    void SetFileLayer(vx::CFileLayer* files) { m_Files = files; }
    // Why the last operation failed (file and reason); empty after a success.
    const std::string& LastError() const { return m_LastError; }
    // True while a new base is built under temporary names (OpenNewBase until CloseBase).
    bool IsBuilding() const { return m_Building; }
    // What the opens and new bases since the last call put right before they began (a save that
    // was stopped during its switch put back, the temporaries it left removed), one line each,
    // each naming its files; the list is emptied.
    std::vector<std::string> TakeNotes() { return std::exchange(m_Notes, {}); }
    // What the last open said of a base without a digest (database/BaseDigest.h), "" when the
    // base it opened was checked: it opened as it stands. Apart from the notes, as it tells of the
    // base, not of anything put right.
    const std::string& Unchecked() const { return m_Unchecked; }

    // A binding set to read only opens existing bases for reading only (CvZintra::SetReadOnly):
    // nothing of them is put right, copied or written, not even at the close.
    void SetReadOnly(bool readOnly) { m_ReadOnly = readOnly; }

    // ---- opening and closing (1 success, 0 failure)
    int OpenNewBase(const std::string& path);
    int OpenExistingBase(const std::string& name, int askUser);
    int CheckValidBaseName(const std::string& name);
    int OpenVexaBase();
    // Closes the base. A base being built is then renamed over its target: 0 when that fails
    // (the old files stay, the temporaries are removed).
    int CloseBase();
    // Abandons a base being built: closed, its temporaries removed, the old files untouched.
    void DiscardNewBase();
    void EmptyBase(int closeAfter);

    // ---- files
    void DeleteBaseFiles();
    // Copies the four files of source to target (both with their extension), whole or not at all.
    int CopyDataBase(const std::string& source, const std::string& target, int unused = 0);
    // Rewrite an existing path component by component into the names the file system holds;
    // 0 when a component does not exist (the path unchanged). This system has no short names:
    // both give the long one.
    static int MakeLongFilename(std::string& path);
    static int MakeShortFilename(std::string& path);

    // ---- maintenance
    int CompressBase();
    int ReIndexBase();

    // ---- busy mark and stamp (openFlag: open by the stored name first, close at the end)
    int SetBusy(int openFlag, int application, int busy);
    int IsBusy(int openFlag, int& application);
    void SetTime(int openFlag, int& application);
    void GetTime(int openFlag, int time[6], int& application);

    // ---- geometry and plain stepping (the base open)
    int GetKeyGeomValues(double& width, double& height, double& centreX, double& centreY);
    int ContainMap();
    void ReadFirstObject(int& code, int& kind, std::string& memId, int& endFlag);
    void ReadNextObject(int& code, int& kind, std::string& memId, int& endFlag);
    // 1 and the point; 0 (outputs unchanged) on an object without a (further) point.
    int ReadFirstPointInObject(double& x, double& y, double& z, int& lastFlag);
    int ReadNextPointInObject(double& x, double& y, double& z, int& lastFlag);
    // Stepping with the object's class: the MemID comes back whole (24 bytes, zero bytes kept);
    // end 1 when there is no (further) object. ReadObject steps the object register from fromKey
    // (from its start when first is nonzero) and gives end 1 for a key reached above toKey.
    // (persistence/base/BaseSelfTest.cpp)
    void ReadObject(int first, int fromKey, int toKey, int& code, int& objectClass, std::string& memId, int& end);
    void ReadFirstObject(int& code, int& objectClass, int& kind, std::string& memId, int& end);
    void ReadNextObject(int& code, int& objectClass, int& kind, std::string& memId, int& end);
    // The base self-test: the element census appended once for a nonzero mode, twice for 9901.
    void MyOwnTestMachine(std::string* report, int mode);

    // ---- road lines of a road-model base (persistence/base/RoadModelBase.cpp); the base open.
    // The first (next) road line of the object directory with a horizontal alignment: 1 with its
    // 24-character identifier in name (25 characters), class, code and the stations of its first
    // and last points; hasMore 1 when it holds at least two points. 0 when there is none.
    int ReadFirstHorRoadGeom(char* name, int& hasMore, int& objectClass, int& code, double& startStation,
                             double& endStation);
    int ReadNextHorRoadGeom(char* name, int& hasMore, int& objectClass, int& code, double& startStation,
                            double& endStation);
    int DoesHorRoadGeomExist(const std::string& name);
    int ReadHorizontalLineGeometry(int, int, const std::string& name, double& startStation, double& endStation);
    // The terrain height beside the road line at the station (search distance 10): 1, or 0 with
    // height 0 for a station outside the line or no terrain within reach.
    int ReadTerrainHeightAtGivenStationNo(int, int, const std::string& name, double station, double& height);
    // The road lines of the base with at least two points, as new road-model reference lines of
    // type 1 numbered with the structure's first free number (not added to it), appended to lines.
    int RetrieveZelpNameList(int openFlag, int structureNo, ObjList<CRefLine>* lines, CStructure* structure);
    // The point, plan direction (degrees) and terrain height (search distance 400) of a line at a
    // station: 1 when a terrain height was found, else 0 with terrain 0.
    int GetAxisCoordAtGivenStationNo(CRefLine* line, double station, double& x, double& y, double& z,
                                     double& direction, double& terrain);

    // ---- structure, application and command-text records (persistence/base/VexaBaseRecords.cpp)
    int StructureInBase(int openFlag, int unused, int op, CStructure* structure);
    int CompAppInBase(int openFlag, int op, int structureNo, int application, int* version, int* revision);
    int CommandStringInBase(int openFlag, int op, int structureNo, int commandType, std::string* text);
    // Appends every command text of the structure; 0 (LastError set) on a record that does not
    // read soundly, the texts read before it kept in the list.
    int RetrieveASCIICommandList(int openFlag, int structureNo, ObjList<CCommandString>* list);
    int ReWriteDataBase(int closeAfter, CStructure* structure, int ask);
    int WriteVersion(int openFlag, int application, int version, int revision);
    int ReadVersion(int openFlag, int application, int& version, int& revision);
    // The structure's record with its application records and command texts, each result and the
    // database's error word checked: false with LastError set (the later records still written).
    bool WriteStructureRecord(CStructure& s);
    // Structure s.GetNo() read into s: false with LastError set (s unchanged when its record is
    // missing or unsound).
    bool ReadStructure(CStructure& s);
    // " (the database's error code N)" for the handle's error word, which is cleared; "" for none.
    std::string ErrorCodeText();
    // ---- reference lines, key sections and traffic data (persistence/base/RefLineBaseRecords.cpp)
    // The transfers write (5, then 6 when refused) and pass every other code on; 1 done, 0 refused.
    int RefLineInBase(int openFlag, int op, int structureNo, CRefLine* line);
    int AxisInBase(int openFlag, int op, int structureNo, int refLineNo, CAxis* axis);
    int HorSegmentInBase(int openFlag, int op, int structureNo, int refLineNo, CHorSegment* segment);
    int VerSegmentInBase(int openFlag, int op, int structureNo, int refLineNo, CVerSegment* segment);
    int CoordInBase(int openFlag, int op, int structureNo, int refLineNo, CCoord* coord);
    int KeySectionInBase(int openFlag, int op, int structureNo, int refLineNo, CKeySection* section);
    int PolyLineInBase(int openFlag, int op, int structureNo, int refLineNo, double station, CPolyLine* polyLine);
    int SectPointInBase(int openFlag, int op, int structureNo, int refLineNo, double station, int polyLineNo,
                        CSectPoint* point);
    int TrafLineInBase(int openFlag, int op, int structureNo, CTrafLine* line);
    int TrafLineElemInBase(int openFlag, int op, int structureNo, int trafLineNo, CTrafLineElem* elem);
    int TrafLineInpInBase(int openFlag, int op, int structureNo, int trafLineNo, int rowNo, CTrafLineInp* row);
    int TrafLoadInBase(int openFlag, int op, int structureNo, CTrafLoad* load);
    int TrafTrackInBase(int openFlag, int op, int structureNo, int trafLoadNo, CTrafTrack* track);
    int TrafTrackPosResInBase(int openFlag, int op, int structureNo, int elementNo, double xOverL, int trafLoadNo,
                              int trackNo, int resultNo, std::string* text);
    // List readers: append what the base holds (never clearing the list first); 0 with LastError
    // naming kind, keys and field on a record that does not read soundly.
    int RetrieveRefLineList(int openFlag, int structureNo, ObjList<CRefLine>* lines);
    int RetrieveAxisList(int openFlag, int structureNo, int refLineNo, std::vector<std::unique_ptr<CAxis>>* axes);
    int RetrieveHorSegmentList(int openFlag, int structureNo, int refLineNo,
                               std::vector<std::unique_ptr<CHorSegment>>* segments, int mode, char* name);
    int RetrieveVerSegmentList(int openFlag, int structureNo, int refLineNo,
                               std::vector<std::unique_ptr<CVerSegment>>* segments, int mode, char* name);
    int RetrieveCoordList(int openFlag, int structureNo, int refLineNo, std::vector<std::unique_ptr<CCoord>>* points);
    // Key sections go in by station, whatever the base's key order.
    int RetrieveKeySectionList(int openFlag, int structureNo, int refLineNo,
                               std::vector<std::unique_ptr<CKeySection>>* sections);
    int RetrievePolyLineList(int openFlag, int structureNo, int refLineNo, double station,
                             std::vector<std::unique_ptr<CPolyLine>>* polyLines);
    int RetrieveSectPointList(int openFlag, int structureNo, int refLineNo, double station, int polyLineNo,
                              std::vector<std::unique_ptr<CSectPoint>>* points);
    int RetrieveTrafLineList(int openFlag, int structureNo, ObjList<CTrafLine>* lines);
    int RetrieveTrafLineElemList(int openFlag, int structureNo, int trafLineNo,
                                 std::vector<std::unique_ptr<CTrafLineElem>>* elems);
    int RetrieveTrafLineInpList(int openFlag, int structureNo, int trafLineNo,
                                std::vector<std::unique_ptr<CTrafLineInp>>* rows);
    int RetrieveTrafLoadList(int openFlag, int structureNo, ObjList<CTrafLoad>* loads);
    int RetrieveTrafTrackList(int openFlag, int structureNo, int trafLoadNo,
                              std::vector<std::unique_ptr<CTrafTrack>>* tracks);
    // Bulk writers (0 for an empty list) and deleters.
    int WriteAllRefLines(int openFlag, int structureNo, ObjList<CRefLine>* lines);
    int WriteAllRefLineGeom(int openFlag, int structureNo, ObjList<CRefLine>* lines);
    int WriteRefLineGeom(int openFlag, int structureNo, CRefLine* line);
    int WriteAllAxis(int openFlag, int structureNo, ObjList<CRefLine>* lines);
    int WriteAllFrameKeySections(int openFlag, int structureNo, std::vector<std::unique_ptr<CKeySection>>* sections);
    int WriteAllTrafLines(int openFlag, int structureNo, ObjList<CTrafLine>* lines);
    int WriteAllTrafLoads(int openFlag, int structureNo, ObjList<CTrafLoad>* loads);
    int DeleteAllRefLines(int openFlag, int structureNo);
    int DeleteAllRefLineGeom(int openFlag, int structureNo, ObjList<CRefLine>* lines);
    int DeleteAllAxis(int openFlag, int structureNo);
    int DeleteAllFrameKeySections(int openFlag, int structureNo);
    int DeleteAllTrafLines(int openFlag, int structureNo);
    int DeleteAllTrafLoads(int openFlag, int structureNo);

    // ---- design objects, area and line elements of key sections and road profiles of reference
    // lines (persistence/base/DesignObjectBaseRecords.cpp). The transfers write (5, then 6 when refused;
    // 0 with LastError set when both are) and pass every other code on, answering 1.
    int ReinfGroupInBase(int openFlag, int op, int structureNo, int refLineNo, double station, CReinfGroup* group);
    int PrestGroupInBase(int openFlag, int op, int structureNo, int refLineNo, double station, CPrestGroup* group);
    int ShearReinfInBase(int openFlag, int op, int structureNo, int refLineNo, double station, CShearReinf* reinf);
    int SubAreaInBase(int openFlag, int op, int structureNo, int refLineNo, double station, CSubArea* area);
    int ShearAreaInBase(int openFlag, int op, int structureNo, int refLineNo, double station, CShearArea* area);
    int TorsionAreaInBase(int openFlag, int op, int structureNo, int refLineNo, double station, CTorsionArea* area);
    int AreaElemInBase(int openFlag, int op, int structureNo, int refLineNo, double station, CAreaElem* elem);
    int LineElemInBase(int openFlag, int op, int structureNo, int refLineNo, double station, CLineElem* elem);
    // profileNo counts the line's profiles from 1.
    int RoadProfileInBase(int openFlag, int op, int structureNo, int refLineNo, int profileNo, CRoadProfile* profile);
    // List readers: append what the base holds under the section (or line); 0 with LastError set
    // naming kind, keys and field on a record that does not read soundly (nothing of it appended).
    int RetrieveReinfGroupList(int openFlag, int structureNo, int refLineNo, double station,
                               std::vector<std::unique_ptr<CReinfGroup>>* groups);
    int RetrievePrestGroupList(int openFlag, int structureNo, int refLineNo, double station,
                               std::vector<std::unique_ptr<CPrestGroup>>* groups);
    int RetrieveShearReinfList(int openFlag, int structureNo, int refLineNo, double station,
                               std::vector<std::unique_ptr<CShearReinf>>* reinfs);
    int RetrieveSubAreaList(int openFlag, int structureNo, int refLineNo, double station,
                            std::vector<std::unique_ptr<CSubArea>>* areas);
    int RetrieveShearAreaList(int openFlag, int structureNo, int refLineNo, double station,
                              std::vector<std::unique_ptr<CShearArea>>* areas);
    int RetrieveTorsionAreaList(int openFlag, int structureNo, int refLineNo, double station,
                                std::vector<std::unique_ptr<CTorsionArea>>* areas);
    int RetrieveAreaElemList(int openFlag, int structureNo, int refLineNo, double station,
                             std::vector<std::unique_ptr<CAreaElem>>* elems);
    int RetrieveLineElemList(int openFlag, int structureNo, int refLineNo, double station,
                             std::vector<std::unique_ptr<CLineElem>>* elems);
    int RetrieveRoadProfileList(int openFlag, int structureNo, int refLineNo,
                                std::vector<std::unique_ptr<CRoadProfile>>* profiles);
    // Every line's profiles at positions 1, 2, ... (0 for a null or empty list); every road
    // profile of the structure.
    int WriteAllRoadProfiles(int openFlag, int structureNo, ObjList<CRefLine>* lines);
    int DeleteAllRoadProfiles(int openFlag, int structureNo);
    // What a key section owns beyond its polylines, written under its keys (the base open), and
    // read back into it in the order written.
    int WriteKeySectionParts(int op, int structureNo, int refLineNo, CKeySection* section);
    int ReadKeySectionParts(int structureNo, int refLineNo, double station, CKeySection* section);

    // The record type whose code starts `memId`; 0 for none.
    int TypeOfMemId(const std::string& memId) const;

    // ---- nodes, elements, design sections and their results (persistence/base/FrameBaseRecords.cpp)
    // The transfers of one record each. Writing (ops 5 and 6) answers 1 or 0; otherwise the node,
    // displacement, reaction and section-force members answer the database's result, the element
    // and design-section members 1. A read that finds a record whose fields are unsound answers 0
    // with LastError set and changes nothing.
    int NodeInBase(int openFlag, int op, int structureNo, CNode* node);
    int ElementInBase(int openFlag, int op, int structureNo, CElement* element);
    int DesignSectInBase(int openFlag, int op, int structureNo, int elementNo, CDesignSection* section);
    int NodeDisplaceInBase(int openFlag, int op, int structureNo, int nodeNo, int code, int loadCombNo,
                           CDisplace* displacement);
    int NodeReactionInBase(int openFlag, int op, int structureNo, int nodeNo, int code, int loadCombNo,
                           double values[6]);
    // 0 at once, the base not opened, for an x/L outside 0 to 1 or not a number.
    int SectionForceInBase(int openFlag, int op, int structureNo, int elementNo, double xOverL, int code,
                           int loadCombNo, int& limitState, int& longTermCombNo, double forces[6],
                           int* optionalInt = nullptr, double* optionalReal1 = nullptr,
                           double* optionalReal2 = nullptr);
    // The list readers append in the base's key order; 1, or 0 when the base does not open or a
    // record is unsound (LastError set; the objects read before it stay in the list).
    // With a target, each node's reactions and displacements of codes 1 to 20 are copied into it;
    // 0 then also when a copy failed (LastError names it; the nodes are read all the same).
    int RetrieveNodeList(int openFlag, int openTarget, CResultReceiver* target, int structureNo,
                         ObjList<CNode>* nodes);
    int RetrieveElementList(int openFlag, int structureNo, ObjList<CElement>* elements);
    int RetrieveDesignSectionList(int openFlag, int structureNo, int elementNo, CElement* element);
    int RetrieveNodeDisplaceList(int openFlag, int structureNo, int nodeNo, int code,
                                 std::vector<std::unique_ptr<CDisplace>>* list);
    int RetrieveSectionForceList(int openFlag, int structureNo, int elementNo, double xOverL, int code,
                                 std::vector<std::unique_ptr<CForce>>* list);
    // Rows indexed by the load-case or combination number, `rowCount` of them (a record numbered
    // outside them is passed over): the count of rows written.
    int RetrieveTrafLoadULC(int openFlag, int structureNo, int elementNo, double xOverL, int code, double** rows,
                            int rowCount);
    int RetrieveTrafLoadULCDef(int openFlag, int structureNo, int nodeNo, int code, double** rows, int rowCount);
    // Every object through its transfer, results not looked at: 0 for a null or empty list.
    int WriteAllNodes(int openFlag, int structureNo, ObjList<CNode>* nodes);
    int WriteAllElements(int openFlag, int structureNo, ObjList<CElement>* elements);
    int WriteAllDesignSect(int openFlag, int structureNo, ObjList<CElement>* elements);
    // Every record of the kind of the structure; 0 only when the base does not open.
    int DeleteAllNodes(int openFlag, int structureNo);
    int DeleteAllElements(int openFlag, int structureNo);
    int DeleteAllPositiveElements(int openFlag, int structureNo);
    int DeleteAllDesignSect(int openFlag, int structureNo);

    // ---- capacity charts, models, calculation groups, analyses and analysis setups
    // (persistence/base/ChartBaseRecords.cpp, persistence/base/AnalysisBaseRecords.cpp)
    // Writing (5, then 6 when refused) answers 1 or 0; a chart writes its lines with its own open
    // flag, a model its modifications with 0. Code 0 of a chart or line reads it (1 also when it is
    // not stored); the model, group, analysis and setup transfers only write: any other code goes to
    // the database and answers 1. A record that does not read soundly answers 0 with LastError set.
    int ChartInBase(int openFlag, int op, int structureNo, int chartNo, CChart* chart);
    int ChartLineInBase(int openFlag, int op, int structureNo, int chartNo, int lineNo, CChartLine* line);
    int ModelInBase(int openFlag, int op, int structureNo, CModel* model);
    int ModelModifyInBase(int openFlag, int op, int structureNo, int modelNo, int modifyNo, CModelModify* modify);
    int CalcGroupInBase(int openFlag, int op, int structureNo, CCalcGroup* group);
    int AnalysisInBase(int openFlag, int op, int structureNo, CAnalysis* analysis);
    int AnalysisSetupInBase(int openFlag, int op, int structureNo, CAnalysisSetup* setup);
    // List readers: append in the base's key order; 0 with LastError naming kind, keys and field.
    int RetrieveChartList(int openFlag, int structureNo, ObjList<CChart>* charts);
    int RetrieveChartLineList(int openFlag, int structureNo, int chartNo,
                              std::vector<std::unique_ptr<CChartLine>>* lines);
    int RetrieveModelList(int openFlag, int structureNo, ObjList<CModel>* models);
    int RetrieveModelModifyList(int openFlag, int structureNo, int modelNo,
                                std::vector<std::unique_ptr<CModelModify>>* modifications);
    int RetrieveCalcGroupList(int openFlag, int structureNo, ObjList<CCalcGroup>* groups);
    int RetrieveAnalysisList(int openFlag, int structureNo, ObjList<CAnalysis>* analyses);
    int RetrieveAnalysisSetupList(int openFlag, int structureNo, ObjList<CAnalysisSetup>* setups);
    // Bulk writers (0 for a null or empty list, results not looked at) and deleters (0 only when
    // the base does not open).
    int WriteChartList(int openFlag, int structureNo, ObjList<CChart>* charts);
    int WriteAllModels(int openFlag, int structureNo, ObjList<CModel>* models);
    int WriteAllCalcGroups(int openFlag, int structureNo, ObjList<CCalcGroup>* groups);
    int WriteAllAnalysis(int openFlag, int structureNo, ObjList<CAnalysis>* analyses);
    int WriteAllAnalysisSetup(int openFlag, int structureNo, ObjList<CAnalysisSetup>* setups);
    int DeleteAllCharts(int openFlag, int structureNo);
    int DeleteAllModels(int openFlag, int structureNo);
    int DeleteAllCalcGroups(int openFlag, int structureNo);
    int DeleteAllAnalysis(int openFlag, int structureNo);
    int DeleteAllAnalysisSetup(int openFlag, int structureNo);

    // ---- section design results (persistence/base/SectResBaseRecords.cpp)
    // Keys: element, x/L, result code, load case or combination number. SectResInBase writes the
    // result, then its six part lists (1, or 0 when the result was refused); code 0 reads it with its
    // parts (0 when it is not stored). The part transfers answer 1 on code 0 whether found or not.
    int SectResInBase(int openFlag, int op, int structureNo, int elementNo, double xOverL, int code, int loadcase,
                      CSectionRes* res);
    int ReinfGroupResInBase(int openFlag, int op, int structureNo, int elementNo, double xOverL, int code,
                            int loadcase, CReinfGroupRes* res);
    int PrestGroupResInBase(int openFlag, int op, int structureNo, int elementNo, double xOverL, int code,
                            int loadcase, CPrestGroupRes* res);
    int ShearReinfResInBase(int openFlag, int op, int structureNo, int elementNo, double xOverL, int code,
                            int loadcase, CShearReinfRes* res);
    int SubAreaResInBase(int openFlag, int op, int structureNo, int elementNo, double xOverL, int code, int loadcase,
                         CSubAreaRes* res);
    int ShearAreaResInBase(int openFlag, int op, int structureNo, int elementNo, double xOverL, int code,
                           int loadcase, CShearAreaRes* res);
    int TorsionAreaResInBase(int openFlag, int op, int structureNo, int elementNo, double xOverL, int code,
                             int loadcase, CTorsionAreaRes* res);
    // Every result of the section under the code, in number order; 0 with LastError set on a record
    // that does not read soundly.
    int RetrieveSectionResList(int openFlag, int structureNo, int elementNo, double xOverL, int code,
                               std::vector<std::unique_ptr<CSectionRes>>* results);
    int RetrieveReinfGroupResList(int openFlag, int structureNo, int elementNo, double xOverL, int code,
                                  int loadcase, std::vector<std::unique_ptr<CReinfGroupRes>>* results);
    int RetrievePrestGroupResList(int openFlag, int structureNo, int elementNo, double xOverL, int code,
                                  int loadcase, std::vector<std::unique_ptr<CPrestGroupRes>>* results);
    int RetrieveShearReinfResList(int openFlag, int structureNo, int elementNo, double xOverL, int code,
                                  int loadcase, std::vector<std::unique_ptr<CShearReinfRes>>* results);
    int RetrieveSubAreaResList(int openFlag, int structureNo, int elementNo, double xOverL, int code, int loadcase,
                               std::vector<std::unique_ptr<CSubAreaRes>>* results);
    int RetrieveShearAreaResList(int openFlag, int structureNo, int elementNo, double xOverL, int code,
                                 int loadcase, std::vector<std::unique_ptr<CShearAreaRes>>* results);
    int RetrieveTorsionAreaResList(int openFlag, int structureNo, int elementNo, double xOverL, int code,
                                   int loadcase, std::vector<std::unique_ptr<CTorsionAreaRes>>* results);
    // ---- the design report (persistence/base/ReportBaseRecords.cpp)
    // Write-only transfers: 5 (then 6 when refused) writes the record and its children, numbered
    // 1, 2, 3 in list order (the objects keep the numbers), after the report's stored blocks,
    // plots and orders are removed; 1 when all were written, 0 when any was not (LastError set
    // for a refusal of the database; a plot without drawing settings is not written and sets
    // none). Every other code goes to the database with the keys and answers 1.
    int DesignDocInBase(int openFlag, int op, int structureNo, CDesignDoc* doc);
    int DesignDocTextInBase(int openFlag, int op, int structureNo, int docNo, CDesignDocText* text);
    int DesignDocPlotInBase(int openFlag, int op, int structureNo, int docNo, int textNo, CDesignDocPlot* plot);
    int DesignResOrderInBase(int openFlag, int op, int structureNo, int docNo, CDesignResOrder* order);
    // List readers: append in the base's key order, each report with its blocks (their plots) and
    // orders, read with open flag 0; 0 with LastError naming kind, keys and field on a record
    // that does not read soundly.
    int RetrieveDesignDocList(int openFlag, int structureNo, std::vector<std::unique_ptr<CDesignDoc>>* docs);
    int RetrieveDesignDocTextList(int openFlag, int structureNo, int docNo,
                                  std::vector<std::unique_ptr<CDesignDocText>>* texts);
    int RetrieveDesignResOrderList(int openFlag, int structureNo, int docNo,
                                   std::vector<std::unique_ptr<CDesignResOrder>>* orders);
    int RetrieveDesignDocPlotArray(int openFlag, int structureNo, int docNo, int textNo,
                                   std::vector<std::unique_ptr<CDesignDocPlot>>* plots);

    // ---- the frame report (persistence/base/FrameReportBaseRecords.cpp)
    // Write-only transfers as the design report's: 5 (then 6 when refused) writes the record and
    // its children numbered 1, 2, 3 in list order, after the children stored under it are removed;
    // a plot's record is written before its descriptions and data. 1 when all were written, 0
    // when any was not (LastError set for a refusal of the database; a plot without drawing
    // settings is not written and sets none). Every other code goes to the database with the keys
    // and answers 1.
    int FrameDocInBase(int openFlag, int op, int structureNo, CFrameDoc* doc);
    int FrameDocTextInBase(int openFlag, int op, int structureNo, int docNo, CFrameDocText* text);
    int FrameDocPlotInBase(int openFlag, int op, int structureNo, int docNo, int textNo, CFrameDocPlot* plot);
    int FrameResOrderInBase(int openFlag, int op, int structureNo, int docNo, CFrameResOrder* order);
    // One stored description (keys document, block, plot, position) or one plot-data record (keys
    // document, block, plot, kind 1 to 3): 5 and 6 write; the data's 0 (get) reads the record
    // into `data` (0 when it is missing or unsound); every other code is passed on and answers 1.
    int PlotInfoInBase(int openFlag, int op, int structureNo, int docNo, int textNo, int plotNo, int infoNo,
                       CPlotInfo* info);
    int PlotDataInBase(int openFlag, int op, int structureNo, int docNo, int textNo, int plotNo, int dataKind,
                       CPlotData* data);
    // List readers: append in the base's key order, read with open flag 0 below the first; 0 with
    // LastError naming kind, keys and field on a record that does not read soundly.
    int RetrieveFrameDocList(int openFlag, int structureNo, std::vector<std::unique_ptr<CFrameDoc>>* docs);
    int RetrieveFrameDocTextList(int openFlag, int structureNo, int docNo,
                                 std::vector<std::unique_ptr<CFrameDocText>>* texts);
    int RetrieveFrameResOrderList(int openFlag, int structureNo, int docNo,
                                  std::vector<std::unique_ptr<CFrameResOrder>>* orders);
    int RetrieveFrameDocPlotArray(int openFlag, int structureNo, int docNo, int textNo,
                                  std::vector<std::unique_ptr<CFrameDocPlot>>* plots);
    // The descriptions of one plot whose type is `infoType`, in position order, appended as copies.
    int RetrievePlotInfoList(int openFlag, int structureNo, int docNo, int textNo, int plotNo,
                             std::vector<std::unique_ptr<CPlotInfo>>* infos, int infoType);

    // ---- parameter sets and bar types (persistence/base/SetBaseRecords.cpp)
    // Write-only transfers: 5 and 6 write (1 done, 0 refused); every other code is passed on with
    // the keys filled and answers 1, the object untouched.
    int ConcrMatParInBase(int openFlag, int op, int structureNo, CConcrMatPar* set);
    int ConcrDesParInBase(int openFlag, int op, int structureNo, CConcrDesPar* set);
    int ReinfMatParInBase(int openFlag, int op, int structureNo, CReinfMatPar* set);
    int ReinfDesParInBase(int openFlag, int op, int structureNo, CReinfDesPar* set);
    int PrestMatParInBase(int openFlag, int op, int structureNo, CPrestMatPar* set);
    int PrestDesParInBase(int openFlag, int op, int structureNo, CPrestDesPar* set);
    int SteelMatParInBase(int openFlag, int op, int structureNo, CSteelMatPar* set);
    int SteelDesParInBase(int openFlag, int op, int structureNo, CSteelDesPar* set);
    int SectDesParInBase(int openFlag, int op, int structureNo, CSectDesPar* set);
    int ReinfTypeInBase(int openFlag, int op, int structureNo, CReinfType* type);
    int ShearReinfTypeInBase(int openFlag, int op, int structureNo, CShearReinfType* type);
    // List readers: append in the base's key order; 0 with LastError naming kind, keys and field on
    // a record that does not read soundly (the objects read before it stay in the list).
    int RetrieveConcrMatParList(int openFlag, int structureNo, ObjList<CConcrMatPar>* list);
    int RetrieveConcrDesParList(int openFlag, int structureNo, ObjList<CConcrDesPar>* list);
    int RetrieveReinfMatParList(int openFlag, int structureNo, ObjList<CReinfMatPar>* list);
    int RetrieveReinfDesParList(int openFlag, int structureNo, ObjList<CReinfDesPar>* list);
    int RetrievePrestMatParList(int openFlag, int structureNo, ObjList<CPrestMatPar>* list);
    int RetrievePrestDesParList(int openFlag, int structureNo, ObjList<CPrestDesPar>* list);
    int RetrieveSteelMatParList(int openFlag, int structureNo, ObjList<CSteelMatPar>* list);
    int RetrieveSteelDesParList(int openFlag, int structureNo, ObjList<CSteelDesPar>* list);
    int RetrieveSectDesParList(int openFlag, int structureNo, ObjList<CSectDesPar>* list);
    int RetrieveReinfTypeList(int openFlag, int structureNo, ObjList<CReinfType>* list);
    int RetrieveShearReinfTypeList(int openFlag, int structureNo, ObjList<CShearReinfType>* list);
    // Every object through its transfer (0 for a null or empty list); every record of the kind.
    int WriteAllConcrMatPar(int openFlag, int structureNo, ObjList<CConcrMatPar>* list);
    int WriteAllConcrDesPar(int openFlag, int structureNo, ObjList<CConcrDesPar>* list);
    int WriteAllReinfMatPar(int openFlag, int structureNo, ObjList<CReinfMatPar>* list);
    int WriteAllReinfDesPar(int openFlag, int structureNo, ObjList<CReinfDesPar>* list);
    int WriteAllPrestMatPar(int openFlag, int structureNo, ObjList<CPrestMatPar>* list);
    int WriteAllPrestDesPar(int openFlag, int structureNo, ObjList<CPrestDesPar>* list);
    int WriteAllSteelMatPar(int openFlag, int structureNo, ObjList<CSteelMatPar>* list);
    int WriteAllSteelDesPar(int openFlag, int structureNo, ObjList<CSteelDesPar>* list);
    int WriteAllSectDesPar(int openFlag, int structureNo, ObjList<CSectDesPar>* list);
    int WriteAllReinfType(int openFlag, int structureNo, ObjList<CReinfType>* list);
    int WriteAllShearReinfType(int openFlag, int structureNo, ObjList<CShearReinfType>* list);
    int DeleteAllConcrMatPar(int openFlag, int structureNo);
    int DeleteAllConcrDesPar(int openFlag, int structureNo);
    int DeleteAllReinfMatPar(int openFlag, int structureNo);
    int DeleteAllReinfDesPar(int openFlag, int structureNo);
    int DeleteAllPrestMatPar(int openFlag, int structureNo);
    int DeleteAllPrestDesPar(int openFlag, int structureNo);
    int DeleteAllSteelMatPar(int openFlag, int structureNo);
    int DeleteAllSteelDesPar(int openFlag, int structureNo);
    int DeleteAllSectDesPar(int openFlag, int structureNo);
    int DeleteAllReinfType(int openFlag, int structureNo);
    int DeleteAllShearReinfType(int openFlag, int structureNo);

    // ---- loads, combinations and design setups (persistence/base/LoadBaseRecords.cpp)
    // A load case writes its loads and input rows, a combination and a sorted combination their
    // factors. Load cases, combinations, sorted combinations and setups read back with op 0
    // (1 found or not; 0 with LastError set on an unsound record, the object unchanged); the
    // children only write. GovSortCombInBase answers the database's result for every code but 5
    // and 6.
    int LoadcaseInBase(int openFlag, int op, int structureNo, CLoadcase* loadcase);
    int LoadInBase(int openFlag, int op, int structureNo, int loadcaseNo, int loadIndex, CLoad* load);
    int LoadInpInBase(int openFlag, int op, int structureNo, int loadcaseNo, int inputIndex, CLoadInp* input);
    int LoadcombInBase(int openFlag, int op, int structureNo, CLoadcomb* combination);
    int LoadfactInBase(int openFlag, int op, int structureNo, int loadcombNo, int factorIndex, CLoadfact* factor);
    int SortCombInBase(int openFlag, int op, int structureNo, CSortComb* sortComb);
    int SortLoadFactInBase(int openFlag, int op, int structureNo, int sortCombNo, int factorIndex, CLoadfact* factor);
    int SortCombLineInBase(int openFlag, int op, int structureNo, CSortCombLine* line);
    int GovSortCombInBase(int openFlag, int op, int structureNo, int elementNo, double xOverL, int sortCombLineNo,
                          int values[20]);
    int DesignSetupInBase(int openFlag, int op, int structureNo, int setupNo, CDesignSetup* setup);
    int RetrieveLoadcaseList(int openFlag, int structureNo, ObjList<CLoadcase>* list);
    int RetrieveLoadList(int openFlag, int structureNo, int loadcaseNo, std::vector<std::unique_ptr<CLoad>>* list);
    int RetrieveLoadInpList(int openFlag, int structureNo, int loadcaseNo,
                            std::vector<std::unique_ptr<CLoadInp>>* list);
    int RetrieveLoadCombList(int openFlag, int structureNo, ObjList<CLoadcomb>* list);
    int RetrieveLoadFactList(int openFlag, int structureNo, int loadcombNo,
                             std::vector<std::unique_ptr<CLoadfact>>* list);
    int RetrieveSortCombList(int openFlag, int structureNo, ObjList<CSortComb>* list);
    int RetrieveSortLoadFactList(int openFlag, int structureNo, int sortCombNo,
                                 std::vector<std::unique_ptr<CLoadfact>>* list);
    int RetrieveSortCombLineList(int openFlag, int structureNo, ObjList<CSortCombLine>* list);
    int RetrieveDesignSetupList(int openFlag, int structureNo, ObjList<CDesignSetup>* list);
    int WriteAllLoadcases(int openFlag, int structureNo, ObjList<CLoadcase>* list);
    // Both write every combination of the list, external ones too.
    int WriteAllLoadcombs(int openFlag, int structureNo, ObjList<CLoadcomb>* list);
    int WriteAllOrdLoadcombs(int openFlag, int structureNo, ObjList<CLoadcomb>* list);
    int WriteAllSortCombs(int openFlag, int structureNo, ObjList<CSortComb>* list);
    int WriteAllSortCombLines(int openFlag, int structureNo, ObjList<CSortCombLine>* list);
    int WriteAllDesignSetup(int openFlag, int structureNo, ObjList<CDesignSetup>* list);
    // Each with the records of its children.
    int DeleteAllLoadcases(int openFlag, int structureNo);
    int DeleteAllLoadcombs(int openFlag, int structureNo);
    // Keeps the combinations stored as external (flag 1) with their factors.
    int DeleteAllOrdLoadcombs(int openFlag, int structureNo);
    int DeleteAllSortCombs(int openFlag, int structureNo);
    int DeleteAllSortCombLines(int openFlag, int structureNo);
    int DeleteAllDesignSetup(int openFlag, int structureNo);

    // ---- the later kinds (persistence/base/LaterBaseRecords.cpp)
    // One record each; op 0 fills the object from a record found (1) and leaves it unchanged for
    // a missing one (0); 5 and 6 both write new or replace. A tendon writes its loss record and
    // geometry rows (L rows first, positions from 1), a creep combination its factors (positions
    // from 1), after removing the ones stored before. The loss record goes with a deleted tendon.
    int EigenModeInBase(int openFlag, int op, int structureNo, int modelNo, CEigenMode* mode);
    int EigenModeDisplInBase(int openFlag, int op, int structureNo, int modelNo, int modeNo, int nodeNo,
                             CDisplace* displ);
    int BucklingModeInBase(int openFlag, int op, int structureNo, int modelNo, CBucklingMode* mode);
    int BucklingModeDisplInBase(int openFlag, int op, int structureNo, int modelNo, int modeNo, int nodeNo,
                                CDisplace* displ);
    int MassInBase(int openFlag, int op, int structureNo, int elementNo, int massNo, CMass* mass);
    // Written under the force's own element number.
    int AxialInBase(int openFlag, int op, int structureNo, int elementNo, int axialNo, CAxial* axial);
    int WindAreaInBase(int openFlag, int op, int structureNo, int elementNo, int areaNo, CWindArea* area);
    int DynLoadInBase(int openFlag, int op, int structureNo, int loadcaseNo, CDynLoad* dynLoad);
    int ModelElemResInBase(int openFlag, int op, int structureNo, int modelNo, CModelElemRes* result);
    int NodeAccelInBase(int openFlag, int op, int structureNo, int nodeNo, int code, int loadcombNo,
                        CNodeAccel* accel);
    // Keyed by load case, model and mode: the results of one load case under two models stay apart.
    int LoadcaseModeResInBase(int openFlag, int op, int structureNo, int loadcaseNo, int modelNo, CModeRes* result);
    int WindSpectraInBase(int openFlag, int op, int structureNo, CWindSpectra* spectra);
    int EarthquakeSpectraInBase(int openFlag, int op, int structureNo, CEarthquakeSpectra* spectra);
    int CreepCombInBase(int openFlag, int op, int structureNo, CCreepComb* comb);
    int CreepCombFactInBase(int openFlag, int op, int structureNo, int creepCombNo, int factorNo, CLoadfact* factor);
    int TendonInBase(int openFlag, int op, int structureNo, CTendon* tendon);
    int TendonLossInBase(int openFlag, int op, int structureNo, CTendon* tendon);
    int TendonGeomInBase(int openFlag, int op, int structureNo, int tendonNo, int geomNo, CTendonGeom* geom);
    // List readers: 1 also when nothing matched; 0 when the base cannot be opened or a record is
    // unsound (LastError names the kind, its keys and the field; nothing of it is appended).
    int RetrieveEigenModeList(int openFlag, int structureNo, int modelNo, std::vector<std::unique_ptr<CEigenMode>>* list);
    int RetrieveBucklingModeList(int openFlag, int structureNo, int modelNo,
                                 std::vector<std::unique_ptr<CBucklingMode>>* list);
    int RetrieveEigenModeDisplList(int openFlag, int structureNo, int modelNo, int modeNo,
                                   std::vector<std::unique_ptr<CDisplace>>* list);
    int RetrieveBucklingModeDisplList(int openFlag, int structureNo, int modelNo, int modeNo,
                                      std::vector<std::unique_ptr<CDisplace>>* list);
    int RetrieveMassList(int openFlag, int structureNo, int elementNo, std::vector<std::unique_ptr<CMass>>* list);
    int RetrieveAxialList(int openFlag, int structureNo, int elementNo, std::vector<std::unique_ptr<CAxial>>* list);
    int RetrieveWindAreaList(int openFlag, int structureNo, int elementNo,
                             std::vector<std::unique_ptr<CWindArea>>* list);
    int RetrieveDynLoadList(int openFlag, int structureNo, int loadcaseNo, std::vector<std::unique_ptr<CDynLoad>>* list);
    // Every model's results of the load case; `modelNos` (when given) gets each result's model.
    int RetrieveLoadcaseModeResList(int openFlag, int structureNo, int loadcaseNo,
                                    std::vector<std::unique_ptr<CModeRes>>* list, std::vector<int>* modelNos = nullptr);
    int RetrieveModelElemResList(int openFlag, int structureNo, int modelNo,
                                 std::vector<std::unique_ptr<CModelElemRes>>* list);
    int RetrieveWindSpectraList(int openFlag, int structureNo, ObjList<CWindSpectra>* list);
    int RetrieveEarthquakeSpectraList(int openFlag, int structureNo, ObjList<CEarthquakeSpectra>* list);
    int RetrieveCreepCombList(int openFlag, int structureNo, ObjList<CCreepComb>* list);
    int RetrieveCreepLoadFactList(int openFlag, int structureNo, int creepCombNo,
                                  std::vector<std::unique_ptr<CLoadfact>>* list);
    int RetrieveTendonGeomList(int openFlag, int structureNo, int tendonNo, CTendon* tendon);
    int RetrieveTendonList(int openFlag, int structureNo, ObjList<CTendon>* list);
    // 0 for a null or empty list; each with its owned records.
    int WriteAllCreepCombs(int openFlag, int structureNo, ObjList<CCreepComb>* list);
    int WriteAllWindSpectras(int openFlag, int structureNo, ObjList<CWindSpectra>* list);
    int WriteAllEarthquakeSpectras(int openFlag, int structureNo, ObjList<CEarthquakeSpectra>* list);
    int WriteAllTendons(int openFlag, int structureNo, ObjList<CTendon>* list);
    // Each with the records of its children.
    int DeleteAllCreepCombs(int openFlag, int structureNo);
    int DeleteAllWindSpectras(int openFlag, int structureNo);
    int DeleteAllEarthquakeSpectras(int openFlag, int structureNo);
    int DeleteAllTendons(int openFlag, int structureNo);
    // ---- every result of a base (persistence/base/ResultBaseRecords.cpp)
    // Bulk readers: every record of the kind of the structure appended as a new object (a reaction
    // as a force whose element number is the node); 0 only when the base does not open.
    int ReadAllForceObjects(int openFlag, int structNo, std::vector<std::unique_ptr<CForce>>* list);
    int ReadAllSectResObjects(int openFlag, int structNo, std::vector<std::unique_ptr<CSectionRes>>* list);
    int ReadAllNodeDisplaceObjects(int openFlag, int structNo, std::vector<std::unique_ptr<CDisplace>>* list);
    int ReadAllNodeReactionObjects(int openFlag, int structNo, std::vector<std::unique_ptr<CForce>>* list);
    // Bulk writers: each object through its transfer; 1 also for a null or empty list, 0 when the
    // base does not open or at the first record it refuses (LastError names it).
    int WriteAllForceObjects(int openFlag, int structNo, std::vector<std::unique_ptr<CForce>>* list);
    int WriteAllSectResObjects(int openFlag, int structNo, std::vector<std::unique_ptr<CSectionRes>>* list);
    int WriteAllNodeDisplaceObjects(int openFlag, int structNo, std::vector<std::unique_ptr<CDisplace>>* list);
    int WriteAllNodeReactionObjects(int openFlag, int structNo, std::vector<std::unique_ptr<CForce>>* list);
    // The records of structure 1 of result kind `kind` (1 to 11; -1 all in turn), with `useCode`
    // section forces, displacements, reactions and section results of `code` only; one line per
    // kind counted appended to `report` (may be null), an empty line after the places of kinds 3, 6
    // and 10. The count of the last kind counted (0 for a kind outside 1 to 11). The base open.
    int CountVexaBaseObjects(int kind, int code, int useCode, std::string* report);
    // Every result record of the structure in `source` copied into this base, section forces of the
    // sorted combinations' codes 21 to 32 left out; a record already here keeps its values. 1 when
    // all were copied; 0 for a null source, a base that does not open, or a record that could not be
    // read or written (LastError names the first).
    int WriteAllResults(int openFlag, int openSource, CVexaBase* source, int structNo, int unused);

    // A new project (program 2, structure 1) built from the open base through the table of kinds;
    // null with LastError and a message naming the kind when a read fails. The caller owns it.
    CStructure* LoadAllStructureData();

    // Writes every kind the table carries and the structure record into the open base and stamps
    // it (program 2). 0 with LastError set on the first failure.
    int WriteAllStructureData(CStructure* structure);

    // The one transfer pattern of every record member: open when asked, run `body` (which gets
    // the handle and answers the member's result), close when opened. 0 without opening.
    template <class Body> int Transfer(int openFlag, Body body);

    // Records a failure for LastError (the first since the last success wins) and answers 0.
    int Fail(const std::string& why);
    void ClearError() { m_LastError.clear(); }

    // ---- stored results: queries, copies into a receiver, deleters and the receiver's writes
    // (persistence/base/ResultQueries.cpp, ResultCopy.cpp, ResultDelete.cpp). The writers that fill
    // this base from another are those of CResultReceiver.
    // 1 when a displacement, reaction or section force of the structure has the code (0: any) and
    // number (0: any); 0 also when the base cannot be opened.
    int AnyResults(int openFlag, int structNo, int code, int number);
    int AnyDesignResults(int openFlag, int structNo, int code, int number);
    // The codes with results in probe order (1 only with load cases, 2, 3, 11, 12, 15, 16; 21 stands
    // for 21 to 32 and 41 for 41 to 52): `codes` holds room for kMaxResultCodes.
    static constexpr int kMaxResultCodes = 31;
    int GetCodesByResults(int openFlag, int structNo, int* count, int codes[], int withLoadcases);
    // The smallest stored load-case (combination) number; the smallest above currentNo. -1 none,
    // 0 when the base cannot be opened.
    int FindFirstLoadcaseNo(int openFlag, int structNo);
    int FindNextLoadcaseNo(int openFlag, int structNo, int currentNo);
    int FindFirstLoadcombNo(int openFlag, int structNo);
    int FindNextLoadcombNo(int openFlag, int structNo, int currentNo);
    // Ascending lists of new objects named "DB", one per number with results.
    void FindAndSortAllLoadcaseNo(int openFlag, int structNo, std::vector<std::unique_ptr<CLoadcase>>* list);
    void FindAndSortAllLoadcombNo(int openFlag, int structNo, std::vector<std::unique_ptr<CLoadcomb>>* list);
    void FindAndSortAllSortLine(int openFlag, int structNo, std::vector<std::unique_ptr<CSortCombLine>>* list,
                                int maxCount);
    // Put the object into the ascending list, or drop it when its number is there already.
    static void AddAndSortLoadcase(std::unique_ptr<CLoadcase> loadcase, std::vector<std::unique_ptr<CLoadcase>>* list);
    static void AddAndSortLoadcomb(std::unique_ptr<CLoadcomb> loadcomb, std::vector<std::unique_ptr<CLoadcomb>>* list);
    static void AddAndSortSortLine(std::unique_ptr<CSortCombLine> line,
                                   std::vector<std::unique_ptr<CSortCombLine>>* list);

    // Copies of this base's results into `target` (1 done; 0 when a side cannot be opened, target
    // is null, or a record could not be read soundly or written: CopyRefusal() of this base names it).
    int RetrieveNodeDisplacements(int openSource, int openTarget, CResultReceiver* target, int structNo, int nodeNo,
                                  int loadcombNo, int code);
    int RetrieveAllNodeDisplacements(int openSource, int openTarget, CResultReceiver* target, int structNo,
                                     int nodeNo, int code);
    int RetrieveNodeReactions(int openSource, int openTarget, CResultReceiver* target, int structNo, int nodeNo,
                              int loadcombNo, int code);
    int RetrieveAllNodeReactions(int openSource, int openTarget, CResultReceiver* target, int structNo, int nodeNo,
                                 int code);
    int RetrieveEigenModeDispl(int openSource, int openTarget, CResultReceiver* target, int structNo, int modelNo,
                               int modeNo);
    int RetrieveBucklingModeDispl(int openSource, int openTarget, CResultReceiver* target, int structNo, int modelNo,
                                  int modeNo);
    int RetrieveAllNodeAccel(int openSource, int openTarget, CResultReceiver* target, int structNo);
    int RetrieveSectForces(int openSource, int openTarget, CResultReceiver* target, int structNo, int elementNo,
                           double xOverL, int code, int loadcombNo, int unused);
    int RetrieveAllSectForces(int openSource, int openTarget, CResultReceiver* target, int structNo, int elementNo,
                              double xOverL, int code, int unused);
    int RetrieveAllSectionRes(int openSource, int openTarget, CResultReceiver* target, int structNo, int elementNo,
                              double xOverL, int code);
    int RetrieveAllCharts(int openSource, int openTarget, CResultReceiver* target, int structNo);

    // Deleters (1 done, 0 when the base cannot be opened or a composite step failed). Removals by
    // code go without index upkeep and re-index once at the end when anything was removed.
    int DeleteSpesResults(int openFlag, int structNo, int number, int count, const int codes[]);
    int DeleteAllSpesResults(int openFlag, int structNo, int count, const int codes[]);
    int DeleteSpesSectRes(int openFlag, int structNo, int elementNo, double xOverL, int count, const int codes[],
                          int reindex);
    int DeleteSectRes(int openFlag, int structNo, int elementNo, double xOverL, int reindex);
    int DeleteAllSectRes(int openFlag, int structNo);
    int DeleteAllResults(int openFlag, int structNo);
    int DeleteAllExtFrameDispl(int openFlag, int structNo);
    int DeleteAllExtFrameForces(int openFlag, int structNo);
    int DeleteAllExtDesignForces(int openFlag, int structNo, int withResults);
    int DeleteLoadcaseSums(int openFlag, int structNo, int loadcaseNo);
    int DeleteAllLoadcaseSums(int openFlag, int structNo);
    int DeleteAllLoadcombSums(int openFlag, int structNo);
    int DeleteCalcLoadcaseResults(int openFlag, int structNo, int loadcaseNo);
    int DeleteAllCalcLoadcaseResults(int openFlag, int structNo);
    int DeleteAllLoadcaseResults(int openFlag, int structNo);
    int DeleteAllCalcLoadcombResults(int openFlag, int structNo);
    int DeleteAllCalcSortCombResults(int openFlag, int structNo);
    int DeleteAllCalcSortCombLineResults(int openFlag, int structNo);
    int DeleteAllCombResults(int openFlag, int structNo);
    int DeleteAllTrafTrackPosRes(int openFlag, int structNo);
    int DeleteTrafTrackPosRes(int openFlag, int structNo, int trafLoadNo);
    int DeleteAllGovSortComb(int openFlag, int structNo);
    int DeleteEigenModeRes(int openFlag, int structNo, int modelNo);
    int DeleteAllEigenModeRes(int openFlag, int structNo);
    int DeleteBucklingModeRes(int openFlag, int structNo, int modelNo);
    int DeleteAllBucklingModeRes(int openFlag, int structNo);
    int DeleteModelElemRes(int openFlag, int structNo, int modelNo);
    int DeleteAllModelElemRes(int openFlag, int structNo);
    // How often ReIndexBase ran on this object.
    int GetReIndexCount() const { return m_ReIndexCount; }

    // ---- as a result receiver (writes with open flag 0: the caller has opened the base)
    CVexaBase* ReceivingBase() override { return this; }
    int OpenReceiver() override { return OpenVexaBase(); }
    void CloseReceiver() override { CloseBase(); }
    int RefuseCopy(const std::string& why) override { return Fail(why); }
    const std::string& CopyRefusal() const override { return m_LastError; }
    std::string WriteErrorText() override { return ErrorCodeText(); }
    int PutDisplace(int structNo, int nodeNo, int code, int number, CDisplace* displace) override;
    int PutReaction(int structNo, int nodeNo, int code, int number, double values[6]) override;
    int PutEigenModeDispl(int structNo, int modelNo, int modeNo, int nodeNo, CDisplace* displace) override;
    int PutBucklingModeDispl(int structNo, int modelNo, int modeNo, int nodeNo, CDisplace* displace) override;
    int PutNodeAccel(int structNo, int nodeNo, int code, int number, CNodeAccel* accel) override;
    int PutSectForce(int structNo, int elementNo, double xOverL, int code, int number, int limitState,
                     int longTermNo, double forces[6]) override;
    int PutSectionRes(int structNo, int elementNo, double xOverL, int code, int number, CSectionRes* res) override;
    int PutTrafTrackPosRes(int structNo, int elementNo, double xOverL, int trafLoadNo, int trackNo,
                           int positionIndex, std::string* text) override;
    int PutGovSortComb(int structNo, int elementNo, double xOverL, int lineNo, int values[20]) override;
    int PutLoadcaseModeRes(int structNo, int loadcaseNo, int modelNo, CModeRes* res) override;
    int PutModelElemRes(int structNo, int modelNo, CModelElemRes* res) override;

private:
    bool ReadStructureRecord(const StructureStruct& rec, CStructure& s);
    // RetrievePolyLineList, also giving per point read whether the section's own list held it.
    int ReadPolyLines(int structureNo, int refLineNo, double station,
                      std::vector<std::unique_ptr<CPolyLine>>* polyLines, std::vector<char>* inOwnList);
    // PolyLineInBase (the base open), each point marked whether `own`'s list holds it (null: all).
    int WritePolyLine(int op, int structureNo, int refLineNo, double station, CPolyLine* polyLine,
                      const CKeySection* own);
    bool ReadCommandText(CqStructure& q, CommandStringStruct& rec, std::string& text);
    void DefineUnits(int units[6]) const;
    int DefineAndOpen(const std::string& path, bool create);
    // The handle's error word read and cleared; nonzero with LastError set naming `step`.
    long TakeError(const char* step);
    bool FindFirstStructure();
    vx::CFileLayer& Files() const;
    // Replaces the four files of `target` (no extension) by those of `temp`; false (temps removed).
    bool RenameOver(const std::string& temp, const std::string& target);
    // The digest beside the base (database/BaseDigest.h): the four files' paths, and the check an
    // open makes before it reads a byte.
    static std::array<std::string, 4> DigestPaths(const std::string& stem);
    bool CheckDigest(const std::string& stem);
    void WriteDigest(const std::string& stem);
    void RemoveBaseFiles(const std::string& path) const;
    // Makes the files of the base at `stem` (no extension) one whole base again after a save that
    // was stopped (killed, its machine halted) while it built its files or switched them: see
    // the rules beside it. Each step is added to the notes.
    void RecoverSwitch(const std::string& stem);

    std::unique_ptr<CqStructure> m_Handle;
    int m_BaseNo = 1;
    std::string m_BaseName;
    int m_Open = 0;
    int m_NameGiven = 0;
    int m_ActiveApp;
    int m_StructureNo = 1;
    bool m_Building = false;  // a new base lives under temporary names until CloseBase
    bool m_ReadOnly = false;
    std::string m_BuildPath;  // its temporary path (no extension)
    vx::CFileLayer* m_Files = nullptr;
    std::string m_LastError;
    std::vector<std::string> m_Notes;
    std::string m_Unchecked;
    int m_ReIndexCount = 0;
};

template <class Body> int CVexaBase::Transfer(int openFlag, Body body) {
    if (openFlag && !OpenVexaBase()) return 0;
    if (!m_Handle) return 0;
    const int result = body(*m_Handle);
    if (openFlag) CloseBase();
    return result;
}
