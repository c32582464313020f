#pragma once

#include <string>

#include "model/byte_data_listener.h"

// The model listener: what SaveData reports while it looks up its fields.
class SaveDataListener : public ByteDataListener {
public:
    // Names the field about to be looked up ("sword_durability", "heart", ...).
    virtual void on_save_data_message(const std::string& message) = 0;
};
