// In every language the program speaks, no label's or button's text is cut: each has the room
// its text needs, in each of the window's three modes; and the slot table's columns stay in line.
// On the Steam Deck's screens no mode scrolls sideways and the message panel shows whole.
#include <QAbstractButton>
#include <QApplication>
#include <QLabel>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QStyle>
#include <QStyleOptionButton>
#include <QTest>
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <string>
#include <vector>

#include "gui_general/widget_sizing.h"
#include "gui_specific/gui_main.h"
#include "gui_specific/table_row_app_specific.h"
#include "gui_support/find_child.h"
#include "gui_support/recording_requests.h"
#include "gui_support/screens.h"
#include "i18n/program_translators.h"
#include "shared/program_language.h"

namespace {

// The room a button gives its text and icon.
int room_of(const QAbstractButton* button) {
    if (auto* push = qobject_cast<const QPushButton*>(button)) {
        QStyleOptionButton option;
        option.initFrom(push);
        option.text = push->text();
        option.icon = push->icon();
        option.iconSize = push->iconSize();
        return push->style()->subElementRect(QStyle::SE_PushButtonContents, &option, push).width();
    }
    return button->width();
}

int text_width(const QWidget* widget, const QString& text) {
    int widest = 0;
    for (const QString& line : text.split(QLatin1Char('\n'))) {
        // A mnemonic's "&" and the spaces that end a line are not drawn.
        QString shown = line;
        shown.remove(QLatin1Char('&'));
        while (shown.endsWith(QLatin1Char(' '))) {
            shown.chop(1);
        }
        widest = qMax(widest, widget->fontMetrics().horizontalAdvance(shown));
    }
    return widest;
}

// Every shown label and button whose text does not fit, with what it needs and what it has.
std::vector<std::string> cut_texts(QWidget* window) {
    std::vector<std::string> cut;
    const auto note = [&cut](const QWidget* widget, const QString& text, int need, int room) {
        cut.push_back(widget->objectName().toStdString() + " \"" + text.toStdString() +
                      "\": needs " + std::to_string(need) + " px, has " + std::to_string(room));
    };
    for (QLabel* label : window->findChildren<QLabel*>()) {
        if (!label->isVisibleTo(window) || label->text().isEmpty() || !label->pixmap().isNull()) {
            continue;
        }
        const QRect room = label->contentsRect();
        const int margins = 2 * label->margin() + qMax(label->indent(), 0);
        if (label->wordWrap()) {
            const int need = label->heightForWidth(label->width());
            if (need > label->height()) {
                note(label, label->text(), need, label->height());
            }
        } else if (text_width(label, label->text()) > room.width() - margins) {
            note(label, label->text(), text_width(label, label->text()), room.width() - margins);
        }
    }
    for (QAbstractButton* button : window->findChildren<QAbstractButton*>()) {
        if (!button->isVisibleTo(window) || button->text().isEmpty()) {
            continue;
        }
        const bool has_icon = !button->icon().isNull();
        const int need =
            text_width(button, button->text()) + (has_icon ? button->iconSize().width() + 4 : 0);
        if (qobject_cast<QPushButton*>(button) != nullptr
                ? need > room_of(button)
                : button->sizeHint().width() > button->width()) {
            note(button, button->text(), need, room_of(button));
        }
    }
    return cut;
}

// The slot table's columns, where a cell grown for its text would push the rest of its row out
// of line with the others: each row's cell of a column where the header's is, as wide.
std::vector<std::string> columns_out_of_line(QWidget* window) {
    std::vector<std::string> out_of_line;
    const QList<TableRow*> rows = window->findChildren<TableRow*>();
    for (const TableRow* row : rows) {
        const QList<QLabel*>& header = rows.front()->cells();
        for (qsizetype column = 0; column < row->cells().size() && column < header.size();
             ++column) {
            const QRect cell = row->cells()[column]->geometry();
            const QRect head = header[column]->geometry();
            if (cell.x() != head.x() || cell.width() != head.width()) {
                out_of_line.push_back(row->cells()[column]->text().toStdString() + " under \"" +
                                      header[column]->text().toStdString() + "\"");
            }
        }
    }
    return out_of_line;
}

class TextsFitTest : public ::testing::TestWithParam<std::string> {
protected:
    void SetUp() override {
        install_program_translators(GetParam());
        let_widths_grow_to_fit_texts(GetParam() != "en");
    }
    void TearDown() override {
        install_program_translators("en");
        let_widths_grow_to_fit_texts(false);
    }
};

TEST_P(TextsFitTest, NoTextIsCutInAnyMode) {
    RecordingRequests requests;
    GUIMain gui(requests);
    gui.window()->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(gui.window()));
    gui.set_save_slot_table_data({{"slot_03", 1684591402.0, SlotStatus::mod},
                                  {"slot_01", 1684591342.0, SlotStatus::orig},
                                  {"slot_00", 0.0, SlotStatus::not_found, true},
                                  {"slot_02", 0.0, SlotStatus::unreadable, true, "denied"}});
    gui.update_slot_values(0, {SlotRowValues::State::read, "30.0 / 30.0", "999", "99999"});
    gui.update_slot_values(1, {SlotRowValues::State::unreadable, "", "", ""});
    gui.offer_reapply_of_undone_changes(true);
    for (void (GUIMain::*enter)() :
         {&GUIMain::enter_directory_select_mode, &GUIMain::enter_slot_table_mode,
          &GUIMain::enter_item_restore_mode}) {
        (gui.*enter)();
        QApplication::processEvents();
        EXPECT_THAT(cut_texts(gui.window()), ::testing::IsEmpty());
        EXPECT_THAT(columns_out_of_line(gui.window()), ::testing::IsEmpty());
    }
}

// The Deck's everyday view: six slots read, the newest written by this program, with opening
// from older slots on (and, in the item restore mode, its widest: undone changes offered). No mode
// needs the horizontal scroll bar, and the message panel is in the viewport as the window comes up.
TEST_P(TextsFitTest, OnTheSteamDecksScreensNoModeScrollsSidewaysAndTheMessagesShowWhole) {
    for (const char* screen_name : {"1280x800", "1280x720"}) {
        SCOPED_TRACE(screen_name);
        RecordingRequests requests;
        GUIMain gui(requests);
        QScreen* screen = screen_named(screen_name);
        gui.window()->setScreen(screen);
        gui.window()->move(screen->availableGeometry().topLeft());
        gui.window()->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(gui.window()));
        std::vector<SlotEntry> entries;
        for (const char* name :
             {"slot_02", "slot_03", "slot_01", "slot_05", "slot_04", "slot_00"}) {
            const double time = 1684591402.0 - 3600.0 * static_cast<double>(entries.size());
            entries.push_back({name, time, entries.empty() ? SlotStatus::mod : SlotStatus::orig});
        }
        gui.set_save_slot_table_data(entries);
        for (std::size_t row = 0; row < entries.size(); ++row) {
            gui.update_slot_values(row, {SlotRowValues::State::read, "15.0 / 15.0", "300", "2460"});
        }
        gui.enter_slot_table_mode();
        find_child<QAbstractButton>(gui.window(), "older_slots_switch")->click();
        auto* scroll_area = find_child<QScrollArea>(gui.window(), "window_scroll_area");
        QWidget* messages = find_child<QWidget>(gui.window(), "messages_panel");
        for (void (GUIMain::*enter)() :
             {&GUIMain::enter_directory_select_mode, &GUIMain::enter_slot_table_mode,
              &GUIMain::enter_item_restore_mode}) {
            (gui.*enter)();
            if (enter == &GUIMain::enter_item_restore_mode) {
                gui.offer_reapply_of_undone_changes(true);
            }
            // Until the layouts settle, with the window fitted to them.
            QTest::qWait(50);
            EXPECT_FALSE(scroll_area->horizontalScrollBar()->isVisible());
            EXPECT_LE(gui.window()->width(), screen->availableGeometry().width());
            const QRect shown(messages->mapTo(scroll_area->viewport(), QPoint(0, 0)),
                              messages->size());
            EXPECT_TRUE(scroll_area->viewport()->rect().contains(shown))
                << "message panel at " << shown.x() << "," << shown.y() << " " << shown.width()
                << "x" << shown.height();
            EXPECT_THAT(cut_texts(gui.window()), ::testing::IsEmpty());
        }
    }
}

std::vector<std::string> language_names() {
    std::vector<std::string> names;
    for (const ProgramLanguage::Language& language : ProgramLanguage::languages()) {
        names.push_back(language.name);
    }
    return names;
}

INSTANTIATE_TEST_SUITE_P(Languages, TextsFitTest, ::testing::ValuesIn(language_names()),
                         [](const ::testing::TestParamInfo<std::string>& info) {
                             return info.param;
                         });

} // namespace
