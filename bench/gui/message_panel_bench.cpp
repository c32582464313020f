// The cost of one message appended to the message panel, after 100 and after 100,000 lines: the
// panel keeps everything, so an append must not get slower as the text grows.
#include <QApplication>
#include <QPlainTextEdit>
#include <QString>
#include <benchmark/benchmark.h>
#include <memory>

#include "gui_specific/frame_for_messages.h"
#include "support/named_child.h"

namespace {

struct ShownPanel {
    explicit ShownPanel(int lines) {
        window.resize(700, 700);
        panel.show();
        window.show();
        for (int i = 0; i < lines; ++i) {
            panel.display_message_from_process(
                QStringLiteral("earlier message %1: the slot table was refreshed").arg(i));
        }
        QApplication::processEvents();
    }
    QPlainTextEdit* area() const {
        return named_child<QPlainTextEdit>(&panel,
                                           QStringLiteral("textbox_messages_from_processes"));
    }

    QWidget window;
    FrameForMessages panel{&window};
};

// Each iteration adds one line; a fixed number of iterations keeps both sizes near their mark.
constexpr int APPENDS = 2000;

void BM_Append(benchmark::State& state) {
    ShownPanel shown(static_cast<int>(state.range(0)));
    int i = 0;
    for (auto _ : state) {
        shown.panel.display_message_from_process(
            QStringLiteral("Sword durability restored: %1 of 20 changed").arg(i++));
    }
    state.counters["lines"] = static_cast<double>(shown.area()->document()->blockCount());
}
// Repeated, since a machine shared with other work makes single runs noisy; compare the medians.
BENCHMARK(BM_Append)
    ->Arg(100)
    ->Arg(100000)
    ->Iterations(APPENDS)
    ->Repetitions(3)
    ->ReportAggregatesOnly(true)
    ->Unit(benchmark::kMicrosecond);

// The same with the redraw that follows every append in the running program.
void BM_AppendAndRedraw(benchmark::State& state) {
    ShownPanel shown(static_cast<int>(state.range(0)));
    int i = 0;
    for (auto _ : state) {
        shown.panel.display_message_from_process(
            QStringLiteral("Sword durability restored: %1 of 20 changed").arg(i++));
        shown.area()->viewport()->repaint();
    }
}
BENCHMARK(BM_AppendAndRedraw)
    ->Arg(100)
    ->Arg(100000)
    ->Iterations(APPENDS)
    ->Repetitions(3)
    ->ReportAggregatesOnly(true)
    ->Unit(benchmark::kMicrosecond);

} // namespace
