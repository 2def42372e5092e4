#pragma once
// The compiled form of the lines of a loop body, which the interpreter reads once when the body's
// ENDDO starts it and replays on every pass instead of reading the text again: each line with its
// keyword classified, an alias definition with its name and expression, a keyword line with the
// rest after its keyword, and the values and expressions of both as they were read the first time.
// Owned by the ENDDO that runs the body (command/Blocks.cpp); the interpreter fills the parts that
// are read lazily (command/CompiledLine.cpp). Nothing here changes what a line does or says: a
// compiled part is used only where reading the text again would give the same, else the text is.
#include <string>
#include <unordered_map>
#include <vector>

struct CommandRow;

// One step of an expression read into postfix form: what the expression reader did, in its order.
struct ExprStep {
    enum Op : unsigned char { Push, PushAlias, SetResult, Function, Pow, Mul, Div, Add, Sub, Finite };
    Op op = Push;
    int function = 0;               // Function: the function's number
    double number = 0.0;            // Push
    const double* alias = nullptr;  // PushAlias: where the alias's value is kept
};

// A value text (a number, an alias or an expression) and its steps, read again from the text when
// the alias generation it was read in has passed.
struct CompiledExpr {
    std::string text;
    std::vector<ExprStep> steps;
    unsigned long long generation = 0;
    bool ready = false;
};

// The value texts of alias definitions run from their text, each with its steps, so that a text
// defined again (a line of a file that repeats, a definition in a branch run many times) is not
// read again while its alias generation lasts. Bounded: emptied when it holds kMaxTexts.
struct DefExprCache {
    static constexpr size_t kMaxTexts = 1024;
    std::unordered_map<std::string, CompiledExpr> exprs;
};

// The values of one command line as its first reading found them: the value texts with the index
// each filled, and the name. Used again only for the same rest of line and count, when that first
// reading gave no message.
struct CompiledValues {
    std::string rest;
    int count = 0;
    bool tried = false;
    bool ready = false;
    std::vector<std::pair<int, CompiledExpr>> values;
    std::string text;
};

// One line of a loop body.
struct CompiledLine {
    std::string text;       // as recorded, its line end as a line gets it
    int gateNumber = 0;     // the command number the block gate sees
    bool compiled = false;  // false: the line runs through its text (continued, overlong)
    bool def = false;       // an alias definition
    // An alias definition whose name is valid and not reserved (else it runs through its text).
    bool plainDef = false;
    std::string defName;
    CompiledExpr defExpr;
    double* defValue = nullptr;  // where the alias is kept, valid in the generation defGeneration
    unsigned long long defGeneration = 0;
    // A keyword line.
    std::string full;  // the line with its line end completed
    int number = 0;
    std::string keyword;
    std::string rest;
    const CommandRow* row = nullptr;
    CompiledValues values;
    std::string restCopy;  // the rest handed to the handler, which may change it; kept for its memory
};
