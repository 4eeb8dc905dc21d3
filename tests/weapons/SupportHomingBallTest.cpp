/*
 * Releases shield balls and healing balls among enemies of chosen kinds and looks at the enemies
 * after the balls have ended. The character number on each enemy's selecter decides whether a ball
 * may serve it, and its hp, shield type and hit count show what the ball did. Each test also
 * checks that no ball is left in play.
 */
#include <gtest/gtest.h>

#include "tests/support/EnemyFixture.hpp"
#include "tests/weapons/Victims.hpp"
#include "weapons/HommingMagic4.hpp"
#include "weapons/HommingMagic5.hpp"

namespace {

class SupportHomingBallTest : public EnemyFixture {
public:
    SupportHomingBallTest() { Player::instance->transform()->SetPosition({-14.0f, 0.0f, 0.0f}); }

    // Hp and maximum both start at 100, so a test that wants a wounded enemy lowers hp alone.
    RecordingEnemy* Enemy(float x, int number, int kind = 0) {
        RecordingEnemy* e = RecordingEnemy::Make(h.scene(), {x, 0.0f}, number);
        e->gameObject()->GetComponent<EnemySelecter>()->kindOfCharacter = kind;
        e->hp = e->maxHP = 100.0f;
        return e;
    }
    static EnemySelecter& Sel(RecordingEnemy& e) { return *e.gameObject()->GetComponent<EnemySelecter>(); }
};

TEST_F(SupportHomingBallTest, ThreeShieldBallsShieldTheUnshieldedEnemiesAndTheRestEnd) {
    RecordingEnemy* a = Enemy(-6.0f, 0);
    RecordingEnemy* b = Enemy(7.0f, 1);
    // One ball more than there are enemies: the spare one has to end without adding a second
    // shield.
    for (float angle : {90.0f, 60.0f, 120.0f}) h.Spawn(Consts::Obj::HommingMagic4, {0.0f, 3.0f}, {angle, 20.0f, 10.0f});
    ASSERT_EQ(h.ActiveCopies(Consts::Obj::HommingMagic4), 3);
    h.StepSeconds(5.0);
    EXPECT_EQ(a->defenseType, DefenseType::lightningShield);
    EXPECT_EQ(b->defenseType, DefenseType::lightningShield);
    EXPECT_EQ(h.ActiveCopies(Consts::Obj::LightningShield), 2) << "one shield per enemy, whatever reached it";
    EXPECT_EQ(h.ActiveCopies(Consts::Obj::HommingMagic4), 0);
    EXPECT_EQ(a->hits + b->hits, 0) << "the balls hit nobody";
}

TEST_F(SupportHomingBallTest, AShieldBallClosestToTheMechSnakeOrTheGorillaFliesStraight) {
    // Each of these kinds stands 2 from the ball's x and the ordinary enemy 8 away, so the refused
    // one is the closest.
    for (int refused : {22, 101}) {
        SCOPED_TRACE(refused);
        // Both passes use slots 0 and 1, so the registry is cleared before they are filled again.
        AllObjectsInfo::Reset();
        RecordingEnemy* snake = Enemy(2.0f, 0, refused);
        RecordingEnemy* other = Enemy(-8.0f, 1);
        h.Spawn(Consts::Obj::HommingMagic4, {0.0f, 3.0f}, {90.0f, 20.0f, 10.0f});
        h.StepSeconds(4.5);
        EXPECT_EQ(snake->defenseType, DefenseType::normal);
        EXPECT_EQ(other->defenseType, DefenseType::normal) << "it takes no other target while that one is closest";
        EXPECT_EQ(h.ActiveCopies(Consts::Obj::HommingMagic4), 0);
        snake->gameObject()->SetActive(false);
        other->gameObject()->SetActive(false);
    }
}

TEST_F(SupportHomingBallTest, TheHealingBallHealsOnlyAWoundedBossClassEnemy) {
    // The ball brings 30 hp: 40 becomes 70, while 90 would become 120 and stops at 100. The last
    // three cases must keep their hp, because of full health or of their kind.
    struct Case {
        const char* what;
        int kind;
        float hp;
        float hpAfter;
    } cases[] = {
        {"a wounded area boss", 55, 40.0f, 70.0f},     {"healing stops at the maximum", 501, 90.0f, 100.0f},
        {"a boss at full health", 60, 100.0f, 100.0f}, {"a wounded grunt", 0, 40.0f, 40.0f},
        {"the heal drone", 1010, 40.0f, 40.0f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        AllObjectsInfo::Reset();
        RecordingEnemy* e = Enemy(5.0f, 3, c.kind);
        e->hp = c.hp;
        h.Spawn(Consts::Obj::HommingMagic5, {0.0f, 3.0f}, {60.0f, 20.0f, 30.0f});
        h.StepSeconds(4.5);
        EXPECT_FLOAT_EQ(e->hp, c.hpAfter);
        EXPECT_EQ(h.ActiveCopies(Consts::Obj::HommingMagic5), 0);
        e->gameObject()->SetActive(false);
    }
}

TEST_F(SupportHomingBallTest, AHealingBallWithNobodyToHealEndsOnTheGround) {
    // The negative angle sends it downward from height 3, so it meets the ground within the half
    // second below.
    h.Spawn(Consts::Obj::HommingMagic5, {0.0f, 3.0f}, {-60.0f, 20.0f, 30.0f});
    ASSERT_EQ(h.ActiveCopies(Consts::Obj::HommingMagic5), 1);
    h.StepSeconds(0.5);
    EXPECT_EQ(h.ActiveCopies(Consts::Obj::HommingMagic5), 0);
}

}  // namespace
