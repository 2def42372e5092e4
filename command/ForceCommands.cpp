// AXIAL: axial forces (with end moments) for the second-order analyses, given as values (type 1)
// or as factors on load-case results (type 2). Records only accumulate on the element.
#include "analysis/Axial.h"
#include "analysis/Element.h"
#include "command/FrameRange.h"
#include "command/StructureCmd.h"
#include "model/Structure.h"

using frame_range::TruncInt;
using frame_range::Walk;

namespace {
constexpr int kChangeElements = 405;  // change record: all positive elements
constexpr int kActionWrite = 5;
}  // namespace

int CStructureCmd::Axial(std::string& rest, int showBoxes) {
    double v[20] = {1, 1, 1, 0, 0, 0, 0, 0, 0, 0};
    std::string name;
    int r = CommandValues(rest, v, 10, name, showBoxes);
    if (r < 0) return r;
    r = DataCheck(42, v, showBoxes);
    if (r < -1) return r;
    if (!m_structure) return -2;
    const int type = TruncInt(v[3]);
    Walk(v, [&](int n, int) {
        CElement* element = m_structure->GetElementPtr(n);
        if (!element) return true;
        if (type == 1) {
            element->AddAxial(new CAxial(element, v[4], v[5], v[6]));
        } else if (type == 2) {
            for (int i : {4, 6, 8}) {
                const int lc = TruncInt(v[i]);
                if (lc > 0) element->AddAxial(new CAxial(element, lc, v[i + 1]));
            }
        }
        return true;
    });
    AddChange(kChangeElements, nullptr, kActionWrite);
    return 0;
}
