#include "model/platform/windows/windows_time.h"

#include "shared/windows_file_time.h"

namespace WindowsPlatform {

FileSystem::FileTime file_time_from(const FILETIME& time) {
    FileSystem::FileTime result;
    epoch_from_windows_file_time(time, result.seconds, result.nanoseconds);
    return result;
}

bool windows_time_from(const FileSystem::FileTime& time, FILETIME& result) {
    return windows_file_time_from_epoch(time.seconds, time.nanoseconds, result);
}

} // namespace WindowsPlatform
