/*
 * Filters collisions by impact speed and by nearness to the view before playing the sound at the
 * object's position.
 */
#include "characters/HitSFX.hpp"

#include "core/Audio.hpp"
#include "core/Calc.hpp"
#include "engine/physics/Collision2D.hpp"
#include "engine/physics/Rigidbody2D.hpp"
#include "engine/scene/Transform.hpp"

void HitSFX::OnCollisionEnter2D(const engine::Collision2D& c) {
    if (!tf || !rb) return;
    if (!(c.relativeVelocity.y > kImpactSpeed)) return;
    const engine::Vec2 at = tf->position().xy();
    engine::Vec2 margins = Calc::IsVisibleCharacterOnScreen(at);
    // Margins down to just above -3 still count as in view.
    if (!(margins.x > -3.0f && margins.y > -3.0f)) return;
    ++played;
    Audio::Get().PlaySFX(sfxNumber, 1.1f, 1.3f, 0.0f, at);
}
