#pragma once
#include <vector>

#include "engine/core/Rect.hpp"
#include "engine/scene/Behaviour.hpp"

/// The screen switcher (singleton: the first to wake).
class CanvasList final : public engine::Behaviour {
public:
    static inline CanvasList* instance = nullptr;

    ~CanvasList() override {
        if (instance == this) instance = nullptr;
    }
    void Awake() override {
        if (!instance) instance = this;
    }

    /// Canvas rectangles in canvas units; entry 0 is the main canvas.
    std::vector<engine::Rect> TF_CanvasList;

    static void ResetStatics() { instance = nullptr; }
};
