#include "gui_specific/frame_for_slot_table.h"

#include <QFontMetrics>
#include <QGridLayout>
#include <QLabel>
#include <QPushButton>
#include <algorithm>
#include <cstdint>
#include <iterator>
#include <string>
#include <variant>

#include "gui_general/button_show_hide.h"
#include "gui_general/button_with_callback_id.h"
#include "gui_general/grid_placement.h"
#include "gui_general/named_style.h"
#include "gui_general/widget_sizing.h"
#include "gui_specific/panel_parts.h"
#include "gui_specific/table_row_app_specific.h"
#include "shared/local_time.h"

namespace {

const char* const HINT_TEXT = QT_TRANSLATE_NOOP(
    "FrameForSlotTable",
    "Click \"Open save file from newest slot\" or \"Enable opening from older slots\"\n"
    "The game uses slot_00 to slot_05 in an order that is random to us.\n"
    "Typically, you can ignore the slot name and just \"Open save file from newest slot\"");

// Columns start at these widths, not at the header lengths: the two characters added to every
// cell make each header fit, and the header row is never measured.
const std::vector<int> STARTING_COLUMN_WIDTHS = {11, 4, 11, 10, 6, 6, 6};
const char* const HEADER_TEXTS[] = {
    QT_TRANSLATE_NOOP("FrameForSlotTable", "Newness rank"),
    QT_TRANSLATE_NOOP("FrameForSlotTable", "Name"),
    QT_TRANSLATE_NOOP("FrameForSlotTable", "Modified date"),
    QT_TRANSLATE_NOOP("FrameForSlotTable", "Modified by"),
    QT_TRANSLATE_NOOP("FrameForSlotTable", "Hearts"),
    QT_TRANSLATE_NOOP("FrameForSlotTable", "Arrows"),
    QT_TRANSLATE_NOOP("FrameForSlotTable", "Rupees"),
};
// The value columns come last; what a screen reader says of each of their cells, with the
// slot's name and the cell's text.
constexpr qsizetype FIRST_VALUE_COLUMN = 4;
const char* const VALUE_CELL_NAMES[] = {
    QT_TRANSLATE_NOOP("FrameForSlotTable", "Hearts of %1: %2"),
    QT_TRANSLATE_NOOP("FrameForSlotTable", "Arrows of %1: %2"),
    QT_TRANSLATE_NOOP("FrameForSlotTable", "Rupees of %1: %2"),
};
constexpr int WIDTH_ADDITION = 2;
const char* const NO_DATE = QT_TRANSLATE_NOOP("FrameForSlotTable", "none");
const char* const NO_VALUE = QT_TRANSLATE_NOOP("FrameForSlotTable", "none");
const char* const READING = QT_TRANSLATE_NOOP("FrameForSlotTable", "reading...");

int length_in_characters(const QString& text) {
    // Code points, so that a name outside the basic plane counts once.
    return static_cast<int>(text.toUcs4().size());
}

// A cell's width in characters (each the width of the digit 0), as the columns count it: its
// code points, or its drawn width in its own font when larger (a font whose letters are wider
// than its digits; Chinese, Japanese and Korean characters).
int characters_needed(QLabel* cell) {
    // Measured in the font the cell is drawn with, which its style may set only when polished.
    cell->ensurePolished();
    const QFontMetrics metrics = cell->fontMetrics();
    const int digit = qMax(metrics.horizontalAdvance(QLatin1Char('0')), 1);
    return std::max(length_in_characters(cell->text()),
                    (metrics.horizontalAdvance(cell->text()) + digit - 1) / digit);
}

} // namespace

FrameForSlotTable::FrameForSlotTable(QWidget* parent, SlotTableListener& panel_listener)
    : FrameHidable(parent, 0, 1, STICKY_N, 10, 20, 2), listener(panel_listener) {
    setObjectName(QStringLiteral("slot_table_panel"));
    auto* title = new QLabel(tr("Save slot table"), this);
    set_named_style(title, FRAME_MID);
    place(title,
          Placement{
              .row = 0, .column = 0, .columnspan = 2, .sticky = STICKY_W, .padx = 5, .pady = 5});

    auto* inner = new QFrame(this);
    set_named_style(inner, FRAME_INNER);
    place(inner, Placement{.row = 1, .column = 0, .sticky = STICKY_NSEW, .padx = 5, .pady = 5});

    // Two empty labels hold the inner frame's minimum size, the same as in the other two
    // mode panels, so that switching modes does not make the window jump.
    place_mode_panel_size_controls(inner, FRAME_INNER);

    auto* hint_frame = new QFrame(inner);
    set_named_style(hint_frame, FRAME_INNER);
    place(hint_frame, Placement{.row = 0, .column = 0, .sticky = STICKY_NSEW});
    auto* hint = new QLabel(tr(HINT_TEXT), hint_frame);
    set_named_style(hint, FRAME_INNER);
    place(hint, Placement{.row = 0, .column = 0, .sticky = STICKY_W, .padx = 5, .pady = 5});

    frame_slot_table = new QFrame(inner);
    frame_slot_table->setObjectName(QStringLiteral("frame_slot_table"));
    set_named_style(frame_slot_table, FRAME_INNER);
    place(frame_slot_table,
          Placement{.row = 1, .column = 0, .sticky = STICKY_NSEW, .padx = 5, .pady = 5});

    auto* button_frame = new QFrame(inner);
    set_named_style(button_frame, FRAME_INNER);
    place(button_frame, Placement{.row = 2, .column = 0, .sticky = STICKY_NSEW});
    // The frame is as wide as the table area; its spare width goes to an empty column after the
    // buttons, so that they stay together on the left.
    grid_of(button_frame)->setColumnStretch(4, 1);

    _refresh_button = new QPushButton(tr("Refresh"), button_frame);
    _refresh_button->setObjectName(QStringLiteral("refresh_button"));
    connect(_refresh_button, &QPushButton::clicked, this,
            [this] { listener.on_save_slot_refresh_request(); });
    place(_refresh_button,
          Placement{.row = 0, .column = 0, .sticky = STICKY_NW, .padx = 5, .pady = 5, .ipady = 7});

    _newest_slot_button = new ButtonWithCallbackID(
        button_frame, CallbackId{std::int64_t{0}},
        [this](const CallbackId& id) {
            listener.on_open_save_slot_request(std::get<std::int64_t>(id));
        },
        tr("Open save file\nfrom newest slot"));
    _newest_slot_button->setObjectName(QStringLiteral("newest_slot_button"));
    set_width_in_characters(_newest_slot_button, 16);
    place(_newest_slot_button,
          Placement{.row = 0, .column = 1, .sticky = STICKY_W, .padx = 5, .pady = 5});

    _back_button = new QPushButton(tr("Go back to directory\nselection"), button_frame);
    _back_button->setObjectName(QStringLiteral("back_button"));
    connect(_back_button, &QPushButton::clicked, this,
            [this] { listener.on_go_back_to_directory_select_request(); });
    place(_back_button, Placement{.row = 0, .column = 2, .sticky = STICKY_W, .padx = 5, .pady = 5});

    button_show_hide = new ButtonShowHide(
        button_frame, [this](const CallbackId& id) { _button_listener_show_older_slots(id); },
        [this](const CallbackId& id) { _button_listener_hide_older_slots(id); }, false,
        tr("Enable opening\nfrom older slots"), tr("Disable opening\nfrom older slots"));
    button_show_hide->setObjectName(QStringLiteral("older_slots_switch"));
    place(button_show_hide,
          Placement{.row = 0, .column = 3, .sticky = STICKY_W, .padx = 5, .pady = 5});

    // Below the newest slot's button: restoring a backup without copying files by hand. It spans
    // into the stretching column, so that its width never spreads the buttons above.
    _newest_slot_backups_button = new ButtonWithCallbackID(
        button_frame, CallbackId{std::int64_t{0}},
        [this](const CallbackId& id) {
            listener.on_backups_of_slot_request(std::get<std::int64_t>(id));
        },
        tr("Backups of the newest slot..."));
    _newest_slot_backups_button->setObjectName(QStringLiteral("newest_slot_backups_button"));
    place(_newest_slot_backups_button,
          Placement{
              .row = 1, .column = 1, .columnspan = 4, .sticky = STICKY_W, .padx = 5, .pady = 5});
}

QString FrameForSlotTable::writer_text(SlotStatus status) {
    switch (status) {
    case SlotStatus::orig:
        return tr("the game");
    case SlotStatus::mod:
        return tr("this app");
    case SlotStatus::not_found:
        return tr("file not found");
    case SlotStatus::unreadable:
        return tr("cannot be read");
    }
    // Only a value outside the enumeration gets here.
    return tr("error interpreting status code");
}

QString FrameForSlotTable::date_text(double modification_time) {
    if (modification_time == 0) {
        return tr(NO_DATE);
    }
    return QString::fromStdString(format_local_time(modification_time, "%Y/%m/%d %H:%M:%S"));
}

void FrameForSlotTable::display_save_slot_table(const std::vector<SlotEntry>& rows) {
    const bool showing_older_slots = button_show_hide->is_showing();

    // The rows are built with the table frame off screen: a widget shown inside a visible window
    // lays out every ancestor again, which would make a rebuild quadratic in the number of rows.
    const bool table_frame_shown = !frame_slot_table->isHidden();
    frame_slot_table->QWidget::hide();

    // The old rows go off the grid now and are deleted once control is back in the event loop:
    // the click that led here may have come from one of their own buttons.
    for (TableRow* row : table_row_list) {
        unplace(row);
        row->deleteLater();
    }
    table_row_list.clear();

    QList<QList<QString>> row_texts;
    row_texts.reserve(static_cast<qsizetype>(rows.size()) + 1);
    QList<QString> header;
    for (const char* text : HEADER_TEXTS) {
        header.append(tr(text));
    }
    row_texts.append(header);
    column_widths = STARTING_COLUMN_WIDTHS;
    slot_names.clear();
    for (std::size_t k = 0; k < rows.size(); ++k) {
        const SlotEntry& entry = rows[k];
        // Why a slot cannot be read follows the status, when it is known.
        const QString writer =
            entry.status == SlotStatus::unreadable && !entry.problem.empty()
                ? tr("cannot be read: %1").arg(QString::fromStdString(entry.problem))
                : writer_text(entry.status);
        // A slot with a save shows in its hearts cell that its values are coming (once, so that
        // the narrow columns stay narrow); the others have none.
        const QString reading = entry.has_save_file() ? tr(READING) : QString();
        QList<QString> texts = {QString::number(k + 1),
                                QString::fromStdString(entry.name),
                                date_text(entry.modification_time),
                                writer,
                                reading,
                                QString(),
                                QString()};
        slot_names.append(QString::fromStdString(entry.name));
        row_texts.append(std::move(texts));
    }
    for (qsizetype i = 1; i < row_texts.size(); ++i) {
        for (std::size_t column = 0; column < column_widths.size(); ++column) {
            column_widths[column] =
                std::max(column_widths[column],
                         length_in_characters(row_texts[i][static_cast<qsizetype>(column)]));
        }
    }

    table_row_list.reserve(row_texts.size());
    for (qsizetype i = 0; i < row_texts.size(); ++i) {
        auto* row = new TableRow(frame_slot_table, static_cast<int>(i) + 2, row_texts[i],
                                 column_widths, WIDTH_ADDITION);
        table_row_list.append(row);
        // The starting widths hold the English header; a translated one counts like the cells.
        if (i >= 1 || widths_grow_to_fit_texts()) {
            for (qsizetype column = 0; column < row->cells().size(); ++column) {
                _widen_column(column, characters_needed(row->cells()[column]));
            }
        }
        if (i >= 1) {
            _name_value_cells(row, slot_names[i - 1]);
        }
        // The newest slot has the newest-slot button instead; a slot without a save file has
        // nothing to open, and neither has one that cannot be read; the backups of either, if it
        // has any, can still be restored.
        const SlotEntry* entry_of_row = i >= 2 ? &rows[static_cast<std::size_t>(i - 1)] : nullptr;
        const bool openable = entry_of_row != nullptr && entry_of_row->modification_time != 0 &&
                              entry_of_row->status != SlotStatus::unreadable;
        if (entry_of_row != nullptr && (openable || entry_of_row->has_backups)) {
            const SlotEntry& entry = *entry_of_row;
            if (openable) {
                auto* row_button = new ButtonWithCallbackID(
                    row, CallbackId{static_cast<std::int64_t>(i - 1)},
                    [this](const CallbackId& id) {
                        listener.on_open_save_slot_request(std::get<std::int64_t>(id));
                    },
                    tr("Open save file"));
                set_width_in_characters(row_button, 16);
                row_button->setAccessibleDescription(QString::fromStdString(entry.name));
                row->set_button(row_button);
            }
            auto* backups_button = new ButtonWithCallbackID(
                row, CallbackId{static_cast<std::int64_t>(i - 1)},
                [this](const CallbackId& id) {
                    listener.on_backups_of_slot_request(std::get<std::int64_t>(id));
                },
                tr("Backups..."));
            backups_button->setAccessibleDescription(QString::fromStdString(entry.name));
            row->set_second_button(backups_button);
        }
        if (showing_older_slots) {
            row->show_button();
        }
    }
    if (table_frame_shown) {
        frame_slot_table->QWidget::show();
    }
    _chain_tab_order();
    enable_save_controls(save_controls_enabled);
}

void FrameForSlotTable::display_slot_values(std::size_t index, const QStringList& texts) {
    // The header is the first row.
    const qsizetype position = static_cast<qsizetype>(index) + 1;
    if (index >= static_cast<std::size_t>(slot_names.size()) || position >= table_row_list.size()) {
        return;
    }
    // The cells change in place: rebuilding the row would take away the focus of a keyboard user
    // on its buttons.
    TableRow* row = table_row_list[position];
    for (qsizetype k = 0; k < texts.size() && FIRST_VALUE_COLUMN + k < row->cells().size(); ++k) {
        const qsizetype column = FIRST_VALUE_COLUMN + k;
        row->cells()[column]->setText(texts[k]);
        _widen_column(column, characters_needed(row->cells()[column]));
    }
    _name_value_cells(row, slot_names[position - 1]);
}

void FrameForSlotTable::_widen_column(qsizetype column, int characters) {
    int& width = column_widths[static_cast<std::size_t>(column)];
    if (characters <= width) {
        return;
    }
    width = characters;
    for (TableRow* row : table_row_list) {
        set_width_in_characters(row->cells()[column], width + WIDTH_ADDITION);
    }
}

void FrameForSlotTable::_name_value_cells(TableRow* row, const QString& slot_name) {
    // An empty cell beside a hearts cell that says "reading..." or "cannot be read" says the same.
    const QString hearts = row->cells()[FIRST_VALUE_COLUMN]->text();
    const QString empty = hearts.isEmpty() ? tr(NO_VALUE) : hearts;
    for (qsizetype k = 0; k < static_cast<qsizetype>(std::size(VALUE_CELL_NAMES)); ++k) {
        QLabel* cell = row->cells()[FIRST_VALUE_COLUMN + k];
        const QString value = cell->text().isEmpty() ? empty : cell->text();
        cell->setAccessibleName(tr(VALUE_CELL_NAMES[k]).arg(slot_name, value));
    }
}

void FrameForSlotTable::enable_save_controls(bool enabled) {
    save_controls_enabled = enabled;
    for (QPushButton* button : _save_controls()) {
        button->setEnabled(enabled);
    }
}

QList<QPushButton*> FrameForSlotTable::_save_controls() const {
    QList<QPushButton*> buttons = {_refresh_button, _newest_slot_button, _back_button,
                                   _newest_slot_backups_button};
    for (TableRow* row : table_row_list) {
        for (QPushButton* button : {row->button, row->second_button}) {
            if (button != nullptr) {
                buttons.append(button);
            }
        }
    }
    return buttons;
}

// New row buttons join the end of the focus chain; put them before the buttons under the
// table, so that Tab goes through the panel from top to bottom.
void FrameForSlotTable::_chain_tab_order() {
    QList<QWidget*> order;
    for (TableRow* row : table_row_list) {
        for (QPushButton* button : {row->button, row->second_button}) {
            if (button != nullptr) {
                order.append(button);
            }
        }
    }
    if (order.isEmpty()) {
        return;
    }
    order.append({_refresh_button, _newest_slot_button, _back_button, button_show_hide,
                  _newest_slot_backups_button});
    for (qsizetype i = 0; i + 1 < order.size(); ++i) {
        QWidget::setTabOrder(order[i], order[i + 1]);
    }
}

void FrameForSlotTable::_button_listener_show_older_slots(const CallbackId&) {
    for (TableRow* row : table_row_list) {
        row->show_button();
    }
}

void FrameForSlotTable::_button_listener_hide_older_slots(const CallbackId&) {
    for (TableRow* row : table_row_list) {
        row->hide_button();
    }
}
