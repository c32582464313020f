#include "app/language_option.h"

#include "controller/printable_text.h"
#include "shared/program_language.h"
#include "shared/program_version.h"
#include "shared/text_places.h"
#include "shared/translation.h"

namespace {

constexpr std::string_view OPTION = "--language";

// The languages' names as the option takes them: "en, ja, zh_CN, ...".
std::string language_names() {
    std::string names;
    for (const ProgramLanguage::Language& language : ProgramLanguage::languages()) {
        names += (names.empty() ? "" : ", ") + std::string(language.name);
    }
    return names;
}

} // namespace

LanguageOption take_language_option(std::vector<std::string>& arguments) {
    LanguageOption option;
    std::vector<std::string> rest;
    for (std::size_t i = 0; i < arguments.size(); ++i) {
        const std::string& argument = arguments[i];
        std::string name;
        if (argument == OPTION) {
            if (i + 1 == arguments.size()) {
                option = LanguageOption{};
                option.refused = LanguageOption::Refused::value_missing;
                continue;
            }
            name = arguments[++i];
        } else if (argument.rfind(std::string(OPTION) + "=", 0) == 0) {
            name = argument.substr(OPTION.size() + 1);
        } else {
            rest.push_back(argument);
            continue;
        }
        // Each one replaces what an earlier one asked, or why it was refused.
        option = LanguageOption{};
        option.given = name;
        option.asked = ProgramLanguage::catalogue_for(name);
        if (option.asked.empty()) {
            option.refused = LanguageOption::Refused::not_spoken;
        }
    }
    arguments = rest;
    return option;
}

std::string LanguageOption::refusal() const {
    switch (refused) {
    case Refused::no:
        break;
    case Refused::value_missing:
        return fill(translate("LanguageOption", "%1: --language needs a language: %2."),
                    {std::string(PROGRAM_COMMAND_NAME), language_names()});
    case Refused::not_spoken:
        return fill(
            translate("LanguageOption", "%1: the program does not speak \"%2\"; it speaks %3."),
            {std::string(PROGRAM_COMMAND_NAME), printable(given), language_names()});
    }
    return {};
}

std::string language_option_help() {
    return fill(translate("LanguageOption", "Speak this language instead of the system's: %1."),
                {language_names()}) +
           " " +
           translate("LanguageOption",
                     "When the option is given more than once, the last one counts.");
}
