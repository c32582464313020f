#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "app/top_up_options.h"

// What the command line asks of the program. It is read before anything needs a display, so
// that its answers work on a machine without one and come before any window: the program either
// opens its window, or answers with a text and an exit status and ends.
struct CommandLineRequest {
    enum class Action {
        OpenWindow, // no option: the window, as a double-click starts it
        Answer,     // print text to the standard output and end with status 0
        Refuse,     // print text to the standard error and end with USAGE_ERROR_STATUS
        TopUp,      // the top-up of top_up, without the window
    };
    Action action = Action::OpenWindow;
    // UTF-8, each line ending in a line break; empty for OpenWindow and TopUp.
    std::string text;
    // TopUp: what it asks.
    TopUpOptions top_up;

    int exit_status() const;
};

// The exit status of a command line that cannot be understood, as shells use it.
inline constexpr int USAGE_ERROR_STATUS = 2;

// Reads the arguments that follow the program's name (UTF-8). Every argument must be one of the
// options of the table in command_line.cpp, or the whole line is refused naming the first that
// is not. Of the options that answer, the first one given answers.
CommandLineRequest read_command_line(const std::vector<std::string>& arguments);

// The answer of --version, without its line break: the command's name and the program's version.
std::string version_line();
