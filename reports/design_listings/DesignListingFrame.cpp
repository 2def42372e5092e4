// The listing of a CDesignResOrder: MakeListing and the frame every design listing opens with.
//
// MakeListing, in order:
//  1. The chunk limit of the call is stored before anything is written.
//  2. The caller's chunks are emptied; a null structure ends the listing there.
//  3. One fresh chunk; an order with no section or no combination selected gets the running
//     program's "select results" text (a program without it leaves the chunk empty) and ends.
//  4. The frame: MakeDescription (title, design code, selection), MakeLegend (abbreviations, the
//     consistency note), MakeHeader (column heads between dashed lines).
//  5. The body of the item and selection mode (FindBody), if it has one: item 11, item codes
//     outside 0 to 12 and reference lines other than 0 list the frame alone.
//
// Chunk rule of the frame writers (CurrentChunk): each writer takes the last chunk, or a new one
// when the list is empty or the last chunk is longer than the chunk limit less 2000 characters, so
// that a chunk stays below the limit its caller shows at once.
//
// Texts and formats are data: the item table (titles), the legend table and the head and unit
// tables, each walked by one function. Numbers go through DesignListingCell.
#include <iterator>
#include <string>

#include "model/Structure.h"
#include "platform/Format.h"
#include "platform/StringTable.h"
#include "platform/Verify.h"
#include "reports/design_listings/DesignResOrder.h"
#include "reports/design_listings/ListingCell.h"

namespace {

using Chunks = CDesignResOrder::Chunks;

// The design code whose legend and heads differ from every other code's.
constexpr int kCodeNsEn1992 = 105;
// Texts by number of the class library's table, or of the design program's own (kSelectResults).
constexpr int kIncludedElementsText = 63052;
// The whole content of the listing when the order selects no section or no combination:
// MakeListing returns right after appending it, so no title, legend or column heads go with it.
constexpr int kSelectResultsText = 63054;
// Combination code of sorted combination lines; other codes list load combinations.
constexpr int kCombSortLines = 4;
// Needed for the selection heading of MakeDescription alone. By element, a code that is neither
// this nor kCombSortLines gets its ranges without a heading, while the combination column is still
// headed "Comb".
constexpr int kCombLoadCombinations = 2;
// A chunk is closed when it is longer than the chunk limit less this many characters.
constexpr long long kChunkReserve = 2000;

// 102 dashes and a line break make 104 characters. A frame uses it up to six times: twice around
// the title, twice around the consistency note and twice around the column heads, so 624
// characters of a chunk can be dashes alone.
const std::string kDashedLine = std::string(102, '-') + "\r\n";

// One design code and the name printed for it in the description. The legend and the column heads
// do not depend on this table; they ask CodeFits, so a code can be missing here and still get its
// full frame.
struct CodeName {
    int code;
    const char* name;
};
// Keep in code order; any other code is "Unknown".
const CodeName kCodeNames[] = {
    {101, "NS 3473 5.ed."}, {102, "NS 3473 4.ed."}, {103, "BBK 94"}, {104, "BS 5400"}, {105, "NS-EN 1992-1-1"},
};

// One listing item. Having a row here is what makes an item known to the frame: without one, the
// description has no title, the legend stops after its heading and the header holds just its two
// dashed lines. A new item therefore needs a row here as well as rows in the legend, head and unit
// tables.
struct ItemRow {
    // Compared with the order's item code; the position in the table carries no meaning for the
    // lookup.
    int item;
    const char* title;
    // The head and unit lines depend on the presentation code: a code other than 0 and 1 gets none.
    bool byPresentation;
};
// Keep in item order.
const ItemRow kItems[] = {
    {0, "Listing of section axial and bending result summary", true},
    {1, "Listing of additional bending moments", false},
    {2, "Listing of slenderness results", false},
    {3, "Listing of concrete results", true},
    {4, "Listing of ordinary reinforcement results", true},
    {5, "Listing of tendon results", true},
    {6, "Listing of shear reinforcement results", true},
    {7, "Listing of sub area results", true},
    {8, "Listing of shear area results", true},
    {9, "Listing of torsion area results", true},
    {10, "Listing of section forces", false},
    {11, "Listing of max-min sorted section forces", false},
    {12, "Listing of section shear and torsion results summary", true},
};

// Linear search that hands out a pointer into the static table, so the result stays valid and must
// not be freed. Callers test it for null, which is the answer for a code such as 13 or -1.
const ItemRow* FindItem(int item) {
    for (const ItemRow& row : kItems)
        if (row.item == item) return &row;
    return nullptr;
}

// Which design codes a row serves.
enum class Code { Any, NsEn, Other };
// Which selection mode a row serves (by element: select-by 0; by reference line: any other).
enum class By { Any, Element, RefLine };
// Wildcard for the presentation column of a line row. FindLine tests for it before comparing
// codes, so such a row also matches presentation codes other than 0 and 1; MakeHeader has to hold
// those back for the items that depend on the presentation.
constexpr int kAnyPres = -1;

// Compares two truth values, so one expression serves both NsEn and Other. With code 105, NsEn
// gives true == true and fits, while Other gives false == true and does not. With 103 the results
// swap. A code without a name in kCodeNames, such as 0, counts as Other.
bool CodeFits(Code c, int concrCode) { return c == Code::Any || (c == Code::NsEn) == (concrCode == kCodeNsEn1992); }

// Part of an item's legend. Rows add up instead of excluding each other: item 5 under code 105
// writes the three lines of its Any row and then the "epscp" line of its NsEn row, while under 103
// it stops after the three. Text common to all codes belongs in an Any row, and a pair of NsEn and
// Other rows holds alternatives.
struct LegendRow {
    int item;
    Code code;
    // Entries left out of the initialiser are null, which is what ends the row. The longest row
    // now has nine lines; a tenth would fill the array and leave no null, and the reader's own
    // bound of 10 then ends the loop.
    const char* lines[10];  // ends at the first null
};
// Keep in item order; every row of the item whose code fits is written, in table order.
const LegendRow kLegend[] = {
    {0,
     Code::Any,
     {"fc    -  Concrete compressive stress", "fs    -  Maximum reinforcement stress (tensile or compressive)",
      "fp    -  Maximim tendon stress (tensile or compressive)", "Wk    -  Crackwidth ordinary reinforcement",
      "Wkp   -  Crackwidth tendons"}},
    {1,
     Code::NsEn,
     {"Mx     -  Applied bending moment about X-axis", "My     -  Applied bending moment about Y-axis",
      "dMx1   -  1.order additional bending moment about X-axis due to imperf. and min. eccentr.",
      "dMy1   -  1.order Additional bending moment about Y-axis due to imperf. and min. eccentr.",
      "dMx2   -  2.order additional bending moment about X-axis",
      "dMy2   -  2.order additional bending moment about Y-axis", "Mxtot  -  Total bending moment about X-axis",
      "Mytot  -  Total bending moment about Y-axis"}},
    {1,
     Code::Other,
     {"Mx     -  Applied bending moment about X-axis", "My     -  Applied bending moment about Y-axis",
      "dMx1   -  1.order additional bending moment about X-axis due to tolerances",
      "dMy1   -  1.order Additional bending moment about Y-axis due to tolerances",
      "dMx2   -  2.order additional bending moment about X-axis due to creep and deflection",
      "dMy2   -  2.order additional bending moment about Y-axis due to creep and deflection",
      "Mxtot  -  Total bending moment about X-axis", "Mytot  -  Total bending moment about Y-axis"}},
    {2,
     Code::NsEn,
     {"Lox    -  Effective buckling length about section X-axis",
      "Loy    -  Effective buckling length about section Y-axis",
      "LamNx  -  Normalized slenderness for bending moment about X-axis",
      "LamNy  -  Normalized slenderness for bending moment about Y-axis",
      "LamNlx -  Normalized slenderness limit for bending moment about X-axis",
      "LamNly -  Normalized slenderness limit for bending moment about Y-axis",
      "dMx2   -  2.order additional bending moment about X-axis",
      "dMy2   -  2.order additional bending moment about Y-axis"}},
    {2,
     Code::Other,
     {"LamN   -  Load dependent slenderness", "Mxtol  -  Additional bending moment about X-axis due to tolerances",
      "Mytol  -  Additional bending moment about Y-axis due to tolerances",
      "Mxdef  -  Additional bending moment about X-axis due to deflections",
      "Mydef  -  Additional bending moment about Y-axis due to deflections",
      "Mxcre  -  Additional bending moment about X-axis due to long term deflections from permanent loads",
      "Mycre  -  Additional bending moment about Y-axis due to long term deflections from permanent loads",
      "Lex    -  Euler buckling length about section X-axis", "Ley    -  Euler buckling length about section Y-axis"}},
    {3,
     Code::Any,
     {"fc     -  Maximum concrete compressive stress", "epsc   -  Maximum concrete compressive strain",
      "epsct  -  Maximum concrete tensile strain", "Phi    -  Angle of bending axis compared to X-axis",
      "Epsn   -  Axial strain", "Kap    -  Rotation of section plane about bending axis",
      "hc     -  Height of compressive zone"}},
    {4,
     Code::Any,
     {"Type   -  Reinforcement type defining amount of reinforcement", "fs     -  Maximum reinforcement tensile stress",
      "wk     -  Maximum crack width", "epss   -  Maximum reinforcement tensile strain",
      "fs'    -  Minimum reinforcement compressive stress", "epss'  -  Minimum reinforcement compressive strain"}},
    {5,
     Code::Any,
     {"fp     -  Maximum tendon tensile stress", "epsp   -  Maximum tendon tensile strain",
      "wkp    -  Maximum crack width"}},
    {5, Code::NsEn, {"epscp  -  Minimum concrete compression strain at tendon"}},
    {6,
     Code::Any,
     {"Type   -  Reinforcement type defining amount of reinforcement",
      "Asv    -  Total required shear reinforcement amount for each shear reinforcement group",
      "Asvx   -  Required shear reinforcement amount due to shear force in X-direction",
      "Asvy   -  Required shear reinforcement amount due to shear force in Y-direction",
      "Ast    -  Required shear reinforcement amount due to torsion moment",
      "CCmax  -  Maximum allowed bar spacing due to torsion moment"}},
    {7,
     Code::Any,
     {"Asvx    -  Required shear reinforcement amount in X-direction due to shear force",
      "Asvy    -  Required shear reinforcement amount in Y-direction due to shear force",
      "Astx    -  Required shear reinforcement amount in X-direction due to torsion moment",
      "Asty    -  Required shear reinforcement amount in Y-direction due to torsion moment",
      "Asl     -  Required longitudinal reinforcement amount due to torsion moment",
      "Astmin  -  Minimum shear and ordinary reinforcement amount due to torsion moment",
      "CCmax   -  Maximum allowed bar spacing due to torsion moment"}},
    {8,
     Code::NsEn,
     {"Dir     -  Shear force direction", "VRdc    -  Concrete shear tension capacity without shear reinforcement",
      "VRdmax  -  Concrete shear compression capacity.", "Asw     -  Required shear reinforcement",
      "Ftd     -  Additional force in longitudinal reinforcement due to applied shear force",
      "Asl     -  Amount of longitudinal reinforcement on tensile side used in calculation of VRdc",
      "d       -  Distance from CoG of Asl to compressive side used in calculation of shear capacity",
      "VRdcc   -  Concrete shear compression capacity without shear reinforcement (expr. 6.5)."}},
    {8,
     Code::Other,
     {"Dir   -  Shear force direction", "Vcd   -  Concrete shear tension capacity",
      "Vccd  -  Concrete shear compression capacity", "Asv   -  Required shear reinforcement",
      "Fsv   -  Additional force in longitudinal reinforcement due to applied shear force",
      "As    -  Amount of longitudinal reinforcement on tensile side used in calculation of Vcd",
      "d     -  Distance from CoG of As to compressive side used in calculation of Vcd"}},
    {9,
     Code::NsEn,
     {"TRdcr   -  Torsion moment when shear cracks are initiated",
      "Asw     -  Required shear reinforcement due to torsion moment",
      "Asl     -  Required longitudinal reinforcement due to torsion moment",
      "Astmin  -  Minimum reinforcement intensity due to torsion moment",
      "TRdmax  -  Concrete shear compression capacity from torsion moment",
      "VTint   -  Shear/torsion interaction (V/VRdmax + T/TRdmax)",
      "CCmax   -  Maximum allowed bar spacing due to torsion moment"}},
    {9,
     Code::Other,
     {"0.3Tcr  -  Torsion moment when shear cracks are initiated",
      "Ast     -  Required shear reinforcement due to torsion moment",
      "Asl     -  Required longitudinal reinforcement due to torsion moment",
      "Astmin  -  Minimum reinforcement intensity due to torsion moment",
      "Tccd    -  Concrete shear compression capacity from torsion moment",
      "VTint   -  Shear/torsion interaction (V/Vccd + T/Tccd)",
      "CCmax   -  Maximum allowed bar specing due to torsion moment"}},
    {10,
     Code::Any,
     {"N    -  Axial force (tension is positive)", "Vx   -  Shear force in x-direction",
      "Vy   -  Shear force in y-direction", "Mx   -  Bending moment about x-axis",
      "My   -  Bending moment about y-axis", "Mt   -  Torsion moment"}},
    {11,
     Code::Any,
     {"N    -  Axial force (tension is positive)", "Vx   -  Shear force in x-direction",
      "Vy   -  Shear force in y-direction", "Mx   -  Bending moment about x-axis",
      "My   -  Bending moment about y-axis", "Mt   -  Torsion moment"}},
    {12,
     Code::Any,
     {"Vcdx    -  Concrete shear capacity for shear force in X-direciton",
      "Vcdy    -  Concrete shear capacity for shear force in Y-direction",
      "Vccdx   -  Concrete shear compression capasity for shear force in X-direciton",
      "Vccdy   -  Concrete shear compression capasity for shear force in Y-direciton",
      "Tccd    -  Concrete shear compression capasity for torsion moment",
      "Fccd    -  Interaction (V/Vccd + T/Tccd). Maximum of X- and Y-direction",
      "0.3Tcr  -  Torsion moment when shear cracks are initiated"}},
};

// Head texts that depend on the order: the first two heads ("Elem", "X/L" by element, "Refl",
// "Sect" by reference line), the combination column ("Line" for sorted combination lines, else
// "Comb"), and a second head that names stations on a reference line above 0.
const char* const kFirstHead = "{1}";
// By reference line this gives "Sect" whatever the line number is; a row that must tell sections
// from stations uses kStationHead instead.
const char* const kSecondHead = "{2}";
// Depends on the reference line number as well as on the selection mode, and can suppress the
// whole line: see WriteLine. It stands in the ratio heads of item 9 by reference line.
const char* const kStationHead = "{2S}";
// A row that should say "Comb" for sorted lines too, as those of item 8 do, has to spell the word
// out instead of using this placeholder.
const char* const kCombHead = "{C}";

// A head or unit line with the conditions under which it applies. The format needs one %s for each
// text, at most 12. Widths of the two tables must be kept together: in item 2 under code 105 the
// heads Lox, Loy, dMx2 and dMy2 end at columns 40, 48, 88 and 96, and the unit format 40, 8, 40, 8
// ends at the same columns, its second 40 stepping over the four unitless lamN columns.
struct LineRow {
    int item;
    Code code;
    // Compared with the order's presentation code: 0 for ratios, 1 for values. Items whose two
    // presentations share their heads use the wildcard here and differ in their unit rows.
    int pres;  // kAnyPres or a presentation code
    // RefLine covers every selection mode that is not by element, because LineContext carries the
    // mode as a single yes or no.
    By by;
    const char* format;
    // A placeholder counts as one text. Some rows use all 12 places, such as the item 2 heads for
    // other codes, and so have no closing null; a reader must bound its index by 12 as well as
    // look for null. A thirteenth column needs this array, the array in WriteLine and the argument
    // list of its Format call enlarged together.
    const char* texts[12];  // ends at the first null
};

// Column heads. Keep in item order; the first row that fits is written.
const LineRow kHeads[] = {
    {0,
     Code::Any,
     kAnyPres,
     By::Any,
     "%6s%10s%6s%18s%8s%8s%8s%8s\r\n",
     {kFirstHead, kSecondHead, kCombHead, "fc", "fs", "fp", "wk", "wkp"}},
    {1,
     Code::Any,
     kAnyPres,
     By::Any,
     "%6s%10s%6s%18s%8s%8s%8s%8s%8s%8s%8s\r\n",
     {kFirstHead, kSecondHead, kCombHead, "Mx", "My", "dMx1", "dMy1", "dMx2", "dMy2", "Mxtot", "Mytot"}},
    {2,
     Code::NsEn,
     kAnyPres,
     By::Any,
     "%6s%10s%6s%18s%8s%8s%8s%8s%8s%8s%8s\r\n",
     {kFirstHead, kSecondHead, kCombHead, "Lox", "Loy", "lamNx", "lamNy", "lamNlx", "lamNly", "dMx2", "dMy2"}},
    {2,
     Code::Other,
     kAnyPres,
     By::Element,
     "%6s%9s%6s%16s%8s%8s%8s%8s%8s%8s%6s%6s\r\n",
     {"Elem", "X/L", kCombHead, "lamN", "Mxtol", "Mytol", "Mxdef", "Mydef", "Mxcre", "Mycre", "Lex", "Ley"}},
    {2,
     Code::Other,
     kAnyPres,
     By::RefLine,
     "%6s%10s%6s%18s%8s%8s%8s%8s%8s%8s%6s%6s\r\n",
     {"Refl", "Sect", kCombHead, "lamN", "Mxtol", "Mytol", "Mxdef", "Mydef", "Mxcre", "Mycre", "Lex", "Ley"}},
    {3, Code::Any, 0, By::Any, "%6s%10s%6s%18s%8s\r\n", {kFirstHead, kSecondHead, kCombHead, "fc", "Epsc"}},
    {3,
     Code::Any,
     1,
     By::Any,
     "%6s%10s%6s%18s%8s%8s%8s%8s%8s%8s\r\n",
     {kFirstHead, kSecondHead, kCombHead, "fc", "Epsc", "Epsct", "Phi", "Epsn", "Kap", "hc"}},
    {4,
     Code::Any,
     0,
     By::Any,
     "%6s%9s%6s%6s%18s%8s%8s%8s\r\n",
     {kFirstHead, kSecondHead, "Group", kCombHead, "Type", "fs", "epss", "wk"}},
    {4,
     Code::Any,
     1,
     By::Any,
     "%6s%9s%6s%6s%18s%8s%8s%8s%8s%8s\r\n",
     {kFirstHead, kSecondHead, "Group", kCombHead, "Type", "fs", "epss", "wk", "fs'", "epss'"}},
    {5,
     Code::Any,
     0,
     By::Element,
     "%6s%10s%6s%6s%18s%8s%8s%8s\r\n",
     {"Elem", "X/L", "Group", kCombHead, "fp", "epsp", "wkp", "epscp"}},
    {5,
     Code::Any,
     0,
     By::RefLine,
     "%6s%10s%6s%6s%18s%8s%8s\r\n",
     {"Refl", "Sect", "Group", kCombHead, "fp", "epsp", "wkp"}},
    {5,
     Code::Any,
     1,
     By::Any,
     "%6s%10s%6s%6s%18s%8s%8s%8s\r\n",
     {kFirstHead, kSecondHead, "Group", kCombHead, "fp", "epsp", "wkp", "epscp"}},
    {6,
     Code::Any,
     kAnyPres,
     By::Any,
     "%6s%10s%6s%6s%18s%8s%8s%8s%8s%8s\r\n",
     {kFirstHead, kSecondHead, "Group", kCombHead, "Type", "Asv", "Asvx", "Asvy", "Ast", "CCmax"}},
    {7,
     Code::Any,
     kAnyPres,
     By::Any,
     "%6s%10s%6s%6s%18s%8s%8s%8s%8s%8s%8s\r\n",
     {kFirstHead, kSecondHead, "Area", kCombHead, "Asvx", "Asvy", "Astx", "Asty", "Asl", "Astmin", "CCmax"}},
    // The shear-area listing always names its combination column "Comb".
    {8,
     Code::NsEn,
     0,
     By::Element,
     "%6s%6s%6s%6s%18s%8s%8s%8s%32s\r\n",
     {kFirstHead, kSecondHead, "Area", "Comb", "Dir", "VRdc", "VRdmax", "Asw", "VRdcc"}},
    {8,
     Code::NsEn,
     0,
     By::RefLine,
     "%6s%10s%6s%6s%18s%8s%8s%8s%32s\r\n",
     {kFirstHead, kSecondHead, "Area", "Comb", "Dir", "VRdc", "VRdmax", "Asw", "VRdcc"}},
    {8,
     Code::NsEn,
     1,
     By::Element,
     "%6s%6s%6s%6s%18s%8s%8s%8s%8s%8s%8s%8s\r\n",
     {kFirstHead, kSecondHead, "Area", "Comb", "Dir", "VRdc", "VRdmax", "Asw", "Ftd", "Asl", "d", "VRdcc"}},
    {8,
     Code::NsEn,
     1,
     By::RefLine,
     "%6s%10s%6s%6s%18s%8s%8s%8s%8s%8s%8s%8s\r\n",
     {kFirstHead, kSecondHead, "Area", "Comb", "Dir", "VRdc", "VRdmax", "Asw", "Ftd", "Asl", "d", "VRdcc"}},
    {8,
     Code::Other,
     0,
     By::Any,
     "%6s%10s%6s%6s%18s%8s%8s%8s\r\n",
     {kFirstHead, kSecondHead, "Area", "Comb", "Dir", "Vcd", "Vccd", "Asv"}},
    {8,
     Code::Other,
     1,
     By::Any,
     "%6s%10s%6s%6s%18s%8s%8s%8s%8s%8s%8s\r\n",
     {kFirstHead, kSecondHead, "Area", "Comb", "Dir", "Vcd", "Vccd", "Asv", "Fsv", "As", "d"}},
    // Ratios by element under codes other than 105 have no CCmax column; by reference line the
    // second head names stations on a line above 0.
    {9,
     Code::Other,
     0,
     By::Element,
     "%6s%10s%6s%6s%18s%8s%8s%8s%8s%8s\r\n",
     {kFirstHead, kSecondHead, "Area", kCombHead, "0.3Tcr", "Ast", "Asl", "Astmin", "Tccd", "VTint"}},
    {9,
     Code::NsEn,
     0,
     By::RefLine,
     "%6s%10s%6s%6s%18s%8s%8s%8s%8s%8s%8s\r\n",
     {kFirstHead, kStationHead, "Area", kCombHead, "TRdcr", "Asw", "Asl", "Astmin", "TRdmax", "VTint", "CCmax"}},
    {9,
     Code::Other,
     0,
     By::RefLine,
     "%6s%10s%6s%6s%18s%8s%8s%8s%8s%8s%8s\r\n",
     {kFirstHead, kStationHead, "Area", kCombHead, "0.3Tcr", "Ast", "Asl", "Astmin", "Tccd", "VTint", "CCmax"}},
    {9,
     Code::NsEn,
     kAnyPres,
     By::Any,
     "%6s%10s%6s%6s%18s%8s%8s%8s%8s%8s%8s\r\n",
     {kFirstHead, kSecondHead, "Area", kCombHead, "TRdcr", "Asw", "Asl", "Astmin", "TRdmax", "VTint", "CCmax"}},
    {9,
     Code::Other,
     kAnyPres,
     By::Any,
     "%6s%10s%6s%6s%18s%8s%8s%8s%8s%8s%8s\r\n",
     {kFirstHead, kSecondHead, "Area", kCombHead, "0.3Tcr", "Ast", "Asl", "Astmin", "Tccd", "VTint", "CCmax"}},
    {10,
     Code::Any,
     kAnyPres,
     By::Any,
     "%6s%10s%6s%20s%10s%10s%10s%10s%10s\r\n",
     {kFirstHead, kSecondHead, kCombHead, "N", "Vx", "Vy", "Mx", "My", "Mt"}},
    {11,
     Code::Any,
     kAnyPres,
     By::Any,
     "%6s%10s%6s%20s%10s%10s%10s%10s%10s\r\n",
     {kFirstHead, kSecondHead, kCombHead, "N", "Vx", "Vy", "Mx", "My", "Mt"}},
    {12,
     Code::Any,
     kAnyPres,
     By::Any,
     "%6s%10s%6s%18s%8s%8s%8s%8s%8s%8s\r\n",
     {kFirstHead, kSecondHead, kCombHead, "Vcdx", "Vcdy", "VccdX", "VccdY", "Tccd", "Fccd", "0.3Tcr"}},
};

// Unit lines. Keep in item order; the first row that fits is written.
const LineRow kUnits[] = {
    {0, Code::Any, 0, By::Any, "%41s%8s%8s%8s%8s\r\n", {"[%]", "[%]", "[%]", "[%]", "[%]"}},
    {0, Code::Any, 1, By::Any, "%41s%8s%8s%8s%8s\r\n", {"[MPa]", "[MPa]", "[MPa]", "[mm]", "[mm]"}},
    {1,
     Code::Any,
     kAnyPres,
     By::Any,
     "%41s%8s%8s%8s%8s%8s%8s%8s\r\n",
     {"[kNm]", "[kNm]", "[kNm]", "[kNm]", "[kNm]", "[kNm]", "[kNm]", "[kNm]"}},
    {2, Code::NsEn, kAnyPres, By::Any, "%40s%8s%40s%8s\r\n", {"[m]", "[m]", "[kNm]", "[kNm]"}},
    {2,
     Code::Other,
     kAnyPres,
     By::Element,
     "%45s%8s%8s%8s%8s%8s%6s%6s\r\n",
     {"[kNm]", "[kNm]", "[kNm]", "[kNm]", "[kNm]", "[kNm]", "[m]", "[m]"}},
    {2,
     Code::Other,
     kAnyPres,
     By::RefLine,
     "%49s%8s%8s%8s%8s%8s%6s%6s\r\n",
     {"[kNm]", "[kNm]", "[kNm]", "[kNm]", "[kNm]", "[kNm]", "[m]", "[m]"}},
    {3, Code::Any, 0, By::Any, "%41s%8s\r\n", {"[%]", "[%]"}},
    {3,
     Code::Any,
     1,
     By::Any,
     "%41s%8s%8s%8s%8s%8s%8s\r\n",
     {"[MPa]", "[o/oo]", "[o/oo]", "[deg]", "[o/oo]", "[rad]", "[mm]"}},
    {4, Code::Any, 0, By::Any, "%54s%8s%8s\r\n", {"[%]", "[%]", "[%]"}},
    {4, Code::Any, 1, By::Any, "%54s%8s%8s%8s%8s\r\n", {"[MPa]", "[o/oo]", "[mm]", "[MPa]", "[o/oo]"}},
    {5, Code::Any, 0, By::Any, "%46s%8s%8s\r\n", {"[%]", "[%]", "[%]"}},
    {5, Code::Any, 1, By::Any, "%46s%8s%8s%8s\r\n", {"[MPa]", "[o/oo]", "[mm]", "[o/oo]"}},
    {6, Code::Any, 0, By::Any, "%54s%8s%8s%8s%8s\r\n", {"[%]", "[%]", "[%]", "[%]", "[%]"}},
    {6, Code::Any, 1, By::Element, "%54s%8s%8s%8s%8s\r\n", {"[mm2/m]", "[mm2/m]", "[mm2/m]", "[mm2]", "[mm]"}},
    {6, Code::Any, 1, By::RefLine, "%54s%8s%8s%8s%8s\r\n", {"[mm2/m]", "[mm2/m]", "[mm2/m]", "[mm2/m]", "[mm]"}},
    {7, Code::Any, 0, By::Any, "%46s%8s%8s%8s%8s%8s%8s\r\n", {"[%]", "[%]", "[%]", "[%]", "[%]", "[%]", "[%]"}},
    {7,
     Code::Any,
     1,
     By::Any,
     "%46s%8s%8s%8s%8s%8s%8s\r\n",
     {"[mm2/m]", "[mm2/m]", "[mm2/m]", "[mm2/m]", "[mm2]", "[mm2/m]", "[mm]"}},
    {8, Code::NsEn, 0, By::Element, "%50s%8s%8s%32s\r\n", {"[%]", "[%]", "[%]", "[%]"}},
    {8, Code::NsEn, 0, By::RefLine, "%54s%8s%8s%32s\r\n", {"[%]", "[%]", "[%]", "[%]"}},
    {8,
     Code::NsEn,
     1,
     By::Element,
     "%50s%8s%8s%8s%8s%8s%8s\r\n",
     {"[kN]", "[kN]", "[mm2/m]", "[kN]", "[mm2]", "[mm]", "[kN]"}},
    {8,
     Code::NsEn,
     1,
     By::RefLine,
     "%54s%8s%8s%8s%8s%8s%8s\r\n",
     {"[kN]", "[kN]", "[mm2/m]", "[kN]", "[mm2]", "[mm]", "[kN]"}},
    {8, Code::Other, 0, By::Any, "%54s%8s%8s\r\n", {"[%]", "[%]", "[%]"}},
    {8, Code::Other, 1, By::Any, "%54s%8s%8s%8s%8s%8s\r\n", {"[kN]", "[kN]", "[mm2/m]", "[kN]", "[mm2]", "[mm]"}},
    {9, Code::Any, 0, By::Element, "%46s%8s%8s%8s%8s%8s\r\n", {"[%]", "[%]", "[%]", "[%]", "[%]", "[%]"}},
    {9, Code::Any, 0, By::RefLine, "%46s%8s%8s%8s%8s%8s%8s\r\n", {"[%]", "[%]", "[%]", "[%]", "[%]", "[%]", "[%]"}},
    {9,
     Code::Any,
     1,
     By::Any,
     "%46s%8s%8s%8s%8s%8s%8s\r\n",
     {"[kN]", "[mm2/m]", "[mm2]", "[mm2/m]", "[kN]", "[-]", "[mm]"}},
    {10,
     Code::Any,
     kAnyPres,
     By::Any,
     "%42s%10s%10s%10s%10s%10s\r\n",
     {"[kN]", "[kN]", "[kN]", "[kNm]", "[kNm]", "[kNm]"}},
    {11,
     Code::Any,
     kAnyPres,
     By::Any,
     "%42s%10s%10s%10s%10s%10s\r\n",
     {"[kN]", "[kN]", "[kN]", "[kNm]", "[kNm]", "[kNm]"}},
    {12, Code::Any, 0, By::Element, "%41s%8s%8s%8s\r\n", {"[%]", "[%]", "[%]", "[%]"}},
    {12, Code::Any, 0, By::RefLine, "%41s%8s%8s%8s%8s%8s%8s\r\n", {"[%]", "[%]", "[%]", "[%]", "[%]", "[%]", "[%]"}},
    {12, Code::Any, 1, By::Any, "%41s%8s%8s%8s%8s%16s\r\n", {"[kN]", "[kN]", "[kN]", "[kN]", "[kNm]", "[kNm]"}},
};

// What a line row is written for.
struct LineContext {
    // With the next three fields this selects the row. The last two fields play no part in the
    // choice and just settle what the placeholders turn into.
    int item;
    int concrCode;
    int pres;
    // False for any select-by code other than by element, which matches the two-way split of By.
    bool byElement;
    // Read for kStationHead alone; by element it has no effect on the lines.
    int refLineNo;
    int combCode;
};

// Returns the first row that passes all four tests, so narrow rows must stand before wildcard rows
// of the same item. Ratios by element for item 9 show why: code 103 stops at the first item 9 row,
// which has no CCmax column, while code 105 fails that row and the two reference line rows and
// reaches the NsEn row with the wildcard. With the wildcard rows first, the narrow ones would not
// be reached. Null means no row fits.
const LineRow* FindLine(const LineRow* rows, size_t count, const LineContext& c) {
    for (size_t i = 0; i < count; ++i) {
        const LineRow& r = rows[i];
        if (r.item != c.item || !CodeFits(r.code, c.concrCode)) continue;
        if (r.pres != kAnyPres && r.pres != c.pres) continue;
        // Both sides are truth values: a row for elements fits when the order is by element, a row
        // for reference lines when it is not.
        if (r.by != By::Any && (r.by == By::Element) != c.byElement) continue;
        return &r;
    }
    return nullptr;
}

// Writes one head or unit line; a station head on a negative reference line writes none.
void WriteLine(std::string& out, const LineRow* row, const LineContext& c) {
    // Takes FindLine's result unchecked, so an item without a fitting row simply leaves its line
    // out.
    if (!row) return;
    // Starts as 12 empty strings, and the places a row does not fill stay empty. The Format call
    // can then pass 12 valid pointers for every row; a shorter format such as "%41s%8s" uses the
    // first two, and the rest are surplus arguments.
    std::string texts[12];
    for (int i = 0; i < 12 && row->texts[i]; ++i) {
        // Made a std::string so that the comparisons below go by content. Comparing the pointers
        // would depend on whether equal literals share an address.
        const std::string t = row->texts[i];
        if (t == kFirstHead)
            texts[i] = c.byElement ? "Elem" : "Refl";
        else if (t == kSecondHead)
            texts[i] = c.byElement ? "X/L" : "Sect";
        else if (t == kStationHead) {
            // Leaves before anything is appended, so no half line results. Just this line is
            // dropped: the unit line is a separate call, and no unit row holds this placeholder.
            if (c.refLineNo < 0) return;
            texts[i] = c.refLineNo == 0 ? "Sect" : "Stat";
        } else if (t == kCombHead)
            texts[i] = c.combCode == kCombSortLines ? "Line" : "Comb";
        else
            texts[i] = t;
    }
    // The pointers belong to the local strings, which live until the function returns, so they are
    // valid for the whole call. The row's format is used as it stands; its line break is part of
    // it.
    out += vx::Format(row->format, texts[0].c_str(), texts[1].c_str(), texts[2].c_str(), texts[3].c_str(),
                      texts[4].c_str(), texts[5].c_str(), texts[6].c_str(), texts[7].c_str(), texts[8].c_str(),
                      texts[9].c_str(), texts[10].c_str(), texts[11].c_str());
}

// Returns a pointer to a literal, valid for the whole run and never null, so the caller can append
// it without a test. The name is for display; decisions elsewhere use the number.
const char* CodeNameOf(int code) {
    for (const CodeName& c : kCodeNames)
        if (c.code == code) return c.name;
    return "Unknown";
}

// A range of a section entry, its bounds as stored, rounded by the format.
std::string RangeLine(const char* format, double first, double last) {
    // The same format serves both bounds. With "%.0lf" an entry from 1 to 12 reads 1-12; with
    // "%.3lf" one from 0.5 to 2.25 reads 0.500-2.250. A single section is an entry with equal
    // bounds and is written in full, as 7-7.
    return DesignListingCell(format, first) + "-" + DesignListingCell(format, last) + "\r\n";
}

}  // namespace

// Entry point of a listing run. The two unnamed integers have no influence on the result. The
// caller owns the list and gets it back in one of three states: empty for a null structure, one
// chunk for an order without a selection, or the frame with any rows of the body after it.
void CDesignResOrder::MakeListing(int, CStructure* structure, Chunks* lines, int, int limit) {
    // CurrentChunk reads this member, so it has to be set before the first writer runs. It is also
    // kept when the call ends early.
    m_ChunkLimit = limit;
    if (!VX_VERIFY(lines, "a design listing needs the caller's list of chunks")) return;
    // Comes before the structure test so that chunks of an earlier listing cannot be taken for the
    // result of a call that wrote nothing.
    lines->clear();
    if (!structure) return;
    // Makes back() valid for the text just below, which does not go through CurrentChunk. For a
    // complete listing it is the chunk the description starts in, given a limit of at least 2000.
    lines->push_back(std::string());
    // Either list being empty is enough: a result row needs both a section and a combination.
    if (m_Sections.empty() || m_Combs.empty()) {
        lines->back() += vx::LoadLibraryString(kSelectResultsText);
        return;
    }
    // The writers append to the end of the list and keep no position of their own, so the order of
    // these calls is the order on the page.
    MakeDescription(structure, lines);
    MakeLegend(structure, lines);
    MakeHeader(structure, lines);
    // FindBody requires the flag, but it is not acted on here: a null body leaves the frame alone
    // whether it was missing or not applicable. A caller that wants to refuse such an order asks
    // ListingState first.
    bool missing = false;
    if (Body body = FindBody(&missing)) (this->*body)(structure, lines);
}

int CDesignResOrder::ListingState() const {
    bool missing = false;
    // The returned body is dropped on purpose; the flag is what separates a null entry from an
    // order that has no body at all.
    FindBody(&missing);
    return missing ? -1 : 1;
}

// The one place that maps item and selection mode to a body, shared by MakeListing and
// ListingState so that the two cannot disagree. It reads the item code, the select-by code and the
// reference line number. Null has two meanings, and the flag tells them apart.
CDesignResOrder::Body CDesignResOrder::FindBody(bool* missing) const {
    struct BodyRow {
        int item;
        Body byElement;
        Body byRefLine0;
    };
    // Keep in item order. A null body is not built yet: its orders are refused (ListingState)
    // rather than written as a frame without rows.
    static const BodyRow kBodies[] = {
        {ITEM_NM_SUMMARY, &CDesignResOrder::MakeSummaryListingByElement,
         &CDesignResOrder::MakeSummaryListingByRefline0},
        {ITEM_ADD_MOMENTS, &CDesignResOrder::MakeAddMomentListingByElement,
         &CDesignResOrder::MakeAddMomentListingByRefline0},
        {ITEM_SLENDERNESS, &CDesignResOrder::MakeSlenderListingByElement,
         &CDesignResOrder::MakeSlenderListingByRefline0},
        {ITEM_CONCRETE, &CDesignResOrder::MakeSectionNMListingByElement,
         &CDesignResOrder::MakeSectionNMListingByRefline0},
        {ITEM_REINFORCEMENT, &CDesignResOrder::MakeReinfListingByElement,
         &CDesignResOrder::MakeReinfListingByRefline0},
        {ITEM_TENDONS, &CDesignResOrder::MakePrestListingByElement, &CDesignResOrder::MakePrestListingByRefline0},
        {ITEM_SHEAR_REINF, &CDesignResOrder::MakeShearReinfListingByElement,
         &CDesignResOrder::MakeShearReinfListingByRefline0},
        {ITEM_SUB_AREAS, &CDesignResOrder::MakeSubAreaListingByElement, &CDesignResOrder::MakeSubAreaListingByRefline0},
        {ITEM_SHEAR_AREAS, &CDesignResOrder::MakeShearAreaListingByElement,
         &CDesignResOrder::MakeShearAreaListingByRefline0},
        {ITEM_TORSION_AREAS, &CDesignResOrder::MakeTorsionAreaListingByElement,
         &CDesignResOrder::MakeTorsionAreaListingByRefline0},
        {ITEM_SECTION_FORCES, &CDesignResOrder::MakeSectionForceListingByElement,
         &CDesignResOrder::MakeSectionForceListingByRefline0},
        {ITEM_VT_SUMMARY, &CDesignResOrder::MakeSectionVTListingByElement,
         &CDesignResOrder::MakeSectionVTListingByRefline0},
    };
    *missing = false;
    // Bodies run by element, or by section number on reference line 0; any other selection lists
    // the frame alone.
    const bool byElement = m_SelectBy == SELECT_BY_ELEMENT;
    const bool byRefLine0 = m_SelectBy == SELECT_BY_REFLINE && m_RefLineNo == 0;
    // The flag is still false here, so a reference line above or below 0 counts as a valid order
    // whose listing is its frame.
    if (!byElement && !byRefLine0) return nullptr;
    for (const BodyRow& row : kBodies) {
        if (row.item != m_ItemCode) continue;
        Body body = byElement ? row.byElement : row.byRefLine0;
        *missing = body == nullptr;
        // Ends the search at the item's row even when its entry is null, with the flag already
        // telling the caller so.
        return body;
    }
    // No row for the item, as with item 11 or a code such as 13: the flag stays false and the
    // frame stands alone.
    return nullptr;
}

// Gives the chunk a writer appends to. The size is looked at once, on entry, and whatever the
// writer then adds stays in that chunk; the reserve is the room it has. Each writer fetches the
// reference for itself, because a push_back by another one may move the strings or make a
// different chunk the last.
std::string& CDesignResOrder::CurrentChunk(Chunks* lines) const {
    // With a limit of 30000 a chunk of 28000 characters is still used and one of 28001 is closed.
    // The cast keeps the comparison signed: a limit of 1000 gives -1000, which as an unsigned
    // number would be huge and no chunk would ever close. Signed, such a limit opens a new chunk
    // on every call, even after an empty one.
    if (lines->empty() || static_cast<long long>(lines->back().size()) > m_ChunkLimit - kChunkReserve)
        lines->push_back(std::string());
    return lines->back();
}

// Writes what was ordered: title, design code, then the selected sections and combinations. The
// whole block goes into one chunk, and its length grows by one line for each selected range.
void CDesignResOrder::MakeDescription(CStructure* structure, Chunks* lines) {
    if (!structure) return;
    std::string& out = CurrentChunk(lines);
    // An unknown item loses the title with both its dashed lines; the rest of the description is
    // still written.
    if (const ItemRow* item = FindItem(m_ItemCode)) out += kDashedLine + item->title + "\r\n" + kDashedLine;
    out += "\r\n";
    out += std::string("Concrete design code:\r\n") + CodeNameOf(structure->GetConcrCode()) + "\r\n\r\n";

    // A select-by code that is neither of the two writes no section list here and no combination
    // heading below, but the combination ranges still follow.
    if (m_SelectBy == SELECT_BY_REFLINE) {
        out += vx::Format("Reference line\r\n%d\r\n\r\n", m_RefLineNo);
        if (m_RefLineNo == 0) {
            out += "Included sections:\r\n";
            for (const SectEntry& s : m_Sections) out += RangeLine("%.0lf", s[0], s[1]);
        } else if (m_RefLineNo > 0) {
            out += "Included stations:\r\n";
            for (const SectEntry& s : m_Sections) out += RangeLine("%.3lf", s[0], s[1]);
        }
    } else if (m_SelectBy == SELECT_BY_ELEMENT) {
        // This heading comes from the string table without a line break, which is why one is
        // added; the literal headings in this function carry their own.
        out += vx::LoadLibraryString(kIncludedElementsText) + "\r\n";
        for (const SectEntry& s : m_Sections) out += RangeLine("%.0lf", s[0], s[1]);
    }
    out += "\r\n";

    // By element the combination code picks the heading. By reference line the code is not
    // consulted, and the entries are headed as force sets in every case.
    if (m_SelectBy == SELECT_BY_ELEMENT && m_CombCode == kCombLoadCombinations)
        out += "Included load combinations\r\n";
    else if (m_SelectBy == SELECT_BY_ELEMENT && m_CombCode == kCombSortLines)
        out += "Included sorted combination lines\r\n";
    else if (m_SelectBy == SELECT_BY_REFLINE)
        out += "Included force sets:\r\n";
    // Written for every selection mode, with or without a heading above. The bounds are whole
    // numbers passed straight to %d, unlike the section bounds, which are handled as double.
    for (const CombEntry& c : m_Combs) out += vx::Format("%d-%d\r\n", c[0], c[1]);
    out += "\r\n";
}

// Explains the column heads MakeHeader is about to write. Both go by item and design code, so a
// head renamed in one table needs its explanation changed in the other. The presentation code is
// not looked at: a ratio listing also explains columns that just the value listing has.
void CDesignResOrder::MakeLegend(CStructure* structure, Chunks* lines) {
    if (!structure) return;
    std::string& out = CurrentChunk(lines);
    out += "Abbreviations in result listing\r\n";
    // The heading is already written, so an unknown item shows it with two blank lines and nothing
    // else. The return also skips the consistency note.
    if (!FindItem(m_ItemCode)) {
        out += "\r\n\r\n";
        return;
    }
    const int code = structure->GetConcrCode();
    // Runs through the whole table without stopping at the first fit, since an item may have a
    // common row followed by one for its design code.
    for (const LegendRow& row : kLegend) {
        if (row.item != m_ItemCode || !CodeFits(row.code, code)) continue;
        // The index is tested before the entry is read, so a row with all ten lines filled does
        // not read past its end.
        for (int i = 0; i < 10 && row.lines[i]; ++i) out += std::string(row.lines[i]) + "\r\n";
    }
    out += "\r\n";
    // Forces taken while the consistency manager was off, or from frame results the model has
    // changed under since, may not match the frame's results; listings by section carry force
    // sets of their own and never say so.
    const bool staleFrame = (structure->GetStaleResults().Stale() & CStaleResults::kFrame) != 0;
    // Either cause is enough, and both are bound to the selection by element; the parentheses
    // matter, since && binds tighter than ||. The mask above keeps other kinds of stale results
    // from raising the note when the frame's own are current.
    if ((structure->GetConsistStatus() == -2 || staleFrame) && m_SelectBy == SELECT_BY_ELEMENT)
        out += kDashedLine +
               "NOTE: Consistence manager is deactivated and applied forces from frame anaysis may not be valid!\r\n" +
               kDashedLine + "\r\n";
}

// Closes the frame, so the first row of the body follows directly under its last dashed line. Both
// dashed lines are written even when no head or unit line comes between them.
void CDesignResOrder::MakeHeader(CStructure* structure, Chunks* lines) {
    if (!structure) return;
    std::string& out = CurrentChunk(lines);
    out += kDashedLine;
    const ItemRow* item = FindItem(m_ItemCode);
    // Needed because wildcard rows would accept any presentation code. Item 0 with presentation 2
    // would otherwise get its column heads, which are the same for both presentations, but no unit
    // line. Item 10 does not depend on the presentation and gets both lines whatever the code is.
    if (item && (!item->byPresentation || m_PresCode == PRES_RATIOS || m_PresCode == PRES_VALUES)) {
        // Filled by position, in the field order of LineContext. Nearly all fields are integers,
        // so two swapped values would compile and quietly select a wrong row.
        const LineContext c{m_ItemCode,  structure->GetConcrCode(),
                            m_PresCode,  m_SelectBy == SELECT_BY_ELEMENT,
                            m_RefLineNo, m_CombCode};
        // Heads and units are looked up separately, because their rows are split differently: item
        // 6 has one head row for all orders but three unit rows, for ratios, for values by element
        // and for values by reference line.
        WriteLine(out, FindLine(kHeads, std::size(kHeads), c), c);
        WriteLine(out, FindLine(kUnits, std::size(kUnits), c), c);
    }
    out += kDashedLine;
}
