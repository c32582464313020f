#include <filesystem>
#include <gtest/gtest.h>
#include <ostream>
#include <string>
#include <vector>

#include "app/command_line.h"
#include "app/language_option.h"
#include "model/path_text.h"
#include "shared/game_specific_constants.h"
#include "shared/program_version.h"
#include "support/fake_home.h"
#include "support/file_bytes.h"
#include "support/temp_dir.h"

namespace {

using Action = CommandLineRequest::Action;

const std::string VERSION_LINE = "brallowick-totk " + std::string(PROGRAM_VERSION) + "\n";

struct Case {
    const char* name;
    std::vector<std::string> arguments;
    Action action;
    // The answer's whole text; for help and refusals, texts it must hold.
    std::string exact_text;
    std::vector<std::string> holds;
};

std::ostream& operator<<(std::ostream& out, const Case& c) {
    return out << c.name;
}

const std::string HELP_START = VERSION_LINE + "Restores the durability";

const Case CASES[] = {
    {"NoArgumentOpensTheWindow", {}, Action::OpenWindow, "", {}},
    {"VersionIsOneLine", {"--version"}, Action::Answer, VERSION_LINE, {}},
    {"HelpLong", {"--help"}, Action::Answer, "", {HELP_START, "--version", "brallowicktotk.path"}},
    {"HelpShort", {"-h"}, Action::Answer, "", {HELP_START}},
    {"FirstAnsweringOptionWinsVersion", {"--version", "--help"}, Action::Answer, VERSION_LINE, {}},
    {"FirstAnsweringOptionWinsHelp", {"--help", "--version"}, Action::Answer, "", {HELP_START}},
    {"UnknownOption",
     {"--frobnicate"},
     Action::Refuse,
     "brallowick-totk: \"--frobnicate\" is not an option of this program; \"brallowick-totk "
     "--help\" lists its options.\n",
     {}},
    // An answer is not given when anything else on the line cannot be understood.
    {"UnknownAfterAnOption", {"--version", "extra"}, Action::Refuse, "", {"\"extra\""}},
    {"UnknownBeforeAnOption", {"extra", "--help"}, Action::Refuse, "", {"\"extra\""}},
    {"FirstUnknownIsNamed", {"one", "two"}, Action::Refuse, "", {"\"one\""}},
    {"OptionsAreCaseSensitive", {"--VERSION"}, Action::Refuse, "", {"\"--VERSION\""}},
    {"NoValueForAnOption", {"--help=yes"}, Action::Refuse, "", {"\"--help=yes\""}},
    {"ShortFormOfALongOnlyOption", {"-v"}, Action::Refuse, "", {"\"-v\""}},
    {"SingleDash", {"-"}, Action::Refuse, "", {"\"-\""}},
    {"EmptyArgument", {""}, Action::Refuse, "", {"\"\" is not"}},
    // The refusal stays one line, whatever the argument holds, and an argument that looks like a
    // placeholder is shown as it is.
    {"ControlCharactersShownAsEscapes", {"a\nb\x1b"}, Action::Refuse, "", {"\"a\\nb\\x1b\""}},
    {"PlaceholderInAnArgument", {"%2%1"}, Action::Refuse, "", {"\"%2%1\" is not"}},
    {"NonAsciiArgumentKept", {"--v\xc3\xa9rsion"}, Action::Refuse, "", {"\"--v\xc3\xa9rsion\""}},
};

class ReadCommandLine : public ::testing::TestWithParam<Case> {};

TEST_P(ReadCommandLine, AnswersOrRefusesAsTheTableSays) {
    const Case& c = GetParam();
    const CommandLineRequest request = read_command_line(c.arguments);
    EXPECT_EQ(request.action, c.action);
    EXPECT_EQ(request.exit_status(), c.action == Action::Refuse ? 2 : 0);
    if (c.action == Action::OpenWindow) {
        EXPECT_EQ(request.text, "");
        return;
    }
    if (!c.exact_text.empty()) {
        EXPECT_EQ(request.text, c.exact_text);
    }
    for (const std::string& part : c.holds) {
        EXPECT_NE(request.text.find(part), std::string::npos) << "\"" << part << "\" not in:\n"
                                                              << request.text;
    }
    ASSERT_FALSE(request.text.empty());
    EXPECT_EQ(request.text.back(), '\n');
    if (c.action == Action::Refuse) {
        EXPECT_EQ(request.text.find('\n'), request.text.size() - 1) << "more than one line";
    }
}

INSTANTIATE_TEST_SUITE_P(Cases, ReadCommandLine, ::testing::ValuesIn(CASES),
                         [](const auto& info) { return std::string(info.param.name); });

// Every option the help lists is understood, and every option understood is in the help.
TEST(CommandLineHelp, ListsExactlyTheOptionsUnderstood) {
    const std::string help = read_command_line({"--help"}).text;
    for (const char* option : {"-h", "--help", "--version"}) {
        EXPECT_NE(help.find(std::string(" ") + option), std::string::npos) << option;
        EXPECT_NE(read_command_line({option}).action, Action::Refuse) << option;
    }
    // The players' facts: where the choice is kept and where the backups are.
    for (const char* fact : {"brallowicktotk.path", "progress.DATE.TIME.orig",
                             "progress.DATE.TIME.mod", "\"Backups...\""}) {
        EXPECT_NE(help.find(fact), std::string::npos) << fact;
    }
}

// The language option is taken out before the rest is read, so the help lists it among the
// options, after --version, in a line of its own.
TEST(CommandLineHelp, ListsTheLanguageOptionAfterTheVersion) {
    const std::string help = read_command_line({"--help"}).text;
    const std::size_t version = help.find("      --version  ");
    const std::size_t language =
        help.find("\n      --language NAME  " + language_option_help() + "\n");
    ASSERT_NE(version, std::string::npos) << help;
    ASSERT_NE(language, std::string::npos) << help;
    EXPECT_EQ(help.find('\n', version), language) << help;
    // The line says which of several counts.
    const std::size_t last_counts =
        help.find("instead of the system's: en, ja, zh_CN, zh_TW, ko, es, fr, de, it, nl, ru, "
                  "pt_BR. When the option is given more than once, the last one counts.\n");
    EXPECT_NE(last_counts, std::string::npos) << help;
}

// --language NAME and --language=NAME are taken out wherever they stand; the rest stays in order.
TEST(TakeLanguageOption, TakesTheOptionOutAsTheTableSays) {
    struct Row {
        const char* name;
        std::vector<std::string> arguments;
        std::string asked;
        std::vector<std::string> rest;
        std::string refusal; // text the refusal holds; empty when the option can be followed
    };
    const Row rows[] = {
        {"value apart, first", {"--language", "de", "--help"}, "de", {"--help"}, ""},
        {"value apart, last", {"--help", "--language", "de"}, "de", {"--help"}, ""},
        {"value after =", {"--version", "--language=de"}, "de", {"--version"}, ""},
        {"between the others, which keep their order",
         {"restore", "--language", "de", "swords", "--write"},
         "de",
         {"restore", "swords", "--write"},
         ""},
        {"none given", {"restore", "swords"}, "", {"restore", "swords"}, ""},
        {"traditional Chinese", {"--language", "zh-Hant"}, "zh_TW", {}, ""},
        {"any Portuguese", {"--language=pt"}, "pt_BR", {}, ""},
        {"a language not spoken", {"--language", "xx", "--help"}, "", {"--help"}, "\"xx\""},
        {"an empty name", {"--language="}, "", {}, "\"\""},
        {"no value at the end", {"--help", "--language"}, "", {"--help"}, "--language needs"},
        // Given more than once, the last one counts, whether it can be followed or not.
        {"the last one counts over one not spoken",
         {"--language", "xx", "--help", "--language", "de"},
         "de",
         {"--help"},
         ""},
        {"the last one counts over one with a value after =",
         {"--language=xx", "--language", "ja"},
         "ja",
         {},
         ""},
        {"the last one not spoken", {"--language=de", "--language", "xx"}, "", {}, "\"xx\""},
        {"the last one without its value", {"--language", "de", "--language"}, "", {}, "needs"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        std::vector<std::string> arguments = row.arguments;
        const LanguageOption option = take_language_option(arguments);
        EXPECT_EQ(option.asked, row.asked);
        EXPECT_EQ(arguments, row.rest);
        const std::string refusal = option.refusal();
        if (row.refusal.empty()) {
            EXPECT_EQ(refusal, "");
        } else {
            EXPECT_NE(refusal.find(row.refusal), std::string::npos) << refusal;
            EXPECT_EQ(refusal.find('\n'), std::string::npos) << "more than one line";
        }
    }
}

// The help says where the chosen folder is kept on this system, and which file a start from the
// folder it was run in uses: the start folder's where one is there, else the one in the settings.
TEST(CommandLineHelp, TellsWhereTheChosenFolderIsKept) {
    const TempDir work;
    const std::filesystem::path previous = std::filesystem::current_path();
    std::filesystem::current_path(work.path());
    const std::filesystem::path start = std::filesystem::current_path();
    const FakeSettingsFolder settings(start / "settings");
#ifdef _WIN32
    const std::string rule = "%APPDATA%\\brallowick-totk\\brallowicktotk.path";
#else
    const std::string rule = "${XDG_CONFIG_HOME:-~/.config}/brallowick-totk/brallowicktotk.path";
#endif
    const std::string in_settings =
        text_of_path(start / "settings" / PERSIST_PATH_FOLDER_NAME / PERSIST_PATH_FILENAME);
    const std::string in_start = text_of_path(start / PERSIST_PATH_FILENAME);

    const std::string without_file = read_command_line({"--help"}).text;
    write_bytes(start / PERSIST_PATH_FILENAME, {'x'});
    const std::string with_file = read_command_line({"--help"}).text;
    std::filesystem::current_path(previous);

    const std::string sentence = "The folder of save slots you choose is remembered in the file "
                                 "brallowicktotk.path of the folder the program was started from "
                                 "where that file is there, and otherwise in " +
                                 rule + ".";
    for (const std::string& help : {without_file, with_file}) {
        EXPECT_NE(help.find(sentence), std::string::npos) << help;
    }
    EXPECT_NE(without_file.find("Started from this folder, the program uses " + in_settings + "."),
              std::string::npos)
        << without_file;
    EXPECT_NE(with_file.find("Started from this folder, the program uses " + in_start + "."),
              std::string::npos)
        << with_file;
}

// The top-up's command line: what each line asks for, or the one line that says what is wrong.
TEST(ReadTopUp, ReadsEachLineAsTheTableSays) {
    using Kind = TopUp::Kind;
    struct Row {
        const char* name;
        std::vector<std::string> arguments;
        TopUp::Request expected; // when it is understood
        bool in_window;
        std::string refusal; // text the refusal holds; empty when understood
    };
    const auto request = [](std::optional<std::string> folder, std::string slot, bool write,
                            std::vector<Kind> kinds) {
        TopUp::Request r;
        r.folder = std::move(folder);
        r.slot = std::move(slot);
        r.write = write;
        r.kinds = std::move(kinds);
        return r;
    };
    const Row rows[] = {
        {"defaults: the remembered folder, the newest slot, the window's first amounts",
         {"restore", "swords", "arrows", "rupees", "materials", "zonai", "hearts"},
         request(std::nullopt, "newest", false,
                 {{SWORD_DURABILITY, 0},
                  {ARROW_REFILL, 50},
                  {RUPEE_REFILL, 250},
                  {MATERIALS_REFILL, 10},
                  {Z_DEVICE_REFILL, 10},
                  {HEALTH_REFILL, 0}}),
         false,
         ""},
        {"every option, values apart and after =",
         {"restore", "--folder", "/saves dir", "--slot=slot_03", "--write", "--window", "bows",
          "shields", "arrows=999", "rupees=0"},
         request(
             "/saves dir", "slot_03", true,
             {{BOW_DURABILITY, 0}, {SHIELD_DURABILITY, 0}, {ARROW_REFILL, 999}, {RUPEE_REFILL, 0}}),
         true,
         ""},
        {"options after the kinds",
         {"restore", "hearts", "--slot", "slot_00", "--folder=/s"},
         request("/s", "slot_00", false, {{HEALTH_REFILL, 0}}),
         false,
         ""},
        {"no kind", {"restore", "--write"}, {}, false, "name at least one kind to restore"},
        {"unknown kind", {"restore", "potions"}, {}, false, "\"potions\" is neither an option"},
        {"unknown option", {"restore", "--force", "swords"}, {}, false, "\"--force\""},
        {"amount above the limit",
         {"restore", "arrows=1000"},
         {},
         false,
         "the amount of arrows must be a whole number from 0 to 999, not \"1000\""},
        {"amount not a number", {"restore", "rupees=lots"}, {}, false, "not \"lots\""},
        {"negative amount", {"restore", "materials=-1"}, {}, false, "not \"-1\""},
        {"empty amount", {"restore", "zonai="}, {}, false, "not \"\""},
        {"huge amount", {"restore", "rupees=99999999999999999999"}, {}, false, "from 0 to 999999"},
        {"amount for a restore", {"restore", "swords=5"}, {}, false, "swords takes no amount"},
        {"a kind twice", {"restore", "arrows", "arrows=10"}, {}, false, "arrows is named twice"},
        {"folder without value",
         {"restore", "swords", "--folder"},
         {},
         false,
         "--folder needs a value"},
        {"empty slot", {"restore", "swords", "--slot="}, {}, false, "--slot needs a value"},
        {"kinds are case-sensitive", {"restore", "Swords"}, {}, false, "\"Swords\""},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        const CommandLineRequest read = read_command_line(row.arguments);
        if (row.refusal.empty()) {
            ASSERT_EQ(read.action, Action::TopUp) << read.text;
            EXPECT_EQ(read.top_up.request, row.expected);
            EXPECT_EQ(read.top_up.in_window, row.in_window);
            EXPECT_EQ(read.exit_status(), 0);
        } else {
            ASSERT_EQ(read.action, Action::Refuse);
            EXPECT_EQ(read.exit_status(), 2);
            EXPECT_NE(read.text.find(row.refusal), std::string::npos) << read.text;
            EXPECT_EQ(read.text.find('\n'), read.text.size() - 1) << "more than one line";
        }
    }
    // The word is a command only in the first place.
    EXPECT_EQ(read_command_line({"--version", "restore"}).action, Action::Refuse);
    // The help names the command.
    EXPECT_NE(read_command_line({"--help"}).text.find("brallowick-totk restore [--folder DIR]"),
              std::string::npos);
}

} // namespace
