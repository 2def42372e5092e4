// End forces from displacements against hand stiffness values, lumped masses by type and
// direction, and creep: restraint forces of sustained moments against the imposed-curvature
// solution of a fixed-fixed beam, partial creep, and the frame's checks before a creep run.
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>

#include "model/CreepComb.h"
#include "model/DesignSection.h"
#include "model/Element.h"
#include "analysis/Frame.h"
#include "model/MemResBase.h"
#include "design/MatPar.h"
#include "geometry/KeySection.h"
#include "model/Load.h"
#include "model/Loadcase.h"
#include "model/Loadcomb.h"
#include "model/Mass.h"
#include "model/Node.h"
#include "model/Structure.h"

namespace {

constexpr double kL = 6.0;
constexpr double kE = 3e7;  // kN/m2
constexpr double kIL = 0.02;

struct HandSection {
    CKeySection ks{1.0, 1, "hand"};
    HandSection() {
        ks.SetType(1);
        ks.SetSectionArea(1.0);
        ks.SetMomInertL(kIL);
        ks.SetMomInertM(0.03);
        ks.SetMomInertN(0.05);
        ks.SetYoungsModulus(kE / 1000.0);
        ks.SetPoisson(0.2);
    }
};

// A 6 m element along +Y: local axes L, M, N are the global X, Y, Z.
struct Beam {
    HandSection s;
    CNode n1{1, 0, 0, 0}, n2{2, 0, kL, 0};
    CElement e{1};
    Beam() {
        e.SetNodeNo1Ptr(&n1);
        e.SetNodeNo2Ptr(&n2);
        e.SetSectionPtr(&s.ks);
        EXPECT_EQ(1, e.CalcElementProp(nullptr));
    }
};

// Axial shortening of node 2 and a translation along N: -EA/L u, -12 EI/L^3 w and -6 EI/L^2 w at
// node 1; the load case's uniform load adds its fixed-end forces except in mode 1.
TEST(ElementEndForces, StiffnessTimesDisplacementsPlusFixedEndForces) {
    for (int updated = 0; updated < 2; ++updated) {
        SCOPED_TRACE(updated);
        Beam beam;
        if (updated) { ASSERT_EQ(1, beam.e.Update(nullptr, 1, 0)); }
        CLoadcase lc(1, "lc", 1);
        lc.GetLoadList()->push_back(std::make_unique<CLoad>(1, 1, 3, 6, 10, 0, 0, 0));
        lc.GetLoadList()->push_back(std::make_unique<CLoad>(1, 2, 3, 6, 99, 0, 0, 0));  // another element
        double u[12] = {};
        u[7] = 0.001;
        u[8] = 0.01;
        const double axial = -kE * 1.0 / kL * 0.001;
        const double shear = -12 * kE * kIL / (kL * kL * kL) * 0.01;
        const double moment = -6 * kE * kIL / (kL * kL) * 0.01;
        double out[6];
        ASSERT_EQ(1, beam.e.CalcEndForces(nullptr, 1, &lc, 0, u, out));
        const double want[6] = {0, axial, shear - 30, moment - 30, 0, 0};
        for (int i = 0; i < 6; ++i) EXPECT_NEAR(want[i], out[i], 1e-6) << i;
        ASSERT_EQ(1, beam.e.CalcEndForces(nullptr, 1, &lc, 1, u, out));
        const double bare[6] = {0, axial, shear, moment, 0, 0};
        for (int i = 0; i < 6; ++i) EXPECT_NEAR(bare[i], out[i], 1e-6) << i;
        ASSERT_EQ(1, beam.e.BCalcEndForces(nullptr, 1, &lc, 0, u, out));
        for (int i = 0; i < 6; ++i) EXPECT_NEAR(bare[i], out[i], 1e-6) << i;
    }
}

TEST(ElementEndForces, LumpedMassesByTypeAndDirection) {
    struct Row {
        const char* what;
        int type, dir;
        double m1, m2;
        double want[12];
    };
    const Row rows[] = {
        {"per volume, A 1, all directions", 1, 0, 2.5, 0, {7.5, 7.5, 7.5, 0, 0, 0, 7.5, 7.5, 7.5, 0, 0, 0}},
        {"per length in Z", 3, 3, 2, 0, {0, 0, 6, 0, 0, 0, 0, 0, 6, 0, 0, 0}},
        {"point mass at mid-length", 4, 0, 10, 3, {5, 5, 5, 0, 0, 0, 5, 5, 5, 0, 0, 0}},
        {"point mass at 2 m in X", 4, 1, 12, 2, {8, 0, 0, 0, 0, 0, 4, 0, 0, 0, 0, 0}},
        {"point mass beyond node 2", 4, 2, 12, 9, {0, 0, 0, 0, 0, 0, 0, 12, 0, 0, 0, 0}},
        {"rotational about Y", 5, 2, 6, 2, {0, 0, 0, 0, 4, 0, 0, 0, 0, 0, 2, 0}},
        {"rotational about every axis", 5, 0, 6, 2, {0, 0, 0, 4, 4, 4, 0, 0, 0, 2, 2, 2}},
        {"type 2", 2, 0, 6, 2, {}},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.what);
        Beam beam;
        CMass mass(1, r.type, r.dir, r.m1, r.m2);
        double m[12];
        ASSERT_EQ(1, beam.e.FixedEndMass(nullptr, &mass, m));
        for (int i = 0; i < 12; ++i) EXPECT_NEAR(r.want[i], m[i], 1e-12) << i;
    }
}

// A project holding creep combination 1 = 1.0 x load case 1, whose section forces at the element's
// design sections are stored with moment ML.
struct CreepProject {
    CStructure s{2};
    Beam beam;
    CreepProject() {
        auto comb = std::make_unique<CCreepComb>(1, "sustained");
        comb->AddLoadfact(std::make_unique<CLoadfact>(1, 0, 1.0));
        s.AddCreepComb(std::move(comb));
    }
    void Section(double xOverL, double ML, double PM = 0.0) {
        beam.e.AddDesignSection(std::make_unique<CDesignSection>(xOverL));
        double f[6] = {0, PM, 0, ML, 0, 0};
        int limit = 0, longTerm = -1;
        ASSERT_EQ(1, s.GetMemResBasePtr()->SectionForceInBase(0, 5, s.GetNo(), 1, xOverL, 1, 1, limit, longTerm, f));
    }
    void Creep(double phi, double f[12], double xOverL = -1000.0) {
        beam.e.SetPartCreep(phi);
        CLoad load(1, 1, 50, 1, phi, 0, 0, 0);
        ASSERT_EQ(1, beam.e.FixedEndForces(&s, &load, f, xOverL, 1, 3));
    }
};

// A sustained moment M(x) on a fixed-fixed element: the imposed creep curvature -c M / EI' is
// restrained by the moment c M(x) (both end conditions hold when M is linear), so the end moments
// about L are c M(0) and -c M(L), the end shears c (M(L) - M(0)) / L.
TEST(ElementCreep, SustainedMomentsGiveImposedCurvatureRestraint) {
    struct Row {
        const char* what;
        double phi;
        double x[3], ML[3];
        int n;
        double M0, M1;
    };
    const Row rows[] = {
        {"constant, one section", 2.0, {0.5}, {100}, 1, 100, 100},
        {"constant, sections inside the element only", 2.0, {0.25, 0.75}, {100, 100}, 2, 100, 100},
        {"linear over the element", 1.5, {0.0, 0.5, 1.0}, {100, 200, 300}, 3, 100, 300},
        {"no creep", 0.0, {0.5}, {100}, 1, 0, 0},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.what);
        CreepProject p;
        for (int i = 0; i < r.n; ++i) p.Section(r.x[i], r.ML[i]);
        double f[12];
        p.Creep(r.phi, f);
        const double c = r.phi / (1 + 0.85 * r.phi);
        if (r.phi == 2.0) { EXPECT_NEAR(0.7407, c, 1e-4); }
        EXPECT_NEAR(c * r.M0, f[3], 1e-6);
        EXPECT_NEAR(-c * r.M1, f[9], 1e-6);
        EXPECT_NEAR(-c * (r.M1 - r.M0) / kL, f[2], 1e-6);
        EXPECT_NEAR(c * (r.M1 - r.M0) / kL, f[8], 1e-6);
        // Between the ends a creep restraint adds nothing.
        double g[12];
        p.Creep(r.phi, g, 0.5);
        for (int i = 0; i < 6; ++i) EXPECT_EQ(0.0, g[i]);
    }
}

TEST(ElementCreep, SustainedAxialForceShortensAgainstTheRestraint) {
    CreepProject p;
    p.Section(0.5, 0.0, -1000.0);
    double f[12];
    p.Creep(2.0, f);
    // Free shortening -c N L / EA' restrained by EA' / L: c N at node 1 along M, -c N at node 2.
    const double c = 2.0 / 2.7;
    EXPECT_NEAR(-c * -1000.0, f[7], 1e-6);
    EXPECT_NEAR(c * -1000.0, f[1], 1e-6);
}

TEST(ElementCreep, MissingDataRefuse) {
    CreepProject p;
    double f[12], none[6] = {};
    // No design sections.
    EXPECT_EQ(0, p.beam.e.FixCreep(&p.s, 1, 2.0, none, f, -1.0));
    p.Section(0.5, 100);
    // No such creep combination, no project.
    EXPECT_EQ(0, p.beam.e.FixCreep(&p.s, 7, 2.0, none, f, -1.0));
    EXPECT_EQ(0, p.beam.e.FixCreep(nullptr, 1, 2.0, none, f, -1.0));
    // Other loads add nothing in a creep analysis.
    CLoad uniform(1, 1, 3, 6, 10, 0, 0, 0);
    for (double& v : f) v = 0.0;
    EXPECT_EQ(1, p.beam.e.FixedEndForces(&p.s, &uniform, f, -1000.0, 1, 3));
    for (double v : f) EXPECT_EQ(0.0, v);
}

// Creep between t1 = t0 and t2 for loading at t0 is the whole creep coefficient at t2: the
// section's own notional size (200 mm), its set's RH (70 %) and strength, EN rules, class N.
TEST(ElementCreep, PartialCreepFromTheSectionsCoefficients) {
    CStructure s(2);
    s.SetConcrCode(105);
    auto c1 = std::make_unique<CConcrMatPar>(1, "C30");
    c1->SetFcck(30000);
    c1->SetFcm(38000);
    c1->SetEcn(33000000);
    c1->SetPoissonRatio(0.2);
    c1->SetRH(70);
    c1->SetCementClass(1);
    s.AddConcrMatPar(std::move(c1), 0);
    auto ks = std::make_unique<CKeySection>(&s);
    ks->SetType(13);
    ks->SetMatType(1);
    ks->SetMatParNo(1);
    ks->SetEffectivThicness(0.2);
    CNode n1(1, 0, 0, 0), n2(2, 0, kL, 0);
    CElement e(1);
    e.SetNodeNo1Ptr(&n1);
    e.SetNodeNo2Ptr(&n2);
    e.SetSectionPtr(ks.get());
    double phi = -1.0;
    ASSERT_EQ(1, e.CalcPartialCreep(&s, &phi, 28, 28, 10000));
    EXPECT_NEAR(1.91242, phi, 1e-4);
    // A frame section off any reference line has nothing to compute from.
    Beam beam;
    phi = 0.5;
    EXPECT_EQ(0, beam.e.CalcPartialCreep(&s, &phi, 28, 28, 10000));
    EXPECT_EQ(0.5, phi);
}

struct CreepFrame : CreepProject {
    CFrame frame{&s, nullptr};
    CreepFrame() {
        auto element = std::make_unique<CElement>(1);
        element->SetSectionPtr(&beam.s.ks);
        frame.GetElementList()->push_back(std::move(element));
    }
    CLoadcase* AddLoadcase(int no) {
        frame.GetLoadcaseList()->push_back(std::make_unique<CLoadcase>(no, "creep", 1));
        return frame.GetLoadcaseList()->back().get();
    }
};

TEST(ElementCreep, FramePreparesPartialCreepAndChecksTheCombination) {
    {
        SCOPED_TRACE("ages given on a section without coefficients, results missing");
        CreepFrame f;
        f.AddLoadcase(5)->GetLoadList()->push_back(std::make_unique<CLoad>(5, 1, 50, 1, 1.8, 28, 100, 10000));
        std::string errors, warnings;
        EXPECT_EQ(1, f.frame.PrepareCreepAnalysis(&errors, &warnings));
        EXPECT_EQ("", errors);
        EXPECT_EQ("Calculation of partial creep for element: 1, failed.\r\n"
                  "No results found for loadcase no.: 1, in creep combination no.: 1\r\n",
                  warnings);
        EXPECT_EQ(1.8, f.frame.GetElementPtr(1)->GetPartCreep());
    }
    {
        SCOPED_TRACE("an age of 0 takes value 1; results present");
        CreepFrame f;
        f.Section(0.5, 100);
        f.AddLoadcase(5)->GetLoadList()->push_back(std::make_unique<CLoad>(5, 1, 50, 1, 2.2, 0, 100, 10000));
        std::string errors, warnings;
        EXPECT_EQ(1, f.frame.PrepareCreepAnalysis(&errors, &warnings));
        EXPECT_EQ("", warnings);
        EXPECT_EQ(2.2, f.frame.GetElementPtr(1)->GetPartCreep());
    }
    {
        SCOPED_TRACE("two load cases");
        CreepFrame f;
        f.AddLoadcase(5);
        f.AddLoadcase(6);
        std::string errors, warnings;
        EXPECT_EQ(0, f.frame.PrepareCreepAnalysis(&errors, &warnings));
        EXPECT_EQ("More than one loadcase defined in a creep analysis!\r\n", errors);
    }
    {
        SCOPED_TRACE("no load case, no loads, unknown combination");
        CreepFrame f;
        std::string errors, warnings;
        EXPECT_EQ(0, f.frame.PrepareCreepAnalysis(&errors, &warnings));
        CLoadcase* lc = f.AddLoadcase(5);
        EXPECT_EQ(0, f.frame.PrepareCreepAnalysis(&errors, &warnings));
        lc->GetLoadList()->push_back(std::make_unique<CLoad>(5, 1, 50, 9, 2.0, 0, 0, 0));
        EXPECT_EQ(0, f.frame.PrepareCreepAnalysis(&errors, &warnings));
        EXPECT_EQ("", errors);
    }
}

}  // namespace
