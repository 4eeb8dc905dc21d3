/*
 * Follows the orb from its spawn through charging, launch and return, and checks that it ends with
 * the player. The orb reports its charge in RealTimeData::mechOrbWorking, from 0 to 3, with -1
 * once it is gone. While it charges, its registry row is parked far away; when full, the row gets
 * a real position and a blow sent through the enemy registry can launch it.
 */
#include <gtest/gtest.h>

#include "core/RealTimeData.hpp"
#include "engine/physics/Collider2D.hpp"
#include "engine/physics/Rigidbody2D.hpp"
#include "tests/support/EnemyFixture.hpp"
#include "tests/weapons/Victims.hpp"
#include "weapons/MechOrb.hpp"

namespace {

class MechOrbTest : public EnemyFixture {
public:
    MechOrbTest() { Player::instance->transform()->SetPosition({0.0f, 0.0f, 0.0f}); }
    // The spawn call's result is not used; the orb is found through the enemy registry, where its
    // selecter holds a pointer to it. Null means that none was registered.
    MechOrb* Orb() {
        h.Spawn(113, {0.0f, 6.0f}, {0});
        for (EnemySelecter* s : AllObjectsInfo::SCRT_EnemyList) {
            if (s && s->SCRT_MechOrb) return s->SCRT_MechOrb;
        }
        return nullptr;
    }
    // Looks the row up anew at each call, so a test sees the current position and not an old copy.
    static const Enemy& Row(const MechOrb& o) {
        return AllObjectsInfo::enemy[static_cast<size_t>(o.arrayNumForAllObjectsInfo)];
    }
};

TEST_F(MechOrbTest, ItChargesInThreeStepsAndOnlyAChargedOrbCanBeFound) {
    MechOrb* o = Orb();
    ASSERT_NE(o, nullptr);
    EXPECT_EQ(RealTimeData::SCRT_MechOrb, o);
    EXPECT_EQ(RealTimeData::mechOrbWorking, 0);
    struct Step {
        double at;
        int gauge;
    } steps[] = {{2.5, 0}, {3.5, 1}, {4.5, 2}, {5.5, 3}};
    double now = 0.0;
    for (const Step& s : steps) {
        // The table holds times since the spawn, while StepSeconds takes a duration, so only the
        // difference is stepped: 2.5 s first, then 1 s for each later row.
        h.StepSeconds(s.at - now);
        now = s.at;
        EXPECT_EQ(RealTimeData::mechOrbWorking, s.gauge) << s.at;
        // The position is real exactly when the gauge is 3; at 0, 1 and 2 it must still be the
        // parked one.
        EXPECT_EQ(Row(*o).pos.x > -99999.0f, s.gauge == 3) << "parked in the registry until charged";
    }
    EXPECT_TRUE(o->COL_HitCol->enabled());
    const bool facesLeft = Player::instance->transform()->localScale().x >= 0.0f;
    EXPECT_NEAR(o->transform()->position().x, facesLeft ? 3.0f : -3.0f, 0.5f) << "it hovers behind the player";
    EXPECT_NEAR(o->transform()->position().y, 6.0f, 0.5f);
}

TEST_F(MechOrbTest, AHitLaunchesTheChargedOrbAndItStrikesAnEnemyAndComesBack) {
    MechOrb* o = Orb();
    ASSERT_NE(o, nullptr);
    // By 5.5 s the gauge is full, as the charging test shows; the blow needs a full orb.
    h.StepSeconds(5.5);
    ASSERT_EQ(RealTimeData::mechOrbWorking, 3);
    const engine::Vec2 at = o->transform()->position().xy();
    // Stands 8 units along the coming flight and slightly lower, so that its hurt box lies in the
    // orb's path.
    RecordingEnemy* e = RecordingEnemy::Make(h.scene(), {at.x + 8.0f, at.y - 2.0f}, 30);
    AttackInfo& blow = Hit(10, {30.0f, 0.0f});
    blow.arrayNumber = -1;
    AllObjectsInfo::SCRT_EnemyList[static_cast<size_t>(o->arrayNumForAllObjectsInfo)]->Damaged(blow);
    EXPECT_EQ(o->shooting, 1);
    // The blow gives the direction and not the speed: its force of 30 still leads to 100.
    EXPECT_NEAR(o->rb->velocity().x, 100.0f, 1e-3f) << "100 along the blow";
    // Ten steps are 0.2 s, in which a speed of 100 covers up to 20 units, enough to reach the
    // enemy 8 units away.
    h.StepPhysics(10);
    EXPECT_EQ(e->hits, 1) << "the enemy's hurt box takes the orb's strike";
    ASSERT_NE(e->last(), nullptr);
    // The orb strikes with its own power of 100, not with the 10 of the blow that launched it.
    EXPECT_EQ(e->last()->power, 100);
    EXPECT_EQ(o->shooting, 0);
    h.StepPhysics(1);
    EXPECT_NE(RealTimeData::mechOrbWorking, 3) << "it charges again";
}

TEST_F(MechOrbTest, ItEndsWithThePlayer) {
    MechOrb* o = Orb();
    ASSERT_NE(o, nullptr);
    h.StepSeconds(1.0);
    Player::instance->hp = 0.0f;
    h.StepSeconds(0.2);
    EXPECT_FALSE(o->gameObject()->activeSelf());
    // -1 stands for no orb at all, as opposed to 0 for one that has not charged yet.
    EXPECT_EQ(RealTimeData::mechOrbWorking, -1);
}

}  // namespace
