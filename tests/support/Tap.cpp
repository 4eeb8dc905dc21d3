/*
 * Taps the centre of a UI object's rectangle and steps the world so that the tap is handled before
 * the caller looks.
 */
#include "tests/support/Tap.hpp"

#include <gtest/gtest.h>

#include "engine/input/ScriptedInput.hpp"
#include "engine/scene/GameObject.hpp"
#include "engine/ui/RectTransform.hpp"
#include "tests/support/GameHarness.hpp"

void TapOn(GameHarness& h, engine::GameObject* go, double settle) {
    // A failed ASSERT leaves only this function; the calling test runs on.
    ASSERT_NE(go, nullptr);
    ASSERT_TRUE(go->activeInHierarchy()) << go->name();
    h.input().Tap(go->GetComponent<engine::ui::RectTransform>()->worldCenter());
    h.StepFrames(3);
    if (settle > 0.0) h.StepSeconds(settle);
}
