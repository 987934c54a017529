// A column (layout group): children centred across, the column as wide as its view when asked.
#include "engine/ui/LayoutGroup.h"

#include <gtest/gtest.h>

#include "engine/Scene.h"

using namespace Engine;

namespace {

// The pivot is the child's middle, but the test compares left edges through WorldRect, so the
// pivot does not enter the expected numbers.
GameObject& Child(Scene& scene, GameObject& parent, const char* name, Vector2 size) {
    auto& o = scene.CreateObject(name, &parent);
    o.Transform().pivot = {0.5f, 0.5f};
    o.Transform().sizeDelta = size;
    return o;
}

}  // namespace

TEST(LayoutGroup, CentresChildrenAcrossAndKeepsItsWidthWhenAsked) {
    struct Case {
        const char* what;
        LayoutGroup::Alignment alignment;
        bool fitAcross;
        float firstLeft, secondLeft, width;
    };
    // Offsets count from the column's left edge. Fitted, the width is the widest child plus the
    // side paddings: 20 + 600 + 20 = 640, and centring puts a at 320 - 100 = 220 and b at 320 -
    // 300 = 20. Unfitted, the lefts are (1000 - 200) / 2 = 400 and (1000 - 600) / 2 = 200.
    const Case cases[] = {
        {"start, fitted across: as before", LayoutGroup::Alignment::Start, true, 20, 20, 640},
        {"centred in its own width", LayoutGroup::Alignment::Center, false, 400, 200, 1000},
        {"centred, fitted across: around the widest", LayoutGroup::Alignment::Center, true, 220, 20,
         640},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Scene scene(nullptr, {1000, 1000});
        auto& column = scene.CreateObject("column");
        // The anchors span the 1000 wide scene and sizeDelta.x is 0, so the column starts 1000
        // wide; its starting height of 100 gives way to the 195 checked below.
        column.Transform().anchorMin = {0, 1};
        column.Transform().anchorMax = {1, 1};
        column.Transform().pivot = {0.5f, 1};
        column.Transform().sizeDelta = {0, 100};
        auto& group = column.AddComponent<LayoutGroup>();
        group.direction = LayoutGroup::Direction::Vertical;
        group.padding = {20, 20, 10, 30};
        group.spacing = 5;
        group.childAlignment = c.alignment;
        group.fitAcross = c.fitAcross;
        auto& a = Child(scene, column, "a", {200, 100});
        auto& b = Child(scene, column, "b", {600, 50});
        scene.Frame(0);
        const Rect own = column.Transform().WorldRect();
        EXPECT_FLOAT_EQ(a.Transform().WorldRect().x - own.x, c.firstLeft);
        EXPECT_FLOAT_EQ(b.Transform().WorldRect().x - own.x, c.secondLeft);
        EXPECT_FLOAT_EQ(own.width, c.width);
        EXPECT_FLOAT_EQ(own.height, 10 + 100 + 5 + 50 + 30);
        // y grows upwards, so y + height is a top edge; 100 is the height of a.
        EXPECT_FLOAT_EQ(own.y + own.height - (a.Transform().WorldRect().y + 100), 10)
            << "the first child under the top padding";
    }
}
