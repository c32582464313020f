// What the store does on Windows only: another program holding the save, hidden temporary
// files, the read-only attribute for permission bits, and times in 100-nanosecond steps.
#include "model/file_system_error.h"
#include "model/file_system_utilities.h"
#include "model/real_file_system.h"
#include "support/temp_dir.h"

#include <gtest/gtest.h>
#include <windows.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <string>
#include <thread>
#include <vector>

namespace {

namespace fs = std::filesystem;
using Bytes = std::vector<std::uint8_t>;

void write_bytes(const fs::path& path, const Bytes& bytes) {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(bytes.data()),
              static_cast<std::streamsize>(bytes.size()));
    ASSERT_TRUE(out.good()) << path;
}

Bytes read_bytes(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    return Bytes(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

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

} // namespace
