/*
 * Loads the shipped animation and sound content through the engine's own libraries and fails with
 * the problems they collect. Three tests each read the anim folder into a fresh library and ask
 * something different of it: that references resolve against the receivers' event tables, that
 * events keep the fighters' rules, and that the indexes chosen in code lie inside the clip lists.
 * Another feeds hand-made clips to the same rule check, to show that it does report broken events.
 * The sprite table is shared, so it is ensured before each animation load.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>

#include "bosses/MechShield.hpp"
#include "characters/Humanoid.hpp"
#include "characters/Player.hpp"
#include "characters/TriggerForAnim.hpp"
#include "enemies/WeaponDropingMagicCircle.hpp"
#include "engine/anim/AnimEventTable.hpp"
#include "engine/anim/AnimationLibrary.hpp"
#include "engine/audio/SoundLibrary.hpp"
#include "engine/core/Paths.hpp"
#include "engine/render/SpriteLibrary.hpp"
#include "frontend/DamageText.hpp"
#include "frontend/ShowGotRewardItems.hpp"
#include "frontend/TimeCount.hpp"
#include "modes/EnergyBlast1.hpp"
#include "weapons/LightningStrike.hpp"
#include "weapons/ShockStunTrap.hpp"

namespace {

// The receivers of the sample rig's events; the game's receivers join this list with their tables.
class SampleEvents final : public engine::AnimEventReceiver {
public:
    // The bodies stay empty because the table needs just each handler's name and parameter type;
    // the lint compares clips with those.
    void AttackingNowON() {}
    void AttackingNowOFF() {}
    void PlaySound(int) {}
    void AttackZoneColOn(const std::string&) {}
    const engine::AnimEventTable& animEventTable() const override {
        // Built on the first call and kept, so the returned reference stays good for the rest of
        // the run.
        static const auto table = engine::AnimEventTable::Of<SampleEvents>(
            {
                {"AttackingNowON", &SampleEvents::AttackingNowON},
                {"AttackingNowOFF", &SampleEvents::AttackingNowOFF},
                {"PlaySound", &SampleEvents::PlaySound},
                {"AttackZoneColOn", &SampleEvents::AttackZoneColOn},
            },
            "SampleEvents");
        return table;
    }
};

// Two receivers give their table through a member function and so need an object; these are static
// because the returned pointers must outlive this call.
std::vector<const engine::AnimEventTable*> EventReceivers() {
    static SampleEvents sample;
    static ShowGotRewardItemsEvents reveal;
    return {&sample.animEventTable(), &TriggerForAnim::Table(), &LightningStrike::Table(),
            &reveal.animEventTable(), &TimeCount::Table(),      &WeaponDropingMagicCircle::Table(),
            &DamageText::Table(),     &ShockStunTrap::Table(),  &EnergyBlast1::Table(),
            &MechShield::Table()};
}

TEST(ContentLint, AnimationContentLoadsAndEveryReferenceResolves) {
    ASSERT_EQ(engine::Paths::CheckContentDir(), "");
    engine::SpriteLibrary::EnsureLoaded();  // sprite curves name its pictures
    engine::AnimationLibrary lib;
    engine::ContentErrors errors;
    lib.LoadDirectory(engine::Paths::ContentDir() + "/anim", errors);
    // Loading and linting add to one error list, so a single failure shows the problems of both.
    lib.Lint(EventReceivers(), errors);
    EXPECT_TRUE(errors.empty()) << errors.Joined();
    // An empty folder would give no errors either; this keeps the test from passing on nothing.
    EXPECT_FALSE(lib.controllers().empty());
}

// Beyond names and argument kinds: the fighters' own rules for their events' texts and pairs.
TEST(ContentLint, EveryClipsEventsKeepTheFightersRules) {
    engine::SpriteLibrary::EnsureLoaded();
    engine::AnimationLibrary lib;
    engine::ContentErrors errors;
    lib.LoadDirectory(engine::Paths::ContentDir() + "/anim", errors);
    ASSERT_TRUE(errors.empty()) << errors.Joined();
    size_t clipsWithEvents = 0;
    for (size_t i = 0; i < lib.clips().size(); ++i) {
        const engine::AnimationClip& clip = *lib.clips()[i];
        if (!clip.events.empty()) ++clipsWithEvents;
        // Each string is one problem. ADD_FAILURE does not stop the loop, so one run lists them
        // for every clip.
        for (const std::string& p : TriggerForAnim::LintClip(clip)) ADD_FAILURE() << lib.ClipOrigin(i) << ": " << p;
    }
    // Guards against a load that drops the events, which would leave the rules nothing to check.
    EXPECT_GT(clipsWithEvents, 10u);
}

// Every clip a weapon kind of the player chooses by index exists, and the clips that run on into
// a combo name one: a short list or a misspelt name would silently leave the move out.
TEST(ContentLint, ThePlayersClipListsHoldEveryClipItsWeaponKindsChoose) {
    engine::SpriteLibrary::EnsureLoaded();
    engine::AnimationLibrary lib;
    engine::ContentErrors errors;
    lib.LoadDirectory(engine::Paths::ContentDir() + "/anim", errors);
    ASSERT_TRUE(errors.empty()) << errors.Joined();
    // The names must stand in the column order of kCharacterTypeList: column 2 of a kind is looked
    // up in weaponAttackFirst. A new column needs a name here, or its pointer is null.
    const char* columns[Humanoid::kAnimColumnCount] = {"idle",     "run",     "weaponAttackFirst", "weaponAttackSecond",
                                                       "throwing", "landing", "swipeAttack"};
    for (int kind = 0; kind <= 7; ++kind) {
        for (int c = 0; c < Humanoid::kAnimColumnCount; ++c) {
            int index = Humanoid::kCharacterTypeList[static_cast<size_t>(kind)][static_cast<size_t>(c)];
            // The cast also catches negative indexes: -1 becomes the largest size_t and fails the
            // comparison.
            EXPECT_LT(static_cast<size_t>(index), lib.ClipList(columns[c]).size())
                << "weapon kind " << kind << ": " << columns[c] << " " << index;
        }
        for (const Player::SpecialMotionClip& m : Player::SpecialMotionsOf(kind)) {
            EXPECT_LT(static_cast<size_t>(m.index), lib.ClipList(m.list).size())
                << "weapon kind " << kind << ": " << m.slot << " from " << m.list << " " << m.index;
        }
    }
    size_t comboStarts = 0;
    for (size_t i = 0; i < lib.clips().size(); ++i) {
        for (const engine::AnimationEvent& e : lib.clips()[i]->events) {
            if (e.function != "PlayAnimation") continue;
            ++comboStarts;
            EXPECT_TRUE(Player::IsComboName(e.stringParameter)) << lib.ClipOrigin(i) << ": " << e.stringParameter;
        }
    }
    EXPECT_GE(comboStarts, 4u) << "each combo weapon's second swing runs on into its combo";
}

TEST(ContentLint, TheClipRulesCatchBrokenEvents) {
    using engine::AnimEventArg;
    // Builds a clip whose events keep the listed order, 0.1 s apart with the first at 0.1 s. A
    // null argument makes an event without one, which differs from an event with an empty text.
    auto clipOf = [](std::initializer_list<std::pair<const char*, const char*>> events) {
        engine::AnimationClip c;
        float t = 0.0f;
        for (auto [fn, arg] : events) {
            engine::AnimationEvent e;
            e.time = t += 0.1f;
            e.function = fn;
            e.arg = arg ? AnimEventArg::String : AnimEventArg::None;
            e.stringParameter = arg ? arg : "";
            c.events.push_back(e);
        }
        return c;
    };
    struct Case {
        const char* what;
        engine::AnimationClip clip;
        size_t problems;
    };
    // Each broken row expects exactly one problem, so the rest of its clip must be in order.
    // "force not whole" still ends with the bare BoxCol event, because leaving that out is a
    // problem of its own, as "never off" shows.
    const Case cases[] = {
        {"a proper swing",
         clipOf({{"AttackingNowON", nullptr},
                 {"AttackZoneColOn", "BoxCol,20,10,1"},
                 {"AttackZoneColOn", "BoxCol"},
                 {"AttackingNowOFF", nullptr}}),
         0},
        {"never cleared", clipOf({{"AttackingNowON", nullptr}}), 1},
        {"three parts", clipOf({{"AttackZoneColOn", "BoxCol,20,10"}}), 1},
        {"force not whole", clipOf({{"AttackZoneColOn", "BoxCol,2.5,10,1"}, {"AttackZoneColOn", "BoxCol"}}), 1},
        {"never off", clipOf({{"AttackZoneColOn", "BoxCol,20,10,1"}}), 1},
        {"multiplier may be text", clipOf({{"AttackZoneColOn", "BoxCol,20,10,x"}, {"AttackZoneColOn", "BoxCol"}}), 0},
        {"zone short", clipOf({{"ChangeAttackZone", "BoxCol,1,2"}}), 1},
        {"zone text", clipOf({{"ShowAttackZone", "BoxCol,a,2,0"}}), 1},
        {"velocity", clipOf({{"ChangeVelocityForAngle", "45"}}), 1},
    };
    for (const Case& c : cases) {
        // Compares the number of problems, not their wording.
        EXPECT_EQ(TriggerForAnim::LintClip(c.clip).size(), c.problems) << c.what;
    }
}

TEST(ContentLint, EverySoundRecipeSynthesises) {
    engine::SoundLibrary lib;
    engine::ContentErrors errors;
    lib.LoadDirectory(engine::Paths::ContentDir() + "/sounds", errors);
    EXPECT_TRUE(errors.empty()) << errors.Joined();
    EXPECT_FALSE(lib.clips().empty());
    lib.MakeAll();
    for (const auto& clip : lib.clips()) {
        SCOPED_TRACE(clip->name);
        float peak = 0.0f;
        // The absolute value counts negative swings too: samples 0.1 and -0.3 give a peak of 0.3.
        // A clip without samples keeps 0 and fails as silence does.
        for (float v : clip->Decoded()) peak = std::max(peak, std::fabs(v));
        EXPECT_GT(peak, 0.01f);  // a recipe that makes silence is a mistake
    }
}

}  // namespace
