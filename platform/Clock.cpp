#include "platform/Clock.h"

#include <ctime>

namespace vx {

static std::function<LocalTime()>& Source() {
    static std::function<LocalTime()> s;
    return s;
}

LocalTime GetLocalTime() {
    if (Source()) return Source()();
    std::time_t now = std::time(nullptr);
    std::tm tm{};
    localtime_r(&now, &tm);
    return LocalTime{tm.tm_year + 1900, tm.tm_mon + 1, tm.tm_mday, tm.tm_hour, tm.tm_min, tm.tm_sec};
}

void SetClock(std::function<LocalTime()> source) { Source() = std::move(source); }

}  // namespace vx
