#pragma once
#include <string>

#include "engine/scene/Behaviour.hpp"

/// Starts the online-services core once per launch, without waiting for it.
class OnlineServices final : public engine::Behaviour {
public:
    /// The last one to wake.
    static inline OnlineServices* instance = nullptr;
    std::string environment = "production";

    ~OnlineServices() override {
        if (instance == this) instance = nullptr;
    }
    void Awake() override { instance = this; }

    /// A failed start is ignored: nothing reported, nothing retried.
    void Init();

    static void ResetStatics() { instance = nullptr; }
};
