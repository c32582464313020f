/*
 * Drives the program's main window with a recorder in the controller's place and checks both
 * directions of traffic. Calls on the window must show up in its widgets, and clicks, keys and
 * listener calls must come out as strings in requests.calls. The fixture builds a fresh window and
 * recorder for a test, looks widgets up by object name or button text, and lets the tests read
 * grid cells, geometry, texts and drawn pixels. Pop-ups and choosers are mostly answered from a
 * queue filled beforehand, then read back with Dialogs::take_shown. Layout and handed-over work
 * run in the event loop, so tests must process events or wait before they look at the result.
 */
#include "gui_specific/gui_main.h"

#include <QAbstractButton>
#include <QApplication>
#include <QComboBox>
#include <QDialog>
#include <QEvent>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QTest>
#include <QThread>
#include <QTimer>
#include <chrono>
#include <gtest/gtest.h>
#include <map>
#include <memory>
#include <ostream>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

#include "gui_general/dialogs.h"
#include "gui_general/grid_placement.h"
#include "gui_general/named_style.h"
#include "gui_general/widget_sizing.h"
#include "gui_specific/frame_for_directory_select.h"
#include "gui_specific/frame_for_item_restore.h"
#include "gui_specific/frame_for_messages.h"
#include "gui_specific/frame_for_slot_table.h"
#include "gui_specific/help_texts.h"
#include "gui_specific/message_arrangement.h"
#include "gui_support/find_child.h"
#include "gui_support/recording_requests.h"
#include "gui_support/screens.h"
#include "gui_support/touch.h"
#include "shared/game_specific_constants.h"

namespace {

using Calls = std::vector<std::string>;

// The panels reach the window only through their listener interfaces; so do these tests.
DirectorySelectListener& directory_listener(GUIMain& gui) {
    // The conversion to the base reference compiles only while GUIMain derives accessibly from
    // this interface. A call through it reaches GUIMain's override even where GUIMain declares
    // that override private.
    return gui;
}
SlotTableListener& table_listener(GUIMain& gui) {
    return gui;
}
ItemRestoreListener& restore_listener(GUIMain& gui) {
    return gui;
}
ProgressListener& progress_listener(GUIMain& gui) {
    return gui;
}

// GoogleTest constructs a new fixture object for each test and each parameter, so recorded calls,
// messages and the current mode do not carry over from one test to the next.
struct GUIMainTest : ::testing::Test {
    GUIMainTest() : gui(std::make_unique<GUIMain>(requests)) {}

    QString messages() const {
        // Tests compare this text whole. One displayed message adds its own line break at the end,
        // so showing "kept" reads back as "kept\n".
        return find_child<QPlainTextEdit>(gui->window(), "textbox_messages_from_processes")
            ->toPlainText();
    }
    // Which of the directory, slot table, item restore and message panels are shown.
    // A panel not built yet is not shown.
    std::vector<bool> shown_panels() const {
        std::vector<bool> shown;
        for (const char* name : {"directory_select_panel", "slot_table_panel", "item_restore_panel",
                                 "messages_panel"}) {
            // findChild gives null for a panel that does not exist yet, which is why the pointer
            // is tested first. isVisibleTo asks whether the panel would be visible once the window
            // is, so the answer is also right before the window is shown, where isVisible would be
            // false.
            const auto* panel = gui->window()->findChild<QWidget*>(name);
            shown.push_back(panel != nullptr && panel->isVisibleTo(gui->window()));
        }
        return shown;
    }
    // The widget the panels sit on, inside the window's scroll area.
    QWidget* content() const { return find_child<QWidget>(gui->window(), "window_content"); }
    // Gives the panel's row and column in the content's grid, in that order, or {-1, -1} when the
    // panel is not in the grid. The spans are fetched because getItemPosition demands them, then
    // dropped.
    std::pair<int, int> cell_of(QWidget* panel) const {
        QGridLayout* grid = grid_of(content());
        const int index = grid->indexOf(panel);
        if (index < 0) {
            return {-1, -1};
        }
        int row = 0, column = 0, rowspan = 0, columnspan = 0;
        grid->getItemPosition(index, &row, &column, &rowspan, &columnspan);
        return {row, column};
    }
    // The message area's width in characters.
    int text_width_of_messages() const {
        // Converts the area's current width in pixels to characters, so it follows the last
        // layout. Read it only after pending layout requests have run.
        auto* area = find_child<QPlainTextEdit>(gui->window(), "textbox_messages_from_processes");
        return characters_within(area, area->width());
    }
    // The message panel narrowed beside the work panel, or below it, in its column.
    bool messages_narrowed_or_below(int work_column) const {
        // Accepts two outcomes. The panel may stand at row 2 of the work panel's column at any
        // width, or at row 0, column 3 with a width from NARROWEST_TEXT_WIDTH up to just under
        // TEXT_WIDTH. A panel beside the work panel at its full width gives false.
        const auto cell = cell_of(find_child<FrameForMessages>(gui->window(), "messages_panel"));
        return cell == std::make_pair(2, work_column) ||
               (cell == std::make_pair(0, 3) &&
                text_width_of_messages() < FrameForMessages::TEXT_WIDTH &&
                text_width_of_messages() >= MessageArrangement::NARROWEST_TEXT_WIDTH);
    }
    // ASSERT_TRUE returns from the function it stands in, so this helper has to return void. A
    // failure here is recorded, but the calling test carries on with its next line.
    void show_window() {
        gui->window()->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(gui->window()));
    }
    // Shows the window at the top left of the offscreen platform's screen of that name.
    QScreen* show_window_on(const char* screen_name) {
        // Screen and position are both set before the window is shown, so it is first exposed on
        // the chosen screen instead of being moved there afterwards.
        QScreen* screen = screen_named(screen_name);
        gui->window()->setScreen(screen);
        gui->window()->move(screen->availableGeometry().topLeft());
        show_window();
        return screen;
    }

    // Declared before gui on purpose. Members are constructed in this order and destroyed in
    // reverse, so the recorder exists before the window is given a reference to it and outlives
    // the window.
    RecordingRequests requests;
    std::unique_ptr<GUIMain> gui;
};

TEST_F(GUIMainTest, ItStartsInDirectorySelectionWithTheMessagePanelBeside) {
    EXPECT_EQ(gui->window()->windowTitle(), "Brallowick Mendrevy - TOTK");
    // The flags follow the order in shown_panels: directory selection, slot table, item restore,
    // messages. The window is not shown in this test, which isVisibleTo tolerates.
    EXPECT_EQ(shown_panels(), (std::vector<bool>{true, false, false, true}));
    EXPECT_EQ(cell_of(find_child<FrameForDirectorySelect>(gui->window(), "directory_select_panel")),
              std::make_pair(0, 0));
    EXPECT_EQ(cell_of(find_child<FrameForMessages>(gui->window(), "messages_panel")),
              std::make_pair(0, 3));
    // The other two panels are built when first needed, after the window shows.
    EXPECT_EQ(gui->window()->findChild<QWidget*>("slot_table_panel"), nullptr);
    EXPECT_EQ(gui->window()->findChild<QWidget*>("item_restore_panel"), nullptr);
    EXPECT_EQ(messages(), "");
    EXPECT_TRUE(requests.calls.empty());
}

// One mode of the window: the member function that enters it, the panel flags expected in the
// order of shown_panels, and the grid column of its work panel, 0 to 2. The messages stand in
// column 3 in each case, so columns between the two must take no room.
struct ModeCase {
    const char* name;
    void (GUIMain::*enter)();
    std::vector<bool> shown;
    int work_column;
};

// Shown by name in the test output instead of as raw bytes.
void PrintTo(const ModeCase& c, std::ostream* out) {
    *out << c.name;
}

// Adds the mode parameter to the common fixture. A TEST_P on this class runs once for each
// ModeCase in the instantiation further down.
class GUIMainModes : public GUIMainTest, public ::testing::WithParamInterface<ModeCase> {};

// For the slot table case the loop goes from directory, slot table, item restore and slot table
// again into the slot table. The checks stand inside the loop because a leftover of the previous
// mode, such as a panel still shown or a width too large, would appear after one particular step.
TEST_P(GUIMainModes, EachModeShowsOneWorkPanelDirectlyLeftOfTheMessages) {
    show_window();
    // From every other mode, and again from itself.
    for (auto from : {&GUIMain::enter_directory_select_mode, &GUIMain::enter_slot_table_mode,
                      &GUIMain::enter_item_restore_mode, GetParam().enter}) {
        (gui.get()->*from)();
        (gui.get()->*GetParam().enter)();
        EXPECT_EQ(shown_panels(), GetParam().shown);
        // The three lookups return different pointer types, and a conditional expression needs one
        // common type. The cast makes the inner expression a QWidget pointer, to which the other
        // two then convert.
        QWidget* work =
            GetParam().work_column == 0
                ? find_child<FrameForDirectorySelect>(gui->window(), "directory_select_panel")
            : GetParam().work_column == 1
                ? static_cast<QWidget*>(
                      find_child<FrameForSlotTable>(gui->window(), "slot_table_panel"))
                : find_child<FrameForItemRestore>(gui->window(), "item_restore_panel");
        EXPECT_EQ(cell_of(work), std::make_pair(0, GetParam().work_column));
        EXPECT_EQ(cell_of(find_child<FrameForMessages>(gui->window(), "messages_panel")),
                  std::make_pair(0, 3));
        // Layout requests are posted events, so geometry is stale until they run. QRect::right is
        // left + width - 1: a work panel at 10 that is 300 wide has right() 309, and the messages
        // must start at 309 + 1 + 20 = 330.
        QApplication::processEvents();
        // Outer spacing 10 on the right of the work panel and 10 on the left of the messages.
        EXPECT_EQ(find_child<FrameForMessages>(gui->window(), "messages_panel")->geometry().left(),
                  work->geometry().right() + 1 + 20);
        // The window has to shrink as well as grow with the mode. Coming from a larger work panel,
        // a size kept from before would differ from the hint.
        EXPECT_EQ(gui->window()->size(), gui->window()->sizeHint());
        EXPECT_EQ(text_width_of_messages(), FrameForMessages::TEXT_WIDTH);
    }
    EXPECT_TRUE(requests.calls.empty());
}

TEST_P(GUIMainModes, OnALargeScreenTheWindowIsThePanelsSizeAndNeverScrolls) {
    // Shown on the default screen, without picking one by name, in contrast to the next test.
    show_window();
    (gui.get()->*GetParam().enter)();
    QApplication::processEvents();
    auto* scroll_area = find_child<QScrollArea>(gui->window(), "window_scroll_area");
    // The three size checks form a chain: the window takes the content's hint, cannot be made
    // smaller than it, and passes the whole area on to the viewport. A visible scroll bar or a
    // frame around the scroll area would take pixels from the viewport and break the third one.
    EXPECT_EQ(gui->window()->size(), content()->sizeHint());
    EXPECT_EQ(gui->window()->minimumSize(), content()->sizeHint());
    EXPECT_EQ(scroll_area->viewport()->size(), content()->size());
    EXPECT_FALSE(scroll_area->verticalScrollBar()->isVisible());
    EXPECT_FALSE(scroll_area->horizontalScrollBar()->isVisible());
}

TEST_P(GUIMainModes, OnAScreenSmallerThanThePanelsTheWindowFitsAndItsContentScrolls) {
    QScreen* small = show_window_on("small");
    // Into the mode from each other one: the window fits the screen every time.
    for (auto from : {&GUIMain::enter_directory_select_mode, &GUIMain::enter_slot_table_mode,
                      &GUIMain::enter_item_restore_mode}) {
        (gui.get()->*from)();
        (gui.get()->*GetParam().enter)();
        QApplication::processEvents();
        // The limit is the available geometry, which leaves out areas the system reserves, and not
        // the full screen size.
        const QSize room = small->availableGeometry().size();
        EXPECT_LE(gui->window()->width(), room.width());
        EXPECT_LE(gui->window()->height(), room.height());
        // The minimum size is checked as well, because a minimum beyond the screen would force the
        // window past the edge whatever size it was given.
        EXPECT_LE(gui->window()->minimumWidth(), room.width());
        EXPECT_LE(gui->window()->minimumHeight(), room.height());
        // No room for the message panel's full width beside the work panel: it is narrowed
        // there, or it stands below the work panel (with the fonts of Linux, narrowed).
        EXPECT_TRUE(messages_narrowed_or_below(GetParam().work_column));
        // The panels keep their size; scrolled to the end, their far corner is in view.
        auto* scroll_area = find_child<QScrollArea>(gui->window(), "window_scroll_area");
        // The content may be stretched to a viewport wider than its hint, so the width has a lower
        // bound only. Its height must match the hint exactly: neither squeezed to fit the screen
        // nor stretched.
        EXPECT_GE(content()->width(), content()->sizeHint().width());
        EXPECT_EQ(content()->height(), content()->sizeHint().height());
#ifndef _WIN32
        // Wine's offscreen platform measures every character as a wide box: there the work
        // panel alone is wider than this screen, and the content scrolls sideways too.
        EXPECT_FALSE(scroll_area->horizontalScrollBar()->isVisible());
#endif
        EXPECT_TRUE(scroll_area->verticalScrollBar()->isVisible());
        // Both bars go to their maximum so the same check works where the content scrolls sideways
        // too. A bar with nothing to scroll has a maximum equal to its minimum, and setting it
        // changes nothing.
        scroll_area->verticalScrollBar()->setValue(scroll_area->verticalScrollBar()->maximum());
        scroll_area->horizontalScrollBar()->setValue(scroll_area->horizontalScrollBar()->maximum());
        QApplication::processEvents();
        // bottomRight is the last pixel inside the content, at (width - 1, height - 1), and mapTo
        // turns it into viewport coordinates. If it lies inside the viewport at full scroll, no
        // part of the panels is out of reach.
        const QPoint far_corner =
            content()->mapTo(scroll_area->viewport(), content()->rect().bottomRight());
        EXPECT_TRUE(scroll_area->viewport()->rect().contains(far_corner)) << GetParam().name;
    }
}

// A slot table as the Steam Deck shows it: six slots, opening from older slots on.
void show_six_slots_with_older_ones(GUIMain& gui) {
    // Rows go in newest first. The first one is the slot shown as newest, and the other five count
    // as older slots.
    std::vector<SlotEntry> entries;
    for (const char* name : {"slot_02", "slot_03", "slot_01", "slot_05", "slot_04", "slot_00"}) {
        // entries.size() is read before the new row is added, so it is the row's index. slot_02
        // gets the base time and the status mod, slot_03 is 3600 seconds older and orig, and
        // slot_00 at index 5 is 18000 seconds older.
        entries.push_back({name, 1684591402.0 - 3600.0 * static_cast<double>(entries.size()),
                           entries.empty() ? SlotStatus::mod : SlotStatus::orig});
    }
    gui.set_save_slot_table_data(entries);
    gui.enter_slot_table_mode();
    // click() takes effect at once, but the larger table reaches the window's size and the
    // messages' place through posted events. Callers may read cells and geometry only after the
    // wait that follows.
    find_child<QAbstractButton>(gui.window(), "older_slots_switch")->click();
    QTest::qWait(50);
}

// Where not even the narrowest message panel is left beside the work panel, it and the strip
// stand below it, in its column.
TEST_F(GUIMainTest, OnANarrowScreenTheMessagesGoBelowAWideWorkPanel) {
    show_window_on("small");
    show_six_slots_with_older_ones(*gui);
    // The slot table works in column 1, so the messages go to row 2 and the progress strip to row
    // 3 of that same column.
    EXPECT_EQ(cell_of(find_child<FrameForMessages>(gui->window(), "messages_panel")),
              std::make_pair(2, 1));
    EXPECT_EQ(cell_of(find_child<QWidget>(gui->window(), "progress_strip")), std::make_pair(3, 1));
    // Back to a narrower work panel: beside it again (under Wine's wide boxes of characters the
    // directory panel leaves no room either, and the panel stands below it in its column).
    gui->enter_directory_select_mode();
    QTest::qWait(50);
#ifdef _WIN32
    const std::pair<int, int> back = std::make_pair(2, 0);
#else
    const std::pair<int, int> back = std::make_pair(0, 3);
#endif
    EXPECT_EQ(cell_of(find_child<FrameForMessages>(gui->window(), "messages_panel")), back);
}

// Narrowing the message panel makes the content lay itself out again; that never moves the
// panel again: it keeps its place and width however often the layouts run.
TEST_F(GUIMainTest, TheMessagesKeepTheirPlaceThroughTheLayoutRequestsTheyCause) {
    show_window_on("1280x800");
    show_six_slots_with_older_ones(*gui);
    auto* messages = find_child<FrameForMessages>(gui->window(), "messages_panel");
    // Without this the loop would prove little: a message panel that was never narrowed or moved
    // has no reason to trigger another layout.
    ASSERT_TRUE(messages_narrowed_or_below(1));
    const QRect placed = messages->geometry();
    const int width = text_width_of_messages();
    for (int round = 0; round < 5; ++round) {
        // updateGeometry reports a possibly changed size hint to the parent layout, and the event
        // posted next asks the content itself for a layout. If placing the panel depended on its
        // present width, these rounds would make it drift or flip between two places.
        messages->updateGeometry();
        // The event must be made with new, because postEvent takes ownership and the event queue
        // deletes it after delivery.
        QCoreApplication::postEvent(content(), new QEvent(QEvent::LayoutRequest));
        QTest::qWait(20);
        EXPECT_EQ(messages->geometry(), placed);
        EXPECT_EQ(text_width_of_messages(), width);
    }
}

// On a touch screen a finger scrolls the window's content where it does not fit the screen, and
// the message panel and the directory area, which show no scroll bars.
TEST_F(GUIMainTest, TheWindowAndItsTextAreasScrollByTouch) {
    EXPECT_TRUE(scrolls_by_touch(find_child<QScrollArea>(gui->window(), "window_scroll_area")));
    for (const char* name : {"textbox_messages_from_processes", "textbox_save_slots_directory"}) {
        EXPECT_TRUE(scrolls_by_touch(find_child<QPlainTextEdit>(gui->window(), name))) << name;
    }
}

TEST_F(GUIMainTest, TheKeyboardPathStartsAtTheConfirmButton) {
    // Tab passes over disabled widgets and the confirm button starts out disabled, so without this
    // call the focus would land somewhere else.
    gui->enable_directory_confirm_button();
    show_window();
    // focusWidget is null while no window of the application is active. Being exposed is not
    // enough, hence the separate wait for activation before the key is sent.
    gui->window()->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(gui->window()));
    QTest::keyClick(gui->window(), Qt::Key_Tab);
    ASSERT_NE(QApplication::focusWidget(), nullptr);
    EXPECT_EQ(QApplication::focusWidget()->objectName(), "confirm_button");
}

// Three modes times the three TEST_P bodies give nine tests. The lambda turns the case name into
// the test's suffix, which must be unique within the suite and may hold only letters, digits and
// underscores.
INSTANTIATE_TEST_SUITE_P(
    Modes, GUIMainModes,
    ::testing::Values(
        ModeCase{"DirectorySelect",
                 &GUIMain::enter_directory_select_mode,
                 {true, false, false, true},
                 0},
        ModeCase{"SlotTable", &GUIMain::enter_slot_table_mode, {false, true, false, true}, 1},
        ModeCase{"ItemRestore", &GUIMain::enter_item_restore_mode, {false, false, true, true}, 2}),
    [](const auto& info) { return std::string(info.param.name); });

// The tour enters the other two modes for the first time, which builds their panels, and ends
// where it began. The path, the enabled button and the message must survive both the hiding and
// that building.
TEST_F(GUIMainTest, AModeChangeLeavesThePanelsContentsAlone) {
    gui->display_directory_of_save_slots("/home/user/saves");
    gui->enable_directory_confirm_button();
    gui->display_message_from_process("kept");
    gui->enter_slot_table_mode();
    gui->enter_item_restore_mode();
    gui->enter_directory_select_mode();
    EXPECT_EQ(
        find_child<QPlainTextEdit>(gui->window(), "textbox_save_slots_directory")->toPlainText(),
        "/home/user/saves");
    EXPECT_TRUE(find_child<QPushButton>(gui->window(), "confirm_button")->isEnabled());
    EXPECT_EQ(messages(), "kept\n");
}

TEST_F(GUIMainTest, EnlargingTheWindowMovesNoPanelAndGrowsNone) {
    show_window();
    QApplication::processEvents();
    // The places are copied as rectangles before the resize. Reading them only afterwards would
    // compare the new geometry with itself.
    const QRect directory =
        find_child<FrameForDirectorySelect>(gui->window(), "directory_select_panel")->geometry();
    const QRect messages_at =
        find_child<FrameForMessages>(gui->window(), "messages_panel")->geometry();
    const QRect strip_at = find_child<QWidget>(gui->window(), "progress_strip")->geometry();
    gui->window()->resize(gui->window()->size() + QSize(400, 300));
    // activate makes the layout redo its work now. A layout that handed out the extra 400 by 300
    // pixels to the panels or the gaps between them would then show it in the rectangles below.
    grid_of(content())->activate();
    QApplication::processEvents();
    EXPECT_EQ(
        find_child<FrameForDirectorySelect>(gui->window(), "directory_select_panel")->geometry(),
        directory);
    EXPECT_EQ(find_child<FrameForMessages>(gui->window(), "messages_panel")->geometry(),
              messages_at);
    EXPECT_EQ(find_child<QWidget>(gui->window(), "progress_strip")->geometry(), strip_at);
}

// One listener call and the controller calls expected from it. The operation receives the window
// as an argument because the cases are created when tests are registered, before any fixture has
// built a window.
struct ForwardCase {
    const char* name;
    std::function<void(GUIMain&)> operation;
    Calls expected;
};

// Shown by name in the test output instead of as raw bytes.
void PrintTo(const ForwardCase& c, std::ostream* out) {
    *out << c.name;
}

class GUIMainForwarding : public GUIMainTest, public ::testing::WithParamInterface<ForwardCase> {};

TEST_P(GUIMainForwarding, PanelOperationsReachTheControllerUnchanged) {
    GetParam().operation(*gui);
    // The whole list is compared, so an extra call or a changed argument fails as much as a
    // missing one. The empty message area then shows that forwarding prints nothing on the way.
    EXPECT_EQ(requests.calls, GetParam().expected);
    EXPECT_EQ(messages(), "");
}

// Listener and controller names differ in places: on_save_slot_refresh_request has to arrive as
// on_refresh_save_slot_table_request. Indexes 0 and 5 must come through without a shift, and
// amounts as given, from 0 to 999999. Each case expects a single controller call.
INSTANTIATE_TEST_SUITE_P(
    Operations, GUIMainForwarding,
    ::testing::Values(
        ForwardCase{"Confirm",
                    [](GUIMain& g) { directory_listener(g).on_confirm_and_continue_request(); },
                    {"on_confirm_and_continue_request()"}},
        ForwardCase{"Refresh",
                    [](GUIMain& g) { table_listener(g).on_save_slot_refresh_request(); },
                    {"on_refresh_save_slot_table_request()"}},
        ForwardCase{"OpenNewest",
                    [](GUIMain& g) { table_listener(g).on_open_save_slot_request(0); },
                    {"on_open_file_at_slot_index_request(0)"}},
        ForwardCase{"OpenOlder",
                    [](GUIMain& g) { table_listener(g).on_open_save_slot_request(5); },
                    {"on_open_file_at_slot_index_request(5)"}},
        ForwardCase{
            "ImageButton",
            [](GUIMain& g) { restore_listener(g).on_item_restore_request(SWORD_DURABILITY, 0); },
            {"on_item_restore_request(sword durability, 0)"}},
        ForwardCase{
            "Refill",
            [](GUIMain& g) { restore_listener(g).on_item_restore_request(RUPEE_REFILL, 999999); },
            {"on_item_restore_request(rupee refill, 999999)"}},
        ForwardCase{"Write",
                    [](GUIMain& g) { restore_listener(g).on_write_changes_request(); },
                    {"on_write_save_data_to_file_request()"}},
        ForwardCase{"Discard",
                    [](GUIMain& g) { restore_listener(g).on_discard_changes_request(); },
                    {"on_discard_save_data_request()"}},
        ForwardCase{"DiscardAndReload",
                    [](GUIMain& g) { restore_listener(g).on_discard_changes_and_reload_request(); },
                    {"on_discard_save_data_and_reload_request()"}},
        ForwardCase{"CancelReading",
                    [](GUIMain& g) { progress_listener(g).on_cancel_reading_request(); },
                    {"on_cancel_reading_request()"}},
        // The controller owns the mode: going back is its to do.
        ForwardCase{"GoBackToDirectorySelection",
                    [](GUIMain& g) { table_listener(g).on_go_back_to_directory_select_request(); },
                    {"on_go_back_to_directory_select_request()"}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(GUIMainTest, AValueNotSetIsOneLineWithNoBlankLineBefore) {
    gui->display_message_from_process("earlier");
    // An amount that was not set ends in the window: it becomes a message and no request, so the
    // controller does not hear of it. The name of the refill is part of the line.
    restore_listener(*gui).on_value_not_set(ARROW_REFILL);
    EXPECT_EQ(messages(), "earlier\narrow refill value is not set\n");
    EXPECT_TRUE(requests.calls.empty());
}

TEST_F(GUIMainTest, TheHelpIsAppendedWholeOnEveryClickAfterABlankTitleBlank) {
    // The help, then this system's part after a blank line.
    const QString help = "\n" + QString::fromStdString(DIR_SELECT_MESSAGE_TITLE) + "\n\n" +
                         QString::fromStdString(DIR_SELECT_MESSAGE) + "\n\n" +
                         QString::fromStdString(platform_directory_help()) + "\n";
    // The button is found by its text, in which the line break counts. The assertion after the
    // loop stops the test there if the text changes, before a null button is clicked.
    QPushButton* info = nullptr;
    for (QPushButton* button :
         find_child<FrameForDirectorySelect>(gui->window(), "directory_select_panel")
             ->findChildren<QPushButton*>()) {
        if (button->text() == "Info about selecting\nthe directory") {
            info = button;
        }
    }
    ASSERT_NE(info, nullptr);
    show_window();
    QTest::mouseClick(info, Qt::LeftButton);
    QTest::mouseClick(info, Qt::LeftButton);
    // Two clicks must give the help twice in a row. Replacing the earlier text would leave one
    // copy, and a separator of its own would put something between the two.
    EXPECT_EQ(messages(), help + help);
    EXPECT_TRUE(requests.calls.empty());
    // The expected help above is put together from the shared text constants, so a change to those
    // would pass unnoticed. These literals pin the actual wording at the start and inside the
    // help.
    EXPECT_TRUE(messages().startsWith(
        "\nInfo about selecting the parent directory of the TOTK save slots\n\nThe parent "
        "directory of the TOTK save slots will have subdirectories named: slot_00, slot_01, "
        "slot_02, etc\n\n"));
    EXPECT_TRUE(messages().contains(
        "\\MANY_ZEROS_THEN_SMALL_NUMBER\\1\nbut using this directory did not work:\n...\\user"));
}

// Each system's part of the help names its own places and none of the other's; the program
// shows the part of the system it runs on.
TEST(PlatformDirectoryHelp, NamesThePlacesOfItsSystemOnly) {
    // One system's help with the texts it must contain and those it must not. The second list
    // catches a paragraph that was added to both systems by mistake.
    struct Row {
        HelpPlatform platform;
        std::vector<std::string> named;
        std::vector<std::string> not_named;
    };
    const Row rows[] = {
        {HelpPlatform::Linux,
         {"Linux and the Steam Deck", "~/.local/share/EMULATOR_NAME",
          "~/.var/app/EMULATOR_ID/data/EMULATOR_NAME", "Flatpak", "/run/media/YOUR_NAME/",
          ".local and .var", "\"Find save slots automatically\" searches all these places"},
         {"%APPDATA%", "C:\\", "Windows"}},
        {HelpPlatform::Windows,
         {"On Windows", "%APPDATA%", R"(C:\Users\YOUR_NAME\AppData\Roaming)", "address bar",
          "save data location",
          "\"Find save slots automatically\" searches %APPDATA% and "
          "%LOCALAPPDATA%"},
         {"~/", "/run/media", "Linux"}},
    };
    for (const Row& row : rows) {
        const std::string help = platform_directory_help(row.platform);
        for (const std::string& text : row.named) {
            EXPECT_NE(help.find(text), std::string::npos) << text << " is not in:\n" << help;
        }
        for (const std::string& text : row.not_named) {
            EXPECT_EQ(help.find(text), std::string::npos) << text << " is in:\n" << help;
        }
        // Whole sentences in paragraphs apart by one blank line.
        EXPECT_EQ(help.find("\n\n\n"), std::string::npos);
        // Callers put a blank line of their own before this text, as the tests of the help message
        // and of the tip do. A leading line break here would make it two blank lines.
        EXPECT_NE(help.front(), '\n');
        EXPECT_TRUE(help.back() == '.') << help;
    }
#ifdef Q_OS_WIN
    // The overload without an argument has to choose the part of the system the program was built
    // for, which is decided at compile time as it is here.
    EXPECT_EQ(platform_directory_help(), platform_directory_help(HelpPlatform::Windows));
#else
    EXPECT_EQ(platform_directory_help(), platform_directory_help(HelpPlatform::Linux));
#endif
}

TEST_F(GUIMainTest, ChoosingADirectoryShowsTheTipThenTheChooserAndSendsThePathAsBytes) {
    const QString chosen = QString::fromUtf8("/home/jörg/My Saves");
    // Two rounds, one with the tip closed by OK and one with it closed otherwise. The chooser must
    // follow in both, because the tip only informs and its answer decides nothing.
    for (bool tip_closed_by_ok : {true, false}) {
        // Answers have to be queued before the request, since it opens the tip and the chooser and
        // returns only when both are answered.
        Dialogs::queue_box_answer(tip_closed_by_ok);
        Dialogs::queue_path_answer(chosen);
        directory_listener(*gui).on_select_directory_request();
    }
    const QList<Dialogs::Shown> shown = Dialogs::take_shown();
    // An assertion and not an expectation, because the loop below indexes up to shown[3].
    ASSERT_EQ(shown.size(), 4);
    // The dialogs were recorded in the order tip, chooser, tip, chooser. The even positions 0 and
    // 2 are therefore the tips, and i + 1 is the chooser that belongs to each.
    for (int i : {0, 2}) {
        EXPECT_EQ(shown[i].kind, "information");
        EXPECT_EQ(shown[i].title, "Tip");
        EXPECT_EQ(shown[i].text.toStdString(),
                  DIR_SELECT_POP_UP + "\n\n" + platform_directory_help());
        EXPECT_EQ(shown[i + 1].kind, "directory");
        EXPECT_EQ(shown[i + 1].title.toStdString(), DIR_SELECT_TITLE);
    }
    // The letter ö is the two bytes C3 B6 in UTF-8. The escape \xb6 ends before the r, which is no
    // hexadecimal digit; a following letter from a to f would have been swallowed by it.
    const std::string bytes = "/home/j\xc3\xb6rg/My Saves";
    EXPECT_EQ(requests.calls, (Calls{"on_set_directory_of_save_slots_request(" + bytes + ")",
                                     "on_set_directory_of_save_slots_request(" + bytes + ")"}));
}

TEST_F(GUIMainTest, CancelledChoosersChangeNothing) {
    gui->display_message_from_process("before");
    Dialogs::queue_box_answer(true);
    Dialogs::queue_path_answer("");
    directory_listener(*gui).on_select_directory_request();
    Dialogs::queue_path_answer("");
    directory_listener(*gui).on_select_individual_file_request();
    EXPECT_TRUE(requests.calls.empty());
    EXPECT_EQ(messages(), "before\n");
    EXPECT_EQ(shown_panels(), (std::vector<bool>{true, false, false, true}));
    // Three dialogs in all: the tip and the chooser for the directory, and one chooser for the
    // file, which comes without a tip.
    EXPECT_EQ(Dialogs::take_shown().size(), 3);
}

TEST_F(GUIMainTest, TheFileChooserOffersSaveFilesFirstThenAllFiles) {
    Dialogs::queue_path_answer("/tmp/elsewhere/progress.sav");
    directory_listener(*gui).on_select_individual_file_request();
    const QList<Dialogs::Shown> shown = Dialogs::take_shown();
    ASSERT_EQ(shown.size(), 1);
    EXPECT_EQ(shown[0].kind, "file");
    EXPECT_EQ(shown[0].title, "");
    // Qt separates the filters of a file dialog with two semicolons and starts with the first one.
    // The order inside this string therefore decides that save files are offered before all files.
    EXPECT_EQ(shown[0].text, "save data files (progress.sav);;all files (*.*)");
    EXPECT_EQ(requests.calls,
              (Calls{"on_open_individual_file_request(/tmp/elsewhere/progress.sav)"}));
}

TEST_F(GUIMainTest, PopUpsCarryTheExactTexts) {
    // Queued answers are used up in order. The first belongs to the information box, true to the
    // first warning and false to the second, so the same question must return two different
    // results.
    Dialogs::queue_box_answer(true);
    Dialogs::queue_box_answer(true);
    Dialogs::queue_box_answer(false);
    gui->display_popup_info("Error: no save data is loaded");
    const std::string changes = "These values will change in slot_02:\n  swords: 4 restored";
    EXPECT_TRUE(gui->display_write_to_file_warning(changes));
    EXPECT_FALSE(gui->display_write_to_file_warning(changes));
    const QList<Dialogs::Shown> shown = Dialogs::take_shown();
    ASSERT_EQ(shown.size(), 3);
    EXPECT_EQ(shown[0].kind, "information");
    EXPECT_EQ(shown[0].title, "");
    EXPECT_EQ(shown[0].text, "Error: no save data is loaded");
    EXPECT_EQ(shown[1].kind, "warning");
    EXPECT_EQ(shown[1].title, "WARNING");
    // The fixed warning comes first, then a blank line, then the caller's list of changes with its
    // own line break and indentation kept.
    EXPECT_EQ(shown[1].text,
              "There is always a risk of data loss when using tools like this. By using this app "
              "you are accepting responsibility for any data loss.\n\nThis app will attempt "
              "to:\n- Create a backup of the current save file\n- Write a new save file\n- Delete "
              "older backup files in some cases\n\nThese values will change in slot_02:\n  "
              "swords: 4 restored");
}

// F1, wherever the focus is, and the strip's About button ask for the About box; the box shows the
// controller's paragraphs whole, stays one box when asked again, and leaves the window's title.
TEST_F(GUIMainTest, F1AndTheAboutButtonAskForTheAboutBoxWhichShowsTheTexts) {
    gui->window()->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(gui->window()));
    gui->window()->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(gui->window()));
    find_child<QPushButton>(gui->window(), "confirm_button")->setFocus();
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_F1);
    EXPECT_EQ(requests.calls, Calls{"on_about_request()"});
    // The strip's button must produce the same request as F1. The list then holds two equal
    // entries, one from the key and one from the click.
    auto* about = find_child<QPushButton>(gui->window(), "about_button");
    EXPECT_TRUE(about->isVisible());
    // With ClickFocus a widget takes the focus when clicked but is passed over by Tab.
    EXPECT_EQ(about->focusPolicy(), Qt::ClickFocus) << "the Tab order through the panels changed";
    QTest::mouseClick(about, Qt::LeftButton);
    EXPECT_EQ(requests.calls, (Calls{"on_about_request()", "on_about_request()"}));

    gui->show_about({"Version 9.8.7.", "The folder of save slots you choose is remembered in the "
                                       "file /home/p/.config/brallowick-totk/brallowicktotk.path."},
                    "");
    auto* box = find_child<QDialog>(gui->window(), "about_dialog");
    EXPECT_TRUE(box->isVisible());
    // The box must not be modal, so the window behind it stays usable while it is open.
    EXPECT_FALSE(box->isModal());
    // Collects the paragraph labels anew at each call. The texts are replaced by a later
    // show_about, so a list taken once would be out of date.
    const auto shown = [box] {
        QStringList texts;
        for (const QLabel* label : box->findChildren<QLabel*>(QStringLiteral("about_paragraph"))) {
            texts.append(label->text());
        }
        return texts;
    };
    EXPECT_EQ(shown(), (QStringList{QStringLiteral("Version 9.8.7."),
                                    QStringLiteral("The folder of save slots you choose is "
                                                   "remembered in the file /home/p/.config/"
                                                   "brallowick-totk/brallowicktotk.path.")}));
    EXPECT_EQ(find_child<QLabel>(box, "about_heading")->text(), GUIMain::WINDOW_TITLE);
    EXPECT_EQ(gui->window()->windowTitle(), GUIMain::WINDOW_TITLE);

    // The language: the system's until one is kept; the player's choice is asked to be kept,
    // showing the kept one is not.
    auto* language = find_child<QComboBox>(box, "about_language");
    EXPECT_EQ(language->currentData().toString(), QString());
    // Asking again has to refill the same box. The pointers box and language taken above are used
    // until the end of the test, so a box that was rebuilt would leave them dangling.
    gui->show_about({"Version 9.8.8."}, "de");
    EXPECT_EQ(gui->window()->findChildren<QDialog*>(QStringLiteral("about_dialog")).size(), 1);
    EXPECT_EQ(shown(), QStringList{QStringLiteral("Version 9.8.8.")});
    EXPECT_EQ(language->currentText(), QStringLiteral("Deutsch"));
    // Still the two About requests from before. Showing "de" as the kept language selects Deutsch
    // in the list, but must not be taken for a choice by the player and sent back.
    EXPECT_EQ(requests.calls.size(), 2u);
    language->setFocus();
    // The Down key counts as a choice by the user and moves one entry on from Deutsch, which is
    // why the request carries "it".
    QTest::keyClick(language, Qt::Key_Down);
    EXPECT_EQ(requests.calls.back(), "on_keep_language_request(it)");
    // setCurrentIndex changes the entry without emitting activated, the signal Qt keeps for
    // choices made by the user. The test therefore emits it by hand to stand for picking the first
    // entry.
    language->setCurrentIndex(0);
    emit language->activated(0);
    EXPECT_EQ(requests.calls.back(), "on_keep_language_request()");
    box->close();
    EXPECT_FALSE(box->isVisible());
}

TEST_F(GUIMainTest, ViewOperationsReachTheirPanels) {
    gui->display_directory_of_save_slots("---");
    EXPECT_EQ(
        find_child<QPlainTextEdit>(gui->window(), "textbox_save_slots_directory")->toPlainText(),
        "---");
    // Showing a directory does not enable the button by itself. That takes the separate call
    // below, so a caller can show a text such as "---" that is nothing to confirm.
    EXPECT_FALSE(find_child<QPushButton>(gui->window(), "confirm_button")->isEnabled());
    gui->enable_directory_confirm_button();
    EXPECT_TRUE(find_child<QPushButton>(gui->window(), "confirm_button")->isEnabled());
    gui->display_message_from_process("\nfirst\nsecond");
    // Line breaks inside the message, including a leading one, stay as given, and a single one is
    // added at the end.
    EXPECT_EQ(messages(), "\nfirst\nsecond\n");
    EXPECT_TRUE(requests.calls.empty());
}

// The offer to apply undone changes again shows only when the controller offers it, is gone
// once a save is opened anew, sends its request, and asks its question in a yes/no box.
TEST_F(GUIMainTest, TheOfferToApplyUndoneChangesAgainShowsOnlyWhenOffered) {
    // isVisible is true only if the parents are shown too, so the window must be on screen and in
    // item restore mode before the button can count as visible.
    show_window();
    gui->enter_item_restore_mode();
    auto* button = find_child<QPushButton>(gui->window(), "reapply_button");
    EXPECT_FALSE(button->isVisible());
    gui->offer_reapply_of_undone_changes(true);
    EXPECT_TRUE(button->isVisible());
    EXPECT_EQ(button->text(), "Apply the undone\nchanges again");
    QTest::mouseClick(button, Qt::LeftButton);
    EXPECT_EQ(requests.calls, (Calls{"on_reapply_undone_changes_request()"}));
    // Leaving for the slot table and coming back withdraws the offer, although nobody called
    // offer_reapply_of_undone_changes(false). Code that wants the button after a mode change has
    // to offer it again.
    gui->enter_slot_table_mode();
    gui->enter_item_restore_mode();
    EXPECT_FALSE(button->isVisible());
    // Offered and withdrawn without a mode change in between: the last call wins.
    gui->offer_reapply_of_undone_changes(true);
    gui->offer_reapply_of_undone_changes(false);
    EXPECT_FALSE(button->isVisible());

    Dialogs::reset_test_seam();
    Dialogs::queue_box_answer(false);
    EXPECT_FALSE(gui->confirm_reapply_of_undone_changes("Apply again?\n  raise arrows to 999"));
    const QList<Dialogs::Shown> shown = Dialogs::take_shown();
    ASSERT_EQ(shown.size(), 1);
    EXPECT_EQ(shown[0].kind, "question");
    EXPECT_EQ(shown[0].title, "Apply undone changes again");
    EXPECT_EQ(shown[0].text, "Apply again?\n  raise arrows to 999");
}

// A controller that fails in the middle of a request.
class FailingRequests : public RecordingRequests {
public:
    void on_confirm_and_continue_request() override {
        // Recorded before the throw, so the test can still count the failed request among the
        // calls.
        RecordingRequests::on_confirm_and_continue_request();
        throw std::runtime_error("cannot list the directory");
    }
};

// Stands outside the fixture because the window must be given a recorder that throws. The
// exception starts inside a click delivered by Qt, and it has to be caught before it passes
// through the event loop, with its text written to standard error.
TEST(GUIMainEventLoop, AnErrorFromTheControllerLeavesTheWindowAsItWas) {
    FailingRequests requests;
    GUIMain gui(requests);
    gui.enable_directory_confirm_button();
    gui.window()->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(gui.window()));
    testing::internal::CaptureStderr();
    QTest::mouseClick(find_child<QPushButton>(gui.window(), "confirm_button"), Qt::LeftButton);
    // The second click shows that the first failure left the button working. Two recorded calls
    // mean both clicks reached the controller.
    QTest::mouseClick(find_child<QPushButton>(gui.window(), "confirm_button"), Qt::LeftButton);
    // This ends the capture begun above. Both clicks must lie between the two calls, or their
    // output would not be in the string.
    const std::string written = testing::internal::GetCapturedStderr();
    EXPECT_NE(written.find("cannot list the directory"), std::string::npos) << written;
    EXPECT_EQ(requests.calls.size(), 2u);
    EXPECT_TRUE(gui.window()->isVisible());
    EXPECT_TRUE(
        find_child<FrameForDirectorySelect>(gui.window(), "directory_select_panel")->isVisible());
    EXPECT_TRUE(find_child<QPushButton>(gui.window(), "confirm_button")->isEnabled());
}

// Colours as a screen shows them: the centre of a widget drawn by itself.
QColor colour_at_centre(QWidget* widget) {
    // grab draws the widget and its children into a picture without the rest of the window. The
    // centre is taken from the picture's size and not the widget's, since on a scaled screen the
    // picture has more pixels than the widget has units.
    const QImage image = widget->grab().toImage();
    return image.pixelColor(image.width() / 2, image.height() / 2);
}

TEST_F(GUIMainTest, FramesLabelsAndButtonsShowTheColoursOfTheirStyles) {
    show_window();
    QWidget* panel = find_child<FrameForDirectorySelect>(gui->window(), "directory_select_panel");
    // Extra widgets that name the styles no rule configures.
    auto* probe_frame = new QFrame(panel);
    set_named_style(probe_frame, FRAME_MID);
    auto* probe_label = new QLabel(panel);
    set_named_style(probe_label, FRAME_INNER);
    // Gets no style name at all and is still expected in the inner colour, which makes that colour
    // the default for labels.
    auto* plain_label = new QLabel(panel);
    for (QWidget* probe : {static_cast<QWidget*>(probe_frame), static_cast<QWidget*>(probe_label),
                           static_cast<QWidget*>(plain_label)}) {
        // No layout places these probes, so they need a size set by hand. They are never shown
        // either, as children added to a visible parent start hidden, but grab draws a hidden
        // widget too.
        probe->resize(20, 20);
    }
    QLabel* title = nullptr;
    for (QLabel* label : panel->findChildren<QLabel*>()) {
        if (label->text() == "Directory selection") {
            title = label;
        }
    }
    ASSERT_NE(title, nullptr);
    const QColor mid("#90B090");
    const QColor inner("#C0D0C0");
    // Two pixels in from the corner is the panel's own background, clear of the widgets placed
    // inside it.
    EXPECT_EQ(panel->grab().toImage().pixelColor(2, 2), mid);
    EXPECT_EQ(colour_at_centre(probe_frame), mid);
    EXPECT_EQ(colour_at_centre(probe_label), inner);
    EXPECT_EQ(colour_at_centre(plain_label), inner);
    const QImage title_image = title->grab().toImage();
    // The title has the panel's colour where a plain label has the inner one. The corner pixel is
    // used because the centre may fall on a letter.
    EXPECT_EQ(title_image.pixelColor(0, 0), mid);
    EXPECT_EQ(
        colour_at_centre(find_child<QPlainTextEdit>(gui->window(), "textbox_save_slots_directory")),
        QColor("#303030"));

    const QImage window = gui->window()->grab().toImage();
    EXPECT_EQ(window.pixelColor(2, 2), QColor("#C0C0D0"));
    // Inside the panel's outer spacing the window shows; inside the panel, its own colour.
    const QPoint panel_corner = panel->geometry().topLeft();
    // Three pixels left of the panel lies within its outer spacing of 10, so the window's colour
    // must show there. The panel's geometry is relative to the content and serves as a window
    // position because the content begins at the window's corner and is not scrolled.
    EXPECT_EQ(window.pixelColor(panel_corner + QPoint(-3, 5)), QColor("#C0C0D0"));
    EXPECT_EQ(window.pixelColor(panel_corner + QPoint(2, 2)), mid);
}

TEST_F(GUIMainTest, AButtonIsDrawnInTheInnerColour) {
    show_window();
    QPushButton* button = nullptr;
    for (QPushButton* candidate :
         find_child<FrameForDirectorySelect>(gui->window(), "directory_select_panel")
             ->findChildren<QPushButton*>()) {
        if (candidate->text() == "Select new\ndirectory") {
            button = candidate;
        }
    }
    ASSERT_NE(button, nullptr);
    const QImage image = button->grab().toImage();
    // The first point lies at half height, between the two lines of text, and the second near the
    // bottom edge. A button shaded from top to bottom, as native styles may draw it, could not
    // have the same colour at both.
    EXPECT_EQ(image.pixelColor(image.width() / 4, image.height() / 2), QColor("#C0D0C0"));
    EXPECT_EQ(image.pixelColor(image.width() * 3 / 4, image.height() - 4), QColor("#C0D0C0"));
}

TEST_F(GUIMainTest, ADropDownChoiceIsDrawnInTheInnerColour) {
    // Created before the window is shown, so it is shown along with its parent. It is in no layout
    // and takes its size from its own hint.
    auto* choice =
        new QComboBox(find_child<FrameForDirectorySelect>(gui->window(), "directory_select_panel"));
    choice->addItems({"50", "999"});
    choice->resize(choice->sizeHint());
    show_window();
    const QImage image = choice->grab().toImage();
    // Three pixels from the left edge and three from the top keep clear of the text and of the
    // arrow on the right.
    EXPECT_EQ(image.pixelColor(3, image.height() / 2), QColor("#C0D0C0"));
    EXPECT_EQ(image.pixelColor(image.width() / 3, 3), QColor("#C0D0C0"));
}

} // namespace

namespace {

TEST_F(GUIMainTest, WorkHandedOverFromAnotherThreadRunsOnTheWindowsThreadInOrder) {
    // Work items add to this list on the window's thread and the test reads it there as well, so
    // it needs no lock although another thread hands the work over.
    std::vector<std::pair<int, QThread*>> ran;
    std::thread worker([this, &ran] {
        for (int i = 0; i < 3; ++i) {
            // i is captured by value because the work runs after the loop has ended. By reference
            // it would refer to a variable that no longer exists.
            gui->run_on_window_thread([&ran, i] { ran.emplace_back(i, QThread::currentThread()); });
        }
    });
    // After the join all three items are queued, and this thread has not run its event loop yet.
    // That makes the check for an empty list certain and not a matter of timing.
    worker.join();
    EXPECT_TRUE(ran.empty()) << "it waits for the event loop";

    // qWaitFor runs the event loop until the condition holds or 5000 milliseconds are over. The
    // list must have its three entries before the loop below indexes it.
    ASSERT_TRUE(QTest::qWaitFor([&ran] { return ran.size() == 3; }, 5000));
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(ran[static_cast<std::size_t>(i)].first, i);
        EXPECT_EQ(ran[static_cast<std::size_t>(i)].second, QApplication::instance()->thread());
    }
}

TEST_F(GUIMainTest, WorkHandedOverToAWindowThatIsGoneNeverRuns) {
    bool ran = false;
    gui->run_on_window_thread([&ran] { ran = true; });
    // The window goes while its work is still queued. Had the work been tied to something that
    // lives longer, such as the application, the next processEvents would run it.
    gui.reset();
    QCoreApplication::processEvents();
    QTest::qWait(20);
    EXPECT_FALSE(ran);
}

// The backups list opens before its rows are read; rows posted from another thread while it
// is open change text and become choosable, and updates after it closed are dropped.
TEST_F(GUIMainTest, TheBackupsListsRowsFillInAsUpdatesArriveFromAnotherThread) {
    Dialogs::open_real_dialogs();
    QStringList opened, filled;
    bool first_choosable_at_open = true;
    // choose_backup_to_restore blocks until its dialog closes, so the checks must be arranged
    // before the call. A timer of 0 fires once the dialog's own event loop runs, and the captured
    // references stay valid because this function is still waiting in that call.
    QTimer::singleShot(0, gui->window(), [&] {
        auto* list = find_child<QListWidget>(QApplication::activeModalWidget(), "dialog_list");
        ASSERT_NE(list, nullptr);
        const auto texts = [list] {
            QStringList texts;
            for (int i = 0; i < list->count(); ++i) {
                texts.append(list->item(i)->text());
            }
            return texts;
        };
        opened = texts();
        first_choosable_at_open = (list->item(0)->flags() & Qt::ItemIsSelectable) != 0;
        std::thread poster([this] {
            // Row 1 is posted before row 0. Work runs in the order it was handed over, so once the
            // wait below sees the new text of row 0, row 1 has been updated too.
            gui->run_on_window_thread([this] { gui->update_backup_row(1, "b   broken", false); });
            gui->run_on_window_thread([this] { gui->update_backup_row(0, "a   values", true); });
        });
        // The poster only queues work and does not wait for it to run, so joining it on the
        // window's thread cannot deadlock.
        poster.join();
        EXPECT_TRUE(
            QTest::qWaitFor([list] { return list->item(0)->text() == "a   values"; }, 5000));
        filled = texts();
        // Neither row could be chosen when the list opened. Row 0 becomes current when its update
        // makes it choosable, and the accept below then returns index 0 with nobody having
        // clicked.
        EXPECT_EQ(list->currentRow(), 0) << "the row that became choosable is taken by Enter";
        EXPECT_FALSE(list->item(1)->flags() & Qt::ItemIsSelectable);
        qobject_cast<QDialog*>(QApplication::activeModalWidget())->accept();
    });
    // Both flags are false, so the list opens with two rows that cannot be selected yet. The
    // result is the index of the chosen row.
    const std::optional<std::size_t> chosen = gui->choose_backup_to_restore(
        "slot_00", {"a   reading...", "b   reading..."}, {false, false});
    EXPECT_EQ(opened, QStringList({"a   reading...", "b   reading..."}));
    EXPECT_FALSE(first_choosable_at_open);
    EXPECT_EQ(filled, QStringList({"a   values", "b   broken"}));
    EXPECT_EQ(chosen, std::optional<std::size_t>(0));
    gui->update_backup_row(0, "late", true); // no list open: nothing to change
}

} // namespace

namespace {

// The controls a user can press or type into, each under a name made of what tells it apart
// (its kind, object name, text and accessible texts), with whether it is enabled.
std::map<std::string, bool> enabled_states(QWidget* window) {
    // Finds controls at any depth and whether visible or not, so panels that are built but hidden
    // in the current mode are included.
    std::map<std::string, bool> states;
    QList<QWidget*> controls;
    for (QAbstractButton* button : window->findChildren<QAbstractButton*>()) {
        controls.append(button);
    }
    for (QComboBox* choice : window->findChildren<QComboBox*>()) {
        controls.append(choice);
    }
    for (QLineEdit* entry : window->findChildren<QLineEdit*>()) {
        controls.append(entry);
    }
    for (QWidget* control : controls) {
        const auto* button = qobject_cast<QAbstractButton*>(control);
        // The parts are joined by single spaces, which puts a space on both sides of the object
        // name. usable_during_a_write relies on that to match whole names.
        const std::string name =
            std::string(control->metaObject()->className()) + " " +
            control->objectName().toStdString() + " " +
            (button != nullptr ? button->text().toStdString() : std::string()) + " " +
            control->accessibleName().toStdString() + " " +
            control->accessibleDescription().toStdString();
        // emplace refuses a name already in the map. Without this check a second control of the
        // same name would be dropped, and its state would go untested.
        EXPECT_TRUE(states.emplace(name, control->isEnabled()).second) << "two named " << name;
    }
    return states;
}

// What a running write leaves usable: help, switches that only show or hide, the Cancel of reads,
// and the About box.
bool usable_during_a_write(const std::string& name) {
    // The spaces belong to the match: " cancel_button " does not match a longer object name that
    // merely ends in cancel_button.
    for (const char* object_name : {" info_button ", " older_slots_switch ", " fun_ruining_switch ",
                                    " cancel_button ", " about_button "}) {
        if (name.find(object_name) != std::string::npos) {
            return true;
        }
    }
    return false;
}

std::vector<SlotEntry> slots_with_rows_of_every_kind() {
    // Four rows, one for each status used here. slot_03 comes first as the newest and adds no
    // button to the table's frame; slot_01 adds two, and the missing and the unreadable slot one
    // each, four in total.
    return {{"slot_03", 1684591402.0, SlotStatus::mod},
            {"slot_01", 1684591342.0, SlotStatus::orig},
            {"slot_00", 0.0, SlotStatus::not_found, true},
            {"slot_02", 0.0, SlotStatus::unreadable, true, "permission denied"}};
}

TEST_F(GUIMainTest, WhileASaveIsWrittenEveryControlThatTouchesASaveOrTheSlotsIsDisabled) {
    gui->set_save_slot_table_data(slots_with_rows_of_every_kind());
    gui->offer_reapply_of_undone_changes(true);
    // Taken after the table is filled and the offer is made, so row buttons and the reapply button
    // are in it. The names serve as keys later: one that appears only afterwards makes at() throw.
    const std::map<std::string, bool> before = enabled_states(gui->window());
    // The panels' buttons, the rows', the images, the amounts and the strip's Cancel.
    ASSERT_GE(before.size(), 30u);
    // A button that is disabled beforehand is needed for this test: it must not come back enabled
    // at the end merely because everything is switched on again.
    ASSERT_FALSE(find_child<QPushButton>(gui->window(), "confirm_button")->isEnabled());

    gui->enable_save_controls(false);
    std::size_t disabled = 0;
    for (const auto& [name, enabled] : enabled_states(gui->window())) {
        // A control may be enabled during a write only if it is on the usable list and was enabled
        // before. The about button gives true and true; the confirm button gives false and false.
        EXPECT_EQ(enabled, usable_during_a_write(name) && before.at(name)) << name;
        disabled += enabled ? 0 : 1;
    }
    // The usable list has five names, so at most five controls may be left enabled. This would
    // catch a list entry that matches more controls than intended.
    EXPECT_GE(disabled, before.size() - 5);

    // A click on a disabled control asks nothing.
    show_window();
    gui->enter_item_restore_mode();
    // The button must be disabled even though its panel is now on screen: entering a mode during a
    // write must not enable the controls again.
    QTest::mouseClick(find_child<QPushButton>(gui->window(), "write_button"), Qt::LeftButton);
    gui->enter_slot_table_mode();
    QTest::mouseClick(find_child<QPushButton>(gui->window(), "refresh_button"), Qt::LeftButton);
    EXPECT_TRUE(requests.calls.empty());

    gui->enable_save_controls(true);
    EXPECT_EQ(enabled_states(gui->window()), before);
    // Enabling twice must equal enabling once. The calls set a state and are not counted against
    // each other.
    gui->enable_save_controls(true);
    EXPECT_EQ(enabled_states(gui->window()), before);
}

// What changes while the controls are disabled takes effect once they are enabled again: the
// confirm button of a directory that became known, and the rows of a table shown meanwhile.
TEST_F(GUIMainTest, ControlsChangedWhileDisabledTakeTheirStateWhenEnabledAgain) {
    // Disabled first, then changed: the next two calls must remember what they would enable
    // without letting it take effect yet.
    gui->enable_save_controls(false);
    gui->enable_directory_confirm_button();
    gui->set_save_slot_table_data(slots_with_rows_of_every_kind());
    auto* confirm = find_child<QPushButton>(gui->window(), "confirm_button");
    // Looks the buttons up at each call, since filling the table replaces its rows and pointers
    // kept from before could refer to deleted buttons.
    const auto row_buttons = [this] {
        QList<QPushButton*> buttons;
        for (QPushButton* button :
             find_child<QWidget>(gui->window(), "frame_slot_table")->findChildren<QPushButton*>()) {
            buttons.append(button);
        }
        return buttons;
    };
    // Open and backups for slot_01, backups for slot_00 and slot_02.
    ASSERT_EQ(row_buttons().size(), 4);
    // enable_directory_confirm_button was called above, yet the button stays disabled as long as
    // the save controls are.
    EXPECT_FALSE(confirm->isEnabled());
    for (QPushButton* button : row_buttons()) {
        EXPECT_FALSE(button->isEnabled()) << button->text().toStdString();
    }

    gui->enable_save_controls(true);
    // Widgets removed from the table may stay its children until the event loop deletes them, so
    // the buttons are looked up only after this.
    QApplication::processEvents(); // the old rows go
    EXPECT_TRUE(confirm->isEnabled());
    for (QPushButton* button : row_buttons()) {
        EXPECT_TRUE(button->isEnabled()) << button->text().toStdString();
    }
}

TEST_F(GUIMainTest, DelayedWorkRunsOnTheWindowsThreadAfterItsDelayAndNotBefore) {
    // The number is the place expected in the running order, not the order of posting. The item
    // with 300 milliseconds is handed over first but numbered 2, after the one with 0 and before
    // the one with 600.
    std::vector<std::pair<int, QThread*>> ran;
    gui->run_on_window_thread_after(std::chrono::milliseconds(300),
                                    [&ran] { ran.emplace_back(2, QThread::currentThread()); });
    gui->run_on_window_thread_after(std::chrono::milliseconds(0),
                                    [&ran] { ran.emplace_back(1, QThread::currentThread()); });
    // From another thread too, as work handed over.
    std::thread worker([this, &ran] {
        gui->run_on_window_thread_after(std::chrono::milliseconds(600),
                                        [&ran] { ran.emplace_back(3, QThread::currentThread()); });
    });
    worker.join();
    EXPECT_TRUE(ran.empty()) << "it waits for the event loop";
    ASSERT_TRUE(QTest::qWaitFor([&ran] { return !ran.empty(); }, 5000));
    ASSERT_TRUE(QTest::qWaitFor([&ran] { return ran.size() == 3; }, 5000));
    for (std::size_t i = 0; i < ran.size(); ++i) {
        // Positions 0, 1 and 2 must hold the numbers 1, 2 and 3, so the delays alone decide the
        // order.
        EXPECT_EQ(ran[i].first, static_cast<int>(i) + 1);
        EXPECT_EQ(ran[i].second, QApplication::instance()->thread());
    }
}

TEST_F(GUIMainTest, DelayedWorkDoesNotRunBeforeItsDelay) {
    bool ran = false;
    // The look at 100 milliseconds comes at a twentieth of the delay, which leaves a wide margin
    // on a slow machine. The second wait allows ten seconds, so late work still counts as run.
    gui->run_on_window_thread_after(std::chrono::seconds(2), [&ran] { ran = true; });
    // Well before the delay, whatever the machine's load.
    QTest::qWait(100);
    EXPECT_FALSE(ran);
    EXPECT_TRUE(QTest::qWaitFor([&ran] { return ran; }, 10000));
}

TEST_F(GUIMainTest, DelayedWorkOfAClosedOrDestroyedWindowNeverRuns) {
    show_window();
    bool ran_after_close = false;
    gui->run_on_window_thread_after(std::chrono::milliseconds(50),
                                    [&ran_after_close] { ran_after_close = true; });
    // Closing hides the window but the object stays, so the waiting work has to be held back by
    // the closing itself and not by destruction.
    gui->close_window();
    ASSERT_FALSE(gui->window()->isVisible());
    // Six times the delay of 50 milliseconds, so work that was still scheduled would have run by
    // now.
    QTest::qWait(300);
    EXPECT_FALSE(ran_after_close);

    // Shown again, it runs its delayed work again.
    show_window();
    // Closing must stop delayed work only until the next show. A window that kept a closed mark
    // for good would fail here.
    bool ran_after_show = false;
    gui->run_on_window_thread_after(std::chrono::milliseconds(0),
                                    [&ran_after_show] { ran_after_show = true; });
    EXPECT_TRUE(QTest::qWaitFor([&ran_after_show] { return ran_after_show; }, 5000));

    bool ran_after_destruction = false;
    gui->run_on_window_thread_after(std::chrono::milliseconds(50),
                                    [&ran_after_destruction] { ran_after_destruction = true; });
    // This time the window is destroyed while visible and with the work pending. The flag is a
    // local of the test and outlives it, so work that ran by mistake would be seen.
    gui.reset();
    QTest::qWait(300);
    EXPECT_FALSE(ran_after_destruction);
}

} // namespace
