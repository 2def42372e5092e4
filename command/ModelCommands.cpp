// Command handlers and value checks of models and analyses: CONSEQ, MODEL, MODMODIF, CALCGRP,
// ANALYSIS, ANSETUP and ANSOLVE.
//
// Every handler follows the protocol of the interpreter:
//  1. preset the values with the keyword's defaults and read the line (CommandValues);
//  2. run the value check of its command number (DataCheck); below -1 refuses the line;
//  3. change the model (new objects go to their owner, CStructure);
//  4. report the change (AddChange, action 5).
// Ranges (first, last, step) are walked with the helpers of platform/NumberRange.h: a walk never
// loops forever, and a range that the check completes (StepCheck) with step 0 or a step running
// away from its last number is refused before the handler walks it.
// ANSOLVE reads and checks its line, then refuses it: the frame analysis is not part of this
// build, and a line that claimed to have run analyses would be a false result.
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "analysis/AnalysisType.h"
#include "design/SteelBeam.h"
#include "geometry/KeySection.h"
#include "geometry/RefLine.h"
#include "model/Analysis.h"
#include "model/AnalysisSetup.h"
#include "model/CalcGroup.h"
#include "model/ConstrSeq.h"
#include "model/DynLoad.h"
#include "model/Element.h"
#include "model/TrafLoad.h"
#include "platform/NumberRange.h"
#include "command/StructureCmd.h"
#include "platform/Utf8.h"
#include "model/Loadcase.h"
#include "model/Model.h"
#include "model/Node.h"
#include "model/Id.h"
#include "model/Structure.h"
#include "platform/Format.h"
#include "platform/ActiveDocument.h"
#include "platform/Progress.h"
#include "platform/BoundedRead.h"

#include <fcntl.h>
#include <unistd.h>

using vx::num::WholeOrZero;

namespace {

constexpr int kNameLength = 30;

// Modification types a model accepts.
constexpr int kModifyTypes[] = {1, 2, 10, 11, 20, 21, 30, 31, 32, 33, 40, 41, 42, 43, 44, 45};

bool IsModifyType(int type)
{
    for (int t : kModifyTypes)
        if (t == type)
            return true;
    return false;
}

// The dynamic types read the eigenmodes of model 0.
bool ReadsEigenModes(const AnalysisTypeRow& row)
{
    return row.input == SolveInput::EarthquakeLoads || row.input == SolveInput::WindLoads;
}

// True when the project holds input for the analysis type `row` describes: the load cases of the
// type, the masses of an eigenvalue analysis, the axial forces of a buckling analysis.
bool HasSolveInput(CStructure* s, const AnalysisTypeRow& row)
{
    if (row.input == SolveInput::LoadcaseType || ReadsEigenModes(row)) {
        const int dynType = row.input == SolveInput::WindLoads ? 1 : 2;
        if (auto* list = s->GetLoadcaseList())
            for (const CLoadcase* lc : *list) {
                if (!lc || lc->GetType() != row.loadcaseType)
                    continue;
                if (row.input == SolveInput::LoadcaseType ||
                    (lc->GetDynLoadPtr() && lc->GetDynLoadPtr()->GetType() == dynType))
                    return true;
            }
        return false;
    }
    if (auto* list = s->GetElementList())
        for (CElement* e : *list) {
            if (!e)
                continue;
            if (row.input == SolveInput::Masses ? !e->GetMassList()->empty() : !e->GetAxialList()->empty())
                return true;
        }
    return false;
}

std::vector<int> ModelNumbers(const CStructure* s)
{
    std::vector<int> out;
    if (auto* list = s->GetModelList())
        for (const CModel* m : *list)
            out.push_back(m->GetModelNo());
    return out;
}

std::vector<int> ElementNumbers(const CStructure* s)
{
    std::vector<int> out;
    if (auto* list = s->GetElementList())
        for (const CElement* e : *list)
            out.push_back(e->GetNo());
    return out;
}

std::vector<int> LoadcaseNumbers(const CStructure* s)
{
    std::vector<int> out;
    if (auto* list = s->GetLoadcaseList())
        for (const CLoadcase* l : *list)
            out.push_back(l->GetLoadcaseNo());
    return out;
}

std::vector<int> TrafLoadNumbers(const CStructure* s)
{
    std::vector<int> out;
    if (auto* list = s->GetTrafLoadList())
        for (const CTrafLoad* l : *list)
            out.push_back(l->GetTrafLoadNo());
    return out;
}

long long CountOf(const std::vector<int>& v) { return static_cast<long long>(v.size()); }

// True with `missing` set when an element the range from..to by step names is not there.
bool AnElementMissing(const CStructure* s, int from, int to, int step, int& missing)
{
    return vx::num::FirstMissing(from, to, step, CountOf(ElementNumbers(s)),
                                 [s](int n) { return s->GetElementPtr(n) != nullptr; }, missing);
}

// The range of a CALCGRP line as the group walks it: types with a number of modes, and creep,
// take one number; a step of 0 means 1.
void CalcGroupRange(int type, const double* v, int& from, int& to, int& step)
{
    from = WholeOrZero(v[2]);
    to = WholeOrZero(v[3]);
    step = WholeOrZero(v[4]);
    if (type == 3 || type == 4 || type == 7 || type == 8)
        to = from;
    if (step == 0)
        step = 1;
}

// The load-case type an analysis type needs and the text that names a mismatch; 0 when any.
struct LoadcaseNeed {
    int analysisType;
    int loadcaseType;
    const char* text;
};
const LoadcaseNeed kLoadcaseNeeds[] = {
    {1, 1, "%i. is not static."},
    {3, 4, "%i. is not creep."},
    {5, 3, "%i. is not dynamic."},
    {6, 3, "%i. is not dynamic"},
};

// Why SOLVE cannot run the type chosen (null: every type) with `modes` modes on the project as it
// stands; "" when it can. model0: the project's model 0, or null.
std::string SolveModelRefusal(CStructure* s, int choice, const AnalysisTypeRow* chosen, int modes,
                              const CModel* model0) {
    const bool modesChosen = chosen && chosen->modes != ModeKind::None;
    if (modesChosen && !model0) return "SOLVE: the project has no model 0 to solve for modes.";
    // The earthquake and wind analyses read the eigenmodes of model 0.
    if (chosen && ReadsEigenModes(*chosen) && !model0)
        return vx::Format("SOLVE: the project has no model 0 whose eigenmodes the %s analysis reads.",
                          chosen->solveName);
    // A model has at most six equations a node, and never more modes than equations: a count
    // beyond that is refused before any work (a million modes would be prepared one by one first).
    if (choice == -1 || modesChosen) {
        const long long nodes = s->GetNodeList() ? s->GetNodeList()->GetCount() : 0;
        if (modes > std::max(6 * nodes, 1LL))
            return vx::Format(
                "SOLVE: Number of modes requested (%i) exceeds the number of equations of the model (at most %lli).",
                modes, 6 * nodes);
    }
    return std::string();
}

// Records that take their axial force from a load case get it before any run copies them. False
// when the pre-analysis they need fails.
bool SolvePreAnalysis(CStructure* s, vx::CStaticText* status) {
    CAnalysis pre(0, "Default All - Pre Analysis");
    pre.SetAnType(1);
    std::vector<CElement*> elements;
    if (auto* list = s->GetElementList())
        for (CElement* e : *list) elements.push_back(e);
    if (pre.PreAnalsisRequired(&elements) != 1) return true;
    status->SetWindowText("Running pre-anlysis in order to find axial forces\r\n");
    return pre.RunPreAnalysis(s, &elements, status) != 0;
}

// Whether SOLVE of every type (choice -1, or the type named) runs the type `row` describes. ALL
// runs the mode types, and the earthquake that reads the modes, only when there is a model 0 to
// hold them; and only the types the project has input for, with a note in the error file for
// each type left out (a type without input would only fail for the lack of it). A type named on
// its own runs and says what it lacks.
bool SolveRunsType(CStructure* s, int choice, const AnalysisTypeRow& row, const CModel* model0) {
    if (choice != -1 && choice != row.type) return false;
    if ((row.modes != ModeKind::None || ReadsEigenModes(row)) && !model0) return false;
    if (choice == -1 && !HasSolveInput(s, row)) {
        // A note in the error file, as the runs log their texts: no box.
        const int option = s->SetMsgOption(0);
        s->SendMessageA(
            vx::Format("SOLVE, ALL: the %s analysis is skipped: the project has %s.\r\n", row.solveName, row.missing),
            0, 0);
        s->SetMsgOption(option);
        return false;
    }
    return true;
}

}  // namespace

// ---------------------------------------------------------------------------------------------------
// Value checks

// CONSEQ: the stage number from 1, the element range walkable; at level 2 every element named.
int CStructureCmd::ConseqDataCheck(double* v, int showBoxes)
{
    const int range = StepCheck(0, v + 1, showBoxes);
    if (range < -1)
        return range;
    if (m_warnLevel >= 1 && WholeOrZero(v[0]) < 1) return Refuse(3433, showBoxes);
    if (m_warnLevel < 2 || !m_structure)
        return range;
    int missing = 0;
    const CStructure* s = m_structure;
    if (AnElementMissing(s, WholeOrZero(v[1]), WholeOrZero(v[2]), WholeOrZero(v[3]), missing)) {
        Message(2027, showBoxes, missing, 0.0, nullptr);
        return -1;
    }
    return range;
}

int CStructureCmd::ModelDataCheck(double* v, int showBoxes)
{
    // Every value is a whole number the model keeps as one: a base model of 2147483648 would be
    // read as 0, the whole structure, and the model could not be written back as it was typed.
    for (int pos = 1; pos <= 6; ++pos) {
        if (vx::num::FitsWhole(v[pos - 1])) continue;
        Message(3387, showBoxes, pos, 0.0, nullptr);
        return -2;
    }
    const int no = WholeOrZero(v[0]), base = WholeOrZero(v[1]), code = WholeOrZero(v[2]);
    // The range test comes first; its warning (2200) does not end the checking.
    int range = 0;
    if (code == 3 || code == -3) {
        range = StepCheck(0, v + 3, showBoxes);
        if (range < -1)
            return range;
    }
    if (m_warnLevel >= 1) {
        if (no == 0) return Refuse(3115, showBoxes);
        if (base > 0 && !(m_structure && m_structure->GetModelPtr(base))) return Refuse(3026, showBoxes, base);
        if (code >= 4 || code <= -4) return Refuse(3318, showBoxes, code);
        if ((code == 1 || code == -1) && !(m_structure && m_structure->GetModelPtr(WholeOrZero(v[3])))) {
            return Refuse(3026, showBoxes, WholeOrZero(v[3]));
        }
    }
    if (code != 3 && code != -3)
        return 0;
    if (m_warnLevel < 2 || !m_structure)
        return range;
    int missing = 0;
    const CStructure* s = m_structure;
    if (AnElementMissing(s, WholeOrZero(v[3]), WholeOrZero(v[4]), WholeOrZero(v[5]), missing)) {
        Message(2027, showBoxes, missing, 0.0, nullptr);
        return -1;
    }
    return range;
}

int CStructureCmd::ModmodifDataCheck(double* v, int showBoxes)
{
    const int no = WholeOrZero(v[0]), type = WholeOrZero(v[1]);
    // The range test comes first; its warning (2200) does not end the checking.
    int result = 0;
    if (type != 33) {
        result = StepCheck(0, v + 2, showBoxes);
        if (result < -1)
            return result;
    }
    if (m_warnLevel >= 1) {
        if (no == 0) return Refuse(3115, showBoxes);
        if (no > 0 && !(m_structure && m_structure->GetModelPtr(no))) return Refuse(3026, showBoxes, no);
        if (!IsModifyType(type)) return Refuse(3319, showBoxes, type);
    }
    if (m_warnLevel < 1 || !m_structure)
        return result;
    const CStructure* s = m_structure;
    const int from = WholeOrZero(v[2]), to = WholeOrZero(v[3]), step = WholeOrZero(v[4]);
    int missing = 0;
    if (type == 1 || type == 2) {
        const long long count = s->GetNodeList() ? s->GetNodeList()->GetCount() : 0;
        if (vx::num::FirstMissing(from, to, step, count, [s](int n) { return s->GetNodePtr(n) != nullptr; },
                                   missing)) {
            // An error refuses the line: the modification must not be stored after it.
            return Refuse(3011, showBoxes, missing);
        }
    } else if (type == 10 || type == 33) {
        if (AnElementMissing(s, from, to, step, missing)) {
            Message(2027, showBoxes, missing, 0.0, nullptr);
            return -1;
        }
    }
    return result;
}

int CStructureCmd::CalcgrpDataCheck(double* v, int showBoxes)
{
    const int group = WholeOrZero(v[0]), type = WholeOrZero(v[1]);
    // Every type that walks a range of load numbers has it completed and checked first, so that a
    // range the walk cannot finish is refused instead of collecting nothing; its warning (2200)
    // does not end the checking.
    int result = 0;
    if (type == 1 || type == 2 || type == 5 || type == 6) {
        result = StepCheck(0, v + 2, showBoxes);
        if (result < -1)
            return result;
    }
    if (m_warnLevel >= 1 && group == 0) return Refuse(3117, showBoxes);
    // A group of another type could be made but not written back: refused at every level.
    if (type < 1 || type > 8) return Refuse(3320, showBoxes, type);
    if (m_warnLevel < 1 || !m_structure || type == 4 || type == 7 || type == 8)
        return result;
    int from = 0, to = 0, step = 0;
    CalcGroupRange(type, v, from, to, step);
    const CStructure* s = m_structure;
    int missing = 0;
    if (type == 2) {
        if (vx::num::FirstMissing(from, to, step, CountOf(TrafLoadNumbers(s)),
                                   [s](int n) { return s->GetTrafLoadPtr(n) != nullptr; }, missing)) {
            return Refuse(2031, showBoxes, missing);
        }
        return result;
    }
    const LoadcaseNeed* need = nullptr;
    for (const LoadcaseNeed& row : kLoadcaseNeeds)
        if (row.analysisType == type)
            need = &row;
    if (!need)
        return result;
    // The numbers are checked in walk order; the first finding ends the check.
    const long long count = CountOf(LoadcaseNumbers(s));
    long long visited = 0;
    for (long long n = from; step > 0 ? n <= to : n >= to; n += step) {
        const CLoadcase* lc = s->GetLoadcasePtr(static_cast<int>(n));
        if (!lc) {
            Message(2029, showBoxes, static_cast<int>(n), 0.0, nullptr);
            return -1;
        }
        if (lc->GetType() != need->loadcaseType) {
            const std::string text = vx::Format(need->text, static_cast<int>(n));
            return Refuse(2214, showBoxes, group, 0.0, &text);
        }
        if (++visited > count)
            break;
    }
    return result;
}

int CStructureCmd::AnalysisDataCheck(double* v, int showBoxes)
{
    if (m_warnLevel < 1)
        return 0;
    const int no = WholeOrZero(v[0]), model = WholeOrZero(v[1]), group = WholeOrZero(v[2]);
    if (no == 0) return Refuse(3116, showBoxes);
    if (model == 0) return Refuse(3115, showBoxes);
    if (!(m_structure && m_structure->GetModelPtr(model))) return Refuse(3026, showBoxes, model);
    if (group == 0) return Refuse(3117, showBoxes);
    if (!m_structure->GetCalcGroupPtr(group)) return Refuse(3028, showBoxes, group);
    if (m_warnLevel >= 2 && m_structure->GetAnalysisPtr(no)) return Refuse(2015, showBoxes, no);
    return 0;
}

int CStructureCmd::AnsolveDataCheck(double* v, int showBoxes)
{
    const int first = WholeOrZero(v[0]);
    if (first == -1 && WholeOrZero(v[1]) == 0 && WholeOrZero(v[2]) == 0)
        return 0;  // every analysis, no further range
    const int result = StepCheck(0, v, showBoxes);
    if (result < -1 || m_warnLevel < 1 || first == -1 || !m_structure)
        return result;
    const CStructure* s = m_structure;
    const long long count = s->GetAnalysisList() ? s->GetAnalysisList()->GetCount() : 0;
    int missing = 0;
    if (vx::num::FirstMissing(first, WholeOrZero(v[1]), WholeOrZero(v[2]), count,
                               [s](int n) { return s->GetAnalysisPtr(n) != nullptr; }, missing)) {
        Message(3049, showBoxes, missing, 0.0, nullptr);
        return -1;
    }
    return result;
}

// ---------------------------------------------------------------------------------------------------
// Handlers

int CStructureCmd::Model(std::string& rest, int showBoxes)
{
    double v[20] = {1, -1, 1, 0, 0, 0};
    std::string name;
    int r = CommandValues(rest, v, 6, name, showBoxes);
    if (r < 0)
        return r;
    r = CheckValues(v, showBoxes);
    if (r < -1)
        return r;
    if (!m_structure)
        return -2;
    CStructure* s = m_structure;

    // Model 0 is the whole structure: an empty one is filled with every element.
    if (CModel* whole = s->GetModelPtr(0); whole && whole->GetElementNoArray()->empty()) {
        if (auto* list = s->GetElementList())
            for (const CElement* e : *list)
                if (e->GetNo() > 0)
                    whole->AddElementNo(e->GetNo());
    }

    const int no = WholeOrZero(v[0]), code = WholeOrZero(v[2]);
    if (no > 0) {
        if (!s->GetModelPtr(no)) {
            const CModel* base = s->GetModelPtr(WholeOrZero(v[1]));
            const std::string shortName = vx::FirstBytes(name, kNameLength);
            s->AddModel(base ? std::make_unique<CModel>(no, shortName, *base)
                             : std::make_unique<CModel>(no, shortName, nullptr),
                        1);
        }
        CModel* model = s->GetModelPtr(no);
        const int from = WholeOrZero(v[3]), to = WholeOrZero(v[4]), step = WholeOrZero(v[5]);
        if (model && (code == 1 || code == -1)) {
            for (int n : vx::num::VisitedOf(ModelNumbers(s), from, to, step)) {
                CModel* other = s->GetModelPtr(n);
                if (!other)
                    continue;
                if (code == 1)
                    model->AddModel(other);
                else
                    model->DeleteModel(other);
            }
        } else if (model && (code == 3 || code == -3)) {
            if (code == 3) WarnElementsMissingFrom(v + 3, vx::Format("model %d", no), showBoxes);
            for (int n : vx::num::VisitedOf(ElementNumbers(s), from, to, step)) {
                if (code == 3)
                    model->AddElementNo(n);
                else
                    model->DeleteElementNo(n);
            }
        }
    }
    AddChange(CID_ALL_MODELS, nullptr, BASE_WRITE);
    return 0;
}

int CStructureCmd::Modmodif(std::string& rest, int showBoxes)
{
    double v[20] = {1, 1, 1, 0, 0, 0, 0, 0, 0, 0, 0};
    std::string name;
    int r = CommandValues(rest, v, 11, name, showBoxes);
    if (r < 0)
        return r;
    r = CheckValues(v, showBoxes);
    if (r < -1)
        return r;
    if (!m_structure)
        return -2;
    const int no = WholeOrZero(v[0]);
    if (CModel* model = no > 0 ? m_structure->GetModelPtr(no) : nullptr) {
        auto modify = std::make_unique<CModelModify>(no, WholeOrZero(v[1]));
        modify->SetInterval(WholeOrZero(v[2]), WholeOrZero(v[3]), WholeOrZero(v[4]));
        modify->SetValues(v[5], v[6], v[7], v[8], v[9], v[10]);
        model->GetModelModifyList()->push_back(std::move(modify));
    }
    AddChange(CID_ALL_MODELS, nullptr, BASE_WRITE);
    return 0;
}

// CONSEQ: a construction stage. A new stage takes the line's name, birth and termination (days); a
// stage already there keeps its own. Then every existing element of the range joins the stage,
// once, in the walk's order.
int CStructureCmd::Conseq(std::string& rest, int showBoxes)
{
    double v[20] = {1, 0, 0, 0, 0, 0};
    std::string name;
    int r = CommandValues(rest, v, 6, name, showBoxes);
    if (r < 0)
        return r;
    r = CheckValues(v, showBoxes);
    if (r < -1)
        return r;
    const int no = WholeOrZero(v[0]);
    if (!m_structure || no < 1)
        return -2;
    if (!m_structure->GetConstrSeqPtr(no)) {
        auto stage = std::make_unique<CConstrSeq>(no, vx::FirstBytes(name, kNameLength));
        stage->SetBirth(v[4]);
        stage->SetTermination(v[5]);
        m_structure->AddConstrSeq(std::move(stage));
        // A termination of 0 is one not given; a stage that ends before it is born is not a stage.
        if (m_warnLevel >= 1 && v[5] != 0.0 && v[4] > v[5]) {
            const std::string text = vx::Format(
                "CONSEQ %d: the stage is born at %.3f days (value 5), after its termination at %.3f days (value 6); "
                "a stage ends after it is born. Give the birth before the termination.",
                no, v[4], v[5]);
            Message(2414, showBoxes, 0, 0.0, &text);
        }
    }
    CConstrSeq* stage = m_structure->GetConstrSeqPtr(no);
    if (!stage)
        return -2;
    // A range of 0 to 0 (the defaults) makes a stage without elements.
    if (WholeOrZero(v[1]) != 0 || WholeOrZero(v[2]) != 0)
        WarnElementsMissingFrom(v + 1, vx::Format("stage %d", no), showBoxes);
    for (int n : vx::num::Range::Of(v + 1).VisitedOf(ElementNumbers(m_structure)))
        stage->AddElemNo(n);
    AddChange(CID_ALL_MODELS, nullptr, BASE_WRITE);
    return 0;
}

int CStructureCmd::Calcgrp(std::string& rest, int showBoxes)
{
    double v[20] = {1, 1, 1, 0, 0};
    std::string name;
    int r = CommandValues(rest, v, 5, name, showBoxes);
    if (r < 0)
        return r;
    r = CheckValues(v, showBoxes);
    if (r < -1)
        return r;
    if (!m_structure)
        return -2;
    CStructure* s = m_structure;
    const int no = WholeOrZero(v[0]), type = WholeOrZero(v[1]);
    if (no > 0) {
        // A group runs one analysis type: numbers of another type (a mode count in a static
        // group) would be read as load cases, and the group would not read back.
        if (const CCalcGroup* held = s->GetCalcGroupPtr(no); held && held->GetAnalysisType() != type) {
            const std::string text = vx::Format(
                "Calculation group %i is of analysis type %i: a line of type %i cannot add to it!", no,
                held->GetAnalysisType(), type);
            Message(3490, showBoxes, 0, 0.0, &text);
            return -2;
        }
        if (!s->GetCalcGroupPtr(no)) {
            auto group = std::make_unique<CCalcGroup>(no, vx::FirstBytes(name, kNameLength));
            group->SetAnalysisType(type);
            s->AddCalcGroup(std::move(group));
        }
        CCalcGroup* group = s->GetCalcGroupPtr(no);
        int from = 0, to = 0, step = 0;
        CalcGroupRange(type, v, from, to, step);
        if (group) {
            switch (type) {
            case 1:
            case 3:
                for (int n : vx::num::VisitedOf(LoadcaseNumbers(s), from, to, step))
                    group->AddLoadNo(n);
                break;
            case 2:
                for (int n : vx::num::VisitedOf(TrafLoadNumbers(s), from, to, step))
                    group->AddLoadNo(n);
                break;
            case 5:
            case 6:
                for (int n : vx::num::VisitedOf(LoadcaseNumbers(s), from, to, step))
                    if (const CLoadcase* lc = s->GetLoadcasePtr(n); lc && lc->GetDynamic())
                        group->AddLoadNo(n);
                break;
            case 4:
            case 7:
            case 8:
                group->AddLoadNo(from);  // the number of modes
                break;
            default:
                break;
            }
        }
    }
    AddChange(CID_ALL_CALC_GROUP, nullptr, BASE_WRITE);
    return 0;
}

int CStructureCmd::Analysis(std::string& rest, int showBoxes)
{
    double v[20] = {1, 1, 1, 0, 0};
    std::string name;
    int r = CommandValues(rest, v, 5, name, showBoxes);
    if (r < 0)
        return r;
    r = CheckValues(v, showBoxes);
    if (r < -1)
        return r;
    if (!m_structure)
        return -2;
    const int no = WholeOrZero(v[0]);
    if (no > 0) {
        auto analysis = std::make_unique<CAnalysis>(no, vx::FirstBytes(name, kNameLength));
        analysis->SetModel(WholeOrZero(v[1]));
        analysis->SetFirstCalcGroup(WholeOrZero(v[2]));
        analysis->SetAnSetupNo(WholeOrZero(v[3]));
        if (const CCalcGroup* group = m_structure->GetCalcGroupPtr(WholeOrZero(v[2])))
            analysis->SetAnType(group->GetAnalysisType());
        // An analysis of the same number stays; the new one follows it.
        m_structure->AddAnalysis(std::move(analysis));
    }
    AddChange(CID_ALL_ANALYSIS, nullptr, BASE_WRITE);
    return 1;
}

int CStructureCmd::Ansetup(std::string& rest, int showBoxes)
{
    double v[20] = {1, 0, 0, 0, 0};
    std::string name;
    int r = CommandValues(rest, v, 5, name, showBoxes);
    if (r < 0)
        return r;
    r = CheckValues(v, showBoxes);
    if (r < -1)
        return r;
    if (!m_structure)
        return -2;
    const int no = WholeOrZero(v[0]);
    if (no > 0) {
        auto setup = std::make_unique<CAnalysisSetup>(no, vx::FirstBytes(name, kNameLength));
        setup->SetIncludeAxial(WholeOrZero(v[1]));
        m_structure->AddAnalysisSetup(std::move(setup));  // replaces a setup of the same number
    }
    AddChange(CID_ALL_ANSETUP, nullptr, BASE_WRITE);
    return 1;
}

// Runs one analysis in batch mode. A run that ends failed makes the line fail: its error and
// warning texts reach the messages, and the caller goes on with its other runs.
namespace {

// The error file beside the project's document; "" when there is none.
std::string ErrFilePath(CStructure* s)
{
    vx::IActiveDocument* doc = s ? s->GetDocumentPtr() : nullptr;
    return doc ? CStructure::ErrFileName(doc->GetPathName()) : std::string();
}

std::uintmax_t FileSize(const std::string& path)
{
    std::error_code ec;
    const std::uintmax_t size = path.empty() ? 0 : std::filesystem::file_size(path, ec);
    return ec ? 0 : size;
}

// The text of a file from byte `from` to its end; "" when it cannot be read.
std::string FileTail(const std::string& path, std::uintmax_t from)
{
    if (path.empty())
        return std::string();
    // Without waiting, and only an ordinary file: the error file may be anything its user made.
    const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK | O_NOCTTY);
    if (fd < 0)
        return std::string();
    std::uint64_t size = 0;
    std::string tail;
    if (vx::CheckFileToRead(fd, vx::kMaxCommandFileBytes, &size) == vx::FileRefusal::kNone && size > from) {
        tail.resize(static_cast<size_t>(size - from));
        const ssize_t n = ::pread(fd, tail.data(), tail.size(), static_cast<off_t>(from));
        tail.resize(n > 0 ? static_cast<size_t>(n) : 0);
    }
    ::close(fd);
    return tail;
}

}  // namespace

int CStructureCmd::RunOneAnalysis(CAnalysis* analysis, vx::CStaticText* status, int deleteOld, int showBoxes)
{
    std::string errors, warnings;
    // A run may re-run stored lines through this interpreter (deleting results does): keep this
    // line's message text and current line.
    // What the run says goes to the error file; a failed run's part of it is shown to the watcher
    // too, after the refusal, since the reason is often only there (a mechanism names its node),
    // unless the structure's listener has heard its messages as they came.
    const std::string errFile =
        m_structure && m_structure->HasMessageListener() ? std::string() : ErrFilePath(m_structure);
    const std::uintmax_t before = FileSize(errFile);
    {
        CLineStateGuard keep(*this);
        analysis->RunAnalysis(m_structure, status, status, &errors, &warnings, deleteOld, 1);
    }
    const std::string said = analysis->GetAnalysisStatus() == 2 && m_watcher ? FileTail(errFile, before) : std::string();
    if (analysis->GetAnalysisStatus() != 2) {
        m_structure->GetStaleResults().Computed(CStaleResults::KindsOfAnalysis(analysis->GetAnType()));
        return 0;
    }
    if (errors.empty())
        errors = vx::Format(kAnalysisFailed, analysis->GetAnalysisNo());
    Message(3391, showBoxes, 0, 0.0, &errors);
    if (!warnings.empty())
        Message(2390, showBoxes, 0, 0.0, &warnings);
    if (m_watcher && !said.empty())
        m_watcher(0, said);
    return -2;
}

void CStructureCmd::BringModelUpToDate(int showBoxes)
{
    m_structure->ReCalcAllRoadProfiles();
    m_structure->ReCalcAllKeySections(0);
    m_structure->ReCalcAllNodesOnRefLines(-1);
    m_structure->ReCalcAllModelDependencies();
    m_structure->UpdatePointers();
    WarnSectionsInPieces(showBoxes);
}

// A wall section (type 14) is analysed as the walls that meet at shared points: walls that meet
// none of the others make a section of separate parts, whose shear stresses, shear centre and
// torsion constant are those of the parts (a free flange tip carries shear flow). Warned once per
// section, at the first line that brings the model up to date with it so.
void CStructureCmd::WarnSectionsInPieces(int showBoxes)
{
    constexpr int kWallSection = 14;
    if (m_warnLevel < 1)
        return;
    for (CRefLine* line : *m_structure->GetRefLineList()) {
        if (!line)
            continue;
        for (const auto& ks : *line->GetKeySectionList()) {
            if (!ks || ks->GetType() != kWallSection)
                continue;
            const std::vector<std::vector<int>> pieces = CSteelBeam::WallPieces(*ks);
            const std::pair<int, double> place{line->GetNo(), ks->GetStationNo()};
            if (pieces.size() < 2 ||
                std::find(m_piecesSaid.begin(), m_piecesSaid.end(), place) != m_piecesSaid.end())
                continue;
            m_piecesSaid.push_back(place);
            std::string walls;
            for (const std::vector<int>& piece : pieces) {
                walls += walls.empty() ? "" : "; ";
                for (size_t i = 0; i < piece.size(); ++i)
                    walls += (i ? ", " : "") + std::to_string(piece[i]);
            }
            const std::string text =
                m_language == 1
                    ? vx::Format("Tverrsnittet p\u00e5 referanselinje %d, stasjon %.3lf (type 14): veggene danner "
                                 "%d deler som ikke m\u00f8tes (vegger %s); hver del regnes for seg, s\u00e5 "
                                 "skj\u00e6rspenninger, skj\u00e6rsenter og torsjonsstivhet er delenes. La veggene "
                                 "m\u00f8tes i felles tverrsnittspunkter!",
                                 place.first, place.second, static_cast<int>(pieces.size()), walls.c_str())
                    : vx::Format("The section at reference line %d, station %.3lf (type 14): its walls form %d "
                                 "pieces that do not meet (walls %s); each piece is analysed apart, so the shear "
                                 "stresses, the shear centre and the torsion constant are those of the pieces. Join "
                                 "the walls at shared section points!",
                                 place.first, place.second, static_cast<int>(pieces.size()), walls.c_str());
            Message(2432, showBoxes, 0, 0.0, &text);
        }
    }
}

int CStructureCmd::Ansolve(std::string& rest, int showBoxes)
{
    double v[20] = {0, 0, 0};
    std::string name;
    int r = CommandValues(rest, v, 3, name, showBoxes);
    if (r < 0)
        return r;
    r = CheckValues(v, showBoxes);
    if (r < -1)
        return r;
    if (!m_structure)
        return -2;
    BringModelUpToDate(showBoxes);
    vx::CCommandProgress progress("Multiple frame analysis");
    vx::CStaticText& status = *progress.Status();
    int result = 1;
    auto* list = m_structure->GetAnalysisList();
    if (WholeOrZero(v[0]) == -1 && list) {
        {
            CLineStateGuard keep(*this);
            m_structure->DeleteCalcResults(0, 0);
        }
        for (CAnalysis* an : *list) {
            if (!an || an->GetAnalysisNo() == 0)
                continue;
            an->SetAnalysisStatus(0);
            if (RunOneAnalysis(an, &status, 0, showBoxes) < 0)
                result = -2;
        }
    }
    // A negative first number stands for every analysis, not for the start of a range.
    if (WholeOrZero(v[0]) >= 0) {
        for (int no = WholeOrZero(v[0]); WholeOrZero(v[2]) != 0 && LessOrEqual(no, v); no += WholeOrZero(v[2])) {
            CAnalysis* an = m_structure->GetAnalysisPtr(no);
            if (!an || an->GetAnalysisNo() == 0)
                continue;
            an->SetAnalysisStatus(0);
            {
                CLineStateGuard keep(*this);
                m_structure->DeleteCalcResults(0, 3);
            }
            if (RunOneAnalysis(an, &status, 1, showBoxes) < 0)
                result = -2;
        }
    }
    const double numbers[3] = {v[0], v[1], v[2]};
    AddChange(CID_ALL_ANALYSIS, numbers, 5);
    return result;
}

int CStructureCmd::Solve(std::string& rest, int showBoxes)
{
    double v[20] = {1, 1};
    std::string name;
    int r = CommandValues(rest, v, 2, name, showBoxes);
    if (r < 0)
        return r;
    const int choice = WholeOrZero(v[0]);
    const auto types = AnalysisTypes();
    const AnalysisTypeRow* chosen = FindAnalysisType(types, choice);
    if (choice != -1 && !chosen) {
        const std::string text = vx::Format("SOLVE: analysis type %i is not known (-1 or %i to %i).", choice,
                                            types.front().type, types.back().type);
        Message(3392, showBoxes, 0, 0.0, &text);
        return -2;
    }
    if (!m_structure)
        return -2;
    const int modes = WholeOrZero(v[1]);
    CModel* model0 = m_structure->GetModelPtr(0);
    if (const std::string text = SolveModelRefusal(m_structure, choice, chosen, modes, model0); !text.empty()) {
        Message(3392, showBoxes, 0, 0.0, &text);
        return -2;
    }
    BringModelUpToDate(showBoxes);
    vx::CCommandProgress progress("Frame analysis");
    vx::CStaticText& status = *progress.Status();
    if (!SolvePreAnalysis(m_structure, &status)) {
        const std::string text = "SOLVE: the pre-analysis of the axial forces failed.";
        Message(3391, showBoxes, 0, 0.0, &text);
        return -2;
    }
    int result = 0;
    for (const AnalysisTypeRow& row : types) {
        if (!SolveRunsType(m_structure, choice, row, model0)) continue;
        CAnalysis analysis(0, row.solveAnalysis);
        analysis.SetAnType(row.type);
        if (row.modes == ModeKind::Eigen) {
            model0->SetNoOfModes(modes);
        } else if (row.modes == ModeKind::Buckling) {
            // Both buckling types replace the buckling modes; the eigenmodes stay.
            model0->DeleteAllBucklingModes();
            model0->SetNoOfBucklingModes(modes);
        }
        if (RunOneAnalysis(&analysis, &status, 1, showBoxes) < 0)
            result = -2;
    }
    AddChange(CID_ALL_CALC_LOADCASE_RES, nullptr, BASE_WRITE);
    return result;
}
