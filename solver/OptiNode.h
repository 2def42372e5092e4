#pragma once
// COptiNode, COptiElement, CSegment: the graph of the segment-based node ordering. A segment is a
// chain of elements between branch nodes (nodes with more than two connections); segments are
// sorted by their centres and their nodes renumbered along each chain.
//
// Whoever builds the graph owns its nodes and its segments; a segment owns the elements of its
// chain. Nodes and elements only point at each other and never own what they point at. A node
// takes at most kMaxConnections elements.
#include <memory>
#include <vector>

class COptiElement;

class COptiNode {
public:
    static constexpr int kMaxConnections = 10;

    COptiNode() = default;
    COptiNode(int no, double x, double y, double z) : m_No(no), m_X(x), m_Y(y), m_Z(z) {}
    COptiNode(const COptiNode& other) = default;
    COptiNode& operator=(const COptiNode&) = delete;
    virtual ~COptiNode() = default;

    // The node number, replaced by the new number when the node is renumbered.
    int GetNo() const { return m_No; }
    void SetNo(int no) { m_No = no; }
    int GetCount() const { return m_Count; }
    double GetX() const { return m_X; }
    double GetY() const { return m_Y; }
    double GetZ() const { return m_Z; }
    void SetX(double x) { m_X = x; }
    void SetY(double y) { m_Y = y; }
    void SetZ(double z) { m_Z = z; }
    int GetRenumbered() const { return m_Renumbered; }

    // Appends a connection: 1, or 0 (nothing changes) when the node has all its connections.
    int NewConnection(COptiElement* element);
    // Connection i from 0; null when i is not below the count.
    COptiElement* GetElementPtr(int i) const;
    // The element that continues a chain through this node after `previous`: null at a branch node
    // (more than two connections); the second connection when previous is the first, else the first.
    COptiElement* GetNextElementPtr(const COptiElement* previous) const;
    // Renumbers the node once: 1 the first time, 0 (nothing changes) afterwards.
    int SetOptiNodeNo(int n);

private:
    int m_No = 0;
    int m_Count = 0;
    double m_X = 0.0, m_Y = 0.0, m_Z = 0.0;
    int m_Renumbered = 0;
    COptiElement* m_Connections[kMaxConnections] = {};  // not owned
};

class COptiElement {
public:
    COptiElement() = default;
    COptiElement(int no, int node1, int node2) : m_No(no), m_NodeNo1(node1), m_NodeNo2(node2) {}
    COptiElement(const COptiElement& other) = default;
    COptiElement& operator=(const COptiElement&) = delete;
    virtual ~COptiElement() = default;

    int GetNo() const { return m_No; }
    void SetNo(int no) { m_No = no; }
    int GetNodeNo1() const { return m_NodeNo1; }
    int GetNodeNo2() const { return m_NodeNo2; }
    COptiNode* GetNodeNo1Ptr() const { return m_Node1; }
    COptiNode* GetNodeNo2Ptr() const { return m_Node2; }
    // Set an end node and copy its number (a null node leaves the number).
    void SetNodeNo1Ptr(COptiNode* node);
    void SetNodeNo2Ptr(COptiNode* node);
    // The other end: node 1 unless node 1 is the given node, then node 2.
    COptiNode* GetNextNodePtr(const COptiNode* node) const { return m_Node1 != node ? m_Node1 : m_Node2; }
    // Copies the present numbers of both end nodes.
    void UpdateNodeNo();

private:
    int m_No = 0;
    int m_NodeNo1 = 0;
    int m_NodeNo2 = 0;
    COptiNode* m_Node1 = nullptr;  // not owned
    COptiNode* m_Node2 = nullptr;  // not owned
};

class CSegment {
public:
    CSegment() = default;
    // Centre and the four pointers; the copy's chain starts empty.
    CSegment(const CSegment& other);
    CSegment& operator=(const CSegment&) = delete;
    // Deletes the chain's elements from the tail.
    virtual ~CSegment();

    double GetCenterX() const { return m_Center[0]; }
    double GetCenterY() const { return m_Center[1]; }
    double GetCenterZ() const { return m_Center[2]; }
    void SetCenterY(double y) { m_Center[1] = y; }
    COptiNode* GetStartNodePtr() const { return m_StartNode; }
    void SetStartNodePtr(COptiNode* node) { m_StartNode = node; }
    COptiNode* GetEndNodePtr() const { return m_EndNode; }
    void SetEndNodePtr(COptiNode* node) { m_EndNode = node; }
    COptiElement* GetStartElemPtr() const { return m_StartElem; }
    void SetStartElemPtr(COptiElement* element) { m_StartElem = element; }
    COptiElement* GetEndElemPtr() const { return m_EndElem; }
    void SetEndElemPtr(COptiElement* element) { m_EndElem = element; }
    std::vector<std::unique_ptr<COptiElement>>* GetOptiElemList() { return &m_Elements; }
    // Appends; the segment takes ownership.
    void AddOptiElem(std::unique_ptr<COptiElement> element);

    // Centre of the bounding box of both end nodes of every element of the chain.
    void CalcCenterCoord();
    // Renumbers the chain's nodes consecutively from `first`; returns the next free number.
    int Renumber(int first);

private:
    double m_Center[3] = {0.0, 0.0, 0.0};
    COptiNode* m_StartNode = nullptr;     // not owned
    COptiNode* m_EndNode = nullptr;       // not owned
    COptiElement* m_StartElem = nullptr;  // not owned
    COptiElement* m_EndElem = nullptr;    // not owned
    std::vector<std::unique_ptr<COptiElement>> m_Elements;
};
