#pragma once

#include <cstdint>
#include <string>

// The quantity limits (ARROW_MAX_QTY ...), which the model enforces and the window offers.
#include "shared/quantity_limits.h"
#include "shared/translation.h"

// Request identifiers: the request type of a restore or refill, the key of its image, and, in
// English, the kind's name, which the window shows translated (context "RestoreKinds"): its
// image button's accessible name and the start of its "value is not set" message. The ids
// themselves never change with the language.
inline const std::string SWORD_DURABILITY = TRANSLATABLE("RestoreKinds", "sword durability");
inline const std::string BOW_DURABILITY = TRANSLATABLE("RestoreKinds", "bow durability");
inline const std::string SHIELD_DURABILITY = TRANSLATABLE("RestoreKinds", "shield durability");
inline const std::string HEALTH_REFILL = TRANSLATABLE("RestoreKinds", "health refill");
inline const std::string ARROW_REFILL = TRANSLATABLE("RestoreKinds", "arrow refill");
inline const std::string RUPEE_REFILL = TRANSLATABLE("RestoreKinds", "rupee refill");
inline const std::string MATERIALS_REFILL = TRANSLATABLE("RestoreKinds", "materials refill");
inline const std::string Z_DEVICE_REFILL = TRANSLATABLE("RestoreKinds", "z-device refill");

// The file that remembers the save-slot directory, and the folder that holds it among the user's
// settings (model/remembered_file_place.h). (The slot layout itself is the model's:
// model/save_slot_layout.h.)
inline const std::string PERSIST_PATH_FILENAME = "brallowicktotk.path";
inline const std::string PERSIST_PATH_FOLDER_NAME = "brallowick-totk";
// The language chosen in the About dialog, kept beside PERSIST_PATH_FILENAME.
inline const std::string PERSIST_LANGUAGE_FILENAME = "brallowicktotk.language";
