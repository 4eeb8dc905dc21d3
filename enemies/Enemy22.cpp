/*
 * Sets up a snake enemy that lives in the ground, builds its segmented body once per copy, and
 * handles its bite, its hits and its death. Init has to build the body before it starts the
 * coroutines, because those write to the segment renderers. After that the coroutines drive the
 * copy, and the methods here steer them through shared fields: allowAttackTime delays the next
 * decision, shootingMotion marks a spit under way, and the clip now playing decides whether the
 * snake counts as under ground. A hit goes through freezing and a stop test before it costs
 * health, and the killing hit goes on to Die.
 */
#include "enemies/Enemy22.hpp"

#include <algorithm>
#include <cmath>

#include "characters/AnimClips.hpp"
#include "characters/AttackInfo.hpp"
#include "characters/EnemySelecter.hpp"
#include "characters/Player.hpp"
#include "core/AllAreasInfo.hpp"
#include "core/AllObjectsInfo.hpp"
#include "core/Audio.hpp"
#include "core/Cam.hpp"
#include "core/Consts.hpp"
#include "core/GM.hpp"
#include "core/Generator.hpp"
#include "core/Pool.hpp"
#include "core/QuestManager.hpp"
#include "core/RealTimeData.hpp"
#include "enemies/MechHit.hpp"
#include "engine/anim/Animator.hpp"
#include "engine/core/Random.hpp"
#include "engine/core/Time.hpp"
#include "engine/physics/BoxCollider2D.hpp"
#include "engine/physics/Rigidbody2D.hpp"
#include "engine/render/SpriteLibrary.hpp"
#include "engine/render/SpriteRenderer.hpp"
#include "engine/scene/GameObject.hpp"
#include "engine/scene/Scene.hpp"
#include "frontend/ComboText.hpp"

using Anim = Consts::Anim;
using engine::Random;

namespace {
constexpr int kPoolKind = 120;

// Gives 0 when there is no pool or its list is too short to hold this kind, so callers need no
// check of their own.
int CopiesOfKind() {
    Pool* pool = Generator::Get().pool;
    return pool && kPoolKind < static_cast<int>(pool->allPrefabs.size())
               ? static_cast<int>(pool->allPrefabs[static_cast<size_t>(kPoolKind)].size())
               : 0;
}
}  // namespace

// TF_SnakeHead doubles as the "already built" mark: it is set near the end, and later activations
// of the same copy return at once instead of adding a second body.
void Enemy22::BuildLook() {
    if (TF_SnakeHead) return;
    engine::Transform* rigBody = tf->Find("Rig/Body");
    if (!rigBody) return;
    // The fighter's parts stay as bones only; the snake is drawn by its own segments.
    std::vector<engine::Transform*> stack{rigBody};
    // The first renderer met in the walk lends its sorting layer to the segments, so the snake is
    // drawn in the layer the fighter's parts used.
    engine::SpriteRenderer* any = nullptr;
    while (!stack.empty()) {
        engine::Transform* t = stack.back();
        stack.pop_back();
        if (auto* sr = t->gameObject()->GetComponent<engine::SpriteRenderer>()) {
            if (!any) any = sr;
            sr->sprite = nullptr;
        }
        for (engine::Transform* c : t->children()) stack.push_back(c);
    }
    if (engine::Transform* cloak = rigBody->Find("Chest/Neck/Cloak")) cloak->gameObject()->SetActive(false);
    SPR_Body = {engine::SpriteLibrary::Find("mech_snake_head"), engine::SpriteLibrary::Find("mech_snake_segment"),
                engine::SpriteLibrary::Find("mech_snake_head_lit"),
                engine::SpriteLibrary::Find("mech_snake_segment_lit")};
    engine::Scene& scene = *gameObject()->scene();
    engine::Transform* segments = scene.CreateGameObject("Segments", tf)->transform();
    for (int i = 0; i < kSegments; ++i) {
        auto* sr =
            scene.CreateGameObject("Segment" + std::to_string(i), segments)->AddComponent<engine::SpriteRenderer>();
        if (any) sr->sortingLayerID = any->sortingLayerID;
        // The head gets 20 and the last of the six segments 15, so each segment overlaps the one
        // behind it.
        sr->sortingOrder = 20 - i;
        SR_Bodies[static_cast<size_t>(i)] = sr;
    }
    TF_SnakeHead = SR_Bodies[0]->transform();
    TF_LookAtPoint = scene.CreateGameObject("LookAtPoint", tf)->transform();
    TF_LookAtPointIK = scene.CreateGameObject("LookAtPointIK", tf)->transform();
}

void Enemy22::Init(int arrayNum, int /*value*/) {
    BuildLook();
    arrayNumForAllObjectsInfo = arrayNum;
    mechSpidersPosList.assign(static_cast<size_t>(CopiesOfKind()), {});
    SetEnemy(1.2f);
    // A reused copy could still have loops from its previous life; without this stop they would
    // run beside the new ones and tick twice.
    StopAllCoroutines();
    lastMove = Move::None;
    CO_Motions = StartCoroutine(Motions());
    StartCoroutine(RefreshPosition());
    CO_Update = StartCoroutine(IE_Update());
    CO_DrawShadow = StartCoroutine(IE_DrawShadow());
    StartCoroutine(IE_LED());
    // The base speed is stored only while the field is still 0 and restored on each activation, so
    // a speed changed in an earlier life cannot become the new base.
    if (orgRunningSpeedThisObj == 0) orgRunningSpeedThisObj = runningSpeed;
    runningSpeed = orgRunningSpeedThisObj;
    lightningBallPower = 0.3f * static_cast<float>(AttackPower(1.0f, 1.5f));
    shootingMotion = 0;
    grabingWeaponID = 0;
    allowAttackTime = 0.0f;
    WeaponGetOrDrop("Enemy", true, 0, 0, arrayNum);
    ChangeCharacterAnimType(36);
    InitSpecialMotions();
    SetCharacterSize();
    SetAppearPosition(20.0f);
    // The copy begins under ground, so hurt box and shadow stay off until the burrow clip's events
    // switch them.
    Col_HitBoxSwitch(false);
    ShadowSwitch(false);
    PlaceSegments();
}

void Enemy22::InitSpecialMotions() {
    if (!animClipOverrides || !at) return;
    const AnimClips& c = *AnimClips::instance;
    PutClip("Figgan_Landing0", c.mechSnakeMotions, 0);
    PutClip("Figgan_Idle0", c.idle, 10);
    PutClip("Figgan_FrontPunchR0", c.mechSnakeMotions, 2);
    PutClip("Figgan_Damaged0", c.mechSnakeMotions, 1);
    PutClip("Figgan_SpecialMotion0", c.mechSnakeMotions, 3);
    ApplyClipOverrides();
}

void Enemy22::SetCharacterSize() {
    characterScale = Random::RangeFloat(0.8f, 1.0f);
    // A positive x scale faces left. A snake to the right of the player keeps it, one to the left
    // is mirrored, and the hit box gets the same size without the sign.
    bool left = tf->position().x > Player::Get().transform()->position().x;
    tf->SetLocalScale({left ? characterScale : -characterScale, characterScale, 1.0f});
    ChangeSizeHitBoxCollider(arrayNumForAllObjectsInfo, characterScale);
}

// Goes by the clip alone, so the surfacing part of the burrow clip still counts as under ground,
// and RefreshPosition keeps the snake hidden until another clip takes over. Without an animator
// the answer is false.
bool Enemy22::UnderGround() const { return at && at->IsName(Anim::landing[0]); }

// Draws up to ten spots on either side of the player and keeps the first with no active copy
// within 3 units. With the player at 100 and maxDistance 20, the spots lie in 105 to 120 or 80 to
// 95. When all ten are taken the last one is used, so copies can overlap in a crowd. maxDistance
// has to be above 5 for the ranges to run outwards.
void Enemy22::SetAppearPosition(float maxDistance) {
    if (rb) rb->SetVelocity({0.0f, 0.0f});
    float px = Player::Get().transform()->position().x;
    Pool* pool = Generator::Get().pool;
    float x = tf->position().x;
    for (int tries = 0; tries < 10; ++tries) {
        int side = Random::RangeInt(0, 2);
        x = side == 0 ? Random::RangeFloat(px + 5.0f, px + maxDistance)
                      : Random::RangeFloat(px - maxDistance, px - 5.0f);
        bool blocked = false;
        const size_t kinds = pool ? pool->allPrefabs.size() : 0;
        const size_t copies =
            kinds > static_cast<size_t>(kPoolKind) ? pool->allPrefabs[static_cast<size_t>(kPoolKind)].size() : 0;
        for (size_t c = 0; c < std::min(copies, mechSpidersPosList.size()); ++c) {
            engine::GameObject* other = pool->allPrefabs[static_cast<size_t>(kPoolKind)][c];
            // This copy is not left out, so if it is listed and active its present place counts as
            // taken too, and a dive brings it up elsewhere.
            if (!other || !other->activeSelf()) continue;
            engine::Vec2 o = other->transform()->position().xy();
            if ((o - engine::Vec2{x, 0.0f}).magnitude() < 3.0f) blocked = true;
        }
        if (!blocked) break;
    }
    tf->SetPosition({x, 0.0f, 0.0f});
}

void Enemy22::ShadowSwitch(bool swt) {
    if (TF_IMG_Shadow) TF_IMG_Shadow->gameObject()->SetActive(swt);
}

void Enemy22::Col_HitBoxSwitch(bool swt) {
    if (COL_HitBox) COL_HitBox->SetEnabled(swt);
}

// The wait is a random half to full share of time, cut by a tenth per difficulty level. With time
// 2 and level 3 it is 0.7 to 1.4 seconds; from level 10 on there is no wait.
void Enemy22::SetAllowAttackTime(float time) {
    float t = Random::RangeFloat(0.5f * time, time);
    allowAttackTime = static_cast<float>(engine::Time::time) +
                      t * (1.0f - std::clamp(0.1f * static_cast<float>(difficultyLevel), 0.0f, 1.0f));
}

// The effects use fixed heights near the floor instead of the snake's own y, which can be below
// the ground when this is called.
void Enemy22::GroundHittedEffect() {
    float x = tf->position().x;
    Generator::Get().SpawnObj(Consts::Obj::GroundCrack, {x, 0.0f});
    Generator::Get().SpawnObj(Consts::Obj::ExplosionParticle, {x, 1.0f});
    Generator::Get().SpawnObj(Consts::Obj::DustEffect1, {x, 0.3f});
    Audio::Get().PlaySFX(Consts::Sfx::GroundCrack1, 1.0f, 1.0f, 0.0f, transform()->position().xy());
    Cam::Get().Shake(0.1f, 0.2f);
}

// The animator has to be switched on first, because Tick leaves it off between actions and the
// clip would not advance.
void Enemy22::BurrowAndAppear(float startAnimTime) {
    if (at) at->SetEnabled(true);
    SlowMotionControl(0.0f);
    Play(Anim::landing[0], startAnimTime);
}

void Enemy22::Damaged(AttackInfo& attackInfo) {
    if (hp <= 0.0f) return;
    // Rooted in the ground: no slide to slow.
    Freeze(attackInfo);
    // Clearing the flag ends the Busy state of an interrupted spit and lets the head follow the
    // player again. It happens before the stop test, so even a hit that costs no health does this.
    shootingMotion = 0;
    runningSpeed = orgRunningSpeedThisObj;
    const float slowMotion = MechHit::SlowMotionTime(attackInfo);
    if (MechHit::Stopped(*this, slowMotion)) return;
    if (TF_CenterBone) {
        engine::Vec3 c = TF_CenterBone->position();
        Generator::Get().SpawnObj(Consts::Obj::ExplosionEffect3, {c.x, c.y + Random::RangeFloat(1.0f, 3.0f)});
    }
    lastHP = hp;
    SetHP(hp - static_cast<float>(attackInfo.power));
    TypeOfEnemy::LookAtThePlayer(true);
    if (at) at->SetEnabled(true);
    // The chance to dive away instead of flinching grows by one hundredth per level and area:
    // level 5 in area 10 gives 0.15. A frozen snake cannot dive.
    float escape = static_cast<float>(difficultyLevel + AllAreasInfo::areaNumber) * 0.01f;
    if (freezingTime <= 0.0f && Random::RangeFloat(0.0f, 1.0f) < escape)
        BurrowAndAppear(0.05f);
    else
        Play(Anim::damaged[0], 0.0f);
    if (rb) rb->AddForce({0.0f, 0.00001f});
    Cam::Get().Shake(0.1f, 0.3f);
    HideAttackZone();
    MechHit::Feedback(*this, attackInfo, 0.8f, 0.9f, slowMotion);
    if (hp <= 0.0f) Die(attackInfo);
}

// Reached only from Damaged, whose first test turns away hits on a snake with no health left, so a
// kill is not counted twice.
void Enemy22::Die(const AttackInfo& attackInfo) {
    MechHit::CountKill(*this, attackInfo);
    // Debris must not spawn under the floor.
    engine::Vec3 p = tf->position();
    if (p.y < 0.0f) tf->SetPosition({p.x, 0.0f, 0.0f});
    MechHit::Wreck(*this, attackInfo);
    // The long body leaves a second, smaller heap above the first.
    if (TF_CenterBone) {
        engine::Vec2 c = TF_CenterBone->position().xy();
        // The scale keeps its sign, so the smaller heap is mirrored the same way as the body was.
        Generator::Get().SpawnObj(Consts::Obj::BrokenObjectsContainer, {c.x, c.y + 2.0f},
                                  {0.0f, 0.0f, 0.8f * tf->localScale().x, attackInfo.force.x, attackInfo.force.y});
    }
    Audio::Get().PlaySFX(Consts::Sfx::Electric1, 1.0f, 1.0f, 0.0f, transform()->position().xy());
    CO_DeActive = StartCoroutine(IE_DeActive(0));
}

void Enemy22::Attack() {
    attackingNow = true;
    if (at) at->SetEnabled(true);
    AttackZoneController("BoxCol", 0.0f, 0.0f, 0.0f, "Default");
    Play(Anim::attack[0], 0.0f);
    // The value falls with difficulty, from 0.5 at level 0 to 0.4 at level 10; the spit uses the
    // same formula.
    SlowMotionControl(0.5f - 0.01f * static_cast<float>(difficultyLevel));
}
