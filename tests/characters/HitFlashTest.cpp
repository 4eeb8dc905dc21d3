/*
 * Measures the white hit flash in what is actually drawn: each body part is submitted to a draw
 * list and the colour of its vertices is compared with the renderer's own colour. The flash must
 * show only in the drawn output, so the stored colours stay untouched and reappear once it ends.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "characters/EnemySelecter.hpp"
#include "characters/Player.hpp"
#include "engine/core/Color.hpp"
#include "engine/render/DrawList.hpp"
#include "engine/render/SpriteRenderer.hpp"
#include "tests/support/EnemyFixture.hpp"

namespace {

using engine::Color;

// The colour each drawn body part of the fighter has in a frame drawn now.
std::vector<Color> Drawn(const Humanoid& f) {
    std::vector<Color> out;
    for (engine::SpriteRenderer* sr : f.SR_BodyParts) {
        if (!sr || !sr->isActiveAndEnabled()) continue;
        engine::DrawList list;
        sr->Submit(list, engine::RenderContext{});
        // A part that draws nothing has no colour to report, so it is left out.
        if (list.vertices().empty()) continue;
        const engine::DrawVertex& v = list.vertices().front();
        out.push_back({v.r / 255.0f, v.g / 255.0f, v.b / 255.0f, v.a / 255.0f});
    }
    return out;
}

// A colour as a frame draws it (bytes).
Color AsDrawn(Color c) {
    // Drawn colours pass through bytes: 0.3 would be 76.5 of 255, which no byte holds, so an exact
    // comparison needs the same rounding on both sides.
    auto q = [](float v) { return engine::DrawList::ToByte(v) / 255.0f; };
    return {q(c.r), q(c.g), q(c.b), q(c.a)};
}

// The renderers' own colours, as drawn.
std::vector<Color> Own(const Humanoid& f) {
    std::vector<Color> out;
    for (engine::SpriteRenderer* sr : f.SR_BodyParts) {
        // The filter has to leave out the same parts that Drawn does, because the two lists are
        // compared entry by entry.
        if (sr && sr->isActiveAndEnabled() && sr->sprite && sr->color.a > 0.0f) out.push_back(AsDrawn(sr->color));
    }
    return out;
}

bool AllWhite(const std::vector<Color>& colours) {
    for (const Color& c : colours) {
        // One byte below full is 254/255, about 0.996, so only a true 255 passes as white.
        if (c.r < 0.999f || c.g < 0.999f || c.b < 0.999f) return false;
    }
    // A fighter that draws nothing does not count as white.
    return !colours.empty();
}

class HitFlashTest : public EnemyFixture {
public:
    // Frames, after the hit, that still draw the fighter white.
    int WhiteFrames(const Humanoid& f) {
        int frames = 0;
        // The limit of 20 ends the count even if the flash never stops.
        while (frames < 20) {
            h.StepFrames(1);
            if (!AllWhite(Drawn(f))) break;
            ++frames;
        }
        return frames;
    }
};

}  // namespace

TEST_F(HitFlashTest, AHitThatHurtsFlashesTheEnemyWhiteForTwoFramesAndKeepsItsColours) {
    struct Case {
        DefenseType defense;
        int power;
        bool flashes;
    } cases[] = {
        {DefenseType::normal, 10, true},
        {DefenseType::brokenShield, 10, false},     // ignored
        {DefenseType::lightningShield, 10, false},  // the shield breaks, the fighter is only pushed
        {DefenseType::normal, 0, false},            // no hp lost
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(DefenseTypeName(c.defense)) + " " + std::to_string(c.power));
        // Clears away the previous case's enemy before a new one is spawned in the same place.
        h.pool()->DeActiveAllObject();
        AllObjectsInfo::Reset();
        auto* e = Spawn<TypeOfEnemy>(0, {0.0f, 0.0f});
        ASSERT_NE(e, nullptr);
        e->hp = 1000.0f;
        e->defenseType = c.defense;
        const std::vector<Color> own = Own(*e);
        ASSERT_FALSE(own.empty());
        ASSERT_EQ(Drawn(*e), own) << "drawn in its own colours";
        // If the enemy were white to begin with, the checks after the hit would prove nothing.
        ASSERT_FALSE(AllWhite(own));

        e->gameObject()->GetComponent<EnemySelecter>()->Damaged(Hit(c.power));
        EXPECT_EQ(AllWhite(Drawn(*e)), c.flashes);
        EXPECT_EQ(Own(*e), own) << "the renderers keep their colours";
        EXPECT_EQ(WhiteFrames(*e), c.flashes ? 2 : 0);
        EXPECT_EQ(Drawn(*e), own) << "and draw them again";
    }
}

TEST_F(HitFlashTest, APlayerHitFlashesThePlayerAndAColourChangeDuringTheFlashStays) {
    Player& p = *Player::instance;
    p.SetColor({0.2f, 0.8f, 0.3f, 1.0f});
    ASSERT_FALSE(AllWhite(Drawn(p)));
    p.Damaged(Hit(5));
    EXPECT_TRUE(AllWhite(Drawn(p)));
    // Whatever sets the colours meanwhile (a colour change, a clip) is what shows after.
    p.SetColor({0.9f, 0.3f, 0.2f, 1.0f});
    // The new colour is stored at once but stays hidden until the flash has run its two frames.
    EXPECT_TRUE(AllWhite(Drawn(p)));
    EXPECT_EQ(WhiteFrames(p), 2);
    for (const Color& c : Drawn(p)) EXPECT_EQ(c, AsDrawn({0.9f, 0.3f, 0.2f, 1.0f}));
}
