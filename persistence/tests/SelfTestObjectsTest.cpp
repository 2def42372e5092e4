// The write-and-read-back routines of the base self-test (CTestOfVexaBase), each run on a fresh
// base under its stored name: what the base holds afterwards, read back here on its own, must be
// what the routine's table says it writes, field by field; and each routine leaves the base open or
// closed as it says.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "database/tests/BaseTestSupport.h"
#include "design/SectionRes.h"
#include "geometry/Coord.h"
#include "geometry/RefLine.h"
#include "model/Analysis.h"
#include "model/Axial.h"
#include "model/CreepComb.h"
#include "model/Displace.h"
#include "model/DynLoad.h"
#include "model/EigenMode.h"
#include "model/Loadcomb.h"
#include "model/Mass.h"
#include "model/Model.h"
#include "model/SortComb.h"
#include "model/SortCombLine.h"
#include "model/Structure.h"
#include "persistence/base/BaseSelfTest.h"
#include "persistence/base/VexaBase.h"
#include "platform/Format.h"
#include "reports/DesignDoc.h"

namespace {

using storage_test::TempFolder;

// First of the file units that base number 1 works on, the number each binding below takes through
// SetBaseNo(1). SetUp and TearDown must both use it, or the disk layer would stay on units that
// TearDown does not clear.
constexpr int kFirstUnit = 10;

// One routine: what it is run as, what the base gives back afterwards, one line per object, and
// whether the routine leaves the base open.
struct SelfTestKind {
    // Only a label: it names the failing row in the trace and in the message of the unbound run,
    // and nothing is looked up by it.
    const char* kind;
    // A pointer to member, so one table can drive the routines on whichever CTestOfVexaBase object
    // the test makes; every call is expected to answer 1.
    int (CTestOfVexaBase::*routine)();
    // Called with the base already open; it turns what it reads into text lines, so that records
    // of quite different types can be compared in one way.
    std::function<std::vector<std::string>(CVexaBase&)> readBack;
    // Compared as a whole vector: a missing line, an extra line or another order fails the row
    // just as a wrong value does.
    std::vector<std::string> expected;
    // Rows that give no fifth value expect a closed base; only those ending in true expect it
    // open.
    bool leftOpen = false;
};

// Both ends are included: Range(10, 19, ...) gives ten lines, and a `from` above `to` gives none.
std::vector<std::string> Range(int from, int to, const std::function<std::string(int)>& line) {
    std::vector<std::string> out;
    for (int i = from; i <= to; ++i) out.push_back(line(i));
    return out;
}

// Builds the table anew on each call. The rows do not depend on each other, because the test gives
// each its own base; a new row needs a routine, a reader and the lines that the reader must
// produce, in the order the base returns them.
std::vector<SelfTestKind> Kinds() {
    std::vector<SelfTestKind> kinds;
    kinds.push_back({"models",
                     &CTestOfVexaBase::TestModels,
                     [](CVexaBase& b) {
                         ObjList<CModel> list;
                         b.RetrieveModelList(0, 1, &list);
                         std::vector<std::string> out;
                         for (CModel* m : list) {
                             // The quotes make the blanks around a name visible: ' Model 10 ' must
                             // come back with both its leading and its trailing blank.
                             std::string line = vx::Format("%d '%s'", m->GetModelNo(), m->GetModelName().c_str());
                             // Element numbers follow in stored order. Model 30 has none, so its
                             // line ends at the closing quote.
                             for (int e : *m->GetElementNoArray()) line += vx::Format(" %d", e);
                             out.push_back(line);
                         }
                         return out;
                     },
                     {"10 ' Model 10 ' 10 20 30 40 50 60", "20 ' Model 20 ' 101 201 301", "30 ' Model 30 '"}});
    kinds.push_back({"analyses", &CTestOfVexaBase::TestAnalyses,
                     [](CVexaBase& b) {
                         ObjList<CAnalysis> list;
                         b.RetrieveAnalysisList(0, 1, &list);
                         std::vector<std::string> out;
                         // All ten analyses carry the same name, so the number alone tells one
                         // line from the next.
                         for (CAnalysis* a : list)
                             out.push_back(vx::Format("%d %s", a->GetAnalysisNo(), a->GetName().c_str()));
                         return out;
                     },
                     Range(10, 19, [](int i) { return vx::Format("%d Analyse", i); })});
    kinds.push_back({"sorted combinations", &CTestOfVexaBase::TestSortCombs,
                     [](CVexaBase& b) {
                         ObjList<CSortComb> list;
                         b.RetrieveSortCombList(0, 1, &list);
                         std::vector<std::string> out;
                         // The number runs from 100 to 109 while the name stays "SortComb 100" in
                         // all ten, so the name must not be taken as derived from the number.
                         // GetName gives a pointer here, unlike in the other rows.
                         for (CSortComb* c : list)
                             out.push_back(vx::Format("%d %s", c->GetSortCombNo(), c->GetName()->c_str()));
                         return out;
                     },
                     Range(100, 109, [](int i) { return vx::Format("%d SortComb 100", i); })});
    kinds.push_back({"sort lines", &CTestOfVexaBase::TestSortCombLines,
                     [](CVexaBase& b) {
                         ObjList<CSortCombLine> list;
                         b.RetrieveSortCombLineList(0, 1, &list);
                         std::vector<std::string> out;
                         for (CSortCombLine* l : list)
                             out.push_back(vx::Format("%d %s", l->GetSortCombLineNo(), l->GetName().c_str()));
                         return out;
                     },
                     Range(10, 19, [](int i) { return vx::Format("%d SortLine", i); })});
    kinds.push_back(
        {"load combinations",
         &CTestOfVexaBase::TestLoadCombs,
         [](CVexaBase& b) {
             ObjList<CLoadcomb> list;
             b.RetrieveLoadCombList(0, 1, &list);
             std::vector<std::string> out;
             for (CLoadcomb* c : list) {
                 std::string line =
                     vx::Format("%d %s %d:", c->GetLoadcombNo(), c->GetName().c_str(), c->GetLimitState());
                 // Each load factor is added as number/code/factor. The second combination starts
                 // with 11/2/12.5, so its numbers, code and factors all differ from the first
                 // one's 1/1/2.5, and factors that strayed from one combination to the other would
                 // show.
                 for (const auto& f : *c->GetLoadfactList())
                     line += vx::Format(" %d/%d/%g", f->GetNo(), f->GetCode(), f->GetFact());
                 out.push_back(line);
             }
             return out;
         },
         {"10 Last 10 1: 1/1/2.5 2/1/3.5 3/1/4.5 4/1/5.5", "20 Last 20 2: 11/2/12.5 12/2/13.5 13/2/14.5 14/2/15.5"},
         true});
    // The 3 given to the list reader comes back as the element number of each mass. The ten masses
    // differ only in their first value, 0, 1500 and so on up to 13500, so masses overwriting each
    // other would shorten the list.
    kinds.push_back({"masses", &CTestOfVexaBase::TestMasses,
                     [](CVexaBase& b) {
                         std::vector<std::unique_ptr<CMass>> list;
                         b.RetrieveMassList(0, 1, 3, &list);
                         std::vector<std::string> out;
                         for (const auto& m : list) {
                             int element = 0, type = 0, direction = 0;
                             double v1 = 0, v2 = 0;
                             m->GetMassData(&element, &type, &direction, &v1, &v2);
                             out.push_back(vx::Format("%d %d %d %g %g", element, type, direction, v1, v2));
                         }
                         return out;
                     },
                     Range(0, 9, [](int i) { return vx::Format("3 1 0 %g 0", 1500.0 * i); })});
    // Numbering starts at 0 here, so a combination with number 0 has to be stored and listed like
    // any other.
    kinds.push_back({"creep combinations", &CTestOfVexaBase::TestCreepCombs,
                     [](CVexaBase& b) {
                         ObjList<CCreepComb> list;
                         b.RetrieveCreepCombList(0, 1, &list);
                         std::vector<std::string> out;
                         for (CCreepComb* c : list)
                             out.push_back(vx::Format("%d %s", c->GetCreepCombNo(), c->GetName().c_str()));
                         return out;
                     },
                     Range(0, 9, [](int i) { return vx::Format("%d CreepComb%d", i, i); })});
    // As with the masses, all ten belong to element 3 and only the axial value separates them,
    // from 0 to 9000; load case and factor stay 0.
    kinds.push_back({"axial forces", &CTestOfVexaBase::TestAxials,
                     [](CVexaBase& b) {
                         std::vector<std::unique_ptr<CAxial>> list;
                         b.RetrieveAxialList(0, 1, 3, &list);
                         std::vector<std::string> out;
                         for (const auto& a : list)
                             out.push_back(vx::Format("%d %g %d %g", a->GetElementNo(), a->GetAxialValue(),
                                                      a->GetLoadcaseNo(), a->GetLoadcaseFac()));
                         return out;
                     },
                     Range(0, 9, [](int i) { return vx::Format("3 %g 0 0", 1000.0 * i); })});
    // The frequency equals the mode number. The reader prints it with %g, which writes 1.0 as "1",
    // and so the expected line can use %d for both.
    kinds.push_back({"eigen modes", &CTestOfVexaBase::TestEigenModes,
                     [](CVexaBase& b) {
                         std::vector<std::unique_ptr<CEigenMode>> list;
                         b.RetrieveEigenModeList(0, 1, 0, &list);
                         std::vector<std::string> out;
                         for (const auto& m : list)
                             out.push_back(
                                 vx::Format("%d %g %d", m->GetEigenModeNo(), m->GetEigenFreq(), m->GetCalcStatus()));
                         return out;
                     },
                     Range(1, 10, [](int i) { return vx::Format("%d %d 1", i, i); })});
    kinds.push_back({"governing sorted combinations",
                     &CTestOfVexaBase::TestGovSortCombs,
                     [](CVexaBase& b) {
                         std::vector<std::string> out;
                         for (int k : {5, 8, 1}) {
                             // Zeroed for each key, so that a place the read does not fill shows
                             // as 0 and not as a value left from the key before. Only the first
                             // and last places are printed: key 5 gives 50 and 69, which fits a
                             // run of twenty numbers counted up from ten times the key.
                             int values[20] = {};
                             b.GovSortCombInBase(0, CVexaBase::kGet, 1, k, 0.0, 1, values);
                             out.push_back(vx::Format("%d %d %d", k, values[0], values[19]));
                         }
                         return out;
                     },
                     {"5 50 69", "8 80 99", "1 10 29"}});
    kinds.push_back({"traffic-track position results",
                     &CTestOfVexaBase::TestTrafTrackPosRes,
                     [](CVexaBase& b) {
                         std::string text;
                         b.TrafTrackPosResInBase(0, CVexaBase::kGet, 1, 1, 0.0, 10, 10, 1, &text);
                         // The whole text is one line of the result, so a single differing digit,
                         // or a text of another length, fails the row.
                         return std::vector<std::string>{text};
                     },
                     {"11111111110000000000111111111110000000000000111111"}});
    kinds.push_back({"model modifications", &CTestOfVexaBase::TestModelModifies,
                     [](CVexaBase& b) {
                         std::vector<std::unique_ptr<CModelModify>> list;
                         b.RetrieveModelModifyList(0, 1, 10, &list);
                         std::vector<std::string> out;
                         // Model and type hold the same number in each record, 0 to 9, so this row
                         // would not notice the two being exchanged.
                         for (const auto& m : list) out.push_back(vx::Format("%d %d", m->GetModel(), m->GetType()));
                         return out;
                     },
                     Range(0, 9, [](int i) { return vx::Format("%d %d", i, i); })});
    kinds.push_back({"eigen-mode displacements", &CTestOfVexaBase::TestEigenModeDispl,
                     [](CVexaBase& b) {
                         std::vector<std::unique_ptr<CDisplace>> list;
                         b.RetrieveEigenModeDisplList(0, 1, 5, 1, &list);
                         std::vector<std::string> out;
                         for (const auto& d : list) {
                             std::string line = vx::Format("%d", d->GetNodeNo());
                             // The six components read 1 2 3 1 2 3 at every node; the node number
                             // is what tells the lines apart.
                             for (int k = 0; k < 6; ++k) line += vx::Format(" %g", d->GetDisp(k));
                             out.push_back(line);
                         }
                         return out;
                     },
                     Range(1, 10, [](int i) { return vx::Format("%d 1 2 3 1 2 3", i); })});
    // Line geometry: written, deleted, and written again three times: the base holds it once, whole.
    kinds.push_back({"reference-line geometry", &CTestOfVexaBase::TestRefLineGeom,
                     [](CVexaBase& b) {
                         std::vector<std::unique_ptr<CCoord>> points;
                         b.RetrieveCoordList(0, 1, 100, &points);
                         std::vector<std::string> out;
                         // Points left over from an earlier writing would add lines to the ten
                         // expected. Point 1 reads "1 10 5 0.5" and point 10 reads "10 100 50 5".
                         for (const auto& p : points)
                             out.push_back(vx::Format("%d %g %g %g", p->GetCoordNo(), p->GetX(), p->GetY(), p->GetZ()));
                         return out;
                     },
                     Range(1, 10, [](int i) { return vx::Format("%d %g %g %g", i, 10.0 * i, 5.0 * i, 0.5 * i); })});
    // The structure record of a new frame project: its application records come back, also after
    // the base was compressed.
    kinds.push_back({"structure record", &CTestOfVexaBase::TestStructure,
                     [](CVexaBase& b) {
                         CStructure read(2);
                         // A new structure already has its own version numbers, the same ones the
                         // expected line is made from. Clearing them first means that a match can
                         // only come from the base; without this the row would pass even if
                         // nothing was read.
                         for (int part = 1; part <= 6; ++part) read.SetVersionAndRevision(part, 0, 0);
                         const int found = b.StructureInBase(0, 0, CVexaBase::kGet, &read);
                         std::string line = vx::Format("%d", found);
                         for (int part = 1; part <= 6; ++part)
                             line += vx::Format(" %g/%g", read.GetVersion(part), read.GetRevision(part));
                         return std::vector<std::string>{line};
                     },
                     [] {
                         // Taken from a new structure while the table is built, so the row follows
                         // the program's version numbers and needs no change when they do. The
                         // leading "1" is the answer of a read that found the record.
                         CStructure fresh(2);
                         std::string line = "1";
                         for (int part = 1; part <= 6; ++part)
                             line += vx::Format(" %g/%g", fresh.GetVersion(part), fresh.GetRevision(part));
                         return std::vector<std::string>{line};
                     }()});
    // Ten default dynamic loads under one key: the base holds one record of a new load (of no known
    // type, which the list reader refuses: a project never holds such a load).
    kinds.push_back({"dynamic loads",
                     &CTestOfVexaBase::TestDynLoads,
                     [](CVexaBase& b) {
                         // Made with non-zero arguments, in contrast to the zeros expected, so
                         // that a load the read did not fill is not mistaken for the default one.
                         CDynLoad read(1, 2, 3.0, 4.0, 5.0, 6.0);
                         const int found = b.DynLoadInBase(0, CVexaBase::kGet, 1, 0, &read);
                         return std::vector<std::string>{vx::Format("%d %d %d %d %g", found, read.GetType(),
                                                                    read.GetFirstMode(), read.GetLastMode(),
                                                                    read.GetWindSpeed())};
                     },
                     {"1 0 0 0 0"}});
    // The four section forces, then the calculated results of the combinations, the sorted
    // combinations and the sort lines deleted: the load case's force of code 1 alone stays.
    kinds.push_back({"section forces",
                     &CTestOfVexaBase::TestSectionForces,
                     [](CVexaBase& b) {
                         // The total is printed beside the counts by code: it also catches a
                         // record left under a code that is not among the four.
                         std::string line = vx::Format("all %d:", b.CountVexaBaseObjects(1, 0, 0, nullptr));
                         for (int code : {1, 2, 21, 41})
                             line += vx::Format(" %d/%d", code, b.CountVexaBaseObjects(1, code, 1, nullptr));
                         return std::vector<std::string>{line};
                     },
                     {"all 1: 1/1 2/0 21/0 41/0"},
                     true});
    // Design document 1 stays; of the two section results, element 1's was deleted.
    kinds.push_back({"design document and section results",
                     &CTestOfVexaBase::TestDesignDocAndSectRes,
                     [](CVexaBase& b) {
                         std::vector<std::unique_ptr<CDesignDoc>> docs;
                         b.RetrieveDesignDocList(0, 1, &docs);
                         std::vector<std::string> out;
                         for (const auto& d : docs) out.push_back(vx::Format("document %d", d->GetDocNo()));
                         for (int element : {1, 2}) {
                             CSectionRes res;
                             out.push_back(
                                 vx::Format("element %d %d", element,
                                            b.SectResInBase(0, CVexaBase::kGet, 1, element, 0.5, 2, 100, &res)));
                         }
                         return out;
                     },
                     {"document 1", "element 1 0", "element 2 1"},
                     true});
    return kinds;
}

// The file layer is set for the units as a whole and not for one base, so it has to be in place
// before a test opens a base. The bases are locals of the test bodies and are gone before TearDown
// runs.
class SelfTestObjectsTest : public ::testing::Test {
protected:
    void SetUp() override { base_test::SetLayer(&disk, kFirstUnit, 6); }
    void TearDown() override {
        // Takes the pointer to `disk` off the units while `disk` still exists; the members are
        // destroyed only after TearDown.
        base_test::SetLayer(nullptr, kFirstUnit, 6);
        // Resets thirty units from the first, more than the six that got the layer, so that a test
        // which stopped early leaves no state to the next one.
        base_test::ResetUnits(kFirstUnit, 30);
    }
    TempFolder dir;
    CvFaultyFileIo disk;
};

TEST_F(SelfTestObjectsTest, EachRoutineLeavesWhatItsTableSays) {
    // Numbers the base files, kind0 to kind17, so that no row meets the files of another.
    int k = 0;
    for (const SelfTestKind& kind : Kinds()) {
        SCOPED_TRACE(kind.kind);
        CVexaBase b(2);
        b.SetBaseNo(1);
        // A new base, closed: the routine opens it under its stored name itself.
        ASSERT_TRUE(b.OpenNewBase(dir.Path() + "/kind" + std::to_string(k++)));
        ASSERT_TRUE(b.CloseBase());
        CTestOfVexaBase test;
        test.SetBase(&b);
        // The routine works through the pointer given to SetBase, so `b` has to outlive its use by
        // `test`.
        EXPECT_EQ((test.*kind.routine)(), 1);
        EXPECT_EQ(b.IsBaseOpen() != 0, kind.leftOpen);
        // Goes by the state found and not by `leftOpen`: the check above does not stop the test,
        // and the reader needs an open base either way.
        if (!b.IsBaseOpen()) {
            ASSERT_TRUE(b.OpenVexaBase()) << b.LastError();
        }
        EXPECT_EQ(kind.readBack(b), kind.expected) << b.LastError();
        // Each row uses base number 1 again, so the base is closed here, whichever way the routine
        // left it, before the next binding opens its own.
        b.CloseBase();
    }
}

// A base the caller holds open stays open after any routine; without a binding a routine does
// nothing and answers 1.
TEST_F(SelfTestObjectsTest, RoutinesLeaveTheCallersBaseOpen) {
    CVexaBase b(2);
    b.SetBaseNo(1);
    ASSERT_TRUE(b.OpenNewBase(dir.Path() + "/held"));
    ASSERT_TRUE(b.CloseBase());
    // Opened by the caller before the routine runs, which is the difference from the table test:
    // there TestModels starts on a closed base and must leave it closed.
    ASSERT_TRUE(b.OpenVexaBase());
    CTestOfVexaBase test;
    test.SetBase(&b);
    EXPECT_EQ(test.TestModels(), 1);
    EXPECT_TRUE(b.IsBaseOpen());
    ObjList<CModel> models;
    b.RetrieveModelList(0, 1, &models);
    EXPECT_EQ(models.GetCount(), 3);
    b.CloseBase();
    // Never given a base through SetBase. The answer 1 is the same as after a real run, so it does
    // not tell the caller whether anything was written.
    CTestOfVexaBase unbound;
    for (const SelfTestKind& kind : Kinds()) EXPECT_EQ((unbound.*kind.routine)(), 1) << kind.kind;
}

}  // namespace
