// Scene fields of the engine's controls built on the basic widgets of EngineTypes.cpp (toggles,
// dropdowns, scroll views, layout groups) and of its media: the camera, particle effects and
// audio sources.
#include "engine/ui/AudioSource.h"
#include "engine/ui/Camera.h"
#include "engine/ui/Dropdown.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/ParticleSystem.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Toggle.h"
#include "scene/engine_types/EngineTypes.h"
#include "scene/engine_types/RecordReaders.h"

namespace SceneFile {

// Fills the registry passed in with one entry per control or media type; each chain ties the names
// a scene may write to members of the engine class. Fields bind straight to a member and
// properties go through a setter and getter. Events and operations are the two ends that a scene's
// wiring joins, an operation being addressed as "Type.Operation". The quoted names are therefore
// part of the scene format: changing one breaks the scenes that use it, while a renamed C++ member
// needs a change only here.
void RegisterEngineControlsAndMediaTypes(TypeRegistry& registry) {
    using namespace Engine;

    // The starting state goes through the setter without notification, so loading a scene does not
    // set off the calls wired to OnValueChanged; the SetIsOn operation does when the state
    // changes. Wiring one toggle's OnValueChanged to another's SetIsOn without an "argument" hands
    // the new state on.
    registry.Add<Toggle>("Toggle", "a switch that is on or off")
        .Field("interactable", &Toggle::interactable, "takes taps")
        .Property("isOn", &Toggle::SetIsOnWithoutNotify, &Toggle::IsOn,
                  "the state it starts with (raises nothing)")
        .Event("OnValueChanged", &Toggle::OnValueChanged,
               "raised with the new state when it changes")
        .Operation(
            "Click", [](Toggle& t) { t.Click(); }, "as a tap: turns it over")
        .Operation("SetIsOn", &Toggle::SetIsOn,
                   "sets the state (raises OnValueChanged when it changes)");

    // An option may be a bare text or a record, as ReadDropdownOption accepts both. The value is
    // an index into the options, so reordering them in a scene changes what a stored value or a
    // fixed wiring argument chooses.
    registry.Add<Dropdown>("Dropdown", "a list of options of which one is chosen")
        .Field("options", &Dropdown::options, "the options, in order")
        .Field("interactable", &Dropdown::interactable, "takes taps")
        .Property("value", &Dropdown::SetValueWithoutNotify, &Dropdown::Value,
                  "the option chosen at the start (raises nothing)")
        .Event("OnValueChanged", &Dropdown::OnValueChanged, "raised with the new option's index")
        .Operation("Select", &Dropdown::Select, "as a user's choice of the option of that index")
        .Operation("SetValue", &Dropdown::SetValue, "chooses the option of that index");

    // Only fields are registered, so wiring has no ScrollRect operation to call.
    registry.Add<ScrollRect>("ScrollRect", "a view whose content is dragged")
        .Field("content", &ScrollRect::content, "the object that moves")
        .Field("horizontal", &ScrollRect::horizontal, "drags across")
        .Field("vertical", &ScrollRect::vertical, "drags up and down")
        .Field("clamped", &ScrollRect::clamped,
               "keeps the content inside the view: scrolls only what does not fit");

    // The enum pairs are the spellings a scene may use; a new enumerator stays out of its reach
    // until it gets a pair here. "Across" is the other axis: the height for a Horizontal group,
    // the width for a Vertical one.
    registry.Add<LayoutGroup>("LayoutGroup", "places its active children in a row or a column")
        .Enum("direction", &LayoutGroup::direction,
              {{"Horizontal", LayoutGroup::Direction::Horizontal},
               {"Vertical", LayoutGroup::Direction::Vertical}},
              "a row or a column")
        .Field("spacing", &LayoutGroup::spacing, "units between children")
        .Field("padding", &LayoutGroup::padding, "units inside each edge")
        .Field("fitContentSize", &LayoutGroup::fitContentSize,
               "grows its own rectangle to what the children need")
        .Field("fitAcross", &LayoutGroup::fitAcross,
               "with fitContentSize, also fits the size across the direction")
        .Enum(
            "childAlignment", &LayoutGroup::childAlignment,
            {{"Start", LayoutGroup::Alignment::Start}, {"Center", LayoutGroup::Alignment::Center}},
            "children at the start or in the middle across the direction")
        .Operation(
            "Rebuild", [](LayoutGroup& g) { g.Rebuild(); }, "places the children now");

    // With orthographicSize 5 the canvas height covers 10 world units, so on a canvas 1080 units
    // high one world unit spans 108.
    registry.Add<Camera>("Camera", "the orthographic camera through which taps find the world")
        .Field("position", &Camera::position, "where it stands")
        .Field("orthographicSize", &Camera::orthographicSize,
               "half the canvas height in world units")
        .Field("nearClipPlane", &Camera::nearClipPlane, "distance of the nearest plane it sees");

    // isPlaying has a reader and no setter, and reads through a const reference: playback is
    // changed by Play and Stop.
    registry.Add<ParticleSystem>("ParticleSystem", "a particle effect")
        .Field("duration", &ParticleSystem::duration, "seconds one play lasts")
        .Field("loop", &ParticleSystem::loop, "plays again and again")
        .Field("position", &ParticleSystem::position, "where it plays, in the world")
        .Watchable("OnParticleSystemStopped", &ParticleSystem::OnParticleSystemStopped,
                   "raised when it stops")
        .State("isPlaying", [](const ParticleSystem& p) { return p.IsPlaying(); })
        .Operation(
            "Play", [](ParticleSystem& p) { p.Play(); }, "starts it")
        .Operation(
            "Stop", [](ParticleSystem& p) { p.Stop(); }, "stops it");

    // The volumes multiply: 0.5 here under an app volume of 0.5 plays at 0.25.
    registry.Add<AudioSource>("AudioSource", "plays sounds for its object")
        .Field("volume", &AudioSource::volume, "loudness, 0..1, times the app's volume");
}

}  // namespace SceneFile
