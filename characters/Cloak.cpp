/*
 * Tints a cape by writing one colour, its bytes scaled to 0..1, into each non-null sprite.
 */
#include "characters/Cloak.hpp"

#include "engine/render/SpriteRenderer.hpp"

void Cloak::ChangeColor(Color32 c) {
    engine::Color col(c.r / 255.0f, c.g / 255.0f, c.b / 255.0f, c.a / 255.0f);
    for (engine::SpriteRenderer* sr : srList) {
        if (sr) sr->color = col;
    }
}
