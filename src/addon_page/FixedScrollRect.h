#pragma once
// Turns the scroll view on its own object into a carousel that always comes to rest on one of a
// fixed set of content positions: one per child of the content (the child's anchored position,
// negated) as far as the content can scroll, then the end position.
//
// While the user drags, the scroll view moves the content and this component tracks the nearest
// position (moving by at most one per drag event). On release it picks a target by the direction
// of the pointer's last movement (one back when it moved right or up, one forward when left or
// down, the nearest when it did not move) and glides there: each frame it covers
// min(decelerationRate x scaled frame time, 1) of the remaining way, so it stands still at time
// scale 0, and snaps exactly onto the target once the squared distance is at most
// minLerpedMagnitude.
//
// The positions are computed once, at start; content added or resized later is not picked up.
//
// The optional previous and next controls (objects set in the scene, usually the buttons that
// call PreviousImage and NextImage) are shown only while there is a position to go to: the
// previous one is hidden at the first position and the next one at the last, following the target
// position (during a drag, the nearest one).
#include <string>
#include <vector>

#include "engine/Component.h"
#include "engine/Vector2.h"
#include "engine/input/PointerHandlers.h"

namespace Engine {
class ScrollRect;
}

namespace UI {

class FixedScrollRect : public Engine::ComponentOf<FixedScrollRect>,
                        public Engine::IBeginDragHandler,
                        public Engine::IDragHandler,
                        public Engine::IEndDragHandler {
public:
    // Scene data.
    float decelerationRate = 10;
    float minLerpedMagnitude = 0.25f;
    Engine::GameObject* previousControl = nullptr;
    Engine::GameObject* nextControl = nullptr;

    // What creation holds the object's scroll view to (and the scene loader before it): "" when
    // it does.
    static std::string ScrollViewProblem(const Engine::ScrollRect& scrollView);

    void OnBeginDrag(const Engine::PointerEventData& data) override;
    void OnDrag(const Engine::PointerEventData& data) override;
    void OnEndDrag(const Engine::PointerEventData& data) override;

    void PreviousImage();
    void NextImage();
    // Jumps to a position at once; an index outside the positions throws std::out_of_range and
    // moves nothing.
    void SetPage(int page);

    // State, for controls and tests.
    const std::vector<Engine::Vector2>& ImagePositions() const { return _imagePositions; }
    int NowImage() const { return _nowImage; }
    bool NeedLerp() const { return _needLerp; }
    bool Moving() const override { return _needLerp; }

    void ListReferences(Engine::References& refs) override;

protected:
    void OnCreate() override;
    void OnStart() override;
    void OnFrame() override;

private:
    std::vector<Engine::Vector2> GetImagePositions() const;
    int GetClosestIndexFromAllImage() const;
    int GetClosestImageIndex() const;
    float DistanceTo(int index) const;
    void ShowControls();

    Engine::ScrollRect* _scrollView = nullptr;
    Engine::RectTransform* _transform = nullptr;
    Engine::RectTransform* _contentTransform = nullptr;
    int _imagesCount = 0;
    std::vector<Engine::Vector2> _imagePositions;
    bool _needLerp = false;
    int _nowImage = 0;
};

}  // namespace UI
