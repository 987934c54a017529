#pragma once
// A dropdown: a list of options (text and optional image) and the index of the selected one.
//
// Contract: SetValue clamps the index into the options (0 when there are none) and, when the
// selection changes, raises OnValueChanged with the new index; setting the current index raises
// nothing. Select is what a pick by the user does: the same as SetValue.
#include <string>
#include <vector>

#include "engine/Component.h"
#include "engine/Event.h"
#include "engine/ui/Sprite.h"

namespace Engine {

class Dropdown : public ComponentOf<Dropdown> {
public:
    struct OptionData {
        std::string text;
        SpritePtr image;
    };

    // Scene data.
    std::vector<OptionData> options;
    bool interactable = true;

    SceneEvent<int> OnValueChanged;

    int Value() const { return _value; }
    void SetValue(int index);
    void SetValueWithoutNotify(int index);
    // A pick from the open list; ignored while not interactable.
    void Select(int index);

    void RemapReferences(const CloneMap& map) override;

private:
    int Clamp(int index) const;
    int _value = 0;
};

}  // namespace Engine
