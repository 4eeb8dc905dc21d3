/*
 * Launches a pooled gem with a random picture, speed and spin, lets a fighter pick it up and then
 * puts it away. Init relies on the components Awake gathered and starts a routine that first makes
 * the gem touchable and later ends it; where side walls stand, a second routine holds it between
 * them. A pick and the timeout both end in DeActive, which switches the object off.
 */
#include "weapons/Gem.hpp"

#include <array>

#include "core/Calc.hpp"
#include "core/Cam.hpp"
#include "core/Consts.hpp"
#include "core/GM.hpp"
#include "core/RealTimeData.hpp"
#include "core/Sprites.hpp"
#include "core/YieldInstructionCache.hpp"
#include "engine/core/Random.hpp"
#include "engine/physics/Collider2D.hpp"
#include "engine/physics/Collision2D.hpp"
#include "engine/physics/PhysicsMaterial2D.hpp"
#include "engine/physics/Rigidbody2D.hpp"
#include "engine/render/SpriteRenderer.hpp"
#include "engine/scene/GameObject.hpp"

void Gem::Awake() {
    AttackObject::Awake();
    if (!sr) sr = go->GetComponentInChildren<engine::SpriteRenderer>(true);
    if (!sr) sr = go->AddComponent<engine::SpriteRenderer>();
    sr->sortingOrder = 20;
    engine::PhysicsMaterial2D bouncy;
    bouncy.bounciness = 0.55f;
    for (engine::Collider2D* c : go->GetComponentsInChildren<engine::Collider2D>(true)) {
        // Only solid colliders get the bounce; a trigger reports touches without pushing back.
        if (!c->isTrigger()) c->SetMaterial(bouncy);
    }
}

// Clears the flag however the gem is switched off; the timeout in IE_DeActive relies on this, as
// it does not clear it itself.
void Gem::OnDisable() {
    on = false;
    AttackObject::OnDisable();
}

void Gem::Init(float lowX, float highX, float lowY, float highY) {
    on = true;
    if (col) col->SetEnabled(false);
    const SpriteList* pictures = &Sprites::Get().gemSpriteList;
    int count = pictures ? static_cast<int>(pictures->size()) : 0;
    // The upper end is excluded, so 5 pictures give 0 to 4; an empty list falls back to 0.
    gemImageArrayNumber = count > 0 ? engine::Random::RangeInt(0, count) : 0;
    if (sr && pictures) sr->sprite = Sprites::At(*pictures, gemImageArrayNumber);
    if (rb) {
        rb->SetVelocity({engine::Random::RangeFloat(lowX, highX), engine::Random::RangeFloat(lowY, highY)});
        rb->SetAngularVelocity(engine::Random::RangeInt(0, 2) == 0 ? -1000.0f : 1000.0f);
    }
    PlaySFX(Consts::Sfx::Gem1, 0.5f, 0.5f);
    // Must come before the new routines start, or a timer left from an earlier launch could end
    // this one early.
    StopCo();
    co[0] = StartCoroutine(IE_DeActive());
    if (SideWallsStand()) co[1] = StartCoroutine(IE_CheckSideWall());
}

// The two waits run one after the other, so an untouched gem goes 1 + 10 = 11 s after launch.
engine::Routine Gem::IE_DeActive() {
    co_await YieldInstructionCache::WaitForSeconds(kPickableAfter);
    if (col) col->SetEnabled(true);
    co_await YieldInstructionCache::WaitForSeconds(kLieTime);
    DeActive();
}

engine::Routine Gem::IE_CheckSideWall() {
    while (true) {
        // The result is 0 while the gem is clear of the walls, negative at the left wall and
        // positive at the right one, which picks where the spark appears.
        if (int side = KeepInsideSideWalls()) {
            float x = side < 0 ? LeftWallX() + kWallInset : RightWallX() - kWallInset;
            Spawn(Consts::Obj::ExplosionEffect3, {x, Position2D().y});
            PlaySFX(Consts::Sfx::Gem1, 0.5f, 0.5f);
        }
        co_await YieldInstructionCache::WaitForFixedUpdate;
    }
}

void Gem::GetAGem() { RealTimeData::SetGemAmountInThisGame(RealTimeData::GemAmountInThisGame() + 1); }

void Gem::DeActive() { go->SetActive(false); }

void Gem::OnTriggerEnter2D(engine::Collider2D& other) {
    // A body and its hurt box may both touch in one step: the first takes the gem.
    if (!on) return;
    const std::string& tag = other.gameObject()->tag();
    bool player = tag == "Player";
    // Outside the battleship mode enemies pass through. In it they use the gem up too, but only
    // the player's touch reaches the run's counter.
    if (!player && !(tag == "Enemy" && RealTimeData::kindOfStage == Consts::Stage::BattleShipAttack)) return;
    if (player) GetAGem();
    ++pickedCount;
    PlaySFX(Consts::Sfx::Gem2);
    // The icon flies straight up from the gem to this height; without a camera transform it ends
    // where it starts.
    float top = Cam::Get().tf ? Cam::Get().tf->position().y + Cam::Get().screenSize.y : Position2D().y;
    std::array<engine::Vec2, 1> from = {Calc::WorldPosToCanvasPos(Position2D())};
    std::array<int, 1> picture = {gemImageArrayNumber};
    GM::Get().FlyingItemImageForUI(0, 1, from, Calc::WorldPosToCanvasPos({Position2D().x, top}), picture, 8, 1, 0);
    on = false;
    DeActive();
}

void Gem::OnCollisionEnter2D(const engine::Collision2D& c) {
    if (!c.gameObject()->CompareTag("Floor") || !rb) return;
    // Only a rebound still rising faster than 5 clinks, so the last small hops and a gem at rest
    // stay silent.
    if (rb->velocity().y > 5.0f) PlaySFX(Consts::Sfx::Gem1, 0.5f, 0.5f);
}
