/*
 * Drops the player's fighter onto the floor through real physics and watches both the shared
 * ground-hit audio source and the component's own play counter. It then checks that copies from
 * two pool kinds carry the component, wired to the right sound and body. The fixture starts an
 * area and then stops the level controller's coroutines before a test begins.
 */
#include "characters/HitSFX.hpp"

#include <gtest/gtest.h>

#include "characters/EnemySelecter.hpp"
#include "core/Audio.hpp"
#include "core/LevelController.hpp"
#include "engine/audio/AudioSource.hpp"
#include "engine/physics/Rigidbody2D.hpp"
#include "engine/scene/GameObject.hpp"
#include "tests/support/PlayerFixture.hpp"

namespace {

class HitSFXTest : public PlayerFixture {
public:
    void SetUp() override {
        PlayerFixture::SetUp();
        StartArea();
        LevelController::instance->StopCo();
    }
    engine::AudioSource& Thump() { return *Audio::instance->sfx[static_cast<size_t>(Consts::Sfx::GroundHit1)]; }
};

// A fighter that comes down hard in view thumps on the floor, through the body's own contact
// with it; a small step down does not.
TEST_F(HitSFXTest, AHardLandingInViewThumps) {
    struct Case {
        float height;
        bool heard;
    };
    for (Case c : {Case{8.0f, true}, Case{0.3f, false}}) {
        SCOPED_TRACE(c.height);
        h().StepSeconds(0.5);
        Audio::instance->StopAllSFX();
        HitSFX* thump = P().gameObject()->GetComponent<HitSFX>();
        ASSERT_NE(thump, nullptr);
        // The counter keeps running from one case to the next, so only its growth is compared.
        const int before = thump->played;
        P().transform()->SetPosition({Pos().x, c.height, 0.0f});
        // With no starting speed, the height alone decides how hard the fighter lands.
        P().rb->SetVelocity({0.0f, 0.0f});
        bool heard = false;
        // Stopping at the first audible frame keeps the position of that moment for the height
        // check below; the silent case runs all 80 frames.
        for (int f = 0; f < 80 && !heard; ++f) {
            h().StepFrames(1);
            heard = Thump().isPlaying();
        }
        EXPECT_EQ(heard, c.heard);
        EXPECT_EQ(thump->played - before, c.heard ? 1 : 0);
        if (heard) {
            EXPECT_GE(Thump().pitch, 1.1f);
            EXPECT_LE(Thump().pitch, 1.3f);
            EXPECT_LT(Pos().y, 0.5f) << "on touching down, not on the way";
        }
    }
}

// Every fighter carries it: the enemies' templates as the player does.
TEST_F(HitSFXTest, EveryFighterTemplateCarriesTheThump) {
    constexpr int kGrunt = 0, kAiFighter = 81;  // pool kinds
    for (int kind : {kGrunt, kAiFighter}) {
        SCOPED_TRACE(kind);
        engine::GameObject* copy = h().Copy(kind, 0);
        ASSERT_NE(copy, nullptr);
        ASSERT_NE(copy->GetComponent<EnemySelecter>(), nullptr);
        const HitSFX* thump = copy->GetComponent<HitSFX>();
        ASSERT_NE(thump, nullptr);
        EXPECT_EQ(thump->sfxNumber, Consts::Sfx::GroundHit1);
        EXPECT_EQ(thump->rb, copy->GetComponent<engine::Rigidbody2D>());
    }
}

}  // namespace
