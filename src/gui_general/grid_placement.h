#pragma once

class QGridLayout;
class QWidget;

// Sides of a grid cell a widget is attached to. Attached to neither of two opposite sides
// means centred between them; to both means stretched.
enum Sticky : int {
    STICKY_NONE = 0,
    STICKY_N = 1,
    STICKY_S = 2,
    STICKY_E = 4,
    STICKY_W = 8,
    STICKY_NW = STICKY_N | STICKY_W,
    STICKY_NSEW = STICKY_N | STICKY_S | STICKY_E | STICKY_W,
};

// Where and how a widget sits on its parent's grid. Spacing is in pixels: padx/pady is empty
// space outside the widget on each side (the parent's background shows there); ipadx/ipady
// enlarges the widget itself on each side.
struct Placement {
    int row = 0;
    int column = 0;
    int rowspan = 1;
    int columnspan = 1;
    int sticky = STICKY_NONE;
    int padx = 0;
    int pady = 0;
    int ipadx = 0;
    int ipady = 0;
};

// The parent's grid, created on first use (a QGridLayout with no spacing or margins).
QGridLayout* grid_of(QWidget* parent);

// Places the widget on its parent's grid and shows it. Placing a widget that is placed already
// moves it to the new placement. A widget that spans several rows (columns) and needs more room
// than they have enlarges only the last row (column) of its span.
void place(QWidget* widget, const Placement& placement);

// Takes the widget off its parent's grid and hides it; it stays alive and can be placed again.
// Does nothing for a widget that is not placed.
void unplace(QWidget* widget);

bool is_placed(const QWidget* widget);
