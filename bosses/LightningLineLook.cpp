/*
 * Builds a lightning line, its warning and its stun trigger under one anchor, so a machine places
 * and turns all three by moving the anchor alone. The struct only points at parts that live in the
 * scene, so copying it copies no parts.
 */
#include "bosses/LightningLineLook.hpp"

#include "core/Layers.hpp"
#include "engine/physics/BoxCollider2D.hpp"
#include "engine/render/SpriteChild.hpp"
#include "engine/render/SpriteLibrary.hpp"
#include "engine/render/SpriteRenderer.hpp"
#include "engine/scene/GameObject.hpp"
#include "engine/scene/Scene.hpp"

namespace {
engine::SpriteRenderer* Picture(engine::Transform& parent, const char* name, const char* sprite, int order) {
    return engine::AddSpriteChild(parent, name, sprite, order, "Effect");
}
}  // namespace

LightningLineLook LightningLineLook::Build(engine::GameObject& parent) {
    LightningLineLook l;
    engine::Scene& scene = *parent.scene();
    l.anchor = scene.CreateGameObject("Anchor", parent.transform())->transform();
    l.line = Picture(*l.anchor, "LightningLine", "mech_lightning_line", 25);
    l.line->blend = engine::BlendMode::Additive;
    // Drawn one order below the line, so the line covers it where both show.
    l.warning = Picture(*l.anchor, "AttackZone", "mech_lightning_warning", 24);
    engine::GameObject* c = scene.CreateGameObject("AttackCol", l.anchor);
    c->SetLayer(Layers::HostileAttack);
    // A lightning stun: the struck fighter shows the lightning marker while stunned.
    c->SetTag("LightingStunZone");
    l.collider = c->AddComponent<engine::BoxCollider2D>();
    l.collider->SetIsTrigger(true);
    // Off from the start, so nothing is struck before the machine has sized the trigger and
    // switched it on.
    l.collider->SetEnabled(false);
    return l;
}

void LightningLineLook::SizeLine(float length, float thickness) const {
    if (line) line->transform()->SetLocalScale({length, thickness, 1.0f});
}

// Each pointer is checked, so this does nothing on a look that has not been built yet.
void LightningLineLook::Off() const {
    if (collider) collider->SetEnabled(false);
    if (line) line->SetEnabled(false);
    SizeLine(0.0f, 0.0f);
}
