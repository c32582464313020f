#include "app/top_up_options.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <iterator>
#include <optional>

#include "controller/printable_text.h"
#include "shared/program_version.h"
#include "shared/restore_kind_list.h"
#include "shared/text_places.h"
#include "shared/translation.h"

namespace {

// The word of each restore kind on the command line.
struct KindWord {
    const std::string& request_id;
    std::string_view word;
};

constexpr KindWord KIND_WORDS[] = {
    {SWORD_DURABILITY, "swords"},    {BOW_DURABILITY, "bows"},   {SHIELD_DURABILITY, "shields"},
    {HEALTH_REFILL, "hearts"},       {ARROW_REFILL, "arrows"},   {RUPEE_REFILL, "rupees"},
    {MATERIALS_REFILL, "materials"}, {Z_DEVICE_REFILL, "zonai"},
};
static_assert(follows_restore_kind_list(KIND_WORDS),
              "one word for each restore kind, in the order of the restore kinds");
static_assert(std::size(KIND_WORDS) == 8, "the help lists the words in a text of eight places");

constexpr std::string_view FOLDER = "--folder";
constexpr std::string_view SLOT = "--slot";
constexpr std::string_view WRITE = "--write";
constexpr std::string_view WINDOW = "--window";

// The amount in decimal digits, when it is one within 0 to max.
std::optional<std::int64_t> amount_of(std::string_view text, std::int64_t max) {
    if (text.empty() || text.size() > 18) {
        return std::nullopt;
    }
    std::int64_t amount = 0;
    for (const char digit : text) {
        if (digit < '0' || digit > '9') {
            return std::nullopt;
        }
        amount = amount * 10 + (digit - '0');
    }
    if (amount > max) {
        return std::nullopt;
    }
    return amount;
}

// The command as it is typed, which starts every refusal.
std::string restore_command() {
    return std::string(PROGRAM_COMMAND_NAME) + " restore";
}

// A refusal: the translated sentence with the command in %1 and the arguments from %2 on.
std::string refused(const std::string& sentence, const std::vector<std::string>& arguments) {
    std::vector<std::string> all = {restore_command()};
    all.insert(all.end(), arguments.begin(), arguments.end());
    return fill(sentence, all);
}

// The refusal of an option given without its value.
std::string value_missing(std::string_view option) {
    return refused(translate("TopUpOptions", "%1: %2 needs a value after it."),
                   {std::string(option)});
}

// Reads one KIND argument into the request; the refusal, or empty.
std::string read_kind(const std::string& argument, TopUp::Request& request) {
    const std::size_t equals = argument.find('=');
    const std::string_view word = std::string_view(argument).substr(0, equals);
    const auto found = std::find_if(std::begin(KIND_WORDS), std::end(KIND_WORDS),
                                    [word](const KindWord& kind) { return kind.word == word; });
    if (found == std::end(KIND_WORDS)) {
        return refused(translate("TopUpOptions", "%1: \"%2\" is neither an option nor a kind to "
                                                 "restore; \"%3\" lists them."),
                       {printable(argument), std::string(PROGRAM_COMMAND_NAME) + " --help"});
    }
    const RestoreKindDescriptor& kind =
        RESTORE_KIND_LIST[static_cast<std::size_t>(found - std::begin(KIND_WORDS))];
    const bool named =
        std::any_of(request.kinds.begin(), request.kinds.end(), [&kind](const TopUp::Kind& given) {
            return given.request_type_id == kind.request_id;
        });
    if (named) {
        return refused(translate("TopUpOptions", "%1: %2 is named twice."), {std::string(word)});
    }
    std::int64_t quantity = kind.first_quantity;
    if (equals != std::string::npos) {
        const std::string_view text = std::string_view(argument).substr(equals + 1);
        if (!kind.takes_quantity()) {
            return refused(translate("TopUpOptions", "%1: %2 takes no amount."),
                           {std::string(word)});
        }
        const std::optional<std::int64_t> amount = amount_of(text, kind.max_quantity);
        if (!amount) {
            return refused(translate("TopUpOptions", "%1: the amount of %2 must be a whole number "
                                                     "from 0 to %3, not \"%4\"."),
                           {std::string(word), std::to_string(kind.max_quantity),
                            printable(std::string(text))});
        }
        quantity = *amount;
    }
    request.kinds.push_back(TopUp::Kind{kind.request_id, quantity});
    return {};
}

} // namespace

TopUpOptions read_top_up_options(const std::vector<std::string>& arguments) {
    TopUpOptions options;
    TopUp::Request& request = options.request;
    for (std::size_t i = 0; i < arguments.size(); ++i) {
        const std::string& argument = arguments[i];
        if (argument == WRITE) {
            request.write = true;
            continue;
        }
        if (argument == WINDOW) {
            options.in_window = true;
            continue;
        }
        // --folder DIR, --folder=DIR, and the same for --slot.
        bool taken = false;
        for (const std::string_view name : {FOLDER, SLOT}) {
            std::optional<std::string> value;
            if (argument == name) {
                if (i + 1 == arguments.size()) {
                    options.refusal = value_missing(name);
                    return options;
                }
                value = arguments[++i];
            } else if (argument.size() > name.size() &&
                       argument.compare(0, name.size(), name) == 0 &&
                       argument[name.size()] == '=') {
                value = argument.substr(name.size() + 1);
            } else {
                continue;
            }
            if (value->empty()) {
                options.refusal = value_missing(name);
                return options;
            }
            if (name == FOLDER) {
                request.folder = *value;
            } else {
                request.slot = *value;
            }
            taken = true;
            break;
        }
        if (taken) {
            continue;
        }
        options.refusal = read_kind(argument, request);
        if (!options.refusal.empty()) {
            return options;
        }
    }
    if (request.kinds.empty()) {
        options.refusal = refused(translate("TopUpOptions", "%1: name at least one kind to "
                                                            "restore, such as \"%2\"."),
                                  {restore_command() + " swords arrows=200"});
    }
    return options;
}

std::string top_up_help() {
    std::string text;
    text += fill(translate("TopUpOptions", "Top-up without the window: %1"),
                 {restore_command() +
                  " [--folder DIR] [--slot NAME|newest] [--write] [--window] KIND..."}) +
            "\n";
    // The words KIND stands for, as they are typed; a refill's takes an amount N.
    std::vector<std::string> words;
    std::vector<std::string> first_quantities;
    for (std::size_t i = 0; i < std::size(KIND_WORDS); ++i) {
        words.emplace_back(KIND_WORDS[i].word);
        if (RESTORE_KIND_LIST[i].takes_quantity()) {
            words.back() += "[=N]";
            first_quantities.push_back(std::to_string(RESTORE_KIND_LIST[i].first_quantity));
        }
    }
    //: The words KIND stands for, as they are typed on the command line.
    const std::string kind_words =
        fill(translate("TopUpOptions", "%1, %2, %3, %4, %5, %6, %7 or %8"), words);
    std::vector<std::string> kinds_and_quantities = {kind_words};
    kinds_and_quantities.insert(kinds_and_quantities.end(), first_quantities.begin(),
                                first_quantities.end());
    text +=
        fill(translate("TopUpOptions", "KIND is %1; without N, arrows are raised to %2, "
                                       "rupees to %3, materials to %4 and zonai devices to %5."),
             kinds_and_quantities) +
        "\n";
    text += fill(translate("TopUpOptions",
                           "It changes the newest slot of the remembered folder, or the slot "
                           "named by %1 in the folder named by %2; without %3 it only shows what "
                           "would change, and with %3 it writes with the same backups as the "
                           "window."),
                 {std::string(SLOT), std::string(FOLDER), std::string(WRITE)}) +
            "\n";
    text += fill(translate("TopUpOptions", "With %1 it shows the outcome in a small window as "
                                           "well, for the Steam Deck's Game Mode."),
                 {std::string(WINDOW)}) +
            "\n";
    text += fill(translate("TopUpOptions", "It ends with status %1 when it wrote, found nothing to "
                                           "change or only showed the changes, %2 when something "
                                           "failed, and %3 when the command line is wrong."),
                 {"0", "1", "2"}) +
            "\n";
    return text;
}
