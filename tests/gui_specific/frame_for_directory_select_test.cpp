#include "gui_specific/frame_for_directory_select.h"

#include <QApplication>
#include <QFontMetricsF>
#include <QGridLayout>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>
#include <QTextDocument>
#include <gtest/gtest.h>
#include <memory>

#include "gui_general/dialogs.h"
#include "gui_general/grid_placement.h"
#include "gui_general/named_style.h"
#include "gui_specific/frame_for_messages.h"
#include "gui_specific/gui_main.h"
#include "gui_specific/help_texts.h"
#include "gui_support/find_child.h"
#include "gui_support/recording_requests.h"
#include "shared/game_specific_constants.h"

namespace {

using Calls = std::vector<std::string>;

struct DirectorySelectTest : ::testing::Test {
    DirectorySelectTest() : gui(std::make_unique<GUIMain>(requests)) {
        panel = find_child<FrameForDirectorySelect>(gui->window(), "directory_select_panel");
        gui->window()->show();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(gui->window()));
    }
    QPushButton* button(int column) const {
        for (QPushButton* candidate : panel->findChildren<QPushButton*>()) {
            QGridLayout* grid = grid_of(candidate->parentWidget());
            int row = 0, col = 0, rowspan = 0, colspan = 0;
            grid->getItemPosition(grid->indexOf(candidate), &row, &col, &rowspan, &colspan);
            if (row == 0 && col == column) {
                return candidate;
            }
        }
        return nullptr;
    }
    QLabel* label(const QString& text) const {
        for (QLabel* candidate : panel->findChildren<QLabel*>()) {
            if (candidate->text() == text) {
                return candidate;
            }
        }
        return nullptr;
    }
    QPlainTextEdit* directory_area() const {
        return find_child<QPlainTextEdit>(panel, "textbox_save_slots_directory");
    }
    QPushButton* confirm_button() const { return find_child<QPushButton>(panel, "confirm_button"); }
    QString directory_text() const { return directory_area()->toPlainText(); }
    QString messages() const {
        return find_child<QPlainTextEdit>(gui->window(), "textbox_messages_from_processes")
            ->toPlainText();
    }

    RecordingRequests requests;
    std::unique_ptr<GUIMain> gui;
    FrameForDirectorySelect* panel = nullptr;
};

TEST_F(DirectorySelectTest, TextsAndStartingStateAreAsDesigned) {
    EXPECT_EQ(panel->row, 0);
    EXPECT_EQ(panel->col, 0);
    EXPECT_EQ(panel->sticky, STICKY_NW);
    EXPECT_EQ(panel->padx, 10);
    EXPECT_EQ(panel->pady, 20);
    QLabel* title = label("Directory selection");
    ASSERT_NE(title, nullptr);
    EXPECT_EQ(title->property("named_style").toString(), FRAME_MID);
    EXPECT_NE(label("Select or confirm the parent directory that contains your TOTK save "
                    "slots.\nThis directory is inside your emulator's directories. Click \"Info "
                    "about \nselecting the directory\" for more information."),
              nullptr);
    EXPECT_NE(label("Selected directory"), nullptr);
    EXPECT_EQ(directory_text(), "None");
    EXPECT_TRUE(directory_area()->isReadOnly());

    const QStringList texts{"Confirm directory\nand continue",
                            "Info about selecting\nthe directory", "Select new\ndirectory",
                            "Select an individual\nsave file instead"};
    for (int column = 0; column < 4; ++column) {
        QPushButton* found = button(column);
        ASSERT_NE(found, nullptr) << column;
        EXPECT_EQ(found->text(), texts[column]);
        EXPECT_EQ(found->isEnabled(), column != 0);
    }
    EXPECT_EQ(button(0), confirm_button());
}

TEST_F(DirectorySelectTest, TheFourButtonsAreEquallyHighAndTheSpacersSetTheSmallestSize) {
    QApplication::processEvents();
    const int height = button(1)->height();
    for (int column = 0; column < 4; ++column) {
        EXPECT_EQ(button(column)->height(), height) << column;
    }
    // Internal spacing of 8 above and below the text of the two middle buttons.
    EXPECT_GE(height, button(1)->sizeHint().height() + 16);
    QWidget* inner = directory_area()->parentWidget();
    EXPECT_GE(inner->height(), 600);
    EXPECT_GE(inner->width(), 500);
    // The content keeps its own size; the spacers' room lies beyond it.
    EXPECT_LT(button(1)->geometry().bottom(), 300);
}

TEST_F(DirectorySelectTest, TheDirectoryAreaIsSixtyCharactersByFourLines) {
    QPlainTextEdit* area = directory_area();
    const QFontMetricsF metrics(area->font());
    const double character = metrics.horizontalAdvance('0');
    const double margins = 2 * area->document()->documentMargin();
    EXPECT_GE(area->viewport()->width() - margins, 60 * character);
    EXPECT_LT(area->viewport()->width() - margins, 61 * character);
    EXPECT_GE(area->viewport()->height() - margins, 4 * metrics.lineSpacing());
    EXPECT_LT(area->viewport()->height() - margins, 5 * metrics.lineSpacing());
    const QImage image = area->grab().toImage();
    EXPECT_EQ(image.pixelColor(image.width() - 8, image.height() - 8), QColor("#303030"));
}

TEST_F(DirectorySelectTest, ShowingADirectoryReplacesEverythingAndStaysReadOnly) {
    panel->display_directory_of_save_slots(QString(200, u'x'));
    panel->display_directory_of_save_slots("/short");
    EXPECT_EQ(directory_text(), "/short");
    EXPECT_TRUE(directory_area()->isReadOnly());

    directory_area()->setFocus();
    QTest::keyClicks(directory_area(), "abc");
    QTest::keyClick(directory_area(), Qt::Key_Backspace);
    QTest::keyClick(directory_area(), Qt::Key_Delete);
    EXPECT_EQ(directory_text(), "/short");
}

TEST_F(DirectorySelectTest, TheDisabledConfirmButtonDoesNothingUntilEnabled) {
    QTest::mouseClick(confirm_button(), Qt::LeftButton);
    EXPECT_TRUE(requests.calls.empty());
    panel->enable_directory_confirm_button();
    panel->enable_directory_confirm_button();
    EXPECT_TRUE(confirm_button()->isEnabled());
    QTest::mouseClick(confirm_button(), Qt::LeftButton);
    EXPECT_EQ(requests.calls, Calls{"on_confirm_and_continue_request()"});
}

TEST_F(DirectorySelectTest, EachButtonAsksItsOwnOperation) {
    QTest::mouseClick(button(1), Qt::LeftButton);
    EXPECT_TRUE(messages().contains(QString::fromStdString(DIR_SELECT_MESSAGE_TITLE)));

    Dialogs::queue_box_answer(true);
    Dialogs::queue_path_answer("/saves");
    QTest::mouseClick(button(2), Qt::LeftButton);
    Dialogs::queue_path_answer("/elsewhere/progress.sav");
    QTest::mouseClick(button(3), Qt::LeftButton);

    EXPECT_EQ(requests.calls, (Calls{"on_set_directory_of_save_slots_request(/saves)",
                                     "on_open_individual_file_request(/elsewhere/progress.sav)"}));
    const QList<Dialogs::Shown> shown = Dialogs::take_shown();
    ASSERT_EQ(shown.size(), 3);
    EXPECT_EQ(shown[0].title, "Tip");
    EXPECT_EQ(shown[1].kind, "directory");
    EXPECT_EQ(shown[2].kind, "file");
}

TEST_F(DirectorySelectTest, HidingAndShowingKeepsTheDirectoryAndTheConfirmState) {
    gui->display_directory_of_save_slots("/home/user/saves");
    gui->enable_directory_confirm_button();
    gui->enter_slot_table_mode();
    EXPECT_FALSE(panel->isVisible());
    gui->enter_directory_select_mode();
    EXPECT_TRUE(panel->isVisible());
    EXPECT_EQ(directory_text(), "/home/user/saves");
    EXPECT_TRUE(confirm_button()->isEnabled());
}

// The panel alone, with a listener that records what it is told: each button announces its own
// operation and nothing else.
struct RecordingDirectoryListener : DirectorySelectListener {
    void on_confirm_and_continue_request() override { calls.push_back("confirm"); }
    void on_request_info_about_dir_select() override { calls.push_back("info"); }
    void on_select_directory_request() override { calls.push_back("select directory"); }
    void on_select_individual_file_request() override { calls.push_back("select file"); }
    void on_find_save_slots_request() override { calls.push_back("find"); }
    Calls calls;
};

TEST(DirectorySelectPanel, EachButtonAnnouncesItsOwnOperationToTheListener) {
    QWidget window;
    RecordingDirectoryListener listener;
    auto* panel = new FrameForDirectorySelect(&window, listener);
    panel->show();
    panel->enable_directory_confirm_button();
    for (const char* name : {"select_file_button", "select_directory_button", "info_button",
                             "confirm_button", "find_save_slots_button"}) {
        find_child<QPushButton>(panel, name)->click();
    }
    EXPECT_EQ(listener.calls,
              (Calls{"select file", "select directory", "info", "confirm", "find"}));
    EXPECT_EQ(find_child<QPushButton>(panel, "find_save_slots_button")->text(),
              "Find save slots automatically");
    EXPECT_TRUE(Dialogs::take_shown().isEmpty()) << "dialogs are the window's business";
}

} // namespace
