// Material parameter listings (101 to 104): the blocks of each concrete design code, checked line by
// line against values worked by hand from the code's rules.
#include "design/MatPar.h"
#include "reports/tests/ListingFixture.h"

namespace {

class ListMaterialsTest : public ListingFixture {
protected:
    void Code(int concrete) {
        m_model->SetConcrCode(concrete);
        m_model->SetSteelCode(202);
    }
    // The lines of a listing without the leading ones of a set the test does not look at.
    std::vector<std::string> From(int number, size_t first) {
        const auto lines = Lines(Listing(number));
        return first < lines.size() ? std::vector<std::string>(lines.begin() + first, lines.end())
                                    : std::vector<std::string>();
    }
};

std::string B(size_t n) { return std::string(n, ' '); }

}  // namespace

// NS-EN 1992-1-1, C45/55 by hand: fcube 55 (table), fcm = 45 + 8 = 53, fctm = 0.3 x 45^(2/3) =
// 3.7954, Ecm = 22 x (53/10)^0.3 x 1000 = 36283 (truncated), the fractiles 0.7 and 1.3 fctm.
TEST_F(ListMaterialsTest, ConcreteUnderNsEnShowsTheDerivedValues) {
    Code(105);
    Input("MCONCR, 2, 45, 0, 2400, 0.2, 0, 1, \"B45 (C45/55)\"");
    const std::string text = Listing(101);
    const auto lines = Lines(text);
    ASSERT_EQ(lines.size(), 12u) << text;
    EXPECT_EQ(lines[0], "  Concrete design code:  NS-EN 1992-1-1:2004+NA:2008");
    EXPECT_EQ(lines[1], "");
    EXPECT_EQ(lines[2], "  ID:    2    Name:   B45 (C45/55)");
    const std::string rows[] = {
        "Type       =    Normal          ",
        "Rho        =    2400  kg/m3         Cement  =       N  " + B(14),
        "fck        =   45.00  MPa           Ecm     =   36283  MPa" + B(9),
        "fck,cube   =   55.00  MPa           Epsc2   =    2.00  o/oo" + B(10),
        "fcm        =   53.00  MPa           Epscu2  =    3.50  o/oo" + B(10),
        "fctm       =    3.80  MPa           n       =     2.0  " + B(14),
        "fctk,0.05  =    2.66  MPa           Eframe  =   36283  MPa" + B(11),
        "fctk,0.95  =    4.93  MPa           Vframe  =    0.20  " + B(14),
    };
    for (size_t i = 0; i < std::size(rows); ++i) EXPECT_EQ(lines[3 + i], B(15) + rows[i]) << i;
    EXPECT_EQ(lines[11], "");
    EXPECT_EQ(text.substr(text.size() - 4), "\r\n\r\n");
}

// The first line of the NS 3473 block marks a density below 2400 kg/m3 as light-weight aggregate;
// codes without a block of their own list their sets in the NS 3473 block, without a heading.
TEST_F(ListMaterialsTest, Ns3473BlockByDensityAndForCodesWithoutABlock) {
    const struct {
        int code;
        const char* density;
        const char* heading;
        bool lwa;
    } cases[] = {
        {101, "2399", "  Concrete design code:  NS 3474 rev. 5", true},
        {101, "2400", "  Concrete design code:  NS 3474 rev. 5", false},
        {102, "2400", "  Concrete design code:  NS 3474 rev. 4", false},
        {103, "2400", nullptr, false},
        {104, "2400", nullptr, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.code) + " " + c.density);
        m_model = std::make_unique<CStructure>(2);
        m_server.SetStructure(m_model.get());
        Code(c.code);
        Input(std::string("MCONCR, 4, 45, ") + c.density + ", \"C4\"");
        const std::string text = Listing(101);
        const auto lines = Lines(text);
        const size_t id = c.heading ? 2 : 0;
        ASSERT_EQ(lines.size(), id + 9) << text;
        if (c.heading) {
            EXPECT_EQ(lines[0], c.heading);
        }
        EXPECT_EQ(lines[id], "  ID:    4    Name:             C4");
        const std::string& first = lines[id + 1];
        EXPECT_EQ(first.substr(15, 9), "Rho     =") << first;
        // Codes 103 and 104 leave the derived values, the density among them, to their creator.
        if (c.heading) {
            EXPECT_EQ(first.substr(0, 39), B(15) + "Rho     =    " + c.density + "  kg/m3") << first;
            EXPECT_EQ(first.find("(LWA)") != std::string::npos, c.lwa) << first;
        }
        EXPECT_EQ(lines[id + 2].substr(15, 8), "fck     ");
        EXPECT_EQ(lines[id + 7].substr(15, 8), "RH      ");
        EXPECT_EQ(lines[id + 8], "");
    }
}

TEST_F(ListMaterialsTest, EmptyListWritesNothingNotEvenTheHeading) {
    Code(101);
    std::string text = "kept";
    for (int (CListServer::*listing)(std::string&) :
         {&CListServer::MakeConcrMatParListing, &CListServer::MakeReinfMatParListing,
          &CListServer::MakePrestMatParListing, &CListServer::MakeSteelMatParListing}) {
        EXPECT_EQ((m_server.*listing)(text), 0);
        EXPECT_EQ(text, "kept");
    }
}

// NS-EN 1992-1-1 lists strength, modulus, strain, tensile strength, class and curve of a
// reinforcing steel; every other code the short block. Curve 1 is the law's inclined branch up to
// ft, curve 2 its horizontal branch at the yield strength.
TEST_F(ListMaterialsTest, ReinforcementBlockByCode) {
    Code(105);
    Input("MREINF, 2, 500, 200000, 25, 2, 1, 540, \"B500NB\"");
    const auto en = Lines(Listing(102));
    ASSERT_EQ(en.size(), 10u);
    EXPECT_EQ(en[2], "  ID:    2    Name:         B500NB");
    const char* const rows[] = {
        "fyk        500.0  MPa",       "Es      200000.0  MPa",
        "epsud      25.00  o/oo",      "ft        540.00  MPa",
        "Class   Ductility class B  ", "Curve   Utilize ultimate tensile strength capacity (ft)  ",
    };
    for (size_t i = 0; i < std::size(rows); ++i) EXPECT_EQ(en[3 + i], B(15) + rows[i]) << i;
    EXPECT_EQ(en[9], "");
    Input("MREINF, 2, 500, 200000, 25, 2, 2, 540, \"B500NB\"");
    EXPECT_EQ(Lines(Listing(102))[8], B(15) + "Curve   Limit capacity to characteristic yield strength (fyk)  ");

    m_model->SetConcrCode(104);
    const auto bs = Lines(Listing(102));
    ASSERT_EQ(bs.size(), 5u);
    EXPECT_EQ(bs[0], "  ID:    2    Name:         B500NB");
    EXPECT_EQ(bs[1], B(15) + "fsk        500.0  MPa");
    EXPECT_EQ(bs[2], B(15) + "Esk     200000.0  MPa");
    EXPECT_EQ(bs[3], B(15) + "esu        25.00  o/oo");
    EXPECT_EQ(bs[4], "");
}

// A class or curve the tables do not name shows "Unknown", never the text of the set before it
// (a prestressing steel of class 3 after one of class 1).
TEST_F(ListMaterialsTest, UnnamedClassAndCurveShowUnknown) {
    Code(105);
    Input("MPREST, 2, 1640, 195000, 20, 1, 1, 1860, \"Y1860\"\nMPREST, 3, 1640, 195000, 20, 3, 1, 1860, \"Odd\"");
    const auto lines = Lines(Listing(103));
    ASSERT_EQ(lines.size(), 2u + 2 * 8);
    EXPECT_EQ(lines[3], B(15) + "fp01k     1640.0  MPa");
    EXPECT_EQ(lines[7], B(15) + "Class    Default  ");
    EXPECT_EQ(lines[8], B(15) + "Curve   Utilize ultimate tensile strength capacity (ft)  ");
    EXPECT_EQ(lines[15], B(15) + "Class    Unknown  ");

    CPrestMatPar* odd = m_model->GetPrestMatParPtr(3);
    ASSERT_NE(odd, nullptr);
    odd->SetCurve(7);
    const auto curve = Lines(Listing(103));
    EXPECT_EQ(curve[16], B(15) + "Curve    Unknown  ");
}

// The steel listing has no code heading and no blank line between sets; Fb's unit reads "MPA".
TEST_F(ListMaterialsTest, SteelSetsFollowEachOther) {
    Code(105);
    Input("MSTEEL, 2, 420, 210000, 7850, 520, 15, 1.2e-5, 0.3, 210000, 0, \"S420\"\n"
          "MSTEEL, 3, 355, 210000, 7850, 490, 15, 1.2e-5, 0.3, 210000, 0, \"S355\"");
    const auto lines = Lines(Listing(104));
    ASSERT_EQ(lines.size(), 10u);
    EXPECT_EQ(lines[0], "  ID:    2    Name:           S420");
    EXPECT_EQ(lines[1], B(15) + "Fb      =   520.0  MPA           Es      =210000.0  MPa       ");
    EXPECT_EQ(lines[2], B(15) + "Fy      =   420.0  MPa           Ey      =     0.0  MPa         ");
    EXPECT_EQ(lines[3], B(15) + "alfa    =     1.2  o/C *e-5      Epssu   =   15.00  o/oo          ");
    EXPECT_EQ(lines[4], B(15) + "rho     =  7850.0  kg/m3         Eframe  =210000.0  MPa           ");
    EXPECT_EQ(lines[5], "  ID:    3    Name:           S355");
}
