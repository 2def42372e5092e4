// The tendon listings through the dispatcher: the total amount with its sums (stressed and passive
// ends, groups, a tendon without a prestressing set), the interval by tendon number, and the
// tendon-by-tendon listings (which recompute each tendon first).
//   Amount of one tendon: A x Fsk x L x n (mm2 x kN/m2 x m x 1e-9 = MN m).
#include <algorithm>

#include "design/Tendon.h"
#include "reports/tests/ListingFixture.h"

namespace {

class ListTendonsTest : public ListingFixture {
protected:
    void SetUp() override {
        ListingFixture::SetUp();
        m_model->SetConcrCode(101);
        m_model->SetSteelCode(201);
        m_model->CreateDefaultContents(2, 0);
        // Tendon 1: 50 m, 1000 mm2 of set 1 (1860 MPa), stressed at end 1. Tendon 2: a group of
        // two of 150 mm2 on 20 m, set 9 does not exist (1670 MPa), stressed at end 2.
        Input("MPREST, 1, 1860, 195000\n"
              "NODE, 1, 11, 1, 0, 0, 0, 5\n"
              "ELEM, 1, 10, 1, 1, 2, 1\n"
              "TENDON, 1, POST, 1, 1, 1000, , , \"Straight\"\n"
              "TENGEO, 1, BYELEM, 0, RELCOG\n"
              "TENGEON, 1, 4, 1, 10, 1, -0.3, -0.3\n"
              "TENLOSS, 1, 0.19, 0.002, 6, -0.2, -0.3, 55, 70, 2.5\n"
              "TENSTRESS, 1, 75, 0, 1");
        Input("TENDON, 2, POST, 9, 1, 150, , , \"Pair\"\n"
              "TENGROUP, 2, 2\n"
              "TENGEO, 2, BYELEM, 0, RELCOG\n"
              "TENGEON, 2, 4, 3, 6, 1, 0, 0\n"
              "TENSTRESS, 2, 0, 70, 1",
              0);
    }
};

const char* const kAmountHead =
    "  No: Name:                   Length      Area       S02     n     [MNm]      [m]   Act.  Pas.";

TEST_F(ListTendonsTest, TotalAmountListsEachTendonAndTheSums) {
    const struct {
        int from, to;
        int result;
        std::vector<std::string> lines;
    } rows[] = {
        {-1,
         0,
         1,
         {kAmountHead,
          // 1000 x 1860000 x 50 x 1e-9 = 93.0; one end stressed.
          "    1 Straight                50.000  1000.000  1860.000     1    93.000    50.000     1     1",
          // 150 x 1670000 x 20 x 1e-9 x 2 = 10.02; each end counts twice.
          "    2 Pair                    20.000   300.000  1670.000     2    10.020    40.000     2     2",
          "                                                  Sum:       3   103.020    90.000     3     3"}},
        {2,
         2,
         1,
         {kAmountHead, "    2 Pair                    20.000   300.000  1670.000     2    10.020    40.000     2     2",
          "                                                  Sum:       2    10.020    40.000     2     2"}},
        // No tendon in the interval: the sum line alone.
        {5, 9, 0, {"                                                  Sum:       0     0.000     0.000     0     0"}},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(testing::Message() << row.from << " " << row.to);
        m_server.SetInterval(row.from, row.to, 1);
        std::string text;
        EXPECT_EQ(m_server.MakeListing(1104, text), row.result);
        EXPECT_EQ(Lines(text), row.lines);
    }
}

// Each listing of a tendon: its title, and what the kind adds; the tendons are recomputed, so the
// losses are there without an update by the caller.
TEST_F(ListTendonsTest, TendonByTendonListingsCarryTheirTables) {
    const struct {
        int number;
        const char* line;  // a line the listing of tendon 1 holds
    } rows[] = {
        {1101, "Tendon geometry in N-direction:"},
        {1102, "    1  0.000      0.000   1155.671       39.0     58.500     29.901    111.928      17.16"},
        {1109, "   10  1.000     50.000   1137.688       39.0     58.500     27.060      0.000      18.45"},
        {1103, "Total length along tendon:          50.000"},
        {1105, "    1 0.000     0.000     0.000     0.000     0.000     0.000    -0.300     0.300     0.000     0.000"},
        {1106, "    1     1     1   1   7   5  1155.671 -0.300 -0.300  1.000"},
        {1110, "Elongation end 1:                  340.219 [mm]"},
        {1111, "Tendon geometry in N-direction:"},
    };
    m_server.SetInterval(1, 1, 1);
    for (const auto& row : rows) {
        SCOPED_TRACE(row.number);
        const std::string text = Listing(row.number);
        const std::vector<std::string> lines = Lines(text);
        ASSERT_FALSE(lines.empty());
        EXPECT_EQ(lines[0], "Tendon no.            :       1         Straight");
        EXPECT_NE(std::find(lines.begin(), lines.end(), row.line), lines.end()) << text;
        EXPECT_EQ(text.find("Tendon no.            :       2"), std::string::npos);
    }
    // The summary and 1111 have no table; the elongations come with the title line only.
    EXPECT_EQ(Listing(1101).find("El.No."), std::string::npos);
    EXPECT_EQ(Listing(1111).find("El.No."), std::string::npos);
    EXPECT_EQ(Listing(1110).find("Tendon type"), std::string::npos);
    EXPECT_EQ(Listing(1110).find("Tendon geometry in"), std::string::npos);
}

// A tendon whose forces are no result (here one stressed at neither end) is left out of every
// listing of forces, its fault in its place and in the server's left-out texts; the listings of
// its input and of its points keep it, and the other tendons are listed as ever.
TEST_F(ListTendonsTest, ATendonWithoutForceIsLeftOutOfTheForceListings) {
    Input("TENSTRESS, 1, 0, 0, 1");
    m_server.SetInterval(-1, 0, 1);
    for (int number : {1102, 1103, 1106, 1109, 1110}) {
        SCOPED_TRACE(number);
        const std::string text = Listing(number);
        const std::string fault = m_model->GetTendonPtr(1)->GetForceFault();
        ASSERT_NE(fault, "");
        EXPECT_EQ(m_server.GetLeftOut(), fault + "\r\n");
        EXPECT_NE(text.find("\r\n*** Error ***\r\n" + fault + "\r\n"), std::string::npos) << text;
        EXPECT_EQ(text.find("Tendon no.            :       1 "), std::string::npos) << text;
        EXPECT_NE(text.find("Tendon no.            :       2 "), std::string::npos) << text;
    }
    for (int number : {1101, 1104, 1105, 1111}) {
        SCOPED_TRACE(number);
        const std::string text = Listing(number);
        EXPECT_EQ(m_server.GetLeftOut(), "");
        EXPECT_EQ(text.find("*** Error ***"), std::string::npos) << text;
    }
}

TEST_F(ListTendonsTest, NoTendonNoListing) {
    m_model = std::make_unique<CStructure>(2);
    m_server.SetStructure(m_model.get());
    for (int number : {1101, 1102, 1103, 1104, 1105, 1106, 1109, 1110, 1111}) {
        SCOPED_TRACE(number);
        std::string text;
        EXPECT_EQ(m_server.MakeListing(number, text), 0);
        EXPECT_EQ(text, "");
    }
}

}  // namespace
