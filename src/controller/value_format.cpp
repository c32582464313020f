#include "controller/value_format.h"

std::string format_quarter_value(std::uint32_t quarters) {
    static const char* const fractions[] = {".0", ".25", ".5", ".75"};
    return std::to_string(quarters / 4) + fractions[quarters % 4];
}

std::string format_hex(std::uint64_t value) {
    static const char digits[] = "0123456789abcdef";
    std::string reversed;
    do {
        reversed.push_back(digits[value % 16]);
        value /= 16;
    } while (value != 0);
    return "0x" + std::string(reversed.rbegin(), reversed.rend());
}
