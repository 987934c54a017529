#pragma once
// How scene files give the page animators' parameter assets, each record inline, member by member
// (unknown members are refused):
//
//   PositionAnimationParameters  {"animationStartPosition", "duration", "animationXPositionCurve",
//                                 "animationYPositionCurve", "animationEndPosition"}
//   AlphaAnimationParameters     {"animationStartAlpha", "duration", "animationAlphaCurve",
//                                 "animationEndAlpha"}
//   the two parameter assets     {"showAnimationParameters": ..., "hideAnimationParameters": ...}
//                                or null
//
// The readers and the reference's kinds of these fields.
#include <string>

#include "scene/FieldDescription.h"
#include "scene/FieldReader.h"
#include "ui/animations/OverlayPageAnimator.h"
#include "ui/animations/SimplePageAnimator.h"

namespace SceneFile {

UI::Animations::PositionAnimations::PositionAnimationParameters ReadPositionAnimation(
    const SceneNode& node, const LoadContext& context);
UI::Animations::PositionAnimations::AnchoredPositionAnimationParametersPtr ReadSlideAnimations(
    const SceneNode& node, const LoadContext& context);
UI::Animations::AlphaAnimations::AlphaAnimationParameters ReadAlphaAnimation(
    const SceneNode& node, const LoadContext& context);
UI::Animations::AlphaAnimations::CanvasGroupAnimationParametesPtr ReadFadeAnimations(
    const SceneNode& node, const LoadContext& context);

template <>
struct FieldReader<UI::Animations::PositionAnimations::AnchoredPositionAnimationParametersPtr> {
    static UI::Animations::PositionAnimations::AnchoredPositionAnimationParametersPtr Read(
        const SceneNode& node, const LoadContext& c) {
        return ReadSlideAnimations(node, c);
    }
};

template <>
struct FieldReader<UI::Animations::AlphaAnimations::CanvasGroupAnimationParametesPtr> {
    static UI::Animations::AlphaAnimations::CanvasGroupAnimationParametesPtr Read(
        const SceneNode& node, const LoadContext& c) {
        return ReadFadeAnimations(node, c);
    }
};

#define SCENE_FILE_RECORD_KIND(Type, Text)                         \
    template <>                                                    \
    struct FieldKind<Type> {                                       \
        static std::string Name(const TypeNamer&) { return Text; } \
    }
SCENE_FILE_RECORD_KIND(UI::Animations::PositionAnimations::AnchoredPositionAnimationParametersPtr,
                       "slides {showAnimationParameters, hideAnimationParameters} or null");
SCENE_FILE_RECORD_KIND(UI::Animations::AlphaAnimations::CanvasGroupAnimationParametesPtr,
                       "fades {showAnimationParameters, hideAnimationParameters} or null");
#undef SCENE_FILE_RECORD_KIND

}  // namespace SceneFile
