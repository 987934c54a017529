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
// Operations, states and the texts of watched events are plain functions: lambdas without
// captures, or members of T. Like a field, each is stored as a plain function pointer beside what
// it was registered with (BoundCall.h), so that a registration adds data to its type and no code.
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
#include <initializer_list>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeindex>
#include <utility>
#include <vector>

#include "engine/Event.h"
#include "engine/GameObject.h"
#include "engine/RectTransform.h"
#include "engine/References.h"
#include "scene/Argument.h"
#include "scene/BoundCall.h"
#include "scene/ComponentType.h"
#include "scene/FieldDescription.h"
#include "scene/FieldReader.h"
#include "scene/ReadBack.h"
#include "scene/SceneCheck.h"
#include "scene/Wiring.h"

namespace SceneFile {

// The names of an enumeration's values, in the order the reference lists them.
template <class E>
using EnumNames = std::initializer_list<std::pair<std::string_view, E>>;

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

// The names of an enumeration by their numbers, one kind of table for every enumeration.
struct EnumTable {
    std::vector<std::pair<std::string, int>> names;
    std::string known;  // "A, B, C"

    void Add(std::string_view name, int value);
    // Its name (in JSON quotes when `quoted`); a number that has none shows as itself.
    std::string Name(int value, bool quoted) const;
};

// An enumeration member of T, read and shown by its names.
template <class T, class E, class C>
struct EnumAccess {
    E C::*member;
    EnumTable table;

    static const EnumAccess& Of(const void* access) {
        return *static_cast<const EnumAccess*>(access);
    }
    static void Read(const void* access, void* target, const SceneNode& value, LoadContext&) {
        const EnumAccess& a = Of(access);
        static_cast<T*>(target)->*a.member = static_cast<E>(ReadEnumValue(value, a.table.names));
    }
    static std::string Show(const void* access, const void* target) {
        const EnumAccess& a = Of(access);
        return a.table.Name(static_cast<int>(static_cast<const T*>(target)->*a.member), false);
    }
    static std::string Kind(const void* access, const TypeNamer&) {
        return "one of " + Of(access).table.known;
    }
    static std::string Start(const void* access) {
        const EnumAccess& a = Of(access);
        std::unique_ptr<Engine::GameObject> holder;
        std::unique_ptr<T> fresh;
        return a.table.Name(static_cast<int>(StartValue(a.member, holder, fresh)), true);
    }
};

// ---- Events: the kind of argument they carry, their wiring field and their watches.

template <class... Args>
constexpr ArgKind EventKind() {
    if constexpr (sizeof...(Args) == 0)
        return ArgKind::None;
    else
        return (ArgTraitsOf<Args>::Kind, ...);
}
inline Argument EventArgument() { return std::monostate{}; }
template <class A>
Argument EventArgument(A a) {
    return ArgTraitsOf<A>::To(a);
}

// What a watch prints of a raise (TypeBuilder::Watchable): a plain function of the event's
// arguments giving a text, or no function (nullptr_t): the argument as an operation argument
// prints.
template <class Format>
struct PlainFormat {
    using Type = decltype(+std::declval<Format>());
};
template <>
struct PlainFormat<std::nullptr_t> {
    using Type = std::nullptr_t;
};
template <class Format>
using EventFormat = typename PlainFormat<Format>::Type;

// Reads a wiring list into `event`: the calls its raise makes. One reader per kind of event, for
// every type that has one.
template <class... Args>
void ReadWiring(Engine::SceneEvent<Args...>& event, const SceneNode& v, LoadContext& c) {
    if (!v.IsArray()) throw ValueError("expected a list of calls, found " + v.Describe());
    for (std::size_t i = 0; i < v.Size(); ++i) {
        WiredCall call;
        try {
            call = ReadWiredCall(v.At(i), c, EventKind<Args...>());
        } catch (const ValueError& e) {
            throw e.Within("[" + std::to_string(i) + "]");
        }
        event.AddWired(call.target, [call](Engine::Component& t, Args... a) {
            call.operation->call(t, call.fixed ? *call.fixed : EventArgument(a...));
        });
    }
}

// A scene event's wiring field: the list of calls its raise makes.
template <class T, class... Args>
struct EventAccess {
    using Member = Engine::SceneEvent<Args...> T::*;
    static void Read(const void* access, void* target, const SceneNode& v, LoadContext& c) {
        ReadWiring<Args...>(static_cast<T*>(target)->*(*static_cast<const Member*>(access)), v, c);
    }
    static std::string Kind(const void*, const TypeNamer&) {
        constexpr ArgKind kind = EventKind<Args...>();
        return kind == ArgKind::None
                   ? std::string("list of calls")
                   : std::string("list of calls, given ") + ArgKindName(kind) + " argument";
    }
    static std::string Start(const void*) { return "[]"; }
};

// The handler a watch adds: each raise passes its text to `sink`.
template <class Format, class... Args>
typename Engine::Event<Args...>::Handler WatchHandler(EventEntry::Sink sink, Format format) {
    return [sink = std::move(sink), format](Args... a) {
        if constexpr (std::is_null_pointer_v<Format>) {
            (void)format;  // no format: the argument is written as it is
            sink(ToText(EventArgument(a...)));
        } else {
            sink(std::string(format(a...)));
        }
    };
}

// A watch of the event `member` of T (an Event or a SceneEvent).
template <class T, class Member, class Format, class... Args>
struct EventWatch {
    Member member;
    Format format;

    static void Watch(const void* bound, Engine::Component& target, EventEntry::Sink sink) {
        const auto w = BoundValue<EventWatch>(bound);
        Engine::Event<Args...>& event = static_cast<T&>(target).*w.member;
        event.Add(WatchHandler<Format, Args...>(std::move(sink), w.format));
    }
};

// ---- The functions of operations, states and rules, each bound with what was registered.

// An operation that is a function of T, without argument or with one of type V.
template <class T>
void CallWithout(const void* bound, Engine::Component& target, const Argument&) {
    BoundValue<void (*)(T&)>(bound)(static_cast<T&>(target));
}
template <class T, class V>
void CallWith(const void* bound, Engine::Component& target, const Argument& argument) {
    BoundValue<void (*)(T&, V)>(bound)(static_cast<T&>(target), ArgTraitsOf<V>::From(argument));
}
// An operation that is a method of T (declared in C, T or a base of it).
template <class T, class C, class V>
void CallMethod(const void* bound, Engine::Component& target, const Argument& argument) {
    (static_cast<T&>(target).*BoundValue<void (C::*)(V)>(bound))(ArgTraitsOf<V>::From(argument));
}

// A state: `Get` (a plain function of a const T) read back as text.
template <class T, class Get>
std::string ShowState(const void* bound, const Engine::Component& target) {
    const Get get = BoundValue<Get>(bound);
    using V = std::remove_cvref_t<decltype(get(static_cast<const T&>(target)))>;
    return std::string(ReadBack<V>::Show(get(static_cast<const T&>(target))));
}

// A rule of a field's value, which the field's Value function finds in the component.
template <class P>
struct ValueRule {
    const void* (*value)(const void* access, const void* target);
    const void* access;
    std::string (*rule)(P);

    static std::string Check(const void* bound, const void* target) {
        const auto r = BoundValue<ValueRule>(bound);
        return r.rule(*static_cast<const std::remove_cvref_t<P>*>(r.value(r.access, target)));
    }
};
// A rule over a whole T, taken as its base C.
template <class T, class C>
std::string CheckComponent(const void* bound, const void* target) {
    return BoundValue<std::string (*)(const C&)>(bound)(*static_cast<const T*>(target));
}
// A needed component of type S: whether the object has one, and the rule the one there keeps.
template <class S>
bool HasComponent(const Engine::GameObject& object) {
    return object.GetComponent<S>() != nullptr;
}
template <class S>
std::string CheckNeeded(const void* bound, const Engine::GameObject& object) {
    return BoundValue<std::string (*)(const S&)>(bound)(*object.GetComponent<S>());
}

// The programming errors of a registration, kept out of the builder's code.
[[noreturn]] void ThrowMisplacedRule(const ComponentType& type);
[[noreturn]] void ThrowUnlisted(const ComponentType& type, std::string_view field);

template <class T>
class TypeBuilder {
public:
    explicit TypeBuilder(ComponentType& type) : _type(type) {}

    // C is T or a base of it (fields of Graphic on an Image).
    template <class M, BaseOf<T> C>
    TypeBuilder& Field(std::string_view name, M C::*member, std::string_view meaning = {}) {
        if constexpr (Engine::IsReference<M>()) RequireListed(name, member);
        using Access = MemberAccess<T, M, C>;
        FieldEntry& field = _type.AddField(name, meaning, std::make_shared<M C::*>(member),
                                           &Access::Read, &KindOf<M>, &Access::Start);
        if constexpr (HasReadBack<M>) field.show = &Access::Show;
        _lastValue = &Access::Value;
        _lastValueType = typeid(M);
        return *this;
    }

    // A field written through a setter (so that the type's own rules, like clamping, apply).
    template <class V, BaseOf<T> C>
    TypeBuilder& Property(std::string_view name, void (C::*setter)(V),
                          std::string_view meaning = {}) {
        using Access = PropertyAccess<T, V, C>;
        Add(name, meaning, std::make_shared<Access>(Access{setter}), &Access::Read,
            &KindOf<typename Access::Value>, nullptr);
        return *this;
    }
    // The same, read back through a getter.
    template <class V, BaseOf<T> C, class G, BaseOf<T> D>
    TypeBuilder& Property(std::string_view name, void (C::*setter)(V), G (D::*getter)() const,
                          std::string_view meaning = {}) {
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
        if (!_lastValue || _lastValueType != typeid(std::remove_cvref_t<P>))
            ThrowMisplacedRule(_type);
        const FieldEntry& field = _type.fields.back();
        _type.AddRule(field.name,
                      FieldEntry::Rule(&ValueRule<P>::Check,
                                       ValueRule<P>{_lastValue, field.access.get(), rule}));
        return *this;
    }
    // A rule over the whole component (fields that must agree), reported at `field`.
    template <BaseOf<T> C>
    TypeBuilder& Rule(std::string_view field, std::string (*rule)(const C&)) {
        _type.AddRule(field, FieldEntry::Rule(&CheckComponent<T, C>, rule));
        return *this;
    }
    // A component of type S that this type's creation takes from its object; `rule` says why the
    // one there does not do ("" when it does). `what` names S in problems when S is no registered
    // type (a base of several).
    template <class S>
    TypeBuilder& Needs(std::string (*rule)(const S&) = nullptr, std::string_view what = {}) {
        static_assert(std::is_base_of_v<Engine::Component, S>, "a component is needed");
        _type.AddNeed(
            typeid(S), &HasComponent<S>,
            rule ? NeededComponent::Problem(&CheckNeeded<S>, rule) : NeededComponent::Problem(),
            what);
        return *this;
    }

    // A value scripts may read back (`get`, `expect`) that is no scene field: `get`, a function of
    // a const T (a lambda without captures), gives it.
    template <class Get>
    TypeBuilder& State(std::string_view name, Get get) {
        using Function = decltype(+get);
        _type.AddState(name, StateEntry(&ShowState<T, Function>, +get));
        return *this;
    }

    template <class E, BaseOf<T> C>
    TypeBuilder& Enum(std::string_view name, E C::*member, EnumNames<E> names,
                      std::string_view meaning = {}) {
        using Access = EnumAccess<T, E, C>;
        auto access = std::make_shared<Access>();
        access->member = member;
        for (const auto& [n, e] : names) access->table.Add(n, static_cast<int>(e));
        FieldEntry& field =
            Add(name, meaning, std::move(access), &Access::Read, &Access::Kind, &Access::Start);
        field.show = &Access::Show;
        return *this;
    }

    // A scene event: its field is the wiring list, and scripts may watch it. `format`, a plain
    // function (a lambda without captures), turns the argument into the text a watch prints
    // (default: as an operation argument prints).
    template <class... Args, class Format = std::nullptr_t>
    TypeBuilder& Event(std::string_view name, Engine::SceneEvent<Args...> T::*member,
                       std::string_view meaning = {}, Format format = nullptr) {
        static_assert(sizeof...(Args) <= 1, "scene events carry zero arguments or one");
        RequireListed(name, member);
        using Access = EventAccess<T, Args...>;
        Add(name, meaning, std::make_shared<typename Access::Member>(member), &Access::Read,
            &Access::Kind, &Access::Start);
        AddWatch<Args...>(name, member, meaning, format).wired = true;
        return *this;
    }

    // An event added to in code only: scripts may watch it; it is no scene field.
    template <class... Args, class Format = std::nullptr_t>
    TypeBuilder& Watchable(std::string_view name, Engine::Event<Args...> T::*member,
                           std::string_view meaning = {}, Format format = nullptr) {
        AddWatch<Args...>(name, member, meaning, format);
        return *this;
    }
    template <class... Args, class Format = std::nullptr_t>
    TypeBuilder& Watchable(std::string_view name, Engine::SceneEvent<Args...> T::*member,
                           std::string_view meaning = {}, Format format = nullptr) {
        AddWatch<Args...>(name, member, meaning, format);
        return *this;
    }

    // An operation without argument, for wiring and scripts: a function of T (a lambda without
    // captures).
    TypeBuilder& Operation(std::string_view name, void (*call)(T&), std::string_view meaning = {}) {
        _type.AddOperation(name, ArgKind::None, OperationEntry::Call(&CallWithout<T>, call),
                           meaning);
        return *this;
    }
    // An operation with one argument of type V.
    template <class V>
    TypeBuilder& OperationWith(std::string_view name, std::type_identity_t<void (*)(T&, V)> call,
                               std::string_view meaning = {}) {
        _type.AddOperation(name, ArgTraitsOf<V>::Kind, OperationEntry::Call(&CallWith<T, V>, call),
                           meaning);
        return *this;
    }
    template <class V, BaseOf<T> C>
    TypeBuilder& Operation(std::string_view name, void (C::*method)(V),
                           std::string_view meaning = {}) {
        _type.AddOperation(name, ArgTraitsOf<V>::Kind,
                           OperationEntry::Call(&CallMethod<T, C, V>, method), meaning);
        return *this;
    }

private:
    template <class... Args, class Member, class Format>
    EventEntry& AddWatch(std::string_view name, Member member, std::string_view meaning,
                         Format format) {
        using Plain = EventFormat<Format>;
        using Watch = EventWatch<T, Member, Plain, Args...>;
        EventEntry& entry = _type.AddEvent(name, EventKind<Args...>(), meaning);
        entry.watch = EventEntry::Watch(&Watch::Watch, Watch{member, static_cast<Plain>(format)});
        return entry;
    }

    // A field that points at objects or components is one T lists (References.h).
    template <class M, class C>
    void RequireListed(std::string_view name, M C::*member) {
        if constexpr (std::is_base_of_v<Engine::Component, T>) {
            auto fresh = std::make_unique<T>();
            if (!Engine::References::Lists(*fresh, &((*fresh).*member))) ThrowUnlisted(_type, name);
        }
    }

    // A field other than a Field, which no value rule may follow.
    FieldEntry& Add(std::string_view name, std::string_view meaning,
                    std::shared_ptr<const void> access, FieldEntry::ReadFunction read,
                    FieldEntry::KindFunction kind, FieldEntry::StartFunction startValue) {
        FieldEntry& field =
            _type.AddField(name, meaning, std::move(access), read, kind, startValue);
        _lastValue = nullptr;
        return field;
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
    TypeBuilder<T> Add(std::string_view name, std::string_view meaning = {}) {
        static_assert(std::is_base_of_v<Engine::Component, T>, "scene types are components");
        return TypeBuilder<T>(NewType(
            name, meaning, typeid(T),
            [](Engine::GameObject& o) -> Engine::Component& { return o.AddComponent<T>(); },
            [](const Engine::GameObject& o) -> Engine::Component* { return o.GetComponent<T>(); }));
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
    ComponentType& NewType(std::string_view name, std::string_view meaning, std::type_index type,
                           Engine::Component& (*add)(Engine::GameObject&),
                           Engine::Component* (*find)(const Engine::GameObject&));

    std::map<std::string, std::unique_ptr<ComponentType>> _types;
    ComponentType _rect;
    ComponentType _object;
    std::vector<SceneCheck> _checks;
};

}  // namespace SceneFile
