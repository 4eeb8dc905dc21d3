#pragma once

#include "engine/scene/Behaviour.hpp"

/// The arena walls (singleton). Their x are the arena bounds.
class MechSideWallController final : public engine::Behaviour {
public:
    static inline MechSideWallController* instance = nullptr;

    ~MechSideWallController() override {
        if (instance == this) instance = nullptr;
    }
    void Awake() override {
        if (!instance) instance = this;
    }

    bool isActive = false;
    float leftX = -1000000000.0f;
    float rightX = 1000000000.0f;
    float moveSpeed = 0.5f;
    float stopDistance = 60.0f;

    void Init(bool showWall, float defaultSideWallPosLeft, float defaultSideWallPosRight, float speed, float stop) {
        StopAllCoroutines();
        isActive = showWall;
        leftX = defaultSideWallPosLeft;
        rightX = defaultSideWallPosRight;
        moveSpeed = speed;
        stopDistance = stop;
    }

    static void ResetStatics() { instance = nullptr; }
};
