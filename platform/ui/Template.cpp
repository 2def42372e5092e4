// Rules the template lint checks, each a fault line of LintTemplate:
// 1. Every id but IDC_STATIC appears once.
// 2. Every control lies inside the dialog and has a positive size.
// 3. No two controls overlap, except a group box and a control wholly inside it, an up-down and the
//    control just before it (its buddy, which it sits against), and two controls that are both
//    marked as alternates (the dialog shows one of them at a time).
#include "platform/ui/Template.h"

#include <set>

#include "platform/Format.h"
#include "platform/StringTable.h"

namespace vx {

const DlgControl* DlgTemplate::Find(int controlId) const {
    for (const DlgControl& c : controls)
        if (c.id == controlId) return &c;
    return nullptr;
}

std::string TemplateText(const char* text, int textId) {
    if (textId != 0) return LoadResourceString(textId);
    return text ? text : "";
}

namespace {

bool Overlap(const DlgRect& a, const DlgRect& b) {
    return a.x < b.x + b.cx && b.x < a.x + a.cx && a.y < b.y + b.cy && b.y < a.y + a.cy;
}

bool Inside(const DlgRect& inner, const DlgRect& outer) {
    return inner.x >= outer.x && inner.y >= outer.y && inner.x + inner.cx <= outer.x + outer.cx &&
           inner.y + inner.cy <= outer.y + outer.cy;
}

// Whether the overlap of controls i and j (i before j) is one a dialog means to have.
bool OverlapAllowed(std::span<const DlgControl> c, size_t i, size_t j) {
    const DlgControl& a = c[i];
    const DlgControl& b = c[j];
    if (a.kind == CtlKind::GroupBox && Inside(b.rect, a.rect)) return true;
    if (b.kind == CtlKind::GroupBox && Inside(a.rect, b.rect)) return true;
    if (b.kind == CtlKind::UpDown && j == i + 1) return true;
    return (a.style & CS_ALTERNATE) && (b.style & CS_ALTERNATE);
}

}  // namespace

std::vector<std::string> LintTemplate(const DlgTemplate& tpl) {
    std::vector<std::string> faults;
    const std::span<const DlgControl> c = tpl.controls;
    std::set<int> seen;
    for (const DlgControl& ctl : c) {
        if (ctl.id != IDC_STATIC && !seen.insert(ctl.id).second)
            faults.push_back(Format("template %d: id %d is used more than once", tpl.id, ctl.id));
        const DlgRect& r = ctl.rect;
        if (r.cx <= 0 || r.cy <= 0)
            faults.push_back(Format("template %d: control %d has no size", tpl.id, ctl.id));
        else if (r.x < 0 || r.y < 0 || r.x + r.cx > tpl.cx || r.y + r.cy > tpl.cy)
            faults.push_back(Format("template %d: control %d lies outside the dialog", tpl.id, ctl.id));
    }
    for (size_t i = 0; i < c.size(); ++i)
        for (size_t j = i + 1; j < c.size(); ++j)
            if (Overlap(c[i].rect, c[j].rect) && !OverlapAllowed(c, i, j))
                faults.push_back(Format("template %d: controls %d and %d overlap", tpl.id, c[i].id, c[j].id));
    return faults;
}

}  // namespace vx
