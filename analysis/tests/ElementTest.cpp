// Beam element record: defaults, deep copies, design-section order and rebuild, local axes, wind
// areas and stored axial forces.
#include <gtest/gtest.h>

#include <cmath>

#include "model/Axial.h"
#include "model/DesignSection.h"
#include "model/Element.h"
#include "model/WindArea.h"
#include "geometry/KeySection.h"
#include "model/Mass.h"
#include "model/Node.h"

namespace {

// Returns the x/L values in list order, so one assertion checks both the values and their order.
std::vector<double> XoverLs(CElement& e) {
    std::vector<double> out;
    for (const auto& s : *e.GetSectionListPtr()) out.push_back(s->GetXoverL());
    return out;
}

// The four lists are dereferenced without a null check: a new element has to own empty lists, not
// null ones.
TEST(Element, NewElementHasTheDocumentedDefaults) {
    CElement e(7);
    EXPECT_EQ(7, e.GetNo());
    EXPECT_EQ(1, e.GetType());
    EXPECT_EQ(4, e.GetLocAxisCode());
    EXPECT_EQ(0, e.GetNDirCode());
    EXPECT_EQ(1, e.GetVisible());
    EXPECT_DOUBLE_EQ(0.0, e.GetAlpha());  // upright unless an angle is given
    EXPECT_EQ(0, e.GetUpdated());
    EXPECT_TRUE(e.GetSectionListPtr()->empty());
    EXPECT_TRUE(e.GetMassList()->empty());
    EXPECT_TRUE(e.GetAxialList()->empty());
    EXPECT_TRUE(e.GetWindAreaList()->empty());
    EXPECT_EQ(0, CElement().GetNo());
}

TEST(Element, CopyIsDeepAndIndependentOfTheSource) {
    auto source = std::make_unique<CElement>(3);
    source->SetNodeNo1(1);
    source->SetNodeNo2(2);
    source->SetJoint2(110000.0);
    source->SetBucklingData(1, 2, 3, 4, 5, 6);
    source->SetLatBucklingLengthNdir(8.5);
    source->AddDesignSection(std::make_unique<CDesignSection>(0.0));
    source->AddDesignSection(std::make_unique<CDesignSection>(1.0));
    // The vector is a temporary that dies at the end of this statement, so AddSectForces has to
    // copy the six numbers; the read of forces[5] further down relies on that.
    source->GetDesignSection(0)->AddSectForces(4, std::vector<double>{1, 2, 3, 4, 5, 6}.data());
    source->AddMass(std::make_unique<CMass>(3, 3, 0, 2.5, 0.0));
    source->AddAxial(std::make_unique<CAxial>(source.get(), 100.0, 1.0, 2.0));
    source->SetSectionMidPtr(std::make_unique<CKeySection>(12.0, 1, "mid"));
    source->SetSectionEnd1Ptr(std::make_unique<CKeySection>(10.0, 1, "end1"));
    source->SetSectionEnd2Ptr(std::make_unique<CKeySection>(14.0, 1, "end2"));
    const double values[10] = {1, 2, 3, 4, 5, 6, 7, 8, 9, 10};
    source->SetWindArea(values);

    // The copy lives on the heap so that it can be destroyed before its source.
    auto copy = std::make_unique<CElement>(*source);
    EXPECT_EQ(0, copy->GetUpdated());
    EXPECT_EQ(3, copy->GetNo());
    EXPECT_DOUBLE_EQ(110000.0, copy->GetJoint2());
    EXPECT_DOUBLE_EQ(8.5, copy->GetLatBucklingLengthNdir());
    double data[2][3];
    copy->GetBucklingData(data);
    // The sixth argument of SetBucklingData is expected in the last cell of the 2 by 3 array.
    EXPECT_DOUBLE_EQ(6.0, data[1][2]);
    ASSERT_EQ(2u, copy->GetSectionListPtr()->size());
    // Equal contents would also be seen if both elements shared one section; only a different
    // address shows that the copy made its own. The mid section and the mass below are checked the
    // same way.
    EXPECT_NE(source->GetDesignSection(0), copy->GetDesignSection(0));
    ASSERT_NE(nullptr, copy->GetSectionMidPtr());
    EXPECT_NE(source->GetSectionMidPtr(), copy->GetSectionMidPtr());
    EXPECT_NE(source->GetMassList()->front().get(), copy->GetMassList()->front().get());

    copy.reset();  // deleting the copy leaves the source intact (ASan would catch a shared part)
    ASSERT_EQ(2u, source->GetSectionListPtr()->size());
    double forces[6] = {};
    // The key 4 is the one the forces were stored under; a result of 1 says that an entry was
    // found and the buffer filled.
    EXPECT_EQ(1, source->GetDesignSection(0)->GetSectForces(4, forces));
    EXPECT_DOUBLE_EQ(6.0, forces[5]);
    EXPECT_EQ(1u, source->GetMassList()->size());
    EXPECT_EQ(1u, source->GetWindAreaList()->size());
    EXPECT_EQ("mid", source->GetSectionMidPtr()->GetName());
}

// Section types 20, 21 and 22 turn the element into type 2, 3 and 4, while the ordinary section
// type 11 gives type 1.
TEST(Element, SpringSectionsSetTheElementType) {
    struct Row {
        int sectionType;
        int expected;
    } rows[] = {{20, 2}, {21, 3}, {22, 4}, {11, 1}};
    for (const Row& row : rows) {
        SCOPED_TRACE(row.sectionType);
        // The element keeps the address of the section and not a copy, as the GetSectionPtr check
        // shows. The section is declared before the element and therefore outlives it.
        CKeySection section(0.0, row.sectionType, "s");
        CElement e(1);
        e.SetSectionPtr(&section);
        EXPECT_EQ(row.expected, e.GetType());
        EXPECT_EQ(&section, e.GetSectionPtr());
    }
    CElement e(1);
    // Type 3 differs from the default 1, so the check can tell that a null section leaves the type
    // alone rather than resetting it.
    e.SetType(3);
    e.SetSectionPtr(nullptr);
    EXPECT_EQ(3, e.GetType());
}

TEST(Element, DesignSectionsKeepAscendingXoverLWithEqualOnesInArrivalOrder) {
    CElement e(1);
    // Raw pointers are kept because ownership moves into the element; they identify the two equal
    // sections afterwards and stay valid as long as the element holds them.
    auto* first = new CDesignSection(0.5);
    auto* second = new CDesignSection(0.5);
    e.AddDesignSection(std::unique_ptr<CDesignSection>(first));
    e.AddDesignSection(std::make_unique<CDesignSection>(0.0));
    e.AddDesignSection(std::make_unique<CDesignSection>(1.0));
    // The arrival order is 0.5, 0.0, 1.0, 0.5. The last one has to go behind the first 0.5 and
    // before 1.0, which puts the two at the indexes 1 and 2.
    e.AddDesignSection(std::unique_ptr<CDesignSection>(second));
    EXPECT_EQ((std::vector<double>{0.0, 0.5, 0.5, 1.0}), XoverLs(e));
    EXPECT_EQ(first, e.GetDesignSection(1));
    EXPECT_EQ(second, e.GetDesignSection(2));
    // An index below zero or equal to the size (4 here) gives null instead of reading outside the
    // list.
    EXPECT_EQ(nullptr, e.GetDesignSection(-1));
    EXPECT_EQ(nullptr, e.GetDesignSection(4));
}

TEST(Element, SectionLookUpByXoverLUsesATolerance) {
    CElement e(1);
    e.AddDesignSection(std::make_unique<CDesignSection>(0.333333));
    // The two look-ups bracket the tolerance: a difference of 1e-6 still matches, one of about
    // 6.7e-5 does not.
    EXPECT_NE(nullptr, e.GetSectXoverL(0.333334));
    EXPECT_EQ(nullptr, e.GetSectXoverL(0.3334));
    CElement empty(2);
    EXPECT_EQ(nullptr, empty.GetSectXoverL(0.0));
}

// A refused call returns 0 and keeps the old list; an accepted one returns 1 and replaces it, even
// by an empty list. The sign of the step has to lead from x1 to x2.
TEST(Element, UpdateSectionListRebuildsOrRefuses) {
    CNode n1(1, 0.0, 0.0, 0.0), n2(2, 10.0, 0.0, 0.0);
    struct Row {
        double x1, x2, step;
        int result;
        std::vector<double> xs;  // x/L after the call; the old list is {0.3} before it
    } rows[] = {
        {0.0, 1.0, 0.25, 1, {0.0, 0.25, 0.5, 0.75, 1.0}},
        {1.0, 0.0, 0.25, 0, {0.3}},
        {0.5, 0.5, 0.1, 1, {0.5}},
        {0.0, 1.0, 0.0, 0, {0.3}},   // a zero step cannot reach the end
        {0.0, 1.0, -0.5, 0, {0.3}},  // nor one of the wrong sign
        {1.0, 0.0, -0.5, 1, {1.0, 0.5, 0.0}},
        {0.5, 0.5, 0.0, 1, {}},      // no step over no interval: the list is emptied
        {0.0, 0.0, 0.0, 1, {}},
        {0.0, 0.0, 1.0, 1, {0.0}},   // one section, as a spring element keeps
        {0.0, 1.0, 1e-9, 0, {0.3}},  // a billion sections no look-up could tell apart
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(testing::Message() << row.x1 << " " << row.x2 << " " << row.step);
        CElement e(1);
        e.SetNodeNo1Ptr(&n1);
        e.SetNodeNo2Ptr(&n2);
        // No accepted row produces x/L 0.3, so finding this section afterwards means that the list
        // was not touched.
        e.AddDesignSection(std::make_unique<CDesignSection>(0.3));
        EXPECT_EQ(row.result, e.UpdateSectionList(row.x1, row.x2, row.step));
        // This has to be fatal: with a shorter list GetDesignSection would return null in the loop
        // below and be dereferenced.
        ASSERT_EQ(row.xs.size(), e.GetSectionListPtr()->size());
        for (size_t i = 0; i < row.xs.size(); ++i) EXPECT_NEAR(row.xs[i], e.GetDesignSection(int(i))->GetXoverL(), 1e-12);
    }
    // The new sections stand at the global point of their x/L.
    CElement e(1);
    e.SetNodeNo1Ptr(&n1);
    e.SetNodeNo2Ptr(&n2);
    e.UpdateSectionList(0.0, 1.0, 0.25);
    // Index 3 is x/L 0.75, and 0.75 of the 10 long element from the origin is 7.5.
    EXPECT_DOUBLE_EQ(7.5, e.GetDesignSection(3)->GetX());
}

// One orientation: node 1 stands at the origin and node 2 at end. The expected unit vectors l, m
// and n are right-handed (n = l x m), and m runs along the element from node 1 to node 2. Turning
// alpha from 0 to 90 on the vertical element leaves m alone and moves l from +X to -Y and n from
// -Y to -X.
struct AxisCase {
    const char* name;
    double end[3];
    int code;
    double alpha;
    int nDir;
    double l[3], m[3], n[3];
};

TEST(Element, LocalAxesFollowTheAxisCode) {
    const AxisCase cases[] = {
        {"horizontal +X, code 4, alpha 0", {10, 0, 0}, 4, 0.0, 0, {0, -1, 0}, {1, 0, 0}, {0, 0, 1}},
        {"vertical, code 4, alpha 0", {0, 0, 5}, 4, 0.0, 0, {1, 0, 0}, {0, 0, 1}, {0, -1, 0}},
        {"vertical, code 4, alpha 90", {0, 0, 5}, 4, 90.0, 0, {0, -1, 0}, {0, 0, 1}, {-1, 0, 0}},
        {"horizontal, code 3, N-direction +Z", {10, 0, 0}, 3, 0.0, 3, {0, -1, 0}, {1, 0, 0}, {0, 0, 1}},
    };
    for (const AxisCase& c : cases) {
        SCOPED_TRACE(c.name);
        CNode n1(1, 0, 0, 0), n2(2, c.end[0], c.end[1], c.end[2]);
        CElement e(1);
        e.SetNodeNo1Ptr(&n1);
        e.SetNodeNo2Ptr(&n2);
        e.SetLocAxisCode(c.code);
        e.SetAlpha(c.alpha);
        e.SetNDirCode(c.nDir);
        ASSERT_EQ(1, e.MakeTransMatrix(nullptr));
        double t[3][3];
        e.GetTransMatrix(t);
        for (int i = 0; i < 3; ++i) {
            // The axes are the rows of the matrix: row 0 is l, row 1 is m and row 2 is n, each in
            // global components.
            EXPECT_NEAR(c.l[i], t[0][i], 1e-9);
            EXPECT_NEAR(c.m[i], t[1][i], 1e-9);
            EXPECT_NEAR(c.n[i], t[2][i], 1e-9);
        }
        EXPECT_NEAR(std::sqrt(c.end[0] * c.end[0] + c.end[1] * c.end[1] + c.end[2] * c.end[2]), e.GetLength(), 1e-12);
    }
}

// One element goes through the failures in turn, so each step has to remove the previous cause
// before it sets up the next.
TEST(Element, LocalAxesFailWithoutAUsableOrientation) {
    CNode n1(1, 0, 0, 0), n2(2, 10, 0, 0), onLine(3, 5, 0, 0), same(4, 0, 0, 0);
    CElement e(1);
    e.SetNodeNo1Ptr(&n1);
    e.SetNodeNo2Ptr(&n2);
    e.SetLocAxisCode(1);
    EXPECT_EQ(0, e.MakeTransMatrix(nullptr)) << "code 1 without node 3";
    // Node 3 at x = 5 lies between the nodes at 0 and 10, so the three points span no plane from
    // which a second axis could be taken.
    e.SetNodeNo3Ptr(&onLine);
    EXPECT_EQ(0, e.MakeTransMatrix(nullptr)) << "code 1 with node 3 on the element's line";
    // Code 4 needs no node 3, as the axis cases above show, so the failure that follows comes from
    // the coinciding nodes alone.
    e.SetLocAxisCode(4);
    e.SetNodeNo2Ptr(&same);
    EXPECT_EQ(0, e.MakeTransMatrix(nullptr)) << "coinciding nodes";
    CElement loose(2);
    EXPECT_EQ(0, loose.MakeTransMatrix(nullptr)) << "unresolved nodes";
    EXPECT_EQ(0, loose.CalcElementProp(nullptr));
}

TEST(Element, TemporaryElementReportsItsStationAndLineZero) {
    CElement e(-12);
    EXPECT_DOUBLE_EQ(12.0, e.GetNode1StationNo());
    EXPECT_DOUBLE_EQ(12.0, e.GetNode2StationNo());
    EXPECT_EQ(0, e.GetRefLineNo());
    CElement unresolved(5);
    EXPECT_EQ(-1, unresolved.GetRefLineNo());
    EXPECT_EQ(-1, unresolved.GetNode2RefLineNo());
    EXPECT_DOUBLE_EQ(0.0, unresolved.GetNode1StationNo());
}

TEST(Element, WindAreasAreSetOrAddedAndSummed) {
    CElement e(1);
    const double a[10] = {1, 2, 3, 4, 5, 6, 7, 8, 9, 10};
    const double b[10] = {10, 20, 30, 40, 50, 60, 70, 80, 90, 100};
    e.SetWindArea(a);
    // SetWindArea replaces what is there: one record remains and the sums are those of b alone, 10
    // and 100.
    e.SetWindArea(b);
    ASSERT_EQ(1u, e.GetWindAreaList()->size());
    double sum[2][5];
    e.CalcWindArea(sum);
    EXPECT_DOUBLE_EQ(10.0, sum[0][0]);
    EXPECT_DOUBLE_EQ(100.0, sum[1][4]);
    // AddWindArea appends, so the sums cover both records: 10 + 1 = 11, 60 + 6 = 66 and 100 + 10 =
    // 110. The sixth value of the input is the first of the second row.
    e.AddWindArea(a);
    EXPECT_EQ(2u, e.GetWindAreaList()->size());
    e.GetWindArea(sum);
    EXPECT_DOUBLE_EQ(11.0, sum[0][0]);
    EXPECT_DOUBLE_EQ(66.0, sum[1][0]);
    EXPECT_DOUBLE_EQ(110.0, sum[1][4]);
}

TEST(Element, AxialForceIsTheSumOfTheStoredRecordsAndIsCached) {
    CElement e(4);
    EXPECT_DOUBLE_EQ(0.0, e.CalcAxialForce());
    EXPECT_DOUBLE_EQ(0.0, e.GetSectParam(CElement::SP_AXIAL));
    e.AddAxial(std::make_unique<CAxial>(&e, -120.0, 3.0, 4.0));
    e.AddAxial(std::make_unique<CAxial>(&e, 20.0, 1.0, -1.0));
    EXPECT_DOUBLE_EQ(-100.0, e.CalcAxialForce());
    // The parameter is read after CalcAxialForce has run, so this shows that it holds the last
    // sum, not that AddAxial refreshes it.
    EXPECT_DOUBLE_EQ(-100.0, e.GetSectParam(CElement::SP_AXIAL));
    // The moments are summed over the same records: 3 + 1 = 4 and 4 - 1 = 3.
    EXPECT_DOUBLE_EQ(4.0, e.CalcMLMoment());
    EXPECT_DOUBLE_EQ(3.0, e.CalcMNMoment());
}

// A record made from three values has type 1; one made from a load case number and a factor has
// type 2 and starts with the axial value 0.
TEST(Axial, ElementPointerCountsOnlyWhileTheNumberMatches) {
    CElement e(9);
    CAxial direct(&e, 1.0, 2.0, 3.0);
    EXPECT_EQ(1, direct.GetType());
    EXPECT_EQ(9, direct.GetElementNo());
    EXPECT_EQ(&e, direct.GetElementPtr());
    CAxial fromCase(&e, 5, 1.35);
    EXPECT_EQ(2, fromCase.GetType());
    EXPECT_EQ(5, fromCase.GetLoadcaseNo());
    EXPECT_DOUBLE_EQ(0.0, fromCase.GetAxialValue());
    e.SetNo(10);
    // The record still holds the number 9, so after the renumbering its pointer no longer counts
    // and null is returned.
    EXPECT_EQ(nullptr, direct.GetElementPtr());
}

TEST(WindArea, LabelsFollowTheType) {
    CWindArea area(nullptr, 2, 0, 3.5);
    EXPECT_STREQ("L_L0 = %.1f ", area.GetLabelFormat());
    area.SetType(10);
    EXPECT_STREQ("N_M1 = %.1f ", area.GetLabelFormat());
    area.SetType(11);
    // EXPECT_STREQ tells null from an empty string, so a type without a label has to return an
    // empty string that can still be passed on as a format.
    EXPECT_STREQ("", area.GetLabelFormat());
    EXPECT_EQ(1, CWindArea().GetType());
}

}  // namespace
