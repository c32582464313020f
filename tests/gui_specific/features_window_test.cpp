// The three helpers beside the specified flows, through the real window and the real
// controller: the folder of the save slots found by the search on a first start, a backup
// restored from the slot table, and the question on closing with unwritten changes.
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <exception>
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <iterator>

#include "controller/main.h"
#include "demo_saves/save_builder.h"
#include "gui_general/dialogs.h"
#include "gui_specific/frame_for_item_restore.h"
#include "gui_specific/gui_main.h"
#include "gui_support/find_child.h"
#include "model/save_folder_search.h"
#include "model/save_slot_layout.h"
#include "shared/game_specific_constants.h"
#include "shared/local_time.h"
#include "support/fake_home.h"
#include "support/file_bytes.h"
#include "support/temp_dir.h"

namespace fs = std::filesystem;

namespace {

using Bytes = std::vector<std::uint8_t>;

class FeaturesInTheWindow : public ::testing::Test {
protected:
    FeaturesInTheWindow()
        : original_directory(fs::current_path()), home(temp.path() / "home"), fake_home(home) {
        slot_parent = home / ".local" / "share" / "some-emulator" / "nand" / "user" / "save" / "0" /
                      "1" / SaveFolderSearch::TITLE_ID;
        fs::create_directories(slot_parent / "slot_00");
        SaveBuilder::write(slot_parent / "slot_00" / SAVE_FILE_NAME, SaveSpec{});
        backup = "progress." + format_local_time(1686830400.0, "%Y%m%d.%H%M%S") + ".orig";
        SaveBuilder::write(slot_parent / "slot_00" / backup, [] {
            SaveSpec spec;
            spec.rupees = 42;
            return spec;
        }());
        // Started as the menu entry starts it: from the home folder.
        work = home;
        fs::create_directory_symlink(original_directory / "images", work / "images");
        fs::current_path(work);
    }
    ~FeaturesInTheWindow() override {
        fs::current_path(original_directory);
        Dialogs::reset_test_seam();
    }

    QString messages() const {
        return find_child<QPlainTextEdit>(gui->window(), "textbox_messages_from_processes")
            ->toPlainText();
    }
    void click(const char* name) {
        auto* button = find_child<QPushButton>(gui->window(), name);
        ASSERT_NE(button, nullptr) << name;
        ASSERT_TRUE(button->isVisible()) << name;
        QTest::mouseClick(button, Qt::LeftButton);
    }

    std::string directory_text() const {
        return find_child<QPlainTextEdit>(gui->window(), "textbox_save_slots_directory")
            ->toPlainText()
            .toStdString();
    }

    void use_the_window() {
        // The window answers first; the first start's search behind it then finds the
        // slot_parent, and nothing is remembered until confirmed.
        ASSERT_TRUE(
            QTest::qWaitFor([this] { return directory_text() == slot_parent.string(); }, 20000))
            << directory_text();
        const fs::path in_settings =
            home / ".config" / PERSIST_PATH_FOLDER_NAME / PERSIST_PATH_FILENAME;
        EXPECT_FALSE(fs::exists(in_settings));
        click("confirm_button");
        ASSERT_NE(wait_for_shown_child<QWidget>(gui->window(), "slot_table_panel", 20000), nullptr);
        // Among the user's settings, not in the home folder it was started from. The setting is
        // written by a job of its own after the table is shown, so it may land a moment later.
        EXPECT_TRUE(QTest::qWaitFor([&] { return fs::exists(in_settings); }, 20000));
        EXPECT_FALSE(fs::exists(work / PERSIST_PATH_FILENAME));

        // The backup list, the one question, the restore. The list opens before the backup is
        // read; the restore reads it in full.
        Dialogs::queue_choice_answer(0);
        Dialogs::queue_box_answer(true);
        click("newest_slot_backups_button");
        ASSERT_TRUE(QTest::qWaitFor(
            [this] { return messages().contains("Restored slot_00 from the backup:"); }, 20000));
        const QList<Dialogs::Shown> shown = Dialogs::take_shown();
        ASSERT_EQ(shown.size(), 2);
        EXPECT_EQ(shown[0].kind, "list");
        EXPECT_TRUE(shown[0].text.contains("the game's original   reading..."));
        EXPECT_EQ(shown[1].kind, "question");
        EXPECT_EQ(shown[1].title, "Restore a backup");
        EXPECT_EQ(read_bytes(slot_parent / "slot_00" / SAVE_FILE_NAME),
                  read_bytes(slot_parent / "slot_00" / backup));
        EXPECT_TRUE(messages().contains("Restored slot_00 from the backup:"));

        // An unwritten change keeps the window open when the user stays.
        click("newest_slot_button");
        ASSERT_NE(wait_for_shown_child<QWidget>(gui->window(), "item_restore_panel", 20000),
                  nullptr);
        for (QPushButton* button : gui->window()->findChildren<QPushButton*>()) {
            if (button->accessibleName() == QString::fromStdString(SWORD_DURABILITY)) {
                QTest::mouseClick(button, Qt::LeftButton);
            }
        }
        Dialogs::queue_choice_answer(static_cast<int>(Dialogs::UnwrittenChanges::Stay));
        EXPECT_FALSE(gui->window()->close());
        EXPECT_TRUE(gui->window()->isVisible());
        Dialogs::queue_choice_answer(static_cast<int>(Dialogs::UnwrittenChanges::Discard));
    }

    TempDir temp;
    fs::path original_directory;
    fs::path home;
    FakeHome fake_home;
    fs::path slot_parent;
    fs::path work;
    std::string backup;
    GUIMain* gui = nullptr;
};

TEST_F(FeaturesInTheWindow, FoundRestoredAndNotClosedOverUnwrittenChanges) {
    bool drove = false;
    QTimer::singleShot(0, [&] {
        // A failure that throws must still close the window, or the loop would never end.
        try {
            use_the_window();
            drove = true;
        } catch (const std::exception& error) {
            ADD_FAILURE() << error.what();
        }
        gui->window()->close(); // discards, and the program ends
    });
    Main controller([&](RequestInterface& listener) -> std::unique_ptr<ViewInterface> {
        auto view = std::make_unique<GUIMain>(listener);
        gui = view.get();
        return view;
    });
    controller.run();
    ASSERT_TRUE(drove);
    EXPECT_FALSE(Dialogs::has_queued_answers());
    EXPECT_EQ(controller.open_save().save_data(), nullptr);
}

} // namespace
