// The keyword table and the handler table of the command language.
//
// Keywords are data: one row per keyword, keep the rows in command-number order. Two keywords may
// share a number (ELEM and ELEMINS mean the same). Obsolete keywords map to -2.
//
// Handlers plug in by command number: a handler written later is a member of CStructureCmd and gets
// one row in kHandlerRows. A number with keywords but no row refuses its lines with a clear message
// (CStructureCmd::NotAvailable) instead of pretending the line was carried out.
#include "command/StructureCmd.h"
#include "command/CommandReference.h"

#include <cctype>
#include <vector>

namespace {

struct KeywordRow {
    const char* keyword;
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

struct HandlerRow {
    int number;
    CStructureCmd::Handler handler;
};

// The handlers built so far, by command number. A later handler adds its row here.
class HandlerRows : public CStructureCmd {
public:
    static std::vector<HandlerRow> Rows() {
        return {
            // Older forms bound to no keyword (command/LegacyCommands.cpp).
            {4, &HandlerRows::Sect},
            {65, &HandlerRows::Shrept},
            {69, &HandlerRows::Subar},
            // Control commands (command/ControlCommands.cpp).
            {71, &HandlerRows::Delete},
            {90, &HandlerRows::Input},
            {94, &HandlerRows::Output},
            {100, &HandlerRows::Clear},
            {117, &HandlerRows::Project},
            // The command-text backup and the design convergence options (command/SaveCommand.cpp).
            {95, &HandlerRows::Save},
            {118, &HandlerRows::Dcconv},
            {CMD_IF, &HandlerRows::If},
            {CMD_ELSEIF, &HandlerRows::Elseif},
            {CMD_ELSE, &HandlerRows::Else},
            {CMD_ENDIF, &HandlerRows::Endif},
            {CMD_DO, &HandlerRows::Do},
            {CMD_ENDDO, &HandlerRows::Enddo},
            // Key-section commands (command/SectionCommands.cpp).
            {31, &HandlerRows::Geomsect},
            {5, &HandlerRows::Poly},
            {8, &HandlerRows::Ptfunc},
            {9, &HandlerRows::Aelem},
            {10, &HandlerRows::Lelem},
            {6, &HandlerRows::Sectpt},
            {103, &HandlerRows::Sectface},
            {130, &HandlerRows::Xsect},
            {1004, &HandlerRows::Sect_},
            {1002, &HandlerRows::Pt_},
            {1001, &HandlerRows::Dim_},
            {108, &HandlerRows::Panel},
            {131, &HandlerRows::Conn},
            // Profiles and the profile library (command/ProfileCommands.cpp).
            {107, &HandlerRows::Profile},
            {140, &HandlerRows::Libprof},
            {141, &HandlerRows::Libfile},
            // Material and design-parameter commands (command/MaterialCommands.cpp).
            {22, &HandlerRows::Mconcr},
            {23, &HandlerRows::Msteel},
            {24, &HandlerRows::Mreinf},
            {53, &HandlerRows::Mprest},
            {57, &HandlerRows::Dpconcr},
            {58, &HandlerRows::Dpsteel},
            {59, &HandlerRows::Dpreinf},
            {60, &HandlerRows::Dpprest},
            {56, &HandlerRows::Dpsect},
            // Reference-line commands (command/RefLineCommands.cpp).
            {11, &HandlerRows::Rfl},
            {12, &HandlerRows::Rflhor},
            {13, &HandlerRows::Rflver},
            {14, &HandlerRows::Rflcol},
            {15, &HandlerRows::Rflcoord},
            {16, &HandlerRows::Rflaxis},
            {17, &HandlerRows::Rflprof},
            {49, &HandlerRows::Rflnode},
            // Frame-model commands (command/NodeCommands.cpp, ElementCommands.cpp, LoadCommands.cpp,
            // ForceCommands.cpp, CreepCommands.cpp).
            {2, &HandlerRows::Node},
            {3, &HandlerRows::Boundcond},
            {52, &HandlerRows::Nodecoord},
            {50, &HandlerRows::Axisnode},
            {51, &HandlerRows::Axis2nod},
            {1, &HandlerRows::Elem},
            {28, &HandlerRows::Joint},
            {32, &HandlerRows::Elemspec},
            {151, &HandlerRows::Esel},
            {34, &HandlerRows::Dessect},
            {33, &HandlerRows::Mass},
            {132, &HandlerRows::Member},
            {26, &HandlerRows::Load},
            {42, &HandlerRows::Axial},
            {18, &HandlerRows::Force},
            {77, &HandlerRows::Sectforce},
            {19, &HandlerRows::Displace},
            {40, &HandlerRows::Creepcmb},
            {41, &HandlerRows::Creeplc},
            // Model, analysis and combination commands (command/ModelCommands.cpp, CombCommands.cpp).
            {43, &HandlerRows::Model},
            {44, &HandlerRows::Modmodif},
            {45, &HandlerRows::Calcgrp},
            {46, &HandlerRows::Analysis},
            {133, &HandlerRows::Ansetup},
            {93, &HandlerRows::Ansolve},
            {91, &HandlerRows::Solve},
            {104, &HandlerRows::Sele},
            {105, &HandlerRows::Seledel},
            {30, &HandlerRows::Ordcomb},
            {54, &HandlerRows::Calccomb},
            // Dynamic loads and spectra (command/WindQuakeCommands.cpp).
            {39, &HandlerRows::Dynwind},
            {38, &HandlerRows::Earthqua},
            {125, &HandlerRows::Windspec},
            {126, &HandlerRows::Windlen},
            {127, &HandlerRows::Windturb},
            {128, &HandlerRows::Windcoh},
            {129, &HandlerRows::Windvrtx},
            {120, &HandlerRows::Eqspec},
            {121, &HandlerRows::Eqspecpt},
            // Element range data (command/ElemRangeCommands.cpp).
            {35, &HandlerRows::Windfact},
            {176, &HandlerRows::TorsionAD},
            {106, &HandlerRows::Buckling},
            {109, &HandlerRows::Buckldes},
            // Sorted combinations (command/SortCombCommands.cpp).
            {47, &HandlerRows::Sortcomb},
            {48, &HandlerRows::Sortline},
            // Traffic (command/TrafficCommands.cpp).
            {36, &HandlerRows::Trafline},
            {37, &HandlerRows::Trafload},
            {134, &HandlerRows::Trafdisp},
            // Reinforcement types, groups and their steel (command/ReinfTypeCommands.cpp).
            {20, &HandlerRows::Reinftyp},
            {80, &HandlerRows::Shretyp},
            {61, &HandlerRows::Re},
            {62, &HandlerRows::Reas},
            // Tendons (command/TendonCommands.cpp).
            {110, &HandlerRows::Tendon},
            {111, &HandlerRows::Tengroup},
            {112, &HandlerRows::Tengeo},
            {113, &HandlerRows::Tengeon},
            {114, &HandlerRows::Tengeol},
            {115, &HandlerRows::Tenloss},
            {116, &HandlerRows::Tenstress},
        };
    }
};

using HandlerArray = std::array<CStructureCmd::Handler, CStructureCmd::CMD_MAX + 1>;

const HandlerArray& HandlerTable() {
    // Built once from the rows above; never changed afterwards.
    static const HandlerArray table = [] {
        HandlerArray t{};
        for (const HandlerRow& row : HandlerRows::Rows())
            if (row.number >= 0 && row.number <= CStructureCmd::CMD_MAX) t[row.number] = row.handler;
        return t;
    }();
    return table;
}

bool IsBlankOrTab(char c) { return c == ' ' || c == '\t'; }
bool IsWhite(char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n' || c == '\f' || c == '\v'; }

}  // namespace

std::vector<CommandKeyword> CommandKeywords() {
    std::vector<CommandKeyword> out;
    for (const KeywordRow& row : kKeywordRows) out.push_back({row.keyword, row.number});
    return out;
}

CStructureCmd::Handler CStructureCmd::GetHandler(int number) {
    if (number < 0 || number > CMD_MAX) return nullptr;
    return HandlerTable()[number];
}

void CStructureCmd::InitCommands() {
    m_keywords.clear();
    m_keywords.reserve(sizeof(kKeywordRows) / sizeof(kKeywordRows[0]));
    for (const KeywordRow& row : kKeywordRows) m_keywords[row.keyword] = row.number;
}

int CStructureCmd::CommandType(std::string& line, std::string& keyword) const {
    keyword.clear();
    size_t start = 0;
    while (start < line.size() && IsWhite(line[start])) ++start;

    // Walk to the end of the keyword; `next` is where the rest of the line begins.
    size_t i = start;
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
            next = (j < line.size() && line[j] == ',') ? j + 1 : j;
            break;
        }
        keyword += c;
    }
    if (keyword.empty() || keyword == "***") return 0;

    size_t restStart = next;
    while (restStart < line.size() && IsBlankOrTab(line[restStart])) ++restStart;
    line.erase(0, restStart);
    for (char& c : keyword) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    while (!keyword.empty() && IsWhite(keyword.back())) keyword.pop_back();

    auto it = m_keywords.find(keyword);
    return it == m_keywords.end() ? CMD_UNKNOWN : it->second;
}

int CStructureCmd::GetCommandType(std::string line) const {
    std::string keyword;
    return CommandType(line, keyword);
}
