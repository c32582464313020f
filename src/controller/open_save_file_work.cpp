/*
 * Turns a save file into a LoadedSave and writes bytes back, using only its arguments and no
 * window state. read_save and write_file put standard exceptions into their results, while
 * load_save lets them through to its caller.
 */
#include <exception>

#include "controller/open_save.h"
#include "model/save_data_listener.h"

// The file work of the open save, which the window's jobs and the command line share: reading a
// save file and writing one.

OpenSave::LoadedSave OpenSave::load_save(SaveFileContents contents,
                                         std::shared_ptr<SaveDataListener> listener) {
    LoadedSave save;
    // Copied before the bytes are moved into SaveData below; it is what the changes are later
    // compared with.
    save.as_read = unchanged_copy(contents.bytes);
    // Stored first because SaveData is given a reference to this listener, which must not be null.
    save.listener = std::move(listener);
    save.data = std::make_unique<SaveData>(std::move(contents.bytes), *save.listener);
    save.fingerprint = contents.fingerprint;
    return save;
}

OpenSave::ReadSave OpenSave::read_save(const Path& path,
                                       std::shared_ptr<SaveDataListener> listener) {
    // The outcome starts as unreadable, so the early returns for exceptions set only the failure.
    ReadSave read;
    std::optional<SaveFileContents> contents;
    try {
        contents = SaveFileStore::read_save_file_if_present(path);
    } catch (const std::exception& error) {
        read.failure = Failure::reason_of(error);
        return read;
    }
    if (!contents) {
        read.outcome = ReadSave::Outcome::missing;
        return read;
    }
    try {
        read.save = load_save(std::move(*contents), std::move(listener));
    } catch (const std::exception& error) {
        read.failure = Failure::of(error);
        return read;
    }
    // A file that is not a save still leaves read.save filled, so callers test the outcome, not
    // the data.
    read.outcome = read.save.data->are_all_addresses_set() ? ReadSave::Outcome::opened
                                                           : ReadSave::Outcome::not_a_save;
    return read;
}

OpenSave::FileWrite OpenSave::write_file(const std::vector<std::uint8_t>& bytes, const Path& path,
                                         const SaveFingerprint& fingerprint, bool from_slot,
                                         const SaveFileStore::OriginalKept& original_kept) {
    FileWrite result;
    try {
        result.written = SaveFileStore::write_save_file(bytes, path, fingerprint, original_kept);
    } catch (const SaveChangedError& changed) {
        result.changed = changed;
    } catch (const std::exception& error) {
        // A file-system step, or anything else that stopped the write before it finished.
        result.failure = Failure::of(error);
    }
    // Old backups are deleted only after a finished write. If that fails, written stays set beside
    // pruning_failure, and the caller can report both.
    if (result.written && from_slot) {
        try {
            result.deleted_backups = SaveFileStore::delete_old_backups(path, *result.written);
        } catch (const std::exception& error) {
            result.pruning_failure = Failure::of(error);
        }
    }
    return result;
}
