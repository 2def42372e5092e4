#pragma once
// The tests' result store filled by hand for the design listing bodies: elements with design
// sections, section design results with their group records (SectResInBase) and section forces
// (SectionForceInBase), an order of the test's choosing, and the listing cut after its frame.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "design/GroupRes.h"
#include "design/SectionRes.h"
#include "model/DesignSection.h"
#include "model/Element.h"
#include "model/MemResBase.h"
#include "model/Structure.h"
#include "reports/design_listings/DesignResOrder.h"

namespace design_listing_test {

using Chunks = CDesignResOrder::Chunks;
inline const std::string kDashes = std::string(102, '-') + "\r\n";
inline const std::string kNoResults = "No results available for selected sections and loadcombinations\r\n";
inline const char* const kNone = "       -";

// One reinforcement or prestress group of a hand-made result; stresses in kN/m2, wk in mm.
struct Group {
    double fs, fsc, wk;
    int urFs = -1, urWk = -1;
};

class DesignListingStoreTest : public ::testing::Test {
protected:
    void SetUp() override { m_model = std::make_unique<CStructure>(2); }
    CMemResBase* Store() { return m_model->GetMemResBasePtr(); }

    // Element `no` with design sections at the given x/L.
    void AddElement(int no, std::vector<double> xs) {
        auto e = std::make_unique<CElement>(no);
        for (double x : xs) e->AddDesignSection(std::make_unique<CDesignSection>(0.0, 0.0, 0.0, x));
        m_model->AddElement(std::move(e));
    }
    // A converged result with fc (kN/m2), its reinforcement groups and prestress groups.
    void StoreResult(int element, double x, int code, int number, double fc, std::vector<Group> reinf = {},
                     std::vector<Group> prest = {}, bool converged = true, int urFc = -1) {
        CSectionRes r;
        r.SetElementNo(element);
        r.SetXoverL(x);
        r.SetCode(code);
        r.SetLcNo(number);
        r.SetFc(fc);
        r.SetURfc(urFc);
        r.SetPhi(converged ? 0.0 : CSectionRes::kNotConvergedPhi);
        for (const Group& g : reinf) {
            auto rec = std::make_unique<CReinfGroupRes>();
            rec->SetFs(g.fs);
            rec->SetFsc(g.fsc);
            rec->SetWk(g.wk);
            rec->SetURfs(g.urFs);
            rec->SetURwk(g.urWk);
            r.GetReinfGroupResList()->push_back(std::move(rec));
        }
        for (const Group& g : prest) {
            auto rec = std::make_unique<CPrestGroupRes>();
            rec->SetFp(g.fs);
            rec->SetWkp(g.wk);
            rec->SetURfp(g.urFs);
            rec->SetURwkp(g.urWk);
            r.GetPrestGroupResList()->push_back(std::move(rec));
        }
        ASSERT_EQ(Store()->SectResInBase(0, BASE_WRITE, m_model->GetNo(), element, x, code, number, &r), 1);
    }
    // Forces in the stored order PL, PM, PN, ML, MM, MN.
    void StoreForce(int element, double x, int code, int number, std::vector<double> f) {
        int limitState = 1, longTerm = 0;
        ASSERT_EQ(Store()->SectionForceInBase(0, BASE_WRITE, m_model->GetNo(), element, x, code, number, limitState,
                                              longTerm, f.data()),
                  1);
    }

    static CDesignResOrder Order(int item, int pres, int selectBy, int combCode,
                                 std::vector<CDesignResOrder::SectEntry> sects,
                                 std::vector<CDesignResOrder::CombEntry> combs, int maxSect = 0, int maxComb = 0) {
        CDesignResOrder o;
        o.SetItemCode(item);
        o.SetPresCode(pres);
        o.SetSelectBy(selectBy);
        o.SetRefLineNo(selectBy == 0 ? -1 : 0);
        o.SetCombCode(combCode);
        o.SetMaxAllSect(maxSect);
        o.SetMaxAllComb(maxComb);
        *o.GetSectArrayPtr() = sects;
        *o.GetCombArrayPtr() = combs;
        return o;
    }
    Chunks Listing(CDesignResOrder& o, int limit = 64000) {
        Chunks lines;
        o.MakeListing(1, m_model.get(), &lines, 42, limit);
        return lines;
    }
    // What follows the frame (its title and head lines between four dashed lines).
    std::string Body(CDesignResOrder& o) {
        std::string text;
        for (const std::string& c : Listing(o)) text += c;
        size_t at = 0;
        for (int i = 0; i < 4; ++i) {
            at = text.find(kDashes, at);
            if (at == std::string::npos) return "<frame without four dashed lines>";
            at += kDashes.size();
        }
        return text.substr(at);
    }
    // The closing block around its middle rows.
    static std::string Closing(const std::string& middle) { return kDashes + middle + kDashes + "\r\n"; }

    std::unique_ptr<CStructure> m_model;
};

}  // namespace design_listing_test
