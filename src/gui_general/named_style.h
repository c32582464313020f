#pragma once

class QWidget;

// Named styles of frames and labels; the application style sheet gives them their colours.
inline constexpr const char* FRAME_MID = "frame_mid";
inline constexpr const char* FRAME_INNER = "frame_inner";

// Gives the widget a named style (a dynamic property the style sheet selects on).
void set_named_style(QWidget* widget, const char* style_name);
