// libFuzzer target: opens its input as a project document, as the programs open a saved project.
//
// The input is the model file and the result file joined by a line "#VRD" (without it, the whole
// input is the model file and the result file is empty). Both are written to a scratch folder made
// once per process and opened into a new frame project. Nothing an input holds may crash, hang,
// leak, trip a sanitizer or allocate beyond what the input holds. An input that opens must round
// trip: saved and opened again, the project writes the same two files. And an input that opens
// is whole: a model file that carries a save's stamp ("6 2") opens as the objects it counts, so
// the saved copy counts as many lines in every block the input's stamp counts (a line taken and
// dropped, or a block skipped, would show as a smaller count).
#include "model/MemResBase.h"
#include "model/Structure.h"
#include "platform/MessageBox.h"

#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <string>

namespace {

std::filesystem::path g_scratch;

void MakeScratch() {
    if (!g_scratch.empty()) return;
    char templ[] = "/tmp/vexa-fuzz-doc-XXXXXX";
    const char* dir = mkdtemp(templ);
    g_scratch = dir ? dir : "/tmp";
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
