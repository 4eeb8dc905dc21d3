#include "frontend/DamageText.hpp"

#include "characters/FighterContent.hpp"
#include "engine/anim/AnimationLibrary.hpp"
#include "engine/anim/Animator.hpp"
#include "engine/core/Random.hpp"
#include "engine/render/WorldText.hpp"
#include "engine/scene/GameObject.hpp"
#include "engine/scene/Scene.hpp"

namespace {
constexpr float kFontSize = 1.15f;
// Wide enough that a number drawn over another hides the one beneath instead of mixing digits.
constexpr float kOutlineEm = 0.14f;
}  // namespace

void DamageText::Dress(engine::GameObject& root) {
    auto* self = root.AddComponent<DamageText>();
    self->tf = root.transform();
    // The clip moves the number on a child, so the placement on the copy stays.
    engine::GameObject* number = root.scene()->CreateGameObject("Number", root.transform());
    self->tm = number->AddComponent<engine::WorldText>();
    self->tm->fontSize = kFontSize;
    self->tm->bold = true;
    // Flying numbers carry a dark outline so they read on any background. The clip pushes each
    // number back as it ages, so the newest draws on top.
    self->tm->outlineColor = {0.06f, 0.04f, 0.08f, 1.0f};
    self->tm->outlineEm = kOutlineEm;
    self->tm->SetSortingLayerName("Foreground");
    self->tm->sortingOrder = 50;
    self->at = root.AddComponent<engine::Animator>();
    self->at->SetController(FighterContent::Library().FindController("DamageText"));
}

const engine::AnimEventTable& DamageText::Table() {
    static const auto table = engine::AnimEventTable::Of<DamageText>({
        {"DeActive", &DamageText::DeActive},
    });
    return table;
}

engine::Color DamageText::GetColor(int num) {
    switch (num) {
        case 0: return {1.0f, 0.5f, 0.0f, 1.0f};
        case 1: return {0.95f, 0.95f, 0.0f, 1.0f};
        case 2: return {0.2f, 1.0f, 0.3f, 1.0f};
        default: return engine::Color::white();
    }
}

int DamageText::InflatedAmount(int damageAmount) {
    if (damageAmount == 0) return 0;
    return 2 * damageAmount + engine::Random::RangeInt(1, 6);
}

void DamageText::Show(engine::Vec2 pos, int damageAmount, int colorSwt, int plusMark) {
    const int n = InflatedAmount(damageAmount);
    if (tm) {
        tm->text = (plusMark == 1 ? "+" : "-") + std::to_string(n);
        tm->color = GetColor(colorSwt);
    }
    float x = pos.x + engine::Random::RangeFloat(-4.0f, 4.0f);
    float y = pos.y + engine::Random::RangeFloat(-2.0f, 1.0f);
    tf->SetPosition({x, y, 0.0f});
    if (at) at->Play("DamageText_Show", -1, 0.0f);
}

void DamageText::DeActive() {
    if (tm) tm->text.clear();
    gameObject()->SetActive(false);
}
