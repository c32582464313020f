#include "gui_general/button_show_hide.h"

#include <QTest>
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace {

// What a callback saw when it ran: which callback, its id, the state and the button's text.
struct Seen {
    std::string callback;
    CallbackId id;
    bool showing;
    QString text;
    bool operator==(const Seen&) const = default;
};

struct ButtonShowHideTest : ::testing::Test {
    ButtonShowHide* make(bool show_initially, CallbackId show_id = {}, CallbackId hide_id = {}) {
        auto* button = new ButtonShowHide(
            &parent, [this](const CallbackId& id) { record("show", id); },
            [this](const CallbackId& id) { record("hide", id); }, show_initially, "Show older",
            "Hide older", std::move(show_id), std::move(hide_id));
        subject = button;
        parent.show();
        return button;
    }
    void record(const char* which, const CallbackId& id) {
        seen.push_back(Seen{which, id, subject->is_showing(), subject->text()});
    }

    QWidget parent;
    ButtonShowHide* subject = nullptr;
    std::vector<Seen> seen;
};

TEST_F(ButtonShowHideTest, AClickFlipsTheStateCallsBackAndOnlyThenChangesTheText) {
    ButtonShowHide* button = make(false, std::string("s"), std::int64_t{0});
    EXPECT_FALSE(button->is_showing());
    EXPECT_EQ(button->text(), "Show older");
    EXPECT_TRUE(seen.empty());

    QTest::mouseClick(button, Qt::LeftButton);
    QTest::mouseClick(button, Qt::LeftButton);

    const std::vector<Seen> expected{
        {"show", std::string("s"), true, "Show older"},
        {"hide", std::int64_t{0}, false, "Hide older"},
    };
    EXPECT_EQ(seen, expected);
    EXPECT_FALSE(button->is_showing());
    EXPECT_EQ(button->text(), "Show older");
}

TEST_F(ButtonShowHideTest, ShownInitiallyItNamesHidingAndItsFirstClickHides) {
    ButtonShowHide* button = make(true);
    EXPECT_TRUE(button->is_showing());
    EXPECT_EQ(button->text(), "Hide older");
    EXPECT_TRUE(seen.empty());

    QTest::mouseClick(button, Qt::LeftButton);

    ASSERT_EQ(seen.size(), 1u);
    EXPECT_EQ(seen[0].callback, "hide");
    EXPECT_EQ(button->text(), "Show older");
}

TEST_F(ButtonShowHideTest, WithoutIdsBothCallbacksGetTheAbsentValue) {
    ButtonShowHide* button = make(false);
    QTest::mouseClick(button, Qt::LeftButton);
    QTest::mouseClick(button, Qt::LeftButton);
    ASSERT_EQ(seen.size(), 2u);
    EXPECT_TRUE(std::holds_alternative<std::monostate>(seen[0].id));
    EXPECT_TRUE(std::holds_alternative<std::monostate>(seen[1].id));
}

TEST(ButtonShowHide, DefaultTextsAreShowAndHide) {
    QWidget parent;
    ButtonShowHide button(&parent, nullptr, nullptr);
    EXPECT_EQ(button.text(), "Show");
    parent.show();
    QTest::mouseClick(&button, Qt::LeftButton);
    EXPECT_EQ(button.text(), "Hide");
}

} // namespace
