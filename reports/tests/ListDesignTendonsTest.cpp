// Listings 1107 and 1112 to 1114 (the tendons as the section design sees them), 1108 (elastic
// stresses under the serviceability sort lines) and the earthquake-spectrum choice box.
//
// The beam: 20 m in four elements on a rectangle 400 x 1000 mm, one tendon of two cables of
// 1000 mm2 on a straight row 0.3 m below the centroid, stressed to 50 % of Fsk 1860 MPa (930 kN a
// cable) from both ends, without friction, wobble, draw-in or long-term losses. Each group then
// carries Epsp = 930 / 195000 = 4.7692 per mille and Fsp = 1.95e8 * 2000 * 4.7692 * 1e-9 = 1860 kN,
// and its moment about the centroid is 1860 * -0.3 = -558 kNm.
#include "model/EarthquakeSpectra.h"
#include "platform/ui/Controls.h"
#include "reports/tests/ListingFixture.h"

namespace {

class ListDesignTendonsTest : public ListingFixture {
protected:
    void SetUp() override {
        ListingFixture::SetUp();
        // A new project as vexa-batch makes it.
        m_model->SetConcrCode(101);
        m_model->SetSteelCode(201);
        m_model->CreateDefaultContents(2, 0);
    }
    std::string Listing(int number) {
        // As a command file leaves it: the key sections computed, the elements bound to them.
        m_model->ReCalcAllKeySections(0);
        m_model->UpdatePointers();
        return ListingFixture::Listing(number);
    }
    void Beam(bool tendon) {
        Input("REFLINE, 0, 1, \"Sections\"\n"
              "XSECT, 0, 1, 11, CONCR, 1, 1, 1, \"R400x1000\"\n"
              "DIM, 0, 1, 400, 1000\n"
              "NODE, 1, 5, 1, 0, 0, 0, 5\n"
              "ELEM, 1, 4, 1, 1, 2, 1\n"
              "ELSPINS, 1, 4, 1, 1, 0, 4\n"
              "DESGINS, 1, 4, 1, 0, 1, 0.5\n");
        if (!tendon) return;
        Input("MPREST, 1, 1860, 195000\n"
              "TENDON, 1, POST, 1, 1, 1000, 80, 45, \"Straight\"\n"
              "TENGROUP, 1, 2, 0, 0, 0, 0, 0\n"
              "TENGEO, 1, BYELEM, 0, RELCOG, 0\n"
              "TENGEON, 1, 4, 1, 4, 1, -0.3, -0.3, 0\n"
              "TENGEOL, 1, 4, 1, 4, 1, 0, 0, 0\n"
              "TENLOSS, 1, 0, 0, 0, 0, 0, 0, 0, 0\n"
              "TENSTRESS, 1, 50, 50, 1\n");
    }
};

TEST_F(ListDesignTendonsTest, SumsAndResultantOfTheTendonGroups) {
    Beam(true);
    const std::vector<std::string> sums = Lines(Listing(1107));
    ASSERT_GE(sums.size(), 3u);
    EXPECT_EQ(sums[0], " ElNo    XL    SumAsp    SumFsp     SumMX     SumMY     SumPX     SumPY");
    EXPECT_EQ(sums[2], "    1 0.000    2000.0    1860.0    -558.0       0.0       0.0       0.0");
    EXPECT_EQ(sums.size(), 2u + 4u * 3u);  // every design section of the four elements

    const std::vector<std::string> position = Lines(Listing(1113));
    ASSERT_GE(position.size(), 3u);
    EXPECT_EQ(position[0], " ElNo   X/L    SumAsp    Loc. X    Loc. Y    Cog dX    Cog dY ");
    EXPECT_EQ(position[2].substr(0, 16), "    1 0.000    2");
    EXPECT_EQ(position[2].substr(position[2].size() - 20), "     0.000    -0.300");
}

TEST_F(ListDesignTendonsTest, SectionsWithoutGroupsOrWithoutForce) {
    // No prestress groups: headings only, in every mode.
    Beam(false);
    EXPECT_EQ(Lines(Listing(1107)).size(), 2u);
    EXPECT_EQ(Lines(Listing(1112)).size(), 0u);
    EXPECT_EQ(Lines(Listing(1113)).size(), 2u);
    // An unstressed tendon: the listing says first that its forces are no result (and the server
    // counts it left out); its groups without force leave the resultant without a position.
    Input("MPREST, 1, 1860, 195000\n"
          "TENDON, 1, POST, 1, 1, 1000, 80, 45, \"Slack\"\n"
          "TENGEO, 1, BYELEM, 0, RELCOG, 0\n"
          "TENGEON, 1, 4, 1, 4, 1, -0.3, -0.3, 0\n"
          "TENGEOL, 1, 4, 1, 4, 1, 0, 0, 0\n"
          "TENLOSS, 1, 0, 0, 0, 0, 0, 0, 0, 0\n"
          "TENSTRESS, 1, 0, 0, 1\n");
    const std::string fault = "Tendon 1 is stressed at neither end: its force is 0 along its whole length, so it "
                              "carries nothing. Give its jacking stresses in per cent of fsk with TENSTRESS.\r\n";
    const std::string told = "\r\n*** Error ***\r\n" + fault + "\r\n";
    const std::string sums = Listing(1113);
    EXPECT_EQ(sums.substr(0, told.size()), told);
    EXPECT_EQ(m_server.GetLeftOut(), fault);
    const std::vector<std::string> position = Lines(sums.substr(told.size()));
    ASSERT_GE(position.size(), 3u);
    EXPECT_EQ(position[2], "    1 0.000    1000.0         -         -         -         -") << sums;
    // Listing 1108 without sort lines writes nothing but what it tells of the tendon.
    EXPECT_EQ(Listing(1108), told);
}

TEST_F(ListDesignTendonsTest, SpectrumChoiceBoxSelectsByNumber) {
    auto one = std::make_unique<CEarthquakeSpectra>();
    one->SetNo(1);
    one->SetName("EC8 type 1");
    auto three = std::make_unique<CEarthquakeSpectra>();
    three->SetNo(3);
    three->SetName("Site B");
    m_model->AddEarthquakeSpectra(std::move(one), 0);
    m_model->AddEarthquakeSpectra(std::move(three), 0);
    vx::CComboBox box;
    CEarthquakeSpectra wanted;
    for (const auto& [number, selected] : {std::pair{3, 1}, std::pair{7, 0}}) {
        SCOPED_TRACE(number);
        wanted.SetNo(number);
        EXPECT_EQ(m_server.FillEQSpectraListing(nullptr, &box, &wanted), 1);
        ASSERT_EQ(box.GetCount(), 2);
        EXPECT_EQ(box.GetText(0), "    1   EC8 type 1          ");
        EXPECT_EQ(box.GetText(1), "    3   Site B              ");
        EXPECT_EQ(box.GetCurSel(), selected);
    }
    EXPECT_EQ(m_server.FillEQSpectraListing(nullptr, nullptr, nullptr), 0);
    std::string text = "kept";
    EXPECT_EQ(m_server.MakeModalMassListing(text, nullptr, 0), 1);
    EXPECT_EQ(text, "kept");
}

}  // namespace
