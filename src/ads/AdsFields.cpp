/*
 * Turns scene nodes into the ads' references and records. The two record readers work in the same
 * order: they check that the node is a record, refuse unknown member names, then read each member
 * into a default-constructed result. References inside a record are resolved through the load
 * context, which plain strings do not need.
 */
#include "ads/AdsFields.h"

#include <utility>
#include <vector>

#include "addon_page/ImageController.h"
#include "ads/AdsController.h"
#include "engine/ui/Text.h"

namespace SceneFile {

// Looks up the concrete component and returns it as its interface; a null node gives a null
// pointer.
AD::IAdsController* ReadAdsController(const SceneNode& node, const LoadContext& context) {
    if (node.IsNull()) return nullptr;
    return &ResolveComponent<AD::AdsController>(ReadString(node), context);
}

AD::Settings::AdmobKeys ReadAdmobKeys(const SceneNode& node) {
    RequireRecord(node, "a record of AdMob identifiers");
    AD::Settings::AdmobKeys keys;
    // Pairs each scene name with the field it fills. Both the name check and the reading loop use
    // this table, so a new key needs only one more row in this function.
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
    // For the row "BannerId", keys.*member is keys.BannerId, so that member's string lands there.
    for (const auto& [name, member] : members) ReadMember(node, name, keys.*member, ReadString);
    return keys;
}

AD::Admob::NativeComponentsContainer ReadNativeSlot(const SceneNode& node,
                                                    const LoadContext& context) {
    RequireRecord(node, "a native ad slot record");
    // These names must match the reads below: one missing here is refused as unknown, and one
    // listed here but not read would be accepted and ignored.
    CheckMembers(node, {"NativeAd", "AdvertiserText", "BodyText", "HeadlineText", "ButtonText",
                        "IconTexture", "ImageTexture", "AdChoicesLogoTexture"});
    AD::Admob::NativeComponentsContainer slot;
    // These adapters capture the context, because ReadMember is given a reader that takes the node
    // alone.
    auto object = [&](const SceneNode& v) {
        return FieldReader<Engine::GameObject*>::Read(v, context);
    };
    auto text = [&](const SceneNode& v) { return FieldReader<Engine::Text*>::Read(v, context); };
    // The three texture members refer to ImageController components, not to textures.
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

}  // namespace SceneFile
