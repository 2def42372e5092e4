// Compiled loop bodies: each line of a DO body read once when its ENDDO starts the loop, and run
// on every pass as Command would run its text, with the same results, messages and state.
//
// Invariants:
//  1. A compiled line holds only what its text alone decides (CompileLine): the number the block
//     gate sees, whether it defines an alias, its keyword, command row and rest. A line whose
//     reading depends on more (a continued line, one over the length bound, a definition that is
//     refused for its name) keeps no compiled form and runs through Command.
//  2. RunCompiledLine takes the steps of Command in Command's order: the block gate, the line
//     state, the definition or the keyword's handler. It runs compiled only when no continued
//     line is pending, as Command would take such a line into the pending one.
//  3. A compiled value is used only in the alias generation it was read in: a name new to an alias
//     table, or an emptied table, sends it back to its text (ReadCompiled), so a name that was
//     unknown, or found in another table, is read as the text would read it now.
//  4. The values of a keyword line are compiled the first time its handler reads them, and only
//     when that reading said nothing (CommandValues); the line's handler finds them through
//     m_lineValues while it runs, and a line run from its text inside it does not.
#include "command/CompiledLine.h"

#include "command/CommandTable.h"
#include "command/StructureCmd.h"
#include "platform/Trim.h"

CompiledLine CStructureCmd::CompileLine(const std::string& text) const {
    CompiledLine c;
    c.text = text;
    // A line that ends in a bare LF reads like one that ends in CR LF (as Command reads it).
    if (!c.text.empty() && c.text.back() == '\n' && (c.text.size() < 2 || c.text[c.text.size() - 2] != '\r')) {
        c.text.pop_back();
        c.text += "\r\n";
    }
    c.gateNumber = GetCommandType(c.text);
    c.compiled = c.text.find('&') == std::string::npos && c.text.size() <= kMaxLineLength;
    if (!c.compiled) return c;
    c.full = c.text;
    if (c.full.find('\r') == std::string::npos) c.full += '\r';
    if (c.full.find('\n') == std::string::npos) c.full += '\n';
    c.def = IsDefCommand(c.full) != 0;
    if (c.def) {
        c.plainDef = SplitDefLine(c.full, c.defName, c.defExpr.text) && !IsReservedAlias(c.defName);
        return c;
    }
    c.rest = c.full;
    c.number = CommandType(c.rest, c.keyword);
    c.row = FindCommandRow(c.number);
    return c;
}

int CStructureCmd::RunCompiledLine(CompiledLine& c, int showBoxes) {
    if (!c.compiled || !m_structure || !m_pending.empty()) {
        std::string line = c.text;
        return Command(line, nullptr, showBoxes, 0);
    }
    int taken = 0;
    if (GateBlockLine(c.text, c.gateNumber, nullptr, showBoxes, &taken)) return taken;
    m_messages = nullptr;
    m_currentLine = c.text;
    if (c.def) {
        if (c.plainDef) return RunCompiledDef(c, showBoxes);
        std::string line = c.full;
        return Def(line, showBoxes);
    }
    if (c.number == CMD_STOP) return m_storedText ? RefuseStoredBlockLine(showBoxes) : -3;
    if (c.number == 0) return 0;
    if (c.row && c.row->handler) {
        struct Values {
            CompiledValues*& at;
            CompiledValues* was;
            ~Values() { at = was; }
        } values{m_lineValues, m_lineValues};
        m_lineValues = &c.values;
        c.restCopy.assign(c.rest);
        return RunCommandLine(*c.row, c.number, c.restCopy, showBoxes);
    }
    if (c.number == CMD_OBSOLETE) {
        Message(2000, showBoxes, 0, 0.0, &c.keyword);
        Message(2001, showBoxes, 0, 0.0, &c.keyword);
        return 0;
    }
    if (c.number == CMD_UNKNOWN) {
        Message(2001, showBoxes, 0, 0.0, &c.keyword);
        return 0;
    }
    return NotAvailable(c.keyword, showBoxes);
}

// Def of a definition whose name is valid and not reserved: the value, then the alias, written
// where it is kept while the generation lasts.
int CStructureCmd::RunCompiledDef(CompiledLine& c, int showBoxes) {
    double value = 0.0;
    if (!ReadCompiled(c.defExpr, value)) {
        std::string shown = vx::TrimWhite(c.defExpr.text);
        Message(3006, showBoxes, 0, 0.0, &shown);
        return -2;
    }
    if (c.defValue && c.defGeneration == m_aliasGeneration) {
        *c.defValue = value;
    } else {
        AddUserAlias(value, c.defName);
        c.defValue = UserAliasValue(c.defName);
        c.defGeneration = m_aliasGeneration;
    }
    AddChange(901, nullptr, 5);
    return 0;
}
