#include <QApplication>
#include <QComboBox>
#include <QFontMetrics>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>
#include <gtest/gtest.h>
#include <memory>
#include <ostream>
#include <string>
#include <vector>

#include "gui_general/button_show_hide.h"
#include "gui_general/entry_with_int_range.h"
#include "gui_general/widget_sizing.h"
#include "gui_specific/frame_for_item_restore.h"
#include "gui_specific/frame_for_messages.h"
#include "gui_specific/gui_main.h"
#include "gui_specific/widget_group_for_refill_app_specific.h"
#include "gui_support/find_child.h"
#include "gui_support/recording_requests.h"
#include "shared/game_specific_constants.h"

namespace {

QPushButton* button_named(QWidget* parent, const std::string& accessible_name) {
    for (QPushButton* button : parent->findChildren<QPushButton*>()) {
        if (button->accessibleName() == QString::fromStdString(accessible_name)) {
            return button;
        }
    }
    return nullptr;
}

QPushButton* button_with_text(QWidget* parent, const QString& text) {
    for (QPushButton* button : parent->findChildren<QPushButton*>()) {
        if (button->text() == text) {
            return button;
        }
    }
    return nullptr;
}

QStringList menu_items(const QComboBox* combo) {
    QStringList items;
    for (int i = 0; i < combo->count(); ++i) {
        items.append(combo->itemText(i));
    }
    return items;
}

std::string report(const std::string& id, std::int64_t value) {
    return "on_item_restore_request(" + id + ", " + std::to_string(value) + ")";
}

class ItemRestoreTest : public ::testing::Test {
protected:
    void SetUp() override {
        gui = std::make_unique<GUIMain>(requests);
        // Built when first shown.
        gui->enter_item_restore_mode();
        panel = find_child<FrameForItemRestore>(gui->window(), "item_restore_panel");
        gui->window()->show();
        QApplication::setActiveWindow(gui->window());
        ASSERT_TRUE(QTest::qWaitForWindowActive(gui->window()));
        ASSERT_EQ(panel->widget_groups().size(), 4u);
        the_switch = find_child<QPushButton>(panel, "fun_ruining_switch");
        ASSERT_EQ(the_switch->text(), "Enable\nfun-ruining");
    }

    void TearDown() override { gui.reset(); }

    WidgetGroupForRefill& group(std::size_t index) { return *panel->widget_groups().at(index); }

    void click(QPushButton* button) {
        ASSERT_NE(button, nullptr);
        ASSERT_TRUE(button->isVisible()) << button->accessibleName().toStdString();
        QTest::mouseClick(button, Qt::LeftButton);
    }

    void click_image(const std::string& id) { click(button_named(panel, id)); }

    // Types into the entry as a user would, leaving the focus in it.
    void type_into(EntryWithIntRange* entry, const QString& text) {
        ASSERT_TRUE(entry->isVisible());
        entry->setFocus(Qt::MouseFocusReason);
        ASSERT_EQ(QApplication::focusWidget(), entry);
        entry->selectAll();
        QTest::keyClick(entry, Qt::Key_Delete);
        QTest::keyClicks(entry, text);
    }

    QString messages() const {
        return find_child<QPlainTextEdit>(gui->window(), "textbox_messages_from_processes")
            ->toPlainText();
    }

    RecordingRequests requests;
    std::unique_ptr<GUIMain> gui;
    FrameForItemRestore* panel = nullptr;
    QPushButton* the_switch = nullptr;
};

TEST_F(ItemRestoreTest, RestoreImagesReportTheirIdentifierWithAmountZero) {
    const std::vector<std::string> ids = {SWORD_DURABILITY, BOW_DURABILITY, SHIELD_DURABILITY,
                                          HEALTH_REFILL};
    for (const std::string& id : ids) {
        QPushButton* button = button_named(panel, id);
        ASSERT_NE(button, nullptr) << id;
        EXPECT_TRUE(button->text().isEmpty()) << "an image button shows only its image";
        EXPECT_EQ(button->iconSize(), QSize(60, 60));
        click(button);
    }
    // The large-number switch has nothing to do with them.
    click(the_switch);
    click_image(SWORD_DURABILITY);
    EXPECT_EQ(requests.calls,
              (std::vector<std::string>{report(SWORD_DURABILITY, 0), report(BOW_DURABILITY, 0),
                                        report(SHIELD_DURABILITY, 0), report(HEALTH_REFILL, 0),
                                        report(SWORD_DURABILITY, 0)}));
}

struct GroupCase {
    const char* label;
    const std::string& id;
    QStringList menu;
    std::int64_t first_report;
    std::int64_t max_int;
};

const std::vector<GroupCase>& group_cases() {
    static const std::vector<GroupCase> cases = {
        {"Refill arrows", ARROW_REFILL, {"50", "100", "200"}, 50, 999},
        {"Refill rupees", RUPEE_REFILL, {"250", "500", "1000"}, 250, 999999},
        {"Refill materials", MATERIALS_REFILL, {"10", "20", "40"}, 10, 999},
        {"Refill z-devices", Z_DEVICE_REFILL, {"10", "20", "40"}, 10, 999},
    };
    return cases;
}

TEST_F(ItemRestoreTest, RefillGroupsStartWithTheirMenusAndReportTheInitialChoice) {
    for (std::size_t i = 0; i < group_cases().size(); ++i) {
        const GroupCase& expected = group_cases()[i];
        WidgetGroupForRefill& g = group(i);
        EXPECT_EQ(g.value_id, expected.id);
        EXPECT_EQ(g.text, expected.label);
        EXPECT_EQ(menu_items(g.option_menu), expected.menu) << expected.label;
        EXPECT_TRUE(g.option_menu->isVisible());
        EXPECT_FALSE(g.entry_int_range->isVisible());
        EXPECT_EQ(g.entry_int_range->min_int, 0);
        EXPECT_EQ(g.entry_int_range->max_int, expected.max_int);
        EXPECT_EQ(g.option_menu->accessibleName(), expected.label);
        EXPECT_EQ(g.entry_int_range->accessibleName(), expected.label);
        // The image of 120 pixels takes 60 logical pixels, as on the restore buttons.
        EXPECT_EQ(g.image_button->iconSize(), QSize(60, 60)) << expected.label;
        click_image(expected.id);
        EXPECT_EQ(requests.calls.back(), report(expected.id, expected.first_report));
    }
    EXPECT_EQ(requests.calls.size(), 4u);
}

TEST_F(ItemRestoreTest, AChoiceMadeInTheDropDownIsWhatTheImageReports) {
    QComboBox* arrows = group(0).option_menu;
    arrows->setFocus(Qt::TabFocusReason);
    QTest::keyClick(arrows, Qt::Key_Down);
    QTest::keyClick(arrows, Qt::Key_Down);
    ASSERT_EQ(arrows->currentText(), "200");
    EXPECT_TRUE(requests.calls.empty()) << "choosing alone sends nothing";
    click_image(ARROW_REFILL);
    EXPECT_EQ(requests.calls, (std::vector<std::string>{report(ARROW_REFILL, 200)}));
    EXPECT_EQ(arrows->currentText(), "200");
}

TEST_F(ItemRestoreTest, TheSwitchReplacesEveryDropDownByAnEmptyEntryTenCharactersWide) {
    click(the_switch);
    EXPECT_EQ(the_switch->text(), "Disable\nfun-ruining");
    QLineEdit reference;
    set_width_in_characters(&reference, 10);
    for (const auto& g : panel->widget_groups()) {
        EXPECT_FALSE(g->simple_mode);
        EXPECT_FALSE(g->option_menu->isVisible());
        EXPECT_TRUE(g->entry_int_range->isVisible());
        EXPECT_TRUE(g->entry_int_range->text().isEmpty());
        EXPECT_EQ(g->entry_int_range->property(REQUESTED_WIDTH_PROPERTY),
                  reference.property(REQUESTED_WIDTH_PROPERTY));
    }

    click_image(ARROW_REFILL);
    EXPECT_TRUE(requests.calls.empty());
    EXPECT_TRUE(messages().endsWith("arrow refill value is not set\n") ||
                messages().endsWith("arrow refill value is not set"))
        << messages().toStdString();
}

struct TypedCase {
    std::size_t group;
    QString typed;
    bool reported;
    std::int64_t value;
    QString text_after;
};

void PrintTo(const TypedCase& c, std::ostream* os) {
    *os << "group " << c.group << " typed \"" << c.typed.toStdString() << "\"";
}

class TypedAmounts : public ItemRestoreTest, public ::testing::WithParamInterface<TypedCase> {};

TEST_P(TypedAmounts, AClickReportsTheCorrectedEntry) {
    const TypedCase& c = GetParam();
    click(the_switch);
    WidgetGroupForRefill& g = group(c.group);
    type_into(g.entry_int_range, c.typed);
    // A real press: the image takes the focus, the entry corrects itself, then the click runs.
    click_image(g.value_id);
    EXPECT_EQ(g.entry_int_range->text(), c.text_after);
    if (c.reported) {
        EXPECT_EQ(requests.calls, (std::vector<std::string>{report(g.value_id, c.value)}));
    } else {
        EXPECT_TRUE(requests.calls.empty());
        EXPECT_TRUE(messages().contains(QString::fromStdString(g.value_id) + " value is not set"));
    }
}

INSTANTIATE_TEST_SUITE_P(
    Entries, TypedAmounts,
    ::testing::Values(TypedCase{0, "150", true, 150, "150"}, TypedCase{0, "0", true, 0, "0"},
                      TypedCase{1, "999999", true, 999999, "999999"},
                      TypedCase{0, "1000", true, 999, "999"}, TypedCase{0, "-5", true, 0, "0"},
                      TypedCase{2, " 042 ", true, 42, " 042 "}, TypedCase{3, "12abc", false, 0, ""},
                      TypedCase{1, "3.5", false, 0, ""}, TypedCase{2, "", false, 0, ""}));

TEST_F(ItemRestoreTest, EachControlKeepsItsChoiceOrTextAcrossSwitchesAndModes) {
    QComboBox* rupees = group(1).option_menu;
    rupees->setFocus(Qt::TabFocusReason);
    QTest::keyClick(rupees, Qt::Key_Down);
    ASSERT_EQ(rupees->currentText(), "500");

    click(the_switch);
    type_into(group(0).entry_int_range, "77");
    type_into(group(3).entry_int_range, "5");
    click(the_switch); // off: the drop-downs come back with their choices
    EXPECT_EQ(the_switch->text(), "Enable\nfun-ruining");
    EXPECT_TRUE(rupees->isVisible());
    EXPECT_EQ(rupees->currentText(), "500");
    EXPECT_EQ(group(0).option_menu->currentText(), "50");
    click_image(RUPEE_REFILL);

    gui->enter_slot_table_mode();
    gui->enter_item_restore_mode();
    click(the_switch); // on again: the entries come back with their texts
    EXPECT_EQ(group(0).entry_int_range->text(), "77");
    EXPECT_EQ(group(3).entry_int_range->text(), "5");
    EXPECT_TRUE(group(1).entry_int_range->text().isEmpty());
    click_image(ARROW_REFILL);
    click_image(Z_DEVICE_REFILL);

    EXPECT_EQ(requests.calls,
              (std::vector<std::string>{report(RUPEE_REFILL, 500), report(ARROW_REFILL, 77),
                                        report(Z_DEVICE_REFILL, 5)}));
}

TEST_F(ItemRestoreTest, SaveButtonsSendTheirRequestsInEitherMode) {
    const std::vector<std::pair<QString, std::string>> buttons = {
        {"Write changes\nto save file", "on_write_save_data_to_file_request()"},
        {"Discard changes\nand go back", "on_discard_save_data_request()"},
        {"Discard changes and\nre-open save file", "on_discard_save_data_and_reload_request()"},
    };
    std::vector<std::string> expected;
    for (int round = 0; round < 2; ++round) {
        for (const auto& [text, call] : buttons) {
            click(button_with_text(panel, text));
            expected.push_back(call);
        }
        click(the_switch);
    }
    EXPECT_EQ(requests.calls, expected);
}

TEST_F(ItemRestoreTest, RestoreImagesFollowTheirHeadingWithoutAGap) {
    QApplication::processEvents();
    QLabel* heading = nullptr;
    for (QLabel* label : panel->findChildren<QLabel*>()) {
        if (label->text() == "Click these wobbins to restore weapon\ndurability and health") {
            heading = label;
        }
    }
    ASSERT_NE(heading, nullptr);
    QPushButton* sword = button_named(panel, SWORD_DURABILITY);
    ASSERT_NE(sword, nullptr);
    // The sub-panel is taller than its content; the heading keeps its own height and the
    // first image follows it after the two 5 pixel spacings.
    EXPECT_EQ(heading->height(), heading->sizeHint().height());
    EXPECT_EQ(sword->y(), heading->geometry().bottom() + 1 + 10);
}

TEST_F(ItemRestoreTest, ShowsItsTexts) {
    QStringList texts;
    for (QLabel* label : panel->findChildren<QLabel*>()) {
        texts.append(label->text());
    }
    for (const char* text :
         {"Click wobbins to restore and refill game items",
          "Click these wobbins to restore weapon\ndurability and health",
          "Restore sword\ndurability", "Restore bow\ndurability", "Restore shield\ndurability",
          "Refill Health",
          "Click these wobbins to refill arrows, rupees,\nand materials. Or skip these to keep "
          "your\nplaythrough more authentic.",
          "Refill arrows", "Refill rupees", "Refill materials", "Refill z-devices",
          "Enable/disable the\nfun-ruining option to\nenter large numbers",
          "Save and discard options for the save data"}) {
        EXPECT_TRUE(texts.contains(QString(text))) << text;
    }
}

// Tab walks the panel in layout order: the restore images top to bottom, then each refill's
// amount followed by its image, the switch, and the save buttons left to right.
TEST_F(ItemRestoreTest, TabFollowsTheLayoutInBothModes) {
    for (int round = 0; round < 2; ++round) {
        std::vector<QWidget*> expected;
        for (const std::string& id :
             {SWORD_DURABILITY, BOW_DURABILITY, SHIELD_DURABILITY, HEALTH_REFILL}) {
            expected.push_back(button_named(panel, id));
        }
        for (const auto& g : panel->widget_groups()) {
            expected.push_back(g->simple_mode ? static_cast<QWidget*>(g->option_menu)
                                              : g->entry_int_range);
            expected.push_back(g->image_button);
        }
        expected.push_back(the_switch);
        expected.push_back(button_with_text(panel, "Write changes\nto save file"));
        expected.push_back(button_with_text(panel, "Discard changes\nand go back"));
        expected.push_back(button_with_text(panel, "Discard changes and\nre-open save file"));

        expected.front()->setFocus(Qt::OtherFocusReason);
        ASSERT_EQ(QApplication::focusWidget(), expected.front());
        for (std::size_t i = 1; i < expected.size(); ++i) {
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
            EXPECT_EQ(QApplication::focusWidget(), expected[i])
                << "round " << round << " step " << i;
        }
        click(the_switch);
    }
}

} // namespace
