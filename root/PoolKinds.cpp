/*
 * Describes 123 kinds of pooled object in one table: how a template looks, how many copies it has,
 * which behaviour it carries and how a spawn call starts a copy. A row joins a head of plain
 * values with a make-up and with closures. addBehaviour dresses a template root, bind stores a
 * copy's behaviour in a static list under the copy's number, and start reads the same slot and
 * passes on the call's values, so bind has to come first. Characters go another way: a class
 * number picks their class, and they have neither bind nor start.
 */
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

// Says which object holds the behaviour: the pooled copy itself, or its child named Body. AddAt
// uses the value when the template is dressed and FindOn uses it again when a copy is bound, so
// both need the same one. With OnCopy, FindOn does not look at the children and would bind null
// for a behaviour that sits on one.
enum class Where { OnCopy, OnChild };

// ---- template make-ups ----

ShapeSpec Circle(float radius, bool trigger = true) {
    // The shape goes back by value, so a caller can add a child name or a layer to it without
    // changing the shape of another template. Fields not set here keep the defaults of ShapeSpec.
    ShapeSpec s;
    s.kind = Kind::Circle;
    s.radius = radius;
    s.isTrigger = trigger;
    return s;
}
ShapeSpec Box(engine::Vec2 size, engine::Vec2 offset = {}, bool trigger = true) {
    // The kind is left alone, so a box relies on the default kind of ShapeSpec. The offset moves
    // the centre, not a corner: size {2, 30} with offset {0, 15} covers y from 0 to 30 and x from
    // -1 to 1.
    ShapeSpec s;
    s.size = size;
    s.offset = offset;
    s.isTrigger = trigger;
    return s;
}
// The make-ups below all end here. With the default arguments a template has no body and no
// colliders, and gravity then has nothing to act on. The colliders are taken by value and moved,
// so a list written in place is not copied a second time.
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
    // Without gravity a shot keeps the course its class gives it. Rows that want an arc pass their
    // own value, such as 1 for Arrow1 and 3 for ThrowingWeapon2. The AttackZone tag is fixed here,
    // so an attack that must not carry it goes through Spec instead, as ThrowingWeapon does.
    return Spec(layer, "AttackZone", Body::Dynamic, gravity, {shape});
}
// A flying attack whose behaviour sits on the child that carries its trigger, so that it hears
// the trigger's contacts.
TemplateSpec ChildShot(int layer, ShapeSpec shape) {
    // The name has to be Body, since AddAt looks for exactly that child and puts the behaviour on
    // it. Under another name AddAt would make a second, empty Body and the behaviour would sit
    // apart from its trigger.
    shape.child = "Body";
    return Shot(layer, shape);
}
// A standing attack area (traps, zones, beams).
TemplateSpec Zone(int layer, ShapeSpec shape) { return Shot(layer, shape); }
// Something that falls and can be picked up or looked at.
TemplateSpec Loose(int layer, const char* tag, ShapeSpec shape, float gravity) {
    return Spec(layer, tag, Body::Dynamic, gravity, {shape});
}
// The overload for more than one shape. The weapon holder needs it, having a solid bar on the copy
// and a touch trigger on a child.
TemplateSpec Loose(int layer, const char* tag, std::vector<ShapeSpec> shapes, float gravity) {
    return Spec(layer, tag, Body::Dynamic, gravity, std::move(shapes));
}
// A pickup: its trigger on the copy, and a solid shape on a child that lands on the floor only.
TemplateSpec Landing(int layer, const char* tag, ShapeSpec trigger, ShapeSpec solid, float gravity) {
    // A layer belongs to an object and not to a shape, so the solid shape needs a child of its own
    // to be on FloorOnly while the trigger stays on the pickup's layer. For Gem the solid circle
    // of 0.25 rests on the floor and the trigger of 0.35 reaches 0.1 past it.
    solid.child = "Body";
    solid.childLayer = Layers::FloorOnly;
    return Spec(layer, tag, Body::Dynamic, gravity, {trigger, solid});
}
// The stun ball: its stun trigger on the child that carries its class, and a solid circle that
// lands it on the floor only.
TemplateSpec StunBall() {
    // Both shapes sit on children, and the one body on the root carries them together. The trigger
    // of 0.6 reaches 0.2 past the solid circle of 0.4, so a ball at rest still overlaps what is
    // that close to its side. The child is named Body because the row of ShockStunTrap binds with
    // kChild, which puts the class there.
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
// Having neither body nor collider, such a copy cannot fall, block or be touched; it moves only
// when some code moves it. A class that needs contacts cannot get them from this look.
TemplateSpec Visual(int layer = Layers::Default) { return Spec(layer, "Untagged"); }
TemplateSpec Marker() { return Visual(Layers::UI); }
// A fighter: a solid body box and a trigger hurt box on a child.
TemplateSpec Fighter(engine::Vec2 size = {1.2f, 3.5f}) {
    // The box is raised by half its height so that the origin lies at the feet: the default height
    // of 3.5 puts the centre at 1.75 and the span from 0 to 3.5. The solid box has 0.6 of the
    // width, 0.72 out of 1.2, so the hurt box sticks out by 0.24 on each side.
    ShapeSpec hurt = Box(size, {0.0f, size.y * 0.5f});
    hurt.child = "HitBox";
    hurt.childLayer = Layers::EnemyHitBox;
    hurt.contactOrder = 1;
    // The solid box has to stay first in the list, because Character reads the standing height
    // from the front collider. Freezing the rotation keeps the body upright; a free dynamic box
    // would tip over when pushed.
    TemplateSpec s = Spec(Layers::Enemy, "Enemy", Body::Dynamic, 1.0f,
                          {Box({size.x * 0.6f, size.y}, {0.0f, size.y * 0.5f}, false), hurt});
    s.freezeRotation = true;
    return s;
}
TemplateSpec Machine(engine::Vec2 size) {
    // Takes the fighter's two boxes and removes only the weight, so a machine stays at the height
    // it is given and can still block and be hit. The classes that use it are numbered from 1000
    // up, for which Character keeps the look as it is.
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
    // The circle needs a child because its layer differs from the shield's own: HostileAttack
    // against Default. The box is centred on the origin and not raised like a fighter's, so the
    // origin is the middle of the shield, 0.8 above its lower edge.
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
    // Centred at 21.1 with a half length of 20, the beam covers x from 1.1 to 41.1 and starts 0.4
    // outside the body's radius of 0.7. Length and centre have to change together: a length of 60
    // needs a centre of 31.1 to start at the same place. The box lies along local x, so turning
    // the turret sweeps it.
    ShapeSpec beam = Box({40.0f, 0.6f}, {21.1f, 0.0f});
    beam.child = "Beam";
    return Spec(Layers::HostileAttack, "AttackZone", Body::Dynamic, 0.0f, {beam, body});
}

// Enemies are dark slate against the near-white player, with the rig's red cape as accent.
constexpr engine::Color kEnemyColor{0.36f, 0.34f, 0.44f, 1.0f};
constexpr engine::Color kBossColor{0.22f, 0.2f, 0.28f, 1.0f};

// ---- rows ----

// What a row says by name; its builder adds the make-up and the behaviour.
struct Head {
    // Equal to the row's index in the table. Rows fill this struct with designated initialisers,
    // which must follow the order of declaration, so swapping two fields here stops the rows that
    // name both from compiling. A field left out takes its default.
    int kind = 0;
    /// Empty for a kind with no copies; characters below class 1000 are named by their class.
    const char* name = "";
    // The number of copies in the pool. It stays 0 only in the rows made by Unused.
    int amount = 0;
    // How many values a spawn call brings for this kind; the row's start closure has to keep its
    // indexes below it. A vector takes two places: Grenade reads f(0), v(1), f(3) and f(4), which
    // adds up to 5.
    int dataLength = 0;
    // Stays -1 in a row that is no character. Class numbers and kinds are separate series: kind 10
    // is class 9, and kind 122 is class 51.
    int classNumber = -1;
};

// Fills in the plain part of a row and leaves its closures to the caller. Not every row gets all
// three, so code that walks the table has to allow for a missing addBehaviour, bind or start.
PoolKind Row(const Head& head, TemplateSpec look) {
    PoolKind k;
    k.kind = head.kind;
    k.name = head.name;
    k.amount = head.amount;
    k.dataLength = head.dataLength;
    k.classNumber = head.classNumber;
    k.look = std::move(look);
    return k;
}

// For OnChild this reuses a Body that a shape has already brought and creates one only when there
// is none. The second case occurs with HelpingBall, whose circle stays on the root: the ball's
// class then gets a fresh child without a shape.
template <typename T>
void AddAt(GameObject& root, Where where) {
    if (where == Where::OnChild) {
        engine::Transform* body = root.transform()->Find("Body");
        (body ? body->gameObject() : root.scene()->CreateGameObject("Body", root.transform()))->AddComponent<T>();
    } else {
        root.AddComponent<T>();
    }
}

// Tries the copy itself first and then, for OnChild, its direct children in order; the first T
// found wins, and deeper levels are not searched. Null means that T is absent. Bind stores the
// null as it is, and start later turns it into an exception.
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

// A plain function pointer, so a row can pass a lambda only if it captures nothing; whatever the
// lambda needs has to come from the SpawnCall. The type_identity_t keeps this parameter out of
// template deduction, which would reject a lambda before converting it.
template <typename T>
using Entry = std::type_identity_t<void (*)(T&, const SpawnCall&)>;

// Joins a class to the static list that holds its copies. The closures capture the list pointer,
// the place and the life by value because they run after head and the other arguments are gone.
// The pointer stays good, since the rows pass addresses of static members.
template <typename T>
PoolKind Bound(const Head& head, AllObjectsInfo::List<T>* list, Where where, TemplateSpec look, Entry<T> entry,
               float life = 3.0f) {
    PoolKind k = Row(head, std::move(look));
    k.addBehaviour = [where, life](GameObject& root) {
        AddAt<T>(root, where);
        // The life counts only for classes derived from PoolStandIn, which have lifeSeconds. For
        // any other class the branch is dropped at compile time and the number in the row has no
        // effect, so a class that stops deriving from PoolStandIn has to see to its own end. AddAt
        // must run first, as the result of FindOn is used here without a null check.
        if constexpr (std::is_base_of_v<PoolStandIn, T>)
            FindOn<T>(root, where)->lifeSeconds = life;
        else
            (void)life;
    };
    // The copy's number is also its slot, so the list needs at least as many slots as the row's
    // amount. Storing the behaviour of this very copy matters: with the template's stored instead,
    // all spawns would drive one object.
    k.bind = [list, where](GameObject& copy, int c) { (*list)[static_cast<size_t>(c)] = FindOn<T>(copy, where); };
    k.start = [list, entry](const SpawnCall& call) {
        T* s = (*list)[static_cast<size_t>(call.copyIndex)];
        // The slot is null when bind has not run for this copy or has found no T on it. Stopping
        // here gives a message, where entry would be handed a reference made from a null pointer.
        if (!s) throw std::runtime_error("no behaviour bound to the copy");
        entry(*s, call);
    };
    return k;
}

// A copy dressed by its own class; started through entry when given, else by its activation.
template <typename T>
PoolKind Dressed(const Head& head, TemplateSpec look, AllObjectsInfo::List<T>* list = nullptr,
                 Entry<T> entry = nullptr) {
    PoolKind k = Row(head, std::move(look));
    // Dress decides by itself where things go, so these rows name no place. If the row has a list,
    // Dress has to leave T on the root, because bind below asks only the copy itself and not its
    // children.
    k.addBehaviour = [](GameObject& root) { T::Dress(root); };
    // A list has to come with an entry, since start calls entry without testing it. A row with
    // neither, such as GroundCrack, gets no bind and no start, so it cannot take values from a
    // spawn call and leaves dataLength at 0.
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
PoolKind Effect(const Head& head) {
    PoolKind k = Row(head, Visual());
    // Captures the number and not head, which refers to a temporary in the row and is gone when
    // this closure runs. The effects share one look and one dressing function, so the kind is all
    // that tells them apart.
    k.addBehaviour = [kind = head.kind](GameObject& root) { EffectBurst::Dress(root, kind); };
    return k;
}

// The class of the copy by its class number; the classes not built yet use the stand-in.
void BuildEnemyClass(GameObject& root, const FighterRig::Options& o, int classNumber) {
    // BuildOnto needs the class as a template argument, so a number known only at run time is
    // turned into a type case by case. A new class needs its include and a case here; without the
    // case the program still compiles and the enemy is quietly built as StandInEnemy.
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

PoolKind Character(const Head& head, TemplateSpec look = Fighter()) {
    const int classNumber = head.classNumber;
    // Numbers from 1000 up are objects and not fighters on the rig. They keep the name and the
    // whole look of their row, colliders included, and get ordinary components.
    if (classNumber >= 1000) {
        PoolKind k = Row(head, std::move(look));
        k.addBehaviour = [classNumber](GameObject& root) {
            // The number picks the class, and the box and the heal generator also get a landing
            // sound while the orb does not. EnemySelecter is added whatever the number is, so a
            // new number from 1000 up without its own line here would have that component alone.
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
    // The look's body and colliders are dropped here and only the height goes on, so for classes
    // below 1000 the width in a row's Fighter call changes nothing. A height of 4.2 gives a scale
    // of 4.2 / 3.5 = 1.2, and 2.6 gives about 0.74. A look without colliders falls back to 3.5 and
    // so to scale 1.
    PoolKind k = Row(head, Spec(Layers::Enemy, "Enemy"));
    // Overwrites the name from head, which is why these rows give none: the row with class 100
    // ends up as Enemy100.
    k.name = "Enemy" + std::to_string(classNumber);
    k.addBehaviour = [height, classNumber](GameObject& root) {
        // Options set neither here nor from the boss table keep the defaults of FighterRig. The
        // name is read from the root when the closure runs, so the rig takes whatever name the
        // object has by then.
        FighterRig::Options o;
        o.name = root.name();
        o.playerSide = false;
        o.characterScale = height / 3.5f;
        o.color = kEnemyColor;
        // Both ranges include their ends: 50 and 66 are bosses, 67 and 500 are not. A new boss
        // outside them has to be added here, or it fights with the rig's default values. Class 21
        // takes the boss values but keeps kEnemyColor, since the colour depends on this flag
        // alone.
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
        // Comes last because the rig is built from the options in this call, so they have to be
        // complete by now.
        BuildEnemyClass(root, o, classNumber);
    };
    return k;
}

// Holds the place of a number that has no object. Dropping such a row would move the later ones
// down by one, and their index would no longer equal their kind.
PoolKind Unused(int kind) { return Row({.kind = kind}, Visual()); }

constexpr Where kCopy = Where::OnCopy;
constexpr Where kChild = Where::OnChild;
using L = Layers;
using AOI = AllObjectsInfo;

// The order is a rule: row n has kind n, from 0 to 122. A new kind therefore goes at the end or
// takes the place of an Unused row, and is not put in between. Only closures are stored here and
// no object is created, so building the table needs no scene.
std::vector<PoolKind> BuildKinds() {
    std::vector<PoolKind> k;
    // One place for each row, so push_back does not have to move rows already made. The number
    // affects speed alone; with more rows than this the vector would simply grow.
    k.reserve(123);
    // With no look given, Fighter() supplies the height of 3.5, so this enemy stands at scale 1.
    k.push_back(Character({.kind = 0, .amount = 20, .classNumber = 0}));
    k.push_back(Unused(1));
    k.push_back(Effect({.kind = 2, .name = "DustEffect1", .amount = 60}));
    // A blast is measured, not touched: the body only bounces on the floor.
    k.push_back(Bound<Grenade>({.kind = 3, .name = "Grenade", .amount = 20, .dataLength = 5}, &AOI::SCRT_GrenadeList,
                               kCopy, Loose(L::FloorOnly, "Untagged", Circle(0.35f, false), 1.0f),
                               [](Grenade& s, const SpawnCall& a) { s.Init(a.f(0), a.v(1), a.f(3), a.f(4)); }));
    k.push_back(Dressed<ExplosionEffect2>({.kind = 4, .name = "ExplosionEffect2", .amount = 20}, Visual()));
    k.push_back(Dressed<GroundCrack>({.kind = 5, .name = "GroundCrack", .amount = 80}, Visual()));
    k.push_back(Dressed<ExplosionParticle>({.kind = 6, .name = "ExplosionParticle", .amount = 100}, Visual()));
    // The position of the call is passed on as an argument and takes no part in dataLength, which
    // counts the three values read as integers.
    k.push_back(Dressed<DamageText>({.kind = 7, .name = "DamageText", .amount = 50, .dataLength = 3}, Visual(),
                                    &AOI::SCRT_DamageTextList,
                                    [](DamageText& s, const SpawnCall& a) { s.Show(a.pos, a.i(0), a.i(1), a.i(2)); }));
    // The name of a row need not match its class: these copies are called EnergyBall while the
    // class is EnergeBall, and kind 87 pairs WindCutter with MechScythe. A search for one will not
    // find the other.
    k.push_back(Bound<EnergeBall>({.kind = 8, .name = "EnergyBall", .amount = 20, .dataLength = 5},
                                  &AOI::SCRT_EnergeBallList, kCopy, Shot(L::PlayerAttack, Circle(1.5f)),
                                  [](EnergeBall& s, const SpawnCall& a) { s.Init(a.f(0), a.v(1), a.f(3), a.f(4)); }));
    k.push_back(Effect({.kind = 9, .name = "ExplosionEffect3", .amount = 40}));
    k.push_back(Character({.kind = 10, .amount = 10, .classNumber = 9}));
    k.push_back(Character({.kind = 11, .amount = 10, .classNumber = 5}));
    k.push_back(Bound<Arrow1>(
        {.kind = 12, .name = "Arrow1", .amount = 40, .dataLength = 8}, &AOI::SCRT_Arrow1List, kCopy,
        Shot(L::HostileAttack, Box({1.2f, 0.2f}), 1.0f),
        [](Arrow1& s, const SpawnCall& a) { s.Init(a.f(0), a.f(1), a.f(2), a.v(3), a.f(5), a.f(6), a.f(7)); }));
    k.push_back(Unused(13));
    k.push_back(Unused(14));
    k.push_back(Effect({.kind = 15, .name = "SparkEffect2", .amount = 20}));
    k.push_back(Effect({.kind = 16, .name = "SparkEffect3", .amount = 20}));
    k.push_back(Character({.kind = 17, .amount = 20, .classNumber = 1}));
    k.push_back(Character({.kind = 18, .amount = 3, .classNumber = 50}, Fighter({1.4f, 4.0f})));
    k.push_back(Bound<Gem>(
        {.kind = 19, .name = "Gem", .amount = 50, .dataLength = 4}, &AOI::SCRT_GemList, kCopy,
        Landing(L::Item, "Item", Circle(0.35f), Circle(0.25f, false), 3.0f),
        [](Gem& s, const SpawnCall& a) { s.Init(a.f(0), a.f(1), a.f(2), a.f(3)); }, 10.0f));
    k.push_back(Bound<Lightning1>(
        {.kind = 20, .name = "Lightning1", .amount = 10, .dataLength = 7}, &AOI::SCRT_Lightning1List, kCopy,
        Spec(L::HostileAttack, "AttackZone", Body::Dynamic, 0.0f),
        [](Lightning1& s, const SpawnCall& a) { s.Init(a.f(0), a.f(1), a.f(2), a.f(3), a.f(4), a.f(5), a.f(6)); }));
    k.push_back(Character({.kind = 21, .amount = 3, .classNumber = 54}, Fighter({1.4f, 4.0f})));
    k.push_back(Character({.kind = 22, .amount = 3, .classNumber = 55}, Fighter({1.4f, 4.0f})));
    // Two copies: the shared trap record has two slots.
    k.push_back(Bound<ShockStunTrap>(
        {.kind = 23, .name = "ShockStunTrap", .amount = 2, .dataLength = 5}, &AOI::SCRT_ShockStunTrapList, kChild,
        StunBall(),
        [](ShockStunTrap& s, const SpawnCall& a) {
            // The class wants one value more than the caller sends. The copy's number goes on the
            // end, so the five values of the call keep indexes 0 to 4 and the number becomes index
            // 5. A float holds such small whole numbers exactly.
            std::vector<float> d = a.Data(5);
            d.push_back(static_cast<float>(a.copyIndex));
            s.Init(std::move(d));
        },
        30.0f));
    // Adds to the closure made by Bound instead of replacing it. The capture copies the old
    // closure before the assignment; with a reference to the member, the new closure would call
    // itself without end. Since back() means the row just pushed, this statement has to follow
    // that push directly. The sound component goes on the root, while the trap's class is on the
    // child.
    k.back().addBehaviour = [add = k.back().addBehaviour](GameObject& root) {
        add(root);
        TouchDown(root, "playSfx_ShockStunTrap");
    };
    k.push_back(
        Dressed<HUD_TargetingCircle>({.kind = 24, .name = "HUDtargetCircle", .amount = 20, .dataLength = 1}, Marker(),
                                     &AOI::SCRT_HUDtargetingCircleList,
                                     [](HUD_TargetingCircle& s, const SpawnCall& a) { s.Init(a.target, a.i(0)); }));
    k.push_back(Bound<ShockStunRing>({.kind = 25, .name = "ShockStunRing", .amount = 20, .dataLength = 1},
                                     &AOI::SCRT_ShockStunRing, kCopy, Visual(),
                                     [](ShockStunRing& s, const SpawnCall& a) { s.Init(a.target, a.f(0)); }));
    k.push_back(Dressed<HUD_OutOfScreenTheTarget>(
        {.kind = 26, .name = "HUDOutOfScreenTheTarget", .amount = 20, .dataLength = 4}, Marker(),
        &AOI::SCRT_HUDOutOfScreenTheTarget,
        [](HUD_OutOfScreenTheTarget& s, const SpawnCall& a) { s.Init(a.f(0), a.i(1), a.f(2), a.i(3)); }));
    k.push_back(Character({.kind = 27, .amount = 2, .classNumber = 100}, Fighter({1.4f, 4.2f})));
    k.push_back(Bound<HommingMagic1>({.kind = 28, .name = "HommingMagic1", .amount = 30, .dataLength = 5},
                                     &AOI::SCRT_HommingMagic1, kChild, ChildShot(L::HostileAttack, Circle(0.5f)),
                                     [](HommingMagic1& s, const SpawnCall& a) { s.Init(a.target, a.Data(5)); }));
    k.push_back(Effect({.kind = 29, .name = "ExplosionEffect4", .amount = 30}));
    k.push_back(Dressed<Energy1>({.kind = 30, .name = "Energy1", .amount = 10}, Visual()));
    k.push_back(Character({.kind = 31, .amount = 2, .classNumber = 101}, Fighter({2.0f, 4.5f})));
    // A column standing on its base; its burst clip switches the zone.
    k.push_back(Bound<EnergyBlast1>({.kind = 32, .name = "EnergyBlast1", .amount = 10, .dataLength = 4},
                                    &AOI::SCRT_EnergyBlast1, kCopy,
                                    Zone(L::HostileAttack, Box({2.0f, 30.0f}, {0.0f, 15.0f})),
                                    [](EnergyBlast1& s, const SpawnCall& a) { s.Init(a.Data(4)); }));
    k.push_back(Bound<EnergyBlastGenerator>({.kind = 33, .name = "EnergyBlastGenerator", .amount = 5, .dataLength = 6},
                                            &AOI::SCRT_EnergyBlastGenerator, kCopy, Visual(),
                                            [](EnergyBlastGenerator& s, const SpawnCall& a) { s.Init(a.Data(6)); }));
    k.push_back(Character({.kind = 34, .amount = 2, .classNumber = 102}, Fighter({1.4f, 4.2f})));
    k.push_back(Unused(35));
    k.push_back(Dressed<DustEffect3>({.kind = 36, .name = "DustEffect3", .amount = 20}, Visual()));
    k.push_back(Bound<ThrowingWeapon>(
        {.kind = 37, .name = "ThrowingWeapon", .amount = 10, .dataLength = 6}, &AOI::SCRT_ThrowingWeapon, kCopy,
        // Untagged: the spear hits the player itself, so no hurt box may take its hit too.
        Spec(L::HostileAttack, "Untagged", Body::Dynamic, 2.0f, {Circle(0.9f)}),
        [](ThrowingWeapon& s, const SpawnCall& a) { s.Init(a.target, a.Data(6)); }));
    k.push_back(Character({.kind = 38, .amount = 2, .classNumber = 103}, Fighter({1.4f, 4.2f})));
    k.push_back(Bound<BlastTrap>({.kind = 39, .name = "BlastTrap", .amount = 10, .dataLength = 5}, &AOI::SCRT_BlastTrap,
                                 kCopy, BeamTurret(),
                                 [](BlastTrap& s, const SpawnCall& a) { s.Init(a.target, a.Data(5)); }));
    k.push_back(Character({.kind = 40, .amount = 2, .classNumber = 104}, Fighter({1.4f, 4.2f})));
    // Init gets the copy's number as a second argument, so each stone can tell which of the 20 it
    // is. It comes from the pool and not from the caller, so dataLength stays 1.
    k.push_back(Dressed<BackgroundStone>(
        {.kind = 41, .name = "BackgroundStone", .amount = 20, .dataLength = 1}, Visual(), &AOI::SCRT_BackgroundStone,
        [](BackgroundStone& s, const SpawnCall& a) { s.Init(a.f(0), static_cast<float>(a.copyIndex)); }));
    k.push_back(Dressed<ExplosionIceParticle>({.kind = 42, .name = "ExplosionIceParticle", .amount = 10}, Visual()));
    k.push_back(Character({.kind = 43, .amount = 2, .classNumber = 105}, Fighter({1.4f, 4.2f})));
    // No trigger: a pet harms only through its discharge, and the body only spins it.
    k.push_back(Bound<ElectricPet>({.kind = 44, .name = "ElectricPet", .amount = 8, .dataLength = 6},
                                   &AOI::SCRT_ElectricPet, kCopy, Spec(L::Default, "Untagged", Body::Dynamic, 0.0f),
                                   [](ElectricPet& s, const SpawnCall& a) { s.Init(a.target, a.Data(6)); }));
    k.push_back(Bound<LightningStunEffect>(
        {.kind = 45, .name = "LightningStunEffect", .amount = 20, .dataLength = 1}, &AOI::SCRT_LightningStunEffect,
        kCopy, Visual(), [](LightningStunEffect& s, const SpawnCall& a) { s.Init(a.target, a.f(0)); }));
    k.push_back(Character({.kind = 46, .amount = 2, .classNumber = 106}, Fighter({1.4f, 4.2f})));
    k.push_back(Bound<FlyingLightningBallRobot>(
        {.kind = 47, .name = "FlyingLightningBallRobot", .amount = 6, .dataLength = 5},
        &AOI::SCRT_FlyingLightningBallRobot, kCopy, Drone(),
        [](FlyingLightningBallRobot& s, const SpawnCall& a) { s.Init(a.target, a.Data(5)); }, 10.0f));
    k.push_back(Bound<LightningBall>(
        {.kind = 48, .name = "LightningBall", .amount = 30, .dataLength = 11}, &AOI::SCRT_LightningBall, kCopy,
        Shot(L::HostileAttack, Circle(0.6f)), [](LightningBall& s, const SpawnCall& a) { s.Init(a.Data(11)); }, 10.0f));
    k.push_back(Character({.kind = 49, .amount = 2, .classNumber = 107}, Fighter({1.4f, 4.2f})));
    k.push_back(Bound<PlasmaPulse>({.kind = 50, .name = "PlasmaPulse", .amount = 20, .dataLength = 7},
                                   &AOI::SCRT_PlasmaPulse, kCopy, Shot(L::HostileAttack, Circle(0.9f)),
                                   [](PlasmaPulse& s, const SpawnCall& a) { s.Init(a.Data(7)); }));
    k.push_back(Bound<LightningShield>(
        {.kind = 51, .name = "LightningShield", .amount = 20, .dataLength = 2}, &AOI::SCRT_LightningShield, kCopy,
        Visual(), [](LightningShield& s, const SpawnCall& a) { s.Init(a.target, a.Data(2)); }, 10.0f));
    k.push_back(
        Bound<HommingMagic2>({.kind = 52, .name = "HommingMagic2", .amount = 30, .dataLength = 4},
                             &AOI::SCRT_HommingMagic2, kChild, ChildShot(L::PlayerAttack, Circle(0.5f)),
                             [](HommingMagic2& s, const SpawnCall& a) { s.Init(a.f(0), a.f(1), a.f(2), a.f(3)); }));
    k.push_back(Bound<BeadItem>(
        {.kind = 53, .name = "BeadItem", .amount = 30, .dataLength = 3}, &AOI::SCRT_BeadItem, kCopy,
        Loose(L::Item, "Item", Circle(0.4f), 2.0f),
        [](BeadItem& s, const SpawnCall& a) { s.Init(a.f(0), a.f(1), a.f(2)); }, 120.0f));
    k.push_back(Bound<SmallLightningBall>(
        {.kind = 54, .name = "SmallLightningBall", .amount = 40, .dataLength = 8}, &AOI::SCRT_SmallLightningBall, kCopy,
        Shot(L::HostileAttack, Circle(0.4f)), [](SmallLightningBall& s, const SpawnCall& a) { s.Init(a.Data(8)); },
        10.0f));
    k.push_back(Bound<GeneralShootingMachine>(
        {.kind = 55, .name = "GeneralShootingMachine", .amount = 10, .dataLength = 5},
        &AOI::SCRT_GeneralShootingMachine, kCopy, Visual(),
        [](GeneralShootingMachine& s, const SpawnCall& a) { s.Init(a.f(0), a.f(1), a.f(2), a.f(3), a.f(4)); }, 30.0f));
    k.push_back(
        Bound<BrokenEquip>({.kind = 56, .name = "BrokenEquip", .amount = 20, .dataLength = 5}, &AOI::SCRT_BrokenEquip,
                           kCopy, Loose(L::FloorOnly, "Untagged", Box({0.5f, 1.0f}, {}, false), 2.0f),
                           [](BrokenEquip& s, const SpawnCall& a) { s.Init(a.f(0), a.f(1), a.f(2), a.f(3), a.f(4)); }));
    k.push_back(Bound<Arrow2>({.kind = 57, .name = "Arrow2", .amount = 30, .dataLength = 1}, &AOI::SCRT_Arrow2List,
                              kCopy, Visual(), [](Arrow2& s, const SpawnCall& a) { s.Init(a.f(0)); }));
    k.push_back(Character({.kind = 58, .amount = 3, .classNumber = 56}, Fighter({1.4f, 4.0f})));
    // The zone runs from the origin to 30 along local x and 0.75 to either side. A copy is
    // therefore placed at the start of the bolt, not at its middle, and turned to aim it.
    k.push_back(Bound<Lightning2>({.kind = 59, .name = "Lightning2", .amount = 10, .dataLength = 7},
                                  &AOI::SCRT_Lightning2List, kCopy,
                                  Zone(L::HostileAttack, Box({30.0f, 1.5f}, {15.0f, 0.0f})),
                                  [](Lightning2& s, const SpawnCall& a) { s.Init(a.Data(7)); }));
    k.push_back(Unused(60));
    k.push_back(Character({.kind = 61, .amount = 3, .classNumber = 57}, Fighter({1.4f, 4.0f})));
    k.push_back(Bound<HommingMagic3>({.kind = 62, .name = "HommingMagic3", .amount = 30, .dataLength = 7},
                                     &AOI::SCRT_HommingMagic3, kChild, ChildShot(L::HostileAttack, Circle(0.5f)),
                                     [](HommingMagic3& s, const SpawnCall& a) { s.Init(a.target, a.Data(7)); }));
    k.push_back(Character({.kind = 63, .amount = 3, .classNumber = 58}, Fighter({1.4f, 4.0f})));
    k.push_back(Character({.kind = 64, .amount = 3, .classNumber = 59}, Fighter({1.4f, 4.0f})));
    k.push_back(Bound<FlyingItemImageForUI>(
        {.kind = 65, .name = "FlyingItemImageForUI", .amount = 50, .dataLength = 7}, &AOI::SCRT_FlyingItemImageForUI,
        kCopy, Marker(), [](FlyingItemImageForUI& s, const SpawnCall& a) { s.Init(a.pos.x, a.pos.y, a.Data(7)); }));
    k.push_back(Character({.kind = 66, .amount = 3, .classNumber = 60}, Fighter({1.4f, 4.0f})));
    k.push_back(Character({.kind = 67, .amount = 3, .classNumber = 61}, Fighter({1.4f, 4.0f})));
    k.push_back(Effect({.kind = 68, .name = "MetalFragmentParticle", .amount = 20}));
    // No shape brings a child here, so kChild makes AddAt create Body for the class. The body that
    // falls under gravity 2 stays on the root and takes the child along.
    k.push_back(Bound<HommingMagic3Shooter>({.kind = 69, .name = "HommingMagic3Shooter", .amount = 5, .dataLength = 6},
                                            &AOI::SCRT_HommingMagic3Shooter, kChild,
                                            Spec(L::Default, "Untagged", Body::Dynamic, 2.0f),
                                            [](HommingMagic3Shooter& s, const SpawnCall& a) { s.Init(a.Data(6)); }));
    k.push_back(Character({.kind = 70, .amount = 3, .classNumber = 62}, Fighter({1.4f, 4.0f})));
    k.push_back(Effect({.kind = 71, .name = "ChargingEffect1", .amount = 20}));
    // Thrown weapons fly ballistic; their Init sets the side and the layer.
    k.push_back(Bound<ThrowingWeapon2>({.kind = 72, .name = "ThrowingWeapon2", .amount = 10, .dataLength = 10},
                                       &AOI::SCRT_ThrowingWeapon2, kCopy, Shot(L::AnyAttack, Circle(0.9f), 3.0f),
                                       [](ThrowingWeapon2& s, const SpawnCall& a) { s.Init(a.target, a.Data(10)); }));
    k.push_back(Bound<ThrowingWeapon3>({.kind = 73, .name = "ThrowingWeapon3", .amount = 10, .dataLength = 10},
                                       &AOI::SCRT_ThrowingWeapon3, kCopy, Shot(L::AnyAttack, Circle(0.9f), 3.0f),
                                       [](ThrowingWeapon3& s, const SpawnCall& a) { s.Init(a.target, a.Data(10)); }));
    k.push_back(Character({.kind = 74, .amount = 2, .classNumber = 108}, Fighter({1.6f, 4.4f})));
    // The blast is measured, not touched: the body only lands on the floor.
    k.push_back(Bound<MechBomb>({.kind = 75, .name = "MechBomb", .amount = 20, .dataLength = 4}, &AOI::SCRT_MechBomb,
                                kCopy, Loose(L::FloorOnly, "Untagged", Circle(0.4f, false), 1.0f),
                                [](MechBomb& s, const SpawnCall& a) { s.Init(a.v(0), a.f(2), a.f(3)); }));
    k.push_back(Bound<MechShieldPiece>({.kind = 76, .name = "MechShieldPiece", .amount = 20, .dataLength = 4},
                                       &AOI::SCRT_MechShieldPiece, kCopy, Shot(L::HostileAttack, Circle(0.45f)),
                                       [](MechShieldPiece& s, const SpawnCall& a) { s.Init(a.Data(4)); }));
    k.push_back(Character({.kind = 77, .amount = 2, .classNumber = 109}, Fighter({1.6f, 4.4f})));
    k.push_back(Character({.kind = 78, .amount = 3, .classNumber = 63}, Fighter({1.4f, 4.0f})));
    k.push_back(Bound<ElectricCircle>({.kind = 79, .name = "ElectricCircle", .amount = 5, .dataLength = 2},
                                      &AOI::SCRT_ElectricCircle, kCopy, Zone(L::AnyAttack, Circle(3.0f)),
                                      [](ElectricCircle& s, const SpawnCall& a) { s.Init(a.f(0), a.f(1)); }));
    // The width counts here, unlike in the Fighter rows of rig enemies, because the look is kept.
    // The hurt box is 1.5 wide and the solid box 0.9, and both rise from 0 to 1.5 above the
    // origin.
    k.push_back(Character({.kind = 80, .name = "UnKnownBox_Enemy_Obj", .amount = 10, .classNumber = 1000},
                          Machine({1.5f, 1.5f})));
    k.push_back(Character({.kind = 81, .amount = 20, .classNumber = 500}));
    k.push_back(Bound<GrenadeMachine>(
        {.kind = 82, .name = "GrenadeMachine", .amount = 5, .dataLength = 1}, &AOI::SCRT_GrenadeMachine, kCopy,
        Visual(), [](GrenadeMachine& s, const SpawnCall& a) { s.Init(a.target, a.f(0)); }, 30.0f));
    k.push_back(Bound<HommingMissle1>(
        {.kind = 83, .name = "HommingMissle1", .amount = 30, .dataLength = 6}, &AOI::SCRT_HommingMissle1, kCopy,
        Shot(L::HostileAttack, Box({1.0f, 0.4f})),
        [](HommingMissle1& s, const SpawnCall& a) { s.Init(a.target, a.Data(6)); }, 10.0f));
    k.push_back(Effect({.kind = 84, .name = "BrokenPieceParticle1", .amount = 20}));
    // This box has its long side along local y, 1.2 against 0.5, while the box of HommingMissle1
    // is longer along x. The two shapes cannot be swapped without turning one of them.
    k.push_back(Bound<Missile1>(
        {.kind = 85, .name = "Missile1", .amount = 20, .dataLength = 4}, &AOI::SCRT_Missile1, kCopy,
        Shot(L::AnyAttack, Box({0.5f, 1.2f})), [](Missile1& s, const SpawnCall& a) { s.Init(a.Data(4)); }, 10.0f));
    k.push_back(Bound<AdvBeadItem>({.kind = 86, .name = "AdvBeadItem", .amount = 20, .dataLength = 2},
                                   &AOI::SCRT_AdvBeadItem, kCopy, Loose(L::Item, "Item", Circle(0.6f), 0.0f),
                                   [](AdvBeadItem& s, const SpawnCall& a) { s.Init(a.Data(2)); }));
    k.push_back(Bound<MechScythe>({.kind = 87, .name = "WindCutter", .amount = 20, .dataLength = 3},
                                  &AOI::SCRT_MechScythe, kCopy, Shot(L::PlayerAttack, Circle(7.0f)),
                                  [](MechScythe& s, const SpawnCall& a) { s.Init(a.Data(3)); }));
    k.push_back(Bound<MechBrokenPieces>({.kind = 88, .name = "MechBrokenPieces", .amount = 10, .dataLength = 1},
                                        &AOI::SCRT_MechBrokenPieces, kCopy, Visual(),
                                        [](MechBrokenPieces& s, const SpawnCall& a) { s.Init(a.f(0)); }));
    k.push_back(Character({.kind = 89, .amount = 3, .classNumber = 64}, Fighter({1.4f, 4.0f})));
    // A trigger only: a solid ball sank into the floor before its watcher saw the ground line.
    k.push_back(Bound<MechFootBall>({.kind = 90, .name = "MechFootBall", .amount = 5, .dataLength = 8},
                                    &AOI::SCRT_MechFootBall, kCopy, Shot(L::HostileAttack, Circle(0.8f), 1.0f),
                                    [](MechFootBall& s, const SpawnCall& a) { s.Init(a.target, a.Data(8)); }));
    k.push_back(Dressed<JustShowTheAttackZone>(
        {.kind = 91, .name = "JustShowTheAttackZone", .amount = 10, .dataLength = 6}, Visual(),
        &AOI::SCRT_JustShowTheAttackZone, [](JustShowTheAttackZone& s, const SpawnCall& a) { s.Init(a.Data(6)); }));
    k.push_back(Bound<MechStunBall_HitGround>(
        {.kind = 92, .name = "MechStunBall_HitGround", .amount = 10, .dataLength = 3},
        &AOI::SCRT_MechStunBall_HitGround, kCopy, Spec(L::Default, "Untagged", Body::Dynamic, 0.0f),
        [](MechStunBall_HitGround& s, const SpawnCall& a) { s.Init(a.f(0), a.f(1), a.f(2)); }));
    // BuildEnemyClass has no case for 501, so these copies run on StandInEnemy, though they are
    // still named Enemy501.
    k.push_back(Character({.kind = 93, .amount = 20, .classNumber = 501}));
    // The body only bounces on the floor; the stun circle is a trigger of its own (its class).
    k.push_back(Bound<Grenade_ElectricShock>(
        {.kind = 94, .name = "Grenade_ElectricShock", .amount = 20, .dataLength = 4},
        &AOI::SCRT_Grenade_ElectricShockList, kCopy, Loose(L::FloorOnly, "Untagged", Circle(0.35f, false), 1.0f),
        [](Grenade_ElectricShock& s, const SpawnCall& a) { s.Init(a.v(0), a.f(2), a.f(3)); }));
    k.push_back(Bound<HommingMagic4>(
        {.kind = 95, .name = "HommingMagic4", .amount = 20, .dataLength = 3}, &AOI::SCRT_HommingMagic4, kChild,
        HelpingBall(), [](HommingMagic4& s, const SpawnCall& a) { s.Init(a.f(0), a.f(1), a.f(2)); }, 4.0f));
    // The circle strikes by distance from its attack clip, not by a contact.
    k.push_back(Dressed<WeaponDropingMagicCircle>(
        {.kind = 96, .name = "WeaponDropingMagicCircle", .amount = 5, .dataLength = 3}, Visual(L::HostileAttack),
        &AOI::SCRT_WeaponDropingMagicCircle,
        [](WeaponDropingMagicCircle& s, const SpawnCall& a) { s.Init(a.Data(3)); }));
    k.push_back(Character({.kind = 97, .name = "MechHealGenerator_Enemy_Obj", .amount = 5, .classNumber = 1010},
                          Machine({1.2f, 1.2f})));
    k.push_back(Bound<HommingMagic5>(
        {.kind = 98, .name = "HommingMagic5", .amount = 20, .dataLength = 3}, &AOI::SCRT_HommingMagic5, kChild,
        HelpingBall(), [](HommingMagic5& s, const SpawnCall& a) { s.Init(a.f(0), a.f(1), a.f(2)); }, 4.0f));
    k.push_back(Effect({.kind = 99, .name = "HealingEffect1", .amount = 10}));
    k.push_back(Bound<ThrowingWeapon4>(
        {.kind = 100, .name = "ThrowingWeapon4", .amount = 10, .dataLength = 12}, &AOI::SCRT_ThrowingWeapon4, kCopy,
        Shot(L::PlayerAttack, Circle(0.25f)),
        [](ThrowingWeapon4& s, const SpawnCall& a) { s.Init(a.target, a.Data(12)); }, 5.0f));
    {
        // Weapon holders, handed out by CreateEmptyWeaponAbilityScript rather than spawned.
        ShapeSpec touch = Box({2.0f, 2.0f});
        touch.child = "COL_WeaponTouchCol";
        touch.childLayer = L::Item;
        // Made from Row directly because nothing is bound by number and no values are passed in,
        // so there is no bind or start and dataLength stays 0. The touch area sits on a child to
        // have the Item layer while the solid bar is on Weapon. It reaches 0.2 past each end of
        // the bar and 0.8 above and below it, so a weapon can be reached without exact contact.
        PoolKind w = Row({.kind = 101, .name = "WeaponAbility", .amount = 60},
                         Loose(L::Weapon, "Weapon", {Box({1.6f, 0.4f}, {}, false), touch}, 1.0f));
        w.addBehaviour = [](GameObject& root) { WeaponAbility::Dress(root); };
        k.push_back(std::move(w));
    }
    k.push_back(Bound<MechSawTooth>({.kind = 102, .name = "MechSawTooth", .amount = 5, .dataLength = 5},
                                    &AOI::SCRT_MechSawTooth, kCopy, Shot(L::HostileAttack, Circle(1.0f)),
                                    [](MechSawTooth& s, const SpawnCall& a) { s.Init(a.Data(5)); }));
    k.push_back(Bound<MechShield>({.kind = 103, .name = "MechShield", .amount = 5, .dataLength = 1},
                                  &AOI::SCRT_MechShield, kCopy, Visual(),
                                  [](MechShield& s, const SpawnCall& a) { s.Init(a.f(0)); }));
    k.push_back(Dressed<SmokeEffectForAdding>(
        {.kind = 104, .name = "SmokeEffectForAdding", .amount = 20, .dataLength = 3}, Visual(),
        &AOI::SCRT_SmokeEffectForAdding,
        [](SmokeEffectForAdding& s, const SpawnCall& a) { s.Init(a.target, a.Data(3)); }));
    k.push_back(Dressed<Armor1>({.kind = 105, .name = "Armor1", .amount = 20, .dataLength = 2}, Shield(),
                                &AOI::SCRT_Armor1,
                                [](Armor1& s, const SpawnCall& a) { s.Init(a.target, a.f(0), a.f(1)); }));
    k.push_back(Character({.kind = 106, .amount = 3, .classNumber = 65}, Fighter({1.4f, 4.0f})));
    k.push_back(
        Bound<ThrowingBladeForEnemies>({.kind = 107, .name = "ThrowingBladeForEnemies", .amount = 5, .dataLength = 11},
                                       &AOI::SCRT_ThrowingBladeForEnemies, kCopy, Shot(L::HostileAttack, Circle(0.25f)),
                                       [](ThrowingBladeForEnemies& s, const SpawnCall& a) {
                                           // The copy's number replaces the first value here, so
                                           // the vector keeps its 11 entries and whatever the
                                           // caller put at index 0 is lost. A caller's own values
                                           // count from index 1. ShockStunTrap differs: there the
                                           // number is appended and the caller's values all
                                           // survive.
                                           std::vector<float> d = a.Data(11);
                                           d[0] = static_cast<float>(a.copyIndex);
                                           s.Init(a.target, std::move(d));
                                       }));
    k.push_back(Character({.kind = 108, .amount = 3, .classNumber = 66}, Fighter({1.4f, 4.0f})));
    k.push_back(Character({.kind = 109, .amount = 10, .classNumber = 20}, Fighter({2.4f, 2.6f})));
    k.push_back(Bound<BrokenObjectsContainer>(
        {.kind = 110, .name = "BrokenObjectsContainer", .amount = 20, .dataLength = 5},
        &AOI::SCRT_BrokenObjectsContainer, kCopy, Visual(),
        [](BrokenObjectsContainer& s, const SpawnCall& a) { s.Init(a.f(0), a.f(1), a.f(2), a.f(3), a.f(4)); }));
    k.push_back(Bound<ElectricShockBall1>(
        {.kind = 111, .name = "ElectricShockBall1", .amount = 20, .dataLength = 7}, &AOI::SCRT_ElectricShockBall1,
        kCopy, Shot(L::HostileAttack, Circle(1.5f)),
        [](ElectricShockBall1& s, const SpawnCall& a) { s.Init(a.Data(7)); }, 10.0f));
    k.push_back(Bound<CustomAttackZone>(
        {.kind = 112, .name = "CustomAttackZone", .amount = 10, .dataLength = 1}, &AOI::SCRT_CustomAttackZone, kCopy,
        Visual(), [](CustomAttackZone& s, const SpawnCall& a) { s.Init(a.f(0)); }, 1.0f));
    k.push_back(
        Character({.kind = 113, .name = "MechOrb_Enemy_Obj", .amount = 2, .classNumber = 1020}, Machine({1.0f, 1.0f})));
    k.push_back(Character({.kind = 114, .amount = 2, .classNumber = 110}, Fighter({1.6f, 4.4f})));
    // The tallest look in the table: 4.6 / 3.5 gives a scale of about 1.31. Its width of 4.2 does
    // not reach the rig.
    k.push_back(Character({.kind = 115, .amount = 2, .classNumber = 21}, Fighter({4.2f, 4.6f})));
    k.push_back(Bound<LightningChainMechSticker>(
        {.kind = 116, .name = "LightningChainMechSticker", .amount = 10, .dataLength = 7},
        &AOI::SCRT_LightningChainMechSticker, kCopy, Spec(L::HostileAttack, "Untagged", Body::Dynamic, 0.0f),
        [](LightningChainMechSticker& s, const SpawnCall& a) {
            s.Init(a.f(0), a.f(1), a.f(2), a.f(3), a.f(4), a.f(5), a.f(6));
        }));
    k.push_back(Bound<LightningLineMovingMech>(
        {.kind = 117, .name = "LightningLineMovingMech", .amount = 10, .dataLength = 7},
        &AOI::SCRT_LightningLineMovingMech, kCopy, Spec(L::HostileAttack, "Untagged", Body::Dynamic, 0.0f),
        [](LightningLineMovingMech& s, const SpawnCall& a) {
            s.Init(a.f(0), a.f(1), a.f(2), a.f(3), a.f(4), a.f(5), a.f(6));
        }));
    k.push_back(Bound<ElectricShockCircleBullet>(
        {.kind = 118, .name = "ElectricShockCircleBullet", .amount = 20, .dataLength = 10},
        &AOI::SCRT_ElectricShockCircleBullet, kCopy, Spec(L::HostileAttack, "Untagged", Body::Dynamic, 0.0f),
        [](ElectricShockCircleBullet& s, const SpawnCall& a) {
            // The vector at 5 takes places 5 and 6, so the next value is at 7: five single values,
            // one pair and three more make the 10 of dataLength. An argument put in between shifts
            // the later indexes and needs a larger dataLength and matching callers.
            s.Init(a.f(0), a.f(1), a.f(2), a.f(3), a.f(4), a.v(5), a.f(7), a.f(8), a.f(9));
        }));
    k.push_back(Bound<ChainLightningGenerator>(
        {.kind = 119, .name = "ChainLightningGenerator", .amount = 10, .dataLength = 5},
        &AOI::SCRT_ChainLightningGenerator, kCopy, Visual(),
        [](ChainLightningGenerator& s, const SpawnCall& a) { s.Init(a.f(0), a.f(1), a.f(2), a.f(3), a.f(4)); }));
    k.push_back(Character({.kind = 120, .amount = 10, .classNumber = 22}, Fighter({1.4f, 3.0f})));
    k.push_back(Bound<ThrowingSidearmBlade>(
        {.kind = 121, .name = "ThrowingSidearmBlade", .amount = 10, .dataLength = 8}, &AOI::SCRT_ThrowingSidearmBlade,
        kCopy, Shot(L::PlayerAttack, Circle(0.6f)),
        [](ThrowingSidearmBlade& s, const SpawnCall& a) { s.Init(a.Data(8)); }, 5.0f));
    k.push_back(Character({.kind = 122, .amount = 3, .classNumber = 51}, Fighter({1.4f, 4.0f})));
    return k;
}

}  // namespace

const std::vector<PoolKind>& PoolKinds() {
    // Built on the first call and kept until the program ends; C++ runs the initialisation of a
    // local static once, even if several threads arrive together. The vector is const and does not
    // grow afterwards, so callers may keep references to its rows. Being local, it is also
    // complete for a caller that runs while other statics are still being initialised.
    static const std::vector<PoolKind> kinds = BuildKinds();
    return kinds;
}
