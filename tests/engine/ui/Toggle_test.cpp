// Toggle state: what a click does, and when value-changed is raised.
#include "engine/ui/Toggle.h"

#include <gtest/gtest.h>

#include "engine/Scene.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "support/SceneDriver.h"

using namespace Engine;

// Two changes are reported: the first SetIsOn(true) and the tap. The repeated values and the
// silent change add nothing to the list.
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
    // Turns the toggle off silently, so the tap that follows has to turn it on and report true
    // again.
    toggle.SetIsOnWithoutNotify(false);
    TestSupport::SceneDriver(scene).TapAt({50, 50}, 0);
    EXPECT_TRUE(toggle.IsOn());
    toggle.interactable = false;
    toggle.Click();
    // Switched back on so that the next click is stopped by the canvas group alone.
    toggle.interactable = true;
    o.AddComponent<CanvasGroup>().interactable = false;
    toggle.Click();
    EXPECT_TRUE(toggle.IsOn());
    EXPECT_EQ(raised, (std::vector<bool>{true, true}));
}
