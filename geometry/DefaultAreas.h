// The default sub-, shear and torsion areas of a parametric rectangle or box (section type 11),
// shared by the key section and the work section so that both give one set. A section without
// webs and flanges (fewer than 6 outline points) gets one beam sub-area over its whole outline;
// a box gets its two webs and two flanges, a shear area on each and one closed torsion cell.
//
// The maker replaces whatever areas the lists held; it builds the objects only (their owner
// updates them) and never touches another section type.
#pragma once

#include <memory>
#include <vector>

#include "design/ShearArea.h"
#include "design/SubArea.h"
#include "design/TorsionArea.h"
#include "geometry/SectPoint.h"

namespace outline {

// Sub-areas of a box, in the order they are made: number, type (3 web, 2 flange) and the outline
// points that bound it. Keep in sub-area-number order: the shear and torsion areas name them.
struct DefaultSubArea {
    int no, type;
    double points[9];
};
inline constexpr DefaultSubArea kBoxSubAreas[] = {
    {1, 3, {1, 2, 14, 15, 9, 10, 11, 12, 13}},
    {2, 3, {3, 4, 5, 6, 7, 8, 16, 17, 3}},
    {3, 2, {6, 7, 8, 9, 10, 11, 15, 16, 6}},
    {4, 2, {1, 2, 3, 4, 5, 17, 18, 12, 13}},
};
// Shear areas of a box: number, direction (1 x, 2 y) and sub-area; the two webs carry y.
struct DefaultShearArea {
    int no, dir, subArea;
};
inline constexpr DefaultShearArea kBoxShearAreas[] = {{1, 2, 1}, {2, 2, 2}, {3, 1, 3}, {4, 1, 4}};

// Fills the three lists of `owner` (a CKeySection or CWorkSection) with its default areas. Each
// sub-area point entry is {point number, corner flag 0, polyLine}.
template <class Section>
void MakeDefaultAreas(Section* owner, int type, int polyLine, const CSectPointList& points,
                      std::vector<std::unique_ptr<CSubArea>>& subAreas,
                      std::vector<std::unique_ptr<CShearArea>>& shearAreas,
                      std::vector<std::unique_ptr<CTorsionArea>>& torsionAreas)
{
    if (type != 11)
        return;
    subAreas.clear();
    shearAreas.clear();
    torsionAreas.clear();
    auto subArea = [&](int no, int subType, const double* first, const double* last) {
        auto s = std::make_unique<CSubArea>(owner);
        s->SetNo(no);
        s->SetType(subType);
        s->SetLabel("");
        s->SetDefShearReinfFace1(1);
        s->SetDefShearReinfFace2(1);
        s->SetDefShearReinfFace3(1);
        s->SetDefShearReinfFace4(1);
        for (const double* p = first; p != last; ++p)
            s->AddSectPoint(polyLine, *p, 0);
        subAreas.push_back(std::move(s));
    };
    auto shearArea = [&](const DefaultShearArea& row) {
        auto s = std::make_unique<CShearArea>(owner);
        s->SetNo(row.no);
        s->SetDir(row.dir);
        s->SetSubAreaNo(row.subArea);
        shearAreas.push_back(std::move(s));
    };
    auto torsion = std::make_unique<CTorsionArea>(1, owner);
    if (points.size() < 6) {
        std::vector<double> all;
        for (const auto& p : points)
            all.push_back(p->GetNo());
        subArea(1, 0, all.data(), all.data() + all.size());
        shearArea({1, 2, 1});
        torsion->SetAreaType(0);
        torsion->SetSubArea1No(1);
    } else {
        for (const DefaultSubArea& row : kBoxSubAreas)
            subArea(row.no, row.type, row.points, row.points + 9);
        for (const DefaultShearArea& row : kBoxShearAreas)
            shearArea(row);
        // The closed cell runs web, web, bottom flange, top flange.
        torsion->SetAreaType(1);
        torsion->SetSubArea1No(1);
        torsion->SetSubArea2No(2);
        torsion->SetSubArea3No(4);
        torsion->SetSubArea4No(3);
    }
    torsionAreas.push_back(std::move(torsion));
}

}  // namespace outline
