#pragma once
#include "engine/scene/Current.hpp"

/// The title demo's autopilot as core/'s spawner knows it; the touch input implements it and is
/// its current instance (engine::CurrentAs<Autopilot>).
class Autopilot {
public:
    virtual ~Autopilot() = default;

    /// No touch input counts as no autopilot.
    static bool Running() {
        const Autopilot* a = engine::CurrentAs<Autopilot>::instance;
        return a && a->Playing();
    }

    /// The autopilot plays the player (the title demo).
    virtual bool Playing() const = 0;
};
