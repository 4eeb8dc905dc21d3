/*
 * Checks four single-purpose components in an empty scene, without booting the game. Each test
 * builds an object, adds the component, fills its fields by hand and drives it by a direct call,
 * by SetActive or by stepping time. Where time matters, each row gets a new harness, so a timer or
 * particle of one row cannot reach the next.
 */
#include <gtest/gtest.h>

#include "engine/physics/BoxCollider2D.hpp"
#include "engine/render/ParticleSystem.hpp"
#include "engine/scene/GameObject.hpp"
#include "engine/scene/Scene.hpp"
#include "engine/scene/Transform.hpp"
#include "frontend/OnlyColliderOnOffForAnim.hpp"
#include "frontend/OnlyObjectSetRotation.hpp"
#include "frontend/OnlyOnEnableForObject.hpp"
#include "frontend/OnlyStopActionCallbackForParticle.hpp"
#include "tests/support/GameHarness.hpp"

TEST(SmallComponents, ColliderSwitchIsOnOnlyForOne) {
    GameHarness h(1, GameHarness::SceneKind::Empty);
    engine::GameObject* go = h.scene().CreateGameObject("zone");
    auto* c = go->AddComponent<OnlyColliderOnOffForAnim>();
    c->col = go->AddComponent<engine::BoxCollider2D>();
    // Order matters: 2 and 0 each follow a 1, so they must really switch the collider off, while
    // -1 follows 0 and shows that it stays off.
    const struct {
        int swt;
        bool on;
    } rows[] = {{1, true}, {2, false}, {1, true}, {0, false}, {-1, false}};
    for (const auto& r : rows) {
        c->ColliderSwtich(r.swt);
        EXPECT_EQ(c->col->enabled(), r.on) << r.swt;
    }
    // The last row left the collider off, so this call has to turn it on.
    c->ColliderFastOffOn();
    EXPECT_TRUE(c->col->enabled());
}

TEST(SmallComponents, OnEnableTimerWaitsItsTimeOrOneSecondForZero) {
    const struct {
        float timer;
        double hiddenAfter;
    } rows[] = {{0.0f, 1.0}, {0.5f, 0.5}, {2.0f, 2.0}};
    for (const auto& r : rows) {
        SCOPED_TRACE(r.timer);
        GameHarness h(1, GameHarness::SceneKind::Empty);
        // Created inactive so that deActiveTimer is set before the first showing starts the wait.
        engine::GameObject* go = h.scene().CreateGameObject("effect", nullptr, false);
        go->AddComponent<OnlyOnEnableForObject>()->deActiveTimer = r.timer;
        go->SetActive(true);
        // Looks 0.05 s to either side of the deadline: a 0.5 s timer still shows at 0.45 and is
        // hidden at 0.55.
        h.StepSeconds(r.hiddenAfter - 0.05);
        EXPECT_TRUE(go->activeSelf());
        h.StepSeconds(0.1);
        EXPECT_FALSE(go->activeSelf());
        // Shown again, it counts afresh.
        go->SetActive(true);
        h.StepSeconds(r.hiddenAfter - 0.05);
        EXPECT_TRUE(go->activeSelf());
    }
}

TEST(SmallComponents, RandomRotationIsAWholeDegreeDrawnAtEveryShowing) {
    GameHarness h(3, GameHarness::SceneKind::Empty);
    engine::GameObject* go = h.scene().CreateGameObject("crack", nullptr, false);
    auto* r = go->AddComponent<OnlyObjectSetRotation>();
    r->TF_Rotator = go->transform();
    r->inputRotationZ = OnlyObjectSetRotation::kRandom;
    bool changed = false;
    float last = -1.0f;
    for (int i = 0; i < 20; ++i) {
        go->SetActive(true);
        float z = go->transform()->localRotation();
        // The cast drops a fraction, so the two sides agree only for whole degrees.
        EXPECT_EQ(z, static_cast<float>(static_cast<int>(z)));
        EXPECT_GE(z, 0.0f);
        EXPECT_LT(z, 360.0f);
        // Neighbouring draws may be equal by chance, so one change in twenty showings is enough.
        changed = changed || (i > 0 && z != last);
        last = z;
        go->SetActive(false);
    }
    EXPECT_TRUE(changed);
    // Any other input keeps the last angle.
    r->inputRotationZ = 45.0f;
    go->SetActive(true);
    EXPECT_EQ(go->transform()->localRotation(), last);
}

TEST(SmallComponents, ParticleStopActionByKind) {
    const struct {
        const char* kind;
        bool hidden;
    } rows[] = {{"justDeActive", true}, {"", false}, {"somethingElse", false}};
    for (const auto& r : rows) {
        SCOPED_TRACE(r.kind);
        GameHarness h(1, GameHarness::SceneKind::Empty);
        engine::GameObject* go = h.scene().CreateGameObject("burst");
        auto* ps = go->AddComponent<engine::ParticleSystem>();
        // Without looping, 0.1 s of emission plus 0.1 s of lifetime ends well within the 0.5 s
        // stepped below.
        ps->main.loop = false;
        ps->main.duration = 0.1f;
        ps->main.startLifetime = 0.1f;
        auto* c = go->AddComponent<OnlyStopActionCallbackForParticle>();
        c->kindOfSwtich = r.kind;
        c->Attach(*ps);
        ps->Play();
        h.StepSeconds(0.5);
        EXPECT_EQ(!go->activeSelf(), r.hidden);
    }
}
