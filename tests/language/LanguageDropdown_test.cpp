#include "language/LanguageDropdown.h"

#include <memory>

#include "engine/ui/Dropdown.h"
#include "language/LocalizedScene.h"
#include "platform/posix/SqliteSettingsStore.h"
#include "support/SceneDriver.h"
#include "support/TempDir.h"
#include "support/TestWorld.h"

using namespace LanguageTests;

namespace {

std::vector<std::string> OptionTexts(const Engine::Dropdown& d) {
    std::vector<std::string> out;
    for (const auto& o : d.options) out.push_back(o.text);
    return out;
}

// One run of the app's language page: a dropdown, two localized labels and a localized flag, on a
// settings store in the given directory.
struct LanguagePage {
    explicit LanguagePage(const std::string& dataDirectory) : store(dataDirectory) {
        auto& picker = scene.CreateObject("picker");
        dropdown = &picker.AddComponent<Engine::Dropdown>();
        picker.AddComponent<Language::LanguageDropdown>();
        for (int i = 0; i < 2; ++i) {
            auto& o = scene.CreateObject("label" + std::to_string(i));
            o.Transform().sizeDelta = {400, 10};
            labels.push_back(&o.AddComponent<Engine::Text>());
            o.AddComponent<Language::TextAutoSize>().isReboundText = true;
            o.AddComponent<Language::TextLocalization>().OnAwakeLocalizedTexts = {
                {LanguageId::English, "title " + std::to_string(i)},
                {LanguageId::Portuguese, "título " + std::to_string(i)},
                {LanguageId::Indonesian, "judul " + std::to_string(i)}};
        }
        auto& f = scene.CreateObject("flag");
        flag = &f.AddComponent<Engine::Image>();
        f.AddComponent<Language::ImageLocalization>().localizedImages = {
            {LanguageId::English, NamedSprite("en")},
            {LanguageId::Portuguese, NamedSprite("pt")},
            {LanguageId::Indonesian, NamedSprite("id")}};
        scene.Frame(TestSupport::kFrame);
    }
    std::vector<std::string> Shown() const {
        return {labels[0]->text, labels[1]->text, flag->sprite->name};
    }

    Platform::SqliteSettingsStore store;
    TestSupport::TestWorld world{{.replaced = {.settings = &store}}};
    std::unique_ptr<Engine::Scene> ownScene = world.NewScene();
    Engine::Scene& scene = *ownScene;
    Engine::Dropdown* dropdown = nullptr;
    std::vector<Engine::Text*> labels;
    Engine::Image* flag = nullptr;
};

}  // namespace

TEST_F(LocalizedScene, DropdownOffersOnlyTheThreeLanguagesNamedInThemselves) {
    Now().SetLanguage(LanguageId::Indonesian);
    auto& picker = scene.CreateObject("picker");
    auto& dropdown = picker.AddComponent<Engine::Dropdown>();
    dropdown.options.push_back({"Choose", nullptr});
    auto& component = picker.AddComponent<Language::LanguageDropdown>();
    scene.Create();
    // An option the scene left in the dropdown is replaced: it would shift every option off its
    // language.
    EXPECT_EQ(OptionTexts(dropdown),
              (std::vector<std::string>{"English", "Português", "Bahasa Indonesia"}));
    // Names exist for eight languages, but only three become options, so the size of this table
    // says nothing about the valid positions.
    EXPECT_EQ(component.DropdownItemsLocalization().size(), 8u);
    EXPECT_EQ(component.DropdownItemsLocalization().at(LanguageId::Russian), "Русский");
    Frame();
    // Option i is language i of the offered list, and shows its name.
    EXPECT_EQ(dropdown.Value(), 2);
    EXPECT_EQ(dropdown.options[static_cast<std::size_t>(dropdown.Value())].text,
              "Bahasa Indonesia");
    dropdown.Select(1);
    EXPECT_EQ(Now().Language(), LanguageId::Portuguese);
}

TEST_F(LocalizedScene, PickingAnOptionSetsTheLanguageAndChangesFollowTheSelection) {
    auto& picker = scene.CreateObject("picker");
    auto& dropdown = picker.AddComponent<Engine::Dropdown>();
    picker.AddComponent<Language::LanguageDropdown>();
    std::vector<int> raised;
    dropdown.OnValueChanged.Add([&](int i) { raised.push_back(i); });
    Frame();
    EXPECT_EQ(dropdown.Value(), 0);
    EXPECT_TRUE(raised.empty());  // showing the current language at start picks nothing

    dropdown.Select(2);
    EXPECT_EQ(Now().Language(), LanguageId::Indonesian);
    EXPECT_EQ(store.GetInt("Language"), 20);
    Now().SetLanguage(LanguageId::Portuguese);
    EXPECT_EQ(dropdown.Value(), 1);
    EXPECT_EQ(raised, (std::vector<int>{2, 1}));

    // An index past the options fails in its handler, which the raise reports and outlives.
    dropdown.OnValueChanged.Raise(3);
    ASSERT_EQ(failures.size(), 1u);
    EXPECT_NE(failures[0].find("out_of_range"), std::string::npos) << failures[0];
    EXPECT_EQ(Now().Language(), LanguageId::Portuguese);
}

TEST(LanguageDropdownStore, PickRoundTripsThroughTheSqliteStoreWithEveryTextAndImageFollowing) {
    TestSupport::TempDir dir;
    {
        // The braces end the first run: its scene and store are gone before the next page opens
        // the same directory, as after a restart of the app.
        LanguagePage page(dir.Str());
        EXPECT_EQ(page.Shown(), (std::vector<std::string>{"title 0", "title 1", "en"}));
        EXPECT_EQ(page.dropdown->Value(), 0);
        page.dropdown->Select(1);
        EXPECT_EQ(page.Shown(), (std::vector<std::string>{"título 0", "título 1", "pt"}));
        EXPECT_EQ(page.store.GetInt("Language"), 28);
    }
    {
        LanguagePage restarted(dir.Str());
        // The stored 28 has to be turned back into position 1.
        EXPECT_EQ(restarted.dropdown->Value(), 1);
        EXPECT_EQ(restarted.Shown(), (std::vector<std::string>{"título 0", "título 1", "pt"}));
        restarted.dropdown->Select(2);
        EXPECT_EQ(restarted.Shown(), (std::vector<std::string>{"judul 0", "judul 1", "id"}));
    }
    LanguagePage again(dir.Str());
    EXPECT_EQ(again.dropdown->Value(), 2);
    EXPECT_EQ(again.Shown(), (std::vector<std::string>{"judul 0", "judul 1", "id"}));
}
