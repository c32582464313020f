#pragma once

#include <QList>
#include <QString>
#include <QStringList>
#include <cstddef>
#include <cstdint>
#include <vector>

#include "gui_general/callback_id.h"
#include "gui_general/frame_hidable.h"
#include "shared/slot_entry.h"

class TableRow;
class ButtonShowHide;
class QPushButton;

// What the slot table panel asks of its owner.
class SlotTableListener {
public:
    virtual ~SlotTableListener() = default;

    virtual void on_save_slot_refresh_request() = 0;
    // index: the row's position in the table, 0 for the newest slot.
    virtual void on_open_save_slot_request(std::int64_t index) = 0;
    virtual void on_go_back_to_directory_select_request() = 0;
    // The backups of the slot at that row, to restore one.
    virtual void on_backups_of_slot_request(std::int64_t index) = 0;
};

// The panel of the slot table mode. The table's frame is "frame_slot_table"; the buttons under
// it are "refresh_button", "newest_slot_button", "back_button", "older_slots_switch" and
// "newest_slot_backups_button". Each older row with a save has "Open save file" and, beside it,
// a "Backups..." button, both shown with the older-slots switch. The panel spans the message
// panel's row and the progress strip's below it.
class FrameForSlotTable : public FrameHidable {
    Q_OBJECT
public:
    FrameForSlotTable(QWidget* parent, SlotTableListener& panel_listener);

    // Rows with a save file show "reading..." in their value cells (hearts, arrows, rupees) until
    // display_slot_values fills them; the others leave them empty. Each value cell has an
    // accessible name that says whose value it is ("Hearts of slot_02: 3.0 / 10.0").
    void display_save_slot_table(const std::vector<SlotEntry>& rows);
    // The value cells of the row at that index (0 for the newest slot) get these texts, in place;
    // a column widens when a text needs it. Ignored for an index outside the table.
    void display_slot_values(std::size_t index, const QStringList& texts);
    // Every button that opens a save, restores a backup, refreshes the table or goes back to
    // choose the slots (all but the older-slots switch) is disabled while a save is written,
    // those of rows shown meanwhile too, and enabled again after.
    void enable_save_controls(bool enabled);

    // What a row shows for an entry's status and time.
    static QString writer_text(SlotStatus status);
    static QString date_text(double modification_time);

    // The header row, then one row per entry, newest first.
    const QList<TableRow*>& rows() const { return table_row_list; }

private:
    void _button_listener_show_older_slots(const CallbackId& callback_id);
    void _button_listener_hide_older_slots(const CallbackId& callback_id);
    void _chain_tab_order();
    // The buttons enable_save_controls switches, the rows' included.
    QList<QPushButton*> _save_controls() const;
    // Every row's cell of the column widens to the characters given when it is narrower.
    void _widen_column(qsizetype column, int characters);
    // Sets the accessible names of a row's value cells from their texts.
    void _name_value_cells(TableRow* row, const QString& slot_name);

    SlotTableListener& listener;
    QList<TableRow*> table_row_list;
    // Of the table shown: the widths of its columns in characters, and each data row's slot name.
    std::vector<int> column_widths;
    QList<QString> slot_names;
    QFrame* frame_slot_table = nullptr;
    ButtonShowHide* button_show_hide = nullptr;
    // Kept only to put the row buttons before them in the tab order.
    QPushButton* _refresh_button = nullptr;
    QPushButton* _newest_slot_button = nullptr;
    QPushButton* _back_button = nullptr;
    QPushButton* _newest_slot_backups_button = nullptr;
    bool save_controls_enabled = true;
};
