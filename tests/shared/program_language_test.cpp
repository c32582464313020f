#include "shared/program_language.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

struct CatalogueCase {
    const char* name;
    const char* catalogue;
};

class CatalogueForTest : public ::testing::TestWithParam<CatalogueCase> {};

// Names as systems, players and locales write them, each to the catalogue that serves it.
TEST_P(CatalogueForTest, FindsTheCatalogueOfAName) {
    EXPECT_EQ(ProgramLanguage::catalogue_for(GetParam().name), GetParam().catalogue);
}

INSTANTIATE_TEST_SUITE_P(
    Names, CatalogueForTest,
    ::testing::Values(
        CatalogueCase{"de", "de"}, CatalogueCase{"de-DE", "de"}, CatalogueCase{"de_AT.UTF-8", "de"},
        CatalogueCase{"fr-CA", "fr"}, CatalogueCase{"ja-JP", "ja"}, CatalogueCase{"ko_KR", "ko"},
        CatalogueCase{"ru", "ru"}, CatalogueCase{"nl-BE", "nl"}, CatalogueCase{"es-419", "es"},
        CatalogueCase{"it", "it"}, CatalogueCase{"en-GB", "en"}, CatalogueCase{"zh", "zh_CN"},
        CatalogueCase{"zh-Hans-CN", "zh_CN"}, CatalogueCase{"zh-SG", "zh_CN"},
        CatalogueCase{"zh-Hant", "zh_TW"}, CatalogueCase{"zh-TW", "zh_TW"},
        CatalogueCase{"zh_HK", "zh_TW"}, CatalogueCase{"zh-Hant-MO", "zh_TW"},
        CatalogueCase{"pt", "pt_BR"}, CatalogueCase{"pt-PT", "pt_BR"},
        CatalogueCase{"pt_BR", "pt_BR"}, CatalogueCase{"C", ""}, CatalogueCase{"POSIX", ""},
        CatalogueCase{"sv-SE", ""}, CatalogueCase{"", ""}, CatalogueCase{"deu", ""}));

struct ChoiceCase {
    const char* label;
    const char* asked;
    const char* kept;
    std::vector<std::string> system;
    const char* chosen;
};

class ChosenLanguageTest : public ::testing::TestWithParam<ChoiceCase> {};

// The command line before the kept choice before the system; a name without a catalogue is
// passed over; English when nothing has one.
TEST_P(ChosenLanguageTest, PicksTheFirstLanguageWithACatalogue) {
    const ChoiceCase& c = GetParam();
    EXPECT_EQ(ProgramLanguage::chosen(c.asked, c.kept, c.system), c.chosen) << c.label;
}

INSTANTIATE_TEST_SUITE_P(
    Choices, ChosenLanguageTest,
    ::testing::Values(ChoiceCase{"the system's", "", "", {"fr-FR", "en-US"}, "fr"},
                      ChoiceCase{"the system's first that is spoken", "", "", {"sv", "de"}, "de"},
                      ChoiceCase{"English first on the system", "", "", {"en-US", "de"}, "en"},
                      ChoiceCase{"kept over the system", "", "ja", {"fr"}, "ja"},
                      ChoiceCase{"asked over kept", "ko", "ja", {"fr"}, "ko"},
                      ChoiceCase{"kept English over the system", "", "en", {"de"}, "en"},
                      ChoiceCase{"kept but unknown", "", "xx", {"it"}, "it"},
                      ChoiceCase{"nothing spoken", "", "", {"sv", "C"}, "en"},
                      ChoiceCase{"no system languages", "", "", {}, "en"}));

} // namespace
