#include "gui_general/entry_with_int_range.h"

#include <QFocusEvent>
#include <limits>
#include <optional>
#include <string>

#include "gui_general/widget_sizing.h"
#include "shared/value_error.h"

namespace {

// A whole number as sign and significant digits, so that any number of digits compares
// without overflow. Zero is never negative.
struct WholeNumber {
    bool negative = false;
    std::string digits; // no leading zeros; "0" for zero
};

bool is_blank(QChar c) {
    return c.isSpace();
}

std::optional<WholeNumber> parse_whole_number(const QString& text) {
    qsizetype begin = 0;
    qsizetype end = text.size();
    while (begin < end && is_blank(text[begin])) {
        ++begin;
    }
    while (end > begin && is_blank(text[end - 1])) {
        --end;
    }
    WholeNumber number;
    if (begin < end && (text[begin] == u'+' || text[begin] == u'-')) {
        number.negative = text[begin] == u'-';
        ++begin;
    }
    if (begin == end) {
        return std::nullopt;
    }
    bool previous_was_digit = false;
    for (qsizetype i = begin; i < end; ++i) {
        const char16_t c = text[i].unicode();
        if (c >= u'0' && c <= u'9') {
            if (!(number.digits.empty() && c == u'0')) {
                number.digits.push_back(static_cast<char>(c));
            }
            previous_was_digit = true;
        } else if (c == u'_' && previous_was_digit && i + 1 < end) {
            // An underscore stands only between two digits; the next character is checked as
            // a digit by the flag.
            previous_was_digit = false;
        } else {
            return std::nullopt;
        }
    }
    if (!previous_was_digit) {
        return std::nullopt;
    }
    if (number.digits.empty()) {
        // Appended rather than assigned: GCC 12 warns falsely (-Wrestrict) on the assignment.
        number.digits.push_back('0');
        number.negative = false;
    }
    return number;
}

WholeNumber from_int(std::int64_t value) {
    WholeNumber number;
    number.negative = value < 0;
    // Built from the unsigned magnitude so that the smallest 64-bit value has no overflow.
    std::uint64_t magnitude = number.negative ? ~static_cast<std::uint64_t>(value) + 1
                                              : static_cast<std::uint64_t>(value);
    number.digits = std::to_string(magnitude);
    return number;
}

int compare_magnitude(const std::string& a, const std::string& b) {
    if (a.size() != b.size()) {
        return a.size() < b.size() ? -1 : 1;
    }
    return a.compare(b) < 0 ? -1 : (a == b ? 0 : 1);
}

// Negative, zero or positive as a is below, equal to or above b.
int compare(const WholeNumber& a, const WholeNumber& b) {
    if (a.negative != b.negative) {
        return a.negative ? -1 : 1;
    }
    const int magnitude = compare_magnitude(a.digits, b.digits);
    return a.negative ? -magnitude : magnitude;
}

} // namespace

EntryWithIntRange::EntryWithIntRange(std::int64_t min_int, std::int64_t max_int, QWidget* parent,
                                     int width_in_characters)
    : QLineEdit(parent), min_int(min_int), max_int(max_int) {
    set_width_in_characters(this, width_in_characters);
    // Its owner places it on the grid; until then it must not show in the parent's corner.
    hide();
}

bool EntryWithIntRange::_can_convert_to_int(const QString& text) {
    return parse_whole_number(text).has_value();
}

bool EntryWithIntRange::is_set_and_in_range() const {
    const auto number = parse_whole_number(text());
    return number && compare(*number, from_int(min_int)) >= 0 &&
           compare(*number, from_int(max_int)) <= 0;
}

std::int64_t EntryWithIntRange::get_int_value() const {
    const auto number = parse_whole_number(text());
    if (!number) {
        throw ValueError("the text could not be converted to an int, is the entry box blank?");
    }
    if (compare(*number, from_int(std::numeric_limits<std::int64_t>::max())) > 0) {
        return std::numeric_limits<std::int64_t>::max();
    }
    if (compare(*number, from_int(std::numeric_limits<std::int64_t>::min())) < 0) {
        return std::numeric_limits<std::int64_t>::min();
    }
    // Within 64 bits now: accumulate the magnitude negatively, which holds the smallest value.
    std::int64_t value = 0;
    for (const char digit : number->digits) {
        value = value * 10 - (digit - '0');
    }
    return number->negative ? value : -value;
}

void EntryWithIntRange::focusOutEvent(QFocusEvent* event) {
    QLineEdit::focusOutEvent(event);
    _validate();
}

bool EntryWithIntRange::_validate() {
    const auto number = parse_whole_number(text());
    if (!number) {
        setText(QString());
    } else if (compare(*number, from_int(min_int)) < 0) {
        setText(QString::number(min_int));
    } else if (compare(*number, from_int(max_int)) > 0) {
        setText(QString::number(max_int));
    }
    // Otherwise the content stays exactly as typed. The check never refuses the focus change.
    return true;
}
