#pragma once

#include <QList>
#include <QString>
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
// a "Backups..." button, both shown with the older-slots switch.
class FrameForSlotTable : public FrameHidable {
    Q_OBJECT
public:
    FrameForSlotTable(QWidget* parent, SlotTableListener& panel_listener);

    void display_save_slot_table(const std::vector<SlotEntry>& rows);

    // What a row shows for an entry's status and time.
    static QString writer_text(SlotStatus status);
    static QString date_text(double modification_time);

    // The header row, then one row per entry, newest first.
    const QList<TableRow*>& rows() const { return table_row_list; }

private:
    void _button_listener_show_older_slots(const CallbackId& callback_id);
    void _button_listener_hide_older_slots(const CallbackId& callback_id);
    void _chain_tab_order();

    SlotTableListener& listener;
    QList<TableRow*> table_row_list;
    QFrame* frame_slot_table = nullptr;
    ButtonShowHide* button_show_hide = nullptr;
    // Kept only to put the row buttons before them in the tab order.
    QPushButton* _refresh_button = nullptr;
    QPushButton* _newest_slot_button = nullptr;
    QPushButton* _back_button = nullptr;
    QPushButton* _newest_slot_backups_button = nullptr;
};
