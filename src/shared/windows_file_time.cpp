#include "shared/windows_file_time.h"

namespace {

constexpr std::int64_t TICKS_PER_SECOND = 10'000'000;
constexpr std::int64_t SECONDS_FROM_1601_TO_1970 = 11'644'473'600;

} // namespace

bool windows_file_time_from_epoch(std::int64_t seconds, std::int64_t nanoseconds,
                                  FILETIME& result) {
    constexpr std::int64_t max_seconds = INT64_MAX / TICKS_PER_SECOND - SECONDS_FROM_1601_TO_1970;
    if (nanoseconds < 0 || nanoseconds > 999'999'999 || seconds < -SECONDS_FROM_1601_TO_1970 ||
        seconds >= max_seconds) {
        return false;
    }
    const std::uint64_t ticks =
        static_cast<std::uint64_t>(seconds + SECONDS_FROM_1601_TO_1970) * TICKS_PER_SECOND +
        static_cast<std::uint64_t>(nanoseconds / 100);
    result.dwLowDateTime = static_cast<DWORD>(ticks & 0xFFFF'FFFFu);
    result.dwHighDateTime = static_cast<DWORD>(ticks >> 32);
    return true;
}

void epoch_from_windows_file_time(const FILETIME& time, std::int64_t& seconds,
                                  std::int64_t& nanoseconds) {
    const std::int64_t ticks = static_cast<std::int64_t>(
        (static_cast<std::uint64_t>(time.dwHighDateTime) << 32) | time.dwLowDateTime);
    seconds = ticks / TICKS_PER_SECOND - SECONDS_FROM_1601_TO_1970;
    nanoseconds = (ticks % TICKS_PER_SECOND) * 100;
}
