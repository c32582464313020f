#include "model/save_slot_layout.h"

#include "model/path_text.h"

namespace SaveSlotLayout {

bool is_slot_folder_name(const std::string& name) {
    return name.compare(0, SAVE_SLOT_PREFIX.size(), SAVE_SLOT_PREFIX) == 0;
}

std::filesystem::path save_file_in_slot(const std::filesystem::path& directory,
                                        const std::string& slot_name) {
    return directory / path_of_text(slot_name) / path_of_text(SAVE_FILE_NAME);
}

std::string save_file_stem() {
    return text_of_path(path_of_text(SAVE_FILE_NAME).stem());
}

} // namespace SaveSlotLayout
