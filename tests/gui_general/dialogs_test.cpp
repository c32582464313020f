#include "gui_general/dialogs.h"

#include <QAbstractButton>
#include <QApplication>
#include <QFileDialog>
#include <QMessageBox>
#include <QTimer>
#include <functional>
#include <gtest/gtest.h>

namespace {

// Runs the action on the real modal dialog once it is up (from inside its own event loop).
void when_modal_is_up(std::function<void(QWidget*)> action) {
    QTimer::singleShot(0, qApp, [action] {
        QWidget* modal = QApplication::activeModalWidget();
        if (modal == nullptr) {
            when_modal_is_up(action);
            return;
        }
        action(modal);
    });
}

TEST(Dialogs, QueuedAnswersAreTakenInOrderAndWhatWasShownIsRecorded) {
    Dialogs::queue_box_answer(false);
    Dialogs::queue_path_answer("/a");
    Dialogs::queue_box_answer(true);
    Dialogs::queue_path_answer("");
    Dialogs::information(nullptr, "Tip", "text");
    EXPECT_EQ(Dialogs::choose_directory(nullptr, "Pick"), "/a");
    EXPECT_TRUE(Dialogs::warning_ok_cancel(nullptr, "WARNING", "careful"));
    EXPECT_EQ(Dialogs::choose_file_to_open(nullptr, {"a (a)", "b (*.*)"}), "");
    EXPECT_FALSE(Dialogs::has_queued_answers());

    const QList<Dialogs::Shown> shown = Dialogs::take_shown();
    ASSERT_EQ(shown.size(), 4);
    EXPECT_EQ(shown[0].kind, "information");
    EXPECT_EQ(shown[0].title, "Tip");
    EXPECT_EQ(shown[0].text, "text");
    EXPECT_EQ(shown[1].kind, "directory");
    EXPECT_EQ(shown[1].title, "Pick");
    EXPECT_EQ(shown[2].kind, "warning");
    EXPECT_EQ(shown[3].kind, "file");
    EXPECT_EQ(shown[3].text, "a (a);;b (*.*)");
    EXPECT_TRUE(Dialogs::take_shown().isEmpty());
}

TEST(Dialogs, InATestADialogWithoutAnAnswerFailsInsteadOfWaiting) {
    EXPECT_THROW(Dialogs::warning_ok_cancel(nullptr, "WARNING", "x"), std::logic_error);
    EXPECT_THROW(Dialogs::choose_directory(nullptr, "Pick"), std::logic_error);
    EXPECT_EQ(Dialogs::unanswered_calls(), 2);
    Dialogs::reset_test_seam(); // this test wanted the failures
}

struct WarningCase {
    const char* name;
    std::function<void(QMessageBox*)> answer;
    bool expected;
};

class RealWarning : public ::testing::TestWithParam<WarningCase> {};

TEST_P(RealWarning, OnlyOkAnswersTrue) {
    Dialogs::open_real_dialogs();
    QString title;
    QString text;
    QMessageBox::Icon icon = QMessageBox::NoIcon;
    QList<QMessageBox::StandardButton> buttons;
    when_modal_is_up([&](QWidget* modal) {
        auto* box = qobject_cast<QMessageBox*>(modal);
        ASSERT_NE(box, nullptr);
        title = box->windowTitle();
        text = box->text();
        icon = box->icon();
        for (QAbstractButton* button : box->buttons()) {
            buttons.append(box->standardButton(button));
        }
        GetParam().answer(box);
    });
    const bool answer = Dialogs::warning_ok_cancel(nullptr, "WARNING", "risk");
    EXPECT_EQ(answer, GetParam().expected);
    EXPECT_EQ(title, "WARNING");
    EXPECT_EQ(text, "risk");
    EXPECT_EQ(icon, QMessageBox::Warning);
    EXPECT_EQ(buttons.size(), 2);
    EXPECT_TRUE(buttons.contains(QMessageBox::Ok));
    EXPECT_TRUE(buttons.contains(QMessageBox::Cancel));
}

INSTANTIATE_TEST_SUITE_P(
    Answers, RealWarning,
    ::testing::Values(
        WarningCase{"Ok", [](QMessageBox* box) { box->button(QMessageBox::Ok)->click(); }, true},
        WarningCase{"Cancel", [](QMessageBox* box) { box->button(QMessageBox::Cancel)->click(); },
                    false},
        WarningCase{"Closed", [](QMessageBox* box) { box->close(); }, false}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(Dialogs, TheRealInformationBoxHasAnOkButtonAndReturnsHoweverItIsClosed) {
    Dialogs::open_real_dialogs();
    QMessageBox::Icon icon = QMessageBox::NoIcon;
    int button_count = 0;
    bool has_ok = false;
    QString text;
    when_modal_is_up([&](QWidget* modal) {
        auto* box = qobject_cast<QMessageBox*>(modal);
        ASSERT_NE(box, nullptr);
        icon = box->icon();
        button_count = box->buttons().size();
        has_ok = box->button(QMessageBox::Ok) != nullptr;
        text = box->text();
        box->close();
    });
    Dialogs::information(nullptr, QString(), "note");
    EXPECT_EQ(icon, QMessageBox::Information);
    EXPECT_EQ(button_count, 1);
    EXPECT_TRUE(has_ok);
    EXPECT_EQ(text, "note");
}

TEST(Dialogs, TheRealFileChooserOffersBothFiltersWithTheFirstSelectedAndCancelGivesNoPath) {
    Dialogs::open_real_dialogs();
    QStringList filters;
    QString selected;
    QFileDialog::FileMode mode = QFileDialog::Directory;
    when_modal_is_up([&](QWidget* modal) {
        auto* chooser = qobject_cast<QFileDialog*>(modal);
        ASSERT_NE(chooser, nullptr);
        filters = chooser->nameFilters();
        selected = chooser->selectedNameFilter();
        mode = chooser->fileMode();
        chooser->reject();
    });
    const QString path = Dialogs::choose_file_to_open(
        nullptr, {"save data files (progress.sav)", "all files (*.*)"});
    EXPECT_TRUE(path.isEmpty());
    EXPECT_EQ(filters, QStringList({"save data files (progress.sav)", "all files (*.*)"}));
    EXPECT_EQ(selected, "save data files (progress.sav)");
    EXPECT_EQ(mode, QFileDialog::ExistingFile);
}

TEST(Dialogs, TheRealDirectoryChooserCarriesItsTitleAndClosingGivesNoPath) {
    Dialogs::open_real_dialogs();
    QString title;
    QFileDialog::FileMode mode = QFileDialog::AnyFile;
    when_modal_is_up([&](QWidget* modal) {
        auto* chooser = qobject_cast<QFileDialog*>(modal);
        ASSERT_NE(chooser, nullptr);
        title = chooser->windowTitle();
        mode = chooser->fileMode();
        chooser->close();
    });
    EXPECT_TRUE(Dialogs::choose_directory(nullptr, "Select directory").isEmpty());
    EXPECT_EQ(title, "Select directory");
    EXPECT_EQ(mode, QFileDialog::Directory);
}

} // namespace
