// Widget tests run on Qt's offscreen platform with one application object for the whole run.
#include <QtGlobal>
#include <cstdio>
#include <gtest/gtest.h>

#include "gui_general/dialogs.h"
#include "gui_general/safe_application.h"
#include "gui_specific/application_style.h"

namespace {

// A dialog that a test did not answer, or an answer that a test queued but nothing took, is a
// fault of that test even when the event loop swallowed the error.
class DialogSeamCheck : public ::testing::EmptyTestEventListener {
public:
    void OnTestEnd(const ::testing::TestInfo& info) override {
        if (Dialogs::unanswered_calls() > 0 || Dialogs::has_queued_answers()) {
            std::fprintf(stderr, "%s.%s: %d dialog(s) opened without an answer, %s\n",
                         info.test_suite_name(), info.name(), Dialogs::unanswered_calls(),
                         Dialogs::has_queued_answers() ? "answers left unused" : "no answer left");
            failed = true;
        }
        Dialogs::reset_test_seam();
    }
    bool failed = false;
};

} // namespace

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) {
        qputenv("QT_QPA_PLATFORM", "offscreen");
    }
    SafeApplication application(argc, argv);
    apply_application_style();
    ::testing::InitGoogleTest(&argc, argv);
    Dialogs::reset_test_seam();
    auto* check = new DialogSeamCheck;
    ::testing::UnitTest::GetInstance()->listeners().Append(check);
    const int result = RUN_ALL_TESTS();
    return result != 0 || check->failed ? 1 : 0;
}
