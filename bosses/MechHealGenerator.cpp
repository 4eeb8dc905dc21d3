/*
 * Assembles a drone with its spinning body, shadow and beam, throws it with a velocity chosen by
 * kind, and enters it in the shared table of characters. Init resets the state of the last life,
 * scales health and healing with the level, and starts one routine per task. The search walks that
 * table for the nearest wounded boss, and the beam is stretched between the drone and TF_Target.
 * Coroutine handles sit in fixed slots, so a restart can stop every task of the life before.
 */
#include "bosses/MechHealGenerator.hpp"

#include <cmath>
#include <string>

#include "characters/AttackInfo.hpp"
#include "characters/EnemySelecter.hpp"
#include "characters/HitBoxForce.hpp"
#include "characters/PropHit.hpp"
#include "core/AllAreasInfo.hpp"
#include "core/AllObjectsInfo.hpp"
#include "core/Audio.hpp"
#include "core/Calc.hpp"
#include "core/Cam.hpp"
#include "core/Consts.hpp"
#include "core/GM.hpp"
#include "core/Generator.hpp"
#include "core/LevelController.hpp"
#include "core/RealTimeData.hpp"
#include "core/YieldInstructionCache.hpp"
#include "engine/core/Random.hpp"
#include "engine/core/Time.hpp"
#include "engine/physics/Collider2D.hpp"
#include "engine/physics/Rigidbody2D.hpp"
#include "engine/render/Sprite.hpp"
#include "engine/render/SpriteChild.hpp"
#include "engine/render/SpriteLibrary.hpp"
#include "engine/render/SpriteRenderer.hpp"
#include "engine/scene/GameObject.hpp"
#include "engine/scene/Scene.hpp"
#include "engine/scene/Transform.hpp"

namespace {
// The body's pictures share one sorting layer, so orders 3, 4 and 5 alone decide that the core
// lies over the light and the light over the drone.
engine::SpriteRenderer* Picture(engine::GameObject& parent, const char* name, const char* sprite, int order) {
    return engine::AddSpriteChild(*parent.transform(), name, sprite, order, "Enemy");
}
}  // namespace

void MechHealGenerator::Awake() {
    go = gameObject();
    tf = go->transform();
    rb = go->GetComponent<engine::Rigidbody2D>();
    // The hurt box is looked up, not built here; COL_HitCol stays null without it, and Init tests
    // for that.
    if (engine::Transform* hit = tf->Find("HitBox")) COL_HitCol = hit->gameObject()->GetComponent<engine::Collider2D>();
    // From here on the parts are built once and kept for later lives.
    if (TF_Body) return;
    engine::Scene& scene = *go->scene();
    // The look sits at the middle of the hurt box.
    engine::GameObject* body = scene.CreateGameObject("Body", tf);
    body->transform()->SetLocalPosition({0.0f, 0.6f, 0.0f});
    TF_Body = body->transform();
    SR_MechList[0] = Picture(*body, "IMG_Drone", "heal_drone", 3);
    SR_MechList[1] = Picture(*body, "IMG_Light", "heal_drone_light", 4);
    SR_MechList[1]->blend = engine::BlendMode::Additive;
    TF_MechCenter = Picture(*body, "MechCenter", "heal_drone_core", 5)->transform();
    engine::GameObject* shadow = scene.CreateGameObject("Shadow", tf);
    auto* s = shadow->AddComponent<engine::SpriteRenderer>();
    s->sprite = engine::SpriteLibrary::Find("fig_shadow");
    s->SetSortingLayerName("Effect");
    s->sortingOrder = 1;
    s->color.a = 0.45f;
    shadow->transform()->SetLocalScale({0.4f, 0.4f, 1.0f});
    TF_Shadow = shadow->transform();
    // The beam lies in the world between the drone and its patient.
    engine::GameObject* beam = scene.CreateGameObject("HealingLine", nullptr);
    SR_LineEffectList = beam->AddComponent<engine::SpriteRenderer>();
    SR_LineEffectList->sprite = engine::SpriteLibrary::Find("heal_beam");
    SR_LineEffectList->SetSortingLayerName("Effect");
    SR_LineEffectList->sortingOrder = 15;
    SR_LineEffectList->blend = engine::BlendMode::Additive;
    // Sliced drawing lets the beam's length be set through size, without scaling its transform.
    SR_LineEffectList->drawMode = engine::SpriteDrawMode::Sliced;
    // The sprite's own height becomes the beam's thickness; if the sprite is not found, the
    // default 0.5 remains.
    if (SR_LineEffectList->sprite) defaultLineEffectSizeList = SR_LineEffectList->sprite->size.y;
    TF_LineEffectList = beam->transform();
    ShowHealingLineEffect(false);
}

// The beam has no parent, so switching the drone off would leave it on the screen.
void MechHealGenerator::OnDisable() {
    if (SR_LineEffectList) SR_LineEffectList->SetEnabled(false);
}

engine::Vec2 MechHealGenerator::Pos() const { return tf->position().xy(); }

void MechHealGenerator::Init(int arrayNum, float kind) {
    ShowHealingLineEffect(false);
    deactiveTimer = kLife;
    dragAmount = 1.5f;
    arrayNumForAllObjectsInfo = arrayNum;
    ending_ = false;
    const int level = LevelController::Get().level;
    // Level 3 in area 2 gives L = 5: 60 health and 30 healed at a time. The amount healed is
    // always half the drone's own health.
    const float L = static_cast<float>(level + AllAreasInfo::areaNumber);
    hp = 10.0f * L + 10.0f;
    addHPAmount = 5.0f * L + 5.0f;
    // The hurt box carries the character number as its name, so number 12 is named "12".
    if (COL_HitCol) COL_HitCol->gameObject()->SetName(std::to_string(arrayNum));
    defenseType = DefenseType::normal;
    // Health and number must be set first, since the table row is filled from them.
    SetBoxStats();
    // This has to come before the kind is chosen: RotateBody starts the spin in slot 6, and a
    // later StopCo would end it again.
    StopCo();
    TF_Body->SetLocalRotation(90.0f);
    gravityReleaseTime = 1.2f;
    if (rb) {
        rb->SetGravityScale(2.0f);
        rb->SetDrag(0.0f);
    }
    using engine::Random;
    auto velocity = [&](engine::Vec2 v) {
        if (rb) rb->SetVelocity(v);
    };
    // The kinds are whole numbers, so comparing floats exactly works. Thrown drones fly high and
    // keep the 1.2 s gravity release time; dropped ones get a small push, a slower spin against
    // their direction and a release time of 0. With any other kind, velocity is not set and no
    // spin starts.
    if (kind == 1.0f) {
        velocity({static_cast<float>(Random::RangeInt(10, 12)), static_cast<float>(Random::RangeInt(18, 21))});
        RotateBody(Random::RangeFloat(0.8f, 1.0f), 0.4f);
    } else if (kind == -1.0f) {
        velocity({static_cast<float>(Random::RangeInt(-12, -10)), static_cast<float>(Random::RangeInt(18, 21))});
        RotateBody(Random::RangeFloat(-1.0f, -0.8f), 0.4f);
    } else if (kind == 999.0f) {
        velocity({static_cast<float>(Random::RangeInt(2, 7)), static_cast<float>(Random::RangeInt(3, 7))});
        RotateBody(Random::RangeFloat(-0.5f, -0.3f), 0.2f);
        gravityReleaseTime = 0.0f;
    } else if (kind == -999.0f) {
        velocity({static_cast<float>(Random::RangeInt(-7, -2)), static_cast<float>(Random::RangeInt(3, 7))});
        RotateBody(Random::RangeFloat(0.3f, 0.5f), 0.2f);
        gravityReleaseTime = 0.0f;
    }
    co[0] = StartCoroutine(IE_RefreshPosition());
    co[1] = StartCoroutine(IE_DeactiveTimer());
    co[2] = StartCoroutine(IE_DrawShadow());
    co[3] = StartCoroutine(IE_Working());
    co[4] = StartCoroutine(IE_CheckBounce());
    co[5] = StartCoroutine(IE_MechColorController());
}

void MechHealGenerator::SetBoxStats() {
    PropHit::PutRow(arrayNumForAllObjectsInfo, go->name(), Pos(), hp, hitSize, *tf);
}

// Handles are cleared as they are stopped, so no slot refers to an ended routine.
void MechHealGenerator::StopCo() {
    for (engine::Coroutine& c : co) {
        StopCoroutine(c);
        c = {};
    }
}

// Stopping slot 6 first keeps two spins from adding up on the same body.
void MechHealGenerator::RotateBody(float speed, float time) {
    StopCoroutine(co[6]);
    co[6] = StartCoroutine(IE_RotateBody(speed, time));
}

engine::Routine MechHealGenerator::IE_RotateBody(float speed, float time) {
    while (true) {
        const float dt = engine::Time::fixedDeltaTime;
        // Speed 1 with time 0.4 turns 400 degrees per second.
        TF_Body->SetLocalRotation(TF_Body->localRotation() + speed * time * dt * 1000.0f);
        // The speed shrinks towards 0.2 in size and keeps its sign, so the body never comes to
        // rest. From 1 with time 0.4 that takes 2 s and ends at 80 degrees per second. A speed of
        // 0 falls into the second case and becomes -0.2.
        speed = speed > 0.0f ? std::max(0.2f, speed - time * dt) : std::min(-0.2f, speed + time * dt);
        co_await YieldInstructionCache::WaitForFixedUpdate;
    }
}

// The result also stays in foundCharacterArrayNumber and foundDistance. Only the horizontal margin
// is tested, and an enemy 999 units away or farther is not found.
int MechHealGenerator::FindClosestEnemyBossNumberThePosition(engine::Vec2 pos, float screenMargin) {
    foundCharacterArrayNumber = engine::kNone;
    foundDistance = 999.0f;
    for (int i = 0; i < AllObjectsInfo::ArrayLength; ++i) {
        const Enemy& row = AllObjectsInfo::enemy[static_cast<size_t>(i)];
        if (!(Calc::IsVisibleCharacterOnScreen(row.pos).x > screenMargin) || !(row.hp > 0.0f)) continue;
        currentDistance = engine::Vec2::Distance(row.pos, pos);
        // Strictly nearer is required, so of two at equal distance the lower index wins.
        if (!(currentDistance < foundDistance)) continue;
        const EnemySelecter* e = AllObjectsInfo::SCRT_EnemyList[static_cast<size_t>(i)];
        if (!e || e->kindOfCharacter < 50 || e->kindOfCharacter > 999) continue;
        if (!(e->GetHP() < e->GetMaxHP())) continue;
        // The best distance is lowered only after every test has passed. A grunt 3 units away
        // therefore does not hide a wounded boss at 8.
        foundDistance = currentDistance;
        foundCharacterArrayNumber = i;
    }
    return foundCharacterArrayNumber;
}

// The margin of -50 admits bosses up to 50 units past a side of the view. target is cleared first,
// so it stays null when none is found or the slot is empty.
void MechHealGenerator::FindTarget() {
    foundEnemyArrayNumber = FindClosestEnemyBossNumberThePosition(Pos(), -50.0f);
    target = nullptr;
    if (foundEnemyArrayNumber == engine::kNone) return;
    if (EnemySelecter* e = AllObjectsInfo::SCRT_EnemyList[static_cast<size_t>(foundEnemyArrayNumber)])
        target = e->transform();
}

// The flag records the request even when nothing can be drawn. The length comes from distance,
// which the caller must have brought up to date, because it is not measured here.
void MechHealGenerator::ShowHealingLineEffect(bool show) {
    showHealingLineEffect = show;
    if (!SR_LineEffectList) return;
    if (!show || !TF_Target) {
        SR_LineEffectList->size = {0.0f, 0.0f};
        SR_LineEffectList->SetEnabled(false);
        return;
    }
    // The start is raised by 0.6, the height of the body above the drone's origin. For a drone at
    // (0, 5) and a patient at (8, 5.6) the beam is centred on (4, 5.6) and lies level. angle is an
    // int, so the beam turns in whole degrees.
    const engine::Vec2 from = Pos() + engine::Vec2{0.0f, 0.6f}, to = TF_Target->position().xy();
    betweenPos = (from + to) * 0.5f;
    angle = Calc::FindAngleBetweenTwoVectors(from, to);
    TF_LineEffectList->SetPosition({betweenPos.x, betweenPos.y, 0.0f});
    TF_LineEffectList->SetRotation(static_cast<float>(angle));
    SR_LineEffectList->size = {distance, defaultLineEffectSizeList};
    SR_LineEffectList->SetEnabled(true);
}
