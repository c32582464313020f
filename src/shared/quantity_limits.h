#pragma once

#include <cstdint>

// The largest quantity that may be requested for each refill; the smallest is 0. Both ends are
// accepted.
inline constexpr std::int64_t ARROW_MAX_QTY = 999;
inline constexpr std::int64_t RUPEE_MAX_QTY = 999999;
inline constexpr std::int64_t MATERIALS_MAX_QTY = 999;
inline constexpr std::int64_t Z_DEVICE_MAX_QTY = 999;
