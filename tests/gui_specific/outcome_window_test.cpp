#include "gui_specific/outcome_window.h"

#include <QLabel>
#include <QPushButton>
#include <QTest>
#include <functional>
#include <gtest/gtest.h>

#include "gui_support/find_child.h"

namespace {

// The outcome window of a top-up closes however a player without a keyboard, or with one, ends
// it: Enter, Escape, the button, or a click (a tap, a trackpad click) anywhere in it, the text
// included.
TEST(OutcomeWindow, ShowsTheTextAndClosesOnEveryWayOfEndingIt) {
    const std::function<void(OutcomeWindow&)> ways[] = {
        [](OutcomeWindow& window) { QTest::keyClick(&window, Qt::Key_Return); },
        [](OutcomeWindow& window) { QTest::keyClick(&window, Qt::Key_Escape); },
        [](OutcomeWindow& window) {
            QTest::mouseClick(find_child<QPushButton>(&window, "outcome_close_button"),
                              Qt::LeftButton);
        },
        [](OutcomeWindow& window) {
            QTest::mouseClick(find_child<QLabel>(&window, "outcome_text"), Qt::LeftButton);
        },
        [](OutcomeWindow& window) { QTest::mouseClick(&window, Qt::LeftButton, {}, QPoint(2, 2)); },
    };
    for (std::size_t i = 0; i < std::size(ways); ++i) {
        SCOPED_TRACE(i);
        OutcomeWindow window(QStringLiteral("These values will change in slot_02:\n  swords: 4 "
                                            "restored"),
                             false);
        window.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
        EXPECT_EQ(window.text(), "These values will change in slot_02:\n  swords: 4 restored");
        ways[i](window);
        EXPECT_FALSE(window.isVisible());
    }
}

} // namespace
