/*
 * Puts weapons through their life with the player: taken in hand, let go with a drop code, lying
 * on the floor, then picked up again or timed out. The helpers go through the player's own
 * WeaponGetOrDrop, so the tests can check the weapon object, the player's state, the attack zone's
 * tag and the ring on the floor together. Time matters: a dropped weapon can't be touched at
 * first, so the pickup tests wait 1.1 s before moving it onto the player. The pool, the saved
 * settings and the area number are shared between cases, so a case sets what it depends on before
 * it acts.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "characters/AttackInfo.hpp"
#include "characters/ChargingGageController.hpp"
#include "core/AllAreasInfo.hpp"
#include "core/Consts.hpp"
#include "core/FileManager.hpp"
#include "core/GM.hpp"
#include "core/Generator.hpp"
#include "core/Pool.hpp"
#include "core/Sprites.hpp"
#include "engine/core/Time.hpp"
#include "engine/physics/BoxCollider2D.hpp"
#include "engine/physics/Rigidbody2D.hpp"
#include "engine/render/SpriteRenderer.hpp"
#include "engine/scene/GameObject.hpp"
#include "frontend/HowToControl.hpp"
#include "tests/support/PlayerFixture.hpp"
#include "weapons/WeaponAbility.hpp"

namespace {

constexpr int kSword = 1;
// A different weapon from id 1 but with the same kind number, 1, as the swap test checks.
constexpr int kAbandonedSword = 8;
constexpr int kBattleAxe = 2;

// The player in area 1 with an empty field, past the first-play hints unless a test asks.
class WeaponAbilityTest : public PlayerFixture {
public:
    void SetUp() override {
        PlayerFixture::SetUp();
        StartAreaOnAnEmptyField();
        // The id and the pointer describe the hand together, so both are cleared; one left over
        // would make the hand look half full.
        P().grabingWeaponID = 0;
        P().SCRT_WeaponAbility = nullptr;
    }

    // true takes a weapon and false lets it go. The id is written here after the call, since
    // DropHeld passes grabingWeaponID back to the player when it drops.
    WeaponAbility* Give(int id) {
        P().WeaponGetOrDrop("Player", true, 1, id, -1);
        P().grabingWeaponID = id;
        return P().SCRT_WeaponAbility;
    }
    /// The weapon in hand let go with a drop code; the player then steps far aside.
    WeaponAbility* DropHeld(int code) {
        // Read before the drop, which clears the player's pointer; otherwise the test would lose
        // sight of the weapon on the floor.
        WeaponAbility* w = P().SCRT_WeaponAbility;
        P().WeaponGetOrDrop("Player", false, 1, P().grabingWeaponID, code);
        StandAside();
        return w;
    }
    /// 25 from where the player stands, towards the middle: clear of what it just let go.
    void StandAside() {
        // From x = 10 this goes to -15, from -10 to 15 and from 0 to 25. Crossing the middle
        // instead of walking outwards avoids running past the area's edge.
        const float x = P().transform()->position().x;
        P().transform()->SetPosition({x > 0.0f ? x - 25.0f : x + 25.0f, 0.0f, 0.0f});
    }
    /// Holds the floor weapon still with its pickup area over the player's body.
    void PutOnPlayer(WeaponAbility& w) {
        // Gravity, speed and spin have to go first, or the weapon would drift off the player
        // during the physics steps that follow.
        w.rb->SetGravityScale(0.0f);
        w.rb->SetVelocity({0, 0});
        w.rb->SetAngularVelocity(0);
        w.tf->SetRotation(0.0f);
        engine::Vec3 p = P().transform()->position();
        w.tf->SetPosition({p.x, p.y + 1.0f, 0.0f});
    }
    static bool TouchOn(const WeaponAbility& w) {
        auto* box = w.COL_WeaponTouchCol ? w.COL_WeaponTouchCol->GetComponent<engine::BoxCollider2D>() : nullptr;
        return box && box->enabled();
    }
    int Rings() { return h().ActiveCopies(Consts::Obj::HUDtargetCircle); }
};

// A weapon in the hand wears the picture the equipment list shows for its id, so tiers of one kind
// (the plain, glossy and lightning swords) look different in the hand.
TEST_F(WeaponAbilityTest, TheHandShowsEachTiersOwnPicture) {
    const SpriteList& list = Sprites::instance->weaponSpriteList;
    std::vector<const engine::Sprite*> held;
    for (int id : {1, 36, 85, 7, 49}) {
        SCOPED_TRACE(id);
        WeaponAbility* w = Give(id);
        ASSERT_NE(w, nullptr);
        ASSERT_NE(w->sr->sprite, nullptr);
        EXPECT_EQ(w->sr->sprite, Sprites::At(list, id));
        // Compared with all earlier pictures, not just the last one, so that no two of the five
        // may match.
        for (const engine::Sprite* s : held) EXPECT_NE(w->sr->sprite, s);
        held.push_back(w->sr->sprite);
        P().WeaponGetOrDrop("Player", false, 1, id, -99);
    }
}

TEST_F(WeaponAbilityTest, EachDropCodeLeavesTheWeaponOnTheFloorForItsTime) {
    struct Case {
        int code;
        const char* equipType;  // nullptr: gone at once
        bool pickable;
        float life;  // seconds on the floor
    } cases[] = {
        {-100, "Weapon", true, 4.0f},
        {-99, nullptr, false, 0.0f},
        {-98, "Pickup", true, 31.0f},
        {-97, "NoPickup", false, 4.0f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.code);
        h().pool()->DeActiveAllObject();
        ASSERT_NE(Give(kSword), nullptr);
        WeaponAbility* w = DropHeld(c.code);
        EXPECT_EQ(P().SCRT_WeaponAbility, nullptr);
        EXPECT_EQ(P().grabingWeaponID, 0);
        EXPECT_EQ(P().GO_COL_AttackZone->tag(), "AttackZone");
        // Code -99 takes the weapon away at once. The object is only switched off, which is why w
        // can still be read.
        if (!c.equipType) {
            EXPECT_FALSE(w->gameObject()->activeSelf());
            continue;
        }
        EXPECT_EQ(w->equipType, c.equipType);
        EXPECT_FALSE(w->withOwner);
        EXPECT_EQ(w->tf->parent(), h().pool()->TF_EquipContainerOnFloor);
        EXPECT_EQ(w->rb->bodyType(), engine::RigidbodyType2D::Dynamic);
        EXPECT_FALSE(TouchOn(*w));
        h().StepSeconds(1.1);
        EXPECT_EQ(TouchOn(*w), c.pickable);
        EXPECT_EQ(Rings(), c.pickable ? 1 : 0);
        // Brackets the end of the weapon's life by 0.2 s on both sides. For a life of 4, 1.1 + 2.7
        // = 3.8 s finds it still there, and 0.4 s later, at 4.2 s, it is gone.
        h().StepSeconds(c.life - 1.3);
        EXPECT_TRUE(w->gameObject()->activeSelf());
        h().StepSeconds(0.4);
        EXPECT_FALSE(w->gameObject()->activeSelf());
        EXPECT_EQ(Rings(), 0) << "the ring ends with its weapon";
    }
}

TEST_F(WeaponAbilityTest, TouchingAFloorWeaponSwapsItForTheOneInHand) {
    struct Case {
        const char* what;
        int code;
        int nopickup;
        bool taken;
    } cases[] = {
        {"a plain drop", -100, 0, true},
        {"the option keeps a plain drop out of reach", -100, 1, false},
        {"the option still lets a drop meant for pickup be taken", -98, 1, true},
        {"a drop that no one may take", -97, 0, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        h().pool()->DeActiveAllObject();
        FileManager::SetInt(Consts::File::Nopickup, c.nopickup);
        Give(kAbandonedSword);
        // The floor weapon has to be dropped before the axe is given, because DropHeld lets go of
        // whatever is in the hand.
        WeaponAbility* floor = DropHeld(c.code);
        WeaponAbility* old = Give(kBattleAxe);
        h().StepSeconds(1.1);
        PutOnPlayer(*floor);
        ASSERT_TRUE(h().StepPhysics(3));
        if (!c.taken) {
            EXPECT_TRUE(floor->gameObject()->activeSelf());
            EXPECT_EQ(P().SCRT_WeaponAbility, old);
            EXPECT_EQ(P().grabingWeaponID, kBattleAxe);
            continue;
        }
        EXPECT_FALSE(floor->gameObject()->activeSelf());
        ASSERT_NE(P().SCRT_WeaponAbility, nullptr);
        EXPECT_NE(P().SCRT_WeaponAbility, floor) << "the hand gets a fresh weapon object";
        EXPECT_EQ(P().SCRT_WeaponAbility->weaponID, kAbandonedSword);
        EXPECT_EQ(P().grabingWeaponID, kAbandonedSword);
        EXPECT_EQ(P().GetKindOfWeaponNumber(), 1);
        EXPECT_EQ(P().basicWeaponAtkPower, P().SCRT_WeaponAbility->attackPower);
        EXPECT_TRUE(old->gameObject()->activeSelf());
        EXPECT_FALSE(old->withOwner) << "the axe went to the floor";
        EXPECT_EQ(old->tf->parent(), h().pool()->TF_EquipContainerOnFloor);
    }
    FileManager::SetInt(Consts::File::Nopickup, 0);
}

TEST_F(WeaponAbilityTest, APickupWaitsForTheAttackToEnd) {
    Give(kAbandonedSword);
    WeaponAbility* floor = DropHeld(-100);
    h().StepSeconds(1.1);
    P().attackingNow = true;
    PutOnPlayer(*floor);
    ASSERT_TRUE(h().StepPhysics(5));
    EXPECT_TRUE(floor->gameObject()->activeSelf());
    EXPECT_EQ(P().SCRT_WeaponAbility, nullptr);
    P().attackingNow = false;
    // The weapon has been lying on the player all along, so the pickup has to be tried while the
    // two overlap and not just on first contact.
    ASSERT_TRUE(h().StepPhysics(2));
    EXPECT_FALSE(floor->gameObject()->activeSelf());
    EXPECT_EQ(P().grabingWeaponID, kAbandonedSword);
}

// With every weapon object in use, neither the floor weapon nor the one in hand is lost.
TEST_F(WeaponAbilityTest, WithNoFreeWeaponObjectBothWeaponsStay) {
    Give(kAbandonedSword);
    WeaponAbility* floor = DropHeld(-100);
    WeaponAbility* held = Give(kBattleAxe);
    // Uses up the weapon objects until the generator has none left to give.
    std::vector<WeaponAbility*> taken;
    while (WeaponAbility* w = h().generator()->CreateEmptyWeaponAbilityScript({0, -50})) taken.push_back(w);
    ASSERT_FALSE(taken.empty());
    h().StepSeconds(1.1);
    PutOnPlayer(*floor);
    ASSERT_TRUE(h().StepPhysics(3));
    EXPECT_TRUE(floor->gameObject()->activeSelf());
    // The swap needs a further object, since the hand gets a fresh one while the floor weapon and
    // the axe are both in use. That object has to be secured before the axe is let go, or the
    // player would end up with an empty hand.
    EXPECT_EQ(P().SCRT_WeaponAbility, held);
    EXPECT_TRUE(held->withOwner);

    taken.back()->DeActive();
    ASSERT_TRUE(h().StepPhysics(2));
    EXPECT_FALSE(floor->gameObject()->activeSelf()) << "taken once an object is free";
    EXPECT_EQ(P().grabingWeaponID, kAbandonedSword);
}

TEST_F(WeaponAbilityTest, ADropWhileTheGaugeIsReadyBlinksOnceMoreAndFades) {
    WeaponAbility* w = Give(kSword);
    const engine::Color org = w->org_Color;
    ChargingGageController& gauge = *ChargingGageController::instance;
    // Set before the drop, as it is the drop that finds the gauge ready, starts the blink and
    // empties the gauge.
    gauge.chargingGage = 120;
    gauge.isReady = true;
    DropHeld(-100);
    EXPECT_EQ(gauge.chargingGage, 0);
    EXPECT_FALSE(gauge.isReady);
    EXPECT_EQ(w->sr->color, engine::Color(1, 1, 0, 1)) << "yellow first";
    h().StepSeconds(0.1);
    EXPECT_EQ(w->sr->color, engine::Color::white());
    h().StepSeconds(0.3);
    EXPECT_LT(w->sr->color.r, 1.0f) << "fading";
    EXPECT_GT(w->sr->color.r, 0.0f);
    h().StepSeconds(0.8);
    EXPECT_EQ(w->sr->color, org);
}

TEST_F(WeaponAbilityTest, StunWeaponsTagTheirHoldersAttacks) {
    // The ids count up from the sword's 1 in sevens: 1 + 7 * 6 is 43 and 1 + 7 * 7 is 50.
    struct Case {
        int id;
        const char* tag;
    } cases[] = {{kSword, "AttackZone"}, {1 + 7 * 6, "ShockStunZone"}, {1 + 7 * 7, "LightingStunZone"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.id);
        WeaponAbility* w = Give(c.id);
        ASSERT_NE(w, nullptr);
        EXPECT_EQ(P().GO_COL_AttackZone->tag(), c.tag);
        bool stuns = std::string(c.tag) != "AttackZone";
        // The tag alone isn't enough: chance and time must reach the player's attack record too,
        // and both must be zero for a plain weapon.
        EXPECT_EQ(P().SCRT_AttackInfo->chance, stuns ? w->chance : 0.0f);
        EXPECT_EQ(P().SCRT_AttackInfo->time, stuns ? w->time : 0.0f);
        if (stuns) {
            EXPECT_GT(w->chance, 0.0f);
        }
        P().WeaponGetOrDrop("Player", false, 1, c.id, -99);
    }
}

TEST_F(WeaponAbilityTest, TheWeaponHintShowsOnceInAreaOneAtFullSpeed) {
    struct Case {
        const char* what;
        int firstPlay;
        int area;
        bool shown;
    } cases[] = {
        {"the first weapon on the floor", 1, 1, true},
        {"already shown", 2, 1, false},
        {"another area", 1, 2, false},
    };
    GM& gm = *GM::instance;
    engine::GameObject* panel = gm.GO_ShowHowTo[2];
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        h().pool()->DeActiveAllObject();
        FileManager::SetInt(Consts::File::FirstPlay, c.firstPlay);
        AllAreasInfo::areaNumber = c.area;
        Give(kSword);
        WeaponAbility* w = P().SCRT_WeaponAbility;
        // Code -98 gives the weapon 31 s on the floor. The check comes at about 16.1 s, by when a
        // -100 drop, with its 4 s, would be gone.
        P().WeaponGetOrDrop("Player", false, 1, kSword, -98);
        // Held where the camera sees it.
        h().StepSeconds(1.1);
        w->rb->SetGravityScale(0.0f);
        w->rb->SetVelocity({0, 0});
        w->rb->SetAngularVelocity(0);
        w->tf->SetPosition({P().transform()->position().x + 4.0f, 1.0f, 0.0f});
        h().StepSeconds(15.0);
        EXPECT_EQ(panel->activeSelf(), c.shown);
        if (c.shown) {
            // Showing the hint moves the saved value from 1 to 2, the same value the second case
            // starts with to stand for a hint already seen.
            EXPECT_EQ(FileManager::GetInt(Consts::File::FirstPlay), 2);
            EXPECT_EQ(gm.SCRT_HowToControl->text(), "Get the weapon");
            EXPECT_EQ(engine::Time::timeScale, 0.0f) << "the game waits for the hint";
            h().StepSeconds(0.5);
            EXPECT_TRUE(w->gameObject()->activeSelf()) << "time stands still under the hint";
            // Closing the panel is what lets time run again.
            panel->SetActive(false);
            h().StepSeconds(0.3);
            EXPECT_EQ(engine::Time::timeScale, 1.0f);
        } else {
            EXPECT_EQ(FileManager::GetInt(Consts::File::FirstPlay), c.firstPlay);
        }
    }
    // The area number is static and the last case left it at 2, so it goes back to the area that
    // SetUp describes.
    AllAreasInfo::areaNumber = 1;
}

}  // namespace
