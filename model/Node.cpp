/*
 * Implements node data handling: deep copying, boundary codes, reference-line offset and look-up
 * of displacement results, plus the plain value records for nodal accelerations. A node owns its
 * displacement records, and look-ups hand out pointers into that list, valid until it is emptied.
 * The resultant displacement builds on the same look-up.
 */
#include "model/Node.h"

#include <algorithm>
#include <cmath>

#include "model/Displace.h"

// ---- CNode --------------------------------------------------------------------------------------

CNode::CNode() = default;

CNode::CNode(int no, double x, double y, double z) : m_No(no), m_XYZ{x, y, z} {}

// The list hook is left out: it ties the original to the list holding it, and the copy is not in
// that list.
CNode::CNode(const CNode& other)
    : m_No(other.m_No), m_State(other.m_State), m_Visible(other.m_Visible), m_RefLineNo(other.m_RefLineNo),
      m_DeltaM(other.m_DeltaM), m_DeltaN(other.m_DeltaN), m_StationNo(other.m_StationNo),
      m_RefLineConnect(other.m_RefLineConnect), m_SortDisplace(other.m_SortDisplace) {
    std::copy(other.m_Fix, other.m_Fix + 6, m_Fix);
    std::copy(other.m_XYZ, other.m_XYZ + 3, m_XYZ);
    std::copy(other.m_ViewXYZ, other.m_ViewXYZ + 3, m_ViewXYZ);
    std::copy(other.m_RefLineOffset, other.m_RefLineOffset + 3, m_RefLineOffset);
    m_DisplaceList.reserve(other.m_DisplaceList.size());
    for (const auto& displace : other.m_DisplaceList)
        if (displace) m_DisplaceList.push_back(std::make_unique<CDisplace>(*displace));
}

CNode::~CNode() { EmptyDisplaceList(); }

// Clears slave codes as well as fixed ones.
void CNode::NoBoundCond() { std::fill(m_Fix, m_Fix + 6, 0); }

void CNode::GetRefLineOffset(double* offset) const {
    if (offset) std::copy(m_RefLineOffset, m_RefLineOffset + 3, offset);
}

void CNode::SetRefLineOffset(const double* offset) {
    if (offset) std::copy(offset, offset + 3, m_RefLineOffset);
}

CDisplace* CNode::GetDisplacePtr(int loadComb) {
    for (const auto& displace : m_DisplaceList)
        if (displace && displace->GetLoadComb() == loadComb) return displace.get();
    return nullptr;
}

double CNode::GetDisplacement(int loadComb) {
    const CDisplace* d = GetDisplacePtr(loadComb);
    // A square root is never negative, so -1.0 cannot be mistaken for a displacement.
    if (!d) return -1.0;
    return std::sqrt(d->GetUx() * d->GetUx() + d->GetUy() * d->GetUy() + d->GetUz() * d->GetUz());
}

void CNode::EmptyDisplaceList() {
    while (!m_DisplaceList.empty()) m_DisplaceList.pop_back();
}

// ---- CNodeAccel ---------------------------------------------------------------------------------

CNodeAccel::CNodeAccel(int loadComb, int code, int nodeNo, double ux, double uy, double uz, double rotx,
                       double roty, double rotz)
    : m_NodeNo(nodeNo), m_LoadComb(loadComb), m_Code(code), m_Acc{ux, uy, uz, rotx, roty, rotz} {}

void CNodeAccel::SetAccValues(int nodeNo, int code, int loadComb, const double* values) {
    m_NodeNo = nodeNo;
    m_Code = code;
    m_LoadComb = loadComb;
    // With null values the three numbers still change, but the old accelerations stay.
    if (values) std::copy(values, values + 6, m_Acc);
}

// Out-of-range indices, negative ones included, never reach the array.
double CNodeAccel::GetDisp(int index) const {
    if (index >= 0 && index <= 4) return m_Acc[index];
    return m_Acc[5];
}

void CNodeAccel::Copy(const CNodeAccel* source) {
    if (source) {
        if (source != this) *this = *source;
        return;
    }
    *this = CNodeAccel();
}
