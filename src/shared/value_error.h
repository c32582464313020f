#pragma once

#include <stdexcept>
#include <string>

// The one kind of error the model raises for bad input: a tag not found exactly once,
// or a requested quantity outside its range. The entry widget raises it too.
class ValueError : public std::runtime_error {
public:
    explicit ValueError(const std::string& message) : std::runtime_error(message) {}
};
