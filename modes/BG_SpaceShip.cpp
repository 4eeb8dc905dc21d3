/*
 * Runs one object through endless launches and fly-overs. OnEnable starts IE_Setup, which parks
 * the ship far below, waits, makes the first appearance and hands over to IE_Move, which polls the
 * position and sets up the next ship once this one is far enough away. The rigidbody does the
 * moving; the routines place it, set its velocity and wait. co holds whichever of the two routines
 * is current.
 */
#include "modes/BG_SpaceShip.hpp"

#include "core/Audio.hpp"
#include "core/Consts.hpp"
#include "core/YieldInstructionCache.hpp"
#include "engine/core/Random.hpp"
#include "engine/physics/Rigidbody2D.hpp"
#include "engine/render/SpriteRenderer.hpp"
#include "engine/scene/GameObject.hpp"
#include "engine/scene/Transform.hpp"
#include "modes/Background.hpp"

namespace {
void Show(engine::GameObject* go, bool on) {
    if (go) go->SetActive(on);
}
}  // namespace

void BG_SpaceShip::OnEnable() {
    if (!tf) tf = gameObject()->transform();
    // Without this stop, showing the object again would leave two routines placing the same ship.
    StopCoroutine(co);
    co = StartCoroutine(IE_Setup());
}

void BG_SpaceShip::Park() {
    tf->SetLocalPosition({0.0f, -1000.0f, 0.0f});
    if (rb) rb->SetVelocity({0.0f, 0.0f});
}

int BG_SpaceShip::RandomKind() const { return engine::Random::RangeInt(0, static_cast<int>(SR_SpaceShipList.size())); }

void BG_SpaceShip::PlayTakeoff() { Audio::Get().PlaySFX(Consts::Sfx::SpaceshipTakeoff, 1.0f, 1.0f, 0.0f); }

void BG_SpaceShip::SetupSpaceShip(int kindOfSpaceShip) {
    kind = kindOfSpaceShip;
    // The cast turns a negative kind into a huge number, which fails the test, so the old sprite
    // stays.
    if (sr && static_cast<size_t>(kind) < SR_SpaceShipList.size())
        sr->sprite = SR_SpaceShipList[static_cast<size_t>(kind)];
    float c = Background::CamX();
    if (kind == 0) {
        tf->SetLocalPosition({c + engine::Random::RangeFloat(-20.0f, 20.0f), -20.0f, 0.0f});
        if (rb) rb->SetVelocity({0.0f, 40.0f});
        Show(GO_BoostEffectList[0], true);
        Show(GO_BoostEffectList[1], false);
    } else {
        tf->SetLocalPosition({c - 100.0f, 44.0f, 0.0f});
        if (rb) rb->SetVelocity({15.0f, 0.0f});
        Show(GO_BoostEffectList[0], false);
        Show(GO_BoostEffectList[1], true);
    }
}

engine::Routine BG_SpaceShip::IE_Setup() {
    Park();
    co_await YieldInstructionCache::WaitForSeconds(engine::Random::RangeFloat(5.0f, 10.0f));
    kind = RandomKind();
    if (kind == 0) {
        PlayTakeoff();
        co_await YieldInstructionCache::WaitForSeconds(1.4f);
    }
    SetupSpaceShip(kind);
    co = StartCoroutine(IE_Move());
}

engine::Routine BG_SpaceShip::IE_Move() {
    while (true) {
        engine::Vec3 p = tf->localPosition();
        // A fly-over starts 100 left of the camera and ends 100 right of it, about 13 seconds at
        // 15 units per second under a still camera.
        if (kind != 0 && p.x > Background::CamX() + 100.0f) {
            Park();
            co_await YieldInstructionCache::WaitForSeconds(engine::Random::RangeFloat(5.0f, 30.0f));
            SetupSpaceShip(RandomKind());
        } else if (kind == 0 && p.y > 300.0f) {
            // A launched ship is not parked: it keeps its upward velocity during the wait, with
            // the flame hidden, until SetupSpaceShip places it again.
            Show(GO_BoostEffectList[0], false);
            co_await YieldInstructionCache::WaitForSeconds(engine::Random::RangeFloat(5.0f, 30.0f));
            int next = RandomKind();
            PlayTakeoff();
            co_await YieldInstructionCache::WaitForSeconds(1.4f);
            SetupSpaceShip(next);
        } else {
            co_await YieldInstructionCache::WaitForSeconds(1.0f);
        }
    }
}
