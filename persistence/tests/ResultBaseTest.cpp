// A project's results in its model base and the retrieval by level: which levels a held level
// covers, what each level reads, the result blocks filling the store (a corrupted record refused,
// the store unchanged), the count lines of a base, the copy of every result into another base and
// the bulk readers and writers.
#include <gtest/gtest.h>

#include <cmath>
#include <fstream>
#include <functional>
#include <limits>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "command/StructureCmd.h"
#include "database/StructureObjects.h"
#include "database/tests/BaseTestSupport.h"
#include "model/Displace.h"
#include "model/Force.h"
#include "model/MemResBase.h"
#include "model/ModeRes.h"
#include "model/Node.h"
#include "model/Structure.h"
#include "model/StructureKinds.h"
#include "persistence/base/BaseKinds.h"
#include "persistence/base/VexaBase.h"
#include "platform/Clock.h"
#include "platform/MessageBox.h"
#include "tests/support/TestPaths.h"

namespace {

using storage_test::TempFolder;

// SetUp and TearDown hand the same first unit to the layer and to the reset, so a change here
// moves both together.
constexpr int kFirstUnit = 10;
constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();

// The message boxes shown while it lives, answered OK.
class Boxes {
public:
    // The handler keeps a pointer to this object, so a Boxes must stay where it was built until
    // its destructor runs. Setting a handler returns the one in force before, which is kept for
    // that destructor.
    Boxes() {
        m_old = vx::SetMessageBoxHandler([this](const std::string& text, const std::string&, unsigned) {
            texts.push_back(text);
            return vx::IDOK;
        });
    }
    // Puts the earlier handler back, so nested instances unwind correctly only when destroyed in
    // reverse order, as locals are.
    ~Boxes() { vx::SetMessageBoxHandler(std::move(m_old)); }
    std::vector<std::string> texts;

private:
    vx::MessageBoxHandler m_old;
};

// The helpers split into those that write a base (NewBase, ExampleBase) and those that only name
// one (Binding, Bind). Most tests write an example with the first kind and retrieve it through the
// second, so the data passes through the file and not through shared objects.
class ResultBaseTest : public ::testing::Test {
protected:
    void SetUp() override { base_test::SetLayer(&disk, kFirstUnit, 6); }
    // The clock and the layer outlive a single test. A pinned time would otherwise reach the next
    // test, and the layer would keep pointing at `disk` after the fixture is destroyed.
    void TearDown() override {
        vx::SetClock({});
        base_test::SetLayer(nullptr, kFirstUnit, 6);
        base_test::ResetUnits(kFirstUnit, 30);
    }
    // The open is checked without stopping, so a failing base is still returned and its error text
    // appears in the test's output. Two bases open together get different numbers, as source (1)
    // and target (2) do.
    std::unique_ptr<CVexaBase> NewBase(const std::string& name, int no = 1) {
        auto b = std::make_unique<CVexaBase>(2);
        b->SetBaseNo(no);
        EXPECT_EQ(b->OpenNewBase(dir / name), 1) << b->LastError();
        return b;
    }
    // Sets number and name but does not open anything; the opening is left to the first retrieval.
    // The name is the full path with its extension, unlike NewBase, which takes a stem.
    static std::unique_ptr<CVexaBase> Binding(const std::string& name) {
        auto b = std::make_unique<CVexaBase>(2);
        b->SetBaseNo(1);
        b->SetBaseName(name);
        return b;
    }
    // The default contents are created before the command file is read into them. Any results the
    // project holds come from running that file, as no test here calls a solver itself.
    static std::unique_ptr<CStructure> FromExample(const char* example) {
        auto s = std::make_unique<CStructure>(2);
        s->SetNo(1);
        s->CreateDefaultContents(2, 0);
        std::string messages;
        s->GetStructureCmd()->ReadCommandFile(VEXA_TEST_DATA + "/../../examples/" + std::string(example), &messages, 0);
        return s;
    }
    // The example written into a new base `name` under the clock's time; the base's path.
    std::string ExampleBase(const char* example, const std::string& name) {
        // The writing base is a local and is gone on return, so the caller can bind the file
        // afresh. The writer takes the stem, the caller gets the stem with ".GDD".
        auto s = FromExample(example);
        const std::string stem = dir / name;
        CVexaBase b(2);
        b.SetBaseNo(1);
        EXPECT_TRUE(WriteProjectToNewBase(b, *s, stem)) << b.LastError();
        return stem + ".GDD";
    }
    // A project bound to the base at `path`, nothing read yet.
    struct Bound {
        // Declared before the project so that it is destroyed after it: the project holds a plain
        // pointer to this base.
        std::unique_ptr<CVexaBase> base;
        std::unique_ptr<CStructure> project;
    };
    // The base lives on the heap, so the pointer given to the project stays valid when the Bound
    // itself is moved.
    static Bound Bind(const std::string& path) {
        Bound b{Binding(path), std::make_unique<CStructure>(2)};
        b.project->SetNo(1);
        b.project->SetDatabasePtr(b.base.get());
        return b;
    }
    TempFolder dir;
    CvFaultyFileIo disk;
};

// Binary mode keeps line ends as they are, so two dumps compare byte for byte. A file that can't
// be opened gives an empty string, not an error.
std::string ReadAll(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

// Only the minute varies, so bases written under minutes 5 and 6 differ in their time by exactly
// that. The lambda copies the minute because it is called after this function has returned.
void PinClock(int minute) {
    vx::SetClock([minute] {
        vx::LocalTime t;
        t.year = 2026;
        t.month = 12;
        t.day = 14;
        t.hour = 9;
        t.minute = minute;
        t.second = 3;
        return t;
    });
}

// --- Coverage: a level held decides whether the next request reads

TEST_F(ResultBaseTest, ALevelHeldCoversTheLevelsItContains) {
    PinClock(5);
    Bound b = Bind(ExampleBase("command-text-round-trip.inp", "coverage"));
    // A full read comes first, so the base is known and unchanged for the rows below and the held
    // level alone decides.
    ASSERT_EQ(b.project->RetrieveFromDbb(1, 20), 1) << b.base->LastError();
    struct Row {
        int held, asked;
        bool reads;
    };
    // Coverage does not follow the size of the numbers: 4 covers 2 but 2 does not cover 4, and 14
    // covers 11 but not 16. 15 covers 16, yet 16 does not cover 15.
    const Row rows[] = {{2, 4, true}, {15, 16, false}, {14, 16, true}, {14, 11, false},
                        {1, 3, true}, {12, 12, false}, {4, 2, false},  {16, 15, true}};
    for (const Row& r : rows) {
        SCOPED_TRACE(testing::Message() << r.held << " -> " << r.asked);
        // Overwrites only the level on record, which makes each row independent of what the row
        // before it left behind.
        b.project->SetRetrievedLevel(r.held);
        EXPECT_EQ(b.project->RetrieveFromDbb(0, r.asked), 1) << b.base->LastError();
        // A read replaces the held level by the asked one, even a smaller one: 16 asked for 15
        // ends at 15. A covered request leaves it, so 15 asked for 16 stays at 15.
        EXPECT_EQ(b.project->GetRetrievedLevel(), r.reads ? r.asked : r.held);
    }
    // A level no row names empties the model, reads nothing and is held.
    b.project->SetRetrievedLevel(20);
    EXPECT_EQ(b.project->RetrieveFromDbb(0, 99), 1);
    EXPECT_EQ(b.project->GetRetrievedLevel(), 99);
    EXPECT_EQ(b.project->GetNodeList()->GetCount(), 0);
    EXPECT_EQ(b.project->GetRefLineList()->GetCount(), 0);
}

TEST_F(ResultBaseTest, AForcedReadOrAChangedStampReadsAgain) {
    PinClock(5);
    const std::string path = ExampleBase("command-text-round-trip.inp", "stamp");
    Bound b = Bind(path);
    ASSERT_EQ(b.project->RetrieveFromDbb(1, 20), 1) << b.base->LastError();
    const std::string name = b.project->GetName();
    // The return value is 1 whether or not anything was read, so the name serves as the probe: a
    // read overwrites "marker" with the stored name, a skipped one leaves it.
    const auto readAgain = [&] {
        b.project->SetName("marker");
        EXPECT_EQ(b.project->RetrieveFromDbb(1, 20), 1) << b.base->LastError();
        return b.project->GetName() != "marker";
    };
    EXPECT_FALSE(readAgain()) << "the level held, the base unchanged";
    b.project->SetRetrieveFromBaseInAnyCase();
    EXPECT_TRUE(readAgain()) << "forced once";
    // Shows that the stored name came back, not merely that the marker vanished.
    EXPECT_EQ(b.project->GetName(), name);
    EXPECT_FALSE(readAgain()) << "the force is used up";

    // Another writer replaces the base under a later time: the stamp differs, the level is read again.
    b.base->CloseBase();
    // The same example goes to the same file name, so the content is equal and only the later time
    // can cause the new read. The second call below shows that the new stamp is then remembered.
    PinClock(6);
    ExampleBase("command-text-round-trip.inp", "stamp");
    EXPECT_TRUE(readAgain());
    EXPECT_FALSE(readAgain());
}

TEST_F(ResultBaseTest, UnsavedChangesRefuseWithTheirBox) {
    Bound b = Bind(ExampleBase("command-text-round-trip.inp", "changes"));
    // A single entry in the change list is enough to block the retrieval, which would otherwise
    // replace the edited model.
    b.project->GetChangesList()->AddTail(std::make_unique<CId>(1, 1, 5));
    Boxes boxes;
    EXPECT_EQ(b.project->RetrieveFromDbb(1, 20), 0);
    ASSERT_EQ(boxes.texts.size(), 1u);
    EXPECT_EQ(boxes.texts[0], "Please save your changes before you perform this operation");
    EXPECT_FALSE(b.project->GetChangesList()->IsEmpty()) << "the change list stays";
}

// --- What each level reads

TEST_F(ResultBaseTest, EachLevelReadsItsLists) {
    const std::string path = ExampleBase("command-text-round-trip.inp", "levels");
    auto whole = FromExample("command-text-round-trip.inp");
    // The three lists must not be empty here, or a row expecting a full list and one expecting
    // none would both compare with 0 and prove nothing.
    ASSERT_GT(whole->GetSteelMatParList()->GetCount(), 0);
    ASSERT_GT(whole->GetDesignSetupList()->GetCount(), 0);
    ASSERT_GT(whole->GetNodeList()->GetCount(), 0);
    struct Row {
        int level;
        bool refLines, sets, steel, setups, nodes, loadcases;
    };
    // Levels 7 and 16 read none of these lists and still succeed. Level 1 differs from 20 only in
    // leaving out the load cases, and 21 brings the reference lines alone.
    const Row rows[] = {
        {2, true, true, true, true, false, false},     {21, true, false, false, false, false, false},
        {41, true, true, false, false, true, true},    {11, true, true, true, true, true, true},
        {7, false, false, false, false, false, false}, {16, false, false, false, false, false, false},
        {20, true, true, true, true, true, true},      {1, true, true, true, true, true, false},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(testing::Message() << "level " << r.level);
        // A new project for each row, so a list filled by one level can't be mistaken for the work
        // of the next.
        Bound b = Bind(path);
        ASSERT_EQ(b.project->RetrieveFromDbb(1, r.level), 1) << b.base->LastError();
        CStructure& p = *b.project;
        EXPECT_EQ(p.GetRefLineList()->GetCount(), r.refLines ? whole->GetRefLineList()->GetCount() : 0);
        // For the concrete and the steel design sets only presence is checked; the other lists
        // must match the count of the project read straight from the command file.
        EXPECT_EQ(p.GetConcrMatParList()->GetCount() > 0, r.sets);
        EXPECT_EQ(p.GetSteelMatParList()->GetCount(), r.steel ? whole->GetSteelMatParList()->GetCount() : 0);
        EXPECT_EQ(p.GetSteelDesParList()->GetCount() > 0, r.steel);
        EXPECT_EQ(p.GetDesignSetupList()->GetCount(), r.setups ? whole->GetDesignSetupList()->GetCount() : 0);
        EXPECT_EQ(p.GetNodeList()->GetCount(), r.nodes ? whole->GetNodeList()->GetCount() : 0);
        EXPECT_EQ(p.GetLoadcaseList()->GetCount(), r.loadcases ? whole->GetLoadcaseList()->GetCount() : 0);
        EXPECT_EQ(p.GetRetrievedLevel(), r.level);
        b.base->CloseBase();
    }
}

// --- Results through the base

TEST_F(ResultBaseTest, ASolvedProjectsStoreComesBackWhole) {
    for (const char* example : {"simple-beam-solve.inp", "eigenvalues.inp", "buckling.inp"}) {
        SCOPED_TRACE(example);
        auto s = FromExample(example);
        const std::string stem = dir / (std::string("solved-") + example);
        {
            // The inner scope ends the writing base before the same file is bound for reading.
            CVexaBase b(2);
            b.SetBaseNo(1);
            ASSERT_TRUE(WriteProjectToNewBase(b, *s, stem)) << b.LastError();
        }
        Bound b = Bind(stem + ".GDD");
        ASSERT_EQ(b.project->RetrieveFromDbb(1, 20), 1) << b.base->LastError();
        b.base->CloseBase();
        const std::string before = dir / "before.txt", after = dir / "after.txt";
        s->GetMemResBasePtr()->DumpContentToFile(before);
        b.project->GetMemResBasePtr()->DumpContentToFile(after);
        EXPECT_EQ(ReadAll(before), ReadAll(after));
        // Two empty or missing dumps would also be equal, so the size shows that there were
        // results to compare.
        EXPECT_GT(ReadAll(before).size(), 100u);
    }
}

// A corrupted record of a solved project's base: the retrieval refuses it by kind, keys and
// fault, and the project's store stays as it was.
TEST_F(ResultBaseTest, ACorruptedResultRecordLeavesTheStoreUnchanged) {
    struct Row {
        const char* name;
        std::function<void(CVexaBase&)> corrupt;
        const char* message;
    };
    const Row rows[] = {
        {"reaction with a NaN",
         [](CVexaBase& b) {
             // The NaN stands at index 2 and the message calls it value 3: the refusal counts
             // values from one.
             double v[6] = {1, 2, kNaN, 4, 5, 6};
             EXPECT_EQ(b.NodeReactionInBase(0, CVexaBase::kWrite, 1, 1, 1, 7, v), 1);
         },
         "the reaction of node 1, code 1, number 7: its value 3 is not a finite number"},
        {"section force at x/L 1.5",
         [](CVexaBase& b) {
             // This row writes through the lower access with a record of its own. All keys are 1
             // except key3, whose 1.5 lies outside the range 0 to 1 that the retrieval accepts for
             // x/L.
             int mask[10] = {};
             long c1 = CVexaBase::kObjectClass, c2 = CVexaBase::kObjectCode;
             SectForceStruct rec{};
             rec.structure = 1;
             rec.key2 = 1;
             rec.key3 = 1.5;
             rec.key4 = 1;
             rec.key5 = 1;
             EXPECT_NE(b.GetQuaPtr()->QuObjSectForce(CqStructure::kWrite, mask, &c1, &c2, &rec), 0);
         },
         "the section force of element 1 at x/L 1.5, code 1, number 1: its x/L is not between 0 and 1"},
        {"modal result of mode 0",
         [](CVexaBase& b) {
             // Modes count from 1, so 0 is the nearest value to be refused. The write itself
             // succeeds: the check belongs to the retrieval.
             CModeRes res(0, 1);
             EXPECT_EQ(b.LoadcaseModeResInBase(0, CVexaBase::kWrite, 1, 1, 1, &res), 1);
         },
         "the modal result of load case 1, model 1, mode 0: its mode is below 1"},
    };
    int n = 0;
    for (const Row& r : rows) {
        SCOPED_TRACE(r.name);
        auto s = FromExample("simple-beam-solve.inp");
        // The row names contain blanks and a slash, so a counter forms the file names: corrupt0,
        // corrupt1, corrupt2.
        const std::string stem = dir / ("corrupt" + std::to_string(n++));
        {
            CVexaBase b(2);
            b.SetBaseNo(1);
            ASSERT_TRUE(WriteProjectToNewBase(b, *s, stem)) << b.LastError();
        }
        Bound b = Bind(stem + ".GDD");
        // This good read gives the project the store that must survive the refused one.
        ASSERT_EQ(b.project->RetrieveFromDbb(1, 20), 1) << b.base->LastError();
        r.corrupt(*b.base);
        ASSERT_EQ(b.base->CloseBase(), 1);
        const std::string before = dir / "before.txt", after = dir / "after.txt";
        // Dumped after the bad record is written but before the second retrieval, so any
        // difference between the dumps comes from that retrieval.
        b.project->GetMemResBasePtr()->DumpContentToFile(before);
        Boxes boxes;
        // Without the force, the held level 20 could satisfy the request and the corrupted record
        // would never be met.
        b.project->SetRetrieveFromBaseInAnyCase();
        EXPECT_EQ(b.project->RetrieveFromDbb(1, 20), 0);
        b.base->CloseBase();
        // The error text is still there after the close. A substring is searched, so the message
        // may stand inside a longer text.
        EXPECT_NE(b.base->LastError().find(r.message), std::string::npos) << b.base->LastError();
        ASSERT_EQ(boxes.texts.size(), 1u);
        b.project->GetMemResBasePtr()->DumpContentToFile(after);
        EXPECT_EQ(ReadAll(before), ReadAll(after));
        EXPECT_EQ(b.project->GetNodeList()->GetCount(), s->GetNodeList()->GetCount()) << "nothing taken over";
    }
}

// --- Counting and copying every result of a base

void PutForce(CVexaBase& b, int element, double x, int code, int number, int limit = 1, int longTerm = 0) {
    // The last component repeats the code (code 24 stores 1, 2, 3, 4, 5, 24), so records written
    // under different codes differ in content too.
    double f[6] = {1, 2, 3, 4, 5, code * 1.0};
    EXPECT_EQ(b.SectionForceInBase(0, CVexaBase::kWrite, 1, element, x, code, number, limit, longTerm, f), 1);
}

TEST_F(ResultBaseTest, CountLinesNameEachKind) {
    auto b = NewBase("count");
    // Element, place and number are the same six times; the code alone keeps the records apart.
    for (int code : {1, 11, 20, 24, 33, 41}) PutForce(*b, 3, 0.5, code, 2);
    std::string report;
    EXPECT_EQ(b->CountVexaBaseObjects(1, 0, 0, &report), 6);
    // The label is padded to 30 characters and the count right-aligned in 15 after the "  :",
    // giving 48. "    To Save: 4" adds 14 and the line end 2, so 64. Four of the six codes count
    // as worth saving.
    const std::string line =
        "Section force objects" + std::string(9, ' ') + "  :" + std::string(14, ' ') + "6    To Save: 4\r\n";
    EXPECT_EQ(line.size(), 64u);
    // The three blank lines separate the groups of the full report and appear even when only one
    // kind is asked for.
    EXPECT_EQ(report, line + "\r\n\r\n\r\n");
    // The last number switches the code filter on: with 1 only the record of code 24 is counted. A
    // null report is allowed when just the count is wanted.
    EXPECT_EQ(b->CountVexaBaseObjects(1, 24, 1, nullptr), 1);
    EXPECT_EQ(b->CountVexaBaseObjects(1, 24, 0, nullptr), 6) << "without useCode the code changes nothing";

    CDisplace d(2, 1, 4, 0, 0, -1, 0, 0, 0);
    EXPECT_EQ(b->NodeDisplaceInBase(0, CVexaBase::kWrite, 1, 4, 1, 2, &d), 1);
    std::string all;
    // With -1 every kind is listed, but the return value is the count of the last line alone: 0,
    // although six forces and one displacement are reported.
    EXPECT_EQ(b->CountVexaBaseObjects(-1, 0, 0, &all), 0) << "the section results";
    // Compared byte for byte, so the spelling of each label and its padding to 30 characters are
    // part of the expected text. Of all the lines, only the section forces carry a "To Save" part.
    const std::string expected =
        line + "Node displacements" + std::string(12, ' ') + "  :" + std::string(14, ' ') + "1\r\n" + "Node reactions" +
        std::string(16, ' ') + "  :" + std::string(14, ' ') + "0\r\n\r\n" + "TrafTrackPosRes objects" +
        std::string(7, ' ') + "  :" + std::string(14, ' ') + "0\r\n" + "Governing sort comb." + std::string(10, ' ') +
        "  :" + std::string(14, ' ') + "0\r\n" + "Model element results" + std::string(9, ' ') + "  :" +
        std::string(14, ' ') + "0\r\n\r\n" + "Eigen mode objects." + std::string(11, ' ') + "  :" +
        std::string(14, ' ') + "0\r\n" + "Eigen Mode Displ results" + std::string(6, ' ') + "  :" +
        std::string(14, ' ') + "0\r\n" + "Node Accelrations " + std::string(12, ' ') + "  :" + std::string(14, ' ') +
        "0\r\n" + "Loadcase Eig.Mod. results" + std::string(5, ' ') + "  :" + std::string(14, ' ') + "0\r\n\r\n" +
        "Section res objects" + std::string(11, ' ') + "  :" + std::string(14, ' ') + "0\r\n";
    EXPECT_EQ(all, expected);
    std::string outside;
    // A kind outside the known ones is no error: it counts 0 and leaves just the group separators.
    EXPECT_EQ(b->CountVexaBaseObjects(12, 0, 0, &outside), 0);
    EXPECT_EQ(outside, "\r\n\r\n\r\n");
}

TEST_F(ResultBaseTest, WriteAllResultsCopiesWhatTheTargetLacks) {
    auto source = NewBase("source");
    // Two forces that differ only in code: 20 is copied by WriteAllResults, 32 is left behind.
    PutForce(*source, 3, 0.5, 20, 1);
    PutForce(*source, 3, 0.5, 32, 1);
    CDisplace moved(4, 1, 2, 0, 0, -9, 0, 0, 0);
    EXPECT_EQ(source->NodeDisplaceInBase(0, CVexaBase::kWrite, 1, 2, 1, 4, &moved), 1);
    // A long text with marked ends, so a cut or shifted copy would show in the comparison.
    std::string text(300, 'x');
    text[0] = 'A';
    text[299] = 'Z';
    EXPECT_EQ(source->TrafTrackPosResInBase(0, CVexaBase::kWrite, 1, 3, 0.5, 1, 2, 3, &text), 1);

    auto target = NewBase("target", 2);
    // Same keys as the displacement in the source but -1 in place of -9, so the value read back
    // tells which record won.
    CDisplace kept(4, 1, 2, 0, 0, -1, 0, 0, 0);
    EXPECT_EQ(target->NodeDisplaceInBase(0, CVexaBase::kWrite, 1, 2, 1, 4, &kept), 1);

    // The call goes to the target and names the source; both bases are open at this time.
    EXPECT_EQ(target->WriteAllResults(0, 0, source.get(), 1, 0), 1) << target->LastError();
    EXPECT_EQ(target->CountVexaBaseObjects(1, 0, 0, nullptr), 1);
    int limit = 0, longTerm = 0;
    double f[6];
    // A get returns non-zero for a record found and 0 for one that is absent, which is how the
    // next line shows that code 32 was not copied.
    EXPECT_NE(target->SectionForceInBase(0, CVexaBase::kGet, 1, 3, 0.5, 20, 1, limit, longTerm, f), 0);
    EXPECT_EQ(target->SectionForceInBase(0, CVexaBase::kGet, 1, 3, 0.5, 32, 1, limit, longTerm, f), 0);
    CDisplace back;
    EXPECT_NE(target->NodeDisplaceInBase(0, CVexaBase::kGet, 1, 2, 1, 4, &back), 0);
    EXPECT_EQ(back.GetUz(), -1) << "a record there keeps its values";
    std::string arrived;
    EXPECT_EQ(target->TrafTrackPosResInBase(0, CVexaBase::kGet, 1, 3, 0.5, 1, 2, 3, &arrived), 1);
    EXPECT_EQ(arrived, text);
    // A null source is refused with 0 and not treated as an empty base.
    EXPECT_EQ(target->WriteAllResults(0, 0, nullptr, 1, 0), 0);
}

TEST_F(ResultBaseTest, BulkReadersGiveEachRecordItsOwnFields) {
    auto b = NewBase("bulk");
    // The two records differ in place, limit state and long-term number, so a reader that carried
    // fields over from one record to the next would be caught.
    PutForce(*b, 3, 0.25, 2, 1, 1, 7);
    PutForce(*b, 3, 0.75, 2, 1, 2, 8);
    std::vector<std::unique_ptr<CForce>> forces;
    EXPECT_EQ(b->ReadAllForceObjects(0, 1, &forces), 1);
    ASSERT_EQ(forces.size(), 2u);
    EXPECT_EQ(forces[0]->GetLimitState(), 1);
    EXPECT_EQ(forces[0]->GetLongTermCombNo(), 7);
    EXPECT_EQ(forces[1]->GetLimitState(), 2);
    EXPECT_EQ(forces[1]->GetLongTermCombNo(), 8);
    EXPECT_EQ(forces[1]->GetXoverL(), 0.75);

    std::vector<std::unique_ptr<CForce>> none;
    // An empty list and a null one both count as success, since there is nothing to write.
    EXPECT_EQ(b->WriteAllForceObjects(0, 1, &none), 1);
    EXPECT_EQ(b->WriteAllForceObjects(0, 1, nullptr), 1);

    // The reactions as forces, the node in the element's place, written and read back.
    std::vector<std::unique_ptr<CForce>> reactions;
    for (int node : {1, 2, 3}) {
        auto f = std::make_unique<CForce>();
        f->SetElementNo(node);
        f->SetCode(1);
        f->SetLoadCombNo(5);
        // The first component equals the node number, which ties each force to its node when the
        // list is read back.
        const double v[6] = {node * 1.0, 0, 0, 0, 0, 0};
        f->SetForces(v);
        reactions.push_back(std::move(f));
    }
    EXPECT_EQ(b->WriteAllNodeReactionObjects(0, 1, &reactions), 1);
    // Closing first makes the reader open the base itself, so the records come back from the
    // stored file.
    ASSERT_EQ(b->CloseBase(), 1);
    std::vector<std::unique_ptr<CForce>> read;
    EXPECT_EQ(b->ReadAllNodeReactionObjects(1, 1, &read), 1);
    EXPECT_FALSE(b->IsBaseOpen()) << "opened by the reader, closed by it";
    ASSERT_EQ(read.size(), 3u);
    // The records return in node order: index 0 is node 1 with force 1.0, index 2 is node 3 with
    // 3.0.
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(read[i]->GetElementNo(), i + 1);
        EXPECT_EQ(read[i]->GetForce(0), i + 1.0);
    }
}

}  // namespace
