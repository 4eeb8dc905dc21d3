#pragma once
#include <functional>
#include <memory>
#include <utility>
#include <vector>

namespace engine::ui {

/// A list of listeners added and removed at run time (a button's click, a field's submit).
/// A listener that needs an argument captures it. Listeners added while the event is being
/// invoked wait for the next invocation; listeners removed meanwhile are not called.
template <typename... Args>
class UIEvent final {
public:
    using Listener = std::function<void(Args...)>;
    using Id = unsigned;

    /// Returns the id to remove it with.
    Id AddListener(Listener fn) {
        Id id = ++lastId_;
        entries_.push_back({id, std::make_shared<Listener>(std::move(fn))});
        return id;
    }
    void RemoveListener(Id id) {
        for (auto& e : entries_) {
            if (e.id == id) e.fn.reset();
        }
        Compact();
    }
    void RemoveAllListeners() {
        for (auto& e : entries_) e.fn.reset();
        Compact();
    }
    int listenerCount() const {
        int n = 0;
        for (const auto& e : entries_) n += e.fn ? 1 : 0;
        return n;
    }

    void Invoke(Args... args) {
        ++invoking_;
        const size_t n = entries_.size();
        for (size_t i = 0; i < n && i < entries_.size(); ++i) {
            // Holding a reference keeps the function alive if it removes itself.
            std::shared_ptr<Listener> fn = entries_[i].fn;
            if (fn) (*fn)(args...);
        }
        --invoking_;
        Compact();
    }

private:
    struct Entry {
        Id id;
        std::shared_ptr<Listener> fn;
    };
    void Compact() {
        if (invoking_ > 0) return;
        std::erase_if(entries_, [](const Entry& e) { return !e.fn; });
    }
    std::vector<Entry> entries_;
    Id lastId_ = 0;
    int invoking_ = 0;
};

}  // namespace engine::ui
