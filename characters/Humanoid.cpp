/*
 * Connects a fighter's logic to the parts of its rig and offers the effects that act on them.
 * Awake sets the gravity, remembers the starting colour and calls WireRig, which looks up each
 * part by its role and stores the pointers. The effect methods work through those pointers and
 * check them for null, since a rig need not have every part. The rig must therefore be set before
 * Awake runs, as FighterRig::Finish does.
 */
#include "characters/Humanoid.hpp"

#include "characters/AnimationClipOverrides.hpp"
#include "characters/AttackInfo.hpp"
#include "characters/Cloak.hpp"
#include "characters/OnTheFloorSensor.hpp"
#include "engine/anim/Animator.hpp"
#include "engine/anim/RigBuilder.hpp"
#include "engine/anim/RigDescription.hpp"
#include "engine/core/Time.hpp"
#include "engine/physics/BoxCollider2D.hpp"
#include "engine/physics/CircleCollider2D.hpp"
#include "engine/physics/Rigidbody2D.hpp"
#include "engine/render/SpriteRenderer.hpp"
#include "engine/render/TrailRenderer.hpp"
#include "engine/scene/GameObject.hpp"

// The seven numbers of a row stand in the column order of kAnimTypeBaseClips, so a new column has
// to be added to every row and to that list at the same place.
const Humanoid::AnimTypeTable Humanoid::kCharacterTypeList = {{
    {0, 0, 0, 0, 0, 0, 0},  {0, 1, 0, 0, 0, 0, 0}, {1, 1, 1, 1, 0, 5, 0},   {2, 1, 2, 2, 0, 6, 0},
    {3, 1, 3, 3, 0, 7, 0},  {3, 1, 4, 4, 1, 7, 1}, {5, 1, 5, 5, 1, 7, 0},   {3, 1, 2, 2, 0, 7, 0},
    {0, 1, 0, 0, 0, 0, 0},  {0, 1, 0, 0, 0, 0, 0}, {0, 1, 0, 0, 0, 0, 0},   {0, 1, 0, 0, 0, 0, 0},
    {0, 1, 0, 0, 0, 0, 0},  {0, 1, 0, 0, 0, 0, 0}, {0, 1, 0, 0, 0, 0, 0},   {0, 1, 0, 0, 0, 0, 0},
    {0, 1, 0, 0, 0, 0, 0},  {0, 1, 0, 0, 0, 0, 0}, {0, 1, 0, 0, 0, 0, 0},   {1, 1, 0, 0, 0, 0, 0},
    {6, 3, 0, 0, 0, 1, 0},  {3, 1, 7, 7, 1, 7, 0}, {0, 0, 0, 0, 0, 0, 0},   {0, 0, 0, 0, 0, 0, 0},
    {0, 0, 0, 0, 0, 0, 0},  {0, 0, 0, 0, 0, 0, 0}, {3, 1, 12, 12, 2, 7, 0}, {1, 1, 13, 13, 0, 5, 0},
    {3, 1, 3, 3, 0, 7, 0},  {2, 1, 2, 2, 0, 6, 0}, {3, 1, 0, 0, 0, 7, 0},   {3, 1, 15, 15, 2, 7, 0},
    {7, 1, 2, 2, 0, 7, 0},  {3, 1, 2, 2, 0, 7, 0}, {8, 2, 2, 2, 0, 0, 0},   {9, 0, 0, 0, 0, 0, 0},
    {10, 0, 0, 0, 0, 0, 0},
}};

const std::array<const char*, Humanoid::kAnimColumnCount> Humanoid::kAnimTypeBaseClips = {
    "Figgan_Idle0",     "Figgan_Run0",     "Figgan_WeaponAttackFirst0", "Figgan_WeaponAttackSecond0",
    "Figgan_Throwing0", "Figgan_Landing0", "Figgan_SwipeAttack0"};

Humanoid::Humanoid() : characterTypeList(kCharacterTypeList) {}

Humanoid::~Humanoid() = default;

namespace {

// Passes a null object through as a null component, so WireRig can chain it onto a lookup that
// found nothing.
template <typename T>
T* ComponentOf(engine::GameObject* go) {
    return go ? go->GetComponent<T>() : nullptr;
}

engine::Transform* TransformOf(engine::GameObject* go) { return go ? go->transform() : nullptr; }

}  // namespace

void Humanoid::Awake() {
    tf = gameObject()->transform();
    // A body assigned beforehand is kept; the root is searched only when there is none.
    if (!rb) rb = gameObject()->GetComponent<engine::Rigidbody2D>();
    if (rb) rb->SetGravityScale(characterGravity);
    // Taken after FighterRig::Finish has set characterColor, so it holds the fighter's own tint.
    org_CharacterColor = characterColor;
    WireRig();
}

// Without a rig it returns at once and leaves the part pointers as they were.
void Humanoid::WireRig() {
    if (!rig) return;
    const engine::GameObject& root = *gameObject();
    using engine::RigBuilder;
    auto part = [&](const char* role) { return RigBuilder::Part(*rig, root, role); };

    at = ComponentOf<engine::Animator>(part("animator"));
    if (at) {
        // The overrides are built on the animator itself, so they exist only when the rig has one.
        animClipOverrides = std::make_unique<AnimationClipOverrides>(*at);
    }
    TF_CenterBone = TransformOf(part("bodyRoot"));
    Trail_Body = ComponentOf<engine::TrailRenderer>(part("bodyTrail"));
    TF_Head = TransformOf(part("head"));
    SR_Helm = ComponentOf<engine::SpriteRenderer>(part("helm"));
    SCRT_Cloak = ComponentOf<Cloak>(part("cloak"));
    TF_Shadow = TransformOf(part("shadow"));
    TF_IMG_Shadow = TransformOf(part("shadowImage"));
    COL_HitBox = ComponentOf<engine::BoxCollider2D>(part("hitBox"));
    TF_AttackZone = TransformOf(part("attackZone"));
    // Must be found before the lines below, which take the zone's transform, colliders, sprite,
    // animator and attack record from this object.
    GO_COL_AttackZone = part("attackZoneCollider");
    TF_COL_AttackZone = TransformOf(GO_COL_AttackZone);
    COL_AttackZone = ComponentOf<engine::BoxCollider2D>(GO_COL_AttackZone);
    COL_AttackZoneCircle = ComponentOf<engine::CircleCollider2D>(GO_COL_AttackZone);
    SR_AttackZone = ComponentOf<engine::SpriteRenderer>(GO_COL_AttackZone);
    AT_AttackZone = ComponentOf<engine::Animator>(GO_COL_AttackZone);
    SCRT_AttackInfo = ComponentOf<AttackInfo>(GO_COL_AttackZone);
    // Found by its component among the children rather than by a role; FighterRig::Dress put it on
    // the "floorSensor" part.
    SCRT_OnTheFloorSensor = gameObject()->GetComponentInChildren<OnTheFloorSensor>(true);

    // The array's size, not the rig's list, sets the number of lookups, so entries beyond it are
    // not wired.
    for (size_t i = 0; i < TF_BoneList.size(); ++i) {
        TF_BoneList[i] = TransformOf(RigBuilder::PartOfList(*rig, root, "bones", i));
    }
    // Transform and sprite share an index, so TF_BodyParts[i] and SR_BodyParts[i] belong to the
    // same object. The IK bodies and colliders below are paired in the same way.
    for (size_t i = 0; i < TF_BodyParts.size(); ++i) {
        engine::GameObject* go = RigBuilder::PartOfList(*rig, root, "bodyParts", i);
        TF_BodyParts[i] = TransformOf(go);
        SR_BodyParts[i] = ComponentOf<engine::SpriteRenderer>(go);
    }
    for (size_t i = 0; i < RB_IKList.size(); ++i) {
        engine::GameObject* go = RigBuilder::PartOfList(*rig, root, "ikBodies", i);
        RB_IKList[i] = ComponentOf<engine::Rigidbody2D>(go);
        COL_IKList[i] = ComponentOf<engine::CircleCollider2D>(go);
    }
    // Both sides are filled from lists in the rig's order, so a given index means the same side in
    // each array only if the rig orders these lists alike.
    for (size_t i = 0; i < 2; ++i) {
        engine::GameObject* hand = RigBuilder::PartOfList(*rig, root, "hands", i);
        TF_InHands[i] = TransformOf(hand);
        SR_InHands[i] = ComponentOf<engine::SpriteRenderer>(hand);
        TF_Boots[i] = TransformOf(RigBuilder::PartOfList(*rig, root, "bootHolders", i));
        // Only rigs that draw them have these pieces.
        SR_Bracers[i] = ComponentOf<engine::SpriteRenderer>(RigBuilder::PartOfList(*rig, root, "bracers", i));
        SR_Boots[i] = ComponentOf<engine::SpriteRenderer>(RigBuilder::PartOfList(*rig, root, "boots", i));
    }
}

// Tints the body parts alone; the helm, bracers, boots and cloak keep their colours.
void Humanoid::SetColor(engine::Color c) {
    for (engine::SpriteRenderer* sr : SR_BodyParts) {
        if (sr) sr->color = c;
    }
}

void Humanoid::HitFlash() {
    // One end time is shared by all sprites, so they turn back together. It is in unscaled time,
    // so slow motion doesn't stretch the flash, and another hit during a flash moves the end
    // later.
    const double until = engine::Time::unscaledTime + kHitFlashSeconds;
    auto flash = [until](engine::SpriteRenderer* sr) {
        if (sr) sr->whiteUntil = until;
    };
    for (engine::SpriteRenderer* sr : SR_BodyParts) flash(sr);
    flash(SR_Helm);
    for (engine::SpriteRenderer* sr : SR_Bracers) flash(sr);
    for (engine::SpriteRenderer* sr : SR_Boots) flash(sr);
    if (SCRT_Cloak) {
        // The cloak keeps its own sprite list, which is not part of SR_BodyParts; flash skips a
        // null entry.
        for (engine::SpriteRenderer* sr : SCRT_Cloak->srList) flash(sr);
    }
}

void Humanoid::BodyTrailSwtich(float width) {
    if (Trail_Body) Trail_Body->widthMultiplier = width;
}

void Humanoid::ChangeAnimatorSpeed(float speed) {
    if (at) at->SetSpeed(speed);
}

// A freeze already running is neither extended nor replaced: a call with 5 while 2 seconds are
// left changes nothing and doesn't restart the idle state.
void Humanoid::SetFreezingTime(float time) {
    if (freezingTime > 0.0f) return;
    freezingTime = time;
    if (at) at->Play("Figgan_Idle", -1, 1.0f);
}
