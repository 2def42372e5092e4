#pragma once
// The tests' section results with part records (stirrups, sub-areas, shear areas) filled by hand and
// stored in the fixture's result store, for the listings that write one row per part record.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "design/GroupRes.h"
#include "design/SectionRes.h"
#include "reports/design_listings/tests/DesignListingTestStore.h"

namespace design_listing_test {

// A stirrup record: Asvx, Asvy, Ast in mm2/m, CCmax in m, and the ratios.
struct Stirrup {
    int no, type;
    double asvx, asvy, ast, ccmax;
    int urAsvx = -1, urAsvy = -1, urAst = -1, urCcmax = -1;
};
// A sub-area record: the seven values (CCmax in m) and the seven ratios.
struct SubArea {
    int no;
    double v[7];
    int ur[7] = {-1, -1, -1, -1, -1, -1, -1};
};
// A shear-area record: direction, Vcd, Vccd, Asv, Fsv, As, d (m), Vrdcc and the four ratios.
struct ShearArea {
    int no, dir;
    double vcd, vccd, asv, fsv, as, d, vrdcc;
    int urVcd = -1, urVccd = -1, urAsv = -1, urVrdcc = -1;
};

class PartListingStoreTest : public DesignListingStoreTest {
protected:
    // A result of (element, x/L, code, number) holding the given part records.
    void StoreParts(int element, double x, int code, int number, std::vector<Stirrup> stirrups,
                    std::vector<SubArea> subAreas = {}, std::vector<ShearArea> shearAreas = {}, bool converged = true) {
        CSectionRes r;
        r.SetElementNo(element);
        r.SetXoverL(x);
        r.SetCode(code);
        r.SetLcNo(number);
        r.SetPhi(converged ? 0.0 : CSectionRes::kNotConvergedPhi);
        for (const Stirrup& s : stirrups) {
            auto rec = std::make_unique<CShearReinfRes>(s.no);
            rec->SetShearReinfTypeNo(s.type);
            // The record keeps the largest demand and smallest spacing set; a fresh one takes these.
            rec->SetAsvx(s.asvx);
            rec->SetAsvy(s.asvy);
            rec->SetAst(s.ast);
            rec->SetCCmax(s.ccmax);
            rec->SetURasvx(s.urAsvx);
            rec->SetURasvy(s.urAsvy);
            rec->SetURast(s.urAst);
            rec->SetURccmax(s.urCcmax);
            r.GetShearReinfResList()->push_back(std::move(rec));
        }
        for (const SubArea& s : subAreas) {
            auto rec = std::make_unique<CSubAreaRes>(s.no);
            rec->SetAsvx(s.v[0]);
            rec->SetAsvy(s.v[1]);
            rec->SetAstx(s.v[2]);
            rec->SetAsty(s.v[3]);
            rec->SetAsl(s.v[4]);
            rec->SetAstmin(s.v[5]);
            rec->SetCCmax(s.v[6]);
            rec->SetURasvx(s.ur[0]);
            rec->SetURasvy(s.ur[1]);
            rec->SetURastx(s.ur[2]);
            rec->SetURasty(s.ur[3]);
            rec->SetURasl(s.ur[4]);
            rec->SetURastmin(s.ur[5]);
            rec->SetURccmax(s.ur[6]);
            r.GetSubAreaResList()->push_back(std::move(rec));
        }
        for (const ShearArea& s : shearAreas) {
            auto rec = std::make_unique<CShearAreaRes>(s.no);
            rec->SetShearDir(s.dir);
            rec->SetVcd(s.vcd);
            rec->SetVccd(s.vccd);
            rec->SetAsv(s.asv);
            rec->SetFsv(s.fsv);
            rec->SetAs(s.as);
            rec->SetD(s.d);
            rec->SetVrdcc(s.vrdcc);
            rec->SetURvcd(s.urVcd);
            rec->SetURvccd(s.urVccd);
            rec->SetURasv(s.urAsv);
            rec->SetURvrdcc(s.urVrdcc);
            r.GetShearAreaResList()->push_back(std::move(rec));
        }
        ASSERT_EQ(Store()->SectResInBase(0, BASE_WRITE, m_model->GetNo(), element, x, code, number, &r), 1);
    }
};

}  // namespace design_listing_test
