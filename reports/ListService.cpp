// Service listings: the logged changes (801), the user aliases (723), the construction sequences
// (512) and the reserved listings 802, 803, 804 and 806, which write nothing. None of them honours
// the interval or writes the model header.
#include "command/StructureCmd.h"
#include "model/ConstrSeq.h"
#include "model/Id.h"
#include "model/Structure.h"
#include "platform/Format.h"
#include "reports/ListServer.h"

int CListServer::MakeChangesListing(std::string& text) {
    ObjList<CId>* changes = m_Structure ? m_Structure->GetChangesList() : nullptr;
    if (!changes) return 0;
    int lines = 0;
    for (CId* id : *changes) {
        if (!id) continue;
        std::string line;
        id->GetIdString(&line);
        text += line;
        ++lines;
    }
    return lines > 0 ? 1 : 0;
}

int CListServer::MakeAliasListing(std::string& text) {
    text += "\r\nLISTING OF USER DEFINED ALIAS\r\n\r\n";
    if (CStructureCmd* cmd = m_Structure ? m_Structure->GetStructureCmd() : nullptr) cmd->MakeUserAliasListing(text);
    return 1;
}

int CListServer::MakeConSeqListing(std::string& text) {
    ObjList<CConstrSeq>* stages = m_Structure ? m_Structure->GetConstrSeqList() : nullptr;
    if (!stages) return 1;
    for (CConstrSeq* stage : *stages) {
        if (!stage) continue;
        vx::AppendFormat(text, "%5i %20s %9.3f %9.3f", stage->GetNo(), stage->GetName().c_str(), stage->GetBirth(),
                         stage->GetTermination());
        text += "\r\n";
        // A number whose element is gone is left out of the stage's line.
        for (int n : *stage->GetElemNoArray())
            if (m_Structure->GetElementPtr(n)) vx::AppendFormat(text, "%i%s", n, ", ");
        text += "\r\n";
    }
    return 1;
}

int CListServer::MakeDatabaseStatus(std::string& text) {
    (void)text;  // reserved: nothing to write
    return 1;
}

int CListServer::MakeTestListing(std::string& text) {
    (void)text;  // reserved: nothing to write
    return 1;
}

int CListServer::MakeSaveReportListing(std::string& text) {
    (void)text;  // reserved: nothing to write
    return 1;
}

int CListServer::DebugTestListing(std::string& text, int listingNo) {
    (void)text, (void)listingNo;  // reserved: nothing to write
    return 1;
}
