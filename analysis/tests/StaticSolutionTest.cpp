// The static solution of a calculation frame: numbering, supports, assembly, solution, stored
// displacements, reactions, sums and section forces, against closed forms of beam theory, with the
// rigid links of slave nodes, the pivot warnings and the run statistics.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <bit>
#include <cmath>
#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "analysis/Frame.h"
#include "geometry/KeySection.h"
#include "model/DesignSection.h"
#include "model/Displace.h"
#include "model/DynLoad.h"
#include "model/Element.h"
#include "model/Load.h"
#include "model/Loadcase.h"
#include "model/MemResBase.h"
#include "model/ModeRes.h"
#include "model/Node.h"
#include "model/Structure.h"
#include "platform/Format.h"
#include "platform/MessageBox.h"
#include "platform/TextFile.h"
#include "tests/support/DenseOracle.h"
#include "tests/support/ScratchDocument.h"

namespace fs = std::filesystem;

namespace {

using Fix = std::array<int, 6>;
const Fix kFree = {0, 0, 0, 0, 0, 0};
const Fix kHeld = {1, 1, 1, 1, 1, 1};

class StaticSolutionTest : public ::testing::Test {
protected:
    void SetUp() override {
        oldHandler = vx::SetMessageBoxHandler([](const std::string&, const std::string&, unsigned) { return vx::IDOK; });
        s = std::make_unique<CStructure>(2);
        ASSERT_EQ(s->OpenErrFile(1), 1);
        f = std::make_unique<CFrame>(s.get(), nullptr);
        f->SetBatch(1);
    }
    void TearDown() override {
        f.reset();
        s.reset();
        vx::SetMessageBoxHandler(oldHandler);
    }
    std::string ErrFile() const { return m_doc.ErrFile(); }
    static size_t Count(const std::string& text, const std::string& what) {
        size_t n = 0;
        for (size_t at = text.find(what); at != std::string::npos; at = text.find(what, at + 1)) ++n;
        return n;
    }

    // A section made by hand: the element reads its stored values (E in MPa).
    CKeySection* Section(double A, double I, double E, double nu = 0.2, double J = -1.0) {
        sections.push_back(std::make_unique<CKeySection>(1.0, 1, "hand"));
        CKeySection* ks = sections.back().get();
        ks->SetSectionArea(A);
        ks->SetMomInertL(I);
        ks->SetMomInertN(I);
        ks->SetMomInertM(J < 0.0 ? I : J);
        ks->SetYoungsModulus(E);
        ks->SetPoisson(nu);
        return ks;
    }
    // A translational spring section: stiffnesses along the element's local L, M, N (kN/m).
    CKeySection* Spring(double kl, double km, double kn) {
        sections.push_back(std::make_unique<CKeySection>(1.0, 20, "spring"));
        CKeySection* ks = sections.back().get();
        ks->SetMomInertL(kl);
        ks->SetMomInertM(km);
        ks->SetMomInertN(kn);
        return ks;
    }
    CNode* Node(int no, double x, double y, double z, const Fix& fix = kFree) {
        f->GetNodeList()->push_back(std::make_unique<CNode>(no, x, y, z));
        CNode* n = f->GetNodeList()->back().get();
        for (int d = 0; d < 6; ++d) n->SetFix(d, fix[d]);
        return n;
    }
    // Every code of a slave node is its master's negated number.
    CNode* Slave(int no, double x, double y, double z, int master) {
        return Node(no, x, y, z, Fix{-master, -master, -master, -master, -master, -master});
    }
    CElement* Beam(int no, int n1, int n2, CKeySection* ks, std::vector<double> design = {}) {
        f->GetElementList()->push_back(std::make_unique<CElement>(no));
        CElement* e = f->GetElementList()->back().get();
        e->SetNodeNo1(n1);
        e->SetNodeNo2(n2);
        pendingSections.push_back({e, ks});
        for (double x : design) e->AddDesignSection(std::make_unique<CDesignSection>(x));
        return e;
    }
    CLoadcase* Loadcase(int no) {
        f->GetLoadcaseList()->push_back(std::make_unique<CLoadcase>(no, "lc", 1));
        return f->GetLoadcaseList()->back().get();
    }
    static void Load(CLoadcase* lc, int elem, int type, int dir, double v1, double v2 = 0, double v3 = 0,
                     double v4 = 0) {
        lc->AddLoad(std::make_unique<CLoad>(lc->GetLoadcaseNo(), elem, type, dir, v1, v2, v3, v4));
    }
    // Links the frame's copies as the frame does, then gives each element its hand section.
    void Link() {
        f->UpdatePointers();
        for (auto& [e, ks] : pendingSections) e->SetSectionPtr(ks);
    }
    int Run() {
        Link();
        return f->RunSystemAnalysis(nullptr);
    }
    std::array<double, 6> U(int node, int lc) {
        CDisplace d;
        EXPECT_EQ(s->GetMemResBasePtr()->NodeDisplaceInBase(0, 0, 0, node, 1, lc, &d), 1) << "node " << node;
        return {d.GetUx(), d.GetUy(), d.GetUz(), d.GetRotx(), d.GetRoty(), d.GetRotz()};
    }
    bool HasU(int node, int lc) {
        CDisplace d;
        return s->GetMemResBasePtr()->NodeDisplaceInBase(0, 0, 0, node, 1, lc, &d) == 1;
    }
    std::array<double, 6> Forces(int elem, double xl, int lc) {
        std::array<double, 6> out{};
        int ls = 0, lt = 0;
        EXPECT_EQ(s->GetMemResBasePtr()->SectionForceInBase(0, 0, 0, elem, xl, 1, lc, ls, lt, out.data()), 1);
        return out;
    }
    std::array<double, 6> Reaction(int node, int lc) {
        std::array<double, 6> out{};
        EXPECT_EQ(s->GetMemResBasePtr()->NodeReactionInBase(0, 0, 0, node, 1, lc, out.data()), 1);
        return out;
    }

    ScratchDocument m_doc{"vexa_static"};
    vx::MessageBoxHandler oldHandler;
    std::unique_ptr<CStructure> s;
    std::unique_ptr<CFrame> f;
    std::vector<std::unique_ptr<CKeySection>> sections;
    std::vector<std::pair<CElement*, CKeySection*>> pendingSections;
};

// Cantilever L = 2 along +X, node 1 held, 10 kN at the tip in +Z: PL^3/3EI and -PL^2/2EI.
TEST_F(StaticSolutionTest, CantileverMatchesBeamTheoryWithStatisticsSumsAndSectionForces) {
    CKeySection* ks = Section(1.0, 0.01, 30000.0);
    Node(1, 0, 0, 0, kHeld);
    Node(2, 2, 0, 0);
    Beam(1, 1, 2, ks, {0.0, 0.5});
    Load(Loadcase(1), 1, 4, 3, 10.0, 2.0);
    ASSERT_EQ(Run(), 1) << ErrFile();

    const double EI = 30000.0e3 * 0.01;
    const auto tip = U(2, 1);
    EXPECT_NEAR(tip[2], 10.0 * 8.0 / (3 * EI), 1e-12);
    EXPECT_NEAR(tip[4], -10.0 * 4.0 / (2 * EI), 1e-12);
    EXPECT_NEAR(tip[2], 8.889e-5, 5e-9);
    EXPECT_NEAR(tip[4], -6.667e-5, 5e-9);
    for (int d : {0, 1, 3, 5}) EXPECT_NEAR(tip[d], 0.0, 1e-15);
    for (double v : U(1, 1)) EXPECT_NEAR(v, 0.0, 1e-18);

    int stats[10];
    f->GetLastRunStatistics(stats);
    EXPECT_EQ(vx::Format("%-17s %5i \r\n%-17s %5i\r\n%-17s %5i\r\n%-17s %5i\r\n%-17s %5i\r\n", "Eqation count:",
                         stats[0], "Band width:", stats[1], "Block count:", stats[2], "Block size:", stats[3],
                         "Loadcase count:", stats[4]),
              "Eqation count:       12 \r\nBand width:          12\r\nBlock count:          1\r\n"
              "Block size:          12\r\nLoadcase count:       1\r\n");
    int stored[5];
    s->GetRunStatistics(stored);
    for (int i = 0; i < 5; ++i) EXPECT_EQ(stored[i], stats[i]);

    ASSERT_EQ(f->CalcReactionForces(), 1);
    CLoadcase* lc = f->GetLoadcasePtr(1);
    double app[6], rea[6];
    lc->GetSumAppForces(app);
    lc->GetSumReaForces(rea);
    EXPECT_NEAR(app[2], 10.0, 1e-12);
    // Sums are per DOF kind, moments not taken about a point: the forces cancel.
    for (int d = 0; d < 3; ++d) EXPECT_NEAR(app[d] + rea[d], 0.0, 1e-9) << "dof " << d;
    EXPECT_NEAR(rea[4], 20.0, 1e-9);
    // The reaction is the support spring's force, 1e20 times the displacement.
    const auto R = Reaction(1, 1);
    EXPECT_NEAR(R[2], 10.0, 1e-9);
    EXPECT_NEAR(R[4], -20.0, 1e-9);

    ASSERT_EQ(f->CalcSectionForces(), 1);
    const auto at0 = Forces(1, 0.0, 1), atHalf = Forces(1, 0.5, 1);
    EXPECT_NEAR(at0[2], 10.0, 1e-9);
    EXPECT_NEAR(atHalf[2], 10.0, 1e-9);
    EXPECT_NEAR(at0[3], 20.0, 1e-9);
    EXPECT_NEAR(atHalf[3], 10.0, 1e-9);
    for (int i : {0, 1, 4, 5}) EXPECT_NEAR(at0[i], 0.0, 1e-9);
    // The node list is back in node-number order and nothing was warned.
    EXPECT_EQ(f->GetNodeList()->front()->GetNo(), 1);
    EXPECT_EQ(ErrFile(), "");
}


// Fixed-base portal, axially rigid: sway H h^3 (2 + 3k) / (12 E Ic (1 + 6k)), k = Ib h / (Ic L).
TEST_F(StaticSolutionTest, PortalFrameSwayMatchesTheClosedForm) {
    const double h = 4.0, L = 6.0, E = 30000.0, Ic = 0.02, Ib = 0.05, H = 25.0;
    CKeySection* column = Section(1e6, Ic, E);
    CKeySection* beam = Section(1e6, Ib, E);
    Node(1, 0, 0, 0, kHeld);
    Node(2, 0, 0, h);
    Node(3, L, 0, h);
    Node(4, L, 0, 0, kHeld);
    Beam(1, 1, 2, column);
    Beam(2, 2, 3, beam);
    Beam(3, 4, 3, column);
    Load(Loadcase(1), 1, 4, 1, H, h);  // at the top of the left column, along +X
    ASSERT_EQ(Run(), 1) << ErrFile();
    const double k = Ib * h / (Ic * L);
    const double sway = H * h * h * h * (2 + 3 * k) / (12 * E * 1e3 * Ic * (1 + 6 * k));
    EXPECT_NEAR(U(2, 1)[0] / sway, 1.0, 1e-6);
    EXPECT_NEAR(U(3, 1)[0] / sway, 1.0, 1e-6);
}

// Fixed-fixed beam of two elements with a moment hinge at midspan under q = 9 kN/m over L = 10 m:
// each half is a cantilever, reactions qL/2 = 45 and end moments q (L/2)^2 / 2 = 112.5.
TEST_F(StaticSolutionTest, HingedFixedBeamCarriesItsHalvesAsCantilevers) {
    CKeySection* ks = Section(1.0, 0.01, 30000.0);
    Node(1, 0, 0, 0, kHeld);
    Node(2, 5, 0, 0);
    Node(3, 10, 0, 0, kHeld);
    Beam(1, 1, 2, ks, {0.0, 1.0});
    CElement* right = Beam(2, 2, 3, ks, {0.0, 1.0});
    // Both bending rotations released at the start of the right element.
    right->SetJoint1(111.0);
    CLoadcase* lc = Loadcase(1);
    Load(lc, 1, 3, 3, -9.0);
    Load(lc, 2, 3, 3, -9.0);
    ASSERT_EQ(Run(), 1) << ErrFile();
    ASSERT_EQ(f->CalcReactionForces(), 1);
    const auto r1 = Reaction(1, 1), r3 = Reaction(3, 1);
    EXPECT_NEAR(r1[2], -45.0, 1e-6);
    EXPECT_NEAR(r3[2], -45.0, 1e-6);
    EXPECT_NEAR(std::fabs(r1[4]), 112.5, 1e-6);
    EXPECT_NEAR(r1[4], -r3[4], 1e-6);
    ASSERT_EQ(f->CalcSectionForces(), 1);
    // The hinge carries no moment; the ends carry 112.5 of the same sign (hogging). Span loads are
    // taken 0.1 mm beyond the section, so the sections at x/L 1 carry 45 kN x 0.1 mm more.
    const auto m1 = Forces(1, 0.0, 1), mh = Forces(1, 1.0, 1), m3 = Forces(2, 1.0, 1);
    const double shift = 45.0 * 1e-4;
    EXPECT_NEAR(std::fabs(m1[3]), 112.5, 1e-6);
    EXPECT_NEAR(std::fabs(mh[3]), shift, 1e-6);
    EXPECT_NEAR(std::fabs(m3[3]), 112.5 + shift, 1e-6);
    EXPECT_NEAR(m3[3] * m1[3], std::fabs(m3[3] * m1[3]), 1e-9);
}

// A small grillage carrying every static load type but tendons and wind (self-weight, temperature,
// uniform, point force and moment, torsion, straight cable, trapezoidal, partial, shrinkage):
// equilibrium of every load case, superposition of two load cases into a third, and the x/L 0 and
// x/L 1 section forces against the end forces.
TEST_F(StaticSolutionTest, GrillageKeepsEquilibriumAndSuperposes) {
    CKeySection* ks = Section(0.8, 0.05, 35000.0, 0.2, 0.03);
    const Fix pin = {1, 1, 1, 0, 0, 0};
    int no = 1;
    for (int i = 0; i < 3; ++i)
        for (int j = 0; j < 3; ++j) Node(no++, 6.0 * i, 5.0 * j, 0.0, (i == 1 && j == 1) ? kFree : pin);
    // Beams along X and along Y through the grid.
    int e = 1;
    for (int j = 0; j < 3; ++j)
        for (int i = 0; i < 2; ++i) Beam(e++, 1 + 3 * i + j, 4 + 3 * i + j, ks, {0.0, 0.5, 1.0});
    for (int i = 0; i < 3; ++i)
        for (int j = 0; j < 2; ++j) Beam(e++, 1 + 3 * i + j, 2 + 3 * i + j, ks, {0.0, 0.5, 1.0});
    CLoadcase* a = Loadcase(1);
    CLoadcase* b = Loadcase(2);
    CLoadcase* ab = Loadcase(3);
    struct L {
        int elem, type, dir;
        double v1, v2, v3, v4;
    };
    const std::vector<L> la = {{1, 3, 3, -12, 0, 0, 0}, {8, 4, 3, -50, 2.0, 0, 0}, {3, 5, 4, 30, 1.5, 0, 0}};
    // Self-balanced loads too: temperature with a gradient, shrinkage, a straight cable; none of
    // them changes the sums, each bends or stretches the restrained grid.
    const std::vector<L> lb = {{4, 8, 6, 4, 1, 5, 1},  {10, 9, 6, 10, 0, 1, 2},    {2, 1, 3, -25, 0, 0, 0},
                               {11, 6, 5, 5, 0, 0, 2}, {5, 2, 1, 10, 5, 0, 0},     {6, 12, 1, -0.3, 0, 0, 0},
                               {9, 7, 5, 800, 0.1, 0.05, 0}};
    for (const auto& l : la) {
        Load(a, l.elem, l.type, l.dir, l.v1, l.v2, l.v3, l.v4);
        Load(ab, l.elem, l.type, l.dir, l.v1, l.v2, l.v3, l.v4);
    }
    for (const auto& l : lb) {
        Load(b, l.elem, l.type, l.dir, l.v1, l.v2, l.v3, l.v4);
        Load(ab, l.elem, l.type, l.dir, l.v1, l.v2, l.v3, l.v4);
    }
    ASSERT_EQ(Run(), 1) << ErrFile();
    ASSERT_EQ(f->CalcReactionForces(), 1);
    for (int lcNo = 1; lcNo <= 3; ++lcNo) {
        SCOPED_TRACE("load case " + std::to_string(lcNo));
        double app[6], rea[6];
        f->GetLoadcasePtr(lcNo)->GetSumAppForces(app);
        f->GetLoadcasePtr(lcNo)->GetSumReaForces(rea);
        EXPECT_GT(std::fabs(app[2]), 1.0);
        const double scale = std::fabs(app[2]);
        for (int d = 0; d < 3; ++d) EXPECT_NEAR((app[d] + rea[d]) / scale, 0.0, 1e-9) << "dof " << d;
    }
    double largest = 0.0;
    for (int n = 1; n <= 9; ++n)
        for (double v : U(n, 3)) largest = std::fmax(largest, std::fabs(v));
    ASSERT_GT(largest, 0.0);
    for (int n = 1; n <= 9; ++n) {
        const auto ua = U(n, 1), ub = U(n, 2), uab = U(n, 3);
        for (int d = 0; d < 6; ++d) EXPECT_NEAR(uab[d], ua[d] + ub[d], 1e-12 * largest) << n << " " << d;
    }
    ASSERT_EQ(f->CalcSectionForces(), 1);
    // At x/L 0 the section forces are the negated node-1 end forces (loads included) on every
    // element without span loads in the case; loaded ones add their loads over the first 0.1 mm.
    const std::vector<int> loaded = {1, 2, 3, 4, 8, 10, 11};
    for (int elem = 1; elem <= 12; ++elem) {
        const bool isLoaded = std::count(loaded.begin(), loaded.end(), elem) > 0;
        CElement* el = f->GetElementPtr(elem);
        double u[12], P[6];
        for (int k = 0; k < 2; ++k) {
            const auto uk = U(k == 0 ? el->GetNodeNo1() : el->GetNodeNo2(), 3);
            for (int d = 0; d < 6; ++d) u[6 * k + d] = uk[d];
        }
        el->CalcEndForces(s.get(), 1, f->GetLoadcasePtr(3), 0, u, P);
        const auto s0 = Forces(elem, 0.0, 3);
        for (int d = 0; d < 6; ++d) EXPECT_NEAR(s0[d], -P[d], isLoaded ? 5e-3 : 1e-9) << elem << " " << d;
    }
}

// Slave nodes follow their final master rigidly, whatever the chain and the list order.
TEST_F(StaticSolutionTest, SlaveNodesFollowTheirFinalMaster) {
    struct Row {
        const char* name;
        std::vector<int> order;  // node numbers in list order; 5 slaves to 4 (direct) or via 6
        bool chain;
    } rows[] = {
        {"direct", {1, 2, 3, 4, 5}, false},
        {"direct, slave first", {5, 4, 3, 2, 1}, false},
        {"chain 5 -> 6 -> 4", {1, 2, 3, 4, 5, 6}, true},
        {"chain, slaves first", {5, 6, 1, 2, 3, 4}, true},
        {"chain, slave between", {6, 1, 2, 5, 3, 4}, true},
    };
    std::array<double, 6> reference{};
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        f = std::make_unique<CFrame>(s.get(), nullptr);
        f->SetBatch(1);
        pendingSections.clear();
        s->GetMemResBasePtr()->DeleteAllResults();
        CKeySection* ks = Section(1.0, 0.01, 30000.0);
        for (int no : row.order) {
            switch (no) {
                case 1: Node(1, 0, 0, 0, kHeld); break;
                case 2: Node(2, 3, 0, 0); break;
                case 3: Node(3, 3, 3, 0); break;
                case 4: Node(4, 0, 3, 1); break;
                case 5: Slave(5, 2, 3, 1, row.chain ? 6 : 4); break;
                case 6: Slave(6, 1, 4, 2, 4); break;
            }
        }
        Beam(1, 1, 2, ks);
        Beam(2, 2, 3, ks);
        Beam(3, 3, 4, ks);
        Beam(4, 5, 2, ks);  // reaches the slave: its stiffness acts on the master through the link
        CLoadcase* lc = Loadcase(1);
        Load(lc, 2, 4, 3, 10.0, 1.0);
        Load(lc, 4, 4, 2, 5.0, 0.5);
        ASSERT_EQ(Run(), 1) << ErrFile();
        const auto m = U(4, 1), sl = U(5, 1);
        // Offset of the slave from node 4: dX 2, dY dZ 0.
        EXPECT_NEAR(sl[0], m[0], 1e-15);
        EXPECT_NEAR(sl[1], m[1] + 2 * m[5], 1e-15);
        EXPECT_NEAR(sl[2], m[2] - 2 * m[4], 1e-15);
        for (int d = 3; d < 6; ++d) EXPECT_NEAR(sl[d], m[d], 1e-15);
        if (&row == &rows[0]) reference = sl;
        for (int d = 0; d < 6; ++d) EXPECT_NEAR(sl[d], reference[d], 1e-12 * std::fabs(reference[2]) + 1e-18);
        int stats[10];
        f->GetLastRunStatistics(stats);
        EXPECT_EQ(stats[0], 24);  // the slaves solve no equations of their own
    }
}

TEST_F(StaticSolutionTest, SlaveCycleAndUnreachedNodesAreRefused) {
    CKeySection* ks = Section(1.0, 0.01, 30000.0);
    Node(1, 0, 0, 0, kHeld);
    Node(2, 3, 0, 0);
    Slave(3, 3, 1, 0, 4);
    Slave(4, 3, 2, 0, 3);
    Beam(1, 1, 2, ks);
    Beam(2, 2, 3, ks);
    Load(Loadcase(1), 1, 4, 3, 10.0, 1.0);
    std::string errors;
    EXPECT_EQ(Run(), 0);
    EXPECT_FALSE(HasU(2, 1));
    EXPECT_NE(ErrFile().find("Element no. 2 , node no. 3 , has no equations."), std::string::npos) << ErrFile();
    EXPECT_EQ(f->IsModelComplete(&errors, nullptr), 0);
    EXPECT_NE(errors.find("Node no. 4 , master node no. 3 , closes a chain of slaves.\r\n"), std::string::npos)
        << errors;
    // An element that reaches an inactive node is refused by the check, naming both.
    f->GetNodePtr(2)->SetState(0);
    EXPECT_EQ(f->IsModelComplete(&errors, nullptr), 0);
    EXPECT_NE(errors.find("Element no. 1 , node no. 2 , has no equations.\r\n"), std::string::npos) << errors;
}

// An inactive node anywhere in the list leaves the results of the others unchanged.
TEST_F(StaticSolutionTest, InactiveNodesChangeNothing) {
    std::array<double, 6> reference{};
    for (int where = -1; where < 4; ++where) {
        SCOPED_TRACE("inactive node at " + std::to_string(where));
        f = std::make_unique<CFrame>(s.get(), nullptr);
        f->SetBatch(1);
        pendingSections.clear();
        s->GetMemResBasePtr()->DeleteAllResults();
        CKeySection* ks = Section(1.0, 0.01, 30000.0);
        auto inactive = [&](int at) {
            if (at == where) Node(9, 7, 7, 7)->SetState(0);
        };
        inactive(0);
        Node(1, 0, 0, 0, kHeld);
        inactive(1);
        Node(2, 3, 0, 0);
        inactive(2);
        Node(3, 3, 3, 0, kHeld);
        inactive(3);
        Beam(1, 1, 2, ks);
        Beam(2, 2, 3, ks);
        Load(Loadcase(1), 1, 4, 3, 10.0, 2.0);
        ASSERT_EQ(Run(), 1) << ErrFile();
        const auto u = U(2, 1);
        if (where < 0) reference = u;
        for (int d = 0; d < 6; ++d) EXPECT_NEAR(u[d], reference[d], 1e-15);
        EXPECT_FALSE(HasU(9, 1));
    }
}

// A negative or singular stiffness is a mechanism: the run fails with nothing stored, and its error
// names the node and the degree of freedom of each pivot (at most five, the rest counted).
TEST_F(StaticSolutionTest, NegativeAndSingularStiffnessFailsTheRunByNodeAndDegreeOfFreedom) {
    for (int springs : {1, 7}) {
        SCOPED_TRACE(std::to_string(springs) + " negative springs");
        f = std::make_unique<CFrame>(s.get(), nullptr);
        f->SetBatch(1);
        pendingSections.clear();
        s->GetMemResBasePtr()->DeleteAllResults();
        s->OpenErrFile(1);
        CKeySection* ks = Section(1.0, 0.01, 30000.0);
        CKeySection* negative = Spring(-1000.0, -1000.0, -1000.0);
        Node(1, 0, 0, 0, kHeld);
        Node(2, 3, 0, 0);
        Beam(1, 1, 2, ks);
        const Fix zFree = {1, 1, 0, 1, 1, 1};
        for (int k = 0; k < springs; ++k) {
            Node(10 + k, 10.0 + k, 0, 0, zFree);
            Beam(10 + k, 10 + k, 1, negative);
        }
        Load(Loadcase(1), 1, 4, 3, 10.0, 2.0);
        EXPECT_EQ(Run(), 0);
        const std::string err = f->GetRunErrors();
        EXPECT_EQ(err.rfind("The structure is a mechanism: the static solution has no results (load cases 1).\r\n", 0),
                  0u)
            << err;
        EXPECT_EQ(Count(err, "has a negative stiffness"), static_cast<size_t>(std::min(springs, 5))) << err;
        EXPECT_NE(err.find("Node no. 10, Uz (translation Z) has a negative stiffness (pivot -1.000e+03 of its diagonal "
                           "-1.000e+03)."),
                  std::string::npos)
            << err;
        if (springs == 7) {
            EXPECT_NE(err.find("... and 2 more degrees of freedom.\r\n"), std::string::npos) << err;
        }
        EXPECT_FALSE(HasU(2, 1));
    }
    // A spring along the diagonal of the XY plane alone: its 2 x 2 block is singular.
    f = std::make_unique<CFrame>(s.get(), nullptr);
    f->SetBatch(1);
    pendingSections.clear();
    s->GetMemResBasePtr()->DeleteAllResults();
    s->OpenErrFile(1);
    CKeySection* ks = Section(1.0, 0.01, 30000.0);
    Node(1, 0, 0, 0, kHeld);
    Node(2, 3, 0, 0);
    Beam(1, 1, 2, ks);
    Node(20, 10, 0, 0, Fix{0, 0, 1, 1, 1, 1});
    Node(21, 11, 1, 0, kHeld);
    Beam(20, 20, 21, Spring(0.0, 1000.0, 0.0));
    Load(Loadcase(1), 1, 4, 3, 10.0, 2.0);
    EXPECT_EQ(Run(), 0);
    EXPECT_NE(f->GetRunErrors().find("Node no. 20, Uy (translation Y) has no stiffness"), std::string::npos)
        << f->GetRunErrors();
    EXPECT_FALSE(HasU(2, 1));
    EXPECT_FALSE(HasU(20, 1));
}

// Refusals: incomplete input, no node, no load case that is not external, no degree of freedom.
TEST_F(StaticSolutionTest, RunsWithoutASystemAreRefusedWithTheirMessage) {
    EXPECT_EQ(f->RunSystemAnalysis(nullptr), 0);
    EXPECT_EQ(ErrFile(), "ErrorFrame input data are incomplete!\r\n");
    s->OpenErrFile(1);
    CKeySection* ks = Section(1.0, 0.01, 30000.0);
    Node(1, 0, 0, 0, kHeld);
    Node(2, 2, 0, 0);
    Beam(1, 1, 2, ks);
    CLoadcase* ext = Loadcase(5);
    ext->SetExternal(1);
    Load(ext, 1, 4, 3, 10.0, 2.0);
    EXPECT_EQ(Run(), 0);
    EXPECT_FALSE(HasU(2, 5));
    EXPECT_EQ(ErrFile(), "ErrorFrame input data are incomplete!\r\n");
    // An external load case before two ordinary ones: the ordinary ones are solved.
    Load(Loadcase(6), 1, 4, 3, 10.0, 2.0);
    Load(Loadcase(7), 1, 4, 3, 20.0, 2.0);
    ASSERT_EQ(Run(), 1) << ErrFile();
    EXPECT_NEAR(U(2, 7)[2], 2 * U(2, 6)[2], 1e-18);
    EXPECT_FALSE(HasU(2, 5));
}

// A load whose fixed-end forces cannot be evaluated fails the run with its load case, element and
// type named, and nothing stored; a node that no element reaches is held and stays at rest.
TEST_F(StaticSolutionTest, UnevaluatedLoadsFailTheRunAndUnreachedNodesStayAtRest) {
    CKeySection* ks = Section(1.0, 0.01, 30000.0);
    Node(1, 0, 0, 0, kHeld);
    Node(2, 2, 0, 0);
    Node(3, 9, 9, 9);
    Beam(1, 1, 2, ks);
    CLoadcase* lc = Loadcase(1);
    Load(lc, 1, 4, 3, 10.0, 2.0);
    Load(lc, 1, 99, 3, 10.0);
    EXPECT_EQ(Run(), 0);
    EXPECT_EQ(ErrFile(), "ErrorLoad case 1 , element no. 1 , load type 99 : fixed-end forces cannot be evaluated.");
    EXPECT_FALSE(HasU(2, 1));
    lc->GetLoadList()->pop_back();
    s->OpenErrFile(1);
    ASSERT_EQ(Run(), 1) << ErrFile();
    for (double v : U(3, 1)) EXPECT_EQ(v, 0.0);
    EXPECT_GT(U(2, 1)[2], 0.0);
    EXPECT_EQ(ErrFile(), "");
}

// A traffic run stores its displacements, reactions and section forces in the frame's traffic store,
// which the frame makes and owns; the structure's store stays empty.
TEST_F(StaticSolutionTest, TrafficRunsFillTheTrafficStore) {
    f->SetAnType(AN_TRAFFIC);
    CKeySection* ks = Section(1.0, 0.01, 30000.0);
    Node(1, 0, 0, 0, kHeld);
    Node(2, 2, 0, 0);
    Beam(1, 1, 2, ks, {0.5});
    Load(Loadcase(1), 1, 4, 3, 10.0, 2.0);
    ASSERT_EQ(Run(), 1) << ErrFile();
    CMemResBase* traffic = f->GetTrafResBasePtr();
    ASSERT_NE(traffic, nullptr);
    ASSERT_EQ(f->CalcReactionForces(), 1);
    ASSERT_EQ(f->CalcSectionForces(), 1);
    CDisplace d;
    ASSERT_EQ(traffic->NodeDisplaceInBase(0, 0, 0, 2, 1, 1, &d), 1);
    EXPECT_NEAR(d.GetUz(), 8.0 * 10.0 / (3 * 3e5), 1e-12);
    double R[6];
    EXPECT_EQ(traffic->NodeReactionInBase(0, 0, 0, 1, 1, 1, R), 1);
    int ls = 0, lt = 0;
    double forces[6];
    ASSERT_EQ(traffic->SectionForceInBase(0, 0, 0, 1, 0.5, 1, 1, ls, lt, forces), 1);
    EXPECT_NEAR(forces[3], 10.0, 1e-9);
    EXPECT_FALSE(HasU(2, 1));
}

// Codes above 1 hold their degree of freedom in the stiffness as in the reactions.
TEST_F(StaticSolutionTest, FixityCodesAboveOneHoldTheirDegreeOfFreedom) {
    CKeySection* ks = Section(1.0, 0.01, 30000.0);
    Node(1, 0, 0, 0, Fix{2, 2, 2, 2, 2, 2});
    Node(2, 2, 0, 0);
    Beam(1, 1, 2, ks, {0.0});
    Load(Loadcase(1), 1, 4, 3, 10.0, 2.0);
    ASSERT_EQ(Run(), 1) << ErrFile();
    EXPECT_NEAR(U(2, 1)[2], 8.0 * 10.0 / (3 * 3e5), 1e-12);
    ASSERT_EQ(f->CalcReactionForces(), 1);
    EXPECT_NEAR(Reaction(1, 1)[2], 10.0, 1e-9);
}

// Creep: ordinary loads carry nothing, the sections get no span loads and the load cases keep their
// reaction sums; an element without design sections gets no section forces in any type.
TEST_F(StaticSolutionTest, CreepAddsNoSpanLoadsAndSetsNoSums) {
    for (int type : {AN_STATIC, AN_CREEP}) {
        SCOPED_TRACE("analysis type " + std::to_string(type));
        f = std::make_unique<CFrame>(s.get(), nullptr);
        f->SetBatch(1);
        f->SetAnType(type);
        pendingSections.clear();
        s->GetMemResBasePtr()->DeleteAllResults();
        CKeySection* ks = Section(1.0, 0.01, 30000.0);
        Node(1, 0, 0, 0, kHeld);
        Node(2, 2, 0, 0);
        Node(3, 4, 0, 0);
        Beam(1, 1, 2, ks, {0.5});
        Beam(2, 2, 3, ks);
        CLoadcase* lc = Loadcase(1);
        Load(lc, 1, 3, 3, 10.0);
        const double marker[6] = {7, 7, 7, 7, 7, 7};
        lc->SetSumReaForces(marker);
        ASSERT_EQ(Run(), 1) << ErrFile();
        ASSERT_EQ(f->CalcReactionForces(), 1);
        ASSERT_EQ(f->CalcSectionForces(), 1);
        double rea[6];
        lc->GetSumReaForces(rea);
        const auto mid = Forces(1, 0.5, 1);
        int ls = 0, lt = 0;
        double none[6];
        EXPECT_EQ(s->GetMemResBasePtr()->SectionForceInBase(0, 0, 0, 2, 0.0, 1, 1, ls, lt, none), 0);
        if (type == AN_CREEP) {
            for (double v : U(3, 1)) EXPECT_EQ(v, 0.0);
            for (double v : mid) EXPECT_EQ(v, 0.0);
            EXPECT_EQ(rea[2], 7.0);
        } else {
            EXPECT_GT(U(3, 1)[2], 0.0);
            EXPECT_NEAR(mid[2], 10.0, 2e-3);  // 10 kN/m over the 1 m beyond the section (less 0.1 mm)
            EXPECT_NEAR(rea[2], -20.0, 1e-9);
        }
    }
}

// A skew grillage with releases and every load type the element takes, against a dense solve of the
// element matrices assembled by hand with the held degrees of freedom eliminated.
TEST_F(StaticSolutionTest, SkewGrillageMatchesADenseSolve) {
    CKeySection* ks = Section(0.6, 0.04, 32000.0, 0.2, 0.02);
    struct N {
        int no;
        double x, y, z;
        Fix fix;
    };
    const std::vector<N> nodes = {{7, 0, 0, 0, kHeld},     {3, 5, 0.5, 0, kFree},      {5, 10, 0, 0.5, {1, 1, 1, 0, 0, 0}},
                                  {2, 0.5, 6, 0, kFree},   {9, 5.5, 6.5, 0.2, kFree},  {4, 10.5, 6, 0, {0, 1, 1, 0, 0, 0}},
                                  {8, 0, 12, 0, kHeld},    {1, 5, 12.5, 0, kFree},     {6, 10, 12, 0, kHeld}};
    for (const auto& n : nodes) Node(n.no, n.x, n.y, n.z, n.fix);
    const std::vector<std::array<int, 2>> ends = {{7, 3}, {3, 5}, {2, 9}, {9, 4}, {8, 1}, {1, 6},
                                                  {7, 2}, {2, 8}, {3, 9}, {9, 1}, {5, 4}, {4, 6}};
    for (size_t i = 0; i < ends.size(); ++i) Beam(static_cast<int>(i) + 1, ends[i][0], ends[i][1], ks);
    f->GetElementPtr(10)->SetJoint2(11.0);  // bending rotations released at node 1's end
    CLoadcase* lc = Loadcase(1);
    Load(lc, 1, 3, 3, -12);
    Load(lc, 4, 4, 3, -50, 2.0);
    Load(lc, 6, 5, 4, 30, 1.5);
    Load(lc, 9, 8, 6, 4, 1, 5, 1);
    Load(lc, 10, 9, 6, 10, 0, 1, 2);
    Load(lc, 2, 1, 3, -25);
    Load(lc, 11, 6, 5, 5, 0, 0, 2);
    Load(lc, 12, 2, 0, 20, 5, 5, 1.2);
    ASSERT_EQ(Run(), 1) << ErrFile();

    // Global DOF of node number k (1..9), d: 6 (k - 1) + d.
    const size_t n = 54;
    std::vector<std::vector<double>> K(n, std::vector<double>(n, 0.0));
    std::vector<double> F(n, 0.0);
    for (const auto& e : *f->GetElementList()) {
        const vx::beam::Matrix12* k = e->GetStiffMatrix();
        ASSERT_NE(k, nullptr);
        const size_t base[2] = {6 * static_cast<size_t>(e->GetNodeNo1() - 1), 6 * static_cast<size_t>(e->GetNodeNo2() - 1)};
        for (int i = 0; i < 12; ++i)
            for (int j = 0; j < 12; ++j) {
                const double v = j >= i ? (*k)[i][j] : (*k)[j][i];
                K[base[i / 6] + i % 6][base[j / 6] + j % 6] += v;
            }
    }
    for (const auto& load : *lc->GetLoadList()) {
        CElement* e = load->GetElement();
        double fe[12] = {};
        ASSERT_EQ(e->FixedEndForces(s.get(), load.get(), fe, -1000.0, 2, 1), 1);
        for (int i = 0; i < 12; ++i) F[6 * static_cast<size_t>((i < 6 ? e->GetNodeNo1() : e->GetNodeNo2()) - 1) + i % 6] -= fe[i];
    }
    std::vector<size_t> freeDofs;
    for (const auto& nd : nodes)
        for (int d = 0; d < 6; ++d)
            if (nd.fix[d] == 0) freeDofs.push_back(6 * static_cast<size_t>(nd.no - 1) + d);
    std::vector<std::vector<double>> Kf(freeDofs.size(), std::vector<double>(freeDofs.size()));
    std::vector<double> Ff(freeDofs.size());
    for (size_t i = 0; i < freeDofs.size(); ++i) {
        Ff[i] = F[freeDofs[i]];
        for (size_t j = 0; j < freeDofs.size(); ++j) Kf[i][j] = K[freeDofs[i]][freeDofs[j]];
    }
    const std::vector<double> u = vx::oracle::SolveDense(Kf, Ff);
    double largest = 0.0;
    for (double v : u) largest = std::fmax(largest, std::fabs(v));
    ASSERT_GT(largest, 1e-6);
    std::vector<double> full(n, 0.0);
    for (size_t i = 0; i < freeDofs.size(); ++i) full[freeDofs[i]] = u[i];
    for (int no = 1; no <= 9; ++no) {
        const auto got = U(no, 1);
        for (int d = 0; d < 6; ++d)
            EXPECT_NEAR(got[d], full[6 * static_cast<size_t>(no - 1) + d], 1e-9 * largest) << "node " << no << " dof " << d;
    }
    int stats[10];
    f->GetLastRunStatistics(stats);
    EXPECT_EQ(stats[0], 54);
}

// Earthquake section forces over modes 1 to 3 from a store filled by hand: the modes' forces combine
// by the root of the sum of squares, component by component; with one mode the force keeps its sign.
TEST_F(StaticSolutionTest, DynamicSectionForcesCombineTheirModes) {
    for (int last : {1, 3}) {
        SCOPED_TRACE("modes 1 to " + std::to_string(last));
        f = std::make_unique<CFrame>(s.get(), nullptr);
        f->SetBatch(1);
        f->SetAnType(AN_EARTHQUAKE);
        pendingSections.clear();
        CMemResBase* store = s->GetMemResBasePtr();
        store->DeleteAllResults();
        CKeySection* ks = Section(1.0, 0.01, 30000.0);
        Node(1, 0, 0, 0, kHeld);
        Node(2, 2, 0, 0);
        CElement* e = Beam(1, 1, 2, ks, {0.0, 0.5});
        CLoadcase* lc = Loadcase(4);
        lc->SetDynLoadPtr(std::make_unique<CDynLoad>(1, last, 0.3, 1.0, 1.0, 0.0, 0.05));
        Link();
        ASSERT_EQ(e->Update(s.get(), AN_EARTHQUAKE, 0), 1);
        const double amplitude = 2.0;
        double values[CModeRes::kValueCount] = {};
        values[6] = amplitude;
        // One record per mode: each mode reads its own amplitude.
        for (int m = 1; m <= last; ++m) {
            CModeRes res(m, 2);
            res.SetModeRes(values);
            ASSERT_EQ(store->SetModeRes(1, f->GetModelNo(), 4, &res), 1);
        }
        // Mode m moves node 2 by m times the shape of mode 1.
        for (int m = 1; m <= 3; ++m) {
            CDisplace zero(0, 1, 1, 0, 0, 0, 0, 0, 0), tip(0, 1, 2, 0, 0, m * 1e-4, 0, -0.5 * m * 1e-4, 0);
            ASSERT_EQ(store->SetEigenModeDisplace(1, f->GetModelNo(), m, 1, &zero), 1);
            ASSERT_EQ(store->SetEigenModeDisplace(1, f->GetModelNo(), m, 2, &tip), 1);
        }
        ASSERT_EQ(f->CalcSectionForces(), 1);
        const double u1[12] = {0, 0, 0, 0, 0, 0, 0, 0, amplitude * 1e-4, 0, -0.5 * amplitude * 1e-4, 0};
        double P[6];
        e->CalcEndForces(s.get(), AN_EARTHQUAKE, nullptr, 0, u1, P);
        double combined = 0.0;
        for (int m = 1; m <= last; ++m) combined += m * m;
        combined = std::sqrt(combined);
        const auto at0 = Forces(1, 0.0, 4);
        for (int d = 0; d < 6; ++d) {
            const double one = -P[d];
            EXPECT_NEAR(at0[d], last == 1 ? one : std::fabs(one) * combined, 1e-9 * (1 + std::fabs(one))) << d;
        }
        EXPECT_GT(std::fabs(at0[2]), 1.0);
    }
}

// The section forces of a run of many load cases, computed several cases at a time: each case's
// forces at every section are, bit for bit, those its own end forces give (the negated node-1 end
// forces with the moments of the shear over x, plus the span loads of the element in that case),
// whatever the case's place among the cases computed with it, and a case's loads reach its own
// elements only. Counts of cases from one to beyond two batches, with an element that has no
// design sections and cases that load nothing; node numbers one after the other, and far apart.
TEST_F(StaticSolutionTest, SectionForcesOfManyCasesAreEachCasesOwn) {
    struct Variant {
        int count;   // load cases
        int spread;  // between the numbers of neighbouring nodes
    };
    const Variant variants[] = {{1, 1}, {4, 1}, {5, 1}, {10, 1}, {16, 1}, {17, 1}, {35, 1}, {5, 1000}, {17, 1000}};
    for (const Variant& r : variants) {
        const int count = r.count;
        SCOPED_TRACE(std::to_string(count) + " load cases, node numbers " + std::to_string(r.spread) + " apart");
        auto node = [&r](int i) { return r.spread * i + (r.spread > 1 ? 7 : 0); };
        f = std::make_unique<CFrame>(s.get(), nullptr);
        f->SetBatch(1);
        pendingSections.clear();
        s->GetMemResBasePtr()->DeleteAllResults();
        CKeySection* ks = Section(0.7, 0.04, 35000.0, 0.2, 0.03);
        // Two girders of three spans, skew and out of plane, joined by cross beams; held at one end.
        for (int i = 0; i < 4; ++i) {
            Node(node(1 + i), 6.0 * i, 0.4 * i, 0.1 * i, i == 0 ? kHeld : kFree);
            Node(node(5 + i), 6.0 * i + 1.0, 5.0, 0.0, i == 0 ? kHeld : kFree);
        }
        int no = 1;
        for (int i = 0; i < 3; ++i) {
            Beam(no++, node(1 + i), node(2 + i), ks, {0.0, 0.5, 1.0});
            Beam(no++, node(5 + i), node(6 + i), ks,
                 i == 1 ? std::vector<double>{0.0, 0.25, 0.5, 0.75, 1.0} : std::vector<double>{0.0, 1.0});
        }
        for (int i = 1; i < 4; ++i)
            Beam(no++, node(1 + i), node(5 + i), ks, i == 2 ? std::vector<double>{} : std::vector<double>{0.3});
        const int elements = no - 1;
        for (int c = 1; c <= count; ++c) {
            CLoadcase* lc = Loadcase(c);
            if (c % 7 == 3) continue;  // nothing on it
            Load(lc, 1 + (c * 5) % elements, 3, 3, -10.0 - c);
            Load(lc, 1 + (c * 3) % elements, 4, 3, -100.0 + c, 1.5);
        }
        ASSERT_EQ(Run(), 1) << ErrFile();
        ASSERT_EQ(f->CalcSectionForces(), 1);
        for (const auto& lc : *f->GetLoadcaseList()) {
            for (const auto& e : *f->GetElementList()) {
                double u[12], P[6];
                for (int k = 0; k < 2; ++k) {
                    const auto uk = U(k == 0 ? e->GetNodeNo1() : e->GetNodeNo2(), lc->GetLoadcaseNo());
                    for (int d = 0; d < 6; ++d) u[6 * k + d] = uk[d];
                }
                ASSERT_EQ(e->CalcEndForces(s.get(), AN_STATIC, lc.get(), 0, u, P), 1);
                for (const auto& ds : *e->GetSectionListPtr()) {
                    const double xl = ds->GetXoverL(), x = xl * e->GetLength();
                    double want[6] = {-P[0], -P[1], -P[2], -P[3] + x * P[2], -P[4], -P[5] - x * P[0]};
                    for (const auto& load : *lc->GetLoadList()) {
                        if (load->GetElementNo() != e->GetNo()) continue;
                        double g[12] = {};
                        ASSERT_EQ(e->FixedEndForces(s.get(), load.get(), g, xl, 3, AN_STATIC), 1);
                        for (int d = 0; d < 6; ++d) want[d] += g[d];
                    }
                    const auto got = Forces(e->GetNo(), xl, lc->GetLoadcaseNo());
                    for (int d = 0; d < 6; ++d)
                        EXPECT_EQ(std::bit_cast<std::uint64_t>(got[d]), std::bit_cast<std::uint64_t>(want[d]))
                            << "case " << lc->GetLoadcaseNo() << " element " << e->GetNo() << " x/L " << xl
                            << " component " << d << ": " << got[d] << " against " << want[d];
                }
            }
        }
    }
}

}  // namespace
