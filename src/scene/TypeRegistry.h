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

// The functions of FieldEntry, one set per C++ type of field rather than per field: each takes
// the field's `access` (FieldEntry), which holds the member, the setter and getter, or the table.
template <class M>
std::string KindOf(const void*, const TypeNamer& typeName) {
    return FieldKind<M>::Name(typeName);
}

// A field that is a member of T (declared in C, T or a base of it).
template <class T, class M, class C>
struct MemberAccess {
    using Member = M C::*;
    static Member Of(const void* access) { return *static_cast<const Member*>(access); }
    static void Read(const void* access, void* target, const SceneNode& value, LoadContext& c) {
        static_cast<T*>(target)->*Of(access) = FieldReader<M>::Read(value, c);
    }
    static std::string Show(const void* access, const void* target) {
        return ReadBack<M>::Show(static_cast<const T*>(target)->*Of(access));
    }
    static std::string Start(const void* access) {
        std::unique_ptr<Engine::GameObject> holder;
        std::unique_ptr<T> fresh;
        return FieldValueText<M>::Show(StartValue(Of(access), holder, fresh));
    }
    static const void* Value(const void* access, const void* target) {
        return &(static_cast<const T*>(target)->*Of(access));
    }
};

// A field written through a setter of T, and read back through a getter when it has one.
template <class T, class V, class C, class G = void, class D = C>
struct PropertyAccess {
    using Value = std::remove_cvref_t<V>;
    void (C::*setter)(V);
    G (D::*getter)() const = nullptr;

    static const PropertyAccess& Of(const void* access) {
        return *static_cast<const PropertyAccess*>(access);
    }
    static void Read(const void* access, void* target, const SceneNode& value, LoadContext& c) {
        (static_cast<T*>(target)->*Of(access).setter)(FieldReader<Value>::Read(value, c));
    }
    static std::string Show(const void* access, const void* target) {
        return ReadBack<std::remove_cvref_t<G>>::Show(
            (static_cast<const T*>(target)->*Of(access).getter)());
    }
};

// An enumeration member of T, read and shown by its names.
template <class T, class E, class C>
struct EnumAccess {
    E C::*member;
    std::vector<std::pair<std::string, int>> table;
    std::string known;  // "A, B, C"

    static const EnumAccess& Of(const void* access) {
        return *static_cast<const EnumAccess*>(access);
    }
    static void Read(const void* access, void* target, const SceneNode& value, LoadContext&) {
        const EnumAccess& a = Of(access);
        static_cast<T*>(target)->*a.member = static_cast<E>(ReadEnumValue(value, a.table));
    }
    static std::string Name(const EnumAccess& a, int value, bool quoted) {
        for (const auto& [n, e] : a.table) {
            if (e == value) return quoted ? ShowText(n) : n;
        }
        return std::to_string(value);
    }
    static std::string Show(const void* access, const void* target) {
        const EnumAccess& a = Of(access);
        return Name(a, static_cast<int>(static_cast<const T*>(target)->*a.member), false);
    }
    static std::string Kind(const void* access, const TypeNamer&) {
        return "one of " + Of(access).known;
    }
    static std::string Start(const void* access) {
        const EnumAccess& a = Of(access);
        std::unique_ptr<Engine::GameObject> holder;
        std::unique_ptr<T> fresh;
        return Name(a, static_cast<int>(StartValue(a.member, holder, fresh)), true);
    }
};

template <class T>
class TypeBuilder {
public:
    explicit TypeBuilder(ComponentType& type) : _type(type) {}

    // C is T or a base of it (fields of Graphic on an Image).
    template <class M, BaseOf<T> C>
    TypeBuilder& Field(const std::string& name, M C::*member, const std::string& meaning = {}) {
        if constexpr (Engine::IsReference<M>()) RequireListed(name, member);
        using Access = MemberAccess<T, M, C>;
        FieldEntry& field = Add(name, meaning, std::make_shared<M C::*>(member), &Access::Read,
                                &KindOf<M>, &Access::Start);
        if constexpr (HasReadBack<M>) field.show = &Access::Show;
        _lastValue = &Access::Value;
        _lastValueType = typeid(M);
        return *this;
    }

    // A field written through a setter (so that the type's own rules, like clamping, apply).
    template <class V, BaseOf<T> C>
    TypeBuilder& Property(const std::string& name, void (C::*setter)(V),
                          const std::string& meaning = {}) {
        using Access = PropertyAccess<T, V, C>;
        Add(name, meaning, std::make_shared<Access>(Access{setter}), &Access::Read,
            &KindOf<typename Access::Value>, nullptr);
        return *this;
    }
    // The same, read back through a getter.
    template <class V, BaseOf<T> C, class G, BaseOf<T> D>
    TypeBuilder& Property(const std::string& name, void (C::*setter)(V), G (D::*getter)() const,
                          const std::string& meaning = {}) {
        using Access = PropertyAccess<T, V, C, G, D>;
        FieldEntry& field = Add(name, meaning, std::make_shared<Access>(Access{setter, getter}),
                                &Access::Read, &KindOf<typename Access::Value>, nullptr);
        field.show = &Access::Show;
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
        FieldEntry& field = _type.fields.back();
        _type.fields.back().rules.push_back(
            [access = field.access, value = _lastValue, rule](const void* t) {
                return rule(*static_cast<const M*>(value(access.get(), t)));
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
        using Access = EnumAccess<T, E, C>;
        auto access = std::make_shared<Access>();
        access->member = member;
        for (const auto& [n, e] : names) {
            access->table.emplace_back(n, static_cast<int>(e));
            access->known += (access->known.empty() ? "" : ", ") + n;
        }
        FieldEntry& field =
            Add(name, meaning, std::move(access), &Access::Read, &Access::Kind, &Access::Start);
        field.show = &Access::Show;
        return *this;
    }

    // A scene event: its field is the wiring list, and scripts may watch it. `format` turns the
    // argument into the text a watch prints (default: as an operation argument prints).
    template <class... Args>
    TypeBuilder& Event(const std::string& name, Engine::SceneEvent<Args...> T::*member,
                       const std::string& meaning = {},
                       std::type_identity_t<std::function<std::string(Args...)>> format = {}) {
        static_assert(sizeof...(Args) <= 1, "scene events carry zero arguments or one");
        RequireListed(name, member);
        using Access = EventAccess<Args...>;
        Add(name, meaning, std::make_shared<typename Access::Member>(member), &Access::Read,
            &Access::Kind, &Access::Start);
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

    // A scene event's wiring field: the list of calls its raise makes.
    template <class... Args>
    struct EventAccess {
        using Member = Engine::SceneEvent<Args...> T::*;
        static constexpr ArgKind kKind = EventKind<Args...>();
        static void Read(const void* access, void* target, const SceneNode& v, LoadContext& c) {
            if (!v.IsArray()) throw ValueError("expected a list of calls, found " + v.Describe());
            const Member member = *static_cast<const Member*>(access);
            for (std::size_t i = 0; i < v.Size(); ++i) {
                WiredCall call;
                try {
                    call = ReadWiredCall(v.At(i), c, kKind);
                } catch (const ValueError& e) {
                    throw e.Within("[" + std::to_string(i) + "]");
                }
                (static_cast<T*>(target)->*member)
                    .AddWired(call.target, [call](Engine::Component& t, Args... a) {
                        call.operation->call(t, call.fixed ? *call.fixed : ToArgument(a...));
                    });
            }
        }
        static std::string Kind(const void*, const TypeNamer&) {
            return kKind == ArgKind::None
                       ? std::string("list of calls")
                       : std::string("list of calls, given ") + ArgKindName(kKind) + " argument";
        }
        static std::string Start(const void*) { return "[]"; }
    };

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

    FieldEntry& Add(const std::string& name, const std::string& meaning,
                    std::shared_ptr<const void> access, decltype(FieldEntry::read) read,
                    decltype(FieldEntry::kind) kind, decltype(FieldEntry::startValue) startValue) {
        if (name == "type" || _type.Field(name)) {
            throw std::logic_error(_type.name + ": field name '" + name + "' is taken");
        }
        _lastValue = nullptr;  // only a Field sets it, after this
        FieldEntry field;
        field.name = name;
        field.meaning = meaning;
        field.access = std::move(access);
        field.read = read;
        field.kind = kind;
        field.startValue = startValue;
        _type.fields.push_back(std::move(field));
        return _type.fields.back();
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
    const void* (*_lastValue)(const void* access, const void* target) = nullptr;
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
