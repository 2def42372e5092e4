#pragma once
// The bridge grillage shared by the static-solution and band-solver benchmarks: 8 girders by 150
// stations (1,200 nodes), girders along X every 2 m and cross beams every 2.5 m (2,242 beam
// elements, three design sections each), both end stations held in all six directions, and a given
// number of load cases (a wheel load and a uniform load on different elements in every case). The
// buckling and eigenvalue benchmarks use the same deck through GrillageSetup: their analysis type,
// model 0's mode count, and the axial forces or masses they put on the elements.
#include <functional>
#include <memory>
#include <utility>
#include <vector>

#include "model/DesignSection.h"
#include "model/Element.h"
#include "analysis/Frame.h"
#include "geometry/KeySection.h"
#include "model/Load.h"
#include "model/Loadcase.h"
#include "model/Model.h"
#include "model/Node.h"
#include "model/Structure.h"

namespace bench {

constexpr int kGirders = 8;
constexpr int kStations = 150;

struct GrillageFrame {
    std::unique_ptr<CStructure> structure = std::make_unique<CStructure>(2);
    std::unique_ptr<CKeySection> girder = std::make_unique<CKeySection>(1.0, 1, "girder");
    std::unique_ptr<CKeySection> cross = std::make_unique<CKeySection>(1.0, 1, "cross");
    std::unique_ptr<CFrame> frame;
};

inline void SetSection(CKeySection* ks, double A, double IL, double IM, double IN) {
    ks->SetSectionArea(A);
    ks->SetMomInertL(IL);
    ks->SetMomInertM(IM);
    ks->SetMomInertN(IN);
    ks->SetYoungsModulus(35000.0);
    ks->SetPoisson(0.2);
}

// What a benchmark puts on the grillage beyond its geometry and sections.
struct GrillageSetup {
    int loadcases = 0;
    int anType = AN_STATIC;
    bool designSections = true;  // three per element, at 0, 0.5 and 1
    // Set: model 0 ("All") is there before the frame is built, and this sets it up.
    std::function<void(CModel&)> model0;
    // Set: called for every new element (after its design sections), girder or cross beam.
    std::function<void(CElement&, bool girder)> element;
};

inline std::unique_ptr<GrillageFrame> BuildFrame(const GrillageSetup& setup) {
    auto g = std::make_unique<GrillageFrame>();
    SetSection(g->girder.get(), 0.8, 0.35, 0.05, 0.9);
    SetSection(g->cross.get(), 0.3, 0.02, 0.01, 0.1);
    if (setup.model0) {
        if (!g->structure->GetModelPtr(0))
            g->structure->AddModel(std::make_unique<CModel>(0, "All", static_cast<const CElementList*>(nullptr)), 0);
        setup.model0(*g->structure->GetModelPtr(0));
    }
    g->frame = std::make_unique<CFrame>(g->structure.get(), nullptr);
    CFrame& f = *g->frame;
    f.SetBatch(1);
    f.SetAnType(setup.anType);
    for (int st = 0; st < kStations; ++st)
        for (int gi = 0; gi < kGirders; ++gi) {
            auto n = std::make_unique<CNode>(st * kGirders + gi + 1, 2.0 * st, 2.5 * gi, 0.0);
            if (st == 0 || st == kStations - 1)
                for (int d = 0; d < 6; ++d) n->SetFix(d, 1);
            f.GetNodeList()->push_back(std::move(n));
        }
    std::vector<std::pair<CElement*, CKeySection*>> sections;
    int no = 1;
    auto beam = [&](int n1, int n2, CKeySection* ks) {
        auto e = std::make_unique<CElement>(no++);
        e->SetNodeNo1(n1);
        e->SetNodeNo2(n2);
        if (setup.designSections)
            for (double x : {0.0, 0.5, 1.0}) e->AddDesignSection(std::make_unique<CDesignSection>(x));
        if (setup.element) setup.element(*e, ks == g->girder.get());
        sections.push_back({e.get(), ks});
        f.GetElementList()->push_back(std::move(e));
    };
    for (int st = 0; st < kStations; ++st)
        for (int gi = 0; gi < kGirders; ++gi) {
            const int node = st * kGirders + gi + 1;
            if (st + 1 < kStations) beam(node, node + kGirders, g->girder.get());
            if (gi + 1 < kGirders) beam(node, node + 1, g->cross.get());
        }
    const int elements = no - 1;
    for (int l = 1; l <= setup.loadcases; ++l) {
        auto lc = std::make_unique<CLoadcase>(l, "lc", 1);
        // A wheel load and a uniform load somewhere on the deck, different in every case.
        lc->AddLoad(std::make_unique<CLoad>(l, 1 + (37 * l) % elements, 4, 3, -100.0, 1.0, 0, 0));
        lc->AddLoad(std::make_unique<CLoad>(l, 1 + (101 * l) % elements, 3, 3, -10.0, 0, 0, 0));
        f.GetLoadcaseList()->push_back(std::move(lc));
    }
    f.UpdatePointers();
    for (auto& [e, ks] : sections) e->SetSectionPtr(ks);
    return g;
}

inline std::unique_ptr<GrillageFrame> BuildFrame(int loadcases) {
    GrillageSetup setup;
    setup.loadcases = loadcases;
    return BuildFrame(setup);
}

}  // namespace bench
