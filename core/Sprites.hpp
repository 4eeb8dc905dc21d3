#pragma once
#include <string_view>
#include <utility>
#include <vector>

#include "engine/scene/Behaviour.hpp"
#include "engine/scene/Current.hpp"

namespace engine {
struct Sprite;
}

using SpriteList = std::vector<const engine::Sprite*>;

/// The scene's holder of sprite lists, filled from the "lists" of content/sprites/sprites.json
/// when it wakes. Lists may be shorter than the game's tables: read them through At.
class Sprites final : public engine::Behaviour, public engine::Current<Sprites> {
public:
    SpriteList backgroundList;
    SpriteList singleSpriteList;
    SpriteList weaponSpriteList;
    SpriteList armorSpriteList;
    SpriteList groundCrackSpriteList;
    SpriteList helmSpriteList;
    SpriteList enemyHelmSpriteList;
    SpriteList bracersSpriteList;
    SpriteList bootsSpriteList;
    SpriteList skillList;
    SpriteList gemSpriteList;
    SpriteList switchONOFFList;
    SpriteList etcSpriteList;
    SpriteList planetList;
    SpriteList allBeadItemList;
    SpriteList beadItemList;
    SpriteList advBeadItemList;
    SpriteList weaponThrowingSpearList;
    SpriteList blasterShieldList;
    SpriteList plasmaPulseRifleList;
    SpriteList mechShieldBlasterList;
    SpriteList questSpriteList;
    SpriteList spaceShipSpriteList;
    SpriteList blasterList;
    SpriteList flyingLightningBallRobotList;
    SpriteList iceBlockList;
    SpriteList stoneCollumnList;
    SpriteList blueStoneList;
    SpriteList magicStoneList;
    SpriteList dragonHeadList;
    SpriteList goddessStatueList;
    SpriteList powerCircleList;
    SpriteList laboratoryList;
    SpriteList mechDumpList;
    SpriteList sealedStoneList;
    SpriteList iceRubbleList;
    SpriteList stoneRubbleList;
    SpriteList blueStoneRubbleList;
    SpriteList magicStoneRubbleList;
    SpriteList dragonHeadRubbleList;
    SpriteList goddessStatueRubbleList;
    SpriteList powerCircleRubbleList;
    SpriteList laboratoryRubbleList;
    SpriteList mechDumpRubbleList;
    SpriteList sealedStoneRubbleList;
    SpriteList shootingMachine01;
    SpriteList missileLauncherList;
    SpriteList mechSpiderBodyPartList;
    void Awake() override;

    /// Entry i of a list, or null when the list is shorter (or the entry names no picture).
    static const engine::Sprite* At(const SpriteList& list, int i) {
        return i >= 0 && static_cast<size_t>(i) < list.size() ? list[static_cast<size_t>(i)] : nullptr;
    }
    /// Every list with its name, in declaration order.
    static const std::vector<std::pair<std::string_view, SpriteList Sprites::*>>& Lists();
};
