#pragma once
#include <functional>
#include <vector>

#include "engine/core/Color.hpp"
#include "weapons/AttackObject.hpp"

namespace engine {
class ParticleSystem;
class SpriteRenderer;
struct Sprite;
}  // namespace engine

/// What the thrown and returning weapons share on top of the attack-object contract: the look of
/// the weapon id they carry, the whoosh while they fly, the blink while their thrower can still
/// take them back, the floor impact and the edge spark, the re-arming of the hit collider and the
/// end (every routine stopped, one physics step, copy off).
class ThrownWeapon : public AttackObject {
public:
    /// The weapon picture, on a child set so that the copy spins about the picture's middle.
    engine::SpriteRenderer* IMG_Weapon = nullptr;
    /// The weapon's trailing effect; emits only for weapons whose template has one.
    engine::ParticleSystem* PS_Effect = nullptr;
    /// The hand (or body) it flies back to. Not owned.
    engine::Transform* inHand = nullptr;

    float speed = 0.0f;
    /// Degrees per second.
    float rotationSpeed = 0.0f;
    float flyingTime = 0.0f;
    /// Not reset by a throw: a copy thrown again soon after keeps its rhythm.
    float playSoundWhooshDelayTime = 0.0f;
    /// The picture's colour when the copy woke; the blink ends on it.
    engine::Color org_Color = engine::Color::white();
    int weaponID = 0;
    /// Special kind 0 to 3 (zone tag).
    int kind = 0;

    engine::Coroutine CO_WeaponChargingColor;
    engine::Coroutine RefreshCol;
    engine::Coroutine CO_DestroyTimer;

    void Awake() override;
    /// Every routine stops, the collider goes off and the copy returns after one physics step.
    void DeActive() override;
    /// Ends the copy 3 s from now (a weapon whose thrower is gone).
    void DeActiveTimer();

    /// Whether a thrower is alive: the player (type 0) by its hp, an enemy by the hp of the
    /// character in slot arrayNumber (an empty slot is a dead thrower).
    static bool ThrowerAlive(int type, int arrayNumber);

protected:
    explicit ThrownWeapon(int routineSlots) : AttackObject(routineSlots) {}

    /// The spin-and-fly throw of the hammer and the axe from their spawn data (owner, speed,
    /// direction, weapon id, power, kind, zone): flightScale x 60 / speed seconds of flight.
    void TakeThrow(engine::Transform& hand, const std::vector<float>& data, float flightScale);
    /// The picture of the weapon id and its effect; an id with no template shows nothing.
    void SetWeaponLook(int id);
    /// picture on the weapon child, its middle on the copy's origin when centred.
    void ShowPicture(const engine::Sprite* picture, bool centred);
    /// One physics step of the whoosh countdown; true when the sound is due (the caller plays it,
    /// or not, through PlayWhoosh).
    bool WhooshDue();
    void PlayWhoosh() const;
    /// The blink: colour c and white while condition holds, then a fade back to org_Color.
    void StartBlink(engine::Color c, std::function<bool()> condition);
    /// Crack, particles and dust under x, two thuds at the given pitch range and a short shake.
    void FloorImpact(float x, float pitchLow, float pitchHigh);
    /// Spark and the two metal sounds where the weapon struck a screen edge.
    static void EdgeSpark(engine::Vec2 at);
    /// After delayTime scaled seconds the hit collider goes off and on again, so that a character
    /// still in contact is hit anew. A new request replaces a pending one.
    void RefreshColAfter(float delayTime);
    static void Shake(float duration, float magnitude);
    /// One homing push: a force of speed x 3 toward `to`, then each velocity axis held to speed.
    void HomeTo(engine::Vec2 to);

    /// The view the weapons bounce in: Cam.screenSize (half width, top) and the camera's x.
    struct View {
        engine::Vec2 size;
        float camX = 0.0f;
    };
    static View CurrentView();

private:
    engine::Routine IE_WeaponChargingColor(engine::Color c, std::function<bool()> condition);
    engine::Routine IE_RefreshCol(float delayTime);
    engine::Routine IE_DestroyTimer();
};
