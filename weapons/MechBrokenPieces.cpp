/*
 * Throws ten small bodies from one point and hides them after a few seconds. Awake builds the
 * pieces once as children; Init restarts a single coroutine that gathers them, gives each a random
 * velocity and spin, waits, and switches the whole object off. Physics does the rest.
 */
#include "weapons/MechBrokenPieces.hpp"

#include "core/Layers.hpp"
#include "core/YieldInstructionCache.hpp"
#include "engine/core/Random.hpp"
#include "engine/physics/BoxCollider2D.hpp"
#include "engine/physics/Rigidbody2D.hpp"
#include "engine/render/SpriteLibrary.hpp"
#include "engine/render/SpriteRenderer.hpp"
#include "engine/scene/GameObject.hpp"
#include "engine/scene/Scene.hpp"

void MechBrokenPieces::Awake() {
    AttackObject::Awake();
    // The pieces are kept between uses; without this test another Awake would add ten more.
    if (!TF_MechBrokenPieceList.empty()) return;
    static constexpr const char* kPictures[] = {"mech_piece_0", "mech_piece_1", "mech_piece_2"};
    for (int i = 0; i < kPieces; ++i) {
        engine::GameObject* piece = go->scene()->CreateGameObject("Piece" + std::to_string(i), go->transform());
        piece->SetLayer(Layers::FloorOnly);
        auto* body = piece->AddComponent<engine::Rigidbody2D>();
        body->SetGravityScale(3.0f);
        piece->AddComponent<engine::BoxCollider2D>()->SetSize({0.3f, 0.3f});
        auto* sr = piece->AddComponent<engine::SpriteRenderer>();
        sr->sprite = engine::SpriteLibrary::Find(kPictures[i % 3]);
        sr->sortingOrder = 15;
        TF_MechBrokenPieceList.push_back(piece->transform());
        RB_MechBrokenPieceList.push_back(body);
    }
}

void MechBrokenPieces::Init(float speedFactor) {
    // Stops the timer of a burst still showing, which would otherwise switch the new one off too
    // early.
    StopCo();
    co[0] = StartCoroutine(IE_Show(speedFactor));
}

engine::Routine MechBrokenPieces::IE_Show(float s) {
    for (engine::Transform* t : TF_MechBrokenPieceList) t->SetLocalPosition({0.0f, 0.0f, 0.0f});
    for (size_t i = 0; i < RB_MechBrokenPieceList.size(); ++i) {
        // Pieces 0 to 6 fly up and 7 to 9 down.
        const bool up = static_cast<int>(i) < kFirstFalling;
        // With s = 0.7 the sideways speed lies within 14 either way, the rise between 14 and 28
        // and the fall between 0 and 28. The spin below is not scaled.
        v = {engine::Random::RangeFloat(-20.0f * s, 20.0f * s),
             up ? engine::Random::RangeFloat(20.0f * s, 40.0f * s) : engine::Random::RangeFloat(-40.0f * s, 0.0f)};
        RB_MechBrokenPieceList[i]->SetVelocity(v);
        RB_MechBrokenPieceList[i]->SetAngularVelocity(static_cast<float>(engine::Random::RangeInt(-2500, 2500)));
    }
    co_await YieldInstructionCache::WaitForSeconds(static_cast<float>(DeActiveTimer));
    go->SetActive(false);
}
