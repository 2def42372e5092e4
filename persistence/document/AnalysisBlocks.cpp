// The model file's model and analysis blocks.
//
// Writing order:
// 1. Models (WriteModels), none at all when the model has none: per model #2301 and its line,
//    then #2302 (dependent models), #2303 (element numbers), #2304 (modifications), #2305
//    (eigenmodes) and #2306 (buckling modes), each tag also when its list is empty; then #2525
//    and the six modal masses of each eigenmode, which the eigenmode line leaves out (the tag
//    only when a mode has a mass).
// 2. Calculation groups (WriteCalcGroups): per group #2310 and #2311 (its numbers).
// 3. #2321 and one line per analysis, #2322 and one line per setup; both tag lines always stand.
//
// Rules:
// 1. #2304 holds a model's own modifications only. The dependency step after reading puts copies
//    of the modifications of the models a model depends on at the head of its list; writing those
//    copies would add a further copy at every save, open and solve.
// 2. Element numbers of a model and numbers of a group stand once each (the first stays); a
//    model's dependent model numbers keep repeats.
// 3. Every number is bounded before anything is made; a child line needs its parent before it.
#include <algorithm>
#include <memory>
#include <string>

#include "model/Analysis.h"
#include "model/AnalysisSetup.h"
#include "model/CalcGroup.h"
#include "model/EigenMode.h"
#include "model/Model.h"
#include "model/Structure.h"
#include "persistence/document/LoadBlocks.h"
#include "persistence/document/ModelBlocks.h"
#include "platform/Format.h"

namespace vx::doc::blocks {

namespace {

bool NoParent(std::string& problem, const char* child, const char* parent) {
    problem = std::string("this ") + child + " line has no " + parent + " line before it";
    return false;
}

bool Number(Fields& f, int& no, const char* field) { return f.Int(no, field, kMinObjectNo, kMaxObjectNo); }

}  // namespace

// ---- #2301 to #2306 models ------------------------------------------------------------------------

namespace {

// #2525: "<mode> <six masses in t>" for every eigenmode of the model with a mass.
void WriteModalMasses(CModel& m, CDocTextWriter& w) {
    bool tagged = false;
    for (const auto& e : *m.GetEigenModeList()) {
        double mass[6] = {};
        if (!e) continue;
        e->GetModalMass(mass);
        if (std::all_of(mass, mass + 6, [](double x) { return x == 0.0; })) continue;
        if (!tagged) w.Tag(2525);
        tagged = true;
        LineOut l;
        l.I(e->GetEigenModeNo());
        for (double x : mass) l.D3(x);
        w.Line(l.Text());
    }
}

}  // namespace

void WriteModels(const CStructure& s, CDocTextWriter& w) {
    for (CModel* m : *s.GetModelList()) {
        if (!m) continue;
        w.Tag(2301);
        w.Line(LineOut()
                   .I(m->GetModelNo())
                   .I(m->GetNoOfModes())
                   .I(m->GetNoOfBucklingModes())
                   .Name(m->GetModelName())
                   .Text());
        w.Tag(2302);
        for (int no : *m->GetDepModelNoArray()) w.Line(LineOut().I(no).Text());
        w.Tag(2303);
        for (int no : *m->GetElementNoArray()) w.Line(LineOut().I(no).Text());
        w.Tag(2304);
        for (const auto& mod : *m->GetModelModifyList()) {
            if (!mod || m->IsInheritedModify(mod.get())) continue;
            int from = 0, to = 0, step = 0;
            mod->GetInterval(&from, &to, &step);
            LineOut l;
            l.I(mod->GetModel()).I(mod->GetType()).I(from).I(to).I(step);
            for (double v :
                 {mod->GetData1(), mod->GetData2(), mod->GetData3(), mod->GetData4(), mod->GetData5(), mod->GetData6()})
                l.D3(v);
            w.Line(l.Text());
        }
        w.Tag(2305);
        for (const auto& e : *m->GetEigenModeList())
            if (e)
                w.Line(LineOut()
                           .I(e->GetEigenModeNo())
                           .D3(e->GetEigenFreq())
                           .I(e->GetType())
                           .I(e->GetCalcStatus())
                           .Text());
        w.Tag(2306);
        for (const auto& b : *m->GetBucklingModeList())
            if (b)
                w.Line(LineOut().I(b->GetModeNo()).D3(b->GetEigenVal()).I(b->GetType()).I(b->GetCalcStatus()).Text());
        WriteModalMasses(*m, w);
    }
}

bool ReadModel(CStructure& s, Fields& f, ReadState& r, std::string&) {
    int no = 0, modes = 0, buckling = 0;
    Number(f, no, "model number");
    f.Int(modes, "number of eigenmodes", 0, kMaxObjectNo);
    f.Int(buckling, "number of buckling modes", 0, kMaxObjectNo);
    if (!f.Ok()) return false;
    auto m = std::make_unique<CModel>(no, f.Name(kNameChars), static_cast<const CElementList*>(nullptr));
    m->SetNoOfModes(modes);
    m->SetNoOfBucklingModes(buckling);
    r.loads.model = m.get();
    r.loads.modelElements.clear();
    s.AddModel(std::move(m), 1);
    return true;
}

bool ReadDepModel(CStructure&, Fields& f, ReadState& r, std::string& problem) {
    int no = 0;
    if (!Number(f, no, "dependent model")) return false;
    if (!r.loads.model) return NoParent(problem, "dependent-model", "model (#2301)");
    r.loads.model->GetDepModelNoArray()->push_back(no);
    return true;
}

bool ReadModelElement(CStructure&, Fields& f, ReadState& r, std::string& problem) {
    int no = 0;
    if (!f.Int(no, "element number", kMinObjectNo, kMaxObjectNo)) return false;
    if (!r.loads.model) return NoParent(problem, "model-element", "model (#2301)");
    // A model lists an element once: a second line of it would be lost.
    if (!r.loads.modelElements.insert(no).second)
        return f.RejectLine(
            vx::Format("model %d lists element %d on an earlier line too", r.loads.model->GetModelNo(), no));
    r.loads.model->GetElementNoArray()->push_back(no);
    return true;
}

bool ReadModelModify(CStructure&, Fields& f, ReadState& r, std::string& problem) {
    int model = 0, type = 0, from = 0, to = 0, step = 0;
    double v[6] = {};
    Number(f, model, "model number");
    f.Int(type, "modification code");
    f.Int(from, "first number", kMinObjectNo, kMaxObjectNo);
    f.Int(to, "last number", kMinObjectNo, kMaxObjectNo);
    f.Int(step, "step");
    for (double& x : v) f.Real(x, "value");
    if (!f.Ok() || !RangeOk(f, from, to, step)) return false;
    if (!r.loads.model) return NoParent(problem, "modification", "model (#2301)");
    // The file keeps a model's own modifications only: the copies of those of the models it
    // depends on are made again from them, and a copy of another model's could not be.
    if (r.loads.model->GetModelNo() <= 0)
        return f.RejectLine(vx::Format("model %d takes no modifications: MODMODIF modifies the models numbered from 1",
                                       r.loads.model->GetModelNo()));
    if (model != r.loads.model->GetModelNo() && model != -1)
        return f.RejectLine(vx::Format("this modification of model %d carries model %d's number: the file keeps only "
                                       "a model's own modifications",
                                       r.loads.model->GetModelNo(), model));
    auto mod = std::make_unique<CModelModify>(model, type);
    mod->SetInterval(from, to, step);
    mod->SetValues(v[0], v[1], v[2], v[3], v[4], v[5]);
    r.loads.model->GetModelModifyList()->push_back(std::move(mod));
    return true;
}

namespace {

struct ModeLine {
    int no = 0, type = 0, status = 0;
    double value = 0;
};

bool ReadModeLine(Fields& f, ModeLine& m, const char* valueField) {
    f.Int(m.no, "mode number", 1, kMaxObjectNo);
    f.Real(m.value, valueField);
    f.Int(m.type, "mode type");
    f.Int(m.status, "calculation status");
    return f.Ok();
}

}  // namespace

bool ReadEigenMode(CStructure&, Fields& f, ReadState& r, std::string& problem) {
    ModeLine m;
    if (!ReadModeLine(f, m, "eigenfrequency")) return false;
    if (!r.loads.model) return NoParent(problem, "eigenmode", "model (#2301)");
    auto e = std::make_unique<CEigenMode>(m.no, r.loads.model->GetModelNo());
    e->SetEigenFreq(m.value);
    e->SetType(m.type);
    e->SetCalcStatus(m.status);
    r.loads.model->GetEigenModeList()->push_back(std::move(e));
    return true;
}

// The masses go to the last eigenmode of that number the current model holds.
bool ReadModalMasses(CStructure&, Fields& f, ReadState& r, std::string& problem) {
    int no = 0;
    double mass[6] = {};
    f.Int(no, "mode number", 1, kMaxObjectNo);
    for (double& x : mass) f.Real(x, "modal mass");
    if (!f.Ok()) return false;
    if (!r.loads.model) return NoParent(problem, "modal-mass", "model (#2301)");
    CEigenModeList& modes = *r.loads.model->GetEigenModeList();
    for (auto it = modes.rbegin(); it != modes.rend(); ++it)
        if (*it && (*it)->GetEigenModeNo() == no) {
            (*it)->SetModalMass(mass);
            return true;
        }
    problem = vx::Format("model %d has no eigenmode %d for these modal masses", r.loads.model->GetModelNo(), no);
    return false;
}

bool ReadBucklingMode(CStructure&, Fields& f, ReadState& r, std::string& problem) {
    ModeLine m;
    if (!ReadModeLine(f, m, "eigenvalue")) return false;
    if (!r.loads.model) return NoParent(problem, "buckling-mode", "model (#2301)");
    auto b = std::make_unique<CBucklingMode>(m.no, r.loads.model->GetModelNo());
    b->SetEigenVal(m.value);
    b->SetType(m.type);
    b->SetCalcStatus(m.status);
    r.loads.model->GetBucklingModeList()->push_back(std::move(b));
    return true;
}

// ---- #2310, #2311 calculation groups ----------------------------------------------------------

void WriteCalcGroups(const CStructure& s, CDocTextWriter& w) {
    for (CCalcGroup* g : *s.GetCalcGroupList()) {
        if (!g) continue;
        w.Tag(2310);
        w.Line(LineOut().I(g->GetCalcGroupNo()).I(g->GetAnalysisType()).Name(g->GetName()).Text());
        w.Tag(2311);
        for (int no : *g->GetLoadNoArray()) w.Line(LineOut().I(no).Text());
    }
}

bool ReadCalcGroup(CStructure& s, Fields& f, ReadState& r, std::string&) {
    int no = 0, type = 0;
    Number(f, no, "group number");
    f.Int(type, "analysis type");
    if (!f.Ok()) return false;
    auto g = std::make_unique<CCalcGroup>(no, f.Name(kNameChars));
    g->SetAnalysisType(type);
    r.loads.calcGroup = g.get();
    r.loads.groupLoads.clear();
    s.AddCalcGroup(std::move(g));
    return true;
}

bool ReadCalcGroupLoad(CStructure&, Fields& f, ReadState& r, std::string& problem) {
    int no = 0;
    // A load-case number, or a mode count for the mode analyses.
    if (!f.Int(no, "load case or mode count", 0, kMaxObjectNo)) return false;
    if (!r.loads.calcGroup) return NoParent(problem, "group load-case", "calculation-group (#2310)");
    if (!r.loads.groupLoads.insert(no).second)
        return f.RejectLine(vx::Format("calculation group %d lists load case %d on an earlier line too",
                                       r.loads.calcGroup->GetCalcGroupNo(), no));
    r.loads.calcGroup->GetLoadNoArray()->push_back(no);
    return true;
}

// ---- #2321 analyses, #2322 analysis setups ------------------------------------------------------

void WriteAnalyses(const CStructure& s, CDocTextWriter& w) {
    for (CAnalysis* a : *s.GetAnalysisList()) {
        if (!a) continue;
        int stats[10];
        a->GetRunStatistics(stats);
        LineOut l;
        l.I(a->GetAnalysisNo()).I(a->GetAnType()).I(a->GetModel()).I(a->GetFirstCalcGroup()).I(a->GetLastCalcGroup());
        l.I(a->GetStepCalcGroup()).I(a->GetAnSetupNo()).D3(a->GetAnalysisTime()).I(a->GetAnalysisStatus());
        for (int v : stats) l.I(v);
        w.Line(l.Name(a->GetName()).Text());
    }
}

bool ReadAnalysis(CStructure& s, Fields& f, ReadState&, std::string&) {
    int no = 0, type = 0, model = 0, first = 0, last = 0, step = 0, setup = 0, status = 0, stats[10] = {};
    double time = 0;
    Number(f, no, "analysis number");
    f.Int(type, "analysis type");
    Number(f, model, "model number");
    Number(f, first, "first group");
    Number(f, last, "last group");
    f.Int(step, "group step");
    Number(f, setup, "setup number");
    f.Real(time, "analysis time");
    f.Int(status, "status");
    for (int& v : stats) f.Int(v, "run statistics");
    if (!f.Ok()) return false;
    auto a = std::make_unique<CAnalysis>(no, f.Name(kNameChars));
    a->SetAnType(type);
    a->SetModel(model);
    a->SetFirstCalcGroup(first);
    a->SetLastCalcGroup(last);
    a->SetStepCalcGroup(step);
    a->SetAnSetupNo(setup);
    a->SetAnalysisTime(time);
    a->SetAnalysisStatus(status);
    a->SetRunStatistics(stats);
    s.AddAnalysis(std::move(a));
    return true;
}

void WriteAnalysisSetups(const CStructure& s, CDocTextWriter& w) {
    for (CAnalysisSetup* a : *s.GetAnalysisSetupList()) {
        if (!a) continue;
        LineOut l;
        l.I(a->GetNo()).I(a->GetIncludeAxial()).I(a->GetNodeOpti()).I(a->GetSaveOption()).I(a->GetAnOption());
        l.I(a->GetAnSteps()).I(a->GetAccumulate()).D3(a->GetStartFreq()).D3(a->GetStopFreq()).D3(a->GetMaxNoOfIter());
        l.D3(a->GetThreshold()).D3(a->GetOverRelFac());
        w.Line(l.Name(a->GetName()).Text());
    }
}

bool ReadAnalysisSetup(CStructure& s, Fields& f, ReadState&, std::string&) {
    int no = 0, v[6] = {};
    double d[5] = {};
    static const char* const kInts[6] = {"include axial",   "node optimisation", "save option",
                                         "analysis option", "analysis steps",    "accumulate"};
    static const char* const kReals[5] = {"start frequency", "stop frequency", "maximum iterations", "threshold",
                                          "over-relaxation factor"};
    Number(f, no, "setup number");
    for (int i = 0; i < 6; ++i) f.Int(v[i], kInts[i]);
    for (int i = 0; i < 5; ++i) f.Real(d[i], kReals[i]);
    if (!f.Ok()) return false;
    auto a = std::make_unique<CAnalysisSetup>(no, f.Name(kNameChars));
    a->SetIncludeAxial(v[0]);
    a->SetNodeOpti(v[1]);
    a->SetSaveOption(v[2]);
    a->SetAnOption(v[3]);
    a->SetAnSteps(v[4]);
    a->SetAccumulate(v[5]);
    a->SetStartFreq(d[0]);
    a->SetStopFreq(d[1]);
    a->SetMaxNoOfIter(d[2]);
    a->SetThreshold(d[3]);
    a->SetOverRelFac(d[4]);
    s.AddAnalysisSetup(std::move(a));
    return true;
}

}  // namespace vx::doc::blocks
