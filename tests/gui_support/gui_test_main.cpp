// Widget tests run on Qt's offscreen platform with one application object for the whole run.
#include <QDir>
#include <QFile>
#include <QTemporaryFile>
#include <QtGlobal>
#include <cstdio>
#include <cstdlib>
#include <gtest/gtest.h>

#include "gui_general/dialogs.h"
#include "gui_general/safe_application.h"
#include "gui_specific/application_style.h"
#include "i18n/program_translators.h"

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

// The offscreen platform's screens: a large one, on which every window fits; one of the Steam
// Deck's 1280x800 at a scale factor of 1.5 (853x533 device-independent pixels), on which the
// main window does not; and the Deck's own two at a scale factor of 1: its screen, 1280x800, and
// the 1280x720 it runs games at. No screen lies beside another's right or bottom edge within a
// window's reach: Windows gives a window the screen it overlaps most, so a window too large for
// "small" must not reach into a neighbour.
constexpr const char* OFFSCREEN_SCREENS = R"({"screens": [
    {"name": "large", "x": 0, "y": 0, "width": 1920, "height": 1200, "logicalDpi": 96},
    {"name": "small", "x": 1920, "y": 0, "width": 853, "height": 533, "logicalDpi": 96},
    {"name": "1280x800", "x": 0, "y": 4000, "width": 1280, "height": 800, "logicalDpi": 96},
    {"name": "1280x720", "x": 0, "y": 8000, "width": 1280, "height": 720, "logicalDpi": 96}]})";

// Points the offscreen platform at a configuration with those screens, in a file that lives as
// long as the run.
void configure_offscreen_screens(QTemporaryFile& file) {
    const QByteArray platform = qgetenv("QT_QPA_PLATFORM");
    if (!platform.isEmpty() && platform != "offscreen") {
        return;
    }
    if (!file.open() || file.write(OFFSCREEN_SCREENS) < 0 || !file.flush()) {
        std::fprintf(stderr, "cannot write the offscreen screens to %s\n",
                     qPrintable(file.fileName()));
        std::exit(1);
    }
    // The platform's arguments are split at colons, so a Windows path is given without its drive
    // letter, relative to the working directory (the file lies there on Windows).
    const QString name = QDir::current().relativeFilePath(file.fileName());
    qputenv("QT_QPA_PLATFORM", "offscreen:configfile=" + QFile::encodeName(name));
}

// Where the configuration file is made: the temporary folder, or on Windows, where a path to
// it would carry a drive letter, the working directory.
QString screens_file_template() {
#ifdef Q_OS_WIN
    return QStringLiteral("offscreen-screens-XXXXXX.json");
#else
    return QDir::tempPath() + QStringLiteral("/offscreen-screens-XXXXXX.json");
#endif
}

} // namespace

int main(int argc, char** argv) {
    QTemporaryFile screens(screens_file_template());
    configure_offscreen_screens(screens);
    SafeApplication application(argc, argv);
    apply_application_style();
    install_program_translators("en");
    ::testing::InitGoogleTest(&argc, argv);
    Dialogs::reset_test_seam();
    auto* check = new DialogSeamCheck;
    ::testing::UnitTest::GetInstance()->listeners().Append(check);
    const int result = RUN_ALL_TESTS();
    return result != 0 || check->failed ? 1 : 0;
}
