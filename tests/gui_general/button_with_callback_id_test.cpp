#include "gui_general/button_with_callback_id.h"

#include <QTest>
#include <gtest/gtest.h>
#include <vector>

namespace {

TEST(ButtonWithCallbackID, EachClickReportsTheIdEvenWhenItIsZero) {
    QWidget parent;
    std::vector<CallbackId> seen;
    ButtonWithCallbackID zero(
        &parent, std::int64_t{0}, [&](const CallbackId& id) { seen.push_back(id); }, "zero");
    ButtonWithCallbackID text(&parent, std::string("sword durability"),
                              [&](const CallbackId& id) { seen.push_back(id); });
    parent.show();

    QTest::mouseClick(&zero, Qt::LeftButton);
    QTest::mouseClick(&text, Qt::LeftButton);
    QTest::mouseClick(&zero, Qt::LeftButton);

    const std::vector<CallbackId> expected{std::int64_t{0}, std::string("sword durability"),
                                           std::int64_t{0}};
    EXPECT_EQ(seen, expected);
    EXPECT_EQ(zero.text(), "zero");
}

TEST(ButtonWithCallbackID, ADisabledButtonReportsNothing) {
    QWidget parent;
    int calls = 0;
    ButtonWithCallbackID button(&parent, std::int64_t{3}, [&](const CallbackId&) { ++calls; });
    button.setEnabled(false);
    parent.show();
    QTest::mouseClick(&button, Qt::LeftButton);
    EXPECT_EQ(calls, 0);
}

} // namespace
