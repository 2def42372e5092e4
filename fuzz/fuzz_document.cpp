// libFuzzer target: opens its input as a project document, as the programs open a saved project.
//
// The input is the model file and the result file joined by a line "#VRD" (without it, the whole
// input is the model file and the result file is empty). Both are written to a scratch folder made
// once per process and opened into a new frame project. Nothing an input holds may crash, hang,
// leak, trip a sanitizer or allocate beyond what the input holds. An input that opens must round
// trip: saved and opened again, the project writes the same two files.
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
    const std::string once = Texts(first);
    if (!first.SaveToFile((g_scratch / "out.vmd").string())) return 0;  // a full disk is no finding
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
