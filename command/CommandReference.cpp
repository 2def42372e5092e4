// Writes docs/commands.md from the keyword table and the field descriptions.
//
// The reference lists every keyword of the table: the commands in the table's order, each with its
// keywords, its fields (or a plain note that they are not described yet) and one example line,
// then the obsolete keywords. The general sections below are text kept here, next to the writer.
#include "command/CommandReference.h"

#include "command/StructureCmd.h"

#include <map>

namespace {

const char* const kIntroduction =
    "# Command reference\n"
    "\n"
    "<!-- Written by the command-reference test from command/CommandTable.cpp and\n"
    "     command/CommandFields.cpp; do not edit by hand (README, \"Command reference\"). -->\n"
    "\n"
    "A command line is a keyword followed by values separated by commas (or blanks), and at most one\n"
    "quoted text, the name: `NODE, 1, 5, 1, 0, 0, 0, 10`. An empty position (`NODE, 7, , , 1`) takes\n"
    "the default of the field. Whole numbers (object numbers, steps, codes) are truncated toward\n"
    "zero. A range of objects is first, last, step: the walk starts at first and goes on while it has\n"
    "not passed last.\n"
    "\n"
    "Units: lengths and coordinates in m, forces in kN, moments in kNm, masses in t (ton),\n"
    "Young's modulus in MPa, angles in degrees, temperatures in degrees Celsius.\n"
    "\n"
    "## Load types (LOAD, value 5)\n"
    "\n"
    "| type | load | value 1 | value 2 | value 3 | value 4 |\n"
    "|---|---|---|---|---|---|\n"
    "| 1 | dead weight | unit weight gamma (kN/m3) | | | |\n"
    "| 2 | temperature | T (degrees C) | gradient dT/W-L (degrees C/m) | gradient dT/W-N (degrees C/m) | expansion coefficient alfa (1e-5 per degree C) |\n"
    "| 3 | distributed | q (kN/m) | offset eL (m) | offset eN (m) | |\n"
    "| 4 | concentrated | P (kN) | position x1 from the element's first node (m, not x/L) | | |\n"
    "| 5 | moment | M (kNm) | position x1 from the element's first node (m) | | |\n"
    "| 7, 11 | prestress | Np (kN) | eccentricity e1 (m) | eccentricity e2 (m) | ncab |\n"
    "| 8 | trapezoidal | q1 (kN/m) | x1 (m) | q2 (kN/m) | x2 (m) |\n"
    "| 10 | static wind | wind speed V10 (m/s) | direction (degrees) | ground level (m) | exponent |\n"
    "| 12 | shrinkage | strain eps (per mille) | | | |\n"
    "| 15 | tendon | tendon number | 1 parasitic only, 0 full | phase | losses |\n"
    "| 20, 21, 22 | gradient along X, Y, Z | q1 (kN/m) | X1, Y1, Z1 (m) | q2 (kN/m) | X2, Y2, Z2 (m) |\n"
    "| 30 | hydrostatic pressure | level Zp0 (m) | density Rw (kg/m3) | | |\n"
    "| 40 | soil pressure | level Zp (m) | density Rs (kg/m3) | ps (m) | coefficient k |\n"
    "\n"
    "Directions (LOAD, value 6): 1 X, 2 Y, 3 Z (global), 4 L, 5 M, 6 N (the element's local axes).\n"
    "\n"
    "## Mass types (MASS, value 4)\n"
    "\n"
    "| type | mass | value 1 |\n"
    "|---|---|---|\n"
    "| 1 | per volume: times the element's length and section area | t/m3 |\n"
    "| 3 | per metre of element | t/m |\n"
    "| 4 | concentrated | t |\n"
    "| 5 | rotational | t*m2 |\n"
    "\n"
    "## Support codes (BOUNDINS, values 4 to 9)\n"
    "\n"
    "One code per degree of freedom, in the order translation X, Y, Z, rotation X, Y, Z: 0 free,\n"
    "1 fixed. A value 4 of 2 or more makes the nodes slaves of master nodes instead: value 4 is the\n"
    "first master node, value 5 the master-node increment per slave node.\n"
    "\n"
    "## Analysis types and how to run them\n"
    "\n"
    "| type | analysis | SOLVE alias |\n"
    "|---|---|---|\n"
    "| 1 | static | STATIC |\n"
    "| 2 | traffic | TRAFFIC |\n"
    "| 3 | creep | CREEP |\n"
    "| 4 | eigenvalues | EIGEN |\n"
    "| 5 | dynamic wind | DYNWIND |\n"
    "| 6 | earthquake | EQUAKE |\n"
    "| 7 | Euler buckling | BUCKL |\n"
    "| 8 | lateral buckling | LATBUCKL |\n"
    "\n"
    "`SOLVE, type` runs one type (or every type with `SOLVE, ALL`) on the whole model, with no\n"
    "further definitions; for eigenvalues and buckling its value 2 is the number of modes.\n"
    "`ANSOLVE, first, last, step` runs the analyses defined by ANALYSIS lines, each with its MODEL,\n"
    "its CALCGRP (which gives the type and the load cases or modes) and its ANSETUP.\n"
    "\n"
    "## Commands\n";

// "A, B" from the keywords of one number.
std::string JoinKeywords(const std::vector<const char*>& words) {
    std::string out;
    for (const char* w : words) {
        if (!out.empty()) out += ", ";
        out += w;
    }
    return out;
}

const CommandDoc* FindDoc(int number) {
    for (const CommandDoc& doc : CommandDocs())
        if (doc.number == number) return &doc;
    return nullptr;
}

void WriteCommand(std::string& out, int number, const std::vector<const char*>& words) {
    out += "\n### " + JoinKeywords(words) + "\n\n";
    out += "Command number " + std::to_string(number) + ".";
    if (number != CStructureCmd::CMD_STOP && !CStructureCmd::GetHandler(number))
        out += " Recognised but not available yet: a line of it is refused with a message.";
    out += "\n\n";
    const CommandDoc* doc = FindDoc(number);
    if (!doc) {
        out += "Its fields are not described yet.\n";
        return;
    }
    out += std::string(doc->summary) + "\n\n";
    out += "| value | meaning | unit | default | accepted |\n|---|---|---|---|---|\n";
    for (const CommandFieldDoc& f : doc->fields) {
        if (!f.position) break;
        out += std::string("| ") + f.position + " | " + f.meaning + " | " + f.unit + " | " + f.defaultValue + " | " +
               f.range + " |\n";
    }
    out += std::string("\nExample:\n\n    ") + doc->example + "\n";
}

}  // namespace

std::string WriteCommandReference() {
    // The numbers in the table's order, each with its keywords.
    std::vector<int> order;
    std::map<int, std::vector<const char*>> words;
    for (const CommandKeyword& k : CommandKeywords()) {
        if (!words.count(k.number)) order.push_back(k.number);
        words[k.number].push_back(k.keyword);
    }

    std::string out = kIntroduction;
    for (int number : order)
        if (number != CStructureCmd::CMD_OBSOLETE) WriteCommand(out, number, words[number]);

    out += "\n## Obsolete keywords\n\n"
           "Recognised so that an old command file gets a clear warning; the line does nothing: " +
           JoinKeywords(words[CStructureCmd::CMD_OBSOLETE]) + ".\n";
    return out;
}
