#include "controller/loaded_save.h"

std::shared_ptr<const SaveData> unchanged_copy(const std::vector<std::uint8_t>& bytes) {
    static SilentSaveDataListener silent;
    return std::make_shared<const SaveData>(bytes, silent);
}
