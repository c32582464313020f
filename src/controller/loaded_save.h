#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "model/save_data.h"
#include "model/save_data_listener.h"
#include "model/save_file_store.h"

// A save as read from its file, with the listener its SaveData reports to, which it keeps.
struct LoadedSave {
    std::shared_ptr<SaveDataListener> listener; // declared first: it outlives data
    std::unique_ptr<SaveData> data;
    SaveFingerprint fingerprint;
    // The save as it was read, unchanged, for what a write will change.
    std::shared_ptr<const SaveData> as_read;
};

// A restore or refill that changed an open save, so that it can be applied again to a newer
// save of the game.
struct AppliedRequest {
    std::string request_type_id;
    std::int64_t int_value = 0;
    bool operator==(const AppliedRequest&) const = default;
};

// A copy of a save that is never changed, to compare the open save with. It hears nothing: its
// lookups repeat the ones the open save's listener hears.
std::shared_ptr<const SaveData> unchanged_copy(const std::vector<std::uint8_t>& bytes);
