// Scene fields of the app utilities: the mute toggle and tap sound, tap particles, rating, links
// and the safe-area fitter.
#include "engine/ui/AudioSource.h"
#include "engine/ui/Camera.h"
#include "engine/ui/Image.h"
#include "engine/ui/ParticleSystem.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "scene/registry/BuiltInTypes.h"
#include "scene/registry/RecordReaders.h"
#include "utils/InAppReview.h"
#include "utils/LinkInText.h"
#include "utils/LinkOpener.h"
#include "utils/SaveZoneFitter.h"
#include "utils/audio/AudioToggleButton.h"
#include "utils/audio/SoundPlayerOnTap.h"
#include "utils/particles/ParticleForPool.h"
#include "utils/particles/ParticlePool.h"
#include "utils/particles/SetParticlesOnTap.h"

namespace SceneFile {

// In each entry the first string is the name scene files use, and the later one is a description
// for people, which can be reworded freely. Needs names a component that must be on the same
// object, so it is not a field to fill in.
void RegisterUtilsTypes(TypeRegistry& registry) {
    using namespace Utils;

    // The image is a field of its own, so it need not be on the object that has the Toggle.
    registry
        .Add<AudioToggleButton>("AudioToggleButton", "the mute switch, showing the sound's state")
        .Needs<Engine::Toggle>()
        .Field("buttonImage", &AudioToggleButton::buttonImage, "the image that shows the state")
        .Field("volumeOn", &AudioToggleButton::volumeOn, "picture while the sound is on")
        .Field("volumeOff", &AudioToggleButton::volumeOff, "picture while muted");
    // The AudioSource must be on this object, but what it plays comes from the sound field.
    registry.Add<SoundPlayerOnTap>("SoundPlayerOnTap", "plays a sound at every tap on the screen")
        .Needs<Engine::AudioSource>()
        .Field("sound", &SoundPlayerOnTap::sound, "the sound");

    // Belongs on the effect's template, next to the particle system. It has no field for the pool,
    // so a scene cannot set that link; it has to be made in code.
    registry
        .Add<ParticleForPool>("ParticleForPool",
                              "returns its tap effect to its pool when the effect stops")
        .Needs<Engine::ParticleSystem>();
    // The rule is tied to its field by name, so the string in Rule must change together with the
    // one in Field.
    registry.Add<ParticlePool>("ParticlePool", "reusable copies of the tap effect")
        .Field("particlePrefab", &ParticlePool::particlePrefab, "template of the effect")
        .Field("startPoolSize", &ParticlePool::startPoolSize, "copies made at the start")
        .Rule("particlePrefab", &ParticlePool::PrefabProblem);
    // Both fields refer to other components, so neither the camera nor the pool has to be on this
    // object.
    registry
        .Add<SetParticlesOnTap>("SetParticlesOnTap",
                                "plays a tap effect where the screen is tapped")
        .Field("camera", &SetParticlesOnTap::camera,
               "the camera that turns the tap into a world position")
        .Field("particlePool", &SetParticlesOnTap::particlePool, "the pool of effects");

    registry
        .Add<InAppReview>("InAppReview",
                          "asks the store for a rating, or opens the app's store page")
        .Operation(
            "RateUs", [](InAppReview& r) { r.RateUs(); }, "asks for the rating");
    // There is no field for the label, because it is the Text on the same object.
    registry.Add<LinkInText>("LinkInText", "opens the link of its label that is tapped")
        .Needs<Engine::Text>();
    // The address comes with the call, so one component can serve many buttons, each wired with
    // its own link.
    registry.Add<LinkOpener>("LinkOpener", "opens addresses in the browser")
        .OperationWith<std::string>(
            "OpenLink", [](LinkOpener& l, std::string link) { l.OpenLink(link); },
            "opens that address");
    // Has no fields: adding it to an object is the whole setup, and the rectangle it works on is
    // that object's.
    registry.Add<SaveZoneFitter>("SaveZoneFitter",
                                 "keeps its rectangle inside the screen's safe area");
}

}  // namespace SceneFile
