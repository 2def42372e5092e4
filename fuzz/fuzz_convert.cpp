// libFuzzer target: converts its input as vexa-batch --convert does, on a small model (a reference
// line with axes, as tests/data/convert/line-setup.inp makes it, and three nodes): the driver runs
// every reader over any bytes. Nothing the input does may crash, hang, leak or trip a sanitizer;
// the converter's boxes are answered without a display.
#include <cstddef>
#include <cstdint>
#include <string>

#include "frame_app/convert/ConvertDriver.h"
#include "frame_app/convert/FrameConvert.h"
#include "model/Structure.h"
#include "platform/MessageBox.h"

namespace {

const char* const kSmallModel = "REFLINE, 1, 1, \"Line\"\r\n"
                                "RFLHORI, 1, 1, 1, 0, 0, 0, 100, 100, 0\r\n"
                                "RFLVERT, 1, 1, 5, 0, 5, 100, 10, 0\r\n"
                                "RFLAXIS, 1, 1, 0, \"A1\"\r\n"
                                "RFLAXIS, 2, 1, 40, \"A2\"\r\n"
                                "RFLAXIS, 3, 1, 100, \"A3\"\r\n"
                                "NODE, 1, 3, 1, 0, 0, 0, 10, 0, 0\r\n"
                                "ELEM, 1, 1, 1, 1, 2, 1\r\n";

}  // namespace

extern "C" const char* __lsan_default_suppressions() { return "leak:libfontconfig.so\n"; }

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static const bool quiet = [] {
        vx::SetMessageBoxHandler([](const std::string&, const std::string&, unsigned) { return vx::IDOK; });
        return true;
    }();
    (void)quiet;
    CStructure structure(2);
    structure.SetNo(1);
    structure.SetConcrCode(101);
    structure.SetSteelCode(201);
    structure.CreateDefaultContents(2, 0);
    std::string setUp = kSmallModel, messages;
    structure.CommandConvert(&setUp, &messages, 0);
    CFrameConvert converter;
    std::string text;
    vx::convert::ConvertOldCommands(structure, std::string(reinterpret_cast<const char*>(data), size), converter, text);
    return 0;
}
