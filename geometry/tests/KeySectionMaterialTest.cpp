// Material values a key section hands to the frame analysis, against hand-computed numbers.
//
// Creep oracles were evaluated independently from the closed-form creep formulas (double
// precision, tolerance 1e-4 absolute on phi).
#include <gtest/gtest.h>

#include <memory>

#include "design/DesPar.h"
#include "design/MatPar.h"
#include "geometry/KeySection.h"
#include "model/Structure.h"

namespace {

// A project with concrete sets 1 (fcm 38 MPa, fcck 30 MPa) and 2 (fcm 58 MPa), steel set 1 (S355,
// E 2.1e8), steel design set 1 (gamma 1.05) and section design set 1 (Kit 0.1).
struct Project {
    CStructure s{2};
    Project(int code)
    {
        s.SetConcrCode(code);
        auto c1 = std::make_unique<CConcrMatPar>(1, "C30");
        c1->SetFcck(30000);
        c1->SetFcm(38000);
        c1->SetEcn(33000000);
        c1->SetPoissonRatio(0.2);
        c1->SetRH(70);
        s.AddConcrMatPar(std::move(c1), 0);
        auto c2 = std::make_unique<CConcrMatPar>(2, "C50");
        c2->SetFcck(50000);
        c2->SetFcm(58000);
        c2->SetYoungsModulus(37000000);
        c2->SetPoissonRatio(0.15);
        c2->SetRH(40);
        s.AddConcrMatPar(std::move(c2), 0);
        auto st = std::make_unique<CSteelMatPar>(1, 10103, "S355");
        s.AddSteelMatPar(std::move(st), 0);
        auto sd = std::make_unique<CSteelDesPar>(1);
        sd->SetGammaULS(1.05);
        s.AddSteelDesPar(std::move(sd), 0);
        auto sect = std::make_unique<CSectDesPar>(1, "");
        sect->SetKit(0.1);
        s.AddSectDesPar(std::move(sect), 0);
    }
};

std::unique_ptr<CKeySection> Section(CStructure* s, int type, int matType, int matParNo)
{
    auto ks = std::make_unique<CKeySection>(s);
    ks->SetType(type);
    ks->SetMatType(matType);
    ks->SetMatParNo(matParNo);
    ks->SetDesParNo(1);
    ks->SetSectDesParNo(1);
    ks->SetYoungsModulus(12345);
    ks->SetPoisson(0.33);
    ks->SetMomInertM(2.0);
    ks->SetEffectivThicness(0.2);
    return ks;
}

TEST(KeySectionMaterial, ModulusAndPoissonComeFromTheSetForDesignedConcreteAndSteel)
{
    Project p(105);
    struct Row {
        int type, matType, matParNo;
        double e, nu;
    } rows[] = {
        {3, 1, 2, 12345, 0.33},    // "Rect. - no design": stored values even with a set
        {13, 1, 2, 37000, 0.15},   // set 2's modulus / 1000
        {13, 1, 1, 33000, 0.2},    // set 1 uses the code value Ecn
        {13, 1, 9, 12345, 0.33},   // missing set: the stored values
        {13, 1, 0, 12345, 0.33},   // no set number
        {100, 2, 1, 210000, 0.3},  // steel: the steel set's modulus and Poisson's ratio
        {14, 2, 1, 210000, 0.3},   // a steel wall section: the steel set's, not concrete set 1's
        {100, 2, 7, 12345, 0.33},  // missing steel set
        {13, 0, 2, 12345, 0.15},   // kind 0: stored modulus; Poisson ignores the kind
        {13, 5, 2, -1.0, 0.15},    // unknown kind
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(testing::Message() << "type " << r.type << " kind " << r.matType << " set " << r.matParNo);
        auto ks = Section(&p.s, r.type, r.matType, r.matParNo);
        EXPECT_DOUBLE_EQ(ks->GetYoungsModulus(nullptr), r.e);
        EXPECT_DOUBLE_EQ(ks->GetYoungsModulus(&p.s), r.e);
        EXPECT_DOUBLE_EQ(ks->GetPoisson(&p.s), r.nu);
    }
    // Without any structure the stored modulus answers.
    CKeySection lone;
    lone.SetYoungsModulus(777);
    EXPECT_DOUBLE_EQ(lone.GetYoungsModulus(nullptr), 777);
}

TEST(KeySectionMaterial, KitScalesTheTorsionConstantExceptOfSpringSections)
{
    Project p(105);
    for (int type : {13, 100, 3}) {
        SCOPED_TRACE(type);
        EXPECT_DOUBLE_EQ(Section(&p.s, type, 1, 1)->GetMomInertM(), 0.2);
    }
    for (int type : {20, 21, 22}) {
        SCOPED_TRACE(type);
        EXPECT_DOUBLE_EQ(Section(&p.s, type, 1, 1)->GetMomInertM(), 2.0);
    }
    auto noSet = Section(&p.s, 13, 1, 1);
    noSet->SetSectDesParNo(4);
    EXPECT_DOUBLE_EQ(noSet->GetMomInertM(), 2.0);
    CKeySection lone;
    lone.SetMomInertM(3.0);
    EXPECT_DOUBLE_EQ(lone.GetMomInertM(), 3.0);
}

TEST(KeySectionMaterial, StrengthsAndHumidity)
{
    Project p(105);
    auto concrete = Section(&p.s, 13, 1, 2);
    EXPECT_DOUBLE_EQ(concrete->GetFcck(nullptr), 50000);
    EXPECT_DOUBLE_EQ(concrete->GetFyd(nullptr), -1.0);
    EXPECT_DOUBLE_EQ(concrete->GetRH(&p.s), 40);
    p.s.GetConcrMatParPtr(2)->SetFck(35000);
    EXPECT_DOUBLE_EQ(concrete->GetFtk(), 2550);
    auto steel = Section(&p.s, 100, 2, 1);
    EXPECT_DOUBLE_EQ(steel->GetFcck(&p.s), 355000);
    EXPECT_DOUBLE_EQ(steel->GetFyd(&p.s), 355000 / 1.05);
    EXPECT_DOUBLE_EQ(steel->GetRH(&p.s), 70);  // the concrete set of the same number, whatever the kind
    steel->SetDesParNo(3);
    EXPECT_DOUBLE_EQ(steel->GetFyd(&p.s), -1.0);
    auto missing = Section(&p.s, 13, 1, 8);
    EXPECT_DOUBLE_EQ(missing->GetFcck(&p.s), -1.0);
    EXPECT_DOUBLE_EQ(missing->GetFtk(), 0.0);
    EXPECT_DOUBLE_EQ(missing->GetRH(&p.s), -1.0);
    EXPECT_DOUBLE_EQ(Section(&p.s, 13, 3, 1)->GetFcck(&p.s), -1.0);
    CKeySection lone;
    EXPECT_DOUBLE_EQ(lone.GetFtk(), 0.0);
    EXPECT_DOUBLE_EQ(lone.GetFcck(nullptr), -1.0);
    EXPECT_DOUBLE_EQ(lone.GetRH(nullptr), -1.0);
}

TEST(KeySectionMaterial, CreepCoefficientByDesignCode)
{
    struct Row {
        const char* what;
        int code, matParNo;
        double t0, h0, fck, rh;
        int cementClass;
        double phi;
    } rows[] = {
        {"EN, fcm 38 > 35", 105, 1, 28, 200, 0, 70, 1, 1.91242},
        {"EN, section of another grade uses its own set", 105, 2, 28, 200, 0, 70, 1, 1.30523},
        {"EN, no such set: set 1", 105, 6, 28, 200, 0, 70, 1, 1.91242},
        {"EN, very young class-S concrete: adjusted age 0.5", 105, 1, 0.1, 200, 0, 70, 0, 4.03427},
        {"EN, h0 and RH from the section and its set", 105, 1, 28, 0, 0, 0, 1, 1.91242},
        {"NS 3473 5th", 101, 1, 28, 200, 45, 70, 1, 1.72374},
        {"NS 3473 4th", 102, 1, 28, 200, 45, 70, 1, 1.72374},
        {"BBK94", 103, 1, 28, 200, 45, 70, 1, 1.72374},
        {"BS 5400", 104, 1, 28, 200, 45, 70, 1, 1.72374},
        {"AASHTO: not defined", 106, 1, 28, 200, 45, 70, 1, -99.0},
        {"unknown code", 0, 1, 28, 200, 45, 70, 1, -99.0},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.what);
        Project p(r.code);
        p.s.GetConcrMatParPtr(1)->SetCementClass(r.cementClass);
        auto ks = Section(&p.s, 13, 1, r.matParNo);
        EXPECT_NEAR(ks->GetCreepFactor(&p.s, r.t0, 10000, r.h0, r.fck, r.rh), r.phi, 1e-4);
    }
}

TEST(KeySectionMaterial, CreepCoefficientFallbacks)
{
    Project p(101);
    auto ks = Section(&p.s, 13, 1, 1);
    // fck 0 takes the section's fcck (30 MPa) under the NS 3473 formula.
    const double fcck30 = ks->GetCreepFactor(&p.s, 28, 10000, 200, 30, 70);
    EXPECT_DOUBLE_EQ(ks->GetCreepFactor(&p.s, 28, 10000, 200, 0, 70), fcck30);
    // h0 0 with a section of no effective thickness: not defined.
    ks->SetEffectivThicness(0.0);
    EXPECT_DOUBLE_EQ(ks->GetCreepFactor(&p.s, 28, 10000, 0, 45, 70), -99.0);
    EXPECT_DOUBLE_EQ(ks->GetCreepFactor(nullptr, 28, 10000, 200, 45, 70), 0.0);
    CStructure empty(2);
    empty.SetConcrCode(105);
    EXPECT_DOUBLE_EQ(ks->GetCreepFactor(&empty, 28, 10000, 200, 45, 70), 0.0);
}

}  // namespace
