#pragma once

#include <cstdint>
#include <string>

// The quantity limits (ARROW_MAX_QTY ...), which the model enforces and the window offers.
#include "shared/quantity_limits.h"

// Request identifiers: the request type of a restore or refill, the key of its image, and the
// start of its "value is not set" message.
inline const std::string SWORD_DURABILITY = "sword durability";
inline const std::string BOW_DURABILITY = "bow durability";
inline const std::string SHIELD_DURABILITY = "shield durability";
inline const std::string HEALTH_REFILL = "health refill";
inline const std::string ARROW_REFILL = "arrow refill";
inline const std::string RUPEE_REFILL = "rupee refill";
inline const std::string MATERIALS_REFILL = "materials refill";
inline const std::string Z_DEVICE_REFILL = "z-device refill";

// The file that remembers the save-slot directory, and the folder that holds it among the user's
// settings (model/remembered_file_place.h). (The slot layout itself is the model's:
// model/save_slot_layout.h.)
inline const std::string PERSIST_PATH_FILENAME = "brallowicktotk.path";
inline const std::string PERSIST_PATH_FOLDER_NAME = "brallowick-totk";
// The language chosen in the About dialog, kept beside PERSIST_PATH_FILENAME.
inline const std::string PERSIST_LANGUAGE_FILENAME = "brallowicktotk.language";
