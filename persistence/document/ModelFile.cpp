// The model file (".vmd"): the project record and the parameter blocks, one row each of kBlocks.
//
// Writing walks kBlocks in order and writes each block's tag line and object lines; reading hands
// every object line to the block of the tag it stands under. Keep kBlocks in writing order.
//
// Rules of the blocks:
// 1. Each row writes its tag line even when its list is empty, and its objects in list order.
// 2. Reals go out in the block's fixed format where that reads back to the same double, else as
//    the shortest text that does (vx::doc::Real), so a save and an open change no value.
// 3. A line is refused as a whole: every field is read and bounded before anything is made.
// 4. The reader adds to the model it is given with change reporting off. CStructure::ReadFromFile
//    reads into a fresh model and takes its contents only when the whole file was read.
// 5. Tags from 2501 up carry what the older blocks leave out (the steel design sets, the steel
//    grade and factor, the concrete values the set line does not carry); files of the versions
//    "6 0" and "6 1" may lack them.
// 6. The stored command texts come last (CommandTextBlocks.cpp): under their tags (#9001 to #9131)
//    a line is text, and a line beginning "##" is a text line beginning "#", never a tag line. A
//    tag of that range that names no group refuses the file.
// A file is refused, naming its line, where it is not what a writer of its version writes (a
// damaged file must never open as another model):
// 7. A tag no row has, and an object line before the first tag line (its lines would be lost).
// 8. A block written once standing twice, a command text standing twice, a report chapter standing
//    twice or holding a second line, the project record's block holding a second line (each
//    would merge two into one); at the end, a block below #2501 written once, or a report's
//    chapter, missing (CBlockRules).
// 9. A line with a field after the fields its block reads (CDocFields::Finished): only the name
//    may follow them.
#include <algorithm>
#include <climits>
#include <cmath>
#include <iterator>
#include <map>
#include <memory>
#include <string>
#include <string_view>

#include "command/AsciiWriter.h"
#include "command/CommandString.h"
#include "design/DesPar.h"
#include "design/MatPar.h"
#include "design/ParSetRules.h"
#include "design/ReinfType.h"
#include "model/Structure.h"
#include "persistence/ProfileSectionBlocks.h"
#include "persistence/document/DesignBlocks.h"
#include "persistence/document/DocumentBlocks.h"
#include "persistence/document/DocumentText.h"
#include "persistence/document/LoadBlocks.h"
#include "persistence/document/ModelBlocks.h"
#include "platform/Format.h"

namespace {

using vx::doc::CDocFields;
using vx::doc::CDocTextWriter;
using vx::doc::kNameChars;
using vx::doc::LineOut;
using vx::doc::ReadState;
using namespace vx::doc::blocks;

// Whole numbers the commands accept for a parameter set: any but 0.
bool SetNo(CDocFields& f, int& no) {
    if (!f.Int(no, "number")) return false;
    return no != 0 || f.Reject("number", "is 0: a set needs a number other than 0");
}

// A set's number stands once in its block: a second line of it would replace the first silently.
template <class T> bool Once(CDocFields& f, const T* existing, int no) {
    return !existing || f.RejectLine(vx::Format("set %d stands on an earlier line too", no));
}

// A set's values are held to the rows its command is held to (design/ParSetRules.h): a value the
// command refuses is refused in a file too, naming the command's position.
template <class Set, class... Code>
bool CommandTakes(CDocFields& f, const Set& set, vx::ParSet kind, const char* command, int code, Code... setCode) {
    double v[vx::kParSetPositions];
    vx::ParSetInputValues(set, setCode..., v);
    int pos = 0;
    if (!vx::ParSetValueFault(kind, code, v, &pos, true)) return true;
    return f.RejectLine(vx::Format("set %d holds %g as value %d of %s, which %s refuses", set.GetNo(), v[pos - 1], pos,
                                   command, command));
}

// ---- #2001 project record ----------------------------------------------------------------------

void WriteProject(const CStructure& s, CDocTextWriter& w) {
    int stats[5];
    s.GetRunStatistics(stats);
    double conv[6];
    s.GetConvOptions(conv);
    LineOut l;
    l.I(s.GetNo()).I(s.GetProjectNo()).I(s.GetAutoBackup()).I(s.GetAutoBackupInt()).I(s.GetConsistStatus());
    l.D3(s.GetVersion(2)).D3(s.GetRevision(2)).I(s.GetFrameAnType()).D3(s.GetFrameYModulus()).D3(s.GetFramePoisson());
    l.I(s.GetMaterialChoice());
    for (int v : stats) l.I(v);
    l.I(s.GetConcrCode()).I(s.GetSteelCode());
    for (double v : conv) l.D3(v);
    l.Name(s.GetName());
    w.Line(l.Text());
}

bool ReadProject(CStructure& s, CDocFields& f) {
    int no = 0, projectNo = 0, autoBackup = 0, interval = 0, consist = 0, anType = 0, choice = 0, concr = 0, steel = 0;
    double version = 0, revision = 0, e = 0, nu = 0;
    int stats[5] = {};
    double conv[6] = {};
    f.Int(no, "structure number");
    f.Int(projectNo, "project number");
    f.Int(autoBackup, "automatic backup");
    f.Int(interval, "backup interval", 0);
    f.Int(consist, "consistency status");
    f.Real(version, "version");
    f.Real(revision, "revision");
    f.Int(anType, "frame analysis type");
    f.Real(e, "Young's modulus");
    f.Real(nu, "Poisson's ratio");
    f.Int(choice, "material choice");
    for (int& v : stats) f.Int(v, "run statistics");
    f.Int(concr, "concrete design code", 101, 106);
    f.Int(steel, "steel design code", 201, 202);
    for (double& v : conv) f.Real(v, "convergence option");
    if (!f.Ok()) return false;
    s.SetNo(no);
    s.SetProjectNo(projectNo);
    s.SetAutoBackup(autoBackup);
    s.SetAutoBackupInt(interval);
    s.SetConsistStatus(consist);
    s.SetVersionAndRevision(2, version, revision);
    s.SetFrameAnType(anType);
    s.SetFrameYModulus(e);
    s.SetFramePoisson(nu);
    s.SetMaterialChoice(choice);
    s.SetRunStatistics(stats);
    s.SetConcrCode(concr);
    s.SetSteelCode(steel);
    s.SetConvOptions(conv);
    s.SetName(f.Name());
    return true;
}

// ---- #2011 concrete, #2503 its values beyond the set line --------------------------------------

// The strength the set was made from, in MPa: the cylinder strength under the codes whose sets
// are made from it, else the cube strength (a set made again from it gets the same values).
double ConcreteGrade(const CStructure& s, const CConcrMatPar& m) {
    return m.GetGradeStrength(s.GetConcrCode()) / 1000.0;
}

void WriteConcrete(const CStructure& s, CDocTextWriter& w) {
    for (const CConcrMatPar* m : *s.GetConcrMatParList()) {
        if (!m) continue;
        LineOut l;
        l.I(m->GetNo()).D3(ConcreteGrade(s, *m)).I(m->GetCementClass()).D3(m->GetStoredYoungsModulus());
        l.D3(m->GetPoissonRatio()).I(m->GetLwa()).D3(m->GetRho()).D3(m->GetK2()).Name(m->GetName());
        w.Line(l.Text());
    }
}

bool ReadConcrete(CStructure& s, CDocFields& f, ReadState& r, std::string&) {
    int no = 0, cement = 0, lwa = 0;
    double grade = 0, e = 0, nu = 0, rho = 0, k2 = 0;
    SetNo(f, no);
    f.Real(grade, "grade");
    f.Int(cement, "cement class");
    f.Real(e, "Young's modulus");
    f.Real(nu, "Poisson's ratio");
    f.Int(lwa, "lightweight aggregate", 0);
    f.Real(rho, "density");
    f.Real(k2, "k2");
    if (!f.Ok() || !Once(f, s.GetConcrMatParPtr(no), no)) return false;
    auto set = std::make_unique<CConcrMatPar>(no, f.Name(kNameChars), grade, lwa, rho, &s);
    // Only the codes that hold the lightweight-aggregate flag keep it; a set of another code keeps
    // 0, so a line of another value would read as another set.
    if (set->GetLwa() != lwa)
        return f.RejectLine(vx::Format("set %d gives %d as its lightweight-aggregate flag, and a set under concrete "
                                       "code %d keeps %d",
                                       no, lwa, s.GetConcrCode(), set->GetLwa()));
    set->SetCementClass(cement);
    set->SetYoungsModulus(e);
    set->SetPoissonRatio(nu);
    set->SetK2(k2);
    const int code = s.GetConcrCode();
    if (!CommandTakes(f, *set, vx::ParSet::Concrete, "MCONCR", code, code)) return false;
    s.AddConcrMatPar(std::move(set), 0);
    r.concreteDensity[no] = rho;
    return true;
}

void WriteConcreteValues(const CStructure& s, CDocTextWriter& w) {
    for (const CConcrMatPar* m : *s.GetConcrMatParList()) {
        if (!m) continue;
        LineOut l;
        l.I(m->GetNo());
        for (double v : {m->GetFck(), m->GetFcck(), m->GetFcn(), m->GetFtn(), m->GetEcn(), m->GetEck(), m->GetRho(),
                         m->GetEpsco(), m->GetEpscu(), m->GetM(), m->GetAlpha(), m->GetRH()})
            l.D6(v);
        w.Line(l.Text());
    }
}

bool ReadConcreteValues(CStructure& s, CDocFields& f, ReadState& r, std::string& problem) {
    int no = 0;
    double v[12] = {};
    static const char* const kFields[12] = {"fck", "fcck", "fcn", "ftn", "Ecn", "Eck",
                                            "density", "epsco", "epscu", "m", "alpha", "RH"};
    SetNo(f, no);
    for (int i = 0; i < 12; ++i) f.Real(v[i], kFields[i]);
    if (!f.Ok()) return false;
    CConcrMatPar* m = s.GetConcrMatParPtr(no);
    if (!m) {
        problem = vx::Format("no concrete set %d stands before this line", no);
        return false;
    }
    // One line per set: a second would replace the first.
    if (!r.concreteValues.insert(no).second)
        return f.RejectLine(vx::Format("the values of concrete set %d stand on an earlier line too", no));
    // The density and the grade stand on the set line too (the grade as the cylinder strength
    // under codes 105 and 106, else as the cube strength): they must agree, or one of them is lost.
    // The density is compared as the set line gives it: codes 103 and 104 make a set of their own
    // density, and this line gives back the one a set made under another code kept.
    // A value MCONCR refuses is told first: it says more than the disagreement it makes.
    const int code = s.GetConcrCode();
    std::string disagreement;
    const double given = m->GetGradeStrength(code) / 1000.0, here = v[code == 105 || code == 106 ? 1 : 0] / 1000.0;
    const auto line = r.concreteDensity.find(no);
    const double density = line != r.concreteDensity.end() ? line->second : m->GetRho();
    if (v[6] != density)
        disagreement = vx::Format("concrete set %d: density %g is not the %g its set line gives", no, v[6], density);
    else if (std::fabs(given - here) > 1e-12 * std::max(std::fabs(given), std::fabs(here)))
        disagreement =
            vx::Format("concrete set %d: the strength %g MPa is not the grade %g its set line gives", no, here, given);
    m->SetFck(v[0]);
    m->SetFcck(v[1]);
    m->SetFcn(v[2]);
    m->SetFtn(v[3]);
    m->SetEcn(v[4]);
    m->SetEck(v[5]);
    m->SetRho(v[6]);
    m->SetEpsco(v[7]);
    m->SetEpscu(v[8]);
    m->SetM(v[9]);
    m->SetAlpha(v[10]);
    m->SetRH(v[11]);
    if (!CommandTakes(f, *m, vx::ParSet::Concrete, "MCONCR", code, code)) return false;
    return disagreement.empty() || f.RejectLine(disagreement);
}

// ---- #2012, #2013 reinforcement and prestressing steel ----------------------------------------

template <class T>
void WriteBarSteel(const ObjList<T>* list, CDocTextWriter& w) {
    for (const T* m : *list) {
        if (!m) continue;
        LineOut l;
        l.I(m->GetNo()).D3(m->GetFsk()).D3(m->GetEsk()).D3(m->GetEpssu()).I(m->GetClass()).I(m->GetCurve());
        l.D3(m->GetFt()).Name(m->GetName());
        w.Line(l.Text());
    }
}

template <class T>
std::unique_ptr<T> ReadBarSteel(CStructure& s, CDocFields& f) {
    int no = 0, cls = 0, curve = 0;
    double fsk = 0, esk = 0, epssu = 0, ft = 0;
    SetNo(f, no);
    f.Real(fsk, "strength");
    f.Real(esk, "modulus");
    f.Real(epssu, "ultimate strain");
    f.Int(cls, "class");
    f.Int(curve, "curve");
    f.Real(ft, "tensile strength");
    if (!f.Ok()) return nullptr;
    auto set = std::make_unique<T>(no, f.Name(kNameChars), fsk / 1000.0, cls, curve, ft / 1000.0, &s);
    // The constructor scales by 1000 again; keep the stored values exactly as written.
    set->SetFsk(fsk);
    set->SetFt(ft);
    set->SetEsk(esk);
    set->SetEpssu(epssu);
    return set;
}

void WriteReinfSteel(const CStructure& s, CDocTextWriter& w) { WriteBarSteel(s.GetReinfMatParList(), w); }
void WritePrestSteel(const CStructure& s, CDocTextWriter& w) { WriteBarSteel(s.GetPrestMatParList(), w); }

bool ReadReinfSteel(CStructure& s, CDocFields& f) {
    auto set = ReadBarSteel<CReinfMatPar>(s, f);
    if (set && !Once(f, s.GetReinfMatParPtr(set->GetNo()), set->GetNo())) return false;
    if (set && !CommandTakes(f, *set, vx::ParSet::ReinfSteel, "MREINF", s.GetConcrCode())) return false;
    if (set) s.AddReinfMatPar(std::move(set), 0);
    return f.Ok();
}

bool ReadPrestSteel(CStructure& s, CDocFields& f) {
    auto set = ReadBarSteel<CPrestMatPar>(s, f);
    if (set && !Once(f, s.GetPrestMatParPtr(set->GetNo()), set->GetNo())) return false;
    if (set && !CommandTakes(f, *set, vx::ParSet::PrestSteel, "MPREST", s.GetConcrCode())) return false;
    if (set) s.AddPrestMatPar(std::move(set), 0);
    return f.Ok();
}

// ---- #2014 structural steel ---------------------------------------------------------------------

void WriteSteel(const CStructure& s, CDocTextWriter& w) {
    for (const CSteelMatPar* m : *s.GetSteelMatParList()) {
        if (!m) continue;
        LineOut l;
        l.I(m->GetNo());
        for (double v : {m->GetFb(), m->GetFy(), m->GetEs(), m->GetEy(), m->GetRho(), m->GetEpssu(), m->GetAlpha(),
                         m->GetYoungsModulus(), m->GetPoissonRatio(), m->GetGModulus(), m->GetTemperature()})
            l.D3(v);
        l.I(m->GetCalcOption()).Name(m->GetName());
        w.Line(l.Text());
    }
}

bool ReadSteel(CStructure& s, CDocFields& f) {
    int no = 0, option = 0;
    double v[11] = {};
    static const char* const kFields[11] = {"fb", "fy", "Es", "Ey", "density", "epssu", "alpha",
                                            "Young's modulus", "Poisson's ratio", "shear modulus", "temperature"};
    SetNo(f, no);
    for (int i = 0; i < 11; ++i) f.Real(v[i], kFields[i]);
    f.Int(option, "calculation option");
    if (!f.Ok() || !Once(f, s.GetSteelMatParPtr(no), no)) return false;
    auto set = std::make_unique<CSteelMatPar>(no, f.Name(kNameChars), v[1], v[2], v[5]);
    set->SetFb(v[0]);
    set->SetEy(v[3]);
    set->SetRho(v[4]);
    set->SetAlpha(v[6]);
    set->SetYoungsModulus(v[7]);
    set->SetPoissonRatio(v[8]);
    set->SetGModulus(v[9]);
    set->SetTemperature(v[10]);
    set->SetCalcOption(option);
    if (!CommandTakes(f, *set, vx::ParSet::Steel, "MSTEEL", s.GetConcrCode())) return false;
    s.AddSteelMatPar(std::move(set), 0);
    return true;
}

// ---- #2015 section design sets ------------------------------------------------------------------

void WriteSection(const CStructure& s, CDocTextWriter& w) {
    for (const CSectDesPar* p : *s.GetSectDesParList()) {
        if (!p) continue;
        LineOut l;
        l.I(p->GetNo()).I(p->GetType());
        for (double v : {p->GetCoFX(), p->GetCoFY(), p->GetEccFX(), p->GetEccFY(), p->GetCustTolX(), p->GetCustTolY(),
                         p->GetLambdaNmin(), p->GetLambdaNmax(), p->GetRmx(), p->GetRmy(), p->GetKa(), p->GetLeX(),
                         p->GetLeY(), p->GetLvX(), p->GetLvY(), p->GetCreepFactor(), p->GetBeta(), p->GetKit(),
                         p->GetSrmMax()})
            l.D3(v);
        l.I(p->GetInclTol()).D3(p->GetMinTol()).I(p->GetAddMomCode()).I(p->GetSafClass()).D3(p->GetFyw());
        l.D3(p->GetTheta()).D3(p->GetGammaN()).I(p->GetSecClass()).I(p->GetProdType()).I(p->GetBucklCurveX());
        l.I(p->GetBucklCurveY()).I(p->GetLatBucklCurve()).D3(p->GetLatMomX()).D3(p->GetLatMomY()).D3(p->GetImperf());
        l.Name(p->GetName());
        w.Line(l.Text());
    }
}

bool ReadSection(CStructure& s, CDocFields& f) {
    int no = 0, type = 0;
    double r[19] = {};
    static const char* const kFields[19] = {"CoFX", "CoFY", "EccFX", "EccFY", "CustTolX", "CustTolY", "lambda n min",
                                            "lambda n max", "rmx", "rmy", "ka", "LeX", "LeY", "LvX", "LvY",
                                            "creep factor", "beta", "kit", "srm max"};
    SetNo(f, no);
    f.Int(type, "type", 1, 2);
    for (int i = 0; i < 19; ++i) f.Real(r[i], kFields[i]);
    int inclTol = 0, addMom = 0, safClass = 0, secClass = 0, prodType = 0, curveX = 0, curveY = 0, latCurve = 0;
    double minTol = 0, fyw = 0, theta = 0, gammaN = 0, latX = 0, latY = 0, imperf = 0;
    f.Int(inclTol, "inclination tolerance");
    f.Real(minTol, "minimum tolerance");
    f.Int(addMom, "added moment code");
    f.Int(safClass, "safety class");
    f.Real(fyw, "fyw");
    f.Real(theta, "theta");
    f.Real(gammaN, "gamma n");
    f.Int(secClass, "section class");
    f.Int(prodType, "product type");
    f.Int(curveX, "buckling curve x");
    f.Int(curveY, "buckling curve y");
    f.Int(latCurve, "lateral buckling curve");
    f.Real(latX, "lateral moment x");
    f.Real(latY, "lateral moment y");
    f.Real(imperf, "imperfection");
    if (!f.Ok() || !Once(f, s.GetSectDesParPtr(no), no)) return false;
    auto p = std::make_unique<CSectDesPar>(no, f.Name(kNameChars));
    p->SetType(type);
    p->SetCoFX(r[0]);
    p->SetCoFY(r[1]);
    // Positions 22 to 24 repeat EccFX and EccFY as whole numbers in the same storage: applying them
    // would cut a fraction such as 0.02 to 0, so the real forms are the ones kept.
    p->SetEccFX(r[2]);
    p->SetEccFY(r[3]);
    p->SetCustTolX(r[4]);
    p->SetCustTolY(r[5]);
    p->SetLambdaNmin(r[6]);
    p->SetLambdaNmax(r[7]);
    p->SetRmx(r[8]);
    p->SetRmy(r[9]);
    p->SetKa(r[10]);
    p->SetLeX(r[11]);
    p->SetLeY(r[12]);
    p->SetLvX(r[13]);
    p->SetLvY(r[14]);
    p->SetCreepFactor(r[15]);
    p->SetBeta(r[16]);
    p->SetKit(r[17]);
    p->SetSrmMax(r[18]);
    p->SetSafClass(safClass);
    p->SetFyw(fyw);
    p->SetTheta(theta);
    p->SetSecClass(secClass);
    p->SetProdType(prodType);
    p->SetBucklCurveX(curveX);
    p->SetBucklCurveY(curveY);
    p->SetLatBucklCurve(latCurve);
    p->SetLatMomX(latX);
    p->SetLatMomY(latY);
    p->SetImperf(imperf);
    // What the line repeats must agree with what it repeats: the tolerance codes are EccFX and
    // EccFY again, and gamma n is the safety class's. A line where they differ is damaged, and
    // one of the two would be lost.
    if (inclTol != p->GetInclTol() || minTol != p->GetMinTol() || addMom != p->GetAddMomCode())
        return f.RejectLine(vx::Format("set %d: fields 22 to 24 (%d, %g, %d) do not repeat EccFX and EccFY (%g, %g)",
                                       no, inclTol, minTol, addMom, r[2], r[3]));
    if (gammaN != p->GetGammaN())
        return f.RejectLine(vx::Format("set %d: gamma n %g is not the %g its safety class %d gives", no, gammaN,
                                       p->GetGammaN(), safClass));
    if (!CommandTakes(f, *p, vx::ParSet::Section, "DPSECT", s.GetConcrCode())) return false;
    if (type == 1 && !CommandTakes(f, *p, vx::ParSet::ConcreteSection, "DPSECT", s.GetConcrCode())) return false;
    s.AddSectDesPar(std::move(p), 0);
    return true;
}

// ---- #2016 concrete design sets -----------------------------------------------------------------

void WriteConcreteDesign(const CStructure& s, CDocTextWriter& w) {
    for (const CConcrDesPar* p : *s.GetConcrDesParList()) {
        if (!p) continue;
        LineOut l;
        l.I(p->GetNo()).D3(p->GetGammaULS()).D3(p->GetGammaPLS()).D3(p->GetGammaSLS());
        l.D6(p->GetEpslim(1)).D6(p->GetEpslim(2)).D6(p->GetEpslim(3)).D3(p->GetAcc()).D3(p->GetAct());
        l.Name(p->GetName());
        w.Line(l.Text());
    }
}

bool ReadConcreteDesign(CStructure& s, CDocFields& f) {
    int no = 0;
    double g[3] = {}, eps[3] = {};
    SetNo(f, no);
    for (double& v : g) f.Real(v, "material factor");
    for (double& v : eps) f.Real(v, "limit strain");
    double acc = 0, act = 0;
    f.Real(acc, "acc");
    f.Real(act, "act");
    if (!f.Ok() || !Once(f, s.GetConcrDesParPtr(no), no)) return false;
    auto p = std::make_unique<CConcrDesPar>(no, f.Name(kNameChars));
    p->SetGammaULS(g[0]);
    p->SetGammaPLS(g[1]);
    p->SetGammaSLS(g[2]);
    for (int i = 0; i < 3; ++i) p->SetEpslim(i + 1, eps[i]);
    // The set keeps what the file gives (a set read from a base may hold other values than 0.85).
    p->SetAcc(acc);
    p->SetAct(act);
    if (!CommandTakes(f, *p, vx::ParSet::ConcreteDesign, "DPCONCR", s.GetConcrCode())) return false;
    s.AddConcrDesPar(std::move(p), 0);
    return true;
}

// ---- #2017, #2018 reinforcement and prestress design sets --------------------------------------

template <class T>
void WriteSteelLaw(const ObjList<T>* list, CDocTextWriter& w) {
    for (const T* p : *list) {
        if (!p) continue;
        LineOut l;
        l.I(p->GetNo()).D3(p->GetGammaULS()).D3(p->GetGammaPLS()).D3(p->GetGammaSLS()).D3(p->GetBondCoeff());
        l.D3(p->GetK1()).D3(p->GetKt()).D3(p->GetWkMax()).D3(p->GetSrmMax()).D3(p->GetCover()).I(p->GetScaleWk());
        l.D6(p->GetEpslim(1)).D6(p->GetEpslim(2)).D6(p->GetEpslim(3)).Name(p->GetName());
        w.Line(l.Text());
    }
}

template <class T>
std::unique_ptr<T> ReadSteelLaw(CDocFields& f) {
    int no = 0, scale = 0;
    double v[9] = {}, eps[3] = {};
    static const char* const kFields[9] = {"gamma ULS", "gamma PLS", "gamma SLS", "bond coefficient", "k1",
                                           "kt", "wk max", "srm max", "cover"};
    SetNo(f, no);
    for (int i = 0; i < 9; ++i) f.Real(v[i], kFields[i]);
    f.Int(scale, "scale wk");
    for (double& e : eps) f.Real(e, "limit strain");
    if (!f.Ok()) return nullptr;
    auto p = std::make_unique<T>(no, f.Name(kNameChars));
    p->SetGammaULS(v[0]);
    p->SetGammaPLS(v[1]);
    p->SetGammaSLS(v[2]);
    p->SetBondCoeff(v[3]);
    p->SetK1(v[4]);
    p->SetKt(v[5]);
    p->SetWkMax(v[6]);
    p->SetSrmMax(v[7]);
    p->SetCover(v[8]);
    p->SetScaleWk(scale);
    for (int i = 0; i < 3; ++i) p->SetEpslim(i + 1, eps[i]);
    return p;
}

void WriteReinfDesign(const CStructure& s, CDocTextWriter& w) { WriteSteelLaw(s.GetReinfDesParList(), w); }
void WritePrestDesign(const CStructure& s, CDocTextWriter& w) { WriteSteelLaw(s.GetPrestDesParList(), w); }

bool ReadReinfDesign(CStructure& s, CDocFields& f) {
    auto p = ReadSteelLaw<CReinfDesPar>(f);
    if (p && !Once(f, s.GetReinfDesParPtr(p->GetNo()), p->GetNo())) return false;
    if (p && !CommandTakes(f, *p, vx::ParSet::ReinfDesign, "DPREINF", s.GetConcrCode())) return false;
    if (p) s.AddReinfDesPar(std::move(p), 0);
    return f.Ok();
}

bool ReadPrestDesign(CStructure& s, CDocFields& f) {
    auto p = ReadSteelLaw<CPrestDesPar>(f);
    if (p && !Once(f, s.GetPrestDesParPtr(p->GetNo()), p->GetNo())) return false;
    if (p && !CommandTakes(f, *p, vx::ParSet::PrestDesign, "DPPREST", s.GetConcrCode())) return false;
    if (p) s.AddPrestDesPar(std::move(p), 0);
    return f.Ok();
}

// ---- #2031, #2032 reinforcement types ----------------------------------------------------------

void WriteReinfTypes(const CStructure& s, CDocTextWriter& w) {
    for (const CReinfType* t : *s.GetReinfTypeList()) {
        if (!t) continue;
        LineOut l;
        l.I(t->GetNo()).I(t->GetType()).D3(t->GetBarsPrBundle()).I(t->GetBundleCount()).D3(t->GetSpacing());
        l.D3(t->GetArea()).D3(t->GetDiameter());
        w.Line(l.Text());
    }
}

// A shear-reinforcement type has no bundle count and no area: they are written as 0.
void WriteShearTypes(const CStructure& s, CDocTextWriter& w) {
    for (const CShearReinfType* t : *s.GetShearReinfTypeList()) {
        if (!t) continue;
        LineOut l;
        l.I(t->GetNo()).I(t->GetType()).D3(t->GetBarsPrBundle()).I(0).D3(t->GetSpacing()).D3(0.0).D3(t->GetDiameter());
        w.Line(l.Text());
    }
}

struct TypeLine {
    int no = 0, type = 0, bundles = 0;
    double bars = 0, spacing = 0, area = 0, diameter = 0;
};

// Types come back in the order of the file, which is the order of the saved list: the unset types
// (number 0), the defaults and a user's type that shadows a default of its number stand where
// they stood, as look-up by number (the first from the head) expects.
template <class T>
void AddType(ObjList<T>& list, std::unique_ptr<T> type) {
    list.AddTail(std::move(type));
}

// The types of number `no` a list holds so far.
template <class T>
size_t CountOfNumber(ObjList<T>& list, int no) {
    size_t n = 0;
    for (const T* t : list) n += t->GetNo() == no ? 1 : 0;
    return n;
}

// Why a type line whose values its command refuses is refused.
const char* const kTypeValues = "holds values its command refuses (bars per bundle, count, diameter, spacing or "
                                "area out of range)";

bool ReadTypeLine(CDocFields& f, TypeLine& t) {
    f.Int(t.no, "number", 0);
    f.Int(t.type, "kind", 0);
    f.Real(t.bars, "bars per bundle");
    f.Int(t.bundles, "bundle count", 0);
    f.Real(t.spacing, "spacing");
    f.Real(t.area, "area");
    f.Real(t.diameter, "diameter");
    return f.Ok();
}

bool ReadReinfType(CStructure& s, CDocFields& f) {
    TypeLine t;
    if (!ReadTypeLine(f, t)) return false;
    auto type = std::make_unique<CReinfType>(t.no, t.type);
    type->SetBarsPrBundle(t.bars);
    type->SetBundleCount(t.bundles);
    type->SetSpacing(t.spacing);
    type->SetArea(t.area);
    type->SetDiameter(t.diameter);
    if (!IsValidReinfType(*type)) return f.RejectLine(vx::Format("type %d ", t.no) + kTypeValues);
    if (const std::string why = ascii::ReinfTypeFault(s, *type, CountOfNumber(*s.GetReinfTypeList(), t.no));
        !why.empty())
        return f.RejectLine(vx::Format("reinforcement type %d is one no RETYP line makes: ", t.no) + why);
    AddType(*s.GetReinfTypeList(), std::move(type));
    return true;
}

bool ReadShearType(CStructure& s, CDocFields& f) {
    TypeLine t;
    if (!ReadTypeLine(f, t)) return false;
    // The two fields a shear-reinforcement type does not have stand as the writer writes them.
    if (t.bundles != 0 || t.area != 0.0)
        return f.RejectLine(vx::Format("shear-reinforcement type %d gives a bundle count or an area, which such a type "
                                       "does not have (the fields stand at 0)",
                                       t.no));
    auto type = std::make_unique<CShearReinfType>(t.no, t.type);
    type->SetBarsPrBundle(t.bars);
    type->SetSpacing(t.spacing);
    type->SetDiameter(t.diameter);
    if (!IsValidShearReinfType(*type)) return f.RejectLine(vx::Format("type %d ", t.no) + kTypeValues);
    if (const std::string why = ascii::ShearTypeFault(s, *type, CountOfNumber(*s.GetShearReinfTypeList(), t.no));
        !why.empty())
        return f.RejectLine(vx::Format("shear-reinforcement type %d is one no SHRETYP line makes: ", t.no) + why);
    AddType(*s.GetShearReinfTypeList(), std::move(type));
    return true;
}

// ---- #2501 steel design sets, #2502 steel grade and material factor -----------------------------

void WriteSteelDesign(const CStructure& s, CDocTextWriter& w) {
    for (const CSteelDesPar* p : *s.GetSteelDesParList()) {
        if (!p) continue;
        LineOut l;
        l.I(p->GetNo());
        for (int i = 1; i <= 4; ++i) l.D3(p->GetGamma(i));
        for (int i = 1; i <= 4; ++i) l.D6(p->GetEpslim(i));
        l.Name(p->GetName());
        w.Line(l.Text());
    }
}

bool ReadSteelDesign(CStructure& s, CDocFields& f) {
    int no = 0;
    double g[4] = {}, eps[4] = {};
    SetNo(f, no);
    for (double& v : g) f.Real(v, "material factor");
    for (double& v : eps) f.Real(v, "limit strain");
    if (!f.Ok() || !Once(f, s.GetSteelDesParPtr(no), no)) return false;
    auto p = std::make_unique<CSteelDesPar>(no);
    p->SetName(f.Name(kNameChars));
    p->SetGamma(g);
    for (int i = 0; i < 4; ++i) p->SetEpslim(i + 1, eps[i]);
    if (!CommandTakes(f, *p, vx::ParSet::SteelDesign, "DPSTEEL", s.GetConcrCode())) return false;
    s.AddSteelDesPar(std::move(p), 0);
    return true;
}

void WriteSteelGrade(const CStructure& s, CDocTextWriter& w) {
    w.Line(LineOut().I(s.GetSteelGrade()).D3(s.GetSteelMaterialFactor()).Text());
}

bool ReadSteelGrade(CStructure& s, CDocFields& f) {
    int grade = 0;
    double factor = 0;
    f.Int(grade, "steel grade");
    f.Real(factor, "steel material factor");
    if (!f.Ok()) return false;
    s.SetSteelGrade(grade);
    s.SetSteelMaterialFactor(factor);
    return true;
}

// ---- the block table ---------------------------------------------------------------------------

// A block reader: false when the line is refused, with the fields' problem or `problem` set.
using ReadFn = bool (*)(CStructure&, CDocFields&, ReadState&, std::string& problem);
using WriteFn = void (*)(const CStructure&, CDocTextWriter&);

template <bool (*F)(CStructure&, CDocFields&)>
bool Plain(CStructure& s, CDocFields& f, ReadState&, std::string&) {
    return F(s, f);
}

// `write` null: the block's lines are written by the family writer of an earlier row, which
// writes its own tag lines (`ownTags`), since their blocks nest (a line's segments follow it).
struct BlockRow {
    int tag;
    WriteFn write;
    ReadFn read;
    bool ownTags;
};

// Keep in writing order.
const BlockRow kBlocks[] = {
    {2001, WriteProject, Plain<ReadProject>, false},
    {2011, WriteConcrete, ReadConcrete, false},
    {2012, WriteReinfSteel, Plain<ReadReinfSteel>, false},
    {2013, WritePrestSteel, Plain<ReadPrestSteel>, false},
    {2014, WriteSteel, Plain<ReadSteel>, false},
    {2015, WriteSection, Plain<ReadSection>, false},
    {2016, WriteConcreteDesign, Plain<ReadConcreteDesign>, false},
    {2017, WriteReinfDesign, Plain<ReadReinfDesign>, false},
    {2018, WritePrestDesign, Plain<ReadPrestDesign>, false},
    {2031, WriteReinfTypes, Plain<ReadReinfType>, false},
    {2032, WriteShearTypes, Plain<ReadShearType>, false},
    // Reference lines: each line's #2041 to #2045 blocks, and #2504 to #2506 after them.
    {2041, WriteRefLines, ReadRefLine, true},
    {2042, nullptr, ReadHorSegment, true},
    {2043, nullptr, ReadVerSegment, true},
    {2044, nullptr, ReadCoord, true},
    {2045, nullptr, ReadAxis, true},
    // Key sections: each section's #2051 to #2053 blocks, and #2511 to #2516 after them.
    {2051, WriteKeySections, ReadKeySection, true},
    {2052, nullptr, ReadKeySectionParams, true},
    {2053, nullptr, ReadSectPoint, true},
    // Each key section's design objects after its points (#2570 to #2573 after them).
    {2054, nullptr, ReadReinfGroup, true},
    {2055, nullptr, ReadReinfGroupType, true},
    {2056, nullptr, ReadPrestGroup, true},
    {2057, nullptr, ReadShearReinf, true},
    {2058, nullptr, ReadShearReinfType, true},
    {2059, nullptr, ReadPathPoint, true},
    {2060, nullptr, ReadSubArea, true},
    {2061, nullptr, ReadSubAreaPoint, true},
    {2062, nullptr, ReadShearArea, true},
    {2063, nullptr, ReadTorsionArea, true},
    // The reference lines' profile lists: each section's #2576, then the blocks of #2051's.
    {2576, WriteProfileSections, ReadProfileSection, true},
    // Nodes (#2507 after them), elements with their design sections (#2521 to #2524 after each),
    // selections with their ranges.
    {2101, WriteNodes, ReadNode, true},
    {2102, WriteElements, ReadElement, true},
    {2103, nullptr, ReadDesignSection, true},
    {2104, WriteSelections, ReadSelection, true},
    {2105, nullptr, ReadSelectionRange, true},
    // Tendons: each tendon's #2111 to #2116, and #2574 after them.
    {2111, WriteTendons, ReadTendon, true},
    {2112, nullptr, ReadTendonGroup, true},
    {2113, nullptr, ReadTendonGeomL, true},
    {2114, nullptr, ReadTendonGeomN, true},
    {2115, nullptr, ReadTendonLoss, true},
    {2116, nullptr, ReadTendonStress, true},
    // Loading, analysis set-up and combinations; each family writes its own tag lines, the rows
    // #2540 to #2542 of its objects among them.
    {2201, WriteLoadcases, ReadLoadcase, true},
    {2202, nullptr, ReadLoad, true},
    {2203, WriteTrafLoads, ReadTrafLoad, true},
    {2204, nullptr, ReadTrafTrack, true},
    {2205, WriteTrafLines, ReadTrafLine, true},
    {2206, nullptr, ReadTrafLineElem, true},
    {2207, nullptr, ReadTrafLineInp, true},
    {2211, WriteWindSpectra, ReadWindSpectrum, false},
    {2212, WriteQuakeSpectra, ReadQuakeSpectrum, true},
    {2213, nullptr, ReadQuakePoints1, true},
    {2214, nullptr, ReadQuakePoints2, true},
    {2215, nullptr, ReadQuakePoints3, true},
    {2221, WriteCreepCombs, ReadCreepComb, true},
    {2222, nullptr, ReadCreepFactor, true},
    {2301, WriteModels, ReadModel, true},
    {2302, nullptr, ReadDepModel, true},
    {2303, nullptr, ReadModelElement, true},
    {2304, nullptr, ReadModelModify, true},
    {2305, nullptr, ReadEigenMode, true},
    {2306, nullptr, ReadBucklingMode, true},
    {2310, WriteCalcGroups, ReadCalcGroup, true},
    {2311, nullptr, ReadCalcGroupLoad, true},
    {2321, WriteAnalyses, ReadAnalysis, false},
    {2322, WriteAnalysisSetups, ReadAnalysisSetup, false},
    {2401, WriteLoadcombs, ReadLoadcomb, true},
    {2402, nullptr, ReadLoadcombFactor, true},
    {2411, WriteSortCombs, ReadSortComb, true},
    {2412, nullptr, ReadSortCombFactor, true},
    {2421, WriteSortLines, ReadSortLine, true},
    {2422, nullptr, ReadSortLineElement, true},
    // Capacity charts with their curves, design setups with their ranges.
    {4001, WriteCharts, ReadChart, true},
    {4002, nullptr, ReadChartAxes, true},
    {4003, nullptr, ReadChartLine, true},
    {4011, WriteDesignSetups, ReadDesignSetup, true},
    {4012, nullptr, ReadSetupSection, true},
    {4013, nullptr, ReadSetupULS, true},
    {4014, nullptr, ReadSetupPLS, true},
    {4015, nullptr, ReadSetupSLS, true},
    // The design report: its chapters' part flags, its text blocks with their plots.
    {7001, WriteDesignReport, ReadReportChapterOf<1>, true},
    {7002, nullptr, ReadReportChapterOf<2>, true},
    {7003, nullptr, ReadReportChapterOf<3>, true},
    {7004, nullptr, ReadReportChapterOf<4>, true},
    {7005, nullptr, ReadReportChapterOf<5>, true},
    {7006, nullptr, ReadReportChapterOf<6>, true},
    {7007, nullptr, ReadReportChapterOf<7>, true},
    {7008, nullptr, ReadReportChapterOf<8>, true},
    {7009, nullptr, ReadReportChapterOf<9>, true},
    {7011, nullptr, ReadReportText, true},
    {7012, nullptr, ReadReportPlot, true},
    {7013, nullptr, ReadReportDrawView, true},
    {7014, nullptr, ReadReportDrawItems, true},
    {7015, nullptr, ReadReportDrawSteel, true},
    // What the blocks above leave out.
    {2501, WriteSteelDesign, Plain<ReadSteelDesign>, false},
    {2502, WriteSteelGrade, Plain<ReadSteelGrade>, false},
    {2503, WriteConcreteValues, ReadConcreteValues, false},
    {2504, nullptr, ReadRefLineMore, true},
    {2505, nullptr, ReadRefLinePath, true},
    {2506, nullptr, ReadRoadProfile, true},
    {2507, nullptr, ReadNodeMore, true},
    {2511, nullptr, ReadKeySectionMoreParams, true},
    {2512, nullptr, ReadPolyLine, true},
    {2513, nullptr, ReadPolyLinePoint, true},
    {2514, nullptr, ReadSectPointMore, true},
    {2515, nullptr, ReadAreaElem, true},
    {2516, nullptr, ReadLineElem, true},
    {2521, nullptr, ReadElementMore, true},
    {2522, nullptr, ReadMass, true},
    {2523, nullptr, ReadAxial, true},
    {2524, nullptr, ReadWindArea, true},
    {2525, nullptr, ReadModalMasses, true},
    {2531, WriteMembers, ReadMember, true},
    {2532, nullptr, ReadMemberElement, true},
    // What the loading blocks leave out: load inputs and dynamic loads of load cases, print
    // settings of traffic loads, construction sequences, user aliases.
    {2540, nullptr, ReadLoadInput, true},
    {2541, nullptr, ReadDynLoad, true},
    {2542, nullptr, ReadTrafPrint, true},
    {2543, WriteConstrSeqs, ReadConstrSeq, true},
    {2544, nullptr, ReadConstrSeqElement, true},
    {2545, WriteUserAliases, ReadUserAlias, true},
    // What the design blocks leave out.
    {2570, nullptr, ReadReinfGroupMore, true},
    {2571, nullptr, ReadPrestGroupMore, true},
    {2572, nullptr, ReadShearReinfMore, true},
    {2573, nullptr, ReadSubAreaMore, true},
    {2574, nullptr, ReadTendonMore, true},
    // The steel-profile library beyond a new project's (ProfileLibBlock.cpp).
    {2575, WriteProfileLib, ReadProfileLib, false},
    // The stored command texts, last: each text's tag (#9001 to #9131) comes from its group code.
    {vx::doc::kFirstTextTag, WriteCommandTexts, ReadCommandTextLine, true},
};

const BlockRow* FindBlock(int tag) {
    if (vx::doc::IsTextTag(tag)) tag = vx::doc::kFirstTextTag;  // one reader for every text tag
    for (const BlockRow& row : kBlocks)
        if (row.tag == tag) return &row;
    return nullptr;
}

// The first report chapter's tag, and the last: a report writes each of its chapters' blocks once,
// one line each.
constexpr int kFirstChapterTag = 7001, kLastChapterTag = 7009;
// The blocks from #2501 up came in later saves of one version, one after another: a file may lack
// one that a later save of its version writes.
constexpr int kFirstLaterTag = 2501;

// The rules a whole model file keeps beyond its lines' (rules 7 to 9 of the file's head): which
// blocks stand, how often, and how many lines the one-line blocks hold.
class CBlockRules {
public:
    // `stamped`: the file carries a save's stamp, so this program's writer wrote it.
    explicit CBlockRules(bool stamped) : m_stamped(stamped) {}
    // At a tag line: "" or why the file is refused.
    std::string AtTag(int tag) {
        if (const std::string why = Closed(); !why.empty()) return why;
        // A design object's own blocks follow its line, once: a second block, or one after
        // another object's, would give its lines to the object read last. Held to the files
        // this program writes (stamped): an older file's lines go to the object read last.
        if (const int before = BlockBefore(tag); m_stamped && before != 0 && m_open != before)
            return vx::Format("block #%04d stands after block #%04d: it follows its object's block #%04d, once", tag,
                              m_open, before);
        m_open = tag;
        ++m_blocks[tag];
        m_lines[tag] = 0;
        const BlockRow* row = FindBlock(tag);
        // The record of an object (its family writer writes its own tag lines) starts here.
        if (row && row->write && row->ownTags) ++m_records;
        if (IsChapter(tag) && tag != kFirstChapterTag && !m_blocks.count(kFirstChapterTag))
            return vx::Format("the report chapter #%04d stands before the report's first (#%04d)", tag,
                              kFirstChapterTag);
        if (row && !row->ownTags && m_blocks[tag] > 1)
            return vx::Format("block #%04d stands a second time: a model file holds it once", tag);
        if (vx::doc::IsTextTag(tag) && m_blocks[tag] > 1)
            return vx::Format("the command text #%04d stands a second time: a model file holds each text once", tag);
        if (IsChapter(tag) && m_blocks[tag] > 1)
            return vx::Format("the report chapter #%04d stands a second time: a model file holds one report", tag);
        return std::string();
    }
    // At an object line of `tag`: "" or why the file is refused.
    std::string AtLine(int tag) {
        if ((OneLine(tag) || (m_stamped && OneObject(tag)) || IsChapter(tag)) && ++m_lines[tag] > 1)
            return vx::Format("block #%04d holds a second line: the block has one", tag);
        // One such block to an object: a second would replace what the first gave it.
        if (OneLine(tag) && tag != 2001 && tag != 2502) {
            auto [at, fresh] = m_oneLineRecord.try_emplace(tag, m_records);
            if (!fresh && at->second == m_records)
                return vx::Format("block #%04d stands a second time for one object: the object has one", tag);
            at->second = m_records;
        }
        return std::string();
    }
    // At the end: "" or the block that is missing. Every block that every file has held once
    // stands, and a report's chapters stand with the report.
    std::string AtEnd() const {
        if (const std::string why = Closed(); !why.empty()) return why;
        for (const BlockRow& row : kBlocks) {
            if (row.ownTags || !row.write || row.tag >= kFirstLaterTag) continue;
            if (!m_blocks.count(row.tag))
                return vx::Format("block #%04d is missing: every model file holds it, so the file is cut or damaged",
                                  row.tag);
        }
        if (m_blocks.count(kFirstChapterTag))
            for (int tag = kFirstChapterTag + 1; tag <= kLastChapterTag; ++tag)
                if (!m_blocks.count(tag))
                    return vx::Format("the report's chapter #%04d is missing: a report holds all its chapters", tag);
        return std::string();
    }

private:
    static bool IsChapter(int tag) { return tag >= kFirstChapterTag && tag <= kLastChapterTag; }
    // The block being closed, when it must hold its line and holds none (the project record, the
    // steel grade, a report chapter): "" or why the file is refused.
    std::string Closed() const {
        const bool needsLine = m_open == 2001 || m_open == 2502 || IsChapter(m_open) || (m_stamped && OneObject(m_open));
        if (!needsLine || m_lines.count(m_open) == 0 || m_lines.at(m_open) > 0) return std::string();
        return vx::Format("block #%04d holds no line: it has one", m_open);
    }
    // The blocks of one line each: the project record, and the blocks of an object's record that
    // carry one line of the object (a key section's parameters, a tendon's group, losses and
    // stressing, a spectrum's point arrays, ...). A second line would replace the first.
    static bool OneLine(int tag) {
        static constexpr int kOneLine[] = {2001, 2052, 2112, 2115, 2116, 2213, 2214, 2215,
                                           2502, 2504, 2511, 2521, 2541, 2574, 4002};
        return std::find(std::begin(kOneLine), std::end(kOneLine), tag) != std::end(kOneLine);
    }
    // The blocks of one design object each (a reinforcement group, a stirrup, a sub-area): their
    // own blocks follow them (BlockBefore), so a second line would lose the first's.
    static bool OneObject(int tag) { return tag == 2054 || tag == 2057 || tag == 2060; }
    // The block that stands right before a design object's own block of `tag`; 0 for any other.
    static int BlockBefore(int tag) {
        switch (tag) {
        case 2055: return 2054;  // a group's candidate types
        case 2058: return 2057;  // a stirrup's types, then its path points
        case 2059: return 2058;
        case 2061: return 2060;  // a sub-area's outline
        default: return 0;
        }
    }
    bool m_stamped;
    std::map<int, int> m_blocks;         // tag lines per tag
    std::map<int, int> m_lines;          // object lines of the open block of each tag
    int m_open = 0;                      // the tag of the block open now
    int m_records = 0;                   // records of objects begun so far
    std::map<int, int> m_oneLineRecord;  // the record each one-line block last stood in
};

}  // namespace

void vx::doc::WriteModelBlocks(const CStructure& s, CDocTextWriter& w) {
    for (const BlockRow& row : kBlocks) {
        if (!row.write) continue;
        if (!row.ownTags) w.Tag(row.tag);
        row.write(s, w);
    }
}

int CStructure::SaveModelToFile(std::string* text) const {
    if (!text) return -2;
    CDocTextWriter w(GetSaveStamp().empty() ? vx::doc::StampText(0, "-") : GetSaveStamp());
    vx::doc::WriteModelBlocks(*this, w);
    *text = w.Finish();
    return 0;
}

int CStructure::ReadModelFromFile(const std::string& text, const std::string& fileName, std::string* message) {
    vx::doc::CDocTextReader reader(fileName, text);
    auto refuse = [&](const std::string& why) {
        if (message) *message = why;
        return -1;
    };
    if (!reader.Start()) return refuse(reader.Problem());
    m_SaveStamp = reader.Stamp();
    std::string_view line;  // valid until the next line is read
    ReadState state;
    CBlockRules rules(!reader.Stamp().empty());
    // The block's reader is found once per tag line, not once per object line.
    const BlockRow* row = nullptr;
    while (reader.Next(line)) {
        if (reader.IsTag()) {
            // A tag of the command-text range that names no group would file its text nowhere.
            if (vx::doc::IsTextTag(reader.Tag()) && CommandTextGroup(reader.Tag()) == 0)
                return refuse(reader.At(vx::Format("tag #%04d names no command-text group", reader.Tag())));
            row = FindBlock(reader.Tag());
            // Every version's writer writes only blocks this reader knows: another tag is damage,
            // and its lines would be lost without a word.
            if (!row) return refuse(reader.At(vx::Format("tag #%04d is no block of a model file", reader.Tag())));
            if (const std::string why = rules.AtTag(reader.Tag()); !why.empty()) return refuse(reader.At(why));
            continue;
        }
        if (!row) return refuse(reader.At("an object line stands before the first tag line"));
        if (const std::string why = rules.AtLine(reader.Tag()); !why.empty()) return refuse(reader.At(why));
        CDocFields fields(line);
        state.tag = reader.Tag();
        std::string problem;
        if (!row->read(*this, fields, state, problem) || !fields.Finished())
            return refuse(reader.At(problem.empty() ? fields.Problem() : problem));
    }
    if (reader.Failed()) return refuse(reader.Problem());
    if (const std::string why = rules.AtEnd(); !why.empty()) return refuse(fileName + ": " + why);
    // No command deletes a type, so a list of types without a default one no command text makes.
    if (const std::string why = ascii::MissingDefaultType(*this); !why.empty())
        return refuse(fileName + (why.find("shear") == std::string::npos ? ": block #2031: " : ": block #2032: ") + why +
                      ": no command deletes a type");
    // A group's placement is whole only with its later blocks (#2570, #2571): it is checked here.
    if (const std::string why = ascii::DesignGroupFault(*this); !why.empty())
        return refuse(fileName + ": blocks #2054 to #2056: " + why);
    vx::doc::blocks::FinishProfileSections(*this);
    return 0;
}

namespace {

// The tags a profile section's text holds: its own line and the blocks that follow a key section's.
bool IsProfileSectionTag(int tag) {
    return tag == 2576 || (tag >= 2052 && tag <= 2063) || (tag >= 2511 && tag <= 2516) || (tag >= 2570 && tag <= 2573);
}

}  // namespace

std::string vx::doc::ProfileSectionBlocks(const CStructure& s) {
    CDocTextWriter w(StampText(0, "-"));
    blocks::WriteProfileSections(s, w);
    return w.Finish();
}

bool vx::doc::ReadProfileSectionBlocks(CStructure& s, const std::string& text, std::string& why) {
    CDocTextReader reader("profile sections", text);
    if (!reader.Start()) return why = reader.Problem(), false;
    ReadState state;
    const BlockRow* row = nullptr;
    std::string_view line;
    while (reader.Next(line)) {
        if (reader.IsTag()) {
            // Only the blocks of profile sections: another block would make objects of another kind.
            if (!IsProfileSectionTag(reader.Tag()))
                return why = reader.At(vx::Format("tag #%04d is no block of a profile section", reader.Tag())), false;
            row = FindBlock(reader.Tag());
            continue;
        }
        if (!row) return why = reader.At("an object line stands before the first tag line"), false;
        CDocFields fields(line);
        state.tag = reader.Tag();
        std::string problem;
        if (!row->read(s, fields, state, problem) || !fields.Finished())
            return why = reader.At(problem.empty() ? fields.Problem() : problem), false;
    }
    if (reader.Failed()) return why = reader.Problem(), false;
    blocks::FinishProfileSections(s);
    return true;
}
