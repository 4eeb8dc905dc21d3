#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/anim/AnimEventTable.hpp"
#include "engine/anim/AnimationLibrary.hpp"
#include "engine/audio/SoundLibrary.hpp"
#include "engine/core/Paths.hpp"
#include "engine/render/SpriteLibrary.hpp"

namespace {

// The receivers of the sample rig's events; the game's receivers join this list with their tables.
class SampleEvents final : public engine::AnimEventReceiver {
public:
    void AttackingNowON() {}
    void AttackingNowOFF() {}
    void PlaySound(int) {}
    void AttackZoneColOn(const std::string&) {}
    const engine::AnimEventTable& animEventTable() const override {
        static const auto table = engine::AnimEventTable::Of<SampleEvents>(
            {
                {"AttackingNowON", &SampleEvents::AttackingNowON},
                {"AttackingNowOFF", &SampleEvents::AttackingNowOFF},
                {"PlaySound", &SampleEvents::PlaySound},
                {"AttackZoneColOn", &SampleEvents::AttackZoneColOn},
            },
            "SampleEvents");
        return table;
    }
};

std::vector<const engine::AnimEventTable*> EventReceivers() {
    static SampleEvents sample;
    return {&sample.animEventTable()};
}

TEST(ContentLint, AnimationContentLoadsAndEveryReferenceResolves) {
    ASSERT_EQ(engine::Paths::CheckContentDir(), "");
    engine::SpriteLibrary::EnsureLoaded();  // sprite curves name its pictures
    engine::AnimationLibrary lib;
    engine::ContentErrors errors;
    lib.LoadDirectory(engine::Paths::ContentDir() + "/anim", errors);
    lib.Lint(EventReceivers(), errors);
    EXPECT_TRUE(errors.empty()) << errors.Joined();
    EXPECT_FALSE(lib.controllers().empty());
}

TEST(ContentLint, EverySoundRecipeSynthesises) {
    engine::SoundLibrary lib;
    engine::ContentErrors errors;
    lib.LoadDirectory(engine::Paths::ContentDir() + "/sounds", errors);
    EXPECT_TRUE(errors.empty()) << errors.Joined();
    EXPECT_FALSE(lib.clips().empty());
    for (const auto& clip : lib.clips()) {
        SCOPED_TRACE(clip->name);
        float peak = 0.0f;
        for (float v : clip->samples) peak = std::max(peak, std::fabs(v));
        EXPECT_GT(peak, 0.01f);  // a recipe that makes silence is a mistake
    }
}

}  // namespace
