// Section design results in the result store: a stored result is an independent copy, an emptied
// leaf reads as a result copied from nothing, and the list read gives copies of one place and code.
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "design/SectionRes.h"
#include "model/Id.h"
#include "model/MemResBase.h"

namespace {

// Element 22, x/L 0.5 and code 12 are fixed in the record, whatever keys it is later stored under.
// Only the number and kappa vary, and tests use them to recognise a result.
CSectionRes Result(int lcNo, double kappa) {
    CSectionRes r;
    r.SetElementNo(22);
    r.SetXoverL(0.5);
    r.SetCode(12);
    r.SetLcNo(lcNo);
    r.SetKappa(kappa);
    r.GetReinfGroupResList()->push_back(std::make_unique<CReinfGroupRes>(1));
    r.GetTorsionAreaResList()->push_back(std::make_unique<CTorsionAreaRes>(2));
    (*r.GetReinfGroupResList())[0]->SetReinfTypeNo(12);
    return r;
}

TEST(MemResSectionRes, WriteThenReadGivesAnEqualIndependentCopy) {
    CMemResBase store(nullptr);
    CSectionRes written = Result(3, 1.5);
    ASSERT_EQ(1, store.SectResInBase(0, BASE_WRITE, 1, 22, 0.5, 12, 3, &written));
    // Changing the caller's record after writing changes nothing stored.
    (*written.GetReinfGroupResList())[0]->SetReinfTypeNo(99);
    written.SetKappa(7.0);

    CSectionRes read;
    // Puts an entry into a list that the stored result has empty, so the read must clear old
    // content and not just add to it.
    read.GetSubAreaResList()->push_back(std::make_unique<CSubAreaRes>(5));
    ASSERT_EQ(1, store.SectResInBase(0, BASE_GET, 1, 22, 0.5, 12, 3, &read));
    EXPECT_EQ(read.GetKappa(), 1.5);
    EXPECT_EQ(read.GetLcNo(), 3);
    ASSERT_EQ(read.GetReinfGroupResList()->size(), 1u);
    EXPECT_EQ((*read.GetReinfGroupResList())[0]->GetReinfTypeNo(), 12);
    EXPECT_EQ(read.GetTorsionAreaResList()->size(), 1u);
    EXPECT_TRUE(read.GetSubAreaResList()->empty()) << "the records held before are replaced";

    // Changing the copy read leaves the stored one as it was.
    (*read.GetReinfGroupResList())[0]->SetReinfTypeNo(40);
    CSectionRes again;
    ASSERT_EQ(1, store.GetSectionRes(12, 3, 22, 0.5, &again));
    EXPECT_EQ((*again.GetReinfGroupResList())[0]->GetReinfTypeNo(), 12);
}

TEST(MemResSectionRes, EmptiedLeafReadsAsCopiedFromNothing) {
    CMemResBase store(nullptr);
    CSectionRes written = Result(3, 1.5);
    ASSERT_EQ(1, store.SetSectionRes(12, 3, 22, 0.5, &written));
    // Removes the record but leaves its path, which is a different state from a path never
    // written: reading then still returns 0 but resets the caller's record.
    ASSERT_EQ(1, store.DeleteSectRes(0, 1, 22, 0.5, 0));
    // Starts with number 8, kappa 4.0 and filled lists, so the zeros and empty lists below prove a
    // reset.
    CSectionRes read = Result(8, 4.0);
    EXPECT_EQ(0, store.GetSectionRes(12, 3, 22, 0.5, &read));
    EXPECT_EQ(read.GetElementNo(), 0);
    EXPECT_EQ(read.GetLcNo(), 0);
    EXPECT_EQ(read.GetKappa(), 0.0);
    EXPECT_TRUE(read.GetReinfGroupResList()->empty());
    EXPECT_TRUE(read.GetTorsionAreaResList()->empty());
    // A path that was never written leaves the record untouched.
    CSectionRes untouched = Result(8, 4.0);
    // Element 23 was never stored, so the walk finds no leaf and kappa keeps its 4.0.
    EXPECT_EQ(0, store.GetSectionRes(12, 3, 23, 0.5, &untouched));
    EXPECT_EQ(untouched.GetKappa(), 4.0);
}

TEST(MemResSectionRes, ListGivesCopiesOfOnePlaceAndCode) {
    CMemResBase store(nullptr);
    struct Row {
        int code, number, element;
        double xOverL;
    } rows[] = {{12, 3, 22, 0.5}, {12, 1, 22, 0.5}, {12, 2, 22, 0.25}, {12, 4, 21, 0.5}, {41, 5, 22, 0.5}};
    for (const Row& r : rows) {
        CSectionRes result = Result(r.number, r.number * 1.0);
        // The records all claim element 22, x/L 0.5 and code 12, even those filed elsewhere. The
        // list below can leave those out only by going by the keys used here.
        ASSERT_EQ(1, store.SetSectionRes(r.code, r.number, r.element, r.xOverL, &result));
    }
    std::vector<std::unique_ptr<CSectionRes>> list;
    // Asking at 0.500005 still finds the results at 0.5, so x/L is matched with a tolerance.
    // Number 2 drops out for x/L 0.25, number 4 for element 21 and number 5 for code 41.
    EXPECT_EQ(1, store.RetrieveSectionResList(0, 0, 22, 0.5 + 5e-6, 12, &list));
    ASSERT_EQ(list.size(), 2u);
    // Number 3 was stored before number 1, so the order returned is not the order of writing.
    EXPECT_EQ(list[0]->GetLcNo(), 1) << "in number order";
    EXPECT_EQ(list[1]->GetLcNo(), 3);
    EXPECT_EQ(list[1]->GetReinfGroupResList()->size(), 1u);

    std::vector<std::unique_ptr<CSectionRes>> none;
    // Finding nothing also returns 1; a caller must look at the list to know whether there were
    // results.
    EXPECT_EQ(1, store.RetrieveSectionResList(0, 0, 22, 0.5, 15, &none));
    EXPECT_TRUE(none.empty());
    EXPECT_EQ(1, store.RetrieveSectionResList(0, 0, 22, 0.5, 12, nullptr));
}

}  // namespace
