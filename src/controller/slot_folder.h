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
#include "controller/window_state.h"
#include "model/remembered_directory.h"
#include "shared/slot_entry.h"

class Reporter;
class ViewInterface;

// The directory of the save slots and its table: the folder remembered from the last run,
// checked at start; a folder the user chose, or one the search found and the user confirmed;
// and the slot table, read behind the window. Every look at the disk is a read of FileWork's
// slot-folder lane, so a newer request of this kind drops what an older one would have shown, and
// a result is applied only to the window it was read for (WindowState). A folder is taken into
// use, and remembered, only once its table has been read; a table that cannot be read changes
// nothing. Once a table is shown, the values of its saves are read behind it (SlotValues).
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

    // A row of the table on screen, with the folder it was read from.
    struct Slot {
        Path folder;
        SlotEntry row;
        Path save_file() const;
    };

    SlotFolder(ViewInterface& view, Reporter& reporter, FileWork& file_work, WindowState& state);

    // At start: shows the remembered folder once it has been checked. When there is none (a
    // first start), or it cannot be used, says why and runs look_for_slots.
    void load_remembered(std::function<void()> look_for_slots);
    // Reads the table of the folder in the directory area; once read, the folder is in use, its
    // table shown, and it is remembered (when it was found rather than remembered).
    void confirm_and_continue();
    // A folder the user chose or typed; it, or its parent, becomes the directory of the save
    // slots, remembered, once it holds slot folders and its table has been read.
    void set_directory(const std::string& path);
    // Reads the slot table on screen again; then runs with whether it was read and shown.
    void refresh(std::function<void(bool read)> then = {});
    // A folder the search found: shown in the directory area, waiting for Confirm; the table on
    // screen keeps its folder.
    void show_found(const Path& directory);

    // The row at that position, or nothing after saying in a message that there is none.
    std::optional<Slot> slot_at(std::int64_t slot_table_index);

    // The folder the directory area shows, which Confirm reads.
    const std::optional<Path>& save_slot_parent_dir_abs_path() const {
        return m_state.shown_folder();
    }
    // The rows of the table on screen.
    std::optional<std::vector<SlotEntry>> slot_name_date_status_tuple_list() const;
    bool waits_for_confirm() const { return m_state.shown_folder_needs_remembering(); }
    // After the user cancelled the reads: rows whose values were not read are emptied.
    void reads_cancelled() { m_values.empty_rows_not_read(); }

private:
    void _show_remembered(const std::variant<Path, RememberedDirectory::NotLoaded>& loaded,
                          const std::function<void()>& look_for_slots);
    // Takes a folder whose table was read into use: shows it and its table, enters the slot
    // table, and remembers it.
    void _take_into_use(const Path& directory, const TableRead& read, bool remember_it);
    // Shows what a read of the table in that directory found, and starts reading its values.
    void _show_table(const Path& directory, const TableRead& read);
    // Whether a table read to take its folder into use may be: false, after saying why, when
    // the window has moved on since the read began, or the folder could not be listed; then
    // nothing changes.
    bool _may_take(const Path& directory, const TableRead& read, const WindowState::Stamp& stamp);
    void _queue_remember(const Path& directory);

    ViewInterface& m_view;
    Reporter& m_reporter;
    FileWork& m_file_work;
    WindowState& m_state;
    SlotValues m_values;
};
