// Stress resultants of an area element from its material law, against hand integration.
//
// A 0.4 x 0.6 m rectangle of NS-EN 1992-1-1 concrete (fck 35 MPa, gamma 1.5, acc 0.85): the
// parabola-rectangle law is quadratic in the strain, which is linear over the section, so
// Simpson's rule is exact and the tolerance is rounding only (1e-6 relative).
#include <gtest/gtest.h>

#include <cmath>
#include <memory>

#include "design/DesPar.h"
#include "design/MatPar.h"
#include "geometry/AreaElem.h"
#include "geometry/KeySection.h"
#include "geometry/SectPoint.h"
#include "model/Structure.h"

namespace {

struct Rectangle {
    CStructure s{2};
    CKeySection ks{&s};
    CAreaElem* e = nullptr;
    static constexpr double b = 0.4, h = 0.6;
    Rectangle()
    {
        s.SetConcrCode(105);
        s.AddConcrMatPar(std::make_unique<CConcrMatPar>(1, "B35", 35, 0, 2400, &s), 0);
        auto des = std::make_unique<CConcrDesPar>(1, "EN");
        des->SetGammaULS(1.5);
        s.AddConcrDesPar(std::move(des), 0);
        ks.SetType(100);
        ks.AddSectPoint(std::make_unique<CSectPoint>(1.0, 1, 0.0, 0.0), 1);
        ks.AddSectPoint(std::make_unique<CSectPoint>(2.0, 1, b, 0.0), 1);
        ks.AddSectPoint(std::make_unique<CSectPoint>(3.0, 1, b, h), 1);
        ks.AddSectPoint(std::make_unique<CSectPoint>(4.0, 1, 0.0, h), 1);
        e = new CAreaElem(1, 1, 1, 1, 1, &ks);
        for (double no : {1, 2, 3, 4})
            e->AddSectPoint(1, no);
        ks.AddAreaElem(std::unique_ptr<CAreaElem>(e));
        ks.CalcSectPointCoord();
        e->Update();
    }
};

constexpr double kFcd = 0.85 * 35000 / 1.5;  // kN/m²

TEST(ElemStress, UniformStrainOnThePlateau)
{
    Rectangle r;
    const double origin[2] = {0, 0};
    const double plane[3] = {-2.5, 0, 0};  // per mille, no curvature
    double f[3];
    ASSERT_EQ(r.e->CalcIntForces(1, origin, plane, f), 0);
    const double n = -kFcd * r.b * r.h;
    EXPECT_NEAR(f[0], n, 1e-6 * std::fabs(n));
    // The resultant acts at the centroid (0.2, 0.3).
    EXPECT_NEAR(std::fabs(f[1]), std::fabs(n) * 0.3, 1e-6 * std::fabs(n));
    EXPECT_NEAR(std::fabs(f[2]), std::fabs(n) * 0.2, 1e-6 * std::fabs(n));
}

TEST(ElemStress, LinearStrainOverTheParabola)
{
    // Strain -2 per mille at y = 0 rising to 0 at y = h: sigma = -fcd (1 - (y/h)^2).
    Rectangle r;
    const double origin[2] = {0, 0};
    const double plane[3] = {-2.0, -2.0 / Rectangle::h, 0};
    double f[3];
    ASSERT_EQ(r.e->CalcIntForces(1, origin, plane, f), 0);
    const double n = -kFcd * r.b * r.h * 2.0 / 3.0;
    const double mAboutX = kFcd * r.b * r.h * r.h / 4.0;  // |integral of sigma y dA|
    EXPECT_NEAR(f[0], n, 1e-6 * std::fabs(n));
    EXPECT_NEAR(std::fabs(f[1]), mAboutX, 1e-6 * mAboutX);
    EXPECT_NEAR(std::fabs(f[2]), std::fabs(n) * 0.2, 1e-6 * std::fabs(n));
}

TEST(ElemStress, MissingSetsGiveNoStress)
{
    Rectangle r;
    r.e->SetDesNo(9);
    const double origin[2] = {0, 0};
    const double plane[3] = {-2.5, 0, 0};
    double f[3];
    ASSERT_EQ(r.e->CalcIntForces(1, origin, plane, f), 0);
    EXPECT_DOUBLE_EQ(f[0], 0.0);
}

}  // namespace
