#pragma once
// How scene files give the ads' records and references, each record inline, member by member
// (unknown members are refused, members left out keep the record's defaults):
//
//   AD::IAdsController*          a reference to an AdsController
//   AdmobKeys                    {"Version", "AppId", "BannerId", "InterstitialAdId",
//                                 "RewardedAdId", "NativeAdId"}
//   NativeComponentsContainer    {"NativeAd": object, "AdvertiserText": Text, ..., "IconTexture":
//                                 ImageController, ...} (the record's member names)
//
// The readers and the reference's kinds of these fields.
#include <string>

#include "ads/IAdsController.h"
#include "ads/admob/NativeComponentsContainer.h"
#include "ads/settings/AdmobKeys.h"
#include "scene/FieldDescription.h"
#include "scene/FieldReader.h"

namespace SceneFile {

AD::IAdsController* ReadAdsController(const SceneNode& node, const LoadContext& context);
AD::Settings::AdmobKeys ReadAdmobKeys(const SceneNode& node);
AD::Admob::NativeComponentsContainer ReadNativeSlot(const SceneNode& node,
                                                    const LoadContext& context);

template <>
struct FieldReader<AD::IAdsController*> {
    static AD::IAdsController* Read(const SceneNode& node, const LoadContext& c) {
        return ReadAdsController(node, c);
    }
};

template <>
struct FieldReader<AD::Settings::AdmobKeys> {
    static AD::Settings::AdmobKeys Read(const SceneNode& node, const LoadContext&) {
        return ReadAdmobKeys(node);
    }
};

template <>
struct FieldReader<AD::Admob::NativeComponentsContainer> {
    static AD::Admob::NativeComponentsContainer Read(const SceneNode& node, const LoadContext& c) {
        return ReadNativeSlot(node, c);
    }
};

#define SCENE_FILE_RECORD_KIND(Type, Text)                         \
    template <>                                                    \
    struct FieldKind<Type> {                                       \
        static std::string Name(const TypeNamer&) { return Text; } \
    }
SCENE_FILE_RECORD_KIND(AD::IAdsController*, "component AdsController");
SCENE_FILE_RECORD_KIND(
    AD::Settings::AdmobKeys,
    "AdMob keys {Version, AppId, BannerId, InterstitialAdId, RewardedAdId, NativeAdId}");
SCENE_FILE_RECORD_KIND(
    AD::Admob::NativeComponentsContainer,
    "native ad slot {NativeAd, AdvertiserText, BodyText, HeadlineText, ButtonText, IconTexture, "
    "ImageTexture, AdChoicesLogoTexture}");
#undef SCENE_FILE_RECORD_KIND

}  // namespace SceneFile
