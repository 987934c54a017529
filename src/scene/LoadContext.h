#pragma once
// What a field reader may ask the loader while it fills a field: objects and components by
// reference, the scene's assets by name, the registered types. Given to readers by the loader;
// every lookup that fails throws ValueError saying what was missing.
//
// Object references are paths:
//   "Canvas/Page/Button"  from the scene's root,
//   "@Box/Title"          inside the template "Box",
//   "./Title", "../Back"  from the object whose field is being read (one "./" or any "../").
// A component reference is an object reference, optionally followed by ":Type" for the first
// component of that registered type on the object.
#include <string>
#include <typeindex>
#include <vector>

#include "engine/ui/Sprite.h"
#include "language/records/LocalizedString.h"
#include "scene/SceneNode.h"

namespace Platform {
struct Services;
}

namespace Engine {
class AnimationCurve;
class Component;
class GameObject;
}  // namespace Engine

namespace SceneFile {

class TypeRegistry;

class LoadContext {
public:
    virtual ~LoadContext() = default;

    virtual Engine::GameObject& ResolveObject(const std::string& path) const = 0;
    // The component named by "path:Type"; with no ":Type", nullptr (the caller picks by its own
    // type). `object` receives the object the reference names.
    virtual Engine::Component* ResolveTypedComponent(const std::string& reference,
                                                     Engine::GameObject*& object) const = 0;

    virtual Engine::SpritePtr Image(const std::string& name) const = 0;
    // The absolute path of a sound file of the scene's assets.
    virtual const std::string& Sound(const std::string& name) const = 0;
    virtual const Engine::AnimationCurve& Curve(const std::string& name) const = 0;
    virtual const std::vector<Language::LocalizedString>& Localized(
        const std::string& name) const = 0;

    virtual const TypeRegistry& Types() const = 0;
    // The platform the scene is loaded for; nullptr when it is only checked (nothing plays).
    virtual Platform::Services* Services() const = 0;
    // A problem with the value `at` of the field being read that does not stop the reading (a
    // text missing for a language); the load fails with it at the end like with any other.
    virtual void Report(const SceneNode& at, const std::string& reason) const = 0;

    // The registered name of a C++ type, or "component" when it has none (for messages).
    virtual std::string NameOf(std::type_index type) const = 0;
};

}  // namespace SceneFile
