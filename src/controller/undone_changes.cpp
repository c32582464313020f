#include "controller/undone_changes.h"

#include <algorithm>
#include <exception>
#include <iterator>
#include <memory>

#include "controller/value_format.h"
#include "model/file_system_error.h"
#include "model/save_backups.h"
#include "model/save_data.h"
#include "model/save_data_listener.h"
#include "shared/game_specific_constants.h"
#include "shared/local_time.h"
#include "shared/restore_kind_list.h"

namespace {

using Words = std::vector<std::uint32_t>;

// How each value is read, named and shown, and which restore or refill raises it. A list's
// refill is a raise of every item to one quantity; a restore needs none.
struct ValueRow {
    const std::string& request_id;
    const char* name;
    bool is_list;
    bool takes_quantity;
    bool as_quarters;
    Words (*read)(const SaveData&);
    const char* operation; // what the restore or refill does; a quantity follows a refill's
};

constexpr ValueRow VALUE_ROWS[] = {
    {SWORD_DURABILITY, "sword durability", true, false, false,
     [](const SaveData& save) { return save.get_sword_durability_values(); },
     "restore the durability of all swords"},
    {BOW_DURABILITY, "bow durability", true, false, false,
     [](const SaveData& save) { return save.get_bow_durability_values(); },
     "restore the durability of all bows"},
    {SHIELD_DURABILITY, "shield durability", true, false, false,
     [](const SaveData& save) { return save.get_shield_durability_values(); },
     "restore the durability of all shields"},
    {HEALTH_REFILL, "hearts", false, false, true,
     [](const SaveData& save) { return Words{save.get_heart_value()}; },
     "refill hearts to the maximum"},
    {ARROW_REFILL, "arrows", false, true, false,
     [](const SaveData& save) { return Words{save.get_arrow_value()}; }, "raise arrows to"},
    {RUPEE_REFILL, "rupees", false, true, false,
     [](const SaveData& save) { return Words{save.get_rupee_value()}; }, "raise rupees to"},
    {MATERIALS_REFILL, "materials", true, true, false,
     [](const SaveData& save) { return save.get_materials_quantities(); },
     "raise all materials to"},
    {Z_DEVICE_REFILL, "zonai devices", true, true, false,
     [](const SaveData& save) { return save.get_z_device_quantities(); },
     "raise all zonai devices to"},
};
static_assert(follows_restore_kind_list(VALUE_ROWS),
              "one value for each restore kind, in the order of the restore kinds");

// A refill that takes a quantity is described with it; a restore with none.
constexpr bool quantities_follow_restore_kind_list() {
    for (std::size_t i = 0; i < std::size(VALUE_ROWS); ++i) {
        if (VALUE_ROWS[i].takes_quantity != RESTORE_KIND_LIST[i].takes_quantity()) {
            return false;
        }
    }
    return true;
}
static_assert(quantities_follow_restore_kind_list(),
              "a value takes a quantity exactly when its restore kind does");

// Positions of the items the write raised. Lists are compared item by item as far as both go.
std::vector<std::size_t> raised_positions(const Words& before, const Words& written) {
    std::vector<std::size_t> raised;
    for (std::size_t i = 0; i < std::min(before.size(), written.size()); ++i) {
        if (written[i] > before[i]) {
            raised.push_back(i);
        }
    }
    return raised;
}

std::string shown(const ValueRow& row, std::uint32_t value) {
    return row.as_quarters ? format_quarter_value(value) : std::to_string(value);
}

// "sword durability 255 written, 40 now"; for several items the range of what is there now.
std::string undone_text(const ValueRow& row, std::uint32_t written_most, std::uint32_t now_least,
                        std::uint32_t now_most, std::size_t items) {
    std::string now = shown(row, now_least);
    if (now_most != now_least) {
        now += " to " + shown(row, now_most);
    }
    std::string text =
        std::string(row.name) + " " + shown(row, written_most) + " written, " + now + " now";
    if (row.is_list && items > 1) {
        text += " (" + std::to_string(items) + " items)";
    }
    return text;
}

class Silent : public SaveDataListener {
public:
    void on_save_data_message(const std::string&) override {}
    void on_byte_data_pattern_location_found(std::uint32_t, std::uint64_t) override {}
    void on_byte_data_pattern_value_found(std::uint32_t, std::uint32_t) override {}
};

// The save in these bytes, or nothing when they are no save of the game.
std::unique_ptr<SaveData> save_of(std::vector<std::uint8_t> bytes, SaveDataListener& silent) {
    try {
        auto save = std::make_unique<SaveData>(std::move(bytes), silent);
        if (save->are_all_addresses_set()) {
            return save;
        }
    } catch (const std::exception&) {
        // Bytes the model refuses outright are no save either.
    }
    return nullptr;
}

} // namespace

std::vector<WrittenOperation> operations_of_write(const SaveData& before, const SaveData& written) {
    std::vector<WrittenOperation> operations;
    for (const ValueRow& row : VALUE_ROWS) {
        const Words written_words = row.read(written);
        const std::vector<std::size_t> raised = raised_positions(row.read(before), written_words);
        if (raised.empty()) {
            continue;
        }
        std::int64_t quantity = 0;
        if (row.takes_quantity) {
            // One refill raises every item below its quantity to it, so every raised item holds
            // that quantity; of several refills of one kind, the highest.
            for (const std::size_t i : raised) {
                quantity = std::max<std::int64_t>(quantity, written_words[i]);
            }
        }
        operations.push_back(WrittenOperation{row.request_id, quantity});
    }
    return operations;
}

std::string describe_operation(const WrittenOperation& operation) {
    for (const ValueRow& row : VALUE_ROWS) {
        if (row.request_id == operation.request_type_id) {
            return row.takes_quantity
                       ? std::string(row.operation) + " " + std::to_string(operation.quantity)
                       : std::string(row.operation);
        }
    }
    return operation.request_type_id;
}

std::vector<std::string> undone_values(const SaveData& before, const SaveData& written,
                                       const SaveData& now) {
    std::vector<std::string> texts;
    for (const ValueRow& row : VALUE_ROWS) {
        const Words before_words = row.read(before);
        const Words written_words = row.read(written);
        const Words now_words = row.read(now);
        std::size_t items = 0;
        std::uint32_t written_most = 0;
        std::uint32_t now_least = 0;
        std::uint32_t now_most = 0;
        for (const std::size_t i : raised_positions(before_words, written_words)) {
            if (i >= now_words.size() || now_words[i] > before_words[i]) {
                continue;
            }
            now_least = items == 0 ? now_words[i] : std::min(now_least, now_words[i]);
            now_most = std::max(now_most, now_words[i]);
            written_most = std::max(written_most, written_words[i]);
            ++items;
        }
        if (items > 0) {
            texts.push_back(undone_text(row, written_most, now_least, now_most, items));
        }
    }
    return texts;
}

SaveWriteHistory::Finding SaveWriteHistory::examine(const Path& save_file_abs_path,
                                                    const Bytes& save_bytes,
                                                    FileSystem::FileTime save_modified) {
    const std::vector<SaveBackups::Backup> backups = SaveBackups::list_unread(save_file_abs_path);
    const auto newest_mod =
        std::find_if(backups.begin(), backups.end(), [](const SaveBackups::Backup& backup) {
            return backup.kind == SaveBackups::Kind::WrittenByThisApp;
        });
    Finding finding;
    if (newest_mod == backups.end()) {
        return finding;
    }
    FileSystem& file_system = FileSystem::current();
    Bytes written_bytes = file_system.read_file(newest_mod->path);
    if (written_bytes == save_bytes) {
        finding.written_by_this_tool = true;
        return finding;
    }
    // A save older than the write is none the game made over it (a write cut short after its
    // copy, or a file put back by hand); the stamps have the same fixed-width form.
    const std::string saved_at = format_local_time(save_modified.as_seconds(), "%Y/%m/%d %H:%M:%S");
    const auto replaced = newest_mod + 1;
    if (saved_at < newest_mod->date_and_time || replaced == backups.end()) {
        return finding;
    }
    Silent silent;
    const std::unique_ptr<SaveData> written = save_of(std::move(written_bytes), silent);
    const std::unique_ptr<SaveData> before = save_of(file_system.read_file(replaced->path), silent);
    const std::unique_ptr<SaveData> now = save_of(save_bytes, silent);
    if (!written || !before || !now) {
        return finding;
    }
    std::vector<std::string> undone = undone_values(*before, *written, *now);
    if (!undone.empty()) {
        finding.undone = UndoneWrite{newest_mod->name, newest_mod->date_and_time,
                                     operations_of_write(*before, *written), std::move(undone)};
    }
    return finding;
}
