#pragma once

#include <filesystem>
#include <stdexcept>
#include <string>
#include <system_error>

// A file-system step that failed: what was being done, on which path, and the system's reason.
// what() reads like "could not rename /x/progress.sav: Permission denied".
class FileSystemError : public std::runtime_error {
public:
    FileSystemError(std::string action, std::filesystem::path path, std::error_code code);

    // The step, such as "could not read" or "could not rename".
    const std::string& action() const { return m_action; }
    const std::filesystem::path& path() const { return m_path; }
    const std::error_code& code() const { return m_code; }
    // The system's reason in words.
    std::string reason() const { return m_code.message(); }

private:
    std::string m_action;
    std::filesystem::path m_path;
    std::error_code m_code;
};
