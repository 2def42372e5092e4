// The parts of the listing server that read the analysed calculation frame: the node and element
// lists of a type-2 server and the model header. They sit apart from the listing table and the
// dispatcher so that the command interpreter, which asks the table which listing numbers exist,
// does not reach the analysis through them.
#include "analysis/Frame.h"
#include "model/Model.h"
#include "model/Node.h"
#include "model/Structure.h"
#include "platform/Format.h"
#include "reports/ListServer.h"

std::vector<CNode*> CListServer::FindNodeList() const {
    std::vector<CNode*> nodes;
    if (m_Type == 2 && m_Frame) {
        for (const auto& n : *m_Frame->GetNodeList()) nodes.push_back(n.get());
    } else if (m_Structure && m_Structure->GetNodeList()) {
        for (CNode* n : *m_Structure->GetNodeList()) nodes.push_back(n);
    }
    return nodes;
}

std::vector<CElement*> CListServer::FindElementList() const {
    std::vector<CElement*> elements;
    if (m_Type == 2 && m_Frame) {
        for (const auto& e : *m_Frame->GetElementList()) elements.push_back(e.get());
    } else if (m_Structure && m_Structure->GetElementList()) {
        for (CElement* e : *m_Structure->GetElementList()) elements.push_back(e);
    }
    return elements;
}

int CListServer::MakeModelHeader(std::string& text) {
    std::string block = "Listing based on:\r\n";
    // Any kind but 2 lists the structure: the dialog library's kind 0 (no kind given) is kind 1.
    if (m_Type != 2) {
        block += "Entire structure, (Default all):\r\n";
    } else {
        if (!m_Frame) return 0;
        CModel* model = m_Structure ? m_Structure->GetModelPtr(m_Frame->GetModelNo()) : nullptr;
        if (model && model->GetModelNo() != 0) {
            block += vx::Format("%-16s%3s%-i\r\n", "MODEL NO.", ":  ", model->GetModelNo());
            block += vx::Format("%-16s%3s%-32s\r\n", "Model name", ":  ", model->GetModelName().c_str());
            block += vx::Format("%-16s%3s\r\n", "Detailed model contents", ":  ");
        } else if (model) {
            block += "Entire structure, (Default all):\r\n";
        }
    }
    block += "\r\n";
    text += block;
    return 1;
}
