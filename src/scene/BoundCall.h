#pragma once
// A plain function together with the few bytes it was registered with (a member pointer, a
// function pointer, a pair of them): what the registry's entries call (ComponentType.h).
//
//   BoundCall<void(Engine::Component&)> call(&CallMethod<Image, float>, &Image::SetFillAmount);
//   call(component);  // CallMethod(bound bytes, component)
//
// Unlike a std::function, which makes code of its own for every lambda stored in it, a bound call
// adds no code beyond the one function per kind of entry and C++ type, so that the registrations
// of an area compile as quickly as their lines read. What it binds is trivially copyable and no
// larger than three pointers; the function reads it back with
// BoundValue<D>.
#include <cstddef>
#include <cstring>
#include <type_traits>
#include <utility>

namespace SceneFile {

template <class Signature>
class BoundCall;

template <class R, class... A>
class BoundCall<R(A...)> {
public:
    using Function = R (*)(const void* bound, A... args);

    BoundCall() = default;
    explicit BoundCall(Function function) : _function(function) {}
    template <class D>
    BoundCall(Function function, const D& bound) : _function(function) {
        static_assert(std::is_trivially_copyable_v<D> && sizeof(D) <= kBytes,
                      "a bound call binds a few plain values");
        std::memcpy(_bound, &bound, sizeof(D));
    }

    // Calls the function; there must be one.
    R operator()(A... args) const { return _function(_bound, std::forward<A>(args)...); }
    explicit operator bool() const { return _function != nullptr; }

private:
    static constexpr std::size_t kBytes = 3 * sizeof(void*);

    Function _function = nullptr;
    alignas(std::max_align_t) unsigned char _bound[kBytes] = {};
};

// The value a bound call's function was bound with, of the type it was bound as.
template <class D>
D BoundValue(const void* bound) {
    D value;
    std::memcpy(&value, bound, sizeof(D));
    return value;
}

}  // namespace SceneFile
