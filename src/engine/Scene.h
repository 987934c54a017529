#pragma once
// One scene: the object tree, its templates, its time and routines, and what its components reach:
// the platform services, the main-thread executor and the delay timer.
//
// The app gives the scene its timer (and, through it, its executor), made before the platform so
// that the SDKs get them too; a scene made without one makes its own (tests that build a scene
// alone) and stops that timer first when it goes. Whoever gives a timer stops it before the
// scene goes.
//
// One frame (Frame), in this order, dispatched from here only:
//   1. input of this frame (the input queue is routed to widgets),
//   2. pending start hooks, in creation order; components created during this phase start in it
//      too; a component whose object is inactive keeps its start pending,
//   3. frame hooks, in creation order, of the components that were started before this phase
//      and whose objects are active in the hierarchy when their turn comes; components created
//      during the phase wait for the next frame,
//   4. routines due (see RoutineScheduler),
//   5. tweens (the scene's TweenRunner, always first), then the other per-frame systems in the
//      order they were added (AddFrameSystem),
//   6. the main-thread executor's queue.
// A hook, system or routine that throws goes to the handler of unobserved failures; the frame
// goes on with the next one. A component whose creation hook threw is failed and left out of
// every later phase (Component.h).
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/Component.h"
#include "engine/DelayTimer.h"
#include "engine/GameObject.h"
#include "engine/MainThreadExecutor.h"
#include "engine/RoutineScheduler.h"
#include "engine/SceneSingletons.h"
#include "engine/Time.h"
#include "engine/Vector2.h"
#include "engine/input/Input.h"
#include "engine/tween/TweenRunner.h"

namespace Platform {
struct Services;
}

namespace Engine {

class Scene {
public:
    static constexpr Vector2 DefaultCanvasSize{1080, 1920};

    // services may be nullptr for scenes whose components use none (engine tests); timer nullptr
    // for a scene that makes its own executor and timer.
    explicit Scene(Platform::Services* services, Vector2 canvasSize = DefaultCanvasSize,
                   DelayTimer* timer = nullptr);
    ~Scene();
    Scene(const Scene&) = delete;
    Scene& operator=(const Scene&) = delete;

    // The platform; an error when the scene was made without one.
    Platform::Services& Services() const;
    bool HasServices() const { return _services != nullptr; }
    GameObject& Root() { return *_root; }
    const GameObject& Root() const { return *_root; }
    Time& GetTime() { return _time; }
    const Time& GetTime() const { return _time; }
    RoutineScheduler& Routines() { return _routines; }
    MainThreadExecutor& Executor() { return _timer.Executor(); }
    DelayTimer& Timer() { return _timer; }
    // The scene's tweens, advanced first in phase 5 of every frame.
    TweenRunner& Tweens() { return _tweens; }
    Vector2 CanvasSize() const { return _canvasSize; }
    void SetCanvasSize(Vector2 size) { _canvasSize = size; }

    // A new object in the scene, as last child of parent (the root when nullptr).
    GameObject& CreateObject(const std::string& name, GameObject* parent = nullptr);
    // A new template object, held by the scene outside its tree. Its tree is copied by Instantiate.
    GameObject& CreateTemplate(const std::string& name, GameObject* parent = nullptr);
    GameObject* FindTemplate(const std::string& name) const;
    // Every template's root object, in creation order (a template may have children of its own).
    std::vector<const GameObject*> Templates() const;
    // A deep copy of a template (or of any object) as last child of parent. The copies' creation
    // hooks run at once when the scene is created; their start hooks before their next frame.
    GameObject& Instantiate(const GameObject& original, GameObject& parent);
    // Object by path from the root ("Canvas/Page/Button"); nullptr when missing.
    GameObject* Find(const std::string& path) const;

    // Runs the creation hook of every component added so far, in order. Once per scene.
    void Create();
    bool IsCreated() const { return _created; }

    // Runs one frame of the given unscaled length in seconds.
    void Frame(float unscaledDelta);
    // When the scene next needs a frame, in unscaled seconds of its time (Time::UnscaledNow), for
    // a frame loop that sleeps while nothing moves: minus infinity (the next frame) while
    // something moves or waits frame by frame (a tween at a time scale above 0, a component that
    // is Moving, a start pending on an active object, a frame system, a routine's wait on the
    // next frame or a condition that holds, actions queued on the executor), else the routines'
    // next timed wait (RoutineScheduler::NextDue), else infinity. What comes from outside (input,
    // posts, the timer's actions) is not in it: the loop wakes for those (MainThreadExecutor's
    // wake hook).
    double NextDue() const;

    // A system that runs in phase 5 of every frame (tweens, glides of widgets).
    void AddFrameSystem(std::function<void()> system);
    Input& GetInput() { return *_input; }

    // Called by GameObject when a component is attached to an object of this scene.
    void Register(Component& component);

    // The scene's single-instance objects (see SceneSingletons); they go after everything else.
    SceneSingletons& Singletons() { return _singletons; }

private:
    void CloneInto(const GameObject& original, GameObject& parent, CloneMap& map,
                   std::vector<Component*>& made);
    void CallCreate(Component& component);
    void RunStarts();
    void RunFrameHooks();

    // Made first, gone last: anything of the scene may post to them until it goes.
    std::unique_ptr<MainThreadExecutor> _ownExecutor;
    std::unique_ptr<DelayTimer> _ownTimer;
    DelayTimer& _timer;
    SceneSingletons _singletons{*this};  // made before the tree, destroyed after it
    Platform::Services* _services;
    Vector2 _canvasSize;
    Time _time;
    RoutineScheduler _routines;
    TweenRunner _tweens;
    std::unique_ptr<GameObject> _root;
    std::unique_ptr<Input> _input;
    std::vector<std::unique_ptr<GameObject>> _templates;
    std::vector<Component*> _components;  // creation order
    std::vector<Component*> _pendingStart;
    std::vector<std::function<void()>> _frameSystems;
    bool _created = false;
};

}  // namespace Engine
