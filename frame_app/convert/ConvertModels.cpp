// The groups of the converter that set up what an analysis runs on: CONSEQ (construction stages
// and their elements), MODEL (calculation models, filled with sub-models or elements), MODMODIF
// (a model's modifications), CALCGRP (calculation groups of loads for one analysis type) and
// ANALYSIS (a model tied to a first calculation group).
//
// None of them deletes an object of the model: a command makes its object when the number is new
// and then adds to it (MODEL may also take sub-models or elements out of a model). An existing
// stage, model or group keeps its name and its other data.
//
// Ranges: CONSEQ and MODEL point the increment from the first number to the last (a range 0 to 0
// names nothing); MODMODIF and CALCGRP complete a single number and refuse an increment that runs
// away from the last number. Every walk is bounded before it starts.
#include <memory>

#include "frame_app/convert/FrameConvert.h"
#include "geometry/KeySection.h"
#include "geometry/RefLine.h"
#include "model/Analysis.h"
#include "model/CalcGroup.h"
#include "model/ConstrSeq.h"
#include "model/Element.h"
#include "model/Loadcase.h"
#include "model/Model.h"
#include "model/Structure.h"
#include "model/TrafLoad.h"
#include "platform/NumberRange.h"
#include "platform/TextFile.h"

namespace {

enum : int {
    kConSeq = 500,
    kModel = 501,
    kModModif = 502,
    kCalcGrp = 503,
    kAnalysis = 504,
};

// The texts of MODEL, whose messages CONSEQ shares.
const char* const kModelSyntax = "MODEL command no. ";
const char* const kModelSyntaxEnd = "is not valid.\r\n ";
const char* const kModelSurplus = "To many numbers. in MODEL command no. ";
const char* const kModelZero = "Model no.  in MODEL command no. ";
const char* const kCantBeZero = "can't be zero. ";
const char* const kNotExecuted = "This command will not be executed.  \r\n";

using vx::convert::ModifyType;

const ModifyType* ModifyTypeOf(int type) {
    for (const ModifyType& t : vx::convert::ModifyTypes())
        if (t.type == type) return &t;
    return nullptr;
}

// Type 33 applies to every element: its command gives no range.
constexpr int kAllElements = 33;
// The type that gives its elements cross sections of reference line 0.
constexpr int kModifySection = 11;

// Analysis types a calculation group may be given, and the one whose first number counts modes.
constexpr int kFirstGroupType = 1;
constexpr int kLastGroupType = 6;
constexpr int kEigenGroup = 4;

}  // namespace

// ---------------------------------------------------------------------------------------------------
// Readers

int CFrameConvert::ReadConSeqCommands() {
    static const GroupKeyword kKeywords[] = {{kConSeq, true}};
    static const Group kGroup = {kKeywords,
                                 std::size(kKeywords),
                                 &CFrameConvert::CheckConSeqCommand,
                                 &CFrameConvert::ApplyConSeqCommand,
                                 false,
                                 nullptr,
                                 false,
                                 1};
    return RunPass(kGroup);
}

int CFrameConvert::ReadModelCommands() {
    static const GroupKeyword kKeywords[] = {{kModel, true}};
    static const Group kGroup = {kKeywords,
                                 std::size(kKeywords),
                                 &CFrameConvert::CheckModelCommand,
                                 &CFrameConvert::ApplyModelCommand,
                                 false,
                                 nullptr,
                                 false,
                                 3};
    return RunPass(kGroup);
}

// The values a type does not read stay 0, and so does the range of type 33.
int CFrameConvert::ReadModModifCommands() {
    static const GroupKeyword kKeywords[] = {{kModModif, true}};
    static const Group kGroup = {kKeywords,
                                 std::size(kKeywords),
                                 &CFrameConvert::CheckModModifCommand,
                                 &CFrameConvert::ApplyModModifCommand,
                                 false,
                                 &CFrameConvert::ReadModModifMore,
                                 true,
                                 2};
    return RunPass(kGroup);
}

int CFrameConvert::ReadCalcGrpCommands() {
    static const GroupKeyword kKeywords[] = {{kCalcGrp, true}};
    static const Group kGroup = {kKeywords,
                                 std::size(kKeywords),
                                 &CFrameConvert::CheckCalcGrpCommand,
                                 &CFrameConvert::ApplyCalcGrpCommand,
                                 false,
                                 nullptr,
                                 false,
                                 2};
    return RunPass(kGroup);
}

// The fourth integer and the real must be there, though nothing uses them.
int CFrameConvert::ReadAnalysisCommands() {
    static const GroupKeyword kKeywords[] = {{kAnalysis, true}};
    static const Group kGroup = {kKeywords, std::size(kKeywords), &CFrameConvert::CheckAnalysisCommand,
                                 &CFrameConvert::ApplyAnalysisCommand, false};
    return RunPass(kGroup);
}

// The range of every type but 33, then the reals of the type.
void CFrameConvert::ReadModModifMore(int, int* status) {
    if (m_int[1] != kAllElements)
        for (int i = 2; i < 5 && *status == 1; ++i) m_int[i] = ReadInteger(status);
    const ModifyType* type = ModifyTypeOf(m_int[1]);
    for (int i = 0; type && i < type->reals && *status == 1; ++i) m_real[i] = ReadReal(status);
}

// ---------------------------------------------------------------------------------------------------
// Element ranges of CONSEQ and MODEL

bool CFrameConvert::NormaliseElementRange() {
    int* v = m_int + m_rangeAt;
    return NormaliseIncrement(v[0], v[1], &v[2]) != 0;
}

// One warning for each number without an element, at most kMaxWarningsOfAKind; the command is
// still applied to the elements there are.
void CFrameConvert::WarnMissingModelElements(int no, int* warning) {
    int missing = 0;
    CurrentRange().Walk([&](int n, int) {
        if (m_structure->GetElementPtr(n)) return true;
        *warning = 1;
        if (++missing > kMaxWarningsOfAKind) {
            PutText(Kind::kWarning, 40129);
            return false;
        }
        Put(Kind::kWarning, "MODEL command no. ");
        PutNo(Kind::kWarning, no);
        Put(Kind::kWarning, ", not all elements to add/delete is found.");
        Put(Kind::kWarning, kNotExecuted);
        return true;
    });
}

// A walk that would never reach its last number: refused.
void CFrameConvert::RefuseRunawayRange(int code, int no, int* error) {
    *error = 1;
    Put(Kind::kError, std::string("The increment given in ") + KeywordOf(code) + " command no. ");
    PutNo(Kind::kError, no);
    Put(Kind::kError, "is not valid.\r\n");
}

// ---------------------------------------------------------------------------------------------------
// Construction stages (their messages are those of MODEL)

void CFrameConvert::CheckConSeqCommand(int code, int status, int tooMany, int no, int, int* error, int* warning) {
    *error = *warning = 0;
    if (!CheckCommandStart(status, tooMany, no, kModelSyntax, kModelSyntaxEnd, kModelSurplus, error, warning)) return;
    if (m_int[0] == 0) return RefuseCommand(kModelZero, no, kCantBeZero, error);
    if (!NormaliseElementRange() || !CheckRangeBound(code, no, error)) return;
    WarnMissingModelElements(no, warning);
}

void CFrameConvert::ApplyConSeqCommand(int, int) {
    const int stageNo = m_int[0];
    if (stageNo < 1) return;
    if (!m_structure->GetConstrSeqPtr(stageNo)) {
        auto stage = std::make_unique<CConstrSeq>(stageNo, vx::Cp1252ToUtf8(m_workString));
        stage->SetBirth(m_real[0]);
        stage->SetTermination(m_real[1]);
        m_structure->AddConstrSeq(std::move(stage));
    }
    CConstrSeq* stage = m_structure->GetConstrSeqPtr(stageNo);
    if (!stage || !NormaliseElementRange()) return;
    CurrentRange().Walk([&](int n, int) {
        if (m_structure->GetElementPtr(n)) stage->AddElemNo(n);
        return true;
    });
}

// ---------------------------------------------------------------------------------------------------
// Models

void CFrameConvert::CheckModelCommand(int code, int status, int tooMany, int no, int, int* error, int* warning) {
    *error = *warning = 0;
    if (!CheckCommandStart(status, tooMany, no, kModelSyntax, kModelSyntaxEnd, kModelSurplus, error, warning)) return;
    const int modelNo = m_int[0], startModel = m_int[1], action = m_int[2];
    const auto refuse = [&](const char* what) { RefuseCommand(kModelSyntax, no, what, error); };
    if (modelNo == 0) return RefuseCommand(kModelZero, no, kCantBeZero, error);
    if (startModel > 0 && !m_structure->GetModelPtr(startModel)) return refuse(", start model not found.");
    if (action > 3 || action < -3) return refuse(", unknown code/action is given.");
    if ((action == 1 || action == -1) && !m_structure->GetModelPtr(m_int[3]))
        return refuse(", model to add/delete is not found.");
    // Only these actions walk the range.
    if (!(action == 1 || action == -1 || action == 3 || action == -3) || !NormaliseElementRange() ||
        !CheckRangeBound(code, no, error))
        return;
    if (action == 3 || action == -3) WarnMissingModelElements(no, warning);
}

void CFrameConvert::ApplyModelCommand(int, int) {
    const int modelNo = m_int[0], action = m_int[2];
    if (modelNo < 1) return;
    if (!m_structure->GetModelPtr(modelNo)) {
        const std::string name = vx::Cp1252ToUtf8(m_workString);
        const CModel* start = m_structure->GetModelPtr(m_int[1]);
        m_structure->AddModel(start ? std::make_unique<CModel>(modelNo, name, *start)
                                    : std::make_unique<CModel>(modelNo, name, nullptr),
                              1);
    }
    CModel* model = m_structure->GetModelPtr(modelNo);
    if (!model || !(action == 1 || action == -1 || action == 3 || action == -3) || !NormaliseElementRange()) return;
    CurrentRange().Walk([&](int n, int) {
        if (action == 1 || action == -1) {
            if (CModel* other = m_structure->GetModelPtr(n)) {
                if (action == 1)
                    model->AddModel(other);
                else
                    model->DeleteModel(other);
            }
        } else if ((action == 3 || action == -3) && m_structure->GetElementPtr(n)) {
            if (action == 3)
                model->AddElementNo(n);
            else
                model->DeleteElementNo(n);
        }
        return true;
    });
}

// ---------------------------------------------------------------------------------------------------
// Model modifications

void CFrameConvert::CheckModModifCommand(int code, int status, int tooMany, int no, int, int* error, int* warning) {
    *error = *warning = 0;
    if (!CheckRangeStart(code, status, tooMany, no, {"MODMODIF command no. ", "is not valid.\r\n"},
                         {"To many numbers.", "in MODMODIF command no. "}, error, warning))
        return;
    const auto refuse = [&](const char* what) { RefuseCommand("MODMODIF command no. ", no, what, error); };
    const int modelNo = m_int[0], type = m_int[1];
    // A range that runs away would never reach its last number.
    if (type != kAllElements && RangeRunsAway()) return RefuseRunawayRange(code, no, error);
    if (modelNo == 0) return RefuseCommand("Model no.:in MODMODIF command no. ", no, kCantBeZero, error);
    if (!m_structure->GetModelPtr(modelNo)) return refuse(", model not defined.");
    if (!ModifyTypeOf(type)) return refuse(", attempted modification is of unknown type.");
    CheckModModifTargets(no, error);
}

// Every node or element of the range, and for type 11 every cross section the range gives its
// elements, must be there: one error for each that is not.
void CFrameConvert::CheckModModifTargets(int no, int* error) {
    const ModifyType& type = *ModifyTypeOf(m_int[1]);
    if (type.names == ModifyType::kNothing) return;
    const auto refuse = [&](const char* what) { RefuseCommand("MODMODIF command no. ", no, what, error); };
    long long count = 0;
    CurrentRange().Walk([&](int n, int) {
        ++count;
        if (type.names == ModifyType::kNodes && !m_structure->GetNodePtr(n))
            refuse(", not all nodes to modify is found.");
        else if (type.names == ModifyType::kElements && !m_structure->GetElementPtr(n))
            refuse(", not all elements to modify is found.");
        return true;
    });
    if (type.type != kModifySection) return;
    const long long first = vx::num::WholeClamped(m_real[0]), step = vx::num::WholeClamped(m_real[1]);
    if (step == 0) count = 1;
    const CRefLine* line0 = m_structure->GetRefLinePtr(0);
    for (long long k = 0; k < count; ++k) {
        const long long section = first + k * step;
        if (!(line0 && vx::num::FitsWhole(static_cast<double>(section)) &&
              line0->GetKeySectionPtr(static_cast<double>(section))))
            refuse(", not all cross sections is found.");
    }
}

void CFrameConvert::ApplyModModifCommand(int, int) {
    const int modelNo = m_int[0], type = m_int[1];
    CModel* model = modelNo > 0 ? m_structure->GetModelPtr(modelNo) : nullptr;
    if (!model) return;
    auto modify = std::make_unique<CModelModify>(modelNo, type);
    if (type == kAllElements)
        modify->SetInterval(0, 0, 0);
    else
        modify->SetInterval(m_int[2], m_int[3], m_int[4]);
    modify->SetValues(m_real[0], m_real[1], m_real[2], m_real[3], m_real[4], m_real[5]);
    model->GetModelModifyList()->push_back(std::move(modify));
}

// ---------------------------------------------------------------------------------------------------
// Calculation groups

void CFrameConvert::CheckCalcGrpCommand(int code, int status, int tooMany, int no, int, int* error, int* warning) {
    *error = *warning = 0;
    if (!CheckRangeStart(code, status, tooMany, no, {"CALCGRP command no. ", "is not valid.\r\n "},
                         {"To many numbers ", "in CALCGRP command no. "}, error, warning))
        return;
    const int groupNo = m_int[0], type = m_int[1];
    if (RangeRunsAway()) return RefuseRunawayRange(code, no, error);
    if (groupNo == 0) return RefuseCommand("Calculation group no.: in CALCGRP command no. ", no, kCantBeZero, error);
    const auto refuse = [&](const char* what) { RefuseCommand("CALCGRP command no. ", no, what, error); };
    if (type < kFirstGroupType || type > kLastGroupType) return refuse(", not a valid analysis type.");
    CurrentRange().Walk([&](int n, int) {
        if (type == 1 && !m_structure->GetLoadcasePtr(n)) refuse(", not all loadcases are defined.");
        if (type == 2 && !m_structure->GetTrafLoadPtr(n)) refuse(", not all traffic loads are defined.");
        return type == 1 || type == 2;
    });
}

// A group that exists keeps its type; the numbers are added by the command's type.
void CFrameConvert::ApplyCalcGrpCommand(int, int) {
    const int groupNo = m_int[0], type = m_int[1];
    if (groupNo < 1) return;
    if (!m_structure->GetCalcGroupPtr(groupNo)) {
        auto group = std::make_unique<CCalcGroup>(groupNo, vx::Cp1252ToUtf8(m_workString));
        group->SetAnalysisType(type);
        m_structure->AddCalcGroup(std::move(group));
    }
    CCalcGroup* group = m_structure->GetCalcGroupPtr(groupNo);
    if (!group) return;
    if (type == kEigenGroup) {
        group->AddLoadNo(m_int[2]);  // the number of modes
        return;
    }
    CurrentRange().Walk([&](int n, int) {
        const CLoadcase* lc = m_structure->GetLoadcasePtr(n);
        const bool take = type == 2                ? m_structure->GetTrafLoadPtr(n) != nullptr
                          : type == 5 || type == 6 ? lc && lc->GetDynamic()
                                                   : lc != nullptr;
        if (take) group->AddLoadNo(n);
        return true;
    });
}

// ---------------------------------------------------------------------------------------------------
// Analyses

void CFrameConvert::CheckAnalysisCommand(int, int status, int tooMany, int no, int, int* error, int* warning) {
    *error = *warning = 0;
    if (!CheckCommandStart(status, tooMany, no, "ANALYSIS command no. ", "is not valid.\r\n",
                           "Too many numbersin ANALYSIS command no. ", error, warning))
        return;
    const int analysisNo = m_int[0], modelNo = m_int[1], groupNo = m_int[2];
    const auto refuse = [&](const char* what) { RefuseCommand("ANALYSIS command no. ", no, what, error); };
    if (analysisNo == 0) {
        RefuseCommand("Analysis no.: in ANALYSIS command no. ", no, kCantBeZero, error);
    } else if (m_structure->GetAnalysisPtr(analysisNo)) {
        refuse(", analysis no. is already defined. ");
    } else if (modelNo == 0) {
        refuse(", model no. cant be zero. ");
    } else if (!m_structure->GetModelPtr(modelNo)) {
        refuse(", given model no. is not defined. ");
    } else if (groupNo == 0) {
        refuse(", calculation croup no. cant be zero. ");
    } else if (!m_structure->GetCalcGroupPtr(groupNo)) {
        refuse(", given calculation group no. is not defined. ");
    }
}

void CFrameConvert::ApplyAnalysisCommand(int, int) {
    const int analysisNo = m_int[0];
    if (analysisNo < 1) return;
    auto analysis = std::make_unique<CAnalysis>(analysisNo, vx::Cp1252ToUtf8(m_workString));
    analysis->SetModel(m_int[1]);
    analysis->SetFirstCalcGroup(m_int[2]);
    if (const CCalcGroup* group = m_structure->GetCalcGroupPtr(m_int[2])) analysis->SetAnType(group->GetAnalysisType());
    m_structure->AddAnalysis(std::move(analysis));
}
