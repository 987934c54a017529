/*
 * Snaps scrolled content to a precomputed list of positions, with _nowImage as the target index
 * and _needLerp as the switch for the glide. Start measures the list, and the later steps only
 * read it. Drag events, the two step methods and SetPage change the target and refresh the
 * controls, while the frame step glides the content towards it. Creation must come before start,
 * which uses the transforms stored there.
 */
#include "addon_page/FixedScrollRect.h"

#include <algorithm>
#include <limits>
#include <stdexcept>
#include <string>

#include "engine/References.h"
#include "engine/Scene.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/ScrollRect.h"

namespace UI {

namespace {
float SquaredDistance(Engine::Vector2 a, Engine::Vector2 b) {
    const Engine::Vector2 d = a - b;
    return d.x * d.x + d.y * d.y;
}
}  // namespace

std::string FixedScrollRect::ScrollViewProblem(const Engine::ScrollRect& scrollView) {
    return scrollView.content ? std::string()
                              : "its content names nothing; the carousel moves the content";
}

void FixedScrollRect::OnCreate() {
    _scrollView = &Object().RequireComponent<Engine::ScrollRect>("ScrollRect");
    _transform = &Transform();
    // Checked here because the content transform stored below is dereferenced later without a null
    // test.
    if (const std::string problem = ScrollViewProblem(*_scrollView); !problem.empty())
        throw std::logic_error("scroll view on '" + Object().Path() + "': " + problem);
    _contentTransform = _scrollView->content;
}

void FixedScrollRect::ListReferences(Engine::References& refs) {
    refs(_scrollView, previousControl, nextControl).Runtime(_transform, _contentTransform);
}

void FixedScrollRect::ShowControls() {
    if (previousControl) previousControl->SetActive(_nowImage > 0);
    if (nextControl) nextControl->SetActive(_nowImage < _imagesCount - 1);
}

void FixedScrollRect::OnStart() {
    // The layout has to be rebuilt first, since the positions are read from the children's
    // anchored positions.
    Engine::LayoutGroup::ForceRebuildLayoutImmediate(*_contentTransform);
    _imagePositions = GetImagePositions();
    // The closest search loops up to this count, so it must be set before the search runs. The
    // list holds at least the end position, so index 0 is valid even without children.
    _imagesCount = static_cast<int>(_imagePositions.size());
    _nowImage = GetClosestIndexFromAllImage();
    _contentTransform->anchoredPosition = _imagePositions[_nowImage];
    ShowControls();
}

// With a view 100 wide and content 250 wide scrolling horizontally, the end is -150. Children
// anchored at 0, 100 and 200 give 0 and -100; -200 lies past the end and stops the loop, so the
// list is 0, -100, -150.
std::vector<Engine::Vector2> FixedScrollRect::GetImagePositions() const {
    const Engine::Vector2 own = _transform->Size();
    const Engine::Vector2 content = _contentTransform->Size();
    const Engine::Vector2 end{own.x - content.x, own.y - content.y};
    std::vector<Engine::Vector2> positions;
    for (const auto& child : _contentTransform->Owner().Children()) {
        const Engine::Vector2 p = child->Transform().anchoredPosition;
        const Engine::Vector2 snap{-p.x, -p.y};
        if (_scrollView->horizontal && end.x > snap.x) break;
        if (_scrollView->vertical && end.y > snap.y) break;
        positions.push_back(snap);
    }
    positions.push_back(end);
    return positions;
}

float FixedScrollRect::DistanceTo(int index) const {
    return SquaredDistance(_contentTransform->anchoredPosition,
                           _imagePositions[static_cast<std::size_t>(index)]);
}

int FixedScrollRect::GetClosestIndexFromAllImage() const {
    float smallest = std::numeric_limits<float>::max();
    int index = 0;
    for (int i = 0; i < _imagesCount; ++i) {
        const float d = DistanceTo(i);
        // Equal distances replace the result too, so on a tie the later index wins.
        if (d <= smallest) {
            smallest = d;
            index = i;
        }
    }
    return index;
}

// Compares the current index with its direct neighbours only; the strict comparisons keep the
// current one on a tie. With positions 0 and -100, index 0 and the content at -60, the squared
// distances are 3600 and 1600, so the result is 1.
int FixedScrollRect::GetClosestImageIndex() const {
    const int n = _nowImage;
    int best = n;
    float bestDistance = DistanceTo(n);
    if (n > 0 && DistanceTo(n - 1) < bestDistance) {
        best = n - 1;
        bestDistance = DistanceTo(n - 1);
    }
    if (n + 1 != _imagesCount && DistanceTo(n + 1) < bestDistance) best = n + 1;
    return best;
}

// Stops a running glide, which would otherwise pull the content against the pointer on each frame.
void FixedScrollRect::OnBeginDrag(const Engine::PointerEventData&) { _needLerp = false; }

void FixedScrollRect::OnDrag(const Engine::PointerEventData&) {
    _nowImage = GetClosestImageIndex();
    ShowControls();
}

void FixedScrollRect::OnEndDrag(const Engine::PointerEventData& data) {
    _needLerp = true;
    // The step counts from the index the last drag event left, not from where the drag began.
    const float movement = _scrollView->horizontal ? data.delta.x : data.delta.y;
    if (movement > 0) {
        _nowImage = std::max(_nowImage - 1, 0);
    } else if (movement < 0) {
        _nowImage = std::min(_nowImage + 1, _imagesCount - 1);
    }
    ShowControls();
}

void FixedScrollRect::OnFrame() {
    if (!_needLerp) return;
    const float t =
        std::clamp(std::min(decelerationRate * GetScene().GetTime().DeltaTime(), 1.0f), 0.0f, 1.0f);
    const Engine::Vector2 target = _imagePositions[static_cast<std::size_t>(_nowImage)];
    const Engine::Vector2 current = _contentTransform->anchoredPosition;
    const Engine::Vector2 next = current + (target - current) * t;
    // Each step covers a share of the remaining way: at rate 10 and a 0.02 s frame, 100 units
    // shrink to 80. Such steps only approach the target, so the threshold ends the glide; 0.25
    // squared means half a unit.
    if (SquaredDistance(next, target) > minLerpedMagnitude) {
        _contentTransform->anchoredPosition = next;
    } else {
        _contentTransform->anchoredPosition = target;
        _needLerp = false;
    }
}

void FixedScrollRect::PreviousImage() {
    _nowImage = std::max(_nowImage - 1, 0);
    _needLerp = true;
    ShowControls();
}

void FixedScrollRect::NextImage() {
    _nowImage = std::min(_nowImage + 1, _imagesCount - 1);
    _needLerp = true;
    ShowControls();
}

void FixedScrollRect::SetPage(int page) {
    // Before start the list is empty, so every page is refused.
    if (page < 0 || page >= static_cast<int>(_imagePositions.size())) {
        throw std::out_of_range("page: " + std::to_string(page) + " is not one of the " +
                                std::to_string(_imagePositions.size()) + " positions");
    }
    _contentTransform->anchoredPosition = _imagePositions[static_cast<std::size_t>(page)];
    // A glide still under way follows the new target and, already being there, ends on the next
    // frame.
    _nowImage = page;
    ShowControls();
}

}  // namespace UI
