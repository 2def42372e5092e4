// Forces and displacements computed elsewhere, brought into the project's result store:
// FORCE (section forces at a design section of an element), SECTFORCE (design forces of a load
// combination at a frame section), DISPL (node displacements); and AXIAL, the axial forces (with
// end moments) of the second-order analyses, given as values (type 1) or as factors on load-case
// results (type 2).
//
// Invariants:
//  1. FORCE and DISPL store under code 10 + kind (11 load case, 12 load combination) and create the
//     load case or combination they name, marked external, when it is missing.
//  2. SECTFORCE stores under code 16 on element -(frame section), x/L 0, with the forces in the
//     store's order (see kSectForceOrder).
//  3. AXIAL records only accumulate on the element.
#include <memory>

#include "command/StructureCmd.h"
#include "geometry/KeySection.h"
#include "model/Axial.h"
#include "model/DesignSection.h"
#include "model/Displace.h"
#include "model/Element.h"
#include "model/ExternalCase.h"
#include "model/Id.h"
#include "model/MemResBase.h"
#include "model/Node.h"
#include "model/Structure.h"
#include "platform/Format.h"
#include "platform/NumberRange.h"

using vx::num::WholeOrMin;
using vx::num::Walk;

namespace {
constexpr int kKindForces = 1;             // result kinds of the store
constexpr int kKindDisplacements = 0;
constexpr int kCodeDesignForces = 16;
// Store index <- command value (1-based) of SECTFORCE; the writer reads indices 1, 3, 5, 0, 2, 4
// back out, so a line reads back unchanged.
constexpr int kSectForceOrder[6] = {8, 5, 9, 6, 10, 7};

// The simple format: plain numbers separated by white space; the scan stops at the first item
// that is not a number (a comma ends it too), the rest keep their defaults.
void ScanPlainNumbers(const std::string& rest, double* v, int count) {
    const char* p = rest.c_str();
    for (int i = 0; i < count; ++i) {
        while (*p == ' ' || *p == '\t') ++p;
        char* end = nullptr;
        const double x = vx::StrToD(p, &end);
        if (end == p) return;
        if (*end != '\0' && *end != ' ' && *end != '\t' && *end != '\r' && *end != '\n') return;
        v[i] = x;
        p = end;
    }
}

}  // namespace

int CStructureCmd::Force(std::string& rest, int showBoxes) {
    double v[20] = {1, 1, 1, 1, 0, 0, 0, 0, 0, 0};
    std::string name;
    if (m_simpleFormat) {
        ScanPlainNumbers(rest, v, 10);
    } else {
        const int r = CommandValues(rest, v, 10, name, showBoxes);
        if (r < 0) return r;
    }
    const int r = CheckValues(v, showBoxes);
    if (r < -1) return r;
    if (!m_structure) return -2;
    CMemResBase* store = m_structure->GetMemResBasePtr();
    const int kind = WholeOrMin(v[0]), no = WholeOrMin(v[1]), elementNo = WholeOrMin(v[2]);
    // Any other kind would write into another result family of the store (code 16 holds the
    // design forces): refused also with the checks off.
    if (!store || (kind != 1 && kind != 2)) return -2;
    const CElement* element = m_structure->GetElementPtr(elementNo);
    const long long section = static_cast<long long>(WholeOrMin(v[3])) - 1;
    const CDesignSection* ds =
        (element && section >= 0 && section <= INT_MAX) ? element->GetDesignSection(static_cast<int>(section)) : nullptr;
    if (!ds) return -1;
    int limitState = 0, longTerm = 0;
    double forces[6];
    for (int i = 0; i < 6; ++i) forces[i] = v[4 + i];
    store->SectionForceInBase(1, BASE_WRITE, m_structure->GetNo(), elementNo, ds->GetXoverL(), 10 + kind, no,
                              limitState, longTerm, forces);
    if (const int change = vx::CreateExternal(*m_structure, kind, no, name)) AddChange(change, nullptr, BASE_WRITE);
    AddChange(CID_ALL_EXT_FRAME_FORCE, nullptr, BASE_WRITE);
    return 0;
}

int CStructureCmd::Sectforce(std::string& rest, int showBoxes) {
    double v[20] = {1, 1, 1, -1, 0, 0, 0, 0, 0, 0};
    std::string name;
    int r = CommandValues(rest, v, 10, name, showBoxes);
    if (r < 0) return r;
    r = CheckValues(v, showBoxes);
    if (r < -1) return r;
    if (!m_structure) return -2;
    CMemResBase* store = m_structure->GetMemResBasePtr();
    if (!store) return -2;
    double forces[6];
    for (int i = 0; i < 6; ++i) forces[i] = v[kSectForceOrder[i] - 1];
    int limitState = WholeOrMin(v[1]), longTerm = WholeOrMin(v[3]);
    const long long element = -static_cast<long long>(WholeOrMin(v[2]));
    if (element < INT_MIN || element > INT_MAX) return -2;
    store->SectionForceInBase(kKindForces, BASE_WRITE, m_structure->GetNo(), static_cast<int>(element), 0.0,
                              kCodeDesignForces, WholeOrMin(v[0]), limitState, longTerm, forces);
    AddChange(CID_ALL_EXT_DESIGN_FORCE, nullptr, BASE_WRITE);
    return 0;
}

int CStructureCmd::Displace(std::string& rest, int showBoxes) {
    double v[20] = {1, 1, 1, 0, 0, 0, 0, 0, 0};
    std::string name;
    if (m_simpleFormat) {
        ScanPlainNumbers(rest, v, 9);
    } else {
        const int r = CommandValues(rest, v, 9, name, showBoxes);
        if (r < 0) return r;
    }
    const int r = CheckValues(v, showBoxes);
    if (r < -1) return r;
    if (!m_structure) return -2;
    CMemResBase* store = m_structure->GetMemResBasePtr();
    const int kind = WholeOrMin(v[0]), no = WholeOrMin(v[1]), node = WholeOrMin(v[2]);
    if (!store || (kind != 1 && kind != 2)) return -2;
    CDisplace displace;  // the store keeps its own copy
    displace.SetValues(node, 10 + kind, no, v + 3);
    store->NodeDisplaceInBase(kKindDisplacements, BASE_WRITE, m_structure->GetNo(), node, 10 + kind, no, &displace);
    if (vx::CreateExternal(*m_structure, kind, no, name) == CID_ALL_ORD_LOADCOMB)
        AddChange(CID_ALL_ORD_LOADCOMB, nullptr, BASE_WRITE);
    AddChange(CID_ALL_EXT_FRAME_DISPL, nullptr, BASE_WRITE);
    return 0;
}

int CStructureCmd::Axial(std::string& rest, int showBoxes) {
    double v[20] = {1, 1, 1, 0, 0, 0, 0, 0, 0, 0};
    std::string name;
    int r = CommandValues(rest, v, 10, name, showBoxes);
    if (r < 0) return r;
    r = CheckValues(v, showBoxes);
    if (r < -1) return r;
    if (!m_structure) return -2;
    const int type = WholeOrMin(v[3]);
    Walk(v, [&](int n, int) {
        CElement* element = m_structure->GetElementPtr(n);
        if (!element) return true;
        if (type == 1) {
            element->AddAxial(std::make_unique<CAxial>(element, v[4], v[5], v[6]));
        } else if (type == 2) {
            for (int i : {4, 6, 8}) {
                const int lc = WholeOrMin(v[i]);
                if (lc > 0) element->AddAxial(std::make_unique<CAxial>(element, lc, v[i + 1]));
            }
        }
        return true;
    });
    AddChange(CID_ALL_POS_ELEMENTS, nullptr, BASE_WRITE);
    return 0;
}
