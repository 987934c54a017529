#pragma once
// What a box needs of its localized text component: the list the component applies when it
// starts (OnAwakeLocalizedTexts), and SetLocalizedTexts, which replaces its texts at once and
// shows the one of the current language.
#include <vector>

#include "engine/Component.h"
#include "language/LocalizedString.h"

namespace UI::UIStates {

class ILocalizedText : public Engine::Component {
public:
    std::vector<Language::LocalizedString> OnAwakeLocalizedTexts;

    virtual void SetLocalizedTexts(const std::vector<Language::LocalizedString>& localizedTexts) = 0;

protected:
    ILocalizedText() = default;
    ILocalizedText(const ILocalizedText&) = default;
};

}  // namespace UI::UIStates
