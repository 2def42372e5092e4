#pragma once
// Local date and time, and a monotonic millisecond clock for timers, each with an injectable
// source so that tests get fixed stamps and step timers by hand.
#include <cstdint>
#include <functional>

namespace vx {

struct LocalTime {
    int year = 0, month = 0, day = 0, hour = 0, minute = 0, second = 0;
};

LocalTime GetLocalTime();
// Installs a source of the time; an empty one restores the system clock.
void SetClock(std::function<LocalTime()> source);
// Whether a source of the time is installed: without one the time is the system clock's, which
// a caller may keep for the second it was read in.
bool HasClockSource();

// Monotonic milliseconds since an arbitrary start; never goes back. Window timers run on it.
std::int64_t GetTickCount();
// Seconds of processor time the calling thread has used, for figures of a computation's phases
// that the time other programs hold the processor does not blur (not the tick source's).
double ThreadProcessorSeconds();

// A source of the monotonic clock. WaitUntil blocks until Now() reaches the time (a loop with
// nothing to do but wait for a timer calls it); a hand-stepped source just moves there.
class CTickSource {
public:
    virtual ~CTickSource() = default;
    virtual std::int64_t Now() = 0;
    virtual void WaitUntil(std::int64_t ms) = 0;
};

// A clock that moves only when told: tests advance it and see which timers fire.
class CManualTicks : public CTickSource {
public:
    std::int64_t Now() override { return m_now; }
    void WaitUntil(std::int64_t ms) override {
        if (ms > m_now) m_now = ms;
    }
    void Advance(std::int64_t ms) {
        if (ms > 0) m_now += ms;
    }

private:
    std::int64_t m_now = 0;
};

// Installs a source (not owned; it must outlive its use); null restores the system clock.
// Returns the previous source (null for the system clock).
CTickSource* SetTickSource(CTickSource* source);
// Waits until the monotonic clock reaches ms (at once when it has).
void WaitUntilTick(std::int64_t ms);

}  // namespace vx
