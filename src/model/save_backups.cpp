#include "model/save_backups.h"

#include <algorithm>
#include <exception>
#include <regex>

#include "model/file_system.h"
#include "model/file_system_error.h"
#include "model/path_text.h"
#include "model/save_data.h"
#include "model/save_data_listener.h"

namespace {

const std::regex
    BACKUP_NAME(R"(progress\.(\d{4})(\d{2})(\d{2})\.(\d{2})(\d{2})(\d{2})\.(orig|mod))");
const std::string NOT_A_SAVE = "it is not a save of this game";

// The values are read without a trace of the tag search.
class Silent : public SaveDataListener {
public:
    void on_save_data_message(const std::string&) override {}
    void on_byte_data_pattern_location_found(std::uint32_t, std::uint64_t) override {}
    void on_byte_data_pattern_value_found(std::uint32_t, std::uint32_t) override {}
};

} // namespace

std::optional<SaveBackups::Values> SaveBackups::values_of(const Bytes& bytes,
                                                          std::string* problem) {
    Silent silent;
    try {
        const SaveData save(bytes, silent);
        if (save.are_all_addresses_set()) {
            return Values{save.get_heart_value(), save.get_arrow_value(), save.get_rupee_value()};
        }
    } catch (const std::exception&) {
        // Bytes the model refuses outright are no save either.
    }
    if (problem != nullptr) {
        *problem = NOT_A_SAVE;
    }
    return std::nullopt;
}

std::vector<SaveBackups::Backup> SaveBackups::list(const Path& save_file_abs_path) {
    FileSystem& file_system = FileSystem::current();
    std::vector<Backup> backups = list_unread(save_file_abs_path);
    for (Backup& backup : backups) {
        try {
            if (!file_system.is_regular_file(backup.path)) {
                backup.problem = "it is not a file";
            } else {
                backup.values = values_of(file_system.read_file(backup.path), &backup.problem);
            }
        } catch (const FileSystemError& error) {
            backup.problem = "it could not be read: " + error.reason();
        }
    }
    return backups;
}

std::vector<SaveBackups::Backup> SaveBackups::list_unread(const Path& save_file_abs_path) {
    FileSystem& file_system = FileSystem::current();
    const Path directory = file_system.resolve_links(save_file_abs_path).parent_path();
    std::vector<Backup> backups;
    for (const std::string& name : file_system.list_directory(directory)) {
        std::smatch parts;
        if (!std::regex_match(name, parts, BACKUP_NAME)) {
            continue;
        }
        Backup backup;
        backup.name = name;
        backup.path = directory / path_of_text(name);
        backup.kind = parts[7] == "orig" ? Kind::GameOriginal : Kind::WrittenByThisApp;
        backup.date_and_time = parts[1].str() + "/" + parts[2].str() + "/" + parts[3].str() + " " +
                               parts[4].str() + ":" + parts[5].str() + ":" + parts[6].str();
        backups.push_back(std::move(backup));
    }
    std::sort(backups.begin(), backups.end(), [](const Backup& a, const Backup& b) {
        if (a.date_and_time != b.date_and_time) {
            return a.date_and_time > b.date_and_time;
        }
        return a.kind == Kind::WrittenByThisApp && b.kind == Kind::GameOriginal;
    });
    return backups;
}
