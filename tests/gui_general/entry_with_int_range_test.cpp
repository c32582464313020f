#include "gui_general/entry_with_int_range.h"

#include <QApplication>
#include <QFocusEvent>
#include <QGridLayout>
#include <QPushButton>
#include <QTest>
#include <gtest/gtest.h>
#include <limits>
#include <ostream>

#include "gui_general/grid_placement.h"
#include "shared/value_error.h"

namespace {

void lose_focus(EntryWithIntRange& entry) {
    QFocusEvent event(QEvent::FocusOut, Qt::TabFocusReason);
    QApplication::sendEvent(&entry, &event);
}

const QString THIRTY_NINES(30, u'9');

struct CorrectionCase {
    QString typed;
    QString after_focus_out;
};

// Shown by name in the test output instead of as raw bytes.
void PrintTo(const CorrectionCase& c, std::ostream* out) {
    *out << "\"" << c.typed.toStdString() << "\" becomes \"" << c.after_focus_out.toStdString()
         << "\"";
}

class EntryCorrection : public ::testing::TestWithParam<CorrectionCase> {};

TEST_P(EntryCorrection, LosingTheFocusCorrectsTheContent) {
    EntryWithIntRange entry(0, 999);
    entry.setText(GetParam().typed);
    lose_focus(entry);
    EXPECT_EQ(entry.text(), GetParam().after_focus_out)
        << "typed: " << GetParam().typed.toStdString();
}

INSTANTIATE_TEST_SUITE_P(
    Range0To999, EntryCorrection,
    ::testing::Values(CorrectionCase{"", ""}, CorrectionCase{"abc", ""}, CorrectionCase{"12ab", ""},
                      CorrectionCase{"3.5", ""}, CorrectionCase{"1e3", ""}, CorrectionCase{"+", ""},
                      CorrectionCase{"1__0", ""}, CorrectionCase{"_1", ""},
                      CorrectionCase{"1_", ""}, CorrectionCase{"+ 7", ""},
                      CorrectionCase{"4 2", ""}, CorrectionCase{QString::fromUtf8("\u0665"), ""},
                      CorrectionCase{"-5", "0"}, CorrectionCase{"1000", "999"},
                      CorrectionCase{"1_000", "999"}, CorrectionCase{THIRTY_NINES, "999"},
                      CorrectionCase{"-" + THIRTY_NINES, "0"}, CorrectionCase{"999", "999"},
                      CorrectionCase{"0042", "0042"}, CorrectionCase{"+7", "+7"},
                      CorrectionCase{" 42 ", " 42 "}, CorrectionCase{"\t5\n", "\t5\n"},
                      CorrectionCase{"-0", "-0"}, CorrectionCase{"0", "0"},
                      CorrectionCase{"9_9_9", "9_9_9"}));

TEST(EntryWithIntRange, ANegativeLowerBoundIsWrittenWithItsSign) {
    EntryWithIntRange entry(-50, 50);
    entry.setText("-51");
    lose_focus(entry);
    EXPECT_EQ(entry.text(), "-50");
    entry.setText("-" + THIRTY_NINES);
    lose_focus(entry);
    EXPECT_EQ(entry.text(), "-50");
}

TEST(EntryWithIntRange, KeptContentGivesItsValue) {
    struct Case {
        QString text;
        std::int64_t value;
    };
    for (const Case& c : {Case{"999", 999}, Case{"0042", 42}, Case{"+7", 7}, Case{" 42 ", 42},
                          Case{"-0", 0}, Case{"1_000", 1000}, Case{"-12", -12}}) {
        EntryWithIntRange entry(-1000, 1000);
        entry.setText(c.text);
        lose_focus(entry);
        EXPECT_EQ(entry.text(), c.text);
        EXPECT_EQ(entry.get_int_value(), c.value) << c.text.toStdString();
        EXPECT_TRUE(entry.is_set_and_in_range());
    }
}

TEST(EntryWithIntRange, NumbersBeyondSixtyFourBitsSaturateInsteadOfOverflowing) {
    EntryWithIntRange entry(0, 999);
    entry.setText(THIRTY_NINES);
    EXPECT_EQ(entry.get_int_value(), std::numeric_limits<std::int64_t>::max());
    entry.setText("9223372036854775808");
    EXPECT_EQ(entry.get_int_value(), std::numeric_limits<std::int64_t>::max());
    entry.setText("-9223372036854775808");
    EXPECT_EQ(entry.get_int_value(), std::numeric_limits<std::int64_t>::min());
    entry.setText("9223372036854775807");
    EXPECT_EQ(entry.get_int_value(), std::numeric_limits<std::int64_t>::max());
}

TEST(EntryWithIntRange, ExtremeBoundsCompareWithoutOverflow) {
    EntryWithIntRange entry(std::numeric_limits<std::int64_t>::min(),
                            std::numeric_limits<std::int64_t>::max());
    entry.setText("-9223372036854775808");
    EXPECT_TRUE(entry.is_set_and_in_range());
    entry.setText("-9223372036854775809");
    EXPECT_FALSE(entry.is_set_and_in_range());
    lose_focus(entry);
    EXPECT_EQ(entry.text(), "-9223372036854775808");
}

TEST(EntryWithIntRange, AContentThatIsNotAWholeNumberHasNoValue) {
    EntryWithIntRange entry(0, 999);
    for (const QString& text : {QString(), QString("abc"), QString("3.5")}) {
        entry.setText(text);
        try {
            entry.get_int_value();
            ADD_FAILURE() << "no error for " << text.toStdString();
        } catch (const ValueError& error) {
            EXPECT_STREQ(error.what(),
                         "the text could not be converted to an int, is the entry box blank?");
        }
        EXPECT_EQ(entry.text(), text);
        EXPECT_FALSE(entry.is_set_and_in_range());
    }
}

TEST(EntryWithIntRange, TheRangeIsJudgedAsTypedUntilTheFocusLeaves) {
    EntryWithIntRange entry(0, 999);
    EXPECT_EQ(entry.text(), "");
    EXPECT_FALSE(entry.is_set_and_in_range());
    entry.setText("1000");
    EXPECT_FALSE(entry.is_set_and_in_range());
    lose_focus(entry);
    EXPECT_EQ(entry.text(), "999");
    EXPECT_TRUE(entry.is_set_and_in_range());
    entry.setText("0");
    EXPECT_TRUE(entry.is_set_and_in_range());
}

TEST(EntryWithIntRange, EveryLossOfFocusChecksAgain) {
    EntryWithIntRange entry(0, 999);
    entry.setText("1000");
    lose_focus(entry);
    EXPECT_EQ(entry.text(), "999");
    entry.setText("abc");
    lose_focus(entry);
    EXPECT_EQ(entry.text(), "");
    entry.setText("-3");
    lose_focus(entry);
    EXPECT_EQ(entry.text(), "0");
}

TEST(EntryWithIntRange, WholeNumberRule) {
    struct Case {
        QString text;
        bool whole;
    };
    for (const Case& c :
         {Case{"7", true}, Case{" -7 ", true}, Case{"+0", true}, Case{"1_2_3", true},
          Case{THIRTY_NINES, true}, Case{"", false}, Case{" ", false}, Case{"-", false},
          Case{"1__2", false}, Case{"1_", false}, Case{"_1", false}, Case{"0x10", false},
          Case{"1.0", false}, Case{"--1", false}}) {
        EXPECT_EQ(EntryWithIntRange::_can_convert_to_int(c.text), c.whole) << c.text.toStdString();
    }
}

TEST(EntryWithIntRange, IsNotShownUntilItsOwnerPlacesIt) {
    QWidget parent;
    auto* entry = new EntryWithIntRange(0, 999, &parent);
    parent.show();
    EXPECT_FALSE(entry->isVisible());
    place(entry, Placement{});
    EXPECT_TRUE(entry->isVisible());
}

// The real order of events: the mouse press gives the button the focus, the entry's check runs,
// and only the release runs the button's action.
TEST(EntryWithIntRange, APressedButtonReadsTheCorrectedContent) {
    QWidget window;
    auto* entry = new EntryWithIntRange(0, 999, &window);
    auto* button = new QPushButton("Refill", &window);
    Placement second;
    second.column = 1;
    place(entry, Placement{});
    place(button, second);
    QString read_in_action;
    bool in_range_in_action = false;
    QObject::connect(button, &QPushButton::clicked, [&] {
        read_in_action = entry->text();
        in_range_in_action = entry->is_set_and_in_range();
    });
    window.show();
    QApplication::setActiveWindow(&window);
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
    entry->setFocus();
    ASSERT_TRUE(entry->hasFocus());

    QTest::keyClicks(entry, "1000");
    EXPECT_EQ(entry->text(), "1000");
    QTest::mouseClick(button, Qt::LeftButton);

    EXPECT_EQ(read_in_action, "999");
    EXPECT_TRUE(in_range_in_action);
    EXPECT_TRUE(button->hasFocus());
}

} // namespace
