// The rows of the table of kinds (persistence/base/BaseKinds.h). Keep them in reading order: the
// structure record first, then the kinds as a retrieval reads them.
#include "persistence/base/BaseKinds.h"

#include <map>

#include "database/StructureRecords.h"
#include "model/StructureKinds.h"
#include "persistence/base/AnalysisBaseKinds.h"
#include "persistence/base/DesignObjectBaseKinds.h"
#include "persistence/base/FrameBaseKinds.h"
#include "persistence/base/LaterBaseKinds.h"
#include "persistence/base/LoadBaseKinds.h"
#include "persistence/base/RefLineBaseKinds.h"
#include "persistence/base/ReportBaseKinds.h"
#include "persistence/base/ResultBaseKinds.h"
#include "persistence/base/VexaBase.h"
#include "platform/Format.h"

namespace {

// --- The structure record with its application records and command texts

bool WriteStructure(CVexaBase& base, CStructure& s) { return base.WriteStructureRecord(s); }

// Gives the member function the signature of the table's read column. The values land in fresh;
// carrying them to another structure is the separate step AdoptStructure does.
bool ReadStructure(CVexaBase& base, CStructure& fresh) { return base.ReadStructure(fresh); }

// Takes over the structure's own settings by getter and setter, then moves the command texts. The
// scalar settings are copied and stay in from, but the texts leave it, so a second call with the
// same source would empty the texts of to. A setting added to the structure record needs a line
// here too, or it is read from the base and then lost at take-over. The two arguments must be
// different structures.
void AdoptStructure(CStructure& from, CStructure& to) {
    // Caller-side buffers for the two array getters below. Their sizes must keep up with what
    // those getters fill in and the matching setters read back.
    int stats[5];
    double conv[6];
    from.GetRunStatistics(stats);
    from.GetConvOptions(conv);
    to.SetProjectNo(from.GetProjectNo());
    to.SetName(from.GetName());
    to.SetAutoBackup(from.GetAutoBackup());
    to.SetAutoBackupInt(from.GetAutoBackupInt());
    to.SetFrameAnType(from.GetFrameAnType());
    to.SetFrameYModulus(from.GetFrameYModulus());
    to.SetFramePoisson(from.GetFramePoisson());
    to.SetMaterialChoice(from.GetMaterialChoice());
    to.SetRunStatistics(stats);
    to.SetConvOptions(conv);
    to.SetConcrCode(from.GetConcrCode());
    to.SetSteelCode(from.GetSteelCode());
    to.SetSteelGrade(from.GetSteelGrade());
    to.SetSteelMaterialFactor(from.GetSteelMaterialFactor());
    to.SetConsistStatus(from.GetConsistStatus());
    to.SetAppVersion(from.GetAppVersion());
    // Parts are numbered from 1, so the loop runs from 1 to 6 inclusive. Version and revision of a
    // part are set together in one call.
    for (int part = 1; part <= 6; ++part) to.SetVersionAndRevision(part, from.GetVersion(part), from.GetRevision(part));
    // The texts already in to are removed first. Otherwise the ones read would be appended, and a
    // command type present in both would then stand twice and fail StructureKeys at the next
    // write.
    ObjList<CCommandString>& texts = *to.GetASCIICommandList();
    while (!texts.IsEmpty()) texts.Remove(texts.GetHeadPosition());
    // Each text is taken from the head and added at the tail, so the order is kept: A, B, C
    // arrives as A, B, C. The source list ends empty, and no text is in both lists.
    ObjList<CCommandString>& read = *from.GetASCIICommandList();
    while (!read.IsEmpty()) texts.AddTail(read.Remove(read.GetHeadPosition()));
}

// Key check of the structure row. An empty list of command texts passes, and why is written only
// when the check fails.
bool StructureKeys(const CStructure& s, std::string& why) {
    std::vector<std::pair<long long, long long>> keys;
    // The command type serves as the record number and the structure's number as its parent. All
    // texts share that one parent, so two texts of the same type are refused.
    for (const CCommandString* text : *s.GetASCIICommandList()) keys.emplace_back(s.GetNo(), text->GetCommandType());
    return CheckBaseKeys("command text", keys, why);
}

// Each row holds a name, the record types it covers, a flag, and the functions to write, read,
// take over and check keys. The flag is true for the structure record and false in the other rows
// spelled out here. Zeros in the type list are filler, and a row with only a zero stores its
// content as text. Rows whose write and read just return true cover records that another row
// handles with their owners; they must stay, since RowReadsType knows a type only through this
// table, and some still do a real key check.
const BaseKind kKinds[] = {
    {"structure record",
     {StructureStruct::kType, CommandStringStruct::kType, CompAppStruct::kType, 0},
     true,
     WriteStructure,
     ReadStructure,
     AdoptStructure,
     StructureKeys},
    // Aliases and library profiles as command text, replayed before the key sections are recalculated.
    {"aliases and library profiles",
     {0},
     false,
     later_base::WriteCommandText,
     later_base::ReadAliasText,
     later_base::AdoptAliasText,
     later_base::CommandTextKeys},
    // The parameter sets and bar types and the design setups, before the sections that use them.
    VX_LOAD_BASE_ROW("concrete material sets", ConcrMatPar, ConcrMatParStruct::kType),
    VX_LOAD_BASE_ROW("reinforcement material sets", ReinfMatPar, ReinfMatParStruct::kType),
    VX_LOAD_BASE_ROW("prestress material sets", PrestMatPar, PrestMatParStruct::kType),
    VX_LOAD_BASE_ROW("steel material sets", SteelMatPar, SteelMatParStruct::kType),
    VX_LOAD_BASE_ROW("concrete design sets", ConcrDesPar, ConcrDesParStruct::kType),
    VX_LOAD_BASE_ROW("reinforcement design sets", ReinfDesPar, ReinfDesParStruct::kType),
    VX_LOAD_BASE_ROW("prestress design sets", PrestDesPar, PrestDesParStruct::kType),
    VX_LOAD_BASE_ROW("steel design sets", SteelDesPar, SteelDesParStruct::kType),
    VX_LOAD_BASE_ROW("section design sets", SectDesPar, SectDesParStruct::kType),
    VX_LOAD_BASE_ROW("reinforcement types", ReinfType, ReinfTypeStruct::kType),
    VX_LOAD_BASE_ROW("shear reinforcement types", ShearReinfType, ShearReinfTypeStruct::kType),
    VX_LOAD_BASE_ROW("design setups", DesignSetup, DesignSetupStruct::kType),
    {"reference lines",
     {RefLineStruct::kType, AxisStruct::kType, KeySectionStruct::kType, PolyLineStruct::kType},
     false,
     WriteRefLineKind,
     ReadRefLineKind,
     AdoptRefLineKind,
     RefLineKindKeys},
    // The alignments and coordinate points of the lines, read with them.
    {"reference-line geometry",
     {HorSegmentStruct::kType, CoordStruct::kType, 0, 0},
     false,
     [](CVexaBase&, CStructure&) { return true; },
     [](CVexaBase&, CStructure&) { return true; },
     [](CStructure&, CStructure&) {},
     [](const CStructure&, std::string&) { return true; }},
    // The design objects and elements of key sections and the lines' road profiles, read with them.
    {"key-section design objects",
     {ReinfGroupStruct::kType, PrestGroupStruct::kType, ShearReinfStruct::kType, SubAreaStruct::kType},
     false,
     [](CVexaBase&, CStructure&) { return true; },
     [](CVexaBase&, CStructure&) { return true; },
     [](CStructure&, CStructure&) {},
     DesignObjectKindKeys},
    {"key-section areas and elements",
     {ShearAreaStruct::kType, TorsionAreaStruct::kType, SectAreaElemStruct::kType, SectLineElemStruct::kType},
     false,
     [](CVexaBase&, CStructure&) { return true; },
     [](CVexaBase&, CStructure&) { return true; },
     [](CStructure&, CStructure&) {},
     [](const CStructure&, std::string&) { return true; }},
    {"road profiles",
     {RoadProfileStruct::kType, 0},
     false,
     [](CVexaBase&, CStructure&) { return true; },
     [](CVexaBase&, CStructure&) { return true; },
     [](CStructure&, CStructure&) {},
     [](const CStructure&, std::string&) { return true; }},
    // The lines' profile lists as a model-file text, read into the lines read above.
    {"profile sections",
     {0},
     false,
     later_base::WriteProfileSectionText,
     later_base::ReadProfileSectionText,
     later_base::AdoptProfileSections,
     [](const CStructure&, std::string&) { return true; }},
    {"nodes",
     {NodeStruct::kType, 0},
     false,
     frame_base::WriteNodes,
     frame_base::ReadNodes,
     frame_base::AdoptNodes,
     frame_base::NodeKeys},
    {"elements",
     {ElementStruct::kType, DesignSectStruct::kType, 0},
     false,
     frame_base::WriteElements,
     frame_base::ReadElements,
     frame_base::AdoptElements,
     frame_base::ElementKeys},
    {"construction sequences",
     {0},
     false,
     later_base::WriteConstrSeqText,
     later_base::ReadConstrSeqText,
     later_base::AdoptConstrSeqs,
     [](const CStructure&, std::string&) { return true; }},
    {"members and selections",
     {0},
     false,
     [](CVexaBase&, CStructure&) { return true; },
     later_base::ReadMemberText,
     later_base::AdoptMemberText,
     [](const CStructure&, std::string&) { return true; }},
    // Every result of the store but the commands' codes; ahead of the commands' rows, whose
    // take-over adds to the store this one hands over.
    {"results",
     {SectionResStruct::kType, NodeReactionStruct::kType, TrafTrackPosResStruct::kType, GovSortCombStruct::kType},
     false,
     result_base::WriteResults,
     result_base::ReadResults,
     result_base::AdoptResults,
     result_base::ResultKeys},
    // The records the results row writes and reads with their owners.
    {"section result parts",
     {ReinfGroupResStruct::kType, PrestGroupResStruct::kType, ShearReinfResStruct::kType, TorsionAreaResStruct::kType},
     false,
     [](CVexaBase&, CStructure&) { return true; },
     [](CVexaBase&, CStructure&) { return true; },
     [](CStructure&, CStructure&) {},
     [](const CStructure&, std::string&) { return true; }},
    {"section result areas and mode shapes",
     {ShearAreaResStruct::kType, SubAreaResStruct::kType, EigenModeDisplStruct::kType, BucklingModeDisplStruct::kType},
     false,
     [](CVexaBase&, CStructure&) { return true; },
     [](CVexaBase&, CStructure&) { return true; },
     [](CStructure&, CStructure&) {},
     [](const CStructure&, std::string&) { return true; }},
    {"modal results and accelerations",
     {ModelElemResStruct::kType, NodeAccelStruct::kType, LoadcaseModeResStruct::kType, 0},
     false,
     [](CVexaBase&, CStructure&) { return true; },
     [](CVexaBase&, CStructure&) { return true; },
     [](CStructure&, CStructure&) {},
     [](const CStructure&, std::string&) { return true; }},
    {"external displacements and section forces",
     {NodeDisplaceStruct::kType, SectForceStruct::kType, 0},
     false,
     frame_base::WriteExternal,
     frame_base::ReadExternal,
     frame_base::AdoptExternal,
     frame_base::ExternalKeys},
    {"design forces",
     {SectForceStruct::kType, 0},
     false,
     frame_base::WriteDesignForces,
     frame_base::ReadDesignForces,
     frame_base::AdoptDesignForces,
     frame_base::DesignForceKeys},
    // The loading, before the traffic that names its load cases.
    VX_LOAD_BASE_ROW("load cases", Loadcase, LoadcaseStruct::kType, LoadStruct::kType, LoadInpStruct::kType),
    VX_LOAD_BASE_ROW("load combinations", Loadcomb, LoadcombStruct::kType, LoadfactStruct::kType),
    VX_LOAD_BASE_ROW("sorted combinations", SortComb, SortCombStruct::kType, SortLoadFactStruct::kType),
    VX_LOAD_BASE_ROW("sort lines", SortCombLine, SortCombLineStruct::kType),
    {"traffic loads",
     {TrafLoadStruct::kType, TrafTrackStruct::kType, 0, 0},
     false,
     WriteTrafLoadKind,
     ReadTrafLoadKind,
     AdoptTrafLoadKind,
     TrafLoadKindKeys},
    {"traffic lines",
     {TrafLineStruct::kType, TrafLineElemStruct::kType, TrafLineInpStruct::kType, 0},
     false,
     WriteTrafLineKind,
     ReadTrafLineKind,
     AdoptTrafLineKind,
     TrafLineKindKeys},
    {"creep combinations",
     {CreepCombStruct::kType, CreepLoadFactStruct::kType, 0, 0},
     false,
     later_base::WriteCreepCombs,
     later_base::ReadCreepCombs,
     later_base::AdoptCreepCombs,
     later_base::CreepCombKeys},
    {"models",
     {ModelStruct::kType, ModelModifyStruct::kType, 0},
     false,
     analysis_base::WriteModels,
     analysis_base::ReadModels,
     analysis_base::AdoptModels,
     analysis_base::ModelKeys},
    {"calculation groups",
     {CalcGroupStruct::kType, 0},
     false,
     analysis_base::WriteCalcGroups,
     analysis_base::ReadCalcGroups,
     analysis_base::AdoptCalcGroups,
     analysis_base::CalcGroupKeys},
    {"analyses",
     {AnalysisStruct::kType, 0},
     false,
     analysis_base::WriteAnalyses,
     analysis_base::ReadAnalyses,
     analysis_base::AdoptAnalyses,
     analysis_base::AnalysisKeys},
    {"analysis setups",
     {AnalysisSetupStruct::kType, 0},
     false,
     analysis_base::WriteAnalysisSetups,
     analysis_base::ReadAnalysisSetups,
     analysis_base::AdoptAnalysisSetups,
     analysis_base::AnalysisSetupKeys},
    {"tendons",
     {TendonStruct::kType, TendonLossStruct::kType, TendonGeomStruct::kType, 0},
     false,
     later_base::WriteTendons,
     later_base::ReadTendons,
     later_base::AdoptTendons,
     later_base::TendonKeys},
    {"wind spectra",
     {WindSpectraStruct::kType, 0},
     false,
     later_base::WriteWindSpectras,
     later_base::ReadWindSpectras,
     later_base::AdoptWindSpectras,
     later_base::WindSpectraKeys},
    {"earthquake spectra",
     {EarthquakeSpectraStruct::kType, 0},
     false,
     later_base::WriteEarthquakeSpectras,
     later_base::ReadEarthquakeSpectras,
     later_base::AdoptEarthquakeSpectras,
     later_base::EarthquakeSpectraKeys},
    // The records their owners write and read: the element, load-case and model rows carry them.
    {"element parts and dynamic loads",
     {MassStruct::kType, AxialStruct::kType, WindAreaStruct::kType, DynLoadStruct::kType},
     false,
     [](CVexaBase&, CStructure&) { return true; },
     [](CVexaBase&, CStructure&) { return true; },
     [](CStructure&, CStructure&) {},
     later_base::OwnedPartKeys},
    {"modes",
     {EigenModeStruct::kType, BucklingModeStruct::kType, 0, 0},
     false,
     [](CVexaBase&, CStructure&) { return true; },
     [](CVexaBase&, CStructure&) { return true; },
     [](CStructure&, CStructure&) {},
     [](const CStructure&, std::string&) { return true; }},
    {"capacity charts",
     {ChartStruct::kType, ChartLineStruct::kType, 0},
     false,
     analysis_base::WriteCharts,
     analysis_base::ReadCharts,
     analysis_base::AdoptCharts,
     analysis_base::ChartKeys},
    // The design report last, where a whole retrieval reads it, its plots bound to the project.
    {"design report",
     {DesignDocStruct::kType, DesignDocTextStruct::kType, DesignDocPlotStruct::kType, DesignResOrderStruct::kType},
     false,
     report_base::WriteDesignReport,
     report_base::ReadDesignReport,
     report_base::AdoptDesignReport,
     report_base::DesignReportKeys},
    // The frame report after it, its plots bound to the project.
    {"frame report",
     {FrameDocStruct::kType, FrameDocTextStruct::kType, FrameDocPlotStruct::kType, FrameResOrderStruct::kType},
     false,
     report_base::WriteFrameReport,
     report_base::ReadFrameReport,
     report_base::AdoptFrameReport,
     report_base::FrameReportKeys},
    // The frame report's plots write and read their descriptions and data.
    {"frame report plot descriptions",
     {FramePlotInfoStruct::kType, FramePlotDataStruct::kType, 0, 0},
     false,
     [](CVexaBase&, CStructure&) { return true; },
     [](CVexaBase&, CStructure&) { return true; },
     [](CStructure&, CStructure&) {},
     [](const CStructure&, std::string&) { return true; }},
};

}  // namespace

// The view points at a constant table that lives as long as the program, so callers may keep it.
// Its order is the reading order and has to be followed as it stands.
std::span<const BaseKind> BaseKinds() { return kKinds; }

// Tells whether some row lists the record type. A type in a row that does nothing itself counts
// too, because its owner's row reads it.
bool RowReadsType(int type) {
    // A plain search that stops at the first match. A type may stand in two rows, as the section
    // force does under external forces and design forces. The test for zero keeps the filler
    // entries from matching, so asking for type 0 gives false.
    for (const BaseKind& kind : kKinds)
        for (int t : kind.types)
            if (t != 0 && t == type) return true;
    return false;
}

// Collects readable names of what the structure holds but no row would store. The lists are tested
// first, then the helpers add parts inside carried lists that would be left out. An empty result
// means that none of these checks found anything to report.
std::vector<std::string> KindsNoRowCarries(const CStructure& s) {
    std::vector<std::string> names;
    // The change records belong to the session and the command texts to the structure's row.
    const auto add = [&](const char* name, int count) {
        // As a std::string the name is compared by its characters below; comparing two char
        // pointers would compare addresses instead.
        const std::string n = name;
        // Lists that rows of this table carry without a CarriesList of their own to ask, together
        // with the session's change records. The spelling must equal the name in the structure's
        // list macros exactly, or a carried list is reported as left out.
        static const char* const kCarried[] = {"Changes", "ASCIICommand", "RefLine", "TrafLoad", "TrafLine"};
        for (const char* c : kCarried)
            if (n == c) return;
        // A list that one of the modules claims is passed over whatever its count. What such a
        // module cannot store inside its lists is reported by the helper calls further down.
        if (analysis_base::CarriesList(n)) return;
        if (later_base::CarriesList(n)) return;
        // An empty list loses nothing, so it is not named even if no row carries it. One with 3
        // entries that no module claims is added as its name followed by (3).
        if (count > 0 && !frame_base::CarriesList(n) && !load_base::CarriesList(n))
            names.push_back(vx::Format("%s (%d)", name, count));
    };
// Turns each entry of the structure's list macros into one call of add, with N giving both the
// text of the name and the getter. A list newly added to those macros is therefore tested here
// without further work, and is reported once it has entries until a row claims it.
#define VX_NAME_UNCARRIED(C, N) add(#N, s.Get##N##List()->GetCount());
    VX_STRUCTURE_LISTS_WITH_SETTER(VX_NAME_UNCARRIED)
    VX_STRUCTURE_LISTS_NO_SETTER(VX_NAME_UNCARRIED)
#undef VX_NAME_UNCARRIED
    frame_base::NameUncarriedParts(s, names);
    // These sections are stored as command text, which has no form for some of their lines. Each
    // section returned becomes one entry of its own, without a count.
    for (const std::string& section : later_base::CommandTextLeftOut(s))
        names.push_back(section + " lines the command text cannot hold");
    // This and the calls after it append to the same vector, so the names found so far must be
    // kept and the order of the calls is the order of the report.
    analysis_base::NameUncarriedParts(s, names);
    load_base::NameUncarriedParts(s, names);
    report_base::NameUncarriedParts(s, names);
    report_base::NameUncarriedFrameParts(s, names);
    return names;
}

// Runs the key check of every row in table order and stops at the first that fails, so why
// describes one clash and not all of them. Rows that store nothing themselves are asked too, as
// the design objects of key sections are checked only through theirs.
bool CheckAllBaseKeys(const CStructure& s, std::string& why) {
    for (const BaseKind& kind : kKinds)
        if (!kind.keys(s, why)) return false;
    return true;
}

// Finds records that a base could not tell apart. Each key is a parent and a number, and two keys
// clash when the parents are equal and the numbers agree in their low 16 bits. The same number
// under different parents is fine, and an empty list passes. The parent is compared in full.
bool CheckBaseKeys(const char* kind, const std::vector<std::pair<long long, long long>>& keys, std::string& why) {
    // Maps parent and shortened number to the full number first seen there, which the message
    // needs to tell a true duplicate from two numbers that merely fall together.
    std::map<std::pair<long long, unsigned>, long long> seen;
    for (const auto& [parent, number] : keys) {
        // Keeps what the base keeps of the number. For example 65541 is 65536 + 5 and becomes 5,
        // so it clashes with number 5 under the same parent. The unsigned conversion is well
        // defined for negative numbers as well: -1 becomes 65535.
        const unsigned low = static_cast<unsigned>(number) & 0xFFFFu;
        // emplace leaves an existing entry alone, so on a clash at still points to the earlier
        // number while number is the later one.
        const auto [at, added] = seen.emplace(std::make_pair(parent, low), number);
        if (added) continue;
        // With 5 twice under parent 1 the first text is chosen, since the full numbers are equal.
        // With 5 and then 65541 the second text names both, because neither looks wrong alone.
        why =
            at->second == number
                ? vx::Format("%s %lld is given twice under %lld: a base holds one record for it", kind, number, parent)
                : vx::Format("%s %lld and %lld would share one record in a base (a base keeps the low 16 bits "
                             "of a number)",
                             kind, at->second, number);
        return false;
    }
    return true;
}

// Writes the whole structure to a new base, in the order check, open, write, close. True means
// that all four steps succeeded. The path comes without its extension, as the message below adds
// it.
bool WriteProjectToNewBase(CVexaBase& base, CStructure& s, const std::string& path) {
    std::string why;
    // Clears an error left by earlier work on this base object, so that one found after a failure
    // belongs to this call.
    base.ClearError();
    // The keys are checked before the base is opened, so a clash is reported without a new base
    // having been started. The comma expression records the error and then yields false, whatever
    // Fail returns.
    if (!CheckAllBaseKeys(s, why)) return base.Fail(path + ".GDD: " + why), false;
    if (!base.OpenNewBase(path)) return false;
    if (!base.WriteAllStructureData(&s)) {
        // A write that stops halfway leaves only part of the structure in the new base, so it is
        // discarded and not closed as if complete.
        base.DiscardNewBase();
        return false;
    }
    // Closing counts as part of the write: a zero from CloseBase makes the whole call fail, even
    // though every record was written.
    return base.CloseBase() != 0;
}
