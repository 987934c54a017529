// Scene fields of the app utilities: the mute toggle and tap sound, tap particles, rating, links
// and the safe-area fitter.
#include "utils/UtilsTypes.h"

#include <string>
#include <vector>

#include "engine/Scene.h"
#include "engine/ui/AudioSource.h"
#include "engine/ui/Camera.h"
#include "engine/ui/Image.h"
#include "engine/ui/ParticleSystem.h"
#include "engine/ui/Text.h"
#include "engine/ui/TextLayout.h"
#include "engine/ui/Toggle.h"
#include "language/TextLocalization.h"
#include "scene/SceneCheck.h"
#include "scene/engine_types/RecordReaders.h"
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

namespace {

// The identifier of the first link the label would draw from `text` (what the label's own parser
// takes for a link, so markup it shows as written is no link); empty when it draws none.
std::string FirstLinkOf(const std::string& text) {
    const Engine::ParsedText parsed = Engine::TextLayout::Parse(text);
    return parsed.links.empty() ? std::string() : parsed.links.front().id;
}

std::string DeadLinkReason(const std::string& subject, const std::string& link) {
    return subject + " a link (<link=\"" + link +
           "\">) but its object has no LinkInText: add one, or the link is drawn but does nothing "
           "when tapped";
}

// A label draws its links blue and underlined whatever serves them; only a LinkInText on its
// object opens them. A text with a link on an object without one is a dead link on the phone.
// The label's own text and each language's text of its TextLocalization are what the scene file
// puts there; texts given at run time (the page filler's paragraphs) are not known here.
void CheckLinksHaveALinkInText(const Engine::GameObject& root, SceneCheckReport& report) {
    std::vector<const Engine::Text*> labels;
    root.GetComponentsInChildren(labels);
    for (const Engine::Text* label : labels) {
        const Engine::GameObject& object = label->Object();
        if (object.GetComponent<Utils::LinkInText>()) continue;
        if (const std::string link = FirstLinkOf(label->text); !link.empty())
            report.Problem(*label, "text", DeadLinkReason("the text holds", link));
        const auto* localization = object.GetComponent<Language::TextLocalization>();
        if (!localization) continue;
        std::string languages, first;
        for (const Language::LocalizedString& entry : localization->OnAwakeLocalizedTexts) {
            const std::string link = FirstLinkOf(entry.Item);
            if (link.empty()) continue;
            if (first.empty()) first = link;
            languages += (languages.empty() ? "" : ", ") + std::string(ToString(entry.Language));
        }
        if (!first.empty())
            report.Problem(*localization, "OnAwakeLocalizedTexts",
                           DeadLinkReason("the text in " + languages + " holds", first));
    }
}

void CheckLinksAreServed(const Engine::Scene& scene, SceneCheckReport& report) {
    CheckLinksHaveALinkInText(scene.Root(), report);
    for (const Engine::GameObject* t : scene.Templates()) CheckLinksHaveALinkInText(*t, report);
}

}  // namespace

void RegisterUtilsTypes(TypeRegistry& registry) {
    using namespace Utils;

    registry.AddCheck(CheckLinksAreServed);

    registry
        .Add<AudioToggleButton>("AudioToggleButton", "the mute switch, showing the sound's state")
        .Needs<Engine::Toggle>()
        .Field("buttonImage", &AudioToggleButton::buttonImage, "the image that shows the state")
        .Field("volumeOn", &AudioToggleButton::volumeOn, "picture while the sound is on")
        .Field("volumeOff", &AudioToggleButton::volumeOff, "picture while muted");
    registry.Add<SoundPlayerOnTap>("SoundPlayerOnTap", "plays a sound at every tap on the screen")
        .Needs<Engine::AudioSource>()
        .Field("sound", &SoundPlayerOnTap::sound, "the sound");

    registry
        .Add<ParticleForPool>("ParticleForPool",
                              "returns its tap effect to its pool when the effect stops")
        .Needs<Engine::ParticleSystem>();
    registry.Add<ParticlePool>("ParticlePool", "reusable copies of the tap effect")
        .Field("particlePrefab", &ParticlePool::particlePrefab, "template of the effect")
        .Field("startPoolSize", &ParticlePool::startPoolSize, "copies made at the start")
        .Rule("particlePrefab", &ParticlePool::PrefabProblem);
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
    registry.Add<LinkInText>("LinkInText", "opens the link of its label that is tapped")
        .Needs<Engine::Text>();
    registry.Add<LinkOpener>("LinkOpener", "opens addresses in the browser")
        .OperationWith<std::string>(
            "OpenLink", [](LinkOpener& l, std::string link) { l.OpenLink(link); },
            "opens that address");
    registry.Add<SaveZoneFitter>("SaveZoneFitter",
                                 "keeps its rectangle inside the screen's safe area");
}

}  // namespace SceneFile
