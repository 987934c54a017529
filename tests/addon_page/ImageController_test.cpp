#include "addon_page/ImageController.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "engine/Scene.h"
#include "engine/ui/Image.h"
#include "support/SceneDriver.h"
#include "support/TestWorld.h"

using AddonPageFillIn::ImageController;
using Engine::Vector2;

namespace {

Engine::SpritePtr Picture(int w, int h) { return TestSupport::MakeSprite("shot", w, h); }

class ImageControllerTest : public ::testing::Test {
protected:
    void SetUp() override {
        auto& t = object.Transform();
        t.anchorMin = {0.2f, 0.5f};
        t.anchorMax = {0.2f, 0.5f};
        t.anchoredPosition = {12, 34};
        image = &object.AddComponent<Engine::Image>();
        controller = &object.AddComponent<ImageController>();
        controller->OnImageSizeChanged.Add([this](Vector2 s) { notified.push_back(s); });
        scene.Create();
    }

    TestSupport::TestWorld world;
    std::unique_ptr<Engine::Scene> ownScene = world.NewScene({1000, 1000});
    Engine::Scene& scene = *ownScene;
    Engine::GameObject& object = scene.CreateObject("shot");
    Engine::Image* image = nullptr;
    ImageController* controller = nullptr;
    std::vector<Vector2> notified;
};

struct FitCase {
    int w, h;
    float width, height;
};

}  // namespace

TEST_F(ImageControllerTest, FitsPicturesIntoTheDefaultBox) {
    // A picture wider in shape than the box takes the full width: 2000 x 500 gives 640 and 640 *
    // 500 / 2000 = 160. Otherwise it takes the full height: 1000 x 2000 gives 360 and 360 * 1000 /
    // 2000 = 180. A height of 0 counts as wider unless the width is 0 too, and no case may divide
    // 0 by 0.
    const FitCase cases[] = {
        {1920, 1080, 640, 360},  // equal to the box ratio: the full-height branch
        {2000, 500, 640, 160},  {1000, 2000, 180, 360}, {1080, 1920, 202.5f, 360},
        {0, 500, 0, 360},  // no width
        {500, 0, 640, 0},  // no height
        {0, 0, 0, 360},    // nothing at all: never a size that is not a number
    };
    for (const FitCase& c : cases) {
        SCOPED_TRACE(std::to_string(c.w) + " x " + std::to_string(c.h));
        notified.clear();
        controller->SetSprite(Picture(c.w, c.h));
        EXPECT_EQ(image->sprite->width, c.w);
        const Vector2 size = object.Transform().Size();
        EXPECT_FLOAT_EQ(size.x, c.width);
        EXPECT_FLOAT_EQ(size.y, c.height);
        ASSERT_EQ(notified.size(), 1u);
        EXPECT_FLOAT_EQ(notified[0].x, c.width);
        EXPECT_FLOAT_EQ(notified[0].y, c.height);
    }
    // Anchors and position are the scene's; only the size changes.
    EXPECT_EQ(object.Transform().anchorMin, (Vector2{0.2f, 0.5f}));
    EXPECT_EQ(object.Transform().anchoredPosition, (Vector2{12, 34}));
}

TEST_F(ImageControllerTest, UsesItsOwnBoxAndAnchorsThatStretch) {
    controller->neededWidth = 100;
    controller->neededHeight = 100;
    auto& t = object.Transform();
    t.anchorMin = {0, 0};
    t.anchorMax = {0.5f, 1};  // the parent gives 500 x 1000 before the size delta
    // The anchors already span 500 x 1000, so to reach 100 x 50 the size delta has to be -400 x
    // -950; setting it to the plain size would give 600 x 1050.
    controller->SetSprite(Picture(400, 200));
    EXPECT_FLOAT_EQ(t.Size().x, 100);
    EXPECT_FLOAT_EQ(t.Size().y, 50);
    EXPECT_EQ(t.anchorMax, (Vector2{0.5f, 1}));
}

TEST_F(ImageControllerTest, TextureBecomesAWholeCentredImage) {
    auto texture = std::make_shared<Engine::Texture>(Engine::Texture{"icon", 300, 600});
    controller->SetTexture(texture);
    ASSERT_TRUE(image->sprite);
    EXPECT_EQ(image->sprite->texture, texture);
    EXPECT_EQ(image->sprite->PixelRect(), (Engine::Rect{0, 0, 300, 600}));
    EXPECT_EQ(image->sprite->pivot, (Vector2{0.5f, 0.5f}));
    EXPECT_FLOAT_EQ(object.Transform().Size().x, 180);
    EXPECT_FLOAT_EQ(object.Transform().Size().y, 360);
}

TEST_F(ImageControllerTest, NotifiesAgainWhenTheSizeStaysTheSame) {
    controller->SetSprite(Picture(1920, 1080));
    // A refit to an unchanged size still notifies, so a listener can't take a call to mean that
    // the size differs.
    controller->SetAutoSize();
    ASSERT_EQ(notified.size(), 2u);
    EXPECT_EQ(notified[0], notified[1]);
}

TEST_F(ImageControllerTest, FittingWithoutAPictureIsAnErrorAndResizesNothing) {
    const Vector2 before = object.Transform().Size();
    // The throw comes before the resize and before the notification.
    EXPECT_THROW(controller->SetAutoSize(), std::logic_error);
    EXPECT_EQ(object.Transform().Size(), before);
    EXPECT_TRUE(notified.empty());
}

TEST_F(ImageControllerTest, CopyFitsItsOwnRectangle) {
    controller->SetSprite(Picture(1920, 1080));
    auto& copy = scene.Instantiate(object, scene.Root());
    auto* copied = copy.GetComponent<ImageController>();
    ASSERT_NE(copied, nullptr);
    // The copy must use its own Image and rectangle; a pointer still aimed at the original would
    // resize that one from 640 to 180.
    copied->SetSprite(Picture(1000, 2000));
    EXPECT_FLOAT_EQ(copy.Transform().Size().x, 180);
    EXPECT_FLOAT_EQ(object.Transform().Size().x, 640);
    EXPECT_EQ(copy.GetComponent<Engine::Image>()->sprite->width, 1000);
    EXPECT_EQ(image->sprite->width, 1920);
}
