#pragma once

#include "model/file_system.h"

#include <windows.h>

namespace WindowsPlatform {

// The Windows file system's modification times: a FILETIME (100-nanosecond steps since 1601,
// UTC) as the FileSystem's FileTime and back, through the one conversion of shared/
// windows_file_time.h.
FileSystem::FileTime file_time_from(const FILETIME& time);

// False for a time before 1601 or beyond what Windows keeps; nanoseconds below a step are cut
// off.
bool windows_time_from(const FileSystem::FileTime& time, FILETIME& result);

} // namespace WindowsPlatform
