/*
 * Steps a scene by hand and plays the user's part. Input goes to the scene's input object first
 * and a single Scene::Frame follows, so a gesture is complete before that frame runs. Scene time
 * comes from the dt passed in; only FramesWithin also watches the real clock. Objects are looked
 * up by path through At, which throws on a miss.
 */
#include "support/SceneDriver.h"

#include <cmath>
#include <stdexcept>
#include <thread>

#include "engine/ui/Image.h"

namespace TestSupport {

void Place(Engine::GameObject& object, Engine::Rect r) {
    auto& t = object.Transform();
    // With both anchors on one point, sizeDelta is the size itself and not an addition to the
    // parent's.
    t.anchorMin = t.anchorMax = {0, 0};
    t.pivot = {0, 0};
    t.anchoredPosition = {r.x, r.y};
    t.sizeDelta = {r.width, r.height};
}

Engine::GameObject& PlaceBox(Engine::Scene& scene, const std::string& name, Engine::Rect r,
                             Engine::GameObject* parent) {
    auto& o = scene.CreateObject(name, parent);
    Place(o, r);
    o.AddComponent<Engine::Image>();
    return o;
}

Engine::SpritePtr MakeSprite(const std::string& name, int width, int height) {
    auto s = std::make_shared<Engine::Sprite>();
    s->name = name;
    s->width = width;
    s->height = height;
    return s;
}

void SceneDriver::Frames(int count, float dt) const {
    for (int i = 0; i < count; ++i) _scene->Frame(dt);
}

void SceneDriver::Advance(float seconds, float dt) const {
    // Rounds because the float division can land just under a whole number, where truncation would
    // lose a frame. 0.02 s at 1/60 is 1.2, so one frame.
    Frames(static_cast<int>(std::lround(seconds / dt)), dt);
}

bool SceneDriver::FramesUntil(const std::function<bool()>& condition, int maxFrames,
                              float dt) const {
    // A condition that already holds runs no frame. It is asked again after the loop so that the
    // last frame's effect counts, which means it must bear repeated calls.
    for (int i = 0; i < maxFrames && !condition(); ++i) _scene->Frame(dt);
    return condition();
}

bool SceneDriver::FramesWithin(const std::function<bool()>& condition,
                               std::chrono::milliseconds deadline, std::chrono::milliseconds pause,
                               float dt) const {
    const auto end = std::chrono::steady_clock::now() + deadline;
    while (!condition()) {
        // Reached only when the condition has just failed, so success during the last pause still
        // counts. A slow frame can overrun the deadline, as it is checked between frames.
        if (std::chrono::steady_clock::now() > end) return false;
        _scene->Frame(dt);
        if (pause.count() > 0) {
            std::this_thread::sleep_for(pause);
        } else {
            std::this_thread::yield();
        }
    }
    return true;
}

void SceneDriver::TapAt(Engine::Vector2 at, float dt) const {
    auto& input = _scene->GetInput();
    input.PointerDown(at);
    input.PointerUp(at);
    _scene->Frame(dt);
}

void SceneDriver::Tap(const std::string& path, float dt) const {
    TapAt(At(path).Transform().WorldRect().Center(), dt);
}

void SceneDriver::Drag(Engine::Vector2 from, const std::vector<Engine::Vector2>& steps,
                       float dt) const {
    auto& input = _scene->GetInput();
    Engine::Vector2 at = from;
    input.PointerDown(at);
    // Steps are offsets from the previous point: from (10, 10), two steps of (5, 0) move to (15,
    // 10) and (20, 10), and the release is at (20, 10).
    for (const Engine::Vector2& step : steps) {
        at.x += step.x;
        at.y += step.y;
        input.PointerMove(at);
    }
    input.PointerUp(at);
    _scene->Frame(dt);
}

void SceneDriver::Drag(Engine::Vector2 from, Engine::Vector2 by, int steps, float dt) const {
    // `steps` must be at least 1, since it is a divisor and then a vector size. (30, 0) in 3 steps
    // makes three moves of (10, 0).
    const Engine::Vector2 step{by.x / static_cast<float>(steps), by.y / static_cast<float>(steps)};
    Drag(from, std::vector<Engine::Vector2>(static_cast<std::size_t>(steps), step), dt);
}

void SceneDriver::Back(float dt) const {
    _scene->GetInput().PressBack();
    _scene->Frame(dt);
}

Engine::GameObject& SceneDriver::At(const std::string& path) const {
    Engine::GameObject* o = _scene->Find(path);
    if (!o) throw std::logic_error("no object " + path);
    return *o;
}

}  // namespace TestSupport
