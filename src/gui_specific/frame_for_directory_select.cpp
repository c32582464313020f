#include "gui_specific/frame_for_directory_select.h"

#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>

#include "gui_general/named_style.h"
#include "gui_specific/panel_parts.h"

FrameForDirectorySelect::FrameForDirectorySelect(QWidget* parent,
                                                 DirectorySelectListener& panel_listener)
    : FrameHidable(parent, 0, 0, STICKY_NW, 10, 20, 2), listener(panel_listener) {
    setObjectName(QStringLiteral("directory_select_panel"));
    auto* title = new QLabel(tr("Directory selection"), this);
    set_named_style(title, FRAME_MID);
    place(title, Placement{.row = 0, .column = 0, .sticky = STICKY_W, .padx = 5, .pady = 5});

    auto* inner = new QFrame(this);
    set_named_style(inner, FRAME_INNER);
    place(inner, Placement{.row = 1, .column = 0, .sticky = STICKY_NSEW, .padx = 5, .pady = 5});

    place_mode_panel_size_controls(inner, FRAME_INNER);

    auto* instructions = new QFrame(inner);
    set_named_style(instructions, FRAME_INNER);
    place(instructions, Placement{.row = 0, .column = 0, .sticky = STICKY_NSEW});

    auto* instruction_label =
        new QLabel(tr("Select or confirm the parent directory that contains your TOTK save "
                      "slots.\nThis directory is inside your emulator's directories. Click "
                      "\"Info about \nselecting the directory\" for more information."),
                   instructions);
    place(instruction_label,
          Placement{.row = 0, .column = 0, .sticky = STICKY_W, .padx = 5, .pady = 5});

    auto* caption = new QLabel(tr("Selected directory"), instructions);
    place(caption, Placement{.row = 1, .column = 0, .sticky = STICKY_W, .padx = 5, .pady = 5});

    textbox_save_slots_directory =
        create_text_area(inner, QStringLiteral("textbox_save_slots_directory"), 60, 4);
    QPlainTextEdit* text_area = textbox_save_slots_directory;
    text_area->setPlainText(tr("None"));
    place(text_area, Placement{.row = 1, .column = 0, .sticky = STICKY_W, .padx = 5, .pady = 5});

    auto* button_row = new QFrame(inner);
    set_named_style(button_row, FRAME_INNER);
    place(button_row, Placement{.row = 2, .column = 0, .sticky = STICKY_NSEW});

    struct ButtonSpec {
        const char* object_name;
        const char* text;
        int ipady;
        void (DirectorySelectListener::*action)();
    };
    const ButtonSpec buttons[] = {
        {"confirm_button", QT_TR_NOOP("Confirm directory\nand continue"), 0,
         &DirectorySelectListener::on_confirm_and_continue_request},
        {"info_button", QT_TR_NOOP("Info about selecting\nthe directory"), 8,
         &DirectorySelectListener::on_request_info_about_dir_select},
        {"select_directory_button", QT_TR_NOOP("Select new\ndirectory"), 8,
         &DirectorySelectListener::on_select_directory_request},
        {"select_file_button", QT_TR_NOOP("Select an individual\nsave file instead"), 0,
         &DirectorySelectListener::on_select_individual_file_request},
    };
    int column = 0;
    for (const ButtonSpec& spec : buttons) {
        auto* button = new QPushButton(tr(spec.text), button_row);
        button->setObjectName(QString::fromLatin1(spec.object_name));
        place(button, Placement{.row = 0,
                                .column = column,
                                .sticky = STICKY_NSEW,
                                .padx = 5,
                                .pady = 5,
                                .ipady = spec.ipady});
        connect(button, &QPushButton::clicked, this,
                [this, action = spec.action] { (listener.*action)(); });
        if (column == 0) {
            confirm_button = button;
        } else if (spec.action != &DirectorySelectListener::on_request_info_about_dir_select) {
            choosing_buttons.append(button);
        }
        ++column;
    }

    // Beside the other buttons: a search that saves looking for the folder by hand.
    auto* find_button = new QPushButton(tr("Find save slots automatically"), inner);
    find_button->setObjectName(QStringLiteral("find_save_slots_button"));
    place(find_button, Placement{.row = 3, .column = 0, .sticky = STICKY_W, .padx = 10, .pady = 5});
    connect(find_button, &QPushButton::clicked, this,
            [this] { listener.on_find_save_slots_request(); });
    choosing_buttons.append(find_button);
    _apply_enabled_states();
}

void FrameForDirectorySelect::enable_directory_confirm_button() {
    directory_known = true;
    _apply_enabled_states();
}

void FrameForDirectorySelect::enable_save_controls(bool enabled) {
    save_controls_enabled = enabled;
    _apply_enabled_states();
}

void FrameForDirectorySelect::_apply_enabled_states() {
    confirm_button->setEnabled(directory_known && save_controls_enabled);
    for (QPushButton* button : choosing_buttons) {
        button->setEnabled(save_controls_enabled);
    }
}

void FrameForDirectorySelect::display_directory_of_save_slots(const QString& message) {
    // Replaces the whole content; the user still cannot edit it.
    textbox_save_slots_directory->setPlainText(message);
}
