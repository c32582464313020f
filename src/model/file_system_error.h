#pragma once

#include <cstdint>
#include <filesystem>
#include <stdexcept>
#include <string>
#include <system_error>

// A file-system step that failed: what was being done, on which path, and the system's reason.
// what() reads like "could not rename /x/progress.sav: Permission denied", in the player's
// language for the steps below (the system's reason stays as the system words it).
class FileSystemError : public std::runtime_error {
public:
    FileSystemError(std::string action, std::filesystem::path path, std::error_code code);
    // With a reason of the program's own in place of the system's words for the code.
    FileSystemError(std::string action, std::filesystem::path path, std::error_code code,
                    std::string reason);

    // The step, such as "could not read" or "could not rename": one of the constants below,
    // always in English, for telling steps apart.
    const std::string& action() const { return m_action; }
    const std::filesystem::path& path() const { return m_path; }
    const std::error_code& code() const { return m_code; }
    // The reason in words.
    const std::string& reason() const { return m_reason; }

    // The steps an error can name, shared by every form of the file system.
    static constexpr const char* COULD_NOT_READ = "could not read";
    static constexpr const char* COULD_NOT_WRITE = "could not write";
    static constexpr const char* COULD_NOT_COPY = "could not copy";
    static constexpr const char* COULD_NOT_FLUSH = "could not flush";
    static constexpr const char* COULD_NOT_RENAME = "could not rename";
    static constexpr const char* COULD_NOT_REPLACE = "could not replace";
    static constexpr const char* COULD_NOT_DELETE = "could not delete";
    static constexpr const char* COULD_NOT_CREATE_FOLDER = "could not create the folder";
    static constexpr const char* COULD_NOT_LIST = "could not list";
    static constexpr const char* COULD_NOT_EXAMINE = "could not examine";
    static constexpr const char* COULD_NOT_READ_MODIFICATION_TIME =
        "could not read the modification time of";
    static constexpr const char* COULD_NOT_SET_MODIFICATION_TIME =
        "could not set the modification time of";
    static constexpr const char* COULD_NOT_READ_PERMISSIONS = "could not read the permissions of";
    static constexpr const char* COULD_NOT_SET_OWNER = "could not set the owner of";
    static constexpr const char* COULD_NOT_RESOLVE = "could not resolve the link";
    static constexpr const char* COULD_NOT_MAKE_ABSOLUTE = "could not make absolute";

    // Reasons of the program's own, in the player's language, for a read refused before it
    // began.
    static std::string not_a_regular_file_reason();
    static std::string too_large_reason(std::uint64_t size, std::uint64_t limit);
    // For a write refused because the file may not be written; its code is
    // std::errc::read_only_file_system.
    static std::string read_only_reason();

private:
    std::string m_action;
    std::filesystem::path m_path;
    std::error_code m_code;
    std::string m_reason;
};
