#include "gui_specific/table_row_app_specific.h"

#include <QLabel>
#include <QPushButton>

#include "gui_general/grid_placement.h"
#include "gui_general/widget_sizing.h"

TableRow::TableRow(QWidget* parent, int row_num, const QList<QString>& text_list,
                   const std::vector<int>& column_width_list, int width_addition)
    : QFrame(parent), row_num(row_num) {
    place(this, Placement{.row = row_num, .column = 0, .sticky = STICKY_W});
    for (qsizetype i = 0; i < text_list.size(); ++i) {
        auto* label = new QLabel(text_list[i], this);
        label->setAlignment(Qt::AlignCenter);
        // A missing width (more texts than widths) falls back to the text's own length.
        const int column_width = static_cast<std::size_t>(i) < column_width_list.size()
                                     ? column_width_list[static_cast<std::size_t>(i)]
                                     : static_cast<int>(text_list[i].size());
        set_width_in_characters(label, column_width + width_addition);
        // The 2 px gaps show the row's mid colour and draw the lines between the cells.
        place(label, Placement{.row = 0,
                               .column = current_column,
                               .sticky = STICKY_W,
                               .padx = 2,
                               .pady = 2,
                               .ipady = 6});
        cell_labels.append(label);
        ++current_column;
    }
}

namespace {

// Off the grid until show_button: a child that was never hidden would otherwise appear with its
// row.
void keep_hidden_until_shown(QPushButton* button) {
    if (button != nullptr && !is_placed(button)) {
        button->hide();
    }
}

} // namespace

void TableRow::set_button(QPushButton* row_button) {
    button = row_button;
    keep_hidden_until_shown(button);
}

void TableRow::set_second_button(QPushButton* row_button) {
    second_button = row_button;
    keep_hidden_until_shown(second_button);
}

void TableRow::show_button() {
    int column = current_column;
    for (QPushButton* each : {button, second_button}) {
        if (each != nullptr) {
            place(
                each,
                Placement{.row = 0, .column = column++, .sticky = STICKY_W, .padx = 2, .pady = 2});
        }
    }
}

void TableRow::hide_button() {
    for (QPushButton* each : {button, second_button}) {
        if (each != nullptr) {
            unplace(each);
        }
    }
}
