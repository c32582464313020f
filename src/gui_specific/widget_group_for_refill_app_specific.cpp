#include "gui_specific/widget_group_for_refill_app_specific.h"

#include <QComboBox>
#include <QLabel>
#include <QPixmap>
#include <QPushButton>

#include "gui_general/entry_with_int_range.h"
#include "gui_general/grid_placement.h"
#include "shared/value_error.h"

namespace {
constexpr int PAD = 5;
}

WidgetGroupForRefill::WidgetGroupForRefill(QWidget* parent, int row, int col,
                                           const std::string& text, const std::string& value_id,
                                           const QString& image_name, const QPixmap& image,
                                           const std::vector<std::string>& simple_options,
                                           std::int64_t max_int,
                                           NotifyValue callback_to_notify_value,
                                           NotifyNotSet callback_to_notify_not_set)
    : row(row), col(col), text(text), value_id(value_id),
      callback_to_notify_value(std::move(callback_to_notify_value)),
      callback_to_notify_not_set(std::move(callback_to_notify_not_set)) {
    const QString label_text = QString::fromStdString(text);
    auto* label = new QLabel(label_text, parent);
    place(label,
          Placement{.row = row, .column = col, .sticky = STICKY_W, .padx = PAD, .pady = PAD});

    image_button = new QPushButton(parent);
    image_button->setIcon(QIcon(image));
    image_button->setIconSize(image.deviceIndependentSize().toSize());
    image_button->setAccessibleName(image_name);
    QObject::connect(image_button, &QPushButton::clicked, image_button,
                     [this] { _internal_callback(); });
    place(image_button, Placement{.row = row,
                                  .column = col + 1,
                                  .rowspan = 2,
                                  .sticky = STICKY_W,
                                  .padx = PAD,
                                  .pady = PAD});

    option_menu = new QComboBox(parent);
    option_menu->setAccessibleName(label_text);
    for (std::size_t i = 1; i < simple_options.size(); ++i) {
        option_menu->addItem(QString::fromStdString(simple_options[i]));
    }
    if (!simple_options.empty()) {
        const QString initial = QString::fromStdString(simple_options.front());
        int index = option_menu->findText(initial);
        if (index < 0) {
            // An initial choice missing from the menu still has to be the one shown.
            option_menu->insertItem(0, initial);
            index = 0;
        }
        option_menu->setCurrentIndex(index);
    }
    place(option_menu,
          Placement{.row = row + 1, .column = col, .sticky = STICKY_W, .padx = PAD, .pady = PAD});

    entry_int_range = new EntryWithIntRange(0, max_int, parent, 10);
    entry_int_range->setAccessibleName(label_text);
    // Made now, placed only when typed amounts are switched on.
    entry_int_range->hide();

    // Tab goes from the amount to the image that sends it.
    QWidget::setTabOrder(option_menu, entry_int_range);
    QWidget::setTabOrder(entry_int_range, image_button);
}

void WidgetGroupForRefill::enter_advanced_mode() {
    simple_mode = false;
    unplace(option_menu);
    place(entry_int_range,
          Placement{.row = row + 1, .column = col, .sticky = STICKY_W, .padx = PAD, .pady = PAD});
}

void WidgetGroupForRefill::enter_simple_mode() {
    simple_mode = true;
    unplace(entry_int_range);
    place(option_menu,
          Placement{.row = row + 1, .column = col, .sticky = STICKY_W, .padx = PAD, .pady = PAD});
}

void WidgetGroupForRefill::_internal_callback() {
    if (_is_set_and_in_range()) {
        callback_to_notify_value(value_id, _get_int_value());
    } else {
        callback_to_notify_not_set(value_id);
    }
}

bool WidgetGroupForRefill::_is_set_and_in_range() const {
    if (simple_mode) {
        return true;
    }
    return entry_int_range->is_set_and_in_range();
}

std::int64_t WidgetGroupForRefill::_get_int_value() const {
    if (!simple_mode) {
        return entry_int_range->get_int_value();
    }
    bool ok = false;
    const std::int64_t value = option_menu->currentText().toLongLong(&ok);
    if (!ok) {
        throw ValueError("the choice \"" + option_menu->currentText().toStdString() +
                         "\" is not a whole number");
    }
    return value;
}
