#include "model/remembered_directory.h"

#include <cstdint>
#include <exception>
#include <optional>
#include <vector>

#include "model/absolute_path.h"
#include "model/atomic_write.h"
#include "model/file_system.h"
#include "model/file_system_error.h"
#include "model/path_text.h"
#include "model/remembered_file_place.h"
#include "model/save_slot_directory.h"
#include "shared/text_places.h"
#include "shared/translation.h"

namespace {

// Valid UTF-8 (no overlong forms, no surrogates, nothing above U+10FFFF) without a NUL byte.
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

} // namespace

namespace RememberedDirectory {

using Kind = NotLoaded::Kind;

namespace {

// A failure, with the system's code where it has one.
NotLoaded failed(Kind kind, const std::exception& error, const std::filesystem::path& directory) {
    const auto* file_error = dynamic_cast<const FileSystemError*>(&error);
    return NotLoaded{kind, error.what(), directory,
                     file_error != nullptr ? file_error->code() : std::error_code()};
}

// Why a remembered directory is not one of save slots, or nothing when it is. Throws
// FileSystemError when a look at it failed.
std::optional<NotLoaded> check_directory(const std::filesystem::path& directory) {
    FileSystem& file_system = FileSystem::current();
    if (!file_system.is_directory(directory)) {
        // is_directory() is false without an error only for a missing path or a link loop, or
        // for something that is there but not a directory: status() tells which.
        try {
            file_system.status(directory);
        } catch (const FileSystemError& error) {
            return NotLoaded{Kind::Missing, error.what(), directory, {}};
        }
        return NotLoaded{
            Kind::NotAFolder,
            fill(translate("RememberedDirectory", "the remembered path is not a directory: %1"),
                 {text_of_path(directory)}),
            directory,
            {}};
    }
    if (!SaveSlotDirectory::holds_save_slots(directory)) {
        return NotLoaded{Kind::NoSaveSlots,
                         fill(translate("RememberedDirectory",
                                        "the remembered directory holds no save slots: %1"),
                              {text_of_path(directory)}),
                         directory,
                         {}};
    }
    return std::nullopt;
}

} // namespace

std::variant<std::filesystem::path, NotLoaded> load() {
    std::filesystem::path directory;
    try {
        FileSystem& file_system = FileSystem::current();
        const std::filesystem::path file = RememberedFilePlace::file_in_use();
        if (!file_system.is_regular_file(file)) {
            return NotLoaded{Kind::NothingRemembered,
                             translate("RememberedDirectory", "no directory has been remembered"),
                             {},
                             {}};
        }
        const FileSystem::Bytes bytes = file_system.read_file(file);
        if (!is_text(bytes)) {
            return NotLoaded{Kind::Unreadable,
                             translate("RememberedDirectory",
                                       "the file that remembers it does not hold a path as text"),
                             {},
                             {}};
        }
        directory = absolute_normal(std::string(bytes.begin(), bytes.end()));
    } catch (const std::exception& error) {
        return failed(Kind::Unreadable, error, {});
    }
    try {
        if (std::optional<NotLoaded> not_loaded = check_directory(directory)) {
            return *not_loaded;
        }
        return directory;
    } catch (const std::exception& error) {
        return failed(Kind::FolderUnreadable, error, directory);
    }
}

void save(const std::filesystem::path& directory) {
    const std::string text = directory.string();
    const std::filesystem::path file = RememberedFilePlace::file_in_use();
    RememberedFilePlace::create_folders_of(file);
    AtomicWrite::write_file(FileSystem::Bytes(text.begin(), text.end()), file);
}

} // namespace RememberedDirectory
