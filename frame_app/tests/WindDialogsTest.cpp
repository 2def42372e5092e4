// The wind dialogs driven headless by control id: the municipality table against its stated
// properties; the basic-wind-speed dialog with its four factor dialogs (run through modal scripts
// from their "...details" buttons), alone and from the dynamic-load page's "..details"; the wind
// spectra dialog from the model window's command over a project vexa-batch saved, with the
// listing window answered by the test module of the dialog library, and the edited project read
// back by vexa-batch.
#include <gtest/gtest.h>

#include <dlfcn.h>
#include <unistd.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <functional>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "frame_app/FrameApp.h"
#include "frame_app/model_window/FrameInput.h"
#include "frame_app/sheets/DynLoadPage.h"
#include "frame_app/sheets/LoadPropSheet.h"
#include "frame_app/sheets/WindDetails.h"
#include "frame_app/sheets/WindFactors.h"
#include "frame_app/sheets/WindMunicipalities.h"
#include "frame_app/sheets/WindSpectraDlg.h"
#include "frame_app/shell/FrameResources.h"
#include "frame_app/shell/VexaFrameDoc.h"
#include "frame_app/shell/VexaFrameView.h"
#include "model/Structure.h"
#include "model/WindSpectra.h"
#include "platform/TextFile.h"
#include "platform/ui/Dialog.h"
#include "platform/ui/DlgLibrary.h"
#include "tests/support/BatchRun.h"
#include "tests/support/TestPaths.h"

using namespace vx;
namespace fs = std::filesystem;

namespace {

// The start value is NaN, which equals nothing, itself included: if the text does not read and
// ReadDouble leaves v alone, an EXPECT_EQ or EXPECT_NEAR on the result fails instead of passing on
// a stray 0. The cast is unchecked, so w must really be a dialog or a page derived from CDialog.
double FieldValue(const CWnd& w, int id) {
    double v = std::nan("");
    ReadDouble(static_cast<const CDialog&>(w).GetDlgItemText(id), v);
    return v;
}

// The row of the municipality table with that number (the first of two).
int RowOf(const std::string& number) {
    // The counter also moves on for a row that does not read, so the result stays the row's place
    // in the table. The tests pass it to SelectItem, which relies on the municipality list showing
    // the rows in table order. A number not found gives -1.
    int row = 0;
    for (const char* text : WindMunicipalityRows()) {
        WindMunicipality m;
        if (ReadWindMunicipality(text, m) && m.number == number) return row;
        ++row;
    }
    return -1;
}

// The message boxes collected, each answered OK.
class Boxes {
public:
    Boxes() {
        // The handler holds this object's address, so the object must stay in place until its
        // destructor puts the former handler back.
        m_old = SetMessageBoxHandler([this](const std::string& text, const std::string&, unsigned) {
            texts.push_back(text);
            return IDOK;
        });
    }
    ~Boxes() { SetMessageBoxHandler(m_old); }
    std::vector<std::string> texts;

private:
    MessageBoxHandler m_old;
};

// Makes IsModalLoopEnded callable from a test, so that a script can ask between two clicks whether
// the first one ended the dialog.
class WindDetailsProbe : public CWindDetails {
public:
    using CWindDetails::CWindDetails;
    using CWnd::IsModalLoopEnded;
};

}  // namespace

// ==== The municipality table

TEST(WindMunicipalities, KeepTheirStatedCountsRangesAndSpeeds) {
    // What is expected of one county: its name as the table spells it, its number of rows, the
    // bounds of its municipality numbers, and the exact set of speeds that occur in it.
    struct County {
        const char* word;
        int rows, first, last;
        std::set<int> speeds;
    };
    // The order matters: the walk below expects each county as one unbroken run of rows, in this
    // sequence. The row counts add up to the 436 asserted further down.
    const County counties[] = {
        {"Østfold", 19, 101, 211, {22, 24, 26}},
        {"Akershus", 21, 213, 239, {22}},
        {"Oslo", 1, 301, 301, {22}},
        {"Hedmark", 22, 401, 441, {22, 24}},
        {"Oppland", 26, 501, 545, {22, 24}},
        {"Buskerud", 22, 602, 633, {22, 24}},
        {"Vetfold", 15, 702, 728, {22, 23, 24, 25, 26}},
        {"Telemark", 18, 805, 834, {22, 23, 24}},
        {"Aust-Agder", 15, 901, 941, {24, 26}},
        {"Vest-Agder", 15, 1001, 1046, {24, 26, 28}},
        {"Rogaland", 26, 1101, 1154, {24, 26, 27, 28, 30, 32}},
        {"Hordaland", 34, 1201, 1266, {24, 26, 28, 30}},
        {"Sogn_og_Fjordane", 26, 1401, 1449, {24, 26, 28, 29, 30, 31, 32}},
        {"Møre_og_Romsdal", 38, 1502, 1573, {26, 28, 30, 31, 32}},
        {"Sør-Trøndelag", 25, 1601, 1665, {26, 28, 30, 31, 32}},
        {"Nord-Trøndelag", 24, 1702, 1755, {24, 26, 30, 32}},
        {"Nordland", 45, 1804, 1874, {26, 28, 30, 31, 32}},
        {"Troms", 25, 1901, 1943, {24, 26, 28, 30}},
        {"Finnmark", 19, 2001, 2030, {24, 28, 30, 31, 32}},
    };
    std::vector<WindMunicipality> rows;
    for (const char* text : WindMunicipalityRows()) {
        WindMunicipality m;
        ASSERT_TRUE(ReadWindMunicipality(text, m)) << text;
        rows.push_back(m);
    }
    ASSERT_EQ(rows.size(), 436u);

    std::map<std::string, int> numbers;
    std::map<int, int> speeds;
    // Runs on from county to county and is not reset. A county out of place matches no row at its
    // turn, so its count is 0 and the index stops there, short of rows.size(); the check after the
    // loop then names the county it stopped at.
    size_t at = 0;
    for (const County& c : counties) {
        SCOPED_TRACE(c.word);
        std::set<int> seen;
        int count = 0;
        for (; at < rows.size() && rows[at].county == c.word; ++at, ++count) {
            const WindMunicipality& m = rows[at];
            SCOPED_TRACE(m.number + " " + m.name);
            ASSERT_EQ(m.number.size(), 4u);
            // The number has leading zeros and stoi reads it as decimal, so "0101" becomes 101 and
            // can be held against the bounds of its county.
            const int no = std::stoi(m.number);
            EXPECT_GE(no, c.first);
            EXPECT_LE(no, c.last);
            if (at > 0) {
                // Comparing the strings is the same as comparing the numbers here, because each
                // has been checked to be four characters long with leading zeros.
                EXPECT_LE(rows[at - 1].number, m.number);
            }  // ascending, repeats allowed
            // A whole speed, never 0: the level factor divides by it.
            EXPECT_EQ(m.speed, std::floor(m.speed));
            EXPECT_GT(m.speed, 0.0);
            EXPECT_EQ(m.name.find(' '), std::string::npos);
            seen.insert(static_cast<int>(m.speed));
            // The cast loses nothing for a speed that passed the whole-number check above.
            ++speeds[static_cast<int>(m.speed)];
            ++numbers[m.number];
        }
        EXPECT_EQ(count, c.rows);
        EXPECT_EQ(seen, c.speeds);
    }
    EXPECT_EQ(at, rows.size()) << "a county out of order: " << (at < rows.size() ? rows[at].county : "");
    // The tally over the whole table, which also adds up to 436. It catches a wrong speed that the
    // set of its county would still allow, such as a 24 turned into 22 in Hedmark.
    const std::map<int, int> wantSpeeds = {{22, 100}, {23, 8}, {24, 78}, {25, 1},  {26, 107}, {27, 2},
                                           {28, 50},  {29, 1}, {30, 50}, {31, 13}, {32, 26}};
    EXPECT_EQ(speeds, wantSpeeds);
    std::map<std::string, int> twice;
    for (const auto& [no, n] : numbers)
        if (n > 1) twice[no] = n;
    // Exactly two numbers occur twice, so the 436 rows hold 434 different numbers. For these two
    // RowOf can reach the first row only.
    EXPECT_EQ(twice, (std::map<std::string, int>{{"0616", 2}, {"1827", 2}}));

    struct Telling {
        const char* number;
        const char* name;
        double speed;
        const char* county;
    };
    // Single rows checked in full, because the counts and sets above would not notice two names or
    // two speeds exchanged within one county.
    for (const Telling& t :
         {Telling{"0101", "Halden", 24, "Østfold"}, Telling{"0301", "Oslo", 22, "Oslo"},
          Telling{"1103", "Stavanger", 26, "Rogaland"}, Telling{"1151", "Utsira", 32, "Rogaland"},
          Telling{"1201", "Bergen", 26, "Hordaland"}, Telling{"1601", "Trondheim", 26, "Sør-Trøndelag"},
          Telling{"1902", "Tromsø", 28, "Troms"}, Telling{"2030", "Sør-Varanger", 30, "Finnmark"}}) {
        const int row = RowOf(t.number);
        ASSERT_GE(row, 0) << t.number;
        const WindMunicipality& m = rows[static_cast<size_t>(row)];
        EXPECT_EQ(m.name, t.name);
        EXPECT_EQ(m.speed, t.speed);
        EXPECT_EQ(m.county, t.county);
    }
    // The table's first and last rows; with 436 rows the last index is 435.
    EXPECT_EQ(RowOf("0101"), 0);
    EXPECT_EQ(RowOf("2030"), 435);
    // Widths count characters: "Østfold" is padded to 15 characters, not 15 bytes.
    EXPECT_EQ(WindMunicipalityListText(rows[0]), "0101 Halden          24 Østfold        ");
}

// ==== The basic-wind-speed dialog and its factors

class WindDetailsDialog : public ::testing::Test {
protected:
    // Held as a member, so the resources stay in place for the whole test body, in which the
    // dialogs are made and run.
    CResourceGuard resources{FrameResources()};
    Boxes boxes;
    // Scripts wait in a shared queue and capture locals of the test by reference. One left over
    // from a test that ended early would answer a dialog of a later test with references to
    // variables that are gone.
    void TearDown() override { ClearModalScripts(); }
};

// The speed is 0 until the dialog has run. OK then computes it from the chosen row and the
// factors, and as the factors multiply out to 1 on opening, Halden's 24 comes out unchanged.
TEST_F(WindDetailsDialog, OpensOnHaldenAndOkGivesItsSpeed) {
    CWindDetails dlg(nullptr);
    EXPECT_EQ(dlg.GetBasicWindSpeed(), 0.0);
    std::string first;
    // DoModal returns only when the dialog has closed, so the steps are queued beforehand and run
    // inside it. What they note in locals can be checked afterwards.
    PushModalScript([&](CWnd& w) {
        first = static_cast<CDialog&>(w).GetControl<CComboBox>(CWindDetails::kIdMunicipality)->GetText(0);
        // A typed basic wind speed is replaced by the computed one.
        EXPECT_TRUE(w.Type(CWindDetails::kIdBasicSpeed, "99"));
        EXPECT_TRUE(w.Click(IDOK));
    });
    EXPECT_EQ(dlg.DoModal(), IDOK);
    EXPECT_EQ(first, "0101 Halden          24 Østfold        ");
    EXPECT_DOUBLE_EQ(dlg.GetBasicWindSpeed(), 24.0);
}

// The factor is 1 + (30/v - 1) x (H - H0)/(Htop - H0) for a reference speed v below 30, held at 1
// up to H0 and at its full value from Htop on. Region 0 has H0 = 900 and Htop = 1500, so Halden at
// 1200 m gives 1 + 0.25 x 0.5 = 1.125.
TEST_F(WindDetailsDialog, LevelFactorFollowsRegionHeightAndReferenceSpeed) {
    const struct {
        const char* number;
        int region;
        const char* height;
        double factor;
    } cases[] = {
        {"1151", 0, "1200", 1.0},                               // Utsira, 32 m/s: no increase at or above 30 m/s
        {"0101", 0, "1200", 1.125},                             // 1 + (30/24 - 1) x 300/600
        {"0101", 0, "1500", 1.25},  {"0101", 0, "2500", 1.25},  // no further increase above Htop
        {"0101", 0, "900", 1.0},                                // exactly H0
        {"0101", 1, "1000", 1.125},                             // 1 + 0.25 x 300/600 under 700/1300
        {"0101", 2, "700", 1.125},                              // 1 + 0.25 x 300/600 under 400/1000
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.number) + " at " + c.height);
        CWindDetails dlg(nullptr);
        double shown = 0.0, taken = 0.0, vbBefore = 0.0;
        // Scripts are used up in the order they were pushed. This one drives the outer dialog; its
        // click on the level button opens the factor dialog, which takes the script pushed second.
        // Swapping the two pushes would send each set of steps to the wrong dialog.
        PushModalScript([&](CWnd& w) {
            EXPECT_TRUE(w.SelectItem(CWindDetails::kIdMunicipality, RowOf(c.number)));
            // Read after the row is chosen and before the factor dialog opens, so it is the speed
            // without a level factor and the base for the product checked after "Apply !!".
            vbBefore = FieldValue(w, CWindDetails::kIdBasicSpeed);
            EXPECT_TRUE(w.Click(CWindDetails::kIdLevelDetails));
            // Click comes back only after the factor dialog has closed, so the field already shows
            // the factor handed over.
            taken = FieldValue(w, CWindDetails::kIdLevel);
            // Closing a factor dialog leaves vb alone until the next "Apply !!".
            EXPECT_EQ(FieldValue(w, CWindDetails::kIdBasicSpeed), vbBefore);
            EXPECT_TRUE(w.Click(CWindDetails::kIdApply));
            EXPECT_NEAR(FieldValue(w, CWindDetails::kIdBasicSpeed), vbBefore * c.factor, 1e-9);
            EXPECT_TRUE(w.Click(IDCANCEL));
        });
        PushModalScript([&](CWnd& w) {
            EXPECT_EQ(FieldValue(w, CWindLevelFactor::kIdHeight), 10.0);
            EXPECT_TRUE(w.SelectItem(CWindLevelFactor::kIdRegion, c.region));
            EXPECT_TRUE(w.Type(CWindLevelFactor::kIdHeight, c.height));
            // Read before OK: the factor follows the region and the height as they are entered,
            // with no button to press.
            shown = FieldValue(w, CWindLevelFactor::kIdFactor);
            EXPECT_TRUE(w.Click(IDOK));
        });
        dlg.DoModal();
        EXPECT_NEAR(shown, c.factor, 1e-12);
        EXPECT_NEAR(taken, c.factor, 1e-12);
    }
}

TEST_F(WindDetailsDialog, ProbabilityFactorTakesOnlyWhatItComputed) {
    // The closed form against hand values: p = 0.02 is the reference; 100 years above 1, 2 below.
    EXPECT_DOUBLE_EQ(CWindProbFactor::Factor(0.02), 1.0);
    // The tolerance is half a unit in the fourth decimal, as far as the hand value goes.
    EXPECT_NEAR(CWindProbFactor::Factor(0.01), 1.0385, 5e-5);
    EXPECT_LT(CWindProbFactor::Factor(0.5), 1.0);

    // The steps of one case run in a fixed order: choose the row, type the probability, type the
    // factor, press OK. The value taken is what the outer dialog's field shows afterwards, and
    // messages is the number of boxes over the whole case.
    const struct {
        int row;            // -1: none chosen
        const char* typed;  // into p, or null
        const char* factorTyped;
        double taken;
        size_t messages;
    } cases[] = {
        {0, nullptr, nullptr, CWindProbFactor::Factor(0.01), 0},  // "100 years"
        {-1, "0.02", nullptr, 1.0, 0},
        {2, "0.6", nullptr, CWindProbFactor::Factor(0.1), 1},  // above 0.5: said, and kept
        {3, nullptr, "1.7", CWindProbFactor::Factor(0.5), 0},  // a typed factor is not taken
        {-1, "0.000001", nullptr, 1.0, 0},                     // below 0.00001: nothing computed
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.row);
        // The collector lives as long as the test, so it is emptied for each case; otherwise the
        // box of the 0.6 case would be counted again in the cases after it.
        boxes.texts.clear();
        CWindDetails dlg(nullptr);
        double taken = 0.0;
        PushModalScript([&](CWnd& w) {
            EXPECT_TRUE(w.Click(CWindDetails::kIdProbDetails));
            taken = FieldValue(w, CWindDetails::kIdProb);
            EXPECT_TRUE(w.Click(IDCANCEL));
        });
        PushModalScript([&](CWnd& w) {
            // The dialog opens on row 1 with p = 0.02, the reference at which the factor is 1. The
            // cases that choose no row start from there, which is why the unreadably small
            // probability still leaves 1.0.
            EXPECT_EQ(static_cast<CDialog&>(w).GetControl<CListBox>(CWindProbFactor::kIdPeriod)->GetCurSel(), 1);
            EXPECT_EQ(FieldValue(w, CWindProbFactor::kIdProbability), 0.02);
            // For the 0.6 case the row comes first and gives the factor for p = 0.1. The refused
            // entry must leave that factor standing, not fall back to 1.
            if (c.row >= 0) {
                EXPECT_TRUE(w.SelectItem(CWindProbFactor::kIdPeriod, c.row));
            }
            if (c.typed) {
                EXPECT_TRUE(w.Type(CWindProbFactor::kIdProbability, c.typed));
            }
            if (c.factorTyped) {
                EXPECT_TRUE(w.Type(CWindProbFactor::kIdFactor, c.factorTyped));
            }
            EXPECT_TRUE(w.Click(IDOK));
        });
        dlg.DoModal();
        EXPECT_NEAR(taken, c.taken, 1e-12);
        // The count is exact, so the message for a probability that is too large may appear once,
        // not once for the typing and again for OK.
        ASSERT_EQ(boxes.texts.size(), c.messages);
        if (c.messages) {
            EXPECT_EQ(boxes.texts[0], CWindProbFactor::kTooLarge);
        }
    }
}

TEST_F(WindDetailsDialog, SeasonAndDirectionTakeTheirRowsOrWhatIsTyped) {
    // The first argument is the region's row, the second the direction counted clockwise from N =
    // 0 in steps of 45 degrees, which makes SE 3 and SW 5.
    EXPECT_EQ(CWindDirectionFactor::TableFactor(7, 5), 0.9);  // "Hordaland, ytre", SW
    EXPECT_EQ(CWindDirectionFactor::TableFactor(9, 3), 0.6);  // "Rogaland, ytre", SE
    EXPECT_EQ(CWindDirectionFactor::TableFactor(24, 0), 1.0);
    CWindDetails dlg(nullptr);
    // Two readings of the basic speed: one after the season factor was taken but not applied, one
    // after a new municipality was chosen.
    std::vector<double> vb;
    std::string region;
    // Four scripts are queued for this run: the outer dialog, the season dialog, and the direction
    // dialog twice, first closed with OK and then with Cancel. The clicks here must open them in
    // that order.
    PushModalScript([&](CWnd& w) {
        EXPECT_TRUE(w.Click(CWindDetails::kIdYearDetails));
        EXPECT_EQ(FieldValue(w, CWindDetails::kIdYear), 0.6);
        vb.push_back(FieldValue(w, CWindDetails::kIdBasicSpeed));  // still 24
        EXPECT_TRUE(w.Click(CWindDetails::kIdDirectionDetails));
        // The typed 0.85 wins over the 0.6 that the table gives for the chosen region and
        // direction, unlike the probability dialog, where a typed factor is ignored.
        EXPECT_EQ(FieldValue(w, CWindDetails::kIdDirection), 0.85);
        // Cancel in a factor dialog changes nothing.
        EXPECT_TRUE(w.Click(CWindDetails::kIdDirectionDetails));
        EXPECT_EQ(FieldValue(w, CWindDetails::kIdDirection), 0.85);
        // A row choice computes with the factors as they stand.
        EXPECT_TRUE(w.SelectItem(CWindDetails::kIdMunicipality, RowOf("1201")));
        vb.push_back(FieldValue(w, CWindDetails::kIdBasicSpeed));
        EXPECT_TRUE(w.Click(IDOK));
    });
    PushModalScript([&](CWnd& w) {
        EXPECT_EQ(FieldValue(w, CWindYearFactor::kIdFactor), 1.0);
        EXPECT_TRUE(w.SelectItem(CWindYearFactor::kIdPeriod, 1));  // "May - August"
        EXPECT_TRUE(w.Click(IDOK));
    });
    PushModalScript([&](CWnd& w) {
        EXPECT_EQ(FieldValue(w, CWindDirectionFactor::kIdFactor), 1.0);  // region 0, N
        EXPECT_TRUE(w.SelectItem(CWindDirectionFactor::kIdRegion, 9));
        EXPECT_TRUE(w.SelectItem(CWindDirectionFactor::kIdDirection, 3));
        EXPECT_EQ(FieldValue(w, CWindDirectionFactor::kIdFactor), 0.6);
        // The text of row 9 is kept to show that the row in the list and the region index given to
        // TableFactor mean the same region.
        region = static_cast<CDialog&>(w).GetControl<CListBox>(CWindDirectionFactor::kIdRegion)->GetText(9);
        // A typed factor counts.
        EXPECT_TRUE(w.Type(CWindDirectionFactor::kIdFactor, "0.85"));
        EXPECT_TRUE(w.Click(IDOK));
    });
    PushModalScript([&](CWnd& w) {
        // Another region is chosen first, so that Cancel has a change to drop; without it the
        // unchanged 0.85 would prove nothing.
        EXPECT_TRUE(w.SelectItem(CWindDirectionFactor::kIdRegion, 3));
        EXPECT_TRUE(w.Click(IDCANCEL));
    });
    EXPECT_EQ(dlg.DoModal(), IDOK);
    EXPECT_EQ(region, "Rogaland, ytre");
    ASSERT_EQ(vb.size(), 2u);
    EXPECT_EQ(vb[0], 24.0);
    // Choosing Bergen multiplies its 26 by both factors taken so far: 26 x 0.6 x 0.85 = 13.26. OK
    // then computes the same value again.
    EXPECT_NEAR(vb[1], 26.0 * 0.6 * 0.85, 1e-12);
    EXPECT_NEAR(dlg.GetBasicWindSpeed(), 26.0 * 0.6 * 0.85, 1e-12);
}

TEST_F(WindDetailsDialog, AFieldThatDoesNotReadKeepsItOpen) {
    WindDetailsProbe dlg(nullptr);
    bool open = false;
    PushModalScript([&](CWnd& w) {
        EXPECT_TRUE(w.Type(CWindDetails::kIdYear, "x"));
        EXPECT_TRUE(w.Click(IDOK));
        // Has to be asked between the two clicks: once the second OK has ended the loop, nothing
        // shows any more that the first one did not.
        open = !dlg.IsModalLoopEnded();
        EXPECT_TRUE(w.Type(CWindDetails::kIdYear, "1"));
        EXPECT_TRUE(w.Click(IDOK));
    });
    EXPECT_EQ(dlg.DoModal(), IDOK);
    EXPECT_TRUE(open);
    // One box in all: the refused OK asks for a number, and the accepted one says nothing.
    ASSERT_EQ(boxes.texts.size(), 1u);
    EXPECT_EQ(boxes.texts[0], kPromptNumber);
}

// ==== From the model window: the dynamic-load page and the wind spectra

using LastListingFn = const char* (*)();

class WindWindows : public ::testing::Test {
protected:
    // Builds the state the window tests share: a project file made by vexa-batch, the application
    // with the test dialog library in place of its own, and the model window open on that project.
    // Each step needs the one before it.
    void SetUp() override {
        // The process id keeps test processes running at the same time out of each other's
        // directory. What an earlier process with the same id may have left is removed first.
        m_dir = fs::temp_directory_path() / ("vexa-wind-dialogs-" + std::to_string(getpid()));
        fs::remove_all(m_dir);
        fs::create_directories(m_dir);
        // The batch run works in the test directory, so the relative name beam.vmd ends up where
        // Path() looks for it.
        const auto batch =
            test::RunBatch({"--save", "beam.vmd", VEXA_TEST_DATA + "/../../examples/simple-beam-solve.inp"}, m_dir);
        ASSERT_EQ(batch.exitCode, 0) << batch.out << batch.err;
        // Installed before the application starts, so that a box during start-up is answered too
        // and cannot hold up the test. What was collected by then is dropped at the end of SetUp,
        // leaving the tests with their own messages.
        m_oldBoxes = SetMessageBoxHandler([this](const std::string& text, const std::string&, unsigned) {
            texts.push_back(text);
            return IDOK;
        });
        ASSERT_TRUE(app.InitInstance());
        // The library in use after InitInstance is let go before the test module is loaded in its
        // place.
        app.GetDlgLibrary().Free();
        ASSERT_TRUE(app.GetDlgLibrary().Load(VEXA_FRAME_STUB_DLG_DIR));
        // Opening a module that is already loaded yields the same copy with the same data, so the
        // function looked up here reports the listing that the application passed to it. The
        // handle also keeps the module loaded when a test frees the library.
        m_stub = dlopen((VEXA_FRAME_STUB_DLG_DIR + "/libIVexaDlg44.so").c_str(), RTLD_NOW);
        ASSERT_NE(m_stub, nullptr);
        m_lastListing = reinterpret_cast<LastListingFn>(dlsym(m_stub, "VexaTestLastListing"));
        ASSERT_NE(m_lastListing, nullptr);
        doc = dynamic_cast<CVexaFrameDoc*>(app.OpenDocumentFile(Path("beam.vmd")));
        ASSERT_NE(doc, nullptr);
        auto* view = dynamic_cast<CVexaFrameView*>(doc->GetViews().front());
        // The model window comes from the menu command, as for a user, and the messages must be
        // pumped before the view is asked for it.
        ASSERT_TRUE(app.GetMainFrame()->ChooseMenuItem(ID_ANALYSIS_FRAME));
        PumpMessages();
        wnd = view->GetModelWindow();
        ASSERT_NE(wnd, nullptr);
        texts.clear();
    }
    // Googletest runs TearDown after a failed SetUp as well, hence the checks on wnd, doc and
    // m_stub.
    void TearDown() override {
        ClearModalScripts();
        if (wnd && wnd->IsWindow()) {
            // The modified flag is cleared before the window closes and again before the exit, so
            // that neither step meets a project marked as changed.
            doc->SetModifiedFlag(false);
            wnd->CloseModelWindow();
        }
        if (doc) doc->SetModifiedFlag(false);
        // The exit command is given first, then Run works off the messages and ExitInstance ends
        // the application. The message handler and the test module stay until that is done, since
        // both may still be used on the way out.
        app.GetMainFrame()->ChooseMenuItem(ID_APP_EXIT);
        app.Run();
        app.ExitInstance();
        SetMessageBoxHandler(m_oldBoxes);
        if (m_stub) dlclose(m_stub);
        fs::remove_all(m_dir);
    }
    std::string Path(const std::string& name) const { return (m_dir / name).string(); }
    CStructure& Project() { return *doc->GetStructure(); }
    std::string LastListing() { return m_lastListing(); }
    // The rows of the spectra list of the dialog shown.
    static std::vector<std::string> Rows(CWnd& w) {
        std::vector<std::string> rows;
        auto* list = static_cast<CDialog&>(w).GetControl<CComboBox>(CWindSpectraDlg::kIdList);
        // Without such a list in the dialog the result is empty, so a comparison fails with a
        // readable difference instead of a crash.
        for (int i = 0; list && i < list->GetCount(); ++i) rows.push_back(list->GetText(i));
        return rows;
    }
    // The spectra dialog through the model window's command, driven by `steps`.
    bool RunSpectraDialog(std::function<void(CWnd&)> steps) {
        // The command runs the dialog modally, so the steps have finished when ChooseMenuItem
        // returns, and locals they capture by reference are filled by then. The result only tells
        // whether the command was carried out.
        PushModalScript(std::move(steps));
        const bool done = wnd->ChooseMenuItem(ID_MW_WIND_SPECTRA);
        PumpMessages();
        return done;
    }

    CVexaFrameApp app;
    // Both pointers refer to objects the fixture does not delete; TearDown closes them through the
    // window and the application.
    CVexaFrameDoc* doc = nullptr;
    CFrameInput* wnd = nullptr;
    std::vector<std::string> texts;

private:
    fs::path m_dir;
    MessageBoxHandler m_oldBoxes;
    void* m_stub = nullptr;
    LastListingFn m_lastListing = nullptr;

protected:
    const fs::path& Dir() const { return m_dir; }
};

namespace {

// Bergen, "Hordaland, ytre" from SW, region 0 at 1000 m, 100 years:
// 26 x 0.9 x (1 + (30/26 - 1) x 100/600) x 1.03849 = 24.923 m/s.
void BergenSequence(CWnd& details, double* applied) {
    // Called from inside the running script of the details dialog. The three scripts are pushed in
    // the order in which the buttons are clicked below: direction, level, probability. Changing
    // one order means changing the other.
    PushModalScript([](CWnd& w) {
        EXPECT_TRUE(w.SelectItem(CWindDirectionFactor::kIdRegion, 7));
        EXPECT_TRUE(w.SelectItem(CWindDirectionFactor::kIdDirection, 5));
        EXPECT_TRUE(w.Click(IDOK));
    });
    PushModalScript([](CWnd& w) {
        EXPECT_TRUE(w.Type(CWindLevelFactor::kIdHeight, "1000"));
        // Region 0 starts at 900 m, so 1000 m gives 1 + (30/26 - 1) x 100/600 = 1.025641. With the
        // direction factor this makes 26 x 0.9 x 1.025641 = 24.0 before the probability factor.
        EXPECT_NEAR(FieldValue(w, CWindLevelFactor::kIdFactor), 1.025641, 5e-7);
        EXPECT_TRUE(w.Click(IDOK));
    });
    PushModalScript([](CWnd& w) {
        EXPECT_TRUE(w.SelectItem(CWindProbFactor::kIdPeriod, 0));
        EXPECT_TRUE(w.Click(IDOK));
    });
    // The municipality has to be chosen before the level dialog opens, because the level factor
    // depends on the reference speed, here 26.
    EXPECT_TRUE(details.SelectItem(CWindDetails::kIdMunicipality, RowOf("1201")));
    EXPECT_TRUE(details.Click(CWindDetails::kIdDirectionDetails));
    EXPECT_TRUE(details.Click(CWindDetails::kIdLevelDetails));
    EXPECT_TRUE(details.Click(CWindDetails::kIdProbDetails));
    // The factor dialogs only fill their fields; without this click the basic speed would not yet
    // contain them.
    EXPECT_TRUE(details.Click(CWindDetails::kIdApply));
    *applied = FieldValue(details, CWindDetails::kIdBasicSpeed);
}

}  // namespace

TEST_F(WindWindows, DynamicLoadPageTakesTheBasicWindSpeedAfterOkAndAfterCancel) {
    // The dynamic-load page on its tab of the load sheet.
    ASSERT_TRUE(wnd->ChooseMenuItem(ID_MW_LOAD_DATA));
    PumpMessages();
    auto* frame = dynamic_cast<CLoadPropFrame*>(wnd->GetInputSheet(ID_MW_LOAD_DATA));
    ASSERT_NE(frame, nullptr);
    // Tabs are counted from 0, so this is the fifth one. The same index activates the page and
    // fetches it.
    constexpr int kDynLoadTab = 4;
    frame->GetLoadSheet()->SetActivePage(kDynLoadTab);
    auto* dyn = dynamic_cast<CDynLoadPrP*>(frame->GetLoadSheet()->GetInputPage(kDynLoadTab));
    ASSERT_NE(dyn, nullptr);
    ASSERT_TRUE(dyn->GetDlgItem(CDynLoadPrP::kIdDetails)->IsWindowEnabled());
    const double expected = 26.0 * 0.9 * (1 + (30.0 / 26 - 1) * 100 / 600) * CWindProbFactor::Factor(0.01);
    EXPECT_NEAR(expected, 24.923, 5e-4);
    // The page takes the last computed speed whichever way the dialog is closed, so both ways must
    // give the same result.
    for (int close : {IDOK, IDCANCEL}) {
        SCOPED_TRACE(close);
        ASSERT_TRUE(dyn->Type(CDynLoadPrP::kIdDescription, "Storm"));
        double applied = 0.0;
        PushModalScript([&](CWnd& w) {
            BergenSequence(w, &applied);
            EXPECT_TRUE(w.Click(close));
        });
        ASSERT_TRUE(dyn->Click(CDynLoadPrP::kIdDetails));
        EXPECT_NEAR(applied, expected, 1e-9);
        EXPECT_NEAR(FieldValue(*dyn, CDynLoadPrP::kIdValues[0]), expected, 1e-9);
        // The page's other fields were read before and shown again after.
        EXPECT_EQ(dyn->GetDlgItemText(CDynLoadPrP::kIdDescription), "Storm");
        // Overwrites the speed, so that the next round and the final check cannot pass on a value
        // left from before.
        ASSERT_TRUE(dyn->Type(CDynLoadPrP::kIdValues[0], "31"));
    }
    // Opened and cancelled at once: Halden's 24.0.
    PushModalScript([](CWnd& w) { EXPECT_TRUE(w.Click(IDCANCEL)); });
    ASSERT_TRUE(dyn->Click(CDynLoadPrP::kIdDetails));
    EXPECT_EQ(FieldValue(*dyn, CDynLoadPrP::kIdValues[0]), 24.0);
}

TEST_F(WindWindows, SpectraDialogEditsTheProjectsListAndListsASpectrum) {
    // With the list empty, the dialog has to make spectrum 0 itself. The flag is cleared after
    // that, so the check on IsModified inside the steps concerns the dialog alone.
    Project().EmptyWindSpectraList();
    doc->SetModifiedFlag(false);
    // Remembers the address of spectrum 9 after its first Apply. The second Apply must leave the
    // same object in the list, and the values are read through this pointer after the dialog has
    // closed.
    CWindSpectra* nine = nullptr;
    std::string listed, listedAfterCancel, terrainLabel;
    bool ok = RunSpectraDialog([&](CWnd& w) {
        auto& d = static_cast<CDialog&>(w);
        // Spectrum 0 made and shown, without a change record.
        EXPECT_EQ(Rows(w), std::vector<std::string>{"    0 NS3491-4 (Default)"});
        EXPECT_EQ(d.GetDlgItemText(CWindSpectraDlg::kIdName), "NS3491-4 (Default)");
        EXPECT_EQ(FieldValue(w, CWindSpectraDlg::kIdCu), 9.0);
        EXPECT_FALSE(doc->IsModified());
        // 9 (type 1), then 7 (von Karman): appended in that order.
        EXPECT_TRUE(w.Type(CWindSpectraDlg::kIdNo, "9"));
        EXPECT_TRUE(w.Type(CWindSpectraDlg::kIdName, "Coast"));
        EXPECT_TRUE(w.Type(CWindSpectraDlg::kIdHeight, "40"));
        EXPECT_TRUE(w.Type(CWindSpectraDlg::kIdValues[0], "0.12"));
        EXPECT_TRUE(w.Type(CWindSpectraDlg::kIdValues[3], "150"));
        // The click switches the aerodynamic option off, which is why GetAeroInclude is expected
        // to give 0 at the end.
        EXPECT_TRUE(w.Click(CWindSpectraDlg::kIdAero));
        EXPECT_TRUE(w.Click(CWindSpectraDlg::kIdApply));
        EXPECT_TRUE(doc->IsModified());
        nine = Project().GetWindSpectraPtr(9);
        EXPECT_TRUE(w.Type(CWindSpectraDlg::kIdNo, "7"));
        EXPECT_TRUE(w.Type(CWindSpectraDlg::kIdName, "Fjord"));
        EXPECT_TRUE(w.SelectItem(CWindSpectraDlg::kIdType, 1));
        EXPECT_TRUE(w.Click(CWindSpectraDlg::kIdApply));
        // The number is set to five places in front of the name. The rows keep the order of their
        // making, so 7 stands after 9.
        EXPECT_EQ(Rows(w), (std::vector<std::string>{"    0 NS3491-4 (Default)", "    9 Coast", "    7 Fjord"}));
        // 9 again: changed in place.
        EXPECT_TRUE(w.SelectItem(CWindSpectraDlg::kIdList, 1));
        EXPECT_EQ(d.GetDlgItemText(CWindSpectraDlg::kIdName), "Coast");
        EXPECT_TRUE(w.Type(CWindSpectraDlg::kIdValues[0], "0.15"));
        EXPECT_TRUE(w.Click(CWindSpectraDlg::kIdApply));
        EXPECT_EQ(Project().GetWindSpectraPtr(9), nine);
        // Number 0: refused, nothing changed, the project still marked changed.
        doc->SetModifiedFlag(false);
        EXPECT_TRUE(w.SelectItem(CWindSpectraDlg::kIdList, 0));
        EXPECT_TRUE(w.Type(CWindSpectraDlg::kIdCu, "3"));
        EXPECT_TRUE(w.Click(CWindSpectraDlg::kIdApply));
        EXPECT_TRUE(doc->IsModified());
        EXPECT_TRUE(w.Click(CWindSpectraDlg::kIdDelete));
        // Delete 7: gone, no question.
        EXPECT_TRUE(w.Type(CWindSpectraDlg::kIdNo, "7"));
        EXPECT_TRUE(w.Click(CWindSpectraDlg::kIdDelete));
        EXPECT_EQ(Rows(w), (std::vector<std::string>{"    0 NS3491-4 (Default)", "    9 Coast"}));
        // A value that does not read stops Apply.
        EXPECT_TRUE(w.Type(CWindSpectraDlg::kIdNo, "5"));
        EXPECT_TRUE(w.Type(CWindSpectraDlg::kIdValues[1], "x"));
        EXPECT_TRUE(w.Click(CWindSpectraDlg::kIdApply));
        EXPECT_EQ(Project().GetWindSpectraPtr(5), nullptr);
        // The listing of 9 with the type chosen but not applied, after OK and after Cancel.
        EXPECT_TRUE(w.SelectItem(CWindSpectraDlg::kIdList, 1));
        EXPECT_TRUE(w.SelectItem(CWindSpectraDlg::kIdType, 1));
        for (int close : {IDOK, IDCANCEL}) {
            // Pushed inside the running script, just before the click that opens the parameter
            // dialog, so it is the next one in the queue.
            PushModalScript([&, close](CWnd& p) {
                terrainLabel = static_cast<CDialog&>(p).GetDlgItemText(CWindParamDlg::kIdTerrainLabel);
                EXPECT_TRUE(p.Click(close));
            });
            EXPECT_TRUE(w.Click(CWindSpectraDlg::kIdListing));
            (close == IDOK ? listed : listedAfterCancel) = LastListing();
        }
        // "Close" applies nothing.
        EXPECT_TRUE(w.Type(CWindSpectraDlg::kIdValues[1], "0.3"));
        EXPECT_TRUE(w.Type(CWindSpectraDlg::kIdNo, "5"));
        EXPECT_TRUE(w.Click(CWindSpectraDlg::kIdClose));
    });
    ASSERT_TRUE(ok);
    // The whole list of boxes in order: refused change, refused deletion, unreadable number. Since
    // nothing else may be in it, it also shows that deleting 7 and closing with typed values asked
    // no question.
    EXPECT_EQ(texts, (std::vector<std::string>{CWindSpectraDlg::kNoModify, CWindSpectraDlg::kNoDelete, kPromptNumber}));
    EXPECT_EQ(Project().GetWindSpectraPtr(5), nullptr);
    EXPECT_EQ(Project().GetWindSpectraPtr(7), nullptr);
    const CWindSpectra* zero = Project().GetWindSpectraPtr(0);
    ASSERT_NE(zero, nullptr);
    EXPECT_EQ(zero->GetHorCoherence(), 9.0);
    ASSERT_NE(nine, nullptr);
    // Still 1, although another type was chosen before the listing: neither the listing nor
    // "Close" writes the choice back.
    EXPECT_EQ(nine->GetType(), 1);
    double iu = 0, iv = 0, iw = 0, xlu = 0, xlv = 0, xlw = 0;
    nine->GetValues(&iu, &iv, &iw, &xlu, &xlv, &xlw);
    // The 0.15 of the second Apply, not the first 0.12. The length scale comes from the first
    // Apply, so changing one value kept the others.
    EXPECT_EQ(iu, 0.15);
    EXPECT_EQ(xlu, 150.0);
    EXPECT_EQ(nine->GetRefHeight(), 40.0);
    EXPECT_EQ(nine->GetAeroInclude(), 0);
    EXPECT_EQ(terrainLabel, "Terrain roughness:");
    // The expected text is made from a copy, so the project's own spectrum is left out of it
    // before the project is saved below.
    CWindSpectra copy(*nine);
    std::string expected;
    copy.ListSpectra(&expected, 1, 1, 10.0, 0.05, 30.0, 0, 0);
    EXPECT_EQ(listed, expected);
    EXPECT_EQ(listedAfterCancel, expected);

    // The user's path: saved, opened by vexa-batch, listed by OUTPUT, MODEL, 711.
    ASSERT_EQ(wnd->SaveModel(), 1);
    ASSERT_TRUE(WriteTextFile(Path("list.inp"), "OUTPUT, MODEL, 711, -1, 0, \"spectra.lst\"\n"));
    // A separate process reads the saved file, so the values checked below must have gone through
    // the project file and not just through memory.
    const auto run = test::RunBatch({"--open", "beam.vmd", "list.inp"}, Dir());
    ASSERT_EQ(run.exitCode, 0) << run.out << run.err;
    const std::string listing = test::ReadWholeFile(Path("spectra.lst"));
    EXPECT_NE(listing.find("WIND SPECTRA NO.              :  0"), std::string::npos) << listing;
    EXPECT_NE(listing.find("WIND SPECTRA NO.              :  9"), std::string::npos) << listing;
    EXPECT_NE(listing.find("Wind spectra name             :  Coast"), std::string::npos) << listing;
    EXPECT_NE(listing.find("Turbulence intencity Iu  :     0.150"), std::string::npos) << listing;
    EXPECT_NE(listing.find("Length scale xLu         :   150.000"), std::string::npos) << listing;
}

TEST_F(WindWindows, MakeListingWithoutTheLibraryShowsNothing) {
    // SetUp has loaded the test module, so it is taken away here before the dialog opens.
    app.GetDlgLibrary().Free();
    int asked = 0;
    ASSERT_TRUE(RunSpectraDialog([&](CWnd& w) {
        PushModalScript([&](CWnd& p) {
            ++asked;
            EXPECT_TRUE(p.Click(IDOK));
        });
        EXPECT_TRUE(w.Click(CWindSpectraDlg::kIdListing));
        EXPECT_TRUE(w.PressKey(VK_ESCAPE));
    }));
    // The parameter dialog still comes up once; after its OK no message follows, and the spectra
    // dialog goes on working until Escape closes it.
    EXPECT_EQ(asked, 1);
    EXPECT_TRUE(texts.empty());
}

TEST_F(WindWindows, ApplyKeepsATypeTheTypeListDoesNotOffer) {
    // A command file may make a spectrum of type 101; the list offers types 1 and 2 only, so it
    // chooses no row, and Apply must not write type 0 over it.
    const std::string line = "WINDSPEC, 4, 101, 0, 1, \"Stone\"\r\n";
    std::string messages;
    ASSERT_EQ(Project().CommandConvert(&line, &messages, 0, 0), 0) << messages;
    ASSERT_TRUE(RunSpectraDialog([&](CWnd& w) {
        const std::vector<std::string> rows = Rows(w);
        // The row is looked up by its text, because its place depends on what else the list holds,
        // such as spectrum 0.
        const auto at = std::find(rows.begin(), rows.end(), "    4 Stone");
        ASSERT_NE(at, rows.end());
        EXPECT_TRUE(w.SelectItem(CWindSpectraDlg::kIdList, static_cast<int>(at - rows.begin())));
        EXPECT_EQ(static_cast<CDialog&>(w).GetControl<CComboBox>(CWindSpectraDlg::kIdType)->GetCurSel(), -1);
        // A changed value shows that Apply really wrote to the spectrum: Iu must become 0.2 while
        // the type stays 101. Without it, an Apply that did nothing would pass as well.
        EXPECT_TRUE(w.Type(CWindSpectraDlg::kIdValues[0], "0.2"));
        EXPECT_TRUE(w.Click(CWindSpectraDlg::kIdApply));
        EXPECT_TRUE(w.Click(CWindSpectraDlg::kIdClose));
    }));
    const CWindSpectra* stone = Project().GetWindSpectraPtr(4);
    ASSERT_NE(stone, nullptr);
    EXPECT_EQ(stone->GetType(), 101);
    double iu = 0, iv = 0, iw = 0, xlu = 0, xlv = 0, xlw = 0;
    stone->GetValues(&iu, &iv, &iw, &xlu, &xlv, &xlw);
    EXPECT_EQ(iu, 0.2);
}
