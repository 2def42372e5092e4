// SELE, SELEINS and SELEDEL through command text: which nodes and elements end visible, a step of
// 0 read as 1, a first number above the last changing nothing, and a negative step refused.
#include <string>
#include <vector>

#include "model/Element.h"
#include "command/tests/FrameFixture.h"
#include "model/Node.h"

namespace {

class SelectCommandsTest : public FrameFixture {
protected:
    void SetUp() override {
        FrameFixture::SetUp();
        ASSERT_EQ(Run("NODE, 1, 10, 1, 0, 0, 0, 1"), 0) << m_messages;
        ASSERT_EQ(Run("ELEM, 1, 9, 1, 1, 2, 1"), 0) << m_messages;
    }
    // The visible numbers among 1..count of nodes (kind 1) or elements (kind 2).
    std::vector<int> Visible(int kind) {
        std::vector<int> out;
        for (int n = 1; n <= (kind == 1 ? 10 : 9); ++n) {
            const int visible = kind == 1 ? m_model->GetNodePtr(n)->GetVisible() : m_model->GetElementPtr(n)->GetVisible();
            if (visible) out.push_back(n);
        }
        return out;
    }
    void HideAll() {
        ASSERT_EQ(Run("SELEDEL, NODE, 1, 10"), 0) << m_messages;
        ASSERT_EQ(Run("SELEDEL, ELEM, 1, 9"), 0) << m_messages;
        ASSERT_TRUE(Visible(1).empty());
        ASSERT_TRUE(Visible(2).empty());
    }
};

TEST_F(SelectCommandsTest, RangesShowAndHideNodesAndElements) {
    struct Row {
        const char* line;
        int kind;
        std::vector<int> visible;  // after the line, starting from all hidden
    };
    const Row rows[] = {
        {"SELE, NODE, 1, 10", 1, {1, 2, 3, 4, 5, 6, 7, 8, 9, 10}},
        {"SELEINS, NODE, 2, 8, 3", 1, {2, 5, 8}},
        {"SELE, ELEM, 5, 5, 0", 2, {5}},
        {"SELE, ELEM, 3, 7, 0", 2, {3, 4, 5, 6, 7}},
        {"SELE, 2, 8, 20, 1", 2, {8, 9}},      // numbers without an object are skipped
        {"SELE, ELEM, 7, 3", 2, {}},           // first above last: nothing
        {"SELE, 3, 1, 9", 2, {}},              // another kind: nothing
        {"SELE, 3, 1, 9", 1, {}},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.line);
        HideAll();
        EXPECT_EQ(Run(row.line), 0) << m_messages;
        EXPECT_EQ(m_messages, "");
        EXPECT_EQ(Visible(row.kind), row.visible);
    }

    // SELEDEL hides within what is shown; the view change is not stored as command text.
    ASSERT_EQ(Run("SELE, ELEM, 1, 9"), 0) << m_messages;
    ASSERT_EQ(Run("SELEDEL, ELEM, 1, 9, 2"), 0) << m_messages;
    EXPECT_EQ(Visible(2), (std::vector<int>{2, 4, 6, 8}));
    ASSERT_EQ(Run("SELEDEL, ELEM, 4, 4, 0"), 0) << m_messages;
    EXPECT_EQ(Visible(2), (std::vector<int>{2, 6, 8}));
}

TEST_F(SelectCommandsTest, NegativeStepIsRefusedAndChangesNothing) {
    for (const char* line : {"SELE, NODE, 1, 10, -1", "SELEDEL, ELEM, 9, 1, -2", "SELEINS, ELEM, 1, 9, -1"}) {
        SCOPED_TRACE(line);
        EXPECT_EQ(Run(line), -2);
        EXPECT_TRUE(Says("Wrong sign for step value!")) << m_messages;
        EXPECT_EQ(Visible(1).size(), 10u);
        EXPECT_EQ(Visible(2).size(), 9u);
    }
}

}  // namespace
