// Displacement, mode and design-force records, and the owner of records of other folders' classes.
#include <gtest/gtest.h>

#include "model/DesignSection.h"
#include "model/Displace.h"
#include "model/EigenMode.h"
#include "model/Force.h"
#include "model/ModeRes.h"
#include "model/OwnedRecord.h"

namespace {

TEST(Displace, ComponentByIndexFallsBackToRotz) {
    // The constructor takes combination, code and node in that order, then the six components,
    // here numbered 1 to 6 so that each value names its place.
    CDisplace d(7, 1, 3, 1, 2, 3, 4, 5, 6);
    EXPECT_EQ(3, d.GetNodeNo());
    EXPECT_EQ(1, d.GetCode());
    EXPECT_EQ(7, d.GetLoadComb());
    for (int i = 0; i < 5; ++i) EXPECT_DOUBLE_EQ(i + 1.0, d.GetDisp(i));
    // Index 5 is the real last component. 6 and -1 lie outside the range and read the same 6.0, so
    // a bad index gives a plausible number and no error.
    for (int i : {5, 6, -1}) EXPECT_DOUBLE_EQ(6.0, d.GetDisp(i)) << i;
}

// Copying from null is a reset: it clears the numbers, the components and also the view
// coordinates.
TEST(Displace, CopyFromNullZeroesEverything) {
    CDisplace d(7, 1, 3, 1, 2, 3, 4, 5, 6);
    d.SetViewCoord(1, 2, 3);
    d.Copy(nullptr);
    EXPECT_EQ(0, d.GetNodeNo());
    EXPECT_EQ(0, d.GetLoadComb());
    EXPECT_EQ(0, d.GetCode());
    for (int i = 0; i < 6; ++i) EXPECT_DOUBLE_EQ(0.0, d.GetDisp(i));
    EXPECT_DOUBLE_EQ(0.0, d.GetViewZ());
}

TEST(Displace, SetValuesKeepsViewCoordinatesAndTakesItsOwnArgumentOrder) {
    CDisplace d;
    d.SetViewCoord(4, 5, 6);
    const double v[6] = {0.1, 0.2, 0.3, 0.4, 0.5, 0.6};
    // The combination comes last here but first in the constructor. As all three are ints,
    // arguments in the wrong order still compile.
    d.SetValues(12, 2, 9, v);  // node, code, combination
    EXPECT_EQ(12, d.GetNodeNo());
    EXPECT_EQ(2, d.GetCode());
    EXPECT_EQ(9, d.GetLoadComb());
    EXPECT_DOUBLE_EQ(0.6, d.GetRotz());
    EXPECT_DOUBLE_EQ(5.0, d.GetViewY());
}

TEST(Displace, TransformRotatesBothVectors) {
    CDisplace d(1, 1, 1, 1, 0, 0, 1, 0, 0);
    const double identity[3][3] = {{1, 0, 0}, {0, 1, 0}, {0, 0, 1}};
    d.Transform(identity);
    EXPECT_DOUBLE_EQ(1.0, d.GetUx());
    EXPECT_DOUBLE_EQ(1.0, d.GetRotx());
    // A quarter turn about the third axis. Each new component is a matrix row times the vector, so
    // (1, 0, 0) becomes (0, 1, 0); the transposed product would give -1 in the second place. The
    // rotation vector is turned by the same matrix.
    const double quarter[3][3] = {{0, -1, 0}, {1, 0, 0}, {0, 0, 1}};
    d.Transform(quarter);
    EXPECT_DOUBLE_EQ(0.0, d.GetUx());
    EXPECT_DOUBLE_EQ(1.0, d.GetUy());
    EXPECT_DOUBLE_EQ(0.0, d.GetRotx());
    EXPECT_DOUBLE_EQ(1.0, d.GetRoty());
    EXPECT_EQ(1, d.GetNodeNo());
}

TEST(Displace, DrawInfoItemAndLoadCaseAreOneField) {
    CDrawInfo info;
    // Set under one name and read under the other: writing the item number overwrites the load
    // case number.
    info.SetItemNo(5);
    EXPECT_EQ(5, info.GetLoadcaseNo());
    EXPECT_EQ(0, info.GetCode());
}

TEST(EigenMode, ShapeKeepsAscendingNodesWithLaterEqualsBehind) {
    CEigenMode mode(1, 2);
    // Raw pointers are kept to tell the two records of node 2 apart. Ownership passes to the mode
    // below, so they must not be deleted here.
    auto* firstTwo = new CDisplace(1, 1, 2, 0, 0, 0.1, 0, 0, 0);
    auto* secondTwo = new CDisplace(1, 1, 2, 0, 0, 0.2, 0, 0, 0);
    mode.AddModeDisplace(std::make_unique<CDisplace>(1, 1, 5, 0, 0, 0, 0, 0, 0));
    mode.AddModeDisplace(std::unique_ptr<CDisplace>(firstTwo));
    mode.AddModeDisplace(std::make_unique<CDisplace>(1, 1, 9, 0, 0, 0, 0, 0, 0));
    mode.AddModeDisplace(std::unique_ptr<CDisplace>(secondTwo));
    std::vector<int> nodes;
    for (const auto& d : *mode.GetModeDisplList()) nodes.push_back(d->GetNodeNo());
    // Arrival order is 5, 2, 9, 2. Insertion sorts by node and puts the second 2 behind the first,
    // so the look-up for node 2 finds the earlier record.
    EXPECT_EQ((std::vector<int>{2, 2, 5, 9}), nodes);
    EXPECT_EQ(secondTwo, mode.GetModeDisplList()->at(1).get());
    EXPECT_EQ(firstTwo, mode.GetModeDisplacePtr(2));
    // A node that has no record gives null, as does a mode whose shape is empty.
    EXPECT_EQ(nullptr, mode.GetModeDisplacePtr(3));
    EXPECT_EQ(nullptr, CBucklingMode().GetModeDisplacePtr(1));
}

TEST(EigenMode, CopyIsDeep) {
    auto mode = std::make_unique<CEigenMode>(3, 1);
    const double masses[6] = {1, 2, 3, 4, 5, 6};
    mode->SetModalMass(masses);
    mode->SetEigenFreq(1.25);
    // The first displacement component equals the node number, so 3.0 read from the copy belongs
    // to node 3.
    for (int n : {1, 2, 3}) mode->AddModeDisplace(std::make_unique<CDisplace>(3, 1, n, n * 1.0, 0, 0, 0, 0, 0));
    CEigenMode copy(*mode);
    // From here on the shape has to live in the copy alone; shared records would be freed already.
    mode.reset();
    ASSERT_EQ(3u, copy.GetModeDisplList()->size());
    EXPECT_DOUBLE_EQ(3.0, copy.GetModeDisplacePtr(3)->GetUx());
    double out[6];
    copy.GetModalMass(out);
    EXPECT_DOUBLE_EQ(6.0, out[5]);
    EXPECT_DOUBLE_EQ(1.25, copy.GetEigenFreq());

    CBucklingMode buckling(2, 1);
    buckling.SetEigenVal(4.5);
    buckling.AddModeDisplace(std::make_unique<CDisplace>(2, 1, 1, 0, 0, 0, 0, 0, 0));
    CBucklingMode bcopy(buckling);
    EXPECT_DOUBLE_EQ(4.5, bcopy.GetEigenVal());
    EXPECT_EQ(1u, bcopy.GetModeDisplList()->size());
}

TEST(ModeRes, CopiesKeepAllFifteenValues) {
    CModeRes res(4, 2);
    double v[15];
    // Each value tells its index: the amplitude reads 16.0, so it is value 6, and 24.0 is value
    // 14, the last.
    for (int i = 0; i < 15; ++i) v[i] = 10.0 + i;
    res.SetModeRes(v);
    EXPECT_DOUBLE_EQ(16.0, res.GetDisplaceAmplitude());
    CModeRes copy(res), viaCopy;
    viaCopy.Copy(&res);
    double out[15];
    viaCopy.GetModeRes(out);
    EXPECT_DOUBLE_EQ(24.0, out[14]);
    EXPECT_EQ(4, copy.GetEigenModeNo());
    // As with the displacement record, null as a source clears the record.
    viaCopy.Copy(nullptr);
    EXPECT_EQ(0, viaCopy.GetResType());
    EXPECT_DOUBLE_EQ(0.0, viaCopy.GetDisplaceAmplitude());
}

TEST(Force, ComponentIndexRules) {
    CForce force(2, 3, 4, 0.5);
    EXPECT_EQ(2, force.GetLimitState());
    EXPECT_EQ(3, force.GetLoadCombNo());
    EXPECT_EQ(4, force.GetElementNo());
    const double v[6] = {1, 2, 3, 4, 5, 6};
    force.SetForces(v);
    // Reading outside 0 to 5 gives the last component, but writing to index 6 is ignored. The six
    // values therefore still equal v after 99.0 was passed in.
    EXPECT_DOUBLE_EQ(6.0, force.GetForce(7));
    EXPECT_DOUBLE_EQ(6.0, force.GetForce(-1));
    force.SetForce(6, 99.0);
    double out[6];
    force.GetForces(out);
    for (int i = 0; i < 6; ++i) EXPECT_DOUBLE_EQ(v[i], out[i]);
    // The signs of components 2 and 5 change: 3 becomes -3 and 6 becomes -6. A second call changes
    // them back, so the number of calls matters.
    force.TransformForces();
    EXPECT_DOUBLE_EQ(-3.0, force.GetForce(2));
    EXPECT_DOUBLE_EQ(-6.0, force.GetForce(5));
    force.TransformForces();
    force.GetForces(out);
    for (int i = 0; i < 6; ++i) EXPECT_DOUBLE_EQ(v[i], out[i]);
    // Reference line number and element number share one field, and so do station number and
    // position in the element. Setting one overwrites the other.
    force.SetRefLineNo(8);
    EXPECT_EQ(8, force.GetElementNo());
    force.SetStationNo(0.75);
    EXPECT_DOUBLE_EQ(0.75, force.GetXoverL());
}

TEST(DesignSection, ForcesKeepAscendingNumbersWithEqualOnesInArrivalOrder) {
    CDesignSection section(0.5);
    const double a[6] = {1, 0, 0, 0, 0, 0}, b[6] = {2, 0, 0, 0, 0, 0}, c[6] = {3, 0, 0, 0, 0, 0};
    // The load combination numbers arrive as 3, 3, 2 and are kept as 2, 3, 3. The first component,
    // 1, 2 or 3, tells which record it is; GetForce(3) gives the one with 1, the earlier of the
    // two equal numbers.
    section.AddSectForces(3, a);
    section.AddSectForces(3, b);
    section.AddSectForces(2, c);
    std::vector<int> numbers;
    for (const auto& f : *section.GetForceList()) numbers.push_back(f->GetLoadCombNo());
    EXPECT_EQ((std::vector<int>{2, 3, 3}), numbers);
    EXPECT_DOUBLE_EQ(1.0, section.GetForce(3)->GetForce(0));
    // Filled with nines so that the failed look-up of combination 4 can be seen to write nothing.
    double out[6] = {9, 9, 9, 9, 9, 9};
    EXPECT_EQ(0, section.GetSectForces(4, out));
    EXPECT_DOUBLE_EQ(9.0, out[0]);
    EXPECT_EQ(1, section.GetSectForces(2, out));
    EXPECT_DOUBLE_EQ(3.0, out[0]);

    auto copy = std::make_unique<CDesignSection>(section);
    EXPECT_NE(section.GetForce(2), copy->GetForce(2));
    // Destroying the copy must leave the original's three forces alone, which would fail if the
    // two shared them.
    copy.reset();
    EXPECT_EQ(3u, section.GetForceList()->size());
}

// A stand-in for a record class of another folder, counting live objects.
struct Counted {
    // Both constructors add one and the destructor takes one away, so a leak leaves the count
    // above 0 at the end and a double delete takes it below.
    static int alive;
    int value;
    explicit Counted(int v) : value(v) { ++alive; }
    Counted(const Counted& other) : value(other.value) { ++alive; }
    ~Counted() { --alive; }
};
int Counted::alive = 0;

TEST(OwnedRecord, CopiesDeeplyDeletesOnceAndReleases) {
    {
        // The live count by step: a makes 1, the copy b makes 2, the move to c keeps 2 and empties
        // a, and Reset deletes one record while taking over another, so it stays 2.
        COwnedRecord<Counted> a(new Counted(5));
        COwnedRecord<Counted> b(a);
        EXPECT_EQ(2, Counted::alive);
        EXPECT_NE(a.Get(), b.Get());
        EXPECT_EQ(5, b.Get()->value);
        COwnedRecord<Counted> c(std::move(a));
        EXPECT_EQ(nullptr, a.Get());
        EXPECT_EQ(2, Counted::alive);
        c.Reset(new Counted(6));
        EXPECT_EQ(2, Counted::alive);
        // Release gives up ownership without deleting, so the caller has to delete the record;
        // just the one in b is then left.
        Counted* released = c.Release();
        EXPECT_EQ(nullptr, c.Get());
        delete released;
        EXPECT_EQ(1, Counted::alive);
        // Source and target are the same object here. An assignment that deleted its record before
        // copying would read freed memory.
        COwnedRecord<Counted>& same = b;
        b = same;  // self-assignment keeps the record
        EXPECT_EQ(5, b.Get()->value);
    }
    EXPECT_EQ(0, Counted::alive);
}

}  // namespace
