// The static solution of a calculation frame: numbering, supports, assembly, solution, stored
// displacements, reactions, sums and section forces, against closed forms of beam theory, with the
// rigid links of slave nodes, the pivot warnings and the run statistics.
#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "analysis/DesignSection.h"
#include "analysis/Displace.h"
#include "analysis/Element.h"
#include "analysis/Frame.h"
#include "analysis/MemResBase.h"
#include "geometry/KeySection.h"
#include "model/Load.h"
#include "model/Loadcase.h"
#include "model/Node.h"
#include "model/Structure.h"
#include "platform/ActiveDocument.h"
#include "platform/TextFile.h"
#include "platform/Format.h"
#include "platform/MessageBox.h"

namespace fs = std::filesystem;

namespace {

using Fix = std::array<int, 6>;
const Fix kFree = {0, 0, 0, 0, 0, 0};
const Fix kHeld = {1, 1, 1, 1, 1, 1};

class StaticSolutionTest : public ::testing::Test {
protected:
    void SetUp() override {
        dir = fs::temp_directory_path() /
              ("vexa_static_" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()) + "_" +
               ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::remove_all(dir);
        fs::create_directories(dir);
        doc = std::make_unique<vx::CPlainDocument>((dir / "bridge.vmd").string());
        vx::SetActiveDocument(doc.get());
        oldHandler = vx::SetMessageBoxHandler([](const std::string&, const std::string&, unsigned) { return vx::IDOK; });
        s = std::make_unique<CStructure>(2);
        ASSERT_EQ(s->OpenErrFile(1), 1);
        f = std::make_unique<CFrame>(s.get(), nullptr);
        f->SetBatch(1);
    }
    void TearDown() override {
        f.reset();
        s.reset();
        vx::SetActiveDocument(nullptr);
        vx::SetMessageBoxHandler(oldHandler);
        fs::remove_all(dir);
    }
    std::string ErrFile() const {
        std::string text;
        vx::ReadTextFile((dir / "bridge.err").string(), text);
        return text;
    }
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
        for (double x : design) e->AddDesignSection(new CDesignSection(x));
        return e;
    }
    CLoadcase* Loadcase(int no) {
        f->GetLoadcaseList()->push_back(std::make_unique<CLoadcase>(no, "lc", 1));
        return f->GetLoadcaseList()->back().get();
    }
    static void Load(CLoadcase* lc, int elem, int type, int dir, double v1, double v2 = 0, double v3 = 0,
                     double v4 = 0) {
        lc->AddLoad(new CLoad(lc->GetLoadcaseNo(), elem, type, dir, v1, v2, v3, v4));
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

    fs::path dir;
    std::unique_ptr<vx::CPlainDocument> doc;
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

}  // namespace
