#pragma once
// The desktop as a device: the system language comes from the locale environment.
//
// The first non-empty of LC_ALL, LC_MESSAGES, LANG is read, as the C library does for messages,
// as a POSIX locale name (see LocaleLanguage.h for the numbering); none set is English.
//
// An app counts as installed when its data directory, /storage/emulated/0/Android/data/<package>,
// exists in the file system given (which maps that storage under its device root); a device made
// without a file system cannot tell and throws std::logic_error.
#include <functional>
#include <string>

#include "platform/IDevice.h"
#include "platform/IFileSystem.h"
#include "platform/LocaleLanguage.h"

namespace Platform {

class DesktopDevice : public IDevice {
public:
    static constexpr int kEnglish = LocaleLanguage::kEnglish;
    static constexpr int kUnknown = LocaleLanguage::kUnknown;
    using GetEnv = std::function<const char*(const char*)>;

    // Reads the process environment.
    DesktopDevice();
    explicit DesktopDevice(const IFileSystem& files);
    explicit DesktopDevice(GetEnv getEnv, const IFileSystem* files = nullptr)
        : _getEnv(std::move(getEnv)), _files(files) {}

    int SystemLanguage() const override;
    bool IsAppInstalled(const std::string& packageId) const override;

    static int LanguageFromEnvironment(const GetEnv& getEnv);
    // "pt_BR.UTF-8" -> 28, "C" -> 10, "xx" -> 42.
    static int LanguageFromLocale(const std::string& locale);

private:
    GetEnv _getEnv;
    const IFileSystem* _files = nullptr;
};

}  // namespace Platform
