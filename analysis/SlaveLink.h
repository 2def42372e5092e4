#pragma once
// Rigid links of slave nodes (analysis/SlaveLink.cpp): resolving a slave to its final master,
// moving it with that master, and mapping an element's slaved ends onto the master's equations.
// They read the working state of one solution (CFrame::StaticSystem) and change nothing in it.
#include "analysis/Frame.h"

class CElement;
class CNode;

// A slave node resolved through its chain: the final master (an ordinary active node) and the
// slave's offset from it (slave minus master, m).
struct SlaveLink {
    const CNode* master = nullptr;
    double d[3] = {0.0, 0.0, 0.0};
};
// Resolves a slave node through its chain of masters to the final master, an ordinary node. False
// when a master is missing or the chain closes on itself.
bool ResolveSlave(const CFrame::StaticSystem& sys, const CNode* slave, SlaveLink* link);
// The slave's six displacements moving rigidly with its final master:
// u(S) = u(M) + theta(M) x (S - M), theta(S) = theta(M).
void SlaveMotion(const SlaveLink& link, const double master[6], double slave[6]);
// Element end equations with the rigid links of slaved ends: equations, order and the optional
// 24 x 24 matrix and 24-vectors carried along (null: not carried).
struct ElementMap {
    int eq[24] = {};
    int order = 12;
    double (*K)[24] = nullptr;
    double* load = nullptr;
    double* mass = nullptr;
};
// The equations of both ends of an element, slaved ends mapped onto their final masters with two
// added rows per slaved translation (the carried matrix and vectors extended with them). False,
// with the node that has no equations, when an end cannot be mapped.
bool MapElement(const CFrame::StaticSystem& sys, const CElement& e, ElementMap* m, int* badNode);
