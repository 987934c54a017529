#pragma once
// The single-instance objects of one scene, one per type: the current language, the sound switch
// and the bridges to the Java plugins keep theirs here. Each is made on first use, by the class
// that owns it, usually from the scene's platform services, and lives as long as the scene: it is
// destroyed after the scene's objects and components (so a component going away can still reach
// it), the newest first.
//
// The static accessors of those classes (NowLanguage::Instance() and the like) reach the current
// scene through Current(): the newest scene alive on the calling thread. A test that builds a
// scene and lets it go starts with fresh single instances and leaves none behind; nothing needs
// resetting.
//
// Main thread only, like the scene: nothing here is locked. A call from a thread that has no scene
// fails with a message instead of reaching another thread's scene.
#include <memory>
#include <typeindex>
#include <typeinfo>
#include <utility>
#include <vector>

namespace Engine {

class Scene;

class SceneSingletons {
public:
    explicit SceneSingletons(Scene& scene);
    ~SceneSingletons();
    SceneSingletons(const SceneSingletons&) = delete;
    SceneSingletons& operator=(const SceneSingletons&) = delete;

    // The single instances of the newest scene alive on this thread. Without one, a
    // std::logic_error that names `user`, the class that asked.
    static SceneSingletons& Current(const char* user);

    Scene& GetScene() const { return _scene; }

    // Hands the scene from the thread that made it to another (a start that loads the scene
    // beside the window): the making thread calls Leave, then, after a join or another
    // synchronisation, the thread that runs it calls Arrive. In between no thread reaches it.
    void Leave();
    void Arrive();

    // The scene's one T; when there is none yet, the one that make(scene) returns (a
    // std::unique_ptr<T>). When make throws, nothing is kept and the next call tries again.
    template <class T, class Make>
    T& Get(Make&& make) {
        if (T* found = Find<T>()) return *found;
        std::unique_ptr<T> made = std::forward<Make>(make)(_scene);
        T& result = *made;
        _entries.push_back(
            Entry{typeid(T), Owned(made.release(), [](void* p) { delete static_cast<T*>(p); })});
        return result;
    }

    // The scene's T if it was made, else nullptr.
    template <class T>
    T* Find() const {
        for (const Entry& e : _entries) {
            if (e.type == typeid(T)) return static_cast<T*>(e.object.get());
        }
        return nullptr;
    }

private:
    using Owned = std::unique_ptr<void, void (*)(void*)>;
    struct Entry {
        std::type_index type;
        Owned object;
    };

    Scene& _scene;
    std::vector<Entry> _entries;  // in the order made
};

}  // namespace Engine
