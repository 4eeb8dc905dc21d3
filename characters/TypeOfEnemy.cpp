#include "characters/TypeOfEnemy.hpp"

#include "characters/Player.hpp"
#include "engine/physics/Rigidbody2D.hpp"
#include "engine/scene/GameObject.hpp"

// The default hit, attack, landing detector and removal come with the enemy base proper; a
// class that overrides them gets its own behaviour through the virtual call already.
void TypeOfEnemy::Damaged(AttackInfo& /*attackInfo*/) {}
void TypeOfEnemy::Attack() {}
engine::Routine TypeOfEnemy::IE_Update() { co_return; }
engine::Routine TypeOfEnemy::IE_DeActive(int /*timer*/) { co_return; }
void TypeOfEnemy::Throwing(int /*kind*/, bool /*justDroping*/) {}

void TypeOfEnemy::FaceLeft(bool left) {
    engine::Transform* t = transform();
    engine::Vec3 s = t->localScale();
    t->SetLocalScale({left ? characterScale : -characterScale, s.y, s.z});
}

void TypeOfEnemy::LookAtThePlayer(bool forward) {
    Player* p = Player::instance;
    if (!p || p->hp <= 0.0f) return;
    bool playerOnLeft = transform()->position().x > p->transform()->position().x;
    FaceLeft(forward ? playerOnLeft : !playerOnLeft);
}

void TypeOfEnemy::LookingTowardsVelocity() {
    if (!rb) return;
    FaceLeft(rb->velocity().x < 0.0f);
}
