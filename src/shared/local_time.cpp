#include "shared/local_time.h"

#include <chrono>
#include <cmath>
#include <ctime>
#include <stdexcept>

#ifdef _WIN32
#include "shared/windows_file_time.h"

#include <windows.h>
#endif

namespace {

[[noreturn]] void out_of_range(double seconds) {
    throw std::out_of_range("time out of range: " + std::to_string(seconds));
}

#ifdef _WIN32
// Windows converts with the rules of the time zone in effect on that date, from its own
// settings (the TZ variable plays no part). It knows the years 1601 to 30827 only.
std::tm local_time_of(std::int64_t whole_seconds, double seconds) {
    constexpr std::int64_t last_second = 910'692'730'000; // in 30828, just below the limit
    FILETIME utc_time{};
    if (whole_seconds > last_second ||
        !windows_file_time_from_epoch(whole_seconds, 0, utc_time)) { // false before 1601
        out_of_range(seconds);
    }
    SYSTEMTIME utc{};
    SYSTEMTIME local{};
    if (!::FileTimeToSystemTime(&utc_time, &utc) ||
        !::SystemTimeToTzSpecificLocalTime(nullptr, &utc, &local)) {
        out_of_range(seconds);
    }
    std::tm parts{};
    parts.tm_year = local.wYear - 1900;
    parts.tm_mon = local.wMonth - 1;
    parts.tm_mday = local.wDay;
    parts.tm_hour = local.wHour;
    parts.tm_min = local.wMinute;
    parts.tm_sec = local.wSecond;
    parts.tm_wday = local.wDayOfWeek;
    static constexpr int days_before_month[] = {0,   31,  59,  90,  120, 151,
                                                181, 212, 243, 273, 304, 334};
    const int year = local.wYear;
    const bool leap = (year % 4 == 0 && year % 100 != 0) || year % 400 == 0;
    parts.tm_yday = days_before_month[parts.tm_mon] + local.wDay - 1 + (leap && local.wMonth > 2);
    parts.tm_isdst = -1;
    return parts;
}
#else
std::tm local_time_of(std::int64_t whole_seconds, double) {
    const std::time_t time = static_cast<std::time_t>(whole_seconds);
    std::tm local{};
    localtime_r(&time, &local);
    return local;
}
#endif

} // namespace

std::tm local_time_from_epoch_seconds(double seconds) {
    // Converting a value that is not a number, or beyond any date, would be undefined.
    constexpr double limit = 1e15;
    if (!std::isfinite(seconds) || seconds > limit || seconds < -limit) {
        out_of_range(seconds);
    }
    return local_time_of(static_cast<std::int64_t>(std::floor(seconds)), seconds);
}

std::string format_local_time(double seconds, const char* format) {
    const std::tm local = local_time_from_epoch_seconds(seconds);
    char buffer[128];
    const std::size_t length = std::strftime(buffer, sizeof buffer, format, &local);
    return std::string(buffer, length);
}

double current_epoch_seconds() {
    const auto since_epoch = std::chrono::system_clock::now().time_since_epoch();
    return std::chrono::duration<double>(since_epoch).count();
}
