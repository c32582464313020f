#include "shared/text_places.h"

std::string fill(std::string_view sentence, const std::vector<std::string>& arguments) {
    std::string text;
    text.reserve(sentence.size());
    for (std::size_t at = 0; at < sentence.size(); ++at) {
        const char next = at + 1 < sentence.size() ? sentence[at + 1] : '\0';
        if (sentence[at] == '%' && next >= '1' && next <= '9') {
            const auto index = static_cast<std::size_t>(next - '1');
            if (index < arguments.size()) {
                text += arguments[index];
                ++at;
                continue;
            }
        }
        text += sentence[at];
    }
    return text;
}
