#include "shared/translation.h"

#include <atomic>

namespace {

std::atomic<TranslatorFunction> installed_lookup{nullptr};

// Without catalogues: the English source, with %n as the number.
std::string english_source(const char* source, int n) {
    std::string text = source;
    if (n < 0) {
        return text;
    }
    const std::string number = std::to_string(n);
    for (std::size_t at = text.find("%n"); at != std::string::npos; at = text.find("%n", at)) {
        text.replace(at, 2, number);
        at += number.size();
    }
    return text;
}

} // namespace

std::string translate(const char* context, const char* source, const char* disambiguation, int n) {
    const TranslatorFunction lookup = installed_lookup.load();
    if (lookup == nullptr) {
        return english_source(source, n);
    }
    return lookup(context, source, disambiguation, n);
}

void install_translator(TranslatorFunction lookup) {
    installed_lookup.store(lookup);
}
