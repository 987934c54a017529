#pragma once
// A scene drawn by the real renderer into a real PNG file and read back by canvas coordinates,
// with colour checks that allow for anti-aliasing and blending (never pixel for pixel).
#include <cmath>
#include <memory>
#include <string>

#include "scene/SceneLoader.h"
#include "support/PngFiles.h"
#include "support/TempDir.h"
#include "system/AllTypes.h"
#include "window/SceneRenderer.h"

namespace RenderTest {

inline unsigned Rgb(unsigned rgba) { return rgba >> 8; }

inline bool Near(unsigned rgba, unsigned rgb, int tolerance = 24) {
    for (int shift : {16, 8, 0}) {
        const int a = static_cast<int>((Rgb(rgba) >> shift) & 0xff),
                  b = static_cast<int>((rgb >> shift) & 0xff);
        if (std::abs(a - b) > tolerance) return false;
    }
    return true;
}

// The scene drawn at half the canvas size.
class Shot {
public:
    explicit Shot(const Engine::Scene& scene, const Window::Overlays& overlays = {}) {
        _height = scene.CanvasSize().y;
        Window::SceneRenderer renderer;
        renderer.DrawToPng(scene, File(), static_cast<int>(scene.CanvasSize().x * _scale),
                           static_cast<int>(scene.CanvasSize().y * _scale), overlays);
        _image = std::make_unique<TestSupport::PngImage>(File());
    }
    std::string File() const { return (_dir.Path() / "shot.png").string(); }
    unsigned At(float x, float y) const {
        return _image->Pixel(static_cast<int>(x * _scale),
                             static_cast<int>((_height - y) * _scale));
    }
    // How many sampled points of a canvas rectangle differ clearly from `background`.
    int CountUnlike(const Engine::Rect& r, unsigned background) const {
        int count = 0;
        for (float y = r.y; y < r.y + r.height; y += 4) {
            for (float x = r.x; x < r.x + r.width; x += 4)
                count += Near(At(x, y), background, 40) ? 0 : 1;
        }
        return count;
    }
    // How many sampled points of a canvas rectangle differ clearly between two shots.
    int CountDifferent(const Shot& other, const Engine::Rect& r) const {
        int count = 0;
        for (float y = r.y; y < r.y + r.height; y += 4) {
            for (float x = r.x; x < r.x + r.width; x += 4)
                count += Near(At(x, y), Rgb(other.At(x, y)), 40) ? 0 : 1;
        }
        return count;
    }

private:
    TestSupport::TempDir _dir;
    std::unique_ptr<TestSupport::PngImage> _image;
    double _scale = 0.5;
    float _height = 0;
};

inline std::unique_ptr<Engine::Scene> LoadText(const TestSupport::TempDir& dir,
                                               const std::string& text) {
    return SceneFile::SceneLoader(SceneFile::BuiltInTypes())
        .LoadText(text, "test.json", dir.Str(), nullptr);
}

}  // namespace RenderTest
