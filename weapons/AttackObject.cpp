/*
 * Gives pooled weapon objects their shared groundwork: finding their parts, filling in the attack
 * record, dealing hits, bouncing off side walls, marking danger and going back to the pool. Awake
 * must run first, since it sets the object, transform, body, trigger and record that the other
 * methods use. A launch then writes layer, owner, zone type and strength into the record, which
 * reaches a character through the trigger or is handed over directly. Copies are used again, so
 * values from the last flight stay until a setter overwrites them. A copy ends by being switched
 * off, by default one physics step after its trigger.
 */
#include "weapons/AttackObject.hpp"

#include <charconv>
#include <cmath>
#include <optional>

#include "characters/AttackInfo.hpp"
#include "characters/EnemySelecter.hpp"
#include "characters/Player.hpp"
#include "core/AllObjectsInfo.hpp"
#include "core/Audio.hpp"
#include "core/Calc.hpp"
#include "core/Cam.hpp"
#include "core/Consts.hpp"
#include "core/Generator.hpp"
#include "core/RealTimeData.hpp"
#include "core/YieldInstructionCache.hpp"
#include "engine/physics/Collider2D.hpp"
#include "engine/physics/Rigidbody2D.hpp"
#include "engine/render/ParticleSystem.hpp"
#include "engine/render/SpriteChild.hpp"
#include "engine/render/SpriteLibrary.hpp"
#include "engine/render/SpriteRenderer.hpp"
#include "engine/scene/GameObject.hpp"
#include "engine/scene/Scene.hpp"
#include "modes/DangerZone.hpp"
#include "modes/MechSideWallController.hpp"

namespace {
// The copy's own object first, then up to the pooled copy: a behaviour on a child finds the
// body and trigger of the copy it sits in.
template <typename T>
T* FindUp(engine::GameObject* from, engine::GameObject* stop) {
    // The stop object is searched too, because the test for it comes after the lookup. If it is
    // not among the parents, the climb ends at the root.
    for (engine::Transform* t = from->transform(); t; t = t->parent()) {
        if (T* found = t->gameObject()->GetComponent<T>()) return found;
        if (t->gameObject() == stop) break;
    }
    return nullptr;
}

// Checks every collider on each level, since an object can carry solid ones beside its trigger.
// The nearest level with a trigger wins.
engine::Collider2D* FirstTrigger(engine::GameObject* from, engine::GameObject* stop) {
    for (engine::Transform* t = from->transform(); t; t = t->parent()) {
        std::vector<engine::Collider2D*> cols;
        t->gameObject()->GetComponents(cols);
        for (engine::Collider2D* c : cols) {
            if (c->isTrigger()) return c;
        }
        if (t->gameObject() == stop) break;
    }
    return nullptr;
}
}  // namespace

// The slot count is fixed here, and co is indexed directly by the derived classes. With 2 slots,
// as Arrow1 asks for, only co[0] and co[1] exist.
AttackObject::AttackObject(int routineSlots, bool pickup) : co(static_cast<size_t>(routineSlots)), pickup_(pickup) {}

// Parts that are already set are kept, so a derived class may choose its own before calling this.
// Without a trigger no record is made; the setters below then skip their writes to it, and
// HitDirect returns false.
void AttackObject::Awake() {
    if (!go) go = gameObject();
    tf = go->transform();
    if (!rb) rb = FindUp<engine::Rigidbody2D>(gameObject(), go);
    if (!col) col = FirstTrigger(gameObject(), go);
    if (col && !SCRT_AttackInfo) {
        // The record sits with the collider: a hurt box looks it up on the collider's object.
        engine::GameObject* holder = col->gameObject();
        SCRT_AttackInfo = holder->GetComponent<AttackInfo>();
        if (!SCRT_AttackInfo) SCRT_AttackInfo = holder->AddComponent<AttackInfo>();
    }
}

// Only pickups are moved away when switched off; other copies stay where they ended. The test of
// tf covers a disable that comes before Awake.
void AttackObject::OnDisable() {
    if (pickup_ && tf) tf->SetPosition({kParked, kParked, 0.0f});
}

// Handles are emptied but the slots remain, so co can be filled again by index on the next launch.
// The danger marking has its own handle outside co and must be stopped separately.
void AttackObject::StopCo() {
    for (engine::Coroutine& c : co) {
        StopCoroutine(c);
        c = {};
    }
    StopCoroutine(CO_DangerMarking);
    CO_DangerMarking = {};
}

// The order matters: old routines stop first, then the trigger goes off so that no new contact
// begins, and only then the return starts. That last routine is not stored in co, so a later
// StopCo does not cancel it.
void AttackObject::DeActive() {
    StopCo();
    if (col) col->SetEnabled(false);
    StartCoroutine(IE_ReturnToPool(0.0f));
}

// A positive time leaves the copy active but without its trigger, for instance while an effect
// plays out. Zero or less waits for one physics step.
engine::Routine AttackObject::IE_ReturnToPool(float seconds) {
    if (col) col->SetEnabled(false);
    if (seconds > 0.0f)
        co_await YieldInstructionCache::WaitForSeconds(seconds);
    else
        co_await YieldInstructionCache::WaitForFixedUpdate;
    go->SetActive(false);
}

// The layer goes on the collider's object as well, since that may be a child and contacts go by
// its layer. Layer 13 gives type 0 and target "Enemy", 12 gives type 1 and "Player", 17 gives type
// 1 and "All"; other layers give type 1 and "Enemy".
void AttackObject::SetAttackLayer(int layer) {
    go->SetLayer(layer);
    if (col) col->gameObject()->SetLayer(layer);
    if (SCRT_AttackInfo) SCRT_AttackInfo->type = layer == 13 ? 0 : 1;
    targetTag = layer == 17 ? "All" : layer == 12 ? "Player" : "Enemy";
}

// -1 stands for the player, and 0 upwards is an enemy's index in the lists of AllObjectsInfo.
void AttackObject::SetOwner(int arrayNumber) {
    if (SCRT_AttackInfo) SCRT_AttackInfo->arrayNumber = arrayNumber;
}

// A number outside 0 to 3 changes nothing. Type 0 must be set like the others, because a reused
// copy otherwise keeps the stun tag of its last flight; its time and chance are left as they were,
// since only the stunning types write them.
void AttackObject::SetZoneType(int zoneType, float time, float chance) {
    static constexpr const char* kTags[] = {"AttackZone", "ShockStunZone", "LightingStunZone", "FreezingZone"};
    if (zoneType < 0 || zoneType > 3) return;
    if (col) col->gameObject()->SetTag(kTags[zoneType]);
    if (zoneType == 0 || !SCRT_AttackInfo) return;
    SCRT_AttackInfo->time = time;
    SCRT_AttackInfo->chance = chance;
}

// Power loses its fraction, so 12.9 becomes 12. Owner, type, time and chance are not touched here
// and come from the other setters.
void AttackObject::SetRecord(float power, int kindOfWeapon, engine::Vec2 force, float basicHitSlowMotionTime) {
    if (!SCRT_AttackInfo) return;
    SCRT_AttackInfo->power = static_cast<int>(power);
    SCRT_AttackInfo->kindOfWeapon = kindOfWeapon;
    SCRT_AttackInfo->force = force;
    SCRT_AttackInfo->basicHitSlowMotionTime = basicHitSlowMotionTime;
}

bool AttackObject::IsTargetTag(const engine::Collider2D& other) const {
    const std::string& tag = other.gameObject()->tag();
    if (targetTag == "All") return tag == "Player" || tag == "Enemy";
    return tag == targetTag;
}

// The whole name must be a number: "7" gives 7 and "-1" gives the player, while "7a", an empty
// name or a number too big for int gives kNone. from_chars reports failure without throwing.
int AttackObject::CharacterNumberOf(const engine::GameObject& hurtBox) {
    const std::string& n = hurtBox.name();
    int number = 0;
    auto [end, ec] = std::from_chars(n.data(), n.data() + n.size(), number);
    if (ec != std::errc() || end != n.data() + n.size()) return Generator::kNone;
    return number;
}

// Hands over the record without a contact. True means that the character was there to receive it,
// not that it lost health.
bool AttackObject::HitDirect(int characterNumber) {
    if (!SCRT_AttackInfo) return false;
    if (characterNumber == -1) {
        Player::Get().Damaged(*SCRT_AttackInfo);
        return true;
    }
    if (characterNumber < 0 || characterNumber >= AllObjectsInfo::ArrayLength) return false;
    EnemySelecter* e = AllObjectsInfo::SCRT_EnemyList[static_cast<size_t>(characterNumber)];
    if (!e) return false;
    e->Damaged(*SCRT_AttackInfo);
    return true;
}

// Goes by health and distance alone, so an enemy that owns the attack is not left out. With
// hitSize 1 and reach 3, an enemy at 3.9 is hit and one at exactly 4 is not.
int AttackObject::HitEnemiesAround(engine::Vec2 from, float reach) {
    int hits = 0;
    for (int i = 0; i < AllObjectsInfo::ArrayLength; ++i) {
        const Enemy& row = AllObjectsInfo::enemy[static_cast<size_t>(i)];
        if (!(row.hp > 0.0f)) continue;
        if ((row.pos - from).magnitude() >= row.hitSize + reach) continue;
        if (HitDirect(i)) ++hits;
    }
    return hits;
}

bool AttackObject::SideWallsStand() { return MechSideWallController::Get().isActive; }

float AttackObject::LeftWallX() { return MechSideWallController::Get().leftX; }

float AttackObject::RightWallX() { return MechSideWallController::Get().rightX; }

// Does not ask whether the walls stand; SideWallsStand answers that. Returns -1 for the left wall,
// 1 for the right and 0 when the copy was inside and nothing changed.
int AttackObject::KeepInsideSideWalls() {
    engine::Vec3 p = tf->position();
    int side = 0;
    if (p.x < LeftWallX()) {
        p.x = LeftWallX() + kWallInset;
        side = -1;
    } else if (p.x > RightWallX()) {
        p.x = RightWallX() - kWallInset;
        side = 1;
    }
    if (side == 0) return 0;
    tf->SetPosition(p);
    if (rb) {
        engine::Vec2 v = rb->velocity();
        // The sign is set rather than flipped, so the copy always leaves inwards. At the left wall
        // (-8, 3) becomes (8, 3), and a copy already moving at (8, 3) keeps its course.
        rb->SetVelocity({side < 0 ? std::fabs(v.x) : -std::fabs(v.x), v.y});
    }
    return side;
}

// The burst is placed after the correction, so it shows on the inner side of the wall.
int AttackObject::BounceOffSideWalls(int sfx) {
    const int side = KeepInsideSideWalls();
    if (side == 0) return 0;
    Spawn(Consts::Obj::ExplosionEffect3, Position2D());
    PlaySFX(sfx);
    return side;
}

engine::Vec2 AttackObject::ScreenMargin() const { return Calc::IsVisibleCharacterOnScreen(Position2D()); }

engine::Vec2 AttackObject::Position2D() const { return tf->position().xy(); }

// A new call replaces a marking still running. The distances are copied into a vector because the
// array behind an initializer_list ends with the call, while the routine reads them long after.
void AttackObject::StartDangerMarking(float dangerTime, std::initializer_list<float> distances, bool anyStage,
                                      float delay) {
    if (!anyStage && RealTimeData::kindOfStage != Consts::Stage::BattleShipAttack) return;
    StopCoroutine(CO_DangerMarking);
    CO_DangerMarking = StartCoroutine(CO_MarkDanger(dangerTime, std::vector<float>(distances), delay));
}

engine::Routine AttackObject::CO_MarkDanger(float dangerTime, std::vector<float> distances, float delay) {
    if (delay > 0.0f) co_await YieldInstructionCache::WaitForSeconds(delay);
    // The loop has no end of its own and runs until its handle is stopped. Position and direction
    // are read afresh on each pass, so the marks follow a curved flight.
    while (true) {
        DangerZone& zone = DangerZone::Get();
        engine::Vec2 dir = rb ? rb->velocity().normalized() : engine::Vec2{};
        DangerZone::Offsets offsets{};
        // Distances beyond the size of Offsets are dropped, and unused entries keep their initial
        // value. Falling straight down, a distance of 2 gives the offset (0, -2).
        for (size_t i = 0; i < distances.size() && i < offsets.size(); ++i) offsets[i] = dir * distances[i];
        zone.SetDangerPos(Position2D(), dangerTime, offsets);
        co_await YieldInstructionCache::WaitForSeconds(0.02f);
    }
}

int AttackObject::Spawn(int kind, engine::Vec2 pos, std::initializer_list<float> data, engine::Transform* spawnTarget) {
    return Generator::Get().SpawnObj(kind, pos, data, spawnTarget);
}

engine::SpriteRenderer* AttackObject::AddPicture(engine::GameObject& parent, const char* name, const char* sprite,
                                                 int order) {
    return engine::AddSpriteChild(*parent.transform(), name, sprite, order, "Effect");
}

void AttackObject::PlaySFX(int n, float pitchLow, float pitchHigh, float startTime) const {
    // A copy already switched off may be parked far away: it sounds in the middle.
    std::optional<engine::Vec2> at;
    if (tf && go && go->activeInHierarchy()) at = Position2D();
    Audio::Get().PlaySFX(n, pitchLow, pitchHigh, startTime, at);
}

// Takes the place from the caller, so the sound comes from there even if the copy is already
// switched off.
void AttackObject::PlaySFXAt(engine::Vec2 at, int n, float pitchLow, float pitchHigh) {
    Audio::Get().PlaySFX(n, pitchLow, pitchHigh, 0.0f, at);
}

// A renderer already on the copy is returned as it is, and the arguments are then ignored.
engine::SpriteRenderer* AttackObject::CopyPicture(const char* sprite, const char* sortingLayer, bool additive) {
    if (auto* sr = go->GetComponent<engine::SpriteRenderer>()) return sr;
    auto* sr = go->AddComponent<engine::SpriteRenderer>();
    sr->sprite = engine::SpriteLibrary::Find(sprite);
    sr->SetSortingLayerName(sortingLayer);
    if (additive) sr->blend = engine::BlendMode::Additive;
    return sr;
}

// The ground counts only on the way down: with groundY 0, a copy at -0.1 falling at 5 ends, while
// one rising from there flies on. The first check skips this test. When the ground ends the copy,
// margins is not written.
bool AttackObject::EndOnGroundOrOffScreen(bool firstCheck, float groundY, engine::Vec2& margins) {
    engine::Vec2 p = Position2D();
    if (!firstCheck && p.y < groundY && rb && rb->velocity().y < 0.0f) {
        PlaySFX(Consts::Sfx::Explosion1);
        GroundImpactBurst(p.x);
        Cam::Get().Shake(0.1f, 0.8f);
        DeActive();
        return true;
    }
    return EndOffScreen({-20.0f, -20.0f}, margins);
}

// Margins are written in both outcomes. One axis below its limit is enough: with -20 allowed, -21
// ends the copy and -20 does not. After true, DeActive has already been called.
bool AttackObject::EndOffScreen(engine::Vec2 allowed, engine::Vec2& margins) {
    margins = ScreenMargin();
    if (margins.x < allowed.x || margins.y < allowed.y) {
        DeActive();
        return true;
    }
    return false;
}

// The push is written into the caller's record only when the player is alive and in reach, and it
// stays there afterwards. True means the record was handed over, whether or not he was shielded.
bool AttackObject::ShockThePlayer(AttackInfo& record, engine::Vec2 from, float reach, engine::Vec2 whenCentred) {
    Player& player = Player::Get();
    if (player.hp <= 0.0f) return false;
    engine::Transform* centre = player.TF_CenterBone ? player.TF_CenterBone : player.transform();
    const engine::Vec2 c = centre->position().xy();
    if ((c - from).magnitude() >= player.hitSize + reach) return false;
    // Measuring from 1 below the centre tilts the push upwards, and scaling makes it 50 long. From
    // (0, 5) to a player at (3, 8), d is (3, 4) with length 5, so the force is (30, 40). Almost no
    // distance would mean dividing by zero, hence whenCentred.
    const engine::Vec2 d = c - engine::Vec2{from.x, from.y - 1.0f};
    const float len = d.magnitude();
    record.force = len > 1e-5f ? d * (50.0f / len) : whenCentred;
    // Read before the hit: a hit that hurts leaves him "brokenArmor" for a moment, and a test
    // after it would never show the marker.
    const bool unshielded = player.defenseType == DefenseType::normal;
    player.Damaged(record);
    if (unshielded) Spawn(Consts::Obj::LightningStunEffect, c, {3.0f}, centre);
    return true;
}

void AttackObject::GroundImpactBurst(float x) {
    Spawn(Consts::Obj::GroundCrack, {x, 0.0f});
    Spawn(Consts::Obj::DustEffect1, {x, 0.2f});
    Spawn(Consts::Obj::ExplosionParticle, {x, 1.0f});
}

// Gives one burst of 10 to 14 sparks each time it is played, and does not start by itself. World
// space leaves the sparks where they burst while their carrier moves on.
engine::ParticleSystem* AttackObject::AddStunSparks(engine::GameObject& on) {
    auto* p = on.AddComponent<engine::ParticleSystem>();
    p->main.duration = 0.3f;
    p->main.loop = false;
    p->main.startLifetime = {0.3f, 0.6f};
    p->main.startSpeed = {4.0f, 9.0f};
    p->main.startSize = {0.5f, 1.0f};
    p->main.playOnAwake = false;
    p->main.simulationSpace = engine::ParticleSimulationSpace::World;
    p->emission.rateOverTime = 0.0f;
    p->emission.bursts = {engine::Burst{0.0f, {10.0f, 14.0f}}};
    p->shape.radius = 0.5f;
    p->sprite = engine::SpriteLibrary::Find("stun_crackle");
    p->SetSortingLayerName("Effect");
    return p;
}

void AttackObject::BreakIntoMechPieces(engine::Vec2 at, float pieceScale) {
    Spawn(Consts::Obj::MechBrokenPieces, at, {pieceScale});
    Spawn(Consts::Obj::ExplosionEffect4, at);
    PlaySFXAt(at, Consts::Sfx::MechBroken1);
    PlaySFXAt(at, Consts::Sfx::Electricle);
}

// Hangs the picture on the copy itself, whereas AddPicture takes a parent. Each call adds another
// child, so it belongs in one-time setup and not in a launch.
engine::SpriteRenderer* AttackObject::AddLook(const char* name, const char* sprite, int sortingOrder, bool additive) {
    return engine::AddSpriteChild(*go->transform(), name, sprite, sortingOrder, "Effect",
                                  additive ? engine::BlendMode::Additive : engine::BlendMode::Alpha);
}
