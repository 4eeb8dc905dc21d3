/*
 * Runs an animator frame by frame through small clips written as JSON and checks what comes out:
 * the event calls a recorder collects as strings, the pose of an arm object, the current state and
 * its normalized time. SetUp loads a shared library whose controller many tests play from; tests
 * that need other curves or events build and link a library of their own and hand its controller
 * to the animator. Play or CrossFade picks a state, Frames lets time pass, and the results are
 * compared after that. Frames called without a step moves 0.02 s, so 50 of them make one second.
 */
#include <gtest/gtest.h>

#include <functional>

#include "engine/anim/PropertyBindings.hpp"
#include "engine/render/SpriteLibrary.hpp"
#include "engine/render/SpriteRenderer.hpp"
#include "engine/ui/Image.hpp"
#include "tests/engine/anim/AnimTestRig.hpp"
#include "tests/support/LogCapture.hpp"

namespace {

// Arm x follows the clip's own time (0 at its start, `length` at its end) plus an offset.
std::string Clip(const std::string& name, float length, bool loop, const std::string& events, float offset = 0.0f) {
    // The curve has two keys, so length 1 and offset 10 give [0,10] and [1,11], and arm x reads 10
    // plus the clip time. The events text is pasted between the brackets as it stands, so it must
    // be empty or a comma-separated list of JSON objects.
    return "{\"name\":\"" + name + "\",\"length\":" + std::to_string(length) +
           ",\"loop\":" + (loop ? "true" : "false") +
           ",\"curves\":[{\"path\":\"Arm\",\"property\":\"localPosition.x\",\"keys\":[[0," + std::to_string(offset) +
           "],[" + std::to_string(length) + "," + std::to_string(offset + length) + "]]}],\"events\":[" + events + "]}";
}

// The offsets show which clip is driving the arm: B0 starts at 10, A1 at 50 and the others at 0.
// A0 serves two states, A and Slow, while A1 belongs to no state and is there to be used as an
// override. J0 puts three events at the same time, 0.2, so that their order and the effect of a
// handler in the middle can be seen.
const std::string kLibrary =
    std::string("{\"clips\":[") +
    Clip("A0", 1, false,
         R"({"time":0,"function":"Mark"},{"time":0.25,"function":"Count","int":1},)"
         R"({"time":0.5,"function":"Count","int":2},{"time":1,"function":"Say","string":"end"})") +
    "," + Clip("B0", 1, false, R"({"time":0,"function":"Count","int":100})", 10) + "," +
    Clip("L0", 0.5f, true, R"({"time":0,"function":"Mark"},{"time":0.25,"function":"Count","int":7})") + "," +
    Clip("E0", 0.1f, false, R"({"time":0.05,"function":"Count","int":5})") + "," +
    Clip("J0", 1, false,
         R"({"time":0.2,"function":"Count","int":1},{"time":0.2,"function":"Jump"},)"
         R"({"time":0.2,"function":"Count","int":2},{"time":0.3,"function":"Count","int":3})") +
    "," + Clip("S0", 1, false, R"({"time":0.1,"function":"Stop"},{"time":0.1,"function":"Mark"})") + "," +
    Clip("U0", 0.2f, true, R"({"time":0.1,"function":"Nope"})") + "," + Clip("A1", 1, false, "", 50) +
    R"(],"controllers":[{"name":"C","defaultState":"A","states":[)"
    R"({"name":"A","clip":"A0"},{"name":"B","clip":"B0"},{"name":"L","clip":"L0"},)"
    R"({"name":"E","clip":"E0","exit":"B"},{"name":"J","clip":"J0"},{"name":"S","clip":"S0"},)"
    R"({"name":"U","clip":"U0"},{"name":"Slow","clip":"A0","speed":0.5}]}]})";

class AnimatorTest : public AnimFixture {
protected:
    void SetUp() override {
        AnimFixture::SetUp();
        Load(kLibrary);
    }
};

// One row of the event table: where to start, how long to run, the calls expected in order, and
// the state that must be current at the end, which differs from the first when an exit or a
// handler moves on.
struct EventCase {
    const char* label;
    const char* state;
    // A fraction of the state's length, not seconds. In A, 0.4 starts beyond the events at 0 and
    // 0.25, so those two are never called.
    float normalizedTime;
    int frames;
    float dt;
    std::vector<std::string> calls;
    const char* stateAfter;
};

TEST_F(AnimatorTest, EventRules) {
    // Some rows worked out: one step of 1.1 s through the 0.5 s loop L meets Mark at 0, 0.5 and
    // 1.0 and Count 7 at 0.25 and 0.75, five calls in time order. Slow runs 30 frames, 0.6 s,
    // which is 0.3 s of its clip at half speed, so the event at 0.25 fires and the one at 0.5 does
    // not. In J the Count 2 that shares its time with Jump is dropped, because the handler has
    // already moved on to B, whose own time-0 event then gives Count 100.
    const std::vector<EventCase> cases = {
        {"played from 0 fires its time-0 event", "A", 0, 1, 0.02f, {"Mark"}, "A"},
        {"a one-shot fires each event once", "A", 0, 80, 0.02f, {"Mark", "Count 1", "Count 2", "Say end"}, "A"},
        {"the part skipped by Play fires nothing", "A", 0.4f, 80, 0.02f, {"Count 2", "Say end"}, "A"},
        {"a jump to the end fires nothing", "A", 1, 10, 0.02f, {}, "A"},
        {"a jump to the end of a one-shot goes on to its exit", "E", 1, 1, 0.02f, {"Count 100"}, "B"},
        {"a loop wraps", "L", 0, 30, 0.02f, {"Mark", "Count 7", "Mark"}, "L"},
        {"one long step through a loop", "L", 0, 1, 1.1f, {"Mark", "Count 7", "Mark", "Count 7", "Mark"}, "L"},
        {"an ended one-shot goes on to its exit state", "E", 0, 10, 0.02f, {"Count 5", "Count 100"}, "B"},
        {"a handler that plays drops the old clip's rest", "J", 0, 40, 0.02f, {"Count 1", "Jump", "Count 100"}, "B"},
        {"a handler that disables the animator stops it", "S", 0, 20, 0.02f, {"Stop"}, "S"},
        {"a state at half speed", "Slow", 0, 30, 0.02f, {"Mark", "Count 1"}, "Slow"},
    };
    for (const EventCase& c : cases) {
        SCOPED_TRACE(c.label);
        // The cases share one animator, and the Stop case leaves it disabled, so it is switched on
        // again before each one.
        animator->SetEnabled(true);
        animator->Play(c.state, -1, c.normalizedTime);
        // Cleared after Play, so what is compared is the calls made during the frames, without
        // those of the case before.
        recorder->calls.clear();
        Frames(c.frames, c.dt);
        EXPECT_EQ(recorder->calls, c.calls);
        EXPECT_TRUE(animator->IsName(c.stateAfter));
    }
}

TEST_F(AnimatorTest, TimeZeroEventsWaitWhileTimeStandsStill) {
    // Time is held in two ways in turn, first by the animator's own speed and then by the global
    // time scale. The time-0 event has to stay pending through both and fire once, on the first
    // frame that really moves.
    animator->SetSpeed(0.0f);
    animator->Play("A", -1, 0);
    recorder->calls.clear();
    Frames(10);
    engine::Time::timeScale = 0.0f;
    animator->SetSpeed(1.0f);
    Frames(10);
    EXPECT_TRUE(recorder->calls.empty());
    engine::Time::timeScale = 1.0f;
    Frames(1);
    EXPECT_EQ(recorder->calls, (std::vector<std::string>{"Mark"}));
}

TEST_F(AnimatorTest, StateEntriesAreReported) {
    std::vector<std::string> entered;
    int id = animator->AddStateEnterHandler([&](engine::Animator& a, const engine::AnimatorStateInfo& info, int layer) {
        // Each entry becomes state/clip/layer, for example "E/E0/0", so one comparison covers the
        // order of entries as well as their contents.
        entered.push_back(std::string(info.name) + "/" + std::string(a.currentClipName()) + "/" +
                          std::to_string(layer));
    });
    animator->Play("E", -1, 0);
    EXPECT_TRUE(entered.empty());  // reported in the animation phase, not inside Play
    Frames(10);                    // E ends and goes on to B
    EXPECT_EQ(entered, (std::vector<std::string>{"E/E0/0", "B/B0/0"}));
    // The handler holds a reference to the local vector, so it is taken off before the vector goes
    // out of scope. The Play and frame that follow would add a third entry if it were still
    // attached.
    animator->RemoveStateEnterHandler(id);
    animator->Play("A", -1, 0);
    Frames(1);
    EXPECT_EQ(entered.size(), 2u);
}

TEST_F(AnimatorTest, EventsPassTheirArgument) {
    engine::AnimationLibrary lib;
    engine::ContentErrors errors;
    lib.LoadText(R"({"clips":[{"name":"X0","length":1,"events":[{"time":0.1,"function":"Scale","float":1.5},)"
                 R"({"time":0.2,"function":"Count"}]}],)"
                 R"("controllers":[{"name":"X","defaultState":"X","states":[{"name":"X","clip":"X0"}]}]})",
                 "x.json", errors);
    lib.Link(errors);
    // Stops the test here on a content error, since the steps below depend on the controller this
    // library supplies.
    ASSERT_TRUE(errors.empty()) << errors.Joined();
    animator->SetController(lib.FindController("X"));
    // Setting the controller is enough to start its default state, with no Play. 20 frames are 0.4
    // s, past both events at 0.1 and 0.2.
    Frames(20);
    // A handler of a kind the event does not pass gets that kind's default.
    EXPECT_EQ(recorder->calls, (std::vector<std::string>{"Scale 1.500000", "Count 0"}));
}

// The unknown name sits in a loop of 0.2 s, so one second meets it at 0.1, 0.3, 0.5, 0.7 and 0.9;
// a message for each meeting would make the count 5.
TEST_F(AnimatorTest, UnknownEventNameIsLoggedOnce) {
    LogCapture log;
    animator->Play("U", -1, 0);
    Frames(50);  // five passes of the event
    EXPECT_EQ(log.Count("'Nope'"), 1);
}

TEST_F(AnimatorTest, NormalizedTimeFollowsSpeed) {
    struct Case {
        const char* state;
        float speed;
        int frames;
        float expected;
    };
    // The expected value is frames * 0.02 * animator speed * state speed / clip length. For L that
    // is 0.8 / 0.5 = 1.6, and for Slow 0.5 * 0.5 = 0.25. The value is neither clamped at 1 nor
    // wrapped.
    const std::vector<Case> cases = {
        {"A", 1.0f, 25, 0.5f},     {"A", 0.1f, 25, 0.05f},
        {"A", 0.0f, 25, 0.0f},     {"A", 1.0f, 75, 1.5f},  // a one-shot counts on after its end
        {"L", 1.0f, 40, 1.6f},                             // a loop counts its passes
        {"Slow", 1.0f, 25, 0.25f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.state) + " at speed " + std::to_string(c.speed));
        animator->SetSpeed(c.speed);
        animator->Play(c.state, -1, 0);
        Frames(c.frames);
        EXPECT_NEAR(animator->normalizedTime(), c.expected, 1e-4);
    }
    animator->SetSpeed(1);
    animator->Play("Slow", -1, 0);
    // The reported length is the time the state takes to play, not that of its clip: 1 s at state
    // speed 0.5 takes 2 s.
    EXPECT_FLOAT_EQ(animator->GetCurrentAnimatorStateInfo().length, 2.0f);
    EXPECT_EQ(animator->currentClipName(), "A0");
}

TEST_F(AnimatorTest, PlayKeepsTimeOfTheCurrentStateUnlessGivenOne) {
    animator->Play("A", -1, 0);
    Frames(10);
    // Playing the current state without a time does not restart it: it stays at 0.2, the ten
    // frames already run. No frame passes between these calls and the checks, so the time read is
    // what Play itself left.
    animator->Play("A");
    EXPECT_NEAR(animator->normalizedTime(), 0.2f, 1e-4);
    animator->Play("A", -1, 0.75f);
    EXPECT_NEAR(animator->normalizedTime(), 0.75f, 1e-6);
    // A name the controller does not have leaves the current state as it was.
    animator->Play("NoSuchState", -1, 0);
    EXPECT_TRUE(animator->IsName("A"));
}

TEST_F(AnimatorTest, PoseFollowsClipTimeAndHoldsAtTheEnd) {
    animator->Play("B", -1, 0);
    Frames(25);
    EXPECT_NEAR(ArmX(), 10.5f, 1e-4);
    // 75 frames are 1.5 s, beyond the end of the 1 s clip, so the arm stays at the last key, 11.
    Frames(50);
    EXPECT_NEAR(ArmX(), 11.0f, 1e-4);
    animator->Play("L", -1, 0);
    Frames(30);  // 0.6 s into a 0.5 s loop
    EXPECT_NEAR(ArmX(), 0.1f, 1e-4);
}

TEST_F(AnimatorTest, CrossFadeBlendsHalfwayAtHalfTheDuration) {
    animator->Play("B", -1, 0);  // arm x from 10
    Frames(1);
    // The new state counts as the current one as soon as the fade starts, although the old one
    // still shares the pose.
    animator->CrossFade("A", 0.5f, -1, 0.0f);  // 0.5 of B's 1 s
    EXPECT_TRUE(animator->IsName("A"));
    EXPECT_TRUE(animator->IsInTransition());
    // Five steps of 0.05 s are 0.25 s, half of the 0.5 s fade. Both clips keep running meanwhile:
    // B goes from 0.02 to 0.27 s and A from 0 to 0.25 s.
    Frames(5, 0.05f);
    // B has moved to 10.27, A to 0.25; halfway between them.
    EXPECT_NEAR(ArmX(), (10.27f + 0.25f) / 2.0f, 1e-3);
    // The other half of the fade. Now A alone sets the pose, at 0.5 s of its clip.
    Frames(5, 0.05f);
    EXPECT_FALSE(animator->IsInTransition());
    EXPECT_NEAR(ArmX(), 0.5f, 1e-3);
}

TEST_F(AnimatorTest, OverridesTakeEffectOnlyWhenApplied) {
    animator->Play("A", -1, 0);
    Frames(10);
    std::vector<engine::ClipOverride> overrides;
    animator->GetOverrides(overrides);
    // One entry for each distinct clip the states use: A0, B0, L0, E0, J0, S0 and U0. A1 is in the
    // library but in no state, so it is not listed.
    ASSERT_EQ(overrides.size(), 7u);  // A0 is in two states but listed once
    EXPECT_EQ(overrides[0].baseClip->name, "A0");
    EXPECT_EQ(overrides[0].overrideClip, nullptr);
    // This changes the caller's list alone. The animator goes on with A0, so the arm stays near
    // 0.22 instead of going past 50.
    overrides[0].overrideClip = library.FindClip("A1");
    Frames(1);
    EXPECT_EQ(animator->currentClipName(), "A0");
    EXPECT_LT(ArmX(), 1.0f);

    // The clip is swapped at once and the state keeps its time: 11 frames have run, hence 0.22,
    // and the next frame puts the arm at 50 + 0.24.
    animator->ApplyOverrides(overrides);
    EXPECT_EQ(animator->currentClipName(), "A1");
    EXPECT_NEAR(animator->normalizedTime(), 0.22f, 1e-4);
    Frames(1);
    EXPECT_NEAR(ArmX(), 50.24f, 1e-3);
    // An override belongs to the base clip, not to the state that was playing when it was applied,
    // so Slow gets A1 too.
    animator->Play("Slow", -1, 0);  // the other state of the same base clip
    EXPECT_EQ(animator->currentClipName(), "A1");

    // Applying a list without A0 leaves its replacement in place; a null one restores it.
    animator->ApplyOverrides({});
    EXPECT_EQ(animator->currentClipName(), "A1");
    animator->ApplyOverrides({{library.FindClip("A0"), nullptr}});
    EXPECT_EQ(animator->currentClipName(), "A0");
}

TEST_F(AnimatorTest, DisabledAnimatorHoldsItsPose) {
    animator->Play("B", -1, 0);
    Frames(10);
    float x = ArmX();
    float t = animator->normalizedTime();
    animator->SetEnabled(false);
    // 3 is a value B's curve never gives, so a pose written again while the animator is off would
    // show, even one for an unchanged time.
    arm->transform()->SetLocalPosition({3, 0, 0});  // nothing writes it back
    Frames(20);
    EXPECT_EQ(ArmX(), 3.0f);
    EXPECT_EQ(animator->normalizedTime(), t);
    animator->SetEnabled(true);
    Frames(10);
    // Ten more frames from where it stopped, 10.2 to 10.4. Had the 20 frames spent disabled
    // counted, the arm would be at 10.8.
    EXPECT_NEAR(ArmX(), x + 0.2f, 1e-4);
}

TEST_F(AnimatorTest, UnscaledAnimatorRunsAtTimeScaleZero) {
    engine::GameObject* other = scene.CreateGameObject("Other");
    // The curves find their target by the path "Arm" below the animator's object, so the second
    // rig needs a child of that name.
    scene.CreateGameObject("Arm", other->transform());
    auto* unscaled = other->AddComponent<engine::Animator>();
    unscaled->SetUpdateMode(engine::AnimatorUpdateMode::UnscaledTime);
    unscaled->SetController(library.FindController("C"));
    animator->Play("B", -1, 0);
    unscaled->Play("B", -1, 0);
    engine::Time::timeScale = 0.0f;
    Frames(10);
    EXPECT_EQ(animator->normalizedTime(), 0.0f);
    EXPECT_NEAR(unscaled->normalizedTime(), 0.2f, 1e-4);
    EXPECT_NEAR(other->transform()->Find("Arm")->localPosition().x, 10.2f, 1e-4);
}

TEST_F(AnimatorTest, DeactivationResetsToTheDefaultState) {
    // Neither the default state nor time 0, so either of them surviving the deactivation would be
    // noticed.
    animator->Play("B", -1, 0.5f);
    Frames(2);
    rig->SetActive(false);
    Frames(2);
    rig->SetActive(true);
    // Checked before another frame runs: the reset must be complete once the object is active
    // again.
    EXPECT_TRUE(animator->IsName("A"));
    EXPECT_EQ(animator->normalizedTime(), 0.0f);
}

TEST_F(AnimatorTest, CurvesDriveTransformActiveAndEnabled) {
    // Registers the behaviour under the name that the "component" key of the clip below uses.
    engine::PropertyBindings::RegisterBehaviour<EventRecorder>("EventRecorder");
    engine::AnimationLibrary lib;
    engine::ContentErrors errors;
    lib.LoadText(R"({"clips":[{"name":"P0","length":1,"interp":"constant","curves":[
        {"path":"Arm","property":"active","interp":"constant","keys":[[0,1],[0.5,0]]},
        {"component":"EventRecorder","property":"enabled","interp":"constant","keys":[[0,1],[0.5,0]]},
        {"path":"Arm","property":"localRotation.z","keys":[[0,0],[1,90]]},
        {"path":"Arm","property":"localScale.x","keys":[[0,1],[1,-1]]},
        {"path":"Arm","property":"localScale.y","keys":[[0,2],[1,2]]},
        {"path":"Arm","property":"localPosition.y","keys":[[0,4],[1,4]]}]}],
        "controllers":[{"name":"P","defaultState":"P","states":[{"name":"P","clip":"P0"}]}]})",
                 "p.json", errors);
    lib.Link(errors);
    // An unknown key is an error in the list but does not discard the clip, whose curves are
    // played below.
    ASSERT_FALSE(errors.empty());  // the stray clip-level "interp" is reported
    EXPECT_NE(errors.Joined().find("p.json: clips[0].interp: unknown key"), std::string::npos);
    animator->SetController(lib.FindController("P"));
    // 24 frames are 0.48 s, just before the keys at 0.5, so the constant curves still hold 1. The
    // linear ones give 0.48 * 90 = 43.2 for the angle and 1 - 2 * 0.48 = 0.04 for the x scale.
    Frames(24);
    const engine::Transform* t = arm->transform();
    EXPECT_NEAR(t->localRotation(), 43.2f, 1e-3);
    EXPECT_NEAR(t->localScale().x, 0.04f, 1e-4);
    EXPECT_EQ(t->localScale().y, 2.0f);
    EXPECT_EQ(t->localPosition().y, 4.0f);
    EXPECT_TRUE(arm->activeSelf());
    EXPECT_TRUE(recorder->enabled());
    // Now at 0.54 s, past the keys at 0.5, where both flags turn to 0.
    Frames(3);
    EXPECT_FALSE(arm->activeSelf());
    EXPECT_FALSE(recorder->enabled());
}

}  // namespace

namespace {

TEST_F(AnimatorTest, CurvesDriveRendererColourAndSprite) {
    engine::SpriteLibrary::EnsureLoaded();
    const engine::Sprite* first = engine::SpriteLibrary::Find("fighter_idle");
    const engine::Sprite* second = engine::SpriteLibrary::Find("enemy_grunt");
    // Both sprites must exist, as the checks below would otherwise compare against null, which a
    // sprite that was never set could match.
    ASSERT_TRUE(first && second);
    auto* sr = arm->AddComponent<engine::SpriteRenderer>();
    auto* image = scene.CreateGameObject("Icon", rig->transform())->AddComponent<engine::ui::Image>();
    engine::AnimationLibrary lib;
    engine::ContentErrors errors;
    lib.LoadText(R"({"clips":[{"name":"R0","length":1,"curves":[
        {"path":"Arm","component":"SpriteRenderer","property":"color.a","keys":[[0,1],[1,0]]},
        {"path":"Arm","component":"SpriteRenderer","property":"color.g","keys":[[0,0.5]]},
        {"path":"Arm","component":"SpriteRenderer","property":"sprite","sprites":["fighter_idle","enemy_grunt"],
         "keys":[[0,0],[0.5,1]]},
        {"path":"Arm","component":"SpriteRenderer","property":"enabled","interp":"constant","keys":[[0,1],[0.8,0]]},
        {"path":"Icon","component":"Image","property":"color.r","keys":[[0,0],[1,1]]},
        {"path":"Icon","component":"Image","property":"sprite","sprites":["enemy_grunt"],"keys":[[0,0]]}]}],
        "controllers":[{"name":"R","defaultState":"R","states":[{"name":"R","clip":"R0"}]}]})",
                 "r.json", errors);
    lib.Link(errors);
    lib.Lint({}, errors);
    ASSERT_TRUE(errors.empty()) << errors.Joined();
    animator->SetController(lib.FindController("R"));
    // At 0.2 s alpha has fallen from 1 to 0.8 and red has risen to 0.2. Green has a single key,
    // which holds for the whole clip.
    Frames(10);
    EXPECT_NEAR(sr->color.a, 0.8f, 1e-4);
    EXPECT_EQ(sr->color.g, 0.5f);
    EXPECT_EQ(sr->sprite, first);
    EXPECT_TRUE(sr->enabled());
    EXPECT_NEAR(image->color.r, 0.2f, 1e-4);
    // Sprite keys are indices into the curve's own "sprites" list, so index 0 means enemy_grunt
    // here but fighter_idle on the arm.
    EXPECT_EQ(image->sprite, second);
    // 0.6 s in total, past the sprite key at 0.5; the 12 frames after that reach 0.84 s, past the
    // "enabled" key at 0.8.
    Frames(20);
    EXPECT_EQ(sr->sprite, second);
    Frames(12);
    EXPECT_FALSE(sr->enabled());
}

}  // namespace

namespace {

// A spin turns the arm; a step only moves it. Played over the spin, the step puts the arm's angle
// back to where it rested; a fade hands it over as it always did.
TEST_F(AnimatorTest, AStatePlayedOverATurnedBoneReturnsItToItsRestAngle) {
    engine::AnimationLibrary lib;
    engine::ContentErrors errors;
    lib.LoadText(R"({"clips":[
        {"name":"Stand0","length":1,"curves":[{"path":"Arm","property":"localPosition.x","keys":[[0,0],[1,0]]}]},
        {"name":"Spin0","length":1,"curves":[{"path":"Arm","property":"localRotation.z","keys":[[0,0],[1,-720]]}]},
        {"name":"Step0","length":1,"curves":[{"path":"Arm","property":"localPosition.x","keys":[[0,0],[1,2]]}]},
        {"name":"Tilt0","length":1,"curves":[{"path":"Arm","property":"localRotation.z","keys":[[0,30],[1,30]]}]}],
        "controllers":[{"name":"P","defaultState":"Stand","states":[{"name":"Stand","clip":"Stand0"},
            {"name":"Spin","clip":"Spin0"},{"name":"Step","clip":"Step0"},{"name":"Tilt","clip":"Tilt0"}]}]})",
                 "p.json", errors);
    lib.Link(errors);
    ASSERT_TRUE(errors.empty()) << errors.Joined();
    // Set before the controller, so that this is the angle the arm rests at. It is not 0, so going
    // back to rest can be told from resetting to zero.
    arm->transform()->SetLocalRotation(5.0f);
    animator->SetController(lib.FindController("P"));
    Frames(1);
    struct Case {
        const char* next;
        float angle;
    } cases[] = {{"Step", 5.0f}, {"Tilt", 30.0f}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.next);
        animator->Play("Spin", -1, 0.0f);
        Frames(30);
        // 0.6 s of a turn of -720 degrees a second gives -432; the angle is not wrapped to one
        // turn. Without this check the Step case could pass on an arm that had never turned.
        ASSERT_NEAR(arm->transform()->localRotation(), -432.0f, 1e-2);
        animator->Play(c.next, -1, 0.0f);
        Frames(2);
        EXPECT_NEAR(arm->transform()->localRotation(), c.angle, 1e-3);
    }
}

}  // namespace

// A frame visits only the active and enabled animators, and an animator switched on or off,
// or whose object is (de)activated, joins or leaves them at once.
TEST_F(AnimatorTest, AFrameAdvancesExactlyTheActiveAndEnabledAnimators) {
    std::vector<engine::Animator*> rigs;
    for (int i = 0; i < 4; ++i) {
        engine::GameObject* go = scene.CreateGameObject("Rig" + std::to_string(i));
        scene.CreateGameObject("Arm", go->transform());
        auto* a = go->AddComponent<engine::Animator>();
        a->SetController(library.FindController("C"));
        a->Play("B", -1, 0);
        rigs.push_back(a);
    }
    // The four made here and the fixture's own animator.
    EXPECT_EQ(system.enabledCount(), 5u);
    // The steps build on one another: each change acts on what the steps before it left, and
    // "enabled" is the total after it.
    struct Step {
        const char* what;
        std::function<void()> change;
        size_t enabled;
        std::vector<bool> advanced;
    };
    // Switching off an animator that is already off must not count it out twice, so that step
    // stays at 3. The last step takes out the first of the four, after others have left and joined
    // again.
    const Step steps[] = {
        {"all on", [] {}, 5, {true, true, true, true}},
        {"one switched off", [&] { rigs[1]->SetEnabled(false); }, 4, {true, false, true, true}},
        {"one object deactivated", [&] { rigs[2]->gameObject()->SetActive(false); }, 3, {true, false, false, true}},
        {"switched off twice", [&] { rigs[1]->SetEnabled(false); }, 3, {true, false, false, true}},
        {"back on, and the object again",
         [&] {
             rigs[1]->SetEnabled(true);
             rigs[2]->gameObject()->SetActive(true);
         },
         5,
         {true, true, true, true}},
        {"the first one off", [&] { rigs[0]->SetEnabled(false); }, 4, {false, true, true, true}},
    };
    for (const Step& step : steps) {
        SCOPED_TRACE(step.what);
        step.change();
        // Read before a frame runs, so the count has to change within the call that switches the
        // animator.
        EXPECT_EQ(system.enabledCount(), step.enabled);
        std::vector<float> before;
        // Taken after the change, because deactivating an object sends its animator back to time
        // 0. The comparison then shows what this one frame did and nothing of the reset.
        for (auto* a : rigs) before.push_back(a->normalizedTime());
        Frames(1);
        for (size_t i = 0; i < rigs.size(); ++i)
            EXPECT_EQ(rigs[i]->normalizedTime() > before[i], step.advanced[i]) << "rig " << i;
    }
}
