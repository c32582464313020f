#include "model/platform/windows/windows_time.h"

#include <cstdint>

namespace WindowsPlatform {

namespace {

// 100-nanosecond steps since 1601-01-01, UTC.
constexpr std::int64_t TICKS_PER_SECOND = 10'000'000;
constexpr std::int64_t SECONDS_FROM_1601_TO_1970 = 11'644'473'600;

} // namespace

FileSystem::FileTime file_time_from(const FILETIME& time) {
    const std::int64_t ticks = static_cast<std::int64_t>(
        (static_cast<std::uint64_t>(time.dwHighDateTime) << 32) | time.dwLowDateTime);
    return FileSystem::FileTime{ticks / TICKS_PER_SECOND - SECONDS_FROM_1601_TO_1970,
                                (ticks % TICKS_PER_SECOND) * 100};
}

bool windows_time_from(const FileSystem::FileTime& time, FILETIME& result) {
    constexpr std::int64_t max_seconds = INT64_MAX / TICKS_PER_SECOND - SECONDS_FROM_1601_TO_1970;
    if (time.nanoseconds < 0 || time.nanoseconds > 999'999'999 ||
        time.seconds < -SECONDS_FROM_1601_TO_1970 || time.seconds >= max_seconds) {
        return false;
    }
    const std::uint64_t ticks =
        static_cast<std::uint64_t>(time.seconds + SECONDS_FROM_1601_TO_1970) * TICKS_PER_SECOND +
        static_cast<std::uint64_t>(time.nanoseconds / 100);
    result.dwLowDateTime = static_cast<DWORD>(ticks & 0xFFFF'FFFFu);
    result.dwHighDateTime = static_cast<DWORD>(ticks >> 32);
    return true;
}

} // namespace WindowsPlatform
