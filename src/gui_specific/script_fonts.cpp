#include "gui_specific/script_fonts.h"

#include <QFontDatabase>
#include <QStringList>

namespace ScriptFonts {

namespace {

struct NeededFont {
    const char* language;
    Script script;
    const char* name; // the language's English name, for the notice
};

constexpr NeededFont NEEDED_FONTS[] = {
    {"ja", Script::japanese, "Japanese"},
    {"ko", Script::korean, "Korean"},
    {"zh_CN", Script::simplified_chinese, "Chinese"},
    {"zh_TW", Script::traditional_chinese, "Chinese"},
};

QFontDatabase::WritingSystem writing_system_of(Script script) {
    switch (script) {
    case Script::simplified_chinese:
        return QFontDatabase::SimplifiedChinese;
    case Script::traditional_chinese:
        return QFontDatabase::TraditionalChinese;
    case Script::japanese:
        return QFontDatabase::Japanese;
    case Script::korean:
        return QFontDatabase::Korean;
    }
    return QFontDatabase::Any;
}

} // namespace

bool system_has_font(Script script) {
    return !QFontDatabase::families(writing_system_of(script)).isEmpty();
}

std::string missing_font_notice(const std::string& language, const FontCheck& has_font) {
    for (const NeededFont& needed : NEEDED_FONTS) {
        if (language == needed.language && !has_font(needed.script)) {
            return std::string("No font for ") + needed.name +
                   " was found on this system, so its texts may show as empty boxes. Install "
                   "one (on Debian, Ubuntu and SteamOS desktop mode: the package fonts-noto-cjk), "
                   "or start the program with --language en.";
        }
    }
    return {};
}

} // namespace ScriptFonts
