#include <QApplication>
#include <QDateTime>
#include <QFontMetrics>
#include <QGridLayout>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QTest>
#include <ctime>
#include <gtest/gtest.h>
#include <memory>
#include <ostream>
#include <string>
#include <vector>

#include "gui_general/button_show_hide.h"
#include "gui_general/button_with_callback_id.h"
#include "gui_general/grid_placement.h"
#include "gui_general/widget_sizing.h"
#include "gui_specific/frame_for_directory_select.h"
#include "gui_specific/frame_for_slot_table.h"
#include "gui_specific/gui_main.h"
#include "gui_specific/table_row_app_specific.h"
#include "gui_support/find_child.h"
#include "gui_support/recording_requests.h"

namespace {

constexpr double MAY_20_2023 = 1684591402.0;

// Formats the way the table must, independently of the program's own helper.
std::string local_date(double seconds) {
    const auto whole = static_cast<qint64>(seconds);
    return QDateTime::fromSecsSinceEpoch(whole).toString("yyyy/MM/dd HH:mm:ss").toStdString();
}

// A label's width in characters, as the table asked for it.
int width_in_characters(QWidget* widget) {
    const QVariant requested = widget->property(REQUESTED_WIDTH_PROPERTY);
    EXPECT_TRUE(requested.isValid()) << "no width in characters was set";
    return requested.toInt();
}

std::vector<SlotEntry> six_slots_with_files() {
    return {
        {"slot_03", MAY_20_2023, SlotStatus::mod},
        {"slot_01", MAY_20_2023 - 60, SlotStatus::orig},
        {"slot_00", MAY_20_2023 - 120, SlotStatus::orig},
        {"slot_05", MAY_20_2023 - 180, SlotStatus::orig},
        {"slot_02", MAY_20_2023 - 240, SlotStatus::mod},
        {"slot_04", MAY_20_2023 - 300, SlotStatus::orig},
    };
}

QStringList cell_texts(const TableRow* row) {
    QStringList texts;
    for (const QLabel* cell : row->cells()) {
        texts.append(cell->text());
    }
    return texts;
}

// Where a widget sits on its parent's grid: row and column, or -1, -1.
std::pair<int, int> grid_cell(QWidget* widget) {
    QGridLayout* grid = grid_of(widget->parentWidget());
    const int index = grid->indexOf(widget);
    if (index < 0) {
        return {-1, -1};
    }
    int row = 0, column = 0, rowspan = 0, columnspan = 0;
    grid->getItemPosition(index, &row, &column, &rowspan, &columnspan);
    return {row, column};
}

ButtonShowHide* show_hide(FrameForSlotTable* panel) {
    return find_child<ButtonShowHide>(panel, "older_slots_switch");
}

QFrame* table_frame(FrameForSlotTable* panel) {
    return find_child<QFrame>(panel, "frame_slot_table");
}

QPushButton* button_with_text(QWidget* parent, const QString& text) {
    for (QPushButton* button : parent->findChildren<QPushButton*>()) {
        if (button->text() == text) {
            return button;
        }
    }
    return nullptr;
}

class SlotTableTest : public ::testing::Test {
protected:
    void SetUp() override {
        gui = std::make_unique<GUIMain>(requests);
        // Built when first shown.
        gui->enter_slot_table_mode();
        panel = find_child<FrameForSlotTable>(gui->window(), "slot_table_panel");
        gui->window()->show();
        QApplication::setActiveWindow(gui->window());
        ASSERT_TRUE(QTest::qWaitForWindowActive(gui->window()));
    }

    void TearDown() override {
        gui.reset();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    void display(const std::vector<SlotEntry>& entries) {
        panel->display_save_slot_table(entries);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    void click(QPushButton* button) {
        ASSERT_NE(button, nullptr);
        ASSERT_TRUE(button->isVisible()) << button->text().toStdString();
        QTest::mouseClick(button, Qt::LeftButton);
    }

    // Ranks (1 for the newest) whose row button is on screen.
    std::vector<int> ranks_with_visible_buttons() const {
        std::vector<int> ranks;
        for (qsizetype i = 1; i < panel->rows().size(); ++i) {
            const TableRow* row = panel->rows()[i];
            if (row->button != nullptr && row->button->isVisible()) {
                ranks.push_back(static_cast<int>(i));
            }
        }
        return ranks;
    }

    RecordingRequests requests;
    std::unique_ptr<GUIMain> gui;
    FrameForSlotTable* panel = nullptr;
};

struct WidthCase {
    const char* name;
    std::vector<SlotEntry> entries;
    std::vector<int> expected_widths;
};

void PrintTo(const WidthCase& c, std::ostream* os) {
    *os << c.name;
}

class SlotTableWidths : public SlotTableTest, public ::testing::WithParamInterface<WidthCase> {};

TEST_P(SlotTableWidths, EveryRowUsesTheGrownColumnWidthsPlusTwo) {
    display(GetParam().entries);
    ASSERT_EQ(panel->rows().size(), static_cast<qsizetype>(GetParam().entries.size()) + 1);
    for (const TableRow* row : panel->rows()) {
        ASSERT_EQ(row->cells().size(), 7);
        std::vector<int> widths;
        for (QLabel* cell : row->cells()) {
            widths.push_back(width_in_characters(cell));
        }
        EXPECT_EQ(widths, GetParam().expected_widths) << "row " << row->row_num;
    }
}

INSTANTIATE_TEST_SUITE_P(
    Tables, SlotTableWidths,
    // The value columns start at 8; the hearts column holds "reading..." for a slot with a save.
    ::testing::Values(WidthCase{"Empty", {}, {13, 6, 13, 12, 8, 8, 8}},
                      WidthCase{"Typical", six_slots_with_files(), {13, 9, 21, 12, 12, 8, 8}},
                      WidthCase{"FileNotFound",
                                {{"slot_00", MAY_20_2023, SlotStatus::orig},
                                 {"slot_01", 0.0, SlotStatus::not_found}},
                                {13, 9, 21, 16, 12, 8, 8}},
                      WidthCase{"UnknownStatus",
                                {{"slot_00", MAY_20_2023, static_cast<SlotStatus>(7)}},
                                {13, 9, 21, 32, 8, 8, 8}},
                      WidthCase{"LongNameOnlyWidensItsColumn",
                                {{"slot_with_a_long_name", 0.0, SlotStatus::not_found}},
                                {13, 23, 13, 16, 8, 8, 8}}),
    [](const ::testing::TestParamInfo<WidthCase>& info) { return info.param.name; });

TEST_F(SlotTableTest, IsEmptyBeforeTheFirstDisplay) {
    EXPECT_TRUE(panel->rows().isEmpty());
    EXPECT_TRUE(table_frame(panel)->findChildren<TableRow*>().isEmpty());
}

TEST_F(SlotTableTest, RowsShowRankNameLocalDateAndWriterFromGridRowTwo) {
    // The fraction of a second is dropped, not rounded.
    const double with_fraction = MAY_20_2023 + 0.9;
    display({{"slot_03", with_fraction, SlotStatus::mod},
             {"slot_01", MAY_20_2023 - 86400, SlotStatus::orig},
             {"slot_02", 0.0, SlotStatus::not_found},
             {"slot_04", MAY_20_2023 - 3600, static_cast<SlotStatus>(-1)}});

    ASSERT_EQ(panel->rows().size(), 5);
    const std::vector<QStringList> expected = {
        {"Newness rank", "Name", "Modified date", "Modified by", "Hearts", "Arrows", "Rupees"},
        {"1", "slot_03", QString::fromStdString(local_date(MAY_20_2023)), "this app", "reading...",
         "", ""},
        {"2", "slot_01", QString::fromStdString(local_date(MAY_20_2023 - 86400)), "the game",
         "reading...", "", ""},
        {"3", "slot_02", "none", "file not found", "", "", ""},
        {"4", "slot_04", QString::fromStdString(local_date(MAY_20_2023 - 3600)),
         "error interpreting status code", "", "", ""},
    };
    for (qsizetype i = 0; i < panel->rows().size(); ++i) {
        TableRow* row = panel->rows()[i];
        EXPECT_EQ(cell_texts(row), expected[static_cast<std::size_t>(i)]);
        EXPECT_EQ(row->row_num, i + 2);
        EXPECT_EQ(grid_cell(row), std::make_pair(static_cast<int>(i) + 2, 0));
        EXPECT_EQ(row->current_column, 7);
        for (int column = 0; column < 7; ++column) {
            EXPECT_EQ(grid_cell(row->cells()[column]), std::make_pair(0, column));
        }
    }
}

TEST_F(SlotTableTest, OlderSlotButtonsAppearOnlyWithTheSwitchAndReportTheirIndex) {
    display(six_slots_with_files());
    EXPECT_TRUE(ranks_with_visible_buttons().empty());
    EXPECT_EQ(show_hide(panel)->text(), "Enable opening\nfrom older slots");

    click(show_hide(panel));
    EXPECT_EQ(show_hide(panel)->text(), "Disable opening\nfrom older slots");
    EXPECT_EQ(ranks_with_visible_buttons(), (std::vector<int>{2, 3, 4, 5, 6}));
    EXPECT_EQ(panel->rows()[0]->button, nullptr);
    EXPECT_EQ(panel->rows()[1]->button, nullptr);

    EXPECT_EQ(panel->rows()[1]->second_button, nullptr);

    for (int rank = 2; rank <= 6; ++rank) {
        QPushButton* button = panel->rows()[rank]->button;
        EXPECT_EQ(button->text(), "Open save file");
        EXPECT_EQ(width_in_characters(button), 16);
        EXPECT_EQ(grid_cell(button), std::make_pair(0, 7));
        click(button);
        QPushButton* backups = panel->rows()[rank]->second_button;
        EXPECT_EQ(backups->text(), "Backups...");
        EXPECT_EQ(grid_cell(backups), std::make_pair(0, 8));
        click(backups);
    }
    EXPECT_EQ(requests.calls, (std::vector<std::string>{
                                  "on_open_file_at_slot_index_request(1)",
                                  "on_backups_of_slot_request(1)",
                                  "on_open_file_at_slot_index_request(2)",
                                  "on_backups_of_slot_request(2)",
                                  "on_open_file_at_slot_index_request(3)",
                                  "on_backups_of_slot_request(3)",
                                  "on_open_file_at_slot_index_request(4)",
                                  "on_backups_of_slot_request(4)",
                                  "on_open_file_at_slot_index_request(5)",
                                  "on_backups_of_slot_request(5)",
                              }));

    click(show_hide(panel));
    EXPECT_TRUE(ranks_with_visible_buttons().empty());
    EXPECT_FALSE(panel->rows()[2]->second_button->isVisible());
    EXPECT_EQ(show_hide(panel)->text(), "Enable opening\nfrom older slots");
}

TEST_F(SlotTableTest, TheNewestSlotsBackupsAreOneClickAwayWithoutTheSwitch) {
    display(six_slots_with_files());
    click(find_child<QPushButton>(panel, "newest_slot_backups_button"));
    EXPECT_EQ(requests.calls, std::vector<std::string>{"on_backups_of_slot_request(0)"});
}

TEST_F(SlotTableTest, ASlotWithoutSaveFileNeverGetsAButton) {
    display({{"slot_00", MAY_20_2023, SlotStatus::orig},
             {"slot_01", MAY_20_2023 - 10, SlotStatus::orig},
             {"slot_02", 0.0, SlotStatus::not_found},
             {"slot_03", 0.0, SlotStatus::orig}});
    for (int rank : {3, 4}) {
        EXPECT_EQ(panel->rows()[rank]->button, nullptr);
        EXPECT_EQ(panel->rows()[rank]->second_button, nullptr);
    }
    click(show_hide(panel));
    EXPECT_EQ(ranks_with_visible_buttons(), (std::vector<int>{2}));
}

// A slot whose save is gone has nothing to open, but its backups can still be restored.
TEST_F(SlotTableTest, ASlotWithoutSaveFileButWithBackupsKeepsOnlyItsBackupsButton) {
    display({{"slot_00", MAY_20_2023, SlotStatus::orig},
             {"slot_01", 0.0, SlotStatus::not_found, true},
             {"slot_02", 0.0, SlotStatus::not_found, false}});
    TableRow* with_backups = panel->rows()[2];
    EXPECT_EQ(with_backups->button, nullptr);
    ASSERT_NE(with_backups->second_button, nullptr);
    EXPECT_EQ(panel->rows()[3]->second_button, nullptr);

    click(show_hide(panel));
    EXPECT_EQ(with_backups->second_button->text(), "Backups...");
    EXPECT_TRUE(with_backups->second_button->isVisible());
    click(with_backups->second_button);
    EXPECT_EQ(requests.calls, std::vector<std::string>{"on_backups_of_slot_request(1)"});
}

TEST_F(SlotTableTest, TheSwitchKeepsItsStateAcrossRebuildsAndModeChanges) {
    display(six_slots_with_files());
    QPointer<TableRow> old_row = panel->rows()[3];
    click(show_hide(panel));

    display({{"slot_10", MAY_20_2023, SlotStatus::orig},
             {"slot_11", MAY_20_2023 - 5, SlotStatus::orig},
             {"slot_12", MAY_20_2023 - 9, SlotStatus::mod}});
    EXPECT_TRUE(old_row.isNull()) << "a row of the earlier table remains";
    EXPECT_EQ(table_frame(panel)->findChildren<TableRow*>().size(), 4);
    EXPECT_EQ(ranks_with_visible_buttons(), (std::vector<int>{2, 3}));

    gui->enter_directory_select_mode();
    gui->enter_slot_table_mode();
    EXPECT_TRUE(show_hide(panel)->is_showing());
    EXPECT_EQ(ranks_with_visible_buttons(), (std::vector<int>{2, 3}));

    click(show_hide(panel));
    display(six_slots_with_files());
    EXPECT_TRUE(ranks_with_visible_buttons().empty());
    click(show_hide(panel));
    EXPECT_EQ(ranks_with_visible_buttons(), (std::vector<int>{2, 3, 4, 5, 6}));
}

TEST_F(SlotTableTest, ButtonsUnderTheTableSendTheirRequests) {
    display({});
    click(button_with_text(panel, "Refresh"));
    // The newest-slot button reports 0 even when the table has no data rows.
    click(button_with_text(panel, "Open save file\nfrom newest slot"));
    EXPECT_EQ(requests.calls, (std::vector<std::string>{"on_refresh_save_slot_table_request()",
                                                        "on_open_file_at_slot_index_request(0)"}));
    EXPECT_EQ(width_in_characters(button_with_text(panel, "Open save file\nfrom newest slot")), 16);

    // The controller owns the mode: the panel stays until it says otherwise.
    click(button_with_text(panel, "Go back to directory\nselection"));
    EXPECT_EQ(requests.calls.back(), "on_go_back_to_directory_select_request()");
    EXPECT_TRUE(panel->isVisible());
}

TEST_F(SlotTableTest, ButtonsUnderTheTableStayTogetherOnTheLeft) {
    display(six_slots_with_files());
    // With the row buttons the table is wider than the buttons under it.
    click(show_hide(panel));
    QApplication::processEvents();
    ASSERT_GT(table_frame(panel)->width(),
              show_hide(panel)->parentWidget()->childrenRect().width() + 20);
    const std::vector<QPushButton*> buttons = {
        button_with_text(panel, "Refresh"),
        button_with_text(panel, "Open save file\nfrom newest slot"),
        button_with_text(panel, "Go back to directory\nselection"), show_hide(panel)};
    for (std::size_t i = 1; i < buttons.size(); ++i) {
        ASSERT_NE(buttons[i], nullptr);
        // 5 pixels of outer spacing on each side of each button, nothing more.
        EXPECT_EQ(buttons[i]->x(), buttons[i - 1]->geometry().right() + 1 + 10) << i;
    }
}

TEST_F(SlotTableTest, ShowsItsTitleAndHint) {
    QStringList texts;
    for (QLabel* label : panel->findChildren<QLabel*>()) {
        texts.append(label->text());
    }
    EXPECT_TRUE(texts.contains("Save slot table"));
    EXPECT_TRUE(texts.contains(
        "Click \"Open save file from newest slot\" or \"Enable opening from older slots\"\n"
        "The game uses slot_00 to slot_05 in an order that is random to us.\n"
        "Typically, you can ignore the slot name and just \"Open save file from newest slot\""));
}

// A refresh that the controller completes while a row button's click is still being handled
// replaces that very button; the click must finish safely.
class RefreshingRequests : public RecordingRequests {
public:
    void on_open_file_at_slot_index_request(std::int64_t index) override {
        RecordingRequests::on_open_file_at_slot_index_request(index);
        gui->set_save_slot_table_data({{"slot_00", MAY_20_2023, SlotStatus::orig}});
    }
    GUIMain* gui = nullptr;
};

TEST(SlotTableRebuild, FromInsideARowButtonClickIsSafe) {
    RefreshingRequests requests;
    GUIMain gui(requests);
    requests.gui = &gui;
    gui.enter_slot_table_mode();
    gui.window()->show();
    auto* panel = find_child<FrameForSlotTable>(gui.window(), "slot_table_panel");
    panel->display_save_slot_table(six_slots_with_files());
    show_hide(panel)->click();

    QPointer<QPushButton> button = panel->rows()[4]->button;
    QTest::mouseClick(button, Qt::LeftButton);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);

    EXPECT_TRUE(button.isNull());
    EXPECT_EQ(requests.calls, (std::vector<std::string>{"on_open_file_at_slot_index_request(3)"}));
    EXPECT_EQ(panel->rows().size(), 2);
}

TEST_F(SlotTableTest, TabGoesThroughTheRowButtonsThenTheButtonsBelow) {
    display(six_slots_with_files());
    click(show_hide(panel));
    // Rebuild so that the row buttons are younger than the buttons under the table.
    display(six_slots_with_files());

    std::vector<QWidget*> expected;
    for (int rank = 2; rank <= 6; ++rank) {
        expected.push_back(panel->rows()[rank]->button);
        expected.push_back(panel->rows()[rank]->second_button);
    }
    expected.push_back(button_with_text(panel, "Refresh"));
    expected.push_back(button_with_text(panel, "Open save file\nfrom newest slot"));
    expected.push_back(button_with_text(panel, "Go back to directory\nselection"));
    expected.push_back(show_hide(panel));
    expected.push_back(button_with_text(panel, "Backups of the newest slot..."));

    expected.front()->setFocus(Qt::OtherFocusReason);
    ASSERT_EQ(QApplication::focusWidget(), expected.front());
    for (std::size_t i = 1; i < expected.size(); ++i) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        EXPECT_EQ(QApplication::focusWidget(), expected[i]) << "step " << i;
    }
}

// The values of a row, as the window's cells show them: hearts, arrows, rupees.
QStringList value_texts(const TableRow* row) {
    return cell_texts(row).mid(4);
}

std::vector<int> value_widths(const TableRow* row) {
    std::vector<int> widths;
    for (qsizetype column = 4; column < row->cells().size(); ++column) {
        widths.push_back(width_in_characters(row->cells()[column]));
    }
    return widths;
}

QStringList value_names(const TableRow* row) {
    QStringList names;
    for (qsizetype column = 4; column < row->cells().size(); ++column) {
        names.append(row->cells()[column]->accessibleName());
    }
    return names;
}

SlotRowValues read_values(const std::string& hearts, const std::string& arrows,
                          const std::string& rupees) {
    SlotRowValues values;
    values.hearts = hearts;
    values.arrows = arrows;
    values.rupees = rupees;
    return values;
}

SlotRowValues values_in_state(SlotRowValues::State state) {
    SlotRowValues values;
    values.state = state;
    return values;
}

// The values arrive after the table, one row at a time: the cells change in place, so that the
// row button a keyboard user is on keeps the focus, and a column widens for a longer text.
TEST_F(SlotTableTest, ValuesFillTheirCellsInPlaceAndWidenTheirColumns) {
    display({{"slot_03", MAY_20_2023, SlotStatus::mod},
             {"slot_01", MAY_20_2023 - 60, SlotStatus::orig},
             {"slot_05", MAY_20_2023 - 120, SlotStatus::orig},
             {"slot_02", 0.0, SlotStatus::not_found}});
    click(show_hide(panel));
    const QList<TableRow*> rows = panel->rows();
    ASSERT_EQ(rows.size(), 5);
    // "reading..." once, in the hearts cell; the names of all three say it.
    EXPECT_EQ(value_texts(rows[2]), (QStringList{"reading...", "", ""}));
    EXPECT_EQ(value_names(rows[2]),
              (QStringList{"Hearts of slot_01: reading...", "Arrows of slot_01: reading...",
                           "Rupees of slot_01: reading..."}));
    EXPECT_EQ(value_texts(rows[4]), (QStringList{"", "", ""}));
    EXPECT_EQ(value_names(rows[4]),
              (QStringList{"Hearts of slot_02: none", "Arrows of slot_02: none",
                           "Rupees of slot_02: none"}));
    QPushButton* focused = rows[2]->button;
    focused->setFocus(Qt::OtherFocusReason);

    gui->update_slot_values(0, read_values("12.5 / 30.0", "5", "999"));
    gui->update_slot_values(1, values_in_state(SlotRowValues::State::unreadable));
    gui->update_slot_values(2, values_in_state(SlotRowValues::State::not_read));
    gui->update_slot_values(4, read_values("1.0 / 3.0", "1", "1")); // no such row: ignored
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);

    EXPECT_EQ(panel->rows(), rows) << "the table was rebuilt";
    EXPECT_EQ(QApplication::focusWidget(), focused);
    EXPECT_EQ(value_texts(rows[1]), (QStringList{"12.5 / 30.0", "5", "999"}));
    EXPECT_EQ(value_names(rows[1]),
              (QStringList{"Hearts of slot_03: 12.5 / 30.0", "Arrows of slot_03: 5",
                           "Rupees of slot_03: 999"}));
    EXPECT_EQ(value_texts(rows[2]), (QStringList{"cannot be read", "", ""}));
    EXPECT_EQ(value_names(rows[2]).front(), "Hearts of slot_01: cannot be read");
    EXPECT_EQ(value_texts(rows[3]), (QStringList{"", "", ""}));
    EXPECT_EQ(value_texts(rows[4]), (QStringList{"", "", ""}));
    EXPECT_EQ(value_names(rows[2])[1], "Arrows of slot_01: cannot be read");
    // "cannot be read" widens the hearts column of every row, the header's too; the other
    // columns keep their starting width, wide enough for their values.
    for (const TableRow* row : rows) {
        EXPECT_EQ(value_widths(row), (std::vector<int>{16, 8, 8})) << "row " << row->row_num;
    }
    // The keyboard goes on from where it was.
    QTest::keyClick(focused, Qt::Key_Tab);
    EXPECT_EQ(QApplication::focusWidget(), rows[2]->second_button);
}

} // namespace
