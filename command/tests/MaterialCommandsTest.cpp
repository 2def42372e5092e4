// Material and design-parameter commands through the interpreter: per-code defaults, unit
// conversions, grade aliases, replacement of a set of the same number and the refusals.
#include <gtest/gtest.h>

#include "command/tests/FrameFixture.h"
#include "design/DesPar.h"
#include "design/MatPar.h"

namespace {

// Each test sends command lines through Run and reads the stored sets back from m_model. Strengths
// and moduli are typed in units 1000 times larger than the stored ones, so a typed 30 is checked
// as 30000.
class MaterialCommandsTest : public FrameFixture {
protected:
    // Must come before the line it is meant for: the current concrete code decides what each
    // position means and which defaults fill the empty ones.
    void Code(int concrete) { m_model->SetConcrCode(concrete); }
};

// One command is read with four position layouts. After the set number and strength, code 101
// expects density, modulus and then cylinder strength, while code 105 has a flag (GetLwa) before
// the density.
TEST_F(MaterialCommandsTest, McconcrReadsItsPositionsByCode)
{
    Code(105);
    ASSERT_EQ(Run("MCONCR, 2, 30"), 0) << m_messages;
    const CConcrMatPar* c = m_model->GetConcrMatParPtr(2);
    ASSERT_NE(c, nullptr);
    EXPECT_DOUBLE_EQ(c->GetFcck(), 30000);
    EXPECT_DOUBLE_EQ(c->GetRho(), 2200);
    EXPECT_EQ(c->GetLwa(), 0);
    // With its position left empty, the stored modulus holds the marker -1.0 rather than a usable
    // stiffness, so this getter is checked here and GetYoungsModulus only for the set that types
    // one.
    EXPECT_DOUBLE_EQ(c->GetStoredYoungsModulus(), -1.0);
    EXPECT_TRUE(m_messages.empty()) << m_messages;

    // With every position filled, the typed values must win over the defaults: 2400 stands where
    // 2200 would otherwise go, and 36000 becomes 36000 * 1000 = 36000000.
    ASSERT_EQ(Run("MCONCR, 3, 40, 0, 2400, 0.18, 36000, 2, 0.18, \"C40\""), 0) << m_messages;
    c = m_model->GetConcrMatParPtr(3);
    EXPECT_DOUBLE_EQ(c->GetPoissonRatio(), 0.18);
    EXPECT_DOUBLE_EQ(c->GetYoungsModulus(), 36000000);
    EXPECT_EQ(c->GetCementClass(), 2);
    EXPECT_DOUBLE_EQ(c->GetK2(), 0.18);
    EXPECT_EQ(c->GetName(), "C40");

    Code(101);
    ASSERT_EQ(Run("MCONCR, 1, 45"), 0) << m_messages;
    c = m_model->GetConcrMatParPtr(1);
    EXPECT_DOUBLE_EQ(c->GetFcck(), 36000);  // derived by the code: the empty positions keep it
    EXPECT_DOUBLE_EQ(c->GetAlpha(), 1e-5);
    EXPECT_DOUBLE_EQ(c->GetRH(), 70);
    // Sending number 1 again with the fourth value typed puts 40 * 1000 = 40000 in place of the
    // derived 36000. The set is looked up anew because c was fetched before this line ran.
    ASSERT_EQ(Run("MCONCR, 1, 45, 2400, 30000, 40"), 0) << m_messages;
    EXPECT_DOUBLE_EQ(m_model->GetConcrMatParPtr(1)->GetEck(), 30000000);
    EXPECT_DOUBLE_EQ(m_model->GetConcrMatParPtr(1)->GetFcck(), 40000);

    Code(106);
    ASSERT_EQ(Run("MCONCR, 5, 28, 2300"), 0) << m_messages;
    EXPECT_DOUBLE_EQ(m_model->GetConcrMatParPtr(5)->GetFcck(), 28000);
    EXPECT_DOUBLE_EQ(m_model->GetConcrMatParPtr(5)->GetRho(), 2300);
    // An optional position that is filled is still checked: the negative fourth value refuses the
    // whole line.
    EXPECT_EQ(Run("MCONCR, 5, 28, 2300, -1"), -2);

    Code(103);
    ASSERT_EQ(Run("MCONCR, 4, 45, 2200"), 0) << m_messages;
    EXPECT_DOUBLE_EQ(m_model->GetConcrMatParPtr(4)->GetFck(), 45000);
}

TEST_F(MaterialCommandsTest, SteelGradesAndBarSteel)
{
    // The grade word supplies the strength, 355 * 1000 = 355000. Were the following 1 read as a
    // modulus, GetEs would give 1000 instead of 2.1e8.
    ASSERT_EQ(Run("MSTEEL, 2, S355, 1, 1, 1"), 0) << m_messages;
    const CSteelMatPar* s = m_model->GetSteelMatParPtr(2);
    EXPECT_DOUBLE_EQ(s->GetFy(), 355000);
    EXPECT_DOUBLE_EQ(s->GetEs(), 2.1e8);  // positions 3 on are not read with a grade
    EXPECT_EQ(s->GetCalcOption(), 10203);
    ASSERT_EQ(Run("MSTEEL, 3, 300, 200000, 7800, 0"), 0) << m_messages;
    s = m_model->GetSteelMatParPtr(3);
    EXPECT_DOUBLE_EQ(s->GetFy(), 300000);
    EXPECT_DOUBLE_EQ(s->GetEs(), 2e8);
    EXPECT_DOUBLE_EQ(s->GetFb(), 0);
    // The typed modulus reaches GetEs only; GetYoungsModulus keeps 2.1e8, so the two getters are
    // not interchangeable.
    EXPECT_DOUBLE_EQ(s->GetYoungsModulus(), 2.1e8);

    ASSERT_EQ(Run("MREINF, 2, 500, 200000, 10, 3, 1, 540, \"first\""), 0) << m_messages;
    // A quoted name may follow directly after the last typed number, and the skipped positions
    // take defaults. The tensile strength becomes 520000, with nothing left over from the 540 of
    // the first line.
    ASSERT_EQ(Run("MREINF, 2, 400, \"second\""), 0) << m_messages;
    // A repeated number replaces the set: the list must not grow to two entries.
    ASSERT_EQ(m_model->GetReinfMatParList()->GetCount(), 1);
    EXPECT_EQ(m_model->GetReinfMatParPtr(2)->GetName(), "second");
    EXPECT_DOUBLE_EQ(m_model->GetReinfMatParPtr(2)->GetFsk(), 400000);
    EXPECT_DOUBLE_EQ(m_model->GetReinfMatParPtr(2)->GetFt(), 520000);
    EXPECT_DOUBLE_EQ(m_model->GetReinfMatParPtr(2)->GetEpssu(), 0.01);
    // The new set must point back to the model that owns it.
    EXPECT_EQ(m_model->GetReinfMatParPtr(2)->GetStructure(), m_model.get());
    ASSERT_EQ(Run("MTEND, 5, 1640"), 0) << m_messages;
    EXPECT_DOUBLE_EQ(m_model->GetPrestMatParPtr(5)->GetFt(), 1736800);
    EXPECT_DOUBLE_EQ(m_model->GetPrestMatParPtr(5)->GetEsk(), 195000000);
}

TEST_F(MaterialCommandsTest, DesignParameterDefaultsPerCode)
{
    Code(103);
    ASSERT_EQ(Run("DPREINF, 1"), 0) << m_messages;
    const CReinfDesPar* r = m_model->GetReinfDesParPtr(1);
    EXPECT_DOUBLE_EQ(r->GetBondCoeff(), 1.2);
    EXPECT_DOUBLE_EQ(r->GetKt(), 1.5);
    EXPECT_DOUBLE_EQ(r->GetWkMax(), 0.2);
    EXPECT_DOUBLE_EQ(r->GetCover(), 45);
    EXPECT_EQ(r->GetScaleWk(), 0);
    EXPECT_DOUBLE_EQ(r->GetGammaULS(), 1.15);
    EXPECT_DOUBLE_EQ(r->GetGammaPLS(), 1.15);
    EXPECT_DOUBLE_EQ(r->GetGammaSLS(), 1.0);
    // The strain limit is held per limit state, with indexes starting at 1; under this code all
    // three share one value.
    for (int ls = 1; ls <= 3; ++ls)
        EXPECT_DOUBLE_EQ(r->GetEpslim(ls), 0.005);

    Code(105);
    ASSERT_EQ(Run("DPCONCR, 2, \"EN\""), 0) << m_messages;
    const CConcrDesPar* c = m_model->GetConcrDesParPtr(2);
    EXPECT_DOUBLE_EQ(c->GetGammaULS(), 1.5);
    EXPECT_DOUBLE_EQ(c->GetGammaPLS(), 1.2);
    EXPECT_DOUBLE_EQ(c->GetEpslim(2), 0.0035);
    ASSERT_EQ(Run("DPPREST, 1"), 0) << m_messages;
    EXPECT_DOUBLE_EQ(m_model->GetPrestDesParPtr(1)->GetEpslim(1), 0.005);
    // Steel defaults follow their own code setting, independent of the concrete code set above,
    // and it too must be set before the line runs.
    m_model->SetSteelCode(202);
    ASSERT_EQ(Run("DPSTEEL, 1, 1.1, \"S\""), 0) << m_messages;
    EXPECT_DOUBLE_EQ(m_model->GetSteelDesParPtr(1)->GetGammaULS(), 1.1);
    EXPECT_DOUBLE_EQ(m_model->GetSteelDesParPtr(1)->GetEpslim(2), 0.012);
    // The SLS factor and strain limit have no position: a new project's, not 0.
    EXPECT_DOUBLE_EQ(m_model->GetSteelDesParPtr(1)->GetGammaSLS(), 1.0);
    EXPECT_DOUBLE_EQ(m_model->GetSteelDesParPtr(1)->GetEpslim(3), 0.012);
    EXPECT_EQ(m_model->GetSteelDesParPtr(1)->GetName(), "S");

    ASSERT_EQ(Run("DPSECT, 1, CONCR, 0, 0, 1, 1, 0, 2.5, 1, 1, 2, 400"), 0) << m_messages;
    const CSectDesPar* s = m_model->GetSectDesParPtr(1);
    EXPECT_DOUBLE_EQ(s->GetImperf(), 400);
    EXPECT_DOUBLE_EQ(s->GetLambdaNmax(), 0);
    EXPECT_EQ(s->GetInclTol(), 2);
    // No position on the line carries this value, so it shows that a default survives on a line
    // with many typed positions.
    EXPECT_DOUBLE_EQ(s->GetSrmMax(), 1e6);
}

// The word in the second position picks the kind of set and with it the starting values; without
// the word the set is a concrete one.
TEST_F(MaterialCommandsTest, SteelSectionSetStartsFromSteelValues)
{
    Code(101);
    ASSERT_EQ(Run("DPSECT, 2, STEEL"), 0) << m_messages;
    const CSectDesPar* s = m_model->GetSectDesParPtr(2);
    ASSERT_NE(s, nullptr);
    EXPECT_EQ(s->GetType(), 2);
    EXPECT_EQ(s->GetSecClass(), 1);
    EXPECT_DOUBLE_EQ(s->GetLeX(), 0);
    EXPECT_DOUBLE_EQ(s->GetLeY(), 0);
    EXPECT_EQ(s->GetBucklCurveX(), 0);
    EXPECT_EQ(s->GetBucklCurveY(), 0);
    // Words may stand for numbers: WELDED is stored as 2, CURVEB as 2 and CURVEC as 3.
    ASSERT_EQ(Run("DPSECT, 3, STEEL, 2, WELDED, 6, 8, CURVEB, CURVEC, 3, 4, 1.1, 1.2, 1"), 0) << m_messages;
    s = m_model->GetSectDesParPtr(3);
    EXPECT_EQ(s->GetSecClass(), 2);
    EXPECT_EQ(s->GetProdType(), 2);
    EXPECT_DOUBLE_EQ(s->GetLeX(), 6);
    EXPECT_DOUBLE_EQ(s->GetLeY(), 8);
    EXPECT_EQ(s->GetBucklCurveX(), 2);
    EXPECT_EQ(s->GetBucklCurveY(), 3);
    EXPECT_DOUBLE_EQ(s->GetLatMomY(), 1.2);
    EXPECT_EQ(s->GetLatBucklCurve(), 1);
    // A concrete set of the same code takes the code's row.
    ASSERT_EQ(Run("DPSECT, 4"), 0) << m_messages;
    EXPECT_DOUBLE_EQ(m_model->GetSectDesParPtr(4)->GetLambdaNmin(), 10);
    EXPECT_DOUBLE_EQ(m_model->GetSectDesParPtr(4)->GetLambdaNmax(), 45);
    EXPECT_DOUBLE_EQ(m_model->GetSectDesParPtr(4)->GetKa(), 0.66);
}

TEST_F(MaterialCommandsTest, Refusals)
{
    Code(105);
    // Each row gives the warning level, the line, the expected result and a text the messages must
    // contain. Parameter numbers in the messages count the set number as 1, so the -5 after it is
    // number 2.
    const Case cases[] = {
        {1, "DPREINF, 1, 0.8, 1.4", -2, "1.4"},
        {1, "MCONCR, 0, 30", -2, "Material number must be greater than 0!"},
        {1, "MCONCR, 2, -5", -2, "-5 is not a valid value for parameter number 2: it must be above 0"},
        // The value as a command line carries it, and the bound, never 67 digits of "%lf".
        {1, "MCONCR, 2, 45, 0, 2200, 0.2, 3.61E66", -2,
         "3.61e+66 is not a valid value for parameter number 6: it must be at most 10000000"},
        {1, "DPSECT, 1, CONCR, 0, 0, 1, 1, 0, 2.5, 1, 1, 2, 0", -2, "is not a valid value for parameter number"},
        {1, "DPSECT, 1, 3", -2, "Parameter set number must be greater than 0!"},
        {1, "MREINF, 1, 500, 200000, 10, 5", -2, "is not a valid value for parameter number"},
        {1, "MSTEEL, 1, 355, 210000, 7850, -1", -2, "is not a valid value for parameter number"},
        {1, "MSTEEL, 1, 355, 210000, 7850, 0", 0, ""},
        {0, "DPCONCR, 1, 0", 0, ""},
    };
    RunCases(cases, sizeof cases / sizeof cases[0]);
    // Run again outside the table to check that the message also names the position: 1.4 is the
    // third value, counting the set number.
    ASSERT_EQ(Run("DPREINF, 1, 0.8, 1.4"), -2);
    EXPECT_TRUE(Says("3")) << m_messages;
    // A refused line leaves no half-filled set behind, even after being sent twice.
    EXPECT_EQ(m_model->GetReinfDesParPtr(1), nullptr);
    EXPECT_DOUBLE_EQ(m_model->GetConcrDesParPtr(1)->GetGammaULS(), 0.0);  // stored at level 0
    // The accepted range depends on the code as well: the very line refused under 105 is taken
    // under 101.
    Code(101);
    EXPECT_EQ(Run("DPREINF, 1, 0.8, 1.4"), 0) << m_messages;
    EXPECT_EQ(Run("DPPREST, 1, 0"), -2);
}

}  // namespace
