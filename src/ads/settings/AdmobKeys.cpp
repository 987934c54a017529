/*
 * Fetches the ad-keys document and turns it into a record of identifiers. DownloadConfigInternal
 * sends the request, waits frame by frame and hands the body to FromJson, which fills the fields
 * by walking MemberNames and kMembers in step. A refused location, a failed request and an
 * unreadable body each end in one logged error and an empty optional, so the caller can keep the
 * keys it has.
 */
#include "ads/settings/AdmobKeys.h"

#include <algorithm>
#include <stdexcept>

#include "platform/IJsonRecordReader.h"
#include "platform/Services.h"

namespace AD::Settings {

namespace {
using Member = std::string AdmobKeys::*;
// Must stay in the same order and of the same length as MemberNames: the index of a name there
// selects the field here.
constexpr Member kMembers[] = {&AdmobKeys::Version,      &AdmobKeys::AppId,
                               &AdmobKeys::BannerId,     &AdmobKeys::InterstitialAdId,
                               &AdmobKeys::RewardedAdId, &AdmobKeys::NativeAdId};
}  // namespace

const std::vector<std::string>& AdmobKeys::MemberNames() {
    static const std::vector<std::string> names{"Version",          "AppId",        "BannerId",
                                                "InterstitialAdId", "RewardedAdId", "NativeAdId"};
    return names;
}

// Three cases per member: text is copied, a non-text value takes the fallback, and an absent
// member stays empty even if the fallback has one. With {"AppId": 5, "BannerId": "b"}, AppId comes
// from the fallback, BannerId is "b" and the other four are empty. Names are appended to
// badMembers, which is not cleared first.
AdmobKeys AdmobKeys::FromJson(const Platform::IJsonRecordReader& reader, std::string_view json,
                              const AdmobKeys& fallback, std::vector<std::string>* badMembers) {
    const Platform::IJsonRecordReader::Record record = reader.ReadStringFields(json, MemberNames());
    auto isBad = [&record](const std::string& name) {
        return std::find(record.notStrings.begin(), record.notStrings.end(), name) !=
               record.notStrings.end();
    };
    AdmobKeys keys;
    for (std::size_t i = 0; i < MemberNames().size(); ++i) {
        const std::string& name = MemberNames()[i];
        if (isBad(name)) {
            keys.*kMembers[i] = fallback.*kMembers[i];
            if (badMembers) badMembers->push_back(name);
        } else if (auto it = record.fields.find(name); it != record.fields.end()) {
            keys.*kMembers[i] = it->second;
        }
    }
    return keys;
}

// The url and the fallback are taken by value because the coroutine outlives the call that starts
// it, being suspended between frames. The services are held by reference and must last until the
// task ends.
Engine::Task<std::optional<AdmobKeys>> AdmobKeys::DownloadConfigInternal(
    Platform::Services& services, std::string url, AdmobKeys fallback) {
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
        std::vector<std::string> bad;
        AdmobKeys keys;
        try {
            keys = FromJson(services.json, request->Text(), fallback, &bad);
        } catch (const Platform::JsonReadError& e) {
            // A body that is no keys document (a portal's page, a cut-off answer) fails like a
            // failed request: the built-in keys stay and AdMob still starts.
            services.log.Error(std::string("DownloadConfigError: ") + e.what());
            co_return std::nullopt;
        }
        if (!bad.empty()) {
            std::string names;
            // The separator is added only once the list has text, so AppId and BannerId give
            // "AppId, BannerId".
            for (const auto& name : bad) names += (names.empty() ? "" : ", ") + name;
            services.log.Error(
                "DownloadConfigError: members that hold no text, built-in values kept: " + names);
        }
        co_return keys;
    }
    services.log.Error("DownloadConfigError: " + request->Error());
    co_return std::nullopt;
}

}  // namespace AD::Settings
