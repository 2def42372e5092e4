// SAVE writes the project's command-text backup; DCCONV sets the project's convergence options of
// the section design.
//
// SAVE, "N" writes the whole model as command text to N + ".bak" (CStructure::GenerateAsciiFile,
// which writes through a temporary file, so a failed write leaves an older backup whole). The
// document files are not written yet, so a SAVE that wrote the backup still warns (-1). An empty
// name is refused: it would write ".bak" into the working folder.
#include "command/StructureCmd.h"
#include "model/Structure.h"

int CStructureCmd::Save(std::string& rest, int showBoxes) {
    double v[20] = {};
    std::string name;
    const int r = CommandValues(rest, v, 12, name, showBoxes);
    if (r < 0) return r;
    if (!m_structure) return -2;
    if (name.empty()) {
        Message(3393, showBoxes, 0, 0.0, nullptr);
        return -2;
    }
    std::string why;
    const int written = m_structure->GenerateAsciiFile(name + ".bak", 1, 0, &why);
    if (written < -1) {
        Message(3394, showBoxes, 0, 0.0, &why);
        return -2;
    }
    if (written == -1) Message(2391, showBoxes, 0, 0.0, &why);
    Message(2392, showBoxes, 0, 0.0, nullptr);
    return -1;
}

int CStructureCmd::Dcconv(std::string& rest, int showBoxes) {
    double v[20] = {150.0, 0.001, 0.001, 0.001, 0.0, 2.0};
    std::string name;
    int r = CommandValues(rest, v, 6, name, showBoxes);
    if (r < 0) return r;
    r = DataCheck(118, v, showBoxes);
    if (r < -1) return r;
    if (!m_structure) return -2;
    m_structure->SetConvOptions(v);
    return 0;
}
