/*
 * Assembles a fighter from the shared rig in stages: the object tree, then Dress puts the game's
 * components on the parts the rig names, and Finish copies the stats and links the parts to the
 * fighter. The Humanoid is added between Dress and Finish, so Dress can't refer to it and Finish
 * can count on what Dress added. Build and BuildOnto run the same stages; they differ in where the
 * tree goes, in what happens without a rig and in whether the root is activated at the end.
 */
#include "characters/FighterRig.hpp"

#include "characters/AttackInfo.hpp"
#include "characters/CenterBone.hpp"
#include "characters/Cloak.hpp"
#include "characters/CustomStateMachineBehaviour.hpp"
#include "characters/EnemySelecter.hpp"
#include "characters/FighterContent.hpp"
#include "characters/HitBoxForEnemy.hpp"
#include "characters/HitBoxForPlayer.hpp"
#include "characters/HitSFX.hpp"
#include "characters/Humanoid.hpp"
#include "characters/OnTheFloorSensor.hpp"
#include "characters/Player.hpp"
#include "characters/RagdollLimbs.hpp"
#include "characters/TriggerForAnim.hpp"
#include "core/Consts.hpp"
#include "core/Layers.hpp"
#include "engine/anim/AnimationLibrary.hpp"
#include "engine/anim/Animator.hpp"
#include "engine/anim/RigBuilder.hpp"
#include "engine/core/Log.hpp"
#include "engine/core/None.hpp"
#include "engine/physics/BoxCollider2D.hpp"
#include "engine/physics/Rigidbody2D.hpp"
#include "engine/render/SpriteRenderer.hpp"
#include "engine/scene/Scene.hpp"

namespace {

using engine::RigBuilder;

// Overwrites the layer of go and of everything under it, so a part that needs a layer of its own
// must get it after this call.
void SetLayerBelow(engine::GameObject* go, int layer) {
    if (!go) return;
    go->SetLayer(layer);
    for (engine::Transform* c : go->transform()->children()) SetLayerBelow(c->gameObject(), layer);
}

}  // namespace

// Without the rig it still returns a bare named object, because Build adds a fighter to the result
// unconditionally; Finish then sets the stats and skips the parts.
engine::GameObject* FighterRig::BuildTree(engine::Scene& scene, const Options& o, engine::Transform* parent) {
    const engine::AnimationLibrary& lib = FighterContent::Library();
    const engine::RigDescription* rig = lib.FindRig(kRigName);
    if (!rig) {
        engine::Log::Error("no rig '", kRigName, "' in the animation content");
        return scene.CreateGameObject(o.name, parent, false);
    }
    engine::GameObject* root = RigBuilder::Build(*rig, lib, scene, parent);
    root->SetName(o.name);
    Dress(*root, *rig, o);
    return root;
}

// Unlike BuildTree it has no fallback: false makes BuildOnto return null before a fighter is added
// to the template root.
bool FighterRig::BuildInto(engine::GameObject& root, const Options& o) {
    const engine::AnimationLibrary& lib = FighterContent::Library();
    const engine::RigDescription* rig = lib.FindRig(kRigName);
    if (!rig) {
        engine::Log::Error("no rig '", kRigName, "' in the animation content");
        return false;
    }
    RigBuilder::BuildInto(*rig, lib, root);
    Dress(root, *rig, o);
    return true;
}

// Runs before the fighter component exists, so links to the fighter are left for Finish. A part
// the rig doesn't name is skipped along with its components.
void FighterRig::Dress(engine::GameObject& rootObject, const engine::RigDescription& rigRef, const Options& o) {
    engine::GameObject* root = &rootObject;
    const engine::RigDescription* rig = &rigRef;
    root->transform()->SetLocalPosition(o.position);
    root->transform()->SetLocalScale({o.characterScale, o.characterScale, 1.0f});
    // Must come before the part layers below: the hurt box, attack zone and floor sensor sit in
    // this tree and would lose their own layers if it ran later.
    SetLayerBelow(root, o.playerSide ? kPlayerLayer : kEnemyLayer);

    engine::GameObject* hitBox = RigBuilder::Part(*rig, *root, "hitBox");
    if (hitBox) {
        hitBox->SetLayer(o.playerSide ? kPlayerHitBoxLayer : kEnemyHitBoxLayer);
        // Attack objects and pickups tell the sides by the hurt box's tag.
        hitBox->SetTag(o.playerSide ? "Player" : "Enemy");
    }
    engine::GameObject* zone = RigBuilder::Part(*rig, *root, "attackZoneCollider");
    if (zone) {
        zone->SetLayer(o.playerSide ? kPlayerAttackLayer : kHostileAttackLayer);
        zone->AddComponent<AttackInfo>();
        // The player's own swing zone is shown faintly in the player's colour, never as the
        // warm pulsing warning of an enemy's coming attack.
        auto* zoneAnimator = zone->GetComponent<engine::Animator>();
        // When the content lacks this controller, the zone keeps the animation it got from the
        // rig.
        const engine::AnimatorController* own = FighterContent::Library().FindController(kPlayerZoneController);
        if (o.playerSide && zoneAnimator && own) zoneAnimator->SetController(own);
    }
    if (engine::GameObject* sensor = RigBuilder::Part(*rig, *root, "floorSensor")) {
        sensor->SetLayer(Layers::FloorSensor);
        sensor->AddComponent<OnTheFloorSensor>();
    }
    if (engine::GameObject* cape = RigBuilder::Part(*rig, *root, "cloak")) {
        cape->AddComponent<Cloak>()->srList = {cape->GetComponent<engine::SpriteRenderer>()};
    }
    engine::GameObject* animObj = RigBuilder::Part(*rig, *root, "animator");
    engine::GameObject* bodyRoot = RigBuilder::Part(*rig, *root, "bodyRoot");
    // CenterBone is given both the body and the animator, so it is added only when the rig names
    // both parts.
    if (bodyRoot && animObj) {
        auto* cb = bodyRoot->AddComponent<CenterBone>();
        cb->rb = bodyRoot->GetComponent<engine::Rigidbody2D>();
        cb->at = animObj->GetComponent<engine::Animator>();
    }
    // The body's thump on the floor when it comes down hard in view.
    if (auto* body = root->GetComponent<engine::Rigidbody2D>()) {
        // HitSFX ignores collisions unless both tf and rb are set, so it is added only to a root
        // that has a body.
        auto* thump = root->AddComponent<HitSFX>();
        thump->tf = root->transform();
        thump->rb = body;
        thump->sfxNumber = Consts::Sfx::GroundHit1;
    }
    if (animObj) {
        animObj->AddComponent<TriggerForAnim>()->TF_Parent = root->transform();
        animObj->AddComponent<CustomStateMachineBehaviour>();
        auto* limbs = animObj->AddComponent<RagdollLimbs>();
        // Index i picks the same place in all four lists, so the rig must list its limbs in one
        // order throughout: entry 2 of "ikUpper" belongs with entry 2 of "ikTargets". A missing
        // entry leaves a null pointer.
        for (size_t i = 0; i < limbs->limbs.size(); ++i) {
            RagdollLimbs::Limb& l = limbs->limbs[i];
            auto at = [&](const char* list) {
                engine::GameObject* g = RigBuilder::PartOfList(*rig, *root, list, i);
                return g ? g->transform() : nullptr;
            };
            l.upper = at("ikUpper");
            l.lower = at("ikLower");
            l.end = at("ikEnds");
            l.target = at("ikTargets");
        }
        auto tfOf = [&](const char* role) {
            engine::GameObject* g = RigBuilder::Part(*rig, *root, role);
            return g ? g->transform() : nullptr;
        };
        limbs->neck = tfOf("neck");
        limbs->head = tfOf("head");
        limbs->headTarget = tfOf("headTarget");
        limbs->rootBody = bodyRoot ? bodyRoot->GetComponent<engine::Rigidbody2D>() : nullptr;
    }
    // Only the side's hurt box class is chosen here; Finish sets the owner that its hits go to.
    if (hitBox) {
        if (o.playerSide)
            hitBox->AddComponent<HitBoxForPlayer>();
        else
            hitBox->AddComponent<HitBoxForEnemy>();
    }
    // Has to be on the root before Finish, which looks it up there and hands it to the hurt box.
    if (!o.playerSide) root->AddComponent<EnemySelecter>();
}

// Needs the tree already dressed and h on its root. Humanoid::Awake reads rig, characterGravity
// and characterColor, so these are filled in before the root is activated on the last line.
void FighterRig::Finish(Humanoid& h, const Options& o, bool activate) {
    engine::GameObject* root = h.gameObject();
    // May be null after BuildTree's fallback; the stats are still set, and Humanoid::WireRig
    // returns early on a null rig.
    const engine::RigDescription* rig = FighterContent::Library().FindRig(kRigName);
    h.rig = rig;
    h.characterScale = o.characterScale;
    h.characterGravity = o.characterGravity;
    h.runningSpeed = o.runningSpeed;
    h.hitSize = o.hitSize;
    h.basicAttackRangeWidth = o.basicAttackRangeWidth;
    h.basicAttackRangeHeight = o.basicAttackRangeHeight;
    h.basicAtkPower = o.basicAtkPower;
    h.heldWeaponPowerFactor = o.heldWeaponPowerFactor;
    h.maxHP = o.maxHP;
    h.hp = o.maxHP;
    h.attackRange = {static_cast<float>(o.basicAttackRangeWidth), static_cast<float>(o.basicAttackRangeHeight)};
    h.characterColor = o.color;
    if (rig) {
        if (engine::GameObject* hb = RigBuilder::Part(*rig, *root, "hitBox")) {
            // Only the width follows the fighter's size: the default hitSize of 0.5 gives a box
            // 2.5 wide, with the rig's height kept.
            if (auto* box = hb->GetComponent<engine::BoxCollider2D>()) box->SetSize({o.hitSize + 2.0f, box->size().y});
            // The cast gives null if h is not a Player, and the hurt box then forwards its hits to
            // nobody.
            if (auto* p = hb->GetComponent<HitBoxForPlayer>()) p->SCRT_Player = dynamic_cast<Player*>(&h);
            if (auto* e = hb->GetComponent<HitBoxForEnemy>())
                e->SCRT_EnemySelecter = root->GetComponent<EnemySelecter>();
        }
        if (engine::GameObject* zone = RigBuilder::Part(*rig, *root, "attackZoneCollider")) {
            // Not checked for null, as Dress adds an AttackInfo whenever this part exists.
            AttackInfo* info = zone->GetComponent<AttackInfo>();
            info->type = o.playerSide ? 0 : 1;
            info->kindOfCharacter = o.playerSide ? -1 : 0;
            // The player's -1 is what HitBoxForPlayer::IsOwnAttack compares with, so the player's
            // own swing never counts as a hit on the player.
            info->arrayNumber = o.playerSide ? -1 : engine::kNone;
            info->basicHitSlowMotionTime = 0.1f;
        }
    }
    // Templates pass false and stay inactive.
    if (activate) root->SetActive(true);
}
