// The keyword-line converter: REINTYP texts read against a list of existing types (a table of
// lines with the types and messages they give), the line writer read back, the line ends, and the
// NAMENUM and GEOMINS lines on a work section, and the force lines checked and stored in a result
// base.
#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <fstream>

#include "design/ReinfType.h"
#include "design_app/convert/DesignConvert.h"
#include "design_app/shell/VexaDesignDoc.h"
#include "geometry/KeySection.h"
#include "geometry/RefLine.h"
#include "geometry/SectPoint.h"
#include "model/DesignSection.h"
#include "model/Element.h"
#include "model/ObjList.h"
#include "model/Structure.h"
#include "persistence/base/VexaBase.h"
#include "section_design/WorkSection.h"
#include "tests/support/BatchRun.h"

using namespace vx;

namespace {

// What one reading leaves behind, held by value so that the rows can compare it after the
// converter that produced it is gone.
struct Read {
    int result;
    std::vector<CReinfType> types;
    std::string errors, warnings;
};

// The text converted to CR LF as the type dialogs do, then read against `existing`.
Read ReadTypes(std::string text, const ObjList<CReinfType>* existing) {
    // The converter takes the text out of the string it is given, as the line-end test shows, so
    // the conversion works on this function's own copy and the result is fetched with GetText.
    CDesignConvert ends(&text);
    ends.ConvertLineEnds(0);
    std::string converted = *ends.GetText();
    // A second converter reads the converted text, so the messages collected below come from the
    // reading alone.
    CDesignConvert reader(&converted);
    // A null list is allowed and means there are no existing types to compare with; the rows
    // without a project read their types that way.
    reader.SetReinfTypeList(existing);
    Read r;
    r.result = reader.ReadReinfTypes();
    // The types are copied out one by one because the result list is reached through the reader,
    // which ends with this function.
    for (const auto& t : *reader.GetResultList()) r.types.push_back(*t);
    r.errors = *reader.GetErrors();
    r.warnings = *reader.GetWarnings();
    return r;
}

// A type of code 2: bars per bundle, diameter in mm and spacing. The constructor takes the number
// before the code, while a REINTYP line gives the code first, so "REINTYP 2 7 1 16 150" matches
// Bars(7, 1, 16, 150).
CReinfType Bars(int no, double bars, double diameter, double spacing) {
    CReinfType t(no, 2);
    t.SetBarsPrBundle(bars);
    t.SetDiameter(diameter);
    t.SetSpacing(spacing);
    return t;
}

// Puts the command's number between the two halves of a message. `first` must end with its own
// space and `second` must bring the line end: "The spacing given in REINTYP command no. ", 1 and
// "must be higher than 0. ..." join to "... command no. 1 must be higher than 0. ...". The result
// is a new string, so the c_str() of a temporary is good enough as an argument.
std::string Error(int lineNo, const char* first, const char* second) {
    return std::string(first) + std::to_string(lineNo) + " " + second;
}

// The space before CR LF is part of the expected text. The message for a line that cannot be
// parsed has no such space, which is why the row with "16x" spells its ending out.
constexpr const char* kNotExecuted = "This command-line is not executed. \r\n";

TEST(DesignConvert, ReinforcementTypeLinesGiveTheirTypesOrTheirMessages) {
    ObjList<CReinfType> project;
    // The one existing type serves two refusals: "2 3 2 25 100" reuses its number 3 with other
    // values, and "2 4 1 20 200" repeats its values under the new number 4.
    project.InsertReplace(std::make_unique<CReinfType>(Bars(3, 1, 20, 200)));
    const std::string used = std::string("is alreay used in the project. ") + kNotExecuted;
    // The upper limit is inclusive: the rows accept a diameter of 32 and refuse 40.
    const std::string diameter = std::string("is not between 2 and 32 mm. ") + kNotExecuted;
    // Bars go in steps of a half: 1.5 is accepted, while 1.3 lies inside the range and is refused
    // all the same, as is 4.5 above it.
    const std::string bars = std::string("must be between 0.5 and 4 (Half bars are OK). ") + kNotExecuted;
    const struct {
        const char* text;
        bool withProject;
        std::vector<CReinfType> types;
        std::string errors, warnings;
    } rows[] = {
        {"REINTYP  2  7  1  16  150  \n", false, {Bars(7, 1, 16, 150)}, "", ""},
        {"reintyp 2 7 1 16 150\n", false, {Bars(7, 1, 16, 150)}, "", ""},
        {"REINTYP\t2\t7\t1\t16\t150", false, {Bars(7, 1, 16, 150)}, "", ""},
        {"REINTYP,2,7,1,16,150\n", false, {}, "", ""},
        {"REINTYP 2 7 1 40 150\n",
         false,
         {},
         Error(1, "The bar diameter given in REINTYP command no. ", diameter.c_str()),
         ""},
        {"REINTYP 2 7 1 32 150\n", false, {Bars(7, 1, 32, 150)}, "", ""},
        {"REINTYP 2 7 1.5 16 150\n", false, {Bars(7, 1.5, 16, 150)}, "", ""},
        {"REINTYP 2 7 1.3 16 150\n",
         false,
         {},
         Error(1, "The number of bars in ech bundle given in REINTYP command no. ", bars.c_str()),
         ""},
        {"REINTYP 2 7 4.5 16 150\n",
         false,
         {},
         Error(1, "The number of bars in ech bundle given in REINTYP command no. ", bars.c_str()),
         ""},
        // A number in the list is refused before its data are looked at.
        {"REINTYP 2 3 2 25 100\n",
         true,
         {},
         Error(1, "The reinf. type no. used in REINTYP command  no. ", used.c_str()),
         ""},
        {"REINTYP 2 4 1 20 200\n",
         true,
         {},
         Error(1, "The values given in REINTYP command no. ",
               (std::string("is given for an other reinf. type no in the project. ") + kNotExecuted).c_str()),
         ""},
        {"REINTYP 1 4 2 1 16\n",
         true,
         {},
         Error(1, "The reinf. type code given in REINTYP command no. ",
               (std::string("is not valid. ") + kNotExecuted).c_str()),
         ""},
        {"REINTYP 2 -4 1 16 150\n",
         false,
         {},
         Error(1, "The reinf. type no. given in REINTYP command no. ",
               (std::string("must be higher than or equal to 0. ") + kNotExecuted).c_str()),
         ""},
        {"REINTYP 2 7 1 16 0\n",
         false,
         {},
         Error(1, "The spacing given in REINTYP command no. ",
               (std::string("must be higher than 0. ") + kNotExecuted).c_str()),
         ""},
        {"REINTYP 2 7 1 16x 150\n",
         false,
         {},
         Error(1, "REINTYP command  no. ", "is not valid. This command-line is not executed.\r\n"),
         ""},
        // An extra number: the type is stored and a warning says so.
        {"REINTYP 2 7 1 16 150 12\n",
         false,
         {Bars(7, 1, 16, 150)},
         "",
         "To many numbers in REINTYP command  no. 1\r\n"},
        // Lines of other keywords are not counted.
        {"REINTYP 2 7 1 16 150\nNAMENUM 100 Pier\nREINTYP 2 8 1 40 150\n",
         false,
         {Bars(7, 1, 16, 150)},
         Error(2, "The bar diameter given in REINTYP command no. ", diameter.c_str()),
         ""},
        // A blank line keeps the types after it; an unknown word loses its own line only.
        {"REINTYP 2 7 1 16 150\n\nREINTYP 2 8 1 20 150\n", false, {Bars(7, 1, 16, 150), Bars(8, 1, 20, 150)}, "", ""},
        {"COMMENT on the types\nREINTYP 2 8 1 20 150\n", false, {Bars(8, 1, 20, 150)}, "", ""},
        // The void type of a code: no values, no message.
        {"REINTYP  2  0  \n", true, {CReinfType(0, 2)}, "", ""},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.text);
        // The same project list serves all the rows that ask for it; it is passed as const, so one
        // row cannot change what the next one meets.
        const Read r = ReadTypes(row.text, row.withProject ? &project : nullptr);
        // This has to stop the test when the counts differ, because the loop below indexes both
        // lists with the same i.
        ASSERT_EQ(r.types.size(), row.types.size());
        for (size_t i = 0; i < r.types.size(); ++i) {
            EXPECT_EQ(r.types[i].GetNo(), row.types[i].GetNo());
            EXPECT_EQ(r.types[i].GetType(), row.types[i].GetType());
            EXPECT_TRUE(r.types[i].IsAllDataEqual(&row.types[i]));
        }
        EXPECT_EQ(r.errors, row.errors);
        EXPECT_EQ(r.warnings, row.warnings);
        // The result is 0 only for a reading without messages. A warning alone also gives 1, even
        // though its type was stored, as in the row with the extra number 12.
        EXPECT_EQ(r.result, row.errors.empty() && row.warnings.empty() ? 0 : 1);
    }
}

TEST(DesignConvert, WrittenLinesReadBackToTheSameTypes) {
    // The three codes carry different values after code and number: code 1 has bundle count, bars
    // per bundle and diameter; code 2 has bars, diameter and spacing; code 3 has area, bars,
    // diameter and spacing. The setters here follow the order of the written line.
    CReinfType bundles(1, 1);
    bundles.SetBundleCount(5);
    bundles.SetBarsPrBundle(2);
    bundles.SetDiameter(25);
    CReinfType area(2, 3);
    area.SetArea(1005);
    area.SetBarsPrBundle(1);
    area.SetDiameter(16);
    area.SetSpacing(200);
    const struct {
        CReinfType type;
        const char* line;
    } rows[] = {
        {bundles, "REINTYP  1  1  5  2  25  \r\n"},
        {Bars(7, 1.5, 16, 150), "REINTYP  2  7  1.5  16  150  \r\n"},
        {Bars(8, 2, 12.5, 137.5), "REINTYP  2  8  2  12.5  137.5  \r\n"},
        {area, "REINTYP  3  2  1005  1  16  200  \r\n"},
        {CReinfType(0, 2), "REINTYP  2  0  \r\n"},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.line);
        // The text is compared exactly: two spaces follow each word, the last one included, before
        // CR LF. Whole values are written without decimals and 12.5 or 137.5 keep theirs.
        EXPECT_EQ(ReinfTypeLine(row.type), row.line);
        // Read without existing types, so that neither the number nor the values can be refused as
        // already in use.
        const Read r = ReadTypes(row.line, nullptr);
        ASSERT_EQ(r.types.size(), 1u) << r.errors;
        EXPECT_EQ(r.types[0].GetNo(), row.type.GetNo());
        EXPECT_TRUE(r.types[0].IsAllDataEqual(&row.type));
    }
}

// Types a command file made through vexa-batch, saved and opened in the design program: each one's
// written line reads back to the same type.
TEST(DesignConvert, TypesOfACommandFileReadBackFromTheirWrittenLines) {
    namespace fs = std::filesystem;
    // The process number keeps simultaneous runs out of each other's folder, and the removal below
    // clears what an earlier run with the same number may have left.
    const fs::path dir = fs::temp_directory_path() / ("vexa-design-convert-" + std::to_string(getpid()));
    fs::remove_all(dir);
    fs::create_directories(dir);
    // The stream is a temporary, so the file is flushed and closed at the end of this statement,
    // before the batch program reads it. RETYP gives the number before the code, the reverse of
    // REINTYP: "801, 1, 5, 2, 25" comes back as "1  801  5  2  25".
    std::ofstream(dir / "types.inp") << "RETYP, 801, 1, 5, 2, 25\nRETYP, 802, 2, 1.5, 16, 150\n"
                                        "RETYP, 803, 3, 1005, 1, 16, 200\n";
    const auto run = test::RunBatch({"--codes", "105,202", "--save", "p.vmd", "types.inp"}, dir);
    ASSERT_EQ(run.exitCode, 0) << run.out << run.err;
    CVexaDesignDoc doc(nullptr);
    ASSERT_TRUE(doc.OnOpenDocument((dir / "p.vmd").string()));
    const struct {
        int no;
        const char* line;
    } rows[] = {
        {801, "REINTYP  1  801  5  2  25  \r\n"},
        {802, "REINTYP  2  802  1.5  16  150  \r\n"},
        {803, "REINTYP  3  803  1005  1  16  200  \r\n"},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.no);
        const CReinfType* t = doc.GetStructure()->GetReinfTypePtr(row.no);
        ASSERT_NE(t, nullptr);
        EXPECT_EQ(ReinfTypeLine(*t), row.line);
        // The line is built from the opened type itself, so this closes the circle from command
        // file through saved project and written line to an equal type.
        const Read r = ReadTypes(ReinfTypeLine(*t), nullptr);
        ASSERT_EQ(r.types.size(), 1u) << r.errors;
        EXPECT_TRUE(r.types[0].IsAllDataEqual(t));
    }
    fs::remove_all(dir);
}

// Flag 0 turns LF into CR LF and flag 1 turns CR LF into LF. Blank lines are converted like the
// others, and a last line without an end gets none: the "C" in the first row stays bare.
TEST(DesignConvert, LineEndsAreConvertedBothWaysOnEveryLine) {
    const struct {
        int flag;
        const char* in;
        const char* out;
    } rows[] = {
        {0, "A\nB\n\nC", "A\r\nB\r\n\r\nC"},
        {0, "A\n\nB\n", "A\r\n\r\nB\r\n"},
        {1, "A\r\nB\r\n\r\nC\r\n", "A\nB\n\nC\n"},
        {1, "A\r\nB", "A\nB"},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.in);
        std::string text = row.in;
        CDesignConvert c(&text);
        c.ConvertLineEnds(row.flag);
        EXPECT_EQ(*c.GetText(), row.out);
        // The caller's string has been emptied; from here on the text is found in the converter.
        EXPECT_TRUE(text.empty());
    }
}

TEST(DesignConvert, GeometryLinesFillTheWorkSection) {
    // A GEOMINS line gives a kind, a point number and then its values in mm. Kind 1 is a position,
    // kind 2 a step from the point before and kind 3 a radius. The last line has kind 7, which
    // adds no point and raises no error.
    std::string text =
        "NAMENUM 100 Pier A-1\r\nGEOMINS 1 3 400 250\r\nGEOMINS 2 4 100 -50\r\nGEOMINS 3 5 300\r\nGEOMINS 7 6 1\r\n";
    CWorkSection section;
    CDesignConvert c(&text);
    c.SetWorkSection(&section);
    EXPECT_EQ(c.ReadNameNum(), 0);
    EXPECT_EQ(section.GetName(), "Pier A-1");
    EXPECT_EQ(section.GetStationNo(), 100.0);
    // Back to the start of the text, so that the second pass does not depend on where the first
    // one stopped.
    c.Rewind();
    EXPECT_EQ(c.ReadGeomIns(), 0);
    const auto& points = *section.GetSectPointList();
    ASSERT_EQ(points.size(), 3u);
    EXPECT_EQ(points[0]->GetNo(), 3.0);
    EXPECT_DOUBLE_EQ(points[0]->GetX(), 0.4);
    EXPECT_DOUBLE_EQ(points[0]->GetY(), 0.25);
    // The step is added to the previous point and converted to metres: 400 + 100 = 500 mm gives
    // 0.5, and 250 - 50 = 200 mm gives 0.2.
    EXPECT_DOUBLE_EQ(points[1]->GetX(), 0.5);
    EXPECT_DOUBLE_EQ(points[1]->GetY(), 0.2);
    EXPECT_TRUE(points[2]->IsRadius());
    EXPECT_DOUBLE_EQ(points[2]->GetR(), 0.3);

    // The first line lacks its second coordinate, which is an error; the second has a number too
    // many, which is a warning. The refused line still counts, so the warning names command no. 2.
    std::string bad = "GEOMINS 1 3 400\r\nGEOMINS 1 4 400 250 9\r\n";
    CDesignConvert b(&bad);
    b.SetWorkSection(&section);
    EXPECT_EQ(b.ReadGeomIns(), 1);
    EXPECT_EQ(*b.GetErrors(), "GEOMINS command  no. 1 is not valid. This command-line is not executed.\r\n");
    EXPECT_EQ(*b.GetWarnings(), "To many numbers in GEOMINS command  no. 2\r\n");

    std::string names, pts;
    // The REINTYP line must end up in neither output. Lines are passed on with their own ends, so
    // the last one, which has none, comes out without one.
    std::string mixed = "REINTYP 2 7 1 16 150\r\nNAMENUM 100 Pier\r\nGEOMINS 1 3 400 250\r\nGEOMINS 1 4 0 0";
    CDesignConvert f(&mixed);
    EXPECT_EQ(f.FindGeometryLines(&names, &pts), 1);
    EXPECT_EQ(names, "NAMENUM 100 Pier\r\n");
    EXPECT_EQ(pts, "GEOMINS 1 3 400 250\r\nGEOMINS 1 4 0 0");
}

TEST(DesignConvert, ForceLinesAreParsedAndNotStoredWithoutAResultBase) {
    // Both lines give combination, limit state, object, long-term combination and six forces, with
    // x/L after the element number in ELEMFOR. The ELEMFOR line has a seventh force, which is why
    // its check returns 1.
    std::string text = "SECTFOR 1 ULS 2 0 1 2 3 4 5 6\r\nELEMFOR 1 sls 4 0.5 0 1 2 3 4 5 6 7\r\n";
    CDesignConvert c(&text);
    EXPECT_EQ(c.CheckSectFor(), 0);
    c.Rewind();
    EXPECT_EQ(c.CheckElemFor(), 1);
    // A structure with no result base set. Reading then returns 0 and leaves no errors, even
    // though the model has neither the key section nor the element named in the lines.
    CStructure model(1);
    c.Rewind();
    c.SetStructure(&model);
    EXPECT_EQ(c.ReadSectFor(), 0);
    EXPECT_EQ(c.ReadElemFor(), 0);
    EXPECT_TRUE(c.GetErrors()->empty());
}

// Force lines over a project bound to a result base of its own: each line checked in turn (a
// table of lines with the message each gives), the lines that pass stored in the base's order of
// forces, and read back from it.
TEST(DesignConvert, ForceLinesAreCheckedStoredInTheResultBaseAndReadBack) {
    namespace fs = std::filesystem;
    const fs::path dir = fs::temp_directory_path() / ("vexa-force-lines-" + std::to_string(getpid()));
    fs::remove_all(dir);
    fs::create_directories(dir);
    CStructure model(1);
    model.SetNo(1);
    // Key section 2 on reference line 0; element 4 with a design section at x/L 0.5.
    model.AddRefLine(std::make_unique<CRefLine>(0, "Sections", 0), 0);
    model.AddKeySection(std::make_unique<CKeySection>(2.0, 1, "S2"));
    auto element = std::make_unique<CElement>(4);
    element->AddDesignSection(std::make_unique<CDesignSection>(0.0, 0.0, 0.0, 0.5));
    // The design section is added before this, because the move hands the element to the model and
    // leaves the local pointer empty.
    model.AddElement(std::move(element));
    CVexaBase results(1);
    results.SetBaseNo(2);
    results.SetStructureNo(1);
    // The base is created and closed again, so the reader meets an existing base that it must
    // open, and later close, by itself.
    ASSERT_TRUE(results.OpenNewBase((dir / "results").string())) << results.LastError();
    ASSERT_TRUE(results.CloseBase());
    model.SetResBasePtr(&results);

    const std::string sectFor = "SECTFOR 1 ULS 2 0 1 2 3 4 5 6\r\n"        // stored
                                "SECTFOR 1 ULS 2 0 1 2 3 4 5 6\r\n"        // 2: given before
                                "SECTFOR 0 ULS 2 0 1 2 3 4 5 6\r\n"        // 3: no combination
                                "SECTFOR 2 XLS 2 0 1 2 3 4 5 6\r\n"        // 4: no limit state
                                "SECTFOR 2 PLS 9 0 1 2 3 4 5 6\r\n"        // 5: no such key section
                                "SECTFOR 2 PLS 2 7 1 2 3 4 5 6\r\n"        // 6: long-term 7 not stored
                                "SECTFOR 3 PLS 2 1 1 2 3 4 5 6 7\r\n"      // 7: stored, with a warning
                                "SECTFOR 4 SLS 2 -1 1 2 3\r\n";            // 8: too few forces
    const std::string elemFor = "ELEMFOR 1 sls 4 0.5 0 1 2 3 4 5 6\r\n"    // stored
                                "ELEMFOR 1 ULS 4 0.5 0 1 2 3 4 5 6\r\n"    // 2: given before
                                "ELEMFOR 1 ULS 9 0.5 0 1 2 3 4 5 6\r\n"    // 3: no such element
                                "ELEMFOR 1 ULS 4 0.25 0 1 2 3 4 5 6\r\n"   // 4: no design section there
                                "ELEMFOR 2 ULS 4 0.5 5 1 2 3 4 5 6\r\n"    // 5: long-term 5 not stored
                                "ELEMFOR 2 ULS 4 0.5 1 1 2 3 4 5 6 7\r\n"  // 6: stored, with a warning
                                "ELEMFOR -1 ULS 4 0.5 0 1 2 3 4 5 6\r\n";  // 7: no combination
    // Two endings that differ by one space before CR LF: this one follows a message naming the
    // value at fault, the next one a line refused as a whole.
    const std::string notRun = "is not valid. This command-line is not executed. \r\n";
    const std::string invalid = "is not valid. This command-line is not executed.\r\n";
    const std::string before = "is given before. This command is not executed.\r\n";
    struct Case {
        std::string text;
        bool elem;
        std::string errors, warnings;
    };
    // Both cases run on the same base, SECTFOR first. Combination 1 is then already stored for key
    // section 2, yet ELEMFOR may give it for element 4: "given before" is judged per object.
    const Case cases[] = {
        {sectFor, false,
         "The load comb. specified in SECTFOR command no. 2 " + before +
             "The load comb. no. given in SECTFOR command no. 3 " + notRun + "SECTFOR command  no. 4 " + invalid +
             "The section no. given in SECTFOR command no. 5 " + notRun +
             "The long term load comb. given in SECTFOR command no. 6 " + notRun + "SECTFOR command  no. 8 " + invalid,
         "To many numbers in in SECTFOR command  no. 7\r\n"},
        {elemFor, true,
         "The load comb. specified in ELEMFOR command no. 2 " + before +
             "The element no. given in ELEMFOR command no. 3 " + notRun +
             "The position given in ELEMFOR command no. 4 " + notRun +
             "The long term load comb. given in ELEMFOR command no. 5 " + notRun +
             "The load comb. no. given in ELEMFOR command no. 7 " + notRun,
         "To many numbers in in ELEMFOR command  no. 6\r\n"},
    };
    for (const Case& c : cases) {
        // A fresh copy for the converter to empty, since the cases are const.
        std::string text = c.text;
        CDesignConvert reader(&text);
        reader.SetStructure(&model);
        // 1 tells that there were messages, not that nothing was stored: two lines of each text
        // pass.
        EXPECT_EQ(c.elem ? reader.ReadElemFor() : reader.ReadSectFor(), 1);
        EXPECT_EQ(*reader.GetErrors(), c.errors);
        EXPECT_EQ(*reader.GetWarnings(), c.warnings);
        EXPECT_FALSE(results.IsBaseOpen()) << "the reader closes the base it opened";
    }

    // Read back: a key section's forces under its negated number at x/L 0 (kind 16), an
    // element's at its design section (kind 15), in the base's order: line values 4, 1, 5, 2, 6,
    // 3, an element's fifth and third turned.
    struct Stored {
        int object;
        double xOverL;
        int kind, comb, limit, longTerm;
        std::vector<double> forces;
    };
    // The limit states come back as numbers: ULS as 1, PLS as 2 and SLS as 3. The forces 1 to 6 of
    // a line are stored as 4, 1, 5, 2, 6, 3; for element 4 the 5 and the 3 change sign.
    const Stored stored[] = {
        {-2, 0.0, 16, 1, 1, 0, {4, 1, 5, 2, 6, 3}},
        {-2, 0.0, 16, 3, 2, 1, {4, 1, 5, 2, 6, 3}},
        {4, 0.5, 15, 1, 3, 0, {4, 1, -5, 2, 6, -3}},
        {4, 0.5, 15, 2, 1, 1, {4, 1, -5, 2, 6, -3}},
    };
    // The reader left the base closed, so it has to be opened again for the look-ups.
    ASSERT_TRUE(results.OpenVexaBase());
    for (const Stored& w : stored) {
        int limit = 0, longTerm = 0;
        double f[6] = {};
        // Object, x/L, kind and combination select the record; limit state, long-term combination
        // and the six forces are filled in by the call.
        ASSERT_TRUE(results.SectionForceInBase(0, 0, 1, w.object, w.xOverL, w.kind, w.comb, limit, longTerm, f))
            << w.object << " " << w.comb;
        EXPECT_EQ(limit, w.limit) << w.object << " " << w.comb;
        EXPECT_EQ(longTerm, w.longTerm) << w.object << " " << w.comb;
        // Exact comparison is fine here because the forces are small whole numbers, which a double
        // holds without rounding.
        EXPECT_EQ(std::vector<double>(f, f + 6), w.forces) << w.object << " " << w.comb;
    }
    // Nothing of the refused lines was stored.
    int limit = 0, longTerm = 0;
    double f[6] = {};
    EXPECT_FALSE(results.SectionForceInBase(0, 0, 1, -2, 0.0, 16, 2, limit, longTerm, f));
    EXPECT_FALSE(results.SectionForceInBase(0, 0, 1, 9, 0.5, 15, 1, limit, longTerm, f));
    results.CloseBase();
    // The model holds a plain pointer to `results`, which is declared later and so destroyed
    // first; clearing it keeps the model from pointing at a base that is gone.
    model.SetResBasePtr(nullptr);
    fs::remove_all(dir);
}

// A result base that does not open refuses every force line rather than dropping it.
TEST(DesignConvert, ForceLinesAreRefusedWhenTheResultBaseDoesNotOpen) {
    CStructure model(1);
    // This base has a number but was never given a file name, so the reader cannot open it.
    CVexaBase unnamed(1);
    unnamed.SetBaseNo(2);
    model.SetResBasePtr(&unnamed);
    // The model has no key section 2 either, but the expected message is the general one and not
    // the one about the section number: the base that fails to open decides first.
    std::string text = "SECTFOR 1 ULS 2 0 1 2 3 4 5 6\r\nSECTFOR 2 ULS 2 0 1 2 3 4 5 6\r\n";
    CDesignConvert reader(&text);
    reader.SetStructure(&model);
    EXPECT_EQ(reader.ReadSectFor(), 1);
    // rfind with position 0 tests that the errors begin with this text; what follows the second
    // message's opening words is left unchecked.
    EXPECT_EQ(reader.GetErrors()->rfind("SECTFOR command  no. 1 is not valid. This command-line is not executed.\r\n"
                                        "SECTFOR command  no. 2 is not valid.",
                                        0),
              0u)
        << *reader.GetErrors();
    // `unnamed` is destroyed before `model`, so the pointer is cleared here as well.
    model.SetResBasePtr(nullptr);
}

}  // namespace
