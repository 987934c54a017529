#include "platform/linux/DesktopDevice.h"

#include <cstdlib>
#include <map>
#include <stdexcept>
#include <string>

#include "base/AsciiText.h"

namespace Platform {
namespace {

// ISO 639 codes (two letters, and the old ones some systems still use) to the system language
// numbering.
const std::map<std::string, int>& LanguageNumbers() {
    static const std::map<std::string, int> numbers = {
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

constexpr int kChineseSimplified = 40;
constexpr int kChineseTraditional = 41;

}  // namespace

DesktopDevice::DesktopDevice() : _getEnv([](const char* name) { return std::getenv(name); }) {}

DesktopDevice::DesktopDevice(const IFileSystem& files) : DesktopDevice() { _files = &files; }

bool DesktopDevice::IsAppInstalled(const std::string& packageId) const {
    if (!_files)
        throw std::logic_error(
            "this desktop device was made without a file system: it cannot tell installed apps");
    return _files->DirectoryExists("/storage/emulated/0/Android/data/" + packageId);
}

int DesktopDevice::SystemLanguage() const { return LanguageFromEnvironment(_getEnv); }

int DesktopDevice::LanguageFromEnvironment(const GetEnv& getEnv) {
    for (const char* name : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
        const char* value = getEnv(name);
        if (value && value[0] != '\0') return LanguageFromLocale(value);
    }
    return kEnglish;
}

int DesktopDevice::LanguageFromLocale(const std::string& locale) {
    const auto end = locale.find_first_of("_.@");
    const std::string language = Base::Lower(locale.substr(0, end));
    if (language.empty() || language == "c" || language == "posix") return kEnglish;
    if (language == "zh") {
        std::string region;
        if (end != std::string::npos && locale[end] == '_')
            region =
                Base::Lower(locale.substr(end + 1, locale.find_first_of(".@", end + 1) - end - 1));
        const bool traditional = region == "tw" || region == "hk" || region == "mo" ||
                                 Base::Lower(locale).find("hant") != std::string::npos;
        return traditional ? kChineseTraditional : kChineseSimplified;
    }
    const auto& numbers = LanguageNumbers();
    const auto it = numbers.find(language);
    return it == numbers.end() ? kUnknown : it->second;
}

}  // namespace Platform
