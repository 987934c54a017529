// Scene fields of the engine widgets beyond the basic ones of EngineTypes.cpp: toggles,
// dropdowns, scroll views, layout groups, the camera, particle effects and audio sources.
#include "engine/ui/AudioSource.h"
#include "engine/ui/Camera.h"
#include "engine/ui/Dropdown.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/ParticleSystem.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Toggle.h"
#include "scene/registry/BuiltInTypes.h"
#include "scene/registry/RecordReaders.h"

namespace SceneFile {

// For toggles and dropdowns the property and the operation use different setters. Loading goes
// through the WithoutNotify one, so handlers wired to OnValueChanged do not run merely because a
// scene starts with a value; SetIsOn and SetValue use the plain setter. Keep the two apart when
// changing either.
void RegisterMoreEngineTypes(TypeRegistry& registry) {
    using namespace Engine;

    // "isOn" is the state the toggle starts with; it raises nothing.
    registry.Add<Toggle>("Toggle")
        .Field("interactable", &Toggle::interactable)
        .Property("isOn", &Toggle::SetIsOnWithoutNotify, &Toggle::IsOn)
        .Event("OnValueChanged", &Toggle::OnValueChanged)
        .Operation("Click", [](Toggle& t) { t.Click(); })
        .Operation("SetIsOn", &Toggle::SetIsOn);

    // "value" is the option selected at the start; it raises nothing.
    registry.Add<Dropdown>("Dropdown")
        .Field("options", &Dropdown::options)
        .Field("interactable", &Dropdown::interactable)
        .Property("value", &Dropdown::SetValueWithoutNotify, &Dropdown::Value)
        .Event("OnValueChanged", &Dropdown::OnValueChanged)
        .Operation("Select", &Dropdown::Select)
        .Operation("SetValue", &Dropdown::SetValue);

    // The two directions are separate switches, so a view can scroll along one axis, both or
    // neither.
    registry.Add<ScrollRect>("ScrollRect")
        .Field("content", &ScrollRect::content)
        .Field("horizontal", &ScrollRect::horizontal)
        .Field("vertical", &ScrollRect::vertical);

    // Rebuild is offered as an operation so that wiring can ask for a new layout at run time. The
    // direction names must match the enumerators listed beside them, since scenes give the name
    // and not the number.
    registry.Add<LayoutGroup>("LayoutGroup")
        .Enum("direction", &LayoutGroup::direction,
              {{"Horizontal", LayoutGroup::Direction::Horizontal},
               {"Vertical", LayoutGroup::Direction::Vertical}})
        .Field("spacing", &LayoutGroup::spacing)
        .Field("padding", &LayoutGroup::padding)
        .Field("fitContentSize", &LayoutGroup::fitContentSize)
        .Operation("Rebuild", [](LayoutGroup& g) { g.Rebuild(); });

    // The camera has fields but no operations or events, so a scene sets its start values and
    // wiring cannot change them through this entry.
    registry.Add<Camera>("Camera")
        .Field("position", &Camera::position)
        .Field("orthographicSize", &Camera::orthographicSize)
        .Field("nearClipPlane", &Camera::nearClipPlane);

    // isPlaying is a State read from a const object: it can be looked at but not set. Playing is
    // changed through Play and Stop instead, which the lambdas call without arguments.
    registry.Add<ParticleSystem>("ParticleSystem")
        .Field("duration", &ParticleSystem::duration)
        .Field("loop", &ParticleSystem::loop)
        .Field("position", &ParticleSystem::position)
        .Watchable("OnParticleSystemStopped", &ParticleSystem::OnParticleSystemStopped)
        .State("isPlaying", [](const ParticleSystem& p) { return p.IsPlaying(); })
        .Operation("Play", [](ParticleSystem& p) { p.Play(); })
        .Operation("Stop", [](ParticleSystem& p) { p.Stop(); });

    // The volume is the one thing exposed here; no clip and no operation to play one is registered
    // with it.
    registry.Add<AudioSource>("AudioSource").Field("volume", &AudioSource::volume);
}

}  // namespace SceneFile
