#pragma once
// The device's language in the engine's system language numbering (IDevice::SystemLanguage), read
// from what each platform has: a language tag (BCP-47, as Android's Locale.toLanguageTag() gives
// it) or a POSIX locale name (the desktop's locale environment).
//
// Contract:
// - The numbering: English 10, French 14, German 15, Indonesian 20, Polish 27, Portuguese 28,
//   Russian 30, Spanish 34, and the other languages of that numbering (Italian 21, Japanese 22,
//   Chinese 40 simplified / 41 traditional, ...). A language outside it, and Afrikaans (whose
//   number 0 means "not set" to the app), is Unknown, 42: a value that no offered language has.
// - Letters compare without regard to case. Old codes still in use name their language: "in"
//   Indonesian, "iw" Hebrew, "no" Norwegian (as "nb" and "nn").
// - Chinese: the script decides (Hant traditional, Hans simplified); without one, the regions
//   TW, HK and MO are traditional and every other region simplified.
// - A tag: language[-extlang][-script][-region][-variant...][-extension...]; "_" separates as
//   well as "-". What follows the region does not change the language. A tag whose first subtag
//   is no language (2 to 8 letters: "x-private", "i-klingon", "123") is Unknown. "" and "und"
//   (no language chosen) are English, as the C locale is.
// - A locale name: language[_region][.codeset][@modifier]; a modifier of four letters is a
//   script ("zh_CN@Hant"). "", "C" and "POSIX" (any codeset) are English.
#include <string_view>

namespace Platform {

struct LocaleLanguage {
    static constexpr int kEnglish = 10;
    static constexpr int kUnknown = 42;
    static constexpr int kChineseSimplified = 40;
    static constexpr int kChineseTraditional = 41;

    // "pt-BR" -> 28, "zh-Hant-TW" -> 41, "in-ID" -> 20, "x-private" -> 42.
    static int FromLanguageTag(std::string_view tag);
    // "pt_BR.UTF-8" -> 28, "C" -> 10, "xx" -> 42.
    static int FromLocaleName(std::string_view name);
};

}  // namespace Platform
