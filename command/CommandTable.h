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

struct CommandRow {
    // A writer section: appends the lines of its objects to the writer's text.
    using Section = void (*)(ascii::Writer&);

    int number;
    CStructureCmd::Handler handler;  // null: the line is refused as "not available yet"
    CStructureCmd::Check check;      // null: every value passes
    Section writer;                  // null: the command writes no section
    int header;                      // text id of the section's header, 0 for none
    int legend;                      // text id of the section's column legend, 0 for none
    CommandReach reach = CommandReach::kModel;  // what a line reaches besides the model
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
