#pragma once

#include <string>

#include "model/save_comparison.h"

// The words for what a comparison of saves found (model/save_comparison.h): the restores and
// refills of a write, for the question that offers them again; the values a game save put back,
// for the message that explains it; and the values an open save's changes will write.

// The operation in words for a question: "refill hearts to the maximum", "raise arrows to 999".
std::string describe_operation(const WrittenOperation& operation);

// The undone value in words, naming the value, what was written and what is there now: "hearts
// 10.0 written, 3.0 now", "sword durability 255 written, 40 now", for several items of a list
// "sword durability 255 written, 12 to 40 now (2 items)".
std::string describe_undone_value(const UndoneValue& value);

// A value the changes will write, from before to after: "hearts 3.0 → 10.0", "arrows 120 → 200";
// for a list, how many items: "swords: 4 restored", "materials: 12 raised to 999".
std::string describe_change(const ChangedValue& value);
