// libFuzzer target: runs its input as a command file on a new frame project, as vexa-batch does.
//
// Every input gets a fresh project (program id 2, model number 1) whose document lies in a scratch
// folder made once per process, so the files beside the document (the error file, OUTPUT files)
// never land in the source tree. The process works in that folder, so relative INPUT names resolve
// there too. Nothing the input does may crash, hang, leak or trip a sanitizer.
#include "command/StructureCmd.h"
#include "model/Structure.h"
#include "platform/ActiveDocument.h"

#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

namespace {

std::filesystem::path g_scratch;

void MakeScratch() {
    if (!g_scratch.empty()) return;
    char templ[] = "/tmp/vexa-fuzz-XXXXXX";
    const char* dir = mkdtemp(templ);
    g_scratch = dir ? dir : "/tmp";
    std::error_code ec;
    std::filesystem::current_path(g_scratch, ec);
}

}  // namespace

extern "C" const char* __lsan_default_suppressions() { return "leak:libfontconfig.so\n"; }

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    MakeScratch();
    const std::filesystem::path input = g_scratch / "input.inp";
    {
        std::ofstream out(input, std::ios::binary | std::ios::trunc);
        out.write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
    }
    vx::CPlainDocument document((g_scratch / "input.vmd").string());
    vx::SetActiveDocument(&document);
    {
        CStructure structure(2);
        structure.SetNo(1);
        structure.SetAppVersion("VexaFrame 6");
        if (CStructureCmd* cmd = structure.GetStructureCmd()) {
            cmd->SetLanguage(2);
            cmd->SetDoLineBudget(2000);  // a million replayed lines per input would stall the fuzzer
            structure.OpenErrFile(1);
            std::string messages;
            structure.ReadCommandFile(input.string(), &messages, 0);
        }
    }
    vx::SetActiveDocument(nullptr);
    return 0;
}
