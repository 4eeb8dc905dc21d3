/*
 * Extends the grunt's loop with a throw, a hesitant leap and help for new players. Init rolls the
 * carried item first, since the choice of throwing clip depends on it, and puts its sprite in the
 * hand, where Tick later looks to decide on a throw. The saved first-play value and high score
 * decide whether the target circle and the how-to panel appear. The panel holds the game's time
 * until it is closed.
 */
#include "enemies/Enemy0.hpp"

#include "characters/AnimClips.hpp"
#include "characters/Player.hpp"
#include "characters/TouchEvent.hpp"
#include "core/AllAreasInfo.hpp"
#include "core/Consts.hpp"
#include "core/FileManager.hpp"
#include "core/GM.hpp"
#include "core/Generator.hpp"
#include "core/RealTimeData.hpp"
#include "core/Sprites.hpp"
#include "engine/anim/Animator.hpp"
#include "engine/core/Random.hpp"
#include "engine/render/Sprite.hpp"
#include "engine/render/SpriteRenderer.hpp"
#include "engine/routine/Waits.hpp"
#include "engine/scene/GameObject.hpp"
#include "frontend/HowToControl.hpp"

using Anim = Consts::Anim;
using engine::Random;

namespace {

const SpriteList& ItemSprites() { return Sprites::Get().singleSpriteList; }

// A negative sprite empties the hand, and keepColor leaves the hand renderer's colour as it was.
struct Item {
    int sprite;
    engine::Color color;
    bool keepColor;
};
// By kindOfGrenade; entry 0 carries nothing.
constexpr Item kItems[] = {
    {-1, {1, 1, 1, 1}, true},
    {0, {0, 0, 0, 1}, false},
    {2, {1, 1, 1, 1}, false},
    {4, {1, 1, 1, 1}, false},
};

}  // namespace

void Enemy0::Init(int arrayNum, int /*value*/) {
    StopCoroutine(CO_Tutorial);
    tutorialShown = false;
    SetUp(arrayNum, 1.2f, -1, -1);
    RollItem();
    // SetUp chooses no animation type when it is given no weapon, so that is done here.
    ChangeCharacterAnimType(GetKindOfWeaponNumber());
    InitSpecialMotions();
}

void Enemy0::RollItem() {
    int area = AllAreasInfo::areaNumber;
    // The upper bound falls as areas advance, from 24 in area 1 to 15 in area 10, which makes the
    // low draws likelier. A draw whose area or difficulty condition fails gives nothing: a 1 in
    // area 3 leaves the hand empty.
    rnd = Random::RangeInt(0, 25 - area);
    if (rnd == 0 && difficultyLevel > 2)
        kindOfGrenade = 1;
    else if (area >= 4 && rnd == 1 && difficultyLevel > 3)
        kindOfGrenade = 2;
    else if (area >= 8 && rnd == 2 && difficultyLevel > 3)
        kindOfGrenade = 3;
    else
        kindOfGrenade = 0;
    engine::SpriteRenderer* hand = SR_InHands[0];
    // Without a hand renderer the kind stays rolled but nothing can be thrown, because CanThrow
    // reads the sprite.
    if (!hand) return;
    const Item& item = kItems[kindOfGrenade];
    // Entry 0 sets a null sprite, which also removes an item left from an earlier life.
    hand->sprite = item.sprite >= 0 ? Sprites::At(ItemSprites(), item.sprite) : nullptr;
    if (!item.keepColor) hand->color = item.color;
}

void Enemy0::InitSpecialMotions() {
    if (!animClipOverrides || !at) return;
    const AnimClips& clips = *AnimClips::instance;
    PutClip("Figgan_Landing0", clips.landing, Random::RangeInt(0, 3) == 0 ? 2 : 0);
    // One index serves both the jump and its loop, so the two clips match.
    int jump = Random::RangeInt(0, 5) == 0 ? 1 : 0;
    PutClip("Figgan_Jumping0", clips.jumping, jump);
    PutClip("Figgan_JumpingLoop0", clips.jumpingLoop, jump);
    int throwing = 0;
    // The electric grenade takes clip 4 each time, the plain one sometimes clip 3 in later areas
    // at higher difficulty; the remaining cases use clip 0.
    if (kindOfGrenade == 2) {
        throwing = 4;
    } else if (kindOfGrenade == 1 && AllAreasInfo::areaNumber > 2 && difficultyLevel > 3 &&
               Random::RangeInt(0, 3) == 0) {
        throwing = 3;
    }
    PutClip("Figgan_Throwing0", clips.throwing, throwing);
    ApplyClipOverrides();
}

bool Enemy0::AfterEntryRoll(bool rolledJump) {
    if (FileManager::GetInt(Consts::File::FirstPlay) == 0 && !TouchEvent::IsAutopilot() && TF_CenterBone &&
        Generator::instance) {
        Generator::Get().SpawnObj(Consts::Obj::HUDtargetCircle, TF_CenterBone->position().xy(), {0.0f}, TF_CenterBone);
        // Saved right after the circle is spawned, so the next grunt reads 1 and spawns none.
        FileManager::SetInt(Consts::File::FirstPlay, 1);
    }
    // A grunt that rolled the jump but was stunned still waits the 2 s before its first decision.
    return rolledJump;
}

// A first-play value of 1 passes as well, so the circle's own write does not block the panel. Both
// the current and the best score must be below 400.
bool Enemy0::TutorialWanted() const {
    return !tutorialShown && FileManager::GetInt(Consts::File::FirstPlay) <= 1 && isVisibleOnScreen.x > 5.0f &&
           isVisibleOnScreen.y > 5.0f && RealTimeData::score < 400 &&
           FileManager::GetInt(Consts::File::HighestScore) < 400 && !Player::Get().attackingNow &&
           !TouchEvent::IsAutopilot() && !CO_Tutorial.IsRunning();
}

bool Enemy0::CanThrow() const {
    const engine::SpriteRenderer* hand = SR_InHands[0];
    // The sprite's name decides, not kindOfGrenade; the null checks must stay in front of the name
    // lookup.
    return hand && hand->sprite && hand->sprite->name.find("Grenade") != std::string::npos && Player::Alive() &&
           isVisibleOnScreen.x > 2.0f;
}

CommonEnemy::Move Enemy0::Tick() {
    Move m = Move::None;
    if (StunnedOrBusy(m)) return m;
    LookAtThePlayer(true);
    if (AttackRuleHolds(-2.0f)) return StartAttack();
    if (!Grounded()) return AirborneMove();
    // Opening the panel does not use up the tick, which goes on to pick a move.
    if (TutorialWanted()) HowToAttackTutorial();
    if (CanThrow()) {
        Play(Anim::throwing[0], 0.0f);
        return Move::Throw;
    }
    if (Player::Alive() && JumpAtPlayerHolds()) {
        // A hesitant leaper: most ticks it only waits.
        if (Random::RangeInt(0, 5) == 0) return JumpAtPlayer();
        // Returning here skips CatchUpOrRun, so a waiting tick starts no run.
        return Move::None;
    }
    return CatchUpOrRun();
}

void Enemy0::HowToAttackTutorial() {
    StopCoroutine(CO_Tutorial);
    // Set before the routine starts, so a missing panel is not tried again on each tick.
    tutorialShown = true;
    CO_Tutorial = StartCoroutine(IE_HowToAttackTutorial());
}

engine::Routine Enemy0::IE_HowToAttackTutorial() {
    GM& gm = GM::Get();
    engine::GameObject* panel = gm.GO_ShowHowTo.size() > 2 ? gm.GO_ShowHowTo[2] : nullptr;
    // Leaves before time is held; otherwise a missing panel would have nothing to end the hold.
    if (!panel) co_return;
    panel->SetActive(true);
    if (gm.SCRT_HowToControl && TF_CenterBone) {
        engine::Vec3 c = TF_CenterBone->position();
        gm.SCRT_HowToControl->ShowHowToAttack(c.x, c.y);
    }
    // Paired with the release below. The loop between them waits in real time, because a scaled
    // wait would not advance while time stands still.
    GM::HoldTime(GM::TimeHold::HowToPanel);
    while (panel->activeSelf()) co_await engine::WaitForSecondsRealtime(0.1f);
    GM::ReleaseTime(GM::TimeHold::HowToPanel);
    GM::SetTimeScale(1.0f);
}
