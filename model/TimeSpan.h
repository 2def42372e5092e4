#pragma once
// CTimeSpan: a length of time in whole seconds, read back as days, hours, minutes and seconds. The
// analysis keeps the duration of its last run in one.
#include <cstdint>

class CTimeSpan {
public:
    CTimeSpan() = default;
    explicit CTimeSpan(std::int64_t seconds) : m_Seconds(seconds) {}
    CTimeSpan(long days, int hours, int minutes, int seconds)
        : m_Seconds(((static_cast<std::int64_t>(days) * 24 + hours) * 60 + minutes) * 60 + seconds) {}

    std::int64_t GetTotalSeconds() const { return m_Seconds; }
    long GetDays() const { return static_cast<long>(m_Seconds / 86400); }
    int GetHours() const { return static_cast<int>(m_Seconds / 3600 % 24); }
    int GetMinutes() const { return static_cast<int>(m_Seconds / 60 % 60); }
    int GetSeconds() const { return static_cast<int>(m_Seconds % 60); }
    bool operator==(const CTimeSpan& other) const { return m_Seconds == other.m_Seconds; }

private:
    std::int64_t m_Seconds = 0;
};
