// What a design run asks of a design setup: row editing, the key sections its rows connect, the
// forces of a key section with their stored results, the forces its combination rows include and
// their reduction. The model is made by command text; stored forces and results are written into
// the result store as the analyses and the design would.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "design/DesignSetup.h"
#include "design/SectionRes.h"
#include "geometry/KeySection.h"
#include "geometry/RefLine.h"
#include "model/Force.h"
#include "model/MemResBase.h"
#include "model/Structure.h"
#include "tests/support/CommandFixture.h"

namespace {

using Sections = std::vector<CDesignSetup::SectionRow>;
using Combs = std::vector<CDesignSetup::CombRow>;

// Elements 1 and 2 use the design key section at station 5 of line 0, element 3 the one at 7,
// element 4 the frame section 9 (a type the design program does not make). Every element has
// design sections at x/L 0, 0.5 and 1.
class DesignSetupOpsTest : public CommandFixture {
protected:
    void SetUp() override {
        CommandFixture::SetUp();
        UseNsEnProject();
        const std::string model =
            "REFLINE, 0, 1\r\n"
            "XSECT, 0, 5, 11, CONCR, 1, 1, 1, \"S5\"\r\nDIM, 0, 5, 300, 500\r\n"
            "XSECT, 0, 7, 11, CONCR, 1, 1, 1, \"S7\"\r\nDIM, 0, 7, 300, 500\r\n"
            "SECTINS, 9, 3, 35000, 0.2, 0.5, 1.2\r\n"
            "NODE, 1, 5, 1, 0, 0, 0, 5\r\nELEM, 1, 4, 1, 1, 2, 1\r\n"
            "ELSPINS, 1, 2, 1, 5\r\nELSPINS, 3, 3, 1, 7\r\nELSPINS, 4, 4, 1, 9\r\n"
            "DESGINS, 1, 4, 1, 0, 1, 0.5\r\n";
        ASSERT_EQ(Run(model), 0) << m_messages;
        m_s5 = m_model->GetKeySectionPtr(0, 5);
        m_s7 = m_model->GetKeySectionPtr(0, 7);
        ASSERT_NE(m_s5, nullptr);
        ASSERT_NE(m_s7, nullptr);
    }
    CMemResBase* Store() { return m_model->GetMemResBasePtr(); }
    // A stored section force: code, combination, element, x/L, limit state and N (component 1).
    void StoreForce(int code, int lc, int element, double xl, int limitState, double n = 0.0) {
        double f[6] = {0, n, 0, 0, 0, 0};
        int ls = limitState, lt = 0;
        Store()->SectionForceInBase(1, BASE_WRITE, m_model->GetNo(), element, xl, code, lc, ls, lt, f);
    }
    // A stored design result of a combination under a code; Eps marks it.
    void StoreResult(int code, int lc, int element, double xl, double eps) {
        CSectionRes r;
        r.SetCode(code);
        r.SetLcNo(lc);
        r.SetElementNo(element);
        r.SetXoverL(xl);
        r.SetEps(eps);
        Store()->SectResInBase(0, BASE_WRITE, m_model->GetNo(), element, xl, code, lc, &r);
    }

    CKeySection* m_s5 = nullptr;
    CKeySection* m_s7 = nullptr;
};

TEST(DesignSetupRows, ModifyAndDeleteTouchOnlyRowsThatExist) {
    CDesignSetup d(1, "Rows");
    for (int i = 0; i < 3; ++i) {
        d.InsertSection(-1, i, i, i, i);
        d.InsertULS(-1, i, i);
        d.InsertPLS(-1, i, i);
        d.InsertSLS(-1, i, i);
    }
    const struct {
        int index;
        bool changes;
    } rows[] = {{-1, false}, {3, false}, {5, false}, {0, true}, {2, true}};
    for (const auto& row : rows) {
        SCOPED_TRACE(row.index);
        CDesignSetup m = d;
        m.ModifyStation(row.index, 9, 9, 9, 9);
        m.ModifyULS(row.index, 9, 9);
        m.ModifyPLS(row.index, 9, 9);
        m.ModifySLS(row.index, 9, 9);
        for (const Combs* c : {m.GetULSArrayPtr(), m.GetPLSArrayPtr(), m.GetSLSArrayPtr()}) {
            ASSERT_EQ(c->size(), 3u);
            if (row.changes) {
                EXPECT_EQ((*c)[row.index], (CDesignSetup::CombRow{9, 9}));
            }
            else EXPECT_EQ(*c, *d.GetULSArrayPtr());
        }
        if (row.changes) {
            EXPECT_EQ((*m.GetSectionArrayPtr())[row.index], (CDesignSetup::SectionRow{9, 9, 9, 9}));
        }
        else EXPECT_EQ(*m.GetSectionArrayPtr(), *d.GetSectionArrayPtr());

        CDesignSetup e = d;
        e.DeleteStation(row.index);
        e.DeleteULS(row.index);
        e.DeletePLS(row.index);
        e.DeleteSLS(row.index);
        const size_t left = row.changes ? 2u : 3u;
        EXPECT_EQ(e.GetSectionArrayPtr()->size(), left);
        for (const Combs* c : {e.GetULSArrayPtr(), e.GetPLSArrayPtr(), e.GetSLSArrayPtr()}) {
            ASSERT_EQ(c->size(), left);
            if (row.changes) {  // the others keep their order
                EXPECT_EQ((*c)[0][0], row.index == 0 ? 1 : 0);
            }
        }
    }
}

TEST_F(DesignSetupOpsTest, ConnectedKeySectionsByElementAndByStation) {
    ASSERT_EQ(m_s5->GetType(), 11);
    const struct {
        const char* what;
        int type;
        Sections rows;
        std::vector<CKeySection*> expected;
    } cases[] = {
        {"every element, each key section once", 0, {{-1, -1, -1, -1}}, {m_s5, m_s7}},
        {"elements 2 to 3", 0, {{2, 3, -1, -1}}, {m_s5, m_s7}},
        {"element 3 only", 0, {{3, 3, 0, 1}}, {m_s7}},
        {"the frame section's element", 0, {{4, 4, -1, -1}}, {}},
        {"no rows", 0, {}, {}},
        {"every station of line 0", 1, {{0, -1, -1, -1}}, {m_s5, m_s7}},
        {"line 2 selects nothing", 1, {{2, -1, 4, 6}}, {}},
        {"stations 6 to 8", 1, {{0, -1, 6, 8}}, {m_s7}},
        {"a row of each", 1, {{0, -1, -1, -1}, {2, -1, 4, 6}}, {m_s5, m_s7}},
        {"another type", 2, {{-1, -1, -1, -1}}, {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        CDesignSetup d(1, "");
        d.SetType(c.type);
        for (const auto& r : c.rows) d.InsertSection(-1, r[0], r[1], r[2], r[3]);
        std::vector<CKeySection*> out;
        EXPECT_EQ(d.GetAllConnectedKeySections(&out, m_model.get()), 1);
        EXPECT_EQ(out, c.expected);
    }
    CDesignSetup d(1, "");
    std::vector<CKeySection*> out;
    EXPECT_EQ(d.GetAllConnectedKeySections(&out, nullptr), 0);
}

// Type 1: the forces SECTFORCE gives a frame section; a stored result of the same combination
// attaches, one of another combination is deleted.
TEST_F(DesignSetupOpsTest, ForcesOfAStationCarryTheirResults) {
    ASSERT_EQ(Run("SECTFORCE, 1, ULS, 5,, 10, 20\r\nSECTFORCE, 2, SLS, 5,, 30, 40\r\nSECTFORCE, 1, ULS, 7,, 1, 2\r\n"), 0)
        << m_messages;
    StoreResult(16, 1, -5, 0.0, 1.5);
    StoreResult(16, 3, -5, 0.0, 3.5);
    CDesignSetup d(1, "");
    d.SetType(1);
    CForceList out;
    ASSERT_EQ(d.GetAllConnectedForces(&out, m_s5, m_model.get()), 1);
    ASSERT_EQ(out.size(), 2u);
    EXPECT_EQ(out[0]->GetLoadCombNo(), 1);
    EXPECT_EQ(out[0]->GetLimitState(), 1);
    EXPECT_EQ(out[0]->GetElementNo(), -5);
    EXPECT_DOUBLE_EQ(out[0]->GetForce(1), 10.0);
    ASSERT_NE(out[0]->GetSectionResPtr(), nullptr);
    EXPECT_DOUBLE_EQ(out[0]->GetSectionResPtr()->GetEps(), 1.5);
    EXPECT_EQ(out[1]->GetLoadCombNo(), 2);
    EXPECT_EQ(out[1]->GetSectionResPtr(), nullptr);
}

// Type 0: forces and results of codes 2 and 12 at the design sections the rows include; a result
// pairs with a force of the same combination and code only.
TEST_F(DesignSetupOpsTest, ForcesOfElementsPairByCombinationAndCode) {
    StoreForce(2, 1, 1, 0.0, 1, -100);
    StoreForce(2, 4, 1, 0.5, 1, -200);
    StoreForce(12, 4, 1, 0.5, 3, -300);
    StoreForce(2, 5, 3, 0.0, 1, -400);  // element 3 uses another key section
    StoreForce(41, 1, 1, 0.0, 1, -500);
    StoreResult(12, 1, 1, 0.0, 7.0);  // same combination as the code-2 force, other code: stays off
    StoreResult(2, 4, 1, 0.5, 2.0);
    StoreResult(12, 4, 1, 0.5, 3.0);

    const struct {
        const char* what;
        int combCode;
        Sections rows;
        std::vector<double> n;      // N of the forces, in order
        std::vector<double> eps;    // Eps of the attached result, 0 for none
    } cases[] = {
        {"every section", 2, {{-1, -1, -1, -1}}, {-100, -200, -300}, {0, 2, 3}},
        {"x/L 0.5 only", 2, {{1, 2, 0.5, 0.5}}, {-200, -300}, {2, 3}},
        {"two rows give the forces twice", 2, {{1, 1, 0, 0}, {-1, -1, 0, 0.2}}, {-100, -100}, {0, 0}},
        {"other elements", 2, {{5, 9, -1, -1}}, {}, {}},
        {"sort lines", 4, {{-1, -1, -1, -1}}, {-500}, {0}},
        {"another code", 3, {{-1, -1, -1, -1}}, {}, {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        CDesignSetup d(1, "");
        d.SetCombCode(c.combCode);
        for (const auto& r : c.rows) d.InsertSection(-1, r[0], r[1], r[2], r[3]);
        CForceList out;
        ASSERT_EQ(d.GetAllConnectedForces(&out, m_s5, m_model.get()), 1);
        ASSERT_EQ(out.size(), c.n.size());
        for (size_t i = 0; i < out.size(); ++i) {
            EXPECT_DOUBLE_EQ(out[i]->GetForce(1), c.n[i]) << i;
            const CSectionRes* r = out[i]->GetSectionResPtr();
            EXPECT_DOUBLE_EQ(r ? r->GetEps() : 0.0, c.eps[i]) << i;
        }
    }
}

TEST_F(DesignSetupOpsTest, RowsIncludeForcesByLimitState) {
    CForceList all;
    const int forces[][2] = {{1, 1}, {1, 2}, {1, 3}, {2, 1}, {3, 1}, {3, 9}, {4, 1}, {3, 0}};  // limit state, combination
    for (const auto& f : forces) all.push_back(std::make_unique<CForce>(f[0], f[1], 1, 0.0));
    std::vector<CForce*> view;
    for (auto& f : all) view.push_back(f.get());

    CDesignSetup d(1, "");
    d.InsertULS(-1, 1, 2);
    d.InsertSLS(-1, -1, 0);
    std::vector<CForce*> selected;
    d.SelectIncludedForces(view, &selected);
    EXPECT_EQ(selected, (std::vector<CForce*>{view[0], view[1], view[4], view[5], view[7]}));

    CDesignSetup none(2, "");  // no rows include nothing
    selected.clear();
    none.SelectIncludedForces(view, &selected);
    EXPECT_TRUE(selected.empty());
}

// The reduction keeps the governing forces per limit state only when the setup asks for it; the
// forces that leave the view stay owned by the array of all forces. Four ULS forces of one element
// and place (the holders by hand: F2 F3 F3 F4 F3 F2 F2 F1 F2 F3 F2 F4 F1 F3) and one of limit state 4.
TEST_F(DesignSetupOpsTest, ReductionOnlyWhenAsked) {
    const double c[5][6] = {{10, -100, 0, 50, 1, 0}, {-5, -300, 8, 20, -4, -30}, {0, 50, -2, -40, 2, 10},
                            {10, -300, 0, 60, 4, 0}, {0, -900, 0, 0, 0, 0}};
    CForceList all;
    std::vector<CForce*> view;
    for (int i = 0; i < 5; ++i) {
        all.push_back(std::make_unique<CForce>(i < 4 ? 1 : 4, i + 1, 3, 0.5));
        all.back()->SetForces(c[i]);
        view.push_back(all.back().get());
    }
    const struct {
        int combCode, sortMaxMin;
        std::vector<CForce*> left;
    } cases[] = {
        {2, 0, view},
        {4, 1, view},
        {2, 1, {view[1], view[2], view[3], view[0]}},
    };
    for (const auto& k : cases) {
        SCOPED_TRACE(k.combCode * 10 + k.sortMaxMin);
        CDesignSetup d(1, "");
        d.SetCombCode(k.combCode);
        d.SetSortMaxMin(k.sortMaxMin);
        std::vector<CForce*> selected = view;
        d.RemoveButMaxMinForces(&selected);
        EXPECT_EQ(selected, k.left);
        EXPECT_EQ(all.size(), 5u);
    }
}

}  // namespace
