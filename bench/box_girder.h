#pragma once
// The box girder of the work-section benchmarks: a general section (type 13) of n outline points
// with `groups` reinforcement groups of `bars` bars. Shared by the section-property and the
// drawing benchmarks so that both time the same section.
#include <memory>

#include "design/ReinfGroup.h"
#include "geometry/KeySection.h"
#include "geometry/PolyLine.h"
#include "geometry/SectPoint.h"

// A box girder 2.0 x 1.5 m with walls 0.25 m as a general section of n points: n/2 on the outer
// ring (counter-clockwise, closed on its first point), n/2 on the hole (clockwise, closed).
// `groups` groups of `bars` bars lie along the bottom flange.
inline std::unique_ptr<CKeySection> MakeBoxGirder(int n, int groups, int bars)
{
    auto ks = std::make_unique<CKeySection>(10.0, 13, "Box girder");
    ks->AddPolyLine(std::make_unique<CPolyLine>(1, 1, 1));
    int no = 0;
    // Points along the rectangle of half sizes (a, b), `count` of them, closing on the first.
    auto ring = [&](double a, double b, int count, int dir) {
        const double perimeter = 4 * (a + b);
        for (int i = 0; i < count; ++i) {
            double s = perimeter * (i == count - 1 ? 0 : i) / (count - 1);
            if (dir < 0)
                s = perimeter - s;
            double x, y;
            if (s < 2 * a)
                x = -a + s, y = -b;
            else if (s < 2 * a + 2 * b)
                x = a, y = -b + (s - 2 * a);
            else if (s < 4 * a + 2 * b)
                x = a - (s - 2 * a - 2 * b), y = b;
            else
                x = -a, y = b - (s - 4 * a - 2 * b);
            ks->AddSectPoint(std::make_unique<CSectPoint>(++no, 1, x, y), 1);
        }
    };
    ring(1.0, 0.75, n / 2, 1);
    ring(0.75, 0.5, n - n / 2, -1);
    for (int g = 0; g < groups; ++g) {
        auto group = std::make_unique<CReinfGroup>();
        group->SetNo(g + 1);
        for (int b = 0; b < bars; ++b)
            group->GetReinfList()->push_back(std::make_unique<CReinf>(-0.9 + 0.09 * b, -0.7 + 0.01 * g, 16.0, 1.0));
        ks->AddReinfGroup(std::move(group));
    }
    return ks;
}

// The same girder ready for design: every group of reinforcement type `typeNo` with material and
// design sets 1 (the strain-plane and internal-force benchmarks).
inline std::unique_ptr<CKeySection> MakeDesignBoxGirder(int n, int groups, int bars, int typeNo)
{
    auto ks = MakeBoxGirder(n, groups, bars);
    for (auto& group : *ks->GetReinfGroupList()) {
        group->SetReinfTypeNo(typeNo);
        group->SetReinfMatParNo(1);
        group->SetReinfDesParNo(1);
    }
    return ks;
}
