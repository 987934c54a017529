#pragma once
// Shows a picture in the image widget of its own object and sizes its own rectangle so that the
// picture keeps its proportions and fits inside a box of neededWidth x neededHeight: the whole
// picture visible, touching the box on at least one side.
//
// Contract:
// - SetSprite / SetTexture show the picture, then SetAutoSize fits the rectangle.
// - SetAutoSize sets the width, then the height (each keeping the current anchors), then raises
//   OnImageSizeChanged with (width, height), also when nothing changed.
// - A picture of zero width gets width 0 and the box height; one of zero height the box width and
//   height 0; one with neither side gets width 0 and the box height (nothing to show, and never a
//   size that is not a number).
// - SetAutoSize with no picture shown throws std::logic_error and resizes nothing.
#include "engine/Component.h"
#include "engine/Event.h"
#include "engine/Vector2.h"
#include "engine/ui/Sprite.h"

namespace Engine {
class Image;
}

namespace AddonPageFillIn {

class ImageController : public Engine::ComponentOf<ImageController> {
public:
    // Scene data.
    float neededWidth = 640;
    float neededHeight = 360;

    Engine::Event<Engine::Vector2> OnImageSizeChanged;

    void SetSprite(Engine::SpritePtr sprite);
    // Shows the whole texture, cut as one image with its pivot at the centre.
    void SetTexture(Engine::TexturePtr texture);
    void SetAutoSize();

    // The size that a picture of the given pixel size takes in the box.
    static Engine::Vector2 FittedSize(Engine::Vector2 picture, Engine::Vector2 box);

    void ListReferences(Engine::References& refs) override;

private:
    void Initialize();

    Engine::RectTransform* _rectTransform = nullptr;
    Engine::Image* _image = nullptr;
};

}  // namespace AddonPageFillIn
