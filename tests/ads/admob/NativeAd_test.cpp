// The native ads on the scriptable SDK: slots filled in arrival order, spares, refills after
// clicks, the setters' rules, and handlers reported from several SDK threads at once.
#include <gtest/gtest.h>

#include <barrier>
#include <thread>

#include "addon_page/ImageController.h"
#include "ads/AdsWorld.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace AdsTests {
namespace {

using AD::Admob::NativeComponentsContainer;
using Platform::FakeAdmobSdk;

struct Slot {
    Engine::GameObject* root;
    NativeComponentsContainer container;
    std::string Headline() const { return container.HeadlineText->text; }
};

Slot MakeSlot(Engine::Scene& scene, const std::string& name) {
    Slot s{&scene.CreateObject(name), {}};
    s.root->SetActive(false);
    auto text = [&](const char* part) {
        return &scene.CreateObject(part, s.root).AddComponent<Engine::Text>();
    };
    auto image = [&](const char* part) {
        auto& object = scene.CreateObject(part, s.root);
        object.AddComponent<Engine::Image>();
        return &object.AddComponent<AddonPageFillIn::ImageController>();
    };
    s.container = {s.root,         text("Advertiser"), text("Body"),   text("Headline"),
                   text("Button"), image("Icon"),      image("Image"), image("AdChoices")};
    return s;
}

std::shared_ptr<FakeAdmobSdk::NativeAd> Ad(const std::string& headline) {
    auto ad = std::make_shared<FakeAdmobSdk::NativeAd>();
    ad->advertiser = "Advertiser of " + headline;
    ad->body = "Body";
    ad->headline = headline;
    ad->callToAction = "Open";
    ad->icon = std::make_shared<Platform::AdmobTexture>(Platform::AdmobTexture{"icon", "", 64, 64});
    ad->images = {
        std::make_shared<Platform::AdmobTexture>(Platform::AdmobTexture{"image", "", 1280, 720})};
    ad->adChoicesLogo =
        std::make_shared<Platform::AdmobTexture>(Platform::AdmobTexture{"choices", "", 20, 20});
    return ad;
}

class NativeAds : public ::testing::Test {
protected:
    void Build(int slotCount, bool enabled = true) {
        world.Build([&](AdSettings& s) { s.isAdmobEnabled = enabled; }, true,
                    [&] {
                        for (int i = 0; i < slotCount; ++i)
                            slots.push_back(MakeSlot(*world.scene, "Slot" + std::to_string(i)));
                        for (auto& s : slots)
                            world.controller->nativeGameObjects.push_back(s.container);
                    });
        world.controller->StartLoadingAds();
        if (!enabled) return;
        world.platform.fakeHttp.Last()->Succeed(R"({"NativeAdId":"native-unit"})");
        world.Frames(1);
    }
    std::vector<std::shared_ptr<FakeAdmobSdk::NativeLoader>> Loaders() const {
        return world.admob.NativeLoaders();
    }
    const AD::Admob::NativeAd& Native() const { return world.controller->NativeAd().Native(); }
    // Loads of every loader so far that have not yet been answered, oldest first.
    void Arrive(std::size_t loader, const std::string& headline) {
        Loaders().at(loader)->CompleteLoad(Ad(headline));
    }

    AdsWorld world;
    std::vector<Slot> slots;
};

TEST_F(NativeAds, TheWorkedSequenceWithTwoSlots) {
    Build(2);
    ASSERT_EQ(Loaders().size(), 4u);
    for (const auto& l : Loaders()) {
        EXPECT_EQ(l->unitId, "native-unit");
        ASSERT_EQ(l->Loads().size(), 1u);
        EXPECT_EQ(*l->Loads()[0].Extra("npa"), "1");
    }
    // Arrival order, not request order, decides: the first two fill the slots, oldest slot first.
    FakeAdmobSdk::OnOtherThread([&] {
        Arrive(2, "A");
        Arrive(0, "B");
        Arrive(3, "spare1");
        Arrive(1, "spare2");
    });
    EXPECT_FALSE(slots[0].root->ActiveSelf());  // the widgets change on the main thread
    world.Frames(1);
    EXPECT_TRUE(slots[0].root->ActiveSelf());
    EXPECT_EQ(slots[0].Headline(), "A");
    EXPECT_EQ(slots[1].Headline(), "B");
    EXPECT_EQ(Native().SpareAds(), 2u);

    // Two clicks on slot A use up the spares, oldest first, without new loads.
    FakeAdmobSdk::OnOtherThread([&] { Loaders()[2]->Click(); });
    world.Frames(1);
    EXPECT_EQ(slots[0].Headline(), "spare1");
    FakeAdmobSdk::OnOtherThread([&] { Loaders()[3]->Click(); });
    world.Frames(1);
    EXPECT_EQ(slots[0].Headline(), "spare2");
    EXPECT_EQ(Native().SpareAds(), 0u);
    EXPECT_EQ(Loaders().size(), 4u);

    // No spare left: the slot is hidden and freed, and 2 x 1 ads are asked for.
    FakeAdmobSdk::OnOtherThread([&] { Loaders()[1]->Click(); });
    EXPECT_TRUE(slots[0].root->ActiveSelf());
    world.Frames(1);
    EXPECT_FALSE(slots[0].root->ActiveSelf());
    EXPECT_EQ(Native().FreeSlots(), 1u);
    ASSERT_EQ(Loaders().size(), 6u);
    FakeAdmobSdk::OnOtherThread([&] {
        Arrive(5, "refill");
        Arrive(4, "spare3");
    });
    world.Frames(1);
    EXPECT_TRUE(slots[0].root->ActiveSelf());
    EXPECT_EQ(slots[0].Headline(), "refill");
    EXPECT_EQ(Native().SpareAds(), 1u);
    EXPECT_EQ(world.platform.log.Infos().size(), 6u + 3u);  // six loaded lines, three click lines
}

TEST_F(NativeAds, AnAdArrivingBeforeTheHideRunsIsStillShown) {
    Build(1);
    Arrive(0, "first");
    world.Frames(1);
    Loaders()[0]->Click();  // no spare: hide queued, two loads
    Arrive(2, "quick");     // arrives before the next frame
    world.Frames(1);
    EXPECT_TRUE(slots[0].root->ActiveSelf());
    EXPECT_EQ(slots[0].Headline(), "quick");
}

// The SDK reports on a thread of its own; the loads a click asks for are the SDK's calls, so they
// are handed to its UI thread (the main thread here) and made there, not on the reporting thread.
TEST_F(NativeAds, TheLoadsAClickAsksForAreMadeOnTheUiThread) {
    Build(1);
    FakeAdmobSdk::OnOtherThread([&] { Arrive(0, "first"); });
    world.Frames(1);
    FakeAdmobSdk::OnOtherThread([&] { Loaders()[0]->Click(); });  // no spare: two new loads
    ASSERT_EQ(Loaders().size(), 4u);
    EXPECT_TRUE(Loaders()[2]->Loads().empty());
    world.Frames(1);
    EXPECT_EQ(Loaders()[2]->Loads().size(), 1u);
    EXPECT_EQ(Loaders()[3]->Loads().size(), 1u);
    EXPECT_TRUE(world.failures.failures.empty());
}

TEST_F(NativeAds, ClicksThatNoSlotShowsAreIgnored) {
    Build(1);
    Arrive(0, "first");
    world.Frames(1);
    world.platform.log.Clear();
    Loaders()[1]->Click();  // never loaded into a slot
    Loaders()[0]->Click();
    Loaders()[0]->Click();  // a second tap before the replacement
    world.Frames(1);
    EXPECT_EQ(world.platform.log.Infos(), std::vector<std::string>{"AdLoaderOnOnNativeAdClicked"});
    EXPECT_EQ(Loaders().size(), 4u);
}

TEST_F(NativeAds, FewerAdsThanSlotsLeaveTheRestHiddenAndFailuresAreLogged) {
    Build(3);
    ASSERT_EQ(Loaders().size(), 6u);
    Arrive(0, "A");
    Arrive(1, "B");
    for (std::size_t i = 2; i < 6; ++i)
        Loaders()[i]->FailLoad(Platform::AdmobLoadError{"No fill " + std::to_string(i)});
    world.Frames(1);
    EXPECT_TRUE(slots[0].root->ActiveSelf());
    EXPECT_TRUE(slots[1].root->ActiveSelf());
    EXPECT_FALSE(slots[2].root->ActiveSelf());
    EXPECT_EQ(Loaders().size(), 6u);
    EXPECT_TRUE(world.platform.log.Contains("No fill 5"));
}

TEST_F(NativeAds, NoSlotsRequestNothing) {
    Build(0);
    EXPECT_TRUE(Loaders().empty());
}

TEST_F(NativeAds, DisabledAdmobRequestsNothing) {
    // The keys are not fetched and AdMob never starts; the adapter itself also refuses.
    Build(2, false);
    EXPECT_TRUE(Loaders().empty());
}

TEST_F(NativeAds, SettersFillWhatTheAdHasAndRegisterOnlyThat) {
    Build(1);
    auto ad = Ad("H");
    ad->advertiser = "";
    ad->images.clear();
    ad->adChoicesLogo = nullptr;
    // What the slot showed before stays where the new ad brings nothing.
    slots[0].container.ImageTexture->Object().SetActive(true);
    Loaders()[0]->CompleteLoad(ad);
    world.Frames(1);
    const auto& c = slots[0].container;
    EXPECT_FALSE(c.AdvertiserText->Object().ActiveSelf());
    EXPECT_TRUE(c.HeadlineText->Object().ActiveSelf());
    EXPECT_EQ(c.ButtonText->text, "Open");
    EXPECT_TRUE(c.ImageTexture->Object().ActiveSelf());
    std::vector<std::string> registered;
    for (const auto& r : ad->Registrations()) registered.push_back(r.asset);
    EXPECT_EQ(registered, (std::vector<std::string>{"body", "headline", "callToAction", "icon"}));
    EXPECT_EQ(ad->Registrations()[1].view, &c.HeadlineText->Object());

    // A slot without a widget gets nothing set there and nothing registered for it.
    NativeComponentsContainer bare = c;
    bare.BodyText = nullptr;
    bare.IconTexture = nullptr;
    EXPECT_EQ(bare.SetBodyText("x"), nullptr);
    EXPECT_EQ(bare.SetIconTexture(std::make_shared<Engine::Texture>(Engine::Texture{"t", 4, 4})),
              nullptr);
    EXPECT_EQ(c.SetIconTexture(nullptr), nullptr);
    EXPECT_FALSE(c.IconTexture->Object().ActiveSelf());
}

// Loads and clicks reported at once from several SDK threads: the bookkeeping stays whole.
TEST_F(NativeAds, HandlersFromManyThreadsTakeTurnsThread) {
    Build(4);
    ASSERT_EQ(Loaders().size(), 8u);
    const auto loaders = Loaders();
    std::barrier start(static_cast<std::ptrdiff_t>(loaders.size()));
    std::vector<std::thread> threads;
    for (std::size_t i = 0; i < loaders.size(); ++i) {
        threads.emplace_back([&, i] {
            start.arrive_and_wait();
            loaders[i]->CompleteLoad(Ad("ad" + std::to_string(i)));
            loaders[i]->Click();
        });
    }
    for (auto& t : threads) t.join();
    world.Frames(1);
    // Whatever the interleaving: every slot is free or filled, and free slots and spares never
    // coexist.
    EXPECT_TRUE(Native().FreeSlots() == 0 || Native().SpareAds() == 0);
    std::size_t shown = 0;
    for (const auto& s : slots) shown += s.root->ActiveSelf() ? 1 : 0;
    EXPECT_EQ(shown + Native().FreeSlots(), slots.size());
}

}  // namespace
}  // namespace AdsTests
