// The load-case page and the traffic pages: their templates, tables and lines.
//
// Lines (the keyword text, then the values):
//   LOADINS   "%4i  %4i  %4i  %4i  %4i  %4i  %7.3f  %7.3f  %7.3f  %7.3f  " of the load case, the
//             element range, the load type code, the direction (1 to 6) and A1 .. A4; a TENDON
//             load writes its four values cut toward zero as "%7.3i" (zero-filled to three
//             digits); then the description in double quotes and "  \r\n";
//   TRAFLINE  "%i  %i  %i  %i  %i  %.3f " of the line, the element range, the positions on each
//             element and their least distance; then the description and "  \r\n";
//   TRAFLOAD  "%i  %i  %i  %i  %.3f  %.3f  %.3f  %.3f %.3f  %.3f  %.3f  %.3f " of the load case,
//             the track, the line, the load type and Ecc.-, Ecc.+, Q, P1, P2, P3, dist A, dist B
//             (one blank only between P1 and P2); then the description and "  \r\n".
//
// Choosing a load type or a load model: the fields read from the controls, the table's labels,
// shown fields and values put in, the controls set from the fields. A hidden field keeps its
// value and is written all the same.
//
// The "..details" button of the two NS3491-4 wind types follows the table's visibility and takes
// A1 from the basic-wind-speed dialog.
#include "frame_app/sheets/LoadPages.h"

#include "analysis/Frame.h"
#include "frame_app/sheets/WindDetails.h"
#include "model/Loadcase.h"
#include "model/Structure.h"

namespace vx {

namespace {

// ---- What each kind removes before its text runs

void RemoveOrdinaryLoadcases(CStructure& s) {
    // Load cases of other types (creep, generated traffic and external ones) belong to other pages.
    if (auto* list = s.GetLoadcaseList()) list->EraseIf([](const CLoadcase* lc) { return lc && lc->GetType() == 1; });
}
// The traffic lists are emptied whole, unlike the load cases above, where the type test keeps
// entries that other pages own. Whatever the text about to run does not define again is gone
// afterwards.
void RemoveTrafLines(CStructure& s) { s.EmptyTrafLineList(); }
void RemoveTrafLoads(CStructure& s) { s.EmptyTrafLoadList(); }

// The load cases pair their change number with 5, both traffic kinds with 99.
constexpr int kBaseWrite = 5, kBaseDelete = 99;
// These numbers do not run in the order of the kinds: traffic lines (1102) take 506 and traffic
// loads (1103) take 504, so swapping the two by position would announce the wrong list.
constexpr int kAllLoadcases = 502, kAllTrafLoads = 504, kAllTrafLines = 506;

// One row ties a kind to its page. The class name must be spelled as MakeLoadPage compares it, and
// the template and caption numbers (148 and 62450 for load cases) are the ones repeated in the
// matching DlgTemplate below.
constexpr InputKind kKinds[] = {
    {1101, InputKind::Page, "CLoadPrP", 148, 62450, {26}, RemoveOrdinaryLoadcases, kAllLoadcases, kBaseWrite, nullptr},
    {1102, InputKind::Page, "CTrafLinePrP", 189, 62790, {36}, RemoveTrafLines, kAllTrafLines, kBaseDelete, nullptr},
    {1103, InputKind::Page, "CTrafLoadPrP", 188, 63520, {37}, RemoveTrafLoads, kAllTrafLoads, kBaseDelete, nullptr},
};

// ---- The load-type table

enum class Radios { Enabled, Disabled, LAndN, XAndY };
// Unchanged leaves the "..details" button as the type chosen before left it; Hidden and Shown
// force its state.
enum class Details { Hidden, Shown, Unchanged };

// One entry of the load-type list. OnTypeChange is driven wholly by these rows, so a new type
// needs a row here and no new branch, as long as its radios fit one of the four patterns.
struct LoadType {
    // Kept as the list entry's item data and written as the fifth number of the LOADINS line. The
    // codes have gaps (5 is followed by 7), so a code is never a position in the table.
    int code;
    const char* name;
    // Index i labels value i, and the meaning of a value changes with the type. A3 is the ground
    // level for type 10 but the terrain category for types 60 and 61, where the ground level moves
    // to A4.
    const char* labels[4];  // null: the value and its label hidden
    Radios radios;
    // For types with disabled radios this is the direction that gets written, since the user
    // cannot choose one. Where just two radios stay enabled, it names one of those two: L for
    // LAndN, Y for XAndY.
    int direction;  // 1 to 6; 0 keeps the chosen one
    Details details;
    unsigned sets;  // bit i: value i is set from values[i]
    // An entry counts only if its bit in sets is on. Dead weight has sets = 2 + 4 + 8 = 14, so A2
    // to A4 become 0 and the typed A1 stays, although values[0] holds a 0.
    double values[4];
};

// Bit masks for LoadType::sets, not indexes: A3 is 4 and stands for m_value[2].
constexpr unsigned A1 = 1, A2 = 2, A3 = 4, A4 = 8;
// Directions count from 1 as in the written line, while the radio index in m_direction counts from
// 0. Z = 3 is therefore stored as 2 and written as 3 again.
constexpr int X = 1, Y = 2, Z = 3, L = 4, M = 5;
// Shared by types 60 and 61, in the order A1 to A4.
constexpr const char* kWindNs[4] = {
    "Basic wind speed:", "Direction, [deg]:", "Terrain category:", "Ground level, [m]:"};

// Keep the list's order.
constexpr LoadType kLoadTypes[] = {
    {1,
     "DEAD WEIGHT",
     {"Dead weight [kN/m3]         ", nullptr, nullptr, nullptr},
     Radios::Enabled,
     Z,
     Details::Hidden,
     A2 | A3 | A4,
     {0, 0, 0, 0}},
    {2,
     "TEMPERATURE",
     {"Temp. increase  [Deg.]", "Temp. grad-L [dT/L-w]:", "Temp. grad-N [dT/N-w]:", "Temp. coeff: [*1.0E-5/C]"},
     Radios::Disabled,
     M,
     Details::Hidden,
     A2 | A3 | A4,
     {0, 0, 0, 1.0}},
    {3,
     "DISTRIBUTED",
     {"Distributed load  [kN/m]", "Eccentricity in L-dir. [m]", "Eccentricity in N-dir. [m]", nullptr},
     Radios::Enabled,
     0,
     Details::Hidden,
     A2 | A3 | A4,
     {0, 0, 0, 0}},
    {4,
     "CONCENTRATED",
     {"Concentrated load  [kN]", "Dist. from  1. node [m]", nullptr, nullptr},
     Radios::Enabled,
     0,
     Details::Hidden,
     A2 | A3 | A4,
     {0, 0, 0, 0}},
    {5,
     "MOMENT",
     {"Concentr. moment [kNm]", "Dist. from  1. node [m]", nullptr, nullptr},
     Radios::Enabled,
     0,
     Details::Hidden,
     A2 | A3 | A4,
     {0, 0, 0, 0}},
    {7,
     "PRESTRESSING PARASITE",
     {"Prestr. (pos. as compr.)", "Eccentrisity at end 1.", "Inc. eccentricity end 2.", "No. of cables: "},
     Radios::Disabled,
     M,
     Details::Hidden,
     A2 | A3 | A4,
     {0, 0, 0, 1}},
    {8,
     "TRAPEZODIAL",
     {"Load at 1. end  [kN/m]", "Dist. from  1. node [m]", "Inc. load at 2. end [kN/m]", "Dist. from 2. node [m]"},
     Radios::Enabled,
     0,
     Details::Hidden,
     0,
     {0, 0, 0, 0}},
    {10,
     "WIND - GENERAL",
     {"Wind speed, (Z=10m):", "Direction, [deg]:", "Ground level, [m]:", "Wind prof. exponent:"},
     Radios::Disabled,
     M,
     Details::Hidden,
     A1 | A2 | A3 | A4,
     {0, 0, 0, 0}},
    {60,
     "WIND - NS3491-4 - 10min MEAN",
     {kWindNs[0], kWindNs[1], kWindNs[2], kWindNs[3]},
     Radios::Disabled,
     M,
     Details::Shown,
     A1 | A2 | A3 | A4,
     {0, 0, 2, 0}},
    {61,
     "WIND - NS3491-4 - GUST",
     {kWindNs[0], kWindNs[1], kWindNs[2], kWindNs[3]},
     Radios::Disabled,
     M,
     Details::Shown,
     A1 | A2 | A3 | A4,
     {0, 0, 2, 0}},
    {11,
     "PRESTRESSING",
     {"Prestr. (pos. as compr.)", "Eccentrisity at end 1.", "Inc. eccentricity end 2.", "No. of cables: "},
     Radios::Disabled,
     M,
     Details::Unchanged,
     A2 | A3 | A4,
     {0, 0, 0, 1}},
    {12,
     "SHRINKAGE",
     {"Shrinkage [o/oo]:", nullptr, nullptr, nullptr},
     Radios::Disabled,
     M,
     Details::Unchanged,
     A1 | A2 | A3 | A4,
     {-0.36, 0, 0, 0}},
    {15,
     "TENDON",
     {"Tendon no:", "Parasite/full:", "Stressing phase:", "Loss calc. code:"},
     Radios::Disabled,
     M,
     Details::Unchanged,
     A1 | A2 | A3 | A4,
     {0, 0, 0, 111}},
    {20,
     "GRADIENT X",
     {"Load q1 [kN/m] at X1:", "Location X1 [m]:", "Load q2 [kN/m] at X2:", "Location X2 [m]:"},
     Radios::Enabled,
     0,
     Details::Unchanged,
     0,
     {0, 0, 0, 0}},
    {21,
     "GRADIENT Y",
     {"Load q1 [kN/m] at Y1:", "Location Y1 [m]:", "Load q2 [kN/m] at Y2:", "Location Y2 [m]:"},
     Radios::Enabled,
     0,
     Details::Unchanged,
     0,
     {0, 0, 0, 0}},
    {22,
     "GRADIENT Z",
     {"Load q1 [kN/m] at Z1:", "Location Z1 [m]:", "Load q2 [kN/m] at Z2:", "Location Z2 [m]:"},
     Radios::Enabled,
     0,
     Details::Unchanged,
     0,
     {0, 0, 0, 0}},
    {30,
     "HYDROSTATIC PRESSURE",
     {"Zero water level; Zp0[m]:", "Density; Rw [kg/m3]:", nullptr, nullptr},
     Radios::LAndN,
     L,
     Details::Unchanged,
     A1 | A2,
     {0, 1000, 0, 0}},
    {40,
     "SOIL PRESSURE",
     {"Soil Level; Zs[m]:", "Density; Rs[kg/m3]:", "Soil ps at Zs[kN/m]:", "Soil coefficient k:"},
     Radios::XAndY,
     Y,
     Details::Unchanged,
     A1 | A2 | A3 | A4,
     {0, 2000, 0, 0.5}},
};

// Searches by code and returns a pointer into the constant table, so the caller frees nothing. An
// unknown code gives null, which OnTypeChange takes as a reason to leave the controls alone.
const LoadType* LoadTypeOf(int code) {
    for (const LoadType& t : kLoadTypes)
        if (t.code == code) return &t;
    return nullptr;
}

// ---- The load-model table of the traffic-load page

enum : unsigned { kEccMinus = 1, kEccPlus = 2, kQ = 4, kP1 = 8, kP2 = 16, kP3 = 32, kDistA = 64, kDistB = 128 };
// kAll is the sum of the eight bits, 1 + 2 + ... + 128 = 255. kEcc is 1 + 2 = 3, the two
// eccentricities, which each model shows.
constexpr unsigned kAll = 255, kEcc = kEccMinus | kEccPlus;

// One entry of the load-model list: which of the eight values are visible, what four of them are
// called and what they start with. OnModelChange copies it into the page.
struct LoadModel {
    // Identifies the list entry through its item data. It does not reach the TRAFLOAD line, which
    // carries loadType instead.
    int code;
    const char* name;
    const char* source;
    // Several models share one number: HIGHWAY V1 (100) and HIGHWAY LM1 (120) both write 1. In the
    // text such models differ by their values alone.
    int loadType;
    // Bit i governs field i of the page, in the order Ecc.-, Ecc.+, Q, P1, P2, P3, dist A, dist B.
    // RAILWAY UIC71 has 3 + 4 + 8 + 64 = 79: both eccentricities, Q, P1 and dist A.
    unsigned shown;
    const char* labelQ;  // null: the label stays as it was
    const char* labelP1;
    const char* labelP2;
    const char* labelP3;
    // Entry i lands in m_value[2 + i], because the eccentricities occupy the first two places.
    // Values of hidden fields matter too, as they are written: the zeros of HIGHWAY V2 clear what
    // an earlier model left in P2 and P3.
    double values[6];  // Q, P1, P2, P3, dist A, dist B
};

// Keep the list's order.
constexpr LoadModel kLoadModels[] = {
    {100,
     "HIGHWAY V1",
     "(Acc. Lastforskrifter, 184/1995)",
     1,
     kAll,
     "Q",
     "P1",
     "P2",
     "P3",
     {9.0, 210.0, 210.0, 210.0, 2.5, 6.0}},
    {101,
     "HIGHWAY V2",
     "(Acc. Lastforskrifter, 184/1995)",
     1,
     kEcc | kQ | kP1,
     "Q",
     "P1",
     "P2",
     "P3",
     {0, 260.0, 0, 0, 0, 0}},
    {102,
     "HIGHWAY V3",
     "(Acc. Lastforskrifter, 184/1995)",
     1,
     kEcc | kQ | kP1,
     "Q",
     "P1",
     "P2",
     "P3",
     {0, 130.0, 0, 0, 0, 0}},
    {120,
     "HIGHWAY LM1",
     "(Acc. Eurocode 1, Part 2)",
     1,
     kEcc | kQ | kP1 | kP2 | kDistA,
     "qk",
     "Qk",
     "Qk",
     "P3",
     {16.2, 300.0, 300.0, 0, 1.2, 0}},
    {121, "HIGHWAY LM2", "(Acc. Eurocode 1, Part 2)", 1, kEcc | kP1, "qk", "Qk", nullptr, "P3", {0, 400.0, 0, 0, 0, 0}},
    {112,
     "HIGHWAY Truck load HS20-44 ",
     "(Acc. AAHSTO-1992)",
     6,
     kEcc | kP1 | kP2 | kP3 | kDistA | kDistB,
     "Q",
     "P1",
     "P2",
     "P3",
     {0, 142.3, 142.3, 35.6, 4.27, 9.15}},
    {113,
     "HIGHWAY Distr. lane loading HS20-44 ",
     "(Acc. AAHSTO-1992))",
     6,
     kEcc | kQ | kP1 | kP2 | kDistA | kDistB,
     "Q",
     "P1",
     "P2",
     "P3",
     {9.4, 80.1, 0, 0, 0, 0}},
    {200, "PEDESTRIAN G1", "(Acc. Lastforskrifter, 184/1995)", 1, kEcc | kQ, "Q", "P1", "P2", "P3", {0, 0, 0, 0, 0, 0}},
    {201,
     "PEDESTRIAN G2",
     "(Acc. Lastforskrifter, 184/1995)",
     1,
     kEcc | kQ | kP1 | kP2 | kDistA,
     "Q",
     "P1",
     "P2",
     "P3",
     {0, 60.0, 30.0, 0, 3.0, 0}},
    {202,
     "PEDESTRIAN G3",
     "(Acc. Lastforskrifter, 184/1995)",
     1,
     kEcc | kP1,
     "Q",
     "P1",
     "P2",
     "P3",
     {0, 30.0, 0, 0, 0, 0}},
    {300,
     "RAILWAY UIC71",
     "(Acc. Jernbaneverket) ",
     2,
     kEcc | kQ | kP1 | kDistA,
     "Q",
     "P1",
     "P2",
     "P3",
     {80.0, 250.0, 0, 0, 1.6, 0}},
    {301,
     "RAILWAY SW/0",
     "(Acc. Jernbaneverket) ",
     3,
     kEcc | kQ | kDistA | kDistB,
     "Q",
     "P1",
     "P2",
     "P3",
     {133.0, 0, 0, 0, 15.0, 5.3}},
    {302,
     "RAILWAY SW/2",
     "(Acc. Jernbaneverket) ",
     3,
     kEcc | kQ | kDistA | kDistB,
     "Q",
     "P1",
     "P2",
     "P3",
     {150.0, 0, 0, 0, 25.0, 7.0}},
    {303,
     "SUBWAY T-2000",
     "(Acc. AS Oslo Sporveier) ",
     4,
     kEcc | kQ | kP1 | kP3 | kDistA | kDistB,
     "Q",
     "P1",
     "P2",
     "L",
     {27.8, 125.0, 0, 18.0, 2.1, 11.1}},
};

// Works as LoadTypeOf does, on the model code; null means no such model.
const LoadModel* LoadModelOf(int code) {
    for (const LoadModel& m : kLoadModels)
        if (m.code == code) return &m;
    return nullptr;
}

// ---- Templates

constexpr unsigned kEdit = CS_BORDER | CS_TABSTOP, kText = CS_MULTILINE | CS_BORDER | CS_TABSTOP | CS_MONOSPACE;
// Common size of the three pages. The text block below is laid out against this height, its
// buttons ending at 240 + 14 = 254.
constexpr int kPageCx = 280, kPageCy = 260;

// The text frame and its two buttons, with y the top of the frame. The height shrinks as y grows,
// so the frame's lower edge stays at 234 and the edit's at 228. With y = 184 the edit is 32 high,
// with y = 122 it is 94. The macro makes four array entries and leaves the last comma to the place
// of use.
#define VX_PAGE_TEXT(y)                                                                                                \
    {CInputPage::kIdFrame, CtlKind::GroupBox, nullptr, 62210, {7, y, 266, 234 - y}, 0},                                \
        {CInputPage::kIdText, CtlKind::Edit, "", 0, {14, y + 12, 252, 216 - y}, kText},                                \
        {CInputPage::kIdInsert, CtlKind::PushButton, nullptr, 62209, {7, 240, 50, 14}, CS_TABSTOP}, {                  \
        CInputPage::kIdApply, CtlKind::PushButton, nullptr, 62478, {64, 240, 50, 14}, CS_TABSTOP                       \
    }
// One row of a label and its edit field. The label sits 2 lower because it is 8 high beside a
// field of 12, which centres it.
#define VX_LOAD_VALUE(y, label, id)                                                                                    \
    {label, CtlKind::Static, "", 0, {14, y + 2, 120, 8}, 0}, { id, CtlKind::Edit, "", 0, {136, y, 60, 12}, kEdit }
// The element range the load-case and traffic-line pages share.
#define VX_ELEMENTS(y)                                                                                                 \
    {1088, CtlKind::Static, nullptr, 62455, {86, y, 44, 8}, 0},                                                        \
        {1089, CtlKind::Static, nullptr, 62456, {134, y, 44, 8}, 0},                                                   \
        {1090, CtlKind::Static, nullptr, 62457, {182, y, 44, 8}, 0},                                                   \
        {1162, CtlKind::Static, nullptr, 62454, {14, y + 12, 70, 8}, 0},                                               \
        {1108, CtlKind::Edit, "", 0, {86, y + 10, 44, 12}, kEdit},                                                     \
        {1109, CtlKind::Edit, "", 0, {134, y + 10, 44, 12}, kEdit}, {                                                  \
        1129, CtlKind::Edit, "", 0, {182, y + 10, 44, 12}, kEdit                                                       \
    }

using LP = CLoadPrP;
// The six direction radios must stay together and in this order, with CS_GROUP on the first alone:
// the exchange turns the checked one's place in the group into m_direction. The value rows carry
// the ids by which OnTypeChange shows, names and fills them, so row, label id and field id belong
// together; the ids of the last two rows do not ascend.
constexpr DlgControl kLoadControls[] = {
    {1161, CtlKind::GroupBox, nullptr, 62451, {7, 4, 266, 178}, 0},
    {1156, CtlKind::Static, nullptr, 62452, {14, 18, 70, 8}, 0},
    {LP::kIdLoadcase, CtlKind::Edit, "", 0, {86, 16, 44, 12}, kEdit},
    {1157, CtlKind::Static, nullptr, 62453, {134, 18, 44, 8}, 0},
    {LP::kIdDescription, CtlKind::Edit, "", 0, {180, 16, 86, 12}, kEdit},
    VX_ELEMENTS(32),
    {1133, CtlKind::GroupBox, nullptr, 62458, {14, 58, 252, 28}, 0},
    {LP::kIdType, CtlKind::ComboBox, "", 0, {20, 68, 180, 14}, CS_TABSTOP},
    {LP::kIdDetails, CtlKind::PushButton, "..details", 0, {206, 68, 54, 14}, CS_TABSTOP},
    {LP::kIdDirections, CtlKind::GroupBox, nullptr, 62464, {14, 88, 252, 26}, 0},
    {1142, CtlKind::RadioButton, nullptr, 62465, {20, 99, 38, 10}, CS_GROUP | CS_TABSTOP},
    {1143, CtlKind::RadioButton, nullptr, 62466, {60, 99, 38, 10}, 0},
    {1144, CtlKind::RadioButton, nullptr, 62467, {100, 99, 38, 10}, 0},
    {1145, CtlKind::RadioButton, nullptr, 62468, {140, 99, 38, 10}, 0},
    {1146, CtlKind::RadioButton, nullptr, 62469, {180, 99, 38, 10}, 0},
    {1147, CtlKind::RadioButton, nullptr, 62470, {220, 99, 38, 10}, 0},
    VX_LOAD_VALUE(118, 1150, 1164),
    VX_LOAD_VALUE(133, 1151, 1165),
    VX_LOAD_VALUE(148, 1153, 1053),
    VX_LOAD_VALUE(163, 1152, 1050),
    VX_PAGE_TEXT(184),
};
// The number 148 and the caption 62450 repeat those of kind 1101 in kKinds; change them together.
constexpr DlgTemplate kLoadTemplate = {148, kPageCx, kPageCy, nullptr, 62450, DS_CHILD, kLoadControls};

using TL = CTrafLinePrP;
// The element range reuses the macro and ids of the load-case page, which works because each page
// is its own dialog.
constexpr DlgControl kTrafLineControls[] = {
    {1598, CtlKind::GroupBox, nullptr, 62791, {7, 4, 266, 112}, 0},
    {IDC_STATIC, CtlKind::Static, nullptr, 62792, {14, 18, 70, 8}, 0},
    {TL::kIdNumber, CtlKind::Edit, "", 0, {86, 16, 44, 12}, kEdit},
    {IDC_STATIC, CtlKind::Static, nullptr, 62793, {14, 34, 70, 8}, 0},
    {TL::kIdDescription, CtlKind::Edit, "", 0, {86, 32, 180, 12}, kEdit},
    VX_ELEMENTS(50),
    {IDC_STATIC, CtlKind::Static, nullptr, 62794, {14, 80, 176, 8}, 0},
    {TL::kIdPositions, CtlKind::Edit, "", 0, {192, 78, 44, 12}, kEdit},
    {IDC_STATIC, CtlKind::Static, "Min. distance between positions (optional):", 0, {14, 96, 176, 8}, 0},
    {TL::kIdDistance, CtlKind::Edit, "", 0, {192, 94, 44, 12}, kEdit},
    {IDC_STATIC, CtlKind::Static, "[m]", 0, {240, 96, 20, 8}, 0},
    VX_PAGE_TEXT(122),
};
constexpr DlgTemplate kTrafLineTemplate = {189, kPageCx, kPageCy, nullptr, 62790, DS_CHILD, kTrafLineControls};

// One label and field, two to a row at x = 14 and x = 146. A pair is 42 + 60 = 102 wide, so the
// left one ends at 116 and the right one at 248, inside the page's 280.
#define VX_TRAF_VALUE(x, y, label, labelText, id)                                                                      \
    {label, CtlKind::Static, nullptr, labelText, {x, y + 2, 40, 8}, 0}, {                                              \
        id, CtlKind::Edit, "", 0, {x + 42, y, 60, 12}, kEdit                                                           \
    }
using TR = CTrafLoadPrP;
// The values read row by row in the order of the kEccMinus to kDistB bits. Ecc.- stands before
// Ecc.+, although its string number (63541) is the higher one.
constexpr DlgControl kTrafLoadControls[] = {
    {1575, CtlKind::GroupBox, nullptr, 63521, {7, 4, 266, 62}, 0},
    {IDC_STATIC, CtlKind::Static, nullptr, 63522, {14, 18, 90, 8}, 0},
    {TR::kIdNumber, CtlKind::Edit, "", 0, {106, 16, 44, 12}, kEdit},
    {IDC_STATIC, CtlKind::Static, nullptr, 63523, {14, 34, 90, 8}, 0},
    {TR::kIdDescription, CtlKind::Edit, "", 0, {106, 32, 160, 12}, kEdit},
    {IDC_STATIC, CtlKind::Static, nullptr, 63524, {14, 50, 90, 8}, 0},
    {TR::kIdTrack, CtlKind::Edit, "", 0, {106, 48, 36, 12}, kEdit},
    {IDC_STATIC, CtlKind::Static, nullptr, 63525, {148, 50, 86, 8}, 0},
    {TR::kIdLine, CtlKind::Edit, "", 0, {236, 48, 30, 12}, kEdit},
    {1133, CtlKind::GroupBox, nullptr, 63526, {7, 70, 266, 30}, 0},
    {TR::kIdModel, CtlKind::ComboBox, "", 0, {14, 81, 252, 14}, CS_TABSTOP},
    VX_TRAF_VALUE(14, 106, 1155, 63541, 1165),
    VX_TRAF_VALUE(146, 106, 1154, 63540, 1593),
    VX_TRAF_VALUE(14, 121, 1591, 63542, 1594),
    VX_TRAF_VALUE(146, 121, 1592, 63543, 1595),
    VX_TRAF_VALUE(14, 136, 1158, 63544, 1166),
    VX_TRAF_VALUE(146, 136, 1159, 63545, 1167),
    VX_TRAF_VALUE(14, 151, 1156, 63546, 1054),
    VX_TRAF_VALUE(146, 151, 1157, 63547, 1051),
    VX_PAGE_TEXT(168),
};
constexpr DlgTemplate kTrafLoadTemplate = {188, kPageCx, kPageCy, nullptr, 63520, DS_CHILD, kTrafLoadControls};
#undef VX_PAGE_TEXT
#undef VX_LOAD_VALUE
#undef VX_ELEMENTS
#undef VX_TRAF_VALUE

// The texts of Q, P1, P2 and P3 here are just the starting labels: OnModelChange replaces them
// from the model, so LM1 shows "qk" and "Qk" instead.
constexpr ResourceString kStrings[] = {
    {62450, "Loads"},
    {62451, "Load case"},
    {62458, "Load type"},
    {62464, "Load direction"},
    {62465, "X-dir."},
    {62466, "Y-dir."},
    {62467, "Z-dir."},
    {62468, "L-dir."},
    {62469, "M-dir."},
    {62790, "Traffic Line"},
    {62791, "Traffic Line"},
    {62792, "Traffic Line no.:"},
    {62793, "Description:"},
    {62794, "Number of positions on each element:"},
    {63520, "Traffic loads"},
    {63521, "Traffic load case"},
    {63522, "Traffic Load Case no.:"},
    {63523, "Description:"},
    {63524, "Track no.:"},
    {63525, "Use Traffic Line no.:"},
    {63526, "Types"},
    {63540, "Ecc.+"},
    {63541, "Ecc.-"},
    {63542, "Q"},
    {63543, "P1"},
    {63544, "P2"},
    {63545, "P3"},
    {63546, "dist A"},
    {63547, "dist B"},
};

// Limit on the description as typed, before Quoted adds its quotes. The load-case and traffic-load
// pages check it.
constexpr int kMaxDescription = 60;

// Ends a composed line. An empty description still gives a pair of quotes, so the field keeps its
// place in the line.
std::string Quoted(const std::string& text) { return "\"" + text + "\"  \r\n"; }

// A control that the page does not have is passed over, so callers need not test for it.
void Show(CInputPage& page, int id, bool show) {
    if (CWnd* w = page.GetDlgItem(id)) w->ShowWindow(show);
}
// Disabling differs from hiding: the control stays visible and its value is still written.
void Enable(CInputPage& page, int id, bool enable) {
    if (CWnd* w = page.GetDlgItem(id)) w->EnableWindow(enable);
}

}  // namespace

// The span refers to the constant table and stays valid for the whole run; the same holds for
// LoadPageStrings.
std::span<const InputKind> LoadPageKinds() { return kKinds; }

// Picks the page by the class name in its kind. A kind from another table matches nothing and
// gives null, so the result has to be tested before use.
std::unique_ptr<CInputPage> MakeLoadPage(const InputKind& kind) {
    // A std::string must not be built from a null pointer, so a kind without a class name becomes
    // an empty name and falls through to the null result.
    const std::string name = kind.pageClass ? kind.pageClass : "";
    if (name == "CLoadPrP") return std::make_unique<CLoadPrP>(kind);
    if (name == "CTrafLinePrP") return std::make_unique<CTrafLinePrP>(kind);
    if (name == "CTrafLoadPrP") return std::make_unique<CTrafLoadPrP>(kind);
    return nullptr;
}

std::span<const ResourceString> LoadPageStrings() { return kStrings; }

// The vector is the caller's, but the templates it points to are constants that must not be freed.
std::vector<const DlgTemplate*> LoadPageTemplates() { return {&kLoadTemplate, &kTrafLineTemplate, &kTrafLoadTemplate}; }

// ==== Load cases

CLoadPrP::CLoadPrP(const InputKind& kind) : CInputPage(kLoadTemplate, kind) {}

// Fills the type list from kLoadTypes, then puts the page in the state of its first entry. Each
// code is attached at the index AddString returns, so it stays with its text wherever the list
// inserted it. The vx:: before ComposeLine is needed because the page's own method of that name
// hides the free formatting function.
bool CLoadPrP::OnInitDialog() {
    CInputPage::OnInitDialog();
    if (auto* types = GetControl<CComboBox>(kIdType)) {
        // Drops entries already in the list, which would otherwise appear beside the new ones.
        types->ResetContent();
        for (const LoadType& t : kLoadTypes)
            types->SetItemData(types->AddString(vx::ComposeLine("%-20s", {t.name})), t.code);
        types->SetCurSel(0);
    }
    // Called directly so that labels, radios and defaults already agree with DEAD WEIGHT before
    // the user has chosen anything.
    OnTypeChange();
    return true;
}

// Applies the chosen table row in two stages: first the look of the controls, then the values. For
// SOIL PRESSURE (40) all four fields appear, the X and Y radios alone are enabled, A2 becomes 2000
// and A4 0.5, and Y = 2 is stored as m_direction 1.
void CLoadPrP::OnTypeChange() {
    auto* types = GetControl<CComboBox>(kIdType);
    // No list and no selection both end as -1 and change nothing.
    const int at = types ? types->GetCurSel() : -1;
    if (at < 0) return;
    // The type is not part of DoDataExchange; it is taken from the list here, and ComposeLine
    // later writes what this line stored.
    m_type = static_cast<int>(types->GetItemData(at));
    const LoadType* t = LoadTypeOf(m_type);
    if (!t) return;
    for (int i = 0; i < 4; ++i) {
        Show(*this, kIdLabels[i], t->labels[i] != nullptr);
        Show(*this, kIdValues[i], t->labels[i] != nullptr);
        // A null label has no text to set; the hidden control keeps its former one.
        if (t->labels[i]) SetDlgItemText(kIdLabels[i], t->labels[i]);
    }
    // Disabling the radios takes their group box along; enabling gives the box back.
    Enable(*this, kIdDirections, t->radios != Radios::Disabled);
    // The index counts from 0 in the order X, Y, Z, L, M, N, so LAndN enables 3 and 5, and XAndY
    // enables 0 and 1.
    for (int i = 0; i < 6; ++i) {
        const bool on = t->radios == Radios::Enabled || (t->radios == Radios::LAndN && (i == 3 || i == 5)) ||
                        (t->radios == Radios::XAndY && (i == 0 || i == 1));
        Enable(*this, kIdDirection[i], on);
    }
    if (t->details != Details::Unchanged) Show(*this, kIdDetails, t->details == Details::Shown);
    // TRAPEZODIAL and the three GRADIENT types have nothing to put in, so what the user typed
    // stays untouched and no exchange is needed.
    if (t->sets == 0 && t->direction == 0) return;
    // The read has to come before the changes. The write at the end sets all the fields from the
    // members, so without it a load case number or description typed just before choosing a type
    // would be replaced by the older member value.
    UpdateData(true);
    for (int i = 0; i < 4; ++i)
        if (t->sets & (1u << i)) m_value[i] = t->values[i];
    // From the table's count from 1 to the radio index from 0; a 0 in the table skips this and the
    // user's choice stands.
    if (t->direction) m_direction = t->direction - 1;
    UpdateData(false);
}

// Handles the type list and the details button and passes everything else to the base page. The
// comma form runs the call and then returns true, which marks the command as handled.
bool CLoadPrP::OnCommand(int id, unsigned code) {
    if (code == CBN_SELCHANGE && id == kIdType) return OnTypeChange(), true;
    // The NS3491-4 wind types take their basic wind speed (A1) from the site's details.
    if (code == BN_CLICKED && id == kIdDetails) return CWindDetails::TakeBasicWindSpeed(*this, m_value[0]), true;
    return CInputPage::OnCommand(id, code);
}

// Runs both ways: UpdateData(true) fills the members, UpdateData(false) fills the controls. Hidden
// and disabled fields take part like the others.
void CLoadPrP::DoDataExchange(CDataExchange& dx) {
    DDX_Text(dx, kIdLoadcase, m_loadcase);
    DDX_Text(dx, kIdDescription, m_description);
    // Follows the exchange of the same field because it checks the text that exchange has just
    // read.
    DDV_MaxChars(dx, kIdDescription, m_description, kMaxDescription);
    DDX_Text(dx, kIdFirst, m_first);
    DDX_Text(dx, kIdLast, m_last);
    DDX_Text(dx, kIdIncrement, m_increment);
    // Names the first radio of the group; the member receives the position within the group, not a
    // control id.
    DDX_Radio(dx, kIdDirection[0], m_direction);
    for (int i = 0; i < 4; ++i) DDX_Text(dx, kIdValues[i], m_value[i]);
}

// Builds the line from the members as they stand. Load case 1 on elements 1 to 10 by 1, dead
// weight 25 in direction Z, gives the numbers 1, 1, 10, 1, 1, 3 and then 25.000 and three times
// 0.000. For a TENDON a typed 2.9 comes out as 002.
bool CLoadPrP::ComposeLine(std::string& line) {
    // Back to the count from 1 that the line uses: radio index 2 is written as 3.
    const int direction = m_direction + 1;
    if (m_type == kTendon)
        // Tendon, parasite/full, stressing phase and loss code are whole numbers, cut toward zero.
        line = "LOADINS  " + vx::ComposeLine("%4i  %4i  %4i  %4i  %4i  %4i  %7.3i  %7.3i  %7.3i  %7.3i  ",
                                             {m_loadcase, m_first, m_last, m_increment, m_type, direction,
                                              static_cast<long>(m_value[0]), static_cast<long>(m_value[1]),
                                              static_cast<long>(m_value[2]), static_cast<long>(m_value[3])});
    else
        line = "LOADINS  " + vx::ComposeLine("%4i  %4i  %4i  %4i  %4i  %4i  %7.3f  %7.3f  %7.3f  %7.3f  ",
                                             {m_loadcase, m_first, m_last, m_increment, m_type, direction, m_value[0],
                                              m_value[1], m_value[2], m_value[3]});
    line += Quoted(m_description);
    return true;
}

void CLoadPrP::BeforeRefresh() {
    // The load arrows scale to the largest load.
    CInputSheet* sheet = Sheet();
    // Sheet, model window and frame may each be absent; the scaling is then skipped and the
    // refresh is not held up.
    CFrameInput* window = sheet ? sheet->GetModelWindow() : nullptr;
    if (CFrame* frame = window ? window->GetFrame() : nullptr) frame->CalculateMaxLoads(nullptr);
}

// ==== Traffic lines

CTrafLinePrP::CTrafLinePrP(const InputKind& kind) : CInputPage(kTrafLineTemplate, kind) {}

// The first, last and increment fields use the same control numbers as the load-case page, through
// the shared element macro.
void CTrafLinePrP::DoDataExchange(CDataExchange& dx) {
    DDX_Text(dx, kIdNumber, m_number);
    DDX_Text(dx, kIdDescription, m_description);
    DDX_Text(dx, kIdFirst, m_first);
    DDX_Text(dx, kIdLast, m_last);
    DDX_Text(dx, kIdIncrement, m_increment);
    DDX_Text(dx, kIdPositions, m_positions);
    DDX_Text(dx, kIdDistance, m_distance);
}

bool CTrafLinePrP::ComposeLine(std::string& line) {
    line = "TRAFLINE  " + vx::ComposeLine("%i  %i  %i  %i  %i  %.3f ",
                                          {m_number, m_first, m_last, m_increment, m_positions, m_distance});
    line += Quoted(m_description);
    return true;
}

// ==== Traffic loads

CTrafLoadPrP::CTrafLoadPrP(const InputKind& kind) : CInputPage(kTrafLoadTemplate, kind) {}

// Fills the model list and applies its first entry, HIGHWAY V1. The widths in the format pad but
// never cut, so a name longer than 20 characters, such as the truck load's, pushes its source text
// to the right instead of losing letters.
bool CTrafLoadPrP::OnInitDialog() {
    CInputPage::OnInitDialog();
    if (auto* models = GetControl<CComboBox>(kIdModel)) {
        models->ResetContent();
        for (const LoadModel& m : kLoadModels)
            models->SetItemData(models->AddString(vx::ComposeLine("%-20s%-30s", {m.name, m.source})), m.code);
        models->SetCurSel(0);
    }
    OnModelChange();
    return true;
}

// Puts the chosen model into the page: labels, visibility, then values. Unlike a load type, a
// model replaces all eight values, so figures the user typed for the former model are lost, the
// eccentricities included.
void CTrafLoadPrP::OnModelChange() {
    auto* models = GetControl<CComboBox>(kIdModel);
    const int at = models ? models->GetCurSel() : -1;
    if (at < 0) return;
    const LoadModel* m = LoadModelOf(static_cast<int>(models->GetItemData(at)));
    if (!m) return;
    // Just Q and the three loads change their names; the eccentricities and distances keep the
    // template's.
    const char* labels[4] = {m->labelQ, m->labelP1, m->labelP2, m->labelP3};
    // Q is the third of the eight fields, hence the offset of 2. A null leaves the old text, as
    // for P2 of HIGHWAY LM2, where the field is hidden anyway.
    for (int i = 0; i < 4; ++i)
        if (labels[i]) SetDlgItemText(kIdLabels[2 + i], labels[i]);
    for (int i = 0; i < 8; ++i) {
        const bool shown = (m->shown & (1u << i)) != 0;
        Show(*this, kIdLabels[i], shown);
        Show(*this, kIdValues[i], shown);
    }
    // Saves the number, description, track and line as typed; the write at the end would otherwise
    // put back their older member values.
    UpdateData(true);
    m_value[0] = m_value[1] = 0.0;
    // For RAILWAY UIC71 this sets Q = 80, P1 = 250, P2 = P3 = 0, dist A = 1.6 and dist B = 0.
    for (int i = 0; i < 6; ++i) m_value[2 + i] = m->values[i];
    // Has no control of its own, so it is stored here for ComposeLine to write.
    m_loadType = m->loadType;
    UpdateData(false);
}

// Same pattern as on the load-case page: the model list is handled here, the rest by the base
// page.
bool CTrafLoadPrP::OnCommand(int id, unsigned code) {
    if (code == CBN_SELCHANGE && id == kIdModel) return OnModelChange(), true;
    return CInputPage::OnCommand(id, code);
}

void CTrafLoadPrP::DoDataExchange(CDataExchange& dx) {
    DDX_Text(dx, kIdNumber, m_number);
    DDX_Text(dx, kIdDescription, m_description);
    DDV_MaxChars(dx, kIdDescription, m_description, kMaxDescription);
    DDX_Text(dx, kIdTrack, m_track);
    DDX_Text(dx, kIdLine, m_line);
    // Goes through all eight fields whatever the model shows, in the order of the kEccMinus to
    // kDistB bits.
    for (int i = 0; i < 8; ++i) DDX_Text(dx, kIdValues[i], m_value[i]);
}

bool CTrafLoadPrP::ComposeLine(std::string& line) {
    line = "TRAFLOAD " + vx::ComposeLine("%i  %i  %i  %i  %.3f  %.3f  %.3f  %.3f %.3f  %.3f  %.3f  %.3f ",
                                         {m_number, m_track, m_line, m_loadType, m_value[0], m_value[1], m_value[2],
                                          m_value[3], m_value[4], m_value[5], m_value[6], m_value[7]});
    line += Quoted(m_description);
    return true;
}

}  // namespace vx
