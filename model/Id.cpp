/*
 * Stores and compares the numbers, code and action that identify a model record, and turns them
 * into listing text. The numbers are 1-based for callers and 0-based in the array, and SetNo and
 * GetNo do the shift. Two constant tables give codes and actions their names. FindName searches
 * them for CodeName and ActionName, and GetIdString builds its line from both. Nothing here
 * changes shared state, so the methods need no order of calls.
 */
#include "model/Id.h"

#include <cmath>

#include "platform/Format.h"

namespace {

// One row of either name table. The names are string literals, so a pointer handed out by CodeName
// or ActionName stays valid for the whole run and must not be freed.
struct Name {
    int value;
    const char* name;
};

// Keep in ascending code order. Every kind the system reports has its name here: a change listing
// must never show a kind as unknown.
const Name kCodeNames[] = {
    {105, "CID_STEEL_MAT_PAR"}, {106, "CID_ALL_STEEL_MAT_PAR"},
    {110, "CID_CONCR_MAT_PAR"}, {111, "CID_ALL_CONCR_MAT_PAR"},
    {120, "CID_REINF_MAT_PAR"}, {121, "CID_ALL_REINF_MAT_PAR"},
    {130, "CID_PREST_MAT_PAR"}, {131, "CID_ALL_PREST_MAT_PAR"},
    {140, "CID_CONCR_DES_PAR"}, {141, "CID_ALL_CONCR_DES_PAR"},
    {145, "CID_STEEL_DES_PAR"}, {146, "CID_ALL_STEEL_DES_PAR"},
    {150, "CID_REINF_DES_PAR"}, {151, "CID_ALL_REINF_DES_PAR"},
    {160, "CID_PREST_DES_PAR"}, {161, "CID_ALL_PREST_DES_PAR"},
    {170, "CID_SECT_DES_PAR"}, {171, "CID_ALL_SECT_DES_PAR"},
    {180, "CID_REINF_TYPE"}, {181, "CID_ALL_REINF_TYPE"},
    {190, "CID_SHEAR_REINF_TYPE"}, {191, "CID_ALL_SHEAR_REINF_TYPE"},
    {200, "CID_DESIGN_SETUP"}, {201, "CID_ALL_DESIGN_SETUP"},
    {210, "CID_CHART"}, {211, "CID_ALL_CHART"},
    {301, "CID_REF_LINE"}, {302, "CID_ALL_REF_LINE"}, {303, "CID_ALL_REF_LINE_GEOM"}, {304, "CID_AXIS"},
    {305, "CID_ALL_AXIS"}, {306, "CID_KEY_SECTION"}, {307, "CID_ALL_FRAME_KEY_SECTIONS"},
    {308, "CID_POLY_LINE"}, {309, "CID_SECTION_POINT"}, {310, "CID_REINF_GROUP"},
    {311, "CID_PREST_GROUP"}, {312, "CID_SHEAR_REINF"}, {313, "CID_SHEAR_AREA"},
    {314, "CID_TORSION_AREA"}, {315, "CID_SUB_AREA"},
    {401, "CID_NODE"}, {402, "CID_ALL_NODES"}, {403, "CID_ELEMENT"}, {404, "CID_ALL_ELEMENTS"},
    {405, "CID_ALL_POS_ELEMENTS"}, {406, "CID_DESIGN_SECT"}, {407, "CID_ALL_DESIGN_SECT"}, {409, "CID_ALL_TENDONS"},
    {501, "CID_LOADCASE"}, {502, "CID_ALL_LOADCASES"}, {503, "CID_TRAFLOAD"}, {504, "CID_ALL_TRAFLOADS"},
    {505, "CID_TRAFLINE"}, {506, "CID_ALL_TRAFLINES"}, {507, "CID_DYNLOAD"}, {508, "CID_ALL_DYNLOADS"},
    {510, "CID_ALL_CREEP_COMB"}, {512, "CID_ALL_CREEP_LOAD"},
    {520, "CID_ALL_WIND_SPECTRAS"}, {521, "CID_ALL_EQ_SPECTRAS"},
    {601, "CID_LOADCOMB"}, {602, "CID_ALL_LOADCOMBS"}, {603, "CID_ALL_ORD_LOADCOMB"},
    {604, "CID_SORT_COMB"}, {605, "CID_ALL_SORT_COMB"}, {606, "CID_SORT_COMB_LINE"},
    {607, "CID_ALL_SORT_COMB_LINE"},
    {701, "CID_MODELS"}, {702, "CID_ALL_MODELS"}, {703, "CID_CALC_GROUP"}, {704, "CID_ALL_CALC_GROUP"},
    {705, "CID_ANALYSIS"}, {706, "CID_ALL_ANALYSIS"}, {707, "CID_ANSETUP"}, {708, "CID_ALL_ANSETUP"},
    {801, "CID_CALC_SECTION_RES"}, {802, "CID_ALL_CALC_SECTION_RES"}, {803, "CID_ALL_EXT_DESIGN_FORCE"},
    {804, "CID_ALL_EXT_FRAME_DISPL"}, {805, "CID_ALL_EXT_FRAME_FORCE"},
    {806, "CID_CALC_LOADCASE_RES"}, {807, "CID_ALL_CALC_LOADCASE_RES"},
    {808, "CID_CALC_LOADCOMB_RES"}, {809, "CID_ALL_CALC_LOADCOMB_RES"},
    {810, "CID_CALC_SORT_COMB_RES"}, {811, "CID_ALL_CALC_SORT_COMB_RES"},
    {812, "CID_CALC_SORT_LINE_RES"}, {813, "CID_ALL_CALC_SORT_LINE_RES"},
    {820, "CID_EIGEN_MODES"}, {821, "CID_ALL_EIGEN_MODES"}, {822, "CID_EIGEN_MODE_RES"},
    {823, "CID_ALL_EIGEN_MODE_RES"}, {826, "CID_BUCKLING_MODE_RES"}, {827, "CID_ALL_BUCKLING_MODE_RES"},
    {850, "CID_MODEL_ELEM_RES"}, {851, "CID_ALL_MODEL_ELEM_RES"},
    {899, "CID_ALL_RESULTS"}, {901, "CID_FRAME_DOC"}, {902, "CID_DESIGN_DOC"},
};

// The first name of each value: BASE_WRITE, never its second name BASE_WRITE_FIRST.
const Name kActionNames[] = {
    {0, "BASE_GET"}, {1, "BASE_FIRST"}, {2, "BASE_NEXT"}, {3, "BASE_PREV"}, {4, "BASE_LAST"},
    {5, "BASE_WRITE"}, {6, "BASE_UPDATE"}, {7, "BASE_CUT"}, {8, "BASE_COPY"}, {9, "BASE_PASTE"},
    {10, "BASE_FIRST_NO_INDEX"}, {11, "BASE_NEXT_NO_INDEX"}, {20, "BASE_GET_ELEMENT"},
    {25, "BASE_WRITE_ELEMENT"}, {98, "BASE_DEL_NO_INDEX"}, {99, "BASE_DELETE"},
};

// Takes the table by reference so that its length is deduced, and a new row needs no count to be
// updated.
template <size_t N>
const char* FindName(const Name (&table)[N], int value) {
    // A linear scan in which the first match wins. It does not rely on the ascending order, but a
    // second row with the same value would never be reached.
    for (const Name& n : table)
        if (n.value == value) return n.name;
    // An empty string, not null, because GetIdString reads the first character of the result
    // without a null test.
    return "";
}

}  // namespace

// The object number goes to index 1, which is number 2, the one ObjListNumber<CId> files a change
// under.
CId::CId(int no, int code, int action) : m_Code(code), m_Action(action) { m_No[1] = no; }

// m_ActiveApp stays at its initial 0 in the copy, so a listing of the copy shows 0 until
// SetActiveApp is called. A field added to the class must be added here too if copies are to carry
// it.
CId::CId(const CId& other) : m_Code(other.m_Code), m_Action(other.m_Action) {
    for (int i = 0; i < kNumbers; ++i) m_No[i] = other.m_No[i];
}

// Index 10 writes the last slot, m_No[9]; 0 and 11 are ignored silently.
void CId::SetNo(int i, double value) {
    if (i >= 1 && i <= kNumbers) m_No[i - 1] = value;
}

double CId::GetNo(int i) const { return (i >= 1 && i <= kNumbers) ? m_No[i - 1] : 0.0; }

// Station numbers come from arithmetic, hence the tolerance: 2.500004 equals 2.5, but 2.50002 does
// not.
int CId::IsEqual(const CId* other) const {
    if (!other || m_Code != other->m_Code) return 0;
    // All ten numbers take part, including those GetIdString does not print. The negated test
    // makes a NaN unequal to everything.
    for (int i = 0; i < kNumbers; ++i)
        if (!(std::fabs(m_No[i] - other->m_No[i]) < 1e-5)) return 0;
    return 1;
}

// Both actions count: this identity must be a write (5), an update (6) or a delete (99), and the
// other a plain write (5). An update of a node (401, 6) against a write of all nodes (402, 5)
// gives 1; against (402, 6) it gives 0.
int CId::IsWriteAllOfSameCode(const CId* other) const {
    if (!other) return 0;
    if (m_Action != 5 && m_Action != 6 && m_Action != 99) return 0;
    if (other->m_Action != 5) return 0;
    // Single kind first, whole kind second. Elements (403) appear twice because either 404 or 405
    // covers them. The numbers of the two identities are not looked at.
    static const int kPairs[][2] = {{401, 402}, {403, 404}, {403, 405}, {406, 407}, {501, 502}, {601, 602}};
    for (const auto& p : kPairs)
        if (m_Code == p[0] && other->m_Code == p[1]) return 1;
    return 0;
}

const char* CId::CodeName(int code) { return FindName(kCodeNames, code); }
const char* CId::ActionName(int action) { return FindName(kActionNames, action); }

// A value without a name still yields a full line with a placeholder in its column; 0 comes back
// only for a null `out`, and then nothing is written.
int CId::GetIdString(std::string* out) const {
    if (!out) return 0;
    const char* action = ActionName(m_Action);
    const char* code = CodeName(m_Code);
    if (!*action) action = "UNKNOWN ACTION!!!!";
    if (!*code) code = "UNKNOWN CODE!!!!!!!!";
    *out = vx::Format("%-20s%-30s %3i  %9.3f  %9.3f  %9.3f\r\n", action, code, m_ActiveApp, m_No[0], m_No[1],
                      m_No[2]);
    return 1;
}
