// The whole journey of a new user, through the real window and the real controller: the
// remembered directory is shown, confirmed, the newest slot opened, the swords restored and the
// change written with the warning accepted; then the files on disk are checked.
#include <QApplication>
#include <QDialog>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <algorithm>
#include <chrono>
#include <exception>
#include <filesystem>
#include <fstream>
#include <functional>
#include <gtest/gtest.h>
#include <iterator>
#include <memory>
#include <regex>
#include <set>
#include <string>
#include <vector>

#include "controller/main.h"
#include "demo_saves/save_builder.h"
#include "gui_general/button_show_hide.h"
#include "gui_general/dialogs.h"
#include "gui_specific/frame_for_directory_select.h"
#include "gui_specific/frame_for_item_restore.h"
#include "gui_specific/frame_for_messages.h"
#include "gui_specific/frame_for_slot_table.h"
#include "gui_specific/gui_main.h"
#include "gui_specific/table_row_app_specific.h"
#include "gui_support/find_child.h"
#include "model/save_data.h"
#include "model/save_data_listener.h"
#include "model/save_slot_layout.h"
#include "shared/game_specific_constants.h"
#include "shared/program_version.h"
#include "support/file_bytes.h"
#include "support/temp_dir.h"

namespace fs = std::filesystem;

namespace {

using Bytes = std::vector<std::uint8_t>;

// How long the window may take to show what file work behind it found.
constexpr int WAIT_MS = 20'000;

std::set<std::string> names_in(const fs::path& directory) {
    std::set<std::string> names;
    for (const auto& entry : fs::directory_iterator(directory)) {
        names.insert(entry.path().filename().string());
    }
    return names;
}

class QuietListener : public SaveDataListener {
public:
    void on_save_data_message(const std::string&) override {}
    void on_byte_data_pattern_location_found(std::uint32_t, std::uint64_t) override {}
    void on_byte_data_pattern_value_found(std::uint32_t, std::uint32_t) override {}
};

QPushButton* button_with_text(QWidget* parent, const QString& text) {
    for (QPushButton* button : parent->findChildren<QPushButton*>()) {
        if (button->text() == text && button->isVisible()) {
            return button;
        }
    }
    return nullptr;
}

QPushButton* button_named(QWidget* parent, const QString& accessible_name) {
    for (QPushButton* button : parent->findChildren<QPushButton*>()) {
        if (button->accessibleName() == accessible_name && button->isVisible()) {
            return button;
        }
    }
    return nullptr;
}

// A slot directory with three slots (slot_01 the newest, slot_02 without a save) and a working
// directory that remembers it and can see the images.
class EndToEnd : public ::testing::Test {
protected:
    void SetUp() override {
        original_directory = fs::current_path();
        slot_directory = temp.path() / "emulator" / "save";
        work = temp.path() / "work";
        fs::create_directories(work);
        const auto now = fs::file_time_type::clock::now();
        for (const auto& [name, age_hours] :
             std::vector<std::pair<std::string, int>>{{"slot_00", 30}, {"slot_01", 2}}) {
            fs::create_directories(slot_directory / name);
            SaveBuilder::write(slot_directory / name / SAVE_FILE_NAME, SaveSpec{});
            fs::last_write_time(slot_directory / name / SAVE_FILE_NAME,
                                now - std::chrono::hours(age_hours));
        }
        fs::create_directories(slot_directory / "slot_02");
        // Four earlier copies written by this tool; the write makes five, and the oldest goes.
        for (int i = 0; i < 4; ++i) {
            std::ofstream(slot_directory / "slot_01" /
                          ("progress.2020010" + std::to_string(i + 1) + ".120000.mod"))
                << "old copy";
        }
        original_save = read_bytes(slot_directory / "slot_01" / SAVE_FILE_NAME);
        std::ofstream(work / PERSIST_PATH_FILENAME, std::ios::binary) << slot_directory.string();
        fs::copy(original_directory / "images", work / "images");
        fs::current_path(work);
    }

    void TearDown() override {
        fs::current_path(original_directory);
        Dialogs::reset_test_seam();
    }

    QString messages() const {
        return find_child<QPlainTextEdit>(gui->window(), "textbox_messages_from_processes")
            ->toPlainText();
    }

    void click(QPushButton* button) {
        ASSERT_NE(button, nullptr);
        QTest::mouseClick(button, Qt::LeftButton);
    }

    // Everything a user does, run from inside the event loop of the real program.
    void use_the_window() {
        FrameForDirectorySelect* directory_panel =
            find_child<FrameForDirectorySelect>(gui->window(), "directory_select_panel");
        ASSERT_TRUE(directory_panel->isVisible());
        // The remembered directory is checked behind the window.
        ASSERT_TRUE(QTest::qWaitFor(
            [&] { return find_child<QPushButton>(directory_panel, "confirm_button")->isEnabled(); },
            WAIT_MS));
        EXPECT_EQ(find_child<QPlainTextEdit>(directory_panel, "textbox_save_slots_directory")
                      ->toPlainText()
                      .toStdString(),
                  slot_directory.string());
        ASSERT_TRUE(find_child<QPushButton>(directory_panel, "confirm_button")->isEnabled());
        click(find_child<QPushButton>(directory_panel, "confirm_button"));

        FrameForSlotTable* table =
            wait_for_shown_child<FrameForSlotTable>(gui->window(), "slot_table_panel", WAIT_MS);
        ASSERT_NE(table, nullptr);
        ASSERT_FALSE(directory_panel->isVisible());
        ASSERT_EQ(table->rows().size(), 4);
        EXPECT_EQ(table->rows()[1]->cells()[1]->text(), "slot_01");
        EXPECT_EQ(table->rows()[1]->cells()[3]->text(), "the game");
        EXPECT_EQ(table->rows()[3]->cells()[2]->text(), "none");
        // The values of the saves fill in behind the window; the slot without a save has none.
        ASSERT_TRUE(QTest::qWaitFor(
            [&] {
                return table->rows()[1]->cells()[6]->text() == "300" &&
                       table->rows()[2]->cells()[6]->text() == "300";
            },
            WAIT_MS));
        EXPECT_EQ(table->rows()[1]->cells()[4]->text(), "3.0 / 10.0");
        EXPECT_EQ(table->rows()[1]->cells()[5]->text(), "120");
        EXPECT_EQ(table->rows()[3]->cells()[4]->text(), "");

        click(button_with_text(table, "Open save file\nfrom newest slot"));
        FrameForItemRestore* restore =
            wait_for_shown_child<FrameForItemRestore>(gui->window(), "item_restore_panel", WAIT_MS);
        ASSERT_NE(restore, nullptr);
        EXPECT_TRUE(
            messages().contains("Opened save data from: progress.sav in directory: " +
                                QString::fromStdString((slot_directory / "slot_01").string())));

        click(button_named(restore, QString::fromStdString(SWORD_DURABILITY)));
        EXPECT_TRUE(messages().contains("Restored durability of all swords to at least: 255"));

        Dialogs::queue_box_answer(true);
        click(button_with_text(restore, "Write changes\nto save file"));
        const QList<Dialogs::Shown> shown = Dialogs::take_shown();
        ASSERT_EQ(shown.size(), 1);
        EXPECT_EQ(shown[0].kind, "warning");
        EXPECT_EQ(shown[0].title, "WARNING");

        // Back at the refreshed table, which now names this tool as the writer.
        ASSERT_TRUE(QTest::qWaitFor(
            [&] {
                return table->isVisible() && table->rows().size() == 4 &&
                       table->rows()[1]->cells()[3]->text() == "this app";
            },
            WAIT_MS));
        EXPECT_EQ(table->rows()[1]->cells()[1]->text(), "slot_01");
        EXPECT_EQ(table->rows()[1]->cells()[3]->text(), "this app");
        EXPECT_TRUE(messages().contains("auto-deleted: progress.20200101.120000.mod"));
        final_messages = messages();
    }

    // Runs the real program, the window and the controller, with drive run from inside its event
    // loop, then closes the window, which ends the loop as for a user. False when drive never ran.
    bool run_the_program(const std::function<void()>& drive) {
        bool drove = false;
        QTimer::singleShot(0, [&] {
            // A failure that throws must still close the window, or the loop would never end.
            try {
                drive();
                drove = true;
            } catch (const std::exception& error) {
                ADD_FAILURE() << error.what();
            }
            gui->window()->close();
        });
        Main controller([&](RequestInterface& listener) -> std::unique_ptr<ViewInterface> {
            auto view = std::make_unique<GUIMain>(listener);
            gui = view.get();
            return view;
        });
        controller.run();
        return drove;
    }

    TempDir temp;
    fs::path original_directory;
    fs::path slot_directory;
    fs::path work;
    Bytes original_save;
    GUIMain* gui = nullptr;
    QString final_messages;
};

// The About box of the real program, by F1 and by its button: the version, and the file that keeps
// the remembered folder, here the start folder's. The window closes with the box still open.
TEST_F(EndToEnd, TheAboutBoxShowsTheVersionAndWhereTheChoiceIsKept) {
    ASSERT_TRUE(run_the_program([&] {
        const auto box_text = [&]() -> QString {
            auto* box = gui->window()->findChild<QDialog*>(QStringLiteral("about_dialog"));
            if (box == nullptr || !box->isVisible()) {
                return {};
            }
            QStringList texts;
            for (const QLabel* label : box->findChildren<QLabel*>()) {
                texts.append(label->text());
            }
            return texts.join(QLatin1Char('\n'));
        };
        gui->window()->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(gui->window()));
        QTest::keyClick(gui->window(), Qt::Key_F1);
        ASSERT_TRUE(QTest::qWaitFor([&] { return !box_text().isEmpty(); }, WAIT_MS));
        EXPECT_TRUE(box_text().contains(
            QStringLiteral("Version %1.")
                .arg(QString::fromUtf8(PROGRAM_VERSION.data(), PROGRAM_VERSION.size()))))
            << box_text().toStdString();
        EXPECT_TRUE(box_text().contains(QString::fromStdString(
            "remembered in the file " + (fs::current_path() / PERSIST_PATH_FILENAME).string())))
            << box_text().toStdString();
        gui->window()->findChild<QDialog*>(QStringLiteral("about_dialog"))->close();
        ASSERT_TRUE(box_text().isEmpty());
        QTest::mouseClick(find_child<QPushButton>(gui->window(), "about_button"), Qt::LeftButton);
        ASSERT_TRUE(QTest::qWaitFor([&] { return !box_text().isEmpty(); }, WAIT_MS));
    }));
}

TEST_F(EndToEnd, FromTheRememberedDirectoryToAWrittenSave) {
    ASSERT_TRUE(run_the_program([this] { use_the_window(); }));
    EXPECT_FALSE(Dialogs::has_queued_answers());

    // On disk: the game's file kept as .orig with its bytes, the written save equal to the
    // original with the swords restored, a .mod copy of it, and four .mod copies in all.
    QuietListener quiet;
    SaveData expected(Bytes(original_save), quiet);
    expected.restore_durability_to_swords();
    const Bytes written = read_bytes(slot_directory / "slot_01" / SAVE_FILE_NAME);
    EXPECT_EQ(written, expected.get_bytearray());
    EXPECT_NE(written, original_save);

    const std::regex orig_name(R"(progress\.\d{8}\.\d{6}\.orig)");
    const std::regex mod_name(R"(progress\.\d{8}\.\d{6}\.mod)");
    std::vector<std::string> origs, mods;
    for (const std::string& name : names_in(slot_directory / "slot_01")) {
        if (std::regex_match(name, orig_name)) {
            origs.push_back(name);
        } else if (std::regex_match(name, mod_name)) {
            mods.push_back(name);
        } else {
            EXPECT_EQ(name, SAVE_FILE_NAME) << "a stray file was left in the slot";
        }
    }
    ASSERT_EQ(origs.size(), 1u);
    EXPECT_EQ(read_bytes(slot_directory / "slot_01" / origs[0]), original_save);
    ASSERT_EQ(mods.size(), 4u);
    EXPECT_EQ(mods.front(), "progress.20200102.120000.mod");
    EXPECT_EQ(read_bytes(slot_directory / "slot_01" / mods.back()), written);

    // The other slot_directory are untouched.
    EXPECT_EQ(names_in(slot_directory / "slot_00"), std::set<std::string>{SAVE_FILE_NAME});
    EXPECT_TRUE(names_in(slot_directory / "slot_02").empty());
    EXPECT_TRUE(final_messages.contains("original save file renamed to:\n  " +
                                        QString::fromStdString(origs[0])));
    EXPECT_TRUE(final_messages.contains("modified save data backed up as:\n  " +
                                        QString::fromStdString(mods.back())));
}

} // namespace
