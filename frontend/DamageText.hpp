#pragma once
#include <string>

#include "engine/anim/AnimEventTable.hpp"
#include "engine/core/Color.hpp"
#include "engine/core/Vec2.hpp"
#include "engine/scene/Behaviour.hpp"

namespace engine {
class Animator;
class GameObject;
class Transform;
class WorldText;
}  // namespace engine

/// Pool kind 7: a number floating up where a hit landed, in world units. Its clip lifts and
/// fades it and sends it back to the pool at its end.
class DamageText final : public engine::Behaviour, public engine::AnimEventReceiver {
public:
    /// Adds the number, its clip and this behaviour to a pool template.
    static void Dress(engine::GameObject& root);

    engine::Transform* tf = nullptr;
    engine::WorldText* tm = nullptr;
    engine::Animator* at = nullptr;

    /// colorSwt: 0 orange, 1 yellow, 2 green, anything else white; plusMark 1 shows "+", any
    /// other value "-".
    void Show(engine::Vec2 pos, int damageAmount, int colorSwt, int plusMark);
    /// End of the clip: back to the pool.
    void DeActive();
    static engine::Color GetColor(int num);
    /// The shown number of a hit: 0 stays 0, anything else is doubled and jittered.
    static int InflatedAmount(int damageAmount);

    static const engine::AnimEventTable& Table();
    const engine::AnimEventTable& animEventTable() const override { return Table(); }
};
