/*
 * Checks that the crack effect advances in fixed strides along the ground, and that it enters the
 * scene through the stage parsed by name and not through normal startup.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/render/ParticleSystem.hpp"
#include "engine/scene/GameObject.hpp"
#include "engine/scene/Scene.hpp"
#include "root/SimStage.hpp"
#include "tests/support/GameHarness.hpp"
#include "weapons/GroundCracks.hpp"

TEST(GroundCracks, StepsThreeToTheRightAlongTheGroundEveryTenthAndBurstsThere) {
    GameHarness h;
    ASSERT_TRUE(h.RunUntilStartupDone());
    EXPECT_EQ(h.scene().FindIncludingInactive("GroundCracks"), nullptr) << "never part of the main scene";
    GroundCracks* g = GroundCracks::Create(h.scene(), 10.0f);
    // The start height of 4 is deliberate: the first frame has to bring y down to 0 as well as
    // move x from 10 to 13.
    g->transform()->SetPosition({10.0f, 4.0f, 0.0f});
    h.StepFrames(1);
    EXPECT_FLOAT_EQ(g->transform()->position().x, 13.0f);
    EXPECT_FLOAT_EQ(g->transform()->position().y, 0.0f) << "on the ground";
    h.StepSeconds(0.1);
    EXPECT_GT(g->ps->particleCount(), 0) << "dust after the first wait";
    EXPECT_FLOAT_EQ(g->transform()->position().x, 16.0f);
    // Ten more waits of 0.1 s give 16 + 10 x 3 = 46. The tolerance allows one stride more or less,
    // because a wait can end only on a whole frame.
    h.StepSeconds(1.0);
    EXPECT_NEAR(g->transform()->position().x, 46.0f, 3.01f);
}

TEST(GroundCracks, TheRunnersStageIsTheOnlyPlaceItAppears) {
    GameHarness h;
    ASSERT_TRUE(h.RunUntilStartupDone());
    std::string error;
    auto stage = game::SimStage::Parse("groundcracks", error);
    ASSERT_TRUE(stage) << error;
    ASSERT_TRUE(stage->Start());
    h.StepSeconds(0.5);
    EXPECT_NE(h.scene().Find("GroundCracks"), nullptr);
}
