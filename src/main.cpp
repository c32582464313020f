#include "main.h"

#include <algorithm>
#include <stdexcept>
#include <system_error>

#include "game_specific_constants.h"
#include "local_time.h"
#include "model/file_system.h"
#include "model/file_system_error.h"
#include "model/file_system_utilities.h"
#include "model/save_file_store.h"
#include "printable_text.h"
#include "value_error.h"

namespace {

// Each restore or refill as applied to a save, saying whether it changed anything. Every one
// raises values to at least a target, so applying it again to a newer save never conflicts.
struct RestoreOperation {
    const std::string& request_type_id;
    bool (*apply)(SaveData& save, std::int64_t quantity);
};

template <typename Pair> bool counts_changed(const Pair& counts) {
    return counts.first > 0;
}
template <typename Pair> bool values_changed(const Pair& values) {
    return values.first != values.second;
}

const RestoreOperation RESTORE_OPERATIONS[] = {
    {SWORD_DURABILITY,
     [](SaveData& save, std::int64_t) {
         return counts_changed(save.restore_durability_to_swords());
     }},
    {BOW_DURABILITY,
     [](SaveData& save, std::int64_t) {
         return counts_changed(save.restore_durability_to_bows());
     }},
    {SHIELD_DURABILITY,
     [](SaveData& save, std::int64_t) {
         return counts_changed(save.restore_durability_to_shields());
     }},
    {HEALTH_REFILL,
     [](SaveData& save, std::int64_t) { return values_changed(save.refill_health()); }},
    {ARROW_REFILL,
     [](SaveData& save, std::int64_t quantity) {
         return values_changed(save.set_arrows_if_greater_than_current(quantity));
     }},
    {RUPEE_REFILL,
     [](SaveData& save, std::int64_t quantity) {
         return values_changed(save.set_rupees_if_greater_than_current(quantity));
     }},
    {MATERIALS_REFILL,
     [](SaveData& save, std::int64_t quantity) {
         return counts_changed(save.set_materials_quantity_if_greater_than_current(quantity));
     }},
    {Z_DEVICE_REFILL,
     [](SaveData& save, std::int64_t quantity) {
         return counts_changed(save.set_z_device_quantity_if_greater_than_current(quantity));
     }},
};

const RestoreOperation* find_restore_operation(const std::string& request_type_id) {
    for (const RestoreOperation& operation : RESTORE_OPERATIONS) {
        if (operation.request_type_id == request_type_id) {
            return &operation;
        }
    }
    return nullptr;
}

std::string count_of_changes(std::size_t count) {
    return std::to_string(count) + (count == 1 ? " change" : " changes");
}

const std::string NO_SAVE_DATA_TEXT = "Error: no save data is loaded";
const std::string NO_DIRECTORY_TEXT = "---";

const std::string FIND_BY_HAND_TEXT =
    "Click \"Info about selecting the directory\" to learn where to find them, then "
    "\"Select new directory\"";
const std::string SEARCH_PORTABLE_FOLDER_QUESTION =
    "No save slots were found in the usual places.\n\nIf your emulator is a portable one "
    "(it keeps its data in a \"user\" folder beside the program), its folder can be searched "
    "too.\n\nChoose a folder to search?";

// The remembered-path file must hold text: valid UTF-8 without a NUL byte. Anything else is
// not a path this program wrote, and using it would name some unintended directory.
bool is_text(const std::vector<std::uint8_t>& bytes) {
    std::size_t i = 0;
    const std::size_t n = bytes.size();
    while (i < n) {
        const std::uint8_t lead = bytes[i];
        if (lead == 0) {
            return false;
        }
        if (lead < 0x80) {
            ++i;
            continue;
        }
        std::size_t length = 0;
        std::uint32_t code_point = 0;
        if ((lead & 0xE0) == 0xC0) {
            length = 2;
            code_point = lead & 0x1F;
        } else if ((lead & 0xF0) == 0xE0) {
            length = 3;
            code_point = lead & 0x0F;
        } else if ((lead & 0xF8) == 0xF0) {
            length = 4;
            code_point = lead & 0x07;
        } else {
            return false;
        }
        if (n - i < length) {
            return false;
        }
        for (std::size_t k = 1; k < length; ++k) {
            const std::uint8_t continuation = bytes[i + k];
            if ((continuation & 0xC0) != 0x80) {
                return false;
            }
            code_point = (code_point << 6) | (continuation & 0x3F);
        }
        const std::uint32_t smallest[] = {0, 0, 0x80, 0x800, 0x10000};
        if (code_point < smallest[length] || code_point > 0x10FFFF ||
            (code_point >= 0xD800 && code_point <= 0xDFFF)) {
            return false;
        }
        i += length;
    }
    return true;
}

// Absolute and normal on the text alone: links are not followed, "." and ".." are resolved
// lexically, and a trailing separator is dropped. An empty text is the working directory.
std::filesystem::path absolute_normal(const std::string& text) {
    std::filesystem::path path(text);
    if (!path.is_absolute()) {
        std::error_code code;
        const std::filesystem::path working_directory = std::filesystem::current_path(code);
        if (code) {
            throw FileSystemError("could not make absolute", path, code);
        }
        path = working_directory / path;
    }
    path = path.lexically_normal();
    if (!path.has_filename() && path != path.root_path()) {
        path = path.parent_path();
    }
    return path;
}

bool starts_with_slot_prefix(const std::string& name) {
    return name.rfind(SAVE_SLOT_PREFIX, 0) == 0;
}

} // namespace

Main::Main(const ViewFactory& make_view, bool verbose) : verbose(verbose) {
    gui = make_view(*this);
    _set_directory_of_save_slots_from_file();
    gui->start_main_loop();
}

Main::~Main() = default;

// ---------------------------------------------------------------------------------------------
// Request interface

void Main::on_confirm_and_continue_request() {
    if (!save_slot_parent_dir_abs_path) {
        return;
    }
    if (save_slot_parent_dir_waits_for_confirm) {
        save_slot_parent_dir_waits_for_confirm = false;
        _remember_directory_of_save_slots(*save_slot_parent_dir_abs_path);
    }
    _refresh_save_slot_table();
    gui->enter_slot_table_mode();
}

void Main::on_set_directory_of_save_slots_request(const std::string& path) {
    _set_directory_of_save_slots(path);
}

void Main::on_find_save_slots_request() {
    _find_save_slots();
}

void Main::on_open_individual_file_request(const std::string& save_file_abs_path) {
    _read_save_data_from_individual_file(save_file_abs_path);
}

void Main::on_refresh_save_slot_table_request() {
    _refresh_save_slot_table();
}

void Main::on_open_file_at_slot_index_request(std::int64_t slot_table_index) {
    _read_save_data_at_slot_index(slot_table_index);
}

void Main::on_item_restore_request(const std::string& request_type_id, std::int64_t int_value) {
    bool changed = false;
    if (request_type_id == SWORD_DURABILITY) {
        changed = _restore_durability_to_swords();
    } else if (request_type_id == BOW_DURABILITY) {
        changed = _restore_durability_to_bows();
    } else if (request_type_id == SHIELD_DURABILITY) {
        changed = _restore_durability_to_shields();
    } else if (request_type_id == HEALTH_REFILL) {
        changed = _refill_health();
    } else if (request_type_id == ARROW_REFILL) {
        changed = _refill_arrows(int_value);
    } else if (request_type_id == RUPEE_REFILL) {
        changed = _refill_rupees(int_value);
    } else if (request_type_id == MATERIALS_REFILL) {
        changed = _refill_materials(int_value);
    } else if (request_type_id == Z_DEVICE_REFILL) {
        changed = _refill_z_devices(int_value);
    } else {
        throw std::invalid_argument("the request_type_id is not valid");
    }
    if (changed) {
        applied_requests.push_back(AppliedRequest{request_type_id, int_value});
    }
}

void Main::on_write_save_data_to_file_request() {
    _write_changes();
}

void Main::on_discard_save_data_request() {
    _discard_save_data();
}

void Main::on_discard_save_data_and_reload_request() {
    _discard_save_data_and_reload();
}

// Nothing is asked without unwritten changes. Writing goes through the usual warning and
// closes only once the save is written.
bool Main::on_close_window_request() {
    if (!save_data || !save_data->is_data_modified()) {
        return true;
    }
    switch (gui->ask_about_unwritten_changes()) {
    case UnwrittenChangesAnswer::Write:
        _write_changes();
        return !save_data;
    case UnwrittenChangesAnswer::Discard:
        save_data.reset();
        current_data_from_slot = false;
        return true;
    case UnwrittenChangesAnswer::Stay:
        break;
    }
    return false;
}

// ---------------------------------------------------------------------------------------------
// Model listener: traces the tag search only when verbose.

void Main::on_save_data_message(const std::string& message) {
    if (!verbose) {
        return;
    }
    gui->display_message_from_process("\n" + message);
}

void Main::on_byte_data_pattern_location_found(std::uint32_t pattern_int,
                                               std::uint64_t location_int) {
    if (!verbose) {
        return;
    }
    gui->display_message_from_process("  byte pattern: " + format_hex(pattern_int));
    gui->display_message_from_process("  location: " + format_hex(location_int));
}

void Main::on_byte_data_pattern_value_found(std::uint32_t pattern_int, std::uint32_t value_int) {
    if (!verbose) {
        return;
    }
    gui->display_message_from_process("  byte pattern: " + format_hex(pattern_int));
    gui->display_message_from_process("  value: " + format_hex(value_int));
}

// ---------------------------------------------------------------------------------------------
// Formatting

std::string Main::format_quarter_value(std::uint32_t quarters) {
    static const char* const fractions[] = {".0", ".25", ".5", ".75"};
    return std::to_string(quarters / 4) + fractions[quarters % 4];
}

std::string Main::format_hex(std::uint64_t value) {
    static const char digits[] = "0123456789abcdef";
    std::string reversed;
    do {
        reversed.push_back(digits[value % 16]);
        value /= 16;
    } while (value != 0);
    return "0x" + std::string(reversed.rbegin(), reversed.rend());
}

// ---------------------------------------------------------------------------------------------
// Opening and closing

bool Main::is_save_data_null() {
    if (save_data) {
        return false;
    }
    gui->display_popup_info(NO_SAVE_DATA_TEXT);
    gui->display_message_from_process("\n" + NO_SAVE_DATA_TEXT);
    return true;
}

void Main::_read_save_data_from_individual_file(const std::string& path) {
    try {
        save_file_abs_path = absolute_normal(path);
    } catch (const FileSystemError& error) {
        _report_unreadable_save_file(path, error.reason());
        return;
    }
    _read_save_data();
}

void Main::_read_save_data() {
    const Path path = save_file_abs_path.value();
    SaveFileContents contents;
    try {
        contents = SaveFileStore::read_save_file(path);
    } catch (const FileSystemError& error) {
        if (error.code() == std::errc::no_such_file_or_directory) {
            _discard_save_data();
            gui->display_message_from_process("\nCould not open: " + printable(path.string()) +
                                              ", the file is missing");
            return;
        }
        _report_unreadable_save_file(path.string(), error.reason());
        return;
    } catch (const std::exception& error) {
        _report_unreadable_save_file(path.string(), error.what());
        return;
    }

    try {
        save_data = std::make_unique<SaveData>(std::move(contents.bytes), *this);
    } catch (const std::exception& error) {
        _report_unreadable_save_file(path.string(), error.what());
        return;
    }
    save_fingerprint = contents.fingerprint;
    applied_requests.clear();
    if (save_data->are_all_addresses_set()) {
        gui->display_message_from_process(
            "\nOpened save data from: " + printable(path.filename().string()) +
            " in directory: " + printable(path.parent_path().string()));
        _display_simple_save_data_stats();
        gui->enter_item_restore_mode();
        return;
    }
    gui->display_message_from_process("\nThe save file could not be opened");
    gui->display_message_from_process("It does not appear to be a valid save file for this game");
    gui->display_popup_info(
        "The save file could not be opened\nIt does not appear to be a valid save file for this "
        "game");
    save_data.reset();
    current_data_from_slot = false;
}

void Main::_report_unreadable_save_file(const std::string& path_text, const std::string& reason) {
    // Nothing was opened and the mode stays; the flag is cleared so that a later discard does
    // not return to a slot table for a save that never opened.
    save_data.reset();
    current_data_from_slot = false;
    gui->display_popup_info("Could not open: " + printable(path_text) +
                            "\nThe file could not be read: " + printable(reason));
    gui->display_message_from_process("\nCould not open: " + printable(path_text) +
                                      ", the file could not be read: " + printable(reason));
}

void Main::_reopen_changed_save(const SaveChangedError& changed) {
    const Path path = save_file_abs_path.value();
    const std::string where = current_data_from_slot ? "this slot" : "this save file";
    const std::string when =
        format_local_time(changed.modified_now().as_seconds(), "%Y/%m/%d %H:%M:%S");
    const std::string saved = "The game saved " + where + " at " + when + ", after it was opened";
    const auto keep_open_save = [&](const std::string& reason) {
        const std::string kept = "The save open here is kept with its changes; nothing was written";
        gui->display_popup_info(saved + "\n" + reason + "\n" + kept);
        gui->display_message_from_process("\n" + saved);
        gui->display_message_from_process(reason);
        gui->display_message_from_process(kept);
    };

    std::unique_ptr<SaveData> newer;
    SaveFingerprint newer_fingerprint;
    try {
        SaveFileContents contents = SaveFileStore::read_save_file(path);
        newer_fingerprint = contents.fingerprint;
        newer = std::make_unique<SaveData>(std::move(contents.bytes), *this);
    } catch (const FileSystemError& error) {
        keep_open_save("The newer save could not be read: " + error.reason());
        return;
    } catch (const std::exception& error) {
        keep_open_save(std::string("The newer save could not be read: ") + error.what());
        return;
    }
    if (!newer->are_all_addresses_set()) {
        keep_open_save("The newer file does not appear to be a valid save file for this game");
        return;
    }
    for (const AppliedRequest& request : applied_requests) {
        try {
            find_restore_operation(request.request_type_id)->apply(*newer, request.int_value);
        } catch (const ValueError&) {
            // Accepted once, so never refused now; nothing of it was changed if it were.
        }
    }
    save_data = std::move(newer);
    save_fingerprint = newer_fingerprint;
    const std::string applied = "The newer save was opened and the " +
                                count_of_changes(applied_requests.size()) +
                                " made here were applied to it again; nothing was written";
    const std::string next = "Write again to keep them";
    gui->display_popup_info(saved + "\n" + applied + "\n" + next);
    gui->display_message_from_process("\n" + saved);
    gui->display_message_from_process(applied);
    gui->display_message_from_process(next);
    _display_simple_save_data_stats();
}

void Main::_display_simple_save_data_stats() {
    gui->display_message_from_process("hearts: " +
                                      format_quarter_value(save_data->get_heart_value()));
    gui->display_message_from_process("max_hearts: " +
                                      format_quarter_value(save_data->get_max_heart_value()));
    gui->display_message_from_process("arrows: " + std::to_string(save_data->get_arrow_value()));
    gui->display_message_from_process("rupees: " + std::to_string(save_data->get_rupee_value()));
}

void Main::_discard_save_data() {
    if (current_data_from_slot) {
        _refresh_save_slot_table();
        gui->enter_slot_table_mode();
    } else {
        gui->enter_directory_select_mode();
    }
    save_data.reset();
    current_data_from_slot = false;
}

// ---------------------------------------------------------------------------------------------
// Save-slot directory and slot table

void Main::_set_directory_of_save_slots_from_file() {
    const std::string could_not_load = "\nDirectory of the save slots could not be loaded";
    try {
        FileSystem& file_system = FileSystem::current();
        const Path remembered(PERSIST_PATH_FILENAME);
        if (!file_system.is_regular_file(remembered)) {
            gui->display_directory_of_save_slots(NO_DIRECTORY_TEXT);
            gui->display_message_from_process(could_not_load);
            _search_save_slots_on_first_start();
            return;
        }
        const FileSystem::Bytes bytes = file_system.read_file(remembered);
        if (!is_text(bytes)) {
            throw std::runtime_error("the remembered directory is not text");
        }
        const Path directory = absolute_normal(std::string(bytes.begin(), bytes.end()));
        if (_is_valid_directory_of_save_slots(directory)) {
            save_slot_parent_dir_abs_path = directory;
            gui->display_directory_of_save_slots(printable(directory.string()));
            gui->display_message_from_process("\nDirectory of the save slots loaded");
            gui->enable_directory_confirm_button();
        } else {
            gui->display_directory_of_save_slots(NO_DIRECTORY_TEXT);
            gui->display_message_from_process(could_not_load);
        }
    } catch (const std::exception&) {
        gui->display_directory_of_save_slots(NO_DIRECTORY_TEXT);
        gui->display_message_from_process(
            "\nAn error occurred while trying to load the directory of the save slots");
    }
}

void Main::_set_directory_of_save_slots(const std::string& directory) {
    std::optional<Path> accepted;
    try {
        const Path chosen = absolute_normal(directory);
        if (_is_valid_directory_of_save_slots(chosen)) {
            accepted = chosen;
        } else if (_is_valid_directory_of_save_slots(chosen.parent_path())) {
            accepted = chosen.parent_path();
        }
    } catch (const FileSystemError& error) {
        _report_file_system_failure("The selected directory could not be checked for save slots",
                                    error);
        gui->display_message_from_process("\nThe directory of the save slots has NOT been changed");
        return;
    }
    if (!accepted) {
        gui->display_message_from_process("\nThe selected directory did not contain save slots");
        gui->display_message_from_process("\nThe directory of the save slots has NOT been changed");
        return;
    }
    _finish_set_directory_of_save_slots(*accepted);
}

void Main::_finish_set_directory_of_save_slots(const Path& save_slots_abs_path) {
    const bool directory_changed = save_slot_parent_dir_abs_path != save_slots_abs_path;
    save_slot_parent_dir_abs_path = save_slots_abs_path;
    save_slot_parent_dir_waits_for_confirm = false;
    _remember_directory_of_save_slots(save_slots_abs_path);
    gui->display_directory_of_save_slots(printable(save_slots_abs_path.string()));
    gui->display_message_from_process("\nThe directory of the save slots has been set");
    gui->enable_directory_confirm_button();
    if (!_refresh_save_slot_table() && directory_changed && slot_name_date_status_tuple_list) {
        // The rows are of the previous directory: opening one would open that name here.
        slot_name_date_status_tuple_list = std::vector<SlotEntry>{};
        gui->set_save_slot_table_data({});
        gui->display_message_from_process(
            "The slot table was emptied: it showed the previous directory's slots");
    }
    gui->enter_slot_table_mode();
}

void Main::_remember_directory_of_save_slots(const Path& save_slots_abs_path) {
    try {
        const std::string text = save_slots_abs_path.string();
        FileSystemUtilities::write_file_atomically(FileSystem::Bytes(text.begin(), text.end()),
                                                   absolute_normal(PERSIST_PATH_FILENAME));
    } catch (const FileSystemError& error) {
        // The directory is still good for this run; only the next start will not find it.
        _report_file_system_failure(
            "The directory of the save slots could not be remembered for the next start", error);
    }
}

bool Main::_is_valid_directory_of_save_slots(const Path& abs_path) {
    FileSystem& file_system = FileSystem::current();
    if (!file_system.is_directory(abs_path)) {
        return false;
    }
    for (const std::string& name : file_system.list_directory(abs_path)) {
        if (starts_with_slot_prefix(name) && file_system.is_directory(abs_path / name)) {
            return true;
        }
    }
    return false;
}

bool Main::_refresh_save_slot_table() {
    if (!save_slot_parent_dir_abs_path) {
        gui->display_message_from_process("\nSave slot table could not be refreshed");
        gui->display_message_from_process("Directory of the save slots is not set");
        return false;
    }
    // Built aside and kept only when complete, so the rows always match what the view shows.
    std::vector<SlotEntry> rows;
    try {
        FileSystem& file_system = FileSystem::current();
        const Path& directory = *save_slot_parent_dir_abs_path;
        for (const std::string& name : file_system.list_directory(directory)) {
            if (!starts_with_slot_prefix(name) || !file_system.is_directory(directory / name)) {
                continue;
            }
            auto [time, status] = _calculate_save_slot_date_and_status(name);
            rows.push_back(SlotEntry{name, time, status});
        }
    } catch (const FileSystemError& error) {
        _report_file_system_failure("Save slot table could not be refreshed", error);
        return false;
    } catch (const std::exception& error) {
        _report_failure("Save slot table could not be refreshed", error.what());
        return false;
    }
    std::stable_sort(rows.begin(), rows.end(), [](const SlotEntry& a, const SlotEntry& b) {
        return a.modification_time > b.modification_time;
    });
    slot_name_date_status_tuple_list = std::move(rows);
    // The view shows the names; the rows kept here open the slots by their real names.
    std::vector<SlotEntry> shown = *slot_name_date_status_tuple_list;
    for (SlotEntry& row : shown) {
        row.name = printable(row.name);
    }
    gui->set_save_slot_table_data(shown);
    gui->display_message_from_process("\nSave slot table refreshed");
    return true;
}

std::pair<double, SlotStatus>
Main::_calculate_save_slot_date_and_status(const std::string& dir_name) {
    const Path save_file = save_slot_parent_dir_abs_path.value() / dir_name / SAVE_FILE_NAME;
    FileSystem& file_system = FileSystem::current();
    if (!file_system.is_regular_file(save_file)) {
        return {0.0, SlotStatus::not_found};
    }
    const double time = file_system.modification_time(save_file).as_seconds();
    if (FileSystemUtilities::does_save_file_match_a_mod_file(save_file)) {
        return {time, SlotStatus::mod};
    }
    return {time, SlotStatus::orig};
}

void Main::_read_save_data_at_slot_index(std::int64_t save_slot_index) {
    if (!slot_name_date_status_tuple_list || slot_name_date_status_tuple_list->empty()) {
        gui->display_message_from_process(
            "\nThere is no save slot to open: the slot table is empty");
        return;
    }
    const auto& rows = *slot_name_date_status_tuple_list;
    if (save_slot_index < 0 || static_cast<std::uint64_t>(save_slot_index) >= rows.size()) {
        gui->display_message_from_process("\nThere is no save slot at position " +
                                          std::to_string(save_slot_index) + " of the slot table");
        return;
    }
    const SlotEntry& row = rows[static_cast<std::size_t>(save_slot_index)];
    save_file_abs_path = save_slot_parent_dir_abs_path.value() / row.name / SAVE_FILE_NAME;
    current_data_from_slot = true;
    _read_save_data();
}

// ---------------------------------------------------------------------------------------------
// Finding the save slots

void Main::_find_save_slots() {
    const std::vector<Path> places = SaveFolderSearch::usual_places();
    SaveFolderSearch::Result result = _search_save_slots(places);
    if (result.found.empty()) {
        gui->display_message_from_process("\nNo save slots were found. The search looked in:");
        for (const Path& place : places) {
            gui->display_message_from_process("  " + place.string());
        }
        gui->display_message_from_process(FIND_BY_HAND_TEXT);
        const std::string folder = gui->choose_folder_to_search(SEARCH_PORTABLE_FOLDER_QUESTION);
        if (folder.empty()) {
            return;
        }
        Path portable;
        try {
            portable = absolute_normal(folder);
        } catch (const FileSystemError& error) {
            _report_file_system_failure("The chosen folder could not be searched", error);
            return;
        }
        result = _search_save_slots({portable});
        if (result.found.empty()) {
            gui->display_message_from_process("\nNo save slots were found in: " +
                                              portable.string());
            gui->display_message_from_process(FIND_BY_HAND_TEXT);
            return;
        }
    }
    _offer_found_save_folders(result.found);
}

// Only fills the directory area: the newest folder found is shown, nothing is remembered until
// the user confirms, and nothing is said when nothing is found.
void Main::_search_save_slots_on_first_start() {
    const SaveFolderSearch::Result result = _search_save_slots(SaveFolderSearch::usual_places());
    if (result.found.empty()) {
        return;
    }
    _show_found_save_folder(result.found.front().directory);
    if (result.found.size() > 1) {
        gui->display_message_from_process(
            std::to_string(result.found.size()) +
            " directories with save slots were found; the one with the newest save is shown. "
            "Click \"Find save slots automatically\" to choose another");
    }
}

SaveFolderSearch::Result Main::_search_save_slots(const std::vector<Path>& places) {
    SaveFolderSearch::Result result = SaveFolderSearch::search(places, save_folder_search_limits);
    if (result.stop == SaveFolderSearch::Stop::EntryLimitReached) {
        gui->display_message_from_process("\nThe search stopped after looking at " +
                                          std::to_string(result.entries_visited) +
                                          " entries; folders further in were not searched");
    } else if (result.stop == SaveFolderSearch::Stop::TimeLimitReached) {
        gui->display_message_from_process(
            "\nThe search stopped at its time limit of " +
            std::to_string(save_folder_search_limits.max_time.count()) +
            " milliseconds; folders further in were not searched");
    }
    return result;
}

void Main::_offer_found_save_folders(const std::vector<SaveFolderSearch::Found>& found) {
    if (found.size() == 1) {
        _show_found_save_folder(found.front().directory);
        return;
    }
    std::vector<std::string> descriptions;
    for (const SaveFolderSearch::Found& folder : found) {
        const std::string newest =
            folder.newest_save_time == 0
                ? "no save yet"
                : "newest save " + format_local_time(folder.newest_save_time, "%Y/%m/%d %H:%M:%S");
        descriptions.push_back(folder.directory.string() + "\n    " + newest + ", " +
                               std::to_string(folder.slot_count) +
                               (folder.slot_count == 1 ? " slot" : " slots"));
    }
    const std::optional<std::size_t> chosen = gui->choose_found_save_folder(descriptions);
    if (!chosen || *chosen >= found.size()) {
        gui->display_message_from_process(
            "\nNo directory was chosen; the directory of the save slots has NOT been changed");
        return;
    }
    _show_found_save_folder(found[*chosen].directory);
}

void Main::_show_found_save_folder(const Path& directory) {
    save_slot_parent_dir_abs_path = directory;
    save_slot_parent_dir_waits_for_confirm = true;
    gui->display_directory_of_save_slots(printable(directory.string()));
    gui->display_message_from_process("\nSave slots found in: " + directory.string());
    gui->display_message_from_process("Click \"Confirm directory and continue\" to use them");
    gui->enable_directory_confirm_button();
}

// ---------------------------------------------------------------------------------------------
// Item restore

bool Main::_restore_durability_to_swords() {
    return _restore_durability(&SaveData::restore_durability_to_swords, "swords");
}

bool Main::_restore_durability_to_bows() {
    return _restore_durability(&SaveData::restore_durability_to_bows, "bows");
}

bool Main::_restore_durability_to_shields() {
    return _restore_durability(&SaveData::restore_durability_to_shields, "shields");
}

bool Main::_refill_health() {
    if (is_save_data_null()) {
        return false;
    }
    const auto [start, end] = save_data->refill_health();
    _send_simple_refill_message("hearts", start, end, true);
    return start != end;
}

bool Main::_refill_arrows(std::int64_t quantity) {
    return _refill_value(&SaveData::set_arrows_if_greater_than_current, quantity, "arrows");
}

bool Main::_refill_rupees(std::int64_t quantity) {
    return _refill_value(&SaveData::set_rupees_if_greater_than_current, quantity, "rupees");
}

bool Main::_refill_materials(std::int64_t quantity) {
    return _refill_list(&SaveData::set_materials_quantity_if_greater_than_current, quantity,
                        "materials");
}

bool Main::_refill_z_devices(std::int64_t quantity) {
    return _refill_list(&SaveData::set_z_device_quantity_if_greater_than_current, quantity,
                        "z-devices");
}

bool Main::_restore_durability(SaveData::Counts (SaveData::*restore)(),
                               const std::string& value_name) {
    if (is_save_data_null()) {
        return false;
    }
    const auto [changed, total] = (save_data.get()->*restore)();
    _send_list_refill_message("Restored durability of", changed, total, value_name,
                              SaveData::DEFAULT_DURABILITY_INT);
    return changed > 0;
}

// A quantity out of its range is refused by the save data, which then changes nothing.
bool Main::_refill_value(SaveData::Values (SaveData::*refill)(std::int64_t), std::int64_t quantity,
                         const std::string& value_name) {
    if (is_save_data_null()) {
        return false;
    }
    try {
        const auto [start, end] = (save_data.get()->*refill)(quantity);
        _send_simple_refill_message(value_name, start, end, false);
        return start != end;
    } catch (const ValueError& error) {
        _generate_value_error_message(error.what());
        return false;
    }
}

bool Main::_refill_list(SaveData::Counts (SaveData::*refill)(std::int64_t), std::int64_t quantity,
                        const std::string& value_name) {
    if (is_save_data_null()) {
        return false;
    }
    try {
        const auto [changed, total] = (save_data.get()->*refill)(quantity);
        _send_list_refill_message("Refilled", changed, total, value_name, quantity);
        return changed > 0;
    } catch (const ValueError& error) {
        _generate_value_error_message(error.what());
        return false;
    }
}

void Main::_send_list_refill_message(const std::string& action, std::uint32_t num_changed,
                                     std::uint32_t num_total, const std::string& value_name,
                                     std::int64_t target_value) {
    gui->display_message_from_process("\n" + action + " all " + value_name +
                                      " to at least: " + std::to_string(target_value));
    gui->display_message_from_process(std::to_string(num_changed) + " of " +
                                      std::to_string(num_total) + " items affected");
}

void Main::_send_simple_refill_message(const std::string& value_name, std::uint32_t start_value,
                                       std::uint32_t end_value, bool as_quarters) {
    // Compared as stored words; hearts are only shown as quarters.
    const auto shown = [as_quarters](std::uint32_t value) {
        return as_quarters ? format_quarter_value(value) : std::to_string(value);
    };
    if (end_value > start_value) {
        gui->display_message_from_process("\nRefilled " + value_name + " from: " +
                                          shown(start_value) + " to: " + shown(end_value));
    } else if (end_value == start_value) {
        gui->display_message_from_process("\nNo change in " + value_name +
                                          " value: " + shown(end_value));
    } else {
        gui->display_message_from_process("\nLowered " + value_name + " from: " +
                                          shown(start_value) + " to: " + shown(end_value));
    }
}

void Main::_generate_value_error_message(const std::string& message) {
    gui->display_popup_info("value error: " + message);
    gui->display_message_from_process("\nvalue error:");
    gui->display_message_from_process(message);
}

// ---------------------------------------------------------------------------------------------
// Writing and discarding

void Main::_write_changes() {
    if (is_save_data_null()) {
        return;
    }
    if (!save_data->is_data_modified()) {
        gui->display_message_from_process("\nThere are no changes to write");
        return;
    }
    if (!gui->display_write_to_file_warning()) {
        gui->display_message_from_process("\nWrite changes cancelled");
        return;
    }
    if (verbose) {
        _display_simple_save_data_stats();
    }

    const Path path = save_file_abs_path.value();
    SaveWrite written;
    try {
        written = SaveFileStore::write_save_file(
            save_data->get_bytearray(), path, save_fingerprint.value(),
            [this](const std::string& orig_name) {
                gui->display_message_from_process("\noriginal save file renamed to:\n  " +
                                                  orig_name);
            });
    } catch (const SaveChangedError& changed) {
        _reopen_changed_save(changed);
        return;
    } catch (const std::exception& error) {
        // A file-system step, or anything else that stopped the write before it finished.
        _report_write_failure("Writing the save failed", printable(error.what()),
                              "The save is still open with all its changes; nothing was lost. "
                              "You can try writing again.");
        return;
    }
    // The file on disk is now this write; a later write of the same save starts from it.
    save_fingerprint = written.fingerprint;
    applied_requests.clear();
    gui->display_message_from_process("\nmodified save data backed up as:\n  " + written.mod_name);
    gui->display_message_from_process("\nmodified save data written as:\n  " +
                                      printable(path.filename().string()));

    if (current_data_from_slot) {
        try {
            _delete_old_backup_files_from_save_slot(written);
        } catch (const std::exception& error) {
            _report_write_failure("Deleting old backups failed", printable(error.what()),
                                  "The save was written, and it is still open with all its "
                                  "changes.");
            return;
        }
        _refresh_save_slot_table();
        gui->enter_slot_table_mode();
    } else {
        gui->enter_directory_select_mode();
    }
    save_data.reset();
    current_data_from_slot = false;
}

void Main::_report_file_system_failure(const std::string& heading, const FileSystemError& error) {
    _report_failure(heading, error.what());
}

void Main::_report_failure(const std::string& heading, const std::string& failure) {
    gui->display_popup_info(heading + "\n" + printable(failure));
    gui->display_message_from_process("\n" + heading);
    gui->display_message_from_process(printable(failure));
}

void Main::_report_write_failure(const std::string& heading, const std::string& failure,
                                 const std::string& outcome) {
    gui->display_popup_info(heading + "\n" + failure + "\n" + outcome);
    gui->display_message_from_process("\n" + heading + ": " + failure);
    gui->display_message_from_process(outcome);
}

void Main::_discard_save_data_and_reload() {
    if (is_save_data_null()) {
        return;
    }
    if (!save_data->is_data_modified()) {
        gui->display_message_from_process("\nThere are no changes to discard");
        return;
    }
    save_data.reset();
    _read_save_data();
}

void Main::_delete_old_backup_files_from_save_slot(const SaveWrite& just_made) {
    for (const std::string& name :
         SaveFileStore::delete_old_backups(save_file_abs_path.value(), just_made)) {
        gui->display_message_from_process("\nauto-deleted: " + name);
    }
}
