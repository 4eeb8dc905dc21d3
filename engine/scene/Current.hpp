#pragma once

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

/// "The current instance" of a manager kind T (class T : public Behaviour, public Current<T>):
/// the first T to wake claims it in its Awake and keeps it until it is destroyed or the statics
/// are reset. Scene code that must have it reaches it through Get(), which asserts; the plain
/// pointer is for the few places where its absence is allowed.
template <typename T>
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
        if (claimed_ == this) {
            instance = nullptr;
            claimed_ = nullptr;
        }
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
        claimed_ = this;
    }

private:
    static void Clear() {
        instance = nullptr;
        claimed_ = nullptr;
    }
    static inline const Current* claimed_ = nullptr;
};

}  // namespace engine
