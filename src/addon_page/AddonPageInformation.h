#pragma once
// The description record of one add-on, scene data: its file name, its description paragraphs in
// every language, the supported game versions in every language, its screenshots in display order
// and which ad gates its install. A list left out of the record is empty as an optional (absent),
// which the page filler tells apart from an empty list.
#include <optional>
#include <string>
#include <vector>

#include "addon_page/RewardAdType.h"
#include "engine/ui/Sprite.h"
#include "language/LocalizedString.h"

namespace AddonPageFillIn {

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
