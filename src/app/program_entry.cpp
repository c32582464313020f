#include <QGuiApplication>
#include <QMessageBox>
#include <QString>
#include <QtGlobal>
#include <cstdio>
#include <cstdlib>
#include <exception>
#include <memory>
#include <string>

#include "app/command_line.h"
#include "app/console_text.h"
#include "controller/main.h"
#include "gui_general/safe_application.h"
#include "gui_specific/application_style.h"
#include "gui_specific/gui_main.h"
#include "gui_specific/outcome_window.h"
#include "shared/local_time.h"

namespace {

// The installed program starts from any folder; the plain build only from the project's root.
#ifdef BRALLOWICK_PACKAGED
#define UNDER_A_VIRTUAL_DISPLAY "run it under a virtual display:\n    xvfb-run -a brallowick-totk\n"
#else
#define UNDER_A_VIRTUAL_DISPLAY                                                                    \
    "run it under a virtual display, from the project's root:\n    xvfb-run -a ./scripts/run.sh\n"
#endif

const char* const NO_DISPLAY_HELP =
    "No display found: brallowick-totk is a desktop program and needs a window system.\n"
    "On a machine without a screen, " UNDER_A_VIRTUAL_DISPLAY;

const char* const DISPLAY_FAILED_HELP =
    "brallowick-totk could not open its window (see the message above).\n"
    "If this machine has no screen, " UNDER_A_VIRTUAL_DISPLAY;

#if defined(Q_OS_UNIX) && !defined(Q_OS_MACOS)
bool is_set(const char* name) {
    return !qEnvironmentVariableIsEmpty(name);
}
#endif

// Qt ends the program when it cannot reach a display; say so plainly first, before it would.
bool display_is_missing() {
#if defined(Q_OS_UNIX) && !defined(Q_OS_MACOS)
    const QByteArray platform = qgetenv("QT_QPA_PLATFORM");
    if (platform.isEmpty()) {
        return !is_set("DISPLAY") && !is_set("WAYLAND_DISPLAY");
    }
    if (platform.startsWith("xcb")) {
        return !is_set("DISPLAY");
    }
    if (platform.startsWith("wayland")) {
        return !is_set("WAYLAND_DISPLAY");
    }
#endif
    return false;
}

// A display that is named but cannot be opened ends Qt with a fatal message: add the help and
// leave with an ordinary failure instead of an abort.
void on_startup_message(QtMsgType type, const QMessageLogContext&, const QString& message) {
    std::fprintf(stderr, "%s\n", message.toLocal8Bit().constData());
    if (type == QtFatalMsg) {
        std::fputs(DISPLAY_FAILED_HELP, stderr);
        std::fflush(stderr);
        std::_Exit(1);
    }
}

// An answer of the command line, given before anything needs a display. The Windows program
// started from a shortcut has no standard streams, so it shows the answer in a box instead;
// typed into a console, the command runs its console twin, which prints it there.
int answer_without_window(const CommandLineRequest& request) {
    const bool refused = request.action == CommandLineRequest::Action::Refuse;
    const ConsoleStream stream = refused ? ConsoleStream::Error : ConsoleStream::Output;
    write_to_console(stream, request.text);
#ifdef Q_OS_WIN
    if (!stream_is_connected(stream)) {
        show_message_box(GUIMain::WINDOW_TITLE, request.text, refused);
    }
#endif
    return request.exit_status();
}

// A failure goes to the error stream. The Windows program started from Explorer or a shortcut
// has none, so it shows the failure in a box as well, where a box can be seen and closed.
void show_start_failure(const std::string& message) {
#ifdef Q_OS_WIN
    const QString platform = QGuiApplication::platformName();
    if (!stream_is_connected(ConsoleStream::Error) && platform != QStringLiteral("offscreen") &&
        platform != QStringLiteral("minimal")) {
        QMessageBox::critical(nullptr, QString::fromUtf8(GUIMain::WINDOW_TITLE),
                              QString::fromStdString(message));
    }
#else
    static_cast<void>(message);
#endif
}

// A top-up from the command line: printed, and shown in a small window when asked (or, on
// Windows, when nothing would show what was printed). It needs a display only for that window.
int top_up(const TopUpOptions& options, int argc, char** argv) {
    const TopUp::Outcome outcome = TopUp::run(options.request, current_epoch_seconds());
    const bool failed = outcome.status == TopUp::Outcome::Status::failed;
    std::string text;
    for (const std::string& line : outcome.lines) {
        text += line + "\n";
    }
    const ConsoleStream stream = failed ? ConsoleStream::Error : ConsoleStream::Output;
    write_to_console(stream, text);
    const int status = failed ? 1 : 0;
    bool in_window = options.in_window;
#ifdef Q_OS_WIN
    in_window = in_window || !stream_is_connected(stream);
#endif
    if (!in_window) {
        return status;
    }
    if (display_is_missing()) {
        std::fputs("No display found for --window: the outcome was printed only.\n", stderr);
        return status;
    }
    SafeApplication application(argc, argv);
    apply_application_style();
    OutcomeWindow window(QString::fromStdString(text).trimmed(), failed);
    window.show();
    window.exec();
    return status;
}

} // namespace

int main(int argc, char** argv) {
    const CommandLineRequest request = read_command_line(command_line_arguments(argc, argv));
    if (request.action == CommandLineRequest::Action::TopUp) {
        return top_up(request.top_up, argc, argv);
    }
    if (request.action != CommandLineRequest::Action::OpenWindow) {
        return answer_without_window(request);
    }
    if (display_is_missing()) {
        std::fputs(NO_DISPLAY_HELP, stderr);
        return 1;
    }
    const QtMessageHandler previous_handler = qInstallMessageHandler(on_startup_message);
    SafeApplication application(argc, argv);
    qInstallMessageHandler(previous_handler);
    apply_application_style();
    try {
        Main controller([](RequestInterface& listener) -> std::unique_ptr<ViewInterface> {
            return std::make_unique<GUIMain>(listener);
        });
        controller.run();
    } catch (const std::exception& error) {
        // Building the window failed (for example a missing image): nothing was opened.
        const std::string message = std::string("brallowick-totk could not start: ") + error.what();
        std::fprintf(stderr, "%s\n", message.c_str());
        std::fflush(stderr);
        show_start_failure(message);
        return 1;
    }
    return 0;
}
