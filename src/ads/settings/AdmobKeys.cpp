#include "ads/settings/AdmobKeys.h"

#include <stdexcept>

#include "ads/SdkAccess.h"
#include "platform/Services.h"

namespace AD::Settings {

AdmobKeys AdmobKeys::FromJson(const Platform::IJsonRecordReader& reader, std::string_view json) {
    const auto fields =
        reader.ReadStringFields(json, {"Version", "AppId", "BannerId", "InterstitialAdId", "RewardedAdId", "NativeAdId"});
    auto field = [&fields](const char* name) {
        auto it = fields.find(name);
        return it == fields.end() ? std::string() : it->second;
    };
    return AdmobKeys{field("Version"),          field("AppId"),        field("BannerId"),
                     field("InterstitialAdId"), field("RewardedAdId"), field("NativeAdId")};
}

Engine::Task<std::optional<AdmobKeys>> AdmobKeys::DownloadConfigInternal(Platform::Services& services, std::string url) {
    std::shared_ptr<Platform::IHttpRequest> request;
    try {
        request = services.http.Get(url);
    } catch (const std::invalid_argument& e) {
        // A location the client cannot fetch fails like any other request: the built-in keys stay.
        services.log.Error(std::string("DownloadConfigError: ") + e.what());
        co_return std::nullopt;
    }
    request->Send();
    while (!request->IsDone()) co_await Engine::NextFrame{};

    if (request->State() == Platform::HttpResult::Success) {
        co_return FromJson(JsonReader(services), request->Text());
    }
    services.log.Error("DownloadConfigError: " + request->Error());
    co_return std::nullopt;
}

}  // namespace AD::Settings
