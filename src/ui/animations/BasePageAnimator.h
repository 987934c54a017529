#pragma once
// The animator of a page: it alone owns the page's show and hide animations, the object's active
// flag, the group's blocks-input flag and the four start and end events. Pages call Show and Hide
// and ask IsNowPlayingAnyAnimation; concrete animators add the motion (StartAnimation).
//
// Contract:
// - Initialize (once, by the page, before any Show or Hide) finds the rectangle transform and the
//   group on the object, makes an empty sequence that finishes at the next tween update with no
//   end step, and sets the object active as SetActiveOnInitialize says.
// - Show: the running animation is killed with completion (its end step runs now), a new
//   sequence is made, the object is set active, OnShowAnimationStart is raised, blocks-input goes
//   on, and the end step (raise OnShowAnimationEnd) is bound to the new sequence's discard.
// - Hide: the same, but the active flag is left alone, OnHideAnimationStart is raised, blocks-
//   input goes off, and the end step raises OnHideAnimationEnd and then sets the object inactive.
// - Every start event is followed by exactly one end event of its kind, even when cut short; end
//   steps run in the tween update, or inside the Show or Hide that cuts the animation short.
// - There is never more than one live sequence per animator.
// - Finish ends the running animation at once, as a Show or Hide that cuts it short would: its
//   tweens jump to their ends and its end step runs now; with nothing running it does nothing.
// - Show or Hide before Initialize, or without a group on the object, is a mistake and throws
//   std::logic_error naming the object.
#include <memory>

#include "engine/Component.h"
#include "engine/Event.h"
#include "engine/tween/Sequence.h"

namespace Engine {
class CanvasGroup;
}

namespace UI::Animations {

class BasePageAnimator : public Engine::Component {
public:
    bool SetActiveOnInitialize = true;
    Engine::SceneEvent<> OnShowAnimationStart;
    Engine::SceneEvent<> OnShowAnimationEnd;
    Engine::SceneEvent<> OnHideAnimationStart;
    Engine::SceneEvent<> OnHideAnimationEnd;

    virtual void Initialize();
    virtual void Show();
    virtual void Hide();
    void Finish();
    bool IsNowPlayingAnyAnimation() const { return _nowAnimation && _nowAnimation->IsPlaying(); }

    void ListReferences(Engine::References& refs) override;

protected:
    BasePageAnimator() = default;
    // A copy (from a template) starts uninitialized, with no animation of its own yet.
    BasePageAnimator(const BasePageAnimator& other);

    // The common first steps of Show and Hide; the concrete animator then fills _nowAnimation.
    void BeginShow();
    void BeginHide();

    Engine::RectTransform& AnimatedTransform() const;
    Engine::CanvasGroup& Group() const;
    Engine::Sequence& NowAnimation() const { return *_nowAnimation; }

private:
    void RequireInitialized() const;
    void ReplaceAnimation();

    Engine::RectTransform* _transform = nullptr;
    Engine::CanvasGroup* _canvasGroup = nullptr;
    std::shared_ptr<Engine::Sequence> _nowAnimation;
};

}  // namespace UI::Animations
