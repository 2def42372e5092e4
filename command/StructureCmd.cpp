// The line pipeline of the command interpreter.
//
// Invariants of the block state (checked by command/tests/BlockTest.cpp):
//  1. m_ifTop is -1 or the index of the innermost open IF block; every m_ifState entry above it is
//     -1. Only If opens a level, only Endif closes one (If/Endif).
//  2. At most one branch of a block has state 1; once a branch has run the block stays 2 (or 0
//     after ELSE) until its ENDIF (Elseif/Else).
//  3. While the innermost state is not 1, every line but ELSEIF/ELSE/ENDIF is skipped; IF and DO
//     lines met there are counted in m_skipIf/m_skipDo, and the ELSEIF/ELSE/ENDIF/ENDDO lines that
//     belong to them are skipped too, so a nested block closes only itself (GateBlockLine).
//  4. m_doDepth is -1 unless a DO body is being recorded; while recording, no line runs: each is
//     appended to m_doBody until the ENDDO that brings the depth back to -1 (GateBlockLine), whose
//     handler takes the body and resets the loop fields before replaying it (Enddo).
//  5. The pending line, the IF states and the DO recording carry over from one text to the next;
//     nothing but the block handlers and the gate changes them. A stored text is the exception:
//     it runs as a closed unit on a block state of its own (command/StoredText.cpp, rule 4).
//  6. When a handler returns, no pointer between records (element to node and key section, load to
//     element, member to element and back) points at an object the line freed
//     (CStructure::RebindIfStale after every handler).
#include "command/StructureCmd.h"
#include "command/CommandTable.h"

#include "model/Structure.h"
#include "platform/MessageBox.h"
#include "platform/Trim.h"

#include <algorithm>
#include <cctype>
#include <new>

CStructureCmd::CStructureCmd(CStructure* structure, int language)
    : m_structure(structure), m_language(language) {
    m_ifState.fill(-1);
    InitAlias();
    InitCommands();
}

CStructureCmd::~CStructureCmd() = default;

int CStructureCmd::CommandConvert(const std::string* text, std::string* messages, int showBoxes, int store) {
    const std::string empty;
    const std::string& t = text ? *text : empty;
    int result = 0;
    size_t pos = 0;
    for (;;) {
        const size_t lf = t.find('\n', pos);
        const bool last = (lf == std::string::npos);
        std::string line = last ? t.substr(pos) : t.substr(pos, lf - pos + 1);
        const int r = Command(line, messages, showBoxes, store);
        if (r < result) result = r;
        if (result == -3) return -3;
        if (last) break;
        pos = lf + 1;
        if (pos >= t.size()) break;  // a text ending in a line end has no further line
    }
    return result;
}

int CStructureCmd::RunRow(const CommandRow& row, std::string& rest, int showBoxes) {
    struct Restore {
        const CommandRow*& at;
        const CommandRow* was;
        ~Restore() { at = was; }
    } restore{m_row, m_row};
    m_row = &row;
    return (this->*row.handler)(rest, showBoxes);
}

bool CStructureCmd::GateBlockLine(const std::string& line, int number0, std::string* messages, int showBoxes,
                                  int* result) {
    *result = 0;
    const bool skipping = m_ifTop >= 0 && m_ifState[m_ifTop] != 1;

    if (m_doDepth == -1 && number0 == CMD_ENDDO) {
        if (skipping && m_skipDo > 0) {  // closes a DO that was skipped with its branch
            --m_skipDo;
            return true;
        }
        m_messages = messages;
        m_currentLine = line;
        if (m_storedText) {  // the DO it would close was opened outside the text
            *result = RefuseStoredBlockLine(showBoxes);
            return true;
        }
        std::string kw = "ENDDO";
        Message(3516, showBoxes, 0, 0.0, &kw);
        *result = -2;
        return true;
    }
    if (m_doDepth >= 0) {
        if (number0 == CMD_DO) ++m_doDepth;
        if (number0 == CMD_ENDDO) --m_doDepth;
        if (m_doDepth > -1) {
            m_doBody += line;
            // Keep each recorded line on a line of its own even when it came without a line end.
            if (line.empty() || line.back() != '\n') m_doBody += "\r\n";
            return true;
        }
    }
    if (skipping) {
        if (number0 == CMD_IF) {
            ++m_skipIf;
            return true;
        }
        if (number0 == CMD_DO) {
            ++m_skipDo;
            return true;
        }
        if (number0 != CMD_ELSEIF && number0 != CMD_ELSE && number0 != CMD_ENDIF) return true;
        if (m_skipIf > 0) {  // belongs to an IF inside the skipped branch
            if (number0 == CMD_ENDIF) --m_skipIf;
            return true;
        }
        m_skipDo = 0;  // the skipped branch ends here; a DO left open in it is forgotten
    }
    return false;
}

bool CStructureCmd::JoinContinuedLine(std::string& line, std::string* messages, int showBoxes, int* result) {
    *result = 0;
    // One line, continued lines included, is bounded: its values are parsed and kept in full.
    if (line.size() + m_pending.size() > kMaxLineLength) {
        m_pending.clear();
        m_messages = messages;
        m_currentLine = line.substr(0, 60);
        Message(3377, showBoxes, static_cast<int>(kMaxLineLength), 0.0, nullptr);
        *result = -2;
        return true;
    }
    // Continuation: a '&' before any comment mark or quote continues the line on the next one.
    const size_t amp = line.find('&');
    if (amp != std::string::npos) {
        const size_t mark = line.find_first_of("%!\"");
        if (mark == std::string::npos || mark > amp) {
            if (m_storedText && m_pending.empty()) m_storedText->pending = {m_storedText->line, line};
            m_pending.append(line, 0, amp);
            return true;
        }
    }
    if (!m_pending.empty()) {
        line.insert(0, m_pending);
        m_pending.clear();
    }
    return false;
}

int CStructureCmd::RunCommandLine(const CommandRow& row, int number, std::string& line, int showBoxes) {
    // A stored text rebuilds the model only (RunStoredText).
    if (m_storedText && row.reach != CommandReach::kModel) return RefuseStoredLine(row, showBoxes);
    int r = 0;
    const int said = m_noteCount + m_errCount;
    try {
        r = RunRow(row, line, showBoxes);
    } catch (const std::bad_alloc&) {
        // The interpreter never throws: a line that needs more memory than there is is refused.
        Message(3379, showBoxes, 0, 0.0, nullptr);
        r = -2;
    }
    // A refusal always says why: a handler that refused without a message of its own gets the
    // general one.
    // (Block lines keep their own rules: an unpaired ENDIF, ELSE or ELSEIF is refused quietly.)
    const bool block = number == CMD_IF || number == CMD_ELSEIF || number == CMD_ELSE || number == CMD_ENDIF ||
                       number == CMD_DO || number == CMD_ENDDO;
    if (r == -2 && !block && m_noteCount + m_errCount == said) Message(3004, showBoxes, 0, 0.0, nullptr);
    // A line may have replaced or deleted objects that others point to: bind again before the
    // next line can follow a pointer (invariant 6). A block line frees nothing itself, and each
    // line it runs (a loop's body) binds after itself.
    if (m_structure && !block) m_structure->RebindIfStale();
    return r;
}

int CStructureCmd::Command(std::string& line, std::string* messages, int showBoxes, int store) {
    // A line that ends in a bare LF reads like one that ends in CR LF.
    if (!line.empty() && line.back() == '\n' && (line.size() < 2 || line[line.size() - 2] != '\r')) {
        line.pop_back();
        line += "\r\n";
    }

    if (!m_structure) {
        m_messages = messages;
        m_currentLine = line;
        Message(3000, showBoxes, 0, 0.0, nullptr);
        return -3;
    }

    // A line run from its text reads its values from its text (a nested line of a compiled one).
    struct Uncompiled {
        CompiledValues*& at;
        CompiledValues* was;
        ~Uncompiled() { at = was; }
    } uncompiled{m_lineValues, m_lineValues};
    m_lineValues = nullptr;

    // Gate: the block keywords act before continuation and before anything else of the line.
    int taken = 0;
    const int gateNumber = LineCommandNumber(line);
    if (GateBlockLine(line, gateNumber, messages, showBoxes, &taken)) return taken;
    // A line that takes no pending text starts with the word the gate read: its number is known.
    const bool joined = !m_pending.empty();
    if (JoinContinuedLine(line, messages, showBoxes, &taken)) return taken;
    m_messages = messages;
    m_currentLine = line;
    if (line.find('\r') == std::string::npos) line += '\r';
    if (line.find('\n') == std::string::npos) line += '\n';

    if (IsDefCommand(line)) {
        if (store == 1 && m_simpleFormat == 0 && m_doDepth == -1) AddAsVFCommand(CMD_DEF, line);
        return Def(line, showBoxes);
    }

    std::string keyword;
    const int number = joined ? CommandType(line, keyword) : (CutKeyword(line, keyword) ? gateNumber : 0);
    if (number == CMD_STOP) return m_storedText ? RefuseStoredBlockLine(showBoxes) : -3;
    if (store == 1 && m_simpleFormat == 0 && m_doDepth == -1) AddAsVFCommand(number, m_currentLine);
    if (number == 0) return 0;
    const CommandRow* row = FindCommandRow(number);
    if (row && row->handler) return RunCommandLine(*row, number, line, showBoxes);
    if (number == CMD_OBSOLETE) {
        Message(2000, showBoxes, 0, 0.0, &keyword);
        Message(2001, showBoxes, 0, 0.0, &keyword);
        return 0;
    }
    if (number == CMD_UNKNOWN) {
        Message(2001, showBoxes, 0, 0.0, &keyword);
        return 0;
    }
    return NotAvailable(keyword, showBoxes);
}

int CStructureCmd::NotAvailable(const std::string& keyword, int showBoxes) {
    Message(3001, showBoxes, 0, 0.0, &keyword);
    return -2;
}

// AddAsVFCommand (filing a line in the stored texts) lives in command/CommandFile.cpp.

int CStructureCmd::IsDefCommand(const std::string& line) const {
    // One pass: a definition has its '=' before any quote, comment mark or line end.
    for (const char c : line) {
        if (c == '=') return 1;
        if (c == '"' || c == '!' || c == '%' || c == '\r' || c == '\n') return 0;
    }
    return 0;
}

bool CStructureCmd::SplitDefLine(const std::string& line, std::string& name, std::string& expr) {
    const size_t eq = line.find('=');
    name = vx::TrimWhite(line.substr(0, eq));
    // The value ends at a comment mark or the line end.
    size_t cut = eq + 1;
    while (cut < line.size() && line[cut] != '!' && line[cut] != '%' && line[cut] != '\r' && line[cut] != '\n') ++cut;
    expr.assign(line, eq + 1, cut - eq - 1);
    // A control character (a NUL above all) would be cut or dropped when the alias is written,
    // so the written model would define another name, or none.
    const bool control = std::any_of(name.begin(), name.end(), [](char c) {
        const auto u = static_cast<unsigned char>(c);
        return u < 0x20 || u == 0x7f;
    });
    return !(name.empty() || control || name.find_first_of(" \t") != std::string::npos);
}

int CStructureCmd::DefValue(const std::string& line, double& value, std::string& name, int showBoxes) {
    std::string expr;
    if (!SplitDefLine(line, name, expr)) {
        Message(2003, showBoxes, 0, 0.0, &name);
        return -1;
    }
    if (!ReadDefValue(expr, value)) {
        std::string shown = vx::TrimWhite(expr);
        Message(3006, showBoxes, 0, 0.0, &shown);
        return -2;
    }
    return 0;
}

int CStructureCmd::Def(std::string& line, int showBoxes) {
    double value = 0.0;
    std::string name;
    const int r = DefValue(line, value, name, showBoxes);
    if (r != 0) return r;
    // Most definitions give a user alias a new value: one look-up of the name says that it is
    // not reserved and where its value is kept.
    std::string key = name;
    for (char& c : key)
        if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
    const auto at = m_aliasPlaces.find(std::string_view(key));
    if (at != m_aliasPlaces.end() && at->second.user && !at->second.reserved) {
        *at->second.user = value;
        AddChange(901, nullptr, 5);
        return 0;
    }
    if (IsReservedAlias(name)) {
        Message(2004, showBoxes, 0, 0.0, &name);
        return -1;
    }
    AddUserAlias(value, name);
    AddChange(901, nullptr, 5);
    return 0;
}

int CStructureCmd::IsHelpCommand(const std::string& line) const {
    const size_t q = line.find('?');
    if (q == std::string::npos) return 0;
    const size_t mark = line.find_first_of("!%\r\n");
    return (mark == std::string::npos || mark > q) ? 1 : 0;
}

int CStructureCmd::Help(int /*n*/) {
    vx::MessageBox("POLY, RFL, PRO, ID, CLOSED, TYPE\r\n      (0)  (0)  (1) (1)     (1)", "",
                   vx::MB_OK);
    return 0;
}
