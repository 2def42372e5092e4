// A project and its model base: the bindings of the base-path constructor, and reading the
// project back from the base (CStructure::RetrieveFromDbb). Members of the project root defined
// on the floor whose job they are, so that the model does not include the binding.
//
// RetrieveFromDbb (open, level), in order:
// 1. No model base bound, or unsaved changes: 0, nothing read.
// 2. The base opened when asked; a level already read, or covered by the level held, is not read
//    again unless forced or the base's stamp changed since (DoINeedToRetrieveData).
// 3. Every row of the table of kinds that the level reads (kLevels, kRowGroups) reads into a fresh
//    project, without change reporting; the results row reads the level's result kinds into the
//    fresh project's store. The first failure ends the retrieval: 0, the project unchanged, the
//    message naming the kind, its keys and the database's error code. The forcing flag stays set.
// 4. With a result base bound that names a base of its own, a level that reads results copies the
//    same kinds (and the charts, where it reads them) from the model base into it over the lists
//    just read (CopyResultsIntoResultBase), both bases held open and every open flag 0. A copy that
//    fails ends the retrieval as a failed read does.
// 5. Only then is the model emptied, the profile library reloaded, the store cleared and each
//    row's objects taken over; the level's recalculation follows with messages silenced.
// 6. The base's stamp and the level are recorded and the forcing flag used up.
#include "persistence/base/StructureBase.h"

#include <cstring>

#include "command/AsciiWriter.h"
#include "model/MemResBase.h"
#include "model/Model.h"
#include "model/Structure.h"
#include "persistence/base/BaseKinds.h"
#include "persistence/base/FrameBaseKinds.h"
#include "persistence/base/ResultBaseKinds.h"
#include "persistence/base/VexaBase.h"
#include "platform/Format.h"
#include "platform/MessageBox.h"

namespace {

// The whole model, every kind the base holds.
constexpr int kFullModelLevel = 20;
// The rows a retrieval reads in its own way (persistence/base/BaseKinds.cpp names them).
constexpr const char* kResultsRow = "results";
constexpr const char* kExternalRow = "external displacements and section forces";
constexpr const char* kDesignForcesRow = "design forces";

// The deleter of a binding a model made: an open base is closed first, which commits what was
// written into it; a close that fails says why (the old files stay, as CloseBase keeps them).
void CloseAndDelete(CVexaBase* base) {
    if (base->IsBaseOpen() || base->IsBuilding()) {
        base->ClearError();
        if (!base->CloseBase())
            vx::MessageBox(base->LastError().empty() ? base->GetBaseName() + ": the base could not be closed"
                                                     : base->LastError(),
                           "VexaBase", vx::MB_OK | vx::MB_ICONERROR);
    }
    delete base;
}

}  // namespace

void CStructure::BindNewBases(const char* basePath) {
    m_OwnDatabase = std::shared_ptr<CVexaBase>(new CVexaBase(m_AppId), CloseAndDelete);
    m_OwnDatabase->SetBaseNo(1);
    m_OwnDatabase->SetStructureNo(m_No);
    m_OwnResBase = std::shared_ptr<CVexaBase>(new CVexaBase(m_AppId), CloseAndDelete);
    m_OwnResBase->SetBaseNo(2);
    m_OwnResBase->SetStructureNo(m_No);
    m_Database = m_OwnDatabase.get();
    m_ResBase = m_OwnResBase.get();
    // A new base is built under temporary names and only replaces the files at the path when it
    // is whole: closed at once, the new empty base is there, and it is opened as any base is.
    // Construction reports nothing: a base that could not be made leaves the binding closed with
    // its LastError set.
    if (!basePath || !*basePath) {
        m_OwnDatabase->Fail("no path was given for the new base");
        return;
    }
    if (m_OwnDatabase->OpenNewBase(basePath) && m_OwnDatabase->CloseBase()) m_OwnDatabase->OpenVexaBase();
    m_OwnDatabase->SetNameGiven(1);
}

namespace {

// The groups of rows a level reads, as bits.
enum Group : unsigned {
    kStructure = 1u << 0,
    kRefLines = 1u << 1,
    kMatSets = 1u << 2,
    kDesSets = 1u << 3,
    kSteelSets = 1u << 4,
    kBarTypes = 1u << 5,
    kDesignSetups = 1u << 6,
    kNodes = 1u << 7,
    kElements = 1u << 8,
    kLoadcases = 1u << 9,
    kTraffic = 1u << 10,
    kCreep = 1u << 11,
    kLoadcombs = 1u << 12,
    kSortCombs = 1u << 13,
    kSortLines = 1u << 14,
    kModels = 1u << 15,
    kCalcGroups = 1u << 16,
    kAnalyses = 1u << 17,
    kAnalysisSetups = 1u << 18,
    kTendons = 1u << 19,
    kSpectra = 1u << 20,
    kCharts = 1u << 21,
    kResults = 1u << 22,
    kDesignDoc = 1u << 23,
    kFrameDoc = 1u << 24,
    kAllGroups = (1u << 25) - 1,
};

// The group of each row of the table of kinds, by its name.
struct RowGroup {
    const char* row;
    unsigned group;
};
const RowGroup kRowGroups[] = {
    {"structure record", kStructure},
    {"aliases and library profiles", kStructure},
    {"concrete material sets", kMatSets},
    {"reinforcement material sets", kMatSets},
    {"prestress material sets", kMatSets},
    {"steel material sets", kSteelSets},
    {"concrete design sets", kDesSets},
    {"reinforcement design sets", kDesSets},
    {"prestress design sets", kDesSets},
    {"steel design sets", kSteelSets},
    {"section design sets", kDesSets},
    {"reinforcement types", kBarTypes},
    {"shear reinforcement types", kBarTypes},
    {"design setups", kDesignSetups},
    {"reference lines", kRefLines},
    {"reference-line geometry", kRefLines},
    {"key-section design objects", kRefLines},
    {"key-section areas and elements", kRefLines},
    {"road profiles", kRefLines},
    {"profile sections", kRefLines},
    {"nodes", kNodes},
    {"elements", kElements},
    {"construction sequences", kElements},
    {"members and selections", kElements},
    {"results", kResults},
    {"section result parts", kResults},
    {"section result areas and mode shapes", kResults},
    {"modal results and accelerations", kResults},
    {"external displacements and section forces", kElements},
    {"design forces", kElements},
    {"load cases", kLoadcases},
    {"load combinations", kLoadcombs},
    {"sorted combinations", kSortCombs},
    {"sort lines", kSortLines},
    {"traffic loads", kTraffic},
    {"traffic lines", kTraffic},
    {"creep combinations", kCreep},
    {"models", kModels},
    {"calculation groups", kCalcGroups},
    {"analyses", kAnalyses},
    {"analysis setups", kAnalysisSetups},
    {"tendons", kTendons},
    {"wind spectra", kSpectra},
    {"earthquake spectra", kSpectra},
    {"element parts and dynamic loads", kElements},
    {"modes", kModels},
    {"capacity charts", kCharts},
    {"design report", kDesignDoc},
    {"frame report", kFrameDoc},
    {"frame report plot descriptions", kFrameDoc},
};

// A row the table above does not name is read with the whole model only.
unsigned GroupOf(const char* row) {
    for (const RowGroup& g : kRowGroups)
        if (std::strcmp(g.row, row) == 0) return g.group;
    return 0;
}

// What a level recalculates after reading.
enum Recalc { kNoRecalc, kLinesOnly, kFullRecalc };

// The table of levels: the groups each reads, the result kinds of its result block and its
// recalculation. Keep in level order; a level not here reads nothing.
struct Level {
    int level;
    unsigned groups;
    unsigned results;
    Recalc recalc;
    bool tempSections;
};
constexpr unsigned kSets = kMatSets | kDesSets | kSteelSets;
constexpr unsigned kLevel2 = kStructure | kRefLines | kSets | kDesignSetups;
constexpr unsigned kLevel1 = kLevel2 | kNodes | kElements | kLoadcombs | kSortLines | kBarTypes | kTendons | kModels |
                             kCalcGroups | kAnalyses | kAnalysisSetups | kResults;
constexpr unsigned kLevel11 = kStructure | kSets | kDesignSetups | kRefLines | kNodes | kElements | kLoadcases |
                              kTraffic | kCreep | kLoadcombs | kSortCombs | kSortLines | kModels | kCalcGroups |
                              kAnalyses | kAnalysisSetups | kTendons | kBarTypes | kSpectra;
constexpr unsigned kLevel51 = kStructure | kRefLines | kSets | kBarTypes | kNodes | kElements | kLoadcases |
                              kLoadcombs | kSortCombs | kSortLines | kModels | kCalcGroups | kAnalyses |
                              kAnalysisSetups | kTendons | kSpectra | kCharts | kResults;
constexpr unsigned kLevel41 = (kLevel51 & ~kSteelSets & ~kCharts);
const Level kLevels[] = {
    {1, kLevel1, result_base::kModal, kFullRecalc, false},
    {2, kLevel2, 0, kLinesOnly, false},
    {3, kLevel1 | kCharts, result_base::kModal | result_base::kCoded, kFullRecalc, false},
    {4, kLevel1 | kCharts | kDesignDoc, result_base::kModal | result_base::kCoded, kFullRecalc, false},
    {7, kDesignDoc, 0, kNoRecalc, false},
    {11, kLevel11, 0, kFullRecalc, false},
    {12, 0, 0, kNoRecalc, false},
    {13, 0, 0, kNoRecalc, false},
    {14, kLevel11 | kCharts | kResults, result_base::kAllKinds, kFullRecalc, false},
    {15, kLevel11 | kCharts | kResults | kFrameDoc, result_base::kAllKinds, kFullRecalc, false},
    {16, kFrameDoc, 0, kNoRecalc, false},
    // The whole model: every result kind the base holds.
    {20, kAllGroups, result_base::kAllKinds, kFullRecalc, false},
    {21, kStructure | kRefLines, 0, kNoRecalc, false},
    {31, kStructure | kRefLines, 0, kNoRecalc, false},
    {41, kLevel41, result_base::kAllKinds, kFullRecalc, true},
    {51, kLevel51, result_base::kSectionForces, kFullRecalc, false},
    {61, kStructure | kRefLines, 0, kNoRecalc, false},
};
constexpr Level kNothing = {0, 0, 0, kNoRecalc, false};

const Level& LevelOf(int level) {
    for (const Level& l : kLevels)
        if (l.level == level) return l;
    return kNothing;
}

// Whether holding level `held` covers a request for `asked`.
bool Covers(int held, int asked) {
    struct Cover {
        int held;
        int asked[3];
    };
    static const Cover kCovers[] = {
        {4, {3, 1, 2}}, {3, {1, 2, 0}}, {1, {2, 0, 0}}, {15, {14, 11, 16}}, {14, {11, 0, 0}},
    };
    if (held == asked) return true;
    for (const Cover& c : kCovers)
        if (c.held == held)
            for (int a : c.asked)
                if (a != 0 && a == asked) return true;
    return false;
}

// The base's modification stamp (date and time), zeros when it has none.
void BaseStamp(CVexaBase& base, int t[6]) {
    for (int i = 0; i < 6; ++i) t[i] = 0;
    int app = 0;
    base.GetTime(0, t, app);
}

}  // namespace

// A level is read again when it was forced, when the base was written since the last retrieval
// (its stamp differs from the one recorded then), or when the level held does not cover it.
int CStructure::DoINeedToRetrieveData(int, int level) const {
    if (m_RetrieveInAnyCase) return 1;
    if (m_Database && m_RetrievedLevel != 0) {
        int now[6];
        BaseStamp(*m_Database, now);
        for (int i = 0; i < 6; ++i)
            if (now[i] != m_BaseTime[i]) return 1;
    }
    return m_RetrievedLevel != 0 && Covers(m_RetrievedLevel, level) ? 0 : 1;
}

namespace {

// A group's placement no RE, TE or TEND line takes is refused as the rows refuse their own values:
// no command text could give it back. True when the base is refused, having said why.
bool GroupNoLineGivesBack(CVexaBase& base, CStructure& fresh) {
    const std::string why = ascii::DesignGroupFault(fresh);
    if (why.empty()) return false;
    base.Fail(vx::Format("%s: structure %d: ", base.GetBaseName().c_str(), fresh.GetNo()) + why);
    vx::MessageBox(base.LastError(), "", vx::MB_OK | vx::MB_ICONERROR);
    return true;
}

// Step 4: the stored results of the result kinds `kinds` (and the charts, with `charts`) copied
// from `model` into `results` over the lists of `fresh`: the codes the model base holds results of
// (load cases among them) for the section results, displacements, reactions and section forces;
// the charts; the traffic positions and the governing combinations at the design sections; the
// eigen and buckling modes; the modal results of the load cases and models; the node
// accelerations. A writer whose list the level did not read is left out. False with the model
// base's LastError naming the first copy that failed.
bool CopyResultsIntoResultBase(CVexaBase& model, CVexaBase& results, CStructure& fresh, unsigned kinds, bool charts) {
    const int no = fresh.GetNo();
    const bool wasOpen = results.IsBaseOpen() != 0;
    results.ClearError();
    if (!wasOpen && !results.OpenVexaBase()) {
        const std::string why = results.LastError();
        model.Fail(vx::Format("%s: the result base does not open, so the results of structure %d are not copied "
                              "into it",
                              results.GetBaseName().c_str(), no) +
                   (why.empty() ? std::string() : ": " + why));
        return false;
    }
    ObjList<CNode>* nodes = fresh.GetNodeList();
    ObjList<CElement>* elements = fresh.GetElementList();
    ObjList<CModel>* models = fresh.GetModelList();
    const bool withNodes = !nodes->IsEmpty(), withElements = !elements->IsEmpty();
    const auto kind = [&](unsigned k) { return (kinds & k) != 0; };
    int codes[CVexaBase::kMaxResultCodes] = {}, count = 0;
    bool ok = model.GetCodesByResults(0, no, &count, codes, 1) != 0;
    const auto took = [&](int answer) { ok = answer != 0 && ok; };
    if (count > 0 && withElements && kind(result_base::kSectionResults))
        took(results.WriteAllSpesSectRes(0, 0, &model, no, elements, count, codes));
    if (count > 0 && withNodes && kind(result_base::kDisplacements))
        took(results.WriteAllSpesNodeDispl(0, 0, &model, no, nodes, count, codes));
    if (count > 0 && withNodes && kind(result_base::kReactions))
        took(results.WriteAllSpesNodeReact(0, 0, &model, no, nodes, count, codes));
    if (count > 0 && withElements && kind(result_base::kSectionForces))
        took(results.WriteAllSpesSectForces(0, 0, &model, no, elements, count, codes));
    if (charts) took(results.WriteAllCharts(0, 0, &model, no));
    if (withElements && kind(result_base::kTrafTrackPos))
        took(results.WriteAllTrafTrackPosRes(0, 0, &model, no, nodes, elements, fresh.GetTrafLoadList()));
    if (withElements && kind(result_base::kGovSortComb))
        took(results.WriteAllGovSortComb(0, 0, &model, no, elements, fresh.GetSortCombLineList()));
    if (kind(result_base::kEigenModeDispl)) took(results.WriteAllEigenModeRes(0, 0, &model, no, models));
    if (kind(result_base::kBucklingModeDispl)) took(results.WriteAllBucklingModeRes(0, 0, &model, no, models));
    if (kind(result_base::kModeResults))
        took(results.WriteAllLoadcaseModeRes(0, 0, &model, no, fresh.GetLoadcaseList()));
    if (kind(result_base::kModelElemResults)) took(results.WriteAllModelElemRes(0, 0, &model, no, models));
    if (kind(result_base::kAccelerations)) took(model.RetrieveAllNodeAccel(0, 0, &results, no));
    if (!ok) {
        const std::string why = !results.CopyRefusal().empty() ? results.CopyRefusal() : model.LastError();
        model.Fail(vx::Format("%s: the results of structure %d were not all copied into the result base: ",
                              results.GetBaseName().c_str(), no) +
                   (why.empty() ? std::string("a copy failed") : why));
    }
    if (!wasOpen && !results.CloseBase() && ok) {
        model.Fail(results.GetBaseName() + ": the result base could not be closed after the copy of its results" +
                   (results.LastError().empty() ? std::string() : ": " + results.LastError()));
        ok = false;
    }
    return ok;
}

// Whether the level reads the row of the table of kinds.
bool ReadsRow(const Level& what, const BaseKind& kind) {
    const unsigned group = GroupOf(kind.name);
    return group ? (what.groups & group) != 0 : what.level == kFullModelLevel;
}

bool ReadsRow(const Level& what, const char* name) {
    for (const BaseKind& kind : BaseKinds())
        if (std::strcmp(kind.name, name) == 0) return ReadsRow(what, kind);
    return false;
}

// Step 3: every row the level reads, read into `fresh`. False at the first that does not read,
// with the base's LastError naming it.
bool ReadLevelRows(CVexaBase& base, CStructure& fresh, const Level& what) {
    // The results row scans the displacements and section forces once for itself and for the rows
    // of the commands' codes, which come after it; those rows then leave them out.
    result_base::CommandRecords along;
    if (ReadsRow(what, kResultsRow)) {
        along.externalDispl = ReadsRow(what, kExternalRow) && (what.results & result_base::kDisplacements) != 0;
        along.externalForces = ReadsRow(what, kExternalRow) && (what.results & result_base::kSectionForces) != 0;
        along.designForces = ReadsRow(what, kDesignForcesRow) && (what.results & result_base::kSectionForces) != 0;
    }
    for (const BaseKind& kind : BaseKinds()) {
        if (!ReadsRow(what, kind)) continue;
        bool read;
        if (std::strcmp(kind.name, kResultsRow) == 0)
            // The results row reads the kinds of the level's result block.
            read = result_base::ReadResultKinds(base, *fresh.GetMemResBasePtr(), fresh.GetNo(), what.results, along);
        else if (std::strcmp(kind.name, kExternalRow) == 0)
            read = frame_base::ReadExternalParts(base, fresh, !along.externalDispl, !along.externalForces);
        else if (std::strcmp(kind.name, kDesignForcesRow) == 0 && along.designForces)
            read = true;
        else
            read = kind.read(base, fresh);
        if (read) continue;
        if (base.LastError().empty()) base.Fail(std::string(kind.name) + " does not read");
        return false;
    }
    return true;
}

// The result base a retrieval copies into: bound, another binding than the model base, and naming
// a base (a binding never given a name has no files to receive anything).
CVexaBase* ResultBaseOf(const CStructure& s) {
    CVexaBase* results = s.GetResBasePtr();
    if (!results || results == s.GetDatabasePtr() || results->GetBaseName().empty()) return nullptr;
    return results;
}

}  // namespace

int CStructure::RetrieveFromDbb(int open, int level) {
    CVexaBase* base = m_Database;
    if (!base) return 0;
    if (!m_ChangesList->IsEmpty()) {
        vx::MessageBox("Please save your changes before you perform this operation", "", vx::MB_OK | vx::MB_ICONERROR);
        return 0;
    }
    if (open && !base->OpenVexaBase()) {
        vx::MessageBox(base->LastError().empty() ? base->GetBaseName() + ": the base does not open" : base->LastError(),
                       "", vx::MB_OK | vx::MB_ICONERROR);
        return 0;
    }
    if (!DoINeedToRetrieveData(0, level)) return 1;

    const Level& what = LevelOf(level);
    base->ClearError();
    CStructure fresh(m_AppId);
    fresh.SetNo(m_No);
    if (!ReadLevelRows(*base, fresh, what)) {
        vx::MessageBox(base->LastError(), "", vx::MB_OK | vx::MB_ICONERROR);
        return 0;
    }
    if (GroupNoLineGivesBack(*base, fresh)) return 0;
    // A level that reads results copies the same kinds into a bound result base.
    if (CVexaBase* results = ResultBaseOf(*this);
        results && what.results != 0 &&
        !CopyResultsIntoResultBase(*base, *results, fresh, what.results, (what.groups & kCharts) != 0)) {
        vx::MessageBox(base->LastError(), "", vx::MB_OK | vx::MB_ICONERROR);
        return 0;
    }
    DeleteAllObjects(0);
    LoadProfileLibData(-1);
    const int oldOption = SetMsgOption(1);
    if (m_MemResBase) m_MemResBase->Clear();
    for (const BaseKind& kind : BaseKinds())
        if (ReadsRow(what, kind)) kind.adopt(fresh, *this);
    if (what.recalc != kNoRecalc) {
        ReCalcAllRoadProfiles();
        ReCalcAllKeySections(0);
    }
    if (what.recalc == kFullRecalc) {
        ReCalcAllNodesOnRefLines(-1);
        ReCalcAllModelDependencies();
        UpdatePointers();
    }
    if (what.tempSections) CreateTempSections(-1, nullptr, nullptr);
    SetMsgOption(oldOption);
    int stamp[6];
    BaseStamp(*base, stamp);
    SetBaseTime(stamp);
    m_RetrievedLevel = level;
    m_RetrieveInAnyCase = 0;
    // Results the base kept though they no longer matched its model are stale here too.
    TakeSavedConsistStatus();
    return 1;
}

std::string DatabaseNameOf(const CStructure& structure) {
    const CVexaBase* base = structure.GetDatabasePtr();
    return base ? base->GetBaseName() : std::string();
}
