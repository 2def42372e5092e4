// The interpreter-facing operations of the project root.
#include "model/Structure.h"

#include "command/StructureCmd.h"

int CStructure::CommandConvert(const std::string* text, std::string* messages, int showBoxes, int store) {
    CStructureCmd* cmd = GetStructureCmd();
    if (!cmd) return -3;
    return cmd->CommandConvert(text, messages, showBoxes, store);
}
