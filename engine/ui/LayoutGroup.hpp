#pragma once
#include "engine/scene/Behaviour.hpp"

namespace engine::ui {

/// Places the active children of its object. Told at once when its own size changes or a
/// child is activated or deactivated, so positions can be read in the same frame.
class LayoutGroup : public Behaviour {
public:
    /// Places the children now.
    virtual void Relayout() = 0;

    void OnEnable() override { Relayout(); }
};

}  // namespace engine::ui
