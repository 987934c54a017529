/*
 * Turns a language tag or a POSIX locale name into a system language number. Each entry point
 * splits its own syntax into lower-cased language, script and region and hands them to FromParts,
 * which settles Chinese by script and region and looks other languages up in a table. English for
 * an unset locale is decided in the entry points, before FromParts, which would answer Unknown for
 * an empty language.
 */
#include "platform/LocaleLanguage.h"

#include <algorithm>
#include <map>
#include <string>
#include <vector>

#include "base/AsciiText.h"

namespace Platform {
namespace {

// ISO 639-1 codes, and the old ones some systems still give, to the system language numbering.
const std::map<std::string, int, std::less<>>& LanguageNumbers() {
    // Keys must be lower case, as lookups are. "zh" is absent because FromParts answers it before
    // the lookup.
    static const std::map<std::string, int, std::less<>> numbers = {
        {"ar", 1},  {"eu", 2},  {"be", 3},  {"bg", 4},  {"ca", 5},  {"cs", 7},  {"da", 8},
        {"nl", 9},  {"en", 10}, {"et", 11}, {"fo", 12}, {"fi", 13}, {"fr", 14}, {"de", 15},
        {"el", 16}, {"he", 17}, {"iw", 17}, {"hu", 18}, {"is", 19}, {"id", 20}, {"in", 20},
        {"it", 21}, {"ja", 22}, {"ko", 23}, {"lv", 24}, {"lt", 25}, {"nb", 26}, {"nn", 26},
        {"no", 26}, {"pl", 27}, {"pt", 28}, {"ro", 29}, {"ru", 30}, {"sr", 31}, {"hr", 31},
        {"bs", 31}, {"sh", 31}, {"sk", 32}, {"sl", 33}, {"es", 34}, {"sv", 35}, {"th", 36},
        {"tr", 37}, {"uk", 38}, {"vi", 39},
    };
    return numbers;
}

// The emptiness test matters: all_of is true for an empty range.
bool AllOf(std::string_view text, bool (*test)(char)) {
    return !text.empty() && std::all_of(text.begin(), text.end(), test);
}
bool IsLetter(char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); }
bool IsDigit(char c) { return c >= '0' && c <= '9'; }

bool IsScript(std::string_view subtag) { return subtag.size() == 4 && AllOf(subtag, IsLetter); }
bool IsRegion(std::string_view subtag) {
    return (subtag.size() == 2 && AllOf(subtag, IsLetter)) ||
           (subtag.size() == 3 && AllOf(subtag, IsDigit));
}

// Language, script and region lower-cased; script and region may be "".
int FromParts(const std::string& language, const std::string& script, const std::string& region) {
    if (language.size() < 2 || language.size() > 8 || !AllOf(language, IsLetter))
        return LocaleLanguage::kUnknown;
    if (language == "zh") {
        // An explicit script beats the region: "zh-Hans-TW" gives 41 only without its "Hans", and
        // 40 with it. A script that is neither leaves the choice to the region.
        const bool traditional =
            script == "hant" ||
            (script != "hans" && (region == "tw" || region == "hk" || region == "mo"));
        return traditional ? LocaleLanguage::kChineseTraditional
                           : LocaleLanguage::kChineseSimplified;
    }
    const auto& numbers = LanguageNumbers();
    const auto it = numbers.find(language);
    return it == numbers.end() ? LocaleLanguage::kUnknown : it->second;
}

// Never returns an empty list, so callers may use front(): "" gives one empty subtag, and "pt--BR"
// gives "pt", "", "br". At the last subtag `end` is npos, and substr cuts the oversized count to
// what remains.
std::vector<std::string> Subtags(std::string_view tag) {
    std::vector<std::string> subtags;
    std::size_t start = 0;
    while (true) {
        const std::size_t end = tag.find_first_of("-_", start);
        subtags.push_back(Base::Lower(tag.substr(start, end - start)));
        if (end == std::string_view::npos) return subtags;
        start = end + 1;
    }
}

}  // namespace

int LocaleLanguage::FromLanguageTag(std::string_view tag) {
    const std::vector<std::string> subtags = Subtags(tag);
    const std::string& language = subtags.front();
    // Only a wholly empty tag is English; "-BR" has two subtags and goes on to become Unknown.
    if (language.empty() && subtags.size() == 1) return kEnglish;
    if (language == "und") return kEnglish;
    // `next` moves only past subtags that were recognised, so an absent part leaves the same
    // subtag to be tried as the following one. "zh-yue-Hant-HK" skips "yue", then reads "hant" and
    // "hk" and gives 41. In "es-419" the digits keep "419" from being skipped, so it is read as
    // the region.
    std::size_t next = 1;
    // Extended language subtags ("zh-yue", up to three) follow a two- or three-letter language.
    for (int extlang = 0; extlang < 3 && language.size() <= 3 && next < subtags.size() &&
                          subtags[next].size() == 3 && AllOf(subtags[next], IsLetter);
         ++extlang)
        ++next;
    std::string script;
    if (next < subtags.size() && IsScript(subtags[next])) script = subtags[next++];
    std::string region;
    if (next < subtags.size() && IsRegion(subtags[next])) region = subtags[next];
    return FromParts(language, script, region);
}

int LocaleLanguage::FromLocaleName(std::string_view name) {
    const std::size_t at = name.find('@');
    const std::string modifier =
        at == std::string_view::npos ? std::string() : Base::Lower(name.substr(at + 1));
    // Cuts at whichever of "." and "@" comes first: "zh_CN.UTF-8@Hant" leaves "zh_CN", with "hant"
    // already taken as the modifier.
    const std::string_view head = name.substr(0, name.find_first_of(".@"));
    const std::size_t underscore = head.find('_');
    const std::string language = Base::Lower(head.substr(0, underscore));
    // Must precede FromParts, which finds "c" too short for a language and would answer Unknown.
    if (language.empty() || language == "c" || language == "posix") return kEnglish;
    const std::string region = underscore == std::string_view::npos
                                   ? std::string()
                                   : Base::Lower(head.substr(underscore + 1));
    // Any four-letter modifier passes as a script, "euro" too, but only Chinese looks at it, and
    // there an unfamiliar script defers to the region.
    return FromParts(language, IsScript(modifier) ? modifier : std::string(), region);
}

}  // namespace Platform
