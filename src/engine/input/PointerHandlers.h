#pragma once
// Interfaces a component implements to receive routed pointer input, and what it receives.
#include "engine/Vector2.h"

namespace Engine {

class GameObject;

struct PointerEventData {
    Vector2 position;               // where the pointer is now, in canvas units
    Vector2 pressPosition;          // where it went down
    Vector2 delta;                  // the last movement
    GameObject* pressed = nullptr;  // the object that took the press
};

class IPointerDownHandler {
public:
    virtual ~IPointerDownHandler() = default;
    virtual void OnPointerDown(const PointerEventData& data) = 0;
};

class IPointerClickHandler {
public:
    virtual ~IPointerClickHandler() = default;
    virtual void OnPointerClick(const PointerEventData& data) = 0;
};

class IBeginDragHandler {
public:
    virtual ~IBeginDragHandler() = default;
    virtual void OnBeginDrag(const PointerEventData& data) = 0;
};

class IDragHandler {
public:
    virtual ~IDragHandler() = default;
    virtual void OnDrag(const PointerEventData& data) = 0;
};

class IEndDragHandler {
public:
    virtual ~IEndDragHandler() = default;
    virtual void OnEndDrag(const PointerEventData& data) = 0;
};

// A component that captured the pointer (Input::CapturePointer) gets the next whole press here.
class IPointerCaptureHandler {
public:
    virtual ~IPointerCaptureHandler() = default;
    virtual void OnCapturedClick(const PointerEventData& data) = 0;
};

}  // namespace Engine
