#include "platform/LocaleLanguage.h"

#include <gtest/gtest.h>

namespace {

using Platform::LocaleLanguage;

TEST(LocaleLanguage, LanguageTagsAsAndroidGivesThem) {
    const struct {
        const char* tag;
        int language;
    } cases[] = {
        {"en-US", 10},
        {"en", 10},
        {"pt-BR", 28},
        {"pt-PT", 28},
        {"PT-br", 28},
        {"pt_BR", 28},  // Locale.toString()'s separator
        {"fr-CA", 14},
        {"de-DE-1996", 15},                  // a variant
        {"en-US-u-ca-gregory-nu-latn", 10},  // an extension
        {"es-419", 34},                      // a region of digits
        {"sr-Latn-RS", 31},
        {"ru-RU-x-private", 30},
        // Android's old codes, and the current ones.
        {"in", 20},
        {"in-ID", 20},
        {"id-ID", 20},
        {"iw-IL", 17},
        {"he-IL", 17},
        {"no-NO", 26},
        {"nb-NO", 26},
        // Chinese: the script decides, else the region.
        {"zh-Hant-TW", 41},
        {"zh-Hant", 41},
        {"zh-Hant-CN", 41},
        {"zh-Hans-CN", 40},
        {"zh-Hans-HK", 40},
        {"zh-Hans", 40},
        {"zh-TW", 41},
        {"zh-HK", 41},
        {"zh-MO", 41},
        {"zh-CN", 40},
        {"zh-SG", 40},
        {"zh", 40},
        {"zh-cmn-Hant-TW", 41},  // an extended language subtag before the script
        {"ZH-HANT-tw", 41},
        // No language chosen is English, as the C locale is.
        {"und", 10},
        {"", 10},
        // Languages outside the numbering, and what is no language.
        {"af-ZA", 42},
        {"fil-PH", 42},
        {"tlh", 42},
        {"x-private", 42},
        {"i-klingon", 42},
        {"123", 42},
        {"-", 42},
        {"e", 42},
    };
    for (const auto& c : cases)
        EXPECT_EQ(LocaleLanguage::FromLanguageTag(c.tag), c.language) << '"' << c.tag << '"';
}

TEST(LocaleLanguage, LocaleNamesAsTheDesktopGivesThem) {
    const struct {
        const char* name;
        int language;
    } cases[] = {
        {"en_US.UTF-8", 10},
        {"en_GB", 10},
        {"pt_BR.UTF-8", 28},
        {"pt_PT", 28},
        {"id_ID", 20},
        {"in_ID", 20},
        {"ru_RU.KOI8-R", 30},
        {"fr", 14},
        {"fr_CA.UTF-8", 14},
        {"de_DE@euro", 15},
        {"pl_PL", 27},
        {"es_ES", 34},
        {"PT_br", 28},
        {"C", 10},
        {"C.UTF-8", 10},
        {"POSIX", 10},
        {"", 10},
        {"it_IT", 21},
        {"ja_JP.UTF-8", 22},
        {"zh_CN.UTF-8", 40},
        {"zh_TW", 41},
        {"zh_HK.Big5", 41},
        {"zh_SG", 40},
        {"zh_CN@Hant", 41},
        {"zh", 40},
        {"sr_RS@latin", 31},
        {"uk_UA", 38},
        {"xx_XX", 42},
        {"tlh", 42},
        {"af_ZA", 42},
    };
    for (const auto& c : cases)
        EXPECT_EQ(LocaleLanguage::FromLocaleName(c.name), c.language) << '"' << c.name << '"';
}

}  // namespace
