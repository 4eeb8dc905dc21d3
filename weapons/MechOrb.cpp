/*
 * Runs an orb that charges beside the player, waits to be hit, and then flies as a projectile
 * until it strikes an enemy. Two values hold the state: RealTimeData::mechOrbWorking is the charge
 * (0 to 3 rising, 4 spent, -1 gone), and `shooting` is the action (0 idle, 1 in flight, 3 skill).
 * Init registers the orb as a row among the enemies and starts five coroutines that read these
 * values at fixed steps. Damaged launches the orb, Strike or the skill spends the charge, and
 * IE_DeActive removes it.
 */
#include "weapons/MechOrb.hpp"

#include <cmath>
#include <string>

#include "characters/AttackInfo.hpp"
#include "characters/EnemySelecter.hpp"
#include "characters/FighterContent.hpp"
#include "characters/HitBoxForce.hpp"
#include "characters/Player.hpp"
#include "characters/PropHit.hpp"
#include "core/AllObjectsInfo.hpp"
#include "core/Audio.hpp"
#include "core/Calc.hpp"
#include "core/Cam.hpp"
#include "core/Consts.hpp"
#include "core/GM.hpp"
#include "core/Generator.hpp"
#include "core/Layers.hpp"
#include "core/RealTimeData.hpp"
#include "core/YieldInstructionCache.hpp"
#include "engine/anim/AnimationLibrary.hpp"
#include "engine/anim/Animator.hpp"
#include "engine/core/Time.hpp"
#include "engine/physics/CircleCollider2D.hpp"
#include "engine/physics/Rigidbody2D.hpp"
#include "engine/render/SpriteChild.hpp"
#include "engine/render/SpriteLibrary.hpp"
#include "engine/render/SpriteRenderer.hpp"
#include "engine/scene/GameObject.hpp"
#include "engine/scene/Scene.hpp"
#include "engine/scene/Transform.hpp"
#include "modes/MechSideWallController.hpp"

namespace {
// Written into the orb's row as a position when it is not to be found, far from any real place on
// the field.
constexpr float kParked = -99999.0f;
void Spawn(int kind, engine::Vec2 at, std::initializer_list<float> data = {}) {
    Generator::Get().SpawnObj(kind, at, data);
}
void Sfx(const engine::Component& from, int n, float lo = 1.0f, float hi = 1.0f) {
    Audio::Get().PlaySFX(n, lo, hi, 0.0f, from.transform()->position().xy());
}
void Shake(float d, float m) { Cam::Get().Shake(d, m); }
engine::SpriteRenderer* Picture(engine::GameObject& parent, const char* name, const char* sprite, int order) {
    return engine::AddSpriteChild(*parent.transform(), name, sprite, order, "Effect");
}
}  // namespace

// Registers the orb globally and looks up its body and hit collider each time; the parts below are
// built only once, which TF_Body records. The hit box is optional, so later code tests COL_HitCol
// before using it.
void MechOrb::Awake() {
    RealTimeData::SCRT_MechOrb = this;
    tf = transform();
    rb = gameObject()->GetComponent<engine::Rigidbody2D>();
    if (engine::Transform* hit = tf->Find("HitBox")) COL_HitCol = hit->gameObject()->GetComponent<engine::Collider2D>();
    if (TF_Body) return;
    engine::Scene& scene = *gameObject()->scene();
    engine::GameObject* body = scene.CreateGameObject("Body", tf);
    body->transform()->SetLocalPosition({0.0f, 0.5f, 0.0f});
    TF_Body = body->transform();
    Picture(*body, "IMG_MechOrb", "mech_orb", 30);
    // The gauge armour: three plates that light up one by one.
    engine::GameObject* armour = scene.CreateGameObject("Armor", tf);
    armour->transform()->SetLocalPosition({0.0f, 0.5f, 0.0f});
    for (int i = 0; i < 3; ++i) {
        engine::SpriteRenderer* r = Picture(*armour, ("Gage" + std::to_string(i + 1)).c_str(), "mech_orb_gage", 31);
        // The three plates stand a third of a turn apart, at 90, 210 and 330 degrees, and start
        // fully transparent.
        r->transform()->SetLocalRotation(90.0f + 120.0f * static_cast<float>(i));
        r->blend = engine::BlendMode::Additive;
        r->color.a = 0.0f;
    }
    AT_MechOrbArmorControl = armour->AddComponent<engine::Animator>();
    AT_MechOrbArmorControl->SetController(FighterContent::Library().FindController("MechOrbArmorControl"));
    engine::GameObject* attack = scene.CreateGameObject("AttackCol", tf);
    attack->SetLayer(Layers::PlayerAttack);
    attack->SetTag("AttackZone");
    attack->transform()->SetLocalPosition({0.0f, 0.5f, 0.0f});
    auto* c = attack->AddComponent<engine::CircleCollider2D>();
    c->SetRadius(0.8f);
    c->SetIsTrigger(true);
    // Off until Damaged launches the orb, so an orb that only follows the player hurts nobody.
    c->SetEnabled(false);
    COL_AttackCol = c;
    SCRT_AttackInfo = attack->AddComponent<AttackInfo>();
    // Created without a parent, so the picture stays where the skill puts it while the orb moves
    // on. For the same reason it is not hidden together with the orb.
    engine::GameObject* skill = scene.CreateGameObject("Skill", nullptr);
    Picture(*skill, "IMG_Skill", "mech_orb_skill", 29);
    skill->SetActive(false);
    GO_SkillContainerList.push_back(skill);
    engine::GameObject* shadow = scene.CreateGameObject("Shadow", tf);
    auto* s = shadow->AddComponent<engine::SpriteRenderer>();
    s->sprite = engine::SpriteLibrary::Find("fig_shadow");
    s->SetSortingLayerName("Effect");
    s->sortingOrder = 1;
    s->color.a = 0.45f;
    shadow->transform()->SetLocalScale({0.35f, 0.35f, 1.0f});
    TF_Shadow = shadow->transform();
}

void MechOrb::OnDisable() {
    // The skill's picture lies in the world: it must not outlive an orb switched off mid-skill.
    for (engine::GameObject* g : GO_SkillContainerList) g->SetActive(false);
}

engine::Vec2 MechOrb::Pos() const { return tf->position().xy(); }

void MechOrb::Init(int arrayNum, float /*kind*/) {
    RealTimeData::mechOrbWorking = 0;
    // Must be set before SetBoxStats and before IE_RefreshPosition starts, since both use it to
    // reach the orb's row.
    arrayNumForAllObjectsInfo = arrayNum;
    if (COL_HitCol) COL_HitCol->gameObject()->SetName(std::to_string(arrayNum));
    defenseType = DefenseType::normal;
    mechOrbStandingPos = {-3.0f, 6.0f};
    shooting = 0;
    TF_ParentCharacter = Player::Get().transform();
    SetBoxStats();
    // Ends the loops of an earlier Init; two follow loops would pull and spin the orb twice per
    // step. Slot 0 has to stay the follow loop, because Damaged and Strike stop it by that index.
    StopCo();
    co[0] = StartCoroutine(IE_FollowingTheCharacter());
    co[1] = StartCoroutine(IE_Armor());
    co[2] = StartCoroutine(IE_DrawShadow());
    co[3] = StartCoroutine(IE_CheckBounce());
    co[4] = StartCoroutine(IE_RefreshPosition());
    // The fixed part of the attack record. Its force is left out here, because Strike fills it
    // from the flight speed.
    AttackInfo& a = *SCRT_AttackInfo;
    a.type = 0;
    a.arrayNumber = -1;
    a.kindOfWeapon = 5;
    a.power = 100;
    a.time = 1.0f;
    a.chance = 100.0f;
    a.basicHitSlowMotionTime = 0.1f;
}

// Puts the orb into the shared enemy table under its number. From then on the hp that counts is
// the one in the row: Damaged lowers that value and not the member.
void MechOrb::SetBoxStats() {
    PropHit::PutRow(arrayNumForAllObjectsInfo, gameObject()->name(), Pos(), hp, hitSize, *tf);
}

// Reaches only the loops held in co. IE_DeActive and the skill are started without a slot on
// purpose: IE_DeActive calls this itself and would otherwise stop before it had switched the orb
// off.
void MechOrb::StopCo() {
    for (engine::Coroutine& c : co) {
        StopCoroutine(c);
        c = {};
    }
}

void MechOrb::ShowMechOrbArmor(int kind) {
    // Stored before the animator test, so the charge works even without a picture for it. Changing
    // it from 3 to any other value also releases IE_Armor, which then begins the next charge.
    RealTimeData::mechOrbWorking = kind;
    if (!AT_MechOrbArmorControl) return;
    switch (kind) {
        // Kinds 0 and 4 play the same clip and differ in the last argument: 4 begins it at 0,
        // while 0 passes 1, the end of the clip.
        case 0: AT_MechOrbArmorControl->Play("MechOrbArmorControlReturnToIdle", -1, 1.0f); break;
        case 1: AT_MechOrbArmorControl->Play("MechOrbArmorControlGageOne", -1, 0.0f); break;
        case 2: AT_MechOrbArmorControl->Play("MechOrbArmorControlGageTwo", -1, 0.0f); break;
        case 3: AT_MechOrbArmorControl->Play("MechOrbArmorControlGageThree", -1, 0.0f); break;
        case 4: AT_MechOrbArmorControl->Play("MechOrbArmorControlReturnToIdle", -1, 0.0f); break;
        default: break;
    }
}

engine::Routine MechOrb::IE_FollowingTheCharacter() {
    co_await YieldInstructionCache::WaitForSeconds(0.5f);
    spin_ = 400.0f;
    followingTheCharacter = true;
    // Clears what is left of a flight, so that only the pull below moves the orb.
    if (rb) {
        rb->SetGravityScale(0.0f);
        rb->SetVelocity({});
    }
    while (true) {
        if (!Player::Alive()) {
            StartCoroutine(IE_DeActive());
            co_return;
        }
        // A fully charged orb (3) is not pulled along: it stays where it is and waits for the hit.
        if (shooting == 0 && RealTimeData::mechOrbWorking != 3 && TF_ParentCharacter) {
            const engine::Vec3 p = TF_ParentCharacter->position();
            // The orb keeps to the side given by the sign of the character's x scale, 3 units
            // away, and changes sides when the character turns.
            const float side = TF_ParentCharacter->localScale().x >= 0.0f ? 3.0f : -3.0f;
            const engine::Vec2 aim{p.x + side, p.y + mechOrbStandingPos.y};
            const engine::Vec2 at = Pos();
            // Covers a tenth of the remaining distance per fixed step: from 10 units away the gap
            // becomes 9, then 8.1. The orb slows as it nears the spot and never overshoots it.
            tf->SetPosition({at.x + (aim.x - at.x) * 0.1f, at.y + (aim.y - at.y) * 0.1f, 0.0f});
        }
        // At 400 degrees per second and a step of 0.02 seconds this turns the body by 8 degrees.
        // Only the body child turns, so the orb's colliders and shadow are not affected.
        TF_Body->SetLocalRotation(TF_Body->localRotation() + spin_ * engine::Time::fixedDeltaTime);
        co_await YieldInstructionCache::WaitForFixedUpdate;
    }
}

// One pass is one charge: stage 0 after 2 seconds, then 1, 2 and 3 a second apart, so the orb is
// ready 5 seconds after the last charge was spent. The hit collider is on only for the ready
// stage, which lasts through the flight until Strike, the skill or the removal changes
// mechOrbWorking.
engine::Routine MechOrb::IE_Armor() {
    while (Player::Alive()) {
        COL_AttackCol->SetEnabled(false);
        if (COL_HitCol) COL_HitCol->SetEnabled(false);
        co_await YieldInstructionCache::WaitForSeconds(2.0f);
        ShowMechOrbArmor(0);
        co_await YieldInstructionCache::WaitForSeconds(1.0f);
        ShowMechOrbArmor(1);
        co_await YieldInstructionCache::WaitForSeconds(1.0f);
        ShowMechOrbArmor(2);
        co_await YieldInstructionCache::WaitForSeconds(1.0f);
        ShowMechOrbArmor(3);
        if (COL_HitCol) COL_HitCol->SetEnabled(true);
        while (RealTimeData::mechOrbWorking == 3) co_await YieldInstructionCache::WaitForFixedUpdate;
    }
}

engine::Routine MechOrb::IE_RefreshPosition() {
    while (true) {
        // The row is fetched anew at each step, and a missing one is skipped, since the entry can
        // be gone while the loop still runs.
        if (Enemy* row = PropHit::Row(arrayNumForAllObjectsInfo)) {
            // Only a charged, waiting orb can be found and tapped.
            const bool waiting = RealTimeData::mechOrbWorking == 3 && shooting == 0;
            row->pos = waiting ? Pos() : engine::Vec2{kParked, kParked};
        }
        co_await YieldInstructionCache::WaitForFixedUpdate;
    }
}

engine::Routine MechOrb::IE_DrawShadow() {
    while (Player::Alive()) {
        // Placed in world space at height 0, because as a child the shadow would otherwise rise
        // with the orb.
        TF_Shadow->SetPosition({Pos().x, 0.0f, 0.0f});
        TF_Shadow->SetRotation(0.0f);
        co_await YieldInstructionCache::WaitForFixedUpdate;
    }
    TF_Shadow->SetPosition({0.0f, 9999.0f, 0.0f});
}

void MechOrb::OnTriggerEnter2D(engine::Collider2D& other) {
    engine::GameObject* from = other.gameObject();
    const std::string& tag = from->tag();
    // Outside a flight a contact is a possible hit on the orb and needs an enabled hit collider
    // and an attack record. In flight the roles change: the orb is the weapon, and touching an
    // object whose tag contains "Enemy" ends the flight.
    if (shooting != 1) {
        if (!COL_HitCol || !COL_HitCol->enabled()) return;
        AttackInfo* a = PropHit::OwnedZoneRecord(*from);
        if (!a) return;
        // An x of kAngleCode or more marks a coded angle and not a plain force, so it is handled
        // before Damaged takes its direction from the record.
        if (a->force.x >= AttackInfo::kAngleCode)
            forceAngle = ResolveAngleCodedForce(*a, other.transform()->position().xy(), Pos());
        Damaged(*a);
    } else if (tag.find("Enemy") != std::string::npos) {
        Strike();
    }
}

void MechOrb::Damaged(AttackInfo& attack) {
    Enemy* row = PropHit::Row(arrayNumForAllObjectsInfo);
    // An orb without a row, or one already at zero hp, ignores the hit, so its removal is not
    // started twice.
    if (!row || row->hp <= 0.0f) return;
    Sfx(*this, Consts::Sfx::MetalHit3, 0.9f, 1.0f);
    // From here OnTriggerEnter2D treats contacts as strikes. mechOrbWorking stays 3, which keeps
    // IE_CheckBounce active and holds back the next charge during the flight.
    shooting = 1;
    COL_AttackCol->SetEnabled(true);
    // The follow loop must stop, or it would go on turning the body during the flight; Strike
    // starts it again.
    StopCoroutine(co[0]);
    co[0] = {};
    const engine::Vec2 at = Pos();
    Spawn(Consts::Obj::ExplosionEffect3, at);
    // The defence type guards only the hp; the orb is launched either way.
    if (defenseType == DefenseType::normal) row->hp -= static_cast<float>(attack.power);
    // The force gives the direction alone, and the speed is fixed: a force of (3, 4) becomes a
    // velocity of (60, 80).
    if (rb) rb->SetVelocity(attack.force.normalized() * 100.0f);
    PropHit::Feedback(at, attack);
    if (row->hp <= 0.0f) StartCoroutine(IE_DeActive());
}

void MechOrb::Strike() {
    // Taken before the velocity is cleared below, so the record carries the direction and speed of
    // the impact.
    if (rb) SCRT_AttackInfo->force = rb->velocity();
    Spawn(Consts::Obj::ExplosionEffect4, Pos());
    Shake(0.1f, 0.6f);
    Sfx(*this, Consts::Sfx::Explosion1);
    // Plays the discharge and sets mechOrbWorking to 4; the line further down makes it 0 at once.
    // Both values differ from 3, so IE_Armor leaves its wait.
    ShowMechOrbArmor(4);
    COL_AttackCol->SetEnabled(false);
    RealTimeData::mechOrbWorking = 0;
    if (rb) rb->SetVelocity({});
    shooting = 0;
    StopCoroutine(co[0]);
    // Starts the follow loop from its beginning, so the orb rests for half a second before it is
    // drawn back to the player.
    co[0] = StartCoroutine(IE_FollowingTheCharacter());
}

void MechOrb::WallHitEffect(float shake) {
    Spawn(Consts::Obj::ExplosionEffect3, Pos());
    Sfx(*this, Consts::Sfx::MechBroken2, 0.9f, 1.0f);
    Shake(0.1f, shake);
}

// Reflects the orb at the view's edges, floor and side walls by hand, and only while it is
// charged. Slow contacts turn it without effects; above a speed of 15 they also spawn an
// explosion, a sound and a shake.
engine::Routine MechOrb::IE_CheckBounce() {
    while (true) {
        Cam& cam = Cam::Get();
        if (RealTimeData::mechOrbWorking == 3 && rb) {
            // screenSize.x counts from the camera's centre to an edge. With a camera at 5 and a
            // size of 20 the limits are 5 - 19 = -14 and 5 + 19 = 24.
            const float cx = cam.transform()->position().x, w = cam.screenSize.x - 1.0f;
            const engine::Vec2 p = Pos();
            const engine::Vec2 v = rb->velocity();
            // The orb must also be moving outward. Without that test an orb still beyond the edge
            // would be flipped back out at the next step.
            if ((p.x < cx - w && v.x < -1.0f) || (p.x > cx + w && v.x > 1.0f)) {
                rb->SetVelocity({-v.x, v.y});
                if (std::fabs(v.x) > 15.0f) WallHitEffect(0.2f);
            }
            // Read again after the side test, so a hit in a corner keeps the new x direction while
            // y is reversed.
            const engine::Vec2 u = rb->velocity();
            if (p.y > 0.95f * cam.screenSize.y && u.y > 0.0f) {
                rb->SetVelocity({u.x, -u.y});
                if (u.y > 15.0f) WallHitEffect(0.2f);
            } else if (p.y < 1.0f && u.y < -15.0f) {
                rb->SetVelocity({u.x, -u.y});
                WallHitEffect(0.4f);
            } else if (const MechSideWallController& walls = MechSideWallController::Get(); walls.isActive) {
                if (p.x < walls.leftX) {
                    // Moves the orb 0.1 inside the wall, so the next step does not count the same
                    // contact again.
                    tf->SetPosition({walls.leftX + 0.1f, p.y, 0.0f});
                    // fabs sets the direction instead of flipping it: -30 and 30 both become 30,
                    // so the orb leaves the wall whichever way it was going.
                    rb->SetVelocity({std::fabs(u.x), u.y});
                    Spawn(Consts::Obj::ExplosionEffect3, {walls.leftX, p.y});
                } else if (p.x > walls.rightX) {
                    tf->SetPosition({walls.rightX - 0.1f, p.y, 0.0f});
                    rb->SetVelocity({-std::fabs(u.x), u.y});
                    Spawn(Consts::Obj::ExplosionEffect3, {walls.rightX, p.y});
                }
            }
        }
        co_await YieldInstructionCache::WaitForFixedUpdate;
    }
}

// Needs a full charge; at any other stage the call does nothing.
void MechOrb::ShowSkill_One() {
    if (RealTimeData::mechOrbWorking == 3) StartCoroutine(IE_ShowSkill_One());
}

engine::Routine MechOrb::IE_ShowSkill_One() {
    // Any value but 0 stops the follow pull and parks the orb's row, so the orb cannot be targeted
    // during the skill.
    shooting = 3;
    if (rb) rb->SetVelocity({});
    spin_ = 0.0f;
    while (Pos().y > 1.0f) co_await YieldInstructionCache::WaitForFixedUpdate;
    engine::GameObject* skill = GO_SkillContainerList[0];
    skill->transform()->SetPosition({Pos().x, 1.0f, 0.0f});
    skill->transform()->SetRotation(0.0f);
    skill->SetActive(true);
    co_await YieldInstructionCache::WaitForFixedUpdate;
    // Kept before the upward launch, so all the effects below appear at the same spot.
    const engine::Vec2 p = Pos();
    if (rb) rb->SetVelocity({0.0f, 20.0f});
    Shake(0.1f, 0.8f);
    Spawn(Consts::Obj::ExplosionEffect2, {p.x, p.y + 1.8f});
    Sfx(*this, Consts::Sfx::Explosion1);
    Spawn(Consts::Obj::GroundCrack, {p.x, 0.0f});
    Spawn(Consts::Obj::DustEffect1, {p.x, 0.2f});
    Spawn(Consts::Obj::ExplosionParticle, {p.x, 1.0f});
    skill->SetActive(false);
    // Spends the charge. The follow pull returns after 1 second, when shooting is 0 again, while
    // the gauge needs 5 seconds to fill.
    ShowMechOrbArmor(4);
    Spawn(Consts::Obj::MechBrokenPieces, p, {0.7f});
    Spawn(Consts::Obj::ExplosionEffect4, p);
    Spawn(Consts::Obj::BrokenPieceParticle1, p);
    Sfx(*this, Consts::Sfx::MechBroken1);
    Sfx(*this, Consts::Sfx::Electricle);
    co_await YieldInstructionCache::WaitForSeconds(1.0f);
    mechOrbStandingPos = {-3.0f, 6.0f};
    if (rb) {
        rb->SetGravityScale(0.0f);
        rb->SetVelocity({});
    }
    shooting = 0;
    spin_ = 400.0f;
}

// Stops the loops first, so none of them writes to the row or the gauge while the orb is being
// removed.
engine::Routine MechOrb::IE_DeActive() {
    StopCo();
    co_await YieldInstructionCache::WaitForFixedUpdate;
    RealTimeData::mechOrbWorking = -1;
    COL_AttackCol->SetEnabled(false);
    if (Enemy* row = PropHit::Row(arrayNumForAllObjectsInfo)) {
        row->hp = 0.0f;
        auto& slot = AllObjectsInfo::SCRT_EnemyList[static_cast<size_t>(arrayNumForAllObjectsInfo)];
        // The slot is emptied only if it still holds this orb; another object that has taken the
        // number since keeps its entry.
        if (slot && slot->gameObject() == gameObject()) slot = nullptr;
    }
    // Comes last, because switching the object off also triggers OnDisable, which hides the
    // skill's picture.
    gameObject()->SetActive(false);
}
