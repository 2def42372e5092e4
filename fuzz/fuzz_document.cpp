// libFuzzer target: opens its input as a project document, as the programs open a saved project.
//
// The input is the model file and the result file joined by a line "#VRD" (without it, the whole
// input is the model file and the result file is empty). Both are written to a scratch folder made
// once per process (fuzz/FuzzScratch.h) and opened into a new frame project. Nothing an input
// holds may crash, hang, leak, trip a sanitizer or allocate beyond what the input holds. An input that opens must round
// trip: saved and opened again, the project writes the same two files. And an input that opens
// is whole: a model file that carries a save's stamp ("6 2") opens as the objects it counts, so
// the saved copy counts as many lines in every block the input's stamp counts (a line taken and
// dropped, or a block skipped, would show as a smaller count). The reader's rules for a whole
// document are checked from outside too: an input that opens with a version line of "6 1" or "6 2"
// ends with "#9999" and the count of its lines; a result file whose stamp is not the model file's
// lends the project no result; and the saved model file with any one of its lines dropped (which
// line, the input decides) does not open.
#include "fuzz/FuzzScratch.h"
#include "model/MemResBase.h"
#include "model/Structure.h"
#include "platform/MessageBox.h"
#include "tests/support/DocumentRecount.h"

#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <string>
#include <vector>

namespace {

std::filesystem::path g_scratch;

void MakeScratch() {
    if (!g_scratch.empty()) return;
    g_scratch = fuzz::Scratch("vexa-fuzz-doc");
    vx::SetMessageBoxHandler([](const std::string&, const std::string&, unsigned) { return vx::IDOK; });
}

void Write(const std::filesystem::path& p, const char* data, size_t size) {
    std::ofstream out(p, std::ios::binary | std::ios::trunc);
    out.write(data, static_cast<std::streamsize>(size));
}

// The object lines per tag that a "6 2" file's stamp block counts; empty for an older file.
std::map<int, long long> StampCounts(const std::string& text) {
    std::map<int, long long> counts;
    if (text.rfind("6 2\r\n#9998\r\n", 0) != 0 && text.rfind("6 2\n#9998\n", 0) != 0) return counts;
    size_t pos = text.find('\n', text.find('\n', text.find('\n') + 1) + 1);  // after the stamp line
    while (pos != std::string::npos && pos + 1 < text.size() && text[pos + 1] != '#') {
        const size_t end = text.find('\n', pos + 1);
        int tag = 0;
        long long lines = 0;
        if (std::sscanf(text.c_str() + pos + 1, "%d %lld", &tag, &lines) == 2) counts[tag] = lines;
        pos = end;
    }
    return counts;
}

// The line after the stamp block's tag ("<counter> <time>"); "" for a file without a stamp.
std::string StampLine(const std::string& text) {
    if (text.rfind("6 2\r\n#9998\r\n", 0) != 0 && text.rfind("6 2\n#9998\n", 0) != 0) return "";
    const size_t start = text.find('\n', text.find('\n') + 1) + 1;
    const size_t end = text.find('\n', start);
    std::string line = text.substr(start, end == std::string::npos ? std::string::npos : end - start);
    while (!line.empty() && (line.back() == '\r' || line.back() == ' ' || line.back() == '\t')) line.pop_back();
    return line;
}

std::vector<std::string> LinesOf(const std::string& text) { return vx::test::DocumentLines(text); }

std::string Trimmed(std::string line) {
    while (!line.empty() && (line.back() == '\n' || line.back() == '\r' || line.back() == ' ' || line.back() == '\t'))
        line.pop_back();
    return line;
}

// A file of version "6 1" or "6 2" ends with "#9999" and the count of the lines before it; other
// files carry no end marker.
bool EndsWhole(const std::string& text) {
    const std::vector<std::string> lines = LinesOf(text);
    if (lines.empty()) return false;
    const std::string version = Trimmed(lines[0]);
    if (version != "6 1" && version != "6 2") return true;
    if (lines.size() < 3 || Trimmed(lines[lines.size() - 2]) != "#9999") return false;
    const std::string count = Trimmed(lines.back());
    if (count.empty() || count.size() > 19 || count.find_first_not_of("0123456789") != std::string::npos) return false;
    return std::stoull(count) == lines.size() - 2;
}

std::string Texts(const CStructure& s) {
    std::string model, results;
    s.SaveModelToFile(&model);
    s.SaveResultsToFile(&results);
    return model + "#VRD\n" + results;
}

}  // namespace

extern "C" const char* __lsan_default_suppressions() { return "leak:libfontconfig.so\n"; }

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    MakeScratch();
    const std::string input(reinterpret_cast<const char*>(data), size);
    const std::string marker = "#VRD\n";
    size_t split = input.rfind("\n" + marker);
    split = split == std::string::npos ? input.size() : split + 1;
    const std::string model = input.substr(0, split);
    const std::string results = split < input.size() ? input.substr(split + marker.size()) : std::string();
    Write(g_scratch / "in.vmd", model.data(), model.size());
    Write(g_scratch / "in.vrd", results.data(), results.size());

    CStructure first(2);  // as vexa-batch makes a project: a number and the design codes
    first.SetNo(1);
    first.SetConcrCode(101);
    first.SetSteelCode(201);
    if (!first.ReadFromFile((g_scratch / "in.vmd").string())) return 0;
    if (!EndsWhole(model) || (!results.empty() && !EndsWhole(results))) {
        std::fputs("a document without its end marker opened\n", stderr);
        std::abort();
    }
    if (!first.SaveToFile((g_scratch / "out.vmd").string())) return 0;  // a full disk is no finding
    // After the save: the texts carry the save's stamp, which the second project opens with.
    const std::string once = Texts(first);
    std::string saved;
    first.SaveModelToFile(&saved);
    const std::map<int, long long> counted = StampCounts(model), kept = StampCounts(saved);
    // The blocks of one line per object that every object writes again; blocks of values that
    // are written only when they differ from a default may shrink without harm.
    static const int kObjectBlocks[] = {2011, 2012, 2013, 2014, 2015, 2016, 2017, 2018, 2031, 2032, 2041,
                                        2051, 2101, 2102, 2103, 2104, 2111, 2201, 2202, 2301, 2401};
    for (int tag : kObjectBlocks) {
        const auto in = counted.find(tag), it = kept.find(tag);
        if (in == counted.end() || it == kept.end()) continue;
        const long long lines = in->second;
        if (it->second != lines) {
            std::fprintf(stderr, "block #%04d of %lld lines opened as %lld\n", tag, lines, it->second);
            std::abort();
        }
    }
    // A result file of another save lends the project no result: every block of the saved one
    // is empty.
    const std::string modelStamp = StampLine(model), resultStamp = StampLine(results);
    if (!modelStamp.empty() && !resultStamp.empty() && modelStamp != resultStamp) {
        std::string savedResults;
        first.SaveResultsToFile(&savedResults);
        for (const auto& [tag, lines] : StampCounts(savedResults)) {
            if (lines == 0) continue;
            std::fprintf(stderr, "results of another save opened: block #%04d holds %lld lines\n", tag, lines);
            std::abort();
        }
    }
    // The saved model file with one line dropped, beside its own result file, does not open.
    {
        std::vector<std::string> lines = LinesOf(saved);
        size_t hash = 0;
        for (char c : input) hash = hash * 131 + static_cast<unsigned char>(c);
        const size_t dropped = hash % lines.size();
        lines.erase(lines.begin() + static_cast<long>(dropped));
        std::string cut;
        for (const std::string& l : lines) cut += l;
        Write(g_scratch / "cut.vmd", cut.data(), cut.size());
        std::error_code ec;
        std::filesystem::copy_file(g_scratch / "out.vrd", g_scratch / "cut.vrd",
                                   std::filesystem::copy_options::overwrite_existing, ec);
        CStructure cutOpen(2);
        cutOpen.SetNo(1);
        cutOpen.SetConcrCode(101);
        cutOpen.SetSteelCode(201);
        if (!ec && cutOpen.ReadFromFile((g_scratch / "cut.vmd").string())) {
            std::fprintf(stderr, "a saved model file without its line %zu opened\n", dropped + 1);
            std::abort();
        }
    }
    CStructure second(2);
    second.SetNo(1);
    second.SetConcrCode(101);
    second.SetSteelCode(201);
    if (!second.ReadFromFile((g_scratch / "out.vmd").string())) {
        std::fputs("a saved document does not open again\n", stderr);
        std::abort();
    }
    if (Texts(second) != once) {
        std::fputs("a saved document opens as another project\n", stderr);
        std::abort();
    }
    return 0;
}
