#pragma once
// A panel that slides in from one edge of the screen and out again. Dragged with a finger, it
// glides on release to its open or closed position; Open and Close do the same from controls.
// Optional widgets follow the openness (0 closed .. 1 open): an overlay image fades, a blur layer
// grows, and a close area catches taps only while the menu is open.
//
// Contract:
// - The closed position is where the scene placed the menu; the open one is a menu's width (Left,
//   Right) or height (Top, Bottom) toward the inside of the screen. Positions along the axis stay
//   between the two; the other component is never changed by the menu.
// - Writing State with a new value stores it, raises OnStateChange, then starts a glide toward
//   that state's position; writing the current value does nothing.
// - The glide covers min(decelerationRate * scaled frame time, 1) of the remaining way each frame
//   and snaps onto the target when within sqrt(minLerpedMagnitude). It stands still in frames of
//   no scaled time (time scale 0). Every move raises OnLerpProgress with the openness; a glide
//   ends with exactly 0 or 1.
// - A drag start (unless a glide runs) opens the menu and stops the glide; a drag moves it by
//   the pointer's movement along the axis; a drag end glides it open or closed by the last
//   movement's direction, or, without movement, to the nearer position (a tie closes).
// - A placement outside 0..3 makes the start throw std::invalid_argument("Unknown Placement").
// - A menu of no size along its axis does not move; its openness is 1 while Open, else 0.
#include <memory>

#include "engine/Component.h"
#include "engine/Event.h"
#include "engine/Vector2.h"
#include "engine/input/PointerHandlers.h"
#include "engine/ui/Material.h"

namespace Engine {
class Image;
}

namespace UI::UIStates::SideAndSlideMenu {

namespace Enums {

// The edge of the screen a side menu belongs to.
enum class Placement : int { Left = 0, Right = 1, Top = 2, Bottom = 3 };

// Whether a side menu is open. Default is the state before the menu's start and counts as closed
// wherever a target position is chosen.
enum class State : int { Default = 0, Open = 1, Close = 2 };

}  // namespace Enums

// Lets a side menu's close area catch taps only while the menu is open.
class MenuCloseButtonController {
public:
    // Turns the image's raycast target off.
    explicit MenuCloseButtonController(Engine::Image& image);
    void SetRaycastTargetOnOpen(Enums::State state);

private:
    Engine::Image* _image;
};

// Fades a side menu's overlay image with the menu's openness: alpha = the scene's alpha * openness.
class OverlayImageController {
public:
    // Activates the image's object and takes the full alpha from the image's colour.
    explicit OverlayImageController(Engine::Image& image);
    void SetAlphaAtPercents(float percents);

private:
    Engine::Image* _image;
    float _maxAlpha;
};

// Strengthens a side menu's blur layer with the menu's openness, through the float property
// "_Size" of the layer's material. The image gets a private copy of its material first, so that
// no other widget sharing the material blurs along (an image without a material gets a new one).
class BlurImageController {
public:
    BlurImageController(Engine::Image& image, float maxBlur);
    void SetBlurAtPercents(float percents);

private:
    Engine::MaterialPtr _material;
    float _maxBlur;
    int _blurId;
};

class SideAndSlideMenu : public Engine::ComponentOf<SideAndSlideMenu>,
                         public Engine::IBeginDragHandler,
                         public Engine::IDragHandler,
                         public Engine::IEndDragHandler {
public:
    Enums::Placement placement = Enums::Placement::Left;
    Enums::State startState = Enums::State::Close;
    float decelerationRate = 10;
    float minLerpedMagnitude = 0.25f;
    Engine::Image* overlayCloseButton = nullptr;  // may be empty
    Engine::Image* overlayImage = nullptr;        // may be empty
    Engine::Image* blurImage = nullptr;           // may be empty
    float maxBlur = 0;

    Engine::Event<float> OnLerpProgress;
    Engine::Event<Enums::State> OnStateChange;

    SideAndSlideMenu() = default;
    // A copy (from a template) sets itself up again on its own creation.
    SideAndSlideMenu(const SideAndSlideMenu& other);

    void Open() { SetState(Enums::State::Open); }
    void Close() { SetState(Enums::State::Close); }
    Enums::State State() const { return _nowState; }
    void SetState(Enums::State value);

    void OnBeginDrag(const Engine::PointerEventData& data) override;
    void OnDrag(const Engine::PointerEventData& data) override;
    void OnEndDrag(const Engine::PointerEventData& data) override;

    void ListReferences(Engine::References& refs) override;
    bool Moving() const override { return _needLerp; }

protected:
    void OnCreate() override;
    void OnStart() override;
    void OnFrame() override;

private:
    void UpdatePosition(Engine::Vector2 newPosition);
    float Openness(float positionOnAxis) const;
    // +1 when opening moves toward higher values along the axis (Left, Bottom), else -1.
    float OpenDirection() const;

    Engine::RectTransform* _transform = nullptr;
    Engine::Vector2 _openPosition;
    Engine::Vector2 _closedPosition;
    Engine::Vector2 _lerpTo;
    float _magnitudeFromOpenToClosePosition = 0;
    Enums::State _nowState = Enums::State::Default;
    int _placementAxis = 0;
    float _minBorder = 0;
    float _maxBorder = 0;
    std::unique_ptr<MenuCloseButtonController> _menuCloseButtonController;
    std::unique_ptr<OverlayImageController> _overlayImageController;
    std::unique_ptr<BlurImageController> _blurImageController;
    bool _needLerp = false;
};

}  // namespace UI::UIStates::SideAndSlideMenu
