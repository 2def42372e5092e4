// Design parameter listings (111 to 114) and the section design parameter listing (121): the limit
// state lines, the crack-width lines of each concrete design code and the layout of concrete and
// steel section sets.
#include "design/DesPar.h"
#include "platform/StringTable.h"
#include "reports/tests/ListingFixture.h"

namespace {

class ListDesignParamsTest : public ListingFixture {
protected:
    // The steel code stays at 202 throughout, so differences between the tests come from the
    // concrete code alone.
    void Code(int concrete) {
        m_model->SetConcrCode(concrete);
        m_model->SetSteelCode(202);
    }
    // The string is set through a free function and not on the model, so it would outlive the test
    // and change what an empty list prints in the next one. TearDown also runs after a failed
    // ASSERT, which a reset at the end of the test body would not.
    void TearDown() override {
        vx::SetResourceString(64051, "");
        ListingFixture::TearDown();
    }
};

// Blanks are counted instead of typed, as the layout depends on them: 15 before the first column
// and mostly 15 or 21 between the two.
std::string B(size_t n) { return std::string(n, ' '); }

const char* const kEnHeading = "  Concrete design code:  NS-EN 1992-1-1:2004+NA:2008";

}  // namespace

TEST_F(ListDesignParamsTest, ConcreteSetHasThreeLimitStates) {
    Code(105);
    // The three factors come first and then the three strains, both in the order ULS, PLS, SLS:
    // 1.2 is therefore gamPLS.
    Input("DPCONCR, 2, 1.5, 1.2, 1.0, 3.5, 3.5, 3.5, \"Accidental 1.2\"");
    const auto lines = Lines(Listing(111));
    // Code heading, empty line, name line and three limit states make six. ASSERT stops the test
    // here, since the indexing below would run past a shorter vector.
    ASSERT_EQ(lines.size(), 6u);
    EXPECT_EQ(lines[0], kEnHeading);
    EXPECT_EQ(lines[2], "  No.:    2    Name:   Accidental 1.2");
    EXPECT_EQ(lines[3], B(15) + "gamULS  =    1.50" + B(21) + "epsULS  =    3.50  o/oo");
    EXPECT_EQ(lines[4], B(15) + "gamPLS  =    1.20" + B(21) + "epsPLS  =    3.50  o/oo");
    EXPECT_EQ(lines[5], B(15) + "gamSLS  =    1.00" + B(21) + "epsSLS  =    3.50  o/oo");
}

// Steel sets: a ULS and a PLS line (no SLS), a blank line between sets and none after the last.
TEST_F(ListDesignParamsTest, SteelSetsAreSeparatedByABlankLine) {
    Code(105);
    Input("DPSTEEL, 2, 1.05, 1.0, 12, 12, \"EN 1993\"\nDPSTEEL, 3, 1.1, 1.0, 10, 10, \"Other\"");
    const std::string text = Listing(114);
    const auto lines = Lines(text);
    ASSERT_EQ(lines.size(), 7u) << text;
    EXPECT_EQ(lines[0], "  No.:    2    Name:        EN 1993");
    EXPECT_EQ(lines[1], B(15) + "gamULS  =    1.05" + B(21) + "epsULS  =   12.00  o/oo");
    EXPECT_EQ(lines[2], B(15) + "gamPLS  =    1.00" + B(21) + "epsPLS  =   12.00  o/oo");
    EXPECT_EQ(lines[3], "");
    EXPECT_EQ(lines[4], "  No.:    3    Name:          Other");
    // "o/oo" and one line end are six characters; a blank line after the last set would push
    // "o/oo" out of this tail.
    EXPECT_EQ(text.substr(text.size() - 6), "o/oo\r\n");
}

// An empty list: the code heading and the running program's "no data" text, which vexa-batch and
// the frame program do not hold (then the heading alone); the design program's reads as below.
TEST_F(ListDesignParamsTest, EmptyListGivesTheHeadingAndTheProgramsText) {
    Code(105);
    // Clearing makes the list empty whatever the model started with.
    m_model->GetConcrDesParList()->Clear();
    EXPECT_EQ(Listing(111), std::string(kEnHeading) + "\r\n\r\n");
    vx::SetResourceString(64051, "  No data entered!\r\n");
    EXPECT_EQ(Listing(111), std::string(kEnHeading) + "\r\n\r\n  No data entered!\r\n");
    std::string text;
    // The steel listing has no heading, so an empty list gives the program's text alone.
    EXPECT_EQ(m_server.MakeSteelDesParListing(text), 1);
    EXPECT_EQ(text, "  No data entered!\r\n");
}

// The crack-width lines of a reinforcement (and prestress) set by the concrete design code.
TEST_F(ListDesignParamsTest, CrackWidthLinesFollowTheCode) {
    const std::string ls = B(15) + "gamULS  =    1.15" + B(21) + "epsULS  =   10.00  o/oo";
    // The same input appears under other labels in each code: the second value, 1.0, is kc under
    // 105, kt under 104 and Psi under 103. Code 106 has no crack-width lines, so the limit states
    // follow the name directly.
    const struct {
        int code;
        std::vector<std::string> lines;
    } cases[] = {
        {105,
         {B(15) + "k1      =    0.80      (7.3.4(3))     kc      =    1.00     (NA.7.3.1)  ",
          B(15) + "Wmax    =    0.20  mm  (Table NA.7.1N)"}},
        {104,
         {B(15) + "kt      =    1.00      (Table 10)     ftk/Tbk =    0.80     (A.15.6.2)  ",
          B(15) + "Wd      =    0.20  mm  (Table 9)      c1      =      45 mm  (Table 12)  ",
          B(15) + "Scale Wk       NO      (15.2.4)    "}},
        {103,
         {B(15) + "Psi     =    1.00      (Table 4.5.4)  Kappa1  =    1.20     (4.5.5)     ",
          B(15) + "Wd      =    0.20  mm  (Table 4.5.4)  Cmin    =      45 mm  (Table 3.9.5b)"}},
        {106, {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.code);
        // Assigning the new model destroys the old one, and the server works on a plain pointer.
        // SetStructure must follow before the server is used again, and the codes must be set anew
        // because they belong to the model.
        m_model = std::make_unique<CStructure>(2);
        m_server.SetStructure(m_model.get());
        Code(c.code);
        // Apart from number and name the sets differ only in the value after 45, which decides
        // whether "Scale Wk" reads NO or YES under code 104.
        Input("DPREINF, 2, 0.8, 1.0, 0.2, 45, 0, 1.15, 1.0, 1.0, 10, 10, 10, \"Crack\"\n"
              "DPREINF, 3, 0.8, 1.0, 0.2, 45, 1, 1.15, 1.0, 1.0, 10, 10, 10, \"Scaled\"");
        const std::string text = Listing(112);
        const auto lines = Lines(text);
        // Only code 105 puts a heading and an empty line before the first set here.
        const size_t id = c.code == 105 ? 2 : 0;
        // Each set has a name line, its crack-width lines and three limit states, with one blank
        // line between the sets. Code 104 gives 0 + 2 * (1 + 3 + 3) + 1 = 15, code 106 gives 9.
        ASSERT_EQ(lines.size(), id + 2 * (1 + c.lines.size() + 3) + 1) << text;
        EXPECT_EQ(lines[id], "  No.:    2    Name:          Crack");
        for (size_t i = 0; i < c.lines.size(); ++i) EXPECT_EQ(lines[id + 1 + i], c.lines[i]) << i;
        EXPECT_EQ(lines[id + 1 + c.lines.size()], ls);
        if (c.code == 104) {
            // The last three lines are the limit states of set 3, so the fourth from the end is
            // its last crack-width line.
            EXPECT_EQ(lines[lines.size() - 4], B(15) + "Scale Wk      YES      (15.2.4)    ");
        }
    }
}

TEST_F(ListDesignParamsTest, SectionSetsByTypeAndCode) {
    Code(101);
    std::string text;
    // The type -1 takes in sets of both types; the calls with 2 below pick out the steel sets.
    EXPECT_EQ(m_server.MakeSectionDesParListing(text, -1), 1);
    EXPECT_EQ(text, "No data entered");

    // A concrete set with a user tolerance in X only: the "Lnmin" line goes on after it.
    Input("DPSECT, 1, 1, 12, 8, 10, 45, 0.66, 2.5, 0.4, 1, 0, -1, 0.0, -1, \"Piers\"\n"
          "DPSECT, 4, 2, 1, 1, 8, 6, 1, 2, 3, 4, 10, 20, 2, 0, \"Rolled\"");
    const auto all = Lines(Listing(121));
    // Six lines for the concrete set, a blank line, and eight for the steel set, the last of which
    // is empty.
    ASSERT_EQ(all.size(), 6u + 1 + 8) << Listing(121);
    EXPECT_EQ(all[0], "  No.:    1    Name:          Piers");
    EXPECT_EQ(all[1], B(15) + "Lex     =  12.000  [m] " + B(15) + "Beta    =     0.4     (A.15.6.2)  ");
    EXPECT_EQ(all[2], B(15) + "Ley     =   8.000  [m] " + B(15) + "Incl.tol.  If slender" + B(19));
    // A tolerance of 0.0 counts as given and is printed, while -1 means none. The free right half
    // of the line then takes "Lnmin", which is why this set needs six lines and the one with both
    // tolerances seven.
    EXPECT_EQ(all[3], B(15) + "Cust. tol. X-dir:  0.000 [m]" + B(15) +
                          "Lnmin   =    10.0      (12.2.5)       Phi     =     2.5     (A.12.2)    ");
    EXPECT_EQ(all[4], B(15) + "Lnmax   =    45.0      (12.2.4)       Ka      =   0.660     (A.12.2.4)  ");
    EXPECT_EQ(all[5], B(15) + "Kit     =    1.00      (A.12.4.1)  ");
    EXPECT_EQ(all[6], "");
    EXPECT_EQ(all[7], "  No.:    4    Name:             Rolled");
    EXPECT_EQ(all[8], B(15) + "Prod. Type:          1");
    EXPECT_EQ(all[9], B(15) + "Lex     =   8.000  [m] " + B(12) + "   Curve X:     1 ");
    EXPECT_EQ(all[11], B(15) + "Lvx     =   3.000  [m] " + B(15) + "Mviox   =    10.0 [kNm]   ");
    EXPECT_EQ(all[13], B(15) + "Lat.Curve:   2   ");
    EXPECT_EQ(all[14], "");

    text.clear();
    EXPECT_EQ(m_server.MakeSectionDesParListing(text, 2), 1);
    EXPECT_EQ(text.substr(0, 41), "  No.:    4    Name:             Rolled\r\n");
    // This drops the steel set and leaves "Piers". Asking for type 2 now gives an empty text, not
    // "No data entered", because the list itself still holds a set.
    m_model->GetSectDesParList()->RemoveTail();
    text.clear();
    EXPECT_EQ(m_server.MakeSectionDesParListing(text, 2), 1);
    EXPECT_EQ(text, "");

    // Under BBK94 the last line names the safety class; both user tolerances share a line.
    m_model->SetConcrCode(103);
    // Number 1 is entered again and replaces the old "Piers": the seven lines are those of a
    // single set.
    Input("DPSECT, 1, 1, 12, 8, 12, 30, 0.66, 2.5, 0.5, 1, 1, 3, 0.01, 0.02, \"Piers\"");
    const auto bbk = Lines(Listing(121));
    ASSERT_EQ(bbk.size(), 7u) << Listing(121);
    EXPECT_EQ(bbk[1], B(15) + "Lex     =  12.000  [m] " + B(15) + "Beta    =     0.5     (4.5.5)     ");
    EXPECT_EQ(bbk[2], B(15) + "Ley     =   8.000  [m] " + B(15) + "Incl.tol.    Always" + B(21));
    EXPECT_EQ(bbk[3], B(15) + "Cust. tol. X-dir:  0.010 [m]" + B(10) + "Cust. tol. Y-dir:  0.020 [m]");
    EXPECT_EQ(bbk[6], B(15) + "Kit     =    1.00" + B(21) + "S.class =       3     (1.1.1.4)   ");
}
