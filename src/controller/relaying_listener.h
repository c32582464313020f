#pragma once

#include <memory>

#include "controller/file_work.h"
#include "model/save_data_listener.h"

// A listener for a save read by a job: it hands each report of the tag search to target on the
// window's thread, in order, while the job is wanted. Made on the job's thread from what the job
// owns: target is only reached on the window's thread, where it lives as long as the job's link.
std::shared_ptr<SaveDataListener> relaying_listener(const FileWork::Link& link,
                                                    SaveDataListener* target);
