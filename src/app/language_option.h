#pragma once

#include <string>
#include <vector>

// The option --language NAME (or --language=NAME), which speaks NAME instead of the system's
// language on this start. It is taken out of the command line wherever it stands, before the
// rest is read, so that every other answer is given in the language asked for. Given more than
// once, the last one counts.
struct LanguageOption {
    // Why the last option cannot be followed: it has no value, or names no language spoken.
    enum class Refused { no, value_missing, not_spoken };

    // The language asked for ("de", "zh_TW"), or "" when none was or it cannot be followed.
    std::string asked;
    Refused refused = Refused::no;
    // The name given by the last option, as typed.
    std::string given;

    // Why the option cannot be followed, in one line without a line break, or "" when it can.
    // It is composed when asked for, in the catalogues installed then: the system's language is
    // installed first, so that the refusal is said in it.
    std::string refusal() const;
};

// Takes every --language option out of arguments (the last one counts).
LanguageOption take_language_option(std::vector<std::string>& arguments);

// The help's description of the option ("--language NAME" comes before it), two sentences: what
// it does, and that the last one counts.
std::string language_option_help();
