// Scene fields of the app utilities: the mute toggle and tap sound, tap particles, rating, links
// and the safe-area fitter.
#include "engine/ui/Camera.h"
#include "engine/ui/Image.h"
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

void RegisterUtilsTypes(TypeRegistry& registry) {
    using namespace Utils;

    registry.Add<AudioToggleButton>("AudioToggleButton")
        .Field("buttonImage", &AudioToggleButton::buttonImage)
        .Field("volumeOn", &AudioToggleButton::volumeOn)
        .Field("volumeOff", &AudioToggleButton::volumeOff);
    registry.Add<SoundPlayerOnTap>("SoundPlayerOnTap").Field("sound", &SoundPlayerOnTap::sound);

    registry.Add<ParticleForPool>("ParticleForPool");
    registry.Add<ParticlePool>("ParticlePool")
        .Field("particlePrefab", &ParticlePool::particlePrefab)
        .Field("startPoolSize", &ParticlePool::startPoolSize);
    registry.Add<SetParticlesOnTap>("SetParticlesOnTap")
        .Field("camera", &SetParticlesOnTap::camera)
        .Field("particlePool", &SetParticlesOnTap::particlePool);

    registry.Add<InAppReview>("InAppReview").Operation("RateUs", [](InAppReview& r) {
        r.RateUs();
    });
    registry.Add<LinkInText>("LinkInText");
    registry.Add<LinkOpener>("LinkOpener")
        .OperationWith<std::string>("OpenLink",
                                    [](LinkOpener& l, std::string link) { l.OpenLink(link); });
    registry.Add<SaveZoneFitter>("SaveZoneFitter");
}

}  // namespace SceneFile
