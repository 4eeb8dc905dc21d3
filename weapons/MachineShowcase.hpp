#pragma once
#include "engine/core/Vec2.hpp"

namespace engine {
class Scene;
}
class BounceChainingBeam;
class ElectricChainMech;
class MechOrb_LightningBall;
class Robot_B01B_Bounce;
class BlasterShield;

/// A developer's scene of the machines that no spawner creates: the player-side lightning orb,
/// the beam that reflects off the view's edges, the chain mech with its three balls and lines,
/// the bouncing ball robot and the empty blaster shield, put around a point of the field.
/// The objects are built once; a second call returns the ones already there.
class MachineShowcase final {
public:
    struct Machines {
        MechOrb_LightningBall* orb = nullptr;
        BounceChainingBeam* beam = nullptr;
        ElectricChainMech* chain = nullptr;
        Robot_B01B_Bounce* robot = nullptr;
        BlasterShield* shield = nullptr;
    };

    /// Places the machines around `around` (a point on the floor); the orb is started with its
    /// test values and fires a volley every few seconds.
    static Machines Place(engine::Scene& scene, engine::Vec2 around);
};
