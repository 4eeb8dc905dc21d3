/*
 * Ties each sprite list's name to the member that holds it, and fills the members from the sprite
 * library through that one table. Awake walks the table once, for the first holder to wake, and
 * readers then fetch pictures through At. The lists hold plain pointers, so this class never frees
 * a sprite.
 */
#include "core/Sprites.hpp"

#include "engine/render/SpriteLibrary.hpp"

// Pairs each name with a pointer to member rather than an address, so one table serves any Sprites
// object. A list that is declared but not entered here is never filled, and At then returns null
// for every index of it.
const std::vector<std::pair<std::string_view, SpriteList Sprites::*>>& Sprites::Lists() {
    // Built on the first call and kept for the program's life, which makes the returned reference
    // lasting. The string_views point at literals, so they stay valid too. The name is the lookup
    // key in the library: renaming a member is harmless, but changing the string changes which
    // list is loaded.
    static const std::vector<std::pair<std::string_view, SpriteList Sprites::*>> kLists = {
        {"backgroundList", &Sprites::backgroundList},
        {"singleSpriteList", &Sprites::singleSpriteList},
        {"weaponSpriteList", &Sprites::weaponSpriteList},
        {"armorSpriteList", &Sprites::armorSpriteList},
        {"groundCrackSpriteList", &Sprites::groundCrackSpriteList},
        {"helmSpriteList", &Sprites::helmSpriteList},
        {"enemyHelmSpriteList", &Sprites::enemyHelmSpriteList},
        {"bracersSpriteList", &Sprites::bracersSpriteList},
        {"bootsSpriteList", &Sprites::bootsSpriteList},
        {"skillList", &Sprites::skillList},
        {"gemSpriteList", &Sprites::gemSpriteList},
        {"switchONOFFList", &Sprites::switchONOFFList},
        {"etcSpriteList", &Sprites::etcSpriteList},
        {"planetList", &Sprites::planetList},
        {"allBeadItemList", &Sprites::allBeadItemList},
        {"beadItemList", &Sprites::beadItemList},
        {"advBeadItemList", &Sprites::advBeadItemList},
        {"weaponThrowingSpearList", &Sprites::weaponThrowingSpearList},
        {"blasterShieldList", &Sprites::blasterShieldList},
        {"plasmaPulseRifleList", &Sprites::plasmaPulseRifleList},
        {"mechShieldBlasterList", &Sprites::mechShieldBlasterList},
        {"questSpriteList", &Sprites::questSpriteList},
        {"spaceShipSpriteList", &Sprites::spaceShipSpriteList},
        {"blasterList", &Sprites::blasterList},
        {"flyingLightningBallRobotList", &Sprites::flyingLightningBallRobotList},
        {"iceBlockList", &Sprites::iceBlockList},
        {"stoneCollumnList", &Sprites::stoneCollumnList},
        {"blueStoneList", &Sprites::blueStoneList},
        {"magicStoneList", &Sprites::magicStoneList},
        {"dragonHeadList", &Sprites::dragonHeadList},
        {"goddessStatueList", &Sprites::goddessStatueList},
        {"powerCircleList", &Sprites::powerCircleList},
        {"laboratoryList", &Sprites::laboratoryList},
        {"mechDumpList", &Sprites::mechDumpList},
        {"sealedStoneList", &Sprites::sealedStoneList},
        {"iceRubbleList", &Sprites::iceRubbleList},
        {"stoneRubbleList", &Sprites::stoneRubbleList},
        {"blueStoneRubbleList", &Sprites::blueStoneRubbleList},
        {"magicStoneRubbleList", &Sprites::magicStoneRubbleList},
        {"dragonHeadRubbleList", &Sprites::dragonHeadRubbleList},
        {"goddessStatueRubbleList", &Sprites::goddessStatueRubbleList},
        {"powerCircleRubbleList", &Sprites::powerCircleRubbleList},
        {"laboratoryRubbleList", &Sprites::laboratoryRubbleList},
        {"mechDumpRubbleList", &Sprites::mechDumpRubbleList},
        {"sealedStoneRubbleList", &Sprites::sealedStoneRubbleList},
        {"shootingMachine01", &Sprites::shootingMachine01},
        {"missileLauncherList", &Sprites::missileLauncherList},
        {"mechSpiderBodyPartList", &Sprites::mechSpiderBodyPartList},
    };
    return kLists;
}

void Sprites::Awake() {
    // A holder that wakes while another is current leaves before loading, so its own lists stay
    // empty.
    if (instance) return;
    TakeCurrent();
    // this->*member picks the field of this object, so the "gemSpriteList" row assigns
    // gemSpriteList. The assignment replaces whatever the list held.
    for (const auto& [name, member] : Lists()) this->*member = engine::SpriteLibrary::List(name);
}
