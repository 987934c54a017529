#pragma once
// Pointer and key input of one scene.
//
// The window, a script or a test queues raw input at any time between frames (PointerDown,
// PointerMove, PointerUp, PressBack). In the input phase of the next frame the queue is routed
// in order:
// - a press goes to the top-most object under the pointer that takes input: an active Graphic
//   with raycastTarget on, with no enclosing CanvasGroup whose blocksRaycasts is off; the top-most
//   is the last one in drawing order (depth first, later siblings above earlier ones). The first
//   IPointerDownHandler on that object or above it gets OnPointerDown;
// - "the first handler" below means every handler of that kind on the first object, from the
//   pressed one upwards, that has one, in component order (a scroll view and a component beside it
//   both see the same drag);
// - a move of the pressed pointer farther than DragThreshold from the press starts a drag: the
//   first IBeginDragHandler/IDragHandler/IEndDragHandler from the pressed object upwards gets
//   OnBeginDrag, then OnDrag for this and every later move, and OnEndDrag on release;
// - a release without a drag, over the pressed object, clicks: the first IPointerClickHandler
//   from the pressed object upwards gets OnPointerClick.
// Pointer capture, for widgets whose parts lie outside their own rectangle (an open list):
// - CapturePointer(c) makes component c the capturer (c must be an IPointerCaptureHandler, else
//   std::logic_error); a later capture replaces an earlier one; ReleasePointer(c) ends c's
//   capture and no other; PointerCapturer() tells who holds it, nullptr when nobody does;
// - the capture takes the next press that starts after it (not one already held), before the
//   raycast: that whole press belongs to the capturer, no other handler sees its down, drags or
//   click; on its release, wherever the pointer is, the capture ends (unless it was replaced
//   meanwhile) and then the capturer gets OnCapturedClick, with the press and release positions
//   and `pressed` set to the capturer's object. The capture holds until that release;
// - a capturer whose object is not active in the hierarchy when a press starts loses the capture
//   without a call, and the press is routed as if there were none.
// Objects live as long as their scene, so a capturer never outlives the Input that holds it.
// Polled state (for components that read input in their frame hook) describes this frame.
#include <deque>

#include "engine/Vector2.h"
#include "engine/input/PointerHandlers.h"

namespace Engine {

class Component;
class GameObject;
class Scene;

class Input {
public:
    explicit Input(const Scene& scene) : _scene(scene) {}

    static constexpr float DragThreshold = 10;

    void PointerDown(Vector2 position);
    void PointerMove(Vector2 position);
    void PointerUp(Vector2 position);
    void PressBack();

    // Polled state of this frame.
    bool PrimaryPointerDownThisFrame() const { return _downThisFrame; }
    bool PrimaryPointerHeld() const { return _held; }
    Vector2 PointerPosition() const { return _position; }
    bool BackKeyDownThisFrame() const { return _backThisFrame; }

    // Pointer capture (see above).
    void CapturePointer(Component& capturer);
    void ReleasePointer(const Component& capturer);
    const Component* PointerCapturer() const { return _capturer; }

    // The object that would take a press at this point, or nullptr.
    GameObject* Raycast(Vector2 position) const;

    // Runs in the scene's input phase.
    void Route();

private:
    struct RawEvent {
        enum class Kind { Down, Move, Up, Back } kind;
        Vector2 position;
    };
    void HandleDown(Vector2 position);
    void HandleMove(Vector2 position);
    void HandleUp(Vector2 position);

    const Scene& _scene;
    std::deque<RawEvent> _queue;
    bool _downThisFrame = false;
    bool _backThisFrame = false;
    bool _held = false;
    bool _dragging = false;
    Vector2 _position;
    PointerEventData _data;
    Component* _capturer = nullptr;
    Component* _pressCapturer = nullptr;  // the capturer that owns the press now held
};

}  // namespace Engine
