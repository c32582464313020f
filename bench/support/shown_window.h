#pragma once

#include <benchmark/benchmark.h>
#include <exception>
#include <memory>

#include "contract/request_interface.h"
#include "gui_specific/gui_main.h"

// The program's window, shown, for a benchmark of it; nothing (and the benchmark marked as
// skipped with the reason) when it cannot be made, such as when its images are missing.
inline std::unique_ptr<GUIMain> shown_window(benchmark::State& state, RequestInterface& requests) {
    std::unique_ptr<GUIMain> gui;
    try {
        gui = std::make_unique<GUIMain>(requests);
    } catch (const std::exception& error) {
        state.SkipWithError(error.what());
        return nullptr;
    }
    gui->window()->show();
    return gui;
}
