/*
 * Throws trap balls into a field of recording enemies and follows them through pulses, charging,
 * kicks, edge bounces and dismissal. A ball's objNumber indexes the shared arrays in RealTimeData,
 * where the tests read whether it is out, charged and how many enemies it struck. The charging
 * gauge's flag decides whether stuns may charge a ball, so tests about charging set it before the
 * throw. Pulses, kicks and chain lightnings reach the same enemies and are told apart by attack
 * name, push or power.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "characters/ChargingGageController.hpp"
#include "core/Cam.hpp"
#include "core/RealTimeData.hpp"
#include "engine/physics/Rigidbody2D.hpp"
#include "tests/support/EnemyFixture.hpp"
#include "tests/weapons/Victims.hpp"
#include "weapons/ShockStunTrap.hpp"

namespace {

constexpr int kBow = 5;

class ShockStunTrapTest : public EnemyFixture {
public:
    // The player starts well to the left and the gauge is off; tests that need a kick or a charge
    // change this themselves.
    ShockStunTrapTest() {
        Player::instance->transform()->SetPosition({-12.0f, 0.0f, 0.0f});
        Gauge(false);
    }
    static void Gauge(bool inUse) { ChargingGageController::instance->activeChagingingSystem = inUse; }

    /// The ball of the copy the throw switched on.
    ShockStunTrap* Throw(engine::Vec2 at, engine::Vec2 v, float chainPower = 25) {
        // The spawn does not say which copy it used, so the state of both is noted first and the
        // one that went from off to on is the new ball. With both already out there is no such
        // change and the result is null.
        bool was[2] = {h.Copy(Consts::Obj::ShockStunTrap, 0)->activeSelf(),
                       h.Copy(Consts::Obj::ShockStunTrap, 1)->activeSelf()};
        // chainPower travels in the spawn data and comes back as the power of each chain
        // lightning, which is how Hits finds them.
        h.Spawn(Consts::Obj::ShockStunTrap, at, {-1, v.x, v.y, chainPower, 1});
        for (int i = 0; i < 2; ++i) {
            if (!was[i] && h.Copy(Consts::Obj::ShockStunTrap, i)->activeSelf()) {
                return AllObjectsInfo::SCRT_ShockStunTrapList[static_cast<size_t>(i)];
            }
        }
        return nullptr;
    }
    // Counts by power alone: shock pulses carry 0, so asking for 25 leaves just the chain
    // lightnings.
    static int Hits(const RecordingEnemy& e, int power) {
        int n = 0;
        for (const Seen& s : e.seen) n += s.power == power;
        return n;
    }
    engine::Vec2 CamPos() const { return Cam::instance->transform()->position().xy(); }
};

TEST_F(ShockStunTrapTest, TheOpenCircleStunsAroundItAndChargesOnlyWhileTheGaugeIsInUse) {
    for (bool gauge : {false, true}) {
        SCOPED_TRACE(gauge ? "gauge in use" : "gauge not in use");
        AllObjectsInfo::Reset();
        Gauge(gauge);
        std::vector<RecordingEnemy*> e;
        // Places them at x = -3, 0 and 3 around the ball at 0, so one pulse reaches all three. The
        // fourth, at 12, must stay untouched.
        for (int i = 0; i < 3; ++i) e.push_back(RecordingEnemy::Make(h.scene(), {-3.0f + 3.0f * i, 0.0f}, i));
        RecordingEnemy* far = RecordingEnemy::Make(h.scene(), {12.0f, 0.0f}, 3);
        ShockStunTrap* b = Throw({0.0f, 0.6f}, {0.0f, 0.0f});
        ASSERT_NE(b, nullptr);
        h.StepSeconds(1.6);
        ASSERT_GE(e[0]->hits, 1) << "the circle opened on the floor and pulsed";
        for (RecordingEnemy* r : e) {
            const Seen* pulse = nullptr;
            for (const Seen& k : r->seen) {
                if (k.kindOfAttack == "LightingStunZone") pulse = &k;
            }
            ASSERT_NE(pulse, nullptr) << "a shock pulse reached it";
            EXPECT_EQ(pulse->power, 0);
            EXPECT_FLOAT_EQ(pulse->time, 1.0f);
        }
        EXPECT_EQ(far->hits, 0) << "beyond its hit size + 5";
        // The ball's own number is the index into the shared arrays, whichever of the two copies
        // was thrown.
        const size_t slot = static_cast<size_t>(b->objNumber);
        EXPECT_EQ(RealTimeData::shockStunTrap.AllowChainLightning[slot], gauge)
            << "three stuns of one pulse charge it at once";
        // This brings the ball to 6.6 s, long enough for a volley of three chain lightnings a
        // second apart.
        h.StepSeconds(5.0);
        for (RecordingEnemy* r : e) EXPECT_EQ(Hits(*r, 25), gauge ? 3 : 0) << "three chain lightnings, a second apart";
        EXPECT_EQ(b->go->activeSelf(), !gauge) << "a charged ball bursts after its volley";
        if (!gauge) {
            // 1.6 + 5 + 22 = 28.6 s, still under the 30 s life. The 2.5 s below take it to 31.1 s,
            // just past it.
            h.StepSeconds(22.0);
            EXPECT_TRUE(b->go->activeSelf()) << "an uncharged ball lasts 30 s";
            EXPECT_FALSE(RealTimeData::shockStunTrap.AllowChainLightning[slot]);
            h.StepSeconds(2.5);
            EXPECT_FALSE(b->go->activeSelf());
        }
        // Holds on both passes: the charged ball burst after its volley and the uncharged one ran
        // out of time.
        EXPECT_FALSE(RealTimeData::shockStunTrap.ON[slot]);
        // The next pass builds its own enemies in the same places, so these must leave the field
        // first.
        for (RecordingEnemy* r : e) r->gameObject()->SetActive(false);
        far->gameObject()->SetActive(false);
    }
}

TEST_F(ShockStunTrapTest, ASwipeAttackNearTheBallKicksItThroughTheEnemiesAndCountsTheStuns) {
    Gauge(true);
    Player& p = *Player::instance;
    p.transform()->SetPosition({0.0f, 0.0f, 0.0f});
    RecordingEnemy* e = RecordingEnemy::Make(h.scene(), {10.0f, 0.0f}, 0);
    ShockStunTrap* b = Throw({0.5f, 2.0f}, {0.0f, 0.0f});
    ASSERT_NE(b, nullptr);
    p.velocityForSwipeAttack = {5.0f, 0.0f};
    // The swipe animation has to be playing and its velocity set before the step, as the kick is
    // decided from the player's state during that step.
    p.at->Play("Figgan_SwipeAttack", -1, 0.0f);
    h.StepPhysics(1);
    EXPECT_TRUE(p.at->IsName("Figgan_FrontKickL"));
    EXPECT_GT(b->rb->velocity().x, 90.0f) << "shot off along the swipe";
    h.StepPhysics(1);
    EXPECT_LT(p.rb->velocity().x, -19.0f) << "the kick's recoil";
    // Ten steps in all, 0.2 s. At more than 90 units a second the ball needs about 0.11 s for the
    // 10 units to the enemy, so it has passed by then.
    h.StepPhysics(8);
    // The ball's own collider stuns what it passes too; the kick's record carries the push.
    const Seen* kick = nullptr;
    int kicks = 0;
    for (const Seen& k : e->seen) {
        if (k.force.x > 1.0f) {
            kick = &k;
            ++kicks;
        }
    }
    ASSERT_EQ(kicks, 1) << "one kick hits each enemy once";
    const Seen& s = *kick;
    EXPECT_EQ(s.kindOfAttack, "ShockStunZone");
    EXPECT_FLOAT_EQ(s.time, 1.0f) << "the copy's first kick bounce stuns 1 s";
    EXPECT_NEAR(s.force.x, 20.0f, 1e-3f);
    EXPECT_GT(s.power, 0);
    EXPECT_LT(std::fabs(b->rb->velocity().x), 20.0f) << "dropped back below the kick speed";
    EXPECT_EQ(RealTimeData::shockStunTrap.EnemyAttackedCount[static_cast<size_t>(b->objNumber)], 1);
    // The victim's record above still reads 1 s because it was kept at the moment of the hit,
    // while the ball's own record has already moved on to the shorter stun.
    EXPECT_FLOAT_EQ(b->SCRT_InstantAttackInfoForAllElectricShock->time, 0.7f) << "later kicks stun 0.7 s";
}

TEST_F(ShockStunTrapTest, EdgeBouncesTurnTheBallInwardAtMost25) {
    const engine::Vec2 c = CamPos();
    const float w = Cam::instance->screenSize.x, top = Cam::instance->screenSize.y;
    struct Case {
        const char* what;
        engine::Vec2 at, v;
        // At 3 units a second one step covers 0.06, so a slow ball placed 0.5 inside has to turn
        // before its centre reaches the edge.
        float vxAfter;  // 0: only its sign is checked
        bool steepUp;
    } cases[] = {
        {"slow into the left side leaves with 25", {c.x - w + 0.5f, 5.0f}, {-3.0f, 0.0f}, 25.0f, false},
        {"slow into the right side leaves with -25", {c.x + w - 0.5f, 5.0f}, {3.0f, 0.0f}, -25.0f, false},
        {"fast into a side near the floor is tossed steeply up", {c.x + w - 0.5f, 2.0f}, {80.0f, 0.0f}, 0.0f, true},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.what);
        ShockStunTrap* b = Throw(k.at, k.v);
        ASSERT_NE(b, nullptr);
        h.StepPhysics(1);
        engine::Vec2 v = b->rb->velocity();
        EXPECT_LE(v.magnitude(), 25.0f + 0.5f);
        if (k.vxAfter != 0.0f) {
            EXPECT_NEAR(v.x, k.vxAfter, 0.5f);
        }
        if (k.steepUp) {
            // Moving left and rising faster than it moves sideways means an angle above 45
            // degrees.
            EXPECT_LT(v.x, 0.0f);
            EXPECT_GT(v.y, std::fabs(v.x));
        }
        b->go->SetActive(false);
        // Switching the ball off is followed by fresh records for both copies, so the next case
        // does not start from this one's slots.
        RealTimeData::shockStunTrap = ShockStunTrapData(2);
    }
    // 30 units a second is 0.6 in one step, more than the 0.5 left below the top.
    ShockStunTrap* b = Throw({c.x, top - 0.5f}, {4.0f, 30.0f});
    ASSERT_NE(b, nullptr);
    h.StepPhysics(1);
    EXPECT_LT(b->rb->velocity().y, 0.0f) << "the top of the view turns it down";
    EXPECT_LE(b->rb->velocity().magnitude(), 25.5f);
}

// Thrown a whole number of seconds apart, both balls check in the same step; only the older
// may go.
TEST_F(ShockStunTrapTest, ANewerBallDismissesTheOlderWithinASecond) {
    ShockStunTrap* first = Throw({-4.0f, 0.6f}, {0.0f, 0.0f});
    ASSERT_NE(first, nullptr);
    h.StepSeconds(2.0);
    ShockStunTrap* second = Throw({4.0f, 0.6f}, {0.0f, 0.0f});
    ASSERT_NE(second, nullptr);
    ASSERT_NE(first, second);
    // The balls check once a second, so 1.1 s includes one check after the second throw.
    h.StepSeconds(1.1);
    EXPECT_FALSE(first->go->activeSelf());
    EXPECT_TRUE(second->go->activeSelf());
    EXPECT_FALSE(RealTimeData::shockStunTrap.ON[static_cast<size_t>(first->objNumber)]);
    EXPECT_TRUE(RealTimeData::shockStunTrap.ON[static_cast<size_t>(second->objNumber)]);
}

TEST_F(ShockStunTrapTest, AChargedBallIsNoLongerKickedAndADismissedOneFiresWhatIsLeftAtOnce) {
    Gauge(true);
    std::vector<RecordingEnemy*> e;
    for (int i = 0; i < 3; ++i) e.push_back(RecordingEnemy::Make(h.scene(), {-3.0f + 3.0f * i, 0.0f}, i));
    ShockStunTrap* b = Throw({0.0f, 0.6f}, {0.0f, 0.0f});
    ASSERT_NE(b, nullptr);
    h.StepSeconds(1.6);
    ASSERT_TRUE(RealTimeData::shockStunTrap.AllowChainLightning[static_cast<size_t>(b->objNumber)]);
    Player& p = *Player::instance;
    // Puts the ball 2 above the player's feet, the same height as in the kick test, so that being
    // charged is what prevents the kick.
    p.transform()->SetPosition({b->transform()->position().x, b->transform()->position().y - 2.0f, 0.0f});
    p.velocityForSwipeAttack = {5.0f, 0.0f};
    p.at->Play("Figgan_SwipeAttack", -1, 0.0f);
    h.StepPhysics(1);
    EXPECT_FALSE(p.at->IsName("Figgan_FrontKickL")) << "a charged ball is not kicked";
    EXPECT_LT(b->rb->velocity().x, 50.0f);
    h.StepSeconds(0.9);
    // Exactly one must have fired here, so that two are left for the dismissal.
    ASSERT_EQ(Hits(*e[0], 25), 1) << "the first chain lightning of the volley";
    ShockStunTrap* newer = Throw({8.0f, 0.6f}, {0.0f, 0.0f});
    ASSERT_NE(newer, nullptr);
    h.StepSeconds(1.1);
    for (RecordingEnemy* r : e) EXPECT_EQ(Hits(*r, 25), 3) << "the other two followed at once";
    EXPECT_FALSE(b->go->activeSelf());
    EXPECT_TRUE(newer->go->activeSelf());
}

TEST_F(ShockStunTrapTest, TheBowsThrowPutsABallOutAlongTheSwipe) {
    Player& p = *Player::instance;
    p.transform()->SetPosition({0.0f, 0.0f, 0.0f});
    p.grabingWeaponID = kBow;
    TouchEvent::instance->touchDownWorldPos = {0.0f, 2.0f};
    TouchEvent::instance->releaseWorldPos = {6.0f, 8.0f};
    p.Throwing(1, false);
    ShockStunTrap* b = nullptr;
    for (ShockStunTrap* s : AllObjectsInfo::SCRT_ShockStunTrapList) {
        // List entries can be null, so the pointer is tested before its object.
        if (s && s->go->activeSelf()) b = s;
    }
    ASSERT_NE(b, nullptr);
    EXPECT_TRUE(RealTimeData::shockStunTrap.ON[static_cast<size_t>(b->objNumber)]);
    EXPECT_EQ(b->SCRT_AttackInfo->arrayNumber, -1);
    // The swipe runs from (0, 2) to (6, 8), which is 6 across and 6 up, so both speeds must be
    // equal.
    EXPECT_NEAR(b->rb->velocity().x, b->rb->velocity().y, 0.01f) << "along the swipe";
    EXPECT_GT(b->rb->velocity().x, 10.0f);
}

}  // namespace
