#pragma once
// The component types that scene files may use, each with its scene fields, operations and
// events, registered once per type with a TypeBuilder:
//
//   registry.Add<Engine::Image>("Image", "a picture, a plain colour or a filled bar")
//       .Field("color", &Engine::Image::color, "tint")     // reader picked by the member's type
//       .Property("fillAmount", &Engine::Image::SetFillAmount, "share shown, 0..1")
//       .Enum("fillMethod", &Engine::Image::fillMethod,
//             {{"Horizontal", FillMethod::Horizontal}, ...}, "...")
//       .Event("OnClick", &Engine::Button::OnClick, "raised by a tap")  // wiring field, watchable
//       .Operation("SetFillAmount", &Engine::Image::SetFillAmount, "sets the share shown");
//
// What a type's creation requires of its scene data is declared here too, once, so that the loader
// refuses a scene that would fail a creation (--check and every start name the field) instead of
// leaving a half-created component in it:
//
//       .Field("modSize", &AddonLoader::modSize, "...").Rule(&AddonLoader::ModSizeProblem)
//       .Rule("particlePrefab", &ParticlePool::PrefabProblem)  // a rule over the whole component
//       .Needs<Engine::Text>()                                 // a component of the same object
//       .Needs<Engine::ScrollRect>(&FixedScrollRect::ScrollViewProblem)  // ... that is set up so
//
// A rule returns why a value is refused ("" when it is fine); the component's creation throws
// that reason through the same function, so the two cannot differ.
//
// Fields read back as text for scripts (`get`, `expect`; ReadBack.h): a Field by its member, a
// Property when registered with its getter too, an Enum by its name. State(name, getter) adds a
// value scripts may read that is no field ("ParticleSystem.isPlaying").
//
// The last text of each line is its one-line meaning: the reference of types that authors read
// (`addon-app --list-types`, docs/components.md) is made from these declarations.
//
// A field that points at objects or components (engine/References.h) must be one its component
// lists in ListReferences, which is what re-points a template copy's references to the copy's own
// parts: registering one it does not list is a programming error (std::logic_error).
//
// Names are unique: a second type or member of the same name is a programming error
// (std::logic_error). "type" is not a field name, the loader reads it. See docs/scene-format.md.
#include <functional>
#include <map>
#include <memory>
#include <stdexcept>
#include <string>
#include <type_traits>
#include <typeindex>
#include <utility>
#include <vector>

#include "engine/Event.h"
#include "engine/GameObject.h"
#include "engine/RectTransform.h"
#include "engine/References.h"
#include "scene/Argument.h"
#include "scene/ComponentType.h"
#include "scene/FieldDescription.h"
#include "scene/FieldReader.h"
#include "scene/ReadBack.h"
#include "scene/SceneCheck.h"
#include "scene/Wiring.h"

namespace SceneFile {

template <class E>
using EnumNames = std::vector<std::pair<std::string, E>>;

// Reads an enumeration by name (or by its number); unknown names list the known ones.
int ReadEnumValue(const SceneNode& node, const std::vector<std::pair<std::string, int>>& names);

// The value of `member` in a new T (a rectangle: that of a new object), for the reference.
template <class T, class M, class C>
const M& StartValue(M C::*member, std::unique_ptr<Engine::GameObject>& holder,
                    std::unique_ptr<T>& fresh) {
    if constexpr (std::is_same_v<T, Engine::RectTransform>) {
        holder = std::make_unique<Engine::GameObject>("", nullptr, false);
        return holder->Transform().*member;
    } else {
        fresh = std::make_unique<T>();
        return (*fresh).*member;
    }
}

// C is T itself or one of its bases: a member of C is a member of every T.
template <class C, class T>
concept BaseOf = std::is_base_of_v<C, T>;

template <class T>
class TypeBuilder {
public:
    explicit TypeBuilder(ComponentType& type) : _type(type) {}

    // C is T or a base of it (fields of Graphic on an Image).
    template <class M, BaseOf<T> C>
    TypeBuilder& Field(const std::string& name, M C::*member, const std::string& meaning = {}) {
        if constexpr (Engine::IsReference<M>()) RequireListed(name, member);
        Add(name, [member](T& target, const SceneNode& v, LoadContext& c) {
            target.*member = FieldReader<M>::Read(v, c);
        });
        if constexpr (HasReadBack<M>) {
            ShowLast([member](const T& t) { return ReadBack<M>::Show(t.*member); });
        }
        _lastValue = [member](const void* t) -> const void* {
            return &(static_cast<const T*>(t)->*member);
        };
        _lastValueType = typeid(M);
        return Describe(meaning, &FieldKind<M>::Name, [member] {
            std::unique_ptr<Engine::GameObject> holder;
            std::unique_ptr<T> fresh;
            return FieldValueText<M>::Show(StartValue(member, holder, fresh));
        });
    }

    // A field written through a setter (so that the type's own rules, like clamping, apply).
    template <class V, BaseOf<T> C>
    TypeBuilder& Property(const std::string& name, void (C::*setter)(V),
                          const std::string& meaning = {}) {
        Add(name, [setter](T& target, const SceneNode& v, LoadContext& c) {
            (target.*setter)(FieldReader<std::remove_cvref_t<V>>::Read(v, c));
        });
        return Describe(meaning, &FieldKind<std::remove_cvref_t<V>>::Name, {});
    }
    // The same, read back through a getter.
    template <class V, BaseOf<T> C, class G, BaseOf<T> D>
    TypeBuilder& Property(const std::string& name, void (C::*setter)(V), G (D::*getter)() const,
                          const std::string& meaning = {}) {
        Property(name, setter, meaning);
        ShowLast(
            [getter](const T& t) { return ReadBack<std::remove_cvref_t<G>>::Show((t.*getter)()); });
        return *this;
    }

    // A rule of the Field added last: `rule` takes its value and says why it is refused ("" when
    // fine). The loader reports a refusal at the field; a rule that does not fit the field's type
    // is a programming error (std::logic_error).
    template <class P>
    TypeBuilder& Rule(std::string (*rule)(P)) {
        using M = std::remove_cvref_t<P>;
        if (!_lastValue || _lastValueType != typeid(M)) {
            throw std::logic_error(
                _type.name + ": a value rule follows a Field of its type" +
                (_type.fields.empty() ? "" : " ('" + _type.fields.back().name + "' is not one)"));
        }
        _type.fields.back().rules.push_back([value = _lastValue, rule](const void* t) {
            return rule(*static_cast<const M*>(value(t)));
        });
        return *this;
    }
    // A rule over the whole component (fields that must agree), reported at `field`.
    template <BaseOf<T> C>
    TypeBuilder& Rule(const std::string& field, std::string (*rule)(const C&)) {
        FieldEntry* entry = nullptr;
        for (FieldEntry& f : _type.fields) {
            if (f.name == field) entry = &f;
        }
        if (!entry) throw std::logic_error(_type.name + ": a rule names no field '" + field + "'");
        entry->rules.push_back([rule](const void* t) { return rule(*static_cast<const T*>(t)); });
        return *this;
    }
    // A component of type S that this type's creation takes from its object; `rule` says why the
    // one there does not do ("" when it does). `what` names S in problems when S is no registered
    // type (a base of several).
    template <class S>
    TypeBuilder& Needs(std::string (*rule)(const S&) = nullptr, const std::string& what = {}) {
        static_assert(std::is_base_of_v<Engine::Component, S>, "a component is needed");
        NeededComponent need{
            typeid(S),
            [](const Engine::GameObject& o) { return o.GetComponent<S>() != nullptr; },
            {},
            what};
        if (rule) {
            need.problem = [rule](const Engine::GameObject& o) {
                return rule(*o.GetComponent<S>());
            };
        }
        _type.needs.push_back(std::move(need));
        return *this;
    }

    // A value scripts may read back (`get`, `expect`) that is no scene field.
    template <class Get>
    TypeBuilder& State(const std::string& name, Get get) {
        if (_type.states.count(name) || _type.Field(name)) {
            throw std::logic_error(_type.name + ": state '" + name + "' is taken");
        }
        _type.states[name] = [get](const Engine::Component& c) {
            using V = std::remove_cvref_t<decltype(get(static_cast<const T&>(c)))>;
            return std::string(ReadBack<V>::Show(get(static_cast<const T&>(c))));
        };
        return *this;
    }

    template <class E, BaseOf<T> C>
    TypeBuilder& Enum(const std::string& name, E C::*member, const EnumNames<E>& names,
                      const std::string& meaning = {}) {
        std::vector<std::pair<std::string, int>> table;
        std::string known;
        for (const auto& [n, e] : names) {
            table.emplace_back(n, static_cast<int>(e));
            known += (known.empty() ? "" : ", ") + n;
        }
        Add(name, [member, table](T& target, const SceneNode& v, LoadContext&) {
            target.*member = static_cast<E>(ReadEnumValue(v, table));
        });
        ShowLast([member, table](const T& t) {
            for (const auto& [n, e] : table) {
                if (e == static_cast<int>(t.*member)) return n;
            }
            return std::to_string(static_cast<int>(t.*member));
        });
        return Describe(
            meaning, [known](const TypeNamer&) { return "one of " + known; },
            [member, table] {
                std::unique_ptr<Engine::GameObject> holder;
                std::unique_ptr<T> fresh;
                const int start = static_cast<int>(StartValue(member, holder, fresh));
                for (const auto& [n, value] : table) {
                    if (value == start) return ShowText(n);
                }
                return std::to_string(start);
            });
    }

    // A scene event: its field is the wiring list, and scripts may watch it. `format` turns the
    // argument into the text a watch prints (default: as an operation argument prints).
    template <class... Args>
    TypeBuilder& Event(const std::string& name, Engine::SceneEvent<Args...> T::*member,
                       const std::string& meaning = {},
                       std::type_identity_t<std::function<std::string(Args...)>> format = {}) {
        static_assert(sizeof...(Args) <= 1, "scene events carry zero arguments or one");
        RequireListed(name, member);
        constexpr ArgKind kind = EventKind<Args...>();
        Add(name, [member](T& target, const SceneNode& v, LoadContext& c) {
            if (!v.IsArray()) throw ValueError("expected a list of calls, found " + v.Describe());
            for (std::size_t i = 0; i < v.Size(); ++i) {
                WiredCall call;
                try {
                    call = ReadWiredCall(v.At(i), c, kind);
                } catch (const ValueError& e) {
                    throw e.Within("[" + std::to_string(i) + "]");
                }
                (target.*member).AddWired(call.target, [call](Engine::Component& t, Args... a) {
                    call.operation->call(t, call.fixed ? *call.fixed : ToArgument(a...));
                });
            }
        });
        Describe(
            meaning,
            [](const TypeNamer&) {
                return kind == ArgKind::None
                           ? std::string("list of calls")
                           : std::string("list of calls, given ") + ArgKindName(kind) + " argument";
            },
            [] { return std::string("[]"); });
        Watchable(name, member, meaning, std::move(format));
        _type.events[name].wired = true;
        return *this;
    }

    // An event added to in code only: scripts may watch it; it is no scene field.
    template <class... Args>
    TypeBuilder& Watchable(const std::string& name, Engine::Event<Args...> T::*member,
                           const std::string& meaning = {},
                           std::type_identity_t<std::function<std::string(Args...)>> format = {}) {
        return AddWatch<Args...>(
            name, [member](T& t) -> Engine::Event<Args...>& { return t.*member; }, meaning,
            std::move(format));
    }
    template <class... Args>
    TypeBuilder& Watchable(const std::string& name, Engine::SceneEvent<Args...> T::*member,
                           const std::string& meaning = {},
                           std::type_identity_t<std::function<std::string(Args...)>> format = {}) {
        return AddWatch<Args...>(
            name, [member](T& t) -> Engine::Event<Args...>& { return t.*member; }, meaning,
            std::move(format));
    }

    // An operation without argument, for wiring and scripts.
    TypeBuilder& Operation(const std::string& name, std::function<void(T&)> call,
                           const std::string& meaning = {}) {
        return AddOperation(
            name, ArgKind::None,
            [call](Engine::Component& c, const Argument&) { call(static_cast<T&>(c)); }, meaning);
    }
    // An operation with one argument of type V.
    template <class V>
    TypeBuilder& OperationWith(const std::string& name, std::function<void(T&, V)> call,
                               const std::string& meaning = {}) {
        return AddOperation(
            name, ArgTraitsOf<V>::Kind,
            [call](Engine::Component& c, const Argument& a) {
                call(static_cast<T&>(c), ArgTraitsOf<V>::From(a));
            },
            meaning);
    }
    template <class V, BaseOf<T> C>
    TypeBuilder& Operation(const std::string& name, void (C::*method)(V),
                           const std::string& meaning = {}) {
        return OperationWith<V>(
            name, [method](T& t, V v) { (t.*method)(v); }, meaning);
    }

private:
    template <class... Args>
    static constexpr ArgKind EventKind() {
        if constexpr (sizeof...(Args) == 0)
            return ArgKind::None;
        else
            return (ArgTraitsOf<Args>::Kind, ...);
    }
    static Argument ToArgument() { return std::monostate{}; }
    template <class A>
    static Argument ToArgument(A a) {
        return ArgTraitsOf<A>::To(a);
    }

    template <class... Args>
    TypeBuilder& AddWatch(const std::string& name,
                          std::type_identity_t<std::function<Engine::Event<Args...>&(T&)>> event,
                          const std::string& meaning,
                          std::type_identity_t<std::function<std::string(Args...)>> format) {
        if (_type.events.count(name))
            throw std::logic_error(_type.name + ": event '" + name + "' registered twice");
        EventEntry& entry = _type.events[name];
        entry.watch = [event, format](Engine::Component& c,
                                      std::function<void(const std::string&)> sink) {
            event(static_cast<T&>(c)).Add([sink, format](Args... a) {
                sink(format ? format(a...) : ToText(ToArgument(a...)));
            });
        };
        entry.argument = EventKind<Args...>();
        entry.meaning = meaning;
        return *this;
    }

    // A field that points at objects or components is one T lists (References.h).
    template <class M, class C>
    void RequireListed(const std::string& name, M C::*member) {
        if constexpr (std::is_base_of_v<Engine::Component, T>) {
            auto fresh = std::make_unique<T>();
            if (!Engine::References::Lists(*fresh, &((*fresh).*member))) {
                throw std::logic_error(_type.name + "." + name +
                                       " points at objects or components, but " + _type.name +
                                       "'s ListReferences does not list it: its copies would "
                                       "point at the original's");
            }
        }
    }

    // Gives the field added last its read-back.
    void ShowLast(std::function<std::string(const T&)> show) {
        _type.fields.back().show = [show](const void* target) {
            return show(*static_cast<const T*>(target));
        };
    }

    // The reference's view of the field added last.
    TypeBuilder& Describe(const std::string& meaning,
                          std::function<std::string(const TypeNamer&)> kind,
                          std::function<std::string()> startValue) {
        FieldEntry& field = _type.fields.back();
        field.meaning = meaning;
        field.kind = std::move(kind);
        field.startValue = std::move(startValue);
        return *this;
    }

    TypeBuilder& Add(const std::string& name,
                     std::function<void(T&, const SceneNode&, LoadContext&)> read) {
        if (name == "type" || _type.Field(name)) {
            throw std::logic_error(_type.name + ": field name '" + name + "' is taken");
        }
        _lastValue = nullptr;  // only a Field sets it, after this
        FieldEntry field;
        field.name = name;
        field.read = [read](void* target, const SceneNode& v, LoadContext& c) {
            read(*static_cast<T*>(target), v, c);
        };
        _type.fields.push_back(std::move(field));
        return *this;
    }
    TypeBuilder& AddOperation(const std::string& name, ArgKind kind,
                              std::function<void(Engine::Component&, const Argument&)> call,
                              const std::string& meaning) {
        if (_type.Operation(name, kind)) {
            throw std::logic_error(_type.name + ": operation '" + name + "' registered twice");
        }
        _type.operations.emplace(name, OperationEntry{kind, std::move(call), meaning});
        return *this;
    }

    ComponentType& _type;
    // The value of the Field added last, for its rules (Rule).
    std::function<const void*(const void* target)> _lastValue;
    std::type_index _lastValueType = typeid(void);
};

class TypeRegistry {
public:
    TypeRegistry();

    // `meaning`: what the type is for, in one line.
    template <class T>
    TypeBuilder<T> Add(const std::string& name, const std::string& meaning = {}) {
        static_assert(std::is_base_of_v<Engine::Component, T>, "scene types are components");
        ComponentType& type = NewType(name, typeid(T));
        type.meaning = meaning;
        type.add = [](Engine::GameObject& o) -> Engine::Component& { return o.AddComponent<T>(); };
        type.find = [](const Engine::GameObject& o) -> Engine::Component* {
            return o.GetComponent<T>();
        };
        return TypeBuilder<T>(type);
    }

    // The fields of every object's "rect".
    TypeBuilder<Engine::RectTransform> Rect() { return TypeBuilder<Engine::RectTransform>(_rect); }
    const ComponentType& RectType() const { return _rect; }

    // Operations on objects themselves ("GameObject.SetActive"); their target is the object's
    // ObjectTarget component.
    const ComponentType& ObjectType() const { return _object; }

    // A rule over the whole scene, run after every load (SceneCheck.h).
    void AddCheck(SceneCheck check) { _checks.push_back(std::move(check)); }
    const std::vector<SceneCheck>& Checks() const { return _checks; }

    const ComponentType* Find(const std::string& name) const;
    // Every registered component type, by name.
    std::vector<const ComponentType*> Types() const;
    std::string NameOf(std::type_index type) const;
    std::string TypeNames() const;

private:
    ComponentType& NewType(const std::string& name, std::type_index type);

    std::map<std::string, std::unique_ptr<ComponentType>> _types;
    ComponentType _rect;
    ComponentType _object;
    std::vector<SceneCheck> _checks;
};

}  // namespace SceneFile
