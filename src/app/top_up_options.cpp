#include "app/top_up_options.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <iterator>
#include <optional>

#include "controller/message_text.h"
#include "controller/printable_text.h"
#include "shared/program_version.h"
#include "shared/restore_kind_list.h"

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

constexpr std::string_view FOLDER = "--folder";
constexpr std::string_view SLOT = "--slot";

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

std::string refused(std::string_view sentence, const std::vector<std::string>& arguments) {
    std::vector<std::string> all = {std::string(PROGRAM_COMMAND_NAME)};
    all.insert(all.end(), arguments.begin(), arguments.end());
    return fill(sentence, all);
}

// Reads one KIND argument into the request; the refusal, or empty.
std::string read_kind(const std::string& argument, TopUp::Request& request) {
    const std::size_t equals = argument.find('=');
    const std::string_view word = std::string_view(argument).substr(0, equals);
    const auto found = std::find_if(std::begin(KIND_WORDS), std::end(KIND_WORDS),
                                    [word](const KindWord& kind) { return kind.word == word; });
    if (found == std::end(KIND_WORDS)) {
        return refused("%1 restore: \"%2\" is neither an option nor a kind to restore; \"%1 "
                       "--help\" lists them.",
                       {printable(argument)});
    }
    const RestoreKindDescriptor& kind =
        RESTORE_KIND_LIST[static_cast<std::size_t>(found - std::begin(KIND_WORDS))];
    const bool named =
        std::any_of(request.kinds.begin(), request.kinds.end(), [&kind](const TopUp::Kind& given) {
            return given.request_type_id == kind.request_id;
        });
    if (named) {
        return refused("%1 restore: %2 is named twice.", {std::string(word)});
    }
    std::int64_t quantity = kind.first_quantity;
    if (equals != std::string::npos) {
        const std::string_view text = std::string_view(argument).substr(equals + 1);
        if (!kind.takes_quantity()) {
            return refused("%1 restore: %2 takes no amount.", {std::string(word)});
        }
        const std::optional<std::int64_t> amount = amount_of(text, kind.max_quantity);
        if (!amount) {
            return refused("%1 restore: the amount of %2 must be a whole number from 0 to %3, not "
                           "\"%4\".",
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
        if (argument == "--write") {
            request.write = true;
            continue;
        }
        if (argument == "--window") {
            options.in_window = true;
            continue;
        }
        // --folder DIR, --folder=DIR, and the same for --slot.
        bool taken = false;
        for (const std::string_view name : {FOLDER, SLOT}) {
            std::optional<std::string> value;
            if (argument == name) {
                if (i + 1 == arguments.size()) {
                    options.refusal =
                        refused("%1 restore: %2 needs a value after it.", {std::string(name)});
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
                options.refusal =
                    refused("%1 restore: %2 needs a value after it.", {std::string(name)});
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
        options.refusal = refused("%1 restore: name at least one kind to restore, such as \"%1 "
                                  "restore swords arrows=200\".",
                                  {});
    }
    return options;
}

std::string top_up_help() {
    const std::vector<std::string> command = {std::string(PROGRAM_COMMAND_NAME)};
    std::string text;
    text += fill("Top-up without the window: %1 restore [--folder DIR] [--slot NAME|newest] "
                 "[--write] [--window] KIND...",
                 command) +
            "\n";
    std::vector<std::string> first_quantities;
    for (const RestoreKindDescriptor& kind : RESTORE_KIND_LIST) {
        if (kind.takes_quantity()) {
            first_quantities.push_back(std::to_string(kind.first_quantity));
        }
    }
    text += fill("KIND is swords, bows, shields, hearts, arrows[=N], rupees[=N], materials[=N] or "
                 "zonai[=N]; without N, arrows are raised to %1, rupees to %2, materials to %3 "
                 "and zonai devices to %4.",
                 first_quantities) +
            "\n";
    text += "It changes the newest slot of the remembered folder, or the slot named by --slot in "
            "the folder named by --folder; without --write it only shows what would change, and "
            "with --write it writes with the same backups as the window.\n";
    text += "With --window it shows the outcome in a small window as well, for the Steam Deck's "
            "Game Mode.\n";
    text += "It ends with status 0 when it wrote, found nothing to change or only showed the "
            "changes, 1 when something failed, and 2 when the command line is wrong.\n";
    return text;
}
