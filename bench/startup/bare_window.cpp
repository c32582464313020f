// The yardstick of the start-up benchmark (scripts/bench-startup.sh): the smallest Qt Widgets
// window, one label in the Fusion style, built as the program is and ended by the same probe.
#include <QApplication>
#include <QLabel>
#include <QStyleFactory>

#include "gui_general/startup_probe.h"

int main(int argc, char** argv) {
    QApplication application(argc, argv);
    QApplication::setStyle(QStyleFactory::create(QStringLiteral("Fusion")));
    QLabel label(QStringLiteral("A bare window"));
    end_start_at_first_paint_when_probed(&label);
    label.show();
    return QApplication::exec();
}
