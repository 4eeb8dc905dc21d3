#include "root/GameWorld.hpp"

#include <gtest/gtest.h>

#include "engine/render/headless/HeadlessBackend.hpp"
#include "tests/support/GameHarness.hpp"

TEST(GameWorldTest, TheKitsStandInScreensAreDrawnThroughTheWorldsBackend) {
    GameHarness h(1, GameHarness::SceneKind::Empty);
    engine::HeadlessBackend backend;
    h.world().render().SetBackend(&backend);
    h.world().platform().os().Share("Share this game", "subject", "text");
    h.StepFrames(1);
    int texts = 0;
    for (const engine::DrawRecord& r : backend.records()) texts += r.screen && r.text == "Share this game";
    EXPECT_EQ(texts, 1);
    h.world().render().SetBackend(nullptr);
}

// The programs' own order: the content check (the sounds load on a thread of their own beside
// the sprites and animations), then a world run up to the title demo.
TEST(GameWorldTest, TheContentCheckIsCleanAndAWorldThenStartsUp) {
    const engine::ContentErrors errors = game::CheckContent();
    EXPECT_TRUE(errors.empty()) << errors.Joined();
    GameHarness h;
    EXPECT_TRUE(h.RunUntilStartupDone());
}
