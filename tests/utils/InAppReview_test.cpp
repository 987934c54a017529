/*
 * Checks what a press on the rate button leads to: the platform's review sheet, the store page, or
 * nothing after a service error. RateUs starts work that continues over later frames, so each
 * press is followed by frames before the recorded service calls, opened pages and settings are
 * compared. The stored key UserRatedUs links the presses: it is written once the service has
 * accepted the request, and from then on a press goes straight to the store page. The worlds built
 * inside the tests reuse the fixture's platform, so their pages arrive in the same browser record.
 */
#include "utils/InAppReview.h"

#include <gtest/gtest.h>

#include "engine/Scene.h"
#include "platform/posix/SqliteSettingsStore.h"
#include "support/FailureRecorder.h"
#include "support/SceneDriver.h"
#include "support/TempDir.h"
#include "support/TestPlatform.h"
#include "support/TestWorld.h"

namespace {

// Remembers whether the key was stored when the app first turned to the service.
class KeyCheckingReview : public Platform::FakeReviewService {
public:
    explicit KeyCheckingReview(Platform::ISettingsStore& store) : _store(store) {}
    std::unique_ptr<Platform::IReviewClient> CreateClient() override {
        // Read before the base class creates the client, so the flag shows the store as it was
        // when the app turned to the service.
        keyStoredWhenAsked = _store.HasKey("UserRatedUs");
        return FakeReviewService::CreateClient();
    }
    bool keyStoredWhenAsked = false;

private:
    Platform::ISettingsStore& _store;
};

class InAppReviewTest : public ::testing::Test {
protected:
    void SetUp() override {
        review = &scene.CreateObject("rate").AddComponent<Utils::InAppReview>();
        // One frame lets the component start before a test presses the button.
        drive.Frames(1);
    }
    void Frames(int n) { drive.Frames(n); }
    const std::vector<std::string>& Opened() const { return platform.browser.Opened(); }

    TestSupport::TestPlatform platform;
    // The order of these members matters, as they are initialized from top to bottom: the service
    // refers to the platform's settings, and the world is given both the platform and the service.
    KeyCheckingReview service{platform.settings};
    TestSupport::TestWorld world{platform, {.replaced = {.review = &service}}};
    std::unique_ptr<Engine::Scene> ownScene = world.NewScene();
    Engine::Scene& scene = *ownScene;
    TestSupport::SceneDriver drive{scene};
    Utils::InAppReview* review = nullptr;
    // Collects errors that escape from the review's work over the frames; tests read them through
    // the reference below.
    TestSupport::FailureRecorder unobserved;
    std::vector<std::string>& failures = unobserved.failures;
    // The address is joined to the app id at compile time, so ADDON_APP_ID has to be a string
    // literal.
    const std::string storePage = "https://play.google.com/store/apps/details?id=" ADDON_APP_ID;
};

}  // namespace

TEST_F(InAppReviewTest, FirstPressRunsTheInAppReviewOnceAndLaterPressesOpenTheStorePage) {
    EXPECT_EQ(review->AppBundleUrl(), storePage);
    // The request takes three frames, so after the two frames below it is still open: no launch
    // has happened and the key is missing.
    service.framesUntilDone = 3;
    review->RateUs();
    EXPECT_FALSE(service.keyStoredWhenAsked);
    Frames(2);
    EXPECT_EQ(service.Calls(), (std::vector<std::string>{"client", "request"}));
    EXPECT_FALSE(platform.settings.HasKey("UserRatedUs"));  // not accepted yet
    // Pressed again while the review runs: only the store page.
    review->RateUs();
    EXPECT_EQ(Opened(), (std::vector<std::string>{storePage}));
    Frames(10);
    EXPECT_EQ(service.Calls(),
              (std::vector<std::string>{"client", "request", "launch review-info-1"}));
    EXPECT_EQ(platform.settings.GetInt("UserRatedUs"), 1);
    EXPECT_EQ(Opened().size(), 1u);  // the sheet showed: no store page for the first press
    // With the key stored, this press adds a store page and no service call, so the call count
    // stays at three.
    review->RateUs();
    EXPECT_EQ(Opened().size(), 2u);
    EXPECT_EQ(service.Calls().size(), 3u);
    EXPECT_TRUE(failures.empty());
}

// A failed request and a failed launch both fall back to the store page, but they differ
// afterwards. The key is stored for an accepted request even when its launch fails, so only the
// failed request lets the next press ask the service again.
TEST_F(InAppReviewTest, UnsuccessfulRequestOrLaunchOpensTheStorePageAndOnlyAnAcceptedOneIsSpent) {
    struct Case {
        const char* name;
        bool requestSucceeds, launchSucceeds;
        std::vector<std::string> calls;
        bool spent;  // the next press opens the store page without asking the service
    };
    const Case cases[] = {
        {"request fails: no launch", false, true, {"client", "request"}, false},
        {"launch fails", true, false, {"client", "request", "launch review-info-1"}, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        KeyCheckingReview fresh(platform.settings);
        fresh.requestSucceeds = c.requestSucceeds;
        fresh.launchSucceeds = c.launchSucceeds;
        TestSupport::TestWorld withFresh(platform, {.replaced = {.review = &fresh}});
        const auto own = withFresh.NewScene();
        Engine::Scene& local = *own;
        auto& r = local.CreateObject("rate").AddComponent<Utils::InAppReview>();
        // Settings and browser outlive a case. The store is emptied so that each case begins
        // unspent, and the pages are counted from before.
        platform.settings.Clear();
        const std::size_t before = Opened().size();
        TestSupport::SceneDriver(local).Frames(1);
        r.RateUs();
        TestSupport::SceneDriver(local).Frames(5);
        EXPECT_EQ(fresh.Calls(), c.calls);
        ASSERT_EQ(Opened().size(), before + 1);
        EXPECT_EQ(Opened().back(), storePage);
        EXPECT_EQ(platform.settings.HasKey("UserRatedUs"), c.spent);

        r.RateUs();
        TestSupport::SceneDriver(local).Frames(5);
        // A spent review keeps its three calls. An unspent one repeats client and request, so two
        // calls become four.
        EXPECT_EQ(fresh.Calls().size(), c.spent ? c.calls.size() : 2 * c.calls.size());
        EXPECT_EQ(Opened().size(), before + 2);
    }
}

// An error thrown by the service differs from an unsuccessful answer: it is reported as a failure
// and opens no store page.
TEST_F(InAppReviewTest, ServiceErrorEndsTheReviewWithoutAStorePageAndLeavesItForTheNextStart) {
    // Both stores use this directory, so the second one reads what the first left on disk.
    TestSupport::TempDir dir;
    {
        Platform::SqliteSettingsStore store(dir.Str());
        Platform::FakeReviewService failing;
        failing.throwOnRequest = true;
        TestSupport::TestWorld onDisk(platform,
                                      {.replaced = {.settings = &store, .review = &failing}});
        const auto own = onDisk.NewScene();
        Engine::Scene& local = *own;
        auto& r = local.CreateObject("rate").AddComponent<Utils::InAppReview>();
        TestSupport::SceneDriver(local).Frames(1);
        r.RateUs();
        TestSupport::SceneDriver(local).Frames(3);
        ASSERT_EQ(failures.size(), 1u);
        EXPECT_NE(failures[0].find("review service unavailable"), std::string::npos);
        EXPECT_TRUE(Opened().empty());
        // A press after the failure asks the service again, as the review was never accepted.
        r.RateUs();
        TestSupport::SceneDriver(local).Frames(3);
        EXPECT_EQ(failing.Calls(),
                  (std::vector<std::string>{"client", "request", "client", "request"}));
        EXPECT_TRUE(Opened().empty());
    }
    // The app started again, the service working now: the first press gets the review sheet.
    Platform::SqliteSettingsStore store(dir.Str());
    // The failed tries must not have stored the key, or the first press after the restart would
    // skip the review sheet.
    EXPECT_FALSE(store.HasKey("UserRatedUs"));
    Platform::FakeReviewService working;
    TestSupport::TestWorld onDisk(platform, {.replaced = {.settings = &store, .review = &working}});
    const auto own = onDisk.NewScene();
    Engine::Scene& local = *own;
    auto& r = local.CreateObject("rate").AddComponent<Utils::InAppReview>();
    TestSupport::SceneDriver(local).Frames(1);
    r.RateUs();
    TestSupport::SceneDriver(local).Frames(5);
    EXPECT_EQ(working.Calls(),
              (std::vector<std::string>{"client", "request", "launch review-info-1"}));
    EXPECT_TRUE(Opened().empty());
    // Opens the directory once more to read the value from disk rather than from the store object
    // the app used.
    EXPECT_EQ(Platform::SqliteSettingsStore(dir.Str()).GetInt("UserRatedUs"), 1);
}

// Deactivating the object stops the review while its request runs. Five frames are longer than the
// request's three, yet no launch follows and the key stays unset, so the next press begins again
// with a new client.
TEST_F(InAppReviewTest, ReviewDroppedWithItsObjectIsLeftForTheNextPress) {
    service.framesUntilDone = 3;
    review->RateUs();
    review->Object().SetActive(false);  // the page closed while the request ran
    Frames(5);
    review->Object().SetActive(true);
    review->RateUs();
    Frames(10);
    EXPECT_EQ(service.Calls(), (std::vector<std::string>{"client", "request", "client", "request",
                                                         "launch review-info-1"}));
    EXPECT_TRUE(Opened().empty());
    EXPECT_EQ(platform.settings.GetInt("UserRatedUs"), 1);
}
