#include "platform/UnconfiguredServices.h"

#include <stdexcept>
#include <string>

namespace Platform::Unconfigured {

namespace {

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
struct NoScreen : IScreen {
    int Width() const override { Missing("screen"); }
    int Height() const override { Missing("screen"); }
    PixelRect SafeArea() const override { Missing("screen"); }
    float Density() const override { Missing("screen"); }
};

struct NoArchives : IArchiveReader {
    std::vector<std::string> EntryNames(const std::string&) const override { Missing("archive reader"); }
    std::string ReadEntry(const std::string&, const std::string&, std::size_t) const override {
        Missing("archive reader");
    }
};

}  // namespace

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
IArchiveReader& Archives() {
    static NoArchives instance;
    return instance;
}

}  // namespace Platform::Unconfigured
