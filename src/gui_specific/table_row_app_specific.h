#pragma once

#include <QFrame>
#include <QList>
#include <QString>
#include <vector>

class QLabel;
class QPushButton;

// One row of the slot table: a frame with one label per cell, each a fixed number of characters
// wide, and an optional button (and a second one beside it) after the last cell, shown or hidden
// together on demand.
class TableRow : public QFrame {
    Q_OBJECT
public:
    TableRow(QWidget* parent, int row_num, const QList<QString>& text_list,
             const std::vector<int>& column_width_list, int width_addition);

    // Attaches a button made as a child of this row; it is not placed.
    void set_button(QPushButton* row_button);
    // Attaches a button that goes beside the first one; it is not placed.
    void set_second_button(QPushButton* row_button);
    // Places the attached buttons after the last cell; without buttons, does nothing.
    void show_button();
    // Takes the attached buttons off the grid; without buttons, does nothing.
    void hide_button();

    // The cell labels in column order.
    const QList<QLabel*>& cells() const { return cell_labels; }

    const int row_num;
    int current_column = 0;
    QPushButton* button = nullptr;
    QPushButton* second_button = nullptr;

private:
    QList<QLabel*> cell_labels;
};
