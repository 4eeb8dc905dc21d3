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
}
