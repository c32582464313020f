#pragma once

#include <windows.h>

#include <cstdint>

// Windows' file times (FILETIME: 100-nanosecond steps since 1601-01-01, UTC) to and from seconds
// since the epoch (1970-01-01, UTC) and the nanoseconds after them. Windows only: the model's
// Windows file system keeps modification times in this form, and local time converts through
// it, so that both count the steps alike.

// False for nanoseconds outside 0 to 999'999'999, and for a time before 1601 or beyond what a
// FILETIME holds. Nanoseconds below a step are cut off.
bool windows_file_time_from_epoch(std::int64_t seconds, std::int64_t nanoseconds, FILETIME& result);

// A FILETIME below 2^63 steps (any that Windows gives a file) as the seconds since the epoch,
// rounded down, and the nanoseconds after them.
void epoch_from_windows_file_time(const FILETIME& time, std::int64_t& seconds,
                                  std::int64_t& nanoseconds);
