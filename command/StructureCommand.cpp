// The interpreter-facing operations of the project root.
#include "model/Structure.h"

#include "command/CommandString.h"
#include "command/StructureCmd.h"

// Returns -3 when GetStructureCmd gives no interpreter; otherwise the interpreter's own result is
// passed on.
int CStructure::CommandConvert(const std::string* text, std::string* messages, int showBoxes, int store) {
    CStructureCmd* cmd = GetStructureCmd();
    if (!cmd) return -3;
    return cmd->CommandConvert(text, messages, showBoxes, store);
}

// Runs the text it is given, not the stored one: the list is searched by code only for the source
// file, which stays empty when there is no list or entry.
int CStructure::RunASCIICommand(int code, const std::string& text, std::string* messages, int showBoxes) {
    CStructureCmd* cmd = GetStructureCmd();
    if (!cmd) return -3;
    ObjList<CCommandString>* list = GetASCIICommandList();
    const CCommandString* stored = list ? list->FindNo(code) : nullptr;
    const CStructureCmd::StoredTextPlace place{stored ? stored->GetSourceFile() : std::string(), code};
    return cmd->RunStoredText(text, place, messages, showBoxes);
}

// Passes the same code on with the fetched text, so RunASCIICommand can pair it with its source
// file.
int CStructure::ReplayASCIICommand(int code, std::string* messages, int showBoxes) {
    std::string text;
    GetASCIICommand(code, &text);
    return RunASCIICommand(code, text, messages, showBoxes);
}
