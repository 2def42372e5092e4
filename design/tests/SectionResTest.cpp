// Section design results and their part records: the values each constructor and reset gives, the
// keep-the-governing-value rules of the stirrup record, copies that own their records, the values
// by key, and the result forwarding of design objects without a work section.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <memory>

#include "design/GroupRes.h"
#include "design/PrestGroup.h"
#include "design/ReinfGroup.h"
#include "design/SectionRes.h"
#include "design/ShearArea.h"
#include "design/ShearReinf.h"

namespace {

// Lists such as {12, 0.25, 41, 6} fill these fields by position. code and lcNo are both int, so
// swapping them would still compile and would only show up as a failed check.
struct Identity {
    int element;
    double xOverL;
    int code;
    int lcNo;
};

// R can be any type with these four getters, which is how the part records and CSectionRes itself
// share one check without needing a common base.
template <class R>
Identity IdentityOf(const R& r) {
    return {r.GetElementNo(), r.GetXoverL(), r.GetCode(), r.GetLcNo()};
}

// EXPECT rather than ASSERT lets one run report every field that differs. A failure is reported at
// a line in this helper, so callers that loop over rows add a SCOPED_TRACE to show which row it
// was.
void ExpectIdentity(const Identity& got, const Identity& want) {
    EXPECT_EQ(got.element, want.element);
    EXPECT_EQ(got.xOverL, want.xOverL);
    EXPECT_EQ(got.code, want.code);
    EXPECT_EQ(got.lcNo, want.lcNo);
}

// The four values differ from both sets of start values, the -1 and the 0 ones, so a reset that
// wrongly cleared one of them would be noticed.
template <class R>
void SetIdentity(R& r) {
    r.SetElementNo(12);
    r.SetXoverL(0.25);
    r.SetCode(41);
    r.SetLcNo(6);
}

// The default constructor marks the identity with -1, while the numbered one gives it zeros; the
// result fields of a numbered record start at -1.
TEST(PartRecords, SubAreaRecordDefaultNumberedAndReset) {
    CSubAreaRes fresh;
    ExpectIdentity(IdentityOf(fresh), {-1, 0.0, -1, -1});
    EXPECT_EQ(fresh.GetSubAreaNo(), -1);

    CSubAreaRes r(3);
    ExpectIdentity(IdentityOf(r), {0, 0.0, 0, 0});
    EXPECT_EQ(r.GetSubAreaNo(), 3);
    const double unset[] = {r.GetVfx(), r.GetVfy(), r.GetAsvx(), r.GetAsvy(), r.GetAstx(),
                            r.GetAsty(), r.GetAsl(), r.GetAstmin(), r.GetCCmax()};
    for (double v : unset) EXPECT_EQ(v, -1.0);
    const int flags[] = {r.GetURasvx(), r.GetURasvy(), r.GetURastx(), r.GetURasty(),
                         r.GetURasl(), r.GetURastmin(), r.GetURccmax()};
    for (int v : flags) EXPECT_EQ(v, -1);

    // Three fields stand in for the rest: a force, an area and a utilisation, each moved off -1 so
    // that the reset has something to clear.
    SetIdentity(r);
    r.SetVfx(10.0);
    r.SetAsl(200.0);
    r.SetURccmax(80);
    EXPECT_EQ(r.ResetResults(), 3);
    ExpectIdentity(IdentityOf(r), {12, 0.25, 41, 6});
    EXPECT_EQ(r.GetSubAreaNo(), 3);
    EXPECT_EQ(r.GetVfx(), -1.0);
    EXPECT_EQ(r.GetAsl(), -1.0);
    EXPECT_EQ(r.GetURccmax(), -1);
}

TEST(PartRecords, TorsionAreaRecordDefaultNumberedAndReset) {
    struct Row {
        const char* what;
        CTorsionAreaRes record;
        Identity identity;
        int no;
        double tc;
    };
    Row rows[] = {{"default", CTorsionAreaRes(), {-1, 0.0, 0, -1}, -1, 0.0},
                  {"numbered", CTorsionAreaRes(7), {0, 0.0, 0, 0}, 7, -1.0}};
    for (Row& row : rows) {
        SCOPED_TRACE(row.what);
        const CTorsionAreaRes& r = row.record;
        ExpectIdentity(IdentityOf(r), row.identity);
        EXPECT_EQ(r.GetTorsionAreaNo(), row.no);
        EXPECT_EQ(r.GetTc(), row.tc);
        const double results[] = {r.GetTcr(), r.GetTccd(), r.GetFccd(), r.GetCCmax(),
                                  r.GetAst(), r.GetAsl(), r.GetAstmin(), r.GetTheta()};
        for (double v : results) EXPECT_EQ(v, -1.0);
        const int ur[] = {r.GetURtcr(), r.GetURtccd(), r.GetURccmax(), r.GetURast(), r.GetURasl(), r.GetURastmin()};
        for (int v : ur) EXPECT_EQ(v, -1);
    }
    CTorsionAreaRes r(7);
    SetIdentity(r);
    // Tc and Fccd outlive the reset, whereas Tcr, Ast and URast return to -1. The start value does
    // not tell which group a field belongs to: Fccd starts at -1 too, yet is kept.
    r.SetTc(0.2);
    r.SetFccd(0.8);
    r.SetTcr(55.0);
    r.SetAst(300.0);
    r.SetURast(90);
    EXPECT_EQ(r.ResetResults(), 3);
    ExpectIdentity(IdentityOf(r), {12, 0.25, 41, 6});
    EXPECT_EQ(r.GetTc(), 0.2);
    EXPECT_EQ(r.GetFccd(), 0.8);
    EXPECT_EQ(r.GetTcr(), -1.0);
    EXPECT_EQ(r.GetAst(), -1.0);
    EXPECT_EQ(r.GetURast(), -1);
}

TEST(PartRecords, GroupRecordsDefaultNumberedAndReset) {
    struct Row {
        const char* what;
        CReinfGroupRes record;
        Identity identity;
        int no;
    };
    Row rows[] = {{"default", CReinfGroupRes(), {-1, 0.0, 0, -1}, -1}, {"numbered", CReinfGroupRes(4), {0, 0.0, 0, 0}, 4}};
    for (Row& row : rows) {
        SCOPED_TRACE(row.what);
        const CReinfGroupRes& r = row.record;
        ExpectIdentity(IdentityOf(r), row.identity);
        EXPECT_EQ(r.GetReinfGroupNo(), row.no);
        EXPECT_EQ(r.GetReinfTypeNo(), -1);
        // These four start at the far ends of the number range, the first pair at +1e100 and the
        // second at -1e100, so code reading them cannot use -1 as the mark of an unset value.
        EXPECT_EQ(r.GetEpssc(), 1e100);
        EXPECT_EQ(r.GetFsc(), 1e100);
        EXPECT_EQ(r.GetEpss(), -1e100);
        EXPECT_EQ(r.GetFs(), -1e100);
        EXPECT_EQ(r.GetWk(), -1.0);
        EXPECT_EQ(r.GetSrk(), -1.0);
        EXPECT_EQ(r.GetBarWk(), -1);
        EXPECT_EQ(r.GetURccmax(), -1);
        // Np is unset at 0.0, not -1, and the reset below takes it from 5.0 back to 0.0.
        EXPECT_EQ(r.GetNp(), 0.0);
    }
    CReinfGroupRes r(4);
    SetIdentity(r);
    r.SetReinfTypeNo(14);
    // The type number and Srk are kept by the reset, while Wk, Epss, URwk and Np go back to their
    // start values.
    r.SetSrk(180.0);
    r.SetWk(0.2);
    r.SetEpss(1.5);
    r.SetURwk(70);
    r.SetNp(5.0);
    EXPECT_EQ(r.ResetResults(), 3);
    ExpectIdentity(IdentityOf(r), {12, 0.25, 41, 6});
    EXPECT_EQ(r.GetReinfTypeNo(), 14);
    EXPECT_EQ(r.GetSrk(), 180.0);
    EXPECT_EQ(r.GetWk(), -1.0);
    EXPECT_EQ(r.GetEpss(), -1e100);
    EXPECT_EQ(r.GetURwk(), -1);
    EXPECT_EQ(r.GetNp(), 0.0);

    // The prestressing record follows the same split: Epscp and Srkp are kept, Wkp returns to -1
    // and Epsp to -1e100.
    CPrestGroupRes p(2);
    p.SetEpscp(0.4);
    p.SetSrkp(150.0);
    p.SetWkp(0.1);
    p.SetEpsp(3.0);
    EXPECT_EQ(p.ResetResults(), 3);
    EXPECT_EQ(p.GetPrestGroupNo(), 2);
    EXPECT_EQ(p.GetEpscp(), 0.4);
    EXPECT_EQ(p.GetSrkp(), 150.0);
    EXPECT_EQ(p.GetWkp(), -1.0);
    EXPECT_EQ(p.GetEpsp(), -1e100);

    // Giving a number does not zero the element number here: it stays -1, unlike in the numbered
    // sub-area, torsion and reinforcement group records above.
    CShearAreaRes a(5);
    EXPECT_EQ(a.GetElementNo(), -1);
    EXPECT_EQ(a.GetShearDir(), -1);
    // The direction and Nf are kept by the reset, and only Vcd of the three is cleared.
    a.SetShearDir(2);
    a.SetNf(-100.0);
    a.SetVcd(250.0);
    EXPECT_EQ(a.ResetResults(), 3);
    EXPECT_EQ(a.GetShearDir(), 2);
    EXPECT_EQ(a.GetNf(), -100.0);
    EXPECT_EQ(a.GetVcd(), -1.0);
}

// The setters of this record are not plain assignments: SetAsvx keeps the largest value given and
// SetCCmax the smallest one that is not negative. A caller who wants to lower Asvx or raise CCmax
// has to reset the record first.
TEST(PartRecords, StirrupRecordKeepsTheGoverningValues) {
    CShearReinfRes r(1);
    EXPECT_EQ(r.GetShearReinfTypeNo(), 0);
    EXPECT_EQ(CShearReinfRes().GetShearReinfTypeNo(), -1);
    r.ResetResults();
    r.SetAsvx(120.0);
    r.SetAsvx(80.0);
    EXPECT_EQ(r.GetAsvx(), 120.0);
    struct Step {
        double set;
        double held;
    } steps[] = {{300.0, 300.0}, {250.0, 250.0}, {400.0, 250.0}, {-1.0, 250.0}, {200.0, 200.0}};
    // The steps share one record, so their order matters. 300 fills the unset value, 250 is
    // smaller and replaces it, 400 is larger and -1 is negative so both are dropped, and 200
    // replaces 250.
    for (const Step& s : steps) {
        SCOPED_TRACE(s.set);
        r.SetCCmax(s.set);
        EXPECT_EQ(r.GetCCmax(), s.held);
    }
    r.ResetResults();
    EXPECT_EQ(r.GetCCmax(), -1.0);
    // A negative value is ignored even when nothing is held yet. The held -1 means unset and does
    // not take part in the comparison; otherwise the 400 below could never be stored, being larger
    // than -1.
    r.SetCCmax(-5.0);
    EXPECT_EQ(r.GetCCmax(), -1.0);
    r.SetCCmax(400.0);
    EXPECT_EQ(r.GetCCmax(), 400.0);
}

// A result with two records in every list and every scalar set.
std::unique_ptr<CSectionRes> FilledResult() {
    auto r = std::make_unique<CSectionRes>();
    r->SetElementNo(9);
    r->SetXoverL(0.5);
    r->SetCode(12);
    r->SetLcNo(3);
    r->SetStatus(1);
    r->SetPhi(0.3);
    r->SetEps(-0.5);
    r->SetKappa(1.2);
    r->SetFc(-12000.0);
    r->SetPhi2(0.7);
    const double ne[2] = {5000.0, 6000.0};
    r->SetNe(ne);
    r->SetLambda(35.0);
    r->SetLambdaNx(20.0);
    r->SetLambdaNlimx(25.0);
    r->SetLambdaNlimy(26.0);
    r->SetMx2(15.0);
    r->SetWt(0.12);
    r->SetHc(0.31);
    r->SetURfc(55);
    r->SetSlender(1);
    // Component i holds 10 i + 1, that is 1, 11, 21, 31, 41 and 51, so a value read back tells
    // which component it came from.
    for (int i = 0; i < 6; ++i) r->SetStress(i, 10.0 * i + 1.0);
    // Records are numbered from 1 and lists indexed from 0, so index 1 in the tests is record 2.
    // Only reinforcement group 2 gets a type number; group 1 keeps its -1.
    for (int no : {1, 2}) {
        r->GetReinfGroupResList()->push_back(std::make_unique<CReinfGroupRes>(no));
        r->GetPrestGroupResList()->push_back(std::make_unique<CPrestGroupRes>(no));
        r->GetShearReinfResList()->push_back(std::make_unique<CShearReinfRes>(no));
        r->GetSubAreaResList()->push_back(std::make_unique<CSubAreaRes>(no));
        r->GetShearAreaResList()->push_back(std::make_unique<CShearAreaRes>(no));
        r->GetTorsionAreaResList()->push_back(std::make_unique<CTorsionAreaRes>(no));
    }
    (*r->GetReinfGroupResList())[1]->SetReinfTypeNo(14);
    (*r->GetReinfGroupResList())[1]->SetWk(0.25);
    return r;
}

// The limit itself counts as not converged, and so does NaN, for which every ordering comparison
// is false: the condition has to be of the form phi < 999, since a negated phi >= 999 would accept
// it. Negative values pass.
TEST(SectionRes, ConvergedBelowPhi999) {
    struct Row {
        double phi;
        int converged;
    } rows[] = {{998.99, 1}, {999.0, 0}, {1000.0, 0}, {std::numeric_limits<double>::quiet_NaN(), 0}, {-3.0, 1}};
    for (const Row& row : rows) {
        SCOPED_TRACE(row.phi);
        CSectionRes r;
        r.SetPhi(row.phi);
        EXPECT_EQ(r.IsConverged(), row.converged);
    }
}

TEST(SectionRes, StressIndexesOutsideSixAreIgnored) {
    CSectionRes r;
    r.SetStress(2, 4.5);
    r.SetStress(-1, 7.0);
    // 6 is one past the last component; without the range check this would write outside the
    // array.
    r.SetStress(6, 7.0);
    double all[6];
    r.GetStress(all);
    for (int i = 0; i < 6; ++i) EXPECT_EQ(all[i], i == 2 ? 4.5 : 0.0) << i;
    EXPECT_EQ(r.GetStress(6), 0.0);
    EXPECT_EQ(r.GetStress(-1), 0.0);
}

TEST(SectionRes, ValuesByKey) {
    auto r = FilledResult();
    // FilledResult leaves these four at their start values. Setting them gives keys 12, 13, 15 and
    // 17 values of their own to return.
    r->SetE1(-2.0);
    r->SetE2(1.5);
    r->SetURepsc(40);
    r->SetMy2(-4.0);
    struct Row {
        int key;
        double value;
    } rows[] = {{1, 1.0},  {2, 11.0},  {3, 21.0},   {4, 0.0},  {10, 0.0}, {11, -12000.0}, {12, -2.0},
                {13, 1.5}, {14, 55.0}, {15, 40.0},  {16, 15.0}, {17, -4.0}, {18, 0.31},     {19, 0.0},
                {20, 0.0}, {21, 0.0},  {22, 0.0},   {29, 0.0}, {30, 0.0}};
    // Keys 1 to 3 return stress components 0 to 2, but key 4 returns 0.0 and not the 31 held in
    // component 3. Keys with no value behind them also give 0.0 instead of failing.
    for (const Row& row : rows) EXPECT_EQ(r->GetSectionResValue(row.key, 2), row.value) << "key " << row.key;
    // Key 14 reads URfc, whose start value depends on the constructor: 99 by default, 0 when built
    // from two null pointers. ResetResults and Copy(nullptr) both leave 0 as well.
    EXPECT_EQ(CSectionRes().GetSectionResValue(14, 0), 99.0);
    EXPECT_EQ(CSectionRes(nullptr, nullptr).GetSectionResValue(14, 0), 0.0);
}

TEST(SectionRes, WtAndHcAreIndependent) {
    CSectionRes r;
    // Wt is written first and read back after Hc, so a shared field would show 0.45 in both.
    r.SetWt(0.12);
    r.SetHc(0.45);
    EXPECT_EQ(r.GetWt(), 0.12);
    EXPECT_EQ(r.GetHc(), 0.45);
    EXPECT_EQ(r.GetSectionResValue(18, 0), 0.45);
}

TEST(SectionRes, CopyFromNothingGivesZerosAndEmptyLists) {
    auto r = FilledResult();
    r->Copy(nullptr);
    ExpectIdentity(IdentityOf(*r), {0, 0.0, 0, 0});
    EXPECT_EQ(r->GetStatus(), 0);
    EXPECT_EQ(r->GetPhi(), 0.0);
    // This is not the state a reset gives: LambdaNx becomes 0.0 here and -1 after ResetResults,
    // and the lists are emptied instead of having their records reset.
    EXPECT_EQ(r->GetLambdaNx(), 0.0);
    EXPECT_EQ(r->GetLambdaNlimy(), 0.0);
    EXPECT_EQ(r->GetURfc(), 0);
    EXPECT_EQ(r->GetStress(3), 0.0);
    EXPECT_EQ(r->IsSlender(), 0);
    EXPECT_TRUE(r->GetReinfGroupResList()->empty());
    EXPECT_TRUE(r->GetPrestGroupResList()->empty());
    EXPECT_TRUE(r->GetShearReinfResList()->empty());
    EXPECT_TRUE(r->GetSubAreaResList()->empty());
    EXPECT_TRUE(r->GetShearAreaResList()->empty());
    EXPECT_TRUE(r->GetTorsionAreaResList()->empty());
}

// Copies own their records: changing or deleting the source leaves the copy whole (run under ASan).
TEST(SectionRes, CopiesOwnTheirRecords) {
    auto source = FilledResult();
    CSectionRes constructed(*source);
    CSectionRes copied;
    // The target already holds a record, so the size of 2 checked below proves that Copy replaces
    // the list; appending would give 3.
    copied.GetReinfGroupResList()->push_back(std::make_unique<CReinfGroupRes>(8));
    copied.Copy(source.get());
    for (const CSectionRes* c : {&constructed, &copied}) {
        ExpectIdentity(IdentityOf(*c), {9, 0.5, 12, 3});
        EXPECT_EQ(c->GetHc(), 0.31);
        EXPECT_EQ(c->GetWt(), 0.12);
        EXPECT_EQ(c->GetStress(5), 51.0);
        EXPECT_EQ(c->IsSlender(), 0) << "Slender is not copied";
        ASSERT_EQ(c->GetReinfGroupResList()->size(), 2u);
        EXPECT_NE((*c->GetReinfGroupResList())[1].get(), (*source->GetReinfGroupResList())[1].get());
        EXPECT_EQ((*c->GetReinfGroupResList())[1]->GetReinfTypeNo(), 14);
        EXPECT_EQ(c->GetTorsionAreaResList()->size(), 2u);
        EXPECT_EQ((*c->GetSubAreaResList())[1]->GetSubAreaNo(), 2);
    }
    (*source->GetReinfGroupResList())[1]->SetWk(0.9);
    // Record 2 of the source was changed to 0.9 just before this. Copies sharing its records would
    // now read 0.9 or freed memory, while copies with their own still read 0.25.
    source.reset();
    EXPECT_EQ((*constructed.GetReinfGroupResList())[1]->GetWk(), 0.25);
    EXPECT_EQ((*copied.GetReinfGroupResList())[1]->GetWk(), 0.25);
    // Copying onto itself must leave the lists whole; a Copy that emptied its lists before reading
    // the source would end with none.
    copied.Copy(&copied);
    EXPECT_EQ(copied.GetShearAreaResList()->size(), 2u);
}

TEST(SectionRes, ResetKeepsIdentitySlendernessLimitsAndDisplayValues) {
    auto r = FilledResult();
    EXPECT_EQ(r->ResetResults(), 3);
    ExpectIdentity(IdentityOf(*r), {9, 0.5, 12, 3});
    EXPECT_EQ(r->GetStatus(), 1);
    EXPECT_EQ(r->GetPhi2(), 0.7);
    double ne[2];
    r->GetNe(ne);
    EXPECT_EQ(ne[1], 6000.0);
    // Lambda and both limits stay, but LambdaNx, checked further down, goes to -1.
    EXPECT_EQ(r->GetLambda(), 35.0);
    EXPECT_EQ(r->GetLambdaNlimx(), 25.0);
    EXPECT_EQ(r->GetLambdaNlimy(), 26.0);
    EXPECT_EQ(r->GetStress(4), 41.0);
    EXPECT_EQ(r->GetHc(), 0.31);
    // Cleared.
    EXPECT_EQ(r->GetPhi(), 0.0);
    EXPECT_EQ(r->GetKappa(), 0.0);
    EXPECT_EQ(r->GetFc(), 0.0);
    EXPECT_EQ(r->GetLambdaNx(), -1.0);
    EXPECT_EQ(r->GetMx2(), 0.0);
    EXPECT_EQ(r->GetURfc(), 0);
    EXPECT_EQ(r->IsSlender(), 0);
    // The records are reset, not removed.
    ASSERT_EQ(r->GetReinfGroupResList()->size(), 2u);
    // Each record is reset by its own rule, so Wk is cleared while the type number stays.
    EXPECT_EQ((*r->GetReinfGroupResList())[1]->GetWk(), -1.0);
    EXPECT_EQ((*r->GetReinfGroupResList())[1]->GetReinfTypeNo(), 14);
}

TEST(SectionRes, SetReinfTypeNoByKindAndNumber) {
    // The last three fields are the type numbers expected after the call. Untouched, they are -1,
    // 14 and 0, so the two rows that match nothing must show exactly these.
    struct Row {
        int kind, no, type;
        int group1, group2, stirrup2;
    } rows[] = {
        {1, 2, 5, -1, 5, 0},   // group 2
        {3, 2, 5, -1, 14, 5},  // stirrup 2
        {2, 1, 5, -1, 14, 0},  // no such kind
        {1, 7, 5, -1, 14, 0},  // no such group
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.kind * 10 + row.no);
        // A fresh result for each row keeps the change made by one row out of the next.
        auto r = FilledResult();
        r->SetReinfTypeNo(row.kind, row.no, row.type);
        EXPECT_EQ((*r->GetReinfGroupResList())[0]->GetReinfTypeNo(), row.group1);
        EXPECT_EQ((*r->GetReinfGroupResList())[1]->GetReinfTypeNo(), row.group2);
        EXPECT_EQ((*r->GetShearReinfResList())[1]->GetShearReinfTypeNo(), row.stirrup2);
    }
}

// Design objects forward their result values to the attached record; detached they give their
// "not computed" values and their own type numbers.
TEST(ResultForwarding, DesignObjectsWriteAndReadThroughTheirRecord) {
    CReinfGroup group;
    group.SetReinfTypeNo(12);
    // With no record attached the value has nowhere to go and is dropped, so the getter still
    // gives 0.0. The type number is different: the group holds one itself.
    group.SetWk(0.3);
    EXPECT_EQ(group.GetWk(), 0.0);
    EXPECT_EQ(group.GetAsl(), -1.0);
    EXPECT_EQ(group.GetURwk(), -1);

    CReinfGroupRes record(1);
    record.SetReinfTypeNo(14);
    // The setter returns the record attached before, so null the first time and &record when
    // detaching. The group does not own the record, which lives on the stack here.
    EXPECT_EQ(group.SetReinfGroupRes(&record), nullptr);
    EXPECT_EQ(group.GetReinfTypeNo(), 14);
    group.SetWk(0.3);
    group.SetBarWk(4);
    EXPECT_EQ(record.GetWk(), 0.3);
    EXPECT_EQ(group.GetBarWk(), 4);
    // A type number set while attached reaches both the record and the group, so the group still
    // answers 16 once detached.
    group.SetReinfTypeNo(16);
    EXPECT_EQ(record.GetReinfTypeNo(), 16);
    EXPECT_EQ(group.SetReinfGroupRes(nullptr), &record);
    EXPECT_EQ(group.GetReinfTypeNo(), 16);

    CShearReinf stirrup;
    stirrup.SetShearReinfTypeNo(3);
    EXPECT_EQ(stirrup.GetAsvx(), 0.0);
    EXPECT_EQ(stirrup.GetAsvy(), -1.0);
    CShearReinfRes sr(1);
    sr.SetShearReinfTypeNo(5);
    stirrup.SetShearReinfRes(&sr);
    EXPECT_EQ(stirrup.GetShearReinfTypeNo(), 5);
    stirrup.SetAsvx(120.0);
    stirrup.SetAsvx(80.0);  // the record's rule applies through the stirrup
    EXPECT_EQ(stirrup.GetAsvx(), 120.0);
    // Attaching a record only hides the stirrup's own type number. Nothing was set through the
    // stirrup meanwhile, so 3 comes back and not the record's 5.
    stirrup.SetShearReinfRes(nullptr);
    EXPECT_EQ(stirrup.GetShearReinfTypeNo(), 3);

    CPrestGroup prest;
    // The detached value differs from one class to another: Wkp gives -1.0 here, while Wk of the
    // reinforcement group gives 0.0.
    EXPECT_EQ(prest.GetWkp(), -1.0);
    EXPECT_EQ(prest.GetNp(), 0.0);
    CPrestGroupRes pr(1);
    prest.SetPrestGroupRes(&pr);
    prest.SetNp(-800.0);
    EXPECT_EQ(pr.GetNp(), -800.0);
    // A copy of a design object is attached to nothing.
    CPrestGroup prestCopy(prest);
    EXPECT_EQ(prestCopy.GetPrestGroupRes(), nullptr);

    CShearArea area;
    EXPECT_EQ(area.GetVccd(), -1.0);
    EXPECT_EQ(area.GetAs(), 0.0);
    CShearAreaRes ar(1);
    area.SetShearAreaRes(&ar);
    area.SetVccd(900.0);
    EXPECT_EQ(ar.GetVccd(), 900.0);
    // The copy is taken while area is attached, so a memberwise copy of the pointer would fail the
    // next check and leave two objects writing to one record.
    CShearArea areaCopy(area);
    EXPECT_EQ(areaCopy.GetShearAreaRes(), nullptr);
}

}  // namespace
