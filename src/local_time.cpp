#include "local_time.h"

#include <chrono>
#include <cmath>
#include <ctime>
#include <stdexcept>

std::tm local_time_from_epoch_seconds(double seconds) {
    // Converting a value that is not a number, or beyond any date, would be undefined.
    constexpr double limit = 1e15;
    if (!std::isfinite(seconds) || seconds > limit || seconds < -limit) {
        throw std::out_of_range("time out of range: " + std::to_string(seconds));
    }
    const std::time_t whole_seconds = static_cast<std::time_t>(std::floor(seconds));
    std::tm local{};
    localtime_r(&whole_seconds, &local);
    return local;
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
