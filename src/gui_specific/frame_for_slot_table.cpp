// Placeholder until the slot table panel is built.
#include "gui_specific/frame_for_slot_table.h"

FrameForSlotTable::FrameForSlotTable(QWidget* parent, GUIMain& frame_for_slot_table_listener)
    : FrameHidable(parent, 0, 1, STICKY_N, 10, 20), listener(frame_for_slot_table_listener) {}

void FrameForSlotTable::display_save_slot_table(const std::vector<SlotEntry>&) {}
void FrameForSlotTable::_button_listener_show_older_slots(const CallbackId&) {}
void FrameForSlotTable::_button_listener_hide_older_slots(const CallbackId&) {}
