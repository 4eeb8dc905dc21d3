#pragma once
#include "engine/core/Color.hpp"
#include "engine/routine/Routine.hpp"
#include "engine/scene/Behaviour.hpp"
#include "engine/scene/Current.hpp"

namespace engine {
class SpriteRenderer;
class Transform;
}  // namespace engine

/// The small bar floating over a computer-controlled fighter: hidden at full health, it
/// blinks white at every change and shows the hit points left as its width.
class HPBarOnCharacter final : public engine::Behaviour, public engine::Current<HPBarOnCharacter> {
public:
    /// The bar's height over its fighter's feet, and its scale (the width counts in tenths).
    static constexpr float kHeight = 4.4f;
    static constexpr float kScale = 0.25f;

    /// Builds a bar over fighter (a child of it).
    static HPBarOnCharacter* Build(engine::Transform& fighter);

    /// The bar's picture, drawn at a width. Not owned.
    engine::SpriteRenderer* SR_HPFiller = nullptr;
    engine::Color defaultColor = engine::Color::white();
    /// The width at full health.
    float defaultHpBarWidthSize = 10.0f;
    /// Width per hit point.
    float calc = 0.0f;
    void Awake() override;

    /// Hidden (width 0) in colour until the first change.
    void Init(float maxhp, engine::Color color);
    void ShowHP(float hp);
    /// The width hp shows: 0 when dead or at full health.
    float WidthFor(float hp) const;

private:
    engine::Routine IE_Blink(float hp);
};
