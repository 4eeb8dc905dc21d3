#include "weapons/Arrow1.hpp"

#include <string>

#include "characters/AttackInfo.hpp"
#include "core/Calc.hpp"
#include "core/Cam.hpp"
#include "core/Consts.hpp"
#include "core/YieldInstructionCache.hpp"
#include "engine/core/Time.hpp"
#include "engine/physics/Collider2D.hpp"
#include "engine/physics/Rigidbody2D.hpp"
#include "engine/render/SpriteRenderer.hpp"
#include "engine/scene/GameObject.hpp"

namespace {
// Zone type of each arrow kind (the piercing kinds hit like a plain and a lightning arrow).
constexpr int kZoneOfKind[] = {0, 1, 2, 3, 0, 2};
}  // namespace

void Arrow1::Awake() {
    AttackObject::Awake();
    if (!sr) sr = CopyPicture("arrow", "Effect");
    org_Color = sr->color;
}

void Arrow1::Init(float layerNumber, float arrayNumber, float power, engine::Vec2 vel, float numberOfKind, float chance,
                  float time) {
    StopAllCoroutines();
    co.assign(co.size(), {});
    SetAttackLayer(static_cast<int>(layerNumber));
    if (col) col->SetEnabled(true);
    if (rb) {
        rb->SetAngularVelocity(0.0f);
        rb->SetVelocity(vel);
    }
    sr->color = org_Color;
    tf->SetRotation(Calc::VelocityToQuaternionAngle({vel.x, vel.y, 0.0f}));

    SetOwner(static_cast<int>(arrayNumber));
    // The knock-back is the launch velocity with most of its push along the ground taken out.
    SetRecord(power, 5, {0.3f * vel.x, vel.y});

    kind = static_cast<int>(numberOfKind);
    if (kind >= 0 && kind <= 5) {
        SetZoneType(kZoneOfKind[kind], time, chance);
        if (Pierces()) sr->color = engine::Color{0.0f, 0.0f, 0.0f, 1.0f};
    }
    co[0] = StartCoroutine(IE_CheckHitTheGround());
    co[1] = StartCoroutine(IE_DeActiveTimer());
}

engine::Routine Arrow1::IE_CheckHitTheGround() {
    while (true) {
        co_await YieldInstructionCache::WaitForFixedUpdate;
        if (tf->position().y > 0.0f) continue;
        engine::Vec2 p = Position2D();
        Spawn(Consts::Obj::Arrow2, p, {tf->rotation()});
        DeActive();
        co_return;
    }
}

engine::Routine Arrow1::IE_DeActiveTimer() {
    float flown = 0.0f;
    while (true) {
        Cam& cam = Cam::Get();
        engine::Vec2 c = cam.tf->position().xy();
        engine::Vec2 v = rb ? rb->velocity() : engine::Vec2{};
        engine::Vec2 p = Position2D();
        bool gone = (v.x < 0.0f && p.x < c.x - cam.screenSize.x) || (v.x > 0.0f && p.x > c.x + cam.screenSize.x) ||
                    (v.y > 0.0f && p.y > c.y + cam.screenSize.y);
        if (gone) {
            DeActive();
            co_return;
        }
        flown += engine::Time::fixedDeltaTime;
        if (flown >= kLife) {
            DeActive();
            co_return;
        }
        co_await YieldInstructionCache::WaitForFixedUpdate;
    }
}

void Arrow1::DeActive() {
    StopAllCoroutines();
    co.assign(co.size(), {});
    StartCoroutine(IE_DeActive(engine::Time::inFixedTimeStep));
}

engine::Routine Arrow1::IE_DeActive(bool duringAStep) {
    // Ended by a contact, the arrow still has the rest of that step to come: the step after it
    // is its last, in which it flies on and can touch another hurt box.
    if (duringAStep) co_await YieldInstructionCache::WaitForFixedUpdate;
    co_await YieldInstructionCache::WaitForFixedUpdate;
    go->SetActive(false);
}

void Arrow1::OnTriggerEnter2D(engine::Collider2D& other) {
    if (Pierces() || !SCRT_AttackInfo) return;
    const engine::GameObject& g = *other.gameObject();
    const std::string& tag = g.tag();
    int owner = SCRT_AttackInfo->arrayNumber;
    if (tag == "Player" && owner == -1) return;
    if (tag == "Enemy" && g.name() == std::to_string(owner)) return;
    if (tag == "Player" || tag == "Enemy") DeActive();
}
