// The system clock in local time.
#include "core/Clock.h"

#include <chrono>
#include <ctime>
#include <thread>

namespace {
// Local broken-down time of now, with the milliseconds of the current second.
std::tm LocalNow(int& milliseconds) {
    const auto now = std::chrono::system_clock::now();
    const std::time_t seconds = std::chrono::system_clock::to_time_t(now);
    milliseconds = static_cast<int>(
        std::chrono::duration_cast<std::chrono::milliseconds>(now.time_since_epoch()).count() %
        1000);
    std::tm local{};
    localtime_r(&seconds, &local);
    return local;
}
} // namespace

double SystemClock::TimeOfDay() const {
    int ms = 0;
    const std::tm t = LocalNow(ms);
    return (t.tm_hour * 3600.0 + t.tm_min * 60.0 + t.tm_sec + ms / 1000.0) / 86400.0;
}

double SystemClock::Now() const {
    int ms = 0;
    const std::tm t = LocalNow(ms);
    // Days from 1899-12-30 to the local date, counted through a UTC conversion of that date.
    std::tm date{};
    date.tm_year = t.tm_year;
    date.tm_mon = t.tm_mon;
    date.tm_mday = t.tm_mday;
    const std::time_t utcMidnight = timegm(&date);
    const double days = static_cast<double>(utcMidnight) / 86400.0 + 25569.0;
    return days + (t.tm_hour * 3600.0 + t.tm_min * 60.0 + t.tm_sec + ms / 1000.0) / 86400.0;
}

std::int64_t SystemClock::CalendarSeconds() const {
    return static_cast<std::int64_t>(std::time(nullptr));
}

void SystemClock::SleepMs(int ms) {
    std::this_thread::sleep_for(std::chrono::milliseconds(ms));
}
