/*
 * Spawns chain lightning generators and checks which enemies they strike, in what order and at
 * what time, and when their line sprites show and vanish. The tests stand recording enemies on the
 * floor, spawn a chain near them, step the physics clock and compare hit counts,
 * foundEnemyNumberList and the line objects. An enemy's number is its place in the test's list, so
 * the numbers the chain stores can be read back as indices. Generators are pooled: a finished
 * chain shows as an inactive game object, and a later chain must not remember earlier victims.
 */
#include <gtest/gtest.h>

#include <vector>

#include "core/Cam.hpp"
#include "engine/render/SpriteRenderer.hpp"
#include "tests/support/EnemyFixture.hpp"
#include "tests/weapons/Victims.hpp"
#include "weapons/ChainLightningGenerator.hpp"

namespace {

class ChainLightningTest : public EnemyFixture {
public:
    ChainLightningTest() { Player::instance->transform()->SetPosition({0.0f, 0.0f, 0.0f}); }

    // Power comes before jumps and reach in the spawn data although it is the last parameter here;
    // swapping them would still compile.
    ChainLightningGenerator* Chain(engine::Vec2 at, float jumps = 5, float reach = 30, float power = 40) {
        return Spawn<ChainLightningGenerator>(Consts::Obj::ChainLightningGenerator, at, {13, -1, power, jumps, reach});
    }
    /// Enemies standing at these x (feet on the floor), numbered by their place in the list.
    std::vector<RecordingEnemy*> Row(std::initializer_list<float> xs) {
        std::vector<RecordingEnemy*> out;
        int n = 0;
        for (float x : xs) out.push_back(RecordingEnemy::Make(h.scene(), {x, 0.0f}, n++));
        return out;
    }
    float CamX() const { return Cam::instance->transform()->position().x; }
};

TEST_F(ChainLightningTest, JumpsToTheNearestNotYetStruckEnemyEachTenthOfASecondWithItsRecord) {
    auto e = Row({10.0f, 16.0f, 4.0f});
    ChainLightningGenerator* c = Chain({0.0f, 2.0f});
    ASSERT_NE(c, nullptr);
    EXPECT_EQ(e[2]->hits, 0) << "the first jump waits for the next physics step";
    // From x 0 the enemy at 4 is nearest. From 4 the one at 10 is 6 away and the one at 16 is 12
    // away, so the order of indices is 2, 0, 1.
    h.StepPhysics(1);
    EXPECT_EQ(e[2]->hits, 1);
    EXPECT_EQ(e[0]->hits, 0);
    // 0.12 s is longer than one jump interval of 0.1 s but shorter than two, so exactly one more
    // enemy may be struck.
    h.StepSeconds(0.12);
    EXPECT_EQ(e[0]->hits, 1) << "the second jump 0.1 s later, from the first struck enemy";
    EXPECT_EQ(e[1]->hits, 0);
    h.StepSeconds(0.5);
    // The list has five places, one for each allowed jump; places not filled hold -999.
    EXPECT_EQ(c->foundEnemyNumberList, (std::vector<int>{2, 0, 1, -999, -999}));
    for (RecordingEnemy* r : e) {
        // This must stop the test on failure, because the last record is dereferenced next.
        ASSERT_EQ(r->hits, 1) << "never the same enemy twice in one chain";
        const Seen& s = *r->last();
        EXPECT_EQ(s.kindOfAttack, "LightingStunZone");
        EXPECT_EQ(s.power, 40);
        EXPECT_EQ(s.kindOfWeapon, 6);
        EXPECT_EQ(s.arrayNumber, -1);
        EXPECT_FLOAT_EQ(s.time, 0.5f);
        EXPECT_FLOAT_EQ(s.chance, 100.0f);
    }
    EXPECT_FALSE(c->go->activeSelf()) << "back in the pool once the chain has ended";

    ChainLightningGenerator* next = Chain({0.0f, 2.0f});
    ASSERT_NE(next, nullptr);
    h.StepSeconds(0.6);
    for (RecordingEnemy* r : e) EXPECT_EQ(r->hits, 2) << "a new chain starts afresh";
}

TEST_F(ChainLightningTest, TheFirstLineRunsFromTheStartToTheStruckEnemyAndLinesVanishTogether) {
    auto e = Row({8.0f, 14.0f});
    ChainLightningGenerator* c = Chain({0.0f, 2.0f});
    h.StepPhysics(2);
    engine::SpriteRenderer* first = c->SR_LightningLineList[0];
    EXPECT_TRUE(first->enabled());
    EXPECT_NEAR(c->TF_LightningLineList[0]->position().x, 4.0f, 1e-3f) << "halfway to the enemy's registry point";
    // The enemy is 8 units away, so the middle is at x 4 and the sprite's size is 16, twice the
    // distance.
    EXPECT_NEAR(first->size.x, 16.0f, 1e-3f);
    h.StepSeconds(0.12);
    EXPECT_TRUE(first->enabled()) << "earlier lines stay while the chain runs";
    EXPECT_TRUE(c->SR_LightningLineList[1]->enabled());
    h.StepSeconds(0.2);
    EXPECT_FALSE(first->enabled());
    EXPECT_FALSE(c->SR_LightningLineList[1]->enabled());
}

TEST_F(ChainLightningTest, WhomTheChainCanReach) {
    // In the third case the start is 1 unit inside the right side and the enemy 4 further right,
    // so it stands 3 units outside the view and is skipped although it is well within reach. In
    // the last case nine jumps are asked for and seven enemies are near, yet five are struck.
    struct Case {
        const char* what;
        std::vector<float> xs;     // enemies' x relative to the start
        float startFromRightEdge;  // start this far inside the right side of the view; 0: at x 0
        float jumps;
        std::vector<int> struck;
    } cases[] = {
        {"equally near: the lower character number first", {5, -5}, 0, 5, {0, 1}},
        {"none within the reach of 30", {31, -33}, 0, 5, {}},
        {"more than 2 units beyond the side of the view is never struck", {4}, 1, 5, {}},
        {"jumps capped at the line objects", {2, 4, 6, 8, 10, 12, 14}, 0, 9, {0, 1, 2, 3, 4}},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.what);
        // Enemies are numbered from 0 again in each case, so entries of the case before must be
        // gone first.
        AllObjectsInfo::Reset();
        const float x0 = k.startFromRightEdge > 0 ? CamX() + Cam::instance->screenSize.x - k.startFromRightEdge : 0.0f;
        std::vector<RecordingEnemy*> e;
        for (size_t i = 0; i < k.xs.size(); ++i) {
            e.push_back(RecordingEnemy::Make(h.scene(), {x0 + k.xs[i], 0.0f}, static_cast<int>(i)));
        }
        ChainLightningGenerator* c = Chain({x0, 2.0f}, k.jumps);
        ASSERT_NE(c, nullptr);
        h.StepSeconds(1.0);
        std::vector<int> struck;
        // The -999 fillers are dropped, so an empty result compares equal to an empty expected
        // list.
        for (int n : c->foundEnemyNumberList) {
            if (n != -999) struck.push_back(n);
        }
        EXPECT_EQ(struck, k.struck);
        EXPECT_FALSE(c->go->activeSelf());
        for (RecordingEnemy* r : e) r->gameObject()->SetActive(false);
    }
}

TEST_F(ChainLightningTest, AChainThatFindsNobodyReturnsToThePoolAtOnce) {
    ChainLightningGenerator* c = Chain({0.0f, 2.0f});
    ASSERT_NE(c, nullptr);
    h.StepPhysics(3);
    EXPECT_FALSE(c->go->activeSelf());
}

}  // namespace
