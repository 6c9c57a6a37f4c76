// A clock that tests set by hand.
#pragma once

#include "core/Clock.h"

class FakeClock final : public IClock {
public:
    double timeOfDay = 0.5;
    double now = 46000.5;
    std::int64_t calendarSeconds = 1700000000;
    int sleptMs = 0;

    double TimeOfDay() const override { return timeOfDay; }
    double Now() const override { return now; }
    std::int64_t CalendarSeconds() const override { return calendarSeconds; }
    void SleepMs(int ms) override { sleptMs += ms; }
    // Moves the time of day (and the date) forward by whole seconds, wrapping at midnight.
    void Advance(double seconds) {
        now += seconds / 86400.0;
        timeOfDay += seconds / 86400.0;
        while (timeOfDay >= 1.0)
            timeOfDay -= 1.0;
    }
};
