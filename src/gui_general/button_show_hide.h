#pragma once

#include <QPushButton>
#include <functional>

#include "gui_general/callback_id.h"

// A two-state switch. A click flips the state, calls the callback of the new state, and only
// then changes the text, which always names what the next click will do.
class ButtonShowHide : public QPushButton {
    Q_OBJECT
public:
    using Callback = std::function<void(const CallbackId&)>;

    ButtonShowHide(QWidget* parent, Callback show_callback, Callback hide_callback,
                   bool show_initially = false, QString show_text = tr("Show"),
                   QString hide_text = tr("Hide"), CallbackId show_callback_id = {},
                   CallbackId hide_callback_id = {});

    bool is_showing() const { return _showing; }

private:
    void _toggle();
    void _refresh_text();

    bool _showing;
    Callback _show_callback;
    Callback _hide_callback;
    QString _show_text;
    QString _hide_text;
    CallbackId _show_callback_id;
    CallbackId _hide_callback_id;
};
