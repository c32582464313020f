// GUIMain's dialogs: the boxes, lists and choosers it opens for the controller and for the
// directory selection panel's buttons.
#include "gui_specific/gui_main.h"

#include <QCoreApplication>
#include <QList>
#include <QString>
#include <QStringList>

#include "contract/request_interface.h"
#include "gui_general/dialogs.h"
#include "gui_specific/controller_strings.h"
#include "gui_specific/help_texts.h"

bool GUIMain::confirm_leave_during_write(const std::string& text) {
    return Dialogs::question_yes_no(main_window.get(),
                                    QCoreApplication::translate("GUIMain", "Leave during a write"),
                                    text_of(text));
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
