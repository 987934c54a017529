#include "addon_page/ImageController.h"

#include <stdexcept>

#include "engine/References.h"
#include "engine/ui/Image.h"

namespace AddonPageFillIn {

void ImageController::Initialize() {
    // A copied controller still points at its original's widgets until remapped; a reference to
    // another object is never right here, so it is resolved again.
    if (!_rectTransform || &_rectTransform->Owner() != &Object()) _rectTransform = &Transform();
    if (!_image || &_image->Object() != &Object())
        _image = &Object().RequireComponent<Engine::Image>("Image");
}

void ImageController::ListReferences(Engine::References& refs) {
    refs(_image).Runtime(_rectTransform);
}

Engine::Vector2 ImageController::FittedSize(Engine::Vector2 picture, Engine::Vector2 box) {
    const float pictureWidth = picture.x;
    const float pictureHeight = picture.y;
    // Zero sides are decided before dividing: the general rule gives the same answers for one zero
    // side, and for two it would give a width that is not a number.
    if (pictureWidth == 0.0f) return {0.0f, box.y};
    if (pictureHeight == 0.0f) return {box.x, 0.0f};
    const float ratio = pictureHeight / pictureWidth;
    const float fullHeightWidth = box.y / ratio;
    if (fullHeightWidth > box.x) return {box.x, ratio * box.x};
    return {fullHeightWidth, box.y};
}

void ImageController::SetAutoSize() {
    Initialize();
    if (!_image->sprite) {
        throw std::logic_error("ImageController on '" + Object().Path() + "' has no image to fit");
    }
    const Engine::Rect pixels = _image->sprite->PixelRect();
    const Engine::Vector2 size =
        FittedSize({pixels.width, pixels.height}, {neededWidth, neededHeight});
    _rectTransform->SetSizeWithCurrentAnchors(Engine::Axis::Horizontal, size.x);
    _rectTransform->SetSizeWithCurrentAnchors(Engine::Axis::Vertical, size.y);
    OnImageSizeChanged.Raise(size);
}

void ImageController::SetSprite(Engine::SpritePtr sprite) {
    Initialize();
    _image->sprite = std::move(sprite);
    SetAutoSize();
}

void ImageController::SetTexture(Engine::TexturePtr texture) {
    Initialize();
    if (!texture) throw std::invalid_argument("ImageController::SetTexture: no texture");
    const Engine::Rect whole{0, 0, static_cast<float>(texture->width),
                             static_cast<float>(texture->height)};
    _image->sprite = Engine::Sprite::FromTexture(std::move(texture), whole, {0.5f, 0.5f});
    SetAutoSize();
}

}  // namespace AddonPageFillIn
