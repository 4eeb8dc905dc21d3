/*
 * Checks single blast columns and the generator that lays them out in pairs. The mode's routines
 * are stopped and the player stands at x = -30, so the columns found are the ones a test spawned.
 * Columns live in a shared array of pooled scripts and are told apart by being active. A hostile
 * column warns before it hurts, while a player's column bursts at once.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "characters/AttackInfo.hpp"
#include "core/AllObjectsInfo.hpp"
#include "core/Consts.hpp"
#include "engine/render/SpriteRenderer.hpp"
#include "engine/scene/Transform.hpp"
#include "modes/EnergyBlast1.hpp"
#include "modes/EnergyBlastGenerator.hpp"
#include "tests/modes/BattleShipFixture.hpp"

namespace {

class EnergyBlastTest : public BattleShipFixture {
protected:
    void SetUp() override {
        // The base fixture has to finish first, as it brings up the game that the next call starts
        // the mode in.
        BattleShipFixture::SetUp();
        StartWithPlayerOnly(-30.0f);
    }
    std::vector<EnergyBlast1*> Columns() {
        std::vector<EnergyBlast1*> out;
        for (EnergyBlast1* c : AllObjectsInfo::SCRT_EnergyBlast1)
            if (c && c->go->activeSelf()) out.push_back(c);
        return out;
    }
    // Sorted, so that front and back are the outermost columns whatever slots they took.
    std::vector<float> Xs() {
        std::vector<float> xs;
        for (EnergyBlast1* c : Columns()) xs.push_back(c->Position2D().x);
        std::sort(xs.begin(), xs.end());
        return xs;
    }
};

}  // namespace

TEST_F(EnergyBlastTest, PairsMoveOutFromTheShiftedCentreByTheWidth) {
    h.Spawn(Consts::Obj::EnergyBlastGenerator, {10.0f, 0.0f}, {10.0f, 1.0f, 100.0f, 3.0f, 12.0f, -999.0f});
    std::vector<float> xs = Xs();
    ASSERT_EQ(xs.size(), 2u);
    // The shift is not known in advance, so the centre is taken from the first pair and used to
    // measure the later ones.
    const float centre = (xs[0] + xs[1]) * 0.5f;
    EXPECT_NEAR(std::fabs(centre - 10.0f), 2.5f, 2.5f) << "shifted by up to 5";
    EXPECT_NEAR(xs[1] - centre, 8.0f, 1e-3f);
    EXPECT_NEAR(Columns()[0]->tf->localScale().x, 1.1f, 1e-5f);
    // 0.68 s and then 0.72 s bracket the arrival of the second pair at 0.7 s. The outer distance
    // goes from 8 to 21 and then 41.
    h.StepSeconds(0.68);
    EXPECT_EQ(Xs().size(), 2u);
    h.StepSeconds(0.04);
    xs = Xs();
    ASSERT_EQ(xs.size(), 4u);
    EXPECT_NEAR(xs.back() - centre, 21.0f, 1e-3f);
    EXPECT_NEAR(centre - xs.front(), 21.0f, 1e-3f);
    h.StepSeconds(0.7);
    xs = Xs();
    ASSERT_FALSE(xs.empty());
    EXPECT_NEAR(xs.back() - centre, 41.0f, 1e-3f);
}

TEST_F(EnergyBlastTest, APlayersBlastBurstsAtOnceAHostileOneWarnsFirst) {
    struct Case {
        float layer;
        int type;
        bool warns;
    };
    // Layer 13 makes the column a player's, of type 0, and 17 a hostile one, of type 1.
    for (Case c : {Case{13.0f, 0, false}, Case{17.0f, 1, true}}) {
        SCOPED_TRACE(c.layer);
        h.Spawn(Consts::Obj::EnergyBlast1, {20.0f, 0.0f}, {1.0f, 50.0f, c.layer, -1.0f});
        // Entry 0 is the new column only because the one from the case before has gone inactive,
        // which the last check of the loop confirms.
        EnergyBlast1* b = Columns().at(0);
        EXPECT_EQ(b->SCRT_AttackInfo->type, c.type);
        EXPECT_EQ(b->SCRT_AttackInfo->kindOfWeapon, 2000);
        EXPECT_EQ(b->SR_IMG_AttackZone->enabled(), c.warns);
        EXPECT_EQ(b->sr->enabled(), !c.warns);
        h.StepSeconds(1.5);
        EXPECT_FALSE(b->go->activeSelf()) << "the burst clip ends it";
    }
}

TEST_F(EnergyBlastTest, AHostileColumnBurnsTheFighterAboveIt) {
    const float hp = P().hp;
    const float x = P().transform()->position().x;
    h.Spawn(Consts::Obj::EnergyBlast1, {x, 0.0f}, {1.0f, 120.0f, 17.0f, -999.0f});
    // At 0.55 s the warning still holds; by 0.85 s the burst has taken the 120 given at the spawn.
    h.StepSeconds(0.55);
    EXPECT_FLOAT_EQ(P().hp, hp) << "still warning";
    h.StepSeconds(0.3);
    EXPECT_NEAR(P().hp, hp - 120.0f, 0.5f);
}

TEST_F(EnergyBlastTest, TheTrapsBlastAtLevelTen) {
    Mode().level = 10;
    Mode().SpawnObject(17);
    EXPECT_FALSE(Columns().empty());
    for (EnergyBlast1* c : Columns()) {
        // The scale is the blast's size plus 0.1, just as size 1 gave 1.1 for the pairs.
        EXPECT_NEAR(c->tf->localScale().x, 1.35f + 0.1f, 1e-4f);
        EXPECT_EQ(c->SCRT_AttackInfo->power, 106);
    }
}
