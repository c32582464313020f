#pragma once

#include <QLineEdit>
#include <cstdint>

// A single-line entry for a whole number between min_int and max_int. Every loss of focus
// corrects the content: not a whole number becomes empty, a number out of range becomes the
// nearer bound, anything else stays exactly as typed.
class EntryWithIntRange : public QLineEdit {
    Q_OBJECT
public:
    EntryWithIntRange(std::int64_t min_int, std::int64_t max_int, QWidget* parent = nullptr,
                      int width_in_characters = 10);

    bool is_set_and_in_range() const;
    // The value of the content; ValueError "the text could not be converted to an int, is the
    // entry box blank?" when it is not a whole number. Whole numbers beyond 64 bits saturate.
    std::int64_t get_int_value() const;

    // Optional sign, digits with single underscores between digits, blanks around.
    static bool _can_convert_to_int(const QString& text);

    const std::int64_t min_int;
    const std::int64_t max_int;

protected:
    void focusOutEvent(QFocusEvent* event) override;

private:
    bool _validate();
};
