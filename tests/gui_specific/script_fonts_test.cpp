#include "gui_specific/script_fonts.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using ScriptFonts::Script;

struct FontCase {
    const char* language;
    bool fonts_present;
    const char* notice_names; // "" for no notice
};

class MissingFontNoticeTest : public ::testing::TestWithParam<FontCase> {};

// Only Chinese, Japanese and Korean need a font of the system's, and only a system without one
// gets the notice, which names the language in English.
TEST_P(MissingFontNoticeTest, IsGivenOnlyForALanguageWhoseFontIsMissing) {
    const FontCase& c = GetParam();
    const std::string notice =
        ScriptFonts::missing_font_notice(c.language, [&c](Script) { return c.fonts_present; });
    if (std::string(c.notice_names).empty()) {
        EXPECT_EQ(notice, "");
    } else {
        EXPECT_EQ(notice, "No font for " + std::string(c.notice_names) +
                              " was found on this system, so its texts may show as empty boxes. "
                              "Install one (on Debian, Ubuntu and SteamOS desktop mode: the "
                              "package fonts-noto-cjk), or start the program with --language en.");
    }
}

INSTANTIATE_TEST_SUITE_P(Languages, MissingFontNoticeTest,
                         ::testing::Values(FontCase{"ja", false, "Japanese"},
                                           FontCase{"ko", false, "Korean"},
                                           FontCase{"zh_CN", false, "Chinese"},
                                           FontCase{"zh_TW", false, "Chinese"},
                                           FontCase{"ja", true, ""}, FontCase{"zh_TW", true, ""},
                                           FontCase{"en", false, ""}, FontCase{"de", false, ""},
                                           FontCase{"ru", false, ""}));

// Each language asks for its own script.
TEST(MissingFontNotice, AsksForTheLanguagesOwnScript) {
    for (const auto& [language, script] :
         {std::pair{"ja", Script::japanese}, std::pair{"ko", Script::korean},
          std::pair{"zh_CN", Script::simplified_chinese},
          std::pair{"zh_TW", Script::traditional_chinese}}) {
        EXPECT_EQ(ScriptFonts::missing_font_notice(
                      language, [script = script](Script asked) { return asked == script; }),
                  "")
            << language;
    }
}

} // namespace
