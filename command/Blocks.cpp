// Conditional (IF/ELSEIF/ELSE/ENDIF) and repeat (DO/ENDDO) blocks.
// The gate in CStructureCmd::Command decides which lines reach these handlers; the invariants of
// the block state are listed at the top of command/StructureCmd.cpp.
//
// A refused IF or DO shows its message and skips its whole block up to its own ENDIF or ENDDO:
//  - an IF whose values cannot be read, whose operator is none of 1..6 (3006), or that would open
//    more than kMaxIfLevels levels (3375) opens a level in state 2, so no branch of it runs and its
//    ENDIF closes only itself; an ELSEIF refused the same way ends its block's branches;
//  - a DO whose values cannot be read, whose loop could never end (a step of 0, a negative step
//    that cannot pass the end value, a step too small to change the loop value: 3501 or 3500),
//    that would run more than kMaxDoPasses passes (3374) or that would run inside kMaxDoNesting
//    running loops (3376) records its body as any DO does, and its ENDDO drops it unrun.
// All loops of one outermost DO together replay at most m_doLineBudget (kMaxDoTotalLines) body lines (each pass
// counts its body's lines); the pass that would exceed it gives 3381 and ends every loop of that DO.
// A loop variable is a temporary alias: a user alias of the same name wins over it, so the body
// reads the user alias; the DO line says so with note 1104 and the loop still runs. A reserved alias
// cannot be a loop variable: such a DO is refused (2004).
#include "command/StructureCmd.h"

#include "command/CompiledLine.h"
#include "platform/Format.h"
#include "platform/NumberRange.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <string_view>
#include <vector>

bool CStructureCmd::Condition(double a, int op, double b, bool& valid) {
    valid = true;
    switch (op) {
    case 1: return a == b;
    case 2: return a < b;
    case 3: return a > b;
    case 4: return a <= b;
    case 5: return a >= b;
    case 6: return a != b;
    default: valid = false; return false;
    }
}

namespace {

// The operator value of IF and ELSEIF as a whole number; 0 (no operator) when it is not one.
int OperatorOf(double v) { return vx::num::FitsWhole(v) ? static_cast<int>(v) : 0; }

}  // namespace

// The values of an IF or ELSEIF line, the defaults where none is given. In a stored text the
// values not given are NaN in `given` (StoredConditionWhole); elsewhere `given` is `v`.
int CStructureCmd::ConditionValues(std::string& rest, double* v, double* given, int showBoxes) {
    const double defaults[3] = {0.0, 1.0, 0.0};
    for (int i = 0; i < 3; ++i) v[i] = m_storedText ? std::nan("") : defaults[i];
    std::string name;
    const int r = CommandValues(rest, v, 3, name, showBoxes);
    for (int i = 0; i < 3; ++i) {
        given[i] = v[i];
        if (std::isnan(v[i])) v[i] = defaults[i];
    }
    return r;
}

int CStructureCmd::If(std::string& rest, int showBoxes) {
    double v[20] = {0.0}, given[3];
    const int r = ConditionValues(rest, v, given, showBoxes);
    if (m_ifTop >= kMaxIfLevels - 1) {
        // The extra level holds the refused block; its inner IFs are counted by the gate.
        ++m_ifTop;
        m_ifState[m_ifTop] = 2;
        if (r < 0) return r;
        Message(3375, showBoxes, kMaxIfLevels, 0.0, nullptr);
        return -2;
    }
    ++m_ifTop;
    if (m_storedText) {
        // Where the level opened, for the text's end to name it (StoredText.cpp, rule 4).
        m_storedText->levels.resize(static_cast<size_t>(m_ifTop) + 1);
        m_storedText->levels.back() = {m_storedText->line, m_currentLine};
    }
    if (r < 0) {
        m_ifState[m_ifTop] = 2;  // values that cannot be read run no branch
        return r;
    }
    if (!StoredConditionWhole(given, showBoxes)) {
        m_ifState[m_ifTop] = 2;
        return -1;
    }
    bool valid = false;
    const bool holds = Condition(v[0], OperatorOf(v[1]), v[2], valid);
    if (!valid) {
        // An operator outside 1..6 is refused, but the block still opens, skipped to its ENDIF, so
        // that its lines do not run and its ENDIF does not close the enclosing block.
        m_ifState[m_ifTop] = 2;
        const std::string op = vx::Format("%g", v[1]);
        Message(3006, showBoxes, 0, 0.0, &op);
        return -2;
    }
    m_ifState[m_ifTop] = holds ? 1 : 0;
    return 0;
}

int CStructureCmd::Elseif(std::string& rest, int showBoxes) {
    double v[20] = {0.0}, given[3];
    const int r = ConditionValues(rest, v, given, showBoxes);
    if (m_ifTop < 0 || m_ifState[m_ifTop] == -1) {
        if (m_storedText) return RefuseStoredBlockLine(showBoxes);
        return r < 0 ? r : -2;
    }
    int& state = m_ifState[m_ifTop];
    if (r < 0) {
        state = 2;  // no later branch of the block runs
        return r;
    }
    if (!StoredConditionWhole(given, showBoxes)) {
        state = 2;
        return -1;
    }
    if (state == 1) { state = 2; return 0; }
    if (state == 2) return 0;
    bool valid = false;
    const bool holds = Condition(v[0], OperatorOf(v[1]), v[2], valid);
    if (!valid) {
        state = 2;  // no later branch of the block runs
        const std::string op = vx::Format("%g", v[1]);
        Message(3006, showBoxes, 0, 0.0, &op);
        return -2;
    }
    if (holds) state = 1;
    return 0;
}

int CStructureCmd::Else(std::string& /*rest*/, int showBoxes) {
    if (m_ifTop < 0 || m_ifState[m_ifTop] == -1) return m_storedText ? RefuseStoredBlockLine(showBoxes) : -2;
    int& state = m_ifState[m_ifTop];
    state = (state == 0) ? 1 : 0;
    return 0;
}

int CStructureCmd::Endif(std::string& /*rest*/, int showBoxes) {
    if (m_ifTop < 0 || m_ifState[m_ifTop] == -1) return m_storedText ? RefuseStoredBlockLine(showBoxes) : -2;
    m_ifState[m_ifTop] = -1;
    --m_ifTop;
    return 0;
}

int CStructureCmd::Do(std::string& rest, int showBoxes) {
    // Where the recording starts, for the text's end to name it (StoredText.cpp, rule 4).
    if (m_storedText) m_storedText->loop = {m_storedText->line, m_currentLine};
    size_t b = 0;
    while (b < rest.size() && (rest[b] == ' ' || rest[b] == '\t')) ++b;
    size_t e = b;
    while (e < rest.size() && rest[e] != ' ' && rest[e] != ',' && rest[e] != '\t' && rest[e] != '\r' &&
           rest[e] != '\n')
        ++e;
    std::string name = rest.substr(b, e - b);
    // The separator after the name is dropped; a line end stays for the value parser.
    std::string values = rest.substr((e < rest.size() && rest[e] != '\r' && rest[e] != '\n') ? e + 1 : e);

    // Every refusal below records the body all the same, to be dropped at its ENDDO.
    auto refuse = [this](int result) {
        m_doDepth = 0;
        m_doDiscard = true;
        m_doBody.clear();
        m_doVariable.clear();
        return result;
    };

    double v[20] = {0.0};
    v[0] = 0.0; v[1] = 1.0; v[2] = 1.0;
    std::string text;
    const int r = CommandValues(values, v, 3, text, showBoxes);
    if (r < 0) return refuse(r);
    const double from = v[0], to = v[1], step = v[2];

    // A loop that cannot end is refused here, before anything runs.
    if (step == 0.0) {
        Message(3501, showBoxes, 0, 0.0, nullptr);
        return refuse(-2);
    }
    if (step < 0.0 && from <= to) {
        Message(3500, showBoxes, 0, 0.0, nullptr);
        return refuse(-2);
    }
    const double largest = std::fmax(std::fabs(from), std::fabs(to));
    if (largest + std::fabs(step) == largest) {  // adding the step would not change the value
        Message(3501, showBoxes, 0, 0.0, nullptr);
        return refuse(-2);
    }
    if (step > 0.0 && from <= to && (to - from) / step >= static_cast<double>(kMaxDoPasses)) {
        Message(3374, showBoxes, static_cast<int>(kMaxDoPasses), 0.0, nullptr);
        return refuse(-2);
    }
    if (IsReservedAlias(name)) {
        Message(2004, showBoxes, 0, 0.0, &name);
        return refuse(-2);
    }
    if (m_doRunning >= kMaxDoNesting) {
        Message(3376, showBoxes, kMaxDoNesting, 0.0, nullptr);
        return refuse(-2);
    }

    std::string upper = name;
    for (char& c : upper) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    if (m_userAlias.count(upper)) Message(1104, showBoxes, 0, 0.0, &name);

    m_doDepth = 0;
    m_doDiscard = false;
    m_doFrom = from;
    m_doTo = to;
    m_doStep = step;
    m_doCurrent = from;
    m_doVariable = name;
    m_doBody.clear();
    AddTempAlias(from, name);
    return 0;
}

namespace {

// A recorded loop body cut into its lines once, each with its line end, as a command text is cut
// (at every "\n"; the recording ends every line with one), for every pass to replay.
std::vector<std::string_view> BodyLines(const std::string& body) {
    std::vector<std::string_view> lines;
    size_t from = 0;
    for (size_t lf = body.find('\n'); lf != std::string::npos; lf = body.find('\n', from)) {
        lines.emplace_back(body.data() + from, lf + 1 - from);
        from = lf + 1;
    }
    if (from < body.size()) lines.emplace_back(body.data() + from, body.size() - from);
    return lines;
}

}  // namespace

// Runs the body's compiled lines once, as recorded; a STOP ends the pass. An empty body runs one
// empty line, as an empty text does.
void CStructureCmd::ReplayBody(std::vector<CompiledLine>& lines, int showBoxes) {
    if (lines.empty()) {
        std::string line;
        Command(line, nullptr, showBoxes, 0);
        return;
    }
    for (CompiledLine& line : lines)
        if (RunCompiledLine(line, showBoxes) == -3) return;
}

// AddTempAlias of the loop variable, written where it is kept while the alias generation lasts.
void CStructureCmd::SetLoopVariable(double value, const std::string& name, LoopVariable& at) {
    if (at.value && at.generation == m_aliasGeneration) {
        *at.value = value;
        return;
    }
    AddTempAlias(value, name);
    at.value = TempAliasValue(name);
    at.generation = m_aliasGeneration;
}

int CStructureCmd::Enddo(std::string& /*rest*/, int showBoxes) {
    const std::string body = std::move(m_doBody);
    const std::string name = m_doVariable;
    const double to = m_doTo, step = m_doStep;
    double current = m_doCurrent;
    const bool discard = m_doDiscard;

    m_doFrom = m_doTo = m_doStep = m_doCurrent = -1.0;
    m_doBody.clear();
    m_doVariable.clear();
    m_doDepth = -1;
    m_doDiscard = false;
    if (discard) return 0;  // the body of a refused DO

    // Every recorded line ends in a line end; an empty body still costs its pass one line.
    std::vector<CompiledLine> lines;
    for (const std::string_view line : BodyLines(body)) lines.push_back(CompileLine(std::string(line)));
    const long long bodyLines = std::max<long long>(1, std::count(body.begin(), body.end(), '\n'));
    if (m_doRunning == 0) m_doLinesLeft = m_doLineBudget;
    // The body's lines report to no caller; this line's own messages still reach its caller.
    {
        CLineStateGuard keep(*this);
        ++m_doRunning;
        LoopVariable variable;
        while (current <= to && m_doLinesLeft >= 0) {
            if (bodyLines > m_doLinesLeft) {
                m_doLinesLeft = -1;  // spent: ends the loops around this one too
                break;
            }
            m_doLinesLeft -= bodyLines;
            SetLoopVariable(current, name, variable);
            // Results of the body's lines are not passed on; a STOP ends this pass only.
            ReplayBody(lines, showBoxes);
            current += step;
        }
        --m_doRunning;
    }
    if (m_doRunning == 0 && m_doLinesLeft < 0) {  // the outermost loop's line reports it
        Message(3381, showBoxes, static_cast<int>(m_doLineBudget), 0.0, nullptr);
        return -2;
    }
    return 0;
}
