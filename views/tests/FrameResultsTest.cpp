// The frame as the view's model: attributes forwarded to its own settings, the element order of
// hidden-line drawing, results loaded from the store for display with their extremes, traffic
// positions turned into loads, and selections applied to visibility.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <random>

#include "analysis/Frame.h"
#include "design/SectionRes.h"
#include "geometry/KeySection.h"
#include "geometry/RefLine.h"
#include "model/DesignSection.h"
#include "model/EigenMode.h"
#include "model/FrameDrawAtt.h"
#include "model/Load.h"
#include "model/MemResBase.h"
#include "model/Model.h"
#include "model/Selection.h"
#include "model/Structure.h"
#include "model/TrafLine.h"
#include "model/TrafLoad.h"
#include "model/WindArea.h"
#include "platform/MemoryBudget.h"

namespace {

// ---------------------------------------------------------------------------------------------
// Forwarded attributes

TEST(FrameAccessors, EveryForwardedAttributeReachesTheOwnSettingsOnly) {
    // The frame is built from source but keeps settings of its own, so every write below must show
    // in own and leave source as it was.
    CFrameDrawAtt source;
    CFrame frame(nullptr, &source);
    const CFrameDrawAtt& own = *frame.GetFrameDrawAtt();
    int k = 0;
    // Each attribute gets a value of its own, unlike every default (17 + k).
#define VX_CHECK_FORWARD(type, name)                                                                                   \
    {                                                                                                                  \
        SCOPED_TRACE(#name);                                                                                           \
        const type value = static_cast<type>(17 + k++);                                                                \
        const type before = source.Get##name();                                                                        \
        frame.Set##name(value);                                                                                        \
        EXPECT_EQ(own.Get##name(), value);                                                                             \
        EXPECT_EQ(frame.Get##name(), value);                                                                           \
        EXPECT_EQ(source.Get##name(), before);                                                                         \
    }
    // The list macro runs the check on one attribute after another, so k ends as the number of
    // forwarded attributes. The bound below fails if the list shrinks to 60 or fewer, which would
    // otherwise pass without a sound.
    VX_FRAME_FORWARDED_ATTRIBUTES(VX_CHECK_FORWARD)
#undef VX_CHECK_FORWARD
    EXPECT_GT(k, 60);

    // Arrays, indexed values and lists have setters of another shape than the macro can call, so
    // they are checked by hand from here on.
    const double angles[3] = {5, 10, 15};
    frame.SetRotation(angles);
    double back[3];
    own.GetRotation(back);
    EXPECT_EQ(back[1], 10.0);
    frame.SetSecForType(4, 1);
    EXPECT_EQ(own.GetSecForTypeAtIndex(4), 1);
    EXPECT_EQ(source.GetSecForTypeAtIndex(4), 0);
    frame.SetMaxLoad(1, 2.5);
    EXPECT_EQ(own.GetMaxLoad(1), 2.5);
    // A list is the attribute most easily shared by mistake: the frame must find combination 7 in
    // its own list while the list of source stays empty.
    frame.AddLCombResToPlotList(7);
    EXPECT_EQ(frame.ResultsToPlot(7), 1);
    EXPECT_TRUE(source.GetLCombResToPlotList()->empty());
}

TEST(FrameAccessors, ViewSystemOfTheAxesSymbolAndDirectionCosines) {
    CFrame frame(nullptr, nullptr);
    frame.MakeRotationMatrix(nullptr);
    // The point is turned about o and written back into p. It starts 112 to the right of the
    // centre (240 - 128) and ends with 112 in the third coordinate, so with the default settings
    // global X runs along the view depth.
    const double o[3] = {128, 128, 0};
    double p[3] = {240, 128, 0};
    frame.CalcRotGlobCoordSyst(o, p);
    EXPECT_NEAR(p[0], 128, 1e-12);
    EXPECT_NEAR(p[1], 128, 1e-12);
    EXPECT_NEAR(p[2], 112, 1e-12);

    // The cosine between (1,0,0) and (1,1,0) is 1/sqrt(2) = 0.707107. A vector as short as 1e-6
    // has no usable direction, and the answer is then exactly 1.0, whichever argument it is,
    // rather than a quotient of near zeros.
    const double x[3] = {1, 0, 0}, xy[3] = {1, 1, 0}, tiny[3] = {1e-6, 0, 0};
    EXPECT_NEAR(CFrame::DirCos(x, xy), 0.707107, 1e-6);
    EXPECT_EQ(CFrame::DirCos(tiny, xy), 1.0);
    EXPECT_EQ(CFrame::DirCos(x, tiny), 1.0);
}

// Element 1 of frame section 1: relinking gives it section copies exactly when outlines or faces
// of geometry sections are shown.
TEST(FrameAccessors, RelinkingMakesTheSectionCopiesOfShownOutlines) {
    CStructure structure(2);
    structure.AddRefLine(std::make_unique<CRefLine>(0, "Sections", 0), 0);
    structure.GetRefLinePtr(0)->AddKeySection(std::make_unique<CKeySection>(1.0, 11, "R"));
    CFrame frame(nullptr, nullptr);
    frame.SetStructurePtr(&structure);
    frame.GetNodeList()->push_back(std::make_unique<CNode>(1, 0.0, 0.0, 0.0));
    frame.GetNodeList()->push_back(std::make_unique<CNode>(2, 0.0, 10.0, 0.0));
    auto e = std::make_unique<CElement>(1);
    e->SetNodeNo1(1);
    e->SetNodeNo2(2);
    e->SetSectionNo(1);
    frame.GetElementList()->push_back(std::move(e));
    // The unique_ptr was moved into the list, so the element is looked up again. The reference
    // stays good over the relinking because the list holds a pointer to the element, not the
    // element itself.
    CElement& element = *frame.GetElementPtr(1);
    struct Row {
        int geomSect, surfaces, outlines;
        bool copies;
    };
    // Copies are expected when geomSect is set together with surfaces or outlines. The last row
    // shows that surfaces and outlines without geomSect give none.
    const Row rows[] = {{1, 1, 0, true}, {1, 0, 1, true}, {1, 1, 1, true}, {1, 0, 0, false}, {0, 1, 1, false}};
    for (const Row& r : rows) {
        SCOPED_TRACE(r.geomSect * 100 + r.surfaces * 10 + r.outlines);
        // Rows without copies follow rows with them, so the old copies go first; a row must not
        // pass or fail on what the row before it left behind.
        element.DeleteTempSections();
        frame.GetFrameDrawAtt()->SetShowGeomSect(r.geomSect);
        frame.GetFrameDrawAtt()->SetShowSurfaces(r.surfaces);
        frame.GetFrameDrawAtt()->SetShowSectPoly(r.outlines);
        frame.UpdatePointers();
        // The link to the section itself is made in every row, also where no copies are wanted.
        ASSERT_NE(element.GetSectionPtr(), nullptr);
        EXPECT_EQ(element.GetSectionMidPtr() != nullptr, r.copies);
        EXPECT_EQ(element.GetSectionEnd1Ptr() != nullptr, r.copies);
        EXPECT_EQ(element.GetSectionEnd2Ptr() != nullptr, r.copies);
        // Without copies the mid section is null, so its name may be read in the copying rows
        // alone.
        if (r.copies) {
            EXPECT_EQ(element.GetSectionMidPtr()->GetName(), "R");
        }
    }
}

// ---------------------------------------------------------------------------------------------
// Element order

// A frame of elements with the numbers and mean depths given (each element its own two nodes).
void AddElements(CFrame& f, const std::vector<int>& numbers, const std::vector<double>& depths) {
    // Element i gets nodes 2i + 1 and 2i + 2, so no two elements share a node and the first node's
    // number leads back to i. The shuffled test relies on this to tell apart elements with equal
    // numbers.
    for (size_t i = 0; i < numbers.size(); ++i) {
        const int n1 = static_cast<int>(2 * i + 1), n2 = n1 + 1;
        auto a = std::make_unique<CNode>(n1, 0.0, 0.0, 0.0);
        auto b = std::make_unique<CNode>(n2, 0.0, 0.0, 0.0);
        // A depths list that is too short, or empty as in the order by number, counts as depth 0
        // for the remaining elements.
        const double depth = i < depths.size() ? depths[i] : 0.0;
        // The view coordinates are written directly, so no rotation is involved. The ends lie 1
        // either side of the wanted depth: depth 5 gives 4 and 6, with the mean 5.
        a->GetViewXYZ()[2] = depth - 1.0;
        b->GetViewXYZ()[2] = depth + 1.0;
        f.GetNodeList()->push_back(std::move(a));
        f.GetNodeList()->push_back(std::move(b));
        auto e = std::make_unique<CElement>(numbers[i]);
        e->SetNodeNo1(n1);
        e->SetNodeNo2(n2);
        f.GetElementList()->push_back(std::move(e));
    }
}

std::vector<int> Numbers(CFrame& f) {
    std::vector<int> out;
    for (const auto& e : *f.GetElementList()) out.push_back(e->GetNo());
    return out;
}

// The selection passes as the order is defined: pass k picks, among the first n - k + 1 elements,
// the first of the greatest key (by number, above a running maximum of 0, in mode 0) and moves it
// to place n - k.
std::vector<int> PassOrder(std::vector<int> numbers, std::vector<double> keys, int mode) {
    // With fewer than two elements no pass runs, which also keeps keys[0] below from being read in
    // an empty list.
    const size_t n = numbers.size();
    for (size_t k = 1; k < n; ++k) {
        size_t pick = 0;
        // Starting from 0 in mode 0 means that numbers of 0 or below are never greater than best.
        // When no positive number is left, pick stays 0 and each pass moves the first element to
        // the back, so these elements end in the reverse of their list order and are not sorted by
        // value.
        double best = mode == 0 ? 0.0 : keys[0];
        // The comparison is strict, so of equal keys the first is picked and goes furthest back:
        // ties also come out in reverse order.
        for (size_t i = mode == 0 ? 0 : 1; i <= n - k; ++i)
            if (keys[i] > best) best = keys[i], pick = i;
        const int no = numbers[pick];
        const double key = keys[pick];
        // The element is taken out before it is put back, so place n - k is the last place of the
        // range just scanned. Keys move in step with numbers, or later passes would compare the
        // wrong elements.
        numbers.erase(numbers.begin() + static_cast<long>(pick));
        keys.erase(keys.begin() + static_cast<long>(pick));
        numbers.insert(numbers.begin() + static_cast<long>(n - k), no);
        keys.insert(keys.begin() + static_cast<long>(n - k), key);
    }
    return numbers;
}

TEST(FrameOrder, ByNumberAndByDepth) {
    CFrame byNumber(nullptr, nullptr);
    AddElements(byNumber, {-1, 2, -3, 1}, {});
    // Traced by the passes: 2 goes last, 1 stays before it, and the third pass finds nothing above
    // 0 among -1, -3 and moves the first of them back, giving -3, -1, 1, 2.
    byNumber.SortElements(0);
    EXPECT_EQ(Numbers(byNumber), (std::vector<int>{-3, -1, 1, 2}));

    CFrame byDepth(nullptr, nullptr);
    AddElements(byDepth, {1, 2, 3}, {5, 5, 3});  // a, b, c
    // Elements 1 and 2 tie at depth 5. The first pass moves 1 to the end (2, 3, 1) and the second
    // moves 2 behind 3, so the result is 3, 2, 1 with the tie reversed.
    byDepth.SortElements(1);
    EXPECT_EQ(Numbers(byDepth), (std::vector<int>{3, 2, 1}));
}

TEST(FrameOrder, OneSortEqualsThePassesOnShuffledTies) {
    // A fixed seed gives the same sequence on every run, so a failure can be repeated.
    std::mt19937 random(104);
    std::vector<int> numbers;
    std::vector<double> depths;
    for (int i = 0; i < 1000; ++i) {
        // Numbers from -20 to 79 with repeats (distinct elements share numbers), depths with ties.
        numbers.push_back(static_cast<int>(random() % 100) - 20);
        depths.push_back(static_cast<double>(random() % 37) * 0.5);
    }
    for (int mode : {0, 1}) {
        SCOPED_TRACE(mode);
        CFrame f(nullptr, nullptr);
        // Elements numbered 0 or below keep no node pointers: the depth order takes positive ones.
        std::vector<int> positive(numbers.size());
        for (size_t i = 0; i < positive.size(); ++i) positive[i] = static_cast<int>(i) + 1;
        AddElements(f, mode == 0 ? numbers : positive, depths);
        // Element numbers repeat, so the depth order is told apart by the first node's number.
        std::vector<int> ids(numbers.size());
        // Both sides are compared as places in the starting list, since numbers and depths repeat
        // and could not show a wrongly ordered tie.
        for (size_t i = 0; i < ids.size(); ++i) ids[i] = static_cast<int>(i);
        std::vector<double> keys(numbers.size());
        for (size_t i = 0; i < keys.size(); ++i) keys[i] = mode == 0 ? numbers[i] : depths[i];
        const std::vector<int> expected = PassOrder(ids, keys, mode);
        f.SortElements(mode);
        std::vector<int> got;
        // This undoes the numbering of AddElements: first node 15 belongs to element (15 - 1) / 2
        // = 7 of the starting list.
        for (const auto& e : *f.GetElementList()) got.push_back((e->GetNodeNo1() - 1) / 2);
        EXPECT_EQ(got, expected);
    }
}

TEST(FrameOrder, AnElementWithoutEndNodeLeavesTheDepthOrderAsItWas) {
    // The first pass scans every element and stops at the one without its node, before it moves
    // anything.
    CFrame f(nullptr, nullptr);
    // The depths fall from 4 to 1, so a completed sort would turn the list round to 4, 3, 2, 1. An
    // unchanged list therefore proves that the sort gave up.
    AddElements(f, {1, 2, 3, 4}, {4, 3, 2, 1});
    (*f.GetElementList())[3]->SetNodeNo2(999);
    f.SortElements(1);
    EXPECT_EQ(Numbers(f), (std::vector<int>{1, 2, 3, 4}));
    f.SortElements(0);
    EXPECT_EQ(Numbers(f), (std::vector<int>{1, 2, 3, 4}));
}

// ---------------------------------------------------------------------------------------------
// Loading results

// Three nodes on a line, elements 1 (nodes 1-2) and 2 (nodes 2-3) with design sections at 0 and 1;
// node 3 and element 2 hidden. Results are put into the structure's store by hand.
class FrameLoad : public ::testing::Test {
protected:
    FrameLoad() : structure(2), frame(nullptr, nullptr) {
        frame.SetStructurePtr(&structure);
        // The frame reads its results from the structure's own store, the same one that PutDispl
        // and PutForce write to.
        frame.SetMemResBasePtr(store());
        // The nodes stand at y = 5, 10 and 15, and element e joins nodes e and e + 1, so node 2 is
        // shared.
        for (int n = 1; n <= 3; ++n) frame.GetNodeList()->push_back(std::make_unique<CNode>(n, 0.0, 5.0 * n, 0.0));
        for (int e = 1; e <= 2; ++e) {
            auto el = std::make_unique<CElement>(e);
            el->SetNodeNo1(e);
            el->SetNodeNo2(e + 1);
            el->AddDesignSection(std::make_unique<CDesignSection>(0.0));
            el->AddDesignSection(std::make_unique<CDesignSection>(1.0));
            frame.GetElementList()->push_back(std::move(el));
        }
        frame.UpdatePointers();
        // Hidden parts still receive results, but displacements and section forces leave them out
        // of the extremes. The tests use node 3 and element 2 to tell loading from recording.
        frame.GetNodePtr(3)->SetVisible(0);
        frame.GetElementPtr(2)->SetVisible(0);
    }
    CMemResBase* store() { return structure.GetMemResBasePtr(); }
    void PutDispl(int code, int number, int node, double ux, double uy, double uz) {
        // Mind the order: the record takes the number before the code, while the store call takes
        // the code before the number. A failed ASSERT here leaves this helper and not the test
        // that called it.
        const CDisplace d(number, code, node, ux, uy, uz, 0, 0, 0);
        ASSERT_TRUE(store()->SetDisplace(code, number, node, &d));
    }
    void PutForce(int code, int key, int elem, double x, double pm) {
        // PM is component 1, and everything else is zero. The same index 1 is used when forces and
        // extreme positions are read back.
        double f[8] = {0.0, pm, 0.0, 0.0, 0.0, 0.0};
        int ls = 1, lt = 0;
        ASSERT_TRUE(store()->SetForce(code, key, elem, x, ls, lt, f));
    }
    CFrameDrawAtt& att() { return *frame.GetFrameDrawAtt(); }
    CDesignSection* section(int elem, int index) { return frame.GetElementPtr(elem)->GetDesignSection(index); }

    // The structure is declared before the frame because members are built in this order and
    // destroyed in reverse: the frame holds pointers to the structure and its store and must go
    // first.
    CStructure structure;
    CFrame frame;
};

TEST_F(FrameLoad, DisplacementsRecordTheLargestVisibleTranslation) {
    struct Row {
        const char* what;
        double node2[3], node3[3];
        int result;
        size_t infos;
        int infoNode;
        double infoValue;
    };
    // The value is the length of the translation: sqrt(0.003² + 0.004²) = 0.005 at node 2. Hidden
    // node 3 moves 0.010 and would win if visibility were ignored.
    const Row rows[] = {
        {"visible node 2 wins over a larger hidden node 3", {0.003, 0.004, 0}, {0.010, 0, 0}, 1, 1, 2, 0.005},
        {"all zeros: no record", {0, 0, 0}, {0, 0, 0}, 0, 0, 0, 0.0},
    };
    // Each row stores under a number of its own, so the second row cannot pick up displacements
    // stored by the first.
    int number = 1;
    for (const Row& r : rows) {
        SCOPED_TRACE(r.what);
        // The sizes checked below count the records of one row, so those of the row before have to
        // be gone.
        frame.EmptyAllDisplLists();
        PutDispl(1, number, 1, 0, 0, 0);
        PutDispl(1, number, 2, r.node2[0], r.node2[1], r.node2[2]);
        PutDispl(1, number, 3, r.node3[0], r.node3[1], r.node3[2]);
        EXPECT_EQ(frame.LoadDisplacements(1, number), r.result);
        // This has to be an ASSERT, because back() on an empty list is undefined.
        ASSERT_EQ(att().GetDisplInfoList()->size(), r.infos);
        // The records are on the nodes whatever the outcome.
        EXPECT_EQ(frame.GetNodePtr(3)->GetDisplaceList()->size(), 1u);
        if (r.infos) {
            EXPECT_EQ(att().GetDisplInfoList()->back()->GetNodeNo(), r.infoNode);
            EXPECT_NEAR(att().GetDisplInfoList()->back()->GetMaxDispl(), r.infoValue, 1e-12);
            EXPECT_EQ(att().GetDisplInfoList()->back()->GetLoadComb(), number);
        }
        ++number;
    }
}

TEST_F(FrameLoad, SortedLineForcesAreAskedUnderTheLineAndKeptUnderTheWholeNumber) {
    PutForce(52, 3, 1, 0.0, 40.0);
    PutForce(52, 3, 1, 1.0, -25.0);
    // The number asked for is line times 100000 plus code: 3 * 100000 + 52 = 300052. The store
    // holds the forces under code 52 and key 3, while the design section keeps them under the
    // whole number, so a lookup with 3 finds nothing.
    EXPECT_EQ(frame.LoadSectionForces(52, 300052), 1);
    double f[6];
    ASSERT_EQ(section(1, 0)->GetSectForces(300052, f), 1);
    EXPECT_EQ(f[1], 40.0);
    EXPECT_EQ(section(1, 0)->GetSectForces(3, f), 0);
    ASSERT_EQ(att().GetSecForInfoList()->size(), 1u);
    // Each component has a position of three values: element number, index of the design section
    // and load combination number. PM is 40 at section 0 and -25 at section 1, hence the indices 0
    // and 1 below.
    int maxPos[6][3], minPos[6][3];
    att().GetSecForInfoList()->back()->GetMax(maxPos);
    att().GetSecForInfoList()->back()->GetMin(minPos);
    EXPECT_EQ(maxPos[1][0], 1);
    EXPECT_EQ(maxPos[1][1], 0);
    EXPECT_EQ(maxPos[1][2], 300052);
    EXPECT_EQ(minPos[1][1], 1);
}

TEST_F(FrameLoad, ForcesFoundOnlyAtHiddenElementsAreKeptButGiveNothing) {
    PutForce(1, 4, 2, 0.0, 12.0);
    // The return value tells whether an extreme was recorded, not whether forces were found: it is
    // 0 here although the hidden element's section now holds them.
    EXPECT_EQ(frame.LoadSectionForces(1, 4), 0);
    EXPECT_TRUE(att().GetSecForInfoList()->empty());
    double f[6];
    EXPECT_EQ(section(2, 0)->GetSectForces(4, f), 1);
}

TEST_F(FrameLoad, ABucklingModeLoadedTwiceDoublesTheNodeRecordsOnly) {
    auto model = std::make_unique<CModel>(1, "Model", nullptr);
    model->AddBucklingMode(std::make_unique<CBucklingMode>(1, 1));
    structure.AddModel(std::move(model), 0);
    for (int n = 1; n <= 3; ++n) {
        // The translation grows with the node number (0.1, 0.2, 0.3), which puts the largest one
        // at the hidden node.
        const CDisplace d(1, 1, n, 0.0, 0.0, 0.1 * n, 0, 0, 0);
        ASSERT_TRUE(store()->SetBucklingModeDisplace(1, 1, 1, n, &d));
    }
    EXPECT_EQ(frame.LoadBucklingMode(1, 1), 1);
    EXPECT_EQ(frame.LoadBucklingMode(1, 1), 1);
    // Each load adds a record to the node again, but the mode's own list stays at one entry for
    // each of the three nodes.
    EXPECT_EQ(frame.GetNodePtr(1)->GetDisplaceList()->size(), 2u);
    EXPECT_EQ(structure.GetModelPtr(1)->GetBucklingModePtr(1)->GetModeDisplList()->size(), 3u);
    // The hidden node 3 holds the largest translation: a mode records it.
    EXPECT_EQ(att().GetDisplInfoList()->back()->GetNodeNo(), 3);
    // A mode that the model does not have, or a model that the structure does not have, gives 0.
    EXPECT_EQ(frame.LoadBucklingMode(1, 2), 0);
    EXPECT_EQ(frame.LoadEigenMode(7, 1), 0);
}

TEST_F(FrameLoad, PlotsLoadEachListedEntryOnce) {
    // A traffic plot lists the twelve results of a traffic load 100..111; a line plot the twelve
    // codes of line 3.
    for (int k = 0; k < 12; ++k) {
        // The two sets differ in PM, 1 to 12 for the traffic load and 2 to 13 for the line, so the
        // largest value 13 can come from the line plot alone.
        PutForce(1, 100 + k, 1, 0.0, 1.0 + k);
        PutForce(41 + k, 3, 1, 0.0, 2.0 + k);
    }
    att().SetOrderedPlotType(3);
    for (int k = 0; k < 12; ++k) att().AddLCombResToPlot(100 + k);
    frame.LoadResults();
    // Twelve records and the summary.
    EXPECT_EQ(att().GetSecForInfoList()->size(), 13u);
    EXPECT_EQ(section(1, 0)->GetForceList()->size(), 12u + 2u);  // with the two envelopes
    std::vector<int> loaded;

    // Listed numbers stay until they are removed, so the traffic load's entries must go before the
    // plot type changes.
    att().EmptyLCombResToPlotList();
    att().SetOrderedPlotType(4);
    for (int k = 41; k <= 52; ++k) att().AddLCombResToPlot(300000 + k);
    frame.LoadResults();
    // Still 13 and not 26: loading for a new plot replaces the earlier records.
    EXPECT_EQ(att().GetSecForInfoList()->size(), 13u);
    for (const auto& f : *section(1, 0)->GetForceList()) loaded.push_back(f->GetLoadCombNo());
    // The numbers -20 and -10 are the two envelopes that are kept among the ordinary results. The
    // loaded numbers are sorted first, so the order in the section's list does not matter here.
    std::vector<int> expected = {-20, -10};
    for (int k = 41; k <= 52; ++k) expected.push_back(300000 + k);
    std::sort(loaded.begin(), loaded.end());
    EXPECT_EQ(loaded, expected);
    // The summary's largest PM is code 52's.
    int maxPos[6][3], minPos[6][3];
    att().GetSecForInfoList()->back()->GetMax(maxPos);
    att().GetSecForInfoList()->back()->GetMin(minPos);
    EXPECT_EQ(maxPos[1][2], 300052);
    EXPECT_EQ(frame.GetAbsExtremeSecForVal(1), 13.0);
}

TEST_F(FrameLoad, TheReloadOfTheSettingsLeavesLoadedResultsWhenNothingIsListed) {
    PutForce(1, 1, 1, 0.0, 5.0);
    EXPECT_EQ(frame.LoadSectionForces(1, 1), 1);
    CFrameDrawAtt other;
    other.SetOrderedPlotType(1);
    // These are settings apart from the frame's own. With an empty list the call returns without
    // clearing anything, so the record loaded above is still there.
    other.LoadResults(&frame);
    EXPECT_EQ(att().GetSecForInfoList()->size(), 1u);
    other.AddLCombResToPlot(1);
    other.SetOrderedPlotType(7);
    // With an entry listed, the old results are cleared first. Plot type 7 then loads nothing in
    // their place, so both lists end empty.
    other.LoadResults(&frame);
    EXPECT_TRUE(att().GetSecForInfoList()->empty());
    EXPECT_TRUE(section(1, 0)->GetForceList()->empty());
}

TEST_F(FrameLoad, LoadBudgetCountsNodesAndDesignSections) {
    // The budget source is global to the program, so the earlier one is kept and put back;
    // otherwise later tests would run with this budget.
    const auto previous = vx::SetMemoryBudgetSource([] { return std::uint64_t{1} << 30; });
    CFrame f(nullptr, nullptr);
    // Half the budget is used, at 48 bytes for a set of six doubles. A frame without nodes or
    // sections counts as one set, which also avoids a division by zero.
    EXPECT_EQ(f.MaxCountOfLoadcasesToLoad(0), static_cast<int>((std::uint64_t{1} << 29) / 48));
    for (int n = 1; n <= 11; ++n) f.GetNodeList()->push_back(std::make_unique<CNode>(n, 0.0, 0.0, 0.0));
    for (int e = 1; e <= 10; ++e) {
        auto el = std::make_unique<CElement>(e);
        for (int s = 0; s < 3; ++s) el->AddDesignSection(std::make_unique<CDesignSection>(0.5 * s));
        f.GetElementList()->push_back(std::move(el));
    }
    // 11 nodes and 10 * 3 design sections make 41 sets, or 1968 bytes per load case: 536870912 /
    // 1968 = 272800, rounded down.
    EXPECT_EQ(f.MaxCountOfLoadcasesToLoad(0), 272800);
    vx::SetMemoryBudgetSource(previous);

    // Choice 1 reads the page-file budget: 2 GiB allows twice as many; a budget of 41 sets of six
    // doubles less one byte allows none, so any selection is over it.
    auto pageFile = vx::SetPageFileBudgetSource([] { return std::uint64_t{1} << 31; });
    EXPECT_EQ(f.MaxCountOfLoadcasesToLoad(1), 545600);
    // Half of 3935 bytes is 1967 in whole numbers, one short of the 1968 that a load case takes.
    // One byte more in the next source gives exactly one load case.
    vx::SetPageFileBudgetSource([] { return std::uint64_t{2 * 41 * 48 - 1}; });
    EXPECT_EQ(f.MaxCountOfLoadcasesToLoad(1), 0);
    vx::SetPageFileBudgetSource([] { return std::uint64_t{2 * 41 * 48}; });
    EXPECT_EQ(f.MaxCountOfLoadcasesToLoad(1), 1);
    vx::SetPageFileBudgetSource(pageFile);
}

// ---------------------------------------------------------------------------------------------
// Extremes

TEST_F(FrameLoad, LoadAndWindTables) {
    auto lc = std::make_unique<CLoadcase>(5, "L", 1);
    CElement* e1 = frame.GetElementPtr(1);
    lc->AddLoad(std::make_unique<CLoad>(5, e1, 8, 3, 2.0, 0.0, -9.0, 0.0));
    frame.GetLoadcaseList()->push_back(std::move(lc));
    att().AddLoadToPlot(5);
    frame.CalculateMaxLoads(nullptr);
    EXPECT_EQ(att().GetMaxLoad(8), 7.0);  // |2 - 9|
    // The load case was moved into the frame, so further loads go in through the frame's pointer.
    CLoadcase* l = frame.GetLoadcasePtr(5);
    l->AddLoad(std::make_unique<CLoad>(5, e1, 3, 3, -12.0, 0.0, 0.0, 0.0));
    l->AddLoad(std::make_unique<CLoad>(5, e1, 4, 3, 30.0, 0.0, 0.0, 0.0));
    l->AddLoad(std::make_unique<CLoad>(5, e1, 1, 3, -5.0, 0.0, 0.0, 0.0));
    frame.CalculateMaxLoads(nullptr);
    // Loads of types 3 and 4 share one maximum: type 3 alone would give 12, but the 30 of type 4
    // is what counts. Maxima are absolute values, so the -5 of type 1 gives 5.
    EXPECT_EQ(att().GetMaxLoad(3), 30.0);
    EXPECT_EQ(att().GetMaxLoad(1), 5.0);

    auto wind = std::make_unique<CWindArea>();
    double rows[2][5] = {};
    // The maxima are numbered from 1, row after row with five to a row: row 1, column 2 is 1 * 5 +
    // 2 + 1 = 8. The same column of row 0 is number 3 and stays 0.
    rows[1][2] = -3.5;
    wind->SetAllAreas(rows);
    e1->AddWindArea(std::move(wind));
    frame.CalculateMaxWindFact(nullptr);
    EXPECT_EQ(att().GetMaxWindFact(8), 3.5);
    EXPECT_EQ(att().GetMaxWindFact(3), 0.0);
}

TEST_F(FrameLoad, DesignResultEnvelopesInAscendingCaseOrder) {
    CDesignSection* ds = section(1, 0);
    const double a[6] = {0.4, 0.1, 0.4, 0, 0, 0}, b[6] = {0.6, 0.0, 0.6, 0, 0, 0};
    for (int k = 0; k < 2; ++k) {
        auto r = std::make_unique<CSectionRes>();
        r->SetLoadCombNo(k + 1);
        r->SetStress(k == 0 ? a : b);
        ds->AddSectionResObject(std::move(r));
    }
    // The envelopes are taken component by component, not from one governing case: the second
    // maximum, 0.1, comes from case 1 and the other two from case 2. Number -10 holds the minima
    // and -20 the maxima.
    frame.SetMaxMinDesResInEachSection();
    std::vector<int> order;
    for (const auto& r : *ds->GetSectionResList()) order.push_back(r.Get()->GetLoadCombNo());
    EXPECT_EQ(order, (std::vector<int>{-20, -10, 1, 2}));
    double v[6];
    ds->GetSectionRes(-10)->GetStress(v);
    EXPECT_EQ((std::vector<double>(v, v + 3)), (std::vector<double>{0.4, 0.0, 0.4}));
    ds->GetSectionRes(-20)->GetStress(v);
    EXPECT_EQ((std::vector<double>(v, v + 3)), (std::vector<double>{0.6, 0.1, 0.6}));
}

// ---------------------------------------------------------------------------------------------
// Selection

TEST(FrameSelection, RangesShowElementsAndTheirEndNodes) {
    CFrame f(nullptr, nullptr);
    for (int n = 1; n <= 11; ++n) f.GetNodeList()->push_back(std::make_unique<CNode>(n, 0.0, 1.0 * n, 0.0));
    for (int e = 1; e <= 10; ++e) {
        auto el = std::make_unique<CElement>(e);
        el->SetNodeNo1(e);
        el->SetNodeNo2(e + 1);
        f.GetElementList()->push_back(std::move(el));
    }
    f.UpdatePointers();
    // The lambda reads the frame anew at each call, so it reports the state after the latest
    // selection.
    auto shown = [&f] {
        std::vector<int> elements, nodes;
        for (const auto& e : *f.GetElementList())
            if (e->GetVisible()) elements.push_back(e->GetNo());
        for (const auto& n : *f.GetNodeList())
            if (n->GetVisible()) nodes.push_back(n->GetNo());
        return std::make_pair(elements, nodes);
    };
    CSelection some(4, "Some");
    // From 2 to 6 in steps of 2 gives elements 2, 4 and 6, and the second range adds 9. Element e
    // ends at nodes e and e + 1, so nodes 1, 8 and 11 are hidden.
    some.AddSelection(2, 6, 2);
    some.AddSelection(9, 9, 1);
    f.ImplementSelection(&some);
    EXPECT_EQ(shown().first, (std::vector<int>{2, 4, 6, 9}));
    EXPECT_EQ(shown().second, (std::vector<int>{2, 3, 4, 5, 6, 7, 9, 10}));

    // Selection 0 shows every element without any range, but it leaves the nodes as the selection
    // before it set them.
    CSelection all(0, "All");
    f.ImplementSelection(&all);
    EXPECT_EQ(shown().first.size(), 10u);
    EXPECT_EQ(shown().second, (std::vector<int>{2, 3, 4, 5, 6, 7, 9, 10}));

    CSelection noStep(5, "No step");
    // A step of 0 is taken as 1, so the range gives 3, 4 and 5 and does not loop without end.
    noStep.AddSelection(3, 5, 0);
    noStep.AddSelection(8, 7, 1);  // first above last: nothing
    f.ImplementSelection(&noStep);
    EXPECT_EQ(shown().first, (std::vector<int>{3, 4, 5}));
}

TEST(FrameLookups, ElementNumbersAndNodePlaces) {
    CFrame f(nullptr, nullptr);
    EXPECT_EQ(f.GetMinElementNo(), 0);
    EXPECT_EQ(f.GetMaxElementNo(), 0);
    for (int no : {5, 3, 1, 2}) f.GetElementList()->push_back(std::make_unique<CElement>(no));
    EXPECT_EQ(f.GetMinElementNo(), 1);
    EXPECT_EQ(f.GetMaxElementNo(), 5);
    CFrame negative(nullptr, nullptr);
    // The greatest number never falls below 0, also when all numbers are negative, whereas the
    // least is a number really present: -2 here, and 1 rather than 0 for the frame above.
    for (int no : {-1, -2}) negative.GetElementList()->push_back(std::make_unique<CElement>(no));
    EXPECT_EQ(negative.GetMinElementNo(), -2);
    EXPECT_EQ(negative.GetMaxElementNo(), 0);
    f.GetNodeList()->push_back(std::make_unique<CNode>(4, 0.0, 0.0, 0.0));
    f.GetNodeList()->push_back(std::make_unique<CNode>(4, 1.0, 0.0, 0.0));
    // This node has the same number as both nodes in the list but is not one of them. The lookup
    // compares addresses, so it gives -1, and the second node 4 is found at place 1 and not 0.
    CNode stranger(4, 0.0, 0.0, 0.0);
    EXPECT_EQ(f.GetNodeListIndex((*f.GetNodeList())[1].get()), 1);
    EXPECT_EQ(f.GetNodeListIndex(&stranger), -1);
    EXPECT_EQ(f.GetNodeListIndex(nullptr), -1);
}

// ---------------------------------------------------------------------------------------------
// Traffic positions

TEST_F(FrameLoad, GoverningTrainPositionBecomesLoadsOfTheTrafficLoadCase) {
    auto line = std::make_unique<CTrafLine>(1, "Line");
    auto le = std::make_unique<CTrafLineElem>(1, 4);
    le->SetTrafLineElemLength(8.0);
    line->AddTrafLineElem(std::move(le));
    structure.AddTrafLine(std::move(line));
    auto load = std::make_unique<CTrafLoad>(5, 1, "Train");
    load->AddTrafTrack(std::make_unique<CTrafTrack>(1, 3, 2, 0.8, -0.8, 20.0, 250.0, 0.0, 0.0, 0.0, 0.0));
    structure.AddTrafLoad(std::move(load));
    std::string text = "1300";
    // The position is stored under the same element 1, place 0.5, traffic load 5, track 1 and code
    // 4 that the calls below ask for.
    ASSERT_TRUE(store()->TrafTrackPosResInBase(0, BASE_WRITE, 0, 1, 0.5, 5, 1, 4, &text));

    EXPECT_EQ(frame.LoadTrafPosData(5, 1, 1, 0.5, 4), 0);  // no load case 5 in the frame yet
    frame.GetLoadcaseList()->push_back(std::make_unique<CLoadcase>(5, "Train", 1));
    EXPECT_EQ(frame.LoadTrafPosData(5, 2, 1, 0.5, 4), 0);  // no track 2
    EXPECT_EQ(frame.LoadTrafPosData(5, 1, 1, 0.5, 4), 1);
    const CLoadList& loads = *frame.GetLoadcasePtr(5)->GetLoadList();
    // Exactly two loads also shows that the refused calls added none.
    ASSERT_EQ(loads.size(), 2u);
    struct Expected {
        int type;
        double v[4];
    };
    // The track's 20.0 appears with its sign turned, as a load in direction 3, and its 0.8 is
    // carried into both loads.
    const Expected expected[] = {{13, {-20, 0.8, 0, 2}}, {4, {-500, 3.0, 0.8, 0}}};
    for (size_t i = 0; i < 2; ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(loads[i]->GetType(), expected[i].type);
        EXPECT_EQ(loads[i]->GetDirection(), 3);
        double v[4];
        loads[i]->GetLoadValues(&v[0], &v[1], &v[2], &v[3]);
        for (int k = 0; k < 4; ++k) EXPECT_NEAR(v[k], expected[i].v[k], 1e-12);
    }
    // The load extremes follow the traffic loads of the plotted positions.
    att().SetOrderedPlotType(5);
    // The arguments run as in LoadTrafPosData: traffic load, track, element, place and code. Load
    // case 5 is listed as well, so that its loads count in the extremes.
    att().AddTrafPosToPlot(5, 1, 1, 0.5, 4);
    att().AddLoadToPlot(5);
    // The loads made above are removed, so the 500 below, the size of the -500, must come from
    // loads that LoadResults makes again from the stored position.
    frame.GetLoadcasePtr(5)->GetLoadList()->clear();
    frame.LoadResults();
    EXPECT_EQ(att().GetMaxLoad(4), 500.0);
}

TEST(FrameTraffic, PrintedPositionLines) {
    CElement element(12);
    CTrafTrack track(1, 3, 1, 1.5, -1.5, 9.0, 300.0, 0.0, 0.0, 0.0, 0.0);
    struct Row {
        int code;
        std::vector<std::string> lines;
    };
    const std::string name = "\"TLoad_3_Trac_1_Elm_12_xL_0.50_Max-ML\"";
    // The load runs from 2.5 to 5.0, so it is printed as a resultant at the middle, 3.750: 9.0 *
    // 2.5 = 22.5, and with the arm 1.5 a moment of 33.75. The 300.0 gives 450 in the same way.
    // Code 7 takes the arm -1.5, which turns the moments and leaves the forces.
    const Row rows[] = {
        {2,
         {" LOADINS  901  12  12  1  4  3  -22.500 3.750 " + name + " \r\n",
          " LOADINS  901  12  12  1  5  5  33.750 3.750 " + name + " \r\n",
          " LOADINS  901  12  12  1  4  3  -300.000 3.750 " + name + " \r\n",
          " LOADINS  901  12  12  1  5  5  450.000 3.750 " + name + " \r\n"}},
        // E-min for codes from 6.
        {7,
         {" LOADINS  901  12  12  1  4  3  -22.500 3.750 " + name + " \r\n",
          " LOADINS  901  12  12  1  5  5  -33.750 3.750 " + name + " \r\n",
          " LOADINS  901  12  12  1  4  3  -300.000 3.750 " + name + " \r\n",
          " LOADINS  901  12  12  1  5  5  -450.000 3.750 " + name + " \r\n"}},
        {5, {}},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.code);
        // The text starts empty for each row, and the lines are compared joined together, so their
        // order counts too. Code 5 prints nothing and still returns 1.
        std::string text;
        EXPECT_EQ(CFrame::PrintTrafLoadData(3, &element, &track, r.code, 2.5, 5.0, nullptr, &text, 901, 1, 12, 0.5, 4),
                  1);
        std::string expected;
        for (const auto& l : r.lines) expected += l;
        EXPECT_EQ(text, expected);
    }
    // Train load models print nothing.
    CTrafTrack train(1, 3, 2, 1.5, -1.5, 9.0, 300.0, 0.0, 0.0, 0.0, 0.0);
    std::string text;
    CFrame::PrintTrafLoadData(3, &element, &train, 2, 2.5, 5.0, nullptr, &text, 901, 1, 12, 0.5, 4);
    EXPECT_EQ(text, "");
}

}  // namespace
