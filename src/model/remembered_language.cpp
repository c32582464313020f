#include "model/remembered_language.h"

#include <algorithm>
#include <exception>

#include "model/atomic_write.h"
#include "model/file_system.h"
#include "model/remembered_file_place.h"
#include "shared/game_specific_constants.h"

namespace RememberedLanguage {

namespace {

constexpr std::size_t LONGEST_NAME = 16;

std::filesystem::path language_file() {
    return RememberedFilePlace::file_in_use().parent_path() / PERSIST_LANGUAGE_FILENAME;
}

bool is_language_name(const std::string& text) {
    return !text.empty() && text.size() <= LONGEST_NAME &&
           std::all_of(text.begin(), text.end(), [](char c) {
               return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || c == '_';
           });
}

} // namespace

std::string load() {
    try {
        FileSystem& file_system = FileSystem::current();
        const std::filesystem::path file = language_file();
        if (!file_system.is_regular_file(file)) {
            return {};
        }
        const FileSystem::Bytes bytes = file_system.read_file(file);
        const std::string text(bytes.begin(), bytes.end());
        return is_language_name(text) ? text : std::string();
    } catch (const std::exception&) {
        return {};
    }
}

void save(const std::string& language) {
    const std::filesystem::path file = language_file();
    RememberedFilePlace::create_folders_of(file);
    AtomicWrite::write_file(FileSystem::Bytes(language.begin(), language.end()), file);
}

} // namespace RememberedLanguage
