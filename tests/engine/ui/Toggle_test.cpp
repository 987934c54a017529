// Toggle and dropdown state: what a click or a pick does, and when value-changed is raised.
#include <gtest/gtest.h>

#include "engine/Scene.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Dropdown.h"
#include "engine/ui/Image.h"
#include "engine/ui/Toggle.h"

using namespace Engine;

TEST(Toggle, RaisesOnlyOnChangeAndClicksFlipWhileInteractable) {
    Scene scene{nullptr, {100, 100}};
    auto& o = scene.CreateObject("toggle");
    o.AddComponent<Image>();
    auto& toggle = o.AddComponent<Toggle>();
    std::vector<bool> raised;
    toggle.OnValueChanged.Add([&](bool v) { raised.push_back(v); });
    scene.Frame(0);

    toggle.SetIsOn(false);  // already off
    toggle.SetIsOn(true);
    toggle.SetIsOn(true);
    toggle.SetIsOnWithoutNotify(false);
    scene.GetInput().PointerDown({50, 50});
    scene.GetInput().PointerUp({50, 50});
    scene.Frame(0);
    EXPECT_TRUE(toggle.IsOn());
    toggle.interactable = false;
    toggle.Click();
    toggle.interactable = true;
    o.AddComponent<CanvasGroup>().interactable = false;
    toggle.Click();
    EXPECT_TRUE(toggle.IsOn());
    EXPECT_EQ(raised, (std::vector<bool>{true, true}));
}

TEST(Dropdown, ClampsTheSelectionAndRaisesOnlyOnChange) {
    Scene scene{nullptr};
    auto& dropdown = scene.CreateObject("dropdown").AddComponent<Dropdown>();
    std::vector<int> raised;
    dropdown.OnValueChanged.Add([&](int v) { raised.push_back(v); });
    dropdown.SetValue(3);  // no options: stays 0
    dropdown.options = {{"a", nullptr}, {"b", nullptr}, {"c", nullptr}};
    dropdown.SetValue(2);
    dropdown.SetValue(2);
    dropdown.SetValue(7);  // clamped to 2: no change
    dropdown.SetValue(-4);
    dropdown.SetValueWithoutNotify(1);
    dropdown.interactable = false;
    dropdown.Select(2);
    EXPECT_EQ(dropdown.Value(), 1);
    dropdown.interactable = true;
    dropdown.Select(2);
    EXPECT_EQ(raised, (std::vector<int>{2, 0, 2}));
}
