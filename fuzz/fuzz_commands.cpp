// libFuzzer target: runs its input as a command file on a new frame project, as vexa-batch does.
//
// Every input gets a fresh project (program id 2, model number 1, codes 101 and 201 with their
// default contents) whose document lies in a scratch folder made once per process under $TMPDIR
// (default /tmp, fuzz/FuzzScratch.h), so the files beside the document (the error file, OUTPUT
// files) never land in the source tree. Each input runs in that folder, so relative INPUT names
// resolve there too; the working folder comes back after it, as libFuzzer reads the next input
// by the path it was given.
//
// Two oracles:
//  1. Nothing the input does may crash, hang, leak or trip a sanitizer (always).
//  2. Round trip (when the environment sets VEXA_FUZZ_ROUND_TRIP=1): the model the input left is
//     written as command text, read into a second new project, and written again. The two texts
//     must be equal and reading must give no message but the warning of a kept LOAD whose range
//     meets no element (its load case is kept). The writer may name nothing it left out: what
//     command lines made, a line gives back. A finding aborts with both texts on stderr.
//     The same model is also saved as a project document and opened into a third new project:
//     the open must succeed without a word (the document is whole: its end marker, its stamp the
//     same in the model and result files, every block as many lines as the stamp counts) and
//     the opened model must write the same text, but for names longer than the 60 characters a
//     document reads back. A model holding kinds the document cannot hold yet is left out of this
//     part.
#include "command/StructureCmd.h"
#include "fuzz/FuzzScratch.h"
#include "model/Structure.h"
#include "platform/ActiveDocument.h"
#include "platform/Clock.h"
#include "platform/Utf8.h"

#include <unistd.h>

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <string_view>
#include <vector>

namespace {

std::filesystem::path g_scratch;
bool g_roundTrip = false;

void MakeScratch() {
    if (!g_scratch.empty()) return;
    g_scratch = fuzz::Scratch("vexa-fuzz");
    const char* rt = std::getenv("VEXA_FUZZ_ROUND_TRIP");
    g_roundTrip = rt && std::string(rt) == "1";
    // A fixed clock: the written date line must repeat between the two writes.
    vx::SetClock([] { return vx::LocalTime{2026, 12, 14, 9, 5, 3}; });
}

// The input's run in the scratch folder, and the folder it was started in back after it.
class InScratch {
public:
    InScratch() : m_was(std::filesystem::current_path(m_ec)) { std::filesystem::current_path(g_scratch, m_ec); }
    ~InScratch() {
        if (!m_was.empty()) std::filesystem::current_path(m_was, m_ec);
    }
    InScratch(const InScratch&) = delete;
    InScratch& operator=(const InScratch&) = delete;

private:
    std::error_code m_ec;
    std::filesystem::path m_was;
};

// A new project as vexa-batch makes it; false when it has no interpreter.
bool Prepare(CStructure& structure) {
    structure.SetNo(1);
    structure.SetAppVersion("VexaFrame 6");
    structure.SetConcrCode(101);
    structure.SetSteelCode(201);
    structure.CreateDefaultContents(2, 0);
    CStructureCmd* cmd = structure.GetStructureCmd();
    if (!cmd) return false;
    cmd->SetLanguage(2);
    cmd->SetDoLineBudget(2000);  // a million replayed lines per input would stall the fuzzer
    structure.OpenErrFile(1);
    return true;
}

[[noreturn]] void RoundTripFinding(const char* what, const std::string& first, const std::string& second) {
    std::fprintf(stderr, "round-trip finding: %s\n--- written ---\n%s\n--- second ---\n%s\n", what, first.c_str(),
                 second.c_str());
    std::abort();
}

// The text with every number (a run of digits) replaced by one '#': the writer may split a kept
// object's numbers over other lines than its input did, so a warning on reading back can name
// another of them, and a station or interval may have grown since the input's run warned.
std::string WithoutDigits(const std::string& text) {
    std::string out;
    for (char c : text) {
        if (c < '0' || c > '9') out += c;
        else if (out.empty() || out.back() != '#') out += '#';
    }
    return out;
}

// True when every message of the text is the warning of a range that met no object, or a note or
// warning that the input's own run (`firstRun`) gave too, up to the numbers it names: neither
// refuses its line, so an object kept with one (a combination of a load case not defined yet)
// repeats it on reading back.
bool OnlyRangeWarnings(const std::string& messages, const std::string& firstRunText) {
    const std::string firstRun = WithoutDigits(firstRunText);
    size_t at = 0;
    while ((at = messages.find("*** ", at)) != std::string::npos) {
        const bool note = messages.compare(at, 14, "*** Note ***\r\n") == 0;
        const bool warning = messages.compare(at, 17, "*** Warning ***\r\n") == 0;
        const std::string next = warning ? messages.substr(at + 17, 8) : std::string();
        if (note || (warning && next != "No eleme" && next != "No node ")) {
            const size_t body = at + (note ? 14 : 17), end = messages.find("\r\n", body);
            const std::string text = messages.substr(body, end == std::string::npos ? std::string::npos : end - body);
            if (text.empty() || firstRun.find(WithoutDigits(text)) == std::string::npos) return false;
            at = body;
            continue;
        }
        if (!warning) return false;
        at += 17;
    }
    return true;
}

// Whether `opened` is `written` but for names cut as a document keeps them: most kinds' names are
// written whole and read back as their first 60 characters, so a longer name comes back cut. A
// name runs from its line's first double quote to its last, as the document reads it.
bool SameButNamesCut(const std::string& written, const std::string& opened) {
    constexpr size_t kDocumentName = 60;
    size_t w = 0, o = 0;
    while (true) {
        const size_t wEnd = std::min(written.find('\n', w), written.size());
        const size_t oEnd = std::min(opened.find('\n', o), opened.size());
        const std::string_view wLine(written.data() + w, wEnd - w), oLine(opened.data() + o, oEnd - o);
        if (wLine != oLine) {
            const size_t wOpen = wLine.find('"'), wClose = wLine.rfind('"');
            const size_t oOpen = oLine.find('"'), oClose = oLine.rfind('"');
            if (wOpen == wClose || oOpen == oClose || wLine.substr(0, wOpen) != oLine.substr(0, oOpen) ||
                wLine.substr(wClose) != oLine.substr(oClose))
                return false;
            const std::string wName(wLine.substr(wOpen + 1, wClose - wOpen - 1));
            if (oLine.substr(oOpen + 1, oClose - oOpen - 1) != vx::FirstChars(wName, kDocumentName)) return false;
        }
        if (wEnd == written.size() || oEnd == opened.size()) return wEnd == written.size() && oEnd == opened.size();
        w = wEnd + 1, o = oEnd + 1;
    }
}

// The model saved as a document opens whole, silently, as the same model.
void CheckDocumentRoundTrip(CStructure& structure, const std::string& written) {
    if (!structure.DocumentLeftOut().empty()) return;
    const std::filesystem::path doc = g_scratch / "saved.vmd";
    std::string refused;
    if (!structure.SaveToFile(doc.string(), &refused)) {
        // A full disk is no finding; a model whose document would not open again is: the save
        // refuses it, and the user cannot save the work.
        if (refused.find("open again") != std::string::npos)
            RoundTripFinding("the model's document would not open again", written, refused);
        return;
    }
    CStructure opened(2);
    if (!Prepare(opened)) return;
    std::string message;
    if (!opened.ReadFromFile(doc.string(), &message))
        RoundTripFinding("the saved document does not open", written, message);
    if (!message.empty()) RoundTripFinding("the saved document opens with a warning", written, message);
    std::vector<std::string> leftOut;
    const std::string again = opened.GenerateAsciiText(1, 0, &leftOut);
    // The writer's header names the project's document, which the save changed.
    auto body = [](const std::string& text) {
        const size_t start = text.find("\r\n\r\n");
        return start == std::string::npos ? text : text.substr(start);
    };
    if (!SameButNamesCut(body(written), body(again)))
        RoundTripFinding("the saved document opens as another model", written, again);
}

void CheckRoundTrip(CStructure& structure, const std::string& firstRun) {
    std::vector<std::string> leftOut;
    const std::string first = structure.GenerateAsciiText(1, 0, &leftOut);
    // Whatever command lines made, a line gives back: the writer names only objects stored data
    // alone can hold, so a name here is an input the commands should have refused.
    if (!leftOut.empty()) {
        std::string names;
        for (const std::string& w : leftOut) names += (names.empty() ? "" : ", ") + w;
        RoundTripFinding("the writer leaves out what command lines made", names, first);
    }
    const std::filesystem::path written = g_scratch / "written.inp";
    {
        std::ofstream out(written, std::ios::binary | std::ios::trunc);
        out << first;
    }
    CStructure again(2);
    if (!Prepare(again)) return;
    std::string messages;
    again.ReadCommandFile(written.string(), &messages, 0);
    // A kept LOAD whose range met no element repeats its warning on reading back, a kept object
    // the notes its input gave; nothing else may be said.
    if (!messages.empty() && !OnlyRangeWarnings(messages, firstRun))
        RoundTripFinding("reading the written model gave messages", first, messages);
    leftOut.clear();
    const std::string second = again.GenerateAsciiText(1, 0, &leftOut);
    if (second != first) RoundTripFinding("the model read back writes another text", first, second);
    CheckDocumentRoundTrip(structure, first);
}

}  // namespace

extern "C" const char* __lsan_default_suppressions() { return "leak:libfontconfig.so\n"; }

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    MakeScratch();
    const InScratch inScratch;
    const std::filesystem::path input = g_scratch / "input.inp";
    {
        std::ofstream out(input, std::ios::binary | std::ios::trunc);
        out.write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
    }
    vx::CPlainDocument document((g_scratch / "input.vmd").string());
    vx::SetActiveDocument(&document);
    {
        CStructure structure(2);
        if (Prepare(structure)) {
            // Every message of the run, as vexa-batch hears them: the lines a DO replays report to
            // no caller's text, but a kept object's warning among them repeats on reading back.
            std::string heard;
            structure.GetStructureCmd()->SetMessageWatcher(
                [&heard](int, const std::string& text) { heard += text; });
            structure.ReadCommandFile(input.string(), nullptr, 0);
            structure.GetStructureCmd()->SetMessageWatcher({});
            if (g_roundTrip) CheckRoundTrip(structure, heard);
        }
    }
    vx::SetActiveDocument(nullptr);
    return 0;
}
