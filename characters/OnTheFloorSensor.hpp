#pragma once
#include "engine/scene/Behaviour.hpp"

namespace engine {
class EdgeCollider2D;
}

/// The edge under a fighter's feet: on the floor while a collider tagged "Floor" touches it.
class OnTheFloorSensor final : public engine::Behaviour {
public:
    bool onTheFloorFlag = false;
    /// The sensor edge on this object. Not owned.
    engine::EdgeCollider2D* COL_Sensor = nullptr;

    void Awake() override;
    /// A carried fighter switches its sensor off.
    void ActiveSwitch(bool on);
    void OnTriggerEnter2D(engine::Collider2D& other) override;
    void OnTriggerExit2D(engine::Collider2D& other) override;
};
