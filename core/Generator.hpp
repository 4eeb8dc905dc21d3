#pragma once
#include "engine/scene/Behaviour.hpp"

class Pool;

/// The spawner (singleton: the first to wake).
class Generator final : public engine::Behaviour {
public:
    static inline Generator* instance = nullptr;

    ~Generator() override {
        if (instance == this) instance = nullptr;
    }
    void Awake() override {
        if (!instance) instance = this;
    }

    /// Not owned.
    Pool* pool = nullptr;

    static void ResetStatics() { instance = nullptr; }
};
