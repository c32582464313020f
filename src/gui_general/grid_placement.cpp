#include "gui_general/grid_placement.h"

#include "gui_general/widget_sizing.h"

#include <QGridLayout>
#include <QWidget>
#include <QWidgetItem>
#include <stdexcept>

namespace {

// A grid item that keeps outer spacing around the widget (the parent's background shows in it),
// enlarges the widget by its internal spacing, and aligns it in its cell itself: attached to
// both opposite sides means stretched, to one side means that side, to neither means centred.
class PlacedItem : public QWidgetItem {
public:
    PlacedItem(QWidget* widget, const Placement& placement)
        : QWidgetItem(widget), placement(placement) {}

    QSize sizeHint() const override { return isEmpty() ? QSize(0, 0) : _with_pad(_natural()); }

    // The grid never squeezes a widget below its natural size, so the window is at least as
    // large as its content.
    QSize minimumSize() const override { return sizeHint(); }

    QSize maximumSize() const override { return QSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX); }

    Qt::Orientations expandingDirections() const override {
        Qt::Orientations directions;
        if ((placement.sticky & STICKY_E) && (placement.sticky & STICKY_W)) {
            directions |= Qt::Horizontal;
        }
        if ((placement.sticky & STICKY_N) && (placement.sticky & STICKY_S)) {
            directions |= Qt::Vertical;
        }
        return directions;
    }

    bool hasHeightForWidth() const override { return false; }

    void setGeometry(const QRect& cell) override {
        if (isEmpty()) {
            return;
        }
        const QRect area =
            cell.adjusted(placement.padx, placement.pady, -placement.padx, -placement.pady);
        const QSize natural = _natural();
        QWidget* w = widget();

        int width = natural.width();
        int x = area.x();
        const bool east = placement.sticky & STICKY_E;
        const bool west = placement.sticky & STICKY_W;
        if (east && west) {
            width = area.width();
        } else {
            width = qMin(width, area.width());
            if (east) {
                x = area.x() + area.width() - width;
            } else if (!west) {
                x = area.x() + (area.width() - width) / 2;
            }
        }

        int height = natural.height();
        int y = area.y();
        const bool north = placement.sticky & STICKY_N;
        const bool south = placement.sticky & STICKY_S;
        if (north && south) {
            height = area.height();
        } else {
            height = qMin(height, area.height());
            if (south) {
                y = area.y() + area.height() - height;
            } else if (!north) {
                y = area.y() + (area.height() - height) / 2;
            }
        }

        width = qBound(w->minimumWidth(), width, w->maximumWidth());
        height = qBound(w->minimumHeight(), height, w->maximumHeight());
        w->setGeometry(x, y, qMax(width, 0), qMax(height, 0));
    }

    Placement placement;

private:
    // The widget's own size plus its internal spacing. A width set in characters replaces the
    // widget's own idea of its width, unless widths grow to fit their texts and the widget's own
    // is larger.
    QSize _natural() const {
        QSize size = QWidgetItem::sizeHint();
        const int requested = requested_width(widget());
        if (requested >= 0) {
            const int own = widths_grow_to_fit_texts() ? size.width() : 0;
            size.setWidth(qMax(qMax(requested, own), widget()->minimumWidth()));
        }
        size += QSize(2 * placement.ipadx, 2 * placement.ipady);
        return size.boundedTo(widget()->maximumSize());
    }

    QSize _with_pad(QSize size) const {
        return size + QSize(2 * placement.padx, 2 * placement.pady);
    }
};

int index_in_grid(QGridLayout* grid, const QWidget* widget) {
    for (int i = 0; i < grid->count(); ++i) {
        if (grid->itemAt(i)->widget() == widget) {
            return i;
        }
    }
    return -1;
}

QGridLayout* existing_grid(const QWidget* widget) {
    const QWidget* parent = widget ? widget->parentWidget() : nullptr;
    return parent ? qobject_cast<QGridLayout*>(parent->layout()) : nullptr;
}

} // namespace

QGridLayout* grid_of(QWidget* parent) {
    if (parent == nullptr) {
        throw std::logic_error("a widget without a parent cannot be placed on a grid");
    }
    if (auto* grid = qobject_cast<QGridLayout*>(parent->layout())) {
        return grid;
    }
    if (parent->layout() != nullptr) {
        throw std::logic_error("the parent already arranges its children without a grid");
    }
    auto* grid = new QGridLayout(parent);
    grid->setSpacing(0);
    grid->setContentsMargins(0, 0, 0, 0);
    return grid;
}

void place(QWidget* widget, const Placement& placement) {
    if (widget == nullptr) {
        throw std::logic_error("cannot place a missing widget");
    }
    QGridLayout* grid = grid_of(widget->parentWidget());
    const int index = index_in_grid(grid, widget);
    if (index >= 0) {
        delete grid->takeAt(index);
    }
    const int rowspan = qMax(placement.rowspan, 1);
    const int columnspan = qMax(placement.columnspan, 1);
    grid->addItem(new PlacedItem(widget, placement), placement.row, placement.column, rowspan,
                  columnspan);
    // A widget spanning several rows or columns that needs more room than they have takes it
    // from the last one of its span; the others keep the size of their own content.
    if (rowspan > 1 && grid->rowStretch(placement.row + rowspan - 1) == 0) {
        grid->setRowStretch(placement.row + rowspan - 1, 1);
    }
    if (columnspan > 1 && grid->columnStretch(placement.column + columnspan - 1) == 0) {
        grid->setColumnStretch(placement.column + columnspan - 1, 1);
    }
    widget->QWidget::show();
}

void unplace(QWidget* widget) {
    QGridLayout* grid = existing_grid(widget);
    if (grid == nullptr) {
        return;
    }
    const int index = index_in_grid(grid, widget);
    if (index < 0) {
        return;
    }
    delete grid->takeAt(index);
    widget->QWidget::hide();
    grid->invalidate();
}

bool is_placed(const QWidget* widget) {
    QGridLayout* grid = existing_grid(widget);
    return grid != nullptr && index_in_grid(grid, widget) >= 0;
}
