/*
 * Answers time queries from an installed source if there is one, else from the system. The sources
 * sit in function-local statics, so they exist on first use even during static initialisation.
 * WaitUntilTick consults the same tick source as GetTickCount, so waits and readings agree.
 */
#include "platform/Clock.h"

#include <chrono>
#include <ctime>
#include <thread>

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
    // tm counts years from 1900 and months from 0, so 100 and 0 become 2000 and 1.
    return LocalTime{tm.tm_year + 1900, tm.tm_mon + 1, tm.tm_mday, tm.tm_hour, tm.tm_min, tm.tm_sec};
}

void SetClock(std::function<LocalTime()> source) { Source() = std::move(source); }

bool HasClockSource() { return static_cast<bool>(Source()); }

static CTickSource*& Ticks() {
    static CTickSource* t = nullptr;
    return t;
}

double ThreadProcessorSeconds() {
    timespec t{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
    return static_cast<double>(t.tv_sec) + 1e-9 * static_cast<double>(t.tv_nsec);
}

std::int64_t GetTickCount() {
    if (Ticks()) return Ticks()->Now();
    using namespace std::chrono;
    return duration_cast<milliseconds>(steady_clock::now().time_since_epoch()).count();
}

CTickSource* SetTickSource(CTickSource* source) {
    CTickSource* old = Ticks();
    Ticks() = source;
    return old;
}

void WaitUntilTick(std::int64_t ms) {
    if (Ticks()) {
        Ticks()->WaitUntil(ms);
        return;
    }
    const std::int64_t now = GetTickCount();
    // A time already reached returns at once.
    if (ms > now) std::this_thread::sleep_for(std::chrono::milliseconds(ms - now));
}

}  // namespace vx
