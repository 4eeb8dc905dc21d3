/*
 * Runs a breakable crate that falls in, takes hits and may leave an item. Init writes the box into
 * a numbered row of the shared enemy list and starts its routines. From then on the health lives
 * in that row, while the routines keep its position current, watch the walls and count down the
 * lifetime. Both running out of time and running out of health end in the same closing routine,
 * which frees the row and switches the object off; an item appears just when the box was broken.
 */
#include "modes/UnknownBox.hpp"

#include <string>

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
#include "engine/physics/Collider2D.hpp"
#include "engine/physics/Rigidbody2D.hpp"
#include "engine/render/SpriteLibrary.hpp"
#include "engine/render/SpriteRenderer.hpp"
#include "engine/scene/GameObject.hpp"
#include "engine/scene/Scene.hpp"
#include "engine/scene/Transform.hpp"
#include "modes/MechSideWallController.hpp"

namespace {
int Spawn(int kind, engine::Vec2 pos, std::initializer_list<float> data, engine::Transform* target = nullptr) {
    return Generator::Get().SpawnObj(kind, pos, data, target);
}
void Sfx(const engine::Component& from, int n, float low, float high) {
    Audio::Get().PlaySFX(n, low, high, 0.0f, from.transform()->position().xy());
}
}  // namespace

void UnknownBox::Awake() {
    go = gameObject();
    tf = go->transform();
    rb = go->GetComponent<engine::Rigidbody2D>();
    // A crate: it lands and settles where a hit pushes it.
    if (rb) rb->SetGravityScale(3.0f);
    // The hit collider is optional: without a child of this name the pointer is left alone, and
    // Init checks it.
    if (engine::Transform* hit = tf->Find("HitBox")) COL_HitCol = hit->gameObject()->GetComponent<engine::Collider2D>();
    // A picture is built here if none has been assigned yet.
    if (!sr) {
        engine::GameObject* look = go->scene()->CreateGameObject("IMG_Box", tf);
        sr = look->AddComponent<engine::SpriteRenderer>();
        sr->sprite = engine::SpriteLibrary::Find("mystery_box");
        sr->SetSortingLayerName("Enemy");
        sr->sortingOrder = 2;
    }
}

// Resets what an earlier use may have left behind, so the same object can be started again. Kind 1
// means gems, normally one and two when the draw is 0; any other kind means a bead item.
void UnknownBox::Init(int arrayNum, float kind) {
    deactiveTimer = static_cast<int>(kLifeSeconds);
    kindOfSpawnItemNumber = 0;
    spawnItemAmount = 1;
    if (kind == 1.0f) {
        kindOfSpawnItemNumber = 1;
        spawnItemAmount = engine::Random::RangeInt(0, 10) == 0 ? 2 : 1;
    }
    arrayNumForAllObjectsInfo = arrayNum;
    if (COL_HitCol) COL_HitCol->gameObject()->SetName(std::to_string(arrayNum));
    defenseType = DefenseType::normal;
    ending_ = false;
    SetBoxStats();
    if (rb) rb->SetVelocity({0.0f, -30.0f});
    // Old routines must go before new ones start, or a leftover timer could end the box early.
    StopCo();
    co[0] = StartCoroutine(IE_RefreshPosition());
    co[1] = StartCoroutine(IE_DeactiveTimer(static_cast<float>(deactiveTimer)));
    // Decided once: walls that become active later are not checked for this box.
    if (MechSideWallController::Get().isActive) co[2] = StartCoroutine(IE_CheckSideWall());
}

void UnknownBox::SetBoxStats() {
    PropHit::PutRow(arrayNumForAllObjectsInfo, go->name(), tf->position().xy(), hp, hitSize, *tf);
}

void UnknownBox::StopCo() {
    for (engine::Coroutine& c : co) {
        StopCoroutine(c);
        c = {};
    }
}

engine::Routine UnknownBox::IE_RefreshPosition() {
    while (true) {
        // The box's own point, not y + 2 as for fighters.
        if (Enemy* row = PropHit::Row(arrayNumForAllObjectsInfo)) row->pos = tf->position().xy();
        co_await YieldInstructionCache::WaitForFixedUpdate;
    }
}

engine::Routine UnknownBox::IE_DeactiveTimer(float timer) {
    co_await YieldInstructionCache::WaitForSeconds(timer);
    // Started as a separate routine because the closing one calls StopCo, which stops this timer.
    // Run inside it, the ending would be cut off halfway.
    StartCoroutine(IE_DeActive(false));
}

engine::Routine UnknownBox::IE_CheckSideWall() {
    while (true) {
        const MechSideWallController& w = MechSideWallController::Get();
        engine::Vec3 p = tf->position();
        const float left = w.leftX, right = w.rightX;
        int side = p.x < left ? -1 : p.x > right ? 1 : 0;
        if (side != 0) {
            // Puts the box 2 inside the wall it passed: with the left wall at -20, an x of -21
            // becomes -18.
            p.x = side < 0 ? left + 2.0f : right - 2.0f;
            tf->SetPosition(p);
            if (rb) {
                engine::Vec2 v = rb->velocity();
                // Turns the box round if it is still heading outwards. One already moving inwards
                // keeps its speed.
                if ((side < 0 && v.x < 0.0f) || (side > 0 && v.x > 0.0f)) rb->SetVelocity({-v.x, v.y});
            }
            Spawn(Consts::Obj::ExplosionEffect3, {p.x, p.y}, {});
            Sfx(*this, Consts::Sfx::MetalHit3, 0.9f, 1.0f);
        }
        co_await YieldInstructionCache::WaitForFixedUpdate;
    }
}

// Reads attackInfo without a check, so the caller must have set it.
void UnknownBox::CalcForce(const engine::Collider2D& other) {
    forceAngle = ResolveAngleCodedForce(*attackInfo, other.transform()->position().xy(), tf->position().xy());
}

void UnknownBox::OnTriggerEnter2D(engine::Collider2D& other) {
    engine::GameObject* from = other.gameObject();
    const std::string& tag = from->tag();
    // A first filter by tag, before the component lookup. Other zones that carry an AttackInfo get
    // as far as the sound but do no damage.
    if (tag.find("Zone") == std::string::npos) return;
    attackInfo = from->GetComponent<AttackInfo>();
    if (!attackInfo) return;
    // Large x values stand for an angle instead of a plain push, and have to be worked out before
    // Damaged uses the attack.
    if (attackInfo->force.x >= AttackInfo::kAngleCode) CalcForce(other);
    Sfx(*this, Consts::Sfx::MetalHit3, 0.9f, 1.0f);
    if (tag == "AttackZone" || tag == "ShockStunZone") {
        Damaged(*attackInfo);
    } else if (tag == "LightingStunZone") {
        Spawn(Consts::Obj::LightningStunEffect, tf->position().xy(), {1.0f}, tf);
        Damaged(*attackInfo);
    }
}

void UnknownBox::Damaged(AttackInfo& attack) {
    Enemy* row = PropHit::Row(arrayNumForAllObjectsInfo);
    // Hits are ignored once the row is gone, the health is used up or the ending has begun, so the
    // box cannot break twice.
    if (!row || row->hp <= 0.0f || ending_) return;
    const engine::Vec2 at = tf->position().xy();
    Spawn(Consts::Obj::ExplosionEffect3, at, {});
    // With another defence type the health stays, but the push and the feedback still happen. In
    // the normal case 100 health against hits of 40 goes to 60, 20 and -20, and the third hit
    // breaks the box.
    if (defenseType == DefenseType::normal) row->hp -= static_cast<float>(attack.power);
    if (rb) rb->SetVelocity(attack.force);
    PropHit::Feedback(at, attack);
    if (row->hp <= 0.0f) StartCoroutine(IE_DeActive(true));
}

engine::Routine UnknownBox::IE_DeActive(bool spawnItem) {
    // Set before anything else, as the object stays active until the next physics step and could
    // still be hit.
    ending_ = true;
    if (Enemy* row = PropHit::Row(arrayNumForAllObjectsInfo)) {
        row->hp = 0.0f;
        auto& slot = AllObjectsInfo::SCRT_EnemyList[static_cast<size_t>(arrayNumForAllObjectsInfo)];
        // The slot is cleared just while it still belongs to this box, so a newer occupant is left
        // in place.
        if (slot && slot->gameObject() == go) slot = nullptr;
    }
    const engine::Vec2 at = tf->position().xy();
    Spawn(Consts::Obj::BrokenPieceParticle1, at, {});
    Sfx(*this, Consts::Sfx::MechClose, 1.0f, 1.0f);
    if (spawnItem) {
        if (kindOfSpawnItemNumber == 1 && spawnItemAmount == 2) {
            // The two gems get mirrored values so that they part to the left and right; a single
            // gem gets a span across both sides.
            Spawn(Consts::Obj::Gem, at, {-7.0f, -12.0f, 18.0f, 25.0f});
            Spawn(Consts::Obj::Gem, at, {7.0f, 12.0f, 18.0f, 25.0f});
        } else if (kindOfSpawnItemNumber == 1) {
            Spawn(Consts::Obj::Gem, at, {-7.0f, 7.0f, 18.0f, 25.0f});
        } else {
            const float piece = static_cast<float>(engine::Random::RangeInt(1, 4));
            const float id = static_cast<float>(engine::Random::RangeInt(1, 14));
            Spawn(Consts::Obj::BeadItem, at, {piece, id, 30.0f});
            Sfx(*this, Consts::Sfx::ArmorDrop, 1.1f, 1.2f);
        }
    }
    // This routine's own handle is not kept in co, so it survives the call and can switch the
    // object off.
    StopCo();
    co_await YieldInstructionCache::WaitForFixedUpdate;
    go->SetActive(false);
}
