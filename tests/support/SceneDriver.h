#pragma once
// Drives a scene as the app's main loop and a user do: frames of a given length, taps and drags at
// canvas points or on objects found by path, the back key. The scene is built by the test (in
// code, or loaded by TestWorld); the driver only holds on to it.
//
//   Engine::Scene scene{nullptr, {1000, 1000}};
//   TestSupport::SceneDriver drive{scene};
//   drive.Tap("Canvas/Page/InstallButton");
//   drive.Advance(0.5f);
#include <chrono>
#include <functional>
#include <string>
#include <typeinfo>
#include <vector>

#include "engine/GameObject.h"
#include "engine/Scene.h"
#include "engine/Vector2.h"
#include "engine/ui/Sprite.h"

namespace TestSupport {

// The length of one frame of the app's main loop.
inline constexpr float kFrame = 1.0f / 60;

// Places the object's rectangle on the canvas: bottom left corner at (r.x, r.y), the size of `r`
// (anchored and pivoted at the bottom left of its parent).
void Place(Engine::GameObject& object, Engine::Rect r);
// An object on the canvas with its bottom left corner at (r.x, r.y) and the size of `r`, under
// `parent` (the scene's root when none), with an Image so that it takes presses.
Engine::GameObject& PlaceBox(Engine::Scene& scene, const std::string& name, Engine::Rect r,
                             Engine::GameObject* parent = nullptr);

// A picture of the given name and size in pixels, as a scene's asset would give it.
Engine::SpritePtr MakeSprite(const std::string& name, int width = 0, int height = 0);

class SceneDriver {
public:
    explicit SceneDriver(Engine::Scene& scene) : _scene(&scene) {}

    Engine::Scene& Scene() const { return *_scene; }

    // `count` frames of `dt` seconds each (the first frame of a new scene creates and starts it).
    void Frames(int count, float dt = kFrame) const;
    // Frames of `dt` until `seconds` have passed, rounded to whole frames.
    void Advance(float seconds, float dt = kFrame) const;
    // Frames of `dt` until the condition holds, at most `maxFrames` of them; whether it holds.
    bool FramesUntil(const std::function<bool()>& condition, int maxFrames,
                     float dt = kFrame) const;
    // Frames until the condition holds or the wall-clock `deadline` passes, for conditions that
    // another thread makes true, with a `pause` between frames (none: a yield); whether it holds.
    bool FramesWithin(const std::function<bool()>& condition, std::chrono::milliseconds deadline,
                      std::chrono::milliseconds pause = {}, float dt = kFrame) const;

    // A press and a release at a canvas point, then one frame of `dt`.
    void TapAt(Engine::Vector2 at, float dt = kFrame) const;
    // The same at the centre of the object at `path`.
    void Tap(const std::string& path, float dt = kFrame) const;
    // A press at `from`, one pointer move by each step in turn, the release where the last step
    // ended, then one frame of `dt`.
    void Drag(Engine::Vector2 from, const std::vector<Engine::Vector2>& steps, float dt = 0) const;
    // The same with `by` cut into `steps` equal moves.
    void Drag(Engine::Vector2 from, Engine::Vector2 by, int steps, float dt = 0) const;
    // The back key, then one frame of `dt`.
    void Back(float dt = kFrame) const;

    // The object at `path` (as Scene::Find reads it); throws when there is none.
    Engine::GameObject& At(const std::string& path) const;
    template <class T>
    T& Get(const std::string& path) const {
        return At(path).RequireComponent<T>(typeid(T).name());
    }

private:
    Engine::Scene* _scene;
};

}  // namespace TestSupport
