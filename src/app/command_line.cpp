#include "app/command_line.h"

#include <algorithm>
#include <cstddef>
#include <exception>
#include <iterator>
#include <string_view>

#include "app/language_option.h"
#include "controller/printable_text.h"
#include "model/path_text.h"
#include "model/remembered_file_place.h"
#include "model/save_slot_layout.h"
#include "shared/program_version.h"
#include "shared/text_places.h"
#include "shared/translation.h"

namespace {

// The help's own sentences, translated where they are shown; "%1" stands for an argument.
constexpr const char* HELP_SUMMARY = TRANSLATABLE(
    "CommandLine", "Restores the durability of swords, bows and shields and refills items in the "
                   "save of TOTK played in an emulator.");
constexpr const char* HELP_USAGE = TRANSLATABLE("CommandLine", "Usage: %1 [option]");
constexpr const char* HELP_WITHOUT_OPTION =
    TRANSLATABLE("CommandLine", "Without an option, the program opens its window.");
constexpr const char* HELP_OPTIONS = TRANSLATABLE("CommandLine", "Options:");
constexpr const char* HELP_REMEMBERED =
    TRANSLATABLE("CommandLine", "The folder of save slots you choose is remembered in the file %1 "
                                "of the folder the program was started from where that file is "
                                "there, and otherwise in %2.");
constexpr const char* HELP_REMEMBERED_HERE =
    TRANSLATABLE("CommandLine", "Started from this folder, the program uses %1.");
//: %1 is the save file's name, %2 and %3 the names of its backups, %4 the slot table's button.
constexpr const char* HELP_BACKUPS =
    TRANSLATABLE("CommandLine", "Before the program first writes over a save of the game, it "
                                "keeps the game's save beside %1 as %2, and every save it writes "
                                "as %3; the button \"%4\" of the slot table restores one.");
// The word that starts a top-up without the window.
constexpr std::string_view TOP_UP_COMMAND = "restore";
constexpr const char* UNKNOWN_OPTION =
    TRANSLATABLE("CommandLine", "%1: \"%2\" is not an option of this program; \"%3\" lists its "
                                "options.");
constexpr std::string_view REMEMBERED_FILE = "brallowicktotk.path";
// Where the file lies among the user's settings (model/remembered_file_place.h), as this system
// writes such a place.
constexpr std::string_view REMEMBERED_FILE_IN_SETTINGS =
#ifdef _WIN32
    "%APPDATA%\\brallowick-totk\\brallowicktotk.path";
#else
    "${XDG_CONFIG_HOME:-~/.config}/brallowick-totk/brallowicktotk.path";
#endif

// What an option does. More come with further options: a subcommand names its own action.
enum class OptionAction { ShowHelp, ShowVersion };

struct Option {
    std::string_view short_name; // empty when there is none
    std::string_view long_name;
    OptionAction action;
    const char* description; // one sentence, for the help, translated where it is shown
};

constexpr Option OPTIONS[] = {
    {"-h", "--help", OptionAction::ShowHelp,
     TRANSLATABLE("CommandLine", "Show this help and end.")},
    {"", "--version", OptionAction::ShowVersion,
     TRANSLATABLE("CommandLine", "Show the program's version and end.")},
};

// The file in use when started from the working directory, or its name alone when the working
// directory cannot be read.
std::string remembered_file_here() {
    try {
        return printable(text_of_path(RememberedFilePlace::file_in_use()));
    } catch (const std::exception&) {
        return std::string(REMEMBERED_FILE);
    }
}

// The help's sentence of a table above, in the player's language.
std::string help_sentence(const char* sentence) {
    return translate("CommandLine", sentence);
}

std::string help_text() {
    const std::string command(PROGRAM_COMMAND_NAME);
    std::string text = version_line() + "\n";
    text += help_sentence(HELP_SUMMARY) + "\n\n";
    text += fill(help_sentence(HELP_USAGE), {command}) + "\n";
    text += help_sentence(HELP_WITHOUT_OPTION) + "\n\n";
    text += top_up_help() + "\n";
    text += help_sentence(HELP_OPTIONS) + "\n";
    for (const Option& option : OPTIONS) {
        // "  -h, --help     ..." and "      --version  ...": the long names line up.
        std::string names =
            option.short_name.empty() ? "    " : std::string(option.short_name) + ", ";
        names += option.long_name;
        names.resize(std::max<std::size_t>(names.size() + 2, 15), ' ');
        text += "  " + names + help_sentence(option.description) + "\n";
    }
    // Taken out of the command line before it is read (app/language_option.h).
    text += "      --language NAME  " + language_option_help() + "\n";
    text += "\n" + fill(help_sentence(HELP_REMEMBERED),
                        {std::string(REMEMBERED_FILE), std::string(REMEMBERED_FILE_IN_SETTINGS)});
    text += " " + fill(help_sentence(HELP_REMEMBERED_HERE), {remembered_file_here()}) + "\n";
    const std::string save = SAVE_FILE_NAME;
    const std::string stem = SaveSlotLayout::save_file_stem();
    text +=
        fill(help_sentence(HELP_BACKUPS), {save, stem + ".DATE.TIME.orig", stem + ".DATE.TIME.mod",
                                           translate("FrameForSlotTable", "Backups...")}) +
        "\n";
    return text;
}

const Option* option_named(std::string_view argument) {
    const auto found = std::find_if(std::begin(OPTIONS), std::end(OPTIONS), [&](const Option& o) {
        return argument == o.long_name || (!o.short_name.empty() && argument == o.short_name);
    });
    return found == std::end(OPTIONS) ? nullptr : found;
}

} // namespace

int CommandLineRequest::exit_status() const {
    return action == Action::Refuse ? USAGE_ERROR_STATUS : 0;
}

std::string version_line() {
    return std::string(PROGRAM_COMMAND_NAME) + " " + std::string(PROGRAM_VERSION);
}

CommandLineRequest read_command_line(const std::vector<std::string>& arguments) {
    if (!arguments.empty() && arguments.front() == TOP_UP_COMMAND) {
        CommandLineRequest request;
        request.top_up =
            read_top_up_options(std::vector<std::string>(arguments.begin() + 1, arguments.end()));
        if (!request.top_up.refusal.empty()) {
            request.action = CommandLineRequest::Action::Refuse;
            request.text = request.top_up.refusal + "\n";
        } else {
            request.action = CommandLineRequest::Action::TopUp;
        }
        return request;
    }
    const Option* first = nullptr;
    for (const std::string& argument : arguments) {
        const Option* option = option_named(argument);
        if (option == nullptr) {
            // Shown in one line, whatever the argument holds.
            const std::string shown = printable(argument);
            const std::string command(PROGRAM_COMMAND_NAME);
            return {CommandLineRequest::Action::Refuse,
                    fill(translate("CommandLine", UNKNOWN_OPTION),
                         {command, shown, command + " --help"}) +
                        "\n",
                    {}};
        }
        if (first == nullptr) {
            first = option;
        }
    }
    if (first == nullptr) {
        return {};
    }
    switch (first->action) {
    case OptionAction::ShowHelp:
        return {CommandLineRequest::Action::Answer, help_text(), {}};
    case OptionAction::ShowVersion:
        break;
    }
    return {CommandLineRequest::Action::Answer, version_line() + "\n", {}};
}
