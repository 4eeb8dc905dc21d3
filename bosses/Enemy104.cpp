#include "bosses/Enemy104.hpp"

#include <algorithm>

#include "bosses/BlastTrap.hpp"
#include "core/Consts.hpp"
#include "core/Generator.hpp"
#include "core/VariousInfo.hpp"
#include "engine/core/Random.hpp"
#include "engine/scene/GameObject.hpp"
#include "engine/scene/Transform.hpp"

namespace {
constexpr int kHostileLayer = 12;
}

std::string Enemy104::SpeechLine() const { return LineOf(VariousInfo::gemBossSpeechList); }

void Enemy104::CallCompanion() {
    // A turret of an earlier life must not answer for this one; the new turret links itself.
    SCRT_BlastTrap = nullptr;
    temp = basicAtkPower;
    Generator::Get().SpawnObj(
        Consts::Obj::BlastTrap, tf->position().xy(),
        {static_cast<float>(kHostileLayer), TurretSpin(difficultyLevel), 0.0f, 0.0f, static_cast<float>(basicAtkPower)},
        tf);
}

bool Enemy104::CompanionBusy() const {
    // Without a live turret an order would go nowhere: the boss keeps to its fists.
    return !SCRT_BlastTrap || !SCRT_BlastTrap->gameObject()->activeInHierarchy() || SCRT_BlastTrap->shootingON;
}

void Enemy104::ShootBeam() {
    if (!SCRT_BlastTrap) return;
    const auto& list = VariousInfo::blasterShootAmountList;
    int level = std::clamp(difficultyLevel, 0, static_cast<int>(list.size()) - 1);
    SCRT_BlastTrap->ShootBeam(static_cast<float>(list[static_cast<size_t>(level)]));
}

void Enemy104::CompanionOnHit() {
    if (ThrowingBlasterCount < kHitsBeforeThrow || defenseType != DefenseType::normal) {
        ++ThrowingBlasterCount;
        return;
    }
    // A failed roll keeps the count, so every later hit rolls again.
    if (CompanionBusy() || engine::Random::RangeInt(0, 3) != 0) return;
    SCRT_BlastTrap->ThrowingBlasterForBoss(kThrownBeams);
    ThrowingBlasterCount = 0;
}
