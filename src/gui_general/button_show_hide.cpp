#include "gui_general/button_show_hide.h"

#include <utility>

ButtonShowHide::ButtonShowHide(QWidget* parent, Callback show_callback, Callback hide_callback,
                               bool show_initially, QString show_text, QString hide_text,
                               CallbackId show_callback_id, CallbackId hide_callback_id)
    : QPushButton(parent), _showing(show_initially), _show_callback(std::move(show_callback)),
      _hide_callback(std::move(hide_callback)), _show_text(std::move(show_text)),
      _hide_text(std::move(hide_text)), _show_callback_id(std::move(show_callback_id)),
      _hide_callback_id(std::move(hide_callback_id)) {
    connect(this, &QPushButton::clicked, this, [this] { _toggle(); });
    _refresh_text();
}

void ButtonShowHide::_toggle() {
    // The callback already sees the new state; the text changes only after it returned.
    _showing = !_showing;
    if (_showing) {
        if (_show_callback) {
            _show_callback(_show_callback_id);
        }
    } else if (_hide_callback) {
        _hide_callback(_hide_callback_id);
    }
    _refresh_text();
}

void ButtonShowHide::_refresh_text() {
    setText(_showing ? _hide_text : _show_text);
}
