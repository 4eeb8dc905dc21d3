#pragma once
#include "bosses/Enemy110.hpp"
#include "core/HiddenLevelController.hpp"
#include "core/RealTimeData.hpp"
#include "enemies/Enemy21.hpp"
#include "engine/physics/Rigidbody2D.hpp"
#include "tests/support/EnemyFixture.hpp"

/// A hidden stage at a level, where a test spawns the rider through the real spawner and lets
/// its entrance call up the big spider.
class RiderFixture : public EnemyFixture {
public:
    static constexpr int kRider = 114;

    explicit RiderFixture(int level = 3) {
        RealTimeData::kindOfStage = Consts::Stage::HiddenBoss;
        HiddenLevelController::hiddenLevel = level;
    }
    ~RiderFixture() override { HiddenLevelController::hiddenLevel = 0; }

    /// The rider and the spider it called up, both through their entrances; null on failure.
    std::pair<Enemy110*, Enemy21*> Pair(float playerX = 0.0f) {
        Player::instance->transform()->SetPosition({playerX, 0.0f, 0.0f});
        Enemy110* rider = Spawn<Enemy110>(kRider, {playerX + 20.0f, 1.0f}, {0});
        if (!rider) return {nullptr, nullptr};
        h.StepPhysics(4);
        return {rider, rider->SCRT_BigMechSpider};
    }

    /// Seats the rider on the spider at once, as its landing there does.
    static void Mount(Enemy110& rider, Enemy21& spider) {
        rider.tf->SetPosition(spider.tf->position() + engine::Vec3{0.0f, 1.0f, 0.0f});
        rider.rb->SetVelocity({0.0f, -3.0f});
        rider.SCRT_OnTheFloorSensor->onTheFloorFlag = false;
        rider.freezingTime = 0.0f;
        rider.Tick();
    }

    /// Only the test's own calls decide.
    static void Still(Enemy110& e) { e.StopCoroutine(e.CO_Motions); }
    static void Still(Enemy21& e) { e.StopCoroutine(e.CO_Motions); }
};
