// Cost of building the slot table, which the controller does on every refresh. The table must
// grow linearly with the number of slots: 1,000 slots may cost at most 12 times 100 slots.
// Run from the project's root (the window loads its images from images/ there).
#include <QCoreApplication>
#include <QEvent>
#include <algorithm>
#include <benchmark/benchmark.h>
#include <cstdint>
#include <ctime>
#include <exception>
#include <limits>
#include <memory>
#include <string>
#include <vector>

#include "contract/request_interface.h"
#include "gui_general/button_show_hide.h"
#include "gui_specific/frame_for_slot_table.h"
#include "gui_specific/gui_main.h"
#include "support/ignoring_requests.h"
#include "support/named_child.h"

namespace {

std::vector<SlotEntry> make_slots(std::int64_t count) {
    std::vector<SlotEntry> entries;
    const SlotStatus statuses[] = {SlotStatus::orig, SlotStatus::mod, SlotStatus::orig,
                                   SlotStatus::not_found};
    for (std::int64_t i = 0; i < count; ++i) {
        const bool has_file = i % 4 != 3;
        entries.push_back(SlotEntry{"slot_" + std::to_string(i),
                                    has_file ? 1684591402.5 - 3600.0 * static_cast<double>(i) : 0.0,
                                    statuses[i % 4]});
    }
    return entries;
}

// One build as the user sees it, with the older-slots buttons shown: the rows are replaced,
// and the events the event loop would handle next are handled.
void build_once(FrameForSlotTable& panel, const std::vector<SlotEntry>& entries) {
    panel.display_save_slot_table(entries);
    // What the event loop does next: the old rows are deleted, then the new widgets polished
    // and laid out.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    // Handling an event can post more; the event loop handles those before the next click.
    for (int pass = 0; pass < 3; ++pass) {
        QCoreApplication::sendPostedEvents();
    }
}

struct Window {
    IgnoringRequests requests;
    std::unique_ptr<GUIMain> gui;
    FrameForSlotTable* panel = nullptr;

    explicit Window(benchmark::State& state) {
        try {
            gui = std::make_unique<GUIMain>(requests);
        } catch (const std::exception& error) {
            state.SkipWithError(error.what());
            return;
        }
        gui->enter_slot_table_mode();
        gui->window()->show();
        panel = named_child<FrameForSlotTable>(gui->window(), QStringLiteral("slot_table_panel"));
        // The switch on, so that every row button is placed too.
        named_child<QPushButton>(panel, QStringLiteral("older_slots_switch"))->click();
    }
};

void BM_BuildSlotTable(benchmark::State& state) {
    Window window(state);
    if (window.panel == nullptr) {
        return;
    }
    const std::vector<SlotEntry> entries = make_slots(state.range(0));
    for (auto _ : state) {
        build_once(*window.panel, entries);
    }
    state.SetComplexityN(state.range(0));
}
BENCHMARK(BM_BuildSlotTable)->Arg(100)->Arg(1000)->Unit(benchmark::kMillisecond)->Complexity();

// Both sizes in one run, alternating so that both see the same machine load; reports the
// ratio of 1,000 slots to 100 slots (at most 12 is acceptable). Each size counts its fastest
// build in processor time of this thread, so that other programs on the machine, which can only
// slow a build down, do not blur the ratio.
double thread_cpu_ms() {
    timespec now{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return static_cast<double>(now.tv_sec) * 1e3 + static_cast<double>(now.tv_nsec) / 1e6;
}

void BM_SlotTableGrowth(benchmark::State& state) {
    Window window(state);
    if (window.panel == nullptr) {
        return;
    }
    const std::vector<SlotEntry> small = make_slots(100);
    const std::vector<SlotEntry> large = make_slots(1000);
    double small_best = std::numeric_limits<double>::infinity();
    double large_best = std::numeric_limits<double>::infinity();
    // Each timed build replaces a table of its own size, as a refresh does.
    const auto timed_build = [&](const std::vector<SlotEntry>& entries, double& best) {
        build_once(*window.panel, entries);
        const double start = thread_cpu_ms();
        build_once(*window.panel, entries);
        best = std::min(best, thread_cpu_ms() - start);
    };
    for (auto _ : state) {
        for (int i = 0; i < 5; ++i) {
            timed_build(small, small_best);
        }
        timed_build(large, large_best);
    }
    state.counters["ms_100"] = small_best;
    state.counters["ms_1000"] = large_best;
    state.counters["ratio"] = large_best / small_best;
}
BENCHMARK(BM_SlotTableGrowth)->Unit(benchmark::kMillisecond)->Iterations(10);

} // namespace
