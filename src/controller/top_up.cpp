#include "controller/top_up.h"

#include <algorithm>
#include <exception>
#include <utility>
#include <variant>

#include "controller/failure.h"
#include "controller/printable_text.h"
#include "controller/restore_operations.h"
#include "controller/slot_folder.h"
#include "controller/write_report.h"
#include "model/file_system_error.h"
#include "model/path_text.h"
#include "model/remembered_directory.h"
#include "model/save_data_listener.h"
#include "model/save_slot_layout.h"
#include "shared/local_time.h"
#include "shared/text_places.h"
#include "shared/translation.h"
#include "shared/value_error.h"

namespace TopUp {
namespace {

std::string shown(const Path& path) {
    return printable(text_of_path(path));
}

// The failure's text, then what to do about it.
void add_failure(Outcome& outcome, const std::string& heading, const Failure& failure) {
    outcome.status = Outcome::Status::failed;
    outcome.lines.push_back(heading);
    outcome.lines.push_back(printable(failure.text));
    if (failure.advice) {
        outcome.lines.push_back(*failure.advice);
    }
}

void add_refusal(Outcome& outcome, const std::string& line) {
    outcome.status = Outcome::Status::failed;
    outcome.lines.push_back(line);
}

// The folder of the save slots: the one given (or its parent, as the window takes a chosen one),
// or the remembered one; nothing after saying why there is none.
std::optional<Path> slot_folder(const Request& request, Outcome& outcome) {
    if (request.folder) {
        try {
            if (std::optional<Path> accepted = SlotFolder::accepted_directory(*request.folder)) {
                return accepted;
            }
        } catch (const FileSystemError& error) {
            add_failure(outcome,
                        translate("TopUp", "The folder could not be checked for save slots"),
                        Failure::of(error));
            return std::nullopt;
        }
        add_refusal(outcome, fill(translate("TopUp", "The folder %1 holds no save-slot folders."),
                                  {printable(*request.folder)}));
        return std::nullopt;
    }
    auto loaded = RememberedDirectory::load();
    if (const Path* directory = std::get_if<Path>(&loaded)) {
        return *directory;
    }
    for (const std::string& line :
         SlotFolder::why_not_loaded(std::get<RememberedDirectory::NotLoaded>(loaded))) {
        outcome.lines.push_back(line);
    }
    add_refusal(outcome, fill(translate("TopUp", "Give the folder of the save slots with %1, or "
                                                 "choose it once in the window."),
                              {"--folder"}));
    return std::nullopt;
}

// The slot's row in the table, newest first; nothing after saying why it cannot be used.
std::optional<SlotEntry> slot_row(const Path& folder, const std::string& slot, Outcome& outcome) {
    const SlotFolder::TableRead table = SlotFolder::read_table(folder);
    if (table.failure) {
        add_failure(outcome, translate("TopUp", "The save slots could not be read"),
                    *table.failure);
        return std::nullopt;
    }
    std::optional<SlotEntry> row;
    if (slot == Request::NEWEST) {
        if (table.rows.empty()) {
            add_refusal(outcome, fill(translate("TopUp", "The folder %1 holds no save slots."),
                                      {shown(folder)}));
            return std::nullopt;
        }
        row = table.rows.front();
    } else {
        const auto found =
            std::find_if(table.rows.begin(), table.rows.end(),
                         [&slot](const SlotEntry& entry) { return entry.name == slot; });
        if (found == table.rows.end()) {
            add_refusal(outcome, fill(translate("TopUp", "There is no save slot %1 in %2."),
                                      {printable(slot), shown(folder)}));
            return std::nullopt;
        }
        row = *found;
    }
    switch (row->status) {
    case SlotStatus::not_found:
        add_refusal(outcome, fill(translate("TopUp", "The slot %1 holds no save file."),
                                  {printable(row->name)}));
        return std::nullopt;
    case SlotStatus::unreadable:
        add_refusal(outcome, fill(translate("TopUp", "The slot %1 could not be read: %2"),
                                  {printable(row->name), printable(row->problem)}));
        return std::nullopt;
    case SlotStatus::orig:
    case SlotStatus::mod:
        break;
    }
    return row;
}

} // namespace

Read read(const Request& request, double now) {
    Read result;
    Outcome& outcome = result.outcome;
    const std::optional<Path> folder = slot_folder(request, outcome);
    if (!folder) {
        return result;
    }
    const std::optional<SlotEntry> row = slot_row(*folder, request.slot, outcome);
    if (!row) {
        return result;
    }
    auto prepared = std::make_unique<Prepared>();
    prepared->save_file = SaveSlotLayout::save_file_in_slot(*folder, row->name);
    prepared->slot_name = printable(row->name);
    OpenSave::ReadSave read =
        OpenSave::read_save(prepared->save_file, std::make_shared<SilentSaveDataListener>());
    // The window's own words for the same outcomes, so that both say them alike in every
    // language.
    switch (read.outcome) {
    case OpenSave::ReadSave::Outcome::missing:
        add_refusal(outcome, fill(translate("OpenSave", "Could not open: %1, the file is missing"),
                                  {shown(prepared->save_file)}));
        return result;
    case OpenSave::ReadSave::Outcome::unreadable:
        add_failure(outcome,
                    fill(translate("OpenSave", "Could not open: %1"), {shown(prepared->save_file)}),
                    read.failure);
        return result;
    case OpenSave::ReadSave::Outcome::not_a_save:
        add_refusal(outcome, translate("OpenSave", "The save file could not be opened"));
        outcome.lines.push_back(
            translate("OpenSave", "It does not appear to be a valid save file for this game"));
        return result;
    case OpenSave::ReadSave::Outcome::opened:
        break;
    }
    prepared->save = std::move(read.save);
    SaveData& save = *prepared->save.data;
    for (const Kind& kind : request.kinds) {
        const RestoreOperation* operation = find_restore_operation(kind.request_type_id);
        try {
            if (operation != nullptr) {
                operation->apply(save, kind.int_value);
            }
        } catch (const ValueError& error) {
            add_refusal(outcome, error.what());
            return result;
        }
    }
    if (row->status == SlotStatus::orig) {
        if (const std::optional<std::string> warning =
                recent_game_save_warning(now - prepared->save.fingerprint.modified.as_seconds())) {
            outcome.lines.push_back(*warning);
        }
    }
    if (!save.is_data_modified()) {
        outcome.lines.push_back(
            fill(translate("TopUp", "Nothing to change in %1: it holds these values already."),
                 {prepared->slot_name}));
        return result;
    }
    outcome.lines.push_back(
        changes_to_write(*prepared->save.as_read, save, prepared->save_file, true));
    if (!request.write) {
        outcome.lines.push_back(fill(translate("TopUp", "Nothing was written: run the command "
                                                        "again with %1 to write these changes."),
                                     {"--write"}));
        return result;
    }
    result.prepared = std::move(prepared);
    return result;
}

Outcome write(const Prepared& prepared, Outcome said) {
    const OpenSave::FileWrite file = OpenSave::write_file(
        prepared.save.data->get_bytearray(), prepared.save_file, prepared.save.fingerprint, true,
        [&said](const std::string& orig_name) {
            said.lines.push_back(original_kept_message(orig_name));
        });
    if (file.changed) {
        const std::string when =
            format_local_time(file.changed->modified_now().as_seconds(), "%Y/%m/%d %H:%M:%S");
        add_refusal(said, fill(translate("TopUp", "The game saved %1 at %2, after it was read; "
                                                  "nothing was written."),
                               {prepared.slot_name, when}));
        said.lines.push_back(
            translate("TopUp", "Close the game in the emulator, then run the command again."));
        return said;
    }
    if (file.failure) {
        add_failure(said, translate("TopUp", "Writing the save failed"), *file.failure);
        said.lines.push_back(
            translate("TopUp", "Nothing was lost; you can run the command again."));
        return said;
    }
    for (const std::string& line :
         written_messages(*file.written, prepared.save_file, true, file.deleted_backups)) {
        said.lines.push_back(line);
    }
    if (file.pruning_failure) {
        add_failure(said, translate("TopUp", "Deleting old backups failed"), *file.pruning_failure);
        said.lines.push_back(translate("TopUp", "The save was written."));
    }
    return said;
}

Outcome run(const Request& request, double now) {
    Read result = read(request, now);
    if (!result.prepared) {
        return std::move(result.outcome);
    }
    return write(*result.prepared, std::move(result.outcome));
}

} // namespace TopUp
