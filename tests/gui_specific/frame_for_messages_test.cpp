#include "gui_specific/frame_for_messages.h"

#include <QApplication>
#include <QFontMetrics>
#include <QLabel>
#include <QPlainTextEdit>
#include <QScrollBar>
#include <QTest>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextLayout>
#include <gtest/gtest.h>
#include <ostream>

#include "gui_general/grid_placement.h"
#include "gui_general/named_style.h"
#include "gui_support/find_child.h"

namespace {

struct FrameForMessagesTest : ::testing::Test {
    FrameForMessagesTest() {
        panel.show();
        window.show();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(&window));
    }
    QPlainTextEdit* area() const {
        return find_child<QPlainTextEdit>(&panel, "textbox_messages_from_processes");
    }
    QString text() const { return area()->toPlainText(); }
    void add(const QString& message) { panel.display_message_from_process(message); }
    // Lines the area shows for one block once it is laid out at its width.
    int display_lines(const QTextBlock& block) {
        QApplication::processEvents();
        return block.layout()->lineCount();
    }
    bool block_in_view(const QTextBlock& block) {
        QApplication::processEvents();
        // The block's first and last lines, in the viewport's coordinates (public calls only:
        // casting the area to a subclass it is not, to reach protected ones, is undefined).
        QTextCursor cursor(block);
        const QRect first_line = area()->cursorRect(cursor);
        cursor.movePosition(QTextCursor::EndOfBlock);
        const QRect last_line = area()->cursorRect(cursor);
        return area()->viewport()->rect().contains(first_line.united(last_line));
    }

    QWidget window;
    FrameForMessages panel{&window};
};

struct AppendCase {
    const char* name;
    QStringList messages;
    QString expected;
};

// Shown by name in the test output instead of as raw bytes.
void PrintTo(const AppendCase& c, std::ostream* out) {
    *out << c.name;
}

class MessageAppends : public FrameForMessagesTest,
                       public ::testing::WithParamInterface<AppendCase> {};

TEST_P(MessageAppends, EachMessageEndsWithOneLineBreak) {
    for (const QString& message : GetParam().messages) {
        add(message);
    }
    EXPECT_EQ(text(), GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(
    Texts, MessageAppends,
    ::testing::Values(AppendCase{"One", {"Opened slot_00"}, "Opened slot_00\n"},
                      AppendCase{"EmptyIsABlankLine", {"a", "", "b"}, "a\n\nb\n"},
                      AppendCase{"OnlyEmpty", {""}, "\n"},
                      AppendCase{"LeadingBreakLeavesABlankLine", {"a", "\nb"}, "a\n\nb\n"},
                      AppendCase{"BreaksInsideMakeLines", {"a\nb\nc"}, "a\nb\nc\n"},
                      AppendCase{"TrailingBreak", {"a\n", "b"}, "a\n\nb\n"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(FrameForMessagesTest, TheLayoutAndTheTextAreaAreAsDesigned) {
    EXPECT_EQ(panel.row, 0);
    EXPECT_EQ(panel.col, 3);
    EXPECT_EQ(panel.sticky, STICKY_N);
    EXPECT_EQ(panel.padx, 10);
    EXPECT_EQ(panel.pady, 20);
    QLabel* title = panel.findChild<QLabel*>();
    ASSERT_NE(title, nullptr);
    EXPECT_EQ(title->text(), "Messages");
    EXPECT_EQ(title->property("named_style").toString(), FRAME_MID);
    EXPECT_EQ(area()->parentWidget()->property("named_style").toString(), FRAME_INNER);
    EXPECT_EQ(text(), "");
    EXPECT_TRUE(area()->isReadOnly());
    EXPECT_EQ(area()->horizontalScrollBarPolicy(), Qt::ScrollBarAlwaysOff);
    EXPECT_EQ(area()->verticalScrollBarPolicy(), Qt::ScrollBarAlwaysOff);
    EXPECT_EQ(area()->wordWrapMode(), QTextOption::WrapAnywhere);
    const QImage image = area()->grab().toImage();
    EXPECT_EQ(image.pixelColor(image.width() / 2, image.height() / 2), QColor("#303030"));
    EXPECT_EQ(area()->palette().color(QPalette::Text), QColor("#D0D0D0"));
}

TEST_F(FrameForMessagesTest, ThirtyLinesFitAndTheNewestStaysInView) {
    for (int i = 1; i <= 29; ++i) {
        add(QString("line %1").arg(i));
    }
    // 29 messages and the empty line after them: exactly the 30 lines the area holds.
    EXPECT_EQ(area()->verticalScrollBar()->value(), 0);
    EXPECT_TRUE(block_in_view(area()->document()->firstBlock()));
    EXPECT_TRUE(block_in_view(area()->document()->findBlockByNumber(28)));

    add("line 30");
    add("line 31");
    EXPECT_FALSE(block_in_view(area()->document()->firstBlock()));
    EXPECT_TRUE(block_in_view(area()->document()->findBlockByNumber(30)));
    EXPECT_TRUE(text().startsWith("line 1\nline 2\n"));
}

TEST_F(FrameForMessagesTest, AManyLineMessageEndsInView) {
    QStringList lines;
    for (int i = 1; i <= 45; ++i) {
        lines << QString("help line %1").arg(i);
    }
    add("before");
    add(lines.join('\n'));
    EXPECT_TRUE(block_in_view(area()->document()->findBlockByNumber(45)));
    EXPECT_FALSE(block_in_view(area()->document()->findBlockByNumber(1)));
    EXPECT_EQ(area()->document()->blockCount(), 1 + 45 + 1);
}

TEST_F(FrameForMessagesTest, LinesWiderThanSixtyCharactersWrapAtAnyCharacter) {
    add(QString(60, u'x'));
    add(QString(61, u'y'));
    add(QString(150, u'z'));
    add(QString("C:\\Users\\YOUR_NAME\\AppData\\Roaming\\EMULATOR_NAME\\nand\\user\\save\\"));
    QTextBlock block = area()->document()->firstBlock();
    EXPECT_EQ(display_lines(block), 1);
    block = block.next();
    EXPECT_EQ(display_lines(block), 2);
    EXPECT_EQ(block.layout()->lineAt(0).textLength(), 60);
    block = block.next();
    EXPECT_EQ(display_lines(block), 3);
    block = block.next();
    EXPECT_EQ(display_lines(block), 2);
    EXPECT_EQ(block.layout()->lineAt(0).textLength(), 60) << "cut at a character, not a word";
}

TEST_F(FrameForMessagesTest, TheUserCanNeitherTypeNorDelete) {
    add("kept");
    area()->setFocus();
    QTest::keyClicks(area(), "typed");
    QTest::keyClick(area(), Qt::Key_Backspace);
    QTest::keyClick(area(), Qt::Key_A, Qt::ControlModifier);
    QTest::keyClick(area(), Qt::Key_Delete);
    EXPECT_EQ(text(), "kept\n");
    EXPECT_TRUE(area()->isReadOnly());
}

TEST_F(FrameForMessagesTest, EverythingIsKept) {
    for (int i = 0; i < 2000; ++i) {
        add(QString::number(i));
    }
    EXPECT_EQ(area()->document()->blockCount(), 2001);
    EXPECT_TRUE(text().startsWith("0\n1\n2\n"));
    EXPECT_TRUE(text().endsWith("1999\n"));
}

} // namespace
