#pragma once
// Readers of the records and references that the app's scene fields carry beyond FieldReader.h's
// basic ones. Each record is written inline, member by member; unknown members are refused and
// members left out keep the record's own defaults.
//
//   Vector3                      [x, y, z]
//   std::optional<T>             null (absent) or a T
//   AddonLoadResult              its name ("Success", "Abort", ...) or number
//   AD::IAdsController*          a reference to an AdsController
//   AdmobKeys                    {"Version", "AppId", "BannerId", "InterstitialAdId",
//                                 "RewardedAdId", "NativeAdId"}
//   NativeComponentsContainer    {"NativeAd": object, "AdvertiserText": Text, ..., "IconTexture":
//                                 ImageController, ...} (the record's member names)
//   PositionAnimationParameters  {"animationStartPosition", "duration", "animationXPositionCurve",
//                                 "animationYPositionCurve", "animationEndPosition"}
//   AlphaAnimationParameters     {"animationStartAlpha", "duration", "animationAlphaCurve",
//                                 "animationEndAlpha"}
//   the two parameter assets     {"showAnimationParameters": ..., "hideAnimationParameters": ...}
//   Dropdown::OptionData         "text" or {"text", "image"}
//   LayoutGroup::Padding         {"left", "right", "top", "bottom"}
//   SoundClipPtr                 a sound asset name, loaded through the scene's audio; or null
#include <optional>
#include <string>
#include <vector>

#include "addon_load/AddonLoadResult.h"
#include "ads/IAdsController.h"
#include "ads/admob/NativeComponentsContainer.h"
#include "ads/settings/AdmobKeys.h"
#include "engine/Vector3.h"
#include "engine/ui/Dropdown.h"
#include "engine/ui/LayoutGroup.h"
#include "platform/GccRestrictWarning.h"
#include "platform/IAudio.h"
#include "scene/FieldDescription.h"
#include "scene/FieldReader.h"
#include "ui/animations/OverlayPageAnimator.h"
#include "ui/animations/SimplePageAnimator.h"

namespace SceneFile {

// RecordReaders.cpp.
Engine::Vector3 ReadVector3(const SceneNode& node);
AddonLoad::AddonLoadResult ReadAddonLoadResult(const SceneNode& node);
AD::IAdsController* ReadAdsController(const SceneNode& node, const LoadContext& context);
AD::Settings::AdmobKeys ReadAdmobKeys(const SceneNode& node);
AD::Admob::NativeComponentsContainer ReadNativeSlot(const SceneNode& node,
                                                    const LoadContext& context);
UI::Animations::PositionAnimations::PositionAnimationParameters ReadPositionAnimation(
    const SceneNode& node, const LoadContext& context);
UI::Animations::PositionAnimations::AnchoredPositionAnimationParametersPtr ReadSlideAnimations(
    const SceneNode& node, const LoadContext& context);
UI::Animations::AlphaAnimations::AlphaAnimationParameters ReadAlphaAnimation(
    const SceneNode& node, const LoadContext& context);
UI::Animations::AlphaAnimations::CanvasGroupAnimationParametesPtr ReadFadeAnimations(
    const SceneNode& node, const LoadContext& context);
Engine::Dropdown::OptionData ReadDropdownOption(const SceneNode& node, const LoadContext& context);
Engine::LayoutGroup::Padding ReadPadding(const SceneNode& node);
Platform::SoundClipPtr ReadSoundClip(const SceneNode& node, const LoadContext& context);

// Reads member `name` of a record with `read`, placing its errors at ".name"; absent members
// leave `out` as it is.
template <class T, class Read>
void ReadMember(const SceneNode& record, const std::string& name, T& out, Read read) {
    const SceneNode* value = record.Member(name);
    if (!value) return;
    try {
        out = read(*value);
    } catch (const ValueError& e) {
        throw e.Within("." + name);
    }
}

template <>
struct FieldReader<Engine::Vector3> {
    static Engine::Vector3 Read(const SceneNode& node, const LoadContext&) {
        return ReadVector3(node);
    }
};

template <class T>
struct FieldReader<std::optional<T>> {
    static std::optional<T> Read(const SceneNode& node, const LoadContext& c) {
        if (node.IsNull()) return std::nullopt;
        return FieldReader<T>::Read(node, c);
    }
};

template <>
struct FieldReader<AddonLoad::AddonLoadResult> {
    static AddonLoad::AddonLoadResult Read(const SceneNode& node, const LoadContext&) {
        return ReadAddonLoadResult(node);
    }
};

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

template <>
struct FieldReader<UI::Animations::PositionAnimations::AnchoredPositionAnimationParametersPtr> {
    static UI::Animations::PositionAnimations::AnchoredPositionAnimationParametersPtr Read(
        const SceneNode& node, const LoadContext& c) {
        return ReadSlideAnimations(node, c);
    }
};

template <>
struct FieldReader<UI::Animations::AlphaAnimations::CanvasGroupAnimationParametesPtr> {
    static UI::Animations::AlphaAnimations::CanvasGroupAnimationParametesPtr Read(
        const SceneNode& node, const LoadContext& c) {
        return ReadFadeAnimations(node, c);
    }
};

template <>
struct FieldReader<Engine::Dropdown::OptionData> {
    static Engine::Dropdown::OptionData Read(const SceneNode& node, const LoadContext& c) {
        return ReadDropdownOption(node, c);
    }
};

template <>
struct FieldReader<Engine::LayoutGroup::Padding> {
    static Engine::LayoutGroup::Padding Read(const SceneNode& node, const LoadContext&) {
        return ReadPadding(node);
    }
};

template <>
struct FieldReader<Platform::SoundClipPtr> {
    static Platform::SoundClipPtr Read(const SceneNode& node, const LoadContext& c) {
        return ReadSoundClip(node, c);
    }
};

// How the reference of types names these records' values.
#define SCENE_FILE_RECORD_KIND(Type, Text)                         \
    template <>                                                    \
    struct FieldKind<Type> {                                       \
        static std::string Name(const TypeNamer&) { return Text; } \
    }
SCENE_FILE_RECORD_KIND(Engine::Vector3, "[x, y, z]");
SCENE_FILE_RECORD_KIND(
    AddonLoad::AddonLoadResult,
    "load result: Success, DiskIsFull, UnknownError, NoAccess, ConnectionError or Abort");
SCENE_FILE_RECORD_KIND(AD::IAdsController*, "component AdsController");
SCENE_FILE_RECORD_KIND(
    AD::Settings::AdmobKeys,
    "AdMob keys {Version, AppId, BannerId, InterstitialAdId, RewardedAdId, NativeAdId}");
SCENE_FILE_RECORD_KIND(
    AD::Admob::NativeComponentsContainer,
    "native ad slot {NativeAd, AdvertiserText, BodyText, HeadlineText, ButtonText, IconTexture, "
    "ImageTexture, AdChoicesLogoTexture}");
SCENE_FILE_RECORD_KIND(UI::Animations::PositionAnimations::AnchoredPositionAnimationParametersPtr,
                       "slides {showAnimationParameters, hideAnimationParameters} or null");
SCENE_FILE_RECORD_KIND(UI::Animations::AlphaAnimations::CanvasGroupAnimationParametesPtr,
                       "fades {showAnimationParameters, hideAnimationParameters} or null");
SCENE_FILE_RECORD_KIND(Engine::Dropdown::OptionData, "option: a text, or {text, image}");
SCENE_FILE_RECORD_KIND(Engine::LayoutGroup::Padding, "{left, right, top, bottom}");
SCENE_FILE_RECORD_KIND(Platform::SoundClipPtr, "sound or null");
#undef SCENE_FILE_RECORD_KIND

template <>
struct FieldValueText<Engine::Vector3> {
    static std::string Show(const Engine::Vector3& v) {
        ADDON_GCC_RESTRICT_FALSE_POSITIVE_BEGIN
        return "[" + ShowNumber(v.x) + ", " + ShowNumber(v.y) + ", " + ShowNumber(v.z) + "]";
        ADDON_GCC_RESTRICT_FALSE_POSITIVE_END
    }
};
template <>
struct FieldValueText<Engine::LayoutGroup::Padding> {
    static std::string Show(const Engine::LayoutGroup::Padding& p) {
        return "{\"left\": " + ShowNumber(p.left) + ", \"right\": " + ShowNumber(p.right) +
               ", \"top\": " + ShowNumber(p.top) + ", \"bottom\": " + ShowNumber(p.bottom) + "}";
    }
};

}  // namespace SceneFile
