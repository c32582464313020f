#pragma once

#include <QString>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

class EntryWithIntRange;
class QComboBox;
class QPixmap;
class QPushButton;
class QWidget;

// The label, image button and amount control of one refill, placed on the grid of the frame it
// is given (the widgets are that frame's children). The label text and the image button's
// accessible name come as the player reads them; value_id is what the group reports. The amount is
// chosen from a drop-down, or, in advanced mode, typed into an entry that allows 0 to max_int. Only
// a click on the image reports anything.
class WidgetGroupForRefill {
public:
    using NotifyValue = std::function<void(const std::string& value_id, std::int64_t value)>;
    using NotifyNotSet = std::function<void(const std::string& value_id)>;

    // simple_options: the initial choice, then the drop-down's choices in menu order.
    WidgetGroupForRefill(QWidget* parent, int row, int col, const std::string& text,
                         const std::string& value_id, const QString& image_name,
                         const QPixmap& image, const std::vector<std::string>& simple_options,
                         std::int64_t max_int, NotifyValue callback_to_notify_value,
                         NotifyNotSet callback_to_notify_not_set);

    WidgetGroupForRefill(const WidgetGroupForRefill&) = delete;
    WidgetGroupForRefill& operator=(const WidgetGroupForRefill&) = delete;

    void enter_advanced_mode();
    void enter_simple_mode();

    // The image button's action: reports the amount, or that none is usable.
    void _internal_callback();
    bool _is_set_and_in_range() const;
    std::int64_t _get_int_value() const;

    const int row;
    const int col;
    const std::string text;
    const std::string value_id;
    NotifyValue callback_to_notify_value;
    NotifyNotSet callback_to_notify_not_set;
    bool simple_mode = true;
    QComboBox* option_menu = nullptr;
    EntryWithIntRange* entry_int_range = nullptr;
    // Not part of the group's state; kept so that the panel can chain the tab order.
    QPushButton* image_button = nullptr;
};
