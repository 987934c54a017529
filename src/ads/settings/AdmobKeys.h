#pragma once
// The AdMob identifiers: the record of the ad-keys document and of the built-in keys. Version and
// AppId are carried along; the app reads only the four unit ids.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/Routine.h"

namespace Platform {
class IJsonRecordReader;
struct Services;
}  // namespace Platform

namespace AD::Settings {

struct AdmobKeys {
    std::string Version;
    std::string AppId;
    std::string BannerId;
    std::string InterstitialAdId;
    std::string RewardedAdId;
    std::string NativeAdId;

    bool operator==(const AdmobKeys&) const = default;

    // The six member names, in field order.
    static const std::vector<std::string>& MemberNames();

    // Reads a keys document: members missing from it stay empty, others are ignored. A member
    // that holds no text (a number, null...) keeps the value of `fallback` and is named in
    // `badMembers` (in field order). A document that cannot be read at all raises the reader's
    // JsonReadError.
    static AdmobKeys FromJson(const Platform::IJsonRecordReader& reader, std::string_view json,
                              const AdmobKeys& fallback = {},
                              std::vector<std::string>* badMembers = nullptr);

    // Fetches the document at url into memory, polling once per frame. Gives the record, or none
    // after writing "DownloadConfigError: <error>" when the request failed or its body cannot be
    // read as a keys document (the reader's error). Members that hold no text keep the value of
    // `fallback`, and one error line names them.
    static Engine::Task<std::optional<AdmobKeys>> DownloadConfigInternal(
        Platform::Services& services, std::string url, AdmobKeys fallback = {});
};

}  // namespace AD::Settings
