#include "model/remembered_language.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "shared/game_specific_constants.h"
#include "support/fake_home.h"
#include "support/file_bytes.h"
#include "support/temp_dir.h"

namespace {

using Path = std::filesystem::path;

class RememberedLanguageTest : public ::testing::Test {
protected:
    RememberedLanguageTest() : previous_directory(std::filesystem::current_path()) {
        std::filesystem::current_path(work.path());
    }
    ~RememberedLanguageTest() override { std::filesystem::current_path(previous_directory); }

    Path in_settings() const {
        return work.path() / "settings" / PERSIST_PATH_FOLDER_NAME / PERSIST_LANGUAGE_FILENAME;
    }

    TempDir work;
    FakeSettingsFolder settings{work.path() / "settings"};
    Path previous_directory;
};

// Kept among the settings, beside the remembered folder's file, and read back; "" follows the
// system again.
TEST_F(RememberedLanguageTest, GivesBackWhatWasKept) {
    EXPECT_EQ(RememberedLanguage::load(), "");
    RememberedLanguage::save("zh_TW");
    EXPECT_TRUE(std::filesystem::is_regular_file(in_settings()));
    EXPECT_EQ(RememberedLanguage::load(), "zh_TW");
    RememberedLanguage::save("");
    EXPECT_EQ(RememberedLanguage::load(), "");
}

// Only a short name of letters and "_" is a language this program kept: anything else is the
// system's language, never an error at start.
TEST_F(RememberedLanguageTest, TakesOnlyALanguageName) {
    for (const std::string& text :
         {std::string("de\n"), std::string("../de"), std::string("de\0", 3), std::string(17, 'a'),
          std::string("\xC3\xA4")}) {
        std::filesystem::create_directories(in_settings().parent_path());
        write_bytes(in_settings(), std::vector<std::uint8_t>(text.begin(), text.end()));
        EXPECT_EQ(RememberedLanguage::load(), "") << text;
    }
    std::filesystem::remove(in_settings());
    std::filesystem::create_directory(in_settings());
    EXPECT_EQ(RememberedLanguage::load(), "") << "a folder in the file's place";
}

} // namespace
