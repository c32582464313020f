#include "gui_general/button_with_callback_id.h"

#include <utility>

ButtonWithCallbackID::ButtonWithCallbackID(QWidget* parent, CallbackId callback_id,
                                           Callback callback, const QString& text)
    : QPushButton(text, parent), callback_id(std::move(callback_id)),
      callback(std::move(callback)) {
    connect(this, &QPushButton::clicked, this, [this] {
        if (this->callback) {
            this->callback(this->callback_id);
        }
    });
}
