// Notices on screen: toasts for their time, oldest first; pinned texts above them until pinned
// anew (the live preview's problems of a broken edit).
#include "window/Toasts.h"

#include <gtest/gtest.h>

using Window::Toasts;

TEST(Toasts, ToastsLastTheirTimeAndPinnedTextsStayAboveThemUntilPinnedAnew) {
    Toasts toasts;
    toasts.Show("first", 0);
    toasts.Show("second", 1);
    toasts.Pin({"2 problems", "scene.json:3:4: ..."});
    EXPECT_EQ(toasts.Visible(1),
              (std::vector<std::string>{"2 problems", "scene.json:3:4: ...", "first", "second"}));
    EXPECT_EQ(toasts.Visible(Toasts::ToastSeconds + 0.5),
              (std::vector<std::string>{"2 problems", "scene.json:3:4: ...", "second"}));
    EXPECT_EQ(toasts.Visible(100), (std::vector<std::string>{"2 problems", "scene.json:3:4: ..."}));
    toasts.Pin({});
    EXPECT_TRUE(toasts.Visible(100).empty());
}
