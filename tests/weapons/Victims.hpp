#pragma once
#include <string>
#include <vector>

#include "characters/AttackInfo.hpp"
#include "characters/EnemySelecter.hpp"
#include "characters/FighterRig.hpp"
#include "characters/TypeOfEnemy.hpp"
#include "core/AllObjectsInfo.hpp"
#include "engine/physics/BoxCollider2D.hpp"
#include "engine/physics/Rigidbody2D.hpp"
#include "engine/scene/GameObject.hpp"
#include "engine/scene/Scene.hpp"

/// What a hit handler saw of a record.
struct Seen {
    std::string kindOfAttack;
    int arrayNumber, power, kindOfWeapon;
    float time, chance;
    engine::Vec2 force;
};

/// An enemy on the real rig and hurt box that keeps every record its hit handling received and
/// neither moves nor dies from it.
class RecordingEnemy final : public TypeOfEnemy {
public:
    void Damaged(AttackInfo& a) override {
        ++hits;
        seen.push_back(Seen{a.kindOfAttack, a.arrayNumber, a.power, a.kindOfWeapon, a.time, a.chance, a.force});
    }
    int hits = 0;
    std::vector<Seen> seen;
    const Seen* last() const { return seen.empty() ? nullptr : &seen.back(); }

    /// Builds one standing at pos (its feet), registered as character `number` with a live row.
    static RecordingEnemy* Make(engine::Scene& scene, engine::Vec2 pos, int number) {
        FighterRig::Options o;
        o.name = "Enemy0(Clone)";
        o.playerSide = false;
        o.position = {pos.x, pos.y, 0};
        auto* e = FighterRig::Build<RecordingEnemy>(scene, o);
        auto* sel = e->gameObject()->GetComponent<EnemySelecter>();
        sel->SCRT_TypeOfEnemy = e;
        e->arrayNumForAllObjectsInfo = number;
        // Named by its character number, as a spawned enemy's hurt box is.
        if (e->COL_HitBox) e->COL_HitBox->gameObject()->SetName(std::to_string(number));
        AllObjectsInfo::SCRT_EnemyList[static_cast<size_t>(number)] = sel;
        Enemy& row = AllObjectsInfo::enemy[static_cast<size_t>(number)];
        row.hp = 1;
        row.hitSize = 1;
        row.pos = {pos.x, pos.y + 2};
        // Hung in place: only the hits count, not where they would push it.
        if (auto* rb = e->gameObject()->GetComponent<engine::Rigidbody2D>()) rb->SetGravityScale(0);
        return e;
    }
};
