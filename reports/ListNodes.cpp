// Node listings: coordinates (201), the same nodes as NODEINS command lines (1002), boundary
// conditions (203) and master-slave connections (204). They list the server's node list in its own
// order: the structure's nodes, or the analysed frame's for a type-2 server.
//
// Fixity codes per node, Ux, Uy, Uz, Rx, Ry, Rz: 0 free, positive fixed; a negative first code
// makes the node a slave of the node numbered by the code negated.
#include "model/Node.h"
#include "platform/Format.h"
#include "reports/ListServer.h"

int CListServer::MakeNodeListing(std::string& text, int header) {
    const std::vector<CNode*> nodes = FindNodeList();
    if (nodes.empty()) return 0;
    if (header) MakeModelHeader(text);
    text += vx::Format("%s\r\n\r\n", "Coordinates listed in global coordinate system");
    text += vx::Format("%85s\r\n", "Offset from refline");
    text += vx::Format("%7s %9s %9s %9s %10s %10s %8s %8s %8s\r\n", "Node", "X", "Y", "Z", "Refline", "Station",
                       "Xoff", "Yoff", "Zoff");
    // The units sit under X, Y, Z and the three offsets.
    text += vx::Format("%18s %9s %9s%21s %8s %8s %8s\r\n", "[m]", "[m]", "[m]", "[m]", "[m]", "[m]", "[m]");
    for (CNode* node : nodes) {
        if (!node || !CheckInterval(node->GetNo())) continue;
        if (node->GetRefLineConnect()) {
            double off[3] = {0.0, 0.0, 0.0};
            node->GetRefLineOffset(off);
            text += vx::FormatCells("%7d %9.3f %9.3f %9.3f   %5d %11.3f %8.3f %8.3f %8.3f\r\n", node->GetNo(), node->GetX(),
                               node->GetY(), node->GetZ(), node->GetRefLineNo(), node->GetStationNo(), off[0], off[1],
                               off[2]);
        } else {
            text += vx::FormatCells("%7d %9.3f %9.3f %9.3f %8s\r\n", node->GetNo(), node->GetX(), node->GetY(), node->GetZ(),
                               "N/A");
        }
    }
    return 1;
}

int CListServer::MakeNodeAsciiListing(std::string& text) {
    const std::vector<CNode*> nodes = FindNodeList();
    if (nodes.empty()) return 0;
    MakeModelHeader(text);
    text += vx::Format("%s\r\n\r\n", "ASCII representation of all nodes.");
    text += vx::Format("%s\r\n\r\n", "Coordinates listed in global coordinate system");
    text += vx::Format("%9s%7s%7s%7s%10s%10s%10s%9s%9s%9s\r\n", " ", "From", " To", "Step", "X", "Y", "Z", "dDX", "dDY",
                       "dDZ");
    text += vx::Format("%40s%10s%10s%9s%9s%9s\r\n", "[m]", "[m]", "[m]", "[m]", "[m]", "[m]");
    for (CNode* node : nodes) {
        if (!node || !CheckInterval(node->GetNo())) continue;
        text += vx::FormatCells("%9s%7d%7d%7d%10.3f%10.3f%10.3f%9.3f%9.3f%9.3f\r\n", "NODEINS", node->GetNo(), node->GetNo(),
                           1, node->GetX(), node->GetY(), node->GetZ(), 0.0, 0.0, 0.0);
    }
    return 1;
}

int CListServer::MakeBoundaryListing(std::string& text, int header) {
    const std::vector<CNode*> nodes = FindNodeList();
    if (nodes.empty()) return 0;
    if (header) MakeModelHeader(text);
    text += "          0 = free   1 = fixed\r\n\r\n";
    text += "   Node    Ux    Uy    Uz    Rx    Ry    Rz\r\n";
    for (CNode* node : nodes) {
        if (!node) continue;
        const int* fix = node->GetFixArray();
        bool fixed = false;
        for (int i = 0; i < 6; ++i) fixed = fixed || fix[i] > 0;
        if (!fixed) continue;
        text += vx::Format("%7d%6d%6d%6d%6d%6d%6d\r\n", node->GetNo(), fix[0], fix[1], fix[2], fix[3], fix[4], fix[5]);
    }
    bool first = true;
    for (CNode* node : nodes) {
        if (!node || node->GetFixArray()[0] >= 0) continue;
        if (first) {
            text += "\r\n";
            text += "   Slave   Master  \r\n";
            first = false;
        }
        // Negated in wide arithmetic: the code of a corrupt file may be the smallest int.
        text += vx::Format("%7d%7lld  \r\n", node->GetNo(), -static_cast<long long>(node->GetFixArray()[0]));
    }
    return 1;
}

int CListServer::MakeMasterSlaveListing(std::string& text, int header) {
    (void)header;  // the connections always say what they are based on
    const std::vector<CNode*> nodes = FindNodeList();
    if (nodes.empty()) return 0;
    MakeModelHeader(text);
    text += "  Slave   Master\r\n";
    int pairs = 0;
    for (CNode* node : nodes) {
        if (!node || node->GetFixArray()[0] >= 0) continue;
        text += vx::Format("%7d%9lld\r\n", node->GetNo(), -static_cast<long long>(node->GetFixArray()[0]));
        ++pairs;
    }
    return pairs > 0 ? 1 : 0;
}

int CListServer::MakeCoordSysListing(std::string& text) {
    (void)text;  // reserved for coordinate systems; nothing to list
    return 0;
}
