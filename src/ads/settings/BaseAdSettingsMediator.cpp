/*
 * Stores a network's personalisation choice before telling the listeners about it.
 */
#include "ads/settings/BaseAdSettingsMediator.h"

namespace AD::Settings {

void BaseAdSettingsMediator::SetIsPersonalizeAds(bool value) {
    _isPersonalizeAds = value;
    OnPersonalizeAdsChange.Raise(value);
}

}  // namespace AD::Settings
