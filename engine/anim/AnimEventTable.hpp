#pragma once
#include <functional>
#include <initializer_list>
#include <string>
#include <string_view>
#include <type_traits>
#include <unordered_map>
#include <vector>

#include "engine/anim/AnimationClip.hpp"

namespace engine {

class AnimEventTable;

/// A behaviour that handles animation events derives from this too and returns its class's
/// table, built once:
///
///     const engine::AnimEventTable& TriggerForAnim::animEventTable() const {
///         static const auto table = engine::AnimEventTable::Of<TriggerForAnim>({
///             {"StopVelocity", &TriggerForAnim::StopVelocity},
///             {"PlaySound", &TriggerForAnim::PlaySound},
///         });
///         return table;
///     }
class AnimEventReceiver {
public:
    virtual const AnimEventTable& animEventTable() const = 0;

protected:
    ~AnimEventReceiver() = default;
};

/// One line of a class's table: an event name and the member that handles it, taking nothing
/// or one int, float or string.
template <typename T>
struct AnimHandler {
    AnimHandler(const char* n, void (T::*m)()) : name(n), arg(AnimEventArg::None) {
        call = [m](T& t, const AnimationEvent&) { (t.*m)(); };
    }
    AnimHandler(const char* n, void (T::*m)(int)) : name(n), arg(AnimEventArg::Int) {
        call = [m](T& t, const AnimationEvent& e) { (t.*m)(e.intParameter); };
    }
    AnimHandler(const char* n, void (T::*m)(float)) : name(n), arg(AnimEventArg::Float) {
        call = [m](T& t, const AnimationEvent& e) { (t.*m)(e.floatParameter); };
    }
    AnimHandler(const char* n, void (T::*m)(const std::string&)) : name(n), arg(AnimEventArg::String) {
        call = [m](T& t, const AnimationEvent& e) { (t.*m)(e.stringParameter); };
    }
    AnimHandler(const char* n, void (T::*m)(std::string)) : name(n), arg(AnimEventArg::String) {
        call = [m](T& t, const AnimationEvent& e) { (t.*m)(e.stringParameter); };
    }

    const char* name;
    AnimEventArg arg;
    std::function<void(T&, const AnimationEvent&)> call;
};

/// Event name -> handler of one receiver class. A handler of a kind other than the event's
/// argument gets that kind's field of the event (0 or empty); the content lint reports such
/// mismatches.
class AnimEventTable final {
public:
    using Invoker = std::function<void(AnimEventReceiver&, const AnimationEvent&)>;
    struct Entry {
        std::string name;
        AnimEventArg arg = AnimEventArg::None;
        Invoker invoke;
    };

    AnimEventTable() = default;
    explicit AnimEventTable(std::string className) : className_(std::move(className)) {}

    template <typename T>
    static AnimEventTable Of(std::initializer_list<AnimHandler<T>> handlers, std::string className = {}) {
        static_assert(std::is_base_of_v<AnimEventReceiver, T>, "the class must derive from AnimEventReceiver");
        AnimEventTable table(std::move(className));
        for (const AnimHandler<T>& h : handlers) {
            auto call = h.call;
            table.Add(h.name, h.arg,
                      [call](AnimEventReceiver& r, const AnimationEvent& e) { call(static_cast<T&>(r), e); });
        }
        return table;
    }

    /// A second entry for a name is a bug in the table.
    void Add(std::string name, AnimEventArg arg, Invoker invoke);
    /// Null when the class has no handler of that name.
    const Entry* Find(std::string_view name) const;
    const std::vector<Entry>& entries() const { return entries_; }
    const std::string& className() const { return className_; }

private:
    std::string className_;
    std::vector<Entry> entries_;
    std::unordered_map<std::string, size_t> index_;
};

const char* ToString(AnimEventArg arg);

}  // namespace engine
