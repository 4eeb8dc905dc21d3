/*
 * Steps particle systems, trails and lines through simulated frames, then checks their own state
 * and the records the backend holds from the latest frame. A frame advances 0.02 s unless a test
 * changes the step, so 50 frames make one second and the expected numbers follow from that.
 * Settings are made before the frames that use them, and since records are replaced frame by
 * frame, a changed setting shows only after another frame.
 */
#include "engine/render/ParticleSystem.hpp"

#include "engine/render/LineRenderer.hpp"
#include "engine/render/TrailRenderer.hpp"
#include "tests/engine/render/RenderFixture.hpp"

using engine::Burst;
using engine::ParticleSimulationSpace;
using engine::ParticleSystem;

class ParticleSystemTest : public RenderFixture {
protected:
    // The default lifetime of 100 s outlasts the tests' runs, so unless a test passes a shorter
    // one, the particle count equals the number emitted so far.
    ParticleSystem* System(float rate, float lifetime = 100.0f) {
        auto* ps = Make("Particles")->AddComponent<ParticleSystem>();
        ps->emission.rateOverTime = rate;
        ps->main.startLifetime = lifetime;
        return ps;
    }
    void Frames(int n) {
        for (int i = 0; i < n; ++i) Frame();
    }
};

TEST_F(ParticleSystemTest, RateAndBurstsEmitExactCountsOverFixedTime) {
    ParticleSystem* rate = System(10.0f);
    ParticleSystem* bursts = System(0.0f);
    bursts->main.duration = 1.0f;
    // Five come at 0 s, then three at 0.5 s and, as the second cycle 0.2 s later, three at 0.7 s:
    // 11 for each one-second loop.
    bursts->emission.bursts = {Burst{0.0f, 5.0f, 1, 0.01f}, Burst{0.5f, 3.0f, 2, 0.2f}};
    ParticleSystem* capped = System(1000.0f);
    // At 1000 a second, one 0.02 s step would already emit 20, so the cap of 7 decides the count.
    capped->main.maxParticles = 7;
    Frames(50);  // 1 s
    EXPECT_EQ(rate->particleCount(), 10);
    EXPECT_EQ(bursts->particleCount(), 5 + 3 + 3);
    EXPECT_EQ(capped->particleCount(), 7);
    Frames(50);
    EXPECT_EQ(rate->particleCount(), 20);
    EXPECT_EQ(bursts->particleCount(), 22);  // the loop fires its bursts again

    // Scaled time: at half speed one more second of real time emits five.
    engine::Time::timeScale = 0.5f;
    // The step shrinks with the time scale: 50 frames of 0.01 s are 0.5 s of scaled time, and 10 a
    // second over that gives 5.
    engine::Time::fixedDeltaTime = 0.01f;
    Frames(50);
    EXPECT_EQ(rate->particleCount(), 25);
}

TEST_F(ParticleSystemTest, ParticlesLiveTheirLifetime) {
    // 0.51 s falls between two steps, so rounding can't shift the death by a frame: 25 frames
    // reach 0.50 s, the 26th 0.52 s.
    ParticleSystem* ps = System(0.0f, 0.51f);
    ps->Emit(4);
    Frames(25);  // 0.5 s
    EXPECT_EQ(ps->particleCount(), 4);
    Frame();
    EXPECT_EQ(ps->particleCount(), 0);
}

TEST_F(ParticleSystemTest, StopCallbackRunsOnceWhenTheLastParticleDies) {
    ParticleSystem* oneShot = System(0.0f, 0.3f);
    oneShot->main.loop = false;
    // Emission ends at 0.2 s but the burst lives until 0.3 s, which leaves a gap where the system
    // no longer emits yet still plays.
    oneShot->main.duration = 0.2f;
    oneShot->emission.bursts = {Burst{0.0f, 3.0f}};
    int oneShotCalls = 0;
    oneShot->onStopped = [&] { ++oneShotCalls; };

    ParticleSystem* looping = System(20.0f, 0.1f);
    int loopCalls = 0;
    looping->onStopped = [&] { ++loopCalls; };

    Frames(10);
    EXPECT_EQ(oneShot->particleCount(), 3);
    EXPECT_FALSE(oneShot->isEmitting());  // its 0.2 s are over
    EXPECT_TRUE(oneShot->isPlaying());
    EXPECT_EQ(oneShotCalls, 0);
    Frames(10);
    EXPECT_EQ(oneShotCalls, 1);
    EXPECT_FALSE(oneShot->isPlaying());

    looping->Stop();
    // A second Stop must not bring a second callback.
    looping->Stop();
    EXPECT_GT(looping->particleCount(), 0);
    // 0.06 s is less than the 0.1 s lifetime, so the newest particles are still alive and hold the
    // callback back.
    Frames(3);
    EXPECT_EQ(loopCalls, 0);  // its particles still live
    Frames(50);
    EXPECT_EQ(loopCalls, 1);
    EXPECT_EQ(oneShotCalls, 1);

    // Played again it runs a full cycle and calls back once more; deactivation never calls.
    oneShot->Play();
    Frames(30);
    EXPECT_EQ(oneShotCalls, 2);
    looping->Play();
    Frames(5);
    looping->gameObject()->SetActive(false);
    looping->gameObject()->SetActive(true);
    Frames(5);
    EXPECT_EQ(loopCalls, 1);
    EXPECT_TRUE(looping->isPlaying());  // played on activation
}

TEST_F(ParticleSystemTest, WorldSpaceParticlesStayLocalOnesFollowAndAllDraw) {
    ParticleSystem* world = System(0.0f);
    world->main.simulationSpace = ParticleSimulationSpace::World;
    world->main.startSpeed = 0.0f;
    ParticleSystem* local = System(0.0f);
    local->main.startSpeed = 0.0f;
    // Without a shape, particles start exactly at the emitter, so the bounds' centre shows which
    // space they are kept in.
    world->shape.enabled = local->shape.enabled = false;
    world->Emit(1);
    local->Emit(1);
    world->transform()->SetPosition({5, 0, 0});
    local->transform()->SetPosition({5, 0, 0});
    Frame();
    ASSERT_EQ(backend.CountKind(engine::DrawKind::Particles), 2);
    EXPECT_NEAR(backend.records()[static_cast<size_t>(backend.IndexOf(world))].bounds.center().x, 0.0f, 1e-4f);
    EXPECT_NEAR(backend.records()[static_cast<size_t>(backend.IndexOf(local))].bounds.center().x, 5.0f, 1e-4f);

    // A mirrored parent mirrors a cone's throw: particles fly left.
    ParticleSystem* cone = System(0.0f);
    cone->shape.rotation = -90.0f;  // the cone's +y axis now points along +x
    cone->main.simulationSpace = ParticleSimulationSpace::World;
    cone->main.startSpeed = 10.0f;
    cone->transform()->SetLocalScale({-1, 1, 1});
    // A cone spreads its directions, so twenty are thrown and every one must go left.
    cone->Emit(20);
    for (const auto& p : cone->particles()) EXPECT_LT(p.velocity.x, 0.0f);
}

TEST_F(ParticleSystemTest, OverLifetimeModulesAndSheetFrames) {
    ParticleSystem* ps = System(0.0f, 1.0f);
    ps->shape.enabled = false;
    ps->main.startSpeed = 0.0f;
    ps->main.startSize = 2.0f;
    ps->sizeOverLifetime.enabled = true;
    ps->sizeOverLifetime.size.keys = {{0.0f, 1.0f}, {1.0f, 0.0f}};
    ps->textureSheetAnimation.enabled = true;
    for (int i = 0; i < 4; ++i)
        ps->textureSheetAnimation.SetSprite(i, Sprite(("spark_sheet_" + std::to_string(i)).c_str()));
    ps->Emit(1);
    // At 0.5 of its 1 s life the size curve gives 0.5, so 2.0 becomes 1.0, and 0.5 x 4 frames
    // picks index 2.
    Frames(25);  // half its life: half its size, third of four frames
    ASSERT_EQ(backend.records().size(), 1u);
    EXPECT_EQ(backend.records()[0].sprite, engine::SpriteLibrary::Get("spark_sheet_2"));
    EXPECT_NEAR(backend.records()[0].bounds.height, 1.0f, 0.03f);
}

TEST_F(ParticleSystemTest, TrailLengthFollowsItsTime) {
    auto* trail = Make("Runner")->AddComponent<engine::TrailRenderer>();
    trail->time = 0.5f;
    trail->minVertexDistance = 0.05f;
    auto run = [&](int frames) {
        for (int i = 0; i < frames; ++i) {
            engine::Vec3 p = trail->transform()->position();
            trail->transform()->SetPosition({p.x + 0.2f, p.y, 0});  // 10 units per second
            Frame();
        }
    };
    run(100);
    // Length is speed times trail time: 10 x 0.5 = 5, and later 10 x 0.2 = 2. The tolerance is a
    // little over the 0.2 units moved in a frame.
    EXPECT_NEAR(trail->Length(), 5.0f, 0.25f);
    trail->time = 0.2f;
    run(20);
    EXPECT_NEAR(trail->Length(), 2.0f, 0.25f);
    ASSERT_EQ(backend.CountKind(engine::DrawKind::Trail), 1);
    EXPECT_NEAR(backend.records()[0].bounds.width, 2.0f, 0.3f);
    // Standing still, the trail shrinks away.
    for (int i = 0; i < 20; ++i) Frame();
    EXPECT_LT(trail->Length(), 0.01f);
    EXPECT_EQ(backend.CountKind(engine::DrawKind::Trail), 0);
    // A teleport with Clear leaves no streak.
    run(10);
    // Clear drops the old points before the jump; left in place, they would be joined to x = 100
    // by a long streak.
    trail->Clear();
    trail->transform()->SetPosition({100, 0, 0});
    Frame();
    EXPECT_LT(trail->Length(), 0.01f);
}

TEST_F(ParticleSystemTest, LineRendererDrawsItsPointsInLocalOrWorldSpace) {
    auto* line = Make("Line", {10, 0, 0})->AddComponent<engine::LineRenderer>();
    line->SetPositions({{0, 0, 0}, {4, 0, 0}, {4, 3, 0}});
    line->startWidth = line->endWidth = 0.2f;
    Frame();
    ASSERT_EQ(backend.records().size(), 1u);
    // Two vertices for each of the three points; the corner shares its pair between both segments.
    EXPECT_EQ(backend.records()[0].vertices, 6u);
    engine::Rect b = backend.records()[0].bounds;
    // World space is the default here, so the object's x of 10 is ignored until useWorldSpace is
    // turned off.
    EXPECT_NEAR(b.xMin(), 0.0f, 1e-4f);
    // Half the width, 0.1, sticks out past x = 4, while the open end stops at y = 3 with no cap
    // added.
    EXPECT_NEAR(b.xMax(), 4.1f, 1e-4f);  // the mitred corner
    EXPECT_NEAR(b.yMax(), 3.0f, 1e-4f);
    line->useWorldSpace = false;
    Frame();
    EXPECT_NEAR(backend.records()[0].bounds.xMin(), 10.0f, 1e-4f);
}
