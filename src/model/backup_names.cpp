#include "model/backup_names.h"

#include <cctype>
#include <limits>

namespace {

constexpr const char* ORIG_SUFFIX = ".orig";
constexpr const char* MOD_SUFFIX = ".mod";
constexpr std::size_t STAMP_LENGTH = 15; // YYYYmmdd.HHMMSS
// Far more than any directory holds for one second; keeps the number within an unsigned.
constexpr std::size_t MAX_NUMBER_DIGITS = 6;

bool is_digit(char c) {
    return std::isdigit(static_cast<unsigned char>(c)) != 0;
}

bool is_stamp(const std::string& text) {
    if (text.size() != STAMP_LENGTH) {
        return false;
    }
    for (std::size_t i = 0; i < STAMP_LENGTH; ++i) {
        if (i == 8 ? text[i] != '.' : !is_digit(text[i])) {
            return false;
        }
    }
    return true;
}

bool ends_with(const std::string& text, const std::string& end) {
    return text.size() >= end.size() &&
           text.compare(text.size() - end.size(), end.size(), end) == 0;
}

// "_N" with N of 2 or more and no leading zero; nothing for any other text.
std::optional<unsigned> number_suffix(const std::string& text) {
    if (text.size() < 2 || text.size() > 1 + MAX_NUMBER_DIGITS || text[0] != '_' ||
        text[1] == '0') {
        return std::nullopt;
    }
    unsigned number = 0;
    for (std::size_t i = 1; i < text.size(); ++i) {
        if (!is_digit(text[i])) {
            return std::nullopt;
        }
        number = number * 10 + static_cast<unsigned>(text[i] - '0');
    }
    if (number < 2) {
        return std::nullopt;
    }
    return number;
}

} // namespace

namespace BackupNames {

std::string make(const std::string& stem, const std::string& stamp, unsigned number, Kind kind) {
    std::string name = stem;
    name += '.';
    name += stamp;
    if (number > 1) {
        name += '_';
        name += std::to_string(number);
    }
    name += kind == Kind::original ? ORIG_SUFFIX : MOD_SUFFIX;
    return name;
}

std::optional<Parsed> parse(const std::string& name, const std::string& stem) {
    Parsed parsed;
    std::string suffix;
    if (ends_with(name, ORIG_SUFFIX)) {
        parsed.kind = Kind::original;
        suffix = ORIG_SUFFIX;
    } else if (ends_with(name, MOD_SUFFIX)) {
        parsed.kind = Kind::modified;
        suffix = MOD_SUFFIX;
    } else {
        return std::nullopt;
    }
    const std::size_t stamp_at = stem.size() + 1;
    if (name.size() < stamp_at + STAMP_LENGTH + suffix.size() ||
        name.compare(0, stem.size(), stem) != 0 || name[stem.size()] != '.') {
        return std::nullopt;
    }
    parsed.stamp = name.substr(stamp_at, STAMP_LENGTH);
    if (!is_stamp(parsed.stamp)) {
        return std::nullopt;
    }
    const std::size_t rest_at = stamp_at + STAMP_LENGTH;
    const std::string rest = name.substr(rest_at, name.size() - suffix.size() - rest_at);
    if (!rest.empty()) {
        const std::optional<unsigned> number = number_suffix(rest);
        if (!number) {
            return std::nullopt;
        }
        parsed.number = *number;
    }
    return parsed;
}

bool is_older(const Parsed& a, const Parsed& b) {
    if (a.stamp != b.stamp) {
        return a.stamp < b.stamp;
    }
    return a.number < b.number;
}

} // namespace BackupNames
