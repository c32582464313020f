#include "model/save_backups.h"

#include <algorithm>
#include <exception>

#include "model/backup_files.h"
#include "model/backup_names.h"
#include "model/file_system.h"
#include "model/file_system_error.h"
#include "model/path_text.h"
#include "model/save_data.h"
#include "model/save_data_listener.h"
#include "shared/text_places.h"
#include "shared/translation.h"

std::optional<SaveBackups::Values> SaveBackups::values_of(const Bytes& bytes,
                                                          std::string* problem) {
    SilentSaveDataListener silent;
    try {
        const SaveData save(bytes, silent);
        if (save.are_all_addresses_set()) {
            return Values{.heart_quarters = save.get_heart_value(),
                          .arrows = save.get_arrow_value(),
                          .rupees = save.get_rupee_value(),
                          .max_heart_quarters = save.get_max_heart_value()};
        }
    } catch (const std::exception&) {
        // Bytes the model refuses outright are no save either.
    }
    if (problem != nullptr) {
        *problem = translate("SaveBackups", "it is not a save of this game");
    }
    return std::nullopt;
}

bool SaveBackups::any_beside(const Path& save_file_abs_path) {
    const Path save_file = FileSystemUtilities::resolve_save_file(save_file_abs_path);
    const std::string stem = text_of_path(save_file.stem());
    const std::vector<std::string> names =
        FileSystem::current().list_directory(save_file.parent_path());
    return std::any_of(names.begin(), names.end(), [&stem](const std::string& name) {
        return BackupNames::parse(name, stem).has_value();
    });
}

std::vector<SaveBackups::Backup> SaveBackups::list(const Path& save_file_abs_path) {
    FileSystem& file_system = FileSystem::current();
    std::vector<Backup> backups = list_unread(save_file_abs_path);
    for (Backup& backup : backups) {
        read(file_system, backup);
    }
    return backups;
}

void SaveBackups::read(FileSystem& file_system, Backup& backup) {
    try {
        if (!file_system.is_regular_file(backup.path)) {
            backup.problem = translate("SaveBackups", "it is not a file");
        } else {
            backup.values = values_of(file_system.read_file(backup.path), &backup.problem);
        }
    } catch (const FileSystemError& error) {
        backup.problem =
            fill(translate("SaveBackups", "it could not be read: %1"), {error.reason()});
    }
}

std::vector<SaveBackups::Backup> SaveBackups::list_unread(const Path& save_file_abs_path) {
    FileSystem& file_system = FileSystem::current();
    // A slot whose save is gone still has its backups: that is when they are needed most.
    const Path save_file = FileSystemUtilities::resolve_save_file(save_file_abs_path);
    const Path directory = save_file.parent_path();
    const std::string stem = text_of_path(save_file.stem());
    struct Listed {
        Backup backup;
        BackupNames::Parsed parsed;
    };
    std::vector<Listed> listed;
    for (const std::string& name : file_system.list_directory(directory)) {
        const std::optional<BackupNames::Parsed> parsed = BackupNames::parse(name, stem);
        if (!parsed) {
            continue;
        }
        Backup backup;
        backup.name = name;
        backup.path = directory / path_of_text(name);
        backup.kind = parsed->kind == BackupNames::Kind::original ? Kind::GameOriginal
                                                                  : Kind::WrittenByThisApp;
        const std::string& stamp = parsed->stamp; // YYYYmmdd.HHMMSS
        backup.date_and_time = stamp.substr(0, 4) + "/" + stamp.substr(4, 2) + "/" +
                               stamp.substr(6, 2) + " " + stamp.substr(9, 2) + ":" +
                               stamp.substr(11, 2) + ":" + stamp.substr(13, 2);
        listed.push_back(Listed{std::move(backup), *parsed});
    }
    std::sort(listed.begin(), listed.end(), [](const Listed& a, const Listed& b) {
        if (a.parsed.stamp != b.parsed.stamp || a.parsed.number != b.parsed.number) {
            return BackupNames::is_older(b.parsed, a.parsed);
        }
        return a.backup.kind == Kind::WrittenByThisApp && b.backup.kind == Kind::GameOriginal;
    });
    std::vector<Backup> backups;
    for (Listed& each : listed) {
        backups.push_back(std::move(each.backup));
    }
    return backups;
}
