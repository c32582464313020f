// The About box: what it says, and that where the remembered folder is kept is looked up off the
// window's thread.
#include "controller_fixture.h"

#include <gmock/gmock.h>

#include <future>
#include <optional>

#include "model/path_text.h"
#include "shared/program_version.h"
#include "support/file_bytes.h"

namespace controller_test {
namespace {

using ::testing::ElementsAre;

std::string about_line(const Path& remembered_file) {
    return "about: Version " + std::string(PROGRAM_VERSION) +
           ". | This program is free software under the MIT License; its full text is in the "
           "file " +
#ifdef _WIN32
           "LICENSE.txt"
#else
           "LICENSE"
#endif
           " that comes with the program. | The folder of save slots you choose is remembered "
           "in the file " +
           text_of_path(remembered_file) +
           ". | The backups are kept beside each progress.sav in its slot folder: the game's "
           "save as progress.DATE.TIME.orig, before the program first writes over it, and every "
           "save the program writes as progress.DATE.TIME.mod.";
}

class AboutTest : public ControllerTest {
protected:
    void settings_in(const Path& folder) { settings.emplace(folder); }
    std::optional<FakeSettingsFolder> settings;
};

// The file named is the one in use: the start folder's where it is there, else the settings'.
TEST_F(AboutTest, NamesTheVersionLicenceAndWhereTheFilesAreKept) {
    settings_in(root / "settings");
    start();
    view->clear();
    main->raw().on_about_request();
    EXPECT_TRUE(view->since_clear().empty()) << "shown before the look-up ran";
    EXPECT_EQ(view->progress_lines().back(), "Looking up where the program keeps its files...");
    ASSERT_TRUE(main->settle());
    EXPECT_THAT(view->since_clear(),
                ElementsAre(about_line(root / "settings" / PERSIST_PATH_FOLDER_NAME /
                                       PERSIST_PATH_FILENAME)));
    EXPECT_EQ(view->progress_lines().back(), "");

    write_text(PERSIST_PATH_FILENAME, saves().string());
    view->clear();
    main->on_about_request();
    EXPECT_THAT(view->since_clear(), ElementsAre(about_line(root / PERSIST_PATH_FILENAME)));
}

// The language chosen in the box is kept beside the remembered folder's file and shown as kept
// the next time the box opens; "" follows the system's language again.
TEST_F(AboutTest, KeepsTheChosenLanguageForTheNextStart) {
    settings_in(root / "settings");
    start();
    view->clear();
    main->on_keep_language_request("de");
    EXPECT_THAT(view->since_clear(),
                ElementsAre("message: \nFrom the next start, the program speaks Deutsch."));
    const std::vector<std::uint8_t> kept =
        read_bytes(root / "settings" / PERSIST_PATH_FOLDER_NAME / PERSIST_LANGUAGE_FILENAME);
    EXPECT_EQ(std::string(kept.begin(), kept.end()), "de");
    view->clear();
    main->on_about_request();
    ASSERT_EQ(view->since_clear().size(), 1u);
    EXPECT_THAT(view->since_clear().front(), ::testing::EndsWith(" | language: de"));

    view->clear();
    main->on_keep_language_request("");
    EXPECT_THAT(view->since_clear(),
                ElementsAre("message: \nFrom the next start, the program speaks the system's "
                            "language."));
    main->on_about_request();
    EXPECT_THAT(view->since_clear().back(), ::testing::Not(::testing::HasSubstr("language:")));
}

// Opening it touches no save, so it opens while a write runs too.
TEST_F(AboutTest, OpensWhileAWriteRuns) {
    make_slot("slot_00");
    start_in_slot_table();
    std::promise<void> release;
    std::shared_future<void> released = release.get_future().share();
    ASSERT_TRUE(
        main->file_work().start_write("Writing slot_00...", [released](const FileWork::Link&) {
            released.wait();
            return FileWork::Done([] {});
        }));
    main->raw().on_about_request();
    EXPECT_TRUE(view->run_posted_until([&] { return !view->since_clear().empty(); }));
    EXPECT_TRUE(main->file_work().is_writing());
    release.set_value();
    ASSERT_TRUE(main->settle());
    EXPECT_THAT(view->since_clear(), ElementsAre(about_line(root / PERSIST_PATH_FILENAME)));
}

} // namespace
} // namespace controller_test
