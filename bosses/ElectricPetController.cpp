/*
 * Runs a ring of docks that turns with its boss and lends its pets out for attacks. An attack
 * places the ring above the owner, releases one pet per dock in use and then waits until
 * shootingAmount is back to 0; Release raises that count and each returning pet lowers it through
 * ReturnThrowingPet. A dock's picture is hidden while its pet is out, so the pet seems to leave
 * the ring itself. Build comes first, then Init for each life, which starts the rotation that
 * keeps running beside the attacks.
 */
#include "bosses/ElectricPetController.hpp"

#include <algorithm>
#include <string>

#include "bosses/Enemy105.hpp"
#include "core/Audio.hpp"
#include "core/Consts.hpp"
#include "core/Generator.hpp"
#include "core/YieldInstructionCache.hpp"
#include "engine/core/Random.hpp"
#include "engine/core/Time.hpp"
#include "engine/render/SpriteLibrary.hpp"
#include "engine/render/SpriteRenderer.hpp"
#include "engine/scene/GameObject.hpp"
#include "engine/scene/Scene.hpp"
#include "engine/scene/Transform.hpp"

using engine::Vec2;

// The row is dockAmount - 1 and only its first dockAmount entries are read; the empty ones are
// filler. In the row for three, (0, 3.63) and (3, -2) are both about 3.6 from the centre, so the
// docks circle evenly.
const std::array<std::array<Vec2, ElectricPetController::kDocks>, ElectricPetController::kDocks>
    ElectricPetController::dockPositionList = {{
        {{{0.0f, 3.0f}, {}, {}, {}}},
        {{{0.0f, 3.0f}, {0.0f, -3.0f}, {}, {}}},
        {{{0.0f, 3.63f}, {3.0f, -2.0f}, {-3.0f, -2.0f}, {}}},
        {{{0.0f, 3.0f}, {3.0f, 0.0f}, {0.0f, -3.0f}, {-3.0f, 0.0f}}},
    }};

namespace {

engine::SpriteRenderer* Picture(engine::GameObject& holder, const char* sprite, int order) {
    auto* sr = holder.AddComponent<engine::SpriteRenderer>();
    sr->sprite = engine::SpriteLibrary::Find(sprite);
    sr->SetSortingLayerName("Effect");
    sr->sortingOrder = order;
    return sr;
}

void Sfx(const engine::Component& from, int n, float pitch) {
    Audio::Get().PlaySFX(n, pitch, pitch, 0.0f, from.transform()->position().xy());
}

}  // namespace

ElectricPetController* ElectricPetController::Build(engine::Transform& bossRoot, Enemy105* owner) {
    engine::Scene& scene = *bossRoot.gameObject()->scene();
    engine::GameObject* ring = scene.CreateGameObject("ElectricPetController", &bossRoot);
    ring->transform()->SetLocalPosition({0.0f, kAbove, 0.0f});
    Picture(*ring, "electric_pet_ring", 4)->blend = engine::BlendMode::Additive;
    auto* c = ring->AddComponent<ElectricPetController>();
    c->tf = ring->transform();
    c->TF_ParentCharacter = &bossRoot;
    c->SCRT_ParentCharacter = owner;
    // The docks sit on a child of the ring so they turn with it.
    engine::GameObject* docks = scene.CreateGameObject("Docks", ring->transform());
    // All four docks are built whatever the level, and InitDocks hides the spare ones. A flying
    // pet finds the ring as its dock's grandparent, so the nesting of ring, holder and dock must
    // stay as deep as it is.
    for (int i = 0; i < kDocks; ++i) {
        engine::GameObject* dock = scene.CreateGameObject("Dock" + std::to_string(i), docks->transform());
        engine::GameObject* image = scene.CreateGameObject("ElectricPetImage", dock->transform());
        Picture(*image, "electric_pet", 5);
        c->TF_ElectricPetDockList[static_cast<size_t>(i)] = dock->transform();
        c->TF_JustImageElectricPetList[static_cast<size_t>(i)] = image->transform();
    }
    // Comes after the loop because it moves and shows the docks through the two lists filled
    // there.
    c->InitDocks();
    return c;
}

int ElectricPetController::DocksForLevel(int level) {
    if (level < 3) return 1;
    if (level < 6) return 2;
    if (level < 9) return 3;
    return 4;
}

int ElectricPetController::OwnerNumber() const {
    return SCRT_ParentCharacter ? SCRT_ParentCharacter->arrayNumForAllObjectsInfo : -999;
}

void ElectricPetController::Init(float power) {
    atkPower = power;
    // Stops a running attack and the old rotation; without this a second life would add another
    // rotation loop and turn the ring twice as fast.
    StopAllCoroutines();
    co_attack_ = {};
    // A pet still out from before this reset takes the count below 0 when it docks. The attacks
    // test for more than 0, so that does not block them.
    shootingAmount = 0;
    controllerRotationSpeed = kRestSpeed;
    ResetThrowredElectricPetPosList();
    InitDocks();
    co_rotation_ = StartCoroutine(IE_Rotation());
}

void ElectricPetController::ResetThrowredElectricPetPosList() { throwredElectricPetPosList.fill({kNoPoint, kNoPoint}); }

void ElectricPetController::InitDocks() {
    dockAmount = DocksForLevel(SCRT_ParentCharacter ? SCRT_ParentCharacter->difficultyLevel : 0);
    for (int i = 0; i < kDocks; ++i) {
        auto d = static_cast<size_t>(i);
        bool used = i < dockAmount;
        if (used) {
            Vec2 p = dockPositionList[static_cast<size_t>(dockAmount - 1)][d];
            TF_ElectricPetDockList[d]->SetLocalPosition({p.x, p.y, 0.0f});
        }
        ShowImage(i, used);
    }
}

Vec2 ElectricPetController::setPosForStanding(int dockNumber, float dist) const {
    // Scales the position the dock has now, so a dock must be back at its table place before it is
    // spread again: (0, 3) becomes (0, 9), and a second call on that would give (0, 27).
    const engine::Vec3& p = TF_ElectricPetDockList[static_cast<size_t>(dockNumber)]->localPosition();
    return {p.x * dist, p.y * dist};
}

void ElectricPetController::ShowImage(int i, bool on) {
    if (engine::Transform* image = TF_JustImageElectricPetList[static_cast<size_t>(i)])
        image->gameObject()->SetActive(on);
}

void ElectricPetController::MoveAboveOwner() {
    if (!TF_ParentCharacter) return;
    engine::Vec3 p = TF_ParentCharacter->position();
    // Set in world space, so the height above the owner does not depend on the owner's rotation or
    // scale.
    tf->SetPosition({p.x, p.y + kAbove, 0.0f});
}

engine::Routine ElectricPetController::IE_Rotation() {
    for (;;) {
        float step = controllerRotationSpeed * engine::Time::fixedDeltaTime;
        tf->SetLocalRotation(tf->localRotation() + step);
        for (int i = 0; i < dockAmount; ++i) {
            engine::Transform* image = TF_JustImageElectricPetList[static_cast<size_t>(i)];
            // The pictures ride on the ring, so the -5 steps are local and the turn seen is -4
            // steps. At 100 degrees per second and a step of 0.02 s the ring turns 2 degrees, the
            // picture -10 locally and -8 on screen.
            image->SetLocalRotation(image->localRotation() - 5.0f * step);
        }
        co_await YieldInstructionCache::WaitForFixedUpdate;
    }
}

bool ElectricPetController::Release(int i, float mode) {
    engine::Transform* dock = TF_ElectricPetDockList[static_cast<size_t>(i)];
    ShowImage(i, false);
    // The list follows the order that ElectricPet::Init reads: owner, dock, mode, two slots it
    // does not use, power. The power varies by a fifth either way, so 100 gives 80 to 120.
    Generator::Get().SpawnObj(Consts::Obj::ElectricPet, dock->position().xy(),
                              {static_cast<float>(OwnerNumber()), static_cast<float>(i), mode, 0.0f, 0.0f,
                               atkPower * engine::Random::RangeFloat(0.8f, 1.2f)},
                              dock);
    // With no copy free the dock keeps its pet, so the ring never waits for one that never left.
    if (!Generator::Get().lastSpawned) {
        ShowImage(i, true);
        return false;
    }
    // Counted only once a pet has really left, since each count needs a matching return to end the
    // attack's wait.
    ++shootingAmount;
    return true;
}

void ElectricPetController::ThrowingPetsToThePlayer() {
    if (shootingAmount > 0) return;
    StopCoroutine(co_attack_);
    co_attack_ = StartCoroutine(IE_ThrowingPetsToThePlayer());
}

void ElectricPetController::StandingAttack() {
    if (shootingAmount > 0) return;
    StopCoroutine(co_attack_);
    co_attack_ = StartCoroutine(IE_StandingAttack());
}

engine::Routine ElectricPetController::IE_ThrowingPetsToThePlayer() {
    MoveAboveOwner();
    for (int i = 0; i < dockAmount; ++i) {
        Release(i, 0.0f);
        Sfx(*this, Consts::Sfx::ShootMagic1, 0.8f);
        // Staggers the launch: with four docks the last pet leaves about 0.12 s after the first.
        // Dock 0 goes first, and its pet clears the shared target points before the others choose
        // their first ones.
        co_await YieldInstructionCache::WaitForSeconds(0.04f);
    }
    controllerRotationSpeed = kRestSpeed;
    while (shootingAmount > 0) co_await YieldInstructionCache::WaitForFixedUpdate;
    // Set again after the wait, so a faster spin ordered while the pets were out does not outlast
    // the throw.
    controllerRotationSpeed = kRestSpeed;
}

engine::Routine ElectricPetController::IE_StandingAttack() {
    MoveAboveOwner();
    for (int i = 0; i < dockAmount; ++i) {
        Vec2 spread = setPosForStanding(i, kGuardSpread);
        // The dock moves before the release because the pet spawns at the dock's current place and
        // discharges there.
        TF_ElectricPetDockList[static_cast<size_t>(i)]->SetLocalPosition({spread.x, spread.y, 0.0f});
        Release(i, 1.0f);
    }
    Sfx(*this, Consts::Sfx::MechOpen, 1.0f);
    controllerRotationSpeed = kGuardSpeed;
    co_await YieldInstructionCache::WaitForSeconds(1.0f);
    for (int i = 0; i < dockAmount; ++i) {
        // Pulls the docks in after 1 s, while the pets leave their spots only after the warning
        // plus 1 s, 1.5 s for a warning of 0.5. They therefore fly home to the resting places.
        Vec2 p = dockPositionList[static_cast<size_t>(dockAmount - 1)][static_cast<size_t>(i)];
        TF_ElectricPetDockList[static_cast<size_t>(i)]->SetLocalPosition({p.x, p.y, 0.0f});
    }
    while (shootingAmount > 0) co_await YieldInstructionCache::WaitForFixedUpdate;
    controllerRotationSpeed = kRestSpeed;
}

void ElectricPetController::ReturnThrowingPet(int dockNumber) {
    Sfx(*this, Consts::Sfx::MechDocking, 1.0f);
    if (dockNumber >= 0 && dockNumber < kDocks) ShowImage(dockNumber, true);
    // Lowered even for a dock number out of range, so an attack waiting for its pets can still
    // end.
    --shootingAmount;
}
