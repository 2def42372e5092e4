// Internal checks: a true condition says nothing; a false one returns false and reports its text,
// condition, function, file and line to the innermost sink of the thread, or without a sink to the
// message box handler. Nothing exits.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/MessageBox.h"
#include "platform/Verify.h"

namespace {

bool CheckPositive(int v) { return VX_VERIFY(v > 0, "a count must be positive"); }

TEST(Verify, ReportsToTheInnermostSinkElseToTheMessageBox) {
    std::vector<std::string> boxes, outer, inner;
    vx::SetMessageBoxHandler([&](const std::string& text, const std::string&, unsigned) {
        boxes.push_back(text);
        return vx::IDOK;
    });
    EXPECT_TRUE(CheckPositive(1));
    EXPECT_FALSE(CheckPositive(0));
    {
        vx::CVerifySink a([&](const std::string& t) { outer.push_back(t); });
        EXPECT_FALSE(CheckPositive(-1));
        {
            vx::CVerifySink b([&](const std::string& t) { inner.push_back(t); });
            EXPECT_FALSE(CheckPositive(-2));
        }
        EXPECT_FALSE(CheckPositive(-3));
    }
    EXPECT_TRUE(CheckPositive(2));
    vx::SetMessageBoxHandler({});

    EXPECT_EQ(boxes.size(), 1u);
    EXPECT_EQ(outer.size(), 2u);
    ASSERT_EQ(inner.size(), 1u);
    const std::string head = "Program fault: a count must be positive (v > 0) in CheckPositive, tests/VerifyTest.cpp:";
    EXPECT_EQ(inner[0].rfind(head, 0), 0u) << inner[0];
    EXPECT_EQ(inner[0].substr(inner[0].size() - 3), ".\r\n");
    EXPECT_EQ(boxes[0].rfind(head, 0), 0u) << boxes[0];
}

}  // namespace
