// The calculation models with their modifications, the calculation groups, the analyses and the
// analysis setups in a model base: their transfers, list readers, bulk writers and deleters, and the
// rows of the table of kinds that carry them.
//
// Records (little-endian; bytes no field covers are zero and read by no one):
//   ModelStruct 136 + tails: 8 name, 128 count of element numbers, 132 count of dependent models;
//     tails: the element numbers, then the dependent model numbers. Extension: the numbers of
//     eigenmodes and buckling modes.
//   ModelModifyStruct 192: keys model and position (1, 2, 3 in list order); 16 type, 20/24/28 the
//     interval, 32 twenty values (the six of the modification, then 0.0). Extension, for an entry
//     copied from a model it depends on: the model number the entry keeps.
//   CalcGroupStruct 128 + tail: 8 name, 72 analysis type, 124 count; tail the load numbers.
//   AnalysisStruct 224: 8 name, 72 model, 76/80/84 first, last and step group, 88 time, 96 status,
//     100 ten run statistics. Extension: type, setup number, frequency range, iteration limit,
//     threshold.
//   AnalysisSetupStruct 256: 8 name, 72..88 five options, 96..128 five reals, 136 include-axial as a
//     double.
//
// The transfers only write: any code but 5 and 6 goes to the database with the record's keys and
// answers 1. Reading is the list readers' job, and is bounded: a record is taken only when its
// stored length is its kind's, its numbers lie where the commands put them (a model 0 is the whole
// structure, every other number is not 0), its reals are finite and its name has its zero byte.
// A refusal names the kind, its keys and the field; nothing of that record is taken.
#include <climits>
#include <cmath>
#include <cstring>

#include "command/ObjectNumber.h"
#include "database/StructureObjects.h"
#include "model/Analysis.h"
#include "model/AnalysisSetup.h"
#include "model/CalcGroup.h"
#include "model/EigenMode.h"
#include "model/Model.h"
#include "model/Structure.h"
#include "persistence/base/AnalysisBaseKinds.h"
#include "persistence/base/BaseExtension.h"
#include "persistence/base/BaseKinds.h"
#include "persistence/base/BaseTransfer.h"
#include "persistence/base/LaterBaseKinds.h"
#include "persistence/base/RecordFields.h"
#include "persistence/base/VexaBase.h"
#include "platform/Format.h"
#include "platform/TextFile.h"

namespace {

using namespace base_transfer;
using base_record::Get;
using base_record::GetText;
using base_record::Masked;
using base_record::Put;
using base_record::PutText;

// Both limits are held as long long, so a comparison with any int or 32-bit key is exact. The
// refusal texts below spell the range out as -2147483646 to 2147483646; a change of these limits
// has to be carried into those texts as well.
constexpr long long kMaxNo = vx::cmd::kMaxObjectNumber;
constexpr long long kMinNo = vx::cmd::kMinObjectNumber;
// The name takes bytes 8 to 71, which is why the next field of the group, analysis and setup
// records starts at 72. One of the 64 bytes is the closing zero, leaving 63 for text; NamesCut
// counts with the same 63.
constexpr size_t kNameField = 64;
constexpr int kNameOffset = 8;

// Byte offsets counted from the start of the record, its keys included. The counts themselves are
// written through rec.a and rec.b; these offsets serve to find them again, divided by 4, in a
// record read as plain words.
enum ModelOffset { kModelElemCount = 128, kModelDepCount = 132 };
// The twenty values start at 32 and take 8 bytes each, so the last one starts at 184 and ends at
// 192, exactly the record's length. Another field would not fit behind them.
enum ModifyOffset { kModType = 16, kModFrom = 20, kModTo = 24, kModStep = 28, kModValues = 32 };
constexpr int kModifyValues = 20;
enum GroupOffset { kGroupType = 72, kGroupCount = 124 };
// Ten statistics of 4 bytes from 100 end at 140, well inside the 224 bytes. FillAnalysis and
// RetrieveAnalysisList both go by these offsets, so a changed offset makes stored bases unreadable
// even though writer and reader still agree with each other.
enum AnalysisOffset { kAnModel = 72, kAnFirst = 76, kAnLast = 80, kAnStep = 84, kAnTime = 88, kAnStatus = 96,
                      kAnStats = 100 };
// The five reals fill 96 to 135 and the include-axial double follows directly at 136, so a sixth
// real cannot simply be added to the row.
enum SetupOffset { kSetNodeOpti = 72, kSetSave = 76, kSetAnOption = 80, kSetSteps = 84, kSetAccumulate = 88,
                   kSetReals = 96, kSetAxial = 136 };

// Both ends belong to the range. The long long parameters let an int and a truncated real go
// through the same test.
bool InRange(long long v, long long lo, long long hi) { return v >= lo && v <= hi; }

// A number as the commands make it: not 0 (a model may be 0, the whole structure).
const char* NumberFault(long long no, bool zeroAllowed) {
    // A null answer means the number is sound. Otherwise the answer is a string literal, valid for
    // as long as the program runs, worded to follow a text such as "model 5: ". The lowest int,
    // -2147483648, is refused here, while 0 passes this line and is judged by the next one.
    if (!InRange(no, kMinNo, kMaxNo)) return "its number is outside -2147483646 to 2147483646";
    if (no == 0 && !zeroAllowed) return "its number is 0";
    return nullptr;
}

// --- Models

void FillModel(CModel& m, ModelStruct& rec, std::vector<int32_t>& elems, std::vector<int32_t>& deps) {
    // The keys are not set here: WriteModel puts the structure and model number in before the
    // call.
    PutText(&rec, kNameOffset, kNameField, m.GetModelName());
    // The numbers are copied into vectors owned by the caller, because the record only points at
    // its tails. Both vectors have to live, unchanged, until the database call that writes the
    // record has returned.
    elems.assign(m.GetElementNoArray()->begin(), m.GetElementNoArray()->end());
    deps.assign(m.GetDepModelNoArray()->begin(), m.GetDepModelNoArray()->end());
    rec.a = static_cast<int32_t>(elems.size());
    rec.b = static_cast<int32_t>(deps.size());
    // A model without elements or dependent models gets a null pointer beside its count of 0, the
    // same form the reader gives the record before it reads the tails.
    rec.aItems = elems.empty() ? nullptr : elems.data();
    rec.bItems = deps.empty() ? nullptr : deps.data();
}

// The order is part of the stored form: RetrieveModelList takes the first value for the eigenmodes
// and the second for the buckling modes, and uses them only when there are exactly two, both as
// int.
std::vector<BaseExtValue> ModelExtension(const CModel& m) { return {m.GetNoOfModes(), m.GetNoOfBucklingModes()}; }

// --- Modifications

void FillModify(const CModelModify& mod, ModelModifyStruct& rec) {
    // The zeros stand in the record should GetInterval leave one of the three alone.
    int from = 0, to = 0, step = 0;
    mod.GetInterval(&from, &to, &step);
    Put<int32_t>(&rec, kModType, mod.GetType());
    Put<int32_t>(&rec, kModFrom, from);
    Put<int32_t>(&rec, kModTo, to);
    Put<int32_t>(&rec, kModStep, step);
    // GetValues fills the first six; the empty initializer makes the other fourteen 0.0, so the
    // whole of the value field is written with defined content. The reader looks at the first six
    // only.
    double v[kModifyValues] = {};
    mod.GetValues(&v[0], &v[1], &v[2], &v[3], &v[4], &v[5]);
    // Value i lies at 32 + 8 * i: the sixth value, i = 5, at byte 72.
    for (int i = 0; i < kModifyValues; ++i) Put<double>(&rec, kModValues + 8 * i, v[i]);
}

// --- Analyses

void FillAnalysis(const CAnalysis& a, AnalysisStruct& rec) {
    // The fields that have no place in the fixed record, such as the type and the setup number, go
    // through AnalysisExtension instead; the two together make up the stored analysis.
    PutText(&rec, kNameOffset, kNameField, a.GetName());
    Put<int32_t>(&rec, kAnModel, a.GetModel());
    Put<int32_t>(&rec, kAnFirst, a.GetFirstCalcGroup());
    Put<int32_t>(&rec, kAnLast, a.GetLastCalcGroup());
    Put<int32_t>(&rec, kAnStep, a.GetStepCalcGroup());
    Put<double>(&rec, kAnTime, a.GetAnalysisTime());
    Put<int32_t>(&rec, kAnStatus, a.GetAnalysisStatus());
    // The array has the length GetRunStatistics fills, and the loop writes it in the same order in
    // which RetrieveAnalysisList hands it to SetRunStatistics.
    int stats[CAnalysis::kRunStatCount];
    a.GetRunStatistics(stats);
    for (int i = 0; i < CAnalysis::kRunStatCount; ++i) Put<int32_t>(&rec, kAnStats + 4 * i, stats[i]);
}

// Six values, two ints and then four doubles, in the order RetrieveAnalysisList takes them.
// Position and type both count: std::get throws when the type asked for is not the one held, and a
// list of another length is passed over as a whole.
std::vector<BaseExtValue> AnalysisExtension(const CAnalysis& a) {
    return {a.GetAnType(), a.GetAnSetupNo(), a.GetStartFreq(), a.GetStopFreq(), a.GetMaxNoOfIter(),
            a.GetThreshold()};
}

// --- Setups

void FillSetup(const CAnalysisSetup& a, AnalysisSetupStruct& rec) {
    // Every stored field of a setup fits the fixed record, so unlike a model or an analysis it has
    // no extension to keep in step.
    PutText(&rec, kNameOffset, kNameField, a.GetName());
    Put<int32_t>(&rec, kSetNodeOpti, a.GetNodeOpti());
    Put<int32_t>(&rec, kSetSave, a.GetSaveOption());
    Put<int32_t>(&rec, kSetAnOption, a.GetAnOption());
    Put<int32_t>(&rec, kSetSteps, a.GetAnSteps());
    Put<int32_t>(&rec, kSetAccumulate, a.GetAccumulate());
    // The order has to match reals[0] to reals[4] in RetrieveAnalysisSetupList. The iteration
    // maximum travels as a double between the others.
    const double reals[5] = {a.GetStartFreq(), a.GetStopFreq(), a.GetMaxNoOfIter(), a.GetThreshold(),
                             a.GetOverRelFac()};
    for (int i = 0; i < 5; ++i) Put<double>(&rec, kSetReals + 8 * i, reals[i]);
    // An int fits a double exactly, so the flag loses nothing here and the reader's cast back to
    // int gives the same value.
    Put<double>(&rec, kSetAxial, static_cast<double>(a.GetIncludeAxial()));
}

// The first unsound field of a name or real; empty when none.
std::string NameFault(const void* rec, std::string& name) {
    // An empty answer means that the name was taken and `name` is filled. A field filled to its
    // last byte without a zero is refused rather than read on into the fields behind it.
    return GetText(rec, kNameOffset, kNameField, name) ? std::string() : "its name has no zero byte";
}

}  // namespace

// --- The transfers

namespace {

// The model's record, then its modifications numbered by position. 0 when the record could not be
// written; `childrenOk` false when a modification could not.
int WriteModel(CVexaBase& base, CqStructure& q, int op, int structureNo, CModel& model, bool* childrenOk) {
    // Shared by ModelInBase, which passes no flag and so answers for the model's own record and
    // extension, and by WriteModels, which passes one and refuses the whole write when a
    // modification or another part failed.
    int mask[10];
    Masked(1, mask);
    long code1 = CVexaBase::kObjectClass, code2 = CVexaBase::kObjectCode;
    ModelStruct rec{};
    // The keys come first, then FillModel. The record must not be cleared after that, since it
    // already carries the pointers into elems and deps.
    rec.structure = structureNo;
    rec.key2 = model.GetModelNo();
    std::vector<int32_t> elems, deps;
    FillModel(model, rec, elems, deps);
    // WriteNewOrUpdate chooses the operation code and hands it to the lambda, which may run more
    // than once with the same record. It captures by reference, so rec, elems and deps stay in
    // this scope until it is done.
    if (!WriteNewOrUpdate(q, [&](int c) { return q.QuObjModel(c, mask, &code1, &code2, &rec); })) return 0;
    // The extension call takes no keys, only the kind, so it belongs to the record just written.
    // It has to stay directly behind that write, before the modifications move the handle to other
    // records.
    if (!WriteBaseExtension(q, ModelStruct::kType, ModelExtension(model))) return 0;
    // A modification that fails does not stop the loop: the remaining ones and the model's other
    // parts are still tried, and the caller learns of the failure once, through the flag.
    bool ok = true;
    int position = 0;
    // The position is counted up before use, so three modifications get the keys 1, 2 and 3. The
    // open flag is 0 because the base is already open here.
    for (const auto& mod : *model.GetModelModifyList())
        if (!base.ModelModifyInBase(0, op, structureNo, model.GetModelNo(), ++position, mod.get())) ok = false;
    if (!later_base::WriteModelParts(base, structureNo, model)) ok = false;
    if (childrenOk) *childrenOk = ok;
    return 1;
}

}  // namespace

int CVexaBase::ModelInBase(int openFlag, int op, int structureNo, CModel* model) {
    // Without a model there is nothing to transfer, and with neither an open handle nor the wish
    // to open one there is nowhere to transfer it: both give 0 before the database is touched. The
    // other transfers, the list readers and the deleters start with the same kind of test.
    if (!model || (!m_Handle && !openFlag)) return 0;
    return Transfer(openFlag, [&](CqStructure& q) {
        // Only a write looks at the model's contents. For the other codes the model serves to
        // supply its number and is left as it is.
        if (IsWrite(op)) return WriteModel(*this, q, op, structureNo, *model, nullptr);
        int mask[10];
        Masked(1, mask);
        long code1 = kObjectClass, code2 = kObjectCode;
        ModelStruct rec{};
        rec.structure = structureNo;
        // For a code that does not take the last key the model number stays 0, so the record
        // passed names the structure alone.
        if (TakesLastKey(op)) rec.key2 = model->GetModelNo();
        q.QuObjModel(op, mask, &code1, &code2, &rec);
        return 1;
    });
}

int CVexaBase::ModelModifyInBase(int openFlag, int op, int structureNo, int modelNo, int modifyNo,
                                 CModelModify* modify) {
    // WriteModel and RetrieveModelModifyList count on the numbering used here: modifyNo is the
    // place in the model's list, from 1, and not a number the modification itself carries.
    if (!modify || (!m_Handle && !openFlag)) return 0;
    return Transfer(openFlag, [&](CqStructure& q) {
        int mask[10];
        Masked(2, mask);
        long code1 = kObjectClass, code2 = kObjectCode;
        ModelModifyStruct rec{};
        rec.structure = structureNo;
        rec.key2 = modelNo;
        // The model goes into key2 and the position into key4. This runs before the test for a
        // write because a write needs the position as well; without it the modifications of a
        // model would share one key.
        if (TakesLastKey(op)) rec.key4 = modifyNo;
        if (!IsWrite(op)) {
            q.QuObjModelModify(op, mask, &code1, &code2, &rec);
            return 1;
        }
        FillModify(*modify, rec);
        // The answer is kept, not just tested: 0 is a failure, and 2 decides below whether the
        // extension is written even for a modification of the model's own.
        const int how = WriteNewOrUpdate(q, [&](int c) { return q.QuObjModelModify(c, mask, &code1, &code2, &rec); });
        // The extension is spared when a new entry belongs to its own model: the reader then falls
        // back on modelNo. For answer 2 it is written in any case, so that a number kept by an
        // earlier record at this position cannot outlive it. With model 4 and an entry copied from
        // model 2, the value written is 2.
        if (!how) return 0;
        // An entry copied from a model this one depends on keeps that model's number.
        if ((how == 2 || modify->GetModel() != modelNo) &&
            !WriteBaseExtension(q, ModelModifyStruct::kType, {modify->GetModel()}))
            return 0;
        return 1;
    });
}

int CVexaBase::CalcGroupInBase(int openFlag, int op, int structureNo, CCalcGroup* group) {
    if (!group || (!m_Handle && !openFlag)) return 0;
    // The group has no extension: name, type and load numbers are all in the record and its tail.
    return Transfer(openFlag, [&](CqStructure& q) {
        int mask[10];
        Masked(1, mask);
        long code1 = kObjectClass, code2 = kObjectCode;
        CalcGroupStruct rec{};
        rec.structure = structureNo;
        if (TakesLastKey(op)) rec.key2 = group->GetCalcGroupNo();
        if (!IsWrite(op)) {
            q.QuObjCalcGroup(op, mask, &code1, &code2, &rec);
            return 1;
        }
        // The writing codes get here with the key set and the rest of the record still zero, so
        // bytes that no field covers go out as zeros.
        PutText(&rec, kNameOffset, kNameField, group->GetName());
        Put<int32_t>(&rec, kGroupType, group->GetAnalysisType());
        // The record points into this copy, so it has to be declared before the write and last
        // until the write returns.
        std::vector<int32_t> loads(group->GetLoadNoArray()->begin(), group->GetLoadNoArray()->end());
        rec.n = static_cast<int32_t>(loads.size());
        rec.nItems = loads.empty() ? nullptr : loads.data();
        return WriteNewOrUpdate(q, [&](int c) { return q.QuObjCalcGroup(c, mask, &code1, &code2, &rec); }) ? 1 : 0;
    });
}

int CVexaBase::AnalysisInBase(int openFlag, int op, int structureNo, CAnalysis* analysis) {
    if (!analysis || (!m_Handle && !openFlag)) return 0;
    return Transfer(openFlag, [&](CqStructure& q) {
        int mask[10];
        Masked(1, mask);
        long code1 = kObjectClass, code2 = kObjectCode;
        AnalysisStruct rec{};
        rec.structure = structureNo;
        if (TakesLastKey(op)) rec.key2 = analysis->GetAnalysisNo();
        if (!IsWrite(op)) {
            q.QuObjAnalysis(op, mask, &code1, &code2, &rec);
            return 1;
        }
        FillAnalysis(*analysis, rec);
        // The record goes first, as the extension attaches to it. When the extension fails the
        // answer is 0 although the record itself is already written.
        if (!WriteNewOrUpdate(q, [&](int c) { return q.QuObjAnalysis(c, mask, &code1, &code2, &rec); })) return 0;
        return WriteBaseExtension(q, AnalysisStruct::kType, AnalysisExtension(*analysis)) ? 1 : 0;
    });
}

int CVexaBase::AnalysisSetupInBase(int openFlag, int op, int structureNo, CAnalysisSetup* setup) {
    if (!setup || (!m_Handle && !openFlag)) return 0;
    return Transfer(openFlag, [&](CqStructure& q) {
        int mask[10];
        Masked(1, mask);
        long code1 = kObjectClass, code2 = kObjectCode;
        AnalysisSetupStruct rec{};
        rec.structure = structureNo;
        if (TakesLastKey(op)) rec.key2 = setup->GetNo();
        if (!IsWrite(op)) {
            q.QuObjAnalysisSetup(op, mask, &code1, &code2, &rec);
            return 1;
        }
        // The key was set above and FillSetup leaves it alone, so its order against the key does
        // not matter; it only has to come before the write below.
        FillSetup(*setup, rec);
        return WriteNewOrUpdate(q, [&](int c) { return q.QuObjAnalysisSetup(c, mask, &code1, &code2, &rec); }) ? 1
                                                                                                                : 0;
    });
}

// --- The list readers

namespace {

// The head of the large record the handle holds current (a step refused it): its number and
// counts, to name it. False when even the head does not read.
bool CurrentLargeHead(CqStructure& q, int attribute, int fixedWords, std::vector<int32_t>& head, long& length) {
    // Lengths here are counted in 4-byte words. A stored length below 1 leaves nothing to name,
    // and the caller then falls back on its general message.
    length = 0;
    if (!q.QuFindAttrType(1, attribute, &length) || length < 1) return false;
    // One word stands before the fixed part, so word w of the record is head[1 + w]. The zeros
    // matter for a short record: only the words it has are read, and the rest stay 0 instead of
    // being undefined.
    head.assign(static_cast<size_t>(1 + fixedWords), 0);
    return q.QuReadPartOfCurrLargeAttr(std::min<long>(length, 1 + fixedWords), head.data()) != 0;
}

}  // namespace

int CVexaBase::RetrieveModelModifyList(int openFlag, int structureNo, int modelNo,
                                       std::vector<std::unique_ptr<CModelModify>>* modifications) {
    // Called by RetrieveModelList in the middle of its own walk, with the open flag 0. Entries are
    // appended as they are accepted, so after a failure the caller's list can hold the first ones;
    // RetrieveModelList then drops the whole model.
    if (!modifications || (!m_Handle && !openFlag)) return 0;
    return Transfer(openFlag, [&](CqStructure& q) {
        int mask[10];
        Masked(2, mask);
        long code1 = kObjectClass, code2 = kObjectCode;
        ModelModifyStruct rec{};
        // A step that finds nothing and a step that fails both end the loop, and only the error
        // text read after it tells them apart. An error left from earlier work must therefore not
        // be standing when the walk begins.
        q.qunerr();
        for (int op = Op::kFirst;; op = Op::kNext) {
            // Both keys are set again before each step because the step writes into rec. key4 is
            // deliberately not touched: it holds the position last read, from which the next step
            // goes on.
            rec.structure = structureNo;
            rec.key2 = modelNo;
            if (!q.QuObjModelModify(op, mask, &code1, &code2, &rec)) break;
            std::string why;
            double v[6];
            // Taken out before the checks, but used only if they pass: each later test runs only
            // while `why` is empty, so the message names the first fault found.
            for (int i = 0; i < 6; ++i) v[i] = Get<double>(&rec, kModValues + 8 * i);
            std::vector<BaseExtValue> ext;
            if (!WholeRecord<ModelModifyStruct>(q)) why = "its record does not have its length";
            for (int i = 0; i < 6 && why.empty(); ++i)
                if (!std::isfinite(v[i])) why = vx::Format("its value %d is not a finite number", i + 1);
            // This reads what belongs to the current record, so it has to come before the next
            // step. A record without an extension is no fault; it leaves ext without a value.
            if (why.empty() && !ReadBaseExtension(q, ModelModifyStruct::kType, ext))
                why = "its further values do not read";
            // The empty branch is the accepted case: one value, in range, where 0 is allowed as a
            // model number.
            if (why.empty() && ext.size() == 1 && !NumberFault(std::get<int>(ext[0]), true)) {
            } else if (why.empty() && ext.size() == 1) {
                why = "the model number it keeps is outside -2147483646 to 2147483646";
            }
            if (!why.empty())
                return Fail(vx::Format("%s: modification %d of model %d of structure %d: %s", m_BaseName.c_str(),
                                       rec.key4, modelNo, structureNo, why.c_str()));
            // Without a kept number the entry belongs to the model being read. For model 4, an
            // entry that keeps 2 is made again as a copy from model 2, and one that keeps nothing
            // as model 4's own.
            auto mod = std::make_unique<CModelModify>(ext.size() == 1 ? std::get<int>(ext[0]) : modelNo,
                                                      Get<int32_t>(&rec, kModType));
            mod->SetInterval(Get<int32_t>(&rec, kModFrom), Get<int32_t>(&rec, kModTo), Get<int32_t>(&rec, kModStep));
            mod->SetValues(v[0], v[1], v[2], v[3], v[4], v[5]);
            modifications->push_back(std::move(mod));
        }
        // No error text means the walk ended because there were no more records, which is also the
        // good answer for a model without modifications.
        const std::string code = ErrorCodeText();
        return code.empty() ? 1 : Fail(vx::Format("%s: the modifications of model %d of structure %d do not read",
                                                  m_BaseName.c_str(), modelNo, structureNo) + code);
    });
}

// On a failure the list can already hold models read before the bad record. ReadModels passes a
// list of its own for that reason and throws it away.
int CVexaBase::RetrieveModelList(int openFlag, int structureNo, ObjList<CModel>* models) {
    if (!models || (!m_Handle && !openFlag)) return 0;
    return Transfer(openFlag, [&](CqStructure& q) {
        int mask[10];
        Masked(1, mask);
        long code1 = kObjectClass, code2 = kObjectCode;
        ModelStruct rec{};
        q.qunerr();
        for (int op = Op::kFirst;; op = Op::kNext) {
            // The step goes on from the record passed: its keys stay, its tails do not.
            const int32_t passed = rec.key2;
            // Clearing the record also drops the tail pointers, which point into vectors that were
            // destroyed at the end of the previous pass. Stepping with them still set would hand
            // the database freed memory.
            rec = ModelStruct{};
            rec.structure = structureNo;
            rec.key2 = passed;
            if (!q.QuObjModel(op, mask, &code1, &code2, &rec)) break;
            // The step brought the fixed part; its counts size the tails the attribute read fills.
            std::vector<int32_t> elems(static_cast<size_t>(std::max(0, rec.a))),
                deps(static_cast<size_t>(std::max(0, rec.b)));
            // A negative stored count is taken as 0 when the vectors are sized; converted to
            // size_t directly, -1 would ask for an enormous vector. Empty tails are passed as
            // null.
            rec.aItems = elems.empty() ? nullptr : elems.data();
            rec.bItems = deps.empty() ? nullptr : deps.data();
            std::string why, name;
            std::vector<BaseExtValue> ext;
            // The chain stops at the first fault, and its order counts: the tails must be read
            // before deps can be checked, and the extension is read while this model is still the
            // current record.
            if (!q.QuAttrModel(0, &rec)) why = "its element and dependent-model numbers do not read";
            else if (const char* f = NumberFault(rec.key2, true)) why = f;
            else if (why = NameFault(&rec, name); !why.empty()) {
            } else if (!ReadBaseExtension(q, ModelStruct::kType, ext)) why = "its further values do not read";
            // Dependent numbers may be 0 or negative, but not outside the range of object numbers.
            // Whether such a model exists is not asked here, as it may come later in the walk.
            for (int32_t d : deps)
                if (why.empty() && NumberFault(d, true))
                    why = vx::Format("its dependent model %d is outside -2147483646 to 2147483646", d);
            // Counts of modes below 0 are refused; 0 is fine, and a record without an extension
            // runs through this loop without a pass.
            for (size_t i = 0; i < ext.size() && why.empty(); ++i)
                if (std::get<int>(ext[i]) < 0) why = "its number of modes is below 0";
            if (!why.empty())
                return Fail(vx::Format("%s: model %d of structure %d: %s", m_BaseName.c_str(), rec.key2, structureNo,
                                       why.c_str()));
            // The cast picks the constructor that takes an element list; passing none lets the
            // model start without elements, which are then added one number at a time.
            auto m = std::make_unique<CModel>(rec.key2, name, static_cast<const CElementList*>(nullptr));
            // Element numbers as numbers: the model listing reports those that name no element.
            for (int32_t e : elems) m->AddElementNo(e);
            // Dependent models keep their repeats: the dependency step walks them in order.
            m->GetDepModelNoArray()->assign(deps.begin(), deps.end());
            // Without the two values the counts stay as the constructor made them.
            if (ext.size() == 2) {
                m->SetNoOfModes(std::get<int>(ext[0]));
                m->SetNoOfBucklingModes(std::get<int>(ext[1]));
            }
            // Both calls step through records of other kinds, moving the handle off this model.
            // The outer walk survives that because its next step starts from rec.key2. The answer
            // 0 is passed on without a new message, since the inner reader has set one that names
            // the modification.
            if (!RetrieveModelModifyList(0, structureNo, rec.key2, m->GetModelModifyList()) ||
                !later_base::ReadModelParts(*this, structureNo, *m))
                return 0;
            // The model joins the list only once its modifications and other parts are read, so
            // the list holds whole models.
            models->AddTail(std::move(m));
        }
        // A copy of a modification of a model the base does not hold could not be made again by
        // any command (it is copied from the model a model depends on).
        for (CModel* m : *models)
            for (size_t i = 0; i < m->GetModelModifyList()->size(); ++i) {
                // This check waits until the walk is over because a source may be stored behind
                // its copy: model 2 may hold a copy from model 5, which is not yet in the list
                // while model 2 is being read.
                const int from = (*m->GetModelModifyList())[i]->GetModel();
                // The test sits inside the loop over modifications, so a model numbered 0 or below
                // is refused only if it has any; without them it is taken.
                if (m->GetModelNo() <= 0)
                    return Fail(vx::Format("%s: modification %d of model %d of structure %d: MODMODIF modifies the "
                                           "models numbered from 1",
                                           m_BaseName.c_str(), static_cast<int>(i) + 1, m->GetModelNo(), structureNo));
                // An entry of the model's own needs no search, and -1 is let through without one.
                // Every other number, 0 included, has to be found among the models read.
                if (from != -1 && from != m->GetModelNo() && !models->FindNo(from))
                    return Fail(vx::Format("%s: modification %d of model %d of structure %d: it is a copy of one of "
                                           "model %d's, which the base does not hold",
                                           m_BaseName.c_str(), static_cast<int>(i) + 1, m->GetModelNo(), structureNo,
                                           from));
            }
        // When a step refused a record, its counts are fetched word by word so that the message
        // can say which model it is and which numbers disagree. If even that fails, the general
        // message further down is used.
        if (q.GetErrorWord() != 0) {
            std::vector<int32_t> head;
            long length = 0;
            // The 34 words are the model's fixed 136 bytes divided by 4; a change of the record's
            // length has to be followed here.
            if (CurrentLargeHead(q, 316, 34, head, length)) {
                // Byte 128 is word 32, found at head[33], and byte 132 is word 33, found at
                // head[34], the last word fetched. The model number, the second word of the
                // record, is at head[2].
                const int32_t ne = head[1 + kModelElemCount / 4], nm = head[1 + kModelDepCount / 4];
                const std::string code = ErrorCodeText();
                return Fail(vx::Format("%s: model %d of structure %d: its element count %d and dependent-model count "
                                       "%d do not agree with its stored length of %ld words",
                                       m_BaseName.c_str(), head[2], structureNo, ne, nm, length) + code);
            }
        }
        const std::string code = ErrorCodeText();
        return code.empty() ? 1 : Fail(vx::Format("%s: the models of structure %d do not read", m_BaseName.c_str(),
                                                  structureNo) + code);
    });
}

int CVexaBase::RetrieveCalcGroupList(int openFlag, int structureNo, ObjList<CCalcGroup>* groups) {
    // The walk has the shape of RetrieveModelList, with one tail instead of two and no further
    // records below each group.
    if (!groups || (!m_Handle && !openFlag)) return 0;
    return Transfer(openFlag, [&](CqStructure& q) {
        int mask[10];
        Masked(1, mask);
        long code1 = kObjectClass, code2 = kObjectCode;
        CalcGroupStruct rec{};
        q.qunerr();
        for (int op = Op::kFirst;; op = Op::kNext) {
            // The step goes on from the record passed: its keys stay, its tails do not.
            const int32_t passed = rec.key2;
            // As with the models, this forgets the pointer to the previous group's load numbers,
            // whose vector no longer exists.
            rec = CalcGroupStruct{};
            rec.structure = structureNo;
            rec.key2 = passed;
            if (!q.QuObjCalcGroup(op, mask, &code1, &code2, &rec)) break;
            // The count sizes the buffer, with a negative one taken as 0, and the attribute read
            // in the next check fills it through rec.nItems.
            std::vector<int32_t> loads(static_cast<size_t>(std::max(0, rec.n)));
            rec.nItems = loads.empty() ? nullptr : loads.data();
            std::string why, name;
            // Unlike a model, a group has no meaning for the number 0, so it is refused.
            if (!q.QuAttrCalcGroup(0, &rec)) why = "its load numbers do not read";
            else if (const char* f = NumberFault(rec.key2, false)) why = f;
            else why = NameFault(&rec, name);
            // Load numbers may be 0 but not negative, a narrower range than that of the group's
            // own number: a stored -3 refuses the whole group.
            for (int32_t n : loads)
                if (why.empty() && !InRange(n, 0, kMaxNo))
                    why = vx::Format("its load number %d is outside 0 to 2147483646", n);
            if (!why.empty())
                return Fail(vx::Format("%s: calculation group %d of structure %d: %s", m_BaseName.c_str(), rec.key2,
                                       structureNo, why.c_str()));
            // The load numbers are added in their stored order, which is the order CalcGroupInBase
            // took them from the group.
            auto g = std::make_unique<CCalcGroup>(rec.key2, name);
            g->SetAnalysisType(Get<int32_t>(&rec, kGroupType));
            for (int32_t n : loads) g->AddLoadNo(n);
            groups->AddTail(std::move(g));
        }
        if (q.GetErrorWord() != 0) {
            std::vector<int32_t> head;
            long length = 0;
            // 32 words are the fixed 128 bytes of a group. Its count at byte 124 is word 31 and so
            // lies in head[32], the last word fetched.
            if (CurrentLargeHead(q, 318, 32, head, length)) {
                const int32_t n = head[1 + kGroupCount / 4];
                const std::string code = ErrorCodeText();
                return Fail(vx::Format("%s: calculation group %d of structure %d: its load count %d does not agree "
                                       "with its stored length of %ld words",
                                       m_BaseName.c_str(), head[2], structureNo, n, length) + code);
            }
        }
        const std::string code = ErrorCodeText();
        return code.empty() ? 1 : Fail(vx::Format("%s: the calculation groups of structure %d do not read",
                                                  m_BaseName.c_str(), structureNo) + code);
    });
}

int CVexaBase::RetrieveAnalysisList(int openFlag, int structureNo, ObjList<CAnalysis>* analyses) {
    if (!analyses || (!m_Handle && !openFlag)) return 0;
    return Transfer(openFlag, [&](CqStructure& q) {
        int mask[10];
        Masked(1, mask);
        long code1 = kObjectClass, code2 = kObjectCode;
        AnalysisStruct rec{};
        q.qunerr();
        for (int op = Op::kFirst;; op = Op::kNext) {
            // This record has no tails and holds no pointers, so it is not cleared between steps
            // as the model's is. The number left in key2 is where the next step goes on.
            rec.structure = structureNo;
            if (!q.QuObjAnalysis(op, mask, &code1, &code2, &rec)) break;
            std::string why, name;
            std::vector<BaseExtValue> ext;
            const double time = Get<double>(&rec, kAnTime);
            // The length is tested first, because the fields checked after it mean nothing in a
            // record of another length. The extension comes last in the chain, read only for a
            // record that is sound so far.
            if (!WholeRecord<AnalysisStruct>(q)) why = "its record does not have its length";
            else if (const char* f = NumberFault(rec.key2, false)) why = f;
            else if (why = NameFault(&rec, name); !why.empty()) {
            } else if (NumberFault(Get<int32_t>(&rec, kAnModel), true))
                why = "its model number is outside -2147483646 to 2147483646";
            else if (!std::isfinite(time)) why = "its analysis time is not a finite number";
            else if (!ReadBaseExtension(q, AnalysisStruct::kType, ext)) why = "its further values do not read";
            // 0 and negative numbers pass here, as an analysis may name no group; only numbers
            // outside the range are refused. Whether the groups exist is not this reader's
            // question.
            for (int off : {kAnFirst, kAnLast})
                if (why.empty() && NumberFault(Get<int32_t>(&rec, off), true))
                    why = vx::Format("its %s calculation group is outside -2147483646 to 2147483646",
                                     off == kAnFirst ? "first" : "last");
            if (!why.empty())
                return Fail(vx::Format("%s: analysis %d of structure %d: %s", m_BaseName.c_str(), rec.key2, structureNo,
                                       why.c_str()));
            auto a = std::make_unique<CAnalysis>(rec.key2, name);
            a->SetModel(Get<int32_t>(&rec, kAnModel));
            a->SetFirstCalcGroup(Get<int32_t>(&rec, kAnFirst));
            a->SetLastCalcGroup(Get<int32_t>(&rec, kAnLast));
            a->SetStepCalcGroup(Get<int32_t>(&rec, kAnStep));
            a->SetAnalysisTime(time);
            a->SetAnalysisStatus(Get<int32_t>(&rec, kAnStatus));
            int stats[CAnalysis::kRunStatCount];
            for (int i = 0; i < CAnalysis::kRunStatCount; ++i) stats[i] = Get<int32_t>(&rec, kAnStats + 4 * i);
            a->SetRunStatistics(stats);
            // All six values or none: without them the type, setup number, frequencies, iteration
            // limit and threshold stay as the constructor made them.
            if (ext.size() == 6) {
                a->SetAnType(std::get<int>(ext[0]));
                a->SetAnSetupNo(std::get<int>(ext[1]));
                a->SetStartFreq(std::get<double>(ext[2]));
                a->SetStopFreq(std::get<double>(ext[3]));
                a->SetMaxNoOfIter(std::get<double>(ext[4]));
                a->SetThreshold(std::get<double>(ext[5]));
            }
            // Ownership passes to the list; until here a refused analysis disappears with its
            // unique_ptr.
            analyses->AddTail(std::move(a));
        }
        const std::string code = ErrorCodeText();
        return code.empty() ? 1 : Fail(vx::Format("%s: the analyses of structure %d do not read", m_BaseName.c_str(),
                                                  structureNo) + code);
    });
}

int CVexaBase::RetrieveAnalysisSetupList(int openFlag, int structureNo, ObjList<CAnalysisSetup>* setups) {
    if (!setups || (!m_Handle && !openFlag)) return 0;
    return Transfer(openFlag, [&](CqStructure& q) {
        int mask[10];
        Masked(1, mask);
        long code1 = kObjectClass, code2 = kObjectCode;
        AnalysisSetupStruct rec{};
        q.qunerr();
        for (int op = Op::kFirst;; op = Op::kNext) {
            rec.structure = structureNo;
            if (!q.QuObjAnalysisSetup(op, mask, &code1, &code2, &rec)) break;
            // The names stand in the order of reals[]: the five stored together, then the
            // include-axial flag, so that index i names the value at fault.
            static const char* const kReal[6] = {"start frequency", "stop frequency", "maximum number of iterations",
                                                 "threshold", "over-relaxation factor", "include-axial flag"};
            double reals[6];
            for (int i = 0; i < 5; ++i) reals[i] = Get<double>(&rec, kSetReals + 8 * i);
            // Stored as a double, the flag is put behind the five reals so that the same loop
            // tests whether it is finite.
            reals[5] = Get<double>(&rec, kSetAxial);
            std::string why, name;
            if (!WholeRecord<AnalysisSetupStruct>(q)) why = "its record does not have its length";
            else if (const char* f = NumberFault(rec.key2, false)) why = f;
            else why = NameFault(&rec, name);
            for (int i = 0; i < 6 && why.empty(); ++i)
                if (!std::isfinite(reals[i])) why = vx::Format("its %s is not a finite number", kReal[i]);
            if (why.empty() && !InRange(static_cast<long long>(std::trunc(reals[5])), INT_MIN, INT_MAX))
                why = "its include-axial flag is not a whole number of an int";
            if (!why.empty())
                return Fail(vx::Format("%s: analysis setup %d of structure %d: %s", m_BaseName.c_str(), rec.key2,
                                       structureNo, why.c_str()));
            auto a = std::make_unique<CAnalysisSetup>(rec.key2, name);
            a->SetNodeOpti(Get<int32_t>(&rec, kSetNodeOpti));
            a->SetSaveOption(Get<int32_t>(&rec, kSetSave));
            a->SetAnOption(Get<int32_t>(&rec, kSetAnOption));
            a->SetAnSteps(Get<int32_t>(&rec, kSetSteps));
            a->SetAccumulate(Get<int32_t>(&rec, kSetAccumulate));
            a->SetStartFreq(reals[0]);
            a->SetStopFreq(reals[1]);
            a->SetMaxNoOfIter(reals[2]);
            a->SetThreshold(reals[3]);
            a->SetOverRelFac(reals[4]);
            // The cast drops any fraction toward zero. AnalysisSetupInBase writes the value from
            // an int, so a flag it wrote comes back unchanged.
            a->SetIncludeAxial(static_cast<int>(reals[5]));
            setups->AddTail(std::move(a));
        }
        const std::string code = ErrorCodeText();
        return code.empty() ? 1 : Fail(vx::Format("%s: the analysis setups of structure %d do not read",
                                                  m_BaseName.c_str(), structureNo) + code);
    });
}

// --- Bulk writers and deleters

namespace {

// A null or empty list gives 0, a list that was walked gives 1. The single transfers' answers do
// not enter into it: the functions of the table of kinds, such as WriteCalcGroups, are the ones
// that stop at the first object not written.
template <class T, class Write> int WriteEach(ObjList<T>* list, Write write) {
    if (!list || list->IsEmpty()) return 0;
    for (T* object : *list) write(object);
    return 1;
}

// First, then delete and next while a record is found.
template <class Rec, class Run> void DeleteEvery(int structureNo, Run run) {
    // The structure is the only key set, whatever the kind. For modifications this means that one
    // walk goes through those of all the structure's models, with no need to know the model
    // numbers.
    int mask[10];
    Masked(1, mask);
    long code1 = CVexaBase::kObjectClass, code2 = CVexaBase::kObjectCode;
    Rec rec{};
    rec.structure = structureNo;
    // The record is used for finding, deleting and stepping on: after the delete it still holds
    // the keys of what was removed, and the next step starts from them. Clearing it in between
    // would lose the place.
    for (int found = run(Op::kFirst, mask, &code1, &code2, &rec); found;
         found = run(Op::kNext, mask, &code1, &code2, &rec)) {
        run(Op::kDelete, mask, &code1, &code2, &rec);
        rec.structure = structureNo;
    }
}

}  // namespace

int CVexaBase::WriteAllModels(int openFlag, int structureNo, ObjList<CModel>* models) {
    // The open flag goes to each transfer separately, so a caller that leaves it 0 must have the
    // base open already. The same holds for the three writers that follow.
    return WriteEach(models, [&](CModel* m) { ModelInBase(openFlag, Op::kWrite, structureNo, m); });
}

int CVexaBase::WriteAllCalcGroups(int openFlag, int structureNo, ObjList<CCalcGroup>* groups) {
    return WriteEach(groups, [&](CCalcGroup* g) { CalcGroupInBase(openFlag, Op::kWrite, structureNo, g); });
}

int CVexaBase::WriteAllAnalysis(int openFlag, int structureNo, ObjList<CAnalysis>* analyses) {
    return WriteEach(analyses, [&](CAnalysis* a) { AnalysisInBase(openFlag, Op::kWrite, structureNo, a); });
}

int CVexaBase::WriteAllAnalysisSetup(int openFlag, int structureNo, ObjList<CAnalysisSetup>* setups) {
    return WriteEach(setups, [&](CAnalysisSetup* a) { AnalysisSetupInBase(openFlag, Op::kWrite, structureNo, a); });
}

int CVexaBase::DeleteAllModels(int openFlag, int structureNo) {
    // 0 here means that there was no base to work on. Once the walks have run the answer is 1,
    // also for a structure that had nothing to delete.
    if (!m_Handle && !openFlag) return 0;
    return Transfer(openFlag, [&](CqStructure& q) {
        // The modifications first: a model's records go with it whatever the database removes.
        DeleteEvery<ModelModifyStruct>(structureNo, [&](int op, int* m, long* c1, long* c2, ModelModifyStruct* r) {
            return q.QuObjModelModify(op, m, c1, c2, r);
        });
        DeleteEvery<ModelStruct>(structureNo, [&](int op, int* m, long* c1, long* c2, ModelStruct* r) {
            return q.QuObjModel(op, m, c1, c2, r);
        });
        return 1;
    });
}

int CVexaBase::DeleteAllCalcGroups(int openFlag, int structureNo) {
    if (!m_Handle && !openFlag) return 0;
    // A group's load numbers are the tail of its own record, so a single walk is enough.
    return Transfer(openFlag, [&](CqStructure& q) {
        DeleteEvery<CalcGroupStruct>(structureNo, [&](int op, int* m, long* c1, long* c2, CalcGroupStruct* r) {
            return q.QuObjCalcGroup(op, m, c1, c2, r);
        });
        return 1;
    });
}

int CVexaBase::DeleteAllAnalysis(int openFlag, int structureNo) {
    if (!m_Handle && !openFlag) return 0;
    return Transfer(openFlag, [&](CqStructure& q) {
        DeleteEvery<AnalysisStruct>(structureNo, [&](int op, int* m, long* c1, long* c2, AnalysisStruct* r) {
            return q.QuObjAnalysis(op, m, c1, c2, r);
        });
        return 1;
    });
}

int CVexaBase::DeleteAllAnalysisSetup(int openFlag, int structureNo) {
    if (!m_Handle && !openFlag) return 0;
    return Transfer(openFlag, [&](CqStructure& q) {
        DeleteEvery<AnalysisSetupStruct>(structureNo,
                                         [&](int op, int* m, long* c1, long* c2, AnalysisSetupStruct* r) {
                                             return q.QuObjAnalysisSetup(op, m, c1, c2, r);
                                         });
        return 1;
    });
}

// --- The rows of the table of kinds

namespace {

// Puts the base's name in front, as the list readers do in their messages, and answers false so
// that a caller can refuse in one return statement.
bool Refuse(CVexaBase& base, const std::string& why) {
    base.Fail(base.GetBaseName() + ": " + why);
    return false;
}

// Moves every object of `from` to the list `to` by `add`.
template <class T, class Add> void MoveAll(ObjList<T>& from, Add add) {
    while (!from.IsEmpty()) add(from.Remove(from.GetHeadPosition()));
}

// Every real of the list finite, else `why` names the first.
bool Finite(const char* what, long long no, std::initializer_list<std::pair<const char*, double>> reals,
            std::string& why) {
    // The pairs are tested in the order given. The return uses the comma operator: it fills `why`
    // first and then gives false. An infinite value is caught as well as a NaN.
    for (const auto& [name, v] : reals)
        if (!std::isfinite(v))
            return why = vx::Format("%s %lld: its %s is not a finite number: a base could not give it back", what, no,
                                    name),
                   false;
    return true;
}

}  // namespace

namespace analysis_base {

// Tests the project's own models for what RetrieveModelList would refuse, so that the fault is
// found in the project and not in a stored base. The const_cast is needed because the list getters
// are not const; nothing is changed through it.
bool ModelKeys(const CStructure& cs, std::string& why) {
    CStructure& s = const_cast<CStructure&>(cs);
    // Each pair is an owner and a key below it: structure and model number in the first list,
    // model number and position in the second.
    std::vector<std::pair<long long, long long>> keys, modifies;
    for (CModel* m : *s.GetModelList()) {
        if (const char* f = NumberFault(m->GetModelNo(), true))
            return why = vx::Format("model %d: ", m->GetModelNo()) + f + ": a base could not give it back", false;
        keys.emplace_back(s.GetNo(), m->GetModelNo());
        long long position = 0;
        for (const auto& mod : *m->GetModelModifyList()) {
            double v[6];
            mod->GetValues(&v[0], &v[1], &v[2], &v[3], &v[4], &v[5]);
            for (double x : v)
                if (!std::isfinite(x))
                    return why = vx::Format("model %d: a modification value is not a finite number: a base could "
                                            "not give it back",
                                            m->GetModelNo()),
                           false;
            // The positions are counted exactly as WriteModel counts them, so the keys tested are
            // the keys written: model 7 with two modifications gives (7, 1) and (7, 2).
            modifies.emplace_back(m->GetModelNo(), ++position);
        }
    }
    // The modifications are looked at only when the models' keys pass, so `why` keeps the first
    // reason.
    return CheckBaseKeys("model", keys, why) && CheckBaseKeys("modification", modifies, why);
}

bool WriteModels(CVexaBase& base, CStructure& s) {
    // Works on the handle directly instead of through ModelInBase, because only WriteModel can
    // report the children separately. The check for an open base that the transfers make has to be
    // made here for the same reason.
    CqStructure* q = base.GetQuaPtr();
    if (!q) return Refuse(base, "the base is not open");
    for (CModel* m : *s.GetModelList()) {
        bool children = true;
        if (!WriteModel(base, *q, Op::kWrite, s.GetNo(), *m, &children))
            return Refuse(base, vx::Format("model %d of structure %d was not written", m->GetModelNo(), s.GetNo()) +
                                    base.ErrorCodeText());
        // The model's record itself is in the base at this point; the refusal is what tells the
        // caller not to count the model as stored.
        if (!children)
            return Refuse(base, vx::Format("a modification of model %d of structure %d was not written",
                                           m->GetModelNo(), s.GetNo()) +
                                    base.ErrorCodeText());
    }
    return true;
}

bool ReadModels(CVexaBase& base, CStructure& fresh) {
    // Read into a list of its own first: when a record is refused, the fresh project still has its
    // model list as it was. The reader has already set the message, so none is added.
    ObjList<CModel> read;
    if (!base.RetrieveModelList(0, fresh.GetNo(), &read)) return false;
    // The fresh project's default model gives way to the stored ones.
    while (!fresh.GetModelList()->IsEmpty()) fresh.GetModelList()->Remove(fresh.GetModelList()->GetHeadPosition());
    MoveAll(read, [&](std::unique_ptr<CModel> m) { fresh.AddModel(std::move(m), 0); });
    return true;
}

void AdoptModels(CStructure& from, CStructure& to) {
    // The receiving project's own models are removed first, as in ReadModels, so that just the
    // stored ones remain. The other Adopt functions here only add, and rely on RetrieveFromDbb
    // having emptied the project before it calls them.
    ObjList<CModel>& own = *to.GetModelList();
    while (!own.IsEmpty()) own.Remove(own.GetHeadPosition());
    // The objects are moved, not copied: afterwards `from` has no models left and `to` owns them.
    MoveAll(*from.GetModelList(), [&](std::unique_ptr<CModel> m) { to.AddModel(std::move(m), 0); });
}

bool CalcGroupKeys(const CStructure& cs, std::string& why) {
    CStructure& s = const_cast<CStructure&>(cs);
    std::vector<std::pair<long long, long long>> keys;
    for (CCalcGroup* g : *s.GetCalcGroupList()) {
        // 0 is not allowed for a group, matching the test in RetrieveCalcGroupList.
        if (const char* f = NumberFault(g->GetCalcGroupNo(), false))
            return why = vx::Format("calculation group %d: ", g->GetCalcGroupNo()) + f +
                         ": a base could not give it back",
                   false;
        keys.emplace_back(s.GetNo(), g->GetCalcGroupNo());
    }
    return CheckBaseKeys("calculation group", keys, why);
}

bool WriteCalcGroups(CVexaBase& base, CStructure& s) {
    // Stops at the first group not written, leaving those before it in the base. A base that is
    // not open gives the same refusal, since the transfer then answers 0; a project without groups
    // gives true.
    for (CCalcGroup* g : *s.GetCalcGroupList())
        if (!base.CalcGroupInBase(0, Op::kWrite, s.GetNo(), g))
            return Refuse(base, vx::Format("calculation group %d of structure %d was not written", g->GetCalcGroupNo(),
                                           s.GetNo()) +
                                    base.ErrorCodeText());
    return true;
}

bool ReadCalcGroups(CVexaBase& base, CStructure& fresh) {
    ObjList<CCalcGroup> read;
    if (!base.RetrieveCalcGroupList(0, fresh.GetNo(), &read)) return false;
    // Reached only when the whole list was read, so the fresh project gets all the stored groups
    // or none.
    MoveAll(read, [&](std::unique_ptr<CCalcGroup> g) { fresh.AddCalcGroup(std::move(g)); });
    return true;
}

void AdoptCalcGroups(CStructure& from, CStructure& to) {
    MoveAll(*from.GetCalcGroupList(), [&](std::unique_ptr<CCalcGroup> g) { to.AddCalcGroup(std::move(g)); });
}

bool AnalysisKeys(const CStructure& cs, std::string& why) {
    CStructure& s = const_cast<CStructure&>(cs);
    std::vector<std::pair<long long, long long>> keys;
    for (CAnalysis* a : *s.GetAnalysisList()) {
        if (const char* f = NumberFault(a->GetAnalysisNo(), false))
            return why = vx::Format("analysis %d: ", a->GetAnalysisNo()) + f + ": a base could not give it back", false;
        // The analysis time lies in the fixed record and the other four in the extension, but all
        // are tested together here before anything is written.
        if (!Finite("analysis", a->GetAnalysisNo(),
                    {{"analysis time", a->GetAnalysisTime()}, {"start frequency", a->GetStartFreq()},
                     {"stop frequency", a->GetStopFreq()}, {"iteration limit", a->GetMaxNoOfIter()},
                     {"threshold", a->GetThreshold()}},
                    why))
            return false;
        keys.emplace_back(s.GetNo(), a->GetAnalysisNo());
    }
    return CheckBaseKeys("analysis", keys, why);
}

bool WriteAnalyses(CVexaBase& base, CStructure& s) {
    for (CAnalysis* a : *s.GetAnalysisList())
        if (!base.AnalysisInBase(0, Op::kWrite, s.GetNo(), a))
            return Refuse(base, vx::Format("analysis %d of structure %d was not written", a->GetAnalysisNo(),
                                           s.GetNo()) +
                                    base.ErrorCodeText());
    return true;
}

bool ReadAnalyses(CVexaBase& base, CStructure& fresh) {
    ObjList<CAnalysis> read;
    if (!base.RetrieveAnalysisList(0, fresh.GetNo(), &read)) return false;
    // The numbers of model, groups and setup inside an analysis are carried over as they are; they
    // are not resolved to objects in this step.
    MoveAll(read, [&](std::unique_ptr<CAnalysis> a) { fresh.AddAnalysis(std::move(a)); });
    return true;
}

void AdoptAnalyses(CStructure& from, CStructure& to) {
    MoveAll(*from.GetAnalysisList(), [&](std::unique_ptr<CAnalysis> a) { to.AddAnalysis(std::move(a)); });
}

bool AnalysisSetupKeys(const CStructure& cs, std::string& why) {
    CStructure& s = const_cast<CStructure&>(cs);
    std::vector<std::pair<long long, long long>> keys;
    for (CAnalysisSetup* a : *s.GetAnalysisSetupList()) {
        if (const char* f = NumberFault(a->GetNo(), false))
            return why = vx::Format("analysis setup %d: ", a->GetNo()) + f + ": a base could not give it back", false;
        // The include-axial flag is missing from the reals on purpose: in the object it is an int
        // and cannot be infinite or NaN.
        if (!Finite("analysis setup", a->GetNo(),
                    {{"start frequency", a->GetStartFreq()}, {"stop frequency", a->GetStopFreq()},
                     {"maximum number of iterations", a->GetMaxNoOfIter()}, {"threshold", a->GetThreshold()},
                     {"over-relaxation factor", a->GetOverRelFac()}},
                    why))
            return false;
        keys.emplace_back(s.GetNo(), a->GetNo());
    }
    return CheckBaseKeys("analysis setup", keys, why);
}

bool WriteAnalysisSetups(CVexaBase& base, CStructure& s) {
    // The open flag 0 means the base has to be open when the table's writers run, as for groups
    // and analyses.
    for (CAnalysisSetup* a : *s.GetAnalysisSetupList())
        if (!base.AnalysisSetupInBase(0, Op::kWrite, s.GetNo(), a))
            return Refuse(base, vx::Format("analysis setup %d of structure %d was not written", a->GetNo(),
                                           s.GetNo()) +
                                    base.ErrorCodeText());
    return true;
}

bool ReadAnalysisSetups(CVexaBase& base, CStructure& fresh) {
    ObjList<CAnalysisSetup> read;
    if (!base.RetrieveAnalysisSetupList(0, fresh.GetNo(), &read)) return false;
    MoveAll(read, [&](std::unique_ptr<CAnalysisSetup> a) { fresh.AddAnalysisSetup(std::move(a)); });
    return true;
}

void AdoptAnalysisSetups(CStructure& from, CStructure& to) {
    MoveAll(*from.GetAnalysisSetupList(),
            [&](std::unique_ptr<CAnalysisSetup> a) { to.AddAnalysisSetup(std::move(a)); });
}

bool CarriesList(const std::string& name) {
    // The names are compared exactly, upper and lower case included, and any other name gives
    // false. A kind added to these rows needs its list name here too.
    return name == "Model" || name == "CalcGroup" || name == "Analysis" || name == "AnalysisSetup" ||
           name == "Chart";
}

void NameUncarriedParts(const CStructure& cs, std::vector<std::string>& names) {
    CStructure& s = const_cast<CStructure&>(cs);
    // The modes travel with their models; their displacements are results, not carried yet.
    int eigen = 0, buckling = 0;
    // Counts the displacement sets, not the modes: three eigenmodes with two sets each add up to
    // "eigenmode displacements (6)". The totals run over all models.
    for (CModel* m : *s.GetModelList()) {
        for (const auto& e : *m->GetEigenModeList()) eigen += static_cast<int>(e->GetModeDisplList()->size());
        for (const auto& b : *m->GetBucklingModeList()) buckling += static_cast<int>(b->GetModeDisplList()->size());
    }
    // A total of 0 adds no entry, and names already in the list stay.
    if (eigen) names.push_back(vx::Format("eigenmode displacements (%d)", eigen));
    if (buckling) names.push_back(vx::Format("buckling-mode displacements (%d)", buckling));
}

}  // namespace analysis_base

namespace analysis_base {

std::vector<std::string> NamesCut(const CStructure& cs) {
    CStructure& s = const_cast<CStructure&>(cs);
    std::vector<std::string> cut;
    const auto name = [&](const char* what, int no, const std::string& text) {
        // One byte of the field is kept for the closing zero. A name of 63 bytes is therefore not
        // reported, while one of 64 is, together with the shortened text. The object's own name is
        // not changed.
        const std::string kept = vx::FirstBytes(text, kNameField - 1);
        if (kept != text) cut.push_back(vx::Format("the name of %s %d cut to \"%s\"", what, no, kept.c_str()));
    };
    // The sentences come out by kind in this order, and within a kind in list order. Only names
    // are looked at here.
    for (CModel* m : *s.GetModelList()) name("model", m->GetModelNo(), m->GetModelName());
    for (CCalcGroup* g : *s.GetCalcGroupList()) name("calculation group", g->GetCalcGroupNo(), g->GetName());
    for (CAnalysis* a : *s.GetAnalysisList()) name("analysis", a->GetAnalysisNo(), a->GetName());
    for (CAnalysisSetup* a : *s.GetAnalysisSetupList()) name("analysis setup", a->GetNo(), a->GetName());
    return cut;
}

}  // namespace analysis_base
