#pragma once

#include <string>
#include <string_view>
#include <vector>

// A whole sentence with numbered places for what varies ("Opening %1..."): paths, names and
// numbers are its arguments, never pieces of English joined in code, so that the sentence can be
// translated as one. %1 to %9 are replaced by the arguments in order; a place without an argument,
// and any other %, stay as they are. The arguments are not looked into again, so a name holding
// "%2" is shown as it is.
std::string fill(std::string_view sentence, const std::vector<std::string>& arguments);
