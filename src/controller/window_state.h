#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "controller/loaded_save.h"
#include "shared/slot_entry.h"

class ViewInterface;

// What the window shows and what its requests act on, as one value with one owner (Main), handed
// to every use case. It holds:
// - the mode (directory selection, the slot table, the open save's restores);
// - the folder in the directory area: the one in use, or one that the search found or the
//   remembered file named, which waits for "Confirm directory and continue";
// - the slot table on screen, with the folder its rows were read from: opening a row, its
//   backups and a restore join the row's name with that folder, never with a later one;
// - the open save.
// Every change of the mode and of the directory area goes through here, so that the view and
// this value never differ.
//
// Jobs end in any order, so each one takes a Stamp when it starts and applies its result only if
// the parts of the state it depends on are still as they were:
// - the remembered folder's check at start: the folder, the open save and the mode, and nothing
//   shown in the directory area yet;
// - a search: the folder, and that the directory area is on screen; otherwise its find is only
//   noted;
// - a confirmed or chosen folder's table: the folder, the open save and the mode; it then takes
//   the folder into use, shows its table and enters the slot table (a table that could not be
//   read changes nothing);
// - a refresh of the table: the folder of the rows; it changes the rows only;
// - an open or a reopen: the folder, the open save and the mode, and no unwritten changes in the
//   save open here; otherwise it is only noted;
// - a setting (the remembered folder, the language): written in the order asked, whatever
//   happens meanwhile (FileWork's settings queue);
// - a write or a restore: its outcome is always reported and its bookkeeping always applied (the
//   fingerprint and the backups, to the save it wrote while that is still open); only leaving
//   the save and changing the mode follow the open save and the mode;
// - the answer to a question: the parts the question was about, taken before it was asked; an
//   answer that no longer applies is dropped, and the message panel says so.
// A result never changes the mode or replaces the open save otherwise.
class WindowState {
public:
    using Path = std::filesystem::path;

    enum class Mode { directory_select, slot_table, item_restore };

    // A slot table as read from its folder.
    struct Table {
        Path folder;
        std::vector<SlotEntry> rows; // newest first, with the slots' real names
    };

    // The open save, and where it came from.
    struct Open {
        LoadedSave loaded;
        Path path;
        bool from_slot = false;
        // The file as it was read (or last written); a write checks it first.
        SaveFingerprint fingerprint;
        // The restores and refills that changed it, in order, for a reopen.
        std::vector<AppliedRequest> applied;
        bool has_unwritten_changes() const;
    };

    // What a job was started for: the generation of each part of the state.
    struct Stamp {
        std::uint64_t folder = 0; // another folder's table taken into use
        std::uint64_t save = 0;   // a save opened, replaced or closed, or a write started
        std::uint64_t mode = 0;   // any change of mode
    };

    explicit WindowState(ViewInterface& view) : m_view(view) {}
    WindowState(const WindowState&) = delete;
    WindowState& operator=(const WindowState&) = delete;

    Stamp stamp() const { return m_stamp; }
    bool folder_unchanged(const Stamp& since) const { return since.folder == m_stamp.folder; }
    bool save_unchanged(const Stamp& since) const { return since.save == m_stamp.save; }
    bool mode_unchanged(const Stamp& since) const { return since.mode == m_stamp.mode; }
    // Folder, save and mode all as they were.
    bool unchanged(const Stamp& since) const {
        return folder_unchanged(since) && save_unchanged(since) && mode_unchanged(since);
    }

    Mode mode() const { return m_mode; }
    // Shows the mode's panel; the slot table's with its folder in the directory area.
    void enter(Mode mode);

    // The folder the directory area shows, which Confirm reads; nothing before one is known.
    const std::optional<Path>& shown_folder() const { return m_shown_folder; }
    // Whether Confirm must remember it: it was found, not remembered.
    bool shown_folder_needs_remembering() const { return m_shown_folder_needs_remembering; }
    // Shows a folder in the directory area.
    void show_folder(const Path& folder, bool needs_remembering);
    // The folder shown is in use now: Confirm need not remember it.
    void shown_folder_remembered() { m_shown_folder_needs_remembering = false; }
    // Shows "---": no folder is known.
    void show_no_folder();

    const std::optional<Table>& table() const { return m_table; }
    // Shows the rows of a folder's table; a table of another folder takes that folder into use.
    void show_table(Table table);

    const std::optional<Open>& open() const { return m_open; }
    std::optional<Open>& open() { return m_open; }
    // Opens, replaces or closes (nothing) the open save.
    void set_open(std::optional<Open> open);
    // A write of the open save or a restore starts: what was started before it for the open save
    // no longer applies.
    void write_started() { ++m_stamp.save; }

private:
    ViewInterface& m_view;
    Stamp m_stamp;
    Mode m_mode = Mode::directory_select;
    std::optional<Path> m_shown_folder;
    bool m_shown_folder_needs_remembering = false;
    std::optional<Table> m_table;
    std::optional<Open> m_open;
};
