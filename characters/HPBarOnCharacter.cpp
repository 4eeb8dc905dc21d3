/*
 * Builds the bar as a child of the fighter and drives its one sliced sprite by width. Init must
 * run before ShowHP, since it sets the width per hit point and the colour a blink returns to.
 */
#include "characters/HPBarOnCharacter.hpp"

#include "core/YieldInstructionCache.hpp"
#include "engine/render/SpriteLibrary.hpp"
#include "engine/render/SpriteRenderer.hpp"
#include "engine/scene/GameObject.hpp"
#include "engine/scene/Scene.hpp"

namespace {
constexpr float kBarHeight = 1.2f;
}

HPBarOnCharacter* HPBarOnCharacter::Build(engine::Transform& fighter) {
    engine::GameObject* go = fighter.gameObject()->scene()->CreateGameObject("HPBarOnCharacter", &fighter);
    // Shifts the bar left by half its full width: 10 units at scale 0.25 are 2.5 wide, so x is
    // -1.25.
    go->transform()->SetLocalPosition({-0.5f * 10.0f * kScale, kHeight, 0.0f});
    go->transform()->SetLocalScale({kScale, kScale, 1.0f});
    auto* bar = go->AddComponent<HPBarOnCharacter>();
    engine::GameObject* filler = go->scene()->CreateGameObject("SR_HPFiller", go->transform());
    bar->SR_HPFiller = filler->AddComponent<engine::SpriteRenderer>();
    bar->SR_HPFiller->sprite = engine::SpriteLibrary::Find("hp_bar_small");
    bar->SR_HPFiller->drawMode = engine::SpriteDrawMode::Sliced;
    bar->SR_HPFiller->size = {0.0f, kBarHeight};
    bar->SR_HPFiller->SetSortingLayerName("Effect");
    return bar;
}

void HPBarOnCharacter::Awake() { ClaimCurrent(); }

void HPBarOnCharacter::Init(float maxhp, engine::Color color) {
    defaultColor = color;
    // With maxhp 200 each point is 0.05 wide. A maxhp of zero or less gives 0, which avoids the
    // division and keeps the bar hidden.
    calc = maxhp > 0.0f ? defaultHpBarWidthSize / maxhp : 0.0f;
    if (SR_HPFiller) {
        SR_HPFiller->color = color;
        SR_HPFiller->size.x = 0.0f;
    }
}

float HPBarOnCharacter::WidthFor(float hp) const {
    if (hp <= 0.0f) return 0.0f;
    // With maxhp 200, 50 points give 2.5, while 200 give 10, which counts as full and returns 0.
    float w = hp * calc;
    return w >= defaultHpBarWidthSize ? 0.0f : w;
}

void HPBarOnCharacter::ShowHP(float hp) { StartCoroutine(IE_Blink(hp)); }

// The new width appears together with the white, and only the colour waits for the delay.
engine::Routine HPBarOnCharacter::IE_Blink(float hp) {
    if (SR_HPFiller) {
        SR_HPFiller->color = engine::Color::white();
        SR_HPFiller->size.x = WidthFor(hp);
    }
    co_await YieldInstructionCache::WaitForSeconds(0.05f);
    if (SR_HPFiller) SR_HPFiller->color = defaultColor;
}
