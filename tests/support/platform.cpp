#include "support/platform.h"

#include <cerrno>
#include <chrono>
#include <cstdlib>
#include <ctime>
#include <stdexcept>
#include <string>
#include <system_error>

#ifdef _WIN32
#include <windows.h>
#else
#include <fcntl.h>
#include <sys/stat.h>
#endif

namespace fs = std::filesystem;

bool can_make_directory_links() {
    const fs::path probe = fs::temp_directory_path() / "brallowick-link-probe";
    std::error_code code;
    fs::remove(probe, code);
    fs::create_directory_symlink(".", probe, code);
    const bool made = !code;
    fs::remove(probe, code);
    return made;
}

std::int64_t utc_epoch(int year, int month, int day, int hour, int minute, int second) {
    using namespace std::chrono;
    const sys_days date =
        year_month_day{std::chrono::year(year), std::chrono::month(static_cast<unsigned>(month)),
                       std::chrono::day(static_cast<unsigned>(day))};
    return date.time_since_epoch().count() * 86400 + hour * 3600 + minute * 60 + second;
}

#ifdef _WIN32

void set_file_modification_time(const fs::path& path, std::int64_t seconds,
                                std::int64_t nanoseconds) {
    const HANDLE file = ::CreateFileW(path.c_str(), FILE_WRITE_ATTRIBUTES,
                                      FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE,
                                      nullptr, OPEN_EXISTING, FILE_FLAG_BACKUP_SEMANTICS, nullptr);
    if (file == INVALID_HANDLE_VALUE) {
        throw std::system_error(static_cast<int>(::GetLastError()), std::system_category(),
                                "could not open " + path.string());
    }
    // 100-nanosecond steps since 1601.
    const std::uint64_t ticks = static_cast<std::uint64_t>(seconds + 11'644'473'600) * 10'000'000u +
                                static_cast<std::uint64_t>(nanoseconds / 100);
    const FILETIME time{static_cast<DWORD>(ticks & 0xFFFF'FFFFu), static_cast<DWORD>(ticks >> 32)};
    const BOOL set = ::SetFileTime(file, nullptr, nullptr, &time);
    const DWORD error = ::GetLastError();
    ::CloseHandle(file);
    if (!set) {
        throw std::system_error(static_cast<int>(error), std::system_category(),
                                "could not date " + path.string());
    }
}

std::string reason_for_a_missing_file() {
    return std::error_code(ERROR_FILE_NOT_FOUND, std::system_category()).message();
}

fs::perms kept_permissions(fs::perms given) {
    return (given & fs::perms::owner_write) == fs::perms::none ? fs::perms(0444) : fs::perms(0666);
}

namespace {

bool system_zone_is_utc() {
    TIME_ZONE_INFORMATION zone{};
    const DWORD kind = ::GetTimeZoneInformation(&zone);
    return kind != TIME_ZONE_ID_INVALID && zone.Bias == 0 &&
           (kind == TIME_ZONE_ID_UNKNOWN || zone.DaylightBias == 0);
}

} // namespace

bool TimeZone::can_set(const char* zone) {
    return std::string(zone) == "UTC0" && system_zone_is_utc();
}

TimeZone::TimeZone(const char* zone) {
    if (!can_set(zone)) {
        throw std::runtime_error(std::string("Windows cannot be given the time zone ") + zone +
                                 " by a test; run the tests with the system in UTC");
    }
}

TimeZone::~TimeZone() = default;

#else

void set_file_modification_time(const fs::path& path, std::int64_t seconds,
                                std::int64_t nanoseconds) {
    timespec times[2]{};
    times[0].tv_nsec = UTIME_OMIT;
    times[1].tv_sec = static_cast<time_t>(seconds);
    times[1].tv_nsec = static_cast<long>(nanoseconds);
    if (::utimensat(AT_FDCWD, path.c_str(), times, 0) != 0) {
        throw std::system_error(errno, std::generic_category(), "could not date " + path.string());
    }
}

fs::perms kept_permissions(fs::perms given) {
    return given;
}

std::string reason_for_a_missing_file() {
    return std::generic_category().message(ENOENT);
}

bool TimeZone::can_set(const char*) {
    return true;
}

TimeZone::TimeZone(const char* zone) {
    if (const char* previous = std::getenv("TZ")) {
        m_previous = previous;
    }
    setenv("TZ", zone, 1);
    tzset();
}

TimeZone::~TimeZone() {
    if (m_previous) {
        setenv("TZ", m_previous->c_str(), 1);
    } else {
        unsetenv("TZ");
    }
    tzset();
}

#endif
