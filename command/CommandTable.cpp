// The keyword table and the handler table of the command language.
//
// Keywords are data: one row per keyword, keep the rows in command-number order. Two keywords may
// share a number (ELEM and ELEMINS mean the same). Obsolete keywords map to -2.
//
// Handlers plug in by command number: a handler written later is a member of CStructureCmd and gets
// its place in its number's row of the command table. A number with keywords but no handler refuses
// its lines with a clear message (CStructureCmd::NotAvailable) instead of pretending the line was
// carried out.
#include "command/CommandTable.h"

#include "command/AsciiSections.h"
#include "command/StructureCmd.h"

#include <cctype>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace {

// Turns the first word of a command line into a command number, and a number into the row that
// holds its handler, value check and writer section. Both steps rest on constant tables. A line
// goes through CutKeyword or LineCommandNumber to get its upper-case word, then through a keyword
// map to a number, which GetHandler or FindCommandRow looks up in an array of row pointers. There
// are two keyword maps with the same content: m_keywords, filled by InitCommands and read by
// CommandType, and a shared constant one read by LineCommandNumber. The two word walks must cut at
// the same characters, or the same line could get two different numbers.
struct KeywordRow {
    // Has to be written in upper case: both lookups raise the typed word to upper case before they
    // search, so a row spelled with a small letter would never be found.
    const char* keyword;
    // Synonyms repeat the number, as FORCINS and FORCE do with 18. A number here need not have a
    // row in the command table: STOP gives 999, for which FindCommandRow returns null.
    int number;
};

// Keep in command-number order.
const KeywordRow kKeywordRows[] = {
    {"ELEMINS", 1}, {"ELEM", 1},
    {"NODE", 2}, {"NODEINS", 2},
    {"BOUNDINS", 3},
    {"POLY", 5}, {"POLYLINE", 5},
    {"SECTPT", 6},
    {"PTFUNC", 8},
    {"AREAELEM", 9}, {"AELEM", 9},
    {"LINEELEM", 10}, {"LELEM", 10},
    {"REFLINE", 11}, {"RFL", 11},
    {"RFLHORI", 12},
    {"RFLVERT", 13},
    {"RFLCOLUM", 14},
    {"RFLCOORD", 15},
    {"RFLAXIS", 16},
    {"RFLPROF", 17}, {"ROADPROF", 17},
    {"FORCINS", 18}, {"FORCE", 18},
    {"DISPINS", 19}, {"DISPL", 19},
    {"RETYP", 20}, {"REINFTYP", 20},
    {"MCONCR", 22},
    {"MSTEEL", 23},
    {"MREINF", 24},
    {"LOADINS", 26}, {"LOAD", 26},
    {"JOINTINS", 28}, {"JOINT", 28},
    {"ORDCOMB", 30},
    {"SECTINS", 31},
    {"ELSPINS", 32},
    {"ELEMMASS", 33}, {"MASS", 33},
    {"DESGINS", 34},
    {"WINDFACT", 35},
    {"TRAFLINE", 36},
    {"TRAFLOAD", 37},
    {"EARTHQUA", 38},
    {"DYNWIND", 39},
    {"CREEPCMB", 40},
    {"CREEPLC", 41},
    {"AXIAL", 42},
    {"MODEL", 43},
    {"MODMODIF", 44},
    {"CALCGRP", 45},
    {"ANALYSIS", 46},
    {"SORTCOMB", 47},
    {"SORTLINE", 48},
    {"RFLNODE", 49},
    {"AXISNODE", 50},
    {"AXIS2NOD", 51},
    {"NODECOORD", 52},
    {"MPREST", 53}, {"MTEND", 53},
    {"CALCCOMB", 54},
    {"DPSECT", 56},
    {"DPCONCR", 57},
    {"DPSTEEL", 58},
    {"DPREINF", 59},
    {"DPPREST", 60}, {"DPTEND", 60},
    {"RE", 61},
    {"REAS", 62},
    {"SHRE", 63},
    {"SHREAS", 64},
    {"TEND", 66},
    {"TEAS", 67}, {"TENDAS", 67},
    {"SHEAR", 68},
    {"TORAR", 70},
    {"DELETE", 71}, {"DEL", 71},
    {"DCSETUP", 72},
    {"DCSOLVE", 73},
    {"DCSECT", 74},
    {"DCCOMB", 75},
    {"DCOPT", 76},
    {"SECTFORCE", 77},
    {"CHART", 78},
    {"CHARTLN", 79},
    {"SHRETYP", 80},
    {"INPUT", 90},
    {"SOLVE", 91},
    {"CONSEQ", 92},
    {"ANSOLVE", 93},
    {"OUTPUT", 94},
    {"SAVE", 95},
    {"CLEAR", 100},
    {"SECTFACE", 103},
    {"SELE", 104}, {"SELEINS", 104},
    {"SELEDEL", 105},
    {"BUCKLING", 106},
    {"PROFILE", 107},
    {"PANEL", 108},
    {"BUCKLDES", 109},
    {"TENDON", 110},
    {"TENGROUP", 111},
    {"TENGEO", 112},
    {"TENGEON", 113},
    {"TENGEOL", 114},
    {"TENLOSS", 115},
    {"TENSTRESS", 116},
    {"PROJECT", 117},
    {"DCCONV", 118},
    {"EQSPEC", 120},
    {"EQSPECPT", 121},
    {"WINDSPEC", 125},
    {"WINDLEN", 126},
    {"WINDTURB", 127},
    {"WINDCOH", 128},
    {"WINDVRTX", 129},
    {"XSECT", 130},
    {"CONN", 131},
    {"MEMBER", 132},
    {"ANSETUP", 133},
    {"TRAFDISP", 134},
    {"LIBPROF", 140},
    {"LIBFILE", 141},
    {"ESEL", 151},
    {"IF", 170},
    {"ELSEIF", 171},
    {"ELSE", 172},
    {"ENDIF", 173},
    {"DO", 174},
    {"ENDDO", 175},
    {"TORSIONAD", 176},
    {"STOP", 999},
    {"DIM", 1001},
    {"PT", 1002},
    {"SECT", 1004},
    {"SUBAR", 1005},
    {"SHREPT", 1006},
    {"TE", 1007},
    // Obsolete keywords: still recognised, so that old command files give a clear warning.
    {"NODEDEL", -2}, {"ELEMDEL", -2}, {"SECTDEL", -2}, {"JOINTDEL", -2}, {"ELSPDEL", -2},
    {"BOUNDDEL", -2}, {"DESGDEL", -2}, {"LOADDEL", -2}, {"REINTYP", -2}, {"NAMENUM", -2},
    {"GEOMINS", -2},
};

// Gives the protected handlers and checks to the table below.
class CommandRowsOf : public CStructureCmd {
public:
    using R = CommandRowsOf;
    using F = CommandFeeds;
    // Keep the rows with a writer section in the order of the written file: the writer walks them
    // so. Columns: number, handler, value check, writer section, header and legend text ids, what
    // stored results are computed from its lines and what the command reaches besides the model
    // (kModel where not given).
    static constexpr CommandRow kRows[] = {
            {117, &R::Project, &R::ProjectDataCheck, ascii::Project, 1005, 0, F::kProject},
            {125, &R::Windspec, &R::WindspecDataCheck, ascii::Windspec, 1046, 0, F::kDynamicData},
            {120, &R::Eqspec, &R::EqspecDataCheck, ascii::Eqspec, 1047, 0, F::kDynamicData},
            {102, nullptr, nullptr, ascii::Aliases, 1004, 0, F::kNothing},
            {11, &R::Rfl, &R::RflDataCheck, ascii::Refline, 1135, 0, F::kStructure},
            {16, &R::Rflaxis, &R::RflaxisDataCheck, ascii::Rflaxis, 1136, 0, F::kStructure},
            {12, &R::Rflhor, &R::RflhorDataCheck, ascii::Rflhori, 1137, 1224, F::kStructure},
            {13, &R::Rflver, &R::RflverDataCheck, ascii::Rflvert, 1138, 1225, F::kStructure},
            {15, &R::Rflcoord, &R::RflcoordDataCheck, ascii::Rflcoord, 1139, 1226, F::kStructure},
            {14, &R::Rflcol, &R::RflcolDataCheck, ascii::Rflcolum, 1144, 1234, F::kStructure},
            {17, &R::Rflprof, nullptr, ascii::Rflprof, 1136, 0, F::kStructure},
            {22, &R::Mconcr, &R::MconcrDataCheck, ascii::UnderOwnCode<ascii::Mconcr>, 1010, 0, F::kMaterial},
            {23, &R::Msteel, &R::MsteelDataCheck, ascii::Msteel, 1009, 0, F::kMaterial},
            {24, &R::Mreinf, &R::MreinfDataCheck, ascii::UnderOwnCode<ascii::Mreinf>, 1011, 0, F::kDesignSet},
            {53, &R::Mprest, &R::MprestDataCheck, ascii::UnderOwnCode<ascii::Mtend>, 1012, 0, F::kPrestressSteel},
            {57, &R::Dpconcr, &R::DpconcrDataCheck, ascii::Dpconcr, 1013, 0, F::kDesignSet},
            {58, &R::Dpsteel, &R::DpsteelDataCheck, ascii::Dpsteel, 1048, 0, F::kDesignSet},
            {59, &R::Dpreinf, &R::DpreinfDataCheck, ascii::UnderOwnCode<ascii::Dpreinf>, 1014, 0, F::kDesignSet},
            {60, &R::Dpprest, &R::DpprestDataCheck, ascii::UnderOwnCode<ascii::Dptend>, 1015, 0, F::kDesignSet},
            {56, &R::Dpsect, &R::DpsectDataCheck, ascii::UnderOwnCode<ascii::Dpsect>, 1016, 0, F::kDesignSet},
            {140, &R::Libprof, nullptr, ascii::Libprof, 0, 0, F::kSectionLibrary},
            {130, &R::Xsect, &R::XsectDataCheck, ascii::Xsect, 1020, 0, F::kKeySection},
            {1001, &R::Dim_, &R::DimDataCheck, ascii::Dim, 1021, 0, F::kKeySection},
            {1002, &R::Pt_, nullptr, ascii::Pt, 1022, 0, F::kKeySection},
            {108, &R::Panel, &R::PanelDataCheck, ascii::Panel, 1044, 0, F::kKeySection},
            {131, &R::Conn, &R::ConnDataCheck, ascii::Conn, 1045, 0, F::kKeySection},
            {103, &R::Sectface, nullptr, ascii::Sectface, 1042, 0, F::kKeySection},
            {1003, nullptr, nullptr, ascii::Re, 1023, 0, F::kNothing},
            {20, &R::Reinftyp, &R::ReinftypDataCheck, ascii::Retyp, 1039, 0, F::kDesignSet},
            {62, &R::Reas, &R::ReasDataCheck, ascii::Reas, 1024, 0, F::kKeySection},
            {63, &R::Shre, &R::ShreDataCheck, ascii::Shre, 1025, 0, F::kKeySection},
            {80, &R::Shretyp, &R::ShretypDataCheck, ascii::Shretyp, 1040, 0, F::kDesignSet},
            {64, &R::Shreas, &R::ShreasDataCheck, ascii::Shreas, 1026, 0, F::kKeySection},
            {1006, &R::Shrept_, nullptr, ascii::Shrept, 1027, 0, F::kKeySection},
            {1007, &R::Te_, nullptr, ascii::Te, 1028, 0, F::kKeySection},
            {67, &R::Teas, &R::TeasDataCheck, ascii::Teas, 1029, 0, F::kKeySection},
            {1005, &R::Subar_, &R::Subar_DataCheck, ascii::Subar, 1030, 0, F::kKeySection},
            {68, &R::Shear, &R::ShearDataCheck, ascii::Shear, 1031, 0, F::kKeySection},
            {70, &R::Torar, &R::TorarDataCheck, ascii::Torar, 1032, 0, F::kKeySection},
            {2, &R::Node, &R::NodeDataCheck, ascii::NodeLines, 1120, 1237, F::kStructure},
            {1, &R::Elem, &R::ElemDataCheck, ascii::ElemLines, 1121, 1238, F::kStructure},
            {31, &R::Geomsect, &R::GeomsectDataCheck, ascii::Sectins, 1122, 1239, F::kKeySection},
            {32, &R::Elemspec, &R::ElemspecDataCheck, ascii::Elspins, 1123, 1240, F::kStructure},
            {3, &R::Boundcond, &R::BoundcondDataCheck, ascii::Boundins, 1124, 1241, F::kStructure},
            {28, &R::Joint, &R::JointDataCheck, ascii::Joint, 1125, 1242, F::kStructure},
            {34, &R::Dessect, &R::DessectDataCheck, ascii::Desgins, 1127, 1244, F::kStructure},
            {33, &R::Mass, &R::MassDataCheck, ascii::Mass, 1149, 1235, F::kMasses},
            {35, &R::Windfact, &R::WindfactDataCheck, ascii::Windfact, 1150, 1247, F::kDynamicData},
            {176, &R::TorsionAD, &R::TorsionADDataCheck, ascii::Torsionad, 1150, 1247, F::kStructure},
            {110, &R::Tendon, &R::TendonDataCheck, ascii::Tendon, 1160, 1260, F::kTendons},
            {111, &R::Tengroup, nullptr, ascii::Tengroup, 1161, 1261, F::kTendons},
            {112, &R::Tengeo, &R::TengeoDataCheck, ascii::Tengeo, 1162, 1262, F::kTendons},
            {114, &R::Tengeol, &R::TengeolDataCheck, ascii::Tengeol, 1163, 1263, F::kTendons},
            {115, &R::Tenloss, &R::TenlossDataCheck, ascii::Tenloss, 1164, 1264, F::kTendons},
            {116, &R::Tenstress, &R::TenstressDataCheck, ascii::Tenstress, 1165, 1265, F::kTendons},
            {26, &R::Load, &R::LoadDataCheck, ascii::LoadLines, 1126, 1243, F::kLoads},
            {36, &R::Trafline, &R::TraflineDataCheck, ascii::Trafline, 1130, 1220, F::kTraffic},
            {37, &R::Trafload, &R::TrafloadDataCheck, ascii::Trafload, 1131, 1221, F::kTraffic},
            {134, &R::Trafdisp, &R::TrafdispDataCheck, ascii::Trafdisp, 0, 0, F::kTraffic},
            {39, &R::Dynwind, nullptr, ascii::Dynwind, 1146, 1249, F::kDynamicCase},
            {19, &R::Displace, &R::DisplaceDataCheck, ascii::Displ, 1128, 1245, F::kGivenResults},
            {18, &R::Force, &R::ForceDataCheck, ascii::Force, 1129, 1246, F::kGivenResults},
            {40, &R::Creepcmb, &R::CreepcmbDataCheck, ascii::Creepcmb, 1148, 1236, F::kCreep},
            {41, &R::Creeplc, &R::CreeplcDataCheck, ascii::Creeplc, 1145, 1250, F::kCreep},
            {92, &R::Conseq, &R::ConseqDataCheck, ascii::Conseq, 1174, 1274, F::kStructure},
            {43, &R::Model, &R::ModelDataCheck, ascii::Model, 1140, 1230, F::kStructure},
            {44, &R::Modmodif, &R::ModmodifDataCheck, ascii::Modmodif, 1141, 1231, F::kStructure},
            {45, &R::Calcgrp, &R::CalcgrpDataCheck, ascii::Calcgrp, 1142, 1232, F::kNothing},
            {46, &R::Analysis, &R::AnalysisDataCheck, ascii::Analysis, 1143, 1233, F::kNothing},
            {133, &R::Ansetup, nullptr, ascii::Ansetup, 1173, 1271, F::kNothing},
            {42, &R::Axial, &R::AxialDataCheck, ascii::Axial, 1147, 1248, F::kAxialForces},
            {106, &R::Buckling, &R::BucklingDataCheck, ascii::Buckling, 1171, 1271, F::kDesignData},
            {132, &R::Member, nullptr, ascii::MemberLines, 1170, 1270, F::kDesignData},
            {151, &R::Esel, nullptr, ascii::Esel, 1132, 0, F::kNothing},
            {30, &R::Ordcomb, &R::OrdcombDataCheck, ascii::Ordcomb, 1151, 1251, F::kCombination},
            {47, &R::Sortcomb, &R::SortcombDataCheck, ascii::Sortcomb, 1152, 1252, F::kSortedCombination},
            {48, &R::Sortline, &R::SortlineDataCheck, ascii::Sortline, 1153, 1253, F::kSortLine},
            {109, &R::Buckldes, nullptr, ascii::Buckldes, 1172, 1272, F::kDesignData},
            {77, &R::Sectforce, &R::SectforceDataCheck, ascii::Sectforce, 1041, 0, F::kDesignForces},
            {72, &R::Dcsetup, &R::DcsetupDataCheck, ascii::Dcsetup, 1033, 0, F::kNothing},
            {76, &R::Dcopt, &R::DcoptDataCheck, ascii::Dcopt, 1036, 0, F::kNothing},
            {74, &R::Dcsect, &R::DcsectDataCheck, ascii::Dcsect, 1034, 0, F::kNothing},
            {75, &R::Dccomb, &R::DccombDataCheck, ascii::Dccomb, 1035, 0, F::kNothing},
            {118, &R::Dcconv, &R::DcconvDataCheck, ascii::Dcconv, 1043, 0, F::kNothing},
            {78, &R::Chart, &R::ChartDataCheck, ascii::Chart, 1037, 0, F::kNothing},
            {79, &R::Chartln, nullptr, ascii::Chartln, 1038, 0, F::kNothing},
            // Commands that write no section, in command-number order.
            {4, &R::Sect, nullptr, nullptr, 0, 0, F::kKeySection},
            {5, &R::Poly, &R::PolyDataCheck, nullptr, 0, 0, F::kKeySection},
            {6, &R::Sectpt, nullptr, nullptr, 0, 0, F::kKeySection},
            {8, &R::Ptfunc, &R::PtfuncDataCheck, nullptr, 0, 0, F::kKeySection},
            {9, &R::Aelem, nullptr, nullptr, 0, 0, F::kKeySection},
            {10, &R::Lelem, nullptr, nullptr, 0, 0, F::kKeySection},
            {38, &R::Earthqua, &R::EarthquaDataCheck, nullptr, 0, 0, F::kDynamicCase},
            {49, &R::Rflnode, nullptr, nullptr, 0, 0, F::kStructure},
            {50, &R::Axisnode, &R::AxisnodeDataCheck, nullptr, 0, 0, F::kStructure},
            {51, &R::Axis2nod, &R::Axis2nodDataCheck, nullptr, 0, 0, F::kStructure},
            {52, &R::Nodecoord, nullptr, nullptr, 0, 0, F::kStructure},
            {54, &R::Calccomb, &R::CalccombDataCheck, nullptr, 0, 0, F::kNothing, CommandReach::kRuns},
            {61, &R::Re, &R::ReDataCheck, nullptr, 0, 0, F::kKeySection},
            {65, &R::Shrept, &R::ShreptDataCheck, nullptr, 0, 0, F::kKeySection},
            {66, &R::Te, &R::TeDataCheck, nullptr, 0, 0, F::kKeySection},
            {69, &R::Subar, &R::SubarDataCheck, nullptr, 0, 0, F::kKeySection},
            {71, &R::Delete, &R::DeleteDataCheck, nullptr, 0, 0, F::kStructure, CommandReach::kTearsDown},
            {73, &R::Dcsolve, &R::DcsolveDataCheck, nullptr, 0, 0, F::kNothing, CommandReach::kRuns},
            {90, &R::Input, nullptr, nullptr, 0, 0, F::kNothing, CommandReach::kFiles},
            {91, &R::Solve, nullptr, nullptr, 0, 0, F::kNothing, CommandReach::kRuns},
            {93, &R::Ansolve, &R::AnsolveDataCheck, nullptr, 0, 0, F::kNothing, CommandReach::kRuns},
            {94, &R::Output, nullptr, nullptr, 0, 0, F::kNothing, CommandReach::kFiles},
            {95, &R::Save, nullptr, nullptr, 0, 0, F::kNothing, CommandReach::kFiles},
            {100, &R::Clear, &R::ClearDataCheck, nullptr, 0, 0, F::kStructure, CommandReach::kTearsDown},
            {104, &R::Sele, nullptr, nullptr, 0, 0, F::kNothing},
            {105, &R::Seledel, nullptr, nullptr, 0, 0, F::kNothing},
            {107, &R::Profile, nullptr, nullptr, 0, 0, F::kKeySection},
            {113, &R::Tengeon, &R::TengeonDataCheck, nullptr, 0, 0, F::kTendons},
            {121, &R::Eqspecpt, &R::EqspecptDataCheck, nullptr, 0, 0, F::kDynamicData},
            {126, &R::Windlen, nullptr, nullptr, 0, 0, F::kDynamicData},
            {127, &R::Windturb, nullptr, nullptr, 0, 0, F::kDynamicData},
            {128, &R::Windcoh, nullptr, nullptr, 0, 0, F::kDynamicData},
            {129, &R::Windvrtx, nullptr, nullptr, 0, 0, F::kDynamicData},
            {141, &R::Libfile, nullptr, nullptr, 0, 0, F::kSectionLibrary, CommandReach::kFiles},
            {CMD_IF, &R::If, nullptr, nullptr, 0, 0, F::kNothing},
            {CMD_ELSEIF, &R::Elseif, nullptr, nullptr, 0, 0, F::kNothing},
            {CMD_ELSE, &R::Else, nullptr, nullptr, 0, 0, F::kNothing},
            {CMD_ENDIF, &R::Endif, nullptr, nullptr, 0, 0, F::kNothing},
            {CMD_DO, &R::Do, nullptr, nullptr, 0, 0, F::kNothing},
            {CMD_ENDDO, &R::Enddo, nullptr, nullptr, 0, 0, F::kNothing},
            {1004, &R::Sect_, &R::SectDataCheck, nullptr, 0, 0, F::kKeySection},
    };
};

// The row of each number from 0 to CMD_MAX, built once from the table; never changed afterwards.
using RowIndex = std::array<const CommandRow*, CStructureCmd::CMD_MAX + 1>;

// Lets a number be looked up by position instead of by a walk through rows that stand in writing
// order, not number order. If two rows carried the same number, the first would win, the opposite
// of the keyword maps, where the last row wins.
const RowIndex& Index() {
    // A function-local static is built on the first call, and the language guarantees that this
    // happens once even if several threads call together. Later calls only return the reference.
    static const RowIndex index = [] {
        // The braces set every entry to null. That is needed twice: the loop tests for null to see
        // whether a number is already taken, and a number without a row must read as null
        // afterwards.
        RowIndex t{};
        // The entries point straight into kRows. It is a static constexpr array, so the pointers
        // stay valid for the whole run and no row is copied.
        for (const CommandRow& row : CommandRowsOf::kRows)
            if (row.number >= 0 && row.number <= CStructureCmd::CMD_MAX && !t[row.number]) t[row.number] = &row;
        return t;
    }();
    return index;
}

// Spaces and tabs only. These separate a keyword from its values inside a line, so line ends are
// left out here and handled as ending characters of their own.
bool IsBlankOrTab(char c) { return c == ' ' || c == '\t'; }
// The wider set, used to skip what stands before a keyword and to trim what clings to its end. It
// compares with fixed characters, so the result does not depend on the locale and a negative char
// value is harmless.
bool IsWhite(char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n' || c == '\f' || c == '\v'; }

}  // namespace

// Gives the keywords in table order as a new vector that the caller owns. Synonyms come as
// separate entries, and obsolete keywords are included with -2, so a caller that wants only
// working commands has to filter them out.
std::vector<CommandKeyword> CommandKeywords() {
    std::vector<CommandKeyword> out;
    for (const KeywordRow& row : kKeywordRows) out.push_back({row.keyword, row.number});
    return out;
}

// A view of the table itself, not a copy; it stays valid for the whole run. The rows come in table
// order, first those with a writer section and then the others, so a caller must not expect
// ascending numbers. Some rows, such as 102 and 1003, have a writer section but no handler.
std::span<const CommandRow> CommandRows() { return CommandRowsOf::kRows; }

// Null is an ordinary answer here and callers have to test for it: it stands for a number outside
// the range as well as for one inside it that has no row.
const CommandRow* FindCommandRow(int number) {
    // Must come before the array access. The -2 of an obsolete keyword arrives here as a normal
    // value and would otherwise index in front of the array. CMD_MAX itself is allowed, because
    // the array has CMD_MAX + 1 entries.
    if (number < 0 || number > CStructureCmd::CMD_MAX) return nullptr;
    // A gap in the numbering gives null: no row has number 7, so FindCommandRow(7) returns the
    // null set when the index was built.
    return Index()[number];
}

// Looks the handler up through the shared row index, so it does not depend on InitCommands.
CStructureCmd::Handler CStructureCmd::GetHandler(int number) {
    const CommandRow* row = FindCommandRow(number);
    // Null has two causes that look the same to the caller: the number has no row, as with 999, or
    // its row has no handler, as with 102, which is there only for its writer section.
    return row ? row->handler : nullptr;
}

// Fills the map that CommandType searches. Until this has run the map has no entries, and
// CommandType reports every keyword as CMD_UNKNOWN. It may be called again: the map is emptied
// first and rebuilt from the same table.
void CStructureCmd::InitCommands() {
    m_keywords.clear();
    // Makes room for one entry per table row, so the map does not have to rehash while it is
    // filled.
    m_keywords.reserve(sizeof(kKeywordRows) / sizeof(kKeywordRows[0]));
    // Assignment through the index operator overwrites an earlier entry, so a keyword listed twice
    // keeps the number of its last row. KeywordIndex fills its map in the same way; change both
    // together.
    for (const KeywordRow& row : kKeywordRows) m_keywords[row.keyword] = row.number;
}

namespace {

// The number of each keyword, built once from the keyword table as InitCommands builds a
// project's (a keyword named twice takes its last row's number); never changed afterwards.
const std::unordered_map<std::string_view, int>& KeywordIndex() {
    // The keys are views of the string literals in the table. Literals live as long as the
    // program, so the views never dangle and no key text is copied.
    static const std::unordered_map<std::string_view, int> index = [] {
        std::unordered_map<std::string_view, int> t;
        t.reserve(sizeof(kKeywordRows) / sizeof(kKeywordRows[0]));
        for (const KeywordRow& row : kKeywordRows) t[row.keyword] = row.number;
        return t;
    }();
    return index;
}

}  // namespace

// Gives 0 for a line without a command, -2 for an obsolete keyword, CMD_UNKNOWN for a word not in
// the table, and otherwise the command number. The line is only read. For "  node, 5" the word
// runs from position 2 to 6, becomes "NODE" and gives 2.
int LineCommandNumber(std::string_view line) {
    // The same walk as CommandType, without keeping the keyword or cutting the line.
    size_t start = 0;
    while (start < line.size() && IsWhite(line[start])) ++start;
    size_t end = start;
    while (end < line.size()) {
        const char c = line[end];
        // The same ending characters as in CutKeyword. A line that begins with one of them after
        // its leading white space, such as "! text" or ",5", leaves an empty word and so counts as
        // having no command.
        if (c == ',' || c == '\r' || c == '\n' || c == '!' || c == '%' || IsBlankOrTab(c)) break;
        ++end;
    }
    const std::string_view word = line.substr(start, end - start);
    // Only exactly three asterisks count as no command. Four asterisks are looked up like any
    // other word and give CMD_UNKNOWN.
    if (word.empty() || word == "***") return 0;
    // Words of up to 32 characters are raised to upper case in this buffer on the stack, which
    // spares an allocation per line. The longest keyword in the table has 9 characters, so any
    // real keyword fits.
    char small[32];
    // Declared at function level because the lookup below reads the text through a view; the
    // buffer has to live until the search is finished.
    std::string large;
    char* upper = small;
    // A longer word cannot match a keyword, but it can be of any length, so it gets a buffer of
    // its own size instead of running past the small one.
    if (word.size() > sizeof(small)) {
        large.resize(word.size());
        upper = large.data();
    }
    size_t n = 0;
    // The cast to unsigned char is required: std::toupper is undefined for negative values, which
    // a char above 127 has where char is signed.
    for (char c : word) upper[n++] = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    while (n > 0 && IsWhite(upper[n - 1])) --n;
    const auto& index = KeywordIndex();
    // The view has length n, not the length of the word, because the trim above may have dropped
    // trailing form feeds or vertical tabs, which do not end a word in the walk. The map is keyed
    // by views, so no string is built for the search.
    const auto it = index.find(std::string_view(upper, n));
    // An obsolete keyword such as NODEDEL is in the map and yields its -2 here. Only a word the
    // table does not list becomes CMD_UNKNOWN.
    return it == index.end() ? CStructureCmd::CMD_UNKNOWN : it->second;
}

// Changes its arguments: for "node 5,1.0" it returns 2, sets keyword to "NODE" and leaves "5,1.0"
// in line, ready for the values to be read.
int CStructureCmd::CommandType(std::string& line, std::string& keyword) const {
    // With 0 the line is left as it was, since CutKeyword cuts only after it has accepted the
    // keyword.
    if (!CutKeyword(line, keyword)) return 0;
    auto it = m_keywords.find(keyword);
    // By now the keyword has been cut from the line even if it is unknown, so a message about it
    // has to take the word from keyword.
    return it == m_keywords.end() ? CMD_UNKNOWN : it->second;
}

// Splits a line into its upper-case keyword and the text of its values. It does not check whether
// the keyword exists. False means that there is no command on the line, and then line is unchanged
// while keyword is empty or "***".
bool CStructureCmd::CutKeyword(std::string& line, std::string& keyword) const {
    // The walk below appends to keyword, so text left in it from an earlier line would end up in
    // front of the new word.
    keyword.clear();
    size_t start = 0;
    while (start < line.size() && IsWhite(line[start])) ++start;

    // Walk to the end of the keyword; `next` is where the rest of the line begins.
    size_t i = start;
    // Stands if no ending character is met: a line that holds just "SOLVE" is then erased
    // completely and its values are empty.
    size_t next = line.size();
    for (; i < line.size(); ++i) {
        const char c = line[i];
        if (c == ',' || c == '\r' || c == '\n' || c == '!' || c == '%') {
            next = i + 1;  // the ending character is dropped
            break;
        }
        if (IsBlankOrTab(c)) {
            size_t j = i;
            while (j < line.size() && IsBlankOrTab(line[j])) ++j;
            // Blanks followed by a comma count as one separator, so "NODE , 5" and "NODE,5" both
            // leave "5". Only one comma is taken: "NODE ,,5" leaves ",5", which keeps the first
            // value position empty instead of shifting the 5 into it.
            next = (j < line.size() && line[j] == ',') ? j + 1 : j;
            break;
        }
        keyword += c;
    }
    // Has to stand before the erase, so that a line without a command goes back to the caller
    // whole.
    if (keyword.empty() || keyword == "***") return false;

    // Drops the blanks in front of the first value. Only spaces and tabs are skipped, so a further
    // comma stops the loop and still marks an empty position.
    size_t restStart = next;
    while (restStart < line.size() && IsBlankOrTab(line[restStart])) ++restStart;
    line.erase(0, restStart);
    // Raised to upper case only after the walk, which makes typed keywords independent of case;
    // the table holds upper-case words only.
    for (char& c : keyword) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    while (!keyword.empty() && IsWhite(keyword.back())) keyword.pop_back();
    return true;
}

// Takes the line by value, so the caller's text stays whole, unlike with CommandType. It searches
// the shared keyword map, not m_keywords, and therefore gives the right number before InitCommands
// has run.
int CStructureCmd::GetCommandType(std::string line) const { return LineCommandNumber(line); }
