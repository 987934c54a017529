#pragma once
// The Android phone as a device. Whether an app is installed is the package manager's answer,
// asked through the Java bridge: the app's glue class (IJavaBridge::playerClass) has
//
//     public static boolean IsAppInstalled(android.content.Context context, String packageName)
//
// which calls context.getPackageManager().getPackageInfo(packageName, 0) and gives false on
// NameNotFoundException. Since Android 11 another app's data directory is hidden from this app,
// so asking the file system would say "not installed" on every modern phone; the package manager
// sees the game as long as the app's manifest names its package in a <queries> entry (see
// docs/android.md). A failing call (no glue class, a Java exception) raises JavaError.
//
// The system language is read once at start-up and given to the constructor: as the glue's
// Locale.getDefault().toLanguageTag() ("pt-BR", "zh-Hant-TW", "in-ID"; see LocaleLanguage.h), or
// already in the LanguageId numbering.
#include <string>
#include <string_view>

#include "platform/IDevice.h"
#include "platform/IJavaBridge.h"
#include "platform/LocaleLanguage.h"

namespace Platform {

class AndroidDevice : public IDevice {
public:
    AndroidDevice(IJavaBridge& java, int systemLanguage) : _java(java), _language(systemLanguage) {}
    AndroidDevice(IJavaBridge& java, std::string_view localeTag)
        : _java(java), _language(LocaleLanguage::FromLanguageTag(localeTag)) {}

    int SystemLanguage() const override { return _language; }
    bool IsAppInstalled(const std::string& packageId) const override;

private:
    IJavaBridge& _java;
    int _language;
};

}  // namespace Platform
