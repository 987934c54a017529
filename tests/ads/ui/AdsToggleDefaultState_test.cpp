// The consent toggles: the toggle's state written as the network's choice, the consent question
// answered only when both are applied, and an unknown network refused without a write.
#include <gtest/gtest.h>

#include "ads/AdsWorld.h"
#include "ads/ui/AdsToggleDefaultState.h"
#include "engine/ui/Toggle.h"

namespace TestSupport {
namespace {

using AD::AdsMediator;
using AD::UI::AdsToggleDefaultState;

struct ConsentPage {
    AdsToggleDefaultState* Add(AdsWorld& world, AdsMediator mediator, bool on) {
        auto& object = world.scene->CreateObject("Toggle" + std::to_string(static_cast<int>(mediator)));
        object.AddComponent<Engine::Toggle>().SetIsOnWithoutNotify(on);
        auto& component = object.AddComponent<AdsToggleDefaultState>();
        component.mediator = mediator;
        component.adSettings = world.settings;
        return &component;
    }
};

TEST(AdsToggleDefaultState, AppliesTheToggleStateToItsNetwork) {
    AdsWorld world;
    AdsToggleDefaultState* admob = nullptr;
    AdsToggleDefaultState* unity = nullptr;
    world.Build({}, true, [&] {
        ConsentPage page;
        admob = page.Add(world, AdsMediator::Admob, true);
        unity = page.Add(world, AdsMediator::UnityAds, false);
    });
    ASSERT_TRUE(world.failures.failures.empty());
    EXPECT_FALSE(world.platform.settings.HasKey("IsAdmobNpa"));  // creation writes nothing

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

TEST(AdsToggleDefaultState, AnUnknownMediatorIsRefusedAndWritesNothing) {
    AdsWorld world;
    AdsToggleDefaultState* bad = nullptr;
    world.Build({}, true, [&] { bad = ConsentPage().Add(world, static_cast<AdsMediator>(2), true); });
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
}  // namespace TestSupport
