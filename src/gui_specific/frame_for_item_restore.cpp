#include "gui_specific/frame_for_item_restore.h"

#include <QGridLayout>
#include <QLabel>
#include <QPushButton>
#include <string>
#include <variant>

#include "game_specific_constants.h"
#include "gui_general/button_show_hide.h"
#include "gui_general/button_with_callback_id.h"
#include "gui_general/grid_placement.h"
#include "gui_general/named_style.h"
#include "gui_specific/gui_main.h"
#include "gui_specific/image_container.h"
#include "gui_specific/panel_parts.h"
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

struct RefillSetup {
    int row;
    const char* text;
    const std::string& value_id;
    std::vector<std::string> simple_options;
    std::int64_t max_int;
};

} // namespace

FrameForItemRestore::FrameForItemRestore(QWidget* parent, GUIMain& frame_for_item_restore_listener,
                                         ImageContainer& image_container)
    : FrameHidable(parent, 0, 2, STICKY_N, 10, 20), listener(frame_for_item_restore_listener) {
    place(
        make_label(this, "Click wobbins to restore and refill game items", FRAME_MID),
        Placement{
            .row = 0, .column = 0, .columnspan = 2, .sticky = STICKY_W, .padx = PAD, .pady = PAD});
    QFrame* inner = make_frame(this, FRAME_MID);
    place(inner, Placement{.row = 1, .column = 0, .sticky = STICKY_NSEW, .padx = PAD, .pady = PAD});

    // The same minimum size as the inner frames of the other two mode panels.
    place_mode_panel_size_controls(inner, FRAME_MID);

    // Restore sub-panel: one image button per restore, reporting its identifier and amount 0.
    QFrame* restore = make_frame(inner, FRAME_INNER);
    place(restore,
          Placement{.row = 1, .column = 0, .sticky = STICKY_NSEW, .padx = PAD, .pady = PAD});
    place(make_label(restore, "Click these wobbins to restore weapon\ndurability and health",
                     FRAME_INNER),
          Placement{.row = 0,
                    .column = 0,
                    .columnspan = 3,
                    .sticky = STICKY_NSEW,
                    .padx = PAD,
                    .pady = PAD});
    const std::vector<std::pair<QString, const std::string*>> restores = {
        {"Restore sword\ndurability", &SWORD_DURABILITY},
        {"Restore bow\ndurability", &BOW_DURABILITY},
        {"Restore shield\ndurability", &SHIELD_DURABILITY},
        {"Refill Health", &HEALTH_REFILL},
    };
    int restore_row = 1;
    for (const auto& [label_text, request_id] : restores) {
        place(make_label(restore, label_text, FRAME_INNER),
              Placement{
                  .row = restore_row, .column = 0, .sticky = STICKY_W, .padx = PAD, .pady = PAD});
        const QPixmap& image = image_container.get_image(*request_id);
        auto* button = new ButtonWithCallbackID(
            restore, CallbackId{*request_id}, [this](const CallbackId& id) {
                listener.on_item_restore_request(std::get<std::string>(id));
            });
        button->setIcon(QIcon(image));
        button->setIconSize(image.size());
        button->setAccessibleName(QString::fromStdString(*request_id));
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

    // Refill sub-panel: four groups, each with its own amount control.
    QFrame* refill = make_frame(inner, FRAME_INNER);
    place(refill,
          Placement{.row = 1, .column = 1, .sticky = STICKY_NSEW, .padx = PAD, .pady = PAD});
    place(
        make_label(refill,
                   "Click these wobbins to refill arrows, rupees,\nand materials. Or skip these "
                   "to keep your\nplaythrough more authentic.",
                   FRAME_INNER),
        Placement{
            .row = 0, .column = 0, .columnspan = 3, .sticky = STICKY_W, .padx = PAD, .pady = PAD});
    const std::vector<RefillSetup> refills = {
        {1, "Refill arrows", ARROW_REFILL, {"50", "50", "100", "200"}, ARROW_MAX_QTY},
        {3, "Refill rupees", RUPEE_REFILL, {"250", "250", "500", "1000"}, RUPEE_MAX_QTY},
        {5, "Refill materials", MATERIALS_REFILL, {"10", "10", "20", "40"}, MATERIALS_MAX_QTY},
        {7, "Refill z-devices", Z_DEVICE_REFILL, {"10", "10", "20", "40"}, Z_DEVICE_MAX_QTY},
    };
    for (const RefillSetup& setup : refills) {
        widget_group_list.push_back(std::make_unique<WidgetGroupForRefill>(
            refill, setup.row, 0, setup.text, setup.value_id,
            image_container.get_image(setup.value_id), setup.simple_options, setup.max_int,
            [this](const std::string& value_id, std::int64_t value) {
                listener.on_item_restore_request(value_id, value);
            },
            [this](const std::string& value_id) { listener.on_value_not_set(value_id); }));
    }
    place(make_label(refill, "Enable/disable the\nfun-ruining option to\nenter large numbers",
                     FRAME_INNER),
          Placement{.row = 9, .column = 0, .sticky = STICKY_W, .padx = PAD, .pady = PAD});
    auto* switch_button = new ButtonShowHide(
        refill, [this](const CallbackId& id) { _button_listener_show_overpowered_options(id); },
        [this](const CallbackId& id) { _button_listener_hide_overpowered_options(id); }, false,
        "Enable\nfun-ruining", "Disable\nfun-ruining");
    place(switch_button,
          Placement{.row = 9, .column = 1, .sticky = STICKY_NW, .padx = PAD, .pady = PAD});
    place(make_label(refill, QString(), FRAME_INNER),
          Placement{.row = 100, .column = 0, .columnspan = 101, .ipadx = 120});

    // Save sub-panel.
    QFrame* save = make_frame(inner, FRAME_INNER);
    place(save, Placement{.row = 2,
                          .column = 0,
                          .columnspan = 2,
                          .sticky = STICKY_NSEW,
                          .padx = PAD,
                          .pady = PAD});
    place(
        make_label(save, "Save and discard options for the save data", FRAME_INNER),
        Placement{
            .row = 0, .column = 0, .columnspan = 3, .sticky = STICKY_W, .padx = PAD, .pady = PAD});
    auto* write_button = new QPushButton("Write changes\nto save file", save);
    connect(write_button, &QPushButton::clicked, this,
            [this] { listener.on_write_changes_request(); });
    place(write_button,
          Placement{.row = 1, .column = 0, .sticky = STICKY_W, .padx = PAD, .pady = PAD});
    auto* discard_button = new QPushButton("Discard changes\nand go back", save);
    connect(discard_button, &QPushButton::clicked, this,
            [this] { listener.on_discard_changes_request(); });
    place(discard_button,
          Placement{.row = 1, .column = 1, .sticky = STICKY_W, .padx = PAD, .pady = PAD});
    auto* reload_button = new QPushButton("Discard changes and\nre-open save file", save);
    connect(reload_button, &QPushButton::clicked, this,
            [this] { listener.on_discard_changes_and_reload_request(); });
    place(reload_button,
          Placement{.row = 1, .column = 2, .sticky = STICKY_W, .padx = PAD, .pady = PAD});
    place(make_label(save, QString(), FRAME_INNER),
          Placement{.row = 0, .column = 100, .rowspan = 101, .ipady = 40});
}

FrameForItemRestore::~FrameForItemRestore() = default;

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
