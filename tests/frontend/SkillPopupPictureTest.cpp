/*
 * Boots the whole game once, asks GM to unlock each listed skill in turn, and compares the sprite
 * the shared PopupNewItem ends up with against those of the earlier cases.
 */
#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "core/Consts.hpp"
#include "core/GM.hpp"
#include "core/RealTimeData.hpp"
#include "engine/scene/GameObject.hpp"
#include "frontend/PopupNewItem.hpp"
#include "frontend/Tutorial.hpp"
#include "tests/support/GameHarness.hpp"

namespace {

// Every skill popup of the shipped content shows a picture of its own (a missing list entry
// draws as a blank white square).
TEST(SkillPopupPicture, EverySkillKindShowsItsOwnPicture) {
    GameHarness h;
    ASSERT_TRUE(h.RunUntilStartupDone());
    struct Case {
        const char* kind;
        std::optional<std::string> chain;
    };
    const Case cases[] = {
        {Consts::Popup::ChargedAttack, std::nullopt},
        {Consts::Popup::Combo, std::nullopt},
        {Consts::Popup::PowerBall, std::string(Consts::Popup::PowerBall)},
        {Consts::Popup::PowerBall, std::string(Consts::Popup::PowerBallFusion)},
        {Consts::Popup::PowerBall, std::string(Consts::Popup::PowerBallUpgrade)},
    };
    // Needs a slot for each row of cases, since i indexes it unchecked.
    const engine::Sprite* seen[5] = {};
    int i = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.kind) + " / " + c.chain.value_or("-"));
        // Has to be set before the call below: the three PowerBall rows pass the same kind and
        // differ in this slot alone.
        RealTimeData::popupScreen[1] = c.chain;
        if (Tutorial::instance) Tutorial::instance->weaponIdForTutorial = {-1, -1};
        ASSERT_TRUE(GM::instance->CheckUnlockingSkill(c.kind));
        const engine::Sprite* picture = PopupNewItem::instance->itemSprite;
        EXPECT_NE(picture, nullptr);
        // A null picture is stored as well, so a second null would also fail here as a duplicate.
        for (int j = 0; j < i; ++j) EXPECT_NE(picture, seen[j]) << "the same picture as case " << j;
        seen[i++] = picture;
        GM::instance->GO_PopupNewItemContainer->SetActive(false);
    }
}

}  // namespace
