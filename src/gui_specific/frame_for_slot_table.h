#pragma once

#include <QList>
#include <QString>
#include <vector>

#include "gui_general/callback_id.h"
#include "gui_general/frame_hidable.h"
#include "slot_entry.h"

class GUIMain;
class TableRow;
class ButtonShowHide;
class QPushButton;

// The panel of the slot table mode.
class FrameForSlotTable : public FrameHidable {
    Q_OBJECT
public:
    FrameForSlotTable(QWidget* parent, GUIMain& frame_for_slot_table_listener);

    void display_save_slot_table(const std::vector<SlotEntry>& rows);

    // What a row shows for an entry's status code and time.
    static QString writer_text(const std::string& status);
    static QString date_text(double modification_time);

    QList<TableRow*> table_row_list;
    QFrame* frame_slot_table = nullptr;
    ButtonShowHide* button_show_hide = nullptr;

private:
    void _button_listener_show_older_slots(const CallbackId& callback_id);
    void _button_listener_hide_older_slots(const CallbackId& callback_id);
    void _chain_tab_order();

    GUIMain& listener;
    // Kept only to put the row buttons before them in the tab order.
    QPushButton* _refresh_button = nullptr;
    QPushButton* _newest_slot_button = nullptr;
    QPushButton* _back_button = nullptr;
};
