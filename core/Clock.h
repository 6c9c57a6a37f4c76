// Time of day, calendar time and sleeping, passed in so that tests are deterministic.
#pragma once

#include <cstdint>

class IClock {
public:
    virtual ~IClock() = default;
    // Local time of day as a fraction of a day, 0 <= t < 1.
    virtual double TimeOfDay() const = 0;
    // Local date and time as days since 1899-12-30 with the time of day as fraction.
    virtual double Now() const = 0;
    // Calendar time in whole seconds since 1970-01-01 UTC.
    virtual std::int64_t CalendarSeconds() const = 0;
    // Waits the given number of milliseconds.
    virtual void SleepMs(int ms) = 0;
};

// The system clock.
class SystemClock final : public IClock {
public:
    double TimeOfDay() const override;
    double Now() const override;
    std::int64_t CalendarSeconds() const override;
    void SleepMs(int ms) override;
};
