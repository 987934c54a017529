/*
 * Hands out a fresh, inert object for each request or ad asked for. The ad objects have no state
 * and ignore what they are given. A request has a single flag, set by Abort, from which its state,
 * its end and its error text all follow.
 */
#include "platform/standins/UnansweredNetwork.h"

#include <mutex>

namespace Platform {

namespace {

// Reports InProgress from construction on, whether or not Send was called. Abort is the only way
// out, and nothing clears the flag again.
class UnansweredRequest : public IHttpRequest {
public:
    // The path and the check are dropped: no file is written and the check is never run.
    void SetDownloadFile(const std::string&) override {}
    void SetDownloadCheck(DownloadCheck) override {}
    void Send() override {}
    HttpResult State() const override {
        std::lock_guard lock(_mutex);
        return _aborted ? HttpResult::ConnectionError : HttpResult::InProgress;
    }
    // Goes through State, which takes the lock. IsDone and Error must not lock as well, since the
    // mutex is not recursive.
    bool IsDone() const override { return State() != HttpResult::InProgress; }
    float DownloadProgress() const override { return 0; }
    std::uint64_t ReceivedBytes() const override { return 0; }
    std::uint64_t TotalBytes() const override { return 0; }
    std::string Error() const override { return IsDone() ? "Request aborted" : ""; }
    std::string Text() const override { return ""; }
    long ResponseCode() const override { return 0; }
    void Abort() override {
        std::lock_guard lock(_mutex);
        _aborted = true;
    }

private:
    mutable std::mutex _mutex;
    bool _aborted = false;
};

class UnansweredBanner : public IAdmobBannerView {
public:
    void LoadAd(const AdmobAdRequest&) override {}
    void Show() override {}
    void Hide() override {}
};

class UnansweredInterstitial : public IAdmobInterstitialAd {
public:
    void LoadAd(const AdmobAdRequest&) override {}
    // Stays false after LoadAd too, so a caller that waits for a loaded ad never reaches Show.
    bool IsLoaded() const override { return false; }
    void Show() override {}
};

class UnansweredRewarded : public IAdmobRewardedAd {
public:
    void LoadAd(const AdmobAdRequest&) override {}
    bool IsLoaded() const override { return false; }
    void Show() override {}
};

class UnansweredNativeLoader : public IAdmobNativeAdLoader {
public:
    void LoadAd(const AdmobAdRequest&) override {}
};

}  // namespace

// The location is ignored. Each call gets its own request, so aborting one leaves the others in
// progress.
std::shared_ptr<IHttpRequest> UnansweredHttpClient::Get(const std::string&) {
    return std::make_shared<UnansweredRequest>();
}

std::shared_ptr<IAdmobBannerView> UnansweredAdmobSdk::CreateBannerView(const std::string&,
                                                                       AdmobAdSize,
                                                                       AdmobAdPosition) {
    return std::make_shared<UnansweredBanner>();
}

std::shared_ptr<IAdmobInterstitialAd> UnansweredAdmobSdk::CreateInterstitialAd(const std::string&) {
    return std::make_shared<UnansweredInterstitial>();
}

std::shared_ptr<IAdmobRewardedAd> UnansweredAdmobSdk::CreateRewardedAd(const std::string&) {
    return std::make_shared<UnansweredRewarded>();
}

std::shared_ptr<IAdmobNativeAdLoader> UnansweredAdmobSdk::CreateNativeAdLoader(const std::string&) {
    return std::make_shared<UnansweredNativeLoader>();
}

}  // namespace Platform
