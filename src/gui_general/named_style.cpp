#include "gui_general/named_style.h"

#include <QStyle>
#include <QWidget>

void set_named_style(QWidget* widget, const char* style_name) {
    widget->setProperty("named_style", QString::fromLatin1(style_name));
    // A widget polished before it got its name picks up the named colours now.
    widget->style()->unpolish(widget);
    widget->style()->polish(widget);
    widget->update();
}
