/*
 * Links nodes and elements into chains and numbers the nodes along them. The two directions of a
 * link are set separately, NewConnection on the node and SetNodeNo1Ptr or SetNodeNo2Ptr on the
 * element, and Renumber follows both. SetOptiNodeNo takes effect once per node, so segments
 * numbered in turn can share a branch node, which keeps its first number.
 */
#include "solver/OptiNode.h"

#include <algorithm>

int COptiNode::NewConnection(COptiElement* element) {
    if (m_Count >= kMaxConnections) return 0;
    m_Connections[m_Count++] = element;
    return 1;
}

COptiElement* COptiNode::GetElementPtr(int i) const {
    return (i >= 0 && i < m_Count) ? m_Connections[i] : nullptr;
}

COptiElement* COptiNode::GetNextElementPtr(const COptiElement* previous) const {
    if (m_Count > 2) return nullptr;
    // With previous as the sole connection this reads the unused slot 1, which is null and marks
    // the chain's free end.
    return m_Connections[0] == previous ? m_Connections[1] : m_Connections[0];
}

int COptiNode::SetOptiNodeNo(int n) {
    if (m_Renumbered) return 0;
    m_No = n;
    m_Renumbered = 1;
    return 1;
}

void COptiElement::SetNodeNo1Ptr(COptiNode* node) {
    m_Node1 = node;
    if (node) m_NodeNo1 = node->GetNo();
}

void COptiElement::SetNodeNo2Ptr(COptiNode* node) {
    m_Node2 = node;
    if (node) m_NodeNo2 = node->GetNo();
}

void COptiElement::UpdateNodeNo() {
    if (m_Node1) m_NodeNo1 = m_Node1->GetNo();
    if (m_Node2) m_NodeNo2 = m_Node2->GetNo();
}

CSegment::CSegment(const CSegment& other)
    : m_Center{other.m_Center[0], other.m_Center[1], other.m_Center[2]},
      m_StartNode(other.m_StartNode),
      m_EndNode(other.m_EndNode),
      m_StartElem(other.m_StartElem),
      m_EndElem(other.m_EndElem) {}

CSegment::~CSegment() {
    while (!m_Elements.empty()) m_Elements.pop_back();
}

void CSegment::AddOptiElem(std::unique_ptr<COptiElement> element) {
    if (element) m_Elements.push_back(std::move(element));
}

void CSegment::CalcCenterCoord() {
    double lo[3] = {1e100, 1e100, 1e100};
    double hi[3] = {-1e100, -1e100, -1e100};
    for (const auto& e : m_Elements) {
        for (const COptiNode* n : {e->GetNodeNo1Ptr(), e->GetNodeNo2Ptr()}) {
            if (!n) continue;
            const double p[3] = {n->GetX(), n->GetY(), n->GetZ()};
            for (int k = 0; k < 3; ++k) {
                lo[k] = std::min(lo[k], p[k]);
                hi[k] = std::max(hi[k], p[k]);
            }
        }
    }
    // An empty chain leaves 1e100 and −1e100, which cancel to a centre of 0.
    for (int k = 0; k < 3; ++k) m_Center[k] = (lo[k] + hi[k]) / 2.0;
}

int CSegment::Renumber(int first) {
    int n = first;
    if (m_Elements.empty()) return n;
    COptiElement* head = m_Elements.front().get();
    // Start at the free end of the chain: node 2 when node 1 leads on to another element.
    COptiNode* current = head->GetNodeNo1Ptr();
    if (current && current->GetNextElementPtr(head) && m_Elements.size() > 1) current = head->GetNodeNo2Ptr();
    for (const auto& e : m_Elements) {
        if (current && current->SetOptiNodeNo(n)) ++n;
        // Elements must be stored in chain order: for a node not on e, GetNextNodePtr just gives
        // node 1.
        current = e->GetNextNodePtr(current);
        // The next element meets this node again and is refused, so n stays: two elements from 5
        // give 5, 6, 7 and return 8.
        if (current && current->SetOptiNodeNo(n)) ++n;
        e->UpdateNodeNo();
    }
    return n;
}
