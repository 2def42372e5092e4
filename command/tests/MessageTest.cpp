// Message composition for each code family in both languages, and the report protocol: the
// caller's collection, the counts, the boxes with their limit and closing note.
#include "command/StructureCmd.h"
#include "model/Structure.h"
#include "platform/MessageBox.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

// One composition case: `code`, `n`, `x` and `text` go unchanged to ComposeMessage, once under
// language 2 for `english` and once under language 1 for `norwegian`. A value the message has no
// place for is left at 0 or nullptr.
struct Row {
    int code;
    int n;
    double x;
    // Points at a string local to the test, so the table must not outlive those locals; nullptr
    // where the message quotes no text.
    const std::string* text;
    const char* english;
    const char* norwegian;
};

// Gives each test its own structure and command object and swaps the message box for a recorder,
// so tests can check which boxes would have appeared without one opening.
class MessageTest : public ::testing::Test {
protected:
    // Must stay declared before `cmd`, which takes its address; members are destroyed in reverse
    // order, so `cmd` also goes first.
    CStructure structure{2};
    CStructureCmd cmd{&structure, 2};
    // Text and style of each box in the order shown; the caption is dropped. A message that asks
    // for no box, or comes after the limit, leaves no entry.
    std::vector<std::pair<std::string, unsigned>> boxes;
    // The handler is shared outside this fixture, so the one found at the start is kept here and
    // put back by TearDown.
    vx::MessageBoxHandler previous;

    void SetUp() override {
        // The lambda holds `this`, so it must not stay installed after the fixture is gone.
        // Returning IDOK answers the box at once, as if the user had pressed OK.
        previous = vx::SetMessageBoxHandler([this](const std::string& text, const std::string&, unsigned style) {
            boxes.emplace_back(text, style);
            return vx::IDOK;
        });
    }
    // GoogleTest runs this even after a failed ASSERT in the test body, so the recorder never
    // leaks into the next test.
    void TearDown() override { vx::SetMessageBoxHandler(previous); }

    // Makes `line` the current line and `collection` the target, as a line run does.
    void SetLine(const std::string& line, std::string* collection) {
        // Command leaves this line and the collection in force after it returns: later Message
        // calls quote '! probe' in their boxes and append to `collection`. The caller's string
        // must therefore live as long as messages are reported.
        std::string probe = "! probe\r\n";
        cmd.Command(probe, collection, 0, 0);
        (void)line;
    }
};

// Checks ComposeMessage alone, with no report, box or count involved. The expected strings are
// exact, down to the spaces and line ends.
TEST_F(MessageTest, CompositionPerFamily) {
    const std::string kw = "NODEX", name = "MY NAME", file = "out.lst", value = "1/0";
    // Fills the text place of code 2214, while `n` gives the group number. With n = 3 the result
    // reads "no.:  3  wrong loadcase type ... lc no:  3. is not static.", so the first 3 comes
    // from `n` and the second from this string.
    const std::string lc = "3. is not static.";
    // The rows also fix how `x` is printed, which differs by code: 12.5 becomes "12.500" in 3015,
    // 2.0 becomes "2" in 3023, 1.5 becomes " 1.50" in 3308 and -2.5 becomes "-2.500000" in 3337.
    // The 1xxx, 2xxx and 3xxx rows expect a Note, Warning or Error head; 4500 expects none.
    const Row rows[] = {
        {1101, 4, 0, nullptr, "\r\n*** Note ***\r\nLoad case number 4 is already included in this load combination!\r\n",
         "\r\n*** Note ***\r\nLasttilfelle nummer 4 er allerede inkludert i denne lastkombinasjon!\r\n"},
        {1102, 5, 0, nullptr, "\r\n*** Note ***\r\nLoad combination number 5 is already included in this load combination!\r\n",
         "\r\n*** Note ***\r\nLastkombinasjon nummer 5 er allerede inkludert i denne lastkombinasjon!\r\n"},
        {2000, 0, 0, &kw, "\r\n*** Warning ***\r\n'NODEX' command is no longer in use!\r\n",
         "\r\n*** Warning ***\r\n'NODEX' kommandoen er ikke lenger i bruk!\r\n"},
        {2002, 0, 0, nullptr, "\r\n*** Warning ***\r\nToo many values in command line!\r\n",
         "\r\n*** Warning ***\r\nFor mange verdier i kommandolinjen!\r\n"},
        {2004, 0, 0, &name, "\r\n*** Warning ***\r\n'MY NAME' is a reserved alias!\r\n",
         "\r\n*** Warning ***\r\n'MY NAME' er et reservert navn og kan ikke godtas!\r\n"},
        {2011, 7, 0, nullptr, "\r\n*** Warning ***\r\nReplacing existing reference line number! 7!\r\n",
         "\r\n*** Warning ***\r\nErstatter eksisterende referenselinje nummer 7!\r\n"},
        {2013, 2, 0, nullptr, "\r\n*** Warning ***\r\nReplacing existing load case number! 2!\r\n",
         "\r\n*** Warning ***\r\nErstatter eksisterende lasttilfelle nummer 2!\r\n"},
        {2024, 9, 0, nullptr, "\r\n*** Warning ***\r\nReplacing existing shear reinforcement number 9\r\n",
         "\r\n*** Warning ***\r\nErstatter eksisterende skjærarmering nummer 9\r\n"},
        {2027, 12, 0, nullptr, "\r\n*** Warning ***\r\nElement number 12 is not defined!\r\n",
         "\r\n*** Warning ***\r\nElement nummer 12 er ikke definert!\r\n"},
        {2200, 0, 0, nullptr, "\r\n*** Warning ***\r\nStep value larger than interval!\r\n",
         "\r\n*** Warning ***\r\nStep verdi større enn interval!\r\n"},
        {2212, 8, 0, nullptr, "\r\n*** Warning ***\r\nMaster node number 8 is not defined!\r\n",
         "\r\n*** Warning ***\r\nMaster node nummer 8 er ikke definert!\r\n"},
        {2214, 3, 0, &lc, "\r\n*** Warning ***\r\nCalculation group no.:  3  wrong loadcase type for this type of analysis!, lc no:  3. is not static.\r\n",
         "\r\n*** Warning ***\r\nCalcGroup nr.:  3  feil type lastilfelle for denne type analyse, lc nr.:  3. is not static.\r\n"},
        {2300, 0, 0, &file, "\r\n*** Warning ***\r\nUnable to open file with name: \"out.lst\"!\r\n",
         "\r\n*** Warning ***\r\nUkjent feil! \"out.lst\"!\r\n"},
        {3006, 0, 0, &value, "\r\n*** Error ***\r\n'1/0' is not a valid value, alias or expression!\r\n",
         "\r\n*** Error ***\r\n'1/0' er ikke et gyldig verdi, alias eller uttrykk!\r\n"},
        {3011, 12, 0, nullptr, "\r\n*** Error ***\r\nNode number 12 is not defined!\r\n",
         "\r\n*** Error ***\r\nNode nummer 12 er ikke definert!\r\n"},
        {3015, 0, 12.5, nullptr, "\r\n*** Error ***\r\nSection number 12.500 on reference line 0 is not defined!\r\n",
         "\r\n*** Error ***\r\nTverrsnitt nummer 12.500 på referanselinje 0 er ikke definert!\r\n"},
        {3023, 4, 2.0, nullptr, "\r\n*** Error ***\r\nDesign section number 2 for element number 4 is not defined!\r\n",
         "\r\n*** Error ***\r\nDesign snitt nummer 2 for element nummer 4 er ikke definert!\r\n"},
        {3049, 6, 0, nullptr, "\r\n*** Error ***\r\nAnalysis number 6 is not defined!\r\n",
         "\r\n*** Error ***\r\nAnalyse nummer 6 er ikke definert!\r\n"},
        {3056, 3, 0, nullptr, "\r\n*** Error ***\r\nMaster node number 3 cannot also be a slave!\r\n",
         "\r\n*** Error ***\r\nMaster node nummer 3 kan ikke være slave i tillegg!\r\n"},
        {3116, 0, 0, nullptr, "\r\n*** Error ***\r\nAnalysis number can't be 0!\r\n",
         "\r\n*** Error ***\r\nAnalyse nummer kan ikke være 0\r\n"},
        {3172, 0, 0, nullptr, "\r\n*** Error ***\r\nNot valid crack calculation option!\r\n",
         "\r\n*** Error ***\r\nUkjent feil!\r\n"},
        {3302, 0, 111112.0, nullptr, "\r\n*** Error ***\r\n111112 is not a valid joint code at node 1!\r\n",
         "\r\n*** Error ***\r\n111112 er ikke en gyldig kode for ledd ved node 1!\r\n"},
        {3305, 7, 0, nullptr, "\r\n*** Error ***\r\n7 is not a valid local axis code!\r\n",
         "\r\n*** Error ***\r\n7 er ikke en gyldig type for lokale akser!\r\n"},
        {3308, 0, 1.5, nullptr, "\r\n*** Error ***\r\nx/l =  1.50 is not a valid value. x/l must be between 0 and 1!\r\n",
         "\r\n*** Error ***\r\nx/l =  1.50 er ikke en gyldig verdi. x/l må være mellom 0 og 1!\r\n"},
        {3320, 9, 0, nullptr, "\r\n*** Error ***\r\nType =  9 is not a valid analysis type!\r\n",
         "\r\n*** Error ***\r\nType =  9 er ikke en gyldig analyse type!\r\n"},
        {3337, 3, -2.5, nullptr, "\r\n*** Error ***\r\n-2.500000 is not a valid value for parameter number 3\r\n",
         "\r\n*** Error ***\r\n-2.500000 er ikke en gyldig verdi for parameter nummer 3\r\n"},
        {3338, 1, 4.0, nullptr, "\r\n*** Error ***\r\n4.000000 is not a valid item type for this delete command! 1\r\n",
         "\r\n*** Error ***\r\n4.000000 er ikke en gyldig objekttype for denne slettekommandoen! 1\r\n"},
        {3367, 0, 0, nullptr, "\r\n*** Error ***\r\nCan not specify specter points for predefined earthquake specters!\r\n",
         "\r\n*** Error ***\r\nUkjent feil!\r\n"},
        {3500, 0, 0, nullptr, "\r\n*** Error ***\r\nWrong sign for step value!\r\n",
         "\r\n*** Error ***\r\nFeil fortegn for stepverdi!\r\n"},
        {3504, 2, 0, nullptr, "\r\n*** Error ***\r\nLoad combination number 2 is already used for an external load combination!\r\n",
         "\r\n*** Error ***\r\nLastkombinasjon nummer 2 er allerede benyttet for en ekstern lastkombinasjon!\r\n"},
        {3511, 0, 150.25, nullptr, "\r\n*** Error ***\r\nNot able to calculate reference line coordinates at station...! 150.250\r\n",
         "\r\n*** Error ***\r\nKlarer ikke å beregne koordinater for referanselinjen ved profilnummer 150.250\r\n"},
        {3515, 11, 0, nullptr, "\r\n*** Error ***\r\nCan not delete node already connected to element number 11!\r\n",
         "\r\n*** Error ***\r\nKan ikke slette en node som allerede er i bruk av element nummer 11!\r\n"},
        {3516, 0, 0, nullptr, "\r\n*** Error ***\r\nENDDO without matching DO!\r\n",
         "\r\n*** Error ***\r\nENDDO mangler korresponderende DO!\r\n"},
        {3700, 0, 0, nullptr, "\r\n*** Error ***\r\nFrame model is not complete!\r\nAnalysis can not be run!\r\n",
         "\r\n*** Error ***\r\nRammemodellen er ikke komplett.\r\nAnalysen kan ikke utføres!\r\n"},
        {3999, 0, 0, nullptr, "\r\n*** Error ***\r\nUnknown error!\r\n", "\r\n*** Error ***\r\nUkjent feil!\r\n"},
        {4500, 0, 0, nullptr, "Unknown error!\r\n", "Ukjent feil!\r\n"},
    };
    for (const Row& row : rows) {
        // Adds the code to any failure message, since the loop would otherwise not show which row
        // failed.
        SCOPED_TRACE(row.code);
        // Needed on each pass, because the previous row leaves the language at 1.
        cmd.SetLanguage(2);
        EXPECT_EQ(cmd.ComposeMessage(row.code, row.n, row.x, row.text), row.english);
        cmd.SetLanguage(1);
        EXPECT_EQ(cmd.ComposeMessage(row.code, row.n, row.x, row.text), row.norwegian);
    }
    // Any other language: empty texts, the head and the values stay.
    cmd.SetLanguage(3);
    // The spaces around 12 come from the composition, not from the language texts, so they remain
    // when the texts are empty.
    EXPECT_EQ(cmd.ComposeMessage(3011, 12, 0, nullptr), "\r\n*** Error ***\r\n 12 \r\n");
}

// GetString returns the raw pieces that messages are built from, so their outer spaces count.
// "Type = " ends in one space and the number brings another, which gives the "Type =  9" expected
// for code 3320.
TEST_F(MessageTest, Texts) {
    cmd.SetLanguage(2);
    EXPECT_EQ(cmd.GetString(1343), "Not valid crack calculation option!");
    EXPECT_EQ(cmd.GetString(1401), "Type = ");
    EXPECT_EQ(cmd.GetString(1052), " wrong loadcase type for this type of analysis!, lc no: ");
    // A number without a text falls back to the unknown-error text of the current language.
    EXPECT_EQ(cmd.GetString(9999), "Unknown error!");
    cmd.SetLanguage(1);
    EXPECT_EQ(cmd.GetString(1343), "Ukjent feil!");
    EXPECT_EQ(cmd.GetString(9999), "Ukjent feil!");
    // A language other than 1 and 2 yields an empty text; it does not fall back to one of those
    // two.
    cmd.SetLanguage(0);
    EXPECT_EQ(cmd.GetString(1000), "");
}

TEST_F(MessageTest, ReportGoesToCollectionWithItsLine) {
    std::string collection;
    std::string line = "NODEX 12, 0, 0\r\n";
    cmd.Command(line, &collection, 0, 0);  // an unknown keyword: one warning for the line
    // Drops the keyword warning so the comparison below sees only the message under test; the line
    // itself stays current.
    collection.clear();
    // Compared as a difference, so the check does not depend on what the line above has already
    // counted.
    const int errors = cmd.GetErrCount();
    // The second argument asks for a box: 0 here, so the message goes to the collection only.
    cmd.Message(3011, 0, 12, 0.0, nullptr);
    EXPECT_EQ(cmd.GetErrCount(), errors + 1);
    // The collection gets the line as it was given, with its own line end and no quotes; a box
    // shows it differently.
    EXPECT_EQ(collection, "\r\n*** Error ***\r\nNode number 12 is not defined!\r\nNODEX 12, 0, 0\r\n");
    EXPECT_TRUE(boxes.empty());
}

// Six errors ask for a box and five get one. The fifth, for i = 4, carries the closing note, and
// the sixth, for i = 5, reaches only the collection and the count.
TEST_F(MessageTest, BoxesUpToTheLimitAndClosingNote) {
    std::string collection;
    SetLine("", &collection);
    // Starts the tally that the limit is measured against from zero, whatever the probe line did.
    cmd.ResetErrCount();
    for (int i = 0; i < 6; ++i) cmd.Message(3011, 1, i, 0.0, nullptr);
    // ASSERT rather than EXPECT, because the checks below index up to boxes[4].
    ASSERT_EQ(boxes.size(), 5u);
    const std::string closing =
        "\r\n\r\nFlere feilmeldinger vil ikke bli vist!\r\nSe errorfil for etterfølgende feilmeldinger!\r\n";
    // In a box the current line stands in single quotes without its line end, followed by an empty
    // line.
    EXPECT_EQ(boxes[0].first, "\r\n*** Error ***\r\nNode number 0 is not defined!\r\n'! probe'\r\n\r\n");
    // The mask keeps only the icon bits of the style, so the button choice does not affect the
    // comparison.
    EXPECT_EQ(boxes[0].second & 0xF0u, static_cast<unsigned>(vx::MB_ICONERROR));
    EXPECT_EQ(boxes[4].first.substr(boxes[4].first.size() - closing.size()), closing);
    EXPECT_EQ(boxes[3].first.find("Flere"), std::string::npos);
    EXPECT_EQ(cmd.GetErrCount(), 6);
    // Every message reached the collection.
    size_t count = 0;
    // The increment of `p` moves past the start of the last hit; without it find would return the
    // same position forever.
    for (size_t p = 0; (p = collection.find("*** Error ***", p)) != std::string::npos; ++p) ++count;
    EXPECT_EQ(count, 6u);
}

// The limit counts messages reported, not boxes shown. Four silent warnings take four of the five
// places, so the first error to ask for a box is already the fifth and carries the closing note.
TEST_F(MessageTest, WarningsWithoutBoxesUseUpTheLimit) {
    SetLine("", nullptr);
    cmd.ResetErrCount();
    for (int i = 0; i < 4; ++i) cmd.Message(2027, 0, i, 0.0, nullptr);
    cmd.Message(3011, 1, 1, 0.0, nullptr);
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_NE(boxes[0].first.find("Flere feilmeldinger"), std::string::npos);
    // The sixth message gets no box although it asks for one, but it is still counted.
    cmd.Message(1103, 1, 1, 0.0, nullptr);
    EXPECT_EQ(boxes.size(), 1u);
    // Warnings and notes share this count: four of 2027 and one of 1103 make 5. The 3011 goes to
    // the error count.
    EXPECT_EQ(cmd.GetNoteCount(), 5);
}

// Three messages stay below the limit, so each one shows its box and the icons can be compared by
// position.
TEST_F(MessageTest, IconFollowsTheKind) {
    SetLine("", nullptr);
    cmd.ResetErrCount();
    cmd.Message(1103, 1, 1, 0.0, nullptr);
    cmd.Message(2027, 1, 1, 0.0, nullptr);
    cmd.Message(4500, 1, 1, 0.0, nullptr);
    ASSERT_EQ(boxes.size(), 3u);
    EXPECT_EQ(boxes[0].second & 0xF0u, static_cast<unsigned>(vx::MB_ICONINFORMATION));
    EXPECT_EQ(boxes[1].second & 0xF0u, static_cast<unsigned>(vx::MB_ICONWARNING));
    EXPECT_EQ(boxes[2].second & 0xF0u, static_cast<unsigned>(vx::MB_ICONERROR));
    // The note and the warning make 2. Code 4500 shows the error icon but adds to neither count.
    EXPECT_EQ(cmd.GetNoteCount() + cmd.GetErrCount(), 2);  // 4500 is not counted
}

}  // namespace
