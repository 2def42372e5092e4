// Service listings: construction sequences (512), user aliases (723), logged changes (801) and the
// reserved listings that write nothing.
#include <memory>

#include "model/ConstrSeq.h"
#include "reports/tests/ListingFixture.h"

using ListServiceTest = ListingFixture;

// No command makes a construction sequence: the stage is put into the model as a document would.
TEST_F(ListServiceTest, ConstructionSequencesListTheirExistingElements) {
    Input("NODE, 1, 6, 1, 0, 0, 0, 1\n"
          "ELEM, 1, 5, 1, 1, 2, 1");
    EXPECT_EQ(Listing(512), "");
    auto stage = std::make_unique<CConstrSeq>(1, "Stage 1");
    stage->SetBirth(0.0);
    stage->SetTermination(28.0);
    stage->SetElemNoArray({4, 5, 9});
    m_model->AddConstrSeq(std::move(stage));
    std::string text;
    EXPECT_EQ(m_server.MakeListing(512, text), 1);
    // Element 9 does not exist: it is left out.
    EXPECT_EQ(text, "    1              Stage 1     0.000    28.000\r\n4, 5, \r\n");
}

TEST_F(ListServiceTest, AliasListingFollowsItsHeading) {
    const std::string head = "\r\nLISTING OF USER DEFINED ALIAS\r\n\r\n";
    EXPECT_EQ(Listing(723), head);
    Input("SPAN = 10.0");
    EXPECT_EQ(Listing(723), head + "SPAN            =       10.000\r\n");
}

TEST_F(ListServiceTest, ChangesAndReservedListingsWriteNothing) {
    // The change list holds nothing while changes are not logged: 801 has nothing to work on.
    Input("NODE, 1, 2, 1, 0, 0, 0, 1");
    const struct {
        int number;
        int result;
    } rows[] = {{801, 0}, {802, 1}, {803, 1}, {804, 1}, {806, 1}};
    for (const auto& row : rows) {
        SCOPED_TRACE(row.number);
        std::string text;
        EXPECT_EQ(m_server.MakeListing(row.number, text), row.result);
        EXPECT_EQ(text, "");
        EXPECT_EQ(CListServer::ListingState(row.number), 1);
    }
    EXPECT_EQ(CListServer::ListingState(805), -1);
}
