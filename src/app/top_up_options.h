#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "controller/top_up.h"

// The command line of a top-up: the arguments after the word "restore",
//   [--folder DIR] [--slot NAME|newest] [--write] [--window] KIND...
// where KIND is swords, bows, shields, hearts, arrows[=N], rupees[=N], materials[=N] or
// zonai[=N]. An option's value follows it as the next argument or after "=". A refill without an
// amount raises to the window's first choice; an amount must be a whole number within the
// refill's limits.
struct TopUpOptions {
    TopUp::Request request;
    // Shows the outcome in a small window as well (for the Steam Deck's Game Mode, which has no
    // terminal).
    bool in_window = false;
    // Why the line cannot be understood, in one line naming what is wrong; empty when it can.
    std::string refusal;
};
TopUpOptions read_top_up_options(const std::vector<std::string>& arguments);

// The help's lines on the top-up, each ending in a line break.
std::string top_up_help();
