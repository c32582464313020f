#pragma once

#include <cstdint>
#include <string>
#include <variant>

// The identifier a button reports: absent, a whole number (slot index) or a text
// (request identifier).
using CallbackId = std::variant<std::monostate, std::int64_t, std::string>;
