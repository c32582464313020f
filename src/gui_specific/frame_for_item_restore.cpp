#include "gui_specific/frame_for_item_restore.h"

#include <QComboBox>
#include <QGridLayout>
#include <QLabel>
#include <QPushButton>
#include <string>
#include <variant>

#include "gui_general/button_show_hide.h"
#include "gui_general/button_with_callback_id.h"
#include "gui_general/entry_with_int_range.h"
#include "gui_general/grid_placement.h"
#include "gui_general/named_style.h"
#include "gui_specific/image_container.h"
#include "gui_specific/panel_parts.h"
#include "gui_specific/restore_kinds.h"
#include "gui_specific/widget_group_for_refill_app_specific.h"

namespace {

constexpr int PAD = 5;

QLabel* make_label(QWidget* parent, const QString& text, const char* style_name) {
    auto* label = new QLabel(text, parent);
    if (style_name != nullptr) {
        set_named_style(label, style_name);
    }
    return label;
}

QFrame* make_frame(QWidget* parent, const char* style_name) {
    auto* frame = new QFrame(parent);
    set_named_style(frame, style_name);
    return frame;
}

} // namespace

FrameForItemRestore::FrameForItemRestore(QWidget* parent, ItemRestoreListener& panel_listener,
                                         ImageContainer& image_container)
    : FrameHidable(parent, 0, 2, STICKY_N, 10, 20, 2), listener(panel_listener) {
    setObjectName(QStringLiteral("item_restore_panel"));
    place(
        make_label(this, tr("Click wobbins to restore and refill game items"), FRAME_MID),
        Placement{
            .row = 0, .column = 0, .columnspan = 2, .sticky = STICKY_W, .padx = PAD, .pady = PAD});
    QFrame* inner = make_frame(this, FRAME_MID);
    place(inner, Placement{.row = 1, .column = 0, .sticky = STICKY_NSEW, .padx = PAD, .pady = PAD});

    // The same minimum size as the inner frames of the other two mode panels.
    place_mode_panel_size_controls(inner, FRAME_MID);

    _place_restore_panel(inner, image_container);
    _place_refill_panel(inner, image_container);
    _place_save_panel(inner);
}

FrameForItemRestore::~FrameForItemRestore() = default;

// One image button per one-click restore, reporting its identifier and amount 0.
void FrameForItemRestore::_place_restore_panel(QWidget* inner, ImageContainer& image_container) {
    QFrame* restore = make_frame(inner, FRAME_INNER);
    place(restore,
          Placement{.row = 1, .column = 0, .sticky = STICKY_NSEW, .padx = PAD, .pady = PAD});
    place(make_label(restore, tr("Click these wobbins to restore weapon\ndurability and health"),
                     FRAME_INNER),
          Placement{.row = 0,
                    .column = 0,
                    .columnspan = 3,
                    .sticky = STICKY_NSEW,
                    .padx = PAD,
                    .pady = PAD});
    int restore_row = 1;
    for (const RestoreKind& kind : restore_kinds()) {
        if (kind.is_refill()) {
            continue;
        }
        place(make_label(restore, kind.label_text(), FRAME_INNER),
              Placement{
                  .row = restore_row, .column = 0, .sticky = STICKY_W, .padx = PAD, .pady = PAD});
        const QPixmap& image = image_container.get_image(kind.request_id);
        auto* button = new ButtonWithCallbackID(
            restore, CallbackId{kind.request_id}, [this](const CallbackId& id) {
                listener.on_item_restore_request(std::get<std::string>(id), 0);
            });
        button->setObjectName(QString::fromStdString(kind.request_id));
        button->setIcon(QIcon(image));
        button->setIconSize(image.deviceIndependentSize().toSize());
        button->setAccessibleName(kind.name_text());
        save_controls.append(button);
        place(button,
              Placement{
                  .row = restore_row, .column = 1, .sticky = STICKY_W, .padx = PAD, .pady = PAD});
        ++restore_row;
    }
    place(make_label(restore, QString(), FRAME_INNER),
          Placement{.row = 100, .column = 0, .columnspan = 101, .ipadx = 115});
    // The sub-panel is stretched to the height of the refill sub-panel; the spare height goes
    // below its content instead of into its rows.
    grid_of(restore)->setRowStretch(101, 1);
}

// One group per refill, each with its own amount control, and the switch to typed amounts.
void FrameForItemRestore::_place_refill_panel(QWidget* inner, ImageContainer& image_container) {
    QFrame* refill = make_frame(inner, FRAME_INNER);
    place(refill,
          Placement{.row = 1, .column = 1, .sticky = STICKY_NSEW, .padx = PAD, .pady = PAD});
    place(
        make_label(refill,
                   tr("Click these wobbins to refill arrows, rupees,\nand materials. Or skip these "
                      "to keep your\nplaythrough more authentic."),
                   FRAME_INNER),
        Placement{
            .row = 0, .column = 0, .columnspan = 3, .sticky = STICKY_W, .padx = PAD, .pady = PAD});
    // Each group takes two grid rows: the label and image, then the amount under the label.
    int group_row = 1;
    for (const RestoreKind& kind : restore_kinds()) {
        if (!kind.is_refill()) {
            continue;
        }
        widget_group_list.push_back(std::make_unique<WidgetGroupForRefill>(
            refill, group_row, 0, kind.label_text().toStdString(), kind.request_id,
            kind.name_text(), image_container.get_image(kind.request_id), kind.presets, kind.limit,
            [this](const std::string& value_id, std::int64_t value) {
                listener.on_item_restore_request(value_id, value);
            },
            [this](const std::string& value_id) { listener.on_value_not_set(value_id); }));
        const WidgetGroupForRefill& group = *widget_group_list.back();
        save_controls.append({group.image_button, group.option_menu, group.entry_int_range});
        group_row += 2;
    }
    place(make_label(refill, tr("Enable/disable the\nfun-ruining option to\nenter large numbers"),
                     FRAME_INNER),
          Placement{.row = group_row, .column = 0, .sticky = STICKY_W, .padx = PAD, .pady = PAD});
    auto* switch_button = new ButtonShowHide(
        refill, [this](const CallbackId& id) { _button_listener_show_overpowered_options(id); },
        [this](const CallbackId& id) { _button_listener_hide_overpowered_options(id); }, false,
        tr("Enable\nfun-ruining"), tr("Disable\nfun-ruining"));
    switch_button->setObjectName(QStringLiteral("fun_ruining_switch"));
    place(switch_button,
          Placement{.row = group_row, .column = 1, .sticky = STICKY_NW, .padx = PAD, .pady = PAD});
    place(make_label(refill, QString(), FRAME_INNER),
          Placement{.row = 100, .column = 0, .columnspan = 101, .ipadx = 120});
}

void FrameForItemRestore::_place_save_panel(QWidget* inner) {
    QFrame* save = make_frame(inner, FRAME_INNER);
    place(save, Placement{.row = 2,
                          .column = 0,
                          .columnspan = 2,
                          .sticky = STICKY_NSEW,
                          .padx = PAD,
                          .pady = PAD});
    place(
        make_label(save, tr("Save and discard options for the save data"), FRAME_INNER),
        Placement{
            .row = 0, .column = 0, .columnspan = 3, .sticky = STICKY_W, .padx = PAD, .pady = PAD});
    struct SaveButton {
        const char* object_name;
        const char* text;
        void (ItemRestoreListener::*request)();
    };
    const SaveButton buttons[] = {
        {"write_button", QT_TR_NOOP("Write changes\nto save file"),
         &ItemRestoreListener::on_write_changes_request},
        {"discard_button", QT_TR_NOOP("Discard changes\nand go back"),
         &ItemRestoreListener::on_discard_changes_request},
        {"reload_button", QT_TR_NOOP("Discard changes and\nre-open save file"),
         &ItemRestoreListener::on_discard_changes_and_reload_request},
    };
    int column = 0;
    for (const SaveButton& spec : buttons) {
        auto* button = new QPushButton(tr(spec.text), save);
        button->setObjectName(QString::fromLatin1(spec.object_name));
        connect(button, &QPushButton::clicked, this,
                [this, request = spec.request] { (listener.*request)(); });
        save_controls.append(button);
        place(button,
              Placement{.row = 1, .column = column, .sticky = STICKY_W, .padx = PAD, .pady = PAD});
        ++column;
    }
    // Offered only while the open slot holds changes of this tool that a save of the game undid.
    auto* reapply = new QPushButton(tr("Apply the undone\nchanges again"), save);
    reapply->setObjectName(QStringLiteral("reapply_button"));
    connect(reapply, &QPushButton::clicked, this,
            [this] { listener.on_reapply_undone_changes_request(); });
    place(reapply,
          Placement{.row = 1, .column = column, .sticky = STICKY_W, .padx = PAD, .pady = PAD});
    reapply->hide();
    reapply_button = reapply;
    save_controls.append(reapply);
    place(make_label(save, QString(), FRAME_INNER),
          Placement{.row = 0, .column = 100, .rowspan = 101, .ipady = 40});
}

void FrameForItemRestore::set_reapply_offer_visible(bool visible) {
    reapply_button->setVisible(visible);
}

void FrameForItemRestore::enable_save_controls(bool enabled) {
    for (QWidget* control : save_controls) {
        control->setEnabled(enabled);
    }
}

void FrameForItemRestore::_button_listener_show_overpowered_options(const CallbackId&) {
    for (const auto& group : widget_group_list) {
        group->enter_advanced_mode();
    }
}

void FrameForItemRestore::_button_listener_hide_overpowered_options(const CallbackId&) {
    for (const auto& group : widget_group_list) {
        group->enter_simple_mode();
    }
}
