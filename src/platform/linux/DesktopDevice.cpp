/*
 * Answers questions about the device from environment variables, read through a replaceable
 * function, and from an optional file system.
 */
#include "platform/linux/DesktopDevice.h"

#include <cstdlib>
#include <stdexcept>
#include <string>

#include "platform/LocaleLanguage.h"

namespace Platform {

DesktopDevice::DesktopDevice() : _getEnv([](const char* name) { return std::getenv(name); }) {}

// Only the address is kept, so the file system must outlive this device.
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
        // The first non-empty value decides: an empty LC_ALL falls through to LANG, but LC_ALL=xx
        // gives 42 even when LANG is pt_BR.UTF-8.
        if (value && value[0] != '\0') return LanguageFromLocale(value);
    }
    return kEnglish;
}

int DesktopDevice::LanguageFromLocale(const std::string& locale) {
    return LocaleLanguage::FromLocaleName(locale);
}

}  // namespace Platform
