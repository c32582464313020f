#pragma once

class QWidget;
class QPlainTextEdit;

// Widths and heights in characters and lines, measured with the widget's own font (a
// character is the width of the digit 0).
void set_width_in_characters(QWidget* widget, int characters);
void set_size_in_characters(QPlainTextEdit* text_area, int characters, int lines);
// The most characters a line of the text area can hold with the area, as set_size_in_characters
// sizes it, no wider than width pixels; 0 when not even one fits.
int characters_within(const QPlainTextEdit* text_area, int width);

// The width in characters that set_width_in_characters asked for, kept on the widget. It becomes
// pixels (characters times the width of the digit 0) only when the width is asked for, with the
// font the widget has then: a font set after the width (a style's, a system's own font for a
// language) is counted.
inline constexpr const char* REQUESTED_WIDTH_PROPERTY = "requested_width_characters";

// The whole width of a widget whose width was set in characters: the content width with the
// frame and margins its style adds; -1 when none was set. Grid placement gives the widget this
// width, or more when it is stretched, or when its text needs more (see below).
int requested_width(const QWidget* widget);

// Widths in characters are counted for the English texts. In another language a text may be a
// third longer, or twice as wide in Chinese, Japanese or Korean characters: once this is set, a
// widget whose own width (its size hint) is larger than the width set in characters gets its own.
// Set once at start, before the window is built.
void let_widths_grow_to_fit_texts(bool grow);
bool widths_grow_to_fit_texts();
