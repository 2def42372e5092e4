// The command-text writer's analyses and combinations: models, calculation groups, analyses and
// their setups, axial steps, ordinary and sort combinations.
#include <climits>
#include <set>
#include <string>
#include <unordered_set>
#include <vector>

#include "command/AsciiSections.h"
#include "command/AsciiWriter.h"
#include "model/Axial.h"
#include "model/StructureKinds.h"
#include "platform/Format.h"

namespace ascii {

// Runs of consecutive numbers, in the order of the list: (first, last) pairs.
std::vector<std::pair<int, int>> Runs(const std::vector<int>& numbers) {
    std::vector<std::pair<int, int>> runs;
    for (int n : numbers) {
        if (!runs.empty() && runs.back().second != INT_MAX && n == runs.back().second + 1) runs.back().second = n;
        else runs.emplace_back(n, n);
    }
    return runs;
}

// Runs of numbers that step evenly, in their order: (first, last, step), at most `most` numbers
// each. A run of one number steps by 1; a step that does not fit an int ends the run.
struct StepRun {
    int first, last, step;
};
std::vector<StepRun> StepRuns(const std::vector<int>& numbers, long long most) {
    std::vector<StepRun> runs;
    size_t i = 0;
    while (i < numbers.size()) {
        StepRun run{numbers[i], numbers[i], 1};
        size_t j = i + 1;
        if (j < numbers.size()) {
            const long long step = static_cast<long long>(numbers[j]) - numbers[i];
            if (step != 0 && step >= INT_MIN && step <= INT_MAX) {
                run.step = static_cast<int>(step);
                long long count = 1;
                while (j < numbers.size() && count < most && static_cast<long long>(numbers[j]) - numbers[j - 1] == step) {
                    run.last = numbers[j];
                    ++j;
                    ++count;
                }
            }
        }
        if (run.first == run.last) run.step = 1;
        runs.push_back(run);
        i = j;
    }
    return runs;
}

// Construction stages: the first line makes the stage with its name, birth and termination and
// its first run of elements; one line adds each further run (in the stage's order). A stage
// without elements is made by a line whose range is 0 to 0, the range of CONSEQ's defaults, as
// no element has the number 0.
void Conseq(Writer& w) {
    for (const auto& stage : *w.s.GetConstrSeqList()) {
        std::vector<std::pair<int, int>> runs = Runs(*stage->GetElemNoArray());
        const bool empty = runs.empty();
        if (empty) runs.emplace_back(0, 0);
        bool first = true;
        for (const auto& [from, to] : runs) {
            if (first)
                w.Linef("CONSEQ, %d, %d, %d, %d, %s, %s, %s\r\n", stage->GetNo(), from, to, empty ? 0 : 1,
                        Num("%.3lf", stage->GetBirth()).c_str(), Num("%.3lf", stage->GetTermination()).c_str(),
                        Quote(stage->GetName()).c_str());
            else
                w.Linef("CONSEQ, %d, %d, %d, 1\r\n", stage->GetNo(), from, to);
            first = false;
        }
    }
}

// A model is written as its first line (no base, nothing added, the name), one line per model it
// depends on (which adds that model's elements and the dependency, as reading the line again
// does), and, where the elements those give are not the model's own elements in their order, a
// line removing each run of them and a line adding each run of the model's own elements. The
// model 0 is the whole structure and no line makes it.
// A model is left out (named) where a line could not give it back: it depends on a model that is
// not written before it, or holds the number of an element that is not there.
void Model(Writer& w) {
    std::set<int> written;
    for (CModel* m : *w.s.GetModelList()) {
        const int no = m->GetModelNo();
        if (no == 0) continue;
        if (no < 0) {
            w.NotYet("MODEL");
            continue;
        }
        std::vector<int> got;  // the elements the dependency lines give when read
        std::unordered_set<int> gotSet;  // keeps the test linear in a large model's elements
        bool writable = true;
        for (int dep : *m->GetDepModelNoArray()) {
            CModel* other = written.count(dep) ? w.s.GetModelPtr(dep) : nullptr;
            if (!other) {
                writable = false;
                break;
            }
            for (int e : *other->GetElementNoArray())
                if (gotSet.insert(e).second) got.push_back(e);
        }
        for (int e : *m->GetElementNoArray())
            if (!w.s.GetElementPtr(e)) writable = false;
        if (!writable) {
            w.NotYet("MODEL");
            continue;
        }
        written.insert(no);
        w.Linef("MODEL, %d, -1, 0, 0, 0, 0, %s\r\n", no, Quote(m->GetModelName()).c_str());
        for (int dep : *m->GetDepModelNoArray()) w.Linef("MODEL, %d, -1, 1, %d, %d, 1\r\n", no, dep, dep);
        if (got == *m->GetElementNoArray()) continue;
        for (const auto& [from, to] : Runs(got)) w.Linef("MODEL, %d, -1, -3, %d, %d, 1\r\n", no, from, to);
        for (const auto& [from, to] : Runs(*m->GetElementNoArray())) w.Linef("MODEL, %d, -1, 3, %d, %d, 1\r\n", no, from, to);
    }
}

// A model's own modifications in the value order of MODMODIF. The copies a model holds of the
// modifications of the models it depends on are not written: reading a file makes them again from
// the models it depends on. No line makes a copy from a model that is gone, nor a modification of
// model 0: the document and base readers refuse both; should one stand here all the same, it is
// named.
void Modmodif(Writer& w) {
    for (CModel* m : *w.s.GetModelList())
        for (const auto& mod : *m->GetModelModifyList()) {
            const bool copied = mod->GetModel() != -1 && m->IsInheritedModify(mod.get());
            if (copied && w.s.GetModelPtr(mod->GetModel())) continue;
            if (copied || m->GetModelNo() <= 0) {
                w.NotYet("MODMODIF");
                continue;
            }
            int from = 0, to = 0, step = 0;
            mod->GetInterval(&from, &to, &step);
            double d[6];
            mod->GetValues(&d[0], &d[1], &d[2], &d[3], &d[4], &d[5]);
            std::string text = vx::Format("MODMODIF, %d, %d, %d, %d, %d", m->GetModelNo(), mod->GetType(), from, to, step);
            for (double x : d) text += ", " + Num("%.3lf", x);
            w.Line(text + "\r\n");
        }
}

// A calculation group: its first line makes it with its name; every load number is given by a
// line of a run of consecutive numbers (or by one line per number for the types that take one
// number a line). A group without load numbers (its lines named none that existed) is given by a
// line that names a number no load holds, which makes the group and adds nothing.
// A group of the types that hold a count of modes always holds it.
bool CalcGroupWritable(const CCalcGroup& g) {
    const int type = g.GetAnalysisType();
    const bool modes = type == 4 || type == 7 || type == 8;
    return type >= 1 && type <= 8 && !(modes && g.GetLoadNoArray()->empty());
}

// The lowest number from 1 that names no load of the kind a group of `type` takes.
int NoLoadNumber(const CStructure& s, int type) {
    int n = 1;
    while (type == 2 ? s.GetTrafLoadPtr(n) != nullptr : s.GetLoadcasePtr(n) != nullptr) ++n;
    return n;
}

void Calcgrp(Writer& w) {
    for (CCalcGroup* g : *w.s.GetCalcGroupList()) {
        const int type = g->GetAnalysisType();
        const std::vector<int>& loads = *g->GetLoadNoArray();
        if (!CalcGroupWritable(*g)) {
            w.NotYet("CALCGRP");
            continue;
        }
        std::vector<std::pair<int, int>> runs;
        if (type == 1 || type == 2 || type == 5 || type == 6) runs = Runs(loads);
        else
            for (int n : loads) runs.emplace_back(n, n);
        if (runs.empty()) {
            const int none = NoLoadNumber(w.s, type);
            runs.emplace_back(none, none);
        }
        bool first = true;
        for (const auto& [from, to] : runs) {
            std::string text = vx::Format("CALCGRP, %d, %d, %d, %d, 1", g->GetCalcGroupNo(), type, from, to);
            if (first) text += ", " + Quote(g->GetName());
            first = false;
            w.Line(text + "\r\n");
        }
    }
}

// An analysis whose model or first calculation group is gone, or whose group is not written
// itself, would be refused when read: it is named instead.
void Analysis(Writer& w) {
    for (CAnalysis* a : *w.s.GetAnalysisList()) {
        const CCalcGroup* group = w.s.GetCalcGroupPtr(a->GetFirstCalcGroup());
        if (a->GetModel() == 0 || !w.s.GetModelPtr(a->GetModel()) || !group || !CalcGroupWritable(*group))
            w.NotYet("ANALYSIS");
        else
            w.Linef("ANALYSIS, %d, %d, %d, %d, 0, %s\r\n", a->GetAnalysisNo(), a->GetModel(), a->GetFirstCalcGroup(), a->GetAnSetupNo(),
                Quote(a->GetName()).c_str());
    }
}

void Ansetup(Writer& w) {
    for (CAnalysisSetup* a : *w.s.GetAnalysisSetupList())
        w.Linef("ANSETUP, %i, %i, 0, 0, 0  %s\r\n", a->GetNo(), a->GetIncludeAxial(), Quote(a->GetName()).c_str());
}

// Axial forces of elements, one line per record in the element's order: a given force with its
// moments (type 1) or a load case with its factor (type 2). Records taken from stored results
// (type 3) are made by a model modification, not by a line, and are named.
void Axial(Writer& w) {
    for (CElement* e : *w.s.GetElementList())
        for (const auto& a : *e->GetAxialList()) {
            if (a->GetType() == 1)
                w.Linef("AXIAL, %d, %d, 1, 1, %s, %s, %s\r\n", e->GetNo(), e->GetNo(), Num("%.3lf", a->GetAxialValue()).c_str(),
                        Num("%.3lf", a->GetMLValue()).c_str(), Num("%.3lf", a->GetMNValue()).c_str());
            else if (a->GetType() == 2 && a->GetLoadcaseNo() > 0)
                w.Linef("AXIAL, %d, %d, 1, 2, %d, %s\r\n", e->GetNo(), e->GetNo(), a->GetLoadcaseNo(),
                        Num("%.3lf", a->GetLoadcaseFac()).c_str());
            else
                w.NotYet("AXIAL");
        }
}

// Ordinary combinations: three factors a line; a combination of more factors takes more lines of
// its number, and a combination of cases and combinations one run of lines per kind.
void Ordcomb(Writer& w) {
    for (CLoadcomb* c : *w.s.GetLoadcombList()) {
        if (c->GetExternal()) continue;
        const std::string ls = WordOrNumber(LimitStateWord(c->GetLimitState()), c->GetLimitState());
        bool named = false;
        for (int kind = 1; kind <= 2; ++kind) {
            std::vector<const CLoadfact*> facts;
            for (const auto& f : *c->GetLoadfactList())
                if ((f->GetCode() == 1) == (kind == 1)) facts.push_back(f.get());
            for (size_t i = 0; i < facts.size(); i += 3) {
                std::string text = vx::Format("ORDCOMB, %d, %s, %s", c->GetLoadcombNo(), ls.c_str(), kind == 1 ? "LC" : "OC");
                for (size_t j = i; j < i + 3 && j < facts.size(); ++j)
                    text += vx::Format(", %d, %s", facts[j]->GetNo(), Num("%.2lf", facts[j]->GetFact()).c_str());
                if (!named) text += std::string(", ") + Quote(c->GetName());
                named = true;
                w.Line(text + "\r\n");
            }
        }
        // A combination without factors, as an ORDCOMB line of no pairs makes it.
        if (!named) w.Linef("ORDCOMB, %d, %s, LC, %s\r\n", c->GetLoadcombNo(), ls.c_str(), Quote(c->GetName()).c_str());
    }
}

// Sorted combinations: each run of factors of one kind, in the order of the list, three factors a
// line; the first line carries the name. A combination without factors is one line without them.
void Sortcomb(Writer& w) {
    for (CSortComb* c : *w.s.GetSortCombList()) {
        const int ls = c->GetLimitState();
        const std::string head = vx::Format("SORTCOMB, %d, %s, ", c->GetSortCombNo(), WordOrNumber(LimitStateWord(ls), ls).c_str());
        const CLoadfactList* facts = c->GetLoadfactList();
        bool named = false;
        auto line = [&](int kind, const std::string& factors) {
            std::string text = head + vx::Format("%d, %d", kind, c->GetCombMethod()) + factors;
            if (!named) text += ", " + Quote(*c->GetName());
            named = true;
            w.Line(text + "\r\n");
        };
        for (size_t i = 0; i < facts->size();) {
            const int kind = (*facts)[i]->GetCode();
            std::string factors;
            size_t j = i;
            for (; j < facts->size() && j < i + 3 && (*facts)[j]->GetCode() == kind; ++j)
                factors += vx::Format(", %d, %s", (*facts)[j]->GetNo(), Num("%.2lf", (*facts)[j]->GetFact()).c_str());
            for (size_t k = j; k < i + 3; ++k) factors += ", 0, 0";
            line(kind, factors);
            i = j;
        }
        if (!named) line(1, ", 0, 0, 0, 0, 0, 0");
    }
}

// Sort-combination lines: each run of evenly stepping element numbers a line, every line with the
// line's limit state, interval and code (later lines of a number only add elements). A line
// without element numbers cannot be given back (a range adds at least one number): it is named.
// A run holds at most as many numbers as one SORTLINE range may name.
constexpr long long kSortLineMostNumbers = 1000000;
void Sortline(Writer& w) {
    for (CSortCombLine* l : *w.s.GetSortCombLineList()) {
        if (l->GetElementNoArray()->empty()) {
            w.NotYet("SORTLINE");
            continue;
        }
        int first = 0, last = 0, step = 0;
        l->GetSortCombInterval(&first, &last, &step);
        const int ls = l->GetLimitState();
        bool named = false;
        for (const StepRun& run : StepRuns(*l->GetElementNoArray(), kSortLineMostNumbers)) {
            std::string text = vx::Format("SORTLINE, %d, %s, %d, %d, %d, %d, %d, %d, %d", l->GetSortCombLineNo(),
                                          WordOrNumber(LimitStateWord(ls), ls).c_str(), run.first, run.last, run.step,
                                          first, last, step, l->GetCalcCode(7));
            if (!named) text += ", " + Quote(l->GetName());
            named = true;
            w.Line(text + "\r\n");
        }
    }
}

}  // namespace ascii
