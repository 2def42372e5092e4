// The work section made from a key section and copied: linked deep copies, the buckling
// lengths of the section design set, the hand-back of list setters and the chosen point.
#include <gtest/gtest.h>

#include <memory>

#include "design/DesPar.h"
#include "design/PrestGroup.h"
#include "design/ReinfGroup.h"
#include "design/ShearArea.h"
#include "design/ShearReinf.h"
#include "design/SubArea.h"
#include "design/TorsionArea.h"
#include "geometry/KeySection.h"
#include "geometry/SectPoint.h"
#include "section_design/WorkSection.h"
#include "model/Structure.h"
#include "views/DesignDrawAtt.h"

namespace {

// A 400 x 1000 rectangle (type 11) with reinforcement groups 1, 2, 4, a hand-made prestress
// group (tendon 0) and one made from tendon 3, a stirrup and one area of each kind.
struct Fixture {
    // Declared before the key section that keeps a pointer to it: members are destroyed in reverse
    // order, so the structure outlives the key.
    CStructure s{2};
    std::unique_ptr<CKeySection> key;
    // With false the structure gets no design set, while the key section still names set 7; a
    // lookup of that number then finds nothing.
    explicit Fixture(bool withSet = true)
    {
        if (withSet) {
            auto set = std::make_unique<CSectDesPar>(7, "");
            set->SetLeX(12.5);
            set->SetLeY(8.0);
            s.AddSectDesPar(std::move(set), 0);
        }
        key = std::make_unique<CKeySection>(&s);
        key->SetType(11);
        key->SetName("R");
        key->SetSectDesParNo(7);
        key->SetSpecParam(0, 400);
        key->SetSpecParam(1, 1000);
        // Type and both dimensions are in place before the refresh, and the default areas are made
        // last, once the section has its profile.
        key->RefreshStdProfile();
        // The gap at 3 is deliberate: a count plus one would give 4, which is taken.
        for (int no : {1, 2, 4}) {
            auto g = std::make_unique<CReinfGroup>();
            g->SetNo(no);
            g->SetKeySection(key.get());
            key->AddReinfGroup(std::move(g));
        }
        // Gives group 1 with tendon 0 and group 4 with tendon 3, one of each kind that the work
        // section's constructor tells apart.
        for (int tendon : {0, 3}) {
            auto g = std::make_unique<CPrestGroup>();
            g->SetNo(tendon + 1);
            g->SetTendonNo(tendon);
            key->AddPrestGroup(std::move(g));
        }
        auto st = std::make_unique<CShearReinf>();
        st->SetNo(1);
        key->AddShearReinf(std::move(st));
        key->MakeDefaultAreas();
    }
};

TEST(WorkSection, FromKeySectionHoldsLinkedDeepCopies)
{
    Fixture f;
    // Held by pointer so that the work section can be destroyed midway and the key section
    // examined afterwards.
    auto w = std::make_unique<CWorkSection>(&f.s, *f.key, nullptr);
    EXPECT_EQ(w->GetType(), 11);
    EXPECT_EQ(w->GetName(), "R");
    EXPECT_DOUBLE_EQ(w->GetWidth(), 400.0);
    EXPECT_DOUBLE_EQ(w->GetHeight(), 1000.0);
    EXPECT_EQ(w->GetSectPointList()->size(), f.key->GetSectPointList()->size());
    ASSERT_EQ(w->GetReinfGroupList()->size(), 3u);
    ASSERT_EQ(w->GetPrestGroupList()->size(), 1u);  // the tendon's group is made again from the tendon
    EXPECT_EQ(w->GetPrestGroupList()->front()->GetTendonNo(), 0);
    EXPECT_EQ(w->GetFirstFreeReinfGroupNo(), 3);
    ASSERT_EQ(w->GetShearReinfList()->size(), 1u);
    ASSERT_EQ(w->GetSubAreaList()->size(), 1u);
    ASSERT_EQ(w->GetShearAreaList()->size(), 1u);
    ASSERT_EQ(w->GetTorsionAreaList()->size(), 1u);
    // The source groups were linked to the key section, so a plain member copy would fail here: a
    // copy must gain the work section link and lose the key link.
    for (const auto& g : *w->GetReinfGroupList()) {
        EXPECT_EQ(g->GetWorkSectionPtr(), w.get());
        EXPECT_EQ(g->GetKeySection(), nullptr);
    }
    EXPECT_EQ(w->GetPrestGroupList()->front()->GetWorkSectionPtr(), w.get());
    EXPECT_EQ(w->GetShearReinfList()->front()->GetWorkSectionPtr(), w.get());
    EXPECT_EQ(w->GetSubAreaList()->front()->GetWorkSection(), w.get());
    EXPECT_EQ(w->GetShearAreaList()->front()->GetWorkSection(), w.get());
    EXPECT_EQ(w->GetTorsionAreaList()->front()->GetWorkSection(), w.get());
    // The key section carries just the set number; the two lengths are read from set 7 through the
    // structure.
    EXPECT_DOUBLE_EQ(w->GetStoredLeX(), 12.5);
    EXPECT_DOUBLE_EQ(w->GetStoredLeY(), 8.0);
    ASSERT_NE(w->GetDrawAttPtr(), nullptr);

    // Editing and deleting the work section leaves the key section as it was.
    w->GetReinfGroupList()->front()->SetNo(9);
    w->GetSectPointList()->front()->SetX(99.0);
    // After this, reading the key section's lists would touch freed objects if the two shared any;
    // the markers 9 and 99 would show up there too.
    w.reset();
    EXPECT_NE(f.key->GetReinfGroupPtr(1), nullptr);
    EXPECT_EQ(f.key->GetReinfGroupList()->size(), 3u);
    EXPECT_EQ(f.key->GetPrestGroupList()->size(), 2u);
    EXPECT_NE(f.key->GetSectPointList()->front()->GetX(), 99.0);
    EXPECT_EQ(f.key->GetReinfGroupPtr(1)->GetKeySection(), f.key.get());
}

TEST(WorkSection, BucklingLengthsWithoutTheSetAreMinusOne)
{
    // -1 stands for no stored length, and comes out both when the structure lacks the set and when
    // the structure pointer is null.
    Fixture f(false);
    CWorkSection w(&f.s, *f.key, nullptr);
    EXPECT_DOUBLE_EQ(w.GetStoredLeX(), -1.0);
    EXPECT_DOUBLE_EQ(w.GetStoredLeY(), -1.0);
    CWorkSection noStructure(nullptr, *f.key, nullptr);
    EXPECT_DOUBLE_EQ(noStructure.GetStoredLeX(), -1.0);
}

TEST(WorkSection, FirstFreeGroupNumber)
{
    // The answer is the smallest positive number not in use, not the highest plus one: {2} gives
    // 1, and only a list without gaps such as {1, 2, 3} gives 4.
    struct Row {
        std::vector<int> numbers;
        int expected;
    } rows[] = {{{1, 2, 4}, 3}, {{1, 2, 3}, 4}, {{}, 1}, {{2}, 1}};
    for (const Row& r : rows) {
        SCOPED_TRACE(r.expected);
        CWorkSection w;
        CWorkSection::ReinfGroupList list;
        for (int no : r.numbers) {
            list.push_back(std::make_unique<CReinfGroup>());
            list.back()->SetNo(no);
        }
        w.SetReinfGroupList(list);
        EXPECT_EQ(w.GetFirstFreeReinfGroupNo(), r.expected);
    }
}

// Copying a work section differs from making one from a key section: groups that belong to a
// tendon are kept, so both arrive here where the key constructor took one.
TEST(WorkSection, CopyHoldsEveryPrestressGroupAndNoChosenPoint)
{
    Fixture f;
    CWorkSection w(&f.s, *f.key, nullptr);
    CWorkSection::PrestGroupList all;
    for (int tendon : {0, 3}) {
        all.push_back(std::make_unique<CPrestGroup>());
        all.back()->SetNo(tendon + 1);
        all.back()->SetTendonNo(tendon);
    }
    w.SetPrestGroupList(all);
    // The setter hands the previous list back to the caller.
    ASSERT_EQ(all.size(), 1u);
    // The group handed back still points to its former section; the list is declared after that
    // section and so is destroyed before it.
    EXPECT_EQ(all.front()->GetWorkSectionPtr(), &w);
    // The chosen point is a bare pointer into this section's own list. Carried over, it would
    // refer to the original's point and dangle once the original is gone, so a copy starts with
    // null, while a plain value such as the ratio is copied.
    w.SetChoosenSectPoint(w.GetSectPointList()->front().get());
    w.SetRatio(2.5);

    auto copy = std::make_unique<CWorkSection>(w);
    EXPECT_EQ(copy->GetPrestGroupList()->size(), 2u);
    EXPECT_EQ(copy->GetChoosenSectPoint(), nullptr);
    EXPECT_DOUBLE_EQ(copy->GetRatio(), 2.5);
    EXPECT_NE(copy->GetDrawAttPtr(), w.GetDrawAttPtr());
    EXPECT_EQ(copy->GetReinfGroupList()->size(), 3u);
    for (const auto& g : *copy->GetPrestGroupList())
        EXPECT_EQ(g->GetWorkSectionPtr(), copy.get());
    EXPECT_NE(copy->GetSectPointList()->front().get(), w.GetSectPointList()->front().get());
    EXPECT_EQ(copy->GetXoverL(), 0.0);

    // The drawing settings swapped out belong to the caller.
    std::unique_ptr<CDesignDrawAtt> old(copy->SetDrawAttPtr(new CDesignDrawAtt(1)));
    EXPECT_NE(old.get(), nullptr);
}

}  // namespace
