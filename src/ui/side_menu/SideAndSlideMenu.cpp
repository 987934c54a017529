/*
 * Slides a panel between two anchored positions and reports its progress and state through two
 * events. OnCreate connects the optional widget controllers before OnStart measures the positions
 * and sets the first state, so the widgets hear of that state too. SetState then picks a target,
 * OnFrame glides toward it and drags move the panel directly. Both kinds of movement go through
 * UpdatePosition, which clamps and raises the progress. _needLerp tells whether a glide is
 * running.
 */
#include "ui/side_menu/SideAndSlideMenu.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

#include "engine/GameObject.h"
#include "engine/References.h"
#include "engine/Scene.h"
#include "engine/ui/Image.h"

namespace UI::UIStates::SideAndSlideMenu {

using Enums::Placement;

MenuCloseButtonController::MenuCloseButtonController(Engine::Image& image) : _image(&image) {
    image.raycastTarget = false;
}

void MenuCloseButtonController::SetRaycastTargetOnOpen(Enums::State state) {
    _image->raycastTarget = state == Enums::State::Open;
}

OverlayImageController::OverlayImageController(Engine::Image& image)
    : _image(&image), _maxAlpha(image.color.a) {
    image.Object().SetActive(true);
}

void OverlayImageController::SetAlphaAtPercents(float percents) {
    _image->color.a = _maxAlpha * percents;
}

BlurImageController::BlurImageController(Engine::Image& image, float maxBlur)
    : _maxBlur(maxBlur), _blurId(Engine::Material::PropertyToId("_Size")) {
    image.Object().SetActive(true);
    image.material = image.material ? std::make_shared<Engine::Material>(*image.material)
                                    : std::make_shared<Engine::Material>();
    _material = image.material;
}

void BlurImageController::SetBlurAtPercents(float percents) {
    _material->SetFloat(_blurId, _maxBlur * percents);
}

// Only the scene settings are copied. Listeners hold pointers to the source's controllers, so
// events, controllers and measured positions start afresh here.
SideAndSlideMenu::SideAndSlideMenu(const SideAndSlideMenu& other)
    : Engine::ComponentOf<SideAndSlideMenu>(other),
      placement(other.placement),
      startState(other.startState),
      decelerationRate(other.decelerationRate),
      minLerpedMagnitude(other.minLerpedMagnitude),
      overlayCloseButton(other.overlayCloseButton),
      overlayImage(other.overlayImage),
      blurImage(other.blurImage),
      maxBlur(other.maxBlur) {}

void SideAndSlideMenu::ListReferences(Engine::References& refs) {
    refs(overlayCloseButton, overlayImage, blurImage).Runtime(_transform);
}

void SideAndSlideMenu::OnCreate() {
    _transform = &Object().Transform();
    if (overlayImage) {
        _overlayImageController = std::make_unique<OverlayImageController>(*overlayImage);
        // The listener keeps a plain pointer, which works because this menu owns both the
        // controller and the event.
        OnLerpProgress.Add(
            [c = _overlayImageController.get()](float p) { c->SetAlphaAtPercents(p); });
    }
    if (overlayCloseButton) {
        _menuCloseButtonController =
            std::make_unique<MenuCloseButtonController>(*overlayCloseButton);
        OnStateChange.Add([c = _menuCloseButtonController.get()](Enums::State s) {
            c->SetRaycastTargetOnOpen(s);
        });
    }
    if (blurImage) {
        _blurImageController = std::make_unique<BlurImageController>(*blurImage, maxBlur);
        OnLerpProgress.Add([c = _blurImageController.get()](float p) { c->SetBlurAtPercents(p); });
    }
}

void SideAndSlideMenu::OnStart() {
    const Engine::Vector2 size = _transform->Size();
    const Engine::Vector2 p = _transform->anchoredPosition;
    // The borders must be in ascending order for the clamp, so open and closed swap roles by edge.
    // A Left menu 300 wide at x = -300 opens at 0 with borders -300 and 0; a Right one at 300
    // opens at 0 with borders 0 and 300.
    switch (placement) {
        case Placement::Left:
            _placementAxis = 0;
            _openPosition = {p.x + size.x, p.y};
            _minBorder = p.x;
            _maxBorder = _openPosition.x;
            break;
        case Placement::Right:
            _placementAxis = 0;
            _openPosition = {p.x - size.x, p.y};
            _minBorder = _openPosition.x;
            _maxBorder = p.x;
            break;
        case Placement::Top:
            _placementAxis = 1;
            _openPosition = {p.x, p.y - size.y};
            _minBorder = _openPosition.y;
            _maxBorder = p.y;
            break;
        case Placement::Bottom:
            _placementAxis = 1;
            _openPosition = {p.x, p.y + size.y};
            _minBorder = p.y;
            _maxBorder = _openPosition.y;
            break;
        default:
            throw std::invalid_argument("Unknown Placement");
    }
    _closedPosition = p;
    _magnitudeFromOpenToClosePosition =
        std::abs(_openPosition[_placementAxis] - _closedPosition[_placementAxis]);
    // The state is still Default, so starting as Open or Close counts as a change and raises the
    // event. It needs the positions set above.
    SetState(startState);
    // The panel still stands at its closed position, even when startState is Open, so the widgets
    // begin at 0.
    OnLerpProgress.Raise(0);
}

void SideAndSlideMenu::SetState(Enums::State value) {
    if (value == _nowState) return;
    _nowState = value;
    // Raised after the state is stored, so a listener that reads State() gets the new value.
    OnStateChange.Raise(value);
    _needLerp = true;
    _lerpTo = _nowState == Enums::State::Open ? _openPosition : _closedPosition;
}

void SideAndSlideMenu::OnFrame() {
    if (!_needLerp) return;
    const float dt = GetScene().GetTime().DeltaTime();
    if (dt <= 0) return;  // no scaled time: the glide stands still
    // At rate 10 and 0.02 s, t is 0.2 and 300 units of way shrink to 240. A 0.2 s frame would give
    // 2 and overshoot, hence the clamp.
    const float t = std::clamp(decelerationRate * dt, 0.0f, 1.0f);
    const Engine::Vector2 p = _transform->anchoredPosition;
    const Engine::Vector2 q = p + (_lerpTo - p) * t;
    const Engine::Vector2 rest = _lerpTo - q;
    // Both sides are squared distances: the default 0.25 snaps within half a unit.
    if (rest.x * rest.x + rest.y * rest.y > minLerpedMagnitude) {
        UpdatePosition(q);
    } else {
        UpdatePosition(_lerpTo);
        _needLerp = false;
    }
}

float SideAndSlideMenu::Openness(float positionOnAxis) const {
    // Avoids dividing by zero for a menu of no size along its axis.
    if (_magnitudeFromOpenToClosePosition == 0)
        return _nowState == Enums::State::Open ? 1.0f : 0.0f;
    // The absolute value serves Right and Top, which open toward lower values: closed at 300 and
    // 300 wide, a position of 75 gives |-225 / 300| = 0.75.
    return std::abs((positionOnAxis - _closedPosition[_placementAxis]) /
                    _magnitudeFromOpenToClosePosition);
}

void SideAndSlideMenu::UpdatePosition(Engine::Vector2 newPosition) {
    newPosition[_placementAxis] = std::clamp(newPosition[_placementAxis], _minBorder, _maxBorder);
    _transform->anchoredPosition = newPosition;
    OnLerpProgress.Raise(Openness(newPosition[_placementAxis]));
}

float SideAndSlideMenu::OpenDirection() const {
    return placement == Placement::Left || placement == Placement::Bottom ? 1.0f : -1.0f;
}

void SideAndSlideMenu::OnBeginDrag(const Engine::PointerEventData&) {
    if (_needLerp) return;
    SetState(Enums::State::Open);
    // SetState starts a glide when the state changes; it is cancelled so that OnFrame does not
    // pull against the finger.
    _needLerp = false;
}

void SideAndSlideMenu::OnDrag(const Engine::PointerEventData& data) {
    Engine::Vector2 position = _transform->anchoredPosition;
    position[_placementAxis] += data.delta[_placementAxis];
    UpdatePosition(position);
}

void SideAndSlideMenu::OnEndDrag(const Engine::PointerEventData& data) {
    // Set here because SetState returns early when the state is unchanged, as after a drag that
    // began by opening and ends toward open. _lerpTo then still holds the open position.
    _needLerp = true;
    // Positive means opening on any edge: a Right menu moved by -5 gives -5 * -1 = 5.
    const float towardOpen = data.delta[_placementAxis] * OpenDirection();
    Enums::State next;
    if (towardOpen > 0) {
        next = Enums::State::Open;
    } else if (towardOpen < 0) {
        next = Enums::State::Close;
    } else {
        const float at = _transform->anchoredPosition[_placementAxis];
        const float toOpen = std::abs(_openPosition[_placementAxis] - at);
        const float toClosed = std::abs(_closedPosition[_placementAxis] - at);
        next = toOpen < toClosed ? Enums::State::Open : Enums::State::Close;
    }
    SetState(next);
}

}  // namespace UI::UIStates::SideAndSlideMenu
