#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <variant>
#include <vector>

#include "controller/failure.h"
#include "controller/file_work.h"
#include "controller/slot_values.h"
#include "model/remembered_directory.h"
#include "shared/slot_entry.h"

class Reporter;
class ViewInterface;

// The directory of the save slots and its table: the folder remembered from the last run,
// checked at start; a folder the user chose, or one the search found and the user confirmed;
// and the slot table, read behind the window. Every look at the disk is a read of FileWork's
// slot-folder lane, so a newer request of this kind drops what an older one would have shown. Once
// a table is shown, the values of its saves are read behind it (SlotValues).
class SlotFolder {
public:
    using Path = std::filesystem::path;

    // The file work of this use case, needing neither the view nor a thread.
    struct TableRead {
        std::vector<SlotEntry> rows;         // newest first
        std::vector<std::string> unreadable; // the full failure of each unreadable slot
        std::optional<Failure> failure;      // set when the folder could not be listed
    };
    static TableRead read_table(const Path& directory);
    // The folder chosen, or its parent, when that holds save slots; nothing when neither does.
    // Throws FileSystemError when a look at them failed.
    static std::optional<Path> accepted_directory(const std::string& chosen);
    // Why the remembered folder cannot be used, in whole lines: the heading, the reason naming
    // the folder, and what to do about a failure of the system.
    static std::vector<std::string>
    why_not_loaded(const RememberedDirectory::NotLoaded& not_loaded);
    // Keeps the folder for the next start; the failure, or nothing when it was kept.
    static std::optional<Failure> remember(const Path& directory);

    SlotFolder(ViewInterface& view, Reporter& reporter, FileWork& file_work);

    // At start: shows the remembered folder once it has been checked. When there is none (a
    // first start), or it cannot be used, says why and runs look_for_slots.
    void load_remembered(std::function<void()> look_for_slots);
    // Remembers a found folder, once the user confirms it, and shows its slot table.
    void confirm_and_continue();
    // A folder the user chose or typed; it, or its parent, becomes the directory of the save
    // slots when it holds slot folders.
    void set_directory(const std::string& path);
    // Reads the slot table again; then runs with whether it was read.
    void refresh(std::function<void(bool read)> then = {});
    // A folder the search found: shown, and remembered only once the user confirms it.
    void show_found(const Path& directory);

    // The row at that position, or null after saying in a message that there is none.
    const SlotEntry* slot_row_at(std::int64_t slot_table_index);
    // Counts the folders the user chose, from the moment each was asked for: a search never
    // replaces one chosen while it ran.
    unsigned directory_choices() const { return m_directory_choices; }

    const std::optional<Path>& save_slot_parent_dir_abs_path() const {
        return m_save_slot_parent_dir_abs_path;
    }
    const std::optional<std::vector<SlotEntry>>& slot_name_date_status_tuple_list() const {
        return m_slot_name_date_status_tuple_list;
    }
    bool waits_for_confirm() const { return m_save_slot_parent_dir_waits_for_confirm; }
    // After the user cancelled the reads: rows whose values were not read are emptied.
    void reads_cancelled() { m_values.empty_rows_not_read(); }

private:
    void _show_remembered(const std::variant<Path, RememberedDirectory::NotLoaded>& loaded,
                          const std::function<void()>& look_for_slots);
    void _finish_set_directory(const Path& save_slots_abs_path);
    // Shows what a read of the table in that directory found, and starts reading its values;
    // false when it could not be read.
    bool _apply_table(const Path& directory, const TableRead& read);
    void _report_remember_failure(const std::optional<Failure>& failure);

    ViewInterface& m_view;
    Reporter& m_reporter;
    FileWork& m_file_work;
    SlotValues m_values;

    std::optional<Path> m_save_slot_parent_dir_abs_path;
    std::optional<std::vector<SlotEntry>> m_slot_name_date_status_tuple_list;
    // A directory the search found is remembered only once the user confirms it.
    bool m_save_slot_parent_dir_waits_for_confirm = false;
    unsigned m_directory_choices = 0;
};
