// CListServer: settings, interval filter, the table of listing numbers with the dispatcher, the
// list-box fillers and the model header. The listings themselves live in the reports/List*.cpp files
// named after what they list.
//
// Invariants of the dispatcher (MakeListing):
// 1. The caller's text is emptied first; nothing of an earlier listing survives.
// 2. Without a structure, or for type 2 without a frame, the result is 0 and the text stays empty.
// 3. The project header, when asked for, is written before the listing, also when the number has no
//    listing behind it (the text then holds only the header).
// 4. A number whose listing is not available yet behaves as a number without listing: nothing more
//    is written and the result is 0. ListingState tells the two apart for callers that must say why.
#include "reports/ListServer.h"

#include <algorithm>

#include "model/Structure.h"
#include "platform/Format.h"
#include "platform/ListBox.h"

namespace {

using ListingOp = int (*)(CListServer&, std::string&);

// The table holds plain function pointers, which a lambda without captures converts to. Extra
// arguments are therefore fixed inside each row's lambda: 402 and 405 both call
// MakeRefLineGeomListing, with flag 0 and flag 1. A row that needs run-time data has to get it
// from the CListServer it is handed, as no other state can travel with it.
struct ListingRow {
    // Search key of FindListing. Numbers must rise from row to row. Of two rows with the same
    // number, the binary search would find just the first.
    int number;
    ListingOp op;  // null: no listing behind the number (yet)
    bool later;    // the listing exists in the system but is not available yet
};

constexpr bool kLater = true;
// Also stands in the rows that do have an op. ListingState looks at op first, so the value of
// later counts just where op is null.
constexpr bool kNone = false;

// A listing of what the design sections take from the tendons (mode -1: the elastic stresses of
// 1108, else MakeTendonDesignListing's), told first of the tendons whose forces are no result.
int TendonDesign(CListServer& s, std::string& t, int mode) {
    // Appended before the listing, so these remarks stand between the project header, if one was
    // written, and the table they concern. They do not influence the result, which comes from the
    // listing alone.
    s.TellTendonsWithoutForce(t);
    // The negative mode is a switch of this function and does not reach MakeTendonDesignListing.
    // That method receives 0 for 1107, 1 for 1112, 2 for 1113 and 3 for 1114.
    return mode < 0 ? s.MakeElastStressListing(t) : s.MakeTendonDesignListing(t, mode);
}

// Every listing number of the system; keep in ascending number order.
const ListingRow kListings[] = {
    {101, [](CListServer& s, std::string& t) { return s.MakeConcrMatParListing(t); }, kNone},  // materials
    {102, [](CListServer& s, std::string& t) { return s.MakeReinfMatParListing(t); }, kNone},
    {103, [](CListServer& s, std::string& t) { return s.MakePrestMatParListing(t); }, kNone},
    {104, [](CListServer& s, std::string& t) { return s.MakeSteelMatParListing(t); }, kNone},
    {111, [](CListServer& s, std::string& t) { return s.MakeConcrDesParListing(t); }, kNone},  // design parameters
    {112, [](CListServer& s, std::string& t) { return s.MakeReinfDesParListing(t); }, kNone},
    {113, [](CListServer& s, std::string& t) { return s.MakePrestDesParListing(t); }, kNone},
    {114, [](CListServer& s, std::string& t) { return s.MakeSteelDesParListing(t); }, kNone},
    {121, [](CListServer& s, std::string& t) { return s.MakeSectionDesParListing(t, -1); }, kNone},
    {201, [](CListServer& s, std::string& t) { return s.MakeNodeListing(t, 1); }, kNone},
    {203, [](CListServer& s, std::string& t) { return s.MakeBoundaryListing(t, 1); }, kNone},
    {204, [](CListServer& s, std::string& t) { return s.MakeMasterSlaveListing(t, 1); }, kNone},
    {210, [](CListServer& s, std::string& t) { return s.MakeElementListing(t, 210, 0); }, kNone},  // elements
    {211, [](CListServer& s, std::string& t) { return s.MakeElementListing(t, 1, 1); }, kNone},
    {214, [](CListServer& s, std::string& t) { return s.MakeElementStiffnessListing(t, 1); }, kNone},
    {230, [](CListServer& s, std::string& t) { return s.MakeMassListing(t, 1); }, kNone},
    {231, [](CListServer& s, std::string& t) { return s.MakeWindAreaListing(t, 1); }, kNone},
    {241, [](CListServer& s, std::string& t) { return s.MakeBucklingLengthListing(t); }, kNone},
    {242, [](CListServer& s, std::string& t) { return s.MakeSectionAtDesignSectListing(t, 1); }, kNone},
    {301, [](CListServer& s, std::string& t) { return s.MakeLoadcaseListing(t); }, kNone},  // loads
    {310, [](CListServer& s, std::string& t) { return s.MakeTrafLineListing(t); }, kNone},  // traffic
    {311, [](CListServer& s, std::string& t) { return s.MakeTrafLinePosListing(t); }, kNone},
    {312, [](CListServer& s, std::string& t) { return s.MakeTrafLoadListing(t); }, kNone},
    {313, [](CListServer& s, std::string& t) { return s.MakeDynamicLoadListing(t); }, kNone},
    {320, [](CListServer& s, std::string& t) { return s.MakeCreepLoadListing(t); }, kNone},
    {321, [](CListServer& s, std::string& t) { return s.MakeCreepLoadCalcDataListing(t); }, kNone},
    {322, [](CListServer& s, std::string& t) { return s.MakeCreepCombListing(t); }, kNone},
    {330, [](CListServer& s, std::string& t) { return s.MakeAxialForceListing(t); }, kNone},
    {401, [](CListServer& s, std::string& t) { return s.MakeRefLineListing(t); }, kNone},  // reference lines
    {402, [](CListServer& s, std::string& t) { return s.MakeRefLineGeomListing(t, 0); }, kNone},
    {403, [](CListServer& s, std::string& t) { return s.MakeSectionGeomListing(t, 0); }, kNone},  // sections
    {404, [](CListServer& s, std::string& t) { return s.MakeSectGeometryDataListing(t); }, kNone},
    {405, [](CListServer& s, std::string& t) { return s.MakeRefLineGeomListing(t, 1); }, kNone},
    {406, [](CListServer& s, std::string& t) { return s.MakeRefLineColumnListing(t); }, kNone},
    {410, [](CListServer& s, std::string& t) { return s.MakeVYLPListing(t, 1); }, kNone},
    {420, [](CListServer& s, std::string& t) { return s.MakeSectPropertyDataListing(t); }, kNone},
    {421, [](CListServer& s, std::string& t) { return s.MakeSectGeometryDataListing(t); }, kNone},
    {422, [](CListServer& s, std::string& t) { return s.MakeSectParameterDataListing(t); }, kNone},
    {423, [](CListServer& s, std::string& t) { return s.MakeConnectSectDataListing(t); }, kNone},
    {424, nullptr, kNone},  // the section-coordinate dialog, never a listing
    {501, [](CListServer& s, std::string& t) { return s.MakeAllModelListing(t, nullptr); }, kNone},  // models
    {503, [](CListServer& s, std::string& t) { return s.MakeModelElemResListing(t, nullptr, 1); }, kNone},
    {504, [](CListServer& s, std::string& t) { return s.MakeModelModificationListing(t); }, kNone},
    {505, [](CListServer& s, std::string& t) { return s.MakeModelEigenModeListing(t); }, kNone},
    {510, [](CListServer& s, std::string& t) { return s.MakeCalcGroupListing(t); }, kNone},
    {511, [](CListServer& s, std::string& t) { return s.MakeAnalysesListing(t); }, kNone},
    {512, [](CListServer& s, std::string& t) { return s.MakeConSeqListing(t); }, kNone},
    {601, [](CListServer& s, std::string& t) { return s.MakeLoadCombListing(t); }, kNone},
    {602, [](CListServer& s, std::string& t) { return s.MakeSortCombListing(t); }, kNone},
    {603, [](CListServer& s, std::string& t) { return s.MakeSortCombLineListing(t); }, kNone},
    {701, [](CListServer& s, std::string& t) { return s.MakeCoordSysListing(t); }, kNone},
    {710, [](CListServer& s, std::string& t) { return s.MakeRunStatisticsListing(t); }, kNone},
    {711, [](CListServer& s, std::string& t) { return s.MakeDefinedSpectrasListing(t); }, kNone},
    {712, [](CListServer& s, std::string& t) { return s.MakeEqulibriumCheckListing(t); }, kNone},
    {720, [](CListServer& s, std::string& t) { return s.MakeMemberListing(t); }, kNone},
    {722, [](CListServer& s, std::string& t) { return s.MakePartisipateMassListing(t, nullptr, 1); }, kNone},
    {723, [](CListServer& s, std::string& t) { return s.MakeAliasListing(t); }, kNone},
    {801, [](CListServer& s, std::string& t) { return s.MakeChangesListing(t); }, kNone},  // service listings
    {802, [](CListServer& s, std::string& t) { return s.MakeDatabaseStatus(t); }, kNone},
    {803, [](CListServer& s, std::string& t) { return s.MakeTestListing(t); }, kNone},
    {804, [](CListServer& s, std::string& t) { return s.MakeSaveReportListing(t); }, kNone},
    {805, [](CListServer& s, std::string& t) { return s.MakeDocStatustListing(t); }, kNone},
    {806, [](CListServer& s, std::string& t) { return s.DebugTestListing(t, 806); }, kNone},
    {901, nullptr, kNone},  // the default report, never a listing
    {1001, [](CListServer& s, std::string& t) { return s.MakeElemStiffAsciiListing(t); }, kNone},
    {1002, [](CListServer& s, std::string& t) { return s.MakeNodeAsciiListing(t); }, kNone},
    {1101, [](CListServer& s, std::string& t) { return s.MakeTendonListing(t); }, kNone},  // tendons
    {1102, [](CListServer& s, std::string& t) { return s.MakeTendonLossesListing(t, 1102); }, kNone},
    {1103, [](CListServer& s, std::string& t) { return s.MakeTendonGeomListing(t, 1103); }, kNone},
    {1104, [](CListServer& s, std::string& t) { return s.MakeTendonAmountListing(t); }, kNone},
    {1105, [](CListServer& s, std::string& t) { return s.MakeTendonGeomDetailListing(t); }, kNone},
    {1106, [](CListServer& s, std::string& t) { return s.MakeTendonLoadListing(t); }, kNone},
    {1107, [](CListServer& s, std::string& t) { return TendonDesign(s, t, 0); }, kNone},
    {1108, [](CListServer& s, std::string& t) { return TendonDesign(s, t, -1); }, kNone},
    {1109, [](CListServer& s, std::string& t) { return s.MakeTendonLossesListing(t, 1109); }, kNone},
    {1110, [](CListServer& s, std::string& t) { return s.MakeTendonGeomListing(t, 1110); }, kNone},
    {1111, [](CListServer& s, std::string& t) { return s.MakeTendonGeomListing(t, 1111); }, kNone},
    {1112, [](CListServer& s, std::string& t) { return TendonDesign(s, t, 1); }, kNone},
    {1113, [](CListServer& s, std::string& t) { return TendonDesign(s, t, 2); }, kNone},
    {1114, [](CListServer& s, std::string& t) { return TendonDesign(s, t, 3); }, kNone},
    {9901, [](CListServer& s, std::string& t) { return s.MakeDBTestListing(t, 9901); }, kNone},  // database tests
    {9902, [](CListServer& s, std::string& t) { return s.MakeDBTestListing(t, 9902); }, kNone},
    {9903, [](CListServer& s, std::string& t) { return s.MakeDBTestListing(t, 9903); }, kNone},
    {9904, [](CListServer& s, std::string& t) { return s.MakeDBTestListing(t, 9904); }, kNone},
    {9905, [](CListServer& s, std::string& t) { return s.MakeDBTestListing(t, 9905); }, kNone},
};

// Returns a pointer into the constant table, or null for an unknown number. A row that is found
// may still have a null op, as 424 and 901 do, so callers have to test both before calling it.
const ListingRow* FindListing(int number) {
    const auto end = std::end(kListings);
    // Binary search for the first row whose number is not below the one sought; this works only
    // while kListings is sorted. A row put in the wrong place could make itself or its neighbours
    // impossible to find, with no error at compile time.
    const auto it = std::lower_bound(std::begin(kListings), end, number,
                                     [](const ListingRow& row, int n) { return row.number < n; });
    // The search stops at the next higher row when the number is missing: 425 lands on 501 and
    // gives null. For 9906 it reaches the end, which must be tested first because there is no row
    // to read there.
    return it != end && it->number == number ? &*it : nullptr;
}

// The listings the dialog offers for an interval.
const int kIntervalListings[] = {201, 210, 211, 241, 401, 402, 403, 404, 405, 1101, 1102, 1103, 1107, 1109, 1112, 1113, 1114};

// The group number is what ties a title to its entries: it becomes the item data of the group line
// and is compared with ItemRow::group. The table is in display order, with 1100 ahead of 1000, so
// it cannot be searched like kListings.
struct GroupRow {
    int group;
    const char* title;
};

// The groups of the listing dialog, in the order it shows them.
const GroupRow kGroups[] = {
    {100, "Materials and design data"}, {200, "Geometry data"}, {300, "Load data"},
    {400, "Reference line data"},       {500, "Models and analyses"}, {600, "Load combinations"},
    {700, "Miscellaneous"},             {1100, "Tendon"},        {1000, "X Export alternatives"},
};

// The group is stored rather than worked out from the number, because the two need not agree: 241
// is offered under group 700. One number may also stand in several groups, with its own title in
// each: 230 is "Element mass" in 200 and "Model Element mass" in 500. Code that goes from a number
// back to a title has to know the group too.
struct ItemRow {
    int group;
    // Expected to be a number of kListings. The entries 424 and 901 lead to rows without an op, so
    // MakeListing returns 0 for them and the caller has to serve them in another way.
    int number;
    const char* title;
};

// The entries of each group, in the order the dialog shows them (groups 800, 900 and 9900 are
// only reached by callers that name them).
const ItemRow kItems[] = {
    {100, 101, "Concrete material"},
    {100, 102, "Reinforcement material"},
    {100, 103, "Prestress material"},
    {100, 104, "Steel material"},
    {100, 111, "Concrete design parameters"},
    {100, 112, "Reinforcement design parameters"},
    {100, 113, "Prestress design parameters"},
    {100, 114, "Steel design parameters"},
    {100, 121, "Section design parameters"},
    {200, 201, "Nodes"},
    {200, 203, "Boundary conditions"},
    {200, 204, "Master slave connections"},
    {200, 210, "Elements"},
    {200, 231, "Wind areas/factors"},
    {200, 230, "Element mass"},
    {200, 214, "Element section properties"},
    {300, 301, "Loads"},
    {300, 310, "Traffic lines "},
    {300, 311, "Traffic lines with positions"},
    {300, 312, "Traffic loads "},
    {300, 313, "Dynamic loads "},
    {300, 322, "Creep combinations "},
    {300, 320, "Creep loads "},
    {300, 321, "Creep load, detailed data "},
    {300, 330, "Axial force input"},
    {400, 401, "Reference lines"},
    {400, 402, "Reference line geometry"},
    {400, 403, "Section geometry"},
    {400, 405, "Calc. reference line geometry"},
    {400, 406, "Column reference lines"},
    {400, 404, "Section geometry, details "},
    {400, 424, "Section point coordinate table"},
    {400, 420, "Section data all reflines"},
    {500, 503, "Model specific element results"},
    {500, 504, "Model modifications"},
    {500, 501, "All model data"},
    {500, 231, "Model Wind areas/factors"},
    {500, 230, "Model Element mass"},
    {500, 505, "Model eigenfrequencies"},
    {500, 510, "Calculation groups"},
    {500, 511, "Analyses"},
    {600, 601, "Ordinary load combinations"},
    {600, 602, "Sorted combinations"},
    {600, 603, "Sorted combinations lines"},
    {700, 710, "Run statistics"},
    {700, 711, "Defined spectras"},
    {700, 712, "Equilibrium check"},
    {700, 805, "List document content/status"},
    {700, 720, "Defined members"},
    {700, 241, "Buckling lengths"},
    {700, 723, "Defined user alias"},
    {800, 801, "Logged changes"},
    {800, 802, "Database status"},
    {800, 803, "Test"},
    {800, 9901, "Test neg elementer i DB"},
    {800, 804, "Save!!! with time report"},
    {800, 805, "List document content/status"},
    {800, 806, "Combination Tracer"},
    {900, 901, "Default report"},
    {1000, 1001, "Element section prop. as ascii input"},
    {1000, 1002, "Node coordiantes as ascii input"},
    {1100, 1101, "Tendon summary"},
    {1100, 1102, "Tendon losses"},
    {1100, 1109, "Tendon losses detailed"},
    {1100, 1103, "Tendon geometry"},
    {1100, 1104, "Tendon total amount"},
    {1100, 1110, "Tendon elongation"},
    {1100, 1107, "Tendon calculated for design"},
    {1100, 1112, "Tendon calculated for design - detail"},
    {1100, 1113, "Tendon sum and position calculated for design"},
    {1100, 1114, "Tendon sum and position calculated for design - detail"},
    {9900, 9901, "Negative Station"},
};

// Adds one line and attaches its number, so that a selection can be read back as a number instead
// of by its text. The title is padded with blanks to 40 characters but not cut: "Nodes" gets 35
// blanks, while the 54 characters of the title of 1114 stay whole. Text read back from the box
// therefore may differ from the title in the table.
void AddEntry(vx::CListBox* box, const char* title, int data) {
    const int index = box->AddString(vx::Format("%-40s", title));
    // The data goes to the index AddString reported, not to a running count, so title and number
    // stay paired wherever the box placed the line.
    box->SetItemData(index, data);
}

}  // namespace

CListServer::CListServer() = default;

// The pointer is stored without a check. Null is accepted here, and MakeListing then returns 0
// with an empty text.
CListServer::CListServer(CStructure* structure) : m_Structure(structure) {}

// Copies the settings and refers to the same structure as the source. The interval and m_LeftOut
// are not taken over: they start as in a newly constructed server, so a caller that wants the same
// selection must call SetInterval on the copy.
CListServer::CListServer(const CListServer& o)
    : m_Type(o.m_Type), m_ProjHeader(o.m_ProjHeader), m_Structure(o.m_Structure), m_Frame(o.m_Frame) {}

CListServer::~CListServer() = default;

// Stores the three values as given; CheckInterval gives them their meaning. MakeListing does not
// reset them, so an interval stays in force for later listings until it is set again.
void CListServer::SetInterval(int from, int to, int step) {
    m_From = from;
    m_To = to;
    m_Step = step;
}

// Tells whether a number belongs to the chosen interval. The listing decides what is numbered: 401
// passes reference lines, 242 passes elements.
int CListServer::CheckInterval(int number) const {
    // A from of -1 switches the filter off, whatever the other two values are. It therefore cannot
    // serve as a real lower bound: -1 to 5 selects every number, not just those up to 5.
    if (m_From == -1) return 1;
    // Both ends belong to the interval. With from above to, such as 20 to 10, no number passes.
    if (number < m_From || number > m_To) return 0;
    // Step 0 counts as step 1. Besides giving it a meaning, this keeps a zero divisor away from
    // the remainder below.
    if (m_Step == 1 || m_Step == 0) return 1;
    // Wide arithmetic: a number and a from at opposite ends of the int range must not overflow.
    const long long offset = static_cast<long long>(number) - m_From;
    // Steps are counted from m_From, not from zero: 10 to 20 with step 3 selects 10, 13, 16 and
    // 19, while 12 has offset 2 and is left out. A negative step selects the same numbers as its
    // positive counterpart, since only a remainder of zero matters.
    return offset % m_Step == 0 ? 1 : 0;
}

// Answers for the dialog only: MakeListing does not ask it, and the listings apply CheckInterval
// on their own. Thus 242 and 406 follow an interval that has been set although they are not in the
// list. The search is linear, so the order of kIntervalListings does not matter.
int CListServer::IntervalAvailable(int listingNo) {
    return std::find(std::begin(kIntervalListings), std::end(kIntervalListings), listingNo) !=
                   std::end(kIntervalListings)
               ? 1
               : 0;
}

// Gives 1 for a number with a listing, -1 for one marked as later and 0 for the rest. An unknown
// number such as 999 and a known one without a listing, such as 424, both give 0. It reads just
// the table, so 1 does not promise that MakeListing succeeds: that also depends on the structure,
// the frame and the model's content.
int CListServer::ListingState(int listingNo) {
    const ListingRow* row = FindListing(listingNo);
    if (!row) return 0;
    if (row->op) return 1;
    return row->later ? -1 : 0;
}

// Appends to what the box already holds; a caller that refills it has to empty it first. The item
// data of a line is the group number that ListAvailableItems takes. The result is 1 even without a
// box, so it does not show whether anything was added.
int CListServer::ListAvailableGroup(vx::CListBox* box) const {
    if (!box) return 1;
    for (const GroupRow& g : kGroups) AddEntry(box, g.title, g.group);
    return 1;
}

// Appends the entries of one group, with the listing number for MakeListing as item data. Like
// ListAvailableGroup it does not empty the box.
int CListServer::ListAvailableItems(vx::CListBox* box, int group) const {
    if (!box) return 1;
    // Goes through the whole table instead of stopping after the first run of matches, so the
    // entries of a group need not stand together. They appear in table order.
    for (const ItemRow& item : kItems)
        if (item.group == group) AddEntry(box, item.title, item.number);
    // A group without entries also ends here: nothing is added and the result is still 1.
    return 1;
}

// Runs one listing by its number and passes on the result of its op. A result of 0 does not prove
// that the text is empty: 242, for example, calls MakeModelHeader before it returns 0 for a model
// without elements.
int CListServer::MakeListing(int listingNo, std::string& text) {
    text.clear();
    // Emptied together with the text and ahead of the early returns, so that even a call that
    // fails leaves no entries from the listing before it.
    m_LeftOut.clear();
    if (!m_Structure) return 0;
    if (m_Type == 2 && !m_Frame) return 0;
    if (m_ProjHeader) MakeProjectDataListing(text);
    const ListingRow* row = FindListing(listingNo);
    if (!row || !row->op) return 0;
    // The op gets the text with the project header already in it, so a listing called from the
    // table has to append. One that assigned or cleared the text would lose the header.
    return row->op(*this, text);
}

// Appends a line of count dashes for kind 0 and just a line end for other kinds: count 3 gives
// "---" and the line end with kind 0, but an empty line with kind 1. A null text is ignored.
void CListServer::MakeLine(std::string* text, int count, int kind) {
    if (!text) return;
    // The test for a positive count has to come before the cast: a negative int turned into size_t
    // becomes a huge length, and append would throw. With a count of zero or less, the line end
    // alone is written.
    if (kind == 0 && count > 0) text->append(static_cast<size_t>(count), '-');
    *text += "\r\n";
}
