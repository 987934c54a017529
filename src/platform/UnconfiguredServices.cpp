#include "platform/UnconfiguredServices.h"

#include <stdexcept>
#include <string>

#include "platform/FixedMetricsTextMeasurer.h"

namespace Platform::Unconfigured {

namespace {

// [[noreturn]] lets overrides with a result call this and have no return statement. For "audio"
// the message reads "no audio service was given to this platform".
[[noreturn]] void Missing(const char* service) {
    throw std::logic_error(std::string("no ") + service + " service was given to this platform");
}

struct NoAudio : IAudio {
    float ListenerVolume() const override { Missing("audio"); }
    void SetListenerVolume(float) override { Missing("audio"); }
    SoundClipPtr LoadClip(const std::string&) override { Missing("audio"); }
    void PlayOneShot(const SoundClipPtr&, float) override { Missing("audio"); }
};
struct NoReview : IReviewService {
    std::unique_ptr<IReviewClient> CreateClient() override { Missing("in-app review"); }
};
struct NoBrowser : IBrowser {
    void OpenUrl(const std::string&) override { Missing("browser"); }
};
struct NoAppInfo : IAppInfo {
    std::string PackageId() const override { Missing("app info"); }
    std::string StoreWebHost() const override { Missing("app info"); }
};
// Throwing, rather than answering 0, keeps a made-up size or density out of the caller's
// arithmetic.
struct NoScreen : IScreen {
    int Width() const override { Missing("screen"); }
    int Height() const override { Missing("screen"); }
    PixelRect SafeArea() const override { Missing("screen"); }
    float Density() const override { Missing("screen"); }
};

// The throw happens in the calling code itself. Callbacks and actions passed in, those for
// RunOnUiThread and RunOnMainThread included, are dropped without being run.
struct NoAdmob : IAdmobSdk {
    void Initialize(std::function<void()>) override { Missing("AdMob SDK"); }
    std::shared_ptr<IAdmobBannerView> CreateBannerView(const std::string&, AdmobAdSize,
                                                       AdmobAdPosition) override {
        Missing("AdMob SDK");
    }
    std::shared_ptr<IAdmobInterstitialAd> CreateInterstitialAd(const std::string&) override {
        Missing("AdMob SDK");
    }
    std::shared_ptr<IAdmobRewardedAd> CreateRewardedAd(const std::string&) override {
        Missing("AdMob SDK");
    }
    std::shared_ptr<IAdmobNativeAdLoader> CreateNativeAdLoader(const std::string&) override {
        Missing("AdMob SDK");
    }
    void RunOnUiThread(std::function<void()>) override { Missing("AdMob SDK"); }
    void RunOnMainThread(std::function<void()>) override { Missing("AdMob SDK"); }
};
// Even IsInitialized throws: an answer of false would look like an SDK that is still starting.
// Listeners are neither kept nor called, so a caller waiting for a failure callback gets the
// exception instead.
struct NoUnityAds : IUnityAdsSdk {
    void Initialize(const std::string&, bool, IUnityAdsInitializationListener*) override {
        Missing("Unity Ads SDK");
    }
    void SetMetaData(const UnityAdsMetaData&) override { Missing("Unity Ads SDK"); }
    bool IsInitialized() const override { Missing("Unity Ads SDK"); }
    void Load(const std::string&, IUnityAdsLoadListener*) override { Missing("Unity Ads SDK"); }
    void Show(const std::string&, IUnityAdsShowListener*) override { Missing("Unity Ads SDK"); }
    void SetBannerPosition(UnityBannerPosition) override { Missing("Unity Ads SDK"); }
    void LoadBanner(const std::string&, UnityBannerLoadOptions) override {
        Missing("Unity Ads SDK");
    }
    void ShowBanner(const std::string&) override { Missing("Unity Ads SDK"); }
    void HideBanner() override { Missing("Unity Ads SDK"); }
    void RunOnUiThread(std::function<void()>) override { Missing("Unity Ads SDK"); }
};
// The error is a std::logic_error, not a JsonReadError, so a handler for unreadable JSON does not
// catch it and mistake a missing reader for a bad document.
struct NoJson : IJsonRecordReader {
    Record ReadStringFields(std::string_view, const std::vector<std::string>&) const override {
        Missing("JSON reader");
    }
};

struct NoArchives : IArchiveReader {
    std::vector<std::string> EntryNames(const std::string&) const override {
        Missing("archive reader");
    }
    std::string ReadEntry(const std::string&, const std::string&, std::size_t) const override {
        Missing("archive reader");
    }
};

}  // namespace

// The instance is built on the first call and lives until the program ends, so the reference may
// be kept in a Services for as long as that is in use. Sharing one object is harmless because it
// has no state. The other accessors work the same way.
IAudio& Audio() {
    static NoAudio instance;
    return instance;
}
IReviewService& Review() {
    static NoReview instance;
    return instance;
}
IBrowser& Browser() {
    static NoBrowser instance;
    return instance;
}
IAppInfo& AppInfo() {
    static NoAppInfo instance;
    return instance;
}
IScreen& Screen() {
    static NoScreen instance;
    return instance;
}
IAdmobSdk& AdmobSdk() {
    static NoAdmob instance;
    return instance;
}
IUnityAdsSdk& UnityAdsSdk() {
    static NoUnityAds instance;
    return instance;
}
IJsonRecordReader& JsonReader() {
    static NoJson instance;
    return instance;
}
IArchiveReader& Archives() {
    static NoArchives instance;
    return instance;
}

Services ForDownloads(ISettingsStore& settings, IHttpClient& http, IFileSystem& files, ILog& log,
                      IErrorReporter& reporter, IJavaBridge& java, IDevice& device,
                      IArchiveReader& archives) {
    // Designated initialisers must follow the order of the members in Services. As those members
    // are references, one left out does not compile, so a service added there must be given a
    // value here too.
    return Services{.settings = settings,
                    .http = http,
                    .files = files,
                    .log = log,
                    .reporter = reporter,
                    .java = java,
                    .device = device,
                    .audio = Audio(),
                    .review = Review(),
                    .browser = Browser(),
                    .appInfo = AppInfo(),
                    .screen = Screen(),
                    .admob = AdmobSdk(),
                    .unityAds = UnityAdsSdk(),
                    .json = JsonReader(),
                    .text = FixedMetricsTextMeasurer::Shared(),
                    .archives = archives};
}

}  // namespace Platform::Unconfigured
