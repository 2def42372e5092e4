#pragma once
// Local date and time, with an injectable source so that tests get fixed stamps.
#include <functional>

namespace vx {

struct LocalTime {
    int year = 0, month = 0, day = 0, hour = 0, minute = 0, second = 0;
};

LocalTime GetLocalTime();
// Installs a source of the time; an empty one restores the system clock.
void SetClock(std::function<LocalTime()> source);

}  // namespace vx
