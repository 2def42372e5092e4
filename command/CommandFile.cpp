// Command files and the stored command texts of the model.
//
// Invariants:
//  1. The model's stored-text list holds at most one entry per group code, in ascending code order
//     (CStructure::SetASCIICommand inserts before the first larger code or replaces the equal one;
//     AddASCIICommand appends to an existing entry or stores through SetASCIICommand).
//  2. A line read from a command file (ReadCommandFile or INPUT, store 1) is filed under the group
//     of its command number before it runs, unless the simple-format flag is set or a loop body is
//     being recorded (CStructureCmd::Command calls AddAsVFCommand). Comments, STOP, block lines,
//     unknown and obsolete keywords and commands without a group are not filed.
//  3. The recalculation flags and the simple-format flag are 0 whenever no file is being read by
//     ReadCommandFile; they are set at its start and cleared at its end, on every path that ran
//     lines (ReadCommandFile).
//  4. m_readingFiles lists the files being read, outermost first; a file is entered only when it
//     is not in the list and the list is shorter than kMaxInputDepth, and it leaves the list when
//     its reading ends, however it ends (EnterCommandFile, LeaveCommandFile).
#include <algorithm>
#include <filesystem>
#include <iterator>
#include <vector>

#include "command/CommandFile.h"
#include "command/CommandString.h"
#include "command/StructureCmd.h"
#include "model/Structure.h"
#include "platform/MessageBox.h"
#include "platform/Progress.h"
#include "platform/TextFile.h"

namespace {

struct GroupRow {
    int number;  // command number
    int code;    // group code of the stored text
};

// Commands whose lines are filed when read from a file. Keep in command-number order (GroupOf
// searches in halves; the build checks the order).
constexpr GroupRow kGroupRows[] = {
    {1, 1002},    // ELEMINS, ELEM
    {2, 1001},    // NODE, NODEINS
    {3, 1003},    // BOUNDINS
    {11, 901},    // REFLINE, RFL
    {12, 903},    // RFLHORI
    {13, 904},    // RFLVERT
    {14, 906},    // RFLCOLUM
    {15, 905},    // RFLCOORD
    {16, 902},    // RFLAXIS
    {18, 1105},   // FORCINS, FORCE
    {19, 1106},   // DISPINS, DISPL
    {26, 1101},   // LOADINS, LOAD
    {28, 1004},   // JOINTINS, JOINT
    {30, 1301},   // ORDCOMB
    {31, 1005},   // SECTINS
    {32, 1006},   // ELSPINS
    {33, 1008},   // ELEMMASS, MASS
    {34, 1007},   // DESGINS
    {35, 1009},   // WINDFACT
    {36, 1102},   // TRAFLINE
    {37, 1103},   // TRAFLOAD
    {38, 1104},   // EARTHQUA
    {39, 1104},   // DYNWIND
    {40, 1107},   // CREEPCMB
    {41, 1108},   // CREEPLC
    {42, 1109},   // AXIAL
    {43, 1202},   // MODEL
    {44, 1203},   // MODMODIF
    {45, 1204},   // CALCGRP
    {46, 1205},   // ANALYSIS
    {47, 1302},   // SORTCOMB
    {48, 1303},   // SORTLINE
    {49, 1001},   // RFLNODE
    {50, 1001},   // AXISNODE
    {51, 1001},   // AXIS2NOD
    {52, 1001},   // NODECOORD
    {77, 1700},   // SECTFORCE
    {92, 1201},   // CONSEQ
    {102, 2001},  // alias definitions
    {103, 1801},  // SECTFACE
    {106, 1501},  // BUCKLING
    {108, 1604},  // PANEL
    {109, 1502},  // BUCKLDES
    {110, 1401},  // TENDON
    {111, 1402},  // TENGROUP
    {112, 1403},  // TENGEO
    {113, 1404},  // TENGEON
    {114, 1404},  // TENGEOL
    {115, 1406},  // TENLOSS
    {116, 1405},  // TENSTRESS
    {130, 1601},  // XSECT
    {131, 1606},  // CONN
    {132, 1800},  // MEMBER
    {133, 1206},  // ANSETUP
    {134, 1110},  // TRAFDISP
    {176, 1010},  // TORSIONAD
    {1001, 1603}, // DIM
    {1002, 1602}, // PT
};

static_assert(std::adjacent_find(std::begin(kGroupRows), std::end(kGroupRows),
                                 [](const GroupRow& a, const GroupRow& b) { return a.number >= b.number; }) ==
                  std::end(kGroupRows),
              "kGroupRows must stand in strictly ascending command-number order");

// A search in halves: it runs for every line read, and most lines (comments, aliases' uses in
// expressions, unknown words) are of no group or of one late in the table.
int GroupOf(int number) {
    const GroupRow* row = std::lower_bound(std::begin(kGroupRows), std::end(kGroupRows), number,
                                           [](const GroupRow& r, int n) { return r.number < n; });
    return row != std::end(kGroupRows) && row->number == number ? row->code : 0;
}

}  // namespace

// ---- stored texts of the model ----

namespace {

// Bytes a chunk of appended command text takes before a new one starts: large enough that a
// chunk holds hundreds of lines, small enough that filling one never moves much.
constexpr size_t kChunkBytes = 64 * 1024;

}  // namespace

void CCommandString::Append(const std::string& text) {
    if (text.empty()) return;
    if (m_Chunks.empty() || m_Chunks.back().size() + text.size() > m_Chunks.back().capacity()) {
        m_Chunks.emplace_back();
        m_Chunks.back().reserve(std::max(kChunkBytes, text.size()));
    }
    m_Chunks.back() += text;
}

void CCommandString::Join() const {
    if (m_Chunks.empty()) return;
    size_t size = m_Text.size();
    for (const std::string& c : m_Chunks) size += c.size();
    m_Text.reserve(size);
    for (const std::string& c : m_Chunks) m_Text += c;
    m_Chunks.clear();
}

int CStructure::GetASCIICommand(int code, std::string* out) const {
    ObjList<CCommandString>* list = GetASCIICommandList();
    if (!list || !out) return 0;
    const CCommandString* found = list->FindNo(code);
    *out = found ? found->GetCommandString() : std::string();
    return 1;
}

void CStructure::SetASCIICommand(int code, std::string text) {
    ObjList<CCommandString>* list = GetASCIICommandList();
    if (!list) return;
    if (text.size() < 2 || text.compare(text.size() - 2, 2, "\r\n") != 0) text += "\r\n";
    // Replaces the text of the code's entry (which keeps the file it was read from), else goes
    // before the first larger code, else last.
    if (CCommandString* entry = list->FindNo(code)) {
        entry->SetText(text);
        return;
    }
    list->InsertReplace(std::make_unique<CCommandString>(code, text));
}

int CStructure::GetASCIICommandLength(int code) const {
    std::string text;
    GetASCIICommand(code, &text);
    return static_cast<int>(text.size());
}

int CStructure::AddASCIICommand(int code, const std::string& text) {
    ObjList<CCommandString>* list = GetASCIICommandList();
    if (!list || code < 1) return 0;
    if (CCommandString* entry = list->FindNo(code)) {
        entry->Append(text);
        return 1;
    }
    SetASCIICommand(code, text);
    return 1;
}

int CStructure::ReadCommandFile(std::string file, std::string* messages, int showBoxes) {
    CStructureCmd* cmd = GetStructureCmd();
    if (!cmd) return -3;
    return cmd->ReadCommandFile(file, messages, showBoxes);
}

// ---- filing and reading in the interpreter ----

void CStructureCmd::AddAsVFCommand(int number, const std::string& line) {
    const int code = GroupOf(number);
    if (code == 0 || !m_structure) return;
    m_structure->AddASCIICommand(code, line);
}

namespace {

// The name under which a file counts as "the same file" for the recursion guard.
std::string SameFileKey(const std::string& file) {
    std::error_code ec;
    std::filesystem::path p = std::filesystem::weakly_canonical(std::filesystem::path(file), ec);
    return ec ? file : p.string();
}

}  // namespace

// Reads a command file's lines; false when it cannot be opened (a folder cannot either).
bool ReadCommandFileLines(const std::string& file, std::vector<std::string>& lines) {
    // Only an ordinary file has an end: a device or a pipe (/dev/zero) could be read forever.
    std::error_code ec;
    if (file.empty() || !std::filesystem::is_regular_file(file, ec)) return false;
    try {
        return vx::ReadTextLines(file, lines);
    } catch (const std::bad_alloc&) {
        lines.clear();
        return false;
    }
}

bool OpenCommandFile(const std::string& file, vx::CLineReader& reader) {
    return !file.empty() && reader.Open(file);
}

int CStructureCmd::EnterCommandFile(const std::string& file, int showBoxes) {
    const std::string key = SameFileKey(file);
    for (const ReadingFile& open : m_readingFiles) {
        if (open.key == key) {
            Message(3357, showBoxes, 0, 0.0, &file);
            return -3;
        }
    }
    if (static_cast<int>(m_readingFiles.size()) >= kMaxInputDepth) {
        Message(3358, showBoxes, kMaxInputDepth, 0.0, &file);
        return -3;
    }
    m_readingFiles.push_back({key, file, m_ifTop});
    return 0;
}

bool CStructureCmd::CurrentPosition(std::string& file, int& line) const {
    if (m_readingFiles.empty() || m_readingFiles.back().line <= 0) return false;
    file = m_readingFiles.back().name;
    line = m_readingFiles.back().line;
    return true;
}

void CStructureCmd::LeaveCommandFile(int showBoxes) {
    if (m_readingFiles.empty()) return;
    const ReadingFile file = m_readingFiles.back();
    m_readingFiles.pop_back();
    if (!m_pending.empty()) {
        Message(3372, showBoxes, 0, 0.0, &file.name);
        m_pending.clear();
    }
    if (m_doDepth >= 0) {
        Message(3371, showBoxes, 0, 0.0, &file.name);
        m_doFrom = m_doTo = m_doStep = m_doCurrent = -1.0;
        m_doBody.clear();
        m_doVariable.clear();
        m_doDepth = -1;
        m_doDiscard = false;
    }
    if (m_ifTop > file.ifTop) {
        Message(3370, showBoxes, 0, 0.0, &file.name);
        while (m_ifTop > file.ifTop) m_ifState[m_ifTop--] = -1;
        m_skipIf = 0;
        m_skipDo = 0;
    }
}

void RecalcAfterInput(CStructure& structure) {
    structure.ReCalcAllRoadProfiles();
    structure.ReCalcAllKeySections(0);
    structure.ReCalcAllNodesOnRefLines(-1);
    structure.ReCalcAllModelDependencies();
    structure.RecalcConnectedCharts(0, nullptr);
    structure.UpdatePointers();
}

int CStructureCmd::ReadCommandFile(const std::string& file, std::string* messages, int showBoxes) {
    if (file.empty()) return -1;
    if (!m_structure) {
        vx::MessageBox("Mangler minnemodell (structure)", "", vx::MB_OK | vx::MB_ICONERROR);
        return -3;
    }
    vx::CLineReader reader;
    if (!OpenCommandFile(file, reader)) {
        vx::MessageBox(GetString(1530) + " \"" + file + "\"!", "", vx::MB_OK | vx::MB_ICONERROR);
        return -3;
    }
    int appId = m_structure->ActiveApp();
    int refreshed = 0;
    if (!m_structure->CanChangesBePerformed(1, 0, appId, refreshed)) return -3;

    m_messages = messages;
    if (EnterCommandFile(file, showBoxes) != 0) return -3;

    for (int i = 0; i < 5; ++i) m_recalc[i] = 1;
    int result = 0;
    {
        vx::CWaitCursor wait;
        // One line buffer for the whole file: a line costs no allocation once the longest is seen.
        std::string line;
        // A line beyond the bound is refused whole (3377): its first bytes are enough to say so.
        for (int n = 1; reader.Next(line, kMaxLineLength + 1); ++n) {
            line += "\r\n";
            m_readingFiles.back().line = n;
            if (Command(line, messages, showBoxes, 1) == -3) {
                result = -3;
                break;
            }
        }
        LeaveCommandFile(showBoxes);
        // Counts start again for the next file; a stopped file keeps them for its caller to see.
        if (result == 0) ResetErrCount();

        RecalcAfterInput(*m_structure);
    }
    for (int i = 0; i < 5; ++i) m_recalc[i] = 0;
    m_simpleFormat = 0;
    return result;
}
