#pragma once

#include <memory>
#include <vector>

#include "gui_general/callback_id.h"
#include "gui_general/frame_hidable.h"

class GUIMain;
class ImageContainer;
class WidgetGroupForRefill;

// The panel of the item restore mode.
class FrameForItemRestore : public FrameHidable {
    Q_OBJECT
public:
    FrameForItemRestore(QWidget* parent, GUIMain& frame_for_item_restore_listener,
                        ImageContainer& image_container);
    ~FrameForItemRestore() override;

    std::vector<std::unique_ptr<WidgetGroupForRefill>> widget_group_list;

private:
    void _button_listener_show_overpowered_options(const CallbackId& callback_id);
    void _button_listener_hide_overpowered_options(const CallbackId& callback_id);

    GUIMain& listener;
};
