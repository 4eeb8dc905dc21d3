/*
 * Runs four endless loops side by side: one shoots the balls in turn, and three each watch a pair
 * of balls and show a line while both are at rest. The loops share no flags; the line loops learn
 * of a shot only from the speed of the bodies. The balls and lines must be assigned before Start,
 * since a line loop with a missing ball or body ends for good.
 */
#include "weapons/ElectricChainMech.hpp"

#include "characters/Player.hpp"
#include "core/Calc.hpp"
#include "core/YieldInstructionCache.hpp"
#include "engine/physics/Rigidbody2D.hpp"
#include "engine/render/SpriteRenderer.hpp"
#include "engine/scene/GameObject.hpp"
#include "engine/scene/Transform.hpp"
#include "weapons/ElectricChainer.hpp"

namespace {
constexpr float kShotSpeed = 100.0f;
constexpr float kRestSpeed = 0.1f;
}  // namespace

void ElectricChainMech::Awake() {
    if (const engine::SpriteRenderer* line = electricLineList[0].SR_ElectricLineEffect) {
        // Has to be read before Start, where HideLine sets the scale of the line effects to zero.
        if (line->sprite) defaultLightningLineEffectSizeY = line->transform()->localScale().y;
    }
}

void ElectricChainMech::Start() {
    for (int i = 0; i < kBalls; ++i) HideLine(i);
    StartCoroutine(IE_Shoot());
    StartCoroutine(IE_ShowElectricLine(0, 1));
    StartCoroutine(IE_ShowElectricLine(1, 2));
    StartCoroutine(IE_ShowElectricLine(2, 0));
}

// The index is not checked, so it must be 0 to 2; an empty slot is skipped. With the player 3
// right and 4 up of the ball, the direction is (0.6, 0.8) and the velocity (60, 80).
void ElectricChainMech::ShootMech(int i) {
    ElectricChainer* ball = SCRT_ElectricChainerList[static_cast<size_t>(i)];
    if (!ball) return;
    engine::Vec2 d{0.0f, 0.0f};
    d = (Player::Get().transform()->position().xy() - ball->tf->position().xy()).normalized();
    ball->Init(this, i, d * kShotSpeed);
}

// One round takes 3 x 0.2 + 3 = 3.6 s, so ball 0 is shot at about 1.0 s, 4.6 s, 8.2 s and so on.
engine::Routine ElectricChainMech::IE_Shoot() {
    co_await YieldInstructionCache::WaitForSeconds(1.0f);
    while (true) {
        for (int i = 0; i < kBalls; ++i) {
            ShootMech(i);
            co_await YieldInstructionCache::WaitForSeconds(0.2f);
        }
        co_await YieldInstructionCache::WaitForSeconds(3.0f);
    }
}

void ElectricChainMech::HideLine(int id) {
    ElectricLineList& line = electricLineList[static_cast<size_t>(id)];
    if (line.TF_ElectricLineEffect) line.TF_ElectricLineEffect->SetLocalScale({0.0f, 0.0f, 1.0f});
    if (line.SR_ElectricLineEffect) line.SR_ElectricLineEffect->SetEnabled(false);
}

// Alternates between hiding and showing the line stored under id0. Nothing is awaited between the
// two inner loops, so when the first ends the second runs at least one step, and the outer loop
// cannot spin without waiting.
engine::Routine ElectricChainMech::IE_ShowElectricLine(int id0, int id1) {
    ElectricChainer* a = SCRT_ElectricChainerList[static_cast<size_t>(id0)];
    ElectricChainer* b = SCRT_ElectricChainerList[static_cast<size_t>(id1)];
    ElectricLineList& line = electricLineList[static_cast<size_t>(id0)];
    if (!a || !b || !a->rb || !b->rb) co_return;
    auto moving = [&] {
        return a->rb->velocity().magnitude() > kRestSpeed || b->rb->velocity().magnitude() > kRestSpeed;
    };
    while (true) {
        while (moving()) {
            HideLine(id0);
            co_await YieldInstructionCache::WaitForFixedUpdate;
        }
        // Measured once per rest, as neither ball moves noticeably until the next shot.
        const engine::Vec2 pa = a->tf->position().xy(), pb = b->tf->position().xy();
        const float length = (pb - pa).magnitude();
        if (line.TF_ElectricLine) {
            const engine::Vec2 mid = (pa + pb) * 0.5f;
            line.TF_ElectricLine->SetPosition({mid.x, mid.y, line.TF_ElectricLine->position().z});
            line.TF_ElectricLine->SetRotation(static_cast<float>(Calc::FindAngleBetweenTwoVectors(pa, pb)));
        }
        if (line.SR_ElectricLineEffect) line.SR_ElectricLineEffect->SetEnabled(true);
        while (!moving()) {
            if (line.TF_ElectricLineEffect)
                line.TF_ElectricLineEffect->SetLocalScale({length, defaultLightningLineEffectSizeY, 1.0f});
            co_await YieldInstructionCache::WaitForFixedUpdate;
        }
    }
}
