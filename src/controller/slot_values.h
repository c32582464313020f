#pragma once

#include <cstddef>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "contract/view_interface.h"
#include "model/save_backups.h"
#include "shared/slot_entry.h"

class FileWork;
class Reporter;

// The values of the saves in the slot table (hearts, arrows, rupees), read behind the window once
// the table is shown, so that a player sees what each slot holds before opening one. The read is
// one of FileWork's slot-values lane: the next table's read abandons it, so that values never fill
// the rows of a table they were not read for. A save that cannot be read says so in its row and
// why in the message panel.
class SlotValues {
public:
    using Path = std::filesystem::path;

    // What the read of one slot's save found: its values, or why there are none.
    struct Read {
        std::optional<SaveBackups::Values> values;
        std::string problem;
    };
    // Reads a save through the store's read, which reads again when the game writes meanwhile.
    // Never throws: every failure becomes the problem.
    static Read read(const Path& save_file_abs_path);
    // What the row shows of a read: hearts as "current / max", arrows and rupees, or that the save
    // cannot be read.
    static SlotRowValues shown(const Read& read);

    SlotValues(ViewInterface& view, Reporter& reporter, FileWork& file_work);

    // Starts reading the saves of the rows just shown (the table's rows, with their real names),
    // abandoning the read of an older table; each row is filled as its save has been read. Rows
    // without a save file are not read, and no rows at all only abandon the older read.
    void start_reading(const Path& directory, const std::vector<SlotEntry>& rows);
    // When the read no longer runs (the user cancelled it), the rows it had not filled are
    // emptied: they would say "reading..." for ever.
    void empty_rows_not_read();

private:
    void _fill(std::size_t index, const std::string& slot_name, const Read& read);

    ViewInterface& m_view;
    Reporter& m_reporter;
    FileWork& m_file_work;
    // The rows of the table shown that still wait for their values.
    std::vector<bool> m_waiting;
};
