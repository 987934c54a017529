/*
 * Checks what asking for a rating does: the first press runs a review through the platform's
 * service, later presses open the store page. A stored key tells the two apart. An unsuccessful
 * answer from the service falls back to the store page, while an exception ends the review without
 * one. The review spans several frames, so the tests press, run frames and then compare the
 * service's calls, the opened pages and the recorded failures.
 */
#include "utils/InAppReview.h"

#include <gtest/gtest.h>

#include "engine/Scene.h"
#include "support/FailureRecorder.h"
#include "support/FakePlatform.h"
#include "support/SceneDriver.h"

namespace {

// Remembers whether the key was stored when the app first turned to the service.
class KeyCheckingReview : public Platform::FakeReviewService {
public:
    // The store is kept by reference, so it must outlive this service.
    explicit KeyCheckingReview(Platform::ISettingsStore& store) : _store(store) {}
    // Creating the client is the first call a review makes, so looking here shows whether the key
    // was stored before it began. The base call is still needed to make the client and log the
    // call.
    std::unique_ptr<Platform::IReviewClient> CreateClient() override {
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
        // One frame lets the component start before a test presses.
        scene.Frame(1.0f / 60);
    }
    void Frames(int n) { drive.Frames(n); }
    const std::vector<std::string>& Opened() const { return platform.browser.Opened(); }

    // Members are built in this order and each needs the one before: the service uses the
    // platform's settings, the services point to the service, and the scene points to the
    // services.
    TestSupport::FakePlatform platform;
    KeyCheckingReview service{platform.settings};
    Platform::Services services = platform.Services({.review = &service});
    Engine::Scene scene{&services};
    TestSupport::SceneDriver drive{scene};
    Utils::InAppReview* review = nullptr;
    TestSupport::FailureRecorder unobserved;
    std::vector<std::string>& failures = unobserved.failures;
    const std::string storePage =
        "https://play.google.com/store/apps/details?id=com.example.addonpage";
};

}  // namespace

TEST_F(InAppReviewTest, FirstPressRunsTheInAppReviewOnceAndLaterPressesOpenTheStorePage) {
    EXPECT_EQ(review->AppBundleUrl(), storePage);
    service.framesUntilDone = 3;
    review->RateUs();
    EXPECT_TRUE(service.keyStoredWhenAsked);
    EXPECT_EQ(platform.settings.GetInt("UserRatedUs"), 1);
    // The request needs 3 frames here, so after 2 it is still pending and no launch may show up
    // yet.
    Frames(2);
    EXPECT_EQ(service.Calls(), (std::vector<std::string>{"client", "request"}));
    // Pressed again while the review runs: only the store page.
    review->RateUs();
    // The key was stored by the first press itself, not at the end of the review, so this press
    // already counts as a later one.
    EXPECT_EQ(Opened(), (std::vector<std::string>{storePage}));
    Frames(10);
    // The launch carries the info that the request returned, and its single entry shows that the
    // second press began no other review.
    EXPECT_EQ(service.Calls(),
              (std::vector<std::string>{"client", "request", "launch review-info-1"}));
    EXPECT_EQ(Opened().size(), 1u);  // the sheet showed: no store page for the first press
    review->RateUs();
    EXPECT_EQ(Opened().size(), 2u);
    EXPECT_EQ(service.Calls().size(), 3u);
    EXPECT_TRUE(failures.empty());
}

TEST_F(InAppReviewTest, UnsuccessfulRequestOrLaunchOpensTheStorePage) {
    struct Case {
        const char* name;
        bool requestSucceeds, launchSucceeds;
        std::vector<std::string> calls;
    };
    const Case cases[] = {
        {"request fails: no launch", false, true, {"client", "request"}},
        {"launch fails", true, false, {"client", "request", "launch review-info-1"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        KeyCheckingReview fresh(platform.settings);
        fresh.requestSucceeds = c.requestSucceeds;
        fresh.launchSucceeds = c.launchSucceeds;
        // The service and this set are declared before the scene that uses them, so they are
        // destroyed after it.
        Platform::Services withFresh = platform.Services({.review = &fresh});
        Engine::Scene local(&withFresh);
        auto& r = local.CreateObject("rate").AddComponent<Utils::InAppReview>();
        // The settings are shared by both cases. Without clearing them, the key from the first
        // case would send the second straight to the store page.
        platform.settings.Clear();
        const std::size_t before = Opened().size();
        local.Frame(0.016f);
        r.RateUs();
        TestSupport::SceneDriver(local).Frames(5, 0.016f);
        EXPECT_EQ(fresh.Calls(), c.calls);
        // The browser's list also grows across the cases, so one new page is counted from its size
        // before the press.
        ASSERT_EQ(Opened().size(), before + 1);
        EXPECT_EQ(Opened().back(), storePage);
    }
}

TEST_F(InAppReviewTest, ServiceErrorEndsTheReviewWithoutAStorePage) {
    service.throwOnRequest = true;
    review->RateUs();
    Frames(3);
    ASSERT_EQ(failures.size(), 1u);
    EXPECT_NE(failures[0].find("review service unavailable"), std::string::npos);
    EXPECT_TRUE(Opened().empty());
    // The key stays stored after the error, so a later press opens the store page instead of
    // trying the review again.
    EXPECT_EQ(platform.settings.GetInt("UserRatedUs"), 1);
}
