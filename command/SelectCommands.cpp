// SELE (also SELEINS) and SELEDEL show and hide ranges of nodes or beam elements in the frame view.
// Visibility is a setting of the view: no change is reported and the lines are not stored.
//
// The walk goes upward from the first number to the last; a step of 0 counts as 1 and a negative
// step, which could never reach the last number, is refused with the step error. Only numbers that
// name an object are visited, so a wide range costs what the model holds.
#include <string>
#include <vector>

#include "model/Element.h"
#include "command/StructureCmd.h"
#include "model/Node.h"
#include "model/Structure.h"
#include "platform/NumberRange.h"

using vx::num::WholeOrMin;
using vx::num::WholeOrZero;

namespace {

// Kinds of the first value (the reserved aliases NODE and ELEM).
constexpr int kKindNodes = 1;
constexpr int kKindElements = 2;
// The interpreter's message for a step that runs away from the last number.
constexpr int kWrongStepSign = 3500;

}  // namespace

int CStructureCmd::Sele(std::string& rest, int showBoxes) { return SetRangeVisible(rest, 1, showBoxes); }

int CStructureCmd::Seledel(std::string& rest, int showBoxes) { return SetRangeVisible(rest, 0, showBoxes); }

int CStructureCmd::SetRangeVisible(std::string& rest, int visible, int showBoxes) {
    double v[20] = {0, 0, 0, 1};
    std::string name;
    const int r = CommandValues(rest, v, 12, name, showBoxes);
    if (r < 0) return r;
    int step = WholeOrMin(v[3]);
    if (step == 0) step = 1;
    if (step < 0) {
        Message(kWrongStepSign, showBoxes, 0, 0.0, nullptr);
        return -2;
    }
    if (!m_structure) return -2;
    const int kind = WholeOrZero(v[0]);
    const int first = WholeOrMin(v[1]), last = WholeOrMin(v[2]);
    if (kind == kKindNodes) {
        std::vector<int> numbers;
        if (auto* nodes = m_structure->GetNodeList())
            for (CNode* node : *nodes)
                if (node) numbers.push_back(node->GetNo());
        for (int n : vx::num::VisitedOf(std::move(numbers), first, last, step))
            if (CNode* node = m_structure->GetNodePtr(n)) node->SetVisible(visible);
    } else if (kind == kKindElements) {
        std::vector<int> numbers;
        if (auto* elements = m_structure->GetElementList())
            for (CElement* element : *elements)
                if (element) numbers.push_back(element->GetNo());
        for (int n : vx::num::VisitedOf(std::move(numbers), first, last, step))
            if (CElement* element = m_structure->GetElementPtr(n)) element->SetVisible(visible);
    }
    return 0;
}
