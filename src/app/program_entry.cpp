#include <QCoreApplication>
#include <QGuiApplication>
#include <QMessageBox>
#include <QString>
#include <QtGlobal>
#include <cstdio>
#include <cstdlib>
#include <exception>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "app/command_line.h"
#include "app/console_text.h"
#include "app/language_option.h"
#include "controller/main.h"
#include "gui_general/safe_application.h"
#include "gui_general/startup_probe.h"
#include "gui_general/widget_sizing.h"
#include "gui_specific/application_style.h"
#include "gui_specific/gui_main.h"
#include "gui_specific/outcome_window.h"
#include "gui_specific/script_fonts.h"
#include "i18n/program_translators.h"
#include "shared/local_time.h"
#include "shared/program_version.h"
#include "shared/text_places.h"
#include "shared/translation.h"

namespace {

// The command that runs the program under a virtual display, on a machine without a screen. The
// installed program starts from any folder; the plain build only from the project's root.
std::string under_a_virtual_display() {
#ifdef BRALLOWICK_PACKAGED
    return "xvfb-run -a " + std::string(PROGRAM_COMMAND_NAME);
#else
    return "xvfb-run -a ./scripts/run.sh";
#endif
}

// What to do without a display, with the program's name in %1 and the command in %2.
std::string no_display_help() {
    const std::string command(PROGRAM_COMMAND_NAME);
#ifdef BRALLOWICK_PACKAGED
    return fill(translate("ProgramEntry",
                          "No display found: %1 is a desktop program and needs a window system.\n"
                          "On a machine without a screen, run it under a virtual display:\n"
                          "    %2\n"),
                {command, under_a_virtual_display()});
#else
    return fill(translate("ProgramEntry",
                          "No display found: %1 is a desktop program and needs a window system.\n"
                          "On a machine without a screen, run it under a virtual display, from "
                          "the project's root:\n"
                          "    %2\n"),
                {command, under_a_virtual_display()});
#endif
}

// What to do when the display cannot be opened, with the same places.
std::string display_failed_help() {
    const std::string command(PROGRAM_COMMAND_NAME);
#ifdef BRALLOWICK_PACKAGED
    return fill(translate("ProgramEntry",
                          "%1 could not open its window (see the message above).\n"
                          "If this machine has no screen, run it under a virtual display:\n"
                          "    %2\n"),
                {command, under_a_virtual_display()});
#else
    return fill(translate("ProgramEntry",
                          "%1 could not open its window (see the message above).\n"
                          "If this machine has no screen, run it under a virtual display, from "
                          "the project's root:\n"
                          "    %2\n"),
                {command, under_a_virtual_display()});
#endif
}

// How the program ends when the window's application cannot open its display: what it says, in
// the player's language, and its exit status. Composed while the catalogues are at hand: the
// window's application says it while it starts, before it has catalogues of its own.
struct DisplayFailure {
    std::string said; // ends in a line break
    int status;
};
DisplayFailure g_display_failure;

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

// A display that is named but cannot be opened ends Qt with a fatal message: add what the
// program says then and leave with its status instead of an abort.
void on_startup_message(QtMsgType type, const QMessageLogContext&, const QString& message) {
    std::fprintf(stderr, "%s\n", message.toLocal8Bit().constData());
    if (type == QtFatalMsg) {
        std::fputs(g_display_failure.said.c_str(), stderr);
        std::fflush(stderr);
        std::_Exit(g_display_failure.status);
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

// A window's texts in the language of this start, and its widths for them; after the window's
// application object is made.
void speak_in_window(const std::string& language) {
    install_program_translators(language);
    let_widths_grow_to_fit_texts(language != "en");
    apply_application_style();
}

// Makes the window's application in place of texts, the one that held the catalogues, and has it
// speak the language of this start. When it cannot open its display, the program ends as failure
// says (composed before texts goes).
void start_window_application(std::optional<SafeApplication>& application,
                              std::optional<QCoreApplication>& texts, int& argc, char** argv,
                              const std::string& language, DisplayFailure failure) {
    g_display_failure = std::move(failure);
    texts.reset();
    const QtMessageHandler previous_handler = qInstallMessageHandler(on_startup_message);
    application.emplace(argc, argv);
    qInstallMessageHandler(previous_handler);
    speak_in_window(language);
}

// A top-up from the command line: printed, and shown in a small window when asked (or, on
// Windows, when nothing would show what was printed). It needs a display only for that window.
// texts is the application that holds the catalogues; it gives way to the window's. Without a
// display the window is left out, and the status is the top-up's all the same.
int top_up(const TopUpOptions& options, std::optional<QCoreApplication>& texts, int& argc,
           char** argv, const std::string& language) {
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
    // Said when there is no display, or when the one named does not answer.
    const std::string printed_only =
        fill(translate("ProgramEntry", "No display found for %1: the outcome was printed only."),
             {"--window"}) +
        "\n";
    if (display_is_missing()) {
        std::fputs(printed_only.c_str(), stderr);
        return status;
    }
    std::optional<SafeApplication> application;
    start_window_application(application, texts, argc, argv, language, {printed_only, status});
    OutcomeWindow window(QString::fromStdString(text).trimmed(), failed);
    window.show();
    window.exec();
    return status;
}

// What the command line asks, read in the language of this start; a --language option that
// cannot be followed is refused in the language the program would speak without it, whose
// catalogues are installed before the refusal is composed.
CommandLineRequest read_request(int argc, char** argv, std::string& language) {
    std::vector<std::string> arguments = command_line_arguments(argc, argv);
    const LanguageOption option = take_language_option(arguments);
    language = language_of_this_start(option.asked);
    install_program_translators(language);
    if (const std::string refusal = option.refusal(); !refusal.empty()) {
        return {CommandLineRequest::Action::Refuse, refusal + "\n", {}};
    }
    return read_command_line(arguments);
}

} // namespace

int main(int argc, char** argv) {
    // The texts before the window need the catalogues, and the catalogues an application object;
    // the window's own comes after it, and installs them again.
    std::optional<QCoreApplication> texts(std::in_place, argc, argv);
    std::string language;
    const CommandLineRequest request = read_request(argc, argv, language);
    if (request.action == CommandLineRequest::Action::TopUp) {
        return top_up(request.top_up, texts, argc, argv, language);
    }
    if (request.action != CommandLineRequest::Action::OpenWindow) {
        return answer_without_window(request);
    }
    if (display_is_missing()) {
        std::fputs(no_display_help().c_str(), stderr);
        return 1;
    }
    std::optional<SafeApplication> application;
    start_window_application(application, texts, argc, argv, language, {display_failed_help(), 1});
    try {
        Main controller([&language](RequestInterface& listener) -> std::unique_ptr<ViewInterface> {
            auto window = std::make_unique<GUIMain>(listener);
            end_start_at_first_paint_when_probed(window->window());
            if (const std::string notice = ScriptFonts::missing_font_notice(language);
                !notice.empty()) {
                window->display_message_from_process("\n" + notice);
            }
            return window;
        });
        controller.run();
    } catch (const std::exception& error) {
        // Building the window failed (for example a missing image): nothing was opened.
        const std::string message = fill(translate("ProgramEntry", "%1 could not start: %2"),
                                         {std::string(PROGRAM_COMMAND_NAME), error.what()});
        std::fprintf(stderr, "%s\n", message.c_str());
        std::fflush(stderr);
        show_start_failure(message);
        return 1;
    }
    return 0;
}
