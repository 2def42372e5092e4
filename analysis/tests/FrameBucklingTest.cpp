// The buckling run of a calculation frame on what a command file cannot make: a frame without
// nodes or elements stops before anything is built and says why.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "analysis/Frame.h"
#include "model/Structure.h"
#include "platform/MessageBox.h"

TEST(FrameBuckling, AFrameWithoutNodesOrElementsStopsWithItsInformation) {
    std::vector<std::string> boxes;
    auto previous = vx::SetMessageBoxHandler([&](const std::string& text, const std::string&, unsigned) {
        boxes.push_back(text);
        return vx::IDOK;
    });
    auto s = std::make_unique<CStructure>(2);
    CFrame f(s.get(), nullptr);
    f.SetAnType(AN_EULER_BUCKLING);
    EXPECT_EQ(f.BRunSystemAnalysis(nullptr), 0);
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0], "No nodes defined.\r\n");
    int stats[10];
    f.GetLastRunStatistics(stats);
    for (int v : stats) EXPECT_EQ(v, 0);
    EXPECT_EQ(f.BCalcBucklingLengths(), 0);
    EXPECT_EQ(f.LCalcBucklingLengths(), 0);
    vx::SetMessageBoxHandler(previous);
}
