#pragma once
// The on-screen sound switch: a toggle (on means muted) that shows the state with one of two
// images and writes the user's flips to the mute state. It shows the stored state at start
// without writing it back.
#include "engine/Component.h"
#include "engine/LifeToken.h"
#include "engine/ui/Sprite.h"

namespace Engine {
class Image;
class Toggle;
}  // namespace Engine

namespace Utils {

class AudioToggleButton : public Engine::ComponentOf<AudioToggleButton> {
public:
    // Scene data.
    Engine::Image* buttonImage = nullptr;
    Engine::SpritePtr volumeOn;   // shown while not muted
    Engine::SpritePtr volumeOff;  // shown while muted

    void ListReferences(Engine::References& refs) override;

protected:
    void OnCreate() override;
    void OnStart() override;

private:
    void ChangeVolume(bool isMute);

    Engine::Toggle* _volumeToggle = nullptr;
    Engine::LifeToken _life;
};

}  // namespace Utils
