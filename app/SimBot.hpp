#pragma once
#include <cstdint>
#include <set>
#include <string>
#include <vector>

#include "engine/core/Random.hpp"
#include "engine/core/Vec2.hpp"

namespace engine {
class ScriptedInput;
}
class Player;
class WeaponAbility;

/// A test player for the headless runner. It plays through the engine's input, as a finger
/// would, so that everything behind a touch runs as in play. It looks at the screen as a player
/// does (the enemies, their attack warnings, the weapons on the floor, the charge gauge) and:
/// once below half its health steps out of a warned attack zone that covers it; picks up a
/// floor weapon in view that hits much harder than its hand; swipes at an enemy when the
/// charged move is ready (and with a Blade, which every swipe throws); otherwise, with bare
/// hands or a Sword, Axe, Spear or Hammer, steps up beside a grounded enemy and swipes down for
/// the ground slam and its landing combo, preferring grounded enemies and waiting a moment for
/// one knocked into the air to come down, and taps at enemies in the air (or with a Bow or
/// Staff); waits for a swing to end but cuts a combo short once its strong hit is in or when it
/// strikes the air; turns back towards an enemy that has stayed out of view beside the screen
/// for a few seconds (its fight drifts the way its hits knock the enemies, and slower enemies
/// fall behind for ever); steps towards an enemy out of view, or towards the middle of the field;
/// closes open how-to panels through their close control; and resumes a run that a stray tap
/// paused. In the battleship mode it first teleports off any cell the danger map marks. Its choices come from its own seeded
/// generator, so a run is the same for a seed and the game's own randomness is left alone.
class SimBot final {
public:
    /// A gesture's press lasts this many frames.
    static constexpr int kHoldFrames = 2;
    /// Frames of a swipe's drag.
    static constexpr int kSwipeFrames = 4;
    /// A warning at least this opaque is seen.
    static constexpr float kSeenWarningAlpha = 0.25f;

    SimBot(engine::ScriptedInput& input, uint64_t seed);

    /// Called once before every frame; plays the next gesture when the last one is done.
    void BeforeFrame();

    int taps() const { return taps_; }
    int swipes() const { return swipes_; }
    /// Swipes made with the charge gauge ready.
    int chargedSwipes() const { return chargedSwipes_; }
    /// Ground slams that ended in the fist combo.
    int slams() const { return slams_; }
    /// Steps out of a warned attack zone.
    int dodges() const { return dodges_; }
    /// Teleports off a cell the battleship mode's danger map marks.
    int dangerDodges() const { return dangerDodges_; }
    /// Taps at a floor weapon.
    int weaponTaps() const { return weaponTaps_; }
    int panelsClosed() const { return panelsClosed_; }
    /// Steps back towards an enemy left out of view beside the screen.
    int turnBacks() const { return turnBacks_; }
    /// An enemy out of view beside the screen this long is gone back for.
    static constexpr double kTurnBackAfter = 4.0;
    /// How-to panels that were open without a close control (each named once).
    const std::set<std::string>& stuckPanels() const { return stuckPanels_; }

private:
    bool CloseHowToPanel();
    bool Resume();
    bool DodgeDanger(engine::Vec2 feet);
    bool Dodge(engine::Vec2 body);
    bool PickUpWeapon(const Player& p);
    bool Fight(const Player& p, engine::Vec2 body);
    bool Chase(engine::Vec2 body);
    void NoteUnseen();
    bool TurnBack(engine::Vec2 body);
    void Wander(engine::Vec2 body);
    void Tap(engine::Vec2 pixel);
    void Swipe(engine::Vec2 fromPixel, engine::Vec2 toPixel, int frames = kSwipeFrames);
    bool LandingComboHitIn(const Player& p) const;
    bool ComboHitsNothing(const Player& p) const;
    bool GoOnWithSlam(const Player& p, engine::Vec2 body);

    engine::ScriptedInput& input_;
    engine::Random random_;
    int wait_ = 0;
    // A slam is two gestures: a step up over the enemy, then a swipe down once in the air.
    enum class Slam { None, Rising, Diving };
    Slam slam_ = Slam::None;
    int slamFrames_ = 0;
    int airWait_ = 0;
    // -1 or 1: the side of the enemy from where the fighter will land.
    float slamToward_ = 1.0f;
    bool wasAttacking_ = false;
    int taps_ = 0, swipes_ = 0, slams_ = 0, chargedSwipes_ = 0, dodges_ = 0, weaponTaps_ = 0, panelsClosed_ = 0,
        dangerDodges_ = 0;
    int turnBacks_ = 0;
    std::set<std::string> stuckPanels_;
    // Game time since when each character slot's enemy is out of view sideways; < 0 in view.
    std::vector<double> unseenSince_;
};
