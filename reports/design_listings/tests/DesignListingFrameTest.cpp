// The frame of every design result listing (title, design code, selection, legend, column heads)
// and MakeListing's handling of the caller's chunks. Head lines are checked against the column
// widths written out here, one case per distinct choice of item, presentation, code and selection.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "model/Structure.h"
#include "platform/StringTable.h"
#include "reports/design_listings/DesignResOrder.h"
#include "reports/design_listings/ListingCell.h"
#include "reports/design_listings/tests/DesignResOrderTestPeer.h"

namespace {

using Chunks = CDesignResOrder::Chunks;
// The line is 102 dashes plus CR and LF, 104 characters in all. Heads searches for this whole
// string and skips its full size, so a change of the frame's line length has to be made here as
// well, or no dashed line is found.
const std::string kDashes = std::string(102, '-') + "\r\n";
// In the table this value goes in the row's missing field. An empty head text alone does not mean
// that the line is absent: with missing left at 0 the test would expect an empty head line ending
// in CR LF.
constexpr int kNone = -99;  // "no head line" / "no unit line" in the table below

// One line of right-aligned columns: (width, text) pairs.
std::string Cols(const std::vector<std::pair<int, const char*>>& cols) {
    // Padding goes in front of the text, so {6, "Elem"} gives two blanks and the word, and {10,
    // "X/L"} seven blanks and the text. A text as wide as its column or wider is written whole
    // without padding, which shifts the later columns. The size is cast to int for the comparison,
    // so the unsigned subtraction is reached only when its result is positive.
    std::string out;
    for (const auto& [width, text] : cols) {
        const std::string t = text;
        out += std::string(width > static_cast<int>(t.size()) ? width - t.size() : 0, ' ') + t;
    }
    return out;
}

// `count` columns of one text in one width.
std::vector<std::pair<int, const char*>> Same(int count, int width, const char* text) {
    // This mostly builds the tail of a unit line behind a wider first column. For item 9 the first
    // unit stands at 16 + 6 + 6 + 18 = 46 characters, and Same(6, 8, "[%]") adds the six columns
    // after it, ending at 94.
    return std::vector<std::pair<int, const char*>>(count, {width, text});
}

// The left operand is taken by value, so shared column lists such as elem and refl stay unchanged
// and can start many rows. Both operands are standard library types, so the operator is found by
// ordinary name lookup in this namespace. Another operator+ declared in a nearer scope would hide
// it.
std::vector<std::pair<int, const char*>> operator+(std::vector<std::pair<int, const char*>> a,
                                                   const std::vector<std::pair<int, const char*>>& b) {
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

// The fixture builds orders against a structure in which no results are stored. A listing
// therefore consists of the frame and at most the closing block, which lets the tests compare
// whole texts without preparing any results.
class DesignListingFrameTest : public ::testing::Test {
protected:
    // Design code and consistency status are set on the structure and stay there for the rest of a
    // test. A new structure per test keeps them from reaching the next one; inside a test, loops
    // have to set them again for each row.
    void SetUp() override { m_model = std::make_unique<CStructure>(2); }

    // An order over elements 1-4 (by element) or sections 1-3 / stations 0-100 (by line), and
    // combinations 10-12.
    static CDesignResOrder Order(int item, int pres, int selectBy, int refLine, int combCode = 2) {
        // Both selection arrays get one range, because an order that lacks either sections or
        // combinations yields no frame at all, as the test of the empty selection shows. Tests
        // that need further ranges append them to the returned order.
        CDesignResOrder o;
        o.SetItemCode(item);
        o.SetPresCode(pres);
        o.SetSelectBy(selectBy);
        o.SetRefLineNo(refLine);
        o.SetCombCode(combCode);
        if (selectBy == 0)
            o.GetSectArrayPtr()->push_back({1, 4, 0, 0});
        else
            o.GetSectArrayPtr()->push_back({refLine > 0 ? 0.0 : 1.0, refLine > 0 ? 100.0 : 3.0, 0, 0});
        o.GetCombArrayPtr()->push_back({10, 12});
        return o;
    }
    // The design code is written to the shared structure before the listing is made, since the
    // code's name, the legend and the heads depend on it. It stays set after the call. The chunks
    // are joined so that the comparisons do not depend on where the text was divided.
    std::string Listing(CDesignResOrder& o, int code) {
        m_model->SetConcrCode(code);
        Chunks lines;
        o.MakeListing(1, m_model.get(), &lines, 42, 64000);
        std::string text;
        for (const std::string& c : lines) text += c;
        return text;
    }
    // The lines between the last two dashed lines of the frame. A listing body ends in its closing
    // block (a dashed line, its texts, a dashed line and a blank line): with nothing stored, that
    // block alone follows the frame and is cut off first.
    static std::string Heads(std::string text) {
        // The cut depends on the text ending in a dashed line and a blank line. Item 13 writes no
        // closing block and ends in the two dashed lines of the frame, so nothing is removed there
        // and the text between those two lines is empty.
        const std::string closed = kDashes + "\r\n";
        // The search starts one character before the closing dashed line and so finds the dashed
        // line that opens the closing block. Started at the closing line itself it would find that
        // line, the block's opening line would remain, and the result would be the empty text
        // between the frame's last line and the block.
        if (text.size() > closed.size() && text.compare(text.size() - closed.size(), closed.size(), closed) == 0)
            text.resize(text.rfind(kDashes, text.size() - closed.size() - 1));
        // With the closing block gone, the last dashed line is the one below the heads, and the
        // search from the character before it gives the one above them. The check for npos follows
        // both searches, because a missing line makes the second search fail too.
        const size_t last = text.rfind(kDashes);
        const size_t before = text.rfind(kDashes, last - 1);
        if (last == std::string::npos || before == std::string::npos) return "<no dashed lines>";
        // Both line ends of the heads are kept, since each text line carries its own CR LF and
        // only the 104 characters of the upper dashed line are skipped. Two adjacent dashed lines
        // give length 0 and an empty string.
        return text.substr(before + kDashes.size(), last - before - kDashes.size());
    }

    std::unique_ptr<CStructure> m_model;
};

// One table drives the test because item, presentation, code and selection act together on the
// heads. Item 8 by section, for example, shows VRdc, VRdmax and Asw under code 105 but Vcd, Vccd
// and Asv under code 101, and its units change from kN to per cent with the presentation.
TEST_F(DesignListingFrameTest, HeadAndUnitLinesByItemPresentationCodeAndSelection) {
    // The two leading columns take 16 characters in elem and refl alike. Rows by element that use
    // a narrower X/L column spell out their list instead: item 8 under code 105 has 6, and items 4
    // and 2 have 9 where shown in that form. Using elem there would move everything to the right.
    const auto elem = std::vector<std::pair<int, const char*>>{{6, "Elem"}, {10, "X/L"}};
    const auto refl = std::vector<std::pair<int, const char*>>{{6, "Refl"}, {10, "Sect"}};
    // N takes 20 characters rather than 10 because the rows of the listing put a further text,
    // such as Value, between the combination and the first figure. The same gap explains the
    // columns of width 18 in the other heads.
    const auto forces =
        std::vector<std::pair<int, const char*>>{{20, "N"}, {10, "Vx"}, {10, "Vy"}, {10, "Mx"}, {10, "My"}, {10, "Mt"}};
    // The first unit ends below N: 6 + 10 for the leading columns, 6 for Comb or Line and 20 for N
    // make 42. Two columns in kN and three in kNm follow, so the line ends at 92 characters, like
    // its head.
    const std::string forceUnits =
        Cols(std::vector<std::pair<int, const char*>>{{42, "[kN]"}} + Same(2, 10, "[kN]") + Same(3, 10, "[kNm]"));
    // Units are given apart from heads because some columns have none. A wider unit column bridges
    // them: in item 2, presentation 0, the width 40 before the first kNm spans four lamN columns
    // of 8 and the 8 of dMx2. Combination code 4 changes Comb to Line for items 0, 9 and 11 but
    // not in the item 8 rows.
    const struct Row {
        int item, pres, code, selectBy, refLine, combCode;
        std::string head, unit;
        int missing = 0;  // kNone: no head line
    } rows[] = {
        {10, 1, 105, 0, -1, 2,
         "  Elem       X/L  Comb                   N        Vx        Vy        Mx        My        Mt",
         "                                      [kN]      [kN]      [kN]     [kNm]     [kNm]     [kNm]"},
        {11, 0, 101, 1, 0, 4, Cols(refl + std::vector<std::pair<int, const char*>>{{6, "Line"}} + forces), forceUnits},
        {8, 1, 105, 1, 0, 2,
         "  Refl      Sect  Area  Comb               Dir    VRdc  VRdmax     Asw     Ftd     Asl       d   VRdcc",
         Cols({{54, "[kN]"}, {8, "[kN]"}, {8, "[mm2/m]"}, {8, "[kN]"}, {8, "[mm2]"}, {8, "[mm]"}, {8, "[kN]"}})},
        {8, 0, 105, 0, -1, 4,
         Cols({{6, "Elem"},
               {6, "X/L"},
               {6, "Area"},
               {6, "Comb"},
               {18, "Dir"},
               {8, "VRdc"},
               {8, "VRdmax"},
               {8, "Asw"},
               {32, "VRdcc"}}),
         Cols({{50, "[%]"}, {8, "[%]"}, {8, "[%]"}, {32, "[%]"}})},
        {8, 1, 105, 0, -1, 2,
         Cols({{6, "Elem"},
               {6, "X/L"},
               {6, "Area"},
               {6, "Comb"},
               {18, "Dir"},
               {8, "VRdc"},
               {8, "VRdmax"},
               {8, "Asw"},
               {8, "Ftd"},
               {8, "Asl"},
               {8, "d"},
               {8, "VRdcc"}}),
         Cols({{50, "[kN]"}, {8, "[kN]"}, {8, "[mm2/m]"}, {8, "[kN]"}, {8, "[mm2]"}, {8, "[mm]"}, {8, "[kN]"}})},
        {8, 0, 101, 1, 0, 4,
         Cols(refl +
              std::vector<std::pair<int, const char*>>{
                  {6, "Area"}, {6, "Comb"}, {18, "Dir"}, {8, "Vcd"}, {8, "Vccd"}, {8, "Asv"}}),
         Cols({{54, "[%]"}, {8, "[%]"}, {8, "[%]"}})},
        {8, 1, 101, 0, -1, 2,
         Cols(elem + std::vector<std::pair<int, const char*>>{{6, "Area"},
                                                              {6, "Comb"},
                                                              {18, "Dir"},
                                                              {8, "Vcd"},
                                                              {8, "Vccd"},
                                                              {8, "Asv"},
                                                              {8, "Fsv"},
                                                              {8, "As"},
                                                              {8, "d"}}),
         Cols({{54, "[kN]"}, {8, "[kN]"}, {8, "[mm2/m]"}, {8, "[kN]"}, {8, "[mm2]"}, {8, "[mm]"}})},
        {9, 0, 105, 1, 2, 2,
         "  Refl      Stat  Area  Comb             TRdcr     Asw     Asl  Astmin  TRdmax   VTint   CCmax",
         Cols(std::vector<std::pair<int, const char*>>{{46, "[%]"}} + Same(6, 8, "[%]"))},
        {9, 0, 101, 1, 2, 2,
         "  Refl      Stat  Area  Comb            0.3Tcr     Ast     Asl  Astmin    Tccd   VTint   CCmax",
         Cols(std::vector<std::pair<int, const char*>>{{46, "[%]"}} + Same(6, 8, "[%]"))},
        {9, 0, 101, 1, 0, 4,
         "  Refl      Sect  Area  Line            0.3Tcr     Ast     Asl  Astmin    Tccd   VTint   CCmax",
         Cols(std::vector<std::pair<int, const char*>>{{46, "[%]"}} + Same(6, 8, "[%]"))},
        {9, 0, 101, 0, -1, 2,
         Cols(elem + std::vector<std::pair<int, const char*>>{{6, "Area"},
                                                              {6, "Comb"},
                                                              {18, "0.3Tcr"},
                                                              {8, "Ast"},
                                                              {8, "Asl"},
                                                              {8, "Astmin"},
                                                              {8, "Tccd"},
                                                              {8, "VTint"}}),
         Cols(std::vector<std::pair<int, const char*>>{{46, "[%]"}} + Same(5, 8, "[%]"))},
        {9, 0, 105, 0, -1, 2,
         Cols(elem + std::vector<std::pair<int, const char*>>{{6, "Area"},
                                                              {6, "Comb"},
                                                              {18, "TRdcr"},
                                                              {8, "Asw"},
                                                              {8, "Asl"},
                                                              {8, "Astmin"},
                                                              {8, "TRdmax"},
                                                              {8, "VTint"},
                                                              {8, "CCmax"}}),
         Cols(std::vector<std::pair<int, const char*>>{{46, "[%]"}} + Same(5, 8, "[%]"))},
        {9, 0, 105, 1, -1, 2, "", Cols(std::vector<std::pair<int, const char*>>{{46, "[%]"}} + Same(6, 8, "[%]")),
         kNone},
        {9, 1, 101, 1, 2, 2,
         Cols(refl + std::vector<std::pair<int, const char*>>{{6, "Area"},
                                                              {6, "Comb"},
                                                              {18, "0.3Tcr"},
                                                              {8, "Ast"},
                                                              {8, "Asl"},
                                                              {8, "Astmin"},
                                                              {8, "Tccd"},
                                                              {8, "VTint"},
                                                              {8, "CCmax"}}),
         Cols({{46, "[kN]"}, {8, "[mm2/m]"}, {8, "[mm2]"}, {8, "[mm2/m]"}, {8, "[kN]"}, {8, "[-]"}, {8, "[mm]"}})},
        {4, 1, 101, 1, 0, 2, "  Refl     Sect Group  Comb              Type      fs    epss      wk     fs'   epss'",
         Cols({{54, "[MPa]"}, {8, "[o/oo]"}, {8, "[mm]"}, {8, "[MPa]"}, {8, "[o/oo]"}})},
        {4, 0, 105, 0, -1, 2,
         Cols({{6, "Elem"}, {9, "X/L"}, {6, "Group"}, {6, "Comb"}, {18, "Type"}, {8, "fs"}, {8, "epss"}, {8, "wk"}}),
         Cols({{54, "[%]"}, {8, "[%]"}, {8, "[%]"}})},
        {3, 2, 105, 0, -1, 2, "", "", kNone},
        {0, 2, 101, 0, -1, 2, "", "", kNone},
        {13, 0, 105, 0, -1, 2, "", "", kNone},
        {0, 1, 101, 0, -1, 4,
         Cols(elem +
              std::vector<std::pair<int, const char*>>{
                  {6, "Line"}, {18, "fc"}, {8, "fs"}, {8, "fp"}, {8, "wk"}, {8, "wkp"}}),
         Cols({{41, "[MPa]"}, {8, "[MPa]"}, {8, "[MPa]"}, {8, "[mm]"}, {8, "[mm]"}})},
        {0, 0, 105, 1, 0, 2,
         Cols(refl +
              std::vector<std::pair<int, const char*>>{
                  {6, "Comb"}, {18, "fc"}, {8, "fs"}, {8, "fp"}, {8, "wk"}, {8, "wkp"}}),
         Cols(std::vector<std::pair<int, const char*>>{{41, "[%]"}} + Same(4, 8, "[%]"))},
        // Item 1 and 2 heads serve every presentation.
        {1, 7, 101, 0, -1, 2,
         Cols(elem + std::vector<std::pair<int, const char*>>{{6, "Comb"},
                                                              {18, "Mx"},
                                                              {8, "My"},
                                                              {8, "dMx1"},
                                                              {8, "dMy1"},
                                                              {8, "dMx2"},
                                                              {8, "dMy2"},
                                                              {8, "Mxtot"},
                                                              {8, "Mytot"}}),
         Cols(std::vector<std::pair<int, const char*>>{{41, "[kNm]"}} + Same(7, 8, "[kNm]"))},
        {2, 0, 105, 1, 0, 2,
         Cols(
             refl + std::vector<std::pair<int, const char*>>{{6, "Comb"},
                                                             {18, "Lox"},
                                                             {8, "Loy"},
                                                             {8, "lamNx"},
                                                             {8, "lamNy"},
                                                             {8, "lamNlx"},
                                                             {8, "lamNly"},
                                                             {8, "dMx2"},
                                                             {8, "dMy2"}}),
         Cols({{40, "[m]"}, {8, "[m]"}, {40, "[kNm]"}, {8, "[kNm]"}})},
        {2, 1, 101, 0, -1, 2,
         Cols({{6, "Elem"},
               {9, "X/L"},
               {6, "Comb"},
               {16, "lamN"},
               {8, "Mxtol"},
               {8, "Mytol"},
               {8, "Mxdef"},
               {8, "Mydef"},
               {8, "Mxcre"},
               {8, "Mycre"},
               {6, "Lex"},
               {6, "Ley"}}),
         Cols(std::vector<std::pair<int, const char*>>{{45, "[kNm]"}} + Same(5, 8, "[kNm]") + Same(2, 6, "[m]"))},
        {2, 1, 101, 1, 0, 2,
         Cols(refl + std::vector<std::pair<int, const char*>>{{6, "Comb"},
                                                              {18, "lamN"},
                                                              {8, "Mxtol"},
                                                              {8, "Mytol"},
                                                              {8, "Mxdef"},
                                                              {8, "Mydef"},
                                                              {8, "Mxcre"},
                                                              {8, "Mycre"},
                                                              {6, "Lex"},
                                                              {6, "Ley"}}),
         Cols(std::vector<std::pair<int, const char*>>{{49, "[kNm]"}} + Same(5, 8, "[kNm]") + Same(2, 6, "[m]"))},
        {3, 1, 101, 0, -1, 2,
         Cols(elem +
              std::vector<std::pair<int, const char*>>{
                  {6, "Comb"}, {18, "fc"}, {8, "Epsc"}, {8, "Epsct"}, {8, "Phi"}, {8, "Epsn"}, {8, "Kap"}, {8, "hc"}}),
         Cols({{41, "[MPa]"}, {8, "[o/oo]"}, {8, "[o/oo]"}, {8, "[deg]"}, {8, "[o/oo]"}, {8, "[rad]"}, {8, "[mm]"}})},
        {3, 0, 101, 1, 0, 2,
         Cols(refl + std::vector<std::pair<int, const char*>>{{6, "Comb"}, {18, "fc"}, {8, "Epsc"}}),
         Cols({{41, "[%]"}, {8, "[%]"}})},
        {5, 0, 105, 0, -1, 2,
         Cols(elem +
              std::vector<std::pair<int, const char*>>{
                  {6, "Group"}, {6, "Comb"}, {18, "fp"}, {8, "epsp"}, {8, "wkp"}, {8, "epscp"}}),
         Cols({{46, "[%]"}, {8, "[%]"}, {8, "[%]"}})},
        {5, 0, 105, 1, 0, 2,
         Cols(refl +
              std::vector<std::pair<int, const char*>>{{6, "Group"}, {6, "Comb"}, {18, "fp"}, {8, "epsp"}, {8, "wkp"}}),
         Cols({{46, "[%]"}, {8, "[%]"}, {8, "[%]"}})},
        {5, 1, 101, 1, 0, 2,
         Cols(refl +
              std::vector<std::pair<int, const char*>>{
                  {6, "Group"}, {6, "Comb"}, {18, "fp"}, {8, "epsp"}, {8, "wkp"}, {8, "epscp"}}),
         Cols({{46, "[MPa]"}, {8, "[o/oo]"}, {8, "[mm]"}, {8, "[o/oo]"}})},
        {6, 1, 101, 0, -1, 2,
         Cols(elem + std::vector<std::pair<int, const char*>>{{6, "Group"},
                                                              {6, "Comb"},
                                                              {18, "Type"},
                                                              {8, "Asv"},
                                                              {8, "Asvx"},
                                                              {8, "Asvy"},
                                                              {8, "Ast"},
                                                              {8, "CCmax"}}),
         Cols({{54, "[mm2/m]"}, {8, "[mm2/m]"}, {8, "[mm2/m]"}, {8, "[mm2]"}, {8, "[mm]"}})},
        {6, 1, 101, 1, 0, 2,
         Cols(refl + std::vector<std::pair<int, const char*>>{{6, "Group"},
                                                              {6, "Comb"},
                                                              {18, "Type"},
                                                              {8, "Asv"},
                                                              {8, "Asvx"},
                                                              {8, "Asvy"},
                                                              {8, "Ast"},
                                                              {8, "CCmax"}}),
         Cols({{54, "[mm2/m]"}, {8, "[mm2/m]"}, {8, "[mm2/m]"}, {8, "[mm2/m]"}, {8, "[mm]"}})},
        {6, 0, 105, 0, -1, 2,
         Cols(elem + std::vector<std::pair<int, const char*>>{{6, "Group"},
                                                              {6, "Comb"},
                                                              {18, "Type"},
                                                              {8, "Asv"},
                                                              {8, "Asvx"},
                                                              {8, "Asvy"},
                                                              {8, "Ast"},
                                                              {8, "CCmax"}}),
         Cols(std::vector<std::pair<int, const char*>>{{54, "[%]"}} + Same(4, 8, "[%]"))},
        {7, 0, 101, 0, -1, 2,
         Cols(elem + std::vector<std::pair<int, const char*>>{{6, "Area"},
                                                              {6, "Comb"},
                                                              {18, "Asvx"},
                                                              {8, "Asvy"},
                                                              {8, "Astx"},
                                                              {8, "Asty"},
                                                              {8, "Asl"},
                                                              {8, "Astmin"},
                                                              {8, "CCmax"}}),
         Cols(std::vector<std::pair<int, const char*>>{{46, "[%]"}} + Same(6, 8, "[%]"))},
        {7, 1, 105, 1, 0, 2,
         Cols(refl + std::vector<std::pair<int, const char*>>{{6, "Area"},
                                                              {6, "Comb"},
                                                              {18, "Asvx"},
                                                              {8, "Asvy"},
                                                              {8, "Astx"},
                                                              {8, "Asty"},
                                                              {8, "Asl"},
                                                              {8, "Astmin"},
                                                              {8, "CCmax"}}),
         Cols({{46, "[mm2/m]"},
               {8, "[mm2/m]"},
               {8, "[mm2/m]"},
               {8, "[mm2/m]"},
               {8, "[mm2]"},
               {8, "[mm2/m]"},
               {8, "[mm]"}})},
        {12, 0, 101, 0, -1, 2,
         Cols(elem + std::vector<std::pair<int, const char*>>{{6, "Comb"},
                                                              {18, "Vcdx"},
                                                              {8, "Vcdy"},
                                                              {8, "VccdX"},
                                                              {8, "VccdY"},
                                                              {8, "Tccd"},
                                                              {8, "Fccd"},
                                                              {8, "0.3Tcr"}}),
         Cols(std::vector<std::pair<int, const char*>>{{41, "[%]"}} + Same(3, 8, "[%]"))},
        {12, 0, 101, 1, 0, 2,
         Cols(refl + std::vector<std::pair<int, const char*>>{{6, "Comb"},
                                                              {18, "Vcdx"},
                                                              {8, "Vcdy"},
                                                              {8, "VccdX"},
                                                              {8, "VccdY"},
                                                              {8, "Tccd"},
                                                              {8, "Fccd"},
                                                              {8, "0.3Tcr"}}),
         Cols(std::vector<std::pair<int, const char*>>{{41, "[%]"}} + Same(6, 8, "[%]"))},
        {12, 1, 105, 0, -1, 2,
         Cols(elem + std::vector<std::pair<int, const char*>>{{6, "Comb"},
                                                              {18, "Vcdx"},
                                                              {8, "Vcdy"},
                                                              {8, "VccdX"},
                                                              {8, "VccdY"},
                                                              {8, "Tccd"},
                                                              {8, "Fccd"},
                                                              {8, "0.3Tcr"}}),
         Cols({{41, "[kN]"}, {8, "[kN]"}, {8, "[kN]"}, {8, "[kN]"}, {8, "[kNm]"}, {16, "[kNm]"}})},
    };
    // The rows share one structure, and Listing sets the row's design code before anything is
    // written, so their order does not matter. A failed comparison does not stop the loop, so one
    // run shows the mismatches of the whole table.
    for (const Row& row : rows) {
        // The row has no name of its own, so the trace prints the fields that choose the heads.
        // The combination code is not among them: of two rows that differ in it alone, the message
        // would not tell which one failed.
        SCOPED_TRACE(::testing::Message() << "item " << row.item << ", presentation " << row.pres << ", code "
                                          << row.code << ", select-by " << row.selectBy << ", line " << row.refLine);
        CDesignResOrder o = Order(row.item, row.pres, row.selectBy, row.refLine, row.combCode);
        std::string expected;
        // The head line is left out only if its text is empty and missing is kNone. Item 9 by
        // section with reference line -1 under code 105 uses this to expect a unit line directly
        // below the dashed line, with no blank line in place of the head.
        if (row.missing != kNone || !row.head.empty()) expected += row.head + "\r\n";
        // An empty unit text means that no line is written, so units need no marker. With kNone
        // and both texts empty, as for item 3 in presentation 2, the expected text is empty and
        // the two dashed lines must be adjacent.
        if (!row.unit.empty()) expected += row.unit + "\r\n";
        EXPECT_EQ(Heads(Listing(o, row.code)), expected);
    }
}

// The whole frame of three orders, as a reader sees it.
TEST_F(DesignListingFrameTest, WholeFrames) {
    // This order goes by element with presentation 1, so the expected frame names elements and
    // load combinations. The whole text is compared, which also fixes the order of the blocks and
    // the blank lines between them, details that the table of heads leaves open.
    CDesignResOrder forces = Order(10, 1, 0, -1);
    EXPECT_EQ(Listing(forces, 105),
              kDashes + "Listing of section forces\r\n" + kDashes +
                  "\r\nConcrete design code:\r\nNS-EN 1992-1-1\r\n\r\n"
                  "Included elements:\r\n1-4\r\n\r\nIncluded load combinations\r\n10-12\r\n\r\n"
                  "Abbreviations in result listing\r\n"
                  "N    -  Axial force (tension is positive)\r\nVx   -  Shear force in x-direction\r\n"
                  "Vy   -  Shear force in y-direction\r\nMx   -  Bending moment about x-axis\r\n"
                  "My   -  Bending moment about y-axis\r\nMt   -  Torsion moment\r\n\r\n" +
                  kDashes +
                  "  Elem       X/L  Comb                   N        Vx        Vy        Mx        My        Mt\r\n"
                  "                                      [kN]      [kN]      [kN]     [kNm]     [kNm]     [kNm]\r\n" +
                  kDashes +
                  // The body: nothing stored, so its closing block alone.
                  kDashes + "No results available for selected sections and loadcombinations\r\n" + kDashes + "\r\n");

    // No title for an item code the system lacks, and no legend lines.
    CDesignResOrder unknown = Order(13, 0, 1, 2);
    EXPECT_EQ(Listing(unknown, 101), "\r\nConcrete design code:\r\nNS 3473 5.ed.\r\n\r\n"
                                     "Reference line\r\n2\r\n\r\nIncluded stations:\r\n0.000-100.000\r\n\r\n"
                                     "Included force sets:\r\n10-12\r\n\r\n"
                                     "Abbreviations in result listing\r\n\r\n\r\n" +
                                         kDashes + kDashes);

    // A presentation the concrete listing lacks: the two dashed lines alone, then the body's closing
    // block; sorted lines by element, sections of line 0 written as stored, rounded.
    CDesignResOrder concrete = Order(3, 2, 0, -1, 4);
    concrete.GetSectArrayPtr()->push_back({-0.4, 7.5, 0, 0});
    const std::string text = Listing(concrete, 102);
    EXPECT_NE(text.find("NS 3473 4.ed.\r\n\r\nIncluded elements:\r\n1-4\r\n0-8\r\n\r\n"
                        "Included sorted combination lines\r\n10-12\r\n\r\n"),
              std::string::npos)
        << text;
    // Of the three dashed lines in a row, the first two enclose the heads, which are empty for
    // this presentation, and the third opens the closing block. This is the case in which Heads
    // has to remove the block before it looks for the last two lines.
    const std::string end = "hc     -  Height of compressive zone\r\n\r\n" + kDashes + kDashes + kDashes +
                            "No results available for selected sections and loadcombinations\r\n" + kDashes + "\r\n";
    // Comparing the tail with equality, rather than searching for it, proves that nothing follows
    // the closing block. The listing has to be at least as long as the expected end; a shorter one
    // would make the unsigned start position wrap and substr throw.
    EXPECT_EQ(text.substr(text.size() - end.size()), end);
}

// Two items serve as probes for what varies with the code: item 8 for the spacing of its legend
// and its column names, item 5 for a legend line that exists under code 105 alone. Code 106 stands
// for a number without a name, which is listed as Unknown.
TEST_F(DesignListingFrameTest, DesignCodeNamesAndCodeDependentLegends) {
    const struct {
        int code;
        const char* name;
        const char* dirLine;  // first legend line of the shear areas
        bool epscp;           // the tendon legend's line of code 105
    } rows[] = {
        {101, "NS 3473 5.ed.", "Dir   -  Shear force direction\r\n", false},
        {102, "NS 3473 4.ed.", "Dir   -  Shear force direction\r\n", false},
        {103, "BBK 94", "Dir   -  Shear force direction\r\n", false},
        {104, "BS 5400", "Dir   -  Shear force direction\r\n", false},
        {105, "NS-EN 1992-1-1", "Dir     -  Shear force direction\r\n", true},
        {106, "Unknown", "Dir   -  Shear force direction\r\n", false},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.code);
        CDesignResOrder shear = Order(8, 1, 1, 0);
        const std::string text = Listing(shear, row.code);
        // The blank line after the name is part of the searched text, so a longer name that merely
        // begins with the expected one does not match.
        EXPECT_NE(text.find(std::string("Concrete design code:\r\n") + row.name + "\r\n\r\n"), std::string::npos);
        // Heading and first legend line are searched as one string, which requires that nothing
        // stands between them. The two expected spellings differ only in the blanks before the
        // dash, five under code 105 and three under the others.
        EXPECT_NE(text.find(std::string("Abbreviations in result listing\r\n") + row.dirLine), std::string::npos)
            << text;
        // Code 106 gets the heads of every code but 105.
        EXPECT_EQ(Heads(text).find("VRdc") != std::string::npos, row.code == 105) << Heads(text);

        // A separate order is needed because the tendon legend belongs to item 5. It uses the same
        // structure, and Listing sets the row's code once more.
        CDesignResOrder tendons = Order(5, 1, 1, 0);
        // The searched text runs from the wkp line to the blank line that ends the legend. Under
        // code 105 the epscp line must stand between them; under the other codes the blank line
        // must follow at once, so an extra line there makes the search fail.
        const std::string t = Listing(tendons, row.code);
        const std::string wkp = "wkp    -  Maximum crack width\r\n";
        EXPECT_NE(
            t.find(wkp + (row.epscp ? "epscp  -  Minimum concrete compression strain at tendon\r\n\r\n" : "\r\n")),
            std::string::npos)
            << t;
    }
}

// The note needs two conditions together, status -2 and selection by element. The rows take them
// apart: status -2 by section has no note, and neither have -1 and 1 by element.
TEST_F(DesignListingFrameTest, ConsistencyNoteOnlyByElementWithTheManagerOff) {
    // The note brings its own dashed lines and a trailing blank line. It stands between the legend
    // and the heads, whose own dashed line then follows.
    const std::string note = kDashes +
                             "NOTE: Consistence manager is deactivated and applied forces from frame anaysis may not "
                             "be valid!\r\n" +
                             kDashes + "\r\n";
    const struct {
        int status;
        int selectBy;
        bool noted;
    } rows[] = {{-2, 0, true}, {-2, 1, false}, {-1, 0, false}, {1, 0, false}};
    for (const auto& row : rows) {
        SCOPED_TRACE(::testing::Message() << row.status << " " << row.selectBy);
        // The status stays on the structure, so it is set before each listing; otherwise a row
        // would run with the value of the row before.
        m_model->SetConsistStatus(row.status);
        CDesignResOrder o = Order(0, 0, row.selectBy, 0);
        const std::string text = Listing(o, 101);
        // The last legend line of item 0 is the anchor for the position. For a row with a note,
        // the match requires it directly after the legend's blank line and directly before the
        // dashed line above the heads.
        const std::string legendEnd = "Wkp   -  Crackwidth tendons\r\n\r\n";
        EXPECT_NE(text.find(legendEnd + (row.noted ? note : "") + kDashes), std::string::npos) << text;
    }
    // An item without legend lines ends its legend before the note.
    m_model->SetConsistStatus(-2);
    // Status -2 and selection by element are the pair that produced the note above, so the item
    // code is the one condition that differs here.
    CDesignResOrder o = Order(20, 0, 0, 0);
    EXPECT_EQ(Listing(o, 101).find("NOTE:"), std::string::npos);
}

// The caller may pass a list that still holds an earlier listing. The test covers the two outcomes
// for such a list: it is refilled from the start, or, without a structure, left with no chunk at
// all.
TEST_F(DesignListingFrameTest, MakeListingReplacesTheChunksItIsGiven) {
    CDesignResOrder o = Order(11, 1, 0, -1);
    // Three old chunks against one expected chunk show that surplus entries are removed as well,
    // not just the first one overwritten.
    Chunks lines = {"old 1", "old 2", "old 3"};
    o.MakeListing(0, m_model.get(), &lines, 42, 64000);
    // This check ends the test on failure because the next line reads the first chunk, which an
    // empty list would not have.
    ASSERT_EQ(lines.size(), 1u);
    // A reverse search limited to position 0 can match only at the start of the chunk. It returns
    // 0 if the title block comes first and npos otherwise, so old text left in front of it would
    // be noticed.
    EXPECT_EQ(lines[0].rfind(kDashes + "Listing of max-min sorted section forces\r\n", 0), 0u);

    // No structure: nothing at all.
    lines = {"old"};
    // The missing structure gives an empty list, whereas an empty selection gives one chunk that
    // may itself be empty. Callers that count chunks see 0 in the first case and 1 in the second.
    o.MakeListing(0, nullptr, &lines, 42, 64000);
    EXPECT_TRUE(lines.empty());
}

// Each pass fills one of the two arrays and leaves the other empty, since either gap alone makes
// the selection empty. The orders are built by hand because the Order helper fills both.
TEST_F(DesignListingFrameTest, AnEmptySelectionGivesTheProgramsSelectResultsText) {
    const std::string selectText = "- Select 'List Results...' from the 'Display' menu to view calculated results\r\n";
    for (bool sections : {false, true}) {
        SCOPED_TRACE(sections);
        CDesignResOrder o;
        o.SetItemCode(0);
        if (sections)
            o.GetSectArrayPtr()->push_back({1, 2, 0, 0});
        else
            o.GetCombArrayPtr()->push_back({1, 2});
        Chunks lines = {"old"};
        // Without the design program's own text the chunk stays empty.
        o.MakeListing(0, m_model.get(), &lines, 42, 64000);
        // The result is one chunk without text, not an empty list, and the old entry is gone.
        EXPECT_EQ(lines, Chunks{""});
        // The text is fetched from the string table under number 63054 when the listing is made,
        // so registering it between two calls with the same order is enough to change the result.
        vx::SetResourceString(63054, selectText);
        o.MakeListing(0, m_model.get(), &lines, 42, 64000);
        // The entry does not belong to the fixture and would outlast the pass. It is removed
        // before the second pass, whose first call again expects an empty chunk, and before later
        // tests.
        vx::RemoveResourceString(63054);
        EXPECT_EQ(lines, Chunks{selectText});
    }
}

// The writers are called singly through the test peer, because a full listing runs them one after
// another and would hide which of them began a chunk. The three must follow the same rule.
TEST_F(DesignListingFrameTest, FrameWritersStartANewChunkNearTheLimit) {
    const int limit = 5000;
    // With a limit of 5000 the change lies between 3000 and 3001 characters: a chunk of 3000 still
    // takes the new text, one of 3001 does not. The room is therefore judged before writing, well
    // below the limit. Length 0 covers a chunk that exists but is empty, which is filled and not
    // skipped.
    const struct {
        size_t lastChunk;  // length of the chunk already in the list
        size_t chunks;     // chunks after one writer
    } rows[] = {{0, 1}, {3000, 1}, {3001, 2}};
    using Writer = void (*)(CDesignResOrder&, CStructure*, Chunks*);
    const Writer writers[] = {CDesignResOrderTestPeer::MakeDescription, CDesignResOrderTestPeer::MakeLegend,
                              CDesignResOrderTestPeer::MakeHeader};
    for (const Writer write : writers) {
        for (const auto& row : rows) {
            SCOPED_TRACE(row.lastChunk);
            CDesignResOrder o = Order(10, 1, 0, -1);
            // No call of MakeListing comes before the writers here, so the test sets the limit on
            // the order itself.
            CDesignResOrderTestPeer::SetChunkLimit(o, limit);
            Chunks lines = {std::string(row.lastChunk, 'x')};
            write(o, m_model.get(), &lines);
            // The number of chunks has to be right before the next checks can be read, so a
            // mismatch ends the test here.
            ASSERT_EQ(lines.size(), row.chunks);
            // The old chunk must grow exactly when no second one was started. For 3001 characters
            // it has to keep its length, which shows that a writer puts its text wholly into the
            // new chunk and does not split it between the two.
            EXPECT_EQ(lines[0].size() > row.lastChunk, row.chunks == 1);
            // A new chunk must also hold text, so a writer that only appended an empty one would
            // fail.
            EXPECT_GT(lines.back().size(), 0u);
        }
        // An empty list gets its first chunk.
        CDesignResOrder o = Order(10, 1, 0, -1);
        // This case differs from the length 0 row above: there is no chunk to append to, so the
        // writer has to create one before it writes. The limit is set again because this is a new
        // order.
        CDesignResOrderTestPeer::SetChunkLimit(o, limit);
        Chunks lines;
        write(o, m_model.get(), &lines);
        EXPECT_EQ(lines.size(), 1u);
    }
}

// printf keeps the minus sign of a negative value that rounds to zero and would give -0 or -0.000.
// The expected texts show the sign dropped when the printed digits are zero and kept otherwise.
TEST(DesignListingCell, AValueRoundedToZeroHasNoSign) {
    // The pairs lie on both sides of the rounding limit: -0.4 becomes 0 but -0.6 becomes -1, and
    // -0.0004 becomes 0.000 but -0.0005001 becomes -0.001. A tiny value such as -1e-300 keeps its
    // sign in exponent format, because its digits are not zero. In a fixed width the dropped sign
    // leaves a blank, so the cell stays 8 wide and the columns stay aligned.
    const struct {
        const char* format;
        double value;
        const char* text;
    } rows[] = {
        {"%.0lf", -0.0, "0"},
        {"%.0lf", -0.4, "0"},
        {"%.0lf", -0.6, "-1"},
        {"%.0lf", 3.5, "4"},
        {"%8.3f", -0.0004, "   0.000"},
        {"%8.3f", -0.0005001, "  -0.001"},
        {"%.3e", -1e-300, "-1.000e-300"},
        {"%8.1f", 0.04, "     0.0"},
    };
    // The value is added to the message because several rows share a format and expect the same
    // text, so the texts alone would not identify the row.
    for (const auto& row : rows) EXPECT_EQ(DesignListingCell(row.format, row.value), row.text) << row.value;
}

}  // namespace
