#pragma once
#include <initializer_list>
#include <string>
#include <vector>

#include "core/PooledPart.hpp"
#include "engine/core/Vec2.hpp"
#include "engine/routine/Routine.hpp"

namespace engine {
class Collider2D;
class ParticleSystem;
class SpriteRenderer;
class GameObject;
class Rigidbody2D;
class SpriteRenderer;
class Transform;
}  // namespace engine
namespace engine {
class SpriteRenderer;
}
class AttackInfo;

/// What every pooled attack object, pickup and piece of debris shares. A class derives from it,
/// writes its own Init (the spawner calls it right after switching the copy on) and its own
/// contact handlers, and uses these parts for the rest:
///
/// - the references: `go` (the pooled copy, switched off at the end), `tf`, `rb`, `col` (the
///   attack or pickup trigger) and `SCRT_AttackInfo` (the record on `col`'s object), found when
///   the copy wakes;
/// - `co`, the handles of the class's timed routines, and StopCo;
/// - the side: SetAttackLayer (12 hostile, 13 the player's, 17 both; it also sets the record's
///   side and `targetTag`), SetOwner, SetZoneType;
/// - the two hit roads: through the victim's hurt box (the physics contact does it; the class
///   only keeps its collider on) or HitDirect (the class chose the victim itself);
/// - the arena: the side walls (-40 and 40 while the battleship mode runs, a billion away
///   otherwise) and the screen margins;
/// - the danger map of the battleship mode (StartDangerMarking);
/// - the return to the pool: DeActive (collider off, one physics step, copy off), and for
///   pickups the park at (-99999, -99999) whenever the copy is switched off by any path.
///
/// Init must check what it needs (target, owner) before it changes anything outside the copy: a
/// throw from Init makes the spawner switch the copy off again, and that must leave nothing
/// half set up behind.
class AttackObject : public PooledPart {
public:
    /// Where a switched-off pickup waits, so that searches over the copies never find it.
    static constexpr float kParked = -99999.0f;
    /// How far inside a side wall a body is put back.
    static constexpr float kWallInset = 2.0f;

    // `go` (PooledPart): the pool sets it, else it is this object.
    engine::Transform* tf = nullptr;
    /// Null for a copy without a body.
    engine::Rigidbody2D* rb = nullptr;
    /// The attack or pickup trigger; null for a copy without one.
    engine::Collider2D* col = nullptr;
    /// The record on col's object; null for a copy without a collider.
    AttackInfo* SCRT_AttackInfo = nullptr;
    /// The transform handed to Init, or the one a search found. Not owned.
    engine::Transform* target = nullptr;
    /// "All" (tags "Player" and "Enemy"), "Player" or "Enemy": whom a contact ends the flight on.
    std::string targetTag = "Enemy";
    /// Handles of the class's routines, a fixed number per class.
    std::vector<engine::Coroutine> co;
    engine::Coroutine CO_DangerMarking;

    void Awake() override;
    void OnDisable() override;

    /// Stops every routine in co (and the danger marking) and clears the slots.
    void StopCo();
    /// The usual end: routines stopped, collider off, one physics step, copy off.
    virtual void DeActive();

    /// The layer of the attack and its side: the record's type (0 for 13, else 1) and targetTag
    /// (17 "All", 12 "Player", any other "Enemy").
    void SetAttackLayer(int layer);
    /// -1 the player, 0 to 49 a character number, -999 nobody.
    void SetOwner(int arrayNumber);
    /// 0 "AttackZone" (time and chance kept), 1 "ShockStunZone", 2 "LightingStunZone",
    /// 3 "FreezingZone" (time and chance written); any other value changes nothing.
    void SetZoneType(int zoneType, float time, float chance);
    /// The record's power (truncated toward zero), weapon kind, knock-back and slow motion.
    void SetRecord(float power, int kindOfWeapon, engine::Vec2 force, float basicHitSlowMotionTime = 0.1f);

    /// Whether a collider's tag is a character this object ends its flight on.
    bool IsTargetTag(const engine::Collider2D& other) const;
    /// The character number a hurt box is named by ("-1" the player); -999 for any other name.
    static int CharacterNumberOf(const engine::GameObject& hurtBox);
    /// The direct road: hands the record to the player (-1) or the enemy of that number without
    /// a hurt box. False when that character is not there.
    bool HitDirect(int characterNumber);
    /// HitDirect for every live enemy whose registry point lies within its hit size + reach of
    /// `from`; a missing row is skipped, not the end of the walk. Returns how many were hit.
    int HitEnemiesAround(engine::Vec2 from, float reach);

    // The arena.
    static bool SideWallsStand();
    static float LeftWallX();
    static float RightWallX();
    /// When the copy is beyond a side wall: puts it kWallInset inside, turns its x velocity
    /// inward (speed kept) and returns -1 (left wall) or 1 (right wall); else 0.
    int KeepInsideSideWalls();
    /// KeepInsideSideWalls with the knock shown: a wall-hit spark (pool kind 9) where the copy
    /// is put back, and sound sfx.
    int BounceOffSideWalls(int sfx);
    /// Calc::IsVisibleCharacterOnScreen for the copy's position.
    engine::Vec2 ScreenMargin() const;

    /// In the battleship mode (or always, with anyStage) marks the copy's cell every 0.02 s for
    /// dangerTime, and the cells `distances` further along its flight; the first mark comes after
    /// delay seconds.
    void StartDangerMarking(float dangerTime, std::initializer_list<float> distances, bool anyStage = false,
                            float delay = 0.0f);

    engine::Vec2 Position2D() const;

protected:
    /// routineSlots: the length of co. A pickup parks itself whenever it is switched off.
    explicit AttackObject(int routineSlots, bool pickup = false);

    /// Spawns through the scene's spawner; -999 without one.
    static int Spawn(int kind, engine::Vec2 pos, std::initializer_list<float> data = {},
                     engine::Transform* spawnTarget = nullptr);
    /// A picture on a new child of parent, on the Effect sorting layer.
    static engine::SpriteRenderer* AddPicture(engine::GameObject& parent, const char* name, const char* sprite,
                                              int order);
    /// Sound number n, placed where this object is.
    void PlaySFX(int n, float pitchLow = 1.0f, float pitchHigh = 1.0f, float startTime = 0.0f) const;
    /// Sound number n, placed at a world point.
    static void PlaySFXAt(engine::Vec2 at, int n, float pitchLow = 1.0f, float pitchHigh = 1.0f);

    /// The picture on the copy itself: the one it has, or a new one showing `sprite` on the
    /// sorting layer (additive for light effects).
    engine::SpriteRenderer* CopyPicture(const char* sprite, const char* sortingLayer, bool additive = false);

    /// Collider off, wait `seconds` (0: one physics step), copy off.
    engine::Routine IE_ReturnToPool(float seconds);

    /// An electric area's shock on the live player whose body centre lies within his hit size +
    /// reach of from: the record's force becomes 50 away from the point 1 below from (centred:
    /// whenCentred), the player takes the record, and a player the shock found unshielded gets
    /// the lightning stun marker for 3 s. False when he is missing, dead or out of reach.
    static bool ShockThePlayer(AttackInfo& record, engine::Vec2 from, float reach, engine::Vec2 whenCentred);
    /// Where something strikes the ground at x: the crack, the dust and the particles.
    static void GroundImpactBurst(float x);
    /// The start-up sparks of an electric circle on `on`, stopped until played.
    static engine::ParticleSystem* AddStunSparks(engine::GameObject& on);
    /// A machine going to pieces at `at`: metal pieces of pieceScale, a flash and its sounds.
    static void BreakIntoMechPieces(engine::Vec2 at, float pieceScale);
    /// The flying balls' per-step end check: below groundY while moving down (not on the first
    /// check) it bursts on the ground; more than 20 units outside the screen it just ends.
    /// Either way DeActive, and true. margins gets the screen margins checked.
    bool EndOnGroundOrOffScreen(bool firstCheck, float groundY, engine::Vec2& margins);
    /// DeActive, and true, once the copy is further outside the screen than allowed (negative
    /// margins: x the sides, y the top). margins gets the screen margins checked.
    bool EndOffScreen(engine::Vec2 allowed, engine::Vec2& margins);
    /// A picture on a child of the copy, drawn with light added when additive.
    engine::SpriteRenderer* AddLook(const char* name, const char* sprite, int sortingOrder, bool additive = true);

private:
    engine::Routine CO_MarkDanger(float dangerTime, std::vector<float> distances, float delay);

    bool pickup_ = false;
};
