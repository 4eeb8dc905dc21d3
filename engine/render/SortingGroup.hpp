#pragma once
#include <cstdint>
#include <string>
#include <string_view>

#include "engine/scene/Behaviour.hpp"

namespace engine {

/// Draws the renderers of its object and everything below it as one block at its own sorting
/// layer, order and z; inside the block they sort by their own values.
class SortingGroup final : public Behaviour {
public:
    SortingGroup();
    ~SortingGroup() override;

    int sortingLayerID;
    int sortingOrder = 0;
    void SetSortingLayerName(std::string_view name);
    const std::string& sortingLayerName() const;

    /// Unique per group, so that two groups with equal values never interleave.
    uint32_t id() const { return id_; }

    /// The nearest enabled group on t or an ancestor, or null.
    static const SortingGroup* Above(const Transform* t);

    void OnEnable() override;
    void OnDisable() override;

private:
    uint32_t id_;
};

}  // namespace engine
