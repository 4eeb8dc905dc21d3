#pragma once
#include <string>

#include "engine/scene/Behaviour.hpp"

namespace engine {
class ParticleSystem;
}

/// Acts when its particle system has stopped: "rainSoundOFF" stops the rain loop, "justDeActive"
/// hides its own object, anything else does nothing.
class OnlyStopActionCallbackForParticle final : public engine::Behaviour {
public:
    /// Hooks the system's stop callback to this component (the system must outlive it).
    void Attach(engine::ParticleSystem& ps);
    void OnParticleSystemStopped();

    std::string kindOfSwtich;
};
