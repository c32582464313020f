#include "gui_specific/frame_for_directory_select.h"

#include <QFontDatabase>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>

#include "gui_general/named_style.h"
#include "gui_general/widget_sizing.h"
#include "gui_specific/gui_main.h"

namespace {

Placement at(int row, int column, int sticky, int padx = 0, int pady = 0) {
    Placement placement;
    placement.row = row;
    placement.column = column;
    placement.sticky = sticky;
    placement.padx = padx;
    placement.pady = pady;
    return placement;
}

} // namespace

FrameForDirectorySelect::FrameForDirectorySelect(QWidget* parent,
                                                 GUIMain& frame_for_directory_select_listener)
    : FrameHidable(parent, 0, 0, STICKY_NW, 10, 20), listener(frame_for_directory_select_listener) {
    auto* title = new QLabel(QStringLiteral("Directory selection"), this);
    set_named_style(title, FRAME_MID);
    place(title, at(0, 0, STICKY_W, 5, 5));

    auto* inner = new QFrame(this);
    set_named_style(inner, FRAME_INNER);
    place(inner, at(1, 0, STICKY_NSEW, 5, 5));

    // The two spacers fix the smallest size of the inner area, the same in every work panel.
    auto* vertical_spacer = new QLabel(inner);
    set_named_style(vertical_spacer, FRAME_INNER);
    Placement vertical = at(0, 100, STICKY_NONE);
    vertical.rowspan = 101;
    vertical.ipady = 300;
    place(vertical_spacer, vertical);

    auto* horizontal_spacer = new QLabel(inner);
    set_named_style(horizontal_spacer, FRAME_INNER);
    Placement horizontal = at(100, 0, STICKY_NONE);
    horizontal.columnspan = 101;
    horizontal.ipadx = 250;
    place(horizontal_spacer, horizontal);

    auto* instructions = new QFrame(inner);
    set_named_style(instructions, FRAME_INNER);
    place(instructions, at(0, 0, STICKY_NSEW));

    auto* instruction_label = new QLabel(
        QStringLiteral("Select or confirm the parent directory that contains your TOTK save "
                       "slots.\nThis directory is inside your emulator's directories. Click "
                       "\"Info about \nselecting the directory\" for more information."),
        instructions);
    place(instruction_label, at(0, 0, STICKY_W, 5, 5));

    auto* caption = new QLabel(QStringLiteral("Selected directory"), instructions);
    place(caption, at(1, 0, STICKY_W, 5, 5));

    textbox_save_slots_directory = new QPlainTextEdit(inner);
    QPlainTextEdit* text_area = textbox_save_slots_directory;
    text_area->setObjectName(QStringLiteral("textbox_save_slots_directory"));
    text_area->setStyleSheet(
        QStringLiteral("QPlainTextEdit { background-color: #303030; color: #D0D0D0; }"));
    text_area->setFont(QFontDatabase::systemFont(QFontDatabase::FixedFont));
    text_area->setLineWrapMode(QPlainTextEdit::WidgetWidth);
    text_area->setWordWrapMode(QTextOption::WrapAnywhere);
    text_area->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    text_area->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    text_area->setUndoRedoEnabled(false);
    text_area->setPlainText(QStringLiteral("None"));
    text_area->setReadOnly(true);
    set_size_in_characters(text_area, 60, 4);
    place(text_area, at(1, 0, STICKY_W, 5, 5));

    auto* button_row = new QFrame(inner);
    set_named_style(button_row, FRAME_INNER);
    place(button_row, at(2, 0, STICKY_NSEW));

    struct ButtonSpec {
        const char* text;
        int ipady;
        void (GUIMain::*action)();
    };
    const ButtonSpec buttons[] = {
        {"Confirm directory\nand continue", 0, &GUIMain::on_confirm_and_continue_request},
        {"Info about selecting\nthe directory", 8, &GUIMain::on_request_info_about_dir_select},
        {"Select new\ndirectory", 8, &GUIMain::on_select_directory_request},
        {"Select an individual\nsave file instead", 0, &GUIMain::on_select_individual_file_request},
    };
    int column = 0;
    for (const ButtonSpec& spec : buttons) {
        auto* button = new QPushButton(QString::fromUtf8(spec.text), button_row);
        Placement cell = at(0, column, STICKY_NSEW, 5, 5);
        cell.ipady = spec.ipady;
        place(button, cell);
        connect(button, &QPushButton::clicked, this,
                [this, action = spec.action] { (listener.*action)(); });
        if (column == 0) {
            confirm_button = button;
        }
        ++column;
    }
    confirm_button->setEnabled(false);
}

void FrameForDirectorySelect::enable_directory_confirm_button() {
    confirm_button->setEnabled(true);
}

void FrameForDirectorySelect::display_directory_of_save_slots(const QString& message) {
    // Replaces the whole content; the user still cannot edit it.
    textbox_save_slots_directory->setPlainText(message);
}
