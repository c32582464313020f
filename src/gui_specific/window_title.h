#pragma once

// The title of every window of the program: the main window, its About box and the top-up's
// outcome window.
inline constexpr const char* WINDOW_TITLE = "Brallowick Mendrevy - TOTK";
