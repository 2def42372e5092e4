// The command-text writer: the whole project model back to command text that rebuilds it.
//
// Every section is generated from the model as it stands, never copied from stored command texts:
// a stored text still holds objects that DELETE removed, lacks what DO loops made and replays an
// alias with its last value. Each section writes one line per object in the value layout of the
// command that makes it, so that the file reads back through the interpreter into a fresh project
// as the same model.
//
// Invariants:
// 1. The writer only reads the model; it changes nothing and makes no change record.
// 2. Every line reads back to the stored value: where a section's fixed format would change a
//    value (Num), the shortest text that reads back to the same double is written instead.
// 3. Nothing is dropped silently: a section whose objects cannot be written yet names itself in
//    the writer's result (-1 and a message, CStructure::GenerateAsciiFile), and the file is still
//    written with everything else.
// 4. The file is written to a temporary file beside the target (a stale one is removed first),
//    flushed to disk and renamed over it
//    (GenerateAsciiFile), so a failed write leaves an older file whole.
#include <filesystem>
#include <string>
#include <system_error>
#include <vector>

#include "command/AsciiWriter.h"
#include "command/CommandTable.h"
#include "model/Structure.h"
#include "model/Utility.h"
#include "persistence/StructureBase.h"
#include "platform/Format.h"
#include "platform/TextFile.h"

namespace ascii {

// A name as a quoted value: a quote is doubled (the value parser reads "" inside a quoted name as
// one quote) and a line break, which would end the line, becomes a blank.
std::string Quote(const std::string& name) {
    std::string out = "\"";
    for (char c : name) {
        if (c == '"') out += "\"\"";
        else if (c == '\r' || c == '\n') out += ' ';
        else out += c;
    }
    out += '"';
    return out;
}

const char* ConcrCodeWord(int code) {
    switch (code) {
    case 101: return "NS3473_5";
    case 102: return "NS3473_4";
    case 103: return "BBK94";
    case 104: return "BS5400";
    case 105: return "NS_EN_1992";
    default: return nullptr;  // written as its number
    }
}

const char* LimitStateWord(int ls) {
    switch (ls) {
    case 1: return "ULS";
    case 2: return "PLS";
    case 3: return "SLS";
    case 4: return "FLS";
    default: return nullptr;
    }
}

std::string WordOrNumber(const char* word, int value) { return word ? std::string(word) : vx::Format("%d", value); }

// Appends the section (header, legend, lines) to `out`: 1 when it holds a line, else 0.
int RunSection(CStructure& s, const CommandRow& row, std::string& out, int header, std::vector<std::string>* leftOut,
               TrialProjects* trial = nullptr) {
    Writer w{s, out, false, {}};
    w.trial = trial;
    if (header != 0 && row.header != 0) {
        out += CStructure::GetString(row.header);
        out += "\r\n";
        if (row.legend != 0) out += CStructure::GetString(row.legend);
    }
    row.writer(w);
    if (leftOut)
        for (std::string& k : w.leftOut) leftOut->push_back(std::move(k));
    return w.wrote ? 1 : 0;
}

}  // namespace ascii

int CStructure::GenerateAscii(int command, std::string& out, int header, int /*sectionMode*/, int /*unused*/) {
    out.clear();
    const CommandRow* row = FindCommandRow(command);
    return row && row->writer ? ascii::RunSection(*this, *row, out, header, nullptr) : 0;
}

std::string CStructure::GenerateAsciiText(int header, int keepEmpty, std::vector<std::string>* leftOut) {
    const std::string rule = GetString(900);
    std::string text = rule + "\r\n";
    text += GetString(901) + GetName() + "\r\n";
    // Without a model-database binding the line ends after its colon.
    text += GetString(902) + DatabaseNameOf(*this) + "\r\n";
    text += GetString(903) + GetDateString() + " - " + GetTimeString() + "\r\n";
    text += rule + "\r\n";
    // Each section goes straight into the text, after its two empty lines; a section without
    // lines is cut off again unless empty sections are kept.
    ascii::TrialProjects trial;
    for (const CommandRow& row : CommandRows()) {
        if (!row.writer) continue;
        const size_t start = text.size();
        text += "\r\n\r\n";
        if (!ascii::RunSection(*this, row, text, header, leftOut, &trial) && !keepEmpty) text.resize(start);
    }
    text += "\r\n\r\n" + GetString(909) + "\r\n";
    return text;
}

int CStructure::GenerateAsciiFile(const std::string& path, int header, int keepEmpty, std::string* message) {
    namespace fs = std::filesystem;
    auto fail = [&](const std::string& why) {
        if (message) *message = "Unable to write the command file \"" + path + "\": " + why;
        return -2;
    };
    if (path.empty()) return fail("no file name");
    std::error_code probe;
    if (fs::is_directory(path, probe)) return fail("it is a folder");
    std::vector<std::string> leftOut;
    const std::string text = GenerateAsciiText(header, keepEmpty, &leftOut);

    // A temporary file beside the target, on disk before it is renamed over it.
    std::string why;
    if (!vx::ReplaceTextFile(path, text, false, &why)) return fail(why);
    if (leftOut.empty()) {
        if (message) message->clear();
        return 0;
    }
    if (message) {
        std::string kinds;
        for (const std::string& k : leftOut) kinds += (kinds.empty() ? "" : ", ") + k;
        *message = "The command file \"" + path + "\" lacks the objects of " + kinds +
                   ": writing them is not available yet.";
    }
    return -1;
}
