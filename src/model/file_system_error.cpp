#include "model/file_system_error.h"

#include <utility>

FileSystemError::FileSystemError(std::string action, std::filesystem::path path,
                                 std::error_code code)
    : std::runtime_error(action + " " + path.string() + ": " + code.message()),
      m_action(std::move(action)), m_path(std::move(path)), m_code(code) {}
