#pragma once
// The description record of one add-on, scene data: its file name, its description paragraphs in
// every language, the supported game versions in every language, its screenshots in display order
// and which ad gates its install. A list left out of the record is empty as an optional (absent),
// which the page filler tells apart from an empty list.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "engine/ui/Sprite.h"
#include "language/records/LocalizedString.h"

namespace AddonPageFillIn {

// Which ad gates the install of an add-on in its description record. Stored as a 32-bit integer.
enum class RewardAdType : std::int32_t {
    Inter = 0,  // an interstitial
    Video = 1,  // a rewarded video
};

struct AddonPageInformation {
    using Paragraph = std::vector<Language::LocalizedString>;

    // Scene data.
    std::string modName;
    std::optional<std::vector<Paragraph>> description;
    std::optional<std::vector<Language::LocalizedString>> supportedVersions;
    std::optional<std::vector<Engine::SpritePtr>> images;
    AddonPageFillIn::RewardAdType rewardAdType = AddonPageFillIn::RewardAdType::Inter;

    const std::string& ModName() const { return modName; }
    const std::optional<std::vector<Paragraph>>& Description() const { return description; }
    const std::optional<std::vector<Language::LocalizedString>>& SupportedVersions() const {
        return supportedVersions;
    }
    const std::optional<std::vector<Engine::SpritePtr>>& Images() const { return images; }
    AddonPageFillIn::RewardAdType RewardAdType() const { return rewardAdType; }
};

}  // namespace AddonPageFillIn
