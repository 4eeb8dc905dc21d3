#include "frontend/OnlyColliderTouched.hpp"

#include "core/Audio.hpp"
#include "core/Consts.hpp"
#include "core/Generator.hpp"
#include "engine/physics/Collision2D.hpp"
#include "engine/scene/GameObject.hpp"
#include "engine/scene/Transform.hpp"

void OnlyColliderTouched::OnCollisionEnter2D(const engine::Collision2D& c) {
    if (c.relativeVelocity.magnitude() < relativeVelocity) return;
    Audio& audio = Audio::Get();
    if (kind == "playSfx_UnknownBox") {
        audio.PlaySFX(Consts::Sfx::MetalHit3, 0.9f, 1.0f, 0.0f);
    } else if (kind == "playSfx_MechHealGenerator") {
        audio.PlaySFX(Consts::Sfx::MechBroken2, 0.9f, 1.0f, 0.0f);
    } else if (kind == "playSfx_ShockStunTrap") {
        if (c.relativeVelocity.y > relativeVelocity) audio.PlaySFX(Consts::Sfx::Electricity_Short, 0.75f, 0.85f, 0.0f);
        Generator::Get().SpawnObj(Consts::Obj::DustEffect1, {gameObject()->transform()->position().x, 0.2f});
    }
}
