// Default contents of a new project: the sets of every design code, the standard reinforcement
// and shear-reinforcement types, the design setups, the names per language and the change records.
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>

#include "model/WindSpectra.h"
#include "design/DesPar.h"
#include "design/DesignSetup.h"
#include "design/MatPar.h"
#include "design/ReinfType.h"
#include "geometry/RefLine.h"
#include "model/Id.h"
#include "model/Model.h"
#include "model/Selection.h"
#include "model/Structure.h"
#include "platform/MessageBox.h"

namespace {

// Creates complete projects from a concrete code, a steel code and a language, then fetches the
// generated records by number and compares them with tables of expected values. NewProject must
// set both codes before it calls CreateDefaultContents, because the materials and design sets are
// chosen by them. The returned pointer owns the project, and the records the tests look at are
// reached through it, so they are read while it is alive. Tests build a fresh project per case,
// since the generators append to the lists they find.
std::unique_ptr<CStructure> NewProject(int concrCode, int steelCode, int language = 2, int report = 0)
{
    auto s = std::make_unique<CStructure>(2);
    s->SetConcrCode(concrCode);
    s->SetSteelCode(steelCode);
    s->CreateDefaultContents(language, report);
    return s;
}

TEST(DefaultContents, MaterialAndDesignSetsPerConcreteCode)
{
    // Answers a message box with IDOK in place of a user, so that creating the projects cannot
    // stop the run to wait for a click.
    vx::SetMessageBoxHandler([](const std::string&, const std::string&, unsigned) { return vx::IDOK; });
    struct Row {
        int code;
        const char* concrete;
        double fck, rho;  // kN/m², kg/m³ as stored (Fck)
        const char* reinf;
        double fsk;
        const char* prest;
        double fpk;
        const char* concrDes;
        double gULS, gPLS, epslim;  // epslim < 0: the concrete's ultimate strain
        const char* reinfDes;
        double reinfBond, reinfCover;
        double beta;
    } rows[] = {
        {101, "C45", 45000, 2200, "B500NC", 500000, "1670", 1670000, "Default values", 1.4, 1.2, -1,
         "Default values", 0.75, 55, 0.4},
        {102, "C45", 45000, 2400, "B500NC", 500000, "1670", 1670000, "Default values", 1.4, 1.2, -1,
         "Default values", 0.75, 55, 0.4},
        {103, "K45", 45000, 2400, "BBK94 default values", 500000, "BBK94 default values", 1670000,
         "BBK94 default values", 1.5, 1.2, -1, "BBK94 default values", 1.2, 45, 0.5},
        {104, "fcu=50", 50000, 2300, "SD50", 490000, "fpu=1760", 1760000, "BS 5400 default values", 1.5, 1.5,
         0.0035, "BS 5400 default values", 0.75, 40, 0.6},
        {105, "B35 (C35/45)", 45000, 2200, "B500NC", 500000, "fp01k=1640", 1640000, "NS-EN 1992 default values",
         1.5, 1.2, 0.0035, "NS-EN 1992 default values", 0.8, 40, 0.4},
        {106, "f'c=28", 28000, 2200, "Grade 60", 420000, "Grade 270 (low relaxation)", 1670000, "AASHTO LRFD 2012",
         1.0, 1.0, 0.003, "AASHTO LRFD 2012", 0.8, 40, 0.4},
        {0, "C45", 45000, 0, "B500NC", 500000, "1640", 1640000, "Default values", 1.4, 1.2, -1, "Default values",
         0.75, 55, 0.5},
    };
    // The steel code stays at 201, so differences between rows come from the concrete code.
    // Strengths are stored in kN/m²: 45000 is 45 MPa. Code 0 lies outside 101 to 106 and still
    // gets a full set of records, though with density 0.
    for (const Row& r : rows) {
        SCOPED_TRACE(r.code);
        auto s = NewProject(r.code, 201);
        const CConcrMatPar* c = s->GetConcrMatParPtr(1);
        ASSERT_NE(c, nullptr);
        EXPECT_EQ(c->GetName(), r.concrete);
        EXPECT_DOUBLE_EQ(c->GetFck(), r.fck);
        EXPECT_DOUBLE_EQ(c->GetRho(), r.rho);
        EXPECT_EQ(s->GetReinfMatParPtr(1)->GetName(), r.reinf);
        EXPECT_DOUBLE_EQ(s->GetReinfMatParPtr(1)->GetFsk(), r.fsk);
        EXPECT_EQ(s->GetPrestMatParPtr(1)->GetName(), r.prest);
        EXPECT_DOUBLE_EQ(s->GetPrestMatParPtr(1)->GetFsk(), r.fpk);
        const CConcrDesPar* cd = s->GetConcrDesParPtr(1);
        EXPECT_EQ(cd->GetName(), r.concrDes);
        EXPECT_DOUBLE_EQ(cd->GetGammaULS(), r.gULS);
        EXPECT_DOUBLE_EQ(cd->GetGammaPLS(), r.gPLS);
        // The strain limit is checked for limit states 1 to 3, which share one value. Codes 101,
        // 102, 103 and 0 have -1 in the table, so their limit is compared with the ultimate strain
        // of the concrete made in the same project; 104, for example, has its own 0.0035.
        for (int ls = 1; ls <= 3; ++ls)
            EXPECT_DOUBLE_EQ(cd->GetEpslim(ls), r.epslim < 0 ? c->GetEpscu() : r.epslim);
        EXPECT_EQ(s->GetReinfDesParPtr(1)->GetName(), r.reinfDes);
        EXPECT_DOUBLE_EQ(s->GetReinfDesParPtr(1)->GetBondCoeff(), r.reinfBond);
        EXPECT_DOUBLE_EQ(s->GetReinfDesParPtr(1)->GetCover(), r.reinfCover);
        EXPECT_DOUBLE_EQ(s->GetSectDesParPtr(1)->GetBeta(), r.beta);
        EXPECT_EQ(s->GetSectDesParPtr(1)->GetType(), 1);
        EXPECT_EQ(s->GetSectDesParPtr(2)->GetType(), 2);
    }
    // An empty handler takes the stub out again, so later tests do not run with it.
    vx::SetMessageBoxHandler({});
}

TEST(DefaultContents, EurocodeProjectWithEuropeanSteel)
{
    auto s = NewProject(105, 202);
    const CConcrMatPar* c = s->GetConcrMatParPtr(1);
    // C35/45 names cylinder and cube strength: GetFcck gives the 35 MPa here, while GetFck gives
    // 45000 for the same code in the table above.
    EXPECT_DOUBLE_EQ(c->GetFcck(), 35000);
    const CReinfMatPar* r = s->GetReinfMatParPtr(1);
    EXPECT_EQ(r->GetClass(), 3);
    EXPECT_EQ(r->GetCurve(), 1);
    EXPECT_DOUBLE_EQ(r->GetFt(), 520000);
    const CSteelMatPar* st = s->GetSteelMatParPtr(1);
    EXPECT_EQ(st->GetName(), "S235");
    EXPECT_EQ(st->GetCalcOption(), 10201);
    const CConcrDesPar* cd = s->GetConcrDesParPtr(1);
    EXPECT_DOUBLE_EQ(cd->GetGammaSLS(), 1.0);
    EXPECT_DOUBLE_EQ(cd->GetEpslim(1), 0.0035);
    const CSteelDesPar* sd = s->GetSteelDesParPtr(1);
    EXPECT_EQ(sd->GetName(), "Default values");
    EXPECT_DOUBLE_EQ(sd->GetGammaULS(), 1.1);
    EXPECT_DOUBLE_EQ(sd->GetEpslim(3), 0.012);
    // Section set 1 is named after the concrete standard and set 2 after the steel standard, so
    // the two codes can be told apart by these names.
    EXPECT_EQ(s->GetSectDesParPtr(1)->GetName(), "NS-EN 1992 default values");
    EXPECT_DOUBLE_EQ(s->GetSectDesParPtr(1)->GetImperf(), 400);
    EXPECT_EQ(s->GetSectDesParPtr(2)->GetName(), "NS 3472-3 default values");

    auto other = NewProject(101, 7);
    EXPECT_EQ(other->GetSteelMatParPtr(1)->GetName(), "ST37");
    EXPECT_EQ(other->GetSteelDesParPtr(1)->GetName(), "");
    // Steel code 7 still yields an ST37 material and a design set 1 with strain limit 0.012, but
    // the ULS factor of that set is 0.0. Code that reads the factor can meet this zero.
    EXPECT_DOUBLE_EQ(other->GetSteelDesParPtr(1)->GetGammaULS(), 0.0);
    EXPECT_DOUBLE_EQ(other->GetSteelDesParPtr(1)->GetEpslim(1), 0.012);
    EXPECT_EQ(other->GetSectDesParPtr(2)->GetName(), "Default values");
    EXPECT_EQ(other->GetSectDesParPtr(1)->GetInclTol(), 1);
    // The project is a temporary that lives to the end of this statement, so the pointer into it
    // must be used here and not stored.
    EXPECT_EQ(NewProject(102, 201)->GetSectDesParPtr(1)->GetInclTol(), 1);  // the constructor's value
}

TEST(DefaultContents, StandardReinforcementTypes)
{
    auto s = NewProject(105, 202);
    const auto* types = s->GetReinfTypeList();
    ASSERT_NE(types, nullptr);
    int zero = 0, kind1 = 0, kind2 = 0, kind3 = 0;
    for (const CReinfType* t : *types) {
        // Number 0 is tested before the type, so those three entries are counted here whatever
        // their type is. A type outside 1 to 3 would be counted nowhere; the expected counts 3 +
        // 56 + 74 + 74 add up to the 207 of the whole list, which leaves no room for one.
        if (t->GetNo() == 0)
            ++zero;
        else if (t->GetType() == 1)
            ++kind1;
        else if (t->GetType() == 2)
            ++kind2;
        else if (t->GetType() == 3)
            ++kind3;
    }
    EXPECT_EQ(types->GetCount(), 207);
    EXPECT_EQ(zero, 3);
    EXPECT_EQ(kind1, 56);
    EXPECT_EQ(kind2, 74);
    EXPECT_EQ(kind3, 74);
    // The number of digits matters: π in full double precision would move the 21446.6 expected
    // below by about 1.4e-9, more than the tolerance of 1e-9.
    const double pi = 3.14159265359;
    const CReinfType* first = s->GetReinfTypePtr(201);
    ASSERT_NE(first, nullptr);
    // A bar has the area d²π/4, and 1000/spacing bars fit in a metre. For 16 mm at 300 mm the
    // divisor becomes 4 · 300 = 1200 and the area 670.206 mm². The last type uses 4 · 75 = 300
    // with 32 mm bars, doubled by the factor 2.
    EXPECT_NEAR(first->GetArea(), 16 * 16 * pi * 1000 / 1200, 1e-9);
    EXPECT_NEAR(first->GetArea(), 670.206, 1e-3);
    const CReinfType* last = s->GetReinfTypePtr(274);
    ASSERT_NE(last, nullptr);
    EXPECT_NEAR(last->GetArea(), 2 * 32 * 32 * pi * 1000 / 300, 1e-9);
    EXPECT_NEAR(last->GetArea(), 21446.606, 1e-3);
    EXPECT_DOUBLE_EQ(s->GetReinfTypePtr(174)->GetSpacing(), 75);
    EXPECT_EQ(s->GetReinfTypePtr(56)->GetBundleCount(), 8);
    EXPECT_DOUBLE_EQ(s->GetReinfTypePtr(56)->GetBarsPrBundle(), 2);
    EXPECT_DOUBLE_EQ(s->GetReinfTypePtr(139)->GetDiameter(), 25);  // 25 mm, one bar, from 300 down to 75
    EXPECT_DOUBLE_EQ(s->GetReinfTypePtr(139)->GetSpacing(), 300);

    const auto* shear = s->GetShearReinfTypeList();
    EXPECT_EQ(shear->GetCount(), 79);
    EXPECT_DOUBLE_EQ(s->GetShearReinfTypePtr(59)->GetSpacing(), 75);
    EXPECT_DOUBLE_EQ(s->GetShearReinfTypePtr(78)->GetDiameter(), 16);
    EXPECT_DOUBLE_EQ(s->GetShearReinfTypePtr(78)->GetSpacing(), 75);

    // The generators append: a second call adds a second series with the same numbers.
    s->MakeDefaultShearReinfTypes(0);
    // 158 is 79 + 79. The list pointer was fetched before the second call and still sees the
    // growth, so it refers to the project's own list.
    EXPECT_EQ(shear->GetCount(), 158);
}

TEST(DefaultContents, NamesByLanguageAndSetups)
{
    struct Row {
        int language;
        const char* refLine;
        const char* model;
        const char* selection;
        const char* defaults;
        const char* setup1;
        const char* setup2;
    } rows[] = {
        {2, "Cross sections", "Default All", "<All>", "Default values", "Reference line 0", "All frame elements"},
        {1, "Tverrsnitt", "Hele modellen", "<Hele>", "Standard verdier", "Referanselinje 0",
         "Alle elementer i rammeanalyse"},
        {0, "Tverrsnitt", "Hele modellen", "<Hele>", "Standard verdier", "Referanselinje 0",
         "Alle elementer i rammeanalyse"},
    };
    // Languages 0 and 1 give the same Norwegian texts, and 2 gives the English ones. The wind
    // spectrum at the end of the loop is compared with one fixed name, as it does not change with
    // the language.
    for (const Row& r : rows) {
        SCOPED_TRACE(r.language);
        auto s = NewProject(101, 201, r.language);
        ASSERT_NE(s->GetRefLinePtr(0), nullptr);
        EXPECT_EQ(s->GetRefLinePtr(0)->GetName(), r.refLine);
        ASSERT_NE(s->GetModelPtr(0), nullptr);
        EXPECT_EQ(s->GetModelPtr(0)->GetModelName(), r.model);
        // Exactly one selection must exist before begin() is dereferenced on the next line; on an
        // empty list that would be undefined.
        ASSERT_EQ(s->GetSelectionList()->GetCount(), 1);
        EXPECT_EQ((*s->GetSelectionList()->begin())->GetName(), r.selection);
        EXPECT_EQ(s->GetConcrDesParPtr(1)->GetName(), r.defaults);
        const CDesignSetup* one = s->GetDesignSetupPtr(1);
        const CDesignSetup* two = s->GetDesignSetupPtr(2);
        ASSERT_TRUE(one && two);
        EXPECT_EQ(one->GetName(), r.setup1);
        EXPECT_EQ(two->GetName(), r.setup2);
        EXPECT_EQ(one->GetType(), 1);
        EXPECT_EQ(two->GetType(), 0);
        EXPECT_EQ(one->GetCombCode(), 2);
        const auto sec1 = CDesignSetup::SectionRow{0.0, 0.0, -1.0, -1.0};
        const auto sec2 = CDesignSetup::SectionRow{-1.0, -1.0, -1.0, -1.0};
        ASSERT_EQ(one->GetSectionArrayPtr()->size(), 1u);
        EXPECT_EQ(one->GetSectionArrayPtr()->front(), sec1);
        EXPECT_EQ(two->GetSectionArrayPtr()->front(), sec2);
        for (const CDesignSetup* d : {one, two}) {
            EXPECT_EQ(d->GetULSArrayPtr()->size(), 1u);
            EXPECT_EQ(d->GetSLSArrayPtr()->front(), (CDesignSetup::CombRow{-1, -1}));
            // Checks four settings at once: with each at 1 the sum is 4.
            EXPECT_EQ(d->GetSlender() + d->GetShear() + d->GetLockTypes() + d->GetLockShearTypes(), 4);
        }
        ASSERT_EQ(s->GetWindSpectraList()->GetCount(), 1);
        EXPECT_EQ((*s->GetWindSpectraList()->begin())->GetName(), "NS3491-4 (Default)");
    }
}

}  // namespace
