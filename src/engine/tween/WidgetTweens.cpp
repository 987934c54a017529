/*
 * Builds float tweens over single widget properties by pairing a getter and a setter lambda on the
 * same object. Building one reads nothing from the widget: the start value comes from the getter
 * when the tween begins. The lambdas hold raw pointers, so the widget has to stay alive as long as
 * the tween can still run.
 */
#include "engine/tween/WidgetTweens.h"

#include "engine/RectTransform.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"

namespace Engine::WidgetTweens {

FloatTween AnchoredPositionX(RectTransform& transform, float endX, float duration) {
    RectTransform* t = &transform;
    return FloatTween([t] { return t->anchoredPosition.x; },
                      [t](float x) { t->anchoredPosition.x = x; }, endX, duration);
}

FloatTween AnchoredPositionY(RectTransform& transform, float endY, float duration) {
    RectTransform* t = &transform;
    return FloatTween([t] { return t->anchoredPosition.y; },
                      [t](float y) { t->anchoredPosition.y = y; }, endY, duration);
}

FloatTween GroupAlpha(CanvasGroup& group, float endAlpha, float duration) {
    CanvasGroup* g = &group;
    return FloatTween([g] { return g->alpha; }, [g](float a) { g->alpha = a; }, endAlpha, duration);
}

FloatTween FillAmount(Image& image, float endAmount, float duration) {
    Image* i = &image;
    // Writing through SetFillAmount holds an easing overshoot at 0 or 1.
    return FloatTween([i] { return i->FillAmount(); }, [i](float f) { i->SetFillAmount(f); },
                      endAmount, duration);
}

FloatTween RotationZ(RectTransform& transform, float endDegrees, float duration) {
    RectTransform* t = &transform;
    // From 350 to an end of 10 the written angle climbs to 370.
    return FloatTween([t] { return t->rotationZ; }, [t](float r) { t->rotationZ = r; }, endDegrees,
                      duration)
        .ShortestAngle();
}

}  // namespace Engine::WidgetTweens
