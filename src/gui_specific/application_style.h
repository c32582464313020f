#pragma once

// The look of the whole application: the Fusion style, the panels' three greens and the flat
// buttons. Set once, by the program's entry point (and by the widget tests' own), after the
// application object exists and before any window is built.
void apply_application_style();

// The window's own background, around the panels.
inline constexpr const char* COLOR_OUTER = "#C0C0D0";
// The panels' frames and the inner areas inside them.
inline constexpr const char* COLOR_MID = "#90B090";
inline constexpr const char* COLOR_INNER = "#C0D0C0";
