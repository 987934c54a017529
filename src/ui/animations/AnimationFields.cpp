#include "ui/animations/AnimationFields.h"

#include <memory>
#include <utility>

namespace SceneFile {

namespace {

using UI::Animations::AlphaAnimations::AlphaAnimationParameters;
using UI::Animations::AlphaAnimations::CanvasGroupAnimationParametes;
using UI::Animations::PositionAnimations::AnchoredPositionAnimationParameters;
using UI::Animations::PositionAnimations::PositionAnimationParameters;

// The show and hide records of a parameter asset.
template <class Record, class ReadRecord>
std::pair<Record, Record> ReadShowAndHide(const SceneNode& node, ReadRecord readRecord) {
    RequireRecord(node, "a record of \"showAnimationParameters\" and \"hideAnimationParameters\"");
    CheckMembers(node, {"showAnimationParameters", "hideAnimationParameters"});
    return {ReadRequired(node, "showAnimationParameters", readRecord),
            ReadRequired(node, "hideAnimationParameters", readRecord)};
}

}  // namespace

PositionAnimationParameters ReadPositionAnimation(const SceneNode& node,
                                                  const LoadContext& context) {
    RequireRecord(node, "a slide record");
    CheckMembers(node, {"animationStartPosition", "duration", "animationXPositionCurve",
                        "animationYPositionCurve", "animationEndPosition"});
    auto curve = [&](const SceneNode& v) { return ReadCurve(v, context); };
    return PositionAnimationParameters(ReadRequired(node, "animationStartPosition", ReadVector2),
                                       ReadRequired(node, "duration", ReadFloat),
                                       ReadRequired(node, "animationXPositionCurve", curve),
                                       ReadRequired(node, "animationYPositionCurve", curve),
                                       ReadRequired(node, "animationEndPosition", ReadVector2));
}

UI::Animations::PositionAnimations::AnchoredPositionAnimationParametersPtr ReadSlideAnimations(
    const SceneNode& node, const LoadContext& context) {
    if (node.IsNull()) return nullptr;
    auto [show, hide] = ReadShowAndHide<PositionAnimationParameters>(
        node, [&](const SceneNode& v) { return ReadPositionAnimation(v, context); });
    return std::make_shared<const AnchoredPositionAnimationParameters>(std::move(show),
                                                                       std::move(hide));
}

AlphaAnimationParameters ReadAlphaAnimation(const SceneNode& node, const LoadContext& context) {
    RequireRecord(node, "a fade record");
    CheckMembers(node,
                 {"animationStartAlpha", "duration", "animationAlphaCurve", "animationEndAlpha"});
    return AlphaAnimationParameters(
        ReadRequired(node, "animationStartAlpha", ReadFloat),
        ReadRequired(node, "duration", ReadFloat),
        ReadRequired(node, "animationAlphaCurve",
                     [&](const SceneNode& v) { return ReadCurve(v, context); }),
        ReadRequired(node, "animationEndAlpha", ReadFloat));
}

UI::Animations::AlphaAnimations::CanvasGroupAnimationParametesPtr ReadFadeAnimations(
    const SceneNode& node, const LoadContext& context) {
    if (node.IsNull()) return nullptr;
    auto [show, hide] = ReadShowAndHide<AlphaAnimationParameters>(
        node, [&](const SceneNode& v) { return ReadAlphaAnimation(v, context); });
    return std::make_shared<const CanvasGroupAnimationParametes>(std::move(show), std::move(hide));
}

}  // namespace SceneFile
