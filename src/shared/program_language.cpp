#include "shared/program_language.h"

#include <algorithm>
#include <cctype>

namespace ProgramLanguage {

namespace {

// The name in lower case with "-" as "_" and any ".UTF-8" or "@variant" cut off.
std::string normal_form(const std::string& name) {
    std::string text = name.substr(0, name.find_first_of(".@"));
    std::transform(text.begin(), text.end(), text.begin(), [](unsigned char c) {
        return c == '-' ? '_' : static_cast<char>(std::tolower(c));
    });
    return text;
}

bool has_part(const std::string& normal, const std::string& part) {
    const std::string padded = "_" + normal + "_";
    return padded.find("_" + part + "_") != std::string::npos;
}

} // namespace

const std::vector<Language>& languages() {
    static const std::vector<Language> all = {
        {"en", "English"},     {"ja", "日本語"},  {"zh_CN", "简体中文"},
        {"zh_TW", "繁體中文"}, {"ko", "한국어"},  {"es", "Español"},
        {"fr", "Français"},    {"de", "Deutsch"}, {"it", "Italiano"},
        {"nl", "Nederlands"},  {"ru", "Русский"}, {"pt_BR", "Português (Brasil)"},
    };
    return all;
}

std::string catalogue_for(const std::string& name) {
    const std::string normal = normal_form(name);
    const std::string language = normal.substr(0, normal.find('_'));
    if (language == "zh") {
        const bool traditional = has_part(normal, "hant") || has_part(normal, "tw") ||
                                 has_part(normal, "hk") || has_part(normal, "mo");
        return traditional ? "zh_TW" : "zh_CN";
    }
    if (language == "pt") {
        return "pt_BR";
    }
    for (const Language& known : languages()) {
        if (language == known.name) {
            return known.name;
        }
    }
    return {};
}

std::string chosen(const std::string& asked, const std::string& kept,
                   const std::vector<std::string>& system_languages) {
    for (const std::string& name : {asked, kept}) {
        if (const std::string catalogue = catalogue_for(name); !catalogue.empty()) {
            return catalogue;
        }
    }
    for (const std::string& name : system_languages) {
        if (const std::string catalogue = catalogue_for(name); !catalogue.empty()) {
            return catalogue;
        }
    }
    return "en";
}

} // namespace ProgramLanguage
