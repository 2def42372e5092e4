// Rigid links of slave nodes: a slave resolved through its chain of masters to the final master,
// its motion taken from that master's, and the element ends that stand on slaves mapped onto their
// final masters' equations. The static, eigenvalue and buckling solutions all use them; none of
// them owns them.
//
// A slave moves rigidly with its final master M: u(S) = u(M) + theta(M) x (S - M), theta(S) =
// theta(M). An element end on a slave keeps its six rows, and each translation row is carried onto
// the master's rotations by two added rows (AddLinkRows), so the element's own matrix is never
// rebuilt for a link.
#include "analysis/SlaveLink.h"

#include "analysis/FrameStatic.h"
#include "model/Element.h"
#include "model/Node.h"

namespace {

// Adds the two rows of a slaved translation (row r): coefficient a on equation eqA, b on eqB.
void AddLinkRows(ElementMap* m, int r, int eqA, double a, int eqB, double b) {
    const int o = m->order;
    if (m->K) {
        double (*K)[24] = m->K;
        for (int c = 0; c < o; ++c) {
            K[o][c] = K[r][c] * a;
            K[o + 1][c] = K[r][c] * b;
            K[c][o] = K[c][r] * a;
            K[c][o + 1] = K[c][r] * b;
        }
        K[o][o] = K[r][r] * a * a;
        K[o + 1][o + 1] = K[r][r] * b * b;
        K[o][o + 1] = K[o + 1][o] = K[r][r] * a * b;
    }
    if (m->load) {
        m->load[o] = m->load[r] * a;
        m->load[o + 1] = m->load[r] * b;
    }
    if (m->mass) {
        m->mass[o] = m->mass[r] * a * a;
        m->mass[o + 1] = m->mass[r] * b * b;
    }
    m->eq[o] = eqA;
    m->eq[o + 1] = eqB;
    m->order = o + 2;
}

}  // namespace

bool ResolveSlave(const CFrame::StaticSystem& sys, const CNode* slave, SlaveLink* link) {
    const CNode* at = slave;
    const size_t limit = sys.nodeOfNumber.size() + 1;
    for (size_t step = 0; at && at->GetFix(0) < 0; ++step) {
        if (step > limit) return false;  // the chain closes on itself
        auto it = sys.nodeOfNumber.find(-at->GetFix(0));
        at = it == sys.nodeOfNumber.end() ? nullptr : it->second;
    }
    if (!at || at->GetState() != 1) return false;
    link->master = at;
    link->d[0] = slave->GetX() - at->GetX();
    link->d[1] = slave->GetY() - at->GetY();
    link->d[2] = slave->GetZ() - at->GetZ();
    return true;
}

void SlaveMotion(const SlaveLink& link, const double m[6], double u[6]) {
    const double dX = link.d[0], dY = link.d[1], dZ = link.d[2];
    u[0] = m[0] + dZ * m[4] - dY * m[5];
    u[1] = m[1] - dZ * m[3] + dX * m[5];
    u[2] = m[2] + dY * m[3] - dX * m[4];
    u[3] = m[3];
    u[4] = m[4];
    u[5] = m[5];
}

bool MapElement(const CFrame::StaticSystem& sys, const CElement& e, ElementMap* m, int* badNode) {
    m->order = 12;
    for (int i = 12; i < 24; ++i) m->eq[i] = 0;
    const int numbers[2] = {e.GetNodeNo1(), e.GetNodeNo2()};
    SlaveLink links[2];
    bool slaved[2] = {false, false};
    for (int end = 0; end < 2; ++end) {
        auto it = sys.rowOfNode.find(numbers[end]);
        if (it == sys.rowOfNode.end()) {
            *badNode = numbers[end];
            return false;
        }
        const int* row = &sys.table[static_cast<size_t>(it->second) * 6];
        if (row[0] < 0) {
            if (!ResolveSlave(sys, sys.nodeOfNumber.at(numbers[end]), &links[end])) {
                *badNode = numbers[end];
                return false;
            }
            auto mt = sys.rowOfNode.find(links[end].master->GetNo());
            if (mt == sys.rowOfNode.end()) {
                *badNode = numbers[end];
                return false;
            }
            row = &sys.table[static_cast<size_t>(mt->second) * 6];
            slaved[end] = true;
        }
        for (int d = 0; d < 6; ++d) m->eq[6 * end + d] = row[d];
    }
    for (int end = 0; end < 2; ++end) {
        if (!slaved[end]) continue;
        const int b = 6 * end;
        const double dX = links[end].d[0], dY = links[end].d[1], dZ = links[end].d[2];
        const int rx = m->eq[b + 3], ry = m->eq[b + 4], rz = m->eq[b + 5];
        // u(S) = u(M) + theta(M) x (S - M)
        AddLinkRows(m, b + 0, rz, -dY, ry, dZ);
        AddLinkRows(m, b + 1, rx, -dZ, rz, dX);
        AddLinkRows(m, b + 2, ry, -dX, rx, dY);
    }
    return true;
}
