// Conditional (IF/ELSEIF/ELSE/ENDIF) and repeat (DO/ENDDO) blocks.
// The gate in CStructureCmd::Command decides which lines reach these handlers; the invariants of
// the block state are listed at the top of command/StructureCmd.cpp.
//
// A DO whose loop could never end (a step of 0, a negative step that cannot pass the end value, a
// step too small to change the loop value) is refused at its DO line: error 3501 or 3500, -2, and
// nothing is recorded, so its lines run once as ordinary lines up to the ENDDO, which gives 3516.
// An IF or ELSEIF whose operator is none of 1..6 is refused (3006, -2); its block stays open but
// runs no further branch, so the block lines still pair up.
#include "command/StructureCmd.h"

#include "platform/Format.h"

#include <cmath>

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

int CStructureCmd::If(std::string& rest, int showBoxes) {
    double v[20] = {0.0};
    v[0] = 0.0; v[1] = 1.0; v[2] = 0.0;
    std::string name;
    const int r = CommandValues(rest, v, 3, name, showBoxes);
    if (r < 0) return r;
    if (m_ifTop >= kMaxIfLevels - 1) return -2;
    bool valid = false;
    const bool holds = Condition(v[0], static_cast<int>(v[1]), v[2], valid);
    ++m_ifTop;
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
    double v[20] = {0.0};
    v[0] = 0.0; v[1] = 1.0; v[2] = 0.0;
    std::string name;
    const int r = CommandValues(rest, v, 3, name, showBoxes);
    if (r < 0) return r;
    if (m_ifTop < 0 || m_ifState[m_ifTop] == -1) return -2;
    int& state = m_ifState[m_ifTop];
    if (state == 1) { state = 2; return 0; }
    if (state == 2) return 0;
    bool valid = false;
    const bool holds = Condition(v[0], static_cast<int>(v[1]), v[2], valid);
    if (!valid) {
        state = 2;  // no later branch of the block runs
        const std::string op = vx::Format("%g", v[1]);
        Message(3006, showBoxes, 0, 0.0, &op);
        return -2;
    }
    if (holds) state = 1;
    return 0;
}

int CStructureCmd::Else(std::string& /*rest*/, int /*showBoxes*/) {
    if (m_ifTop < 0 || m_ifState[m_ifTop] == -1) return -2;
    int& state = m_ifState[m_ifTop];
    state = (state == 0) ? 1 : 0;
    return 0;
}

int CStructureCmd::Endif(std::string& /*rest*/, int /*showBoxes*/) {
    if (m_ifTop < 0 || m_ifState[m_ifTop] == -1) return -2;
    m_ifState[m_ifTop] = -1;
    --m_ifTop;
    return 0;
}

int CStructureCmd::Do(std::string& rest, int showBoxes) {
    size_t b = 0;
    while (b < rest.size() && (rest[b] == ' ' || rest[b] == '\t')) ++b;
    size_t e = b;
    while (e < rest.size() && rest[e] != ' ' && rest[e] != ',' && rest[e] != '\t' && rest[e] != '\r' &&
           rest[e] != '\n')
        ++e;
    std::string name = rest.substr(b, e - b);
    // The separator after the name is dropped; a line end stays for the value parser.
    std::string values = rest.substr((e < rest.size() && rest[e] != '\r' && rest[e] != '\n') ? e + 1 : e);

    double v[20] = {0.0};
    v[0] = 0.0; v[1] = 1.0; v[2] = 1.0;
    std::string text;
    const int r = CommandValues(values, v, 3, text, showBoxes);
    if (r < 0) return r;
    const double from = v[0], to = v[1], step = v[2];

    // A loop that cannot end is refused here, before anything is recorded.
    if (step == 0.0) {
        Message(3501, showBoxes, 0, 0.0, nullptr);
        return -2;
    }
    if (step < 0.0 && from <= to) {
        Message(3500, showBoxes, 0, 0.0, nullptr);
        return -2;
    }
    const double largest = std::fmax(std::fabs(from), std::fabs(to));
    if (largest + std::fabs(step) == largest) {  // adding the step would not change the value
        Message(3501, showBoxes, 0, 0.0, nullptr);
        return -2;
    }
    if (m_doRunning >= kMaxDoNesting) return -2;

    m_doDepth = 0;
    m_doFrom = from;
    m_doTo = to;
    m_doStep = step;
    m_doCurrent = from;
    m_doVariable = name;
    m_doBody.clear();
    AddTempAlias(from, name);
    return 0;
}

int CStructureCmd::Enddo(std::string& /*rest*/, int showBoxes) {
    const std::string body = m_doBody;
    const std::string name = m_doVariable;
    const double to = m_doTo, step = m_doStep;
    double current = m_doCurrent;

    m_doFrom = m_doTo = m_doStep = m_doCurrent = -1.0;
    m_doBody.clear();
    m_doVariable.clear();
    m_doDepth = -1;

    ++m_doRunning;
    while (current <= to) {
        AddTempAlias(current, name);
        // Results of the body's lines are not passed on; a STOP ends this pass only.
        CommandConvert(&body, nullptr, showBoxes);
        current += step;
    }
    --m_doRunning;
    return 0;
}
