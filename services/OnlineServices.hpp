#pragma once
#include <string>

#include "engine/scene/Behaviour.hpp"
#include "engine/scene/Current.hpp"

/// Starts the online-services core once per launch, without waiting for it.
class OnlineServices final : public engine::Behaviour, public engine::Current<OnlineServices> {
public:
    /// The last one to wake.
    std::string environment = "production";

    ~OnlineServices() override {}
    void Awake() override { TakeCurrent(); }

    /// A failed start is ignored: nothing reported, nothing retried.
    void Init();
};
