// Strengths and factors a work section reads from its parameter sets, against hand formulas.
#include <gtest/gtest.h>

#include <memory>

#include "design/DesPar.h"
#include "design/MatPar.h"
#include "design/PrestGroup.h"
#include "design/ReinfGroup.h"
#include "design/ShearArea.h"
#include "design/TorsionArea.h"
#include "section_design/WorkSection.h"
#include "model/Structure.h"

namespace {

// Concrete set 1 (fcck 35000, fcn 25000 kN/m²), concrete design set 1 (gamma_c 1.5 for ULS and
// PLS, alpha_cc 0.85) and section design set 1 (safety class 2: gamma_n 1.1, LeX 7.5); no
// reinforcement sets.
struct Project {
    // Declared before w because w keeps the address of s: members are destroyed in reverse order,
    // so s outlives w. A copied or moved Project would still point at the s of the original.
    CStructure s{2};
    CWorkSection w;
    explicit Project(int code)
    {
        s.SetConcrCode(code);
        // With both lists empty, the stirrup test gets its default strength; a test that needs
        // reinforcement sets adds its own number 1.
        s.EmptyReinfMatParList();
        s.EmptyReinfDesParList();
        auto c = std::make_unique<CConcrMatPar>(1, "C35");
        c->SetFcck(35000);
        c->SetFcn(25000);
        s.AddConcrMatPar(std::move(c), 0);
        auto d = std::make_unique<CConcrDesPar>(1, "");
        d->SetGammaULS(1.5);
        d->SetGammaPLS(1.5);
        d->SetAcc(0.85);
        s.AddConcrDesPar(std::move(d), 0);
        auto sect = std::make_unique<CSectDesPar>(1, "");
        sect->SetSafClass(2);
        sect->SetLeX(7.5);
        s.AddSectDesPar(std::move(sect), 0);
        w.SetStructure(&s);
    }
};

// Code 105 starts from fcck and applies alpha_cc, while 101 and 103 start from fcn without it:
// 19833.33, 16666.67 and 15151.52 kN/m². The first argument of GetGamma selects the ULS (1) or PLS
// (2) factor.
TEST(WorkSectionLookup, ConcreteDesignStrengthAndFactorByCode)
{
    struct Row {
        int code;
        double fcd1, gammaUls, gammaPls;
    } rows[] = {
        {105, 0.85 * 35000 / 1.5, 1.5, 1.5},
        {101, 25000 / 1.5, 1.5, 1.5},
        // BBK94: the factor of the modulus and the safety class; the strength divides by 1.5 x 1.1.
        {103, 25000 / (1.5 * 1.1), 1.2 * 1.5 / 1.5 * 1.1, 1.5 / 1.2 * 1.1},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.code);
        // A new project for each row, so no set or code carries over from the row before.
        Project p(r.code);
        EXPECT_NEAR(p.w.GetFcd(1), r.fcd1, 1e-6);
        EXPECT_NEAR(p.w.GetGamma(1, 1, 1), r.gammaUls, 1e-12);
        EXPECT_NEAR(p.w.GetGamma(2, 1, 1), r.gammaPls, 1e-12);
    }
    // Rounded literals for three of the results, so that a slip in the row formulas above would
    // show.
    EXPECT_NEAR(Project(105).w.GetFcd(1), 19833.33, 0.01);
    EXPECT_NEAR(Project(103).w.GetGamma(1, 1, 1), 1.32, 1e-12);
    EXPECT_NEAR(Project(103).w.GetGamma(2, 1, 1), 1.375, 1e-12);
}

TEST(WorkSectionLookup, FallbacksWithoutStructureOrSets)
{
    // With no structure the strengths, the factor and K1 give -1.0, but the eccentricity and the
    // existence check give 0.
    CWorkSection bare;
    EXPECT_EQ(bare.GetGamma(1, 1, 1), -1.0);
    EXPECT_EQ(bare.GetFcd(1), -1.0);
    EXPECT_EQ(bare.GetFstd(1), -1.0);
    EXPECT_EQ(bare.GetFyw(), -1.0);
    EXPECT_EQ(bare.GetExcenterX(), 0.0);
    EXPECT_EQ(bare.GetK1(), -1.0);
    EXPECT_EQ(bare.DoSelMatParamSetsExist(), 0);
    Project p(101);
    // Here a structure exists but the section design set does not: GetFyw now gives 0.0 instead of
    // -1.0, so a caller that tests for one value alone misses the other case.
    p.w.SetSectDesParNo(9);
    EXPECT_EQ(p.w.GetFyw(), 0.0);
    EXPECT_EQ(p.w.GetLeX(), -1.0);
    EXPECT_EQ(p.w.GetIc(3, 1), 0.0);  // without the set the bare constant
}

TEST(WorkSectionLookup, StirrupStrengthFromDefaultsAndUnderBBK94)
{
    // No reinforcement set is present, so the result is 500000 / 1.25 = 400000 kN/m².
    Project plain(101);
    EXPECT_DOUBLE_EQ(plain.w.GetFstd(1), 500000.0 / 1.25);
    Project bbk(103);
    auto m = std::make_unique<CReinfMatPar>(1, "B500");
    m->SetFsk(500000);
    bbk.s.AddReinfMatPar(std::move(m), 0);
    // This set supplies only the 1.15; the 1.1 comes from safety class 2 in the project's section
    // design set.
    auto d = std::make_unique<CReinfDesPar>(1, "");
    d->SetGammaULS(1.15);
    bbk.s.AddReinfDesPar(std::move(d), 0);
    // 500000 / (1.1 x 1.15) = 395256.9 stays below the cap 520000 / (1.15 x 1.1) = 411067.2.
    EXPECT_NEAR(bbk.w.GetFstd(1), 500000.0 / (1.1 * 1.15), 1e-6);
    EXPECT_NEAR(bbk.w.GetFstd(1), 395256.9, 0.1);
}

// Zero is a length in its own right, whereas -1.0 stands for "not given" and yields the 7.5 of the
// section design set. A test for "not positive" in place of -1.0 would break the first case.
TEST(WorkSectionLookup, BucklingLengthKeepsZeroAndReplacesMinusOne)
{
    Project p(101);
    p.w.SetLeX(0.0);
    EXPECT_EQ(p.w.GetLeX(), 0.0);
    p.w.SetLeX(-1.0);
    EXPECT_EQ(p.w.GetLeX(), 7.5);
}

TEST(WorkSectionLookup, K1TakesThePrestressSetEvenWhenMissingAndSetsMustAllExist)
{
    Project p(101);
    auto rd = std::make_unique<CReinfDesPar>(1, "");
    rd->SetK1(0.8);
    p.s.AddReinfDesPar(std::move(rd), 0);
    p.s.AddReinfMatPar(std::make_unique<CReinfMatPar>(1, "B500"), 0);
    CWorkSection::ReinfGroupList groups;
    groups.push_back(std::make_unique<CReinfGroup>());
    groups.back()->SetReinfDesParNo(1);
    groups.back()->SetReinfMatParNo(1);
    // A list of unique_ptr cannot be copied, and nothing below reads groups again, so the test
    // does not depend on what the setter leaves in it.
    p.w.SetReinfGroupList(groups);
    EXPECT_DOUBLE_EQ(p.w.GetK1(), 0.8);
    EXPECT_EQ(p.w.DoSelMatParamSetsExist(), 1);

    CWorkSection::PrestGroupList prest;
    prest.push_back(std::make_unique<CPrestGroup>());
    // No prestress set 5 is added, so K1 becomes -1.0 rather than falling back to the 0.8 of the
    // reinforcement, and one group with missing sets turns the existence check to 0.
    prest.back()->SetPrestDesParNo(5);
    prest.back()->SetPrestMatParNo(5);
    p.w.SetPrestGroupList(prest);
    EXPECT_EQ(p.w.GetK1(), -1.0);
    EXPECT_EQ(p.w.DoSelMatParamSetsExist(), 0);
}

// Until the areas carry result records each reports "not computed" (-1.0); the sums take only
// the areas of the asked direction, and none at all gives 0.0.
TEST(WorkSectionLookup, CapacitiesSumTheAreasOfTheDirection)
{
    CWorkSection w;
    EXPECT_DOUBLE_EQ(w.GetTccd(), 0.0);
    EXPECT_DOUBLE_EQ(w.GetVccd(1), 0.0);
    CWorkSection::ShearAreaList shear;
    // Two areas in direction 1, one in 2 and none in 3: at -1.0 each, the sums are -2.0, -1.0 and
    // 0.0.
    for (int dir : {1, 2, 1}) {
        shear.push_back(std::make_unique<CShearArea>());
        shear.back()->SetDir(dir);
    }
    w.SetShearAreaList(shear);
    CWorkSection::TorsionAreaList torsion;
    // Torsion areas are summed without a direction, so two of them give -2.0.
    torsion.push_back(std::make_unique<CTorsionArea>());
    torsion.push_back(std::make_unique<CTorsionArea>());
    w.SetTorsionAreaList(torsion);
    struct Row {
        int dir;
        double expected;
    } rows[] = {{1, -2.0}, {2, -1.0}, {3, 0.0}};
    for (const Row& r : rows) {
        SCOPED_TRACE(r.dir);
        EXPECT_DOUBLE_EQ(w.GetVccd(r.dir), r.expected);
    }
    EXPECT_DOUBLE_EQ(w.GetTccd(), -2.0);
}

}  // namespace
