#pragma once
#include <string_view>
#include <utility>
#include <vector>

#include "engine/scene/Behaviour.hpp"
#include "engine/scene/Current.hpp"

namespace engine {
struct AnimationClip;
class AnimationLibrary;
}  // namespace engine

/// The clip lists fighters choose their clips from (singleton: the first to wake). Filled from
/// the content's clip list of the same name when it wakes; fixed afterwards.
class AnimClips final : public engine::Behaviour, public engine::Current<AnimClips> {
public:
    using ClipList = std::vector<const engine::AnimationClip*>;

    ClipList idle, run;
    ClipList jumping, jumpingLoop;
    ClipList landing;
    ClipList swipeAttack;
    ClipList damaged;
    ClipList guard;
    ClipList punchAndKick;
    ClipList weaponAttackFirst, weaponAttackSecond;
    ClipList comboForFist, comboForSword, comboForAxe, comboForSpear, comboForHammer;
    ClipList specialAttack;
    ClipList specialMotion;
    ClipList throwing;
    ClipList motionOfEnemy;
    ClipList enemyMotionsForAxe, enemy100Motions, enemy101Motions, enemy109Motions, enemy64Motions, enemy65Motions;
    ClipList mechOrbSkillMotion;
    ClipList mechSpiderMotions, bigMechSpiderMotions, mechSnakeMotions;
    void Awake() override;
    /// Fills every list from the library's clip lists.
    void FillFrom(const engine::AnimationLibrary& library);

    /// Every list with its name, in declaration order.
    static const std::vector<std::pair<std::string_view, ClipList AnimClips::*>>& Lists();
};
