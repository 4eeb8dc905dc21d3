#pragma once

#include "engine/scene/Behaviour.hpp"
#include "engine/scene/Current.hpp"

/// The raid mode (singleton).
class Mod_RaidBoss final : public engine::Behaviour, public engine::Current<Mod_RaidBoss> {
public:
    ~Mod_RaidBoss() override {}
    void Awake() override { ClaimCurrent(); }

    bool gameStart = false;
    float playerStartPosX = 0.0f;
    int survivorCount = 0;

    void AddSurvivorCount(int num) { survivorCount += num; }
    void Init() {}
    /// The countdown's end: the raid boss comes. Until the boss exists it is counted.
    void SpawnBoss() { ++bossSpawns; }
    int bossSpawns = 0;
};
