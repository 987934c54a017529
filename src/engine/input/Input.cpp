/*
 * Turns queued raw events into handler calls. Route takes them one by one; HandleDown fixes the
 * target of the press in _data.pressed, and later moves and the release go to that target,
 * whatever lies under the pointer by then. _pressCapturer marks a press owned by a capturer, which
 * bypasses the normal handlers, and _dragging decides whether a release ends a drag or may click.
 */
#include "engine/input/Input.h"

#include <stdexcept>
#include <utility>
#include <vector>

#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Scene.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Graphic.h"

namespace Engine {

namespace {

// Every handler of the kind on the first object, from `object` upwards, that has one: all the
// components of one object receive the same event, in component order.
template <class Handler>
std::vector<Handler*> FindHandlersUpwards(GameObject* object) {
    std::vector<Handler*> found;
    for (GameObject* o = object; o; o = o->Parent()) {
        if (!o->ActiveInHierarchy()) continue;
        for (const auto& c : o->Components()) {
            if (auto* h = dynamic_cast<Handler*>(c.get())) found.push_back(h);
        }
        if (!found.empty()) break;
    }
    return found;
}

// Walks parents before children and lets each later match overwrite hit, so the last one drawn
// wins. An early return cuts off the whole subtree, while a graphic that does not match still has
// its children tested, even outside its rectangle.
void RaycastInto(const GameObject& object, Vector2 position, GameObject*& hit) {
    if (!object.ActiveSelf()) return;
    if (auto* group = object.GetComponent<CanvasGroup>(); group && !group->blocksRaycasts) return;
    if (auto* graphic = object.GetComponent<Graphic>();
        graphic && graphic->raycastTarget && object.Transform().WorldRect().Contains(position)) {
        hit = const_cast<GameObject*>(&object);
    }
    for (const auto& child : object.Children()) RaycastInto(*child, position, hit);
}

}  // namespace

void Input::PointerDown(Vector2 position) { _queue.push_back({RawEvent::Kind::Down, position}); }
void Input::PointerMove(Vector2 position) { _queue.push_back({RawEvent::Kind::Move, position}); }
void Input::PointerUp(Vector2 position) { _queue.push_back({RawEvent::Kind::Up, position}); }
void Input::PressBack() { _queue.push_back({RawEvent::Kind::Back, {}}); }

void Input::CapturePointer(Component& capturer) {
    // Checked here so that the reference cast in HandleUp cannot fail on a capturer.
    if (!dynamic_cast<IPointerCaptureHandler*>(&capturer)) {
        throw std::logic_error("a component on '" + capturer.Object().Path() +
                               "' captures the pointer but is no "
                               "IPointerCaptureHandler");
    }
    _capturer = &capturer;
}

void Input::ReleasePointer(const Component& capturer) {
    if (_capturer == &capturer) _capturer = nullptr;
}

GameObject* Input::Raycast(Vector2 position) const {
    GameObject* hit = nullptr;
    RaycastInto(_scene.Root(), position, hit);
    return hit;
}

void Input::Route() {
    _downThisFrame = false;
    _backThisFrame = false;
    while (!_queue.empty()) {
        const RawEvent e = _queue.front();
        // Removed before it is handled, so an event whose handler throws is not delivered again.
        _queue.pop_front();
        switch (e.kind) {
            case RawEvent::Kind::Down:
                HandleDown(e.position);
                break;
            case RawEvent::Kind::Move:
                HandleMove(e.position);
                break;
            case RawEvent::Kind::Up:
                HandleUp(e.position);
                break;
            case RawEvent::Kind::Back:
                _backThisFrame = true;
                break;
        }
    }
}

void Input::HandleDown(Vector2 position) {
    _downThisFrame = true;
    _held = true;
    _dragging = false;
    _position = position;
    _pressCapturer = nullptr;
    if (_capturer && !_capturer->Object().ActiveInHierarchy()) _capturer = nullptr;
    if (_capturer) {
        // Kept apart from _capturer, so a capture made during this press cannot take it over.
        _pressCapturer = _capturer;
        _data = PointerEventData{position, position, {}, &_capturer->Object()};
        return;
    }
    _data = PointerEventData{position, position, {}, Raycast(position)};
    for (auto* h : FindHandlersUpwards<IPointerDownHandler>(_data.pressed)) h->OnPointerDown(_data);
}

void Input::HandleMove(Vector2 position) {
    // Needs the previous _position, so it comes before the update.
    _data.delta = position - _position;
    _position = position;
    _data.position = position;
    if (!_held || !_data.pressed || _pressCapturer) return;
    if (!_dragging) {
        // Measured from the press point, so small moves add up: an offset of (6, 8) has length 10
        // and starts the drag.
        if ((position - _data.pressPosition).Length() < DragThreshold) return;
        _dragging = true;
        for (auto* h : FindHandlersUpwards<IBeginDragHandler>(_data.pressed)) h->OnBeginDrag(_data);
    }
    for (auto* h : FindHandlersUpwards<IDragHandler>(_data.pressed)) h->OnDrag(_data);
}

void Input::HandleUp(Vector2 position) {
    // A release at a new point counts as a move first: pressed at (0, 0) and released at (0, 12),
    // it begins, moves and ends a drag instead of clicking.
    if (position != _position) HandleMove(position);
    _held = false;
    _data.position = position;
    if (Component* capturer = std::exchange(_pressCapturer, nullptr)) {
        // Cleared before the callback, so the capturer can capture again from inside
        // OnCapturedClick; a capture by another component is left in place.
        if (_capturer == capturer) _capturer = nullptr;
        dynamic_cast<IPointerCaptureHandler&>(*capturer).OnCapturedClick(_data);
        return;
    }
    if (_dragging) {
        _dragging = false;
        for (auto* h : FindHandlersUpwards<IEndDragHandler>(_data.pressed)) h->OnEndDrag(_data);
        return;
    }
    if (!_data.pressed) return;
    GameObject* under = Raycast(position);
    // Pressing a parent and releasing over its child can click; pressing the child and releasing
    // over the parent does not.
    if (under && under->IsDescendantOf(*_data.pressed)) {
        for (auto* h : FindHandlersUpwards<IPointerClickHandler>(_data.pressed))
            h->OnPointerClick(_data);
    }
}

}  // namespace Engine
