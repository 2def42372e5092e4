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
// 3. Nothing is dropped silently: a section whose objects no line of the language gives back
//    names them in the writer's result (-1 and a message, CStructure::GenerateAsciiFile), and the
//    file is still written with everything else.
// 4. The file is written to a temporary file beside the target (a stale one is removed first),
//    flushed to disk and renamed over it
//    (GenerateAsciiFile), so a failed write leaves an older file whole.
// 5. The text kept whole (GenerateAsciiText) and the text streamed to a sink (StreamAsciiText) are
//    the same bytes: both are made by WriteText, which only differs in when its text is handed on.
#include <filesystem>
#include <string>
#include <system_error>
#include <vector>

#include "command/AsciiWriter.h"
#include "command/CommandTable.h"
#include "model/Structure.h"
#include "model/Utility.h"
#include "persistence/base/StructureBase.h"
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

void FieldLine::PutQuoted(const std::string& name) {
    m_line.Put('"');
    size_t from = 0;
    for (size_t i = 0; i < name.size(); ++i) {
        const char c = name[i];
        if (c != '"' && c != '\r' && c != '\n') continue;
        m_line.Put(name.data() + from, i - from);
        m_line.Put(c == '"' ? std::string_view("\"\"") : std::string_view(" "));
        from = i + 1;
    }
    m_line.Put(name.data() + from, name.size() - from);
    m_line.Put('"');
}

std::string FieldLine::NumText(double v, int precision, Back back) {
    static const char* const kFormats[] = {"%.0lf", "%.1lf", "%.2lf", "%.3lf", "%.4lf", "%.5lf", "%.6lf"};
    return Num(kFormats[precision], v, back);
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
               TrialProjects* trial = nullptr, TextDrain* drain = nullptr) {
    Writer w{s, out, false, {}};
    w.trial = trial;
    w.drain = drain;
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

// The one core of the whole text: the header, then each section after its two empty lines; a
// section without lines is cut off again unless empty sections are kept. With a drain, the text
// made so far goes to its sink between lines (Writer::Drained) and between sections, so `text`
// holds at most a piece; without one, `text` is the whole text.
void WriteText(CStructure& s, int header, int keepEmpty, std::vector<std::string>* leftOut, std::string& text,
               TextDrain* drain) {
    const std::string rule = CStructure::GetString(900);
    text += rule + "\r\n";
    text += CStructure::GetString(901) + s.GetName() + "\r\n";
    // Without a model-database binding the line ends after its colon.
    text += CStructure::GetString(902) + DatabaseNameOf(s) + "\r\n";
    text += CStructure::GetString(903) + GetDateString() + " - " + GetTimeString() + "\r\n";
    text += rule + "\r\n";
    TrialProjects trial;
    for (const CommandRow& row : CommandRows()) {
        if (!row.writer) continue;
        if (drain && !drain->ok) return;  // the rest could go nowhere
        const size_t start = text.size();
        text += "\r\n\r\n";
        if (!RunSection(s, row, text, header, leftOut, &trial, drain) && !keepEmpty) text.resize(start);
        if (drain && text.size() >= drain->chunk) drain->Take(text);
    }
    text += "\r\n\r\n" + CStructure::GetString(909) + "\r\n";
}

std::string LeftOutText(const std::string& path, const std::vector<std::string>& kinds) {
    std::string list;
    for (const std::string& k : kinds) list += (list.empty() ? "" : ", ") + k;
    return "The command file \"" + path + "\" lacks the objects of " + list +
           ": no line of the language gives them back.";
}

bool StreamAsciiText(CStructure& s, int header, int keepEmpty, std::vector<std::string>* leftOut, CTextSink& sink,
                     size_t chunk) {
    TextDrain drain{sink, chunk};
    std::string text;
    text.reserve(chunk + 4096);
    WriteText(s, header, keepEmpty, leftOut, text, &drain);
    drain.Take(text);
    return drain.ok;
}

}  // namespace ascii

int CStructure::GenerateAscii(int command, std::string& out, int header, int /*sectionMode*/, int /*unused*/) {
    out.clear();
    const CommandRow* row = FindCommandRow(command);
    return row && row->writer ? ascii::RunSection(*this, *row, out, header, nullptr) : 0;
}

std::string CStructure::GenerateAsciiText(int header, int keepEmpty, std::vector<std::string>* leftOut) {
    std::string text;
    ascii::WriteText(*this, header, keepEmpty, leftOut, text, nullptr);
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
    if (message) *message = ascii::LeftOutText(path, leftOut);
    return -1;
}
