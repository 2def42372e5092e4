#pragma once
// The messages of the numeric solvers, as one table: the solvers return outcome codes and the
// figures that go with them, never texts; a row here gives each outcome its message type (error
// or warning), its message number (0 for none) and its text. The frame shows them
// (CFrame::SolverMessage); a new outcome of a solver costs one row.
//
// The table is static data, owned by nobody; it must never be changed at run time.
#include <string>

// Which solver an outcome code belongs to.
enum class SolverKind { Buckling, Eigen };

// The eigen solution's outcomes beside its failures (SubspaceFailure numbers its failures).
enum class EigenNote { NoConvergence = 100 };

// The figures a text may name; each row says which it reads.
struct SolverFacts {
    int a = 0;
    int b = 0;
    int c = 0;
    double x = 0.0;
};

struct SolverMessageRow {
    SolverKind solver;
    int outcome;   // the solver's outcome code (BucklingNote, SubspaceFailure or EigenNote)
    int type;      // MSG_ERROR or MSG_WARNING
    int stringId;  // the message number whose text goes first, 0 for none
    std::string (*text)(const SolverFacts&);
};

// The row of an outcome; null for an outcome without a message (SubspaceFailure::None).
const SolverMessageRow* FindSolverMessage(SolverKind solver, int outcome);

// The whole text of an outcome: the message number's text and line end, then the row's text.
// Empty for an outcome without a row.
std::string SolverMessageText(SolverKind solver, int outcome, const SolverFacts& facts);
