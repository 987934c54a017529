#include "scene/engine_types/RecordReaders.h"

#include <exception>

#include "addon_page/ImageController.h"
#include "ads/AdsController.h"
#include "engine/Scene.h"
#include "engine/ui/Text.h"
#include "platform/Services.h"
#include "scene/TypeRegistry.h"

namespace SceneFile {

namespace {

using UI::Animations::AlphaAnimations::AlphaAnimationParameters;
using UI::Animations::AlphaAnimations::CanvasGroupAnimationParametes;
using UI::Animations::PositionAnimations::AnchoredPositionAnimationParameters;
using UI::Animations::PositionAnimations::PositionAnimationParameters;

void RequireRecord(const SceneNode& node, const char* what) {
    if (!node.IsObject())
        throw ValueError(std::string("expected ") + what + ", found " + node.Describe());
}

// A member that must be there, read with `read`, its errors placed at ".name".
template <class Read>
auto ReadRequired(const SceneNode& record, const std::string& name, Read read) {
    const SceneNode& value = RequireMember(record, name);
    try {
        return read(value);
    } catch (const ValueError& e) {
        throw e.Within("." + name);
    }
}

// The show and hide records of a parameter asset.
template <class Record, class ReadRecord>
std::pair<Record, Record> ReadShowAndHide(const SceneNode& node, ReadRecord readRecord) {
    RequireRecord(node, "a record of \"showAnimationParameters\" and \"hideAnimationParameters\"");
    CheckMembers(node, {"showAnimationParameters", "hideAnimationParameters"});
    return {ReadRequired(node, "showAnimationParameters", readRecord),
            ReadRequired(node, "hideAnimationParameters", readRecord)};
}

}  // namespace

Engine::Vector3 ReadVector3(const SceneNode& node) {
    if (!node.IsArray() || node.Size() != 3)
        throw ValueError("expected [x, y, z], found " + node.Describe());
    return {ReadFloat(node.At(0)), ReadFloat(node.At(1)), ReadFloat(node.At(2))};
}

AddonLoad::AddonLoadResult ReadAddonLoadResult(const SceneNode& node) {
    using AddonLoad::AddonLoadResult;
    static const std::vector<std::pair<std::string, int>> names = [] {
        std::vector<std::pair<std::string, int>> out;
        for (auto r : {AddonLoadResult::Success, AddonLoadResult::DiskIsFull,
                       AddonLoadResult::UnknownError, AddonLoadResult::NoAccess,
                       AddonLoadResult::ConnectionError, AddonLoadResult::Abort}) {
            out.emplace_back(AddonLoad::ToString(r), static_cast<int>(r));
        }
        return out;
    }();
    return static_cast<AddonLoadResult>(ReadEnumValue(node, names));
}

AD::IAdsController* ReadAdsController(const SceneNode& node, const LoadContext& context) {
    if (node.IsNull()) return nullptr;
    return &ResolveComponent<AD::AdsController>(ReadString(node), context);
}

AD::Settings::AdmobKeys ReadAdmobKeys(const SceneNode& node) {
    RequireRecord(node, "a record of AdMob identifiers");
    AD::Settings::AdmobKeys keys;
    const std::pair<const char*, std::string AD::Settings::AdmobKeys::*> members[] = {
        {"Version", &AD::Settings::AdmobKeys::Version},
        {"AppId", &AD::Settings::AdmobKeys::AppId},
        {"BannerId", &AD::Settings::AdmobKeys::BannerId},
        {"InterstitialAdId", &AD::Settings::AdmobKeys::InterstitialAdId},
        {"RewardedAdId", &AD::Settings::AdmobKeys::RewardedAdId},
        {"NativeAdId", &AD::Settings::AdmobKeys::NativeAdId}};
    std::vector<std::string> known;
    for (const auto& [name, member] : members) known.emplace_back(name);
    CheckMembers(node, known);
    for (const auto& [name, member] : members) ReadMember(node, name, keys.*member, ReadString);
    return keys;
}

AD::Admob::NativeComponentsContainer ReadNativeSlot(const SceneNode& node,
                                                    const LoadContext& context) {
    RequireRecord(node, "a native ad slot record");
    CheckMembers(node, {"NativeAd", "AdvertiserText", "BodyText", "HeadlineText", "ButtonText",
                        "IconTexture", "ImageTexture", "AdChoicesLogoTexture"});
    AD::Admob::NativeComponentsContainer slot;
    auto object = [&](const SceneNode& v) {
        return FieldReader<Engine::GameObject*>::Read(v, context);
    };
    auto text = [&](const SceneNode& v) { return FieldReader<Engine::Text*>::Read(v, context); };
    auto image = [&](const SceneNode& v) {
        return FieldReader<AddonPageFillIn::ImageController*>::Read(v, context);
    };
    ReadMember(node, "NativeAd", slot.NativeAd, object);
    ReadMember(node, "AdvertiserText", slot.AdvertiserText, text);
    ReadMember(node, "BodyText", slot.BodyText, text);
    ReadMember(node, "HeadlineText", slot.HeadlineText, text);
    ReadMember(node, "ButtonText", slot.ButtonText, text);
    ReadMember(node, "IconTexture", slot.IconTexture, image);
    ReadMember(node, "ImageTexture", slot.ImageTexture, image);
    ReadMember(node, "AdChoicesLogoTexture", slot.AdChoicesLogoTexture, image);
    return slot;
}

PositionAnimationParameters ReadPositionAnimation(const SceneNode& node,
                                                  const LoadContext& context) {
    RequireRecord(node, "a slide record");
    CheckMembers(node, {"animationStartPosition", "duration", "animationXPositionCurve",
                        "animationYPositionCurve", "animationEndPosition"});
    auto curve = [&](const SceneNode& v) { return ReadCurve(v, context); };
    return PositionAnimationParameters(ReadRequired(node, "animationStartPosition", ReadVector2),
                                       ReadRequired(node, "duration", ReadFloat),
                                       ReadRequired(node, "animationXPositionCurve", curve),
                                       ReadRequired(node, "animationYPositionCurve", curve),
                                       ReadRequired(node, "animationEndPosition", ReadVector2));
}

UI::Animations::PositionAnimations::AnchoredPositionAnimationParametersPtr ReadSlideAnimations(
    const SceneNode& node, const LoadContext& context) {
    if (node.IsNull()) return nullptr;
    auto [show, hide] = ReadShowAndHide<PositionAnimationParameters>(
        node, [&](const SceneNode& v) { return ReadPositionAnimation(v, context); });
    return std::make_shared<const AnchoredPositionAnimationParameters>(std::move(show),
                                                                       std::move(hide));
}

AlphaAnimationParameters ReadAlphaAnimation(const SceneNode& node, const LoadContext& context) {
    RequireRecord(node, "a fade record");
    CheckMembers(node,
                 {"animationStartAlpha", "duration", "animationAlphaCurve", "animationEndAlpha"});
    return AlphaAnimationParameters(
        ReadRequired(node, "animationStartAlpha", ReadFloat),
        ReadRequired(node, "duration", ReadFloat),
        ReadRequired(node, "animationAlphaCurve",
                     [&](const SceneNode& v) { return ReadCurve(v, context); }),
        ReadRequired(node, "animationEndAlpha", ReadFloat));
}

UI::Animations::AlphaAnimations::CanvasGroupAnimationParametesPtr ReadFadeAnimations(
    const SceneNode& node, const LoadContext& context) {
    if (node.IsNull()) return nullptr;
    auto [show, hide] = ReadShowAndHide<AlphaAnimationParameters>(
        node, [&](const SceneNode& v) { return ReadAlphaAnimation(v, context); });
    return std::make_shared<const CanvasGroupAnimationParametes>(std::move(show), std::move(hide));
}

Engine::Dropdown::OptionData ReadDropdownOption(const SceneNode& node, const LoadContext& context) {
    Engine::Dropdown::OptionData option;
    if (node.IsString()) {
        option.text = node.String();
        return option;
    }
    RequireRecord(node, "an option text or a record of \"text\" and \"image\"");
    CheckMembers(node, {"text", "image"});
    ReadMember(node, "text", option.text, ReadString);
    ReadMember(node, "image", option.image,
               [&](const SceneNode& v) { return ReadSprite(v, context); });
    return option;
}

Engine::LayoutGroup::Padding ReadPadding(const SceneNode& node) {
    RequireRecord(node, "a record of \"left\", \"right\", \"top\" and \"bottom\"");
    CheckMembers(node, {"left", "right", "top", "bottom"});
    Engine::LayoutGroup::Padding padding;
    ReadMember(node, "left", padding.left, ReadFloat);
    ReadMember(node, "right", padding.right, ReadFloat);
    ReadMember(node, "top", padding.top, ReadFloat);
    ReadMember(node, "bottom", padding.bottom, ReadFloat);
    return padding;
}

Platform::SoundClipPtr ReadSoundClip(const SceneNode& node, const LoadContext& context) {
    if (node.IsNull()) return nullptr;
    const std::string name = ReadString(node);
    const std::string& path = context.Sound(name);
    // The clip is decoded by the platform's audio of the scene being loaded. A scene loaded
    // without one (checked only) plays nothing; an entry of the asset table that was a problem
    // (no path) was reported there.
    Platform::Services* services = context.Services();
    if (!services || path.empty()) return std::make_shared<Platform::SoundClip>(name);
    try {
        return services->audio.LoadClip(path);
    } catch (const std::exception& e) {
        throw ValueError(std::string("cannot load the sound: ") + e.what());
    }
}

}  // namespace SceneFile
