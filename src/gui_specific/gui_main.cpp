#include "gui_specific/gui_main.h"

#include <QApplication>
#include <QColor>
#include <QCoreApplication>
#include <QGridLayout>
#include <QMetaObject>
#include <QPalette>
#include <QShortcut>
#include <QThread>
#include <QTimer>
#include <QWidget>
#include <utility>

#include "contract/request_interface.h"
#include "gui_general/grid_placement.h"
#include "gui_specific/about_dialog.h"
#include "gui_specific/application_style.h"
#include "gui_specific/close_guard.h"
#include "gui_specific/controller_strings.h"
#include "gui_specific/frame_for_directory_select.h"
#include "gui_specific/frame_for_item_restore.h"
#include "gui_specific/frame_for_messages.h"
#include "gui_specific/frame_for_progress.h"
#include "gui_specific/frame_for_slot_table.h"
#include "gui_specific/help_texts.h"
#include "gui_specific/image_container.h"
#include "gui_specific/message_arrangement.h"
#include "gui_specific/restore_kinds.h"
#include "gui_specific/scrolling_content.h"

namespace {

// The cell beyond the panels that takes every extra pixel when the window is enlarged, so the
// panels keep their size and place: past the rows of the message panel and the progress strip,
// even when they stand below the work panel.
constexpr int SLACK_ROW = 4;
constexpr int SLACK_COLUMN = 4;

} // namespace

GUIMain::GUIMain(RequestInterface& gui_listener) : listener(gui_listener) {
    main_window = std::make_unique<QWidget>();
    main_window->setObjectName(QStringLiteral("main_window"));
    main_window->setWindowTitle(QString::fromUtf8(WINDOW_TITLE));
    QPalette outer = main_window->palette();
    outer.setColor(QPalette::Window, QColor(QString::fromLatin1(COLOR_OUTER)));
    main_window->setPalette(outer);
    main_window->setAutoFillBackground(true);

    // The panels sit on the content, which scrolls only on a screen too small for them.
    scrolling_content = new ScrollingContent(main_window.get(), [this] {
        return message_arrangement != nullptr &&
               message_arrangement->arrange(*shown_work_panel, *scrolling_content);
    });
    content = scrolling_content->content();
    QGridLayout* grid = grid_of(content);
    grid->setRowStretch(SLACK_ROW, 1);
    grid->setColumnStretch(SLACK_COLUMN, 1);

    image_container = std::make_unique<ImageContainer>();

    frame_for_directory_select = new FrameForDirectorySelect(content, *this);
    frame_for_directory_select->show();
    shown_work_panel = frame_for_directory_select;
    frame_for_messages = new FrameForMessages(content);
    frame_for_messages->show();
    frame_for_progress = new FrameForProgress(content, *this);
    message_arrangement =
        std::make_unique<MessageArrangement>(*frame_for_messages, *frame_for_progress);
    scrolling_content->fit_window_to_content();

    // Owned by the window; the controller decides whether unwritten changes or a running write
    // let it close.
    close_guard =
        new CloseGuard(main_window.get(), [this] { return listener.on_close_window_request(); });

    // Anywhere in the window, whatever has the focus.
    auto* about_key = new QShortcut(QKeySequence(Qt::Key_F1), main_window.get());
    QObject::connect(about_key, &QShortcut::activated, main_window.get(),
                     [this] { listener.on_about_request(); });
}

GUIMain::~GUIMain() {
    // The window and its buttons go first; the images they show outlive them.
    main_window.reset();
}

// View interface

void GUIMain::display_directory_of_save_slots(const std::string& text) {
    frame_for_directory_select->display_directory_of_save_slots(text_of(text));
}

void GUIMain::display_message_from_process(const std::string& text) {
    frame_for_messages->display_message_from_process(text_of(text));
}

void GUIMain::enable_directory_confirm_button() {
    frame_for_directory_select->enable_directory_confirm_button();
}

void GUIMain::run_on_window_thread(std::function<void()> work) {
    QMetaObject::invokeMethod(
        main_window.get(), [work = std::move(work)] { work(); }, Qt::QueuedConnection);
}

void GUIMain::run_on_window_thread_after(std::chrono::milliseconds delay,
                                         std::function<void()> work) {
    QWidget* window = main_window.get();
    const auto start = [this, window, delay, work = std::move(work)] {
        QTimer::singleShot(delay, window, [this, work] {
            if (!close_guard->closed()) {
                work();
            }
        });
    };
    // A timer starts on the thread of the object it belongs to.
    if (QThread::currentThread() == window->thread()) {
        start();
    } else {
        QMetaObject::invokeMethod(window, start, Qt::QueuedConnection);
    }
}

void GUIMain::display_progress(const std::string& text, bool cancellable) {
    frame_for_progress->display_progress(text_of(text), cancellable);
}

void GUIMain::enable_save_controls(bool enabled) {
    save_controls_enabled = enabled;
    frame_for_directory_select->enable_save_controls(enabled);
    if (frame_for_slot_table != nullptr) {
        frame_for_slot_table->enable_save_controls(enabled);
    }
    if (frame_for_item_restore != nullptr) {
        frame_for_item_restore->enable_save_controls(enabled);
    }
}

void GUIMain::close_window() {
    close_guard->close_unasked();
}

void GUIMain::show_about(const std::vector<std::string>& paragraphs,
                         const std::string& kept_language) {
    if (about_dialog == nullptr) {
        about_dialog = new AboutDialog(
            main_window.get(), QString::fromUtf8(WINDOW_TITLE),
            [this](const std::string& language) { listener.on_keep_language_request(language); });
    }
    QStringList texts;
    for (const std::string& paragraph : paragraphs) {
        texts.append(text_of(paragraph));
    }
    about_dialog->show_paragraphs(texts, kept_language);
}

void GUIMain::start_main_loop() {
    main_window->show();
    QApplication::exec();
}

void GUIMain::set_save_slot_table_data(const std::vector<SlotEntry>& rows) {
    slot_table_panel().display_save_slot_table(rows);
}

void GUIMain::update_slot_values(std::size_t index, const SlotRowValues& values) {
    QStringList texts;
    switch (values.state) {
    case SlotRowValues::State::read:
        texts = {text_of(values.hearts), text_of(values.arrows), text_of(values.rupees)};
        break;
    case SlotRowValues::State::unreadable:
        // Why it cannot be read is in the message panel.
        texts = {FrameForSlotTable::writer_text(SlotStatus::unreadable), QString(), QString()};
        break;
    case SlotRowValues::State::not_read:
        texts = {QString(), QString(), QString()};
        break;
    }
    slot_table_panel().display_slot_values(index, texts);
}

void GUIMain::enter_directory_select_mode() {
    show_work_panel(*frame_for_directory_select);
}

void GUIMain::enter_slot_table_mode() {
    show_work_panel(slot_table_panel());
}

void GUIMain::enter_item_restore_mode() {
    FrameForItemRestore& panel = item_restore_panel();
    panel.set_reapply_offer_visible(false);
    show_work_panel(panel);
}

void GUIMain::offer_reapply_of_undone_changes(bool offered) {
    item_restore_panel().set_reapply_offer_visible(offered);
    scrolling_content->fit_window_to_content();
}

void GUIMain::show_work_panel(FrameHidable& panel) {
    for (FrameHidable* work_panel : {static_cast<FrameHidable*>(frame_for_directory_select),
                                     static_cast<FrameHidable*>(frame_for_slot_table),
                                     static_cast<FrameHidable*>(frame_for_item_restore)}) {
        if (work_panel != nullptr && work_panel != &panel) {
            work_panel->hide();
        }
    }
    panel.show();
    shown_work_panel = &panel;
    scrolling_content->fit_window_to_content();
}

FrameForSlotTable& GUIMain::slot_table_panel() {
    if (frame_for_slot_table == nullptr) {
        frame_for_slot_table = new FrameForSlotTable(content, *this);
        frame_for_slot_table->enable_save_controls(save_controls_enabled);
    }
    return *frame_for_slot_table;
}

FrameForItemRestore& GUIMain::item_restore_panel() {
    if (frame_for_item_restore == nullptr) {
        frame_for_item_restore = new FrameForItemRestore(content, *this, *image_container);
        frame_for_item_restore->enable_save_controls(save_controls_enabled);
        // Pictures damaged past the header that the start checked.
        for (const QString& problem : image_container->take_problems()) {
            frame_for_messages->display_message_from_process(problem);
        }
    }
    return *frame_for_item_restore;
}

// Directory selection panel

void GUIMain::on_confirm_and_continue_request() {
    listener.on_confirm_and_continue_request();
}

void GUIMain::on_find_save_slots_request() {
    listener.on_find_save_slots_request();
}

void GUIMain::on_request_info_about_dir_select() {
    display_message_from_process("");
    display_message_from_process(directory_help_title());
    display_message_from_process("");
    display_message_from_process(directory_help_text());
}

// Slot table panel

void GUIMain::on_save_slot_refresh_request() {
    listener.on_refresh_save_slot_table_request();
}

void GUIMain::on_open_save_slot_request(std::int64_t index) {
    listener.on_open_file_at_slot_index_request(index);
}

void GUIMain::on_go_back_to_directory_select_request() {
    listener.on_go_back_to_directory_select_request();
}

void GUIMain::on_backups_of_slot_request(std::int64_t index) {
    listener.on_backups_of_slot_request(index);
}

// Item restore panel

void GUIMain::on_item_restore_request(const std::string& request_type_id, std::int64_t int_value) {
    listener.on_item_restore_request(request_type_id, int_value);
}

void GUIMain::on_value_not_set(const std::string& value_id) {
    frame_for_messages->display_message_from_process(
        QCoreApplication::translate("GUIMain", "%1 value is not set")
            .arg(restore_kind_name(value_id)));
}

void GUIMain::on_write_changes_request() {
    listener.on_write_save_data_to_file_request();
}

void GUIMain::on_discard_changes_request() {
    listener.on_discard_save_data_request();
}

void GUIMain::on_discard_changes_and_reload_request() {
    listener.on_discard_save_data_and_reload_request();
}

void GUIMain::on_reapply_undone_changes_request() {
    listener.on_reapply_undone_changes_request();
}

// Progress strip

void GUIMain::on_cancel_reading_request() {
    listener.on_cancel_reading_request();
}

void GUIMain::on_about_request() {
    listener.on_about_request();
}
