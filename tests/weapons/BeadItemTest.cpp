/*
 * Follows a collectable ball from its drop through its rise and float to the moment it is taken or
 * runs out. The tests spawn it from the pool with a kind, a number and a life, wait until its
 * collider switches on, move the player's hurt box onto it and look for the effect on the player
 * or among the pool's active copies. Strength comes from the global bead table, which has to be
 * filled before the drop. The player, the pool and the list of collected ids are shared, so tests
 * that go through two levels switch off the old copies first.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <optional>
#include <vector>

#include "core/PoolStandIn.hpp"
#include "core/RealTimeData.hpp"
#include "engine/physics/Collider2D.hpp"
#include "engine/physics/Rigidbody2D.hpp"
#include "tests/support/EnemyFixture.hpp"
#include "weapons/BeadItem.hpp"
#include "weapons/Grenade.hpp"
#include "weapons/LightningShield.hpp"

namespace {

using engine::Vec2;

// Waits on the game clock and not on a number of steps. It advances in whole frames, so it can end
// slightly late; the small tolerance stops rounding from costing one more frame.
void StepGameSeconds(GameHarness& h, double seconds) {
    const double end = engine::Time::time + seconds;
    while (engine::Time::time < end - 1e-6) h.StepFrames(1);
}

class BeadItemTest : public EnemyFixture {
public:
    // The player waits at x 500, far from the drops between 20 and 60, so no ball is taken before
    // a test moves the player there. The id list is global and would otherwise keep entries from
    // an earlier test.
    BeadItemTest() {
        Player::instance->showAvoidHintForBegginner = 0;
        Player::instance->transform()->SetPosition({500, 0, 0});
        RealTimeData::gotBeadIdInThisGame.clear();
    }
    // Kind 0 with a number selects a power ball, while kinds such as kHelm select an armour piece
    // and the number says which one. The default life is long enough that a ball does not run out
    // during a test.
    BeadItem* Drop(Vec2 at, float kind, float number, float life = 120) {
        return Spawn<BeadItem>(Consts::Obj::BeadItem, at, {kind, number, life});
    }
    // Lets the ball rise until it can be taken and stops it there; where it is.
    Vec2 Settled(BeadItem& b) {
        // The limit of 200 steps makes a ball that never becomes takeable fail a later check
        // instead of hanging the run.
        for (int s = 0; s < 200 && !b.col->enabled(); ++s) h.StepPhysics(1);
        // Without this the ball would drift away from the position returned here.
        b.rb->SetVelocity({0, 0});
        return b.Position2D();
    }
    // The player's hurt box on at, standing still.
    static void PlayerOn(Vec2 at) {
        // Old speed is cleared so the player does not slide off the ball. The hurt box sits 1.5
        // above the player's origin, so for a ball at height 18 the player is put at 16.5.
        Player::instance->rb->SetVelocity({0, 0});
        Player::instance->transform()->SetPosition({at.x, at.y - 1.5f, 0});
    }
    // Lets the ball rise and settle, then puts the player's hurt box on it.
    void Touch(BeadItem& b) {
        const Vec2 at = Settled(b);
        // A failed ASSERT returns from Touch but not from the test that called it.
        ASSERT_TRUE(b.col->enabled());
        PlayerOn(at);
        h.StepPhysics(2);
    }
    // The active copies of a kind placed at p, in copy order.
    std::vector<engine::GameObject*> CopiesAt(int kind, Vec2 p, float within = 1.5f) {
        // Filtering by place keeps out active copies of the same kind elsewhere. Results follow
        // the copy index, which the homing ball test relies on to match each ball with its angle.
        std::vector<engine::GameObject*> out;
        int amount = h.BuildPool().Prefabs[static_cast<size_t>(kind)].amount;
        for (int c = 0; c < amount; ++c) {
            engine::GameObject* go = h.Copy(kind, c);
            if (go->activeSelf() && (go->transform()->position().xy() - p).magnitude() < within) out.push_back(go);
        }
        return out;
    }
    // What a copy's start was handed, while its kind has no class of its own yet.
    static std::optional<std::vector<float>> StandInValues(engine::GameObject* go) {
        auto* s = go->GetComponentInChildren<PoolStandIn>(true);
        if (!s) return std::nullopt;
        return s->initValues;
    }
    // A special skill chance of 100 or 0 takes luck out of the test. Call this before Drop,
    // because specialSkillON is already settled on a freshly spawned ball.
    static void Level(int bead, int powerPercentage, bool special) {
        BeadInfo& info = RealTimeData::allBeadInfo[static_cast<size_t>(bead)];
        info.powerPercentage = powerPercentage;
        info.specialSkillPercentage = special ? 100 : 0;
    }
};

struct Power {
    int percent;
    bool special;
    // Zero percent gives a factor of 1 and 60 percent gives 1.6.
    float scale() const { return static_cast<float>(percent + 100) * 0.01f; }
};
constexpr Power kPowers[] = {{0, false}, {60, true}};

}  // namespace

TEST_F(BeadItemTest, RisesForASecondThenFloatsAndOnlyThenCanBeTaken) {
    BeadItem* b = Drop({20, 2}, 0, 2);
    ASSERT_NE(b, nullptr);
    EXPECT_TRUE(b->on);
    EXPECT_FALSE(b->col->enabled());
    EXPECT_FLOAT_EQ(b->rb->velocity().y, 26.0f);
    EXPECT_FLOAT_EQ(b->rb->gravityScale(), 2.0f);
    StepGameSeconds(h, 0.98);
    EXPECT_FALSE(b->col->enabled()) << "still rising";
    // The two waits end at 0.98 and 1.02 seconds, one on either side of the one-second rise.
    StepGameSeconds(h, 0.04);
    EXPECT_LE(b->Position2D().y, BeadItem::kFloatHeight);
    EXPECT_FLOAT_EQ(b->rb->gravityScale(), 0.0f) << "below 18 after its first second: floating at once";
    EXPECT_TRUE(b->col->enabled());
    StepGameSeconds(h, 3);
    EXPECT_LT(b->rb->velocity().magnitude(), 0.5f) << "it comes to rest where it floats";
}

TEST_F(BeadItemTest, TheShieldBallShieldsAndHealsByItsLevel) {
    for (const Power& pw : kPowers) {
        SCOPED_TRACE(pw.percent);
        // Switches off the shield left by the previous level, which would otherwise be counted
        // again.
        h.pool()->DeActiveAllObject();
        Level(0, pw.percent, pw.special);
        Player* p = Player::instance;
        p->defenseType = DefenseType::normal;
        p->maxHP = 1000;
        p->hp = 500;
        BeadItem* b = Drop({20, 2}, 0, 0);
        EXPECT_EQ(b->specialSkillON, pw.special);
        // Counted before the touch, since the check below is on the increase.
        const int numbers = h.ActiveCopies(Consts::Obj::DamageText);
        Touch(*b);
        // The base heal of 100 takes the player from 500 to 600 at the first level and to 660 at
        // the second. The shield's base of 6 grows to 9.6 in the same way.
        EXPECT_NEAR(p->hp, 500 + 100 * pw.scale(), 1e-3f);
        EXPECT_EQ(p->defenseType, DefenseType::lightningShield);
        LightningShield* s = AllObjectsInfo::SCRT_LightningShield[0];
        ASSERT_TRUE(s->gameObject()->activeSelf());
        EXPECT_EQ(s->SCRT_Player, p);
        EXPECT_EQ(s->electricShock, pw.special) << "the special skill's shield shocks";
        EXPECT_NEAR(s->duration, 6 * pw.scale(), 1e-4f);
        EXPECT_EQ(h.ActiveCopies(Consts::Obj::DamageText), numbers + 1) << "the heal is shown";
        EXPECT_FALSE(b->gameObject()->activeSelf());

        // Taken while shielded: no second shield, the heal stops at the maximum.
        p->hp = 990;
        // A heal of at least 100 on 990 would pass 1000, so this pickup exercises the cap.
        BeadItem* again = Drop({20, 2}, 0, 0);
        Touch(*again);
        EXPECT_FLOAT_EQ(p->hp, 1000);
        EXPECT_EQ(h.ActiveCopies(Consts::Obj::LightningShield), 1);
    }
    // Two balls at each of two levels make four entries, so a pickup that adds no new shield is
    // recorded as well.
    EXPECT_EQ(std::count(RealTimeData::gotBeadIdInThisGame.begin(), RealTimeData::gotBeadIdInThisGame.end(), "bead00"),
              4)
        << "every pickup is recorded";
}

TEST_F(BeadItemTest, TheMagicBallFiresSixHomingBallsByItsLevel) {
    for (const Power& pw : kPowers) {
        SCOPED_TRACE(pw.percent);
        h.pool()->DeActiveAllObject();
        Level(1, pw.percent, pw.special);
        BeadItem* b = Drop({20, 2}, 0, 1);
        const Vec2 at = Settled(*b);
        PlayerOn(at);
        // One step is taken here, where Touch takes two, so that the balls are looked for near the
        // pickup point before they travel on.
        h.StepPhysics(1);
        std::vector<engine::GameObject*> balls = CopiesAt(Consts::Obj::HommingMagic2, at);
        ASSERT_EQ(balls.size(), 6u) << "six balls at the power ball";
        for (size_t i = 0; i < balls.size(); ++i) {
            if (auto v = StandInValues(balls[i])) {
                // The second value spreads the six balls around a circle, from 0 for the first to
                // 300 for the last. The fourth is 25 at the first level and 40 at the second.
                std::vector<float> want = {pw.special ? 1.0f : 0.0f, 60.0f * static_cast<float>(i), 20,
                                           25 * pw.scale()};
                ASSERT_EQ(v->size(), want.size());
                for (size_t k = 0; k < want.size(); ++k) EXPECT_NEAR((*v)[k], want[k], 1e-4f) << i << " " << k;
            }
        }
        EXPECT_EQ(RealTimeData::gotBeadIdInThisGame.back(), "bead01");
    }
}

TEST_F(BeadItemTest, TheBombBallThrowsFiveGrenadesOfNobodyThatAlsoHurtThePlayer) {
    // Listed in throw order, matching grenade slots 0 to 4. The check below compares the x part
    // alone.
    static constexpr Vec2 kThrows[] = {{0, 11}, {8, 17}, {8, 5}, {-8, 17}, {-8, 5}};
    for (const Power& pw : kPowers) {
        SCOPED_TRACE(pw.percent);
        h.pool()->DeActiveAllObject();
        AllObjectsInfo::Reset();
        Level(2, pw.percent, pw.special);
        Player* p = Player::instance;
        // Health is set far above what the blasts can take: five at 250 times 1.6 come to 2000.
        p->hp = p->maxHP = 100000;
        p->defenseType = DefenseType::normal;
        BeadItem* b = Drop({20, 2}, 0, 2);
        Touch(*b);
        ASSERT_EQ(h.ActiveCopies(Consts::Obj::Grenade), 5);
        for (int i = 0; i < 5; ++i) {
            Grenade* g = AllObjectsInfo::SCRT_GrenadeList[static_cast<size_t>(i)];
            // The special skill changes how the grenades go off as well as their strength: they
            // use the proximity range and a shorter timer.
            EXPECT_EQ(g->expolosionRange, pw.special ? Grenade::kProximityRange : Grenade::kTimedRange);
            EXPECT_FLOAT_EQ(g->bombTimer, pw.special ? 0.8f : 1.2f);
            EXPECT_NEAR(g->orgAttackPower, 250 * pw.scale(), 1e-3f);
            // This is the ownerless number, so the blast has no maker to spare and can reach the
            // player who took the ball.
            EXPECT_EQ(g->SCRT_AttackInfo->arrayNumber, -999);
            EXPECT_NEAR(g->rb->velocity().x, kThrows[i].x, 1e-3f) << i;
        }
        // The player keeps up with the first grenade: its blast reaches the player.
        Grenade* first = AllObjectsInfo::SCRT_GrenadeList[0];
        // The pool may hand out a grenade that already exploded at the previous level, so its
        // counter is compared with this starting value and not with zero.
        const int blasts = first->explosions;
        const float before = p->hp;
        // The player is put back beside the grenade before each frame, with speed cleared, so it
        // is in reach whenever the blast comes. The loop gives up after 200 frames if none does.
        for (int f = 0; f < 200 && first->explosions == blasts; ++f) {
            p->rb->SetVelocity({0, 0});
            p->transform()->SetPosition({first->Position2D().x + 1, first->Position2D().y, 0});
            h.StepFrames(1);
        }
        EXPECT_EQ(first->explosions, blasts + 1);
        EXPECT_LT(p->hp, before) << "nobody's blast hurts the player too";
        EXPECT_EQ(RealTimeData::gotBeadIdInThisGame.back(), "bead02");
    }
}

TEST_F(BeadItemTest, TheGunBallCallsUpThePlayersTurretByItsLevel) {
    for (const Power& pw : kPowers) {
        SCOPED_TRACE(pw.percent);
        h.pool()->DeActiveAllObject();
        Level(3, pw.percent, pw.special);
        BeadItem* b = Drop({20, 2}, 0, 3);
        const Vec2 at = Settled(*b);
        PlayerOn(at);
        h.StepPhysics(1);
        std::vector<engine::GameObject*> turrets = CopiesAt(Consts::Obj::GeneralShootingMachine, at);
        ASSERT_EQ(turrets.size(), 1u);
        if (auto v = StandInValues(turrets[0])) {
            // The last two values grow with the level, from 15 to 24 and from 0.7 to 1.12, and the
            // first one switches with the special skill.
            std::vector<float> want = {pw.special ? 2.0f : 0.0f, 13, -1, 15 * pw.scale(), 0.7f * pw.scale()};
            ASSERT_EQ(v->size(), want.size());
            for (size_t k = 0; k < want.size(); ++k) EXPECT_NEAR((*v)[k], want[k], 1e-4f) << k;
        }
        EXPECT_EQ(RealTimeData::gotBeadIdInThisGame.back(), "bead03");
    }
}

TEST_F(BeadItemTest, EnemiesTakeNothingOutsideTheBattleshipAndAnUnknownNumberFiresNothing) {
    BeadItem* b = Drop({20, 2}, 0, 2);
    const Vec2 at = Settled(*b);
    // A grunt's hurt box on the ball.
    TypeOfEnemy* e = Spawn<TypeOfEnemy>(0, {at.x, at.y - 1.5f}, {0});
    ASSERT_NE(e, nullptr);
    Still(*static_cast<CommonEnemy*>(e));
    // Without gravity or speed the grunt stays on the ball for all three steps, so the ball is
    // left alone despite lasting contact.
    e->rb->SetGravityScale(0);
    e->rb->SetVelocity({0, 0});
    h.StepPhysics(3);
    EXPECT_TRUE(b->gameObject()->activeSelf());
    EXPECT_EQ(h.ActiveCopies(Consts::Obj::Grenade), 0);

    // No power has number 7. The ball is still used up, and the empty list covers both balls of
    // this test.
    BeadItem* odd = Drop({40, 2}, 0, 7);
    Touch(*odd);
    EXPECT_FALSE(odd->gameObject()->activeSelf()) << "taken";
    EXPECT_TRUE(RealTimeData::gotBeadIdInThisGame.empty()) << "but nothing fired or recorded";
}

TEST_F(BeadItemTest, AnArmourPieceIsPutOnThePlayerAndRefusedByAPickerWithoutArmour) {
    Player* p = Player::instance;
    // Starting from four empty slots shows where a piece lands: the helm writes its number 5 into
    // slot 0, and slot 2 belongs to the boots.
    p->usingEquipIDList = {0, 0, 0, 0};
    BeadItem* helm = Drop({20, 2}, BeadItem::kHelm, 5, 30);
    EXPECT_FALSE(helm->specialSkillON);
    Touch(*helm);
    EXPECT_EQ(p->usingEquipIDList[0], 5);
    EXPECT_FALSE(helm->gameObject()->activeSelf());
    EXPECT_TRUE(RealTimeData::gotBeadIdInThisGame.empty()) << "a piece is not a power ball";

    // In the battleship mode a mystery box touching a floating piece has no armour to take it.
    RealTimeData::kindOfStage = Consts::Stage::BattleShipAttack;
    BeadItem* boots = Drop({60, 2}, BeadItem::kBoots, 3, 30);
    const Vec2 at = Settled(*boots);
    h.Spawn(80, {at.x, at.y - 0.5f}, {0});
    h.StepPhysics(3);
    EXPECT_TRUE(boots->gameObject()->activeSelf()) << "the piece waits for a fighter that wears armour";
    EXPECT_EQ(p->usingEquipIDList[2], 0);
    // The stage is global, so it is put back for the tests that follow.
    RealTimeData::kindOfStage = Consts::Stage::Area;
}

TEST_F(BeadItemTest, TheLifetimeCountsScaledSecondsAndTheBallEndsParked) {
    BeadItem* b = Drop({20, 2}, 0, 1, 2);
    // The waits end at 1.95 and 2.05 seconds, just before and just after the life of 2 given to
    // the ball. The player is still at x 500, so a pickup cannot be what ends it.
    StepGameSeconds(h, 1.95);
    EXPECT_TRUE(b->gameObject()->activeSelf());
    StepGameSeconds(h, 0.1);
    EXPECT_FALSE(b->gameObject()->activeSelf());
    EXPECT_FLOAT_EQ(b->tf->position().x, BeadItem::kParked) << "parked where searches never find it";
    EXPECT_FALSE(b->on);
    EXPECT_TRUE(RealTimeData::gotBeadIdInThisGame.empty()) << "a ball that runs out is not recorded";
}
