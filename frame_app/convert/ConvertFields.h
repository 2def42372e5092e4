#pragma once
// The value layouts of the older syntax: one row per keyword the converter accepts, with each of
// its values in the order a line gives them, whether a value may be left out and what is taken
// then, whether a name ends the line, what a further number does, and the command of today's
// language the keyword becomes.
//
// The reading loop reads a command's values from this table (FrameConvert.cpp, ReadValues), and
// the reference of the older syntax (docs/old-syntax.md, OldSyntaxReference.cpp) is written from
// it, so that the reference cannot say another order than the converter reads. Data only; keep
// the rows in keyword-code order.
#include <cstddef>
#include <span>

namespace vx::convert {

// One value of an older command line.
struct OldValue {
    bool whole;           // a whole number (into the next integer slot), else a real (the next real slot)
    const char* meaning;  // what it is; "0" rules and ranges included
    const char* unit;     // "" when the value has none
    // Null: the value must be there, or the line is refused. Else the line may end before it (the
    // values behind it are then left out as well) and this is what the converter takes instead.
    const char* leftOut = nullptr;
    // Read only when the whole value in slot `when` holds `whenIs` (-1: always read).
    int when = -1;
    int whenIs = 0;
};

// One keyword of the older syntax.
struct OldKeyword {
    int code;             // the converter's keyword code (FrameConvert.h, KeywordOf)
    const char* becomes;  // what it converts to: the command of today's language `--write` writes
    const char* example;  // a line that converts on the reference's example project
    std::span<const OldValue> values;
    // What the name that runs from behind the values to the end of the line is; null when the
    // keyword takes none.
    const char* name;
    bool surplusTest;  // a number behind the values is a warning of its own ("To many numbers")
    // The values whose count depends on one before, read by the keyword's own rule; null when none.
    const char* more = nullptr;
};

// The project every example line converts on: today's command lines, run on a new frame project
// before the example (a reference line 1 with its geometry, axes and coordinate points, nodes,
// elements, sections, load cases and the objects the tendon, model and combination lines name).
const char* OldExampleProject();

// Every keyword of the older syntax, in keyword-code order.
std::span<const OldKeyword> OldKeywords();
// The row of a keyword code; null for a code that is none.
const OldKeyword* OldKeywordOf(int code);

// MODMODIF: the reals each modification type reads and what its range names; a type missing here
// is unknown.
struct ModifyType {
    int type;
    int reals;
    enum Names { kNodes, kElements, kNothing } names;
};
std::span<const ModifyType> ModifyTypes();

}  // namespace vx::convert
