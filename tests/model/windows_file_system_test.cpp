// What the store does on Windows only: another program holding the save, hidden temporary
// files, the read-only attribute for permission bits, times in 100-nanosecond steps, files
// told apart by volume and index, and no owners.
#include "model/file_system_error.h"
#include "model/file_system_utilities.h"
#include "model/real_file_system.h"
#include "support/file_bytes.h"
#include "support/temp_dir.h"

#include <gtest/gtest.h>
#include <windows.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <optional>
#include <string>
#include <system_error>
#include <thread>
#include <utility>
#include <vector>

namespace {

namespace fs = std::filesystem;
using Bytes = std::vector<std::uint8_t>;

std::vector<std::string> names_in(const fs::path& directory) {
    std::vector<std::string> names;
    for (const auto& entry : fs::directory_iterator(directory)) {
        names.push_back(entry.path().filename().string());
    }
    return names;
}

DWORD attributes_of(const fs::path& path) {
    return ::GetFileAttributesW(path.c_str());
}

// Opens a file the way a game holding its save does: shared with nobody.
class ExclusiveHold {
public:
    explicit ExclusiveHold(const fs::path& path)
        : m_handle(::CreateFileW(path.c_str(), GENERIC_READ | GENERIC_WRITE, 0, nullptr,
                                 OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr)) {
        EXPECT_NE(m_handle, INVALID_HANDLE_VALUE) << ::GetLastError();
    }
    ~ExclusiveHold() { release(); }
    ExclusiveHold(const ExclusiveHold&) = delete;
    ExclusiveHold& operator=(const ExclusiveHold&) = delete;
    void release() {
        if (m_handle != INVALID_HANDLE_VALUE) {
            ::CloseHandle(m_handle);
            m_handle = INVALID_HANDLE_VALUE;
        }
    }

private:
    HANDLE m_handle;
};

class WindowsFileSystemTest : public ::testing::Test {
protected:
    TempDir m_dir;
    fs::path m_save = m_dir.path() / "progress.sav";
    const Bytes m_old{1, 2, 3, 4};
    const Bytes m_new{9, 8, 7};

    void SetUp() override { write_bytes(m_save, m_old); }
};

TEST_F(WindowsFileSystemTest, ASaveHeldOpenIsLeftWholeAndTheErrorSaysToCloseTheGame) {
    ExclusiveHold game(m_save);
    const auto started = std::chrono::steady_clock::now();
    try {
        FileSystemUtilities::write_bytearray_to_save_file(m_new, m_save);
        FAIL() << "no error";
    } catch (const FileSystemError& error) {
        EXPECT_EQ(error.action(), "could not replace");
        EXPECT_EQ(error.path(), m_save);
        EXPECT_EQ(error.code().value(), ERROR_SHARING_VIOLATION);
        EXPECT_NE(std::string(error.what())
                      .find("another program has the file open (close the "
                            "game"),
                  std::string::npos)
            << error.what();
    }
    // It tried for about a second before giving up.
    EXPECT_GE(std::chrono::steady_clock::now() - started, std::chrono::milliseconds(800));
    game.release();
    EXPECT_EQ(read_bytes(m_save), m_old);
    for (const std::string& name : names_in(m_dir.path())) {
        EXPECT_NE(name.front(), '.') << "a temporary file was left: " << name;
    }
}

TEST_F(WindowsFileSystemTest, ASaveReleasedWithinTheRetriesIsWritten) {
    auto game = std::make_unique<ExclusiveHold>(m_save);
    {
        const std::jthread closing_the_game([&] {
            std::this_thread::sleep_for(std::chrono::milliseconds(300));
            game->release();
        });
        EXPECT_NO_THROW(FileSystemUtilities::write_bytearray_to_save_file(m_new, m_save));
    }
    EXPECT_EQ(read_bytes(m_save), m_new);
}

TEST_F(WindowsFileSystemTest, TemporaryNamesAreHiddenAndPlainNamesAreNot) {
    RealFileSystem file_system;
    const fs::path temporary = m_dir.path() / ".progress.sav.tmp-abcdef";
    file_system.write_new_file_durably(temporary, m_new, fs::perms::unknown);
    EXPECT_NE(attributes_of(temporary) & FILE_ATTRIBUTE_HIDDEN, 0u);

    file_system.rename(temporary, m_save);
    EXPECT_EQ(attributes_of(m_save) & FILE_ATTRIBUTE_HIDDEN, 0u);
    EXPECT_EQ(read_bytes(m_save), m_new);
}

TEST_F(WindowsFileSystemTest, ReadOnlyStandsForThePermissionBits) {
    RealFileSystem file_system;
    EXPECT_EQ(file_system.permissions(m_save), fs::perms(0666));
    ASSERT_TRUE(::SetFileAttributesW(m_save.c_str(), FILE_ATTRIBUTE_READONLY));
    EXPECT_EQ(file_system.permissions(m_save), fs::perms(0444));
    try {
        FileSystemUtilities::write_file_atomically(m_new, m_save);
        FAIL() << "no error";
    } catch (const FileSystemError& error) {
        EXPECT_EQ(error.code(), std::errc::permission_denied);
    }
    EXPECT_EQ(read_bytes(m_save), m_old);
    ::SetFileAttributesW(m_save.c_str(), FILE_ATTRIBUTE_NORMAL);
}

TEST_F(WindowsFileSystemTest, TimesKeepTenthsOfAMicrosecond) {
    RealFileSystem file_system;
    struct Case {
        FileSystem::FileTime given;
        FileSystem::FileTime kept;
    };
    const std::vector<Case> cases = {
        {{1686839131, 123'456'789}, {1686839131, 123'456'700}},
        {{0, 0}, {0, 0}},
        {{-86400, 500}, {-86400, 500}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.given.seconds);
        file_system.set_modification_time(m_save, c.given);
        const FileSystem::FileTime kept = file_system.modification_time(m_save);
        EXPECT_EQ(kept.seconds, c.kept.seconds);
        EXPECT_EQ(kept.nanoseconds, c.kept.nanoseconds);
    }
    EXPECT_THROW(file_system.set_modification_time(m_save, {-11'644'473'601, 0}), FileSystemError);
}

TEST_F(WindowsFileSystemTest, AFileIsKnownByItsVolumeAndIndexAndHasNoOwner) {
    RealFileSystem file_system;
    const fs::path second_name = m_dir.path() / "second-name.sav";
    ASSERT_TRUE(::CreateHardLinkW(second_name.c_str(), m_save.c_str(), nullptr))
        << ::GetLastError();
    const fs::path copy = m_dir.path() / "copy.sav";
    file_system.copy_file_durably(m_save, copy);

    const FileSystem::FileStatus save = file_system.status(m_save);
    const FileSystem::FileStatus linked = file_system.status(second_name);
    const FileSystem::FileStatus copied = file_system.status(copy);
    EXPECT_EQ(std::make_pair(save.device, save.inode), std::make_pair(linked.device, linked.inode));
    EXPECT_EQ(save.device, copied.device);
    EXPECT_NE(save.inode, copied.inode);
    EXPECT_EQ(save.size, m_old.size());
    EXPECT_TRUE(save.is_regular);
    EXPECT_FALSE(file_system.status(m_dir.path()).is_regular);
    EXPECT_EQ(save.owner, std::nullopt);
    EXPECT_EQ(save.permissions, fs::perms(0666));
}

TEST_F(WindowsFileSystemTest, ACopyIsAFileOfItsOwnWithTheTimeReadOnlyAndHiddenAttributes) {
    RealFileSystem file_system;
    file_system.set_modification_time(m_save, {1686839131, 123'456'700});
    ASSERT_TRUE(::SetFileAttributesW(m_save.c_str(), FILE_ATTRIBUTE_READONLY));
    const fs::path copy = m_dir.path() / ".progress.sav.tmp-copy01";
    file_system.copy_file_durably(m_save, copy);

    EXPECT_EQ(read_bytes(copy), m_old);
    EXPECT_EQ(file_system.modification_time(copy), file_system.modification_time(m_save));
    EXPECT_NE(attributes_of(copy) & FILE_ATTRIBUTE_READONLY, 0u);
    EXPECT_NE(attributes_of(copy) & FILE_ATTRIBUTE_HIDDEN, 0u);
    // A read-only file is flushed without complaint, and deleted like any other, as a backup
    // being pruned is on POSIX systems.
    EXPECT_NO_THROW(file_system.flush_file(copy));
    file_system.remove(copy);
    EXPECT_FALSE(fs::exists(copy));
    ::SetFileAttributesW(m_save.c_str(), FILE_ATTRIBUTE_NORMAL);
}

TEST_F(WindowsFileSystemTest, ACopyOntoAnExistingNameFailsAndLeavesBothFiles) {
    RealFileSystem file_system;
    const fs::path existing = m_dir.path() / "existing.sav";
    write_bytes(existing, m_new);
    try {
        file_system.copy_file_durably(m_save, existing);
        FAIL() << "no error";
    } catch (const FileSystemError& error) {
        EXPECT_EQ(error.action(), FileSystemError::COULD_NOT_COPY);
        EXPECT_EQ(error.path(), existing);
        EXPECT_EQ(error.code(), std::errc::file_exists);
    }
    EXPECT_EQ(read_bytes(existing), m_new);
    EXPECT_EQ(read_bytes(m_save), m_old);
}

TEST_F(WindowsFileSystemTest, APathWithoutLinksResolvesToItselfAndAMissingOneIsNoSuchFile) {
    RealFileSystem file_system;
    EXPECT_EQ(file_system.resolve_links(m_save), m_save);
    try {
        file_system.resolve_links(m_dir.path() / "missing.sav");
        FAIL() << "no error";
    } catch (const FileSystemError& error) {
        // The store writes a new file where this condition is met.
        EXPECT_EQ(error.code(), std::errc::no_such_file_or_directory);
    }
}

} // namespace
