#pragma once

#include <QPushButton>
#include <functional>

#include "gui_general/callback_id.h"

// A push button that reports its fixed id to one shared handler on every click.
class ButtonWithCallbackID : public QPushButton {
    Q_OBJECT
public:
    using Callback = std::function<void(const CallbackId&)>;

    ButtonWithCallbackID(QWidget* parent, CallbackId callback_id, Callback callback,
                         const QString& text = QString());

    const CallbackId callback_id;

private:
    Callback callback;
};
