#pragma once

class QWidget;

// The start-up benchmark's end point (scripts/bench-startup.sh). When the environment variable
// BRALLOWICK_STARTUP_PROBE is set, the end of the window's first paint, on its first exposure,
// prints "first-paint-ns N" on the standard output, N being the monotonic clock in nanoseconds,
// and the process ends there at once. Without the variable it does nothing. Call before the
// window shows.
void end_start_at_first_paint_when_probed(QWidget* window);
