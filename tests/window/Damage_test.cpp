// Damage rectangles: clipped to the target, merged where they touch, few.
#include "window/Damage.h"

#include <gtest/gtest.h>

using Window::Damage;
using Window::PixelRect;

TEST(Damage, RectanglesAreClippedMergedAndFew) {
    Damage damage(100, 100);
    EXPECT_TRUE(damage.Empty());
    damage.Add({-10, -10, 20, 20});
    EXPECT_EQ(damage.Rects(), (std::vector<PixelRect>{{0, 0, 10, 10}}))
        << "not clipped to the target";
    // The first lies wholly outside 100 x 100 and the second has no width, so neither adds an
    // entry.
    damage.Add({200, 200, 5, 5});
    damage.Add({50, 50, 0, 10});
    EXPECT_EQ(damage.Rects().size(), 1u) << "empty or outside rectangles were kept";
    damage.Add({60, 60, 10, 10});
    EXPECT_EQ(damage.Rects().size(), 2u);
    // Spans 5 to 65 on both axes, overlapping 0..10 and 60..70, so all three become one box from 0
    // to 70.
    damage.Add({5, 5, 60, 60});  // touches both
    EXPECT_EQ(damage.Rects(), (std::vector<PixelRect>{{0, 0, 70, 70}}))
        << "touching rectangles stay apart";
    EXPECT_TRUE(damage.Covers({10, 10, 50, 50}));
    EXPECT_FALSE(damage.Covers({60, 60, 20, 5}));
    EXPECT_TRUE(damage.Intersects({60, 60, 20, 5}));
    EXPECT_FALSE(damage.Intersects({80, 80, 5, 5}));

    Damage many(1000, 1000);
    // The squares lie 40 pixels apart and never touch, so keeping within MaxRects means joining
    // separate ones: the result may cover more than was added, but not less.
    for (int i = 0; i < 20; ++i) many.Add({i * 50, i * 50, 10, 10});
    EXPECT_LE(many.Rects().size(), Damage::MaxRects);
    for (int i = 0; i < 20; ++i) EXPECT_TRUE(many.Covers({i * 50, i * 50, 10, 10})) << i;
    many.AddAll();
    EXPECT_EQ(many.Bounds(), (PixelRect{0, 0, 1000, 1000}));
}
