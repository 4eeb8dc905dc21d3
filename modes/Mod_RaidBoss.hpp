#pragma once

#include "engine/scene/Behaviour.hpp"

/// The raid mode (singleton).
class Mod_RaidBoss final : public engine::Behaviour {
public:
    static inline Mod_RaidBoss* instance = nullptr;

    ~Mod_RaidBoss() override {
        if (instance == this) instance = nullptr;
    }
    void Awake() override {
        if (!instance) instance = this;
    }

    bool gameStart = false;
    float playerStartPosX = 0.0f;
    int survivorCount = 0;

    void AddSurvivorCount(int num) { survivorCount += num; }
    void Init() {}
    /// The countdown's end: the raid boss comes. Until the boss exists it is counted.
    void SpawnBoss() { ++bossSpawns; }
    int bossSpawns = 0;

    static void ResetStatics() { instance = nullptr; }
};
