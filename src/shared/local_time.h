#pragma once

#include <ctime>
#include <string>

// Conversions of seconds since the epoch (with fraction) to local date and time.
// The fraction is cut off (rounded down) before converting. A time that is not a number or
// lies beyond any date throws std::out_of_range.
std::tm local_time_from_epoch_seconds(double seconds);

// Formats with strftime codes, for example "%Y/%m/%d %H:%M:%S".
std::string format_local_time(double seconds, const char* format);

// The current time in seconds since the epoch, with fraction.
double current_epoch_seconds();
