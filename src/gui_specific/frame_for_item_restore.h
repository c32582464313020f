#pragma once

#include <QList>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "gui_general/callback_id.h"
#include "gui_general/frame_hidable.h"

class ImageContainer;
class WidgetGroupForRefill;

// What the item restore panel asks of its owner.
class ItemRestoreListener {
public:
    virtual ~ItemRestoreListener() = default;

    // A restore image (amount 0) or a refill image with its usable amount was clicked.
    virtual void on_item_restore_request(const std::string& request_type_id,
                                         std::int64_t int_value) = 0;
    // A refill image was clicked while its typed amount is not usable.
    virtual void on_value_not_set(const std::string& value_id) = 0;
    virtual void on_write_changes_request() = 0;
    virtual void on_discard_changes_request() = 0;
    virtual void on_discard_changes_and_reload_request() = 0;
    // The offer to apply again the changes a save of the game undid was clicked.
    virtual void on_reapply_undone_changes_request() = 0;
};

// The panel of the item restore mode: one image button per restore kind, an amount control per
// refill, the switch to typed amounts, and the save buttons, with the offer to apply undone changes
// again ("reapply_button", hidden until offered). Each restore image button is named after its
// request id; the switch is "fun_ruining_switch". The panel spans the message panel's row and
// the progress strip's below it.
class FrameForItemRestore : public FrameHidable {
    Q_OBJECT
public:
    FrameForItemRestore(QWidget* parent, ItemRestoreListener& panel_listener,
                        ImageContainer& image_container);
    ~FrameForItemRestore() override;

    void set_reapply_offer_visible(bool visible);
    // Every control that changes, writes or discards the open save (the image buttons, the
    // amounts, the save buttons and the offer; all but the switch to typed amounts) is disabled
    // while a save is written, and enabled again after.
    void enable_save_controls(bool enabled);

    // The refill groups in the panel's order.
    const std::vector<std::unique_ptr<WidgetGroupForRefill>>& widget_groups() const {
        return widget_group_list;
    }

private:
    void _place_restore_panel(QWidget* inner, ImageContainer& image_container);
    void _place_refill_panel(QWidget* inner, ImageContainer& image_container);
    void _place_save_panel(QWidget* inner);
    void _button_listener_show_overpowered_options(const CallbackId& callback_id);
    void _button_listener_hide_overpowered_options(const CallbackId& callback_id);

    ItemRestoreListener& listener;
    QWidget* reapply_button = nullptr;
    std::vector<std::unique_ptr<WidgetGroupForRefill>> widget_group_list;
    // What enable_save_controls switches.
    QList<QWidget*> save_controls;
};
