#pragma once

#include <string>
#include <vector>

// The languages the program speaks, and which of them a start uses.
namespace ProgramLanguage {

// A language with a catalogue of its own: its catalogue's name ("zh_TW") and its name as its
// speakers write it, for the About dialog's choice.
struct Language {
    const char* name;
    const char* native_name;
};

// English first (its texts are the sources), then the translated languages.
const std::vector<Language>& languages();

// The catalogue that serves a language name as the system or the player writes it ("de-DE",
// "zh-Hant-HK", "pt", "ja_JP.UTF-8"), or "" when none does (English is then spoken). Chinese
// written in traditional characters, or for Taiwan, Hong Kong or Macau, is "zh_TW"; any other
// Chinese "zh_CN"; any Portuguese "pt_BR".
std::string catalogue_for(const std::string& name);

// The language of this start: the one asked for on the command line, else the one kept from the
// About dialog, else the first of the system's languages (in its order of preference) that has a
// catalogue, else English ("en"). A name asked for or kept without a catalogue is passed over.
std::string chosen(const std::string& asked, const std::string& kept,
                   const std::vector<std::string>& system_languages);

} // namespace ProgramLanguage
