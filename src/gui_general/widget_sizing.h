#pragma once

class QWidget;
class QPlainTextEdit;

// Widths and heights in characters and lines, measured with the widget's own font (a
// character is the width of the digit 0).
void set_width_in_characters(QWidget* widget, int characters);
void set_size_in_characters(QPlainTextEdit* text_area, int characters, int lines);

// The width in pixels that set_width_in_characters asked for; grid placement gives the widget
// this width (or more, when it is stretched).
inline constexpr const char* REQUESTED_WIDTH_PROPERTY = "requested_width_px";
