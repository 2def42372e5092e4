#pragma once
// The command table: one row per command number, with everything the system does with a line of
// that command: the handler that carries it out, the value check its handler runs, and the
// command-text writer's section with its header and column legend. A new command costs one row
// here (and its family's handler, check and section); nothing else branches on the number.
//
// The rows with a writer section stand in the order of the written command file; the table owns
// nothing and never changes after start-up. Keywords map to numbers through the keyword table
// (command/CommandTable.cpp).
#include <span>
#include <string_view>
#include <vector>

#include "command/StructureCmd.h"

namespace ascii {
struct Writer;
}

// What a command reaches beyond the model objects it builds. A stored command text (a document's
// or a base's, a page's text applied again) runs only the commands that reach nothing else: data
// read from a user's file rebuilds the model and never makes the program read, write or run
// another file, run a calculation or tear the model down (CStructureCmd::RunStoredText).
enum class CommandReach : unsigned char {
    kModel,      // builds or changes model objects
    kFiles,      // reads, writes or runs a file: INPUT, OUTPUT, SAVE, LIBFILE
    kRuns,       // runs an analysis, a combination or a design calculation, which delete and replay
                 // stored texts themselves: SOLVE, ANSOLVE, CALCCOMB, DCSOLVE
    kTearsDown,  // empties the model or deletes objects by range: CLEAR, DELETE
};

// What a line of a command gives the computation of stored results, so that the interpreter can
// tell which stored results a line leaves no longer matching the model (model/StaleResults.h,
// command/StaleLines.cpp). A kind that names an object takes its number from the line's values.
enum class CommandFeeds : unsigned char {
    kNothing,            // no stored result is computed from it: block and control lines,
                         // listings, files, runs, run descriptions, views and selections
    kStructure,          // nodes, elements, supports, joints, element data, design sections,
                         // models, stages, reference lines: every analysis
    kKeySection,         // a key section (values 1 and 2): the analyses when the values an element
                         // takes from a section change, the section design results it gives
    kSectionLibrary,     // profiles a section may be of: as a material
    kMaterial,           // a concrete or steel set (value 1): the analyses when a section's values
                         // change, the design results when a set that existed changes
    kDesignSet,          // bar steel, design parameter sets and bar types (value 1): the design
                         // results when one that existed changes
    kPrestressSteel,     // a prestressing steel set: as kDesignSet, and the tendons that use it
    kLoads,              // the loads of load case value 1: its results, when it has some
    kGivenResults,       // forces and displacements given as results: what is combined from them
    kMasses,             // masses: the modes and what is computed from them
    kAxialForces,        // axial forces: the buckling modes and the static analysis
    kTraffic,            // traffic lines, loads and displacement nodes: the traffic results
    kDynamicCase,        // a wind or earthquake load case (value 1): its results, when it has some
    kDynamicData,        // spectra and wind areas: the wind and earthquake load cases
    kCreep,              // creep combinations and creep load cases: the creep load cases
    kTendons,            // tendons: the static analysis (their loads) and the design (their prestress)
    kCombination,        // ordinary combination value 1: its results, when it has some
    kSortedCombination,  // sorted combination value 1: its results, when it has some
    kSortLine,           // sort line value 1: its results, when it has some
    kDesignForces,       // the force sets of the cross-section of reference line 0 of value 3
    kDesignData,         // members, buckling lengths and their data: the design results
    kProject,            // the design codes: every result, when a code changes
};

struct CommandRow {
    // A writer section: appends the lines of its objects to the writer's text.
    using Section = void (*)(ascii::Writer&);

    int number;
    CStructureCmd::Handler handler;  // null: the line is refused as "not available yet"
    CStructureCmd::Check check;      // null: every value passes
    Section writer;                  // null: the command writes no section
    int header;                      // text id of the section's header, 0 for none
    int legend;                      // text id of the section's column legend, 0 for none
    CommandFeeds feeds = CommandFeeds::kNothing;  // what stored results are computed from it
    CommandReach reach = CommandReach::kModel;    // what a line reaches besides the model
};

// Every row, the writer's sections in file order first.
std::span<const CommandRow> CommandRows();
// The row of a command number; null when the number has none.
const CommandRow* FindCommandRow(int number);

// One keyword of the language and the number of the command it names (-2: obsolete).
struct CommandKeyword {
    const char* keyword;
    int number;
};

// The keyword table, in its own order (command-number order, obsolete keywords last).
std::vector<CommandKeyword> CommandKeywords();
// The command number of a line's first word, as CStructureCmd::GetCommandType gives it, read in
// place: the line is neither copied nor changed.
int LineCommandNumber(std::string_view line);
