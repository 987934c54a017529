#pragma once
// The AdMob identifiers: the record of the ad-keys document and of the built-in keys. Version and
// AppId are carried along; the app reads only the four unit ids.
#include <optional>
#include <string>
#include <string_view>

#include "engine/Routine.h"

namespace Platform {
class IJsonRecordReader;
struct Services;
}

namespace AD::Settings {

struct AdmobKeys {
    std::string Version;
    std::string AppId;
    std::string BannerId;
    std::string InterstitialAdId;
    std::string RewardedAdId;
    std::string NativeAdId;

    bool operator==(const AdmobKeys&) const = default;

    // Reads a keys document: members missing from it stay empty, others are ignored. A document
    // that cannot be read raises the reader's JsonReadError.
    static AdmobKeys FromJson(const Platform::IJsonRecordReader& reader, std::string_view json);

    // Fetches the document at url into memory, polling once per frame. Gives the record, or none
    // after writing "DownloadConfigError: <error>" when the request failed; a body that cannot be
    // read ends the task with the reader's error.
    static Engine::Task<std::optional<AdmobKeys>> DownloadConfigInternal(Platform::Services& services, std::string url);
};

}  // namespace AD::Settings
