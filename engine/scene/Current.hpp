#pragma once

#include <type_traits>

#include "engine/core/Assert.hpp"

namespace engine {

/// Every Current<T> claimed so far, so that one call clears them all between runs.
class CurrentInstances final {
public:
    /// Nulls every current instance; the next scene's objects claim them again when they wake.
    static void ClearAll();
    /// Called once per kind, at its first claim.
    static void Track(void (*clear)());
};

[[noreturn]] void CurrentMissing(const char* kind, const char* file, int line);

/// The current instance as a lower layer knows it: by an interface V that the kind implements
/// (class T : ..., public Current<T, V>, public V), so that the layer below need not include T.
/// It is claimed and cleared together with the kind's own.
template <typename V>
class CurrentAs {
public:
    static inline V* instance = nullptr;

    /// The instance; an assertion (naming the interface and the caller) when there is none.
    static V& Get(const char* file = __builtin_FILE(), int line = __builtin_LINE()) {
        if (!instance) [[unlikely]]
            CurrentMissing(__PRETTY_FUNCTION__, file, line);
        return *instance;
    }
};

/// "The current instance" of a manager kind T (class T : public Behaviour, public Current<T>):
/// the first T to wake claims it in its Awake and keeps it until it is destroyed or the statics
/// are reset. Scene code that must have it reaches it through Get(), which asserts; the plain
/// pointer is for the few places where its absence is allowed. With V, the instance is also
/// CurrentAs<V>'s.
template <typename T, typename V = void>
class Current {
public:
    static inline T* instance = nullptr;

    /// The instance; an assertion (naming the kind and the caller) when there is none.
    static T& Get(const char* file = __builtin_FILE(), int line = __builtin_LINE()) {
        if (!instance) [[unlikely]]
            CurrentMissing(__PRETTY_FUNCTION__, file, line);
        return *instance;
    }

protected:
    Current() = default;
    ~Current() {
        if (claimed_ == this) Clear();
    }
    Current(const Current&) = delete;
    Current& operator=(const Current&) = delete;

    /// From Awake: the first to wake becomes the instance.
    void ClaimCurrent() {
        if (!instance) TakeCurrent();
    }
    /// From Awake, for the kinds where the latest object to wake takes over.
    void TakeCurrent() {
        static const bool tracked = (CurrentInstances::Track(&Clear), true);
        (void)tracked;
        instance = static_cast<T*>(this);
        if constexpr (!std::is_void_v<V>) CurrentAs<V>::instance = instance;
        claimed_ = this;
    }

private:
    static void Clear() {
        instance = nullptr;
        if constexpr (!std::is_void_v<V>) CurrentAs<V>::instance = nullptr;
        claimed_ = nullptr;
    }
    static inline const Current* claimed_ = nullptr;
};

}  // namespace engine
