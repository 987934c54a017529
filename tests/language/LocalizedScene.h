#pragma once
// A scene on the fake platform (the current language in its in-memory store), and helpers that make
// localized labels and images the way a scene author sets them up.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/Scene.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "language/ImageLocalization.h"
#include "language/NowLanguage.h"
#include "language/TextAutoSize.h"
#include "language/TextLocalization.h"
#include "support/FailureRecorder.h"
#include "support/SceneDriver.h"
#include "support/TestWorld.h"

namespace LanguageTests {

using Language::LanguageId;
using Language::LocalizedSprite;
using Language::LocalizedString;
using Texts = std::vector<LocalizedString>;

inline Engine::SpritePtr NamedSprite(const std::string& name) {
    return TestSupport::MakeSprite(name, 64, 64);
}

class LocalizedScene : public ::testing::Test {
protected:
    // A label 400 wide anchored at the top left of the canvas, as tall as `height` until fitted.
    Language::TextLocalization& Label(const std::string& name, Texts texts, bool rebound = true,
                                      Engine::GameObject* parent = nullptr) {
        auto& o = scene.CreateObject(name, parent);
        auto& t = o.Transform();
        t.anchorMin = t.anchorMax = {0, 1};
        t.pivot = {0, 1};
        t.sizeDelta = {400, 10};
        o.AddComponent<Engine::Text>().fontSize = 20;
        o.AddComponent<Language::TextAutoSize>().isReboundText = rebound;
        auto& l = o.AddComponent<Language::TextLocalization>();
        l.OnAwakeLocalizedTexts = std::move(texts);
        return l;
    }
    static Engine::Text& TextOf(Language::TextLocalization& l) {
        return *l.GetComponent<Engine::Text>();
    }

    Engine::Image& LocalizedImage(const std::string& name, std::vector<LocalizedSprite> images) {
        auto& o = scene.CreateObject(name);
        auto& image = o.AddComponent<Engine::Image>();
        o.AddComponent<Language::ImageLocalization>().localizedImages = std::move(images);
        return image;
    }

    Language::NowLanguage& Now() { return Language::NowLanguage::Instance(); }
    void Frame() { TestSupport::SceneDriver(scene).Frames(1); }

    TestSupport::TestWorld world;
    Platform::InMemorySettingsStore& store = world.platform.settings;
    Platform::FakeDevice& device = world.platform.device;
    TestSupport::FailureRecorder unobserved;
    std::vector<std::string>& failures = unobserved.failures;
    std::unique_ptr<Engine::Scene> ownScene = world.NewScene({1080, 1920});
    Engine::Scene& scene = *ownScene;
};

}  // namespace LanguageTests
