// The consent toggles: the toggle's state written as the network's choice, the consent question
// answered only when both are applied, and an unknown network refused without a write.
#include "ads/ui/AdsToggleDefaultState.h"

#include <gtest/gtest.h>

#include "ads/AdsWorld.h"
#include "engine/ui/Toggle.h"

namespace AdsTests {
namespace {

using AD::AdsMediator;
using AD::UI::AdsToggleDefaultState;

AdsToggleDefaultState* AddToggle(AdsWorld& world, AdsMediator mediator, bool on) {
    auto& object = world.scene->CreateObject("Toggle" + std::to_string(static_cast<int>(mediator)));
    object.AddComponent<Engine::Toggle>().SetIsOnWithoutNotify(on);
    auto& component = object.AddComponent<AdsToggleDefaultState>();
    component.mediator = mediator;
    component.adSettings = world.settings;
    return &component;
}

// The consent page's two toggles, standing as given when the world's scene is created.
struct ConsentPage {
    ConsentPage(AdsWorld& world, bool admobOn, bool unityOn) {
        world.Build({}, true, [&] {
            admob = AddToggle(world, AdsMediator::Admob, admobOn);
            unity = AddToggle(world, AdsMediator::UnityAds, unityOn);
        });
    }
    AdsToggleDefaultState* admob = nullptr;
    AdsToggleDefaultState* unity = nullptr;
};

TEST(AdsToggleDefaultState, AppliesTheToggleStateToItsNetwork) {
    AdsWorld world;
    auto [admob, unity] = ConsentPage(world, true, false);
    ASSERT_TRUE(world.failures.failures.empty());
    EXPECT_FALSE(world.platform.settings.HasKey("IsAdmobNpa"));  // creation writes nothing

    admob->Object().GetComponent<Engine::Toggle>()->SetIsOn(true);  // the user switches it on
    admob->ApplyToggleStateToAds();
    EXPECT_EQ(world.platform.settings.GetString("IsAdmobNpa"), "0");
    EXPECT_EQ(*world.settings->AdmobSettings().GetBuildedRequest().Extra("npa"), "0");
    EXPECT_TRUE(world.controller->NeedShowConsentPage());  // Unity Ads not answered yet

    unity->ApplyToggleStateToAds();
    EXPECT_EQ(world.platform.settings.GetString("IsUnityAdsConsent"), "false");
    const auto meta = world.unity.MetaData();
    ASSERT_GE(meta.size(), 2u);
    EXPECT_EQ(meta[meta.size() - 2].category, "gdpr");
    EXPECT_EQ(meta.back().category, "privacy");
    EXPECT_EQ(meta.back().entries.at(0).second, "false");
    EXPECT_FALSE(world.controller->NeedShowConsentPage());

    // The toggle changes: a new apply writes the new state; an unchanged one writes again.
    admob->Object().GetComponent<Engine::Toggle>()->SetIsOn(false);
    int raised = 0;
    world.settings->AdmobSettings().OnPersonalizeAdsChange.Add([&](bool) { ++raised; });
    admob->ApplyToggleStateToAds();
    admob->ApplyToggleStateToAds();
    EXPECT_EQ(world.platform.settings.GetString("IsAdmobNpa"), "1");
    EXPECT_EQ(raised, 2);
}

// Pre-ticked boxes are no consent: the toggles show the stored choice, off until one is made,
// and show it again when the consent page comes back, dropping a flip that was never applied.
TEST(AdsToggleDefaultState, TogglesShowTheStoredChoiceOffUntilOneIsMade) {
    struct Case {
        const char* what;
        std::vector<std::pair<std::string, std::string>> stored;
        bool admobOn, unityOn;
    };
    const Case cases[] = {
        {"nothing stored: off, though the scene ticks them", {}, false, false},
        {"personalised AdMob, no Unity Ads consent",
         {{"IsAdmobNpa", "0"}, {"IsUnityAdsConsent", "false"}},
         true,
         false},
        {"non-personalised AdMob, Unity Ads consent",
         {{"IsAdmobNpa", "1"}, {"IsUnityAdsConsent", "true"}},
         false,
         true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        AdsWorld world;
        for (const auto& [key, value] : c.stored) world.platform.settings.SetString(key, value);
        auto [admob, unity] = ConsentPage(world, true, true);
        Engine::Toggle& admobToggle = *admob->Object().GetComponent<Engine::Toggle>();
        Engine::Toggle& unityToggle = *unity->Object().GetComponent<Engine::Toggle>();
        EXPECT_EQ(admobToggle.IsOn(), c.admobOn);
        EXPECT_EQ(unityToggle.IsOn(), c.unityOn);
        EXPECT_EQ(world.platform.settings.HasKey("IsAdmobNpa"), !c.stored.empty())
            << "showing writes nothing";

        // Flipped but not applied, then the page is brought back.
        admobToggle.SetIsOn(!c.admobOn);
        admob->ShowStoredChoice();
        EXPECT_EQ(admobToggle.IsOn(), c.admobOn);
        // Changed and applied, then brought back: the new choice shows.
        unityToggle.SetIsOn(!c.unityOn);
        unity->ApplyToggleStateToAds();
        unity->ShowStoredChoice();
        EXPECT_EQ(unityToggle.IsOn(), !c.unityOn);
    }
}

TEST(AdsToggleDefaultState, AnUnknownMediatorIsRefusedAndWritesNothing) {
    AdsWorld world;
    AdsToggleDefaultState* bad = nullptr;
    world.Build({}, true, [&] { bad = AddToggle(world, static_cast<AdsMediator>(2), true); });
    ASSERT_EQ(world.failures.failures.size(), 1u);
    EXPECT_NE(world.failures.failures[0].find("Неизвестный медиатор рекламы"), std::string::npos);
    try {
        bad->ApplyToggleStateToAds();
        FAIL() << "no error";
    } catch (const std::invalid_argument& e) {
        EXPECT_STREQ(e.what(), "Неизвестный медиатор рекламы");
    }
    EXPECT_FALSE(world.platform.settings.HasKey("IsAdmobNpa"));
    EXPECT_FALSE(world.platform.settings.HasKey("IsUnityAdsConsent"));
}

}  // namespace
}  // namespace AdsTests
