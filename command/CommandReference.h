#pragma once
// The command reference: docs/commands.md, written from the keyword table (command/CommandTable.cpp)
// and the field descriptions (command/CommandFields.cpp). A test compares the file with what
// WriteCommandReference gives, so the reference cannot drift from the table.
//
// The field descriptions are data keyed by command number; a command without a row is listed with
// its keywords and says that its fields are not described yet. Nothing here changes a model.
#include <string>
#include <vector>

#include "command/CommandTable.h"  // the keyword table the reference lists

// One value position of a command line.
struct CommandFieldDoc {
    const char* position;  // "1", "2", … or "name" for the quoted text; null ends the list
    const char* meaning;
    const char* unit;          // "" when the value has none
    const char* defaultValue;  // the value an empty position takes
    const char* range;         // the values accepted
};

// The description of one command.
struct CommandDoc {
    int number;
    const char* summary;  // one or two sentences: what the command does
    const char* example;  // one command line
    CommandFieldDoc fields[20];  // ended by a row without a position (DCOPT has 19)
};

// The described commands, in command-number order.
const std::vector<CommandDoc>& CommandDocs();

// The text of docs/commands.md.
std::string WriteCommandReference();
// The command file of the reference's worked example (a beam over two spans).
const char* TwoSpanExample();
