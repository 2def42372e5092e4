// The clock's source: a caller sees whether one is installed, so that it may keep the system
// clock's time for the second it read it in and never keep an installed source's.
#include <gtest/gtest.h>

#include "platform/Clock.h"

namespace {

TEST(ClockTest, AnInstalledSourceIsSeenUntilItIsTakenAway) {
    EXPECT_FALSE(vx::HasClockSource());
    vx::SetClock([] { return vx::LocalTime{2026, 12, 14, 9, 5, 3}; });
    EXPECT_TRUE(vx::HasClockSource());
    EXPECT_EQ(vx::GetLocalTime().minute, 5);
    vx::SetClock(nullptr);
    EXPECT_FALSE(vx::HasClockSource());
}

}  // namespace
