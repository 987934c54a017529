/*
 * Owns an object tree, the templates outside it and the per-frame machinery, and drives them in a
 * fixed order. Components enter through Register, get their creation hook once the scene is
 * created, their start hook in the first frame that finds them active, and frame hooks after that.
 * Frame runs input, starts, frame hooks, routines, tweens, frame systems and the executor's queue
 * in turn. Exceptions from component hooks go to UnobservedFailures, so one failing component does
 * not stop the others.
 */
#include "engine/Scene.h"

#include <limits>

#include "engine/CloneMap.h"
#include "engine/UnobservedFailures.h"

namespace Engine {

namespace {
DelayTimer& OwnOrGiven(DelayTimer* given, std::unique_ptr<MainThreadExecutor>& executor,
                       std::unique_ptr<DelayTimer>& timer) {
    if (given) return *given;
    executor = std::make_unique<MainThreadExecutor>();
    timer = std::make_unique<DelayTimer>(*executor);
    return *timer;
}
}  // namespace

// OwnOrGiven fills _ownExecutor and _ownTimer while _timer is being initialised, so those two
// members must be declared before _timer; otherwise their own initialisation would come later and
// clear them.
Scene::Scene(Platform::Services* services, Vector2 canvasSize, DelayTimer* timer)
    : _timer(OwnOrGiven(timer, _ownExecutor, _ownTimer)),
      _services(services),
      _canvasSize(canvasSize),
      _routines(_time),
      _tweens(_time),
      _root(std::make_unique<GameObject>("Root", this, true)),
      _input(std::make_unique<Input>(*this)) {
    _root->Transform().Stretch();
}

Platform::Services& Scene::Services() const {
    if (!_services) throw std::logic_error("this scene was made without platform services");
    return *_services;
}

Scene::~Scene() {
    // Nothing the scene's own timer holds reaches the tree once it starts to go.
    if (_ownTimer) _ownTimer->Stop();
    // Routine frames go first: they may hold references into the tree.
    _routines.Clear();
}

GameObject& Scene::CreateObject(const std::string& name, GameObject* parent) {
    GameObject& target = parent ? *parent : *_root;
    // The new object takes its in-scene flag from its parent, so an object built under a template
    // stays out of the scene too.
    return target.AdoptChild(std::make_unique<GameObject>(name, this, target.InScene()));
}

GameObject& Scene::CreateTemplate(const std::string& name, GameObject* parent) {
    if (parent) return parent->AdoptChild(std::make_unique<GameObject>(name, this, false));
    _templates.push_back(std::make_unique<GameObject>(name, this, false));
    return *_templates.back();
}

GameObject* Scene::FindTemplate(const std::string& name) const {
    for (const auto& t : _templates) {
        if (t->Name() == name) return t.get();
    }
    return nullptr;
}

std::vector<const GameObject*> Scene::Templates() const {
    std::vector<const GameObject*> out;
    out.reserve(_templates.size());
    for (const auto& t : _templates) out.push_back(t.get());
    return out;
}

GameObject* Scene::Find(const std::string& path) const { return _root->Find(path); }

void Scene::Register(Component& component) {
    _components.push_back(&component);
    _pendingStart.push_back(&component);
    if (_created) CallCreate(component);
}

void Scene::CallCreate(Component& component) {
    if (component._created) return;
    // Set before the call, so that a hook that leads back here does not run twice.
    component._created = true;
    try {
        component.OnCreate();
    } catch (...) {
        component._failed = true;
        UnobservedFailures::Raise(std::current_exception(),
                                  "creation hook of '" + component.Object().Path() + "'");
    }
}

void Scene::Create() {
    if (_created) throw std::logic_error("scene created twice");
    // Set before the loop so that Register runs the hook of a component added meanwhile; the loop
    // reaches that component later and CallCreate returns at once.
    _created = true;
    // Creation hooks may add components; those are created by Register as they come.
    for (std::size_t i = 0; i < _components.size(); ++i) CallCreate(*_components[i]);
}

GameObject& Scene::Instantiate(const GameObject& original, GameObject& parent) {
    CloneMap map;
    std::vector<Component*> made;
    CloneInto(original, parent, map, made);
    GameObject& copy = *parent.Children().back();
    // References are re-pointed only when the whole tree is copied, because a component may refer
    // to an object cloned after it. Registering comes last, since it can run OnCreate, which must
    // see the copy's own references.
    for (Component* c : made) c->ListReferences(map);
    if (copy.InScene()) {
        for (Component* c : made) Register(*c);
    }
    return copy;
}

void Scene::CloneInto(const GameObject& original, GameObject& parent, CloneMap& map,
                      std::vector<Component*>& made) {
    GameObject& copy =
        parent.AdoptChild(std::make_unique<GameObject>(original.Name(), this, parent.InScene()));
    map.Add(&original, &copy);
    copy._active = original._active;
    RectTransform& t = copy.Transform();
    // The assignment also copies the owner pointer, which would leave the copy's transform
    // resolving against the original's parent, hence the Rebind.
    t = original.Transform();
    t.Rebind(copy);
    for (const auto& component : original.Components()) {
        std::unique_ptr<Component> clone = component->Clone();
        clone->_object = &copy;
        map.Add(component.get(), clone.get());
        made.push_back(clone.get());
        copy._components.push_back(std::move(clone));
    }
    for (const auto& child : original.Children()) CloneInto(*child, copy, map, made);
}

void Scene::AddFrameSystem(std::function<void()> system) {
    _frameSystems.push_back(std::move(system));
}

void Scene::RunStarts() {
    std::vector<Component*> waiting;
    // The size is read again on each turn, so a component registered by a start hook is handled in
    // this same pass. Components on inactive objects are carried over to later frames.
    for (std::size_t i = 0; i < _pendingStart.size(); ++i) {
        Component* c = _pendingStart[i];
        if (c->_started || c->_failed) continue;
        if (!c->_created || !c->Object().ActiveInHierarchy()) {
            waiting.push_back(c);
            continue;
        }
        c->_started = true;
        try {
            c->OnStart();
        } catch (...) {
            UnobservedFailures::Raise(std::current_exception(),
                                      "start hook of '" + c->Object().Path() + "'");
        }
    }
    _pendingStart = std::move(waiting);
}

void Scene::RunFrameHooks() {
    // The count is fixed up front: components added by a frame hook wait for the next frame.
    const std::size_t count = _components.size();
    for (std::size_t i = 0; i < count; ++i) {
        Component* c = _components[i];
        if (!c->_started || c->_failed || !c->Object().ActiveInHierarchy()) continue;
        try {
            c->OnFrame();
        } catch (...) {
            UnobservedFailures::Raise(std::current_exception(),
                                      "frame hook of '" + c->Object().Path() + "'");
        }
    }
}

// Negative infinity asks for the next frame at once. Work that cannot wait returns it early, and
// only an otherwise idle scene depends on its routines' due time.
double Scene::NextDue() const {
    constexpr double Next = -std::numeric_limits<double>::infinity();
    if (!_created || !_frameSystems.empty()) return Next;
    if (_tweens.LiveCount() > 0 && _time.TimeScale() > 0) return Next;
    if (_timer.Executor().Pending() > 0) return Next;
    for (const Component* c : _pendingStart) {
        // A component on an inactive object asks for no frame, since RunStarts would only carry it
        // over.
        if (!c->Failed() && c->Object().ActiveInHierarchy()) return Next;
    }
    for (const Component* c : _components) {
        if (c->Moving() && c->Started() && !c->Failed() && c->Object().ActiveInHierarchy())
            return Next;
    }
    return _routines.NextDue();
}

void Scene::Frame(float unscaledDelta) {
    if (!_created) Create();
    // The clock moves first, so that the hooks, routine due times and tweens below work with this
    // frame's time.
    _time.BeginFrame(unscaledDelta);
    try {
        _input->Route();
    } catch (...) {
        UnobservedFailures::Raise(std::current_exception(), "input");
    }
    RunStarts();
    RunFrameHooks();
    _routines.RunDue();
    try {
        _tweens.Update();
    } catch (...) {
        UnobservedFailures::Raise(std::current_exception(), "tweens");
    }
    for (std::size_t i = 0; i < _frameSystems.size(); ++i) {
        try {
            _frameSystems[i]();
        } catch (...) {
            UnobservedFailures::Raise(std::current_exception(), "frame system");
        }
    }
    Executor().Drain();
}

}  // namespace Engine
