/*
 * Checks that an object's anchors span the screen's safe area minus a banner at the bottom, as
 * fractions of the screen size. The fitting happens while the scene is created, so no frame is
 * run.
 */
#include "utils/SaveZoneFitter.h"

#include <gtest/gtest.h>

#include "engine/Scene.h"
#include "support/TestPlatform.h"
#include "support/TestWorld.h"

using Engine::Vector2;

TEST(SaveZoneFitter, AnchorsToTheSafeAreaAboveTheBannersHeightInDp) {
    struct Case {
        const char* name;
        Platform::PhoneProfileScreen::Profile profile;
        Vector2 min, max;
    };
    // In the last case 400 dots per inch make 50 dp equal to 50 * 400 / 160 = 125 pixels. With the
    // bottom inset of 40 the area begins at 165 of 2000 and, below the top inset of 50, ends at
    // 1950. The side insets of 20 and 30 give 0.02 and 0.97 of 1000.
    const Case cases[] = {
        // The banner is 50 dp tall: 150 pixels on a 1080 pixel wide phone of 360 dp.
        {"1080 x 2340 with a notch",
         {1080, 2340, 90, 0, 0, 0},
         {0, 150.0f / 2340},
         {1, 2250.0f / 2340}},
        {"whole screen safe", {1080, 1920, 0, 0, 0, 0}, {0, 150.0f / 1920}, {1, 1}},
        {"720 pixels at density 2", {720, 1280, 0, 0, 0, 0}, {0, 100.0f / 1280}, {1, 1}},
        {"side insets and a bottom bar",
         {1000, 2000, 50, 40, 20, 30, 400},
         {0.02f, 165.0f / 2000},
         {0.97f, 1950.0f / 2000}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TestSupport::TestWorld world;
        world.platform.screen.SetProfile(c.profile);
        const auto ownScene = world.NewScene();
        Engine::Scene& scene = *ownScene;
        auto& o = scene.CreateObject("safe");
        o.Transform().sizeDelta = {0, 0};
        o.Transform().anchoredPosition = {0, 0};
        o.AddComponent<Utils::SaveZoneFitter>();
        scene.Create();
        EXPECT_FLOAT_EQ(o.Transform().anchorMin.x, c.min.x);
        EXPECT_FLOAT_EQ(o.Transform().anchorMin.y, c.min.y);
        EXPECT_FLOAT_EQ(o.Transform().anchorMax.x, c.max.x);
        EXPECT_FLOAT_EQ(o.Transform().anchorMax.y, c.max.y);
        EXPECT_EQ(o.Transform().sizeDelta, (Vector2{0, 0}));
    }
}
