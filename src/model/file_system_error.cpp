#include "model/file_system_error.h"

#include <utility>

FileSystemError::FileSystemError(std::string action, std::filesystem::path path,
                                 std::error_code code)
    : FileSystemError(std::move(action), std::move(path), code, code.message()) {}

FileSystemError::FileSystemError(std::string action, std::filesystem::path path,
                                 std::error_code code, std::string reason)
    : std::runtime_error(action + " " + path.string() + ": " + reason), m_action(std::move(action)),
      m_path(std::move(path)), m_code(code), m_reason(std::move(reason)) {}

std::string FileSystemError::not_a_regular_file_reason() {
    return "it is not a regular file";
}

std::string FileSystemError::too_large_reason(std::uint64_t size, std::uint64_t limit) {
    return "the file is " + std::to_string(size) + " bytes, larger than a save can be (at most " +
           std::to_string(limit) + " bytes)";
}

std::string FileSystemError::read_only_reason() {
    return "the file is read-only";
}
