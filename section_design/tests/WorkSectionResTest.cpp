// A work section and the result record of the force it designs: the record made for the section,
// the attachment of each record to the design object of its number, detaching, and the values the
// section reads from the record.
#include <gtest/gtest.h>

#include <memory>

#include "design/PrestGroup.h"
#include "design/ReinfGroup.h"
#include "design/SectionRes.h"
#include "design/ShearArea.h"
#include "design/ShearReinf.h"
#include "design/SubArea.h"
#include "design/TorsionArea.h"
#include "section_design/WorkSection.h"
#include "model/Force.h"

namespace {

// Groups 1 and 2 (types 12 and 14), prestress group 1, stirrup 1 of type 3, sub-areas 1 and 2,
// shear area 1 in direction 2 and torsion area 1.
std::unique_ptr<CWorkSection> Section() {
    // Built without a model or key section. The object numbers given below are what the tests use
    // to match records to objects.
    auto w = std::make_unique<CWorkSection>();
    CWorkSection::ReinfGroupList groups;
    for (int no : {1, 2}) {
        groups.push_back(std::make_unique<CReinfGroup>(no, nullptr));
        groups.back()->SetReinfTypeNo(no == 1 ? 12 : 14);
    }
    // The local list is not read again once it has been handed to the setter; the same holds for
    // each list below.
    w->SetReinfGroupList(groups);
    CWorkSection::PrestGroupList prest;
    prest.push_back(std::make_unique<CPrestGroup>());
    prest.back()->SetNo(1);
    w->SetPrestGroupList(prest);
    CWorkSection::ShearReinfList stirrups;
    stirrups.push_back(std::make_unique<CShearReinf>());
    stirrups.back()->SetNo(1);
    stirrups.back()->SetShearReinfTypeNo(3);
    w->SetShearReinfList(stirrups);
    CWorkSection::SubAreaList sub;
    for (int no : {1, 2}) {
        sub.push_back(std::make_unique<CSubArea>());
        sub.back()->SetNo(no);
    }
    w->SetSubAreaList(sub);
    CWorkSection::ShearAreaList shear;
    shear.push_back(std::make_unique<CShearArea>());
    shear.back()->SetNo(1);
    shear.back()->SetDir(2);
    w->SetShearAreaList(shear);
    CWorkSection::TorsionAreaList torsion;
    // The cast gives the null argument the type CKeySection*. A bare nullptr would be forwarded as
    // std::nullptr_t, which converts to any pointer type.
    torsion.push_back(std::make_unique<CTorsionArea>(1, static_cast<CKeySection*>(nullptr)));
    w->SetTorsionAreaList(torsion);
    return w;
}

// Works for any list whose elements point to records with these four getters. The expected numbers
// are those of CForce(4, 17, 0.75) with code 12, so another force needs other values. An empty
// list passes without a check, which is why the caller asserts the sizes first.
template <class List>
void ExpectForceIdentity(const List& list) {
    for (const auto& r : list) {
        EXPECT_EQ(r->GetElementNo(), 17);
        EXPECT_EQ(r->GetXoverL(), 0.75);
        // This is the code of the force; that reinforcement group 1 also has type 12 is a
        // coincidence.
        EXPECT_EQ(r->GetCode(), 12);
        EXPECT_EQ(r->GetLcNo(), 4);
    }
}

TEST(WorkSectionRes, ForceMakesOneRecordPerDesignObject) {
    auto w = Section();
    CForce force(4, 17, 0.75);
    // Set before the records are made, because each of them is expected to carry the code.
    force.SetCode(12);
    CSectionRes* r = force.CreateSectionRes(w.get());
    ASSERT_NE(r, nullptr);
    EXPECT_EQ(force.GetSectionResPtr(), r);
    EXPECT_EQ(r->GetElementNo(), 17);
    EXPECT_EQ(r->GetLcNo(), 4);
    // A new record holds status -1 and a zero URfc until a design writes to it.
    EXPECT_EQ(r->GetStatus(), -1);
    EXPECT_EQ(r->GetURfc(), 0);

    const auto& groups = *r->GetReinfGroupResList();
    // ASSERT rather than EXPECT: a shorter list must end the test before the indexing below reads
    // past its end.
    ASSERT_EQ(groups.size(), 2u);
    EXPECT_EQ(groups[0]->GetReinfGroupNo(), 1);
    EXPECT_EQ(groups[0]->GetReinfTypeNo(), 12);
    EXPECT_EQ(groups[1]->GetReinfGroupNo(), 2);
    EXPECT_EQ(groups[1]->GetReinfTypeNo(), 14);
    ASSERT_EQ(r->GetPrestGroupResList()->size(), 1u);
    ASSERT_EQ(r->GetShearReinfResList()->size(), 1u);
    EXPECT_EQ((*r->GetShearReinfResList())[0]->GetShearReinfTypeNo(), 3);
    ASSERT_EQ(r->GetSubAreaResList()->size(), 2u);
    // Records follow the order of the section's own list, so index 1 holds sub-area 2.
    EXPECT_EQ((*r->GetSubAreaResList())[1]->GetSubAreaNo(), 2);
    ASSERT_EQ(r->GetShearAreaResList()->size(), 1u);
    EXPECT_EQ((*r->GetShearAreaResList())[0]->GetShearDir(), 2);
    ASSERT_EQ(r->GetTorsionAreaResList()->size(), 1u);
    EXPECT_EQ((*r->GetTorsionAreaResList())[0]->GetTorsionAreaNo(), 1);
    ExpectForceIdentity(groups);
    ExpectForceIdentity(*r->GetPrestGroupResList());
    ExpectForceIdentity(*r->GetShearReinfResList());
    ExpectForceIdentity(*r->GetSubAreaResList());
    ExpectForceIdentity(*r->GetShearAreaResList());
    ExpectForceIdentity(*r->GetTorsionAreaResList());
    // The records are not attached yet.
    EXPECT_EQ((*w->GetReinfGroupList())[0]->GetReinfGroupRes(), nullptr);

    // A second call replaces the first result (ASan sees the first one deleted, not leaked).
    CSectionRes* second = force.CreateSectionRes(w.get());
    // From here on r and the reference groups belong to the deleted first record; only second may
    // be read.
    EXPECT_EQ(force.GetSectionResPtr(), second);
    EXPECT_EQ(second->GetReinfGroupResList()->size(), 2u);
}

TEST(WorkSectionRes, SetForceAttachesRecordsAndDetachingRestoresTheObjects) {
    auto w = Section();
    CForce force(4, 17, 0.75);
    force.SetCode(12);
    // Made explicitly, so that the records can be given types that differ from the section's
    // before they are attached.
    CSectionRes* r = force.CreateSectionRes(w.get());
    (*r->GetReinfGroupResList())[0]->SetReinfTypeNo(20);
    (*r->GetShearReinfResList())[0]->SetShearReinfTypeNo(6);
    // A record whose object is missing is passed over.
    r->GetReinfGroupResList()->push_back(std::make_unique<CReinfGroupRes>(9));
    // The section has torsion area 1 only. Both extra records go at the end, so the indexes used
    // below stay valid.
    r->GetTorsionAreaResList()->push_back(std::make_unique<CTorsionAreaRes>(5));

    // The force already has a record, and SetForce must use that one instead of making another.
    // The second argument, the long-term force, may be null.
    w->SetForce(&force, nullptr);
    EXPECT_EQ(w->GetForce(), &force);
    EXPECT_EQ(w->GetSectionRes(), r);
    CReinfGroup* g1 = w->GetReinfGroupPtr(1);
    EXPECT_EQ(g1->GetReinfGroupRes(), (*r->GetReinfGroupResList())[0].get());
    // While attached, the type of the record (20) hides the type the group was built with (12).
    EXPECT_EQ(g1->GetReinfTypeNo(), 20);
    // Written through to the record and also kept by the group, as the check after detaching
    // shows.
    g1->SetReinfTypeNo(16);
    EXPECT_EQ((*r->GetReinfGroupResList())[0]->GetReinfTypeNo(), 16);
    g1->SetWk(0.2);
    EXPECT_EQ((*r->GetReinfGroupResList())[0]->GetWk(), 0.2);
    EXPECT_EQ(w->GetShearReinfPtr(1)->GetShearReinfTypeNo(), 6);
    EXPECT_EQ(w->GetPrestGroupPtr(1)->GetPrestGroupRes(), (*r->GetPrestGroupResList())[0].get());
    EXPECT_EQ(w->GetSubAreaPtr(2)->GetSubAreaRes(), (*r->GetSubAreaResList())[1].get());
    EXPECT_EQ(w->GetShearAreaPtr(1)->GetShearAreaRes(), (*r->GetShearAreaResList())[0].get());
    EXPECT_EQ(w->GetTorsionAreaPtr(1)->GetTorsionAreaRes(), (*r->GetTorsionAreaResList())[0].get());
    // Returns 3 with records attached and 6 once they are detached. The reset puts Wk at -1.0, not
    // 0, so the 0.2 set above is gone.
    EXPECT_EQ(w->ResetResults(), 3);
    EXPECT_EQ(g1->GetWk(), -1.0);

    // Clears the section's record pointer and those of its design objects.
    w->SetResObjectsToNull();
    EXPECT_EQ(w->GetSectionRes(), nullptr);
    EXPECT_EQ(g1->GetReinfGroupRes(), nullptr);
    EXPECT_EQ(g1->GetReinfTypeNo(), 16) << "the group's own type, set while attached";
    // With no record the getters fall back to fixed values, which differ by quantity: 0.0 for Wk
    // but -1.0 for Asl.
    EXPECT_EQ(g1->GetWk(), 0.0);
    EXPECT_EQ(g1->GetAsl(), -1.0);
    EXPECT_EQ(w->GetTorsionAreaPtr(1)->GetTorsionAreaRes(), nullptr);
    EXPECT_EQ(w->GetShearAreaPtr(1)->GetShearAreaRes(), nullptr);
    EXPECT_EQ(w->ResetResults(), 6);
    // Two records made for the section plus the added number 9.
    EXPECT_EQ(r->GetReinfGroupResList()->size(), 3u) << "detaching deletes nothing";
}

TEST(WorkSectionRes, SetForceMakesTheRecordAForceLacksAndNullChangesNothingElse) {
    auto w = Section();
    CForce force(2, 5, 0.0);
    CForce longTerm(3, 5, 0.0);
    // No CreateSectionRes call comes first, so SetForce has to make the record itself.
    w->SetForce(&force, &longTerm);
    ASSERT_NE(force.GetSectionResPtr(), nullptr);
    EXPECT_EQ(w->GetSectionRes(), force.GetSectionResPtr());
    // Read through the new record, which took type 14 from the group.
    EXPECT_EQ(w->GetReinfGroupPtr(2)->GetReinfTypeNo(), 14);
    w->SetForce(nullptr, nullptr);
    EXPECT_EQ(w->GetForce(), nullptr);
    // A null force clears only the force pointer; the record of the previous force stays attached.
    EXPECT_EQ(w->GetSectionRes(), force.GetSectionResPtr());
}

TEST(WorkSectionRes, ValuesFromTheRecord) {
    auto w = Section();
    // Taken from the section so that the strain checks depend only on the distance to the centre.
    const double xg = w->GetCoG(1), yg = w->GetCoG(2);
    // Without a record Fc reads 1.0, while Phi and the strain read 0.
    EXPECT_EQ(w->GetFc(), 1.0);
    EXPECT_EQ(w->GetPhi(), 0.0);
    EXPECT_EQ(w->GetEpsAt(xg, yg + 0.5), 0.0);

    CSectionRes r;
    r.SetEps(1.0);
    r.SetKappa(2.0);
    r.SetPhi(0.0);
    r.SetFc(-9000.0);
    r.SetE1(-3.5);
    r.SetMy2(8.0);
    // A record can be attached directly, without a force.
    w->SetSectionRes(&r);
    // Above the line through the centre at angle 0 is to its left: distance -0.5.
    EXPECT_NEAR(w->GetEpsAt(xg, yg + 0.5), 1.0 + 2.0 * -0.5, 1e-12);
    // Below the centre the distance is +0.25, so the strain is 1.0 + 2.0 * 0.25 = 1.5.
    EXPECT_NEAR(w->GetEpsAt(xg, yg - 0.25), 1.0 + 2.0 * 0.25, 1e-12);
    EXPECT_EQ(w->GetFc(), -9000.0);
    EXPECT_EQ(w->GetE1(), -3.5);
    EXPECT_EQ(w->GetMy2(), 8.0);
    // The record is a local declared after the section and is destroyed first, so it is detached
    // before the scope ends.
    w->SetSectionRes(nullptr);
}

}  // namespace
