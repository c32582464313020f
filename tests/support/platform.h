#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>

// What the tests need from the operating system beside the store, in one form per system, made
// with the system's own calls rather than the store's.

// Sets a file's modification time (the access time is left alone).
void set_file_modification_time(const std::filesystem::path& path, std::int64_t seconds,
                                std::int64_t nanoseconds);

// The permission bits a file shows after being given these. POSIX keeps them as given; Windows
// keeps only whether the file is read-only, reported as 0444, else 0666.
std::filesystem::perms kept_permissions(std::filesystem::perms given);

// Seconds since 1970 of a date and time in UTC.
std::int64_t utc_epoch(int year, int month, int day, int hour, int minute, int second);

// The reason the system gives for reading a missing file.
std::string reason_for_a_missing_file();

// Whether this system lets the tests make symbolic links to directories (Wine cannot, and
// Windows only with the right to).
bool can_make_directory_links();

// Sets the time zone (a POSIX TZ value such as "UTC0" or "EST5") for the life of the object, so
// local times are known. Windows takes its zone from the system only; there the tests run with
// the system in UTC (the Wine runner sets TZ=UTC), and "UTC0" is the one zone it can be given:
// can_set() says whether a zone can be given here, and the constructor throws for one that
// cannot.
class TimeZone {
public:
    explicit TimeZone(const char* zone);
    ~TimeZone();
    TimeZone(const TimeZone&) = delete;
    TimeZone& operator=(const TimeZone&) = delete;

    static bool can_set(const char* zone);

private:
    std::optional<std::string> m_previous;
};
