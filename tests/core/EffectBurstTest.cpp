/*
 * Checks the short particle effects that only draw something: each has to show in its first frame,
 * end in time and work again when its pooled object is reused. The fixture starts an area stage
 * and spawns through the harness, and the tests watch the object handed out by counting the
 * vertices its particle systems submit. The last test compares the dust's colours with the
 * gradient of the current floor.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/Consts.hpp"
#include "core/Generator.hpp"
#include "engine/core/Time.hpp"
#include "engine/render/DrawList.hpp"
#include "engine/render/ParticleSystem.hpp"
#include "engine/scene/GameObject.hpp"
#include "modes/Background.hpp"
#include "modes/BackgroundStoneManager.hpp"
#include "root/SimStage.hpp"
#include "tests/support/GameHarness.hpp"

namespace {

using Obj = Consts::Obj;

std::vector<engine::ParticleSystem*> Systems(engine::GameObject& copy) {
    std::vector<engine::ParticleSystem*> out;
    copy.GetComponents(out);
    return out;
}

// The vertices the copy's renderers put into a frame drawn now.
size_t DrawnVertices(engine::GameObject& copy) {
    // The list is local, so counting does not touch the frame being drawn. Systems that are not
    // active and enabled are skipped, which gives 0 for an object back in the pool.
    engine::DrawList list;
    engine::RenderContext ctx;
    for (engine::ParticleSystem* p : Systems(copy)) {
        if (p->isActiveAndEnabled()) p->Submit(list, ctx);
    }
    return list.vertices().size();
}

class EffectBurstTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(h.RunUntilStartupDone());
        std::string error;
        auto stage = game::SimStage::Parse("area:3", error);
        ASSERT_TRUE(stage && stage->Start()) << error;
        h.StepFrames(1);
    }
    // The copy the spawn put into play; null when none.
    engine::GameObject* Spawn(int kind, engine::Vec2 at) {
        h.Spawn(kind, at);
        // go is handed on only when lastSpawned confirms the spawn, so callers can test for null.
        return h.generator()->lastSpawned ? h.generator()->go : nullptr;
    }
    GameHarness h;
};

}  // namespace

TEST_F(EffectBurstTest, EachDrawOnlyKindDrawsABriefBurstAgainAndAgain) {
    struct Case {
        int kind;
        double endsWithin;  // scaled seconds
    } cases[] = {
        {Obj::ExplosionEffect3, 0.2}, {Obj::SparkEffect3, 0.2},          {Obj::SparkEffect2, 0.5},
        {Obj::ChargingEffect1, 0.5},  {Obj::DustEffect1, 0.7},           {Obj::ExplosionEffect4, 1.0},
        {Obj::HealingEffect1, 1.0},   {Obj::MetalFragmentParticle, 1.0}, {Obj::BrokenPieceParticle1, 1.2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.kind);
        // The second round starts a copy that has been back in the pool.
        for (int round = 0; round < 2; ++round) {
            SCOPED_TRACE(round);
            engine::GameObject* copy = Spawn(c.kind, {2.0f, 2.0f});
            ASSERT_NE(copy, nullptr);
            // Time::time is scaled time, the same clock as the limits in the table.
            const double start = engine::Time::time;
            h.StepFrames(1);
            EXPECT_GT(DrawnVertices(*copy), 0u) << "something to draw in its first frame";
            // The cap of 200 frames turns an effect that never ends into a failure instead of a
            // hang.
            for (int f = 0; f < 200 && copy->activeSelf(); ++f) h.StepFrames(1);
            EXPECT_FALSE(copy->activeSelf()) << "back in the pool";
            // The end is noticed only after a whole frame, so a little slack is added: 0.2 s may
            // be measured as up to 0.23 s.
            EXPECT_LE(engine::Time::time - start, c.endsWithin + 0.03);
            EXPECT_EQ(DrawnVertices(*copy), 0u);
        }
    }
}

TEST_F(EffectBurstTest, LandingDustIsTheFloorsColourAndNoLight) {
    engine::GameObject* copy = Spawn(Obj::DustEffect1, {0.0f, 0.0f});
    ASSERT_NE(copy, nullptr);
    h.StepFrames(1);
    const auto& band = BackgroundStoneManager::instance
                           ->explosionParticleGradientColor[static_cast<size_t>(Background::instance->floorColorSwitch)]
                           .minMax;
    // With a white lower end the range check below would say little about the floor's tint.
    ASSERT_NE(band[0], engine::Color::white()) << "the stage has a floor colour";
    engine::ParticleSystem* dust = Systems(*copy).front();
    // Alpha blending covers what lies behind, where additive blending would brighten it like a
    // light.
    EXPECT_EQ(dust->blend, engine::BlendMode::Alpha);
    ASSERT_GT(dust->particleCount(), 0);
    for (const auto& p : dust->particles()) {
        for (auto [got, lo, hi] :
             {std::tuple{p.color.r, band[0].r, band[1].r}, std::tuple{p.color.g, band[0].g, band[1].g},
              std::tuple{p.color.b, band[0].b, band[1].b}}) {
            // The two gradient ends are not ordered per channel: red may rise from first to second
            // while blue falls. Hence the min and max, with a small tolerance for rounding.
            EXPECT_GE(got, std::min(lo, hi) - 1e-4f);
            EXPECT_LE(got, std::max(lo, hi) + 1e-4f);
        }
    }
}
