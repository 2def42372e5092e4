// Listing 505: the frequency and modal-mass tables of each model's eigenmodes, written whole.
#include <memory>

#include "model/EigenMode.h"
#include "model/Model.h"
#include "reports/tests/ListingFixture.h"

namespace {

using ListEigenModesTest = ListingFixture;

// Fills in the mode before handing it to the model, which then owns it. The returned pointer is
// only good while the model keeps the mode.
CEigenMode* AddMode(CModel* model, int no, double f, const double masses[6], int status = 0) {
    auto owned = std::make_unique<CEigenMode>(no, model->GetModelNo());
    // Taken before the move, which leaves the unique_ptr empty.
    CEigenMode* mode = owned.get();
    mode->SetEigenFreq(f);
    mode->SetModalMass(masses);
    mode->SetCalcStatus(status);
    model->AddEigenMode(std::move(owned));
    return mode;
}

TEST_F(ListEigenModesTest, TablesOfEveryModelWithFailedAndStillModes) {
    EXPECT_EQ(Listing(505), "\r\nCALCULATED EIGENMODES:\r\n");

    // The cast gives the null pointer the type of an element list, so the constructor call is
    // definite.
    m_model->AddModel(std::make_unique<CModel>(0, "All", static_cast<const CElementList*>(nullptr)), 0);
    m_model->AddModel(std::make_unique<CModel>(2, "Deck", static_cast<const CElementList*>(nullptr)), 0);
    CModel* deck = m_model->GetModelPtr(2);
    const double m1[6] = {10, 20, 30, 0, 0, 0}, none[6] = {};
    // Omega is 2 * pi * 1.0 = 6.283 and the masses add up to 60, so Modal K is 60 * 6.283^2 =
    // 2368.705.
    AddMode(deck, 1, 1.0, m1);
    AddMode(deck, 2, 0.5, none);
    // A failed mode keeps a line in the frequency table but is left out of the mass table.
    AddMode(deck, 3, 0.0, none, -1);  // failed
    // The status is 0, so this mode stays in both tables; its period would be 1 / 0 and is printed
    // as "-".
    AddMode(deck, 4, 0.0, none);      // never solved: no period
    const std::string mass = "Mode:      Modal MX     Modal MY     Modal MZ    Modal RMX    Modal RMY    Modal RMZ    "
                             "Sum Modal      Modal K";
    const std::vector<std::string> want = {
        "",
        "CALCULATED EIGENMODES:",
        // Model 0 has no modes: two line ends.
        "",
        "",
        "",
        "Model no.:  2          Deck",
        "--------------------------------",
        "Mode:     Freq.    Omega   Period ",
        "           [Hz]  [rad/s]   [sec.]",
        "     1    1.000    6.283    1.000",
        "     2    0.500    3.142    2.000",
        "       3  Failed!",
        "     4    0.000    0.000        -",
        "",
        mass,
        "              [ton]        [ton]        [ton]        [ton]        [ton]        [ton]        [ton]       "
        "[kN/m]",
        "     1       10.000       20.000       30.000        0.000        0.000        0.000       60.000     "
        "2368.705",
        "     2        0.000        0.000        0.000        0.000        0.000        0.000        0.000        "
        "0.000",
        "     4        0.000        0.000        0.000        0.000        0.000        0.000        0.000        "
        "0.000",
        "",
    };
    EXPECT_EQ(Lines(Listing(505)), want);
}

}  // namespace
