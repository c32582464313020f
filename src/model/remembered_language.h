#pragma once

#include <string>

// The language the player chose in the About dialog, kept for the next start in the file
// PERSIST_LANGUAGE_FILENAME beside the file that remembers the save-slot folder (see
// RememberedFilePlace). Every file access goes through FileSystem::current().
namespace RememberedLanguage {

// The kept language's name ("de", "zh_TW"), or "" when none is kept: no file, a file that cannot
// be read, or one that holds anything but a short name of letters and "_" (not a file this
// program wrote). Never throws: a language that cannot be read is the system's language.
std::string load();

// Keeps language atomically, creating the settings folder when missing; "" keeps no choice, so
// that the system's language is followed again. Throws FileSystemError naming the step.
void save(const std::string& language);

} // namespace RememberedLanguage
