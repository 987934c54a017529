#pragma once
// Ready-made tweens of widget state. Each one reads its start when it begins to run and writes
// only its own value: an X tween of an anchored position leaves Y as it finds it, and so on.
// The widgets must outlive the tweens (widgets live as long as their scene).
#include "engine/tween/FloatTween.h"

namespace Engine {

class CanvasGroup;
class Image;
class RectTransform;

namespace WidgetTweens {

FloatTween AnchoredPositionX(RectTransform& transform, float endX, float duration);
FloatTween AnchoredPositionY(RectTransform& transform, float endY, float duration);
FloatTween GroupAlpha(CanvasGroup& group, float endAlpha, float duration);
// The image's fill amount; the image clamps what it is given to 0..1.
FloatTween FillAmount(Image& image, float endAmount, float duration);
// The z rotation to an absolute angle in degrees (counter-clockwise), the shortest way.
FloatTween RotationZ(RectTransform& transform, float endDegrees, float duration);

}  // namespace WidgetTweens
}  // namespace Engine
