// Placeholder until the item restore panel is built.
#include "gui_specific/frame_for_item_restore.h"

FrameForItemRestore::FrameForItemRestore(QWidget* parent, GUIMain& frame_for_item_restore_listener,
                                         ImageContainer&)
    : FrameHidable(parent, 0, 2, STICKY_N, 10, 20), listener(frame_for_item_restore_listener) {}

FrameForItemRestore::~FrameForItemRestore() = default;

void FrameForItemRestore::_button_listener_show_overpowered_options(const CallbackId&) {}
void FrameForItemRestore::_button_listener_hide_overpowered_options(const CallbackId&) {}
