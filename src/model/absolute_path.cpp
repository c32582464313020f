#include "model/absolute_path.h"

#include <system_error>

#include "model/file_system_error.h"
#include "model/path_text.h"

std::filesystem::path absolute_normal(const std::string& text) {
    std::filesystem::path path = path_of_text(text);
    if (!path.is_absolute()) {
        std::error_code code;
        const std::filesystem::path working_directory = std::filesystem::current_path(code);
        if (code) {
            throw FileSystemError(FileSystemError::COULD_NOT_MAKE_ABSOLUTE, path, code);
        }
        path = working_directory / path;
    }
    path = path.lexically_normal();
    if (!path.has_filename() && path != path.root_path()) {
        path = path.parent_path();
    }
    return path;
}
