#include <array>
#include <type_traits>

#include "bosses/BlastTrap.hpp"
#include "bosses/CustomAttackZone.hpp"
#include "bosses/ElectricPet.hpp"
#include "bosses/ElectricShockBall1.hpp"
#include "bosses/ElectricShockCircleBullet.hpp"
#include "bosses/Enemy100.hpp"
#include "bosses/Enemy101.hpp"
#include "bosses/Enemy102.hpp"
#include "bosses/Enemy103.hpp"
#include "bosses/Enemy104.hpp"
#include "bosses/Enemy105.hpp"
#include "bosses/Enemy106.hpp"
#include "bosses/Enemy107.hpp"
#include "bosses/Enemy108.hpp"
#include "bosses/Enemy109.hpp"
#include "bosses/Enemy110.hpp"
#include "bosses/FadingPuff.hpp"
#include "bosses/FlyingLightningBallRobot.hpp"
#include "bosses/LightningChainMechSticker.hpp"
#include "bosses/LightningLineMovingMech.hpp"
#include "bosses/MechBomb.hpp"
#include "bosses/MechFootBall.hpp"
#include "bosses/MechHealGenerator.hpp"
#include "bosses/MechSawTooth.hpp"
#include "bosses/MechShield.hpp"
#include "bosses/MechShieldPiece.hpp"
#include "bosses/PlasmaPulse.hpp"
#include "characters/EnemySelecter.hpp"
#include "characters/FighterRig.hpp"
#include "core/AllObjectsInfo.hpp"
#include "core/EffectBurst.hpp"
#include "core/Layers.hpp"
#include "core/PoolKind.hpp"
#include "core/PoolStandIn.hpp"
#include "enemies/Armor1.hpp"
#include "enemies/BossTemplates.hpp"
#include "enemies/Enemy0.hpp"
#include "enemies/Enemy1.hpp"
#include "enemies/Enemy2.hpp"
#include "enemies/Enemy20.hpp"
#include "enemies/Enemy21.hpp"
#include "enemies/Enemy22.hpp"
#include "enemies/Enemy5.hpp"
#include "enemies/Enemy50.hpp"
#include "enemies/Enemy500.hpp"
#include "enemies/Enemy51.hpp"
#include "enemies/Enemy54.hpp"
#include "enemies/Enemy55.hpp"
#include "enemies/Enemy56.hpp"
#include "enemies/Enemy57.hpp"
#include "enemies/Enemy58.hpp"
#include "enemies/Enemy59.hpp"
#include "enemies/Enemy60.hpp"
#include "enemies/Enemy61.hpp"
#include "enemies/Enemy62.hpp"
#include "enemies/Enemy63.hpp"
#include "enemies/Enemy64.hpp"
#include "enemies/Enemy65.hpp"
#include "enemies/Enemy66.hpp"
#include "enemies/Enemy9.hpp"
#include "enemies/JustShowTheAttackZone.hpp"
#include "enemies/StandInEnemy.hpp"
#include "enemies/WeaponDropingMagicCircle.hpp"
#include "engine/render/SpriteRenderer.hpp"
#include "engine/scene/GameObject.hpp"
#include "engine/scene/Scene.hpp"
#include "frontend/DamageText.hpp"
#include "frontend/FlyingItemImageForUI.hpp"
#include "frontend/HUD_OutOfScreenTheTarget.hpp"
#include "frontend/HUD_TargetingCircle.hpp"
#include "frontend/OnlyColliderTouched.hpp"
#include "frontend/SmokeEffectForAdding.hpp"
#include "modes/BackgroundStone.hpp"
#include "modes/EnergyBlast1.hpp"
#include "modes/EnergyBlastGenerator.hpp"
#include "modes/ExplosionIceParticle.hpp"
#include "modes/ExplosionParticle.hpp"
#include "modes/GeneralShootingMachine.hpp"
#include "modes/GrenadeMachine.hpp"
#include "modes/UnknownBox.hpp"
#include "weapons/AdvBeadItem.hpp"
#include "weapons/Arrow1.hpp"
#include "weapons/Arrow2.hpp"
#include "weapons/BeadItem.hpp"
#include "weapons/BrokenEquip.hpp"
#include "weapons/BrokenObjectsContainer.hpp"
#include "weapons/ChainLightningGenerator.hpp"
#include "weapons/ElectricCircle.hpp"
#include "weapons/EnergeBall.hpp"
#include "weapons/ExplosionEffect2.hpp"
#include "weapons/Gem.hpp"
#include "weapons/Grenade.hpp"
#include "weapons/Grenade_ElectricShock.hpp"
#include "weapons/GroundCrack.hpp"
#include "weapons/HommingMagic1.hpp"
#include "weapons/HommingMagic2.hpp"
#include "weapons/HommingMagic3.hpp"
#include "weapons/HommingMagic3Shooter.hpp"
#include "weapons/HommingMagic4.hpp"
#include "weapons/HommingMagic5.hpp"
#include "weapons/HommingMissle1.hpp"
#include "weapons/Lightning1.hpp"
#include "weapons/Lightning2.hpp"
#include "weapons/LightningBall.hpp"
#include "weapons/LightningShield.hpp"
#include "weapons/LightningStunEffect.hpp"
#include "weapons/MechBrokenPieces.hpp"
#include "weapons/MechOrb.hpp"
#include "weapons/MechScythe.hpp"
#include "weapons/MechStunBall_HitGround.hpp"
#include "weapons/Missile1.hpp"
#include "weapons/ShockStunRing.hpp"
#include "weapons/ShockStunTrap.hpp"
#include "weapons/SmallLightningBall.hpp"
#include "weapons/ThrowingBladeForEnemies.hpp"
#include "weapons/ThrowingSidearmBlade.hpp"
#include "weapons/ThrowingWeapon.hpp"
#include "weapons/ThrowingWeapon2.hpp"
#include "weapons/ThrowingWeapon3.hpp"
#include "weapons/ThrowingWeapon4.hpp"
#include "weapons/WeaponAbility.hpp"
#include "weapons/WeaponTouchCol.hpp"

namespace {

using engine::GameObject;
using Body = TemplateSpec::Body;
using Kind = ShapeSpec::Kind;

enum class Where { OnCopy, OnChild };

// ---- template make-ups ----

ShapeSpec Circle(float radius, bool trigger = true) {
    ShapeSpec s;
    s.kind = Kind::Circle;
    s.radius = radius;
    s.isTrigger = trigger;
    return s;
}
ShapeSpec Box(engine::Vec2 size, engine::Vec2 offset = {}, bool trigger = true) {
    ShapeSpec s;
    s.size = size;
    s.offset = offset;
    s.isTrigger = trigger;
    return s;
}
TemplateSpec Spec(int layer, const char* tag, Body body = Body::None, float gravity = 1.0f,
                  std::vector<ShapeSpec> colliders = {}) {
    TemplateSpec s;
    s.layer = layer;
    s.tag = tag;
    s.body = body;
    s.gravityScale = gravity;
    s.colliders = std::move(colliders);
    return s;
}

// A flying attack: a moving trigger needs a dynamic body for its contacts.
TemplateSpec Shot(int layer, ShapeSpec shape, float gravity = 0.0f) {
    return Spec(layer, "AttackZone", Body::Dynamic, gravity, {shape});
}
// A flying attack whose behaviour sits on the child that carries its trigger, so that it hears
// the trigger's contacts.
TemplateSpec ChildShot(int layer, ShapeSpec shape) {
    shape.child = "Body";
    return Shot(layer, shape);
}
// A standing attack area (traps, zones, beams).
TemplateSpec Zone(int layer, ShapeSpec shape) { return Shot(layer, shape); }
// Something that falls and can be picked up or looked at.
TemplateSpec Loose(int layer, const char* tag, ShapeSpec shape, float gravity) {
    return Spec(layer, tag, Body::Dynamic, gravity, {shape});
}
TemplateSpec Loose(int layer, const char* tag, std::vector<ShapeSpec> shapes, float gravity) {
    return Spec(layer, tag, Body::Dynamic, gravity, std::move(shapes));
}
// A pickup: its trigger on the copy, and a solid shape on a child that lands on the floor only.
TemplateSpec Landing(int layer, const char* tag, ShapeSpec trigger, ShapeSpec solid, float gravity) {
    solid.child = "Body";
    solid.childLayer = Layers::FloorOnly;
    return Spec(layer, tag, Body::Dynamic, gravity, {trigger, solid});
}
// The stun ball: its stun trigger on the child that carries its class, and a solid circle that
// lands it on the floor only.
TemplateSpec StunBall() {
    ShapeSpec stun = Circle(0.6f);
    stun.child = "Body";
    ShapeSpec wall = Circle(0.4f, false);
    wall.child = "Wall";
    wall.childLayer = Layers::FloorOnly;
    return Spec(Layers::PlayerAttack, "ShockStunZone", Body::Dynamic, 1.5f, {stun, wall});
}
// The shield-giving and healing balls: untagged on a layer that meets no hurt box, since they
// help by distance.
TemplateSpec HelpingBall() { return Spec(Layers::FloorOnly, "Untagged", Body::Dynamic, 0.0f, {Circle(0.4f)}); }
TemplateSpec Visual(int layer = Layers::Default) { return Spec(layer, "Untagged"); }
TemplateSpec Marker() { return Visual(Layers::UI); }
// A fighter: a solid body box and a trigger hurt box on a child.
TemplateSpec Fighter(engine::Vec2 size = {1.2f, 3.5f}) {
    ShapeSpec hurt = Box(size, {0.0f, size.y * 0.5f});
    hurt.child = "HitBox";
    hurt.childLayer = Layers::EnemyHitBox;
    hurt.contactOrder = 1;
    TemplateSpec s = Spec(Layers::Enemy, "Enemy", Body::Dynamic, 1.0f,
                          {Box({size.x * 0.6f, size.y}, {0.0f, size.y * 0.5f}, false), hurt});
    s.freezeRotation = true;
    return s;
}
TemplateSpec Machine(engine::Vec2 size) {
    TemplateSpec s = Fighter(size);
    s.gravityScale = 0.0f;
    return s;
}

// A flying machine that hurts by what it fires: a solid body that meets only the floor.
TemplateSpec Drone() {
    TemplateSpec s = Spec(Layers::FloorOnly, "Untagged", Body::Dynamic, 0.0f, {Circle(0.7f, false)});
    s.freezeRotation = true;
    return s;
}

// A shield: a solid box that lands on the floor once dropped, and the electric circle some
// shields burst into.
TemplateSpec Shield() {
    ShapeSpec circle = Circle(4.0f);
    circle.child = "ElectricCircle";
    circle.childLayer = Layers::HostileAttack;
    return Spec(Layers::Default, "Untagged", Body::Dynamic, 1.0f, {Box({1.0f, 1.6f}, {}, false), circle});
}

// A turret body that only meets the floor, and its beam: a long trigger along the barrel.
TemplateSpec BeamTurret() {
    ShapeSpec body = Circle(0.7f, false);
    body.child = "Body";
    body.childLayer = Layers::FloorOnly;
    ShapeSpec beam = Box({40.0f, 0.6f}, {21.1f, 0.0f});
    beam.child = "Beam";
    return Spec(Layers::HostileAttack, "AttackZone", Body::Dynamic, 0.0f, {beam, body});
}

// Enemies are dark slate against the near-white player, with the rig's red cape as accent.
constexpr engine::Color kEnemyColor{0.36f, 0.34f, 0.44f, 1.0f};
constexpr engine::Color kBossColor{0.22f, 0.2f, 0.28f, 1.0f};

// ---- rows ----

PoolKind Row(int kind, std::string name, int amount, TemplateSpec look) {
    PoolKind k;
    k.kind = kind;
    k.name = std::move(name);
    k.amount = amount;
    k.look = std::move(look);
    return k;
}

template <typename T>
void AddAt(GameObject& root, Where where) {
    if (where == Where::OnChild) {
        engine::Transform* body = root.transform()->Find("Body");
        (body ? body->gameObject() : root.scene()->CreateGameObject("Body", root.transform()))->AddComponent<T>();
    } else {
        root.AddComponent<T>();
    }
}

template <typename T>
T* FindOn(GameObject& copy, Where where) {
    if (T* t = copy.GetComponent<T>()) return t;
    if (where == Where::OnChild) {
        for (engine::Transform* c : copy.transform()->children()) {
            if (T* t = c->gameObject()->GetComponent<T>()) return t;
        }
    }
    return nullptr;
}

template <typename T>
using Entry = std::type_identity_t<void (*)(T&, const SpawnCall&)>;

template <typename T>
PoolKind Bound(int kind, const char* name, int amount, int dataLength, AllObjectsInfo::List<T>* list, Where where,
               TemplateSpec look, Entry<T> entry, float life = 3.0f) {
    PoolKind k = Row(kind, name, amount, std::move(look));
    k.dataLength = dataLength;
    k.addBehaviour = [where, life](GameObject& root) {
        AddAt<T>(root, where);
        if constexpr (std::is_base_of_v<PoolStandIn, T>)
            FindOn<T>(root, where)->lifeSeconds = life;
        else
            (void)life;
    };
    k.bind = [list, where](GameObject& copy, int c) { (*list)[static_cast<size_t>(c)] = FindOn<T>(copy, where); };
    k.start = [list, entry](const SpawnCall& call) {
        T* s = (*list)[static_cast<size_t>(call.copyIndex)];
        if (!s) throw std::runtime_error("no behaviour bound to the copy");
        entry(*s, call);
    };
    return k;
}

// A copy dressed by its own class; started through entry when given, else by its activation.
template <typename T>
PoolKind Dressed(int kind, const char* name, int amount, TemplateSpec look, AllObjectsInfo::List<T>* list = nullptr,
                 int dataLength = 0, Entry<T> entry = nullptr) {
    PoolKind k = Row(kind, name, amount, std::move(look));
    k.dataLength = dataLength;
    k.addBehaviour = [](GameObject& root) { T::Dress(root); };
    if (list) {
        k.bind = [list](GameObject& copy, int c) { (*list)[static_cast<size_t>(c)] = copy.GetComponent<T>(); };
        k.start = [list, entry](const SpawnCall& call) {
            T* s = (*list)[static_cast<size_t>(call.copyIndex)];
            if (!s) throw std::runtime_error("no behaviour bound to the copy");
            entry(*s, call);
        };
    }
    return k;
}

// An effect that only draws: its bursts play each time the copy comes into play.
PoolKind Effect(int kind, const char* name, int amount) {
    PoolKind k = Row(kind, name, amount, Visual());
    k.addBehaviour = [kind](GameObject& root) { EffectBurst::Dress(root, kind); };
    return k;
}

// The class of the copy by its class number; the classes not built yet use the stand-in.
void BuildEnemyClass(GameObject& root, const FighterRig::Options& o, int classNumber) {
    switch (classNumber) {
        case 0: FighterRig::BuildOnto<Enemy0>(root, o); break;
        case 1: FighterRig::BuildOnto<Enemy1>(root, o); break;
        case 2: FighterRig::BuildOnto<Enemy2>(root, o); break;
        case 5: FighterRig::BuildOnto<Enemy5>(root, o); break;
        case 20: FighterRig::BuildOnto<Enemy20>(root, o); break;
        case 21: FighterRig::BuildOnto<Enemy21>(root, o); break;
        case 22: FighterRig::BuildOnto<Enemy22>(root, o); break;
        case 9: FighterRig::BuildOnto<Enemy9>(root, o); break;
        case 50: FighterRig::BuildOnto<Enemy50>(root, o); break;
        case 51: FighterRig::BuildOnto<Enemy51>(root, o); break;
        case 54: FighterRig::BuildOnto<Enemy54>(root, o); break;
        case 55: FighterRig::BuildOnto<Enemy55>(root, o); break;
        case 56: FighterRig::BuildOnto<Enemy56>(root, o); break;
        case 57: FighterRig::BuildOnto<Enemy57>(root, o); break;
        case 58: FighterRig::BuildOnto<Enemy58>(root, o); break;
        case 59: FighterRig::BuildOnto<Enemy59>(root, o); break;
        case 60: FighterRig::BuildOnto<Enemy60>(root, o); break;
        case 61: FighterRig::BuildOnto<Enemy61>(root, o); break;
        case 62: FighterRig::BuildOnto<Enemy62>(root, o); break;
        case 63: FighterRig::BuildOnto<Enemy63>(root, o); break;
        case 64: FighterRig::BuildOnto<Enemy64>(root, o); break;
        case 65: FighterRig::BuildOnto<Enemy65>(root, o); break;
        case 66: FighterRig::BuildOnto<Enemy66>(root, o); break;
        case 100: FighterRig::BuildOnto<Enemy100>(root, o); break;
        case 101: FighterRig::BuildOnto<Enemy101>(root, o); break;
        case 102: FighterRig::BuildOnto<Enemy102>(root, o); break;
        case 103: FighterRig::BuildOnto<Enemy103>(root, o); break;
        case 104: FighterRig::BuildOnto<Enemy104>(root, o); break;
        case 105: FighterRig::BuildOnto<Enemy105>(root, o); break;
        case 106: FighterRig::BuildOnto<Enemy106>(root, o); break;
        case 107: FighterRig::BuildOnto<Enemy107>(root, o); break;
        case 108: FighterRig::BuildOnto<Enemy108>(root, o); break;
        case 109: FighterRig::BuildOnto<Enemy109>(root, o); break;
        case 110: FighterRig::BuildOnto<Enemy110>(root, o); break;
        case 500: FighterRig::BuildOnto<Enemy500>(root, o); break;
        default: FighterRig::BuildOnto<StandInEnemy>(root, o); break;
    }
}

// The sound (and dust) of a solid body landing at a speed worth hearing.
void TouchDown(GameObject& root, const char* kind) {
    auto* t = root.AddComponent<OnlyColliderTouched>();
    t->kind = kind;
    t->relativeVelocity = 3.0f;
}

PoolKind Character(int kind, int classNumber, int amount, TemplateSpec look = Fighter(), const char* name = nullptr) {
    if (classNumber >= 1000) {
        PoolKind k = Row(kind, name, amount, std::move(look));
        k.classNumber = classNumber;
        k.addBehaviour = [classNumber](GameObject& root) {
            if (classNumber == 1000) root.AddComponent<UnknownBox>();
            if (classNumber == 1010) root.AddComponent<MechHealGenerator>();
            if (classNumber == 1000) TouchDown(root, "playSfx_UnknownBox");
            if (classNumber == 1010) TouchDown(root, "playSfx_MechHealGenerator");
            if (classNumber == 1020) root.AddComponent<MechOrb>();
            root.AddComponent<EnemySelecter>();
        };
        return k;
    }
    // Enemies are fighters on the rig, which brings its own body and hurt box; the look only
    // sizes them (a standing height of 3.5 is scale 1).
    float height = look.colliders.empty() ? 3.5f : look.colliders.front().size.y;
    PoolKind k = Row(kind, "Enemy" + std::to_string(classNumber), amount, Spec(Layers::Enemy, "Enemy"));
    k.classNumber = classNumber;
    k.addBehaviour = [height, classNumber](GameObject& root) {
        FighterRig::Options o;
        o.name = root.name();
        o.playerSide = false;
        o.characterScale = height / 3.5f;
        o.color = kEnemyColor;
        const bool boss = (classNumber >= 50 && classNumber <= 66) || (classNumber >= 100 && classNumber <= 110);
        if (boss || classNumber == 21) {
            // Area bosses and the hidden-stage bosses: a long fight, a quicker step and a longer reach
            // than the grunts, and a darker body that sets off their helm and cape. The big spider
            // that carries the last gem boss takes its values from the same table.
            if (boss) o.color = kBossColor;
            const BossTemplate t = BossTemplate::Of(classNumber);
            o.maxHP = t.maxHP;
            o.runningSpeed = t.runningSpeed;
            o.basicAtkPower = t.basicAtkPower;
            o.heldWeaponPowerFactor = t.heldWeaponPowerFactor;
            o.basicAttackRangeWidth = t.basicAttackRangeWidth;
            o.basicAttackRangeHeight = t.basicAttackRangeHeight;
        }
        BuildEnemyClass(root, o, classNumber);
    };
    return k;
}

PoolKind Unused(int kind) { return Row(kind, "", 0, Visual()); }

constexpr Where kCopy = Where::OnCopy;
constexpr Where kChild = Where::OnChild;
using L = Layers;
using AOI = AllObjectsInfo;

std::vector<PoolKind> BuildKinds() {
    std::vector<PoolKind> k;
    k.reserve(123);
    k.push_back(Character(0, 0, 20));
    k.push_back(Unused(1));
    k.push_back(Effect(2, "DustEffect1", 60));
    // A blast is measured, not touched: the body only bounces on the floor.
    k.push_back(Bound<Grenade>(3, "Grenade", 20, 5, &AOI::SCRT_GrenadeList, kCopy,
                               Loose(L::FloorOnly, "Untagged", Circle(0.35f, false), 1.0f),
                               [](Grenade& s, const SpawnCall& a) { s.Init(a.f(0), a.v(1), a.f(3), a.f(4)); }));
    k.push_back(Dressed<ExplosionEffect2>(4, "ExplosionEffect2", 20, Visual()));
    k.push_back(Dressed<GroundCrack>(5, "GroundCrack", 80, Visual()));
    k.push_back(Dressed<ExplosionParticle>(6, "ExplosionParticle", 100, Visual()));
    k.push_back(Dressed<DamageText>(7, "DamageText", 50, Visual(), &AOI::SCRT_DamageTextList, 3,
                                    [](DamageText& s, const SpawnCall& a) { s.Show(a.pos, a.i(0), a.i(1), a.i(2)); }));
    k.push_back(Bound<EnergeBall>(8, "EnergyBall", 20, 5, &AOI::SCRT_EnergeBallList, kCopy,
                                  Shot(L::PlayerAttack, Circle(1.5f)),
                                  [](EnergeBall& s, const SpawnCall& a) { s.Init(a.f(0), a.v(1), a.f(3), a.f(4)); }));
    k.push_back(Effect(9, "ExplosionEffect3", 40));
    k.push_back(Character(10, 9, 10));
    k.push_back(Character(11, 5, 10));
    k.push_back(Bound<Arrow1>(
        12, "Arrow1", 40, 8, &AOI::SCRT_Arrow1List, kCopy, Shot(L::HostileAttack, Box({1.2f, 0.2f}), 1.0f),
        [](Arrow1& s, const SpawnCall& a) { s.Init(a.f(0), a.f(1), a.f(2), a.v(3), a.f(5), a.f(6), a.f(7)); }));
    k.push_back(Unused(13));
    k.push_back(Unused(14));
    k.push_back(Effect(15, "SparkEffect2", 20));
    k.push_back(Effect(16, "SparkEffect3", 20));
    k.push_back(Character(17, 1, 20));
    k.push_back(Character(18, 50, 3, Fighter({1.4f, 4.0f})));
    k.push_back(Bound<Gem>(
        19, "Gem", 50, 4, &AOI::SCRT_GemList, kCopy,
        Landing(L::Item, "Item", Circle(0.35f), Circle(0.25f, false), 3.0f),
        [](Gem& s, const SpawnCall& a) { s.Init(a.f(0), a.f(1), a.f(2), a.f(3)); }, 10.0f));
    k.push_back(Bound<Lightning1>(
        20, "Lightning1", 10, 7, &AOI::SCRT_Lightning1List, kCopy,
        Spec(L::HostileAttack, "AttackZone", Body::Dynamic, 0.0f),
        [](Lightning1& s, const SpawnCall& a) { s.Init(a.f(0), a.f(1), a.f(2), a.f(3), a.f(4), a.f(5), a.f(6)); }));
    k.push_back(Character(21, 54, 3, Fighter({1.4f, 4.0f})));
    k.push_back(Character(22, 55, 3, Fighter({1.4f, 4.0f})));
    // Two copies: the shared trap record has two slots.
    k.push_back(Bound<ShockStunTrap>(
        23, "ShockStunTrap", 2, 5, &AOI::SCRT_ShockStunTrapList, kChild, StunBall(),
        [](ShockStunTrap& s, const SpawnCall& a) {
            std::vector<float> d = a.Data(5);
            d.push_back(static_cast<float>(a.copyIndex));
            s.Init(std::move(d));
        },
        30.0f));
    k.back().addBehaviour = [add = k.back().addBehaviour](GameObject& root) {
        add(root);
        TouchDown(root, "playSfx_ShockStunTrap");
    };
    k.push_back(
        Dressed<HUD_TargetingCircle>(24, "HUDtargetCircle", 20, Marker(), &AOI::SCRT_HUDtargetingCircleList, 1,
                                     [](HUD_TargetingCircle& s, const SpawnCall& a) { s.Init(a.target, a.i(0)); }));
    k.push_back(Bound<ShockStunRing>(25, "ShockStunRing", 20, 1, &AOI::SCRT_ShockStunRing, kCopy, Visual(),
                                     [](ShockStunRing& s, const SpawnCall& a) { s.Init(a.target, a.f(0)); }));
    k.push_back(Dressed<HUD_OutOfScreenTheTarget>(
        26, "HUDOutOfScreenTheTarget", 20, Marker(), &AOI::SCRT_HUDOutOfScreenTheTarget, 4,
        [](HUD_OutOfScreenTheTarget& s, const SpawnCall& a) { s.Init(a.f(0), a.i(1), a.f(2), a.i(3)); }));
    k.push_back(Character(27, 100, 2, Fighter({1.4f, 4.2f})));
    k.push_back(Bound<HommingMagic1>(28, "HommingMagic1", 30, 5, &AOI::SCRT_HommingMagic1, kChild,
                                     ChildShot(L::HostileAttack, Circle(0.5f)),
                                     [](HommingMagic1& s, const SpawnCall& a) { s.Init(a.target, a.Data(5)); }));
    k.push_back(Effect(29, "ExplosionEffect4", 30));
    k.push_back(Dressed<Energy1>(30, "Energy1", 10, Visual()));
    k.push_back(Character(31, 101, 2, Fighter({2.0f, 4.5f})));
    // A column standing on its base; its burst clip switches the zone.
    k.push_back(Bound<EnergyBlast1>(32, "EnergyBlast1", 10, 4, &AOI::SCRT_EnergyBlast1, kCopy,
                                    Zone(L::HostileAttack, Box({2.0f, 30.0f}, {0.0f, 15.0f})),
                                    [](EnergyBlast1& s, const SpawnCall& a) { s.Init(a.Data(4)); }));
    k.push_back(Bound<EnergyBlastGenerator>(33, "EnergyBlastGenerator", 5, 6, &AOI::SCRT_EnergyBlastGenerator, kCopy,
                                            Visual(),
                                            [](EnergyBlastGenerator& s, const SpawnCall& a) { s.Init(a.Data(6)); }));
    k.push_back(Character(34, 102, 2, Fighter({1.4f, 4.2f})));
    k.push_back(Unused(35));
    k.push_back(Dressed<DustEffect3>(36, "DustEffect3", 20, Visual()));
    k.push_back(
        Bound<ThrowingWeapon>(37, "ThrowingWeapon", 10, 6, &AOI::SCRT_ThrowingWeapon, kCopy,
                              // Untagged: the spear hits the player itself, so no hurt box may take its hit too.
                              Spec(L::HostileAttack, "Untagged", Body::Dynamic, 2.0f, {Circle(0.9f)}),
                              [](ThrowingWeapon& s, const SpawnCall& a) { s.Init(a.target, a.Data(6)); }));
    k.push_back(Character(38, 103, 2, Fighter({1.4f, 4.2f})));
    k.push_back(Bound<BlastTrap>(39, "BlastTrap", 10, 5, &AOI::SCRT_BlastTrap, kCopy, BeamTurret(),
                                 [](BlastTrap& s, const SpawnCall& a) { s.Init(a.target, a.Data(5)); }));
    k.push_back(Character(40, 104, 2, Fighter({1.4f, 4.2f})));
    k.push_back(Dressed<BackgroundStone>(
        41, "BackgroundStone", 20, Visual(), &AOI::SCRT_BackgroundStone, 1,
        [](BackgroundStone& s, const SpawnCall& a) { s.Init(a.f(0), static_cast<float>(a.copyIndex)); }));
    k.push_back(Dressed<ExplosionIceParticle>(42, "ExplosionIceParticle", 10, Visual()));
    k.push_back(Character(43, 105, 2, Fighter({1.4f, 4.2f})));
    // No trigger: a pet harms only through its discharge, and the body only spins it.
    k.push_back(Bound<ElectricPet>(44, "ElectricPet", 8, 6, &AOI::SCRT_ElectricPet, kCopy,
                                   Spec(L::Default, "Untagged", Body::Dynamic, 0.0f),
                                   [](ElectricPet& s, const SpawnCall& a) { s.Init(a.target, a.Data(6)); }));
    k.push_back(
        Bound<LightningStunEffect>(45, "LightningStunEffect", 20, 1, &AOI::SCRT_LightningStunEffect, kCopy, Visual(),
                                   [](LightningStunEffect& s, const SpawnCall& a) { s.Init(a.target, a.f(0)); }));
    k.push_back(Character(46, 106, 2, Fighter({1.4f, 4.2f})));
    k.push_back(Bound<FlyingLightningBallRobot>(
        47, "FlyingLightningBallRobot", 6, 5, &AOI::SCRT_FlyingLightningBallRobot, kCopy, Drone(),
        [](FlyingLightningBallRobot& s, const SpawnCall& a) { s.Init(a.target, a.Data(5)); }, 10.0f));
    k.push_back(Bound<LightningBall>(
        48, "LightningBall", 30, 11, &AOI::SCRT_LightningBall, kCopy, Shot(L::HostileAttack, Circle(0.6f)),
        [](LightningBall& s, const SpawnCall& a) { s.Init(a.Data(11)); }, 10.0f));
    k.push_back(Character(49, 107, 2, Fighter({1.4f, 4.2f})));
    k.push_back(Bound<PlasmaPulse>(50, "PlasmaPulse", 20, 7, &AOI::SCRT_PlasmaPulse, kCopy,
                                   Shot(L::HostileAttack, Circle(0.9f)),
                                   [](PlasmaPulse& s, const SpawnCall& a) { s.Init(a.Data(7)); }));
    k.push_back(Bound<LightningShield>(
        51, "LightningShield", 20, 2, &AOI::SCRT_LightningShield, kCopy, Visual(),
        [](LightningShield& s, const SpawnCall& a) { s.Init(a.target, a.Data(2)); }, 10.0f));
    k.push_back(Bound<HommingMagic2>(
        52, "HommingMagic2", 30, 4, &AOI::SCRT_HommingMagic2, kChild, ChildShot(L::PlayerAttack, Circle(0.5f)),
        [](HommingMagic2& s, const SpawnCall& a) { s.Init(a.f(0), a.f(1), a.f(2), a.f(3)); }));
    k.push_back(Bound<BeadItem>(
        53, "BeadItem", 30, 3, &AOI::SCRT_BeadItem, kCopy, Loose(L::Item, "Item", Circle(0.4f), 2.0f),
        [](BeadItem& s, const SpawnCall& a) { s.Init(a.f(0), a.f(1), a.f(2)); }, 120.0f));
    k.push_back(Bound<SmallLightningBall>(
        54, "SmallLightningBall", 40, 8, &AOI::SCRT_SmallLightningBall, kCopy, Shot(L::HostileAttack, Circle(0.4f)),
        [](SmallLightningBall& s, const SpawnCall& a) { s.Init(a.Data(8)); }, 10.0f));
    k.push_back(Bound<GeneralShootingMachine>(
        55, "GeneralShootingMachine", 10, 5, &AOI::SCRT_GeneralShootingMachine, kCopy, Visual(),
        [](GeneralShootingMachine& s, const SpawnCall& a) { s.Init(a.f(0), a.f(1), a.f(2), a.f(3), a.f(4)); }, 30.0f));
    k.push_back(
        Bound<BrokenEquip>(56, "BrokenEquip", 20, 5, &AOI::SCRT_BrokenEquip, kCopy,
                           Loose(L::FloorOnly, "Untagged", Box({0.5f, 1.0f}, {}, false), 2.0f),
                           [](BrokenEquip& s, const SpawnCall& a) { s.Init(a.f(0), a.f(1), a.f(2), a.f(3), a.f(4)); }));
    k.push_back(Bound<Arrow2>(57, "Arrow2", 30, 1, &AOI::SCRT_Arrow2List, kCopy, Visual(),
                              [](Arrow2& s, const SpawnCall& a) { s.Init(a.f(0)); }));
    k.push_back(Character(58, 56, 3, Fighter({1.4f, 4.0f})));
    k.push_back(Bound<Lightning2>(59, "Lightning2", 10, 7, &AOI::SCRT_Lightning2List, kCopy,
                                  Zone(L::HostileAttack, Box({30.0f, 1.5f}, {15.0f, 0.0f})),
                                  [](Lightning2& s, const SpawnCall& a) { s.Init(a.Data(7)); }));
    k.push_back(Unused(60));
    k.push_back(Character(61, 57, 3, Fighter({1.4f, 4.0f})));
    k.push_back(Bound<HommingMagic3>(62, "HommingMagic3", 30, 7, &AOI::SCRT_HommingMagic3, kChild,
                                     ChildShot(L::HostileAttack, Circle(0.5f)),
                                     [](HommingMagic3& s, const SpawnCall& a) { s.Init(a.target, a.Data(7)); }));
    k.push_back(Character(63, 58, 3, Fighter({1.4f, 4.0f})));
    k.push_back(Character(64, 59, 3, Fighter({1.4f, 4.0f})));
    k.push_back(Bound<FlyingItemImageForUI>(
        65, "FlyingItemImageForUI", 50, 7, &AOI::SCRT_FlyingItemImageForUI, kCopy, Marker(),
        [](FlyingItemImageForUI& s, const SpawnCall& a) { s.Init(a.pos.x, a.pos.y, a.Data(7)); }));
    k.push_back(Character(66, 60, 3, Fighter({1.4f, 4.0f})));
    k.push_back(Character(67, 61, 3, Fighter({1.4f, 4.0f})));
    k.push_back(Effect(68, "MetalFragmentParticle", 20));
    k.push_back(Bound<HommingMagic3Shooter>(69, "HommingMagic3Shooter", 5, 6, &AOI::SCRT_HommingMagic3Shooter, kChild,
                                            Spec(L::Default, "Untagged", Body::Dynamic, 2.0f),
                                            [](HommingMagic3Shooter& s, const SpawnCall& a) { s.Init(a.Data(6)); }));
    k.push_back(Character(70, 62, 3, Fighter({1.4f, 4.0f})));
    k.push_back(Effect(71, "ChargingEffect1", 20));
    // Thrown weapons fly ballistic; their Init sets the side and the layer.
    k.push_back(Bound<ThrowingWeapon2>(72, "ThrowingWeapon2", 10, 10, &AOI::SCRT_ThrowingWeapon2, kCopy,
                                       Shot(L::AnyAttack, Circle(0.9f), 3.0f),
                                       [](ThrowingWeapon2& s, const SpawnCall& a) { s.Init(a.target, a.Data(10)); }));
    k.push_back(Bound<ThrowingWeapon3>(73, "ThrowingWeapon3", 10, 10, &AOI::SCRT_ThrowingWeapon3, kCopy,
                                       Shot(L::AnyAttack, Circle(0.9f), 3.0f),
                                       [](ThrowingWeapon3& s, const SpawnCall& a) { s.Init(a.target, a.Data(10)); }));
    k.push_back(Character(74, 108, 2, Fighter({1.6f, 4.4f})));
    // The blast is measured, not touched: the body only lands on the floor.
    k.push_back(Bound<MechBomb>(75, "MechBomb", 20, 4, &AOI::SCRT_MechBomb, kCopy,
                                Loose(L::FloorOnly, "Untagged", Circle(0.4f, false), 1.0f),
                                [](MechBomb& s, const SpawnCall& a) { s.Init(a.v(0), a.f(2), a.f(3)); }));
    k.push_back(Bound<MechShieldPiece>(76, "MechShieldPiece", 20, 4, &AOI::SCRT_MechShieldPiece, kCopy,
                                       Shot(L::HostileAttack, Circle(0.45f)),
                                       [](MechShieldPiece& s, const SpawnCall& a) { s.Init(a.Data(4)); }));
    k.push_back(Character(77, 109, 2, Fighter({1.6f, 4.4f})));
    k.push_back(Character(78, 63, 3, Fighter({1.4f, 4.0f})));
    k.push_back(Bound<ElectricCircle>(79, "ElectricCircle", 5, 2, &AOI::SCRT_ElectricCircle, kCopy,
                                      Zone(L::AnyAttack, Circle(3.0f)),
                                      [](ElectricCircle& s, const SpawnCall& a) { s.Init(a.f(0), a.f(1)); }));
    k.push_back(Character(80, 1000, 10, Machine({1.5f, 1.5f}), "UnKnownBox_Enemy_Obj"));
    k.push_back(Character(81, 500, 20));
    k.push_back(Bound<GrenadeMachine>(
        82, "GrenadeMachine", 5, 1, &AOI::SCRT_GrenadeMachine, kCopy, Visual(),
        [](GrenadeMachine& s, const SpawnCall& a) { s.Init(a.target, a.f(0)); }, 30.0f));
    k.push_back(Bound<HommingMissle1>(
        83, "HommingMissle1", 30, 6, &AOI::SCRT_HommingMissle1, kCopy, Shot(L::HostileAttack, Box({1.0f, 0.4f})),
        [](HommingMissle1& s, const SpawnCall& a) { s.Init(a.target, a.Data(6)); }, 10.0f));
    k.push_back(Effect(84, "BrokenPieceParticle1", 20));
    k.push_back(Bound<Missile1>(
        85, "Missile1", 20, 4, &AOI::SCRT_Missile1, kCopy, Shot(L::AnyAttack, Box({0.5f, 1.2f})),
        [](Missile1& s, const SpawnCall& a) { s.Init(a.Data(4)); }, 10.0f));
    k.push_back(Bound<AdvBeadItem>(86, "AdvBeadItem", 20, 2, &AOI::SCRT_AdvBeadItem, kCopy,
                                   Loose(L::Item, "Item", Circle(0.6f), 0.0f),
                                   [](AdvBeadItem& s, const SpawnCall& a) { s.Init(a.Data(2)); }));
    k.push_back(Bound<MechScythe>(87, "WindCutter", 20, 3, &AOI::SCRT_MechScythe, kCopy,
                                  Shot(L::PlayerAttack, Circle(7.0f)),
                                  [](MechScythe& s, const SpawnCall& a) { s.Init(a.Data(3)); }));
    k.push_back(Bound<MechBrokenPieces>(88, "MechBrokenPieces", 10, 1, &AOI::SCRT_MechBrokenPieces, kCopy, Visual(),
                                        [](MechBrokenPieces& s, const SpawnCall& a) { s.Init(a.f(0)); }));
    k.push_back(Character(89, 64, 3, Fighter({1.4f, 4.0f})));
    // A trigger only: a solid ball sank into the floor before its watcher saw the ground line.
    k.push_back(Bound<MechFootBall>(90, "MechFootBall", 5, 8, &AOI::SCRT_MechFootBall, kCopy,
                                    Shot(L::HostileAttack, Circle(0.8f), 1.0f),
                                    [](MechFootBall& s, const SpawnCall& a) { s.Init(a.target, a.Data(8)); }));
    k.push_back(
        Dressed<JustShowTheAttackZone>(91, "JustShowTheAttackZone", 10, Visual(), &AOI::SCRT_JustShowTheAttackZone, 6,
                                       [](JustShowTheAttackZone& s, const SpawnCall& a) { s.Init(a.Data(6)); }));
    k.push_back(Bound<MechStunBall_HitGround>(
        92, "MechStunBall_HitGround", 10, 3, &AOI::SCRT_MechStunBall_HitGround, kCopy,
        Spec(L::Default, "Untagged", Body::Dynamic, 0.0f),
        [](MechStunBall_HitGround& s, const SpawnCall& a) { s.Init(a.f(0), a.f(1), a.f(2)); }));
    k.push_back(Character(93, 501, 20));
    // The body only bounces on the floor; the stun circle is a trigger of its own (its class).
    k.push_back(Bound<Grenade_ElectricShock>(
        94, "Grenade_ElectricShock", 20, 4, &AOI::SCRT_Grenade_ElectricShockList, kCopy,
        Loose(L::FloorOnly, "Untagged", Circle(0.35f, false), 1.0f),
        [](Grenade_ElectricShock& s, const SpawnCall& a) { s.Init(a.v(0), a.f(2), a.f(3)); }));
    k.push_back(Bound<HommingMagic4>(
        95, "HommingMagic4", 20, 3, &AOI::SCRT_HommingMagic4, kChild, HelpingBall(),
        [](HommingMagic4& s, const SpawnCall& a) { s.Init(a.f(0), a.f(1), a.f(2)); }, 4.0f));
    // The circle strikes by distance from its attack clip, not by a contact.
    k.push_back(Dressed<WeaponDropingMagicCircle>(
        96, "WeaponDropingMagicCircle", 5, Visual(L::HostileAttack), &AOI::SCRT_WeaponDropingMagicCircle, 3,
        [](WeaponDropingMagicCircle& s, const SpawnCall& a) { s.Init(a.Data(3)); }));
    k.push_back(Character(97, 1010, 5, Machine({1.2f, 1.2f}), "MechHealGenerator_Enemy_Obj"));
    k.push_back(Bound<HommingMagic5>(
        98, "HommingMagic5", 20, 3, &AOI::SCRT_HommingMagic5, kChild, HelpingBall(),
        [](HommingMagic5& s, const SpawnCall& a) { s.Init(a.f(0), a.f(1), a.f(2)); }, 4.0f));
    k.push_back(Effect(99, "HealingEffect1", 10));
    k.push_back(Bound<ThrowingWeapon4>(
        100, "ThrowingWeapon4", 10, 12, &AOI::SCRT_ThrowingWeapon4, kCopy, Shot(L::PlayerAttack, Circle(0.25f)),
        [](ThrowingWeapon4& s, const SpawnCall& a) { s.Init(a.target, a.Data(12)); }, 5.0f));
    {
        // Weapon holders, handed out by CreateEmptyWeaponAbilityScript rather than spawned.
        ShapeSpec touch = Box({2.0f, 2.0f});
        touch.child = "COL_WeaponTouchCol";
        touch.childLayer = L::Item;
        PoolKind w =
            Row(101, "WeaponAbility", 60, Loose(L::Weapon, "Weapon", {Box({1.6f, 0.4f}, {}, false), touch}, 1.0f));
        w.addBehaviour = [](GameObject& root) { WeaponAbility::Dress(root); };
        k.push_back(std::move(w));
    }
    k.push_back(Bound<MechSawTooth>(102, "MechSawTooth", 5, 5, &AOI::SCRT_MechSawTooth, kCopy,
                                    Shot(L::HostileAttack, Circle(1.0f)),
                                    [](MechSawTooth& s, const SpawnCall& a) { s.Init(a.Data(5)); }));
    k.push_back(Bound<MechShield>(103, "MechShield", 5, 1, &AOI::SCRT_MechShield, kCopy, Visual(),
                                  [](MechShield& s, const SpawnCall& a) { s.Init(a.f(0)); }));
    k.push_back(Dressed<SmokeEffectForAdding>(
        104, "SmokeEffectForAdding", 20, Visual(), &AOI::SCRT_SmokeEffectForAdding, 3,
        [](SmokeEffectForAdding& s, const SpawnCall& a) { s.Init(a.target, a.Data(3)); }));
    k.push_back(Dressed<Armor1>(105, "Armor1", 20, Shield(), &AOI::SCRT_Armor1, 2,
                                [](Armor1& s, const SpawnCall& a) { s.Init(a.target, a.f(0), a.f(1)); }));
    k.push_back(Character(106, 65, 3, Fighter({1.4f, 4.0f})));
    k.push_back(Bound<ThrowingBladeForEnemies>(
        107, "ThrowingBladeForEnemies", 5, 11, &AOI::SCRT_ThrowingBladeForEnemies, kCopy,
        Shot(L::HostileAttack, Circle(0.25f)), [](ThrowingBladeForEnemies& s, const SpawnCall& a) {
            std::vector<float> d = a.Data(11);
            d[0] = static_cast<float>(a.copyIndex);
            s.Init(a.target, std::move(d));
        }));
    k.push_back(Character(108, 66, 3, Fighter({1.4f, 4.0f})));
    k.push_back(Character(109, 20, 10, Fighter({2.4f, 2.6f})));
    k.push_back(Bound<BrokenObjectsContainer>(
        110, "BrokenObjectsContainer", 20, 5, &AOI::SCRT_BrokenObjectsContainer, kCopy, Visual(),
        [](BrokenObjectsContainer& s, const SpawnCall& a) { s.Init(a.f(0), a.f(1), a.f(2), a.f(3), a.f(4)); }));
    k.push_back(Bound<ElectricShockBall1>(
        111, "ElectricShockBall1", 20, 7, &AOI::SCRT_ElectricShockBall1, kCopy, Shot(L::HostileAttack, Circle(1.5f)),
        [](ElectricShockBall1& s, const SpawnCall& a) { s.Init(a.Data(7)); }, 10.0f));
    k.push_back(Bound<CustomAttackZone>(
        112, "CustomAttackZone", 10, 1, &AOI::SCRT_CustomAttackZone, kCopy, Visual(),
        [](CustomAttackZone& s, const SpawnCall& a) { s.Init(a.f(0)); }, 1.0f));
    k.push_back(Character(113, 1020, 2, Machine({1.0f, 1.0f}), "MechOrb_Enemy_Obj"));
    k.push_back(Character(114, 110, 2, Fighter({1.6f, 4.4f})));
    k.push_back(Character(115, 21, 2, Fighter({4.2f, 4.6f})));
    k.push_back(Bound<LightningChainMechSticker>(
        116, "LightningChainMechSticker", 10, 7, &AOI::SCRT_LightningChainMechSticker, kCopy,
        Spec(L::HostileAttack, "Untagged", Body::Dynamic, 0.0f), [](LightningChainMechSticker& s, const SpawnCall& a) {
            s.Init(a.f(0), a.f(1), a.f(2), a.f(3), a.f(4), a.f(5), a.f(6));
        }));
    k.push_back(Bound<LightningLineMovingMech>(
        117, "LightningLineMovingMech", 10, 7, &AOI::SCRT_LightningLineMovingMech, kCopy,
        Spec(L::HostileAttack, "Untagged", Body::Dynamic, 0.0f), [](LightningLineMovingMech& s, const SpawnCall& a) {
            s.Init(a.f(0), a.f(1), a.f(2), a.f(3), a.f(4), a.f(5), a.f(6));
        }));
    k.push_back(Bound<ElectricShockCircleBullet>(
        118, "ElectricShockCircleBullet", 20, 10, &AOI::SCRT_ElectricShockCircleBullet, kCopy,
        Spec(L::HostileAttack, "Untagged", Body::Dynamic, 0.0f), [](ElectricShockCircleBullet& s, const SpawnCall& a) {
            s.Init(a.f(0), a.f(1), a.f(2), a.f(3), a.f(4), a.v(5), a.f(7), a.f(8), a.f(9));
        }));
    k.push_back(Bound<ChainLightningGenerator>(
        119, "ChainLightningGenerator", 10, 5, &AOI::SCRT_ChainLightningGenerator, kCopy, Visual(),
        [](ChainLightningGenerator& s, const SpawnCall& a) { s.Init(a.f(0), a.f(1), a.f(2), a.f(3), a.f(4)); }));
    k.push_back(Character(120, 22, 10, Fighter({1.4f, 3.0f})));
    k.push_back(Bound<ThrowingSidearmBlade>(
        121, "ThrowingSidearmBlade", 10, 8, &AOI::SCRT_ThrowingSidearmBlade, kCopy, Shot(L::PlayerAttack, Circle(0.6f)),
        [](ThrowingSidearmBlade& s, const SpawnCall& a) { s.Init(a.Data(8)); }, 5.0f));
    k.push_back(Character(122, 51, 3, Fighter({1.4f, 4.0f})));
    return k;
}

}  // namespace

const std::vector<PoolKind>& PoolKinds() {
    static const std::vector<PoolKind> kinds = BuildKinds();
    return kinds;
}
