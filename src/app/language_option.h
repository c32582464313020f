#pragma once

#include <string>
#include <vector>

// The option --language NAME (or --language=NAME), which speaks NAME instead of the system's
// language on this start. It is taken out of the command line wherever it stands, before the
// rest is read, so that every other answer is given in the language asked for.
struct LanguageOption {
    // The language asked for ("de", "zh_TW"), or "" when none was.
    std::string asked;
    // Why the option cannot be followed, in one line without a line break, or "" when it can:
    // a name without its value, or a language the program does not speak.
    std::string refusal;
};

// Takes every --language option out of arguments (the last one counts).
LanguageOption take_language_option(std::vector<std::string>& arguments);

// The help's description of the option ("--language NAME" comes before it), one sentence.
std::string language_option_help();
