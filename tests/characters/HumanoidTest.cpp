/*
 * Checks what a rigged fighter does on its own: wiring of its parts, floor sensing, damage rolls,
 * slow motion, ragdoll, attack zones, clip overrides and small setters. Most tests build a fighter
 * through the fixture, write its fields or the global tables directly, call a method and read the
 * result back from the rig. Where the effect takes time, the harness is stepped by frames, physics
 * steps or seconds between the call and the check. The ragdoll tests rely on the resting state
 * that the wiring test establishes: kinematic effectors with their colliders off.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <vector>

#include "characters/AnimClips.hpp"
#include "characters/AnimationClipOverrides.hpp"
#include "characters/AttackInfo.hpp"
#include "characters/CenterBone.hpp"
#include "characters/Cloak.hpp"
#include "characters/OnTheFloorSensor.hpp"
#include "core/AllObjectsInfo.hpp"
#include "core/RealTimeData.hpp"
#include "core/VariousInfo.hpp"
#include "engine/anim/Animator.hpp"
#include "engine/core/Time.hpp"
#include "engine/physics/CircleCollider2D.hpp"
#include "engine/physics/Rigidbody2D.hpp"
#include "engine/render/SpriteRenderer.hpp"
#include "engine/render/TrailRenderer.hpp"
#include "tests/characters/FighterFixture.hpp"

namespace {

using engine::Vec2;

class HumanoidTest : public FighterFixture {};

TEST_F(HumanoidTest, RigWakesWithEveryPartWiredByRole) {
    Player* p = MakePlayer();
    ASSERT_NE(p->at, nullptr);
    EXPECT_NE(p->animClipOverrides, nullptr);
    EXPECT_NE(p->TF_CenterBone, nullptr);
    // The centre bone must come first in the bone list, and must be the same transform rather than
    // a second lookup of a similar one.
    EXPECT_EQ(p->TF_BoneList[0], p->TF_CenterBone);
    for (auto* t : p->TF_BoneList) EXPECT_NE(t, nullptr);
    for (size_t i = 0; i < 12; ++i) {
        EXPECT_NE(p->TF_BodyParts[i], nullptr) << i;
        EXPECT_NE(p->SR_BodyParts[i], nullptr) << i;
    }
    EXPECT_EQ(p->TF_BodyParts[0]->parent(), p->TF_Head);
    for (size_t i = 0; i < 6; ++i) {
        ASSERT_NE(p->RB_IKList[i], nullptr) << i;
        ASSERT_NE(p->COL_IKList[i], nullptr) << i;
        // At rest the six effectors follow the pose, not the forces, and touch nothing.
        // IKDynamicOn reverses both settings for a ragdoll and must put them back afterwards.
        EXPECT_TRUE(p->RB_IKList[i]->isKinematic());
        EXPECT_FALSE(p->COL_IKList[i]->enabled());
    }
    for (size_t i = 0; i < 2; ++i) {
        EXPECT_NE(p->TF_InHands[i], nullptr);
        EXPECT_NE(p->TF_Boots[i], nullptr);
        EXPECT_NE(p->SR_Bracers[i], nullptr);
        EXPECT_NE(p->SR_Boots[i], nullptr);
    }
    EXPECT_NE(p->Trail_Body, nullptr);
    EXPECT_NE(p->SR_Helm, nullptr);
    EXPECT_NE(p->SCRT_Cloak, nullptr);
    EXPECT_NE(p->TF_Shadow, nullptr);
    EXPECT_NE(p->TF_IMG_Shadow, nullptr);
    EXPECT_NE(p->SCRT_OnTheFloorSensor, nullptr);
    ASSERT_NE(p->COL_HitBox, nullptr);
    // The box is two units wider than hitSize; the resize test below relies on the same margin,
    // where 1.5 gives 3.5.
    EXPECT_FLOAT_EQ(p->COL_HitBox->size().x, p->hitSize + 2.0f);
    ASSERT_NE(p->SCRT_AttackInfo, nullptr);
    EXPECT_EQ(p->SCRT_AttackInfo->type, 0);
    EXPECT_EQ(p->SCRT_AttackInfo->arrayNumber, -1);
    EXPECT_NE(p->AT_AttackZone, nullptr);
    EXPECT_EQ(p->TF_COL_AttackZone->parent(), p->TF_AttackZone);
    EXPECT_FLOAT_EQ(p->rb->gravityScale(), p->characterGravity);
}

TEST_F(HumanoidTest, FighterStandsOnTheFloorAndTheSensorSaysSo) {
    // Starting half a unit up makes the fighter fall, so the flag has to come from a landing and
    // not from the starting pose.
    Player* p = MakePlayer({0, 0.5f, 0});
    h.StepSeconds(1.0);
    EXPECT_TRUE(p->SCRT_OnTheFloorSensor->onTheFloorFlag);
    EXPECT_NEAR(p->transform()->position().y, 0.0f, 0.1f);
    // Switching the sensor off must clear the flag even though the fighter has not left the floor.
    p->SCRT_OnTheFloorSensor->ActiveSwitch(false);
    h.StepPhysics(2);
    EXPECT_FALSE(p->SCRT_OnTheFloorSensor->onTheFloorFlag);
}

TEST_F(HumanoidTest, AttackPowerStaysInItsBoundsBySideAndDifficulty) {
    struct Case {
        // Only side 1 at difficulty 1 gets the raised range. A base of 10 times a draw from 1.0 to
        // 1.5 gives 10 to 15; a further factor of 1.5 gives 15 to 22.5, which truncates to 22.
        int side, difficulty, lo, hi;
    } cases[] = {{0, 0, 10, 15}, {0, 1, 10, 15}, {1, 0, 10, 15}, {1, 1, 15, 22}};
    Player* p = MakePlayer();
    for (const Case& c : cases) {
        p->SCRT_AttackInfo->type = c.side;
        RealTimeData::difficultOfArea = c.difficulty;
        p->basicAtkPower = 10;
        // Both start outside the possible range, so the first draw replaces them.
        int lo = 1000, hi = -1;
        for (int i = 0; i < 2000; ++i) {
            int v = p->AttackPower(1.0f, 1.5f);
            lo = std::min(lo, v);
            hi = std::max(hi, v);
            if (c.side == 1) {
                // On side 1 the power before truncation stays in tempf, and the returned integer
                // must agree with it.
                EXPECT_EQ(v, static_cast<int>(p->tempf));
            }
        }
        EXPECT_EQ(lo, c.lo) << c.side << "/" << c.difficulty;
        // The top value needs a draw of exactly 1.5; the one below it comes often.
        EXPECT_LE(hi, c.hi) << c.side << "/" << c.difficulty;
        EXPECT_GE(hi, c.hi - 1) << c.side << "/" << c.difficulty;
    }
}

TEST_F(HumanoidTest, SlowMotionWaitsTheRestOfTheLevelTimeAndANewCallReplacesTheOld) {
    Player* p = MakePlayer();
    // The wait is the requested time less the level's time. Here 0.3 - 0.4 is negative, so the
    // speed is back after a single frame.
    RealTimeData::enemySpeedTimeByLevel = 0.4f;
    p->SlowMotionControl(0.3f);
    EXPECT_FLOAT_EQ(p->at->speed(), 0.1f);
    h.StepFrames(1);
    EXPECT_FLOAT_EQ(p->at->speed(), 1.0f);

    // A negative level time lengthens the wait: 0.3 + 0.2 = 0.5 s. The speed is still slow at 0.46
    // s and restored by 0.52 s.
    RealTimeData::enemySpeedTimeByLevel = -0.2f;
    p->SlowMotionControl(0.3f);
    h.StepSeconds(0.46);
    EXPECT_FLOAT_EQ(p->at->speed(), 0.1f);
    h.StepSeconds(0.06);
    EXPECT_FLOAT_EQ(p->at->speed(), 1.0f);

    RealTimeData::enemySpeedTimeByLevel = 0.0f;
    p->SlowMotionControl(1.0f);
    // A zero request ends the slow motion at once and must also cancel the one-second wait begun
    // just before. If that wait survived, it would overwrite the 0.7 set below, since the test
    // runs on to 1.2 s.
    p->SlowMotionControl(0.0f);
    EXPECT_FLOAT_EQ(p->at->speed(), 1.0f);
    h.StepSeconds(0.2);
    p->ChangeAnimatorSpeed(0.7f);
    h.StepSeconds(1.0);
    EXPECT_FLOAT_EQ(p->at->speed(), 0.7f) << "the replaced routine must not restore the speed";
}

TEST_F(HumanoidTest, CheckActionInTheDamagedStateAroundFortyPercent) {
    Player* p = MakePlayer();
    h.StepFrames(1);
    EXPECT_FALSE(p->CheckAction(""));
    // The last argument is the normalized time in the clip. Samples at 0.39 and 0.41 straddle the
    // point where a damaged fighter stops counting as in action, while the "damaged" query stays
    // true on both sides.
    p->at->Play("Figgan_Damaged", -1, 0.39f);
    EXPECT_TRUE(p->CheckAction(""));
    EXPECT_TRUE(p->CheckAction("damaged"));
    p->at->Play("Figgan_Damaged", -1, 0.41f);
    EXPECT_FALSE(p->CheckAction(""));
    EXPECT_TRUE(p->CheckAction("damaged"));
    p->at->Play("Figgan_FrontPunchR", -1, 0.9f);
    EXPECT_TRUE(p->CheckAction(""));
    p->at->Play("Figgan_Run", -1, 0.0f);
    EXPECT_FALSE(p->CheckAction("damaged"));
}

TEST_F(HumanoidTest, RagdollSpeedMultiplierBySpeed) {
    struct Case {
        // Each threshold belongs to the faster band: 39.9 still gives 2.0, but exactly 40 gives
        // 1.7. The faster the launch, the smaller the boost.
        float speed, m;
    } cases[] = {{39.9f, 2.0f}, {40.0f, 1.7f}, {50.0f, 1.7f}, {60.0f, 1.4f}, {80.0f, 1.1f}};
    for (const Case& c : cases) {
        // Components of 0.6 and 0.8 times the speed form a vector of exactly that length, which
        // shows that the multiplier goes by magnitude and not by one axis.
        EXPECT_FLOAT_EQ(Humanoid::IKForceMultiplier({c.speed * 0.6f, c.speed * 0.8f}), c.m) << c.speed;
    }
    Player* p = MakePlayer({0, 0.1f, 0});
    // The vector {30, 40} has length 50, so it falls in the 1.7 band: 30 becomes 51 and 40 becomes
    // 68.
    p->IKDynamicOn(true, {30, 40});
    EXPECT_NEAR(p->rb->velocity().x, 51.0f, 1e-3f);
    EXPECT_NEAR(p->rb->velocity().y, 68.0f, 1e-3f);
    for (size_t i = 0; i < 6; ++i) {
        EXPECT_EQ(p->RB_IKList[i]->bodyType(), engine::RigidbodyType2D::Dynamic);
        EXPECT_FLOAT_EQ(p->RB_IKList[i]->gravityScale(), VariousInfo::ikGravityScale[i]);
        EXPECT_TRUE(p->COL_IKList[i]->enabled());
    }
    EXPECT_NEAR(p->RB_IKList[0]->velocity().x, 51.0f, 1e-3f);
    // Effector 0 takes the full launch velocity, but this one gets a slightly smaller share,
    // between 0.96 and 0.98 of it, or about 48.96 to 49.98. The check is therefore a range.
    float vx4 = p->RB_IKList[4]->velocity().x;
    EXPECT_GE(vx4, 51.0f * 0.96f - 1e-3f);
    EXPECT_LE(vx4, 51.0f * 0.98f + 1e-3f);
}

TEST_F(HumanoidTest, RagdollFallsOntoTheFloorStaysConnectedAndSnapsBack) {
    Player* p = MakePlayer({0, 0, 0});
    h.StepFrames(5);
    // The animator is off while the ragdoll runs, so that physics alone poses the bones, and comes
    // back on after the effectors have been reset.
    p->at->SetEnabled(false);
    p->IKDynamicOn(true, {-5, 8});
    h.StepSeconds(3.0);
    engine::Transform* body = p->TF_CenterBone;
    auto* center = body->gameObject()->GetComponent<CenterBone>();
    EXPECT_GE(center->impacts, 1) << "a launched ragdoll lands hard";
    EXPECT_GT(body->position().y, -0.2f) << "the body rests on the floor";
    EXPECT_LT(body->position().y, 1.0f);
    // Each effector is held within reach of its anchor on the body.
    const char* effectors[] = {"Rig/IKHead", "Rig/IKHandF", "Rig/IKHandB", "Rig/IKFootF", "Rig/IKFootB"};
    // Entries match the effector names by index: head, two hands, two feet. The anchors are local
    // to the body, so TransformPoint carries them along however the fallen body lies, and 0.15 is
    // slack for the joints.
    const float reach[] = {0.5f, 1.15f, 1.15f, 1.7f, 1.7f};
    const Vec2 anchor[] = {{0, 1.05f}, {0, 0.95f}, {0, 0.95f}, {0, 0}, {0, 0}};
    for (int i = 0; i < 5; ++i) {
        engine::Transform* e = p->transform()->Find(effectors[i]);
        ASSERT_NE(e, nullptr);
        Vec2 a = body->TransformPoint(anchor[i]);
        EXPECT_LT(Vec2::Distance(e->position().xy(), a), reach[i] + 0.15f) << effectors[i];
    }
    p->IKDynamicOn(false, {0, 0});
    p->at->SetEnabled(true);
    EXPECT_TRUE(p->RB_IKList[0]->isKinematic());
    EXPECT_FALSE(p->COL_IKList[3]->enabled());
    // Ending the ragdoll restores the centre bone's standing height and upright rotation, whatever
    // pose it fell into.
    EXPECT_NEAR(body->localPosition().y, 1.7f, 1e-4f);
    EXPECT_NEAR(body->localRotation(), 0.0f, 1e-4f);
}

TEST_F(HumanoidTest, AttackZoneSizingByKindAndType) {
    Player* p = MakePlayer();
    p->attackRange = {2, 2};
    p->AttackZoneController("BoxCol", 1, 0.5f, 30, "Default");
    EXPECT_FLOAT_EQ(p->COL_AttackZone->size().x, 4.0f);
    EXPECT_FLOAT_EQ(p->COL_AttackZone->size().y, 2.5f);
    // The offset is half the width of 4, toward negative x, so the zone reaches out to one side of
    // its pivot instead of surrounding it.
    EXPECT_FLOAT_EQ(p->TF_COL_AttackZone->localPosition().x, -2.0f);
    EXPECT_FLOAT_EQ(p->TF_AttackZone->localRotation(), 30.0f);
    EXPECT_NE(p->SR_AttackZone->sprite, nullptr);
    EXPECT_FLOAT_EQ(p->SR_AttackZone->size.x, 4.0f);

    // The circle is centred on the pivot again and ignores the 80 degrees passed in, so the 30
    // from the box call remains. This mode resizes the collider without touching the drawn
    // warning.
    p->AttackZoneController("CircleCol", 0.5f, 0, 80, "OnlyChange_COL_AttackZone");
    EXPECT_FLOAT_EQ(p->COL_AttackZoneCircle->radius(), 1.5f);
    EXPECT_FLOAT_EQ(p->TF_COL_AttackZone->localPosition().x, 0.0f);
    EXPECT_FLOAT_EQ(p->TF_AttackZone->localRotation(), 30.0f) << "a circle keeps the rotation";
    EXPECT_FLOAT_EQ(p->SR_AttackZone->size.x, 4.0f) << "only-change leaves the warning alone";

    // A mode that is not recognised changes nothing: the width stays 4 despite the large
    // arguments.
    p->AttackZoneController("BoxCol", 9, 9, 0, "Other");
    EXPECT_FLOAT_EQ(p->COL_AttackZone->size().x, 4.0f);
}

// An enemy's coming attack is marked by a bright, warm, pulsing outline; the player's own swing
// zone shows faintly and is never painted in the warning's colours.
TEST_F(HumanoidTest, TheEnemysWarningPulsesWarmAndThePlayersZoneStaysFaint) {
    Player* p = MakePlayer({-10, 0, 0});
    TypeOfEnemy* e = MakeEnemy({10, 0, 0});
    h.StepPhysics(2);
    // A distinctive green with zero alpha lets the test see both that the zone fades in and that
    // its hue is not overwritten.
    p->SR_AttackZone->color = {0.2f, 0.9f, 0.4f, 0.0f};
    for (Humanoid* f : {static_cast<Humanoid*>(p), static_cast<Humanoid*>(e)}) {
        f->attackRange = {2, 2};
        f->AttackZoneController("BoxCol", 0, 0, 0, "Default");
    }
    std::vector<float> enemyAlpha;
    float playerPeak = 0.0f;
    for (int i = 0; i < 25; ++i) {
        h.StepPhysics(1);
        enemyAlpha.push_back(e->SR_AttackZone->color.a);
        playerPeak = std::max(playerPeak, p->SR_AttackZone->color.a);
    }
    const engine::Color warm = e->SR_AttackZone->color;
    EXPECT_GT(warm.r, 0.9f);
    EXPECT_GT(warm.r, warm.g + 0.3f);
    EXPECT_GT(warm.g, warm.b);
    const float peak = *std::max_element(enemyAlpha.begin(), enemyAlpha.end());
    EXPECT_GT(peak, 0.9f);
    int dips = 0;
    // A dip is a sample lower than the one before and no higher than the one after, as 0.6 is in
    // 1.0, 0.6, 0.8. A steady fade has none. The bounds skip the first and last samples, which
    // lack a neighbour.
    for (size_t i = 1; i + 1 < enemyAlpha.size(); ++i) {
        dips += enemyAlpha[i] < enemyAlpha[i - 1] && enemyAlpha[i] <= enemyAlpha[i + 1];
    }
    EXPECT_GE(dips, 1) << "it pulses: " << testing::PrintToString(enemyAlpha);
    EXPECT_GT(playerPeak, 0.0f) << "the player's zone shows";
    EXPECT_LT(playerPeak, 0.4f);
    EXPECT_FLOAT_EQ(p->SR_AttackZone->color.g, 0.9f) << "the player's zone keeps its own colour";
}

TEST_F(HumanoidTest, AttackColliderSwitchByKind) {
    Player* p = MakePlayer();
    // A radius of -1 means the radius is not checked, and a local position of -9, -9 is the marker
    // set before each call, so it means that the kind leaves the position alone. An unknown kind
    // acts as a box.
    struct Case {
        const char* kind;
        bool box, circle;
        float radius;
        Vec2 local;
    } cases[] = {
        {"BoxCol", true, false, -1, {-9, -9}},
        {"CircleCol", false, true, -1, {0, 0}},
        {"CircleColSize1", false, true, 1.0f, {0, 0}},
        {"BoxColForSwordComboAttack0", true, false, -1, {-2, -1.5f}},
        {"CircleColForMechShieldSpinAttack", false, true, 1.5f, {0.5f, 1}},
        {"Unknown", true, false, -1, {-9, -9}},
    };
    for (const Case& c : cases) {
        // Clearing both colliders first keeps one left on by the previous case from passing for
        // the result of this one.
        p->AttackZoneColOn(false, "BoxCol");
        p->TF_COL_AttackZone->SetLocalPosition({-9, -9, 0});
        p->AttackZoneColOn(true, c.kind);
        EXPECT_EQ(p->COL_AttackZone->enabled(), c.box) << c.kind;
        EXPECT_EQ(p->COL_AttackZoneCircle->enabled(), c.circle) << c.kind;
        if (c.radius > 0) {
            EXPECT_FLOAT_EQ(p->COL_AttackZoneCircle->radius(), c.radius) << c.kind;
        }
        EXPECT_FLOAT_EQ(p->TF_COL_AttackZone->localPosition().x, c.local.x) << c.kind;
        EXPECT_FLOAT_EQ(p->TF_COL_AttackZone->localPosition().y, c.local.y) << c.kind;
    }
    // The last case left the box enabled, so switching off by the circle's name shows that the
    // kind does not matter when disabling.
    p->AttackZoneColOn(false, "CircleCol");
    EXPECT_FALSE(p->COL_AttackZone->enabled());
    EXPECT_FALSE(p->COL_AttackZoneCircle->enabled());
}

TEST_F(HumanoidTest, AnimTypeBowPicksItsRowOfClips) {
    Player* p = MakePlayer();
    // The main scene's clip lists, refilled here.
    AnimClips* clips = AnimClips::instance;
    ASSERT_NE(clips, nullptr);
    // Distinct clips per index, so that the row's cells can be told apart.
    std::vector<std::unique_ptr<engine::AnimationClip>> owned;
    auto fill = [&](AnimClips::ClipList& list, const char* prefix) {
        list.clear();
        for (int i = 0; i < 16; ++i) {
            // The lists hold raw pointers while this vector grows; growth moves the owning
            // pointers but not the clips, so earlier entries stay valid.
            owned.push_back(std::make_unique<engine::AnimationClip>());
            owned.back()->name = std::string(prefix) + std::to_string(i);
            list.push_back(owned.back().get());
        }
    };
    fill(clips->idle, "idle");
    fill(clips->run, "run");
    fill(clips->weaponAttackFirst, "waf");
    fill(clips->weaponAttackSecond, "was");
    fill(clips->throwing, "throw");
    fill(clips->landing, "land");
    fill(clips->swipeAttack, "swipe");
    // A type selects a separate index for each list, not one shared index: type 5 takes idle 3,
    // run 1 and landing 7, for instance.
    p->ChangeCharacterAnimType(5);
    const AnimationClipOverrides& o = *p->animClipOverrides;
    EXPECT_EQ(o.Get("Figgan_Idle0")->name, "idle3");
    EXPECT_EQ(o.Get("Figgan_Run0")->name, "run1");
    EXPECT_EQ(o.Get("Figgan_WeaponAttackFirst0")->name, "waf4");
    EXPECT_EQ(o.Get("Figgan_WeaponAttackSecond0")->name, "was4");
    EXPECT_EQ(o.Get("Figgan_Throwing0")->name, "throw1");
    EXPECT_EQ(o.Get("Figgan_Landing0")->name, "land7");
    EXPECT_EQ(o.Get("Figgan_SwipeAttack0")->name, "swipe1");
    EXPECT_EQ(p->at->currentClipName(), "idle3") << "applied to the animator";
}

TEST_F(HumanoidTest, ColourTrailCapeAndHitBoxSize) {
    Player* p = MakePlayer();
    p->SetColor(engine::Color(1, 0, 0, 1));
    for (auto* sr : p->SR_BodyParts) EXPECT_FLOAT_EQ(sr->color.g, 0.0f);
    p->BodyTrailSwtich(0.5f);
    EXPECT_FLOAT_EQ(p->Trail_Body->widthMultiplier, 0.5f);
    p->SCRT_Cloak->ChangeColor({255, 0, 51, 255});
    // Colour bytes are scaled to the 0 to 1 range: 51 / 255 = 0.2.
    EXPECT_FLOAT_EQ(p->SCRT_Cloak->srList[0]->color.b, 0.2f);
    // Zeroing the table entry first proves that the resize call writes the new size back to it as
    // well as widening the box.
    AllObjectsInfo::enemy[4].hitSize = 0;
    p->ChangeSizeHitBoxCollider(4, 1.5f);
    EXPECT_FLOAT_EQ(p->COL_HitBox->size().x, 3.5f);
    EXPECT_FLOAT_EQ(AllObjectsInfo::enemy[4].hitSize, 1.5f);
    p->freezingTime = 0;
    p->SetFreezingTime(2);
    // A freeze already under way is kept, even when the new one is longer, so the time stays 2.
    p->SetFreezingTime(5);
    EXPECT_FLOAT_EQ(p->freezingTime, 2.0f);
}

}  // namespace
