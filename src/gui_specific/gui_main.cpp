#include "gui_specific/gui_main.h"

#include <QApplication>
#include <QColor>
#include <QCoreApplication>
#include <QEvent>
#include <QFile>
#include <QGridLayout>
#include <QMetaObject>
#include <QPalette>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QShortcut>
#include <QThread>
#include <QTimer>
#include <QVBoxLayout>
#include <QWidget>
#include <utility>

#include "contract/request_interface.h"
#include "gui_general/dialogs.h"
#include "gui_general/grid_placement.h"
#include "gui_general/touch_scrolling.h"
#include "gui_specific/about_dialog.h"
#include "gui_specific/application_style.h"
#include "gui_specific/close_guard.h"
#include "gui_specific/frame_for_directory_select.h"
#include "gui_specific/frame_for_item_restore.h"
#include "gui_specific/frame_for_messages.h"
#include "gui_specific/frame_for_progress.h"
#include "gui_specific/frame_for_slot_table.h"
#include "gui_specific/help_texts.h"
#include "gui_specific/image_container.h"
#include "gui_specific/restore_kinds.h"
#include "shared/game_specific_constants.h"

namespace {

// Paths go to the controller as its path text: UTF-8 on Windows, elsewhere the file system's
// own encoding.
std::string native_path(const QString& path) {
#ifdef Q_OS_WIN
    return path.toStdString();
#else
    return QFile::encodeName(path).toStdString();
#endif
}

QString text_of(const std::string& text) {
    return QString::fromStdString(text);
}

// The progress strip's cell, below the message panel; the mode panels span its row too.
constexpr int PROGRESS_ROW = 1;
constexpr int PROGRESS_COLUMN = 3;
// The cell beyond the panels that takes every extra pixel when the window is enlarged, so the
// panels keep their size and place.
constexpr int SLACK_ROW = 2;
constexpr int SLACK_COLUMN = 4;

// The scroll area around the window's content. It asks for the content's whole size (a plain
// QScrollArea caps its wish at a few dozen lines), plus the scroll bars it shows.
class ContentScrollArea : public QScrollArea {
public:
    using QScrollArea::QScrollArea;
    QSize sizeHint() const override {
        QSize size = widget() != nullptr ? widget()->sizeHint() : QSize(0, 0);
        if (verticalScrollBarPolicy() != Qt::ScrollBarAlwaysOff) {
            size.rwidth() += verticalScrollBar()->sizeHint().width();
        }
        if (horizontalScrollBarPolicy() != Qt::ScrollBarAlwaysOff) {
            size.rheight() += horizontalScrollBar()->sizeHint().height();
        }
        return size;
    }
};

// Runs its work once the watched widget's layout has settled after a change (a layout request),
// on the window's thread, at most once for a burst of changes.
class LayoutWatch : public QObject {
public:
    LayoutWatch(QObject* parent, std::function<void()> settled)
        : QObject(parent), m_settled(std::move(settled)) {}

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::LayoutRequest && !m_pending) {
            m_pending = true;
            QTimer::singleShot(0, this, [this] {
                m_pending = false;
                m_settled();
            });
        }
        return QObject::eventFilter(watched, event);
    }

private:
    std::function<void()> m_settled;
    bool m_pending = false;
};

} // namespace

GUIMain::GUIMain(RequestInterface& gui_listener) : listener(gui_listener) {
    main_window = std::make_unique<QWidget>();
    main_window->setObjectName(QStringLiteral("main_window"));
    main_window->setWindowTitle(QString::fromUtf8(WINDOW_TITLE));
    QPalette outer = main_window->palette();
    outer.setColor(QPalette::Window, QColor(QString::fromLatin1(COLOR_OUTER)));
    main_window->setPalette(outer);
    main_window->setAutoFillBackground(true);

    // The panels sit on the content, inside a scroll area that scrolls only on a screen too
    // small for them (see _fit_window_to_content).
    auto* window_layout = new QVBoxLayout(main_window.get());
    window_layout->setContentsMargins(0, 0, 0, 0);
    scroll_area = new ContentScrollArea(main_window.get());
    scroll_area->setObjectName(QStringLiteral("window_scroll_area"));
    scroll_area->setFrameShape(QFrame::NoFrame);
    scroll_area->setWidgetResizable(true);
    // No stop of its own on the keyboard path: Tab goes from button to button as before, and
    // the area scrolls the button reached into view.
    scroll_area->setFocusPolicy(Qt::NoFocus);
    scroll_by_touch(scroll_area);
    window_layout->addWidget(scroll_area);
    content = new QWidget;
    content->setObjectName(QStringLiteral("window_content"));
    // The scroll area's viewport draws in the base colour; the content keeps the window's.
    content->setPalette(outer);
    content->setAutoFillBackground(true);
    QGridLayout* grid = grid_of(content);
    grid->setRowStretch(SLACK_ROW, 1);
    grid->setColumnStretch(SLACK_COLUMN, 1);
    grid->setSizeConstraint(QLayout::SetMinimumSize);
    scroll_area->setWidget(content);

    image_container = std::make_unique<ImageContainer>();

    frame_for_directory_select = new FrameForDirectorySelect(content, *this);
    frame_for_directory_select->show();
    frame_for_slot_table = new FrameForSlotTable(content, *this);
    frame_for_item_restore = new FrameForItemRestore(content, *this, *image_container);
    frame_for_messages = new FrameForMessages(content);
    frame_for_messages->show();
    // Always on the grid, empty or not, so that the window keeps its size when it fills.
    frame_for_progress = new FrameForProgress(content, *this);
    place(frame_for_progress, Placement{.row = PROGRESS_ROW,
                                        .column = PROGRESS_COLUMN,
                                        .sticky = STICKY_N | STICKY_E | STICKY_W,
                                        .padx = 10});
    _fit_window_to_content();
    content->installEventFilter(
        new LayoutWatch(main_window.get(), [this] { _fit_window_to_grown_content(); }));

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
    frame_for_directory_select->enable_save_controls(enabled);
    frame_for_slot_table->enable_save_controls(enabled);
    frame_for_item_restore->enable_save_controls(enabled);
}

void GUIMain::close_window() {
    close_guard->close_unasked();
}

bool GUIMain::confirm_leave_during_write(const std::string& text) {
    return Dialogs::question_yes_no(main_window.get(),
                                    QCoreApplication::translate("GUIMain", "Leave during a write"),
                                    text_of(text));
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
    frame_for_slot_table->display_save_slot_table(rows);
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
    frame_for_slot_table->display_slot_values(index, texts);
}

void GUIMain::enter_directory_select_mode() {
    frame_for_directory_select->show();
    frame_for_slot_table->hide();
    frame_for_item_restore->hide();
    _fit_window_to_content();
}

void GUIMain::enter_slot_table_mode() {
    frame_for_directory_select->hide();
    frame_for_slot_table->show();
    frame_for_item_restore->hide();
    _fit_window_to_content();
}

void GUIMain::enter_item_restore_mode() {
    frame_for_directory_select->hide();
    frame_for_slot_table->hide();
    frame_for_item_restore->set_reapply_offer_visible(false);
    frame_for_item_restore->show();
    _fit_window_to_content();
}

void GUIMain::offer_reapply_of_undone_changes(bool offered) {
    frame_for_item_restore->set_reapply_offer_visible(offered);
    _fit_window_to_content();
}

bool GUIMain::confirm_reapply_of_undone_changes(const std::string& text) {
    return Dialogs::question_yes_no(
        main_window.get(), QCoreApplication::translate("GUIMain", "Apply undone changes again"),
        text_of(text));
}

void GUIMain::display_popup_info(const std::string& text) {
    Dialogs::information(main_window.get(), QString(), text_of(text));
}

bool GUIMain::display_write_to_file_warning(const std::string& changes) {
    return Dialogs::warning_ok_cancel(main_window.get(), text_of(write_warning_title()),
                                      text_of(write_warning_text()) + QStringLiteral("\n\n") +
                                          text_of(changes));
}

std::optional<std::size_t>
GUIMain::choose_found_save_folder(const std::vector<std::string>& folders) {
    QStringList items;
    for (const std::string& folder : folders) {
        items.append(text_of(folder));
    }
    const int chosen = Dialogs::choose_from_list(
        main_window.get(), QCoreApplication::translate("GUIMain", "Save slots found"),
        QCoreApplication::translate("GUIMain", "Save slots were found in several directories, "
                                               "the newest save first.\n"
                                               "Choose the directory to use:"),
        items, QList<bool>(items.size(), true),
        QCoreApplication::translate("GUIMain", "Use this directory"));
    if (chosen < 0) {
        return std::nullopt;
    }
    return static_cast<std::size_t>(chosen);
}

std::optional<std::size_t>
GUIMain::choose_backup_to_restore(const std::string& slot_name,
                                  const std::vector<std::string>& backups,
                                  const std::vector<bool>& restorable) {
    QStringList items;
    for (const std::string& backup : backups) {
        items.append(text_of(backup));
    }
    const int chosen = Dialogs::choose_from_list(
        main_window.get(),
        QCoreApplication::translate("GUIMain", "Backups of %1").arg(text_of(slot_name)),
        QCoreApplication::translate("GUIMain",
                                    "The backups of %1, the newest first. Choose one to restore:")
            .arg(text_of(slot_name)),
        items, QList<bool>(restorable.begin(), restorable.end()),
        QCoreApplication::translate("GUIMain", "Restore"));
    if (chosen < 0) {
        return std::nullopt;
    }
    return static_cast<std::size_t>(chosen);
}

void GUIMain::update_backup_row(std::size_t index, const std::string& text, bool restorable) {
    Dialogs::update_open_list_item(static_cast<int>(index), text_of(text), restorable);
}

bool GUIMain::confirm_restore(const std::string& text) {
    return Dialogs::question_yes_no(main_window.get(),
                                    QCoreApplication::translate("GUIMain", "Restore a backup"),
                                    text_of(text));
}

UnwrittenChangesAnswer GUIMain::ask_about_unwritten_changes() {
    switch (Dialogs::ask_about_unwritten_changes(
        main_window.get(), QCoreApplication::translate("GUIMain", "Unwritten changes"),
        QCoreApplication::translate("GUIMain", "The open save has changes that were not written "
                                               "to the save file.\n\n"
                                               "Write them now, discard them, or stay in the "
                                               "program?"))) {
    case Dialogs::UnwrittenChanges::Write:
        return UnwrittenChangesAnswer::Write;
    case Dialogs::UnwrittenChanges::Discard:
        return UnwrittenChangesAnswer::Discard;
    case Dialogs::UnwrittenChanges::Stay:
        break;
    }
    return UnwrittenChangesAnswer::Stay;
}

std::string GUIMain::choose_folder_to_search(const std::string& question) {
    if (!Dialogs::question_yes_no(main_window.get(),
                                  QCoreApplication::translate("GUIMain", "No save slots found"),
                                  text_of(question))) {
        return {};
    }
    const QString path = Dialogs::choose_directory(
        main_window.get(),
        QCoreApplication::translate("GUIMain", "Choose the folder of the portable emulator"));
    return path.isEmpty() ? std::string() : native_path(path);
}

// Directory selection panel

void GUIMain::on_confirm_and_continue_request() {
    listener.on_confirm_and_continue_request();
}

void GUIMain::on_select_directory_request() {
    // However the tip is closed, the chooser follows.
    Dialogs::information(main_window.get(), QCoreApplication::translate("GUIMain", "Tip"),
                         text_of(directory_tip_text()));
    const QString path =
        Dialogs::choose_directory(main_window.get(), text_of(directory_chooser_title()));
    if (path.isEmpty()) {
        return;
    }
    listener.on_set_directory_of_save_slots_request(native_path(path));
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

void GUIMain::on_select_individual_file_request() {
    const QString path = Dialogs::choose_file_to_open(
        main_window.get(),
        {QCoreApplication::translate("GUIMain", "save data files (%1)")
             .arg(QStringLiteral("progress.sav")),
         QCoreApplication::translate("GUIMain", "all files (%1)").arg(QStringLiteral("*.*"))});
    if (path.isEmpty()) {
        return;
    }
    listener.on_open_individual_file_request(native_path(path));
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

void GUIMain::_fit_window_to_grown_content() {
    const QSize needed = content->sizeHint();
    const QSize shown = scroll_area->viewport()->size();
    if (needed.width() > shown.width() || needed.height() > shown.height()) {
        _fit_window_to_content();
    }
}

void GUIMain::_fit_window_to_content() {
    content->layout()->activate();
    const QSize needed = content->sizeHint();
    // The screen's room for the window, without the window manager's frame once it is known.
    QSize room = main_window->screen()->availableGeometry().size();
    room -= main_window->frameGeometry().size() - main_window->geometry().size();
    const bool fits = needed.width() <= room.width() && needed.height() <= room.height();
    // Where the panels fit, the window is exactly their size and cannot be made smaller, as
    // without the scroll area. Where they do not, it takes the room there is and scrolls.
    const Qt::ScrollBarPolicy bars = fits ? Qt::ScrollBarAlwaysOff : Qt::ScrollBarAsNeeded;
    scroll_area->setHorizontalScrollBarPolicy(bars);
    scroll_area->setVerticalScrollBarPolicy(bars);
    scroll_area->setMinimumSize(fits ? needed : QSize(0, 0));
    main_window->layout()->activate();
    main_window->resize(fits ? needed : main_window->sizeHint().boundedTo(room));
}
