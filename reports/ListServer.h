#pragma once
// CListServer: the numbered text listings of one project (input data, analysis set-up, service
// listings). A listing is asked for by its number through the dispatcher MakeListing, or called by
// name by callers that know what they want (the report builder, the combination tracer dialog).
//
// The server is a small settings object: what the listing is based on (1 the whole structure,
// 2 an analysed calculation frame), the project-header flag and the number interval (from -1 means
// all numbers). It owns nothing and changes nothing in the structure or the frame it reads.
//
// Listing text: fixed-width lines ended by "\r\n", printf formats of the system, numbers in the C
// locale. A listing appends to the caller's text (a few put their text in its place, as their
// comments say) and returns 1 when it wrote its listing, 0 when it had nothing to work on. Lines are
// formatted into growing strings: a long name lengthens its line, it never overruns a buffer.
#include <string>
#include <vector>

#include "model/Loadcomb.h"
#include "model/ObjList.h"

class CEarthquakeSpectra;
class CElement;
class CFrame;
class CModel;
class CNode;
class CStructure;
class CVexaBase;
namespace vx {
class CComboBox;
class CListBox;
}

class CListServer {
public:
    CListServer();
    explicit CListServer(CStructure* structure);
    // Copies structure, frame, type and header flag; the copy lists all numbers.
    CListServer(const CListServer& other);
    CListServer& operator=(const CListServer&) = delete;
    virtual ~CListServer();

    // ---- settings ----
    void SetStructure(CStructure* structure) { m_Structure = structure; }
    CStructure* GetStructure() const { return m_Structure; }
    void SetFrame(CFrame* frame) { m_Frame = frame; }
    CFrame* GetFrame() const { return m_Frame; }
    void SetType(int type) { m_Type = type; }
    int GetType() const { return m_Type; }
    void SetProjHeader(int on) { m_ProjHeader = on; }
    int GetProjHeader() const { return m_ProjHeader; }
    void SetInterval(int from, int to, int step);

    // ---- interval and listing numbers ----
    // 1 when the number lies in the interval (from -1: every number), else 0.
    int CheckInterval(int number) const;
    // 1 when the listing dialog offers From, To and Step for the listing.
    static int IntervalAvailable(int listingNo);
    // 1 a listing is behind the number; 0 the number has none (424, 901 and numbers outside the
    // table); -1 the number's listing is not available yet.
    static int ListingState(int listingNo);

    // The nodes or elements a listing works on: the frame's for type 2 with a frame, else the
    // structure's (empty without a structure). Non-owning, in list order.
    std::vector<CNode*> FindNodeList() const;
    std::vector<CElement*> FindElementList() const;

    // ---- list boxes of the listing dialog ----
    // The listing groups, each "%-40s" of its title with the group number as item data; 1.
    int ListAvailableGroup(vx::CListBox* box) const;
    // The listings of one group, "%-40s" of the title with the listing number as item data; 1.
    int ListAvailableItems(vx::CListBox* box, int group) const;

    // ---- dispatcher and shared blocks ----
    // Empties the text, writes the project header when asked and the listing of the number; 0
    // without a structure, for type 2 without a frame, and for a number without a listing.
    int MakeListing(int listingNo, std::string& text);
    // What the last MakeListing left out because it is no result, each text ending in "\r\n": the
    // tendons whose forces fell to or below zero or that are stressed at neither end (the listing
    // shows the same text in their place). Empty when the listing is whole.
    const std::string& GetLeftOut() const { return m_LeftOut; }
    // "Listing based on:" and what: the entire structure or the model of the frame; 0 and nothing
    // written for type 2 without a frame.
    int MakeModelHeader(std::string& text);
    // Kind 0: count "-" and a line end; any other kind: a line end.
    void MakeLine(std::string* text, int count, int kind);
    // Date, time, model database, frame material constants and the operating system; 1.
    int MakeProjectDataListing(std::string& text);
    // The database line's name part: a name over 80 characters goes on after a line end and 20 blanks.
    static std::string DatabaseNameText(const std::string& name);

    // ---- material and design parameter sets (reports/ListMaterials.cpp, ListDesignParams.cpp) ----
    // 101 to 104: the sets of one kind under the concrete code's heading (steel: no heading); 0 and
    // nothing written, not even the heading, when the list is empty.
    int MakeConcrMatParListing(std::string& text);  // 101
    int MakeReinfMatParListing(std::string& text);  // 102
    int MakePrestMatParListing(std::string& text);  // 103
    int MakeSteelMatParListing(std::string& text);  // 104
    // 111 to 114: partial factors and strain limits, and for reinforcement and prestress the
    // crack-width parameters of the concrete code. An empty list gives the heading and the
    // running program's "no data" text (string 64051, which vexa-batch does not hold); always 1.
    int MakeConcrDesParListing(std::string& text);  // 111
    int MakeReinfDesParListing(std::string& text);  // 112
    int MakePrestDesParListing(std::string& text);  // 113
    int MakeSteelDesParListing(std::string& text);  // 114
    // 121: the section design parameter sets; which -1 all, 1 the concrete sets, 2 the steel sets,
    // any other value none. "No data entered" (no line end) for an empty list; always 1.
    int MakeSectionDesParListing(std::string& text, int which);

    // ---- calculation models (reports/ListModels.cpp) ----
    // 504: the modifications of the model of the server's frame, mass first, then wind areas,
    // then axial forces; 0 and nothing written without a frame or without its model.
    int MakeModelModificationListing(std::string& text);
    // 503: the section properties, axial force and buckling lengths an analysis of the frame's
    // model stored per element, over the interval; the model header first when `header` is not 0.
    // `base` is the model database to read (null: the structure's); the records come from the
    // result store, which the analyses fill, while no database is bound. 0 and nothing written
    // without a frame, its model or a result store.
    int MakeModelElemResListing(std::string& text, CVexaBase* base, int header);
    // 501: every model but model 0 from a calculation frame made for it: supports, slaves,
    // elements with their releases, mass sums, its own modifications and its element results.
    // "No data entered" without models; always 1.
    int MakeAllModelListing(std::string& text, CVexaBase* base);

    // ---- nodes, supports, master-slave connections ----
    int MakeNodeListing(std::string& text, int header);       // 201; honours the interval
    int MakeNodeAsciiListing(std::string& text);              // 1002; NODEINS command lines
    int MakeBoundaryListing(std::string& text, int header);   // 203
    int MakeMasterSlaveListing(std::string& text, int header);  // 204; header always written
    int MakeCoordSysListing(std::string& text);               // 701; reserved: nothing, 0

    // ---- elements (reports/ListElements.cpp) ----
    // 210 (mode 0) and 211 (mode 1: each element's stiffness matrix in its local axes): the model
    // header, then the elements with their end releases; honours the interval. Mode -1 appends the
    // wind-area and mass listings, handing them `passOn` as their header flag. 0 without elements.
    int MakeElementListing(std::string& text, int passOn, int mode);
    int MakeWindAreaListing(std::string& text, int header);  // 231; 0 without elements
    // 230: the masses of every element; with a frame, the frame's mass sums. 0 without elements.
    int MakeMassListing(std::string& text, int header);
    int MakeElementStiffnessListing(std::string& text, int flag);  // 214; honours the interval
    int MakeElemStiffAsciiListing(std::string& text);              // 1001; SECTINS command lines
    int MakeMemberListing(std::string& text);                      // 720; 0 without members

    // ---- loads (reports/ListLoads.cpp) ----
    // 301: names, typed load rows, dynamic and creep loads; 0 without load cases.
    int MakeLoadcaseListing(std::string& text);
    int MakeCreepLoadListing(std::string& text);          // 320; 0 without load cases
    int MakeCreepLoadCalcDataListing(std::string& text);  // 321; 0 without load cases
    int MakeAxialForceListing(std::string& text);         // 330; 1
    // The forces of the design sections that stand for section-force input (elements with negative
    // numbers): two heading lines, then a line per force; 1 when a force line was written.
    int MakeForceListing(std::string& text);
    // The creep-load block that 301 and 320 share, appended to `out`; the load-case number on every
    // row (301) or on the first row of each load case only (320). Nothing without creep load cases.
    void MakeCreepLoadBlock(std::string& out, bool numberOnEveryRow) const;

    // ---- traffic (reports/ListTraffic.cpp); each returns 1 ----
    int MakeTrafLineListing(std::string& text);     // 310
    int MakeTrafLinePosListing(std::string& text);  // 311
    int MakeTrafLoadListing(std::string& text);     // 312

    // ---- service listings (reports/ListService.cpp) ----
    // 801: one line per logged change; 0 when nothing was written (no change is logged yet).
    int MakeChangesListing(std::string& text);
    // 805: the frame report's blocks; where a user answers (SetInteractive), the question whether
    // to rebuild the report, and on Yes the rebuild and a save of the project. 1.
    int MakeDocStatustListing(std::string& text);
    // Whether a user answers the listings' questions (the listing dialog); off for OUTPUT.
    void SetInteractive(bool on) { m_Interactive = on; }
    bool GetInteractive() const { return m_Interactive; }
    int MakeAliasListing(std::string& text);   // 723; 1
    int MakeConSeqListing(std::string& text);  // 512; 1
    // 802, 803, 804 and 806 are reserved: they write nothing and return 1.
    int MakeDatabaseStatus(std::string& text);
    int MakeTestListing(std::string& text);
    int MakeSaveReportListing(std::string& text);
    int DebugTestListing(std::string& text, int listingNo);
    // 9901 to 9905: the census of the element records of the project's model base, twice for
    // 9901; with no model base bound, the headings and two zero counts. 1.
    int MakeDBTestListing(std::string& text, int mode);

    // ---- buckling lengths ----
    // 241: the buckling lengths of every element from each source (section design parameters,
    // element data, each model's buckling results) and the governing ones; 0 without elements.
    int MakeBucklingLengthListing(std::string& text);

    // ---- participating masses and the spectrum choice (reports/ListParticipatingMass.cpp) ----
    // 722: per calculation model the participating-mass ratios of its eigenmodes in X, Y and Z and
    // their sums. The mode translations are read from the project's result store (`base`, the
    // model database, is not read while none is bound). Always 1.
    int MakePartisipateMassListing(std::string& text, CVexaBase* base, int unused);
    // Writes nothing; 1.
    int MakeModalMassListing(std::string& text, CVexaBase* base, int unused);
    // Fills the box with "%5i%3s%-20s" (number, name) of each earthquake spectrum (the structure's
    // when `spectra` is null), the spectrum as item data, and selects the one with the number of
    // `selected`, else the first. 0 without a list or a box, else 1.
    int FillEQSpectraListing(ObjList<CEarthquakeSpectra>* spectra, vx::CComboBox* box,
                             const CEarthquakeSpectra* selected);

    // ---- combinations ----
    int MakeLoadCombListing(std::string& text);      // 601
    int MakeSortCombListing(std::string& text);      // 602
    int MakeSortCombLineListing(std::string& text);  // 603
    // Splits one combination result at one element section into its load cases. `factors` are the
    // load-case numbers and factors the caller split the combination into; component 0-11 (Max-PL
    // to Min-MN); kind 2 ordinary combination, 3 sorted combination, 4 sort line; methods 10 and 11
    // add as root of the sum of squares. 0 without a result store, else 1.
    int MakeCombTracerListing(std::string& text, const CLoadfactList* factors, int elementNo, double xOverL,
                              int component, int method, int showAll, int kind, int govSortCombNo, int combNo,
                              const std::string& combName, const std::string& govSortCombName);

    // ---- calculation groups, analyses, run statistics ----
    int MakeCalcGroupListing(std::string& text);      // 510
    int MakeAnalysesListing(std::string& text);       // 511
    int MakeRunStatisticsListing(std::string& text);  // 710
    // 505: replaces the caller's text with the eigenmodes of every model; 1.
    int MakeModelEigenModeListing(std::string& text);

    // ---- creep combinations and equilibrium ----
    // 322: replaces the caller's text when there are creep combinations; 1.
    int MakeCreepCombListing(std::string& text);
    int MakeEqulibriumCheckListing(std::string& text);  // 712; 1
    // 313: the dynamic load cases with their wind or earthquake data (the block below); 0 without
    // load cases.
    int MakeDynamicLoadListing(std::string& text);
    // The block of the dynamic load cases that the load listings share, appended to `out`; nothing
    // without dynamic load cases.
    void MakeDynamicLoadBlock(std::string& out) const;

    // ---- spectra ----
    // The earthquake spectra, each listed by itself with its tables and followed by "\r\n \r\n",
    // appended to `out` (the earthquake part of the defined-spectra listing).
    void MakeEarthquakeSpectraBlock(std::string& out) const;
    // The wind spectra with their given values, each followed by "\r\n \r\n", appended to `out`
    // (the wind part of the defined-spectra listing).
    void MakeWindSpectraBlock(std::string& out) const;
    // 711: the wind spectra, then the earthquake spectra; "No data entered" without any. Appends; 1.
    int MakeDefinedSpectrasListing(std::string& text);

    // ---- tendons (reports/ListTendons.cpp); the interval selects tendon numbers ----
    // Tendon by tendon, each recomputed first except in the summary; 1 when a tendon was listed.
    int MakeTendonListing(std::string& text);                     // 1101: data and geometry rows
    int MakeTendonLossesListing(std::string& text, int code);     // 1102 at element starts, 1109 all
    int MakeTendonGeomListing(std::string& text, int code);       // 1103 table, 1110 elongations, 1111
    int MakeTendonGeomDetailListing(std::string& text);           // 1105: axis and tendon points
    int MakeTendonLoadListing(std::string& text);                 // 1106: load lines per element
    // 1104: length, area, steel amount and stressed ends per tendon, and their sums; the sum line
    // is written even when no tendon passes the interval. 1 when a tendon was listed.
    int MakeTendonAmountListing(std::string& text);
    // The tendons as the section design sees them, at each design section of the elements in the
    // interval that has prestress groups: 1107 (mode 0) one line of sums per section, 1112 (1) a
    // line per group with the sums, 1113 (2) the sums and the position of the resultant, 1114 (3)
    // the position of each group (reports/ListDesignTendons.cpp). Always 0; callers use the text.
    int MakeTendonDesignListing(std::string& text, int mode);
    // Before a listing that takes the tendons' forces through work sections (1107, 1108, 1112 to
    // 1114): each tendon whose forces are no result, computed as those sections compute it (key 0,
    // every long-term loss), has its fault written into the text and added to the left-out texts.
    void TellTendonsWithoutForce(std::string& text);
    // 1108: the largest elastic concrete stress on the upper and lower face at each design section
    // of the elements of each serviceability sort line, under the stored sort-line forces less
    // the tendons' forces. A section with no stored force writes nothing. Always 0.
    int MakeElastStressListing(std::string& text);

    // ---- reference lines (reports/ListRefLines.cpp); the interval selects line numbers ----
    // 401 (and 402): the geometry definition of each line; 0 without reference lines.
    int MakeRefLineListing(std::string& text);
    // 402 (flag 0) and 405 (flag 1: with the calculated positions); 0 without reference lines.
    int MakeRefLineGeomListing(std::string& text, int flag);
    // 406: each column line's geometry definition and column data; 0 without reference lines.
    int MakeRefLineColumnListing(std::string& text);
    // The table of every line and the table of their axes (no listing number); always 1.
    int MakeRefLineDataListing(std::string& text);

    // ---- key sections (reports/ListSections.cpp) ----
    // 403: SECTIONS, PROFILE DATA and SECTION PROPERTIES of every key section; `matType` selects
    // the sections of SECTIONS (material type 0 or equal to it). 0 without reference lines.
    int MakeSectionGeomListing(std::string& text, int matType);
    int MakeSectPropertyDataListing(std::string& text);  // 420; 1
    int MakeSectGeometryDataListing(std::string& text);  // 404, 421: section points; 1
    int MakeSectParameterDataListing(std::string& text);  // 422: parameter-set numbers; 1
    int MakeConnectSectDataListing(std::string& text);    // 423: how each section is placed; 1
    // 424 (the section-coordinate dialog): global coordinates of chosen section points station by
    // station. `request`: [0] line, [1] list the line's own coordinates, [2] first, [3] last
    // station, [4] step, [5] mode (0 Z, 1 X Y Z, 2 X Y), [9] n, [10 .. 10+n-1] point numbers (0
    // not wanted); `count` is the number of doubles the request holds. Replaces the text; 0 when
    // the line does not exist.
    int MakeSectGeometryCoordListing(std::string& text, int unused, const double* request, int count);
    // 242: the cross-section at each design section of each element in the interval; 0 without
    // elements.
    int MakeSectionAtDesignSectListing(std::string& text, int unused);

    // ---- longitudinal-profile file (reports/ListProfileFile.cpp) ----
    // 410: asks for a "*.vyl" file through the open-file dialog and lists its points, the vertical
    // curves made from them and the curved against the grade-line elevation every 10 m. Replaces
    // the text; 1 when listed or cancelled (empty text), 0 when the file cannot be read (text
    // unchanged).
    int MakeVYLPListing(std::string& text, int unused);

private:
    int m_Type = 1;
    int m_ProjHeader = 0;
    int m_From = -1;
    int m_To = 0;
    int m_Step = 0;
    CStructure* m_Structure = nullptr;  // not owned
    bool m_Interactive = false;
    CFrame* m_Frame = nullptr;          // not owned
    std::string m_LeftOut;
};
