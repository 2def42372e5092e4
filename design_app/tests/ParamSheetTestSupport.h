#pragma once
// What the parameter sheet's tests share: a handler that answers the pages' boxes, the changes a
// sheet holds, and the drop-down list of a page by set number.
#include <gtest/gtest.h>

#include <deque>
#include <string>
#include <vector>

#include "design_app/parameter_sheet/ParamSheet.h"
#include "design_app/tests/SectionWindowTestSupport.h"
#include "model/Id.h"
#include "platform/MessageBox.h"

namespace vx::design::sheettest {

using windowtest::Box;

struct Change {
    int code, no, action;
    bool operator==(const Change&) const = default;
};

inline std::vector<Change> Changes(const CParamSheet& sheet) {
    std::vector<Change> out;
    for (const auto& id : sheet.GetChanges())
        out.push_back({id->GetCode(), static_cast<int>(id->GetNo(2)), id->GetAction()});
    return out;
}

// Answers boxes: OK for a message, the next queued answer for a question.
class BoxAnswers {
public:
    BoxAnswers() { m_old = SetMessageBoxHandler(windowtest::AnswerFrom(boxes, answers)); }
    ~BoxAnswers() { SetMessageBoxHandler(m_old); }
    std::vector<std::string> Texts() const {
        std::vector<std::string> t;
        for (const Box& b : boxes) t.push_back(b.text);
        return t;
    }
    std::vector<Box> boxes;
    std::deque<int> answers;

private:
    MessageBoxHandler m_old;
};

inline void ToSteel(CParamSheet& sheet) { ASSERT_TRUE(sheet.ClickTab(1)); }
inline void SelectNo(CParPage& page, int comboId, int no) {
    auto* box = page.GetControl<CComboBox>(comboId);
    ASSERT_NE(box, nullptr);
    for (int i = 0; i < box->GetCount(); ++i)
        if (box->GetItemData(i) == no) {
            ASSERT_TRUE(page.SelectItem(comboId, i));
            return;
        }
    ADD_FAILURE() << "no entry " << no;
}
inline std::vector<std::string> Entries(const CParPage& page, int comboId) {
    std::vector<std::string> out;
    if (auto* box = page.GetControl<CComboBox>(comboId))
        for (int i = 0; i < box->GetCount(); ++i) out.push_back(box->GetText(i));
    return out;
}

}  // namespace vx::design::sheettest
