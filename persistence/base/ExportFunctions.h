#pragma once
// CExportFunctions: the interface through which an outside program edits the structure sections
// (key sections of types 2000 to 2999) of a structure kept in a model base, and reads them back.
//
// It loads the structure of a base into memory, finds or makes a reference line by name, collects
// section points, inserts, copies and deletes sections, adds road profiles and names polylines.
// Every change it answers 1 for is written into the base before it answers; a change the base
// refuses answers 0 (the structure in memory keeps it). The read-back side walks the sections of a
// line by station and the polylines and points of a section, or of the two sections around a
// station, one item per call as 40 values and a short name.
//
// Names handed back are the first min(length - 1, 10) characters of the name: the outside program
// relies on that cut, so a three-character name comes back as two. Name buffers hold at least 11
// characters. Lines are matched on the first 24 characters of their names.
#include <memory>
#include <string>
#include <vector>

#include "geometry/KeySection.h"
#include "geometry/RefLine.h"
#include "geometry/SectPoint.h"
#include "model/ObjList.h"

class CStructure;
class CVexaBase;

class CExportFunctions {
public:
    // The program code the interface acts as towards the base.
    static constexpr int kApplication = 3;
    // BS_RetrieveBaseContents: the base does not open (or cannot be made).
    static constexpr int kBaseNotOpened = -2;

    CExportFunctions();
    CExportFunctions(const CExportFunctions&) = delete;
    CExportFunctions& operator=(const CExportFunctions&) = delete;
    ~CExportFunctions();

    void EmptyTemporarySectPointList();
    // Binds the base (a file dialog asks for it when nameGiven < 1) and loads its structure: 0
    // done, -1 the dialog cancelled, -2 the base does not open, cannot be made or its structure
    // does not read (the previous binding and structure kept). createNew > 0 makes a new base
    // under the name less its last four characters.
    int BS_RetrieveBaseContents(int createNew, int nameGiven, const char* fileName);
    int BS_UpdateStructureFromBase();
    void AddSectionPoint(double station, int polyLine, const char* name, double pointNo, int type, double radius,
                         double bulge, double x, double y, double deltaX, double deltaY, const double geomData[10],
                         int paraType, const double stations[4], const double factors[3]);
    int DeleteSectionOnRefLine(const char* refLineName, double station);
    int CopySectionOnRefLine(const char* refLineName, double fromStation, double toStation);
    int InsertSectionInBase(int application, int refLineNo, const char* name, int type, double station,
                            double rotAngle);
    int InsertRoadProfileInBase(int refLineNo, double station);
    int ModifySectionPointInBase(int refLineNo, double station);
    int SavePolyLineName(int application, int refLineNo, double station, int polyLineNo, const char* name);
    int FindCenterLineNo(int application, const char* name, int& refLineNo);
    // Takes the section: 0 without a structure (the section deleted), else 1 once it is written.
    int AddKeySection(CKeySection* section);
    CStructure* GetStructurePtr(int) { return m_Structure.get(); }
    ObjList<CRefLine>* GetRefLineList();
    const std::string& GetBaseFileName() const { return m_BaseFileName; }
    const std::vector<std::unique_ptr<CSectPoint>>& TemporaryPoints() const { return m_Points; }

    // ---- stepping
    int GetFirstStructStationNoOnRefLine(const char* refLineName, double& station);
    int GetLastStructStationNoOnRefLine(const char* refLineName, double& station);
    int GetNextStructStationNoOnRefLine(const char* refLineName, double station, double& next);
    int GetPrevStructStationNoOnRefLine(const char* refLineName, double station, double& prev);
    int SetSectStepOnRefLine(const char* refLineName);
    int SetPolyLineStepOnStructSect(const char* refLineName, double station);
    int SetPointStepOnStructSect(const char* refLineName, double station, char* sectionName);
    int SetPointStepOnInterpStructSect(const char* refLineName, double station, double& prevStation,
                                       double& nextStation);
    int GetNext(char* name, double values[40]) { return GetNextInStepList(1, name, values); }
    int GetNextInStepList(int channel, char* name, double values[40]);
    int IsNextARadiusPoint(int channel, double& bulge, double& radius);

    // The 40 values of a section point as the walk hands them back.
    static void FillPointValues(const CSectPoint& p, double values[40]);
    // The first min(length - 1, 10) characters of text and a NUL into out.
    static void HandBackName(const std::string& text, char* out);

private:
    using PolyLines = CKeySection::PolyLineList;
    int IsItIdenticalLocation(const CSectPoint* a, const CSectPoint* b) const;
    void MarkHelpPoints();
    void RemovePolylinesNo0();
    CRefLine* LineByName(const char* name) const;
    CRefLine* LineByNo(int no) const;
    int StructNo() const;
    void Report(int app, int code, int action, int refLineNo, double station);
    // Opens the base, runs write, closes the base: 1 when all of it succeeded.
    template <class Write> int WriteIntoBase(Write write);
    int WriteSection(CVexaBase& base, int refLineNo, CKeySection* section);
    int DeleteSection(CVexaBase& base, int refLineNo, double station);
    int WriteRoadProfiles(CVexaBase& base, const CRefLine& line, int storedBefore);

    std::unique_ptr<CVexaBase> m_Base;
    std::unique_ptr<CStructure> m_Structure;
    std::string m_BaseFileName;
    std::vector<std::unique_ptr<CSectPoint>> m_Points;  // ordered by polyline number

    // Stepping: mode 1 key sections, 2 polylines, 3 points of a section, 4 points of two sections.
    CKeySectionList* m_Sections = nullptr;
    PolyLines* m_Lines[2] = {nullptr, nullptr};
    CSectPointList* m_SubList[2] = {nullptr, nullptr};
    int m_Pos[2] = {-1, -1};
    int m_SubPos[2] = {-1, -1};
    int m_StepMode = 0;
};
