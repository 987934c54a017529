/*
 * Checks the desktop's answers to two questions about a device: its language and whether an app is
 * installed. The language is a number derived from a locale name, taken from environment variables
 * that the tests supply through a lookup function. An app counts as installed when its data
 * directory exists in the file system the device was built with. A device built from a lookup
 * function alone can answer only the first question.
 */
#include "platform/linux/DesktopDevice.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <stdexcept>
#include <string>

#include "platform/posix/DesktopFileSystem.h"
#include "support/TempDir.h"

namespace {

using Platform::DesktopDevice;

// A locale that is not recognized gives 42, while C and POSIX give 10, the same number as English.
TEST(DesktopDevice, LanguageFromTheLocale) {
    const struct {
        const char* locale;
        int language;
    } cases[] = {
        {"en_US.UTF-8", 10}, {"en_GB", 10},       {"pt_BR.UTF-8", 28},  {"pt_PT", 28},
        {"id_ID", 20},       {"in_ID", 20},       {"ru_RU.KOI8-R", 30}, {"fr", 14},
        {"fr_CA.UTF-8", 14}, {"de_DE@euro", 15},  {"pl_PL", 27},        {"es_ES", 34},
        {"PT_br", 28},       {"C", 10},           {"C.UTF-8", 10},      {"POSIX", 10},
        {"it_IT", 21},       {"ja_JP.UTF-8", 22}, {"zh_CN.UTF-8", 40},  {"zh_TW", 41},
        {"uk_UA", 38},       {"xx_XX", 42},       {"tlh", 42},          {"af_ZA", 42},
    };
    for (const auto& c : cases)
        EXPECT_EQ(DesktopDevice::LanguageFromLocale(c.locale), c.language) << c.locale;
}

TEST(DesktopDevice, TheFirstSetVariableDecides) {
    using Env = std::map<std::string, std::string>;
    // The order is LC_ALL, LC_MESSAGES, LANG. An empty variable counts as not set: in the second
    // row LC_ALL is "" and ru_RU decides, which gives 30.
    const struct {
        Env env;
        int language;
    } cases[] = {
        {{{"LC_ALL", "pt_BR.UTF-8"}, {"LC_MESSAGES", "ru_RU"}, {"LANG", "de_DE"}}, 28},
        {{{"LC_ALL", ""}, {"LC_MESSAGES", "ru_RU"}, {"LANG", "de_DE"}}, 30},
        {{{"LC_MESSAGES", "id_ID"}, {"LANG", "de_DE"}}, 20},
        {{{"LANG", "es_ES.UTF-8"}}, 34},
        {{{"LC_CTYPE", "fr_FR"}}, 10},  // not a messages variable
        {{}, 10},
    };
    for (const auto& c : cases) {
        // The lookup hands out pointers into the strings of c.env, which stay unchanged for as
        // long as the device is used.
        const DesktopDevice device([&](const char* name) -> const char* {
            const auto it = c.env.find(name);
            return it == c.env.end() ? nullptr : it->second.c_str();
        });
        EXPECT_EQ(device.SystemLanguage(), c.language);
    }
}

}  // namespace

TEST(DesktopDevice, AnAppIsInstalledWhenItsDataDirectoryExistsUnderTheDeviceRoot) {
    TestSupport::TempDir root;
    const Platform::DesktopFileSystem files(Platform::DesktopFileSystem::Options{
        (root.Path() / "data").string(), (root.Path() / "assets").string(),
        (root.Path() / "device").string()});
    const DesktopDevice device(files);
    EXPECT_FALSE(device.IsAppInstalled("com.mojang.minecraftpe"));
    std::filesystem::create_directories(
        root.Path() / "device/storage/emulated/0/Android/data/com.mojang.minecraftpe");
    EXPECT_TRUE(device.IsAppInstalled("com.mojang.minecraftpe"));
    EXPECT_FALSE(device.IsAppInstalled("com.mojang"));  // a prefix is another package

    const DesktopDevice withoutFiles([](const char*) -> const char* { return nullptr; });
    // Without a file system the question has no answer, so asking is a programming error and not a
    // plain "not installed".
    EXPECT_THROW(withoutFiles.IsAppInstalled("com.mojang.minecraftpe"), std::logic_error);
}
