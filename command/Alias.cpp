// The four alias tables of the interpreter and the change report of its handlers.
// Names are stored upper case (ASCII); look-ups upper-case the name first, so every use of an
// alias is case-insensitive. The reserved table is filled once and never changes.
#include "command/StructureCmd.h"

#include "model/Id.h"
#include "model/Structure.h"
#include "platform/Format.h"

#include <memory>

namespace {

// ASCII only, whatever the process locale: a byte of a UTF-8 letter is never changed.
std::string Upper(const std::string& s) {
    std::string u = s;
    for (char& c : u)
        if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
    return u;
}

struct ReservedAlias {
    const char* name;
    double value;
};

// Insertion order matters: a name entered twice keeps its later value (CALC ends as 0, BEAM as 2).
const ReservedAlias kReserved[] = {
    // design codes
    {"NS3473_5", 101}, {"NS3473_4", 102}, {"BBK94", 103}, {"BS5400", 104}, {"NS_EN_1992", 105},
    {"NS3472", 201}, {"NS3472_3", 202}, {"NS_EN_1998", 301},
    // switches
    {"OFF", 0}, {"ON", 1}, {"CALC", -1},
    // comparisons
    {"EQ", 1}, {"LT", 2}, {"GT", 3}, {"LE", 4}, {"GE", 5}, {"NE", 6}, {"LTE", 4}, {"GTE", 5},
    // answers
    {"NO", 0}, {"YES", 1},
    // copy
    {"COPY", -10},
    // open or closed
    {"OPEN", 0}, {"CLOSED", 1},
    // clear scope
    {"ALL", -1}, {"RES", 1},
    // not applicable
    {"NA", 0}, {"N/A", 0},
    // limit states
    {"ULS", 1}, {"PLS", 2}, {"SLS", 3}, {"FLS", 4},
    // directions
    {"XDIR", 1}, {"YDIR", 2}, {"ZDIR", 3}, {"LDIR", 4}, {"MDIR", 5}, {"NDIR", 6},
    // reinforcement amount kinds
    {"NUM", 1}, {"CC", 2}, {"AS", 3}, {"ASM", 4},
    // analysis types
    {"STATIC", 1}, {"TRAFFIC", 2}, {"CREEP", 3}, {"EIGEN", 4}, {"DYNWIND", 5}, {"EQUAKE", 6},
    {"BUCKL", 7}, {"LATBUCKL", 8},
    // area element kinds
    {"QUAD", 1}, {"CQUAD", 2}, {"POLYGON", 3},
    // shear kinds
    {"NOSHEAR", 1}, {"WEB", 2}, {"SLAB", 3}, {"BEAM", 4},
    // open or closed (again)
    {"OPEN", 0}, {"CLOSED", 1},
    // materials
    {"NOMAT", 0}, {"CONCR", 1}, {"STEEL", 2},
    // coordinate kinds
    {"ABS", 0}, {"CRD", 0}, {"RAD", -1},
    // placement
    {"BYELEM", 0}, {"BYRFL", 1}, {"BYAXIS", 2},
    // material grades
    {"C45", -1045}, {"C55", -1055}, {"C65", -1065}, {"B400", -2400}, {"B500", -2500},
    // combination methods
    {"ADD", 0}, {"WORST", 1}, {"SWORST", 2}, {"ADDIF", 3}, {"SADDIF", 4}, {"RMS", 10}, {"RMSPH", 11},
    {"SDYNW", 13},
    // load kinds
    {"LC", 1}, {"OC", 2}, {"TL", 3}, {"SC", 4}, {"SCL", 5},
    // tensioning
    {"POST", 0}, {"PRE", 1},
    // reference positions
    {"RELCOG", 1}, {"RELUPPER", 2}, {"RELLOWER", 3}, {"RELRFL", 4}, {"RELPOINT", 5},
    // by element or section
    {"BYELEM", 0}, {"BYSECT", 1},
    // combination sources
    {"ORDCOMB", 1}, {"SORTLINE", 2},
    // node or element
    {"NODE", 1}, {"ELEM", 2},
    // faces
    {"UPPER", 1}, {"LOWER", 2}, {"LEFT", 3}, {"RIGHT", 4},
    // materials (again)
    {"CONCR", 1}, {"STEEL", 2},
    // member kinds
    {"MSTIFF", 1}, {"MCIRC", 2}, {"MRECT", 3}, {"MBOX", 4}, {"MT", 5}, {"MDEFSPR", 20}, {"MROTSPR", 21},
    {"MSPRMTX", 22},
    // section kinds
    {"RECT", 11}, {"CIRC", 12}, {"GENERAL", 13}, {"MASSIVE", 13}, {"GENMAS", 13}, {"PANEL", 14},
    {"GENPAN", 14}, {"MISC", 15},
    // parametric sections
    {"IDS", 1000}, {"ISS", 1001}, {"T", 1002}, {"BOX", 1003}, {"PIPE", 1004}, {"WBOX", 1005},
    // steel profile families
    {"IPE", 101}, {"HEA", 102}, {"HEB", 103}, {"HEC", 104}, {"HEM", 105}, {"UNP", 110}, {"UPE", 111},
    {"PFC", 112}, {"UAP", 113}, {"L_V_L", 120}, {"L_V_U", 121}, {"L_PROF", 122}, {"T_PROF", 123},
    {"RHS_V_K", 130}, {"RHS_V_R", 131}, {"RHS_K_K", 132}, {"RHS_K_R", 133}, {"TUBE", 140},
    {"TUBE_E", 141},
    // buckling curves
    {"CALC", 0}, {"CURVEA", 1}, {"CURVEB", 2}, {"CURVEC", 3},
    // V15 and V20
    {"V15", 1}, {"V20", 2},
    // fabrication
    {"ROLLED", 1}, {"WELDED", 2},
    // column or beam
    {"COLUMN", 1}, {"BEAM", 2},
    // buckling options
    {"BUWORST", 0}, {"BUOFF", 1}, {"BUSECT", 2}, {"BUELEM", 3}, {"BUMODEL", 4},
    // result sources
    {"MODEL", 1}, {"ANRES", 2}, {"CONRES", 3},
    // append
    {"APPEND", 1},
    // steel grades
    {"ST37", 10101}, {"ST44", 10102}, {"ST52", 10103}, {"S235", 10201}, {"S275", 10202},
    {"S355", 10203}, {"S275N", 10301}, {"S355N", 10302}, {"S420N", 10303}, {"S460N", 10304},
    {"S275M", 10401}, {"S355M", 10402}, {"S420M", 10403}, {"S460M", 10404},
};

// The bit of m_aliasLengths that stands for names of n characters.
unsigned long long LengthBit(size_t n) { return 1ull << (n < 63 ? n : 63); }

}  // namespace

void CStructureCmd::InitAlias() {
    for (const ReservedAlias& a : kReserved) m_reservedAlias[a.name] = a.value;
    for (auto& [name, value] : m_reservedAlias) {
        m_aliasPlaces[name].reserved = &value;
        m_aliasLengths |= LengthBit(name.size());
    }
}

void CStructureCmd::EmptyUserAlias() {
    m_userAlias.clear();
    for (auto& [name, places] : m_aliasPlaces) places.user = nullptr;
    ++m_aliasGeneration;
}

void CStructureCmd::EmptyTempAlias() {
    m_tempAlias.clear();
    for (auto& [name, places] : m_aliasPlaces) places.temp = nullptr;
    ++m_aliasGeneration;
}

void CStructureCmd::EmptyProfAlias() {
    m_profAlias.clear();
    m_sharedProfAlias = nullptr;
    for (auto& [name, places] : m_aliasPlaces) places.prof = nullptr;
    ++m_aliasGeneration;
}

// A name new to a table may change what a text reads (a name now found, or found in a table that
// wins): it starts a new alias generation, and compiled values read since are read again.
int CStructureCmd::AddUserAlias(double value, const std::string& name) {
    std::string key = Upper(name);
    // A name already in the table (most definitions redefine): its value where it is kept.
    if (const auto at = m_aliasPlaces.find(std::string_view(key)); at != m_aliasPlaces.end() && at->second.user) {
        *at->second.user = value;
        return 0;
    }
    const auto [it, added] = m_userAlias.insert_or_assign(key, value);
    if (added) {
        m_aliasLengths |= LengthBit(key.size());
        m_aliasPlaces[std::move(key)].user = &it->second;
        ++m_aliasGeneration;
    }
    return 0;
}

int CStructureCmd::AddTempAlias(double value, const std::string& name) {
    std::string key = Upper(name);
    const auto [it, added] = m_tempAlias.insert_or_assign(key, value);
    if (added) {
        m_aliasLengths |= LengthBit(key.size());
        m_aliasPlaces[std::move(key)].temp = &it->second;
        ++m_aliasGeneration;
    }
    return 0;
}

int CStructureCmd::AddProfAlias(const std::string& name, double value) {
    std::string key = Upper(name);
    const auto [it, added] = m_profAlias.insert_or_assign(key, value);
    if (added) {
        m_aliasLengths |= LengthBit(key.size());
        m_aliasPlaces[std::move(key)].prof = &it->second;
        ++m_aliasGeneration;
    }
    return 0;
}

CStructureCmd::SharedAliases CStructureCmd::MakeSharedAliases(const std::vector<const char*>& names, double first) {
    SharedAliases aliases;
    aliases.values.reserve(names.size());
    for (const char* name : names) {
        std::string key = Upper(name);
        aliases.lengths |= LengthBit(key.size());
        aliases.values.insert_or_assign(std::move(key), first + static_cast<double>(aliases.count++));
    }
    return aliases;
}

void CStructureCmd::UseSharedProfAliases(const SharedAliases* aliases) {
    m_sharedProfAlias = aliases;
    if (aliases) m_aliasLengths |= aliases->lengths;
    ++m_aliasGeneration;
}

double* CStructureCmd::UserAliasValue(const std::string& name) {
    auto it = m_userAlias.find(Upper(name));
    return it == m_userAlias.end() ? nullptr : &it->second;
}

double* CStructureCmd::TempAliasValue(const std::string& name) {
    auto it = m_tempAlias.find(Upper(name));
    return it == m_tempAlias.end() ? nullptr : &it->second;
}

void CStructureCmd::ForEachReservedAlias(const std::function<void(const char* name, double value)>& visit) {
    for (const ReservedAlias& a : kReserved) visit(a.name, a.value);
}

int CStructureCmd::IsReservedAlias(const std::string& name) const {
    return m_reservedAlias.count(Upper(name)) ? 1 : 0;
}

const double* CStructureCmd::FindAlias(const std::string& name) const {
    // Upper-casing keeps the length: no name of this length, no alias.
    if (!(m_aliasLengths & LengthBit(name.size()))) return nullptr;
    // Most texts looked up are short: their upper-case key is made on the stack.
    char buffer[64];
    std::string longKey;
    char* key = buffer;
    if (name.size() > sizeof buffer) {
        longKey.resize(name.size());
        key = longKey.data();
    }
    for (size_t i = 0; i < name.size(); ++i) {
        const char c = name[i];
        key[i] = (c >= 'a' && c <= 'z') ? static_cast<char>(c - 'a' + 'A') : c;
    }
    const std::string_view view(key, name.size());
    if (const auto it = m_aliasPlaces.find(view); it != m_aliasPlaces.end()) {
        const AliasPlaces& at = it->second;
        if (at.reserved) return at.reserved;
        // A user alias wins over a loop variable of its name; DO says so when it starts such a loop.
        if (at.user) return at.user;
        if (at.temp) return at.temp;
        if (at.prof) return at.prof;
    }
    // The shared profile names come last: a profile a project added later under one of their
    // names (AddProfAlias) wins, as a later definition does.
    if (m_sharedProfAlias)
        if (const auto it = m_sharedProfAlias->values.find(view); it != m_sharedProfAlias->values.end())
            return &it->second;
    return nullptr;
}

int CStructureCmd::GetAlias(const std::string& name, double& value) const {
    const double* found = FindAlias(name);
    value = found ? *found : kNotGiven;
    return found ? 1 : 0;
}

void CStructureCmd::MakeUserAliasListing(std::string& text) const {
    for (const auto& [name, value] : m_userAlias) text += vx::Format("%-15s = %12.3f\r\n", name.c_str(), value);
}

void CStructureCmd::AddChange(int code, const double* numbers, int action) {
    if (!m_structure) return;
    const int app = m_structure->ActiveApp();
    if (!m_structure->GetDatabasePtr() || m_noAddChanges) return;
    auto id = std::make_unique<CId>();
    id->SetNo(1, m_structure->GetNo());
    if (numbers) {
        if (code == 301) {
            id->SetNo(2, numbers[0]);
        } else if (code == 306) {
            id->SetNo(2, numbers[0]);
            id->SetNo(3, numbers[1]);
        } else {
            for (int i = 0; i < 5; ++i) id->SetNo(i + 2, numbers[i]);
        }
    }
    id->SetCode(code);
    id->SetAction(action);
    m_structure->AddChange(app, std::move(id));
    m_structure->SetBaseBusy(0, app, 1, 1);
}
