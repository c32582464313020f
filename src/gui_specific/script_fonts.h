#pragma once

#include <functional>
#include <string>

// Chinese, Japanese and Korean are drawn with a font of the system's: the Linux bundle carries
// none, and a system without one shows their characters as empty boxes.
namespace ScriptFonts {

// The writing systems the program's languages need a font of the system's for.
enum class Script { simplified_chinese, traditional_chinese, japanese, korean };

// Whether the system has a font for a script (by default: Qt's font database).
using FontCheck = std::function<bool(Script)>;
bool system_has_font(Script script);

// The notice for the message panel when the language needs a font that the system lacks, in
// English, since the language's own texts cannot be read without one; "" otherwise.
std::string missing_font_notice(const std::string& language,
                                const FontCheck& has_font = system_has_font);

} // namespace ScriptFonts
