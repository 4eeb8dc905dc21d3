#include "core/Layers.hpp"

#include <initializer_list>

#include "engine/physics/Physics2D.hpp"

namespace {
void MeetOnly(int layer, std::initializer_list<int> others) {
    for (int l = 0; l < engine::Physics2D::kLayerCount; ++l) engine::Physics2D::IgnoreLayerCollision(layer, l, true);
    for (int l : others) engine::Physics2D::IgnoreLayerCollision(layer, l, false);
}
}  // namespace

void Layers::ApplyCollisionMatrix() {
    engine::Physics2D::ResetLayerCollisions();
    // Attacks end their flight on the floor, so the floor stays in each list.
    MeetOnly(HostileAttack, {PlayerHitBox, Floor});
    MeetOnly(PlayerAttack, {EnemyHitBox, Floor});
    MeetOnly(AnyAttack, {PlayerHitBox, EnemyHitBox, Floor});
    MeetOnly(FloorOnly, {Floor});
    // Out of the fighter layers, so that a crowd's sensors stop testing each other's bodies.
    MeetOnly(FloorSensor, {Floor});
    // A hurt box takes hits only from zone-tagged attack records, which sit on the attack layers,
    // and no fighter part reacts to a hurt box; yet in a crowd every hurt box overlaps its own and
    // its neighbours' bodies, floor sensors and hurt boxes, and Box2D tested each of those pairs
    // every step for events nobody acted on.
    for (int hurt : {EnemyHitBox, PlayerHitBox}) {
        for (int other : {Player, Enemy, EnemyHitBox, PlayerHitBox})
            engine::Physics2D::IgnoreLayerCollision(hurt, other, true);
    }
}
