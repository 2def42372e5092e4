// libFuzzer target: reads its input as a base. The input is the four files .GDH, .GDD, .GDN and
// .GDI joined by the line "#VXB"; they are written to a scratch folder made once per process
// (fuzz/FuzzScratch.h), and the base is opened, its directory, points and attributes walked, every record kind found
// read through its operations and every type stepped (database/tests/BaseFuzzWalk.h). Nothing a
// base holds may crash, hang, leak or trip a sanitizer. Then the base is read into a new project
// through the table of kinds, as --base-open reads it (persistence/tests/BaseReadFuzz.h): a refused
// read must leave the project as it was, and a project read must come back from a base whole.
#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <string>

#include "database/tests/BaseFuzzWalk.h"
#include "fuzz/FuzzScratch.h"
#include "persistence/tests/BaseReadFuzz.h"
#include "platform/MessageBox.h"

namespace {

std::string g_scratch;

const std::string& Scratch() {
    if (g_scratch.empty()) {
        g_scratch = fuzz::Scratch("vexa-fuzz-base").string();
        vx::SetMessageBoxHandler([](const std::string&, const std::string&, unsigned) { return vx::IDOK; });
    }
    return g_scratch;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string path = Scratch() + "/base";
    base_fuzz::WriteBase(std::string(reinterpret_cast<const char*>(data), size), path);
    ::unlink((path + ".GDJ").c_str());
    base_fuzz::Walk(path, 20);
    // The walk may have committed the base (its header): the input's own files again.
    base_fuzz::WriteBase(std::string(reinterpret_cast<const char*>(data), size), path);
    ::unlink((path + ".GDJ").c_str());
    base_fuzz::ReadIntoProject(path, Scratch() + "/back");
    return 0;
}
