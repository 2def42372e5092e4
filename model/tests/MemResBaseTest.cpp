// Result store: the fixed kind nodes, write and read by key path, the x/L tolerance and the order of
// key levels, the record-access convention, presence queries, the deletion families, lists, number
// collection and the text dump.
#include <gtest/gtest.h>

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstdint>
#include <fstream>
#include <memory>
#include <sstream>

#include "model/Displace.h"
#include "model/Force.h"
#include "model/MemResBase.h"
#include "model/ModeRes.h"
#include "model/SortCombLine.h"
#include "model/Loadcase.h"
#include "model/Node.h"
#include "platform/MessageBox.h"

namespace {

const double kForces[6] = {1, 2, 3, 4, 5, 6};

// Writes one section force with limit state 1 and long-term number 0.
int PutForce(CMemResBase& store, int code, int number, int element, double x, double scale = 1.0) {
    double f[6];
    for (int i = 0; i < 6; ++i) f[i] = kForces[i] * scale;
    int ls = 1, lt = 0;
    return store.SetForce(code, number, element, x, ls, lt, f);
}

double ForcePL(const CMemResBase& store, int code, int number, int element, double x) {
    double f[6] = {};
    int ls = 0, lt = 0;
    return store.GetForce(code, number, element, x, ls, lt, f) ? f[0] : -999.0;
}

std::vector<int> ChildIDs(const CMemResNode* node) {
    std::vector<int> ids;
    for (int i = 0; node && i < node->GetSize(); ++i) ids.push_back(node->GetChild(i)->GetID());
    return ids;
}

TEST(MemResBase, FreshStoreHasFourteenEmptyKindsAndAnswersNothing) {
    CMemResBase store(nullptr);
    const CMemResNode* root = store.GetRootNode();
    EXPECT_EQ((std::vector<int>{0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13}), ChildIDs(root));
    for (int k = 0; k < 14; ++k) EXPECT_EQ(0, root->GetChild(k)->GetSize());
    EXPECT_EQ(0, store.AnyResults(0, 0));
    for (int k = -1; k <= 14; ++k) EXPECT_EQ(0, store.AnyResultsByType(k)) << k;
    CDisplace d;
    EXPECT_EQ(0, store.GetDisplace(1, 1, 1, &d));
    double values[6];
    EXPECT_EQ(0, store.GetReaction(1, 1, 1, values));
    int gov[20];
    EXPECT_EQ(0, store.GetGovSortComb(41, 1, 1, 0.0, gov));
    std::string text;
    EXPECT_EQ(0, store.GetTrafTrackPosRes(1, 101, 1, 0.5, 1, 1, &text));
}

TEST(MemResBase, WritingTheSamePathTwiceKeepsOneLeafWithTheSecondPayload) {
    CMemResBase store(nullptr);
    CDisplace first(3, 1, 8, 0.1, 0, 0, 0, 0, 0), second(3, 1, 8, 0.2, 0, 0, 0, 0, 0);
    ASSERT_EQ(1, store.SetDisplace(1, 3, 8, &first));
    ASSERT_EQ(1, store.SetDisplace(1, 3, 8, &second));
    EXPECT_EQ(1, store.GetCodeResNode(0, 1)->GetChildByID(3)->GetSize());
    CDisplace out;
    ASSERT_EQ(1, store.GetDisplace(1, 3, 8, &out));
    EXPECT_DOUBLE_EQ(0.2, out.GetUx());
    // The store keeps its own copy.
    second.SetUx(9.0);
    store.GetDisplace(1, 3, 8, &out);
    EXPECT_DOUBLE_EQ(0.2, out.GetUx());
}

TEST(MemResBase, SectionsWithinToleranceAreOneAndKeepTheirInsertionOrder) {
    CMemResBase store(nullptr);
    PutForce(store, 1, 1, 5, 0.5);
    PutForce(store, 1, 1, 5, 0.500004, 2.0);  // same section: replaces
    const CMemResNode* element = store.GetCodeResNode(1, 1)->GetChildByID(1)->GetChildByID(5);
    ASSERT_EQ(1, element->GetSize());
    EXPECT_DOUBLE_EQ(2.0, ForcePL(store, 1, 1, 5, 0.5));
    PutForce(store, 1, 1, 5, 0.50002, 3.0);  // beyond the tolerance: a second section after the first
    ASSERT_EQ(2, element->GetSize());
    EXPECT_DOUBLE_EQ(0.5, element->GetSlotData(0));
    EXPECT_DOUBLE_EQ(0.50002, element->GetSlotData(1));

    CMemResBase ordered(nullptr);
    for (double x : {1.0, 0.0, 0.5}) PutForce(ordered, 1, 1, 7, x);
    for (int el : {7, 3, 5}) PutForce(ordered, 1, 1, el, 0.0);
    const CMemResNode* number = ordered.GetCodeResNode(1, 1)->GetChildByID(1);
    EXPECT_EQ((std::vector<int>{3, 5, 7}), ChildIDs(number));
    const CMemResNode* seven = number->GetChildByID(7);
    ASSERT_EQ(3, seven->GetSize());
    EXPECT_DOUBLE_EQ(1.0, seven->GetSlotData(0));
    EXPECT_DOUBLE_EQ(0.0, seven->GetSlotData(1));
    EXPECT_DOUBLE_EQ(0.5, seven->GetSlotData(2));
}

TEST(MemResBase, ForceKeepsLimitStateAndLongTermNumber) {
    CMemResBase store(nullptr);
    int ls = 3, lt = 12;
    ASSERT_EQ(1, store.SetForce(2, 4, 1, 0.25, ls, lt, kForces));
    int outLs = 0, outLt = 0;
    double f[6] = {};
    ASSERT_EQ(1, store.GetForce(2, 4, 1, 0.25, outLs, outLt, f));
    EXPECT_EQ(3, outLs);
    EXPECT_EQ(12, outLt);
    EXPECT_DOUBLE_EQ(6.0, f[5]);

    // A missing section leaves the caller's values alone.
    outLs = 77;
    outLt = 78;
    f[0] = 55.0;
    EXPECT_EQ(0, store.GetForce(2, 4, 1, 0.75, outLs, outLt, f));
    EXPECT_EQ(77, outLs);
    EXPECT_EQ(78, outLt);
    EXPECT_DOUBLE_EQ(55.0, f[0]);

    // A section leaf taken out of its element is missing like any other: the values stay.
    CMemResNode* element = store.GetCodeResNode(1, 2)->GetChildByID(4)->GetChildByID(1);
    element->RemoveAt(0);
    EXPECT_EQ(0, store.GetForce(2, 4, 1, 0.25, outLs, outLt, f));
    EXPECT_EQ(77, outLs);
    EXPECT_EQ(78, outLt);
    EXPECT_DOUBLE_EQ(55.0, f[0]);
}

TEST(MemResBase, LeafWithoutPayloadResetsTheOutputs) {
    // Contents kept as payloads: a leaf whose payload was removed resets the caller's values.
    CMemResBase store(nullptr);
    int gov[20];
    for (int i = 0; i < 20; ++i) gov[i] = i + 1;
    ASSERT_EQ(1, store.SetGovSortComb(41, 4, 1, 0.25, gov));
    CMemResNode* section =
        store.GetCodeResNode(RES_ITEM_GOV_SORT_COMB, 41)->GetChildByID(4)->GetChildByID(1)->GetChild(0);
    ASSERT_NE(nullptr, section);
    section->RemoveAt(0);
    for (int i = 0; i < 20; ++i) gov[i] = 99;
    EXPECT_EQ(0, store.GetGovSortComb(41, 4, 1, 0.25, gov));
    for (int i = 0; i < 20; ++i) EXPECT_EQ(0, gov[i]) << i;
}

TEST(MemResBase, RecordAccessActionsReadWriteOrRefuse) {
    struct Row {
        int action;
        int result;
        bool stored;
    } rows[] = {{5, 1, true}, {6, 1, true}, {99, 0, false}, {3, 0, false}, {0, 0, false}};
    for (const Row& row : rows) {
        SCOPED_TRACE(row.action);
        CMemResBase store(nullptr);
        int ls = 1, lt = 0;
        double f[6] = {1, 2, 3, 4, 5, 6};
        EXPECT_EQ(row.result, store.SectionForceInBase(0, row.action, 1, 9, 0.5, 1, 2, ls, lt, f));
        EXPECT_EQ(row.stored ? 1 : 0, store.AnyResults(1, 2));
    }
    CMemResBase store(nullptr);
    int ls = 2, lt = 5;
    double f[6] = {1, 2, 3, 4, 5, 6};
    store.SectionForceInBase(0, 5, 1, 9, 0.5, 1, 2, ls, lt, f);
    int rls = 0, rlt = 0;
    double r[6] = {};
    EXPECT_EQ(1, store.SectionForceInBase(0, 0, 1, 9, 0.5, 1, 2, rls, rlt, r));
    EXPECT_EQ(2, rls);
    EXPECT_DOUBLE_EQ(4.0, r[3]);
}

// Every mode of a load case keeps its own record: a later mode never replaces an earlier one.
TEST(MemResBase, EachModeOfALoadcaseKeepsItsOwnRecord) {
    CMemResBase store(nullptr);
    for (int mode = 1; mode <= 3; ++mode) {
        CModeRes rec(mode, 2);
        double v[CModeRes::kValueCount] = {};
        v[6] = 10.0 * mode;
        rec.SetModeRes(v);
        ASSERT_EQ(1, store.LoadcaseModeResInBase(0, 5, 1, 7, 0, &rec));
    }
    for (int mode = 1; mode <= 3; ++mode) {
        SCOPED_TRACE(mode);
        CModeRes back(mode, 0);
        ASSERT_EQ(1, store.LoadcaseModeResInBase(0, 0, 1, 7, 0, &back));
        EXPECT_EQ(mode, back.GetEigenModeNo());
        EXPECT_EQ(2, back.GetResType());
        EXPECT_DOUBLE_EQ(10.0 * mode, back.GetDisplaceAmplitude());
    }
    CModeRes none(4, 0);
    EXPECT_EQ(0, store.LoadcaseModeResInBase(0, 0, 1, 7, 0, &none)) << "mode 4 was never stored";
}

TEST(MemResBase, ModeResultsAndOtherKindsRoundTrip) {
    CMemResBase store(nullptr);
    CModeRes mode(3, 2);
    double v[15];
    for (int i = 0; i < 15; ++i) v[i] = i + 0.5;
    mode.SetModeRes(v);
    ASSERT_EQ(1, store.LoadcaseModeResInBase(0, 5, 1, 7, 1, &mode));
    CModeRes back(3, 0);
    ASSERT_EQ(1, store.LoadcaseModeResInBase(0, 0, 1, 7, 1, &back));
    EXPECT_EQ(3, back.GetEigenModeNo());
    EXPECT_DOUBLE_EQ(6.5, back.GetDisplaceAmplitude());

    CDisplace shape(2, 1, 0, 0.0, 0.0, 1.0, 0, 0, 0);
    ASSERT_EQ(1, store.EigenModeDisplInBase(0, 5, 1, 1, 2, 40, &shape));
    CDisplace out;
    ASSERT_EQ(1, store.EigenModeDisplInBase(0, 0, 1, 1, 2, 40, &out));
    EXPECT_DOUBLE_EQ(1.0, out.GetUz());
    EXPECT_EQ(0, store.BucklingModeDisplInBase(0, 0, 1, 1, 2, 40, &out));

    CNodeAccel accel(4, 1, 12, 0.1, 0.2, 0.3, 0, 0, 0);
    ASSERT_EQ(1, store.NodeAccelInBase(0, 5, 1, 12, 1, 4, &accel));
    CNodeAccel accelBack;
    ASSERT_EQ(1, store.NodeAccelInBase(0, 0, 1, 12, 1, 4, &accelBack));
    EXPECT_DOUBLE_EQ(0.3, accelBack.GetAccUz());

    std::string name = "Pos 12 track 1";
    ASSERT_EQ(1, store.TrafTrackPosResInBase(0, 5, 1, 3, 0.5, 101, 1, 7, &name));
    std::string nameBack;
    ASSERT_EQ(1, store.TrafTrackPosResInBase(0, 0, 1, 3, 0.5, 101, 1, 7, &nameBack));
    EXPECT_EQ(name, nameBack);

    int gov[20];
    for (int i = 0; i < 20; ++i) gov[i] = i < 12 ? i + 1 : 0;
    ASSERT_EQ(1, store.GovSortCombInBase(0, 5, 1, 3, 0.5, 2, gov));
    int govBack[20] = {};
    ASSERT_EQ(1, store.GetGovSortComb(41, 2, 3, 0.5, govBack));
    EXPECT_EQ(12, govBack[11]);

    double reaction[6] = {0, 0, 100, 0, 0, 0};
    ASSERT_EQ(1, store.NodeReactionInBase(0, 5, 1, 1, 2, 3, reaction));
    double reactionBack[6] = {};
    ASSERT_EQ(1, store.NodeReactionInBase(0, 0, 1, 1, 2, 3, reactionBack));
    EXPECT_DOUBLE_EQ(100.0, reactionBack[2]);

    for (int kind : {0, 1, 2, 3, 4, 5, 6, 10, 11, 12})
        EXPECT_EQ(kind == 0 || kind == 1 || kind == 3 || kind == 5 || kind == 10 ? 0 : 1, store.AnyResultsByType(kind)) << kind;
}

TEST(MemResBase, ModelElementResultsAreKeptByModelAndElementAndUnknownActionsShowTheMessage) {
    std::vector<std::string> shown;
    auto previous = vx::SetMessageBoxHandler([&](const std::string& text, const std::string&, unsigned) {
        shown.push_back(text);
        return vx::IDOK;
    });
    CMemResBase store(nullptr);
    CModelElemRes res(4);
    EXPECT_EQ(0, store.ModelElemResInBase(0, 0, 1, 1, &res));
    EXPECT_EQ(0, store.ModelElemResInBase(0, 0, 1, 1, nullptr));
    res.SetBucklingLengths(5.0, 9.963);
    res.SetLateralBucklingLengths(7.0, 8.0);
    EXPECT_EQ(1, store.ModelElemResInBase(0, 5, 1, 1, &res));
    CModelElemRes back(4), other(4);
    ASSERT_EQ(1, store.ModelElemResInBase(0, 0, 1, 1, &back));
    double l = 0.0, n = 0.0;
    back.GetBucklingLengths(&l, &n);
    EXPECT_EQ(l, 5.0);
    EXPECT_EQ(n, 9.963);
    back.GetLateralBucklingLengths(&l, &n);
    EXPECT_EQ(l, 7.0);
    EXPECT_EQ(n, 8.0);
    EXPECT_EQ(0, store.ModelElemResInBase(0, 0, 1, 2, &other));  // another model
    CModelElemRes fifth(5);
    EXPECT_EQ(0, store.ModelElemResInBase(0, 0, 1, 1, &fifth));  // another element
    EXPECT_EQ(1, store.ModelElemResInBase(0, 99, 1, 1, nullptr));
    EXPECT_EQ(0, store.ModelElemResInBase(0, 0, 1, 1, &back));
    store.ModelElemResInBase(0, 5, 1, 1, &res);
    store.Clear();
    EXPECT_EQ(0, store.ModelElemResInBase(0, 0, 1, 1, &back));
    EXPECT_TRUE(shown.empty());
    EXPECT_EQ(1, store.ModelElemResInBase(0, 3, 1, 1, nullptr));
    ASSERT_EQ(1u, shown.size());
    EXPECT_EQ("Unsupported access code for result-handling!", shown[0]);
    vx::SetMessageBoxHandler(previous);
}

TEST(MemResBase, AnyResultsMatchesCodeAndNumber) {
    CMemResBase store(nullptr);
    double reaction[6] = {1, 0, 0, 0, 0, 0};
    store.SetReaction(2, 8, 1, reaction);
    EXPECT_EQ(1, store.AnyResults(2, 0));
    EXPECT_EQ(1, store.AnyResults(2, 8));
    EXPECT_EQ(0, store.AnyResults(2, 9));
    EXPECT_EQ(0, store.AnyResults(1, 0));
    EXPECT_EQ(1, store.AnyResults(0, 0));
}

// A store with results under codes 1, 2, 11, 16, 21 and 41 in kinds 0, 1 and 2, and a governing record.
void Fill(CMemResBase& store) {
    for (int code : {1, 2, 11, 16, 21, 41}) {
        PutForce(store, code, 1, 1, 0.0);
        PutForce(store, code, 2, 1, 0.0);
        CDisplace d(1, code, 3, 0.001, 0, 0, 0, 0, 0);
        store.SetDisplace(code, 1, 3, &d);
        double r[6] = {0, 0, 1, 0, 0, 0};
        store.SetReaction(code, 1, 3, r);
    }
    int gov[20] = {1};
    store.SetGovSortComb(41, 1, 1, 0.0, gov);
}

TEST(MemResBase, DeletionFamiliesClearTheirCodesAndNothingElse) {
    struct Row {
        const char* name;
        void (*run)(CMemResBase&);
        std::vector<int> cleared;  // codes without results afterwards
    } rows[] = {
        {"calc load cases", [](CMemResBase& s) { s.DeleteAllCalcLoadcaseResults(0, 1); }, {1}},
        {"all load cases", [](CMemResBase& s) { s.DeleteAllLoadcaseResults(0, 1); }, {1, 11}},
        {"calc combinations", [](CMemResBase& s) { s.DeleteAllCalcLoadcombResults(0, 1); }, {2}},
        {"sorted combinations", [](CMemResBase& s) { s.DeleteAllCalcSortCombResults(0, 1); }, {21}},
        {"sorted lines", [](CMemResBase& s) { s.DeleteAllCalcSortCombLineResults(0, 1); }, {41}},
        {"all combinations", [](CMemResBase& s) { s.DeleteAllCombResults(0, 1); }, {2, 16, 21, 41}},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        CMemResBase store(nullptr);
        Fill(store);
        row.run(store);
        for (int code : {1, 2, 11, 16, 21, 41}) {
            const bool cleared = std::find(row.cleared.begin(), row.cleared.end(), code) != row.cleared.end();
            EXPECT_EQ(cleared ? 0 : 1, store.AnyResults(code, 0)) << code;
            if (cleared) {
                // The code nodes stay, empty.
                for (int kind : {0, 1, 2}) {
                    ASSERT_NE(nullptr, store.GetCodeResNode(kind, code));
                    EXPECT_EQ(0, store.GetCodeResNode(kind, code)->GetSize());
                }
            }
        }
        // Governing sorted-combination records are cleared only with everything.
        int gov[20] = {};
        EXPECT_EQ(1, store.GetGovSortComb(41, 1, 1, 0.0, gov));
    }
}

TEST(MemResBase, OneLoadCaseIsDeletedAlone) {
    CMemResBase store(nullptr);
    Fill(store);
    store.DeleteCalcLoadcaseResults(0, 1, 1);
    EXPECT_EQ(0, store.AnyResults(1, 1));
    EXPECT_EQ(1, store.AnyResults(1, 2));
    EXPECT_EQ(1, store.AnyResults(11, 1));
}

// Every load case's results live together and go together: deleting one case and writing it again
// (more elements than before, then fewer) leaves every other case's values as written, and the
// rewritten case holds exactly its new values. Run under the address sanitizer, a result handed
// out of freed memory fails here.
TEST(MemResBase, ALoadCaseDeletedAndWrittenAgainLeavesTheOthersIntact) {
    // The value of every result is a formula of its path, so that any mix-up shows.
    auto value = [](int lc, int id, int i, int pass) { return 1000.0 * lc + 10.0 * id + i + 0.5 * pass; };
    auto write = [&](CMemResBase& store, int lc, int count, int pass) {
        for (int id = 1; id <= count; ++id) {
            CDisplace d(lc, 1, id, value(lc, id, 0, pass), value(lc, id, 1, pass), 0, 0, 0, 0);
            ASSERT_EQ(1, store.SetDisplace(1, lc, id, &d));
            double r[6];
            for (int i = 0; i < 6; ++i) r[i] = value(lc, id, i, pass);
            ASSERT_EQ(1, store.SetReaction(1, lc, id, r));
            for (double x : {0.0, 0.5, 1.0}) {
                int ls = lc, lt = id;
                ASSERT_EQ(1, store.SetForce(1, lc, id, x, ls, lt, r));
            }
        }
    };
    auto check = [&](const CMemResBase& store, int lc, int count, int pass) {
        SCOPED_TRACE(testing::Message() << "load case " << lc << " pass " << pass);
        for (int id = 1; id <= count; ++id) {
            CDisplace d;
            ASSERT_EQ(1, store.GetDisplace(1, lc, id, &d));
            EXPECT_EQ(value(lc, id, 0, pass), d.GetUx());
            EXPECT_EQ(value(lc, id, 1, pass), d.GetUy());
            double r[6] = {};
            ASSERT_EQ(1, store.GetReaction(1, lc, id, r));
            EXPECT_EQ(value(lc, id, 5, pass), r[5]);
            for (double x : {0.0, 0.5, 1.0}) {
                int ls = 0, lt = 0;
                double f[6] = {};
                ASSERT_EQ(1, store.GetForce(1, lc, id, x, ls, lt, f));
                EXPECT_EQ(value(lc, id, 3, pass), f[3]);
                EXPECT_EQ(lc, ls);
                EXPECT_EQ(id, lt);
            }
        }
        CDisplace d;
        EXPECT_EQ(0, store.GetDisplace(1, lc, count + 1, &d));
    };
    struct Step {
        int count;  // elements and nodes of the rewritten case
        int pass;
    };
    const Step steps[] = {{40, 1}, {300, 2}, {5, 3}, {0, 4}, {120, 5}};
    CMemResBase store(nullptr);
    for (int lc = 1; lc <= 3; ++lc) write(store, lc, 200, 0);
    for (const Step& step : steps) {
        store.DeleteCalcLoadcaseResults(0, 1, 2);
        EXPECT_EQ(0, store.AnyResults(1, 2));
        write(store, 2, step.count, step.pass);
        check(store, 1, 200, 0);
        check(store, 3, 200, 0);
        if (step.count > 0) check(store, 2, step.count, step.pass);
    }
    // Removing the whole code takes every case with it; writing again starts afresh.
    const int codes[] = {1, 0};
    store.DeleteAllSpesResults(codes);
    EXPECT_EQ(0, store.AnyResults(1, 0));
    write(store, 1, 10, 6);
    check(store, 1, 10, 6);
}

// Displacements, reactions and section forces of one load case are records in one block per kind,
// owned by the number node: an overwrite stays in its record, a load case holds exactly the records
// written to it (its neighbour's count is only room reserved), deleting the case frees its block,
// and every field of a displacement comes back, whatever order the nodes were written in.
TEST(MemResBase, LoadCaseRecordsLiveInOneBlockPerKind) {
    struct Row {
        int kind;
        int perLeaf;  // records per node or element
    };
    const Row rows[] = {{RES_ITEM_DISPLACEMENTS, 1}, {RES_ITEM_SUPPORT_REACT, 1}, {RES_ITEM_SECT_FORCE, 3}};
    CMemResBase store(nullptr);
    auto write = [&](int lc, int count, double scale) {
        for (int id = count; id >= 1; --id) {  // descending: slots must still ascend
            CDisplace d(lc, 1, id, scale * id, 0, 0, 0, 0, -scale * id);
            d.SetViewCoord(id, 2.0 * id, 3.0 * id);
            ASSERT_EQ(1, store.SetDisplace(1, lc, id, &d));
            double r[6] = {scale * id, 0, 0, 0, 0, 1};
            ASSERT_EQ(1, store.SetReaction(1, lc, id, r));
            for (double x : {1.0, 0.0, 0.5}) {
                int ls = 2, lt = id;
                ASSERT_EQ(1, store.SetForce(1, lc, id, x, ls, lt, r));
            }
        }
    };
    write(1, 50, 1.0);
    write(2, 30, 1.0);
    write(2, 30, 2.0);  // overwrites
    for (const Row& row : rows) {
        SCOPED_TRACE(row.kind);
        for (const auto& [lc, count] : {std::pair{1, 50}, std::pair{2, 30}}) {
            const CMemResNode* number = store.GetCodeResNode(row.kind, 1)->GetChildByID(lc);
            ASSERT_NE(nullptr, number->GetOwnBlock());
            EXPECT_EQ(static_cast<size_t>(count * row.perLeaf), number->GetOwnBlock()->GetRecordCount()) << lc;
            for (int i = 1; i < number->GetSize(); ++i) ASSERT_LT(number->GetSlotID(i - 1), number->GetSlotID(i));
        }
    }
    CDisplace d;
    ASSERT_EQ(1, store.GetDisplace(1, 2, 7, &d));
    EXPECT_EQ(14.0, d.GetUx());
    EXPECT_EQ(-14.0, d.GetRotz());
    EXPECT_EQ(7.0, d.GetViewX());
    EXPECT_EQ(21.0, d.GetViewZ());
    EXPECT_EQ(2, d.GetLoadComb());
    EXPECT_EQ(1, d.GetCode());
    EXPECT_EQ(7, d.GetNodeNo());
    std::vector<std::unique_ptr<CForce>> list;
    store.RetrieveSectionForceList(0, 1, 7, 0.5, 1, &list);
    ASSERT_EQ(2u, list.size());
    EXPECT_EQ(7.0, list[0]->GetForce(0));   // load case 1
    EXPECT_EQ(14.0, list[1]->GetForce(0));  // load case 2, overwritten
    EXPECT_EQ(7, list[1]->GetLongTermCombNo());

    store.DeleteCalcLoadcaseResults(0, 1, 2);
    for (const Row& row : rows) {
        const CMemResNode* number = store.GetCodeResNode(row.kind, 1)->GetChildByID(2);
        EXPECT_EQ(0, number->GetSize());
        EXPECT_EQ(nullptr, number->GetOwnBlock()) << row.kind;
    }
    EXPECT_EQ(0, store.GetDisplace(1, 2, 7, &d));
    write(2, 4, 3.0);
    ASSERT_EQ(1, store.GetDisplace(1, 2, 4, &d));
    EXPECT_EQ(12.0, d.GetUx());
    EXPECT_EQ(4u, store.GetCodeResNode(RES_ITEM_DISPLACEMENTS, 1)->GetChildByID(2)->GetOwnBlock()->GetRecordCount());
}

// A load case's block holds only the values of its records: a displacement's tail (view
// coordinates, node, load combination, code) and a section force's limit state and long-term number
// follow from the keys and the block's first record. A record whose tail differs keeps it aside,
// bit for bit; written back to the usual tail it gives that up; readers walking the tree see the
// same records as the direct reads; and a second run into the same store changes nothing.
TEST(MemResBase, NarrowRecordsKeepOnlyTheirValuesAndDeviatingTailsAside) {
    struct Odd {
        const char* what;
        int node;  // written at this node (and section element)
        void (*bend)(CDisplace&, int& ls, int& lt);
    };
    const Odd odd[] = {
        {"node number not the key", 5, [](CDisplace& d, int&, int&) { d.SetNodeNo(99); }},
        {"load combination not the number", 6, [](CDisplace& d, int&, int&) { d.SetLoadComb(-3); }},
        {"another code", 7, [](CDisplace& d, int&, int&) { d.SetCode(12); }},
        {"negative zero view", 8, [](CDisplace& d, int&, int&) { d.SetViewCoord(-0.0, 0.0, 0.0); }},
        {"another limit state", 9, [](CDisplace&, int& ls, int&) { ls = 4; }},
        {"another long-term number", 10, [](CDisplace&, int&, int& lt) { lt = 3; }},
    };
    const int kNodes = 12, kCase = 3;
    CMemResBase store(nullptr);
    // The records of a node as a solver writes them, bent where the table says.
    auto records = [&](int node, bool bent, double* u, CDisplace& d, int& ls, int& lt) {
        const double values[6] = {0.1 * node, -0.0, 1e-300, 1.0 * node, -1.0 * node, 3.0};
        std::copy(values, values + 6, u);
        d.SetValues(node, 1, kCase, u);
        ls = 0;
        lt = -1;
        for (const Odd& o : odd)
            if (bent && o.node == node) o.bend(d, ls, lt);
    };
    auto run = [&](bool bent) {
        for (int node = 1; node <= kNodes; ++node) {
            double u[6];
            CDisplace d;
            int ls = 0, lt = 0;
            records(node, bent, u, d, ls, lt);
            ASSERT_EQ(1, store.SetDisplace(1, kCase, node, &d));
            for (double x : {0.0, 0.5, 1.0}) ASSERT_EQ(1, store.SetForce(1, kCase, node, x, ls, lt, u));
        }
    };
    auto check = [&](bool bent) {
        const CMemResNode* displNumber = store.GetCodeResNode(RES_ITEM_DISPLACEMENTS, 1)->GetChildByID(kCase);
        const CMemResNode* forceNumber = store.GetCodeResNode(RES_ITEM_SECT_FORCE, 1)->GetChildByID(kCase);
        for (int node = 1; node <= kNodes; ++node) {
            double u[6];
            CDisplace want;
            int wantLs = 0, wantLt = 0;
            records(node, bent, u, want, wantLs, wantLt);
            SCOPED_TRACE(node);
            CDisplace got, walked;
            ASSERT_EQ(1, store.GetDisplace(1, kCase, node, &got));
            ASSERT_EQ(1, displNumber->ReadLeaf(displNumber->FindSlotByID(node), &walked));
            for (const CDisplace* d : {&got, &walked}) {
                EXPECT_EQ(want.GetNodeNo(), d->GetNodeNo());
                EXPECT_EQ(want.GetLoadComb(), d->GetLoadComb());
                EXPECT_EQ(want.GetCode(), d->GetCode());
                EXPECT_EQ(std::signbit(want.GetViewX()), std::signbit(d->GetViewX()));
                EXPECT_EQ(want.GetViewX(), d->GetViewX());
                for (int i = 0; i < 6; ++i) {
                    EXPECT_EQ(want.GetDisp(i), d->GetDisp(i));
                    EXPECT_EQ(std::signbit(want.GetDisp(i)), std::signbit(d->GetDisp(i)));
                }
            }
            const CMemResNode* element = forceNumber->GetChildByID(node);
            ASSERT_EQ(3, element->GetSize());
            for (int k = 0; k < 3; ++k) {
                int ls = 0, lt = 0;
                double f[6] = {};
                ASSERT_EQ(1, store.GetForce(1, kCase, node, element->GetSlotData(k), ls, lt, f));
                CMemResForce walkedForce{};
                ASSERT_EQ(1, element->ReadLeaf(k, &walkedForce));
                EXPECT_EQ(wantLs, ls);
                EXPECT_EQ(wantLt, lt);
                EXPECT_EQ(wantLs, walkedForce[6]);
                EXPECT_EQ(wantLt, walkedForce[7]);
                for (size_t i = 0; i < 6; ++i) {
                    EXPECT_EQ(u[i], f[i]);
                    EXPECT_EQ(u[i], walkedForce[i]);
                }
            }
        }
    };
    auto blocks = [&] {
        return std::pair{store.GetCodeResNode(RES_ITEM_DISPLACEMENTS, 1)->GetChildByID(kCase)->GetOwnBlock(),
                         store.GetCodeResNode(RES_ITEM_SECT_FORCE, 1)->GetChildByID(kCase)->GetOwnBlock()};
    };
    run(false);
    check(false);
    auto [displ, forces] = blocks();
    EXPECT_EQ(6, displ->GetStride());
    EXPECT_EQ(6, forces->GetStride());  // six forces, the x/L kept beside them
    EXPECT_EQ(0u, displ->GetTailsAside());
    EXPECT_EQ(0u, forces->GetTailsAside());

    run(true);  // the same records, some of them with an unusual tail
    check(true);
    EXPECT_EQ(4u, displ->GetTailsAside());
    EXPECT_EQ(6u, forces->GetTailsAside());  // three sections of each of two elements
    EXPECT_EQ(static_cast<size_t>(kNodes), displ->GetRecordCount());

    run(false);  // back to the usual tails: nothing is kept aside, nothing grew
    check(false);
    EXPECT_EQ(displ, blocks().first);
    EXPECT_EQ(0u, displ->GetTailsAside());
    EXPECT_EQ(0u, forces->GetTailsAside());
    EXPECT_EQ(static_cast<size_t>(3 * kNodes), forces->GetRecordCount());
}

TEST(MemResBase, ModeShapesLiveInOneBlockPerMode) {
    struct Row {
        int kind;
        int content;
        int (CMemResBase::*set)(int, int, int, int, const CDisplace*);
        int (CMemResBase::*get)(int, int, int, int, CDisplace*) const;
        int (CMemResBase::*drop)(int, int, int);
    };
    const Row rows[] = {
        {RES_ITEM_EIGEN_MODES, CMemResBase::kEigenModes, &CMemResBase::SetEigenModeDisplace,
         &CMemResBase::GetEigenModeDisplace, &CMemResBase::DeleteEigenModeRes},
        {RES_ITEM_BUCKLING_MODES, CMemResBase::kBucklingModes, &CMemResBase::SetBucklingModeDisplace,
         &CMemResBase::GetBucklingModeDisplace, &CMemResBase::DeleteBucklingModeRes},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.kind);
        CMemResBase store(nullptr);
        constexpr int kModes = 3, kNodes = 40;
        for (int mode = 1; mode <= kModes; ++mode)
            for (int node = kNodes; node >= 1; --node) {  // descending: slots must still ascend
                // The analyses' own tails (node, code 1, the mode), but a view x/L of its own.
                CDisplace d(mode, 1, node, mode + 0.01 * node, 0, 0, 0, 0, -node);
                d.SetViewCoord(node, 0, 0);
                ASSERT_EQ(1, (store.*row.set)(1, 2, mode, node, &d));
            }
        // Each mode's records in the block of its mode node, six values each.
        CMemResNode* model = store.GetCodeResNode(row.kind, 1)->GetChildByID(2);
        ASSERT_NE(nullptr, model);
        EXPECT_EQ(nullptr, model->GetOwnBlock());
        for (int mode = 1; mode <= kModes; ++mode) {
            const CMemResNode* m = model->GetChildByID(mode);
            ASSERT_NE(nullptr, m->GetOwnBlock());
            EXPECT_EQ(6, m->GetOwnBlock()->GetStride());
            EXPECT_EQ(static_cast<size_t>(kNodes), m->GetOwnBlock()->GetRecordCount());
            ASSERT_EQ(kNodes, m->GetSize());
            for (int i = 0; i < kNodes; ++i) EXPECT_TRUE(m->IsBlockLeaf(i));
        }
        CDisplace d;
        ASSERT_EQ(1, (store.*row.get)(1, 2, 2, 7, &d));
        EXPECT_DOUBLE_EQ(2.07, d.GetUx());
        EXPECT_EQ(-7.0, d.GetRotz());
        EXPECT_EQ(7.0, d.GetViewX());
        EXPECT_EQ(7, d.GetNodeNo());
        EXPECT_EQ(2, d.GetLoadComb());
        EXPECT_EQ(1, d.GetCode());
        EXPECT_EQ(0, (store.*row.get)(1, 2, 4, 7, &d));
        std::vector<std::unique_ptr<CDisplace>> list;
        if (row.kind == RES_ITEM_EIGEN_MODES)
            store.RetrieveEigenModeDisplList(0, 1, 2, 3, &list);
        else
            store.RetrieveBucklingModeDisplList(0, 1, 2, 3, &list);
        ASSERT_EQ(static_cast<size_t>(kNodes), list.size());
        for (int i = 0; i < kNodes; ++i) EXPECT_EQ(i + 1, list[static_cast<size_t>(i)]->GetNodeNo());
        EXPECT_DOUBLE_EQ(3.40, list.back()->GetUx());
        EXPECT_EQ(3.0, list.back()->GetLoadComb());

        // A mode's shape read for a list of nodes: in any order, nodes it lacks read as zeros.
        const std::vector<int> nodes = {3, 4, 99, 40, 1, 0};
        std::vector<double> values(6 * nodes.size(), -1.0);
        std::vector<char> found;
        EXPECT_EQ(4, store.ReadModeShape(row.content, 2, 3, nodes, values.data(), &found));
        EXPECT_EQ((std::vector<char>{1, 1, 0, 1, 1, 0}), found);
        for (size_t i = 0; i < nodes.size(); ++i) {
            SCOPED_TRACE(nodes[i]);
            CDisplace held;
            (store.*row.get)(1, 2, 3, nodes[i], &held);
            for (int k = 0; k < 6; ++k)
                EXPECT_EQ(found[i] ? held.GetDisp(k) : 0.0, values[6 * i + static_cast<size_t>(k)]);
        }
        EXPECT_EQ(0, store.ReadModeShape(row.content, 2, 4, nodes, values.data(), &found));
        EXPECT_EQ(0.0, values[0]);
        EXPECT_EQ(0, store.ReadModeShape(CMemResBase::kDisplacements, 2, 3, nodes, values.data(), &found));

        EXPECT_EQ(1, store.AnyResultsByType(row.kind));
        EXPECT_EQ(1, (store.*row.drop)(0, 1, 2));
        EXPECT_EQ(0, model->GetSize());
        EXPECT_EQ(0, store.AnyResultsByType(row.kind));
    }
}

// Accelerations keep a load case's records in one block; a record whose tail is not the usual one
// (a view point, a node or load number of its own) reads back as written all the same.
TEST(MemResBase, AccelerationsOfALoadCaseLiveInOneBlock) {
    CMemResBase store(nullptr);
    constexpr int kNodes = 30;
    auto record = [](int node) {
        CNodeAccel a(4, 1, node, 0.1 * node, 0.2, -0.0, 0.0, 1e-300, -node);
        if (node % 7 == 0) a.SetViewCoord(node, -1.5, 2.0);
        if (node % 11 == 0) a.SetNodeNo(node + 1000);
        if (node % 13 == 0) a.SetLoadComb(9);
        return a;
    };
    for (int node = 1; node <= kNodes; ++node) {
        const CNodeAccel a = record(node);
        ASSERT_EQ(1, store.SetNodeAccel(1, 4, node, &a));
    }
    const CMemResNode* number = store.GetCodeResNode(RES_ITEM_ACCELRATIONS, 1)->GetChildByID(4);
    ASSERT_NE(nullptr, number->GetOwnBlock());
    EXPECT_EQ(6, number->GetOwnBlock()->GetStride());
    EXPECT_EQ(static_cast<size_t>(kNodes), number->GetOwnBlock()->GetRecordCount());
    EXPECT_EQ(4u + 2u + 2u, number->GetOwnBlock()->GetTailsAside());
    for (int node = 1; node <= kNodes; ++node) {
        SCOPED_TRACE(node);
        const CNodeAccel want = record(node);
        CNodeAccel got;
        ASSERT_EQ(1, store.GetNodeAccel(1, 4, node, &got));
        CNodeAccel leaf;
        ASSERT_EQ(1, number->ReadLeaf(node - 1, &leaf));
        for (const CNodeAccel* a : {&got, &leaf}) {
            for (int k = 0; k < 6; ++k)
                EXPECT_EQ(std::bit_cast<std::uint64_t>(want.GetDisp(k)), std::bit_cast<std::uint64_t>(a->GetDisp(k)));
            EXPECT_EQ(want.GetViewX(), a->GetViewX());
            EXPECT_EQ(want.GetViewY(), a->GetViewY());
            EXPECT_EQ(want.GetViewZ(), a->GetViewZ());
            EXPECT_EQ(want.GetNodeNo(), a->GetNodeNo());
            EXPECT_EQ(want.GetLoadComb(), a->GetLoadComb());
            EXPECT_EQ(want.GetCode(), a->GetCode());
        }
    }
    EXPECT_EQ(1, store.AnyResultsByType(RES_ITEM_ACCELRATIONS));
}

TEST(MemResBase, SpecialDeletionRemovesTheCodeNodesThemselves) {
    CMemResBase store(nullptr);
    Fill(store);
    const int codes[] = {16, 2, 0, 1};  // stops at the first entry that is not positive
    store.DeleteAllSpesResults(codes);
    for (int kind : {0, 1, 2}) {
        EXPECT_EQ(nullptr, store.GetCodeResNode(kind, 16));
        EXPECT_EQ(nullptr, store.GetCodeResNode(kind, 2));
        EXPECT_NE(nullptr, store.GetCodeResNode(kind, 1));
    }
    PutForce(store, 16, 1, 1, 0.0);
    EXPECT_NE(nullptr, store.GetCodeResNode(1, 16));
    EXPECT_EQ(1, store.AnyResults(16, 1));
}

TEST(MemResBase, ModeDeletionNeedsTheModel) {
    CMemResBase store(nullptr);
    CDisplace d;
    store.SetEigenModeDisplace(1, 2, 1, 5, &d);
    EXPECT_EQ(0, store.DeleteEigenModeRes(0, 1, 3));
    EXPECT_EQ(1, store.DeleteEigenModeRes(0, 1, 2));
    EXPECT_EQ(0, store.AnyResultsByType(4));
    EXPECT_EQ(0, store.DeleteBucklingModeRes(0, 1, 2));
}

TEST(MemResBase, SectionResultDeletionTakesOneSectionUnderEveryCode) {
    // The walk only looks at whether a section leaf holds something; plain payloads stand in for
    // section design results here.
    CMemResBase store(nullptr);
    CMemResNode* kind10 = store.GetRootNode()->GetChildByID(RES_ITEM_SECTION_RES);
    for (int code : {1, 21, 52}) {
        auto* codeNode = new CMemResNode(RES_ITEM_MEMRESNODE, code, 0.0, 0);
        kind10->AddChild(std::unique_ptr<CMemResNode>(codeNode), 1);
        auto* number = new CMemResNode(RES_ITEM_MEMRESNODE, 3, 0.0, 0);
        codeNode->AddChild(std::unique_ptr<CMemResNode>(number), 1);
        auto* element = new CMemResNode(RES_ITEM_MEMRESNODE, 8, 0.0, 0);
        number->AddChild(std::unique_ptr<CMemResNode>(element), 1);
        for (double x : {0.0, 0.5}) {
            auto* section = new CMemResNode(RES_ITEM_SECTION_RES, 0, x, 0);
            section->SetPayloadItem(std::make_unique<CMemResValue<int>>(1));
            element->AddChild(std::unique_ptr<CMemResNode>(section), 0);
        }
    }
    EXPECT_EQ(1, store.AnyResultsByType(10));
    EXPECT_EQ(1, store.DeleteSectRes(0, 1, 8, 0.500001, 0));
    for (int code : {1, 21, 52}) {
        const CMemResNode* element = kind10->GetChildByID(code)->GetChildByID(3)->GetChildByID(8);
        ASSERT_EQ(2, element->GetSize()) << "section nodes stay";
        EXPECT_TRUE(element->GetChild(0)->HasPayload());
        EXPECT_FALSE(element->GetChild(1)->HasPayload());
        EXPECT_EQ(0, element->GetChild(1)->GetSize());
    }
    EXPECT_EQ(1, store.DeleteAllSectRes(0, 1));
    EXPECT_EQ(0, kind10->GetSize());
}

TEST(MemResBase, SectionForceListHandsOutOneForcePerNumber) {
    CMemResBase store(nullptr);
    int ls = 1, lt = 7;
    for (int number : {5, 2, 9}) store.SetForce(2, number, 4, 0.5, ls, lt, kForces);
    store.SetForce(2, 3, 4, 0.25, ls, lt, kForces);  // another section of the element
    store.SetForce(2, 6, 5, 0.5, ls, lt, kForces);   // another element
    std::vector<std::unique_ptr<CForce>> list;
    EXPECT_EQ(1, store.RetrieveSectionForceList(0, 1, 4, 0.500003, 2, &list));
    ASSERT_EQ(3u, list.size());
    EXPECT_EQ(2, list[0]->GetLoadCombNo());
    EXPECT_EQ(5, list[1]->GetLoadCombNo());
    EXPECT_EQ(9, list[2]->GetLoadCombNo());
    EXPECT_EQ(4, list[0]->GetElementNo());
    EXPECT_EQ(2, list[0]->GetCode());
    EXPECT_EQ(1, list[0]->GetType());
    EXPECT_EQ(1, list[0]->GetLimitState());
    EXPECT_EQ(7, list[0]->GetLongTermCombNo());
    EXPECT_DOUBLE_EQ(5.0, list[0]->GetForce(4));
    EXPECT_EQ(1, store.RetrieveSectionForceList(0, 1, 4, 0.5, 2, nullptr));
}

TEST(MemResBase, TrafficRowsAreFilledByNumberWithinTheCallersRows) {
    CMemResBase store(nullptr);
    for (int number : {1, 2, 3}) PutForce(store, 1, number, 6, 0.5, number);
    PutForce(store, 1, 40, 6, 0.5);  // no row for it
    std::vector<std::vector<double>> storage(4, std::vector<double>(6, 0.0));
    double* rows[4] = {storage[0].data(), storage[1].data(), storage[2].data(), storage[3].data()};
    EXPECT_EQ(3, store.RetrieveTrafLoadULC(0, 1, 6, 0.5, 1, rows, 4));
    EXPECT_DOUBLE_EQ(3.0, storage[3][0]);
    EXPECT_DOUBLE_EQ(0.0, storage[0][0]);
    EXPECT_EQ(0, store.RetrieveTrafLoadULC(0, 1, 6, 0.75, 1, rows, 4));
    EXPECT_EQ(0, store.RetrieveTrafLoadULC(0, 1, 6, 0.5, 1, nullptr, 4));
}

TEST(MemResBase, ModeDisplacementListsGoByModelAndMode) {
    CMemResBase store(nullptr);
    for (int node : {9, 4}) {
        CDisplace d(1, 1, 0, 0, 0, node * 0.1, 0, 0, 0);
        store.SetEigenModeDisplace(1, 2, 1, node, &d);
    }
    std::vector<std::unique_ptr<CDisplace>> list;
    EXPECT_EQ(1, store.RetrieveEigenModeDisplList(0, 1, 2, 1, &list));
    ASSERT_EQ(2u, list.size());
    EXPECT_EQ(4, list[0]->GetNodeNo());
    EXPECT_EQ(9, list[1]->GetNodeNo());
    EXPECT_EQ(0, store.RetrieveEigenModeDisplList(0, 1, 2, 1, nullptr));
    EXPECT_EQ(0, store.RetrieveBucklingModeDisplList(0, 1, 2, 1, &list));
}

TEST(MemResBase, NumberCollectionIsAscendingAndUnique) {
    CMemResBase store(nullptr);
    for (int number : {5, 2, 9})
        for (int element : {1, 2})
            for (double x : {0.0, 1.0}) PutForce(store, 1, number, element, x);
    PutForce(store, 11, 5, 1, 0.0);
    PutForce(store, 11, 7, 1, 0.0);
    std::vector<std::unique_ptr<CLoadcase>> cases;
    store.FindAndSortAllLoadcaseNo(0, 1, &cases);
    std::vector<int> numbers;
    for (const auto& lc : cases) numbers.push_back(lc->GetLoadcaseNo());
    EXPECT_EQ((std::vector<int>{2, 5, 7, 9}), numbers);
    EXPECT_EQ("DB", cases[0]->GetName());

    CMemResBase lines(nullptr);
    for (int number : {4, 7, 8}) PutForce(lines, 41, number, 1, 0.0);
    std::vector<std::unique_ptr<CSortCombLine>> found;
    lines.FindAndSortAllSortLine(0, 1, &found, 2);
    ASSERT_EQ(2u, found.size());
    EXPECT_EQ(4, found[0]->GetSortCombLineNo());
    EXPECT_EQ(7, found[1]->GetSortCombLineNo());
}

TEST(MemResBase, ClearEmptiesEveryKindButKeepsTheKindNodes) {
    CMemResBase store(nullptr);
    Fill(store);
    EXPECT_EQ(1, store.DeleteAllResults());
    EXPECT_EQ(14, store.GetRootNode()->GetSize());
    for (int k = 0; k < 14; ++k) EXPECT_EQ(0, store.GetRootNode()->GetChild(k)->GetSize());
}

TEST(MemResBase, DumpOfAFreshStore) {
    CMemResBase store(nullptr);
    const std::string path = testing::TempDir() + "memres_dump.txt";
    store.DumpContentToFile(path);
    std::ifstream in(path);
    std::stringstream text;
    text << in.rdbuf();
    std::string expected = ">> ROOT\n   ID=0 : Data=0.000 : Size=14\n\n";
    for (int k = 0; k < 14; ++k) {
        expected += "   >> LEVEL 1 index=" + std::to_string(k) + "\n";
        expected += "      RES_ITEM_MEMRESNODE-------ID=" + std::to_string(k) + " : Data=0.000 : Size=0\n\n";
    }
    EXPECT_EQ(expected, text.str());
}

TEST(MemResBase, DumpNamesLeafTypesBelowTheKinds) {
    CMemResBase store(nullptr);
    PutForce(store, 1, 2, 3, 0.5);
    const std::string path = testing::TempDir() + "memres_dump2.txt";
    store.DumpContentToFile(path);
    std::ifstream in(path);
    std::stringstream text;
    text << in.rdbuf();
    EXPECT_NE(std::string::npos,
              text.str().find("               >> LEVEL 5 index=0\n"
                              "                  RES_ITEM_SECT_FORCE-------ID=0 : Data=0.500 : Size=1\n\n"));
}

TEST(MemResBase, ManyElementsKeepAscendingOrderAndAreFound) {
    CMemResBase store(nullptr);
    // Written in a scattered order: 7919 is prime, so i * 7919 mod 20011 visits every residue once.
    for (int i = 0; i < 20011; ++i) PutForce(store, 1, 1, 1 + (i * 7919) % 20011, 0.5);
    const CMemResNode* number = store.GetCodeResNode(1, 1)->GetChildByID(1);
    ASSERT_EQ(20011, number->GetSize());
    for (int i = 1; i < number->GetSize(); ++i) ASSERT_LT(number->GetSlotID(i - 1), number->GetSlotID(i));
    for (int element : {1, 2, 10000, 20011}) EXPECT_DOUBLE_EQ(1.0, ForcePL(store, 1, 1, element, 0.5)) << element;
    EXPECT_DOUBLE_EQ(-999.0, ForcePL(store, 1, 1, 20012, 0.5));
}

TEST(MemResNode, AddChildModes) {
    CMemResNode node;
    EXPECT_EQ(0, node.AddChild(std::make_unique<CMemResNode>(99, 5, 0.0, 0), 1));
    EXPECT_EQ(0, node.AddChild(std::make_unique<CMemResNode>(99, 2, 0.0, 0), 1));
    EXPECT_EQ(2, node.AddChild(std::make_unique<CMemResNode>(99, 1, 0.0, 0), 0));
    // An unknown mode refuses the child, which goes with the call (nothing leaks).
    EXPECT_EQ(-1, node.AddChild(std::make_unique<CMemResNode>(99, 9, 0.0, 0), 2));
    EXPECT_EQ((std::vector<int>{2, 5, 1}), ChildIDs(&node));
    EXPECT_EQ(nullptr, node.GetChildByID(7));
    // Out of order after the append: look-ups and sorted inserts still find their place.
    EXPECT_EQ(1, node.GetChildByID(1)->GetID());
    EXPECT_EQ(5, node.GetChildByID(5)->GetID());
    EXPECT_EQ(1, node.AddChild(std::make_unique<CMemResNode>(99, 3, 0.0, 0), 1));
    EXPECT_EQ((std::vector<int>{2, 3, 5, 1}), ChildIDs(&node));
    node.Clear();
    EXPECT_EQ(0, node.GetSize());
}

}  // namespace

// An element's sections written one after the other lie back to back in the load case's block and
// are kept as a run; sections of several elements written in turn, a section added after other
// elements and a record overwritten must read back alike. Every order of the table writes the same
// records; the store must answer the same to all of them, its slots included.
TEST(MemResBase, SectionLeavesReadTheSameWhateverTheWriteOrder) {
    struct Write {
        int element;
        double x;
        double scale;
    };
    struct Case {
        const char* name;
        std::vector<Write> writes;
    };
    // Element 4 gets 0, 0.5, 1 in that order in every case, element 9 gets 1, 0.25.
    const Case cases[] = {
        {"element by element", {{4, 0.0, 1}, {4, 0.5, 2}, {4, 1.0, 3}, {9, 1.0, 4}, {9, 0.25, 5}}},
        {"elements in turn", {{4, 0.0, 1}, {9, 1.0, 4}, {4, 0.5, 2}, {9, 0.25, 5}, {4, 1.0, 3}}},
        {"a section after the other element", {{4, 0.0, 1}, {4, 0.5, 2}, {9, 1.0, 4}, {9, 0.25, 5}, {4, 1.0, 3}}},
        {"overwritten in place", {{4, 0.0, 7}, {4, 0.5, 2}, {4, 1.0, 3}, {9, 1.0, 4}, {4, 0.0, 1}, {9, 0.25, 5}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        CMemResBase store(nullptr);
        for (const Write& w : c.writes) ASSERT_EQ(1, PutForce(store, 1, 2, w.element, w.x, w.scale));
        const CMemResNode* number = store.GetCodeResNode(1, 1)->GetChildByID(2);
        ASSERT_EQ((std::vector<int>{4, 9}), ChildIDs(number));
        const struct {
            int element;
            std::vector<double> xs, pl;
        } expected[] = {{4, {0.0, 0.5, 1.0}, {1, 2, 3}}, {9, {1.0, 0.25}, {4, 5}}};
        for (const auto& e : expected) {
            const CMemResNode* element = number->GetChildByID(e.element);
            ASSERT_EQ(static_cast<int>(e.xs.size()), element->GetSize()) << e.element;
            for (int s = 0; s < element->GetSize(); ++s) {
                EXPECT_EQ(e.xs[static_cast<size_t>(s)], element->GetSlotData(s));
                EXPECT_EQ(0, element->GetSlotID(s));
                EXPECT_TRUE(element->HoldsRecord(s));
                EXPECT_EQ(nullptr, element->GetChild(s));
                CMemResForce held{};
                ASSERT_EQ(1, element->ReadLeaf(s, &held));
                EXPECT_EQ(e.pl[static_cast<size_t>(s)], held[0]);
                EXPECT_EQ(e.pl[static_cast<size_t>(s)], ForcePL(store, 1, 2, e.element, e.xs[static_cast<size_t>(s)]));
            }
            EXPECT_EQ(-1, element->FindBlockLeafByData(0.75));
            EXPECT_EQ(0, element->FindSlotByID(0));
            EXPECT_EQ(-1, element->FindSlotByID(3));
            EXPECT_EQ(nullptr, element->GetChildByID(0));
            EXPECT_EQ(0, element->ReadLeaf(element->GetSize(), static_cast<CMemResForce*>(nullptr)));
        }
        // A section added later, after the block has grown past what the first writes reserved,
        // keeps the element's order.
        for (int el = 20; el < 400; ++el) PutForce(store, 1, 2, el, 0.5);
        ASSERT_EQ(1, PutForce(store, 1, 2, 4, 0.75, 8));
        const CMemResNode* four = number->GetChildByID(4);
        ASSERT_EQ(4, four->GetSize());
        EXPECT_EQ(0.75, four->GetSlotData(3));
        EXPECT_EQ(8.0, ForcePL(store, 1, 2, 4, 0.75));
        EXPECT_EQ(3.0, ForcePL(store, 1, 2, 4, 1.0));
        EXPECT_EQ(1.0, ForcePL(store, 1, 2, 20, 0.5));
        std::vector<std::unique_ptr<CForce>> list;
        store.RetrieveSectionForceList(0, 1, 4, 0.5, 1, &list);
        ASSERT_EQ(1u, list.size());
        EXPECT_EQ(2.0, list[0]->GetForce(0));
    }
}

// Load cases written, one deleted among the others and written again (with fewer elements and
// sections in another order) read back their own records; the dump of the store does not depend on
// how the sections of an element were written.
TEST(MemResBase, LoadCaseDeletedAndRewrittenAmongOthersKeepsItsOwnRecords) {
    auto fill = [](CMemResBase& store, int lc, int elements, bool inTurn) {
        const double xs[3] = {0.0, 0.5, 1.0};
        if (inTurn) {
            for (double x : xs)
                for (int el = 1; el <= elements; ++el) PutForce(store, 1, lc, el, x, 100.0 * lc + el + x);
        } else {
            for (int el = 1; el <= elements; ++el)
                for (double x : xs) PutForce(store, 1, lc, el, x, 100.0 * lc + el + x);
        }
    };
    CMemResBase byElement(nullptr), inTurn(nullptr);
    for (CMemResBase* store : {&byElement, &inTurn}) {
        for (int lc = 1; lc <= 3; ++lc) fill(*store, lc, 30, store == &inTurn);
        store->DeleteCalcLoadcaseResults(0, 1, 2);
        EXPECT_EQ(-999.0, ForcePL(*store, 1, 2, 5, 0.5));
        fill(*store, 2, 12, store != &inTurn);
        for (int lc = 1; lc <= 3; ++lc) {
            const int elements = lc == 2 ? 12 : 30;
            for (int el = 1; el <= 30; ++el)
                for (double x : {0.0, 0.5, 1.0})
                    ASSERT_EQ(el <= elements ? 100.0 * lc + el + x : -999.0, ForcePL(*store, 1, lc, el, x))
                        << lc << " " << el << " " << x;
        }
    }
    const std::string a = ::testing::TempDir() + "memres_by_element.txt",
                      b = ::testing::TempDir() + "memres_in_turn.txt";
    byElement.DumpContentToFile(a);
    inTurn.DumpContentToFile(b);
    std::ifstream fa(a), fb(b);
    std::stringstream ta, tb;
    ta << fa.rdbuf();
    tb << fb.rdbuf();
    EXPECT_FALSE(ta.str().empty());
    EXPECT_EQ(ta.str(), tb.str());
}

// A cursor kept over passes of load cases finds and makes the same records as the walk from the
// root, whatever order the pass takes: ascending, descending, scattered, across cases, and after
// the case it points at was deleted and written again through a new cursor.
TEST(MemResBase, ACursorFindsAndMakesWhatTheWalkDoes) {
    struct Order {
        const char* name;
        std::vector<int> elements;
    };
    std::vector<int> up(40), down(40), scattered;
    for (int i = 0; i < 40; ++i) up[static_cast<size_t>(i)] = down[static_cast<size_t>(39 - i)] = i + 1;
    for (int i = 0; i < 40; ++i) scattered.push_back((i * 17) % 40 + 1);
    const Order orders[] = {{"ascending", up}, {"descending", down}, {"scattered", scattered}};
    const std::string dumpWalk = ::testing::TempDir() + "memres_walk.txt",
                      dumpCursor = ::testing::TempDir() + "memres_cursor.txt";
    auto text = [](const std::string& path) {
        std::ifstream in(path);
        std::stringstream t;
        t << in.rdbuf();
        return t.str();
    };
    for (const Order& order : orders) {
        SCOPED_TRACE(order.name);
        CMemResBase walked(nullptr), cursored(nullptr);
        for (int lc : {2, 1, 3}) {
            CMemResBase::Cursor at, from;
            for (int el : order.elements) {
                const double u[6] = {1.0 * el, 2.0 * lc, 0, 0, 0, -1.0 * el};
                CDisplace d;
                d.SetValues(el, 1, lc, u);
                ASSERT_EQ(1, walked.SetDisplace(1, lc, el, &d));
                ASSERT_EQ(1, cursored.SetDisplace(1, lc, el, &d));
                for (double x : {0.0, 0.5, 1.0}) {
                    int ls = 0, lt = -1;
                    ASSERT_EQ(1, walked.SetForce(1, lc, el, x, ls, lt, u));
                    ASSERT_EQ(1, cursored.SetForce(at, 1, lc, el, x, ls, lt, u));
                }
                CDisplace back;
                ASSERT_EQ(1, cursored.GetDisplace(from, 1, lc, el, &back));
                EXPECT_EQ(u[0], back.GetUx());
                EXPECT_EQ(el, back.GetNodeNo());
            }
            // A missing record is missing through the cursor too, and leaves the caller's alone.
            CDisplace none;
            none.SetUx(7.0);
            EXPECT_EQ(0, cursored.GetDisplace(from, 1, lc, 41, &none));
            EXPECT_EQ(0, cursored.GetDisplace(from, 1, 9, 1, &none));
            EXPECT_EQ(7.0, none.GetUx());
        }
        walked.DumpContentToFile(dumpWalk);
        cursored.DumpContentToFile(dumpCursor);
        EXPECT_EQ(text(dumpWalk), text(dumpCursor));
        for (int lc = 1; lc <= 3; ++lc)
            for (int el = 1; el <= 40; ++el)
                for (double x : {0.0, 0.5, 1.0}) ASSERT_EQ(el, ForcePL(cursored, 1, lc, el, x)) << lc;

        // One cursor read over every case in turn: each read moves it to its case.
        CMemResBase::Cursor roving;
        for (int el : order.elements)
            for (int lc : {3, 1, 2}) {
                CDisplace d;
                ASSERT_EQ(1, cursored.GetDisplace(roving, 1, lc, el, &d));
                EXPECT_EQ(2.0 * lc, d.GetUy());
            }

        // Section forces read through one cursor per case, in the pass's order, as the walk reads
        // them; a section or element not stored is missing through the cursor too.
        for (int lc = 1; lc <= 3; ++lc) {
            CMemResBase::Cursor reader;
            for (int el : order.elements)
                for (double x : {0.0, 0.25, 0.5, 1.0}) {
                    double viaCursor[6] = {}, viaWalk[6] = {};
                    int ls1 = 9, lt1 = 9, ls2 = 9, lt2 = 9;
                    const int found = cursored.GetForce(reader, 1, lc, el, x, ls1, lt1, viaCursor);
                    ASSERT_EQ(walked.GetForce(1, lc, el, x, ls2, lt2, viaWalk), found) << lc << " " << el << " " << x;
                    EXPECT_EQ(x != 0.25, found == 1);
                    for (int k = 0; k < 6; ++k) EXPECT_EQ(viaWalk[k], viaCursor[k]);
                    EXPECT_EQ(ls2, ls1);
                    EXPECT_EQ(lt2, lt1);
                }
            double f[6] = {};
            int ls = 0, lt = 0;
            EXPECT_EQ(0, cursored.GetForce(reader, 1, lc, 41, 0.5, ls, lt, f));
            EXPECT_EQ(0, cursored.GetForce(reader, 1, 9, 1, 0.5, ls, lt, f));
        }

        // A case deleted and written again: a new pass with a new cursor.
        cursored.DeleteCalcLoadcaseResults(0, 1, 1);
        walked.DeleteCalcLoadcaseResults(0, 1, 1);
        CMemResBase::Cursor again;
        for (int el : order.elements) {
            const double f[6] = {3.0 * el, 0, 0, 0, 0, 0};
            int ls = 2, lt = 5;
            ASSERT_EQ(1, walked.SetForce(1, 1, el, 0.5, ls, lt, f));
            ASSERT_EQ(1, cursored.SetForce(again, 1, 1, el, 0.5, ls, lt, f));
        }
        walked.DumpContentToFile(dumpWalk);
        cursored.DumpContentToFile(dumpCursor);
        EXPECT_EQ(text(dumpWalk), text(dumpCursor));
        EXPECT_EQ(3.0 * 17, ForcePL(cursored, 1, 1, 17, 0.5));
    }
}

// The store's dump as text: two stores that dump alike hold the same records in the same nodes.
static std::string DumpText(const CMemResBase& store, const std::string& name) {
    const std::string path = ::testing::TempDir() + name;
    store.DumpContentToFile(path);
    std::ifstream in(path);
    std::stringstream t;
    t << in.rdbuf();
    return t.str();
}

// The displacements of a load case stored at once (SetDisplacements, from records or from their
// six values) make the store a call per node makes, record for record and slot for slot: nodes in
// ascending, descending and scattered order, a node given twice, into a case that holds records
// already, and a second run over the first. Read back at once, or found in place, they are what a
// read per node gives.
TEST(MemResBase, DisplacementsStoredAtOnceMakeWhatOneByOneMakes) {
    struct Case {
        const char* name;
        std::vector<int> nodes;
        bool heldBefore;
    };
    std::vector<int> up, down, scattered;
    for (int i = 1; i <= 50; ++i) {
        up.push_back(i);
        down.push_back(51 - i);
        scattered.push_back((i * 17) % 50 + 1);
    }
    std::vector<int> twice = scattered;
    twice.push_back(scattered[3]);
    const Case cases[] = {{"ascending", up, false},
                          {"descending", down, false},
                          {"scattered", scattered, false},
                          {"a node twice", twice, false},
                          {"into a case with records", scattered, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        CMemResBase oneByOne(nullptr), atOnce(nullptr), fromValues(nullptr);
        auto run = [&](int pass) {
            for (int lc : {2, 1, 3}) {
                if (c.heldBefore)
                    for (CMemResBase* store : {&oneByOne, &atOnce, &fromValues}) {
                        CDisplace d;
                        const double u[6] = {-1, -2, -3, -4, -5, -6};
                        d.SetValues(25, 1, lc, u);
                        ASSERT_EQ(1, store->SetDisplace(1, lc, 25, &d));
                    }
                std::vector<CDisplace> records(c.nodes.size());
                std::vector<double> values;
                for (size_t k = 0; k < c.nodes.size(); ++k) {
                    const double u[6] = {1.0 * c.nodes[k], 0.5 * lc, -0.0, 1e-300 * pass, 0.1 * static_cast<double>(k),
                                         -2.0 * c.nodes[k]};
                    records[k].SetValues(c.nodes[k], 1, lc, u);
                    values.insert(values.end(), u, u + 6);
                    ASSERT_EQ(1, oneByOne.SetDisplace(1, lc, c.nodes[k], &records[k]));
                }
                const int count = static_cast<int>(c.nodes.size());
                ASSERT_EQ(count, atOnce.SetDisplacements(1, lc, count, c.nodes.data(), records.data()));
                ASSERT_EQ(count, fromValues.SetDisplacements(1, lc, count, c.nodes.data(), values.data()));
            }
        };
        auto sameDumps = [&] {
            const std::string one = DumpText(oneByOne, "memres_displ_one.txt");
            EXPECT_EQ(one, DumpText(atOnce, "memres_displ_once.txt"));
            EXPECT_EQ(one, DumpText(fromValues, "memres_displ_values.txt"));
        };
        run(1);
        sameDumps();
        run(2);
        sameDumps();
        for (CMemResBase* store : {&oneByOne, &atOnce, &fromValues}) store->DeleteCalcLoadcaseResults(0, 1, 1);
        run(3);
        sameDumps();
        std::vector<int> all(52);
        for (int i = 0; i < 52; ++i) all[static_cast<size_t>(i)] = i;
        for (int lc : {1, 2, 3}) {
            std::vector<double> a(6 * all.size()), b(6 * all.size());
            std::vector<char> fa, fb;
            EXPECT_EQ(oneByOne.ReadDisplacements(1, lc, all, a.data(), &fa), atOnce.ReadDisplacements(1, lc, all, b.data(), &fb));
            EXPECT_EQ(fa, fb);
            for (size_t i = 0; i < a.size(); ++i)
                EXPECT_EQ(std::bit_cast<std::uint64_t>(a[i]), std::bit_cast<std::uint64_t>(b[i])) << i;
            // The bulk read gives what a read per node gives, zeros where nothing is stored; the
            // records found in place are those values, null where nothing is stored.
            std::vector<const double*> records(all.size(), &b[0]);
            EXPECT_EQ(atOnce.ReadDisplacements(1, lc, all, nullptr, nullptr),
                      atOnce.FindDisplacements(1, lc, all, records.data()));
            for (size_t n = 0; n < all.size(); ++n) {
                CDisplace d;
                const int found = atOnce.GetDisplace(1, lc, all[n], &d);
                EXPECT_EQ(found, fb[n]);
                EXPECT_EQ(found != 0, records[n] != nullptr) << "node " << all[n];
                // The record from its six values reads back whole: keys and view coordinates too.
                CDisplace one, fromSix;
                EXPECT_EQ(oneByOne.GetDisplace(1, lc, all[n], &one), fromValues.GetDisplace(1, lc, all[n], &fromSix));
                EXPECT_EQ(one.GetNodeNo(), fromSix.GetNodeNo());
                EXPECT_EQ(one.GetLoadComb(), fromSix.GetLoadComb());
                EXPECT_EQ(one.GetCode(), fromSix.GetCode());
                for (double view : {fromSix.GetViewX(), fromSix.GetViewY(), fromSix.GetViewZ()})
                    EXPECT_EQ(0u, std::bit_cast<std::uint64_t>(view));
                for (int i = 0; i < 6; ++i)
                    EXPECT_EQ(std::bit_cast<std::uint64_t>(one.GetDisp(i)),
                              std::bit_cast<std::uint64_t>(fromSix.GetDisp(i)));
                for (int i = 0; i < 6; ++i) {
                    EXPECT_EQ(std::bit_cast<std::uint64_t>(found ? d.GetDisp(i) : 0.0),
                              std::bit_cast<std::uint64_t>(b[6 * n + static_cast<size_t>(i)]));
                    if (found && records[n]) {
                        EXPECT_EQ(std::bit_cast<std::uint64_t>(d.GetDisp(i)),
                                  std::bit_cast<std::uint64_t>(records[n][i]));
                    }
                }
            }
        }
        // A case the store does not hold has no records.
        const double stale = 1.0;
        std::vector<const double*> none(all.size(), &stale);
        EXPECT_EQ(0, atOnce.FindDisplacements(1, 4, all, none.data()));
        EXPECT_TRUE(std::all_of(none.begin(), none.end(), [](const double* r) { return r == nullptr; }));
    }
}

// The sections of an element stored at once (SetForces), or those of every element of a case at
// once (SetForcesOfElements), make the store a call per section makes, record for record and node
// for node: elements in ascending order (appended in one step), out of order, written twice, with
// two x/L of one section, after a case deleted and written again, and with limit states and
// long-term numbers that differ between cases and between the elements of a case.
TEST(MemResBase, SectionsOfAnElementStoredAtOnceMakeWhatOneByOneMakes) {
    struct Write {
        int element;
        std::vector<double> x;
        int limitState = -1;  // the case's when negative
    };
    struct Case {
        const char* name;
        std::vector<Write> writes;
    };
    const std::vector<double> three = {0.0, 0.5, 1.0};
    const Case cases[] = {
        {"ascending", {{1, three}, {2, three}, {3, {0.0, 1.0}}, {7, three}, {8, {0.25}}}},
        {"descending", {{9, three}, {4, three}, {2, three}}},
        {"written twice", {{1, three}, {2, three}, {2, {0.5, 0.75}}, {3, three}}},
        {"one section twice", {{1, three}, {2, {0.0, 0.5, 0.500001, 1.0}}, {3, three}}},
        {"a gap then back", {{5, three}, {6, three}, {3, three}, {10, three}}},
        {"a limit state of its own", {{1, three}, {2, three, 7}, {3, three}, {4, three, 7}, {5, three, 7}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        CMemResBase oneByOne(nullptr), atOnce(nullptr), allElements(nullptr);
        auto run = [&](int pass) {
            for (int lc : {1, 2, 3}) {
                const int caseState = lc == 3 ? 2 : 0, longTerm = lc == 3 ? 4 : -1;
                CMemResBase::Cursor a, b, all;
                // The elements of the case in as few calls as their limit states allow: the runs
                // in number order in one step each, the others section by section.
                std::vector<int> numbers, counts;
                std::vector<double> xs, fs;
                int pendingState = caseState;
                auto storeAll = [&] {
                    if (numbers.empty()) return;
                    std::unique_ptr<bool[]> written(new bool[xs.size()]());
                    ASSERT_EQ(static_cast<int>(xs.size()),
                              allElements.SetForcesOfElements(all, 1, lc, static_cast<int>(numbers.size()),
                                                              numbers.data(), counts.data(), xs.data(), fs.data(),
                                                              pendingState, longTerm, written.get()));
                    EXPECT_TRUE(std::all_of(written.get(), written.get() + xs.size(), [](bool v) { return v; }));
                    numbers.clear();
                    counts.clear();
                    xs.clear();
                    fs.clear();
                };
                for (const Write& w : c.writes) {
                    const int limitState = w.limitState >= 0 ? w.limitState : caseState;
                    std::vector<double> f;
                    for (size_t k = 0; k < w.x.size(); ++k)
                        for (int i = 0; i < 6; ++i) f.push_back(1000.0 * pass + 100.0 * lc + w.element + 0.01 * k + i);
                    if (limitState != pendingState) storeAll();
                    pendingState = limitState;
                    numbers.push_back(w.element);
                    counts.push_back(static_cast<int>(w.x.size()));
                    xs.insert(xs.end(), w.x.begin(), w.x.end());
                    fs.insert(fs.end(), f.begin(), f.end());
                    for (size_t k = 0; k < w.x.size(); ++k) {
                        int ls = limitState, lt = longTerm;
                        ASSERT_EQ(1, oneByOne.SetForce(a, 1, lc, w.element, w.x[k], ls, lt, &f[6 * k]));
                    }
                    bool written[8] = {};
                    const int count = static_cast<int>(w.x.size());
                    ASSERT_EQ(count, atOnce.SetForces(b, 1, lc, w.element, count, w.x.data(), f.data(), limitState,
                                                      longTerm, written));
                    EXPECT_TRUE(std::all_of(written, written + count, [](bool v) { return v; }));
                }
                storeAll();
            }
        };
        auto sameDumps = [&] {
            const std::string one = DumpText(oneByOne, "memres_one_by_one.txt");
            EXPECT_EQ(one, DumpText(atOnce, "memres_at_once.txt"));
            EXPECT_EQ(one, DumpText(allElements, "memres_all_elements.txt"));
        };
        run(1);
        sameDumps();
        // A second run over the first one's records, and a case deleted and written again.
        run(2);
        sameDumps();
        for (CMemResBase* store : {&oneByOne, &atOnce, &allElements}) store->DeleteCalcLoadcaseResults(0, 1, 2);
        run(3);
        sameDumps();
        for (int lc : {1, 2, 3})
            for (int el = 1; el <= 10; ++el)
                for (double x : {0.0, 0.25, 0.5, 0.75, 1.0}) {
                    double fa[6] = {}, fb[6] = {}, fc[6] = {};
                    int lsa = 9, lta = 9, lsb = 9, ltb = 9, lsc = 9, ltc = 9;
                    ASSERT_EQ(oneByOne.GetForce(1, lc, el, x, lsa, lta, fa), atOnce.GetForce(1, lc, el, x, lsb, ltb, fb));
                    ASSERT_EQ(oneByOne.GetForce(1, lc, el, x, lsa, lta, fa),
                              allElements.GetForce(1, lc, el, x, lsc, ltc, fc));
                    for (int i = 0; i < 6; ++i)
                        EXPECT_EQ(std::bit_cast<std::uint64_t>(fa[i]), std::bit_cast<std::uint64_t>(fc[i]));
                    EXPECT_EQ(lsa, lsc);
                    EXPECT_EQ(lta, ltc);
                    for (int i = 0; i < 6; ++i) EXPECT_EQ(std::bit_cast<std::uint64_t>(fa[i]), std::bit_cast<std::uint64_t>(fb[i]));
                    EXPECT_EQ(lsa, lsb);
                    EXPECT_EQ(lta, ltb);
                }
    }
}

// A load case whose elements arrive in ascending order keeps them as groups of its block, not as
// nodes: direct reads, cursor reads, force lists and presence queries answer from the groups and
// leave them so; the first reader that asks for an element node gets the tree a store written out of
// order holds, record for record. A write out of order turns the groups into nodes at once.
TEST(MemResBase, ALoadCaseInElementOrderKeepsItsElementsAsGroups) {
    struct Write {
        int element;
        double x;
    };
    struct Case {
        const char* name;
        std::vector<Write> writes;
        bool cursor;
        bool grouped;  // after the writes
    };
    const std::vector<Write> ascending = {{3, 0.0}, {3, 1.0}, {3, 0.5}, {5, 0.5}, {8, 0.0}, {8, 1.0}};
    const Case cases[] = {
        {"ascending", ascending, false, true},
        {"ascending through a cursor", ascending, true, true},
        {"a section written twice", {{3, 0.0}, {3, 1.0}, {3, 0.5}, {5, 0.5}, {3, 1.0}, {8, 0.0}, {8, 1.0}}, true, true},
        {"an element back", {{3, 0.0}, {3, 1.0}, {5, 0.5}, {3, 0.5}, {8, 0.0}, {8, 1.0}}, false, false},
        {"an element before the first", {{5, 0.5}, {8, 0.0}, {8, 1.0}, {3, 0.0}, {3, 1.0}, {3, 0.5}}, true, false},
    };
    const std::string dumpPath = ::testing::TempDir() + "memres_groups.txt";
    auto dump = [&](const CMemResBase& store) {
        store.DumpContentToFile(dumpPath);
        std::ifstream in(dumpPath);
        std::stringstream t;
        t << in.rdbuf();
        return t.str();
    };
    // The reference: every element node made as the records arrive, elements written last first.
    CMemResBase reference(nullptr);
    for (int element : {8, 5, 3})
        for (const Write& w : ascending)
            if (w.element == element) {
                ASSERT_EQ(1, PutForce(reference, 1, 4, w.element, w.x, w.element + w.x));
            }
    ASSERT_FALSE(reference.GetCodeResNode(1, 1)->GetChildByID(4)->IsGrouped());
    // Plain, and in a store whose pool maps a region for the run, where the groups live too.
    for (const bool pooled : {false, true}) {
        for (const Case& c : cases) {
            SCOPED_TRACE(c.name);
            SCOPED_TRACE(pooled ? "pooled" : "plain");
            CMemResBase store(nullptr);
            if (pooled) store.ExpectRecords(CMemResBase::kSectionForces, 1, 4096, 8);
            CMemResBase::Cursor at;
            for (const Write& w : c.writes) {
                double f[6] = {w.element + w.x, 0, 0, 0, 0, -w.x};
                int ls = 1, lt = 0;
                ASSERT_EQ(1, c.cursor ? store.SetForce(at, 1, 4, w.element, w.x, ls, lt, f)
                                      : store.SetForce(1, 4, w.element, w.x, ls, lt, f));
            }
            const CMemResNode* number = store.GetCodeResNode(1, 1)->GetChildByID(4);
            ASSERT_EQ(c.grouped, number->IsGrouped());
            ASSERT_EQ(3, number->GetSize());
            EXPECT_EQ(5, number->GetSlotID(1));
            EXPECT_EQ(2, number->FindSlotByID(8));
            EXPECT_EQ(-1, number->FindSlotByID(4));
            EXPECT_FALSE(number->HoldsRecord(0));
            EXPECT_EQ(nullptr, number->GetChildByID(4));
            for (const Write& w : ascending) {
                EXPECT_EQ(w.element + w.x, ForcePL(store, 1, 4, w.element, w.x)) << w.element << " " << w.x;
                double f[6];
                int ls = 0, lt = 0;
                ASSERT_EQ(1, store.GetForce(1, 4, w.element, w.x, ls, lt, f));
                EXPECT_EQ(-w.x, f[5]);
                EXPECT_EQ(1, ls);
            }
            EXPECT_EQ(-999.0, ForcePL(store, 1, 4, 5, 0.0));
            EXPECT_EQ(-999.0, ForcePL(store, 1, 4, 6, 0.5));
            std::vector<std::unique_ptr<CForce>> list;
            store.RetrieveSectionForceList(0, 1, 3, 1.0, 1, &list);
            ASSERT_EQ(1u, list.size());
            EXPECT_EQ(4.0, list[0]->GetForce(0));
            EXPECT_EQ(1, store.AnyResults(1, 4));
            EXPECT_EQ(1, store.AnyResultsByType(RES_ITEM_SECT_FORCE));
            std::vector<std::unique_ptr<CLoadcase>> numbers;
            store.FindAndSortAllLoadcaseNo(0, 1, &numbers);
            ASSERT_EQ(1u, numbers.size());
            EXPECT_EQ(c.grouped, number->IsGrouped());  // none of these asked for a node

            // A reader walking the tree: the element nodes appear, as the reference holds them.
            const CMemResNode* three = number->GetChild(0);
            ASSERT_NE(nullptr, three);
            EXPECT_FALSE(number->IsGrouped());
            EXPECT_EQ(3, three->GetID());
            EXPECT_EQ(3, three->GetSize());
            EXPECT_EQ(0.5, three->GetSlotData(2));
            EXPECT_EQ(dump(reference), dump(store));
            // Written on as nodes, read back alike.
            ASSERT_EQ(1, PutForce(store, 1, 4, 9, 0.5, 7.0));
            ASSERT_EQ(1, PutForce(store, 1, 4, 3, 0.25, 6.0));
            EXPECT_EQ(7.0, ForcePL(store, 1, 4, 9, 0.5));
            EXPECT_EQ(6.0, ForcePL(store, 1, 4, 3, 0.25));
            EXPECT_EQ(3.0, ForcePL(store, 1, 4, 3, 0.0));
        }
    }
}

// Load cases with the same sections share one x/L list; a case whose sections differ anywhere (another
// x/L, a -0.0 for a 0.0, a section more, an element written out of order) keeps its own from there
// on, and every case reads back the sections it was written with, the first case too after it grew.
TEST(MemResBase, LoadCasesShareTheirSectionsUntilTheyDiffer) {
    constexpr int kElements = 40;
    struct Case {
        const char* name;
        int lc;
        int element;     // the element written differently (0: none)
        double x;        // its middle section
        bool outOfOrder;  // the element written after all others
        bool shares;     // with case 1, once written
        bool minusZero;  // the element's first section at -0.0
    };
    // A new case takes the list of the case numbered just below it (case 4 that of case 3).
    const Case cases[] = {
        {"the same sections", 2, 0, 0.5, false, true, false},
        {"the same sections, an element out of order", 3, 30, 0.5, true, true, false},
        {"another x/L", 10, 17, 0.25, false, false, false},
        {"a -0.0 for a 0.0", 11, 1, 0.5, false, false, true},
        {"the same sections among others", 4, 0, 0.5, false, true, false},
        {"a -0.0 for a 0.0 in a shared list", 5, 9, 0.5, false, false, true},
    };
    auto sections = [](const Case* c, int element) {
        if (c && c->element == element && c->minusZero) return std::vector<double>{-0.0, 0.5, 1.0};
        if (c && c->element == element) return std::vector<double>{0.0, c->x, 1.0};
        return std::vector<double>{0.0, 0.5, 1.0};
    };
    // Section by section, or an element's sections at once (SetForces): the same sharing.
    for (const bool elementAtOnce : {false, true}) {
        SCOPED_TRACE(elementAtOnce ? "elements at once" : "sections one by one");
        auto write = [&](CMemResBase& store, const Case* c, int lc) {
            std::vector<int> order;
            for (int el = 1; el <= kElements; ++el)
                if (!(c && c->outOfOrder && el == c->element)) order.push_back(el);
            if (c && c->outOfOrder) order.push_back(c->element);
            CMemResBase::Cursor at;
            for (int el : order) {
                const std::vector<double> xs = sections(c, el);
                if (!elementAtOnce) {
                    for (double x : xs) ASSERT_EQ(1, PutForce(store, 1, lc, el, x, lc * 1000.0 + el + x));
                    continue;
                }
                std::vector<double> f;
                for (double x : xs)
                    for (double v : kForces) f.push_back(v * (lc * 1000.0 + el + x));
                const int count = static_cast<int>(xs.size());
                ASSERT_EQ(count, store.SetForces(at, 1, lc, el, count, xs.data(), f.data(), 1, 0));
            }
        };
        CMemResBase store(nullptr);
        write(store, nullptr, 1);
        const CMemResNode* code = store.GetCodeResNode(1, 1);
        const CMemResBlock* first = code->GetChildByID(1)->GetOwnBlock();
        for (const Case& c : cases) {
            SCOPED_TRACE(c.name);
            write(store, &c, c.lc);
            EXPECT_EQ(c.shares, code->GetChildByID(c.lc)->GetOwnBlock()->SharesSectionsWith(*first));
        }
        // The first case grows after the others took its list: a section and an element more.
        ASSERT_EQ(1, PutForce(store, 1, 1, kElements + 1, 0.75, 1000.0 + kElements + 1.75));
        ASSERT_EQ(1, PutForce(store, 1, 1, 7, 0.125, 1007.125));
        EXPECT_EQ(-999.0, ForcePL(store, 1, 2, kElements + 1, 0.75));
        EXPECT_EQ(-999.0, ForcePL(store, 1, 4, 7, 0.125));
        for (const Case* c :
             {static_cast<const Case*>(nullptr), &cases[0], &cases[1], &cases[2], &cases[3], &cases[4], &cases[5]}) {
            const int lc = c ? c->lc : 1;
            SCOPED_TRACE(lc);
            const CMemResNode* number = code->GetChildByID(lc);
            for (int el = 1; el <= kElements; ++el) {
                const std::vector<double> xs = sections(c, el);
                for (double x : xs) EXPECT_EQ(lc * 1000.0 + el + x, ForcePL(store, 1, lc, el, x)) << el << " " << x;
                // Walked as nodes: each section's x/L to the bit, in the order written.
                const CMemResNode* element = number->GetChildByID(el);
                ASSERT_NE(nullptr, element);
                const size_t extra = lc == 1 && el == 7 ? 1 : 0;
                ASSERT_EQ(xs.size() + extra, static_cast<size_t>(element->GetSize())) << el;
                for (size_t s = 0; s < xs.size(); ++s) {
                    const double held = element->GetSlotData(static_cast<int>(s));
                    EXPECT_EQ(xs[s], held) << el;
                    EXPECT_EQ(std::signbit(xs[s]), std::signbit(held)) << el;
                }
            }
        }
        EXPECT_EQ(0.125, code->GetChildByID(1)->GetChildByID(7)->GetSlotData(3));
        EXPECT_EQ(1000.0 + kElements + 1.75, ForcePL(store, 1, 1, kElements + 1, 0.75));
    }
}

// A hint of the records to come changes no record, whether it is right, too small, too large or for
// another code; a right one spares the first case the growth of its block, so the run's pool holds
// less than without it.
TEST(MemResBase, ExpectedRecordsChangeNoRecordAndSpareTheFirstCaseItsGrowth) {
    constexpr int kElements = 2000;
    struct Case {
        const char* name;
        int code;
        size_t records;
    };
    const Case cases[] = {{"no hint", 1, 0},           {"right", 1, 2 * kElements}, {"too small", 1, 100},
                          {"too large", 1, 50 * kElements}, {"another code", 11, 2 * kElements}};
    size_t unhinted = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        CMemResBase store(nullptr);
        store.ExpectRecords(CMemResBase::kSectionForces, c.code, c.records, 3);
        for (int lc = 1; lc <= 3; ++lc)
            for (int el = 1; el <= kElements; ++el)
                for (double x : {0.0, 1.0}) ASSERT_EQ(1, PutForce(store, 1, lc, el, x, lc + el + x));
        for (int lc = 1; lc <= 3; ++lc)
            for (int el = 1; el <= kElements; el += 37)
                for (double x : {0.0, 1.0}) EXPECT_EQ(lc + el + x, ForcePL(store, 1, lc, el, x));
        if (c.records == 0) unhinted = store.GetPoolBytes();
        if (c.code == 1 && c.records == 2 * kElements) {
            EXPECT_LT(store.GetPoolBytes(), unhinted);
        }
    }
}

// A combination run writes element by element, every combination's first record before any
// second one, so that no block has a full neighbour to take its size from: a hint sizes every block
// of the run all the same, and changes no record.
TEST(MemResBase, ExpectedRecordsSizeEveryBlockOfAnInterleavedRun) {
    constexpr int kElements = 2000, kNumbers = 4;
    size_t pool[2] = {};
    for (bool hinted : {false, true}) {
        SCOPED_TRACE(hinted ? "hinted" : "not hinted");
        CMemResBase store(nullptr);
        if (hinted) store.ExpectRecords(CMemResBase::kSectionForces, 2, 2 * kElements, kNumbers);
        for (int el = 1; el <= kElements; ++el)
            for (int lc = 1; lc <= kNumbers; ++lc)
                for (double x : {0.0, 1.0}) ASSERT_EQ(1, PutForce(store, 2, lc, el, x, lc + el + x));
        for (int lc = 1; lc <= kNumbers; ++lc)
            for (int el = 1; el <= kElements; el += 37)
                for (double x : {0.0, 1.0}) EXPECT_EQ(lc + el + x, ForcePL(store, 2, lc, el, x));
        pool[hinted] = store.GetPoolBytes();
    }
    // Without the hint every block grows by doubling, each size in fresh room of the pool.
    EXPECT_LT(pool[1], pool[0]);
}

// A run of large load cases takes its blocks and nodes from the store's pool; cases deleted and
// written again, or a whole second run after Clear, reuse that memory instead of taking more, and
// every record reads back as last written. The small size keeps its blocks on the heap (its nodes
// are in the pool all the same).
TEST(MemResBase, ASecondRunReusesThePoolOfTheFirst) {
    struct Case {
        const char* name;
        int elements;
    };
    const Case cases[] = {{"small blocks on the heap", 20}, {"large blocks in the pool", 3000}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        CMemResBase store(nullptr);
        auto fill = [&](int lc, double scale) {
            for (int el = 1; el <= c.elements; ++el) {
                for (double x : {0.0, 0.5, 1.0}) ASSERT_EQ(1, PutForce(store, 1, lc, el, x, scale * lc + el + x));
                const CDisplace d(lc, 1, el, scale * el, 0, 0, 0, 0, -scale * lc);
                ASSERT_EQ(1, store.SetDisplace(1, lc, el, &d));
            }
        };
        auto check = [&](double scale) {
            for (int lc = 1; lc <= 3; ++lc)
                for (int el = 1; el <= c.elements; el += 7) {
                    ASSERT_EQ(scale * lc + el + 0.5, ForcePL(store, 1, lc, el, 0.5)) << lc << " " << el;
                    CDisplace d;
                    ASSERT_EQ(1, store.GetDisplace(1, lc, el, &d));
                    ASSERT_EQ(scale * el, d.GetUx());
                    ASSERT_EQ(-scale * lc, d.GetRotz());
                }
        };
        for (int lc = 1; lc <= 3; ++lc) fill(lc, 1.0);
        check(1.0);
        const size_t pooled = store.GetPoolBytes();
        EXPECT_GT(pooled, 0u);
        store.DeleteCalcLoadcaseResults(0, 1, 2);
        EXPECT_EQ(-999.0, ForcePL(store, 1, 2, 1, 0.5));
        fill(2, 1.0);
        check(1.0);
        EXPECT_EQ(pooled, store.GetPoolBytes());
        store.DeleteAllResults();
        for (int lc = 1; lc <= 3; ++lc) fill(lc, 2.0);
        check(2.0);
        EXPECT_EQ(pooled, store.GetPoolBytes());
    }
}
