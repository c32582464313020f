#pragma once

#include <cstdint>
#include <string>

// How the controller's messages show the save's numbers.

// "3.0", "3.25": a quarter-heart count shown as hearts, never in exponent form.
std::string format_quarter_value(std::uint32_t quarters);

// "0x925860": lower-case hexadecimal without leading zeros.
std::string format_hex(std::uint64_t value);
