/*
 * Drives a machine that first waits, then floats, heals an enemy within reach, and breaks apart
 * when its time or health runs out. IE_Working calls HealStep for the healing, while separate
 * routines publish its position, count down its life, move its shadow, bounce it off the edges and
 * animate its parts. They share the rigidbody, the health row in AllObjectsInfo and deactiveTimer,
 * which the one-second countdown and each heal both reduce. Hits arrive through OnTriggerEnter2D
 * and go on to Damaged. Timeout, countdown and fatal hits meet in DeActive, whose ending_ flag
 * lets the break-up start once.
 */
#include <algorithm>
#include <cmath>

#include "bosses/MechHealGenerator.hpp"
#include "characters/AttackInfo.hpp"
#include "characters/EnemySelecter.hpp"
#include "characters/HitBoxForce.hpp"
#include "characters/PropHit.hpp"
#include "core/AllObjectsInfo.hpp"
#include "core/Audio.hpp"
#include "core/Calc.hpp"
#include "core/Cam.hpp"
#include "core/Consts.hpp"
#include "core/GM.hpp"
#include "core/Generator.hpp"
#include "core/RealTimeData.hpp"
#include "core/YieldInstructionCache.hpp"
#include "engine/core/Random.hpp"
#include "engine/core/Time.hpp"
#include "engine/physics/Collider2D.hpp"
#include "engine/physics/Rigidbody2D.hpp"
#include "engine/render/SpriteRenderer.hpp"
#include "engine/scene/GameObject.hpp"
#include "engine/scene/Transform.hpp"
#include "modes/MechSideWallController.hpp"

namespace {
void Spawn(int kind, engine::Vec2 at, std::initializer_list<float> data = {}, engine::Transform* target = nullptr) {
    Generator::Get().SpawnObj(kind, at, data, target);
}
void Sfx(const engine::Component& from, int n, float lo = 1.0f, float hi = 1.0f) {
    Audio::Get().PlaySFX(n, lo, hi, 0.0f, from.transform()->position().xy());
}
constexpr float kHealReach = 100.0f;
constexpr float kHealSpeedLimit = 20.0f;
constexpr float kPullDistance = 20.0f;
}  // namespace

// The 20 seconds of activeTime are spent only inside the loop, so the two-second pause before it
// is extra. While showHealingLineEffect is set, the loop runs on each fixed step and pays that
// step's time; otherwise it searches once a second and pays 1.0.
engine::Routine MechHealGenerator::IE_Working() {
    co_await YieldInstructionCache::WaitForSeconds(gravityReleaseTime);
    if (rb) {
        rb->SetDrag(dragAmount);
        rb->SetGravityScale(0.0f);
    }
    activeTime = 20.0f;
    co_await YieldInstructionCache::WaitForSeconds(2.0f);
    while (activeTime > 0.0f) {
        HealStep();
        if (showHealingLineEffect) {
            activeTime -= engine::Time::fixedDeltaTime;
            co_await YieldInstructionCache::WaitForFixedUpdate;
        } else {
            co_await YieldInstructionCache::WaitForSeconds(1.0f);
            activeTime -= 1.0f;
        }
    }
    co_await YieldInstructionCache::WaitForSeconds(0.2f);
    DeActive();
}

void MechHealGenerator::HealStep() {
    FindTarget();
    bool heal = false;
    EnemySelecter* patient = nullptr;
    if (foundEnemyArrayNumber != engine::kNone) {
        // One index serves both SCRT_EnemyList and enemy, so the patient and the row read below
        // belong together. The list entry may be null, which rules out healing.
        patient = AllObjectsInfo::SCRT_EnemyList[static_cast<size_t>(foundEnemyArrayNumber)];
        TF_Target = patient ? patient->GetTF_CenterBone() : nullptr;
        if (patient && !TF_Target) TF_Target = patient->transform();
        dist = engine::Vec2::Distance(Pos(), AllObjectsInfo::enemy[static_cast<size_t>(foundEnemyArrayNumber)].pos);
        const float speed = rb ? rb->velocity().magnitude() : 0.0f;
        // dist goes to the row's published position, while distance below goes to the aim point. A
        // machine moving at 20 or faster has to slow down first, only kinds from 50 up qualify,
        // and the screen test looks at the generator, not at the patient.
        heal = patient && TF_Target && dist < kHealReach && speed < kHealSpeedLimit && patient->kindOfCharacter >= 50 &&
               Calc::IsVisibleCharacterOnScreen(Pos()).x > -50.0f;
    }
    if (heal) {
        const engine::Vec2 centre = TF_Target->position().xy();
        distance = engine::Vec2::Distance(Pos(), centre);
        // Within 20 units no force is added, so the machine coasts near the patient instead of
        // being pushed through it.
        if (distance > kPullDistance && rb) rb->AddForce((centre - Pos()).normalized() * 200.0f);
        // The cooldown runs down only in steps where healing is possible, so losing the patient
        // pauses it. Each heal also costs 2 of the machine's life: with deactiveTimer at 10, one
        // heal and the next one-second tick leave 7.
        if (healCoolTime <= 0.0f) {
            healCoolTime = kHealCoolTime;
            deactiveTimer -= 2;
            RotateBody(2.0f, 0.75f);
            patient->IncreaseHP(addHPAmount);
            Sfx(*this, Consts::Sfx::Healing1);
            Spawn(Consts::Obj::HealingEffect1, centre);
            GM::Get().SpawnDamageText(AllObjectsInfo::enemy[static_cast<size_t>(foundEnemyArrayNumber)].pos,
                                      addHPAmount, 2, 1);
        } else {
            healCoolTime -= engine::Time::fixedDeltaTime;
        }
    }
    ShowHealingLineEffect(heal);
}

// Distance checks such as the one in HealStep read rows, not transforms, so the row has to follow
// the body on each step.
engine::Routine MechHealGenerator::IE_RefreshPosition() {
    while (true) {
        if (Enemy* row = PropHit::Row(arrayNumForAllObjectsInfo)) row->pos = Pos();
        co_await YieldInstructionCache::WaitForFixedUpdate;
    }
}

// The timer is tested only on its ticks. Heals may have pushed it below 0 by then, hence <= and
// not a test for 0.
engine::Routine MechHealGenerator::IE_DeactiveTimer() {
    while (true) {
        co_await YieldInstructionCache::WaitForSeconds(1.0f);
        deactiveTimer -= 1;
        if (deactiveTimer <= 0) {
            DeActive();
            co_return;
        }
    }
}

// The shadow follows x alone and stays at height 0. Once the row is gone or its health is spent,
// it is parked far out of view.
engine::Routine MechHealGenerator::IE_DrawShadow() {
    while (true) {
        const Enemy* row = PropHit::Row(arrayNumForAllObjectsInfo);
        if (!row || row->hp <= 0.0f) break;
        TF_Shadow->SetPosition({Pos().x, 0.0f, 0.0f});
        TF_Shadow->SetRotation(0.0f);
        co_await YieldInstructionCache::WaitForFixedUpdate;
    }
    TF_Shadow->SetPosition({0.0f, 9999.0f, 0.0f});
}

void MechHealGenerator::ImpactEffects(float duration, float strength) {
    Spawn(Consts::Obj::ExplosionEffect3, Pos());
    Sfx(*this, Consts::Sfx::MechBroken2, 0.9f, 1.0f);
    Cam::Get().Shake(duration, strength);
}

engine::Routine MechHealGenerator::IE_CheckBounce() {
    while (true) {
        if (Cam& cam = Cam::Get(); rb) {
            const float cx = cam.transform()->position().x, w = cam.screenSize.x;
            const engine::Vec2 p = Pos();
            engine::Vec2 v = rb->velocity();
            // Asking for speed towards the edge keeps a body that has already turned from being
            // flipped back while still past the line. With the healing line up, the side edges do
            // not turn it.
            if (!showHealingLineEffect &&
                ((p.x < cx - w + 1.0f && v.x < -1.0f) || (p.x > cx + w - 1.0f && v.x > 1.0f))) {
                rb->SetVelocity({-v.x, v.y});
                if (std::fabs(v.x) > 15.0f) ImpactEffects(0.05f, 0.1f);
                // Read again so the vertical bounce keeps the new sideways direction: (-20, 18) in
                // the top left corner leaves as (20, -18).
                v = rb->velocity();
            }
            if (p.y > 0.95f * cam.screenSize.y && v.y > 0.0f) {
                rb->SetVelocity({v.x, -v.y});
                if (v.y > 15.0f) ImpactEffects(0.05f, 0.1f);
            } else if (p.y < 1.0f && v.y < -15.0f) {
                rb->SetVelocity({v.x, -v.y});
                ImpactEffects(0.1f, 0.5f);
            } else if (const MechSideWallController& walls = MechSideWallController::Get(); walls.isActive) {
                if (p.x < walls.leftX) {
                    Spawn(Consts::Obj::ExplosionEffect3, {walls.leftX, p.y});
                    // Set 0.1 inside the wall, with the direction forced by fabs and not flipped,
                    // so a body already moving inwards keeps going. With leftX at -30 and v.x at
                    // -12, it ends at -29.9 moving at 12.
                    tf->SetPosition({walls.leftX + 0.1f, p.y, 0.0f});
                    rb->SetVelocity({std::fabs(v.x), v.y});
                } else if (p.x > walls.rightX) {
                    Spawn(Consts::Obj::ExplosionEffect3, {walls.rightX, p.y});
                    tf->SetPosition({walls.rightX - 0.1f, p.y, 0.0f});
                    rb->SetVelocity({-std::fabs(v.x), v.y});
                }
            }
        }
        co_await YieldInstructionCache::WaitForFixedUpdate;
    }
}

engine::Routine MechHealGenerator::IE_MechColorController() {
    float b = 1.0f, dir = -1.0f;
    while (true) {
        // Only blue changes, so the part fades between white and yellow, about a third of a second
        // each way.
        b += dir * 3.0f * engine::Time::fixedDeltaTime;
        if (b <= 0.0f || b >= 1.0f) {
            b = std::clamp(b, 0.0f, 1.0f);
            dir = -dir;
        }
        SR_MechList[1]->color = {1.0f, 1.0f, b, 1.0f};
        TF_MechCenter->SetLocalRotation(TF_MechCenter->localRotation() + 10.0f);
        co_await YieldInstructionCache::WaitForFixedUpdate;
    }
}

void MechHealGenerator::OnTriggerEnter2D(engine::Collider2D& other) {
    engine::GameObject* from = other.gameObject();
    const std::string& tag = from->tag();
    AttackInfo* a = PropHit::OwnedZoneRecord(*from);
    if (!a) return;
    attackInfo = a;
    // An x at or beyond kAngleCode in either sign carries an angle; making it positive lets one
    // test catch both.
    if (a->force.x <= -AttackInfo::kAngleCode) a->force.x = -a->force.x;
    if (a->force.x >= AttackInfo::kAngleCode)
        forceAngle = ResolveAngleCodedForce(*a, other.transform()->position().xy(), Pos());
    Sfx(*this, Consts::Sfx::MechBroken2, 0.9f, 1.0f);
    if (tag == "AttackZone" || tag == "ShockStunZone") {
        Damaged(*a);
    } else if (tag == "LightingStunZone") {
        Spawn(Consts::Obj::LightningStunEffect, Pos(), {1.0f}, tf);
        Damaged(*a);
    }
}

void MechHealGenerator::Damaged(AttackInfo& attack) {
    Enemy* row = PropHit::Row(arrayNumForAllObjectsInfo);
    if (!row || row->hp <= 0.0f || ending_) return;
    const engine::Vec2 at = Pos();
    Spawn(Consts::Obj::ExplosionEffect3, at);
    if (defenseType == DefenseType::normal) {
        const float power = static_cast<float>(attack.power);
        // Attacks of type 0 take their full power and others a fifth, so power 50 takes 50 or 10.
        // Under another defenseType the hit still pushes but costs no health.
        row->hp -= attack.type == 0 ? power : power * 0.2f;
    }
    if (rb) {
        rb->SetDrag(1.5f);
        rb->SetVelocity(attack.force * 3.0f);
    }
    PropHit::Feedback(at, attack);
    if (row->hp <= 0.0f) {
        DeActive();
        return;
    }
    RotateBody(engine::Random::RangeInt(0, 2) == 0 ? 2.0f : -2.0f, 0.75f);
}

void MechHealGenerator::DeActive() {
    if (ending_) return;
    ending_ = true;
    StartCoroutine(IE_DeActive());
}

engine::Routine MechHealGenerator::IE_DeActive() {
    if (Enemy* row = PropHit::Row(arrayNumForAllObjectsInfo)) {
        row->hp = 0.0f;
        // The slot is cleared only while it still points at this object, so another character's
        // entry is left alone.
        auto& slot = AllObjectsInfo::SCRT_EnemyList[static_cast<size_t>(arrayNumForAllObjectsInfo)];
        if (slot && slot->gameObject() == go) slot = nullptr;
    }
    const engine::Vec2 at = Pos();
    Spawn(Consts::Obj::MechBrokenPieces, at, {0.7f});
    Spawn(Consts::Obj::ExplosionEffect4, at);
    Spawn(Consts::Obj::BrokenPieceParticle1, at);
    Sfx(*this, Consts::Sfx::MechBroken1);
    Sfx(*this, Consts::Sfx::Electricle);
    ShowHealingLineEffect(false);
    StopCo();
    TF_Shadow->SetPosition({0.0f, 9999.0f, 0.0f});
    co_await YieldInstructionCache::WaitForFixedUpdate;
    go->SetActive(false);
}
