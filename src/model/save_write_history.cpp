#include "model/save_write_history.h"

#include <algorithm>
#include <exception>
#include <memory>

#include "model/save_backups.h"
#include "model/save_data.h"
#include "model/save_data_listener.h"
#include "shared/local_time.h"

namespace {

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
    SilentSaveDataListener silent;
    const std::unique_ptr<SaveData> written = save_of(std::move(written_bytes), silent);
    const std::unique_ptr<SaveData> before = save_of(file_system.read_file(replaced->path), silent);
    const std::unique_ptr<SaveData> now = save_of(save_bytes, silent);
    if (!written || !before || !now) {
        return finding;
    }
    std::vector<UndoneValue> undone = undone_values(*before, *written, *now);
    if (!undone.empty()) {
        finding.undone = UndoneWrite{newest_mod->name, newest_mod->date_and_time,
                                     operations_of_write(*before, *written), std::move(undone)};
    }
    return finding;
}
